#pragma once
// The row commands of the channel table on runs of channel rows (grid rows,
// first and count): inserting empty channels, deleting channels, moving them
// up or down and clearing them. Rows move with everything they hold, so a
// channel keeps its values, options and all, wherever it goes; the channel
// numbers in column 1 stay with their places. A run's TX can also be made
// from its RX and a duplex shift.

#include "core/editing/ChannelClipboard.h"
#include "core/editing/ChannelStore.h"
#include "core/image/Duplex.h"

#include <QList>
#include <optional>

struct TFrequencyLimits;

enum class TRowCommandResult {
    Done,
    LastChannelInUse, // an insert would push a channel off the end of the table
    AtEdge,           // a move past the first or the last channel
    NoRows,           // the run lies outside the channel rows
};

class TChannelRows {
public:
    explicit TChannelRows(TChannelStore &store) : m_store(store) {}

    // count empty channels at row; the rows from there shift down. Refused
    // while any of the last count channels is in use.
    TRowCommandResult Insert(int row, int count = 1);
    // The run's channels removed; the rows below shift up and empty rows
    // fill the end.
    TRowCommandResult Delete(int row, int count = 1);
    // The run one row up (delta -1) or down (+1), the neighbour taking the
    // place it leaves. Refused at the first and the last channel.
    TRowCommandResult Move(int row, int count, int delta);
    // The run's channels emptied where they are.
    TRowCommandResult Clear(int row, int count = 1);
    // The TX of each channel of the run made anew from its RX and shift
    // (split changes nothing), through the check a typed TX gets and onto
    // the channel step: a TX outside the model leaves the channel as it was
    // (OutsideModel), one outside the band only is kept (OutsideBand); each
    // is handed back with the text of the TX. Off leaves the channels
    // without TX and encode tone. Rows without a channel are passed over.
    QList<TPasteProblem> SetTx(int row, int count, const TDuplexShift &shift, const TFrequencyLimits &limits);

private:
    bool validRun(int row, int count) const;
    bool inUse(int row) const;
    std::optional<TChannelValues> take(int row) const;
    void give(int row, const std::optional<TChannelValues> &channel);

    TChannelStore &m_store;
};
