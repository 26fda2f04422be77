/*
 * Sets up a workspace's fixed parts, and starts it on a model with an empty table.
 */
#include "core/workspace/Workspace.h"

void BuildWorkspace(TWorkspace &ws)
{
    ws.All.TestOnlineVisible = false;
    BuildBandList(ws.Bands);
    BuildCatalogue(ws.Models, ws.All);
    ResetSettings(ws.Fun, ws.EnMsg);
    SetBuiltInMessages(ws.Language);
}

void StartWithModel(TWorkspace &ws, const TMacType &model)
{
    SelectModel(ws.All, model);
    SelectBand(ws.All, model.DefaultBand);
    ws.Channels.ResetRows();
    // Reset last, so the history's first state is the emptied table of the new model.
    ws.History.Reset(ws);
}
