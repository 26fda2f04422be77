/*
 * Reads a whole file only when it holds at most a given number of bytes, giving the system's
 * reason when opening or reading fails, and words the size bound for messages.
 */
#include "core/BoundedRead.h"

#include <QFile>

TBoundedRead ReadFileBounded(const QString &path, qint64 limit)
{
    TBoundedRead result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = TBoundedRead::CannotOpen;
        result.error = file.errorString();
        return result;
    }
    // One byte past the bound tells a file of exactly limit bytes from a
    // larger one without reading the rest.
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) {
        result.status = TBoundedRead::CannotOpen;
        result.error = file.errorString();
        return result;
    }
    // A file of limit + 1 bytes or more ends as TooLarge with empty bytes, so a caller never gets
    // part of a file.
    if (bytes.size() > limit) {
        result.status = TBoundedRead::TooLarge;
        return result;
    }
    result.bytes = std::move(bytes);
    return result;
}

QString TooLargeText(qint64 limit)
{
    // The largest unit that divides limit exactly is used: 1048576 gives "1 MiB", 2048 gives "2
    // KiB" and 1500 gives "1500 bytes".
    if (limit % (1024 * 1024) == 0)
        return QStringLiteral("larger than %1 MiB").arg(limit / (1024 * 1024));
    if (limit % 1024 == 0)
        return QStringLiteral("larger than %1 KiB").arg(limit / 1024);
    return QStringLiteral("larger than %1 bytes").arg(limit);
}
