/*
 * Works out the PDF path for a printout and writes it into Qt's print dialog. PdfFileNameFor
 * builds the path from the data file, the report folder and the kind of printout. OfferPdfFileName
 * attaches a filter, owned by the dialog, that writes the path into the dialog's child line edit
 * named "filename" at each Show. NoteReportFolder reads the printer after printing and keeps the
 * output file's folder.
 */
#include "desktop/mainwindow/PrintFileName.h"

#include "core/base/AppState.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

namespace {

const QString kPdfSuffix = QStringLiteral(".pdf");
const QString kSheetSuffix = QStringLiteral("-sheet");

// Sets the file field of the dialog it watches each time it is shown.
class TFileFieldFiller : public QObject {
public:
    // Parented to the dialog, the filler is destroyed with it, so the caller at OfferPdfFileName
    // keeps no pointer.
    TFileFieldFiller(QPrintDialog &dialog, const QString &path) : QObject(&dialog), m_path(path)
    {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            // The field of the dialog's "Print to File (PDF)" printer.
            if (auto *field = watched->findChild<QLineEdit *>(QStringLiteral("filename")))
                field->setText(QDir::toNativeSeparators(m_path));
        }
        // False lets the dialog still handle the Show event itself.
        return false;
    }

private:
    QString m_path;
};

} // namespace

QString PdfFileNameFor(const QString &dataFile, const QString &reportFolder, TPrintout printout)
{
    const QFileInfo data(dataFile);
    QString folder = reportFolder;
    // An empty folder, or one that is no longer a directory, falls back to the data file's folder,
    // or to home when there is no data file.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = dataFile.isEmpty() ? QDir::homePath() : data.absolutePath();
    // completeBaseName drops only the last suffix: "bench.v2.dat" gives "bench.v2".
    QString name = dataFile.isEmpty() ? QStringLiteral("print") : data.completeBaseName();
    if (printout == TPrintout::ChannelSheet)
        name += kSheetSuffix;
    return QDir(folder).filePath(name + kPdfSuffix);
}

void OfferPdfFileName(QPrintDialog &dialog, const QString &dataFile, const QString &reportFolder,
                      TPrintout printout)
{
    const QString path = PdfFileNameFor(dataFile, reportFolder, printout);
    // Without a data file, the printer's document name is left as it is.
    if (!dataFile.isEmpty())
        dialog.printer()->setDocName(QFileInfo(path).completeBaseName());
    new TFileFieldFiller(dialog, path);
}

void NoteReportFolder(const QPrinter &printer, TRecentFolders &folders)
{
    // Only PDF output with a file name counts; output to a real printer leaves the recent folder
    // unchanged.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        folders.reports = QFileInfo(printer.outputFileName()).absolutePath();
}
