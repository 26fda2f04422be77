#pragma once
// The texts an image is shown with, in one language: the channel table's
// column titles and option texts, the function settings' captions and
// items, and the message table. What the compare list and the channel sheet
// word their values with.

#include "core/base/MessageTable.h"
#include "core/editing/ChannelLanguage.h"
#include "core/localisation/WindowTexts.h"

#include <QString>

struct TImageTexts {
    TChannelLanguage channels; // column titles, none text, option lists
    TWindowTexts settings;     // section fBFunSet: setting captions and items
    TLanguage messages;        // Open and Close, and the captions of the messages

    // The texts of the language file at languageFile (empty: built in).
    TImageTexts(const QString &languageFile, const TLanguage &messages);
};
