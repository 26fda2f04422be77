#pragma once
// Running the orvel-cli binary from tests: one run with its exit status and
// output, and a simulated radio kept running for the length of a test. Every
// wait is bounded; a process that overstays is killed.

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

struct CliRun {
    int status = -1; // -1: did not finish in time
    QString out;
    QString err;
};

// Limits the child sets on itself before the program starts, as `ulimit`
// would; -1 leaves a limit as it is. A file size limit of 0 makes every
// write fail as on a full disk (the signal it raises is ignored, so the
// program sees the error).
struct ChildLimits {
    qint64 fileSize = -1;     // bytes
    qint64 addressSpace = -1; // bytes
};

inline void ApplyChildLimits(QProcess &p, const ChildLimits &limits)
{
#ifdef Q_OS_UNIX
    if (limits.fileSize < 0 && limits.addressSpace < 0)
        return;
    p.setChildProcessModifier([limits] {
        if (limits.fileSize >= 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit size{rlim_t(limits.fileSize), rlim_t(limits.fileSize)};
            ::setrlimit(RLIMIT_FSIZE, &size);
        }
        if (limits.addressSpace >= 0) {
            const rlimit space{rlim_t(limits.addressSpace), rlim_t(limits.addressSpace)};
            ::setrlimit(RLIMIT_AS, &space);
        }
    });
#else
    Q_UNUSED(p);
    Q_UNUSED(limits);
#endif
}

inline CliRun RunProcess(const QString &program, const QStringList &arguments, int timeoutMs = 30000,
                         const ChildLimits &limits = {},
                         const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    ApplyChildLimits(p, limits);
    p.setProcessEnvironment(environment);
    p.start(program, arguments);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Starts `program simulate arguments` and returns the device of its first
// line ("port: /dev/pts/N"); empty when it did not say one within 5 s.
inline QString StartSimulator(QProcess &p, const QString &program, const QStringList &arguments)
{
    p.start(program, QStringList{QStringLiteral("simulate")} + arguments);
    if (!p.waitForStarted(5000))
        return {};
    QElapsedTimer t;
    t.start();
    while (!p.canReadLine() && t.elapsed() < 5000)
        p.waitForReadyRead(100);
    const QString line = QString::fromUtf8(p.readLine()).trimmed();
    return line.startsWith(QStringLiteral("port: ")) ? line.mid(6) : QString();
}

// What p says on stderr until it has said until, or for 5 s at the most.
inline QByteArray StderrUntil(QProcess &p, const QByteArray &until)
{
    p.setReadChannel(QProcess::StandardError);
    QElapsedTimer wait;
    wait.start();
    QByteArray said = p.readAll();
    while (!said.contains(until) && wait.elapsed() < 5000) {
        p.waitForReadyRead(100);
        said += p.readAll();
    }
    return said;
}

// A simulated radio for the length of a scope, stopped as a user would.
struct SimulatorProcess {
    QProcess process;
    QString port;
    SimulatorProcess(const QString &program, const QStringList &arguments)
        : port(StartSimulator(process, program, arguments))
    {
    }
    ~SimulatorProcess()
    {
        process.terminate();
        if (!process.waitForFinished(3000)) {
            process.kill();
            process.waitForFinished();
        }
    }
};
