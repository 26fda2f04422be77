/*
 * Runs the table's clipboard and row commands on the grid's selection. Each command first reduces
 * the selection to a bounding rectangle with Selection. It then hands that rectangle to a
 * TChannelClipboard, built anew per call, or to TChannelRows over the workspace's channel store,
 * inside a TEditScope that makes one undo step. Paste, fill down and set TX collect their problems
 * inside that scope and report them only after it has closed, as one message built by the helpers
 * above. Row commands that succeed select the affected rows whole again.
 */
#include "desktop/editing/ChannelTableCommands.h"

#include "core/base/Settings.h"
#include "core/base/ShownText.h"
#include "core/editing/ChannelLanguage.h"
#include "core/editing/ChannelRows.h"
#include "core/localisation/Messages.h"
#include "core/localisation/MsgBox.h"
#include "core/workspace/EditHistory.h"
#include "core/workspace/Workspace.h"
#include "core/image/FrequencyRange.h"
#include "desktop/editing/ChannelGrid.h"
#include "desktop/editing/SetOffsetDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QMimeData>

namespace {

using Col = TChannelStore::Column;

// CutOff gives no text because ProblemLine words a cut-off problem with PasteCutOff instead.
QString FaultText(TPasteFault fault, const TLanguage &messages)
{
    switch (fault) {
    case TPasteFault::NotFrequency: return messages.PasteNotFrequency;
    case TPasteFault::OutsideModel: return messages.PasteOutsideModel;
    case TPasteFault::OutsideBand: return messages.PasteOutsideBand;
    case TPasteFault::NotTone: return messages.PasteNotTone;
    case TPasteFault::NotOption: return messages.PasteNotOption;
    case TPasteFault::NoChannel: return messages.PasteNoChannel;
    case TPasteFault::CutOff: break;
    }
    return {};
}

// "RX Frequency: "abc" - not a frequency in MHz"
QString CellLine(const TPasteProblem &problem, const TWorkspace &ws)
{
    // The column title comes from the store and the fault from the workspace language, so the line
    // follows the language shown.
    return ws.Channels.ColumnTitle(problem.col) + QStringLiteral(": \"") + Shown(problem.text) +
           QStringLiteral("\" - ") + FaultText(problem.fault, ws.Language);
}

// "Channel 5 RX Frequency: ...", or the count of what was cut off.
QString ProblemLine(const TPasteProblem &problem, const TWorkspace &ws)
{
    // A cut-off problem names no cell; its text fills the PasteCutOff placeholder.
    if (problem.fault == TPasteFault::CutOff)
        return ws.Language.PasteCutOff.arg(problem.text);
    // The Channel message ends with its own blank where the language wants one.
    return ws.Language.Channel + QString::number(TChannelStore::ChannelOfRow(problem.row)) + u' ' +
           CellLine(problem, ws);
}

// One line per problem; a row that was not pasted says so once, its bad
// values indented under it.
QStringList ProblemLines(const QList<TPasteProblem> &problems, const TWorkspace &ws)
{
    QStringList lines;
    // -1 matches no row, so the first unpasted row always gets its heading. Example: unpasted
    // problems on rows 4, 4 and 7 give a heading for 4, two indented lines, a heading for 7 and
    // one indented line. A row's problems share one heading only while they come one after
    // another.
    int notPastedRow = -1;
    for (const TPasteProblem &problem : problems) {
        if (!problem.rowNotPasted) {
            lines.append(ProblemLine(problem, ws));
            continue;
        }
        if (problem.row != notPastedRow) {
            notPastedRow = problem.row;
            lines.append(ws.Language.PasteRowNotPasted.arg(TChannelStore::ChannelOfRow(problem.row)));
        }
        lines.append(QStringLiteral("    ") + CellLine(problem, ws));
    }
    return lines;
}

} // namespace

TChannelTableCommands::TChannelTableCommands(TWorkspace &ws, TMsgBox &box, TChannelGrid &grid)
    : m_ws(ws), m_box(box), m_grid(grid)
{
}

TCellRange TChannelTableCommands::Selection() const
{
    // With nothing selected, the current cell alone is the range, or an empty range when no column
    // is current.
    const QModelIndexList selected = m_grid.selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        const int col = m_grid.CurrentCol(), row = m_grid.CurrentRow();
        return col < 0 ? TCellRange{} : TCellRange{col, col, row, row};
    }
    // The bounds start inverted so that the first index sets all four. Example: cells (col 2, row
    // 5) and (col 6, row 3) give columns 2..6 and rows 3..5, unselected cells inside included.
    TCellRange range{Col::ColumnCount, 0, m_ws.Channels.RowCount(), 0};
    for (const QModelIndex &index : selected) {
        const int col = TChannelStore::ColumnOfIndex(index), row = TChannelStore::RowOfIndex(index);
        range.firstCol = std::min(range.firstCol, col);
        range.lastCol = std::max(range.lastCol, col);
        range.firstRow = std::min(range.firstRow, row);
        range.lastRow = std::max(range.lastRow, row);
    }
    return range;
}

// A paste takes the option and none texts of every language the program
// comes with, whichever is shown.
TChannelClipboard TChannelTableCommands::clipboard() const
{
    // The built-in texts come first, then each language listed in the DefaultLanguageList setting,
    // loaded from the application folder. The list is rebuilt on every call, so it reflects the
    // setting at that moment.
    QList<TChannelTexts> languages{TChannelTexts::BuiltIn()};
    for (const QString &name : SplitListValue(SettingsKeys::DefaultLanguageList.toString()))
        languages.append(ChannelLanguage(LanguageFilePath(m_ws.All.AppFolder, name)).texts);
    return TChannelClipboard(m_ws.Channels, languages);
}

void TChannelTableCommands::report(const QList<TPasteProblem> &problems)
{
    if (problems.isEmpty())
        return;
    m_box.MsgBox(m_ws.Language.Confirmation,
                 ListMessage(m_ws.Language.PasteRefused, ProblemLines(problems, m_ws), m_ws.Language),
                 MsgInformation);
}

// ---- cells ----------------------------------------------------------------------

void TChannelTableCommands::Copy()
{
    const TClipboardContent content = clipboard().Copy(Selection());
    if (content.text.isEmpty())
        return;
    // Both plain text and the channels format are set, so other programs get text while a paste
    // here can read the channel data. setMimeData hands ownership to the clipboard.
    auto *data = new QMimeData;
    data->setText(content.text);
    data->setData(ChannelsMimeType.toString(), content.channels);
    QApplication::clipboard()->setMimeData(data);
}

void TChannelTableCommands::Cut()
{
    // Copy runs before Clear, so the clipboard holds the values before they are cleared.
    const TCellRange range = Selection();
    if (range.isEmpty())
        return;
    Copy();
    TEditScope step(m_ws, TEditStep::Cut);
    clipboard().Clear(range);
}

void TChannelTableCommands::Paste()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    const TCellRange selection = Selection();
    if (!data || selection.isEmpty())
        return;
    // data() yields an empty array when the channels format is absent; Paste receives both forms.
    const TClipboardContent content{data->text(), data->data(ChannelsMimeType.toString())};
    QList<TPasteProblem> problems;
    {
        TEditScope step(m_ws, TEditStep::Paste);
        problems = clipboard().Paste(selection, content);
    }
    report(problems);
}

void TChannelTableCommands::FillDown()
{
    QList<TPasteProblem> problems;
    {
        TEditScope step(m_ws, TEditStep::FillDown);
        problems = clipboard().FillDown(Selection());
    }
    report(problems);
}

void TChannelTableCommands::DeleteCells()
{
    TEditScope step(m_ws, TEditStep::ClearCells);
    clipboard().Clear(Selection());
}

void TChannelTableCommands::SelectAll()
{
    m_grid.selectAll();
}

// ---- rows -----------------------------------------------------------------------

void TChannelTableCommands::selectRows(int first, int count)
{
    // A missing current column (-1) becomes the number column.
    const int col = std::max(m_grid.CurrentCol(), int(Col::ColNumber));
    QItemSelectionModel *selection = m_grid.selectionModel();
    // NoUpdate moves only the current index; the selection is replaced next. Example: first 4,
    // count 2 selects rows 4 and 5 from ColNumber to ColBusyLockout.
    selection->setCurrentIndex(m_ws.Channels.IndexOfCell(col, first), QItemSelectionModel::NoUpdate);
    const QItemSelection rows(m_ws.Channels.IndexOfCell(Col::ColNumber, first),
                              m_ws.Channels.IndexOfCell(Col::ColBusyLockout, first + count - 1));
    selection->select(rows, QItemSelectionModel::ClearAndSelect);
}

void TChannelTableCommands::InsertChannel()
{
    const TCellRange range = Selection();
    TRowCommandResult result = TRowCommandResult::NoRows;
    {
        TEditScope step(m_ws, TEditStep::InsertChannel);
        result = TChannelRows(m_ws.Channels).Insert(range.firstRow, range.rowCount());
    }
    // Only LastChannelInUse is announced; NoRows or any other result ends silently.
    if (result == TRowCommandResult::LastChannelInUse)
        m_box.MsgBox(m_ws.Language.Confirmation, m_ws.Language.InsertRefused, MsgInformation);
    else if (result == TRowCommandResult::Done)
        selectRows(range.firstRow, range.rowCount());
}

void TChannelTableCommands::DeleteChannel()
{
    const TCellRange range = Selection();
    TEditScope step(m_ws, TEditStep::DeleteChannel);
    TChannelRows(m_ws.Channels).Delete(range.firstRow, range.rowCount());
}

void TChannelTableCommands::ClearChannel()
{
    const TCellRange range = Selection();
    TEditScope step(m_ws, TEditStep::ClearChannel);
    TChannelRows(m_ws.Channels).Clear(range.firstRow, range.rowCount());
}

void TChannelTableCommands::SetTxFromOffset()
{
    const TCellRange range = Selection();
    if (range.isEmpty())
        return;
    // The current channel's shift is where the question starts.
    TDuplexShift current;
    // When the current row yields no channel, the dialog starts from a default TDuplexShift.
    if (const std::optional<TChannelValues> channel = m_ws.Channels.ReadChannelRow(m_grid.CurrentRow()))
        current = ShiftOf(channel->Rx, channel->Tx);
    TfSetOffset question(m_ws, m_box, current, m_grid.window());
    // A cancelled dialog opens no edit step and leaves the table as it is.
    if (question.exec() != QDialog::Accepted)
        return;
    QList<TPasteProblem> problems;
    {
        TEditScope step(m_ws, TEditStep::SetTx);
        // The model's frequency limits are passed along; a TX outside them comes back as a
        // problem.
        problems = TChannelRows(m_ws.Channels)
                       .SetTx(range.firstRow, range.rowCount(), question.Shift(), TFrequencyLimits::Of(m_ws.All));
    }
    report(problems);
}

void TChannelTableCommands::MoveUp()
{
    move(-1);
}

void TChannelTableCommands::MoveDown()
{
    move(+1);
}

// The moved channels stay selected, so that the keys move them on.
void TChannelTableCommands::move(int delta)
{
    // On Done the selection moves with the rows. Example: rows 3..5 moved by -1 leave rows 2..4
    // selected. Any other result keeps the old selection.
    const TCellRange range = Selection();
    TRowCommandResult result = TRowCommandResult::NoRows;
    {
        TEditScope step(m_ws, TEditStep::MoveChannels);
        result = TChannelRows(m_ws.Channels).Move(range.firstRow, range.rowCount(), delta);
    }
    if (result == TRowCommandResult::Done)
        selectRows(range.firstRow + delta, range.rowCount());
}
