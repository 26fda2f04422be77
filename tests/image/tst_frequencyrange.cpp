// The range check of typed frequencies and the commit of an RX or TX text.

#include "support/ScriptedMsgBox.h"
#include "core/base/AppState.h"
#include "core/base/MessageTable.h"
#include "core/image/FrequencyRange.h"

#include <QtTest>

// Covers the two steps a typed RX or TX goes through. CheckFrequencyRange judges a number against
// the model's limits and the band's, and CommitFrequencyText trims, parses, checks and formats the
// text. ShowRangeMessage then picks the message for the verdict. The message table is filled with
// short known texts so each box's text compares exactly, and a ScriptedMsgBox records what would
// have been shown.
Q_DECLARE_METATYPE(TRangeVerdict)
Q_DECLARE_METATYPE(TFrequencyLimits)

namespace {

// A VHF model accepting 67..300 MHz with the band "136 - 174MHz".
TFrequencyLimits Vhf()
{
    return {67, 300, 136, 174, QStringLiteral("Orvel(VHF)")};
}

// A UHF model accepting 300..650 MHz with the band "400 - 470MHz".
TFrequencyLimits Uhf()
{
    return {300, 650, 400, 470, QStringLiteral("Orvel(UHF)")};
}

// Each message is its own name except the two model texts. Those take the trimmed typed text, the
// model name, the model limit and the band limit put in, in that order.
TLanguage Messages()
{
    TLanguage messages;
    messages.Caution = QStringLiteral("Caution");
    messages.ErrRange = QStringLiteral("ErrRange");
    messages.OutRange = QStringLiteral("OutRange");
    messages.Confirmation = QStringLiteral("Confirmation");
    messages.AboveModel = QStringLiteral("%1 is above the highest frequency of the %2, %3 MHz: the band's upper "
                                         "limit %4 is put in");
    messages.BelowModel = QStringLiteral("%1 is below the lowest frequency of the %2, %3 MHz: the band's lower "
                                         "limit %4 is put in");
    return messages;
}

} // namespace

class TestFrequencyRange : public QObject {
    Q_OBJECT
private slots:
    void limitsComeFromTheApplicationState();
    void checkFrequencyRange_data();
    void checkFrequencyRange();
    void commitFrequencyText_data();
    void commitFrequencyText();
    void messagesAreInformationBoxesCaptionedCaution();
};

// TFrequencyLimits::Of copies the model name and the four limits from the application state, model
// limits first and then band limits; the positional lists in Vhf and Uhf follow the same order.
void TestFrequencyRange::limitsComeFromTheApplicationState()
{
    TALL all;
    all.ModelLowerLimit = 300;
    all.ModelUpperLimit = 650;
    all.BandLowerLimit = 450;
    all.BandUpperLimit = 470;
    all.ModelName = QStringLiteral("Orvel(UHF)");
    const TFrequencyLimits limits = TFrequencyLimits::Of(all);
    QCOMPARE(limits.modelName, QStringLiteral("Orvel(UHF)"));
    QCOMPARE(limits.modelLower, 300.0);
    QCOMPARE(limits.modelUpper, 650.0);
    QCOMPARE(limits.bandLower, 450.0);
    QCOMPARE(limits.bandUpper, 470.0);
}

// Only a value past a model limit is replaced, by the band limit on the same side, so 310 above
// 300 gives 174. A value within the model but outside the band is kept and marked OutOfBand. Every
// limit is inclusive.
void TestFrequencyRange::checkFrequencyRange_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("result");
    QTest::addColumn<TRangeVerdict>("verdict");
    QTest::newRow("above model: band upper") << 310.0 << 174.0 << TRangeVerdict::OutOfModel;
    QTest::newRow("below model: band lower") << 60.0 << 136.0 << TRangeVerdict::OutOfModel;
    QTest::newRow("outside band only: kept") << 180.0 << 180.0 << TRangeVerdict::OutOfBand;
    QTest::newRow("inside band") << 150.0 << 150.0 << TRangeVerdict::Inside;
    QTest::newRow("model upper counts as inside model") << 300.0 << 300.0 << TRangeVerdict::OutOfBand;
    QTest::newRow("model lower counts as inside model") << 67.0 << 67.0 << TRangeVerdict::OutOfBand;
    QTest::newRow("band upper counts as inside") << 174.0 << 174.0 << TRangeVerdict::Inside;
    QTest::newRow("band lower counts as inside") << 136.0 << 136.0 << TRangeVerdict::Inside;
}

void TestFrequencyRange::checkFrequencyRange()
{
    QFETCH(double, value);
    QFETCH(double, result);
    QFETCH(TRangeVerdict, verdict);
    const TRangeResult checked = CheckFrequencyRange(value, Vhf());
    QCOMPARE(checked.value, result);
    QCOMPARE(checked.verdict, verdict);
}

// Text is trimmed before parsing, and blanks clear the field with no message. Text that does not
// parse, a decimal comma included, leaves an empty text with ErrRange. A result is written with
// five decimals, and an inside value is cut to the channel step: 446.0031 becomes 446.00000 while
// 446.00625 stays.
void TestFrequencyRange::commitFrequencyText_data()
{
    QTest::addColumn<TFrequencyLimits>("limits");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TRangeVerdict>("verdict");
    QTest::addColumn<QStringList>("shown");

    const QStringList silent;
    const QStringList outRange{QStringLiteral("OutRange")};
    const QStringList errRange{QStringLiteral("ErrRange")};
    QTest::newRow("blank clears") << Vhf() << "   " << true << "" << TRangeVerdict::Inside << silent;
    QTest::newRow("two points: refused, ErrRange")
        << Vhf() << "1.2.3" << false << "" << TRangeVerdict::NotNumber << errRange;
    QTest::newRow("decimal comma: refused, ErrRange")
        << Uhf() << "460,125" << false << "" << TRangeVerdict::NotNumber << errRange;
    // A value outside the model is named, with the model, its limit and what was put in.
    QTest::newRow("above model: band upper, named")
        << Uhf() << " 700 " << false << "470.00000" << TRangeVerdict::OutOfModel
        << QStringList{QStringLiteral("700 is above the highest frequency of the Orvel(UHF), 650 MHz: the band's "
                                      "upper limit 470.00000 is put in")};
    QTest::newRow("below model: band lower, named")
        << Vhf() << "60" << false << "136.00000" << TRangeVerdict::OutOfModel
        << QStringList{QStringLiteral("60 is below the lowest frequency of the Orvel(VHF), 67 MHz: the band's "
                                      "lower limit 136.00000 is put in")};
    QTest::newRow("outside band: kept, rounded, OutRange")
        << Vhf() << "180.0031" << false << "180.00000" << TRangeVerdict::OutOfBand << outRange;
    QTest::newRow("inside: cut to the channel step")
        << Uhf() << "446.0031" << false << "446.00000" << TRangeVerdict::Inside << silent;
    QTest::newRow("inside: 6.25 kHz channel kept")
        << Uhf() << " 446.00625 " << false << "446.00625" << TRangeVerdict::Inside << silent;
    QTest::newRow("band upper passes")
        << Uhf() << "470" << false << "470.00000" << TRangeVerdict::Inside << silent;
    QTest::newRow("band lower passes")
        << Uhf() << "400" << false << "400.00000" << TRangeVerdict::Inside << silent;
    QTest::newRow("model upper: only the band warns")
        << Uhf() << "650" << false << "650.00000" << TRangeVerdict::OutOfBand << outRange;
    QTest::newRow("just above model upper")
        << Uhf() << "650.00001" << false << "470.00000" << TRangeVerdict::OutOfModel
        << QStringList{QStringLiteral("650.00001 is above the highest frequency of the Orvel(UHF), 650 MHz: the "
                                      "band's upper limit 470.00000 is put in")};
}

void TestFrequencyRange::commitFrequencyText()
{
    QFETCH(TFrequencyLimits, limits);
    QFETCH(QString, typed);
    QFETCH(bool, empty);
    QFETCH(QString, text);
    QFETCH(TRangeVerdict, verdict);
    QFETCH(QStringList, shown);

    const TFrequencyCommit commit = CommitFrequencyText(typed, limits);
    QCOMPARE(commit.empty, empty);
    QCOMPARE(commit.text, text);
    QCOMPARE(commit.verdict, verdict);
    // The value and the text agree in 10 Hz steps: 446.00625 times 100000 rounds to 44600625, the
    // text's digits with the point removed. A blank commit has no number to check.
    if (!empty)
        QCOMPARE(qRound64(commit.value * 100000), text.remove(u'.').toLongLong());

    // The messages show the typed text trimmed (" 700 " appears as 700) and the model limit as a
    // plain number (650), while the value put in keeps five decimals.
    ScriptedMsgBox box;
    ShowRangeMessage(commit, typed, limits, Messages(), box);
    QCOMPARE(box.texts(), shown);
}

// Four verdicts give three boxes, so Inside shows nothing. Each of the others is an information
// box captioned with the Caution text.
void TestFrequencyRange::messagesAreInformationBoxesCaptionedCaution()
{
    ScriptedMsgBox box;
    for (TRangeVerdict v : {TRangeVerdict::OutOfModel, TRangeVerdict::OutOfBand,
                            TRangeVerdict::NotNumber, TRangeVerdict::Inside})
        ShowRangeMessage(v, Messages(), box);
    QCOMPARE(box.shown.size(), 3);
    for (const ScriptedMsgBox::Shown &s : box.shown) {
        QCOMPARE(s.caption, QStringLiteral("Caution"));
        QCOMPARE(s.kind, int(MsgInformation));
    }
}

QTEST_GUILESS_MAIN(TestFrequencyRange)
#include "tst_frequencyrange.moc"
