/*
 * Builds report windows from a ReportSpec alone and checks what each variant makes of it: a month
 * chart, a year and month matrix, a two-page stock view, and the naming of the exit button. A year
 * box in a query dialog is checked as well. The fixture creates a small table whose nulls show how
 * empty amounts are displayed and summed. Tests start from a shared base spec, add their own
 * select, columns and variant, show the window, and then read its public widgets and queries.
 */
#include "frames/codetree.h"
#include "frames/report_query.h"
#include "frames/report_window.h"
#include "platform/chart/barchart.h"
#include "platform/grid/dbgrid.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "support/logintest.h"

#include <QAction>
#include <QComboBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A yearly report of a fixture document type, made from its configuration alone.
class ReportVariantsTest : public LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        // Each row leaves one month and the other row's amount side uneven: 01月 has an amount and
        // m01 but no m02, 02月 has only m02. The null checks in the chart and matrix tests rest on
        // this.
        run(QStringLiteral("create table t_gifts (ym text, amount real, giver text, m01 real, m02 real)"), {});
        run(QStringLiteral("insert into t_gifts values ('01月', 12.5, 'A', 12.5, null)"), {});
        run(QStringLiteral("insert into t_gifts values ('02月', null, 'B', null, 7)"), {});
    }

    // Carries only names, titles and captions; a test has to add the select and the columns, or
    // the pages, before making a window.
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
    // The second row's amount is null and is drawn as 0, so the bars stay in step with the
    // categories.
    EXPECT_EQ(w.DBChart1->seriesValues(0), (QList<double>{12.5, 0}));
    // No year has been chosen yet, so the title stands without one; showYear() puts "2023年" in
    // front of it.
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
    // Printing opens one modal dialog, which the handler above rejects; the title must have
    // reached the report's Memo40 all the same.
    w.N1Click();
    EXPECT_EQ(rec->modalCount(), 1);
    ASSERT_NE(w.frReport1->findObject(QStringLiteral("Memo40")), nullptr);
    EXPECT_EQ(w.frReport1->findObject(QStringLiteral("Memo40"))->text, "2023年赠品额表");
}

TEST_F(ReportVariantsTest, TheExitButtonIsNamedAsItsWindowHasIt) {
    struct Case {
        bool chooser, keepFifth;
        const char* fourth; // caption of SpeedButton4, empty: none
        const char* exitName;
    };
    // With a column chooser, the chooser is the fourth button and exit the fifth. Without it exit
    // moves up to the fourth place, unless exitKeepsFifth holds it at the fifth and leaves no
    // fourth button.
    const Case cases[] = {
        {true, false, "网格列&T", "SpeedButton5"},
        {false, false, "退出&Q", "SpeedButton4"},
        {false, true, "", "SpeedButton5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exitName);
        frames::ReportSpec s = base();
        s.selectPrefix = QStringLiteral("select ym, amount from t_gifts ");
        s.columns = {frames::reportColumn("ym", "月份", 40)};
        s.columnChooser = c.chooser;
        s.exitKeepsFifth = c.keepFifth;
        auto* w = new frames::ReportWindowFrame(s);
        // The exit click closes the window. It must outlive that, both for the isVisible() check
        // and for the delete at the end of the loop, which would otherwise free it twice.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        auto* fourth = w->findChild<QPushButton*>(QStringLiteral("SpeedButton4"));
        EXPECT_EQ(fourth ? fourth->text() : QString(), QString::fromUtf8(c.fourth));
        auto* exit = w->findChild<QPushButton*>(QString::fromLatin1(c.exitName));
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(exit->text(), QStringLiteral("退出&Q"));
        exit->click();
        EXPECT_FALSE(w->isVisible());
        delete w;
    }
}

TEST_F(ReportVariantsTest, TheYearMonthMatrixPutsTheYearAndTwelveMonthsUnderTwoLineTitles) {
    frames::ReportSpec s = base();
    // Only the year and the first two months are selected, and note is not selected at all; the
    // grid must still make all its columns.
    s.selectPrefix = QStringLiteral(
        "select giver, m01+0 as allyear, m01 as month01, m02 as month02 from t_gifts ");
    s.initialCondition = QStringLiteral(" order by giver");
    s.columns = {frames::reportColumn("giver", "赠送人", 80, frames::Mask::Plain, frames::Footer::Count, "记录数"),
                 frames::reportColumn("note", "备注", 80)};
    s.variant = frames::ReportVariant::YearMonthMatrix;
    s.months.title = QStringLiteral("赠品额");
    // The index where the year and month columns go in: giver stays at 0, the year takes 1, the
    // months 2 to 13, and note moves to 14. That gives the 15 columns checked below.
    s.months.at = 1;
    frames::ReportWindowFrame w(s);
    w.show();

    const auto& cols = w.DBGridEh1->columns();
    ASSERT_EQ(cols.size(), 15);
    EXPECT_EQ(cols[0].fieldName, "giver");
    EXPECT_EQ(cols[1].fieldName, "allyear");
    // The bar parts the two title lines: the shared title above, the year or month below.
    EXPECT_EQ(cols[1].title, "赠品额|全年");
    EXPECT_EQ(cols[2].title, "赠品额|01月");
    EXPECT_EQ(cols[13].fieldName, "month12");
    EXPECT_EQ(cols[13].title, "赠品额|12月");
    EXPECT_EQ(cols[14].fieldName, "note");
    EXPECT_TRUE(w.DBGridEh1->twoLevelTitles());
    // Each month sums under its label; an empty month reads as zero.
    EXPECT_EQ(w.DBGridEh1->footerValue(2, 0), "总额");
    // Column 2 is month01, where A has 12.5 and B null, so the null adds nothing to the sum.
    EXPECT_EQ(w.DBGridEh1->footerValue(2, 1), "12.5");
    // Row 0 is A, the first giver in order, and column 3 is month02, which is null for A.
    EXPECT_EQ(w.DBGridEh1->displayText(0, 3), "0");
}

TEST_F(ReportVariantsTest, TheYearBoxGivesTheYearChosen) {
    frames::ReportQuerySpec q;
    q.className = QStringLiteral("Tsp_giftyearfind_frm");
    q.inputs = {frames::yearInput()};
    frames::ReportQueryFrame d(q);
    // The dialog is not shown and no year is picked, so this is the value the box starts with.
    EXPECT_EQ(d.chosenYear(), QDate::currentDate().year());
}

TEST_F(ReportVariantsTest, TheTwoPageViewGivesEachPageItsToolbarTreeGridAndFilter) {
    run(QStringLiteral("create table t_kinds (code text, name text)"), {});
    // Codes nest by prefix: 甲一 (000000010001) lies under 甲 (00000001), while 乙 stands beside it.
    run(QStringLiteral("insert into t_kinds values ('00000001','甲'),('000000010001','甲一'),('00000002','乙')"),
        {});
    run(QStringLiteral("create table t_items (item text, kind text, qty real)"), {});
    // One positive, one negative and one zero quantity, so that >0, >=0 and <0 each give a
    // different set over the full list.
    run(QStringLiteral("insert into t_items values ('a','000000010001',2),('b','00000002',-1),('c','00000001',0)"),
        {});
    frames::ReportSpec s = base();
    s.variant = frames::ReportVariant::TwoPageStock;
    s.tree = {QStringLiteral("select * from t_kinds order by code"), QStringLiteral("全部种类"),
              QStringLiteral("code"), QStringLiteral("name")};
    for (int i = 0; i < 2; ++i) {
        frames::StockPageSpec p;
        p.tab = i == 0 ? QStringLiteral("一页") : QStringLiteral("二页");
        // The limit makes the first listing differ from the full one: two rows, a and b, instead
        // of three.
        p.firstSql = QStringLiteral("select * from t_items order by item limit 2");
        // An empty code lists everything. Otherwise the code and a trailing % select the kind with
        // all kinds below it: 00000001% finds c, filed under 甲 itself, and a, filed under 甲一. The
        // parameter's name must match :k in the statement.
        p.statement = [](const QString& code, QVector<QPair<QString, QVariant>>& params) {
            if (code.isEmpty()) return QStringLiteral("select * from t_items order by item");
            params << qMakePair(QStringLiteral("k"), QVariant(code + QLatin1Char('%')));
            return QStringLiteral("select * from t_items where kind like :k order by item");
        };
        p.columns = {frames::reportColumn("item", "项", 40, frames::Mask::Plain, frames::Footer::Count, "记录数"),
                     frames::reportColumn("qty", "数量", 60, frames::Mask::Quantity, frames::Footer::Sum, "总计")};
        // The pages differ on purpose: the first has a filter and no export title, so no export
        // button; the second has the export button and no filter.
        p.exportTitle = i == 1 ? QStringLiteral("二页列表") : QString();
        p.quantityFilter = i == 0;
        p.filterField = QStringLiteral("qty");
        s.pages << p;
    }
    frames::ReportWindowFrame w(s);
    w.show();
    ASSERT_NE(w.PageControl1, nullptr);
    EXPECT_EQ(w.PageControl1->count(), 2);
    frames::StockViewPage* one = w.page(0);
    frames::StockViewPage* two = w.page(1);
    // The window's own query member is the first page's query, not a third one.
    EXPECT_EQ(w.ADOQuery1, one->query);
    EXPECT_EQ(one->allButton->objectName(), "SpeedButton1");
    EXPECT_EQ(two->allButton->objectName(), "SpeedButton11");
    EXPECT_EQ(two->exitButton->objectName(), "SpeedButton16");
    EXPECT_EQ(one->exportButton, nullptr);
    EXPECT_EQ(two->exportButton->objectName(), "SpeedButton14");
    EXPECT_EQ(two->printItem->objectName(), "MenuItem1");
    EXPECT_EQ(one->grid->objectName(), "DBGridEh1");
    EXPECT_EQ(two->tree->objectName(), "TreeView2");
    EXPECT_EQ(two->filter, nullptr);
    // A page lists its first rows when it is first shown.
    EXPECT_EQ(one->query->recordCount(), 2);
    // The second page's query stays closed until its tab is chosen, which the next step does.
    EXPECT_FALSE(two->query->active());
    w.PageControl1->setCurrentIndex(1);
    EXPECT_EQ(two->query->recordCount(), 2);

    // Both trees, each root first and the codes carried by the nodes.
    for (frames::StockViewPage* p : {one, two}) {
        ASSERT_EQ(p->tree->topLevelItemCount(), 1);
        EXPECT_EQ(p->tree->topLevelItem(0)->text(0), "全部种类");
        // The root is the current item before anything is clicked, and it carries a code of its
        // own.
        EXPECT_EQ(frames::nodeCode(p->tree->currentItem()), QStringLiteral("0000"));
    }
    one->filter->setCurrentText(">=0");
    // The first listing holds a (2) and b (-1), so >=0 leaves a. c has 0 and would pass, but the
    // limit kept it out.
    EXPECT_EQ(sortedValues(*one->query, "item"), (QStringList{"a"}));
    QTreeWidgetItem* kind = frames::findCodeNode(one->tree, QStringLiteral("00000001"));
    ASSERT_NE(kind, nullptr);
    one->tree->setCurrentItem(kind);
    one->treeDoubleClick();
    // The double click loads a and c from 甲 and its subkind, and the filter chosen before still
    // applies; both 2 and 0 pass >=0.
    EXPECT_EQ(sortedValues(*one->query, "item"), (QStringList{"a", "c"}));
    one->filter->setCurrentText(">0");
    // c has exactly 0 and drops out once the bound is strict.
    EXPECT_EQ(sortedValues(*one->query, "item"), (QStringList{"a"}));
    one->allClick();
    // All three rows are loaded again, but >0 still holds, so the result looks the same as before
    // the click.
    EXPECT_EQ(sortedValues(*one->query, "item"), (QStringList{"a"}));
    one->filter->setCurrentText("<0");
    // b lies outside 甲, so finding it shows that allClick() did replace the rows of the chosen
    // kind.
    EXPECT_EQ(sortedValues(*one->query, "item"), (QStringList{"b"}));
    // Blank text means no filter, and the full list of three comes back.
    one->filter->setCurrentText("  ");
    EXPECT_EQ(one->query->recordCount(), 3);
}

} // namespace
