#pragma once
// The content of a memory image apart from where its blocks lie: how a
// channel row, a message half and a bitmap part become blocks, and how a
// decoded image is taken into the workspace and read back out of it. The data file and the radio
// transfers lay the same blocks out differently; both build them here.

#include "core/image/ImageValues.h"

#include <QString>
#include <optional>
#include <vector>

class TChannelStore;
class TMacType;
struct TWorkspace;

namespace ImageContent {

inline constexpr int MessageHalf = 16;     // characters per message block
inline constexpr int FlagsPerBitmap = 128; // flags per bitmap block
inline constexpr int BitmapChannels = 16;  // more channels than this add the bitmap blocks

bool HasBitmaps(const TMacType &model);

// A channel as a block, a blank block for a row without a channel; appends
// its "1"/"0" to usedFlags and scanFlags.
void EncodeChannelSlot(const std::optional<TChannelValues> &channel, TBlock &block, QString &usedFlags,
                       QString &scanFlags);
// Characters 1..16 (half 0) or 17..32 (half 1) of message.
void EncodeMessageHalf(TBlock &block, const QString &message, int half);
// Flags 1..128 (part 0) or 129..256 (part 1).
void EncodeBitmapPart(TBlock &block, const QString &flags, int part);

// A channel block as a channel, none when the codec does not take it as one.
// Starts from empty tone texts, so an invalid tone code gives no tone.
std::optional<TChannelValues> DecodeChannelBlock(const TBlock &block);
// A message from its two blocks.
QString DecodeMessagePair(const TBlock &first, const TBlock &second);

} // namespace ImageContent

// The image the workspace holds: its current model, ModelCode, BandText,
// the channel table, the settings and the messages. Empty (no model) before
// a model is chosen.
TImageValues ImageOf(const TWorkspace &ws);
// Takes a whole image into the workspace: SelectModel, ModelCode from the
// model and band block, the band through SelectBand, the settings, the
// messages, then every channel into its row (one change notice). Modified
// and the history are left alone.
void TakeImage(TWorkspace &ws, const TImageValues &image);
