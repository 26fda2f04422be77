/*
 * Lays out which 16-byte blocks a read or a write moves for a model, and in what order. It also
 * turns an image into encoded write blocks, and read blocks back into an image. Both maps start
 * from the same list, and the write map adds four bitmap blocks for models that have them.
 * BuildWritePlan, DecodeReadBlocks and CheckReadBlocks walk a map slot by slot, so the blocks a
 * transfer moves must match its map in order and length.
 */
#include "core/link/TransferPlan.h"

#include "core/workspace/Workspace.h"
#include "core/workspace/ImageContent.h"

namespace {

// Every block is this many bytes, and addresses step by it: the header is at 0 and channel k at 16
// * k, so channels 1 to N fill 16 to 16 * N.
constexpr int kBlockBytes = 16;
// The extended settings block lies among the reserved blocks, at the same
// address for every model; the bitmap blocks follow it.
constexpr int kExtendedSettingsAddress = 688;
// This is right after the extended settings block (688 + 16), so the four bitmap blocks of the
// write map land at 704, 720, 736 and 752.
constexpr int kFirstBitmapAddress = 704;

// Block addresses after the reserved blocks, counted from 16 * (N + M).
enum AfterReserved {
    // Starts at 1 because index 0 would be 16 * (N + M) itself; the values follow one another, so
    // MessageA1At to ModelBandAt are 1 to 6.
    MessageA1At = 1, MessageA2At, MessageB1At, MessageB2At, BasicSettingsAt, ModelBandAt,
};

// For example, ChannelCount 20 and ExtraBlocks 4 put index 1 (MessageA1) at 16 * 25 = 400 and
// index 6 (ModelBand) at 16 * 30 = 480.
int tailAddress(const TMacType &model, int index)
{
    return kBlockBytes * (model.ChannelCount + model.ExtraBlocks + index);
}

// The blocks both transfers move, in the order they move them.
QList<TBlockSlot> commonMap(const TMacType &model)
{
    QList<TBlockSlot> map;
    map.append({0, TBlockKind::Header});
    for (int k = 1; k <= model.ChannelCount; ++k)
        map.append({kBlockBytes * k, TBlockKind::Channel, k});
    map.append({tailAddress(model, MessageA1At), TBlockKind::MessageA1});
    map.append({tailAddress(model, MessageA2At), TBlockKind::MessageA2});
    map.append({tailAddress(model, MessageB1At), TBlockKind::MessageB1});
    map.append({tailAddress(model, MessageB2At), TBlockKind::MessageB2});
    map.append({tailAddress(model, BasicSettingsAt), TBlockKind::BasicSettings});
    map.append({tailAddress(model, ModelBandAt), TBlockKind::ModelBand});
    map.append({kExtendedSettingsAddress, TBlockKind::ExtendedSettings, 0, true});
    return map;
}

} // namespace

QList<TBlockSlot> ReadMap(const TMacType &model)
{
    return commonMap(model);
}

QList<TBlockSlot> WriteMap(const TMacType &model)
{
    QList<TBlockSlot> map = commonMap(model);
    // Only models that have bitmaps get the four bitmap blocks, and the read map never holds them.
    if (ImageContent::HasBitmaps(model)) {
        int address = kFirstBitmapAddress;
        for (TBlockKind kind : {TBlockKind::UsedBitmap1, TBlockKind::UsedBitmap2, TBlockKind::ScanBitmap1,
                                TBlockKind::ScanBitmap2}) {
            map.append({address, kind});
            address += kBlockBytes;
        }
    }
    return map;
}

int ReadProgressMaximum(const TMacType &model)
{
    // One step per channel plus six, so 20 channels give 26.
    return model.ChannelCount + 6;
}

int WriteProgressMaximum(const TMacType &model)
{
    // Four more with bitmaps, one per bitmap block, so 20 channels give 30 with bitmaps and 26
    // without.
    return model.ChannelCount + (ImageContent::HasBitmaps(model) ? 10 : 6);
}

TWritePlan BuildWritePlan(const TImageValues &image, const TFrqList &bands)
{
    TWritePlan plan;
    // Without a model there is no layout, and the plan comes back with no blocks.
    if (!image.model)
        return plan;
    const QList<TBlockSlot> map = WriteMap(*image.model);
    // Channels come before the bitmaps in the map, so the flags are complete
    // by the time a bitmap block is encoded.
    for (const TBlockSlot &slot : map) {
        TPlannedBlock planned{slot, {}};
        TBlock &b = planned.bytes;
        switch (slot.kind) {
        case TBlockKind::Header:
            TBWriteRead::FillBlank(b);
            break;
        case TBlockKind::Channel:
            // Besides filling b, each channel sets its entries in the plan's used and scan flags,
            // which the bitmap cases below turn into blocks.
            ImageContent::EncodeChannelSlot(image.Channel(slot.channel), b, plan.channelUsedFlags,
                                            plan.scanAddFlags);
            break;
        case TBlockKind::MessageA1:
        case TBlockKind::MessageA2:
            // The bool picks the second half of the message, so one message fills two blocks; the
            // bitmap cases split their flags the same way.
            ImageContent::EncodeMessageHalf(b, image.messages.MessageA, slot.kind == TBlockKind::MessageA2);
            break;
        case TBlockKind::MessageB1:
        case TBlockKind::MessageB2:
            ImageContent::EncodeMessageHalf(b, image.messages.MessageB, slot.kind == TBlockKind::MessageB2);
            break;
        case TBlockKind::BasicSettings:
            TBWriteRead::EncodeBasicSettings(b, image.fun);
            break;
        case TBlockKind::ModelBand:
            TBWriteRead::EncodeModelBand(b, image.modelCode, bands.CodeOf(image.bandText));
            break;
        case TBlockKind::ExtendedSettings:
            TBWriteRead::EncodeExtendedSettings(b, image.fun);
            break;
        case TBlockKind::UsedBitmap1:
        case TBlockKind::UsedBitmap2:
            ImageContent::EncodeBitmapPart(b, plan.channelUsedFlags, slot.kind == TBlockKind::UsedBitmap2);
            break;
        case TBlockKind::ScanBitmap1:
        case TBlockKind::ScanBitmap2:
            ImageContent::EncodeBitmapPart(b, plan.scanAddFlags, slot.kind == TBlockKind::ScanBitmap2);
            break;
        }
        plan.blocks.push_back(planned);
    }
    return plan;
}

bool DecodeReadBlocks(const TMacType &model, const QList<TBlockSlot> &map, const std::vector<TBlock> &blocks,
                      const TFrqList &bands, TImageValues &result)
{
    // A read that did not bring one block per slot decodes nothing, and result is left as it was.
    if (size_t(map.size()) != blocks.size())
        return false;
    // Decoding goes into a local image that replaces result only at the end, so any false return
    // leaves the caller's image unchanged.
    TImageValues decoded;
    decoded.model = &model;
    decoded.channels.resize(size_t(model.ChannelCount));
    // Message halves arrive one block at a time; join them once all are in.
    TBlock messageBlocks[4];
    // A message half that the map does not hold is decoded from a blank block.
    for (TBlock &b : messageBlocks)
        TBWriteRead::FillBlank(b);
    for (qsizetype i = 0; i < map.size(); ++i) {
        const TBlockSlot &slot = map[i];
        const TBlock &b = blocks[size_t(i)];
        switch (slot.kind) {
        case TBlockKind::Header: // what a radio holds there is never used
            break;
        case TBlockKind::Channel:
            if (slot.channel < 1 || slot.channel > model.ChannelCount)
                return false;
            decoded.channels[size_t(slot.channel - 1)] = ImageContent::DecodeChannelBlock(b);
            break;
        case TBlockKind::MessageA1:
            messageBlocks[0] = b;
            break;
        case TBlockKind::MessageA2:
            messageBlocks[1] = b;
            break;
        case TBlockKind::MessageB1:
            messageBlocks[2] = b;
            break;
        case TBlockKind::MessageB2:
            messageBlocks[3] = b;
            break;
        case TBlockKind::BasicSettings:
            TBWriteRead::DecodeBasicSettings(b, decoded.fun);
            break;
        case TBlockKind::ModelBand:
            // This call fills decoded.modelCode from the block and returns the band code, which
            // the band list turns into its text.
            decoded.bandText = bands.TextOf(TBWriteRead::DecodeModelBand(b, decoded.modelCode));
            break;
        case TBlockKind::ExtendedSettings:
            TBWriteRead::DecodeExtendedSettings(b, decoded.fun);
            break;
        case TBlockKind::UsedBitmap1:
        case TBlockKind::UsedBitmap2:
        case TBlockKind::ScanBitmap1:
        case TBlockKind::ScanBitmap2: // the channels themselves say which are used
            break;
        }
    }
    decoded.messages.MessageA = ImageContent::DecodeMessagePair(messageBlocks[0], messageBlocks[1]);
    decoded.messages.MessageB = ImageContent::DecodeMessagePair(messageBlocks[2], messageBlocks[3]);
    result = std::move(decoded);
    return true;
}

QList<TImageFinding> CheckReadBlocks(const TMacType &model, const QList<TBlockSlot> &map,
                                     const std::vector<TBlock> &blocks)
{
    // A length mismatch gives an empty list, the same as a read with nothing to report.
    if (size_t(map.size()) != blocks.size())
        return {};
    TImageBlocks checked;
    // Channels the map does not deliver stay blank. Only channel, basic settings and extended
    // settings blocks are checked.
    checked.channels.resize(size_t(model.ChannelCount));
    for (TBlock &b : checked.channels)
        TBWriteRead::FillBlank(b);
    for (qsizetype i = 0; i < map.size(); ++i) {
        const TBlockSlot &slot = map[i];
        const TBlock &b = blocks[size_t(i)];
        if (slot.kind == TBlockKind::Channel && slot.channel >= 1 && slot.channel <= model.ChannelCount)
            checked.channels[size_t(slot.channel - 1)] = b;
        else if (slot.kind == TBlockKind::BasicSettings)
            checked.basicSettings = b;
        else if (slot.kind == TBlockKind::ExtendedSettings)
            checked.extendedSettings = b;
    }
    return CheckImageBlocks(checked, model);
}

void TakeReadImage(TWorkspace &ws, const TImageValues &image)
{
    if (!image.model)
        return;
    // After a read the workspace counts as changed.
    TakeImage(ws, image);
    ws.All.Modified = true;
}
