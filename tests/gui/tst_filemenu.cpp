// The File menu's channel files, recent files and backups, files dropped on
// the main window, and Help ▸ Save Serial Trace: what each offers, what it
// changes, and that nothing changes unasked.

#include "DialogWatch.h"
#include "MainFrame.h"
#include "core/base/RecentFiles.h"
#include "core/link/TraceStore.h"
#include "core/workspace/Backups.h"
#include "core/workspace/DataFile.h"
#include "desktop/image/FileCommands.h"
#include "desktop/image/ImportRowsDialog.h"
#include "desktop/mainwindow/CommandTable.h"
#include "support/Fixtures.h"
#include "support/TempFiles.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

constexpr int Rx = TChannelStore::ColRx;

enum class Layout { Orvel, Other };

// Every channel row as the table shows it.
QStringList TableRows(const TChannelStore &store)
{
    QStringList rows;
    for (int k = 1; k <= store.ChannelCount(); ++k)
        rows.append(store.RowTexts(TChannelStore::RowOfChannel(k)).join(u','));
    return rows;
}

// Drags a file onto the window and drops it there, as a file manager would
// (the drop goes where the drag was taken), then lets the window take it
// (from the event loop). Whether the drop was accepted.
bool DropFile(QWidget *window, const QString &path)
{
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    QCoreApplication::sendEvent(window, &drop);
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

// The window in a shipped language, as choosing it in the program leaves it:
// the language file in the program folder, chosen and applied.
void UseShippedLanguage(Frame &f, const QString &language)
{
    const QString file = language + QStringLiteral(".Ini");
    QVERIFY(QFile::copy(QStringLiteral(ORVEL_SHARE_DIR "/") + file, f.dir.filePath(file)));
    f.ws->All.LanguageName = language;
    f.ws->All.LanguageIndex = language == u"Chinese" ? 1 : 0;
    f.window->ApplyLanguage();
}

// A data file holding channel 1 at rx.
void WriteDataFile(const QString &path, const QString &rx)
{
    auto ws = NewWorkspace();
    TypeChannel(*ws, 1, rx);
    QVERIFY(SaveDataFile(path, *ws).ok());
}

} // namespace

class TestFileMenu : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase();
    void init();
    void importThroughMenu_data();
    void importThroughMenu();
    void importLongListChoosesRows();
    void importRefused_data();
    void importRefused();
    void importReasonsInLanguage_data();
    void importReasonsInLanguage();
    void exportRoundTrip_data();
    void exportRoundTrip();
    void exportFailureSaysWhy();
    void recentFilesInOrderAndCapped();
    void recentFileOpensOrDrops_data();
    void recentFileOpensOrDrops();
    void recentFilesKeptInSettings();
    void droppedFiles_data();
    void droppedFiles();
    void backupsListedAndOpened();
    void backupOpenCancelledKeepsTheWork();
    void backupFailureDoesNotStopWrite();
    void saveSerialTrace_data();
    void saveSerialTrace();
};

void TestFileMenu::initTestCase()
{
    // The backups and traces of these tests stay in a folder of their own.
    qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("user-data")).toUtf8());
}

void TestFileMenu::init()
{
    QDir(m_dir.filePath(QStringLiteral("user-data"))).removeRecursively();
}

// A file with something that cannot be carried: the list by line, then the
// question (No the default). No changes nothing; Yes replaces the table as
// one undoable step. A file with nothing to say imports without a question.
void TestFileMenu::importThroughMenu_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("noteLine"); // empty: no question
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("channel2Rx");

    const QByteArray ours = "1,462.55\r\n2,440\r\n";
    const QByteArray other = "Location,Name,Frequency\n1,Base,462.550000\n2,,440.000000\n";
    QTest::newRow("ours, outside the band, No") << ours << "line 2" << int(IdNo) << QString();
    QTest::newRow("ours, outside the band, Yes") << ours << "line 2" << int(IdYes) << "440.00000";
    QTest::newRow("other, a name, No") << other << "line 2" << int(IdNo) << QString();
    QTest::newRow("other, a name, Yes") << other << "line 2" << int(IdYes) << "440.00000";
    QTest::newRow("ours, nothing to say") << QByteArray("1,462.55\r\n2,463\r\n") << QString() << int(IdNo)
                                          << "463.00000";
    QTest::newRow("other, nothing to say") << QByteArray("Location,Frequency\n1,462.55\n2,463\n") << QString()
                                           << int(IdNo) << "463.00000";
}

void TestFileMenu::importThroughMenu()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, noteLine);
    QFETCH(int, answer);
    QFETCH(QString, channel2Rx);

    Frame f;
    f.show();
    UseShippedLanguage(f, QStringLiteral("English"));
    TypeChannel(*f.ws, 5, QStringLiteral("455"));
    f.ws->History.Reset(*f.ws);
    const QStringList before = TableRows(f.ws->Channels);
    const QString file = path(QStringLiteral("import.csv"));
    WriteBytes(file, content);
    f.chooser.importAnswers = {file};
    f.box.answers = {answer};

    f.action("nImport")->trigger();

    QCOMPARE(f.chooser.layoutsOffered, (QStringList{f.ws->Language.OrvelCsv, f.ws->Language.OtherCsv}));
    if (!noteLine.isEmpty()) {
        QCOMPARE(f.box.shown.size(), 1);
        QCOMPARE(f.box.shown.first().kind, int(MsgYesNoDefaultNo));
        QVERIFY(f.box.shown.first().text.contains(noteLine));
        QVERIFY(f.box.shown.first().text.endsWith(f.ws->Language.ImportApply));
    } else {
        QCOMPARE(f.box.shown.size(), 0);
    }
    if (channel2Rx.isEmpty()) {
        QCOMPARE(TableRows(f.ws->Channels), before);
        QVERIFY(!f.ws->All.Modified);
        QVERIFY(!f.ws->History.CanUndo());
        return;
    }
    QCOMPARE(f.ws->Channels.Text(Rx, TChannelStore::RowOfChannel(1)), QStringLiteral("462.55000"));
    QCOMPARE(f.ws->Channels.Text(Rx, TChannelStore::RowOfChannel(2)), channel2Rx);
    QCOMPARE(f.ws->Channels.Text(Rx, TChannelStore::RowOfChannel(5)), QString()); // the table is replaced
    QVERIFY(f.ws->All.Modified);
    QVERIFY(f.ws->History.CanUndo());
    QCOMPARE(f.ws->History.UndoStep(), TEditStep::Import);
    QVERIFY(f.ws->History.Undo(*f.ws));
    QCOMPARE(TableRows(f.ws->Channels), before);
    QVERIFY(!f.ws->All.Modified);
}

// A list longer than the radio: the first 16 rows it can hold are ticked
// (not the AM row), the ticks can change, and the ticked rows the radio can
// hold become channels 1, 2, ... in the file's order, one undo step.
void TestFileMenu::importLongListChoosesRows()
{
    Frame f;
    f.show();
    UseShippedLanguage(f, QStringLiteral("English"));
    const auto rx = [](int location) { return QStringLiteral("%1").arg(451.0 + location * 0.025, 0, 'f', 5); };
    QByteArray csv = "Location,Name,Frequency,Mode\n";
    for (int location = 1; location <= 20; ++location)
        csv += QStringLiteral("%1,,%2,%3\n").arg(location).arg(rx(location)).arg(location == 3 ? "AM" : "FM").toUtf8();
    const QString file = path(QStringLiteral("long.csv"));
    WriteBytes(file, csv);
    f.chooser.importAnswers = {file};
    QList<int> ticked;
    QString chosen, said, channelOfLast;
    WhenDialogOfClassShows<TfImportRows>([&](TfImportRows *dialog) {
        ticked = dialog->ChosenLines();
        dialog->SetChosen(2, false);  // Location 1
        dialog->SetChosen(21, true);  // Location 20
        dialog->SetChosen(4, true);   // the AM row: ticked, it takes no channel
        chosen = dialog->lbChosen->text();
        channelOfLast = dialog->gRows->item(19, 4)->text(); // Location 20's channel
        said = dialog->mFindings->toPlainText();
        dialog->btnImport->click();
    });
    f.action("nImport")->trigger();

    QList<int> expected{2, 3};
    for (int line = 5; line <= 18; ++line)
        expected.append(line);
    QCOMPARE(ticked, expected);
    QCOMPARE(chosen, f.ws->Language.ImportChosen.arg(17).arg(20).arg(16));
    QCOMPARE(channelOfLast, QStringLiteral("16"));
    QVERIFY2(said.startsWith(QStringLiteral("Rows not chosen: 3 (lines 2, 19-20)\nRows of another mode, not imported: "
                                            "1 (lines 4)")),
             qPrintable(said));
    QCOMPARE(f.ws->Channels.Text(Rx, TChannelStore::RowOfChannel(1)), rx(2));
    QCOMPARE(f.ws->Channels.Text(Rx, TChannelStore::RowOfChannel(2)), rx(4));
    QCOMPARE(f.ws->Channels.Text(Rx, TChannelStore::RowOfChannel(16)), rx(20));
    QCOMPARE(f.ws->History.UndoStep(), TEditStep::Import);
}

// A file that cannot be taken is named with its reasons; nothing changes
// and nothing is asked.
void TestFileMenu::importRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a row the table refuses") << "refused.csv" << QByteArray("1,462.55\r\n2,abc\r\n")
                                             << "line 2: ";
    QTest::newRow("not UTF-8") << "latin.csv" << QByteArray("1,462.55,\xe9\r\n") << "not UTF-8 text";
    QTest::newRow("missing") << "missing.csv" << QByteArray() << "missing.csv";
    // Taken, it would empty the table: refused with why each row is left out.
    QTest::newRow("a channel list no row of which is usable")
        << "nan.csv" << QByteArray("Location,Frequency\n1,nan\n")
        << ":\n\nno row can be carried into the channel table\nline 2: Frequency \"nan\" is not a frequency in MHz";
}

void TestFileMenu::importRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);

    Frame f;
    f.show();
    UseShippedLanguage(f, QStringLiteral("English"));
    TypeChannel(*f.ws, 5, QStringLiteral("455"));
    f.ws->History.Reset(*f.ws);
    const QStringList before = TableRows(f.ws->Channels);
    if (!content.isEmpty())
        WriteBytes(path(name), content);

    f.chooser.importAnswers = {path(name)};
    f.action("nImport")->trigger();

    QCOMPARE(f.box.shown.size(), 1);
    QCOMPARE(f.box.shown.first().kind, int(MsgInformation));
    QVERIFY(f.box.shown.first().text.startsWith(f.ws->Language.ImportFailed.arg(QDir::toNativeSeparators(path(name)))));
    QVERIFY2(f.box.shown.first().text.contains(reason), qPrintable(f.box.shown.first().text));
    QCOMPARE(TableRows(f.ws->Channels), before);
    QVERIFY(!f.ws->All.Modified);
}

// The reasons come in the language of the program, from its language file,
// with the file's own values as they are: nothing of the English wording is
// left in another language.
void TestFileMenu::importReasonsInLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("reasons"); // lines of the message
    QTest::addColumn<QStringList>("foreign"); // found nowhere in it

    const QByteArray refused = "1,abc\r\n2,900\r\n";
    const QByteArray notCarried = "Location,Name,Frequency,Duplex,Offset,Mode\n"
                                  "1,Base,462.550000,,,FM\n"
                                  "2,,462.500000,split,xyz,FM\n"
                                  "3,,463.000000,,,AM\n"
                                  "4,,440.000000,,,FM\n";
    const QStringList english{"line ", "frequency in MHz", "lies outside", "cannot be carried", "TX (split",
                              "UTF-8 text", "closing quote"};
    QTest::newRow("Chinese, rows the table refuses")
        << "Chinese" << refused
        << QStringList{"第 1 行：接收频率“abc”不是以 MHz 为单位的频率",
                       "第 2 行：接收频率 900 超出 Orvel(UHF) 的机型范围（300 - 650 MHz）"}
        << english;
    QTest::newRow("Chinese, what cannot be carried")
        << "Chinese" << notCarried
        << QStringList{"第 2 行：Name“Base”无法放入信道表：信道表没有此列",
                       "第 3 行：发射频率（split Offset）“xyz”不是以 MHz 为单位的频率",
                       "第 4 行：Mode“AM”无法放入信道表：只能是 FM 或 NFM",
                       "第 5 行：Frequency 440.00000 超出频段 450 - 470MHz"}
        << english;
    QTest::newRow("Chinese, not UTF-8") << "Chinese" << QByteArray("1,462.55,\xe9\r\n")
                                        << QStringList{"不是 UTF-8 文本"} << english;
    QTest::newRow("Chinese, a quote that never ends")
        << "Chinese" << QByteArray("1,\"462\r\n") << QStringList{"第 1 行：带引号的字段缺少结尾的引号"} << english;
    QTest::newRow("English, what cannot be carried")
        << "English" << notCarried
        << QStringList{"line 3: TX (split Offset) \"xyz\" is not a frequency in MHz",
                       "line 4: Mode \"AM\" cannot be carried: only FM and NFM can"}
        << QStringList{"行", "发射频率"};
}

void TestFileMenu::importReasonsInLanguage()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, reasons);
    QFETCH(QStringList, foreign);

    Frame f;
    f.show();
    UseShippedLanguage(f, language);
    const QString file = path(QStringLiteral("reasons.csv"));
    WriteBytes(file, content);
    f.chooser.importAnswers = {file};
    f.box.answers = {int(IdNo)};

    f.action("nImport")->trigger();

    QCOMPARE(f.box.shown.size(), 1);
    const QStringList lines = f.box.shown.first().text.split(u'\n');
    for (const QString &reason : reasons)
        QVERIFY2(lines.contains(reason), qPrintable(f.box.shown.first().text));
    for (const QString &text : foreign)
        QVERIFY2(!f.box.shown.first().text.contains(text), qPrintable(text));
}

// Export in either layout, then import of what was written, gives the
// table back.
void TestFileMenu::exportRoundTrip_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("headerStart");
    QTest::newRow("ours") << 0 << QString();
    QTest::newRow("other programmers") << 1 << "Location,";
}

void TestFileMenu::exportRoundTrip()
{
    QFETCH(int, layout);
    QFETCH(QString, headerStart);

    Frame f;
    f.show();
    TypeChannel(*f.ws, 1, QStringLiteral("462.55"), QStringLiteral("467.55"));
    TypeChannel(*f.ws, 4, QStringLiteral("455"));
    f.ws->Channels.SetText(TChannelStore::ColDec, TChannelStore::RowOfChannel(4), QStringLiteral("D023N"));
    const QStringList table = TableRows(f.ws->Channels);
    const QString file = path(QStringLiteral("export.csv"));
    QFile::remove(file);
    f.chooser.exportAnswers = {file};
    f.chooser.exportLayouts = {layout};

    f.action("nExport")->trigger();

    QCOMPARE(f.box.shown.size(), 0);
    const QString written = QString::fromUtf8(ReadBytes(file));
    QVERIFY(written.startsWith(headerStart.isEmpty() ? f.ws->Channels.ColumnTitle(TChannelStore::ColNumber)
                                                     : headerStart));
    f.window->FileCommands().StartEmpty();
    QVERIFY(TableRows(f.ws->Channels) != table);
    f.chooser.importAnswers = {file};
    f.action("nImport")->trigger();
    QCOMPARE(f.box.shown.size(), 0);
    QCOMPARE(TableRows(f.ws->Channels), table);
}

void TestFileMenu::exportFailureSaysWhy()
{
    Frame f;
    f.show();
    const QString file = path(QStringLiteral("no-such-folder/export.csv"));
    f.chooser.exportAnswers = {file};
    f.action("nExport")->trigger();
    QCOMPARE(f.box.shown.size(), 1);
    QVERIFY(f.box.shown.first().text.startsWith(
        f.ws->Language.CannotSave.arg(QDir::toNativeSeparators(file), QString()).trimmed()));
    QVERIFY(!QFileInfo::exists(file));
}

// Opened and saved files come first, once each, at most eight; the menu
// numbers them and hides what it does not hold.
void TestFileMenu::recentFilesInOrderAndCapped()
{
    Frame f;
    f.show();
    QVERIFY(!f.action("nRecent1")->isVisible());
    QStringList files;
    for (int i = 1; i <= RecentFiles::Count + 2; ++i) {
        files.append(path(QStringLiteral("recent%1.dat").arg(i)));
        WriteDataFile(files.last(), QStringLiteral("46%1").arg(i % 10));
    }
    for (const QString &file : files)
        QVERIFY(f.window->FileCommands().OpenFile(file));
    f.chooser.saveAnswers = {files[4]};
    QVERIFY(f.window->FileCommands().SaveAs()); // saved again: first again

    QStringList expected{files[4]};
    for (int i = int(files.size()) - 1; expected.size() < RecentFiles::Count; --i)
        if (i != 4)
            expected.append(files[i]);
    QCOMPARE(f.ws->All.RecentFiles, expected);
    QCOMPARE(f.action("nRecent1")->text(), QStringLiteral("&1 ") + QDir::toNativeSeparators(files[4]));
    QCOMPARE(f.action("nRecent8")->text(), QStringLiteral("&8 ") + QDir::toNativeSeparators(expected.last()));
    QVERIFY(f.action("nRecent8")->isVisible());

    // Another language translates the menus again, the recent items kept.
    f.ws->All.LanguageName = QStringLiteral("Chinese");
    f.ws->All.LanguageIndex = 1;
    f.window->ApplyLanguage();
    QCOMPARE(f.action("nRecent1")->text(), QStringLiteral("&1 ") + QDir::toNativeSeparators(files[4]));
}

// Choosing a recent file opens it after the save question; a file that is
// gone leaves the list with a message.
void TestFileMenu::recentFileOpensOrDrops_data()
{
    QTest::addColumn<bool>("present");
    QTest::newRow("present") << true;
    QTest::newRow("gone") << false;
}

void TestFileMenu::recentFileOpensOrDrops()
{
    QFETCH(bool, present);

    Frame f;
    const QString kept = path(QStringLiteral("kept.dat"));
    const QString chosen = path(QStringLiteral("chosen.dat"));
    WriteDataFile(kept, QStringLiteral("461"));
    WriteDataFile(chosen, QStringLiteral("462"));
    f.ws->All.RecentFiles = {kept, chosen};
    f.show();
    if (!present)
        QFile::remove(chosen);
    TypeChannel(*f.ws, 3, QStringLiteral("455"));
    f.ws->All.Modified = true;
    f.box.answers = {IdNo}; // SaveProgram: No

    f.action("nRecent2")->trigger();

    if (present) {
        QCOMPARE(f.box.texts(), QStringList{f.ws->Language.SaveProgram});
        QCOMPARE(f.window->FileCommands().FileName(), chosen);
        QCOMPARE(f.ws->Channels.Text(Rx, TChannelStore::RowOfChannel(1)), QStringLiteral("462.00000"));
        QCOMPARE(f.ws->All.RecentFiles, (QStringList{chosen, kept}));
        return;
    }
    QCOMPARE(f.box.texts(), QStringList{f.ws->Language.RecentMissing.arg(QDir::toNativeSeparators(chosen))});
    QCOMPARE(f.ws->All.RecentFiles, QStringList{kept});
    QVERIFY(!f.action("nRecent2")->isVisible());
    QCOMPARE(f.ws->Channels.Text(Rx, TChannelStore::RowOfChannel(3)), QStringLiteral("455.00000"));
}

// The list is written to the settings file once it differs from what the
// file holds, and read back in order; an untouched file stays as it was.
void TestFileMenu::recentFilesKeptInSettings()
{
    const QString ini = path(QStringLiteral("SysInfo.Ini"));
    const QByteArray shipped = "[SysInfo]\r\nCom=Com1\r\nDefaultLanguage=0\r\nPicID=0\r\n";
    WriteBytes(ini, shipped);
    TALL all;
    LoadSettings(all, ini);
    QVERIFY(all.RecentFiles.isEmpty());
    QVERIFY(SaveSettings(all, {ini, ini}));
    QCOMPARE(ReadBytes(ini), shipped);

    all.RecentFiles = {path(QStringLiteral("b.dat")), path(QStringLiteral("a.dat"))};
    QVERIFY(SaveSettings(all, {ini, ini}));
    TALL again;
    LoadSettings(again, ini);
    QCOMPARE(again.RecentFiles, all.RecentFiles);
}

// A dropped data file opens (after the save question), a dropped channel
// file is imported; anything else is not taken.
void TestFileMenu::droppedFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("fileName"); // the window's file name after it
    QTest::newRow("data file") << "dropped.dat" << true << "dropped.dat";
    QTest::newRow("channel table") << "dropped.csv" << true << "";
    QTest::newRow("upper case") << "DROPPED.CSV" << true << "";
    QTest::newRow("other") << "dropped.txt" << false << "";
}

void TestFileMenu::droppedFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, taken);
    QFETCH(QString, fileName);

    Frame f;
    f.show();
    const QString file = path(name);
    if (name.endsWith(QStringLiteral(".dat")))
        WriteDataFile(file, QStringLiteral("462"));
    else
        WriteBytes(file, "1,462\r\n");
    TypeChannel(*f.ws, 3, QStringLiteral("455"));
    f.box.answers = {IdNo}; // SaveProgram: No

    QCOMPARE(DropFile(f.window.get(), file), taken);

    QCOMPARE(f.window->FileCommands().FileName(), fileName.isEmpty() ? QString() : file);
    QCOMPARE(f.ws->Channels.Text(Rx, TChannelStore::RowOfChannel(1)),
             taken ? QStringLiteral("462.00000") : QString());
    QCOMPARE(f.ws->Channels.Text(Rx, TChannelStore::RowOfChannel(3)),
             taken ? QString() : QStringLiteral("455.00000"));
    QCOMPARE(f.box.texts(), taken && !fileName.isEmpty() ? QStringList{f.ws->Language.SaveProgram} : QStringList());
}

// The backups newest first with moment, kind and model; Open loads the one
// chosen as a copy: no file name, so Save asks for one.
void TestFileMenu::backupsListedAndOpened()
{
    Frame f;
    f.show();
    const QDateTime older(QDate(2026, 12, 1), QTime(9, 30, 0));
    const QDateTime newer(QDate(2026, 12, 2), QTime(10, 45, 5));
    auto source = NewWorkspace();
    TypeChannel(*source, 1, QStringLiteral("461"));
    QVERIFY(!TBackups().Save(TBackupKind::Read, *source, older, nullptr).isEmpty());
    TypeChannel(*source, 1, QStringLiteral("462"));
    QVERIFY(!TBackups().Save(TBackupKind::Write, *source, newer, nullptr).isEmpty());

    QStringList listed;
    WhenDialogShows([&listed](QWidget *dialog) {
        auto *grid = dialog->findChild<QTableWidget *>(QStringLiteral("gBackups"));
        listed.clear();
        for (int row = 0; row < grid->rowCount(); ++row)
            listed.append(grid->item(row, 1)->text() + u' ' + grid->item(row, 2)->text() + u' '
                          + grid->item(row, 3)->text());
        grid->setCurrentCell(1, 1);
        dialog->findChild<QPushButton *>(QStringLiteral("btnOpen"))->click();
    });
    f.action("nBackups")->trigger();

    const TLanguage &messages = f.ws->Language;
    QCOMPARE(listed, (QStringList{"2026-12-02 10:45:05 " + messages.BackupWrite + " Orvel(UHF)",
                                  "2026-12-01 09:30:00 " + messages.BackupRead + " Orvel(UHF)"}));
    QCOMPARE(f.ws->Channels.Text(Rx, TChannelStore::RowOfChannel(1)), QStringLiteral("461.00000"));
    QCOMPARE(f.window->FileCommands().FileName(), QString());
    QVERIFY(f.ws->All.RecentFiles.isEmpty());
    QVERIFY(!f.ws->All.Modified);
}

// Cancel (Escape) at "save first?" before a backup replaces the table
// changes nothing: the edits, the unsaved mark and their undo stay.
void TestFileMenu::backupOpenCancelledKeepsTheWork()
{
    Frame f;
    f.show();
    auto source = NewWorkspace();
    TypeChannel(*source, 1, QStringLiteral("461"));
    QVERIFY(!TBackups().Save(TBackupKind::Read, *source, QDateTime(QDate(2026, 12, 1), QTime(9, 0)), nullptr)
                 .isEmpty());
    TypeChannel(*f.ws, 1, QStringLiteral("463"));
    f.ws->History.Record(*f.ws, TEditStep::CellEdit);
    QVERIFY(f.ws->All.Modified);
    WhenDialogShows([](QWidget *dialog) {
        auto *grid = dialog->findChild<QTableWidget *>(QStringLiteral("gBackups"));
        grid->setCurrentCell(0, 1);
        dialog->findChild<QPushButton *>(QStringLiteral("btnOpen"))->click();
    });
    f.box.answers = {IdCancel};
    f.action("nBackups")->trigger();

    QCOMPARE(f.box.texts(), QStringList{f.ws->Language.SaveProgram});
    QCOMPARE(f.box.shown.first().kind, int(MsgYesNoCancel));
    QCOMPARE(f.ws->Channels.Text(Rx, TChannelStore::RowOfChannel(1)), QStringLiteral("463.00000"));
    QVERIFY(f.ws->All.Modified);
    QVERIFY(f.ws->History.CanUndo());
}

// A backup that cannot be saved is named, and the write goes on to its
// dialog.
void TestFileMenu::backupFailureDoesNotStopWrite()
{
    Frame f;
    f.show();
    TypeChannel(*f.ws, 1, QStringLiteral("462"));
    // The backups folder cannot be made where a file stands.
    const QString userData = m_dir.filePath(QStringLiteral("user-data"));
    QVERIFY(QDir().mkpath(userData));
    WriteBytes(userData + QStringLiteral("/Orvel"), "not a folder");
    QString dialogShown;
    WhenDialogShows([&dialogShown](QWidget *dialog) {
        dialogShown = dialog->objectName();
        dialog->close();
    });
    f.window->Dispatch(CmdWrite);
    QCOMPARE(f.box.shown.size(), 1);
    QVERIFY2(f.box.shown.first().text.startsWith(f.ws->Language.BackupFailed.arg(QString())),
             qPrintable(f.box.shown.first().text));
    QCOMPARE(dialogShown, QStringLiteral("fWriteRadio"));
}

// The newest trace kept goes to the file chosen; with none, a message and no
// dialog.
void TestFileMenu::saveSerialTrace_data()
{
    QTest::addColumn<bool>("traces");
    QTest::newRow("two traces kept") << true;
    QTest::newRow("none kept") << false;
}

void TestFileMenu::saveSerialTrace()
{
    QFETCH(bool, traces);

    Frame f;
    f.show();
    if (traces) {
        const QDateTime start(QDate(2026, 12, 1), QTime(9, 0, 0));
        QVERIFY(!TTraceStore().Keep(QStringLiteral("read"), QStringLiteral("old\n"), start, nullptr).isEmpty());
        QVERIFY(!TTraceStore().Keep(QStringLiteral("write"), QStringLiteral("new\n"), start.addSecs(60), nullptr)
                     .isEmpty());
    }
    const QString target = path(QStringLiteral("trace.txt"));
    QFile::remove(target);
    f.chooser.traceAnswers = {target};

    f.action("nSaveTrace")->trigger();

    if (traces) {
        QCOMPARE(f.box.shown.size(), 0);
        QCOMPARE(ReadBytes(target), QByteArray("new\n"));
    } else {
        QCOMPARE(f.box.texts(), QStringList{f.ws->Language.NoTrace});
        QCOMPARE(f.chooser.traceAsked, 0);
        QVERIFY(!QFileInfo::exists(target));
    }
}

QTEST_MAIN(TestFileMenu)
#include "tst_filemenu.moc"
