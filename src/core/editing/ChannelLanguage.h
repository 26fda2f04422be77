#pragma once
// The channel table's texts in a language, read from the language file
// without the channel table window: the column definitions (BColText) and
// the list texts (item 0 of cbQT for none; cbfsgl, cbkz, cbHave) of section
// fChInfo, built-in where the file or a key is missing. What the window
// hands the store when it is shown in that language.

#include "core/editing/ChannelTexts.h"

#include <QString>
#include <QStringList>

class TChannelStore;

struct TChannelLanguage {
    QStringList columnDefinitions;
    TChannelTexts texts;
};

// The texts of the language file at languageFile (an empty path: built in).
TChannelLanguage ChannelLanguage(const QString &languageFile);

// Gives store the texts of languageFile, as the channel table window does
// when it is shown: titles, none text and option lists.
void UseChannelLanguage(TChannelStore &store, const QString &languageFile);
