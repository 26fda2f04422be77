// Late answers and silent radios, on virtual time against the radio in this
// process. A reply that comes late (a slow adapter, a hub, a virtual
// machine, a busy computer) is waited for and the transfer is exact; a reply
// that lies in the line while its notification is still to come is a
// reply, not a time-out; an answer to an attempt given up is never taken
// for a later one's; a radio that is silent fails within a bound; and a
// write that fails after frames went out says that the radio is now partly
// written, while one that failed before keeps the plain message.

#include "ReadHarness.h"
#include "core/workspace/ImageContent.h"
#include "TransferChecks.h"
#include "VirtualTransfer.h"
#include "virtual/VirtualLine.h"

#include "core/link/LinkTimings.h"

#include <QTest>
#include <chrono>

using std::chrono::milliseconds;
using namespace std::chrono_literals;

namespace {

using Job = TransferJob;

// Virtual time a run may take: a read whose every reply is found only when
// its wait runs out takes about a hundred waits.
constexpr milliseconds kLimit{600'000};
constexpr long kMaxEvents = 1'000'000;

// A radio line whose answers come late: every reply by lateness; the reply
// to the radio's frame onceFrame (1-based) by onceLate more, once. With
// noticeLate, a reply lies in the driver that long before the line announces
// it (the program is late to hear of it); Poll takes it in at once, as the
// serial port does.
class LateLine : public TVirtualLine {
public:
    using TVirtualLine::TVirtualLine;

    QByteArray TakeAll() override { return TVirtualLine::TakeAll() + std::exchange(m_announced, {}); }
    void Poll() override { announce(); }
    void DiscardInput() override
    {
        TVirtualLine::DiscardInput();
        m_driver.clear();
        m_announced.clear();
    }
    void Close() override
    {
        TVirtualLine::Close();
        m_driver.clear();
        m_announced.clear();
    }
    milliseconds lateness{0};
    milliseconds noticeLate{0};
    int onceFrame = 0;
    milliseconds onceLate{0};
    // When the radio received its frame watchFrame (1-based).
    int watchFrame = 0;
    milliseconds watchedAt{-1};

    void Send(const QByteArray &bytes) override
    {
        TVirtualLine::Send(bytes);
        if (watchFrame > 0 && watchedAt < 0ms && Radio().Frames().size() >= watchFrame)
            watchedAt = TVirtualClock::Instance().Now();
    }

protected:
    void Play(const QByteArray &reply, milliseconds delay) override
    {
        milliseconds late = delay + lateness;
        if (onceFrame > 0 && Radio().Frames().size() == onceFrame) {
            late += onceLate;
            onceFrame = 0;
        }
        if (noticeLate <= 0ms)
            return Arrive(late, reply);
        Later(late, [this, reply] { m_driver += reply; });
        Later(late + noticeLate, [this] { announce(); });
    }

private:
    void announce()
    {
        if (m_driver.isEmpty())
            return;
        m_announced += std::exchange(m_driver, {});
        emit DataWaiting();
    }

    QByteArray m_driver;    // received, not yet announced
    QByteArray m_announced; // announced, not yet taken
};

// Answers the first Retry/Cancel question with firstAnswer, Cancel after;
// Yes to any other question. Keeps the time of the first question.
class TimedBox : public TMsgBox {
public:
    explicit TimedBox(int firstAnswer) : m_first(firstAnswer) {}
    int MsgBox(const QString &, const QString &text, int kind) override
    {
        texts << text;
        if (firstAt < 0ms) {
            firstAt = TVirtualClock::Instance().Now();
            if (view)
                barAtFirst = {view->position, view->maximum};
        }
        if (kind == MsgRetryCancel || kind == MsgRetryCheckCancel)
            return texts.size() == 1 ? m_first : IdCancel;
        return kind == MsgInformation ? IdOk : IdYes;
    }
    QStringList texts;
    milliseconds firstAt{-1};
    const RecordingView *view = nullptr;
    std::pair<int, int> barAtFirst{0, 0}; // position, maximum, as the first message came up

private:
    int m_first;
};

struct Run {
    TTransferOutcome outcome = TTransferOutcome::None;
    QString problem; // "" when what the transfer says holds
    QStringList texts;
    milliseconds okAt{0};
    milliseconds questionAt{-1};
    bool partlyWritten = false;
    std::pair<int, int> barAtFirst{0, 0};
    int position = 0;
    int maximum = 0;
};

Run runOnce(Job job, LateLine &line, int firstAnswer = IdCancel)
{
    Run run;
    TVirtualClock &clock = TVirtualClock::Instance();
    if (job == Job::Read)
        line.Radio().SetMemory(sourceMemory());
    TimedBox box(firstAnswer);
    RecordingView view;
    box.view = &view;
    std::unique_ptr<TWorkspace> ws = job == Job::Read ? NewWorkspace(1) : FilledWorkspace();
    ws->All.PortName = QStringLiteral("/dev/ttyVIRTUAL");
    run.okAt = clock.Now();
    VirtualTransfer transfer(job, *ws, line, box, view);
    if (!transfer.RunToRest(kLimit, kMaxEvents, &run.problem))
        return run;
    run.outcome = transfer.Outcome();
    run.texts = box.texts;
    run.questionAt = box.firstAt;
    run.barAtFirst = box.barAtFirst;
    run.position = view.position;
    run.maximum = view.maximum;
    if (transfer.read) {
        if (run.outcome == TTransferOutcome::Success)
            run.problem = readDiffers(*ws, transfer.read->Result(), line.Radio().Memory());
    } else {
        run.partlyWritten = transfer.write->PartlyWritten();
        if (run.outcome == TTransferOutcome::Success)
            run.problem = blockNotHeld(line.Radio().Memory(), BuildWritePlan(ImageOf(*ws), (*ws).Bands));
    }
    // Whatever was still due ends with the flow.
    transfer.read.reset();
    transfer.write.reset();
    line.Close();
    clock.RunUntilIdle(clock.Now() + kLimit, kMaxEvents);
    return run;
}

void addJobs(const char *what, const std::function<void(const QString &name, int job)> &rows)
{
    const std::pair<Job, const char *> jobs[] = {
        {Job::Read, "read"}, {Job::Write, "write"}, {Job::WriteVerify, "verified write"}};
    for (const auto &[job, name] : jobs)
        rows(QStringLiteral("%1, %2").arg(QLatin1String(name), QLatin1String(what)), int(job));
}

// Frame numbers of a write, as the radio counts them: 1 wake-up, 2
// identification request, 3 the acknowledgement that starts the transfer,
// then two frames a block.
constexpr int kFirstWriteFrame = 4;
constexpr int kWriteFrames = 48;

} // namespace

class TestLateReplies : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { g_source = FilledWorkspace(); }

    // Every answer late by the same time: the transfer waits and is exact.
    void lateAnswers_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<int>("lateMs");
        for (const int late : {0, 16, 70, 150, 300, 600}) {
            const QString what = QStringLiteral("every answer %1 ms late").arg(late);
            addJobs(qPrintable(what), [late](const QString &name, int job) {
                QTest::newRow(qPrintable(name)) << job << late;
            });
        }
    }
    void lateAnswers()
    {
        QFETCH(int, job);
        QFETCH(int, lateMs);
        LateLine line(QStringLiteral("6842"));
        line.lateness = milliseconds(lateMs);
        const Run run = runOnce(Job(job), line);
        QVERIFY2(run.problem.isEmpty(), qPrintable(run.problem));
        QCOMPARE(run.outcome, TTransferOutcome::Success);
        QCOMPARE(run.texts.size(), 1); // ReadOk or WriteOk alone
    }

    // The program runs late: every reply lies complete in the line long
    // before it is told of it. A wait that runs out finds it there.
    void replyWaitingInTheLine_data()
    {
        QTest::addColumn<int>("job");
        addJobs("notified only after the wait", [](const QString &name, int job) {
            QTest::newRow(qPrintable(name)) << job;
        });
    }
    void replyWaitingInTheLine()
    {
        QFETCH(int, job);
        LateLine line(QStringLiteral("6842"));
        line.noticeLate = 3 * LinkTimings::TryTime;
        const Run run = runOnce(Job(job), line);
        QVERIFY2(run.problem.isEmpty(), qPrintable(run.problem));
        QCOMPARE(run.outcome, TTransferOutcome::Success);
    }

    // One reply comes after its wait was given up, while the user retries:
    // the new attempt never takes it for one of its own, and is exact.
    void staleAnswerAfterRetry_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("lateMs");
        const int readFrame = readRequestFrame(5);
        QTest::newRow("read, a read reply 1.5 s late") << int(Job::Read) << readFrame << 1500;
        QTest::newRow("read, a read reply 2.6 s late, in the new wake-up") << int(Job::Read) << readFrame << 2600;
        QTest::newRow("read, the identification 1.5 s late") << int(Job::Read) << 2 << 1500;
        QTest::newRow("write, a write reply 1.5 s late") << int(Job::Write) << kFirstWriteFrame + 10 << 1500;
        QTest::newRow("write, a write reply 2.1 s late, in the new wake-up")
            << int(Job::Write) << kFirstWriteFrame + 10 << 2100;
        QTest::newRow("write, the acknowledgement 1.5 s late") << int(Job::Write) << 3 << 1500;
    }
    void staleAnswerAfterRetry()
    {
        QFETCH(int, job);
        QFETCH(int, frame);
        QFETCH(int, lateMs);
        LateLine line(QStringLiteral("6842"));
        line.onceFrame = frame;
        line.onceLate = milliseconds(lateMs);
        const Run run = runOnce(Job(job), line, IdRetry);
        QVERIFY2(run.problem.isEmpty(), qPrintable(run.problem));
        QCOMPARE(run.outcome, TTransferOutcome::Success);
        QCOMPARE(run.texts.size(), 2); // the Retry question, then ReadOk or WriteOk
    }

    // A radio that stops answering fails within the bound, and a write says
    // whether the radio may hold part of the new data.
    void silentRadio_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("frame");
        QTest::addColumn<TTransferOutcome>("outcome");
        QTest::addColumn<bool>("partly");
        using K = TRadioSim::FaultKind;
        const int read = int(Job::Read), write = int(Job::Write), verified = int(Job::WriteVerify);
        const auto timedOut = TTransferOutcome::TimedOut;
        const auto failed = TTransferOutcome::Failed;
        QTest::newRow("read, silent at the wake-up") << read << int(K::NoAnswer) << 1 << timedOut << false;
        QTest::newRow("read, silent mid-read") << read << int(K::NoAnswer) << readRequestFrame(20) << timedOut << false;
        QTest::newRow("write, silent at the wake-up") << write << int(K::NoAnswer) << 1 << timedOut << false;
        QTest::newRow("write, silent before its first frame") << write << int(K::NoAnswer) << 3 << timedOut << false;
        QTest::newRow("write, silent at its first frame")
            << write << int(K::NoAnswer) << kFirstWriteFrame << timedOut << true;
        QTest::newRow("write, silent mid-write")
            << write << int(K::NoAnswer) << kFirstWriteFrame + 20 << timedOut << true;
        QTest::newRow("write, gone mid-write") << write << int(K::Disappear) << kFirstWriteFrame + 20 << failed << true;
        // Every block written: the radio holds the data, and the check
        // stopped at the first block (its request answered, then silence).
        const auto unfinished = TTransferOutcome::VerifyUnfinished;
        QTest::newRow("verified write, silent at the read-back's wake-up")
            << verified << int(K::NoAnswer) << kFirstWriteFrame + kWriteFrames + 1 << unfinished << false;
        QTest::newRow("verified write, silent in the read-back")
            << verified << int(K::NoAnswer) << kFirstWriteFrame + kWriteFrames + 5 << unfinished << false;
    }
    void silentRadio()
    {
        QFETCH(int, job);
        QFETCH(int, kind);
        QFETCH(int, frame);
        QFETCH(TTransferOutcome, outcome);
        QFETCH(bool, partly);
        LateLine line(QStringLiteral("6842"));
        line.Radio().AddFault(fault(TRadioSim::FaultKind(kind), frame));
        TVirtualClock &clock = TVirtualClock::Instance();
        const milliseconds start = clock.Now();
        const Run run = runOnce(Job(job), line);
        QVERIFY2(run.problem.isEmpty(), qPrintable(run.problem));
        QCOMPARE(run.outcome, outcome);
        QCOMPARE(run.partlyWritten, partly);

        // The first message: ComError, with PartlyWritten after it when the
        // radio may hold part of the data; VerifyUnfinished when it holds it
        // all.
        auto ws = NewWorkspace(0);
        QVERIFY(!run.texts.isEmpty());
        const QString expected = outcome == TTransferOutcome::VerifyUnfinished
                                     ? ws->Language.VerifyUnfinished.arg(QStringLiteral("0x0000 (0)"))
                                 : partly ? PartlyWrittenError(ws->Language)
                                          : ws->Language.ComError;
        QCOMPARE(run.texts.first(), expected);
        // A failed write never shows a full bar, from its message on.
        const auto [position, maximum] = run.barAtFirst;
        QVERIFY2(maximum <= 0 || position < maximum, qPrintable(QStringLiteral("%1 of %2").arg(position).arg(maximum)));
        QVERIFY(run.maximum <= 0 || run.position < run.maximum);

        // Silent from the wake-up: the question within 5 s of Ok. Later: a
        // transfer that had been moving at line speed stops within the wait.
        QVERIFY(run.questionAt >= start);
        const milliseconds toQuestion = run.questionAt - run.okAt;
        if (frame == 1)
            QVERIFY2(toQuestion <= 5s, qPrintable(QString::number(toQuestion.count())));
    }

    // The wait for a silent radio, frame by frame: from the request to the
    // question, no more than TryTime and the message's own queued turn.
    void silenceIsJudgedFromTheRequest()
    {
        LateLine line(QStringLiteral("6842"));
        const int frame = readRequestFrame(3);
        line.Radio().AddFault(fault(TRadioSim::FaultKind::NoAnswer, frame));
        line.watchFrame = frame;
        const Run run = runOnce(Job::Read, line);
        QCOMPARE(run.outcome, TTransferOutcome::TimedOut);
        QVERIFY(line.watchedAt >= 0ms);
        const milliseconds waited = run.questionAt - line.watchedAt;
        QVERIFY2(waited >= LinkTimings::TryTime - 1ms && waited <= LinkTimings::TryTime + 2ms,
                 qPrintable(QString::number(waited.count())));
    }
};

// The whole test runs on the virtual clock, which must be the main thread's
// event dispatcher before the application exists.
int main(int argc, char *argv[])
{
    TVirtualClock::Install();
    QCoreApplication app(argc, argv);
    TestLateReplies test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_latereplies.moc"
