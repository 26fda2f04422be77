// The image check: which values of a data file the radio does not know, as
// an open finds them in the file's bytes and as a write finds them in what it
// would send; and that an open keeps such values as stored.

#include "support/Fixtures.h"
#include "core/workspace/ImageContent.h"
#include "core/workspace/DataFile.h"
#include "core/link/WriteCheck.h"

#include <QTest>

namespace {

// Where a catalogue model's data file keeps its value blocks (16 channels,
// 39 extra blocks): see DataFile.h.
constexpr int kBlock = 16;
constexpr int kExtendedSettings = 55 * kBlock;
constexpr int kBasicSettings = 60 * kBlock;
constexpr int kModelBand = 61 * kBlock;
constexpr int kBandCode = kModelBand + 2;

int ChannelAt(int k)
{
    return k * kBlock;
}

// One byte patch of a data file: offset, then the bytes.
struct Patch {
    int offset;
    QByteArray bytes;
};
using Patches = QList<Patch>;

// A finding as one comparable text: "SquelchLevel=198", "3 Rx OutsideModel 999.00000".
QString Described(const TImageFinding &f)
{
    static const char *const kinds[] = {"Setting",  "NoChannel",   "Unreadable", "OutsideModel",
                                        "OffStep", "UnknownTone", "OutsideBand"};
    static const char *const fields[] = {"", "Rx", "Tx", "Dec", "Enc"};
    switch (f.kind) {
    case TImageFinding::Setting:
        return SettingName(f.setting) + u'=' + f.value;
    default:
        return QStringLiteral("%1 %2%3 %4")
            .arg(f.channel)
            .arg(QString::fromLatin1(fields[f.field]))
            .arg(f.field == TImageFinding::NoField ? QString::fromLatin1(kinds[f.kind])
                                                   : u' ' + QString::fromLatin1(kinds[f.kind]))
            .arg(f.value);
    }
}

QStringList Described(const QList<TImageFinding> &findings)
{
    QStringList out;
    for (const TImageFinding &f : findings)
        out.append(Described(f));
    return out;
}

// A UHF file with what the program itself writes: channel 1 with TX and
// tones, channel 2 outside the band 450 - 470 MHz but inside the model (the
// table's warning, not an unknown value), the rest empty.
QByteArray GoodFile()
{
    auto ws = NewWorkspace(0);
    TypeChannel(*ws, 1, QStringLiteral("462.5625"), QStringLiteral("467.5625"));
    ws->Channels.SetText(TChannelStore::ColDec, 2, QStringLiteral("67.0"));
    ws->Channels.SetText(TChannelStore::ColEnc, 2, QStringLiteral("D754I"));
    TypeChannel(*ws, 2, QStringLiteral("446.00625"));
    return EncodeDataFile(*ws, QDateTime::currentDateTime());
}

QByteArray Patched(Patches patches)
{
    QByteArray file = GoodFile();
    for (const Patch &p : patches)
        file.replace(p.offset, p.bytes.size(), p.bytes);
    return file;
}

} // namespace

Q_DECLARE_METATYPE(Patches)

class TestImageCheck : public QObject {
    Q_OBJECT

private slots:
    void findings_data()
    {
        QTest::addColumn<Patches>("patches");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("good file, out-of-band and empty channels") << Patches{} << QStringList{};
        QTest::newRow("squelch 198") << Patches{{kBasicSettings + 1, Hex("C6")}} << QStringList{"SquelchLevel=198"};
        QTest::newRow("side key 5: the radio knows six") << Patches{{kBasicSettings + 2, Hex("05")}} << QStringList{};
        QTest::newRow("side key 6") << Patches{{kBasicSettings + 2, Hex("06")}} << QStringList{"SideKey=6"};
        QTest::newRow("TX time-out 11") << Patches{{kBasicSettings + 3, Hex("0B")}} << QStringList{"TxTimeOut=11"};
        QTest::newRow("flag bits beyond the two settings are never read")
            << Patches{{kBasicSettings, Hex("FC")}} << QStringList{};
        QTest::newRow("extended on/off setting 2, VOX gain 5")
            << Patches{{kExtendedSettings, Hex("02")}, {kExtendedSettings + 4, Hex("05")}}
            << QStringList{"VoxGainLevel=5", "VoicePrompt=2"};
        // The band is not the check's: an erased model and band block is what
        // a radio fresh from the factory holds.
        QTest::newRow("model and band block erased")
            << Patches{{kModelBand, QByteArray(kBlock, char(0xFF))}} << QStringList{};
        QTest::newRow("band code the band list lacks") << Patches{{kBandCode, Hex("12")}} << QStringList{};
        QTest::newRow("band of the other model") << Patches{{kBandCode, Hex("F1")}} << QStringList{};
        QTest::newRow("RX outside the model")
            << Patches{{ChannelAt(3), Hex("00 00 90 99")}} << QStringList{"3 Rx OutsideModel 999.00000"};
        QTest::newRow("RX off the channel step")
            << Patches{{ChannelAt(1), Hex("00 01 60 44")}} << QStringList{"1 Rx OffStep 446.00100"};
        QTest::newRow("garbage bytes in a channel slot")
            << Patches{{ChannelAt(5), Hex("A7 13 5C 0E 99 F0 12 34 56 78 9A BC DE F0 01 02")}}
            << QStringList{"5 NoChannel A7 13 5C 0E 99 F0 12 34 56 78 9A BC DE F0 01 02"};
        QTest::newRow("RX erased, the rest not") << Patches{{ChannelAt(16) + 12, Hex("00")}}
                                                << QStringList{"16 NoChannel FF FF FF FF FF FF FF FF FF FF FF FF 00 FF FF FF"};
        QTest::newRow("TX that is no frequency")
            << Patches{{ChannelAt(1) + 4, Hex("25 06 6A 44")}} << QStringList{"1 Tx Unreadable 25 06 6A 44"};
        QTest::newRow("tone codes: unreadable, DCS with a digit 9, hertz below the table's")
            << Patches{{ChannelAt(1) + 8, Hex("23 FF 99 89")}, {ChannelAt(2) + 8, Hex("00 00")}}
            << QStringList{"1 Dec Unreadable 23 FF", "1 Enc UnknownTone D999N", "2 Dec UnknownTone 0.0"};
    }

    void findings()
    {
        QFETCH(Patches, patches);
        QFETCH(QStringList, expected);
        auto ws = NewWorkspace(1);
        const TDataFileResult result = DecodeDataFile(Patched(patches), *ws);
        QVERIFY(result.ok());
        QCOMPARE(Described(result.unknown), expected);
    }

    // Random bytes behind a valid header: the values an open finds are those
    // the workspace keeps, unclamped, so the write check finds them again;
    // slots that decode to no channel are blank in what a write sends.
    void openKeepsAndWriteSeesWhatIsSent()
    {
        QByteArray file = GoodFile();
        file.replace(ChannelAt(5), kBlock, Hex("A7 13 5C 0E 99 F0 12 34 56 78 9A BC DE F0 01 02"));
        file.replace(kBasicSettings + 1, 1, Hex("C6"));
        auto ws = NewWorkspace(1);
        const TDataFileResult result = DecodeDataFile(file, *ws);
        QCOMPARE(Described(result.unknown),
                 (QStringList{"SquelchLevel=198", "5 NoChannel A7 13 5C 0E 99 F0 12 34 56 78 9A BC DE F0 01 02"}));
        QCOMPARE(ws->Fun.SquelchLevel, 198);
        // The write holds the channels to the band too: channel 2 lies outside.
        QCOMPARE(Described(CheckWrite(ImageOf(*ws))),
                 (QStringList{"SquelchLevel=198", "2 Rx OutsideBand 446.00625", "2 Tx OutsideBand 446.00625"}));
    }

    void writeCheckNamesChannelsOutsideTheBand_data()
    {
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<QStringList>("expected");
        const QString band = QStringLiteral("450 - 470MHz");
        QTest::newRow("inside") << band << "460" << "465" << QStringList{};
        QTest::newRow("on both limits: inside") << band << "450" << "470" << QStringList{};
        QTest::newRow("RX and TX below the band")
            << band << "440" << "448" << QStringList{"1 Rx OutsideBand 440.00000", "1 Tx OutsideBand 448.00000"};
        QTest::newRow("TX above the band") << band << "460" << "470.0125" << QStringList{"1 Tx OutsideBand 470.01250"};
        QTest::newRow("the same channels in a wider band") << QStringLiteral("400 - 470MHz") << "440" << "448"
                                                           << QStringList{};
    }

    // Typing keeps a frequency outside the band with a warning; the write
    // names it before anything is sent, as the band the radio is given.
    void writeCheckNamesChannelsOutsideTheBand()
    {
        QFETCH(QString, band);
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(QStringList, expected);
        auto ws = NewWorkspace(0);
        SelectBand(ws->All, band);
        TypeChannel(*ws, 1, rx, tx);
        QCOMPARE(Described(CheckWrite(ImageOf(*ws))), expected);
        // Against another model the band is not the question.
        QCOMPARE(Described(CheckWrite(ImageOf(*ws), *ws->All.CurrentModel)), QStringList{});
    }

    // What the table holds now counts, not what was opened: a value set
    // after the open is found, one put right is not.
    void writeCheckFollowsEdits()
    {
        auto ws = NewWorkspace(0);
        QVERIFY(CheckWrite(ImageOf(*ws)).isEmpty());
        ws->Fun.VoxGainLevel = 7;
        ws->Channels.SetText(TChannelStore::ColEnc, 2, QStringLiteral("D999N")); // an empty row: not sent
        TypeChannel(*ws, 3, QStringLiteral("455"));
        ws->Channels.SetText(TChannelStore::ColDec, 4, QStringLiteral("12.5"));
        QCOMPARE(Described(CheckWrite(ImageOf(*ws))), (QStringList{"VoxGainLevel=7", "3 Dec UnknownTone 12.5"}));
        ws->Fun.VoxGainLevel = 4;
        QCOMPARE(Described(CheckWrite(ImageOf(*ws))), QStringList{"3 Dec UnknownTone 12.5"});
    }
};

QTEST_GUILESS_MAIN(TestImageCheck)
#include "tst_imagecheck.moc"
