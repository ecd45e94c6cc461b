#include "documents/purchase/sp_spnfcgeb.h"

#include "documents/purchase/purchase_report_parts.h"
#include "documents/purchase/purchase_yearly_sql.h"
#include "shell/form_registry.h"

using frames::Footer;
using frames::Mask;
using purchase::column;

Tsp_spnfcgeb_frm* sp_spnfcgeb_frm = nullptr;

namespace {

frames::ReportSpec windowSpec() {
    frames::ReportSpec s;
    s.className = QStringLiteral("Tsp_spnfcgeb_frm");
    s.caption = QStringLiteral("商品年份采购额表");
    s.exportTitle = s.caption;
    // The whole statement comes from the query dialog; it opens with no rows.
    s.initialCondition = purchase::yearlyProductEmpty();
    s.columns = {
        column(QStringLiteral("spbh"), QStringLiteral("商品编号"), 60, Mask::Plain, Footer::Count, QStringLiteral("记录数")),
        column(QStringLiteral("spmc"), QStringLiteral("商品名称"), 100),
        column(QStringLiteral("spgg"), QStringLiteral("商品规格"), 60),
        column(QStringLiteral("spflmc"), QStringLiteral("分类名称"), 60),
        column(QStringLiteral("spdwmc"), QStringLiteral("单位"), 60),
    };
    s.columns << purchase::monthColumns();
    s.columns << column(QStringLiteral("sptxm"), QStringLiteral("条形码"), 100)
              << column(QStringLiteral("spbz"), QStringLiteral("备注"), 150);
    s.layoutFile = QStringLiteral("table/spnfcgeb");
    s.printLayout = QStringLiteral("report/sp_spnfcgeb.frf");
    s.printCaption = QStringLiteral("商品年份采购额表打印");
    s.designCaption = QStringLiteral("商品年份采购额表设计");
    s.rights = {QStringLiteral("04a9f1z"), QStringLiteral("04a9f2z"), QStringLiteral("04a9f3z"), QStringLiteral("04a9f4z")};
    s.queryDialog = QStringLiteral("Tsp_spnfcgebfind_frm");
    s.chooserWidth = 180;
    return s;
}

} // namespace

Tsp_spnfcgeb_frm::Tsp_spnfcgeb_frm(QWidget* parent) : ReportWindowFrame(windowSpec(), parent) {}

INVFREE_REGISTER_FORM(Tsp_spnfcgeb_frm, sp_spnfcgeb_frm)
