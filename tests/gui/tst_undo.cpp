// Edit ▸ Undo and Redo in the main window: each kind of change made through
// the window is one named step; undoing it gives back the bytes of the file
// that was saved, and the title's mark follows.

#include "MainFrame.h"
#include "core/workspace/ImageContent.h"
#include "core/link/TransferPlan.h"
#include "core/workspace/DataFile.h"
#include "desktop/mainwindow/CommandTable.h"
#include "desktop/mainwindow/ModelChoice.h"
#include "desktop/image/FileCommands.h"
#include "support/Fixtures.h"
#include "support/TempFiles.h"

#include <QComboBox>
#include <QTableView>
#include <QTest>
#include <functional>

namespace {

using Col = TChannelStore::Column;
using Change = std::function<void(Frame &)>;
const QDateTime kSaveTime(QDate(2026, 12, 12), QTime(14, 3));

QByteArray fileBytes(Frame &f)
{
    return EncodeDataFile(*f.ws, kSaveTime);
}

QTableView *grid(Frame &f)
{
    return f.window->findChild<QTableView *>();
}

} // namespace

Q_DECLARE_METATYPE(Change)

class TestUndo : public QObject {
    Q_OBJECT

private slots:
    void stepsThroughTheMenu_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("name"); // the message key of the step's name
        // Whether the title is marked after the change: a model change leaves
        // a fresh table with nothing to save, as New does.
        QTest::addColumn<bool>("marked");
        const int row2 = TChannelStore::RowOfChannel(2);
        QTest::newRow("typed into a cell") << Change([=](Frame &f) {
            const QModelIndex rx = f.ws->Channels.IndexOfCell(Col::ColRx, TChannelStore::RowOfChannel(5));
            QVERIFY(grid(f)->model()->setData(rx, QStringLiteral("455.5")));
        }) << "StepCellEdit" << true;
        QTest::newRow("picked twice in one selector") << Change([=](Frame &f) {
            grid(f)->setCurrentIndex(f.ws->Channels.IndexOfCell(Col::ColPower, row2));
            auto *power = f.window->findChild<QComboBox *>(QStringLiteral("cbfsgl"));
            QVERIFY(power && power->isVisible());
            const int start = power->currentIndex();
            power->setCurrentIndex(1 - start);
            power->setCurrentIndex(start);
            power->setCurrentIndex(1 - start);
        }) << "StepCellEdit" << true;
        QTest::newRow("model change") << Change([](Frame &f) {
            f.box.answers = {IdYes, IdNo}; // clear the data, do not save it
            QVERIFY(ApplyModelChoice(*f.ws, f.box, f.window->FileCommands(), QStringLiteral("Orvel(VHF)"),
                                     f.ws->Models.FindByName(QStringLiteral("Orvel(VHF)"))->DefaultBand));
        }) << "StepModelChange" << false;
        QTest::newRow("read from the radio") << Change([](Frame &f) {
            const TImageValues read = OneChannelRead(*f.ws);
            TakeReadImage(*f.ws, read);
            f.window->LoadReadResult(read);
        }) << "StepRead" << true;
    }
    void stepsThroughTheMenu()
    {
        QFETCH(Change, change);
        QFETCH(QString, name);
        QFETCH(bool, marked);
        Frame f;
        f.show();
        TypeChannel(*f.ws, 1, QStringLiteral("450"));
        TypeChannel(*f.ws, 2, QStringLiteral("451"));
        const QString path = f.dir.filePath(QStringLiteral("saved.dat"));
        f.chooser.saveAnswers = {path};
        f.window->Dispatch(CmdSave);
        const QByteArray saved = fileBytes(f);
        QVERIFY(!f.shownTitle().endsWith(u'*'));

        change(f);
        if (QTest::currentTestFailed())
            return;
        QString stepName;
        for (const TMessageKey &key : MessageKeys())
            if (name == QLatin1String(key.key))
                stepName = f.ws->Language.*key.field;
        QVERIFY(f.action("E20")->isEnabled());
        QVERIFY2(f.action("E20")->text().contains(stepName), qPrintable(f.action("E20")->text()));
        QCOMPARE(f.shownTitle().endsWith(u'*'), marked);
        const QByteArray after = fileBytes(f);
        QVERIFY(after != saved);
        const QString nameAfter = f.window->FileCommands().FileName(); // none after a read or model change

        // Undo brings the data back, never another file for Save: the mark
        // goes only where the file Save writes holds what is shown.
        f.action("E20")->trigger();
        QCOMPARE(fileBytes(f), saved);
        QCOMPARE(f.window->FileCommands().FileName(), nameAfter);
        QCOMPARE(f.shownTitle().endsWith(u'*'), nameAfter != path);
        QCOMPARE(f.label("stModel"), f.ws->All.ModelName);
        QVERIFY(f.action("E21")->text().contains(stepName));

        f.action("E21")->trigger();
        QCOMPARE(fileBytes(f), after);
        QCOMPARE(f.shownTitle().endsWith(u'*'), marked);
        QCOMPARE(f.window->FileCommands().FileName(), nameAfter);
    }

    // Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z reach the items from the table.
    void keys()
    {
        Frame f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        grid(f)->setFocus();
        TypeChannel(*f.ws, 1, QStringLiteral("450"));
        f.ws->History.Record(*f.ws, TEditStep::CellEdit);
        const int row = TChannelStore::RowOfChannel(1);
        QTest::keyClick(grid(f), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.ws->Channels.Text(Col::ColRx, row), QString());
        QTest::keyClick(grid(f), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.ws->Channels.Text(Col::ColRx, row), QStringLiteral("450.00000"));
        QTest::keyClick(grid(f), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(grid(f), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.ws->Channels.Text(Col::ColRx, row), QStringLiteral("450.00000"));
    }

    // Save As is no step: undone back past it, Save still writes the new
    // file and leaves the first as it was; the mark follows what the new
    // file holds.
    void saveAsIsNoStep()
    {
        Frame f;
        f.show();
        const QString first = f.dir.filePath(QStringLiteral("club.dat"));
        const QString second = f.dir.filePath(QStringLiteral("club2.dat"));
        f.chooser.saveAnswers = {first, second};
        TypeChannel(*f.ws, 1, QStringLiteral("450"));
        f.ws->History.Record(*f.ws, TEditStep::CellEdit);
        f.window->Dispatch(CmdSave);
        const QByteArray inFirst = ReadBytes(first);
        TypeChannel(*f.ws, 2, QStringLiteral("451"));
        f.ws->History.Record(*f.ws, TEditStep::CellEdit);
        f.window->Dispatch(CmdSaveAs);
        TypeChannel(*f.ws, 3, QStringLiteral("452"));
        f.ws->History.Record(*f.ws, TEditStep::CellEdit);

        f.action("E20")->trigger();
        QVERIFY(!f.shownTitle().endsWith(u'*')); // what club2.dat holds
        f.action("E20")->trigger();
        QCOMPARE(f.window->FileCommands().FileName(), second);
        QVERIFY2(f.shownTitle().contains(QStringLiteral("club2.dat")), qPrintable(f.shownTitle()));
        QVERIFY(f.shownTitle().endsWith(u'*')); // club2.dat holds channel 2 too

        f.window->Dispatch(CmdSave);
        QCOMPARE(f.chooser.saveAsked, 2); // no name asked for again
        QCOMPARE(ReadBytes(first), inFirst);
        QVERIFY(!f.shownTitle().endsWith(u'*'));
        f.action("E21")->trigger();
        QVERIFY(f.shownTitle().endsWith(u'*'));
    }

    // Opening a file starts a fresh history.
    void openedFileStartsAfresh()
    {
        Frame f;
        f.show();
        TypeChannel(*f.ws, 1, QStringLiteral("450"));
        f.ws->History.Record(*f.ws, TEditStep::CellEdit);
        const QString path = f.dir.filePath(QStringLiteral("other.dat"));
        QVERIFY(SaveDataFile(path, *f.ws).ok());
        QVERIFY(f.window->FileCommands().OpenFile(path));
        QVERIFY(!f.action("E20")->isEnabled());
        QVERIFY(!f.action("E21")->isEnabled());
    }
};

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
