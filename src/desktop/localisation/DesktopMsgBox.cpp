#include "desktop/localisation/DesktopMsgBox.h"

#include "core/base/MessageTable.h"

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>

namespace {

struct TBoxLayout {
    QMessageBox::Icon icon;
    QMessageBox::StandardButton first; // the default button, unless secondDefault
    QMessageBox::StandardButton second;
    bool secondDefault;
    int firstResult;
    int secondResult; // also the result of closing the box, when there is no third
    QMessageBox::StandardButton third = QMessageBox::NoButton; // Cancel: Escape and closing
    int thirdResult = IdCancel;
};

// The question kinds; information has one button and always gives IdOk.
constexpr TBoxLayout YesNo{QMessageBox::Question, QMessageBox::Yes, QMessageBox::No, false, IdYes, IdNo};
constexpr TBoxLayout YesNoDefaultNo{QMessageBox::Question, QMessageBox::Yes, QMessageBox::No, true, IdYes, IdNo};
constexpr TBoxLayout YesNoCancel{QMessageBox::Question, QMessageBox::Yes, QMessageBox::No, false, IdYes, IdNo,
                                 QMessageBox::Cancel, IdCancel};
constexpr TBoxLayout RetryCancel{QMessageBox::Question, QMessageBox::Retry, QMessageBox::Cancel, false,
                                 IdRetry, IdCancel};

const TBoxLayout *LayoutOf(int kind)
{
    switch (kind) {
    case MsgYesNo: return &YesNo;
    case MsgYesNoDefaultNo: return &YesNoDefaultNo;
    case MsgYesNoCancel: return &YesNoCancel;
    case MsgRetryCancel:
    case MsgRetryCheckCancel: return &RetryCancel; // the check's button is added to it

    default: return nullptr;
    }
}

// Where the keyboard is before a box takes it, so that it can go back
// there once the box is answered. Left alone, the platform activates some
// window or none after a modal box, and a table's in-place editor that had
// the keyboard is closed by the very commit that raised the box, leaving its
// window with no focus widget: typing, arrows and Tab would go nowhere until
// a click.
class TKeyboardPlace {
public:
    TKeyboardPlace() : m_window(QApplication::activeWindow())
    {
        for (QWidget *w = QApplication::focusWidget(); w && w != m_window; w = w->parentWidget())
            m_places.append(w);
    }

    // Once the event loop turns again: the commit that raised the box
    // finishes first, and closes its editor on the way.
    void ReturnLater() const
    {
        QMetaObject::invokeMethod(
            qApp, [window = m_window, places = m_places] { Return(window, places); }, Qt::QueuedConnection);
    }

private:
    static void Return(const QPointer<QWidget> &window, const QList<QPointer<QWidget>> &places)
    {
        if (!window || !window->isVisible())
            return;
        // A box or dialog that came up meanwhile has the keyboard by right.
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != window)
            return;
        window->activateWindow();
        // A focus widget the window still has is where the keyboard goes:
        // the one from before the box, or one the program has moved it to
        // since (Tab on to the next field).
        if (const QWidget *now = window->focusWidget(); now && now->isVisible())
            return;
        // Otherwise the nearest widget around the one that had it, still
        // shown: the table of an editor that has closed.
        for (const QPointer<QWidget> &place : places) {
            if (place && place->isVisible() && place->isEnabled()
                && (place->focusPolicy() != Qt::NoFocus || place->focusProxy())) {
                place->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }

    QPointer<QWidget> m_window;
    QList<QPointer<QWidget>> m_places; // the focus widget, then its parents
};

void Answer(QMessageBox &box)
{
    const TKeyboardPlace keyboard;
    box.exec();
    keyboard.ReturnLater();
}

} // namespace

TDesktopMsgBox::TDesktopMsgBox(QWidget *parent) : m_parent(parent) {}

void TDesktopMsgBox::SetParent(QWidget *parent)
{
    m_parent = parent;
}

void TDesktopMsgBox::SetTexts(const TLanguage *texts)
{
    m_texts = texts;
}

int TDesktopMsgBox::MsgBox(const QString &caption, const QString &text, int kind)
{
    if (kind == MsgInformation) {
        QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, m_parent);
        box.setDefaultButton(QMessageBox::Ok);
        Answer(box);
        return IdOk;
    }
    const TBoxLayout *found = LayoutOf(kind);
    if (!found)
        return IdOk;

    const TBoxLayout &layout = *found;
    QMessageBox box(layout.icon, caption, text, layout.first | layout.second | layout.third, m_parent);
    box.setDefaultButton(layout.secondDefault ? layout.second : layout.first);
    // Escape and the window's close button answer with the last button.
    const QMessageBox::StandardButton escape = layout.third != QMessageBox::NoButton ? layout.third : layout.second;
    box.setEscapeButton(escape);
    // Between Retry and Cancel: the radio gave no answer, and the check says why.
    const QAbstractButton *check = kind == MsgRetryCheckCancel && m_texts && !m_texts->CheckButton.isEmpty()
                                       ? box.addButton(m_texts->CheckButton, QMessageBox::ActionRole)
                                       : nullptr;
    Answer(box);
    if (check && box.clickedButton() == check)
        return IdCheck;
    if (box.clickedButton() == box.button(layout.first))
        return layout.firstResult;
    if (layout.third != QMessageBox::NoButton && box.clickedButton() != box.button(layout.second))
        return layout.thirdResult;
    return layout.secondResult;
}
