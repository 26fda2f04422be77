/*
 * Watches the main window's drag and drop events. A drag carrying a local .dat or .csv file as its
 * first URL is accepted. On the drop, the file goes by its suffix to the open handler or the
 * import handler through a queued call. Every other event passes to the base filter. The object is
 * the window's child, so it lives exactly as long as the window.
 */
#include "desktop/mainwindow/FileDrop.h"

#include "desktop/image/FileChooser.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {
constexpr QStringView CsvSuffix = u"csv";
} // namespace

TFileDrop::TFileDrop(QWidget *window, Handler openDataFile, Handler importChannels)
    : QObject(window), m_open(std::move(openDataFile)), m_import(std::move(importChannels))
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

QString TFileDrop::DroppedFile(const QMimeData *mime)
{
    // Only the first URL counts: a drop of several files is taken or refused on the first alone. A
    // non-local URL such as http is refused.
    if (!mime || !mime->hasUrls() || mime->urls().isEmpty() || !mime->urls().constFirst().isLocalFile())
        return {};
    const QString path = mime->urls().constFirst().toLocalFile();
    const QString suffix = QFileInfo(path).suffix();
    // The suffix is compared without case, so "plan.DAT" and "list.Csv" both pass.
    if (suffix.compare(DataFileDialog::Suffix, Qt::CaseInsensitive) == 0
        || suffix.compare(CsvSuffix, Qt::CaseInsensitive) == 0)
        return path;
    return {};
}

bool TFileDrop::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    // Accepting on each move as well as on entry keeps the drop offered while the cursor moves
    // over the window.
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (DroppedFile(drag->mimeData()).isEmpty())
            return QObject::eventFilter(watched, event);
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = DroppedFile(drop->mimeData());
        if (path.isEmpty())
            return QObject::eventFilter(watched, event);
        drop->acceptProposedAction();
        // DroppedFile lets through only .dat and .csv, so anything that is not the data file
        // suffix here is a .csv for import.
        const bool dataFile = QFileInfo(path).suffix().compare(DataFileDialog::Suffix, Qt::CaseInsensitive) == 0;
        // Taken once the drop has ended: opening may ask to save first, and
        // the dragging program waits for the drop to end.
        const Handler &handler = dataFile ? m_open : m_import;
        // The handler and the path are captured by value, so the queued call keeps its own copies
        // after the drop event is gone.
        QMetaObject::invokeMethod(this, [handler, path] { handler(path); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
