// orvel-cli report: the printed report of a data file, as a PDF. The report
// is filled from the data file and the language file's texts by the same
// core function as the desktop program's print, so the two give the same
// report in every language; no window is made.

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "core/base/Settings.h"
#include "core/editing/ChannelLanguage.h"
#include "core/localisation/Messages.h"
#include "core/workspace/Maindb.h"
#include "core/workspace/ReportFromWorkspace.h"
#include "core/workspace/Workspace.h"
#include "report/ChannelSheetRenderer.h"
#include "report/ReportRenderer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

namespace {

struct TReportOptions {
    QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")},
                              QStringLiteral("The PDF file to write."),
                              QStringLiteral("report.pdf")};
    QCommandLineOption language = LanguageOption(QStringLiteral("The report's"));
    QCommandLineOption sheet{QStringLiteral("sheet"),
                             QStringLiteral("Write the one-page channel sheet instead of the full report.")};
    QCommandLineOption paper{QStringLiteral("paper"),
                             QStringLiteral("The sheet's paper; from the locale when left out (Letter in the US and "
                                            "Canada, A4 elsewhere)."),
                             QStringLiteral("A4|Letter")};
};

} // namespace

TCommandOptions ReportOptions()
{
    const TReportOptions o;
    return {{o.output, o.language, o.sheet, o.paper}, QStringLiteral("FILE.dat"),
            QStringLiteral("The data file to report.")};
}

int RunReport(const QStringList &arguments)
{
    const TReportOptions o;
    TCommandParser cmd(QStringLiteral("report"));
    if (const int status = cmd.Parse(arguments); status >= 0)
        return status;
    if (!cmd.parser().isSet(o.output)) {
        Err() << "orvel-cli report: -o report.pdf is required" << Qt::endl;
        return ExitUsage;
    }
    // The report must never take the place of its own data file.
    const QFileInfo input(cmd.file());
    const QFileInfo target(cmd.parser().value(o.output));
    if (input.exists() && target.exists() && input.canonicalFilePath() == target.canonicalFilePath()) {
        Err() << "orvel-cli report: the report would overwrite its data file " << Escaped(cmd.file()) << Qt::endl;
        return ExitUsage;
    }

    const bool sheet = cmd.parser().isSet(o.sheet);
    QPageSize::PageSizeId paper = DefaultSheetPaper();
    if (cmd.parser().isSet(o.paper)) {
        const std::optional<QPageSize::PageSizeId> named = SheetPaperNamed(cmd.parser().value(o.paper));
        if (!sheet || !named) {
            Err() << "orvel-cli report: --paper takes A4 or Letter, for a --sheet" << Qt::endl;
            return ExitUsage;
        }
        paper = *named;
    }

    TWorkspace ws;
    PrepareWorkspace(ws);
    if (!LoadForCli(cmd.file(), ws))
        return ExitFailed;
    if (const int status = UseCliLanguage(cmd, o.language, ws); status != ExitOk)
        return status;
    QString error;
    const QString output = cmd.parser().value(o.output);
    if (sheet) {
        if (!WriteChannelSheetPdf(ChannelSheetOf(ws, input.fileName(), QDate::currentDate()), output, paper, &error))
            return Fail(Escaped(error)); // it names the path
        return ExitOk;
    }
    FillReport(ws, input.fileName());
    if (!WriteReportPdf(ws.Report, output, QDateTime::currentDateTime(), &error))
        return Fail(Escaped(error)); // it names the path
    return ExitOk;
}
