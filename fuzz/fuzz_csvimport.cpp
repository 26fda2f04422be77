// Importing any bytes as a CSV channel table, in our own layout or the
// interchange layout: no crash; every record either lands in the table or is
// reported, and whatever lands saves cleanly; a channel list written from
// what landed reads back to the same table.

#include "FuzzTarget.h"
#include "core/interchange/ChannelImport.h"
#include "core/interchange/ChannelList.h"
#include "core/workspace/Workspace.h"
#include "core/workspace/DataFile.h"

namespace {

QList<QStringList> rowsOf(const TChannelStore &store)
{
    QList<QStringList> rows;
    for (int row = TChannelStore::HeaderRow; row < store.RowCount(); ++row)
        rows.append(store.RowTexts(row));
    return rows;
}

// Returns whether the text was a channel list (and so was taken as one).
bool importChannelList(const QString &text, TWorkspace &ws)
{
    QList<TCsvRecord> records;
    QString error;
    if (!ParseCsv(WithoutCommentLines(text), records, error) || records.isEmpty()
        || !IsChannelListHeader(records.first()))
        return false;
    const TChannelListImport result = ImportChannelList(records, ws.Channels, ws.All);
    for (const TImportFinding &note : result.notCarried + result.warnings)
        FUZZ_CHECK(note.line >= 1 && !ReasonText(note).isEmpty());
    const QList<QStringList> landed = rowsOf(ws.Channels);
    QList<TCsvRecord> written;
    FUZZ_CHECK(ParseCsv(ExportChannelList(ws.Channels), written, error));
    FUZZ_CHECK(ImportChannelList(written, ws.Channels, ws.All).notCarried.isEmpty());
    FUZZ_CHECK(rowsOf(ws.Channels) == landed);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    TWorkspace ws;
    BuildWorkspace(ws);
    StartWithModel(ws, *ws.Models.Item(0));
    const bool list = importChannelList(text, ws);
    QList<TCsvRecord> records;
    QString error;
    if (!ParseCsv(text, records, error)) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    for (const TCsvRecord &r : records)
        FUZZ_CHECK(r.line >= 1 && !r.fields.isEmpty());

    if (!list) {
        const TImportReport report = ImportChannels(records, ws.Channels, ws.All);
        if (!report.errors.isEmpty())
            return 0;
    }
    // Every channel the table now holds is one the codec can store.
    const QByteArray image = EncodeDataFile(ws, QDateTime(QDate(2026, 1, 2), QTime(3, 4)));
    TWorkspace back;
    BuildWorkspace(back);
    StartWithModel(back, *back.Models.Item(0));
    FUZZ_CHECK(DecodeDataFile(image, back).ok());
    for (int k = 1; k <= ws.Channels.ChannelCount(); ++k) {
        const int row = TChannelStore::RowOfChannel(k);
        FUZZ_CHECK(ws.Channels.Text(TChannelStore::ColRx, row) == back.Channels.Text(TChannelStore::ColRx, row));
    }
    return 0;
}
