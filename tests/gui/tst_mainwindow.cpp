// The main window: the start-up it completes on its first show, the command
// table, the dispatch, the status display, the close query with the
// settings save, the model and language changes, help and the about box.

#include "MainFrame.h"
#include "core/workspace/Maindb.h"
#include "core/workspace/Workspace.h"
#include "desktop/editing/ChInfo.h"
#include "core/workspace/DataFile.h"
#include "desktop/image/FileCommands.h"
#include "core/link/TransferPlan.h"
#include "desktop/localisation/Translate.h"
#include "desktop/mainwindow/AboutBox.h"
#include "desktop/mainwindow/HelpWindow.h"
#include "desktop/mainwindow/CommandTable.h"
#include "desktop/mainwindow/Help.h"
#include "desktop/mainwindow/MainFrm.h"
#include "desktop/mainwindow/ModelChoice.h"
#include "desktop/mainwindow/StatusPanels.h"
#include "support/Fixtures.h"
#include "support/ScriptedMsgBox.h"
#include "support/TempFiles.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

namespace {

// Drives the main window through the test fixture Frame, which builds a workspace (ws) and a main
// window (window). As the tests use it, Frame also scripts the file chooser (chooser), the message
// box (box), the settings file (settings.writePath) and the files handed to the desktop
// (launched). Each test builds its own Frame and calls show(), because the window completes its
// start-up on that first show. It then drives the window by triggering actions, calling Dispatch
// with a command number, or pressing keys. Finally it checks the workspace fields, the title, the
// labels and the status panels. Scripted answers and chosen file names must be set on the fixture
// before the command that asks for them runs.
constexpr int Rx = TChannelStore::ColRx;

// Selects entry item in the dialog's combo box whose object name is list, then clicks the dialog's
// btnOk so the dialog closes as accepted. The dialog must have both children, because findChild
// returns null when no child of that name and type exists.
void Choose(QWidget *dialog, const char *list, int item)
{
    dialog->findChild<QComboBox *>(QString::fromLatin1(list))->setCurrentIndex(item);
    dialog->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
}

} // namespace

// QtTest runs each private slot as one test function. A slot named X_data adds the columns and
// rows for slot X, which then runs once per row and reads that row with QFETCH under the same
// names and types.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void startUpWithoutFiles();
    void portCheck_data();
    void portCheck();
    void menuItems_data();
    void menuItems();
    void menusAndToolBar();
    void shortcutsAreUnambiguous();
    void dispatchClosesEditing_data();
    void dispatchClosesEditing();
    void viewTogglesPanels();
    void statusAndCaptionFollowFile();
    void saveAsAsksForName();
    void readResultLoaded();
    void titleMarksUnsavedChanges_data();
    void titleMarksUnsavedChanges();
    void closeQuery_data();
    void closeQuery();
    void settingsSaveFailureShown();
    void settingsSavedAtOnce();
    void modelChoice_data();
    void modelChoice();
    void modelChoiceSavesUserSettings();
    void languageApplied();
    void dialogCommands();
    void editingCommands_data();
    void editingCommands();
    void aboutBox();
    void helpFile_data();
    void helpFile();
    void helpRefusedNamesFile_data();
    void helpRefusedNamesFile();
    void helpOnF1();
    void helpWindow_data();
    void helpWindow();
};

// No settings file, no language file, no port: the defaults, then the first
// show selects the first model and its default band.
void TestMainWindow::startUpWithoutFiles()
{
    // Before the first show only the defaults are in place: no model, no channels, and the port
    // name exactly as the default holds it, in mixed case.
    Frame f;
    QCOMPARE(f.ws->All.CurrentModel, nullptr);
    QCOMPARE(f.ws->All.ChannelCount, 0);
    QCOMPARE(f.ws->All.LanguageName, QStringLiteral("Chinese"));
    QCOMPARE(f.ws->All.PortName, QStringLiteral("Com1"));
    QVERIFY(!f.window->IsStarted());

    // Modified is set before show so that the check after it proves start-up clears the flag.
    f.ws->All.Modified = true;
    f.show();
    const TALL &all = f.ws->All;
    QVERIFY(f.window->IsStarted());
    QCOMPARE(all.CurrentModel, f.ws->Models.Item(0));
    QCOMPARE(all.ModelName, QStringLiteral("Orvel(UHF)"));
    QCOMPARE(all.ChannelCount, 16);
    QCOMPARE(all.BandText, QStringLiteral("450 - 470MHz"));
    QCOMPARE(all.BandLowerLimit, 450.0);
    QCOMPARE(all.BandUpperLimit, 470.0);
    QCOMPARE(all.ModelUpperLimit, 650.0);
    QCOMPARE(all.ModelLowerLimit, 300.0);
    QVERIFY(!all.Modified);
    QVERIFY(!all.TestOnlineVisible);
    // The port name comes back upper-cased after start-up: Com1 becomes COM1.
    QCOMPARE(all.PortName, QStringLiteral("COM1"));
    // The Test Online item follows TestOnlineVisible, so it stays hidden here.
    QVERIFY(!f.action("T1")->isVisible());

    QCOMPARE(f.window->objectName(), QStringLiteral("fMainFrm"));
    QCOMPARE(f.shownTitle(), QStringLiteral("Orvel"));
    QCOMPARE(f.label("stModel"), QStringLiteral("Orvel(UHF)"));
    QCOMPARE(f.label("stFreq"), QStringLiteral("450 - 470MHz"));
    QVERIFY(!f.window->findChild<QLabel *>(QStringLiteral("lCom"))->isVisible());
    TStatusPanels *bar = f.window->StatusPanels();
    // Panel 1 carries the date as StatusDateText forms it, panel 2 some non-empty text and panel 3
    // the port after a "Port: " prefix. Panels 0 and 4 start empty.
    QCOMPARE(bar->PanelText(0), QString());
    QCOMPARE(bar->PanelText(1), StatusDateText());
    QVERIFY(!bar->PanelText(2).isEmpty());
    QCOMPARE(bar->PanelText(3), QStringLiteral("Port: COM1"));
    QCOMPARE(bar->PanelText(4), QString());

    QVERIFY(f.window->ChInfo());
    QVERIFY(f.window->ChInfo()->isVisible());
    // The table fills the client area, and goes on filling it as the window
    // grows.
    auto *mdi = f.window->findChild<QMdiArea *>();
    auto *child = qobject_cast<QMdiSubWindow *>(f.window->ChInfo()->parentWidget());
    QVERIFY(mdi && child);
    QVERIFY(child->isMaximized());
    QCOMPARE(child->geometry(), mdi->viewport()->rect());
    // QTRY_COMPARE keeps processing events and retries until the subwindow has followed the
    // viewport's new size, or the timeout runs out.
    f.window->resize(f.window->size() + QSize(200, 100));
    QTRY_COMPARE(child->geometry(), mdi->viewport()->rect());
    QCOMPARE(f.ws->Channels.RowCount(), 18);
    // No file has been opened or saved yet, so there is no file name.
    QCOMPARE(f.window->FileCommands().FileName(), QString());
}

// stored is the Com= value written into the settings text, present is the list of ports the
// fixture reports, and port is the PortName expected after the first show. The match ignores case.
// A stored port that is absent falls back to the first present port. With no ports present, the
// stored name is kept and upper-cased.
void TestMainWindow::portCheck_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("port");
    QTest::newRow("stored port present") << QByteArray("Com3") << QStringList{"COM3"} << "COM3";
    QTest::newRow("small letters") << QByteArray("com3") << QStringList{"COM1", "COM3"} << "COM3";
    QTest::newRow("missing: first present") << QByteArray("Com3") << QStringList{"COM1", "COM4"} << "COM1";
    QTest::newRow("no port: kept, upper case") << QByteArray("Com3") << QStringList{} << "COM3";
    // A device path (the simulated radio's pseudo-terminal) is kept as it is
    // while it exists; one that is gone counts as a missing port.
    QTest::newRow("device path present") << QByteArray("/dev/null") << QStringList{"COM1"} << "/dev/null";
    QTest::newRow("device path gone") << QByteArray("/dev/pts/no-such") << QStringList{"COM1"} << "COM1";
}

void TestMainWindow::portCheck()
{
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, present);
    QFETCH(QString, port);
    // The settings text is built around the stored value, and the second argument makes those
    // ports present.
    Frame f("[SysInfo]\nCom=" + stored + "\n", present);
    f.show();
    QCOMPARE(f.ws->All.PortName, port);
    // The Port panel shows the chosen name after its prefix, so COM3 gives "Port: COM3".
    QCOMPARE(f.window->StatusPanels()->PanelText(TStatusPanels::Port), QStringLiteral("Port: ") + port);
}

// Each row holds one menu action: its object name, the object name of the menu holding it, its
// caption (with & before the mnemonic letter), the command number Tag reads from it, its shortcut
// text and whether it is visible. An empty shortcut means none is set. Tag 0 marks the items
// without a command number: Exit and the two View toggles.
void TestMainWindow::menuItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("shown");

    // Each row is named after its action, so a failing row names the action it checked.
    auto row = [](const char *name, const char *menu, const char *caption, int tag,
                  const char *shortcut, bool shown) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(menu)
                            << QString::fromLatin1(caption) << tag << QString::fromLatin1(shortcut)
                            << shown;
    };
    row("N1", "File1", "&New", 1, "Ctrl+N", true);
    row("O1", "File1", "&Open", 2, "Ctrl+O", true);
    row("S2", "File1", "&Save", 3, "Ctrl+S", true);
    row("A1", "File1", "Save &As", 4, "Ctrl+Shift+S", true);
    row("P2", "File1", "&Print", 7, "Ctrl+P", true);
    row("nImport", "File1", "&Import...", 120, "", true);
    row("nExport", "File1", "Expor&t...", 121, "", true);
    row("nBackups", "File1", "&Backups...", 122, "", true);
    row("V2", "File1", "Print Pre&view", 8, "Ctrl+Shift+P", true);
    row("nExit", "File1", "&Exit", 0, "Ctrl+Q", true);
    row("E1", "Edit1", "&Channel Edit", 10, "F11", true);
    row("E2", "Edit1", "&Batch Channel Edit", 36, "F10", true);
    row("nCut", "Edit1", "Cu&t", 100, "Ctrl+X", true);
    row("nCopy", "Edit1", "C&opy", 101, "Ctrl+C", true);
    row("nPaste", "Edit1", "&Paste", 102, "Ctrl+V", true);
    row("nFillDown", "Edit1", "Fill &Down", 103, "Ctrl+D", true);
    row("nDeleteCells", "Edit1", "De&lete", 104, "Del", true);
    row("nSelectAll", "Edit1", "Select &All", 105, "Ctrl+A", true);
    row("nInsertChannel", "Edit1", "&Insert Channel", 106, "", true);
    row("nDeleteChannel", "Edit1", "Delete C&hannel", 107, "", true);
    row("nMoveUp", "Edit1", "&Move Up", 108, "Ctrl+Shift+Up", true);
    row("nMoveDown", "Edit1", "Move Do&wn", 109, "Ctrl+Shift+Down", true);
    row("nClearChannel", "Edit1", "Cl&ear Channel", 110, "", true);
    row("nSetTx", "Edit1", "Set T&X from Offset...", 111, "", true);
    row("E12", "Edit1", "Function &Setting", 37, "", true);
    // Test Frequency, Embedded Message, Test Online and Tree View exist but are hidden.
    // editingCommands still reaches the first two through their command numbers.
    row("E10", "Edit1", "&Test Frequency", 18, "", false);
    row("E11", "Edit1", "Embedded &Message", 19, "", false);
    row("R1", "Program1", "&Read From Radio", 20, "Ctrl+R", true);
    row("W2", "Program1", "&Write To Radio", 21, "Ctrl+W", true);
    row("nProgramMany", "Program1", "Program &Many Radios...", 140, "", true);
    row("T1", "Program1", "&Test Online", 22, "", false);
    row("N4", "Setup1", "&Model Information", 9, "", true);
    row("C2", "Setup1", "&Communication Port", 24, "", true);
    row("nLanguage", "Setup1", "&Language File Setup", 25, "", true);
    row("T4", "View1", "Tree &View", 26, "", false);
    row("nCool", "View1", "&Toolbar", 0, "", true);
    row("nBar", "View1", "&Status bar", 0, "", true);
    row("nC", "Window1", "&Cascade", 29, "", true);
    row("nH", "Window1", "Tile Windows &Horizontally", 30, "", true);
    row("nV", "Window1", "Tile Windows &Vertically", 31, "", true);
    row("npl", "Window1", "&Arrange Icons", 32, "", true);
    row("nCloseAll", "Window1", "Close All &Windows", 33, "", true);
    row("nHelpTopics", "Help1", "&Help Topics", 34, "F1", true);
    row("nSaveTrace", "Help1", "Save Serial &Trace...", 123, "", true);
    row("nAbout", "Help1", "About...", 35, "", true);
}

void TestMainWindow::menuItems()
{
    QFETCH(QString, name);
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(int, tag);
    QFETCH(QString, shortcut);
    QFETCH(bool, shown);

    Frame f;
    f.show();
    auto *item = f.window->findChild<QAction *>(name);
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    QCOMPARE(Tag(item), tag);
    // QKeySequence of an empty string is the empty sequence, so rows without a shortcut check that
    // none is bound.
    QCOMPARE(item->shortcut(), QKeySequence(shortcut));
    QCOMPARE(item->isVisible(), shown);
    auto *owner = f.window->findChild<QMenu *>(menu);
    QVERIFY(owner);
    // The action must sit directly in the named menu, not merely exist somewhere in the window.
    QVERIFY(owner->actions().contains(item));
}

void TestMainWindow::menusAndToolBar()
{
    Frame f;
    f.show();
    QStringList menus;
    // Each menu-bar entry is listed by its menu's object name, with "(hidden)" appended when it is
    // invisible; every entry must have a menu. Of all the menus, only Window1 is expected hidden.
    for (QAction *top : f.window->menuBar()->actions())
        menus << top->menu()->objectName() + (top->isVisible() ? "" : "(hidden)");
    QCOMPARE(menus, (QStringList{"File1", "Edit1", "Program1", "Setup1", "View1",
                                 "Window1(hidden)", "Help1"}));

    // Separators in place, the hidden ones hidden.
    QStringList edit;
    // A visible separator is written "-" and a hidden one "(-)". The hidden separator stands just
    // before the hidden E10 and E11, so no empty group shows. E20, E21 and nInsertFromPlan appear
    // in the menu but have no row in menuItems_data.
    for (QAction *a : f.window->findChild<QMenu *>("Edit1")->actions())
        edit << (a->isSeparator() ? (a->isVisible() ? "-" : "(-)") : a->objectName());
    QCOMPARE(edit, (QStringList{"E20", "E21", "-", "E1", "E2", "-", "E12", "(-)", "E10", "E11", "-", "nCut", "nCopy",
                                "nPaste", "nFillDown", "nDeleteCells", "nSelectAll", "-",
                                "nInsertChannel", "nDeleteChannel", "nMoveUp", "nMoveDown",
                                "nClearChannel", "nSetTx", "nInsertFromPlan"}));

    QStringList buttons;
    QStringList hints;
    auto *bar = f.window->findChild<QToolBar *>("tbar");
    // Separators are recorded only in the button order. Every other button also adds "tooltip=tag"
    // to the hints.
    for (QAction *a : bar->actions()) {
        buttons << (a->isSeparator() ? "-" : a->objectName());
        if (!a->isSeparator())
            hints << a->toolTip() + "=" + QString::number(Tag(a));
    }
    QCOMPARE(buttons, (QStringList{"tbNew", "tbOpen", "tbSave", "-", "ToolButton3", "-", "tbPrint",
                                   "-", "tbRead", "-", "tbWrite", "-", "tbHelp"}));
    // ToolButton3 carries tag 10, the same command as the Channel Edit menu item E1.
    QCOMPARE(hints, (QStringList{"New=1", "Open=2", "Save=3", "Channel Edit=10", "Print=7",
                                 "Read=20", "Write=21", "Help=34"}));
    // Every button that is not a separator must have an icon that yields a pixmap at 20 by 20.
    for (QAction *a : bar->actions())
        QVERIFY(a->isSeparator() || !a->icon().pixmap(20, 20).isNull());
}

// A key bound twice in the same window fires neither binding: every
// shortcut reachable in the main window, the channel table's included,
// belongs to one action. Ctrl+W from the channel table writes to the radio.
void TestMainWindow::shortcutsAreUnambiguous()
{
    Frame f;
    f.show();
    QMap<QString, QString> owner;
    // findChildren searches the whole object tree, so actions owned by child widgets, such as
    // those of the channel table, are counted too.
    for (QAction *action : f.window->findChildren<QAction *>()) {
        for (const QKeySequence &key : action->shortcuts()) {
            const QString text = key.toString();
            // On a clash the message names the key and both owners, for example "Ctrl+W: W2 &Write
            // To Radio and" followed by the second action.
            QVERIFY2(!owner.contains(text),
                     qPrintable(text + ": " + owner.value(text) + " and " + action->objectName() + " " + action->text()));
            owner.insert(text, action->objectName() + " " + action->text());
        }
    }
    // Each stored value is "name caption", and section takes the first space-separated word: "W2
    // &Write To Radio" gives W2.
    QCOMPARE(owner.value(QStringLiteral("Ctrl+W")).section(u' ', 0, 0), QStringLiteral("W2"));

    // Key presses reach window shortcuts only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTableView *grid = f.window->ChInfo()->Grid();
    grid->setFocus();
    QString shown;
    // The callback records which dialog opened and rejects it, so no modal dialog is left running
    // after the key press.
    WhenDialogShows([&shown](QWidget *dialog) {
        shown = dialog->objectName();
        static_cast<QDialog *>(dialog)->reject();
    });
    QTest::keyClick(grid, Qt::Key_W, Qt::ControlModifier);
    // QTRY_COMPARE waits, because the dialog may open only after the key event has been processed.
    QTRY_COMPARE(shown, QStringLiteral("fWriteRadio"));
}

// Every number, with a command or without, first ends the editing in the
// channel table.
void TestMainWindow::dispatchClosesEditing_data()
{
    // 0 and 99 are numbers with no command behind them. The other rows are commands whose items
    // are hidden or whose menu is hidden.
    QTest::addColumn<int>("number");
    QTest::newRow("no command") << 0;
    QTest::newRow("unknown number") << 99;
    QTest::newRow("Test Online") << int(CmdTestOnline);
    QTest::newRow("Tree View") << int(CmdTreeView);
    QTest::newRow("Cascade") << int(CmdCascade);
}

void TestMainWindow::dispatchClosesEditing()
{
    QFETCH(int, number);
    Frame f;
    f.show();
    // Typing a frequency into channel 1 gives the table content before the editor is opened.
    TypeChannel(*f.ws, 1, QStringLiteral("460"));
    QTableView *grid = f.window->ChInfo()->Grid();
    // Without a model there is no cell to edit, so the test is skipped rather than failed.
    if (!grid->model())
        QSKIP("the channel table window has no grid model yet");
    const QModelIndex tx = grid->model()->index(0, Rx); // column 3 (TX) of channel 1
    grid->setCurrentIndex(tx);
    grid->edit(tx);
    // An editor counts as open when some QLineEdit under the grid's viewport is visible.
    auto editorOpen = [grid] {
        const QList<QLineEdit *> editors = grid->viewport()->findChildren<QLineEdit *>();
        return std::any_of(editors.cbegin(), editors.cend(),
                           [](const QLineEdit *e) { return e->isVisible(); });
    };
    QVERIFY(editorOpen());

    // Dispatch must end the editing whatever the number does afterwards, including doing nothing.
    f.window->Dispatch(number);

    QVERIFY(!editorOpen());

    // A selector laid over an option cell (TX Power, grid column 6).
    TfChInfo *table = f.window->ChInfo();
    grid->setCurrentIndex(grid->model()->index(0, TChannelStore::ColPower - 1));
    // Making the option cell current shows a selector over it, which the second Dispatch must take
    // down.
    QVERIFY(table->ShownSelector());
    f.window->Dispatch(number);
    QCOMPARE(table->ShownSelector(), nullptr);
    // No combo box of the table may remain visible, and the failure message names the one that is
    // still showing.
    for (QComboBox *selector : table->findChildren<QComboBox *>())
        QVERIFY2(!selector->isVisible(), qPrintable(selector->objectName()));
}

void TestMainWindow::viewTogglesPanels()
{
    Frame f;
    f.show();
    QVERIFY(f.window->ToolBarPanel()->isVisible());
    // nCool and nBar are checkable toggles, so each trigger flips both the check mark and the
    // panel's visibility. nBar is triggered twice to see the status bar return.
    f.action("nCool")->trigger();
    QVERIFY(!f.action("nCool")->isChecked());
    QVERIFY(!f.window->ToolBarPanel()->isVisible());
    f.action("nBar")->trigger();
    QVERIFY(!f.window->StatusPanels()->isVisible());
    f.action("nBar")->trigger();
    QVERIFY(f.window->StatusPanels()->isVisible());
}

void TestMainWindow::statusAndCaptionFollowFile()
{
    Frame f;
    f.show();
    const QString file = f.dir.filePath(QStringLiteral("caption.dat"));
    // A workspace built with argument 1 is saved to the file that will be opened. The checks below
    // show it carries the VHF model with band 150 - 174MHz.
    auto other = NewWorkspace(1);
    QVERIFY(SaveDataFile(file, *other).ok());
    // The scripted chooser hands this file to the next open request.
    f.chooser.openAnswers = {file};
    f.action("O1")->trigger();
    // With a file open, the title is the model family followed by the path in brackets.
    QCOMPARE(f.shownTitle(), QStringLiteral("Orvel [") + file + "]");
    QCOMPARE(f.label("stModel"), QStringLiteral("Orvel(VHF)"));
    QCOMPARE(f.label("stFreq"), QStringLiteral("150 - 174MHz"));

    // New drops the file name, so the brackets leave the title.
    f.window->Dispatch(CmdNew);
    QCOMPARE(f.shownTitle(), QStringLiteral("Orvel"));
}

void TestMainWindow::saveAsAsksForName()
{
    Frame f;
    f.show();
    const QString first = f.dir.filePath(QStringLiteral("first.dat"));
    // Only the name is set; no file is written under it.
    f.window->FileCommands().SetFileName(first);
    f.chooser.saveAnswers = {f.dir.filePath(QStringLiteral("second.dat"))};
    f.window->Dispatch(CmdSaveAs);
    // Save As asks for a name even though one is already set, and saveAsked counts how often it
    // asked.
    QCOMPARE(f.chooser.saveAsked, 1);
    QCOMPARE(f.shownTitle(), "Orvel [" + f.dir.filePath(QStringLiteral("second.dat")) + "]");
    // The save goes only to the new name, so the old path never comes into existence.
    QVERIFY(!QFileInfo::exists(first));
}

void TestMainWindow::readResultLoaded()
{
    Frame f;
    f.show();
    // A file name and a cleared Modified flag are set first, so the checks show the read replacing
    // both.
    f.window->FileCommands().SetFileName(QStringLiteral("/old/file.dat"));
    TypeChannel(*f.ws, 1, QStringLiteral("455"));
    f.ws->All.Modified = false;
    f.window->LoadReadResult(OneChannelRead(*f.ws));
    // The read replaces the whole table. The row typed into earlier is empty, and the read channel
    // lands in row 4 with RX and TX written to five decimals.
    QCOMPARE(f.ws->Channels.Text(Rx, 2), QString());
    QCOMPARE(f.ws->Channels.Text(Rx, 4), QStringLiteral("462.50000"));
    QCOMPARE(f.ws->Channels.Text(TChannelStore::ColTx, 4), QStringLiteral("467.50000"));
    QCOMPARE(f.ws->Channels.Hidden(TChannelStore::ColNumber, 4), QStringLiteral("1"));
    // A read counts as unsaved work and drops the file name, so the title shows the * mark, and a
    // later Save has to ask for a name.
    QVERIFY(f.ws->All.Modified);
    QCOMPARE(f.shownTitle(), QStringLiteral("Orvel*"));
    QCOMPARE(f.window->FileCommands().FileName(), QString());
}

// The title carries the mark from the first change until the work is saved
// or dropped, and again from the next change.
void TestMainWindow::titleMarksUnsavedChanges_data()
{
    QTest::addColumn<bool>("read"); // the change: a read, else a typed channel
    QTest::addColumn<int>("command");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("title"); // after the command; %1 the saved file

    // Save needs no message-box answers, because the chooser supplies the name. New asks whether
    // to keep the work, and IdNo drops it.
    QTest::newRow("typed, saved") << false << int(CmdSave) << QList<int>{} << "Orvel [%1]";
    QTest::newRow("typed, dropped by New") << false << int(CmdNew) << QList<int>{IdNo} << "Orvel";
    QTest::newRow("read, saved") << true << int(CmdSave) << QList<int>{} << "Orvel [%1]";
}

void TestMainWindow::titleMarksUnsavedChanges()
{
    QFETCH(bool, read);
    QFETCH(int, command);
    QFETCH(QList<int>, answers);
    QFETCH(QString, title);

    Frame f;
    f.show();
    QCOMPARE(f.shownTitle(), QStringLiteral("Orvel"));
    if (read)
        f.window->LoadReadResult(OneChannelRead(*f.ws));
    else
        TypeChannel(*f.ws, 1, QStringLiteral("455"));
    QCOMPARE(f.shownTitle(), QStringLiteral("Orvel*"));

    const QString file = f.dir.filePath(QStringLiteral("marked.dat"));
    f.chooser.saveAnswers = {file};
    f.box.answers = answers;
    // For a save, the chooser answers with the file. For New, the box answers with the row's list.
    f.window->Dispatch(command);
    // %1 is filled with the saved path; New's expected title has no file part.
    QCOMPARE(f.shownTitle(), title.arg(file));

    // A change made after the save or the drop puts the * back, right after the title.
    TypeChannel(*f.ws, 2, QStringLiteral("456"));
    QCOMPARE(f.shownTitle(), title.arg(file) + u'*');
}

void TestMainWindow::closeQuery_data()
{
    // Answers are consumed in order: the first goes to the exit question, the second to the save
    // question. savePicked says whether the chooser returns a file. questions is the number of
    // boxes expected.
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("savePicked");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("questions");

    QTest::newRow("exit No") << true << QList<int>{IdNo} << false << false << 1;
    // Unmodified work skips the save question, so only the exit question appears.
    QTest::newRow("exit Yes, unmodified") << false << QList<int>{IdYes} << false << true << 1;
    QTest::newRow("exit Yes, save No") << true << QList<int>{IdYes, IdNo} << false << true << 2;
    QTest::newRow("exit Yes, save Cancel (Escape): stays") << true << QList<int>{IdYes, IdCancel} << false << false << 2;
    QTest::newRow("exit Yes, save Yes, saved") << true << QList<int>{IdYes, IdYes} << true << true << 2;
    // Yes to saving with no file chosen in the dialog cancels the close, and the window stays.
    QTest::newRow("exit Yes, save Yes, dialog cancelled: stays")
        << true << QList<int>{IdYes, IdYes} << false << false << 2;
}

void TestMainWindow::closeQuery()
{
    QFETCH(bool, modified);
    QFETCH(QList<int>, answers);
    QFETCH(bool, savePicked);
    QFETCH(bool, closes);
    QFETCH(int, questions);

    // The stored port is written in lower case, Help carries a value to check it survives, and
    // COM2 is present.
    Frame f("[SysInfo]\nCom=com2\nHelp=XY\n", {"COM2"});
    f.show();
    f.ws->All.Modified = modified;
    f.box.answers = answers;
    const QString saved = f.dir.filePath(QStringLiteral("exit.dat"));
    if (savePicked)
        f.chooser.saveAnswers = {saved};

    // QWidget::close returns whether the window accepted the close.
    QCOMPARE(f.window->close(), closes);

    QCOMPARE(f.box.shown.size(), questions);
    // Whatever the answers, the first box shown is the exit question.
    QCOMPARE(f.box.shown.first().text, f.ws->Language.ExitProgram);
    if (questions > 1)
        QCOMPARE(f.box.shown.at(1).text, f.ws->Language.SaveProgram);
    QCOMPARE(f.window->isVisible(), !closes);
    QCOMPARE(QFileInfo::exists(saved), savePicked);
    if (!closes)
        QCOMPARE(f.ws->All.Modified, modified);
    // The settings file is written when, and only when, the window closes.
    const QByteArray ini = ReadBytes(f.settings.writePath);
    // The written file holds the port upper-cased, the default language index and PicID of 0, and
    // the Help value from the loaded text carried over unchanged.
    QCOMPARE(ini.contains("Com=COM2"), closes);
    if (closes) {
        QVERIFY(ini.contains("DefaultLanguage=0"));
        QVERIFY(ini.contains("PicID=0"));
        QVERIFY(ini.contains("Help=XY"));
    }
}

void TestMainWindow::settingsSaveFailureShown()
{
    Frame f;
    f.show();
    // A folder that cannot exist: a file is in its place.
    WriteBytes(f.dir.filePath(QStringLiteral("blocker")), "file");
    // Pointing the settings path inside a file makes the write fail.
    f.window->Services().settings.writePath = f.dir.filePath(QStringLiteral("blocker/SysInfo.Ini"));
    // The work is unmodified after show, so one answer covers the whole close: the exit question.
    f.box.answers = {IdYes};
    QVERIFY(f.window->close());
    // The second box is the failure notice. The window still closes, since close returned true.
    QCOMPARE(f.box.shown.size(), 2);
    QCOMPARE(f.box.shown.at(1).kind, int(MsgInformation));
    QVERIFY(f.box.shown.at(1).text.startsWith(QStringLiteral("Unable to write to")));
}

// What the settings file keeps is written as soon as it changes, not only
// at exit: a crash or a power cut loses none of it. A command that changes
// none of it leaves the file byte for byte.
void TestMainWindow::settingsSavedAtOnce()
{
    // The shipped text uses CRLF line ends, so the byte comparison also proves that a command
    // changing nothing does not rewrite the file.
    const QByteArray shipped("[SysInfo]\r\nCom=COM1\r\nHelp=XY\r\n");
    Frame f(shipped, {"COM1"});
    f.show();
    // Select All and Copy change no stored setting.
    f.window->Dispatch(CmdSelectAll);
    f.window->Dispatch(CmdCopy);
    QCOMPARE(ReadBytes(f.settings.writePath), shipped);

    f.chooser.saveAnswers = {f.dir.filePath(QStringLiteral("customer.dat"))};
    f.window->Dispatch(CmdSaveAs);
    // Save As records the new file name in the settings file at once, and on failure the message
    // shows the whole file.
    QVERIFY2(ReadBytes(f.settings.writePath).contains("customer.dat"), ReadBytes(f.settings.writePath).constData());

    // Changed inside a dialog that is still up: written within a tick.
    f.ws->All.VerifyAfterWrite = true;
    // No command runs here; only the field changes. The file must show VerifyWrite=1 within 5000
    // ms of polling.
    QTRY_VERIFY_WITH_TIMEOUT(ReadBytes(f.settings.writePath).contains("VerifyWrite=1"), 5000);
}

// Applying an accepted model dialog.
void TestMainWindow::modelChoice_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("savePicked");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<int>("questions");

    // Unmodified work is applied without any question. A No to ClearData, or a save question whose
    // dialog returns no file, leaves everything as it was.
    QTest::newRow("unmodified: no question") << false << QList<int>{} << false << true << 0;
    QTest::newRow("ClearData No: nothing changes") << true << QList<int>{IdNo} << false << false << 1;
    QTest::newRow("ClearData Yes, save No") << true << QList<int>{IdYes, IdNo} << false << true << 2;
    QTest::newRow("ClearData Yes, save Yes, saved") << true << QList<int>{IdYes, IdYes} << true << true << 2;
    QTest::newRow("ClearData Yes, save Yes, cancelled: nothing changes")
        << true << QList<int>{IdYes, IdYes} << false << false << 2;
}

void TestMainWindow::modelChoice()
{
    QFETCH(bool, modified);
    QFETCH(QList<int>, answers);
    QFETCH(bool, savePicked);
    QFETCH(bool, applied);
    QFETCH(int, questions);

    Frame f;
    f.show();
    TypeChannel(*f.ws, 1, QStringLiteral("460"));
    // A non-default squelch level shows whether applying resets the function settings.
    f.ws->Fun.SquelchLevel = 9;
    f.ws->All.Modified = modified;
    f.box.answers = answers;
    const QString saved = f.dir.filePath(QStringLiteral("model.dat"));
    if (savePicked)
        f.chooser.saveAnswers = {saved};

    // ApplyModelChoice is called directly with a model name and band text, as an accepted model
    // dialog would supply them. It returns whether the change was applied.
    const bool result = ApplyModelChoice(*f.ws, f.box, f.window->FileCommands(),
                                         QStringLiteral("Orvel(VHF)"), QStringLiteral("136 - 174MHz"));
    QCOMPARE(result, applied);
    QCOMPARE(f.box.shown.size(), questions);
    if (questions > 0) {
        QCOMPARE(f.box.shown.first().text, f.ws->Language.ClearData);
        QCOMPARE(f.box.shown.first().kind, int(MsgYesNoDefaultNo)); // Enter must not clear
    }
    if (questions > 1)
        QCOMPARE(f.box.shown.at(1).text, f.ws->Language.SaveProgram);
    const TALL &all = f.ws->All;
    if (applied) {
        QCOMPARE(all.ModelName, QStringLiteral("Orvel(VHF)"));
        // Applying sets the model code and the band text, and the band limits are taken from the
        // text: "136 - 174MHz" gives a lower limit of 136.
        QCOMPARE(all.ModelCode, QStringLiteral("6841"));
        QCOMPARE(all.BandText, QStringLiteral("136 - 174MHz"));
        QCOMPARE(all.BandLowerLimit, 136.0);
        // Applying empties the typed channel, resets the function settings to a fresh TFun's
        // values and clears Modified.
        QCOMPARE(f.ws->Channels.Text(Rx, 2), QString());
        QCOMPARE(f.ws->Fun.SquelchLevel, TFun().SquelchLevel);
        QVERIFY(!all.Modified);
        QCOMPARE(f.label("stModel"), QStringLiteral("Orvel(VHF)"));
    } else {
        // Refusing keeps the UHF model, its band, the typed 460.00000, the squelch level 9 and the
        // Modified flag as set.
        QCOMPARE(all.ModelName, QStringLiteral("Orvel(UHF)"));
        QCOMPARE(all.ModelCode, QStringLiteral("6842"));
        QCOMPARE(all.BandText, QStringLiteral("450 - 470MHz"));
        QCOMPARE(all.BandUpperLimit, 470.0);
        QCOMPARE(f.ws->Channels.Text(Rx, 2), QStringLiteral("460.00000"));
        QCOMPARE(f.ws->Fun.SquelchLevel, 9);
        QCOMPARE(all.Modified, modified);
    }
    QCOMPARE(QFileInfo::exists(saved), savePicked);
}

// The save offered by a model change stores the table under the new model
// and band, with the settings as the user left them.
void TestMainWindow::modelChoiceSavesUserSettings()
{
    Frame f;
    f.show();
    TypeChannel(*f.ws, 1, QStringLiteral("460"));
    f.ws->Fun.SquelchLevel = 7;
    f.ws->EnMsg.MessageA = QStringLiteral("KEEP ME");
    // Yes to clearing, then Yes to saving first, with the chooser supplying switch.dat.
    f.box.answers = {IdYes, IdYes};
    const QString saved = f.dir.filePath(QStringLiteral("switch.dat"));
    f.chooser.saveAnswers = {saved};
    QVERIFY(ApplyModelChoice(*f.ws, f.box, f.window->FileCommands(), QStringLiteral("Orvel(VHF)"),
                             QStringLiteral("150 - 174MHz")));
    // After the switch the file name is empty, even though the save just wrote switch.dat.
    QCOMPARE(f.window->FileCommands().FileName(), QString());
    // Loading the saved file into a fresh workspace shows what was stored.
    auto back = NewWorkspace();
    QVERIFY(LoadDataFile(saved, *back).ok());
    // The file carries the new model and band together with the squelch level and message the user
    // had set.
    QCOMPARE(back->All.ModelName, QStringLiteral("Orvel(VHF)"));
    QCOMPARE(back->All.BandText, QStringLiteral("150 - 174MHz"));
    QCOMPARE(back->Fun.SquelchLevel, 7);
    QCOMPARE(back->EnMsg.MessageA, QStringLiteral("KEEP ME"));
}

void TestMainWindow::languageApplied()
{
    Frame f;
    f.show();
    // [Language] holds shared strings. [fMainFrm] holds per-object keys: Name.Caption for captions
    // and labels, Name.Hint for tooltips. Quoted values keep their trailing space.
    WriteBytes(f.dir.filePath(QStringLiteral("Test.Ini")),
               "[Language]\nConfirmation=Prompt\n"
               "[fMainFrm]\nN1.Caption=&Neu\nlCom.Caption=\"Anschluss: \"\nlMode.Caption=\"Typ: \"\n"
               "tbNew.Hint=Neu\n");
    f.ws->All.LanguageName = QStringLiteral("Test");
    f.ws->All.LanguageIndex = 2;
    // ApplyLanguage reads the file named by LanguageName from the fixture folder and updates the
    // strings and widgets at once.
    f.window->ApplyLanguage();
    QCOMPARE(f.ws->Language.Confirmation, QStringLiteral("Prompt"));
    QCOMPARE(f.action("N1")->text(), QStringLiteral("&Neu"));
    QCOMPARE(f.action("tbNew")->toolTip(), QStringLiteral("Neu"));
    QCOMPARE(f.label("lMode"), QStringLiteral("Typ: "));
    // The port panel takes its prefix from lCom.Caption, so "Anschluss: " is followed by COM1.
    QCOMPARE(f.window->StatusPanels()->PanelText(TStatusPanels::Port), QStringLiteral("Anschluss: COM1"));
    // The language file has no title entry, so the title is unchanged.
    QCOMPARE(f.shownTitle(), QStringLiteral("Orvel"));
}

// The Setup commands and the about box through the dispatcher.
void TestMainWindow::dialogCommands()
{
    Frame f;
    f.show();
    TypeChannel(*f.ws, 1, QStringLiteral("460"));
    f.box.answers = {IdYes, IdNo}; // ClearData Yes, SaveProgram No
    // Item 1 of cbCopmut is chosen; the checks show it selects Orvel(VHF) with band 150 - 174MHz.
    WhenDialogShows([](QWidget *dialog) { Choose(dialog, "cbCopmut", 1); });
    f.action("N4")->trigger();
    QCOMPARE(f.ws->All.ModelName, QStringLiteral("Orvel(VHF)"));
    QCOMPARE(f.ws->All.BandText, QStringLiteral("150 - 174MHz"));
    QCOMPARE(f.label("stModel"), QStringLiteral("Orvel(VHF)"));
    QCOMPARE(f.ws->Channels.Text(Rx, 2), QString());
    // Exactly the two scripted questions were shown.
    QCOMPARE(f.box.shown.size(), 2);

    // The default language list is Chinese|English: item 1 is English.
    WriteBytes(f.dir.filePath(QStringLiteral("English.Ini")),
               "[Language]\nConfirmation=Prompt\n[fMainFrm]\nE1.Caption=Edit &Channel\n");
    WhenDialogShows([](QWidget *dialog) { Choose(dialog, "cbLanguage", 1); });
    f.action("nLanguage")->trigger();
    QCOMPARE(f.ws->All.LanguageName, QStringLiteral("English"));
    // LanguageIndex follows the chosen position in the list.
    QCOMPARE(f.ws->All.LanguageIndex, 1);
    QCOMPARE(f.ws->Language.Confirmation, QStringLiteral("Prompt"));
    QCOMPARE(f.action("E1")->text(), QStringLiteral("Edit &Channel"));

    WhenDialogShows([](QWidget *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("fFrmAbout"));
        // The about box closes on a click anywhere on it.
        QTest::mouseClick(dialog, Qt::LeftButton);
    });
    f.action("nAbout")->trigger();
    // After the about box, no modal dialog is left open.
    QVERIFY(!QApplication::activeModalWidget());
}

// The editing commands open their dialog over the main window, set up as
// the table stands, and leave nothing behind when it is closed unchanged.
void TestMainWindow::editingCommands_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("form");
    // Each row pairs a command number with the object name of the dialog it must open.
    QTest::newRow("channel edit") << int(CmdChannelEdit) << "fBInfoEdit";
    QTest::newRow("batch channel edit") << int(CmdBatchEdit) << "fBBatchEdit";
    QTest::newRow("function setting") << int(CmdFunctionSetting) << "fBFunSet";
    QTest::newRow("test frequency") << int(CmdTestFrequency) << "fTestFrequency";
    QTest::newRow("embedded message") << int(CmdEmbeddedMessage) << "fEmbeddedMessage";
}

void TestMainWindow::editingCommands()
{
    QFETCH(int, number);
    QFETCH(QString, form);
    Frame f;
    f.show();
    // Channel 3 gets content and Modified is cleared, so any change made by the closed dialog
    // would show.
    TypeChannel(*f.ws, 3, QStringLiteral("462.5"));
    f.ws->All.Modified = false;
    QTableView *grid = f.window->ChInfo()->Grid();
    // The grid's row 2 holds channel 3.
    grid->setCurrentIndex(grid->model()->index(2, Rx - 1)); // channel 3
    // A snapshot of channel 3's row, compared after the dialog is rejected.
    const QStringList before = f.ws->Channels.RowTexts(TChannelStore::RowOfChannel(3));

    QString shown;
    QWidget *parent = nullptr;
    int channel = 0;
    int maximum = 0;
    // The callback reads the spin boxes sexd (the channel and its maximum) and seTo (a maximum)
    // when the dialog has them, then rejects the dialog.
    WhenDialogShows([&](QWidget *dialog) {
        shown = dialog->objectName();
        parent = dialog->parentWidget();
        if (auto *spin = dialog->findChild<QSpinBox *>(QStringLiteral("sexd"))) {
            channel = spin->value();
            maximum = spin->maximum();
        }
        if (auto *spin = dialog->findChild<QSpinBox *>(QStringLiteral("seTo")))
            maximum = spin->maximum();
        static_cast<QDialog *>(dialog)->reject();
    });
    f.window->Dispatch(number);
    QCOMPARE(shown, form);
    QCOMPARE(parent, f.window.get());
    QVERIFY(!QApplication::activeModalWidget());
    // Channel Edit opens on the current channel 3, and both edit dialogs are bounded by the
    // model's 16 channels.
    if (number == CmdChannelEdit)
        QCOMPARE(channel, 3);
    if (number == CmdChannelEdit || number == CmdBatchEdit)
        QCOMPARE(maximum, 16);
    // Rejecting the dialog leaves the row, the Modified flag and the message box untouched.
    QCOMPARE(f.ws->Channels.RowTexts(TChannelStore::RowOfChannel(3)), before);
    QVERIFY(!f.ws->All.Modified);
    QVERIFY(f.box.shown.isEmpty());
}

void TestMainWindow::aboutBox()
{
    Frame f;
    // The file is written before show, so the default language, Chinese at index 0, loads it.
    WriteBytes(f.dir.filePath(QStringLiteral("Chinese.Ini")),
               "[fFrmAbout]\nCaption=Not this\nLabel1.Caption=Orvel programmer\n"
               "Label5.Caption=line five\nLabel6.Caption=line six\nLabel7.Caption=line seven\n");
    f.show();
    QCOMPARE(f.ws->All.LanguageIndex, 0); // translated all the same
    TfFrmAbout about(f.ws->All, f.window.get());
    about.show();
    QCOMPARE(about.objectName(), QStringLiteral("fFrmAbout"));
    // The Caption line in the file is not applied; the title stays Orvel.
    QCOMPARE(about.windowTitle(), QStringLiteral("Orvel"));
    QCOMPARE(about.findChild<QLabel *>("Label1")->text(), QStringLiteral("Orvel programmer"));
    QCOMPARE(about.findChild<QLabel *>("Label9")->text(), QStringLiteral("6"));
    QVERIFY(!about.findChild<QWidget *>("Panel1")->isVisible());
    // The memo joins lines five and six, then an empty line, then line seven.
    QCOMPARE(about.MemoText(), QStringLiteral("line five\nline six\n\nline seven"));
    // A click on Label2 closes the box.
    QTest::mouseClick(about.findChild<QLabel *>("Label2"), Qt::LeftButton);
    QVERIFY(!about.isVisible());

    // From the keyboard: Close has the focus and Enter presses it.
    TfFrmAbout again(f.ws->All, f.window.get());
    again.show();
    QVERIFY(QTest::qWaitForWindowActive(&again));
    // Close holds the focus when the box opens.
    QCOMPARE(again.focusWidget(), again.findChild<QWidget *>("btnClose"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!again.isVisible());
    // Enter presses Close, which accepts the dialog.
    QCOMPARE(again.result(), int(QDialog::Accepted));
}

void TestMainWindow::helpFile_data()
{
    // present lists the files written into the folder, language is LanguageName and opened is the
    // file expected to be shown.
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("opened"); // empty: nothing opened

    // The search order is the language's compiled help, then the language's HTML manual, then the
    // English HTML manual.
    const QStringList all{"QN_Chinese.chm", "QN_Chinese.html", "QN_English.html"};
    QTest::newRow("compiled help first") << all << "Chinese" << "QN_Chinese.chm";
    QTest::newRow("manual of the language") << QStringList{"QN_Chinese.html", "QN_English.html"}
                                            << "Chinese" << "QN_Chinese.html";
    QTest::newRow("English manual as fallback") << QStringList{"QN_English.html"} << "German"
                                                << "QN_English.html";
    // An empty language name or one with a path in it falls back to the English manual.
    QTest::newRow("empty language name") << QStringList{"QN_English.html"} << "" << "QN_English.html";
    QTest::newRow("path in language name") << QStringList{"QN_English.html"} << "../x"
                                           << "QN_English.html";
    QTest::newRow("nothing: nothing opened") << QStringList{} << "English" << "";
}

void TestMainWindow::helpFile()
{
    QFETCH(QStringList, present);
    QFETCH(QString, language);
    QFETCH(QString, opened);
    Frame f;
    f.show();
    // The files are written into the fixture folder. f.folder() plus a file name is compared with
    // paths into that same folder.
    for (const QString &name : present)
        WriteBytes(f.dir.filePath(name), "help");
    f.ws->All.LanguageName = language;
    if (opened.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No help file"));
    f.action("tbHelp")->trigger();
    // The HTML manual is shown by the program; only a compiled help file
    // goes to the desktop.
    const bool manual = opened.endsWith(QStringLiteral(".html"));
    if (opened.isEmpty() || manual) {
        QVERIFY(f.launched.isEmpty());
    } else {
        QCOMPARE(f.launched.size(), 1);
        // launched records each URL handed to the desktop; only the compiled help goes there.
        QCOMPARE(f.launched.first().toLocalFile(), f.folder() + opened);
    }
    TfHelp *help = f.window->HelpWindow();
    // A help window exists and is visible only when an HTML manual was chosen.
    QCOMPARE(help && help->isVisible(), manual);
    if (manual)
        QCOMPARE(help->ManualPath(), f.folder() + opened);
    // No message box appears, even when nothing is found; the only trace is the warning.
    QVERIFY(f.box.shown.isEmpty());
}

void TestMainWindow::helpRefusedNamesFile_data()
{
    QTest::addColumn<QString>("present");
    QTest::addColumn<QString>("language");

    QTest::newRow("compiled help") << "QN_Chinese.chm" << "Chinese";
    QTest::newRow("compiled help, English") << "QN_English.chm" << "English";
}

// A desktop without a browser takes no help file: the user is told which
// file the manual is, once, instead of nothing happening.
void TestMainWindow::helpRefusedNamesFile()
{
    QFETCH(QString, present);
    QFETCH(QString, language);
    Frame f;
    f.show();
    // With desktopOpens false, the fixture reports the launch as failed.
    f.desktopOpens = false;
    WriteBytes(f.dir.filePath(present), "help");
    f.ws->All.LanguageName = language;
    f.action("nHelpTopics")->trigger();
    // The launch is still attempted, exactly once.
    QCOMPARE(f.launched.size(), 1);
    QCOMPARE(f.box.shown.size(), 1);
    const ScriptedMsgBox::Shown &message = f.box.shown.first();
    // The path appears in native form, with the platform's separators.
    const QString path = QDir::toNativeSeparators(f.folder() + present);
    // NoHelp receives the path as %1, and the box is shown as information under the Confirmation
    // caption.
    QCOMPARE(message.text, f.ws->Language.NoHelp.arg(path));
    QVERIFY(message.text.contains(path));
    QCOMPARE(message.caption, f.ws->Language.Confirmation);
    QCOMPARE(message.kind, int(MsgInformation));
}

// F1 is Help Topics wherever the focus is in the main window, also once a
// language file has renamed the menu item.
void TestMainWindow::helpOnF1()
{
    Frame f;
    f.show();
    WriteBytes(f.dir.filePath(QStringLiteral("QN_English.html")), "help");
    // The language file renames only the Help Topics caption.
    WriteBytes(f.dir.filePath(QStringLiteral("Test.Ini")),
               "[fMainFrm]\nnHelpTopics.Caption=&Hilfethemen\n");
    f.ws->All.LanguageName = QStringLiteral("Test");
    f.ws->All.LanguageIndex = 2;
    f.window->ApplyLanguage();
    QCOMPARE(f.action("nHelpTopics")->text(), QStringLiteral("&Hilfethemen"));
    // Renaming keeps the F1 binding.
    QCOMPARE(f.action("nHelpTopics")->shortcut(), QKeySequence(Qt::Key_F1));

    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.window->ChInfo()->Grid()->setFocus();
    // F1 pressed in the channel table still reaches Help Topics and opens the English manual in
    // the program's window.
    QTest::keyClick(f.window->ChInfo()->Grid(), Qt::Key_F1);
    QTRY_VERIFY(f.window->HelpWindow() && f.window->HelpWindow()->isVisible());
    QCOMPARE(f.window->HelpWindow()->ManualPath(), f.folder() + QStringLiteral("QN_English.html"));
    QVERIFY(f.launched.isEmpty());
    QVERIFY(f.box.shown.isEmpty());
}

// The shipped manual in the program's window, read as a user does: its
// links move within it and Back returns, the search finds a text and says
// when there is none, Esc closes, and each language has its own manual.
void TestMainWindow::helpWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("word"); // a word of that manual
    // Each row gives the language, the help window's title and a word that only that manual is
    // checked to contain.
    QTest::newRow("English") << "English" << "Orvel Help" << "CTCSS";
    QTest::newRow("Chinese") << "Chinese" << QStringLiteral("Orvel 帮助") << QStringLiteral("信道");
}

void TestMainWindow::helpWindow()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, word);
    Frame f;
    f.show();
    // Both files of the language are copied from the shipped folder into the fixture folder.
    // QFile::copy fails if the target already exists.
    for (const QString &file : {language + QStringLiteral(".Ini"), QStringLiteral("QN_") + language + QStringLiteral(".html")})
        QVERIFY(QFile::copy(QStringLiteral(ORVEL_SHARE_DIR "/") + file, f.dir.filePath(file)));
    f.ws->All.LanguageName = language;
    f.ws->All.LanguageIndex = language == u"Chinese" ? 1 : 0;
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    // F1 goes to the active main window.
    QTest::keyClick(f.window.get(), Qt::Key_F1);
    TfHelp *help = f.window->HelpWindow();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowActive(help));
    QCOMPARE(help->windowTitle(), title);
    auto *manual = help->findChild<QTextBrowser *>(QStringLiteral("tbManual"));
    // Focus moves into the manual once the help window is up.
    QTRY_COMPARE(QApplication::focusWidget(), manual);
    QVERIFY(manual->toPlainText().contains(word));

    // Tab reaches the first link of the contents, Enter follows it.
    QScrollBar *scroll = manual->verticalScrollBar();
    // The manual opens at its top.
    QCOMPARE(scroll->value(), 0);
    QTest::keyClick(manual, Qt::Key_Tab);
    // Tab moves to the first link, which shows as a selection in the text cursor.
    QVERIFY(manual->textCursor().hasSelection());
    QTest::keyClick(manual, Qt::Key_Return);
    // Following the link scrolls down within the manual.
    QTRY_VERIFY(scroll->value() > 0);
    auto *back = help->findChild<QPushButton *>(QStringLiteral("btnBack"));
    // After a link has been followed, Back is enabled and returns to the top.
    QVERIFY(back->isEnabled());
    back->click();
    QTRY_COMPARE(scroll->value(), 0);

    // Ctrl+F, a word, Enter: found and selected; a word that is not there.
    QTest::keyClick(manual, Qt::Key_F, Qt::ControlModifier);
    auto *find = help->findChild<QLineEdit *>(QStringLiteral("edFind"));
    QCOMPARE(QApplication::focusWidget(), find);
    find->insert(word); // as an input method puts it in (the test's keys are ASCII)
    QTest::keyClick(find, Qt::Key_Return);
    // The found text is selected in the manual, and the not-found label stays hidden.
    QCOMPARE(manual->textCursor().selectedText(), word);
    QVERIFY(!help->findChild<QLabel *>(QStringLiteral("lbNotFound"))->isVisible());
    QVERIFY(help->isVisible()); // Enter found, it pressed no button
    find->selectAll();
    // A word that is not in the manual shows the not-found label.
    QTest::keyClicks(find, QStringLiteral("qqxqq"));
    QTest::keyClick(find, Qt::Key_Return);
    QVERIFY(help->findChild<QLabel *>(QStringLiteral("lbNotFound"))->isVisible());

    // Esc in the find field closes the whole help window.
    QTest::keyClick(find, Qt::Key_Escape);
    QVERIFY(!help->isVisible());

    // Another language's manual: Back and Contents stay within it.
    const QString other = QStringLiteral("QN_") + (language == u"English" ? "Chinese" : "English") + ".html";
    QVERIFY(QFile::copy(QStringLiteral(ORVEL_SHARE_DIR "/") + other, f.dir.filePath(other)));
    // mid(3) drops "QN_" and chopped(5) drops ".html", so "QN_English.html" gives English.
    f.ws->All.LanguageName = other.mid(3).chopped(5);
    // The help window was just closed, so the main window is made active again before F1.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::keyClick(f.window.get(), Qt::Key_F1);
    // The same help window now shows the other language's manual.
    QCOMPARE(help->ManualPath(), f.folder() + other);
    // Back starts disabled with the new manual, so history does not lead into the previous one.
    QVERIFY(!back->isEnabled());
    // Contents goes to the start of the current manual, not the first one.
    help->findChild<QPushButton *>(QStringLiteral("btnContents"))->click();
    QCOMPARE(manual->source().toLocalFile(), f.folder() + other);
    QVERIFY(f.launched.isEmpty());
}

// QTEST_MAIN creates the application object and runs every test slot. The moc include is needed
// because a Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
