#pragma once
// How the file commands learn which data file to open or save to. The
// desktop program asks with the platform's file dialogs; tests answer from a
// script so that no test ever waits on a dialog.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QStringView>

class QFileDialog;
class QWidget;

namespace DataFileDialog {
inline constexpr QStringView Pattern = u"(*.dat)"; // after the file kind's name
inline constexpr QStringView Suffix = u"dat";
} // namespace DataFileDialog

// "radio" -> "radio.dat"; a name that has an extension ("radio.bak") and an
// empty path are left as they are.
QString WithDataFileSuffix(const QString &path);

class TFileChooser {
public:
    virtual ~TFileChooser() = default;
    // The data file to open; empty when the user cancels.
    virtual QString ChooseOpenFile() = 0;
    // The file to save to, ".dat" appended to a name typed without an
    // extension; empty when the user cancels.
    virtual QString ChooseSaveFile() = 0;
    // The PDF file to export the report to, ".pdf" appended to a name typed
    // without an extension; empty when the user cancels.
    virtual QString ChooseReportFile() = 0;
    // The CSV file to import; layouts names the file kinds the dialog
    // offers (the layout itself is told from the file). Empty when the user
    // cancels.
    virtual QString ChooseImportFile(const QStringList &layouts) = 0;
    // The CSV file to export to, ".csv" appended to a name typed without an
    // extension, and in layout the index of the kind chosen among layouts.
    // Empty when the user cancels.
    virtual QString ChooseExportFile(const QStringList &layouts, int &layout) = 0;
    // The text file to save a serial trace to (kind names it in the dialog),
    // ".txt" appended to a name typed without an extension; empty when the
    // user cancels.
    virtual QString ChooseTraceFile(const QString &kind) = 0;
};

struct TLanguage;
struct TRecentFolders;

// The open and save dialogs (odOpen, sdSave, sdReport, odImport, sdExport,
// sdTrace) over the given parent window. Data file, channel file and trace
// dialogs start in folders.dataFiles, the report's in
// folders.reports, and a dialog that ends with a file sets its folder there.
// The names of the file kinds and the titles of the import and export
// dialogs come from texts, read when a dialog opens (so in the language
// shown). folders and texts must outlive the chooser.
class TDialogFileChooser : public TFileChooser {
public:
    TDialogFileChooser(TRecentFolders &folders, const TLanguage &texts, QWidget *parent = nullptr);
    void SetParent(QWidget *parent);
    QString ChooseOpenFile() override;
    QString ChooseSaveFile() override;
    QString ChooseReportFile() override;
    QString ChooseImportFile(const QStringList &layouts) override;
    QString ChooseExportFile(const QStringList &layouts, int &layout) override;
    QString ChooseTraceFile(const QString &kind) override;

private:
    // Runs dialog; the file it ends with (suffix appended to a name without
    // an extension, when given), whose folder becomes folder. Qt's own
    // dialog shows its columns in the language (TFileDialogTexts).
    QString run(QFileDialog &dialog, QString &folder, QStringView suffix) const;

    QString dataFileFilter() const;

    QPointer<QWidget> m_parent;
    TRecentFolders &m_folders;
    const TLanguage &m_texts;
};
