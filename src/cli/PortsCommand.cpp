// orvel-cli ports: the serial ports of this computer, with the COM name the
// program knows them by and whether they can be used now.

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "core/link/PortList.h"

#include <QCommandLineParser>
#include <algorithm>

namespace {

QString stateText(TPortEntry::State state)
{
    switch (state) {
    case TPortEntry::Free:
        return QStringLiteral("free");
    case TPortEntry::Busy:
        return QStringLiteral("busy");
    case TPortEntry::NoPermission:
        return QStringLiteral("no permission");
    }
    return {};
}

} // namespace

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
    qsizetype nameWidth = 0, deviceWidth = 0, descriptionWidth = 0;
    for (const TPortEntry &p : ports) {
        nameWidth = std::max(nameWidth, p.comName.size());
        deviceWidth = std::max(deviceWidth, p.device.size());
        descriptionWidth = std::max(descriptionWidth, std::max<qsizetype>(p.description.size(), 1));
    }
    for (const TPortEntry &p : ports) {
        const QString description = p.description.isEmpty() ? QStringLiteral("-") : p.description;
        Out() << p.comName.leftJustified(nameWidth) << "  " << p.device.leftJustified(deviceWidth) << "  "
              << description.leftJustified(descriptionWidth) << "  " << stateText(p.state) << "\n";
    }
    if (AnyPortWithoutPermission(ports))
        Out() << "\nThis user may not open the ports marked \"no permission\": join the dialout group\n"
                 "(sudo usermod -aG dialout $USER), then log out and in again.\n";
    Out().flush();
    return ExitOk;
}
