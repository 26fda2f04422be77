/*
 * Implements the check's system reads against the real machine. On Linux, the live system lists
 * folders, reads files to the end, reads link targets and stats nodes through POSIX calls, turning
 * a failed call's errno into Missing or Refused. Elsewhere the same interface reports every folder
 * and file as missing, and Resolved alone still works through Qt. LiveCheckSystem hands out a
 * fresh instance each call.
 */
#include "core/link/CheckSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// sysfs and /proc files are a page or less; /etc/group a few KiB.
constexpr qint64 kFileLimit = 1 << 20;

#ifdef Q_OS_LINUX
TCheckSystem::Access accessOf(int error)
{
    // Only EACCES and EPERM count as refused; every other errno, ENOENT and ENOTDIR alike, reads
    // as missing.
    return error == EACCES || error == EPERM ? TCheckSystem::Access::Refused : TCheckSystem::Access::Missing;
}

class TLiveSystem : public TCheckSystem {
public:
    Access List(const QString &dir, QStringList *names) const override
    {
        names->clear();
        DIR *d = ::opendir(QFile::encodeName(dir).constData());
        if (!d)
            return accessOf(errno);
        while (const dirent *e = ::readdir(d)) {
            const QString name = QFile::decodeName(e->d_name);
            if (name != QLatin1String(".") && name != QLatin1String(".."))
                names->append(name);
        }
        ::closedir(d);
        // readdir gives entries in no set order; sorting gives the name order the interface
        // promises.
        names->sort();
        return Access::Ok;
    }

    Access Read(const QString &path, QByteArray *bytes) const override
    {
        bytes->clear();
        // sysfs files report a size of 4096 whatever they hold: read to the end.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            return accessOf(errno);
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            // An interrupted read is retried. End of file or any other error stops the loop and
            // still returns Ok with what was gathered, and so does a chunk that would pass
            // kFileLimit; that chunk is not appended.
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0 || bytes->size() + n > kFileLimit)
                break;
            bytes->append(buffer, n);
        }
        ::close(fd);
        return Access::Ok;
    }

    QString LinkTarget(const QString &path) const override
    {
        char buffer[4096];
        // readlink does not end the buffer with a zero; n bounds the copy. An n of 0 or -1, for
        // something that is not a link or cannot be read, gives an empty string.
        const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer);
        return n > 0 ? QFile::decodeName(QByteArray(buffer, int(n))) : QString();
    }

    QString Resolved(const QString &path) const override
    {
        // canonicalFilePath gives an empty string for a path that does not exist.
        return QFileInfo(path).canonicalFilePath();
    }

    std::optional<Node> Stat(const QString &path) const override
    {
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) != 0)
            return std::nullopt;
        // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
        // file type.
        return Node{S_ISCHR(st.st_mode), uint(st.st_uid), uint(st.st_gid), uint(st.st_mode & 07777)};
    }
};
#else
class TLiveSystem : public TCheckSystem {
public:
    Access List(const QString &, QStringList *names) const override
    {
        names->clear();
        return Access::Missing;
    }
    Access Read(const QString &, QByteArray *bytes) const override
    {
        bytes->clear();
        return Access::Missing;
    }
    QString LinkTarget(const QString &) const override { return {}; }
    QString Resolved(const QString &path) const override { return QFileInfo(path).canonicalFilePath(); }
    std::optional<Node> Stat(const QString &) const override { return std::nullopt; }
};
#endif

} // namespace

std::unique_ptr<TCheckSystem> LiveCheckSystem()
{
    return std::make_unique<TLiveSystem>();
}
