#include "VirtualLine.h"

#include "sim/PtyRadio.h"

#include <QTimerEvent>
#include <utility>

TVirtualLine::TVirtualLine(const QString &modelCode, QObject *parent) : TSerialLine(parent), m_radio(modelCode) {}

TOpenResult TVirtualLine::Open(const QString &, const TLineSettings &)
{
    Close();
    m_open = true;
    return {};
}

void TVirtualLine::Close()
{
    if (!m_open)
        return;
    m_open = false;
    for (const auto &due : m_due)
        killTimer(due.first);
    m_due.clear();
    m_inbox.clear();
}

void TVirtualLine::Send(const QByteArray &bytes)
{
    if (!m_open)
        return;
    for (const TRadioSim::Output &out : m_radio.Feed(bytes)) {
        if (out.hangUp)
            Disappear(out.delay);
        else if (!out.bytes.isEmpty())
            Play(out.bytes, out.delay);
    }
    // The radio's look outlives the line's sessions, as the radio does.
    m_quiet.start(int(TPtyRadio::QuietTime.count()), Qt::PreciseTimer, this);
}

QByteArray TVirtualLine::TakeAll()
{
    return std::exchange(m_inbox, {});
}

void TVirtualLine::Play(const QByteArray &reply, std::chrono::milliseconds delay)
{
    Arrive(delay, reply);
}

void TVirtualLine::Arrive(std::chrono::milliseconds delay, const QByteArray &bytes)
{
    Later(delay, [this, bytes] {
        m_inbox += bytes;
        emit DataWaiting();
    });
}

void TVirtualLine::Disappear(std::chrono::milliseconds delay)
{
    Later(delay, [this] {
        Close();
        emit Lost(QStringLiteral("the radio is gone"));
    });
}

void TVirtualLine::Later(std::chrono::milliseconds delay, std::function<void()> what)
{
    if (!m_open)
        return;
    // A timer even for no delay, so that what is due now still comes after
    // the queued calls, as bytes from a device do.
    m_due.emplace(startTimer(delay, Qt::PreciseTimer), std::move(what));
}

void TVirtualLine::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_quiet.timerId()) {
        m_quiet.stop();
        m_radio.Quiet();
        return;
    }
    const auto due = m_due.find(event->timerId());
    if (due == m_due.end())
        return;
    killTimer(due->first);
    // Taken out first: it may close the line, which drops the rest.
    const std::function<void()> what = std::move(due->second);
    m_due.erase(due);
    what();
}
