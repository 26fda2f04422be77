/*
 * Implements the step timer over either a single-shot QTimer or the process-wide clock set by
 * UseClock. The clock is taken at Start, so a later UseClock does not move a timer that is already
 * armed. m_clock is set only while the timer is armed on a clock, which tells Stop and the
 * destructor to disarm it.
 */
#include "link/StepTimer.h"

namespace {

TStepClock *g_clock = nullptr;

} // namespace

void TStepTimer::UseClock(TStepClock *clock)
{
    g_clock = clock;
}

TStepTimer::TStepTimer()
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { expire(); });
}

TStepTimer::~TStepTimer()
{
    if (m_clock)
        m_clock->Disarm(this);
}

void TStepTimer::Start(std::chrono::milliseconds interval, std::function<void()> step)
{
    Stop();
    m_step = std::move(step);
    if (g_clock) {
        m_clock = g_clock;
        m_clock->Arm(this, interval, [this] {
            // Cleared before the step runs, so the timer no longer counts as armed and a Stop from
            // inside the step does not disarm it again.
            m_clock = nullptr;
            expire();
        });
    } else {
        m_timer.start(interval);
    }
}

void TStepTimer::Stop()
{
    if (m_clock) {
        m_clock->Disarm(this);
        m_clock = nullptr;
    }
    // Stopping both is harmless when only one was started.
    m_timer.stop();
    m_step = nullptr;
}

void TStepTimer::expire()
{
    // The step may start this timer again: take it out first.
    std::function<void()> step = std::move(m_step);
    m_step = nullptr;
    if (step)
        step();
}
