/*
 * Implements the block codec's single entry point by forwarding each call unchanged to the block
 * class that owns that layout, or to the shared hex helpers. Callers therefore never include
 * image/blocks/ themselves. No method here keeps state or checks its input.
 */
#include "core/image/WriteRead.h"

#include "core/image/blocks/BasicSettingsBlock.h"
#include "core/image/blocks/BitmapBlock.h"
#include "core/image/blocks/ChannelBlock.h"
#include "core/image/blocks/ExtendedSettingsBlock.h"
#include "core/image/blocks/HeaderBlock.h"
#include "core/image/blocks/HexText.h"
#include "core/image/blocks/MessageBlock.h"
#include "core/image/blocks/ModelBandBlock.h"

void TBWriteRead::FillBlank(TBlock &block)
{
    TBlankBlock::Fill(block);
}

void TBWriteRead::EncodeHeader(TBlock &block, const QString &identity, const QString &bandDigits,
                               const QString &saveTime)
{
    THeaderBlock::Encode(block, identity, bandDigits, saveTime);
}

void TBWriteRead::DecodeHeader(const TBlock &block, QString &identity, QString &bandDigits,
                               QString &date)
{
    THeaderBlock::Decode(block, identity, bandDigits, date);
}

void TBWriteRead::EncodeChannel(TBlock &block, const TChannelValues &channel)
{
    // The layout belongs to TChannelBlock; a false return means the RX field held no frequency.
    TChannelBlock::Encode(block, channel);
}

bool TBWriteRead::DecodeChannel(const TBlock &block, TChannelValues &channel)
{
    return TChannelBlock::Decode(block, channel);
}

void TBWriteRead::EncodeBasicSettings(TBlock &block, const TFun &fun)
{
    TBasicSettingsBlock::Encode(block, fun);
}

void TBWriteRead::DecodeBasicSettings(const TBlock &block, TFun &fun)
{
    TBasicSettingsBlock::Decode(block, fun);
}

void TBWriteRead::EncodeExtendedSettings(TBlock &block, const TFun &fun)
{
    TExtendedSettingsBlock::Encode(block, fun);
}

void TBWriteRead::DecodeExtendedSettings(const TBlock &block, TFun &fun)
{
    TExtendedSettingsBlock::Decode(block, fun);
}

void TBWriteRead::EncodeMessage(TBlock &block, const QString &text)
{
    TMessageBlock::Encode(block, text);
}

QString TBWriteRead::DecodeMessage(const TBlock &block)
{
    return TMessageBlock::Decode(block);
}

void TBWriteRead::EncodeModelBand(TBlock &block, const QString &modelCode, int bandCode)
{
    TModelBandBlock::Encode(block, modelCode, bandCode);
}

int TBWriteRead::DecodeModelBand(const TBlock &block, QString &modelCode)
{
    // Returns the band code, while the model text comes back through modelCode.
    return TModelBandBlock::Decode(block, modelCode);
}

void TBWriteRead::EncodeBitmap(TBlock &block, const QString &flags)
{
    TBitmapBlock::Encode(block, flags);
}

int TBWriteRead::HexTextToInt(const QString &hex)
{
    // The :: reaches the free function; unqualified, the name would find this static member and
    // call itself without end.
    return ::HexTextToInt(hex);
}

uint8_t TBWriteRead::HexPairToByte(const QString &pair)
{
    // The global qualifier is needed here for the same reason as in HexTextToInt.
    return ::HexPairToByte(pair);
}

bool TBWriteRead::ContainsAnyOf(const QString &set, const QString &text)
{
    // The global qualifier is needed for the same reason as above.
    return ::ContainsAnyOf(set, text);
}
