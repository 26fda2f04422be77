#pragma once
// Comma-separated values as spreadsheets write them: fields with a comma,
// a quote or a line break are quoted, quotes doubled; CRLF or LF line ends;
// a UTF-8 byte order mark at the start is skipped.

#include <QList>
#include <QString>
#include <QStringList>

struct TCsvRecord {
    int line = 0;       // line of the file where the record starts, from 1
    QStringList fields;
};

// Splits text into records. Blank lines give no record. Returns false for a
// quoted field that never ends, badLine being the line where it starts.
bool ParseCsv(const QString &text, QList<TCsvRecord> &records, int &badLine);
// The same, the failure worded in English with its line.
bool ParseCsv(const QString &text, QList<TCsvRecord> &records, QString &error);

// One record as a line, without the line end.
QString CsvLine(const QStringList &fields);
