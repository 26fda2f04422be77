/*
 * Fills the report's datasets and builds the channel sheet from a workspace, with captions read
 * from the language file of ws.All.LanguageName. HeaderOf builds the header both share. FillReport
 * empties both datasets, writes the one main row, then appends the settings rows and after them
 * the channel rows.
 */
#include "core/workspace/ReportFromWorkspace.h"

#include "core/image/FunctionSettings.h"
#include "core/localisation/Messages.h"
#include "core/localisation/WindowTexts.h"
#include "core/workspace/ImageContent.h"
#include "core/workspace/Workspace.h"

namespace {

TReportHeader HeaderOf(const TALL &all, const QString &languageFile)
{
    namespace M = MainWindowTexts;
    // The fMainFrm section of the language file. The second argument of each Caption call is the
    // text used when the file gives none.
    const TWindowTexts main(languageFile, QString::fromLatin1(M::Name));
    TReportHeader header;
    header.title = all.ProductTitle;
    header.modelCaption = main.Caption(QString::fromLatin1(M::ModelLabel), QString::fromLatin1(M::ModelCaption));
    header.modelName = all.ModelName;
    header.bandCaption = main.Caption(QString::fromLatin1(M::BandLabel), QString::fromLatin1(M::BandCaption));
    header.bandText = all.BandText;
    return header;
}

} // namespace

void FillReport(TWorkspace &ws, const QString &fileName)
{
    const QString languageFile = LanguageFilePath(ws.All.AppFolder, ws.All.LanguageName);
    TReportData &report = ws.Report;
    // Both datasets are emptied first, so a repeated print or preview does not append to the last
    // one.
    report.myAdo.Clear();
    report.myMain.Clear();
    TReportHeader header = HeaderOf(ws.All, languageFile);
    // The file caption comes from the loaded message table, not from a window section of the
    // language file.
    header.fileCaption = ws.Language.SheetFile;
    header.fileName = fileName;
    FillMainRow(report.myMain, header);

    const TWindowTexts settings(languageFile, QString::fromLatin1(FunctionSettingsWindow::Name));
    AppendSettingsRows(report.myAdo, settings.WindowCaption(QString::fromLatin1(FunctionSettingsWindow::Caption)),
                       ShownSettings(ws.Fun, settings, ws.Language));
    AppendChannelRows(report.myAdo, ws.Language, ws.Channels);
}

TChannelSheet ChannelSheetOf(const TWorkspace &ws, const QString &fileName, const QDate &date)
{
    const QString languageFile = LanguageFilePath(ws.All.AppFolder, ws.All.LanguageName);
    // Goes through ImageOf, so a workspace without a model gives an empty image to the sheet.
    return ChannelSheetOf(ImageOf(ws), TImageTexts(languageFile, ws.Language), HeaderOf(ws.All, languageFile),
                          fileName, date);
}
