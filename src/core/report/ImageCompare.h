#pragma once
// What differs between two images, field by field: the model and band, each
// channel's cells, each function setting and the two messages. One list for
// orvel-cli diff (as lines or as JSON) and for the compare window of the
// desktop program, so that both name a difference alike.
//
// The first image is "before" and the second "after": a file against a
// file, or the radio against the file about to be written into it.

#include "core/image/ImageValues.h"
#include "core/report/ImageTexts.h"

#include <QJsonValue>
#include <QString>
#include <vector>

struct TDifference {
    enum Kind { Model, Band, Channel, Setting, Message };
    Kind kind = Model;
    int channel = 0; // Channel: 1 for the first
    int column = 0;  // Channel: the channel table's column (2 RX .. 10 Busy Lockout)
    int TFun::*setting = nullptr; // Setting: the field
    // A name that is the same in every language: "rx", "tx", "dec", "enc",
    // "tx_power", "wide_narrow", "scan_add", "beat_shift", "busy_lockout";
    // the setting's field name ("SquelchLevel"); "MessageA", "MessageB";
    // "model"; "band".
    QString key;
    QString caption; // as shown: the column title, the setting's caption, ...
    // As shown; empty where the side has no such value (a channel row
    // without a channel).
    QString before, after;
    // The values as data, the same in every language: a frequency text, a
    // tone text ("" for none), an option index, a setting's stored number,
    // a message, a model code or band text; null where the side has none.
    QJsonValue beforeValue, afterValue;
};

// Every difference, in this order: model, band, the channels from the first
// (each in column order), the settings in the settings table's order, the
// messages. A channel in one image only gives each of its cells against
// nothing. Images of different channel counts are compared up to the
// larger: a channel past the end of one is none there.
std::vector<TDifference> CompareImages(const TImageValues &before, const TImageValues &after,
                                       const TImageTexts &texts);

// "channel 7  RX 457.00000 -> 457.50000", "Squelch Level  5 -> 2",
// "Message A  \"OLD\" -> \"NEW\"", "Model  6842 -> 6841"; a value that is
// not there shows as "-".
QString DifferenceLine(const TDifference &difference, const TLanguage &messages);
