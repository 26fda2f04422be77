#pragma once
// The one-page channel sheet for the bench and the customer: every channel
// of the model with every column of the channel table (RX, TX, tones, TX
// power, W/N, Scan Add, Beat Shift, Busy Lockout) with the model, the
// band, the file's name and the date above, and the function settings and
// messages below, as texts in one language. report/ChannelSheetRenderer
// paints it.

#include "core/image/FunctionSettings.h"
#include "core/image/ImageValues.h"
#include "core/report/ImageTexts.h"
#include "core/report/ReportData.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

struct TChannelSheet {
    QString title;                             // the product title
    QList<std::pair<QString, QString>> header; // caption (with its colon), value: model, band, file, date
    QStringList columns;                       // the titles of the channel table's columns, in its order
    QList<QStringList> rows;                   // a row per channel; an empty channel has its number only
    std::vector<TSettingRow> settings;         // every function setting, in the settings table's order
    QList<std::pair<QString, QString>> messages;
};

// The sheet of image with the title, model and band of header (as the main
// window shows them), from fileName (its name only; empty for a table never
// saved) on date.
TChannelSheet ChannelSheetOf(const TImageValues &image, const TImageTexts &texts, const TReportHeader &header,
                             const QString &fileName, const QDate &date);
