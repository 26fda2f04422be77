// orvel-cli export: the channel table of a data file as CSV. Our own layout
// has one row per channel row (empty ones too), display texts as the table
// shows them; the interchange layout one row per channel in use.

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "core/interchange/ChannelFile.h"
#include "core/base/SafeSave.h"
#include "core/workspace/Workspace.h"

int RunExport(const QStringList &arguments)
{
    TCommandParser cmd(QStringLiteral("export"), QStringLiteral("Writes the channel table of a data file as CSV."),
                       QStringLiteral("FILE.dat"), QStringLiteral("The data file to export."));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The CSV file to write (- for standard output)."),
                                    QStringLiteral("channels.csv"));
    const QCommandLineOption layout(QStringLiteral("layout"),
                                    QStringLiteral("orvel (our own, the default) or interchange (the layout "
                                                   "of other programmers' channel lists, which import also reads)."),
                                    QStringLiteral("LAYOUT"), QStringLiteral("orvel"));
    cmd.parser().addOptions({output, layout});
    if (const int status = cmd.Parse(arguments); status >= 0)
        return status;
    if (!cmd.parser().isSet(output)) {
        Err() << "orvel-cli export: -o channels.csv is required" << Qt::endl;
        return ExitUsage;
    }
    const QString layoutName = cmd.parser().value(layout);
    const bool interchange = layoutName == QStringLiteral("interchange");
    if (!interchange && layoutName != QStringLiteral("orvel")) {
        Err() << "orvel-cli export: --layout is orvel or interchange, not \"" << Shown(layoutName) << "\"" << Qt::endl;
        return ExitUsage;
    }

    TWorkspace ws;
    PrepareWorkspace(ws);
    if (!LoadForCli(cmd.file(), ws))
        return ExitFailed;

    const QString csv = ChannelFileText(ws.Channels, interchange ? TChannelLayout::Interchange : TChannelLayout::Orvel);

    const QString target = cmd.parser().value(output);
    if (target == QStringLiteral("-")) {
        Out() << csv;
        Out().flush();
        return ExitOk;
    }
    QString error;
    if (!SaveWholeFile(target, csv.toUtf8(), &error))
        return Fail(QStringLiteral("%1: %2").arg(Escaped(target), error));
    return ExitOk;
}
