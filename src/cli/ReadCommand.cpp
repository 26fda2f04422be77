// orvel-cli read: reads a radio over a serial port into a data file.

#include "cli/CliSupport.h"
#include "cli/CommandTable.h"
#include "cli/Commands.h"
#include "cli/ConsoleMsgBox.h"
#include "cli/TransferConsole.h"
#include "cli/UnknownValueLines.h"
#include "core/base/SafeSave.h"
#include "core/workspace/Workspace.h"
#include "core/workspace/DataFile.h"

namespace {

struct TReadOptions {
    QCommandLineOption port{{QStringLiteral("p"), QStringLiteral("port")},
                            QStringLiteral("The serial port the radio is on."),
                            QStringLiteral("PORT")};
    QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")},
                              QStringLiteral("The data file to write."),
                              QStringLiteral("FILE.dat")};
    QCommandLineOption trace = TraceOption();
};

} // namespace

TCommandOptions ReadOptions()
{
    const TReadOptions o;
    return {{o.port, o.output, o.trace}, {}, {}};
}

int RunRead(const QStringList &arguments)
{
    const TReadOptions o;
    TCommandParser cmd(QStringLiteral("read"));
    const QCommandLineParser &parser = cmd.parser();
    if (const int status = cmd.ParseOptions(arguments); status >= 0)
        return status;
    if (!parser.isSet(o.port) || !parser.isSet(o.output) || !parser.positionalArguments().isEmpty()) {
        Err() << "orvel-cli read: usage: orvel-cli read " << cmd.command().usages.first() << Qt::endl;
        return ExitUsage;
    }
    const QString portName = PortOption(QStringLiteral("read"), parser.value(o.port));
    if (portName.isEmpty())
        return ExitUsage;
    // A file that cannot be saved is refused before the radio is woken.
    const QString path = parser.value(o.output);
    if (const QString problem = SaveTargetProblem(path); !problem.isEmpty())
        return Fail(QStringLiteral("%1: %2").arg(Escaped(path), problem));
    const QString tracePath = parser.value(o.trace);
    if (!TraceTargetOk(tracePath))
        return ExitFailed;

    TWorkspace ws;
    PrepareWorkspace(ws);
    ws.All.PortName = portName;
    // Nobody is there to retry: a time-out ends the command.
    TConsoleMsgBox console(Err(), IdNo, IdCancel);
    THoldReadOkBox box(console, ws.Language.ReadOk);
    const TCliRead read = ReadRadio(QStringLiteral("read"), LinkContextOf(ws), box, tracePath);
    if (read.outcome != TTransferOutcome::Success)
        return ExitFailed;

    TakeReadImage(ws, read.image);
    // The backup is the very file the command saves, kept even when that
    // save fails.
    const QDateTime readTime = QDateTime::currentDateTime();
    SaveBackup(QStringLiteral("read"), TBackupKind::Read, ws, readTime);
    const TDataFileResult saved = SaveDataFile(path, ws, readTime);
    if (!saved.ok())
        return Fail(DataFileMessage(saved, Escaped(path), ws.Language));
    // Kept as read, as a data file keeps them, and named once.
    if (!read.unknown.isEmpty())
        PrintUnknownValues(QStringLiteral("warning: the radio on %1 holds values the program does not know; they "
                                          "are kept as read:")
                               .arg(Escaped(portName)),
                           read.unknown, ws);
    box.Release();
    return read.traced ? ExitOk : ExitFailed;
}
