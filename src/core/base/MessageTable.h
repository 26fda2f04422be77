#pragma once
// The message table: every message text the program shows, each field named
// after its key in section "Language" of a language file. The built-in texts
// are Chinese; a language file replaces them.

#include <QString>
#include <span>

struct TLanguage {
    QString Confirmation; // caption of every message box but the range messages
    QString ExitProgram;
    QString SaveProgram;
    QString Channel;
    QString Info;
    QString OutRange;
    QString Caution;      // caption of the frequency range messages
    QString FChBigT;
    QString Close;
    QString Open;
    QString ComError;
    QString ModError;
    QString ClearData;
    QString Modforce;
    QString ModelDiffers;  // before Modforce: %1, %2 the radio's model name and code, %3, %4 the data's
    QString RadioUnknownModel; // the same for a code the catalogue lacks: %1 the code, %2, %3 the data's
    QString RadioCannotHold; // before Modforce: what the radio's model cannot hold; a list follows
    QString AboveModel;    // a typed frequency above the model: %1 typed, %2 model, %3 its limit, %4 put in
    QString BelowModel;    // the same below the model
    QString All;
    QString ErrRange;
    QString ModelType;
    QString Frequency;
    QString ReadOk;
    QString WriteOk;
    QString LPortError;
    QString BadFile;      // a data file shorter than its layout
    QString VerifyError;  // read-back after a write differs; %1 is the block address
    QString PartlyWritten; // after ComError: a write failed once the radio had been sent frames
    QString WriteVerified; // WriteOk of a write read back and found equal
    QString VerifyUnfinished; // every block written, the read-back broke off; %1 is the block it stopped at
    QString PortBusy;     // after LPortError: another program holds the port
    QString PortHeldBy;   // the same, the program known: %1 its name, %2 its process number
    QString CheckButton;  // the button beside Retry when a radio gave no answer
    QString NotDataFile;  // a file opened as a data file is none (a random file named .dat)
    QString DataFileTooLarge; // a file opened as a data file is far larger than any: %1 the file, %2 the limit in KiB
    QString DataFileExtra; // a data file opened with bytes past its end: %1 how many, %2 the file
    QString UnknownValues; // an opened data file holds values the radio does not know; a list follows
    QString ReadUnknown; // a read brought values the radio does not know, kept as read; a list follows
    QString WriteUnknown; // the Yes/No question before writing such values; a list follows
    QString WriteOutsideBand; // the Yes/No question before writing channels outside the band %1; a list follows
    QString OutsideBandValue; // a frequency of that list: %1 the frequency, %2 the band
    QString MoreValues;   // the end of such a list; %1 is how many more it holds
    QString NoHelp;       // the desktop cannot open the help; %1 is the help file's path
    QString ErrTone;      // a typed tone that is no tone was refused; the previous one stays
    QString NoSuchPort;   // a typed port is neither in the port list nor a device; %1 is the text
    QString FindNoRadio;  // Find Radio: no port of the list answered
    QString FindSeveral;  // Find Radio: radios on several ports; %1 names them, the first is chosen
    QString FindFound;    // Find Radio: one radio; %1 its model, %2 the port chosen
    QString FindModelUnknown; // the model of a radio the catalogue lacks; %1 its code
    QString ManyCancelled; // Program Many Radios: the result of a write cancelled
    QString ManyNoPorts;  // Program Many Radios: Start with no ticked port that has a radio
    QString ManyNoMaster; // Program Many Radios: Read Master with no row chosen
    QString ManyLogFailed; // Program Many Radios: a row did not reach the log; %1 is the reason
    QString UndoStep;     // Edit menu: undo the step named %1
    QString RedoStep;     // Edit menu: redo the step named %1
    // The names of the undoable steps, for UndoStep and RedoStep.
    QString StepCellEdit;
    QString StepChannelEdit;
    QString StepBatchEdit;
    QString StepPaste;
    QString StepCut;
    QString StepFillDown;
    QString StepClearCells;
    QString StepInsertChannel;
    QString StepDeleteChannel;
    QString StepMoveChannels;
    QString StepClearChannel;
    QString StepImport;
    QString StepRead;
    QString StepModelChange;
    QString StepFunctionSetting;
    QString StepEmbeddedMessage;
    QString StepTakeCompared;
    QString StepSetTx;
    QString ImportFailed;  // a channel file cannot be imported; %1 is the file, the reasons follow
    QString ImportNotes;   // what of the file %1 cannot be carried; a list by line follows
    QString ImportApply;   // the Yes/No question after that list
    QString CannotSave;    // %1 is the file, %2 the system's reason
    QString RecentMissing; // a recent file %1 is gone and leaves the list
    QString BackupFailed;  // the automatic backup of a transfer; %1 is the reason
    QString BackupRead;    // the kinds of backup in the backups list
    QString BackupWrite;
    QString NoTrace;       // Save Serial Trace with no trace kept
    QString OrvelCsv;      // the file dialogs' names of the CSV layouts
    QString OtherCsv;
    QString TraceFile;     // the file dialog's name of a serial trace
    QString DataFile;      // the file dialogs' name of a data file
    // The kind column of Qt's own file dialog, which Qt's catalogue leaves
    // English: a folder, and a file of the suffix %1.
    QString FileFolder;
    QString FileOfKind;
    QString ImportTitle;   // the titles of the import and export file dialogs
    QString ExportTitle;
    QString PasteRefused;  // a paste or fill down took values otherwise or not at all; a list follows
    // Why a value of that list, by its cell, was not taken as given.
    QString PasteNotFrequency;
    QString PasteOutsideModel;
    QString PasteOutsideBand;
    QString PasteNotTone;
    QString PasteNotOption;
    QString PasteNoChannel;
    QString PasteCutOff;   // %1 values lay past the last channel or column
    QString PasteRowNotPasted; // channel %1's row was not pasted; its bad values follow
    QString InsertRefused; // Insert Channel while the last channel is in use
    // The reasons of a channel file import, one per kind of finding; the
    // values of the finding are %1, %2, ... (see ImportFinding.h).
    QString ImportLine;    // %1 is the line, %2 the reason
    QString ImportTooLarge; // %1 is the limit in MiB
    QString ImportNotUtf8;
    QString ImportUnclosedQuote;
    QString ImportNoRows; // a channel file with no channel rows: nothing is imported
    QString ImportNoneCarried; // a channel list none of whose rows can be carried: nothing is imported
    QString ImportUnknownColumn;
    QString ImportColumnTwice;
    QString ImportNoColumn;
    QString ImportChannelNumber;
    QString ImportTooManyRows;
    QString ImportChannelTwice;
    QString ImportLocation;
    QString ImportLocationTwice;
    QString ImportPastLast;
    QString ImportNotFrequency;
    QString ImportOutsideModel;
    QString ImportOutsideBand;
    QString ImportNotTone;
    QString ImportNotOption;
    QString ImportDuplex;
    QString ImportCrossMode;
    QString ImportToneMode;
    QString ImportPolarity;
    QString ImportNotDcs;
    QString ImportNotCtcss;
    QString ImportMode;
    QString ImportSkip;
    QString ImportPower;
    QString ImportNoSuchColumn;
    QString ImportTx;      // the TX worked out from Duplex and Offset
    QString ImportSplitTx; // the TX given by Offset with Duplex split
    QString ImportNotChosen; // a row of a list that was not chosen; %1 its Location
    QString ImportSumPastLast; // the summary of an import, one line per reason: %1 how many, %2 the lines, %3 the channels
    QString ImportSumNotChosen;
    QString ImportSumNames;
    QString ImportSumOutsideModel;
    QString ImportSumOutsideBand;
    QString ImportSumMode;
    QString ImportSumOther;
    QString ImportChosen; // the rows dialog: %1 rows ticked of %2, %3 the channels
    QString SheetFile; // the channel sheet's header: the data file's name and the date follow
    QString SheetDate;
    QString CompareChannel; // a channel in a list of differences; %1 its number
    QString CompareMessageA; // the embedded messages in a list of differences
    QString CompareMessageB;
    QString CompareSame; // the compare window when nothing differs; %1 the other side
    QString CompareOtherModel; // the compare window when the model or band differ; %1 the other side
    QString CompareRadio; // the other side of a comparison with the radio
    QString CompareRadioTitle; // the compare window's title of the radio's side
    QString CompareThis; // the compare window's title of the open table's side
    QString CompareTakeRadio; // the compare window's buttons: the chosen rows, and every difference
    QString CompareTakeFile;
    QString CompareTakeAll;
    // A Cancel button once there is nothing left to cancel (Batch Channel
    // Edit after a fill): "&Close".
    QString CloseButton;
    QString ImportNotList; // a channel plan whose header names no Location and Frequency
    QString PlanBroken;    // a channel plan that cannot be listed: %1 the file, %2 the reason with its line
    QString PlanBandAdvice; // %1 the plan, %2 the band in use, %3 the band that holds it
    QString PlanNoBand;    // no band of the model holds every frequency of plan %1
    QString PlanOwnFolder; // where own plans go: %1 the folder
    QString PlanInsertRoom; // Insert from Channel Plan: %1 channels from channel %2 on
};

// One row of the message key table: the key in the language file, the field
// it fills and the built-in text used when the file or the key is missing.
struct TMessageKey {
    const char *key;
    QString TLanguage::*field;
    const char16_t *builtIn;
};

// The message keys in declaration order (the 21 keys of the radio family's
// language files, then BadFile, VerifyError, PartlyWritten, WriteVerified, VerifyUnfinished, PortBusy,
// PortHeldBy, CheckButton, NotDataFile, DataFileTooLarge, DataFileExtra, UnknownValues, ReadUnknown, WriteUnknown,
// WriteOutsideBand, OutsideBandValue,
// MoreValues, NoHelp, ErrTone, NoSuchPort, the texts of Find Radio and of
// Program Many Radios, then the
// undo texts UndoStep, RedoStep and the step names, and so on in the order
// of the fields).
std::span<const TMessageKey> MessageKeys();

// Fills every field of table with its built-in text.
void SetBuiltInMessages(TLanguage &table);
