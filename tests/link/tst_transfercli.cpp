// orvel-cli read and write as a user runs them, against orvel-cli simulate
// (pacing off): the file read, the radio written and verified, the model
// question answered by --force, time-outs, and the exit statuses.

#include "FlowHarness.h"
#include "support/CliProcess.h"
#include "support/Fixtures.h"
#include "core/workspace/Maindb.h"
#include "core/workspace/Workspace.h"
#include "core/workspace/DataFile.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Run = CliRun;

Run cli(const QStringList &arguments)
{
    return RunProcess(QStringLiteral(ORVEL_CLI), arguments, 15000);
}

// A simulated radio for the length of a test, unpaced.
struct Simulator : SimulatorProcess {
    explicit Simulator(const QStringList &arguments)
        : SimulatorProcess(QStringLiteral(ORVEL_CLI), QStringList{QStringLiteral("--pace"), QStringLiteral("off")} + arguments)
    {
    }
};

std::unique_ptr<TWorkspace> loaded(const QString &path)
{
    auto ws = NewWorkspace(1);
    if (!LoadDataFile(path, *ws).ok())
        return nullptr;
    return ws;
}

} // namespace


// The messages orvel-cli shows: those of the language set beside it.
static const TLanguage &CliMessages()
{
    static TWorkspace ws;
    static const bool loaded = [] {
        DataModuleCreate(ws, AppFolderOf(QStringLiteral(ORVEL_CLI)));
        return true;
    }();
    Q_UNUSED(loaded);
    return ws.Language;
}

class TestTransferCli : public QObject {
    Q_OBJECT
private slots:
    void readSavesWhatTheRadioHolds()
    {
        QTemporaryDir dir;
        const QString image = SampleDataFile(dir);
        Simulator radio({QStringLiteral("--image"), image});
        QVERIFY(!radio.port.isEmpty());
        const QString out = dir.filePath(QStringLiteral("read.dat"));
        const Run run = cli({QStringLiteral("read"), QStringLiteral("--port"), radio.port, QStringLiteral("-o"), out});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.isEmpty());
        auto expected = loaded(image);
        auto got = loaded(out);
        QVERIFY(expected && got);
        QCOMPARE(TableTexts(*got), TableTexts(*expected));
        QCOMPARE(got->EnMsg.MessageA, expected->EnMsg.MessageA);
        QVERIFY(got->Fun == expected->Fun);
    }

    void writeAndVerify()
    {
        QTemporaryDir dir;
        const QString image = SampleDataFile(dir);
        const QString saved = dir.filePath(QStringLiteral("radio.dat"));
        Simulator radio({QStringLiteral("--save-to"), saved});
        QVERIFY(!radio.port.isEmpty());
        const Run run = cli({QStringLiteral("write"), QStringLiteral("--port"), radio.port, image,
                             QStringLiteral("--verify")});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.contains(CliMessages().WriteVerified), qPrintable(run.err));
        auto expected = loaded(image);
        QVERIFY(RunUntil([&] { return QFile::exists(saved); }, 3000));
        auto got = loaded(saved);
        QVERIFY(expected && got);
        QCOMPARE(TableTexts(*got), TableTexts(*expected));
        QCOMPARE(got->EnMsg.MessageB, expected->EnMsg.MessageB);
    }

    // Another model in the radio: without --force the command stops at the
    // question.
    void forceAnswersTheModelQuestion_data()
    {
        QTest::addColumn<bool>("force");
        QTest::addColumn<int>("status");
        QTest::newRow("without --force") << false << 1;
        QTest::newRow("with --force") << true << 0;
    }
    void forceAnswersTheModelQuestion()
    {
        QFETCH(bool, force);
        QFETCH(int, status);
        QTemporaryDir dir;
        const QString image = SampleDataFile(dir);
        Simulator radio({QStringLiteral("--model"), QStringLiteral("6841")});
        QVERIFY(!radio.port.isEmpty());
        QStringList arguments{QStringLiteral("write"), QStringLiteral("--port"), radio.port, image};
        if (force)
            arguments << QStringLiteral("--force");
        const Run run = cli(arguments);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(CliMessages().Modforce), qPrintable(run.err));
        // The facts come before the question: both models, and what the VHF
        // radio cannot hold of the UHF file.
        QVERIFY2(run.err.contains("The radio is an Orvel(VHF), 6841; this data is for an Orvel(UHF), 6842."),
                 qPrintable(run.err));
        QVERIFY2(run.err.contains("The radio cannot hold these values of the data:"), qPrintable(run.err));
        QVERIFY2(run.err.contains(QRegularExpression("channel 1: RX Frequency [0-9.]+ lies outside what the "
                                                     "Orvel\\(VHF\\) accepts \\(67 - 300 MHz\\)")),
                 qPrintable(run.err));
        QCOMPARE(run.err.contains("nothing written; --force writes to a radio of another model"), !force);
        // Written or not, the radio is not left in its programming mode.
        QVERIFY(StderrUntil(radio.process, "session 1 ended").contains("session 1 ended"));
    }

    void timeOutEndsTheCommand()
    {
        QTemporaryDir dir;
        Simulator radio({QStringLiteral("--fault"), QStringLiteral("no-answer@6")});
        QVERIFY(!radio.port.isEmpty());
        const QString out = dir.filePath(QStringLiteral("read.dat"));
        const Run run = cli({QStringLiteral("read"), QStringLiteral("--port"), radio.port, QStringLiteral("-o"), out});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("[cancel]")), qPrintable(run.err));
        QVERIFY(!QFile::exists(out));
    }

    // Garbage in place of a read reply is no reply: the read times out,
    // the command answers the Retry question with Cancel and ends with 1,
    // and the file it was to write is not touched.
    void garbledReplyFailsTheRead_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("existing");
        QTest::newRow("channel 1's block (frame 8)") << "garbage@8" << false;
        QTest::newRow("message B's block (frame 80), over a file") << "garbage@80" << true;
        QTest::newRow("channel 1's block, over a file") << "garbage@8" << true;
    }
    void garbledReplyFailsTheRead()
    {
        QFETCH(QString, fault);
        QFETCH(bool, existing);
        QTemporaryDir dir;
        const QString image = SampleDataFile(dir);
        Simulator radio({QStringLiteral("--image"), image, QStringLiteral("--fault"), fault});
        QVERIFY(!radio.port.isEmpty());
        const QString out = dir.filePath(QStringLiteral("read.dat"));
        const QByteArray old = QByteArrayLiteral("what the file held before");
        if (existing) {
            QFile file(out);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        const Run run = cli({QStringLiteral("read"), QStringLiteral("--port"), radio.port, QStringLiteral("-o"), out});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(CliMessages().ComError + QStringLiteral(" [cancel]")), qPrintable(run.err));
        QVERIFY2(!run.err.contains(CliMessages().ReadOk), qPrintable(run.err));
        if (!existing) {
            QVERIFY(!QFile::exists(out));
            return;
        }
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    }

    // Every block written, and only the read-back broke off: no block that
    // differs, no failed write, but the radio holds the data and the check
    // stopped at the block named (a read tells the rest); the status is 1,
    // as the check asked for did not finish.
    void readBackBreakingOff_data()
    {
        QTest::addColumn<QString>("fault");
        // The write takes 52 frames; 53 wakes the read-back, 56 asks for
        // block 0x0000.
        QTest::newRow("the read-back's wake-up unanswered") << "no-answer@53";
        QTest::newRow("block 0x0000 read back garbled") << "garbage@56";
    }
    void readBackBreakingOff()
    {
        QFETCH(QString, fault);
        QTemporaryDir dir;
        const QString image = SampleDataFile(dir);
        const QString saved = dir.filePath(QStringLiteral("radio.dat"));
        Simulator radio({QStringLiteral("--save-to"), saved, QStringLiteral("--fault"), fault});
        QVERIFY(!radio.port.isEmpty());
        const Run run = cli({QStringLiteral("write"), QStringLiteral("--port"), radio.port, image,
                             QStringLiteral("--verify")});
        QCOMPARE(run.status, 1);
        const TLanguage &texts = CliMessages();
        QVERIFY2(run.err.contains(texts.VerifyUnfinished.arg(QStringLiteral("0x0000 (0)"))), qPrintable(run.err));
        for (const QString &wrong : {texts.ComError, texts.PartlyWritten, texts.VerifyError.arg("0x0000 (0)")})
            QVERIFY2(!run.err.contains(wrong), qPrintable(run.err));
        QVERIFY(RunUntil([&] { return QFile::exists(saved); }, 3000));
        auto got = loaded(saved);
        auto expected = loaded(image);
        QVERIFY(got && expected);
        QCOMPARE(TableTexts(*got), TableTexts(*expected));
    }

    void usage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::newRow("read without -o") << QStringList{"read", "--port", "/dev/null"} << 2;
        QTest::newRow("read without --port") << QStringList{"read", "-o", "x.dat"} << 2;
        QTest::newRow("write without --port") << QStringList{"write", "x.dat"} << 2;
        QTest::newRow("port naming nothing") << QStringList{"read", "--port", "COMx", "-o", "x.dat"} << 2;
        QTest::newRow("read --help") << QStringList{"read", "--help"} << 0;
        QTest::newRow("missing device") << QStringList{"read", "--port", "/dev/orvel-none", "-o", "x.dat"} << 1;
    }
    void usage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QCOMPARE(cli(arguments).status, status);
    }
};

QTEST_GUILESS_MAIN(TestTransferCli)
#include "tst_transfercli.moc"
