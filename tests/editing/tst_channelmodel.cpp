// The channel table as a Qt item model: shape, roles, editing through
// setData and the change notices views rely on.

#include "ChannelFixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using Col = TChannelStore::Column;

namespace {

// Model index of a grid cell.
QModelIndex At(const TChannelStore &store, int col, int row)
{
    // The header row (grid row 1) has no model row, so grid row 2 is model row 0; grid columns
    // count from 1, model columns from 0.
    return store.index(row - 2, col - 1);
}

Qt::Alignment AlignmentOf(const TChannelStore &store, int col)
{
    // Reads the alignment of the first channel row; alignment is the same for every row of a
    // column here.
    return Qt::Alignment(store.data(At(store, col, 2), Qt::TextAlignmentRole).toInt());
}

} // namespace

// Each slot builds its own ChannelFixture, so changes to the channel count do not carry over
// between tests.
class TestChannelModel : public QObject {
    Q_OBJECT
private slots:
    void passesModelTester();
    void showsChannelRowsAndHeader();
    void alignmentFollowsCodesWhenRowsAreRebuilt();
    void editableCells_data();
    void editableCells();
    void setDataCommitsOnlyChangedText();
    void bulkChangesAnnounceOnce();
    void rowCountChangeResetsModel();
};

void TestChannelModel::passesModelTester()
{
    ChannelFixture f;
    // The tester checks the model's invariants and signals after each change below and fails
    // through QtTest.
    QAbstractItemModelTester tester(&f.store, QAbstractItemModelTester::FailureReportingMode::QtTest);

    f.store.FillChannelRow(3, SampleChannel());
    f.store.SetForeText(Col::ColRx, 2, QStringLiteral("460"));
    QVERIFY(f.store.setData(At(f.store, Col::ColTx, 2), QStringLiteral(""), Qt::EditRole));
    f.store.SetTexts(TChannelTexts::BuiltIn());
    f.store.SetColumnDefinitions(BuiltInColumnDefinitions());
    // The count shrinks to 3 and then to 0, so the tester sees rows removed and a table with no
    // rows.
    f.ws.All.ChannelCount = 3;
    f.store.ResetRows();
    f.ws.All.ChannelCount = 0;
    f.store.ResetRows();
    QCOMPARE(f.store.rowCount(), 0);
    f.ws.All.ChannelCount = 16;
    // The second reset keeps the same count of 16, taking the in-place path rather than a rebuild.
    f.store.ResetRows();
    f.store.ResetRows();
}

void TestChannelModel::showsChannelRowsAndHeader()
{
    ChannelFixture f;
    // Grid row 17 is channel 16, the last model row, 15.
    f.store.FillChannelRow(17, SampleChannel());

    QCOMPARE(f.store.rowCount(), 16);
    QCOMPARE(f.store.columnCount(), 10);
    // A cell has no children, as in a flat table.
    QCOMPARE(f.store.rowCount(f.store.index(0, 0)), 0);
    const QModelIndex last = f.store.index(15, Col::ColPower - 1);
    QCOMPARE(f.store.data(last, Qt::DisplayRole).toString(), QStringLiteral("Low"));
    QCOMPARE(f.store.data(last, Qt::EditRole).toString(), QStringLiteral("Low"));
    // HiddenRole gives the stored option index, 0 for Low.
    QCOMPARE(f.store.data(last, TChannelStore::HiddenRole).toString(), QStringLiteral("0"));
    QCOMPARE(f.store.data(f.store.index(15, 0), Qt::DisplayRole).toString(), QStringLiteral("16"));

    QStringList titles;
    for (int section = 0; section < 10; ++section)
        titles.append(f.store.headerData(section, Qt::Horizontal, Qt::DisplayRole).toString());
    // The header titles are the first ten column definitions.
    QCOMPARE(titles, BuiltInColumnDefinitions().mid(0, 10));
    QCOMPARE(f.store.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignCenter));

    // A language change renames the columns at once.
    QSignalSpy header(&f.store, &QAbstractItemModel::headerDataChanged);
    QStringList definitions = BuiltInColumnDefinitions();
    definitions[1] = QStringLiteral("接收频率");
    // Replacing the definitions renames the columns; definition 1 is the RX title.
    f.store.SetColumnDefinitions(definitions);
    QCOMPARE(f.store.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("接收频率"));
    // The store's header row, grid row 1, holds the same title.
    QCOMPARE(f.store.Text(Col::ColRx, 1), QStringLiteral("接收频率"));
    // One headerDataChanged notice covers the rename.
    QCOMPARE(header.count(), 1);
}

void TestChannelModel::alignmentFollowsCodesWhenRowsAreRebuilt()
{
    ChannelFixture f;
    QCOMPARE(AlignmentOf(f.store, Col::ColNumber), Qt::AlignCenter);
    QCOMPARE(AlignmentOf(f.store, Col::ColRx), Qt::AlignRight | Qt::AlignVCenter);

    QStringList definitions = BuiltInColumnDefinitions();
    // Definitions from index 20 on hold one alignment code per column, at 20 plus the column minus
    // 1.
    definitions[20 + Col::ColRx - 1] = QStringLiteral("1");
    definitions[20 + Col::ColTx - 1] = QStringLiteral("7"); // not a code
    f.store.SetColumnDefinitions(definitions);
    // New definitions alone leave the alignment as it was; it follows the codes only when the rows
    // are rebuilt.
    QCOMPARE(AlignmentOf(f.store, Col::ColRx), Qt::AlignRight | Qt::AlignVCenter);

    f.ws.All.ChannelCount = 8;
    f.store.ResetRows();
    // Rebuilding with another count reads the codes: 1 gives left alignment.
    QCOMPARE(AlignmentOf(f.store, Col::ColRx), Qt::AlignLeft | Qt::AlignVCenter);
    // The TX code is not a known code, so TX keeps right alignment.
    QCOMPARE(AlignmentOf(f.store, Col::ColTx), Qt::AlignRight | Qt::AlignVCenter);
}

void TestChannelModel::editableCells_data()
{
    QTest::addColumn<bool>("channel");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("editable");

    // An empty row's RX is editable, so typing there can create a channel.
    QTest::newRow("RX of an empty row") << false << int(Col::ColRx) << true;
    // TX stays locked until the row holds a channel.
    QTest::newRow("TX of an empty row") << false << int(Col::ColTx) << false;
    QTest::newRow("TX of a channel") << true << int(Col::ColTx) << true;
    QTest::newRow("channel number") << true << int(Col::ColNumber) << false;
    // Option cells are not edited through setData, so their flags leave out ItemIsEditable.
    QTest::newRow("option cell, edited by its selector") << true << int(Col::ColPower) << false;
}

void TestChannelModel::editableCells()
{
    QFETCH(bool, channel);
    QFETCH(int, col);
    QFETCH(bool, editable);
    ChannelFixture f;
    if (channel)
        f.store.FillChannelRow(2, SampleChannel());
    const QModelIndex cell = At(f.store, col, 2);
    const QString before = f.store.Text(col, 2);

    QCOMPARE(f.store.flags(cell).testFlag(Qt::ItemIsEditable), editable);
    QVERIFY(f.store.flags(cell).testFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    // setData returns whether the edit was taken; when it is, 461 is committed as 461.00000.
    QCOMPARE(f.store.setData(cell, QStringLiteral("461"), Qt::EditRole), editable);
    QCOMPARE(f.store.Text(col, 2), editable ? QStringLiteral("461.00000") : before);
    // Modified is set only by an edit that was taken.
    QCOMPARE(f.ws.All.Modified, editable);
}

void TestChannelModel::setDataCommitsOnlyChangedText()
{
    ChannelFixture f;
    // A value no commit would leave: out of the model (a direct write checks
    // no range).
    f.store.SetText(Col::ColRx, 2, QStringLiteral("700"));
    const QModelIndex rx = At(f.store, Col::ColRx, 2);

    // The text equals what the cell shows, so setData reports success without committing: no range
    // check, no message and no Modified, even for 700.
    QVERIFY(f.store.setData(rx, QStringLiteral("700.00000"), Qt::EditRole));
    QCOMPARE(f.store.Text(Col::ColRx, 2), QStringLiteral("700.00000"));
    QVERIFY(f.box.shown.isEmpty());
    QVERIFY(!f.ws.All.Modified);

    // The trailing blank makes the text differ, so the commit runs and puts 700 at the band's
    // upper edge, 470, with a message.
    QVERIFY(f.store.setData(rx, QStringLiteral("700 "), Qt::EditRole));
    QCOMPARE(f.store.Text(Col::ColRx, 2), QStringLiteral("470.00000"));
    QCOMPARE(f.box.texts(), QStringList{OutsideModelMessage(f.ws, QStringLiteral("700"), QStringLiteral("470.00000"))});
    // The commit turned the empty row into a channel.
    QCOMPARE(f.store.Hidden(Col::ColNumber, 2), QStringLiteral("1"));

    // Hidden values cannot be set through the model; setData refuses that role.
    QVERIFY(!f.store.setData(rx, QStringLiteral("460"), TChannelStore::HiddenRole));
}

void TestChannelModel::bulkChangesAnnounceOnce()
{
    ChannelFixture f;
    for (int row : {3, 4, 7})
        f.store.FillChannelRow(row, {.Rx = 460, .Tx = 460}); // no tones, every option 0
    QSignalSpy changed(&f.store, &QAbstractItemModel::dataChanged);

    // A direct write outside an update announces its own cell.
    f.store.SetText(Col::ColDec, 3, QStringLiteral("67.0"));
    // Outside an update, each write emits its own dataChanged for just that cell.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), At(f.store, Col::ColDec, 3));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), At(f.store, Col::ColDec, 3));
    changed.clear();

    f.store.BeginUpdate();
    // Updates nest; only the outermost EndUpdate emits.
    f.store.BeginUpdate();
    f.store.SetText(Col::ColDec, 4, QStringLiteral("67.0"));
    f.store.EndUpdate();
    // The inner EndUpdate emits nothing.
    QCOMPARE(changed.count(), 0);
    f.store.SetHidden(Col::ColScanAdd, 7, QStringLiteral("1"));
    // One notice covers everything written during the update, from the first changed cell, DEC of
    // row 4, to the last, scan-add of row 7.
    f.store.EndUpdate();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), At(f.store, Col::ColDec, 4));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), At(f.store, Col::ColScanAdd, 7));
    changed.clear();

    // Every operation on a row is one notice.
    f.store.SetForeText(Col::ColRx, 2, QStringLiteral("460")); // with the defaults
    f.store.FillChannelRow(5, SampleChannel());
    f.store.ClearChannelRow(5);
    // The commit, the fill and the clear each emit one notice, three in all.
    QCOMPARE(changed.count(), 3);
    changed.clear();

    // An unbalanced EndUpdate changes nothing.
    f.store.EndUpdate();
    // After the unbalanced EndUpdate, a direct write still announces at once, so the update depth
    // did not go below zero.
    f.store.SetText(Col::ColDec, 3, QString());
    QCOMPARE(changed.count(), 1);
}

void TestChannelModel::rowCountChangeResetsModel()
{
    ChannelFixture f;
    f.store.FillChannelRow(3, SampleChannel());
    f.store.FillChannelRow(9, SampleChannel());
    QSignalSpy reset(&f.store, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&f.store, &QAbstractItemModel::dataChanged);

    f.store.ResetRows(); // same count: the rows are emptied in place
    QCOMPARE(reset.count(), 0);
    // Emptying the rows in place is one dataChanged, with no model reset.
    QCOMPARE(changed.count(), 1);

    // Inside an update too, as the data file loads it.
    f.ws.All.ChannelCount = 4;
    f.store.BeginUpdate();
    // Row 17 is past the new count of 4 after the reset below.
    f.store.FillChannelRow(17, SampleChannel());
    f.store.ResetRows();
    f.store.FillChannelRow(2, SampleChannel());
    f.store.EndUpdate();
    // The count changed, so there is one model reset even though it happened inside an update.
    QCOMPARE(reset.count(), 1);
    QCOMPARE(f.store.rowCount(), 4);
    // Only one new dataChanged arrives at the outer EndUpdate, so the write to row 17 made before
    // the reset adds no notice of its own.
    QCOMPARE(changed.count(), 2);
    // The last notice ends at row 2's last column, the row filled after the reset.
    QCOMPARE(changed.last().at(1).toModelIndex(), At(f.store, Col::ColBusyLockout, 2));
}

QTEST_GUILESS_MAIN(TestChannelModel)
#include "tst_channelmodel.moc"
