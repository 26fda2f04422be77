#include "core/link/WriteCheck.h"

#include "core/workspace/Workspace.h"
#include "core/link/TransferPlan.h"

namespace {

// The blocks a write sends that carry values, laid out for the check.
TImageBlocks WrittenBlocks(const TWorkspace &ws, const TMacType &model)
{
    TImageBlocks blocks;
    TBlock blank;
    TBWriteRead::FillBlank(blank);
    blocks.channels.assign(size_t(model.ChannelCount), blank);
    for (const TPlannedBlock &planned : BuildWritePlan(ws).blocks) {
        switch (planned.slot.kind) {
        case TBlockKind::Channel:
            if (planned.slot.channel >= 1 && planned.slot.channel <= model.ChannelCount)
                blocks.channels[size_t(planned.slot.channel - 1)] = planned.bytes;
            break;
        case TBlockKind::BasicSettings:
            blocks.basicSettings = planned.bytes;
            break;
        case TBlockKind::ExtendedSettings:
            blocks.extendedSettings = planned.bytes;
            break;
        default: // header, model and band, messages and bitmaps: nothing the check looks at
            break;
        }
    }
    return blocks;
}

} // namespace

QList<TImageFinding> CheckWrite(const TWorkspace &ws)
{
    const TMacType *model = ws.All.CurrentModel;
    return model ? CheckWrite(ws, *model) : QList<TImageFinding>{};
}

QList<TImageFinding> CheckWrite(const TWorkspace &ws, const TMacType &radio)
{
    const TMacType *model = ws.All.CurrentModel;
    if (!model)
        return {};
    return CheckImageBlocks(WrittenBlocks(ws, *model), radio);
}
