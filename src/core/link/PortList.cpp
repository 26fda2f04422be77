/*
 * Maps COM names to serial devices and back, finds which devices exist and whether they can be
 * opened, and prints them as a table. On Linux one table of three device families, each owning 32
 * consecutive COM numbers, drives both directions of the mapping and the list of candidates;
 * elsewhere the system's own COM names are used. A scan walks the candidates and drops any with no
 * COM name or no hardware. It asks a prober for each remaining device's state and description,
 * attaches a stable name from a folder of symbolic links, and sorts by port number.
 */
#include "core/link/PortList.h"

#include "core/link/PortLock.h"

#include "core/base/TextColumns.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <algorithm>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <unistd.h>
#else
#include <QSerialPort>
#endif
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

const QString kComPrefix = QStringLiteral("COM");

#ifdef Q_OS_LINUX
// The numbering: each family of devices owns 32 port numbers.
struct DeviceFamily {
    const char *prefix;
    int firstPort;
};
constexpr int kFamilySize = 32;
// COM n belongs to the family with firstPort <= n < firstPort + 32, at device index n - firstPort:
// COM40 lies in 33..64 and gives /dev/ttyUSB7.
constexpr DeviceFamily kFamilies[] = {
    {"/dev/ttyS", 1},
    {"/dev/ttyUSB", 33},
    {"/dev/ttyACM", 65},
};
const QString kUartFamily = QStringLiteral("/dev/ttyS");

// Where QSerialPort and other serial programs put their lock files
// "LCK..<device name below /dev, '/' as '_'>".
const char *const kLockDirs[] = {"/var/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp",
                                 "/tmp",      "/var/tmp",   "/var/lock/lockdev", "/run/lock"};

QString deviceName(const QString &device)
{
    QString name = device;
    if (name.startsWith(QStringLiteral("/dev/")))
        name.remove(0, 5);
    return name;
}

// A lock file whose first line is the process id of a live process.
bool lockedByLiveProcess(const QString &device)
{
    // "/dev/ttyUSB0" gives "/LCK..ttyUSB0"; a device below a subfolder, such as /dev/pts/4, gives
    // "/LCK..pts_4".
    const QString file = QStringLiteral("/LCK..") + QString(deviceName(device)).replace(u'/', u'_');
    for (const char *dir : kLockDirs) {
        QFile lock(QString::fromLatin1(dir) + file);
        if (!lock.open(QIODevice::ReadOnly))
            continue;
        bool ok = false;
        // Only the first 32 bytes of the first line are read; a pid that is not a number, or is 0
        // or less, moves on to the next folder.
        const qint64 pid = QString::fromLatin1(lock.readLine(32)).trimmed().toLongLong(&ok);
        // Signal 0 only tests whether the process exists; EPERM means it exists but belongs to
        // another user, so the port still counts as held.
        if (ok && pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM))
            return true;
    }
    return false;
}

// A ttyS device node exists for every UART the kernel could drive, present
// or not; one without hardware has port type "unknown" (0).
bool uartMissing(const QString &device, int openHandle)
{
    if (!device.startsWith(kUartFamily))
        return false;
    // The sysfs type is tried first. The ioctl runs only when that file can't be read and a handle
    // is open; with neither, the device is not taken as missing.
    QFile type(QStringLiteral("/sys/class/tty/%1/type").arg(deviceName(device)));
    if (type.open(QIODevice::ReadOnly))
        return type.readAll().trimmed() == "0";
    serial_struct info{};
    if (openHandle >= 0 && ::ioctl(openHandle, TIOCGSERIAL, &info) == 0)
        return info.type == PORT_UNKNOWN;
    return false;
}
#endif

QString descriptionOf(const QString &device)
{
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        // Either the full path or the short name may match. The first match wins, with its
        // description, or its manufacturer when the description is empty.
        if (info.systemLocation() == device || info.portName() == device)
            return !info.description().isEmpty() ? info.description() : info.manufacturer();
    }
    return {};
}

// Device -> the path of its stable name. The links are relative
// ("../../ttyUSB0"); their targets come back as clean absolute paths.
QHash<QString, QString> stableNames(const QString &folder)
{
    QHash<QString, QString> names;
    if (folder.isEmpty())
        return names;
    // System: a link whose device is gone is still listed.
    const QFileInfoList links =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &link : links) {
        const QString device = link.isSymLink() ? link.symLinkTarget() : QString();
        // Entries come in name order and only the first link to a device is kept; anything that is
        // not a symbolic link is skipped.
        if (!device.isEmpty() && !names.contains(device))
            names.insert(device, link.absoluteFilePath());
    }
    return names;
}

TPortEntry::State entryState(TPortProbe::Result result)
{
    switch (result) {
    case TPortProbe::Busy:
        return TPortEntry::Busy;
    case TPortProbe::NoPermission:
        return TPortEntry::NoPermission;
    // Free and Absent both land here; ScanPortsWith drops Absent before it asks for a state.
    default:
        return TPortEntry::Free;
    }
}

} // namespace

int PortNumber(const QString &portName)
{
    bool ok = false;
    // The first three characters are skipped unchecked: "COM" alone, or no digits after them,
    // gives -1.
    const int number = portName.mid(3).toInt(&ok);
    return ok ? number : -1;
}

bool NamesDevice(const QString &portName)
{
    return portName.startsWith(u'/');
}

bool DeviceExists(const QString &portName)
{
    if (!NamesDevice(portName))
        return false;
#ifdef Q_OS_UNIX
    struct stat st {};
    // stat follows links, so a link to a character device counts as existing.
    return ::stat(QFile::encodeName(portName).constData(), &st) == 0 && S_ISCHR(st.st_mode);
#else
    return QFileInfo::exists(portName);
#endif
}

QString DeviceOfPortName(const QString &portName)
{
    if (NamesDevice(portName))
        return portName;
    const int number = PortNumber(portName);
#ifdef Q_OS_LINUX
    for (const DeviceFamily &family : kFamilies) {
        // COM70 gives /dev/ttyACM5; COM0, COM97 and a name with no number match no family and give
        // an empty string.
        if (number >= family.firstPort && number < family.firstPort + kFamilySize)
            return QString::fromLatin1(family.prefix) + QString::number(number - family.firstPort);
    }
    return {};
#else
    // The name is rebuilt from its number, so "com3" becomes "COM3".
    return number >= 1 ? kComPrefix + QString::number(number) : QString();
#endif
}

QString DeviceIdentity(const QString &portName)
{
    const QString device = DeviceOfPortName(portName);
    const QString resolved = QFileInfo(device.isEmpty() ? portName : device).canonicalFilePath();
    // canonicalFilePath is empty for a path that doesn't exist; the unresolved device, then the
    // name itself, stand in for it.
    return !resolved.isEmpty() ? resolved : !device.isEmpty() ? device : portName;
}

QStringList SharedDevice(const QStringList &portNames)
{
    QHash<QString, QString> seen; // device -> the first name that led to it
    for (const QString &name : portNames) {
        const QString device = DeviceIdentity(name);
        // On Linux, "COM33" and "/dev/ttyUSB0" resolve to one path, and the first such pair found
        // is returned.
        if (const auto first = seen.constFind(device); first != seen.cend())
            return {first.value(), name};
        seen.insert(device, name);
    }
    return {};
}

QString ComNameOfDevice(const QString &device)
{
#ifdef Q_OS_LINUX
    // The digits take no leading zero and at most two places; the index < 32 check below then
    // turns "/dev/ttyS40" away.
    static const QRegularExpression numbered(QStringLiteral("^(/dev/tty(?:S|USB|ACM))(0|[1-9][0-9]?)$"));
    const QRegularExpressionMatch match = numbered.match(device);
    if (!match.hasMatch())
        return {};
    const int index = match.captured(2).toInt();
    for (const DeviceFamily &family : kFamilies) {
        if (match.captured(1) == QLatin1String(family.prefix) && index < kFamilySize)
            return kComPrefix + QString::number(family.firstPort + index);
    }
    return {};
#else
    const int number = PortNumber(device);
    // The prefix is matched in any case, and the number must be 1 or more.
    return device.startsWith(kComPrefix, Qt::CaseInsensitive) && number >= 1 ? kComPrefix + QString::number(number)
                                                                             : QString();
#endif
}

QStringList CandidateDevices()
{
    QStringList devices;
#ifdef Q_OS_LINUX
    // All 96 names are listed whether their nodes exist or not; the prober sorts out which are
    // real.
    for (const DeviceFamily &family : kFamilies)
        for (int i = 0; i < kFamilySize; ++i)
            devices.append(QString::fromLatin1(family.prefix) + QString::number(i));
#else
    // Port numbers are collected once each and sorted, so a port listed twice by the system
    // appears once.
    QList<int> numbers;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        if (const int n = PortNumber(info.portName()); n >= 1 && !numbers.contains(n))
            numbers.append(n);
    std::sort(numbers.begin(), numbers.end());
    for (const int n : numbers)
        devices.append(kComPrefix + QString::number(n));
#endif
    return devices;
}

QList<TPortEntry> ScanPortsWith(const QStringList &devices, const TPortProber &probe,
                                const QString &stableNameFolder)
{
    const QHash<QString, QString> stable = stableNames(stableNameFolder);
    QList<TPortEntry> entries;
    for (const QString &device : devices) {
        const QString comName = ComNameOfDevice(device);
        if (comName.isEmpty())
            continue;
        const TPortProbe found = probe(device);
        // A device the prober reports as absent is left out entirely.
        if (found.result == TPortProbe::Absent)
            continue;
        entries.append({comName, device, found.description, entryState(found.result), stable.value(device)});
    }
    // The sort is stable, so devices with one port number keep their input order.
    std::stable_sort(entries.begin(), entries.end(), [](const TPortEntry &a, const TPortEntry &b) {
        return PortNumber(a.comName) < PortNumber(b.comName);
    });
    return entries;
}

TPortProbe ProbeDevice(const QString &device)
{
    TPortProbe probe;
#ifdef Q_OS_LINUX
    const QByteArray path = QFile::encodeName(device);
    struct stat st {};
    // A missing node, or one that is not a character device, keeps the default Absent.
    if (::stat(path.constData(), &st) != 0 || !S_ISCHR(st.st_mode))
        return probe;
    // Only sysfs can answer before the open, since no handle exists yet.
    if (uartMissing(device, -1))
        return probe;
    probe.description = descriptionOf(device);
    // Root opens through the kernel's exclusive flag: only the locks tell
    // that another program has the port, the lock file of its name or the
    // lock on the device (taken whatever name opened it).
    if (lockedByLiveProcess(device) || DeviceLocked(device)) {
        probe.result = TPortProbe::Busy;
        return probe;
    }
    // O_NONBLOCK keeps the open from waiting on the line, and O_NOCTTY keeps the port from
    // becoming this process's controlling terminal.
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        switch (errno) {
        case EACCES:
        case EPERM:
            probe.result = TPortProbe::NoPermission;
            break;
        case EBUSY:
            probe.result = TPortProbe::Busy;
            break;
        default: // ENOENT, ENXIO, ENODEV, EIO: nothing answers behind the node
            probe.result = TPortProbe::Absent;
            break;
        }
        return probe;
    }
    // With the handle open, the ioctl check can now run where sysfs gave no answer.
    probe.result = uartMissing(device, fd) ? TPortProbe::Absent : TPortProbe::Free;
    ::close(fd);
#else
    QSerialPort port(device);
    // Any open error other than a permission error leaves the default Absent, so that port is not
    // listed.
    if (port.open(QIODevice::ReadWrite)) {
        probe.result = TPortProbe::Free;
        port.close();
    } else if (port.error() == QSerialPort::PermissionError) {
        probe.result = TPortProbe::Busy; // Windows: access denied means in use
    }
    probe.description = descriptionOf(device);
#endif
    return probe;
}

QList<TPortEntry> ScanPorts()
{
    return ScanPortsWith(CandidateDevices(), ProbeDevice, QString::fromLatin1(StableNameFolder));
}

void ListPorts(QStringList *list)
{
    if (!list)
        return;
    // Busy and no-permission ports are left out; the order is ScanPorts' increasing port number.
    for (const TPortEntry &entry : ScanPorts())
        if (entry.state == TPortEntry::Free)
            list->append(entry.comName);
}

QStringList PortTableLines(const QList<TPortEntry> &ports)
{
    auto stateText = [](TPortEntry::State state) {
        switch (state) {
        case TPortEntry::Free: return QStringLiteral("free");
        case TPortEntry::Busy: return QStringLiteral("busy");
        case TPortEntry::NoPermission: return QStringLiteral("no permission");
        }
        return QString();
    };
    QList<QStringList> rows;
    for (const TPortEntry &p : ports)
        rows.append({p.comName, p.device, p.description.isEmpty() ? QStringLiteral("-") : p.description,
                     p.stableName.isEmpty() ? QStringLiteral("-") : p.stableName, stateText(p.state)});
    return AlignedColumns(rows);
}

bool AnyPortWithoutPermission(const QList<TPortEntry> &ports)
{
    // True as soon as one entry is NoPermission; an empty list gives false.
    return std::any_of(ports.begin(), ports.end(),
                       [](const TPortEntry &p) { return p.state == TPortEntry::NoPermission; });
}
