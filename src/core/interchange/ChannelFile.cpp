#include "core/interchange/ChannelFile.h"

#include "core/base/BoundedRead.h"
#include "core/base/ShownText.h"
#include "core/interchange/ChannelImport.h"
#include "core/interchange/ChannelList.h"
#include "core/workspace/Workspace.h"

#include <QStringDecoder>
#include <algorithm>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

QString NoteText(const TChannelListNote &note)
{
    return QStringLiteral("line %1: %2").arg(note.line).arg(note.reason);
}

} // namespace

TChannelFile ReadChannelFile(const QString &path)
{
    TChannelFile file;
    const TBoundedRead read = ReadFileBounded(path, kTextFileLimit);
    if (read.status == TBoundedRead::TooLarge) {
        file.error = QStringLiteral("%1: %2, which no channel table is").arg(Escaped(path), TooLargeText(kTextFileLimit));
        return file;
    }
    if (!read.ok()) {
        file.error = QStringLiteral("%1: %2").arg(Escaped(path), read.error);
        return file;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(read.bytes);
    if (utf8.hasError()) {
        file.error = QStringLiteral("%1: not UTF-8 text").arg(Escaped(path));
        return file;
    }
    QString error;
    if (ParseCsv(WithoutCommentLines(text), file.records, error) && !file.records.isEmpty()
        && IsChannelListHeader(file.records.first())) {
        file.layout = TChannelLayout::Interchange;
        return file;
    }
    file.records.clear();
    if (!ParseCsv(text, file.records, error))
        file.error = QStringLiteral("%1 %2").arg(Escaped(path), error);
    return file;
}

QString ChannelFileText(const TChannelStore &store, TChannelLayout layout)
{
    if (layout == TChannelLayout::Interchange)
        return ExportChannelList(store);
    QString csv = CsvLine(store.RowTexts(TChannelStore::HeaderRow)) + kLineEnd;
    for (int k = 1; k <= store.ChannelCount(); ++k)
        csv += CsvLine(store.RowTexts(TChannelStore::RowOfChannel(k))) + kLineEnd;
    return csv;
}

TChannelFileImport ImportChannelFile(const TChannelFile &file, TWorkspace &ws)
{
    TChannelFileImport result;
    if (file.layout == TChannelLayout::Orvel) {
        ws.Channels.ResetRows();
        const TImportReport report = ImportChannels(file.records, ws);
        result.errors = report.errors;
        result.notes = report.warnings;
        return result;
    }
    const TChannelListImport list = ImportChannelList(file.records, ws.Channels, ws.All);
    QList<TChannelListNote> notes = list.notCarried + list.warnings;
    std::stable_sort(notes.begin(), notes.end(),
                     [](const TChannelListNote &a, const TChannelListNote &b) { return a.line < b.line; });
    for (const TChannelListNote &note : notes)
        result.notes.append(NoteText(note));
    return result;
}

void PrepareImport(TWorkspace &scratch, const TWorkspace &ws)
{
    BuildWorkspace(scratch);
    if (const TMacType *model = ws.All.CurrentModel ? scratch.Models.FindByCode(ws.All.CurrentModel->Code) : nullptr)
        SelectModel(scratch.All, *model);
    SelectBand(scratch.All, ws.All.BandText);
    scratch.Channels.SetColumnDefinitions(ws.Channels.ColumnDefinitions());
    scratch.Channels.SetTexts(ws.Channels.Texts());
    scratch.Channels.ResetRows();
    CopyChannels(ws.Channels, scratch.Channels);
}

void CopyChannels(const TChannelStore &from, TChannelStore &to)
{
    to.BeginUpdate();
    for (int k = 1; k <= std::min(from.ChannelCount(), to.ChannelCount()); ++k) {
        const int row = TChannelStore::RowOfChannel(k);
        for (int col = TChannelStore::ColNumber; col < TChannelStore::ColumnCount; ++col) {
            to.SetText(col, row, from.Text(col, row));
            to.SetHidden(col, row, from.Hidden(col, row));
            to.SetReadOnly(col, row, from.ReadOnly(col, row));
        }
    }
    to.EndUpdate();
}
