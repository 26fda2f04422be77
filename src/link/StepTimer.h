#pragma once
// A single-shot precise timer that runs one step when it expires. Starting
// it again replaces the step; stopping it (or destroying it) drops the step,
// so a step never runs for a transfer that has moved on or closed.
//
// Step timers run on real time unless a TStepClock is put in its place:
// tests use one to run whole transfers, pauses and time-outs included,
// without waiting for them.

#include <QTimer>
#include <chrono>
#include <functional>

class TStepClock {
public:
    virtual ~TStepClock() = default;
    // timer is due after interval: the clock then calls expire, once.
    // Arming an armed timer again replaces its due time.
    virtual void Arm(const void *timer, std::chrono::milliseconds interval, std::function<void()> expire) = 0;
    // The timer is no longer due; unknown timers are ignored.
    virtual void Disarm(const void *timer) = 0;
};

class TStepTimer {
public:
    // Every step timer started from now on runs on clock; nullptr puts them
    // back on real time. The clock must outlive the timers armed on it.
    static void UseClock(TStepClock *clock);

    TStepTimer();
    ~TStepTimer();
    TStepTimer(const TStepTimer &) = delete;
    TStepTimer &operator=(const TStepTimer &) = delete;

    void Start(std::chrono::milliseconds interval, std::function<void()> step);
    void Stop();
    bool IsActive() const { return m_clock != nullptr || m_timer.isActive(); }

private:
    void expire();

    QTimer m_timer;
    std::function<void()> m_step;
    TStepClock *m_clock = nullptr; // the clock it is armed on, when not real time
};
