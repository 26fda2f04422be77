/*
 * Reads and writes comma-separated text. ParseCsv walks the text one character at a time and
 * counts lines itself, so a record keeps the line it starts on even when a quoted field inside it
 * runs over several lines. The second ParseCsv wraps the first and words its failure through
 * FindingText. CsvLine goes the other way, turning one record into a line.
 */
#include "core/interchange/Csv.h"

#include "core/interchange/ImportFinding.h"

bool ParseCsv(const QString &text, QList<TCsvRecord> &records, int &badLine)
{
    records.clear();
    // Starting at index 1 skips a leading U+FEFF, which is the form a UTF-8 byte order mark takes
    // once the bytes are decoded.
    qsizetype i = text.startsWith(QChar(0xFEFF)) ? 1 : 0;
    const qsizetype n = text.size();
    int line = 1;
    while (i < n) {
        TCsvRecord record;
        record.line = line;
        QString field;
        bool quotedField = false;
        bool endOfRecord = false;
        while (!endOfRecord) {
            // A quote opens a quoted field only as the field's first character; a quote met later
            // is kept as ordinary text, so a"b reads as the three characters a, " and b.
            if (i < n && text[i] == u'"' && field.isEmpty() && !quotedField) {
                quotedField = true;
                ++i;
                for (;;) {
                    if (i >= n) {
                        badLine = record.line;
                        return false;
                    }
                    const QChar c = text[i++];
                    if (c == u'"') {
                        // Two quotes in a row inside the field stand for one quote; a single quote
                        // closes the field, and any characters after it up to the next comma are
                        // appended unquoted.
                        if (i < n && text[i] == u'"') {
                            field += u'"';
                            ++i;
                            continue;
                        }
                        break;
                    }
                    if (c == u'\n')
                        ++line;
                    field += c;
                }
                continue;
            }
            if (i >= n) {
                endOfRecord = true;
            } else if (text[i] == u',') {
                record.fields.append(field);
                field.clear();
                quotedField = false;
                ++i;
                continue;
            } else if (text[i] == u'\r' || text[i] == u'\n') {
                if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                    ++i;
                ++i;
                ++line;
                endOfRecord = true;
            } else {
                field += text[i++];
                continue;
            }
        }
        record.fields.append(field);
        // A line with nothing on it gives one empty field and is dropped; a line holding only ""
        // leaves quotedField set and so still yields a record with one empty field.
        const bool blank = record.fields.size() == 1 && record.fields[0].isEmpty() && !quotedField;
        if (!blank)
            records.append(record);
    }
    return true;
}

bool ParseCsv(const QString &text, QList<TCsvRecord> &records, QString &error)
{
    int badLine = 0;
    if (ParseCsv(text, records, badLine))
        return true;
    error = FindingText({badLine, TImportFindingKind::UnclosedQuote, {}});
    return false;
}

QString CsvLine(const QStringList &fields)
{
    QStringList out;
    for (const QString &f : fields) {
        // A field holding a comma, a quote or a line break is wrapped in quotes with each quote
        // doubled, so a"b goes out as "a""b"; any other field goes out as it is.
        if (f.contains(u',') || f.contains(u'"') || f.contains(u'\n') || f.contains(u'\r'))
            out.append(u'"' + QString(f).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"');
        else
            out.append(f);
    }
    return out.join(u',');
}
