/*
 * Carries out the table's row commands on a TChannelStore by copying whole channels, as optional
 * values, from row to row through take and give, which use the store's reader and writer
 * contracts. Each of Insert, Delete, Move and Clear first checks that its run lies within the
 * channel rows, then wraps all its writes in one BeginUpdate/EndUpdate pair so the store announces
 * a single change. SetTx clips its run instead of refusing it, recomputes each channel's TX from
 * its RX and collects the problems it meets.
 */
#include "core/editing/ChannelRows.h"

#include "core/editing/ChannelStore.h"
#include "core/image/FrequencyRange.h"
#include "core/image/ValueFormats.h"

#include <algorithm>

namespace {
// Grid row of channel 1, which is 2, just below the header row; no run may start above it.
constexpr int kFirstRow = TChannelStore::RowOfChannel(1);
} // namespace

bool TChannelRows::validRun(int row, int count) const
{
    // With 5 channels RowCount is 7, so row 5 with count 2 is a valid run (5 + 2 = 7), but row 6
    // with count 2 is not.
    return count > 0 && row >= kFirstRow && row + count <= m_store.RowCount();
}

bool TChannelRows::inUse(int row) const
{
    return m_store.HasChannel(row);
}

std::optional<TChannelValues> TChannelRows::take(int row) const
{
    return m_store.ReadChannelRow(row);
}

void TChannelRows::give(int row, const std::optional<TChannelValues> &channel)
{
    m_store.SetChannel(row, channel);
}

TRowCommandResult TChannelRows::Insert(int row, int count)
{
    if (!validRun(row, count))
        return TRowCommandResult::NoRows;
    const int end = m_store.RowCount();
    // The shift drops the last count rows, so each must be empty: with rows 2..6 and count 2, rows
    // 5 and 6 are checked.
    for (int r = end - count; r < end; ++r)
        if (inUse(r))
            return TRowCommandResult::LastChannelInUse;
    m_store.BeginUpdate();
    // Bottom-up, so that each source row is read before it is overwritten: with end 7, row 3 and
    // count 2, row 6 takes row 4, row 5 takes row 3, and then rows 3 and 4 are emptied.
    for (int r = end - 1; r >= row + count; --r)
        give(r, take(r - count));
    for (int r = row; r < row + count; ++r)
        m_store.ClearChannelRow(r);
    m_store.EndUpdate();
    return TRowCommandResult::Done;
}

TRowCommandResult TChannelRows::Delete(int row, int count)
{
    if (!validRun(row, count))
        return TRowCommandResult::NoRows;
    const int end = m_store.RowCount();
    m_store.BeginUpdate();
    // Top-down, each row taking the one count below it: with end 7, row 3 and count 2, rows 3 and
    // 4 take rows 5 and 6, and then the last count rows, now copies, are emptied.
    for (int r = row; r + count < end; ++r)
        give(r, take(r + count));
    for (int r = std::max(row, end - count); r < end; ++r)
        m_store.ClearChannelRow(r);
    m_store.EndUpdate();
    return TRowCommandResult::Done;
}

TRowCommandResult TChannelRows::Move(int row, int count, int delta)
{
    if (!validRun(row, count) || (delta != -1 && delta != 1))
        return TRowCommandResult::NoRows;
    // The shifted run must still lie within the channel rows, so a run that starts at the first
    // channel cannot move up and one that ends at the last row cannot move down.
    if (!validRun(row + delta, count))
        return TRowCommandResult::AtEdge;
    // The neighbour the run passes takes the place the run leaves.
    const int neighbour = delta < 0 ? row - 1 : row + count;
    // With row 4, count 3 and delta -1, neighbour row 3 is saved, rows 3..5 take rows 4..6, and
    // row 6 (left) takes the saved channel.
    const int left = delta < 0 ? row + count - 1 : row;
    // Saved before any copy, because the loops overwrite the neighbour's row.
    const std::optional<TChannelValues> passed = take(neighbour);
    m_store.BeginUpdate();
    if (delta < 0) {
        for (int r = row - 1; r < row + count - 1; ++r)
            give(r, take(r + 1));
    } else {
        // Moving down, row + count takes row + count - 1 first, down to row + 1 taking row; row
        // itself is then left for the saved neighbour.
        for (int r = row + count; r > row; --r)
            give(r, take(r - 1));
    }
    give(left, passed);
    m_store.EndUpdate();
    return TRowCommandResult::Done;
}

TRowCommandResult TChannelRows::Clear(int row, int count)
{
    if (!validRun(row, count))
        return TRowCommandResult::NoRows;
    m_store.BeginUpdate();
    for (int r = row; r < row + count; ++r)
        m_store.ClearChannelRow(r);
    m_store.EndUpdate();
    return TRowCommandResult::Done;
}

QList<TPasteProblem> TChannelRows::SetTx(int row, int count, const TDuplexShift &shift,
                                         const TFrequencyLimits &limits)
{
    QList<TPasteProblem> problems;
    // The run is clipped to the channel rows rather than refused, so a run partly outside the
    // table changes only its rows inside it.
    const int first = std::max(row, kFirstRow);
    const int end = std::min(row + count, m_store.RowCount());
    m_store.BeginUpdate();
    for (int r = first; r < end; ++r) {
        std::optional<TChannelValues> channel = take(r);
        if (!channel)
            continue;
        if (shift.duplex == TDuplex::Off) {
            // A TX of -1 is what the store reads as no TX.
            channel->Tx = -1.0;
            channel->EncTone.clear(); // no TX, no tone sent
            give(r, channel);
            continue;
        }
        const std::optional<double> tx = TxOf(channel->Rx, shift);
        // When TxOf gives no TX, the channel is left as it was and no problem is reported.
        if (!tx)
            continue;
        // An offset larger than RX gives a TX below 0: outside every model.
        const TRangeResult checked = CheckFrequencyRange(*tx, limits);
        const QString text = FrequencyText(*tx);
        if (checked.verdict == TRangeVerdict::OutOfModel) {
            problems.append({TChannelStore::Column::ColTx, r, text, TPasteFault::OutsideModel});
            continue;
        }
        if (checked.verdict == TRangeVerdict::OutOfBand)
            problems.append({TChannelStore::Column::ColTx, r, text, TPasteFault::OutsideBand});
        // checked.value is rounded onto the step; give writes it through SetChannel, so the
        // store's encodable check still applies to it.
        channel->Tx = RoundToStep(checked.value);
        give(r, channel);
    }
    m_store.EndUpdate();
    return problems;
}
