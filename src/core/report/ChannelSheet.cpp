/*
 * Assembles a channel sheet from an image and one language's texts. The header pairs come from the
 * report header plus the file name and date, followed by the column titles and one row of cell
 * texts per channel, then the shown settings and both messages.
 */
#include "core/report/ChannelSheet.h"

#include "core/editing/ChannelStore.h"

TChannelSheet ChannelSheetOf(const TImageValues &image, const TImageTexts &texts, const TReportHeader &header,
                             const QString &fileName, const QDate &date)
{
    const TLanguage &m = texts.messages;
    TChannelSheet sheet;
    sheet.title = header.title;
    sheet.header = {{header.modelCaption.trimmed(), header.modelName},
                    {header.bandCaption.trimmed(), header.bandText.trimmed()},
                    {m.SheetFile, fileName.isEmpty() ? QStringLiteral("-") : fileName},
                    {m.SheetDate, date.toString(Qt::ISODate)}};
    // Column titles are indexed from 0, so column col takes entry col - 1. QList::value gives an
    // empty title past the list's end.
    for (int col = TChannelStore::ColNumber; col <= TChannelStore::ColBusyLockout; ++col)
        sheet.columns.append(texts.channels.columnDefinitions.value(col - 1));
    // Channels count from 1. A number that image.Channel leaves empty still gets a row: its
    // number, then an empty text for each column from RX on.
    for (int k = 1; k <= int(image.channels.size()); ++k) {
        QStringList row{QString::number(k)};
        const std::optional<TChannelValues> channel = image.Channel(k);
        for (int col = TChannelStore::ColRx; col <= TChannelStore::ColBusyLockout; ++col)
            row.append(channel ? TChannelStore::CellText(*channel, col, texts.channels.texts) : QString());
        sheet.rows.append(row);
    }
    sheet.settings = ShownSettings(image.fun, texts.settings, m);
    sheet.messages = {{m.CompareMessageA, image.messages.MessageA}, {m.CompareMessageB, image.messages.MessageB}};
    return sheet;
}
