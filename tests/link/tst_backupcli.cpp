// The backups and the serial trace of orvel-cli read and write, against
// orvel-cli simulate (pacing off), with the per-user data folder in a
// temporary folder of the test.

#include "FlowHarness.h"
#include "support/CliProcess.h"
#include "support/TempFiles.h"
#include "core/workspace/DataFile.h"
#include "core/workspace/Workspace.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

namespace {

// Every simulator gets --pace off ahead of the caller's own arguments, such as --image or --fault.
// Each test checks that port is non-empty before using it.
struct Simulator : SimulatorProcess {
    explicit Simulator(const QStringList &arguments = {})
        : SimulatorProcess(QStringLiteral(ORVEL_CLI), QStringList{QStringLiteral("--pace"), QStringLiteral("off")} + arguments)
    {
    }
};

// orvel-cli with its per-user data under dataHome.
CliRun cli(const QString &dataHome, const QStringList &arguments)
{
    // The rest of the environment is inherited. Only XDG_DATA_HOME is pointed at the test's
    // folder, so the backups and traces the command keeps land where the test can count them.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    // 15000 is the time limit handed to RunProcess.
    return RunProcess(QStringLiteral(ORVEL_CLI), arguments, 15000, {}, env);
}

// Lists only plain files directly in <dataHome>/Orvel/backups. A folder that was never made gives
// an empty list, so the count checks fail instead of erroring.
QStringList backups(const QString &dataHome)
{
    const QDir dir(dataHome + QStringLiteral("/Orvel/backups"));
    QStringList paths;
    for (const QString &name : dir.entryList(QDir::Files))
        paths << dir.filePath(name);
    return paths;
}

// Matches a date, a time to the second, the job and the model code 6842, with an optional
// _<digits> before .dat. captured(1) is read or write; a path that does not match yields an empty
// capture, which fails the comparisons below.
const QRegularExpression BackupName(QStringLiteral("/\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d_(read|write)_6842(?:_\\d+)?\\.dat$"));

} // namespace

class TestBackupCli : public QObject {
    Q_OBJECT
private slots:
    // The backup is the file the command saved; the trace shows both
    // directions in hex, and is kept in the data folder too.
    void readLeavesBackupAndTrace()
    {
        // The temporary folder holds the data home, the sample image, the output and the trace,
        // and is removed with the test.
        QTemporaryDir dir;
        const QString home = dir.filePath(QStringLiteral("home"));
        // The radio starts out holding the sample data file's image, so the read has real channels
        // to fetch.
        Simulator radio({QStringLiteral("--image"), SampleDataFile(dir)});
        QVERIFY(!radio.port.isEmpty());
        const QString out = dir.filePath(QStringLiteral("read.dat"));
        const QString trace = dir.filePath(QStringLiteral("trace.txt"));
        const CliRun run = cli(home, {QStringLiteral("read"), QStringLiteral("--port"), radio.port,
                                      QStringLiteral("-o"), out, QStringLiteral("--trace"), trace});
        QCOMPARE(run.status, 0);
        const QStringList saved = backups(home);
        // Exactly one backup per command; a second file would mean the command saved twice.
        QCOMPARE(saved.size(), 1);
        QVERIFY2(BackupName.match(saved[0]).captured(1) == QStringLiteral("read"), qPrintable(saved[0]));
        // The backup must be byte for byte the file written with -o, not merely a file with the
        // right name.
        QCOMPARE(ReadBytes(saved[0]), ReadBytes(out));

        const QString text = QString::fromUtf8(ReadBytes(trace));
        // MultilineOption lets ^ and $ match at each line, so one TX line and one RX line anywhere
        // in the trace satisfy the check. Each such line is a millisecond time stamp followed by
        // space-separated upper-case hex bytes.
        const QRegularExpression sent(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} TX( [0-9A-F]{2})+$"),
                                      QRegularExpression::MultilineOption);
        const QRegularExpression received(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} RX( [0-9A-F]{2})+$"),
                                          QRegularExpression::MultilineOption);
        // On failure, only the first 400 characters of the trace are printed.
        QVERIFY2(sent.match(text).hasMatch() && received.match(text).hasMatch(), qPrintable(text.left(400)));
        const QDir traces(home + QStringLiteral("/Orvel/traces"));
        // The --trace file is also copied into Orvel/traces under the data home: one file, with
        // the same bytes.
        QCOMPARE(traces.entryList(QDir::Files).size(), 1);
        QCOMPARE(ReadBytes(traces.filePath(traces.entryList(QDir::Files).first())), ReadBytes(trace));
    }

    // Two radios read at once, as a script reading two cables does: each
    // keeps its own backup and trace, whatever second they were saved in.
    void twoReadsTogetherKeepBoth()
    {
        QTemporaryDir dir;
        const QString home = dir.filePath(QStringLiteral("home"));
        Simulator filled({QStringLiteral("--image"), SampleDataFile(dir)});
        // Started without --image, so its memory differs from the filled radio's and the two reads
        // can be told apart.
        Simulator blank;
        QVERIFY(!filled.port.isEmpty() && !blank.port.isEmpty());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), home);
        QStringList outs;
        std::vector<std::unique_ptr<QProcess>> reads;
        // Both processes are started before either is waited for, so the two reads overlap in
        // time. The output names come from outs.size() before each append: read0.dat, then
        // read1.dat.
        for (const QString &port : {filled.port, blank.port}) {
            outs << dir.filePath(QStringLiteral("read%1.dat").arg(outs.size()));
            auto &read = reads.emplace_back(std::make_unique<QProcess>());
            read->setProcessEnvironment(env);
            read->start(QStringLiteral(ORVEL_CLI), {QStringLiteral("read"), QStringLiteral("--port"), port,
                                                    QStringLiteral("-o"), outs.last()});
        }
        for (auto &read : reads) {
            QVERIFY(read->waitForFinished(30000));
            QCOMPARE(read->exitCode(), 0);
        }
        // Without two different images, the check below could not show that both backups were
        // kept.
        QVERIFY(ReadBytes(outs[0]) != ReadBytes(outs[1]));
        QList<QByteArray> kept;
        for (const QString &path : backups(home))
            kept << ReadBytes(path);
        QCOMPARE(kept.size(), 2);
        // Each output is among the backups, so neither read's backup replaced the other's, even if
        // both fell in the same second.
        QVERIFY(kept.contains(ReadBytes(outs[0])) && kept.contains(ReadBytes(outs[1])));
        QCOMPARE(QDir(home + QStringLiteral("/Orvel/traces")).entryList(QDir::Files).size(), 2);
    }

    // The backup is made before the radio is touched, so a write that then
    // fails leaves it too.
    void writeLeavesBackupFirst_data()
    {
        QTest::addColumn<QStringList>("radio");
        QTest::addColumn<int>("status");
        QTest::newRow("written") << QStringList{} << 0;
        // The fault uses the simulator's own syntax, no-answer at frame 6. The write is then
        // expected to exit with status 1.
        QTest::newRow("radio stops answering") << QStringList{QStringLiteral("--fault"), QStringLiteral("no-answer@6")}
                                               << 1;
    }
    void writeLeavesBackupFirst()
    {
        QFETCH(QStringList, radio);
        QFETCH(int, status);
        QTemporaryDir dir;
        const QString home = dir.filePath(QStringLiteral("home"));
        const QString image = SampleDataFile(dir);
        // No --image: what the radio holds before the write does not matter here.
        Simulator sim(radio);
        QVERIFY(!sim.port.isEmpty());
        const CliRun run = cli(home, {QStringLiteral("write"), QStringLiteral("--port"), sim.port, image});
        QCOMPARE(run.status, status);
        const QStringList saved = backups(home);
        QCOMPARE(saved.size(), 1);
        QVERIFY2(BackupName.match(saved[0]).captured(1) == QStringLiteral("write"), qPrintable(saved[0]));
        auto expected = NewWorkspace(0);
        auto got = NewWorkspace(0);
        // The backup is compared with the image by decoded content (channel table texts and
        // settings), not raw bytes. This holds whether the write succeeded or failed.
        QVERIFY(LoadDataFile(image, *expected).ok() && LoadDataFile(saved[0], *got).ok());
        QCOMPARE(TableTexts(*got), TableTexts(*expected));
        QVERIFY(got->Fun == expected->Fun);
    }

    // A data folder that cannot be made: a warning, and the transfer
    // succeeds all the same.
    void unwritableBackupFolderWarns_data()
    {
        QTest::addColumn<bool>("read");
        QTest::newRow("read") << true;
        QTest::newRow("write") << false;
    }
    void unwritableBackupFolderWarns()
    {
        QFETCH(bool, read);
        QTemporaryDir dir;
        // The data home is made an existing plain file, so no folder can be created under it.
        const QString home = dir.filePath(QStringLiteral("a file"));
        QVERIFY(QFile(home).open(QIODevice::WriteOnly));
        const QString image = SampleDataFile(dir);
        Simulator radio({QStringLiteral("--image"), image});
        QVERIFY(!radio.port.isEmpty());
        const QString out = dir.filePath(QStringLiteral("read.dat"));
        const CliRun run = cli(home, read ? QStringList{QStringLiteral("read"), QStringLiteral("--port"), radio.port,
                                                        QStringLiteral("-o"), out}
                                          : QStringList{QStringLiteral("write"), QStringLiteral("--port"), radio.port,
                                                        image});
        // Exit status 0 even without a backup: the failure only adds a warning on the error
        // output.
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.contains(QStringLiteral("warning: no backup saved")), qPrintable(run.err));
        // For the write row, !read is true and only the status and warning are checked.
        QVERIFY(!read || QFile::exists(out));
    }
};

// A QCoreApplication without GUI runs the slots; the tests need no widgets.
QTEST_GUILESS_MAIN(TestBackupCli)
#include "tst_backupcli.moc"
