#pragma once
// The one way the program shows a message: an information box, a Yes/No
// question, a Yes/No/Cancel question or a Retry/Cancel question. The desktop program shows real boxes;
// tests script the answers; the command-line tool prints and answers itself.

#include <QString>

// Kinds of box (the kind argument of MsgBox).
enum TMsgKind : int {
    MsgInformation = 1,  // OK
    MsgYesNo = 2,        // Yes, No
    // Yes, No, Cancel: "save first?" before something replaces the data.
    // Escape and closing the box are Cancel, which changes nothing.
    MsgYesNoCancel = 3,
    // Yes, No with No the default (kind 2 plus the "second button is the
    // default" flag): for a question where a hasty Enter must not do harm.
    MsgYesNoDefaultNo = 0x102,
    MsgRetryCancel = 22, // Retry, Cancel
    // Retry, Check Connection..., Cancel: a radio that gave no answer at all.
    // A box that cannot offer the check shows Retry and Cancel alone.
    MsgRetryCheckCancel = 0x116,
};

// Results: the button identifiers of the system's message box.
enum TMsgResult : int {
    IdOk = 1,
    IdCancel = 2,
    IdRetry = 4,
    IdYes = 6,
    IdNo = 7,
    IdCheck = 0x100, // Check Connection... (MsgRetryCheckCancel)
};

class TMsgBox {
public:
    virtual ~TMsgBox() = default;
    // Shows a modal box of the given kind and returns the pressed button.
    // A kind other than 1, 2, 3, 0x102, 22 and 0x116 shows nothing and returns IdOk.
    virtual int MsgBox(const QString &caption, const QString &text, int kind) = 0;
};
