// Setup > Check Connection...: the dialog over a fake system and a test line
// shows each step as it finishes, the advice under a problem and the verdict
// last, in the language chosen; Copy gives the whole report; closing it
// while the radio is asked leaves the port closed.

#include "core/link/CheckReportText.h"
#include "core/link/ConnectionCheck.h"
#include "core/workspace/Workspace.h"
#include "desktop/link/CheckConnection.h"
#include "support/Fixtures.h"
#include "support/FolderSystem.h"
#include "support/TestLine.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Longest time, in milliseconds, that any wait in these tests allows the check or the port before
// the test fails.
constexpr int kCheckMs = 15000;

// Members are built in declaration order, so ws, system and line already exist when the factory
// lambda capturing this is stored; each check the dialog starts is then built over this bench's
// own system and line.
struct Bench {
    std::unique_ptr<TWorkspace> ws = NewWorkspace(0);
    FolderSystem system;
    TestLine line;
    // The dialog calls this factory with its catalogue and texts for every check it runs,
    // including Check Again.
    std::unique_ptr<TfCheckConnection> window = std::make_unique<TfCheckConnection>(
        *ws, QStringLiteral("COM33"), nullptr, [this](const TMacList *catalogue, const TCheckTexts &texts) {
            return std::make_unique<TConnectionCheck>(system, line, catalogue, texts);
        });
    TfCheckConnection &dialog = *window;
    // Stages a healthy system and English texts before any test shows the dialog.
    Bench()
    {
        StageHealthy(system);
        UseLanguage(QStringLiteral("English"), 0);
    }
    // chineseAndCopy calls this after the dialog is built and still gets a Chinese title, so the
    // dialog takes up the language no earlier than when it is shown.
    void UseLanguage(const QString &name, int index)
    {
        ws->All.LanguageName = name;
        ws->All.LanguageIndex = index;
        ws->All.AppFolder = QStringLiteral(ORVEL_SHARE_DIR "/");
    }
    QPlainTextEdit *report() { return dialog.findChild<QPlainTextEdit *>("edReport"); }
    QPushButton *button(const char *name) { return dialog.findChild<QPushButton *>(name); }
    // qWaitFor keeps processing events until Checking() turns false, returning false if kCheckMs
    // passes first.
    bool finished()
    {
        return QTest::qWaitFor([&] { return !dialog.Checking(); }, kCheckMs);
    }
};

} // namespace

class TestCheckConnection : public QObject {
    Q_OBJECT
private slots:
    void stepsAsTheyFinish();
    void chineseAndCopy();
    void closedWhileAsking();
};

void TestCheckConnection::stepsAsTheyFinish()
{
    Bench b;
    // The added fault makes the radio step fail, which the report shows as a problem on its
    // seventh line with advice under it.
    b.line.Radio().AddFault(*TRadioSim::ParseFault(QStringLiteral("no-answer@1"), nullptr));
    QStringList seenWhileChecking;
    // Keeps only snapshots taken while the check runs, so the last one predates the verdict; six
    // or more lines there means the system steps were shown before the radio step ended.
    connect(b.report(), &QPlainTextEdit::textChanged, this, [&] {
        if (b.dialog.Checking())
            seenWhileChecking = b.report()->toPlainText().split(u'\n');
    });
    b.dialog.show();
    QVERIFY(b.dialog.Checking());
    QVERIFY(!b.button("btnCheck")->isEnabled());
    QVERIFY(b.finished());

    const QStringList lines = b.report()->toPlainText().split(u'\n');
    QCOMPARE(lines.first(), QStringLiteral("COM33"));
    QVERIFY2(lines.at(1).startsWith("  ok       port            COM33 (/dev/ttyUSB0) is there"), qPrintable(lines.at(1)));
    QVERIFY2(lines.at(6).startsWith("  problem  radio           No answer within 1000 ms of the wake-up."),
             qPrintable(lines.at(6)));
    // Advice lines are indented 27 spaces, which puts them under the message column of the step
    // above.
    QVERIFY2(lines.at(7).startsWith(QString(27, u' ') + "Switch the radio on"), qPrintable(lines.at(7)));
    QCOMPARE(lines.last(), QStringLiteral("  not ready: COM33 (/dev/ttyUSB0) (radio)"));
    // The steps of the system came before the radio had been asked.
    QVERIFY(seenWhileChecking.size() >= 6);
    QVERIFY(b.button("btnCheck")->isEnabled());
    QVERIFY(b.dialog.findChild<QLabel *>("lbBound")->text().contains("1000 ms"));
    // Once the check has ended, the test line is closed again.
    QVERIFY(!b.line.IsOpen());

    // Check Again asks anew: the radio answers now.
    QTest::mouseClick(b.button("btnCheck"), Qt::LeftButton);
    QVERIFY(b.finished());
    QVERIFY2(b.report()->toPlainText().contains("ready: Orvel(UHF) 6842 on COM33 (/dev/ttyUSB0, FTDI FT232R)"),
             qPrintable(b.report()->toPlainText()));
}

void TestCheckConnection::chineseAndCopy()
{
    Bench b;
    b.UseLanguage(QStringLiteral("Chinese"), 1);
    // Makes the port look held by process 812, ModemManager; the report names that holder and
    // gives the ID_MM_DEVICE_IGNORE advice.
    HolderProgram(b.system, "812", "ModemManager");
    b.dialog.show();
    QVERIFY(b.finished());
    QCOMPARE(b.dialog.windowTitle(), QStringLiteral("检查连接"));
    const QString text = b.report()->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("问题")) && text.contains(QStringLiteral("812 ModemManager")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("ID_MM_DEVICE_IGNORE")));
    QTest::mouseClick(b.button("btnCopy"), Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text();
    // The copied report starts with the sentence on the answer bound and a blank line, then the
    // port name.
    QVERIFY2(copied.startsWith(QStringLiteral("唤醒后 1000 毫秒内没有应答的电台判定为无应答。\n\nCOM33\n")),
             qPrintable(copied));
    QVERIFY(copied.endsWith(text + u'\n'));
    // The held port stops the check before the line is ever opened.
    QCOMPARE(b.line.opens, 0);
}

void TestCheckConnection::closedWhileAsking()
{
    Bench b;
    // The 400 ms reply delay keeps the check waiting on the radio long enough to close the dialog
    // mid-check.
    b.line.replyDelay = std::chrono::milliseconds(400);
    b.dialog.show();
    QVERIFY(QTest::qWaitFor([&] { return b.line.IsOpen(); }, kCheckMs));
    QTest::mouseClick(b.button("btnClose"), Qt::LeftButton);
    QVERIFY(!b.dialog.isVisible());
    QVERIFY(b.dialog.Checking()); // the check stops with the dialog
    // Destroying the dialog is what stops the running check and closes the port.
    b.window.reset();
    QVERIFY(!b.line.IsOpen());
}

QTEST_MAIN(TestCheckConnection)
#include "tst_checkconnection.moc"
