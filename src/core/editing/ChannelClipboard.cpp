/*
 * Moves rectangles of channel-table cells between the store and clipboard content. Copy writes
 * both the shown texts and a language-independent form headed by a marker line. Paste prefers that
 * form and otherwise parses the tab text with ParseTabText. Both Paste overloads and FillDown end
 * in put, which sends each value through putCell inside one BeginUpdate/EndUpdate pair and
 * collects a problem for each value that did not land as given; Clear calls putCell directly and
 * reports nothing.
 */
#include "core/editing/ChannelClipboard.h"

#include "core/editing/ChannelStore.h"
#include "core/image/ValueFormats.h"

#include <algorithm>

namespace {

using Col = TChannelStore::Column;
// Option columns run from ColPower up to this column, and whole-row ranges span ColNumber to it.
constexpr int kLastColumn = TChannelStore::ColBusyLockout;

// The own form: a first line naming it and the shape, then a line per row
// of tab-separated values.
const QString kRowsHeader = QStringLiteral("orvel-channels rows");
// Paste compares the own form's first line with this text and with kRowsHeader in full; any other
// first line makes it use the text form.
const QString kCellsHeader = QStringLiteral("orvel-channels cells");

// Includes kLastColumn itself, so every column from ColPower to the table's end holds an option.
bool isOptionColumn(int col)
{
    return col >= TChannelStore::ColPower && col <= kLastColumn;
}

bool isToneColumn(int col)
{
    return col == TChannelStore::ColDec || col == TChannelStore::ColEnc;
}

// A row counts as a channel when its number column's hidden value is non-empty. Rows without one
// take only an RX.
bool hasChannel(const TChannelStore &store, int row)
{
    return !store.Hidden(TChannelStore::ColNumber, row).isEmpty();
}

QString tabText(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows)
        text += row.join(u'\t') + u'\n';
    return text;
}

} // namespace

bool TCellRange::wholeRows() const
{
    // Counts any range starting at or left of the number column and reaching the last column.
    return firstCol <= TChannelStore::ColNumber && lastCol >= kLastColumn;
}

TCellRange TCellRange::Rows(int firstRow, int lastRow)
{
    return {TChannelStore::ColNumber, kLastColumn, firstRow, lastRow};
}

TChannelClipboard::TChannelClipboard(TChannelStore &store, QList<TChannelTexts> languages)
    : m_store(store), m_languages(std::move(languages))
{
}

// ---- copy ---------------------------------------------------------------------

TClipboardContent TChannelClipboard::Copy(const TCellRange &range) const
{
    TClipboardContent content;
    if (range.isEmpty())
        return content;
    QList<QStringList> shown;
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        QStringList cells;
        for (int col = range.firstCol; col <= range.lastCol; ++col)
            cells.append(m_store.Text(col, row));
        shown.append(cells);
    }
    content.text = tabText(shown);
    // Whole rows carry the channel's values only: its number is the row's.
    TCellRange carried = range;
    // For whole rows the own form starts at RX, so a paste puts it back from RX; the text form
    // still carries the number.
    if (range.wholeRows())
        carried.firstCol = TChannelStore::ColRx;
    const QString header = range.wholeRows() ? kRowsHeader : kCellsHeader;
    // A cell range gives "orvel-channels cells", a line break, then one tab-joined line per row,
    // all encoded as UTF-8.
    content.channels = (header + u'\n' + tabText(values(carried))).toUtf8();
    return content;
}

QList<QStringList> TChannelClipboard::values(const TCellRange &range) const
{
    QList<QStringList> rows;
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        const bool used = hasChannel(m_store, row);
        QStringList cells;
        for (int col = range.firstCol; col <= range.lastCol; ++col) {
            QString value = m_store.Text(col, row);
            // A row without a channel gives blanks everywhere except RX, which carries whatever
            // the store shows there.
            if (!used && col != TChannelStore::ColRx)
                value.clear();
            else if (isToneColumn(col) && isNone(value))
                value.clear();
            else if (isOptionColumn(col))
                value = m_store.Hidden(col, row);
            cells.append(value);
        }
        rows.append(cells);
    }
    return rows;
}

// ---- paste --------------------------------------------------------------------

QList<TPasteProblem> TChannelClipboard::Paste(int col, int row, const TClipboardContent &content)
{
    if (!content.channels.isEmpty()) {
        const QString own = QString::fromUtf8(content.channels);
        // end is -1 when there is no line break. The end >= 0 checks then skip the own form, and
        // the text form is pasted.
        const qsizetype end = own.indexOf(u'\n');
        const QString header = own.left(end);
        const QList<QStringList> rows = ParseTabText(own.mid(end + 1));
        if (end >= 0 && header == kRowsHeader)
            return put(TChannelStore::ColRx, row, rows);
        if (end >= 0 && header == kCellsHeader)
            return put(col, row, rows);
    }
    return put(col, row, ParseTabText(content.text));
}

QList<TPasteProblem> TChannelClipboard::Paste(const TCellRange &selection, const TClipboardContent &content)
{
    // Only the text form is parsed here, to choose where the paste starts. The Paste called below
    // still prefers the own form when there is one.
    const QList<QStringList> cells = ParseTabText(content.text);
    if (selection.wholeRows()) {
        // Rows from elsewhere seldom bring the channel numbers: they start
        // at RX unless they are as wide as the table.
        const bool numbered = std::any_of(cells.begin(), cells.end(),
                                          [](const QStringList &row) { return row.size() >= kLastColumn; });
        return Paste(numbered ? TChannelStore::ColNumber : TChannelStore::ColRx, selection.firstRow, content);
    }
    // A block, an empty clipboard or an empty selection pastes from the selection's top left.
    if (cells.size() != 1 || cells[0].size() != 1 || selection.isEmpty())
        return Paste(selection.firstCol, selection.firstRow, content);
    // A single value is repeated over every selected cell from RX rightward. For example, a
    // selection from ColNumber to ColRx+1 over 4 rows gets 4 rows of 2 copies starting at RX.
    const int firstCol = std::max(selection.firstCol, int(TChannelStore::ColRx));
    const QStringList row(selection.lastCol - firstCol + 1, cells[0][0]);
    return put(firstCol, selection.firstRow, QList<QStringList>(selection.rowCount(), row));
}

QList<TPasteProblem> TChannelClipboard::put(int firstCol, int firstRow, const QList<QStringList> &rows)
{
    QList<TPasteProblem> problems;
    // Counts the non-blank values below the last row or right of the last column over the whole
    // paste, reported once at the end.
    int cutOff = 0;
    // One update bracket wraps all cells, and every path through the loop reaches EndUpdate.
    m_store.BeginUpdate();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const int row = firstRow + int(i);
        // A row whose RX is refused is not pasted at all: half of a channel
        // over another one's RX would be a channel nobody copied. Its other
        // values are only checked, so that the message names every bad one.
        bool dropped = false;
        // Decided from the pasted row alone, before anything of it is stored.
        const bool moreThanRx = carriesMoreThanRx(firstCol, row, rows[i]);
        for (qsizetype j = 0; j < rows[i].size(); ++j) {
            const int col = firstCol + int(j);
            const QString &text = rows[i][j];
            if (row >= m_store.RowCount() || col > kLastColumn) {
                cutOff += text.trimmed().isEmpty() ? 0 : 1;
                continue;
            }
            // The channel number belongs to the row, not to what is pasted.
            if (col <= TChannelStore::ColNumber)
                continue;
            TPasteFault fault{};
            // After a refused RX, the rest of the row is only checked, and each bad value is
            // reported with rowNotPasted set.
            if (dropped) {
                if (!checkCell(col, text, fault))
                    problems.append({col, row, text, fault, true});
                continue;
            }
            if (putCell(col, row, text, fault))
                continue;
            // Only an RX refused outright drops the row; an out-of-band RX was stored and the row
            // goes on. A row bringing nothing besides its RX is not marked as not pasted.
            dropped = col == TChannelStore::ColRx && fault != TPasteFault::OutsideBand;
            problems.append({col, row, text, fault, dropped && moreThanRx});
        }
    }
    m_store.EndUpdate();
    if (cutOff > 0)
        problems.append({0, 0, QString::number(cutOff), TPasteFault::CutOff});
    return problems;
}

bool TChannelClipboard::carriesMoreThanRx(int firstCol, int row, const QStringList &cells) const
{
    // Rows past the table land nothing, so they never count as bringing more.
    if (row >= m_store.RowCount())
        return false;
    for (qsizetype j = 0; j < cells.size(); ++j) {
        const int col = firstCol + int(j);
        if (col > TChannelStore::ColRx && col <= kLastColumn && !cells[j].trimmed().isEmpty())
            return true;
    }
    return false;
}

bool TChannelClipboard::checkCell(int col, const QString &text, TPasteFault &fault) const
{
    if (text.trimmed().isEmpty())
        return true;
    // A frequency outside the band but within the model passes here, since putCell would store it.
    if (col == TChannelStore::ColRx || col == TChannelStore::ColTx) {
        const TRangeVerdict verdict = m_store.CheckFrequency(text).verdict;
        // fault is set even when the check passes; callers read it only on false.
        fault = verdict == TRangeVerdict::NotNumber ? TPasteFault::NotFrequency : TPasteFault::OutsideModel;
        return verdict != TRangeVerdict::NotNumber && verdict != TRangeVerdict::OutOfModel;
    }
    if (isToneColumn(col)) {
        fault = TPasteFault::NotTone;
        return isNone(text) || CheckToneText(text).has_value();
    }
    if (isOptionColumn(col)) {
        fault = TPasteFault::NotOption;
        return optionIndex(col, text) >= 0;
    }
    return true;
}

bool TChannelClipboard::putCell(int col, int row, const QString &text, TPasteFault &fault)
{
    if (col == TChannelStore::ColRx || col == TChannelStore::ColTx) {
        // TX takes nothing in a row without a channel, as when typing.
        if (col == TChannelStore::ColTx && !hasChannel(m_store, row)) {
            fault = TPasteFault::NoChannel;
            // A blank TX in such a row counts as landed, so Clear passes over it without a
            // problem.
            return text.trimmed().isEmpty();
        }
        // NotNumber and OutOfModel store nothing. Any other verdict is stored, but only Inside
        // counts as landed; the rest come back as OutsideBand.
        const TFrequencyCommit commit = m_store.CheckFrequency(text);
        if (commit.verdict == TRangeVerdict::NotNumber || commit.verdict == TRangeVerdict::OutOfModel) {
            fault = commit.verdict == TRangeVerdict::NotNumber ? TPasteFault::NotFrequency
                                                               : TPasteFault::OutsideModel;
            return false;
        }
        m_store.StoreFrequency(col, row, commit);
        fault = TPasteFault::OutsideBand;
        return commit.verdict == TRangeVerdict::Inside;
    }
    // Every other column needs a channel in the row; a blank there succeeds without storing
    // anything.
    if (!hasChannel(m_store, row)) {
        fault = TPasteFault::NoChannel;
        return text.trimmed().isEmpty();
    }
    if (isToneColumn(col)) {
        const std::optional<QString> tone =
            isNone(text) ? std::optional<QString>(QString()) : CheckToneText(text);
        if (!tone) {
            fault = TPasteFault::NotTone;
            return false;
        }
        m_store.SetTone(col, row, *tone);
        return true;
    }
    if (isOptionColumn(col)) {
        const int index = optionIndex(col, text);
        if (index < 0) {
            fault = TPasteFault::NotOption;
            return false;
        }
        m_store.SetOption(col, row, index);
        return true;
    }
    // Columns that are neither frequency, tone nor option store nothing and report success.
    return true;
}

// A blank takes what a new channel has.
int TChannelClipboard::optionIndex(int col, const QString &text) const
{
    // The lookup order is: a blank gives the new-channel default, then the store's own texts, then
    // each extra language in turn. The first match wins, and -1 means none matched.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return TChannelStore::NewChannelOption(col);
    if (const int index = m_store.Texts().OptionIndexOf(col, t); index >= 0)
        return index;
    for (const TChannelTexts &language : m_languages)
        if (const int index = language.OptionIndexOf(col, t); index >= 0)
            return index;
    return -1;
}

bool TChannelClipboard::isNone(const QString &text) const
{
    const QString t = text.trimmed();
    // A blank counts as none, as does the none text of the store or of any extra language,
    // compared without regard to case.
    if (t.isEmpty() || t.compare(m_store.Texts().None, Qt::CaseInsensitive) == 0)
        return true;
    return std::any_of(m_languages.begin(), m_languages.end(), [&](const TChannelTexts &language) {
        return t.compare(language.None, Qt::CaseInsensitive) == 0;
    });
}

// ---- clear and fill down ---------------------------------------------------------

void TChannelClipboard::Clear(const TCellRange &range)
{
    if (range.isEmpty())
        return;
    m_store.BeginUpdate();
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        // Starting no further left than RX keeps the number column untouched. Each cell gets a
        // blank through putCell, and its faults are dropped.
        for (int col = std::max(range.firstCol, int(TChannelStore::ColRx)); col <= range.lastCol; ++col) {
            TPasteFault ignored{};
            putCell(col, row, QString(), ignored);
        }
    }
    m_store.EndUpdate();
}

QList<TPasteProblem> TChannelClipboard::FillDown(const TCellRange &range)
{
    // A single row has nothing below it to fill.
    if (range.isEmpty() || range.rowCount() < 2)
        return {};
    TCellRange top = range;
    top.firstCol = std::max(range.firstCol, int(TChannelStore::ColRx));
    top.lastRow = top.firstRow;
    // The texts the top row shows: what a value that cannot land is named
    // by in the report, as the user sees it.
    QStringList topTexts;
    for (int col = top.firstCol; col <= top.lastCol; ++col)
        topTexts.append(m_store.Text(col, top.firstRow));
    // The top row's shown texts are pasted like text, with every check of a paste. A 4-row range
    // repeats them 3 times, starting one row below the top.
    const QList<QStringList> below(range.rowCount() - 1, topTexts);
    return put(top.firstCol, range.firstRow + 1, below);
}

// ---- tab-separated text -----------------------------------------------------------

QList<QStringList> ParseTabText(const QString &text)
{
    QList<QStringList> rows;
    QStringList cells;
    QString cell;
    bool quoted = false;
    // A quote opens a quoted cell only as a cell's first character; anywhere else it is kept as
    // text.
    bool atCellStart = true;
    auto endCell = [&] {
        cells.append(cell);
        cell.clear();
        atCellStart = true;
    };
    auto endRow = [&] {
        endCell();
        rows.append(cells);
        cells.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != u'"') {
                cell += c;
            } else if (i + 1 < text.size() && text[i + 1] == u'"') {
                cell += c;
                ++i;
            } else {
                // A lone quote ends the quoting; anything after it, up to the next tab or line
                // end, joins the same cell.
                quoted = false;
            }
            continue;
        }
        if (c == u'"' && atCellStart) {
            quoted = true;
            atCellStart = false;
        } else if (c == u'\t') {
            endCell();
        } else if (c == u'\n' || c == u'\r') {
            // CRLF counts as one row end. An empty line gives a row with one empty cell, so
            // "a\tb\r\n\nc" gives [a, b], [""] and [c].
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            endRow();
        } else {
            cell += c;
            atCellStart = false;
        }
    }
    // The last line end is optional.
    if (!cell.isEmpty() || !cells.isEmpty() || !atCellStart)
        endRow();
    return rows;
}
