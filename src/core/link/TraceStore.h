#pragma once
// The serial traces of the last transfers, one text file each in the
// per-user "traces" folder ("2026-12-12_14-03-11_read.txt"), so that the
// bytes of a transfer that went wrong can still be sent with a support
// request afterwards. A trace of the same second and transfer as another
// gets "_2" before ".txt", and so on: none replaces another. Only the
// newest are kept (10 in the program).

#include <QDateTime>
#include <QString>

class TTraceStore {
public:
    static constexpr int DefaultKeep = 10;

    // The per-user traces folder.
    static QString DefaultFolder();

    explicit TTraceStore(const QString &folder = DefaultFolder(), int keep = DefaultKeep);

    // Saves text as the trace of a transfer (what: "read", "write") made at
    // time, making the folder when it is missing, then deletes the oldest
    // traces beyond the limit. The path saved, or empty with *error the
    // system's reason.
    QString Keep(const QString &what, const QString &text, const QDateTime &time, QString *error) const;
    // The first line of a trace: "# orvel-cli read on /dev/ttyUSB0, 2026-12-12 14:03:11".
    static QString Heading(const QString &program, const QString &what, const QString &port,
                           const QDateTime &start);
    // The newest trace kept, empty when there is none.
    QString Latest() const;

private:
    QString m_folder;
    int m_keep;
};
