// Writing one data image into many radios at once, each a simulated radio on
// its own pseudo-terminal: all of them written (and verified), one failing
// in each way a radio can while the others finish, a radio of another model
// among them, one port cancelled alone, and the starts that are refused.

#include "WriteHarness.h"
#include "core/link/FleetWrite.h"
#include "support/TestLine.h"

#include <QSignalSpy>
#include <QTest>
#include <vector>

Q_DECLARE_METATYPE(TTransferOutcome)

namespace {

constexpr int kFleetMs = 20000;

// Simulated radios of the given models, each on its own pseudo-terminal.
struct Radios {
    std::vector<std::unique_ptr<TPtyRadio>> radios;
    QStringList ports;

    explicit Radios(const QList<TRadioSim> &sims, bool pacing = false)
    {
        for (const TRadioSim &sim : sims) {
            radios.push_back(std::make_unique<TPtyRadio>(sim, pacing));
            QString error;
            if (!radios.back()->Start(&error))
                qFatal("%s", qPrintable(error));
            ports << radios.back()->DevicePath();
        }
    }
    // The channel table the radio at index holds, read as a 6842 radio.
    QStringList table(int index) const
    {
        auto ws = NewWorkspace(0);
        WorkspaceFromMemory(radios.at(size_t(index))->Memory(), QStringLiteral("6842"), *ws);
        return TableTexts(*ws);
    }
};

QByteArray sampleImage()
{
    auto ws = FilledWorkspace();
    return EncodeDataFile(*ws, QDateTime::currentDateTime());
}

// The catalogue and texts of every writer: the catalogue knows a model of
// 32 channels too.
TLinkContext fleetContext()
{
    static TWorkspace *const catalogue = [] {
        auto ws = NewWorkspace(0);
        AddLargeModel(*ws);
        return ws.release();
    }();
    return LinkContextOf(*catalogue);
}

// count radios of the first model, each with a memory of its own (copies
// of one TRadioSim would share it).
QList<TRadioSim> sameRadios(int count)
{
    QList<TRadioSim> sims;
    for (int i = 0; i < count; ++i)
        sims << TRadioSim(QStringLiteral("6842"));
    return sims;
}

TRadioSim radioWithFault(const QString &code, const QList<TRadioSim::Fault> &faults)
{
    TRadioSim sim(code);
    for (const TRadioSim::Fault &f : faults)
        sim.AddFault(f);
    return sim;
}

} // namespace

class TestFleetWrite : public QObject {
    Q_OBJECT
private slots:
    void everyRadioWritten_data();
    void everyRadioWritten();
    void oneRadioFailsOthersFinish_data();
    void oneRadioFailsOthersFinish();
    void otherModelAmongThem_data();
    void otherModelAmongThem();
    void cancelOnePortAlone();
    void refusedStarts_data();
    void refusedStarts();
};

void TestFleetWrite::everyRadioWritten_data()
{
    QTest::addColumn<bool>("verify");
    QTest::addColumn<int>("count");
    QTest::newRow("three radios") << false << 3;
    QTest::newRow("three radios, verified") << true << 3;
    QTest::newRow("one radio") << false << 1;
}

void TestFleetWrite::everyRadioWritten()
{
    QFETCH(bool, verify);
    QFETCH(int, count);
    Radios fleet(sameRadios(count));
    TFleetWriter writer(fleetContext());
    QSignalSpy portFinished(&writer, &TFleetWriter::PortFinished);
    QSignalSpy finished(&writer, &TFleetWriter::Finished);
    QSignalSpy progress(&writer, &TFleetWriter::Progress);
    QVERIFY(writer.Start(sampleImage(), fleet.ports, {verify, false}));
    QVERIFY(RunUntil([&] { return finished.count() > 0; }, kFleetMs));

    QCOMPARE(finished.count(), 1);
    QCOMPARE(portFinished.count(), count);
    const QStringList expected = TableTexts(*FilledWorkspace());
    for (int i = 0; i < count; ++i) {
        const TFleetResult &r = writer.Result(i);
        QCOMPARE(r.port, fleet.ports[i]);
        QCOMPARE(r.outcome, TTransferOutcome::Success);
        QCOMPARE(r.radioCode, QStringLiteral("6842"));
        QCOMPARE(r.radioName, QStringLiteral("Orvel(UHF)"));
        QVERIFY(r.seconds > 0);
        QCOMPARE(fleet.table(i), expected);
        // One session to write, one more to read back.
        QVERIFY(RunUntil([&] { return fleet.radios[size_t(i)]->Sessions() == (verify ? 2 : 1); }, kFleetMs));
    }
    // Every port reached the end of its bar.
    for (int i = 0; i < count; ++i) {
        const bool reachedEnd = std::any_of(progress.begin(), progress.end(), [i](const QList<QVariant> &args) {
            return args[0].toInt() == i && args[2].toInt() > 0 && args[1].toInt() == args[2].toInt();
        });
        QVERIFY2(reachedEnd, qPrintable(QString::number(i)));
    }
}

void TestFleetWrite::oneRadioFailsOthersFinish_data()
{
    using Kind = TRadioSim::FaultKind;
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("frame");
    QTest::addColumn<TTransferOutcome>("outcome");
    // Frame 3 is the acknowledgement that starts the transfer: every fault
    // there stops the write, but a reply that comes late, which is waited for.
    const QList<std::pair<Kind, TTransferOutcome>> atAck = {
        {Kind::NoAnswer, TTransferOutcome::TimedOut}, {Kind::ShortReply, TTransferOutcome::TimedOut},
        {Kind::WrongAck, TTransferOutcome::Failed},   {Kind::Garbage, TTransferOutcome::Failed},
        {Kind::SlowReply, TTransferOutcome::Success}, {Kind::Disappear, TTransferOutcome::Failed},
    };
    QCOMPARE(atAck.size(), TRadioSim::FaultKinds().size()); // every kind has its row
    for (const auto &[kind, outcome] : atAck)
        QTest::newRow(qPrintable(TRadioSim::FaultName(kind) + QStringLiteral(" at the acknowledgement")))
            << int(kind) << 3 << outcome;
    QTest::newRow("no answer to the wake-up") << int(Kind::NoAnswer) << 1 << TTransferOutcome::TimedOut;
    QTest::newRow("no answer mid-write") << int(Kind::NoAnswer) << writeFrame(20) << TTransferOutcome::TimedOut;
    QTest::newRow("port gone mid-write") << int(Kind::Disappear) << writeFrame(20) << TTransferOutcome::Failed;
}

void TestFleetWrite::oneRadioFailsOthersFinish()
{
    QFETCH(int, kind);
    QFETCH(int, frame);
    QFETCH(TTransferOutcome, outcome);
    Radios fleet({TRadioSim(QStringLiteral("6842")),
                  radioWithFault(QStringLiteral("6842"), {fault(TRadioSim::FaultKind(kind), frame)}),
                  TRadioSim(QStringLiteral("6842"))});
    TFleetWriter writer(fleetContext());
    QSignalSpy finished(&writer, &TFleetWriter::Finished);
    QVERIFY(writer.Start(sampleImage(), fleet.ports, {false, false}));
    QVERIFY(RunUntil([&] { return finished.count() > 0; }, kFleetMs));

    QCOMPARE(writer.Result(1).outcome, outcome);
    QVERIFY(!writer.Result(1).message.isEmpty());
    // Past the acknowledgement write frames went out: the radio may hold
    // part of the data, and its result says so.
    const bool partly = frame > 3 && outcome != TTransferOutcome::Success;
    QCOMPARE(writer.Result(1).partlyWritten, partly ? fleetContext().texts->PartlyWritten : QString());
    const QStringList expected = TableTexts(*FilledWorkspace());
    for (int i : {0, 2}) {
        QCOMPARE(writer.Result(i).outcome, TTransferOutcome::Success);
        QCOMPARE(fleet.table(i), expected);
    }
}

void TestFleetWrite::otherModelAmongThem_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("force");
    QTest::addColumn<TTransferOutcome>("outcome");
    QTest::newRow("other model refused") << "6841" << false << TTransferOutcome::ModelDeclined;
    QTest::newRow("other model written with force") << "6841" << true << TTransferOutcome::Success;
    QTest::newRow("unknown model refused") << "9999" << false << TTransferOutcome::ModelDeclined;
    QTest::newRow("other channel count refused even with force")
        << "7777" << true << TTransferOutcome::ModelRefused;
}

void TestFleetWrite::otherModelAmongThem()
{
    QFETCH(QString, code);
    QFETCH(bool, force);
    QFETCH(TTransferOutcome, outcome);
    Radios fleet({TRadioSim(QStringLiteral("6842")), TRadioSim(code), TRadioSim(QStringLiteral("6842"))});
    const QByteArray untouched = fleet.radios[1]->Memory();
    TFleetWriter writer(fleetContext());
    QSignalSpy finished(&writer, &TFleetWriter::Finished);
    QVERIFY(writer.Start(sampleImage(), fleet.ports, {false, force}));
    QVERIFY(RunUntil([&] { return finished.count() > 0; }, kFleetMs));

    const TFleetResult &other = writer.Result(1);
    QCOMPARE(other.outcome, outcome);
    QCOMPARE(other.radioCode, code);
    if (outcome == TTransferOutcome::Success)
        QCOMPARE(fleet.table(1), TableTexts(*FilledWorkspace()));
    else
        QCOMPARE(fleet.radios[1]->Memory(), untouched);
    QCOMPARE(writer.Result(0).outcome, TTransferOutcome::Success);
    QCOMPARE(writer.Result(2).outcome, TTransferOutcome::Success);
    // Written or not, the radio is not left in its programming mode.
    QVERIFY(EndReached(*fleet.radios[1]));
    QCOMPARE(OpenSessions(fleet.radios[1]->Frames()), 0);
}

// Paced radios, so that the writes are still under way when one is
// cancelled.
void TestFleetWrite::cancelOnePortAlone()
{
    Radios fleet(sameRadios(3), true);
    TFleetWriter writer(fleetContext());
    QSignalSpy finished(&writer, &TFleetWriter::Finished);
    QSignalSpy portFinished(&writer, &TFleetWriter::PortFinished);
    int cancelled = 0;
    // The result is final when Cancel returns, and says what the radio
    // holds: whoever cancels (a run stopping) may log it at once.
    int finishedAtCancel = -1;
    TFleetResult atCancel;
    connect(&writer, &TFleetWriter::Progress, this, [&](int index, int position, int) {
        if (index == 1 && position == 10 && cancelled++ == 0) {
            writer.Cancel(1);
            finishedAtCancel = int(portFinished.count());
            atCancel = writer.Result(1);
        }
    });
    QVERIFY(writer.Start(sampleImage(), fleet.ports, {false, false}));
    QVERIFY(RunUntil([&] { return finished.count() > 0; }, kFleetMs));

    QCOMPARE(cancelled, 1);
    QCOMPARE(finishedAtCancel, 1);
    QCOMPARE(atCancel.outcome, TTransferOutcome::Closed);
    QCOMPARE(atCancel.partlyWritten, fleetContext().texts->PartlyWritten);
    QCOMPARE(portFinished.first().first().toInt(), 1); // at once, not when the others end
    QCOMPARE(writer.Result(1).outcome, TTransferOutcome::Closed);
    QCOMPARE(writer.Result(0).outcome, TTransferOutcome::Success);
    QCOMPARE(writer.Result(2).outcome, TTransferOutcome::Success);
    // The cancelled port is free again.
    TQtSerialLine line;
    QVERIFY(line.Open(fleet.ports[1], TLineSettings()).ok());
}

void TestFleetWrite::refusedStarts_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QStringList>("ports");
    QTest::newRow("no port") << sampleImage() << QStringList{};
    QTest::newRow("a port twice") << sampleImage()
                                  << QStringList{QStringLiteral("/dev/pts/70"), QStringLiteral("/dev/pts/70")};
#ifdef Q_OS_LINUX
    QTest::newRow("a COM name and its device") << sampleImage()
                                               << QStringList{QStringLiteral("COM33"), QStringLiteral("/dev/ttyUSB0")};
#endif
    QTest::newRow("not a data image") << QByteArray(40, 'x') << QStringList{QStringLiteral("/dev/pts/70")};
}

void TestFleetWrite::refusedStarts()
{
    QFETCH(QByteArray, image);
    QFETCH(QStringList, ports);
    int lines = 0;
    TFleetWriter writer(fleetContext(), [&lines](const QString &) {
        ++lines;
        return std::make_unique<TestLine>();
    });
    QSignalSpy finished(&writer, &TFleetWriter::Finished);
    QString error;
    QVERIFY(!writer.Start(image, ports, {}, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(writer.Count(), 0);
    QCOMPARE(lines, 0);
    RunFor(20);
    QCOMPARE(finished.count(), 0);
}

QTEST_GUILESS_MAIN(TestFleetWrite)
#include "tst_fleetwrite.moc"
