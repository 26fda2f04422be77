// The channel table's clipboard and row commands: copy as text and in the
// program's own form, paste with the checks of typing (refusals collected,
// the rest standing), clear, fill down, and inserting, deleting, moving and
// clearing channels.

#include "ChannelFixture.h"

#include "core/editing/ChannelClipboard.h"
#include "core/editing/ChannelRows.h"

#include <QtTest>

using Col = TChannelStore::Column;

// Registering these types lets QTest keep them in data-table columns; without the registrations,
// addColumn and QFETCH of these types would not compile.
Q_DECLARE_METATYPE(TCellRange)
Q_DECLARE_METATYPE(TPasteFault)
Q_DECLARE_METATYPE(TPasteProblem)
Q_DECLARE_METATYPE(TRowCommandResult)

// Readable failures.
char *toString(const TPasteProblem &p)
{
    // QCOMPARE on two problem lists calls this overload for each element it prints, so a failure
    // shows the column, row, pasted text, fault number and whether the whole row was dropped;
    // QTest frees the qstrdup copy.
    return qstrdup(QStringLiteral("(col %1 row %2 \"%3\" fault %4%5)")
                       .arg(p.col).arg(p.row).arg(p.text).arg(int(p.fault))
                       .arg(p.rowNotPasted ? QStringLiteral(", row not pasted") : QString())
                       .toUtf8().constData());
}

namespace {

// Grid row of channel 1, worked out at compile time, so RowOfChannel has to stay constexpr.
constexpr int kRow1 = TChannelStore::RowOfChannel(1);

// Converts a channel number to its grid row. The model tests show that channel 1 sits at grid row
// 2, below the header row.
int RowOf(int channel)
{
    return TChannelStore::RowOfChannel(channel);
}

// Channels 1..3 filled: the sample channel, one with defaults and no TX,
// and a channel with TX only differing.
struct FilledFixture : ChannelFixture {
    // The three channels come in by three routes. Channel 1 is written directly, without the
    // commit path. Channel 2 is committed as a new channel with every default. Channel 3 has a
    // typed RX and TX. Channels 4 to 16 stay empty.
    FilledFixture()
    {
        store.FillChannelRow(RowOf(1), SampleChannel());
        TypeChannel(ws, 2, QStringLiteral("451.00000"));
        // Blanking TX through the commit path keeps channel 2 in use but stores no TX. The store
        // test clearingTxKeepsChannel shows the same behaviour.
        store.SetForeText(Col::ColTx, RowOf(2), QString());
        TypeChannel(ws, 3, QStringLiteral("455.12500"), QStringLiteral("460.00000"));
    }
};

// The RX texts of channels 1..count, "-" for an empty row: enough to see
// where the channels went.
QString RxColumn(const TChannelStore &store, int count)
{
    QStringList rx;
    for (int channel = 1; channel <= count; ++channel) {
        const QString text = store.Text(Col::ColRx, RowOf(channel));
        // Only the first three characters are kept, so 462.56250 shows as 462. The rowCommands
        // expectations are written in this short form.
        rx.append(text.isEmpty() ? QStringLiteral("-") : text.left(3));
    }
    return rx.join(u' ');
}

} // namespace

// Each slot builds its own FilledFixture or ChannelFixture, so no state carries over from one data
// row to the next.
class TestChannelClipboard : public QObject {
    Q_OBJECT
private slots:
    void copyGivesShownTexts_data();
    void copyGivesShownTexts();
    void copiedRowsLandAsTheyWere_data();
    void copiedRowsLandAsTheyWere();
    void tabTextFromSpreadsheets_data();
    void tabTextFromSpreadsheets();
    void pasteTakesTheCheckedValues_data();
    void pasteTakesTheCheckedValues();
    void refusedValuesAreCollectedAndTheRestStands();
    void rowWithARefusedRxIsNotPasted_data();
    void rowWithARefusedRxIsNotPasted();
    void singleValueFillsASelectionOfCells_data();
    void singleValueFillsASelectionOfCells();
    void pastePastTheEndIsCutOff_data();
    void pastePastTheEndIsCutOff();
    void clearDoesWhatTypingBlankDoes_data();
    void clearDoesWhatTypingBlankDoes();
    void fillDownCopiesTheTopRow();
    void rowCommands_data();
    void rowCommands();
    void movedChannelsKeepEveryValue();
};

void TestChannelClipboard::copyGivesShownTexts_data()
{
    QTest::addColumn<TCellRange>("range");
    QTest::addColumn<QString>("text");
    QTest::newRow("one cell") << TCellRange{Col::ColRx, Col::ColRx, kRow1, kRow1} << "462.56250\n";
    // A block from the DEC column to the power column over channels 1 and 2. Channel 2 was
    // committed with defaults, so it shows None for both tones and High for power; cells are
    // tab-separated and each row ends in a newline.
    QTest::newRow("tones and power of two rows")
        << TCellRange{Col::ColDec, Col::ColPower, kRow1, RowOf(2)} << "67.0\tD023N\tLow\nNone\tNone\tHigh\n";
    // Channel 4 is empty, so only its number is copied, followed by nine tabs for the other nine
    // columns.
    QTest::newRow("whole empty row") << TCellRange::Rows(RowOf(4), RowOf(4)) << "4\t\t\t\t\t\t\t\t\t\n";
}

void TestChannelClipboard::copyGivesShownTexts()
{
    QFETCH(TCellRange, range);
    QFETCH(QString, text);
    FilledFixture f;
    QCOMPARE(TChannelClipboard(f.store).Copy(range).text, text);
}

// Whole rows copied in one language and pasted in another, by the own form
// or by the text alone, give the same channels.
void TestChannelClipboard::copiedRowsLandAsTheyWere_data()
{
    QTest::addColumn<bool>("ownForm");
    QTest::addColumn<bool>("chineseTarget");
    QTest::newRow("own form, same language") << true << false;
    QTest::newRow("own form, into Chinese") << true << true;
    QTest::newRow("text only, into Chinese") << false << true;
}

void TestChannelClipboard::copiedRowsLandAsTheyWere()
{
    QFETCH(bool, ownForm);
    QFETCH(bool, chineseTarget);
    FilledFixture source;
    // Channel 4 is included on purpose, so that an empty row is copied along with the three used
    // ones.
    TClipboardContent content = TChannelClipboard(source.store).Copy(TCellRange::Rows(kRow1, RowOf(4)));
    // With the own form cleared, Paste has only the tab text to parse.
    if (!ownForm)
        content.channels.clear();

    ChannelFixture target;
    // The fourth copied row is empty and lands on channel 8, so channel 8 must already hold a
    // channel before the paste to show that the paste empties it.
    TypeChannel(target.ws, 8, QStringLiteral("470.00000")); // pasting an empty row empties it
    if (chineseTarget)
        target.store.SetTexts(ChineseTexts());
    // Where the current cell is in the row does not matter for whole rows;
    // the text lands from the current cell on.
    const int col = ownForm ? Col::ColPower : Col::ColNumber;
    const QList<TPasteProblem> problems =
        TChannelClipboard(target.store, {TChannelTexts::BuiltIn()}).Paste(col, RowOf(5), content);
    QCOMPARE(problems, QList<TPasteProblem>{});
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(target.store.ReadChannelRow(RowOf(5 + i)), source.store.ReadChannelRow(RowOf(1 + i)));
        // The read-only state of TX is compared too, so the empty pasted row must leave TX locked,
        // just as it is in a row without a channel.
        QCOMPARE(target.store.ReadOnly(Col::ColTx, RowOf(5 + i)), source.store.ReadOnly(Col::ColTx, RowOf(1 + i)));
    }
    // The option is shown in the target's own language; texts() counts from 0, so a column's text
    // is at index col - 1.
    QCOMPARE(target.texts(RowOf(5))[Col::ColWideNarrow - 1],
             target.store.Texts().OptionText(Col::ColWideNarrow, 1));
    // Channel 2 has no tones, so in the target it shows the target's none text, not the copied
    // English one.
    QCOMPARE(target.texts(RowOf(6))[Col::ColDec - 1], target.store.Texts().None);
}

void TestChannelClipboard::tabTextFromSpreadsheets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("cells");
    using Rows = QList<QStringList>;
    QTest::newRow("LF, last line end") << "a\tb\nc\td\n" << Rows{{"a", "b"}, {"c", "d"}};
    QTest::newRow("CRLF, no last line end") << "a\tb\r\nc\td" << Rows{{"a", "b"}, {"c", "d"}};
    // A tab at the end of a line still opens a cell, so this line gives two cells, the second one
    // empty.
    QTest::newRow("trailing tab is an empty cell") << "a\t\r\n" << Rows{{"a", ""}};
    // Inside quotes, a tab and a CRLF belong to the cell, and a doubled quote becomes a single
    // quote.
    QTest::newRow("quoted cell with tab, quote and line end")
        << "\"x\ty\"\"z\r\nw\"\tb\n" << Rows{{"x\ty\"z\r\nw", "b"}};
    // A quote that does not open the cell is kept as it is, so a value like 4"5 survives.
    QTest::newRow("quote inside a cell is kept") << "4\"5\n" << Rows{{"4\"5"}};
    // Empty text gives no rows at all, not one row with an empty cell.
    QTest::newRow("nothing") << "" << Rows{};
}

void TestChannelClipboard::tabTextFromSpreadsheets()
{
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, cells);
    QCOMPARE(ParseTabText(text), cells);
}

// One value pasted into one cell of channel 1 (a channel) or 4 (empty): what
// the cell shows and its hidden value afterwards, and the fault if any.
void TestChannelClipboard::pasteTakesTheCheckedValues_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QList<TPasteFault>>("faults");
    using F = QList<TPasteFault>;
    // The text is trimmed and stored on the frequency grid as 460.00000. For RX, the hidden value
    // checked is the number column's, where 1 marks the row as a channel.
    QTest::newRow("RX rounded onto the step") << int(Col::ColRx) << 1 << " 460.0031 " << "460.00000" << "1" << F{};
    // An RX pasted into empty channel 4 makes it a channel, as typing would, so the number
    // column's hidden value becomes 1.
    QTest::newRow("RX into an empty row brings the defaults")
        << int(Col::ColRx) << 4 << "452.5" << "452.50000" << "1" << F{};
    // Paste treats a decimal comma as no number, so the cell keeps channel 1's old RX.
    QTest::newRow("RX no number") << int(Col::ColRx) << 1 << "460,125" << "462.56250" << "1"
                                  << F{TPasteFault::NotFrequency};
    // Typing 700 would store the band edge instead (see the rxCommit test), but a paste refuses a
    // value outside the model and leaves 462.56250.
    QTest::newRow("RX outside the model refused") << int(Col::ColRx) << 1 << "700" << "462.56250" << "1"
                                                  << F{TPasteFault::OutsideModel};
    // 440 is inside the model but outside the band, so it is stored and reported all the same.
    QTest::newRow("RX outside the band kept") << int(Col::ColRx) << 1 << "440" << "440.00000" << "1"
                                              << F{TPasteFault::OutsideBand};
    // A blank TX removes the TX and raises no fault; the row stays a channel.
    QTest::newRow("TX blank leaves no TX") << int(Col::ColTx) << 1 << "" << "" << "" << F{};
    // A row without a channel holds no TX, so the value is refused with NoChannel and nothing is
    // stored.
    QTest::newRow("TX of an empty row") << int(Col::ColTx) << 4 << "460" << "" << "" << F{TPasteFault::NoChannel};
    // The lower-case short form d23 is normalised to the shown form D023N.
    QTest::newRow("tone normalised") << int(Col::ColDec) << 1 << "d23" << "D023N" << "" << F{};
    // The store shows English, but the clipboard was given the Chinese texts too, so the Chinese
    // none text is read as no tone and shown as None.
    QTest::newRow("Chinese none text") << int(Col::ColEnc) << 1 << "无" << "None" << "" << F{};
    QTest::newRow("no tone") << int(Col::ColDec) << 1 << "X12" << "67.0" << "" << F{TPasteFault::NotTone};
    // Option texts match regardless of case; WIDE becomes index 0.
    QTest::newRow("option, English any case") << int(Col::ColWideNarrow) << 1 << "WIDE" << "Wide" << "0" << F{};
    QTest::newRow("option, Chinese") << int(Col::ColPower) << 1 << "高" << "High" << "1" << F{};
    // A number is taken as an option index; index 1 of this column is shown as No.
    QTest::newRow("option, index") << int(Col::ColScanAdd) << 1 << "1" << "No" << "1" << F{};
    // A blank option takes the new-channel default, High, which is index 1.
    QTest::newRow("option, blank is the default") << int(Col::ColPower) << 1 << "" << "High" << "1" << F{};
    // 2 matches no item, so the cell keeps its Yes, which is index 0.
    QTest::newRow("option, none of the items") << int(Col::ColBusyLockout) << 1 << "2" << "Yes" << "0"
                                               << F{TPasteFault::NotOption};
    QTest::newRow("option of an empty row") << int(Col::ColPower) << 4 << "Low" << "" << ""
                                            << F{TPasteFault::NoChannel};
    // Text pasted into the number column is skipped without a fault, so the number stays 1.
    QTest::newRow("channel number passed over") << int(Col::ColNumber) << 1 << "9" << "1" << "1" << F{};
}

void TestChannelClipboard::pasteTakesTheCheckedValues()
{
    QFETCH(int, col);
    QFETCH(int, channel);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QString, hidden);
    QFETCH(QList<TPasteFault>, faults);
    FilledFixture f;
    TChannelClipboard clipboard(f.store, {ChineseTexts()});
    // The content is the text with an empty own form, so it goes through the tab-text parser; the
    // newline ends the only row.
    const QList<TPasteProblem> problems = clipboard.Paste(col, RowOf(channel), {pasted + u'\n', {}});
    QList<TPasteFault> got;
    for (const TPasteProblem &p : problems) {
        QCOMPARE(p.col, col);
        QCOMPARE(p.row, RowOf(channel));
        QCOMPARE(p.text, pasted);
        got.append(p.fault);
    }
    QCOMPARE(got, faults);
    QCOMPARE(f.store.Text(col, RowOf(channel)), shown);
    // RX is checked through the number column's hidden value, because RX itself keeps no hidden
    // value in these tests.
    QCOMPARE(f.store.Hidden(col == Col::ColRx ? int(Col::ColNumber) : col, RowOf(channel)), hidden);
    // Paste shows no message box, even for refusals or out-of-band values; everything comes back
    // in the returned list instead.
    QCOMPARE(f.box.shown.size(), 0); // no message: the caller reports
}

// A block of three rows with a bad value in each of two rows: those cells
// stay, everything else lands, and a row whose RX is refused is not pasted,
// reported once, not for every cell it then cannot take.
void TestChannelClipboard::refusedValuesAreCollectedAndTheRestStands()
{
    FilledFixture f;
    // A three-by-three block starting at RX covers RX, TX and DEC of channels 5 to 7.
    const QString text = QStringLiteral("452.5\t453.5\t67\n"
                                        "abc\t454\tD23\n"
                                        "456\t457\tmaybe\n");
    const QList<TPasteProblem> problems =
        TChannelClipboard(f.store).Paste(Col::ColRx, RowOf(5), {text, {}});
    // Row 6's refused RX is reported once with the row-not-pasted flag set; its 454 and D23 are
    // dropped without their own entries.
    const QList<TPasteProblem> expected{
        {Col::ColRx, RowOf(6), QStringLiteral("abc"), TPasteFault::NotFrequency, true},
        {Col::ColDec, RowOf(7), QStringLiteral("maybe"), TPasteFault::NotTone},
    };
    QCOMPARE(problems, expected);
    // Channel 5 becomes a channel. Its ENC was not in the block, so it keeps the new-channel none
    // text.
    QCOMPARE(f.texts(RowOf(5)).mid(1, 4), (QStringList{"452.50000", "453.50000", "67.0", "None"}));
    // Channel 6 stays empty because its RX was refused.
    QCOMPARE(f.texts(RowOf(6)).mid(1, 4), (QStringList{"", "", "", ""}));
    // The refused maybe leaves DEC at the default none, while the RX and TX of the same row land.
    QCOMPARE(f.texts(RowOf(7)).mid(1, 4), (QStringList{"456.00000", "457.00000", "None", "None"}));
}

// A row whose RX is refused leaves the channel under it whole, used or not,
// and hands back every bad value of the row (a value outside the band only
// is none); an RX pasted alone is a plain refusal.
void TestChannelClipboard::rowWithARefusedRxIsNotPasted_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<TPasteProblem>>("expected");
    using P = QList<TPasteProblem>;
    // Every entry is flagged as a row not pasted unless the last argument says otherwise.
    const auto bad = [](int col, int channel, const char *text, TPasteFault fault, bool row = true) {
        return TPasteProblem{col, RowOf(channel), QString::fromUtf8(text), fault, row};
    };
    // From RX on, the six cells are RX, TX, DEC, ENC, power and wide/narrow. 440 is only outside
    // the band, and D23 and Wide are valid, so three faults come back, in column order.
    const char *row = "abc\t440\t6x\tD23\tmaybe\tWide\n";
    QTest::newRow("over a used channel")
        << 1 << row
        << P{bad(Col::ColRx, 1, "abc", TPasteFault::NotFrequency), bad(Col::ColDec, 1, "6x", TPasteFault::NotTone),
             bad(Col::ColPower, 1, "maybe", TPasteFault::NotOption)};
    QTest::newRow("into an empty row")
        << 4 << row
        << P{bad(Col::ColRx, 4, "abc", TPasteFault::NotFrequency), bad(Col::ColDec, 4, "6x", TPasteFault::NotTone),
             bad(Col::ColPower, 4, "maybe", TPasteFault::NotOption)};
    // Both an RX outside the model and a TX that is no number are handed back, so each refused
    // value in the row is listed.
    QTest::newRow("outside the model, TX no number")
        << 1 << "700\t46x\n"
        << P{bad(Col::ColRx, 1, "700", TPasteFault::OutsideModel), bad(Col::ColTx, 1, "46x", TPasteFault::NotFrequency)};
    // With every other cell blank, the refused RX is the only fault, and it is not flagged as a
    // dropped row.
    QTest::newRow("RX alone") << 1 << "abc\t\t\n"
                              << P{bad(Col::ColRx, 1, "abc", TPasteFault::NotFrequency, false)};
}

void TestChannelClipboard::rowWithARefusedRxIsNotPasted()
{
    QFETCH(int, channel);
    QFETCH(QString, text);
    QFETCH(QList<TPasteProblem>, expected);
    FilledFixture f;
    const QStringList before = f.texts(RowOf(channel));
    const QStringList hiddenBefore = f.hiddens(RowOf(channel));
    // Whether the row is a used channel (1) or empty (4), nothing in it may change, including
    // hidden values.
    const QList<TPasteProblem> problems = TChannelClipboard(f.store).Paste(Col::ColRx, RowOf(channel), {text, {}});
    QCOMPARE(problems, expected);
    QCOMPARE(f.texts(RowOf(channel)), before);
    QCOMPARE(f.hiddens(RowOf(channel)), hiddenBefore);
}

void TestChannelClipboard::singleValueFillsASelectionOfCells_data()
{
    QTest::addColumn<TCellRange>("selection");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("power"); // channels 1..4
    QTest::addColumn<int>("problems");
    // One value fills every selected cell; empty channel 4 is outside the selection and stays
    // blank.
    QTest::newRow("one value into three cells")
        << TCellRange{Col::ColPower, Col::ColPower, kRow1, RowOf(3)} << "High\n"
        << QStringList{"High", "High", "High", ""} << 0;
    // Channel 4 has no channel, so it refuses the value; that is the one problem counted, while
    // channels 2 and 3 still take Low.
    QTest::newRow("into an empty channel too: refused there")
        << TCellRange{Col::ColPower, Col::ColPower, RowOf(2), RowOf(4)} << "Low"
        << QStringList{"Low", "Low", "Low", ""} << 1;
    // With more than one value, the paste starts at the selection's top-left cell (channel 2)
    // instead of repeating. Channel 1 is outside the selection and keeps the Low it already had.
    QTest::newRow("two values land from the top left only")
        << TCellRange{Col::ColPower, Col::ColPower, RowOf(2), RowOf(4)} << "High\nHigh\n"
        << QStringList{"Low", "High", "High", ""} << 0;
    // A single row without a number column is repeated into each selected row, starting at RX, so
    // channels 1 to 3 all get High.
    QTest::newRow("rows without numbers into whole rows start at RX")
        << TCellRange::Rows(kRow1, RowOf(3)) << "452\t453\tNone\tNone\tHigh\n"
        << QStringList{"High", "High", "High", ""} << 0;
    // A single row carrying its number lands on channel 2 only and its 9 is skipped, so channel 3
    // keeps its default High.
    QTest::newRow("rows with numbers into whole rows")
        << TCellRange::Rows(RowOf(2), RowOf(3)) << "9\t452\t453\tNone\tNone\tLow\tWide\tNo\tNo\tNo\n"
        << QStringList{"Low", "Low", "High", ""} << 0;
}

void TestChannelClipboard::singleValueFillsASelectionOfCells()
{
    QFETCH(TCellRange, selection);
    QFETCH(QString, text);
    QFETCH(QStringList, power);
    QFETCH(int, problems);
    FilledFixture f;
    // Only the number of problems is checked here; their content is covered by the tests above.
    QCOMPARE(TChannelClipboard(f.store).Paste(selection, {text, {}}).size(), problems);
    QStringList got;
    for (int channel = 1; channel <= 4; ++channel)
        got << f.store.Text(Col::ColPower, RowOf(channel));
    QCOMPARE(got, power);
}

void TestChannelClipboard::pastePastTheEndIsCutOff_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cutOff");
    // Starting at the last column, only Yes lands. The other two cells, No and the one after the
    // final tab, have no column and are counted as 2.
    QTest::newRow("past the last column") << int(Col::ColBusyLockout) << 1 << "Yes\tNo\tYes\t\n" << "2";
    // Channel 16 is the last channel, so the second and third rows have nowhere to go: 2 rows are
    // cut off.
    QTest::newRow("past the last channel") << int(Col::ColRx) << 16 << "451\n452\n453\n" << "2";
}

void TestChannelClipboard::pastePastTheEndIsCutOff()
{
    QFETCH(int, col);
    QFETCH(int, channel);
    QFETCH(QString, text);
    QFETCH(QString, cutOff);
    FilledFixture f;
    // The count of 16 is what makes channel 16 the last row in the second data row.
    QCOMPARE(f.store.ChannelCount(), 16);
    const QList<TPasteProblem> problems = TChannelClipboard(f.store).Paste(col, RowOf(channel), {text, {}});
    // A cut-off is a single entry with column and row 0, whose text is the number of cells or rows
    // dropped.
    QCOMPARE(problems, (QList<TPasteProblem>{{0, 0, cutOff, TPasteFault::CutOff}}));
    // The first value still lands. RX is shown with five decimals, so 451 appears as 451.00000.
    QCOMPARE(f.store.Text(col, RowOf(channel)), ParseTabText(text)[0][0] + (col == Col::ColRx ? ".00000" : ""));
}

void TestChannelClipboard::clearDoesWhatTypingBlankDoes_data()
{
    QTest::addColumn<TCellRange>("range");
    QTest::addColumn<QStringList>("channel1");
    QTest::addColumn<bool>("inUse");
    // Clearing TX through power gives what a blank typed value gives: TX empty, tones None and the
    // default High; the channel stays in use.
    QTest::newRow("TX to power") << TCellRange{Col::ColTx, Col::ColPower, kRow1, kRow1}
                                 << QStringList{"1", "462.56250", "", "None", "None", "High", "Narrow", "Yes", "Yes", "Yes"}
                                 << true;
    // A cleared RX empties the whole channel, as typing a blank RX does; only the number stays.
    QTest::newRow("RX empties the channel") << TCellRange{Col::ColRx, Col::ColRx, kRow1, kRow1}
                                            << QStringList{"1", "", "", "", "", "", "", "", "", ""} << false;
    QTest::newRow("whole rows") << TCellRange::Rows(kRow1, RowOf(3))
                                << QStringList{"1", "", "", "", "", "", "", "", "", ""} << false;
}

void TestChannelClipboard::clearDoesWhatTypingBlankDoes()
{
    QFETCH(TCellRange, range);
    QFETCH(QStringList, channel1);
    QFETCH(bool, inUse);
    FilledFixture f;
    TChannelClipboard(f.store).Clear(range);
    QCOMPARE(f.texts(kRow1), channel1);
    // ReadChannelRow returns a value only for a row that holds a channel, so it tells whether
    // channel 1 survived.
    QCOMPARE(f.store.ReadChannelRow(kRow1).has_value(), inUse);
}

// The top row's tones and power go into the rows below within those
// columns; an empty row below takes none of them and says so.
void TestChannelClipboard::fillDownCopiesTheTopRow()
{
    FilledFixture f;
    const QList<TPasteProblem> problems =
        TChannelClipboard(f.store).FillDown({Col::ColDec, Col::ColPower, kRow1, RowOf(4)});
    for (int channel : {2, 3}) {
        // Channels 2 and 3 take channel 1's 67.0, D023N and Low.
        QCOMPARE(f.texts(RowOf(channel)).mid(Col::ColDec - 1, 3), (QStringList{"67.0", "D023N", "Low"}));
        // The hidden index is copied along with the text; 0 is Low's index.
        QCOMPARE(f.hiddens(RowOf(channel))[Col::ColPower - 1], "0");
    }
    // RX is outside the filled columns, so channel 3 keeps its own value.
    QCOMPARE(f.texts(RowOf(3))[Col::ColRx - 1], "455.12500");
    // Empty channel 4 refuses each of the three columns, so one NoChannel entry comes back per
    // column.
    QCOMPARE(problems.size(), 3);
    for (const TPasteProblem &p : problems) {
        QCOMPARE(p.row, RowOf(4));
        QCOMPARE(p.fault, TPasteFault::NoChannel);
        // Named as the top row shows it, not by an option index.
        QCOMPARE(p.text, f.store.Text(p.col, kRow1));
    }
}

void TestChannelClipboard::rowCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("lastInUse");
    QTest::addColumn<TRowCommandResult>("result");
    QTest::addColumn<QString>("rx"); // channels 1..4 afterwards, and 16
    using R = TRowCommandResult;
    // An empty row is inserted at channel 2 and channels 2 and 3 move down to 3 and 4.
    QTest::newRow("insert") << "insert" << 2 << 1 << false << R::Done << "462 - 451 455 | -";
    // Two empty rows are inserted at the top, so channels 1 and 2 move down to 3 and 4.
    QTest::newRow("insert two") << "insert" << 1 << 2 << false << R::Done << "- - 462 451 | -";
    // With channel 16 in use, an insert would push it off the end, so it is refused and nothing
    // moves.
    QTest::newRow("insert refused: last in use")
        << "insert" << 2 << 1 << true << R::LastChannelInUse << "462 451 455 - | 470";
    // Deleting channel 1 moves every later channel up one, and the last row comes in empty.
    QTest::newRow("delete") << "delete" << 1 << 1 << true << R::Done << "451 455 - - | -";
    // Deleting the last channel empties it; nothing comes in from below.
    QTest::newRow("delete the last") << "delete" << 16 << 1 << true << R::Done << "462 451 455 - | -";
    // Channels 2 and 3 move up as a block, and channel 1 goes below them.
    QTest::newRow("move up") << "up" << 2 << 2 << false << R::Done << "451 455 462 - | -";
    // Channel 1 cannot move up, so the block is refused whole.
    QTest::newRow("move up refused at the top") << "up" << 1 << 2 << false << R::AtEdge << "462 451 455 - | -";
    // Channels 1 and 2 move down past channel 3, which goes to the top.
    QTest::newRow("move down") << "down" << 1 << 2 << false << R::Done << "455 462 451 - | -";
    // Channel 16 has no row below it, so the move is refused and its 470 stays.
    QTest::newRow("move down refused at the end") << "down" << 16 << 1 << true << R::AtEdge << "462 451 455 - | 470";
    // Clearing channels 2 and 3 empties them in place; nothing below moves up.
    QTest::newRow("clear") << "clear" << 2 << 2 << false << R::Done << "462 - - - | -";
    // A range running past channel 16 is answered with NoRows, and nothing is cleared.
    QTest::newRow("outside the channels") << "clear" << 16 << 2 << false << R::NoRows << "462 451 455 - | -";
}

void TestChannelClipboard::rowCommands()
{
    QFETCH(QString, command);
    QFETCH(int, channel);
    QFETCH(int, count);
    QFETCH(bool, lastInUse);
    QFETCH(TRowCommandResult, result);
    QFETCH(QString, rx);
    FilledFixture f;
    // Channel 16 holds 470 only in the data rows that need the last channel in use.
    if (lastInUse)
        TypeChannel(f.ws, 16, QStringLiteral("470"));
    TChannelRows rows(f.store);
    const int row = RowOf(channel);
    const TRowCommandResult got = command == u"insert" ? rows.Insert(row, count)
                                  : command == u"delete" ? rows.Delete(row, count)
                                  : command == u"up"     ? rows.Move(row, count, -1)
                                  : command == u"down"   ? rows.Move(row, count, +1)
                                                         : rows.Clear(row, count);
    QCOMPARE(got, result);
    const QString last = f.store.Text(Col::ColRx, RowOf(16));
    // Channels 1 to 4 plus channel 16 are enough to see every shift, since channel 16 is where an
    // insert pushes out and a delete leaves empty.
    QCOMPARE(RxColumn(f.store, 4) + " | " + (last.isEmpty() ? QStringLiteral("-") : last.left(3)), rx);
    // Only contents move; each row keeps its own number.
    for (int c = 1; c <= 16; ++c)
        QCOMPARE(f.texts(RowOf(c))[0], QString::number(c)); // numbers stay with their places
}

// A moved channel is the same channel: every text, hidden value and the
// editable TX, and the row it passed is the same too.
void TestChannelClipboard::movedChannelsKeepEveryValue()
{
    FilledFixture f;
    const QStringList firstTexts = f.texts(RowOf(1)), firstHiddens = f.hiddens(RowOf(1));
    const QStringList secondTexts = f.texts(RowOf(2));
    // Channel 1 moves down one, swapping places with channel 2.
    QCOMPARE(TChannelRows(f.store).Move(RowOf(1), 1, +1), TRowCommandResult::Done);
    // The number column is left out of the comparison, because numbers stay with their rows.
    QCOMPARE(f.texts(RowOf(2)).mid(1), firstTexts.mid(1));
    QCOMPARE(f.hiddens(RowOf(2)), firstHiddens);
    QCOMPARE(f.texts(RowOf(1)).mid(1), secondTexts.mid(1));
    // An editable TX is part of the channel and moves with it.
    QVERIFY(!f.store.ReadOnly(Col::ColTx, RowOf(2)));
    // With no count given, one empty row is inserted at channel 1, so the moved sample goes on to
    // channel 3.
    QCOMPARE(TChannelRows(f.store).Insert(RowOf(1)), TRowCommandResult::Done);
    // The inserted empty row has TX locked like any empty row, while the moved channel at channel
    // 3 keeps TX open.
    QVERIFY(f.store.ReadOnly(Col::ColTx, RowOf(1)));
    QVERIFY(!f.store.ReadOnly(Col::ColTx, RowOf(3)));
}

// The tests run under QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestChannelClipboard)
#include "tst_channelclipboard.moc"
