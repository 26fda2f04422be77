// The fault sweep: every fault the simulated radio knows, at every frame of
// a read, of a write and of a write with verify, answered by a user who
// retries and by one who cancels. Each run goes on virtual time against the
// radio in this process. Whatever the fault, the run comes to rest and stays
// there; a read that succeeds hands over exactly what the radio holds; a
// write that succeeds (verified or not) left the radio holding exactly what
// was written, and so did one that says so when only its read-back broke
// off; a verify that fails names a block the radio really holds otherwise;
// a read that fails changes nothing.

#include "ReadHarness.h"
#include "core/workspace/ImageContent.h"
#include "TransferChecks.h"
#include "VirtualTransfer.h"
#include "virtual/VirtualLine.h"

#include <QTest>
#include <chrono>
#include <map>

using std::chrono::milliseconds;

namespace {

using Job = TransferJob;

// Retry (at most three times) or Cancel at the first question; Yes to
// writing a radio that says another model.
class SweepBox : public TMsgBox {
public:
    explicit SweepBox(bool retry) : m_retry(retry) {}
    int MsgBox(const QString &, const QString &text, int kind) override
    {
        texts.append(text);
        if (kind == MsgRetryCancel || kind == MsgRetryCheckCancel)
            return m_retry && m_retries++ < 3 ? IdRetry : IdCancel;
        if (kind == MsgYesNo || kind == MsgYesNoDefaultNo)
            return IdYes;
        return IdOk;
    }
    QStringList texts;

private:
    bool m_retry;
    int m_retries = 0;
};

// Virtual time a run may take: three retries of a write with verify, each
// after a handshake time-out, take well under a minute.
constexpr milliseconds kLimit{120'000};
// After coming to rest, how long nothing more may happen.
constexpr milliseconds kRestLook{30'000};
// Events (queued calls and timers) a run may take: far more than any run
// needs, so that only time standing still reaches it.
constexpr long kMaxEvents = 1'000'000;

const char *outcomeName(TTransferOutcome outcome)
{
    switch (outcome) {
    case TTransferOutcome::None: return "none";
    case TTransferOutcome::Success: return "success";
    case TTransferOutcome::PortError: return "port error";
    case TTransferOutcome::ModelRefused: return "model refused";
    case TTransferOutcome::ModelDeclined: return "model declined";
    case TTransferOutcome::Failed: return "failed";
    case TTransferOutcome::TimedOut: return "timed out";
    case TTransferOutcome::VerifyFailed: return "verify failed";
    case TTransferOutcome::VerifyUnfinished: return "verify unfinished";
    case TTransferOutcome::Closed: return "closed";
    }
    return "?";
}

struct RunReport {
    TTransferOutcome outcome = TTransferOutcome::None;
    int frames = 0;  // frames the radio received
    QString problem; // "" when every property held
};

// One run of job against a radio with fault (none when frame is 0).
RunReport runOnce(Job job, TRadioSim::FaultKind kind, int frame, bool retry)
{
    RunReport report;
    TVirtualClock &clock = TVirtualClock::Instance();
    if (clock.HasTimers()) {
        report.problem = QStringLiteral("a timer of an earlier run is still due");
        return report;
    }
    TVirtualLine line(QStringLiteral("6842"));
    TRadioSim &radio = line.Radio();
    if (job == Job::Read)
        radio.SetMemory(sourceMemory());
    if (frame > 0)
        radio.AddFault(fault(kind, frame));
    SweepBox box(retry);
    RecordingView view;
    std::unique_ptr<TWorkspace> ws = job == Job::Read ? NewWorkspace(1) : FilledWorkspace();
    ws->All.PortName = QStringLiteral("/dev/ttyVIRTUAL");
    const Snapshot before(*ws);
    VirtualTransfer transfer(job, *ws, line, box, view);
    if (!transfer.RunToRest(kLimit, kMaxEvents, &report.problem))
        return report;
    report.outcome = transfer.Outcome();
    const qsizetype boxes = box.texts.size();
    if (!clock.RunUntilIdle(clock.Now() + kRestLook, kMaxEvents)) {
        report.problem = QStringLiteral("still busy %1 ms after coming to rest").arg(kRestLook.count());
        return report;
    }
    if (transfer.settled != 1 || box.texts.size() != boxes) {
        report.problem = QStringLiteral("more happened after coming to rest");
        return report;
    }
    report.frames = int(radio.Frames().size());
    // However the run ended, a radio that can still hear is not left in its
    // programming mode (one that did not hear the end command itself stays:
    // the end has no answer to miss).
    const bool endUnheard = kind == TRadioSim::FaultKind::NoAnswer && frame > 0
                            && radio.Frames().value(frame - 1) == QByteArray(1, LinkFrames::EndCommand);
    if (!radio.Gone() && !endUnheard && radio.InSession()) {
        report.problem = QStringLiteral("the radio is left in its programming mode");
        return report;
    }

    if (const TReadFlow *read = transfer.read.get()) {
        if (report.outcome == TTransferOutcome::Success) {
            if (!read->ReadDone())
                report.problem = QStringLiteral("success, yet the read is not done");
            else if (const QString d = readDiffers(*ws, read->Result(), radio.Memory()); !d.isEmpty())
                report.problem = QStringLiteral("success with other data: ") + d;
        } else if (read->ReadDone() || !(Snapshot(*ws) == before)) {
            report.problem = QStringLiteral("a failed read changed the workspace");
        }
        return report;
    }
    const TWritePlan plan = BuildWritePlan(ImageOf(*ws), (*ws).Bands);
    if (report.outcome == TTransferOutcome::Success || report.outcome == TTransferOutcome::VerifyUnfinished) {
        if (const QString at = blockNotHeld(radio.Memory(), plan); !at.isEmpty())
            report.problem = QStringLiteral("%1, yet the radio does not hold block %2")
                                 .arg(QLatin1String(outcomeName(report.outcome)), at);
    } else if (report.outcome == TTransferOutcome::VerifyFailed) {
        const int address = transfer.write->MismatchAddress();
        for (const TPlannedBlock &b : plan.blocks)
            if (b.slot.address == address && radio.Memory().mid(address, int(b.bytes.size())) == bytesOf(b.bytes))
                report.problem = QStringLiteral("verify names block %1, which the radio holds right")
                                     .arg(LinkFrames::AddressText(address));
    }
    return report;
}

} // namespace

class TestFaultSweep : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        g_source = FilledWorkspace();
    }

    // Without a fault every job succeeds: the sweep's frame counts.
    void cleanRunsSucceed_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<int>("frames");
        QTest::newRow("read") << int(Job::Read) << 3 + 96 + 1;
        QTest::newRow("write") << int(Job::Write) << 52;
        QTest::newRow("write with verify") << int(Job::WriteVerify) << 52 + 3 + 96 + 1;
    }
    void cleanRunsSucceed()
    {
        QFETCH(int, job);
        QFETCH(int, frames);
        const RunReport report = runOnce(Job(job), TRadioSim::FaultKind::NoAnswer, 0, false);
        QVERIFY2(report.problem.isEmpty(), qPrintable(report.problem));
        QCOMPARE(report.outcome, TTransferOutcome::Success);
        QCOMPARE(report.frames, frames);
    }

    void sweep_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<int>("kind");
        const std::pair<Job, const char *> jobs[] = {
            {Job::Read, "read"}, {Job::Write, "write"}, {Job::WriteVerify, "write with verify"}};
        for (const auto &[job, jobName] : jobs) {
            for (const TRadioSim::FaultKind kind : TRadioSim::FaultKinds()) {
                const QString name = QStringLiteral("%1, %2").arg(QLatin1String(jobName), TRadioSim::FaultName(kind));
                QTest::newRow(qPrintable(name)) << int(job) << int(kind);
            }
        }
    }
    // The fault at every frame of a clean run, once answered Retry, once
    // Cancel.
    void sweep()
    {
        QFETCH(int, job);
        QFETCH(int, kind);
        const int frames = runOnce(Job(job), TRadioSim::FaultKind::NoAnswer, 0, false).frames;
        QVERIFY(frames > 0);
        QStringList problems;
        std::map<QString, int> outcomes;
        int runs = 0;
        for (int frame = 1; frame <= frames; ++frame) {
            for (const bool retry : {true, false}) {
                const RunReport report = runOnce(Job(job), TRadioSim::FaultKind(kind), frame, retry);
                ++runs;
                ++outcomes[QString::fromLatin1(outcomeName(report.outcome))];
                if (!report.problem.isEmpty())
                    problems << QStringLiteral("frame %1, %2: %3")
                                    .arg(frame)
                                    .arg(retry ? QStringLiteral("Retry") : QStringLiteral("Cancel"), report.problem);
            }
        }
        QStringList counts;
        for (const auto &[outcome, count] : outcomes)
            counts << QStringLiteral("%1 %2").arg(outcome).arg(count);
        qInfo("%d runs: %s", runs, qPrintable(counts.join(QStringLiteral(", "))));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 10).join(u'\n')));
    }
};

// The whole test runs on the virtual clock, which must be the main thread's
// event dispatcher before the application exists.
int main(int argc, char *argv[])
{
    TVirtualClock::Install();
    QCoreApplication app(argc, argv);
    TestFaultSweep test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faultsweep.moc"
