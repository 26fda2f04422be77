/*
 * Converts between the channel table and the interchange list layout. mapColumns finds each known
 * title in the header, and RowReader turns one record into TChannelValues by checking the
 * frequency, duplex and offset, tone mode and options. It adds each reason a row is left out to
 * notCarried and each out-of-band value to warnings of a shared TChannelListImport.
 * ImportChannelList places rows by Location or by a choice of lines, keeps Beat Shift and Busy
 * Lockout of the channels it clears, and fills the store. ListRows runs the same reader without
 * writing, and ExportChannelList writes the reverse mapping, choosing a tone mode from each
 * channel's encode and decode tones.
 */
#include "core/interchange/ChannelList.h"

#include "core/base/AppState.h"
#include "core/base/ShownText.h"
#include "core/editing/ChannelStore.h"
#include "core/image/Duplex.h"
#include "core/image/FrequencyRange.h"
#include "core/image/ValueFormats.h"

#include <QHash>
#include <QMap>
#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

namespace {

// The enum values index titles() and ColumnMap, and their order is the column order
// ExportChannelList writes.
enum Column {
    Location, Name, Frequency, Duplex, Offset, Tone, RToneFreq, CToneFreq, DtcsCode, DtcsPolarity,
    RxDtcsCode, CrossMode, Mode, TStep, Skip, Power, Comment, UrCall, Rpt1Call, Rpt2Call, DvCode,
    ColumnCount
};

const std::array<QString, ColumnCount> &titles()
{
    // A function-local static: the table is built once, on first use.
    static const std::array<QString, ColumnCount> names = {
        QStringLiteral("Location"), QStringLiteral("Name"), QStringLiteral("Frequency"),
        QStringLiteral("Duplex"), QStringLiteral("Offset"), QStringLiteral("Tone"),
        QStringLiteral("rToneFreq"), QStringLiteral("cToneFreq"), QStringLiteral("DtcsCode"),
        QStringLiteral("DtcsPolarity"), QStringLiteral("RxDtcsCode"), QStringLiteral("CrossMode"),
        QStringLiteral("Mode"), QStringLiteral("TStep"), QStringLiteral("Skip"), QStringLiteral("Power"),
        QStringLiteral("Comment"), QStringLiteral("URCALL"), QStringLiteral("RPT1CALL"),
        QStringLiteral("RPT2CALL"), QStringLiteral("DVCODE")};
    return names;
}

// What the unused tone columns hold.
const QString kToneHolder = QStringLiteral("88.5");
const QString kDcsHolder = QStringLiteral("023");
const QString kPolarityHolder = QStringLiteral("NN");
// A side of a tone pair without a tone.
constexpr int kNoTone = -1;
// Watts from which a power is High.
constexpr double kHighWatts = 2.0;
// Six decimals: 446.00625 MHz is written "446.006250".
constexpr int kFrequencyDecimals = 6;
// Option indexes of the channel table.
constexpr int kLow = 0, kHigh = 1, kWide = 0, kNarrow = 1, kYes = 0, kNo = 1;

using ColumnMap = std::array<int, ColumnCount>; // field of each column, -1 absent

// A column's field of record, trimmed; empty where the file has no such
// column or the row is short of it.
QString fieldOf(const ColumnMap &map, const TCsvRecord &record, int column)
{
    const int at = map[column];
    return at >= 0 && at < record.fields.size() ? record.fields[at].trimmed() : QString();
}

ColumnMap mapColumns(const TCsvRecord &header)
{
    ColumnMap map;
    map.fill(-1);
    // The first field that matches a title wins; a repeated title and an unknown title are both
    // passed over.
    for (int i = 0; i < header.fields.size(); ++i)
        for (int c = 0; c < ColumnCount; ++c)
            if (map[c] < 0 && header.fields[i].trimmed().compare(titles()[c], Qt::CaseInsensitive) == 0)
                map[c] = i;
    return map;
}

// The DCS text of the channel table for a code and a polarity letter of the
// file ("023", 'R' -> "D023I"); none for anything else.
std::optional<QString> dcsTone(const QString &code, QChar polarity)
{
    // The code has to start with a digit; CheckToneText then judges the whole text, so "023" with
    // 'N' is checked as "D023N".
    if (code.isEmpty() || !code.at(0).isDigit())
        return std::nullopt;
    // The file's N stays N and its R becomes the table's I; any other letter has no match.
    const QChar ours = polarity == u'N' ? u'N' : polarity == u'R' ? u'I' : QChar();
    if (ours.isNull())
        return std::nullopt;
    return CheckToneText(u'D' + code + ours);
}

// The CTCSS text of the channel table for a tone of the file.
std::optional<QString> ctcssTone(const QString &hz)
{
    if (hz.isEmpty() || !hz.at(0).isDigit())
        return std::nullopt;
    return CheckToneText(hz);
}

class RowReader {
public:
    RowReader(const TCsvRecord &record, const ColumnMap &map, const TFrequencyLimits &limits, const TALL &all,
              TChannelListImport &result)
        : m_record(record), m_map(map), m_limits(limits), m_all(all), m_result(result)
    {
    }

    // The channel of the row, or none (with the reason listed).
    std::optional<TChannelValues> read();

private:
    QString field(int column) const { return fieldOf(m_map, m_record, column); }
    void note(QList<TImportFinding> &list, TImportFindingKind kind, const QStringList &values,
              TImportSubject subject = TImportSubject::Named)
    {
        // Each finding carries the record's line, so that the lists can be sorted by line
        // afterwards.
        list.append({m_record.line, kind, values, subject});
    }
    bool refuse(TImportFindingKind kind, const QStringList &values, TImportSubject subject = TImportSubject::Named)
    {
        // Returns false so that a caller can return refuse(...) in a single statement.
        note(m_result.notCarried, kind, values, subject);
        return false;
    }
    // A frequency text through the typed-text checks; what is stored in out.
    // The subject is the column named (Named) or the TX worked out.
    bool frequency(TImportSubject subject, const QString &column, const QString &text, double &out);
    bool transmit(TChannelValues &channel);
    bool tones(TChannelValues &channel);
    bool options(TChannelValues &channel);

    const TCsvRecord &m_record;
    const ColumnMap &m_map;
    const TFrequencyLimits &m_limits;
    const TALL &m_all;
    TChannelListImport &m_result;
};

bool RowReader::frequency(TImportSubject subject, const QString &column, const QString &text, double &out)
{
    const TFrequencyCommit commit = CommitFrequencyText(text, m_limits);
    // An empty text is refused as well, so a row needs an RX, and a Split row needs its Offset.
    if (commit.empty || commit.verdict == TRangeVerdict::NotNumber)
        return refuse(TImportFindingKind::NotFrequency, {column, Shown(text)}, subject);
    if (commit.verdict == TRangeVerdict::OutOfModel)
        return refuse(TImportFindingKind::OutsideModel,
                      {column, Shown(text), m_all.ModelName, MhzText(m_limits.modelLower),
                       MhzText(m_limits.modelUpper)},
                      subject);
    // Out of band is only a warning: the value is still stored.
    if (commit.verdict == TRangeVerdict::OutOfBand)
        note(m_result.warnings, TImportFindingKind::OutsideBand, {column, commit.text, m_all.BandText.trimmed()},
             subject);
    out = commit.value;
    return true;
}

bool RowReader::transmit(TChannelValues &channel)
{
    const std::optional<TDuplex> duplex = DuplexOfListText(field(Duplex));
    const QString offset = field(Offset);
    if (!duplex)
        return refuse(TImportFindingKind::BadDuplex, {Shown(field(Duplex))});
    // In a Split row the Offset column holds the TX frequency itself, which is checked like RX.
    if (*duplex == TDuplex::Split)
        return frequency(TImportSubject::SplitTx, QString(), offset, channel.Tx);
    if (*duplex == TDuplex::None || *duplex == TDuplex::Off) {
        channel.Tx = TxOf(channel.Rx, {*duplex, 0}).value_or(-1.0);
        return true;
    }
    // An empty offset reads as a shift of 0; any other text has to parse as a number.
    bool ok = offset.isEmpty();
    const double shift = ok ? 0.0 : offset.toDouble(&ok);
    // No number, below 0, or none a radio could shift by ("inf", "1e30").
    const std::optional<double> tx = ok ? TxOf(channel.Rx, {*duplex, shift}) : std::nullopt;
    if (!tx)
        return refuse(TImportFindingKind::NotFrequency, {titles()[Offset], Shown(offset)});
    // The worked-out TX goes through the same text check as a typed frequency, in its six-decimal
    // form.
    return frequency(TImportSubject::Tx, QString(), QString::number(*tx, 'f', kFrequencyDecimals), channel.Tx);
}

bool RowReader::tones(TChannelValues &channel)
{
    // An empty Tone column means no tone mode: the tone fields are left as constructed.
    const QString mode = field(Tone);
    if (mode.isEmpty())
        return true;
    auto is = [](const QString &text, const char16_t *name) { return text.compare(name, Qt::CaseInsensitive) == 0; };
    // The columns holding the encode and the decode tone.
    int encode = kNoTone, decode = kNoTone;
    // Tone encodes from rToneFreq only; TSQL encodes and decodes with cToneFreq; DTCS encodes and
    // decodes with DtcsCode.
    if (is(mode, u"Tone")) {
        encode = RToneFreq;
    } else if (is(mode, u"TSQL")) {
        encode = decode = CToneFreq;
    } else if (is(mode, u"DTCS")) {
        encode = decode = DtcsCode;
    } else if (is(mode, u"Cross")) {
        const QString cross = field(CrossMode);
        // CrossMode reads "encode->decode": "Tone->DTCS" encodes from rToneFreq and decodes with
        // RxDtcsCode.
        const qsizetype arrow = cross.indexOf(QStringLiteral("->"));
        // The column of one side ("Tone", "DTCS" or nothing); none for
        // anything else.
        auto column = [&](const QString &kind, int ctcss, int dcs) -> std::optional<int> {
            if (kind.isEmpty())
                return kNoTone;
            if (is(kind, u"Tone"))
                return ctcss;
            if (is(kind, u"DTCS"))
                return dcs;
            return std::nullopt;
        };
        const std::optional<int> from = arrow < 0 ? std::nullopt : column(cross.first(arrow).trimmed(), RToneFreq, DtcsCode);
        const std::optional<int> to = arrow < 0 ? std::nullopt : column(cross.mid(arrow + 2).trimmed(), CToneFreq, RxDtcsCode);
        // A text without an arrow, a side that is neither Tone nor DTCS, and "->" with both sides
        // empty are all refused; "->DTCS" encodes no tone.
        if (!from || !to || (*from == kNoTone && *to == kNoTone))
            return refuse(TImportFindingKind::UnknownCrossMode, {Shown(cross)});
        encode = *from;
        decode = *to;
    } else {
        return refuse(TImportFindingKind::UnknownToneMode, {Shown(mode)});
    }

    // An empty polarity reads as NN. The first letter belongs to the encode side and the second to
    // the decode side, so a text of any other length is refused.
    const QString polarity = field(DtcsPolarity).isEmpty() ? kPolarityHolder : field(DtcsPolarity).toUpper();
    if (polarity.size() != 2)
        return refuse(TImportFindingKind::BadPolarity, {Shown(field(DtcsPolarity))});
    auto side = [&](int column, QChar pole, QString &tone) {
        if (column == kNoTone)
            return true;
        // A DCS side uses its polarity letter; a CTCSS side ignores it.
        const bool dcs = column == DtcsCode || column == RxDtcsCode;
        const std::optional<QString> text = dcs ? dcsTone(field(column), pole) : ctcssTone(field(column));
        if (!text || text->isEmpty())
            return dcs ? refuse(TImportFindingKind::NotDcs, {titles()[column], Shown(field(column)), Shown(polarity)})
                       : refuse(TImportFindingKind::NotCtcss, {titles()[column], Shown(field(column))});
        tone = *text;
        return true;
    };
    // The encode side is checked first, and && stops at the first refusal, so a row gets at most
    // one tone finding.
    return side(encode, polarity.at(0), channel.EncTone) && side(decode, polarity.at(1), channel.DecTone);
}

bool RowReader::options(TChannelValues &channel)
{
    const QString mode = field(Mode);
    // NFM is narrow, FM or an empty field is wide, and any other mode is refused.
    if (mode.compare(u"NFM", Qt::CaseInsensitive) == 0)
        channel.WideNarrow = kNarrow;
    else if (mode.isEmpty() || mode.compare(u"FM", Qt::CaseInsensitive) == 0)
        channel.WideNarrow = kWide;
    else
        return refuse(TImportFindingKind::OtherMode, {Shown(mode)});

    const QString skip = field(Skip).toUpper();
    // An empty field or P adds the channel to the scan; S leaves it out. toUpper makes the letters
    // case-blind.
    if (skip.isEmpty() || skip == u"P")
        channel.ScanAdd = kYes;
    else if (skip == u"S")
        channel.ScanAdd = kNo;
    else
        return refuse(TImportFindingKind::BadSkip, {Shown(field(Skip))});

    const QString power = field(Power);
    if (power.isEmpty() || power.compare(u"High", Qt::CaseInsensitive) == 0) {
        channel.TxPower = kHigh;
    } else if (power.compare(u"Low", Qt::CaseInsensitive) == 0) {
        channel.TxPower = kLow;
    } else {
        // A number of watts, with or without a trailing W, is split at kHighWatts: "5W" is High,
        // "0.5" is Low, and exactly 2 W is High.
        QString watts = power;
        if (watts.endsWith(u'W', Qt::CaseInsensitive))
            watts.chop(1);
        bool ok = false;
        const double value = watts.trimmed().toDouble(&ok);
        if (!ok || value < 0)
            return refuse(TImportFindingKind::BadPower, {Shown(power)});
        channel.TxPower = value < kHighWatts ? kLow : kHigh;
    }
    return true;
}

std::optional<TChannelValues> RowReader::read()
{
    TChannelValues channel;
    const QString rx = field(Frequency);
    // RX is read first because transmit works TX out from it. Each step stops the row at its first
    // refusal.
    if (!frequency(TImportSubject::Named, titles()[Frequency], rx, channel.Rx) || !transmit(channel) || !tones(channel)
        || !options(channel))
        return std::nullopt;
    // The table has no place for Name and Comment: a filled one is noted, but the row is still
    // carried.
    for (int column : {int(Name), int(Comment)})
        if (!field(column).isEmpty())
            note(m_result.notCarried, TImportFindingKind::NoSuchColumn, {titles()[column], Shown(field(column))});
    return channel;
}

QString frequencyText(double mhz)
{
    return QString::number(mhz, 'f', kFrequencyDecimals);
}

bool isDcs(const QString &tone)
{
    return tone.startsWith(u'D');
}

// "D023I" -> "023" and 'R'.
QString dcsCode(const QString &tone)
{
    return tone.mid(1, 3);
}
QChar dcsPolarity(const QString &tone)
{
    return tone.endsWith(u'I') ? u'R' : u'N';
}

} // namespace

QString WithoutCommentLines(const QString &text)
{
    // Splitting on LF keeps any CR at the line ends and keeps the line count, and comment lines
    // are cleared rather than removed, so CSV line numbers still match the file.
    QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // The byte order mark is dropped only for the # test: line is a copy, so a first line that
        // is not a comment keeps its mark.
        if (i == 0 && line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        if (line.startsWith(u'#'))
            lines[i].clear();
    }
    return lines.join(u'\n');
}

bool IsChannelListHeader(const TCsvRecord &header)
{
    const ColumnMap map = mapColumns(header);
    // The header needs both a Location and a Frequency title.
    return map[Location] >= 0 && map[Frequency] >= 0;
}

namespace {

std::optional<qint64> locationOf(const ColumnMap &map, const TCsvRecord &record, QString *shown = nullptr)
{
    const QString text = fieldOf(map, record, Location);
    if (shown)
        *shown = text;
    bool ok = false;
    // A negative Location or one that is not an integer, such as "1.0", is refused.
    const qint64 location = text.toLongLong(&ok);
    if (!ok || location < 0)
        return std::nullopt;
    return location;
}

} // namespace

std::optional<qint64> RowLocation(const QList<TCsvRecord> &records, const TCsvRecord &record)
{
    // The first record is taken as the header.
    return records.isEmpty() ? std::nullopt : locationOf(mapColumns(records.first()), record);
}

TChannelListImport ImportChannelList(const QList<TCsvRecord> &records, TChannelStore &store, const TALL &all,
                                     const TListChoice &choice)
{
    TChannelListImport result;
    // With no records nothing is cleared and the store stays as it was.
    if (records.isEmpty())
        return result;
    const ColumnMap map = mapColumns(records.first());
    const TFrequencyLimits limits = TFrequencyLimits::Of(all);

    // Lines by Location, in order.
    QMap<qint64, int> lineOfLocation;
    QList<std::pair<qint64, qsizetype>> placed;
    // Starts at 1 to pass over the header.
    for (qsizetype i = 1; i < records.size(); ++i) {
        const TCsvRecord &record = records[i];
        QString text;
        const std::optional<qint64> location = locationOf(map, record, &text);
        if (!location) {
            result.notCarried.append({record.line, TImportFindingKind::BadLocation, {Shown(text)}});
        } else if (!choice.lines && lineOfLocation.contains(*location)) {
            // A Location twice matters only where Locations place the rows.
            result.notCarried.append({record.line, TImportFindingKind::LocationTwice,
                                      {QString::number(*location), QString::number(lineOfLocation[*location])}});
        } else {
            lineOfLocation.insert(*location, record.line);
            placed.append({*location, i});
        }
    }
    // Files are numbered from 0 or from 1: the lowest Location is channel 1
    // when it is 0 or 1, and a file starting later keeps its empty first
    // channels, as a table whose first channels are empty is written. A
    // choice from a Location makes that one channel 1.
    qint64 first = lineOfLocation.isEmpty() ? 0 : qMin(lineOfLocation.firstKey(), qint64(1));
    if (choice.fromLocation)
        first = *choice.fromLocation;
    // Chosen lines take channels in the file's order, one after another; a
    // chosen row the table cannot hold takes none.
    qint64 nextChosen = 0;

    store.BeginUpdate();
    // What each row keeps: Beat Shift and Busy Lockout of its channel, else
    // the new-channel defaults.
    QHash<int, std::pair<int, int>> kept;
    // Every channel row is cleared before any row is placed, so a channel the file does not fill
    // ends up empty; its Beat Shift and Busy Lockout are read before it is cleared.
    for (int k = 1; k <= store.ChannelCount(); ++k) {
        const int row = TChannelStore::RowOfChannel(k);
        const std::optional<TChannelValues> old = store.ReadChannelRow(row);
        store.ClearChannelRow(row);
        if (old) {
            kept.insert(k, {old->BeatShift, old->BusyLockout});
        } else {
            const TChannelValues fresh = TChannelStore::NewChannel(0);
            kept.insert(k, {fresh.BeatShift, fresh.BusyLockout});
        }
    }
    // Rows are placed in file order; this list holds only rows with a valid Location that is not
    // repeated, or any valid Location when lines are chosen.
    for (const auto &[location, index] : placed) {
        const TCsvRecord &record = records[index];
        // With a choice of lines only those lines count; otherwise a Location below first is left
        // out.
        const bool notChosen = choice.lines ? !choice.lines->contains(record.line) : location < first;
        if (notChosen) {
            result.notCarried.append({record.line, TImportFindingKind::NotChosen, {QString::number(location)}});
            continue;
        }
        // Every Location here is at least first: the difference cannot
        // overflow, where adding one to the largest Location would.
        const qint64 place = choice.lines ? nextChosen : location - first;
        // With first at 1, Location 9 gives place 8, which a store of 8 channels cannot hold.
        if (place >= store.ChannelCount()) {
            result.notCarried.append({record.line, TImportFindingKind::PastLastChannel,
                                      {QString::number(location), QString::number(store.ChannelCount()), all.ModelName}});
            continue;
        }
        RowReader reader(record, map, limits, all, result);
        std::optional<TChannelValues> values = reader.read();
        if (!values)
            continue;
        // nextChosen advances only for rows the reader accepts, so the channel of a refused chosen
        // row goes to the next chosen row.
        if (choice.lines)
            ++nextChosen;
        const int channel = int(place) + 1;
        // place is below ChannelCount, so channel is between 1 and ChannelCount and always has a
        // kept pair.
        std::tie(values->BeatShift, values->BusyLockout) = kept.value(channel);
        store.FillChannelRow(TChannelStore::RowOfChannel(channel), *values);
        ++result.channels;
    }
    store.EndUpdate();
    // A stable sort by line keeps the order of the findings made for the same line.
    std::stable_sort(result.notCarried.begin(), result.notCarried.end(),
                     [](const TImportFinding &a, const TImportFinding &b) { return a.line < b.line; });
    return result;
}

QList<TListRow> ListRows(const QList<TCsvRecord> &records, const TALL &all)
{
    QList<TListRow> rows;
    if (records.isEmpty())
        return rows;
    const ColumnMap map = mapColumns(records.first());
    const TFrequencyLimits limits = TFrequencyLimits::Of(all);
    for (qsizetype i = 1; i < records.size(); ++i) {
        const TCsvRecord &record = records[i];
        TListRow row;
        row.line = record.line;
        row.location = Shown(fieldOf(map, record, Location));
        row.frequency = Shown(fieldOf(map, record, Frequency));
        row.name = Shown(fieldOf(map, record, Name));
        // Each row gets its own findings; LocationTwice, NotChosen and PastLastChannel are not
        // checked here, so canHold only says that the reader accepts the row.
        TChannelListImport findings;
        if (!locationOf(map, record)) {
            findings.notCarried.append({record.line, TImportFindingKind::BadLocation, {row.location}});
        } else if (const std::optional<TChannelValues> channel = RowReader(record, map, limits, all, findings).read()) {
            row.canHold = true;
            row.rx = channel->Rx;
            row.tx = channel->Tx;
        }
        row.findings = findings.notCarried + findings.warnings;
        rows.append(row);
    }
    return rows;
}

QString ExportChannelList(const TChannelStore &store)
{
    const QString lineEnd = QStringLiteral("\r\n");
    QString csv = CsvLine(QStringList(titles().begin(), titles().end())) + lineEnd;
    for (int k = 1; k <= store.ChannelCount(); ++k) {
        const std::optional<TChannelValues> channel = store.ReadChannelRow(TChannelStore::RowOfChannel(k));
        if (!channel)
            continue;
        // Every column starts empty; a column not set below is written as an empty field.
        QStringList f(ColumnCount);
        f[Location] = QString::number(k);
        f[Frequency] = frequencyText(channel->Rx);
        // ShiftOf expresses the TX as a duplex direction and an offset from RX.
        const TDuplexShift shift = ShiftOf(channel->Rx, channel->Tx);
        f[Duplex] = DuplexListText(shift.duplex);
        f[Offset] = frequencyText(shift.offset);

        const QString &enc = channel->EncTone;
        const QString &dec = channel->DecTone;
        // Unused tone columns hold placeholders, as files of this layout do.
        f[RToneFreq] = f[CToneFreq] = kToneHolder;
        f[DtcsCode] = f[RxDtcsCode] = kDcsHolder;
        QChar encPole = u'N', decPole = u'N';
        // One CTCSS encode alone is Tone, the same CTCSS on both sides is TSQL, and DCS on both
        // sides with one code is DTCS, even with different polarities. Anything else is Cross: an
        // encode of 67.0 with a decode of D023N gives "Tone->DTCS".
        if (enc.isEmpty() && dec.isEmpty()) {
            // no tone mode: placeholders only
        } else if (!enc.isEmpty() && !isDcs(enc) && dec.isEmpty()) {
            f[Tone] = QStringLiteral("Tone");
            f[RToneFreq] = enc;
        } else if (!enc.isEmpty() && !isDcs(enc) && enc == dec) {
            f[Tone] = QStringLiteral("TSQL");
            f[CToneFreq] = dec;
        } else if (isDcs(enc) && isDcs(dec) && dcsCode(enc) == dcsCode(dec)) {
            f[Tone] = QStringLiteral("DTCS");
            f[DtcsCode] = dcsCode(enc);
            encPole = dcsPolarity(enc);
            decPole = dcsPolarity(dec);
        } else {
            f[Tone] = QStringLiteral("Cross");
            QString from, to;
            if (isDcs(enc)) {
                from = QStringLiteral("DTCS");
                f[DtcsCode] = dcsCode(enc);
                encPole = dcsPolarity(enc);
            } else if (!enc.isEmpty()) {
                from = QStringLiteral("Tone");
                f[RToneFreq] = enc;
            }
            if (isDcs(dec)) {
                to = QStringLiteral("DTCS");
                f[RxDtcsCode] = dcsCode(dec);
                decPole = dcsPolarity(dec);
            } else if (!dec.isEmpty()) {
                to = QStringLiteral("Tone");
                f[CToneFreq] = dec;
            }
            f[CrossMode] = from + QStringLiteral("->") + to;
        }
        // The encode polarity comes first and then the decode polarity; a side without DCS writes
        // N.
        f[DtcsPolarity] = QString(encPole) + decPole;
        f[Mode] = channel->WideNarrow == kNarrow ? QStringLiteral("NFM") : QStringLiteral("FM");
        // An empty Skip field means the channel is scanned.
        f[Skip] = channel->ScanAdd == kNo ? QStringLiteral("S") : QString();
        f[Power] = channel->TxPower == kLow ? QStringLiteral("Low") : QStringLiteral("High");
        csv += CsvLine(f) + lineEnd;
    }
    return csv;
}
