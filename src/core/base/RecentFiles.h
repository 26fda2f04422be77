#pragma once
// The data files last opened or saved, most recent first, that the File menu
// offers again; kept in the settings file between runs.

#include <QString>
#include <QStringList>

namespace RecentFiles {
inline constexpr int Count = 8;
} // namespace RecentFiles

// Puts path first in list (once: an earlier place is dropped), keeping at
// most RecentFiles::Count. An empty path changes nothing.
void AddRecentFile(QStringList &list, const QString &path);
