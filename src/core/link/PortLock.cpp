#include "core/link/PortLock.h"

#include "core/base/MessageTable.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

namespace {

#ifdef Q_OS_LINUX
bool statDevice(const QString &path, struct stat &st)
{
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISCHR(st.st_mode);
}

// The program's name as the system keeps it (/proc/PID/comm).
QString programOf(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

// The process whose flock is on the device node, from /proc/locks, whose
// lines read "1: FLOCK  ADVISORY  WRITE 4711 00:1b:3 0 EOF" (the node as
// major:minor of its file system in hex, then its inode); waiters ("->")
// hold nothing.
qint64 lockHolderPid(const struct stat &device)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return 0;
    // Read whole: the file says its size is 0, so it has no end to look for.
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QStringList fields = QString::fromLatin1(line).simplified().split(u' ');
        if (fields.size() < 6 || fields.at(1) != QLatin1String("FLOCK"))
            continue;
        const QStringList node = fields.at(5).split(u':');
        if (node.size() != 3)
            continue;
        bool okMajor = false, okMinor = false, okInode = false;
        const uint fsMajor = node.at(0).toUInt(&okMajor, 16);
        const uint fsMinor = node.at(1).toUInt(&okMinor, 16);
        const qulonglong inode = node.at(2).toULongLong(&okInode);
        if (okMajor && okMinor && okInode && fsMajor == major(device.st_dev) && fsMinor == minor(device.st_dev)
            && inode == qulonglong(device.st_ino))
            return fields.at(4).toLongLong();
    }
    return 0;
}

// A process with the device open under any name: one of its handles leads
// to the same device number.
qint64 openerPid(const struct stat &device)
{
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &process : processes) {
        bool isPid = false;
        const qint64 pid = process.toLongLong(&isPid);
        if (!isPid)
            continue;
        const QString fds = QStringLiteral("/proc/%1/fd").arg(process);
        for (const QString &fd : QDir(fds).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
            struct stat st {};
            if (statDevice(fds + u'/' + fd, st) && st.st_rdev == device.st_rdev)
                return pid;
        }
    }
    return 0;
}
#endif

} // namespace

bool LockOpenDevice(int handle)
{
#ifdef Q_OS_LINUX
    if (handle < 0)
        return true;
    return ::flock(handle, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
#else
    Q_UNUSED(handle);
    return true;
#endif
}

bool DeviceLocked(const QString &device)
{
#ifdef Q_OS_LINUX
    struct stat st {};
    return statDevice(device, st) && lockHolderPid(st) != 0;
#else
    Q_UNUSED(device);
    return false;
#endif
}

TPortHolder DeviceHolder(const QString &device)
{
    TPortHolder holder;
#ifdef Q_OS_LINUX
    struct stat st {};
    if (!statDevice(device, st))
        return holder;
    holder.pid = lockHolderPid(st);
    if (holder.pid == 0)
        holder.pid = openerPid(st);
    if (holder.pid != 0)
        holder.program = programOf(holder.pid);
#else
    Q_UNUSED(device);
#endif
    return holder;
}

QString HolderText(const TPortHolder &holder)
{
    if (holder.pid == 0)
        return QStringLiteral("another program");
    if (holder.program.isEmpty())
        return QStringLiteral("process %1").arg(holder.pid);
    return QStringLiteral("%1, process %2").arg(holder.program).arg(holder.pid);
}

QString PortBusyText(const TLanguage &texts, const TPortHolder &holder)
{
    if (holder.pid == 0 || holder.program.isEmpty())
        return texts.PortBusy;
    return texts.PortHeldBy.arg(holder.program).arg(holder.pid);
}
