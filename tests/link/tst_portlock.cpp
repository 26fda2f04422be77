// One device under two names: the port's lock is the device's own, so a
// second open under any name of it (a link, as every /dev/serial/by-id name
// is), in this process or another, is refused as in use and names who has
// the device.

#include "FlowHarness.h"
#include "support/CliProcess.h"
#include "core/link/PortList.h"
#include "core/link/PortLock.h"
#include "core/base/ShippedFiles.h"
#include "core/workspace/Maindb.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {

// This program's name as the system keeps it, which a refusal names.
QString ownProgram()
{
    QFile comm(QStringLiteral("/proc/self/comm"));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed() : QString();
}

// The messages orvel-cli shows: those of the language set beside it.
const TLanguage &cliMessages()
{
    static TWorkspace ws;
    static const bool loaded = [] {
        DataModuleCreate(ws, AppFolderOf(QStringLiteral(ORVEL_CLI)));
        return true;
    }();
    Q_UNUSED(loaded);
    return ws.Language;
}

// A simulated radio on a pseudo-terminal, and a link to its device.
struct LinkedRadio {
    QTemporaryDir dir;
    TPtyRadio radio;
    QString device;
    QString link;
    explicit LinkedRadio(bool pacing = false) : radio(TRadioSim(QStringLiteral("6842")), pacing)
    {
        QString error;
        if (!radio.Start(&error))
            qFatal("%s", qPrintable(error));
        device = radio.DevicePath();
        link = dir.filePath(QStringLiteral("usb-Orvel_cable-if00-port0"));
        if (!QFile::link(device, link))
            qFatal("cannot link to %s", qPrintable(device));
    }
    QString name(bool byLink) const { return byLink ? link : device; }
};

} // namespace

class TestPortLock : public QObject {
    Q_OBJECT
private slots:
    void secondOpenUnderAnyName_data()
    {
        QTest::addColumn<bool>("firstByLink");
        QTest::addColumn<bool>("secondByLink");
        QTest::newRow("the device, then a link to it") << false << true;
        QTest::newRow("a link, then the device") << true << false;
        QTest::newRow("the same link twice") << true << true;
    }
    void secondOpenUnderAnyName()
    {
        QFETCH(bool, firstByLink);
        QFETCH(bool, secondByLink);
        LinkedRadio bench;
        TQtSerialLine first;
        TQtSerialLine second;
        QVERIFY(first.Open(bench.name(firstByLink), TLineSettings()).ok());

        const TOpenResult refused = second.Open(bench.name(secondByLink), TLineSettings());
        QCOMPARE(int(refused.error), int(TOpenError::Busy));
        QVERIFY(!second.IsOpen());
        QCOMPARE(refused.holder.pid, qint64(::getpid()));
        QCOMPARE(refused.holder.program, ownProgram());
        QVERIFY2(refused.detail.contains(QStringLiteral("in use by %1, process %2").arg(ownProgram()).arg(::getpid())),
                 qPrintable(refused.detail));
        // A look at the port list sees it taken too, without opening it.
        QCOMPARE(int(ProbeDevice(bench.device).result), int(TPortProbe::Busy));
        QVERIFY(first.IsOpen());

        // Let go, the device opens under any name.
        first.Close();
        QVERIFY(second.Open(bench.name(secondByLink), TLineSettings()).ok());
    }

    // orvel-cli writing through the device: a line at a link to it is told
    // that orvel-cli has it, and the write goes through undisturbed.
    void anotherProgramHasTheDevice()
    {
        QTemporaryDir dir;
        const QString image = SampleDataFile(dir);
        LinkedRadio bench(true); // paced: the write lasts seconds
        QProcess cli;
        cli.start(QStringLiteral(ORVEL_CLI), {QStringLiteral("write"), QStringLiteral("--port"), bench.device, image});
        QVERIFY2(RunUntil([&] { return DeviceLocked(bench.link); }, 10000), cli.readAllStandardError().constData());

        TQtSerialLine line;
        const TOpenResult refused = line.Open(bench.link, TLineSettings());
        QCOMPARE(int(refused.error), int(TOpenError::Busy));
        QCOMPARE(refused.holder.pid, cli.processId());
        QCOMPARE(refused.holder.program, QStringLiteral("orvel-cli"));

        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(bench.radio.Sessions(), 1);
    }

    // This program has the device: orvel-cli given a link to it sends
    // nothing and says who has the port.
    void orvelCliToldWhoHasIt()
    {
        QTemporaryDir dir;
        const QString image = SampleDataFile(dir);
        LinkedRadio bench;
        TQtSerialLine holder;
        QVERIFY(holder.Open(bench.device, TLineSettings()).ok());

        const CliRun run = RunProcess(QStringLiteral(ORVEL_CLI),
                                      {QStringLiteral("write"), QStringLiteral("--port"), bench.link, image}, 15000);
        QCOMPARE(run.status, 1);
        const TLanguage &texts = cliMessages();
        QVERIFY2(run.err.contains(texts.PortHeldBy.arg(ownProgram()).arg(::getpid())), qPrintable(run.err));
        RunFor(100);
        QVERIFY(bench.radio.Frames().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPortLock)
#include "tst_portlock.moc"
