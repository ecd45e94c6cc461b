#include "documents/purchase/purchase_yearly_sql.h"

namespace purchase {

namespace {

const frames::YearlyMeasure receipts{QStringLiteral(" sp_cgzhb as a inner join sp_cgzhjlb as b on a.djbh=b.djbh")};

const frames::YearlyMatrix productShape{
    QStringLiteral("a.spbh,a.spmc,a.sptxm,a.spgg,a.spdwmc,a.spflmc,a.spbz"),
    QStringLiteral("b.spbh,e.spmc,e.sptxm,e.spgg,e.spdwmc,e.spflmc,e.spbz"),
    QStringLiteral("b.spbh"),
    {QStringLiteral(" sp_cgzhb as a inner join sp_cgzhjlb as b on a.djbh=b.djbh"
                    " left join sp_spb as e on e.spbh=b.spbh"
                    " left join sp_wldwb as g on g.wldwbh=a.wldwbh")},
};

const frames::YearlyMatrix supplierShape{
    QStringLiteral("a.wldwbh,a.wldwmc,a.dqmc,a.hymc"),
    QStringLiteral("a.wldwbh,c.wldwmc,c.dqmc,c.hymc"),
    QStringLiteral("a.wldwbh"),
    {QStringLiteral(" sp_cgzhb as a inner join sp_cgzhjlb as b on a.djbh=b.djbh"
                    " left join sp_wldwb as c on c.wldwbh=a.wldwbh"
                    " left join sp_spb as e on e.spbh=b.spbh")},
};

} // namespace

Statement yearlyOverallStatement(int year, const db::Condition& filter) {
    return frames::yearlyMonthsStatement(receipts, year, filter);
}

Statement yearlyProductStatement(int year, const db::Condition& filter) {
    return frames::yearlyMatrixStatement(productShape, year, filter);
}

Statement yearlySupplierStatement(int year, const db::Condition& filter) {
    return frames::yearlyMatrixStatement(supplierShape, year, filter);
}

QString yearlyOverallEmpty() { return frames::yearlyMonthsEmpty(receipts); }

QString yearlyProductEmpty() { return frames::yearlyMatrixEmpty(productShape); }

QString yearlySupplierEmpty() { return frames::yearlyMatrixEmpty(supplierShape); }

} // namespace purchase
