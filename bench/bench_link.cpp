// The link on a busy computer and with late answers: reads, writes and a
// verified write to many radios at once against paced simulated radios
// (`orvel-cli simulate --count N --delay D`, in a child process kept on time
// by the highest priority where this user may give it), first on an idle
// machine, then with busy loops beside them (add a parallel build by hand
// for the mixed load), for each answer delay.
//
//   bench_link [--busy N] [--runs R] [--radios N] [--delays 0,150,300]
//              (defaults: 6 busy loops, 8 runs, 8 radios, 0,150,300 ms)
//
// For each load and delay: how many reads, writes and many-radio writes
// succeeded, and the median span of a read and a write (Ok to the end
// command handed to the line) over its floor: the line's floor plus the
// delay of every reply. Goals: every transfer succeeds, and with answers at
// once (delay 0) a read and a write stay within 1.02 of the floor.

#include "LinkFloor.h"
#include "core/workspace/ImageContent.h"

#include "core/link/FleetWrite.h"
#include "core/link/TransferFlow.h"
#include "core/link/TransferPlan.h"
#include "core/localisation/MsgBox.h"
#include "core/workspace/DataFile.h"
#include "core/workspace/Workspace.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

using namespace LinkFloor;

constexpr double TargetRatio = 1.02;
constexpr int RunBoundMs = 120'000; // a run that hangs counts as failed

struct SilentBox : TMsgBox {
    int MsgBox(const QString &, const QString &, int kind) override
    {
        return kind == MsgRetryCancel ? IdCancel : kind == MsgInformation ? IdOk : IdNo;
    }
};

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// One transfer from Ok to rest: the span to the end command, or -1 when it
// failed.
template <class Flow> double transfer(TWorkspace &ws, const QString &port)
{
    TimedLine line;
    SilentBox box;
    NoView view;
    ws.All.PortName = port;
    Flow flow(ws, line, box, view);
    QEventLoop loop;
    TTransferOutcome outcome = TTransferOutcome::None;
    QObject::connect(&flow, &Flow::Settled, &loop, [&](TTransferOutcome o) {
        outcome = o;
        loop.quit();
    });
    QTimer::singleShot(RunBoundMs, &loop, &QEventLoop::quit);
    flow.Show();
    waitMs(200); // the port opens after its reopen pause
    line.clock.start();
    line.endSent = -1;
    flow.Ok();
    loop.exec();
    flow.Close();
    waitMs(100); // the radio sees the port closed before the next session
    return outcome == TTransferOutcome::Success && line.endSent > 0 ? line.endSent / 1e6 : -1;
}

bool fleetWrite(const QByteArray &image, const QStringList &ports)
{
    TWorkspace catalogue;
    BuildWorkspace(catalogue);
    TFleetWriter writer(LinkContextOf(catalogue));
    QEventLoop loop;
    QObject::connect(&writer, &TFleetWriter::Finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(RunBoundMs, &loop, &QEventLoop::quit);
    if (!writer.Start(image, ports, {true, false}))
        return false;
    loop.exec();
    bool ok = writer.Done();
    for (const TFleetResult &r : writer.Results()) {
        ok = ok && r.ok();
        if (!r.ok())
            std::printf("    %s: %s\n", qPrintable(r.port), qPrintable(QString(r.message).replace(u'\n', u' ')));
    }
    waitMs(300);
    return ok;
}

// Paced radios answering delayMs late, until destroyed.
class Radios {
public:
    Radios(int count, int delayMs)
    {
#ifdef Q_OS_UNIX
        // A real radio does not slow down when the computer is busy.
        m_process.setChildProcessModifier([] { ::setpriority(PRIO_PROCESS, 0, -20); });
#endif
        m_process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/orvel-cli"),
                        {QStringLiteral("simulate"), QStringLiteral("--count"), QString::number(count),
                         QStringLiteral("--delay"), QString::number(delayMs)});
        QElapsedTimer waited;
        waited.start();
        while (ports.size() < count && waited.elapsed() < 10000) {
            if (!m_process.canReadLine() && !m_process.waitForReadyRead(100))
                continue;
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            if (line.startsWith(QStringLiteral("port: ")))
                ports << line.mid(6);
        }
    }
    ~Radios()
    {
        m_process.terminate();
        m_process.waitForFinished(3000);
    }
    QStringList ports;

private:
    QProcess m_process;
};

// Busy loops at this program's own priority, until destroyed.
class BusyLoops {
public:
    explicit BusyLoops(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto loop = std::make_unique<QProcess>();
            loop->start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
            m_loops.push_back(std::move(loop));
        }
    }
    ~BusyLoops()
    {
        for (auto &loop : m_loops) {
            loop->kill();
            loop->waitForFinished(3000);
        }
    }

private:
    std::vector<std::unique_ptr<QProcess>> m_loops;
};

double median(std::vector<double> spans)
{
    if (spans.empty())
        return -1;
    std::sort(spans.begin(), spans.end());
    return spans[spans.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption busyOption(QStringLiteral("busy"), QStringLiteral("Busy loops beside the load runs."),
                                        QStringLiteral("N"), QStringLiteral("6"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Reads and writes of each kind."),
                                        QStringLiteral("R"), QStringLiteral("8"));
    const QCommandLineOption radiosOption(QStringLiteral("radios"), QStringLiteral("Radios written at once."),
                                          QStringLiteral("N"), QStringLiteral("8"));
    const QCommandLineOption delaysOption(QStringLiteral("delays"), QStringLiteral("Answer delays, in ms."),
                                          QStringLiteral("LIST"), QStringLiteral("0,150,300"));
    parser.addOptions({busyOption, runsOption, radiosOption, delaysOption});
    parser.addHelpOption();
    parser.process(app);
    const int busy = std::max(0, parser.value(busyOption).toInt());
    const int runs = std::max(1, parser.value(runsOption).toInt());
    const int radios = std::clamp(parser.value(radiosOption).toInt(), 1, 64);
    QList<int> delays;
    for (const QString &d : parser.value(delaysOption).split(u',', Qt::SkipEmptyParts))
        delays << std::max(0, d.toInt());

    TWorkspace ws;
    BuildWorkspace(ws);
    StartWithModel(ws, *ws.Models.Item(0));
    const TMacType &model = *ws.All.CurrentModel;
    const int readBlocks = int(ReadMap(model).size());
    const int writeBlocks = int(WriteMap(model).size());
    const QByteArray image = EncodeDataFile(ws, QDateTime::currentDateTime());

    std::printf("bench_link: %s, %d runs, %d radios at once; load: %d busy loops\n", qPrintable(model.Name), runs,
                radios, busy);
    std::printf("loops  delay  reads  writes  %d at once  read ms (x floor)     write ms (x floor)\n", radios);
    bool allOk = true;
    bool fast = true;
    for (const int loops : {0, busy}) {
        std::unique_ptr<BusyLoops> load = loops > 0 ? std::make_unique<BusyLoops>(loops) : nullptr;
        for (const int delay : delays) {
            Radios sim(radios, delay);
            if (sim.ports.size() < radios) {
                std::fprintf(stderr, "bench_link: the simulator did not start (orvel-cli beside this program?)\n");
                return 2;
            }
            std::vector<double> reads, writes;
            for (int i = 0; i < runs; ++i)
                if (const double span = transfer<TReadFlow>(LinkContextOf(ws), sim.ports[i % radios]); span > 0)
                    reads.push_back(span);
            for (int i = 0; i < runs; ++i)
                if (const double span = transfer<TWriteFlow>(ImageOf(ws), LinkContextOf(ws), sim.ports[i % radios]); span > 0)
                    writes.push_back(span);
            const bool many = fleetWrite(image, sim.ports);
            const double rFloor = readFloor(readBlocks) + readReplies(readBlocks) * delay;
            const double wFloor = writeFloor(writeBlocks) + writeReplies(writeBlocks) * delay;
            const double r = median(reads), w = median(writes);
            std::printf("%5d  %5d  %2zu/%-2d  %2zu/%-2d   %-9s  %8.1f (%.4f)     %8.1f (%.4f)\n", loops, delay, reads.size(), runs, writes.size(), runs,
                        many ? "ok" : "FAILED", r, r / rFloor, w, w / wFloor);
            std::fflush(stdout);
            allOk = allOk && many && int(reads.size()) == runs && int(writes.size()) == runs;
            if (delay == 0)
                fast = fast && r / rFloor <= TargetRatio && w / wFloor <= TargetRatio;
        }
        if (busy == 0)
            break;
    }
    std::printf("every transfer succeeded: %s; answers at once within %.2f of the floor: %s\n",
                allOk ? "yes" : "NO", TargetRatio, fast ? "yes" : "NO");
    return allOk && fast ? 0 : 1;
}
