#include "documents/purchase/sp_nfcgeb.h"

#include "documents/purchase/purchase_report_parts.h"
#include "documents/purchase/purchase_yearly_sql.h"
#include "documents/purchase/yearly_chart_export.h"
#include "frames/rights.h"
#include "platform/chart/barchart.h"
#include "platform/db/query.h"
#include "platform/office/excel.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"

#include <QAction>
#include <QChart>
#include <QMenu>

using frames::Footer;
using frames::Mask;
using purchase::column;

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
        column(QStringLiteral("yearmonth"), QStringLiteral("月份"), 40, Mask::Plain, Footer::Count,
               QStringLiteral("记录数")),
        column(QStringLiteral("sumwqsje"), QStringLiteral("采购额"), 80, Mask::Amount, Footer::Sum,
               QStringLiteral("总额")),
    };
    s.columns[1].zeroWhenNull = true; // a month without purchases reads as zero
    s.frozenCols = 0;
    s.layoutFile = QStringLiteral("table/nfcgeb");
    s.printLayout = QStringLiteral("report/sp_nfcgeb.frf");
    s.printCaption = QStringLiteral("年份采购额表打印");
    s.designCaption = QStringLiteral("年份采购额表设计");
    s.rights = {QStringLiteral("04a8f1z"), QStringLiteral("04a8f2z"), QStringLiteral("04a8f3z"),
                QStringLiteral("04a8f4z")};
    s.queryDialog = QStringLiteral("Tsp_nfcgebfind_frm");
    s.columnChooser = false;
    s.exportMenu = true;
    return s;
}

} // namespace

Tsp_nfcgeb_frm::Tsp_nfcgeb_frm(QWidget* parent) : ReportWindowFrame(windowSpec(), parent) {
    DBChart1 = new chart::BarChart(this);
    DBChart1->setObjectName(QStringLiteral("DBChart1"));
    DBChart1->setTitle(QStringLiteral("采购额图表"));
    DBChart1->setTitleColor(Qt::blue);
    placeBesideGrid(DBChart1, QStringLiteral("列表"), 161, QStringLiteral("图表"));

    MenuItem1 = PopupMenu2->addAction(QStringLiteral("年份采购额列表"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    MenuItem3 = PopupMenu2->addAction(QStringLiteral("年份采购额图表"));
    MenuItem3->setObjectName(QStringLiteral("MenuItem3"));
    connect(MenuItem1, &QAction::triggered, this, &Tsp_nfcgeb_frm::MenuItem1Click);
    connect(MenuItem3, &QAction::triggered, this, &Tsp_nfcgeb_frm::MenuItem3Click);
}

void Tsp_nfcgeb_frm::showEvent(QShowEvent* e) {
    ReportWindowFrame::showEvent(e);
    if (!m_seriesBound) {
        m_seriesBound = true;
        YearlyReportTitle = QStringLiteral("采购额表");
        bindSeries();
    }
}

void Tsp_nfcgeb_frm::bindSeries() {
    DBChart1->fromDataSet(ADOQuery1, QStringLiteral("yearmonth"), {QStringLiteral("sumwqsje")},
                          {QStringLiteral("采购额")});
    DBChart1->setValueFormat(AmountMask());
}

void Tsp_nfcgeb_frm::showYear(int year) {
    const QString yyyy = QString::number(year).rightJustified(4, QLatin1Char('0'));
    DBChart1->setTitle(yyyy + QStringLiteral("年采购额图表"));
    YearlyReportTitle = yyyy + QStringLiteral("年采购额表");
    bindSeries();
}

void Tsp_nfcgeb_frm::beforePreview(report::Report& report) {
    report.setMemoText(QStringLiteral("Memo40"), YearlyReportTitle);
}

void Tsp_nfcgeb_frm::MenuItem1Click() {
    if (!frames::RequireRight(descriptor().rights.exportGrid, this)) return;
    office::dc_excel_01(descriptor().exportTitle, SaveDialog1, DBGridEh1);
}

void Tsp_nfcgeb_frm::MenuItem3Click() {
    if (!frames::RequireRight(descriptor().rights.exportGrid, this)) return;
    purchase::exportChartPicture(*DBChart1, this);
}

INVFREE_REGISTER_FORM(Tsp_nfcgeb_frm, sp_nfcgeb_frm)
