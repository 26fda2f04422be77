/*
 * Paints the report template page by page. ScaleFor converts the device's pixels to report units,
 * PlanReportPages distributes myAdo's rows into bands on pages, and TReportPainter draws the
 * header, the bands and the footer of each page in those units. RenderReport ties them together
 * under one QPainter and skips the pages outside the device's page ranges. WriteReportPdf sends
 * the same painting through WritePdfWhole.
 */
#include "report/ReportRenderer.h"

#include "core/report/ReportData.h"
#include "report/PrintFont.h"
#include "report/ReportLayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace {

namespace T = ReportTemplate;

// Where the texts of the template sit, in report units.
namespace Pos {
constexpr double TitleHeight = 41.57;
constexpr double TitleFontPx = 19;
constexpr double StampTop = 41.57;
constexpr double StampHeight = 18.9;
constexpr double DateLeft = 506.46;
constexpr double TimeLeft = 623.62;
constexpr double StampWidth = 113.39;
constexpr double FirstLineTop = 60.47;
// The label rows follow one another at LabelRowHeight (68.03 + 18.9 = 86.93), all between the
// lines at FirstLineTop and SecondLineTop.
constexpr double LabelRowTops[] = {68.03, 86.93, 105.83};
constexpr double LabelRowHeight = 18.9;
constexpr double LabelWidth = 249.45;
constexpr double ValueLeft = 253.23;
constexpr double ValueWidth = 427.09;
constexpr double SecondLineTop = 136.06;

// The data band's four cells: the A field and its value on the left half, the B field and its
// value on the right; B's value ends at 540.47 + 196.54 = 737.01, the template's width.
constexpr double AFieldLeft = 18.90, AFieldWidth = 166.30;
constexpr double AValueLeft = 185.20, AValueWidth = 162.52;
constexpr double BFieldLeft = 355.28, BFieldWidth = 181.42;
constexpr double BValueLeft = 540.47, BValueWidth = 196.54;

// The page number box is centred: 302.36 + 132.28 / 2 = 368.5, half of Width 737.
constexpr double PageNumberLeft = 302.36;
constexpr double PageNumberWidth = 132.28;
} // namespace Pos

constexpr double TextFontPx = 13;
constexpr double LineWidth = 1;
constexpr char DateFormat[] = "yyyy/MM/dd";
constexpr char TimeFormat[] = "hh:mm:ss";

// The template's text font, at its size.
QFont TextFont(bool bold)
{
    return PrintFont(bold, TextFontPx);
}

// The page number has its own sans-serif families instead of PrintFont's, always bold at the text
// size.
QFont PageNumberFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setStyleStrategy(QFont::PreferNoShaping); // as PrintFont
    font.setPixelSize(int(TextFontPx));
    font.setBold(true);
    return font;
}

// Keeps references to the data and the painter, so both must outlive it. Each drawing method sets
// its own font before it draws.
class TReportPainter {
public:
    TReportPainter(const TReportData &data, QPainter &painter, const QDateTime &printedAt)
        : m_data(data), m_p(painter), m_printedAt(printedAt)
    {
    }

    void PageHeader()
    {
        const auto &main = m_data.myMain;
        m_p.setPen(QPen(Qt::black, LineWidth));
        QFont title = TextFont(true);
        title.setPixelSize(int(Pos::TitleFontPx));
        m_p.setFont(title);
        // The title comes from the first row of myMain; an empty title draws nothing, because Text
        // returns early.
        Text(QRectF(0, 0, T::Width, Pos::TitleHeight), Qt::AlignCenter, main.Text(0, ReportField::Title));

        m_p.setFont(TextFont(false));
        Text(QRectF(Pos::DateLeft, Pos::StampTop, Pos::StampWidth, Pos::StampHeight),
             Qt::AlignRight | Qt::AlignVCenter, m_printedAt.toString(QLatin1String(DateFormat)));
        Text(QRectF(Pos::TimeLeft, Pos::StampTop, Pos::StampWidth, Pos::StampHeight),
             Qt::AlignRight | Qt::AlignVCenter, m_printedAt.toString(QLatin1String(TimeFormat)));
        HLine(Pos::FirstLineTop);

        m_p.setFont(TextFont(true));
        // Each label row pairs a caption from myMain, right-aligned against the gap, with its
        // value, left-aligned from ValueLeft.
        const QLatin1String labels[][2] = {{ReportField::AField, ReportField::AValue},
                                           {ReportField::BField, ReportField::BValue},
                                           {ReportField::CField, ReportField::CValue}};
        for (int i = 0; i < 3; ++i) {
            const double top = Pos::LabelRowTops[i];
            Text(QRectF(0, top, Pos::LabelWidth, Pos::LabelRowHeight), Qt::AlignRight | Qt::AlignVCenter,
                 main.Text(0, labels[i][0]));
            Text(QRectF(Pos::ValueLeft, top, Pos::ValueWidth, Pos::LabelRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                 main.Text(0, labels[i][1]));
        }
        HLine(Pos::SecondLineTop);
    }

    void Band(const TReportBand &band, double bodyTop)
    {
        const auto &ado = m_data.myAdo;
        // band.top counts from the body's top, so the caller passes the page header height as
        // bodyTop.
        const double top = bodyTop + band.top;
        if (band.kind == TReportBand::GroupHeader) {
            m_p.setFont(TextFont(true));
            Text(QRectF(0, top, T::Width, T::GroupHeaderHeight), Qt::AlignLeft | Qt::AlignVCenter,
                 ado.Text(band.row, ReportField::TypeName));
            return;
        }
        m_p.setFont(TextFont(false));
        const auto cell = [&](double left, double width, const QString &text) {
            Text(QRectF(left, top, width, T::DataBandHeight), Qt::AlignLeft | Qt::AlignVCenter, text);
        };
        cell(Pos::AFieldLeft, Pos::AFieldWidth, ado.Text(band.row, ReportField::AField));
        // The two leading spaces indent the A value inside its cell.
        cell(Pos::AValueLeft, Pos::AValueWidth, QStringLiteral("  ") + ado.Text(band.row, ReportField::AValue));
        cell(Pos::BFieldLeft, Pos::BFieldWidth, ado.Text(band.row, ReportField::BField));
        cell(Pos::BValueLeft, Pos::BValueWidth, ado.Text(band.row, ReportField::BValue));
    }

    void PageFooter(int pageNumber, double pageHeight)
    {
        m_p.setFont(PageNumberFont());
        // pageHeight is in report units, so the footer box's top is pageHeight - 22.68, at the
        // bottom of the printable area.
        Text(QRectF(Pos::PageNumberLeft, pageHeight - T::PageFooterHeight, Pos::PageNumberWidth, T::PageFooterHeight),
             Qt::AlignCenter, QString::number(pageNumber));
    }

private:

    // A text stays inside its box: elided to the box's width, and clipped
    // for the odd glyph that still reaches over.
    void Text(const QRectF &box, int align, const QString &text)
    {
        if (text.isEmpty())
            return;
        // The metrics come from the painter's device, so the eliding measures the text at the
        // resolution it is drawn at.
        const QFontMetricsF metrics(m_p.font(), m_p.device());
        const QString shown = metrics.elidedText(text, Qt::ElideRight, box.width());
        // save and restore keep this clip from narrowing the texts drawn after it.
        m_p.save();
        m_p.setClipRect(box, Qt::IntersectClip);
        m_p.drawText(box, align | Qt::TextSingleLine, shown);
        m_p.restore();
    }
    void HLine(double y) { m_p.drawLine(QPointF(0, y), QPointF(T::Width, y)); }

    const TReportData &m_data;
    QPainter &m_p;
    QDateTime m_printedAt;
};

} // namespace

void UseReportPage(QPagedPaintDevice &device)
{
    device.setPageLayout(QPageLayout(QPageSize(T::PageSize), QPageLayout::Portrait,
                                     QMarginsF(T::MarginLeftMm, T::MarginTopMm, T::MarginRightMm, T::MarginBottomMm),
                                     QPageLayout::Millimeter));
}

namespace {

// The painter starts at the top left of the printable area; one report unit
// is 1/96 inch, and a page narrower than the template shrinks it.
struct TReportScale {
    double scale = 1;      // device pixels per report unit
    double pageHeight = 0; // of the printable area, in report units
};

// Example: at 1200 dpi the scale is 12.5 pixels per unit; a printable width of 9000 pixels is 720
// units, less than 737, so the scale becomes 9000 / 737 ≈ 12.21 and the template fills the width
// exactly.
TReportScale ScaleFor(const QPagedPaintDevice &device)
{
    TReportScale s;
    s.scale = device.logicalDpiX() / T::UnitsPerInch;
    const double printableWidth = device.width() / s.scale;
    if (printableWidth < T::Width)
        s.scale *= printableWidth / T::Width;
    // The height is divided by the possibly reduced scale, so a narrowed page gives more units of
    // height, and so more bands per page.
    s.pageHeight = device.height() / s.scale;
    return s;
}

std::vector<TReportPage> PagesFor(const TReportData &data, const TReportScale &scale)
{
    return PlanReportPages(data.myAdo, ReportBodyHeight(scale.pageHeight));
}

} // namespace

// Uses the same scale and plan as RenderReport, so the count matches the pages it would paint
// before the ranges are applied.
int ReportPageCount(const TReportData &data, const QPagedPaintDevice &device)
{
    return int(PagesFor(data, ScaleFor(device)).size());
}

bool RenderReport(const TReportData &data, QPagedPaintDevice &device, const QDateTime &printedAt)
{
    const TReportScale scale = ScaleFor(device);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on, every coordinate is in report units.
    painter.scale(scale.scale, scale.scale);
    const double pageHeight = scale.pageHeight;

    const auto pages = PagesFor(data, scale);
    // The pages chosen in a print dialog; the dialog leaves picking them to
    // the program. None chosen: all.
    const QPageRanges chosen = device.pageRanges();
    TReportPainter report(data, painter, printedAt);
    bool first = true;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Page numbers start at 1, both in the footer and when they are matched against the
        // ranges.
        const int number = int(i) + 1;
        if (!chosen.isEmpty() && !chosen.contains(number))
            continue;
        // newPage comes only between painted pages, so skipped pages leave no blank sheet; when it
        // fails, the painter is ended before false is returned.
        if (!first && !device.newPage()) {
            painter.end();
            return false;
        }
        first = false;
        report.PageHeader();
        for (const TReportBand &band : pages[i].bands)
            report.Band(band, T::PageHeaderHeight);
        report.PageFooter(number, pageHeight);
    }
    return painter.end();
}

bool WriteReportPdf(const TReportData &data, const QString &path, const QDateTime &printedAt, QString *error,
                    const QPageLayout *layout)
{
    // The PDF's title is myMain's title. layout is captured as a pointer and read during setup, so
    // it must stay valid for the whole call.
    return WritePdfWhole(
        path, data.myMain.Text(0, ReportField::Title),
        [layout](QPdfWriter &writer) {
            if (layout)
                writer.setPageLayout(*layout);
            else
                UseReportPage(writer);
        },
        [&](QPagedPaintDevice &device) { return RenderReport(data, device, printedAt); }, error);
}
