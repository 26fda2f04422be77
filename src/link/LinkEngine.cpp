/*
 * Runs one side of the serial exchanges with the radio through callbacks instead of blocking
 * waits. A send arms the receive buffer for a reply length, stores a continuation, marks the
 * engine asleep and starts the try timer. A completed reply wakes that continuation: directly on
 * the write side, or after StepPause on the read side. m_state decides where a completed reply
 * goes (the transfer, an acknowledgement wait, an identification wait, or nowhere once ended).
 * Reset connects the line's signals once and starts a transfer; Stop ends it, and Detach also
 * disconnects.
 */
#include "link/LinkEngine.h"

#include "link/LinkFrames.h"
#include "link/LinkTimings.h"
#include "link/SerialLine.h"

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
    // Disconnecting empties m_connections, so a later Reset connects again.
    Stop();
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
}

void TLinkEngine::Reset()
{
    Stop();
    // Connects only while the list is empty, so repeated Resets never deliver each line signal
    // twice.
    if (m_connections.isEmpty()) {
        m_connections = {
            connect(&m_line, &TSerialLine::DataWaiting, this, &TLinkEngine::onDataWaiting),
            connect(&m_line, &TSerialLine::LineError, this, &TLinkEngine::onLineErrorNotified),
            connect(&m_line, &TSerialLine::Lost, this, &TLinkEngine::onLostNotified),
        };
    }
    m_state = State::Transfer;
    // A fresh buffer drops any partial reply left from an earlier attempt.
    m_buffer = TReceiveBuffer();
    m_lineFault = false;
}

void TLinkEngine::Stop()
{
    EndAttempt();
}

void TLinkEngine::EndAttempt()
{
    abandonExchange();
    m_headTime.Stop();
    m_tryTime.Stop();
    m_letters.Stop();
    m_state = State::Ended;
}

// Drops the pending continuation without calling it, so the waiting caller never hears back. The
// head, try and letters timers are left for EndAttempt to stop.
void TLinkEngine::abandonExchange()
{
    m_asleep = false;
    m_echo.clear();
    m_wakeDue = false;
    m_woken = nullptr;
    m_handOn.Stop();
    m_pause.Stop();
}

void TLinkEngine::StartTryTime()
{
    m_tryTime.Start(TryTime, [this] { tryTimedOut(); });
}

void TLinkEngine::tryTimedOut()
{
    // The exchange is dropped before the handler runs, so a late reply cannot also wake the
    // continuation.
    abandonExchange();
    if (onTryTimeout)
        onTryTimeout();
}

// ---- receiving ------------------------------------------------------------

void TLinkEngine::onDataWaiting()
{
    // replyComplete runs only when Take returns true for the bytes just taken.
    if (m_buffer.Take(m_line.TakeAll()))
        replyComplete();
}

void TLinkEngine::replyComplete()
{
    switch (m_state) {
    case State::Transfer:
        // A reply completed while nothing is awaited (stray or surplus bytes)
        // wakes nobody; a reply already being handed on keeps its bytes.
        if (!m_asleep || m_wakeDue)
            return;
        m_reply = m_buffer.Reply();
        // An empty echo skips the check. Otherwise the reply bytes starting at ReadEchoCheckedAt
        // must equal the echo exactly.
        if (!m_echo.isEmpty() && m_reply.mid(LinkFrames::ReadEchoCheckedAt, m_echo.size()) != m_echo) {
            // Not the reply to this frame: the exchange is dropped, and
            // whatever else arrives wakes nobody until TryTime runs out.
            abandonExchange();
            return;
        }
        if (m_side == Side::Read) {
            // m_wakeDue makes a further reply within StepPause return early above, so it cannot
            // overwrite m_reply before wake hands it on.
            m_wakeDue = true;
            m_handOn.Start(StepPause, [this] { wake(); });
        } else {
            wake();
        }
        return;
    case State::WaitAck:
        acknowledgementArrived();
        return;
    case State::WaitIdent:
        identificationArrived();
        return;
    case State::Ended:
        return;
    }
}

void TLinkEngine::onLineErrorNotified()
{
    if (onLineError)
        onLineError();
}

void TLinkEngine::onLostNotified(const QString &detail)
{
    Stop();
    if (onLost)
        onLost(detail);
}

void TLinkEngine::FailExchange()
{
    // The flag makes the waiting continuation report failure, e.g. SendFrame's done gets false and
    // SendAck's gets false.
    m_lineFault = true;
    if (m_asleep)
        wake();
}

// ---- exchanges --------------------------------------------------------------

void TLinkEngine::await(int replyLength, std::function<void()> woken)
{
    // Any earlier exchange is abandoned first, so at most one continuation is ever pending.
    abandonExchange();
    m_buffer.Expect(replyLength);
    m_lineFault = false;
    m_asleep = true;
    m_woken = std::move(woken);
}

void TLinkEngine::wake()
{
    if (!m_asleep)
        return;
    m_asleep = false;
    m_wakeDue = false;
    m_handOn.Stop();
    m_tryTime.Stop();
    // The continuation is moved out and cleared before it runs, so it can start the next exchange
    // without its new continuation being wiped here.
    std::function<void()> woken = std::move(m_woken);
    m_woken = nullptr;
    if (woken)
        woken();
}

void TLinkEngine::SendFrame(const QByteArray &frame, int replyLength, FrameDone done, const QByteArray &echo)
{
    // done receives success as "no line fault" and a copy of the reply taken when the continuation
    // finishes, after WriteSettle on the write side.
    await(replyLength, [this, done = std::move(done)] {
        auto finish = [this, done] {
            const QByteArray reply = m_reply;
            done(!m_lineFault, reply);
        };
        if (m_side == Side::Write)
            m_pause.Start(WriteSettle, finish);
        else
            finish();
    });
    // Set after await, because await's abandonExchange clears m_echo.
    m_echo = echo;
    m_line.Send(frame);
    StartTryTime();
}

void TLinkEngine::SendAck(Done done)
{
    await(LinkFrames::AckReplyBytes, [this, done = std::move(done)] {
        // Acknowledged only with no fault, a non-empty reply and Ack as its first byte.
        const bool acknowledged = !m_lineFault && !m_reply.isEmpty() && m_reply.at(0) == LinkFrames::Ack;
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
    // No continuation and no try timer are armed: the end byte's answer is not awaited, and done
    // runs once the output has drained.
    abandonExchange();
    m_buffer.Expect(1);
    m_lineFault = false;
    m_line.Send(QByteArray(1, LinkFrames::EndCommand));
    // The first look comes once the event loop has had a turn to hand the
    // byte to the device.
    m_pause.Start(std::chrono::milliseconds(0), [this, done = std::move(done)] { lookDrained(DrainLooks, done); });
}

void TLinkEngine::lookDrained(int looksLeft, std::function<void()> done)
{
    // done runs as soon as the line has no pending output, or after DrainLooks further looks at
    // most, so a device that never drains cannot hold done back for ever.
    if (looksLeft <= 0 || m_line.PendingOutput() == 0) {
        done();
        return;
    }
    m_pause.Start(std::chrono::duration_cast<std::chrono::milliseconds>(DrainLook),
                  [this, looksLeft, done = std::move(done)] { lookDrained(looksLeft - 1, done); });
}
