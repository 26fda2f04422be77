#pragma once
// A transfer against the simulated radio in this process on virtual time:
// the step timers of the flow and the radio's replies sit on one clock that
// jumps from one due event to the next, so a read or a write with its
// pauses, time-outs and Retry questions runs in a few milliseconds, in the
// order real time would give.

#include "link/PtyRadio.h"
#include "link/RadioSim.h"
#include "link/SerialLine.h"
#include "link/StepTimer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>
#include <vector>

using std::chrono::milliseconds;

// Step timers run on it while it exists.
class VirtualClock : public TStepClock {
public:
    VirtualClock() { TStepTimer::UseClock(this); }
    ~VirtualClock() override { TStepTimer::UseClock(nullptr); }
    VirtualClock(const VirtualClock &) = delete;
    VirtualClock &operator=(const VirtualClock &) = delete;

    void Arm(const void *timer, milliseconds interval, std::function<void()> expire) override
    {
        Disarm(timer);
        m_due.push_back({m_now + interval, m_order++, timer, std::move(expire)});
    }
    void Disarm(const void *timer) override
    {
        std::erase_if(m_due, [timer](const Due &d) { return d.timer == timer; });
    }
    // An event of nobody's timer: it cannot be taken back.
    void Schedule(milliseconds delay, std::function<void()> event) { Arm(nullptr, delay, std::move(event)); }

    milliseconds Now() const { return m_now; }

    // Time moves to the earliest due event (the first armed among equals),
    // which runs. False when nothing is due.
    bool Advance()
    {
        if (m_due.empty())
            return false;
        const auto next = std::min_element(m_due.begin(), m_due.end(), [](const Due &a, const Due &b) {
            return a.at != b.at ? a.at < b.at : a.order < b.order;
        });
        std::function<void()> event = std::move(next->event);
        m_now = next->at;
        m_due.erase(next);
        event();
        return true;
    }

private:
    struct Due {
        milliseconds at;
        long long order;
        const void *timer; // nullptr: a scheduled event
        std::function<void()> event;
    };
    std::vector<Due> m_due;
    milliseconds m_now{0};
    long long m_order = 0;
};

// Queued calls (message boxes, Settled) happen "now": all of them are
// delivered before the clock moves on.
class PostedEvents : public QObject {
public:
    PostedEvents() { QCoreApplication::instance()->installEventFilter(this); }
    ~PostedEvents() override { QCoreApplication::instance()->removeEventFilter(this); }

    // False when events kept coming for a thousand rounds.
    bool Drain()
    {
        for (int round = 0; round < 1000; ++round) {
            m_seen = 0;
            QCoreApplication::sendPostedEvents();
            if (m_seen == 0)
                return true;
        }
        return false;
    }

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        ++m_seen;
        return false;
    }

private:
    int m_seen = 0;
};

// The line to the radio: each reply arrives after its delay in one
// notification; a radio that disappears takes the line with it; a frame
// left cut off is dropped once the line has been quiet for QuietTime, as the
// radio on a pseudo-terminal does.
class VirtualLine : public TSerialLine {
public:
    VirtualLine(TRadioSim &radio, VirtualClock &clock) : m_radio(radio), m_clock(clock) {}
    ~VirtualLine() override { m_clock.Disarm(&m_quiet); }

    TOpenResult Open(const QString &, const TLineSettings &) override
    {
        Close();
        m_open = true;
        return {};
    }
    void Close() override
    {
        if (!m_open)
            return;
        m_open = false;
        ++m_session;
        m_inbox.clear();
    }
    bool IsOpen() const override { return m_open; }

    void Send(const QByteArray &bytes) override
    {
        if (!m_open)
            return;
        for (const TRadioSim::Output &out : m_radio.Feed(bytes)) {
            const int session = m_session;
            if (out.hangUp) {
                m_clock.Schedule(out.delay, [this, session] {
                    if (session != m_session || !m_open)
                        return;
                    Close();
                    emit Lost(QStringLiteral("the radio is gone"));
                });
            } else if (!out.bytes.isEmpty()) {
                m_clock.Schedule(out.delay, [this, session, reply = out.bytes] {
                    if (session != m_session || !m_open)
                        return;
                    m_inbox += reply;
                    emit DataWaiting();
                });
            }
        }
        m_clock.Arm(&m_quiet, TPtyRadio::QuietTime, [this] { m_radio.Quiet(); });
    }
    QByteArray TakeAll() override { return std::exchange(m_inbox, {}); }
    void DiscardInput() override { m_inbox.clear(); }
    void DiscardOutput() override {}
    qint64 PendingOutput() const override { return 0; }

private:
    TRadioSim &m_radio;
    VirtualClock &m_clock;
    QByteArray m_inbox;
    bool m_open = false;
    int m_session = 0; // replies on their way to a closed line are dropped
    char m_quiet = 0;  // the key of the quiet look
};

inline constexpr int kMaxVirtualEvents = 1'000'000;

// Runs events and time until atRest holds. False (with why) when the
// transfer waits with nothing due and nothing posted (it would hang), is
// still going after limit, or keeps time standing still.
inline bool RunToRest(VirtualClock &clock, PostedEvents &posted, const std::function<bool()> &atRest,
                      milliseconds limit, QString *why)
{
    for (int events = 0; events < kMaxVirtualEvents; ++events) {
        if (!posted.Drain()) {
            *why = QStringLiteral("queued calls never stop");
            return false;
        }
        if (atRest())
            return true;
        if (clock.Now() > limit) {
            *why = QStringLiteral("still going after %1 ms").arg(clock.Now().count());
            return false;
        }
        if (!clock.Advance()) {
            *why = QStringLiteral("waits at %1 ms with nothing due").arg(clock.Now().count());
            return false;
        }
    }
    *why = QStringLiteral("%1 events by %2 ms").arg(kMaxVirtualEvents).arg(clock.Now().count());
    return false;
}

// Runs events and time until nothing is due or posted. False when something
// is still going at limit.
inline bool RunUntilQuiet(VirtualClock &clock, PostedEvents &posted, milliseconds limit)
{
    for (int events = 0; events < kMaxVirtualEvents; ++events) {
        if (!posted.Drain() || clock.Now() > limit)
            return false;
        if (!clock.Advance())
            return true;
    }
    return false;
}
