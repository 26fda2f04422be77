#include "report/ChannelSheetRenderer.h"

#include "core/report/ChannelSheet.h"
#include "report/PrintFont.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <numeric>

namespace {

// The painter works in points (1/72 inch) from the top left of the
// printable area.
constexpr double kMarginMm = 12;
constexpr double kTitlePt = 15;
constexpr double kTextPt = 9.5;
constexpr double kLinePt = 0.6;
constexpr double kGap = 10;
constexpr double kHeaderLine = 15;  // a line of the header
constexpr double kRowMax = 24;      // a channel row when the page has room: room to write
constexpr double kRowMin = 9;       // and at the least, for the largest models
constexpr double kSettingLine = 13; // a line of the settings block
constexpr int kSettingColumns = 3;
// The channel table's text: as large as the page's width lets every title
// and cell be shown whole, within these.
constexpr int kTablePxMax = 10;
constexpr int kTablePxMin = 5;
constexpr double kTextInset = 2;            // between a cell's text and its lines, on each side
constexpr double kCellPadding = 3 * kTextInset; // what a cell needs beyond its text

void drawText(QPainter &p, const QRectF &box, const QString &text, Qt::Alignment align = Qt::AlignLeft)
{
    const QString shown =
        QFontMetricsF(p.font()).elidedText(text, Qt::ElideRight, box.width() - 2 * kTextInset);
    p.drawText(box.adjusted(kTextInset, 0, -kTextInset, 0), int(align | Qt::AlignVCenter), shown);
}

// The width each channel column needs for its title (bold) and its widest
// cell at text size px.
QList<double> neededWidths(const TChannelSheet &sheet, int px)
{
    const QFontMetricsF bold(PrintFont(true, px));
    const QFontMetricsF plain(PrintFont(false, px));
    QList<double> widths;
    for (const QString &title : sheet.columns)
        widths.append(bold.horizontalAdvance(title) + kCellPadding);
    for (const QStringList &row : sheet.rows)
        for (qsizetype c = 0; c < row.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], plain.horizontalAdvance(row[c]) + kCellPadding);
    return widths;
}

struct TTableColumns {
    int px = kTablePxMax;
    QList<double> lefts; // of each column, then the table's right edge
};

// The largest text size at which every column is whole within width, and
// the columns at that size: the room left over goes to the columns in
// proportion to what they need. At the smallest size the columns share
// width in that proportion whatever it cuts.
TTableColumns tableColumns(const TChannelSheet &sheet, double width)
{
    TTableColumns table;
    QList<double> needed;
    double total = 0;
    for (table.px = kTablePxMax; table.px >= kTablePxMin; --table.px) {
        needed = neededWidths(sheet, table.px);
        total = std::accumulate(needed.cbegin(), needed.cend(), 0.0);
        if (total <= width || table.px == kTablePxMin)
            break;
    }
    table.lefts = {0};
    for (const double need : needed)
        table.lefts.append(table.lefts.last() + (total > 0 ? need * width / total : 0));
    return table;
}

} // namespace

QPageSize::PageSizeId DefaultSheetPaper()
{
    // The user's territory: the program's locale follows the language chosen.
    const QLocale::Territory territory = QLocale::system().territory();
    return territory == QLocale::UnitedStates || territory == QLocale::Canada ? QPageSize::Letter : QPageSize::A4;
}

std::optional<QPageSize::PageSizeId> SheetPaperNamed(const QString &name)
{
    if (name.compare(QLatin1String("A4"), Qt::CaseInsensitive) == 0)
        return QPageSize::A4;
    if (name.compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0)
        return QPageSize::Letter;
    return std::nullopt;
}

void UseSheetPage(QPagedPaintDevice &device, QPageSize::PageSizeId paper)
{
    device.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
}

bool RenderChannelSheet(const TChannelSheet &sheet, QPagedPaintDevice &device)
{
    QPainter p;
    if (!p.begin(&device))
        return false;
    const double scale = device.logicalDpiX() / 72.0;
    p.scale(scale, scale);
    const QRectF page = device.pageLayout().paintRect(QPageLayout::Point).translated(
        -device.pageLayout().paintRect(QPageLayout::Point).topLeft());
    const double width = page.width();
    QPen pen(Qt::black);
    pen.setWidthF(kLinePt);
    p.setPen(pen);

    // The title, and the header in two columns.
    double y = 0;
    p.setFont(PrintFont(true, kTitlePt));
    drawText(p, QRectF(0, y, width, kTitlePt * 1.6), sheet.title);
    y += kTitlePt * 1.6;
    p.setFont(PrintFont(false, kTextPt));
    for (qsizetype i = 0; i < sheet.header.size(); ++i) {
        const double left = (i % 2) * width / 2;
        const double top = y + (i / 2) * kHeaderLine;
        drawText(p, QRectF(left, top, width / 2, kHeaderLine),
                 sheet.header[i].first + u' ' + sheet.header[i].second);
    }
    y += ((sheet.header.size() + 1) / 2) * kHeaderLine + kGap / 2;
    p.drawLine(QPointF(0, y), QPointF(width, y));
    y += kGap;

    // What comes below the table takes its room first.
    const qsizetype settingLines = (qsizetype(sheet.settings.size()) + kSettingColumns - 1) / kSettingColumns;
    const double below = kGap + kSettingLine * (settingLines + sheet.messages.size()) + kGap;
    const int rows = int(sheet.rows.size()) + 1; // and the titles
    const double rowHeight = std::clamp((page.height() - y - below) / rows, kRowMin, kRowMax);

    // The channel table.
    const TTableColumns table = tableColumns(sheet, width);
    const QList<double> &lefts = table.lefts;
    const auto drawRow = [&](const QStringList &cells, double top, bool bold) {
        p.setFont(PrintFont(bold, table.px));
        for (qsizetype c = 0; c < cells.size() && c + 1 < lefts.size(); ++c)
            drawText(p, QRectF(lefts[c], top, lefts[c + 1] - lefts[c], rowHeight), cells[c],
                     c == 0 ? Qt::AlignHCenter : Qt::AlignLeft);
        p.drawLine(QPointF(0, top + rowHeight), QPointF(width, top + rowHeight));
    };
    p.drawLine(QPointF(0, y), QPointF(width, y));
    drawRow(sheet.columns, y, true);
    const double tableTop = y;
    y += rowHeight;
    for (const QStringList &row : sheet.rows) {
        drawRow(row, y, false);
        y += rowHeight;
    }
    for (const double left : lefts)
        p.drawLine(QPointF(left, tableTop), QPointF(left, y));

    // The function settings in columns, then the messages.
    y += kGap;
    p.setFont(PrintFont(false, kTextPt * 0.95));
    const double columnWidth = width / kSettingColumns;
    for (std::size_t i = 0; i < sheet.settings.size(); ++i) {
        const double left = double(i / std::size_t(settingLines)) * columnWidth;
        const double top = y + double(i % std::size_t(settingLines)) * kSettingLine;
        drawText(p, QRectF(left, top, columnWidth, kSettingLine),
                 sheet.settings[i].caption + QStringLiteral(": ") + sheet.settings[i].value);
    }
    y += settingLines * kSettingLine;
    for (const auto &[caption, text] : sheet.messages) {
        drawText(p, QRectF(0, y, width, kSettingLine), caption + QStringLiteral(": ") + text);
        y += kSettingLine;
    }
    return p.end();
}

bool WriteChannelSheetPdf(const TChannelSheet &sheet, const QString &path, QPageSize::PageSizeId paper,
                          QString *error)
{
    return WritePdfWhole(
        path, sheet.title, [paper](QPdfWriter &writer) { UseSheetPage(writer, paper); },
        [&sheet](QPagedPaintDevice &device) { return RenderChannelSheet(sheet, device); }, error);
}
