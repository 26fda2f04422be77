// orvel-cli with many radios: detect finding the radios among the ports,
// write into many radios at once (results per port, one failing or of
// another model while the others are written, one backup, a trace per
// port), and simulate serving several radios and swapping them. The radios
// are simulated in this process, each on its own pseudo-terminal, unless
// the simulate command itself is under test.

#include "support/CliProcess.h"
#include "support/Fixtures.h"
#include "core/workspace/DataFile.h"
#include "core/workspace/Workspace.h"
#include "sim/PtyRadio.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

namespace {

// Milliseconds passed to RunProcess for every orvel-cli run made through cliIn, the multi-radio
// writes included.
constexpr int kRunMs = 60000;

// A fault for the first simulated radio, joined as "kind@frame" for TRadioSim::ParseFault; for
// example {"no-answer", 3} becomes "no-answer@3". With an empty kind Radios adds no fault, and
// frame is not read.
struct FaultRow {
    QString kind; // empty: none
    // The frame number after the '@'. The writeMany rows use 3, 40 and 53 against a write of 52
    // frames.
    int frame = 0;
};

// Simulated radios of the given models, each on its own pseudo-terminal;
// the first may carry a fault.
struct Radios {
    // Owned here, so each simulator lives as long as the Radios value. Index i matches the i-th
    // code and ports[i].
    std::vector<std::unique_ptr<TPtyRadio>> radios;
    // Device path of each started radio, in the order of the codes, ready for portArguments.
    QStringList ports;
    // Each code gets its own TRadioSim, wrapped in a TPtyRadio and started at once. A radio that
    // cannot start aborts the whole test binary, because no later check would mean anything
    // without its port.
    explicit Radios(const QStringList &codes, const FaultRow &fault = {})
    {
        for (const QString &code : codes) {
            TRadioSim sim(code);
            // radios is empty only on the first pass, so the fault reaches codes[0] and no other
            // radio.
            if (radios.empty() && !fault.kind.isEmpty())
                sim.AddFault(*TRadioSim::ParseFault(QStringLiteral("%1@%2").arg(fault.kind).arg(fault.frame), nullptr));
            radios.push_back(std::make_unique<TPtyRadio>(sim, false));
            QString error;
            // qFatal rather than a failed check: this is a constructor, where QVERIFY cannot
            // return from the test function.
            if (!radios.back()->Start(&error))
                qFatal("%s", qPrintable(error));
            // A port is added only after its radio started, so ports and radios always have the
            // same length.
            ports << radios.back()->DevicePath();
        }
    }
};

// The command run with its per-user data in home.
CliRun cliIn(const QString &home, const QStringList &arguments)
{
    // XDG_DATA_HOME points at home, so the CLI's per-user folders (Orvel/backups, Orvel/traces)
    // are made inside the test's temporary directory, where writeMany counts them.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home);
    return RunProcess(QStringLiteral(ORVEL_CLI), arguments, kRunMs, {}, environment);
}

// Each port becomes a "--port <path>" pair in the given order, for example {a, b} gives {"--port",
// a, "--port", b}. The CLI prints its results in that order, which detect and writeMany rely on.
QStringList portArguments(const QStringList &ports)
{
    QStringList arguments;
    for (const QString &port : ports)
        arguments << QStringLiteral("--port") << port;
    return arguments;
}

// Skipping empty parts keeps a trailing newline from counting as a line, so printed.size() equals
// the number of result lines.
QStringList lines(const QString &text)
{
    return text.split(u'\n', Qt::SkipEmptyParts);
}

// Channel 1 and channel 16 (the last one) are typed in. writeMany later compares channel 16's RX,
// 469.99375, in each written radio. The file is saved in dir, which is also the data home, next to
// Orvel/backups.
QString sampleFile(const QTemporaryDir &dir)
{
    auto ws = NewWorkspace(0);
    TypeChannel(*ws, 1, QStringLiteral("456.00625"));
    TypeChannel(*ws, 16, QStringLiteral("469.99375"));
    const QString path = dir.filePath(QStringLiteral("fleet.dat"));
    if (!SaveDataFile(path, *ws).ok())
        qFatal("cannot save the sample");
    return path;
}

// Reads up to count "port: " lines of a simulator, each within 5 s.
QStringList simulatorPorts(QProcess &p, int count)
{
    QStringList ports;
    // One timer for the whole loop: the 5000 ms cover all count lines together.
    QElapsedTimer t;
    t.start();
    while (ports.size() < count && t.elapsed() < 5000) {
        // When no whole line is buffered, wait up to 100 ms for more output. The continue then
        // re-checks the deadline, so a silent simulator ends the loop after about 5 s.
        if (!p.canReadLine() && !p.waitForReadyRead(100))
            continue;
        const QString line = QString::fromUtf8(p.readLine()).trimmed();
        // Other output lines are passed over. mid(6) drops the six characters of "port: ".
        if (line.startsWith(QStringLiteral("port: ")))
            ports << line.mid(6);
    }
    // Can hold fewer than count ports after the deadline; every caller compares the size.
    return ports;
}

// terminate first lets the simulator end on its own and write its last stderr lines. kill follows
// only if it is still running after 3 s. The second wait lets the killed process finish before its
// output is read.
void stopSimulator(QProcess &p)
{
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
}

} // namespace

// Every test runs the real orvel-cli binary (ORVEL_CLI); each _data slot feeds the slot of the
// same name through QFETCH.
class TestFleetCli : public QObject {
    Q_OBJECT
private slots:
    void detect_data();
    void detect();
    void writeMany_data();
    void writeMany();
    void writeManyUsage_data();
    void writeManyUsage();
    void simulateServesMany_data();
    void simulateServesMany();
    void simulateSwapsTheRadio();
};

void TestFleetCli::detect_data()
{
    QTest::addColumn<QStringList>("codes"); // a radio per port; "-" a port where nothing answers
    // Whether --all is passed. Only with it does a port where nothing answers get a line of its
    // own.
    QTest::addColumn<bool>("all");
    // Exit status: 0 when at least one radio answered, 1 when none did.
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("expected"); // per line printed: what follows the device
    QTest::newRow("radios among the ports, the silent one left out")
        << QStringList{"6842", "-", "6841"} << false << 0
        << QStringList{"6842  Orvel(UHF)", "6841  Orvel(VHF)"};
    QTest::newRow("--all names the silent port")
        << QStringList{"6842", "-", "9999"} << true << 0
        << QStringList{"6842  Orvel(UHF)", "no answer (no answer to the wake-up)",
                       "9999  (a model this program does not know)"};
    // The only port is silent, so nothing is printed on stdout and the reason goes to stderr.
    QTest::newRow("no radio answers") << QStringList{"-"} << false << 1 << QStringList{};
}

void TestFleetCli::detect()
{
    QFETCH(QStringList, codes);
    QFETCH(bool, all);
    QFETCH(int, status);
    QFETCH(QStringList, expected);
    // A "-" port still needs a pseudo-terminal, so it gets a 6842 simulator that is unplugged once
    // started.
    QStringList models = codes;
    models.replaceInStrings(QStringLiteral("-"), QStringLiteral("6842"));
    Radios radios(models);
    // Unplugging after Start keeps the device path in radios.ports while the radio no longer
    // answers.
    for (int i = 0; i < codes.size(); ++i)
        if (codes[i] == QStringLiteral("-"))
            radios.radios[size_t(i)]->Unplug();
    QTemporaryDir home;
    QStringList arguments = QStringList{QStringLiteral("detect")} + portArguments(radios.ports);
    if (all)
        arguments << QStringLiteral("--all");
    const CliRun run = cliIn(home.path(), arguments);
    QCOMPARE(run.status, status);
    const QStringList printed = lines(run.out);
    // Without --all the silent ports print nothing, so the counts match only if detect skipped
    // them.
    QCOMPARE(printed.size(), expected.size());
    int line = 0;
    for (int i = 0; i < codes.size(); ++i) {
        if (codes[i] == QStringLiteral("-") && !all)
            continue;
        // No COM name for a pseudo-terminal.
        const QRegularExpression shape(QStringLiteral("^-\\s+%1\\s+%2$")
                                           .arg(QRegularExpression::escape(radios.ports[i]),
                                                QRegularExpression::escape(expected[line])));
        // Both the device path and the expected text are escaped, since "(UHF)" and path
        // characters would otherwise act as regex syntax.
        QVERIFY2(shape.match(printed[line]).hasMatch(), qPrintable(printed[line]));
        ++line;
    }
    // A failing detect must also say why on stderr.
    if (status != 0)
        QVERIFY2(run.err.contains(QStringLiteral("no radio answered")), qPrintable(run.err));
    // Nothing was written: every radio's sessions had no write frame.
    for (const auto &radio : radios.radios)
        for (const QByteArray &frame : radio->Frames())
            QVERIFY(frame.front() != 0x57 && frame.front() != 0x59);
}

void TestFleetCli::writeMany_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("fault"); // on the first radio
    // Frame number given with the fault; ignored when fault is empty.
    QTest::addColumn<int>("faultFrame");
    QTest::addColumn<QStringList>("options");
    // 0 only when every port ends in "written" or "written and verified". A failure, a refusal or
    // a read-back that stopped makes it 1, even though the other ports are still written.
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("results"); // the result column of each port
    // Three UHF radios, shared by the rows that test faults.
    const QStringList three = {"6842", "6842", "6842"};
    QTest::newRow("three radios written and verified")
        << three << "" << 0 << QStringList{"--verify"} << 0
        << QStringList{"written and verified", "written and verified", "written and verified"};
    // The first radio stops answering at frame 3, early in the write. The other two are still
    // written, and the run exits 1.
    QTest::newRow("one radio not answering")
        << three << "no-answer" << 3 << QStringList{} << 1
        << QStringList{"failed: no answer", "written", "written"};
    // The write takes 52 frames; the 53rd wakes the read-back.
    QTest::newRow("one radio's read-back unanswered")
        << three << "no-answer" << 53 << QStringList{"--verify"} << 1
        << QStringList{"written, but the check stopped at 0x0000 (0): read the radio to see what it holds",
                       "written and verified", "written and verified"};
    // The link goes at frame 40, inside the 52-frame write, so the first radio is left partly
    // written.
    QTest::newRow("one radio gone mid-write")
        << three << "disappear" << 40 << QStringList{} << 1
        << QStringList{"failed: the link broke off. The radio is now partly written: write it again before use.",
                       "written", "written"};
    // The middle radio is a 6841 while the file is for 6842. It is refused and the ports on either
    // side are still written.
    QTest::newRow("another model refused")
        << QStringList{"6842", "6841", "6842"} << "" << 0 << QStringList{} << 1
        << QStringList{"written", "refused: the radio is model 6841 (--force writes it)", "written"};
    // --force writes the 6841 as well, and every port succeeds, so the status is 0.
    QTest::newRow("another model written with --force")
        << QStringList{"6842", "6841", "6842"} << "" << 0 << QStringList{"--force"} << 0
        << QStringList{"written", "written", "written"};
}

void TestFleetCli::writeMany()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, fault);
    QFETCH(int, faultFrame);
    QFETCH(QStringList, options);
    QFETCH(int, status);
    QFETCH(QStringList, results);
    // The fault goes to the first radio only; see Radios.
    Radios radios(codes, {fault, faultFrame});
    QTemporaryDir dir;
    // dir is both the place of the sample file and the data home passed to cliIn, so backups and
    // traces land under dir/Orvel.
    const QString file = sampleFile(dir);
    const CliRun run = cliIn(dir.path(), QStringList{QStringLiteral("write"), file} + portArguments(radios.ports)
                                             + options);
    QCOMPARE(run.status, status);

    const QStringList printed = lines(run.out);
    // One result line per port, in the order of the --port arguments.
    QCOMPARE(printed.size(), codes.size());
    auto expectedWs = NewWorkspace(0);
    // The sample reloaded from disk is the reference for what each radio should now hold.
    QVERIFY(LoadDataFile(file, *expectedWs).ok());
    for (int i = 0; i < codes.size(); ++i) {
        // Only the codes 6842 and 6841 occur in the rows. Anything other than 6842 is expected as
        // the VHF model.
        const QString model = codes[i] == QStringLiteral("6842") ? QStringLiteral("6842 Orvel(UHF)")
                                                                  : QStringLiteral("6841 Orvel(VHF)");
        // A line holds the port, the model, the result and a seconds figure with two decimals,
        // such as 3.07 s.
        const QRegularExpression shape(QStringLiteral("^%1\\s+%2\\s+%3\\s+\\d+\\.\\d\\d s$")
                                           .arg(QRegularExpression::escape(radios.ports[i]),
                                                QRegularExpression::escape(model),
                                                QRegularExpression::escape(results[i])));
        QVERIFY2(shape.match(printed[i]).hasMatch(), qPrintable(printed[i]));
        // Failed and refused ports have nothing to compare. "written, but the check stopped…" does
        // start with "written" and is compared.
        if (!results[i].startsWith(QStringLiteral("written")))
            continue;
        auto written = NewWorkspace(0);
        // The simulator's memory is decoded as model 6842 for every port, the 6841 written with
        // --force included.
        QVERIFY(WorkspaceFromMemory(radios.radios[size_t(i)]->Memory(), QStringLiteral("6842"), *written));
        // Only channel 16's RX text is compared; it is the last channel typed in by sampleFile.
        QCOMPARE(written->Channels.Text(TChannelStore::ColRx, TChannelStore::RowOfChannel(16)),
                 expectedWs->Channels.Text(TChannelStore::ColRx, TChannelStore::RowOfChannel(16)));
    }
    // One backup of what was written; a trace per port.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("Orvel/backups"))).entryList(QDir::Files).size(), 1);
    // The file count equals the port count, including ports that failed or were refused.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("Orvel/traces"))).entryList(QDir::Files).size(), codes.size());
}

void TestFleetCli::writeManyUsage_data()
{
    // Arguments appended to a write with the two ports /dev/pts/70 and /dev/pts/71.
    QTest::addColumn<QStringList>("extra");
    // Text that stderr must contain.
    QTest::addColumn<QString>("said");
    QTest::newRow("--trace with many ports") << QStringList{"--trace", "t.txt"} << "--trace takes one port";
    // Adds /dev/pts/70 a second time.
    QTest::newRow("a port twice") << QStringList{"--port", "/dev/pts/70"} << "is given twice";
#ifdef Q_OS_LINUX
    // Built only on Linux, where the CLI counts these two names as one device.
    QTest::newRow("a COM name and its device") << QStringList{"--port", "COM33", "--port", "/dev/ttyUSB0"}
                                               << "ports \"COM33\" and \"/dev/ttyUSB0\" are one device";
#endif
}

// The checks here never need a radio on either port: the command is refused as misuse first.
void TestFleetCli::writeManyUsage()
{
    QFETCH(QStringList, extra);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString file = sampleFile(dir);
    const CliRun run = cliIn(dir.path(), QStringList{QStringLiteral("write"), file, QStringLiteral("--port"),
                                                     QStringLiteral("/dev/pts/70"), QStringLiteral("--port"),
                                                     QStringLiteral("/dev/pts/71")}
                                             + extra);
    // Status 2 for each row: misuse of the arguments.
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
    // No backup folder, so the command was refused before any backup was made.
    QVERIFY(!QDir(dir.filePath(QStringLiteral("Orvel/backups"))).exists());
}

void TestFleetCli::simulateServesMany_data()
{
    // Appended to "simulate --pace off".
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("found"); // what detect --all says after each device
    QTest::newRow("three radios")
        << QStringList{"--count", "3"}
        << QStringList{"6842  Orvel(UHF)", "6842  Orvel(UHF)", "6842  Orvel(UHF)"};
    // The fault goes to the first of the two radios only, so only the first port is silent to
    // detect.
    QTest::newRow("a fault goes to the first radio only")
        << QStringList{"--count", "2", "--fault", "no-answer@1"}
        << QStringList{"no answer (no answer to the wake-up)", "6842  Orvel(UHF)"};
    // --model applies to every radio the simulator serves.
    QTest::newRow("another model") << QStringList{"--count", "2", "--model", "6841"}
                                   << QStringList{"6841  Orvel(VHF)", "6841  Orvel(VHF)"};
}

void TestFleetCli::simulateServesMany()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, found);
    QProcess simulator;
    simulator.start(QStringLiteral(ORVEL_CLI),
                    QStringList{QStringLiteral("simulate"), QStringLiteral("--pace"), QStringLiteral("off")} + options);
    // One "port: " line is expected per radio served.
    const QStringList ports = simulatorPorts(simulator, int(found.size()));
    QCOMPARE(ports.size(), found.size());
    // The ports must also be distinct, so the simulator gave each radio its own device.
    QCOMPARE(QSet<QString>(ports.begin(), ports.end()).size(), found.size());
    QTemporaryDir home;
    const CliRun run =
        cliIn(home.path(), QStringList{QStringLiteral("detect"), QStringLiteral("--all")} + portArguments(ports));
    // Stopped as soon as detect has run; the checks below use only the captured output.
    stopSimulator(simulator);
    QCOMPARE(run.status, 0);
    const QStringList printed = lines(run.out);
    QCOMPARE(printed.size(), found.size());
    for (int i = 0; i < found.size(); ++i) {
        // Anchored only at the end, so whatever comes before the device path is left unchecked.
        const QRegularExpression shape(QStringLiteral("%1\\s+%2$").arg(QRegularExpression::escape(ports[i]),
                                                                       QRegularExpression::escape(found[i])));
        QVERIFY2(shape.match(printed[i]).hasMatch(), qPrintable(printed[i]));
    }
}

void TestFleetCli::simulateSwapsTheRadio()
{
    QProcess simulator;
    simulator.start(QStringLiteral(ORVEL_CLI),
                    {QStringLiteral("simulate"), QStringLiteral("--pace"), QStringLiteral("off"),
                     QStringLiteral("--swap-after"), QStringLiteral("6:6841")});
    const QStringList ports = simulatorPorts(simulator, 1);
    QCOMPARE(ports.size(), 1);
    QTemporaryDir home;
    const QStringList detect = {QStringLiteral("detect"), QStringLiteral("--all"), QStringLiteral("--port"),
                                ports.first()};
    // value(0) gives an empty string when nothing was printed, so a missing line fails the check
    // instead of indexing out of range.
    QVERIFY(lines(cliIn(home.path(), detect).out).value(0).contains(QStringLiteral("6842  Orvel(UHF)")));
    // Unplugged after 6 s (time enough for the first detect on a busy
    // machine), the other radio on five seconds later.
    QElapsedTimer t;
    t.start();
    QString found;
    // Each pass is a whole detect run. The loop polls until the first line names 6841, or for 30 s
    // at most, well past the swap.
    while (!found.contains(QStringLiteral("6841")) && t.elapsed() < 30000)
        found = lines(cliIn(home.path(), detect).out).value(0);
    stopSimulator(simulator);
    QVERIFY2(found.contains(QStringLiteral("6841  Orvel(VHF)")), qPrintable(found));
    // Read after stopSimulator, once the process has finished and all of its stderr is buffered.
    const QString said = QString::fromUtf8(simulator.readAllStandardError());
    QVERIFY2(said.contains(QStringLiteral("the radio is unplugged")), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("a blank radio of model 6841 is plugged in")), qPrintable(said));
}

// Runs the slots with a QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(TestFleetCli)
#include "tst_fleetcli.moc"
