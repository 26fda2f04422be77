// The channel edit dialog, driven as a user drives it: typing into its
// fields, stepping through the channels, ticking the options, and what each
// accepted change leaves in the channel table.

#include "Keyboard.h"
#include "DialogPictures.h"
#include "ToneOptionDriver.h"
#include "support/Fixtures.h"
#include "support/ScriptedMsgBox.h"

#include "core/image/Duplex.h"
#include "desktop/editing/BInfoEdit.h"
#include "desktop/editing/ChInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using Col = TChannelStore::Column;

namespace {

// Used to point the application folder at the shipped language files for the Chinese case.
const QString kShare = QStringLiteral(ORVEL_SHARE_DIR "/");

// The UHF model: model limits 300..650, band 450..470, 16 channels.
struct Dialog {
    // Every Dialog gets its own workspace. The members are initialised in declaration order, so ws
    // exists before store binds to its channel table.
    std::unique_ptr<TWorkspace> ws = NewWorkspace();
    TChannelStore &store = ws->Channels;
    // Takes the place of the dialog's message boxes: what would be shown is recorded in shown, and
    // texts() lists the messages, so tests can check them.
    ScriptedMsgBox box;
    // Null until Open, so Get and the helpers built on it must not be used before Open.
    std::unique_ptr<TfBInfoEdit> dlg;

    void Open(int channel = 1)
    {
        // Building a new dialog destroys any previous one held here, so Open can be called again
        // after a close.
        dlg = std::make_unique<TfBInfoEdit>(*ws, box);
        dlg->SetInitialChannel(channel);
        // The highest channel is the channel count, 16 for this model, so a typed 99 stops at 16.
        dlg->SetChannelMaximum(store.ChannelCount());
        dlg->show();
        dlg->activateWindow();
        // Key clicks reach the focused widget only once the window is active, so the test waits
        // for that.
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        // Cleared after opening, so later checks of Modified see only what the test itself did.
        ws->All.Modified = false;
    }
    // Unlike the lookup in tst_funset, this returns null for a missing child instead of stopping
    // the run.
    template <typename T = QWidget> T *Get(const char *name) const
    {
        return dlg->findChild<T *>(QString::fromLatin1(name));
    }
    QLineEdit *Rx() const { return Get<QLineEdit>("eReceive"); }
    QLineEdit *Tx() const { return Get<QLineEdit>("eSend"); }
    QComboBox *List(const char *name) const { return Get<QComboBox>(name); }
    QSpinBox *Channel() const { return Get<QSpinBox>("sexd"); }
    // The editable tone list's line edit, where tones are typed or double-clicked.
    QLineEdit *ToneLine(const char *name) const { return List(name)->lineEdit(); }
    // Table rows are one ahead of channel numbers: channel 1 is row 2, so Texts(6) is channel 5.
    QStringList Texts(int row) const { return store.RowTexts(row); }
    QStringList Hiddens(int row) const { return RowHiddens(store, row); }
};

// Types the number into the channel spin box and presses Enter, which loads that channel.
void StepTo(QSpinBox *spin, int channel)
{
    TypeAndEnter(spin, QString::number(channel));
}

} // namespace

// The slots are declared here and defined below; each _data slot feeds rows to the slot of the
// same name.
class TestInfoEdit : public QObject {
    Q_OBJECT

private slots:
    void openedOnAnEmptyRow();
    void rxIntoAnEmptyChannel_data();
    void rxIntoAnEmptyChannel();
    void rangeChecks_data();
    void rangeChecks();
    void clearingRxEmptiesTheRow();
    void clearingTxDropsTheEncodeTone();
    void typedTones_data();
    void typedTones();
    void untouchedTonesStayAsTheyWere();
    void optionChecks_data();
    void optionChecks();
    void steppingAwayAndBack();
    void duplexMakesTheTx_data();
    void duplexMakesTheTx();
    void shiftFollowsTheFrequencies_data();
    void shiftFollowsTheFrequencies();
    void tabThroughANewChannel();
    void tabAfterARangeMessage();
    void typedChannelNumberIsLimited_data();
    void typedChannelNumberIsLimited();
    void doubleClickPicksATone();
    void noneTextOfTheTableInChinese();
    void lookInBothLanguages();
};

void TestInfoEdit::openedOnAnEmptyRow()
{
    Dialog d;
    // Channel 1 gets an RX, while the dialog opens on channel 3, which has none.
    TypeChannel(*d.ws, 1, "460.00000");
    d.Open(3);
    QCOMPARE(d.Channel()->value(), 3);
    QCOMPARE(d.Rx()->text(), QString());
    // On an empty channel only RX can be typed: the main panel stays disabled.
    QVERIFY(!d.Get("pMain")->isEnabled());
    QVERIFY(d.Rx()->isEnabled());
    QCOMPARE(d.List("cbQT")->currentIndex(), 0);
    // Row 2 is channel 1, still as typed: opening on another channel writes nothing into it.
    QCOMPARE(d.store.Text(Col::ColRx, 2), QStringLiteral("460.00000")); // nothing written
    QVERIFY(!d.ws->All.Modified);
}

// A fresh dialog shows High; one that showed a Low channel keeps Low for the
// channel created next.
void TestInfoEdit::rxIntoAnEmptyChannel_data()
{
    QTest::addColumn<bool>("visitLowChannel");
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("powerIndex");
    QTest::newRow("fresh dialog") << false << "High" << "1";
    QTest::newRow("after a Low channel") << true << "Low" << "0";
}

void TestInfoEdit::rxIntoAnEmptyChannel()
{
    QFETCH(bool, visitLowChannel);
    QFETCH(QString, power);
    QFETCH(QString, powerIndex);
    Dialog d;
    TypeChannel(*d.ws, 1, "460.00000");
    d.store.SetText(Col::ColPower, 2, "Low");
    d.store.SetHidden(Col::ColPower, 2, "0");
    // Either open straight on channel 5, or open on the Low channel 1 and step to 5, so the power
    // last shown is carried into the new channel.
    d.Open(visitLowChannel ? 1 : 5);
    if (visitLowChannel)
        StepTo(d.Channel(), 5);
    QCOMPARE(d.Channel()->value(), 5);

    // One RX entry creates the channel: TX is copied from RX, both cut to five decimals.
    TypeAndEnter(d.Rx(), "460.0125");
    QCOMPARE(d.Texts(6), (QStringList{"5", "460.01250", "460.01250", "None", "None", power, "Wide",
                                      "No", "No", "No"}));
    // The number column's hidden marker "1" is what makes the row keep its settings, as the check
    // at the end shows.
    QCOMPARE(d.store.Hidden(Col::ColNumber, 6), QStringLiteral("1"));
    // The hidden values from column 5 onward: the power index (1 for High, 0 for Low), then 0 for
    // Wide and 1 for each No.
    QCOMPARE(d.Hiddens(6).mid(5), (QStringList{powerIndex, "0", "1", "1", "1"}));
    // Once there is an RX, TX becomes editable in the table.
    QVERIFY(!d.store.ReadOnly(Col::ColTx, 6));
    QVERIFY(d.Get("pMain")->isEnabled());
    QCOMPARE(d.Tx()->text(), QStringLiteral("460.01250"));
    QVERIFY(d.ws->All.Modified);
    QVERIFY(d.box.shown.isEmpty());

    // With its marker the row keeps these settings when the table commits a new RX.
    d.store.SetForeText(Col::ColRx, 6, "461");
    QCOMPARE(d.store.Text(Col::ColPower, 6), power);
}

void TestInfoEdit::rangeChecks_data()
{
    QTest::addColumn<bool>("onTx");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("messages"); // message keys
    // Keys stand for message texts; rangeChecks replaces them with the texts of the workspace's
    // language.
    const QString err = QStringLiteral("ErrRange");
    const QString out = QStringLiteral("OutRange");
    const QString named = QStringLiteral("OutsideModel");
    for (const bool tx : {false, true}) {
        const char *f = tx ? "TX" : "RX";
        QTest::addRow("%s inside, cut onto the step", f) << tx << "460.0031" << "460.00000" << QStringList();
        QTest::addRow("%s 6.25 kHz grid", f) << tx << "462.5625" << "462.56250" << QStringList();
        // Outside the model's 300 to 650 the value is replaced by the band edge on that side: 700
        // becomes 470 and 100 becomes 450, with the OutsideModel message.
        QTest::addRow("%s above the model", f) << tx << "700" << "470.00000" << QStringList{named};
        QTest::addRow("%s below the model", f) << tx << "100" << "450.00000" << QStringList{named};
        // Inside the model but outside the band 450 to 470, the value is kept on the 6.25 kHz grid
        // (400.0075 becomes 400.00625) and only OutRange is shown.
        QTest::addRow("%s outside the band only", f) << tx << "400.0075" << "400.00625" << QStringList{out};
        // The model limit 650 is still inside the model, so it is kept with OutRange instead of
        // being moved.
        QTest::addRow("%s limit counts as inside", f) << tx << "650" << "650.00000" << QStringList{out};
        // Not a number: the table keeps what it had, the field shows it again.
        QTest::addRow("%s not a number", f) << tx << "1.2.3" << "455.00000" << QStringList{err};
    }
}

void TestInfoEdit::rangeChecks()
{
    QFETCH(bool, onTx);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QStringList, messages);
    Dialog d;
    // Channel 2 is row 3; the check at the end shows its TX is also 455.00000.
    TypeChannel(*d.ws, 2, "455");
    d.Open(2);
    QLineEdit *field = onTx ? d.Tx() : d.Rx();
    TypeAndEnter(field, typed);
    // OutsideModel is built from the typed and the stored value, so it has to be computed per row.
    for (QString &m : messages)
        m = m == "ErrRange"       ? d.ws->Language.ErrRange
            : m == "OutsideModel" ? OutsideModelMessage(*d.ws, typed, stored)
                                  : d.ws->Language.OutRange;
    QCOMPARE(d.box.texts(), messages);
    // Every message box of the range checks carries the Caution caption.
    for (const auto &shown : d.box.shown)
        QCOMPARE(shown.caption, d.ws->Language.Caution);
    QCOMPARE(d.store.Text(onTx ? Col::ColTx : Col::ColRx, 3), stored);
    // The field is rewritten with what was stored, not left as typed.
    QCOMPARE(field->text(), stored);
    // The other frequency is left alone.
    QCOMPARE(d.store.Text(onTx ? Col::ColRx : Col::ColTx, 3), QStringLiteral("455.00000"));
}

void TestInfoEdit::clearingRxEmptiesTheRow()
{
    Dialog d;
    TypeChannel(*d.ws, 4, "460", "465");
    d.store.SetText(Col::ColPower, 5, "Low");
    d.store.SetHidden(Col::ColPower, 5, "0");
    // MarkSaved records the saved state before the dialog opens, so the Modified check below can
    // only come from clearing RX.
    d.ws->History.MarkSaved(*d.ws); // as if saved
    d.Open(4);
    QCOMPARE(d.List("cbfsgl")->currentText(), QStringLiteral("Low"));
    // An empty RX empties the row: every text except the channel number and all ten hidden values.
    TypeAndEnter(d.Rx(), QString());
    QCOMPARE(d.Texts(5), (QStringList{"4", "", "", "", "", "", "", "", "", ""}));
    QCOMPARE(d.Hiddens(5), QStringList(10));
    // With no RX, TX is read-only in the table again and the main panel is disabled.
    QVERIFY(d.store.ReadOnly(Col::ColTx, 5));
    QVERIFY(!d.Get("pMain")->isEnabled());
    QCOMPARE(d.Tx()->text(), QString());
    // The power list keeps showing Low although the row underneath is now empty.
    QCOMPARE(d.List("cbfsgl")->currentText(), QStringLiteral("Low"));
    QVERIFY(d.ws->All.Modified);
    // An emptied row reads back as no channel at all.
    QVERIFY(!d.store.ReadChannelRow(5));
}

void TestInfoEdit::clearingTxDropsTheEncodeTone()
{
    Dialog d;
    TypeChannel(*d.ws, 1, "460");
    d.store.SetText(Col::ColDec, 2, "67.0");
    d.store.SetText(Col::ColEnc, 2, "D023N");
    d.Open(1);
    QCOMPARE(d.List("cbDQT")->currentText(), QStringLiteral("D023N"));
    // Clearing TX also sets the encode tone to None, since a channel without TX sends no tone; the
    // decode tone stays.
    TypeAndEnter(d.Tx(), QString());
    QCOMPARE(d.store.Text(Col::ColTx, 2), QString());
    QCOMPARE(d.store.Text(Col::ColEnc, 2), QStringLiteral("None"));
    QCOMPARE(d.store.Text(Col::ColDec, 2), QStringLiteral("67.0"));
    QCOMPARE(d.List("cbDQT")->currentIndex(), 0);
    const auto channel = d.store.ReadChannelRow(2);
    QVERIFY(channel);
    // A channel without TX reads back with Tx -1.0 and an empty encode tone.
    QCOMPARE(channel->Tx, -1.0);
    QCOMPARE(channel->EncTone, QString());
}

void TestInfoEdit::typedTones_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("typed");
    // enter presses Enter, leave moves focus to another field, close clicks Close.
    QTest::addColumn<QString>("commit"); // enter, leave or close
    // The channel starts with 77.0 in both tone columns, so a stored 77.0 means the typed tone was
    // refused.
    QTest::addColumn<QString>("stored");  // "77.0", the channel's tone, when refused
    for (const char *sel : {"cbQT", "cbDQT"}) {
        // A bare number gets one decimal: 67 becomes 67.0.
        QTest::addRow("%s number", sel) << sel << "67" << "enter" << "67.0";
        QTest::addRow("%s below 30 is no tone", sel) << sel << "25" << "enter" << "77.0";
        QTest::addRow("%s a single digit is no tone", sel) << sel << "6" << "enter" << "77.0";
        QTest::addRow("%s two points is no tone", sel) << sel << "12.3.4" << "enter" << "77.0";
        // The keys x and space are not accepted while typing, so only 67 arrives.
        QTest::addRow("%s refused keys", sel) << sel << "6x 7" << "enter" << "67.0";
        QTest::addRow("%s lower-case polarity", sel) << sel << "D023i" << "enter" << "D023I";
        // DCS codes come out upper case with three digits, and N is added when no polarity is
        // given.
        QTest::addRow("%s lower case, two digits", sel) << sel << "d23n" << "enter" << "D023N";
        QTest::addRow("%s no polarity", sel) << sel << "D023" << "enter" << "D023N";
        // An empty entry stores None.
        QTest::addRow("%s cleared", sel) << sel << "" << "enter" << "None";
        QTest::addRow("%s on leaving", sel) << sel << "100" << "leave" << "100.0";
        QTest::addRow("%s on closing", sel) << sel << "D754N" << "close" << "D754N";
        // 8 is not an octal digit, so D028N and D8N are refused; four digits are refused as well.
        QTest::addRow("%s not octal", sel) << sel << "D028N" << "enter" << "77.0";
        QTest::addRow("%s not octal on leaving", sel) << sel << "D8N" << "leave" << "77.0";
        QTest::addRow("%s four digits on closing", sel) << sel << "d0234" << "close" << "77.0";
    }
}

void TestInfoEdit::typedTones()
{
    QFETCH(QString, selector);
    QFETCH(QString, typed);
    QFETCH(QString, commit);
    QFETCH(QString, stored);
    Dialog d;
    TypeChannel(*d.ws, 1, "460");
    d.store.SetText(Col::ColDec, 2, "77.0");
    d.store.SetText(Col::ColEnc, 2, "77.0");
    d.Open(1);
    QComboBox *box = d.List(qPrintable(selector));
    box->setFocus();
    // The focus lands on the list itself, and typed keys go to the list, not to its line edit.
    QWidget *line = QApplication::focusWidget(); // where the keyboard's keys go
    QCOMPARE(line, box);
    // Select all and delete, so the typed text replaces the tone instead of being added to it.
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, typed);
    if (commit == "enter")
        QTest::keyClick(line, Qt::Key_Enter);
    else if (commit == "leave")
        d.Get("chfm")->setFocus(Qt::TabFocusReason);
    else
        QTest::mouseClick(d.Get<QPushButton>("btnClose"), Qt::LeftButton);
    const int col = selector == "cbQT" ? Col::ColDec : Col::ColEnc;
    QCOMPARE(d.store.Text(col, 2), stored);
    QCOMPARE(box->currentText(), stored);
    // Only the column of the edited list changes; the other tone stays 77.0.
    QCOMPARE(d.store.Text(col == Col::ColDec ? Col::ColEnc : Col::ColDec, 2), QStringLiteral("77.0"));
    const bool refused = stored == u"77.0";
    // Modified is set only when the tone is accepted; a refusal shows ErrTone under Caution and
    // stores nothing.
    QCOMPARE(d.ws->All.Modified, !refused);
    if (refused) {
        QCOMPARE(d.box.texts(), QStringList{d.ws->Language.ErrTone});
        QCOMPARE(d.box.shown[0].caption, d.ws->Language.Caution);
    } else {
        QVERIFY(d.box.shown.isEmpty());
    }
}

// Tones a radio or a data file brought that the tone rules would rewrite
// (below 30 Hz, a DCS code of no octal form) stay as they are when another
// field of the channel is changed: only a tone the user typed is normalised.
void TestInfoEdit::untouchedTonesStayAsTheyWere()
{
    Dialog d;
    TypeChannel(*d.ws, 1, "460");
    // 25.0 is below 30 and D891N has no octal form; either one typed in would be refused.
    d.store.SetText(Col::ColDec, 2, "25.0");
    d.store.SetText(Col::ColEnc, 2, "D891N");
    d.Open(1);
    // Changing an unrelated option writes the row, but the two tones keep exactly their texts.
    QTest::mouseClick(d.Get<QCheckBox>("chsmtj"), Qt::LeftButton);
    QCOMPARE(d.store.Text(Col::ColScanAdd, 2), QStringLiteral("Yes"));
    QCOMPARE(d.store.Text(Col::ColDec, 2), QStringLiteral("25.0"));
    QCOMPARE(d.store.Text(Col::ColEnc, 2), QStringLiteral("D891N"));
}

void TestInfoEdit::optionChecks_data()
{
    QTest::addColumn<QString>("check");
    // The column index is held as an int so it fits a QTest data column.
    QTest::addColumn<int>("col");
    QTest::newRow("Scan Add") << "chsmtj" << int(Col::ColScanAdd);
    QTest::newRow("Beat Shift") << "chpppy" << int(Col::ColBeatShift);
    QTest::newRow("Busy Lockout") << "chfm" << int(Col::ColBusyLockout);
}

void TestInfoEdit::optionChecks()
{
    QFETCH(QString, check);
    QFETCH(int, col);
    Dialog d;
    TypeChannel(*d.ws, 1, "460");
    d.Open(1);
    auto *box = d.Get<QCheckBox>(qPrintable(check));
    QVERIFY(!box->isChecked());
    // A tick writes Yes with hidden 0; a second click writes No with hidden 1.
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(d.store.Text(col, 2), QStringLiteral("Yes"));
    QCOMPARE(d.store.Hidden(col, 2), QStringLiteral("0"));
    QVERIFY(d.ws->All.Modified);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(d.store.Text(col, 2), QStringLiteral("No"));
    QCOMPARE(d.store.Hidden(col, 2), QStringLiteral("1"));
    // After the second click the hidden values from column 5 are those of an untouched new
    // channel: High, Wide and three No.
    QCOMPARE(d.Hiddens(2).mid(5), (QStringList{"1", "0", "1", "1", "1"}));
}

void TestInfoEdit::steppingAwayAndBack()
{
    Dialog d;
    TypeChannel(*d.ws, 1, "460");
    d.Open(1);
    // Four changes are made on channel 1 (TX, cbkz index 1 for Narrow, the chpppy tick and a
    // decode tone); each is written at once, as the comparison below shows.
    TypeAndEnter(d.Tx(), "465.5");
    d.List("cbkz")->setCurrentIndex(1);
    QTest::mouseClick(d.Get<QCheckBox>("chpppy"), Qt::LeftButton);
    TypeAndEnter(d.List("cbQT")->lineEdit(), "D754I");
    const QStringList written{"1", "460.00000", "465.50000", "D754I", "None", "High", "Narrow",
                              "No", "Yes", "No"};
    QCOMPARE(d.Texts(2), written);

    // Channel 2 is empty: the controls return to their defaults and its row, row 3, stays empty.
    StepTo(d.Channel(), 2);
    QCOMPARE(d.Rx()->text(), QString());
    QVERIFY(!d.Get("pMain")->isEnabled());
    QCOMPARE(d.List("cbkz")->currentIndex(), 0);
    QVERIFY(!d.Get<QCheckBox>("chpppy")->isChecked());
    QCOMPARE(d.Texts(3), (QStringList{"2", "", "", "", "", "", "", "", "", ""}));

    // Returning to channel 1 reloads every control from the row.
    StepTo(d.Channel(), 1);
    QCOMPARE(d.Rx()->text(), QStringLiteral("460.00000"));
    QCOMPARE(d.Tx()->text(), QStringLiteral("465.50000"));
    QCOMPARE(d.List("cbQT")->currentText(), QStringLiteral("D754I"));
    QCOMPARE(d.List("cbDQT")->currentIndex(), 0);
    QCOMPARE(d.List("cbkz")->currentText(), QStringLiteral("Narrow"));
    QVERIFY(d.Get<QCheckBox>("chpppy")->isChecked());
    QCOMPARE(d.List("cbpppy")->currentIndex(), 0);
    QVERIFY(!d.Get<QCheckBox>("chsmtj")->isChecked());
    QCOMPARE(d.Texts(2), written); // loading wrote nothing

    // Close only hides the dialog; the row keeps what was written before.
    QTest::mouseClick(d.Get<QPushButton>("btnClose"), Qt::LeftButton);
    QVERIFY(!d.dlg->isVisible());
    QCOMPARE(d.Texts(2), written);
}

// Choosing a duplex (with the arrow keys, each item on the way chosen in
// turn) and committing an offset make the TX, through the range check of a
// typed TX; the fields then show the shift of what was stored.
void TestInfoEdit::duplexMakesTheTx_data()
{
    QTest::addColumn<int>("duplex");
    QTest::addColumn<QString>("offset"); // typed and entered unless empty
    QTest::addColumn<QString>("tx");     // stored and shown
    QTest::addColumn<int>("duplexShown");
    QTest::addColumn<QString>("offsetShown");
    QTest::addColumn<QString>("message"); // key, or empty for none
    const int plus = int(TDuplex::Plus), minus = int(TDuplex::Minus);
    // RX 462.55 with + and 5 gives TX 467.55; - and 0.6 gives 461.95.
    QTest::newRow("+ 5") << plus << "5" << "467.55000" << plus << "5.00000" << "";
    QTest::newRow("- 0.6") << minus << "0.6" << "461.95000" << minus << "0.60000" << "";
    // + before an offset uses 0, so TX equals RX and the offset shows 0.00000.
    QTest::newRow("+ before an offset") << plus << "" << "462.55000" << plus << "0.00000" << "";
    // Split keeps the existing TX and leaves the offset empty and disabled; Off removes the TX.
    QTest::newRow("split keeps TX") << int(TDuplex::Split) << "" << "462.55000" << int(TDuplex::Split) << ""
                                    << "";
    QTest::newRow("off drops TX") << int(TDuplex::Off) << "" << "" << int(TDuplex::Off) << "" << "";
    // Past the model the band's limit is put in, and the offset shown is its own.
    QTest::newRow("+ past the model") << plus << "200" << "470.00000" << plus << "7.45000" << "OutsideModel";
    // 472.55 is inside the model but above the band, so it is kept with OutRange.
    QTest::newRow("+ past the band") << plus << "10" << "472.55000" << plus << "10.00000" << "OutRange";
    // An offset that is not a number leaves TX where it was and the offset at 0.
    QTest::newRow("offset no number") << plus << "1.2.3" << "462.55000" << plus << "0.00000" << "ErrRange";
}

void TestInfoEdit::duplexMakesTheTx()
{
    QFETCH(int, duplex);
    QFETCH(QString, offset);
    QFETCH(QString, tx);
    QFETCH(int, duplexShown);
    QFETCH(QString, offsetShown);
    QFETCH(QString, message);
    Dialog d;
    TypeChannel(*d.ws, 2, "462.55");
    // The encode tone 88.5 shows whether the channel still has a TX: it becomes None when TX is
    // removed.
    d.store.SetText(Col::ColEnc, 3, "88.5");
    d.Open(2);
    // TX starts equal to RX, so the channel opens with duplex None and the offset disabled.
    QCOMPARE(d.List("cbDuplex")->currentIndex(), int(TDuplex::None));
    QVERIFY(!d.Get("eOffset")->isEnabled());
    ArrowTo(d.List("cbDuplex"), duplex);
    if (!offset.isEmpty())
        TypeAndEnter(d.Get("eOffset"), offset);
    QCOMPARE(d.store.Text(Col::ColTx, 3), tx);
    QCOMPARE(d.Tx()->text(), tx);
    QCOMPARE(d.List("cbDuplex")->currentIndex(), duplexShown);
    QCOMPARE(d.Get<QLineEdit>("eOffset")->text(), offsetShown);
    // The offset is editable exactly when it shows a value, so not for Split or Off.
    QCOMPARE(d.Get("eOffset")->isEnabled(), !offsetShown.isEmpty());
    // A channel without TX sends no tone.
    QCOMPARE(d.store.Text(Col::ColEnc, 3), tx.isEmpty() ? QStringLiteral("None") : QStringLiteral("88.5"));
    const QString expected = message.isEmpty()          ? QString()
                             : message == "ErrRange"     ? d.ws->Language.ErrRange
                             : message == "OutRange"     ? d.ws->Language.OutRange
                                                         : OutsideModelMessage(*d.ws, "662.55000", tx);
    QCOMPARE(d.box.texts(), expected.isEmpty() ? QStringList() : QStringList{expected});
    // No duplex choice or offset ever changes RX.
    QCOMPARE(d.store.Text(Col::ColRx, 3), QStringLiteral("462.55000"));
}

// Typing RX or TX leaves the other as it is, an empty TX too; Duplex and
// Offset show the shift the two now make. A split chosen stays while there
// is a TX, and gives back the TX of its own whatever the arrow keys passed
// on the way made of it.
void TestInfoEdit::shiftFollowsTheFrequencies_data()
{
    QTest::addColumn<QString>("startTx"); // of channel 2, RX 462.55; "" none
    QTest::addColumn<int>("chosen");      // chosen first, -1 for nothing
    QTest::addColumn<QString>("field");   // typed into and entered, "" none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tx"); // stored
    QTest::addColumn<int>("duplexShown");
    QTest::addColumn<QString>("offsetShown");
    const int plus = int(TDuplex::Plus), minus = int(TDuplex::Minus), split = int(TDuplex::Split),
              off = int(TDuplex::Off);
    // TX 467.55 against RX 462.55 shows + 5; 457.55 shows - 5. A decimal comma is read as a point.
    QTest::newRow("TX above") << "462.55" << -1 << "eSend" << "467.55" << "467.55000" << plus << "5.00000";
    QTest::newRow("TX with a decimal comma") << "462.55" << -1 << "eSend" << "467,55" << "467.55000" << plus
                                             << "5.00000";
    QTest::newRow("TX below") << "462.55" << -1 << "eSend" << "457.55" << "457.55000" << minus << "5.00000";
    // Clearing TX shows Off with an empty offset.
    QTest::newRow("TX cleared") << "462.55" << -1 << "eSend" << "" << "" << off << "";
    // RX moved to 462.5 keeps TX at 462.55, so the shift shown is + 0.05.
    QTest::newRow("RX moved") << "462.55" << -1 << "eReceive" << "462.5" << "462.55000" << plus << "0.05000";
    QTest::newRow("RX moved, no TX") << "" << -1 << "eReceive" << "462.5" << "" << off << "";
    QTest::newRow("RX with a decimal comma") << "462.55" << -1 << "eReceive" << "462,5" << "462.55000" << plus
                                             << "0.05000";
    // Split chosen first stays Split when TX is typed, with no offset.
    QTest::newRow("split stays") << "462.55" << split << "eSend" << "467.55" << "467.55000" << split << "";
    // + chosen first, then a TX below RX, makes the shift -.
    QTest::newRow("+ becomes -") << "462.55" << plus << "eSend" << "457.55" << "457.55000" << minus << "5.00000";
    // The channel opens with TX 467.55; the arrow keys pass other items on their way to Split, and
    // Split still brings back that TX.
    QTest::newRow("split after + and -") << "467.55" << split << "" << "" << "467.55000" << split << "";
    // Without a TX, Split can still be chosen and leaves TX empty.
    QTest::newRow("split after off") << "" << split << "" << "" << "" << split << "";
}

void TestInfoEdit::shiftFollowsTheFrequencies()
{
    QFETCH(QString, startTx);
    QFETCH(int, chosen);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, tx);
    QFETCH(int, duplexShown);
    QFETCH(QString, offsetShown);
    Dialog d;
    // An empty startTx gives channel 2 no TX.
    TypeChannel(*d.ws, 2, "462.55", startTx);
    d.Open(2);
    if (chosen >= 0)
        ArrowTo(d.List("cbDuplex"), chosen);
    if (!field.isEmpty())
        TypeAndEnter(d.Get(qPrintable(field)), typed);
    QCOMPARE(d.store.Text(Col::ColTx, 3), tx);
    QCOMPARE(d.List("cbDuplex")->currentIndex(), duplexShown);
    QCOMPARE(d.Get<QLineEdit>("eOffset")->text(), offsetShown);
    // None of these cases shows a message.
    QVERIFY(d.box.shown.isEmpty());
    // Another channel shows its own shift, not a choice made here.
    TypeChannel(*d.ws, 5, "462.55", "467.55");
    StepTo(d.Channel(), 5);
    QCOMPARE(d.List("cbDuplex")->currentIndex(), int(TDuplex::Plus));
}

// Typing a new channel with Tab between the fields, as a user does: the
// RX commit enables the fields before Tab moves on, so Tab lands in TX and
// then in the decode tone, never on Close or back on the channel number.
void TestInfoEdit::tabThroughANewChannel()
{
    Dialog d;
    d.Open(3);
    d.Rx()->setFocus();
    // No Enter: the Tab that follows commits the RX.
    QTest::keyClicks(d.Rx(), "461.0125");
    QTest::keyClick(d.Rx(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), d.Tx());
    // Select all first, because TX already holds the RX copied there by the commit.
    QTest::keyClick(d.Tx(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(d.Tx(), "466.0125");
    QTest::keyClick(d.Tx(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), d.List("cbQT")); // the selector takes the keys for its text
    QTest::keyClicks(d.List("cbQT"), "127.3");
    QTest::keyClick(d.List("cbQT"), Qt::Key_Tab);
    // Tab never moved focus back to the channel number, so it still shows 3.
    QCOMPARE(d.Channel()->value(), 3);
    // Channel 3 is row 4: RX, TX, decode 127.3, and encode None.
    QCOMPARE(d.Texts(4).mid(1, 4), (QStringList{"461.01250", "466.01250", "127.3", "None"}));
    QVERIFY(d.box.shown.isEmpty());
}

// A range message takes the window's focus while it is up (here another
// window stands in for it): the Tab that committed still lands in the next
// field, and typing there replaces its text.
void TestInfoEdit::tabAfterARangeMessage()
{
    Dialog d;
    d.Open(3);
    QWidget message;
    // Runs while each message is recorded: another window takes activation, then the dialog is
    // activated again, as a real message box would do.
    d.box.whileShown = [&](const ScriptedMsgBox::Shown &) {
        message.show();
        message.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&message));
        message.hide();
        d.dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d.dlg.get()));
    };
    d.Rx()->setFocus();
    // 445 is inside the model but below the band, so the commit shows OutRange and keeps 445.
    QTest::keyClicks(d.Rx(), "445"); // outside the band 450 - 470: OutRange
    QTest::keyClick(d.Rx(), Qt::Key_Tab);
    QCOMPARE(d.box.texts(), QStringList{d.ws->Language.OutRange});
    // Focus still reaches TX after the activation changes.
    QCOMPARE(QApplication::focusWidget(), d.Tx());
    // No select-all: the TX copied from RX is selected when the field gets focus, so the typed 446
    // replaces it.
    QTest::keyClicks(d.Tx(), "446");
    QTest::keyClick(d.Tx(), Qt::Key_Tab);
    QCOMPARE(d.Texts(4).mid(1, 2), (QStringList{"445.00000", "446.00000"}));
    QCOMPARE(QApplication::focusWidget(), d.List("cbQT"));
    QTest::keyClicks(d.List("cbQT"), "88.5");
    QTest::keyClick(d.List("cbQT"), Qt::Key_Tab);
    QCOMPARE(d.Texts(4).at(3), QStringLiteral("88.5"));
}

void TestInfoEdit::typedChannelNumberIsLimited_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("channel");
    QTest::newRow("inside") << "7" << 7;
    // The spin stops at 1 at the bottom and at the channel count 16 at the top.
    QTest::newRow("zero") << "0" << 1;
    QTest::newRow("above the count") << "99" << 16;
}

void TestInfoEdit::typedChannelNumberIsLimited()
{
    QFETCH(QString, typed);
    QFETCH(int, channel);
    Dialog d;
    // A channel with RX 461 is put at the expected number, so the loaded RX proves which channel
    // the spin landed on.
    TypeChannel(*d.ws, channel, "461");
    d.Open(2);
    QSpinBox *spin = d.Channel();
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, typed);
    // Enter in the spin loads a channel without closing the dialog or showing a message.
    QTest::keyClick(spin, Qt::Key_Enter);
    QCOMPARE(spin->value(), channel);
    QCOMPARE(d.Rx()->text(), QStringLiteral("461.00000"));
    QVERIFY(d.dlg->isVisible());
    QVERIFY(d.box.shown.isEmpty());
}

void TestInfoEdit::doubleClickPicksATone()
{
    Dialog d;
    TypeChannel(*d.ws, 1, "460");
    d.Open(1);
    // Double-clicking the encode list's line edit opens the tone picker, and the ScopedToneDriver
    // decides what the picker does.
    QLineEdit *dqt = d.ToneLine("cbDQT");
    {
        // A rejected picker stores nothing and does not mark the data modified.
        ScopedToneDriver driver([](TfToneOption &picker) { picker.reject(); });
        QTest::mouseDClick(dqt, Qt::LeftButton);
        QCOMPARE(d.store.Text(Col::ColEnc, 2), QStringLiteral("None"));
        QVERIFY(!d.ws->All.Modified);
    }
    // A picker that double-clicks a tone stores 127.3 in the encode column and shows it in the
    // list.
    ScopedToneDriver driver([](TfToneOption &picker) { DoubleClickTone(picker, 0, 1, 7); });
    QTest::mouseDClick(dqt, Qt::LeftButton);
    QCOMPARE(d.store.Text(Col::ColEnc, 2), QStringLiteral("127.3"));
    QCOMPARE(d.List("cbDQT")->currentText(), QStringLiteral("127.3"));
    QVERIFY(d.ws->All.Modified);
}

// In Chinese the dialog's item 0 and the table's none text are both "无";
// whatever the dialog's list says, the table's none text is written, and a
// cell showing it loads as item 0.
void TestInfoEdit::noneTextOfTheTableInChinese()
{
    Dialog d;
    d.ws->All.AppFolder = kShare;
    d.ws->All.LanguageName = QStringLiteral("Chinese");
    d.ws->All.LanguageIndex = 1;
    ScriptedMsgBox tableBox;
    TfChInfo table(*d.ws, tableBox);
    table.show(); // takes the none text and option lists of the language
    // The table takes its none text from the language when shown, and the dialog opened later must
    // use the same text.
    const QString none = d.store.Texts().None;
    QCOMPARE(none, QStringLiteral("无"));
    TypeChannel(*d.ws, 1, "460");
    d.store.SetText(Col::ColDec, 2, "67.0");
    d.Open(2);
    QCOMPARE(d.dlg->windowTitle(), QStringLiteral("信道编辑"));
    // Item 0 of the decode list shows the same text as the table's none.
    QCOMPARE(d.List("cbQT")->itemText(0), none);

    TypeAndEnter(d.Rx(), "462");
    // The new channel gets the none text in both tone columns, followed by the translated power,
    // bandwidth and option texts.
    QCOMPARE(d.Texts(3).mid(3), (QStringList{none, none, "高", "宽带", "否", "否", "否"}));
    auto channel = d.store.ReadChannelRow(3);
    QVERIFY(channel);
    // Reading the row turns the none text into an empty tone.
    QCOMPARE(channel->DecTone, QString());
    QCOMPARE(channel->EncTone, QString());

    // A listed tone chosen, then item 0 again.
    StepTo(d.Channel(), 1);
    QCOMPARE(d.List("cbQT")->currentText(), QStringLiteral("67.0"));
    QCOMPARE(d.List("cbDQT")->currentIndex(), 0);
    // Clearing the decode tone selects item 0 and writes the table's none text, which again reads
    // as no tone.
    TypeAndEnter(d.ToneLine("cbQT"), QString());
    QCOMPARE(d.store.Text(Col::ColDec, 2), none);
    channel = d.store.ReadChannelRow(2);
    QVERIFY(channel);
    QCOMPARE(channel->DecTone, QString());

    // The table in one language, the dialog's list in another: still the table's text.
    d.dlg->close();
    TChannelTexts texts = d.store.Texts();
    // The table's none text becomes "-" while the dialog is switched to English, so the list's
    // item 0 and the table's text now differ.
    texts.None = QStringLiteral("-");
    d.store.SetTexts(texts);
    d.ws->All.LanguageName = QStringLiteral("English");
    d.ws->All.LanguageIndex = 0;
    d.Open(3);
    // The list's item 0 follows the dialog's language and shows None.
    QCOMPARE(d.List("cbQT")->itemText(0), QStringLiteral("None"));
    QCOMPARE(d.List("cbQT")->currentIndex(), 0);
    QTest::mouseClick(d.Get<QCheckBox>("chfm"), Qt::LeftButton);
    // What is written is the table's "-", not the list's None, and it still reads back as no tone.
    QCOMPARE(d.store.Text(Col::ColDec, 3), QStringLiteral("-"));
    QCOMPARE(d.store.ReadChannelRow(3)->DecTone, QString());
}

// Not a check: pictures of the dialog in both languages.
void TestInfoEdit::lookInBothLanguages()
{
    // Without a picture folder the slot is skipped rather than failed.
    if (PictureFolder().isEmpty())
        QSKIP("ORVEL_DIALOG_PICTURES not set");
    ScriptedMsgBox box;
    // The lambda captures box by reference, so every dialog built for the pictures uses this box,
    // which outlives them.
    QVERIFY(SavePictures([&box](TWorkspace &ws) { return std::make_unique<TfBInfoEdit>(ws, box); }));
}

// QTEST_MAIN creates the application object the widgets need and runs the slots in declaration
// order.
QTEST_MAIN(TestInfoEdit)
#include "tst_infoedit.moc"
