/*
 * Chooses the help file by probing candidate paths in order and opens it through the launcher the
 * caller supplies. It reports both the chosen path and whether the launcher took it.
 */
#include "desktop/mainwindow/Help.h"

#include "core/base/AppState.h"

#include <QFileInfo>
#include <QStringList>
#include <QtDebug>

namespace {
const QString CompiledSuffix = QStringLiteral(".chm");
const QString ManualSuffix = QStringLiteral(".html");
const QString FallbackLanguage = QStringLiteral("English");
} // namespace

QString HelpFilePath(const TALL &all)
{
    // AppFolder is joined without a separator, so it must end in one. For example, "/opt/app/"
    // with prefix "Help" and language "Deutsch" gives "/opt/app/Help_Deutsch.chm", then
    // "/opt/app/Help_Deutsch.html".
    const QString stem = all.AppFolder + all.HelpPrefix + u'_';
    QStringList candidates;
    // A language name with a path in it would lead out of the program folder.
    if (!all.LanguageName.isEmpty() && !all.LanguageName.contains(u'/')
        && !all.LanguageName.contains(u'\\')) {
        candidates << stem + all.LanguageName + CompiledSuffix
                   << stem + all.LanguageName + ManualSuffix;
    }
    // The English manual is always the last candidate, also when no language is set.
    candidates << stem + FallbackLanguage + ManualSuffix;
    for (const QString &path : std::as_const(candidates))
        if (QFileInfo(path).isFile())
            return path;
    return {};
}

bool IsHtmlManual(const QString &path)
{
    return path.endsWith(ManualSuffix, Qt::CaseInsensitive);
}

THelpOpening OpenHelp(const TALL &all, const TUrlLauncher &launch)
{
    THelpOpening result{HelpFilePath(all)};
    if (result.path.isEmpty()) {
        qWarning("No help file for language \"%s\" in %s", qPrintable(all.LanguageName),
                 qPrintable(all.AppFolder));
        return result;
    }
    // An empty launcher leaves opened false without any call.
    result.opened = launch && launch(QUrl::fromLocalFile(result.path));
    return result;
}
