/*
 * Imports CSV rows of our layout into a channel store. ImportChannels builds a ColumnMap from the
 * header titles, or from the table's column order when there is no header, and refuses the whole
 * file when a title is unknown or repeated or RX is missing. Otherwise it hands each record, with
 * its position, to RowImporter. RowImporter checks the channel number, frequencies, tones and
 * options of one row, appends errors and warnings to the shared TImportReport, and writes to the
 * store only after every check of that row has passed. The whole pass runs between BeginUpdate and
 * EndUpdate.
 */
#include "core/interchange/ChannelImport.h"

#include "core/base/ShownText.h"

#include "core/base/AppState.h"
#include "core/editing/ChannelStore.h"
#include "core/image/FrequencyRange.h"
#include "core/image/ValueFormats.h"

#include <QHash>
#include <array>

namespace {

// kFirst is the column that a header-less record holds first: table column c then sits at field c
// - kFirst.
constexpr int kFirst = TChannelStore::ColNumber;
constexpr int kLast = TChannelStore::ColBusyLockout;
constexpr int kAbsent = -1;

// Where each table column (1..10) sits in a record, or kAbsent.
using ColumnMap = std::array<int, TChannelStore::ColumnCount>;

// Spaces around the number are allowed: " 12 " counts as a number, "12a" does not.
bool isInteger(const QString &text)
{
    bool ok = false;
    text.trimmed().toInt(&ok);
    return ok;
}

class RowImporter {
public:
    RowImporter(TChannelStore &store, const TALL &all, const ColumnMap &map, TImportReport &report)
        : m_all(all), m_store(store), m_map(map), m_report(report),
          m_limits(TFrequencyLimits::Of(all))
    {
    }

    void import(const TCsvRecord &record, int position);

private:
    bool present(const TCsvRecord &record, int col) const
    {
        // A column missing from the header and a field past the end of a short row both read as
        // absent.
        return m_map[col] != kAbsent && m_map[col] < record.fields.size();
    }
    QString field(const TCsvRecord &record, int col) const
    {
        return present(record, col) ? record.fields[m_map[col]].trimmed() : QString();
    }
    void error(const TCsvRecord &record, TImportFindingKind kind, const QStringList &values)
    {
        m_report.errors.append({record.line, kind, values});
        // A row's errors come one after the other.
        if (m_report.refusedLines.isEmpty() || m_report.refusedLines.last() != record.line)
            m_report.refusedLines.append(record.line);
    }
    bool checkFrequency(const TCsvRecord &record, int col, const QString &text);
    // The tone of a tone column as the table would take it typed; empty for
    // no tone (the new-channel default).
    bool toneText(const TCsvRecord &record, int col, QString &tone);
    bool optionIndex(const TCsvRecord &record, int col, int &index);

    const TALL &m_all;
    TChannelStore &m_store;
    const ColumnMap &m_map;
    TImportReport &m_report;
    TFrequencyLimits m_limits;
    // The line that first claimed each channel number, so that a later row with the same number is
    // refused and the message can name that line.
    QHash<int, int> m_lineOfChannel;
};

bool RowImporter::checkFrequency(const TCsvRecord &record, int col, const QString &text)
{
    const QString what = m_store.ColumnTitle(col);
    const TFrequencyCommit commit = CommitFrequencyText(text, m_limits);
    // An out-of-band frequency is kept with a warning, while a non-number or a frequency outside
    // the model is an error that refuses the row.
    switch (commit.verdict) {
    case TRangeVerdict::NotNumber:
        error(record, TImportFindingKind::NotFrequency, {what, Shown(text)});
        return false;
    case TRangeVerdict::OutOfModel:
        error(record, TImportFindingKind::OutsideModel,
              {what, Shown(text), m_all.ModelName, MhzText(m_limits.modelLower), MhzText(m_limits.modelUpper)});
        return false;
    case TRangeVerdict::OutOfBand:
        m_report.warnings.append(
            {record.line, TImportFindingKind::OutsideBand, {what, commit.text, m_all.BandText.trimmed()}});
        return true;
    case TRangeVerdict::Inside:
        return true;
    }
    return true;
}

bool RowImporter::toneText(const TCsvRecord &record, int col, QString &tone)
{
    const QString text = field(record, col);
    // The table's own none text, in any case, counts as no tone.
    if (text.isEmpty() || text.compare(m_store.Texts().None, Qt::CaseInsensitive) == 0)
        return true; // keeps the new-channel default: no tone
    const std::optional<QString> checked = CheckToneText(text);
    if (!checked) {
        error(record, TImportFindingKind::NotTone, {m_store.ColumnTitle(col), Shown(text)});
        return false;
    }
    tone = *checked;
    return true;
}

bool RowImporter::optionIndex(const TCsvRecord &record, int col, int &index)
{
    const QString text = field(record, col);
    if (text.isEmpty())
        return true; // keeps the new-channel default
    const QStringList &items = m_store.Texts().OptionList(col);
    // A negative index means the text matches no entry of the column's option list, and the
    // message lists the entries it could take.
    index = m_store.Texts().OptionIndexOf(col, text);
    if (index >= 0)
        return true;
    error(record, TImportFindingKind::NotOption,
          {m_store.ColumnTitle(col), Shown(text), items.join(QStringLiteral(", "))});
    return false;
}

void RowImporter::import(const TCsvRecord &record, int position)
{
    // Without a number column a row's channel is its position among the data rows: the third row
    // after the header becomes channel 3.
    const int count = m_store.ChannelCount();
    int channel = position;
    if (m_map[TChannelStore::ColNumber] != kAbsent) {
        const QString number = field(record, TChannelStore::ColNumber);
        bool ok = false;
        channel = number.toInt(&ok);
        if (!ok || channel < 1 || channel > count) {
            error(record, TImportFindingKind::BadChannelNumber, {Shown(number), QString::number(count)});
            return;
        }
    } else if (channel > count) {
        error(record, TImportFindingKind::TooManyRows, {QString::number(count), m_all.ModelName});
        return;
    }
    // The duplicate test comes before the RX test, so even a row with an empty RX claims its
    // channel number.
    if (m_lineOfChannel.contains(channel)) {
        error(record, TImportFindingKind::ChannelTwice,
              {QString::number(channel), QString::number(m_lineOfChannel[channel])});
        return;
    }
    m_lineOfChannel.insert(channel, record.line);

    const QString rx = field(record, TChannelStore::ColRx);
    // An empty RX returns without an error, so the row stays as it was reset.
    if (rx.isEmpty())
        return; // a row without a channel, whatever else it holds
    const QString tx = field(record, TChannelStore::ColTx);
    // Every check runs even after one fails, with good on the right of &&, so all the errors of a
    // row are reported together.
    bool good = checkFrequency(record, TChannelStore::ColRx, rx);
    if (!tx.isEmpty())
        good = checkFrequency(record, TChannelStore::ColTx, tx) && good;
    // Filled with kAbsent so that an option field left empty, which optionIndex does not touch,
    // skips its SetOption and keeps the default.
    std::array<int, TChannelStore::ColumnCount> option{};
    option.fill(kAbsent);
    std::array<QString, TChannelStore::ColumnCount> tone{};
    for (int col : {int(TChannelStore::ColDec), int(TChannelStore::ColEnc)})
        good = toneText(record, col, tone[col]) && good;
    for (int col = TChannelStore::ColPower; col <= kLast; ++col)
        good = optionIndex(record, col, option[col]) && good;
    if (!good)
        return;

    const int row = TChannelStore::RowOfChannel(channel);
    m_store.SetForeText(TChannelStore::ColRx, row, rx); // applies the new-channel defaults
    // TX is written whenever the column exists, so an empty TX field leaves the channel with no TX
    // frequency.
    if (present(record, TChannelStore::ColTx))
        m_store.SetForeText(TChannelStore::ColTx, row, tx);
    for (int col : {int(TChannelStore::ColDec), int(TChannelStore::ColEnc)}) {
        // An empty tone keeps what the RX write set.
        if (!tone[col].isEmpty())
            m_store.SetTone(col, row, tone[col]);
    }
    for (int col = TChannelStore::ColPower; col <= kLast; ++col) {
        if (option[col] == kAbsent)
            continue;
        m_store.SetOption(col, row, option[col]);
    }
}

} // namespace

bool IsChannelTableHeader(const TCsvRecord &record)
{
    // A record with no fields reads its first field as empty, which is not a number, so it counts
    // as a header.
    return !isInteger(record.fields.value(0));
}

TImportReport ImportChannels(const QList<TCsvRecord> &records, TChannelStore &store, const TALL &all)
{
    TImportReport report;
    ColumnMap map;
    // Without a header, column kFirst takes field 0, the next column field 1 and so on; columns
    // before kFirst stay absent.
    for (int col = 0; col < TChannelStore::ColumnCount; ++col)
        map[col] = col >= kFirst ? col - kFirst : kAbsent;

    qsizetype first = 0;
    if (!records.isEmpty() && IsChannelTableHeader(records.first())) {
        const TCsvRecord &header = records.first();
        map.fill(kAbsent);
        for (int i = 0; i < header.fields.size(); ++i) {
            const QString title = header.fields[i].trimmed();
            int found = kAbsent;
            // Titles match in any case; when several columns match, the loop keeps the last.
            for (int col = kFirst; col <= kLast; ++col)
                if (title.compare(store.ColumnTitle(col), Qt::CaseInsensitive) == 0)
                    found = col;
            if (found == kAbsent) {
                report.errors.append({header.line, TImportFindingKind::UnknownColumn, {Shown(title)}});
            } else if (map[found] != kAbsent) {
                report.errors.append({header.line, TImportFindingKind::ColumnTwice, {Shown(title)}});
            } else {
                map[found] = i;
            }
        }
        if (map[TChannelStore::ColRx] == kAbsent)
            report.errors.append(
                {header.line, TImportFindingKind::NoRxColumn, {store.ColumnTitle(TChannelStore::ColRx)}});
        // Any header error returns before a row is imported, so the store is not written.
        if (!report.errors.isEmpty()) {
            report.refusedLines.append(header.line);
            return report;
        }
        first = 1;
    }

    RowImporter importer(store, all, map, report);
    store.BeginUpdate();
    // Positions count from 1 whether or not a header was skipped.
    for (qsizetype i = first; i < records.size(); ++i)
        importer.import(records[i], int(i - first + 1));
    store.EndUpdate();
    return report;
}
