/*
 * Sets up the report window for the price history of goods: which product was bought when, from
 * which supplier and at what price. windowSpec() takes the shared spec with an empty statement,
 * then sets rights and columns. It sets no variant, so the window keeps the default one. Rows
 * arrive when Tsp_splsjgbfind_frm loads its statement.
 */
#include "documents/purchase/sp_splsjgb.h"

#include "documents/purchase/purchase_price_sql.h"
#include "documents/purchase/purchase_report_parts.h"
#include "shell/form_registry.h"

using frames::Footer;
using frames::Mask;
using purchase::catalogued;
using purchase::column;

Tsp_splsjgb_frm* sp_splsjgb_frm = nullptr;

namespace {

frames::ReportSpec windowSpec() {
    // The whole statement comes from the query dialog.
    frames::ReportSpec s = purchase::queriedReportSpec(QStringLiteral("Tsp_splsjgb_frm"),
                                                       QStringLiteral("商品历史价格表"), QStringLiteral("splsjgb"),
                                                       purchase::priceHistoryEmpty());
    s.rights = {QStringLiteral("04a7f1z"), QStringLiteral("04a7f2z"), QStringLiteral("04a7f3z"),
                QStringLiteral("04a7f4z")};
    s.columns = {catalogued("spbh").counting(), catalogued("spmc"),
                 // Wide enough for the whole date in this font.
                 catalogued("kdrq").titled(QStringLiteral("进货日期")).sized(80),
                 catalogued("wldwbh").titled(QStringLiteral("供应商编号")),
                 catalogued("wldwmc").titled(QStringLiteral("供应商名称")).sized(100)};
    // The rest follows in display order; avgwqsdj and sumwqsje are added singly because they need
    // their own widths, 60 and 70.
    s.columns << catalogued({"spgg", "spflmc", "spdwmc", "sl"}) << catalogued("avgwqsdj").sized(60)
              << catalogued("sumwqsje").sized(70) << catalogued({"sptxm", "bz"});
    return s;
}

} // namespace

Tsp_splsjgb_frm::Tsp_splsjgb_frm(QWidget* parent) : ReportWindowFrame(windowSpec(), parent) {}

INVFREE_REGISTER_FORM(Tsp_splsjgb_frm, sp_splsjgb_frm)
