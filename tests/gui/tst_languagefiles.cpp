// The shipped language files and settings defaults: every message key, every
// key each window reads, the same keys in both languages, texts that several
// windows must share, and a language list whose every entry has its file.

#include "core/base/AppState.h"
#include "core/base/IniFile.h"
#include "core/base/MessageTable.h"
#include "desktop/mainwindow/ModelDialog.h"
#include "core/base/Settings.h"
#include "core/localisation/CheckTexts.h"
#include "core/localisation/Messages.h"
#include "core/localisation/QtTranslation.h"
#include "desktop/localisation/SetLanguageDialog.h"
#include "desktop/localisation/Translate.h"
#include "desktop/editing/BBatchEdit.h"
#include "desktop/editing/BInfoEdit.h"
#include "desktop/editing/ChInfo.h"
#include "desktop/editing/ToneOption.h"
#include "desktop/image/BFunSet.h"
#include "desktop/image/BackupsDialog.h"
#include "desktop/image/EmbeddedMessage.h"
#include "desktop/image/TestFrequency.h"
#include "desktop/link/CheckConnection.h"
#include "desktop/link/ReadRadio.h"
#include "desktop/link/SetPort.h"
#include "desktop/link/WriteRadio.h"
#include "desktop/mainwindow/AboutBox.h"
#include "desktop/mainwindow/HelpWindow.h"
#include "desktop/mainwindow/MainFrm.h"
#include "desktop/mainwindow/ReportPreview.h"
#include "support/Fixtures.h"
#include "support/ScriptedMsgBox.h"
#include "ScriptedFileChooser.h"

#include <QFile>
#include <QUrl>
#include <QtTest>
#include <map>

namespace {

// Folder of the shipped language files and SysInfo.Ini, taken from the build-time ORVEL_SHARE_DIR
// macro with a slash added for concatenation.
const QString kShare = QStringLiteral(ORVEL_SHARE_DIR "/");
// File names in the order shippedSettings expects the shipped language list to give them.
const QStringList kLanguages{"English", "Chinese"};

// Turns each name into "<name>.Caption"; for example {"btnOk", "btnCancel"} gives "btnOk.Caption"
// and "btnCancel.Caption".
QStringList Captions(std::initializer_list<const char *> names)
{
    QStringList keys;
    for (const char *n : names)
        keys.append(QString::fromLatin1(n) + ".Caption");
    return keys;
}

// Keys "<name>.<i>" for i from first to first + count - 1. For example, Items("gvData", 3, 1)
// gives gvData.1, gvData.2 and gvData.3.
QStringList Items(const char *name, int count, int first = 0)
{
    QStringList keys;
    for (int i = first; i < first + count; ++i)
        keys.append(QString::fromLatin1(name) + u'.' + QString::number(i));
    return keys;
}

// The keys of a tool button: caption and hint.
QStringList ToolButtons(std::initializer_list<const char *> names)
{
    // Each name gives two keys, caption before hint, so a list of n buttons yields 2n keys.
    QStringList keys;
    for (const char *n : names)
        keys << QString::fromLatin1(n) + ".Caption" << QString::fromLatin1(n) + ".Hint";
    return keys;
}

// The OK and Cancel captions shared by most dialog sections below.
const QStringList kOkCancel = Captions({"btnOk", "btnCancel"});

// The channel fields of the channel edit and the batch edit dialogs.
QStringList ChannelFields()
{
    // cbQT and cbDQT contribute only item 0, while the other lists contribute items 0 and 1.
    // QStringList + keeps this order, which is the order the sections below are built in.
    return Captions({"lbQT", "lbDQT", "lbkz", "lbfsgl", "chsmtj", "chpppy", "chfm"})
        + Items("cbQT", 1) + Items("cbDQT", 1) + Items("cbkz", 2) + Items("cbfsgl", 2)
        + Items("cbsmtj", 2) + Items("cbpppy", 2) + Items("cbfm", 2);
}

// The duplex fields beside TX.
QStringList DuplexFields()
{
    // Five duplex items, cbDuplex.0 to cbDuplex.4.
    return Captions({"lbDuplex", "lbOffset"}) + Items("cbDuplex", 5);
}

// The keys of the connection check's texts.
QStringList CheckTextKeyNames()
{
    // Names of the connection check's texts, taken from CheckTextKeys so the list follows that
    // table; they belong to the CheckTextsFile::Section section.
    QStringList keys;
    for (const TCheckTextKey &k : CheckTextKeys())
        keys.append(QString::fromLatin1(k.key));
    return keys;
}

// Every window section with the keys its window reads (window caption
// included). Lists with Tag -2 have none; lists with Tag -3 only item 0.
const std::map<QString, QStringList> &WindowKeys()
{
    // Built once on first call and returned by reference. This map serves both as the keys each
    // file must contain and as the complete set a file section may contain. std::map orders
    // sections by name, so test rows come in that order.
    static const std::map<QString, QStringList> keys{
        {"fMainFrm",
         Captions({"fMainFrm", "File1", "N1", "O1", "S2", "A1", "P2", "V2", "nExit", "Edit1", "E1",
                   "E2", "E12", "E10", "E11", "nCut", "nCopy", "nPaste", "nFillDown", "nDeleteCells",
                   "nSelectAll", "nInsertChannel", "nDeleteChannel", "nMoveUp", "nMoveDown",
                   "nClearChannel", "nSetTx", "E20", "E21", "Program1", "R1", "W2", "T1", "Setup1", "N4", "C2",
                   "nCheckConnection",
                   "nLanguage", "View1", "T4", "nCool", "nBar", "Window1", "nC", "nH", "nV", "npl",
                   "nCloseAll", "Help1", "nHelpTopics", "nAbout", "lMode", "Label4", "lCom",
                   "nImport", "nExport", "nBackups", "nSaveTrace", "nProgramMany",
                   "nCompareFile", "nCompareRadio", "nPrintSheet", "nNewFromPlan", "nInsertFromPlan"})
             + ToolButtons({"tbNew", "tbOpen", "tbSave", "ToolButton3", "tbPrint", "tbRead",
                            "tbWrite", "tbHelp"})},
        {"fChInfo",
         Captions({"fChInfo", "lNone"}) + Items("BColText", 30) + Items("cbQT", 1) + Items("cbDQT", 1)
             + Items("cbfsgl", 2) + Items("cbkz", 2) + Items("cbHave", 2)},
        {"fModel", Captions({"fModel", "Label1", "Label2"}) + kOkCancel},
        {"fSetLanguage", Captions({"fSetLanguage", "lbName"}) + kOkCancel},
        {"fSetPort", Captions({"fSetPort", "lbName", "btnRefresh", "btnFind", "lbPermission"}) + kOkCancel},
        {"fReadRadio", Captions({"fReadRadio"}) + kOkCancel},
        {"fWriteRadio", Captions({"fWriteRadio", "chVerify"}) + kOkCancel},
        {"fBFunSet",
         Captions({"fBFunSet", "Label1", "Label2", "Label3", "Label5", "Label4", "Label10",
                   "Label6", "Label7", "gbVox", "chVoxFun", "Label8", "chVoxInhibit",
                   "cbBattSave", "cbBeepTone", "cbVolhigh", "cbVolLow"})
             + Items("cbMonikey", 4) + Items("cbTxTimeout", 1) + Items("cxScan", 2)
             + Items("cxWaveof", 2) + Items("cbVoice", 2) + Items("cxAlt", 2) + Items("cxFM", 2)
             + kOkCancel},
        {"fBInfoEdit",
         Captions({"fBInfoEdit", "lbChannel", "lbReceive", "lbSend", "btnClose"}) + DuplexFields()
             + ChannelFields()},
        {"fSetOffset", Captions({"fSetOffset"}) + DuplexFields() + kOkCancel},
        {"fBBatchEdit",
         Captions({"fBBatchEdit", "lbReceive", "lbSend", "lbJg", "rall", "rOne", "lbFrom", "lbTo",
                   "rasc", "rdesc"})
             + DuplexFields() + ChannelFields() + kOkCancel},
        {"fToneOption",
         Captions({"fToneOption", "GroupBox1", "rCTCSS", "rDCSN", "rDCSI", "gbList"})
             + Items("lbSel", 3)},
        {"fTestFrequency", Captions({"fTestFrequency", "Label1"}) + Items("gvData", 3, 1) + kOkCancel},
        {"fEmbeddedMessage", Captions({"fEmbeddedMessage", "lbEMA", "lbEMB"}) + kOkCancel},
        {"fFrmAbout",
         Captions({"fFrmAbout", "Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                   "Label8", "Label9", "btnClose"})},
        {"fHelp", Captions({"fHelp", "lbFind", "btnFindNext", "lbNotFound", "btnBack", "btnContents"})},
        {"fReportPreview", Captions({"fReportPreview"}) + ToolButtons({"acExportPdf"})},
        {"fBackups", Captions({"fBackups", "btnOpen", "btnClose"}) + Items("gBackups", 3, 1)},
        {"fCompare", Captions({"fCompare", "lbSettings", "btnClose"})},
        {"fChannelPlans", Captions({"fChannelPlans", "lbModel", "lbBand", "lbTone"}) + Items("gPlans", 4, 1) + kOkCancel},
        {"fImportRows", Captions({"fImportRows", "lbFindings", "btnImport", "btnCancel"}) + Items("gRows", 4, 1)},
        {"fCheckConnection", Captions({"fCheckConnection", "lbPort", "btnCheck", "btnCopy", "btnClose"})},
        {CheckTextsFile::Section, CheckTextKeyNames()},
        {"fProgramMany",
         Captions({"fProgramMany", "gbSource", "rbTable", "rbFile", "btnBrowse", "rbMaster", "btnReadMaster",
                   "chVerify", "chProduction", "lbAddPort", "btnAddPort", "lbDone", "lbFailed", "lbLog", "btnStart", "btnCancelPort",
                   "btnClose"})
             + Items("gPorts", 4, 1)},
    };
    return keys;
}

// Section -> keys as they stand in the file, in order.
std::map<QString, QStringList> KeysOfFile(const QString &path)
{
    // An unreadable file gives an empty map, which bothLanguagesHaveTheSameKeys rejects with its
    // !empty check.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::map<QString, QStringList> keys;
    QString section;
    // Lines are trimmed, and blank lines and those starting with ';' are skipped. Keys met before
    // any header go under the empty section name. Duplicate keys are kept, so comparing two files
    // also compares duplicates and order.
    for (const QString &raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        // A header replaces the current section. A line without '=' that is no header is ignored,
        // and a key is the text before the first '=', trimmed.
        if (line.startsWith(u'[') && line.endsWith(u']'))
            section = line.mid(1, line.size() - 2);
        else if (line.contains(u'='))
            keys[section].append(line.left(line.indexOf(u'=')).trimmed());
    }
    return keys;
}

QString LanguagePath(const QString &language)
{
    // A language file is "<language>.Ini" in the shipped folder, e.g. English gives "English.Ini".
    return kShare + language + ".Ini";
}

} // namespace

class TstLanguageFiles : public QObject {
    Q_OBJECT

private slots:
    // Rows per language: one for the message keys in the Language section, then one per window
    // section. That makes 2 × (1 + WindowKeys().size()) rows in all.
    void everyKeyHasAText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("keys");
        QStringList messageKeys;
        for (const TMessageKey &k : MessageKeys())
            messageKeys.append(QString::fromLatin1(k.key));
        for (const QString &language : kLanguages) {
            QTest::addRow("%s Language", qPrintable(language)) << language << "Language" << messageKeys;
            for (const auto &[section, keys] : WindowKeys())
                QTest::addRow("%s %s", qPrintable(language), qPrintable(section))
                    << language << section << keys;
        }
    }

    // ReadString with a null default makes an absent key and an empty value both count as missing.
    // Comparing the collected list with an empty one prints every missing key in the failure.
    void everyKeyHasAText()
    {
        QFETCH(QString, language);
        QFETCH(QString, section);
        QFETCH(QStringList, keys);
        TIniFile ini(LanguagePath(language));
        QVERIFY(ini.Load());
        QStringList missing;
        for (const QString &key : keys)
            if (ini.ReadString(section, key, QString()).isEmpty())
                missing.append(key);
        QCOMPARE(missing, QStringList());
    }

    // Comparing the two maps checks sections, key order and duplicates in one step. The loop then
    // allows in each window section only keys from WindowKeys, compared as sets. The size check,
    // with one extra for the Language section, fails if a window section is absent from the files.
    void bothLanguagesHaveTheSameKeys()
    {
        const auto english = KeysOfFile(LanguagePath("English"));
        const auto chinese = KeysOfFile(LanguagePath("Chinese"));
        QVERIFY(!english.empty());
        QCOMPARE(chinese, english);
        // Nothing beyond what the windows read, so a misspelt component name
        // shows up here rather than as a text that never changes.
        for (const auto &[section, keys] : english) {
            if (section == "Language")
                continue;
            QVERIFY2(WindowKeys().count(section), qPrintable(section));
            QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()),
                     QSet<QString>(WindowKeys().at(section).cbegin(), WindowKeys().at(section).cend()));
        }
        QCOMPARE(english.size(), WindowKeys().size() + 1);
    }

    // Texts that different windows put into the same cells must agree: the
    // none text marks a channel without tone wherever it comes from, and
    // the option lists turn indexes into cell texts.
    void sharedChannelTexts_data()
    {
        // One row per shipped language, so every cross-window agreement below is checked in both
        // files.
        QTest::addColumn<QString>("language");
        for (const QString &language : kLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }

    void sharedChannelTexts()
    {
        QFETCH(QString, language);
        TIniFile ini(LanguagePath(language));
        QVERIFY(ini.Load());
        const auto text = [&](const char *section, const QString &key) {
            return ini.ReadString(QString::fromLatin1(section), key, QString());
        };
        // The none text is item 0 of both tone lists in the channel table and in both edit
        // dialogs, across three sections.
        const QString none = text("fChInfo", "lNone.Caption");
        for (const char *section : {"fChInfo", "fBInfoEdit", "fBBatchEdit"})
            for (const char *key : {"cbQT.0", "cbDQT.0"})
                QCOMPARE(text(section, key), none);
        for (const char *section : {"fBInfoEdit", "fBBatchEdit"}) {
            // The two-entry lists of the edit dialogs must match the channel table item for item.
            for (const QString &key : Items("cbfsgl", 2) + Items("cbkz", 2))
                QCOMPARE(text(section, key), text("fChInfo", key));
            // Items 0 and 1 of each of these three lists must equal cbHave items 0 and 1 of the
            // channel table.
            for (const char *list : {"cbsmtj", "cbpppy", "cbfm"})
                for (int i = 0; i < 2; ++i)
                    QCOMPARE(text(section, QString::fromLatin1(list) + u'.' + QString::number(i)),
                             text("fChInfo", "cbHave." + QString::number(i)));
        }
        // Column widths are pixels, alignment codes 1 to 3.
        for (int c = 10; c < 30; ++c) {
            bool ok = false;
            // toInt clears ok for text that is no number. Entries 10 to 19 need only a positive
            // value; entries 20 to 29 are also held to the 1 to 3 range. Entries 0 to 9 are not
            // checked here.
            const int value = text("fChInfo", "BColText." + QString::number(c)).toInt(&ok);
            QVERIFY2(ok && value > 0, qPrintable(QString::number(c)));
            if (c >= 20)
                QVERIFY(value >= 1 && value <= 3);
        }
        // VerifyError must keep its %1 placeholder in both languages.
        QVERIFY(text("Language", "VerifyError").contains("%1"));
        // The report joins Channel and Info without a blank.
        TLanguage messages;
        // The messages are loaded through the same loader the program uses. The exact join is
        // checked only for English.
        LoadMessages(messages, LanguagePath(language));
        if (language == "English")
            QCOMPARE(messages.Channel + messages.Info, QString("Channel Information"));
    }

    // The windows and the files use the same component names: every key of
    // a window's section is one its window reads. The model and language
    // dialogs read exactly the shipped keys. (The main window and the
    // preview hold named parts that keep their own texts, such as the
    // platform's preview actions.)
    void windowsReadTheShippedKeys()
    {
        // Builds every window on one fixture workspace, with scripted message boxes and file
        // choosers. Lambdas return empty port lists and report success for opening a URL, so no
        // real dialog, port or browser is involved.
        auto ws = NewWorkspace();
        ScriptedMsgBox box;
        ScriptedFileChooser chooser;
        TfMainFrm main(TMainServices{*ws, box, chooser, {}, [] { return QStringList(); },
                                     [](const QUrl &) { return true; }});
        TfChInfo channels(*ws, box);
        TfToneOption tones(ws->All);
        TfFrmAbout about(ws->All);
        TfModel model(*ws);
        TfSetLanguage language(ws->All, QString());
        TfBFunSet funSet(*ws);
        TfTestFrequency testFrequency(*ws, box);
        TfEmbeddedMessage messages(*ws);
        TfBInfoEdit channelEdit(*ws, box);
        TfBBatchEdit batchEdit(*ws, box);
        TfSetPort port(*ws, box, nullptr, [] { return QList<TPortEntry>(); });
        TfReadRadio readRadio(*ws, box);
        TfWriteRadio writeRadio(*ws, box);
        TfReportPreview preview(ws->Report, QDateTime(), chooser, box);
        TfBackups backups(*ws, {});
        TfHelp help(ws->All);
        TfCheckConnection check(*ws, QStringLiteral("COM33"));

        const auto shipped = KeysOfFile(LanguagePath("English"));
        for (QWidget *window : std::initializer_list<QWidget *>{&main, &channels, &tones, &about, &model,
                                                                &language, &funSet, &testFrequency,
                                                                &messages, &channelEdit, &batchEdit, &port,
                                                                &readRadio, &writeRadio, &preview, &backups, &help,
                                                                &check}) {
            // A window's object name is its section name in the language file, so each window must
            // name its section exactly.
            const QString section = window->objectName();
            // TranslationKeys gives the keys the window asks its translation for, and every
            // shipped key of that section must be among them.
            const QStringList read = TranslationKeys(window, true);
            for (const QString &key : shipped.at(section))
                QVERIFY2(read.contains(key), qPrintable(section + u' ' + key));
            // The windows listed here must read exactly the shipped keys. The main window, channel
            // table, tone options, about box and preview are only checked one way: their shipped
            // keys must be read.
            if (window == &model || window == &language || window == &funSet
                || window == &testFrequency || window == &messages || window == &channelEdit
                || window == &batchEdit || window == &port || window == &readRadio
                || window == &writeRadio || window == &backups || window == &help || window == &check)
                QCOMPARE(QSet<QString>(read.cbegin(), read.cend()),
                         QSet<QString>(shipped.at(section).cbegin(), shipped.at(section).cend()));
        }
    }

    // Rows give the file name, its expected position in the list, the display names as shown in
    // that language, and the locale code of Qt's own texts.
    void shippedSettings_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("displayNames");
        QTest::addColumn<QString>("locale"); // of Qt's own texts
        QTest::newRow("English") << "English" << 0 << QStringList{"English", "Chinese"} << "en";
        QTest::newRow("Chinese") << "Chinese" << 1 << QStringList{"英文", "中文"} << "zh_CN";
    }

    void shippedSettings()
    {
        QFETCH(QString, language);
        QFETCH(int, index);
        QFETCH(QStringList, displayNames);
        QFETCH(QString, locale);
        const QString settings = kShare + "SysInfo.Ini";
        TALL all;
        // The shipped defaults are English at index 0 with help prefix "QN", whichever language a
        // row tests.
        LoadSettings(all, settings);
        QCOMPARE(all.LanguageName, QString("English"));
        QCOMPARE(all.LanguageIndex, 0);
        QCOMPARE(all.HelpPrefix, QString("QN"));

        QStringList names;
        QStringList files;
        // The display names come in the language given. The file names must be the same in every
        // language, and each must name a shipped file, so picking any entry loads a file that
        // exists.
        LoadLanguageList(settings, language, names, files);
        QCOMPARE(files, kLanguages);
        QCOMPARE(files.at(index), language);
        QCOMPARE(names, displayNames);
        for (const QString &file : files)
            QVERIFY2(QFile::exists(LanguagePath(file)), qPrintable(file));
        // The language file names the locale used for Qt's own texts: "en" for English and "zh_CN"
        // for Chinese.
        QCOMPARE(LanguageLocale(LanguagePath(language)), locale);
    }
};

// Runs each private slot with its data rows. The .moc include is needed for the Q_OBJECT class
// declared in this file.
QTEST_MAIN(TstLanguageFiles)
#include "tst_languagefiles.moc"
