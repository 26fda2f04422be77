/*
 * Implements the channel store: a vector of optional channels indexed by channel number, plus a
 * header row of titles and per-column alignments, all addressed in grid coordinates and mapped
 * onto a Qt table model. All channel writes end in SetChannel, SetTone or SetOption, which
 * normalise the values and report changed cells through changed(). Between BeginUpdate and
 * EndUpdate these reports widen one pending span, which the outermost EndUpdate announces as
 * headerDataChanged and dataChanged. SetForeText is the typed-input path: it checks RX and TX
 * texts against the current limits, may show a range message, sets Modified and emits
 * TextCommitted. Cell texts are made from the stored values only when read, using m_texts.
 */
#include "core/editing/ChannelStore.h"

#include "core/base/AppState.h"
#include "core/base/MessageTable.h"
#include "core/image/FrequencyRange.h"
#include "core/image/ValueFormats.h"
#include "core/localisation/MsgBox.h"

#include <algorithm>
#include <cmath>

namespace {

// Grid row 2, which holds channel 1.
constexpr int kFirstChannelRow = TChannelStore::RowOfChannel(1);
constexpr int kFirstOptionColumn = TChannelStore::ColPower;
constexpr int kLastColumn = TChannelStore::ColBusyLockout;
// Ten model columns; rebuildRows also uses this count to find the alignment block of the
// definitions.
constexpr int kGridColumns = kLastColumn; // columns 1..10 carry the data

// Hidden value of column 1 in a row that holds a channel.
const QString kInUse = QStringLiteral("1");

// The frequency field holds eight decimal digits of 10 Hz.
std::optional<double> EncodableFrequency(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const std::optional<double> mhz = ParseFrequency(trimmed);
    if (!mhz)
        return std::nullopt;
    const QString count = TenHzCount(*mhz);
    // The count must be exactly eight characters with no minus sign: 1000 MHz is 100000000 tens of
    // hertz, nine digits, and is refused.
    if (count.size() != 8 || count.startsWith(u'-'))
        return std::nullopt;
    return mhz;
}

// Alignment code of BColText: 1 left, 2 centred, 3 right; none for others.
Qt::Alignment AlignmentOfCode(const QString &code)
{
    // A code that is no number reads as 0 and so gives no alignment.
    switch (code.trimmed().toInt()) {
    case 1:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case 2:
        return Qt::AlignCenter;
    case 3:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return {};
    }
}

} // namespace

TChannelStore::TChannelStore(TALL &all, QObject *parent)
    : QAbstractTableModel(parent), m_all(all), m_texts(TChannelTexts::BuiltIn()),
      m_columnDefinitions(BuiltInColumnDefinitions())
{
}

void TChannelStore::SetMessageBox(TMsgBox *box, const TLanguage *messages)
{
    m_box = box;
    m_messages = messages;
}

// ---- cells ------------------------------------------------------------------

namespace {

// A frequency as the table keeps it: its five-decimal text read back, so
// that what is stored, shown and encoded agree to the digit; none when it
// does not fit the field.
std::optional<double> KeptFrequency(double mhz)
{
    return EncodableFrequency(FrequencyText(mhz));
}

int KeptOption(int index)
{
    // Any index other than 0 or 1 becomes 0, for example 2 or -1.
    return index == 0 || index == 1 ? index : 0;
}

bool IsToneColumn(int col)
{
    return col == TChannelStore::ColDec || col == TChannelStore::ColEnc;
}

bool IsOptionColumn(int col)
{
    return col >= kFirstOptionColumn && col <= kLastColumn;
}

int &OptionOf(TChannelValues &channel, int col)
{
    switch (col) {
    case TChannelStore::ColPower: return channel.TxPower;
    case TChannelStore::ColWideNarrow: return channel.WideNarrow;
    case TChannelStore::ColScanAdd: return channel.ScanAdd;
    case TChannelStore::ColBeatShift: return channel.BeatShift;
    // Callers in this file pass only columns 6..10, so the default branch serves ColBusyLockout.
    default: return channel.BusyLockout;
    }
}

int OptionOf(const TChannelValues &channel, int col)
{
    // This const_cast only reads the field through the other overload; the int is returned by
    // value.
    return OptionOf(const_cast<TChannelValues &>(channel), col);
}

} // namespace

bool TChannelStore::isCell(int col, int row) const
{
    // Column 0 and row 0 count as cells here, so they read empty rather than out of range.
    return col >= 0 && col < ColumnCount && row >= 0 && row < m_rows;
}

bool TChannelStore::isChannelRow(int row) const
{
    return row >= kFirstChannelRow && row < m_rows;
}

std::optional<TChannelValues> *TChannelStore::channelAt(int row)
{
    // Row 2 maps to index 0. The pointer stays valid until rebuildRows reassigns m_channels.
    return isChannelRow(row) ? &m_channels[size_t(ChannelOfRow(row) - 1)] : nullptr;
}

int TChannelStore::RowCount() const
{
    return m_rows;
}

int TChannelStore::ChannelCount() const
{
    // Before the first ResetRows m_rows is 0, and the max keeps the count at 0 rather than -2.
    return std::max(0, m_rows - kFirstChannelRow);
}

QStringList TChannelStore::RowTexts(int row) const
{
    QStringList texts;
    for (int col = ColNumber; col <= kLastColumn; ++col)
        texts.append(Text(col, row));
    return texts;
}

QModelIndex TChannelStore::IndexOfCell(int col, int row) const
{
    // Grid (col, row) becomes model (row - 2, col - 1): the RX of channel 1, at grid (2, 2), is
    // model (0, 1).
    if (!isChannelRow(row))
        return {};
    return index(ChannelOfRow(row) - 1, col - 1);
}

QString TChannelStore::Text(int col, int row) const
{
    if (!isCell(col, row) || col == 0)
        return {};
    // Row 0 is not the header row and falls through to the empty result below.
    if (row == HeaderRow)
        return m_titles[size_t(col)];
    if (!isChannelRow(row))
        return {};
    if (col == ColNumber)
        return QString::number(ChannelOfRow(row));
    const std::optional<TChannelValues> channel = ReadChannelRow(row);
    return channel ? CellText(*channel, col, m_texts) : QString();
}

QString TChannelStore::CellText(const TChannelValues &channel, int col, const TChannelTexts &texts)
{
    switch (col) {
    case ColRx:
        return FrequencyText(channel.Rx);
    case ColTx:
        // A TX of -1 or below means no TX and shows an empty cell.
        return channel.Tx > -1.0 ? FrequencyText(channel.Tx) : QString();
    case ColDec:
        return channel.DecTone.isEmpty() ? texts.None : channel.DecTone;
    case ColEnc:
        return channel.EncTone.isEmpty() ? texts.None : channel.EncTone;
    default:
        // Column 1 never gets here from Text, which answers it itself.
        return IsOptionColumn(col) ? texts.OptionText(col, OptionOf(channel, col)) : QString();
    }
}

int TChannelStore::OptionIndex(const TChannelValues &channel, int col)
{
    return IsOptionColumn(col) ? OptionOf(channel, col) : -1;
}

void TChannelStore::SetText(int col, int row, const QString &text)
{
    // Only a title that differs is stored and announced.
    if (row == HeaderRow && col >= ColNumber && col <= kLastColumn) {
        if (m_titles[size_t(col)] != text) {
            m_titles[size_t(col)] = text;
            changed(col, row);
        }
        return;
    }
    std::optional<TChannelValues> *slot = channelAt(row);
    if (!slot)
        return;
    // RX is handled before the empty-row test because an RX is what gives an empty row a channel;
    // an RX that cannot be encoded empties the row.
    if (col == ColRx) {
        const std::optional<double> rx = EncodableFrequency(text);
        if (!rx) {
            ClearChannelRow(row);
            return;
        }
        // An empty row starts from a default TChannelValues and keeps only the new RX.
        TChannelValues channel = slot->value_or(TChannelValues{});
        channel.Rx = *rx;
        SetChannel(row, channel);
        return;
    }
    if (!*slot)
        return;
    if (col == ColTx) {
        TChannelValues channel = **slot;
        // A TX that is blank or unreadable becomes -1, which means no TX.
        channel.Tx = EncodableFrequency(text).value_or(-1.0);
        SetChannel(row, channel);
    } else if (IsToneColumn(col)) {
        // Only the none text of the current language means no tone.
        SetTone(col, row, text == m_texts.None ? QString() : text.trimmed());
    } else if (IsOptionColumn(col)) {
        // A text not in the column's list gives a negative index and is ignored.
        if (const int index = m_texts.OptionIndexOf(col, text); index >= 0)
            SetOption(col, row, index);
    }
}

QString TChannelStore::Hidden(int col, int row) const
{
    const std::optional<TChannelValues> channel = ReadChannelRow(row);
    if (!channel)
        return {};
    if (col == ColNumber)
        return kInUse;
    if (IsOptionColumn(col))
        return QString::number(OptionOf(*channel, col));
    return {};
}

void TChannelStore::SetHidden(int col, int row, const QString &value)
{
    if (!IsOptionColumn(col))
        return;
    bool ok = false;
    const int index = value.trimmed().toInt(&ok);
    // Any text that is no number stores index 0; SetOption folds other numbers to 0 as well.
    SetOption(col, row, ok ? index : 0);
}

bool TChannelStore::ReadOnly(int col, int row) const
{
    if (!isChannelRow(row))
        return true;
    if (col == ColRx)
        return false;
    // Everything but the RX cells, and the TX cells of rows with a channel, is read-only.
    return col != ColTx || !HasChannel(row);
}

// ---- the commit -------------------------------------------------------------

void TChannelStore::SetForeText(int col, int row, const QString &value)
{
    // A call outside the table sets no Modified and emits no TextCommitted.
    if (!isCell(col, row))
        return;
    // An RX that brings the new-channel defaults stores them here too; the
    // notice comes once, for the whole commit.
    ++m_commitDepth;
    // Titles and the cells of columns 1 and 4..10 set Modified whatever SetText then does with
    // them.
    if ((col != ColRx && col != ColTx) || !isChannelRow(row)) {
        m_all.Modified = true;
        SetText(col, row, value);
    } else {
        // The pair makes the RX, a new channel's defaults and any TX change announce as one span.
        BeginUpdate();
        // A refused commit leaves Modified untouched.
        if (commitFrequency(col, row, value))
            m_all.Modified = true;
        EndUpdate();
    }
    if (--m_commitDepth == 0)
        emit TextCommitted();
}

bool TChannelStore::commitFrequency(int col, int row, const QString &value)
{
    const TFrequencyCommit commit = CheckFrequency(value);
    // The message is shown for every verdict but Inside, refused ones included, and only when both
    // the box and the messages are set.
    if (commit.verdict != TRangeVerdict::Inside && m_box && m_messages)
        ShowRangeMessage(commit, value, TFrequencyLimits::Of(m_all), *m_messages, *m_box);
    if (commit.refused())
        return false;
    StoreFrequency(col, row, commit);
    return true;
}

TFrequencyCommit TChannelStore::CheckFrequency(const QString &value) const
{
    return CommitFrequencyText(value, TFrequencyLimits::Of(m_all));
}

void TChannelStore::StoreFrequency(int col, int row, const TFrequencyCommit &commit)
{
    if (!isChannelRow(row) || (col != ColRx && col != ColTx) || commit.refused())
        return;
    const std::optional<TChannelValues> channel = ReadChannelRow(row);
    // A blank TX goes through SetText with an empty text, which stores -1.
    if (commit.empty) {
        if (col == ColRx)
            ClearChannelRow(row);
        else
            SetText(ColTx, row, QString());
        return;
    }
    // An RX in an empty row gets the defaults of NewChannel, TX equal to RX; a commit text that
    // cannot be encoded stores nothing.
    if (col == ColRx && !channel) {
        if (const std::optional<double> rx = EncodableFrequency(commit.text))
            SetChannel(row, NewChannel(*rx));
        return;
    }
    // Any other commit is parsed by SetText, so an RX in an occupied row keeps the channel's other
    // values.
    SetText(col, row, commit.text);
}

// ---- row operations ---------------------------------------------------------

void TChannelStore::ResetRows()
{
    // A negative ChannelCount is taken as no channels.
    const int channels = std::max(0, m_all.ChannelCount);
    // A changed count needs a full model reset; with the same count the rows are emptied in place
    // under one change notice.
    if (m_rows != channels + kFirstChannelRow) {
        rebuildRows(channels);
        return;
    }
    BeginUpdate();
    for (int row = kFirstChannelRow; row < m_rows; ++row)
        ClearChannelRow(row);
    EndUpdate();
}

void TChannelStore::rebuildRows(int channelCount)
{
    beginResetModel();
    m_rows = channelCount + kFirstChannelRow;
    m_channels.assign(size_t(channelCount), std::nullopt);
    for (int col = ColNumber; col <= kLastColumn; ++col) {
        m_titles[size_t(col)] = ColumnTitle(col);
        // An unknown code keeps the alignment the column had.
        const Qt::Alignment alignment =
            AlignmentOfCode(m_columnDefinitions.value(2 * kGridColumns + col - 1));
        if (alignment)
            m_alignment[size_t(col)] = alignment;
    }
    m_pending = {}; // the reset announces everything
    endResetModel();
}

void TChannelStore::ClearChannelRow(int row)
{
    SetChannel(row, std::nullopt);
}

TChannelValues TChannelStore::NewChannel(double rx)
{
    TChannelValues channel;
    channel.Rx = rx;
    channel.Tx = rx;
    for (int col = kFirstOptionColumn; col <= kLastColumn; ++col)
        OptionOf(channel, col) = NewChannelOption(col);
    return channel;
}

void TChannelStore::ApplyNewChannelDefaults(int row)
{
    const std::optional<TChannelValues> channel = ReadChannelRow(row);
    if (!channel)
        return;
    TChannelValues fresh = NewChannel(channel->Rx);
    // An existing TX is kept; otherwise the RX stands as TX. Tones are dropped and the options
    // take their defaults.
    if (channel->Tx > -1.0)
        fresh.Tx = channel->Tx;
    SetChannel(row, fresh);
}

// ---- writer and reader contracts ---------------------------------------------

void TChannelStore::SetChannel(int row, const std::optional<TChannelValues> &channel)
{
    std::optional<TChannelValues> *slot = channelAt(row);
    if (!slot)
        return;
    std::optional<TChannelValues> kept;
    if (channel) {
        // An RX that cannot be encoded leaves kept empty, so the row loses its channel.
        if (const std::optional<double> rx = KeptFrequency(channel->Rx)) {
            kept = *channel;
            kept->Rx = *rx;
            // A TX that cannot be encoded becomes -1 rather than taking the channel away.
            kept->Tx = channel->Tx > -1.0 ? KeptFrequency(channel->Tx).value_or(-1.0) : -1.0;
            for (int col = kFirstOptionColumn; col <= kLastColumn; ++col)
                OptionOf(*kept, col) = KeptOption(OptionOf(*channel, col));
        }
    }
    // A write that leaves the slot as it was announces nothing.
    if (*slot == kept)
        return;
    *slot = kept;
    changeRow(row);
}

// A tone or an option changes its own cell only.
void TChannelStore::SetTone(int col, int row, const QString &tone)
{
    std::optional<TChannelValues> *slot = channelAt(row);
    if (!slot || !*slot || !IsToneColumn(col))
        return;
    QString &held = col == ColDec ? (*slot)->DecTone : (*slot)->EncTone;
    if (held == tone)
        return;
    held = tone;
    changed(col, row);
}

void TChannelStore::SetOption(int col, int row, int index)
{
    std::optional<TChannelValues> *slot = channelAt(row);
    if (!slot || !*slot || !IsOptionColumn(col))
        return;
    int &held = OptionOf(**slot, col);
    // The folded index is compared, so writing 5 over a held 0 changes nothing.
    if (held == KeptOption(index))
        return;
    held = KeptOption(index);
    changed(col, row);
}

std::optional<TChannelValues> TChannelStore::ReadChannelRow(int row) const
{
    if (!isChannelRow(row))
        return std::nullopt;
    // Returns a copy; a change to it reaches the store only through SetChannel.
    return m_channels[size_t(ChannelOfRow(row) - 1)];
}

// ---- texts ------------------------------------------------------------------

void TChannelStore::SetTexts(const TChannelTexts &texts)
{
    m_texts = texts;
    // Only what the cells show changes.
    if (ChannelCount() > 0)
        emit dataChanged(IndexOfCell(ColNumber, kFirstChannelRow), IndexOfCell(kLastColumn, m_rows - 1));
}

void TChannelStore::SetColumnDefinitions(const QStringList &definitions)
{
    m_columnDefinitions = definitions;
    BeginUpdate();
    // Each changed title widens the pending span on the header row, so EndUpdate emits a
    // headerDataChanged; without channel rows no dataChanged follows.
    for (int col = ColNumber; col <= kLastColumn; ++col)
        SetText(col, HeaderRow, ColumnTitle(col));
    EndUpdate();
}

QString TChannelStore::ColumnTitle(int col) const
{
    if (col < ColNumber || col > kLastColumn)
        return QString();
    return m_columnDefinitions.value(col - 1);
}

// ---- change notices ---------------------------------------------------------

void TChannelStore::BeginUpdate()
{
    ++m_updateDepth;
}

void TChannelStore::EndUpdate()
{
    // An EndUpdate without a BeginUpdate is ignored, and only the outermost one announces. The
    // span is cleared before the signals, so writes made while they run start afresh.
    if (m_updateDepth == 0 || --m_updateDepth > 0 || m_pending.isEmpty())
        return;
    const Span span = m_pending;
    m_pending = {};
    announce(span);
}

void TChannelStore::changeRow(int row)
{
    BeginUpdate();
    changed(ColNumber, row); // the in-use marker goes with the channel
    // Marking columns 1 and 10 widens the pending span over the whole row, 1..10.
    changed(kLastColumn, row);
    EndUpdate();
}

void TChannelStore::changed(int col, int row)
{
    const Span cell{col, col, row, row};
    // Outside any pair, each cell is announced as soon as it changes.
    if (m_updateDepth == 0) {
        announce(cell);
        return;
    }
    if (m_pending.isEmpty()) {
        m_pending = cell;
        return;
    }
    // The span grows to the bounding rectangle: cells (4, 3) and (7, 5) give columns 4..7 and rows
    // 3..5, unchanged cells between them included.
    m_pending.firstCol = std::min(m_pending.firstCol, col);
    m_pending.lastCol = std::max(m_pending.lastCol, col);
    m_pending.firstRow = std::min(m_pending.firstRow, row);
    m_pending.lastRow = std::max(m_pending.lastRow, row);
}

void TChannelStore::announce(const Span &span)
{
    // Column 0 and row 0 are never shown; row 1 is the horizontal header.
    const int firstCol = std::max(span.firstCol, int(ColNumber));
    const int lastCol = std::min(span.lastCol, kLastColumn);
    if (firstCol > lastCol)
        return;
    if (span.firstRow <= HeaderRow && span.lastRow >= HeaderRow)
        emit headerDataChanged(Qt::Horizontal, firstCol - 1, lastCol - 1);
    const int firstRow = std::max(span.firstRow, kFirstChannelRow);
    // A span on the header row alone ends here with no dataChanged.
    const int lastRow = std::min(span.lastRow, m_rows - 1);
    if (firstRow <= lastRow)
        emit dataChanged(IndexOfCell(firstCol, firstRow), IndexOfCell(lastCol, lastRow));
}

// ---- QAbstractTableModel ----------------------------------------------------

// Views ask about the invalid index too; that is no fault of theirs.
bool TChannelStore::isCellIndex(const QModelIndex &index) const
{
    return index.isValid() && checkIndex(index, CheckIndexOption::ParentIsInvalid);
}

int TChannelStore::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ChannelCount();
}

int TChannelStore::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kGridColumns;
}

QVariant TChannelStore::data(const QModelIndex &index, int role) const
{
    if (!isCellIndex(index))
        return {};
    const int col = ColumnOfIndex(index);
    const int row = RowOfIndex(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Text(col, row);
    case HiddenRole:
        return Hidden(col, row);
    case Qt::TextAlignmentRole:
        // A zero alignment gives an empty value, so the view uses its default.
        if (const Qt::Alignment alignment = m_alignment[size_t(col)])
            return int(alignment);
        return {};
    default:
        return {};
    }
}

bool TChannelStore::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !isCellIndex(index))
        return false;
    const int col = ColumnOfIndex(index);
    const int row = RowOfIndex(index);
    if (ReadOnly(col, row))
        return false;
    // What the grid's editor commits was typed: a decimal comma is the point.
    QString text = value.toString();
    if (col == ColRx || col == ColTx)
        text = TypedFrequencyText(text);
    // Committing an unchanged text would set Modified and emit TextCommitted for nothing, so it is
    // skipped while still counting as accepted.
    if (text != Text(col, row))
        SetForeText(col, row, text);
    return true;
}

Qt::ItemFlags TChannelStore::flags(const QModelIndex &index) const
{
    if (!isCellIndex(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (!ReadOnly(ColumnOfIndex(index), RowOfIndex(index)))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant TChannelStore::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kGridColumns)
        return QAbstractTableModel::headerData(section, orientation, role);
    const int col = section + 1;
    switch (role) {
    case Qt::DisplayRole:
        // Before the first ResetRows there is no header row yet.
        return m_rows > HeaderRow ? Text(col, HeaderRow) : ColumnTitle(col);
    case Qt::TextAlignmentRole:
        // The header is centred whatever alignment codes the columns have.
        return int(Qt::AlignCenter);
    default:
        return {};
    }
}
