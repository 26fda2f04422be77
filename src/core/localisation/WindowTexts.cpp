/*
 * Reads one window's section of a language file once, at construction, and answers captions and
 * list items from it. Every lookup goes through Read, keyed under the section given at
 * construction; a key the file lacks gives back the built-in text the caller passed in.
 */
#include "core/localisation/WindowTexts.h"

#include "core/localisation/TranslationTag.h"

namespace {
constexpr QLatin1String CaptionKey{".Caption"};
} // namespace

TWindowTexts::TWindowTexts(const QString &languageFile, const QString &window)
    : m_ini(languageFile), m_section(window)
{
    if (!languageFile.isEmpty())
        m_ini.Load(); // an unreadable file is as good as a missing one
}

QString TWindowTexts::WindowCaption(const QString &builtIn) const
{
    return Caption(m_section, builtIn);
}

QString TWindowTexts::Caption(const QString &name, const QString &builtIn) const
{
    return Read(name + CaptionKey, builtIn);
}

QStringList TWindowTexts::Items(const QString &name, const QStringList &builtIn, int tag) const
{
    QStringList items = builtIn;
    // With TagFirstItemOnly and three built-in items, translated is 1, so only name.0 is looked up
    // and items 1 and 2 stay built in; with TagKeepItems nothing is read.
    const int translated = TranslatedItemCount(tag, int(items.size()));
    for (int i = 0; i < translated; ++i)
        items[i] = Read(name + u'.' + QString::number(i), items[i]);
    return items;
}

QString TWindowTexts::Read(const QString &key, const QString &builtIn) const
{
    return m_ini.ReadString(m_section, key, builtIn);
}
