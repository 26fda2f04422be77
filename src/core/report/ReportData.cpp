/*
 * Defines the fields of the report's header and body tables and fills them. FillMainRow writes the
 * single header row. AppendSettingsRows and AppendChannelRows append body rows tagged with a group
 * TypeID. RowsKeptTogether reads those tags back to tell how many rows belong on one page. It
 * relies on the layout AppendChannelRows writes: one empty row, then six rows per channel.
 */
#include "core/report/ReportData.h"

#include "core/base/MessageTable.h"
#include "core/editing/ChannelStore.h"

namespace {

using Field = TMemTable::Field;
using FieldType = TMemTable::FieldType;

constexpr int TitleSize = 20;
constexpr int TypeNameSize = 20;
constexpr int LabelSize = 100; // AField .. BValue
constexpr int BandSize = 30;   // CField .. DValue

// AppendChannelRows opens its group with one empty row. RowsKeptTogether subtracts it, so that
// channel blocks start at offsets 0, 6, 12 and so on from the row after it.
constexpr int RowsBeforeChannels = 1; // the channel group's empty first row

Field Text(QLatin1String name, int size)
{
    return {name, FieldType::Text, size};
}

std::vector<Field> MainFields()
{
    using namespace ReportField;
    // Field order and sizes follow the table comment in the header; DFiled and DValue are declared
    // but FillMainRow never sets them.
    return {Text(Title, TitleSize),  Text(AField, LabelSize), Text(AValue, LabelSize),
            Text(BField, LabelSize), Text(BValue, LabelSize), Text(CField, BandSize),
            Text(CValue, BandSize),  Text(DField, BandSize),  Text(DValue, BandSize)};
}

std::vector<Field> RowFields()
{
    using namespace ReportField;
    // TypeID is the only integer field, with size 0; RowsKeptTogether reads it to find the channel
    // group.
    return {{TypeId, FieldType::Integer, 0},
            Text(TypeName, TypeNameSize),
            Text(AField, LabelSize),
            Text(AValue, LabelSize),
            Text(BField, LabelSize),
            Text(BValue, LabelSize)};
}

// One body row, every field set (an empty text is a value, unlike a field
// left out).
void AppendRow(TMemTable &myAdo, int typeId, const QString &typeName, const QString &aField,
               const QString &aValue, const QString &bField, const QString &bValue)
{
    using namespace ReportField;
    myAdo.Append({{TypeId, typeId},
                  {TypeName, typeName},
                  {AField, aField},
                  {AValue, aValue},
                  {BField, bField},
                  {BValue, bValue}});
}

} // namespace

TReportData::TReportData() : myMain(MainFields()), myAdo(RowFields()) {}

void FillMainRow(TMemTable &myMain, const TReportHeader &header)
{
    using namespace ReportField;
    // The file caption is written only with a file name, so a table never saved leaves both file
    // fields empty.
    myMain.Append({{Title, header.title},
                   {AField, header.modelCaption},
                   {AValue, header.modelName},
                   {BField, header.fileName.isEmpty() ? QString() : header.fileCaption},
                   {BValue, header.fileName},
                   {CField, header.bandCaption},
                   {CValue, header.bandText}});
}

void AppendSettingsRows(TMemTable &myAdo, const QString &typeName, const std::vector<TSettingRow> &rows)
{
    // Each setting becomes one row, with caption and value in the A pair and empty B fields.
    for (const TSettingRow &row : rows)
        AppendRow(myAdo, SettingsTypeId, typeName, row.caption, row.value, {}, {});
}

void AppendChannelRows(TMemTable &myAdo, const TLanguage &messages, const TChannelStore &grid)
{
    const QString typeName = messages.Channel + messages.Info;
    const auto title = [&grid](int col) { return grid.Text(col, TChannelStore::HeaderRow); };
    const auto add = [&](const QString &aField, const QString &aValue, const QString &bField,
                         const QString &bValue) {
        AppendRow(myAdo, ChannelsTypeId, typeName, aField, aValue, bField, bValue);
    };

    // This is the leading empty row counted by RowsBeforeChannels.
    add({}, {}, {}, {});
    for (int k = 1; k <= grid.ChannelCount(); ++k) {
        const int r = TChannelStore::RowOfChannel(k);
        const auto value = [&grid, r](int col) { return grid.Text(col, r); };
        // A channel whose RX cell shows no text gets no rows at all, so each block of six stands
        // for a channel with an RX text.
        if (value(TChannelStore::ColRx).isEmpty())
            continue;
        // The number row joins the number column's title and the channel's number with no
        // separator.
        add(title(TChannelStore::ColNumber) + value(TChannelStore::ColNumber), {}, {}, {});
        // Columns 2..9 in pairs, then column 10 alone.
        for (int col = TChannelStore::ColRx; col < TChannelStore::ColBusyLockout; col += 2)
            add(title(col), value(col), title(col + 1), value(col + 1));
        // Column 10 has no partner, so its row leaves the B pair empty.
        add(title(TChannelStore::ColBusyLockout), value(TChannelStore::ColBusyLockout), {}, {});
    }
}

int RowsKeptTogether(const TMemTable &myAdo, int row)
{
    const QString typeId = ReportField::TypeId;
    const auto inChannelGroup = [&](int r) {
        return r >= 0 && r < myAdo.RowCount() && myAdo.Integer(r, typeId) == ChannelsTypeId;
    };
    // Rows outside the channel group, such as settings rows or out-of-range indexes, stand alone.
    if (!inChannelGroup(row))
        return 1;
    // This walks back to the first row of the contiguous run of channel rows containing row.
    int groupStart = row;
    while (inChannelGroup(groupStart - 1))
        --groupStart;
    // Example: with the group starting at row 40, row 47 gives 47 - 40 - 1 = 6, a multiple of 6,
    // so it opens the second channel. Row 41 gives 0 and opens the first. Row 40, the empty row,
    // gives -1 and returns 1.
    const int inChannels = row - groupStart - RowsBeforeChannels;
    if (inChannels < 0 || inChannels % RowsPerChannel != 0)
        return 1;
    int kept = 1;
    // The count goes forward to at most six rows and stops early where the table or the group
    // ends.
    while (kept < RowsPerChannel && inChannelGroup(row + kept))
        ++kept;
    return kept;
}
