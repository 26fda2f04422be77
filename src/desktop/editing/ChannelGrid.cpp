#include "desktop/editing/ChannelGrid.h"

#include "desktop/editing/ChannelDelegate.h"
#include "core/editing/ChannelStore.h"
#include "desktop/editing/KeyFilters.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
constexpr int kRowHeight = 20;
} // namespace

TChannelGrid::TChannelGrid(TChannelStore &store, QWidget *parent)
    : QTableView(parent), m_store(store), m_delegate(new TChannelDelegate(this))
{
    setObjectName(QStringLiteral("gvData"));
    SetTag(this, TagKeepItems); // titles come from BColText, not from the generic translation
    setModel(&m_store);
    setItemDelegate(m_delegate);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    // Cells and rows are selected as in a spreadsheet: click, Shift and
    // Ctrl, and the channel numbers select whole rows.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked);
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setTabKeyNavigation(true);
    setWordWrap(false);
    // Rebuilt rows (a first showing, another model) have no current cell,
    // and keys typed into the table would go nowhere: the first channel's RX
    // cell is where typing starts.
    connect(&m_store, &QAbstractItemModel::modelReset, this, [this] {
        if (!currentIndex().isValid() && m_store.ChannelCount() > 0)
            SetCurrentCell(TChannelStore::ColRx, TChannelStore::RowOfChannel(1));
    });
}

int TChannelGrid::CurrentCol() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? TChannelStore::ColumnOfIndex(current) : -1;
}

int TChannelGrid::CurrentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? TChannelStore::RowOfIndex(current) : -1;
}

void TChannelGrid::SetCurrentCell(int col, int row)
{
    const QModelIndex index = m_store.IndexOfCell(col, row);
    if (index.isValid())
        selectCurrent(index);
}

// A cell made current by a command is selected alone, whatever modifier
// keys are down meanwhile.
void TChannelGrid::selectCurrent(const QModelIndex &index)
{
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

QRect TChannelGrid::CellRect(int col, int row) const
{
    return visualRect(m_store.IndexOfCell(col, row));
}

int TChannelGrid::GridColumnWidth(int col) const
{
    return columnWidth(col - 1);
}

void TChannelGrid::SetGridColumnWidth(int col, int width)
{
    setColumnWidth(col - 1, width);
}

void TChannelGrid::OpenEditor()
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && (m_store.flags(current) & Qt::ItemIsEditable) &&
        state() != EditingState)
        edit(current);
}

QWidget *TChannelGrid::Editor() const
{
    return m_delegate->Editor();
}

void TChannelGrid::CloseEditor(bool commit)
{
    QWidget *editor = m_delegate->Editor();
    if (!editor)
        return;
    if (commit)
        commitData(editor);
    // The commit may have shown a message, and the editor may have closed
    // itself meanwhile.
    if (m_delegate->Editor() == editor)
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TChannelGrid::MoveCurrent(Move move)
{
    static constexpr CursorAction kActions[] = {MoveUp,    MoveDown, MoveLeft,
                                                MoveRight, MoveNext, MovePrevious};
    const QModelIndex next = moveCursor(kActions[int(move)], Qt::NoModifier);
    if (next.isValid() && next != currentIndex())
        selectCurrent(next);
}

int TChannelGrid::GridColumnCount() const
{
    return TChannelStore::ColumnCount;
}

QString TChannelGrid::GridTitle(int col) const
{
    const int header = TChannelStore::HeaderRow;
    return m_store.RowCount() > header ? m_store.Text(col, header) : m_store.ColumnTitle(col);
}

void TChannelGrid::SetGridTitle(int col, const QString &title)
{
    m_store.SetText(col, TChannelStore::HeaderRow, title);
}

void TChannelGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (current.isValid())
        emit CellSelected(TChannelStore::ColumnOfIndex(current), TChannelStore::RowOfIndex(current));
}

QItemSelectionModel::SelectionFlags TChannelGrid::selectionCommand(const QModelIndex &index,
                                                                   const QEvent *event) const
{
    QItemSelectionModel::SelectionFlags flags = QTableView::selectionCommand(index, event);
    if (TChannelStore::ColumnOfIndex(index) == TChannelStore::ColNumber && index.isValid() &&
        event && event->type() != QEvent::KeyPress)
        flags |= QItemSelectionModel::Rows;
    return flags;
}

void TChannelGrid::mousePressEvent(QMouseEvent *event)
{
    QTableView::mousePressEvent(event);
    if (indexAt(event->position().toPoint()).isValid())
        emit CellPressed();
}

void TChannelGrid::keyPressEvent(QKeyEvent *event)
{
    const int col = CurrentCol();
    if ((event->key() == Qt::Key_F2 || event->key() == Qt::Key_Space) &&
        event->modifiers() == Qt::NoModifier && state() != EditingState &&
        col != TChannelStore::ColRx && col != TChannelStore::ColTx && col > 0) {
        emit CellPressed();
        event->accept();
        return;
    }
    if (RefusesKey(*event, IsFrequencyKey)) {
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        state() != EditingState && event->modifiers() == Qt::NoModifier) {
        MoveCurrent(Move::Down);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TChannelGrid::commitData(QWidget *editor)
{
    const bool typing = editor && editor->hasFocus();
    QTableView::commitData(editor);
    // A message shown by the commit has taken the keyboard from the editor:
    // the editor closes here, so that Enter or Tab does not move on from the
    // cell the message was about.
    if (typing && !editor->hasFocus() && editor == m_delegate->Editor())
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TChannelGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // An editor closed already (a commit that showed a message closes it)
    // has nothing left to close, and moves no current cell.
    if (!editor || editor != m_delegate->Editor())
        return;
    switch (hint) {
    case QAbstractItemDelegate::EditNextItem:
    case QAbstractItemDelegate::EditPreviousItem:
        // Tab goes to the next cell, selectors included, not to the next
        // editable one.
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        MoveCurrent(hint == QAbstractItemDelegate::EditNextItem ? Move::Next : Move::Previous);
        break;
    case QAbstractItemDelegate::SubmitModelCache:
        QTableView::closeEditor(editor, hint);
        MoveCurrent(Move::Down);
        break;
    default:
        QTableView::closeEditor(editor, hint);
        break;
    }
}
