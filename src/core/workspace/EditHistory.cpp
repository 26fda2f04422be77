/*
 * Keeps whole-image snapshots in m_states with an index for the current one and two marked
 * indexes, saved and blank. Record, RecordAlways and a closing TEditScope all go through push,
 * which appends, merges or drops a state; Undo and Redo move the index and give the snapshot back
 * with TakeImage. Every change ends in changed, which derives Modified from the three indexes and
 * calls the listener. A scope raises a shared depth counter that blocks push, Undo and Redo until
 * the outermost scope records once. Reset must run with a current model first, since push refuses
 * while m_current is -1.
 */
#include "core/workspace/EditHistory.h"

#include "core/workspace/ImageContent.h"
#include "core/workspace/Workspace.h"

void TEditHistory::Reset(TWorkspace &ws)
{
    m_states.clear();
    // All three indexes at -1 mean an empty history: push refuses, and changed clears Modified
    // because m_current is below zero.
    m_current = m_saved = m_blank = -1;
    m_scopeDepth = 0;
    if (ws.All.CurrentModel) {
        // The starting state's step is never shown: UndoStep reads m_states[m_current] only when
        // m_current > 0.
        m_states.push_back({TEditStep::CellEdit, ImageOf(ws), {}});
        m_current = m_saved = 0;
    }
    changed(ws);
}

bool TEditHistory::Record(TWorkspace &ws, TEditStep step, const QString &mergeKey)
{
    return push(ws, step, mergeKey, false);
}

bool TEditHistory::RecordAlways(TWorkspace &ws, TEditStep step)
{
    return push(ws, step, {}, true);
}

bool TEditHistory::push(TWorkspace &ws, TEditStep step, const QString &mergeKey, bool always)
{
    // Records nothing inside a scope, before a Reset that found a model, or while no model is
    // current.
    if (m_scopeDepth > 0 || m_current < 0 || !ws.All.CurrentModel)
        return false;
    TImageValues image = ImageOf(ws);
    const bool unchanged = image == m_states[m_current].image;
    if (unchanged && !always) {
        // Whatever flagged a change made none the file would show.
        changed(ws);
        return false;
    }
    // A merge needs a state before the current one to compare against (m_current > 0) and nothing
    // undone since (no redo states), so a merged step can always be undone as one.
    const bool merge = !mergeKey.isEmpty() && m_current > 0 && !CanRedo()
                       && m_states[m_current].mergeKey == mergeKey && m_states[m_current].step == step;
    if (merge) {
        // The current state's image is about to change, so a saved or blank mark on it would no
        // longer be true.
        if (m_saved == m_current)
            m_saved = -1;
        if (m_blank == m_current)
            m_blank = -1;
        // A selector stepped A to B and back to A removes the step entirely; if m_saved named the
        // state before, it still does, so Modified clears again.
        if (image == m_states[m_current - 1].image) {
            // Stepped back to where the step began: no step at all.
            m_states.pop_back();
            --m_current;
        } else {
            m_states[m_current].image = std::move(image);
        }
        changed(ws);
        return true;
    }
    // Drops the redo states; a saved or blank mark on a dropped state is lost.
    m_states.resize(m_current + 1);
    if (m_saved > m_current)
        m_saved = -1;
    if (m_blank > m_current)
        m_blank = -1;
    m_states.push_back({step, std::move(image), mergeKey});
    ++m_current;
    // Keeps the start state plus kMaxSteps steps. Erasing the front shifts every index down by
    // one, and a mark on index 0 becomes -1 because that state is gone: with 502 states, m_current
    // 501 becomes 500, m_saved 7 becomes 6, m_saved 0 becomes -1.
    if (int(m_states.size()) > kMaxSteps + 1) {
        m_states.erase(m_states.begin());
        --m_current;
        m_saved = m_saved > 0 ? m_saved - 1 : -1;
        m_blank = m_blank > 0 ? m_blank - 1 : -1;
    }
    changed(ws);
    return true;
}

void TEditHistory::MarkSaved(TWorkspace &ws)
{
    // An empty history has no state to mark; Reset builds one when a model is current, and leaves
    // the history empty otherwise.
    if (m_current < 0)
        return Reset(ws);
    // What the file holds now is the current state, even when something
    // changed without a step (there is none such, but the file is the truth).
    m_states[m_current].image = ImageOf(ws);
    m_saved = m_current;
    changed(ws);
}

void TEditHistory::ForgetSaved(TWorkspace &ws)
{
    m_saved = -1;
    changed(ws);
}

void TEditHistory::MarkBlank(TWorkspace &ws)
{
    // With an empty history this sets m_blank to -1, naming nothing.
    m_blank = m_current;
    changed(ws);
}

TEditStep TEditHistory::UndoStep() const
{
    return CanUndo() ? m_states[m_current].step : TEditStep::CellEdit;
}

TEditStep TEditHistory::RedoStep() const
{
    return CanRedo() ? m_states[m_current + 1].step : TEditStep::CellEdit;
}

bool TEditHistory::Undo(TWorkspace &ws)
{
    if (!CanUndo() || m_scopeDepth > 0)
        return false;
    // restore also sets m_current, so the step to redo is the one just undone.
    restore(ws, m_current - 1);
    return true;
}

bool TEditHistory::Redo(TWorkspace &ws)
{
    if (!CanRedo() || m_scopeDepth > 0)
        return false;
    restore(ws, m_current + 1);
    return true;
}

void TEditHistory::restore(TWorkspace &ws, int index)
{
    // Every state here was taken from a workspace with a model.
    TakeImage(ws, m_states[index].image);
    m_current = index;
    changed(ws);
}

void TEditHistory::changed(TWorkspace &ws)
{
    // Clear when the current state is the saved or the blank one: with m_saved 3, m_current 3
    // gives false; one undo to 2 gives true unless m_blank is 2.
    ws.All.Modified = m_current >= 0 && m_current != m_saved && m_current != m_blank;
    if (m_listener)
        m_listener();
}

TEditScope::TEditScope(TWorkspace &ws, TEditStep step, bool always) : m_ws(ws), m_step(step), m_always(always)
{
    ++m_ws.History.m_scopeDepth;
}

TEditScope::~TEditScope()
{
    // An inner scope only lowers the depth; the outermost records the scope's step with no merge
    // key, so a scope's step never merges with another.
    if (--m_ws.History.m_scopeDepth > 0)
        return;
    m_ws.History.push(m_ws, m_step, {}, m_always);
}

QString EditStepName(const TLanguage &messages, TEditStep step)
{
    // Every TEditStep has a case; the empty return only answers a value outside the enumeration.
    switch (step) {
    case TEditStep::CellEdit: return messages.StepCellEdit;
    case TEditStep::ChannelEdit: return messages.StepChannelEdit;
    case TEditStep::BatchEdit: return messages.StepBatchEdit;
    case TEditStep::Paste: return messages.StepPaste;
    case TEditStep::Cut: return messages.StepCut;
    case TEditStep::FillDown: return messages.StepFillDown;
    case TEditStep::ClearCells: return messages.StepClearCells;
    case TEditStep::InsertChannel: return messages.StepInsertChannel;
    case TEditStep::DeleteChannel: return messages.StepDeleteChannel;
    case TEditStep::MoveChannels: return messages.StepMoveChannels;
    case TEditStep::ClearChannel: return messages.StepClearChannel;
    case TEditStep::Import: return messages.StepImport;
    case TEditStep::Read: return messages.StepRead;
    case TEditStep::ModelChange: return messages.StepModelChange;
    case TEditStep::FunctionSetting: return messages.StepFunctionSetting;
    case TEditStep::EmbeddedMessage: return messages.StepEmbeddedMessage;
    case TEditStep::TakeCompared: return messages.StepTakeCompared;
    case TEditStep::SetTx: return messages.StepSetTx;
    }
    return {};
}

QString UndoCaption(const TLanguage &messages, const TEditHistory &history)
{
    const QString name = history.CanUndo() ? EditStepName(messages, history.UndoStep()) : QString();
    // simplified() trims and collapses the whitespace an empty name leaves, so the caption has no
    // trailing space.
    return messages.UndoStep.arg(name).simplified();
}

QString RedoCaption(const TLanguage &messages, const TEditHistory &history)
{
    const QString name = history.CanRedo() ? EditStepName(messages, history.RedoStep()) : QString();
    return messages.RedoStep.arg(name).simplified();
}
