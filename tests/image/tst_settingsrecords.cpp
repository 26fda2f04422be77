// The function settings, embedded messages and test frequencies: defaults,
// the clamps after a read transfer, and what stays unclamped.

#include "BlockHex.h"
#include "core/image/AllClass.h"
#include "core/image/WriteRead.h"

#include <QtTest>

namespace {

// Looks a TFun member up by name in FunFields(), a table of name and pointer-to-member pairs, and
// returns a reference so a test can both set and read that field. An unknown name ends the whole
// run with qFatal, so a mistyped row name cannot pass silently.
int &Field(TFun &fun, const QString &name)
{
    for (const TFunField &f : FunFields()) {
        if (name == QLatin1String(f.name))
            return fun.*f.member;
    }
    qFatal("no TFun field %s", qPrintable(name));
}

} // namespace

class TestSettingsRecords : public QObject {
    Q_OBJECT
private slots:
    void defaultsInFieldOrder();
    void normalize_data();
    void normalize();
    void clampToRange_data();
    void clampToRange();
    void erasedSettingsBlocksAfterARead();
    void openedSettingsAreNotClamped();
    void resetSettings();
    void testFrequencyStartValues();
};

// Checks two things at once: the order of the names in FunFields() and the value a
// default-constructed TFun holds for each. Because expected lists them in table order, reordering
// or adding a field fails here.
void TestSettingsRecords::defaultsInFieldOrder()
{
    const std::pair<const char *, int> expected[] = {
        {"BatterySave", 1},     {"ClewVoice", 1},           {"SquelchLevel", 5},
        {"SideKey", 1},         {"TxTimeOut", 6},           {"VoxFunction", 0},
        {"VoxInhibitOnReceive", 0}, {"VoxGainLevel", 4},    {"VoiceLanguage", 1},
        {"ScanMode", 0},        {"VoicePrompt", 1},         {"HighVolInhibitTx", 1},
        {"LowVolInhibitTx", 1}, {"InceptAlarm", 0},         {"FmRadio", 1},
    };
    const TFun fun;
    const auto fields = FunFields();
    // The sizes are compared first so that the loop below cannot index past the end of expected.
    QCOMPARE(fields.size(), std::size(expected));
    for (size_t i = 0; i < fields.size(); ++i) {
        QCOMPARE(QLatin1String(fields[i].name), QLatin1String(expected[i].first));
        QCOMPARE(fun.*fields[i].member, expected[i].second);
    }
}

void TestSettingsRecords::normalize_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("normalized");
    // NormalizeSettings does not pull an out-of-range value to the nearest limit. It sets a fixed
    // fallback instead: squelch 12 or -1 becomes 5, not 9 or 0. ScanMode keeps only its low bit,
    // so 2 becomes 0 and 255 becomes 1. SideKey keeps 4 and 5, and 6 falls back to 0.
    QTest::newRow("squelch above 9") << "SquelchLevel" << 12 << 5;
    QTest::newRow("squelch negative") << "SquelchLevel" << -1 << 5;
    QTest::newRow("squelch 9 kept") << "SquelchLevel" << 9 << 9;
    QTest::newRow("squelch 0 kept") << "SquelchLevel" << 0 << 0;
    QTest::newRow("side key 4 beyond the dialog kept") << "SideKey" << 4 << 4;
    QTest::newRow("side key 5 kept") << "SideKey" << 5 << 5;
    QTest::newRow("side key 6 falls back to Off") << "SideKey" << 6 << 0;
    QTest::newRow("time-out 11") << "TxTimeOut" << 11 << 6;
    QTest::newRow("time-out 10 kept") << "TxTimeOut" << 10 << 10;
    QTest::newRow("VOX gain 5") << "VoxGainLevel" << 5 << 4;
    QTest::newRow("VOX gain 0 kept") << "VoxGainLevel" << 0 << 0;
    QTest::newRow("scan 2: low bit 0") << "ScanMode" << 2 << 0;
    QTest::newRow("scan 255: low bit 1") << "ScanMode" << 255 << 1;
    QTest::newRow("battery save 3") << "BatterySave" << 3 << 1;
    QTest::newRow("FM -2") << "FmRadio" << -2 << 0;
}

void TestSettingsRecords::normalize()
{
    QFETCH(QString, field);
    QFETCH(int, stored);
    QFETCH(int, normalized);
    TFun fun;
    Field(fun, field) = stored;
    NormalizeSettings(fun);
    QCOMPARE(Field(fun, field), normalized);

    // The clamp of one field leaves every other field alone.
    TFun defaults;
    // Every other field still holds its default. Putting the tested field back and comparing whole
    // structs therefore shows two things: the normalize touched no other field, and the defaults
    // themselves pass through it unchanged.
    Field(fun, field) = Field(defaults, field);
    QVERIFY(fun == defaults);
}

void TestSettingsRecords::clampToRange_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("result");
    // ClampToRange(value, 0, 9, 5) keeps a value in the inclusive range 0 to 9 and replaces any
    // other with 5. It does not replace it with the nearer bound. The INT_MIN row checks that even
    // the most negative int gets the fallback.
    QTest::newRow("lower bound inside") << 0 << 0;
    QTest::newRow("upper bound inside") << 9 << 9;
    QTest::newRow("one below") << -1 << 5;
    QTest::newRow("one above") << 10 << 5;
    QTest::newRow("most negative") << std::numeric_limits<int>::min() << 5;
}

void TestSettingsRecords::clampToRange()
{
    QFETCH(int, value);
    QFETCH(int, result);
    ClampToRange(value, 0, 9, 5);
    QCOMPARE(value, result);
}

// Decodes both settings blocks from the block BlockFromHex returns for empty text, then normalizes
// them as after a read. The multi-valued settings end at their fallbacks, and every on/off setting
// reads 1.
void TestSettingsRecords::erasedSettingsBlocksAfterARead()
{
    const TBlock erased = BlockFromHex(QString());
    TFun fun;
    TBWriteRead::DecodeBasicSettings(erased, fun);
    TBWriteRead::DecodeExtendedSettings(erased, fun);
    NormalizeSettings(fun);

    QCOMPARE(fun.SquelchLevel, 5);
    QCOMPARE(fun.SideKey, 0);
    QCOMPARE(fun.TxTimeOut, 6);
    QCOMPARE(fun.VoxGainLevel, 4);
    for (const char *onOff : {"BatterySave", "ClewVoice", "VoxFunction", "VoxInhibitOnReceive",
                              "VoiceLanguage", "ScanMode", "VoicePrompt", "HighVolInhibitTx",
                              "LowVolInhibitTx", "InceptAlarm", "FmRadio"})
        QVERIFY2(Field(fun, QLatin1String(onOff)) == 1, onOff);
}

// Decoding alone stores the bytes as they are. In the basic block, bytes 1 to 3 (0C, 06, 0B) give
// squelch 12, side key 6 and time-out 11. In the extended block, the 02 lands in ScanMode and the
// 05 in VoxGainLevel. No clamp happens because NormalizeSettings is never called.
void TestSettingsRecords::openedSettingsAreNotClamped()
{
    TFun fun;
    TBWriteRead::DecodeBasicSettings(BlockFromHex(QStringLiteral("03 0C 06 0B")), fun);
    TBWriteRead::DecodeExtendedSettings(BlockFromHex(QStringLiteral("01 01 02 01 05")), fun);
    QCOMPARE(fun.SquelchLevel, 12);
    QCOMPARE(fun.SideKey, 6);
    QCOMPARE(fun.TxTimeOut, 11);
    QCOMPARE(fun.ScanMode, 2);
    QCOMPARE(fun.VoxGainLevel, 5);
}

void TestSettingsRecords::resetSettings()
{
    TFun fun;
    // 7 differs from every default value, so the equality below only holds if each field really
    // was reset.
    for (const TFunField &f : FunFields())
        fun.*f.member = 7;
    TEnMsg messages;
    messages.MessageA = QStringLiteral("HELLO");
    messages.MessageB = QStringLiteral("WORLD");

    ResetSettings(fun, messages);
    QVERIFY(fun == TFun());
    QVERIFY(messages.MessageA.isEmpty());
    QVERIFY(messages.MessageB.isEmpty());
}

void TestSettingsRecords::testFrequencyStartValues()
{
    TTestFre test;
    test.RxFreq[7] = QStringLiteral("446.00625");
    // SetDefaults fills slots 1 to 6 with fixed RX/TX pairs and blanks slots 7 to 16. That
    // blanking overwrites the 446.00625 put into slot 7 above.
    test.SetDefaults();
    const QStringList rx{"460.05000", "440.05000", "479.95000", "460.00000", "460.20000", "460.40000"};
    const QStringList tx{"460.10000", "440.10000", "479.90000", "460.00000", "460.20000", "460.40000"};
    for (int i = 1; i <= 16; ++i) {
        QCOMPARE(test.RxFreq[i], i <= 6 ? rx.at(i - 1) : QString());
        QCOMPARE(test.TxFreq[i], i <= 6 ? tx.at(i - 1) : QString());
    }
}

QTEST_GUILESS_MAIN(TestSettingsRecords)
#include "tst_settingsrecords.moc"
