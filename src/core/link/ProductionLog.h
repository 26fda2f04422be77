#pragma once
// The log of a production run: two CSV rows per radio written, one when its
// write starts (result "started") and one when it comes to rest, appended
// to a file that outlives the run, so that a dealer can show which radio got
// what and when. The columns:
//   time, port, device, model, result, verify, seconds
// A "started" row that no later row of the same port follows is a write
// that never ended (the program was killed or the computer went down in
// the middle): that radio may be partly written.
// The header row is written when the file is new or empty. Every row goes to
// the file at once (nothing is held back in a buffer), and a row that cannot
// be written says why instead of passing in silence.

#include <QDateTime>
#include <QString>
#include <QStringList>

struct TProductionLogRow {
    QDateTime time;
    QString port;    // as listed: "COM33" or "/dev/pts/4"
    QString device;  // "/dev/ttyUSB0"
    QString model;   // the radio's model name, or its code when the catalogue has none
    QString result;  // Started, or ProductionResultText
    // "passed", "failed", "unfinished at 0x0160 (352)" (every block written,
    // the read-back stopped there), "off", or "-" when the write did not get
    // that far (or has only started)
    QString verify;
    double seconds = 0;
};

class TProductionLog {
public:
    // The file name of a log: beside a data file "<name>_production.csv",
    // otherwise this name in the per-user data folder.
    static constexpr QStringView FileName = u"production.csv";
    // The result of the row a write leaves when it starts.
    static constexpr QStringView Started = u"started";

    // Where a run writing dataFile (may be empty: the current table) logs.
    static QString PathFor(const QString &dataFile);
    // The header row and a row as the file holds them, without the line end.
    static QString HeaderLine();
    static QString Line(const TProductionLogRow &row);

    // The last count rows of the log at path, oldest first, without the
    // header; none when there is no such file. Only the file's tail is read,
    // however long the log has grown.
    static QStringList LastLines(const QString &path, int count);

    explicit TProductionLog(const QString &path = {}) : m_path(path) {}
    void SetPath(const QString &path) { m_path = path; }
    QString Path() const { return m_path; }

    // Appends row (and the header before it in a new file), creating the
    // folder when needed. False, with *error set to the system's reason
    // (the folder's path when it cannot be made; empty without a path),
    // when the row did not reach the file.
    bool Append(const TProductionLogRow &row, QString *error);

private:
    QString m_path;
};
