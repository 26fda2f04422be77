// The function settings dialog: what it shows for a record, what Ok and
// Cancel store, the VOX panel, values without an entry in their list, the
// unshown preparation the report uses, and the translated lists.

#include "DialogPictures.h"
#include "core/image/AllClass.h"
#include "core/image/FunctionSettings.h"
#include "core/localisation/Messages.h"
#include "core/localisation/WindowTexts.h"
#include "desktop/image/BFunSet.h"
#include "support/Fixtures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {

// The share folder with a trailing slash: the build's ORVEL_SHARE_DIR literal joined to "/" by
// string-literal concatenation. UseChinese makes it the application folder, so the dialog reads
// its language file from there.
const QString kShare = QStringLiteral(ORVEL_SHARE_DIR "/");

// Finds a descendant by object name and type. A missing one ends the whole run through qFatal
// instead of failing one check, so every caller can dereference the result without testing for
// null.
template <class T> T *Child(QWidget *dialog, const QString &name)
{
    auto *child = dialog->findChild<T *>(name);
    if (!child)
        qFatal("no component %s", qPrintable(name));
    return child;
}

// The text a control shows: a list's or spin edit's text, "x"/"-" for a
// ticked/unticked check box, a label's caption.
QString Shown(QWidget *dialog, const QString &name)
{
    // Tries the control types in a fixed order; a widget of none of them shows as an empty string.
    QWidget *w = Child<QWidget>(dialog, name);
    if (auto *list = qobject_cast<QComboBox *>(w))
        return list->currentText();
    if (auto *check = qobject_cast<QCheckBox *>(w))
        return check->isChecked() ? "x" : "-";
    if (auto *spin = qobject_cast<QSpinBox *>(w))
        return spin->text();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    return {};
}

// Everything the report reads, plus the panel's state.
QStringList State(QWidget *dialog)
{
    // Builds 26 entries: the window title at index 0, then the 24 named controls at indices 1 to
    // 24, then the panel state at index 25. For example chVoxFun is index 17 and seVoxLevel index
    // 19, which the slice in prepareUnshownGivesTheShownState relies on.
    QStringList state{dialog->windowTitle()};
    for (const char *name :
         {"Label1", "cbSQvelch", "Label2", "cbMonikey", "Label3", "cbTxTimeout", "Label5", "cxScan",
          "Label4", "cxWaveof", "Label10", "cbVoice", "Label6", "cxAlt", "Label7", "cxFM", "chVoxFun",
          "Label8", "seVoxLevel", "chVoxInhibit", "cbBattSave", "cbBeepTone", "cbVolhigh", "cbVolLow"})
        state << Shown(dialog, QString::fromLatin1(name));
    // Panel1 goes last, at index 25, as "enabled" or "disabled" rather than a shown text.
    state << (Child<QWidget>(dialog, "Panel1")->isEnabled() ? "enabled" : "disabled");
    return state;
}

// Every entry of the list in order, whatever the current item is, so a translated list can be
// compared as a whole.
QStringList Items(QComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// click() emits the button's signals synchronously, so what Ok or Cancel stores can be checked on
// the next line.
void Click(QWidget *dialog, const char *button)
{
    Child<QAbstractButton>(dialog, QString::fromLatin1(button))->click();
}

// Maps a field name to its pointer-to-member through FunFields(), so a data row can name any int
// field of TFun and read or write it with `.*`. An unknown name aborts the run; qFatal does not
// return, so nothing follows the loop.
int TFun::*Field(const QString &name)
{
    for (const TFunField &f : FunFields())
        if (name == QLatin1String(f.name))
            return f.member;
    qFatal("no field %s", qPrintable(name));
}

// Index 1 goes with the name "Chinese", and the application folder points at the share folder so
// the language file can be found.
void UseChinese(TWorkspace &ws)
{
    ws.All.LanguageName = "Chinese";
    ws.All.LanguageIndex = 1;
    ws.All.AppFolder = kShare;
}

} // namespace

// Each private slot runs as one test; a slot ending in _data supplies the rows for the slot of the
// same name without that suffix, as QtTest requires.
class TstFunSet : public QObject {
    Q_OBJECT

private slots:
    // A fresh workspace, shown without any change, gives the captions and values of the default
    // record.
    void showsTheDefaults()
    {
        auto ws = NewWorkspace();
        TfBFunSet dialog(*ws);
        dialog.show();
        // Twenty-six entries in the order State builds them; "-" at index 17 is the unticked VOX
        // box, so the panel at the end is "disabled".
        QCOMPARE(State(&dialog),
                 (QStringList{"Function Setting", "Squelch level", "5", "Side Key", "Monmome",
                              "TX Time Out", "180", "Scan", "Off", "Voice", "On",
                              "Voice Annunciation", "Chinese", "Incept Alarm", "Off", "FM",
                              "Turn on", "-", "VOX Gain Level", "5", "-", "x", "x", "x", "x",
                              "disabled"}));
        // Showing the dialog alone must not mark the data unsaved.
        QVERIFY(!ws->All.Modified);
    }

    void voxPanelFollowsTheTickAndKeepsItsValues()
    {
        auto ws = NewWorkspace();
        TfBFunSet dialog(*ws);
        dialog.show();
        auto *vox = Child<QCheckBox>(&dialog, "chVoxFun");
        auto *panel = Child<QWidget>(&dialog, "Panel1");
        auto *gain = Child<QSpinBox>(&dialog, "seVoxLevel");
        auto *inhibit = Child<QCheckBox>(&dialog, "chVoxInhibit");

        // The box starts unticked, so this click ticks it and enables the panel together with its
        // two controls.
        vox->click();
        QVERIFY(panel->isEnabled() && gain->isEnabled() && inhibit->isEnabled());
        gain->setValue(3);
        inhibit->click();
        // Unticking disables the panel again, but the checks below show that the gain and the
        // inhibit tick keep what was set while it was enabled.
        vox->click();
        QVERIFY(!panel->isEnabled() && !gain->isEnabled() && !inhibit->isEnabled());
        QCOMPARE(gain->value(), 3);
        QVERIFY(inhibit->isChecked());

        // Ok stores the values of the disabled panel as well: the spin value 3 is stored as 2, one
        // below what the spin shows, and the inhibit tick is stored as 1.
        Click(&dialog, "btnOk");
        QCOMPARE(ws->Fun.VoxFunction, 0);
        QCOMPARE(ws->Fun.VoxGainLevel, 2);
        QCOMPARE(ws->Fun.VoxInhibitOnReceive, 1);
    }

    // Ok with a change is one undo step, which marks the data unsaved; Ok
    // without one changes nothing, and Cancel stores nothing.
    void okMarksModifiedForAChangeCancelStoresNothing()
    {
        auto ws = NewWorkspace();
        {
            // Each inner block destroys its dialog before the checks, so what is checked is what
            // stays in the workspace after the dialog has gone.
            TfBFunSet dialog(*ws);
            dialog.show();
            Click(&dialog, "btnOk");
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        // Ok with nothing changed leaves the record at its defaults, does not mark it modified and
        // adds no undo step.
        QCOMPARE(ws->Fun, TFun());
        QVERIFY(!ws->All.Modified);
        QVERIFY(!ws->History.CanUndo());
        {
            TfBFunSet dialog(*ws);
            dialog.show();
            // Squelch index 9 differs from the default, so this Ok has a change to store.
            Child<QComboBox>(&dialog, "cbSQvelch")->setCurrentIndex(9);
            Click(&dialog, "btnOk");
        }
        QVERIFY(ws->All.Modified);
        // The change is recorded as a single step of kind FunctionSetting; undoing it restores the
        // default record and clears Modified again.
        QCOMPARE(ws->History.UndoStep(), TEditStep::FunctionSetting);
        QVERIFY(ws->History.Undo(*ws));
        QCOMPARE(ws->Fun, TFun());
        QVERIFY(!ws->All.Modified);

        // Three controls changed and then Cancel: the result is Rejected and none of the three
        // reaches the record.
        TfBFunSet dialog(*ws);
        dialog.show();
        Child<QComboBox>(&dialog, "cbSQvelch")->setCurrentIndex(9);
        Child<QCheckBox>(&dialog, "cbBattSave")->click();
        Child<QSpinBox>(&dialog, "seVoxLevel")->setValue(1);
        Click(&dialog, "btnCancel");
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(ws->Fun, TFun());
        QVERIFY(!ws->All.Modified);
    }

    // Each row sets one control and names the single TFun field that Ok should change, together
    // with the value expected there.
    void okStoresWhatIsShown_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("choice"); // list index, spin value or 0/1 tick
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("stored");

        // The gain spin shows one more than it stores: 1 is stored as 0 and 5 as 4.
        QTest::newRow("gain 1") << "seVoxLevel" << 1 << "VoxGainLevel" << 0;
        QTest::newRow("gain 5") << "seVoxLevel" << 5 << "VoxGainLevel" << 4;
        QTest::newRow("squelch 0") << "cbSQvelch" << 0 << "SquelchLevel" << 0;
        QTest::newRow("side key alarm") << "cbMonikey" << 3 << "SideKey" << 3;
        // A list stores the index of its item: index 10 of the time-out list, whose items run from
        // the "off" entry through 30 to 300, is stored as 10.
        QTest::newRow("time-out 300") << "cbTxTimeout" << 10 << "TxTimeOut" << 10;
        QTest::newRow("scan on") << "cxScan" << 1 << "ScanMode" << 1;
        QTest::newRow("voice off") << "cxWaveof" << 0 << "VoicePrompt" << 0;
        QTest::newRow("English") << "cbVoice" << 0 << "VoiceLanguage" << 0;
        QTest::newRow("alarm on") << "cxAlt" << 1 << "InceptAlarm" << 1;
        QTest::newRow("FM interdict") << "cxFM" << 0 << "FmRadio" << 0;
        QTest::newRow("battery save off") << "cbBattSave" << 0 << "BatterySave" << 0;
        QTest::newRow("beep off") << "cbBeepTone" << 0 << "ClewVoice" << 0;
        QTest::newRow("high vol off") << "cbVolhigh" << 0 << "HighVolInhibitTx" << 0;
        QTest::newRow("low vol off") << "cbVolLow" << 0 << "LowVolInhibitTx" << 0;
        QTest::newRow("vox on") << "chVoxFun" << 1 << "VoxFunction" << 1;
        QTest::newRow("inhibit on") << "chVoxInhibit" << 1 << "VoxInhibitOnReceive" << 1;
    }

    // The whole record is compared, so the check also proves that Ok leaves every other field at
    // its default.
    void okStoresWhatIsShown()
    {
        QFETCH(QString, control);
        QFETCH(int, choice);
        QFETCH(QString, field);
        QFETCH(int, stored);
        auto ws = NewWorkspace();
        TfBFunSet dialog(*ws);
        dialog.show();
        QWidget *w = Child<QWidget>(&dialog, control);
        // The value goes in according to the control type: an index for a list, a value for a spin
        // box, and a tick for a check box, only when the value is 1.
        if (auto *list = qobject_cast<QComboBox *>(w))
            list->setCurrentIndex(choice);
        else if (auto *spin = qobject_cast<QSpinBox *>(w))
            spin->setValue(choice);
        else
            qobject_cast<QCheckBox *>(w)->setChecked(choice == 1);
        Click(&dialog, "btnOk");

        TFun expected;
        // The expected record is the default with just the named field replaced.
        expected.*Field(field) = stored;
        QCOMPARE(ws->Fun, expected);
    }

    // A data file stores settings unclamped: a value without an entry shows
    // none and survives Ok, unless the user picks an entry.
    void valuesWithoutEntryAreKept_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("pick"); // -1: none
        QTest::addColumn<int>("stored");

        // The squelch list has the ten entries 0 to 9, so 12 and -1 select nothing, show an empty
        // text and are stored back unchanged.
        QTest::newRow("squelch 12") << "SquelchLevel" << 12 << "cbSQvelch" << "" << -1 << 12;
        QTest::newRow("squelch -1") << "SquelchLevel" << -1 << "cbSQvelch" << "" << -1 << -1;
        QTest::newRow("side key 5") << "SideKey" << 5 << "cbMonikey" << "" << -1 << 5;
        // Side key 4 has no entry; picking index 2 replaces it with 2.
        QTest::newRow("side key 4 picked") << "SideKey" << 4 << "cbMonikey" << "" << 2 << 2;
        QTest::newRow("time-out 11") << "TxTimeOut" << 11 << "cbTxTimeout" << "" << -1 << 11;
        QTest::newRow("scan 255") << "ScanMode" << 255 << "cxScan" << "" << -1 << 255;
        QTest::newRow("FM 2 picked") << "FmRadio" << 2 << "cxFM" << "" << 0 << 0;
        // The spin shows 5 for 7 and 1 for -3, yet an untouched spin keeps the out-of-range value
        // through Ok; after setValue(2), 9 becomes the stored value 1.
        QTest::newRow("gain 7") << "VoxGainLevel" << 7 << "seVoxLevel" << "5" << -1 << 7;
        QTest::newRow("gain -3") << "VoxGainLevel" << -3 << "seVoxLevel" << "1" << -1 << -3;
        QTest::newRow("gain 9 changed") << "VoxGainLevel" << 9 << "seVoxLevel" << "5" << 2 << 1;
    }

    void valuesWithoutEntryAreKept()
    {
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(QString, control);
        QFETCH(QString, shown);
        QFETCH(int, pick);
        QFETCH(int, stored);
        auto ws = NewWorkspace();
        // The field is written before the dialog is built, because the dialog reads the record
        // when it is built or shown.
        ws->Fun.*Field(field) = value;
        TfBFunSet dialog(*ws);
        dialog.show();
        QCOMPARE(Shown(&dialog, control), shown);
        // Only lists and spin boxes appear in the rows, so there is no branch for check boxes.
        if (pick >= 0) {
            QWidget *w = Child<QWidget>(&dialog, control);
            if (auto *list = qobject_cast<QComboBox *>(w))
                list->setCurrentIndex(pick);
            else
                qobject_cast<QSpinBox *>(w)->setValue(pick);
        }
        Click(&dialog, "btnOk");
        QCOMPARE(ws->Fun.*Field(field), stored);
        // Resetting the field under test to its default and comparing the rest with TFun() proves
        // that no other field moved.
        TFun others = ws->Fun;
        others.*Field(field) = TFun().*Field(field);
        QCOMPARE(others, TFun());
    }

    // Prepared without being shown, the dialog shows what it shows on the
    // screen.
    void prepareUnshownGivesTheShownState_data()
    {
        QTest::addColumn<int>("languageIndex");
        QTest::newRow("built-in") << 0;
        QTest::newRow("Chinese") << 1;
    }

    // Two dialogs built from one record: one prepared and never shown, one shown. The two must
    // give the same State in both the built-in language and Chinese.
    void prepareUnshownGivesTheShownState()
    {
        QFETCH(int, languageIndex);
        auto ws = NewWorkspace();
        if (languageIndex > 0)
            UseChinese(*ws);
        ws->Fun.SquelchLevel = 2;
        ws->Fun.SideKey = 3;
        ws->Fun.TxTimeOut = 0;
        ws->Fun.VoxFunction = 1;
        ws->Fun.VoxGainLevel = 1;
        ws->Fun.VoxInhibitOnReceive = 1;
        // The tick appears only for 1, so 2 has to show unticked without being rewritten to 0.
        ws->Fun.BatterySave = 2; // not 1: unticked
        ws->Fun.FmRadio = 0;

        TfBFunSet unshown(*ws);
        // Prepare fills the controls without showing the dialog, as the report needs.
        unshown.Prepare();
        QVERIFY(!unshown.isVisible());
        TfBFunSet shown(*ws);
        shown.show();
        const QStringList state = State(&unshown);
        QCOMPARE(state, State(&shown));
        // Indices 17 to 24: VOX ticked, the gain caption left as it is in either language, gain 1
        // shown as "2", inhibit ticked, battery save unticked for 2, and the last three boxes
        // ticked.
        QCOMPARE(state.mid(17, 8), (QStringList{"x", state.at(18), "2", "x", "-", "x", "x", "x"}));
        // VoxFunction 1 enables the panel without any click.
        QCOMPARE(state.last(), QString("enabled"));
        // Preparing the dialog writes nothing back, so the unticked 2 is still 2.
        QCOMPARE(ws->Fun.BatterySave, 2);
    }

    void translatesFromTheLanguageFile()
    {
        auto ws = NewWorkspace();
        UseChinese(*ws);
        TfBFunSet dialog(*ws);
        dialog.show();
        // Captions, the VOX group title (a property, not a label) and the check box text all come
        // from the Chinese language file.
        QCOMPARE(dialog.windowTitle(), QString("功能设置"));
        QCOMPARE(Shown(&dialog, "Label1"), QString("静噪等级"));
        QCOMPARE(Shown(&dialog, "Label8"), QString("声控灵敏度"));
        QCOMPARE(Child<QWidget>(&dialog, "gbVox")->property("title").toString(), QString("声控(VOX)"));
        QCOMPARE(Shown(&dialog, "cbBattSave"), QString("x"));
        QCOMPARE(Child<QCheckBox>(&dialog, "cbBattSave")->text(), QString("省电模式"));
        QCOMPARE(Items(Child<QComboBox>(&dialog, "cbMonikey")),
                 (QStringList{"关闭", "监听", "高/低功率", "报警"}));
        QCOMPARE(Items(Child<QComboBox>(&dialog, "cxFM")), (QStringList{"禁止", "开启"}));
        // The squelch items are plain digits, identical in every language.
        QCOMPARE(Items(Child<QComboBox>(&dialog, "cbSQvelch")),
                 (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
        // Only the first time-out item is translated; the seconds stay numbers.
        QCOMPARE(Items(Child<QComboBox>(&dialog, "cbTxTimeout")),
                 (QStringList{"关闭", "30", "60", "90", "120", "150", "180", "210", "240", "270",
                              "300"}));
        QCOMPARE(Shown(&dialog, "cbTxTimeout"), QString("180"));
        QCOMPARE(Shown(&dialog, "cbVoice"), QString("中文"));
        // Ok with translated lists still stores the default record, because the stored values are
        // indices, not item texts.
        Click(&dialog, "btnOk");
        QCOMPARE(ws->Fun, TFun());
    }

    // What the dialog shows for each setting is what the core computes for
    // the report and orvel-cli info: the caption, the list items and the
    // value's text (a check box ticked where the core says Open), for a value
    // the dialog lists and one it does not.
    void showsTheCoreTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("setting"); // index in FunctionSettings()
        QTest::addColumn<int>("value");
        for (const QString &language : PictureLanguages()) {
            for (int i = 0; i < int(FunctionSettings().size()); ++i) {
                const TFunctionSetting &setting = FunctionSettings()[i];
                // List kinds: the last item index, e.g. 9 for a ten-item list, so 10 is unlisted.
                // Gain: GainHighest - 1, because the stored value sits one below the shown one.
                // Check kinds: 1, so 2 is unlisted.
                const int last = setting.kind == TFunctionSetting::List ? int(setting.items.size()) - 1
                               : setting.kind == TFunctionSetting::Gain ? FunctionSettingsWindow::GainHighest - 1
                                                                        : 1;
                const QString row = language + u' ' + QString::fromLatin1(setting.component);
                QTest::newRow(qPrintable(row + QStringLiteral(" listed"))) << language << i << last;
                QTest::newRow(qPrintable(row + QStringLiteral(" unlisted"))) << language << i << last + 1;
            }
        }
    }

    void showsTheCoreTexts()
    {
        QFETCH(QString, language);
        QFETCH(int, setting);
        QFETCH(int, value);
        const TFunctionSetting &row = FunctionSettings()[setting];
        auto ws = NewWorkspace();
        // The workspace takes the shipped language and its messages, and the Open text used below
        // comes from those messages.
        UseShippedLanguage(ws->All, language);
        LoadMessages(ws->Language, ws->All.AppFolder, language);
        // row.field is a pointer-to-member, so any setting's value is written the same way.
        ws->Fun.*row.field = value;
        TfBFunSet dialog(*ws);
        dialog.show();

        // The expected texts are computed by the core from the same language file and window name,
        // and then compared with what the dialog shows.
        const TWindowTexts texts(LanguageFilePath(ws->All.AppFolder, language),
                                 QString::fromLatin1(FunctionSettingsWindow::Name));
        const QStringList items = SettingItems(row, texts);
        const QString valueText = SettingValueText(row, items, value, ws->Language);
        QCOMPARE(dialog.windowTitle(), texts.WindowCaption(QString::fromLatin1(FunctionSettingsWindow::Caption)));
        QWidget *component = Child<QWidget>(&dialog, QString::fromLatin1(row.component));
        switch (row.kind) {
        case TFunctionSetting::Check: {
            auto *check = qobject_cast<QCheckBox *>(component);
            QVERIFY(check);
            QCOMPARE(check->text(), SettingCaption(row, texts));
            // A check box is ticked exactly when the core's value text is the Open message; for an
            // unlisted value such as 2 it is unticked.
            QCOMPARE(check->isChecked(), valueText == ws->Language.Open);
            break;
        }
        case TFunctionSetting::List:
            QCOMPARE(Shown(&dialog, QString::fromLatin1(row.label)), SettingCaption(row, texts));
            QCOMPARE(Items(qobject_cast<QComboBox *>(component)), items);
            QCOMPARE(Shown(&dialog, QString::fromLatin1(row.component)), valueText);
            break;
        // A gain has no item list to compare, only its caption and the text the spin shows.
        case TFunctionSetting::Gain:
            QCOMPARE(Shown(&dialog, QString::fromLatin1(row.label)), SettingCaption(row, texts));
            QCOMPARE(Shown(&dialog, QString::fromLatin1(row.component)), valueText);
            break;
        }
    }

    // Not a check: pictures of the dialog in both languages.
    void pictures()
    {
        // Without a picture folder the slot is skipped rather than failed.
        if (PictureFolder().isEmpty())
            QSKIP("ORVEL_DIALOG_PICTURES not set");
        // The factory builds a fresh dialog on each workspace SavePictures passes in, once per
        // language.
        QVERIFY(SavePictures([](TWorkspace &ws) { return std::make_unique<TfBFunSet>(ws); }));
    }
};

// QTEST_MAIN creates the application object the widgets need and runs every slot in order.
QTEST_MAIN(TstFunSet)
#include "tst_funset.moc"
