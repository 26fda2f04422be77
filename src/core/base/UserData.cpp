/*
 * Builds paths and time-stamped names for the per-user data folders and prunes them. Names built
 * from FileStamp match StampedNameFilter, and KeepNewest relies on those names sorting by time.
 */
#include "core/base/UserData.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString UserDataFolder(QStringView sub)
{
    // The generic location, not the program's own: orvel and orvel-cli see
    // the same backups.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(base).filePath(UserData::FolderName.toString() + QLatin1Char('/') + sub.toString());
}

QString FileStamp(const QDateTime &time)
{
    return time.toString(UserData::StampFormat);
}

QString StampedNameFilter(QStringView rest)
{
    // Matches the shape of StampFormat digit by digit and then rest, so a stamp followed by
    // "_a.dat" matches the rest "_*.dat".
    return QStringLiteral("[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]_[0-9][0-9]-[0-9][0-9]-[0-9][0-9]") +
           rest.toString();
}

void KeepNewest(const QString &folder, const QString &nameFilter, int keep)
{
    const QDir dir(folder);
    // Reverse name order puts the newest stamp first, so the first keep names survive; a keep of 0
    // removes every match.
    const QStringList names = dir.entryList({nameFilter}, QDir::Files, QDir::Name | QDir::Reversed);
    for (qsizetype i = keep; i < names.size(); ++i)
        QFile::remove(dir.filePath(names.at(i)));
}
