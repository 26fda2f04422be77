#pragma once
// The per-user data folder, shared by the desktop program and orvel-cli
// (their settings live elsewhere, per program): the automatic backups of
// reads and writes in "backups", the serial traces of the last transfers in
// "traces". Files there are named after the moment they were made, so that
// their names sort from oldest to newest (files of one second beyond the
// ninth excepted: "_10" sorts before "_2").

#include <QDateTime>
#include <QString>

namespace UserData {
inline constexpr QStringView FolderName = u"Orvel";
inline constexpr QStringView Backups = u"backups";
inline constexpr QStringView Traces = u"traces";
inline constexpr QStringView Production = u"production"; // the log of writing many radios
// "2026-12-12_14-03-11": the start of every file name in these folders.
inline constexpr QStringView StampFormat = u"yyyy-MM-dd_HH-mm-ss";
} // namespace UserData

// <the user's data location>/Orvel/sub ($XDG_DATA_HOME/Orvel/sub on Linux).
// Not created here.
QString UserDataFolder(QStringView sub);

// The moment as file names in these folders start with it.
QString FileStamp(const QDateTime &time);

// A wildcard for the names that start with a stamp and end with rest
// ("_*.dat"): what KeepNewest may delete, never another file.
QString StampedNameFilter(QStringView rest);

// Deletes the files of folder matching nameFilter (a wildcard, "*.dat")
// beyond the newest keep of them by name. Files that cannot be deleted stay.
void KeepNewest(const QString &folder, const QString &nameFilter, int keep);
