#pragma once
// The undo history of everything a data file holds: the model and band, the
// channel table, the function settings and the embedded messages. Each step
// keeps the whole typed image after it (ImageOf: a few kilobytes), so undoing
// a step gives back exactly what the data held before it, whatever kind of
// change the step was.
//
// The history also owns the unsaved-changes flag: after every step, undo and
// redo, Modified is set exactly when the current state is not the one last
// saved or opened. Loading a file or starting empty begins a fresh history;
// saving marks the current state as the saved one (DataFile does both).

#include "core/image/ImageValues.h"

#include <QString>
#include <functional>
#include <vector>

struct TLanguage;
struct TWorkspace;

// What a step did, for its name in the Edit menu ("Undo Paste"). The names
// come from the message table (EditStepName).
enum class TEditStep {
    CellEdit,
    ChannelEdit,
    BatchEdit,
    Paste,
    Cut,
    FillDown,
    ClearCells,
    InsertChannel,
    DeleteChannel,
    MoveChannels,
    ClearChannel,
    Import,
    Read,
    ModelChange,
    FunctionSetting,
    EmbeddedMessage,
    TakeCompared, // values taken from the other side of a comparison
    SetTx,        // TX made from RX, duplex and offset
};

class TEditHistory {
public:
    // At most this many steps are kept; the oldest go first.
    static constexpr int kMaxSteps = 500;

    // A fresh history whose only state is the workspace as it stands, which
    // counts as saved: Modified cleared. Without a current model the history
    // stays empty and records nothing until the next Reset.
    void Reset(TWorkspace &ws);
    // Ends a step: when the workspace's image differs from the current state
    // (or always, for a step that replaces the whole table, such as a read),
    // the steps that could be redone are dropped and this one becomes the
    // current state. A step carrying the same non-empty merge key as the
    // current one, with nothing undone since, replaces it instead (a selector
    // stepping through its items makes one step), or drops it when the
    // workspace is back where that step began. Inside a TEditScope nothing
    // is recorded: the scope records once when it ends. Modified follows.
    // True when a step was added or merged.
    bool Record(TWorkspace &ws, TEditStep step, const QString &mergeKey = {});
    bool RecordAlways(TWorkspace &ws, TEditStep step);
    // The current state is what the file now holds: Modified cleared.
    void MarkSaved(TWorkspace &ws);
    // The data now goes by another file, or by none (a read, a model
    // change): no state of the history is what that file holds, so undoing
    // back to what was saved before sets Modified too. Which file Save
    // writes is no step of the history: it changes only with Open, New,
    // Save As (and what replaces the data as they do), never by undo or redo.
    void ForgetSaved(TWorkspace &ws);
    // The current state is a fresh table no file holds yet (what a model
    // change leaves, as New does): like the saved state it has nothing to
    // save, so Modified is clear there too. One such state at a time.
    void MarkBlank(TWorkspace &ws);

    bool CanUndo() const { return m_current > 0; }
    bool CanRedo() const { return m_current + 1 < int(m_states.size()); }
    // The step an undo or a redo would take back or do again; only
    // meaningful when CanUndo / CanRedo.
    TEditStep UndoStep() const;
    TEditStep RedoStep() const;
    // Puts the workspace back to the state before the current step, or
    // forward to the next one (model, band, channels, settings, messages);
    // Modified follows. False when there is nothing to undo or redo.
    bool Undo(TWorkspace &ws);
    bool Redo(TWorkspace &ws);

    // Called after every change of the history (a step, undo, redo, reset,
    // save): the Edit menu renames its items.
    void SetListener(std::function<void()> listener) { m_listener = std::move(listener); }

private:
    friend class TEditScope;
    struct State {
        TEditStep step = TEditStep::CellEdit; // the step that led here
        TImageValues image;
        QString mergeKey;
    };
    bool push(TWorkspace &ws, TEditStep step, const QString &mergeKey, bool always);
    void restore(TWorkspace &ws, int index);
    void changed(TWorkspace &ws);

    std::vector<State> m_states; // m_states[0] is the starting state
    int m_current = -1;
    int m_saved = -1; // -1: the saved state is no longer in the history
    int m_blank = -1; // the state MarkBlank named, -1: none
    int m_scopeDepth = 0;
    std::function<void()> m_listener;
};

// One step made of many changes (a paste, a row command, an import): the
// Record calls made while it is open are ignored, and it records its own
// step when it ends. Scopes nest; only the outermost records.
class TEditScope {
public:
    TEditScope(TWorkspace &ws, TEditStep step, bool always = false);
    ~TEditScope();
    TEditScope(const TEditScope &) = delete;
    TEditScope &operator=(const TEditScope &) = delete;

private:
    TWorkspace &m_ws;
    TEditStep m_step;
    bool m_always;
};

// The step's name in the current language ("Paste"), and the Edit menu's
// captions for undoing and redoing the history's next step ("&Undo Paste",
// "&Redo Paste"; "&Undo" and "&Redo" when there is none).
QString EditStepName(const TLanguage &messages, TEditStep step);
QString UndoCaption(const TLanguage &messages, const TEditHistory &history);
QString RedoCaption(const TLanguage &messages, const TEditHistory &history);

