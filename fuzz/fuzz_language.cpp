// Any bytes as a language file: no crash loading the message table or
// looking up window texts; a message the file lacks keeps its built-in text;
// a text the file gives, written back into the file under its key, reads
// back as it was, and every other text with it. The same bytes as the settings file give a language list
// and a language choice within it.

#include "FuzzTarget.h"

#include "core/base/AppState.h"
#include "core/base/IniFile.h"
#include "core/base/MessageTable.h"
#include "core/base/Settings.h"
#include "core/localisation/Messages.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kLanguage = QStringLiteral("Fuzz");
const QString kCurrent = QStringLiteral("\x01current");
// Window texts as the window translation looks them up.
const QString kWindowKeys[][2] = {
    {QStringLiteral("fMainFrm"), QStringLiteral("fMainFrm.Caption")},
    {QStringLiteral("fMainFrm"), QStringLiteral("N1.Caption")},
    {QStringLiteral("fChInfo"), QStringLiteral("sgChInfo.1")},
    {QStringLiteral("fSetPort"), QStringLiteral("cbPort.0")},
};

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A text without its placeholder makes QString::arg warn on every input.
    static const auto quiet = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    (void)quiet;
    static QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = LanguageFilePath(folder, kLanguage);
    FUZZ_CHECK(WriteFile(path, bytes));

    TLanguage builtIn;
    SetBuiltInMessages(builtIn);
    TLanguage table;
    LoadMessages(table, folder, kLanguage);

    TIniFile ini(path);
    FUZZ_CHECK(ini.Load());
    const QString section = LanguageFile::MessageSection.toString();
    for (const TMessageKey &k : MessageKeys()) {
        const QString key = QString::fromLatin1(k.key);
        const QString &text = table.*k.field;
        FUZZ_CHECK(text == ini.ReadString(section, key, builtIn.*k.field));
        if (ini.ReadString(section, key, kCurrent) == kCurrent)
            FUZZ_CHECK(text == builtIn.*k.field);
    }
    // The block address placeholder survives whatever the file made of it.
    (void)table.VerifyError.arg(QStringLiteral("0x03C0 (960)"));
    for (const auto &[window, key] : kWindowKeys)
        (void)ini.ReadString(window, key, kCurrent);

    // Written back, a text reads back as it was, and the others with it.
    // One key per input (saving syncs the file to disk, which is slow).
    const TMessageKey &k = MessageKeys()[size % MessageKeys().size()];
    TIniFile edited(path);
    FUZZ_CHECK(edited.Load());
    if (edited.WriteString(section, QString::fromLatin1(k.key), table.*k.field)) {
        FUZZ_CHECK(edited.Save());
        TLanguage reloaded;
        LoadMessages(reloaded, path);
        for (const TMessageKey &other : MessageKeys())
            FUZZ_CHECK(reloaded.*other.field == table.*other.field);
    } // else a text the file cannot hold as a value: nothing changed

    // The same bytes as the settings file.
    const QString settings = folder + SettingsKeys::FileName.toString();
    FUZZ_CHECK(WriteFile(settings, bytes));
    TALL all;
    LoadSettings(all, settings);
    QStringList displayNames, fileNames;
    LoadLanguageList(settings, all.LanguageName, displayNames, fileNames);
    FUZZ_CHECK(all.LanguageName.isEmpty() || fileNames.value(all.LanguageIndex) == all.LanguageName);
    for (const QString &name : fileNames)
        (void)LanguageFilePath(folder, name);
    return 0;
}
