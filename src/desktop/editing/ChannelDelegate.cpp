#include "desktop/editing/ChannelDelegate.h"

#include "desktop/editing/KeyFilters.h"

#include "core/editing/ChannelClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QKeyEvent>
#include <QLineEdit>

QWidget *TChannelDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &index) const
{
    auto *editor = new QLineEdit(parent);
    editor->setFrame(false);
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    if (alignment.isValid())
        editor->setAlignment(Qt::Alignment(alignment.toInt()));
    m_editor = editor;
    return editor;
}

void TChannelDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line)
        return;
    line->setText(index.data(Qt::EditRole).toString());
    line->selectAll(); // a typed key replaces the whole text
}

void TChannelDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    if (m_editor == editor)
        m_editor = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

void TChannelDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() == 0) // the channel number column, fixed like the header row
        option->backgroundBrush = option->palette.brush(QPalette::Button);
}

namespace {

// Cells or channels copied from a table (ours or a spreadsheet): what no
// single cell can take.
bool ClipboardHoldsTable()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return false;
    if (data->hasFormat(ChannelsMimeType.toString()))
        return true;
    const QString text = data->text().trimmed();
    return text.contains(u'\t') || text.contains(u'\n');
}

} // namespace

bool TChannelDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched == m_editor &&
        RefusesKey(*static_cast<QKeyEvent *>(event), IsFrequencyKey))
        return true;
    // A click opens the editor of an RX or TX cell at once; pasting a table
    // there before typing anything means the table's Paste, which the
    // editor, keeping the key for itself, would otherwise take as one text.
    if (event->type() == QEvent::ShortcutOverride && watched == m_editor) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const auto *line = qobject_cast<QLineEdit *>(m_editor);
        if (key->matches(QKeySequence::Paste) && line && !line->isModified() && ClipboardHoldsTable())
            return true; // not taken: the shortcut goes to the table
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}
