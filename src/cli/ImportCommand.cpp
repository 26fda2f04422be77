// orvel-cli import: builds a data file from a CSV channel table, in our own
// layout or the interchange layout (told apart by the header). Model, band,
// settings and messages come from --base, else from the chosen (or first)
// catalogue model with its default band and the default settings.

#include "core/interchange/ChannelImport.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "core/workspace/Workspace.h"
#include "core/workspace/DataFile.h"
#include "core/interchange/ChannelFile.h"
#include "core/interchange/ChannelList.h"
#include "core/localisation/Messages.h"
#include "core/image/ValueFormats.h"
#include "core/interchange/ChannelPlans.h"
#include "core/workspace/PlanTable.h"
#include "cli/PlansCommand.h"

#include <QDir>

#include <algorithm>

namespace {

// Every import option. Each path of RunImport rejects the ones that do not belong to it: --tone
// without --plan, --base with --plan or with --model, and --from outside the interchange layout.
struct TImportOptions {
    QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")},
                              QStringLiteral("The data file to write."),
                              QStringLiteral("FILE.dat")};
    QCommandLineOption base{QStringLiteral("base"),
                            QStringLiteral("Take model, band, settings and messages from this data file."),
                            QStringLiteral("OLD.dat")};
    QCommandLineOption model{QStringLiteral("model"),
                             QStringLiteral("Model code (6842 UHF, 6841 VHF); the first model when omitted."),
                             kModelCodeValue.toString()};
    QCommandLineOption band{QStringLiteral("band"),
                            QStringLiteral("Band of the model, such as \"450 - 470MHz\"; its default band when omitted."),
                            kBandValue.toString()};
    QCommandLineOption strict{
        QStringLiteral("strict"),
        QStringLiteral("Interchange layout: write nothing (exit 1) when anything cannot be carried.")};
    QCommandLineOption from{QStringLiteral("from"),
                            QStringLiteral("Interchange layout: the row of this Location becomes channel 1; the rows "
                                           "before it are not chosen."),
                            QStringLiteral("LOCATION")};
    QCommandLineOption verbose{QStringLiteral("verbose"),
                               QStringLiteral("Print every finding, not only the first lines.")};
    QCommandLineOption plan{QStringLiteral("plan"),
                            QStringLiteral("Make the table from a channel plan (see orvel-cli plans) instead of a "
                                           "CSV file."),
                            QStringLiteral("NAME")};
    QCommandLineOption tone{QStringLiteral("tone"),
                            QStringLiteral("With --plan: this CTCSS tone or DCS code (67.0, D023N) on every channel."),
                            QStringLiteral("TONE")};
};

// What an import of a long list says at most, summary lines included,
// without --verbose.
constexpr qsizetype kLinesShown = 10;

// "450-470mhz" finds "450 - 470MHz": blanks and case do not matter.
QString findBand(const TMacType &model, const QString &wanted)
{
    // Takes the first band of model.Bands whose key matches, and gives an empty string when none
    // does. The caller treats an empty result as an unknown band.
    auto key = [](QString s) { return s.remove(u' ').toLower(); };
    for (const QString &band : model.Bands)
        if (key(band) == key(wanted))
            return band;
    return {};
}

// An interchange file into the workspace: what cannot be carried is a
// warning, or with strict refuses the file; a file of which no row becomes
// a channel is refused. One summary line per reason
// comes first, then the findings by line; at most kLinesShown lines in all
// unless verbose.
int importChannelList(const QList<TCsvRecord> &records, TWorkspace &ws, const QString &file, bool strict,
                      const TListChoice &choice, bool verbose)
{
    // Fills ws.Channels and ws.All from the records. Both notCarried and warnings are reported
    // below.
    const TChannelListImport result = ImportChannelList(records, ws.Channels, ws.All, choice);
    const QString shownFile = Escaped(file);
    QList<TImportFinding> findings = result.notCarried + result.warnings;
    // The stable sort orders findings by line and keeps, within one line, the not-carried findings
    // before the warnings.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const TImportFinding &a, const TImportFinding &b) { return a.line < b.line; });
    QStringList lines;
    const QList<TFindingSummary> summaries = SummariseFindings(findings);
    // A single finding is its own summary.
    if (findings.size() > 1)
        for (const TFindingSummary &summary : summaries)
            lines.append(shownFile + QStringLiteral(": ") + SummaryText(summary));
    // Summary lines come first; the findings follow them.
    const qsizetype summaryLines = lines.size();
    for (const TImportFinding &finding : findings)
        lines.append(FileFindingText(shownFile, finding));
    // For example, 3 summaries and 20 findings make 23 lines, which exceed 10. ShownLines then
    // gets a limit of max(9, 3) = 9 and the "... and N more" text. The limit never falls below the
    // number of summaries.
    if (!verbose && lines.size() > std::max(kLinesShown, summaryLines)) {
        const auto more = [&shownFile](qsizetype count) {
            return shownFile + QStringLiteral(" ... and %1 more (--verbose shows them)").arg(count);
        };
        lines = ShownLines(lines, more, std::max(kLinesShown - 1, summaryLines));
    }
    // Rows left out by --from were chosen so: they never refuse the file.
    const auto lost = std::count_if(result.notCarried.begin(), result.notCarried.end(), [](const TImportFinding &f) {
        return f.kind != TImportFindingKind::NotChosen;
    });
    // No channel at all would replace the target with an empty table, as a
    // header alone would: refused the same way, after saying why.
    const bool noneCarried = result.channels == 0;
    // A list of which no row becomes a channel is refused even without --strict.
    const bool refuse = (strict && lost > 0) || noneCarried;
    // The "warning:" prefix is used only when the file will still be written.
    const QString kind = refuse ? QStringLiteral("orvel-cli: ") : QStringLiteral("orvel-cli: warning: ");
    for (const QString &line : lines)
        Err() << kind << line << Qt::endl;
    // The no-channel reason takes precedence over the --strict message when both apply.
    if (noneCarried)
        return Fail(FileFindingText(shownFile, {0, TImportFindingKind::NoneCarried, {}}));
    if (refuse)
        return Fail(QStringLiteral("nothing written: %1 %2 cannot be carried (--strict)")
                        .arg(lost)
                        .arg(lost == 1 ? QStringLiteral("value") : QStringLiteral("values")));
    return ExitOk;
}

// --from into choice: ExitOk, or ExitUsage when no row of the list has that
// Location.
int takeFrom(const QString &from, const QList<TCsvRecord> &records, const QString &file, TListChoice &choice)
{
    bool ok = false;
    // A --from value that is not an integer counts as not listed and gives the same usage error.
    const qint64 location = from.toLongLong(&ok);
    // records.begin() + 1 skips the first record, the header, so only data rows are searched for
    // the Location.
    const bool listed = ok && std::any_of(records.begin() + 1, records.end(), [&](const TCsvRecord &r) {
        return RowLocation(records, r) == location;
    });
    if (!listed) {
        Err() << "orvel-cli import: --from " << Shown(from) << ": no row of " << Escaped(file)
              << " has that Location" << Qt::endl;
        return ExitUsage;
    }
    choice.fromLocation = location;
    return ExitOk;
}

int save(const QString &target, TWorkspace &ws)
{
    // The target path is escaped in the failure message.
    const TDataFileResult saved = SaveDataFile(target, ws);
    if (!saved.ok())
        return Fail(QStringLiteral("%1: %2").arg(Escaped(target), saved.detail));
    return ExitOk;
}

// import --plan: a new table of the plan's model (or --model) and of a band
// that holds the plan (or --band), its channels from the plan's rows (from
// --from on), each with --tone.
int importPlan(TCommandParser &cmd, const TImportOptions &o)
{
    // Every usage check comes before the workspace is prepared or any plan is read.
    QCommandLineParser &p = cmd.parser();
    if (!p.positionalArguments().isEmpty()) {
        Err() << "orvel-cli import: --plan takes no CSV file; see orvel-cli import --help" << Qt::endl;
        return ExitUsage;
    }
    if (!p.isSet(o.output)) {
        Err() << "orvel-cli import: -o FILE.dat is required" << Qt::endl;
        return ExitUsage;
    }
    if (p.isSet(o.base)) {
        Err() << "orvel-cli import: --plan makes a new table: --base does not go with it" << Qt::endl;
        return ExitUsage;
    }
    QString tone;
    if (p.isSet(o.tone)) {
        // Both a rejected value and an empty result are usage errors. Without --tone, tone stays
        // empty and is still passed on to every channel.
        const std::optional<QString> checked = CheckToneText(p.value(o.tone));
        if (!checked || checked->isEmpty()) {
            Err() << "orvel-cli import: --tone " << Shown(p.value(o.tone))
                  << " is not a CTCSS tone or a DCS code such as 67.0 or D023N" << Qt::endl;
            return ExitUsage;
        }
        tone = *checked;
    }

    TWorkspace ws;
    PrepareWorkspace(ws);
    const TPlanList plans = CliPlanList(ws);
    const TChannelPlan *plan = FindPlan(plans, p.value(o.plan));
    if (!plan)
        return Fail(QStringLiteral("there is no channel plan \"%1\" (orvel-cli plans lists them)")
                        .arg(Shown(p.value(o.plan))));
    // The model comes from --model when set, otherwise from the plan. Only an explicit unknown
    // --model gets its own message.
    const TMacType *model = p.isSet(o.model) ? ws.Models.FindByCode(p.value(o.model))
                                             : ModelForPlan(plan->file, ws.Models);
    if (p.isSet(o.model) && !model)
        return Fail(QStringLiteral("unknown model code \"%1\"").arg(Shown(p.value(o.model))));
    // frequencies is empty when there is no model or no plan channel fits it. After this check,
    // model is therefore never null.
    const QList<double> frequencies = model ? PlanFrequencies(plan->file, *model) : QList<double>();
    if (frequencies.isEmpty())
        return Fail(QStringLiteral("no channel of the plan %1 fits %2")
                        .arg(plan->id, model ? QStringLiteral("the ") + model->Name : QStringLiteral("any model")));
    const QString holding = BandHolding(*model, model->DefaultBand, frequencies);
    // When no band holds the plan, the default band is used and a warning follows.
    QString band = holding.isEmpty() ? model->DefaultBand : holding;
    // An explicit --band replaces this choice, and must name one of the model's bands.
    if (p.isSet(o.band)) {
        band = findBand(*model, p.value(o.band));
        if (band.isEmpty())
            return Fail(QStringLiteral("\"%1\" is not a band of the %2 (%3)")
                            .arg(Shown(p.value(o.band)), model->Name, model->Bands.join(QStringLiteral(", "))));
    }
    if (holding.isEmpty())
        Err() << "orvel-cli: warning: no band of the " << model->Name << " holds every frequency of " << plan->id
              << Qt::endl;
    else if (band != holding && BandHolding(*model, band, frequencies) != band)
        Err() << "orvel-cli: warning: the band " << band << " does not hold every frequency of " << plan->id
              << ": the band " << holding << " does" << Qt::endl;

    TListChoice choice;
    // The Location is looked for in the plan's own records, and errors name the plan id.
    if (p.isSet(o.from))
        if (const int status = takeFrom(p.value(o.from), plan->file.records, plan->id, choice); status != ExitOk)
            return status;
    // The table is started with the model and band before the rows are imported into it.
    StartPlanTable(ws, *model, band);
    const int status = importChannelList(plan->file.records, ws, QDir::toNativeSeparators(plan->path),
                                         p.isSet(o.strict), choice, p.isSet(o.verbose));
    if (status != ExitOk)
        return status;
    // The tone is set after the import, so it covers every channel the plan carried.
    SetToneOfEveryChannel(ws.Channels, tone);
    // The plan and the chosen model and band are printed on stdout before the file is saved.
    Out() << plan->id << ": " << plan->name << ", " << model->Name << ", band " << band << Qt::endl;
    return save(p.value(o.output), ws);
}

} // namespace

// "channels.csv" is the file argument of plain import; --plan takes none.
TCommandOptions ImportOptions()
{
    const TImportOptions o;
    return {{o.output, o.base, o.model, o.band, o.strict, o.from, o.verbose, o.plan, o.tone},
            QStringLiteral("channels.csv"),
            QStringLiteral("The CSV file to import.")};
}

int RunImport(const QStringList &arguments)
{
    const TImportOptions o;
    TCommandParser cmd(QStringLiteral("import"));
    // ParseOptions first, so that --plan can be seen before the CSV argument is required. Only
    // without --plan does Parse go on to the file argument.
    if (const int status = cmd.ParseOptions(arguments); status >= 0)
        return status;
    if (cmd.parser().isSet(o.plan))
        return importPlan(cmd, o);
    if (const int status = cmd.Parse(arguments); status >= 0)
        return status;
    QCommandLineParser &p = cmd.parser();
    if (p.isSet(o.tone)) {
        Err() << "orvel-cli import: --tone goes with --plan" << Qt::endl;
        return ExitUsage;
    }
    if (!p.isSet(o.output)) {
        Err() << "orvel-cli import: -o FILE.dat is required" << Qt::endl;
        return ExitUsage;
    }
    if (p.isSet(o.base) && p.isSet(o.model)) {
        Err() << "orvel-cli import: --base and --model exclude each other" << Qt::endl;
        return ExitUsage;
    }

    TWorkspace ws;
    PrepareWorkspace(ws);
    // With --base the file is loaded whole; with --model the table starts on that model. With
    // neither, the workspace stays as PrepareWorkspace left it.
    if (p.isSet(o.base)) {
        if (!LoadForCli(p.value(o.base), ws))
            return ExitFailed;
    } else if (p.isSet(o.model)) {
        const TMacType *chosen = ws.Models.FindByCode(p.value(o.model));
        if (!chosen)
            return Fail(QStringLiteral("unknown model code \"%1\"").arg(Shown(p.value(o.model))));
        StartWithModel(ws, *chosen);
    }
    if (p.isSet(o.band)) {
        // The band is looked for on the current model, which is the one from --base or --model
        // when either was given.
        const QString text = findBand(*ws.All.CurrentModel, p.value(o.band));
        if (text.isEmpty())
            return Fail(QStringLiteral("\"%1\" is not a band of the %2 (%3)")
                            .arg(Shown(p.value(o.band)), ws.All.ModelName,
                                 ws.All.CurrentModel->Bands.join(QStringLiteral(", "))));
        SelectBand(ws.All, text);
    }

    // ReadChannelFile reads the CSV and tells which layout it is in. An unreadable file ends the
    // command before the workspace is changed.
    const TChannelFile file = ReadChannelFile(cmd.file());
    if (!file.ok())
        return Fail(FileFindingText(Escaped(cmd.file()), *file.error));
    const QList<TCsvRecord> &records = file.records;
    if (file.layout == TChannelLayout::Interchange) {
        TListChoice choice;
        if (p.isSet(o.from))
            if (const int status = takeFrom(p.value(o.from), records, cmd.file(), choice); status != ExitOk)
                return status;
        // An interchange list is saved only when importChannelList returns ExitOk.
        const int status = importChannelList(records, ws, cmd.file(), p.isSet(o.strict), choice, p.isSet(o.verbose));
        if (status != ExitOk)
            return status;
        return save(p.value(o.output), ws);
    }
    if (p.isSet(o.from)) {
        Err() << "orvel-cli import: --from takes a Location: only a list in the interchange layout has them"
              << Qt::endl;
        return ExitUsage;
    }
    if (p.isSet(o.base))
        ws.Channels.ResetRows(); // the channels come from the CSV alone
    // Warnings are always printed. Any error refuses the whole file, and nothing is saved.
    const TImportReport report = ImportChannels(records, ws.Channels, ws.All);
    const QString shownFile = Escaped(cmd.file());
    for (const TImportFinding &warning : report.warnings)
        Err() << "orvel-cli: warning: " << FileFindingText(shownFile, warning) << Qt::endl;
    if (!report.errors.isEmpty()) {
        QStringList errors;
        for (const TImportFinding &error : report.errors)
            errors.append(FileFindingText(shownFile, error));
        const auto more = [&shownFile](qsizetype count) { return shownFile + QStringLiteral(" ... and %1 more").arg(count); };
        // ShownLines is called here without an explicit limit and with a "more" text that has no
        // --verbose hint.
        for (const QString &line : ShownLines(errors, more))
            Err() << "orvel-cli: " << line << Qt::endl;
        // Counts refused rows, not errors: one row with several bad values gives "1 row".
        const qsizetype refused = report.refusedLines.size();
        return Fail(QStringLiteral("nothing written: %1 %2 could not be taken")
                        .arg(refused)
                        .arg(refused == 1 ? QStringLiteral("row") : QStringLiteral("rows")));
    }

    // Reached only when no error was found.
    return save(p.value(o.output), ws);
}
