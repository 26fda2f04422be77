// Check Connection: every cause the check names, staged in a fake system
// made of files (the port, the permission, the programs that hold it, the
// adapter), and the radio's side over a test line with the simulated radio
// inside (silent, late, garbage, another model, an echoing cable, a good
// radio), in both languages; and that the radio is never written.

#include "FlowHarness.h"
#include "support/FolderSystem.h"
#include "support/TestLine.h"
#include "core/link/ConnectionCheck.h"
#include "core/localisation/Messages.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// How long RunUntil waits for Finished. A check that has not finished by then leaves finished
// false and fails the test.
constexpr int kCheckMs = 15000;
using Stage = std::function<void(FolderSystem &)>;

// Every changed stage starts from the healthy system and then applies one change, so each row
// differs from a working machine in one respect only.
Stage with(std::function<void(FolderSystem &)> change)
{
    return [change](FolderSystem &s) {
        StageHealthy(s);
        change(s);
    };
}

// Removes the device node, its tty and USB entries under /sys and the stable name, leaving the
// fake system with no adapter at all.
void unplugFtdi(FolderSystem &s)
{
    s.Remove("/dev/ttyUSB0");
    s.Remove("/sys/class/tty/ttyUSB0");
    s.Remove("/sys/bus/usb/devices/1-1");
    s.Remove(kFtdiStableName);
}

// Texts read from the shipped English.Ini, so the expected strings below follow that file.
TCheckTexts english()
{
    return TCheckTexts(QStringLiteral(ORVEL_SHARE_DIR "/English.Ini"));
}

// What a test needs from a finished check. stepsShown counts StepDone signals, so it can be
// compared with the steps in the report.
struct Checked {
    TCheckReport report;
    bool finished = false;
    int stepsShown = 0;
};

Checked runCheck(const TCheckSystem &system, TSerialLine &line, const QString &port, const TCheckTexts &texts,
                 const QString &expected = {})
{
    // A fresh workspace only supplies its model catalogue, which the check uses to name the
    // radio's model.
    auto ws = NewWorkspace(0);
    TConnectionCheck check(system, line, &ws->Models, texts);
    QSignalSpy steps(&check, &TConnectionCheck::StepDone);
    QSignalSpy finished(&check, &TConnectionCheck::Finished);
    // An empty expected means no model is expected; the radioSide rows pass one only to test a
    // mismatch.
    check.Start(port, expected);
    Checked c;
    c.finished = RunUntil([&] { return finished.count() > 0; }, kCheckMs);
    c.stepsShown = int(steps.count());
    c.report = check.Report();
    return c;
}

// Returns the first step of that kind, or nullptr when the check stopped before reaching it.
// Callers verify the result before dereferencing it.
const TCheckStep *stepOf(const TCheckReport &r, TCheckStep::Kind kind)
{
    for (const TCheckStep &s : r.steps)
        if (s.kind == kind)
            return &s;
    return nullptr;
}

// Only the wake-up, the identification request and the end command reach
// the radio, and its memory is as it was.
bool nothingWritten(TestLine &line, const QByteArray &memoryBefore)
{
    const QList<QByteArray> allowed = {WakeUpFrame(), Hex("02"), Hex("45")};
    // Every frame the simulated radio received must be one of the three allowed, whatever order or
    // count.
    for (const QByteArray &frame : line.Radio().Frames())
        if (!allowed.contains(frame))
            return false;
    // Memory is compared as well, so a change by any path fails even if its frames looked
    // harmless.
    return line.Radio().Memory() == memoryBefore;
}

// A cable that returns every byte sent before the radio's answer.
class EchoLine : public TestLine {
public:
    void Send(const QByteArray &bytes) override
    {
        // The echo is only produced while open. The sent bytes are held and DataWaiting is posted
        // with a zero delay, so the reader is woken even if the radio stays silent.
        if (IsOpen()) {
            m_echo += bytes;
            QTimer::singleShot(0, this, [this] { emit DataWaiting(); });
        }
        TestLine::Send(bytes);
    }
    // The echo is returned ahead of the radio's reply, just as a cable that echoes would deliver
    // it.
    QByteArray TakeAll() override { return std::exchange(m_echo, {}) + TestLine::TakeAll(); }

private:
    QByteArray m_echo;
};

} // namespace

// Lets a std::function be a QTest data column.
Q_DECLARE_METATYPE(Stage)

class TestConnectionCheck : public QObject {
    Q_OBJECT
private slots:
    void systemCauses_data();
    void systemCauses();
    void radioSide_data();
    void radioSide();
    void echoingCable();
    void chineseTexts();
    void liveSystemReadsThisMachine();
};

void TestConnectionCheck::systemCauses_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<QString>("port");
    // Kind and verdict are stored as int and cast back in the test, because the column type is
    // int.
    QTest::addColumn<int>("kind");    // the step looked at
    QTest::addColumn<int>("verdict"); // its verdict
    QTest::addColumn<QString>("seen"); // in what it saw
    QTest::addColumn<QString>("advice"); // in its advice; empty: none
    QTest::addColumn<bool>("ready");

    // Plain ints so they can be streamed into int columns.
    const int ok = TCheckStep::Ok, problem = TCheckStep::Problem, unknown = TCheckStep::Unknown;
    // the port
    QTest::newRow("port: present, FTDI, stable name")
        << Stage(StageHealthy) << "COM33" << int(TCheckStep::Port) << ok
        << "COM33 (/dev/ttyUSB0) is there: USB 0403:6001, FTDI FT232R, driver ftdi_sio, stable name " + kFtdiStableName << ""
        << true;
    // A stable name must resolve to the same port as COM33.
    QTest::newRow("port: given by its stable name")
        << Stage(StageHealthy) << kFtdiStableName << int(TCheckStep::Port) << ok << "COM33 (/dev/ttyUSB0) is there" << "" << true;
    QTest::newRow("port: names no port") << Stage(StageHealthy) << "COMX" << int(TCheckStep::Port) << problem
                                         << "COMX names no serial port" << "COM33 is /dev/ttyUSB0" << false;
    // In the fake system COM34 maps to /dev/ttyUSB1, which does not exist. The advice names the
    // adapter that is plugged in, so the user can pick the right port.
    QTest::newRow("port: absent, the cable is in another socket")
        << Stage(StageHealthy) << "COM34" << int(TCheckStep::Port) << problem << "COM34 (/dev/ttyUSB1) is not there"
        << "plugged in now: COM33 (/dev/ttyUSB0, FTDI FT232R)" << false;
    QTest::newRow("port: absent, nothing plugged in")
        << with(unplugFtdi) << "COM33" << int(TCheckStep::Port) << problem << "is not there"
        << "No serial adapter is plugged in" << false;
    // The stable name stays as a link to the removed ttyUSB0, so the name exists but points at
    // nothing.
    QTest::newRow("port: stable name of an unplugged adapter")
        << with([](FolderSystem &s) {
               unplugFtdi(s);
               s.Link(kFtdiStableName, "../../ttyUSB0");
           })
        << kFtdiStableName << int(TCheckStep::Port) << problem << "is not there" << "No serial adapter" << false;
    // Only a CH340 is plugged in. The expected seen text is that brltty has taken it, and the
    // advice is to remove brltty.
    QTest::newRow("port: CH340 taken by brltty")
        << with([](FolderSystem &s) {
               unplugFtdi(s);
               PlugAdapter(s, "1-2", "1a86", "7523");
           })
        << "COM33" << int(TCheckStep::Port) << problem << "brltty has taken it" << "sudo apt remove brltty"
        << false;
    QTest::newRow("port: adapter without a driver")
        << with([](FolderSystem &s) {
               unplugFtdi(s);
               PlugAdapter(s, "1-2", "10c4", "ea60");
           })
        << "COM33" << int(TCheckStep::Port) << problem << "Silicon Labs CP210x adapter (10c4:ea60)"
        << "lacks the adapter's driver" << false;
    // the permission
    QTest::newRow("permission: in the group")
        << Stage(StageHealthy) << "COM33" << int(TCheckStep::Permission) << ok
        << "/dev/ttyUSB0 belongs to root:dialout, mode 0660; this user may read and write it" << "" << true;
    // The group file lists dialout with no members, and the process's Groups line holds only 1000.
    QTest::newRow("permission: not in the group")
        << with([](FolderSystem &s) {
               s.File("/etc/group", "dialout:x:20:\n");
               s.File("/proc/500/status", "Uid:\t1000\t1000\t1000\t1000\nGroups:\t1000\n");
           })
        << "COM33"
        << int(TCheckStep::Permission) << problem << "user dealer is not in group dialout"
        << "sudo usermod -aG dialout dealer, then log out and in again" << false;
    // Only the process status is replaced. The expected verdict is that the user was added to
    // dialout but the running session lacks the group.
    QTest::newRow("permission: added, not logged in again")
        << with([](FolderSystem &s) {
               s.File("/proc/500/status", "Uid:\t1000\t1000\t1000\t1000\nGid:\t1000\t1000\t1000\t1000\n"
                                          "Groups:\t1000\n");
           })
        << "COM33" << int(TCheckStep::Permission) << problem << "was added to group dialout"
        << "Log out and in again" << false;
    QTest::newRow("permission: the uucp group of other distributions")
        << with([](FolderSystem &s) {
               s.File("/etc/group", "uucp:x:14:\n");
               // The device's group is 14, which the new group file names uucp, so the advice
               // names uucp and not dialout.
               s.Device("/dev/ttyUSB0", 0, 14, 0660);
           })
        << "COM33" << int(TCheckStep::Permission) << problem << "root:uucp" << "usermod -aG uucp dealer" << false;
    QTest::newRow("permission: only for its owner")
        << with([](FolderSystem &s) { s.Device("/dev/ttyUSB0", 0, 0, 0600); }) << "COM33" << int(TCheckStep::Permission)
        << problem << "root:root, mode 0600: only its owner may open it" << "udev rule" << false;
    // Without the process status the verdict is Unknown, and ready stays true: an Unknown step
    // does not stop the check.
    QTest::newRow("permission: the user cannot be told")
        << with([](FolderSystem &s) { s.Remove("/proc/500/status"); }) << "COM33" << int(TCheckStep::Permission)
        << unknown << "Could not read the owner and mode" << "" << true;
    // the programs that hold it
    QTest::newRow("holders: none") << Stage(StageHealthy) << "COM33" << int(TCheckStep::Holders) << ok
                                   << "No other program has the port open" << "" << true;
    QTest::newRow("holders: a terminal program")
        << with([](FolderSystem &s) { HolderProgram(s, "4242", "minicom"); }) << "COM33" << int(TCheckStep::Holders)
        << problem << "Open in: 4242 minicom" << "kill 4242" << false;
    QTest::newRow("holders: ModemManager")
        << with([](FolderSystem &s) { HolderProgram(s, "812", "ModemManager"); }) << "COM33" << int(TCheckStep::Holders)
        << problem << "812 ModemManager" << "ID_MM_DEVICE_IGNORE" << false;
    QTest::newRow("holders: brltty")
        << with([](FolderSystem &s) { HolderProgram(s, "377", "brltty"); }) << "COM33" << int(TCheckStep::Holders)
        << problem << "377 brltty" << "sudo systemctl stop brltty" << false;
    QTest::newRow("holders: a second Orvel")
        << with([](FolderSystem &s) { HolderProgram(s, "5151", "orvel"); }) << "COM33" << int(TCheckStep::Holders)
        << problem << "5151 orvel" << "Another Orvel has the port" << false;
    // The process's fd folder cannot be read, so only the lock file's process id, padded with
    // spaces, leads to the holder 733 cu.
    QTest::newRow("holders: named by the lock file only")
        << with([](FolderSystem &s) {
               s.File("/proc/733/comm", "cu\n");
               s.Refuse("/proc/733/fd");
               s.File("/run/lock/LCK..ttyUSB0", "       733\n");
           })
        << "COM33" << int(TCheckStep::Holders) << problem << "733 cu" << "kill 733" << false;
    // The lock names process 99999, which has no entry under /proc, so it counts as no holder.
    QTest::newRow("holders: a stale lock file is no holder")
        << with([](FolderSystem &s) { s.File("/var/lock/LCK..ttyUSB0", "99999\n"); }) << "COM33"
        << int(TCheckStep::Holders) << ok << "No other program" << "" << true;
    // Process 700 holds /dev/ptmx with tty-index 4 and also /dev/pts/4 itself. That is the far end
    // of the very port being checked, so it is not reported.
    QTest::newRow("holders: a pseudo-terminal's far end is the radio")
        << with([](FolderSystem &s) {
               s.Device("/dev/pts/4", 1000, 5, 0620);
               s.File("/proc/700/comm", "orvel-cli\n");
               s.Link("/proc/700/fd/3", "/dev/ptmx");
               s.File("/proc/700/fdinfo/3", "pos:\t0\nflags:\t02100002\ntty-index:\t4\n");
               s.Link("/proc/700/fd/4", "/dev/pts/4");
           })
        << "/dev/pts/4" << int(TCheckStep::Holders) << ok << "No other program" << "" << true;
    // Same layout, but the ptmx it holds is for tty-index 5. Holding /dev/pts/4 as well makes it a
    // holder of the port.
    QTest::newRow("holders: the master of another pseudo-terminal")
        << with([](FolderSystem &s) {
               s.Device("/dev/pts/4", 1000, 5, 0620);
               s.File("/proc/700/comm", "screen\n");
               s.Link("/proc/700/fd/3", "/dev/ptmx");
               s.File("/proc/700/fdinfo/3", "tty-index:\t5\n");
               s.Link("/proc/700/fd/4", "/dev/pts/4");
           })
        << "/dev/pts/4" << int(TCheckStep::Holders) << problem << "700 screen" << "kill 700" << false;
    // A refused fd folder of another process makes the verdict Unknown, with a count of processes
    // that could not be seen. Ready stays true.
    QTest::newRow("holders: other users' processes hidden")
        << with([](FolderSystem &s) {
               s.File("/proc/900/comm", "systemd\n");
               s.Refuse("/proc/900/fd");
           })
        << "COM33" << int(TCheckStep::Holders) << unknown << "of 1 processes of other users could not be seen"
        << "sudo fuser -v /dev/ttyUSB0" << true;
    // the adapter
    QTest::newRow("adapter: FTDI at 1 ms") << Stage(StageHealthy) << "COM33" << int(TCheckStep::Adapter) << ok
                                           << "FTDI FT232R (USB 0403:6001), driver ftdi_sio. FTDI latency timer: 1 ms."
                                           << "" << true;
    QTest::newRow("adapter: FTDI at 16 ms")
        << with([](FolderSystem &s) {
               // The FTDI latency timer reads 16. The verdict stays Ok, with advice on setting it
               // to 1 ms.
               s.File("/sys/devices/pci0000:00/usb1/1-1/1-1:1.0/ttyUSB0/latency_timer", "16\n");
           })
        << "COM33" << int(TCheckStep::Adapter) << ok << "latency timer: 16 ms"
        << "1 ms shortens every answer: echo 1 | sudo tee /sys/bus/usb-serial/devices/ttyUSB0/latency_timer" << true;
    // Each entry gives vendor id, product id, driver and the name the check should print.
    const QList<QStringList> chips = {{"067b", "2303", "pl2303", "Prolific PL2303"},
                                      {"067b", "23a3", "pl2303", "Prolific PL2303G"},
                                      {"1a86", "7523", "ch341-uart", "WCH CH340"},
                                      {"10c4", "ea60", "cp210x", "Silicon Labs CP210x"},
                                      {"0403", "6015", "ftdi_sio", "FTDI FT231X"},
                                      {"1234", "5678", "usbserial_generic", "a chip this program does not know"}};
    for (const QStringList &chip : chips)
        QTest::addRow("adapter: %s", qPrintable(chip[3]))
            << with([chip](FolderSystem &s) {
                   unplugFtdi(s);
                   PlugAdapter(s, "1-3", chip[0], chip[1], "ttyUSB0", chip[2]);
               })
            << "COM33" << int(TCheckStep::Adapter) << ok << chip[3] + (chip[0] == "1234" ? "" : " (USB ")
            << "" << true;
    QTest::newRow("adapter: a pseudo-terminal")
        << with([](FolderSystem &s) { s.Device("/dev/pts/4", 1000, 5, 0620); }) << "/dev/pts/4"
        << int(TCheckStep::Adapter) << ok << "Not a USB adapter" << "" << true;
}

void TestConnectionCheck::systemCauses()
{
    QFETCH(Stage, stage);
    QFETCH(QString, port);
    QFETCH(int, kind);
    QFETCH(int, verdict);
    QFETCH(QString, seen);
    QFETCH(QString, advice);
    QFETCH(bool, ready);

    FolderSystem system;
    stage(system);
    TestLine line;
    const Checked c = runCheck(system, line, port, english());
    QVERIFY(c.finished);
    const TCheckStep *s = stepOf(c.report, TCheckStep::Kind(kind));
    QVERIFY(s);
    QCOMPARE(int(s->verdict), verdict);
    QVERIFY2(s->seen.contains(seen), qPrintable(s->seen));
    // With empty advice, either the advice is empty or the step is not a Problem. An Ok or Unknown
    // step may therefore carry advice, as the 16 ms row does.
    QVERIFY2(advice.isEmpty() ? s->advice.isEmpty() || s->verdict != TCheckStep::Problem : s->advice.contains(advice),
             qPrintable(s->advice));
    QCOMPARE(c.report.ready, ready);
    // One StepDone per reported step: the dialog shows every step the report holds.
    QCOMPARE(c.stepsShown, int(c.report.steps.size()));
    // The check stops at the first problem: it is the last step taken.
    if (verdict == TCheckStep::Problem) {
        QCOMPARE(&c.report.steps.last(), s);
        QVERIFY2(c.report.summary.startsWith("not ready: "), qPrintable(c.report.summary));
        // Steps ordered before Line in the enum must not open the line. A system problem is found
        // without touching the radio.
        if (kind < TCheckStep::Line)
            QCOMPARE(line.opens, 0);
    } else if (ready) {
        // With no problem and ready, all six steps ran, Unknown rows included.
        QCOMPARE(c.report.steps.size(), 6);
    }
}

void TestConnectionCheck::radioSide_data()
{
    QTest::addColumn<QString>("code");       // the radio's model
    QTest::addColumn<QString>("expected");   // the model the check is told to expect
    QTest::addColumn<int>("delayMs");        // before every answer
    // lose, lost and busy are handled by TestLine itself; any other non-empty text is parsed as a
    // simulated radio fault.
    QTest::addColumn<QString>("fault");      // of the simulated radio, or an injection ("lose", "lost", "busy")
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("seen");
    QTest::addColumn<QString>("advice");
    QTest::addColumn<bool>("ready");

    QTest::newRow("a good radio") << "6842" << "" << 0 << "" << int(TCheckStep::Radio)
                                  << "Orvel(UHF) 6842 answered 3 of 3 identification requests" << "" << true;
    QTest::newRow("the radio the data is for") << "6842" << "6842" << 0 << "" << int(TCheckStep::Radio)
                                               << "Orvel(UHF) 6842 answered 3 of 3" << "" << true;
    QTest::newRow("late by 400 ms: still an answer")
        << "6842" << "" << 400 << "" << int(TCheckStep::Radio) << "It answers late" << "" << true;
    QTest::newRow("silent") << "6842" << "" << 0 << "lose" << int(TCheckStep::Radio)
                            << "No answer within 1000 ms of the wake-up"
                            << "turn the volume up past its off click; push the two-pin plug fully home" << false;
    QTest::newRow("garbage") << "6842" << "" << 0 << "garbage@1" << int(TCheckStep::Radio)
                             << "Something answered, but not as a radio of ours does" << "use the cable made for this radio"
                             << false;
    QTest::newRow("a model this program does not know")
        << "9999" << "" << 0 << "" << int(TCheckStep::Radio)
        << "The radio reports the model 9999, which this program does not know" << "programming software" << false;
    QTest::newRow("another model than the data's")
        << "6841" << "6842" << 0 << "" << int(TCheckStep::Radio)
        << "The radio is an Orvel(VHF), 6841; the data is for an Orvel(UHF), 6842" << "Setup > Model" << false;
    // The simulator misses its fourth frame, so one of the three identification requests goes
    // unanswered and the verdict is 2 of 3.
    QTest::newRow("misses a request")
        << "6842" << "" << 0 << "no-answer@4" << int(TCheckStep::Radio) << "answered 2 of 3" << "fully home" << false;
    QTest::newRow("the port goes away") << "6842" << "" << 0 << "lost" << int(TCheckStep::Radio)
                                        << "The port went away" << "Plug the cable in firmly" << false;
    // The open fails, so the failing step is Line and the Radio step is never reached.
    QTest::newRow("another program took the port")
        << "6842" << "" << 0 << "busy" << int(TCheckStep::Line) << "The port does not open"
        << "Another program holds the port" << false;
}

void TestConnectionCheck::radioSide()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QFETCH(int, delayMs);
    QFETCH(QString, fault);
    QFETCH(int, kind);
    QFETCH(QString, seen);
    QFETCH(QString, advice);
    QFETCH(bool, ready);

    FolderSystem system;
    StageHealthy(system);
    // The test line carries a simulated radio reporting this model code.
    TestLine line(code);
    // Applied before every answer. The 400 ms row shows a late answer still counts, and answerMs
    // must reflect it.
    line.replyDelay = std::chrono::milliseconds(delayMs);
    if (fault == "lose")
        line.Inject(TestLine::Injection::LoseReply, 1);
    else if (fault == "lost")
        line.Inject(TestLine::Injection::Lost, 1);
    else if (fault == "busy")
        line.failOpen = TOpenError::Busy;
    else if (!fault.isEmpty())
        line.Radio().AddFault(*TRadioSim::ParseFault(fault, nullptr));
    // Taken before the check, so nothingWritten can show memory is unchanged afterwards.
    const QByteArray memoryBefore = line.Radio().Memory();

    const Checked c = runCheck(system, line, "COM33", english(), expected);
    QVERIFY(c.finished);
    const TCheckStep *s = stepOf(c.report, TCheckStep::Kind(kind));
    QVERIFY(s);
    QVERIFY2(s->seen.contains(seen), qPrintable(s->seen));
    QVERIFY2(s->advice.contains(advice), qPrintable(s->advice));
    QCOMPARE(c.report.ready, ready);
    // In these rows, the step looked at is Ok exactly when the whole check is ready.
    QCOMPARE(int(s->verdict), int(ready ? TCheckStep::Ok : TCheckStep::Problem));
    QVERIFY(nothingWritten(line, memoryBefore));
    // The check closes the line when it ends, whatever the outcome.
    QVERIFY(!line.IsOpen());
    // The line must be requested with default-constructed settings.
    QCOMPARE(line.requested, TLineSettings()); // 9600 baud, 8 data bits, 2 stop bits
    if (ready) {
        QVERIFY2(c.report.summary.startsWith(
                     "ready: " + c.report.modelName + " " + code + " on COM33 (/dev/ttyUSB0, FTDI FT232R), answers in "),
                 qPrintable(c.report.summary));
        // One millisecond of slack below the injected delay allows for rounding of the measured
        // time.
        QVERIFY(c.report.answerMs >= delayMs - 1);
        QVERIFY(stepOf(c.report, TCheckStep::Line)->seen.startsWith("Opens at 9600 baud, 8 data bits, 2 stop bits."));
    }
}

// An echo is said, and is no problem of the line.
void TestConnectionCheck::echoingCable()
{
    FolderSystem system;
    StageHealthy(system);
    EchoLine line;
    const Checked c = runCheck(system, line, "COM33", english());
    QVERIFY(c.finished);
    const TCheckStep *s = stepOf(c.report, TCheckStep::Line);
    QVERIFY(s);
    QCOMPARE(int(s->verdict), int(TCheckStep::Ok));
    QVERIFY2(s->seen.contains("The cable echoes what is sent: some cables do, it is no fault."), qPrintable(s->seen));

    // A plain line is checked too, so the echo remark cannot be reported for every cable.
    FolderSystem quiet;
    StageHealthy(quiet);
    TestLine plain;
    const Checked d = runCheck(quiet, plain, "COM33", english());
    QVERIFY(stepOf(d.report, TCheckStep::Line)->seen.contains("does not echo"));
}

// The same causes in Chinese: from the shipped file and from the built-in
// texts, which are the same.
void TestConnectionCheck::chineseTexts()
{
    // The same assertions run over the shipped file and the default-constructed texts, so any
    // divergence between them fails.
    for (const TCheckTexts &texts : {TCheckTexts(QStringLiteral(ORVEL_SHARE_DIR "/Chinese.Ini")), TCheckTexts()}) {
        FolderSystem system;
        StageHealthy(system);
        HolderProgram(system, "812", "ModemManager");
        TestLine line;
        Checked c = runCheck(system, line, "COM33", texts);
        QVERIFY(c.finished);
        // The check stops at the holder problem, so the last step is the holders step, in Chinese.
        QCOMPARE(c.report.steps.last().seen, QStringLiteral("已被以下程序打开：812 ModemManager。"));
        QVERIFY(c.report.summary.startsWith(QStringLiteral("未就绪：COM33 (/dev/ttyUSB0)（其他程序）")));

        FolderSystem good;
        StageHealthy(good);
        TestLine silent;
        // The radio's first reply is lost, so the last step is the Radio step's no-answer text.
        silent.Inject(TestLine::Injection::LoseReply, 1);
        c = runCheck(good, silent, "COM33", texts);
        QCOMPARE(c.report.steps.last().seen, QStringLiteral("唤醒后 1000 毫秒内没有应答。"));
    }
}

// On this machine, whoever runs the tests: a port that is not there is
// named, and nothing is opened.
void TestConnectionCheck::liveSystemReadsThisMachine()
{
    // Reads the real files of the machine running the tests instead of a staged folder.
    const std::unique_ptr<TCheckSystem> live = LiveCheckSystem();
    TestLine line;
    const Checked c = runCheck(*live, line, "/dev/orvel-no-such-port", english());
    QVERIFY(c.finished);
    // A nonexistent port ends the check after its first step with a Problem, and the line is never
    // opened.
    QCOMPARE(c.report.steps.size(), 1);
    QCOMPARE(int(c.report.steps[0].verdict), int(TCheckStep::Problem));
    QCOMPARE(line.opens, 0);
    // On a real machine the current user's facts can be determined.
    QVERIFY(UserFacts(*live).known);
}

// A QCoreApplication without GUI, so the check's signals and timers run.
QTEST_GUILESS_MAIN(TestConnectionCheck)
#include "tst_connectioncheck.moc"
