#pragma once
// What the connection check reads of the system, all through one small
// interface: folders and files of the device tree (/dev, /sys, /proc, /etc,
// the lock folders), symbolic links, and a device node's owner and mode.
// The user's groups come from /proc/self/status and /etc/group, the
// processes from /proc, like everything else as files; so a test gives the
// check a fake system made of files (a folder standing for "/") and every
// cause can be staged without hardware or root.
//
// Reading may be refused (the files of other users' processes, for an
// ordinary user): that is told apart from "not there", so that the check
// says "could not tell" rather than "free".

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class TCheckSystem {
public:
    enum class Access { Ok, Missing, Refused };
    // A device node (or any file) as stat() sees it, links followed.
    struct Node {
        bool charDevice = false;
        uint uid = 0;
        uint gid = 0;
        uint mode = 0; // permission bits, 0660
    };

    virtual ~TCheckSystem() = default;

    // The names in folder dir (no "." and ".."), in name order.
    virtual Access List(const QString &dir, QStringList *names) const = 0;
    // A whole small file (sysfs and /proc files, /etc/group).
    virtual Access Read(const QString &path, QByteArray *bytes) const = 0;
    // The target of a symbolic link as stored ("../../ttyUSB0"); empty when
    // path is no link or may not be read.
    virtual QString LinkTarget(const QString &path) const = 0;
    // path with every link followed, absolute and clean; empty when it
    // leads nowhere.
    virtual QString Resolved(const QString &path) const = 0;
    virtual std::optional<Node> Stat(const QString &path) const = 0;
};

// The system this program runs on (Linux: everything below "/"; elsewhere
// every read says Missing).
std::unique_ptr<TCheckSystem> LiveCheckSystem();
