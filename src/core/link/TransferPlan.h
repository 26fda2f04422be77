#pragma once
// What a transfer moves: the address map of a model, the blocks a write
// sends (encoded from an image) and what a read's blocks become (an image,
// taken into a workspace only when the whole read succeeded). No I/O here;
// the link and the simulated radio both use it.
//
// For the catalogue models (16 channels, 39 extra blocks) the order is
//   0 (header), 16..256 (channels 1..16), 896, 912 (message A),
//   928, 944 (message B), 960 (basic settings), 976 (model and band),
//   688 (extended settings)
// and, for a model of more than 16 channels, the write adds the bitmap
// blocks 704, 720, 736, 752.

#include "core/base/MacType.h"
#include "core/image/ImageValues.h"
#include "core/workspace/ImageCheck.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

class TMacType;
struct TWorkspace;

enum class TBlockKind {
    Header, Channel, MessageA1, MessageA2, MessageB1, MessageB2,
    BasicSettings, ModelBand, ExtendedSettings,
    UsedBitmap1, UsedBitmap2, ScanBitmap1, ScanBitmap2,
};

struct TBlockSlot {
    int address = 0;
    TBlockKind kind = TBlockKind::Header;
    int channel = 0;      // 1..N for channel blocks, else 0
    bool frameY = false;  // sent with 0x59 frames (extended settings)
};

// The blocks a read asks for, in order (N + 8 of them).
QList<TBlockSlot> ReadMap(const TMacType &model);
// The blocks a write sends, in order (N + 8, or N + 12 with bitmaps).
QList<TBlockSlot> WriteMap(const TMacType &model);
// Progress maximum: read N + 6; write N + 6, or N + 10 when N > 16.
int ReadProgressMaximum(const TMacType &model);
int WriteProgressMaximum(const TMacType &model);

struct TPlannedBlock {
    TBlockSlot slot;
    TBlock bytes{};
};

struct TWritePlan {
    std::vector<TPlannedBlock> blocks;
    QString channelUsedFlags; // "1"/"0" per channel, as the write builds them
    QString scanAddFlags;
};

// Encodes every block of a write of image (its model's layout): the
// channels, the messages, the settings, modelCode and the band code of
// bandText. The header goes as sixteen 0xFF. Nothing is sent.
TWritePlan BuildWritePlan(const TImageValues &image, const TFrqList &bands);

// Decodes the blocks of a read (in ReadMap order, one per slot) of model
// into result; the settings as read. False, result
// untouched, when blocks does not match the map.
bool DecodeReadBlocks(const TMacType &model, const QList<TBlockSlot> &map,
                      const std::vector<TBlock> &blocks, const TFrqList &bands,
                      TImageValues &result);

// The values of a read (blocks as DecodeReadBlocks takes them) that the
// radio does not know, named as a data file of the same memory names them
// (CheckImageBlocks); none when blocks does not match the map.
QList<TImageFinding> CheckReadBlocks(const TMacType &model, const QList<TBlockSlot> &map,
                                     const std::vector<TBlock> &blocks);

// Takes a complete read into the workspace as the radio holds it, as a data
// file is taken (TakeImage): a setting outside its list stays what it is,
// so that a file saved from the read holds what the radio holds. Modified
// set.
void TakeReadImage(TWorkspace &ws, const TImageValues &image);
