#pragma once
// Paints the channel sheet on one page of any paged device (a printer, a
// PDF), in the device's page layout: the title and the header lines, the
// channel table, the function settings in three columns and the messages.
// The rows share the room left on the page, so every channel of the model
// fits on the one page, A4 or Letter; the columns are as wide as their
// titles and cells need, at the largest text size that shows them all whole.

#include <QPageSize>
#include <QString>
#include <optional>

class QPagedPaintDevice;
struct TChannelSheet;

// The paper of a sheet when none is chosen: Letter in the United States and
// Canada, A4 elsewhere, from the user's locale.
QPageSize::PageSizeId DefaultSheetPaper();
// "A4" or "Letter" (any case); none for anything else.
std::optional<QPageSize::PageSizeId> SheetPaperNamed(const QString &name);

// Sets the sheet's paper and margins on device.
void UseSheetPage(QPagedPaintDevice &device, QPageSize::PageSizeId paper);

// Paints sheet onto device (not yet painted on). False when the device
// cannot be painted on.
bool RenderChannelSheet(const TChannelSheet &sheet, QPagedPaintDevice &device);

// Writes the sheet to a PDF file at path on paper, saved whole or not at
// all, as WriteReportPdf does. False with *error saying why.
bool WriteChannelSheetPdf(const TChannelSheet &sheet, const QString &path, QPageSize::PageSizeId paper,
                          QString *error);
