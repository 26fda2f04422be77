/*
 * Turns channel rows, messages and scan flags into blocks and back, and moves a whole image
 * between TImageValues and a workspace. ImageOf copies the model, ModelCode, BandText, one entry
 * per channel row, the messages and the settings out of the workspace. TakeImage applies the
 * model, code, band, settings and messages before it fills the channel rows, all inside one
 * BeginUpdate/EndUpdate pair.
 */
#include "core/workspace/ImageContent.h"

#include "core/workspace/Workspace.h"

namespace ImageContent {

bool HasBitmaps(const TMacType &model)
{
    // Example: a model of 16 channels has no bitmap blocks; one of 17 has them.
    return model.ChannelCount > BitmapChannels;
}

void EncodeChannelSlot(const std::optional<TChannelValues> &values, TBlock &block, QString &usedFlags,
                       QString &scanFlags)
{
    // An empty slot still appends '0' to both flag strings, so each string keeps one character per
    // slot in step with the blocks.
    if (!values) {
        usedFlags += u'0';
        scanFlags += u'0';
        TBWriteRead::FillBlank(block);
        return;
    }
    usedFlags += u'1';
    // Only a ScanAdd of exactly 1 gives '1'; any other value gives '0'.
    scanFlags += values->ScanAdd == 1 ? u'1' : u'0';
    TBWriteRead::EncodeChannel(block, *values);
}

void EncodeMessageHalf(TBlock &block, const QString &message, int half)
{
    // Example: a 20-character message gives characters 0..15 for half 0 and the last 4 for half 1;
    // QString::mid gives an empty text for a half past the message's end.
    TBWriteRead::EncodeMessage(block, message.mid(half * MessageHalf, MessageHalf));
}

void EncodeBitmapPart(TBlock &block, const QString &flags, int part)
{
    // Part 1 starts at flag index 128; a shorter flag string gives a shorter or empty text.
    TBWriteRead::EncodeBitmap(block, flags.mid(part * FlagsPerBitmap, FlagsPerBitmap));
}

std::optional<TChannelValues> DecodeChannelBlock(const TBlock &block)
{
    TChannelValues channel;
    // The codec writes into a default TChannelValues; when it refuses the block, the caller gets
    // no channel instead of partly filled values.
    if (!TBWriteRead::DecodeChannel(block, channel))
        return std::nullopt;
    return channel;
}

QString DecodeMessagePair(const TBlock &first, const TBlock &second)
{
    return TBWriteRead::DecodeMessage(first) + TBWriteRead::DecodeMessage(second);
}

} // namespace ImageContent

namespace {

void ApplyImageValues(TWorkspace &ws, const TImageValues &values)
{
    TALL &all = ws.All;
    SelectModel(all, *values.model);
    all.ModelCode = values.modelCode; // the model and band block has the last word
    SelectBand(all, values.bandText);
    ws.Fun = values.fun;
    ws.EnMsg = values.messages;
}

void FillChannelRows(TChannelStore &store, const std::vector<std::optional<TChannelValues>> &channels)
{
    store.BeginUpdate();
    // Every row is emptied first, so a channel that is none in the list ends up blank instead of
    // keeping what the row held.
    store.ResetRows();
    // Index i is channel i + 1. Rows past the end of the list stay empty.
    for (size_t i = 0; i < channels.size(); ++i)
        if (channels[i])
            store.FillChannelRow(TChannelStore::RowOfChannel(int(i) + 1), *channels[i]);
    store.EndUpdate();
}

} // namespace

TImageValues ImageOf(const TWorkspace &ws)
{
    TImageValues image;
    const TALL &all = ws.All;
    // Without a model the image keeps a null model and no channels, and TakeImage ignores such an
    // image.
    if (!all.CurrentModel)
        return image;
    image.model = all.CurrentModel;
    image.modelCode = all.ModelCode;
    image.bandText = all.BandText;
    for (int k = 1; k <= all.CurrentModel->ChannelCount; ++k)
        image.channels.push_back(ws.Channels.ReadChannelRow(TChannelStore::RowOfChannel(k)));
    image.messages = ws.EnMsg;
    image.fun = ws.Fun;
    return image;
}

void TakeImage(TWorkspace &ws, const TImageValues &image)
{
    // An image without a model changes nothing in the workspace.
    if (!image.model)
        return;
    ApplyImageValues(ws, image);
    FillChannelRows(ws.Channels, image.channels);
}
