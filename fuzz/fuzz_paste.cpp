// Pasting any bytes into the channel table, as text or as the program's own
// form, from a cell the first two bytes choose: no crash; every value that
// was not taken as given names a cell of the table; what the table then
// holds, copied as whole channels and pasted into an empty table, gives the
// very same channels.

#include "FuzzTarget.h"
#include "core/editing/ChannelClipboard.h"
#include "core/workspace/Workspace.h"

namespace {

QList<std::optional<TChannelValues>> channelsOf(const TChannelStore &store)
{
    QList<std::optional<TChannelValues>> channels;
    for (int k = 1; k <= store.ChannelCount(); ++k)
        channels.append(store.ReadChannelRow(TChannelStore::RowOfChannel(k)));
    return channels;
}

void startEmpty(TWorkspace &ws)
{
    BuildWorkspace(ws);
    StartWithModel(ws, *ws.Models.Item(0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    TWorkspace ws;
    startEmpty(ws);
    const int channels = ws.Channels.ChannelCount();
    const int col = TChannelStore::ColNumber + data[0] % TChannelStore::ColBusyLockout;
    const int row = TChannelStore::RowOfChannel(1 + data[1] % channels);
    const QByteArray bytes(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    // Bytes that start as the own form are pasted as one, and also as text.
    const TClipboardContent content{QString::fromUtf8(bytes), bytes.startsWith("orvel-channels") ? bytes : QByteArray()};

    TChannelClipboard clipboard(ws.Channels);
    for (const TPasteProblem &problem : clipboard.Paste(col, row, content)) {
        if (problem.fault == TPasteFault::CutOff)
            FUZZ_CHECK(problem.text.toInt() > 0);
        else
            FUZZ_CHECK(ws.Channels.IndexOfCell(problem.col, problem.row).isValid());
    }

    const TCellRange all = TCellRange::Rows(TChannelStore::RowOfChannel(1), TChannelStore::RowOfChannel(channels));
    TWorkspace copy;
    startEmpty(copy);
    TChannelClipboard into(copy.Channels);
    // A frequency outside the band is kept, and named again.
    for (const TPasteProblem &problem : into.Paste(TChannelStore::ColRx, TChannelStore::RowOfChannel(1), clipboard.Copy(all)))
        FUZZ_CHECK(problem.fault == TPasteFault::OutsideBand);
    FUZZ_CHECK(channelsOf(copy.Channels) == channelsOf(ws.Channels));
    return 0;
}
