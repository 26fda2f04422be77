#include "core/base/SafeSave.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <cstdio> // renameat2
#include <fcntl.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace {

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

// Why the temporary file's data could not be made to reach the disk, or an
// empty text. Qt 6.4's commit() syncs and closes the file itself but takes
// no notice when either fails, and renames all the same; a network or quota
// file system may refuse the data only then. So it is synced here, where a
// failure can still cancel the save.
QString syncProblem(QFileDevice &file)
{
#ifdef Q_OS_UNIX
    int synced = 0;
    do {
#if defined(_POSIX_SYNCHRONIZED_IO) && _POSIX_SYNCHRONIZED_IO > 0
        synced = ::fdatasync(file.handle());
#else
        synced = ::fsync(file.handle()); // no fdatasync (macOS)
#endif
    } while (synced != 0 && errno == EINTR);
    if (synced != 0)
        return qt_error_string(errno);
#else
    // Windows: the file is written unbuffered and commit() flushes it to the
    // disk; that flush is left to Qt.
    Q_UNUSED(file);
#endif
    return {};
}

// Writes bytes whole, flushes and syncs them; empty, or why not (read
// before the caller gives the file up: that replaces it). A short write is
// no error yet (the disk may have taken part of it); the next one fails
// with the system's reason when nothing more fits.
QString writeSynced(QFileDevice &file, const QByteArray &bytes)
{
    const auto reason = [&file] {
        return file.error() != QFileDevice::NoError ? file.errorString() : qt_error_string(EIO);
    };
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return reason();
        done += written;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return reason();
    return syncProblem(file);
}

// Why this process may not make files in folder, or an empty text.
QString folderProblem(const QFileInfo &folder)
{
#ifdef Q_OS_UNIX
    // The system's own answer names its reason: a read-only file system
    // (EROFS) is no matter of permission.
    if (::access(QFile::encodeName(folder.absoluteFilePath()).constData(), W_OK) != 0)
        return qt_error_string(errno);
    return {};
#else
    return folder.isWritable() ? QString() : qt_error_string(EACCES);
#endif
}

} // namespace

QString SaveTargetProblem(const QString &path)
{
    if (path.isEmpty())
        return qt_error_string(ENOENT);
    const QFileInfo target(path);
    if (target.isDir())
        return qt_error_string(EISDIR);
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        return qt_error_string(ENOENT);
    if (!folder.isDir())
        return qt_error_string(ENOTDIR);
    if (const QString problem = folderProblem(folder); !problem.isEmpty())
        return problem;
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (target.exists() && (!(target.permissions() & anyWrite) || !target.isWritable())) {
        // The words QSaveFile itself uses for a file its user may not write,
        // so root and everyone else read the same (Qt's catalogues translate
        // them).
        return QCoreApplication::translate("QSaveFile", "Existing file %1 is not writable").arg(path);
    }
    return {};
}

bool SaveWholeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    if (const QString problem = SaveTargetProblem(path); !problem.isEmpty())
        return fail(error, problem);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(error, file.errorString());
    if (const QString problem = writeSynced(file, bytes); !problem.isEmpty()) {
        file.cancelWriting();
        return fail(error, problem);
    }
    if (!file.commit())
        return fail(error, file.errorString());
    // The folder's entry for the new file must reach the disk too, or a
    // power cut can bring back the old file. The data is on the disk
    // already: a folder that cannot be synced does not fail the save.
    SyncFolderOf(path);
    return true;
}

ClaimResult ClaimNewName(const QString &from, const QString &to, QString *error)
{
    // A check for the name and then a rename leave a moment in which another
    // program can take it, and QFile::rename, refused by the system on a name
    // that exists, falls back to copying over it. So the system is asked for
    // the one call that can only create the name.
#ifdef Q_OS_UNIX
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#if defined(Q_OS_LINUX) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return ClaimResult::Claimed;
    if (errno == EEXIST)
        return ClaimResult::Taken;
    // A file system that knows no such rename (some network ones) still
    // makes hard links, which never replace either.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        fail(error, qt_error_string(errno));
        return ClaimResult::Failed;
    }
#endif
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData()); // the new name holds the file now
        return ClaimResult::Claimed;
    }
    if (errno == EEXIST)
        return ClaimResult::Taken;
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP && errno != ENOSYS) {
        fail(error, qt_error_string(errno));
        return ClaimResult::Failed;
    }
    // Neither (some FUSE and network file systems): the name is made empty
    // with a call that only creates, and then, being ours, replaced.
    const int made = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (made < 0) {
        if (errno == EEXIST)
            return ClaimResult::Taken;
        fail(error, qt_error_string(errno));
        return ClaimResult::Failed;
    }
    ::close(made);
    if (::rename(source.constData(), target.constData()) != 0) {
        fail(error, qt_error_string(errno));
        ::unlink(target.constData());
        return ClaimResult::Failed;
    }
    return ClaimResult::Claimed;
#elif defined(Q_OS_WIN)
    // Without MOVEFILE_REPLACE_EXISTING a move never replaces.
    const std::wstring source = QDir::toNativeSeparators(from).toStdWString();
    const std::wstring target = QDir::toNativeSeparators(to).toStdWString();
    if (::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH))
        return ClaimResult::Claimed;
    const DWORD why = ::GetLastError();
    if (why == ERROR_ALREADY_EXISTS || why == ERROR_FILE_EXISTS)
        return ClaimResult::Taken;
    fail(error, qt_error_string(int(why)));
    return ClaimResult::Failed;
#else
    if (QFile::exists(to))
        return ClaimResult::Taken;
    QFile file(from);
    if (file.rename(to))
        return ClaimResult::Claimed;
    fail(error, file.errorString());
    return ClaimResult::Failed;
#endif
}

QString SaveNewFile(const QString &folder, const QString &stem, const QString &suffix, const QByteArray &bytes,
                    QString *error, const std::function<void(const QString &)> &beforeClaim)
{
    // Far more than programs that ever save in one second; a bound all the same.
    constexpr int kMostTries = 1000;
    // Written whole under a hidden name of its own first, so that no name
    // ever shows a part of a file.
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral(".%1.XXXXXX").arg(stem)));
    if (!file.open()) {
        fail(error, file.errorString());
        return {};
    }
    if (const QString problem = writeSynced(file, bytes); !problem.isEmpty()) {
        fail(error, problem);
        return {};
    }
    file.close();
    // A name taken, before or at the very moment of the claim, sends the
    // file on to the next one.
    for (int n = 1; n <= kMostTries; ++n) {
        const QString path =
            QDir(folder).filePath(n == 1 ? stem + suffix : QStringLiteral("%1_%2%3").arg(stem).arg(n).arg(suffix));
        if (beforeClaim)
            beforeClaim(path);
        switch (ClaimNewName(file.fileName(), path, error)) {
        case ClaimResult::Claimed:
            file.setAutoRemove(false); // its old name is gone
            SyncFolderOf(path);
            return path;
        case ClaimResult::Taken:
            continue;
        case ClaimResult::Failed:
            return {};
        }
    }
    fail(error, qt_error_string(EEXIST));
    return {};
}

bool SyncFolderOf(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int handle = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    int synced = 0;
    do {
        synced = ::fsync(handle);
    } while (synced != 0 && errno == EINTR);
    ::close(handle);
    return synced == 0;
#else
    Q_UNUSED(path);
    return false;
#endif
}
