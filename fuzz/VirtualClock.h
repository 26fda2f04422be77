#pragma once
// An event dispatcher with a clock of its own, for fuzzing code that lives
// on timers. Timers fire in the order of their due times without any real
// waiting, so a transfer whose pauses and time-outs add up to seconds runs
// in well under a millisecond, and the same input always takes the same
// path. Socket notifiers are not supported: nothing here waits for a device.
//
// The fuzz target installs it once for the main thread, then drives it with
// Step() until nothing is left to do.

#include <QAbstractEventDispatcher>

#include <atomic>
#include <map>

class TVirtualClock : public QAbstractEventDispatcher {
public:
    // The main thread's dispatcher, installed (with a QCoreApplication) on
    // the first call.
    static TVirtualClock &Instance();

    // Delivers the posted events if any; otherwise moves the clock to the
    // earliest timer and fires it. False when there was nothing to do.
    bool Step();
    // Milliseconds since the clock was installed.
    qint64 Now() const { return m_now; }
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
