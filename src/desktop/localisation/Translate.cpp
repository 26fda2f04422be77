/*
 * Replaces the texts of a window's named components with values from an INI language file. The
 * keys, such as "btnOk.Caption", "btnFind.Hint" or "cbCom.0", are read from a section named after
 * the window. TWindowWalk knows where each kind of widget keeps its text. The lookup it is given
 * decides each new text, so the same walk either translates (TranslateWindow) or only collects the
 * keys (TranslationKeys). The window's first texts are stored on it as a dynamic property, so that
 * a key missing from a later language falls back to the built-in text. The markers for tag, tool
 * button and static text are dynamic properties set by the functions here.
 */
#include "desktop/localisation/Translate.h"

#include "core/base/AppState.h"
#include "core/base/IniFile.h"
#include "core/localisation/Messages.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVariant>
#include <functional>

namespace {

// Names of the dynamic properties. When a property is absent, toBool gives false and the component
// counts as unmarked.
constexpr char ToolButtonProperty[] = "orvelToolButton";
constexpr char StaticTextProperty[] = "orvelStaticText";
// The window's built-in texts by key, taken when a key is first looked up.
constexpr char BuiltInTextsProperty[] = "orvelBuiltInTexts";


// Joined after a dot to the component name: "btnOk" and Caption give "btnOk.Caption".
constexpr QStringView CaptionKey = u"Caption";
constexpr QStringView HintKey = u"Hint";

// Gives the text for a key of the window's section; current is the default.
using TLookup = std::function<QString(const QString &key, const QString &current)>;

bool IsMarked(const QObject *component, const char *property)
{
    return component->property(property).toBool();
}

// A window of its own inside the one being translated: it has its own
// section. Menus are popup windows to Qt but items of the window here.
bool IsOwnWindow(const QObject *object)
{
    // A QMdiSubWindow is a child widget, not a window, to Qt, so it needs its own test.
    if (qobject_cast<const QMdiSubWindow *>(object))
        return true;
    const auto *widget = qobject_cast<const QWidget *>(object);
    return widget && widget->isWindow() && !qobject_cast<const QMenu *>(widget);
}

bool IsComponentName(const QString &name)
{
    // Unnamed objects and Qt's internal "qt_" children are not components, but Children still
    // walks below them.
    return !name.isEmpty() && !name.startsWith(u"qt_");
}

// The tab widget showing page as one of its tabs, or none.
QTabWidget *TabWidgetOfPage(QWidget *page)
{
    // A QTabWidget keeps its pages in an internal QStackedWidget, so a page's parent is the stack
    // and the stack's parent is the tab widget. indexOf confirms that the page really is one of
    // its tabs.
    QWidget *stack = page->parentWidget();
    if (!qobject_cast<QStackedWidget *>(stack))
        return nullptr;
    auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget());
    return tabs && tabs->indexOf(page) >= 0 ? tabs : nullptr;
}

class TWindowWalk {
public:
    TWindowWalk(bool lists, TLookup lookup) : m_lists(lists), m_lookup(std::move(lookup)) {}

    void Run(QWidget *window)
    {
        Apply(window->objectName(), CaptionKey, window->windowTitle(),
              [window](const QString &t) { window->setWindowTitle(t); });
        Children(window);
    }

private:
    template<class Set>
    void Apply(const QString &name, QStringView suffix, const QString &current, Set set)
    {
        const QString text = m_lookup(name + u'.' + suffix.toString(), current);
        // The setter is called only when the text differs, so unchanged texts raise no change
        // signals.
        if (text != current)
            set(text);
    }

    void Children(QObject *parent)
    {
        // A copy: change signals run the window's handlers, which may add
        // children while the walk goes on.
        const QObjectList children = parent->children();
        for (QObject *child : children) {
            // A sub-window or dialog is skipped together with all its children; it is translated
            // under its own section.
            if (IsOwnWindow(child))
                continue;
            if (IsComponentName(child->objectName()))
                Component(child);
            // The walk recurses into every child, named or not, so components inside unnamed
            // containers are reached.
            Children(child);
        }
    }

    void Component(QObject *c)
    {
        const QString name = c->objectName();
        // Checked first, so a marked button or action gets both its text and its hint instead of
        // the caption alone.
        if (IsMarked(c, ToolButtonProperty))
            return ToolButton(c, name);
        if (auto *label = qobject_cast<QLabel *>(c)) {
            if (!IsMarked(c, StaticTextProperty))
                Apply(name, CaptionKey, label->text(), [label](const QString &t) { label->setText(t); });
            return;
        }
        if (auto *menu = qobject_cast<QMenu *>(c))
            return Apply(name, CaptionKey, menu->title(), [menu](const QString &t) { menu->setTitle(t); });
        if (auto *action = qobject_cast<QAction *>(c))
            return Apply(name, CaptionKey, action->text(), [action](const QString &t) { action->setText(t); });
        // Covers push buttons, check boxes and radio buttons. Menus and actions are taken before
        // this test.
        if (auto *button = qobject_cast<QAbstractButton *>(c))
            return Apply(name, CaptionKey, button->text(), [button](const QString &t) { button->setText(t); });
        // dynamic_cast because TTranslatableGrid is an interface and not a QObject class. It is
        // tested before QTableWidget, so a grid that is also a table uses its own titles.
        if (auto *grid = dynamic_cast<TTranslatableGrid *>(c))
            return Grid(grid, c, name);
        if (auto *table = qobject_cast<QTableWidget *>(c))
            return Table(table, name);
        if (auto *combo = qobject_cast<QComboBox *>(c))
            return Combo(combo, name);
        if (auto *group = qobject_cast<QGroupBox *>(c))
            return Apply(name, CaptionKey, group->title(), [group](const QString &t) { group->setTitle(t); });
        if (auto *list = qobject_cast<QListWidget *>(c))
            return List(list, name);
        // Any other named widget takes a text only when it is a tab page, and that text is its
        // tab's title.
        if (auto *page = qobject_cast<QWidget *>(c)) {
            if (QTabWidget *tabs = TabWidgetOfPage(page)) {
                const int index = tabs->indexOf(page);
                Apply(name, CaptionKey, tabs->tabText(index),
                      [tabs, index](const QString &t) { tabs->setTabText(index, t); });
            }
        }
    }

    void ToolButton(QObject *c, const QString &name)
    {
        if (auto *action = qobject_cast<QAction *>(c)) {
            Apply(name, CaptionKey, action->text(), [action](const QString &t) { action->setText(t); });
            Apply(name, HintKey, action->toolTip(), [action](const QString &t) { action->setToolTip(t); });
        } else if (auto *button = qobject_cast<QAbstractButton *>(c)) {
            Apply(name, CaptionKey, button->text(), [button](const QString &t) { button->setText(t); });
            Apply(name, HintKey, button->toolTip(), [button](const QString &t) { button->setToolTip(t); });
        }
    }

    void Grid(TTranslatableGrid *grid, const QObject *c, const QString &name)
    {
        if (Tag(c) == TagKeepItems)
            return;
        // Column titles start at 1, so column 0 has no key. The keys are name.1, name.2 and so on.
        for (int col = 1; col < grid->GridColumnCount(); ++col)
            Apply(name, QString::number(col), grid->GridTitle(col),
                  [grid, col](const QString &t) { grid->SetGridTitle(col, t); });
    }

    void Table(QTableWidget *table, const QString &name)
    {
        if (Tag(table) == TagKeepItems)
            return;
        for (int col = 1; col < table->columnCount(); ++col) {
            QTableWidgetItem *item = table->horizontalHeaderItem(col);
            // A column without a header item reads as empty text. When the file gives a text for
            // it, a new header item is created.
            Apply(name, QString::number(col), item ? item->text() : QString(),
                  [table, item, col](const QString &t) {
                      if (item)
                          item->setText(t);
                      else
                          table->setHorizontalHeaderItem(col, new QTableWidgetItem(t));
                  });
        }
    }

    void Combo(QComboBox *combo, const QString &name)
    {
        if (!m_lists)
            return;
        // TranslatedItemCount gives, from the tag, how many leading items take the keys name.0
        // upward. Zero leaves the list alone.
        const int count = TranslatedItemCount(Tag(combo), combo->count());
        if (count == 0)
            return;
        const int selected = combo->currentIndex();
        for (int i = 0; i < count; ++i)
            Apply(name, QString::number(i), combo->itemText(i),
                  [combo, i](const QString &t) { combo->setItemText(i, t); });
        // The selection is put back if renaming the items moved it.
        if (combo->currentIndex() != selected)
            combo->setCurrentIndex(selected);
    }

    void List(QListWidget *list, const QString &name)
    {
        if (Tag(list) == TagKeepItems)
            return;
        // Every item takes a key, from name.0 upward, unless the list is tagged TagKeepItems.
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem *item = list->item(i);
            Apply(name, QString::number(i), item->text(), [item](const QString &t) { item->setText(t); });
        }
    }

    // When m_lists is false, only combo boxes are skipped. Tables, grids and list widgets follow
    // their tags.
    bool m_lists;
    TLookup m_lookup;
};

} // namespace

void SetTag(QObject *component, int tag)
{
    component->setProperty(TagProperty, tag);
}

int Tag(const QObject *component)
{
    // An untagged component has no property, and its tag reads as 0.
    return component->property(TagProperty).toInt();
}

void MarkToolButton(QObject *action)
{
    action->setProperty(ToolButtonProperty, true);
}

void MarkStaticText(QObject *label)
{
    label->setProperty(StaticTextProperty, true);
}

void TranslateWindow(QWidget *window, const QString &languageFile, bool lists)
{
    // Nothing changes without a window, a file path and a section name.
    if (!window || languageFile.isEmpty() || window->objectName().isEmpty())
        return;
    TIniFile ini(languageFile);
    ini.Load(); // an unreadable file is as good as a missing one: nothing changes
    const QString section = window->objectName();
    // A key the file lacks shows the built-in text, not whatever the
    // language shown before left there: a language looks the same however
    // the user came to it.
    QVariantHash builtIn = window->property(BuiltInTextsProperty).toHash();
    // The first time a key is looked up, the component's current text is stored as its built-in
    // text. For example, a built-in "&Ok" replaced by a language's "&OK" still falls back to "&Ok"
    // under a later language that lacks btnOk.Caption.
    TWindowWalk(lists, [&](const QString &key, const QString &current) {
        auto known = builtIn.constFind(key);
        if (known == builtIn.constEnd())
            known = builtIn.insert(key, current);
        return ini.ReadString(section, key, known->toString());
    }).Run(window);
    // The hash was read as a copy, so it must be stored back for new keys to last.
    window->setProperty(BuiltInTextsProperty, builtIn);
}

void TranslateForLanguage(QWidget *window, const TALL &all, bool lists)
{
    TranslateWindow(window, LanguageFilePath(all.AppFolder, all.LanguageName), lists);
}

QStringList TranslationKeys(QWidget *window, bool lists)
{
    QStringList keys;
    if (!window)
        return keys;
    // The lookup returns the current text, so nothing changes. Keys are listed in walk order, and
    // two components with the same name give the same key twice.
    TWindowWalk(lists, [&keys](const QString &key, const QString &current) {
        keys.append(key);
        return current;
    }).Run(window);
    return keys;
}
