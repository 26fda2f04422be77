/*
 * A proxy that rewrites the display text of the kind and date columns of a QFileSystemModel source
 * and passes all other data through.
 */
#include "desktop/image/FileDialogTexts.h"

#include "core/base/MessageTable.h"

#include <QFileSystemModel>
#include <QLocale>

namespace {
// The columns of QFileSystemModel.
constexpr int KindColumn = 2;
constexpr int DateColumn = 3;
} // namespace

TFileDialogTexts::TFileDialogTexts(const TLanguage &texts, QObject *parent)
    : QIdentityProxyModel(parent), m_folder(texts.FileFolder), m_fileOfKind(texts.FileOfKind)
{
}

QVariant TFileDialogTexts::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    // Any other role, source model or invalid index goes to the base class unchanged.
    if (role != Qt::DisplayRole || !files || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    switch (index.column()) {
    case KindColumn: {
        if (files->isDir(source))
            return m_folder;
        const QFileInfo info = files->fileInfo(source);
        // A regular file gets the kind text with its suffix filled in; trimming removes the gap
        // left when the suffix is empty.
        if (info.isFile() && !info.isSymLink())
            return m_fileOfKind.arg(info.suffix()).trimmed();
        break; // a link, a drive: as Qt names it
    }
    case DateColumn:
        // Dates in the default QLocale(), short format, instead of the source model's text.
        return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    default:
        break;
    }
    return QIdentityProxyModel::data(index, role);
}
