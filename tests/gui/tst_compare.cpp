// The compare window: the cells that differ marked on both sides, the
// settings and messages that differ listed, Take for the chosen rows and
// Take All as one undo step each, an image of another model only looked at;
// and the two ways in, from a data file and from the radio (read only).

#include "DialogPictures.h"
#include "MainFrame.h"
#include "TransferDialogDriver.h"
#include "core/workspace/DataFile.h"
#include "core/workspace/EditHistory.h"
#include "core/workspace/ImageContent.h"
#include "core/localisation/Messages.h"
#include "desktop/image/CompareWindow.h"
#include "desktop/mainwindow/CommandTable.h"
#include "link/FlowHarness.h"
#include "support/Fixtures.h"

#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

// Channels 1 and 3, squelch 7, a message.
std::unique_ptr<TWorkspace> openTable()
{
    auto ws = NewWorkspace();
    TypeChannel(*ws, 1, QStringLiteral("455.0125"));
    TypeChannel(*ws, 3, QStringLiteral("460.0125"), QStringLiteral("465.0125"));
    ws->Fun.SquelchLevel = 7;
    ws->EnMsg.MessageA = QStringLiteral("HELLO");
    ws->History.Reset(*ws);
    return ws;
}

// The open table with channel 3's RX changed, a channel 5, squelch 2 and
// message A emptied.
TImageValues otherOf(const TWorkspace &ws)
{
    TImageValues other = ImageOf(ws);
    other.channels[2]->Rx = 460.5;
    other.channels[4] = TChannelStore::NewChannel(455.0);
    other.fun.SquelchLevel = 2;
    other.messages.MessageA.clear();
    return other;
}

bool differs(const QTableWidget *grid, int row, int column)
{
    return grid->item(row, column)->data(TfCompare::DiffersRole).toBool();
}

} // namespace

class TestCompare : public QObject {
    Q_OBJECT
private slots:
    void marksWhatDiffers();
    void takeChosenRowsThenAll();
    void anotherModelIsOnlyShown();
    void compareWithFile();
    void compareWithRadioTakesNothingUntilAsked();
    void textsShowWhole_data();
    void textsShowWhole();
    void lookInBothLanguages();
};

void TestCompare::marksWhatDiffers()
{
    auto ws = openTable();
    TfCompare dialog(*ws, otherOf(*ws), QStringLiteral("other.dat"), false);
    dialog.show();
    QCOMPARE(dialog.gThis->rowCount(), 16);
    QCOMPARE(dialog.gOther->item(2, 1)->text(), QStringLiteral("460.50000"));
    QCOMPARE(dialog.gThis->item(2, 1)->text(), QStringLiteral("460.01250"));
    for (const QTableWidget *grid : {dialog.gThis, dialog.gOther}) {
        QVERIFY(differs(grid, 2, 1));  // channel 3's RX
        QVERIFY(!differs(grid, 2, 2)); // its TX is the same
        QVERIFY(differs(grid, 2, 0));  // the row is marked by its number
        QVERIFY(differs(grid, 4, 1));  // channel 5 on one side only
        QVERIFY(!differs(grid, 0, 1));
    }
    QCOMPARE(dialog.gThis->item(4, 1)->text(), QString());
    QCOMPARE(dialog.gSettings->rowCount(), 2);
    QCOMPARE(dialog.gSettings->item(0, 1)->text(), QStringLiteral("7"));
    QCOMPARE(dialog.gSettings->item(0, 2)->text(), QStringLiteral("2"));
    QCOMPARE(dialog.gSettings->item(1, 0)->text(), ws->Language.CompareMessageA);
    QVERIFY(dialog.btnTake->isEnabled());
    QVERIFY(!dialog.lbNote->isVisible());
    QCOMPARE(dialog.btnTake->text(), ws->Language.CompareTakeFile);

    // Choosing rows on one side chooses them on the other, every one of them.
    QAbstractItemModel *other = dialog.gOther->model();
    dialog.gOther->selectionModel()->select(QItemSelection(other->index(2, 0), other->index(4, 0)),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QList<int> chosen;
    for (const QModelIndex &index : dialog.gThis->selectionModel()->selectedRows())
        chosen.append(index.row());
    std::sort(chosen.begin(), chosen.end());
    QCOMPARE(chosen, (QList<int>{2, 3, 4}));
}

void TestCompare::takeChosenRowsThenAll()
{
    auto ws = openTable();
    const TImageValues before = ImageOf(*ws);
    const TImageValues other = otherOf(*ws);
    TfCompare dialog(*ws, other, QStringLiteral("the radio"), true);
    dialog.show();

    // Channel 3 and the squelch row: one step, nothing else.
    dialog.gThis->selectRow(2);
    dialog.gSettings->selectRow(0);
    QTest::mouseClick(dialog.btnTake, Qt::LeftButton);
    QCOMPARE(ws->Channels.ReadChannelRow(TChannelStore::RowOfChannel(3)), other.Channel(3));
    QVERIFY(!ws->Channels.HasChannel(TChannelStore::RowOfChannel(5)));
    QCOMPARE(ws->Fun.SquelchLevel, 2);
    QCOMPARE(ws->EnMsg.MessageA, QStringLiteral("HELLO"));
    QVERIFY(ws->All.Modified);
    QCOMPARE(ws->History.UndoStep(), TEditStep::TakeCompared);
    QVERIFY(!differs(dialog.gThis, 2, 1)); // compared again
    QVERIFY(differs(dialog.gThis, 4, 1));
    QCOMPARE(dialog.gSettings->rowCount(), 1);

    QTest::mouseClick(dialog.btnTakeAll, Qt::LeftButton);
    QVERIFY(ImageOf(*ws) == other);
    QVERIFY(dialog.Differences().empty());
    QVERIFY(!dialog.btnTake->isEnabled());
    QCOMPARE(dialog.lbNote->text(), ws->Language.CompareSame.arg(QStringLiteral("the radio")));

    ws->History.Undo(*ws);
    ws->History.Undo(*ws);
    QVERIFY(ImageOf(*ws) == before);
    QVERIFY(!ws->History.CanUndo());
}

void TestCompare::anotherModelIsOnlyShown()
{
    auto ws = openTable();
    auto vhf = NewWorkspace(1);
    TypeChannel(*vhf, 1, QStringLiteral("150.5"));
    const TImageValues before = ImageOf(*ws);
    TfCompare dialog(*ws, ImageOf(*vhf), QStringLiteral("vhf.dat"), false);
    dialog.show();
    QVERIFY(!dialog.btnTake->isEnabled());
    QVERIFY(!dialog.btnTakeAll->isEnabled());
    QCOMPARE(dialog.lbNote->text(), ws->Language.CompareOtherModel.arg(QStringLiteral("vhf.dat")));
    QCOMPARE(dialog.gSettings->item(0, 0)->text(), ws->Language.ModelType);
    QVERIFY(differs(dialog.gThis, 0, 1));
    QVERIFY(ImageOf(*ws) == before);
}

// File ▸ Compare with File: the file chosen as Open chooses one, named on
// its side; a file that is no data file is said so and no window opens.
void TestCompare::compareWithFile()
{
    Frame f;
    f.show();
    auto data = openTable();
    TypeChannel(*data, 7, QStringLiteral("462.5"));
    const QString path = f.dir.filePath(QStringLiteral("standard.dat"));
    QVERIFY(SaveDataFile(path, *data).ok());
    const QString junk = f.dir.filePath(QStringLiteral("junk.dat"));
    WriteBytes(junk, QByteArray(2048, 'x'));

    f.chooser.openAnswers = {path, junk};
    QString shownOther;
    int differences = -1;
    WhenDialogOfClassShows<TfCompare>([&](TfCompare *dialog) {
        shownOther = dialog->findChild<QLabel *>(QStringLiteral("lbOther"))->text();
        differences = int(dialog->Differences().size());
        dialog->btnClose->click();
    });
    f.window->Dispatch(CmdCompareFile);
    QCOMPARE(shownOther, QStringLiteral("standard.dat"));
    QVERIFY(differences > 0); // the open table is empty
    QVERIFY(!f.ws->All.Modified);

    f.window->Dispatch(CmdCompareFile);
    QCOMPARE(f.box.texts(), QStringList{f.ws->Language.NotDataFile});
}

// Program ▸ Compare with Radio reads the radio, and the open table keeps
// its values until one is taken.
void TestCompare::compareWithRadioTakesNothingUntilAsked()
{
    const FilledRadio filled;
    PtyBench bench(filled.sim);
    QVERIFY(bench.start());

    Frame f;
    f.show();
    f.ws->All.PortName = bench.radio.DevicePath();
    TypeChannel(*f.ws, 5, QStringLiteral("455"));
    const TImageValues before = ImageOf(*f.ws);
    QList<TTransferOutcome> outcomes;
    OkThenCloseWhenSettled(&outcomes);
    QString shownOther;
    bool differs = false;
    WhenDialogOfClassShows<TfCompare>([&](TfCompare *dialog) {
        shownOther = dialog->findChild<QLabel *>(QStringLiteral("lbOther"))->text();
        differs = !dialog->Differences().empty();
        dialog->btnClose->click();
    });
    f.window->Dispatch(CmdCompareRadio);
    QCOMPARE(outcomes, QList<TTransferOutcome>{TTransferOutcome::Success});
    QCOMPARE(shownOther, f.ws->Language.CompareRadioTitle);
    QVERIFY(differs);
    QVERIFY(ImageOf(*f.ws) == before);
}

// Every column title and button text shows whole, in both languages, as the
// window opens: each grid is wide enough for all its columns, each column
// for its title, each button for its text.
void TestCompare::textsShowWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("fromRadio");
    for (const QString &language : PictureLanguages()) {
        QTest::addRow("%s, file", qPrintable(language)) << language << false;
        QTest::addRow("%s, radio", qPrintable(language)) << language << true;
    }
}

void TestCompare::textsShowWhole()
{
    QFETCH(QString, language);
    QFETCH(bool, fromRadio);
    auto ws = openTable();
    UseShippedLanguage(ws->All, language);
    LoadMessages(ws->Language, ws->All.AppFolder, language);
    TfCompare dialog(*ws, otherOf(*ws), QStringLiteral("other.dat"), fromRadio);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const TLanguage &m = ws->Language;
    QCOMPARE(dialog.btnTake->text(), fromRadio ? m.CompareTakeRadio : m.CompareTakeFile);
    for (QPushButton *button : {dialog.btnTake, dialog.btnTakeAll, dialog.btnClose})
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
    // As wide as both grids with all their columns, where the screen has room.
    const int room = dialog.screen()->availableGeometry().width();
    QVERIFY2(dialog.width() >= std::min(dialog.FullWidth(), room),
             qPrintable(QStringLiteral("%1 of %2").arg(dialog.width()).arg(dialog.FullWidth())));
    for (QTableWidget *grid : {dialog.gThis, dialog.gOther}) {
        const QHeaderView *header = grid->horizontalHeader();
        if (dialog.FullWidth() <= room)
            QVERIFY2(header->length() <= grid->viewport()->width(),
                     qPrintable(QStringLiteral("%1 of %2").arg(header->length()).arg(grid->viewport()->width())));
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QString title = grid->horizontalHeaderItem(column)->text();
            QVERIFY2(header->sectionSize(column) >= header->fontMetrics().horizontalAdvance(title), qPrintable(title));
        }
    }
}

// Not a check: pictures of the window in both languages.
void TestCompare::lookInBothLanguages()
{
    if (PictureFolder().isEmpty())
        QSKIP("ORVEL_DIALOG_PICTURES not set");
    QVERIFY(SavePictures([](TWorkspace &ws) {
        LoadMessages(ws.Language, ws.All.AppFolder, ws.All.LanguageName);
        return std::make_unique<TfCompare>(ws, otherOf(ws), QStringLiteral("other.dat"), false);
    }));
}

QTEST_MAIN(TestCompare)
#include "tst_compare.moc"
