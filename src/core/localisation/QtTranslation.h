#pragma once
// Qt's own texts in the chosen language. The buttons of message boxes, the
// file and print dialogs and the print preview's tool bar take their texts
// from Qt's catalogue, not from the language files: a language file names
// that catalogue's locale in its message section ("Locale=zh_CN"), and the
// catalogue is qtbase_<locale>.qm in Qt's translations folder (Debian ships
// them in qt6-translations-l10n). Without the key or the catalogue Qt's
// texts stay English.

#include <QLocale>
#include <QString>

struct TALL;

// The locale that the language file at languageFilePath names for Qt's
// catalogue; empty for none (and for a missing file or an empty path).
QString LanguageLocale(const QString &languageFilePath);

// The program's locale for a language file's locale name: that language
// (and script) with the system's territory where Qt knows the pair ("en" on
// a German system: en_DE), else the named locale itself ("zh_CN"); the
// system's locale for an empty name.
QLocale ProgramLocale(const QString &languageLocale);

// Makes the default locale (QLocale::setDefault) the chosen language's,
// ProgramLocale, so that the dates and numbers Qt shows follow the language
// as its texts do, and installs Qt's catalogue for the chosen language (the
// file of all.LanguageName in all.AppFolder) in the application, in place of
// the one an earlier call installed, so that Qt's texts follow a change of
// language at run time (windows get a LanguageChange event). True when a
// catalogue is installed; false, leaving Qt's English texts, when the
// language names no locale, Qt has no catalogue for it, or there is no
// application object (which also leaves the locale). Call before the first
// window is created.
bool UseQtTranslation(const TALL &all);
