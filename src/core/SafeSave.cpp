#include "core/SafeSave.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace {

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

// Gives up a save that went wrong. The reason is read first: cancelling
// replaces it.
bool cancel(QSaveFile &file, QString *error)
{
    const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : qt_error_string(EIO);
    file.cancelWriting();
    return fail(error, reason);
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
    if (!folder.isWritable())
        return qt_error_string(EACCES);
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
    // A short write is no error yet (the disk may have taken part of it);
    // the next one fails with the system's reason when nothing more fits.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return cancel(file, error);
        done += written;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return cancel(file, error);
    if (!file.commit())
        return fail(error, file.errorString());
    return true;
}
