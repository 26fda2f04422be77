// orvel-cli write: writes a data file into the radio on a serial port, and
// with --verify reads every block back. With several ports it writes every
// radio at once.

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/ConsoleMsgBox.h"
#include "cli/FleetConsole.h"
#include "cli/TransferConsole.h"
#include "cli/UnknownValueLines.h"
#include "core/link/PortList.h"
#include "core/workspace/Workspace.h"
#include "core/link/QtSerialLine.h"
#include "core/link/TraceStore.h"
#include "core/link/TracingLine.h"
#include "core/link/WriteCheck.h"
#include "core/workspace/DataFile.h"
#include "core/workspace/ImageContent.h"

#include <algorithm>
#include <memory>

namespace {

// A serial port with its trace, owned as one line by the fleet writer.
struct TPortDevice {
    TQtSerialLine device;
};
class TTracedPort : private TPortDevice, public TTracingLine {
public:
    TTracedPort() : TTracingLine(device) {}
};

// The trace of one port's write, named after the port so that the traces
// of one moment stay apart: "2026-12-12_14-03-11_write_pts-3.txt".
void keepPortTrace(const QString &port, const TTracingLine &line, const QDateTime &start)
{
    QString tag = port;
    if (tag.startsWith(QStringLiteral("/dev/")))
        tag = tag.mid(5);
    tag.replace(u'/', u'-');
    const QString text = TTraceStore::Heading(QStringLiteral("orvel-cli"), QStringLiteral("write"), port, start)
                         + line.Text();
    QString error;
    if (TTraceStore().Keep(QStringLiteral("write_") + tag, text, start, &error).isEmpty())
        Err() << "orvel-cli write: warning: the serial trace of " << Escaped(port)
              << " was not kept: " << Escaped(error) << Qt::endl;
}

// Every radio written at once from ws's image, with ws's catalogue and
// texts; ws is not touched. Each port keeps its own serial trace.
int writeMany(TWorkspace &ws, const QStringList &ports, bool verify, bool force)
{
    const QDateTime start = QDateTime::currentDateTime();
    // One backup of what every radio is about to hold, before any is woken.
    SaveBackup(QStringLiteral("write"), TBackupKind::Write, ws, start);
    const QByteArray image = EncodeDataFile(ws, start);
    QList<const TTracingLine *> traces;
    TFleetWriter writer(
        LinkContextOf(ws),
        [&traces](const QString &) {
            auto line = std::make_unique<TTracedPort>();
            traces.append(line.get());
            return std::unique_ptr<TSerialLine>(std::move(line));
        });
    QString error;
    if (!writer.Start(image, ports, {verify, force}, &error))
        return Fail(error);
    TFleetConsole console(writer);
    const bool allWritten = console.RunToEnd(verify);
    for (int i = 0; i < traces.size(); ++i)
        keepPortTrace(ports.at(i), *traces.at(i), start);
    return allWritten ? ExitOk : ExitFailed;
}

// What the write check found, for the lead of its list: values the radio
// does not know, channels outside its band, or both.
QString writeFindingsText(const QList<TImageFinding> &findings, const TWorkspace &ws)
{
    const QString channels = QStringLiteral("channels outside the radio's band %1").arg(ws.All.BandText);
    const QString values = QStringLiteral("values the radio does not know");
    switch (KindOfFindings(findings)) {
    case TWriteFindings::OutsideBandOnly: return channels;
    case TWriteFindings::UnknownOnly: return values;
    case TWriteFindings::Both: break;
    }
    return values + QStringLiteral(" and ") + channels;
}

struct TWriteOptions {
    QCommandLineOption port{{QStringLiteral("p"), QStringLiteral("port")},
                            QStringLiteral("The serial port the radio is on; repeat it to write many radios at once."),
                            QStringLiteral("PORT")};
    QCommandLineOption force{QStringLiteral("force"),
                             QStringLiteral("Write even when the radio reports another model, or when the file "
                                            "holds values the radio does not know or channels outside its band.")};
    QCommandLineOption verify{QStringLiteral("verify"),
                              QStringLiteral("Read every block back after writing and report the first that "
                                             "differs.")};
    QCommandLineOption trace = TraceOption();
};

} // namespace

TCommandOptions WriteOptions()
{
    const TWriteOptions o;
    return {{o.port, o.force, o.verify, o.trace}, QStringLiteral("FILE.dat"), QStringLiteral("The data file to write.")};
}

int RunWrite(const QStringList &arguments)
{
    const TWriteOptions o;
    TCommandParser cmd(QStringLiteral("write"));
    if (const int status = cmd.Parse(arguments); status >= 0)
        return status;
    if (!cmd.parser().isSet(o.port)) {
        Err() << "orvel-cli write: --port PORT is required" << Qt::endl;
        return ExitUsage;
    }
    QStringList portNames;
    for (const QString &value : cmd.parser().values(o.port)) {
        const QString name = PortOption(QStringLiteral("write"), value);
        if (name.isEmpty())
            return ExitUsage;
        if (portNames.contains(name)) {
            Err() << "orvel-cli write: port \"" << Escaped(name) << "\" is given twice" << Qt::endl;
            return ExitUsage;
        }
        portNames.append(name);
    }
    // Two names of one device (its COM name, a link to it) would open the
    // line twice, and both writes would fail for want of an answer.
    if (const QStringList shared = SharedDevice(portNames); !shared.isEmpty()) {
        Err() << "orvel-cli write: ports \"" << Escaped(shared.first()) << "\" and \"" << Escaped(shared.last())
              << "\" are one device" << Qt::endl;
        return ExitUsage;
    }
    const QString portName = portNames.first();
    const bool many = portNames.size() > 1;
    if (many && cmd.parser().isSet(o.trace)) {
        Err() << "orvel-cli write: --trace takes one port; with many ports the trace of each is kept in the "
                 "per-user traces folder"
              << Qt::endl;
        return ExitUsage;
    }

    const QString tracePath = cmd.parser().value(o.trace);
    if (!TraceTargetOk(tracePath))
        return ExitFailed;

    TWorkspace ws;
    PrepareWorkspace(ws);
    if (!LoadForCli(cmd.file(), ws))
        return ExitFailed;
    // What the write sends, as the desktop Write To Radio checks it: a slot
    // whose bytes are no channel goes as a blank one, so only the loading
    // warning names it.
    if (const QList<TImageFinding> unknown = CheckWrite(ImageOf(ws)); !unknown.isEmpty()) {
        const QString what = writeFindingsText(unknown, ws);
        if (!cmd.parser().isSet(o.force)) {
            PrintUnknownValues(QStringLiteral("%1 holds %2:").arg(Escaped(cmd.file()), what), unknown, ws);
            return Fail(QStringLiteral("nothing written; --force writes these values as the program holds them"));
        }
        PrintUnknownValues(
            QStringLiteral("warning: %1 holds %2; writing them as the program holds them (--force):")
                .arg(Escaped(cmd.file()), what),
            unknown, ws);
    }
    if (many)
        return writeMany(ws, portNames, cmd.parser().isSet(o.verify), cmd.parser().isSet(o.force));
    ws.All.PortName = portName;
    const QDateTime start = QDateTime::currentDateTime();
    // Saved before the radio is touched: what the radio is about to hold.
    SaveBackup(QStringLiteral("write"), TBackupKind::Write, ws, start);
    TQtSerialLine device;
    TTracingLine line(device);
    TConsoleMsgBox box(Err(), cmd.parser().isSet(o.force) ? IdYes : IdNo, IdCancel);
    TConsoleView view(QStringLiteral("Writing"));
    TWriteFlow flow(ImageOf(ws), LinkContextOf(ws), line, box, view);
    flow.SetVerify(cmd.parser().isSet(o.verify));
    flow.SetFindingLines([&ws](const QList<TImageFinding> &findings, const TMacType &model) {
        return UnknownValueLines(findings, ws, model);
    });
    const TTransferOutcome outcome = RunToRest(flow);
    view.Finish();
    flow.Close();
    const bool traced = KeepTrace(QStringLiteral("write"), portName, line, start, tracePath);
    if (outcome == TTransferOutcome::ModelDeclined)
        Err() << "orvel-cli write: nothing written; --force writes to a radio of another model" << Qt::endl;
    return outcome == TTransferOutcome::Success && traced ? ExitOk : ExitFailed;
}
