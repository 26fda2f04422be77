// The desktop message box: icon and buttons of each kind and the result of
// each way of answering. A timer answers the modal box, so nothing waits on
// a user.

#include "DialogWatch.h"
#include "desktop/localisation/DesktopMsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

namespace {

enum class TAnswer { Click, Escape, Close };

// Answers the next message box that comes up, and notes how it looked. The
// box is answered again for as long as it stays up; a box that does not come
// up leaves seen false.
class TBoxAnswerer : public QObject {
public:
    // Starts the dialog watch with a callback that hands each widget to Answer, passing this
    // object as the second argument, so the answerer is in place before the blocking MsgBox call
    // it must answer.
    TBoxAnswerer(TAnswer how, QMessageBox::StandardButton button) : m_how(how), m_button(button)
    {
        TDialogWatch::Start([this](QWidget *widget) { Answer(widget); }, this);
    }

    bool seen = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString caption;
    QString text;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;

private:
    // Each call answers the widget once. Only the first call that gets a message box records its
    // look, so a box answered more than once is still described as it first appeared.
    void Answer(QWidget *widget)
    {
        auto *box = qobject_cast<QMessageBox *>(widget);
        // A dialog that is not a message box is closed rather than answered, so it cannot block
        // the test; it leaves seen false.
        if (!box) {
            widget->close();
            return;
        }
        if (!seen) {
            seen = true;
            icon = box->icon();
            buttons = box->standardButtons();
            caption = box->windowTitle();
            text = box->text();
            // With no default button set, defaultButton keeps NoButton, which no row in the
            // results table expects.
            if (box->defaultButton())
                defaultButton = box->standardButton(box->defaultButton());
        }
        // Only Click uses m_button, and it must be one of the box's own standard buttons. Escape
        // and Close rows pass 0 because the button is never used.
        switch (m_how) {
        case TAnswer::Click:
            box->button(m_button)->click();
            break;
        case TAnswer::Escape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case TAnswer::Close:
            box->close();
            break;
        }
    }

    TAnswer m_how;
    QMessageBox::StandardButton m_button;
};

} // namespace

// Needed for addColumn<TAnswer> and QFETCH to carry the enum through the test data.
Q_DECLARE_METATYPE(TAnswer)

class TstMsgBox : public QObject {
    Q_OBJECT

private slots:
    // Each row lists the kind passed to MsgBox, how the box is answered, the button clicked, the
    // value MsgBox must return and the icon, buttons and default the box must show. Flag sets and
    // enums are stored as int so a combination such as Yes|No fits one column.
    void results_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<TAnswer>("how");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");

        const int ok = QMessageBox::Ok;
        const int yesNo = QMessageBox::Yes | QMessageBox::No;
        const int retryCancel = QMessageBox::Retry | QMessageBox::Cancel;
        const int yesNoCancel = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        const int info = QMessageBox::Information;
        const int question = QMessageBox::Question;

        // Kind 1 is the information box: clicking OK and closing it both return 1.
        QTest::newRow("information, OK") << 1 << TAnswer::Click << ok << 1 << info << ok << ok;
        QTest::newRow("information, closed") << 1 << TAnswer::Close << ok << 1 << info << ok << ok;
        QTest::newRow("yes/no, Yes") << 2 << TAnswer::Click << int(QMessageBox::Yes) << 6 << question
                                     << yesNo << int(QMessageBox::Yes);
        QTest::newRow("yes/no, No") << 2 << TAnswer::Click << int(QMessageBox::No) << 7 << question
                                    << yesNo << int(QMessageBox::Yes);
        // For a yes/no box, Escape and closing both give 7, the same value clicking No gives,
        // while the default button stays Yes.
        QTest::newRow("yes/no, Escape is No") << 2 << TAnswer::Escape << 0 << 7 << question << yesNo
                                              << int(QMessageBox::Yes);
        QTest::newRow("yes/no, closed is No") << 2 << TAnswer::Close << 0 << 7 << question << yesNo
                                              << int(QMessageBox::Yes);
        // Kind 0x102 shows the same yes/no box with No as its default, and the answers still map
        // Yes to 6 and Escape to 7.
        QTest::newRow("yes/no with No default, Yes") << 0x102 << TAnswer::Click << int(QMessageBox::Yes) << 6
                                                     << question << yesNo << int(QMessageBox::No);
        QTest::newRow("yes/no with No default, Escape is No") << 0x102 << TAnswer::Escape << 0 << 7 << question
                                                              << yesNo << int(QMessageBox::No);
        // Save first? Escape and closing change nothing: they are Cancel.
        QTest::newRow("yes/no/cancel, Yes") << 3 << TAnswer::Click << int(QMessageBox::Yes) << 6 << question
                                            << yesNoCancel << int(QMessageBox::Yes);
        QTest::newRow("yes/no/cancel, No") << 3 << TAnswer::Click << int(QMessageBox::No) << 7 << question
                                           << yesNoCancel << int(QMessageBox::Yes);
        QTest::newRow("yes/no/cancel, Cancel") << 3 << TAnswer::Click << int(QMessageBox::Cancel) << 2 << question
                                               << yesNoCancel << int(QMessageBox::Yes);
        QTest::newRow("yes/no/cancel, Escape is Cancel") << 3 << TAnswer::Escape << 0 << 2 << question
                                                         << yesNoCancel << int(QMessageBox::Yes);
        QTest::newRow("yes/no/cancel, closed is Cancel") << 3 << TAnswer::Close << 0 << 2 << question
                                                         << yesNoCancel << int(QMessageBox::Yes);
        // Kind 22 is retry/cancel: Retry returns 4, and Cancel, Escape and closing all return 2,
        // as in the yes/no/cancel rows.
        QTest::newRow("retry/cancel, Retry") << 22 << TAnswer::Click << int(QMessageBox::Retry) << 4
                                             << question << retryCancel << int(QMessageBox::Retry);
        QTest::newRow("retry/cancel, Cancel") << 22 << TAnswer::Click << int(QMessageBox::Cancel) << 2
                                              << question << retryCancel << int(QMessageBox::Retry);
        QTest::newRow("retry/cancel, Escape is Cancel") << 22 << TAnswer::Escape << 0 << 2 << question
                                                        << retryCancel << int(QMessageBox::Retry);
        QTest::newRow("retry/cancel, closed is Cancel") << 22 << TAnswer::Close << 0 << 2 << question
                                                        << retryCancel << int(QMessageBox::Retry);
    }

    void results()
    {
        QFETCH(int, kind);
        QFETCH(TAnswer, how);
        QFETCH(int, button);
        QFETCH(int, result);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);

        // The answerer has to exist before MsgBox is called, because MsgBox blocks until the box
        // is answered. Created afterwards, it would never see the box.
        TBoxAnswerer answerer(how, QMessageBox::StandardButton(button));
        TDesktopMsgBox box;
        QCOMPARE(box.MsgBox("Caption", "Text", kind), result);
        // seen confirms that a message box really came up. Without this check, a MsgBox that
        // returned the expected value without showing anything would pass.
        QVERIFY(answerer.seen);
        // Enums are cast to int so they compare with the int columns from the data table.
        QCOMPARE(int(answerer.icon), icon);
        QCOMPARE(int(answerer.buttons), buttons);
        QCOMPARE(int(answerer.defaultButton), defaultButton);
        QCOMPARE(answerer.caption, QString("Caption"));
        QCOMPARE(answerer.text, QString("Text"));
    }

    // Kinds outside the table above, including zero and negative values, should show no box at
    // all.
    void otherKindsShowNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("0") << 0;
        QTest::newRow("4") << 4;
        QTest::newRow("21") << 21;
        QTest::newRow("-1") << -1;
    }

    void otherKindsShowNothing()
    {
        QFETCH(int, kind);
        // A box wrongly shown would be seen (and closed) instead of blocking.
        TBoxAnswerer answerer(TAnswer::Close, QMessageBox::NoButton);
        TDesktopMsgBox box;
        // With no box shown, MsgBox must still return 1, the same value as OK on an information
        // box.
        QCOMPARE(box.MsgBox("Caption", "Text", kind), 1);
        QVERIFY(!answerer.seen);
    }
};

// Builds the application object and runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstMsgBox)
#include "tst_msgbox.moc"
