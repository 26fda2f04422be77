// Asking a radio who it is: the probe over a test line (every way a port can
// answer, and that nothing is written), and many ports probed at once over
// simulated radios on pseudo-terminals, a swapped radio among them.

#include "FlowHarness.h"
#include "support/TestLine.h"
#include "core/link/RadioProbe.h"

#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int kProbeMs = 5000;
constexpr int kNone = -1;

} // namespace

class TestRadioProbe : public QObject {
    Q_OBJECT
private slots:
    void probeOverTestLine_data();
    void probeOverTestLine();
    void codeShownAsText();
    void surveyOfPorts();
    void swappedRadioIsFoundAgain();
};

void TestRadioProbe::probeOverTestLine_data()
{
    QTest::addColumn<QString>("radioCode");
    QTest::addColumn<int>("injection"); // TestLine::Injection on the wake-up's reply, or kNone
    QTest::addColumn<int>("openError"); // TOpenError of the open
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("modelName");
    QTest::addColumn<QList<QByteArray>>("frames"); // what the radio received

    const QList<QByteArray> session = {WakeUpFrame(), Hex("02"), Hex("45")};
    QTest::newRow("catalogue model: named, session ended")
        << "6842" << kNone << int(TOpenError::None) << int(TProbeResult::Answered) << "Orvel(UHF)" << session;
    QTest::newRow("other catalogue model") << "6841" << kNone << int(TOpenError::None)
                                           << int(TProbeResult::Answered) << "Orvel(VHF)" << session;
    QTest::newRow("model outside the catalogue: code only")
        << "9999" << kNone << int(TOpenError::None) << int(TProbeResult::Answered) << "" << session;
    // The end command goes out all the same; a radio still waiting for the
    // identification request takes it for nothing.
    QTest::newRow("no answer to the wake-up")
        << "6842" << int(TestLine::Injection::LoseReply) << int(TOpenError::None) << int(TProbeResult::NoAnswer)
        << "" << QList<QByteArray>{WakeUpFrame()};
    QTest::newRow("line error") << "6842" << int(TestLine::Injection::LineError) << int(TOpenError::None)
                                << int(TProbeResult::NoAnswer) << "" << QList<QByteArray>{WakeUpFrame()};
    QTest::newRow("device gone under the wake-up")
        << "6842" << int(TestLine::Injection::Lost) << int(TOpenError::None) << int(TProbeResult::PortError) << ""
        << QList<QByteArray>{WakeUpFrame()};
    QTest::newRow("port busy") << "6842" << kNone << int(TOpenError::Busy) << int(TProbeResult::PortError) << ""
                               << QList<QByteArray>{};
}

void TestRadioProbe::probeOverTestLine()
{
    QFETCH(QString, radioCode);
    QFETCH(int, injection);
    QFETCH(int, openError);
    QFETCH(int, kind);
    QFETCH(QString, modelName);
    QFETCH(QList<QByteArray>, frames);

    auto ws = NewWorkspace(0);
    TestLine line(radioCode);
    if (injection != kNone)
        line.Inject(TestLine::Injection(injection), 1);
    line.failOpen = TOpenError(openError);
    const QByteArray memoryBefore = line.Radio().Memory();
    TRadioProbe probe(line, &ws->Models);
    QSignalSpy finished(&probe, &TRadioProbe::Finished);
    probe.Start(QStringLiteral("/dev/pts/77"));
    QVERIFY(RunUntil([&] { return finished.count() > 0; }, kProbeMs));
    RunFor(20); // a second Finished would come now

    const TProbeResult &r = probe.Result();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(int(r.kind), kind);
    QCOMPARE(r.port, QStringLiteral("/dev/pts/77"));
    QCOMPARE(r.device, QStringLiteral("/dev/pts/77"));
    QCOMPARE(r.modelCode, kind == TProbeResult::Answered ? radioCode : QString());
    QCOMPARE(r.modelName, modelName);
    QCOMPARE(r.detail.isEmpty(), kind == TProbeResult::Answered);
    if (TOpenError(openError) == TOpenError::Busy) // detect names the reason, not the lock file
        QVERIFY2(r.detail.startsWith(QStringLiteral("in use by another program")), qPrintable(r.detail));
    QCOMPARE(line.Radio().Frames(), frames);
    QCOMPARE(line.Radio().Memory(), memoryBefore);
    QVERIFY(!line.IsOpen());
    QCOMPARE(line.requested, TLineSettings());
}

// Bytes of the identification that are no printable characters reach
// messages, logs and the console as '?'.
void TestRadioProbe::codeShownAsText()
{
    auto ws = NewWorkspace(0);
    TestLine line(QString::fromLatin1("6\x01\xff" "2"));
    TRadioProbe probe(line, &ws->Models);
    QSignalSpy finished(&probe, &TRadioProbe::Finished);
    probe.Start(QStringLiteral("/dev/pts/77"));
    QVERIFY(RunUntil([&] { return finished.count() > 0; }, kProbeMs));
    QCOMPARE(int(probe.Result().kind), int(TProbeResult::Answered));
    QCOMPARE(probe.Result().modelCode, QStringLiteral("6??2"));
}

// Each port with its own radio, all probed at once: the answers in the
// order of the ports, a silent port and a missing device among them.
void TestRadioProbe::surveyOfPorts()
{
    auto ws = NewWorkspace(0);
    PtyBench uhf{TRadioSim(QStringLiteral("6842"))};
    PtyBench vhf{TRadioSim(QStringLiteral("6841"))};
    PtyBench silent{TRadioSim(QStringLiteral("6842"))};
    QVERIFY(uhf.start() && vhf.start() && silent.start());
    silent.radio.Unplug();

    TPortSurvey survey(&ws->Models);
    QSignalSpy probed(&survey, &TPortSurvey::PortProbed);
    const QStringList ports = {uhf.radio.DevicePath(), silent.radio.DevicePath(), QStringLiteral("/dev/pts/99999"),
                               vhf.radio.DevicePath()};
    survey.Start(ports);
    QVERIFY(RunUntil([&] { return survey.Done(); }, kProbeMs));

    const QList<TProbeResult> results = survey.Results();
    QCOMPARE(results.size(), 4);
    QCOMPARE(probed.count(), 4);
    const QList<int> kinds = {TProbeResult::Answered, TProbeResult::NoAnswer, TProbeResult::PortError,
                              TProbeResult::Answered};
    const QStringList codes = {QStringLiteral("6842"), {}, {}, QStringLiteral("6841")};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(results[i].port, ports[i]);
        QCOMPARE(int(results[i].kind), kinds[i]);
        QCOMPARE(results[i].modelCode, codes[i]);
    }
    // Every port is let go: a transfer can open it next.
    TQtSerialLine again;
    QVERIFY(again.Open(uhf.radio.DevicePath(), TLineSettings()).ok());
    QVERIFY(RunUntil([&] { return uhf.radio.Sessions() == 1; }, kProbeMs));
}

void TestRadioProbe::swappedRadioIsFoundAgain()
{
    auto ws = NewWorkspace(0);
    PtyBench bench{TRadioSim(QStringLiteral("6842"))};
    QVERIFY(bench.start());
    auto probeOnce = [&] {
        TRadioProbe probe(bench.line, &ws->Models);
        QSignalSpy finished(&probe, &TRadioProbe::Finished);
        probe.Start(bench.radio.DevicePath());
        if (!RunUntil([&] { return finished.count() > 0; }, kProbeMs))
            return TProbeResult();
        return probe.Result();
    };
    QCOMPARE(probeOnce().modelCode, QStringLiteral("6842"));
    bench.radio.Unplug();
    QVERIFY(!bench.radio.Plugged());
    QCOMPARE(int(probeOnce().kind), int(TProbeResult::NoAnswer));
    bench.radio.PlugIn(TRadioSim(QStringLiteral("6841")));
    const TProbeResult again = probeOnce();
    QCOMPARE(int(again.kind), int(TProbeResult::Answered));
    QCOMPARE(again.modelName, QStringLiteral("Orvel(VHF)"));
    QVERIFY(EndReached(bench.radio));
    QCOMPARE(bench.radio.Frames(), (QList<QByteArray>{WakeUpFrame(), Hex("02"), Hex("45")}));
}

QTEST_GUILESS_MAIN(TestRadioProbe)
#include "tst_radioprobe.moc"
