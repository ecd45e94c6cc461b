/*
 * Sets up the report window that shows purchase amounts per product, spread over the months of a
 * year. The spec starts with an empty statement; Tsp_spnfcgebfind_frm loads the real one later.
 */
#include "documents/purchase/sp_spnfcgeb.h"

#include "documents/purchase/purchase_report_parts.h"
#include "documents/purchase/purchase_yearly_sql.h"
#include "shell/form_registry.h"

using frames::Footer;
using frames::Mask;
using purchase::catalogued;

Tsp_spnfcgeb_frm* sp_spnfcgeb_frm = nullptr;

namespace {

frames::ReportSpec windowSpec() {
    // The whole statement comes from the query dialog.
    frames::ReportSpec s = purchase::queriedReportSpec(QStringLiteral("Tsp_spnfcgeb_frm"),
                                                       QStringLiteral("商品年份采购额表"),
                                                       QStringLiteral("spnfcgeb"), purchase::yearlyProductEmpty());
    s.rights = {QStringLiteral("04a9f1z"), QStringLiteral("04a9f2z"), QStringLiteral("04a9f3z"),
                QStringLiteral("04a9f4z")};
    s.columns = purchase::productColumns();
    s.variant = frames::ReportVariant::YearMonthMatrix;
    s.months.title = QStringLiteral("采购额");
    // Taken before the last two columns are appended, so the months stand between the product
    // columns and sptxm. With 7 product columns, at would be 7.
    s.months.at = s.columns.size();
    s.columns << catalogued({"sptxm", "spbz"});
    return s;
}

} // namespace

Tsp_spnfcgeb_frm::Tsp_spnfcgeb_frm(QWidget* parent) : ReportWindowFrame(windowSpec(), parent) {}

INVFREE_REGISTER_FORM(Tsp_spnfcgeb_frm, sp_spnfcgeb_frm)
