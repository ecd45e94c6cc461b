#include "documents/purchase/sp_cgjgfxb.h"

#include "documents/purchase/purchase_price_sql.h"
#include "documents/purchase/purchase_report_parts.h"
#include "shell/form_registry.h"

using frames::Footer;
using frames::Mask;
using purchase::column;

Tsp_cgjgfxb_frm* sp_cgjgfxb_frm = nullptr;

namespace {

frames::ReportSpec windowSpec() {
    frames::ReportSpec s;
    s.className = QStringLiteral("Tsp_cgjgfxb_frm");
    s.caption = QStringLiteral("采购价格分析表");
    s.exportTitle = s.caption;
    // The whole statement comes from the query dialog; it opens with no rows.
    s.initialCondition = purchase::priceAnalysisEmpty();
    s.columns = {
        column(QStringLiteral("spbh"), QStringLiteral("商品编号"), 60, Mask::Plain, Footer::Count, QStringLiteral("记录数")),
        column(QStringLiteral("spmc"), QStringLiteral("商品名称"), 100),
        column(QStringLiteral("spgg"), QStringLiteral("商品规格"), 60),
        column(QStringLiteral("spflmc"), QStringLiteral("分类名称"), 60),
        column(QStringLiteral("spdwmc"), QStringLiteral("单位"), 60),
        column(QStringLiteral("wavgdj"), QStringLiteral("平均单价"), 70, Mask::Price),
        column(QStringLiteral("wmaxdj"), QStringLiteral("最高单价"), 70, Mask::Price),
        column(QStringLiteral("wmindj"), QStringLiteral("最低单价"), 70, Mask::Price),
        column(QStringLiteral("avgwqszjdj"), QStringLiteral("最近单价"), 70, Mask::Price),
        column(QStringLiteral("zjkdrq"), QStringLiteral("最近进货日期"), 80, Mask::Date),
        column(QStringLiteral("sptxm"), QStringLiteral("条形码"), 100),
        column(QStringLiteral("spbz"), QStringLiteral("备注"), 150),
    };
    s.layoutFile = QStringLiteral("table/cgjgfxb");
    s.printLayout = QStringLiteral("report/sp_cgjgfxb.frf");
    s.printCaption = QStringLiteral("采购价格分析表打印");
    s.designCaption = QStringLiteral("采购价格分析表设计");
    s.rights = {QStringLiteral("04a6f1z"), QStringLiteral("04a6f2z"), QStringLiteral("04a6f3z"), QStringLiteral("04a6f4z")};
    s.queryDialog = QStringLiteral("Tsp_cgjgfxbfind_frm");
    s.chooserWidth = 180;
    return s;
}

} // namespace

Tsp_cgjgfxb_frm::Tsp_cgjgfxb_frm(QWidget* parent) : ReportWindowFrame(windowSpec(), parent) {}

INVFREE_REGISTER_FORM(Tsp_cgjgfxb_frm, sp_cgjgfxb_frm)
