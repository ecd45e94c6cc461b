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
    frames::ReportSpec s;
    s.className = QStringLiteral("Tsp_splsjgb_frm");
    s.caption = QStringLiteral("商品历史价格表");
    s.exportTitle = s.caption;
    // The whole statement comes from the query dialog; it opens with no rows.
    s.initialCondition = purchase::priceHistoryEmpty();
    s.columns = {
        column(QStringLiteral("spbh"), QStringLiteral("商品编号"), 60, Mask::Plain, Footer::Count, QStringLiteral("记录数")),
        column(QStringLiteral("spmc"), QStringLiteral("商品名称"), 100),
        // Wide enough for the whole date in this font.
        column(QStringLiteral("kdrq"), QStringLiteral("进货日期"), 80, Mask::Date),
        column(QStringLiteral("wldwbh"), QStringLiteral("供应商编号"), 80),
        column(QStringLiteral("wldwmc"), QStringLiteral("供应商名称"), 100),
        column(QStringLiteral("spgg"), QStringLiteral("商品规格"), 60),
        column(QStringLiteral("spflmc"), QStringLiteral("分类名称"), 60),
        column(QStringLiteral("spdwmc"), QStringLiteral("单位"), 60),
        column(QStringLiteral("sl"), QStringLiteral("数量"), 60, Mask::Quantity, Footer::Sum, QStringLiteral("总计")),
        column(QStringLiteral("avgwqsdj"), QStringLiteral("单价"), 60, Mask::Price),
        column(QStringLiteral("sumwqsje"), QStringLiteral("金额"), 70, Mask::Amount, Footer::Sum, QStringLiteral("总额")),
        column(QStringLiteral("sptxm"), QStringLiteral("条形码"), 100),
        column(QStringLiteral("bz"), QStringLiteral("备注"), 150),
    };
    s.layoutFile = QStringLiteral("table/splsjgb");
    s.printLayout = QStringLiteral("report/sp_splsjgb.frf");
    s.printCaption = QStringLiteral("商品历史价格表打印");
    s.designCaption = QStringLiteral("商品历史价格表设计");
    s.rights = {QStringLiteral("04a7f1z"), QStringLiteral("04a7f2z"), QStringLiteral("04a7f3z"), QStringLiteral("04a7f4z")};
    s.queryDialog = QStringLiteral("Tsp_splsjgbfind_frm");
    s.chooserWidth = 180;
    return s;
}

} // namespace

Tsp_splsjgb_frm::Tsp_splsjgb_frm(QWidget* parent) : ReportWindowFrame(windowSpec(), parent) {}

INVFREE_REGISTER_FORM(Tsp_splsjgb_frm, sp_splsjgb_frm)
