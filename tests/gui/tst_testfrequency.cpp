// The test frequency dialog: the pairs it opens with, the check of a
// committed cell (range messages, no step rounding, emptied cells), what Ok
// and Cancel store, and the closing message after an edit.

#include "DialogPictures.h"
#include "core/workspace/Workspace.h"
#include "desktop/image/TestFrequency.h"
#include "support/Fixtures.h"
#include "support/ScriptedMsgBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

// Grid columns: 0 is hidden, 1 holds the pair number, 2 and 3 the receive and transmit texts. The
// tests count pairs from 1, so pair p sits on row p - 1.
constexpr int NumberColumn = 1;
constexpr int RxColumn = 2;
constexpr int TxColumn = 3;

// A UHF model (limits 300 .. 650) on its band "450 - 470MHz", the dialog
// shown on its start values.
struct TOpened {
    std::unique_ptr<TWorkspace> ws = NewWorkspace(0);
    // Records what the dialog shows through it. The tests read its shown list (caption, text,
    // kind) or texts() to check warnings and the closing message.
    ScriptedMsgBox box;
    std::unique_ptr<TfTestFrequency> dialog;
    QTableWidget *grid = nullptr;

    TOpened()
    {
        // The range cases of checksTheCommittedText rest on these two facts: a band of 450 to 470
        // MHz and a model upper limit of 650. The model lower limit of 300 is not checked here.
        QCOMPARE(ws->All.BandText, QString("450 - 470MHz"));
        QCOMPARE(ws->All.ModelUpperLimit, 650.0);
        dialog = std::make_unique<TfTestFrequency>(*ws, box);
        dialog->show();
        // The grid is found by its object name, so a renamed widget fails here instead of crashing
        // in Cell.
        grid = dialog->findChild<QTableWidget *>("gvData");
        QVERIFY(grid);
    }

    // Pair is 1-based: Cell(1, RxColumn) reads row 0, column 2.
    QString Cell(int pair, int col) const { return grid->item(pair - 1, col)->text(); }

    // Opens the cell's editor, types keys over its text and presses Enter
    // (empty keys: the text is erased). A text the editor will not commit
    // keeps it open; Escape then leaves the cell as it was.
    void Type(int pair, int col, const QString &keys, bool commits = true)
    {
        QTableWidgetItem *cell = grid->item(pair - 1, col);
        grid->setCurrentItem(cell);
        grid->editItem(cell);
        QPointer<QLineEdit> editor = grid->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        // Clears the text the editor opens with, so the keys replace it instead of being appended
        // to it.
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, keys);
        QTest::keyClick(editor, Qt::Key_Return);
        // processEvents lets a commit that was accepted close the editor first. An editor that is
        // still visible afterwards proves the text was refused, and Escape then restores the cell.
        if (!commits) {
            QCoreApplication::processEvents();
            QVERIFY(editor && editor->isVisible());
            QTest::keyClick(editor, Qt::Key_Escape);
        }
        QTRY_VERIFY(!editor); // closed, committed or not
    }

    void Click(const char *button)
    {
        // There is no null check: a wrong button name crashes the test instead of failing it.
        dialog->findChild<QPushButton *>(QString::fromLatin1(button))->click();
    }
};

// Start texts of pairs 1 to 6. Pairs 7 to 16 open empty. Pair 2 (440.05000 / 440.10000) lies below
// the band.
const QStringList kStartRx{"460.05000", "440.05000", "479.95000", "460.00000", "460.20000",
                           "460.40000"};
const QStringList kStartTx{"460.10000", "440.10000", "479.90000", "460.00000", "460.20000",
                           "460.40000"};

} // namespace

class TstTestFrequency : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheTestFrequencies()
    {
        TOpened t;
        QCOMPARE(t.dialog->windowTitle(), QString("Test Frequency"));
        QCOMPARE(t.grid->columnCount(), 4);
        QVERIFY(t.grid->isColumnHidden(0));
        QCOMPARE(t.grid->horizontalHeaderItem(1)->text(), QString("信道"));
        QCOMPARE(t.grid->horizontalHeaderItem(2)->text(), QString("接收[MHz]"));
        QCOMPARE(t.grid->horizontalHeaderItem(3)->text(), QString("发射[MHz]"));
        QCOMPARE(t.grid->rowCount(), 16);
        for (int pair = 1; pair <= 16; ++pair) {
            QCOMPARE(t.Cell(pair, NumberColumn), QString::number(pair));
            QVERIFY(!(t.grid->item(pair - 1, NumberColumn)->flags() & Qt::ItemIsEditable));
            QCOMPARE(t.Cell(pair, RxColumn), pair <= 6 ? kStartRx.at(pair - 1) : QString());
            QCOMPARE(t.Cell(pair, TxColumn), pair <= 6 ? kStartTx.at(pair - 1) : QString());
        }
        // Label1 starts hidden. Its text is what the dialog shows on closing after an edit (see
        // okStoresTheCells).
        QVERIFY(!t.dialog->findChild<QLabel *>("Label1")->isVisible());
        t.Click("btnOk");
        QVERIFY(t.box.shown.isEmpty()); // filling is no edit
        // Ok with no edit leaves RxFreq equal to that of a default-constructed TTestFre.
        QCOMPARE(t.ws->TestFre.RxFreq, TTestFre().RxFreq);
    }

    void checksTheCommittedText_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("message"); // "", "OutsideModel" or "OutRange"

        // A text inside both limits is kept as typed and padded to five decimals. Inside the model
        // (300 to 650) but outside the band, it is kept with OutRange (440 stays 440.00000).
        // Outside the model, it is moved to the nearer band edge with OutsideModel (700 becomes
        // 470.00000, 12.5 becomes 450.00000).
        QTest::newRow("inside the band") << "462.5" << "462.50000" << "";
        QTest::newRow("not on the step grid") << "460.0031" << "460.00310" << "";
        QTest::newRow("band limit") << "470" << "470.00000" << "";
        QTest::newRow("above the model") << "700" << "470.00000" << "OutsideModel";
        QTest::newRow("below the model") << "12.5" << "450.00000" << "OutsideModel";
        QTest::newRow("five digits") << "99999.99999" << "470.00000" << "OutsideModel";
        QTest::newRow("out of band") << "440" << "440.00000" << "OutRange";
        QTest::newRow("model limit") << "650" << "650.00000" << "OutRange";
        // ".5" commits as 0.5, which is below the model, so the cell becomes the band bottom.
        QTest::newRow("leading point") << ".5" << "450.00000" << "OutsideModel";
        // The editor refuses these characters as they are typed, so the check only sees what is
        // left: "-462.5" arrives as "462.5" and "46x2e" as "462".
        QTest::newRow("sign refused") << "-462.5" << "462.50000" << "";
        QTest::newRow("sixth decimal refused") << "462.123456" << "462.12345" << "";
        // Five integer digits are taken and the rest refused, so "46250" is committed. It is above
        // 650, so the cell becomes 470.00000.
        QTest::newRow("sixth digit refused") << "4625001" << "470.00000" << "OutsideModel";
        QTest::newRow("letters refused") << "46x2e" << "462.00000" << "";
    }

    void checksTheCommittedText()
    {
        QFETCH(QString, keys);
        QFETCH(QString, cell);
        QFETCH(QString, message);
        TOpened t;
        // Pair 2's transmit cell starts out of band (440.10000), so any message comes from the
        // typed value and not the old one.
        t.Type(2, TxColumn, keys);
        QCOMPARE(t.Cell(2, TxColumn), cell);
        // The receive cell of the same pair must stay untouched.
        QCOMPARE(t.Cell(2, RxColumn), QString("440.05000"));
        if (message.isEmpty()) {
            QVERIFY(t.box.shown.isEmpty());
        } else {
            QCOMPARE(t.box.shown.size(), 1);
            QCOMPARE(t.box.shown.at(0).caption, t.ws->Language.Caution);
            // The editor lets no sixth digit in: what was committed is named.
            const QString committed = keys == "4625001" ? QStringLiteral("46250") : keys;
            QCOMPARE(t.box.shown.at(0).text, message == "OutsideModel" ? OutsideModelMessage(*t.ws, committed, cell)
                                                                       : t.ws->Language.OutRange);
            QCOMPARE(t.box.shown.at(0).kind, int(MsgInformation));
        }
    }

    // An emptied cell empties its entry, silently; a lone "." is no number
    // and leaves the cell as it was.
    void okStoresTheCells()
    {
        TOpened t;
        t.Type(1, RxColumn, "462.5");
        t.Type(3, TxColumn, "");
        // A lone "." is not committed. Escape keeps 460.00000, so pair 4 stays at its default.
        t.Type(4, RxColumn, ".", false);
        t.Type(16, RxColumn, "455");
        t.Type(16, TxColumn, "455.0125");
        QVERIFY(t.box.shown.isEmpty());
        t.Click("btnOk");

        QCOMPARE(t.dialog->result(), int(QDialog::Accepted));
        TTestFre expected;
        // TTestFre's arrays are indexed by pair number, not row: RxFreq[1] is pair 1 and
        // RxFreq[16] is pair 16.
        expected.RxFreq[1] = "462.50000";
        expected.TxFreq[3] = "";
        expected.RxFreq[16] = "455.00000";
        expected.TxFreq[16] = "455.01250";
        QCOMPARE(t.ws->TestFre.RxFreq, expected.RxFreq);
        QCOMPARE(t.ws->TestFre.TxFreq, expected.TxFreq);
        // After an edit, Ok shows exactly one message: the text of the hidden Label1.
        QCOMPARE(t.box.texts(), QStringList{t.dialog->findChild<QLabel *>("Label1")->text()});
        // Storing test frequencies does not mark the workspace as modified.
        QVERIFY(!t.ws->All.Modified);
    }

    // Ok by its shortcut while a cell is being typed takes the typed text.
    void okTakesTheOpenEditor()
    {
        TOpened t;
        // Row 8 is pair 9, hence RxFreq[9] below.
        QTableWidgetItem *cell = t.grid->item(8, RxColumn);
        t.grid->setCurrentItem(cell);
        t.grid->editItem(cell);
        auto *editor = t.grid->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        // The text is typed but never committed with Enter; Ok has to take it from the open
        // editor.
        QTest::keyClicks(editor, "700");
        t.Click("btnOk");
        QCOMPARE(t.ws->TestFre.RxFreq[9], QString("470.00000"));
        // The range warning for the typed 700 comes before the closing message.
        QCOMPARE(t.box.texts(),
                 (QStringList{OutsideModelMessage(*t.ws, QStringLiteral("700"), QStringLiteral("470.00000")),
                              t.dialog->findChild<QLabel *>("Label1")->text()}));
        QTRY_VERIFY(!t.grid->viewport()->findChild<QLineEdit *>());
    }

    // Cancel while a cell is being typed drops the text, and nothing is
    // checked once the dialog is gone.
    void cancelDropsTheOpenEditor()
    {
        TOpened t;
        t.dialog->activateWindow();
        QTableWidgetItem *cell = t.grid->item(0, TxColumn);
        t.grid->setCurrentItem(cell);
        t.grid->editItem(cell);
        QPointer<QLineEdit> editor = t.grid->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        // The editor holds focus while the text is typed, as it would under a user's typing, when
        // Cancel is clicked.
        editor->setFocus();
        QTest::keyClicks(editor, "700");
        t.Click("btnCancel");
        QTRY_VERIFY(!editor);
        QVERIFY(t.box.shown.isEmpty());
        // The typed 700 is neither shown, stored nor checked: the cell and the stored value keep
        // the start 460.10000.
        QCOMPARE(t.Cell(1, TxColumn), QString("460.10000"));
        QCOMPARE(t.ws->TestFre.TxFreq[1], QString("460.10000"));
    }

    // Entering a cell and leaving it unchanged is no edit: no range warning
    // for an out-of-band start value, no closing message.
    void enteringAndLeavingACellIsNoEdit()
    {
        TOpened t;
        for (int pair : {2, 7}) { // 440.05000 lies outside the band; 7 is empty
            QTableWidgetItem *cell = t.grid->item(pair - 1, RxColumn);
            t.grid->setCurrentItem(cell);
            t.grid->editItem(cell);
            QPointer<QLineEdit> editor = t.grid->viewport()->findChild<QLineEdit *>();
            QVERIFY(editor);
            // Return with the text unchanged commits the same value. Pair 2 stays below the band,
            // yet no OutRange appears.
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_VERIFY(!editor);
        }
        t.Click("btnCancel");
        QVERIFY(t.box.shown.isEmpty());
    }

    void closingAfterAnEditTellsOnce_data()
    {
        QTest::addColumn<QString>("how"); // "btnOk", "btnCancel", "close", "escape"
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("stored");

        QTest::newRow("Cancel, no edit") << "btnCancel" << false << false;
        QTest::newRow("close box, no edit") << "close" << false << false;
        QTest::newRow("Cancel after an edit") << "btnCancel" << true << false;
        QTest::newRow("close box after an edit") << "close" << true << false;
        QTest::newRow("Escape after an edit") << "escape" << true << false;
        QTest::newRow("Ok after an edit") << "btnOk" << true << true;
    }

    void closingAfterAnEditTellsOnce()
    {
        QFETCH(QString, how);
        QFETCH(bool, edit);
        QFETCH(bool, stored);
        TOpened t;
        // Pair 5 starts at 460.20000. 455 is inside the band, so the edit itself shows no message.
        if (edit)
            t.Type(5, RxColumn, "455");
        if (how == "close")
            t.dialog->close();
        else if (how == "escape")
            QTest::keyClick(t.dialog.get(), Qt::Key_Escape);
        else
            t.Click(qPrintable(how));
        QVERIFY(!t.dialog->isVisible());
        t.dialog->close(); // a second close says nothing more

        if (edit) {
            QCOMPARE(t.box.shown.size(), 1);
            QCOMPARE(t.box.shown.at(0).caption, t.ws->Language.Confirmation);
            QCOMPARE(t.box.shown.at(0).text,
                     QString("Test Frequency mismatch.#10#13Execute read data from radio or "
                             "write to radio."));
            QCOMPARE(t.box.shown.at(0).kind, int(MsgInformation));
        } else {
            QVERIFY(t.box.shown.isEmpty());
        }
        // Only Ok stores the edit. Cancel, the close box and Escape all keep the start value.
        QCOMPARE(t.ws->TestFre.RxFreq[5], stored ? QString("455.00000") : QString("460.20000"));
        // Modified stays false in every case, stored or not.
        QVERIFY(!t.ws->All.Modified);
    }

    void reopensOnTheStoredValuesInTheLanguage()
    {
        TOpened t;
        // Pair 7 starts empty, so the second dialog can only show 461.00000 if Ok stored it.
        t.Type(7, RxColumn, "461");
        t.Click("btnOk");
        t.ws->All.LanguageName = "English";
        t.ws->All.LanguageIndex = 1;
        // Points the language lookup at the shipped language files so the second dialog opens in
        // English.
        t.ws->All.AppFolder = QStringLiteral(ORVEL_SHARE_DIR "/");
        t.box.shown.clear();

        TfTestFrequency again(*t.ws, t.box);
        again.show();
        auto *grid = again.findChild<QTableWidget *>("gvData");
        QCOMPARE(again.windowTitle(), QString("Test Frequencies"));
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), QString("Channel"));
        QCOMPARE(grid->horizontalHeaderItem(3)->text(), QString("TX [MHz]"));
        // Row 6 is pair 7: the stored value comes back formatted with five decimals.
        QCOMPARE(grid->item(6, RxColumn)->text(), QString("461.00000"));
        QCOMPARE(grid->item(0, NumberColumn)->text(), QString("1"));
        again.close();
        QVERIFY(t.box.shown.isEmpty());
    }

    // Not a check: pictures of the dialog in both languages.
    void pictures()
    {
        // Pictures are only made when a picture folder is configured; otherwise the slot is
        // skipped and not failed.
        if (PictureFolder().isEmpty())
            QSKIP("ORVEL_DIALOG_PICTURES not set");
        ScriptedMsgBox box;
        // SavePictures builds one dialog per workspace through this factory. Every dialog shares
        // the one box, which outlives the call.
        QVERIFY(SavePictures([&box](TWorkspace &ws) { return std::make_unique<TfTestFrequency>(ws, box); }));
    }
};

// QTEST_MAIN supplies main() with a QApplication. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TstTestFrequency)
#include "tst_testfrequency.moc"
