// The language of a running program: the chosen language's file applies to
// the windows and messages wherever the language stands in the language
// list, at start-up and after a change, and Qt's own texts follow it.

#include "core/base/IniFile.h"
#include "desktop/mainwindow/ModelDialog.h"
#include "desktop/editing/BInfoEdit.h"
#include "desktop/editing/ChInfo.h"
#include "desktop/editing/ChannelGrid.h"
#include "desktop/image/BFunSet.h"
#include "desktop/mainwindow/MainFrm.h"
#include "desktop/mainwindow/OrvelApp.h"
#include "support/ScriptedMsgBox.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kShare = QStringLiteral(ORVEL_SHARE_DIR "/");
const QString kChineseCatalogue = QStringLiteral("qtbase_zh_CN.qm");

// A program folder holding copies of the shipped settings and language
// files, for a program started from it.
struct TProgramFolder {
    QTemporaryDir dir;

    TProgramFolder()
    {
        for (const char *name : {"SysInfo.Ini", "English.Ini", "Chinese.Ini"})
            QFile::copy(kShare + QString::fromLatin1(name), File(name));
    }
    QString File(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    QString Program() const { return File("orvel"); }

    void Set(const char *file, const QString &section, const QString &key, const QString &value) const
    {
        TIniFile ini(File(file));
        if (!ini.Load() || !ini.WriteString(section, key, value) || !ini.Save())
            qFatal("cannot change %s", file);
    }
    // Marks the texts that show where a window or message took its text:
    // "<language> file" in the main window's New item, the model dialog's
    // caption and the Confirmation message.
    void MarkLanguageFiles() const
    {
        for (const char *language : {"English", "Chinese"}) {
            const QString file = QString::fromLatin1(language) + ".Ini";
            const QString mark = QString::fromLatin1(language) + " file";
            Set(qPrintable(file), "fMainFrm", "N1.Caption", mark);
            Set(qPrintable(file), "fModel", "fModel.Caption", mark);
            Set(qPrintable(file), "Language", "Confirmation", mark);
        }
    }
};

// The texts that show which language file the program took.
QStringList MarkedTexts(TOrvelApp &app)
{
    TfModel model(app.Workspace());
    model.show();
    return {app.MainWindow()->findChild<QAction *>("N1")->text(), model.windowTitle(),
            app.Workspace().Language.Confirmation};
}

void ChangeLanguage(TOrvelApp &app, const QString &name, int index)
{
    app.Workspace().All.LanguageName = name;
    app.Workspace().All.LanguageIndex = index;
    app.MainWindow()->ApplyLanguage();
}

QString YesButtonText()
{
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text();
}

} // namespace

class TstStartLanguage : public QObject {
    Q_OBJECT

private slots:
    void startUpTakesTheChosenFile_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("language");
        QTest::newRow("English first") << "English|Chinese" << 0 << "English";
        QTest::newRow("Chinese second") << "English|Chinese" << 1 << "Chinese";
        QTest::newRow("Chinese first") << "Chinese|English" << 0 << "Chinese";
        QTest::newRow("English second") << "Chinese|English" << 1 << "English";
    }

    void startUpTakesTheChosenFile()
    {
        QFETCH(QString, list);
        QFETCH(int, index);
        QFETCH(QString, language);
        TProgramFolder folder;
        folder.MarkLanguageFiles();
        folder.Set("SysInfo.Ini", "SysInfo", "Language", list);
        folder.Set("SysInfo.Ini", "SysInfo", "DefaultLanguage", QString::number(index));

        TOrvelApp app(folder.Program());
        app.ShowMainWindow();
        QCOMPARE(app.Workspace().All.LanguageName, language);
        const QString mark = language + " file";
        QCOMPARE(MarkedTexts(app), QStringList(3, mark));
    }

    // Back in English after Chinese, the windows show what a start in
    // English shows.
    void changeBackGivesTheSameTexts()
    {
        TProgramFolder folder;
        folder.MarkLanguageFiles();
        folder.Set("SysInfo.Ini", "SysInfo", "DefaultLanguage", "1");
        TOrvelApp app(folder.Program());
        app.ShowMainWindow();
        QCOMPARE(MarkedTexts(app), QStringList(3, "Chinese file"));

        ChangeLanguage(app, "English", 0);
        QCOMPARE(MarkedTexts(app), QStringList(3, "English file"));
    }

    // Started in Chinese, whose columns are narrower, the English titles
    // show whole after the switch, and the Chinese ones again after the
    // switch back.
    void columnTitlesFitAfterASwitch()
    {
        TProgramFolder folder;
        folder.Set("SysInfo.Ini", "SysInfo", "DefaultLanguage", "1");
        TOrvelApp app(folder.Program());
        app.ShowMainWindow();
        const TChannelGrid *grid = app.MainWindow()->ChInfo()->ChannelGrid();
        const QHeaderView *header = grid->horizontalHeader();
        auto cutTitles = [&] {
            QStringList cut;
            for (int c = 0; c < header->count(); ++c) {
                const QString title = grid->model()->headerData(c, Qt::Horizontal).toString();
                if (header->fontMetrics().horizontalAdvance(title) > grid->columnWidth(c))
                    cut << title;
            }
            return cut;
        };
        QCOMPARE(cutTitles(), QStringList());
        ChangeLanguage(app, "English", 0);
        QCOMPARE(grid->model()->headerData(9, Qt::Horizontal).toString(), QStringLiteral("Busy Lockout"));
        QCOMPARE(cutTitles(), QStringList());
        ChangeLanguage(app, "Chinese", 1);
        QCOMPARE(cutTitles(), QStringList());
    }

    // The shipped English file corrects the windows' built-in texts.
    void shippedEnglishAtStartUp()
    {
        TProgramFolder folder;
        TOrvelApp app(folder.Program());
        app.ShowMainWindow();
        QCOMPARE(app.Workspace().All.LanguageIndex, 0);
        ScriptedMsgBox box;
        TfBInfoEdit channelEdit(app.Workspace(), box);
        channelEdit.show();
        QCOMPARE(channelEdit.findChild<QLabel *>("lbQT")->text(), QString("QT/DQT Decode"));
        TfBFunSet functions(app.Workspace());
        functions.show();
        QCOMPARE(functions.findChild<QComboBox *>("cbMonikey")->itemText(1), QString("Monitor"));
    }

    void qtTextsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("startIndex");  // in the shipped list English|Chinese
        QTest::addColumn<int>("changeTo");    // -1: no change
        QTest::addColumn<QString>("locale");  // the Chinese file's; null: as shipped
        QTest::addColumn<bool>("chinese");
        const QString shipped;
        QTest::newRow("Chinese at start-up") << 1 << -1 << shipped << true;
        QTest::newRow("English at start-up") << 0 << -1 << shipped << false;
        QTest::newRow("English, then Chinese") << 0 << 1 << shipped << true;
        QTest::newRow("Chinese, then English") << 1 << 0 << shipped << false;
        QTest::newRow("no locale named") << 1 << -1 << "" << false;
        QTest::newRow("a locale Qt has no catalogue for") << 1 << -1 << "xx_XX" << false;
    }

    void qtTextsFollowTheLanguage()
    {
        QFETCH(int, startIndex);
        QFETCH(int, changeTo);
        QFETCH(QString, locale);
        QFETCH(bool, chinese);
        const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!QFile::exists(translations + u'/' + kChineseCatalogue))
            QSKIP(qPrintable(kChineseCatalogue + " is not installed in " + translations
                             + " (Debian package qt6-translations-l10n)"));
        TProgramFolder folder;
        folder.Set("SysInfo.Ini", "SysInfo", "DefaultLanguage", QString::number(startIndex));
        if (!locale.isNull())
            folder.Set("Chinese.Ini", "Language", "Locale", locale);

        TOrvelApp app(folder.Program());
        app.ShowMainWindow();
        const QStringList languages{"English", "Chinese"};
        if (changeTo >= 0)
            ChangeLanguage(app, languages.at(changeTo), changeTo);
        QCOMPARE(YesButtonText(), chinese ? QString("是(&Y)") : QString("&Yes"));
    }
};

QTEST_MAIN(TstStartLanguage)
#include "tst_startlanguage.moc"
