// Writing one data image into 1, 2, 4 and 8 radios at once (TFleetWriter),
// with and without verify. The radios are simulated by `orvel-cli simulate
// --count 8` in a child process, paced at the line speed of 9600 baud 8N2,
// so that the CPU time of this process is the program's alone.
//
//   bench_fleet [RUNS]   (default 1 of each; the median is printed)
//
// Wall: from Start to the last port at rest. Ratio: that wall over the wall
// of one radio with the same verify. CPU: this process's user and system
// time over the wall, as a share of one core.
// Targets: 8 radios within 1.10 x the time of one, CPU <= 10 %.

#include "core/link/FleetWrite.h"
#include "core/workspace/DataFile.h"
#include "core/workspace/Workspace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr double TargetRatio = 1.10;
constexpr double TargetCpu = 0.10;
constexpr int MaxRadios = 8;
const int Counts[] = {1, 2, 4, 8};

double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

struct Run {
    bool ok = false;
    double wall = 0; // ms
    double cpu = 0;  // ms
};

Run writeFleet(const QByteArray &image, const QStringList &ports, bool verify)
{
    TWorkspace catalogue;
    BuildWorkspace(catalogue);
    TFleetWriter writer(LinkContextOf(catalogue));
    QEventLoop loop;
    QObject::connect(&writer, &TFleetWriter::Finished, &loop, &QEventLoop::quit);
    QTimer bound; // a run that hangs is reported as failed
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(60000);
    const double cpuBefore = cpuMs();
    QElapsedTimer clock;
    clock.start();
    if (!writer.Start(image, ports, {verify, false}))
        return {};
    loop.exec();
    Run r;
    r.wall = clock.nsecsElapsed() / 1e6;
    r.cpu = cpuMs() - cpuBefore;
    r.ok = writer.Done();
    for (const TFleetResult &result : writer.Results())
        r.ok = r.ok && result.ok();
    // The ports' closing settles before the next run opens them again.
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();
    return r;
}

Run median(QList<Run> runs)
{
    std::sort(runs.begin(), runs.end(), [](const Run &a, const Run &b) { return a.wall < b.wall; });
    Run m = runs[runs.size() / 2];
    for (const Run &r : runs)
        m.ok = m.ok && r.ok;
    return m;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;

    QProcess simulator;
    simulator.start(QCoreApplication::applicationDirPath() + QStringLiteral("/orvel-cli"),
                    {QStringLiteral("simulate"), QStringLiteral("--count"), QString::number(MaxRadios)});
    QStringList ports;
    QElapsedTimer waited;
    waited.start();
    while (ports.size() < MaxRadios && waited.elapsed() < 10000) {
        if (!simulator.canReadLine() && !simulator.waitForReadyRead(100))
            continue;
        const QString line = QString::fromUtf8(simulator.readLine()).trimmed();
        if (line.startsWith(QStringLiteral("port: ")))
            ports << line.mid(6);
    }
    if (ports.size() < MaxRadios) {
        std::fprintf(stderr, "bench_fleet: the simulator did not start (orvel-cli beside this program?)\n");
        return 1;
    }

    TWorkspace ws;
    BuildWorkspace(ws);
    StartWithModel(ws, *ws.Models.Item(0));
    const QByteArray image = EncodeDataFile(ws, QDateTime::currentDateTime());

    std::printf("radios  verify  wall (s)  x one   CPU %%  \n");
    bool met = true;
    for (const bool verify : {false, true}) {
        double one = 0;
        for (const int count : Counts) {
            QList<Run> done;
            for (int i = 0; i < runs; ++i)
                done << writeFleet(image, ports.mid(0, count), verify);
            const Run r = median(done);
            if (count == 1)
                one = r.wall;
            const double ratio = r.wall / one;
            const double cpu = r.cpu / r.wall;
            std::printf("%6d  %-6s  %8.3f  %5.3f  %6.2f  %s\n", count, verify ? "on" : "off", r.wall / 1e3, ratio,
                        100 * cpu, r.ok ? "" : "FAILED");
            if (count == MaxRadios)
                met = met && r.ok && ratio <= TargetRatio && cpu <= TargetCpu;
        }
    }
    std::printf("target: %d radios <= %.2f x one, CPU <= %.0f %%: %s\n", MaxRadios, TargetRatio, 100 * TargetCpu,
                met ? "met" : "MISSED");
    simulator.terminate();
    simulator.waitForFinished(3000);
    return met ? 0 : 1;
}
