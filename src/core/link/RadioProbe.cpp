/*
 * Probes one port by driving a write-side TLinkEngine through the port opening, the buffer
 * discard, the wake-up handshake, the identification and the end command, then reports through a
 * queued Finished. Every outcome reaches finish, which keeps only the first result, stops the
 * pause, detaches the engine and closes the line. endSession sends the end command before finish,
 * so a radio that answered is not left in its session. TPortSurvey gives each port its own line
 * and probe, starts them all, and counts them down to its own Finished.
 */
#include "core/link/RadioProbe.h"

#include "core/base/MacType.h"
#include "core/link/LinkEngine.h"
#include "core/link/LinkTimings.h"
#include "core/link/PortList.h"
#include "core/link/PortLock.h"
#include "core/link/QtSerialLine.h"
#include "core/link/SerialLine.h"

#include <QMetaObject>

TRadioProbe::TRadioProbe(TSerialLine &line, const TMacList *catalogue, QObject *parent)
    : QObject(parent), m_line(line), m_catalogue(catalogue),
      m_engine(std::make_unique<TLinkEngine>(line, TLinkEngine::Side::Write))
{
    m_engine->onIdentified = [this](const QString &code) { identified(code); };
    m_engine->onHeadTimeout = [this] { endSession(TProbeResult::NoAnswer, QStringLiteral("no answer to the wake-up")); };
    m_engine->onTryTimeout = [this] { endSession(TProbeResult::NoAnswer, QStringLiteral("no answer in time")); };
    m_engine->onLineError = [this] { endSession(TProbeResult::NoAnswer, QStringLiteral("line error")); };
    // Lost goes straight to finish rather than endSession: the line has already closed itself, so
    // no end command could go out.
    m_engine->onLost = [this](const QString &detail) {
        finish(TProbeResult::PortError, QStringLiteral("the port went away (%1)").arg(detail));
    };
}

TRadioProbe::~TRadioProbe()
{
    m_pause.Stop();
    // A probe stopped short (a production run stopping) does not leave the
    // radio it woke in its programming mode.
    if (m_line.IsOpen())
        m_engine->SendEndNow();
    m_engine->Detach();
    m_line.Close();
}

void TRadioProbe::Start(const QString &port)
{
    // A repeated Start first drops the pending step and the engine's hold on the line from any
    // earlier run; resetting m_result to Pending lets finish accept the new outcome.
    m_pause.Stop();
    m_engine->Detach();
    m_ending = false;
    m_result = TProbeResult();
    m_result.port = port;
    m_result.device = DeviceOfPortName(port);
    if (m_result.device.isEmpty())
        return finish(TProbeResult::PortError, QStringLiteral("names no serial port"));
    const TOpenResult opened = m_line.Open(m_result.device, TLineSettings());
    // A Busy port reports who holds it; any other failure passes on the system's own text.
    if (!opened.ok())
        return finish(TProbeResult::PortError, opened.error == TOpenError::Busy
                                                   ? QStringLiteral("in use by %1").arg(HolderText(opened.holder))
                                                   : opened.detail);
    m_engine->Reset();
    // As a write starts: whatever the line held is not the radio's answer.
    m_line.DiscardInput();
    m_line.DiscardOutput();
    // The handshake starts only after WriteDiscardPause, as a write does; a Stop from finish or a
    // new Start drops it.
    m_pause.Start(LinkTimings::WriteDiscardPause, [this] { m_engine->StartHandshake(); });
}

void TRadioProbe::identified(const QString &code)
{
    m_result.modelCode = code;
    // A code missing from the catalogue, or a null catalogue, still gives Answered, with modelName
    // left empty.
    if (const TMacType *model = m_catalogue ? m_catalogue->FindByCode(code) : nullptr)
        m_result.modelName = model->Name;
    // The transfer is begun only to be ended at once: nothing is read or written before the end
    // command.
    m_engine->BeginTransfer([this] { endSession(TProbeResult::Answered, {}); });
}

// The end command goes out whatever came before it: a radio that woke late
// must not be left waiting in a session.
void TRadioProbe::endSession(TProbeResult::Kind kind, const QString &detail)
{
    // A second timeout or line error after the first would otherwise send a second end command.
    if (m_ending)
        return;
    m_ending = true;
    m_engine->EndAttempt();
    if (!m_line.IsOpen())
        return finish(kind, detail);
    m_engine->SendEnd([this, kind, detail] { finish(kind, detail); });
}

void TRadioProbe::finish(TProbeResult::Kind kind, const QString &detail)
{
    // Only the first outcome counts; a later call, such as the end command completing after the
    // port went away, changes nothing.
    if (m_result.kind != TProbeResult::Pending)
        return;
    m_result.kind = kind;
    m_result.detail = detail;
    m_pause.Stop();
    m_engine->Detach();
    m_line.Close();
    // The signal is queued, so even a failure inside Start reaches a caller who connects after
    // Start returns.
    QMetaObject::invokeMethod(this, &TRadioProbe::Finished, Qt::QueuedConnection);
}

// ---- many ports -------------------------------------------------------------

// The probe goes first: it closes its line.
struct TPortSurvey::Job {
    // Members are destroyed in reverse order, so the probe's destructor can still send the end
    // command on the line and close it.
    std::unique_ptr<TSerialLine> line;
    std::unique_ptr<TRadioProbe> probe;
};

TPortSurvey::TPortSurvey(const TMacList *catalogue, LineMaker makeLine, QObject *parent)
    : QObject(parent), m_catalogue(catalogue), m_makeLine(std::move(makeLine))
{
    if (!m_makeLine)
        m_makeLine = [](const QString &) { return std::make_unique<TQtSerialLine>(); };
}

TPortSurvey::~TPortSurvey() = default;

void TPortSurvey::Start(const QStringList &ports)
{
    // Clearing the old jobs destroys their probes, and each destructor ends its radio's session.
    m_jobs.clear();
    m_left = int(ports.size());
    if (ports.isEmpty()) {
        QMetaObject::invokeMethod(this, &TPortSurvey::Finished, Qt::QueuedConnection);
        return;
    }
    for (const QString &port : ports) {
        auto job = std::make_unique<Job>();
        job->line = m_makeLine(port);
        job->probe = std::make_unique<TRadioProbe>(*job->line, m_catalogue);
        // The index is the port's position in both ports and m_jobs, so PortProbed matches the
        // order of Results.
        const int index = int(m_jobs.size());
        connect(job->probe.get(), &TRadioProbe::Finished, this, [this, index] {
            emit PortProbed(index);
            if (--m_left == 0)
                emit Finished();
        });
        m_jobs.push_back(std::move(job));
    }
    for (size_t i = 0; i < m_jobs.size(); ++i)
        m_jobs[i]->probe->Start(ports.at(qsizetype(i)));
}

bool TPortSurvey::Done() const
{
    return m_left == 0;
}

QList<TProbeResult> TPortSurvey::Results() const
{
    QList<TProbeResult> results;
    for (const std::unique_ptr<Job> &job : m_jobs)
        results.append(job->probe->Result());
    return results;
}
