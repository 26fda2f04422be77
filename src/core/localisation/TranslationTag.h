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
