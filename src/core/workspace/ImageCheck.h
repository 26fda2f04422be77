#pragma once
// The values of a memory image that the radio does not know: function
// settings outside their ranges and channel blocks that hold no channel the
// channel table would take. The check reads blocks and changes nothing; the
// data file hands it the blocks it was opened from (so a value that decoding
// drops or replaces is still seen), a write the blocks it is about to send.
//
// The rules are the program's own:
// - a setting is known when NormalizeSettings would keep it as it is (it
//   is one of its list's values);
// - a channel block is blank (sixteen FF: no channel) or a channel whose RX,
//   and TX when it has one, lie inside the model's limits and on the channel
//   step (what RoundToStep keeps) and whose tones are each none or a tone
//   the table takes as typed (what CheckToneText keeps). A frequency outside
//   the band but inside the model is the table's warning, not an unknown
//   value; only a check against a band (a write's) names it.
// The model and band block is not looked at: a radio fresh from the factory
// holds it erased, a read names that the band list's first band, and a file
// so read must write back as it was read.

#include "core/image/AllClass.h"
#include "core/image/blocks/Block.h"
#include "core/localisation/Messages.h" // kFindingsShown

#include <QList>
#include <QString>
#include <vector>

class TChannelStore;
class TMacType;


struct TImageFinding {
    enum Kind {
        Setting,      // setting holds value, none of its values
        NoChannel,    // a block that is neither blank nor a channel; value: its bytes
        Unreadable,   // field holds bytes that are no value (TX, a tone code); value: the bytes
        OutsideModel, // field's frequency lies outside the model's limits
        OffStep,      // field's frequency is not on the channel step
        UnknownTone,  // field's tone is none the table takes; value: the tone text
        OutsideBand,  // field's frequency lies inside the model but outside the band checked against
    };
    enum Field { NoField, Rx, Tx, DecTone, EncTone };

    Kind kind = Setting;
    int TFun::*setting = nullptr; // Setting only
    int channel = 0;              // 1..N for the channel kinds, else 0
    Field field = NoField;        // Unreadable, OutsideModel, OffStep, UnknownTone, OutsideBand
    QString value;                // as found, ready to show

    bool operator==(const TImageFinding &) const = default;
};

// The blocks that carry values, wherever a layout keeps them.
struct TImageBlocks {
    std::vector<TBlock> channels; // channel k at index k - 1
    TBlock basicSettings{};
    TBlock extendedSettings{};
};

// Every finding of blocks for model, settings first, then the channels in
// order (at most one finding per field: the first rule it breaks).
// Frequencies are held to the model's limits, whatever band the file names.
QList<TImageFinding> CheckImageBlocks(const TImageBlocks &blocks, const TMacType &model);
// The same, and a frequency on the channel step inside the model but
// outside bandText's limits ("450 - 470MHz") is OutsideBand: what a radio
// written for that band does not receive or send. A band text that does not
// parse checks no band.
QList<TImageFinding> CheckImageBlocks(const TImageBlocks &blocks, const TMacType &model, const QString &bandText);

// The name of a setting as FunFields() spells it ("SquelchLevel").
QString SettingName(int TFun::*setting);
// The channel table's title of a finding's field, in the table's language
// ("RX Frequency"); empty for NoField.
QString FieldTitle(TImageFinding::Field field, const TChannelStore &store);
