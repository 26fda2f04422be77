// The channel table's clipboard and row commands in the main window: the
// menu items and their keys, the table's context menu, selecting rows by
// their numbers, a paste with a value that is refused (one message, the rest
// standing, one undo step), a refused Insert Channel, and the keys an open
// cell editor keeps for itself.

#include "MainFrame.h"

#include "core/editing/ChannelClipboard.h"
#include "desktop/editing/ChInfo.h"
#include "desktop/editing/ChannelGrid.h"
#include "desktop/editing/ChannelTableCommands.h"
#include "desktop/editing/SetOffsetDialog.h"
#include "Keyboard.h"
#include "desktop/localisation/Translate.h"
#include "desktop/mainwindow/CommandTable.h"
#include "support/Fixtures.h"

#include <QClipboard>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMimeData>
#include <QtTest>

using Col = TChannelStore::Column;

namespace {

int RowOf(int channel)
{
    return TChannelStore::RowOfChannel(channel);
}

// The main window shown and active, channels 1..3 typed in, the table with
// the focus and nothing left unsaved.
struct Table : Frame {
    TChannelGrid *grid = nullptr;
    TChannelStore &store = ws->Channels;

    Table()
    {
        show();
        grid = window->ChInfo()->ChannelGrid();
        TypeChannel(*ws, 1, QStringLiteral("451.00000"));
        TypeChannel(*ws, 2, QStringLiteral("452.00000"));
        TypeChannel(*ws, 3, QStringLiteral("453.00000"));
        ws->History.Reset(*ws);
    }
    bool activate()
    {
        grid->setFocus();
        return QTest::qWaitForWindowActive(window.get());
    }
    QString rx(int channel) const { return store.Text(Col::ColRx, RowOf(channel)); }
    void select(const TCellRange &range)
    {
        grid->SetCurrentCell(range.firstCol, range.firstRow);
        grid->selectionModel()->select(
            QItemSelection(store.IndexOfCell(range.firstCol, range.firstRow),
                           store.IndexOfCell(range.lastCol, range.lastRow)),
            QItemSelectionModel::ClearAndSelect);
    }
    // A click on a cell, with the keyboard modifiers given.
    void click(int col, int row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, grid->CellRect(col, row).center());
    }
};

// A key with its modifiers, from QKeyCombination::toCombined.
void Press(QWidget *widget, int combined)
{
    const QKeyCombination key = QKeyCombination::fromCombined(combined);
    QTest::keyClick(widget, key.key(), key.keyboardModifiers());
}

} // namespace

class TestTableCommands : public QObject {
    Q_OBJECT
private slots:
    void init() { QGuiApplication::clipboard()->clear(); }
    void keysAndMenuRunTheCommands_data();
    void keysAndMenuRunTheCommands();
    void contextMenuOffersTheTableCommands();
    void channelNumbersSelectWholeRows();
    void pasteWithRefusedValueShowsOneMessage();
    void insertRefusedWhenLastChannelInUse();
    void setTxFromOffset_data();
    void setTxFromOffset();
    void openEditorKeepsItsKeys_data();
    void openEditorKeepsItsKeys();
    void toneSelectorKeepsItsKeys();
    void tablePastedIntoUntouchedEditor_data();
    void tablePastedIntoUntouchedEditor();
};

// Each way in: the key on the table, or the menu item. What the table holds
// afterwards tells that the command ran on the selection.
void TestTableCommands::keysAndMenuRunTheCommands_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("rxAfter"); // channels 1..4
    const struct {
        const char *item;
        QKeyCombination key;
        const char *rx;
    } commands[] = {
        {"nDeleteCells", QKeyCombination(Qt::Key_Delete), "- 452.00000 453.00000 -"},
        {"nCut", Qt::CTRL | Qt::Key_X, "- 452.00000 453.00000 -"},
        {"nMoveDown", Qt::CTRL | Qt::SHIFT | Qt::Key_Down, "452.00000 451.00000 453.00000 -"},
        {"nFillDown", Qt::CTRL | Qt::Key_D, "451.00000 451.00000 453.00000 -"},
    };
    for (const auto &c : commands) {
        QTest::addRow("%s by key", c.item) << c.item << c.key.toCombined() << true << c.rx;
        QTest::addRow("%s by menu", c.item) << c.item << c.key.toCombined() << false << c.rx;
    }
}

void TestTableCommands::keysAndMenuRunTheCommands()
{
    QFETCH(QString, item);
    QFETCH(int, key);
    QFETCH(bool, byKey);
    QFETCH(QString, rxAfter);
    Table t;
    QVERIFY(t.activate());
    // Channel 1's RX, or channels 1 and 2 for fill down.
    t.select({Col::ColRx, Col::ColRx, RowOf(1), RowOf(item == u"nFillDown" ? 2 : 1)});
    QAction *action = t.window->findChild<QAction *>(item);
    QVERIFY(action);
    if (byKey)
        Press(t.grid, key);
    else
        action->trigger();
    QStringList rx;
    for (int channel = 1; channel <= 4; ++channel)
        rx << (t.rx(channel).isEmpty() ? QStringLiteral("-") : t.rx(channel));
    QCOMPARE(rx.join(u' '), rxAfter);
    QVERIFY(t.ws->All.Modified);
    QVERIFY(t.box.shown.isEmpty());
    // One step: one undo gives the table back.
    QVERIFY(t.ws->History.Undo(*t.ws));
    QCOMPARE(t.rx(1), QStringLiteral("451.00000"));
    QCOMPARE(t.rx(2), QStringLiteral("452.00000"));
    QVERIFY(!t.ws->All.Modified);
}

void TestTableCommands::contextMenuOffersTheTableCommands()
{
    Table t;
    QCOMPARE(t.grid->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList offered;
    for (QAction *action : t.grid->actions())
        offered << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    QCOMPARE(offered, (QStringList{"nCut", "nCopy", "nPaste", "nFillDown", "nDeleteCells", "nSelectAll", "-",
                                   "nInsertChannel", "nDeleteChannel", "nMoveUp", "nMoveDown",
                                   "nClearChannel", "nSetTx"}));
    for (QAction *action : t.grid->actions())
        QVERIFY(action->isSeparator() || IsTableCommand(Tag(action)));
}

// A click on a channel number selects the row, Shift extends by rows; Copy
// then carries whole channels, which Paste puts back elsewhere as they were.
void TestTableCommands::channelNumbersSelectWholeRows()
{
    Table t;
    QVERIFY(t.activate());
    t.click(Col::ColNumber, RowOf(1));
    t.click(Col::ColNumber, RowOf(2), Qt::ShiftModifier);
    TChannelTableCommands &commands = t.window->ChInfo()->Commands();
    QCOMPARE(commands.Selection(), TCellRange::Rows(RowOf(1), RowOf(2)));
    QTest::keyClick(t.grid, Qt::Key_C, Qt::ControlModifier);
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->hasFormat(ChannelsMimeType.toString()));
    QVERIFY(data->text().startsWith(QStringLiteral("1\t451.00000\t451.00000\t")));

    t.click(Col::ColPower, RowOf(8));
    QTest::keyClick(t.grid, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(t.store.RowTexts(RowOf(8)).mid(1), t.store.RowTexts(RowOf(1)).mid(1));
    QCOMPARE(t.store.RowTexts(RowOf(9)).mid(1), t.store.RowTexts(RowOf(2)).mid(1));

    QTest::keyClick(t.grid, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(commands.Selection(), TCellRange::Rows(RowOf(1), RowOf(t.store.ChannelCount())));
}

// A row whose RX is refused is named as not pasted, with each of its bad
// values under it; other refusals get a line each.
void TestTableCommands::pasteWithRefusedValueShowsOneMessage()
{
    Table t;
    QVERIFY(t.activate());
    QGuiApplication::clipboard()->setText(QStringLiteral("455\t456\r\nnonsense\t45y\r\n458\tX\r\n"));
    t.grid->SetCurrentCell(Col::ColRx, RowOf(5));
    QTest::keyClick(t.grid, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(t.store.RowTexts(RowOf(5)).mid(1, 2), (QStringList{"455.00000", "456.00000"}));
    QCOMPARE(t.store.RowTexts(RowOf(6)).mid(1, 2), (QStringList{"", ""}));
    QCOMPARE(t.store.RowTexts(RowOf(7)).mid(1, 2), (QStringList{"458.00000", "458.00000"}));
    QCOMPARE(t.box.shown.size(), 1);
    const TLanguage &m = t.ws->Language;
    const QString rx = t.store.ColumnTitle(Col::ColRx), tx = t.store.ColumnTitle(Col::ColTx);
    const QString expected = m.PasteRefused + QStringLiteral("\n\n") + m.PasteRowNotPasted.arg(6) + u'\n' +
                             QStringLiteral("    %1: \"nonsense\" - %2\n").arg(rx, m.PasteNotFrequency) +
                             QStringLiteral("    %1: \"45y\" - %2\n").arg(tx, m.PasteNotFrequency) + m.Channel +
                             QStringLiteral("7 %1: \"X\" - %2").arg(tx, m.PasteNotFrequency);
    QCOMPARE(t.box.shown[0].text, expected);
    QVERIFY(t.ws->History.Undo(*t.ws));
    QCOMPARE(t.rx(5), QString());
    QCOMPARE(t.rx(7), QString());
}

void TestTableCommands::insertRefusedWhenLastChannelInUse()
{
    Table t;
    TypeChannel(*t.ws, t.store.ChannelCount(), QStringLiteral("460"));
    t.grid->SetCurrentCell(Col::ColRx, RowOf(2));
    t.window->Dispatch(CmdInsertChannel);
    QCOMPARE(t.box.texts(), QStringList{t.ws->Language.InsertRefused});
    QCOMPARE(t.rx(2), QStringLiteral("452.00000"));

    t.box.shown.clear();
    t.window->Dispatch(CmdDeleteChannel);
    QCOMPARE(t.rx(2), QStringLiteral("453.00000"));
    t.window->Dispatch(CmdInsertChannel);
    QCOMPARE(t.rx(2), QString());
    QCOMPARE(t.rx(3), QStringLiteral("453.00000"));
    QVERIFY(t.box.shown.isEmpty());
}

// Set TX from Offset on channels 2 to 4 (4 is empty): the TX of each
// channel made from its RX, one undo step; a TX the model cannot take is
// named and left as it was, one outside the band is kept and named.
void TestTableCommands::setTxFromOffset_data()
{
    QTest::addColumn<int>("duplex");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QStringList>("tx"); // channels 1 to 4
    QTest::addColumn<QStringList>("faults"); // the message's reasons, one per channel named
    const auto ws = NewWorkspace();
    QTest::newRow("+ 5") << int(TDuplex::Plus) << "5" << QStringList{"451.00000", "457.00000", "458.00000", ""}
                         << QStringList();
    QTest::newRow("- 0.6") << int(TDuplex::Minus) << "0.6"
                           << QStringList{"451.00000", "451.40000", "452.40000", ""} << QStringList();
    QTest::newRow("off") << int(TDuplex::Off) << "" << QStringList{"451.00000", "", "", ""} << QStringList();
    // The model ends at 650: channel 2 reaches it (outside the band only),
    // channel 3 passes it.
    QTest::newRow("past the model") << int(TDuplex::Plus) << "198"
                                    << QStringList{"451.00000", "650.00000", "453.00000", ""}
                                    << QStringList{ws->Language.PasteOutsideBand, ws->Language.PasteOutsideModel};
    // An offset larger than RX: no TX below 0, nor a channel left without one.
    QTest::newRow("- past 0") << int(TDuplex::Minus) << "500"
                              << QStringList{"451.00000", "452.00000", "453.00000", ""}
                              << QStringList{ws->Language.PasteOutsideModel, ws->Language.PasteOutsideModel};
    QTest::newRow("past the band") << int(TDuplex::Plus) << "17.5"
                                   << QStringList{"451.00000", "469.50000", "470.50000", ""}
                                   << QStringList{ws->Language.PasteOutsideBand};
}

void TestTableCommands::setTxFromOffset()
{
    QFETCH(int, duplex);
    QFETCH(QString, offset);
    QFETCH(QStringList, tx);
    QFETCH(QStringList, faults);
    Table t;
    QVERIFY(t.activate());
    t.select(TCellRange::Rows(RowOf(2), RowOf(4)));
    WhenDialogOfClassShows<TfSetOffset>([&](TfSetOffset *dialog) {
        auto *list = dialog->findChild<QComboBox *>(QStringLiteral("cbDuplex"));
        QCOMPARE(QApplication::focusWidget(), dialog->findChild<QWidget *>(QStringLiteral("eOffset")));
        ArrowTo(list, duplex);
        if (!offset.isEmpty())
            TypeAndEnter(dialog->findChild<QWidget *>(QStringLiteral("eOffset")), offset);
        else
            QTest::keyClick(list, Qt::Key_Enter);
    });
    t.action("nSetTx")->trigger();
    QStringList stored;
    for (int channel = 1; channel <= 4; ++channel)
        stored << t.store.Text(Col::ColTx, RowOf(channel));
    QCOMPARE(stored, tx);
    QCOMPARE(t.store.HasChannel(RowOf(4)), false);
    QCOMPARE(t.box.shown.size(), faults.isEmpty() ? 0 : 1);
    for (const QString &fault : faults)
        QVERIFY2(t.box.shown[0].text.count(fault) == faults.count(fault), qPrintable(t.box.shown[0].text));
    if (stored.mid(1, 2) == QStringList{"452.00000", "453.00000"}) {
        QVERIFY(!t.ws->All.Modified); // nothing taken: no step to undo
        return;
    }
    QCOMPARE(t.ws->History.UndoStep(), TEditStep::SetTx);
    QVERIFY(t.ws->History.Undo(*t.ws));
    QCOMPARE(t.store.Text(Col::ColTx, RowOf(3)), QStringLiteral("453.00000"));
    QCOMPARE(t.store.Text(Col::ColTx, RowOf(2)), QStringLiteral("452.00000"));
}

// Inside an open RX editor the clipboard keys, Select All and Delete act on
// the editor's text; the table and the clipboard's table form stay as they
// were.
void TestTableCommands::openEditorKeepsItsKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("editorText");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("Ctrl+C copies the editor's selection") << (Qt::CTRL | Qt::Key_C).toCombined() << "460.5" << "460.5";
    QTest::newRow("Ctrl+X cuts it") << (Qt::CTRL | Qt::Key_X).toCombined() << "" << "460.5";
    QTest::newRow("Ctrl+V pastes into the editor") << (Qt::CTRL | Qt::Key_V).toCombined() << "1.25" << "1.25";
    QTest::newRow("Delete deletes the selection") << QKeyCombination(Qt::Key_Delete).toCombined() << "" << "1.25";
}

void TestTableCommands::openEditorKeepsItsKeys()
{
    QFETCH(int, key);
    QFETCH(QString, editorText);
    QFETCH(QString, clipboard);
    Table t;
    QVERIFY(t.activate());
    QGuiApplication::clipboard()->setText(QStringLiteral("1.25"));
    t.grid->SetCurrentCell(Col::ColRx, RowOf(1));
    t.grid->OpenEditor();
    auto *editor = qobject_cast<QLineEdit *>(t.grid->Editor());
    QVERIFY(editor);
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("460.5"));
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(editor->selectedText(), QStringLiteral("460.5"));
    Press(editor, key);
    QCOMPARE(t.grid->Editor(), editor);
    QCOMPARE(editor->text(), editorText);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasFormat(ChannelsMimeType.toString()));
    QCOMPARE(t.rx(1), QStringLiteral("451.00000"));
    QCOMPARE(t.rx(2), QStringLiteral("452.00000"));
}

// A click opens the RX editor of an empty channel at once: a table pasted
// there before anything is typed is the table's paste; once typed into, the
// editor keeps the key.
void TestTableCommands::tablePastedIntoUntouchedEditor_data()
{
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("rx5");
    QTest::newRow("untouched: the table's paste") << false << "455.00000";
    QTest::newRow("typed into: the editor's") << true << "";
}

void TestTableCommands::tablePastedIntoUntouchedEditor()
{
    QFETCH(bool, typed);
    QFETCH(QString, rx5);
    Table t;
    QVERIFY(t.activate());
    QGuiApplication::clipboard()->setText(QStringLiteral("455\t456\r\n457\t458\r\n"));
    t.grid->SetCurrentCell(Col::ColRx, RowOf(5));
    t.grid->OpenEditor();
    auto *editor = qobject_cast<QLineEdit *>(t.grid->Editor());
    QVERIFY(editor);
    editor->setFocus();
    if (typed)
        QTest::keyClicks(editor, QStringLiteral("4"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(t.rx(5), rx5);
    QCOMPARE(t.grid->Editor() != nullptr, typed);
    if (!typed)
        QCOMPARE(t.rx(6), QStringLiteral("457.00000"));
}

// The tone selector over a cell is typed into like an editor: Ctrl+C copies
// its text, not the table's cells.
void TestTableCommands::toneSelectorKeepsItsKeys()
{
    Table t;
    QVERIFY(t.activate());
    t.grid->SetCurrentCell(Col::ColDec, RowOf(1));
    QComboBox *selector = t.window->ChInfo()->ShownSelector();
    QVERIFY(selector && selector->isEditable());
    selector->setFocus();
    QWidget *field = QApplication::focusWidget();
    QVERIFY(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), selector->currentText());
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasFormat(ChannelsMimeType.toString()));
    QCOMPARE(t.window->ChInfo()->ShownSelector(), selector);
}

QTEST_MAIN(TestTableCommands)
#include "tst_tablecommands.moc"
