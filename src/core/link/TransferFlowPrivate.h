#pragma once
// What the read and the write flow share: the link, the dialog's timers, the
// ErrShown rule, message boxes shown from queued calls, progress, opening
// the port, and coming to rest (Settled) once per attempt. Each flow derives
// its own private part from it.

#include "core/link/LinkEngine.h"
#include "core/link/SerialLine.h"
#include "core/link/StepTimer.h"
#include "core/link/TransferFlow.h"

#include <QPointer>
#include <functional>

class TTransferFlowPrivate {
public:
    TTransferFlowPrivate(QObject &owner, const TLinkContext &link, TSerialLine &line, TMsgBox &box, TTransferView &view,
                         TLinkEngine::Side side);
    virtual ~TTransferFlowPrivate();

    virtual void Show() = 0;
    virtual void Ok() = 0;
    void Close();

    TTransferOutcome outcome = TTransferOutcome::None;
    QString radioCode; // the model code of the last identification
    std::function<void(TTransferOutcome)> emitSettled;

protected:
    // The text of a failed attempt's ComError. The write flow adds that the
    // radio is now partly written when it may be.
    virtual QString failureText();
    // An attempt failed, called where the failure is found (before its
    // message): the write flow takes a full bar back, so that a failed write
    // never shows as complete.
    virtual void attemptFailing() {}
    // Asked first wherever an attempt fails (a time-out, a line error, the
    // line lost, a failed sequence): true when the flow answers this failure
    // with a message of its own and comes to rest by itself, so that ComError
    // is not shown. The write flow does so once its write is complete and
    // only the read-back broke off.
    virtual bool failureTakenOver() { return false; }

    // The flow's answers to the link's events, wired by this class.
    virtual void identified(const QString &code) = 0;
    virtual void tryTimedOut() = 0;
    virtual void lineError() = 0;
    // HeadTime ran out: the attempt ends, and after QuestionDelay the user is
    // asked whether to retry (Retry runs Ok again, as both dialogs do).
    void headTimedOut();
    // The line went away (it has closed itself): ComError once, Ok disabled.
    void lost();

    // FormShow's port opening: the line closed, ReopenPause, then opened on
    // the device of PortName. opened(false) after LPortError (once, by
    // ErrShown) and CloseTime started.
    void openPort(std::function<void(bool opened)> then);
    // LPortError (once, by ErrShown): a port that cannot be opened (the
    // dialog then closes after CloseTime), or a line gone before an attempt.
    void portError(bool closeView);

    // Runs step from the event loop, unless the flow has closed or moved on
    // to a new dialog life in between.
    void post(std::function<void()> step);
    // Shows a box from a queued call; then runs with the answer unless the
    // flow closed (or was destroyed) while the box was up.
    void ask(const QString &text, int kind, std::function<void(int answer)> then = {});
    // ComError as an information box, once per attempt (ErrShown); the attempt
    // settles after it. With ErrShown already set, whoever set it settles.
    void failedOnce(TTransferOutcome outcome = TTransferOutcome::Failed);

    // The radio's session ends as after a transfer, before an attempt that
    // stops after the wake-up comes to rest (refused, declined, cancelled at
    // a question, failed): the end command with its drain wait, then then.
    // A radio left without it stays in its programming mode until it is
    // switched off. Nothing is sent when the radio is not awake or the line
    // is gone; then runs at once.
    void endSession(std::function<void()> then);

    // A new dialog life: Open, a clean attempt record, the link reset, then
    // the port opened as openPort does.
    void startDialog(std::function<void(bool opened)> then);
    // An attempt starts from a clean record and is under way.
    void beginAttempt();
    // An attempt is under way from here (Close settles it), whatever its
    // record holds: the press of Ok before the attempt proper begins, or a
    // port error that must come to rest.
    void markRunning();
    // The attempt comes to rest; Settled is emitted (queued) once per attempt.
    void settle(TTransferOutcome result);
    // An attempt is under way (not yet at rest).
    bool running() const { return !m_settled; }
    // The number of the attempt under way, for an answer to come back to.
    int attemptNumber() const { return m_attemptNumber; }
    // The attempt numbered so is still under way and has not failed: the
    // answer to one of its questions may go on with it. After a failure
    // (its message shown, or at rest) no answer starts a transfer.
    bool attemptStands(int number) const { return number == m_attemptNumber && running() && !attempt.errShown; }

    void setProgressMaximum(int maximum);
    void setProgress(int position);
    void stepProgress(); // one block, never past the maximum
    int progressMaximum() const;
    int progress() const;

    const TLinkContext link;
    const TLanguage &texts; // *link.texts
    TSerialLine &line;
    TMsgBox &box;
    TTransferView &view;
    TLinkEngine engine;
    TStepTimer closeTime;
    TStepTimer pause; // the dialog's own waits (start, retry, question delay)
    TStepTimer reopen; // FormShow: the pause between closing and opening the port
    TStepTimer reTime; // read side: the restart after the first line error

    // The dialog's life, from Show to Close.
    enum class Life {
        Open,       // shown: Ok starts an attempt
        PortFailed, // the port did not open: the dialog is closing, Ok does nothing
        Closed,     // closed: nothing runs until the next Show
    };
    Life life = Life::Open;
    // The port was let go within the dialog (the model question answered No,
    // Check Connection... asked for): the next attempt opens it again.
    bool portLetGo = false;

    // What one attempt records as it runs. Show and the start of every
    // attempt begin from a clean record (beginAttempt, startDialog).
    struct Attempt {
        // ErrShown: the attempt's message is shown or asked for (or its
        // silent restart is under way); no second one comes. Cleared again
        // when the blocks start to move: the transfer's failures count anew.
        bool errShown = false;
        bool readDone = false;    // read: the whole read reached the workspace
        bool readingBack = false; // write: the verifying read-back session runs
    };
    Attempt attempt;

private:
    void resetAttempt();

    QPointer<QObject> m_owner;
    int m_generation = 0; // counts closes: queued steps of an earlier life are dropped
    int m_attemptNumber = 0; // counts attempts (beginAttempt)
    bool m_settled = true; // nothing running yet
    int m_maximum = 0;
    int m_position = 0;
    TOpenResult m_opened; // of the last opening of the port
};
