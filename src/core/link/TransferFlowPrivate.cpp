#include "core/link/TransferFlowPrivate.h"

#include "core/base/MessageTable.h"
#include "core/workspace/Workspace.h"
#include "core/link/LinkTimings.h"
#include "core/link/PortList.h"
#include "core/link/PortLock.h"
#include "core/link/SerialLine.h"
#include "core/localisation/MsgBox.h"

#include <QMetaObject>

using namespace LinkTimings;

TTransferFlowPrivate::TTransferFlowPrivate(QObject &owner, const TLinkContext &link_, TSerialLine &line_, TMsgBox &box_,
                                           TTransferView &view_, TLinkEngine::Side side)
    : link(link_), texts(*link_.texts), line(line_), box(box_), view(view_), engine(line_, side), m_owner(&owner)
{
    engine.onIdentified = [this](const QString &code) {
        radioCode = code;
        identified(code);
    };
    engine.onHeadTimeout = [this] { headTimedOut(); };
    engine.onTryTimeout = [this] { tryTimedOut(); };
    engine.onLineError = [this] { lineError(); };
    engine.onLost = [this](const QString &) { lost(); };
}

void TTransferFlowPrivate::headTimedOut()
{
    if (attempt.errShown || failureTakenOver())
        return;
    // The attempt is over: a late acknowledgement must not start a transfer
    // under the question.
    engine.EndAttempt();
    attemptFailing();
    pause.Start(LinkTimings::QuestionDelay, [this] {
        attempt.errShown = true;
        ask(failureText(), MsgRetryCheckCancel, [this](int answer) {
            if (answer == IdRetry) {
                view.SetOkEnabled(true);
                return Ok();
            }
            endSession([this, check = answer == IdCheck] {
                if (check) {
                    // The check opens the port itself: this dialog lets it
                    // go, and opens it again at the next Ok.
                    line.Close();
                    portLetGo = true;
                }
                view.SetOkEnabled(true);
                settle(TTransferOutcome::TimedOut);
                if (check) // from the event loop, not from inside the engine's step
                    post([this] { view.CheckConnection(link.portName); });
            });
        });
    });
}

QString TTransferFlowPrivate::failureText()
{
    return texts.ComError;
}

void TTransferFlowPrivate::lost()
{
    // The line has closed itself; the engine has stopped.
    if (!running())
        return;
    view.SetOkEnabled(false);
    pause.Stop();
    reTime.Stop();
    if (failureTakenOver())
        return;
    attemptFailing();
    if (attempt.errShown)
        return settle(TTransferOutcome::Failed);
    failedOnce();
}

TTransferFlowPrivate::~TTransferFlowPrivate() = default;

void TTransferFlowPrivate::Close()
{
    ++m_generation;
    life = Life::Closed;
    // Closing is at once: the end command goes to the driver without its
    // drain wait, and the driver sends it before the device closes.
    if (line.IsOpen())
        engine.SendEndNow();
    engine.Detach();
    closeTime.Stop();
    pause.Stop();
    reTime.Stop();
    reopen.Stop();
    line.Close();
    if (!m_settled)
        settle(TTransferOutcome::Closed);
}

void TTransferFlowPrivate::openPort(std::function<void(bool opened)> then)
{
    line.Close();
    reopen.Start(ReopenPause, [this, then = std::move(then)] {
        const QString device = DeviceOfPortName(link.portName);
        const TOpenResult result = device.isEmpty() ? TOpenResult{TOpenError::BadName, {}}
                                                    : line.Open(device, TLineSettings());
        m_opened = result;
        const bool opened = result.ok();
        if (!opened) {
            life = Life::PortFailed;
            portError(true);
        }
        then(opened);
    });
}

void TTransferFlowPrivate::portError(bool closeView)
{
    markRunning();
    engine.EndAttempt();
    // The dialog closes CloseTime after the message has been read, not while
    // it is still up in front of it.
    const auto settled = [this, closeView] {
        settle(TTransferOutcome::PortError);
        if (!closeView)
            return;
        closeTime.Start(CloseTime, [this] {
            line.Close();
            view.CloseView();
        });
    };
    if (!attempt.errShown) {
        attempt.errShown = true;
        // A port another program holds is named so, with that program where
        // the system tells it: the dealer closes it there.
        const QString text = m_opened.error == TOpenError::Busy
                                 ? texts.LPortError + u'\n' + PortBusyText(texts, m_opened.holder)
                                 : texts.LPortError;
        ask(text, MsgInformation, [settled](int) { settled(); });
    } else {
        settled();
    }
}

void TTransferFlowPrivate::post(std::function<void()> step)
{
    if (!m_owner)
        return;
    const int generation = m_generation;
    QMetaObject::invokeMethod(
        m_owner.data(),
        [this, generation, step = std::move(step)] {
            if (generation == m_generation)
                step();
        },
        Qt::QueuedConnection);
}

void TTransferFlowPrivate::ask(const QString &text, int kind, std::function<void(int answer)> then)
{
    post([this, text, kind, then = std::move(then)] {
        const QPointer<QObject> owner = m_owner;
        const int generation = m_generation;
        const int answer = box.MsgBox(texts.Confirmation, text, kind);
        // The box's own event loop may have closed or destroyed the flow.
        if (!owner || generation != m_generation)
            return;
        if (then)
            then(answer);
    });
}

void TTransferFlowPrivate::failedOnce(TTransferOutcome result)
{
    if (attempt.errShown || failureTakenOver())
        return;
    attempt.errShown = true;
    attemptFailing();
    endSession([this, result] { ask(failureText(), MsgInformation, [this, result](int) { settle(result); }); });
}

void TTransferFlowPrivate::endSession(std::function<void()> then)
{
    if (!engine.RadioAwake() || !line.IsOpen())
        return then();
    engine.SendEnd(std::move(then));
}

void TTransferFlowPrivate::startDialog(std::function<void(bool opened)> then)
{
    life = Life::Open;
    portLetGo = false;
    resetAttempt();
    engine.Reset();
    openPort(std::move(then));
}

void TTransferFlowPrivate::resetAttempt()
{
    attempt = Attempt();
}

void TTransferFlowPrivate::beginAttempt()
{
    ++m_attemptNumber;
    resetAttempt();
    markRunning();
}

void TTransferFlowPrivate::markRunning()
{
    m_settled = false;
}

void TTransferFlowPrivate::settle(TTransferOutcome result)
{
    if (m_settled)
        return;
    // No attempt comes to rest with the radio left in its programming mode.
    // The paths that stop on their own have ended the session with its
    // drain wait already; one that stops under an exchange still winding
    // down (a line error) sends the end command here, without disturbing it.
    if (line.IsOpen())
        engine.SendEndNow();
    m_settled = true;
    outcome = result;
    if (!m_owner || !emitSettled)
        return;
    QMetaObject::invokeMethod(
        m_owner.data(), [notify = emitSettled, result] { notify(result); }, Qt::QueuedConnection);
}

void TTransferFlowPrivate::setProgressMaximum(int maximum)
{
    m_maximum = maximum;
    view.SetProgressMaximum(maximum);
}

int TTransferFlowPrivate::progressMaximum() const
{
    return m_maximum;
}

int TTransferFlowPrivate::progress() const
{
    return m_position;
}

void TTransferFlowPrivate::setProgress(int position)
{
    m_position = position;
    view.SetProgress(position);
}

void TTransferFlowPrivate::stepProgress()
{
    if (m_position < m_maximum)
        setProgress(m_position + 1);
}

TLinkContext LinkContextOf(const TWorkspace &ws)
{
    return {&ws.Models, &ws.Bands, &ws.Language, ws.All.PortName};
}
