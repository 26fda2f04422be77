#pragma once
// One memory image as typed values, wherever it is held: a data file decodes
// to one and is encoded from one, a read produces one and a write sends one,
// an undo step keeps one, and the report, export and info read one. Nothing
// in it depends on the language the program shows.

#include "core/image/AllClass.h"
#include "core/image/WriteRead.h"

#include <QString>
#include <optional>
#include <vector>

class TMacType;

struct TImageValues {
    const TMacType *model = nullptr; // the model whose layout the image has
    QString modelCode; // as the model and band block holds it; it may name another model
    QString bandText;  // band list text of the block's band code ("400-470")
    std::vector<std::optional<TChannelValues>> channels; // index k-1 for channel k; none: no channel
    TEnMsg messages;
    TFun fun;

    // Channel k (1 for the first); none for an empty row or a k outside the list.
    std::optional<TChannelValues> Channel(int k) const
    {
        return k >= 1 && size_t(k) <= channels.size() ? channels[size_t(k) - 1] : std::nullopt;
    }
    bool operator==(const TImageValues &) const = default;
};
