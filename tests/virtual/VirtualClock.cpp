/*
 * Runs Qt timers on simulated time. Timers live in a map keyed by id, each with its due time and
 * start order. wakeUp sets m_posted, and sendPosted clears it while delivering. Step delivers
 * posted events before any timer. When none are waiting, it jumps m_now to the earliest timer and
 * fires it. RunUntil and RunUntilIdle repeat Step within a time and step bound. Install must run
 * once, before the application is made.
 */
#include "VirtualClock.h"

#include <QCoreApplication>
#include <QTimerEvent>

#include <algorithm>
#include <vector>

namespace {

TVirtualClock *g_installed = nullptr;

} // namespace

TVirtualClock &TVirtualClock::Install()
{
    if (g_installed || QCoreApplication::instance())
        qFatal("TVirtualClock: installed once, before the application");
    g_installed = new TVirtualClock;
    QCoreApplication::setEventDispatcher(g_installed);
    return *g_installed;
}

TVirtualClock &TVirtualClock::Instance()
{
    if (!g_installed)
        qFatal("TVirtualClock: not installed");
    return *g_installed;
}

bool TVirtualClock::sendPosted()
{
    // Clearing the flag before delivery means a post made during delivery sets it again and is
    // handled on the next step.
    if (!m_posted.exchange(false))
        return false;
    QCoreApplication::sendPostedEvents();
    // No event loop ever runs here, so a deferred delete is only delivered
    // when asked for by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

bool TVirtualClock::Step()
{
    if (sendPosted())
        return true;
    if (m_timers.empty())
        return false;
    auto next = m_timers.begin();
    // A linear scan for the earliest due time, with ties going to the lower order. For two timers
    // due at 100 ms with orders 3 and 5, order 3 fires.
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
        const Timer &t = it->second;
        if (t.due < next->second.due || (t.due == next->second.due && t.order < next->second.order))
            next = it;
    }
    // The max keeps the clock from going back when the chosen timer was already overdue.
    m_now = std::max(m_now, next->second.due);
    fire(next->first);
    return true;
}

void TVirtualClock::fire(int timerId)
{
    Timer &timer = m_timers.at(timerId);
    QObject *object = timer.object;
    // Rescheduled before the event, which may stop or restart the timer.
    timer.due = m_now + timer.interval;
    timer.order = m_started++;
    QTimerEvent event(timerId);
    QCoreApplication::sendEvent(object, &event);
}

bool TVirtualClock::processEvents(QEventLoop::ProcessEventsFlags flags)
{
    bool done = sendPosted();
    // The ids are gathered first because firing can erase or add map entries mid-loop.
    std::vector<int> due;
    for (const auto &[id, t] : m_timers)
        if (t.due <= m_now)
            due.push_back(id);
    for (int id : due) {
        // This skips a timer stopped by one fired earlier in the same pass.
        if (m_timers.count(id)) {
            fire(id);
            done = true;
        }
    }
    // Time only advances when the caller asked to wait, so a non-blocking processEvents never
    // moves the clock.
    if (!done && flags.testFlag(QEventLoop::WaitForMoreEvents))
        done = Step();
    return done;
}

bool TVirtualClock::RunUntil(const std::function<bool()> &done, std::chrono::milliseconds until, long maxSteps,
                             QString *why)
{
    for (long step = 0; step < maxSteps; ++step) {
        // The condition is tested only with no posted event pending, so queued calls land before
        // success is reported.
        if (!m_posted && done())
            return true;
        if (Now() > until) {
            *why = QStringLiteral("still going at %1 ms").arg(m_now);
            return false;
        }
        if (!Step()) {
            *why = QStringLiteral("waits at %1 ms with nothing due").arg(m_now);
            return false;
        }
    }
    *why = QStringLiteral("%1 steps by %2 ms").arg(maxSteps).arg(m_now);
    return false;
}

bool TVirtualClock::RunUntilIdle(std::chrono::milliseconds until, long maxSteps)
{
    // Runs out of work, and so returns true, as soon as Step finds nothing to do.
    for (long step = 0; step < maxSteps && Now() <= until; ++step)
        if (!Step())
            return true;
    return false;
}

void TVirtualClock::registerSocketNotifier(QSocketNotifier *)
{
    qFatal("TVirtualClock: socket notifiers are not supported");
}

void TVirtualClock::unregisterSocketNotifier(QSocketNotifier *) {}

void TVirtualClock::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject *object)
{
    // An interval of 0 makes the timer due now; order counts up across starts and refires.
    m_timers[timerId] = Timer{interval, timerType, object, m_now + interval, m_started++};
}

bool TVirtualClock::unregisterTimer(int timerId)
{
    return m_timers.erase(timerId) > 0;
}

bool TVirtualClock::unregisterTimers(QObject *object)
{
    bool any = false;
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        if (it->second.object == object) {
            it = m_timers.erase(it);
            any = true;
        } else {
            ++it;
        }
    }
    return any;
}

QList<QAbstractEventDispatcher::TimerInfo> TVirtualClock::registeredTimers(QObject *object) const
{
    QList<TimerInfo> out;
    for (const auto &[id, t] : m_timers)
        if (t.object == object)
            out.append(TimerInfo(id, int(t.interval), t.type));
    return out;
}

int TVirtualClock::remainingTime(int timerId)
{
    const auto it = m_timers.find(timerId);
    // Returns -1 for an unknown id, and 0 for an overdue timer rather than a negative value.
    return it == m_timers.end() ? -1 : int(std::max<qint64>(0, it->second.due - m_now));
}
