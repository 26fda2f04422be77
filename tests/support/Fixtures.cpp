#include "Fixtures.h"

std::unique_ptr<TWorkspace> NewWorkspace(int modelPosition)
{
    auto ws = std::make_unique<TWorkspace>();
    BuildWorkspace(*ws);
    StartWithModel(*ws, *ws->Models.Item(modelPosition));
    ws->All.Modified = false;
    return ws;
}

void TypeChannel(TWorkspace &ws, int channel, const QString &rx, const QString &tx)
{
    const int row = TChannelStore::RowOfChannel(channel);
    ws.Channels.SetForeText(TChannelStore::ColRx, row, rx);
    if (!tx.isNull())
        ws.Channels.SetForeText(TChannelStore::ColTx, row, tx);
}

QByteArray Hex(const char *spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

QStringList RowHiddens(const TChannelStore &store, int row)
{
    QStringList out;
    for (int col = TChannelStore::ColNumber; col <= TChannelStore::ColBusyLockout; ++col)
        out.append(store.Hidden(col, row));
    return out;
}
