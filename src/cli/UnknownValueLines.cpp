/*
 * Each image finding becomes one English line through Line; the two public functions differ only
 * in where the model's name and frequency limits come from, the workspace's own model or a radio's
 * model passed in. PrintUnknownValues writes a lead and the shortened list on the error stream.
 */
#include "cli/UnknownValueLines.h"

#include "cli/CliSupport.h"
#include "core/base/MacType.h"
#include "core/localisation/Messages.h"
#include "core/workspace/Workspace.h"

namespace {

QString Line(const TImageFinding &f, const TWorkspace &ws, const QString &modelName, double lower, double upper)
{
    // Built before the switch; the Setting case uses neither prefix nor field.
    const QString channel = QStringLiteral("channel %1: ").arg(f.channel);
    const QString field = FieldTitle(f.field, ws.Channels);
    switch (f.kind) {
    case TImageFinding::Setting:
        return QStringLiteral("setting %1 is %2, none of its values").arg(SettingName(f.setting), f.value);
    case TImageFinding::NoChannel:
        return channel + QStringLiteral("the bytes %1 are no channel").arg(f.value);
    case TImageFinding::Unreadable:
        return channel + QStringLiteral("%1 holds the bytes %2, no value").arg(field, f.value);
    case TImageFinding::OutsideModel:
        // The limits are doubles, so each gets its own arg call after the three strings.
        return channel + QStringLiteral("%1 %2 lies outside what the %3 accepts (%4 - %5 MHz)")
                             .arg(field, f.value, modelName)
                             .arg(lower)
                             .arg(upper);
    case TImageFinding::OffStep:
        return channel + QStringLiteral("%1 %2 is not on the channel step").arg(field, f.value);
    case TImageFinding::UnknownTone:
        return channel + QStringLiteral("%1 %2 is no tone the channel table takes").arg(field, f.value);
    case TImageFinding::OutsideBand: // held to the band of the data written: the workspace's
        return channel + QStringLiteral("%1 %2 lies outside the radio's band %3").arg(field, f.value, ws.All.BandText);
    }
    // Reached only for a kind outside the cases above, giving an empty line.
    return {};
}

} // namespace

QStringList UnknownValueLines(const QList<TImageFinding> &findings, const TWorkspace &ws)
{
    QStringList lines;
    for (const TImageFinding &f : findings)
        lines.append(Line(f, ws, ws.All.ModelName, ws.All.ModelLowerLimit, ws.All.ModelUpperLimit));
    return lines;
}

QStringList UnknownValueLines(const QList<TImageFinding> &findings, const TWorkspace &ws, const TMacType &model)
{
    QStringList lines;
    for (const TImageFinding &f : findings)
        lines.append(Line(f, ws, model.Name, model.LowerLimit, model.UpperLimit));
    return lines;
}

void PrintUnknownValues(const QString &lead, const QList<TImageFinding> &findings, const TWorkspace &ws)
{
    // Output-stream text is flushed first so it does not land after the list when both streams
    // share a terminal.
    Out().flush();
    QTextStream &err = Err();
    err << "orvel-cli: " << lead << "\n";
    // ShownLines keeps the first lines and closes with "and N more" for the rest.
    const QStringList lines = ShownLines(UnknownValueLines(findings, ws),
                                         [](qsizetype more) { return QStringLiteral("and %1 more").arg(more); });
    for (const QString &line : lines)
        err << "  " << line << "\n";
    err.flush();
}
