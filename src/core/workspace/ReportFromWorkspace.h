#pragma once
// Filling the report's datasets from a workspace, with the texts the
// windows show in the chosen language (its language file, read without the
// windows): the page header as the main window's model and band display
// shows it, the function settings as their dialog shows them, the channels
// as the channel table holds them.

#include "core/report/ChannelSheet.h"

#include <QDate>
#include <QString>

struct TWorkspace;

// The main window's captions of the model and band display: components of
// section fMainFrm, with their built-in texts.
namespace MainWindowTexts {
inline constexpr char Name[] = "fMainFrm";
inline constexpr char ModelLabel[] = "lMode";
inline constexpr char ModelCaption[] = "Model Type: ";
inline constexpr char BandLabel[] = "Label4";
inline constexpr char BandCaption[] = "Frequency: ";
} // namespace MainWindowTexts

// Rebuilds ws.Report for a print, a preview or a PDF: every row of myMain
// and myAdo deleted; the header row (ProductTitle, the model caption and
// ModelName, the band caption and BandText); the settings rows of ws.Fun
// under the dialog's caption (ShownSettings); the channel rows of
// ws.Channels, whose texts are the channel table's (UseChannelLanguage gives
// a store without a window them), and the name of the data file, fileName,
// when there is one. Reads ws.All's language file; changes nothing but
// ws.Report.
void FillReport(TWorkspace &ws, const QString &fileName = {});

// The channel sheet of what ws holds, in the language of ws.All, with the
// header the report has; fileName is the data file's name (empty: none).
TChannelSheet ChannelSheetOf(const TWorkspace &ws, const QString &fileName, const QDate &date);
