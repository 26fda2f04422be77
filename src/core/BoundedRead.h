#pragma once
// Reading a whole file that the user or another program gave us, with a
// bound on its size. What the program reads this way (a CSV channel table,
// the settings file, a language file) is a few kilobytes; a file far larger
// is not one of them, and reading it whole could take all memory. The bound
// holds whatever the file claims as its size: a device such as /dev/zero or
// a pipe reports none and never ends.

#include <QByteArray>
#include <QString>

// A text file the program reads whole: a channel table or an INI file.
inline constexpr qint64 kTextFileLimit = 1024 * 1024;

struct TBoundedRead {
    enum Status { Ok, CannotOpen, TooLarge };
    Status status = Ok;
    QByteArray bytes;   // the whole file when Ok, else empty
    QString error;      // the system's reason for CannotOpen, else empty
    bool ok() const { return status == Ok; }
};

// Reads path whole when it holds at most limit bytes.
TBoundedRead ReadFileBounded(const QString &path, qint64 limit);

// "larger than 1 MiB": the reason a TooLarge file was refused, for messages.
QString TooLargeText(qint64 limit);
