/*
 * Fills the message table from a language file over its built-in texts, and builds messages that
 * end in a list cut to a limit.
 */
#include "core/localisation/Messages.h"

#include "core/base/IniFile.h"
#include "core/base/MessageTable.h"

QString LanguageFilePath(const QString &appFolder, const QString &languageName)
{
    if (languageName.isEmpty() || languageName.contains(u'/') || languageName.contains(u'\\'))
        return {};
    // No separator is added, so appFolder must end in one: "/opt/app/" + "English" + ".Ini" gives
    // "/opt/app/English.Ini".
    return appFolder + languageName + LanguageFile::Suffix.toString();
}

void LoadMessages(TLanguage &table, const QString &languageFilePath)
{
    // Built-ins first, so every field has a text even when the path is empty or the file lacks
    // keys.
    SetBuiltInMessages(table);
    if (languageFilePath.isEmpty())
        return;
    TIniFile ini(languageFilePath);
    ini.Load(); // an unreadable file is as good as a missing one: built-in texts
    const QString section = LanguageFile::MessageSection.toString();
    // k.field is a pointer to a TLanguage member; its current text is the fallback.
    for (const TMessageKey &k : MessageKeys())
        table.*k.field = ini.ReadString(section, QString::fromLatin1(k.key), table.*k.field);
}

void LoadMessages(TLanguage &table, const QString &appFolder, const QString &languageName)
{
    LoadMessages(table, LanguageFilePath(appFolder, languageName));
}

QStringList ShownLines(const QStringList &lines, const std::function<QString(qsizetype)> &more, qsizetype limit)
{
    // With 25 lines and limit 20, shown holds 20 lines plus more(5), 21 in all; with 20 or fewer
    // lines, none is added.
    QStringList shown = lines.mid(0, limit);
    if (lines.size() > limit)
        shown.append(more(lines.size() - limit));
    return shown;
}

QString ListMessage(const QString &lead, const QStringList &lines, const TLanguage &messages)
{
    const QStringList shown = ShownLines(lines, [&messages](qsizetype more) { return messages.MoreValues.arg(more); });
    return lead + QStringLiteral("\n\n") + shown.join(u'\n');
}
