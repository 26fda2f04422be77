/*
 * Records each box of a known kind and answers it from the script, so tests never block on a
 * dialog.
 */
#include "ScriptedMsgBox.h"

int ScriptedMsgBox::MsgBox(const QString &caption, const QString &text, int kind)
{
    // Unknown kinds are neither recorded nor scripted; they get IdOk.
    if (kind != MsgInformation && kind != MsgYesNo && kind != MsgYesNoDefaultNo && kind != MsgYesNoCancel
        && kind != MsgRetryCancel && kind != MsgRetryCheckCancel)
        return IdOk;
    shown.append({caption, text, kind});
    if (whileShown)
        whileShown(shown.last());
    // Information boxes never use up a scripted answer.
    if (kind == MsgInformation)
        return IdOk;
    return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
}

QStringList ScriptedMsgBox::texts() const
{
    QStringList out;
    for (const Shown &s : shown)
        out.append(s.text);
    return out;
}
