/*
 * Maps the function settings to block bytes through the Layout table of member pointers, so Encode
 * and Decode share one field order and one byte per field.
 */
#include "core/image/blocks/ExtendedSettingsBlock.h"

#include "core/image/AllClass.h"

namespace {

// Byte k of the block holds Layout[k].
constexpr int TFun::*Layout[] = {
    &TFun::VoicePrompt,      &TFun::VoiceLanguage,       &TFun::ScanMode,
    &TFun::VoxFunction,      &TFun::VoxGainLevel,        &TFun::VoxInhibitOnReceive,
    &TFun::LowVolInhibitTx,  &TFun::HighVolInhibitTx,    &TFun::InceptAlarm,
    &TFun::FmRadio,
};

} // namespace

void TExtendedSettingsBlock::Encode(TBlock &block, const TFun &fun)
{
    // Blanking first leaves every byte past the table erased.
    TBlankBlock::Fill(block);
    for (size_t i = 0; i < std::size(Layout); ++i)
        block[i] = static_cast<uint8_t>(fun.*Layout[i]);
}

void TExtendedSettingsBlock::Decode(const TBlock &block, TFun &fun)
{
    for (size_t i = 0; i < std::size(Layout); ++i)
        fun.*Layout[i] = block[i];
}
