#pragma once
// Answering a modal dialog from a test. A command that opens a dialog runs
// its exec() inside the test function, so the answer has to come from the
// event loop; an answer that does not take would leave the test in exec()
// until the test runner kills it. The watch here sees the dialog closed: it
// acts, looks again, acts again while the dialog stays up, and after a
// bounded time closes the dialog itself and fails the test, naming it.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <functional>

// Polls for the application's modal dialog and acts on it.
//
// - It acts once the dialog has become the active window, so that the act
//   meets the dialog as a user would (its focus in place, its input taken);
//   a dialog the platform never activates is acted on after ActivationGrace.
// - On each later tick that finds the same dialog still up, it acts again:
//   an act must be one that can be repeated. A dialog that stays up on
//   purpose after the act (a transfer running after Ok) has an act that does
//   nothing the second time.
// - A dialog still up GiveUp after the first act is closed (rejected, then
//   hidden) and the test fails; so does a test still running GiveUp after the
//   watch started without a dialog having come up.
// - It ends with the test function and data row that started it, so it never
//   acts on a later test's dialog with this test's variables.
// - While an act runs (it may turn a nested event loop) the watch waits.
class TDialogWatch : public QObject {
public:
    using Action = std::function<void(QWidget *)>;
    // Which modal dialogs the watch is for; none: the first that comes up.
    using Filter = std::function<bool(QWidget *)>;
    static constexpr std::chrono::milliseconds Poll{10};
    static constexpr std::chrono::milliseconds ActivationGrace{1000};
    static constexpr std::chrono::milliseconds GiveUp{15000};

    // Starts a watch that lives until the dialog has gone, or with owner
    // (the application when none).
    static void Start(Action act, QObject *owner = nullptr, Filter filter = {})
    {
        (new TDialogWatch(std::move(act), owner ? owner : qApp))->m_filter = std::move(filter);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_dialog && event->type() == QEvent::Hide)
            m_gone = true;
        return false;
    }

private:
    TDialogWatch(Action act, QObject *owner) : QObject(owner), m_act(std::move(act)), m_test(CurrentTest())
    {
        connect(&m_timer, &QTimer::timeout, this, &TDialogWatch::Tick);
        m_timer.start(Poll);
        m_sinceStart.start();
    }

    static QByteArray CurrentTest()
    {
        return QByteArray(QTest::currentTestFunction()) + '/' + QByteArray(QTest::currentDataTag());
    }

    static QByteArray Name(const QWidget *dialog)
    {
        return dialog->metaObject()->className() + QByteArray(" \"") + dialog->objectName().toUtf8() + '"';
    }

    void Tick()
    {
        if (m_acting)
            return;
        if (CurrentTest() != m_test)
            return Finish();
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && m_filter && !m_filter(modal))
            modal = nullptr; // another watch's dialog, or one before ours
        if (!m_acted)
            return TickBeforeAct(modal);
        if (m_gone || !m_dialog || !m_dialog->isVisible())
            return Finish();
        if (m_sinceAct.hasExpired(GiveUp.count())) {
            m_timer.stop();
            const QByteArray name = Name(m_dialog);
            Close(m_dialog);
            return Fail("dialog " + name + " still up " + QByteArray::number(GiveUp.count() / 1000)
                        + " s after it was answered; closed by the test");
        }
        // Another dialog over it is the business of whoever opened that one.
        if (modal == m_dialog)
            ActOnDialog();
    }

    void TickBeforeAct(QWidget *modal)
    {
        if (!modal) {
            if (m_sinceStart.hasExpired(GiveUp.count()))
                Fail("no modal dialog came up within " + QByteArray::number(GiveUp.count() / 1000) + " s");
            return;
        }
        if (modal != m_dialog) {
            m_dialog = modal;
            m_sinceShown.start();
        }
        if (!modal->isActiveWindow() && !m_sinceShown.hasExpired(ActivationGrace.count()))
            return;
        m_acted = true;
        m_sinceAct.start();
        modal->installEventFilter(this); // before the act, which may close it at once
        ActOnDialog();
    }

    void ActOnDialog()
    {
        m_acting = true;
        m_act(m_dialog);
        m_acting = false;
    }

    static void Close(QWidget *dialog)
    {
        if (auto *d = qobject_cast<QDialog *>(dialog))
            d->reject();
        if (dialog->isVisible())
            dialog->hide(); // a hidden dialog leaves its exec() whatever reject() did
    }

    void Fail(const QByteArray &message)
    {
        m_timer.stop();
        QTest::qFail(("TDialogWatch: " + message).constData(), __FILE__, __LINE__);
        deleteLater();
    }

    void Finish()
    {
        m_timer.stop();
        deleteLater();
    }

    Action m_act;
    Filter m_filter;
    const QByteArray m_test;
    QTimer m_timer;
    QElapsedTimer m_sinceStart;
    QElapsedTimer m_sinceShown;
    QElapsedTimer m_sinceAct;
    QPointer<QWidget> m_dialog;
    bool m_acted = false;
    bool m_acting = false;
    bool m_gone = false;
};
