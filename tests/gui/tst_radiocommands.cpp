// The main window's radio commands end to end: Read and Write open their
// dialogs against a simulated radio on a pseudo-terminal, and a completed
// read lands in the channel table; both leave a backup and a serial trace;
// the port command keeps and shows the port chosen.

#include "MainFrame.h"
#include "TransferDialogDriver.h"
#include "desktop/editing/ChInfo.h"
#include "core/link/TraceStore.h"
#include "core/workspace/Backups.h"
#include "core/workspace/DataFile.h"
#include "desktop/image/FileCommands.h"
#include "link/FlowHarness.h"
#include "desktop/link/TransferDialog.h"
#include "desktop/mainwindow/CommandTable.h"
#include "desktop/mainwindow/StatusPanels.h"
#include "support/Fixtures.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

class TestRadioCommands : public QObject {
    Q_OBJECT

private slots:
    void readLoadsTheRadio();
    void failedReadKeepsTheTable();
    void tableHasTheKeyboardAfterARead();
    void readOffersSave_data();
    void readOffersSave();
    void writeSendsTheTable();
    void readAndWriteKeepBackupsAndTraces();
    void portCommandKeepsDevicePath();
};

void TestRadioCommands::readLoadsTheRadio()
{
    const FilledRadio filled;
    const auto &radioData = filled.data;
    PtyBench bench(filled.sim);
    QVERIFY(bench.start());

    Frame f;
    f.show();
    f.ws->All.PortName = bench.radio.DevicePath();
    TypeChannel(*f.ws, 5, QStringLiteral("455"));
    f.ws->All.Modified = false; // the question before a read: readOffersSave
    f.window->FileCommands().SetFileName(QStringLiteral("/old/file.dat"));
    QList<TTransferOutcome> outcomes;
    OkThenCloseWhenSettled(&outcomes);
    f.window->Dispatch(CmdRead);

    QCOMPARE(outcomes, QList<TTransferOutcome>{TTransferOutcome::Success});
    QCOMPARE(f.box.texts(), QStringList{f.ws->Language.ReadOk});
    QCOMPARE(TableTexts(*f.ws), TableTexts(*radioData));
    QCOMPARE(f.ws->EnMsg.MessageA, radioData->EnMsg.MessageA);
    QCOMPARE(f.ws->Fun, radioData->Fun);
    QVERIFY(f.ws->All.Modified);
    QCOMPARE(f.shownTitle(), QStringLiteral("Orvel*"));
    QCOMPARE(f.ws->Channels.Hidden(TChannelStore::ColNumber, 2), QStringLiteral("1"));
}

// After the port dialog and a read, typing goes into the table at once:
// the first channel's RX cell opens and takes the digits typed.
void TestRadioCommands::tableHasTheKeyboardAfterARead()
{
    const FilledRadio filled;
    PtyBench bench(filled.sim);
    QVERIFY(bench.start());
    Frame f;
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.ws->All.PortName = bench.radio.DevicePath();
    // Whatever had the keyboard before (here nothing of the window), the
    // table has it after the read.
    QTableView *grid = f.window->ChInfo()->Grid();
    grid->clearFocus();
    QVERIFY(QApplication::focusWidget() != grid);
    WhenDialogShows([](QWidget *dialog) { dialog->findChild<QPushButton *>(QStringLiteral("btnOk"))->click(); });
    f.window->Dispatch(CmdPort);
    QList<TTransferOutcome> outcomes;
    OkThenCloseWhenSettled(&outcomes);
    f.window->Dispatch(CmdRead);
    QCOMPARE(outcomes, QList<TTransferOutcome>{TTransferOutcome::Success});

    // The main window active again, as the desktop makes it once the dialogs are gone.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(grid));
    const int row = TChannelStore::RowOfChannel(1);
    QCOMPARE(grid->currentIndex(), f.ws->Channels.IndexOfCell(TChannelStore::ColRx, row));
    // The first key opens the cell's editor, the rest go into it.
    for (const QChar c : QStringLiteral("462.5"))
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor && grid->isAncestorOf(editor));
    QVERIFY2(editor->text().endsWith(QStringLiteral("462.5")), qPrintable(editor->text()));
}

// A radio of a model the program does not know: ModError, the dialog is
// closed by the user, and the table, settings and state are as they were.
void TestRadioCommands::failedReadKeepsTheTable()
{
    TRadioSim sim(QStringLiteral("9999"));
    PtyBench bench(sim);
    QVERIFY(bench.start());

    Frame f;
    f.show();
    f.ws->All.PortName = bench.radio.DevicePath();
    TypeChannel(*f.ws, 5, QStringLiteral("455"));
    f.ws->All.Modified = false;
    const QStringList table = TableTexts(*f.ws);
    const QString model = f.ws->All.ModelName;
    QList<TTransferOutcome> outcomes;
    OkThenCloseWhenSettled(&outcomes);
    f.window->Dispatch(CmdRead);

    QCOMPARE(outcomes, QList<TTransferOutcome>{TTransferOutcome::ModelRefused});
    QCOMPARE(f.box.texts(), QStringList{f.ws->Language.ModError});
    QCOMPARE(TableTexts(*f.ws), table);
    QCOMPARE(f.ws->All.ModelName, model);
    QVERIFY(!f.ws->All.Modified);
}

// Read replaces what is being edited, so it first offers to save it as New
// and Open do: No reads over the edits; a save asked for and not had (its
// dialog cancelled, its file unwritable) stops the read before its dialog
// opens, the table kept.
void TestRadioCommands::readOffersSave_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveTo"); // in the frame's folder; empty: the save dialog cancelled
    QTest::addColumn<bool>("reads");
    QTest::addColumn<int>("boxes"); // the question, a save failure, ReadOk
    QTest::newRow("unmodified: no question") << false << int(IdYes) << "" << true << 1;
    QTest::newRow("No: read over the edits") << true << int(IdNo) << "" << true << 2;
    QTest::newRow("Cancel (Escape): no read, the table kept") << true << int(IdCancel) << "" << false << 1;
    QTest::newRow("Yes: saved, then read") << true << int(IdYes) << "saved.dat" << true << 2;
    QTest::newRow("Yes, save dialog cancelled: no read") << true << int(IdYes) << "" << false << 1;
    QTest::newRow("Yes, save fails: no read") << true << int(IdYes) << "missing/saved.dat" << false << 2;
}

void TestRadioCommands::readOffersSave()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(QString, saveTo);
    QFETCH(bool, reads);
    QFETCH(int, boxes);
    const FilledRadio filled;
    const auto &radioData = filled.data;
    PtyBench bench(filled.sim);
    QVERIFY(bench.start());

    Frame f;
    f.show();
    f.ws->All.PortName = bench.radio.DevicePath();
    TypeChannel(*f.ws, 5, QStringLiteral("455"));
    f.ws->All.Modified = modified;
    const QStringList edited = TableTexts(*f.ws);
    f.box.answers = {answer};
    if (!saveTo.isEmpty())
        f.chooser.saveAnswers = {f.dir.filePath(saveTo)};
    QList<TTransferOutcome> outcomes; // stays empty when no read dialog opens
    OkThenCloseWhenSettled(&outcomes);
    f.window->Dispatch(CmdRead);

    const QStringList shown = f.box.texts();
    QCOMPARE(shown.size(), boxes);
    QCOMPARE(shown.first(), modified ? f.ws->Language.SaveProgram : f.ws->Language.ReadOk);
    QCOMPARE(shown.last() == f.ws->Language.ReadOk, reads);
    QCOMPARE(f.chooser.saveAsked, modified && answer == IdYes ? 1 : 0);
    QCOMPARE(outcomes, reads ? QList<TTransferOutcome>{TTransferOutcome::Success} : QList<TTransferOutcome>{});
    QCOMPARE(TableTexts(*f.ws), reads ? TableTexts(*radioData) : edited);
    QCOMPARE(f.ws->All.Modified, reads || modified);

    // What was saved is the table as it stood before the read.
    const QString saved = f.dir.filePath(QStringLiteral("saved.dat"));
    QCOMPARE(QFile::exists(saved), saveTo == QStringLiteral("saved.dat"));
    if (QFile::exists(saved)) {
        auto back = NewWorkspace();
        QVERIFY(LoadDataFile(saved, *back).ok());
        QCOMPARE(TableTexts(*back), edited);
    }
}

void TestRadioCommands::writeSendsTheTable()
{
    Frame f;
    f.show();
    TypeChannel(*f.ws, 1, QStringLiteral("462.5"));
    TypeChannel(*f.ws, 7, QStringLiteral("455.025"), QStringLiteral("460.025"));
    f.ws->EnMsg.MessageB = QStringLiteral("WRITTEN");
    TRadioSim sim(f.ws->All.ModelCode);
    PtyBench bench(sim);
    QVERIFY(bench.start());
    f.ws->All.PortName = bench.radio.DevicePath();
    f.ws->All.Modified = false;

    QList<TTransferOutcome> outcomes;
    OkThenCloseWhenSettled(&outcomes);
    f.window->Dispatch(CmdWrite);

    QCOMPARE(outcomes, QList<TTransferOutcome>{TTransferOutcome::Success});
    QCOMPARE(f.box.texts(), QStringList{f.ws->Language.WriteOk});
    QVERIFY(EndReached(bench.radio));
    auto radio = NewWorkspace(0);
    QVERIFY(WorkspaceFromMemory(bench.radio.Memory(), f.ws->All.ModelCode, *radio));
    QCOMPARE(TableTexts(*radio), TableTexts(*f.ws));
    QCOMPARE(radio->EnMsg.MessageB, QStringLiteral("WRITTEN"));
    QVERIFY(!f.ws->All.Modified); // writing changes nothing of the data
}

// The backup of the read is the data file of what was read; the write's
// follows it, and each transfer leaves its trace with both directions.
void TestRadioCommands::readAndWriteKeepBackupsAndTraces()
{
    QTemporaryDir home;
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", previous); });
    const FilledRadio filled;
    PtyBench bench(filled.sim);
    QVERIFY(bench.start());
    Frame f;
    f.show();
    f.ws->All.PortName = bench.radio.DevicePath();
    f.ws->All.Modified = false;
    QList<TTransferOutcome> outcomes;
    OkThenCloseWhenSettled(&outcomes);
    f.window->Dispatch(CmdRead);
    OkThenCloseWhenSettled(&outcomes);
    f.window->Dispatch(CmdWrite);
    QCOMPARE(outcomes, (QList<TTransferOutcome>{TTransferOutcome::Success, TTransferOutcome::Success}));

    const QList<TBackupEntry> backups = TBackups().List();
    QCOMPARE(backups.size(), 2);
    const TBackupEntry &read = backups[0].kind == TBackupKind::Read ? backups[0] : backups[1];
    QFile file(read.path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), EncodeDataFile(*f.ws, read.time));

    QCOMPARE(QDir(TTraceStore::DefaultFolder()).entryList(QDir::Files).size(), 2);
    QFile trace(TTraceStore().Latest());
    QVERIFY(trace.open(QIODevice::ReadOnly));
    const QByteArray text = trace.readAll();
    QVERIFY2(text.contains(" TX ") && text.contains(" RX "), text.left(300).constData());
}

// A pseudo-terminal named by its path survives the port dialog's Ok and
// shows in the status bar.
void TestRadioCommands::portCommandKeepsDevicePath()
{
    TRadioSim sim(QStringLiteral("6842"));
    PtyBench bench(sim);
    QVERIFY(bench.start());
    Frame f;
    f.show();
    f.ws->All.PortName = bench.radio.DevicePath();
    QString listed;
    WhenDialogShows([&listed](QWidget *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("fSetPort"));
        listed = dialog->findChild<QComboBox *>(QStringLiteral("cbCom"))->currentText();
        dialog->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    });
    f.window->Dispatch(CmdPort);
    QCOMPARE(listed, bench.radio.DevicePath());
    QCOMPARE(f.ws->All.PortName, bench.radio.DevicePath());
    QCOMPARE(f.window->StatusPanels()->PanelText(TStatusPanels::Port),
             QStringLiteral("Port: ") + bench.radio.DevicePath());
}

QTEST_MAIN(TestRadioCommands)
#include "tst_radiocommands.moc"
