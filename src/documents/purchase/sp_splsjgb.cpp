#include "documents/purchase/sp_splsjgb.h"

#include "documents/purchase/purchase_price_sql.h"
#include "documents/purchase/purchase_report_parts.h"
#include "shell/form_registry.h"

using frames::Footer;
using frames::Mask;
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
    s.columns = {
        column(QStringLiteral("spbh"), QStringLiteral("商品编号"), 60, Mask::Plain, Footer::Count,
               QStringLiteral("记录数")),
        column(QStringLiteral("spmc"), QStringLiteral("商品名称"), 100),
        // Wide enough for the whole date in this font.
        column(QStringLiteral("kdrq"), QStringLiteral("进货日期"), 80, Mask::Date),
        column(QStringLiteral("wldwbh"), QStringLiteral("供应商编号"), 80),
        column(QStringLiteral("wldwmc"), QStringLiteral("供应商名称"), 100),
        column(QStringLiteral("spgg"), QStringLiteral("商品规格"), 60),
        column(QStringLiteral("spflmc"), QStringLiteral("分类名称"), 60),
        column(QStringLiteral("spdwmc"), QStringLiteral("单位"), 60),
        column(QStringLiteral("sl"), QStringLiteral("数量"), 60, Mask::Quantity, Footer::Sum,
               QStringLiteral("总计")),
        column(QStringLiteral("avgwqsdj"), QStringLiteral("单价"), 60, Mask::Price),
        column(QStringLiteral("sumwqsje"), QStringLiteral("金额"), 70, Mask::Amount, Footer::Sum,
               QStringLiteral("总额")),
        column(QStringLiteral("sptxm"), QStringLiteral("条形码"), 100),
        column(QStringLiteral("bz"), QStringLiteral("备注"), 150),
    };
    return s;
}

} // namespace

Tsp_splsjgb_frm::Tsp_splsjgb_frm(QWidget* parent) : ReportWindowFrame(windowSpec(), parent) {}

INVFREE_REGISTER_FORM(Tsp_splsjgb_frm, sp_splsjgb_frm)
