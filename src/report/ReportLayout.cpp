#include "report/ReportLayout.h"

#include "core/base/MemTable.h"
#include "core/report/ReportData.h"

namespace {

// Band heights are sums of decimal fractions: a band that fits exactly must
// not be pushed to the next page by rounding.
constexpr double FitTolerance = 1e-6;

class TPagePlanner {
public:
    explicit TPagePlanner(double bodyHeight) : m_bodyHeight(bodyHeight) { m_pages.emplace_back(); }

    // keptWith: the data bands from row on that go on one page.
    void StartGroup(int row, int keptWith)
    {
        if (!page().bands.empty())
            NewPage();
        // A group header goes with its first data bands; on a page too small
        // for them the header stands alone rather than never being placed.
        Place(TReportBand::GroupHeader, row, ReportTemplate::GroupHeaderHeight + DataHeight(keptWith),
              ReportTemplate::GroupHeaderHeight);
    }
    void AddData(int row, int keptWith)
    {
        Place(TReportBand::Data, row, DataHeight(keptWith), ReportTemplate::DataBandHeight);
    }
    std::vector<TReportPage> Take() { return std::move(m_pages); }

private:
    static double DataHeight(int bands) { return bands * ReportTemplate::DataBandHeight; }
    TReportPage &page() { return m_pages.back(); }
    void NewPage()
    {
        m_pages.emplace_back();
        m_used = 0;
    }
    void Place(TReportBand::Kind kind, int row, double needed, double height)
    {
        if (!page().bands.empty() && m_used + needed > m_bodyHeight + FitTolerance)
            NewPage();
        page().bands.push_back(TReportBand{kind, row, m_used});
        m_used += height;
    }

    double m_bodyHeight;
    double m_used = 0;
    std::vector<TReportPage> m_pages;
};

} // namespace

std::vector<TReportPage> PlanReportPages(const TMemTable &myAdo, double bodyHeight)
{
    TPagePlanner planner(bodyHeight);
    const QString typeId = ReportField::TypeId;
    for (int row = 0; row < myAdo.RowCount(); ++row) {
        const int kept = RowsKeptTogether(myAdo, row);
        if (row == 0 || myAdo.Integer(row, typeId) != myAdo.Integer(row - 1, typeId))
            planner.StartGroup(row, kept);
        planner.AddData(row, kept);
    }
    return planner.Take();
}

double ReportBodyHeight(double pageHeight)
{
    return pageHeight - ReportTemplate::PageHeaderHeight - ReportTemplate::PageFooterHeight;
}
