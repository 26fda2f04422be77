// The batch channel edit, driven as a user drives it: start frequencies,
// step, direction, the run of channels, and what a fill leaves in the
// channel table.

#include "Keyboard.h"
#include "DialogPictures.h"
#include "ToneOptionDriver.h"
#include "support/Fixtures.h"
#include "support/ScriptedMsgBox.h"

#include "core/image/Duplex.h"
#include "desktop/editing/BBatchEdit.h"
#include "core/image/ValueFormats.h"
#include "core/localisation/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

using Col = TChannelStore::Column;

namespace {

// The UHF model: model limits 300..650, band 450..470, 16 channels.
struct Dialog {
    // Members are built in order, so the workspace, the store reference and the scripted box all
    // exist before the dialog that takes them, and the dialog is destroyed first, while the
    // workspace and box it refers to are still alive.
    std::unique_ptr<TWorkspace> ws = NewWorkspace();
    TChannelStore &store = ws->Channels;
    ScriptedMsgBox box;
    TfBBatchEdit dlg{*ws, box};

    // Waiting for the dialog to become active matters because every typed key goes to the focus
    // widget; a dialog that never activates only gives a warning, so the test still runs and fails
    // on its own checks.
    Dialog()
    {
        dlg.SetChannelMaximum(store.ChannelCount());
        dlg.show();
        dlg.activateWindow();
        if (!QTest::qWaitForWindowActive(&dlg))
            qWarning("the batch edit did not become active");
        // Cleared after the dialog is up, so that a later check of Modified sees only what the
        // test itself did.
        ws->All.Modified = false;
    }
    // Finds a child by object name; it returns null when no child of that name and type exists,
    // and the callers use the result without checking.
    template <typename T = QWidget> T *Get(const char *name) const
    {
        return dlg.findChild<T *>(QString::fromLatin1(name));
    }
    QComboBox *List(const char *name) const { return Get<QComboBox>(name); }
    QSpinBox *Spin(const char *name) const { return Get<QSpinBox>(name); }
    // A real mouse click on the button's centre, as a user gives it, rather than a call to
    // click().
    void Click(const char *name) const { QTest::mouseClick(Get<QAbstractButton>(name), Qt::LeftButton); }
    // Enter in a field fills as Ok does: a field is typed and left.
    void Type(const char *name, const QString &text) const { TypeAndLeave(Get(name), text); }
    // Each field is typed and left with Tab; enterFills shows that this alone fills nothing.
    void Start(const QString &rx, const QString &tx) const
    {
        Type("eReceive", rx);
        Type("eSend", tx);
    }
    // Choosing rOne enables the From and To box (pPd); the spin boxes are set directly, not typed.
    void Range(int from, int to) const
    {
        Click("rOne");
        Get<QSpinBox>("seFrom")->setValue(from);
        Get<QSpinBox>("seTo")->setValue(to);
    }
    // Channel numbers and store rows differ: row 2 holds channel 1 and row 17 channel 16, as the
    // check 460 + 15 × 0.025 = 460.37500 in enterFills shows.
    static int Row(int channel) { return TChannelStore::RowOfChannel(channel); }
    QString Rx(int channel) const { return store.Text(Col::ColRx, Row(channel)); }
    QString Tx(int channel) const { return store.Text(Col::ColTx, Row(channel)); }
};

// Nine empty texts, compared with a row's texts after its first column: a row the dialog has not
// written.
const QStringList kUntouched{"", "", "", "", "", "", "", "", ""};

} // namespace

class TestBatchEdit : public QObject {
    Q_OBJECT

private slots:
    void initialState();
    void steps_data();
    void steps();
    void fillsTonesAndOptions();
    void runOfChannels_data();
    void runOfChannels();
    void typedRunTakenByOkKey();
    void refusedRuns_data();
    void refusedRuns();
    void cancelReadsCloseAfterAFill_data();
    void cancelReadsCloseAfterAFill();
    void startFieldsCutOntoTheStep_data();
    void startFieldsCutOntoTheStep();
    void typedTonesAreNormalised_data();
    void typedTonesAreNormalised();
    void duplexKeepsTheStartTxInStep_data();
    void duplexKeepsTheStartTxInStep();
    void enterFills_data();
    void enterFills();
    void doubleClickPicksATone();
    void itemZeroWritesTheTablesNoneText();
    void lookInBothLanguages();
};

// The step list has no item chosen and shows "25.0" only as a placeholder, yet steps_data shows
// that 25 kHz is the step used when nothing is picked.
void TestBatchEdit::initialState()
{
    Dialog d;
    QCOMPARE(d.Get<QLineEdit>("eReceive")->text(), QStringLiteral("0.00000"));
    // The first field has the keyboard, its text selected: typing replaces it.
    QCOMPARE(QApplication::focusWidget(), d.Get("eReceive"));
    QCOMPARE(d.Get<QLineEdit>("eReceive")->selectedText(), QStringLiteral("0.00000"));
    QComboBox *step = d.List("cbJg");
    QCOMPARE(step->currentIndex(), -1);
    QCOMPARE(step->placeholderText(), QStringLiteral("25.0"));
    QCOMPARE(step->count(), 2);
    QVERIFY(d.Get<QRadioButton>("rall")->isChecked());
    QVERIFY(d.Get<QRadioButton>("rasc")->isChecked());
    // From and To are enabled only with rOne; switching back and forth keeps the ascending
    // direction.
    QVERIFY(!d.Get("pPd")->isEnabled());
    d.Click("rOne");
    QVERIFY(d.Get<QRadioButton>("rasc")->isChecked());
    QVERIFY(d.Get("pPd")->isEnabled());
    d.Click("rall");
    QVERIFY(!d.Get("pPd")->isEnabled());
    // Comes from SetChannelMaximum(store.ChannelCount()) in Dialog.
    QCOMPARE(d.Spin("seTo")->maximum(), 16);
    QCOMPARE(d.List("cbfsgl")->currentText(), QStringLiteral("High"));
    QCOMPARE(d.List("cbsmtj")->currentIndex(), 1);
}

void TestBatchEdit::steps_data()
{
    QTest::addColumn<QString>("start");
    // Item 0 is 6.25 kHz and item 1 is 5.00 kHz, as the worked values below show.
    QTest::addColumn<int>("stepItem"); // -1: the initial "25.0"
    QTest::addColumn<bool>("desc");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("last");
    // Channel 2 is 446 + 0.00625 = 446.00625 and channel 16 is 446 + 15 × 0.00625 = 446.09375.
    QTest::newRow("6.25 ASC") << "446" << 0 << false << "446.00625" << "446.09375";
    QTest::newRow("initial 25.0") << "446" << -1 << false << "446.02500" << "446.37500";
    // Descending by 5 kHz: 446 − 0.005 = 445.995, and 446 − 15 × 0.005 = 445.925 for channel 16.
    QTest::newRow("5.00 DESC") << "446" << 1 << true << "445.99500" << "445.92500";
    // Past the model's upper limit every later channel stays on it.
    QTest::newRow("climbing past the model") << "649.95" << -1 << false << "649.97500" << "650.00000";
    // 300.02 − 0.025 = 299.995 is already under 300, so even channel 2 holds the limit.
    QTest::newRow("falling past the model") << "300.02" << -1 << true << "300.00000" << "300.00000";
}

void TestBatchEdit::steps()
{
    QFETCH(QString, start);
    QFETCH(int, stepItem);
    QFETCH(bool, desc);
    QFETCH(QString, second);
    QFETCH(QString, last);
    Dialog d;
    // The same start for RX and TX, so both columns must carry the same values.
    d.Start(start, start);
    if (stepItem >= 0)
        d.List("cbJg")->setCurrentIndex(stepItem);
    if (desc)
        d.Click("rdesc");
    d.Click("btnOk");
    // Starts outside the band 450 - 470 are filled after one warning.
    QCOMPARE(d.box.texts(), QStringList{d.ws->Language.OutRange});
    QCOMPARE(d.Rx(2), second);
    QCOMPARE(d.Tx(2), second);
    QCOMPARE(d.Rx(16), last);
    QCOMPARE(d.Tx(16), last);
    QVERIFY(d.dlg.isVisible()); // open for another run
    QVERIFY(d.ws->All.Modified);
}

// cbQT fills the decode tone: the row reads 67.0 then None, and the channel read back has DecTone
// 67.0 with an empty EncTone.
void TestBatchEdit::fillsTonesAndOptions()
{
    Dialog d;
    d.Start("446", "446.5");
    d.List("cbJg")->setCurrentIndex(0);
    // The typed "67" is stored as "67.0".
    d.Type("cbQT", "67");
    d.List("cbkz")->setCurrentIndex(1);
    d.List("cbfsgl")->setCurrentIndex(0);
    d.Click("chpppy");
    d.Click("btnOk");
    for (int channel = 1; channel <= 16; ++channel) {
        const QStringList texts = d.store.RowTexts(d.Row(channel));
        QCOMPARE(texts.mid(3), (QStringList{"67.0", "None", "Low", "Narrow", "No", "Yes", "No"}));
        QCOMPARE(RowHiddens(d.store, d.Row(channel)).mid(5), (QStringList{"0", "1", "1", "0", "1"}));
        QCOMPARE(d.store.Hidden(Col::ColNumber, d.Row(channel)), QStringLiteral("1"));
        QVERIFY(!d.store.ReadOnly(Col::ColTx, d.Row(channel)));
    }
    QCOMPARE(d.Rx(1), QStringLiteral("446.00000"));
    QCOMPARE(d.Tx(1), QStringLiteral("446.50000"));
    // 446.5 + 0.00625 with step item 0.
    QCOMPARE(d.Tx(2), QStringLiteral("446.50625"));
    const auto channel = d.store.ReadChannelRow(3);
    QVERIFY(channel);
    QCOMPARE(channel->DecTone, QStringLiteral("67.0"));
    QCOMPARE(channel->EncTone, QString());
}

// A single channel, a run in the middle, and a run that ends on the last channel.
void TestBatchEdit::runOfChannels_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("3 to 3") << 3 << 3;
    QTest::newRow("5 to 9") << 5 << 9;
    QTest::newRow("up to the last") << 14 << 16;
}

void TestBatchEdit::runOfChannels()
{
    QFETCH(int, from);
    QFETCH(int, to);
    Dialog d;
    TypeChannel(*d.ws, 1, "455", "456");
    const QStringList first = d.store.RowTexts(d.Row(1));
    d.Start("460", "465");
    d.List("cbJg")->setCurrentIndex(1);
    d.Range(from, to);
    d.Click("btnOk");
    // 460 and 465 lie inside the band 450 to 470, so no warning comes.
    QVERIFY(d.box.shown.isEmpty());
    for (int channel = 2; channel <= 16; ++channel) {
        const bool inRun = channel >= from && channel <= to;
        QCOMPARE(d.Rx(channel).isEmpty(), !inRun);
        QCOMPARE(d.store.Hidden(Col::ColNumber, d.Row(channel)).isEmpty(), !inRun);
        // TX is editable where there is a channel to hold it.
        QCOMPARE(d.store.ReadOnly(Col::ColTx, d.Row(channel)), !inRun);
    }
    QCOMPARE(d.Rx(from), QStringLiteral("460.00000"));
    // Step item 1 is 5 kHz ascending: for 5 to 9, 465 + 0.005 × 4 = 465.02000.
    QCOMPARE(d.Tx(to), FrequencyText(465 + 0.005 * (to - from)));
    QCOMPARE(d.store.RowTexts(d.Row(1)), first);
}

// Channel numbers typed into From and To and Ok pressed by its key (Alt+O):
// the To field never ends its editing, and the run is still the one typed.
void TestBatchEdit::typedRunTakenByOkKey()
{
    Dialog d;
    d.Start("460", "465");
    d.Click("rOne");
    for (const char *name : {"seFrom", "seTo"}) {
        QSpinBox *spin = d.Spin(name);
        spin->setFocus();
        spin->selectAll();
        // The name is compared through QByteArray so that the contents are compared; two bare char
        // pointers would only compare addresses.
        QTest::keyClicks(spin, name == QByteArray("seFrom") ? "3" : "5");
    }
    // Ok's key clicks the button without taking the focus from the field.
    d.Get<QAbstractButton>("btnOk")->click();
    QVERIFY(d.box.shown.isEmpty());
    for (int channel = 1; channel <= 16; ++channel)
        QCOMPARE(d.Rx(channel).isEmpty(), channel < 3 || channel > 5);
}

// The data builds a workspace of its own only to read the language texts and the expected
// outside-model messages.
void TestBatchEdit::refusedRuns_data()
{
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");
    const auto ws = NewWorkspace();
    const TLanguage &m = ws->Language;
    // The starts are checked as frequencies typed into the table are, in
    // either run: outside the model the band's limit is put in and named,
    // and nothing is filled yet.
    QTest::newRow("From above To") << "460" << "460" << 5 << 3 << m.Confirmation << m.FChBigT;
    // 651 is above the model's 650, so the band's upper limit 470 is named; the low cases below
    // name 450.
    QTest::newRow("RX above the model") << "651" << "460" << 1 << 3 << m.Caution
                                        << OutsideModelMessage(*ws, "651.00000", "470.00000");
    QTest::newRow("TX below the model") << "460" << "299.99" << 1 << 3 << m.Caution
                                        << OutsideModelMessage(*ws, "299.99000", "450.00000");
    QTest::newRow("all, TX left at 0") << "460" << "0" << 0 << 0 << m.Caution
                                       << OutsideModelMessage(*ws, "0.00000", "450.00000");
    QTest::newRow("all, start above the model") << "700" << "460" << 0 << 0 << m.Caution
                                                << OutsideModelMessage(*ws, "700.00000", "470.00000");
    QTest::newRow("RX not a number") << "4.6.0" << "460" << 0 << 0 << m.Caution << m.ErrRange;
    QTest::newRow("TX not a number") << "460" << "4.6.0" << 1 << 3 << m.Caution << m.ErrRange;
}

void TestBatchEdit::refusedRuns()
{
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    Dialog d;
    d.Start(rx, tx);
    if (from > 0)
        d.Range(from, to);
    d.Click("btnOk");
    // An empty message means the row expects no box at all.
    if (message.isEmpty()) {
        QVERIFY(d.box.shown.isEmpty());
    } else {
        QCOMPARE(d.box.texts(), QStringList{message});
        QCOMPARE(d.box.shown.first().caption, caption);
    }
    for (int channel = 1; channel <= 16; ++channel)
        QCOMPARE(d.store.RowTexts(d.Row(channel)).mid(1), kUntouched);
    QVERIFY(!d.ws->All.Modified);
    // Still "&Cancel": no fill happened, so it has not turned into Close.
    QCOMPARE(d.Get<QPushButton>("btnCancel")->text(), QStringLiteral("&Cancel")); // nothing filled
}

// Once a run is filled (its own undo step) Cancel reads Close, in the
// language shown; it closes the dialog and the fill stays.
void TestBatchEdit::cancelReadsCloseAfterAFill_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("before");
    QTest::newRow("English") << "English" << "&Cancel";
    QTest::newRow("Chinese") << "Chinese" << "取消(&C)";
}

// Built without Dialog because the language file has to be loaded before the dialog is made; here
// a dialog that never becomes active fails the test.
void TestBatchEdit::cancelReadsCloseAfterAFill()
{
    QFETCH(QString, language);
    QFETCH(QString, before);
    auto ws = NewWorkspace();
    UseShippedLanguage(ws->All, language);
    LoadMessages(ws->Language, ws->All.AppFolder, language);
    ScriptedMsgBox box;
    TfBBatchEdit dlg(*ws, box);
    dlg.show();
    dlg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    auto *cancel = dlg.findChild<QPushButton *>(QStringLiteral("btnCancel"));
    QCOMPARE(cancel->text(), before);
    TypeAndLeave(dlg.findChild<QWidget *>(QStringLiteral("eReceive")), QStringLiteral("460"));
    TypeAndLeave(dlg.findChild<QWidget *>(QStringLiteral("eSend")), QStringLiteral("460"));
    // click() presses Ok without moving the focus.
    dlg.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    QCOMPARE(ws->Channels.Text(Col::ColRx, TChannelStore::RowOfChannel(1)), QStringLiteral("460.00000"));
    QVERIFY(dlg.isVisible());
    // After a fill the button reads the loaded language's Close text, which differs from the
    // Cancel text it had.
    QCOMPARE(cancel->text(), ws->Language.CloseButton);
    QVERIFY(cancel->text() != before);
    // Closing keeps the fill, as the last check shows.
    cancel->click();
    QVERIFY(!dlg.isVisible());
    QCOMPARE(ws->Channels.Text(Col::ColRx, TChannelStore::RowOfChannel(1)), QStringLiteral("460.00000"));
}

void TestBatchEdit::startFieldsCutOntoTheStep_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("on the grid") << "446.00625" << "446.00625";
    // 446.007 is cut down to 446.00500, while 446.00625 stays as typed; a decimal comma gives the
    // same result.
    QTest::newRow("cut down") << "446.007" << "446.00500";
    QTest::newRow("outside every limit: no check here") << "700" << "700.00000";
    // Beyond what the step grid can hold the value is only formatted.
    QTest::newRow("beyond the grid") << "1234.5678" << "1234.56780";
    QTest::newRow("not a number stays") << "1.2.3" << "1.2.3";
    QTest::newRow("decimal comma typed") << "446,007" << "446.00500";
}

void TestBatchEdit::startFieldsCutOntoTheStep()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Dialog d;
    for (const char *field : {"eReceive", "eSend"}) {
        d.Type(field, typed);
        QCOMPARE(d.Get<QLineEdit>(field)->text(), shown);
    }
    // None of these, not even 700 or text that is not a number, brings up a message while only
    // typing and leaving.
    QVERIFY(d.box.shown.isEmpty());
}

void TestBatchEdit::typedTonesAreNormalised_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("refused"); // ErrTone shown, the field back to its 67.0
    // A refused tone leaves the field on 67.0 and shows ErrTone; letters a DCS code cannot hold
    // are dropped, and short codes are padded and given capitals.
    QTest::newRow("two points is no tone") << "12.3.4" << true << "67.0" << true;
    QTest::newRow("number") << "100" << true << "100.0" << false;
    QTest::newRow("DCS") << "D023N" << true << "D023N" << false;
    QTest::newRow("refused letters") << "Dx023yN" << true << "D023N" << false;
    QTest::newRow("DCS padded, lower case") << "d23i" << true << "D023I" << false;
    // 9 is not an octal digit, so D029N is refused.
    QTest::newRow("DCS not octal") << "D029N" << true << "67.0" << true;
    // Ok pressed while the text is still being typed.
    QTest::newRow("no tone typed, then Ok") << "12.3.4" << false << "67.0" << true;
    // A DCS code without a polarity gets N.
    QTest::newRow("DCS typed, then Ok") << "d754" << false << "D754N" << false;
    QTest::newRow("four digits typed, then Ok") << "D0231" << false << "67.0" << true;
}

void TestBatchEdit::typedTonesAreNormalised()
{
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(QString, stored);
    QFETCH(bool, refused);
    Dialog d;
    d.Start("460", "460");
    QComboBox *box = d.List("cbDQT");
    // Gives the field the tone that a refusal falls back to.
    TypeAndLeave(box, QStringLiteral("67")); // the tone a refusal leaves
    box->setFocus();
    QWidget *line = QApplication::focusWidget(); // where the keyboard's keys go
    // For this list the keys go to the list itself, not to its line edit.
    QCOMPARE(line, box);
    // Ctrl+A selects the old text so that the typed text replaces it.
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(line, typed);
    if (enter) {
        // Enter takes the typed tone and fills, unless the tone was refused:
        // then the message is read first and nothing is filled.
        QTest::keyClick(line, Qt::Key_Enter);
        QCOMPARE(box->currentText(), stored);
        // Rows 2 and 17 are channels 1 and 16: after a refusal nothing is filled yet, otherwise
        // the whole run is.
        QCOMPARE(d.store.Text(Col::ColEnc, 2), refused ? QString() : stored);
        QCOMPARE(d.store.Text(Col::ColRx, 2).isEmpty(), refused);
    }
    // Ok fills even after a refusal, with the 67.0 kept.
    d.Click("btnOk");
    QCOMPARE(box->currentText(), stored);
    QCOMPARE(d.store.Text(Col::ColEnc, 2), stored);
    QCOMPARE(d.store.Text(Col::ColEnc, 17), stored);
    if (refused) {
        // A single ErrTone in all, whether the refusal came on Enter or on Ok.
        QCOMPARE(d.box.texts(), QStringList{d.ws->Language.ErrTone});
        QCOMPARE(d.box.shown[0].caption, d.ws->Language.Caution);
    } else {
        QVERIFY(d.box.shown.isEmpty());
    }
}

// Duplex and Offset against the start fields, and the run they fill
// (channels 1 and 2, step 25 kHz).
void TestBatchEdit::duplexKeepsTheStartTxInStep_data()
{
    QTest::addColumn<bool>("rxFirst"); // RX typed before the duplex and offset
    QTest::addColumn<QString>("tx");    // typed before anything, unless empty
    QTest::addColumn<int>("duplex"); // chosen after RX, -1 for none
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QString>("txShown");
    QTest::addColumn<int>("duplexShown");
    QTest::addColumn<QString>("offsetShown");
    QTest::addColumn<QStringList>("filled"); // TX of channels 1 and 2
    const int plus = int(TDuplex::Plus), minus = int(TDuplex::Minus);
    // With no duplex TX copies RX; channel 2 is 462.55 + 0.025 = 462.575.
    QTest::newRow("TX follows RX") << true << "" << -1 << "" << "462.55000" << int(TDuplex::None) << ""
                                   << QStringList{"462.55000", "462.57500"};
    // 462.55 + 5 = 467.55 for channel 1 and 467.575 for channel 2; minus gives 457.55 and 457.575.
    QTest::newRow("+ 5") << true << "" << plus << "5" << "467.55000" << plus << "5.00000"
                         << QStringList{"467.55000", "467.57500"};
    QTest::newRow("- 5") << true << "" << minus << "5" << "457.55000" << minus << "5.00000"
                         << QStringList{"457.55000", "457.57500"};
    QTest::newRow("off: no TX") << true << "" << int(TDuplex::Off) << "" << "" << int(TDuplex::Off) << ""
                                << QStringList{"", ""};
    // A duplex chosen before RX waits for it.
    QTest::newRow("+ 5 before RX") << false << "" << plus << "5" << "467.55000" << plus << "5.00000"
                                   << QStringList{"467.55000", "467.57500"};
    // A start TX given before RX stays; its shift is shown.
    QTest::newRow("TX given first") << true << "467.55" << -1 << "" << "467.55000" << plus << "5.00000"
                                    << QStringList{"467.55000", "467.57500"};
}

// The order of the steps follows rxFirst: RX is typed either before or after the duplex and
// offset.
void TestBatchEdit::duplexKeepsTheStartTxInStep()
{
    QFETCH(bool, rxFirst);
    QFETCH(QString, tx);
    QFETCH(int, duplex);
    QFETCH(QString, offset);
    QFETCH(QString, txShown);
    QFETCH(int, duplexShown);
    QFETCH(QString, offsetShown);
    QFETCH(QStringList, filled);
    Dialog d;
    if (!tx.isEmpty())
        d.Type("eSend", tx);
    if (rxFirst)
        d.Type("eReceive", "462.55");
    if (duplex >= 0)
        ArrowTo(d.List("cbDuplex"), duplex);
    if (!offset.isEmpty())
        d.Type("eOffset", offset);
    if (!rxFirst)
        d.Type("eReceive", "462.55");
    QCOMPARE(d.Get<QLineEdit>("eSend")->text(), txShown);
    QCOMPARE(d.List("cbDuplex")->currentIndex(), duplexShown);
    QCOMPARE(d.Get<QLineEdit>("eOffset")->text(), offsetShown);
    d.Range(1, 2);
    d.Click("btnOk");
    QVERIFY(d.box.shown.isEmpty());
    QCOMPARE(d.Rx(2), QStringLiteral("462.57500"));
    QCOMPARE((QStringList{d.Tx(1), d.Tx(2)}), filled);
    // Channel 2 exists even where Off leaves its TX empty.
    QVERIFY(d.store.HasChannel(d.Row(2)));
}

// Enter in any field fills as Ok does (the run is one undo step); the
// dialog stays open for the next run.
void TestBatchEdit::enterFills_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("RX start") << "eReceive";
    QTest::newRow("TX start") << "eSend";
    QTest::newRow("From") << "seFrom";
    QTest::newRow("W/N list") << "cbkz";
    QTest::newRow("tone") << "cbQT";
    QTest::newRow("check box") << "chsmtj";
    QTest::newRow("all channels") << "rall";
    QTest::newRow("Ok") << "btnOk";
}

void TestBatchEdit::enterFills()
{
    QFETCH(QString, field);
    Dialog d;
    d.Start("460", "460");
    // Rows 2 and 17 are channels 1 and 16; this proves the fill below comes from the Return key.
    QCOMPARE(d.store.Text(Col::ColRx, 2), QString()); // typing and leaving fill nothing
    d.Get(qPrintable(field))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(d.store.Text(Col::ColRx, 2), QStringLiteral("460.00000"));
    // 460 + 15 × 0.025 = 460.375 for the last channel.
    QCOMPARE(d.store.Text(Col::ColRx, 17), QStringLiteral("460.37500"));
    QVERIFY(d.dlg.isVisible());
    QVERIFY(d.box.shown.isEmpty());
    // The whole run is a single undo step of kind BatchEdit.
    QCOMPARE(d.ws->History.UndoStep(), TEditStep::BatchEdit);
}

void TestBatchEdit::doubleClickPicksATone()
{
    Dialog d;
    // The driver stands in for the modal picker until the end of this test; it double-clicks row
    // 1, column 7 of the first table, which is expected to give 127.3.
    ScopedToneDriver driver([](TfToneOption &picker) { DoubleClickTone(picker, 0, 1, 7); });
    QTest::mouseDClick(d.List("cbQT")->lineEdit(), Qt::LeftButton);
    QCOMPARE(d.List("cbQT")->currentText(), QStringLiteral("127.3"));
    // Picking a tone only sets the field; nothing in the table changes.
    QVERIFY(!d.ws->All.Modified);
}

void TestBatchEdit::itemZeroWritesTheTablesNoneText()
{
    Dialog d;
    // The table's none text as a language file may give it.
    TChannelTexts texts = d.store.Texts();
    texts.None = QStringLiteral("无");
    d.store.SetTexts(texts);
    d.Start("460", "460");
    // Only channel 2 (row 3) is filled, with no tone chosen.
    d.Range(2, 2);
    d.Click("btnOk");
    QCOMPARE(d.store.Text(Col::ColDec, 3), QStringLiteral("无"));
    QCOMPARE(d.store.Text(Col::ColEnc, 3), QStringLiteral("无"));
    const auto channel = d.store.ReadChannelRow(3);
    QVERIFY(channel);
    // The table shows the none text, yet the channel read back has empty tones.
    QCOMPARE(channel->DecTone, QString());
    QCOMPARE(channel->EncTone, QString());
}

// Not a check: pictures of the dialog in both languages.
void TestBatchEdit::lookInBothLanguages()
{
    // Runs only when a picture folder is given; otherwise the test is reported as skipped, not
    // failed.
    if (PictureFolder().isEmpty())
        QSKIP("ORVEL_DIALOG_PICTURES not set");
    ScriptedMsgBox box;
    // Each dialog is built over its own workspace and destroyed within SavePictures, so the box
    // captured by reference outlives all of them.
    QVERIFY(SavePictures([&box](TWorkspace &ws) { return std::make_unique<TfBBatchEdit>(ws, box); }));
}

// Creates the application and runs each private slot in turn; the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestBatchEdit)
#include "tst_batchedit.moc"
