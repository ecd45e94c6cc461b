/*
 * Pairs each yearly purchase report with the tables it reads and the columns it groups by, and
 * leaves the SQL to the shared yearly builders. The overall report becomes month rows, the product
 * and supplier reports a matrix of months. Each statement and its empty form use the same
 * constants, so a change to a source reaches both.
 */
#include "documents/purchase/purchase_yearly_sql.h"

namespace purchase {

namespace {

const frames::YearlySource receiptLines{
    QStringLiteral(" sp_cgzhb as a inner join sp_cgzhjlb as b on a.djbh=b.djbh"),
    QStringLiteral("sum(b.je)"),
};

// The left joins keep lines whose product or partner has no row in sp_spb or sp_wldwb, with null
// names. A filter reaches the partner as g here, but as c in supplierSource.
const frames::YearlySource productSource{
    QStringLiteral(" sp_cgzhb as a inner join sp_cgzhjlb as b on a.djbh=b.djbh"
                   " left join sp_spb as e on e.spbh=b.spbh"
                   " left join sp_wldwb as g on g.wldwbh=a.wldwbh"),
    QStringLiteral("sum(b.je)"),
};
// The first two lists pair up by position, a.spmc with e.spmc, so a column added to one needs its
// partner in the other.
const frames::MatrixRows productRows{
    QStringLiteral("a.spbh,a.spmc,a.sptxm,a.spgg,a.spdwmc,a.spflmc,a.spbz"),
    QStringLiteral("b.spbh,e.spmc,e.sptxm,e.spgg,e.spdwmc,e.spflmc,e.spbz"),
    QStringLiteral("b.spbh"),
};

const frames::YearlySource supplierSource{
    QStringLiteral(" sp_cgzhb as a inner join sp_cgzhjlb as b on a.djbh=b.djbh"
                   " left join sp_wldwb as c on c.wldwbh=a.wldwbh"
                   " left join sp_spb as e on e.spbh=b.spbh"),
    QStringLiteral("sum(b.je)"),
};
const frames::MatrixRows supplierRows{
    QStringLiteral("a.wldwbh,a.wldwmc,a.dqmc,a.hymc"),
    QStringLiteral("a.wldwbh,c.wldwmc,c.dqmc,c.hymc"),
    QStringLiteral("a.wldwbh"),
};

} // namespace

Statement yearlyOverallStatement(int year, const db::Condition& filter) {
    return frames::monthRowsStatement(receiptLines, year, filter);
}

Statement yearlyProductStatement(int year, const db::Condition& filter) {
    return frames::yearMonthMatrixStatement(productSource, productRows, year, filter);
}

Statement yearlySupplierStatement(int year, const db::Condition& filter) {
    return frames::yearMonthMatrixStatement(supplierSource, supplierRows, year, filter);
}

QString yearlyOverallEmpty() { return frames::monthRowsEmpty(receiptLines); }

QString yearlyProductEmpty() { return frames::yearMonthMatrixEmpty(productSource, productRows); }

QString yearlySupplierEmpty() { return frames::yearMonthMatrixEmpty(supplierSource, supplierRows); }

} // namespace purchase
