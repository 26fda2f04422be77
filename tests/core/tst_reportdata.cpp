// The report's datasets: their fields, the header row, the settings rows and
// the channel group as the channel table shows it, texts cut at their
// field's size, and a refill that leaves nothing of the previous one.

#include "core/base/MemTable.h"
#include "core/workspace/Workspace.h"
#include "core/report/ReportData.h"
#include "support/Fixtures.h"

#include <QtTest>

namespace {

using Row = QStringList; // TypeID, TypeName, AField, AValue, BField, BValue

// Column indexes into the channel store; the tests below address channel k at row k + 1, so
// channel 1 is row 2 and row 1 of a column is not a channel.
constexpr int Rx = TChannelStore::ColRx;
constexpr int Tx = TChannelStore::ColTx;
constexpr int Dec = TChannelStore::ColDec;

// Builds a Row in the order of the Row alias: TypeID as decimal text, where an unset field reads
// as 0, then the five text fields. Null and empty texts compare equal as QString, so a test that
// must tell them apart reads Value instead.
Row RowAt(const TMemTable &myAdo, int row)
{
    using namespace ReportField;
    Row out{QString::number(myAdo.Integer(row, TypeId))};
    for (QLatin1String field : {TypeName, AField, AValue, BField, BValue})
        out.append(myAdo.Text(row, field));
    return out;
}

// Every row of the table, in table order, so a QCOMPARE checks both the count and the sequence.
QList<Row> RowsOf(const TMemTable &myAdo)
{
    QList<Row> rows;
    for (int i = 0; i < myAdo.RowCount(); ++i)
        rows.append(RowAt(myAdo, i));
    return rows;
}

// The channel-number rows of a channel group ("Channel No.k"), in order.
QStringList ChannelTitles(const TMemTable &myAdo)
{
    // Keeps only the rows whose A field begins with the prefix, so the RX, tone and power rows of
    // each group are left out.
    QStringList titles;
    for (int i = 0; i < myAdo.RowCount(); ++i) {
        const QString a = myAdo.Text(i, ReportField::AField);
        if (a.startsWith(u"Channel No."))
            titles.append(a);
    }
    return titles;
}

const QString Group = QStringLiteral("信道信息"); // the built-in Channel + Info
// The row that opens the channel group. It is expected even when no channel is typed, which is why
// the row count there is 1 and not 0.
const Row EmptyChannelRow{"8", Group, "", "", "", ""};

// Renders each field as name:int for integer fields, where the size is ignored, or name:size for
// text fields, so Title of size 20 becomes "Title:20".
QStringList FieldList(const TMemTable &table)
{
    QStringList out;
    for (const TMemTable::Field &f : table.Fields()) {
        out.append(f.name + u':'
                   + (f.type == TMemTable::FieldType::Integer ? QStringLiteral("int")
                                                              : QString::number(f.size)));
    }
    return out;
}

} // namespace

class TestReportData : public QObject {
    Q_OBJECT

private slots:
    void fields();
    void headerRow();
    void textCutAtFieldSize_data();
    void textCutAtFieldSize();
    void settingsRows();
    void channelRowsOfOneChannel();
    void channelsWithoutRxSkipped_data();
    void channelsWithoutRxSkipped();
    void refillAfterClear();
    void tableLookups();
};

// The names, order and sizes the report template reads.
void TestReportData::fields()
{
    TReportData data;
    // The lists are matched exactly, including order and spelling, so any renamed, moved or
    // resized field fails here. Both tables start with no rows.
    QCOMPARE(FieldList(data.myMain),
             QStringList({"Title:20", "AField:100", "AValue:100", "BField:100", "BValue:100",
                          "CField:30", "CValue:30", "DFiled:30", "DValue:30"}));
    QCOMPARE(FieldList(data.myAdo),
             QStringList({"TypeID:int", "TypeName:20", "AField:100", "AValue:100", "BField:100",
                          "BValue:100"}));
    QCOMPARE(data.myMain.RowCount(), 0);
    QCOMPARE(data.myAdo.RowCount(), 0);
}

void TestReportData::headerRow()
{
    TReportData data;
    // The five texts go to Title, AField, AValue, CField and CValue; the B fields are set to empty
    // and the D fields are left unset.
    FillMainRow(data.myMain, {"Orvel", "Model Type: ", "Orvel(UHF)", "Frequency: ", "450 - 470MHz"});
    QCOMPARE(data.myMain.RowCount(), 1);
    const auto text = [&](const char *field) { return data.myMain.Text(0, QString::fromLatin1(field)); };
    const auto value = [&](const char *field) { return data.myMain.Value(0, QString::fromLatin1(field)); };
    QCOMPARE(text("Title"), QStringLiteral("Orvel"));
    QCOMPARE(text("AField"), QStringLiteral("Model Type: "));
    QCOMPARE(text("AValue"), QStringLiteral("Orvel(UHF)"));
    QCOMPARE(text("CField"), QStringLiteral("Frequency: "));
    QCOMPARE(text("CValue"), QStringLiteral("450 - 470MHz"));
    // B is filled with empty texts, D is never filled.
    QVERIFY(!value("BField").isNull());
    QVERIFY(!value("BValue").isNull());
    QCOMPARE(text("BField"), QString());
    QCOMPARE(text("BValue"), QString());
    // Only Value shows the difference between the unset D fields and the empty B texts, since Text
    // returns an empty string for both.
    QVERIFY(value("DFiled").isNull());
    QVERIFY(value("DValue").isNull());
}

// Sizes count characters, not bytes or UTF-16 units; a character outside
// the basic plane is never split.
void TestReportData::textCutAtFieldSize_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("stored");
    // Take "pair as the 20th character": 19 letters plus ext is 21 UTF-16 units but 20 characters,
    // so ext is kept whole and only the b is dropped. With 21 pairs (42 units), 20 pairs (40
    // units) remain.
    const QString ext = QString::fromUcs4(U"\U00020000"); // one character, two UTF-16 units
    QTest::newRow("25 Latin characters") << "ABCDEFGHIJKLMNOPQRSTUVWXY" << "ABCDEFGHIJKLMNOPQRST";
    QTest::newRow("exactly 20") << "ABCDEFGHIJKLMNOPQRST" << "ABCDEFGHIJKLMNOPQRST";
    // Each of these characters is one UTF-16 unit but several bytes in UTF-8, so a limit counted
    // in bytes would cut well before 20.
    QTest::newRow("25 Chinese characters")
        << QStringLiteral("信道信息信道信息信道信息信道信息信道信息信道信息信")
        << QStringLiteral("信道信息信道信息信道信息信道信息信道信息");
    QTest::newRow("pair as the 20th character")
        << QString(19, u'a') + ext + u'b' << QString(19, u'a') + ext;
    QTest::newRow("pairs only") << ext.repeated(21) << ext.repeated(20);
}

void TestReportData::textCutAtFieldSize()
{
    QFETCH(QString, title);
    QFETCH(QString, stored);
    TReportData data;
    FillMainRow(data.myMain, {title, {}, {}, {}, {}});
    QCOMPARE(data.myMain.Text(0, "Title"), stored);

    // The group name goes to TypeName (size 20) and the pair to AField (size 100), so the same
    // title is cut in one field and kept whole in the other.
    AppendSettingsRows(data.myAdo, title, {{title, title}});
    QCOMPARE(data.myAdo.Text(0, "TypeName"), stored);
    QCOMPARE(data.myAdo.Text(0, "AField"), title); // 100 characters
    const QString long120 = QString(120, u'x');
    // This call appends a second row instead of replacing the first, so the cut 30-character texts
    // are read from row 1.
    FillMainRow(data.myMain, {{}, {}, {}, long120, long120});
    QCOMPARE(data.myMain.Text(1, "CField"), QString(30, u'x'));
    QCOMPARE(data.myMain.Text(1, "CValue"), QString(30, u'x'));
}

void TestReportData::settingsRows()
{
    TReportData data;
    // Each pair becomes one TypeID 9 row with empty B fields. A pair with an empty value still
    // gets its row.
    AppendSettingsRows(data.myAdo, "Function Setting",
                       {{"Battery Save", "On"}, {"Squelch level", "3"}, {"VOX Gain Level", ""}});
    QCOMPARE(RowsOf(data.myAdo),
             QList<Row>({{"9", "Function Setting", "Battery Save", "On", "", ""},
                         {"9", "Function Setting", "Squelch level", "3", "", ""},
                         {"9", "Function Setting", "VOX Gain Level", "", "", ""}}));
}

// A channel typed with RX only (TX cleared), one decode tone: its six rows
// as the table shows it, the empty TX and the none text included.
void TestReportData::channelRowsOfOneChannel()
{
    auto ws = NewWorkspace();
    TypeChannel(*ws, 1, QStringLiteral("460"));
    // With TX cleared and a decode tone set, the expected rows show an empty TX Frequency and the
    // encode text None, next to an RX of 460 shown as 460.00000.
    ws->Channels.SetForeText(Tx, 2, QString());
    ws->Channels.SetText(Dec, 2, QStringLiteral("67.0"));
    TReportData data;
    AppendChannelRows(data.myAdo, ws->Language, ws->Channels);
    QCOMPARE(RowsOf(data.myAdo),
             QList<Row>({EmptyChannelRow,
                         {"8", Group, "Channel No.1", "", "", ""},
                         {"8", Group, "RX Frequency", "460.00000", "TX Frequency", ""},
                         {"8", Group, "QT/DQT Dec", "67.0", "QT/DQT Enc", "None"},
                         {"8", Group, "TX Power", "High", "W/N", "Wide"},
                         {"8", Group, "Scan Add", "No", "Beat Shift", "No"},
                         {"8", Group, "Busy Lockout", "No", "", ""}}));

    // The texts are the table's, whatever they are.
    ws->Channels.SetText(TChannelStore::ColNumber, 1, QStringLiteral("CH "));
    ws->Channels.SetText(TChannelStore::ColBusyLockout, 2, QStringLiteral("Yes"));
    // A table with only Channel and Info set; the group name joins them, so "Channel " plus
    // "Information" gives "Channel Information".
    TLanguage messages;
    messages.Channel = QStringLiteral("Channel ");
    messages.Info = QStringLiteral("Information");
    // The table is cleared so the new rows start again at 0. The title becomes "CH " plus the
    // channel number, taken from row 1 of the number column.
    data.myAdo.Clear();
    AppendChannelRows(data.myAdo, messages, ws->Channels);
    QCOMPARE(RowAt(data.myAdo, 1), Row({"8", "Channel Information", "CH 1", "", "", ""}));
    QCOMPARE(RowAt(data.myAdo, 6), Row({"8", "Channel Information", "Busy Lockout", "Yes", "", ""}));
}

void TestReportData::channelsWithoutRxSkipped_data()
{
    // Which of the 16 channels get an RX; the rows cover none, a gap at the start, a gap in the
    // middle, a gap at the end, and all.
    QTest::addColumn<QList<int>>("typed");
    QTest::newRow("no channel") << QList<int>{};
    QTest::newRow("first empty") << QList<int>{2, 3};
    QTest::newRow("middle empty") << QList<int>{1, 3, 16};
    QTest::newRow("last empty") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    QTest::newRow("all") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
}

void TestReportData::channelsWithoutRxSkipped()
{
    QFETCH(QList<int>, typed);
    auto ws = NewWorkspace();
    QStringList expected;
    for (int channel : typed) {
        // Channel k gets RX 450 + k, so channel 3 expects 453.00000 further on.
        TypeChannel(*ws, channel, QString::number(450 + channel));
        expected.append(QStringLiteral("Channel No.") + QString::number(channel));
    }
    // A row without RX is skipped even when other cells still show texts.
    for (int channel = 1; channel <= 16; ++channel) {
        if (!typed.contains(channel)) {
            // Untyped rows get TX and tone texts, so an empty RX is the only reason a row can be
            // skipped.
            ws->Channels.SetText(Tx, channel + 1, QStringLiteral("455.00000"));
            ws->Channels.SetText(Dec, channel + 1, QStringLiteral("67.0"));
        }
    }
    TReportData data;
    AppendChannelRows(data.myAdo, ws->Language, ws->Channels);
    QCOMPARE(ChannelTitles(data.myAdo), expected);
    // One opening row plus six rows per typed channel; for {1, 3, 16} that is 19.
    QCOMPARE(data.myAdo.RowCount(), 1 + 6 * int(typed.size()));
    QCOMPARE(RowAt(data.myAdo, 0), EmptyChannelRow);
    // Each channel's group of six carries its own RX.
    for (int i = 0; i < typed.size(); ++i) {
        // Group i starts at row 1 + 6i with its title and its RX row follows; for {1, 3, 16} and i
        // = 2 this is row 14, expecting 466.00000.
        QCOMPARE(data.myAdo.Text(1 + 6 * i + 1, "AValue"),
                 QString::number(450 + typed[i]) + QStringLiteral(".00000"));
    }
}

void TestReportData::refillAfterClear()
{
    auto ws = NewWorkspace();
    for (int channel : {1, 2, 3})
        TypeChannel(*ws, channel, QStringLiteral("460"));
    TReportData data;
    FillMainRow(data.myMain, {"Orvel", "Model Type: ", "Orvel(UHF)", "Frequency: ", "450 - 470MHz"});
    AppendSettingsRows(data.myAdo, "Function Setting", {{"Battery Save", "On"}});
    AppendChannelRows(data.myAdo, ws->Language, ws->Channels);

    // Channels 1 to 3 lose their RX and channel 5 is typed, so the refill must show only channel
    // 5.
    for (int channel : {1, 2, 3})
        ws->Channels.SetForeText(Rx, channel + 1, QString());
    TypeChannel(*ws, 5, QStringLiteral("455"));
    // Both tables are cleared before refilling. The settings rows are not added again, so only the
    // opening row and channel 5's six rows remain, seven in all.
    data.myAdo.Clear();
    data.myMain.Clear();
    FillMainRow(data.myMain, {"Orvel", "Model Type: ", "Orvel(VHF)", "Frequency: ", "150 - 174MHz"});
    AppendChannelRows(data.myAdo, ws->Language, ws->Channels);

    QCOMPARE(data.myMain.RowCount(), 1);
    QCOMPARE(data.myMain.Text(0, "AValue"), QStringLiteral("Orvel(VHF)"));
    QCOMPARE(ChannelTitles(data.myAdo), QStringList{"Channel No.5"});
    QCOMPARE(RowAt(data.myAdo, 0), EmptyChannelRow);
    QCOMPARE(data.myAdo.RowCount(), 7);
}

// What a reader of the table meets outside its rows and fields, and an
// integer field fed a text.
void TestReportData::tableLookups()
{
    // Fields are given as name, type and size; the size of an integer field is not used.
    TMemTable table({{"Id", TMemTable::FieldType::Integer, 0}, {"Name", TMemTable::FieldType::Text, 4}});
    // Field lookup is case-sensitive, and an unknown name gives -1.
    QCOMPARE(table.FieldIndex("Name"), 1);
    QCOMPARE(table.FieldIndex("name"), -1);
    // The text "9" is stored in the integer field as 9 and "abcdef" is cut to the 4-character
    // size. Append({}) adds a row whose fields are all unset.
    table.Append({{"Id", QStringLiteral("9")}, {"Name", QStringLiteral("abcdef")}});
    table.Append({});
    QCOMPARE(table.Value(0, "Id"), QVariant(9));
    QCOMPARE(table.Text(0, "Name"), QStringLiteral("abcd"));
    QVERIFY(table.Value(1, "Id").isNull());
    // An unset field reads as 0 through Integer and as a null string through Text.
    QCOMPARE(table.Integer(1, "Id"), 0);
    QCOMPARE(table.Text(1, "Name"), QString());
    // A row past the end, a negative row and an unknown field all give a null value instead of
    // failing.
    QVERIFY(table.Value(2, "Id").isNull());
    QVERIFY(table.Value(-1, "Name").isNull());
    QVERIFY(table.Value(0, "Missing").isNull());
    table.Clear();
    QCOMPARE(table.RowCount(), 0);
    // Clear removes the rows but keeps both field definitions.
    QCOMPARE(table.Fields().size(), size_t(2));
}

// Runs the slots without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestReportData)
#include "tst_reportdata.moc"
