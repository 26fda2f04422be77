// orvel-cli export: the channel table of a data file as CSV. Our own layout
// has one row per channel row (empty ones too), display texts as the table
// shows them; the interchange layout one row per channel in use.

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "core/interchange/ChannelFile.h"
#include "core/base/SafeSave.h"
#include "core/workspace/Workspace.h"

namespace {

// --layout defaults to "orvel", so it is always set when the parser asks for its value.
struct TExportOptions {
    QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")},
                              QStringLiteral("The CSV file to write (- for standard output)."),
                              QStringLiteral("channels.csv")};
    QCommandLineOption layout{QStringLiteral("layout"),
                              QStringLiteral("orvel (our own, the default) or interchange (the layout of other "
                                             "programmers' channel lists, which import also reads)."),
                              QStringLiteral("orvel|interchange"), QStringLiteral("orvel")};
};

} // namespace

TCommandOptions ExportOptions()
{
    const TExportOptions o;
    return {{o.output, o.layout}, QStringLiteral("FILE.dat"), QStringLiteral("The data file to export.")};
}

int RunExport(const QStringList &arguments)
{
    const TExportOptions o;
    TCommandParser cmd(QStringLiteral("export"));
    // Parse, unlike the ParseOptions of detect, is followed by cmd.file(), the data file argument.
    if (const int status = cmd.Parse(arguments); status >= 0)
        return status;
    // -o is required even for standard output, which is written as "-o -".
    if (!cmd.parser().isSet(o.output)) {
        Err() << "orvel-cli export: -o channels.csv is required" << Qt::endl;
        return ExitUsage;
    }
    const QString layoutName = cmd.parser().value(o.layout);
    // The layout names are compared exactly: "Interchange" or "ORVEL" is a usage error.
    const bool interchange = layoutName == QStringLiteral("interchange");
    if (!interchange && layoutName != QStringLiteral("orvel")) {
        Err() << "orvel-cli export: --layout is orvel or interchange, not \"" << Shown(layoutName) << "\"" << Qt::endl;
        return ExitUsage;
    }

    TWorkspace ws;
    PrepareWorkspace(ws);
    // LoadForCli reports why the load failed, so only the status is returned here.
    if (!LoadForCli(cmd.file(), ws))
        return ExitFailed;

    // The CSV is built whole in memory before anything is written, so a failing load never touches
    // the target.
    const QString csv = ChannelFileText(ws.Channels, interchange ? TChannelLayout::Interchange : TChannelLayout::Orvel);

    const QString target = cmd.parser().value(o.output);
    // With "-" the CSV goes to stdout unchanged. Otherwise it is saved as UTF-8, and a failure is
    // shown with the escaped path in front of the error text.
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
