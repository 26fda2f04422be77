/*
 * Carries out each command of the main window by its number: Run switches on the number and either
 * calls the frame's file commands, hands the channel table's commands to its table, or builds a
 * modal dialog on the stack that lives only for that one command. All state is reached through the
 * frame: the workspace, message box, file chooser and settings in its services, so this object
 * keeps nothing of its own between commands. Commands that replace the data being edited (open,
 * recent, backups, read) call OfferSave first and stop when it returns false. Commands that can
 * change the model, band or port refresh the frame's status afterwards. Both print paths rebuild
 * their content, run the print dialog, render, and then either show a failure message or note the
 * folder the output went to.
 */
#include "desktop/mainwindow/MainCommands.h"

#include "desktop/mainwindow/ModelDialog.h"
#include "desktop/mainwindow/PrintFileName.h"
#include "core/workspace/Backups.h"
#include "core/workspace/DataFile.h"
#include "core/workspace/ImageContent.h"
#include "core/workspace/ReportFromWorkspace.h"
#include "core/workspace/Workspace.h"
#include "desktop/editing/BBatchEdit.h"
#include "desktop/editing/BInfoEdit.h"
#include "desktop/editing/ChInfo.h"
#include "desktop/editing/ChannelTableCommands.h"
#include "desktop/image/BFunSet.h"
#include "desktop/image/BackupsDialog.h"
#include "desktop/image/CompareWindow.h"
#include "desktop/image/FileChooser.h"
#include "desktop/image/ChannelFileCommands.h"
#include "desktop/image/EmbeddedMessage.h"
#include "desktop/image/FileCommands.h"
#include "desktop/image/PlanCommands.h"
#include "desktop/image/UnknownValuesText.h"
#include "desktop/image/TestFrequency.h"
#include "core/localisation/Messages.h"
#include "core/localisation/MsgBox.h"
#include "core/localisation/QtTranslation.h"
#include "desktop/localisation/SetLanguageDialog.h"
#include "desktop/localisation/Translate.h"
#include "desktop/link/CheckConnection.h"
#include "desktop/link/ProgramMany.h"
#include "desktop/link/ReadRadio.h"
#include "desktop/link/SaveTrace.h"
#include "desktop/link/SetPort.h"
#include "core/link/TraceStore.h"
#include "core/link/WriteCheck.h"
#include "desktop/link/WriteRadio.h"
#include "desktop/mainwindow/AboutBox.h"
#include "desktop/mainwindow/CommandTable.h"
#include "desktop/mainwindow/Help.h"
#include "desktop/mainwindow/MainFrm.h"
#include "desktop/mainwindow/MdiArea.h"
#include "desktop/mainwindow/ModelChoice.h"
#include "desktop/mainwindow/RecentFilesMenu.h"
#include "desktop/mainwindow/ReportPreview.h"
#include "report/ChannelSheetRenderer.h"
#include "report/ReportRenderer.h"

#include <QDateTime>
#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

// Only the frame is held, by reference, so the frame must outlive this object; everything else is
// looked up again on each command.
TMainCommands::TMainCommands(TfMainFrm &frame) : m_frame(frame) {}

void TMainCommands::Run(int number)
{
    // Taken once, because several cases use the file commands.
    TFileCommands &files = m_frame.FileCommands();
    switch (number) {
    case CmdNew: files.New(); break;
    case CmdOpen: files.Open(); break;
    case CmdSave: files.Save(); break;
    case CmdSaveAs: files.SaveAs(); break;
    case CmdPrint: PrintReport(false); break;
    case CmdPrintPreview: PrintReport(true); break;
    case CmdPrintSheet: PrintChannelSheet(); break;
    case CmdImport: channelFiles().Import(); break;
    case CmdExport: channelFiles().Export(); break;
    case CmdBackups: Backups(); break;
    // TPlanCommands is built as a temporary for this one call; InsertFromPlan builds its own.
    case CmdNewFromPlan: TPlanCommands(m_frame.Services().ws, files, &m_frame).NewFromPlan(); break;
    case CmdInsertFromPlan: InsertFromPlan(); break;
    case CmdChannelEdit: ChannelEdit(); break;
    case CmdBatchEdit: BatchChannelEdit(); break;
    case CmdUndo:
    // Undo and Redo share a case, and the comparison with CmdUndo picks the direction.
    case CmdRedo: UndoRedo(number == CmdUndo); break;
    // The braces are needed because the case declares a dialog; they also free the dialog at
    // break.
    case CmdFunctionSetting: {
        TfBFunSet dialog(m_frame.Services().ws, &m_frame);
        dialog.exec();
        break;
    }
    case CmdTestFrequency: {
        TfTestFrequency dialog(m_frame.Services().ws, m_frame.Services().box, &m_frame);
        dialog.exec();
        break;
    }
    case CmdEmbeddedMessage: {
        TfEmbeddedMessage dialog(m_frame.Services().ws, &m_frame);
        dialog.exec();
        break;
    }
    case CmdRead: ReadFromRadio(); break;
    case CmdWrite: WriteToRadio(); break;
    case CmdProgramMany: ProgramManyRadios(); break;
    case CmdCompareFile: CompareWithFile(); break;
    case CmdCompareRadio: CompareWithRadio(); break;
    case CmdTestOnline: break; // never shown, does nothing
    case CmdModel: ModelInformation(); break;
    case CmdPort: {
        TfSetPort dialog(m_frame.Services().ws, m_frame.Services().box, &m_frame);
        dialog.exec();
        // The port dialog may change All.PortName, which the status bar's port panel shows.
        m_frame.RefreshStatus();
        break;
    }
    case CmdCheckConnection:
        ShowCheckConnection(m_frame.Services().ws, m_frame.Services().ws.All.PortName, &m_frame);
        break;
    case CmdLanguage: LanguageSetup(); break;
    case CmdTreeView: break; // no action is attached
    case CmdCascade: m_frame.MdiArea()->cascadeSubWindows(); break;
    case CmdTileHorizontal: m_frame.MdiArea()->TileHorizontally(); break;
    case CmdTileVertical: m_frame.MdiArea()->TileVertically(); break;
    case CmdArrangeIcons: m_frame.MdiArea()->ArrangeIcons(); break;
    case CmdCloseAll: m_frame.MdiArea()->CloseAll(); break;
    case CmdHelp: Help(); break;
    case CmdAbout: About(); break;
    // These twelve numbers all go to TableCommand, which ignores them when no channel table
    // exists.
    case CmdCut: case CmdCopy: case CmdPaste: case CmdFillDown: case CmdDeleteCells: case CmdSelectAll:
    case CmdInsertChannel: case CmdDeleteChannel: case CmdMoveUp: case CmdMoveDown: case CmdClearChannel:
    case CmdSetTx:
        TableCommand(number);
        break;
    case CmdSaveTrace:
        SaveLatestTrace(TTraceStore::DefaultFolder(), m_frame.Services().ws, m_frame.Services().box,
                        m_frame.Services().chooser);
        break;
    default:
        // The recent range is inclusive; for example CmdRecentFirst + 2 opens index 2, the third
        // entry of the recent list.
        if (number >= CmdRecentFirst && number <= CmdRecentLast)
            OpenRecent(number - CmdRecentFirst);
        break;
    }
}

void TMainCommands::PrintReport(bool preview)
{
    TMainServices &s = m_frame.Services();
    // The channel table's editor was closed by the dispatch, so its texts
    // are the committed ones.
    FillReport(s.ws, QFileInfo(m_frame.FileCommands().FileName()).fileName());
    // One time stamp, taken before the choice, is passed to whichever of preview or print runs.
    const QDateTime printedAt = QDateTime::currentDateTime();
    if (preview) {
        TfReportPreview dialog(s.ws.Report, printedAt, s.chooser, s.box, &m_frame);
        dialog.SetMessageCaption(s.ws.Language.Confirmation);
        // The preview is translated before exec so its captions are already in the current
        // language when it shows.
        TranslateForLanguage(&dialog, s.ws.All, true);
        dialog.exec();
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // The report's page setup must be applied before the page count on the next line is computed
    // from this printer.
    UseReportPage(printer);
    QPrintDialog dialog(&printer, &m_frame);
    dialog.setMinMax(1, ReportPageCount(s.ws.Report, printer));
    // Suggests a PDF file name built from the data file's name and the reports folder, for when
    // the user prints to a file.
    OfferPdfFileName(dialog, m_frame.FileCommands().FileName(), s.ws.All.Folders.reports, TPrintout::Report);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A print the user asked for and did not get must not pass in silence.
    if (!RenderReport(s.ws.Report, printer, printedAt))
        s.box.MsgBox(s.ws.Language.Confirmation, PrintFailedText(printer), MsgInformation);
    else
        NoteReportFolder(printer, s.ws.All.Folders);
}

void TMainCommands::PrintChannelSheet()
{
    TMainServices &s = m_frame.Services();
    // The sheet is built before the dialog opens, from the workspace as it is now and with today's
    // date.
    const TChannelSheet sheet =
        ChannelSheetOf(s.ws, QFileInfo(m_frame.FileCommands().FileName()).fileName(), QDate::currentDate());
    QPrinter printer(QPrinter::HighResolution);
    // The dialog's page setup offers the other paper.
    UseSheetPage(printer, DefaultSheetPaper());
    QPrintDialog dialog(&printer, &m_frame);
    // The sheet is always one page, so the page range offered is 1 to 1.
    dialog.setMinMax(1, 1);
    OfferPdfFileName(dialog, m_frame.FileCommands().FileName(), s.ws.All.Folders.reports,
                     TPrintout::ChannelSheet);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!RenderChannelSheet(sheet, printer))
        s.box.MsgBox(s.ws.Language.Confirmation, PrintFailedText(printer), MsgInformation);
    else
        NoteReportFolder(printer, s.ws.All.Folders);
}

void TMainCommands::OpenDataFile(const QString &path)
{
    TFileCommands &files = m_frame.FileCommands();
    // OfferSave returns false when the user cancels or the save fails; the file is then not
    // opened.
    if (files.OfferSave())
        files.OpenFile(path);
}

void TMainCommands::ImportChannels(const QString &path)
{
    channelFiles().ImportFile(path);
}

// A new TChannelFileCommands is built from the current services on each call and returned by
// value.
TChannelFileCommands TMainCommands::channelFiles()
{
    TMainServices &s = m_frame.Services();
    return TChannelFileCommands(s.ws, s.box, s.chooser, &m_frame);
}

void TMainCommands::OpenRecent(int index)
{
    TMainServices &s = m_frame.Services();
    QStringList &recent = s.ws.All.RecentFiles;
    // QStringList::value gives an empty string for an index past the end, so a stale menu item
    // does nothing.
    const QString path = recent.value(index);
    if (path.isEmpty())
        return;
    // A recent file that no longer exists is removed, the menu is rebuilt from the shortened list,
    // and nothing is opened.
    if (!QFileInfo::exists(path)) {
        recent.removeAll(path);
        ShowRecentFiles(&m_frame, recent);
        s.box.MsgBox(s.ws.Language.Confirmation, s.ws.Language.RecentMissing.arg(QDir::toNativeSeparators(path)),
                     MsgInformation);
        return;
    }
    OpenDataFile(path);
}

void TMainCommands::Backups()
{
    TMainServices &s = m_frame.Services();
    TfBackups dialog(s.ws, TBackups().List(), &m_frame);
    dialog.exec();
    // An empty path means the dialog closed without a choice; OfferSave is asked only once a
    // backup has actually been chosen.
    if (dialog.ChosenPath().isEmpty() || !m_frame.FileCommands().OfferSave())
        return;
    m_frame.FileCommands().OpenCopy(dialog.ChosenPath());
}

void TMainCommands::ChannelEdit()
{
    TMainServices &s = m_frame.Services();
    TfBInfoEdit dialog(s.ws, s.box, &m_frame);
    const TfChInfo *channels = m_frame.ChInfo();
    // The edit starts at the channel of the table's current row, or at channel 1 when there is no
    // table.
    dialog.SetInitialChannel(channels ? TChannelStore::ChannelOfRow(channels->CurrentGridRow()) : 1);
    dialog.SetChannelMaximum(s.ws.Channels.ChannelCount());
    dialog.exec();
}

void TMainCommands::BatchChannelEdit()
{
    TMainServices &s = m_frame.Services();
    TfBBatchEdit dialog(s.ws, s.box, &m_frame);
    dialog.SetChannelMaximum(s.ws.Channels.ChannelCount());
    dialog.exec();
}

void TMainCommands::UndoRedo(bool undo)
{
    TWorkspace &ws = m_frame.Services().ws;
    // When the history does nothing (Undo or Redo returns false) the status is left as it is.
    if (undo ? !ws.History.Undo(ws) : !ws.History.Redo(ws))
        return;
    // The step may have been a model or band change.
    m_frame.RefreshStatus();
}

void TMainCommands::ReadFromRadio()
{
    // A read replaces everything being edited, as New and Open do.
    if (!m_frame.FileCommands().OfferSave())
        return;
    // The read leaves ws alone; its whole image is taken once it is done.
    TMainServices &s = m_frame.Services();
    TfReadRadio dialog(s.ws, s.box, &m_frame);
    dialog.exec();
    // A cancelled or failed read leaves the workspace as it was.
    if (!dialog.ReadDone())
        return;
    // This takes the image into the workspace, records an undoable Read step and detaches the data
    // from its file; the backup below is then made from the workspace as read.
    m_frame.LoadReadResult(dialog.Result());
    // A backup is a convenience: one that cannot be saved changes nothing.
    KeepBackup(TBackupKind::Read, s.ws, s.box);
    // Kept as read, as opening a data file keeps them, and named once.
    if (!dialog.Unknown().isEmpty())
        s.box.MsgBox(s.ws.Language.Confirmation,
                     UnknownValuesMessage(s.ws.Language.ReadUnknown, dialog.Unknown(), s.ws), MsgInformation);
}

void TMainCommands::WriteToRadio()
{
    TMainServices &s = m_frame.Services();
    // Asked before the port opens; the data cannot change while the modal
    // write dialog is up, so one answer covers every write made from it.
    if (const QList<TImageFinding> unknown = CheckWrite(ImageOf(s.ws)); !unknown.isEmpty()) {
        const QString question = WriteQuestion(unknown, s.ws);
        if (s.box.MsgBox(s.ws.Language.Confirmation, question, MsgYesNoDefaultNo) != IdYes)
            return;
    }
    // What the radio is about to hold, saved before the port opens.
    KeepBackup(TBackupKind::Write, s.ws, s.box);
    TfWriteRadio dialog(s.ws, s.box, &m_frame);
    dialog.exec();
}

void TMainCommands::ProgramManyRadios()
{
    TMainServices &s = m_frame.Services();
    TfProgramMany dialog(s.ws, s.box, s.chooser, m_frame.FileCommands().FileName(), &m_frame);
    dialog.exec();
}

void TMainCommands::CompareWithFile()
{
    TMainServices &s = m_frame.Services();
    // An empty path means the user cancelled the chooser.
    const QString path = s.chooser.ChooseOpenFile();
    if (path.isEmpty())
        return;
    TImageValues other;
    // The file is read into a separate image, so the workspace is untouched whether or not the
    // read succeeds.
    const TDataFileResult result = ReadDataFile(path, s.ws.Models, s.ws.Bands, other);
    if (!result.ok()) {
        s.box.MsgBox(s.ws.Language.Confirmation, DataFileMessage(result, path, s.ws.Language), MsgInformation);
        return;
    }
    // The unread-bytes message is only a notice: the comparison still opens afterwards.
    if (const QString unread = UnreadBytesMessage(result, QDir::toNativeSeparators(path), s.ws.Language);
        !unread.isEmpty())
        s.box.MsgBox(s.ws.Language.Confirmation, unread, MsgInformation);
    TfCompare dialog(s.ws, other, QFileInfo(path).fileName(), false, &m_frame);
    dialog.exec();
    // The status is refreshed because values taken in the compare window change the workspace.
    m_frame.RefreshStatus();
}

void TMainCommands::CompareWithRadio()
{
    TMainServices &s = m_frame.Services();
    // Unlike ReadFromRadio, no OfferSave is asked here: the read image goes only to the compare
    // window.
    TfReadRadio read(s.ws, s.box, &m_frame);
    read.exec();
    if (!read.ReadDone())
        return;
    TfCompare dialog(s.ws, read.Result(), s.ws.Language.CompareRadio, true, &m_frame);
    dialog.exec();
    m_frame.RefreshStatus();
}

void TMainCommands::ModelInformation()
{
    TMainServices &s = m_frame.Services();
    TfModel dialog(s.ws, &m_frame);
    dialog.exec();
    // A model dialog that was not accepted changes nothing and leaves the status alone.
    if (!dialog.IsAccepted())
        return;
    ApplyModelChoice(s.ws, s.box, m_frame.FileCommands(), dialog.ModelText(), dialog.BandText());
    m_frame.RefreshStatus();
}

void TMainCommands::LanguageSetup()
{
    TMainServices &s = m_frame.Services();
    TfSetLanguage dialog(s.ws.All, s.settings.readPath, &m_frame);
    dialog.exec();
    // ApplyLanguage runs only when the dialog reports that the language changed.
    if (dialog.LanguageChanged())
        ApplyLanguage();
}

void TMainCommands::ApplyLanguage()
{
    TWorkspace &ws = m_frame.Services().ws;
    LoadMessages(ws.Language, ws.All.AppFolder, ws.All.LanguageName);
    UseQtTranslation(ws.All);
    TranslateForLanguage(&m_frame, ws.All, true);
    // The recent items have no captions in the language files: the
    // translation left them empty.
    ShowRecentFiles(&m_frame, ws.All.RecentFiles);
    // This follows the translation because the port panel's text is built from the port caption,
    // which the translation may have changed.
    m_frame.RefreshStatus();
    // The channel table may not exist yet, in which case only the main window is updated.
    if (TfChInfo *table = m_frame.ChInfo())
        table->RefreshLanguage();
}

void TMainCommands::Help()
{
    TMainServices &s = m_frame.Services();
    // The HTML manual is shown by the program itself: a desktop without a
    // browser may hand it to a text editor.
    const QString manual = HelpFilePath(s.ws.All);
    // An HTML manual opens in the program's own help window; any other help file goes through
    // OpenHelp.
    if (IsHtmlManual(manual)) {
        m_frame.ShowManual(manual);
        return;
    }
    // Where the desktop cannot open a compiled help file the user is told
    // where it is, to open it some other way.
    const THelpOpening help = OpenHelp(s.ws.All, s.openUrl);
    // The message appears only when a help file was found but could not be opened; an empty path
    // shows nothing.
    if (!help.path.isEmpty() && !help.opened)
        s.box.MsgBox(s.ws.Language.Confirmation, s.ws.Language.NoHelp.arg(QDir::toNativeSeparators(help.path)),
                     MsgInformation);
}

void TMainCommands::TableCommand(int number)
{
    TfChInfo *table = m_frame.ChInfo();
    // Without a channel table, table commands do nothing.
    if (!table)
        return;
    TChannelTableCommands &commands = table->Commands();
    switch (number) {
    case CmdCut: commands.Cut(); break;
    case CmdCopy: commands.Copy(); break;
    case CmdPaste: commands.Paste(); break;
    case CmdFillDown: commands.FillDown(); break;
    case CmdDeleteCells: commands.DeleteCells(); break;
    case CmdSelectAll: commands.SelectAll(); break;
    case CmdInsertChannel: commands.InsertChannel(); break;
    case CmdDeleteChannel: commands.DeleteChannel(); break;
    case CmdMoveUp: commands.MoveUp(); break;
    case CmdMoveDown: commands.MoveDown(); break;
    case CmdClearChannel: commands.ClearChannel(); break;
    case CmdSetTx: commands.SetTxFromOffset(); break;
    default: break;
    }
}

void TMainCommands::About()
{
    TfFrmAbout about(m_frame.Services().ws.All, &m_frame);
    about.exec();
}

void TMainCommands::InsertFromPlan()
{
    TMainServices &s = m_frame.Services();
    // Without a table or a selection, the insert starts at channel 1. Otherwise the first selected
    // row is mapped to its channel and clamped between 1 and the channel count; with 100 channels,
    // for example, a row mapping to channel 120 gives 100.
    int first = 1;
    if (TfChInfo *table = m_frame.ChInfo()) {
        const TCellRange range = table->Commands().Selection();
        if (!range.isEmpty())
            first = std::clamp(TChannelStore::ChannelOfRow(range.firstRow), 1, s.ws.Channels.ChannelCount());
    }
    TPlanCommands(s.ws, m_frame.FileCommands(), &m_frame).InsertFromPlan(first);
}
