#pragma once
// A fake system for the connection check, made of files: a temporary folder
// stands for "/", with the device tree, /proc and /etc staged as files and
// relative symbolic links as Linux has them. What files cannot say is kept
// beside them: a device node's owner and mode, and the paths whose reading
// is refused (as other users' /proc/PID/fd is to an ordinary user).

#include "core/link/CheckSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <unistd.h>

class FolderSystem : public TCheckSystem {
public:
    FolderSystem() : m_root(QFileInfo(m_dir.path()).canonicalFilePath()) {}

    // Staging.
    void File(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(at(path)).path());
        QFile f(at(path));
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            qFatal("cannot stage %s", qPrintable(path));
    }
    void Link(const QString &path, const QString &target)
    {
        QDir().mkpath(QFileInfo(at(path)).path());
        QFile::remove(at(path));
        if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at(path)).constData()) != 0)
            qFatal("cannot link %s", qPrintable(path));
    }
    void Folder(const QString &path) { QDir().mkpath(at(path)); }
    void Remove(const QString &path) { QFile::remove(at(path)); }
    void Device(const QString &path, uint uid, uint gid, uint mode)
    {
        File(path, {});
        m_nodes.insert(path, {true, uid, gid, mode});
    }
    void Refuse(const QString &path) { m_refused.insert(path); }

    Access List(const QString &dir, QStringList *names) const override
    {
        names->clear();
        if (m_refused.contains(dir))
            return Access::Refused;
        const QDir d(at(dir));
        if (!d.exists())
            return Access::Missing;
        *names = d.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        return Access::Ok;
    }
    Access Read(const QString &path, QByteArray *bytes) const override
    {
        bytes->clear();
        if (m_refused.contains(path))
            return Access::Refused;
        QFile f(at(path));
        if (!f.open(QIODevice::ReadOnly))
            return Access::Missing;
        *bytes = f.readAll();
        return Access::Ok;
    }
    QString LinkTarget(const QString &path) const override
    {
        char buffer[4096];
        const ssize_t n = ::readlink(QFile::encodeName(at(path)).constData(), buffer, sizeof buffer);
        return n > 0 ? QFile::decodeName(QByteArray(buffer, int(n))) : QString();
    }
    QString Resolved(const QString &path) const override
    {
        const QString real = QFileInfo(at(path)).canonicalFilePath();
        if (real == m_root)
            return QStringLiteral("/");
        return real.startsWith(m_root + u'/') ? real.mid(m_root.size()) : QString();
    }
    std::optional<Node> Stat(const QString &path) const override
    {
        const QString real = Resolved(path);
        if (real.isEmpty())
            return std::nullopt;
        return m_nodes.value(real, Node{false, 0, 0, 0644});
    }

private:
    QString at(const QString &path) const { return m_root + path; }

    QTemporaryDir m_dir;
    QString m_root;
    QHash<QString, Node> m_nodes;
    QSet<QString> m_refused;
};

inline const QString kFtdiStableName = QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");

// A USB serial adapter plugged into bus port busPort ("1-1") whose driver
// made /dev/<tty>, as sysfs shows it.
inline void PlugAdapter(FolderSystem &s, const QString &busPort, const QString &vendor, const QString &product,
                 const QString &tty = {}, const QString &driver = {})
{
    const QString usb = QStringLiteral("/sys/devices/pci0000:00/usb1/") + busPort;
    s.File(usb + "/idVendor", vendor.toLatin1() + "\n");
    s.File(usb + "/idProduct", product.toLatin1() + "\n");
    s.File(usb + "/product", "USB Serial\n");
    s.Link("/sys/bus/usb/devices/" + busPort, "../../../devices/pci0000:00/usb1/" + busPort);
    if (tty.isEmpty())
        return;
    const QString port = usb + u'/' + busPort + ":1.0/" + tty;
    s.Link(port + "/driver", "../../../../../../bus/usb-serial/drivers/" + driver);
    s.Link(port + "/tty/" + tty + "/device", "../../../" + tty);
    s.Link("/sys/class/tty/" + tty, "../../devices/pci0000:00/usb1/" + busPort + u'/' + busPort + ":1.0/" + tty
                                         + "/tty/" + tty);
    s.Device("/dev/" + tty, 0, 20, 0660);
}

// The user dealer (1000) in dialout (20), no other program on the port, an
// FTDI cable on /dev/ttyUSB0 with its latency timer at 1 ms.
inline void StageHealthy(FolderSystem &s)
{
    s.File("/etc/passwd", "root:x:0:0:root:/root:/bin/bash\ndealer:x:1000:1000::/home/dealer:/bin/bash\n");
    s.File("/etc/group", "root:x:0:\ndialout:x:20:dealer\ndealer:x:1000:\n");
    s.Link("/proc/self", "500");
    s.File("/proc/500/status", "Name:\torvel\nUid:\t1000\t1000\t1000\t1000\nGid:\t1000\t1000\t1000\t1000\n"
                               "Groups:\t20 1000 \n");
    s.File("/proc/500/comm", "orvel\n");
    s.Link("/proc/500/fd/0", "/dev/pts/0");
    s.File("/proc/600/comm", "bash\n");
    s.Link("/proc/600/fd/0", "/dev/pts/0");
    PlugAdapter(s, "1-1", "0403", "6001", "ttyUSB0", "ftdi_sio");
    s.File("/sys/devices/pci0000:00/usb1/1-1/1-1:1.0/ttyUSB0/latency_timer", "1\n");
    s.Link(kFtdiStableName, "../../ttyUSB0");
}

// A program that has /dev/ttyUSB0 open.
inline void HolderProgram(FolderSystem &s, const char *pid, const char *program)
{
    s.File(QStringLiteral("/proc/%1/comm").arg(pid), QByteArray(program) + "\n");
    s.Link(QStringLiteral("/proc/%1/fd/5").arg(pid), "/dev/ttyUSB0");
}
