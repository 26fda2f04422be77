/*
 * Asks the user for files through Qt file dialogs. Each Choose method builds a dialog with its
 * object name, filters, mode and starting folder from m_folders, then hands it to run. run
 * executes the dialog, appends the suffix when one is given, and stores the chosen file's folder
 * back into m_folders. Texts come from m_texts each time a dialog opens.
 */
#include "desktop/image/FileChooser.h"

#include "core/base/AppState.h"
#include "core/base/MessageTable.h"
#include "desktop/image/FileDialogTexts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace {
// path with "." and suffix appended when it has no extension (an empty
// suffix or path: as it is).
QString WithSuffix(const QString &path, QStringView suffix)
{
    // QFileInfo's suffix is the text after the last dot of the file name. So "radio" with "dat"
    // gives "radio.dat", while "radio.bak" is returned unchanged.
    if (path.isEmpty() || suffix.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + u'.' + suffix.toString();
}
} // namespace

QString WithDataFileSuffix(const QString &path)
{
    return WithSuffix(path, DataFileDialog::Suffix);
}

TDialogFileChooser::TDialogFileChooser(TRecentFolders &folders, const TLanguage &texts, QWidget *parent)
    : m_parent(parent), m_folders(folders), m_texts(texts)
{
}

QString TDialogFileChooser::dataFileFilter() const
{
    // The language's name for a data file is followed by the fixed pattern, which must end up as
    // one filter string.
    return m_texts.DataFile + DataFileDialog::Pattern.toString();
}

void TDialogFileChooser::SetParent(QWidget *parent)
{
    // m_parent is a QPointer, so a destroyed parent reads as null and later dialogs open without
    // an owner.
    m_parent = parent;
}

QString TDialogFileChooser::ChooseOpenFile()
{
    QFileDialog dialog(m_parent, QString(), m_folders.dataFiles, dataFileFilter());
    dialog.setObjectName(QStringLiteral("odOpen"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // run gets no suffix for opening, so the chosen existing path is returned as the dialog gives
    // it.
    dialog.setDefaultSuffix(DataFileDialog::Suffix.toString());
    return run(dialog, m_folders.dataFiles, {});
}

QString TDialogFileChooser::ChooseSaveFile()
{
    QFileDialog dialog(m_parent, QString(), m_folders.dataFiles, dataFileFilter());
    dialog.setObjectName(QStringLiteral("sdSave"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog appends the suffix itself; run covers platform dialogs that
    // do not.
    return run(dialog, m_folders.dataFiles, DataFileDialog::Suffix);
}

namespace {
constexpr QStringView ReportFilter = u"PDF (*.pdf)";
constexpr QStringView ReportSuffix = u"pdf";
} // namespace

QString TDialogFileChooser::ChooseReportFile()
{
    // Asked from the report preview, which is modal: the dialog goes over it.
    QWidget *over = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : m_parent.data();
    // The dialog starts in the reports folder, and run writes the chosen folder back to that same
    // field.
    QFileDialog dialog(over, QString(), m_folders.reports, ReportFilter.toString());
    dialog.setObjectName(QStringLiteral("sdReport"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return run(dialog, m_folders.reports, ReportSuffix);
}

namespace {
constexpr QStringView CsvPattern = u" (*.csv)";
constexpr QStringView CsvSuffix = u"csv";
constexpr QStringView TracePattern = u" (*.txt)";
constexpr QStringView TraceSuffix = u"txt";

// One filter per kind of CSV file, all of them "*.csv".
QStringList CsvFilters(const QStringList &layouts)
{
    // Each layout name gets the same pattern, so a layout "name" becomes "name (*.csv)".
    QStringList filters;
    for (const QString &name : layouts)
        filters.append(name + CsvPattern.toString());
    return filters;
}
} // namespace

QString TDialogFileChooser::run(QFileDialog &dialog, QString &folder, QStringView suffix) const
{
    // An empty suffix leaves any default suffix the caller set in place.
    if (!suffix.isEmpty())
        dialog.setDefaultSuffix(suffix.toString());
    // The proxy is parented to the dialog and so is deleted with it.
    dialog.setProxyModel(new TFileDialogTexts(m_texts, &dialog));
    // On cancel or an empty selection, the result is empty and folder stays as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Only the first selected file is used.
    const QString path = WithSuffix(dialog.selectedFiles().constFirst(), suffix);
    // folder is a reference into m_folders, so the next dialog of this kind starts here.
    folder = QFileInfo(path).absolutePath();
    return path;
}

QString TDialogFileChooser::ChooseImportFile(const QStringList &layouts)
{
    QFileDialog dialog(m_parent, m_texts.ImportTitle, m_folders.dataFiles);
    dialog.setObjectName(QStringLiteral("odImport"));
    dialog.setNameFilters(CsvFilters(layouts));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return run(dialog, m_folders.dataFiles, {});
}

QString TDialogFileChooser::ChooseExportFile(const QStringList &layouts, int &layout)
{
    const QStringList filters = CsvFilters(layouts);
    QFileDialog dialog(m_parent, m_texts.ExportTitle, m_folders.dataFiles);
    dialog.setObjectName(QStringLiteral("sdExport"));
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString path = run(dialog, m_folders.dataFiles, CsvSuffix);
    // The filter chosen picks the layout. A filter not in the list gives indexOf -1, which is
    // raised to 0. layout is set even when the user cancels.
    layout = qMax(0, int(filters.indexOf(dialog.selectedNameFilter())));
    return path;
}

QString TDialogFileChooser::ChooseTraceFile(const QString &kind)
{
    // The trace's kind name forms the filter, as with the data file filter.
    QFileDialog dialog(m_parent, QString(), m_folders.dataFiles, kind + TracePattern.toString());
    dialog.setObjectName(QStringLiteral("sdTrace"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return run(dialog, m_folders.dataFiles, TraceSuffix);
}
