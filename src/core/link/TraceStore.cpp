/*
 * Writes trace texts as time-stamped .txt files in one folder, keeping only the newest m_keep
 * after each save, and finds the newest file.
 */
#include "core/link/TraceStore.h"

#include "core/base/SafeSave.h"
#include "core/base/UserData.h"

#include <QDir>

namespace {
// The filter matches the names that Keep builds, so pruning and Latest see only trace files.
const QString NameFilter = StampedNameFilter(u"_*.txt");
} // namespace

QString TTraceStore::DefaultFolder()
{
    return UserDataFolder(UserData::Traces);
}

TTraceStore::TTraceStore(const QString &folder, int keep) : m_folder(folder), m_keep(keep) {}

QString TTraceStore::Keep(const QString &what, const QString &text, const QDateTime &time, QString *error) const
{
    if (!QDir().mkpath(m_folder)) {
        if (error)
            *error = QStringLiteral("cannot make the folder %1").arg(QDir::toNativeSeparators(m_folder));
        return {};
    }
    const QString path = SaveNewFile(m_folder, FileStamp(time) + u'_' + what, QStringLiteral(".txt"), text.toUtf8(), error);
    // On failure SaveNewFile has already filled error, and nothing is pruned.
    if (path.isEmpty())
        return {};
    // Pruning runs after the save, so the new file counts among the m_keep kept.
    KeepNewest(m_folder, NameFilter, m_keep);
    return path;
}

QString TTraceStore::Heading(const QString &program, const QString &what, const QString &port,
                             const QDateTime &start)
{
    return QStringLiteral("# %1 %2 on %3, %4\n")
        .arg(program, what, port, start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

QString TTraceStore::Latest() const
{
    const QDir dir(m_folder);
    // The stamp leads each name, so reversed name order puts the newest trace first, provided the
    // stamps sort in time order.
    const QStringList names = dir.entryList({NameFilter}, QDir::Files, QDir::Name | QDir::Reversed);
    return names.isEmpty() ? QString() : dir.filePath(names.first());
}
