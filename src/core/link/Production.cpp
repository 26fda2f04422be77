/*
 * Keeps one Slot per listed serial port and moves each port from probe to write to log on the
 * calling thread. Begin starts a timer that calls Refresh, which matches the lister's entries to
 * slots, marks held ports and probes idle ones. probed turns a probe's answer into the port's
 * state and, in production mode, calls startWrite; startWrite gives the slot its own TFleetWriter,
 * whose PortFinished reaches written, which counts and logs the result. Signal lambdas keep raw
 * Slot pointers, which stay valid because each Slot lives on the heap and is erased only when it
 * is not busy.
 */
#include "core/link/Production.h"

#include "core/link/LinkFrames.h"
#include "core/link/QtSerialLine.h"
#include "core/link/SerialLine.h"

#include <QDateTime>

namespace {
// A radio that misses one probe (a reply late on a busy computer) is still
// there: only so many probes in a row without an answer mean it was
// unplugged, and that the radio answering next is another.
constexpr int MissesForUnplug = 2;
} // namespace

// Members in the order they are needed: the probe holds a reference to its
// line, and goes first.
struct TProductionRun::Slot {
    TProductionPort info;
    // Compared with each refresh's entry: a change here or in the device means another adapter now
    // has this port name.
    QString stableName;
    bool listed = true;       // in the list of the last refresh
    bool probing = false;
    bool writeAsked = false;  // Write came while the port was being probed
    bool verifying = false;   // the write under way reads back
    int misses = 0;           // probes in a row that got no answer
    std::unique_ptr<TSerialLine> probeLine;
    std::unique_ptr<TRadioProbe> probe;
    std::unique_ptr<TFleetWriter> writer;

    // A writer that is Done no longer counts, so a slot that has finished writing may be probed,
    // reset or dropped.
    bool busy() const { return probing || (writer && !writer->Done()); }
};

// VerifyUnfinished logs as "written" because every block went out; the verify column carries the
// address where the read-back stopped.
QString ProductionResultText(TTransferOutcome outcome)
{
    switch (outcome) {
    case TTransferOutcome::None: return {};
    case TTransferOutcome::Success: return QStringLiteral("written");
    case TTransferOutcome::PortError: return QStringLiteral("port error");
    case TTransferOutcome::ModelRefused: return QStringLiteral("model refused");
    case TTransferOutcome::ModelDeclined: return QStringLiteral("other model");
    case TTransferOutcome::Failed: return QStringLiteral("failed");
    case TTransferOutcome::TimedOut: return QStringLiteral("timed out");
    case TTransferOutcome::VerifyFailed: return QStringLiteral("verify failed");
    case TTransferOutcome::VerifyUnfinished: return QStringLiteral("written");
    case TTransferOutcome::Closed: return QStringLiteral("cancelled");
    }
    return {};
}

// An empty lister falls back to ScanPorts; an empty makeLine stays empty, and probe then builds a
// TQtSerialLine itself.
TProductionRun::TProductionRun(const TLinkContext &context, PortLister lister, LineMaker makeLine, QObject *parent)
    : QObject(parent), m_context(context),
      m_lister(lister ? std::move(lister) : PortLister(ScanPorts)), m_makeLine(std::move(makeLine))
{
    connect(&m_refresh, &QTimer::timeout, this, &TProductionRun::Refresh);
}

TProductionRun::~TProductionRun()
{
    // Stopped first so that no refresh starts a probe while the slots are being destroyed.
    m_refresh.stop();
    // Writers close their ports without a signal; probes close theirs.
    m_slots.clear();
}

void TProductionRun::SetAutomatic(bool on)
{
    m_automatic = on;
    // Turning the mode off only stops future automatic writes; writes already under way go on.
    if (!on || m_image.isEmpty())
        return;
    for (const std::unique_ptr<Slot> &slot : m_slots)
        if (slot->info.state == TProductionPort::Ready && !slot->busy() && writesItself(*slot))
            startWrite(*slot, nullptr);
}

bool TProductionRun::writesItself(const Slot &slot) const
{
    // An unset m_chosen lets every port be written.
    return m_automatic && !m_image.isEmpty() && (!m_chosen || m_chosen(slot.info.port));
}

void TProductionRun::Begin(std::chrono::milliseconds interval)
{
    m_refresh.start(interval);
    // Refreshes once now so that ports show at once instead of after the first interval.
    Refresh();
}

void TProductionRun::Stop()
{
    m_refresh.stop();
    // A write stopped here goes into the log as cancelled at once: its own
    // end would come from the event loop, when whoever stopped the run (a
    // window closing) may be gone.
    for (const std::unique_ptr<Slot> &slot : m_slots) {
        if (!slot->writer || slot->writer->Done())
            continue;
        // Disconnected before cancelling, so the writer's own PortFinished never reaches written:
        // the write is logged once, here, and is not counted as done or failed.
        disconnect(slot->writer.get(), nullptr, this, nullptr);
        slot->writer->CancelAll();
        TProductionPort &info = slot->info;
        info.result = slot->writer->Result(0);
        info.result.outcome = TTransferOutcome::Closed;
        info.state = TProductionPort::Written;
        info.awaitingUnplug = true;
        logResult(*slot);
    }
    // Cancels the writers again, which are already cancelled or done, and drops every deferred
    // write.
    CancelAll();
    for (const std::unique_ptr<Slot> &slot : m_slots) {
        slot->probe.reset(); // closes its line
        slot->probing = false;
        slot->writeAsked = false;
    }
}

void TProductionRun::Refresh()
{
    // Set only when slots are added or dropped; a slot that is reset or marked held only gets
    // PortUpdated.
    bool changed = false;
    for (const std::unique_ptr<Slot> &slot : m_slots)
        slot->listed = false;
    for (const TPortEntry &entry : m_lister()) {
        // The slot key: the COM name where there is one, else the device path; slotOf and every
        // signal use it.
        const QString port = entry.comName.isEmpty() ? entry.device : entry.comName;
        Slot *slot = slotOf(port);
        if (!slot) {
            m_slots.push_back(std::make_unique<Slot>());
            slot = m_slots.back().get();
            slot->info.port = port;
            slot->info.device = entry.device;
            slot->stableName = entry.stableName;
            changed = true;
        } else if ((slot->info.device != entry.device || slot->stableName != entry.stableName) && !slot->busy()) {
            // Another adapter on the same name: whatever was written there
            // is another radio's.
            slot->info = TProductionPort();
            slot->info.port = port;
            slot->info.device = entry.device;
            slot->stableName = entry.stableName;
            emit PortUpdated(port);
        }
        slot->listed = true;
        // A busy slot is neither probed again nor marked held, since its own open would make the
        // port look taken.
        if (slot->busy())
            continue;
        // A port another program has is never probed; PortUpdated goes out only when it first
        // becomes Held.
        if (entry.state != TPortEntry::Free) {
            if (slot->info.state != TProductionPort::Held) {
                slot->info.state = TProductionPort::Held;
                emit PortUpdated(port);
            }
            continue;
        }
        probe(*slot);
    }
    // A port gone is an unplugged radio; one being written is dropped once
    // its write has come to rest.
    const auto gone = std::remove_if(m_slots.begin(), m_slots.end(),
                                     [](const std::unique_ptr<Slot> &slot) { return !slot->listed && !slot->busy(); });
    if (gone != m_slots.end()) {
        m_slots.erase(gone, m_slots.end());
        changed = true;
    }
    if (changed)
        emit PortsChanged();
}

QStringList TProductionRun::Ports() const
{
    QStringList ports;
    for (const std::unique_ptr<Slot> &slot : m_slots)
        ports.append(slot->info.port);
    return ports;
}

const TProductionPort *TProductionRun::Find(const QString &port) const
{
    const Slot *slot = slotOf(port);
    return slot ? &slot->info : nullptr;
}

TProductionRun::Slot *TProductionRun::slotOf(const QString &port) const
{
    for (const std::unique_ptr<Slot> &slot : m_slots)
        if (slot->info.port == port)
            return slot.get();
    return nullptr;
}

void TProductionRun::probe(Slot &slot)
{
    if (!slot.probe) {
        // The line and probe are made once per slot and used for every later probe; Stop resets
        // the probe, so the next probe builds both again.
        slot.probeLine = m_makeLine ? m_makeLine(slot.info.port) : std::make_unique<TQtSerialLine>();
        slot.probe = std::make_unique<TRadioProbe>(*slot.probeLine, m_context.models);
        connect(slot.probe.get(), &TRadioProbe::Finished, this, [this, s = &slot] { probed(*s); });
    }
    slot.probing = true;
    slot.probe->Start(slot.info.port);
}

void TProductionRun::probed(Slot &slot)
{
    slot.probing = false;
    TProductionPort &info = slot.info;
    info.probe = slot.probe->Result();
    // A Write asked during the probe starts now, whatever the probe found; startWrite sets the
    // state.
    if (slot.writeAsked) {
        slot.writeAsked = false;
        startWrite(slot, nullptr);
        return;
    }
    if (info.probe.kind == TProbeResult::Answered) {
        slot.misses = 0;
        // With awaitingUnplug set, a radio that answers stays Written, so production mode does not
        // write it again.
        info.state = info.awaitingUnplug ? TProductionPort::Written : TProductionPort::Ready;
    } else if (++slot.misses >= MissesForUnplug || info.state == TProductionPort::Probing) {
        // Unplugged (or never there): the next radio on this port is new.
        info.awaitingUnplug = false;
        // For example, on a Ready port one missed probe gives misses 1 and the state stays Ready;
        // a second miss gives 2, which reaches MissesForUnplug, so the state becomes NoRadio and
        // the next radio that answers is Ready again. A port still on its first probe becomes
        // NoRadio at its first miss.
        info.state = TProductionPort::NoRadio;
    }
    emit PortUpdated(info.port);
    // Only Ready starts a write here, so Written, NoRadio and Held ports are never written
    // automatically.
    if (info.state == TProductionPort::Ready && writesItself(slot))
        startWrite(slot, nullptr);
}

bool TProductionRun::Write(const QString &port, QString *error)
{
    Slot *slot = slotOf(port);
    if (!slot) {
        if (error)
            *error = QStringLiteral("%1 is not among the ports").arg(port);
        return false;
    }
    // Unlike production mode, this ignores m_chosen and awaitingUnplug.
    return startWrite(*slot, error);
}

bool TProductionRun::startWrite(Slot &slot, QString *error)
{
    auto refuse = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (m_image.isEmpty())
        return refuse(QStringLiteral("nothing to write"));
    if (slot.writer && !slot.writer->Done())
        return refuse(QStringLiteral("%1 is being written").arg(slot.info.port));
    // Returns true although nothing has started yet; Cancel or Stop clears writeAsked before the
    // probe ends.
    if (slot.probing) {
        // The probe holds the port: the write follows it.
        slot.writeAsked = true;
        return true;
    }
    if (!slot.writer) {
        // One writer per slot, reused for later writes, so the two connections are made only once.
        // The first Progress argument is ignored because the writer gets only this one port.
        slot.writer = std::make_unique<TFleetWriter>(m_context, m_makeLine);
        connect(slot.writer.get(), &TFleetWriter::Progress, this, [this, s = &slot](int, int position, int maximum) {
            s->info.position = position;
            s->info.maximum = maximum;
            emit Progress(s->info.port, position, maximum);
        });
        connect(slot.writer.get(), &TFleetWriter::PortFinished, this, [this, s = &slot] { written(*s); });
    }
    // On failure the writer has set *error and the port's state, result and log stay as they were.
    if (!slot.writer->Start(m_image, {slot.info.port}, m_options, error))
        return false;
    // Taken from the options the write starts with, so the log's verify column is right even if
    // SetOptions changes them meanwhile.
    slot.verifying = m_options.verify;
    slot.info.state = TProductionPort::Writing;
    slot.info.result = TFleetResult();
    slot.info.position = 0;
    slot.info.maximum = 0;
    logStart(slot);
    emit PortUpdated(slot.info.port);
    return true;
}

void TProductionRun::written(Slot &slot)
{
    TProductionPort &info = slot.info;
    // Index 0 because the writer was started with this single port.
    info.result = slot.writer->Result(0);
    info.state = TProductionPort::Written;
    info.awaitingUnplug = true;
    if (info.result.ok())
        ++m_done;
    else if (info.result.outcome != TTransferOutcome::Closed)
        ++m_failed;
    logResult(slot);
    emit PortUpdated(info.port);
}

// Before the first frame goes out: a write that never comes to rest (the
// program killed in the middle) leaves this row alone in the log.
void TProductionRun::logStart(const Slot &slot)
{
    const TProbeResult &probe = slot.info.probe;
    TProductionLogRow row;
    row.time = QDateTime::currentDateTime();
    row.port = slot.info.port;
    row.device = slot.info.device;
    // The model comes from the probe here, since the write has not read the radio yet; it falls
    // back to the model code when there is no name.
    row.model = !probe.modelName.isEmpty() ? probe.modelName : probe.modelCode;
    row.result = TProductionLog::Started.toString();
    row.verify = QStringLiteral("-");
    emit WriteStarted(slot.info.port, log(row));
}

void TProductionRun::logResult(const Slot &slot)
{
    const TFleetResult &result = slot.info.result;
    TProductionLogRow row;
    row.time = QDateTime::currentDateTime();
    row.port = slot.info.port;
    row.device = slot.info.device;
    // Here the model comes from the write's own result, so it names the radio that was actually
    // written.
    row.model = !result.radioName.isEmpty() ? result.radioName : result.radioCode;
    row.result = ProductionResultText(result.outcome);
    // For example "failed, partly written" when some blocks reached the radio before the write
    // stopped.
    if (!result.partlyWritten.isEmpty())
        row.result += QStringLiteral(", partly written");
    if (!slot.verifying)
        row.verify = QStringLiteral("off");
    else if (result.ok())
        row.verify = QStringLiteral("passed");
    else if (result.outcome == TTransferOutcome::VerifyFailed)
        row.verify = QStringLiteral("failed");
    else if (result.outcome == TTransferOutcome::VerifyUnfinished)
        row.verify = QStringLiteral("unfinished at ") + LinkFrames::AddressText(result.readBackStoppedAt);
    else
        row.verify = QStringLiteral("-");
    row.seconds = result.seconds;
    emit PortWritten(slot.info.port, log(row));
}

QString TProductionRun::log(const TProductionLogRow &row)
{
    // A row the log refuses is reported but does not stop the run; the line is returned either way
    // so callers can show it.
    QString error;
    if (!m_log.Append(row, &error))
        emit LogFailed(error);
    return TProductionLog::Line(row);
}

void TProductionRun::KeepAsIs(const QString &port)
{
    if (Slot *slot = slotOf(port)) {
        slot->info.awaitingUnplug = true;
        // misses is reset so that an earlier miss does not bring the unplug sooner.
        slot->misses = 0;
        if (slot->info.state == TProductionPort::Ready)
            slot->info.state = TProductionPort::Written;
        emit PortUpdated(port);
    }
}

void TProductionRun::Cancel(const QString &port)
{
    if (Slot *slot = slotOf(port)) {
        // Drops a write waiting for the probe; a write under way ends later through written, with
        // the writer's own outcome.
        slot->writeAsked = false;
        if (slot->writer)
            slot->writer->CancelAll();
    }
}

void TProductionRun::CancelAll()
{
    for (const std::unique_ptr<Slot> &slot : m_slots) {
        slot->writeAsked = false;
        if (slot->writer)
            slot->writer->CancelAll();
    }
}

bool TProductionRun::Writing() const
{
    // A write that is only waiting for a probe (writeAsked) does not count.
    for (const std::unique_ptr<Slot> &slot : m_slots)
        if (slot->writer && !slot->writer->Done())
            return true;
    return false;
}
