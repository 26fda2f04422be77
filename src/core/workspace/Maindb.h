#pragma once
// Start-up of the program's shared objects, before any window exists: the
// catalogue, the settings records, the settings file and the message table
// of the chosen language. Reports nothing: missing or damaged files give the
// built-in defaults.

#include "core/base/ShippedFiles.h"

#include <QString>

struct TWorkspace;
struct TSettingsPaths;

// Brings a freshly constructed workspace to the state in which the main
// window takes over: AppFolder (a "/" appended when missing), the band list
// and the catalogue, ProductTitle, the settings records reset, the settings
// file read from settings.readPath, the message table loaded for
// LanguageName from appFolder, Refreshing and TestOnlineVisible false. No
// model or band is selected yet. Call once per workspace.
void DataModuleCreate(TWorkspace &ws, const QString &appFolder, const TSettingsPaths &settings);
// The same with the shipped files and the settings file of the program at
// applicationFilePath (ShippedFilesOf, SettingsPathsFor).
void StartWorkspaceOf(TWorkspace &ws, const QString &applicationFilePath);
// The same with the shipped files in appFolder, beside the program.
void DataModuleCreate(TWorkspace &ws, const QString &appFolder);

// Starts in the language whose file name is name (as if chosen in the
// language dialog): LanguageName, LanguageIndex and the message table. False
// with *error when the language list of the settings file at settingsPath
// has no such name, or the program folder no file of it; nothing changes
// then.
bool UseLanguage(TWorkspace &ws, const QString &settingsPath, const QString &name, QString *error);
