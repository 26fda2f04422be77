/*
 * Builds catalogue workspaces for the fuzz runs, one of them with a few channels, tones, messages
 * and function settings filled in. TWorkspaceContent flattens what a user sees (model, band,
 * channel cells, messages, function settings) into values that compare with ==. A workspace can
 * then be checked after a round trip: ReopenedAsDataFile goes through the data file, and
 * ReadBackFromRadio goes through the radio's memory image. Either one returns null when the way
 * back fails.
 */
#include "FuzzWorkspace.h"

#include "core/workspace/DataFile.h"
#include "sim/RadioSim.h"

#include <QDateTime>

std::unique_ptr<TWorkspace> FuzzWorkspace(int position)
{
    auto ws = std::make_unique<TWorkspace>();
    BuildWorkspace(*ws);
    StartWithModel(*ws, *ws->Models.Item(position));
    return ws;
}

std::unique_ptr<TWorkspace> FilledFuzzWorkspace(int position)
{
    auto ws = FuzzWorkspace(position);
    TChannelStore &table = ws->Channels;
    // Typed RX first, as a user does.
    const auto row = &TChannelStore::RowOfChannel;
    // Frequencies are offsets from the band's lower limit, written with five decimals; with a
    // lower limit of 400 the first channel gets "400.00625".
    const double lower = ws->All.BandLowerLimit;
    table.SetForeText(TChannelStore::ColRx, row(1), QString::number(lower + 0.00625, 'f', 5));
    table.SetForeText(TChannelStore::ColRx, row(2), QString::number(lower + 1.125, 'f', 5));
    table.SetForeText(TChannelStore::ColTx, row(2), QString::number(lower + 2.5, 'f', 5));
    table.SetForeText(TChannelStore::ColRx, row(16), QString::number(lower + 3.99375, 'f', 5));
    table.SetText(TChannelStore::ColDec, row(2), QStringLiteral("67.0"));
    table.SetText(TChannelStore::ColEnc, row(3), QStringLiteral("D023N"));
    ws->EnMsg.MessageA = QStringLiteral("HELLO ORVEL 12345678901234567890");
    ws->EnMsg.MessageB = QStringLiteral("Second message");
    ws->Fun.SquelchLevel = 7;
    ws->Fun.SideKey = 2;
    ws->Fun.VoxGainLevel = 3;
    return ws;
}

TWorkspaceContent::TWorkspaceContent(const TWorkspace &ws)
    : model(ws.All.ModelName), modelCode(ws.All.ModelCode), band(ws.All.BandText), messages(ws.EnMsg),
      fun(ws.Fun)
{
    // Channels are numbered from 1. Each one becomes a single string of every column's text and
    // hidden value from ColRx to ColBusyLockout, joined by '|', so tables compare row by row.
    for (int k = 1; k <= ws.Channels.ChannelCount(); ++k) {
        const int row = TChannelStore::RowOfChannel(k);
        QStringList cells;
        for (int col = TChannelStore::ColRx; col <= TChannelStore::ColBusyLockout; ++col)
            cells << ws.Channels.Text(col, row) << ws.Channels.Hidden(col, row);
        table << cells.join(u'|');
    }
}

bool TWorkspaceContent::operator==(const TWorkspaceContent &other) const
{
    return model == other.model && modelCode == other.modelCode && band == other.band && table == other.table
           && messages.MessageA == other.messages.MessageA && messages.MessageB == other.messages.MessageB
           && fun == other.fun;
}

std::unique_ptr<TWorkspace> ReopenedAsDataFile(TWorkspace &ws)
{
    // A fixed time keeps the image independent of when the fuzzer runs.
    const QByteArray image = EncodeDataFile(ws, QDateTime(QDate(2026, 1, 2), QTime(3, 4)));
    auto back = FuzzWorkspace(0);
    if (!DecodeDataFile(image, *back).ok())
        return nullptr;
    return back;
}

std::unique_ptr<TWorkspace> ReadBackFromRadio(const TWorkspace &ws)
{
    auto back = std::make_unique<TWorkspace>();
    BuildWorkspace(*back);
    // The memory image is decoded with the current model's code into a workspace that was only
    // built, with no model started.
    if (!WorkspaceFromMemory(MemoryFromWorkspace(ws), ws.All.CurrentModel->Code, *back))
        return nullptr;
    return back;
}
