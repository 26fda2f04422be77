/*
 * Fills a separate workspace with ws's model, band, column layout, texts and channels, so an
 * import can be tried while ws is left alone.
 */
#include "core/workspace/ImportScratch.h"

#include "core/interchange/ChannelFile.h"
#include "core/workspace/Workspace.h"

void PrepareImport(TWorkspace &scratch, const TWorkspace &ws)
{
    BuildWorkspace(scratch);
    // The model is looked up by code in scratch's own catalogue; none is selected when ws has no
    // model or the code is not found.
    if (const TMacType *model = ws.All.CurrentModel ? scratch.Models.FindByCode(ws.All.CurrentModel->Code) : nullptr)
        SelectModel(scratch.All, *model);
    SelectBand(scratch.All, ws.All.BandText);
    scratch.Channels.SetColumnDefinitions(ws.Channels.ColumnDefinitions());
    scratch.Channels.SetTexts(ws.Channels.Texts());
    scratch.Channels.ResetRows();
    CopyChannels(ws.Channels, scratch.Channels);
}
