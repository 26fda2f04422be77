#include "core/link/LinkEngine.h"

#include "core/link/LinkFrames.h"
#include "core/link/LinkTimings.h"
#include "core/link/SerialLine.h"

#include <utility>

using namespace LinkTimings;

TLinkEngine::TLinkEngine(TSerialLine &line, Side side, QObject *parent)
    : QObject(parent), m_line(line), m_side(side)
{
}

TLinkEngine::~TLinkEngine()
{
    Detach();
}

void TLinkEngine::Detach()
{
    EndAttempt();
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
}

void TLinkEngine::Reset()
{
    EndAttempt();
    if (m_connections.isEmpty()) {
        m_connections = {
            connect(&m_line, &TSerialLine::DataWaiting, this, &TLinkEngine::onDataWaiting),
            connect(&m_line, &TSerialLine::LineError, this, &TLinkEngine::onLineErrorNotified),
            connect(&m_line, &TSerialLine::Lost, this, &TLinkEngine::onLostNotified),
        };
    }
    m_state = State::Idle;
    m_buffer = TReceiveBuffer();
    m_lineFault = false;
    m_awake = false;
}

void TLinkEngine::EndAttempt()
{
    abandonExchange();
    m_headTime.Stop();
    m_tryTime.Stop();
    m_letters.Stop();
    m_state = State::Ended;
}

bool TLinkEngine::InHandshake() const
{
    return m_state == State::Waking || m_state == State::WaitAck || m_state == State::WaitIdent || m_state == State::Identified;
}

// Drops the exchange in progress and the pauses that would carry it on. A
// handshake in progress keeps its state: HeadTime still bounds it.
void TLinkEngine::abandonExchange()
{
    m_exchange = {};
    m_handOn.Stop();
    m_pause.Stop();
    switch (m_state) {
    case State::WaitReply:
    case State::HandingOn:
    case State::Settling:
    case State::Draining:
        m_state = State::Idle;
        return;
    case State::Idle:
    case State::Waking:
    case State::WaitAck:
    case State::WaitIdent:
    case State::Identified:
    case State::Ended:
        return;
    }
}

void TLinkEngine::StartTryTime()
{
    m_tryTime.Start(TryTime, [this] {
        if (!replyWasWaiting())
            tryTimedOut();
    });
}

// The timer may run long after its time on a busy computer, and its event
// and the line's notification have no promised order: whatever the line
// holds is taken in before the radio is called silent.
bool TLinkEngine::replyWasWaiting()
{
    const quint64 before = m_answers;
    m_line.Poll();
    // A line may hold bytes it has not announced yet (a notification still
    // queued behind this timer's event): they count as well.
    onDataWaiting();
    return m_answers != before;
}

void TLinkEngine::tryTimedOut()
{
    abandonExchange();
    if (onTryTimeout)
        onTryTimeout();
}

// ---- receiving ------------------------------------------------------------

void TLinkEngine::onDataWaiting()
{
    const QByteArray bytes = m_line.TakeAll();
    if (!bytes.isEmpty() && m_buffer.Take(bytes))
        replyComplete();
}

void TLinkEngine::replyComplete()
{
    switch (m_state) {
    case State::WaitAck:
        acknowledgementArrived();
        return;
    case State::WaitIdent:
        identificationArrived();
        return;
    case State::WaitReply:
        replyArrived();
        return;
    case State::Idle:       // stray or surplus bytes
    case State::Waking:     // dropped before the wake-up's last letter
    case State::Identified: // surplus bytes after the identification
    case State::HandingOn:  // the reply being handed on keeps its bytes
    case State::Settling:
    case State::Draining:
    case State::Ended:
        return;
    }
}

void TLinkEngine::replyArrived()
{
    m_exchange.reply = m_buffer.Reply();
    const QByteArray &echo = m_exchange.echo;
    if (!echo.isEmpty() && m_exchange.reply.mid(LinkFrames::ReadEchoCheckedAt, echo.size()) != echo) {
        // Not the reply to this frame: the exchange is dropped, and whatever
        // else arrives wakes nobody until TryTime runs out.
        abandonExchange();
        return;
    }
    ++m_answers;
    // The reply is complete: TryTime is met, whatever pause comes before it
    // is handed on.
    m_tryTime.Stop();
    if (m_side == Side::Read) {
        m_state = State::HandingOn;
        m_handOn.Start(StepPause, [this] { wake(); });
    } else {
        wake();
    }
}

void TLinkEngine::onLineErrorNotified()
{
    if (onLineError)
        onLineError();
}

void TLinkEngine::onLostNotified(const QString &detail)
{
    EndAttempt();
    if (onLost)
        onLost(detail);
}

void TLinkEngine::FailExchange()
{
    m_lineFault = true;
    wake();
}

// ---- exchanges --------------------------------------------------------------

void TLinkEngine::await(int replyLength, const QByteArray &echo, std::function<void()> woken)
{
    abandonExchange();
    m_buffer.Expect(replyLength);
    m_lineFault = false;
    m_state = State::WaitReply;
    m_exchange.woken = std::move(woken);
    m_exchange.echo = echo;
}

// The awaited reply is in, or the line failed under it: the exchange's
// continuation runs. The reply stays in the record for it.
void TLinkEngine::wake()
{
    if (m_state != State::WaitReply && m_state != State::HandingOn)
        return;
    m_state = State::Idle;
    m_handOn.Stop();
    m_tryTime.Stop();
    std::function<void()> woken = std::exchange(m_exchange.woken, nullptr);
    if (woken)
        woken();
}

void TLinkEngine::SendFrame(const QByteArray &frame, int replyLength, FrameDone done, const QByteArray &echo)
{
    await(replyLength, echo, [this, done = std::move(done)] {
        auto finish = [this, done] {
            m_state = State::Idle;
            const QByteArray reply = m_exchange.reply;
            done(!m_lineFault, reply);
        };
        if (m_side == Side::Write) {
            m_state = State::Settling;
            m_pause.Start(WriteSettle, finish);
        } else {
            finish();
        }
    });
    m_line.Send(frame);
    StartTryTime();
}

void TLinkEngine::SendAck(Done done)
{
    await(LinkFrames::AckReplyBytes, {}, [this, done = std::move(done)] {
        const QByteArray &reply = m_exchange.reply;
        const bool acknowledged = !m_lineFault && !reply.isEmpty() && reply.at(0) == LinkFrames::Ack;
        done(acknowledged);
    });
    m_line.Send(QByteArray(1, LinkFrames::Ack));
    // An acknowledgement is bounded like a frame (a radio that stops
    // answering must not leave the transfer waiting for ever); its expiry
    // counts as a frame time-out.
    StartTryTime();
}

void TLinkEngine::SendEnd(std::function<void()> done)
{
    abandonExchange();
    m_buffer.Expect(1);
    m_lineFault = false;
    m_state = State::Draining;
    m_awake = false;
    m_line.Send(QByteArray(1, LinkFrames::EndCommand));
    // The first look comes once the event loop has had a turn to hand the
    // byte to the device.
    m_pause.Start(std::chrono::milliseconds(0), [this, done = std::move(done)] { lookDrained(DrainLooks, done); });
}

void TLinkEngine::SendEndNow()
{
    if (!m_awake)
        return;
    m_awake = false;
    m_line.Send(QByteArray(1, LinkFrames::EndCommand));
}

void TLinkEngine::lookDrained(int looksLeft, std::function<void()> done)
{
    if (looksLeft <= 0 || m_line.PendingOutput() == 0) {
        m_state = State::Idle;
        done();
        return;
    }
    m_pause.Start(std::chrono::duration_cast<std::chrono::milliseconds>(DrainLook),
                  [this, looksLeft, done = std::move(done)] { lookDrained(looksLeft - 1, done); });
}
