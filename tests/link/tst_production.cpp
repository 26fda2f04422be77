// A production run over simulated radios, each on its own pseudo-terminal:
// every radio found is written without a click, one failing leaves the
// others to finish, a radio is written once until it is unplugged and the
// next one goes in, and every write leaves its row in the log.

#include "WriteHarness.h"
#include "core/link/Production.h"
#include "support/TempFiles.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

namespace {

constexpr int kRunMs = 20000;
// Short, so that a swap is seen within a few refreshes.
constexpr std::chrono::milliseconds kInterval{200};

// The radios on their pseudo-terminals, and the port list a run sees: the
// ones still listed.
struct Bench {
    std::vector<std::unique_ptr<TPtyRadio>> radios;
    QStringList listed;

    explicit Bench(const QList<TRadioSim> &sims)
    {
        for (const TRadioSim &sim : sims) {
            radios.push_back(std::make_unique<TPtyRadio>(sim, false));
            QString error;
            if (!radios.back()->Start(&error))
                qFatal("%s", qPrintable(error));
            listed << radios.back()->DevicePath();
        }
    }
    TProductionRun::PortLister lister()
    {
        return [this] {
            QList<TPortEntry> entries;
            for (const QString &device : listed) {
                TPortEntry entry;
                entry.comName = device;
                entry.device = device;
                entries.append(entry);
            }
            return entries;
        };
    }
    QString port(int index) const { return radios.at(size_t(index))->DevicePath(); }
    QStringList table(int index) const
    {
        auto ws = NewWorkspace(0);
        WorkspaceFromMemory(radios.at(size_t(index))->Memory(), QStringLiteral("6842"), *ws);
        return TableTexts(*ws);
    }
};

QList<TRadioSim> radiosOf(const QStringList &codes)
{
    QList<TRadioSim> sims;
    for (const QString &code : codes)
        sims << TRadioSim(code);
    return sims;
}

// A run in production mode, writing the filled workspace, logging to log.
std::unique_ptr<TProductionRun> productionRun(Bench &bench, const TWorkspace &catalogue, const QString &log,
                                              bool verify)
{
    auto run = std::make_unique<TProductionRun>(LinkContextOf(catalogue), bench.lister());
    run->SetImage(EncodeDataFile(*FilledWorkspace(), QDateTime::currentDateTime()));
    run->SetOptions({verify, false});
    run->SetLogPath(log);
    run->SetAutomatic(true);
    return run;
}

QStringList logLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestProduction : public QObject {
    Q_OBJECT
private slots:
    void everyRadioFoundIsWritten_data();
    void everyRadioFoundIsWritten();
    void oneFailsOthersFinish_data();
    void oneFailsOthersFinish();
    void swappedRadioWrittenOnce();
    void cancelOnePort();
    void startedRowOutlivesAWriteThatNeverEnds();
    void logFileThatCannotBeWritten();
    void logPathBesideDataFile();
};

void TestProduction::everyRadioFoundIsWritten_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("verify");
    QTest::newRow("three radios, verified") << 3 << true;
    QTest::newRow("two radios") << 2 << false;
}

void TestProduction::everyRadioFoundIsWritten()
{
    QFETCH(int, count);
    QFETCH(bool, verify);
    QStringList codes;
    for (int i = 0; i < count; ++i)
        codes << QStringLiteral("6842");
    Bench bench(radiosOf(codes));
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("log.csv"));
    auto catalogue = NewWorkspace(0);
    auto run = productionRun(bench, *catalogue, log, verify);
    QSignalSpy progress(run.get(), &TProductionRun::Progress);
    run->Begin(kInterval);
    QVERIFY(RunUntil([&] { return run->DoneCount() + run->FailedCount() >= count; }, kRunMs));

    QCOMPARE(run->FailedCount(), 0);
    QCOMPARE(run->DoneCount(), count);
    const QStringList expected = TableTexts(*FilledWorkspace());
    for (int i = 0; i < count; ++i) {
        QCOMPARE(bench.table(i), expected);
        const TProductionPort *port = run->Find(bench.port(i));
        QVERIFY(port);
        QCOMPARE(port->state, TProductionPort::Written);
        QVERIFY(port->result.ok());
        const bool reachedEnd = std::any_of(progress.begin(), progress.end(), [&](const QList<QVariant> &args) {
            return args[0].toString() == bench.port(i) && args[2].toInt() > 0 && args[1] == args[2];
        });
        QVERIFY(reachedEnd);
    }
    // The header, then per radio a row when its write started and one with
    // what it got.
    const QStringList lines = logLines(log);
    QCOMPARE(lines.size(), 2 * count + 1);
    QCOMPARE(lines.first(), TProductionLog::HeaderLine());
    for (int i = 0; i < count; ++i) {
        QList<QStringList> rows;
        for (const QString &line : lines.mid(1))
            if (line.split(u',').at(1) == bench.port(i))
                rows << line.split(u',');
        QCOMPARE(rows.size(), 2);
        for (const QStringList &fields : rows) {
            QCOMPARE(fields.size(), 7);
            QCOMPARE(fields[2], fields[1]);
            QCOMPARE(fields[3], QStringLiteral("Orvel(UHF)"));
        }
        QCOMPARE(rows[0].mid(4), (QStringList{"started", "-", "0.0"}));
        QCOMPARE(rows[1][4], QStringLiteral("written"));
        QCOMPARE(rows[1][5], verify ? QStringLiteral("passed") : QStringLiteral("off"));
        QVERIFY(rows[1][6].toDouble() > 0);
    }
}

void TestProduction::oneFailsOthersFinish_data()
{
    using Kind = TRadioSim::FaultKind;
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("faultKind");
    QTest::addColumn<int>("faultFrame"); // 0: none
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("verify");
    QTest::addColumn<bool>("written"); // the radio holds the whole image
    // A probe takes three frames (wake-up, identification, end) before the
    // write's own; the write takes 52, and the read-back's wake-up is next.
    QTest::newRow("no answer mid-write")
        << "6842" << int(Kind::NoAnswer) << 3 + writeFrame(20) << "\"timed out, partly written\"" << "-" << false;
    QTest::newRow("port gone mid-write")
        << "6842" << int(Kind::Disappear) << 3 + writeFrame(20) << "\"failed, partly written\"" << "-" << false;
    QTest::newRow("a radio of another model") << "6841" << 0 << 0 << "other model" << "-" << false;
    QTest::newRow("read-back unanswered")
        << "6842" << int(Kind::NoAnswer) << 3 + 53 << "written" << "unfinished at 0x0000 (0)" << true;
    QTest::newRow("port gone in the read-back")
        << "6842" << int(Kind::Disappear) << 3 + 56 + 4 * 2 << "written" << "unfinished at 0x0020 (32)" << true;
}

void TestProduction::oneFailsOthersFinish()
{
    QFETCH(QString, code);
    QFETCH(int, faultKind);
    QFETCH(int, faultFrame);
    QFETCH(QString, result);
    QFETCH(QString, verify);
    QFETCH(bool, written);
    TRadioSim failing(code);
    if (faultFrame > 0)
        failing.AddFault({TRadioSim::FaultKind(faultKind), faultFrame});
    Bench bench({TRadioSim(QStringLiteral("6842")), failing, TRadioSim(QStringLiteral("6842"))});
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("log.csv"));
    auto catalogue = NewWorkspace(0);
    auto run = productionRun(bench, *catalogue, log, true);
    run->Begin(kInterval);
    QVERIFY(RunUntil([&] { return run->DoneCount() + run->FailedCount() == 3; }, kRunMs));

    QCOMPARE(run->DoneCount(), 2);
    QCOMPARE(run->FailedCount(), 1);
    QVERIFY(!run->Find(bench.port(1))->result.ok());
    const QStringList expected = TableTexts(*FilledWorkspace());
    QCOMPARE(bench.table(0), expected);
    QCOMPARE(bench.table(2), expected);
    if (written)
        QCOMPARE(bench.table(1), expected);
    const QStringList lines = logLines(log);
    QCOMPARE(lines.size(), 7);
    const auto failedRow = std::find_if(lines.begin(), lines.end(), [&](const QString &line) {
        return line.contains(bench.port(1) + u',') && !line.contains(QStringLiteral(",started,"));
    });
    QVERIFY(failedRow != lines.end());
    // The result may be quoted, as it holds a comma.
    const QString row = *failedRow;
    QVERIFY2(row.contains(u',' + result + u',' + verify + u','), qPrintable(row));
    // However its write stopped, no radio that can still hear is left in
    // its programming mode, nor by a probe the run stopped short.
    run.reset();
    RunFor(300);
    for (int i = 0; i < 3; ++i) {
        if (i == 1 && TRadioSim::FaultKind(faultKind) == TRadioSim::FaultKind::Disappear && faultFrame > 0)
            continue;
        QCOMPARE(OpenSessions(bench.radios.at(size_t(i))->Frames()), 0);
    }
}

void TestProduction::swappedRadioWrittenOnce()
{
    Bench bench(radiosOf({QStringLiteral("6842")}));
    QTemporaryDir dir;
    auto catalogue = NewWorkspace(0);
    auto run = productionRun(bench, *catalogue, dir.filePath(QStringLiteral("log.csv")), false);
    QSignalSpy written(run.get(), &TProductionRun::PortWritten);
    run->Begin(kInterval);
    QVERIFY(RunUntil([&] { return run->DoneCount() == 1; }, kRunMs));

    // Still on the cable: probed again and again, never written again.
    TPtyRadio &cable = *bench.radios.front();
    const int sessions = cable.Sessions();
    QVERIFY(RunUntil([&] { return cable.Sessions() >= sessions + 3; }, kRunMs));
    QCOMPARE(written.count(), 1);
    QVERIFY(run->Find(bench.port(0))->awaitingUnplug);

    // Swapped: the empty cable ends the wait, the next radio is written.
    cable.Unplug();
    QVERIFY(RunUntil([&] { return run->Find(bench.port(0))->state == TProductionPort::NoRadio; }, kRunMs));
    QCOMPARE(written.count(), 1);
    cable.PlugIn(TRadioSim(QStringLiteral("6842")));
    QVERIFY(RunUntil([&] { return run->DoneCount() == 2; }, kRunMs));
    QCOMPARE(bench.table(0), TableTexts(*FilledWorkspace()));
    QCOMPARE(written.count(), 2);

    // A port that leaves the list is an unplugged radio too.
    bench.listed.clear();
    QVERIFY(RunUntil([&] { return run->Ports().isEmpty(); }, kRunMs));
    bench.listed << bench.port(0);
    QVERIFY(RunUntil([&] { return run->DoneCount() == 3; }, kRunMs));
}

void TestProduction::cancelOnePort()
{
    // Paced: a write lasts long enough to be cancelled in the middle.
    Bench bench({});
    for (int i = 0; i < 2; ++i) {
        bench.radios.push_back(std::make_unique<TPtyRadio>(TRadioSim(QStringLiteral("6842")), true));
        QString error;
        QVERIFY2(bench.radios.back()->Start(&error), qPrintable(error));
        bench.listed << bench.radios.back()->DevicePath();
    }
    QTemporaryDir dir;
    auto catalogue = NewWorkspace(0);
    auto run = productionRun(bench, *catalogue, dir.filePath(QStringLiteral("log.csv")), false);
    run->SetAutomatic(false);
    run->Begin(kInterval);
    QVERIFY(RunUntil(
        [&] {
            const TProductionPort *a = run->Find(bench.port(0));
            const TProductionPort *b = run->Find(bench.port(1));
            return a && b && a->state == TProductionPort::Ready && b->state == TProductionPort::Ready;
        },
        kRunMs));
    QVERIFY(run->Write(bench.port(0)));
    QVERIFY(run->Write(bench.port(1)));
    QVERIFY(RunUntil([&] { return run->Find(bench.port(0))->position > 0; }, kRunMs));
    run->Cancel(bench.port(0));
    QVERIFY(RunUntil([&] { return !run->Writing(); }, kRunMs));

    QCOMPARE(run->Find(bench.port(0))->result.outcome, TTransferOutcome::Closed);
    QCOMPARE(run->Find(bench.port(1))->result.outcome, TTransferOutcome::Success);
    // A cancelled write is neither done nor failed.
    QCOMPARE(run->DoneCount(), 1);
    QCOMPARE(run->FailedCount(), 0);

    // A run stopped and gone in the middle of a write (the window closed)
    // has logged it as cancelled all the same.
    QVERIFY(run->Write(bench.port(1)));
    QVERIFY(RunUntil([&] { return run->Find(bench.port(1))->position > 0; }, kRunMs));
    run->Stop();
    run.reset();
    const QStringList rows =
        QString::fromUtf8(ReadBytes(dir.filePath(QStringLiteral("log.csv")))).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 7); // the header, and three writes started and ended
    // Stopped after frames went out: the radio is partly written, and the
    // row says so as a cancelled port's says it.
    QVERIFY2(rows.last().contains(bench.port(1))
                 && rows.last().contains(QStringLiteral(",\"cancelled, partly written\",")),
             qPrintable(rows.last()));
}

// A write that never comes to rest (the program killed in the middle; here
// the run dropped without being stopped) leaves its "started" row, written
// before the first frame, and nothing after it.
void TestProduction::startedRowOutlivesAWriteThatNeverEnds()
{
    Bench bench({});
    bench.radios.push_back(std::make_unique<TPtyRadio>(TRadioSim(QStringLiteral("6842")), true));
    QString error;
    QVERIFY2(bench.radios.back()->Start(&error), qPrintable(error));
    bench.listed << bench.port(0);
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("log.csv"));
    auto catalogue = NewWorkspace(0);
    auto run = productionRun(bench, *catalogue, log, true);
    QSignalSpy started(run.get(), &TProductionRun::WriteStarted);
    run->Begin(kInterval);
    QVERIFY(RunUntil([&] { return run->Find(bench.port(0)) && run->Find(bench.port(0))->position > 0; }, kRunMs));
    QCOMPARE(started.count(), 1);
    run.reset();
    const QStringList lines = logLines(log);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.last(), started.first().at(1).toString());
    QVERIFY2(lines.last().contains(bench.port(0) + QStringLiteral(",Orvel(UHF),started,-,")), qPrintable(lines.last()));
}

void TestProduction::logFileThatCannotBeWritten()
{
    Bench bench(radiosOf({QStringLiteral("6842")}));
    QTemporaryDir dir;
    // A folder where the file should be: no row can go there.
    const QString log = dir.filePath(QStringLiteral("log.csv"));
    QVERIFY(QDir().mkpath(log));
    auto catalogue = NewWorkspace(0);
    auto run = productionRun(bench, *catalogue, log, false);
    QSignalSpy failed(run.get(), &TProductionRun::LogFailed);
    run->Begin(kInterval);
    QVERIFY(RunUntil([&] { return run->DoneCount() == 1; }, kRunMs));
    QCOMPARE(failed.count(), 2); // the start's row and the end's
    QVERIFY(!failed.first().first().toString().isEmpty());
}

void TestProduction::logPathBesideDataFile()
{
    QCOMPARE(TProductionLog::PathFor(QStringLiteral("/data/shop/fleet.dat")),
             QStringLiteral("/data/shop/fleet_production.csv"));
    QVERIFY(TProductionLog::PathFor({}).endsWith(QStringLiteral("/Orvel/production/production.csv")));
    TProductionLogRow row;
    row.time = QDateTime(QDate(2026, 12, 12), QTime(14, 3, 11));
    row.port = QStringLiteral("COM33");
    row.device = QStringLiteral("/dev/ttyUSB0");
    row.model = QStringLiteral("Orvel, \"UHF\"");
    row.result = QStringLiteral("written");
    row.verify = QStringLiteral("passed");
    row.seconds = 12.34;
    QCOMPARE(TProductionLog::Line(row),
             QStringLiteral("2026-12-12 14:03:11,COM33,/dev/ttyUSB0,\"Orvel, \"\"UHF\"\"\",written,passed,12.3"));
    // What a radio names is no formula in a spreadsheet.
    row.model = QStringLiteral("=1+2");
    QVERIFY(TProductionLog::Line(row).contains(QStringLiteral(",'=1+2,")));
}

QTEST_GUILESS_MAIN(TestProduction)
#include "tst_production.moc"
