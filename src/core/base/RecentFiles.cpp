/*
 * Keeps the recent-file list newest first, without repeats, and no longer than its fixed length.
 */
#include "core/base/RecentFiles.h"

void AddRecentFile(QStringList &list, const QString &path)
{
    if (path.isEmpty())
        return;
    // A reopened path moves to the front instead of appearing twice.
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > RecentFiles::Count)
        list.removeLast();
}
