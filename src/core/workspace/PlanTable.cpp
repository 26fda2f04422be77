/*
 * Turns a channel plan into channels of a workspace through ImportChannelFile, then can give every
 * channel one tone. MakePlanTable imports straight into ws after resetting it. InsertPlanChannels
 * imports into a scratch workspace made from ws, then copies that scratch table's channels into ws
 * from channel first on.
 */
#include "core/workspace/PlanTable.h"

#include "core/workspace/ImportScratch.h"
#include "core/workspace/Workspace.h"

void SetToneOfEveryChannel(TChannelStore &store, const QString &tone)
{
    // No update is begun for an empty tone, so the store sends no change notice.
    if (tone.isEmpty())
        return;
    store.BeginUpdate();
    for (int k = 1; k <= store.ChannelCount(); ++k) {
        const int row = TChannelStore::RowOfChannel(k);
        std::optional<TChannelValues> channel = store.ReadChannelRow(row);
        // Unused rows are skipped, so the tone never turns an empty row into a channel.
        if (!channel)
            continue;
        channel->DecTone = channel->EncTone = tone;
        store.FillChannelRow(row, *channel);
    }
    store.EndUpdate();
}

void StartPlanTable(TWorkspace &ws, const TMacType &model, const QString &band)
{
    SelectModel(ws.All, model);
    SelectBand(ws.All, band);
    ResetSettings(ws.Fun, ws.EnMsg);
    ws.Channels.ResetRows();
}

TChannelFileImport MakePlanTable(TWorkspace &ws, const TChannelFile &plan, const TMacType &model,
                                 const QString &band, const TListChoice &choice, const QString &tone)
{
    StartPlanTable(ws, model, band);
    const TChannelFileImport result = ImportChannelFile(plan, ws.Channels, ws.All, choice);
    SetToneOfEveryChannel(ws.Channels, tone);
    return result;
}

int InsertPlanChannels(TWorkspace &ws, const TChannelFile &plan, const TListChoice &choice, const QString &tone,
                       int first)
{
    TWorkspace scratch;
    PrepareImport(scratch, ws);
    // PrepareImport copied ws's channels into scratch; they are cleared so that only the plan's
    // rows are copied back.
    scratch.Channels.ResetRows();
    ImportChannelFile(plan, scratch.Channels, scratch.All, choice);
    SetToneOfEveryChannel(scratch.Channels, tone);
    int filled = 0;
    ws.Channels.BeginUpdate();
    // Empty scratch rows are skipped, so the plan's channels land on consecutive channels of ws.
    // The loop stops once the next target would pass ws's last channel. Example: first 95 in a
    // 100-channel table takes at most 6 channels.
    for (int k = 1; k <= scratch.Channels.ChannelCount() && first + filled <= ws.Channels.ChannelCount(); ++k) {
        const std::optional<TChannelValues> channel = scratch.Channels.ReadChannelRow(TChannelStore::RowOfChannel(k));
        if (!channel)
            continue;
        ws.Channels.SetChannel(TChannelStore::RowOfChannel(first + filled), channel);
        ++filled;
    }
    ws.Channels.EndUpdate();
    // Only rows actually written are counted; no history step is recorded here.
    return filled;
}
