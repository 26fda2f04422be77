#pragma once
// The Tag values a language file's translation reads as markers on a list or
// grid. Tag is an integer that components also use for their own purposes
// (menu command numbers, the index of a choice), so the markers are negative.
// Widget-free, so that code which rebuilds a window's texts from the
// language file without the window (the report, orvel-cli) reads the same
// markers.
enum TTranslationTag : int {
    TagKeepItems = -2,     // the items or titles stay as they are
    TagFirstItemOnly = -3, // only item 0 is translated (a tone list's none text)
};

// How many of a list's count items a language file translates under tag.
constexpr int TranslatedItemCount(int tag, int count)
{
    if (tag == TagKeepItems)
        return 0;
    return tag == TagFirstItemOnly && count > 1 ? 1 : count;
}
