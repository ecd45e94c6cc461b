/*
 * Describes the yearly payment windows and their query dialogs as data that the shared frames
 * carry out. A window opens on an empty statement; the dialog's run function then builds the real
 * one for the chosen year and loads it into the open report. Both statements start from the same
 * source(), so their tables and their sum agree. Window and dialog name each other by class name,
 * and these names are built from stem(), which has to give the same text for both.
 */
#include "documents/payments/payment_yearly.h"

#include "frames/column_catalogue.h"
#include "frames/yearly_sql.h"

#include <stdexcept>

namespace payments {
namespace {

using frames::Footer;
using frames::Mask;

struct SideText {
    QString table;  // "sp_skdb"
    QString amount; // "收款额"
    // Goes into the class names and the table and print layout names, so a new stem needs classes
    // and layouts to match.
    QString stem;   // "nfskeb"
    // Query, print, design and export codes of the month report and of the partner report.
    frames::ReportRights months, partners;
};

// Both records are built on first use and live until the program ends, so the reference may be
// kept.
const SideText& sideText(Side side) {
    static const SideText received{
        QStringLiteral("sp_skdb"),
        QStringLiteral("收款额"),
        QStringLiteral("nfskeb"),
        {QStringLiteral("07a5f1z"), QStringLiteral("07a5f2z"), QStringLiteral("07a5f3z"),
         QStringLiteral("07a5f4z")},
        {QStringLiteral("07a7f1z"), QStringLiteral("07a7f2z"), QStringLiteral("07a7f3z"),
         QStringLiteral("07a7f4z")},
    };
    static const SideText paid{
        QStringLiteral("sp_fkdb"),
        QStringLiteral("付款额"),
        QStringLiteral("nffkeb"),
        {QStringLiteral("07a6f1z"), QStringLiteral("07a6f2z"), QStringLiteral("07a6f3z"),
         QStringLiteral("07a6f4z")},
        {QStringLiteral("07a8f1z"), QStringLiteral("07a8f2z"), QStringLiteral("07a8f3z"),
         QStringLiteral("07a8f4z")},
    };
    return side == Side::Received ? received : paid;
}

// Received gives "nfskeb" by month and "wldwnfskeb" by partner.
QString stem(Side side, bool byPartner) {
    return (byPartner ? QStringLiteral("wldw") : QString()) + sideText(side).stem;
}

// Received by month reads "年份收款额表"; by partner "往来单位" stands in front of it.
QString caption(Side side, bool byPartner) {
    return (byPartner ? QStringLiteral("往来单位") : QString()) + QStringLiteral("年份") + sideText(side).amount +
           QStringLiteral("表");
}

// The left join keeps payments whose partner number has no row in sp_wldwb. Alias c exists only by
// partner; partnerRows and the two tree conditions depend on it.
frames::YearlySource source(Side side, bool byPartner) {
    QString joins = QLatin1Char(' ') + sideText(side).table + QStringLiteral(" as a");
    if (byPartner) joins += QStringLiteral(" left join sp_wldwb as c on c.wldwbh=a.wldwbh");
    return {joins, QStringLiteral("sum(a.ze)")};
}

// The first two lists hold the same four fields in the same order. The second takes the names from
// c, so these rows go only with source(side, true).
const frames::MatrixRows partnerRows{
    QStringLiteral("a.wldwbh,a.wldwmc,a.dqmc,a.hymc"),
    QStringLiteral("a.wldwbh,c.wldwmc,c.dqmc,c.hymc"),
    QStringLiteral("a.wldwbh"),
};

} // namespace

frames::ReportSpec yearlyReportSpec(Side side, bool byPartner) {
    const SideText& t = sideText(side);
    const QString title = caption(side, byPartner);
    frames::ReportSpec s;
    s.className = QStringLiteral("Tsp_%1_frm").arg(stem(side, byPartner));
    s.caption = title;
    s.exportTitle = title;
    s.layoutFile = QStringLiteral("table/") + stem(side, byPartner);
    s.printLayout = QStringLiteral("report/sp_%1.frf").arg(stem(side, byPartner));
    s.printCaption = title + QStringLiteral("打印");
    s.designCaption = title + QStringLiteral("设计");
    s.rights = byPartner ? t.partners : t.months;
    s.queryDialog = QStringLiteral("Tsp_%1find_frm").arg(stem(side, byPartner));
    if (byPartner) {
        // The whole statement comes from the query dialog.
        s.initialCondition = frames::yearMonthMatrixEmpty(source(side, true), partnerRows);
        s.chooserWidth = 180;
        s.columns = {frames::catalogued("wldwbh").counting()};
        s.columns << frames::catalogued({"wldwmc", "dqmc", "hymc"});
        s.variant = frames::ReportVariant::YearMonthMatrix;
        s.months.title = t.amount;
        return s;
    }
    const QString list = QStringLiteral("年份") + t.amount;
    // Replaces the title set above: the received list exports as "年份收款额列表", not "年份收款额表".
    s.exportTitle = list + QStringLiteral("列表");
    // It opens with the twelve months empty.
    s.initialCondition = frames::monthRowsEmpty(source(side, false));
    s.columns = {
        frames::catalogued(QStringLiteral("yearmonth")),
        frames::column(QStringLiteral("sumwqsje"), t.amount, 80, Mask::Amount, Footer::Sum,
                       QStringLiteral("总额")),
    };
    // Index 1 is the amount column, so a column put in front of it would shift this setting.
    s.columns[1].zeroWhenNull = true; // a month without payments reads as zero
    s.variant = frames::ReportVariant::MonthChart;
    // The bars are drawn from the amount column above, so both must keep the same field name.
    s.chart.value = QStringLiteral("sumwqsje");
    s.chart.series = t.amount;
    s.chart.chartTitle = t.amount + QStringLiteral("图表");
    s.chart.printTitle = t.amount + QStringLiteral("表");
    s.chart.listExport = list + QStringLiteral("列表");
    s.chart.chartExport = list + QStringLiteral("图表");
    return s;
}

frames::ReportQuerySpec yearlyQuerySpec(Side side, bool byPartner) {
    frames::ReportQuerySpec s;
    s.className = QStringLiteral("Tsp_%1find_frm").arg(stem(side, byPartner));
    s.reportClass = QStringLiteral("Tsp_%1_frm").arg(stem(side, byPartner));
    // The run functions capture this by value, because they are called after this function has
    // returned.
    const frames::YearlySource from = source(side, byPartner);
    if (byPartner) {
        // Each tree its own code, the partners of the chosen node and of every node below it.
        s.inputs = {frames::treeInput(frames::Picker::Region, QStringLiteral("所在地区"), QStringLiteral("Edit60"),
                                      QStringLiteral("c.dqbh"), QStringLiteral("SpeedButton4")),
                    frames::treeInput(frames::Picker::Industry, QStringLiteral("所属行业"),
                                      QStringLiteral("Edit61"), QStringLiteral("c.hybh"),
                                      QStringLiteral("SpeedButton3")),
                    frames::yearInput()};
        // Loads straight into the report's own query. With no report open it throws before a
        // statement is built.
        s.run = [from](frames::ReportQueryFrame& dialog, const db::Condition& filter) {
            frames::ReportWindowFrame* report = dialog.report();
            if (!report) throw std::runtime_error("the yearly report is not open");
            frames::yearMonthMatrixStatement(from, partnerRows, dialog.chosenYear(), filter)
                .load(*report->ADOQuery1);
        };
        return s;
    }
    s.inputs = {frames::yearInput()};
    s.run = [from](frames::ReportQueryFrame& dialog, const db::Condition& filter) {
        frames::ReportWindowFrame* report = dialog.report();
        if (!report) throw std::runtime_error("the yearly report is not open");
        // Read once, so that the statement and loadYear get the same year.
        const int year = dialog.chosenYear();
        report->loadYear(frames::monthRowsStatement(from, year, filter), year);
    };
    return s;
}

} // namespace payments
