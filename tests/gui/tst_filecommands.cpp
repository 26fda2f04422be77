// The file commands New, Open, Save and Save As: their questions, dialogs
// and failures, and that unsaved work is never dropped silently.

#include "DialogWatch.h"
#include "ScriptedFileChooser.h"
#include "core/base/Settings.h"
#include "core/localisation/Messages.h"
#include "core/localisation/QtTranslation.h"
#include "core/workspace/Workspace.h"
#include "core/workspace/DataFile.h"
#include "desktop/image/FileCommands.h"
#include "support/FileSizeLimit.h"
#include "support/Fixtures.h"
#include "support/ScriptedMsgBox.h"
#include "support/TempFiles.h"

#include <QAbstractProxyModel>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QScopeGuard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>

namespace {

// Column of the RX frequency in the channel table. In the checks below, channel n reads from row n
// + 1: channel 3 is at row 4 and channel 1 at row 2.
constexpr int Rx = TChannelStore::ColRx;

// What the chooser answers: a token of the test table turned into a path.
enum class Pick { Cancel, Good, Unwritable };

// The file dialogs of the desktop program.
enum class FileDialogKind { Open, Save, Report, Import, Export, Trace };

// Layout names given to the import and export choosers. exportDialogGivesKindAndSuffix expects one
// filter per name, in this order, and takes a filter's position as the layout index.
const QStringList kLayouts{QStringLiteral("Ours"), QStringLiteral("Theirs")};

// The message table of a shipped language file.
TLanguage ShippedTexts(const QString &language)
{
    // A fresh table loaded from the shipped files in the build's share folder, so the dialog texts
    // do not depend on any workspace's language.
    TLanguage texts;
    LoadMessages(texts, QStringLiteral(ORVEL_SHARE_DIR "/"), language);
    return texts;
}

// Lets data-driven tests drive any of the six dialogs from one enum value. The layout the export
// dialog gives back is dropped here.
QString Choose(TDialogFileChooser &chooser, FileDialogKind kind)
{
    switch (kind) {
    case FileDialogKind::Open: return chooser.ChooseOpenFile();
    case FileDialogKind::Save: return chooser.ChooseSaveFile();
    case FileDialogKind::Report: return chooser.ChooseReportFile();
    case FileDialogKind::Import: return chooser.ChooseImportFile(kLayouts);
    case FileDialogKind::Export: {
        int layout = -1;
        return chooser.ChooseExportFile(kLayouts, layout);
    }
    case FileDialogKind::Trace: return chooser.ChooseTraceFile(QStringLiteral("Trace"));
    }
    // Reached only for an enum value outside the listed kinds, such as an int cast from bad test
    // data.
    return {};
}

// The folder the next file dialog starts in: the dialog is closed unanswered.
QString StartFolderOf(TDialogFileChooser &chooser, FileDialogKind kind)
{
    // Stays empty if no QFileDialog shows up, so a caller comparing folders then fails.
    QString folder;
    // The watcher is installed before the dialog opens. It closes whatever widget appears, not
    // only file dialogs, so an unexpected window cannot block the modal call.
    TDialogWatch::Start([&folder](QWidget *widget) {
        if (auto *dialog = qobject_cast<QFileDialog *>(widget))
            folder = dialog->directory().absolutePath();
        widget->close();
    });
    // Closed unanswered, the chooser's result is of no interest; only the folder seen on entry is
    // kept.
    Choose(chooser, kind);
    return folder;
}

// Members are built in the order they are declared, so ws and the scripted box and chooser exist
// before files takes references to them. Answers queued on box and chooser are used by the
// following command.
struct Bench {
    std::unique_ptr<TWorkspace> ws = NewWorkspace();
    ScriptedMsgBox box;
    ScriptedFileChooser chooser;
    TFileCommands files{*ws, box, chooser};
};

// The bytes of a saved empty workspace. openRefusedKeepsEverything cuts them to 100 bytes to get a
// file that is too short.
QByteArray NewWorkspaceImage()
{
    return EncodeDataFile(*NewWorkspace(), QDateTime::currentDateTime());
}

} // namespace

class TestFileCommands : public QObject {
    Q_OBJECT

private:
    // One folder for the whole test object. Files from earlier rows stay there, so tests that
    // check whether a file exists delete it first.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Unwritable points into a subfolder that is never created, so writing there fails. Cancel
    // gives an empty path, which leaves the chooser with no answer.
    QString pickPath(Pick pick, const QString &name) const
    {
        switch (pick) {
        case Pick::Cancel: return {};
        case Pick::Good: return path(name);
        case Pick::Unwritable: return path(QStringLiteral("missing-folder/") + name);
        }
        return {};
    }
    // A data file holding one VHF channel, to open.
    QString vhfFile()
    {
        // A workspace of the second model with one channel and message A set. Opening it changes
        // the model, the table and the messages all at once.
        auto other = NewWorkspace(1);
        TypeChannel(*other, 1, QStringLiteral("151.5"));
        other->EnMsg.MessageA = QStringLiteral("FROM FILE");
        const QString p = path(QStringLiteral("vhf.dat"));
        // Stops the whole run, since every row that opens this file would be meaningless without
        // it.
        if (!SaveDataFile(p, *other).ok())
            qFatal("cannot prepare %s", qPrintable(p));
        return p;
    }

private slots:
    void offeredSave_data();
    void offeredSave();
    void openRefusedKeepsEverything_data();
    void openRefusedKeepsEverything();
    void openLoadsAndNamesTheFile();
    void saveWithAndWithoutName();
    void failedSaveKeepsOldFileAndModified();
    void saveWithoutRoomSaysWhy();
    void saveAsAlwaysAsksForName();
    void saveAsCancelledLeavesNoName();
    void fileDialogColumnsInTheLanguage_data();
    void fileDialogColumnsInTheLanguage();
    void suffixAppended_data();
    void suffixAppended();
    void dialogsStartInTheLastFolderOfTheirKind_data();
    void dialogsStartInTheLastFolderOfTheirKind();
    void exportDialogGivesKindAndSuffix_data();
    void exportDialogGivesKindAndSuffix();
    void dialogTextsInTheLanguageShown_data();
    void dialogTextsInTheLanguageShown();
};

// New and Open after the SaveProgram question: what the user answers, what
// the save dialog gives, and whether the command goes on.
void TestFileCommands::offeredSave_data()
{
    // Per row: which command runs, whether the work is unsaved, the button the SaveProgram box
    // returns, and the save dialog's answer. The expected columns follow: whether the command goes
    // on, how many boxes are shown, and whether offered.dat gets written.
    QTest::addColumn<bool>("isOpen");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<Pick>("savePick");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("saved");

    for (const bool isOpen : {false, true}) {
        const char *cmd = isOpen ? "Open" : "New";
        // Names the row "New: …" or "Open: …" and fills in isOpen. The caller appends the other
        // six columns in the declared order.
        auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", cmd, name) << isOpen;
        };
        // With nothing modified no box is shown, so the queued answer is never read.
        row("unmodified: no question") << false << int(IdYes) << Pick::Cancel << true << 0 << false;
        row("modified, No: discarded") << true << int(IdNo) << Pick::Cancel << true << 1 << false;
        row("modified, Cancel (Escape): stops") << true << int(IdCancel) << Pick::Cancel << false << 1 << false;
        row("modified, Yes, saved") << true << int(IdYes) << Pick::Good << true << 1 << true;
        row("modified, Yes, dialog cancelled: stops") << true << int(IdYes) << Pick::Cancel << false << 1 << false;
        // Two boxes: the SaveProgram question, then the message for the failed write.
        row("modified, Yes, save fails: stops") << true << int(IdYes) << Pick::Unwritable << false << 2 << false;
    }
}

void TestFileCommands::offeredSave()
{
    QFETCH(bool, isOpen);
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(Pick, savePick);
    QFETCH(bool, goesOn);
    QFETCH(int, questions);
    QFETCH(bool, saved);

    Bench b;
    const QString toOpen = vhfFile();
    // The table gets channel 3 and message B, which must survive a stop and vanish when the
    // command goes on.
    TypeChannel(*b.ws, 3, QStringLiteral("455.5"));
    b.ws->EnMsg.MessageB = QStringLiteral("MINE");
    // Set last, so the row decides the flag whatever TypeChannel left in it.
    b.ws->All.Modified = modified;
    b.box.answers = {answer};
    const QString savePath = pickPath(savePick, QStringLiteral("offered.dat"));
    // A file from an earlier row would make the saved check pass when nothing was written.
    QFile::remove(path(QStringLiteral("offered.dat")));
    // With no save answer queued, the chooser answers as if cancelled, as saveWithAndWithoutName
    // also relies on.
    if (!savePath.isEmpty())
        b.chooser.saveAnswers = {savePath};
    // Always queued; New never asks for it, and a stopped Open must not have asked either.
    b.chooser.openAnswers = {toOpen};

    const bool result = isOpen ? b.files.Open() : b.files.New();

    QCOMPARE(result, goesOn);
    QCOMPARE(b.box.shown.size(), questions);
    if (questions > 0) {
        QCOMPARE(b.box.shown.first().text, b.ws->Language.SaveProgram);
        QCOMPARE(b.box.shown.first().kind, int(MsgYesNoCancel));
    }
    // The file exists only after Yes with a good path.
    QCOMPARE(QFileInfo::exists(path(QStringLiteral("offered.dat"))), saved);
    if (!goesOn) {
        // Nothing discarded: the table, the settings, the flag and the
        // (empty) file name as they were; no file dialog for Open.
        QCOMPARE(b.ws->Channels.Text(Rx, 4), QStringLiteral("455.50000"));
        QCOMPARE(b.ws->EnMsg.MessageB, QStringLiteral("MINE"));
        QVERIFY(b.ws->All.Modified);
        QCOMPARE(b.files.FileName(), QString());
        QCOMPARE(b.chooser.openAsked, 0);
        return;
    }
    QVERIFY(!b.ws->All.Modified);
    // Once the command goes on, channel 3 is gone for both commands, since the opened file holds
    // only channel 1.
    QCOMPARE(b.ws->Channels.Text(Rx, 4), QString());
    if (isOpen) {
        QCOMPARE(b.files.FileName(), toOpen);
        QCOMPARE(b.ws->Channels.Text(Rx, 2), QStringLiteral("151.50000"));
        QCOMPARE(b.ws->EnMsg.MessageA, QStringLiteral("FROM FILE"));
    } else {
        QCOMPARE(b.files.FileName(), QString());
        QCOMPARE(b.ws->EnMsg.MessageB, QString());
        QCOMPARE(b.ws->Channels.RowCount(), 18);
    }
    // The written file holds the table as it was before the command, read back into a fresh
    // workspace.
    if (saved) {
        auto back = NewWorkspace();
        QVERIFY(LoadDataFile(path(QStringLiteral("offered.dat")), *back).ok());
        QCOMPARE(back->Channels.Text(Rx, 4), QStringLiteral("455.50000"));
    }
}

// A file chosen in Open that cannot be taken: one message, and the file
// name, the table and the flag keep their values.
void TestFileCommands::openRefusedKeepsEverything_data()
{
    // Empty content means no file is written, which gives the missing-file row.
    QTest::addColumn<QByteArray>("content"); // empty: no such file
    QTest::addColumn<QString>("message");    // the message table's field, or "" for a system text

    // The same size as a written data file (see saveWithAndWithoutName). Only its first five bytes
    // are replaced, and the row expects ModError.
    QByteArray unknown(992, char(0xFF));
    unknown.replace(0, 5, "P9999");
    QTest::newRow("missing file") << QByteArray() << QString();
    QTest::newRow("unknown model code") << unknown << QStringLiteral("ModError");
    QTest::newRow("too short") << NewWorkspaceImage().left(100) << QStringLiteral("BadFile");
}

void TestFileCommands::openRefusedKeepsEverything()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    Bench b;
    const QString chosen = path(QStringLiteral("refused.dat"));
    // The missing-file row needs the name to be absent, whatever an earlier row left behind.
    QFile::remove(chosen);
    if (!content.isEmpty())
        WriteBytes(chosen, content);
    TypeChannel(*b.ws, 1, QStringLiteral("460"));
    // With the work unsaved, Open would ask SaveProgram first. Clearing the flag makes the one box
    // expected below the refusal.
    b.ws->All.Modified = false;
    // A name that is never written; it only has to be kept.
    b.files.SetFileName(QStringLiteral("/previous/radio.dat"));
    b.chooser.openAnswers = {chosen};

    QVERIFY(!b.files.Open());

    QCOMPARE(b.files.FileName(), QStringLiteral("/previous/radio.dat"));
    QCOMPARE(b.ws->Channels.Text(Rx, 2), QStringLiteral("460.00000"));
    QVERIFY(!b.ws->All.Modified);
    QCOMPARE(b.box.shown.size(), 1);
    QCOMPARE(b.box.shown.first().kind, int(MsgInformation));
    QCOMPARE(b.box.shown.first().caption, b.ws->Language.Confirmation);
    // A message from the program's own table is compared in full. A system text is only required
    // to name the file.
    if (message == u"ModError")
        QCOMPARE(b.box.shown.first().text, b.ws->Language.ModError);
    else if (message == u"BadFile")
        QCOMPARE(b.box.shown.first().text, b.ws->Language.BadFile);
    else
        QVERIFY(b.box.shown.first().text.contains(chosen));
}

void TestFileCommands::openLoadsAndNamesTheFile()
{
    Bench b;
    const QString file = vhfFile();
    // Open is expected to signal at least once that the status shown has changed.
    QSignalSpy status(&b.files, &TFileCommands::StatusChanged);
    b.chooser.openAnswers = {file};
    QVERIFY(b.files.Open());
    QCOMPARE(b.files.FileName(), file);
    QCOMPARE(b.ws->All.ModelName, QStringLiteral("Orvel(VHF)"));
    QVERIFY(!status.isEmpty());

    // Cancelling the open dialog changes nothing.
    b.ws->All.Modified = false;
    QVERIFY(!b.files.Open());
    QCOMPARE(b.files.FileName(), file);
}

void TestFileCommands::saveWithAndWithoutName()
{
    Bench b;
    TypeChannel(*b.ws, 1, QStringLiteral("460"));
    // No name: the dialog is asked, cancelled, nothing changes.
    QVERIFY(!b.files.Save());
    QCOMPARE(b.chooser.saveAsked, 1);
    QVERIFY(b.ws->All.Modified);
    QCOMPARE(b.files.FileName(), QString());

    const QString file = path(QStringLiteral("saved.dat"));
    b.chooser.saveAnswers = {file};
    QVERIFY(b.files.Save());
    QCOMPARE(b.files.FileName(), file);
    QVERIFY(!b.ws->All.Modified);
    // The data file written has a fixed size.
    QCOMPARE(ReadBytes(file).size(), 992);

    // With a name: written again without a dialog.
    TypeChannel(*b.ws, 2, QStringLiteral("461"));
    QVERIFY(b.files.Save());
    // Still two: the second Save asked, and this third one, having a name, does not.
    QCOMPARE(b.chooser.saveAsked, 2);
    QVERIFY(!b.ws->All.Modified);
}

void TestFileCommands::failedSaveKeepsOldFileAndModified()
{
    Bench b;
    const QString file = path(QStringLiteral("old.dat"));
    TypeChannel(*b.ws, 1, QStringLiteral("460"));
    // With a name already set, Save writes without a dialog.
    b.files.SetFileName(file);
    QVERIFY(b.files.Save());
    const QByteArray before = ReadBytes(file);

    TypeChannel(*b.ws, 2, QStringLiteral("462"));
    // The current model is cleared so there is nothing to encode. The save is expected to fail
    // with one message and the old file untouched.
    b.ws->All.CurrentModel = nullptr; // nothing to encode: the save is refused
    QVERIFY(!b.files.Save());
    QCOMPARE(ReadBytes(file), before);
    QVERIFY(b.ws->All.Modified);
    QCOMPARE(b.files.FileName(), file);
    QCOMPARE(b.box.shown.size(), 1);

    // A path that cannot be created: message, no file name taken.
    b.ws->All.CurrentModel = b.ws->Models.Item(0);
    b.box.shown.clear();
    b.chooser.saveAnswers = {pickPath(Pick::Unwritable, QStringLiteral("new.dat"))};
    QVERIFY(!b.files.SaveAs());
    QCOMPARE(b.box.shown.size(), 1);
    QVERIFY(b.box.shown.first().text.contains(QStringLiteral("missing-folder")));
    // A SaveAs that fails, like one that is cancelled, leaves no file name (see
    // saveAsCancelledLeavesNoName).
    QCOMPARE(b.files.FileName(), QString());
    QVERIFY(b.ws->All.Modified);
}

// File > Save on a disk with no room: the message names the system's
// reason, the old file stays byte for byte and the work is still unsaved.
void TestFileCommands::saveWithoutRoomSaysWhy()
{
    Bench b;
    const QString file = path(QStringLiteral("no-room.dat"));
    TypeChannel(*b.ws, 1, QStringLiteral("460"));
    b.files.SetFileName(file);
    QVERIFY(b.files.Save());
    const QByteArray before = ReadBytes(file);

    TypeChannel(*b.ws, 2, QStringLiteral("462"));
    bool saved = true;
    {
        // The braces end noRoom before the checks that follow. The expected message is the path
        // followed by the system text for EFBIG.
        TFileSizeLimit noRoom(0);
        saved = b.files.Save();
    }
    QVERIFY(!saved);
    QCOMPARE(b.box.texts(), QStringList{file + QStringLiteral(": ") + qt_error_string(EFBIG)});
    QCOMPARE(ReadBytes(file), before);
    QVERIFY(b.ws->All.Modified);
    QCOMPARE(b.files.FileName(), file);
}

void TestFileCommands::saveAsAlwaysAsksForName()
{
    Bench b;
    const QString first = path(QStringLiteral("first.dat"));
    const QString second = path(QStringLiteral("second.dat"));
    // The name set but never written; SaveAs must write only the chosen one.
    b.files.SetFileName(first);
    b.chooser.saveAnswers = {second};
    QVERIFY(b.files.SaveAs());
    QCOMPARE(b.chooser.saveAsked, 1);
    QCOMPARE(b.files.FileName(), second);
    QVERIFY(QFileInfo::exists(second));
    QVERIFY(!QFileInfo::exists(first));
}

void TestFileCommands::saveAsCancelledLeavesNoName()
{
    Bench b;
    b.files.SetFileName(path(QStringLiteral("named.dat")));
    b.ws->All.Modified = true;
    // No answer is queued, so SaveAs is cancelled and the old name is dropped.
    QVERIFY(!b.files.SaveAs());
    QCOMPARE(b.files.FileName(), QString());
    QVERIFY(b.ws->All.Modified);
    // The next Save asks for a name again.
    QVERIFY(!b.files.Save());
    // One ask from SaveAs and one from this Save, which found no name.
    QCOMPARE(b.chooser.saveAsked, 2);
}

void TestFileCommands::suffixAppended_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("used");
    // ".dat" is added only when the file part has no extension. A dot in a folder name does not
    // count, and an empty result from a cancel stays empty.
    QTest::newRow("no extension") << "/d/radio" << "/d/radio.dat";
    QTest::newRow("dat") << "/d/radio.dat" << "/d/radio.dat";
    QTest::newRow("other extension kept") << "/d/radio.bak" << "/d/radio.bak";
    QTest::newRow("dot in folder only") << "/d.x/radio" << "/d.x/radio.dat";
    QTest::newRow("cancelled") << "" << "";
}

void TestFileCommands::suffixAppended()
{
    QFETCH(QString, typed);
    QFETCH(QString, used);
    QCOMPARE(WithDataFileSuffix(typed), used);
}

// Each file dialog starts where the last one of its kind ended, in this run
// and, through the settings file, in the next; data files and PDF reports
// keep a folder each.
void TestFileCommands::dialogsStartInTheLastFolderOfTheirKind_data()
{
    QTest::addColumn<FileDialogKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("Open") << FileDialogKind::Open << "radio.dat";
    QTest::newRow("Save") << FileDialogKind::Save << "radio.dat";
    QTest::newRow("report PDF") << FileDialogKind::Report << "report.pdf";
    QTest::newRow("Import") << FileDialogKind::Import << "list.csv";
    QTest::newRow("Export") << FileDialogKind::Export << "list.csv";
    QTest::newRow("serial trace") << FileDialogKind::Trace << "trace.txt";
}

void TestFileCommands::dialogsStartInTheLastFolderOfTheirKind()
{
    QFETCH(FileDialogKind, kind);
    QFETCH(QString, name);
    // Report dialogs keep the reports folder; every other kind shares the data-files folder.
    const bool isReport = kind == FileDialogKind::Report;
    QTemporaryDir root;
    const QDir folders(root.path());
    for (const char *sub : {"data", "reports", "chosen"})
        QVERIFY(folders.mkdir(QString::fromLatin1(sub)));
    const QString chosen = folders.filePath(QStringLiteral("chosen"));
    if (kind == FileDialogKind::Open || kind == FileDialogKind::Import)
        WriteBytes(chosen + u'/' + name, "x"); // a save over it would ask to replace it

    // Both remembered folders start somewhere other than "chosen", so a move to it can be seen.
    TALL all;
    all.Folders = {folders.filePath(QStringLiteral("data")), folders.filePath(QStringLiteral("reports"))};
    const TRecentFolders before = all.Folders;
    const TLanguage texts = ShippedTexts(QStringLiteral("English"));
    TDialogFileChooser chooser(all.Folders, texts);
    QString startedIn;
    // Widgets without a name field are closed so that the call returns. The start folder is
    // recorded only from the first dialog shown.
    TDialogWatch::Start([&](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        auto *typed = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!typed) {
            widget->close();
            return;
        }
        if (startedIn.isEmpty())
            startedIn = dialog->directory().absolutePath();
        // Typed into the name field, as a user does (see reportFileDialog).
        dialog->setDirectory(chosen);
        typed->setText(name);
        static_cast<QDialog *>(dialog)->accept();
    });
    QCOMPARE(Choose(chooser, kind), chosen + u'/' + name);
    // The dialog opened in the folder of its kind, as it was before the call.
    QCOMPARE(QDir(startedIn), QDir(isReport ? before.reports : before.dataFiles));
    // The choice moves only that kind's folder; the other one keeps its old value.
    QCOMPARE(QDir(isReport ? all.Folders.reports : all.Folders.dataFiles), QDir(chosen));
    QCOMPARE(isReport ? all.Folders.dataFiles : all.Folders.reports, isReport ? before.dataFiles : before.reports);

    // The next run, through the settings file.
    const QString ini = root.filePath(QStringLiteral("SysInfo.Ini"));
    // The folders are written to a settings file and read into a fresh TALL, as the next run
    // would.
    QVERIFY(SaveSettings(all, {ini, ini}));
    TALL next;
    LoadSettings(next, ini);
    TDialogFileChooser nextChooser(next.Folders, texts);
    QCOMPARE(QDir(StartFolderOf(nextChooser, kind)), QDir(chosen));
    const FileDialogKind other = isReport ? FileDialogKind::Open : FileDialogKind::Report;
    // The kind that was not used still starts in its own old folder.
    QCOMPARE(QDir(StartFolderOf(nextChooser, other)), QDir(isReport ? before.dataFiles : before.reports));
}

// The export dialog offers a filter per kind of CSV file: the one chosen
// is the layout, and a name typed without an extension gets ".csv".
void TestFileCommands::exportDialogGivesKindAndSuffix_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("ours") << 0;
    QTest::newRow("theirs") << 1;
}

void TestFileCommands::exportDialogGivesKindAndSuffix()
{
    QFETCH(int, kind);
    TALL all;
    // The dialog starts in the test folder, so the expected path is built there.
    all.Folders.dataFiles = m_dir.path();
    const TLanguage texts = ShippedTexts(QStringLiteral("English"));
    TDialogFileChooser chooser(all.Folders, texts);
    QStringList offered;
    TDialogWatch::Start([&](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        auto *typed = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!typed) {
            widget->close();
            return;
        }
        offered = dialog->nameFilters();
        // Picks the filter at the row's position. The layout given back must be that same
        // position.
        dialog->selectNameFilter(offered.value(kind));
        // Typed without an extension, so ".csv" has to come from the chosen filter.
        typed->setText(QStringLiteral("channels"));
        static_cast<QDialog *>(dialog)->accept();
    });
    int layout = -1;
    QCOMPARE(chooser.ChooseExportFile(kLayouts, layout), path(QStringLiteral("channels.csv")));
    QCOMPARE(offered, (QStringList{QStringLiteral("Ours (*.csv)"), QStringLiteral("Theirs (*.csv)")}));
    QCOMPARE(layout, kind);
}

// The file kinds and the titles of the import and export dialogs are in
// the language shown.
void TestFileCommands::dialogTextsInTheLanguageShown_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    // Open and Save show Qt's own title, so their rows give none. The CSV filters come from
    // kLayouts, so they are the same in both languages.
    const QString dat = QStringLiteral("Data File(*.dat)");
    QTest::newRow("English open") << "English" << int(FileDialogKind::Open) << QString() << dat;
    QTest::newRow("English save") << "English" << int(FileDialogKind::Save) << QString() << dat;
    QTest::newRow("English import") << "English" << int(FileDialogKind::Import) << "Import" << "Ours (*.csv)";
    QTest::newRow("English export") << "English" << int(FileDialogKind::Export) << "Export" << "Ours (*.csv)";
    const QString zhDat = QStringLiteral("数据文件(*.dat)");
    QTest::newRow("Chinese open") << "Chinese" << int(FileDialogKind::Open) << QString() << zhDat;
    QTest::newRow("Chinese import") << "Chinese" << int(FileDialogKind::Import) << QStringLiteral("导入") << "Ours (*.csv)";
    QTest::newRow("Chinese export") << "Chinese" << int(FileDialogKind::Export) << QStringLiteral("导出") << "Ours (*.csv)";
}

void TestFileCommands::dialogTextsInTheLanguageShown()
{
    QFETCH(QString, language);
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, filter);
    TALL all;
    all.Folders.dataFiles = m_dir.path();
    const TLanguage texts = ShippedTexts(language);
    TDialogFileChooser chooser(all.Folders, texts);
    // Kept if no file dialog appears, so a title check then fails.
    QString shownTitle = QStringLiteral("(none shown)");
    QStringList shownFilters;
    TDialogWatch::Start([&](QWidget *widget) {
        if (auto *dialog = qobject_cast<QFileDialog *>(widget)) {
            shownTitle = dialog->windowTitle();
            shownFilters = dialog->nameFilters();
        }
        widget->close();
    });
    Choose(chooser, FileDialogKind(kind));
    // Without a title of its own the dialog shows Qt's (Open, Save As).
    if (!title.isEmpty())
        QCOMPARE(shownTitle, title);
    // value(0) is empty when no filter is shown, which fails the check instead of reading out of
    // range.
    QCOMPARE(shownFilters.value(0), filter);
}

// Qt's own file dialog in the chosen language beyond Qt's catalogue: the
// kind of an entry in the language's words, its date as the language writes
// dates. The program's locale follows a switch of language at once.
void TestFileCommands::fileDialogColumnsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("qtLanguage");
    QTest::newRow("Chinese") << "Chinese" << int(QLocale::Chinese);
    QTest::newRow("English") << "English" << int(QLocale::English);
}

void TestFileCommands::fileDialogColumnsInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, qtLanguage);
    TALL all;
    all.AppFolder = QStringLiteral(ORVEL_SHARE_DIR "/");
    all.LanguageName = language;
    // Sets the program's Qt translation and locale for the chosen language. The guard puts back
    // those of a default TALL when the test ends, so later tests keep them.
    UseQtTranslation(all);
    const auto restore = qScopeGuard([] { UseQtTranslation(TALL()); });
    QCOMPARE(int(QLocale().language()), qtLanguage);

    QTemporaryDir dir;
    // One folder and one .dat file, so the dialog shows an entry of each kind.
    const QString folder = dir.filePath(QStringLiteral("radios"));
    QVERIFY(QDir().mkdir(folder));
    WriteBytes(dir.filePath(QStringLiteral("club.dat")), "x");
    all.Folders.dataFiles = dir.path();
    const TLanguage texts = ShippedTexts(language);
    TDialogFileChooser chooser(all.Folders, texts);
    QString kind, fileKind, date;
    TDialogWatch::Start([&](QWidget *widget) {
        // A failing QVERIFY returns only from this lambda. The guard still closes the dialog, so
        // ChooseOpenFile returns.
        const auto close = qScopeGuard([widget] { widget->close(); });
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        QVERIFY(dialog);
        // Entries are read through the dialog's proxy, which may reorder them. Columns 2 and 3 of
        // a QFileSystemModel are the type and the date modified.
        QAbstractProxyModel *shown = dialog->proxyModel();
        QVERIFY(shown);
        auto *files = qobject_cast<QFileSystemModel *>(shown->sourceModel());
        QVERIFY(files);
        const QString file = dir.filePath(QStringLiteral("club.dat"));
        // The file model fills in the background, so both entries are waited for, up to five
        // seconds.
        QVERIFY(QTest::qWaitFor([&] { return files->index(folder).isValid() && files->index(file).isValid(); }, 5000));
        kind = shown->mapFromSource(files->index(folder).siblingAtColumn(2)).data().toString();
        fileKind = shown->mapFromSource(files->index(file).siblingAtColumn(2)).data().toString();
        date = shown->mapFromSource(files->index(folder).siblingAtColumn(3)).data().toString();
    });
    chooser.ChooseOpenFile();
    QCOMPARE(kind, texts.FileFolder);
    QCOMPARE(fileKind, texts.FileOfKind.arg(QStringLiteral("dat")));
    // The date is expected in the short format of the locale set above. The check that follows
    // confirms that locale was still in force.
    QCOMPARE(date, QLocale().toString(QFileInfo(folder).lastModified(), QLocale::ShortFormat));
    QCOMPARE(int(QLocale().language()), qtLanguage); // the dates were written in the language's locale
}

QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
