#pragma once
// A window's texts read from a language file without the window: its
// section (named after the window's objectName), N.Caption for a caption,
// N.0 .. for the items of a list. A key the file lacks, or a missing file,
// gives the built-in text, as the window translation does; the translation
// markers count as they do there.

#include "core/base/IniFile.h"

#include <QString>
#include <QStringList>

class TWindowTexts {
public:
    // The section window of the language file at languageFile (read once;
    // an empty path or an unreadable file gives the built-in texts).
    TWindowTexts(const QString &languageFile, const QString &window);

    // The window's own caption (window.Caption).
    QString WindowCaption(const QString &builtIn) const;
    // The caption of component name (name.Caption).
    QString Caption(const QString &name, const QString &builtIn) const;
    // The items of list name: name.0 .. for as many items as builtIn holds;
    // tag TagKeepItems leaves them all built in, TagFirstItemOnly all but
    // item 0.
    QStringList Items(const QString &name, const QStringList &builtIn, int tag) const;

private:
    QString Read(const QString &key, const QString &builtIn) const;

    TIniFile m_ini;
    QString m_section;
};
