/*
 * Turns import findings into English and folds them into summaries. Each finding kind maps to a
 * pattern with %1..%9 placeholders, which FilledPattern fills from the finding's values. Before
 * that, ValuesWithSubject puts the TX wording into values[0], and TooLargeText words the limit of
 * a file that is too large. SummariseFindings gathers findings into one entry per summary kind,
 * counting them and collecting their lines. LineRanges then compresses those lines into runs for
 * the summary patterns.
 */
#include "core/interchange/ImportFinding.h"

#include "core/base/BoundedRead.h"

#include <algorithm>

namespace {

using Kind = TImportFindingKind;

// The English of each kind, its values as %1, %2, ...
QString englishPattern(Kind kind)
{
    // A value outside the listed kinds falls through to the empty pattern after the switch.
    switch (kind) {
    // Here %1 is the limit as ReasonText has already worded it through TooLargeText, not the raw
    // byte count.
    case Kind::FileTooLarge: return QStringLiteral("%1, which no channel table is");
    case Kind::FileUnreadable: return QStringLiteral("%1");
    case Kind::NotUtf8: return QStringLiteral("not UTF-8 text");
    case Kind::UnclosedQuote: return QStringLiteral("a quoted field has no closing quote");
    case Kind::NoChannelRows: return QStringLiteral("no channel rows");
    case Kind::NoneCarried: return QStringLiteral("no row can be carried into the channel table");
    case Kind::UnknownColumn: return QStringLiteral("unknown column \"%1\"");
    case Kind::ColumnTwice: return QStringLiteral("column \"%1\" appears twice");
    case Kind::NoRxColumn: return QStringLiteral("there is no \"%1\" column");
    case Kind::BadChannelNumber: return QStringLiteral("channel number \"%1\" is not between 1 and %2");
    case Kind::TooManyRows: return QStringLiteral("more rows than the %1 channels of the %2");
    case Kind::ChannelTwice: return QStringLiteral("channel %1 is already on line %2");
    case Kind::BadLocation: return QStringLiteral("Location \"%1\" is not a number from 0");
    case Kind::LocationTwice: return QStringLiteral("Location %1 is already on line %2");
    case Kind::PastLastChannel: return QStringLiteral("Location %1 falls past the last of the %2 channels of the %3");
    case Kind::NotChosen: return QStringLiteral("Location %1 was not chosen");
    case Kind::NotFrequency: return QStringLiteral("%1 \"%2\" is not a frequency in MHz");
    case Kind::OutsideModel: return QStringLiteral("%1 %2 lies outside what the %3 accepts (%4 - %5 MHz)");
    case Kind::OutsideBand: return QStringLiteral("%1 %2 lies outside the band %3");
    case Kind::NotTone: return QStringLiteral("%1 \"%2\" is not a CTCSS tone or a DCS code such as D023N");
    case Kind::NotOption: return QStringLiteral("%1 \"%2\" is not one of %3, 0, 1");
    case Kind::BadDuplex: return QStringLiteral("Duplex \"%1\" is not empty, +, -, split or off");
    case Kind::UnknownCrossMode: return QStringLiteral("tone mode Cross with CrossMode \"%1\" is not known");
    case Kind::UnknownToneMode: return QStringLiteral("tone mode \"%1\" is not known");
    case Kind::BadPolarity: return QStringLiteral("DtcsPolarity \"%1\" is not two letters N or R");
    case Kind::NotDcs: return QStringLiteral("%1 \"%2\" with DtcsPolarity \"%3\" is not a DCS code");
    case Kind::NotCtcss: return QStringLiteral("%1 \"%2\" is not a CTCSS tone");
    case Kind::OtherMode: return QStringLiteral("Mode \"%1\" cannot be carried: only FM and NFM can");
    case Kind::BadSkip: return QStringLiteral("Skip \"%1\" is not empty, S or P");
    case Kind::BadPower: return QStringLiteral("Power \"%1\" is not High, Low or watts such as 5.0W");
    case Kind::NoSuchColumn: return QStringLiteral("%1 \"%2\" cannot be carried: the channel table has no such column");
    case Kind::NotChannelList: return QStringLiteral("no channel list: the header names no Location and Frequency");
    }
    return {};
}

// Six kinds get a summary line of their own; every other kind is counted under Other.
TSummaryKind summaryKind(Kind kind)
{
    switch (kind) {
    case Kind::PastLastChannel: return TSummaryKind::PastLast;
    case Kind::NotChosen: return TSummaryKind::NotChosen;
    case Kind::NoSuchColumn: return TSummaryKind::Names;
    case Kind::OutsideModel: return TSummaryKind::OutsideModel;
    case Kind::OutsideBand: return TSummaryKind::OutsideBand;
    case Kind::OtherMode: return TSummaryKind::OtherMode;
    default: return TSummaryKind::Other;
    }
}

QString englishSummary(TSummaryKind kind)
{
    switch (kind) {
    case TSummaryKind::PastLast: return QStringLiteral("Rows past channel %3, not imported: %1 (lines %2)");
    case TSummaryKind::NotChosen: return QStringLiteral("Rows not chosen: %1 (lines %2)");
    case TSummaryKind::Names:
        return QStringLiteral("Names and comments, not carried (the radio has no names): %1 (lines %2)");
    case TSummaryKind::OutsideModel:
        return QStringLiteral("Rows with a frequency the model cannot take, not imported: %1 (lines %2)");
    case TSummaryKind::OutsideBand: return QStringLiteral("Frequencies outside the band, kept: %1 (lines %2)");
    case TSummaryKind::OtherMode: return QStringLiteral("Rows of another mode, not imported: %1 (lines %2)");
    case TSummaryKind::Other: return QStringLiteral("Other findings, listed below: %1 (lines %2)");
    }
    return {};
}

} // namespace

// A linear search keeps the summaries in the order of first appearance; the list never holds more
// than the seven summary kinds.
QList<TFindingSummary> SummariseFindings(const QList<TImportFinding> &findings)
{
    QList<TFindingSummary> summaries;
    for (const TImportFinding &finding : findings) {
        const TSummaryKind kind = summaryKind(finding.kind);
        auto it = std::find_if(summaries.begin(), summaries.end(),
                               [kind](const TFindingSummary &s) { return s.kind == kind; });
        if (it == summaries.end()) {
            summaries.append({kind, 0, {}, {}});
            it = summaries.end() - 1;
        }
        ++it->count;
        if (finding.line > 0 && !it->lines.contains(finding.line))
            it->lines.append(finding.line);
        // PastLastChannel's values are Location, channel count and model, so values[1] is the
        // count that fills %3. When several such findings differ, the last one's count wins.
        if (kind == TSummaryKind::PastLast && finding.values.size() > 1)
            it->channels = finding.values[1];
    }
    for (TFindingSummary &summary : summaries)
        std::sort(summary.lines.begin(), summary.lines.end());
    return summaries;
}

QString LineRanges(const QList<int> &lines)
{
    QStringList runs;
    // j moves on while the next line is exactly one more. For {2,3,4,7}, the first pass stops at
    // j=2 and gives "2-4", then i=3 gives "7". An empty list gives an empty string. Repeated lines
    // would not join a run, which is why SummariseFindings lists each line once.
    for (qsizetype i = 0; i < lines.size();) {
        qsizetype j = i;
        while (j + 1 < lines.size() && lines[j + 1] == lines[j] + 1)
            ++j;
        runs.append(j == i ? QString::number(lines[i]) : QStringLiteral("%1-%2").arg(lines[i]).arg(lines[j]));
        i = j + 1;
    }
    return runs.join(QStringLiteral(", "));
}

QString FilledSummary(const QString &pattern, const TFindingSummary &summary)
{
    // All three values are always passed; a pattern that does not name %3 simply leaves the
    // channel count unused.
    return FilledPattern(pattern, {QString::number(summary.count), LineRanges(summary.lines), summary.channels});
}

QString SummaryText(const TFindingSummary &summary)
{
    return FilledSummary(englishSummary(summary.kind), summary);
}

QString MhzText(double mhz)
{
    // QString::arg on a double drops a zero fraction, so 400.0 shows as "400".
    return QStringLiteral("%1").arg(mhz);
}

QString FilledPattern(const QString &pattern, const QStringList &values)
{
    QString text;
    text.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // Only one digit after % is read, so "%10" becomes the first value followed by "0". A
        // placeholder with no value behind it, such as %3 with two values, is copied literally.
        if (c == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' && pattern[i + 1] <= u'9') {
            // %1 maps to index 0.
            const qsizetype index = pattern[i + 1].unicode() - u'1';
            if (index < values.size()) {
                text += values[index];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

QStringList ValuesWithSubject(const TImportFinding &finding, const QString &tx, const QString &splitTx)
{
    QStringList values = finding.values;
    // Named keeps the column title the file or table gave. For Tx and SplitTx, the empty values[0]
    // is replaced by the wording passed in; an empty values list is left as it is.
    if (finding.subject != TImportSubject::Named && !values.isEmpty())
        values[0] = finding.subject == TImportSubject::Tx ? tx : splitTx;
    return values;
}

QString ReasonText(const TImportFinding &finding)
{
    QStringList values = ValuesWithSubject(finding, QStringLiteral("TX"), QStringLiteral("TX (split Offset)"));
    // The limit is stored as text; text that is not a number converts to 0.
    if (finding.kind == Kind::FileTooLarge && !values.isEmpty())
        values[0] = TooLargeText(values[0].toLongLong());
    return FilledPattern(englishPattern(finding.kind), values);
}

QString FindingText(const TImportFinding &finding)
{
    if (finding.line <= 0)
        return ReasonText(finding);
    return QStringLiteral("line %1: %2").arg(finding.line).arg(ReasonText(finding));
}

QString FileFindingText(const QString &shownFile, const TImportFinding &finding)
{
    return shownFile + (finding.line > 0 ? QStringLiteral(" ") : QStringLiteral(": ")) + FindingText(finding);
}
