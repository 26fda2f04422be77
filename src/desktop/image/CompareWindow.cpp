/*
 * Shows the open channel table and another image side by side, with the settings and messages that
 * differ listed below. refresh compares the two images and fills both channel grids and the
 * settings grid from the result. It keeps m_differences and m_settingRows, which map each settings
 * row to its difference, and take relies on both as the last refresh left them. The two channel
 * grids share scrolling and row selection, and m_syncing keeps the selection echo from looping. A
 * take writes the chosen channels and settings into the workspace, records one history step and
 * compares again.
 */
#include "desktop/image/CompareWindow.h"

#include "core/localisation/Messages.h"
#include "core/workspace/EditHistory.h"
#include "core/workspace/ImageContent.h"
#include "core/workspace/Workspace.h"
#include "desktop/localisation/FormParts.h"
#include "desktop/localisation/Translate.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace {

// Only the columns from RX to busy lockout are compared and marked. The number column, just before
// them, is filled separately.
constexpr int kFirstField = TChannelStore::ColRx;
constexpr int kLastField = TChannelStore::ColBusyLockout;
// Grid column of a channel table column: the number in 0, RX in 1, ...
constexpr int GridColumn(int col) { return col - TChannelStore::ColNumber; }
const QColor kDiffers(255, 224, 140);

// Every grid is read-only and selects whole rows, several at a time. Rows are the font's height
// plus 6 pixels tall.
QTableWidget *newGrid(const char *name, QWidget *parent)
{
    auto *grid = new QTableWidget(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    return grid;
}

// The cell can be selected but never edited. The differs flag is stored under DiffersRole, so the
// mark can be read back without looking at the colour or the font.
QTableWidgetItem *cell(const QString &text, bool differs)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setData(TfCompare::DiffersRole, differs);
    if (differs) {
        item->setBackground(kDiffers);
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
    return item;
}

// The set sorts the rows ascending and drops repeats. A selection made as row 4 and then row 2
// gives [2, 4].
QList<int> chosenRows(const QTableWidget *grid)
{
    std::set<int> rows;
    for (const QModelIndex &index : grid->selectionModel()->selectedRows())
        rows.insert(index.row());
    return {rows.begin(), rows.end()};
}

} // namespace

TfCompare::TfCompare(TWorkspace &ws, const TImageValues &other, const QString &otherName, bool fromRadio,
                     QWidget *parent)
    : QDialog(parent), m_ws(ws), m_other(other), m_otherName(otherName), m_fromRadio(fromRadio)
{
    setObjectName(QStringLiteral("fCompare"));
    setWindowTitle(QStringLiteral("Compare"));
    setSizeGripEnabled(true);

    lbThis = new QLabel(this);
    lbThis->setObjectName(QStringLiteral("lbThis"));
    lbOther = new QLabel(this);
    lbOther->setObjectName(QStringLiteral("lbOther"));
    gThis = newGrid("gThis", this);
    gOther = newGrid("gOther", this);
    lbSettings = new QLabel(QStringLiteral("Settings and messages that differ:"), this);
    lbSettings->setObjectName(QStringLiteral("lbSettings"));
    gSettings = newGrid("gSettings", this);
    gSettings->horizontalHeader()->setStretchLastSection(true);
    lbNote = new QLabel(this);
    lbNote->setObjectName(QStringLiteral("lbNote"));
    lbNote->setWordWrap(true);

    // The two Take buttons get their texts in showEvent, in the language then chosen.
    btnTake = NewButton("btnTake", QString(), this);
    btnTakeAll = NewButton("btnTakeAll", QString(), this);
    btnClose = NewButton("btnClose", QStringLiteral("&Close"), this);
    btnClose->setDefault(true);

    auto *sides = new QGridLayout;
    sides->addWidget(lbThis, 0, 0);
    sides->addWidget(lbOther, 0, 1);
    sides->addWidget(gThis, 1, 0);
    sides->addWidget(gOther, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnTake);
    buttons->addWidget(btnTakeAll);
    buttons->addStretch(1);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    // The channel grids get three parts of the spare height and the settings grid one part.
    layout->addLayout(sides, 3);
    layout->addWidget(lbSettings);
    layout->addWidget(gSettings, 1);
    layout->addWidget(lbNote);
    layout->addLayout(buttons);
    // This is only the starting size; fitToColumns widens it when the dialog first shows.
    resize(1100, 640);

    connect(btnTake, &QPushButton::clicked, this, &TfCompare::takeChosen);
    connect(btnTakeAll, &QPushButton::clicked, this, &TfCompare::takeAll);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    // The two sides move and are chosen row for row.
    connect(gThis->verticalScrollBar(), &QScrollBar::valueChanged, gOther->verticalScrollBar(), &QScrollBar::setValue);
    // Each pair of scroll bars is wired both ways. The echo stops because setValue with an
    // unchanged value emits no valueChanged.
    connect(gOther->verticalScrollBar(), &QScrollBar::valueChanged, gThis->verticalScrollBar(), &QScrollBar::setValue);
    connect(gThis->horizontalScrollBar(), &QScrollBar::valueChanged, gOther->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(gOther->horizontalScrollBar(), &QScrollBar::valueChanged, gThis->horizontalScrollBar(),
            &QScrollBar::setValue);
    // Selecting rows in the other grid emits itemSelectionChanged again. syncSelection ignores
    // that echo through m_syncing.
    connect(gThis, &QTableWidget::itemSelectionChanged, this, [this] { syncSelection(gThis, gOther); });
    connect(gOther, &QTableWidget::itemSelectionChanged, this, [this] { syncSelection(gOther, gThis); });
}

void TfCompare::showEvent(QShowEvent *event)
{
    // Only a show made by the program sets up the dialog, not one the window system sends, such as
    // a restore. lbOther must get its text before refresh, because refresh copies that text into
    // the settings header.
    if (!event->spontaneous()) {
        TranslateForLanguage(this, m_ws.All, false);
        const TLanguage &m = m_ws.Language;
        lbThis->setText(m.CompareThis);
        lbOther->setText(m_fromRadio ? m.CompareRadioTitle : m_otherName);
        btnTake->setText(m_fromRadio ? m.CompareTakeRadio : m.CompareTakeFile);
        btnTakeAll->setText(m.CompareTakeAll);
        refresh();
        // This runs after refresh, so the header lengths fit the filled columns.
        fitToColumns();
        gThis->setFocus();
    }
    QDialog::showEvent(event);
}

// The window width less both grids leaves the margins and spacing. Each grid then adds its header
// length, a frame on both sides and a scroll bar. For example, a 1100 window with two 500 grids
// leaves 100; headers of 700 with a frame of 1 and a 16-pixel scroll bar then give 100 + 2 × (700
// + 2 + 16) = 1536.
int TfCompare::FullWidth() const
{
    int width = this->width() - gThis->width() - gOther->width(); // margins and spacing
    for (const QTableWidget *grid : {gThis, gOther})
        width += grid->horizontalHeader()->length() + 2 * grid->frameWidth() +
                 grid->verticalScrollBar()->sizeHint().width();
    return width;
}

void TfCompare::fitToColumns()
{
    layout()->activate(); // the grids' widths as the window shows them
    const QScreen *shown = screen();
    // Without a screen the room is the full width itself, so nothing limits it.
    const int room = shown ? shown->availableGeometry().width() : FullWidth();
    // The window only widens, up to the screen's room. A FullWidth of 1536 on a 1400 screen gives
    // 1400, while a FullWidth of 900 keeps the current 1100.
    resize(std::max(width(), std::min(FullWidth(), room)), height());
}

// Any model or band difference blocks taking. An empty list allows it.
bool TfCompare::canTake() const
{
    return std::none_of(m_differences.begin(), m_differences.end(), [](const TDifference &d) {
        return d.kind == TDifference::Model || d.kind == TDifference::Band;
    });
}

void TfCompare::refresh()
{
    const TImageValues mine = ImageOf(m_ws);
    const TLanguage &m = m_ws.Language;
    m_differences = CompareImages(mine, m_other, TImageTexts(LanguageFilePath(m_ws.All.AppFolder,
                                                                                  m_ws.All.LanguageName),
                                                                 m));
    // This set looks up channel differences by number and column while the cells are filled.
    std::set<std::pair<int, int>> differing; // channel, column
    for (const TDifference &d : m_differences)
        if (d.kind == TDifference::Channel)
            differing.insert({d.channel, d.column});

    const TChannelStore &store = m_ws.Channels;
    // The shorter image gets blank rows, so channel k stays on row k-1 on both sides.
    const int count = int(std::max(mine.channels.size(), m_other.channels.size()));
    QStringList titles;
    for (int col = TChannelStore::ColNumber; col <= kLastField; ++col)
        titles.append(store.ColumnTitle(col));
    for (QTableWidget *grid : {gThis, gOther}) {
        const TImageValues &image = grid == gThis ? mine : m_other;
        // Blocking signals keeps clearing and filling from firing syncSelection.
        const QSignalBlocker quiet(grid);
        grid->clear();
        grid->setColumnCount(int(titles.size()));
        grid->setHorizontalHeaderLabels(titles);
        grid->setRowCount(count);
        for (int k = 1; k <= count; ++k) {
            bool rowDiffers = false;
            // A channel this image lacks yields empty text, but the cell is still marked when the
            // difference list names it.
            const std::optional<TChannelValues> channel = image.Channel(k);
            for (int col = kFirstField; col <= kLastField; ++col) {
                const bool differs = differing.count({k, col}) > 0;
                rowDiffers = rowDiffers || differs;
                grid->setItem(k - 1, GridColumn(col),
                              cell(channel ? TChannelStore::CellText(*channel, col, store.Texts()) : QString(), differs));
            }
            // The number cell is marked when any field in its row differs.
            grid->setItem(k - 1, 0, cell(QString::number(k), rowDiffers));
        }
        grid->resizeColumnsToContents();
    }

    // m_settingRows is rebuilt alongside the rows, so settings row r always maps to index
    // m_settingRows[r] of m_differences.
    m_settingRows.clear();
    const QSignalBlocker quiet(gSettings);
    gSettings->clear();
    gSettings->setColumnCount(3);
    gSettings->setHorizontalHeaderLabels({QString(), m.CompareThis, lbOther->text()});
    gSettings->setRowCount(0);
    // Channel differences are skipped here; the grids above already show them.
    for (int i = 0; i < int(m_differences.size()); ++i) {
        const TDifference &d = m_differences[size_t(i)];
        if (d.kind == TDifference::Channel)
            continue;
        const int row = gSettings->rowCount();
        gSettings->insertRow(row);
        gSettings->setItem(row, 0, cell(d.caption, false));
        gSettings->setItem(row, 1, cell(d.before, true));
        gSettings->setItem(row, 2, cell(d.after, true));
        m_settingRows.append(i);
    }
    gSettings->resizeColumnsToContents();

    const bool takeable = canTake();
    // Both buttons are enabled only when something differs and nothing blocks taking.
    btnTake->setEnabled(takeable && !m_differences.empty());
    btnTakeAll->setEnabled(takeable && !m_differences.empty());
    if (m_differences.empty())
        lbNote->setText(m.CompareSame.arg(m_otherName));
    else if (!takeable)
        lbNote->setText(m.CompareOtherModel.arg(m_otherName));
    else
        lbNote->clear();
    // The note takes no space when it is empty.
    lbNote->setVisible(!lbNote->text().isEmpty());
}

void TfCompare::syncSelection(QTableWidget *from, QTableWidget *to)
{
    // select below emits itemSelectionChanged on the other grid, which calls back here with the
    // grids swapped. This flag ends that round trip.
    if (m_syncing)
        return;
    m_syncing = true;
    // One selection of whole rows: selecting row by row would keep the last.
    QItemSelection rows;
    // Each selected range becomes the same rows across every column of the target grid.
    for (const QItemSelectionRange &range : from->selectionModel()->selection())
        rows.select(to->model()->index(range.top(), 0), to->model()->index(range.bottom(), to->columnCount() - 1));
    to->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_syncing = false;
}

void TfCompare::takeChosen()
{
    QList<int> channels;
    // Only gThis is read, since syncSelection keeps gOther's selection the same. Row r holds
    // channel r + 1.
    for (const int row : chosenRows(gThis))
        channels.append(row + 1);
    QList<int> settings;
    // A row past the map gives -1, which take skips.
    for (const int row : chosenRows(gSettings))
        settings.append(m_settingRows.value(row, -1));
    take(channels, settings);
}

void TfCompare::takeAll()
{
    QList<int> channels;
    // This lists every channel of the other image; take drops numbers past this table's count.
    for (int k = 1; k <= int(m_other.channels.size()); ++k)
        channels.append(k);
    take(channels, m_settingRows);
}

void TfCompare::take(const QList<int> &channels, const QList<int> &differences)
{
    // This is checked again, because take can be reached even when the buttons are disabled.
    if (!canTake())
        return;
    TChannelStore &store = m_ws.Channels;
    store.BeginUpdate();
    for (const int k : channels)
        if (k >= 1 && k <= store.ChannelCount())
            store.SetChannel(TChannelStore::RowOfChannel(k), m_other.Channel(k));
    store.EndUpdate();
    for (const int i : differences) {
        // Out-of-range indexes, such as the -1 from takeChosen, are ignored.
        if (i < 0 || i >= int(m_differences.size()))
            continue;
        const TDifference &d = m_differences[size_t(i)];
        // The member pointer copies just the one differing field of fun. Other kinds fall through
        // untouched, and canTake has already ruled out model and band.
        if (d.kind == TDifference::Setting)
            m_ws.Fun.*d.setting = m_other.fun.*d.setting;
        else if (d.key == QLatin1String("MessageA"))
            m_ws.EnMsg.MessageA = m_other.messages.MessageA;
        else if (d.key == QLatin1String("MessageB"))
            m_ws.EnMsg.MessageB = m_other.messages.MessageB;
    }
    // All the channels and settings taken form one history step.
    m_ws.History.Record(m_ws, TEditStep::TakeCompared);
    // Comparing again drops the taken differences and rebuilds m_settingRows. Without it, the old
    // row indexes would point at the wrong differences.
    refresh();
}
