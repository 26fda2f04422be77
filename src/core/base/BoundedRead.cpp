#include "core/base/BoundedRead.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// True when path names something whose open or read may wait for ever: a
// FIFO, a socket, a pipe. A path stat() cannot see is left to the open,
// which gives the system's reason. Elsewhere than Unix no such thing has a
// path a user would give, and nothing is looked at.
bool mayWaitForever(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    return !S_ISREG(status.st_mode) && !S_ISCHR(status.st_mode) && !S_ISDIR(status.st_mode);
#else
    Q_UNUSED(path);
    return false;
#endif
}

TBoundedRead cannotOpen(const QString &reason)
{
    TBoundedRead result;
    result.status = TBoundedRead::CannotOpen;
    result.error = reason;
    return result;
}

// At most count bytes from the start of path.
TBoundedRead readUpTo(const QString &path, qint64 count)
{
    if (mayWaitForever(path))
        return cannotOpen(QStringLiteral("not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cannotOpen(file.errorString());
    QByteArray bytes = file.read(count);
    if (file.error() != QFileDevice::NoError)
        return cannotOpen(file.errorString());
    TBoundedRead result;
    result.bytes = std::move(bytes);
    return result;
}

} // namespace

TBoundedRead ReadFileBounded(const QString &path, qint64 limit)
{
    // One byte past the bound tells a file of exactly limit bytes from a
    // larger one without reading the rest.
    TBoundedRead result = readUpTo(path, limit + 1);
    if (result.ok() && result.bytes.size() > limit) {
        result.status = TBoundedRead::TooLarge;
        result.bytes.clear();
    }
    return result;
}

QString TooLargeText(qint64 limit)
{
    if (limit % (1024 * 1024) == 0)
        return QStringLiteral("larger than %1 MiB").arg(limit / (1024 * 1024));
    if (limit % 1024 == 0)
        return QStringLiteral("larger than %1 KiB").arg(limit / 1024);
    return QStringLiteral("larger than %1 bytes").arg(limit);
}
