// Channel lists in the interchange layout: files as other programmers write
// them land in the channel table as typing would put them there, what the
// table cannot hold is listed by line, and writing then reading a table gives
// it back.

#include "support/Fixtures.h"
#include "core/interchange/ChannelList.h"
#include "core/workspace/Workspace.h"

#include <QTest>

namespace {

// The 21-column header of the interchange layout. writesTheLayout expects ExportChannelList to
// write exactly this header, with each newline turned into CRLF.
const QString kFull = QStringLiteral(
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,"
    "CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n");
// The older 18-column header. It lacks RxDtcsCode, CrossMode and Power. The 17-column case derives
// from it by also removing DVCODE.
const QString kOlder = QStringLiteral(
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,TStep,Skip,"
    "Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n");

// Reads text as orvel-cli import does once it has seen the header.
TChannelListImport importText(const QString &text, TWorkspace &ws, const TListChoice &choice = {})
{
    // Comment lines are stripped before parsing. Any parse failure, an empty result or a first
    // record that is not a channel-list header ends the whole test run through qFatal, rather than
    // failing only the current data row.
    QList<TCsvRecord> records;
    QString error;
    if (!ParseCsv(WithoutCommentLines(text), records, error) || records.isEmpty()
        || !IsChannelListHeader(records.first()))
        qFatal("not a channel list: %s", qPrintable(error));
    return ImportChannelList(records, ws.Channels, ws.All, choice);
}

// Turns findings into "line: reason" strings, so the expected lists below can be matched by prefix
// or shown in a failure message.
QStringList notesOf(const QList<TImportFinding> &notes)
{
    QStringList lines;
    for (const TImportFinding &note : notes)
        lines.append(QStringLiteral("%1: %2").arg(note.line).arg(ReasonText(note)));
    return lines;
}

// "k,RX,TX,..." for every channel in use.
QStringList channelsInUse(const TChannelStore &store)
{
    // A channel counts as in use only when its RX cell, found at ColRx - 1 in RowTexts, is
    // non-empty. Gaps and dropped rows therefore leave no entry, and each entry starts with the
    // channel number.
    QStringList rows;
    for (int k = 1; k <= store.ChannelCount(); ++k) {
        const QStringList texts = store.RowTexts(TChannelStore::RowOfChannel(k));
        if (!texts.value(TChannelStore::ColRx - 1).isEmpty())
            rows.append(texts.join(u','));
    }
    return rows;
}

} // namespace

// Each check runs on a fresh workspace from NewWorkspace, except writingThenReading, which imports
// back into the same table it exported.
class TestChannelList : public QObject {
    Q_OBJECT
private slots:
    void filesLandAsTyped_data();
    void filesLandAsTyped();
    void whatCannotBeCarriedIsListed_data();
    void whatCannotBeCarriedIsListed();
    void writingThenReadingGivesTheTableBack_data();
    void writingThenReadingGivesTheTableBack();
    void writesTheLayout();
    void choiceOfRows_data();
    void choiceOfRows();
};

// Each expected row reads channel, RX, TX, decode tone, encode tone, then the option cells.
void TestChannelList::filesLandAsTyped_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("channels"); // rows as the table shows them

    // Location 0 lands on channel 1, so a list holding 0 counts from 0. Duplex + with Offset 5
    // gives TX 462.55 + 5 = 467.55. Tone puts rToneFreq 100.0 on encode only. TSQL puts cToneFreq
    // 123.0 on both. NFM becomes Narrow, and Skip S turns the Yes cell to No.
    QTest::newRow("repeater list from 0, offsets, tone and tone squelch, 21 columns")
        << kFull
               + QStringLiteral("0,,462.550000,+,5.000000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,12.50,,High,,,,,\n"
                                "1,,462.600000,-,0.500000,TSQL,88.5,123.0,023,NN,023,Tone->Tone,NFM,12.50,S,Low,,,,,\n")
        << QStringList{QStringLiteral("1,462.55000,467.55000,None,100.0,High,Wide,Yes,No,No"),
                       QStringLiteral("2,462.60000,462.10000,123.0,123.0,Low,Narrow,No,No,No")};
    // With no Location 0, locations keep their numbers: 1, 4 and 7 become channels 1, 4 and 7.
    // With split, Offset is the TX itself (456.5). With off, TX is left empty. DTCS 754 with
    // polarity RN gives D754N on decode and D754I on encode, so the first letter of the polarity
    // belongs to encode.
    QTest::newRow("from 1 with gaps, split and off, older 18 columns")
        << kOlder
               + QStringLiteral("1,,451.000000,split,456.500000,,88.5,88.5,023,NN,FM,5.00,,,,,,\n"
                                "4,,452.000000,off,0.000000,,88.5,88.5,023,NN,FM,5.00,P,,,,,\n"
                                "7,,453.000000,,0.000000,DTCS,88.5,88.5,754,RN,FM,5.00,,,,,,\n")
        << QStringList{QStringLiteral("1,451.00000,456.50000,None,None,High,Wide,Yes,No,No"),
                       QStringLiteral("4,452.00000,,None,None,High,Wide,Yes,No,No"),
                       QStringLiteral("7,453.00000,453.00000,D754N,D754I,High,Wide,Yes,No,No")};
    // Polarity NN gives D023N both ways. NFM becomes Narrow and Skip S becomes No, as in the
    // 21-column case.
    QTest::newRow("older 17 columns, DCS normal both ways")
        << QString(kOlder).remove(QStringLiteral(",DVCODE"))
               + QStringLiteral("0,,455.000000,,0.000000,DTCS,88.5,88.5,023,NN,NFM,5.00,S,,,,\n")
        << QStringList{QStringLiteral("1,455.00000,455.00000,D023N,D023N,High,Narrow,No,No,No")};
    // Only Location and Frequency are given, so every other cell takes the table's defaults.
    // 460.0031 lands as 460.00000, while 460.0125 is kept as given.
    QTest::newRow("minimal: Location and Frequency")
        << QStringLiteral("Location,Frequency\n1,460.0125\n2,460.0031\n")
        << QStringList{QStringLiteral("1,460.01250,460.01250,None,None,High,Wide,Yes,No,No"),
                       QStringLiteral("2,460.00000,460.00000,None,None,High,Wide,Yes,No,No")};
    // Locations 3 and 16 land on channels 3 and 16. Channels 1 and 2 stay empty and do not appear
    // in the list.
    QTest::newRow("from 1, the first channels empty")
        << QStringLiteral("Location,Frequency\n3,460.0125\n16,460.025\n")
        << QStringList{QStringLiteral("3,460.01250,460.01250,None,None,High,Wide,Yes,No,No"),
                       QStringLiteral("16,460.02500,460.02500,None,None,High,Wide,Yes,No,No")};
    // For Cross, the left side of CrossMode is encode and the right side is decode. Tone takes
    // rToneFreq on encode and cToneFreq on decode. DTCS takes DtcsCode with the first polarity
    // letter on encode, and RxDtcsCode with the second letter on decode. For example, Tone->DTCS
    // with NR and RxDtcsCode 131 gives D131I on decode and 67.0 on encode. An empty side gives
    // None.
    QTest::newRow("cross modes, both polarities")
        << kFull
               + QStringLiteral("1,,460.1,,,Cross,67.0,88.5,023,NN,023,Tone->Tone,FM,,,,,,,,\n"
                                "2,,460.2,,,Cross,67.0,88.5,023,NR,131,Tone->DTCS,FM,,,,,,,,\n"
                                "3,,460.3,,,Cross,88.5,71.9,131,RN,023,DTCS->Tone,FM,,,,,,,,\n"
                                "4,,460.4,,,Cross,88.5,88.5,131,RR,754,DTCS->DTCS,FM,,,,,,,,\n"
                                "5,,460.5,,,Cross,77.0,88.5,023,NN,023,Tone->,FM,,,,,,,,\n"
                                "6,,460.6,,,Cross,88.5,88.5,265,RN,023,DTCS->,FM,,,,,,,,\n"
                                "7,,460.7,,,Cross,88.5,94.8,023,NN,023,->Tone,FM,,,,,,,,\n"
                                "8,,460.8,,,Cross,88.5,88.5,023,NR,411,->DTCS,FM,,,,,,,,\n")
        << QStringList{QStringLiteral("1,460.10000,460.10000,88.5,67.0,High,Wide,Yes,No,No"),
                       QStringLiteral("2,460.20000,460.20000,D131I,67.0,High,Wide,Yes,No,No"),
                       QStringLiteral("3,460.30000,460.30000,71.9,D131I,High,Wide,Yes,No,No"),
                       QStringLiteral("4,460.40000,460.40000,D754I,D131I,High,Wide,Yes,No,No"),
                       QStringLiteral("5,460.50000,460.50000,None,77.0,High,Wide,Yes,No,No"),
                       QStringLiteral("6,460.60000,460.60000,None,D265I,High,Wide,Yes,No,No"),
                       QStringLiteral("7,460.70000,460.70000,94.8,None,High,Wide,Yes,No,No"),
                       QStringLiteral("8,460.80000,460.80000,D411I,None,High,Wide,Yes,No,No")};
    // Watts below 2.0 (0.5 W, 1.9 W) become Low, and 2.0 W and above become High. The names low
    // and HIGH are matched regardless of case.
    QTest::newRow("power names and watts")
        << QStringLiteral("Location,Frequency,Power\n1,461,0.5W\n2,461,1.9W\n3,461,2.0W\n4,461,5.0W\n5,461,low\n6,461,HIGH\n")
        << QStringList{QStringLiteral("1,461.00000,461.00000,None,None,Low,Wide,Yes,No,No"),
                       QStringLiteral("2,461.00000,461.00000,None,None,Low,Wide,Yes,No,No"),
                       QStringLiteral("3,461.00000,461.00000,None,None,High,Wide,Yes,No,No"),
                       QStringLiteral("4,461.00000,461.00000,None,None,High,Wide,Yes,No,No"),
                       QStringLiteral("5,461.00000,461.00000,None,None,Low,Wide,Yes,No,No"),
                       QStringLiteral("6,461.00000,461.00000,None,None,High,Wide,Yes,No,No")};
    // The byte order mark, comment lines before and after the header, CRLF, quoted fields and
    // reordered columns must all read as a plain file would. Skip P leaves scanning as Yes, unlike
    // S.
    QTest::newRow("comments, byte order mark, CRLF, quotes, columns in another order")
        << QStringLiteral("\xFEFF# exported for the club\r\n"
                          "Mode,Frequency,\"Location\",Skip,Duplex,Offset\r\n"
                          "# the hilltop\r\n"
                          "\"NFM\",\"462.675000\",\"2\",\"S\",\"+\",\"5.000000\"\r\n"
                          "FM,462.7,3,P,,\r\n")
        << QStringList{QStringLiteral("2,462.67500,467.67500,None,None,High,Narrow,No,No,No"),
                       QStringLiteral("3,462.70000,462.70000,None,None,High,Wide,Yes,No,No")};
}

// Any note or warning fails the case and prints every one of them, so a row here must land without
// losing anything.
void TestChannelList::filesLandAsTyped()
{
    QFETCH(QString, file);
    QFETCH(QStringList, channels);
    auto ws = NewWorkspace();
    const TChannelListImport result = importText(file, *ws);
    QVERIFY2(result.notCarried.isEmpty() && result.warnings.isEmpty(),
             qPrintable(notesOf(result.notCarried + result.warnings).join(u'\n')));
    QCOMPARE(channelsInUse(ws->Channels), channels);
}

// notCarried holds values or rows dropped, and warnings holds values kept but flagged.
// channelsKept counts the channels in use afterwards.
void TestChannelList::whatCannotBeCarriedIsListed_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("notes");    // "line: start of the reason"
    QTest::addColumn<QStringList>("warnings"); // the same for kept values
    QTest::addColumn<int>("channelsKept");

    // Name and Comment are dropped but their rows stay, giving 2 channels. The quoted comment
    // keeps its comma inside a single field.
    QTest::newRow("names and comments: the rows stay")
        << kFull
               + QStringLiteral("0,Hilltop,462.55,,,,88.5,88.5,023,NN,023,,FM,,,,,,,,\n"
                                "1,,462.6,,,,88.5,88.5,023,NN,023,,FM,,,,\"a note, quoted\",,,,\n")
        << QStringList{QStringLiteral("2: Name \"Hilltop\" cannot be carried"),
                       QStringLiteral("3: Comment \"a note, quoted\" cannot be carried")}
        << QStringList{} << 2;
    // Rows in AM and DV are dropped whole, leaving only the FM row as a channel.
    QTest::newRow("other modes")
        << QStringLiteral("Location,Frequency,Mode\n1,462.55,AM\n2,462.6,DV\n3,462.65,FM\n")
        << QStringList{QStringLiteral("2: Mode \"AM\" cannot be carried"), QStringLiteral("3: Mode \"DV\" cannot be carried")}
        << QStringList{} << 1;
    QTest::newRow("frequencies outside the model, and outside the band only")
        << QStringLiteral("Location,Frequency,Duplex,Offset\n1,146.52,,\n2,462.55,+,300\n3,440.0,,\n")
        << QStringList{QStringLiteral("2: Frequency 146.52 lies outside what the"),
                       QStringLiteral("3: TX 762.550000 lies outside what the")}
        << QStringList{QStringLiteral("4: Frequency 440.00000 lies outside the band")} << 1;
    // With 0 present, Location 15 becomes channel 16, the last one. Locations 16 and 40 would go
    // past it and are dropped.
    QTest::newRow("rows past the last channel")
        << QStringLiteral("Location,Frequency\n0,462.55\n15,462.6\n16,462.65\n40,462.7\n")
        << QStringList{QStringLiteral("4: Location 16 falls past the last of the 16 channels"),
                       QStringLiteral("5: Location 40 falls past the last of the 16 channels")}
        << QStringList{} << 2;
    // The largest 64-bit Location is still reported as past the last channel, not as unreadable.
    QTest::newRow("the largest Location beside 0")
        << QStringLiteral("Location,Frequency\n0,462.55\n9223372036854775807,462.6\n")
        << QStringList{QStringLiteral("3: Location 9223372036854775807 falls past the last of the 16 channels")}
        << QStringList{} << 1;
    QTest::newRow("unknown tone modes")
        << kFull
               + QStringLiteral("1,,462.55,,,DTCS-R,88.5,88.5,023,NN,023,,FM,,,,,,,,\n"
                                "2,,462.6,,,Cross,88.5,88.5,023,NN,023,Tone->Fancy,FM,,,,,,,,\n"
                                "3,,462.65,,,DTCS,88.5,88.5,023,XY,023,,FM,,,,,,,,\n"
                                "4,,462.7,,,TSQL,88.5,88.5,023,NN,023,,FM,,,,,,,,\n")
        << QStringList{QStringLiteral("2: tone mode \"DTCS-R\" is not known"),
                       QStringLiteral("3: tone mode Cross with CrossMode \"Tone->Fancy\" is not known"),
                       QStringLiteral("4: DtcsCode \"023\" with DtcsPolarity \"XY\" is not a DCS code")}
        << QStringList{} << 1;
    QTest::newRow("unreadable places and values")
        << QStringLiteral("Location,Frequency,Duplex,Skip,Power\nx,462.55,,,\n1,462.6,,,\n1,462.65,,,\n"
                          "2,4x2,,,\n3,462.7,up,,\n4,462.75,,L,\n5,462.8,,,Mid\n")
        << QStringList{QStringLiteral("2: Location \"x\" is not a number"), QStringLiteral("4: Location 1 is already on line 3"),
                       QStringLiteral("5: Frequency \"4x2\" is not a frequency"), QStringLiteral("6: Duplex \"up\" is not"),
                       QStringLiteral("7: Skip \"L\" is not"), QStringLiteral("8: Power \"Mid\" is not")}
        << QStringList{} << 1;
    QTest::newRow("offsets no radio shifts by")
        << QStringLiteral("Location,Frequency,Duplex,Offset\n1,462.55,+,inf\n2,462.6,-,1e30\n3,462.65,+,-5\n"
                          "4,462.7,-,5\n")
        << QStringList{QStringLiteral("2: Offset \"inf\" is not a frequency"),
                       QStringLiteral("3: Offset \"1e30\" is not a frequency"),
                       QStringLiteral("4: Offset \"-5\" is not a frequency")}
        << QStringList{} << 1;
}

// Notes and warnings must match in both count and order, each found text beginning with its
// expected prefix.
void TestChannelList::whatCannotBeCarriedIsListed()
{
    QFETCH(QString, file);
    QFETCH(QStringList, notes);
    QFETCH(QStringList, warnings);
    QFETCH(int, channelsKept);
    auto ws = NewWorkspace();
    const TChannelListImport result = importText(file, *ws);
    auto matches = [](const QStringList &got, const QStringList &expected) {
        if (got.size() != expected.size())
            return false;
        for (qsizetype i = 0; i < got.size(); ++i)
            if (!got[i].startsWith(expected[i]))
                return false;
        return true;
    };
    QVERIFY2(matches(notesOf(result.notCarried), notes), qPrintable(notesOf(result.notCarried).join(u'\n')));
    QVERIFY2(matches(notesOf(result.warnings), warnings), qPrintable(notesOf(result.warnings).join(u'\n')));
    QCOMPARE(channelsInUse(ws->Channels).size(), channelsKept);
}

// Entry k fills channel k + 1. Entries whose Rx is not above 0 are skipped, which leaves gaps.
void TestChannelList::writingThenReadingGivesTheTableBack_data()
{
    QTest::addColumn<QList<TChannelValues>>("channels"); // channel k + 1 at k; Rx 0 for none

    // A channel with the tones given and the new-channel options.
    auto channel = [](double rx, double tx, const QString &dec, const QString &enc) {
        return TChannelValues{.Rx = rx, .Tx = tx, .DecTone = dec, .EncTone = enc, .BeatShift = 1, .TxPower = 1,
                              .ScanAdd = 0, .BusyLockout = 1};
    };
    const TChannelValues none;
    // Covers no tone, encode only, decode only, equal tones on both sides, polarity mixes and
    // cross pairs of tone and DCS, so every Tone and CrossMode form is written and then read back.
    QTest::newRow("every tone pairing")
        << QList<TChannelValues>{channel(462.5625, 467.5625, {}, {}),
                                 channel(462.5875, 462.5875, {}, QStringLiteral("67.0")),
                                 channel(462.6125, 462.6125, QStringLiteral("254.1"), QStringLiteral("254.1")),
                                 channel(462.6375, 462.6375, QStringLiteral("D023N"), QStringLiteral("D023I")),
                                 channel(462.6625, 462.6625, QStringLiteral("D754I"), QStringLiteral("D754I")),
                                 channel(462.6875, 462.6875, QStringLiteral("71.9"), QStringLiteral("67.0")),
                                 channel(462.7125, 462.7125, QStringLiteral("D131N"), QStringLiteral("67.0")),
                                 channel(462.550, 462.550, QStringLiteral("88.5"), QStringLiteral("D265I")),
                                 channel(462.575, 462.575, QStringLiteral("D411I"), QStringLiteral("D023N")),
                                 channel(462.600, 462.600, {}, QStringLiteral("D023N")),
                                 channel(462.625, 462.625, QStringLiteral("100.0"), {}),
                                 channel(462.650, 462.650, QStringLiteral("D032N"), {})};
    // Includes an empty first channel, three gaps, a TX below RX and a 6.25 kHz-step frequency,
    // each with different option cells.
    QTest::newRow("offsets, no TX, options and gaps, the first channel empty")
        << QList<TChannelValues>{none,
                                 {.Rx = 450.0, .Tx = 455.00625, .WideNarrow = 1, .ScanAdd = 1},
                                 none,
                                 none,
                                 {.Rx = 469.99375, .Tx = -1.0, .TxPower = 1, .ScanAdd = 1, .BusyLockout = 1},
                                 {.Rx = 460.0125, .Tx = 450.0, .BeatShift = 1},
                                 none,
                                 {.Rx = 455.5, .Tx = 455.5, .WideNarrow = 1, .TxPower = 1, .BusyLockout = 1}};
}

void TestChannelList::writingThenReadingGivesTheTableBack()
{
    QFETCH(QList<TChannelValues>, channels);
    auto ws = NewWorkspace();
    TChannelStore &store = ws->Channels;
    // Only rows with an Rx above 0 are filled. The others stay as a fresh workspace leaves them.
    for (qsizetype i = 0; i < channels.size(); ++i)
        if (channels[i].Rx > 0)
            store.FillChannelRow(TChannelStore::RowOfChannel(int(i) + 1), channels[i]);
    QList<QStringList> before;
    // The header row is included, so the comparison also checks that importing leaves the header
    // untouched.
    for (int row = TChannelStore::HeaderRow; row < store.RowCount(); ++row)
        before.append(store.RowTexts(row));

    // Read back over the same table, as with the file itself as --base: Beat
    // Shift and Busy Lockout come from the rows.
    const TChannelListImport result = importText(ExportChannelList(store), *ws);
    QVERIFY2(result.notCarried.isEmpty() && result.warnings.isEmpty(),
             qPrintable(notesOf(result.notCarried + result.warnings).join(u'\n')));
    // before is indexed from 0, which is why HeaderRow is subtracted from the row.
    for (int row = TChannelStore::HeaderRow; row < store.RowCount(); ++row)
        QCOMPARE(store.RowTexts(row), before[row - TChannelStore::HeaderRow]);
}

// Channel 1 is empty and is not written, and channel 2 keeps Location 2. Decode D023N with encode
// D023I is written as DTCS with polarity RN. The unused tone columns still carry 88.5 and 023. The
// typed channel's defaults come out as Skip S and Power High.
void TestChannelList::writesTheLayout()
{
    auto ws = NewWorkspace();
    TypeChannel(*ws, 2, QStringLiteral("462.5625"), QStringLiteral("467.5625"));
    ws->Channels.SetText(TChannelStore::ColDec, TChannelStore::RowOfChannel(2), QStringLiteral("D023N"));
    ws->Channels.SetText(TChannelStore::ColEnc, TChannelStore::RowOfChannel(2), QStringLiteral("D023I"));
    const QString text = ExportChannelList(ws->Channels);
    QCOMPARE(text, QString(kFull).replace(u'\n', QStringLiteral("\r\n"))
                       + QStringLiteral("2,,462.562500,+,5.000000,DTCS,88.5,88.5,023,RN,023,,FM,,S,High,,,,,\r\n"));
}

// Which rows become channels: by Location, from a Location, or the chosen
// lines in order (a Location twice no matter there, a row the table cannot
// hold taking no channel).
void TestChannelList::choiceOfRows_data()
{
    // from and lines are left empty or set. Expected values are "channel:RX" for each channel
    // present and "line:kind" for each finding not carried.
    QTest::addColumn<std::optional<qint64>>("from");
    QTest::addColumn<std::optional<QList<int>>>("lines");
    QTest::addColumn<QStringList>("rx");    // channel: RX
    QTest::addColumn<QStringList>("notes"); // line: kind
    QTest::newRow("by Location") << std::optional<qint64>() << std::optional<QList<int>>()
                                 << QStringList{"1:451.00000", "4:454.00000"}
                                 << QStringList{"3:LocationTwice", "5:OtherMode"};
    QTest::newRow("from 4") << std::optional<qint64>(4) << std::optional<QList<int>>()
                            << QStringList{"1:454.00000"}
                            << QStringList{"2:NotChosen", "3:LocationTwice", "5:OtherMode"};
    QTest::newRow("lines 3, 5, 4") << std::optional<qint64>() << std::optional<QList<int>>(QList<int>{3, 5, 4})
                                   << QStringList{"1:451.50000", "2:454.00000"}
                                   << QStringList{"2:NotChosen", "5:OtherMode"};
}

void TestChannelList::choiceOfRows()
{
    QFETCH(std::optional<qint64>, from);
    QFETCH(std::optional<QList<int>>, lines);
    QFETCH(QStringList, rx);
    QFETCH(QStringList, notes);
    auto ws = NewWorkspace();
    const QString list = QStringLiteral("Location,Frequency,Mode\n1,451,FM\n1,451.5,FM\n4,454,FM\n5,455,AM\n");
    // TListChoice is built from from and lines in that order.
    const TChannelListImport result = importText(list, *ws, TListChoice{from, lines});
    QStringList got;
    // HasChannel decides presence here, not the RX text used by channelsInUse.
    for (int k = 1; k <= ws->Channels.ChannelCount(); ++k)
        if (ws->Channels.HasChannel(TChannelStore::RowOfChannel(k)))
            got.append(QStringLiteral("%1:%2").arg(k).arg(
                ws->Channels.Text(TChannelStore::ColRx, TChannelStore::RowOfChannel(k))));
    QCOMPARE(got, rx);
    // Any other kind maps to "another", so an unexpected finding still shows up in the comparison
    // instead of being skipped.
    const auto kindName = [](TImportFindingKind kind) {
        switch (kind) {
        case TImportFindingKind::NotChosen: return "NotChosen";
        case TImportFindingKind::LocationTwice: return "LocationTwice";
        case TImportFindingKind::OtherMode: return "OtherMode";
        default: return "another";
        }
    };
    QStringList said;
    for (const TImportFinding &note : result.notCarried)
        said.append(QStringLiteral("%1:%2").arg(note.line).arg(QString::fromLatin1(kindName(note.kind))));
    QCOMPARE(said, notes);
}

// The tests need no GUI, so the main runs without a widget application.
QTEST_GUILESS_MAIN(TestChannelList)
#include "tst_channellist.moc"
