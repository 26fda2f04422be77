/*
 * Lists the backups in a read-only table, one row per entry in the order given. Row i always
 * stands for m_entries[i]. The text cells are filled on every non-spontaneous show, after
 * translation, so the kind and model names follow the language chosen at that moment. Open, or a
 * double click, stores the current row's path and accepts. Close rejects and leaves the chosen
 * path empty. Open is enabled only while a row is current.
 */
#include "desktop/image/BackupsDialog.h"

#include "core/workspace/Workspace.h"
#include "desktop/localisation/FormParts.h"
#include "desktop/localisation/Translate.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Column 0 is the grid's hidden title column; the others are translated.
enum BackupColumn { ColHidden, ColTime, ColKind, ColModel, BackupColumnCount };

constexpr int ListMinimumWidth = 420;
constexpr int ListMinimumHeight = 260;

QTableWidgetItem *Cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // The flags leave out ItemIsEditable, so cells can be selected but never edited.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

TfBackups::TfBackups(const TWorkspace &ws, const QList<TBackupEntry> &entries, QWidget *parent)
    : QDialog(parent, FixedDialogFlags), m_ws(ws), m_entries(entries)
{
    setObjectName(QStringLiteral("fBackups"));
    setWindowTitle(QStringLiteral("Backups"));

    // The row count is fixed here from the entries. showEvent only fills the cells of these rows.
    gBackups = new QTableWidget(int(entries.size()), BackupColumnCount, this);
    gBackups->setObjectName(QStringLiteral("gBackups"));
    gBackups->setHorizontalHeaderLabels({QString(), QStringLiteral("Date"), QStringLiteral("Kind"),
                                         QStringLiteral("Model")});
    // The hidden column holds no cell of its own; its empty header is the title column the
    // translation expects.
    gBackups->setColumnHidden(ColHidden, true);
    gBackups->verticalHeader()->hide();
    gBackups->horizontalHeader()->setStretchLastSection(true);
    gBackups->setSelectionBehavior(QAbstractItemView::SelectRows);
    gBackups->setSelectionMode(QAbstractItemView::SingleSelection);
    gBackups->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gBackups->setMinimumSize(ListMinimumWidth, ListMinimumHeight);

    btnOpen = NewButton("btnOpen", QStringLiteral("&Open"), this);
    // As the default button, Open lets Enter open the current row.
    btnOpen->setDefault(true);
    btnClose = NewButton("btnClose", QStringLiteral("&Close"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOpen);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gBackups, 1);
    layout->addLayout(buttons);

    connect(btnOpen, &QPushButton::clicked, this, &TfBackups::openChosen);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(gBackups, &QTableWidget::cellDoubleClicked, this, &TfBackups::openChosen);
    // Open follows the current row, so it is disabled when the selection leaves no current row.
    connect(gBackups, &QTableWidget::itemSelectionChanged, this,
            [this] { btnOpen->setEnabled(gBackups->currentRow() >= 0); });
}

void TfBackups::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        TranslateForLanguage(this, m_ws.All, false);
        // The kinds and model names in the language now chosen.
        for (int row = 0; row < m_entries.size(); ++row) {
            const TBackupEntry &entry = m_entries[row];
            // A model code that is not known shows the raw code in place of a model name.
            const TMacType *model = m_ws.Models.FindByCode(entry.modelCode);
            gBackups->setItem(row, ColTime, Cell(entry.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
            gBackups->setItem(row, ColKind, Cell(entry.kind == TBackupKind::Read ? m_ws.Language.BackupRead
                                                                                 : m_ws.Language.BackupWrite));
            gBackups->setItem(row, ColModel, Cell(model ? model->Name : entry.modelCode));
        }
        gBackups->resizeColumnsToContents();
        // The first row, which the caller orders as the newest, is made current. With no entries
        // there is no current row and Open stays disabled.
        gBackups->setCurrentCell(m_entries.isEmpty() ? -1 : 0, ColTime);
        btnOpen->setEnabled(!m_entries.isEmpty());
    }
    QDialog::showEvent(event);
}

void TfBackups::openChosen()
{
    const int row = gBackups->currentRow();
    // Guards Open when no row is current. The double-click route also goes through currentRow.
    if (row < 0 || row >= m_entries.size())
        return;
    m_chosen = m_entries[row].path;
    accept();
}
