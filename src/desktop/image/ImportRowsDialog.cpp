/*
 * Builds the import rows dialog from ListRows of the file's records, one table row per listed row,
 * and keeps the checkboxes in the Location column as the choice. fill sets the initial ticks, at
 * most room() rows that canHold. refresh recomputes the channel column, the count label and the
 * findings by running ImportChannelFile on a scratch workspace with the ticked lines. The
 * m_filling flag keeps the dialog's own item changes during fill, refresh and showEvent from
 * running refresh through the itemChanged connection.
 */
#include "desktop/image/ImportRowsDialog.h"

#include "core/workspace/ImportScratch.h"
#include "core/workspace/Workspace.h"
#include "desktop/image/ChannelFileCommands.h"
#include "desktop/localisation/FormParts.h"
#include "desktop/localisation/Translate.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

enum RowColumn { ColLocation, ColFrequency, ColName, ColNote, ColChannel, RowColumnCount };

// Cells are selectable and enabled but not editable; fill adds the checkbox flag to the Location
// cell.
QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

TfImportRows::TfImportRows(const TWorkspace &ws, const TChannelFile &file, QWidget *parent)
    : QDialog(parent), m_ws(ws), m_file(file), m_rows(ListRows(file.records, ws.All))
{
    setObjectName(QStringLiteral("fImportRows"));
    setWindowTitle(QStringLiteral("Choose the Rows to Import"));
    setSizeGripEnabled(true);

    // One table row per listed row; the row count is set here and not changed afterwards.
    gRows = new QTableWidget(int(m_rows.size()), RowColumnCount, this);
    gRows->setObjectName(QStringLiteral("gRows"));
    gRows->setHorizontalHeaderLabels({QStringLiteral("Location"), QStringLiteral("Frequency"), QStringLiteral("Name"),
                                      QStringLiteral("Note"), QStringLiteral("Channel")});
    gRows->verticalHeader()->hide();
    gRows->setSelectionBehavior(QAbstractItemView::SelectRows);
    gRows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lbChosen = new QLabel(this);
    lbChosen->setObjectName(QStringLiteral("lbChosen"));
    lbFindings = new QLabel(QStringLiteral("What the import of the ticked rows says:"), this);
    lbFindings->setObjectName(QStringLiteral("lbFindings"));
    mFindings = new QPlainTextEdit(this);
    mFindings->setObjectName(QStringLiteral("mFindings"));
    mFindings->setReadOnly(true);
    mFindings->setLineWrapMode(QPlainTextEdit::NoWrap);
    mFindings->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lbFindings->setBuddy(mFindings);

    btnImport = NewButton("btnImport", QStringLiteral("&Import"), this);
    btnImport->setDefault(true);
    btnCancel = NewButton("btnCancel", QStringLiteral("&Cancel"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lbChosen, 1);
    buttons->addWidget(btnImport);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gRows, 3);
    layout->addWidget(lbFindings);
    layout->addWidget(mFindings, 2);
    layout->addLayout(buttons);
    resize(760, 600);

    connect(btnImport, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Edits are off, so toggling a Location checkbox is the change a user can make; each toggle
    // outside filling updates the channel column and the findings.
    connect(gRows, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!m_filling && item->column() == ColLocation)
            refresh();
    });
    // The pointers go into m_rows, which is filled in the initialiser and not resized afterwards,
    // so they stay valid for the dialog's life.
    for (const TListRow &row : m_rows)
        m_rowOfLine.insert(row.line, &row);
    fill();
}

void TfImportRows::fill()
{
    // fill replaces the Location, Frequency and Name items; m_filling keeps itemChanged from
    // running refresh on each one.
    m_filling = true;
    int ticked = 0;
    const int channels = room();
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const TListRow &row = m_rows[i];
        QTableWidgetItem *location = cell(row.location);
        location->setFlags(location->flags() | Qt::ItemIsUserCheckable);
        // Ticks the rows that canHold, in file order, until room() are ticked; e.g. 200 channels
        // from first 191 give room 10, so the first 10 holdable rows are ticked and the rest left
        // clear.
        const bool chosen = row.canHold && ticked < channels;
        ticked += chosen ? 1 : 0;
        location->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
        gRows->setItem(i, ColLocation, location);
        gRows->setItem(i, ColFrequency, cell(row.frequency));
        gRows->setItem(i, ColName, cell(row.name));
    }
    m_filling = false;
}

int TfImportRows::room() const
{
    // Channels from m_first to ChannelCount inclusive, e.g. 128 from first 1; zero, not negative,
    // when m_first is past the end.
    return std::max(0, m_ws.Channels.ChannelCount() - m_first + 1);
}

void TfImportRows::SetFirstChannel(int first)
{
    m_first = first;
    // fill takes the ticks afresh for the new room, dropping any the user made.
    fill();
    // Before the first show, refresh is left to showEvent.
    if (isVisible())
        refresh();
}

void TfImportRows::showEvent(QShowEvent *event)
{
    // Only for a show by the program, not when the window system shows it again.
    if (!event->spontaneous()) {
        TranslateForLanguage(this, m_ws.All, false);
        // The notes in the language now chosen.
        m_filling = true;
        // The Note column is filled only here, with each row's first finding, so it follows the
        // language chosen at the time of showing.
        for (int i = 0; i < int(m_rows.size()); ++i) {
            const QList<TImportFinding> &findings = m_rows[i].findings;
            gRows->setItem(i, ColNote, cell(findings.isEmpty() ? QString()
                                                                : ImportFindingReason(findings.first(), m_ws.Language)));
        }
        m_filling = false;
        gRows->resizeColumnsToContents();
        refresh();
        gRows->setFocus();
        gRows->setCurrentCell(0, ColLocation);
    }
    QDialog::showEvent(event);
}

QList<int> TfImportRows::ChosenLines() const
{
    QList<int> lines;
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (gRows->item(i, ColLocation)->checkState() == Qt::Checked)
            lines.append(m_rows[i].line);
    return lines;
}

void TfImportRows::SetChosen(int line, bool chosen)
{
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (m_rows[i].line == line)
            gRows->item(i, ColLocation)->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
}

void TfImportRows::refresh()
{
    const QList<int> chosen = ChosenLines();
    // The channel each ticked row takes, as the import gives them.
    m_filling = true;
    // next counts channels from m_first; a ticked row that canHold takes it while it is at most
    // ChannelCount, otherwise its cell stays empty. E.g. first 3 with ticks on A (holdable), B
    // (not) and C (holdable) gives A 3, B nothing, C 4.
    int next = m_first;
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const bool takes = m_rows[i].canHold && chosen.contains(m_rows[i].line) && next <= m_ws.Channels.ChannelCount();
        gRows->setItem(i, ColChannel, cell(takes ? QString::number(next++) : QString()));
    }
    m_filling = false;
    // ImportChosen gets the ticked count, the listed rows and the channel count, in that order.
    QString said = m_ws.Language.ImportChosen.arg(chosen.size()).arg(m_rows.size()).arg(m_ws.Channels.ChannelCount());
    // An insert from a later channel adds how many channels are left from there.
    if (m_first > 1)
        said += u' ' + m_ws.Language.PlanInsertRoom.arg(room()).arg(m_first);
    lbChosen->setText(said);
    // The trial import runs on scratch.Channels and scratch.All prepared from m_ws, so the
    // findings come without touching the real table.
    TWorkspace scratch;
    PrepareImport(scratch, m_ws);
    TListChoice choice;
    choice.lines = chosen;
    const TChannelFileImport result = ImportChannelFile(m_file, scratch.Channels, scratch.All, choice);
    // A row left unticked because the radio cannot hold it says why.
    QList<TImportFinding> notes;
    for (const TImportFinding &note : result.notes) {
        const TListRow *row = m_rowOfLine.value(note.line);
        // A NotChosen note on a row that cannot hold is swapped for that row's own findings, which
        // say why.
        if (note.kind == TImportFindingKind::NotChosen && row && !row->canHold)
            notes.append(row->findings);
        else
            notes.append(note);
    }
    mFindings->setPlainText(ImportFindingLines(notes, m_ws.Language).join(u'\n'));
    // Import needs at least one tick.
    btnImport->setEnabled(!chosen.isEmpty());
}
