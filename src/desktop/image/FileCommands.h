#pragma once
// The file commands New, Open, Save and Save As, with their questions, and
// the current data file name they keep. The main window runs them from its
// dispatch, its close query and the model change.
//
// Unsaved work is never dropped silently: every command that would discard
// modified data first offers to save it (OfferSave), and a save that the
// user cancels or that fails stops that command. A file that cannot be
// opened, or is refused, changes nothing, the current file name included,
// so a later Save cannot overwrite it with other data.

#include <QObject>
#include <QString>

class TFileChooser;
class TMsgBox;
struct TWorkspace;

class TFileCommands : public QObject {
    Q_OBJECT
public:
    TFileCommands(TWorkspace &ws, TMsgBox &box, TFileChooser &chooser, QObject *parent = nullptr);

    // The full path of the data file being edited; empty when the channels
    // come from no file.
    QString FileName() const { return m_fileName; }
    // Undo and redo leave it as it is: which file Save writes changes only
    // by the commands below (and what replaces the data as they do).
    void SetFileName(const QString &path);
    // After a step that replaced the data with what came from no file (a
    // read, a model change, a channel plan): no file name, and no state of
    // the history counts as saved any more, so that undoing the step shows
    // the old data unsaved (Save asks for a name) rather than saved.
    void DetachFromFile();

    // When Modified is set: asks SaveProgram (Yes/No/Cancel) and saves on
    // Yes. False when the user said Cancel (or Escape, or closed the box),
    // or said Yes and the save was cancelled or failed: the caller must then
    // stop and change nothing. True otherwise (nothing to save, No, saved).
    bool OfferSave();

    // OfferSave, then an empty table: settings reset, rows emptied for the
    // current model, no file name, Modified cleared. False (and nothing
    // changed) when the offered save did not happen.
    bool New();
    // The reset of New without the question, with a fresh undo history.
    void StartEmpty();
    // New for a model or band just selected: OfferSave, then the reset of
    // New as one undoable step (ModelChange), so that undoing it brings back
    // the previous model with its table. Modified is clear after it, as
    // after New. False as New.
    bool NewForModel();
    // OfferSave, then the open dialog and OpenFile. False when stopped,
    // cancelled or refused.
    bool Open();
    // Loads path: on success it becomes the file name and Modified is
    // cleared; on failure the reason is shown and nothing changes. A file
    // holding values the radio does not know opens as stored, and one
    // message (UnknownValues) names them.
    bool OpenFile(const QString &path);
    // Loads path as OpenFile does, but it does not become the file name (a
    // backup, say): Save then asks for one, so the copy is never overwritten
    // unasked.
    bool OpenCopy(const QString &path);
    // Writes the current file, or asks for a name first when there is none.
    // The file name changes only when the file was written. A failed save
    // keeps the old file whole and Modified set.
    bool Save();
    // Forgets the file name, then Save (which asks for a name). Cancelled,
    // the window is left without a file name.
    bool SaveAs();

signals:
    // The file name, the model, the band or the data changed: the main
    // window refreshes its status and caption.
    void StatusChanged();
    // A data file was opened or saved under path (the recent files).
    void FileUsed(const QString &path);

private:
    bool saveTo(const QString &path);
    // Loads path; fileName becomes the file name.
    bool open(const QString &path, const QString &fileName);
    void clearData(); // settings reset, rows emptied
    void showFailure(const QString &text);

    TWorkspace &m_ws;
    TMsgBox &m_box;
    TFileChooser &m_chooser;
    QString m_fileName;
};
