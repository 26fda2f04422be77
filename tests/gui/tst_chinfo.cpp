// The channel table window: typing frequencies into the grid, the selectors
// over the current cell, the key filters, the tone picker and the language
// refresh, driven as a user drives them.

#include "ToneOptionDriver.h"
#include "support/Fixtures.h"
#include "support/ScriptedMsgBox.h"

#include "desktop/editing/ChInfo.h"
#include "desktop/editing/ChannelGrid.h"

#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using Col = TChannelStore::Column;

namespace {

// A channel that differs from the new-channel defaults in every option.
TChannelValues Sample()
{
    return {.Rx = 462.5625, .Tx = 467.5625, .EncTone = QStringLiteral("D023N"), .WideNarrow = 1};
}

// The members are built in the order they are declared, so the workspace and the message box exist
// before the window that is built on them, and the window exists before grid and store are read
// from it.
struct Window {
    std::unique_ptr<TWorkspace> ws = NewWorkspace(); // UHF: model 300..650, band 450..470
    // Collects each message the window raises instead of showing a dialog; the tests read them
    // back through shown and texts().
    ScriptedMsgBox box;
    TfChInfo win{*ws, box};
    TChannelGrid *grid = win.ChannelGrid();
    // A reference into the workspace, so the store read here holds the same rows the grid shows.
    TChannelStore &store = ws->Channels;

    Window() { Show(); }
    // Sets the language folder, name and index before the first show, so whatever the window reads
    // on showing comes from that folder; LanguageFolder writes its file as "Test.Ini" to match the
    // name set here.
    explicit Window(const QString &languageFolder, int languageIndex)
    {
        ws->All.AppFolder = languageFolder;
        ws->All.LanguageName = QStringLiteral("Test");
        ws->All.LanguageIndex = languageIndex;
        Show();
    }
    // Modified is cleared only after showing, so any later Modified seen by a test comes from the
    // test's own actions.
    void Show()
    {
        win.show();
        QApplicationPrivateActivate();
        ws->All.Modified = false;
    }
    // A window that fails to become active gives only a warning; checks on focusWidget later in
    // the tests depend on this activation.
    void QApplicationPrivateActivate()
    {
        win.activateWindow();
        if (!QTest::qWaitForWindowActive(&win))
            qWarning("the channel table window did not become active");
    }

    // Ten texts per row, in column order number, RX, TX, Dec, Enc, power, W/N, scan add, beat
    // shift, busy lockout.
    QStringList Texts(int row) const { return store.RowTexts(row); }
    QStringList Hiddens(int row) const { return RowHiddens(store, row); }
    // Null whenever no in-place editor is open, which the tests use to see that an edit has ended.
    QLineEdit *Editor() const { return qobject_cast<QLineEdit *>(grid->Editor()); }
    // Lands on a cell with the keyboard, as the arrow keys do.
    void Land(int col, int row)
    {
        // The grid takes the focus before the move, so a selector that opens on the new cell can
        // take the focus from it, as selectorsOpenWhereAllowed checks.
        grid->setFocus();
        grid->SetCurrentCell(col, row);
    }
    void Click(int col, int row)
    {
        // The click goes to the viewport at the middle of the cell's rectangle.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(col, row).center());
    }
    // Opens the in-place editor, types keys over the whole text and presses
    // Enter (an empty keys text clears the cell with Backspace).
    void Type(int col, int row, const QString &keys)
    {
        Land(col, row);
        grid->OpenEditor();
        QLineEdit *editor = Editor();
        QVERIFY(editor);
        // OpenEditor selects the whole cell text, so a single Backspace empties it.
        if (keys.isEmpty())
            QTest::keyClick(editor, Qt::Key_Backspace);
        else
            QTest::keyClicks(editor, keys);
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor may close after the key has been handled, so this waits until it is gone;
        // only then has the commit reached the store.
        QTRY_VERIFY(!grid->Editor());
    }
};

// An empty row holds no hidden value in any column, the number column included; that column holds
// "1" once the row holds a channel.
const QStringList kEmptyRowHiddens{"", "", "", "", "", "", "", "", "", ""};

} // namespace

// Each slot is one test; a slot ending in _data gives the rows its namesake runs once each.
class TestChInfo : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void typingStartsAtTheFirstChannel();
    void columnsFromBColText();
    void rxCommit_data();
    void rxCommit();
    void textThatIsNoNumber_data();
    void textThatIsNoNumber();
    void messageTakingTheFocusShowsOnce();
    void newChannelDefaults();
    void changingRxKeepsTheRest();
    void clearing();
    void gridKeyFilter();
    void selectorsOpenWhereAllowed_data();
    void selectorsOpenWhereAllowed();
    void clicksOpenEditorOrSelector_data();
    void clicksOpenEditorOrSelector();
    void optionChoiceReachesTheStore();
    void escapePutsTheCellBack();
    void openingChangesNothing();
    void toneTyping_data();
    void toneTyping();
    void refusedToneLeavingByTab();
    void toneListPick();
    void doubleClickOpensTonePicker();
    void doubleClickOnTheCell();
    void closingEditingCommits();
    void keyboardWalk();
    void resetRows();
    void languageRefresh();
    void firstShowTranslates_data();
    void firstShowTranslates();
};

void TestChInfo::cleanup()
{
    // Runs after every test, even one that stopped early at a failed check, so a tone driver left
    // in place cannot answer a picker in the next test.
    TfToneOption::SetDriver({});
}

// A table just shown takes typed digits at once, into channel 1's RX cell.
void TestChInfo::typingStartsAtTheFirstChannel()
{
    Window w;
    QCOMPARE(QApplication::focusWidget(), w.grid);
    // Channel n sits on store row n+1 (row 2 shows number "1", row 17 shows "16"), so channel 1 is
    // row 2.
    QCOMPARE(w.grid->CurrentRow(), TChannelStore::RowOfChannel(1));
    QCOMPARE(w.grid->CurrentCol(), int(Col::ColRx));
    // A digit key on the grid opens the editor with that digit already in it.
    QTest::keyClick(w.grid, Qt::Key_4);
    QTRY_VERIFY(w.Editor());
    QCOMPARE(w.Editor()->text(), QStringLiteral("4"));
    // Escape drops the typed digit, so the ResetRows check below starts from an unchanged table.
    QTest::keyClick(w.Editor(), Qt::Key_Escape);

    // Rows the store rebuilds for another channel count (another model, a
    // file opened) start there too, whoever asks for them.
    w.grid->SetCurrentCell(Col::ColDec, TChannelStore::RowOfChannel(5));
    // The store's own ResetRows is called here, not the window's, and the grid still goes back to
    // channel 1's RX cell.
    w.ws->All.ChannelCount = 8;
    w.store.ResetRows();
    QCOMPARE(w.grid->CurrentRow(), TChannelStore::RowOfChannel(1));
    QCOMPARE(w.grid->CurrentCol(), int(Col::ColRx));
}

void TestChInfo::columnsFromBColText()
{
    Window w;
    // Entries 0 to 9 are column titles and entries 10 to 19 are widths, so grid column col takes
    // its width from entry 9+col.
    const QStringList definitions = BuiltInColumnDefinitions();
    // 16 channels give 18 store rows; resetRows shows 8 channels giving 10.
    QCOMPARE(w.store.RowCount(), 18);
    for (int col = 1; col <= 10; ++col) {
        QCOMPARE(w.grid->GridColumnWidth(col), definitions.at(9 + col).toInt());
        // Grid columns count from 1, model columns from 0, hence col - 1 here.
        QCOMPARE(w.store.headerData(col - 1, Qt::Horizontal, Qt::DisplayRole).toString(),
                 definitions.at(col - 1));
    }
    // 480 for 16 channels and 240 for 8 (resetRows) are both 30 per channel.
    QCOMPARE(w.win.sizeHint(), QSize(810, 480));
    QCOMPARE(w.win.windowTitle(), QStringLiteral("Channel Information"));
    QCOMPARE(w.win.NoneText(), QStringLiteral("None"));
    QCOMPARE(w.store.Text(Col::ColNumber, 17), QStringLiteral("16"));
    // The RX column is right-aligned with the built-in texts; firstShowTranslates shows a language
    // file changing that.
    QCOMPARE(w.store.data(w.store.index(0, Col::ColRx - 1), Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignRight | Qt::AlignVCenter));
}

void TestChInfo::rxCommit_data()
{
    // Every row types into the empty row 5 of a workspace whose band is 450..470 and whose model
    // range is 300..650.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("message"); // message key, empty for none

    QTest::newRow("inside the band") << "462.5625" << "462.56250" << "";
    QTest::newRow("band limit counts as inside") << "470" << "470.00000" << "";
    // 460.0031 MHz is 460003.1 kHz; the 6.25 kHz steps around it are 460000 and 460006.25, and the
    // value is cut down to 460000.
    QTest::newRow("cut down to the 6.25 kHz step") << "460.0031" << "460.00000" << "";
    QTest::newRow("on the 6.25 kHz step") << "460.00625" << "460.00625" << "";
    // 460.007 is 460007 kHz, a whole number of kHz, so the 5 kHz step applies and the value is cut
    // down to 460005 kHz.
    QTest::newRow("whole kHz: 5 kHz step") << "460.007" << "460.00500" << "";
    QTest::newRow("decimal comma") << "462,575" << "462.57500" << "";
    // 440 lies inside the model but outside the band: the value is stored as typed and only
    // OutRange is shown.
    QTest::newRow("outside the band: kept, warned") << "440" << "440.00000" << "OutRange";
    QTest::newRow("model limit counts as inside") << "650" << "650.00000" << "OutRange";
    // Outside the model the value becomes the nearer band limit: 700 gives 470, 100 (below) gives
    // 450, with the OutsideModel message naming what was typed.
    QTest::newRow("above the model: band upper, named") << "700" << "470.00000" << "OutsideModel";
    QTest::newRow("below the model: band lower, named") << "100" << "450.00000" << "OutsideModel";
}

void TestChInfo::rxCommit()
{
    QFETCH(QString, keys);
    QFETCH(QString, rx);
    QFETCH(QString, message);

    Window w;
    w.Type(Col::ColRx, 5, keys);
    QCOMPARE(w.store.Text(Col::ColRx, 5), rx);
    QCOMPARE(w.store.Text(Col::ColTx, 5), rx); // the row was empty: TX follows
    // The number column's hidden value turns to "1" as soon as the row holds a channel.
    QCOMPARE(w.store.Hidden(Col::ColNumber, 5), QStringLiteral("1"));
    if (message.isEmpty()) {
        QVERIFY(w.box.shown.isEmpty());
    } else {
        const TLanguage &texts = w.ws->Language;
        QCOMPARE(w.box.shown.size(), 1);
        // OutsideModelMessage builds the expected text from the typed keys and the stored value.
        QCOMPARE(w.box.shown[0].text, message == u"OutRange" ? texts.OutRange : OutsideModelMessage(*w.ws, keys, rx));
        QCOMPARE(w.box.shown[0].caption, texts.Caution);
        QCOMPARE(w.box.shown[0].kind, int(MsgInformation));
    }
    // Any commit that stores a value sets Modified, whether or not a message was shown.
    QVERIFY(w.ws->All.Modified);
}

// A text that is no number is refused and leaves the cell and its row as
// they were; a number outside the model still becomes the band limit.
void TestChInfo::textThatIsNoNumber_data()
{
    QTest::addColumn<QString>("previous"); // RX of the channel before, empty for none
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("paste"); // pasted with Ctrl+V instead of typed
    QTest::addColumn<QString>("stored");

    const int rx = Col::ColRx;
    const int tx = Col::ColTx;
    // "460,1,2" and "460.1.2" hold more than one separator; "1.460,125" mixes both, and all three
    // are refused on commit.
    QTest::newRow("two commas typed, empty row") << "" << rx << "460,1,2" << false << "";
    QTest::newRow("two points pasted, empty row") << "" << rx << "460.1.2" << true << "";
    QTest::newRow("point and comma typed over a channel") << "455.00000" << rx << "1.460,125" << false << "455.00000";
    QTest::newRow("two points pasted into TX") << "455.00000" << tx << "460.1.2" << true << "455.00000";
    // 700 is a number, so it is not refused but becomes the band's upper limit, as in rxCommit.
    QTest::newRow("above the model, empty row: band upper") << "" << rx << "700" << false << "470.00000";
    QTest::newRow("above the model over a channel: band upper")
        << "455.00000" << rx << "700" << false << "470.00000";
}

void TestChInfo::textThatIsNoNumber()
{
    QFETCH(QString, previous);
    QFETCH(int, col);
    QFETCH(QString, text);
    QFETCH(bool, paste);
    QFETCH(QString, stored);

    Window w;
    // Channel 4 is row 5, the row edited below; RX typed into an empty row also fills TX, so both
    // cells start at 455.00000.
    if (!previous.isEmpty())
        TypeChannel(*w.ws, 4, previous);
    // With the workspace marked as saved, the Modified check below sees only what the commit did.
    w.ws->History.MarkSaved(*w.ws); // as if saved
    const QStringList before = w.Texts(5);

    w.Land(col, 5);
    w.grid->OpenEditor();
    QLineEdit *editor = w.Editor();
    QVERIFY(editor);
    if (paste) {
        // Pasting puts the whole text in at once, so the refusal can only come from the commit,
        // not from the key filter.
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(editor, text);
    }
    // Both separators pass the key filter, so the editor holds the full text before Enter.
    QCOMPARE(editor->text(), text);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!w.grid->Editor());

    const bool number = text.toDouble() > 0;
    QCOMPARE(w.box.texts(),
             QStringList{number ? OutsideModelMessage(*w.ws, text, stored) : w.ws->Language.ErrRange});
    QCOMPARE(w.store.Text(col, 5), stored);
    // A refused text leaves the whole row and Modified as they were; for "700" the stored value
    // differs from the previous one, so the row holds a channel and is marked modified.
    if (stored == previous) {
        QCOMPARE(w.Texts(5), before);
        QVERIFY(!w.ws->All.Modified);
    } else {
        QCOMPARE(w.store.Hidden(Col::ColNumber, 5), QStringLiteral("1"));
        QVERIFY(w.ws->All.Modified);
    }
}

namespace {

// A message box that, like a real one, takes the focus from the editor while
// it is shown.
class FocusTakingBox : public ScriptedMsgBox {
public:
    // Shows and activates a separate widget first, so the editor loses the focus while the message
    // is being raised, and only then records the message.
    int MsgBox(const QString &caption, const QString &text, int kind) override
    {
        QWidget box;
        box.show();
        box.activateWindow();
        if (!QTest::qWaitForWindowActive(&box))
            qWarning("the box did not take the focus");
        return ScriptedMsgBox::MsgBox(caption, text, kind);
    }
};

} // namespace

void TestChInfo::messageTakingTheFocusShowsOnce()
{
    Window w;
    FocusTakingBox box;
    // Hands the store the focus-taking box together with the language texts it builds messages
    // from.
    w.store.SetMessageBox(&box, &w.ws->Language);
    w.Type(Col::ColRx, 2, QStringLiteral("700"));
    // The editor losing the focus during the message still yields exactly one message.
    QCOMPARE(box.texts(), QStringList{OutsideModelMessage(*w.ws, QStringLiteral("700"), QStringLiteral("470.00000"))});
    QCOMPARE(w.store.Text(Col::ColRx, 2), QStringLiteral("470.00000"));
    QCOMPARE(w.store.Text(Col::ColTx, 2), QStringLiteral("470.00000"));

    w.Land(Col::ColTx, 2);
    w.grid->OpenEditor();
    QTest::keyClicks(w.Editor(), QStringLiteral("440"));
    // Closing the selectors commits the open editor: 440 lies inside the model but outside the
    // band, so it is stored and raises OutRange.
    w.win.HideSelectors(); // as every command does first
    // One message for 700 and one for 440.
    QCOMPARE(box.texts().size(), 2);
    QCOMPARE(w.store.Text(Col::ColTx, 2), QStringLiteral("440.00000"));
    QVERIFY(!w.grid->Editor());
}

void TestChInfo::newChannelDefaults()
{
    Window w;
    // Model index rows leave out the store's first two rows: store row 3, channel 2, is model row
    // 1; its TX is not editable while the row is empty.
    QVERIFY(!(w.store.flags(w.store.index(1, Col::ColTx - 1)) & Qt::ItemIsEditable));
    w.Type(Col::ColRx, 3, QStringLiteral("460"));
    QCOMPARE(w.Texts(3), (QStringList{"2", "460.00000", "460.00000", "None", "None", "High", "Wide",
                                      "No", "No", "No"}));
    // Hidden values of a new channel: "1" for power High, "0" for Wide, "1" for each of the three
    // No flags; frequencies and tones have none.
    QCOMPARE(w.Hiddens(3), (QStringList{"1", "", "", "", "", "1", "0", "1", "1", "1"}));
    QVERIFY(w.store.flags(w.store.index(1, Col::ColTx - 1)) & Qt::ItemIsEditable);
    QCOMPARE(w.grid->model()->data(w.store.index(1, Col::ColPower - 1)).toString(),
             QStringLiteral("High"));
}

void TestChInfo::changingRxKeepsTheRest()
{
    Window w;
    w.store.FillChannelRow(4, Sample());
    const QStringList before = w.Texts(4);
    const QStringList hiddens = w.Hiddens(4);
    w.Type(Col::ColRx, 4, QStringLiteral("461"));
    QStringList after = before;
    // The row already held a channel, so TX keeps 467.56250 instead of following RX.
    after[Col::ColRx - 1] = QStringLiteral("461.00000");
    QCOMPARE(w.Texts(4), after);
    QCOMPARE(w.Hiddens(4), hiddens);
}

void TestChInfo::clearing()
{
    Window w;
    w.store.FillChannelRow(2, Sample());
    w.store.FillChannelRow(3, Sample());

    // Clearing only TX keeps the channel: RX, tones and the number's hidden value stay.
    w.Type(Col::ColTx, 3, QString());
    QCOMPARE(w.store.Text(Col::ColTx, 3), QString());
    QCOMPARE(w.store.Text(Col::ColRx, 3), QStringLiteral("462.56250"));
    QCOMPARE(w.store.Text(Col::ColEnc, 3), QStringLiteral("D023N"));
    QCOMPARE(w.store.Hidden(Col::ColNumber, 3), QStringLiteral("1"));

    // Clearing RX empties the whole row and makes its TX cell read-only again.
    w.Type(Col::ColRx, 2, QString());
    QCOMPARE(w.Texts(2), (QStringList{"1", "", "", "", "", "", "", "", "", ""}));
    QCOMPARE(w.Hiddens(2), kEmptyRowHiddens);
    QVERIFY(w.store.ReadOnly(Col::ColTx, 2));
    // ... and the TX editor no longer opens there.
    w.Click(Col::ColTx, 2);
    QVERIFY(!w.grid->Editor());
}

void TestChInfo::gridKeyFilter()
{
    Window w;
    w.Land(Col::ColRx, 2);
    // Letters, a blank and a minus typed on the grid are dropped and open no editor.
    QTest::keyClicks(w.grid, QStringLiteral("ab -"));
    QVERIFY(!w.grid->Editor()); // refused keys open no editor
    QTest::keyClick(w.grid, Qt::Key_4);
    QLineEdit *editor = w.Editor();
    QVERIFY(editor);
    // In the editor letters and blanks are dropped too, so "6a0.x5 e" after the opening "4" leaves
    // "460.5".
    QTest::keyClicks(editor, QStringLiteral("6a0.x5 e"));
    QCOMPARE(editor->text(), QStringLiteral("460.5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(w.store.Text(Col::ColRx, 2), QStringLiteral("460.50000"));
}

void TestChInfo::selectorsOpenWhereAllowed_data()
{
    QTest::addColumn<QString>("row"); // what the row holds
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("selector");

    // Column 1 is the number column; columns 4 to 10 have selectors, named here by their object
    // names; an empty expected name means none opens.
    QTest::newRow("channel: number") << "channel" << 1 << "";
    QTest::newRow("channel: RX") << "channel" << 2 << "";
    QTest::newRow("channel: TX") << "channel" << 3 << "";
    QTest::newRow("channel: Dec") << "channel" << 4 << "cbQT";
    QTest::newRow("channel: Enc") << "channel" << 5 << "cbDQT";
    QTest::newRow("channel: power") << "channel" << 6 << "cbfsgl";
    QTest::newRow("channel: W/N") << "channel" << 7 << "cbkz";
    QTest::newRow("channel: scan add") << "channel" << 8 << "cbHave";
    QTest::newRow("channel: beat shift") << "channel" << 9 << "cbHave";
    QTest::newRow("channel: busy lockout") << "channel" << 10 << "cbHave";
    QTest::newRow("no TX: Dec") << "no TX" << 4 << "cbQT";
    // A channel without TX gets no Enc selector, while Dec and power still open.
    QTest::newRow("no TX: Enc") << "no TX" << 5 << "";
    QTest::newRow("no TX: power") << "no TX" << 6 << "cbfsgl";
    QTest::newRow("empty: Dec") << "empty" << 4 << "";
    QTest::newRow("empty: power") << "empty" << 6 << "";
    QTest::newRow("empty: busy lockout") << "empty" << 10 << "";
}

void TestChInfo::selectorsOpenWhereAllowed()
{
    QFETCH(QString, row);
    QFETCH(int, col);
    QFETCH(QString, selector);

    Window w;
    TChannelValues channel = Sample();
    // A TX of -1 gives a row that holds a channel with no TX.
    if (row == u"no TX")
        channel.Tx = -1;
    if (row != u"empty")
        w.store.FillChannelRow(6, channel);

    w.Land(col, 6);
    QComboBox *shown = w.win.ShownSelector();
    QCOMPARE(shown ? shown->objectName() : QString(), selector);
    if (!shown)
        return;
    QVERIFY(shown->isVisible());
    QCOMPARE(QApplication::focusWidget(), shown);
    // The selector is laid over the cell: same top-left corner and the column's width.
    QCOMPARE(shown->geometry().topLeft(), w.grid->CellRect(col, 6).topLeft());
    QCOMPARE(shown->width(), w.grid->GridColumnWidth(col));
    // The selector shows the cell's current text.
    QCOMPARE(shown->currentText(), w.store.Text(col, 6));
    QVERIFY(!w.ws->All.Modified); // showing a value changes nothing
}

void TestChInfo::clicksOpenEditorOrSelector_data()
{
    QTest::addColumn<bool>("channel");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("editor");
    QTest::addColumn<QString>("selector");

    QTest::newRow("RX of an empty row") << false << 2 << true << "";
    QTest::newRow("TX of an empty row") << false << 3 << false << "";
    QTest::newRow("TX of a channel") << true << 3 << true << "";
    QTest::newRow("channel number") << true << 1 << false << "";
    QTest::newRow("W/N of a channel") << true << 7 << false << "cbkz";
    QTest::newRow("W/N of an empty row") << false << 7 << false << "";
}

void TestChInfo::clicksOpenEditorOrSelector()
{
    QFETCH(bool, channel);
    QFETCH(int, col);
    QFETCH(bool, editor);
    QFETCH(QString, selector);

    Window w;
    if (channel)
        w.store.FillChannelRow(8, Sample());
    w.Click(col, 8);
    QCOMPARE(bool(w.Editor()), editor);
    if (editor)
        QCOMPARE(w.Editor()->selectedText(), w.store.Text(col, 8));
    QComboBox *shown = w.win.ShownSelector();
    QCOMPARE(shown ? shown->objectName() : QString(), selector);
}

void TestChInfo::optionChoiceReachesTheStore()
{
    Window w;
    w.store.FillChannelRow(2, Sample());

    w.Land(Col::ColPower, 2);
    QComboBox *power = w.win.ShownSelector();
    // Sample's power is index 0 of the power selector.
    QCOMPARE(power->currentIndex(), 0);
    // An option selector commits its choice to the store at once, without Enter, unlike the tone
    // selectors in toneTyping.
    QTest::keyClick(power, Qt::Key_H); // keyboard search picks "High"
    QCOMPARE(w.store.Hidden(Col::ColPower, 2), QStringLiteral("1"));
    QCOMPARE(w.store.Text(Col::ColPower, 2), QStringLiteral("High"));
    QVERIFY(w.ws->All.Modified);

    // Return closes the selector and hands the focus back to the grid on the same column.
    QTest::keyClick(power, Qt::Key_Return);
    QVERIFY(!w.win.ShownSelector());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.grid));
    QCOMPARE(w.grid->CurrentCol(), int(Col::ColPower));
    // F2 opens the same selector object again.
    QTest::keyClick(w.grid, Qt::Key_F2); // opens it again
    QCOMPARE(w.win.ShownSelector(), power);

    w.Land(Col::ColBeatShift, 2);
    QComboBox *have = w.win.ShownSelector();
    QCOMPARE(have->objectName(), QStringLiteral("cbHave"));
    have->setCurrentIndex(1); // picked from the list
    QCOMPARE(w.store.Hidden(Col::ColBeatShift, 2), QStringLiteral("1"));
    QCOMPARE(w.store.Text(Col::ColBeatShift, 2), QStringLiteral("No"));
    // Scan add keeps "0": a choice touches only the cell its selector lies over.
    QCOMPARE(w.store.Hidden(Col::ColScanAdd, 2), QStringLiteral("0")); // only its own cell
    QCOMPARE(w.store.ReadChannelRow(2)->BeatShift, 1);
}

void TestChInfo::escapePutsTheCellBack()
{
    Window w;
    w.store.FillChannelRow(2, Sample());
    w.Land(Col::ColWideNarrow, 2);
    QComboBox *kz = w.win.ShownSelector();
    // W picks Wide, and the store shows it at once.
    QTest::keyClick(kz, Qt::Key_W);
    QCOMPARE(w.store.Text(Col::ColWideNarrow, 2), QStringLiteral("Wide"));
    // Escape puts back the value the cell had when the selector opened: Narrow, hidden "1".
    QTest::keyClick(kz, Qt::Key_Escape);
    QVERIFY(!w.win.ShownSelector());
    QCOMPARE(w.store.Text(Col::ColWideNarrow, 2), QStringLiteral("Narrow"));
    QCOMPARE(w.store.Hidden(Col::ColWideNarrow, 2), QStringLiteral("1"));

    w.Land(Col::ColDec, 2);
    QComboBox *qt = w.win.ShownSelector();
    // Text typed into a tone selector is dropped on Escape, so Dec stays None.
    QTest::keyClicks(qt, QStringLiteral("88"));
    QTest::keyClick(qt, Qt::Key_Escape);
    QCOMPARE(w.store.Text(Col::ColDec, 2), QStringLiteral("None"));

    w.Land(Col::ColRx, 2);
    w.grid->OpenEditor();
    QTest::keyClicks(w.Editor(), QStringLiteral("455"));
    // Escape in a frequency editor likewise keeps the stored RX.
    QTest::keyClick(w.Editor(), Qt::Key_Escape);
    QTRY_VERIFY(!w.grid->Editor());
    QCOMPARE(w.store.Text(Col::ColRx, 2), QStringLiteral("462.56250"));
}

void TestChInfo::openingChangesNothing()
{
    Window w;
    w.store.FillChannelRow(2, Sample());
    // Landing on each selector column of a channel opens its selector; landing on the number
    // column then closes it.
    for (int col = Col::ColDec; col <= Col::ColBusyLockout; ++col) {
        w.Land(col, 2);
        QVERIFY(w.win.ShownSelector());
    }
    w.Land(Col::ColNumber, 2);
    QVERIFY(!w.win.ShownSelector());
    // Opening selectors and moving between them left Modified unset.
    QVERIFY(!w.ws->All.Modified);
}

void TestChInfo::toneTyping_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed"); // what the key filter lets through
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("refused"); // ErrTone shown, the cell's D023N kept

    // CTCSS values are stored with one decimal, 67 becoming 67.0; values below 30 are refused with
    // ErrTone.
    QTest::newRow("ctcss") << "67" << "67" << "67.0" << false;
    QTest::newRow("ctcss below 30 is no tone") << "25" << "25" << "D023N" << true;
    // The tone key filter drops the blank, the letter and the sign, leaving "67".
    QTest::newRow("blank, letter and sign refused") << "6 7x+" << "67" << "67.0" << false;
    // A DCS code is D, one to three octal digits and polarity N or I: lower case is raised, two
    // digits are padded to three (d25n gives D025N), and a missing polarity becomes N.
    QTest::newRow("dcs") << "D023N" << "D023N" << "D023N" << false;
    QTest::newRow("dcs with lower-case polarity") << "D754i" << "D754i" << "D754I" << false;
    QTest::newRow("lower case, two digits") << "d25n" << "d25n" << "D025N" << false;
    QTest::newRow("no polarity") << "D754" << "D754" << "D754N" << false;
    QTest::newRow("letter inside a dcs code refused") << "D02x3N" << "D023N" << "D023N" << false;
    // Codes with a non-octal digit, four digits or no digits are refused, keeping D023N.
    QTest::newRow("not octal") << "D028N" << "D028N" << "D023N" << true;
    QTest::newRow("one digit 8") << "d8n" << "d8n" << "D023N" << true;
    QTest::newRow("four digits") << "D0254" << "D0254" << "D023N" << true;
    QTest::newRow("no digits") << "DN" << "DN" << "D023N" << true;
    // An emptied selector stores the none text.
    QTest::newRow("nothing: none text") << "" << "" << "None" << false;
}

void TestChInfo::toneTyping()
{
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, refused);

    Window w;
    w.store.FillChannelRow(3, Sample());
    w.Land(Col::ColEnc, 3);
    QComboBox *dqt = w.win.ShownSelector();
    QCOMPARE(dqt->objectName(), QStringLiteral("cbDQT"));
    if (keys.isEmpty())
        QTest::keyClick(dqt, Qt::Key_Backspace);
    else
        QTest::keyClicks(dqt, keys);
    // The selector's text shows what the key filter let through.
    QCOMPARE(dqt->currentText(), typed);
    QCOMPARE(w.store.Text(Col::ColEnc, 3), QStringLiteral("D023N")); // not before Enter
    QTest::keyClick(dqt, Qt::Key_Return);
    QCOMPARE(w.store.Text(Col::ColEnc, 3), stored);
    // D023N is Sample's Enc tone, so storing it again, or a refusal, leaves Modified unset.
    QCOMPARE(w.ws->All.Modified, stored != u"D023N"); // typing the same tone changes nothing
    QVERIFY(!w.win.ShownSelector()); // row 4 holds no channel: none opens there
    // Enter moves down as in a frequency cell; a refusal keeps the cell the
    // message is about.
    QCOMPARE(w.grid->CurrentRow(), refused ? 3 : 4);
    QCOMPARE(w.grid->CurrentCol(), int(Col::ColEnc));
    if (refused) {
        QCOMPARE(w.box.texts(), QStringList{w.ws->Language.ErrTone});
        QCOMPARE(w.box.shown[0].caption, w.ws->Language.Caution);
        // The refused text is replaced by the stored one in the selector.
        QCOMPARE(dqt->currentText(), stored); // shown again, should the selector reopen
    } else {
        QVERIFY(w.box.shown.isEmpty());
    }
}

// A real message box takes the focus from the selector while it is up; the
// refusal is said once and the walk goes on to the next cell.
void TestChInfo::refusedToneLeavingByTab()
{
    Window w;
    w.store.FillChannelRow(3, Sample());
    // Each time a message is raised, a separate window takes the focus, as a real message box
    // would.
    w.box.whileShown = [](const ScriptedMsgBox::Shown &) {
        QWidget box;
        box.show();
        box.activateWindow();
        if (!QTest::qWaitForWindowActive(&box))
            qWarning("the box did not take the focus");
    };
    w.Land(Col::ColEnc, 3);
    // 9 is not an octal digit, so "D9" is refused when the selector is left.
    QTest::keyClicks(w.win.ShownSelector(), QStringLiteral("D9"));
    QTest::keyClick(w.win.ShownSelector(), Qt::Key_Tab);
    QCOMPARE(w.box.texts(), QStringList{w.ws->Language.ErrTone});
    QCOMPARE(w.store.Text(Col::ColEnc, 3), QStringLiteral("D023N"));
    QVERIFY(!w.ws->All.Modified);
    // Tab moves on to power on the same row despite the refusal, whereas Enter after a refusal
    // stays on the cell (toneTyping).
    QCOMPARE(w.grid->CurrentCol(), int(Col::ColPower));
    QCOMPARE(w.grid->CurrentRow(), 3);
}

void TestChInfo::toneListPick()
{
    Window w;
    w.store.FillChannelRow(3, Sample());
    w.Land(Col::ColDec, 3);
    QComboBox *qt = w.win.ShownSelector();
    // The Dec selector holds 206 items, the none text at index 0.
    QCOMPARE(qt->count(), 206);
    QCOMPARE(qt->currentIndex(), 0);
    // Picking from the list commits at once, without Enter.
    qt->setCurrentIndex(qt->findText(QStringLiteral("D754I"))); // picked from the list
    QCOMPARE(w.store.Text(Col::ColDec, 3), QStringLiteral("D754I"));
    qt->setCurrentIndex(0);
    QCOMPARE(w.store.Text(Col::ColDec, 3), QStringLiteral("None"));
    // Choosing the none text stores an empty Dec tone.
    QVERIFY(!w.store.ReadChannelRow(3)->DecTone.size());
}

void TestChInfo::doubleClickOpensTonePicker()
{
    Window w;
    w.store.FillChannelRow(3, Sample());
    w.Land(Col::ColDec, 3);
    QComboBox *qt = w.win.ShownSelector();

    {
        // The driver answers the picker when it opens; this one cancels it, which leaves the cell
        // and Modified untouched.
        ScopedToneDriver driver([](TfToneOption &picker) { picker.reject(); });
        QTest::mouseDClick(qt->lineEdit(), Qt::LeftButton);
        QCOMPARE(w.store.Text(Col::ColDec, 3), QStringLiteral("None"));
        QVERIFY(!w.ws->All.Modified);
    }
    // The first driver is gone at the closing brace, so this one alone answers the second double
    // click.
    ScopedToneDriver driver([](TfToneOption &picker) { DoubleClickTone(picker, 0, 1, 7); });
    QTest::mouseDClick(qt->lineEdit(), Qt::LeftButton);
    QCOMPARE(w.store.Text(Col::ColDec, 3), QStringLiteral("127.3"));
    QCOMPARE(qt->currentText(), QStringLiteral("127.3"));
    QVERIFY(w.ws->All.Modified);
    // After a pick the selector stays shown and holds the picked tone.
    QCOMPARE(w.win.ShownSelector(), qt);
}

void TestChInfo::doubleClickOnTheCell()
{
    Window w;
    w.store.FillChannelRow(3, Sample());
    ScopedToneDriver driver([](TfToneOption &picker) { DoubleClickTone(picker, 1, 8, 11); });
    // The first click opens the selector over the cell; the second lands on it.
    const QPoint at = w.grid->CellRect(Col::ColEnc, 3).center();
    // The press alone opens the Enc selector over the cell.
    QTest::mousePress(w.grid->viewport(), Qt::LeftButton, {}, at);
    QComboBox *dqt = w.win.ShownSelector();
    QVERIFY(dqt);
    QTest::mouseRelease(w.grid->viewport(), Qt::LeftButton, {}, at);
    // The stored tone is the driver's pick, so this click on the selector that has just opened
    // reached the tone picker.
    QTest::mouseClick(dqt->lineEdit(), Qt::LeftButton);
    QCOMPARE(w.store.Text(Col::ColEnc, 3), QStringLiteral("D525N"));
}

void TestChInfo::closingEditingCommits()
{
    Window w;
    w.Land(Col::ColRx, 2);
    w.grid->OpenEditor();
    QTest::keyClicks(w.Editor(), QStringLiteral("455"));
    // Closing the selectors commits the open RX editor as Enter would.
    w.win.HideSelectors();
    QVERIFY(!w.grid->Editor());
    QCOMPARE(w.store.Text(Col::ColRx, 2), QStringLiteral("455.00000"));

    w.Land(Col::ColDec, 2);
    QTest::keyClicks(w.win.ShownSelector(), QStringLiteral("100"));
    // Text typed into a tone selector is committed too: "100" is stored as 100.0.
    w.win.HideSelectors();
    QVERIFY(!w.win.ShownSelector());
    for (int col = Col::ColDec; col <= Col::ColBusyLockout; ++col)
        QVERIFY(!w.win.Selector(col)->isVisible());
    QCOMPARE(w.store.Text(Col::ColDec, 2), QStringLiteral("100.0"));
}

void TestChInfo::keyboardWalk()
{
    Window w;
    w.store.FillChannelRow(3, Sample());
    // Enter commits and moves down.
    w.Type(Col::ColRx, 2, QStringLiteral("460"));
    // Enter commits and moves down from row 2 to row 3 in the same column.
    QCOMPARE(w.grid->CurrentRow(), 3);
    QCOMPARE(w.grid->CurrentCol(), int(Col::ColRx));

    // Tab commits and moves right; typing into TX starts its editor.
    w.Land(Col::ColRx, 2);
    QTest::keyClick(w.grid, Qt::Key_4);
    QTest::keyClicks(w.Editor(), QStringLiteral("61"));
    QTest::keyClick(w.Editor(), Qt::Key_Tab);
    QTRY_VERIFY(!w.grid->Editor());
    QCOMPARE(w.store.Text(Col::ColRx, 2), QStringLiteral("461.00000"));
    QCOMPARE(w.grid->CurrentCol(), int(Col::ColTx));
    // A digit typed on the TX cell of a row holding a channel opens its editor.
    QTest::keyClick(w.grid, Qt::Key_4);
    QVERIFY(w.Editor());
    QTest::keyClicks(w.Editor(), QStringLiteral("65"));
    QTest::keyClick(w.Editor(), Qt::Key_Return);
    QTRY_VERIFY(!w.grid->Editor());
    QCOMPARE(w.store.Text(Col::ColTx, 2), QStringLiteral("465.00000"));

    // An arrow onto a selector column opens the selector with the focus;
    // arrows and Tab in it move on through the table.
    w.Land(Col::ColTx, 2);
    // Moving right from TX lands on Dec, whose selector opens and takes the focus.
    QTest::keyClick(w.grid, Qt::Key_Right);
    QComboBox *qt = w.win.ShownSelector();
    QCOMPARE(qt ? qt->objectName() : QString(), QStringLiteral("cbQT"));
    QCOMPARE(QApplication::focusWidget(), qt);
    // Down inside the selector moves to row 3, and the same selector object is shown there.
    QTest::keyClick(qt, Qt::Key_Down);
    QCOMPARE(w.grid->CurrentRow(), 3);
    QCOMPARE(w.win.ShownSelector(), qt);
    QTest::keyClick(qt, Qt::Key_Tab);
    QCOMPARE(w.grid->CurrentCol(), int(Col::ColEnc));
    QComboBox *dqt = w.win.ShownSelector();
    QCOMPARE(dqt ? dqt->objectName() : QString(), QStringLiteral("cbDQT"));
    QTest::keyClick(dqt, Qt::Key_Down); // row 4 holds no channel: no selector
    QCOMPARE(w.grid->CurrentRow(), 4);
    QVERIFY(!w.win.ShownSelector());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.grid));
    // A second window, built the same way, gives the untouched row 3 to compare with.
    QCOMPARE(w.Texts(3), [&] {
        Window fresh;
        fresh.store.FillChannelRow(3, Sample());
        return fresh.Texts(3);
    }()); // walking through changed nothing
}

void TestChInfo::resetRows()
{
    Window w;
    w.store.FillChannelRow(2, Sample());
    w.store.FillChannelRow(17, Sample());
    // The window's ResetRows empties every row, keeps 18 rows for 16 channels and leaves TX
    // read-only.
    w.win.ResetRows();
    QCOMPARE(w.store.RowCount(), 18);
    QCOMPARE(w.Texts(17), (QStringList{"16", "", "", "", "", "", "", "", "", ""}));
    QCOMPARE(w.Hiddens(2), kEmptyRowHiddens);
    QVERIFY(w.store.ReadOnly(Col::ColTx, 2));

    w.ws->All.ChannelCount = 8;
    w.win.ResetRows();
    // 8 channels give 10 store rows but 8 model rows, the model leaving out the first two store
    // rows.
    QCOMPARE(w.store.RowCount(), 10);
    QCOMPARE(w.grid->model()->rowCount(), 8);
    QCOMPARE(w.store.Text(Col::ColNumber, 9), QStringLiteral("8"));
    QCOMPARE(w.win.sizeHint(), QSize(810, 240));
    // The window itself is resized to the new height, not just given a new size hint.
    QCOMPARE(w.win.height(), 240);
}

namespace {

// A language file "Test.Ini" in a temporary folder, with a section for the
// channel table window.
struct LanguageFolder {
    QTemporaryDir dir;
    // AppFolder values end with a slash, so this path carries one too.
    QString path() const { return dir.path() + u'/'; }
    LanguageFolder()
    {
        QFile file(dir.filePath(QStringLiteral("Test.Ini")));
        // Without the file no language test can run, so this stops the whole test program.
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the test language file");
        // BColText.0 and .1 are titles, .10 and .11 widths (the latter no number) and .21 the RX
        // alignment; the gvData entry and cbQT.1 are among those the window must not read.
        file.write("[fChInfo]\n"
                   "fChInfo.Caption=Kanaele\n"
                   "BColText.0=Kanal\n"
                   "BColText.1=Empfang\n"
                   "BColText.10=100\n"
                   "BColText.11=wide\n"
                   "BColText.21=1\n"
                   "lNone.Caption=Leer\n"
                   "gvData.1=Falsch\n"
                   "cbQT.0=Kein\n"
                   "cbQT.1=99.9\n"
                   "cbDQT.0=Kein\n"
                   "cbfsgl.0=Niedrig\n"
                   "cbfsgl.1=Hoch\n"
                   "cbkz.0=Breit\n"
                   "cbkz.1=Schmal\n"
                   "cbHave.0=Ja\n"
                   "cbHave.1=Nein\n");
    }
};

} // namespace

void TestChInfo::languageRefresh()
{
    LanguageFolder folder;
    QTemporaryDir withoutFile;
    // The first folder has no language file, so the window starts with the built-in texts.
    Window w(withoutFile.path() + u'/', 1);
    QCOMPARE(w.win.NoneText(), QStringLiteral("None")); // no file: built-in texts
    // Switching the folder only after showing means just RefreshLanguage can load the file.
    w.ws->All.AppFolder = folder.path();
    TChannelValues toned = Sample();
    toned.DecTone = QStringLiteral("67.0");
    w.store.FillChannelRow(2, Sample());
    w.store.FillChannelRow(3, toned);
    w.Type(Col::ColRx, 4, QStringLiteral("460"));
    w.ws->All.Modified = false;

    w.win.RefreshLanguage(); // after a language change: always translated
    // The Refreshing flag is clear again once the refresh returns.
    QVERIFY(!w.ws->All.Refreshing);
    QCOMPARE(w.win.NoneText(), QStringLiteral("Kein"));
    QCOMPARE(w.win.windowTitle(), QStringLiteral("Kanaele"));
    // Sample's option values come out in the new texts: its power index 0 becomes Niedrig, W/N 1
    // Schmal, and each flag Ja.
    QCOMPARE(w.Texts(2), (QStringList{"1", "462.56250", "467.56250", "Kein", "D023N", "Niedrig",
                                      "Schmal", "Ja", "Ja", "Ja"}));
    // Actual tone values are not translated.
    QCOMPARE(w.Texts(3).mid(3, 2), (QStringList{"67.0", "D023N"}));
    QCOMPARE(w.Texts(4).mid(3), (QStringList{"Kein", "Kein", "Hoch", "Breit", "Nein", "Nein", "Nein"}));
    QCOMPARE(w.Texts(5), (QStringList{"4", "", "", "", "", "", "", "", "", ""}));
    // The translated none text is only shown: the stored Dec tone stays empty and W/N stays 1.
    QCOMPARE(w.store.ReadChannelRow(2)->DecTone, QString());
    QCOMPARE(w.store.ReadChannelRow(2)->WideNarrow, 1);

    // Titles are translated, and the columns take the new language's widths
    // (the built-in one for an entry that is no number), each at least as
    // wide as its title; alignments stay. The grid's own keys and the tone
    // items beyond the none text are not read.
    QCOMPARE(w.store.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Kanal"));
    QCOMPARE(w.store.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Empfang"));
    QCOMPARE(w.grid->GridColumnWidth(1), 100);
    // Column 2's entry is no number, so it keeps the built-in width, widened to the header's size
    // hint when that is larger.
    QCOMPARE(w.grid->GridColumnWidth(2), std::max(BuiltInColumnDefinitions().at(11).toInt(),
                                                  w.grid->horizontalHeader()->sectionSizeHint(1)));
    QCOMPARE(w.store.data(w.store.index(0, 1), Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignRight | Qt::AlignVCenter));
    // Dec's item 1 stays 67.0; the file's cbQT.1 entry is ignored.
    QCOMPARE(w.win.Selector(Col::ColDec)->itemText(1), QStringLiteral("67.0"));
    // A language refresh does not mark the workspace as modified.
    QVERIFY(!w.ws->All.Modified);

    // The selectors and new channels use the new texts.
    w.Land(Col::ColPower, 2);
    // Sample's power index 0 is shown with the new text.
    QCOMPARE(w.win.ShownSelector()->currentText(), QStringLiteral("Niedrig"));
    w.Land(Col::ColDec, 2);
    QComboBox *qt = w.win.ShownSelector();
    qt->setCurrentIndex(0);
    QCOMPARE(w.store.Text(Col::ColDec, 2), QStringLiteral("Kein"));
    // A new channel takes its default texts from the new language.
    w.Type(Col::ColRx, 6, QStringLiteral("461"));
    QCOMPARE(w.Texts(6).mid(3), (QStringList{"Kein", "Kein", "Hoch", "Breit", "Nein", "Nein", "Nein"}));
}

void TestChInfo::firstShowTranslates_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("first language of the list") << 0;
    QTest::newRow("second language of the list") << 1;
}

void TestChInfo::firstShowTranslates()
{
    QFETCH(int, index);
    {
        QTemporaryDir withoutFile;
        Window w(withoutFile.path() + u'/', index);
        QCOMPARE(w.win.windowTitle(), QStringLiteral("Channel Information"));
        QCOMPARE(w.win.NoneText(), QStringLiteral("None"));
        // 80 is column 1's built-in width.
        QCOMPARE(w.grid->GridColumnWidth(1), 80);
    }
    LanguageFolder folder;
    Window w(folder.path(), index);
    QCOMPARE(w.win.windowTitle(), QStringLiteral("Kanaele"));
    QCOMPARE(w.win.NoneText(), QStringLiteral("Kein"));
    QCOMPARE(w.store.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Kanal"));
    QCOMPARE(w.grid->GridColumnWidth(1), 100);
    QCOMPARE(w.grid->GridColumnWidth(2), 90); // a width that is no number: the built-in one
    // 810 built-in plus 20 for column 1, which is 100 instead of 80; column 2 keeps 90.
    QCOMPARE(w.win.sizeHint().width(), 830);
    // Alignment code 1 for the RX column: left.
    QCOMPARE(w.store.data(w.store.index(0, 1), Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignLeft | Qt::AlignVCenter));
    w.Type(Col::ColRx, 2, QStringLiteral("460"));
    QCOMPARE(w.Texts(2).mid(3), (QStringList{"Kein", "Kein", "Hoch", "Breit", "Nein", "Nein", "Nein"}));
}

// Creates the application object and runs each slot; the moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TestChInfo)
#include "tst_chinfo.moc"
