#include "desktop/image/UnknownValuesText.h"

#include "core/localisation/Messages.h"
#include "core/workspace/Workspace.h"
#include "desktop/image/BFunSet.h"

namespace {

QString Line(const TImageFinding &finding, const TfBFunSet &settings, const TWorkspace &ws)
{
    QString name;
    switch (finding.kind) {
    case TImageFinding::Setting:
        name = settings.FieldCaption(finding.setting);
        break;
    case TImageFinding::NoChannel:
    case TImageFinding::Unreadable:
    case TImageFinding::OutsideModel:
    case TImageFinding::OffStep:
    case TImageFinding::UnknownTone:
        // The Channel message ends with its own blank where the language wants one.
        name = ws.Language.Channel + QString::number(finding.channel);
        if (finding.field != TImageFinding::NoField)
            name += u' ' + FieldTitle(finding.field, ws.Channels);
        break;
    }
    return name + QStringLiteral(": ") + finding.value;
}

} // namespace

QStringList UnknownValueTexts(const QList<TImageFinding> &findings, TWorkspace &ws)
{
    // The captions as the dialog shows them, translated as it would be.
    TfBFunSet settings(ws);
    settings.Prepare();
    QStringList lines;
    for (const TImageFinding &finding : findings)
        lines.append(Line(finding, settings, ws));
    return lines;
}

QString UnknownValuesMessage(const QString &lead, const QList<TImageFinding> &findings, TWorkspace &ws)
{
    return ListMessage(lead, UnknownValueTexts(findings, ws), ws.Language);
}
