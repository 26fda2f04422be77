#pragma once
// The settings file "SysInfo.Ini": serial port, chosen language, help file
// prefix, picture number, the language list and the display names of the
// languages, whether a write is verified and the folders the file dialogs
// last used, all in section "SysInfo". Read once at start-up; the language
// keys again whenever the language dialog opens; "Com", "DefaultLanguage"
// and "PicID" written back at exit, "VerifyWrite", "DataFolder" and
// "ReportFolder", the recent files and "ManyPorts" too once they differ from what the
// file holds (a file that lacks them holds their defaults, so it gains them
// only when used). The desktop program also writes them as soon as one of
// them changes, so that a crash or a power cut loses none.
//
// The file belongs beside the program, with the other shipped files, where a
// build or a program copied into a writable folder keeps it. An installed
// program never writes into its folders (and often cannot), so its users
// keep their own copy in the per-user configuration folder; until that copy
// exists, the shipped file (the defaults) is read, and the first save starts
// the user's copy from it.

#include "core/base/ShippedFiles.h"

#include <QString>
#include <QStringList>
#include <QStringView>

struct TALL;

namespace SettingsKeys {
inline constexpr QStringView FileName = u"SysInfo.Ini";
inline constexpr QStringView Section = u"SysInfo";
inline constexpr QStringView Com = u"Com";
inline constexpr QStringView DefaultLanguage = u"DefaultLanguage";
inline constexpr QStringView Help = u"Help";
inline constexpr QStringView PicID = u"PicID";
inline constexpr QStringView Language = u"Language";
inline constexpr QStringView VerifyWrite = u"VerifyWrite"; // "1": ticked
inline constexpr QStringView DataFolder = u"DataFolder";
inline constexpr QStringView ReportFolder = u"ReportFolder";
// The ports added by their device path in Program Many Radios, "|" apart.
inline constexpr QStringView ManyPorts = u"ManyPorts";
// The recent files: "Recent1" (the most recent) to "Recent8".
inline constexpr QStringView Recent = u"Recent";
// The user's copy is in this folder of the per-user configuration folder,
// the same for the desktop program and orvel-cli (which shows messages in
// the language chosen there).
inline constexpr QStringView UserFolder = u"Orvel";
// The display names of the languages are under a key named after the
// current language ("English"), written in that language.

inline constexpr QStringView DefaultCom = u"Com1";
inline constexpr QStringView DefaultLanguageIndex = u"0";
inline constexpr QStringView DefaultHelp = u"QN";
inline constexpr QStringView DefaultPicID = u"0";
inline constexpr QStringView DefaultVerifyWrite = u"0";
inline constexpr QStringView DefaultLanguageList = u"Chinese|English";
inline constexpr QStringView DefaultDisplayNames = u"中文|英文"; // Chinese|English, in Chinese
} // namespace SettingsKeys

// Where the settings file is read from and written to.
struct TSettingsPaths {
    QString readPath;
    QString writePath;
};

// appFolder and userConfigFolder are folders (with or without a final "/").
// Writable program folder: its SysInfo.Ini for both. Otherwise the user's
// copy is written, and read when it exists, else the program folder's file
// is read. An empty userConfigFolder (no such folder on the system) leaves
// both on the program folder.
TSettingsPaths ResolveSettingsPaths(const QString &appFolder, const QString &userConfigFolder,
                                    bool appFolderWritable);
// The same for the shipped files of a program, with the real per-user
// configuration folder: an installed layout counts as not writable whatever
// its access rights (root, an unpacked package); beside the program, a real
// test says whether the folder (and its settings file) can be written.
TSettingsPaths SettingsPathsFor(const TShippedFiles &shipped);

// The items of a "|"-separated list value: "A||B" has an empty middle item,
// a final "|" adds no item, "" has none.
QStringList SplitListValue(const QString &value);

// PortName, LanguageIndex, HelpPrefix, PicId, LanguageName,
// VerifyAfterWrite, Folders and RecentFiles from the file at settingsPath. A missing file
// or key gives the defaults (no folders); a value that is not a 32-bit
// integer gives index 0 and PicId 1. LanguageName is item LanguageIndex of
// the language list, empty when there is no such item. Only "1" ticks
// VerifyAfterWrite.
void LoadSettings(TALL &all, const QString &settingsPath);

// The values SaveSettings writes, to tell whether anything is left to save.
struct TKeptSettings {
    QString portName;
    int languageIndex = 0;
    int picId = 0;
    bool verifyAfterWrite = false;
    QString dataFolder;
    QString reportFolder;
    QStringList manyPorts;
    QStringList recentFiles;
    static TKeptSettings Of(const TALL &all);
    bool operator==(const TKeptSettings &) const = default;
};

// Writes "Com", "DefaultLanguage" and "PicID" (PicId - 1), and the verify,
// folder and recent file keys where they changed, keeping the rest of the file. A folder
// the file cannot hold (a line break in its name, a character outside the
// file's encoding) is left as the file has it: only a convenience is lost.
// False with *error "Unable to write to <path>" when the file cannot be
// written, followed by ": " and the system's reason when writing it failed
// (a full disk); the old file is then untouched.
bool SaveSettings(const TALL &all, const TSettingsPaths &paths, QString *error = nullptr);

// Appends the language file names of the language list to fileNames and the
// display names found under the key languageName to displayNames. The two
// correspond by position; nothing checks that their lengths agree.
void LoadLanguageList(const QString &settingsPath, const QString &languageName,
                      QStringList &displayNames, QStringList &fileNames);
