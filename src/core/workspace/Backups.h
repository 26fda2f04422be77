#pragma once
// The automatic backups: every read that succeeded saves what was read, and
// every write first saves what it is about to write, as a data file in the
// per-user "backups" folder named after the moment, the kind and the model:
//
//   2026-12-12_14-03-11_read_6842.dat
//   2026-12-12_14-03-20_write_6842.dat
//
// A second backup of the same second, kind and model (two radios read at
// once) gets "_2" before ".dat", a third "_3", and so on: no backup ever
// replaces another. Only the newest files are kept (500 in the program). A backup is a
// convenience: one that cannot be saved must not stop a transfer; the caller
// only tells the user why.

#include <QDateTime>
#include <QList>
#include <QString>

class TMsgBox;
struct TImageValues;
class TFrqList;
struct TWorkspace;

enum class TBackupKind { Read, Write };

struct TBackupEntry {
    QDateTime time;
    TBackupKind kind = TBackupKind::Read;
    QString modelCode;
    QString path;
};

class TBackups {
public:
    static constexpr int DefaultLimit = 500;

    // The per-user backups folder.
    static QString DefaultFolder();

    explicit TBackups(const QString &folder = DefaultFolder(), int limit = DefaultLimit);

    QString Folder() const { return m_folder; }

    // Saves ws's data file (as SaveDataFile would write it at time, the
    // header's save time included) under the name of time, kind and the
    // current model, making the folder when it is missing, then deletes the
    // oldest backups beyond the limit. A backup of the same second, kind and
    // model is saved beside it under the next free name. The path saved, or empty with *error the reason
    // (no current model, the folder's path when it cannot be made, or the
    // system's text). ws's Modified is untouched.
    QString Save(TBackupKind kind, const TWorkspace &ws, const QDateTime &time, QString *error) const;
    // The same for an image (its band code from bands).
    QString Save(TBackupKind kind, const TImageValues &image, const TFrqList &bands, const QDateTime &time,
                 QString *error) const;

    // The backups in the folder, newest first. Files whose names are not
    // backup names are left out.
    QList<TBackupEntry> List() const;

    static QString FileName(TBackupKind kind, const QString &modelCode, const QDateTime &time);
    // False when name is not a backup name.
    static bool ParseName(const QString &name, TBackupEntry &entry);

private:
    QString m_folder;
    int m_limit;
};

// A backup is a convenience: one that cannot be saved (in the default
// folder, now) is said in box with BackupFailed and changes nothing else.
void KeepBackup(TBackupKind kind, const TWorkspace &ws, TMsgBox &box);
// The same for an image; ws gives the band list and the message texts.
void KeepBackup(TBackupKind kind, const TImageValues &image, const TWorkspace &ws, TMsgBox &box);
