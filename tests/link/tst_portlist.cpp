// Port names and devices: the fixed numbering, the scan's order, states and
// stable names (with a stand-in prober and a folder of links, so no serial
// hardware is needed), and the system probe on pseudo-terminals.

#include "core/link/PortList.h"
#include "sim/PtyRadio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class TestPortList : public QObject {
    Q_OBJECT
private slots:
    // Each data function below feeds the test slot that follows it; the tests that depend on Linux
    // device numbering, device paths or lock files skip on other systems instead of failing.
    void portNumber_data();
    void portNumber();
    void deviceOfPortName_data();
    void deviceOfPortName();
    void numberingRoundTrips();
    void sharedDevice_data();
    void sharedDevice();
    void scanOrderAndStates();
    void stableNames();
    void deviceExists_data();
    void deviceExists();
    void listPortsTakesFreePortsOnly();
    void probeDevice();
    void lockFiles_data();
    void lockFiles();
};

// PortNumber reads the digits after a COM prefix, whatever its letter case ("Com1" gives 1), and
// gives -1 when there are no digits, the suffix is not a number, the name is a device path or it
// is empty.
void TestPortList::portNumber_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::newRow("COM1") << "COM1" << 1;
    QTest::newRow("two digits") << "COM12" << 12;
    QTest::newRow("settings default in small letters") << "Com1" << 1;
    QTest::newRow("no number") << "COM" << -1;
    QTest::newRow("not a number") << "COMx" << -1;
    QTest::newRow("device path") << "/dev/ttyUSB0" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestPortList::portNumber()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QCOMPARE(PortNumber(name), number);
}

void TestPortList::deviceOfPortName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("comName"); // ComNameOfDevice(device)
    // A device path is passed through unchanged, and a path outside the numbering has no COM name,
    // so comName is empty.
    QTest::newRow("device path as it is") << "/dev/pts/4" << "/dev/pts/4" << "";
    QTest::newRow("no number") << "COMx" << "" << "";
#ifdef Q_OS_LINUX
    // The Linux numbering runs in three blocks of 32: COM1 to COM32 are ttyS0 to ttyS31, COM33 to
    // COM64 are ttyUSB0 to ttyUSB31, and COM65 to COM96 are ttyACM0 to ttyACM31. For example,
    // COM34 maps to 34 - 33 = ttyUSB1.
    QTest::newRow("first UART") << "COM1" << "/dev/ttyS0" << "COM1";
    QTest::newRow("last UART") << "COM32" << "/dev/ttyS31" << "COM32";
    QTest::newRow("first USB adapter") << "COM33" << "/dev/ttyUSB0" << "COM33";
    QTest::newRow("last USB adapter") << "COM64" << "/dev/ttyUSB31" << "COM64";
    QTest::newRow("first ACM adapter") << "COM65" << "/dev/ttyACM0" << "COM65";
    QTest::newRow("last ACM adapter") << "COM96" << "/dev/ttyACM31" << "COM96";
    // Numbers outside 1 to 96 give no device, and ComNameOfDevice of that empty device is empty
    // too.
    QTest::newRow("past the numbering") << "COM97" << "" << "";
    QTest::newRow("port 0") << "COM0" << "" << "";
    QTest::newRow("small letters") << "com3" << "/dev/ttyS2" << "COM3";
    // Only the exact device names of the numbering map back, so index 32 and a zero-padded index
    // stay plain paths without a COM name.
    QTest::newRow("UART 32 has no number") << "/dev/ttyS32" << "/dev/ttyS32" << "";
    QTest::newRow("leading zero has no number") << "/dev/ttyUSB01" << "/dev/ttyUSB01" << "";
#else
    QTest::newRow("system name") << "COM12" << "COM12" << "COM12";
#endif
}

void TestPortList::deviceOfPortName()
{
    QFETCH(QString, name);
    QFETCH(QString, device);
    QFETCH(QString, comName);
    // Both directions are checked, and the reverse lookup starts from the expected device, not
    // from the name in the row.
    QCOMPARE(DeviceOfPortName(name), device);
    QCOMPARE(ComNameOfDevice(device), comName);
}

// Two names of one device are found whatever they look like; "{file}" is a
// file of the test, "{link}" a link to it.
void TestPortList::sharedDevice_data()
{
    // shared lists, in input order, every name that refers to the same device as another name in
    // the list, with each occurrence kept; it is empty when all names are distinct.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("shared");
    QTest::newRow("each its own") << QStringList{"/dev/pts/70", "/dev/pts/71"} << QStringList{};
    QTest::newRow("one name twice") << QStringList{"/dev/pts/70", "/dev/pts/71", "/dev/pts/70"}
                                    << QStringList{"/dev/pts/70", "/dev/pts/70"};
    QTest::newRow("a link and its device") << QStringList{"{file}", "/dev/pts/71", "{link}"}
                                           << QStringList{"{file}", "{link}"};
#ifdef Q_OS_LINUX
    // COM33 and /dev/ttyUSB0 are one device through the numbering alone, while COM0 and COM999 map
    // to no device at all.
    QTest::newRow("a COM name and its device") << QStringList{"/dev/ttyUSB0", "COM33"}
                                               << QStringList{"/dev/ttyUSB0", "COM33"};
    QTest::newRow("names of no device") << QStringList{"COM0", "COM999"} << QStringList{};
#endif
}

void TestPortList::sharedDevice()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, shared);
    // A real file and a symbolic link to it in a temporary folder let link resolution be tested
    // without any serial device.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ttyADAPTER"));
    const QString link = dir.filePath(QStringLiteral("by-id-link"));
    QVERIFY(QFile(file).open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(file, link));
    // The placeholders are replaced in the input list and in the expected list alike, so the rows
    // stay independent of the temporary path.
    for (QStringList *list : {&names, &shared})
        for (QString &name : *list)
            name.replace(QStringLiteral("{file}"), file).replace(QStringLiteral("{link}"), link);
    QCOMPARE(SharedDevice(names), shared);
}

void TestPortList::numberingRoundTrips()
{
#ifdef Q_OS_LINUX
    // CandidateDevices gives the 96 numbered devices in COM order, with index n - 1 holding COM
    // n's device.
    const QStringList devices = CandidateDevices();
    QCOMPARE(devices.size(), 96);
    for (int n = 1; n <= 96; ++n) {
        const QString name = QStringLiteral("COM%1").arg(n);
        QCOMPARE(devices[n - 1], DeviceOfPortName(name));
        QCOMPARE(ComNameOfDevice(DeviceOfPortName(name)), name);
    }
#else
    QSKIP("the numbering is the system's own");
#endif
}

void TestPortList::scanOrderAndStates()
{
#ifdef Q_OS_LINUX
    // Devices missing from this map, such as /dev/ttyS1, get a default-constructed probe result
    // from value().
    const QMap<QString, TPortProbe> found = {
        {"/dev/ttyS0", {TPortProbe::Absent, {}}},
        {"/dev/ttyS8", {TPortProbe::Free, {}}},
        {"/dev/ttyS9", {TPortProbe::Busy, {}}},
        {"/dev/ttyUSB0", {TPortProbe::Free, "FT232R USB UART"}},
        {"/dev/ttyUSB1", {TPortProbe::NoPermission, {}}},
        {"/dev/ttyACM0", {TPortProbe::Free, {}}},
        {"/dev/pts/3", {TPortProbe::Free, {}}},
    };
    auto probe = [&](const QString &device) { return found.value(device); };
    // Given out of order: the scan sorts by port number (COM9 before COM10).
    const QStringList devices = {"/dev/ttyACM0", "/dev/ttyUSB1", "/dev/pts/3", "/dev/ttyS9",
                                 "/dev/ttyUSB0", "/dev/ttyS8",   "/dev/ttyS0", "/dev/ttyS1"};
    const QList<TPortEntry> ports = ScanPortsWith(devices, probe);
    QStringList seen;
    for (const TPortEntry &p : ports)
        seen.append(QStringLiteral("%1 %2 %3 %4").arg(p.comName, p.device).arg(int(p.state)).arg(p.description));
    // The Absent ttyS0, the unmapped ttyS1 and /dev/pts/3, which has no COM number, are left out
    // of the result even though pts/3 is Free.
    const QStringList expected = {
        "COM9 /dev/ttyS8 0 ",
        "COM10 /dev/ttyS9 1 ",
        "COM33 /dev/ttyUSB0 0 FT232R USB UART",
        "COM34 /dev/ttyUSB1 2 ",
        "COM65 /dev/ttyACM0 0 ",
    };
    QCOMPARE(seen, expected);
    // Only COM34 lacks permission, and it is not among the first three entries.
    QVERIFY(AnyPortWithoutPermission(ports));
    QVERIFY(!AnyPortWithoutPermission(ports.mid(0, 3)));
    QVERIFY(ScanPortsWith({}, probe).isEmpty());
#else
    QSKIP("the numbering is the system's own");
#endif
}

// Links as Linux makes them below /dev/serial/by-id, in a folder of the
// test's own.
void TestPortList::stableNames()
{
#ifdef Q_OS_LINUX
    QTemporaryDir dir;
    const QString byId = dir.filePath(QStringLiteral("serial/by-id"));
    QVERIFY(QDir().mkpath(byId));
    const QString ftdi = byId + QStringLiteral("/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    const QString acm = byId + QStringLiteral("/usb-Silicon_Labs_CP2102_0001-if00");
    QVERIFY(QFile::link(QStringLiteral("/dev/ttyUSB0"), ftdi));
    // Relative, as the system makes them.
    QVERIFY(QFile::link(QDir(byId).relativeFilePath(QStringLiteral("/dev/ttyACM0")), acm));
    // This link points at a device the probe reports Absent, so that entry is dropped. The plain
    // file below is no link and gives no name.
    QVERIFY(QFile::link(QStringLiteral("/dev/ttyUSB1"), byId + QStringLiteral("/usb-unplugged-if00-port0")));
    QFile plain(byId + QStringLiteral("/not-a-link"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    auto probe = [](const QString &device) {
        return TPortProbe{device == u"/dev/ttyUSB1" ? TPortProbe::Absent : TPortProbe::Free, {}};
    };
    const QStringList devices = {"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyACM0"};
    QStringList seen;
    for (const TPortEntry &p : ScanPortsWith(devices, probe, byId))
        seen.append(p.comName + u' ' + p.stableName);
    // COM1 has no link, so its stable name is empty.
    QCOMPARE(seen, (QStringList{"COM1 ", "COM33 " + ftdi, "COM65 " + acm}));
    // orvel-cli ports shows them as the port dialog does: what --port takes.
    const QStringList lines = PortTableLines(ScanPortsWith(devices, probe, byId));
    QCOMPARE(lines.size(), 3);
    // The table pads its columns to the widest entry: COM1's missing stable name appears as a dash
    // padded to the length of the ftdi path.
    QCOMPARE(lines[0], QStringLiteral("COM1   /dev/ttyS0    -  -") + QString(ftdi.size() - 1, u' ') + QStringLiteral("  free"));
    QCOMPARE(lines[1], QStringLiteral("COM33  /dev/ttyUSB0  -  ") + ftdi + QStringLiteral("  free"));

    // A folder that does not exist and an empty folder name both leave every stable name empty.
    for (const QString &folder : {dir.filePath(QStringLiteral("missing")), QString()})
        for (const TPortEntry &p : ScanPortsWith(devices, probe, folder))
            QCOMPARE(p.stableName, QString());
#else
    QSKIP("stable names are Linux's");
#endif
}

void TestPortList::deviceExists_data()
{
    // The placeholders are replaced in the test slot once the pseudo-terminal and the folder
    // exist.
    QTest::addColumn<QString>("name"); // "{pty}" a pseudo-terminal, "{dir}" a folder
    QTest::addColumn<bool>("exists");
    QTest::newRow("pseudo-terminal") << "{pty}" << true;
    QTest::newRow("link to a device") << "{dir}/link" << true;
    QTest::newRow("plain file") << "{dir}/file" << false;
    QTest::newRow("folder") << "{dir}" << false;
    QTest::newRow("missing") << "{dir}/ttyUSB9" << false;
    QTest::newRow("COM name") << "COM1" << false;
}

void TestPortList::deviceExists()
{
#ifdef Q_OS_LINUX
    QFETCH(QString, name);
    QFETCH(bool, exists);
    // The simulated radio on a pseudo-terminal provides a real device node, and Start must succeed
    // before DevicePath is used.
    TPtyRadio radio(TRadioSim(QStringLiteral("6842")), false);
    QVERIFY(radio.Start(nullptr));
    QTemporaryDir dir;
    QVERIFY(QFile::link(radio.DevicePath(), dir.filePath(QStringLiteral("link"))));
    QFile file(dir.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    name.replace(QStringLiteral("{pty}"), radio.DevicePath()).replace(QStringLiteral("{dir}"), dir.path());
    // Only the pseudo-terminal and a link that resolves to it count as devices; a COM name is not
    // looked up through the numbering here.
    QCOMPARE(DeviceExists(name), exists);
#else
    QSKIP("device paths are a Unix matter");
#endif
}

void TestPortList::listPortsTakesFreePortsOnly()
{
    // A null list is accepted.
    ListPorts(nullptr); // does nothing
    QStringList list = {QStringLiteral("kept")};
    ListPorts(&list);
    // The free ports are appended after whatever the list already holds.
    QCOMPARE(list.first(), QStringLiteral("kept")); // only appended to
    QStringList free;
    for (const TPortEntry &p : ScanPorts())
        if (p.state == TPortEntry::Free)
            free.append(p.comName);
    // This check relies on the port states not changing between ListPorts and this second scan.
    QCOMPARE(list.mid(1), free);
}

void TestPortList::probeDevice()
{
#ifdef Q_OS_LINUX
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ttyUSB0"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // A regular file named like a device, and a path that does not exist, both probe as Absent.
    QCOMPARE(ProbeDevice(file).result, TPortProbe::Absent); // not a device
    QCOMPARE(ProbeDevice(dir.filePath(QStringLiteral("missing"))).result, TPortProbe::Absent);

    TPtyRadio radio(TRadioSim(QStringLiteral("6842")), false);
    QVERIFY(radio.Start(nullptr));
    QCOMPARE(ProbeDevice(radio.DevicePath()).result, TPortProbe::Free);
    // Another open handle on the pseudo-terminal makes the probe report Busy, and closing that
    // handle makes the port Free again.
    QSerialPort holder(radio.DevicePath());
    QVERIFY(holder.open(QIODevice::ReadWrite));
    QCOMPARE(ProbeDevice(radio.DevicePath()).result, TPortProbe::Busy);
    holder.close();
    QCOMPARE(ProbeDevice(radio.DevicePath()).result, TPortProbe::Free);
#else
    QSKIP("probing is the system's own");
#endif
}

void TestPortList::lockFiles_data()
{
    QTest::addColumn<bool>("liveOwner");
    QTest::addColumn<int>("expected");
    // A lock naming a running process marks the port Busy, while a lock naming a process that does
    // not exist is ignored.
    QTest::newRow("lock of a live process") << true << int(TPortProbe::Busy);
    QTest::newRow("stale lock of a dead process") << false << int(TPortProbe::Free);
}

void TestPortList::lockFiles()
{
#ifdef Q_OS_LINUX
    QFETCH(bool, liveOwner);
    QFETCH(int, expected);
    const QString lockDir = QStringLiteral("/var/lock");
    // The test is skipped where the lock folder cannot be written, because the lock could not be
    // created there.
    if (!QFileInfo(lockDir).isWritable())
        QSKIP("the lock folder is not writable here");
    TPtyRadio radio(TRadioSim(QStringLiteral("6842")), false);
    QVERIFY(radio.Start(nullptr));
    // The lock name drops "/dev/" and turns the remaining slashes into underscores, so /dev/pts/4
    // becomes LCK..pts_4.
    QString name = radio.DevicePath().mid(5);
    const QString lockPath = lockDir + QStringLiteral("/LCK..") + name.replace(u'/', u'_');
    QFile lock(lockPath);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // A process id above the kernel's limit is never alive.
    lock.write(QByteArray::number(liveOwner ? qint64(::getpid()) : qint64(1) << 30) + "\norvel\n");
    lock.close();
    const TPortProbe::Result result = ProbeDevice(radio.DevicePath()).result;
    // The lock is removed before the comparison, so a failing QCOMPARE does not leave it behind.
    QFile::remove(lockPath);
    QCOMPARE(int(result), expected);
#else
    QSKIP("lock files are a Unix matter");
#endif
}

// This test needs no event loop on a virtual clock, so the standard GUI-less main suffices.
QTEST_GUILESS_MAIN(TestPortList)
#include "tst_portlist.moc"
