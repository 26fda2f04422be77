// Duplex and offset against RX and TX: the shift a pair makes, the TX a
// shift gives back, and the texts channel lists write.

#include "core/image/Duplex.h"

#include <QtTest>
#include <limits>

Q_DECLARE_METATYPE(TDuplex)

class TestDuplex : public QObject {
    Q_OBJECT

private slots:
    void shiftAndBack_data();
    void shiftAndBack();
    void txOfRefuses();
    void listTexts_data();
    void listTexts();
};

void TestDuplex::shiftAndBack_data()
{
    QTest::addColumn<double>("rx");
    QTest::addColumn<double>("tx");
    QTest::addColumn<TDuplex>("duplex");
    QTest::addColumn<double>("offset");
    QTest::newRow("repeater up") << 462.55 << 467.55 << TDuplex::Plus << 5.0;
    QTest::newRow("repeater down") << 146.94 << 146.34 << TDuplex::Minus << 0.6;
    QTest::newRow("simplex") << 446.00625 << 446.00625 << TDuplex::None << 0.0;
    // To the hertz, as channel lists write frequencies.
    QTest::newRow("within 1 Hz") << 446.00625 << 446.0062503 << TDuplex::None << 0.0;
    QTest::newRow("1 Hz apart") << 446.00625 << 446.006251 << TDuplex::Plus << 0.000001;
    QTest::newRow("no TX") << 446.0 << -1.0 << TDuplex::Off << 0.0;
    // Floating point must not leave 4.99999 behind.
    QTest::newRow("6.25 kHz grid") << 450.00625 << 455.0125 << TDuplex::Plus << 5.00625;
}

void TestDuplex::shiftAndBack()
{
    QFETCH(double, rx);
    QFETCH(double, tx);
    QFETCH(TDuplex, duplex);
    QFETCH(double, offset);
    const TDuplexShift shift = ShiftOf(rx, tx);
    QCOMPARE(shift.duplex, duplex);
    QCOMPARE(QString::number(shift.offset, 'f', 6), QString::number(offset, 'f', 6));
    const std::optional<double> back = TxOf(rx, shift);
    QVERIFY(back);
    QCOMPARE(QString::number(*back, 'f', 6), QString::number(tx < 0 ? -1.0 : tx, 'f', 6));
}

// Split has no TX made from RX; an offset no radio shifts by gives none
// either (and never an overflow); one larger than RX gives a TX below 0
// for the range check to refuse.
void TestDuplex::txOfRefuses()
{
    QVERIFY(!TxOf(446.0, {TDuplex::Split, 0}));
    QVERIFY(!TxOf(446.0, {TDuplex::Plus, std::numeric_limits<double>::infinity()}));
    QVERIFY(!TxOf(446.0, {TDuplex::Plus, 1e30}));
    QVERIFY(!TxOf(446.0, {TDuplex::Minus, -5}));
    QCOMPARE(TxOf(146.94, {TDuplex::Minus, 200}).value_or(0), 146.94 - 200);
}

void TestDuplex::listTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("duplex"); // -1: not a duplex
    QTest::newRow("empty") << "" << int(TDuplex::None);
    QTest::newRow("plus") << "+" << int(TDuplex::Plus);
    QTest::newRow("minus, blanks") << " - " << int(TDuplex::Minus);
    QTest::newRow("split, any case") << "Split" << int(TDuplex::Split);
    QTest::newRow("off") << "OFF" << int(TDuplex::Off);
    QTest::newRow("other") << "dup" << -1;
}

void TestDuplex::listTexts()
{
    QFETCH(QString, text);
    QFETCH(int, duplex);
    const std::optional<TDuplex> read = DuplexOfListText(text);
    QCOMPARE(read ? int(*read) : -1, duplex);
    if (read)
        QCOMPARE(DuplexListText(*read), text.trimmed().toLower());
}

QTEST_GUILESS_MAIN(TestDuplex)
#include "tst_duplex.moc"
