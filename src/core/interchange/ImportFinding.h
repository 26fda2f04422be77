#pragma once
// What reading or importing a channel file has to say, as data: the line,
// what kind of finding it is and the values it names. The core never words
// them; each audience does, in one place: orvel-cli in English (here,
// FindingText and FileFindingText), the desktop program through the message
// table, so that a finding reads in the user's language.

#include <QList>
#include <QString>
#include <QStringList>

// The values each kind names, in the order of its values list.
enum class TImportFindingKind {
    // The file as a whole.
    FileTooLarge,     // the limit in bytes
    FileUnreadable,   // the system's reason
    NotUtf8,          // -
    UnclosedQuote,    // - (the line of the field)
    NoChannelRows,    // - (empty, a header alone, a byte order mark alone)
    NoneCarried,      // - (a channel list none of whose rows, or none of those chosen, becomes a channel)
    // The header of our layout.
    UnknownColumn,    // title
    ColumnTwice,      // title
    NoRxColumn,       // the RX column's title
    // Where a row goes.
    BadChannelNumber, // number text, channel count
    TooManyRows,      // channel count, model
    ChannelTwice,     // channel, its first line
    BadLocation,      // Location text
    LocationTwice,    // Location, its first line
    PastLastChannel,  // Location, channel count, model
    NotChosen,        // Location (the rows chosen start later, or it was not ticked)
    // The values of a row.
    NotFrequency,     // subject, text
    OutsideModel,     // subject, text, model, lowest MHz, highest MHz
    OutsideBand,      // subject, frequency, band
    NotTone,          // column, text
    NotOption,        // column, text, the column's option texts
    BadDuplex,        // Duplex text
    UnknownCrossMode, // CrossMode text
    UnknownToneMode,  // Tone text
    BadPolarity,      // DtcsPolarity text
    NotDcs,           // column, code, polarity
    NotCtcss,         // column, text
    OtherMode,        // Mode text
    BadSkip,          // Skip text
    BadPower,         // Power text
    NoSuchColumn,     // column (Name or Comment), text
    // A channel plan (ChannelPlans.h).
    NotChannelList,   // - (the header names no Location and Frequency)
};

// What the subject of a frequency finding is: a column named by the file or
// the table (values[0]), or the TX the interchange layout gives through
// Duplex and Offset (values[0] is then empty).
enum class TImportSubject { Named, Tx, SplitTx };

struct TImportFinding {
    int line = 0; // line of the file, from 1; 0 for the file as a whole
    TImportFindingKind kind = TImportFindingKind::NotFrequency;
    QStringList values; // as shown: control characters escaped, long texts cut short
    TImportSubject subject = TImportSubject::Named;
};

// A summary of findings: one line per reason, with how many and on which
// lines, before the findings themselves.
enum class TSummaryKind {
    PastLast,     // rows past the last channel, not imported; the channel count
    NotChosen,    // rows not chosen
    Names,        // names and comments not carried (the row is kept)
    OutsideModel, // frequencies the model cannot take: rows not imported
    OutsideBand,  // frequencies outside the band, kept
    OtherMode,    // rows of another mode, not imported
    Other,        // every other kind: see the findings
};
struct TFindingSummary {
    TSummaryKind kind = TSummaryKind::Other;
    int count = 0;
    QList<int> lines;  // ascending, each once
    QString channels;  // PastLast: the model's channel count
};
// In the order each reason first appears.
QList<TFindingSummary> SummariseFindings(const QList<TImportFinding> &findings);
// Lines as runs: {2, 3, 4, 7, 9, 10} -> "2-4, 7, 9-10".
QString LineRanges(const QList<int> &lines);
// orvel-cli's English of a summary: "Rows past channel 16, not imported: 52
// (lines 18-69)".
QString SummaryText(const TFindingSummary &summary);
// A summary's pattern filled: %1 the count, %2 the lines, %3 the channels.
QString FilledSummary(const QString &pattern, const TFindingSummary &summary);

// A frequency limit of the model as findings name it ("400", "480").
QString MhzText(double mhz);

// pattern with %1..%9 replaced by values in one pass, so that a value that
// itself holds "%1" stays as it is.
QString FilledPattern(const QString &pattern, const QStringList &values);

// The finding's values with the subject of a frequency finding put in
// values[0], worded by tx and splitTx.
QStringList ValuesWithSubject(const TImportFinding &finding, const QString &tx, const QString &splitTx);

// orvel-cli's English: the reason alone ("Mode \"AM\" cannot be carried: ...").
QString ReasonText(const TImportFinding &finding);
// With its line when it has one: "line 9: ...".
QString FindingText(const TImportFinding &finding);
// With the file in front: "FILE line 9: ..." or "FILE: ...".
QString FileFindingText(const QString &shownFile, const TImportFinding &finding);
