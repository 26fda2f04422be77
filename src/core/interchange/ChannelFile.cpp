/*
 * Reads a channel CSV file, tells our layout from the interchange layout, and routes import and
 * export to ChannelImport or ChannelList by that layout. The records and layout that
 * ReadChannelFile finds feed ImportChannelFile, which fills a store; CopyChannels then carries
 * that store's channels into another one. Failures come back as findings in the result, not as
 * exceptions.
 */
#include "core/interchange/ChannelFile.h"

#include "core/base/BoundedRead.h"
#include "core/interchange/ChannelImport.h"
#include "core/interchange/ChannelList.h"
#include "core/base/AppState.h"
#include "core/editing/ChannelStore.h"

#include <QStringDecoder>
#include <algorithm>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Whether the records hold a channel row besides the header: a file that
// holds none would replace the channels with an empty table.
bool hasChannelRows(const QList<TCsvRecord> &records, bool headed)
{
    for (qsizetype i = headed ? 1 : 0; i < records.size(); ++i)
        for (const QString &field : records[i].fields)
            if (!field.trimmed().isEmpty())
                return true;
    return false;
}

} // namespace

TChannelFile ReadChannelFile(const QString &path)
{
    TChannelFile file;
    const TBoundedRead read = ReadFileBounded(path, kTextFileLimit);
    // Tested first so that a file over the limit is reported with the limit itself.
    if (read.status == TBoundedRead::TooLarge) {
        file.error = TImportFinding{0, TImportFindingKind::FileTooLarge, {QString::number(kTextFileLimit)}};
        return file;
    }
    if (!read.ok()) {
        file.error = TImportFinding{0, TImportFindingKind::FileUnreadable, {read.error}};
        return file;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(read.bytes);
    // Any invalid UTF-8 sequence refuses the whole file.
    if (utf8.hasError()) {
        file.error = TImportFinding{0, TImportFindingKind::NotUtf8, {}};
        return file;
    }
    int badLine = 0;
    // The interchange layout is tried first, on the text without its comment lines. If that parse
    // fails or the first record lacks Location and Frequency, the records are cleared and the full
    // text is parsed again as our layout, so badLine then comes from the second parse.
    if (ParseCsv(WithoutCommentLines(text), file.records, badLine) && !file.records.isEmpty()
        && IsChannelListHeader(file.records.first())) {
        file.layout = TChannelLayout::Interchange;
        if (!hasChannelRows(file.records, true))
            file.error = TImportFinding{0, TImportFindingKind::NoChannelRows, {}};
        return file;
    }
    file.records.clear();
    if (!ParseCsv(text, file.records, badLine))
        file.error = TImportFinding{badLine, TImportFindingKind::UnclosedQuote, {}};
    else if (file.records.isEmpty() || !hasChannelRows(file.records, IsChannelTableHeader(file.records.first())))
        file.error = TImportFinding{0, TImportFindingKind::NoChannelRows, {}};
    return file;
}

QString ChannelFileText(const TChannelStore &store, TChannelLayout layout)
{
    if (layout == TChannelLayout::Interchange)
        return ExportChannelList(store);
    // Our layout writes the header row and then every channel row, empty ones included.
    QString csv = CsvLine(store.RowTexts(TChannelStore::HeaderRow)) + kLineEnd;
    for (int k = 1; k <= store.ChannelCount(); ++k)
        csv += CsvLine(store.RowTexts(TChannelStore::RowOfChannel(k))) + kLineEnd;
    return csv;
}

TChannelFileImport ImportChannelFile(const TChannelFile &file, TChannelStore &store, const TALL &all,
                                     const TListChoice &choice)
{
    TChannelFileImport result;
    if (file.layout == TChannelLayout::Orvel) {
        // The rows are reset first because ImportChannels expects a store already reset for the
        // model.
        store.ResetRows();
        const TImportReport report = ImportChannels(file.records, store, all);
        result.errors = report.errors;
        result.notes = report.warnings;
        return result;
    }
    const TChannelListImport list = ImportChannelList(file.records, store, all, choice);
    result.notes = list.notCarried + list.warnings;
    // A stable sort keeps the not-carried findings ahead of the warnings of the same line, in the
    // order they were made.
    std::stable_sort(result.notes.begin(), result.notes.end(),
                     [](const TImportFinding &a, const TImportFinding &b) { return a.line < b.line; });
    // Taken, it would replace the table with an empty one, as a header alone
    // would; the notes say why each row was left out.
    if (list.channels == 0)
        result.errors = QList<TImportFinding>{{0, TImportFindingKind::NoneCarried, {}}} + result.notes;
    return result;
}

void CopyChannels(const TChannelStore &from, TChannelStore &to)
{
    to.BeginUpdate();
    // Only channels both stores have are copied: from a 10-channel store into an 8-channel one,
    // channels 1 to 8 are written.
    for (int k = 1; k <= std::min(from.ChannelCount(), to.ChannelCount()); ++k) {
        const int row = TChannelStore::RowOfChannel(k);
        to.SetChannel(row, from.ReadChannelRow(row));
    }
    to.EndUpdate();
}
