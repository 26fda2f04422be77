/*
 * Shows a modal message box for a message kind and turns the button pressed into a result id.
 * Information boxes have one OK button and return IdOk. The question kinds take their icon, two
 * buttons, default button and results from a table of layouts. An unknown kind shows nothing and
 * returns IdOk.
 */
#include "localisation/DesktopMsgBox.h"

#include <QMessageBox>

namespace {

struct TBoxLayout {
    QMessageBox::Icon icon;
    QMessageBox::StandardButton first; // the default button, unless secondDefault
    QMessageBox::StandardButton second;
    // When true the second button is the default, so Enter picks it.
    bool secondDefault;
    int firstResult;
    int secondResult; // also the result of closing the box
};

// The question kinds; information has one button and always gives IdOk.
constexpr TBoxLayout YesNo{QMessageBox::Question, QMessageBox::Yes, QMessageBox::No, false, IdYes, IdNo};
// Differs from YesNo only in making No the default, so Enter answers no.
constexpr TBoxLayout YesNoDefaultNo{QMessageBox::Question, QMessageBox::Yes, QMessageBox::No, true, IdYes, IdNo};
constexpr TBoxLayout RetryCancel{QMessageBox::Question, QMessageBox::Retry, QMessageBox::Cancel, false,
                                 IdRetry, IdCancel};

const TBoxLayout *LayoutOf(int kind)
{
    switch (kind) {
    case MsgYesNo: return &YesNo;
    case MsgYesNoDefaultNo: return &YesNoDefaultNo;
    case MsgRetryCancel: return &RetryCancel;
    default: return nullptr;
    }
}

} // namespace

TDesktopMsgBox::TDesktopMsgBox(QWidget *parent) : m_parent(parent) {}

void TDesktopMsgBox::SetParent(QWidget *parent)
{
    m_parent = parent;
}

int TDesktopMsgBox::MsgBox(const QString &caption, const QString &text, int kind)
{
    if (kind == MsgInformation) {
        QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, m_parent);
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        return IdOk;
    }
    const TBoxLayout *found = LayoutOf(kind);
    // An unknown kind shows no box and reads as IdOk.
    if (!found)
        return IdOk;

    const TBoxLayout &layout = *found;
    QMessageBox box(layout.icon, caption, text, layout.first | layout.second, m_parent);
    box.setDefaultButton(layout.secondDefault ? layout.second : layout.first);
    // Escape and the window's close button answer with the second button.
    box.setEscapeButton(layout.second);
    box.exec();
    // Anything but a click on the first button gives secondResult. For example, YesNoDefaultNo
    // closed with Escape returns IdNo.
    return box.clickedButton() == box.button(layout.first) ? layout.firstResult : layout.secondResult;
}
