/*
 * Prepares texts from files or the command line for messages. Escaped makes control characters
 * visible, and Shown applies it after cutting long texts to their first 40 units, naming the full
 * length.
 */
#include "core/base/ShownText.h"

QString Escaped(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else if (c == u'\r')
            escaped += QStringLiteral("\\r");
        else if (c == u'\t')
            escaped += QStringLiteral("\\t");
        else if (c.category() == QChar::Other_Control)
            escaped += QStringLiteral("\\x") + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        else
            escaped += c;
    }
    return escaped;
}

QString Shown(const QString &text)
{
    // Long enough for any frequency, tone or option text, short enough for a line.
    constexpr qsizetype kShownLength = 40;
    if (text.size() <= kShownLength)
        return Escaped(text);
    qsizetype end = kShownLength;
    // A cut that would end on the first half of a surrogate pair keeps 39 units instead. The count
    // in the suffix is the whole text's size in UTF-16 units.
    if (text[end - 1].isHighSurrogate())
        --end; // never half a character
    return Escaped(text.first(end)) + QStringLiteral("... (%1 characters)").arg(text.size());
}
