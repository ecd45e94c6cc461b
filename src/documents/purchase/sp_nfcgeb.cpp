/*
 * Sets up the report window that lists a year's purchase amount per month and draws it as a chart.
 * Unlike the other yearly reports, it fills its spec field by field instead of starting from
 * queriedReportSpec(). The data comes later from Tsp_nfcgebfind_frm, which calls loadYear() on
 * this window.
 */
#include "documents/purchase/sp_nfcgeb.h"

#include "documents/purchase/purchase_yearly_sql.h"
#include "frames/column_catalogue.h"
#include "shell/form_registry.h"

using frames::Footer;
using frames::Mask;

Tsp_nfcgeb_frm* sp_nfcgeb_frm = nullptr;

namespace {

frames::ReportSpec windowSpec() {
    frames::ReportSpec s;
    s.className = QStringLiteral("Tsp_nfcgeb_frm");
    s.caption = QStringLiteral("年份采购额表");
    s.exportTitle = QStringLiteral("年份采购额列表");
    // The whole statement comes from the query dialog; it opens with the twelve months empty.
    s.initialCondition = purchase::yearlyOverallEmpty();
    s.columns = {
        frames::catalogued(QStringLiteral("yearmonth")),
        frames::catalogued(QStringLiteral("sumwqsje")).titled(QStringLiteral("采购额")),
    };
    // Index 1 is the sumwqsje column, so inserting a column before it in the list above means
    // changing this index too.
    s.columns[1].zeroWhenNull = true; // a month without purchases reads as zero
    s.layoutFile = QStringLiteral("table/nfcgeb");
    s.printLayout = QStringLiteral("report/sp_nfcgeb.frf");
    s.printCaption = QStringLiteral("年份采购额表打印");
    s.designCaption = QStringLiteral("年份采购额表设计");
    s.rights = {QStringLiteral("04a8f1z"), QStringLiteral("04a8f2z"), QStringLiteral("04a8f3z"),
                QStringLiteral("04a8f4z")};
    s.queryDialog = QStringLiteral("Tsp_nfcgebfind_frm");
    s.variant = frames::ReportVariant::MonthChart;
    // The chart draws the same field as the list's second column; both have to name a field that
    // the yearly statement returns.
    s.chart.value = QStringLiteral("sumwqsje");
    s.chart.series = QStringLiteral("采购额");
    s.chart.chartTitle = QStringLiteral("采购额图表");
    s.chart.printTitle = QStringLiteral("采购额表");
    s.chart.listExport = QStringLiteral("年份采购额列表");
    s.chart.chartExport = QStringLiteral("年份采购额图表");
    return s;
}

} // namespace

Tsp_nfcgeb_frm::Tsp_nfcgeb_frm(QWidget* parent) : ReportWindowFrame(windowSpec(), parent) {}

INVFREE_REGISTER_FORM(Tsp_nfcgeb_frm, sp_nfcgeb_frm)
