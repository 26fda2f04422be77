/*
 * Starts a workspace and switches its language. Both DataModuleCreate overloads and
 * StartWorkspaceOf end in the three-argument form. It stores AppFolder before BuildWorkspace and
 * reads the settings file before it loads the messages, which are loaded for the LanguageName in
 * place after that read.
 */
#include "core/workspace/Maindb.h"

#include "core/base/Settings.h"
#include "core/workspace/Workspace.h"
#include "core/localisation/Messages.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString WithFinalSlash(const QString &folder)
{
    // Example: "C:\prog" becomes "C:/prog/". An empty folder stays empty and gains no "/".
    QString f = QDir::fromNativeSeparators(folder);
    if (!f.isEmpty() && !f.endsWith(u'/'))
        f += u'/';
    return f;
}

} // namespace

void DataModuleCreate(TWorkspace &ws, const QString &appFolder, const TSettingsPaths &settings)
{
    const QString folder = WithFinalSlash(appFolder);
    ws.All.AppFolder = folder;
    BuildWorkspace(ws);
    LoadSettings(ws.All, settings.readPath);
    // The slashed folder is used here too, the same text stored in AppFolder.
    LoadMessages(ws.Language, folder, ws.All.LanguageName);
    ws.All.Refreshing = false;
}

void DataModuleCreate(TWorkspace &ws, const QString &appFolder)
{
    const TShippedFiles shipped{WithFinalSlash(appFolder), TLayout::BesideProgram};
    DataModuleCreate(ws, shipped.folder, SettingsPathsFor(shipped));
}

void StartWorkspaceOf(TWorkspace &ws, const QString &applicationFilePath)
{
    const TShippedFiles shipped = ShippedFilesOf(applicationFilePath);
    DataModuleCreate(ws, shipped.folder, SettingsPathsFor(shipped));
}

bool UseLanguage(TWorkspace &ws, const QString &settingsPath, const QString &name, QString *error)
{
    QStringList displayNames;
    QStringList fileNames;
    LoadLanguageList(settingsPath, ws.All.LanguageName, displayNames, fileNames);
    // The name is matched exactly against the file names, not the display names; its position
    // becomes LanguageIndex.
    const qsizetype index = fileNames.indexOf(name);
    if (index < 0) {
        if (error)
            *error = QStringLiteral("unknown language \"%1\"; the language list has: %2")
                         .arg(name, fileNames.join(QStringLiteral(", ")));
        return false;
    }
    // A listed language without its file would give a window half in the
    // built-in texts.
    const QString file = LanguageFilePath(ws.All.AppFolder, name);
    if (!QFileInfo::exists(file)) {
        if (error)
            *error = QStringLiteral("language \"%1\" has no language file %2").arg(name, QDir::toNativeSeparators(file));
        return false;
    }
    // Reached only after both checks pass, so a failed call leaves LanguageName, LanguageIndex and
    // the message table as they were.
    ws.All.LanguageName = name;
    ws.All.LanguageIndex = int(index);
    LoadMessages(ws.Language, ws.All.AppFolder, name);
    return true;
}
