// The write transfer over the simulated radio on a pseudo-terminal (pacing
// off): the frames a radio sees, the model check, time-outs, the read-back.

#include "WriteHarness.h"
#include "core/workspace/ImageContent.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Counts the write frames in a recorded list: each frame that is 12 bytes long and starts with
// 0x57 or 0x59 adds one, because the comparison yields a bool that converts to 0 or 1. A full
// write of the 6842 model counts 48.
int writeFrames(const QList<QByteArray> &frames)
{
    int n = 0;
    for (const QByteArray &f : frames)
        n += f.size() == 12 && (f[0] == 0x57 || f[0] == 0x59);
    return n;
}

} // namespace

// Each test builds a PtyBench around a TRadioSim with a model code, drives a WriteRun or ReadRun
// over bench.line, then checks the frames and memory the simulated radio recorded, the scripted
// message box and the progress view.
class TestWriteFlow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Registering TTransferOutcome lets the type travel in signal arguments, so a QSignalSpy
        // such as run.settled can record signals that carry it.
        qRegisterMetaType<TTransferOutcome>();
        // Set once before any test runs and shared by all of them.
        g_source = FilledWorkspace();
    }

    void writesEveryBlockInOrder()
    {
        PtyBench bench{TRadioSim(QStringLiteral("6842"))};
        QVERIFY(bench.start());
        WriteRun run(bench.line, bench.radio.DevicePath());
        run.start();
        QVERIFY(run.waitSettled());
        QCOMPARE(run.flow->Outcome(), TTransferOutcome::Success);
        QCOMPARE(run.box.texts(), QStringList{run.ws->Language.WriteOk});
        QVERIFY(EndReached(bench.radio));

        const QList<QByteArray> frames = bench.radio.Frames();
        QCOMPARE(frames, ExpectedWriteFrames(*run.ws));
        QCOMPARE(writeFrames(frames), 48);
        // Frames 3 and 4 differ only in the byte that steps from 00 to 08, matching the 8-byte
        // halves that the read-back requests at address and address + 8.
        QCOMPARE(frames.at(3), Hex("57 00 00 08 FF FF FF FF FF FF FF FF"));
        QCOMPARE(frames.at(4), Hex("57 00 08 08 FF FF FF FF FF FF FF FF"));
        // writeFrame counts frames from one, as the fault rows do, so the index into frames is one
        // less; the 0x59 frames for 688 and 696 must be the two halves of block 23.
        QCOMPARE(FrameIndex(frames, 0x59, 688), writeFrame(23) - 1);
        QCOMPARE(FrameIndex(frames, 0x59, 696), writeFrame(23, 1) - 1);

        // Every block landed where the plan says.
        const QByteArray memory = bench.radio.Memory();
        // Checks each planned block's 16 bytes against the radio's memory at the slot address, so
        // a right frame sequence that puts data at the wrong place still fails.
        for (const TPlannedBlock &b : BuildWritePlan(ImageOf(*run.ws), (*run.ws).Bands).blocks)
            QCOMPARE(memory.mid(b.slot.address, 16),
                     QByteArray(reinterpret_cast<const char *>(b.bytes.data()), 16));

        // The bar runs to 22 steps and stays full after success.
        QCOMPARE(run.view.maximum, 22);
        QCOMPARE(run.view.maxPosition, 22);
        QCOMPARE(run.view.position, 22); // full until the dialog closes
        QVERIFY(!run.view.okEnabled);   // no second write from a stray Enter
        // Once the dialog has closed one time, the line must be closed too.
        QVERIFY(RunUntil([&] { return run.view.closes == 1; }, kSettleMs));
        QVERIFY(!bench.line.IsOpen());
    }

    void writeThenReadGivesBackTheSame()
    {
        PtyBench bench{TRadioSim(QStringLiteral("6842"))};
        QVERIFY(bench.start());
        WriteRun write(bench.line, bench.radio.DevicePath());
        write.start();
        QVERIFY(write.waitSettled());
        QCOMPARE(write.flow->Outcome(), TTransferOutcome::Success);
        // The read reuses bench.line, so the write flow is closed before the read flow starts on
        // it.
        write.flow->Close();

        ReadRun read(bench.line, bench.radio.DevicePath());
        read.start();
        QVERIFY(read.waitSettled());
        QCOMPARE(read.flow->Outcome(), TTransferOutcome::Success);
        // Loads the read result into read.ws so that both workspaces can be compared field by
        // field: tables, both messages, the Fun settings, the model name and the band text.
        TakeReadImage(*read.ws, read.flow->Result());
        const TWorkspace &a = *write.ws;
        const TWorkspace &b = *read.ws;
        QCOMPARE(TableTexts(b), TableTexts(a));
        QCOMPARE(b.EnMsg.MessageA, a.EnMsg.MessageA);
        QCOMPARE(b.EnMsg.MessageB, a.EnMsg.MessageB);
        QVERIFY(b.Fun == a.Fun);
        QCOMPARE(b.All.ModelName, a.All.ModelName);
        QCOMPARE(b.All.BandText, a.All.BandText);
    }

    // CheckModel: what the radio says against the current model (UHF, 6842).
    void modelCheck_data()
    {
        QTest::addColumn<QString>("radioCode");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question"); // the message shown first, "" none
        QTest::addColumn<bool>("writes");
        // With the same code, no question is shown, so the IdNo answer is never used.
        QTest::newRow("same model: no question") << "6842" << int(IdNo) << "" << true;
        QTest::newRow("other catalogue model, Yes") << "6841" << int(IdYes) << "Modforce" << true;
        QTest::newRow("other catalogue model, No") << "6841" << int(IdNo) << "Modforce" << false;
        QTest::newRow("unknown model, Yes") << "9999" << int(IdYes) << "Modforce" << true;
        QTest::newRow("unknown model, No") << "9999" << int(IdNo) << "Modforce" << false;
        // Even with Yes, a radio with another channel count is refused: only ModError is shown and
        // nothing is written.
        QTest::newRow("other channel count") << "7777" << int(IdYes) << "ModError" << false;
    }
    void modelCheck()
    {
        QFETCH(QString, radioCode);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(bool, writes);
        PtyBench bench{TRadioSim(radioCode)};
        QVERIFY(bench.start());
        WriteRun run(bench.line, bench.radio.DevicePath());
        AddLargeModel(*run.ws);
        // The scripted answer for the one question the flow may ask.
        run.box.answers = {answer};
        run.start();
        if (writes) {
            // Going ahead is enough to see: the first write frame arrives.
            QVERIFY(RunUntil([&] { return writeFrames(bench.radio.Frames()) > 0; }, kSettleMs));
            run.flow->Close();
        } else {
            QVERIFY(run.waitSettled());
            QCOMPARE(run.flow->Outcome(), question == u"ModError" ? TTransferOutcome::ModelRefused
                                                                  : TTransferOutcome::ModelDeclined);
            // Gives the flow time to send anything more before the frame list is compared.
            RunFor(200);
            // The radio's session ends: it is not left in its programming mode.
            QCOMPARE(bench.radio.Frames(), (QList<QByteArray>{WakeUpFrame(), Hex("02"), Hex("45")}));
            // No lets the port go for a fresh attempt; ModError leaves only Cancel.
            const bool declined = question == u"Modforce";
            QCOMPARE(run.view.okEnabled, declined);
            QCOMPARE(bench.line.IsOpen(), !declined);
        }
        // The question names both models (the flow given no way to list
        // findings names nothing more).
        const TLanguage &texts = run.ws->Language;
        // A catalogue model is named by both name and code; any other code is shown raw. For the
        // 7777 row this text is built but not used, since only ModError is expected.
        const QString models = radioCode == u"6841"
                                   ? texts.ModelDiffers.arg("Orvel(VHF)", "6841", "Orvel(UHF)", "6842")
                                   : texts.RadioUnknownModel.arg(radioCode, "Orvel(UHF)", "6842");
        const QStringList expected = question.isEmpty() ? QStringList{}
                                     : question == u"ModError" ? QStringList{texts.ModError}
                                                               : QStringList{models + "\n\n" + texts.Modforce};
        QCOMPARE(run.box.texts(), expected);
        if (question == u"Modforce")
            QCOMPARE(run.box.shown.first().kind, int(MsgYesNoDefaultNo)); // Enter must not overwrite
    }

    // A write that stops after the wake-up ends the radio's session as a
    // finished one does, whatever stopped it.
    void stoppedWriteEndsTheSession_data()
    {
        QTest::addColumn<QString>("radioCode");
        QTest::addColumn<int>("noAnswerAt"); // the frame the radio does not answer; 0 none
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closeMidway");
        QTest::addColumn<int>("outcome");
        QTest::newRow("other channel count refused")
            << "7777" << 0 << int(IdOk) << false << int(TTransferOutcome::ModelRefused);
        QTest::newRow("other model declined")
            << "6841" << 0 << int(IdNo) << false << int(TTransferOutcome::ModelDeclined);
        // The radio leaves frame writeFrame(3) unanswered, and Cancel on the time-out question
        // ends the attempt as TimedOut.
        QTest::newRow("time-out question cancelled")
            << "6842" << writeFrame(3) << int(IdCancel) << false << int(TTransferOutcome::TimedOut);
        // No fault here: the flow is closed by the test after the bar reaches 4.
        QTest::newRow("closed while writing")
            << "6842" << 0 << int(IdOk) << true << int(TTransferOutcome::Closed);
    }
    void stoppedWriteEndsTheSession()
    {
        QFETCH(QString, radioCode);
        QFETCH(int, noAnswerAt);
        QFETCH(int, answer);
        QFETCH(bool, closeMidway);
        QFETCH(int, outcome);
        TRadioSim sim(radioCode);
        // A zero in the row means no fault, so the simulator answers every frame.
        if (noAnswerAt > 0)
            sim.AddFault(fault(TRadioSim::FaultKind::NoAnswer, noAnswerAt));
        PtyBench bench{sim};
        QVERIFY(bench.start());
        WriteRun run(bench.line, bench.radio.DevicePath());
        AddLargeModel(*run.ws);
        run.box.answers = {answer};
        run.start();
        if (closeMidway) {
            // Waiting until position 4 makes Close land while blocks are being written, not before
            // the first one.
            QVERIFY(RunUntil([&] { return run.view.position >= 4; }, kSettleMs));
            run.flow->Close();
        }
        QVERIFY(run.waitSettled());
        QCOMPARE(int(run.flow->Outcome()), outcome);
        // Exactly one session was opened and none is left open, whichever of the four ways stopped
        // the write.
        QVERIFY(EndReached(bench.radio));
        QCOMPARE(OpenSessions(bench.radio.Frames()), 0);
        QCOMPARE(bench.radio.Sessions(), 1);
    }

    void timeOutThenRetry_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<bool>("partly"); // frames had gone out: the radio may hold part of the data
        // The second half of block 5 goes unanswered after earlier write frames went out, so the
        // first message is the partly-written error.
        QTest::newRow("write frame unanswered") << writeFrame(5, 1) << true;
        // Frame 3 comes before any write frame, so the plain ComError is shown.
        QTest::newRow("first acknowledgement unanswered") << 3 << false;
    }
    void timeOutThenRetry()
    {
        QFETCH(int, frame);
        QFETCH(bool, partly);
        TRadioSim sim(QStringLiteral("6842"));
        sim.AddFault(fault(TRadioSim::FaultKind::NoAnswer, frame));
        PtyBench bench{sim};
        QVERIFY(bench.start());
        WriteRun run(bench.line, bench.radio.DevicePath());
        // Retry answers the time-out question; the second attempt then runs to success.
        run.box.answers = {IdRetry};
        run.start();
        QVERIFY(run.waitSettled());
        QCOMPARE(run.flow->Outcome(), TTransferOutcome::Success);
        const TLanguage &texts = run.ws->Language;
        QCOMPARE(run.box.texts(), (QStringList{partly ? PartlyWrittenError(texts) : texts.ComError, texts.WriteOk}));
        QCOMPARE(run.box.shown.first().kind, int(MsgRetryCancel));
        QVERIFY(!run.flow->PartlyWritten()); // the second attempt wrote it all
        QVERIFY(EndReached(bench.radio));
        const QList<QByteArray> frames = bench.radio.Frames();
        // Only the frames since the last wake-up, that is the retried attempt, must equal a
        // complete write on their own.
        QCOMPARE(frames.mid(frames.lastIndexOf(WakeUpFrame())), ExpectedWriteFrames(*run.ws));
    }

    // With verify on, a second session reads back every block written.
    void verifyReadsBackEveryBlock()
    {
        PtyBench bench{TRadioSim(QStringLiteral("6842"))};
        QVERIFY(bench.start());
        WriteRun run(bench.line, bench.radio.DevicePath());
        // Verify must be set before start so that the flow opens the second, reading session.
        run.flow->SetVerify(true);
        run.start();
        QVERIFY(run.waitSettled());
        QCOMPARE(run.flow->Outcome(), TTransferOutcome::Success);
        // -1 in both means no byte differed and the read-back never stopped early.
        QCOMPARE(run.flow->MismatchAddress(), -1);
        QCOMPARE(run.flow->ReadBackStoppedAt(), -1);
        QCOMPARE(run.box.texts(), QStringList{run.ws->Language.WriteVerified});
        QVERIFY(EndReached(bench.radio));
        // The expected list is the write, then the second session's handshake, then for each
        // planned block two read requests at address and address + 8, each followed by 06, and 45
        // at the end.
        QList<QByteArray> expected = ExpectedWriteFrames(*run.ws);
        expected << HandshakeFrames();
        for (const TPlannedBlock &b : BuildWritePlan(ImageOf(*run.ws), (*run.ws).Bands).blocks)
            for (int half = 0; half < 2; ++half)
                expected << LinkFrames::ReadRequest(b.slot.address + 8 * half) << Hex("06");
        expected << Hex("45");
        QCOMPARE(bench.radio.Frames(), expected);
        QCOMPARE(bench.radio.Sessions(), 2);
    }

    // Every block written, then the read-back breaks off: the radio holds
    // the data, and the message says so and names the block the check
    // stopped at. No Retry question: Ok writes again if wanted.
    void readBackBreakingOffSaysWritten_data()
    {
        using Kind = TRadioSim::FaultKind;
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("block"); // of the plan, where the check stopped
        QTest::addColumn<bool>("lineStays");
        // The write takes 52 frames; the read-back's wake-up is frame 53,
        // and block i's first read request 56 + 4 i.
        QTest::newRow("the read-back's wake-up unanswered") << int(Kind::NoAnswer) << 53 << 0 << true;
        // 56 + 4 × 5 = 76: block 5's first read request goes unanswered.
        QTest::newRow("a read request unanswered") << int(Kind::NoAnswer) << 56 + 4 * 5 << 5 << true;
        // 56 + 4 × 7 + 2 = 86: block 7's request for its second half gets garbage, since each
        // block takes four frames, request and 06 for each half.
        QTest::newRow("the second half garbled") << int(Kind::Garbage) << 56 + 4 * 7 + 2 << 7 << true;
        // The radio vanishes at 56 + 4 × 9 = 92; with it goes the line, so Ok stays disabled.
        QTest::newRow("the radio gone") << int(Kind::Disappear) << 56 + 4 * 9 << 9 << false;
    }
    void readBackBreakingOffSaysWritten()
    {
        QFETCH(int, kind);
        QFETCH(int, frame);
        QFETCH(int, block);
        QFETCH(bool, lineStays);
        TRadioSim sim(QStringLiteral("6842"));
        sim.AddFault(fault(TRadioSim::FaultKind(kind), frame));
        PtyBench bench{sim};
        QVERIFY(bench.start());
        WriteRun run(bench.line, bench.radio.DevicePath());
        run.flow->SetVerify(true);
        run.start();
        QVERIFY(run.waitSettled());
        QCOMPARE(run.flow->Outcome(), TTransferOutcome::VerifyUnfinished);
        const std::vector<TPlannedBlock> blocks = BuildWritePlan(ImageOf(*run.ws), run.ws->Bands).blocks;
        // The stop is reported as the planned block's slot address, not its index in the plan.
        const int address = blocks.at(size_t(block)).slot.address;
        QCOMPARE(run.flow->ReadBackStoppedAt(), address);
        QCOMPARE(run.flow->MismatchAddress(), -1);
        // All blocks were written before the check broke off, so the flow does not report a
        // partial write.
        QVERIFY(!run.flow->PartlyWritten());
        QCOMPARE(run.box.texts(),
                 QStringList{run.ws->Language.VerifyUnfinished.arg(LinkFrames::AddressText(address))});
        QCOMPARE(run.box.shown.first().kind, int(MsgInformation));
        QCOMPARE(run.view.okEnabled, lineStays);
        // The memory holds every planned block in full, whichever fault broke off the read-back.
        const QByteArray memory = bench.radio.Memory();
        for (const TPlannedBlock &b : blocks)
            QCOMPARE(memory.mid(b.slot.address, 16), QByteArray(reinterpret_cast<const char *>(b.bytes.data()), 16));
        // After 300 ms there must still be one settled signal and one message: the flow neither
        // retries nor asks again.
        RunFor(300); // nothing follows
        QCOMPARE(run.settled->count(), 1);
        QCOMPARE(run.box.shown.size(), 1);
    }

    void radioDisappearingFailsTheAttempt()
    {
        TRadioSim sim(QStringLiteral("6842"));
        // The radio disappears at block 8's write frame, so earlier blocks are already in memory.
        sim.AddFault(fault(TRadioSim::FaultKind::Disappear, writeFrame(8)));
        PtyBench bench{sim};
        QVERIFY(bench.start());
        WriteRun run(bench.line, bench.radio.DevicePath());
        run.start();
        QVERIFY(run.waitSettled());
        QCOMPARE(run.flow->Outcome(), TTransferOutcome::Failed);
        // Only the partly-written error is shown; there is no Retry question here.
        QCOMPARE(run.box.texts(), QStringList{PartlyWrittenError(run.ws->Language)});
        QVERIFY(run.view.position < run.view.maximum); // never shown as complete
        QVERIFY(!bench.line.IsOpen());
    }
};

// Runs every private slot in order with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestWriteFlow)
#include "tst_writeflow.moc"
