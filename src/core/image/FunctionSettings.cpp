/*
 * Holds the single table of function settings and turns each row into what a person sees. Captions
 * and list items come from the language's window texts, and the value text is chosen by the row's
 * kind. FunctionSettings builds the table once. SettingCaption, SettingItems and SettingValueText
 * each read one row, and ShownSettings runs them over every row against one TFun. The field-based
 * SettingCaption finds its row by comparing pointers to members.
 */
#include "core/image/FunctionSettings.h"

#include "core/base/MessageTable.h"
#include "core/localisation/TranslationTag.h"
#include "core/localisation/WindowTexts.h"

#include <algorithm>

namespace {
namespace W = FunctionSettingsWindow;
using S = TFunctionSetting;

// The number of gain values the spin edit offers: 5 - 1 + 1 = 5, so stored levels run 0..4.
constexpr int GainLevels = W::GainHighest - W::GainLowest + 1;
} // namespace

bool TFunctionSetting::Shows(int value) const
{
    // A check box holds only 0 or 1, and a list value must index a built-in item; any other value
    // is one the dialog cannot show as it is.
    switch (kind) {
    case Check: return value == 0 || value == 1;
    case List: return value >= 0 && value < items.size();
    case Gain: return value >= 0 && value < GainLevels;
    }
    return false;
}

const std::vector<TFunctionSetting> &FunctionSettings()
{
    // This list is built on every call, but only the static initialiser below reads it, and that
    // runs just on the first call.
    const QStringList offOn{QStringLiteral("Off"), QStringLiteral("On")};
    static const std::vector<TFunctionSetting> settings{
        {"cbBattSave", nullptr, "Battery Save", {}, 0, &TFun::BatterySave, S::Check, S::Options},
        {"cbBeepTone", nullptr, "Clew Voice", {}, 0, &TFun::ClewVoice, S::Check, S::Options},
        {"cbVolhigh", nullptr, "High Vol Inhibit Tx", {}, 0, &TFun::HighVolInhibitTx, S::Check, S::Options},
        {"cbVolLow", nullptr, "Low Vol Inhibit Tx", {}, 0, &TFun::LowVolInhibitTx, S::Check, S::Options},
        {"cbSQvelch", "Label1", "Squelch level", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
         TagKeepItems, &TFun::SquelchLevel, S::List, S::Lists},
        {"cbMonikey", "Label2", "Side Key", {"Off", "Monmome", "H/L Power", "Alarm"}, 0, &TFun::SideKey,
         S::List, S::Lists},
        {"cbTxTimeout", "Label3", "TX Time Out",
         {"Off", "30", "60", "90", "120", "150", "180", "210", "240", "270", "300"}, TagFirstItemOnly,
         &TFun::TxTimeOut, S::List, S::Lists},
        {"cxScan", "Label5", "Scan", offOn, 0, &TFun::ScanMode, S::List, S::Lists},
        {"cxWaveof", "Label4", "Voice", offOn, 0, &TFun::VoicePrompt, S::List, S::Lists},
        {"cbVoice", "Label10", "Voice Annunciation", {"English", "Chinese"}, 0, &TFun::VoiceLanguage, S::List,
         S::Lists},
        {"cxAlt", "Label6", "Incept Alarm", offOn, 0, &TFun::InceptAlarm, S::List, S::Lists},
        {"cxFM", "Label7", "FM", {"Interdict", "Turn on"}, 0, &TFun::FmRadio, S::List, S::Lists},
        {"chVoxFun", nullptr, "VOX Function", {}, 0, &TFun::VoxFunction, S::Check, S::Vox},
        {"seVoxLevel", "Label8", "VOX Gain Level", {}, 0, &TFun::VoxGainLevel, S::Gain, S::Vox},
        {"chVoxInhibit", nullptr, "VOX Inhibit OnReceive", {}, 0, &TFun::VoxInhibitOnReceive, S::Check, S::Vox},
    };
    return settings;
}

QString SettingCaption(const TFunctionSetting &setting, const TWindowTexts &texts)
{
    return texts.Caption(QString::fromLatin1(setting.CaptionComponent()), QString::fromLatin1(setting.caption));
}

QStringList SettingItems(const TFunctionSetting &setting, const TWindowTexts &texts)
{
    return texts.Items(QString::fromLatin1(setting.component), setting.items, setting.tag);
}

QString SettingCaption(int TFun::*field, const TWindowTexts &texts)
{
    // The search is linear and the first row whose field matches wins; a field that no row holds
    // gives an empty caption.
    for (const TFunctionSetting &setting : FunctionSettings())
        if (setting.field == field)
            return SettingCaption(setting, texts);
    return {};
}

QString SettingValueText(const TFunctionSetting &setting, const QStringList &items, int value,
                         const TLanguage &messages)
{
    switch (setting.kind) {
    case S::Check:
        // Any value but 1 reads as Close, so a stray 2 from a data file shows as unticked.
        return value == 1 ? messages.Open : messages.Close;
    case S::List:
        // An index outside items gives empty text rather than a wrong entry.
        return value >= 0 && value < items.size() ? items[value] : QString();
    case S::Gain:
        // A value out of range shows the nearest end: 7 clamps to 4 and shows 5, and -3 clamps to
        // 0 and shows 1.
        return QString::number(std::clamp(value, 0, GainLevels - 1) + W::GainLowest);
    }
    return {};
}

std::vector<TSettingRow> ShownSettings(const TFun &fun, const TWindowTexts &texts, const TLanguage &messages)
{
    std::vector<TSettingRow> rows;
    // Items are fetched for each row so a list value appears in the language of texts;
    // fun.*setting.field reads the int that the row names.
    for (const TFunctionSetting &setting : FunctionSettings())
        rows.push_back({SettingCaption(setting, texts),
                        SettingValueText(setting, SettingItems(setting, texts), fun.*setting.field, messages)});
    return rows;
}
