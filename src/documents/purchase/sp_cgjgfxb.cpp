/*
 * Shows purchase prices per product: average, highest, lowest and latest. The window opens on
 * priceAnalysisEmpty and gets its rows when the query dialog loads priceAnalysisStatement into the
 * window's query.
 */
#include "documents/purchase/sp_cgjgfxb.h"

#include "documents/purchase/purchase_price_sql.h"
#include "documents/purchase/purchase_report_parts.h"
#include "shell/form_registry.h"

using frames::Footer;
using frames::Mask;
using purchase::catalogued;
using purchase::column;

Tsp_cgjgfxb_frm* sp_cgjgfxb_frm = nullptr;

namespace {

frames::ReportSpec windowSpec() {
    // The whole statement comes from the query dialog.
    frames::ReportSpec s = purchase::queriedReportSpec(QStringLiteral("Tsp_cgjgfxb_frm"),
                                                       QStringLiteral("采购价格分析表"), QStringLiteral("cgjgfxb"),
                                                       purchase::priceAnalysisEmpty());
    s.rights = {QStringLiteral("04a6f1z"), QStringLiteral("04a6f2z"), QStringLiteral("04a6f3z"),
                QStringLiteral("04a6f4z")};
    // Assigned first, because the price columns and then sptxm and spbz are appended to it: 5 + 5
    // + 2 gives twelve columns in that order.
    s.columns = purchase::productColumns();
    // Each field name has to match a column of the loaded statement. No footer is passed, as a
    // total of unit prices would mean nothing.
    s.columns << QList<frames::ReportColumn>{
        column(QStringLiteral("wavgdj"), QStringLiteral("平均单价"), 70, Mask::Price),
        column(QStringLiteral("wmaxdj"), QStringLiteral("最高单价"), 70, Mask::Price),
        column(QStringLiteral("wmindj"), QStringLiteral("最低单价"), 70, Mask::Price),
        column(QStringLiteral("avgwqszjdj"), QStringLiteral("最近单价"), 70, Mask::Price),
        column(QStringLiteral("zjkdrq"), QStringLiteral("最近进货日期"), 80, Mask::Date),
    };
    s.columns << catalogued({"sptxm", "spbz"});
    return s;
}

} // namespace

Tsp_cgjgfxb_frm::Tsp_cgjgfxb_frm(QWidget* parent) : ReportWindowFrame(windowSpec(), parent) {}

INVFREE_REGISTER_FORM(Tsp_cgjgfxb_frm, sp_cgjgfxb_frm)
