/*
 * Sets up the report window that shows purchase amounts per supplier, spread over the months of a
 * year. windowSpec() takes the shared spec with an empty statement and adds rights, columns and
 * the matrix variant. Rows arrive when Tsp_gysnfcgebfind_frm loads its statement into this window.
 */
#include "documents/purchase/sp_gysnfcgeb.h"

#include "documents/purchase/purchase_report_parts.h"
#include "documents/purchase/purchase_yearly_sql.h"
#include "shell/form_registry.h"

using frames::Footer;
using frames::Mask;
using purchase::catalogued;
using purchase::column;

Tsp_gysnfcgeb_frm* sp_gysnfcgeb_frm = nullptr;

namespace {

frames::ReportSpec windowSpec() {
    // The whole statement comes from the query dialog.
    frames::ReportSpec s = purchase::queriedReportSpec(
        QStringLiteral("Tsp_gysnfcgeb_frm"), QStringLiteral("供应商年份采购额表"), QStringLiteral("gysnfcgeb"),
        purchase::yearlySupplierEmpty());
    s.rights = {QStringLiteral("04b1f1z"), QStringLiteral("04b1f2z"), QStringLiteral("04b1f3z"),
                QStringLiteral("04b1f4z")};
    // This assignment replaces the whole column list, so the region and trade columns have to be
    // appended after it.
    s.columns = {catalogued("wldwbh").titled(QStringLiteral("供应商编号")).counting(),
                 catalogued("wldwmc").titled(QStringLiteral("供应商名称")).sized(100)};
    s.columns << catalogued({"dqmc", "hymc"});
    s.variant = frames::ReportVariant::YearMonthMatrix;
    s.months.title = QStringLiteral("采购额");
    return s;
}

} // namespace

Tsp_gysnfcgeb_frm::Tsp_gysnfcgeb_frm(QWidget* parent) : ReportWindowFrame(windowSpec(), parent) {}

INVFREE_REGISTER_FORM(Tsp_gysnfcgeb_frm, sp_gysnfcgeb_frm)
