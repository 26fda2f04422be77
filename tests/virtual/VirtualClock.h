#pragma once
// An event dispatcher with a clock of its own, for running code that lives
// on timers without real time: tests and fuzz targets drive whole transfers
// with it, pauses and time-outs included. Timers fire in the order of their
// due times (those due together in the order they were started) without
// any real waiting, so a transfer whose waits add up to seconds runs in well
// under a millisecond, and the same run always takes the same path. Queued
// calls and other posted events happen "now": all of them before the clock
// moves on. Socket notifiers are not supported: nothing here waits for a
// device.
//
// A program installs it for the main thread before it makes its
// QCoreApplication, then drives it with Step() or the Run functions.

#include <QAbstractEventDispatcher>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>

class TVirtualClock : public QAbstractEventDispatcher {
public:
    // Makes a new clock the main thread's event dispatcher. Only before the
    // QCoreApplication exists; the application owns the clock from then on.
    static TVirtualClock &Install();
    // The clock Install put in place.
    static TVirtualClock &Instance();

    // Delivers the posted events if any; otherwise moves the clock to the
    // earliest timer and fires it. False when there was nothing to do.
    bool Step();
    // Steps until done holds with no posted event waiting. False, with why,
    // when nothing is left to do first (the wait would never end), when the
    // clock passes until, or after maxSteps steps (time standing still).
    bool RunUntil(const std::function<bool()> &done, std::chrono::milliseconds until, long maxSteps,
                  QString *why);
    // Steps until nothing is left to do. False when something is still going
    // past until or after maxSteps steps.
    bool RunUntilIdle(std::chrono::milliseconds until, long maxSteps);

    // Time since the clock was installed.
    std::chrono::milliseconds Now() const { return std::chrono::milliseconds(m_now); }
    bool HasTimers() const { return !m_timers.empty(); }

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;
    void registerSocketNotifier(QSocketNotifier *notifier) override;
    void unregisterSocketNotifier(QSocketNotifier *notifier) override;
    void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject *object) override;
    bool unregisterTimer(int timerId) override;
    bool unregisterTimers(QObject *object) override;
    QList<TimerInfo> registeredTimers(QObject *object) const override;
    int remainingTime(int timerId) override;
    void wakeUp() override { m_posted = true; }
    void interrupt() override {}

private:
    struct Timer {
        qint64 interval;
        Qt::TimerType type;
        QObject *object;
        qint64 due;
        quint64 order; // timers due together fire in the order they were started
    };
    bool sendPosted();
    void fire(int timerId);

    std::map<int, Timer> m_timers;
    qint64 m_now = 0;
    quint64 m_started = 0;
    std::atomic<bool> m_posted{false};
};
