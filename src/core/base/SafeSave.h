#pragma once
// Replacing a file so that it is either the whole new file or the old one,
// byte for byte. Every file the program writes (data files, CSV, settings
// and language files, PDF reports) is made in memory and saved this way.
//
// QSaveFile writes to a temporary file beside the target and renames it over
// the target on commit(). Left to itself it keeps what is written in a
// buffer until then, and when writing that buffer out fails (a full disk, a
// file size limit) Qt 6.4 renames all the same: the target becomes a
// truncated or empty file and commit() may even return true. So nothing is
// buffered: every write goes to the disk at once and is checked, a short
// write is continued until it completes or the system says why it cannot,
// the data is synced to the disk and that too is checked (commit() would
// ignore a failed sync: a network or quota file system may refuse the data
// only then), and any failure cancels the save before commit().
//
// Errors are the system's own text ("No space left on device", "File too
// large"), taken before the cancel, which would replace them with "Writing
// canceled by application".

#include <QByteArray>
#include <QString>

#include <functional>

// Why a save could not replace path, or an empty text when nothing stands
// in the way: its folder is missing, not a folder or not writable (with the
// system's reason: "Permission denied", "Read-only file system"), path is a
// folder, or path is a file whose mode grants nobody write access. The mode
// is looked at itself, as root ignores it: a file made read-only stays
// unless its mode is changed first.
QString SaveTargetProblem(const QString &path);

// Makes bytes the whole content of path. False, the old file untouched,
// with *error (when given) the reason: SaveTargetProblem's, or the system's
// when the temporary file cannot be made, written, synced or renamed. After
// the rename the folder is synced too (SyncFolderOf).
bool SaveWholeFile(const QString &path, const QByteArray &bytes, QString *error);

// Gives the file at from the name to only if no file has it: the system's
// own rename that refuses to replace (or a hard link, where a file system
// lacks it), so a name another program takes at the same moment is never
// overwritten. Taken when to exists; Failed with *error the system's reason.
enum class ClaimResult { Claimed, Taken, Failed };
ClaimResult ClaimNewName(const QString &from, const QString &to, QString *error);

// Saves bytes as a new file in folder named stem + suffix, or when that is
// taken stem + "_2" + suffix, "_3" and on (up to 1000): a file that exists,
// another program's made the same second included, is never replaced. The
// bytes are written and synced under a hidden name first and then claim
// their name (ClaimNewName), so no name ever shows part of a file. The path
// saved, or empty with *error the system's reason. beforeClaim, when given,
// is called with each name just before it is claimed (tests take the name
// there, as another program could).
QString SaveNewFile(const QString &folder, const QString &stem, const QString &suffix, const QByteArray &bytes,
                    QString *error, const std::function<void(const QString &)> &beforeClaim = {});

// Syncs the folder holding path, so that a rename in it survives a power
// cut. True when done; false when the folder cannot be opened or synced, or
// where the platform syncs no folders (Windows commits a rename itself).
bool SyncFolderOf(const QString &path);
