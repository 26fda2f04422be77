/*
 * Turns the rows of MenuTable and ToolBarTable into actions owned by the window. AddItem makes one
 * menu entry per row: a separator, or an action with the row's name, caption, shortcuts and
 * visibility, a command number in its Tag for Dispatch rows, and a checked toggle for Toolbar and
 * StatusBar rows. BuildMenus makes one menu per table entry and collects only the Dispatch
 * actions. BuildToolButtons adds a separator for each CmdNone row and a tagged, marked button for
 * every other row. Each action is also added to the owner window, so its shortcut works even when
 * its menu is hidden.
 */
#include "desktop/mainwindow/MainMenu.h"

#include "desktop/localisation/Translate.h"
#include "desktop/mainwindow/CommandTable.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

QAction *AddItem(QMenu *menu, const TMenuItemDef &def, QWidget *owner)
{
    // A separator row sets only its visibility; it gets no name, caption or Tag, and BuildMenus
    // never returns it.
    if (def.role == TItemRole::Separator) {
        QAction *separator = menu->addSeparator();
        separator->setVisible(def.visible);
        return separator;
    }
    auto *action = new QAction(QString::fromUtf8(def.caption), owner);
    action->setObjectName(QString::fromLatin1(def.name));
    // The second shortcut is used only together with a nonzero first one; an altShortcut alone is
    // dropped.
    if (def.shortcut != 0 && def.altShortcut != 0)
        action->setShortcuts({QKeySequence(def.shortcut), QKeySequence(def.altShortcut)});
    else if (def.shortcut != 0)
        action->setShortcut(QKeySequence(def.shortcut));
    // The main window's shortcuts must work wherever the focus is inside
    // it, also when its menu is hidden (the Window menu).
    action->setShortcutContext(Qt::WindowShortcut);
    action->setVisible(def.visible);
    if (def.role == TItemRole::Dispatch)
        SetTag(action, def.command);
    // Toolbar and StatusBar items are toggles and start checked; they carry no command number.
    if (def.role == TItemRole::Toolbar || def.role == TItemRole::StatusBar) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    menu->addAction(action);
    owner->addAction(action);
    return action;
}

} // namespace

QList<QAction *> BuildMenus(QMenuBar *bar, QWidget *owner)
{
    QList<QAction *> commands;
    for (const TMenuDef &menuDef : MenuTable()) {
        auto *menu = new QMenu(QString::fromUtf8(menuDef.caption), owner);
        menu->setObjectName(QString::fromLatin1(menuDef.name));
        QAction *menuAction = bar->addMenu(menu);
        // Hiding the menu hides only its entry in the bar; its items still react to their
        // shortcuts through the owner.
        menuAction->setVisible(menuDef.visible);
        for (const TMenuItemDef &item : menuDef.items) {
            QAction *action = AddItem(menu, item, owner);
            // Only Dispatch items are collected, so the list lines up with the command numbers and
            // holds no separators or toggles.
            if (item.role == TItemRole::Dispatch)
                commands.append(action);
        }
    }
    return commands;
}

QList<QAction *> BuildToolButtons(QToolBar *bar, QWidget *owner)
{
    QList<QAction *> buttons;
    for (const TToolButtonDef &def : ToolBarTable()) {
        // A CmdNone row is a tool bar separator; it is not returned, so the list holds only
        // buttons.
        if (def.command == CmdNone) {
            bar->addSeparator();
            continue;
        }
        const QString hint = QString::fromUtf8(def.hint);
        auto *action = new QAction(QIcon(QString::fromLatin1(def.icon)), hint, owner);
        action->setObjectName(QString::fromLatin1(def.name));
        // The hint serves as both the button's text and its tool tip.
        action->setToolTip(hint);
        SetTag(action, def.command);
        MarkToolButton(action);
        bar->addAction(action);
        buttons.append(action);
    }
    return buttons;
}
