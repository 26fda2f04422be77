/*
 * Lays out the connection check's report as columns of text. Verdicts and titles are padded to the
 * widest text any verdict or step kind has in the current language, so the step lines of every
 * report line up. VerdictText and StepTitle map a numeric verdict or kind onto consecutive message
 * ids, counting from VerdictOk and StepPort.
 */
#include "core/link/CheckReportText.h"

#include "core/link/ConnectionCheck.h"
#include "core/localisation/CheckTexts.h"

#include <algorithm>

namespace {

const QString kIndent = QStringLiteral("  ");
const QString kGap = QStringLiteral("  ");

qsizetype verdictWidth(const TCheckTexts &texts)
{
    qsizetype width = 0;
    // Every verdict from Ok to Unknown is measured, so the column fits the longest one even when a
    // report uses none of it.
    for (int v = TCheckStep::Ok; v <= TCheckStep::Unknown; ++v)
        width = std::max(width, VerdictText(v, texts).size());
    return width;
}

qsizetype titleWidth(const TCheckTexts &texts)
{
    qsizetype width = 0;
    for (int k = TCheckStep::Port; k <= TCheckStep::Radio; ++k)
        width = std::max(width, StepTitle(k, texts).size());
    return width;
}

} // namespace

QString VerdictText(int verdict, const TCheckTexts &texts)
{
    return texts(CheckText(int(CheckText::VerdictOk) + verdict));
}

QString StepTitle(int kind, const TCheckTexts &texts)
{
    return texts(CheckText(int(CheckText::StepPort) + kind));
}

QString CheckHeadLine(const TCheckReport &report)
{
    return report.port;
}

QStringList CheckStepLines(const TCheckStep &step, const TCheckTexts &texts)
{
    const qsizetype verdicts = verdictWidth(texts);
    const qsizetype titles = titleWidth(texts);
    QStringList lines{kIndent + VerdictText(step.verdict, texts).leftJustified(verdicts) + kGap
                      + StepTitle(step.kind, texts).leftJustified(titles) + kGap + step.seen};
    // Advice lines start where the seen text begins: the indent, both column widths and both gaps.
    // Advice holding several lines gives one output line for each.
    const QString under(kIndent.size() + verdicts + kGap.size() + titles + kGap.size(), u' ');
    if (!step.advice.isEmpty())
        for (const QString &advice : step.advice.split(u'\n'))
            lines.append(under + advice);
    return lines;
}

QString CheckLastLine(const TCheckReport &report)
{
    return kIndent + report.summary;
}

QStringList CheckReportLines(const TCheckReport &report, const TCheckTexts &texts)
{
    QStringList lines{CheckHeadLine(report)};
    for (const TCheckStep &step : report.steps)
        lines += CheckStepLines(step, texts);
    if (report.finished)
        lines.append(CheckLastLine(report));
    return lines;
}
