// The read and write dialogs end to end, driven by their buttons: a
// simulated radio on a pseudo-terminal (or the test line where only a line
// can do it), scripted message boxes, and what reaches the workspace.

#include "DialogPictures.h"
#include "core/workspace/ImageContent.h"
#include "core/workspace/Maindb.h"
#include "core/base/Settings.h"
#include "link/ReadHarness.h"
#include "DialogWatch.h"
#include "desktop/link/ReadRadio.h"
#include "desktop/link/WriteRadio.h"
#include "support/TestLine.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "core/link/WriteCheck.h"
#include "desktop/image/UnknownValuesText.h"

#include <QtTest>

namespace {

QPushButton *Button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QString::fromLatin1(name));
}

QProgressBar *Bar(QWidget *dialog)
{
    return dialog->findChild<QProgressBar *>(QStringLiteral("pBar"));
}

// How a dialog is closed by the user.
enum class CloseBy { CancelButton, CloseBox };

void CloseDialog(QDialog &dialog, CloseBy how)
{
    switch (how) {
    case CloseBy::CancelButton: QTest::mouseClick(Button(&dialog, "btnCancel"), Qt::LeftButton); break;
    case CloseBy::CloseBox: dialog.close(); break;
    }
}

// Closes the dialog from the event loop as soon as the bar reaches position:
// in the middle of the transfer, as a user's click would come.
void CloseWhenBarReaches(QDialog &dialog, int position, CloseBy how)
{
    QObject::connect(
        Bar(&dialog), &QProgressBar::valueChanged, &dialog,
        [&dialog, position, how](int value) {
            if (value == position && dialog.isVisible())
                CloseDialog(dialog, how);
        },
        Qt::QueuedConnection);
}

template <class Dialog> struct DialogRun {
    std::unique_ptr<TWorkspace> ws;
    ScriptedMsgBox box;
    std::unique_ptr<Dialog> dialog;
    std::unique_ptr<QSignalSpy> settled;

    DialogRun(std::unique_ptr<TWorkspace> workspace, const QString &port, TSerialLine *line)
        : ws(std::move(workspace))
    {
        ws->All.PortName = port;
        dialog = std::make_unique<Dialog>(*ws, box, nullptr, line);
        settled = std::make_unique<QSignalSpy>(dialog.get(), &TTransferDialog::Settled);
    }
    void showAndOk()
    {
        dialog->show();
        QTest::mouseClick(Button(dialog.get(), "btnOk"), Qt::LeftButton);
    }
    bool waitSettled(int count = 1)
    {
        return RunUntil([&] { return settled->count() >= count; }, kSettleMs);
    }
    bool waitClosed()
    {
        return RunUntil([&] { return !dialog->isVisible(); }, kSettleMs);
    }
    bool okEnabled() const { return Button(dialog.get(), "btnOk")->isEnabled(); }
};

using ReadDialogRun = DialogRun<TfReadRadio>;
using WriteDialogRun = DialogRun<TfWriteRadio>;

} // namespace

Q_DECLARE_METATYPE(CloseBy)

class TestTransferDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qRegisterMetaType<TTransferOutcome>();
        g_source = FilledWorkspace();
    }

    // ---- read ---------------------------------------------------------------

    void readTakesTheRadioAndCloses()
    {
        TRadioSim sim(QStringLiteral("6842"));
        sim.SetMemory(sourceMemory());
        PtyBench bench(sim);
        QVERIFY(bench.start());
        ReadDialogRun run(NewWorkspace(1), bench.radio.DevicePath(), &bench.line);
        run.showAndOk();
        QVERIFY(run.waitSettled());
        QCOMPARE(run.dialog->Outcome(), TTransferOutcome::Success);
        QCOMPARE(run.box.texts(), QStringList{run.ws->Language.ReadOk});
        QVERIFY(run.dialog->ReadDone());
        QCOMPARE(Bar(run.dialog.get())->value(), Bar(run.dialog.get())->maximum());

        // The dialog hands the radio's image over; the main window takes it.
        QVERIFY(run.ws->All.CurrentModel != run.ws->Models.Item(0));
        TakeReadImage(*run.ws, run.dialog->Result());
        const TWorkspace &ws = *run.ws;
        QCOMPARE(ws.All.CurrentModel, run.ws->Models.Item(0));
        QCOMPARE(ws.All.ModelCode, QStringLiteral("6842"));
        QCOMPARE(ws.All.BandText, g_source->All.BandText);
        QCOMPARE(ws.EnMsg.MessageA, g_source->EnMsg.MessageA);
        QCOMPARE(ws.EnMsg.MessageB, g_source->EnMsg.MessageB);
        QVERIFY(ws.Fun == g_source->Fun);

        // The dialog closes by itself.
        QVERIFY(run.waitClosed());
        QVERIFY(!bench.line.IsOpen());
        QVERIFY(run.dialog->ReadDone());
        QCOMPARE(TableTexts(*run.ws), TableTexts(*g_source));
    }

    // The wake-up goes unanswered: after the handshake time the Retry
    // question; Retry reads the radio.
    void handshakeTimeOutRetried()
    {
        TRadioSim sim(QStringLiteral("6842"));
        sim.SetMemory(sourceMemory());
        sim.AddFault(fault(TRadioSim::FaultKind::NoAnswer, 1));
        PtyBench bench(sim);
        QVERIFY(bench.start());
        ReadDialogRun run(NewWorkspace(1), bench.radio.DevicePath(), &bench.line);
        run.box.answers = {IdRetry};
        run.showAndOk();
        QVERIFY(run.waitSettled());
        QCOMPARE(run.dialog->Outcome(), TTransferOutcome::Success);
        QCOMPARE(run.box.texts(), (QStringList{run.ws->Language.ComError, run.ws->Language.ReadOk}));
        QCOMPARE(run.box.shown.first().kind, int(MsgRetryCheckCancel));
        QVERIFY(run.dialog->ReadDone());
        QVERIFY(run.waitClosed());
    }

    // The same question answered with Check Connection...: the attempt ends,
    // the port is let go, and the check opens on it; Ok starts afresh after.
    void noAnswerOffersTheCheck()
    {
        TRadioSim sim(QStringLiteral("6842"));
        sim.AddFault(fault(TRadioSim::FaultKind::NoAnswer, 1));
        PtyBench bench(sim);
        QVERIFY(bench.start());
        ReadDialogRun run(NewWorkspace(1), bench.radio.DevicePath(), &bench.line);
        run.box.answers = {IdCheck};
        QString checkedPort;
        bool portWasOpen = true;
        TDialogWatch::Start(
            [&](QWidget *check) {
                portWasOpen = bench.line.IsOpen();
                checkedPort = check->findChild<QLabel *>(QStringLiteral("lbPortName"))->text();
                static_cast<QDialog *>(check)->reject();
            },
            nullptr, [](QWidget *w) { return w->objectName() == QStringLiteral("fCheckConnection"); });
        run.showAndOk();
        QVERIFY(run.waitSettled());
        QCOMPARE(run.dialog->Outcome(), TTransferOutcome::TimedOut);
        QCOMPARE(run.box.shown.first().kind, int(MsgRetryCheckCancel));
        QVERIFY(RunUntil([&] { return !checkedPort.isEmpty(); }, kSettleMs));
        QVERIFY(!portWasOpen);
        QVERIFY2(checkedPort.contains(bench.radio.DevicePath()), qPrintable(checkedPort));
        QVERIFY(run.okEnabled());
        QVERIFY(run.dialog->isVisible());
        // Ok opens the port again and reads the radio, which answers now.
        QTest::mouseClick(Button(run.dialog.get(), "btnOk"), Qt::LeftButton);
        QVERIFY(run.waitSettled(2));
        QCOMPARE(run.dialog->Outcome(), TTransferOutcome::Success);
        QVERIFY(run.dialog->ReadDone());
    }

    void unknownModelLeavesOnlyCancel()
    {
        PtyBench bench(TRadioSim(QStringLiteral("9999")));
        QVERIFY(bench.start());
        ReadDialogRun run(NewWorkspace(1), bench.radio.DevicePath(), &bench.line);
        const Snapshot before(*run.ws);
        run.showAndOk();
        QVERIFY(run.waitSettled());
        QCOMPARE(run.dialog->Outcome(), TTransferOutcome::ModelRefused);
        QCOMPARE(run.box.texts(), QStringList{run.ws->Language.ModError});
        QVERIFY(!run.okEnabled());
        QVERIFY(Snapshot(*run.ws) == before);
        QVERIFY(EndReached(bench.radio)); // not left in its programming mode
        QTest::mouseClick(Button(run.dialog.get(), "btnCancel"), Qt::LeftButton);
        QVERIFY(!run.dialog->isVisible());
        QVERIFY(!bench.line.IsOpen());
        QVERIFY(!run.dialog->ReadDone());
    }

    // However the user closes the dialog in the middle of a read, the port
    // closes at once and the workspace keeps what it had.
    void closingInTheMiddleOfARead_data()
    {
        QTest::addColumn<CloseBy>("how");
        QTest::newRow("Cancel") << CloseBy::CancelButton;
        QTest::newRow("close box") << CloseBy::CloseBox;
    }
    void closingInTheMiddleOfARead()
    {
        QFETCH(CloseBy, how);
        TRadioSim sim(QStringLiteral("6842"));
        sim.SetMemory(sourceMemory());
        PtyBench bench(sim, true); // paced: still reading when the dialog closes
        QVERIFY(bench.start());
        ReadDialogRun run(NewWorkspace(1), bench.radio.DevicePath(), &bench.line);
        const Snapshot before(*run.ws);
        CloseWhenBarReaches(*run.dialog, 4, how);
        run.showAndOk();
        QVERIFY(run.waitClosed());
        QVERIFY(!bench.line.IsOpen());
        QVERIFY(run.waitSettled());
        QCOMPARE(run.dialog->Outcome(), TTransferOutcome::Closed);
        QVERIFY(!run.dialog->ReadDone());
        RunFor(300); // nothing of the abandoned read follows
        QVERIFY(run.box.shown.isEmpty());
        QVERIFY(Snapshot(*run.ws) == before);
    }

    // ---- write --------------------------------------------------------------

    // The dialog closes by itself after WriteOk, as after a read: an Enter
    // pressed after the message starts no second write into whatever radio
    // is on the cable by then. The verify box counts as it is when Ok is
    // pressed.
    void writeClosesAfterItsMessage()
    {
        PtyBench bench{TRadioSim(QStringLiteral("6842"))};
        QVERIFY(bench.start());
        WriteDialogRun run(FilledWorkspace(), bench.radio.DevicePath(), &bench.line);
        auto *chVerify = run.dialog->findChild<QCheckBox *>(QStringLiteral("chVerify"));
        QVERIFY(!chVerify->isChecked());
        run.showAndOk();
        QVERIFY(run.waitSettled());
        QCOMPARE(run.dialog->Outcome(), TTransferOutcome::Success);
        QCOMPARE(run.box.texts(), QStringList{run.ws->Language.WriteOk});
        QVERIFY(EndReached(bench.radio));
        QCOMPARE(bench.radio.Frames(), ExpectedWriteFrames(*run.ws));
        QVERIFY(!run.okEnabled());
        QTest::keyClick(run.dialog.get(), Qt::Key_Return); // a stray Enter
        QVERIFY(run.waitClosed());
        QVERIFY(!bench.line.IsOpen());
        RunFor(400);
        QCOMPARE(bench.radio.Sessions(), 1);

        // A new dialog, verified: a write session and a read-back session.
        WriteDialogRun again(FilledWorkspace(), bench.radio.DevicePath(), &bench.line);
        again.dialog->findChild<QCheckBox *>(QStringLiteral("chVerify"))->setChecked(true);
        again.showAndOk();
        QVERIFY(again.waitSettled());
        QCOMPARE(again.dialog->Outcome(), TTransferOutcome::Success);
        QCOMPARE(again.dialog->MismatchAddress(), -1);
        QVERIFY(RunUntil([&] { return bench.radio.Sessions() == 3; }, kSettleMs));
        QVERIFY(again.waitClosed());
    }

    void verifyMismatchNamesTheBlock()
    {
        TestLine line;
        line.corruptAddress = 960 + 3; // in the basic settings block
        WriteDialogRun run(FilledWorkspace(), QStringLiteral("/dev/ttyTEST"), &line);
        run.dialog->findChild<QCheckBox *>(QStringLiteral("chVerify"))->setChecked(true);
        run.showAndOk();
        QVERIFY(run.waitSettled());
        QCOMPARE(run.dialog->Outcome(), TTransferOutcome::VerifyFailed);
        QCOMPARE(run.dialog->MismatchAddress(), 960);
        QCOMPARE(run.box.texts(),
                 QStringList{run.ws->Language.VerifyError.arg(QStringLiteral("0x03C0 (960)"))});
        QVERIFY(run.okEnabled());
        QVERIFY(run.dialog->isVisible());
    }

    // The radio took every block and only the read-back broke off (its
    // wake-up unanswered): the dialog says the radio is written and the
    // check stopped at the first block, stays open, and Ok writes again.
    void verifyUnfinishedSaysWritten()
    {
        TRadioSim sim(QStringLiteral("6842"));
        sim.AddFault(fault(TRadioSim::FaultKind::NoAnswer, 53));
        PtyBench bench{sim};
        QVERIFY(bench.start());
        WriteDialogRun run(FilledWorkspace(), bench.radio.DevicePath(), &bench.line);
        run.dialog->findChild<QCheckBox *>(QStringLiteral("chVerify"))->setChecked(true);
        run.showAndOk();
        QVERIFY(run.waitSettled());
        QCOMPARE(run.dialog->Outcome(), TTransferOutcome::VerifyUnfinished);
        QCOMPARE(run.box.texts(),
                 QStringList{run.ws->Language.VerifyUnfinished.arg(QStringLiteral("0x0000 (0)"))});
        QVERIFY(run.okEnabled());
        QVERIFY(run.dialog->isVisible());
    }

    // "Verify after write" comes back as the user left it, in a new
    // workspace that reads the settings file the last one saved: ticked,
    // then unticked again.
    void verifyRememberedAcrossRuns()
    {
        QTemporaryDir app;
        const QString ini = app.filePath(QStringLiteral("SysInfo.Ini"));
        const TSettingsPaths paths{ini, ini};
        ScriptedMsgBox box;
        for (const bool ticked : {true, false}) {
            TWorkspace run;
            DataModuleCreate(run, app.path(), paths);
            {
                TfWriteRadio dialog(run, box);
                auto *chVerify = dialog.findChild<QCheckBox *>(QStringLiteral("chVerify"));
                QCOMPARE(chVerify->isChecked(), !ticked);
                chVerify->setChecked(ticked);
            }
            QVERIFY(SaveSettings(run.All, paths));

            TWorkspace next;
            DataModuleCreate(next, app.path(), paths);
            const TfWriteRadio dialog(next, box);
            QCOMPARE(dialog.findChild<QCheckBox *>(QStringLiteral("chVerify"))->isChecked(), ticked);
        }
        QVERIFY(box.shown.isEmpty());
    }

    // A radio of the other catalogue model: Modforce answered No writes
    // nothing and lets the port go; Ok then starts afresh, and Yes writes.
    void declinedModelWritesNothing()
    {
        PtyBench bench{TRadioSim(QStringLiteral("6841"))};
        const QByteArray blank = bench.radio.Memory();
        QVERIFY(bench.start());
        WriteDialogRun run(FilledWorkspace(), bench.radio.DevicePath(), &bench.line);
        run.box.answers = {IdNo};
        run.showAndOk();
        QVERIFY(run.waitSettled());
        QCOMPARE(run.dialog->Outcome(), TTransferOutcome::ModelDeclined);
        // The question names both models and lists what the VHF radio cannot
        // hold: the UHF channels' frequencies.
        const TLanguage &texts = run.ws->Language;
        QCOMPARE(run.box.shown.size(), 1);
        const QStringList lines = run.box.shown.first().text.split(u'\n');
        QCOMPARE(lines.first(), texts.ModelDiffers.arg("Orvel(VHF)", "6841", "Orvel(UHF)", "6842"));
        QCOMPARE(lines.at(1), texts.RadioCannotHold);
        const QList<TImageFinding> findings = CheckWrite(ImageOf(*run.ws), *run.ws->Models.FindByCode("6841"));
        QVERIFY(!findings.isEmpty());
        QCOMPARE(lines.mid(3, findings.size()), UnknownValueTexts(findings, *run.ws));
        QVERIFY2(lines.at(3).startsWith(texts.Channel + "1 "), qPrintable(lines.at(3)));
        QCOMPARE(lines.mid(3 + findings.size()), (QStringList{QString(), texts.Modforce}));
        QCOMPARE(run.box.shown.first().kind, int(MsgYesNoDefaultNo));
        RunFor(300);
        // The radio's session ends: it is not left in its programming mode.
        QCOMPARE(bench.radio.Frames(), (QList<QByteArray>{WakeUpFrame(), Hex("02"), Hex("45")}));
        QCOMPARE(bench.radio.Memory(), blank);
        QVERIFY(!bench.line.IsOpen());
        QVERIFY(run.okEnabled());

        run.box.answers = {IdYes};
        QTest::mouseClick(Button(run.dialog.get(), "btnOk"), Qt::LeftButton);
        QVERIFY(run.waitSettled(2));
        QCOMPARE(run.dialog->Outcome(), TTransferOutcome::Success);
        QVERIFY(bench.radio.Memory() != blank);
    }

    // A write that failed leaves Ok enabled for a retry, the keyboard on
    // Cancel; the retry writes the radio.
    void failedWriteCanBeRetried_data()
    {
        QTest::addColumn<int>("injection");
        QTest::addColumn<int>("frame");
        QTest::addColumn<TTransferOutcome>("outcome");
        // Whether the retry is followed to its end here: the simulated radio
        // still waits in the session a lost wake-up reply began, and a device
        // gone stays gone.
        QTest::addColumn<bool>("retryWrites");
        using I = TestLine::Injection;
        using O = TTransferOutcome;
        QTest::newRow("line error in the handshake") << int(I::LineError) << 1 << O::Failed << false;
        QTest::newRow("line error while writing") << int(I::LineError) << 5 << O::Failed << true;
        QTest::newRow("no reply, Cancel") << int(I::LoseReply) << 5 << O::TimedOut << true;
        QTest::newRow("device gone") << int(I::Lost) << 5 << O::Failed << false;
    }
    void failedWriteCanBeRetried()
    {
        QFETCH(int, injection);
        QFETCH(int, frame);
        QFETCH(TTransferOutcome, outcome);
        QFETCH(bool, retryWrites);
        TestLine line;
        line.Inject(TestLine::Injection(injection), frame);
        WriteDialogRun run(FilledWorkspace(), QStringLiteral("/dev/ttyTEST"), &line);
        run.box.answers = {IdCancel};
        run.showAndOk();
        QVERIFY(run.waitSettled());
        QCOMPARE(run.dialog->Outcome(), outcome);
        QVERIFY(run.dialog->isVisible());
        QVERIFY(run.okEnabled());
        QCOMPARE(run.dialog->focusWidget(), Button(run.dialog.get(), "btnCancel"));
        if (!retryWrites)
            return;
        QTest::mouseClick(Button(run.dialog.get(), "btnOk"), Qt::LeftButton);
        QVERIFY(run.waitSettled(2));
        QCOMPARE(run.dialog->Outcome(), TTransferOutcome::Success);
    }

    void cancelInTheMiddleOfAWrite()
    {
        PtyBench bench(TRadioSim(QStringLiteral("6842")), true); // paced: still writing when cancelled
        QVERIFY(bench.start());
        WriteDialogRun run(FilledWorkspace(), bench.radio.DevicePath(), &bench.line);
        CloseWhenBarReaches(*run.dialog, 4, CloseBy::CancelButton);
        run.showAndOk();
        QVERIFY(run.waitClosed());
        QVERIFY(!bench.line.IsOpen());
        QVERIFY(run.waitSettled());
        QCOMPARE(run.dialog->Outcome(), TTransferOutcome::Closed);
        RunFor(100); // what was on its way has arrived
        const int frames = int(bench.radio.Frames().size());
        RunFor(300);
        QCOMPARE(int(bench.radio.Frames().size()), frames);
        QVERIFY(frames < ExpectedWriteFrames(*run.ws).size());
        // Cancel ends the radio's session, as a finished write does.
        QCOMPARE(bench.radio.Frames().last(), Hex("45"));
        QCOMPARE(bench.radio.Sessions(), 1);
        QVERIFY(run.box.shown.isEmpty());
    }

    // ---- both ---------------------------------------------------------------

    // A port that cannot be opened: LPortError, and the dialog closes by
    // itself shortly after. The dialogs open their own serial line here.
    void portThatCannotBeOpened_data()
    {
        QTest::addColumn<bool>("write");
        QTest::newRow("read") << false;
        QTest::newRow("write") << true;
    }
    void portThatCannotBeOpened()
    {
        QFETCH(bool, write);
        ScriptedMsgBox box;
        auto ws = NewWorkspace(0);
        ws->All.PortName = QStringLiteral("/dev/orvel-no-such-port");
        std::unique_ptr<TTransferDialog> dialog;
        if (write)
            dialog = std::make_unique<TfWriteRadio>(*ws, box);
        else
            dialog = std::make_unique<TfReadRadio>(*ws, box);
        QSignalSpy settled(dialog.get(), &TTransferDialog::Settled);
        dialog->show();
        QVERIFY(RunUntil([&] { return settled.count() == 1; }, kSettleMs));
        QCOMPARE(settled.first().first().value<TTransferOutcome>(), TTransferOutcome::PortError);
        QCOMPARE(box.texts(), QStringList{ws->Language.LPortError});
        QVERIFY(dialog->isVisible());
        QVERIFY(RunUntil([&] { return !dialog->isVisible(); }, 2000));
    }

    // Not a check: pictures of both dialogs in both languages.
    void pictures()
    {
        if (PictureFolder().isEmpty())
            QSKIP("ORVEL_DIALOG_PICTURES not set");
        for (const QString &language : PictureLanguages()) {
            ScriptedMsgBox box;
            auto ws = NewWorkspace(0);
            ws->All.PortName = QStringLiteral("/dev/orvel-no-such-port");
            UseShippedLanguage(ws->All, language);
            TfReadRadio read(*ws, box);
            TfWriteRadio write(*ws, box);
            QVERIFY(SavePicture(read, language));
            QVERIFY(SavePicture(write, language));
        }
    }
};

QTEST_MAIN(TestTransferDialogs)
#include "tst_transferdialogs.moc"
