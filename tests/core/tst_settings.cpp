// The settings file: what start-up reads from it, what exit writes back,
// the language list and where the file lives.

#include "support/FileSizeLimit.h"
#include "support/TempFiles.h"
#include "core/base/AppState.h"
#include "core/base/IniFile.h"
#include "core/base/Settings.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>

// Each private slot is a Qt Test case, and a slot ending in _data supplies the rows that the
// matching slot reads by column name through QFETCH and QTEST. Every case shares the one temporary
// folder in dir, so the helpers below rebuild the settings file each time.
class TestSettings : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // The settings file path, holding content; no file when content is null.
    QString SettingsWith(const QByteArray &content)
    {
        const QString path = dir.filePath(QStringLiteral("SysInfo.Ini"));
        // Removing first keeps a file from an earlier case from leaking into this one.
        // QByteArray() is null and leaves no file, while QByteArray("") is empty but not null and
        // writes a zero-byte file.
        QFile::remove(path);
        if (!content.isNull())
            WriteBytes(path, content);
        return path;
    }

    static QString Value(const QString &path, const char *key)
    {
        TIniFile ini(path);
        ini.Load();
        return ini.ReadString(QStringLiteral("SysInfo"), QString::fromLatin1(key), QStringLiteral("<none>"));
    }

private slots:
    // PicId is loaded as the file's value plus one: 7 gives 8, -5 gives -4, and a missing or
    // unusable value counts as 0 and gives 1. LanguageName is the entry at LanguageIndex in the
    // bar-separated Language list, which defaults to Chinese|English. An index outside that list
    // still keeps its number, but the name is left empty.
    void load_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("portName");
        QTest::addColumn<int>("languageIndex");
        QTest::addColumn<QString>("languageName");
        QTest::addColumn<QString>("helpPrefix");
        QTest::addColumn<int>("picId");

        QTest::newRow("no file gives the defaults")
            << QByteArray() << "Com1" << 0 << "Chinese" << "QN" << 1;
        QTest::newRow("empty file gives the defaults")
            << QByteArray("") << "Com1" << 0 << "Chinese" << "QN" << 1;
        // The section and key names match in any case, and CRLF line ends are read the same as LF.
        QTest::newRow("every key as written, names in any case")
            << QByteArray("[sysinfo]\r\ncom=COM3\r\nDEFAULTLANGUAGE=1\r\nHelp=XY\r\nPicId=7\r\n"
                          "Language=Chinese|English|German\r\n")
            << "COM3" << 1 << "English" << "XY" << 8;
        QTest::newRow("index 1 of the default list")
            << QByteArray("[SysInfo]\nDefaultLanguage=1\n") << "Com1" << 1 << "English" << "QN" << 1;
        // The default list has two entries, so index 2 finds no name, but 2 is kept as the index.
        QTest::newRow("index past the default list")
            << QByteArray("[SysInfo]\nDefaultLanguage=2\n") << "Com1" << 2 << "" << "QN" << 1;
        QTest::newRow("negative index")
            << QByteArray("[SysInfo]\nDefaultLanguage=-1\n") << "Com1" << -1 << "" << "QN" << 1;
        QTest::newRow("index not a number")
            << QByteArray("[SysInfo]\nDefaultLanguage=x\n") << "Com1" << 0 << "Chinese" << "QN" << 1;
        // 4294967297 is 2^32+1, which would wrap to 1 if it were cut to 32 bits. The expected 0
        // shows that an out-of-range value is treated like text that is not a number.
        QTest::newRow("index beyond 32 bits")
            << QByteArray("[SysInfo]\nDefaultLanguage=4294967297\n") << "Com1" << 0 << "Chinese" << "QN" << 1;
        // "English|Chinese|" splits into two entries, so index 2 is past the end.
        QTest::newRow("final bar adds no language")
            << QByteArray("[SysInfo]\nDefaultLanguage=2\nLanguage=English|Chinese|\n")
            << "Com1" << 2 << "" << "QN" << 1;
        // "English||Chinese" splits into three entries, and the middle one is empty, so index 1
        // gives an empty name.
        QTest::newRow("empty item between two bars")
            << QByteArray("[SysInfo]\nDefaultLanguage=1\nLanguage=English||Chinese\n")
            << "Com1" << 1 << "" << "QN" << 1;
        QTest::newRow("item after an empty one")
            << QByteArray("[SysInfo]\nDefaultLanguage=2\nLanguage=English||Chinese\n")
            << "Com1" << 2 << "Chinese" << "QN" << 1;
        // An empty Language value gives an empty list, not the default list, so even index 0 has
        // no name.
        QTest::newRow("empty language list")
            << QByteArray("[SysInfo]\nLanguage=\n") << "Com1" << 0 << "" << "QN" << 1;
        QTest::newRow("PicID not a number")
            << QByteArray("[SysInfo]\nPicID=x\n") << "Com1" << 0 << "Chinese" << "QN" << 1;
        QTest::newRow("negative PicID")
            << QByteArray("[SysInfo]\nPicID=-5\n") << "Com1" << 0 << "Chinese" << "QN" << -4;
        // 2147483647 plus one does not fit in an int, so the value falls back to 0 and PicId is 1.
        QTest::newRow("PicID whose successor does not fit")
            << QByteArray("[SysInfo]\nPicID=2147483647\n") << "Com1" << 0 << "Chinese" << "QN" << 1;
        // A Com key that is present but empty is kept as "", unlike a missing key, which gives
        // Com1.
        QTest::newRow("empty Com is kept empty")
            << QByteArray("[SysInfo]\nCom=\n") << "" << 0 << "Chinese" << "QN" << 1;
        QTest::newRow("keys of another section are ignored")
            << QByteArray("[Other]\nCom=COM9\nDefaultLanguage=1\n") << "Com1" << 0 << "Chinese" << "QN" << 1;
    }
    void load()
    {
        QFETCH(QByteArray, content);
        TALL all;
        LoadSettings(all, SettingsWith(content));
        QTEST(all.PortName, "portName");
        QTEST(all.LanguageIndex, "languageIndex");
        QTEST(all.LanguageName, "languageName");
        QTEST(all.HelpPrefix, "helpPrefix");
        QTEST(all.PicId, "picId");
    }

    // Save writes DefaultLanguage as the loaded index, even when it is negative, and writes PicID
    // as the loaded PicId minus one. So PicID=7 loads as 8 and is written back as 7, and unusable
    // text loads as 1 and is written as 0.
    void loadThenSave_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("defaultLanguage");
        QTest::addColumn<QString>("picId");

        QTest::newRow("negative index written back")
            << QByteArray("[SysInfo]\nDefaultLanguage=-1\n") << "-1" << "0";
        QTest::newRow("index not a number written back as 0")
            << QByteArray("[SysInfo]\nDefaultLanguage=x\n") << "0" << "0";
        QTest::newRow("PicID written back unchanged")
            << QByteArray("[SysInfo]\nPicID=7\n") << "0" << "7";
        QTest::newRow("PicID not a number written back as 0")
            << QByteArray("[SysInfo]\nPicID=x\n") << "0" << "0";
        // INT_MIN loads as -2147483647 and is written back as -2147483648, so neither the +1 nor
        // the -1 overflows.
        QTest::newRow("lowest PicID written back unchanged")
            << QByteArray("[SysInfo]\nPicID=-2147483648\n") << "0" << "-2147483648";
    }
    void loadThenSave()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, defaultLanguage);
        QFETCH(QString, picId);
        // SaveSettings takes the read and write paths; here both are the same file. On failure it
        // fills error, which QVERIFY2 shows.
        const QString path = SettingsWith(content);
        TALL all;
        LoadSettings(all, path);
        QString error;
        QVERIFY2(SaveSettings(all, {path, path}, &error), qPrintable(error));
        QCOMPARE(Value(path, "DefaultLanguage"), defaultLanguage);
        QCOMPARE(Value(path, "PicID"), picId);
        // None of these rows has a Com key, so the default Com1 is what gets written back.
        QCOMPARE(Value(path, "Com"), QStringLiteral("Com1"));
    }

    void saveWithoutFileWritesThreeKeys()
    {
        const QString path = SettingsWith(QByteArray());
        TALL all;
        LoadSettings(all, path);
        QVERIFY(SaveSettings(all, {path, path}));
        // When there is no file, save creates one that holds only the section and these three keys
        // in this order, with the line ending given by NativeEol.
        const QByteArray eol = NativeEol();
        QCOMPARE(ReadBytes(path), "[SysInfo]" + eol + "Com=Com1" + eol + "DefaultLanguage=0" + eol
                                      + "PicID=0" + eol);
    }

    void saveWritesTheStateAndKeepsTheRest()
    {
        // The comment line, the unknown English key and the Help and Language keys must all
        // survive the save, in the same order and with the file's CRLF endings.
        const QString path = SettingsWith("[SysInfo]\r\n; shipped with the program\r\nCom=Com1\r\n"
                                          "Help=XY\r\nLanguage=Chinese|English\r\nEnglish=Chinese|English\r\n");
        TALL all;
        LoadSettings(all, path);
        all.PortName = QStringLiteral("/dev/ttyUSB0");
        all.LanguageIndex = 1;
        // HelpPrefix is never written back, so Help stays XY in the file whatever the program
        // changed it to.
        all.HelpPrefix = QStringLiteral("never written");
        QVERIFY(SaveSettings(all, {path, path}));
        // Com is rewritten in its own place. The missing DefaultLanguage and PicID are added at
        // the end of the section, and PicID is 0 because the loaded PicId of 1 is written less
        // one.
        QCOMPARE(ReadBytes(path), QByteArray("[SysInfo]\r\n; shipped with the program\r\nCom=/dev/ttyUSB0\r\n"
                                             "Help=XY\r\nLanguage=Chinese|English\r\nEnglish=Chinese|English\r\n"
                                             "DefaultLanguage=1\r\nPicID=0\r\n"));
    }

    // VerifyWrite is on only for the value 1. A ReportFolder in double quotes loses the quotes but
    // keeps the blanks inside them.
    void rememberedChoicesLoad_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("verify");
        QTest::addColumn<QString>("dataFolder");
        QTest::addColumn<QString>("reportFolder");

        QTest::newRow("none yet: no verify, no folders") << QByteArray("[SysInfo]\nCom=COM3\n") << false << "" << "";
        QTest::newRow("all three, any case")
            << QByteArray("[SysInfo]\nverifywrite=1\nDataFolder=/home/d/radios\nREPORTFOLDER=\" /home/d/pdf \"\n")
            << true << "/home/d/radios" << " /home/d/pdf ";
        QTest::newRow("verify other than 1 is off") << QByteArray("[SysInfo]\nVerifyWrite=yes\n") << false << "" << "";
    }
    void rememberedChoicesLoad()
    {
        QFETCH(QByteArray, content);
        TALL all;
        LoadSettings(all, SettingsWith(content));
        QTEST(all.VerifyAfterWrite, "verify");
        QTEST(all.Folders.dataFiles, "dataFolder");
        QTEST(all.Folders.reports, "reportFolder");
    }

    // The verify box and the folders come back in the next run; a file
    // gains their keys only once they are used, and a folder the file cannot
    // hold is left out without costing the rest.
    void rememberedChoicesRoundTrip()
    {
        const QString path = SettingsWith("[SysInfo]\r\nCom=COM3\r\n");
        TALL all;
        LoadSettings(all, path);
        // Saving the loaded defaults must not add any of these four keys.
        QVERIFY(SaveSettings(all, {path, path}));
        for (const char *key : {"VerifyWrite", "DataFolder", "ReportFolder", "ManyPorts"})
            QCOMPARE(Value(path, key), QStringLiteral("<none>"));

        all.VerifyAfterWrite = true;
        // The brackets in the report folder check that a value looking like a section header comes
        // back unchanged.
        all.Folders = {QStringLiteral("/home/d/radios"), QStringLiteral("/home/d/my [pdf]")};
        all.ManyPorts = {QStringLiteral("/dev/ttyACM3"), QStringLiteral("/dev/pts/7")};
        QVERIFY(SaveSettings(all, {path, path}));
        TALL next;
        LoadSettings(next, path);
        QVERIFY(next.VerifyAfterWrite);
        QCOMPARE(next.Folders.dataFiles, all.Folders.dataFiles);
        QCOMPARE(next.Folders.reports, all.Folders.reports);
        QCOMPARE(next.ManyPorts, all.ManyPorts);

        next.VerifyAfterWrite = false;
        next.PortName = QStringLiteral("COM4");
        // A folder with a line break cannot be stored on one line. The save still succeeds, and
        // the verify box and port changes are written. The earlier folder value stays in the file,
        // which is why third gets all's folder back.
        next.Folders.dataFiles = QStringLiteral("/home/d/two\nlines");
        QString error;
        QVERIFY2(SaveSettings(next, {path, path}, &error), qPrintable(error));
        TALL third;
        LoadSettings(third, path);
        QVERIFY(!third.VerifyAfterWrite);
        QCOMPARE(third.PortName, QStringLiteral("COM4"));
        QCOMPARE(third.Folders.dataFiles, all.Folders.dataFiles);
    }

    void failedSaveReportsThePath()
    {
        // A plain file stands where the folder should be, so the settings file under it cannot be
        // created.
        const QString blocker = dir.filePath(QStringLiteral("not-a-folder"));
        WriteBytes(blocker, "x");
        const QString path = blocker + QStringLiteral("/SysInfo.Ini");
        TALL all;
        QString error;
        QVERIFY(!SaveSettings(all, {path, path}, &error));
        // The message gives the path with native separators. For this failure the expected text
        // has no reason appended.
        QCOMPARE(error, "Unable to write to " + QDir::toNativeSeparators(path));
    }

    // The disk has no room: the message names the system's reason and the
    // old file stays byte for byte.
    void saveWithoutRoomKeepsTheOldFile()
    {
        const QByteArray before("[SysInfo]\r\nCom=COM3\r\nDefaultLanguage=1\r\nPicID=4\r\n");
        const QString path = SettingsWith(before);
        TALL all;
        LoadSettings(all, path);
        all.PortName = QStringLiteral("/dev/ttyUSB0");
        QString error;
        bool saved = true;
        {
            // The size limit of 0 lasts only inside these braces, so it is lifted before the
            // checks below run.
            TFileSizeLimit noRoom(0);
            saved = SaveSettings(all, {path, path}, &error);
        }
        QVERIFY(!saved);
        // Here the message ends with the system's text for EFBIG, the error for a file that grew
        // too large.
        QCOMPARE(error, "Unable to write to " + QDir::toNativeSeparators(path) + ": " + qt_error_string(EFBIG));
        QCOMPARE(ReadBytes(path), before);
        // Only SysInfo.Ini may match, so a failed save leaves no extra file with a longer name
        // beside it.
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("SysInfo.Ini*")}, QDir::Files),
                 QStringList{QStringLiteral("SysInfo.Ini")});
    }

    // File names come from the Language key, or Chinese|English when it is missing. Display names
    // come from the key named after the current language, matched in any case. With no such key,
    // or an empty language name, the two default display names are used.
    void languageList_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("languageName");
        QTest::addColumn<QStringList>("displayNames");
        QTest::addColumn<QStringList>("fileNames");

        const QStringList defaultDisplay{QStringLiteral("中文"), QStringLiteral("英文")};
        QTest::newRow("no file gives both defaults")
            << QByteArray() << "Chinese" << defaultDisplay << QStringList{"Chinese", "English"};
        QTest::newRow("final bar adds no entry")
            << QByteArray("[SysInfo]\nLanguage=English|Chinese|\nEnglish=English|Chinese|\n") << "English"
            << QStringList{"English", "Chinese"} << QStringList{"English", "Chinese"};
        QTest::newRow("display names under the current language's key, any case")
            << QByteArray("[SysInfo]\nLanguage=Chinese|English\nENGLISH=Chinese|English\n") << "English"
            << QStringList{"Chinese", "English"} << QStringList{"Chinese", "English"};
        QTest::newRow("absent display key gives the default whatever the list")
            << QByteArray("[SysInfo]\nLanguage=A|B|C\n") << "A"
            << defaultDisplay << QStringList{"A", "B", "C"};
        QTest::newRow("empty language name gives the default display names")
            << QByteArray("[SysInfo]\nLanguage=A|B\n") << ""
            << defaultDisplay << QStringList{"A", "B"};
        // "A||B" gives three file names, but the A key gives only one display name. The two lists
        // are not padded or cut to match.
        QTest::newRow("lists of different length are kept as they are")
            << QByteArray("[SysInfo]\nLanguage=A||B\nA=x\n") << "A"
            << QStringList{"x"} << QStringList{"A", "", "B"};
    }
    // Both lists are appended to, never emptied.
    void languageList()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, languageName);
        QFETCH(QStringList, displayNames);
        QFETCH(QStringList, fileNames);
        // The lists start with one entry each, so a call that cleared them would fail the
        // comparisons.
        QStringList display{QStringLiteral("kept")};
        QStringList files{QStringLiteral("kept")};
        LoadLanguageList(SettingsWith(content), languageName, display, files);
        QCOMPARE(display, QStringList{"kept"} + displayNames);
        QCOMPARE(files, QStringList{"kept"} + fileNames);
    }

    // The value is split at each bar. One final bar adds no item, but a leading bar or two bars in
    // a row make empty items, and blanks are never trimmed.
    void splitListValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("empty value has no item") << "" << QStringList{};
        QTest::newRow("one item") << "A" << QStringList{"A"};
        QTest::newRow("final bar adds nothing") << "A|B|" << QStringList{"A", "B"};
        QTest::newRow("two bars make an empty item") << "A||B" << QStringList{"A", "", "B"};
        QTest::newRow("leading bar makes an empty item") << "|A" << QStringList{"", "A"};
        QTest::newRow("a bar alone is one empty item") << "|" << QStringList{""};
        QTest::newRow("blanks are kept") << " A | B" << QStringList{" A ", " B"};
    }
    void splitListValue()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, items);
        QCOMPARE(SplitListValue(value), items);
    }

    // With a writable program folder, both paths are the program's file. Otherwise, with a user
    // folder known, writing goes to the user's file, and reading does too once that copy exists;
    // before that, reading uses the shipped file. With no user folder, both paths fall back to the
    // program's file.
    void resolvePaths_data()
    {
        QTest::addColumn<bool>("appWritable");
        QTest::addColumn<bool>("userFolderKnown");
        QTest::addColumn<bool>("userCopyExists");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("write");
        QTest::newRow("writable program folder") << true << true << true << "app" << "app";
        QTest::newRow("installed, first run reads the shipped file") << false << true << false << "app" << "user";
        QTest::newRow("installed, later runs read the user's copy") << false << true << true << "user" << "user";
        QTest::newRow("installed, no user folder on this system") << false << false << false << "app" << "app";
    }
    void resolvePaths()
    {
        QFETCH(bool, appWritable);
        QFETCH(bool, userFolderKnown);
        QFETCH(bool, userCopyExists);
        QFETCH(QString, read);
        QFETCH(QString, write);
        QTemporaryDir root;
        const QString app = root.filePath(QStringLiteral("app")) + u'/';
        // The app folder ends in a separator but the user folder does not. The expected paths show
        // that the user folder gets "/" added before the file name.
        const QString user = root.filePath(QStringLiteral("user")); // no final "/"
        WriteBytes(app + "SysInfo.Ini", "[SysInfo]\n");
        if (userCopyExists)
            WriteBytes(user + "/SysInfo.Ini", "[SysInfo]\n");
        // An empty QString means no user folder is known on this system.
        const TSettingsPaths paths = ResolveSettingsPaths(app, userFolderKnown ? user : QString(), appWritable);
        const auto expected = [&](const QString &which) {
            return (which == u"app" ? app : user + u'/') + QStringLiteral("SysInfo.Ini");
        };
        QCOMPARE(paths.readPath, expected(read));
        QCOMPARE(paths.writePath, expected(write));
    }

    // An installed program's first save starts the user's copy from the
    // shipped file, which stays as it was; the next start reads the copy.
    void firstSaveOfAnInstalledProgram()
    {
        QTemporaryDir root;
        // Because of the final "/" in "app/", app + "SysInfo.Ini" forms a path inside that folder.
        const QString app = root.filePath(QStringLiteral("app/"));
        const QString user = root.filePath(QStringLiteral("config/orvel"));
        const QByteArray shipped("[SysInfo]\r\nCom=Com1\r\nHelp=XY\r\nLanguage=A|B|C\r\nDefaultLanguage=2\r\n");
        WriteBytes(app + "SysInfo.Ini", shipped);

        TALL all;
        TSettingsPaths paths = ResolveSettingsPaths(app, user, false);
        LoadSettings(all, paths.readPath);
        QCOMPARE(all.LanguageName, QStringLiteral("C"));
        all.PortName = QStringLiteral("COM7");
        // The config/orvel folder does not exist yet, so this save succeeding means the write
        // path's folders are created as needed.
        QVERIFY(SaveSettings(all, paths));
        QCOMPARE(ReadBytes(app + "SysInfo.Ini"), shipped);

        paths = ResolveSettingsPaths(app, user, false);
        QCOMPARE(paths.readPath, user + "/SysInfo.Ini");
        TALL next;
        LoadSettings(next, paths.readPath);
        QCOMPARE(next.PortName, QStringLiteral("COM7"));
        // Help is never saved, yet the copy has it, so the user's copy started from the shipped
        // file's contents.
        QCOMPARE(next.HelpPrefix, QStringLiteral("XY"));
        // DefaultLanguage=2 over A|B|C picks C, both from the shipped file and from the copy.
        QCOMPARE(next.LanguageName, QStringLiteral("C"));
    }

    void writableProgramFolderIsUsedAndLeftClean()
    {
        QTemporaryDir app;
        const TSettingsPaths paths = SettingsPathsFor({app.path() + u'/', TLayout::BesideProgram});
        QCOMPARE(paths.readPath, app.filePath(QStringLiteral("SysInfo.Ini")));
        QCOMPARE(paths.writePath, paths.readPath);
        // Working out the paths must not create anything in the program folder.
        QCOMPARE(QDir(app.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{});
    }

    // An installed program keeps its settings in the user's folder even when
    // it could write its own (root, a package unpacked into a scratch
    // folder), and in the same folder for both programs, whatever their
    // application names.
    void installedProgramWritesOnlyTheUsersCopy_data()
    {
        QTest::addColumn<QString>("applicationName");
        QTest::newRow("the desktop program") << "Orvel";
        QTest::newRow("orvel-cli") << "orvel-cli";
    }
    void installedProgramWritesOnlyTheUsersCopy()
    {
        QFETCH(QString, applicationName);
        // Test mode points QStandardPaths at locations set aside for tests, so the user's real
        // settings are not touched.
        QStandardPaths::setTestModeEnabled(true);
        const QString savedName = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(applicationName);
        QTemporaryDir app;
        const QByteArray shipped("[SysInfo]\r\nCom=Com1\r\n");
        WriteBytes(app.filePath(QStringLiteral("SysInfo.Ini")), shipped);
        // The expected folder is always Orvel, whatever application name was set above.
        const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                             + QStringLiteral("/Orvel/SysInfo.Ini");
        // The file is removed in case an earlier failed run left one.
        QFile::remove(user);

        const TSettingsPaths paths = SettingsPathsFor({app.path() + u'/', TLayout::Installed});
        // The name is restored before any check, so a failing comparison cannot leave a different
        // application name for later cases.
        QCoreApplication::setApplicationName(savedName);
        QCOMPARE(paths.readPath, app.filePath(QStringLiteral("SysInfo.Ini")));
        QCOMPARE(paths.writePath, user);
        TALL all;
        LoadSettings(all, paths.readPath);
        all.PortName = QStringLiteral("COM9");
        QVERIFY(SaveSettings(all, paths));
        QCOMPARE(ReadBytes(app.filePath(QStringLiteral("SysInfo.Ini"))), shipped);
        QCOMPARE(QDir(app.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("SysInfo.Ini")});
        QCOMPARE(Value(user, "Com"), QStringLiteral("COM9"));
        QFile::remove(user);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
