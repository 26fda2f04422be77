#pragma once
// The fifteen function settings as a person sees them: one table that the
// function settings dialog builds itself from, and that the report and
// orvel-cli info read, so that all three show a setting with the same
// caption and the same value text in every language.
//
// A row names the dialog's components (their objectNames are the keys of
// the language file's section fBFunSet), the built-in caption and list
// items, the translation marker of the list, the field of TFun and how the
// value shows:
//   Check  a check box, ticked for 1; shown as the messages' Open or Close
//   List   an entry of the list, the value its index; a value without an
//          entry shows no text
//   Gain   the VOX gain spin edit, GainLowest..GainHighest for 0..4 (a value
//          outside shows the nearest end)

#include "core/image/AllClass.h"

#include <QString>
#include <QStringList>
#include <vector>

class TWindowTexts;
struct TLanguage;

namespace FunctionSettingsWindow {
inline constexpr char Name[] = "fBFunSet";            // objectName and section
inline constexpr char Caption[] = "Function Setting"; // built-in window caption
inline constexpr int GainLowest = 1;                  // shown for VoxGainLevel 0
inline constexpr int GainHighest = 5;                 // shown for VoxGainLevel 4
} // namespace FunctionSettingsWindow

struct TFunctionSetting {
    enum Kind { Check, List, Gain };
    // Where the dialog shows the setting.
    enum Group { Options, Lists, Vox };

    const char *component; // the check box, list or spin edit
    const char *label;     // the caption's label; none for a check box (its own text)
    const char *caption;   // built-in
    QStringList items;     // built-in, for a list
    int tag;               // translation marker of a list (0: every item)
    int TFun::*field;
    Kind kind;
    Group group;

    // The component that shows the caption: the label, or the check box.
    const char *CaptionComponent() const { return label ? label : component; }
    // Whether value is one the dialog can show as it is (ticked or not, an
    // entry of the list, a gain 0..4).
    bool Shows(int value) const;
};

// In the report's order: the four option check boxes, the lists top to
// bottom, then the VOX group (its check box, the gain, the inhibit box).
// Within each group this is the dialog's order too.
const std::vector<TFunctionSetting> &FunctionSettings();

// The caption and the list items of a setting as the dialog shows them in a
// language: texts reads the section fBFunSet of its language file.
QString SettingCaption(const TFunctionSetting &setting, const TWindowTexts &texts);
// The caption of the setting held in field; empty for a field of no row.
QString SettingCaption(int TFun::*field, const TWindowTexts &texts);
QStringList SettingItems(const TFunctionSetting &setting, const TWindowTexts &texts);

// The text the dialog shows for value: items are SettingItems; a check box
// reads as messages.Open when ticked, else messages.Close.
QString SettingValueText(const TFunctionSetting &setting, const QStringList &items, int value,
                         const TLanguage &messages);

// One setting as shown: its caption and its value's text.
struct TSettingRow {
    QString caption;
    QString value;
};

// Every setting of fun in table order, as the dialog shows it in the
// language of texts and messages.
std::vector<TSettingRow> ShownSettings(const TFun &fun, const TWindowTexts &texts, const TLanguage &messages);
