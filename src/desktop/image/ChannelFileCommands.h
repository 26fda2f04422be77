#pragma once
// File ▸ Import and File ▸ Export: the channel table of the current model
// from and to CSV files, in our own layout or the interchange layout of
// other programmers' channel lists.
//
// An import replaces the channel table alone (model, band, settings and
// messages stay, as orvel-cli import --base does with the current data). It
// is built apart first; a file that cannot be read or holds rows the table
// refuses is named with its reasons (worded by the message table, so in the
// user's language) and changes nothing. A channel list of other programmers
// that is longer than the radio opens the rows dialog (TfImportRows), where
// the rows are chosen; for any other file, when
// something cannot be carried, the list (by line) is shown with the
// question whether to go on, No being the default. Applied, the import is
// one undoable step, which sets Modified.

#include "core/interchange/ImportFinding.h"

#include <QString>
#include <QStringList>

class QWidget;
class TFileChooser;
class TMsgBox;
struct TLanguage;
struct TWorkspace;

// A finding's reason in the user's language, without its line.
QString ImportFindingReason(const TImportFinding &finding, const TLanguage &messages);
// What an import says, in the user's language: a summary line per reason
// (when there is more than one finding), then each finding with its line.
QStringList ImportFindingLines(const QList<TImportFinding> &findings, const TLanguage &messages);

class TChannelFileCommands {
public:
    // parent: the window the rows dialog belongs to.
    TChannelFileCommands(TWorkspace &ws, TMsgBox &box, TFileChooser &chooser, QWidget *parent = nullptr);

    // The import dialog, then ImportFile. False when cancelled or refused.
    bool Import();
    // The import of path, as described above. True when the table was
    // replaced.
    bool ImportFile(const QString &path);
    // The export dialog, then the table in the layout chosen there, saved
    // whole (a failed save names its reason and keeps the old file).
    bool Export();

private:
    // The names of the layouts in the file dialogs, ours first.
    QStringList layoutNames() const;
    void show(const QString &text);

    TWorkspace &m_ws;
    TMsgBox &m_box;
    TFileChooser &m_chooser;
    QWidget *m_parent;
};

// Saves bytes whole at path; a failure is shown (CannotSave with the
// system's reason) and the old file stays. For the files the desktop
// writes besides data files: channel tables and serial traces.
bool SaveFileOrSay(const QString &path, const QByteArray &bytes, const TWorkspace &ws, TMsgBox &box);
