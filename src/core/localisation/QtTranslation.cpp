#include "core/localisation/QtTranslation.h"

#include "core/base/AppState.h"
#include "core/base/IniFile.h"
#include "core/localisation/Messages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <memory>

namespace {

constexpr QStringView LocaleKey = u"Locale";
// Qt's base catalogue holds the texts of the widgets and dialogs Orvel uses.
constexpr QStringView Catalogue = u"qtbase";
constexpr QStringView CatalogueSeparator = u"_";

// The catalogue installed by the last call: one per application.
QPointer<QTranslator> &Installed()
{
    static QPointer<QTranslator> translator;
    return translator;
}

} // namespace

QLocale ProgramLocale(const QString &languageLocale)
{
    const QLocale system = QLocale::system();
    if (languageLocale.isEmpty())
        return system;
    const QLocale named(languageLocale);
    // The user's own territory where Qt knows the pair (English in Germany
    // writes dates as there), else the language's own.
    const QLocale local(named.language(), named.script(), system.territory());
    return local.language() == named.language() && local.territory() == system.territory() ? local : named;
}

QString LanguageLocale(const QString &languageFilePath)
{
    if (languageFilePath.isEmpty())
        return {};
    TIniFile ini(languageFilePath);
    ini.Load(); // an unreadable file names no locale
    return ini.ReadString(LanguageFile::MessageSection.toString(), LocaleKey.toString(), QString());
}

bool UseQtTranslation(const TALL &all)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    delete Installed(); // its destructor takes it out of the application
    const QString locale = LanguageLocale(LanguageFilePath(all.AppFolder, all.LanguageName));
    QLocale::setDefault(ProgramLocale(locale));
    if (locale.isEmpty())
        return false;
    auto translator = std::make_unique<QTranslator>(app);
    if (!translator->load(QLocale(locale), Catalogue.toString(), CatalogueSeparator.toString(),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    Installed() = translator.release();
    return true;
}
