/*
 * Reads the channel table's column definitions and list texts from one section of a language file
 * into a TChannelLanguage, each list falling back to its built-in items where the file has none.
 * UseChannelLanguage then hands the result to a store, definitions first and texts second.
 */
#include "core/editing/ChannelLanguage.h"

#include "core/editing/ChannelStore.h"
#include "core/localisation/TranslationTag.h"
#include "core/localisation/WindowTexts.h"

namespace {
// The channel table window and the components that hold its texts.
constexpr QStringView Window = u"fChInfo";
constexpr QStringView ColumnList = u"BColText";
constexpr QStringView ToneList = u"cbQT"; // its item 0 is the none text
constexpr QStringView PowerList = u"cbfsgl";
constexpr QStringView WideNarrowList = u"cbkz";
constexpr QStringView YesNoList = u"cbHave";

QStringList Items(const TWindowTexts &window, QStringView list, const QStringList &builtIn, int tag = 0)
{
    return window.Items(list.toString(), builtIn, tag);
}
} // namespace

TChannelLanguage ChannelLanguage(const QString &languageFile)
{
    const TWindowTexts window(languageFile, Window.toString());
    const TChannelTexts builtIn = TChannelTexts::BuiltIn();
    TChannelLanguage language;
    language.columnDefinitions = Items(window, ColumnList, BuiltInColumnDefinitions());
    // Only the first item of the tone list is asked for, so the none text alone is read; value(0)
    // gives an empty text if no item comes back.
    language.texts.None = Items(window, ToneList, {builtIn.None}, TagFirstItemOnly).value(0);
    language.texts.Power = Items(window, PowerList, builtIn.Power);
    language.texts.WideNarrow = Items(window, WideNarrowList, builtIn.WideNarrow);
    language.texts.YesNo = Items(window, YesNoList, builtIn.YesNo);
    return language;
}

void UseChannelLanguage(TChannelStore &store, const QString &languageFile)
{
    const TChannelLanguage language = ChannelLanguage(languageFile);
    // The definitions re-set the header titles through the store's writes, while the texts only
    // change what the channel cells show.
    store.SetColumnDefinitions(language.columnDefinitions);
    store.SetTexts(language.texts);
}
