// orvel-cli ports: the serial ports of this computer, with the COM name the
// program knows them by, whether they can be used now and the adapter's
// stable name, as the port dialog shows them.

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "core/link/PortList.h"

#include <QCommandLineParser>
#include <algorithm>

TCommandOptions PortsOptions()
{
    return {};
}

int RunPorts(const QStringList &arguments)
{
    TCommandParser cmd(QStringLiteral("ports"));
    if (const int status = cmd.ParseOptions(arguments); status >= 0)
        return status;
    if (!cmd.parser().positionalArguments().isEmpty()) {
        Err() << "orvel-cli ports: takes no arguments; see orvel-cli ports --help" << Qt::endl;
        return ExitUsage;
    }

    const QList<TPortEntry> ports = ScanPorts();
    if (ports.isEmpty()) {
        Out() << "No serial port was found." << Qt::endl;
        return ExitOk;
    }
    for (const QString &line : PortTableLines(ports))
        Out() << line << "\n";
    if (AnyPortWithoutPermission(ports))
        Out() << "\nThis user may not open the ports marked \"no permission\": join the dialout group\n"
                 "(sudo usermod -aG dialout $USER), then log out and in again.\n";
    Out().flush();
    return ExitOk;
}
