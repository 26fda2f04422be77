#pragma once
// The values of a memory image that the radio does not know: function
// settings outside their ranges, a band the model does not have, and channel
// blocks that hold no channel the channel table would take. The check reads
// blocks and changes nothing; the data file hands it the blocks it was opened
// from (so a value that decoding drops or replaces is still seen), a write
// the blocks it is about to send.
//
// The rules are the program's own:
// - a setting is known when NormalizeSettings would keep it as it is (the
//   ranges a read from the radio is held to);
// - a band is known when the band list has its code and the model offers it;
// - a channel block is blank (sixteen FF: no channel) or a channel whose RX,
//   and TX when it has one, lie inside the model's limits and on the channel
//   step (what RoundToStep keeps) and whose tones are each none or a tone
//   the table takes as typed (what CheckToneText keeps). A frequency outside
//   the band but inside the model is the table's warning, not an unknown
//   value.

#include "image/AllClass.h"
#include "image/blocks/Block.h"

#include <QList>
#include <QString>
#include <vector>

class TChannelStore;
class TFrqList;
class TMacType;

// How many findings a message names before it says how many more there are.
inline constexpr int kFindingsShown = 20;

struct TImageFinding {
    enum Kind {
        Setting,      // setting holds value, none of its values
        Band,         // value: the band text, or the code ("0x12") the band list lacks
        NoChannel,    // a block that is neither blank nor a channel; value: its bytes
        Unreadable,   // field holds bytes that are no value (TX, a tone code); value: the bytes
        OutsideModel, // field's frequency lies outside the model's limits
        OffStep,      // field's frequency is not on the channel step
        UnknownTone,  // field's tone is none the table takes; value: the tone text
    };
    enum Field { NoField, Rx, Tx, DecTone, EncTone };

    Kind kind = Setting;
    int TFun::*setting = nullptr; // Setting only
    int channel = 0;              // 1..N for the channel kinds, else 0
    Field field = NoField;        // Unreadable, OutsideModel, OffStep, UnknownTone
    QString value;                // as found, ready to show

    bool operator==(const TImageFinding &) const = default;
};

// The blocks that carry values, wherever a layout keeps them.
struct TImageBlocks {
    std::vector<TBlock> channels; // channel k at index k - 1
    TBlock basicSettings{};
    TBlock extendedSettings{};
    TBlock modelBand{};
};

// Every finding of blocks for model, settings first, then the band, then
// the channels in order (at most one finding per field: the first rule it
// breaks). Frequencies are held to the model's limits whatever band the
// model and band block names.
QList<TImageFinding> CheckImageBlocks(const TImageBlocks &blocks, const TMacType &model, const TFrqList &bands);

// The name of a setting as FunFields() spells it ("SquelchLevel").
QString SettingName(int TFun::*setting);
// The channel table's title of a finding's field, in the table's language
// ("RX Frequency"); empty for NoField.
QString FieldTitle(TImageFinding::Field field, const TChannelStore &store);
