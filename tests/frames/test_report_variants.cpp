#include "frames/report_query.h"
#include "frames/report_window.h"
#include "platform/chart/barchart.h"
#include "platform/grid/dbgrid.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "support/logintest.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A yearly report of a fixture document type, made from its configuration alone.
class ReportVariantsTest : public LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        run(QStringLiteral("create table t_gifts (ym text, amount real, giver text, m01 real, m02 real)"), {});
        run(QStringLiteral("insert into t_gifts values ('01月', 12.5, 'A', 12.5, null)"), {});
        run(QStringLiteral("insert into t_gifts values ('02月', null, 'B', null, 7)"), {});
    }

    static frames::ReportSpec base() {
        frames::ReportSpec s;
        s.className = QStringLiteral("Tsp_giftyear_frm");
        s.caption = QStringLiteral("年份赠品额表");
        s.exportTitle = QStringLiteral("年份赠品额列表");
        s.printLayout = QStringLiteral("report/sp_nfcgeb.frf");
        s.printCaption = QStringLiteral("打印");
        s.designCaption = QStringLiteral("设计");
        return s;
    }
};

TEST_F(ReportVariantsTest, TheMonthChartShowsTheRowsAsBarsAndTheChosenYearInItsTitles) {
    frames::ReportSpec s = base();
    s.selectPrefix = QStringLiteral("select ym, amount from t_gifts ");
    s.initialCondition = QStringLiteral(" order by ym");
    s.columns = {frames::reportColumn("ym", "月份", 40, frames::Mask::Plain, frames::Footer::Count, "记录数"),
                 frames::reportColumn("amount", "赠品额", 80, frames::Mask::Amount, frames::Footer::Sum, "总额")};
    s.variant = frames::ReportVariant::MonthChart;
    s.chart.category = QStringLiteral("ym");
    s.chart.value = QStringLiteral("amount");
    s.chart.series = QStringLiteral("赠品额");
    s.chart.chartTitle = QStringLiteral("赠品额图表");
    s.chart.printTitle = QStringLiteral("赠品额表");
    s.chart.listExport = QStringLiteral("年份赠品额列表");
    s.chart.chartExport = QStringLiteral("年份赠品额图表");
    frames::ReportWindowFrame w(s);
    w.show();

    ASSERT_NE(w.DBChart1, nullptr);
    EXPECT_EQ(w.DBChart1->categories(), (QStringList{"01月", "02月"}));
    ASSERT_EQ(w.DBChart1->seriesCount(), 1);
    EXPECT_EQ(w.DBChart1->seriesValues(0), (QList<double>{12.5, 0}));
    EXPECT_EQ(w.YearlyReportTitle, "赠品额表");
    // The chart variant exports through its menu and has no column chooser.
    ASSERT_NE(w.PopupMenu2, nullptr);
    EXPECT_EQ(w.MenuItem1->text(), "年份赠品额列表");
    EXPECT_EQ(w.MenuItem3->text(), "年份赠品额图表");
    EXPECT_EQ(w.SpeedButton5, nullptr);

    w.showYear(2023);
    EXPECT_EQ(w.DBChart1->title(), "2023年赠品额图表");
    EXPECT_EQ(w.YearlyReportTitle, "2023年赠品额表");

    // The printed report carries the year's title.
    rec->onModal([](QDialog*) { return int(QDialog::Rejected); });
    w.N1Click();
    EXPECT_EQ(rec->modalCount(), 1);
    ASSERT_NE(w.frReport1->findObject(QStringLiteral("Memo40")), nullptr);
    EXPECT_EQ(w.frReport1->findObject(QStringLiteral("Memo40"))->text, "2023年赠品额表");
}

TEST_F(ReportVariantsTest, TheYearMonthMatrixPutsTheYearAndTwelveMonthsUnderTwoLineTitles) {
    frames::ReportSpec s = base();
    s.selectPrefix = QStringLiteral(
        "select giver, m01+0 as allyear, m01 as month01, m02 as month02 from t_gifts ");
    s.initialCondition = QStringLiteral(" order by giver");
    s.columns = {frames::reportColumn("giver", "赠送人", 80, frames::Mask::Plain, frames::Footer::Count, "记录数"),
                 frames::reportColumn("note", "备注", 80)};
    s.variant = frames::ReportVariant::YearMonthMatrix;
    s.months.title = QStringLiteral("赠品额");
    s.months.at = 1;
    frames::ReportWindowFrame w(s);
    w.show();

    const auto& cols = w.DBGridEh1->columns();
    ASSERT_EQ(cols.size(), 15);
    EXPECT_EQ(cols[0].fieldName, "giver");
    EXPECT_EQ(cols[1].fieldName, "allyear");
    EXPECT_EQ(cols[1].title, "赠品额|全年");
    EXPECT_EQ(cols[2].title, "赠品额|01月");
    EXPECT_EQ(cols[13].fieldName, "month12");
    EXPECT_EQ(cols[13].title, "赠品额|12月");
    EXPECT_EQ(cols[14].fieldName, "note");
    EXPECT_TRUE(w.DBGridEh1->twoLevelTitles());
    // Each month sums under its label; an empty month reads as zero.
    EXPECT_EQ(w.DBGridEh1->footerValue(2, 0), "总额");
    EXPECT_EQ(w.DBGridEh1->footerValue(2, 1), "12.5");
    EXPECT_EQ(w.DBGridEh1->displayText(0, 3), "0");
}

TEST_F(ReportVariantsTest, TheYearBoxGivesTheYearChosen) {
    frames::ReportQuerySpec q;
    q.className = QStringLiteral("Tsp_giftyearfind_frm");
    q.inputs = {frames::yearInput()};
    frames::ReportQueryFrame d(q);
    EXPECT_EQ(d.chosenYear(), QDate::currentDate().year());
}

} // namespace
