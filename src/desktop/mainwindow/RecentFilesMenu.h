#pragma once
// The recent files in the File menu: items nRecent1..nRecent8 of the command
// table, numbered "&1".."&8" before the path, most recent first. Items
// beyond the list are hidden, and so is the separator before them when the
// list is empty. The items have no caption in the language files, so the
// window translation leaves their texts alone.

#include <QStringList>

class QWidget;

// Shows files (at most RecentFiles::Count) in the items of window's menu.
void ShowRecentFiles(QWidget *window, const QStringList &files);
