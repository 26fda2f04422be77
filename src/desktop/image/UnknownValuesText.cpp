#include "desktop/image/UnknownValuesText.h"

#include "core/image/FunctionSettings.h"
#include "core/link/WriteCheck.h"
#include "core/localisation/Messages.h"
#include "core/localisation/WindowTexts.h"
#include "core/workspace/Workspace.h"

#include <algorithm>

namespace {

QString Line(const TImageFinding &finding, const TWindowTexts &settings, const TWorkspace &ws)
{
    QString name;
    switch (finding.kind) {
    case TImageFinding::Setting:
        name = SettingCaption(finding.setting, settings);
        break;
    case TImageFinding::NoChannel:
    case TImageFinding::Unreadable:
    case TImageFinding::OutsideModel:
    case TImageFinding::OffStep:
    case TImageFinding::UnknownTone:
    case TImageFinding::OutsideBand:
        // The Channel message ends with its own blank where the language wants one.
        name = ws.Language.Channel + QString::number(finding.channel);
        if (finding.field != TImageFinding::NoField)
            name += u' ' + FieldTitle(finding.field, ws.Channels);
        break;
    }
    // A write's check holds the channels to the band of the data written.
    const QString value = finding.kind == TImageFinding::OutsideBand
        ? ws.Language.OutsideBandValue.arg(finding.value, ws.All.BandText)
        : finding.value;
    return name + QStringLiteral(": ") + value;
}

} // namespace

QStringList UnknownValueTexts(const QList<TImageFinding> &findings, const TWorkspace &ws)
{
    // The captions as the function settings dialog shows them in the
    // language shown, from the settings table the dialog is built from.
    const TWindowTexts settings(LanguageFilePath(ws.All.AppFolder, ws.All.LanguageName),
                                QString::fromLatin1(FunctionSettingsWindow::Name));
    QStringList lines;
    for (const TImageFinding &finding : findings)
        lines.append(Line(finding, settings, ws));
    return lines;
}

QString UnknownValuesMessage(const QString &lead, const QList<TImageFinding> &findings, const TWorkspace &ws)
{
    return ListMessage(lead, UnknownValueTexts(findings, ws), ws.Language);
}

QString WriteQuestion(const QList<TImageFinding> &findings, const TWorkspace &ws)
{
    const bool onlyBand = KindOfFindings(findings) == TWriteFindings::OutsideBandOnly;
    const QString lead = onlyBand ? ws.Language.WriteOutsideBand.arg(ws.All.BandText) : ws.Language.WriteUnknown;
    return UnknownValuesMessage(lead, findings, ws);
}
