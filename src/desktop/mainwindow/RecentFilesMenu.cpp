/*
 * Fills the File menu's recent-file items from a list of paths. Each item is found by its object
 * name (index 0 is "nRecent1"). It then gets a numbered, native-separator path with any ampersand
 * doubled, or is hidden with an empty text once the list runs out. In every menu that holds the
 * first item, the separator just above that item is shown only when the list has entries.
 */
#include "desktop/mainwindow/RecentFilesMenu.h"

#include "core/base/RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QWidget>

namespace {

QString ItemName(int index)
{
    return QStringLiteral("nRecent%1").arg(index + 1);
}

// "&1 /home/me/radio.dat": an "&" of the path is doubled to show as it is.
QString ItemText(int index, const QString &path)
{
    QString shown = QDir::toNativeSeparators(path);
    shown.replace(u'&', QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

} // namespace

void ShowRecentFiles(QWidget *window, const QStringList &files)
{
    for (int i = 0; i < RecentFiles::Count; ++i) {
        auto *item = window->findChild<QAction *>(ItemName(i));
        // A missing item stops the loop, so the later items keep whatever text and visibility they
        // had.
        if (!item)
            return;
        item->setVisible(i < files.size());
        item->setText(i < files.size() ? ItemText(i, files[i]) : QString());
    }
    // The separator above the first item.
    auto *first = window->findChild<QAction *>(ItemName(0));
    // first is not null here, because a missing nRecent1 already returned at i = 0; the same
    // action may sit in several menus, and each gets its separator set.
    for (QObject *owner : first->associatedObjects()) {
        auto *menu = qobject_cast<QMenu *>(owner);
        if (!menu)
            continue;
        const QList<QAction *> items = menu->actions();
        const qsizetype at = items.indexOf(first);
        // at > 0 skips the case where the item is first in its menu, which has no separator above
        // it.
        if (at > 0 && items[at - 1]->isSeparator())
            items[at - 1]->setVisible(!files.isEmpty());
    }
}
