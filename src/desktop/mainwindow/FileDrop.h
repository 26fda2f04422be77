#pragma once
// Files dropped on the main window: a data file (.dat) opens, a channel
// table (.csv) is imported, once the drop has ended (from the event loop);
// anything else is not taken. Installed as an
// event filter of the window, which it makes accept drops.

#include <QObject>
#include <functional>

class QMimeData;
class QWidget;

class TFileDrop : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const QString &path)>;

    TFileDrop(QWidget *window, Handler openDataFile, Handler importChannels);

    // The local file of mime that a drop would take: the first URL when it
    // is a local .dat or .csv file (any case), else empty.
    static QString DroppedFile(const QMimeData *mime);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Handler m_open;
    Handler m_import;
};
