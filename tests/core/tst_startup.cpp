// The state of the shared objects after start-up, before the main window.

#include "support/TempFiles.h"
#include "core/workspace/Maindb.h"
#include "core/base/Settings.h"
#include "core/workspace/Workspace.h"

#include <QTemporaryDir>
#include <QtTest>

// Each case builds a TWorkspace through the start-up entry points and checks what they leave in
// it.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void emptyProgramFolder()
    {
        QTemporaryDir app;
        TWorkspace ws;
        // The folder is passed without a final separator, and AppFolder is expected to have one
        // added.
        DataModuleCreate(ws, app.path());
        const TALL &all = ws.All;

        QCOMPARE(all.AppFolder, app.path() + u'/');
        QCOMPARE(all.LanguageIndex, 0);
        QCOMPARE(all.LanguageName, QStringLiteral("Chinese"));
        QCOMPARE(all.PortName, QStringLiteral("Com1"));
        QCOMPARE(all.HelpPrefix, QStringLiteral("QN"));
        QCOMPARE(all.PicId, 1);
        QCOMPARE(all.ProductTitle, QStringLiteral("Orvel"));
        QVERIFY(!all.TestOnlineVisible);
        QVERIFY(!all.Refreshing);
        QVERIFY(!all.Modified);

        // No model and no band until the main window shows.
        QVERIFY(!all.CurrentModel);
        QCOMPARE(all.ChannelCount, 0);
        QVERIFY(all.ModelName.isEmpty());
        QVERIFY(all.BandText.isEmpty());

        // Two models and fourteen bands are expected even with an empty program folder.
        QCOMPARE(ws.Models.Count(), 2);
        QCOMPARE(ws.Bands.Count(), 14);
        TLanguage builtIn;
        SetBuiltInMessages(builtIn);
        // Each message key holds a pointer to a TLanguage member, so every message text is
        // compared with the built-in one, field by field.
        for (const TMessageKey &k : MessageKeys())
            QCOMPARE(ws.Language.*k.field, builtIn.*k.field);

        // Start-up only reads.
        QCOMPARE(QDir(app.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{});
    }

    // A language is taken only when the settings file lists it and its file
    // is there; otherwise nothing changes.
    void useLanguage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("listed, file present") << QStringLiteral("Chinese") << true;
        QTest::newRow("not listed") << QStringLiteral("Klingon") << false;
        QTest::newRow("listed, file missing") << QStringLiteral("French") << false;
    }
    void useLanguage()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        QTemporaryDir app;
        const QString ini = app.filePath(QStringLiteral("SysInfo.Ini"));
        // English comes first and DefaultLanguage is 0, so start-up loads English.Ini. French is
        // listed but has no file.
        WriteBytes(ini, "[SysInfo]\r\nDefaultLanguage=0\r\nLanguage=English|Chinese|French\r\n");
        WriteBytes(app.filePath(QStringLiteral("English.Ini")), "[Language]\r\nOpen=On\r\n");
        WriteBytes(app.filePath(QStringLiteral("Chinese.Ini")), "[Language]\r\nOpen=Kai\r\n");
        TWorkspace ws;
        DataModuleCreate(ws, app.path() + u'/', TSettingsPaths{ini, ini});
        QCOMPARE(ws.Language.Open, QStringLiteral("On"));

        QString error;
        // The return value and an empty error agree, and a refused language leaves the name and
        // the texts as English had them.
        QCOMPARE(UseLanguage(ws, ini, name, &error), taken);
        QCOMPARE(error.isEmpty(), taken);
        QCOMPARE(ws.All.LanguageName, taken ? name : QStringLiteral("English"));
        QCOMPARE(ws.Language.Open, taken ? QStringLiteral("Kai") : QStringLiteral("On"));
    }

    void settingsChooseTheLanguageFile()
    {
        QTemporaryDir app;
        WriteBytes(app.filePath(QStringLiteral("SysInfo.Ini")),
                   "[SysInfo]\r\nCom=COM4\r\nDefaultLanguage=1\r\nPicID=3\r\nHelp=HX\r\n");
        WriteBytes(app.filePath(QStringLiteral("English.Ini")), "[Language]\r\nConfirmation=Note\r\n");
        WriteBytes(app.filePath(QStringLiteral("Chinese.Ini")), "[Language]\r\nConfirmation=Wrong file\r\n");

        TWorkspace ws;
        const QString folder = app.path() + u'/';
        // An empty user folder together with a writable program folder makes both paths point at
        // the program's own SysInfo.Ini.
        DataModuleCreate(ws, folder, ResolveSettingsPaths(folder, QString(), true));
        QCOMPARE(ws.All.PortName, QStringLiteral("COM4"));
        QCOMPARE(ws.All.LanguageIndex, 1);
        QCOMPARE(ws.All.LanguageName, QStringLiteral("English"));
        // PicID=3 loads as 4, following the plus-one rule of the settings loader.
        QCOMPARE(ws.All.PicId, 4);
        QCOMPARE(ws.All.HelpPrefix, QStringLiteral("HX"));
        // DefaultLanguage=1 picks English from the default list, so English.Ini is read and
        // Chinese.Ini is not.
        QCOMPARE(ws.Language.Confirmation, QStringLiteral("Note"));
        // ExitProgram is missing from English.Ini, so it keeps the built-in text.
        QCOMPARE(ws.Language.ExitProgram, QStringLiteral("确定要退出系统？"));
    }

    // The folder keeps its final "/", and on Windows backslashes become slashes. A bare file name
    // with no folder gives an empty string.
    void appFolderOf_data()
    {
        QTest::addColumn<QString>("programPath");
        QTest::addColumn<QString>("folder");
        QTest::newRow("Unix path") << "/opt/orvel/bin/orvel" << "/opt/orvel/bin/";
#ifdef Q_OS_WIN
        QTest::newRow("Windows path with backslashes")
            << "C:\\Program Files\\Orvel\\Orvel.exe" << "C:/Program Files/Orvel/";
#endif
        QTest::newRow("program in the root folder") << "/orvel" << "/";
        QTest::newRow("bare file name") << "orvel" << "";
    }
    void appFolderOf()
    {
        QFETCH(QString, programPath);
        QFETCH(QString, folder);
        QCOMPARE(AppFolderOf(programPath), folder);
    }

    // The shipped files beside the program (a build) or in ../share/orvel
    // (installed); the settings defaults mark the folder that has them.
    void shippedFilesOf_data()
    {
        // The folder beside the program is chosen when it has SysInfo.Ini, even if share/orvel has
        // one too. share/orvel is chosen only when it alone has the file, and otherwise the folder
        // beside the program is used.
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("installedLayout");
        QTest::newRow("build tree: beside the program") << true << false << "bin/" << false;
        QTest::newRow("installed: in share/orvel") << false << true << "share/orvel/" << true;
        QTest::newRow("files in both: beside wins") << true << true << "bin/" << false;
        QTest::newRow("files nowhere: beside, on the defaults") << false << false << "bin/" << false;
    }
    void shippedFilesOf()
    {
        QFETCH(bool, beside);
        QFETCH(bool, installed);
        QFETCH(QString, folder);
        QFETCH(bool, installedLayout);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
        if (beside)
            WriteBytes(root.filePath(QStringLiteral("bin/SysInfo.Ini")), "[SysInfo]\r\n");
        if (installed) {
            QVERIFY(QDir(root.path()).mkpath(QStringLiteral("share/orvel")));
            WriteBytes(root.filePath(QStringLiteral("share/orvel/SysInfo.Ini")), "[SysInfo]\r\n");
        }
        // The program path only has to name a place; bin/orvel itself is never created.
        const TShippedFiles shipped = ShippedFilesOf(root.filePath(QStringLiteral("bin/orvel")));
        QCOMPARE(shipped.folder, root.path() + u'/' + folder);
        QCOMPARE(shipped.layout == TLayout::Installed, installedLayout);
    }

    // An installed program starts with the texts and defaults shipped in
    // share/orvel.
    void installedProgramReadsItsShippedFiles()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("share/orvel")));
        WriteBytes(root.filePath(QStringLiteral("share/orvel/SysInfo.Ini")),
                   "[SysInfo]\r\nLanguage=English\r\nDefaultLanguage=0\r\nHelp=HX\r\n");
        WriteBytes(root.filePath(QStringLiteral("share/orvel/English.Ini")), "[Language]\r\nConfirmation=Note\r\n");
        QStandardPaths::setTestModeEnabled(true);
        // The user's copy is removed, so the shipped file in share/orvel is what gets read.
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                      + QStringLiteral("/Orvel/SysInfo.Ini"));

        TWorkspace ws;
        StartWorkspaceOf(ws, root.filePath(QStringLiteral("bin/orvel")));
        // The program lives in bin, but AppFolder becomes the share/orvel folder, with a final
        // separator.
        QCOMPARE(ws.All.AppFolder, root.filePath(QStringLiteral("share/orvel/")));
        QCOMPARE(ws.All.HelpPrefix, QStringLiteral("HX"));
        QCOMPARE(ws.All.LanguageName, QStringLiteral("English"));
        QCOMPARE(ws.Language.Confirmation, QStringLiteral("Note"));
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
