#pragma once
// The desktop message box: the three kinds as modal QMessageBoxes over the
// given parent window.
//
//   kind 1   information icon, OK            -> IdOk
//   kind 2   question icon, Yes (default), No -> IdYes / IdNo; closing: IdNo
//   kind 0x102 (MsgYesNoDefaultNo) the same with No the default
//   kind 22  question icon, Retry (default), Cancel
//                                            -> IdRetry / IdCancel; closing: IdCancel
//   other    nothing is shown                -> IdOk
//
// The button texts are Qt's standard ones, in the language Qt runs in.
//
// Once a box is answered the keyboard goes back where it was: the window
// that was active is activated again, with its focus widget (the one from
// before the box, or where the program has put the focus since). When the
// window has none left (a table's in-place editor closed by the commit that
// raised the box), the nearest widget around the one that had the focus and
// takes it (the table) gets it. A box or dialog that came up meanwhile
// keeps the keyboard.

#include "core/localisation/MsgBox.h"

class QWidget;

class TDesktopMsgBox : public TMsgBox {
public:
    explicit TDesktopMsgBox(QWidget *parent = nullptr);
    void SetParent(QWidget *parent);
    // The texts of buttons that are the program's own (Check Connection...);
    // without them a box shows only Qt's standard buttons.
    void SetTexts(const struct TLanguage *texts);
    int MsgBox(const QString &caption, const QString &text, int kind) override;

private:
    QWidget *m_parent = nullptr;
    const TLanguage *m_texts = nullptr;
};
