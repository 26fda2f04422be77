// The keyboard after a Caution box: a box raised by what was typed into a
// table cell or a dialog field gives the keyboard back to that cell or
// field, so that typing, arrows and Tab go on without a click. The boxes
// are the desktop's own, answered from the event loop.

#include "DialogWatch.h"
#include "ScriptedFileChooser.h"
#include "support/Fixtures.h"

#include "core/workspace/Maindb.h"
#include "desktop/editing/BInfoEdit.h"
#include "desktop/editing/ChInfo.h"
#include "desktop/editing/ChannelGrid.h"
#include "desktop/image/TestFrequency.h"
#include "desktop/localisation/DesktopMsgBox.h"
#include "desktop/mainwindow/MainFrm.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using Col = TChannelStore::Column;

namespace {

// The main window with the desktop's message box, as the program runs it;
// UHF model: limits 300..650, band 450..470.
struct MainWindow {
    QTemporaryDir dir;
    TWorkspace ws;
    TDesktopMsgBox box;
    ScriptedFileChooser chooser;
    std::unique_ptr<TfMainFrm> frame;
    QStringList shown; // the texts of the boxes answered

    MainWindow()
    {
        const QString ini = dir.filePath(QStringLiteral("SysInfo.Ini"));
        const TSettingsPaths settings{ini, ini};
        DataModuleCreate(ws, dir.path(), settings);
        frame = std::make_unique<TfMainFrm>(TMainServices{
            ws, box, chooser, settings, [] { return QStringList(); }, [](const QUrl &) { return true; }});
        box.SetParent(frame.get());
        frame->show();
        if (!QTest::qWaitForWindowActive(frame.get()))
            qWarning("the main window did not become active");
    }

    // Answers the next box with OK once it has the keyboard.
    void AnswerNextBox()
    {
        TDialogWatch::Start([this](QWidget *dialog) {
            auto *message = qobject_cast<QMessageBox *>(dialog);
            QVERIFY(message);
            shown.append(message->text());
            message->button(QMessageBox::Ok)->click();
        });
    }
};

} // namespace

class TestMessageFocus : public QObject {
    Q_OBJECT
private slots:
    void channelTableCell_data();
    void channelTableCell();
    void testFrequencyCell();
    void dialogField_data();
    void dialogField();
};

void TestMessageFocus::channelTableCell_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("leave"); // the key that commits
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");
    const auto ws = NewWorkspace();
    const TLanguage &m = ws->Language;
    QTest::newRow("outside the band, Enter") << "500" << int(Qt::Key_Return) << m.OutRange << "500.00000";
    QTest::newRow("outside the band, Tab") << "500" << int(Qt::Key_Tab) << m.OutRange << "500.00000";
    QTest::newRow("above the model, Enter") << "700" << int(Qt::Key_Return)
                                            << OutsideModelMessage(*ws, QStringLiteral("700"), QStringLiteral("470.00000"))
                                            << "470.00000";
    QTest::newRow("two commas, Enter") << "460,1,2" << int(Qt::Key_Return) << m.ErrRange << "";
}

// The cell the box was about stays current, and the table has the keyboard.
void TestMessageFocus::channelTableCell()
{
    QFETCH(QString, keys);
    QFETCH(int, leave);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    MainWindow w;
    TChannelGrid *grid = w.frame->ChInfo()->ChannelGrid();
    grid->setFocus();
    grid->SetCurrentCell(Col::ColRx, 3);
    QTest::keyClicks(grid, keys.left(1)); // opens the editor
    QWidget *editor = grid->Editor();
    QVERIFY(editor);
    QTest::keyClicks(editor, keys.mid(1));
    w.AnswerNextBox();
    QTest::keyClick(editor, Qt::Key(leave));
    QTRY_COMPARE(w.shown, QStringList{message});
    QCOMPARE(w.ws.Channels.Text(Col::ColRx, 3), stored);

    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(grid));
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w.frame.get()));
    QCOMPARE(grid->CurrentCol(), int(Col::ColRx));
    QCOMPARE(grid->CurrentRow(), 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
    auto *typed = qobject_cast<QLineEdit *>(grid->Editor());
    QVERIFY(typed);
    QCOMPARE(typed->text(), QStringLiteral("4"));
    QCOMPARE(grid->CurrentRow(), 3);
    QTest::keyClick(typed, Qt::Key_Escape); // nothing left to commit as the window goes
}

// Another table, with an editor of its own: the box layer, not the channel
// table, gives the keyboard back.
void TestMessageFocus::testFrequencyCell()
{
    MainWindow w;
    TfTestFrequency dialog(w.ws, w.box, w.frame.get());
    dialog.show();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&dialog));
    auto *grid = dialog.findChild<QTableWidget *>(QStringLiteral("gvData"));
    grid->setFocus();
    grid->setCurrentCell(2, 2);
    grid->editItem(grid->currentItem());
    auto *editor = grid->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("700"));
    w.AnswerNextBox();
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(w.shown, QStringList{OutsideModelMessage(w.ws, QStringLiteral("700"), QStringLiteral("470.00000"))});

    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(grid));
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&dialog));
    QCOMPARE(grid->currentRow(), 2);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentRow(), 3);
}

void TestMessageFocus::dialogField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus"); // the field that has the keyboard after the box
    QTest::addColumn<QString>("text");  // what the field shows after the box
    const auto ws = NewWorkspace();
    const TLanguage &m = ws->Language;
    QTest::newRow("RX above the model")
        << "eReceive" << "700" << OutsideModelMessage(*ws, QStringLiteral("700"), QStringLiteral("470.00000"))
        << "eReceive" << "470.00000";
    QTest::newRow("RX not a number") << "eReceive" << "460.1.2" << m.ErrRange << "eReceive" << "460.00000";
    // Enter on TX goes on to the decode tone, message or not.
    QTest::newRow("TX outside the band") << "eSend" << "440" << m.OutRange << "cbQT" << "None";
}

// A dialog opened over the main window, its box over the main window too, as
// the program shows them.
void TestMessageFocus::dialogField()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QString, text);
    MainWindow w;
    TypeChannel(w.ws, 1, QStringLiteral("460"));
    TfBInfoEdit dialog(w.ws, w.box, w.frame.get());
    dialog.SetInitialChannel(1);
    dialog.show();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&dialog));
    auto *edit = dialog.findChild<QLineEdit *>(field);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    w.AnswerNextBox();
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_COMPARE(w.shown, QStringList{message});

    QWidget *expected = dialog.findChild<QWidget *>(focus);
    QTRY_COMPARE(QApplication::focusWidget(), expected);
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&dialog));
    QLineEdit *line = qobject_cast<QLineEdit *>(expected);
    if (!line)
        line = expected->findChild<QLineEdit *>();
    QCOMPARE(line->text(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
    QCOMPARE(line->text(), text + u'5');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace); // nothing left to commit
}

QTEST_MAIN(TestMessageFocus)
#include "tst_messagefocus.moc"
