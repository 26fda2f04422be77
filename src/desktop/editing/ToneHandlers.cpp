/*
 * Connects each tone selector of a dialog to two handlers. A committed text goes to Exit, which
 * normalises it against the workspace's none text and either shows ErrTone or emits ToneTaken. A
 * double click goes to Pick, which runs the tone picker and then passes a picked tone through Exit
 * as if it had been typed.
 */
#include "desktop/editing/ToneHandlers.h"

#include "core/localisation/MsgBox.h"
#include "core/workspace/Workspace.h"
#include "desktop/editing/ToneSelector.h"

TToneHandlers::TToneHandlers(const TWorkspace &ws, TMsgBox &box, QWidget *dialog,
                             std::initializer_list<TToneSelector *> selectors)
    : QObject(dialog), m_ws(ws), m_box(box), m_dialog(dialog), m_selectors(selectors)
{
    for (TToneSelector *selector : m_selectors) {
        // Each lambda captures its own selector, so one handler serves every selector. The
        // connections end with this object, which is a child of the dialog.
        connect(selector, &TToneSelector::ValueChanged, this, [this, selector] { Exit(selector); });
        connect(selector, &TToneSelector::DoubleClicked, this, [this, selector] { Pick(selector); });
    }
}

void TToneHandlers::SetHeld(bool held)
{
    m_held = held;
}

void TToneHandlers::CommitAll()
{
    for (TToneSelector *selector : m_selectors)
        selector->Commit();
}

void TToneHandlers::Exit(TToneSelector *selector)
{
    if (m_held)
        return;
    if (!selector->Normalise(m_ws.Channels.Texts().None)) {
        m_box.MsgBox(m_ws.Language.Caution, m_ws.Language.ErrTone, MsgInformation);
        return;
    }
    emit ToneTaken();
}

void TToneHandlers::Pick(TToneSelector *selector)
{
    if (selector->PickTone(m_ws.All, m_dialog))
        Exit(selector);
}
