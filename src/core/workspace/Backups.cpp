/*
 * Keeps timestamped backup copies of channel images in one folder. FileName builds names as
 * stamp_kind_model.dat. Save encodes an image into a new file there and then prunes the folder
 * against the limit. List parses the names back into entries, newest first. KeepBackup saves with
 * a default TBackups at the current time and shows any failure in an information box.
 */
#include "core/workspace/Backups.h"

#include "core/base/MacType.h"
#include "core/base/SafeSave.h"
#include "core/base/UserData.h"
#include "core/localisation/MsgBox.h"
#include "core/workspace/DataFile.h"
#include "core/workspace/ImageContent.h"
#include "core/workspace/Workspace.h"

#include <QDir>
#include <QRegularExpression>

namespace {

const QString ReadWord = QStringLiteral("read");
const QString WriteWord = QStringLiteral("write");
const QString Suffix = QStringLiteral(".dat");
const QString NameFilter = StampedNameFilter(u"_*.dat");

QString KindWord(TBackupKind kind)
{
    return kind == TBackupKind::Read ? ReadWord : WriteWord;
}

} // namespace

QString TBackups::DefaultFolder()
{
    return UserDataFolder(UserData::Backups);
}

TBackups::TBackups(const QString &folder, int limit) : m_folder(folder), m_limit(limit) {}

QString TBackups::FileName(TBackupKind kind, const QString &modelCode, const QDateTime &time)
{
    return QStringLiteral("%1_%2_%3%4").arg(FileStamp(time), KindWord(kind), modelCode, Suffix);
}

bool TBackups::ParseName(const QString &name, TBackupEntry &entry)
{
    // An optional _N counter before .dat is accepted. A model code containing _ or / cannot match,
    // so a file named with one is left out of List.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2})_(read|write)_([^_/]+)(?:_\\d+)?\\.dat$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return false;
    // The name must also parse with StampFormat: a name that fits the pattern but holds an
    // impossible date, such as month 13, is rejected.
    const QDateTime time = QDateTime::fromString(match.captured(1), UserData::StampFormat);
    if (!time.isValid())
        return false;
    entry.time = time;
    entry.kind = match.captured(2) == ReadWord ? TBackupKind::Read : TBackupKind::Write;
    entry.modelCode = match.captured(3);
    return true;
}

QString TBackups::Save(TBackupKind kind, const TWorkspace &ws, const QDateTime &time, QString *error) const
{
    return Save(kind, ImageOf(ws), ws.Bands, time, error);
}

QString TBackups::Save(TBackupKind kind, const TImageValues &image, const TFrqList &bands, const QDateTime &time,
                       QString *error) const
{
    // Without a model there is no code to name the file, so nothing is written and error gets a
    // plain message.
    if (!image.model) {
        if (error)
            *error = QStringLiteral("no model to save");
        return {};
    }
    // When the folder cannot be created, the error text is only the folder's native path.
    if (!QDir().mkpath(m_folder)) {
        if (error)
            *error = QDir::toNativeSeparators(m_folder); // reads the same in every language
        return {};
    }
    QString name = FileName(kind, image.model->Code, time);
    // The suffix is chopped off because SaveNewFile takes the name and the suffix as separate
    // arguments.
    name.chop(Suffix.size());
    const QString path = SaveNewFile(m_folder, name, Suffix, EncodeDataFile(image, bands, time), error);
    if (path.isEmpty())
        return {};
    // Pruning runs only after a file was written, over the names matching NameFilter, with m_limit
    // passed on.
    KeepNewest(m_folder, NameFilter, m_limit);
    return path;
}

QList<TBackupEntry> TBackups::List() const
{
    QList<TBackupEntry> entries;
    const QDir dir(m_folder);
    // The stamp leads each name and its fields are zero-padded from year to second, so sorting
    // names in reverse gives newest first.
    const QStringList names = dir.entryList({NameFilter}, QDir::Files, QDir::Name | QDir::Reversed);
    for (const QString &name : names) {
        TBackupEntry entry;
        // Files that the filter lets through but the pattern rejects are skipped.
        if (!ParseName(name, entry))
            continue;
        entry.path = dir.filePath(name);
        entries.append(entry);
    }
    return entries;
}

void KeepBackup(TBackupKind kind, const TWorkspace &ws, TMsgBox &box)
{
    KeepBackup(kind, ImageOf(ws), ws, box);
}

void KeepBackup(TBackupKind kind, const TImageValues &image, const TWorkspace &ws, TMsgBox &box)
{
    QString error;
    // On failure the error text fills BackupFailed's placeholder, and the message is shown as
    // information instead of stopping the caller.
    if (TBackups().Save(kind, image, ws.Bands, QDateTime::currentDateTime(), &error).isEmpty())
        box.MsgBox(ws.Language.Confirmation, ws.Language.BackupFailed.arg(error), MsgInformation);
}
