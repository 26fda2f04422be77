#pragma once
// What each command number of the main window does, once the dispatch has
// closed the channel table's editing. Dialogs are created for one command,
// shown modally and freed.

#include <QString>

class TChannelFileCommands;
class TfMainFrm;
enum class TBackupKind;

class TMainCommands {
public:
    explicit TMainCommands(TfMainFrm &frame);

    // Runs command number; a number without a command does nothing.
    void Run(int number);

    // Setup: the model dialog and the choice applied.
    void ModelInformation();
    // Setup: the language dialog; a new language is taken at once.
    void LanguageSetup();
    // After a language change: messages, Qt's own texts, window texts,
    // status and the channel table in the new language.
    void ApplyLanguage();

    // File: Print (preview false) and Print Preview (true). The report's
    // datasets are rebuilt from the windows as they are now, then shown in
    // the preview window or printed through the print dialog; cancelling the
    // dialog prints nothing, and a print that fails once the dialog was
    // accepted says so in a message.
    void PrintReport(bool preview);

    // File: a data file the user named outside the open dialog (a drop, a
    // recent file) opens as Open opens the chosen one, OfferSave first.
    void OpenDataFile(const QString &path);
    // File: a channel table the user named outside the import dialog (a
    // drop) is imported as Import imports the chosen one.
    void ImportChannels(const QString &path);

private:
    // The channel table's clipboard and row commands (IsTableCommand).
    void TableCommand(int number);
    // The help file in the desktop's browser; NoHelp names the file when
    // the desktop cannot open it.
    void Help();
    void About();
    void ChannelEdit();
    void BatchChannelEdit();
    // Edit: undo (or redo) the history's next step; the status follows the
    // model and band it brings back.
    void UndoRedo(bool undo);
    // The read dialog, after OfferSave: a save the user asked for and did
    // not get stops the read before the dialog opens.
    void ReadFromRadio();
    // File: recent file index (0 the most recent) opens as OpenDataFile; a
    // file that is gone leaves the list, and RecentMissing says so.
    void OpenRecent(int index);
    // File: the backups dialog; the backup chosen opens as a copy
    // (TFileCommands::OpenCopy), OfferSave first, so that Save asks for a
    // name instead of writing over the backup.
    void Backups();
    TChannelFileCommands channelFiles();
    // The write dialog; first WriteQuestion (No by default) when a write
    // would send values the radio does not know or channels outside the
    // band.
    void WriteToRadio();
    // Program: the window that writes many radios at once.
    void ProgramManyRadios();
    // The compare window against a data file chosen as Open chooses one, or
    // against what the radio holds (read with the read dialog; nothing in
    // the table changes until a value is taken).
    void CompareWithFile();
    // File: the one-page channel sheet, through the print dialog, on the
    // paper of the user's locale unless the dialog's page setup says
    // otherwise.
    void PrintChannelSheet();
    void CompareWithRadio();
    // Edit: Insert from Channel Plan, from the first selected channel on.
    void InsertFromPlan();

    TfMainFrm &m_frame;
};
