// The language dialog and the model dialog, shown without a modal loop and
// answered by clicking their buttons.

#include "core/base/AppState.h"
#include "desktop/mainwindow/ModelDialog.h"
#include "desktop/localisation/SetLanguageDialog.h"
#include "support/Fixtures.h"
#include "support/TempFiles.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Sentinel for the choose column that makes setLanguage skip setCurrentIndex and click with
// whatever the dialog selected on showing. The "index beyond the list" row uses it to keep the
// empty selection of -1, which setCurrentIndex would not leave as it stands.
constexpr int KeepSelection = -99;

// Collects the item texts in their order, so a QCOMPARE checks count, order and text at once; an
// empty combo box gives an empty list.
QStringList Items(const QComboBox *c)
{
    QStringList items;
    for (int i = 0; i < c->count(); ++i)
        items.append(c->itemText(i));
    return items;
}

// Looks the button up by object name. A failing QVERIFY here records the failure and returns from
// Click only, so the calling test keeps running and its later checks fail in turn.
void Click(QWidget *dialog, const char *button)
{
    auto *b = dialog->findChild<QPushButton *>(QString::fromLatin1(button));
    QVERIFY(b);
    b->click();
}

} // namespace

class TstLangDialogs : public QObject {
    Q_OBJECT

private slots:
    // One row per case of the language dialog. The settings column is written as SysInfo.Ini and
    // languageFile as "<name>.Ini" in the app folder. Without a settings file the dialog falls
    // back to the two built-in entries and the label "Language Mode: ". In those rows index 0 is
    // Chinese and index 1 is English, as the first row shows: choosing 1 gives "English" and index
    // 1.
    void setLanguage_data()
    {
        QTest::addColumn<QString>("settings");     // SysInfo.Ini; null: no file
        QTest::addColumn<QString>("name");         // LanguageName
        QTest::addColumn<int>("index");            // LanguageIndex
        QTest::addColumn<QString>("languageFile"); // file of name; null: none
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("selected");         // right after showing
        QTest::addColumn<int>("choose");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<int>("newIndex");
        QTest::addColumn<bool>("changed");

        // A null string, which setLanguage tells apart from "" with isNull: a null column writes
        // no file, while "" would write an empty one.
        const QString none;
        const QStringList builtIn{"中文", "英文"};
        const QString builtInLabel = "Language Mode: ";
        // The Language line holds the file names; each language's own line holds the display names
        // in that language. So rows whose current language is Chinese show "英文|中文".
        const QString both = "[SysInfo]\nLanguage=English|Chinese\nEnglish=English|Chinese\n"
                             "Chinese=英文|中文\n";
        // The file also carries cbLanguage.0 and cbLanguage.1. The row using it expects the list
        // to stay "英文", "中文" while only lbName takes "语言：". This shows the list entries are not
        // taken from the language file.
        const QString chineseFile = "[fSetLanguage]\nfSetLanguage.Caption=语言设置\n"
                                    "lbName.Caption=语言：\ncbLanguage.0=X\ncbLanguage.1=Y\n";

        QTest::newRow("defaults: choosing the second")
            << none << "Chinese" << 0 << none << builtIn << 0 << 1 << true << builtInLabel
            << "English" << 1 << true;
        QTest::newRow("the current language again changes nothing")
            << none << "Chinese" << 0 << none << builtIn << 0 << 0 << true << builtInLabel
            << "Chinese" << 0 << false;
        QTest::newRow("Cancel changes nothing")
            << none << "Chinese" << 0 << none << builtIn << 0 << 1 << false << builtInLabel
            << "Chinese" << 0 << false;
        // Index 1 is preselected. Choosing 0 stores the file name "English", not the display name
        // "英文".
        QTest::newRow("names in the current language, translated, list kept")
            << both << "Chinese" << 1 << chineseFile << QStringList{"英文", "中文"} << 1 << 0 << true
            << "语言：" << "English" << 0 << true;
        QTest::newRow("the language at index 0 is translated as well")
            << both << "English" << 0 << "[fSetLanguage]\nlbName.Caption=Lang T\n"
            << QStringList{"English", "Chinese"} << 0 << 1 << true << "Lang T" << "Chinese" << 1
            << true;
        // Language.0 in the dialog's own section replaces the file name at index 0. Choosing 0
        // therefore stores "Deutsch", although SysInfo lists "English" there.
        QTest::newRow("the hidden file name list is translated")
            << both << "Chinese" << 1 << "[fSetLanguage]\nLanguage.0=Deutsch\n"
            << QStringList{"英文", "中文"} << 1 << 0 << true << builtInLabel << "Deutsch" << 0 << true;
        // Two display names but only one file name. Choosing index 1 finds no file name, so name,
        // index and the change flag stay as they were.
        QTest::newRow("a display name without a file name changes nothing")
            << "[SysInfo]\nLanguage=English\nEnglish=English|Chinese\n" << "English" << 0 << none
            << QStringList{"English", "Chinese"} << 0 << 1 << true << builtInLabel << "English" << 0
            << false;
        // Index 5 with a two-entry list leaves currentIndex at -1. OK then keeps the empty name
        // and index 5 and reports no change.
        QTest::newRow("an index beyond the list selects nothing")
            << both << "" << 5 << none << builtIn << -1 << KeepSelection << true << builtInLabel << ""
            << 5 << false;
        // The trailing "|" yields an empty last part, which is dropped, so both lists keep two
        // entries and index 1 maps to "Chinese".
        QTest::newRow("a final | adds no language")
            << "[SysInfo]\nLanguage=English|Chinese|\nEnglish=English|Chinese|\n" << "English" << 0
            << none << QStringList{"English", "Chinese"} << 0 << 1 << true << builtInLabel << "Chinese"
            << 1 << true;
    }

    void setLanguage()
    {
        QFETCH(QString, settings);
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, languageFile);
        QFETCH(QStringList, shown);
        QFETCH(int, selected);
        QFETCH(int, choose);
        QFETCH(bool, ok);
        QFETCH(QString, label);
        QFETCH(QString, newName);
        QFETCH(int, newIndex);
        QFETCH(bool, changed);

        // Declared before the dialog, so the dialog is destroyed first and the directory with its
        // files is removed at the end of the test.
        QTemporaryDir dir;
        TALL all;
        // The trailing slash is needed because every path below is built by plain concatenation,
        // as in AppFolder + "SysInfo.Ini".
        all.AppFolder = dir.path() + u'/';
        all.LanguageName = name;
        all.LanguageIndex = index;
        const QString settingsPath = all.AppFolder + "SysInfo.Ini";
        if (!settings.isNull())
            WriteBytes(settingsPath, settings.toUtf8());
        if (!languageFile.isNull())
            WriteBytes(all.AppFolder + name + ".Ini", languageFile.toUtf8());

        // The dialog gets the TALL object itself. The checks after the click expect the new name
        // and index to be written back into that same object.
        TfSetLanguage dialog(all, settingsPath);
        dialog.show();
        auto *cbLanguage = dialog.findChild<QComboBox *>("cbLanguage");
        QVERIFY(cbLanguage);
        QCOMPARE(Items(cbLanguage), shown);
        QCOMPARE(cbLanguage->currentIndex(), selected);
        QCOMPARE(dialog.findChild<QLabel *>("lbName")->text(), label);
        // The change flag must be false right after showing, before any button is pressed.
        QVERIFY(!dialog.LanguageChanged());

        if (choose != KeepSelection)
            cbLanguage->setCurrentIndex(choose);
        // OK and Cancel both have to hide the dialog; only the TALL fields and LanguageChanged
        // tell the outcomes apart.
        Click(&dialog, ok ? "btnOk" : "btnCancel");
        QVERIFY(!dialog.isVisible());
        QCOMPARE(all.LanguageName, newName);
        QCOMPARE(all.LanguageIndex, newIndex);
        QCOMPARE(dialog.LanguageChanged(), changed);
    }

    // No settings file is written, so the built-in list is used both times. After OK stores index
    // 1, the second show selects 1 from the stored state rather than from the old combo box
    // position.
    void setLanguageShowsAfresh()
    {
        QTemporaryDir dir;
        TALL all;
        all.AppFolder = dir.path() + u'/';
        all.LanguageName = "Chinese";
        TfSetLanguage dialog(all, all.AppFolder + "SysInfo.Ini");
        dialog.show();
        dialog.findChild<QComboBox *>("cbLanguage")->setCurrentIndex(1);
        Click(&dialog, "btnOk");
        QVERIFY(dialog.LanguageChanged());
        // Shown again: the list is read again, not appended to, and the
        // change flag starts over.
        dialog.show();
        QCOMPARE(Items(dialog.findChild<QComboBox *>("cbLanguage")), (QStringList{"中文", "英文"}));
        QCOMPARE(dialog.findChild<QComboBox *>("cbLanguage")->currentIndex(), 1);
        QVERIFY(!dialog.LanguageChanged());
    }

    // Rows for the model dialog. The UHF model has 9 bands with default "450 - 470MHz"; the VHF
    // model has 4 bands with default "150 - 174MHz". A band the model lacks shows the model's
    // first band, "350 - 370MHz".
    void model_data()
    {
        QTest::addColumn<int>("modelPosition");
        QTest::addColumn<QString>("modelName"); // null: as selected
        QTest::addColumn<QString>("bandText");  // null: the model's default band
        QTest::addColumn<QString>("shownModel");
        QTest::addColumn<QString>("shownBand");
        QTest::addColumn<QString>("choose");    // model to choose; empty: none
        QTest::addColumn<QString>("bandAfterChoice");
        QTest::addColumn<int>("bandCount");
        QTest::addColumn<bool>("ok");

        // A null string means the fixture's value is kept, since model() only overrides on
        // !isNull.
        const QString same;
        QTest::newRow("opens on the current model and band")
            << 0 << same << same << "Orvel(UHF)" << "450 - 470MHz" << "" << "450 - 470MHz" << 9 << true;
        QTest::newRow("another model shows its default band")
            << 0 << same << same << "Orvel(UHF)" << "450 - 470MHz" << "Orvel(VHF)" << "150 - 174MHz"
            << 4 << true;
        QTest::newRow("back to the first model: its default band")
            << 1 << same << same << "Orvel(VHF)" << "150 - 174MHz" << "Orvel(UHF)" << "450 - 470MHz"
            << 9 << true;
        QTest::newRow("a band of the other model shows the first band")
            << 0 << same << "150 - 174MHz" << "Orvel(UHF)" << "350 - 370MHz" << "" << "350 - 370MHz"
            << 9 << true;
        // " 27 -  72MHz" is not among the UHF bands, so it is treated like a band of another
        // model.
        QTest::newRow("the fallback band shows the first band")
            << 0 << same << " 27 -  72MHz" << "Orvel(UHF)" << "350 - 370MHz" << "" << "350 - 370MHz"
            << 9 << true;
        // An unknown ModelName ignores position 1 and the VHF band and falls back to the first
        // model and its first band.
        QTest::newRow("a model name not in the catalogue shows the first model")
            << 1 << "Orvel(X)" << "150 - 174MHz" << "Orvel(UHF)" << "350 - 370MHz" << ""
            << "350 - 370MHz" << 9 << true;
        QTest::newRow("Cancel") << 0 << same << same << "Orvel(UHF)" << "450 - 470MHz" << "Orvel(VHF)"
                                << "150 - 174MHz" << 4 << false;
    }

    void model()
    {
        QFETCH(int, modelPosition);
        QFETCH(QString, modelName);
        QFETCH(QString, bandText);
        QFETCH(QString, shownModel);
        QFETCH(QString, shownBand);
        QFETCH(QString, choose);
        QFETCH(QString, bandAfterChoice);
        QFETCH(int, bandCount);
        QFETCH(bool, ok);

        // The workspace comes from the shared fixture, with the position given by the row. The
        // overrides below are applied before the dialog reads the state.
        auto ws = NewWorkspace(modelPosition);
        if (!modelName.isNull())
            ws->All.ModelName = modelName;
        if (!bandText.isNull())
            SelectBand(ws->All, bandText);
        // A copy taken before the dialog exists, used at the end to prove that neither choosing
        // nor clicking touched the workspace.
        const TALL before = ws->All;

        TfModel dialog(*ws);
        dialog.show();
        auto *cbCopmut = dialog.findChild<QComboBox *>("cbCopmut");
        auto *cbPd = dialog.findChild<QComboBox *>("cbPd");
        QCOMPARE(Items(cbCopmut), (QStringList{"Orvel(UHF)", "Orvel(VHF)"}));
        QCOMPARE(dialog.ModelText(), shownModel);
        QCOMPARE(dialog.BandText(), shownBand);

        // findText gives the index of the model to pick. Picking it refills cbPd and selects that
        // model's default band, which bandAfterChoice and bandCount check.
        if (!choose.isEmpty())
            cbCopmut->setCurrentIndex(cbCopmut->findText(choose));
        QCOMPARE(dialog.BandText(), bandAfterChoice);
        QCOMPARE(cbPd->count(), bandCount);
        QVERIFY(!dialog.IsAccepted());

        Click(&dialog, ok ? "btnOk" : "btnCancel");
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.IsAccepted(), ok);
        // The chosen model is still reported after Cancel; only IsAccepted records which button
        // was pressed.
        QCOMPARE(dialog.ModelText(), choose.isEmpty() ? shownModel : choose);
        // Applying the choice is the main window's job: the dialog changes
        // no state.
        QCOMPARE(ws->All.ModelName, before.ModelName);
        QCOMPARE(ws->All.BandText, before.BandText);
        QCOMPARE(ws->All.CurrentModel, before.CurrentModel);
    }

    // The accepted flag from an earlier OK must be cleared when the dialog is shown again, or a
    // later Cancel would read as accepted.
    void modelAcceptedStartsOverWhenShown()
    {
        auto ws = NewWorkspace();
        TfModel dialog(*ws);
        dialog.show();
        Click(&dialog, "btnOk");
        QVERIFY(dialog.IsAccepted());
        dialog.show();
        QVERIFY(!dialog.IsAccepted());
    }

    // Both rows expect the same texts, so the translation is applied whether the stored language
    // index is 0 or above.
    void modelTranslation_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        QTest::newRow("index above 0") << 1 << "机型信息" << "机型：";
        QTest::newRow("index 0") << 0 << "机型信息" << "机型：";
    }

    void modelTranslation()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        QTemporaryDir dir;
        auto ws = NewWorkspace();
        ws->All.AppFolder = dir.path() + u'/';
        ws->All.LanguageName = "Chinese";
        ws->All.LanguageIndex = index;
        // The file also holds cbCopmut.0 and cbPd.0 entries. The checks below expect them to be
        // ignored: the lists keep the model and band names.
        WriteBytes(ws->All.AppFolder + "Chinese.Ini",
                   QString("[fModel]\nfModel.Caption=机型信息\nLabel1.Caption=机型：\n"
                           "cbCopmut.0=X\ncbPd.0=Y\n").toUtf8());
        TfModel dialog(*ws);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), caption);
        QCOMPARE(dialog.findChild<QLabel *>("Label1")->text(), label);
        // The lists are never translated.
        QCOMPARE(dialog.ModelText(), QString("Orvel(UHF)"));
        QCOMPARE(Items(dialog.findChild<QComboBox *>("cbCopmut")).first(), QString("Orvel(UHF)"));
        QCOMPARE(dialog.BandText(), QString("450 - 470MHz"));
    }
};

QTEST_MAIN(TstLangDialogs)
#include "tst_langdialogs.moc"
