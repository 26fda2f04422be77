/*
 * Writes one decoded image into several radios at once, one job per port, all on the calling
 * thread. Start validates the request, decodes the image once, and gives each job its line, box,
 * view and flow. Only then does it start every flow. Each flow's Settled comes back through
 * settled, which records the job's result, closes its port and counts m_running down until
 * Finished. Cancel closes a flow and settles that job at once. The box and view turn each flow's
 * dialog calls into Message and Progress signals tagged with the job's index.
 */
#include "core/link/FleetWrite.h"

#include "core/link/PortList.h"
#include "core/link/QtSerialLine.h"
#include "core/localisation/MsgBox.h"
#include "core/workspace/DataFile.h"
#include "core/base/MessageTable.h"

#include <QElapsedTimer>

namespace {

// A job's message box: passes every message on, and answers as the options
// say.
class TFleetBox : public TMsgBox {
public:
    TFleetBox(bool force, std::function<void(const QString &)> shown) : m_force(force), m_shown(std::move(shown)) {}

    // Every text becomes the job's last message. Yes/no questions are answered Yes only with
    // force. Retry prompts get Cancel, so a time-out is never retried. Anything else gets Ok.
    int MsgBox(const QString &, const QString &text, int kind) override
    {
        m_shown(text);
        switch (kind) {
        case MsgYesNo:
        case MsgYesNoDefaultNo:
            return m_force ? IdYes : IdNo;
        case MsgRetryCancel:
        case MsgRetryCheckCancel:
            return IdCancel;
        default:
            return IdOk;
        }
    }

private:
    bool m_force;
    std::function<void(const QString &)> m_shown;
};

class TFleetView : public TTransferView {
public:
    explicit TFleetView(std::function<void(int position, int maximum)> moved) : m_moved(std::move(moved)) {}

    // Both values are kept so each Progress carries position and maximum together; a new maximum
    // is reported with the last position seen.
    void SetProgressMaximum(int maximum) override
    {
        m_maximum = maximum;
        m_moved(m_position, m_maximum);
    }
    void SetProgress(int position) override
    {
        m_position = position;
        m_moved(m_position, m_maximum);
    }
    void SetOkEnabled(bool) override {}
    void CloseView() override {}

private:
    std::function<void(int, int)> m_moved;
    int m_maximum = 0;
    int m_position = 0;
};

} // namespace

// Members in the order they are needed: the flow holds references to all
// before it, and goes first.
struct TFleetWriter::Job {
    TFleetResult result;
    std::unique_ptr<TSerialLine> line;
    std::unique_ptr<TFleetBox> box;
    std::unique_ptr<TFleetView> view;
    std::unique_ptr<TWriteFlow> flow;
    QElapsedTimer clock;
};

TFleetWriter::TFleetWriter(const TLinkContext &context, LineMaker makeLine, QObject *parent)
    : QObject(parent), m_context(context), m_makeLine(std::move(makeLine))
{
    // Without a maker, every port gets a TQtSerialLine; the port name passed in is not used by
    // this default.
    if (!m_makeLine)
        m_makeLine = [](const QString &) { return std::make_unique<TQtSerialLine>(); };
}

TFleetWriter::~TFleetWriter()
{
    for (std::unique_ptr<Job> &job : m_jobs) {
        // Disconnecting first keeps any Settled the flow emits while closing from reaching settled
        // on a writer being destroyed.
        job->flow->disconnect(this);
        job->flow.reset(); // closes its port
    }
}

bool TFleetWriter::Start(const QByteArray &image, const QStringList &ports, const Options &options, QString *error)
{
    auto refuse = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (m_running > 0)
        return refuse(QStringLiteral("the writes started before are still running"));
    if (ports.isEmpty())
        return refuse(QStringLiteral("no port given"));
    // When both names SharedDevice reports are equal, the same name was given twice; otherwise two
    // different names lead to one device.
    if (const QStringList shared = SharedDevice(ports); !shared.isEmpty())
        return refuse(shared.first() == shared.last()
                          ? QStringLiteral("a port is given twice")
                          : QStringLiteral("ports %1 and %2 are one device").arg(shared.first(), shared.last()));

    // One image for every job: decoded once, never changed while they run.
    TImageValues decodedImage;
    const TDataFileResult decoded = DecodeDataFile(image, *m_context.models, *m_context.bands, decodedImage);
    if (!decoded.ok())
        return refuse(QStringLiteral("the data image does not decode (%1)").arg(decoded.detail));
    m_image = std::move(decodedImage);

    // Jobs are created before any is wired, so each lambda's captured index is the job's fixed
    // position in m_jobs.
    m_jobs.clear();
    for (const QString &port : ports) {
        auto job = std::make_unique<Job>();
        job->result.port = port;
        m_jobs.push_back(std::move(job));
    }
    m_running = int(m_jobs.size());
    for (int index = 0; index < int(m_jobs.size()); ++index) {
        Job &job = *m_jobs[size_t(index)];
        job.line = m_makeLine(job.result.port);
        job.box = std::make_unique<TFleetBox>(options.force, [this, index](const QString &text) {
            m_jobs[size_t(index)]->result.message = text;
            emit Message(index, text);
        });
        job.view = std::make_unique<TFleetView>(
            [this, index](int position, int maximum) { emit Progress(index, position, maximum); });
        TLinkContext link = m_context;
        link.portName = job.result.port;
        // The flow keeps references to m_image and the job's line, box and view. Start refuses
        // while jobs run, so m_image is never replaced under them.
        job.flow = std::make_unique<TWriteFlow>(m_image, link, *job.line, *job.box, *job.view);
        job.flow->SetVerify(options.verify);
        connect(job.flow.get(), &TWriteFlow::Settled, this,
                [this, index](TTransferOutcome outcome) { settled(index, outcome); });
    }
    // m_running already holds the full count here, so every job that settles, even during Ok,
    // counts down from it.
    for (std::unique_ptr<Job> &job : m_jobs) {
        job->clock.start();
        job->flow->Show();
        job->flow->Ok();
    }
    return true;
}

void TFleetWriter::settled(int index, TTransferOutcome outcome)
{
    Job &job = *m_jobs[size_t(index)];
    // A job settles once. A cancelled job is settled directly and may still get the flow's own
    // Settled later; that second call returns here, so m_running drops once per job.
    if (job.result.outcome != TTransferOutcome::None)
        return;
    job.result.outcome = outcome;
    // Nanoseconds to seconds: 12,500,000,000 ns gives 12.5.
    job.result.seconds = double(job.clock.nsecsElapsed()) / 1e9;
    job.result.radioCode = job.flow->RadioCode();
    if (const TMacType *model = m_context.models->FindByCode(job.result.radioCode))
        job.result.radioName = model->Name;
    job.result.mismatchAddress = job.flow->MismatchAddress();
    job.result.readBackStoppedAt = job.flow->ReadBackStoppedAt();
    if (!job.result.ok() && job.flow->PartlyWritten())
        job.result.partlyWritten = m_context.texts->PartlyWritten;
    // The port is let go at once: the radio on it may be swapped now.
    job.flow->Close();
    --m_running;
    emit PortFinished(index);
    if (m_running == 0)
        emit Finished();
}

void TFleetWriter::Cancel(int index)
{
    // Out-of-range indexes and jobs already at rest are ignored.
    if (index < 0 || index >= Count() || m_jobs[size_t(index)]->result.outcome != TTransferOutcome::None)
        return;
    TWriteFlow &flow = *m_jobs[size_t(index)]->flow;
    flow.Close();
    // Its result is taken now (whether the radio is partly written among
    // it), not when the flow's queued Settled comes: a run that stops logs
    // it at once, and whoever stopped it may be gone by then. A flow that
    // came to rest just before keeps its own outcome.
    settled(index, flow.Outcome());
}

void TFleetWriter::CancelAll()
{
    // Each job is cancelled in turn, and each one emits its own PortFinished. Finished follows
    // only if jobs were still running.
    for (int i = 0; i < Count(); ++i)
        Cancel(i);
}

bool TFleetWriter::Done() const
{
    return m_running == 0;
}

const TFleetResult &TFleetWriter::Result(int index) const
{
    return m_jobs.at(size_t(index))->result;
}

QList<TFleetResult> TFleetWriter::Results() const
{
    QList<TFleetResult> results;
    for (const std::unique_ptr<Job> &job : m_jobs)
        results.append(job->result);
    return results;
}

TSerialLine &TFleetWriter::Line(int index)
{
    return *m_jobs.at(size_t(index))->line;
}
