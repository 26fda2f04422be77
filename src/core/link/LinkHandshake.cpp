// The wake-up handshake and the identification, the part of the link the
// dialog runs before any block moves.
#include "core/link/LinkEngine.h"

#include "core/link/LinkFrames.h"
#include "core/link/LinkTimings.h"
#include "core/link/SerialLine.h"

using namespace LinkTimings;

void TLinkEngine::StartHandshake()
{
    EndAttempt(); // whatever an earlier attempt left pending
    m_buffer.Restart();
    m_state = State::Waking;
    m_line.Send(QByteArray(1, LinkFrames::Stx));
    m_letters.Start(std::chrono::duration_cast<std::chrono::milliseconds>(WakePause), [this] { sendLetter(0); });
}

void TLinkEngine::startHeadTime()
{
    m_headTime.Start(HeadTime, [this] {
        if (!replyWasWaiting() && onHeadTimeout)
            onHeadTimeout();
    });
}

void TLinkEngine::sendLetter(int index)
{
    const bool last = index + 1 == LinkFrames::WakeLetterCount;
    if (last && m_state == State::Waking) {
        // The radio answers the whole wake-up: whatever came before its last
        // letter (in the driver too) is a late answer of an attempt given up,
        // not this one's. Taken in while Waking, it is dropped.
        m_line.Poll();
        m_line.TakeAll();
        m_buffer.Restart();
        m_buffer.Expect(LinkFrames::AckReplyBytes);
        m_state = State::WaitAck;
        startHeadTime();
    }
    m_line.Send(QByteArray(1, LinkFrames::WakeLetters[index]));
    // A radio that heard the whole wake-up waits in its programming mode
    // from here, whether or not its answer comes through.
    if (last)
        m_awake = true;
    else
        m_letters.Start(LetterPause, [this, index] { sendLetter(index + 1); });
}

void TLinkEngine::acknowledgementArrived()
{
    // A stray byte in front of the acknowledgement is tolerated; only bytes
    // of this reply count (a byte left from an earlier reply never does).
    const QByteArray &reply = m_buffer.Reply();
    const bool accepted = (reply.size() > 0 && reply.at(0) == LinkFrames::Ack)
                          || (reply.size() > 1 && reply.at(1) == LinkFrames::Ack);
    if (!accepted)
        return; // HeadTime runs out
    m_state = State::WaitIdent;
    ++m_answers;
    m_buffer.Expect(LinkFrames::IdentReplyBytes);
    m_headTime.Stop();
    m_pause.Start(StepPause, [this] {
        m_line.Send(QByteArray(1, LinkFrames::Stx));
        startHeadTime();
    });
}

void TLinkEngine::identificationArrived()
{
    // Surplus bytes after it complete "replies" too; Identified ignores them,
    // so the model check runs once per attempt.
    m_state = State::Identified;
    ++m_answers;
    m_headTime.Stop();
    m_tryTime.Stop();
    const QString code = LinkFrames::ModelCodeOf(m_buffer.Reply());
    if (onIdentified)
        onIdentified(code);
}

void TLinkEngine::BeginTransfer(std::function<void()> start)
{
    m_state = State::Idle;
    m_pause.Start(StepPause, std::move(start));
}
