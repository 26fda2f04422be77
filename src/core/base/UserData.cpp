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
    return QStringLiteral("[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]_[0-9][0-9]-[0-9][0-9]-[0-9][0-9]") +
           rest.toString();
}

QString ClaimNewFile(const QString &folder, const QString &stem, const QString &suffix, QString *error)
{
    // Far more than programs that ever save in one second; a bound all the same.
    constexpr int kMostTries = 1000;
    const QDir dir(folder);
    for (int n = 1; n <= kMostTries; ++n) {
        const QString path = dir.filePath(n == 1 ? stem + suffix : QStringLiteral("%1_%2%3").arg(stem).arg(n).arg(suffix));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        if (!file.exists()) { // not taken, but cannot be made
            if (error)
                *error = file.errorString();
            return {};
        }
    }
    if (error)
        *error = QStringLiteral("no free name for %1 in %2").arg(stem + suffix, QDir::toNativeSeparators(folder));
    return {};
}

void KeepNewest(const QString &folder, const QString &nameFilter, int keep)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList({nameFilter}, QDir::Files, QDir::Name | QDir::Reversed);
    for (qsizetype i = keep; i < names.size(); ++i)
        QFile::remove(dir.filePath(names.at(i)));
}
