/*
 * Gathers what can be learnt about a serial port without opening it: sysfs folders under /sys,
 * process entries under /proc, lock files, and the colon-separated /etc/passwd and /etc/group,
 * with every read going through TCheckSystem. A tty's adapter is found by walking up from its
 * sysfs device link to the folder holding idVendor and matching the IDs against the chip table,
 * and the same table finds known adapters on the bus that have no tty. Holders come from scanning
 * the open descriptors of every numeric /proc entry, then the lock files. A file that cannot be
 * read counts as empty, so missing facts give empty strings or numbers in place of names, not
 * errors.
 */
#include "core/link/ConnectionFacts.h"

#include "core/link/CheckSystem.h"
#include "core/link/PortList.h"

#include <QDir>

namespace {

using Access = TCheckSystem::Access;

// The chips of programming cables. IDs from the makers' driver lists; the
// newer PL2303 G series takes 23a3 to 23f3.
struct ChipEntry {
    const char *vendor;
    const char *product;
    const char *name;
    bool ftdi;
};
// Matched case-insensitively by ChipName. The ftdi flag marks the entries whose port has the
// latency timer that AdapterStep reads. An ID pair not listed here gives an empty chip, and
// AdaptersWithoutDevice then ignores that device.
constexpr ChipEntry kChips[] = {
    {"0403", "6001", "FTDI FT232R", true},      {"0403", "6014", "FTDI FT232H", true},
    {"0403", "6015", "FTDI FT231X", true},      {"067b", "2303", "Prolific PL2303", false},
    {"067b", "23a3", "Prolific PL2303G", false}, {"067b", "23b3", "Prolific PL2303G", false},
    {"067b", "23c3", "Prolific PL2303G", false}, {"067b", "23d3", "Prolific PL2303G", false},
    {"067b", "23e3", "Prolific PL2303G", false}, {"067b", "23f3", "Prolific PL2303G", false},
    {"1a86", "7523", "WCH CH340", false},        {"1a86", "5523", "WCH CH341", false},
    {"10c4", "ea60", "Silicon Labs CP210x", false}, {"10c4", "ea70", "Silicon Labs CP2105", false},
};

const QString kSysTty = QStringLiteral("/sys/class/tty/");
const QString kUsbDevices = QStringLiteral("/sys/bus/usb/devices");
const QString kProc = QStringLiteral("/proc/");
// Where Qt and other serial programs keep their lock files "LCK..ttyUSB0".
const char *const kLockDirs[] = {"/var/lock", "/run/lock"};

// The access result of Read is dropped, so a missing or refused file reads as an empty string.
QString text(const TCheckSystem &system, const QString &path)
{
    QByteArray bytes;
    system.Read(path, &bytes);
    return QString::fromUtf8(bytes).trimmed();
}

// Returns empty when there is no slash or the only one is the first character, so a walk upward
// ends at an empty string and never at "/".
QString parentOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash > 0 ? path.left(slash) : QString();
}

QString baseName(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// Only USB serial ttys count; built-in ports and pseudo-terminals are left out of both listings
// that use this.
bool serialTty(const QString &name)
{
    return name.startsWith(QLatin1String("ttyUSB")) || name.startsWith(QLatin1String("ttyACM"));
}

// "/etc/group" and "/etc/passwd" lines split at ':'.
QList<QStringList> records(const TCheckSystem &system, const QString &path)
{
    // Comment lines and lines without a colon are dropped. Empty fields are kept, so the field
    // indexes stay in place for a line like "name:x:20:".
    QList<QStringList> rows;
    for (const QString &line : text(system, path).split(u'\n'))
        if (!line.startsWith(u'#') && line.contains(u':'))
            rows.append(line.split(u':'));
    return rows;
}

} // namespace

// The first entry matching both IDs wins. On no match *ftdi is cleared as well, so a caller's flag
// never keeps an earlier value.
QString ChipName(const QString &vendorId, const QString &productId, bool *ftdi)
{
    for (const ChipEntry &chip : kChips) {
        if (vendorId.compare(QLatin1String(chip.vendor), Qt::CaseInsensitive) == 0
            && productId.compare(QLatin1String(chip.product), Qt::CaseInsensitive) == 0) {
            if (ftdi)
                *ftdi = chip.ftdi;
            return QString::fromLatin1(chip.name);
        }
    }
    if (ftdi)
        *ftdi = false;
    return {};
}

namespace {

TUsbAdapter adapterOfUsbDevice(const TCheckSystem &system, const QString &usbDevice)
{
    TUsbAdapter a;
    a.usbDevice = usbDevice;
    a.vendorId = text(system, usbDevice + QStringLiteral("/idVendor"));
    a.productId = text(system, usbDevice + QStringLiteral("/idProduct"));
    a.product = text(system, usbDevice + QStringLiteral("/product"));
    a.chip = ChipName(a.vendorId, a.productId, &a.ftdi);
    return a;
}

} // namespace

std::optional<TUsbAdapter> UsbAdapterOfTty(const TCheckSystem &system, const QString &ttyName)
{
    // The tty's device link resolved to its real folder; empty when the tty has none, as for a
    // device not on USB.
    const QString start = system.Resolved(kSysTty + ttyName + QStringLiteral("/device"));
    if (start.isEmpty())
        return std::nullopt;
    QString driver;
    // Walks up one folder at a time until the first folder with a readable idVendor, which is the
    // USB device itself. The walk stops before /sys, so the root is never scanned.
    for (QString dir = start; !dir.isEmpty() && dir != QLatin1String("/sys"); dir = parentOf(dir)) {
        QByteArray bytes;
        if (system.Read(dir + QStringLiteral("/idVendor"), &bytes) == Access::Ok) {
            TUsbAdapter a = adapterOfUsbDevice(system, dir);
            a.driver = driver;
            return a;
        }
        // Only the first driver link met below the USB device is kept; the device folder's own
        // driver is never read, because the walk returns there first.
        if (driver.isEmpty())
            driver = baseName(system.LinkTarget(dir + QStringLiteral("/driver")));
    }
    return std::nullopt;
}

QString StableNameOf(const TCheckSystem &system, const QString &device)
{
    const QString folder = QString::fromLatin1(StableNameFolder);
    QStringList names;
    system.List(folder, &names);
    for (const QString &name : std::as_const(names)) {
        const QString link = folder + u'/' + name;
        // Only the link side is resolved before comparing, so device must already be resolved; the
        // first matching link in listing order wins.
        if (system.Resolved(link) == device)
            return link;
    }
    return {};
}

QStringList PluggedSerialDevices(const TCheckSystem &system)
{
    QStringList names;
    system.List(kSysTty, &names);
    QStringList plugged;
    for (const QString &name : std::as_const(names)) {
        if (!serialTty(name))
            continue;
        const QString device = QStringLiteral("/dev/") + name;
        const QString com = ComNameOfDevice(device);
        QString what = device;
        if (const std::optional<TUsbAdapter> a = UsbAdapterOfTty(system, name))
            what += QStringLiteral(", ") + (a->chip.isEmpty() ? a->Ids() : a->chip);
        // An entry reads "COM34 (/dev/ttyUSB1, chip name)", or, with no COM name and a chip not in
        // the table, "/dev/ttyUSB1, 0403:6001".
        plugged.append(com.isEmpty() ? what : QStringLiteral("%1 (%2)").arg(com, what));
    }
    return plugged;
}

QList<TUsbAdapter> AdaptersWithoutDevice(const TCheckSystem &system)
{
    // The folders of the USB devices that have a tty below them.
    QStringList ttys;
    system.List(kSysTty, &ttys);
    QStringList withTty;
    for (const QString &name : std::as_const(ttys))
        if (serialTty(name))
            withTty.append(system.Resolved(kSysTty + name));
    QStringList devices;
    system.List(kUsbDevices, &devices);
    QList<TUsbAdapter> bare;
    for (const QString &name : std::as_const(devices)) {
        const QString dir = system.Resolved(kUsbDevices + u'/' + name);
        if (dir.isEmpty() || name.contains(u':')) // interfaces ("1-1:1.0") belong to their device
            continue;
        TUsbAdapter a = adapterOfUsbDevice(system, dir);
        if (a.chip.isEmpty())
            continue;
        // The trailing slash keeps a device folder ending in 1-1 from claiming a tty that lies
        // below 1-10.
        const bool hasTty = std::any_of(withTty.cbegin(), withTty.cend(),
                                        [&](const QString &tty) { return tty.startsWith(dir + u'/'); });
        if (!hasTty)
            bare.append(a);
    }
    return bare;
}

TUserFacts UserFacts(const TCheckSystem &system)
{
    TUserFacts user;
    for (const QString &line : text(system, QStringLiteral("/proc/self/status")).split(u'\n')) {
        const QStringList fields = line.simplified().split(u' ', Qt::SkipEmptyParts);
        if (fields.size() >= 2 && fields[0] == QLatin1String("Uid:")) {
            // The Uid line lists the real, effective, saved and filesystem ids; the first is
            // taken, and known becomes true only when it parses as a number.
            user.uid = fields[1].toUInt(&user.known); // the real user
        } else if (!fields.isEmpty() && fields[0] == QLatin1String("Gid:") && fields.size() >= 2) {
            // The real group from the Gid line is added beside the Groups list, so the primary
            // group counts even when Groups leaves it out.
            user.groups.append(fields[1].toUInt());
        } else if (!fields.isEmpty() && fields[0] == QLatin1String("Groups:")) {
            for (qsizetype i = 1; i < fields.size(); ++i)
                user.groups.append(fields[i].toUInt());
        }
    }
    if (user.known)
        user.name = UserName(system, user.uid);
    return user;
}

QString UserName(const TCheckSystem &system, uint uid)
{
    // The third field is the uid; the first matching line wins. For uid 1000 with no line, the
    // result is "1000".
    for (const QStringList &r : records(system, QStringLiteral("/etc/passwd")))
        if (r.size() > 2 && r[2].toUInt() == uid && !r[2].isEmpty())
            return r[0];
    return QString::number(uid);
}

TGroupFacts GroupFacts(const TCheckSystem &system, uint gid)
{
    for (const QStringList &r : records(system, QStringLiteral("/etc/group")))
        if (r.size() > 3 && !r[2].isEmpty() && r[2].toUInt() == gid)
            return {r[0], r[3].split(u',', Qt::SkipEmptyParts)};
    return {QString::number(gid), {}};
}

namespace {

QStringList processIds(const TCheckSystem &system)
{
    QStringList names;
    system.List(kProc, &names);
    QStringList pids;
    for (const QString &name : std::as_const(names)) {
        bool number = false;
        name.toLongLong(&number);
        // Only numeric names in /proc are processes; entries such as "self" or "sys" are dropped.
        if (number)
            pids.append(name);
    }
    return pids;
}

// The pseudo-terminal a master descriptor serves: "tty-index:" of its
// /proc/PID/fdinfo entry.
QString ptyIndexOf(const TCheckSystem &system, const QString &pid, const QString &fd)
{
    // "tty-index:" is ten characters long, so mid(10) leaves the index. A descriptor without that
    // line gives empty, which never matches the index it is compared with.
    for (const QString &line : text(system, kProc + pid + QStringLiteral("/fdinfo/") + fd).split(u'\n'))
        if (line.startsWith(QLatin1String("tty-index:")))
            return line.mid(10).trimmed();
    return {};
}

} // namespace

THolders HoldersOf(const TCheckSystem &system, const QString &device)
{
    THolders holders;
    // This process's pid, taken from where /proc/self leads, so the check's own open line is never
    // reported as a holder.
    const QString self = baseName(system.Resolved(QStringLiteral("/proc/self")));
    // Skips this process and any pid already found, so a process seen both by its descriptors and
    // in a lock file is listed once.
    auto add = [&](const QString &pid) {
        if (pid == self || std::any_of(holders.found.cbegin(), holders.found.cend(),
                                       [&](const THolder &h) { return h.pid == pid.toLongLong(); }))
            return;
        holders.found.append({pid.toLongLong(), text(system, kProc + pid + QStringLiteral("/comm"))});
    };
    // A pseudo-terminal's far end (the simulated radio) keeps the device
    // open beside its master: that is the radio, not a rival.
    const QString ptyIndex = device.startsWith(QLatin1String("/dev/pts/")) ? device.mid(9) : QString();
    const QStringList ptmx = {QStringLiteral("/dev/ptmx"), QStringLiteral("/dev/pts/ptmx")};
    for (const QString &pid : processIds(system)) {
        QStringList fds;
        const QString fdDir = kProc + pid + QStringLiteral("/fd");
        const Access access = system.List(fdDir, &fds);
        // A process whose descriptor folder may not be read cannot be judged. It is only counted,
        // and HoldersStep uses the count when no holder was found.
        if (access == Access::Refused) {
            ++holders.refused;
            continue;
        }
        bool holds = false;
        bool farEnd = false;
        for (const QString &fd : std::as_const(fds)) {
            const QString target = system.LinkTarget(fdDir + u'/' + fd);
            if (target == device)
                holds = true;
            else if (!ptyIndex.isEmpty() && ptmx.contains(target))
                farEnd = farEnd || ptyIndexOf(system, pid, fd) == ptyIndex;
        }
        // A process that has the slave open and also the master of the same pseudo-terminal is the
        // far end, not a holder.
        if (holds && !farEnd)
            add(pid);
    }
    // A lock file names its holder even when its open files are hidden.
    QString below = device;
    if (below.startsWith(QLatin1String("/dev/")))
        below.remove(0, 5);
    // "/dev/ttyUSB0" gives "/LCK..ttyUSB0"; "/dev/pts/3" becomes "pts_3", giving "/LCK..pts_3".
    const QString lockName = QStringLiteral("/LCK..") + below.replace(u'/', u'_');
    for (const char *dir : kLockDirs) {
        // Only the first line of the lock file is taken as the pid.
        const QString pid = text(system, QString::fromLatin1(dir) + lockName).section(u'\n', 0, 0).trimmed();
        QStringList alive;
        // The pid counts while /proc has an entry for it (any result but Missing, refused
        // included), so a lock file left by a dead process is ignored.
        if (!pid.isEmpty() && system.List(kProc + pid, &alive) != Access::Missing)
            add(pid);
    }
    return holders;
}

qint64 RunningProcess(const TCheckSystem &system, const QString &program)
{
    // Compares the program name exactly and returns the first match in /proc listing order.
    for (const QString &pid : processIds(system))
        if (text(system, kProc + pid + QStringLiteral("/comm")) == program)
            return pid.toLongLong();
    return 0;
}
