/*
 * Test helpers for building and checking workspaces: a fresh workspace on a chosen model with
 * nothing marked modified, channels typed through the store's foreground text, spaced hex parsed
 * to bytes, a row's hidden values collected, a one-channel read image, and the out-of-model
 * message a typed frequency should get.
 */
#include "Fixtures.h"

std::unique_ptr<TWorkspace> NewWorkspace(int modelPosition)
{
    auto ws = std::make_unique<TWorkspace>();
    BuildWorkspace(*ws);
    StartWithModel(*ws, *ws->Models.Item(modelPosition));
    // Building the workspace and picking its model would otherwise count as an unsaved change.
    ws->All.Modified = false;
    return ws;
}

void TypeChannel(TWorkspace &ws, int channel, const QString &rx, const QString &tx)
{
    const int row = TChannelStore::RowOfChannel(channel);
    ws.Channels.SetForeText(TChannelStore::ColRx, row, rx);
    // Only the default null tx skips TX; an empty but non-null string is still typed.
    if (!tx.isNull())
        ws.Channels.SetForeText(TChannelStore::ColTx, row, tx);
}

QByteArray Hex(const char *spaced)
{
    // "25 06 60 44" becomes "25066044", then the four bytes 0x25 0x06 0x60 0x44.
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

QStringList RowHiddens(const TChannelStore &store, int row)
{
    QStringList out;
    for (int col = TChannelStore::ColNumber; col <= TChannelStore::ColBusyLockout; ++col)
        out.append(store.Hidden(col, row));
    return out;
}

TImageValues OneChannelRead(const TWorkspace &ws)
{
    TImageValues read;
    read.model = ws.Models.Item(0);
    read.modelCode = read.model->Code;
    read.bandText = read.model->DefaultBand;
    read.channels.resize(16);
    // Index 2 is the third of the 16 slots, so channel 3.
    read.channels[2] = TChannelValues{.Rx = 462.5, .Tx = 467.5, .TxPower = 1};
    return read;
}

QString OutsideModelMessage(const TWorkspace &ws, const QString &typed, const QString &putIn)
{
    // A typed value above the upper limit takes AboveModel with that limit; any other value takes
    // BelowModel with the lower limit.
    const bool above = typed.trimmed().toDouble() > ws.All.ModelUpperLimit;
    const QString &text = above ? ws.Language.AboveModel : ws.Language.BelowModel;
    return text.arg(typed.trimmed(), ws.All.ModelName,
                    QString::number(above ? ws.All.ModelUpperLimit : ws.All.ModelLowerLimit), putIn);
}
