/*
 * Finds the folder of the shipped files from the program file's own path. It tries the program's
 * folder first, then the share folder of an installed layout, and recognises either one by the
 * presence of the settings defaults file.
 */
#include "core/base/ShippedFiles.h"

#include "core/base/Settings.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Relative to the program's folder in an installed layout.
constexpr QStringView InstalledFolder = u"../share/orvel/";

bool HoldsShippedFiles(const QString &folder)
{
    return QFileInfo::exists(folder + SettingsKeys::FileName.toString());
}

} // namespace

QString AppFolderOf(const QString &applicationFilePath)
{
    const QString path = QDir::fromNativeSeparators(applicationFilePath);
    // lastIndexOf gives -1 for a bare name, so left(0) is empty; "/opt/orvel/bin/orvel" keeps
    // everything up to and including the last slash.
    return path.left(path.lastIndexOf(u'/') + 1);
}

TShippedFiles ShippedFilesOf(const QString &applicationFilePath)
{
    const QString beside = AppFolderOf(applicationFilePath);
    // An empty folder returns at once, so the relative share path is never tried against the
    // current folder.
    if (beside.isEmpty() || HoldsShippedFiles(beside))
        return {beside, TLayout::BesideProgram};
    // cleanPath resolves the "..", so "/usr/bin/" becomes "/usr/share/orvel". It also drops the
    // trailing slash, which is added back here.
    const QString installed = QDir::cleanPath(beside + InstalledFolder.toString()) + u'/';
    if (HoldsShippedFiles(installed))
        return {installed, TLayout::Installed};
    return {beside, TLayout::BesideProgram};
}
