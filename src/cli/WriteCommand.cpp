// orvel-cli write: writes a data file into the radio on a serial port, and
// with --verify reads every block back.

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/ConsoleMsgBox.h"
#include "cli/TransferConsole.h"
#include "cli/UnknownValueLines.h"
#include "core/workspace/Workspace.h"
#include "core/link/QtSerialLine.h"
#include "core/link/TracingLine.h"
#include "core/link/WriteCheck.h"

int RunWrite(const QStringList &arguments)
{
    TCommandParser cmd(QStringLiteral("write"),
                       QStringLiteral("Writes a data file into the radio on a serial port.\n"
                                      "PORT is a COM name (COM33 is /dev/ttyUSB0) or a device path such as "
                                      "/dev/pts/3.\n"
                                      "A file holding values the radio does not know (settings outside "
                                      "their values, channel frequencies or tones the program cannot "
                                      "take) is not written without --force; each value is named. A "
                                      "channel slot whose bytes are no channel is written empty.\n"
                                      "Exit status: 0 written (and verified), 1 the write failed or was "
                                      "refused, 2 usage error."),
                       QStringLiteral("FILE.dat"), QStringLiteral("The data file to write."));
    const QCommandLineOption port({QStringLiteral("p"), QStringLiteral("port")},
                                  QStringLiteral("The serial port the radio is on."), QStringLiteral("PORT"));
    const QCommandLineOption force(QStringLiteral("force"),
                                   QStringLiteral("Write even when the radio reports another model, or when "
                                                  "the file holds values the radio does not know."));
    const QCommandLineOption verify(QStringLiteral("verify"),
                                    QStringLiteral("Read every block back after writing and report the first "
                                                   "that differs."));
    cmd.parser().addOption(port);
    cmd.parser().addOption(force);
    const QCommandLineOption trace = TraceOption();
    cmd.parser().addOption(verify);
    cmd.parser().addOption(trace);
    if (const int status = cmd.Parse(arguments); status >= 0)
        return status;
    if (!cmd.parser().isSet(port)) {
        Err() << "orvel-cli write: --port PORT is required" << Qt::endl;
        return ExitUsage;
    }
    const QString portName = PortOption(QStringLiteral("write"), cmd.parser().value(port));
    if (portName.isEmpty())
        return ExitUsage;

    const QString tracePath = cmd.parser().value(trace);
    if (!TraceTargetOk(tracePath))
        return ExitFailed;

    TWorkspace ws;
    PrepareWorkspace(ws);
    if (!LoadForCli(cmd.file(), ws))
        return ExitFailed;
    // What the write sends, as the desktop Write To Radio checks it: a slot
    // whose bytes are no channel goes as a blank one, so only the loading
    // warning names it.
    if (const QList<TImageFinding> unknown = CheckWrite(ws); !unknown.isEmpty()) {
        if (!cmd.parser().isSet(force)) {
            PrintUnknownValues(QStringLiteral("%1 holds values the radio does not know:").arg(Escaped(cmd.file())),
                               unknown, ws);
            return Fail(QStringLiteral("nothing written; --force writes these values as the program holds them"));
        }
        PrintUnknownValues(QStringLiteral("warning: %1 holds values the radio does not know; writing them as the "
                                          "program holds them (--force):")
                               .arg(Escaped(cmd.file())),
                           unknown, ws);
    }
    ws.All.PortName = portName;
    const QDateTime start = QDateTime::currentDateTime();
    // Saved before the radio is touched: what the radio is about to hold.
    SaveBackup(QStringLiteral("write"), TBackupKind::Write, ws, start);
    TQtSerialLine device;
    TTracingLine line(device);
    TConsoleMsgBox box(Err(), cmd.parser().isSet(force) ? IdYes : IdNo, IdCancel);
    TConsoleView view(QStringLiteral("Writing"));
    TWriteFlow flow(ws, line, box, view);
    flow.SetVerify(cmd.parser().isSet(verify));
    const TTransferOutcome outcome = RunToRest(flow);
    view.Finish();
    flow.Close();
    const bool traced = KeepTrace(QStringLiteral("write"), portName, line, start, tracePath);
    return outcome == TTransferOutcome::Success && traced ? ExitOk : ExitFailed;
}
