// The channel table as a store: the commit of typed frequencies, the row
// operations, the writer and reader contracts and the language re-mapping.

#include "ChannelFixture.h"

#include "core/base/AppState.h"
#include "core/image/ValueFormats.h"

#include <QtTest>

using Col = TChannelStore::Column;

// Registered so that TChannelValues can be a data-table column.
Q_DECLARE_METATYPE(TChannelValues)

namespace {

constexpr int kRow = 2; // channel 1

} // namespace

class TestChannelStore : public QObject {
    Q_OBJECT
private slots:
    void rxCommit_data();
    void rxCommit();
    void newChannelDefaults_data();
    void newChannelDefaults();
    void txCommitChecksRangeButBringsNoDefaults();
    void changingRxOfChannelChangesNothingElse();
    void clearingRxEmptiesRow();
    void clearingTxKeepsChannel();
    void resetRowsWithSameCountKeepsNumbers();
    void resetRowsWithOtherCountRebuilds();
    void channelRowsFollowTheCount_data();
    void channelRowsFollowTheCount();
    void writerThenReader_data();
    void writerThenReader();
    void readerRx_data();
    void readerRx();
    void readerNeverPassesWhatCannotBeEncoded();
    void languageChangeRemapsTexts();
    void modifiedOnlyThroughCommitPath();
};

// ---- the commit of a typed RX text ----------------------------------------

void TestChannelStore::rxCommit_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("typed");
    // The stored text always has five decimals.
    QTest::addColumn<QString>("stored");
    // OutRange stands for the language's out-of-range text; any other key means the outside-model
    // message built from the typed and stored values.
    QTest::addColumn<QStringList>("messages"); // message table keys, in order

    const QString uhf = QStringLiteral("450 - 470MHz");
    const QString wide = QStringLiteral("440 - 480MHz");
    // 700 is above the model, so the band's upper edge, 470, is stored and the outside-model
    // message names both values.
    QTest::newRow("above model: band upper, named")
        << uhf << "700" << "470.00000" << QStringList{"OutsideModel"};
    // 100 is below the model, so the band's lower edge, 450, is stored.
    QTest::newRow("below model: band lower, named")
        << uhf << "100" << "450.00000" << QStringList{"OutsideModel"};
    // 380.007 is inside the model but outside 450 - 470, so it is kept, stored as 380.00500 and
    // answered with OutRange.
    QTest::newRow("inside model, outside band: kept, rounded, OutRange")
        << uhf << "380.007" << "380.00500" << QStringList{"OutRange"};
    // 300 is the model's lower limit, which counts as inside the model, so only OutRange is shown.
    QTest::newRow("model lower limit is inside the model")
        << uhf << "300" << "300.00000" << QStringList{"OutRange"};
    // In the band 470 - 650, 650 is the edge of both the model and the band, and both edges are
    // inclusive.
    QTest::newRow("model and band upper limit pass silently")
        << "470 - 650MHz" << "650" << "650.00000" << QStringList{};
    QTest::newRow("band lower limit passes silently")
        << uhf << "450" << "450.00000" << QStringList{};
    // 446.0031 lies between 446.00000 and 446.00625 and is stored as 446.00000.
    QTest::newRow("446.0031 cut down to the 6.25 kHz grid")
        << wide << "446.0031" << "446.00000" << QStringList{};
    QTest::newRow("446.00625 already on the grid")
        << wide << "446.00625" << "446.00625" << QStringList{};
    // Blanks around the number are trimmed before it is read.
    QTest::newRow("blanks around the number")
        << uhf << " 460.0125 " << "460.01250" << QStringList{};
}

void TestChannelStore::rxCommit()
{
    QFETCH(QString, band);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QStringList, messages);
    ChannelFixture f;
    SelectBand(f.ws.All, band);

    // SetForeText is the typing commit path, unlike SetText, which writes directly.
    f.store.SetForeText(Col::ColRx, kRow, typed);

    QCOMPARE(f.store.Text(Col::ColRx, kRow), stored);
    QStringList expected;
    for (const QString &key : messages)
        expected.append(key == "OutRange" ? f.ws.Language.OutRange : OutsideModelMessage(f.ws, typed, stored));
    QCOMPARE(f.box.texts(), expected);
    for (const ScriptedMsgBox::Shown &s : f.box.shown) {
        QCOMPARE(s.caption, f.ws.Language.Caution);
        // Every message is an information box with the caution caption.
        QCOMPARE(s.kind, int(MsgInformation));
    }
    // The row was empty: whatever was stored becomes a channel.
    QCOMPARE(f.store.Hidden(Col::ColNumber, kRow), QStringLiteral("1"));
    // A new channel's empty TX takes the stored RX text.
    QCOMPARE(f.store.Text(Col::ColTx, kRow), stored);
}

// ---- new-channel defaults -------------------------------------------------

void TestChannelStore::newChannelDefaults_data()
{
    QTest::addColumn<QString>("txBefore");
    QTest::addColumn<QString>("txAfter");
    QTest::newRow("empty TX takes the RX text") << "" << "460.01250";
}

void TestChannelStore::newChannelDefaults()
{
    QFETCH(QString, txBefore);
    QFETCH(QString, txAfter);
    ChannelFixture f;
    // SetText writes directly, with no commit, so TX is set before the row becomes a channel.
    f.store.SetText(Col::ColTx, kRow, txBefore);

    f.store.SetForeText(Col::ColRx, kRow, QStringLiteral("460.0125"));

    // The defaults are no tones, High, Wide and No for the three yes/no columns.
    QCOMPARE(f.texts(kRow), (QStringList{"1", "460.01250", txAfter, "None", "None", "High",
                                         "Wide", "No", "No", "No"}));
    // Hidden values hold the option indexes, 1 for High, 0 for Wide and 1 for No; tones have none,
    // and the number column holds the in-use 1.
    QCOMPARE(f.hiddens(kRow), (QStringList{"1", "", "", "", "", "1", "0", "1", "1", "1"}));
    // Becoming a channel unlocks TX.
    QVERIFY(!f.store.ReadOnly(Col::ColTx, kRow));
    QVERIFY(f.box.shown.isEmpty());
    // Only the row typed into.
    QCOMPARE(f.texts(kRow + 1).mid(1), QStringList(9, QString()));
}

void TestChannelStore::txCommitChecksRangeButBringsNoDefaults()
{
    ChannelFixture f;
    // TX typed into an empty row still goes through the range check.
    f.store.SetForeText(Col::ColTx, kRow, QStringLiteral("700"));

    // Checked and said, but a row without a channel holds no TX.
    QVERIFY(f.store.Text(Col::ColTx, kRow).isEmpty());
    // The message names 470, the value a commit would store, even though nothing is kept.
    QCOMPARE(f.box.texts(), QStringList{OutsideModelMessage(f.ws, QStringLiteral("700"), QStringLiteral("470.00000"))});
    QVERIFY(f.store.Hidden(Col::ColNumber, kRow).isEmpty());
    QVERIFY(f.store.Text(Col::ColDec, kRow).isEmpty());
    // The row stays empty, and the reader returns nothing for it.
    QVERIFY(!f.store.ReadChannelRow(kRow));
}

void TestChannelStore::changingRxOfChannelChangesNothingElse()
{
    ChannelFixture f;
    f.store.FillChannelRow(kRow, SampleChannel());
    QStringList texts = f.texts(kRow);
    const QStringList hiddens = f.hiddens(kRow);

    // Changing the RX of an existing channel leaves its other texts and options alone; the
    // defaults apply only to a new channel.
    f.store.SetForeText(Col::ColRx, kRow, QStringLiteral("461"));

    texts[Col::ColRx - 1] = QStringLiteral("461.00000");
    QCOMPARE(f.texts(kRow), texts);
    QCOMPARE(f.hiddens(kRow), hiddens);
    QVERIFY(!f.store.ReadOnly(Col::ColTx, kRow));
}

// ---- clearing ---------------------------------------------------------------

void TestChannelStore::clearingRxEmptiesRow()
{
    ChannelFixture f;
    f.store.FillChannelRow(kRow, SampleChannel());

    // Blanks only count as empty and clear the row.
    f.store.SetForeText(Col::ColRx, kRow, QStringLiteral("   "));

    // Only the number stays; every other text and all hidden values are cleared.
    QCOMPARE(f.texts(kRow), QStringList({"1"}) + QStringList(9, QString()));
    QCOMPARE(f.hiddens(kRow), QStringList(10, QString()));
    // The row is locked again except for RX, so a new channel can be typed in.
    QVERIFY(f.store.ReadOnly(Col::ColTx, kRow));
    QVERIFY(!f.store.ReadOnly(Col::ColRx, kRow));
    QVERIFY(!f.store.ReadChannelRow(kRow));
    QVERIFY(f.box.shown.isEmpty());
}

void TestChannelStore::clearingTxKeepsChannel()
{
    ChannelFixture f;
    f.store.FillChannelRow(kRow, SampleChannel());
    QStringList texts = f.texts(kRow);
    const QStringList hiddens = f.hiddens(kRow);

    // A blank TX clears only that text, and the channel stays.
    f.store.SetForeText(Col::ColTx, kRow, QStringLiteral(" "));

    texts[Col::ColTx - 1] = QString();
    QCOMPARE(f.texts(kRow), texts);
    QCOMPARE(f.hiddens(kRow), hiddens);
    QVERIFY(!f.store.ReadOnly(Col::ColTx, kRow));
    TChannelValues expected = SampleChannel();
    // A Tx of -1.0 marks a channel with no TX.
    expected.Tx = -1.0;
    QCOMPARE(f.store.ReadChannelRow(kRow), std::optional(expected));
}

// ---- ResetRows --------------------------------------------------------------

void TestChannelStore::resetRowsWithSameCountKeepsNumbers()
{
    ChannelFixture f;
    f.store.FillChannelRow(2, SampleChannel());
    f.store.FillChannelRow(17, SampleChannel());
    // Same count, so the rows are emptied but not rebuilt.
    f.store.ResetRows();

    // RowCount is one past the last channel row: 16 channels end at row 17, so it is 18.
    QCOMPARE(f.store.RowCount(), 18);
    for (int row = 2; row <= 17; ++row) {
        QCOMPARE(f.texts(row).mid(1), QStringList(9, QString()));
        QCOMPARE(f.hiddens(row), QStringList(10, QString()));
        QVERIFY(f.store.ReadOnly(Col::ColTx, row));
        QVERIFY(!f.store.ReadOnly(Col::ColRx, row));
    }
    QCOMPARE(f.store.Text(Col::ColNumber, 2), QStringLiteral("1"));
    QCOMPARE(f.store.Text(Col::ColNumber, 5), QStringLiteral("4"));
    QCOMPARE(f.store.Text(Col::ColNumber, 17), QStringLiteral("16"));
}

void TestChannelStore::resetRowsWithOtherCountRebuilds()
{
    ChannelFixture f;
    f.store.FillChannelRow(2, SampleChannel());
    // A different count makes the next ResetRows rebuild the rows.
    f.ws.All.ChannelCount = 5;

    f.store.ResetRows();

    QCOMPARE(f.store.RowCount(), 7);
    // Row 1 is the header and holds the column titles.
    QCOMPARE(f.texts(1), BuiltInColumnDefinitions().mid(0, 10));
    for (int row = 2; row <= 6; ++row) {
        QCOMPARE(f.texts(row), QStringList{QString::number(row - 1)} + QStringList(9, QString()));
        QCOMPARE(f.hiddens(row), QStringList(10, QString()));
        for (int col = Col::ColNumber; col <= Col::ColBusyLockout; ++col)
            QCOMPARE(f.store.ReadOnly(col, row), col != Col::ColRx);
    }
    // Row 7 would be channel 6, which does not exist with 5 channels.
    QVERIFY(f.store.Text(Col::ColNumber, 7).isEmpty()); // beyond the table

    f.ws.All.ChannelCount = 16;
    f.store.ResetRows();
    // Growing back gives 18 again, and row 17 is numbered 16.
    QCOMPARE(f.store.RowCount(), 18);
    QCOMPARE(f.store.Text(Col::ColNumber, 17), QStringLiteral("16"));
}

void TestChannelStore::channelRowsFollowTheCount_data()
{
    QTest::addColumn<int>("modelChannels"); // -1: no ResetRows yet
    QTest::addColumn<int>("channels");
    QTest::newRow("before the first reset") << -1 << 0;
    QTest::newRow("no channels") << 0 << 0;
    QTest::newRow("fewer channels") << 5 << 5;
    QTest::newRow("catalogue model") << 16 << 16;
}

void TestChannelStore::channelRowsFollowTheCount()
{
    QFETCH(int, modelChannels);
    QFETCH(int, channels);
    // A bare store built on TALL, without the fixture, shows what the store holds before any
    // reset.
    TALL all;
    TChannelStore store(all);
    if (modelChannels >= 0) {
        all.ChannelCount = modelChannels;
        store.ResetRows();
    }

    QCOMPARE(store.ChannelCount(), channels);
    QCOMPARE(store.rowCount(), channels);
    // The row just past the last channel reads as ten empty texts and has no model index.
    const int past = TChannelStore::RowOfChannel(channels + 1);
    QCOMPARE(store.RowTexts(past), QStringList(10, QString()));
    QVERIFY(!store.IndexOfCell(Col::ColRx, past).isValid());
    // The header row has no model index either.
    QVERIFY(!store.IndexOfCell(Col::ColRx, TChannelStore::HeaderRow).isValid());
    if (channels == 0)
        return;
    const int last = TChannelStore::RowOfChannel(channels);
    QCOMPARE(store.Text(Col::ColNumber, last), QString::number(channels));
    const QModelIndex index = store.IndexOfCell(Col::ColTx, last);
    // IndexOfCell maps channel n's grid row to model row n - 1 and column c to c - 1, and
    // RowOfIndex and ColumnOfIndex map back.
    QCOMPARE(index, store.index(channels - 1, Col::ColTx - 1));
    QCOMPARE(TChannelStore::RowOfIndex(index), last);
    QCOMPARE(TChannelStore::ColumnOfIndex(index), int(Col::ColTx));
}

// ---- writer and reader contracts ------------------------------------------

void TestChannelStore::writerThenReader_data()
{
    QTest::addColumn<TChannelValues>("channel");

    QTest::newRow("tones and non-default options") << SampleChannel();
    TChannelValues noTx = SampleChannel();
    noTx.Tx = -1.0;
    QTest::newRow("no TX") << noTx;
    TChannelValues noTones = SampleChannel();
    noTones.DecTone.clear();
    noTones.EncTone.clear();
    QTest::newRow("no tones") << noTones;
    // Index 1 in every option, an inverted DCS tone, and the lowest and highest frequencies in
    // these tests.
    QTest::newRow("every index 1, DCS inverted, frequencies at both ends")
        << TChannelValues{.Rx = 27.5, .Tx = 999.99999, .DecTone = QStringLiteral("D754I"), .WideNarrow = 1,
                          .BeatShift = 1, .TxPower = 1, .ScanAdd = 1, .BusyLockout = 1};
}

void TestChannelStore::writerThenReader()
{
    QFETCH(TChannelValues, channel);
    ChannelFixture f;
    // The row already holds a channel with its own TX, so a later write must replace or clear that
    // TX.
    TChannelValues before = SampleChannel(); // a row already holding a channel
    before.Tx = 455.0;
    f.store.FillChannelRow(kRow, before);

    f.store.FillChannelRow(kRow, channel);

    const TChannelTexts &t = f.store.Texts();
    QCOMPARE(f.store.Text(Col::ColRx, kRow), FrequencyText(channel.Rx));
    QCOMPARE(f.store.Text(Col::ColTx, kRow),
             channel.Tx > -1.0 ? FrequencyText(channel.Tx) : QString());
    QCOMPARE(f.store.Text(Col::ColDec, kRow),
             channel.DecTone.isEmpty() ? t.None : channel.DecTone);
    // Option texts are looked up by index in the store's current texts.
    QCOMPARE(f.store.Text(Col::ColPower, kRow), t.Power.at(channel.TxPower));
    QCOMPARE(f.store.Text(Col::ColWideNarrow, kRow), t.WideNarrow.at(channel.WideNarrow));
    QCOMPARE(f.store.Text(Col::ColBusyLockout, kRow), t.YesNo.at(channel.BusyLockout));
    QCOMPARE(f.store.Hidden(Col::ColNumber, kRow), QStringLiteral("1"));
    QVERIFY(!f.store.ReadOnly(Col::ColTx, kRow));
    // Writing a channel directly does not set Modified.
    QVERIFY(!f.ws.All.Modified);

    // The reader returns exactly what the writer was given.
    QCOMPARE(f.store.ReadChannelRow(kRow), std::optional(channel));
}

void TestChannelStore::readerRx_data()
{
    QTest::addColumn<QString>("rx");
    QTest::addColumn<bool>("isChannel");
    QTest::addColumn<double>("mhz");

    QTest::newRow("blanks trimmed") << " 446.00625 " << true << 446.00625;
    // Eight digits is the most a frequency may have, so 999.99999 is read.
    QTest::newRow("highest eight-digit frequency") << "999.99999" << true << 999.99999;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << "   " << false << 0.0;
    QTest::newRow("not a number") << "abc" << false << 0.0;
    QTest::newRow("two decimal points") << "1.2.3" << false << 0.0;
    QTest::newRow("negative") << "-5" << false << 0.0;
    // 1000.00000 would take nine digits, so the row does not read as a channel.
    QTest::newRow("1000 MHz needs nine digits") << "1000" << false << 0.0;
}

void TestChannelStore::readerRx()
{
    QFETCH(QString, rx);
    QFETCH(bool, isChannel);
    QFETCH(double, mhz);
    ChannelFixture f;
    f.store.FillChannelRow(kRow, SampleChannel());

    // SetText bypasses the commit, so the reader sees the raw RX text.
    f.store.SetText(Col::ColRx, kRow, rx);

    const std::optional<TChannelValues> read = f.store.ReadChannelRow(kRow);
    QCOMPARE(read.has_value(), isChannel);
    if (read)
        QCOMPARE(read->Rx, mhz);
}

void TestChannelStore::readerNeverPassesWhatCannotBeEncoded()
{
    ChannelFixture f;
    TChannelValues channel = SampleChannel();
    channel.TxPower = channel.ScanAdd = channel.BeatShift = 1;
    f.store.FillChannelRow(kRow, channel);
    // A TX that is no number reads as no TX while the channel still reads.
    f.store.SetText(Col::ColTx, kRow, QStringLiteral("xyz"));
    f.store.SetHidden(Col::ColPower, kRow, QStringLiteral("x"));
    f.store.SetHidden(Col::ColScanAdd, kRow, QStringLiteral("2"));
    f.store.SetHidden(Col::ColWideNarrow, kRow, QString());
    // A hidden value of x, one past the items like 2, or blank reads as index 0; blanks around 1
    // are trimmed, so it reads as 1.
    f.store.SetHidden(Col::ColBeatShift, kRow, QStringLiteral(" 1 "));

    const std::optional<TChannelValues> read = f.store.ReadChannelRow(kRow);

    QVERIFY(read);
    QCOMPARE(read->Tx, -1.0);
    QCOMPARE(read->TxPower, 0);
    QCOMPARE(read->ScanAdd, 0);
    QCOMPARE(read->WideNarrow, 0);
    QCOMPARE(read->BeatShift, 1);
    // Row 1 is the header row.
    QVERIFY(!f.store.ReadChannelRow(1)); // the header row is no channel
    // Row 18 is past channel 16 at row 17.
    QVERIFY(!f.store.ReadChannelRow(18));
}

// ---- language change ----------------------------------------------------------

void TestChannelStore::languageChangeRemapsTexts()
{
    ChannelFixture f;
    TChannelValues noTones = SampleChannel(); // Low, Narrow, Yes, Yes, Yes
    noTones.DecTone.clear();
    noTones.EncTone.clear();
    f.store.FillChannelRow(2, noTones);
    f.store.FillChannelRow(3, SampleChannel());
    f.store.SetForeText(Col::ColRx, 4, QStringLiteral("460")); // defaults: High, Wide, No...
    f.store.SetText(Col::ColDec, 5, QStringLiteral("None")); // a stray text without RX
    f.store.SetText(Col::ColPower, 5, QStringLiteral("High"));
    // Row 5 has no RX, so these texts and the hidden value are strays in a row without a channel.
    f.store.SetHidden(Col::ColPower, 5, QStringLiteral("0"));
    const QStringList hiddens2 = f.hiddens(2);
    std::vector<std::optional<TChannelValues>> stored;
    for (int row = 2; row <= 17; ++row)
        stored.push_back(f.store.ReadChannelRow(row));
    // Modified is reset so that the check after SetTexts concerns the language change alone.
    f.ws.All.Modified = false;

    f.store.SetTexts(ChineseTexts());

    // From DEC on, each text is re-mapped by its stored index into the Chinese texts; tone codes
    // such as 67.0 stay as they are.
    QCOMPARE(f.texts(2).mid(3), (QStringList{"无", "无", "低", "窄", "是", "是", "是"}));
    // Hidden values are untouched; only texts change.
    QCOMPARE(f.hiddens(2), hiddens2);
    QCOMPARE(f.texts(3).mid(3), (QStringList{"67.0", "D023N", "低", "窄", "是", "是", "是"}));
    QCOMPARE(f.texts(4).mid(3), (QStringList{"无", "无", "高", "宽", "否", "否", "否"}));
    // A row without a channel takes no stray texts.
    QCOMPARE(f.texts(5).mid(1), QStringList(9, QString()));
    QVERIFY(!f.ws.All.Modified);
    // Only the texts changed: every stored value is as it was.
    for (int row = 2; row <= 17; ++row)
        QCOMPARE(f.store.ReadChannelRow(row), stored[size_t(row - 2)]);
    // The new none text still reads as no tone.
    QCOMPARE(f.store.ReadChannelRow(2), std::optional(noTones));

    // And back: the Chinese none text is the previous one now.
    f.store.SetTexts(TChannelTexts::BuiltIn());
    // Switching back maps the Chinese none text back to None.
    QCOMPARE(f.texts(2).mid(3), (QStringList{"None", "None", "Low", "Narrow", "Yes", "Yes", "Yes"}));
}

// ---- Modified ---------------------------------------------------------------

void TestChannelStore::modifiedOnlyThroughCommitPath()
{
    ChannelFixture f;
    f.store.SetText(Col::ColRx, kRow, QStringLiteral("460.00000"));
    f.store.FillChannelRow(kRow + 1, SampleChannel());
    f.store.ClearChannelRow(kRow + 1);
    f.store.SetTexts(ChineseTexts());
    f.store.ResetRows();
    // Direct writes, the writer, clearing, a language change and a reset leave Modified as it was.
    QVERIFY(!f.ws.All.Modified);

    // Any column of the set-text path, even one the commit ignores.
    f.store.SetForeText(Col::ColPower, kRow, QStringLiteral("x"));
    // Any column written through SetForeText sets Modified, even power, which the commit does not
    // act on here.
    QVERIFY(f.ws.All.Modified);

    f.ws.All.Modified = false;
    QVERIFY(f.store.setData(f.store.index(0, Col::ColRx - 1), QStringLiteral("460"), Qt::EditRole));
    // Model row 0 is channel 1, and an edit taken through setData sets Modified.
    QVERIFY(f.ws.All.Modified);

    // A text the commit refuses changes nothing: a decimal comma is no
    // point on the set-text path (an import's)...
    f.ws.All.Modified = false;
    f.store.SetForeText(Col::ColRx, kRow, QStringLiteral("460,125"));
    // The refused 460,125 leaves the RX that the setData above stored.
    QCOMPARE(f.store.Text(Col::ColRx, kRow), QStringLiteral("460.00000"));
    QVERIFY(!f.ws.All.Modified);
    // ...but it is in what the grid's editor commits, which was typed.
    QVERIFY(f.store.setData(f.store.index(0, Col::ColTx - 1), QStringLiteral("462,575"), Qt::EditRole));
    // Through setData the comma is read as a decimal point, so 462,575 is stored as 462.57500.
    QCOMPARE(f.store.Text(Col::ColTx, kRow), QStringLiteral("462.57500"));
}

QTEST_GUILESS_MAIN(TestChannelStore)
#include "tst_channelstore.moc"
