#pragma once
// The file a print to PDF goes to. The print dialog's own default is
// print.pdf in the home folder, the same name for every customer's radio;
// here it is the data file's name with ".pdf" for the report and with
// "-sheet.pdf" for the channel sheet (printing one must not replace the
// other), in the folder reports were last saved in (else the data file's
// own folder, else the home folder). Printing to a file makes its folder
// the one reports were last saved in.

#include <QString>

class QPrintDialog;
class QPrinter;
struct TRecentFolders;

// What is printed.
enum class TPrintout { Report, ChannelSheet };

// The path offered: dataFile "/work/radios/bench.dat" with the report
// folder "/work/pdf" gives "/work/pdf/bench.pdf" for the report and
// "/work/pdf/bench-sheet.pdf" for the sheet; no data file gives "print.pdf"
// and "print-sheet.pdf" there.
QString PdfFileNameFor(const QString &dataFile, const QString &reportFolder, TPrintout printout);

// Puts that path into the dialog's file field once the dialog is shown
// (the dialog fills its field itself on showing), and names the printer's
// document as the file. Where the system's print dialog has no such field
// (outside Linux and the other Unix systems) nothing is offered.
void OfferPdfFileName(QPrintDialog &dialog, const QString &dataFile, const QString &reportFolder,
                      TPrintout printout);

// After a print that went through: a print to a PDF file makes its folder
// the one reports were last saved in.
void NoteReportFolder(const QPrinter &printer, TRecentFolders &folders);
