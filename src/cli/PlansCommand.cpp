// orvel-cli plans: the channel plans shipped with the programs and the
// user's own, as import --plan takes them.

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/PlansCommand.h"
#include "core/base/TextColumns.h"
#include "core/interchange/ChannelPlans.h"
#include "core/workspace/Workspace.h"

#include <QDir>

TCommandOptions PlansOptions()
{
    // The command has no options of its own; only the parser's standard ones apply.
    return {};
}

TPlanList CliPlanList(const TWorkspace &ws)
{
    // orvel-cli speaks English: the index's plain texts.
    TPlanList list = ListChannelPlans(ShippedPlansFolder(ws.All.AppFolder), OwnPlansFolder(), QString(), ws.Models);
    // A broken plan is only reported. The warnings go to stderr, so the table on stdout stays the
    // only output there.
    for (const TBrokenPlan &broken : list.broken)
        Err() << "orvel-cli: warning: " << FileFindingText(Escaped(QDir::toNativeSeparators(broken.path)), broken.finding)
              << Qt::endl;
    return list;
}

int RunPlans(const QStringList &arguments)
{
    TCommandParser cmd(QStringLiteral("plans"));
    // ParseOptions takes no file argument, so stray positional arguments are refused separately
    // below.
    if (const int status = cmd.ParseOptions(arguments); status >= 0)
        return status;
    if (!cmd.parser().positionalArguments().isEmpty()) {
        Err() << "orvel-cli plans: takes no arguments; see orvel-cli plans --help" << Qt::endl;
        return ExitUsage;
    }
    TWorkspace ws;
    PrepareWorkspace(ws);
    const TPlanList list = CliPlanList(ws);
    // The title row is aligned together with the plans' rows.
    QList<QStringList> rows{{QStringLiteral("NAME"), QStringLiteral("REGION"), QStringLiteral("CHANNELS"),
                             QStringLiteral("PLAN"), QStringLiteral("FILE")}};
    for (const TChannelPlan &plan : list.plans)
        rows.append({plan.id, plan.own ? QStringLiteral("(own)") : plan.region, QString::number(plan.channels),
                     Escaped(plan.name), Escaped(QDir::toNativeSeparators(plan.path))});
    for (const QString &line : AlignedColumns(rows))
        Out() << line << "\n";
    Out() << "\nYour own plans: any channel list of the interchange layout (*.csv) in "
          << Escaped(QDir::toNativeSeparators(OwnPlansFolder())) << Qt::endl;
    return ExitOk;
}
