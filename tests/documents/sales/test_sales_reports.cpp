/*
 * Runs ten sales report windows, a detail and a summary one for each of five document types,
 * through one shared set of tests. A table row describes each window; the fixture seeds the same
 * documents into whichever header and line tables that row names, so one set of expected values
 * serves them all. A test opens the window, fills the query dialog's boxes by name, runs the query
 * and reads the result from the window's query and grid. Narrower suites pick windows by flag, the
 * picker suite swaps the selection dialogs for fakes in the form registry, and the menu suite
 * opens the windows through the main window.
 */
#include "frames/picker.h"
#include "support/members.h"
#include "frames/report_query.h"
#include "frames/report_window.h"
#include "frames/rights.h"
#include "platform/db/query.h"
#include "platform/office/workbook.h"
#include "platform/report/report.h"
#include "shell/form_registry.h"
#include "shell/sp_main.h"
#include "shell/sp_public_unit.h"
#include "support/column_fit.h"
#include "support/report_fixture.h"
#include "support/hand_over.h"
#include "support/told.h"

#include <QComboBox>
#include <QDateEdit>
#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// One report window with what the tests expect of it. The last two fields have defaults, so just
// the returns and exchanges rows spell them out; no row sets both delivery and returned, and
// orders and quotations set neither.
struct Member {
    const char* report;
    const char* dialog;
    const char* header;
    const char* lines;
    // A summary has one row per product; a detail report has one row per document line, plus one
    // for a document without lines.
    bool summary;
    bool delivery;     // the delivery reports filter by warehouse and have no export
    const char* right; // the query code; print, design and export follow it
    int columns;
    const char* name; // "销售出货": the caption's first part
    const char* date; // the date box's label
    const char* menu; // the main window's handler
    // Returns and exchanges filter by warehouse too, export, name their source documents and
    // leave the figures of a document without lines empty.
    bool returned = false;
    // Label of the warehouse box and first part of the message for a malformed warehouse text; it
    // matters just where filtersWarehouse() holds.
    const char* warehouse = "出库仓库";

    // Also tells seed() whether to write ckmc into the header table, and picks the members of the
    // warehouse suite.
    bool filtersWarehouse() const { return delivery || returned; }
};

// GoogleTest finds this by argument-dependent lookup and prints the class name in failures instead
// of the bytes of the struct, so it has to stay in Member's namespace.
void PrintTo(const Member& m, std::ostream* os) { *os << m.report; }

// The first five rows are the detail reports, the last five the summaries of the same types. Each
// pair shares its tables, name and date label. Exchanges are flagged as returned but keep the
// default warehouse label, since goods are listed there by the warehouse they leave.
const Member kMembers[] = {
    {"Tsp_xschmx_frm", "Tsp_xschmxfind_frm", "sp_xschb", "sp_xschjlb", false, true, "04a3f2k1z", 20, "销售出货",
     "出货日期", "N508Click"},
    {"Tsp_xsddmx_frm", "Tsp_xsddmxfind_frm", "sp_xsddb", "sp_xsddjlb", false, false, "05a1f4k1z", 32, "销售订单",
     "出货日期", "N503Click"},
    {"Tsp_xsbjmx_frm", "Tsp_xsbjmxfind_frm", "sp_xsbjb", "sp_xsbjjlb", false, false, "05a9f2k1z", 30, "销售报价",
     "报价日期", "N543Click"},
    {"Tsp_xsthmx_frm", "Tsp_xsthmxfind_frm", "sp_xsthb", "sp_xsthjlb", false, false, "05a3f2k1z", 34, "销售退货",
     "退货日期", "N511Click", true, "入库仓库"},
    {"Tsp_xshhmx_frm", "Tsp_xshhmxfind_frm", "sp_xshhb", "sp_xshhjlb", false, false, "05a4f2k1z", 34, "销售换货",
     "换货日期", "N514Click", true},
    {"Tsp_xschhz_frm", "Tsp_xschhzfind_frm", "sp_xschb", "sp_xschjlb", true, true, "04a3f3k1z", 9, "销售出货",
     "出货日期", "N509Click"},
    {"Tsp_xsddhz_frm", "Tsp_xsddhzfind_frm", "sp_xsddb", "sp_xsddjlb", true, false, "05a1f5k1z", 10, "销售订单",
     "出货日期", "N504Click"},
    {"Tsp_xsbjhz_frm", "Tsp_xsbjhzfind_frm", "sp_xsbjb", "sp_xsbjjlb", true, false, "05a9f3k1z", 10, "销售报价",
     "报价日期", "N544Click"},
    {"Tsp_xsthhz_frm", "Tsp_xsthhzfind_frm", "sp_xsthb", "sp_xsthjlb", true, false, "05a3f3k1z", 10, "销售退货",
     "退货日期", "N512Click", true, "入库仓库"},
    {"Tsp_xshhhz_frm", "Tsp_xshhhzfind_frm", "sp_xshhb", "sp_xshhjlb", true, false, "05a4f3k1z", 10, "销售换货",
     "换货日期", "N515Click", true},
};

// Documents of the current month unless told otherwise:
//   D001 day 1, audited, A库, 华通五金:   P1 2 x 10 = 20, P2 1 x 5 = 5, P3 -2 x 5 = -10
//   D002 day 15 23:59, B库, O'Neil商行:   P1 1 x 13 = 13, P3 2 x 5 = 10, P9 (no product) 1 x 4 = 4
//   D003 day 10, audited and void, A库:   P1 100 x 1 = 100
//   D004 day 12, A库, no lines
//   D005 first day of next month, A库:    P1 7 x 1 = 7
// P1 was renamed after D001: its line there still says "螺丝(旧名)".
class SalesReport : public ReportWindowTest<Member> {
protected:
    void SetUp() override {
        // The login fixture comes first, because seed() writes to the database through it.
        LoggedInTest::SetUp();
        seed();
    }

    // Dates follow the current month because the query dialog starts with that range; fixed dates
    // would drop out of it. Keep the day at 28 or below, or the date is invalid in February.
    static QDate monthDay(int day) {
        const QDate t = QDate::currentDate();
        return QDate(t.year(), t.month(), day);
    }

    // Writes the same documents for each member; just the table names and the warehouse column
    // differ.
    void seed() {
        const Member& m = GetParam();
        // P1 and P2 share the category prefix 0001 and P3 lies under 0002, which the category
        // tests need. P9 is left out on purpose: lines name it, but no product row exists.
        run(QStringLiteral("insert into sp_spb (spbh,spmc,spgg,spdwmc,spflbh,spflmc,sptxm,spbz) values "
                           "('P1','螺丝','M6','个','00010001','螺丝类','6901','常用'),"
                           "('P2','螺母','M6','个','00010002','螺母类','6902',''),"
                           "('P3','扳手','8寸','把','00020001','工具','6903','')"),
            {});
        run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('C1','A库'),('C2','B库')"), {});
        struct Doc {
            const char* djbh;
            QDateTime when;
            const char* ckmc;
            const char* sfsh;
            const char* sfzf;
            const char* customer;
        };
        // Going from day 1 by addMonths also works in December, where it gives 1 January of the
        // next year.
        const QDate next = monthDay(1).addMonths(1);
        const Doc docs[] = {
            {"D001", QDateTime(monthDay(1), QTime(9, 0)), "A库", "Y", "N", "华通五金"},
            {"D002", QDateTime(monthDay(15), QTime(23, 59)), "B库", "N", "N", "O'Neil商行"},
            {"D003", QDateTime(monthDay(10), QTime(0, 0)), "A库", "Y", "Y", "华通五金"},
            {"D004", QDateTime(monthDay(12), QTime(0, 0)), "A库", "N", "N", "华通五金"},
            {"D005", QDateTime(next, QTime(0, 0)), "A库", "N", "N", "华通五金"},
        };
        // Column list, placeholders and values must change together. With a warehouse there are
        // six values, :a to :f, and ckmc is the third; without one there are five, and the letters
        // after :b move up by one.
        const bool stocked = m.filtersWarehouse();
        const QString wh = stocked ? QStringLiteral("ckmc,") : QString();
        for (const Doc& d : docs)
            run(QStringLiteral("insert into %1 (djbh,kdrq,%2sfsh,sfzf,wldwbh,wldwmc,jbrbh,jbrxm) "
                               "values (%3,'W1',%4,'R1','李四')")
                    .arg(QString::fromLatin1(m.header), wh,
                         stocked ? QStringLiteral(":a,:b,:c,:d,:e") : QStringLiteral(":a,:b,:c,:d"),
                         stocked ? QStringLiteral(":f") : QStringLiteral(":e")),
                stocked ? QVariantList{d.djbh, d.when, QString::fromUtf8(d.ckmc), d.sfsh, d.sfzf,
                                       QString::fromUtf8(d.customer)}
                        : QVariantList{d.djbh, d.when, d.sfsh, d.sfzf, QString::fromUtf8(d.customer)});
        struct Line {
            const char* djbh;
            const char* spbh;
            const char* spmc;
            const char* spgg;
            const char* spflbh;
            double sl, dj, je;
        };
        // Under the default conditions D001 and D002 count: quantity 1 + 4 = 5 and amount 15 + 27
        // = 42. The footer and export tests rest on these sums, so a changed line here changes
        // them too.
        const Line lines[] = {
            {"D001", "P1", "螺丝(旧名)", "M6", "00010001", 2, 10, 20},
            {"D001", "P2", "螺母", "M6", "00010002", 1, 5, 5},
            {"D001", "P3", "扳手", "8寸", "00020001", -2, 5, -10},
            {"D002", "P1", "螺丝", "M6", "00010001", 1, 13, 13},
            {"D002", "P3", "扳手", "8寸", "00020001", 2, 5, 10},
            {"D002", "P9", "已删商品", "M6", "00030001", 1, 4, 4},
            {"D003", "P1", "螺丝", "M6", "00010001", 100, 1, 100},
            {"D005", "P1", "螺丝", "M6", "00010001", 7, 1, 7},
        };
        // Each line gets the unit 个, even P3, whose product row says 把. That difference shows
        // whether a report reads the unit from the line or from the product. Remarks stay empty
        // for the same purpose.
        for (const Line& x : lines)
            run(QStringLiteral("insert into %1 (djbh,spbh,spmc,spgg,spflbh,spdwmc,sl,dj,je,bz) values "
                               "(:a,:b,:c,:d,:e,'个',:f,:g,:h,'')")
                    .arg(QString::fromLatin1(m.lines)),
                {x.djbh, x.spbh, QString::fromUtf8(x.spmc), QString::fromUtf8(x.spgg), x.spflbh, x.sl, x.dj,
                 x.je});
    }

    // The documents of the rows, or the products of a summary.
    static std::string keys(frames::ReportWindowFrame* w, bool summary) {
        // Rows are joined in the order of the query, so a comparison checks the sorting as well. A
        // row without a product gives an empty key, which is why some expected summaries begin
        // with a comma.
        return column(w, summary ? "spbh" : "djbh").join(QLatin1Char(',')).toStdString();
    }
    // Reads the text the grid displays rather than the raw value, so a test can tell an empty cell
    // from a displayed 0.
    static QString shown(frames::ReportWindowFrame* w, int row, const char* field) {
        return w->DBGridEh1->displayText(row, w->DBGridEh1->columnIndex(QString::fromLatin1(field)));
    }
};

TEST_P(SalesReport, OpensWithItsColumnsAndNoRows) {
    auto* w = open();
    ASSERT_NE(w, nullptr);
    // The query is open although nothing has been searched yet: the window starts with an empty
    // result, not with a closed query.
    EXPECT_TRUE(w->ADOQuery1->active());
    EXPECT_EQ(w->ADOQuery1->recordCount(), 0);
    EXPECT_EQ(w->DBGridEh1->columns().size(), GetParam().columns);
    EXPECT_EQ(w->DBGridEh1->frozenCols(), 2);
    EXPECT_EQ(w->DBGridEh1->footerValue(0, 0), QStringLiteral("记录数"));
    EXPECT_EQ(w->SpeedButton3->isHidden(), GetParam().delivery);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(GetParam().name) +
                                    (GetParam().summary ? QStringLiteral("汇总表") : QStringLiteral("明细表")));
}

TEST_P(SalesReport, GeneratedNumbersAndDatesFitTheirColumns) {
    auto* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(testsupport::columnsCuttingGeneratedValues(*w->DBGridEh1), QStringList{});
}

// One search with its expected keys for both kinds of report. Each input pairs a box name with the
// text to put there; boxes not named keep their defaults.
struct ConditionCase {
    const char* name;
    std::initializer_list<std::pair<const char*, const char*>> inputs;
    const char* detail;  // documents of the rows
    const char* summary; // products of the rows
};

TEST_P(SalesReport, Conditions) {
    // The defaults are the current month and "N" for void, so D005 and D003 are absent. The unit
    // case gives P3 in details but not in summaries, as the line says 个 and the product 把.
    // Lower-case "y" and "d002" match their upper-case values, "_" and "%" work as wildcards, a
    // quote is plain text, and a single blank is a condition that matches nothing.
    const ConditionCase cases[] = {
        {"defaults", {}, "D001,D001,D001,D002,D002,D002,D004", ",P1,P2,P3,P9"},
        {"void empty", {{"ComboBox52", ""}}, "D001,D001,D001,D002,D002,D002,D003,D004", ",P1,P2,P3,P9"},
        {"void only", {{"ComboBox52", "y"}}, "D003", "P1"},
        {"audited", {{"ComboBox51", "Y"}}, "D001,D001,D001", "P1,P2,P3"},
        {"unaudited", {{"ComboBox51", "N"}}, "D002,D002,D002,D004", ",P1,P3,P9"},
        {"apostrophe", {{"Edit56", "O'Neil"}}, "D002,D002,D002", "P1,P3,P9"},
        {"quote injection", {{"Edit51", "x' or '1'='1"}}, "", ""},
        {"product number", {{"Edit50", "P1"}}, "D001,D002", "P1"},
        {"blank product number", {{"Edit50", " "}}, "", ""},
        {"wildcards", {{"Edit53", "M_"}}, "D001,D001,D002,D002", "P1,P2"},
        {"typed percent", {{"Edit56", "华%金"}}, "D001,D001,D001,D004", ",P1,P2,P3"},
        {"unit", {{"ComboBox50", "个"}}, "D001,D001,D001,D002,D002,D002", "P1,P2"},
        {"document number", {{"Edit61", "d002"}}, "D002,D002,D002", "P1,P3,P9"},
        {"clerk", {{"Edit57", "R1"}, {"Edit58", "李四"}}, "D001,D001,D001,D002,D002,D002,D004", ",P1,P2,P3,P9"},
    };
    auto* w = open();
    auto d = dialog();
    for (const ConditionCase& c : cases) {
        // A fresh dialog for each case, so that a text set by one case cannot narrow the next.
        auto again = dialog(); // defaults at every opening
        // This run with the defaults fills the window first. A case that expects no rows thus
        // proves that its own query replaced them.
        runQuery(again.get(), {});
        for (const auto& [name, text] : c.inputs)
            setText(again.get(), name, QString::fromUtf8(text));
        // Pressed directly, because the texts were set one by one after the default run.
        again->SpeedButton1Click();
        EXPECT_TRUE(rec->messages().isEmpty()) << c.name << rec->lastText().toStdString();
        EXPECT_EQ(keys(w, GetParam().summary), std::string(GetParam().summary ? c.summary : c.detail))
            << c.name << " " << w->ADOQuery1->active() << " " << w->ADOQuery1->sql().text().toStdString();
    }
}

TEST_P(SalesReport, EndDayCountsWholeAndTheDayAfterDoesNot) {
    auto* w = open();
    auto d = dialog();
    auto* from = d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker1"));
    auto* to = d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker2"));
    ASSERT_TRUE(from && to);
    EXPECT_TRUE(from->checked() && to->checked());
    EXPECT_EQ(from->date(), monthDay(1));
    EXPECT_EQ(to->date(), monthDay(1).addMonths(1).addDays(-1));
    from->setDate(monthDay(15));
    to->setDate(monthDay(15));
    // Both ends are day 15, so D002 at 23:59 is found only if the end date covers its whole day.
    runQuery(d.get());
    // D002 at 23:59 of the day: its three lines, or its three products.
    EXPECT_EQ(GetParam().summary ? w->ADOQuery1->recordCount() : column(w, "djbh").count("D002"), 3);
    from->setDate(monthDay(16));
    to->setDate(monthDay(16));
    runQuery(d.get());
    // Day 16 begins one minute after D002, which must not slip into it.
    EXPECT_EQ(w->ADOQuery1->recordCount(), 0);
    // The next month's document joins once the range reaches its day.
    from->setDate(monthDay(1).addMonths(1));
    to->setDate(monthDay(1).addMonths(1));
    runQuery(d.get());
    // D005 is the sole document of that day, with a quantity of 7.
    EXPECT_DOUBLE_EQ(w->ADOQuery1->sum(GetParam().summary ? "sumsl" : "sl"), 7);
    // The first date after the second: nothing.
    from->setDate(monthDay(16));
    to->setDate(monthDay(15));
    runQuery(d.get());
    EXPECT_EQ(w->ADOQuery1->recordCount(), 0);
    // Both unticked: every document not void.
    from->setChecked(false);
    to->setChecked(false);
    runQuery(d.get());
    // Quantity 5 of this month plus D005's 7. D003's 100 stays out, because the void box still
    // says "N" when the dates are off.
    EXPECT_DOUBLE_EQ(w->ADOQuery1->sum(GetParam().summary ? "sumsl" : "sl"), 12);
    EXPECT_TRUE(rec->messages().isEmpty());
}

TEST_P(SalesReport, DocumentWithoutLinesShowsZeroOrForReturnsNothing) {
    auto* w = open();
    auto d = dialog();
    runQuery(d.get());
    // For returns and exchanges the cell is empty; the other reports show a zero.
    const QString figure = GetParam().returned ? QString() : QStringLiteral("0");
    if (GetParam().summary) {
        // In a summary D004 becomes the row with an empty product number, which sorts before P1.
        ASSERT_EQ(column(w, "spbh").value(0), QString());
        for (const char* f : {"sumsl", "sumwqsje", "avgwqsdj"})
            EXPECT_EQ(shown(w, 0, f), figure) << f;
    } else {
        // Details are searched by document number, as D004 stands among the rows of the other
        // documents.
        const int row = int(column(w, "djbh").indexOf(QStringLiteral("D004")));
        ASSERT_GE(row, 0);
        EXPECT_EQ(shown(w, row, "spbh"), QString());
        for (const char* f : {"sl", "dj", "je"})
            EXPECT_EQ(shown(w, row, f), figure) << f;
    }
}

// The lines of returns and exchanges name the order and the delivery they came from.
using SalesReturnReport = SalesReport;
using SalesSummary = SalesReport;
using SalesWarehouseReport = SalesReport;

// The suite name is an alias of SalesReport, so the fixture and its data are the same, but
// GoogleTest treats it as a suite of its own and it can be instantiated with fewer members.
TEST_P(SalesReturnReport, OrderAndDeliveryNumbersSelectTheLinesNamingThem) {
    // The seed leaves both source numbers unset, so after this update one line alone, P1 of D002,
    // names an order and a delivery.
    run(QStringLiteral("update %1 set dddh='XD7',chdh='XC7' where djbh='D002' and spbh='P1'")
            .arg(QString::fromLatin1(GetParam().lines)),
        {});
    auto* w = open();
    auto d = dialog();
    for (const char* box : {"Edit78", "Edit79"}) {
        auto again = dialog();
        // Edit78 takes the order number and Edit79 the delivery number. Both are typed in lower
        // case and must still find XD7 and XC7.
        runQuery(again.get(),
                 {{box, box == std::string("Edit78") ? QStringLiteral("xd7") : QStringLiteral("xc7")}});
        EXPECT_EQ(keys(w, GetParam().summary), std::string(GetParam().summary ? "P1" : "D002")) << box;
    }
    // The window still holds the rows of the last search, the one by delivery number, so the
    // column has a single value.
    if (!GetParam().summary) {
        EXPECT_EQ(column(w, "chdh"), QStringList{QStringLiteral("XC7")});
        EXPECT_EQ(w->DBGridEh1->columnByField(QStringLiteral("chdh"))->title, QStringLiteral("出货单号"));
        EXPECT_EQ(w->DBGridEh1->columnByField(QStringLiteral("ckmc"))->title,
                  QString::fromUtf8(GetParam().warehouse));
        EXPECT_EQ(w->DBGridEh1->columnByField(QStringLiteral("kdrq"))->title, QString::fromUtf8(GetParam().date));
    }
}

TEST_P(SalesReport, CategoryTakesInItsSubcategoriesAndTheRootNone) {
    auto* w = open();
    auto d = dialog();
    // The dialog keeps the category code apart from the text in the box, and the code does the
    // filtering. 0001 takes in 00010001 and 00010002, so P1 and P2 stay while P3 and P9 drop out.
    d->setCode(QStringLiteral("Edit54"), QStringLiteral("0001"));
    runQuery(d.get(), {{"Edit54", "五金"}});
    EXPECT_EQ(keys(w, GetParam().summary), std::string(GetParam().summary ? "P1,P2" : "D001,D001,D002"));
    // An empty code stands for the root and sets no condition.
    d->setCode(QStringLiteral("Edit54"), QString());
    runQuery(d.get(), {{"Edit54", ""}});
    // Details have three lines of D001, three of D002 and one row for D004; summaries have P1, P2,
    // P3, P9 and the row without a product.
    EXPECT_EQ(w->ADOQuery1->recordCount(), GetParam().summary ? 5 : 7);
}

TEST_P(SalesSummary, SummaryTotalsPerProduct) {
    auto* w = open();
    auto d = dialog();
    runQuery(d.get());
    const QStringList products = column(w, "spbh");
    const int p1 = int(products.indexOf(QStringLiteral("P1")));
    ASSERT_GE(p1, 0);
    // P1 was sold as 2 for 20 and 1 for 13: quantity 3, amount 33. The price is 33 / 3 = 11,
    // weighted by quantity, and not 11.5, the mean of the two line prices.
    EXPECT_EQ(shown(w, p1, "sumsl"), QStringLiteral("3"));
    EXPECT_EQ(shown(w, p1, "sumwqsje"), QStringLiteral("33"));
    EXPECT_EQ(shown(w, p1, "avgwqsdj"), QStringLiteral("11"));
    // Quantities that cancel out leave the price empty, without a message.
    const int p3 = int(products.indexOf(QStringLiteral("P3")));
    // P3 has -2 in D001 and 2 in D002. With a total of 0 there is nothing to divide by, so the
    // price cell has no text.
    EXPECT_EQ(shown(w, p3, "sumsl"), QStringLiteral("0"));
    EXPECT_EQ(shown(w, p3, "avgwqsdj"), QString());
    // A product deleted since keeps its row, with empty attributes.
    const int p9 = int(products.indexOf(QStringLiteral("P9")));
    // The line calls it 已删商品, but a summary takes the name from the product table, where P9 has no
    // row. Its amount of 4 still counts.
    EXPECT_EQ(shown(w, p9, "spmc"), QString());
    EXPECT_EQ(shown(w, p9, "sumwqsje"), QStringLiteral("4"));
    // D001's old name for P1 does not show up here either; the current product name is used.
    EXPECT_EQ(column(w, "spmc").value(p1), QStringLiteral("螺丝"));
    EXPECT_TRUE(rec->messages().isEmpty());
}

TEST_P(SalesReport, ProductConditionsReadTheProductTableInSummaries) {
    auto* w = open();
    auto d = dialog();
    // P1 is called "螺丝" now; D001's line still carries the old name.
    runQuery(d.get(), {{"Edit51", "旧名"}});
    // The old name exists just in D001's line, so details find it and summaries, which look in the
    // product table, do not.
    EXPECT_EQ(keys(w, GetParam().summary), std::string(GetParam().summary ? "" : "D001"));
    runQuery(d.get(), {{"Edit51", "螺丝"}});
    // Names match on a part of the text: 螺丝 is also contained in D001's 螺丝(旧名).
    EXPECT_EQ(keys(w, GetParam().summary), std::string(GetParam().summary ? "P1" : "D001,D002"));
    // The remark box reads the product's remark in summaries, the line's in details.
    runQuery(d.get(), {{"Edit51", ""}, {"Edit62", "常用"}});
    // 常用 is P1's remark in the product table, while the seeded lines have empty remarks. Edit51 is
    // emptied because the same dialog is used again and would keep 螺丝.
    EXPECT_EQ(keys(w, GetParam().summary), std::string(GetParam().summary ? "P1" : ""));
}

TEST_P(SalesReport, FootersAreTheSumsAndStayOnSorting) {
    auto* w = open();
    auto d = dialog();
    runQuery(d.get());
    grid::DBGrid* g = w->DBGridEh1;
    const QString qty = GetParam().summary ? QStringLiteral("sumsl") : QStringLiteral("sl");
    const QString amount = GetParam().summary ? QStringLiteral("sumwqsje") : QStringLiteral("je");
    // Footer row 0 holds the labels and row 1 the figures; column 0 carries the record count.
    auto footers = [&] {
        return QStringList{g->footerValue(0, 1), g->footerValue(g->columnIndex(qty), 0),
                           g->footerValue(g->columnIndex(qty), 1), g->footerValue(g->columnIndex(amount), 0),
                           g->footerValue(g->columnIndex(amount), 1)};
    };
    const QStringList before = footers();
    // The count differs between details and summaries, but the totals do not: both kinds add up
    // the same lines to 5 and 42.
    EXPECT_EQ(before, (QStringList{QString::number(w->ADOQuery1->recordCount()), "总计", "5", "总额", "42"}));
    // Sets the sort order first and then calls the title handler, as a click on the amount column
    // would; the footers must come out unchanged.
    w->ADOQuery1->setSort(amount + QStringLiteral(" DESC"));
    w->DBGridEh1TitleClick(g->columnIndex(amount));
    EXPECT_EQ(footers(), before);
}

TEST_P(SalesReport, RowColoursInDetailsOnly) {
    auto* w = open();
    auto d = dialog();
    // Emptying the void box lets D003 into the result, the one document that is both audited and
    // void.
    runQuery(d.get(), {{"ComboBox52", ""}});
    db::Query* q = w->ADOQuery1;
    for (int r = 0; r < q->recordCount(); ++r) {
        // A default QColor is invalid and stands for no colour of its own. Summaries expect it for
        // each row, as their rows are products and have no audit or void state.
        QColor want;
        if (!GetParam().summary) {
            // Void is tested before audited: D003 is both and must be red, while D001 is audited
            // alone and blue.
            if (q->value(r, q->fieldIndex("sfzf")).toString() == QLatin1String("Y"))
                want = Qt::red;
            else if (q->value(r, q->fieldIndex("sfsh")).toString() == QLatin1String("Y"))
                want = Qt::blue;
        }
        EXPECT_EQ(w->DBGridEh1DrawColumnCell(*q, r), want) << r;
    }
}

TEST_P(SalesWarehouseReport, WarehouseTexts) {
    auto* w = open();
    auto d = dialog();
    // Names between slashes are the warehouses to include, names between backslashes those to
    // leave out, and a bare name or an empty text is accepted too. "//" is a well-formed list of
    // none and finds nothing. A list without its opening or closing mark is refused, which "!"
    // stands for here.
    const std::pair<const char*, const char*> cases[] = {
        {"A库", "D001,D004"}, {"/A库/B库/", "D001,D002,D004"},
        {"\\A库\\", "D002"},  {"\\A库\\B库\\", ""},
        {"//", ""},           {"/A库", "!"},
        {"A库\\", "!"},       {"", "D001,D002,D004"},
    };
    for (const auto& [text, docs] : cases) {
        // A refusal from the case before would otherwise still be recorded and fail the check for
        // no messages.
        rec->clear();
        runQuery(d.get(), {{"ComboBox120", QString::fromUtf8(text)}});
        if (QByteArray(docs) == "!") {
            EXPECT_EQ(rec->lastText(), QString::fromUtf8(GetParam().warehouse) + QStringLiteral("不规范!"))
                << text;
            continue;
        }
        EXPECT_TRUE(rec->messages().isEmpty()) << text;
        // Summary rows carry no document number, so for them the test stops at the absence of a
        // message.
        if (!GetParam().summary) {
            // Each document appears once per line, while the expected text names it once.
            QStringList found = column(w, "djbh");
            found.removeDuplicates();
            EXPECT_EQ(found.join(QLatin1Char(',')), QString::fromUtf8(docs)) << text;
        }
    }
}

TEST_P(SalesReport, DatabaseFailureSaysSoAndKeepsTheDialog) {
    auto* w = open();
    auto d = dialog();
    // The table goes after window and dialog are open, so that the failure meets the search and
    // not the opening.
    run(QStringLiteral("drop table %1").arg(QString::fromLatin1(GetParam().lines)), {});
    runQuery(d.get());
    EXPECT_EQ(rec->lastText(), QStringLiteral("查询过程中出现错误!"));
    EXPECT_FALSE(w->ADOQuery1->active());
    // The dialog stays open with its conditions, so the user can search again.
    EXPECT_TRUE(d->isVisible());
}

TEST_P(SalesReport, ExportWritesEveryRowAndBothFooters) {
    auto* w = open();
    auto d = dialog();
    runQuery(d.get());
    const QString path = homeFile(QStringLiteral("report.xlsx"));
    // The answer to the file dialog has to be in place before the export asks for it.
    rec->chooseFile(path);
    w->SpeedButton3Click();
    // The delivery windows hide the button; calling its handler directly must neither ask for a
    // file nor write one.
    if (GetParam().delivery) {
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_TRUE(rec->fileRequests().isEmpty());
        return;
    }
    bool ok = false;
    const office::SheetRows rows = office::readXlsx(path, &ok);
    ASSERT_TRUE(ok);
    const int n = w->ADOQuery1->recordCount();
    // Two rows above the data, n data rows and two footer rows: 7 + 4 = 11 for details and 5 + 4 =
    // 9 for summaries.
    ASSERT_EQ(rows.size(), 2 + n + 2);
    EXPECT_EQ(rows[0][0].toString(), w->windowTitle());
    const int amount = w->DBGridEh1->columnIndex(GetParam().summary ? "sumwqsje" : "je");
    // Data starts at index 2, so the footer labels are at 2 + n and the footer figures in the row
    // after.
    EXPECT_EQ(rows[2 + n][amount].toString(), QStringLiteral("总额"));
    EXPECT_DOUBLE_EQ(rows[2 + n + 1][amount].toDouble(), 42);
    EXPECT_DOUBLE_EQ(rows[2 + n + 1][0].toDouble(), n);
}

TEST_P(SalesReport, PrintSetsCompanyAndOperator) {
    // A global record shared by the program, filled before the window opens and prints.
    sp_gsxx.gsmc = QStringLiteral("华北贸易公司");
    auto* w = open();
    auto d = dialog();
    runQuery(d.get());
    w->N1Click();
    ASSERT_NE(w->frReport1->findObject(QStringLiteral("Memo18")), nullptr);
    EXPECT_EQ(w->frReport1->findObject(QStringLiteral("Memo18"))->memoText(), QStringLiteral("管理员"));
    // The report must have loaded the layout file that belongs to this window, so its name is
    // compared with the file's base name.
    EXPECT_EQ(w->frReport1->layout().name, QFileInfo(w->printLayoutPath()).completeBaseName());
    const QString pdf = homeFile(QStringLiteral("report.pdf"));
    EXPECT_TRUE(w->frReport1->exportPdf(pdf));
    // If the variable names a directory, the PDF and pictures of window and dialog are kept there
    // for viewing; otherwise this part is skipped.
    const QString shots = qEnvironmentVariable("INVFREE_SHOTS");
    if (!shots.isEmpty()) {
        // QFile::copy does not overwrite, so a PDF from an earlier run has to go first.
        QFile::remove(shots + QLatin1Char('/') + GetParam().report + QStringLiteral(".pdf"));
        QFile::copy(pdf, shots + QLatin1Char('/') + GetParam().report + QStringLiteral(".pdf"));
        w->resize(1280, 420);
        w->grab().save(shots + QLatin1Char('/') + GetParam().report + QStringLiteral(".png"));
        d->grab().save(shots + QLatin1Char('/') + GetParam().dialog + QStringLiteral(".png"));
    }
}

TEST_P(SalesReport, Rights) {
    const Member& m = GetParam();
    // Drops the last two characters, which select the action: "04a3f2k1z" becomes "04a3f2k", and
    // the loop below appends "1z" to "4z".
    const QString base = QString::fromLatin1(m.right).left(7);
    // "" leaves the codes out of the rights text.
    for (const char* state : {"1", "2", ""}) {
        // Builds entries such as "04a3f2k1z_2/". State 2 grants a right; state 1 and a missing
        // code both have to refuse it.
        QString rights;
        for (const char* k : {"1z", "2z", "3z", "4z"})
            if (*state)
                rights += base + QLatin1String(k) + QLatin1Char('_') + QLatin1String(state) + QLatin1Char('/');
        // The window is opened after the login, under the rights it is to be tested with.
        login(QStringLiteral("00001"), QStringLiteral("王五"), rights);
        const bool on = QByteArray(state) == "2";
        auto* w = open();
        EXPECT_EQ(w->SpeedButton1->isEnabled(), on);
        EXPECT_EQ(w->N1->isEnabled(), on);
        EXPECT_EQ(w->N3->isEnabled(), on);
        if (!m.delivery) {
            EXPECT_EQ(w->SpeedButton3->isEnabled(), on);
        }
        // These two buttons depend on no right and stay usable in all three states.
        EXPECT_TRUE(w->SpeedButton2->isEnabled());
        EXPECT_TRUE(w->SpeedButton4->isEnabled());
        rec->clear();
        // Calls the handler past the disabled button, which shows that the handler checks the
        // right itself.
        w->SpeedButton1Click();
        EXPECT_EQ(rec->texts().contains(told::kNoRight), !on);
        if (!m.delivery && !on) {
            // Called anyway, the export is refused before it asks for a file.
            rec->clear();
            w->SpeedButton3Click();
            EXPECT_TRUE(rec->texts().contains(told::kNoRight));
            EXPECT_TRUE(rec->fileRequests().isEmpty());
        }
        // The window has to be gone before the next round, so that a new one is built under the
        // next rights.
        delete w;
    }
}

TEST_P(SalesReport, LayoutComesBackOnReopen) {
    auto* w = open();
    // Columns 3 and 4 lie beyond the two frozen ones. The fields are changed directly, so
    // updateColumns() has to pass them on to the grid before the window closes.
    w->DBGridEh1->columns()[3].width = 211;
    w->DBGridEh1->columns()[4].visible = false;
    w->DBGridEh1->updateColumns();
    w->close();
    // Closing schedules the deletion, and Qt carries it out when the deferred event is delivered.
    // No event loop runs here, so it is delivered by hand; otherwise the old window would still be
    // around.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* again = open();
    // A newly built window can know these values only from what was stored when the first one
    // closed.
    EXPECT_EQ(again->DBGridEh1->columns()[3].width, 211);
    EXPECT_FALSE(again->DBGridEh1->columns()[4].visible);
    EXPECT_EQ(again->DBGridEh1->frozenCols(), 2);
}

// GoogleTest accepts letters, digits and underscores in a parameter name and wants each name once;
// the report class names meet both.
std::string memberName(const ::testing::TestParamInfo<Member>& i) { return i.param.report; }

INSTANTIATE_TEST_SUITE_P(Members, SalesReport, ::testing::ValuesIn(kMembers), memberName);
// Four windows: details and summary of returns and of exchanges.
INSTANTIATE_TEST_SUITE_P(Returns, SalesReturnReport,
                         ::testing::ValuesIn(membersWhere(kMembers, [](const Member& m) { return m.returned; })),
                         memberName);
// The five summaries, one for each document type.
INSTANTIATE_TEST_SUITE_P(Summaries, SalesSummary,
                         ::testing::ValuesIn(membersWhere(kMembers, [](const Member& m) { return m.summary; })),
                         memberName);
// Six windows: those of deliveries, returns and exchanges.
INSTANTIATE_TEST_SUITE_P(WithWarehouse, SalesWarehouseReport,
                         ::testing::ValuesIn(membersWhere(kMembers,
                                                          [](const Member& m) { return m.filtersWarehouse(); })),
                         memberName);

// Stand-ins for the pickers: each hands back what the test script puts into its shared record.
class FakeProducts : public QDialog, public frames::HandOverTaker {};
// Of the five fakes just FakeProducts takes a hand-over, because the product picker's test reads
// the caller code given to it.
class FakeCategories : public QDialog {};
class FakeWarehouses : public QDialog {};
class FakePartners : public QDialog {};
class FakeStaff : public QDialog {};
// Registered together with their classes, so each points to the live dialog while there is one and
// is null again once it is freed. The tests use them to tell which picker was opened.
FakeProducts* fakeProducts = nullptr;
FakeCategories* fakeCategories = nullptr;
FakeWarehouses* fakeWarehouses = nullptr;
FakePartners* fakePartners = nullptr;
FakeStaff* fakeStaff = nullptr;

// SetUp saves and TearDown restores exactly these classes, so the list has to agree with the
// registrations in SetUp; a class missing here would leave its fake behind for later tests.
const char* const kPickers[] = {"Tsp_spselect_frm", "Tsp_flselect_frm", "Tsp_find_ck_select_frm",
                                "Tsp_wldwselect_frm", "Tsp_ryselect_frm"};

// Adds fake pickers to the seeded reports. A test gives the recorder a function to run when a
// modal dialog opens; it fills the picker's global record and returns the dialog result, as a
// user's choice would.
class SalesReportPickers : public SalesReport {
protected:
    void SetUp() override {
        SalesReport::SetUp();
        // The real pickers come back after the test, for the tests that follow.
        for (const char* c : kPickers)
            if (const shell::FormFactory* f = shell::findForm(QString::fromLatin1(c))) saved[c] = *f;
        // Registering replaces the entry of that name, so the real factories have to be copied
        // before this point.
        shell::registerFormClass<FakeProducts>(QStringLiteral("Tsp_spselect_frm"), fakeProducts);
        shell::registerFormClass<FakeCategories>(QStringLiteral("Tsp_flselect_frm"), fakeCategories);
        shell::registerFormClass<FakeWarehouses>(QStringLiteral("Tsp_find_ck_select_frm"), fakeWarehouses);
        shell::registerFormClass<FakePartners>(QStringLiteral("Tsp_wldwselect_frm"), fakePartners);
        shell::registerFormClass<FakeStaff>(QStringLiteral("Tsp_ryselect_frm"), fakeStaff);
    }
    void TearDown() override {
        for (const char* c : kPickers) {
            const QString name = QString::fromLatin1(c);
            // The picker is freed while its fake class is still registered; then the name is
            // cleared and the real factory, if there was one, put back.
            frames::freePickers({name});
            shell::unregisterForm(name);
            if (saved.count(c)) shell::registerForm(name, saved[c]);
        }
        // These records are global and would hand a choice from this test to the next one.
        PickedProduct = {};
        fl_select = {};
        ck_select = {};
        wldw_select = {};
        ry_select = {};
        SalesReport::TearDown();
    }
    // Reads a box by object name, whether it is a combo box or a line edit. An unknown name fails
    // the test and gives an empty text instead of a crash.
    static QString text(QWidget* d, const char* name) {
        const QString n = QString::fromLatin1(name);
        if (auto* c = d->findChild<QComboBox*>(n)) return c->currentText();
        if (auto* e = d->findChild<QLineEdit*>(n)) return e->text();
        ADD_FAILURE() << "no input " << name;
        return {};
    }
    // Has entries just for the classes that were registered before the test, so TearDown does not
    // invent one for the others.
    std::map<std::string, shell::FormFactory> saved;
};

TEST_P(SalesReportPickers, ProductPickerHandsBackTheNumberUnderCallerCodeFive) {
    auto* w = open();
    auto d = dialog();
    // Starts at -1, so a picker that never opened cannot pass the check for 5.
    int callerCode = -1;
    rec->onModal([&callerCode](QDialog* dlg) {
        EXPECT_EQ(dlg, fakeProducts);
        callerCode = handedCode(dlg);
        // The record is filled before the dialog returns, as the caller reads it afterwards. Here
        // the last value is 2 with a choice made and 1 when the picker is closed without one.
        PickedProduct = {QStringLiteral("P2"), QStringLiteral("螺母"), 2};
        return int(QDialog::Accepted);
    });
    button(d.get(), "SpeedButton6")->click();
    EXPECT_EQ(callerCode, 5);
    EXPECT_EQ(text(d.get(), "Edit50"), QStringLiteral("P2"));
    d->SpeedButton1Click();
    // P2 occurs in a single line, the one in D001.
    EXPECT_EQ(keys(w, GetParam().summary), std::string(GetParam().summary ? "P2" : "D001"));
    // Closed without a choice: the box keeps its number.
    rec->onModal([](QDialog*) {
        PickedProduct = {QStringLiteral("P3"), QStringLiteral("扳手"), 1};
        return int(QDialog::Rejected);
    });
    button(d.get(), "SpeedButton6")->click();
    // The record now names P3, but the dialog was rejected, so its content must not reach the box.
    EXPECT_EQ(text(d.get(), "Edit50"), QStringLiteral("P2"));
    // Closing the dialog frees the picker.
    d->reject();
    // The picker outlives its own closing and is freed with the query dialog; the registered
    // pointer is reset then.
    EXPECT_EQ(fakeProducts, nullptr);
    EXPECT_TRUE(rec->messages().isEmpty());
}

TEST_P(SalesReportPickers, CategoryPickerTakesInSubcategoriesAndTheRootClearsIt) {
    auto* w = open();
    auto d = dialog();
    rec->onModal([](QDialog* dlg) {
        EXPECT_EQ(dlg, fakeCategories);
        // Hands back code and name; the box shows the name, while the search uses the code.
        fl_select = {QStringLiteral("0001"), QStringLiteral("五金"), 2};
        return int(QDialog::Accepted);
    });
    button(d.get(), "SpeedButton8")->click();
    EXPECT_EQ(text(d.get(), "Edit54"), QStringLiteral("五金"));
    d->SpeedButton1Click();
    EXPECT_EQ(keys(w, GetParam().summary), std::string(GetParam().summary ? "P1,P2" : "D001,D001,D002"));
    rec->onModal([](QDialog*) {
        // Choosing the root is a real choice, accepted with an empty code and name, and has to
        // remove the category set before, both the visible text and the code behind it.
        fl_select = {QString(), QString(), 2};
        return int(QDialog::Accepted);
    });
    button(d.get(), "SpeedButton8")->click();
    EXPECT_TRUE(text(d.get(), "Edit54").isEmpty());
    EXPECT_TRUE(d->code(QStringLiteral("Edit54")).isEmpty());
    d->SpeedButton1Click();
    EXPECT_EQ(w->ADOQuery1->recordCount(), GetParam().summary ? 5 : 7);
}

TEST_P(SalesReportPickers, PartnerAndStaffPickersFillTheirNumbers) {
    open();
    auto d = dialog();
    rec->onModal([](QDialog* dlg) {
        // One function serves both pickers and tells them apart by the dialog that opened.
        if (dlg == fakePartners) {
            wldw_select = {};
            wldw_select.wldwbh = QStringLiteral("W1");
            wldw_select.close_count = 2;
        } else {
            EXPECT_EQ(dlg, fakeStaff);
            ry_select = {QStringLiteral("R1"), QStringLiteral("李四"), {}, {}, 2};
        }
        return int(QDialog::Accepted);
    });
    // These are buttons of the query dialog; the report window has others of the same names, where
    // SpeedButton3 is the export.
    button(d.get(), "SpeedButton3")->click();
    button(d.get(), "SpeedButton4")->click();
    EXPECT_EQ(text(d.get(), "Edit55"), QStringLiteral("W1"));
    EXPECT_EQ(text(d.get(), "Edit57"), QStringLiteral("R1"));
}

TEST_P(SalesReportPickers, WarehousePickerWritesItsListText) {
    auto d = dialog();
    // Details and summaries of orders and quotations have neither the box nor its button, and the
    // test ends there for them.
    if (!GetParam().filtersWarehouse()) {
        EXPECT_EQ(d->findChild<QComboBox*>(QStringLiteral("ComboBox120")), nullptr);
        EXPECT_EQ(button(d.get(), "SpeedButton81"), nullptr);
        return;
    }
    auto* w = open();
    ASSERT_EQ(button(d.get(), "SpeedButton81")->text(), QStringLiteral("多仓库"));
    rec->onModal([](QDialog* dlg) {
        EXPECT_EQ(dlg, fakeWarehouses);
        // The picker hands back the finished list text. In backslashes it means all but A库, which
        // leaves the three lines of D002.
        ck_select = {QStringLiteral("\\A库\\"), 2};
        return int(QDialog::Accepted);
    });
    button(d.get(), "SpeedButton81")->click();
    EXPECT_EQ(text(d.get(), "ComboBox120"), QStringLiteral("\\A库\\"));
    d->SpeedButton1Click();
    EXPECT_EQ(keys(w, GetParam().summary), std::string(GetParam().summary ? "P1,P3,P9" : "D002,D002,D002"));
    // A hand-made list the picker would not write runs nothing.
    rec->clear();
    // Typed as free text, since "/A库" is not an entry of the box; without its closing slash it is
    // refused.
    d->findChild<QComboBox*>(QStringLiteral("ComboBox120"))->setEditText(QStringLiteral("/A库"));
    d->SpeedButton1Click();
    EXPECT_EQ(rec->lastText(), QString::fromUtf8(GetParam().warehouse) + QStringLiteral("不规范!"));
    // A refused text leaves the rows of the last good search in the window.
    EXPECT_EQ(keys(w, GetParam().summary), std::string(GetParam().summary ? "P1,P3,P9" : "D002,D002,D002"));
}

TEST_P(SalesReportPickers, EveryOpeningStartsFromTheDefaults) {
    // Inserted in the reverse of the order in which the boxes are expected to list them, so the
    // checks below also cover the order.
    run(QStringLiteral("insert into sp_dwb (dwmc) values ('箱'),('个')"), {});
    run(QStringLiteral("insert into sp_jzfsb (jzfs) values ('现金'),('月结')"), {});
    const Member& m = GetParam();
    open();
    {
        auto d = dialog();
        rec->onModal([](QDialog*) {
            fl_select = {QStringLiteral("0001"), QStringLiteral("五金"), 2};
            return int(QDialog::Accepted);
        });
        // Changes one box of each sort, a picked category, combo boxes, a text and both dates, so
        // that a value carried over to the next opening would show.
        button(d.get(), "SpeedButton8")->click();
        setText(d.get(), "ComboBox51", QStringLiteral("Y"));
        setText(d.get(), "ComboBox52", QString());
        setText(d.get(), "Edit51", QStringLiteral("螺丝"));
        d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker1"))->setChecked(false);
        d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker2"))->setDate(monthDay(3));
        d->SpeedButton1Click();
        d->reject();
    }
    auto d = dialog();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("查询"));
    // Checked apart from the text: a code left behind would go on filtering while the box looks
    // empty.
    EXPECT_TRUE(d->code(QStringLiteral("Edit54")).isEmpty());
    EXPECT_TRUE(text(d.get(), "Edit54").isEmpty());
    // Read-only, so the text can change only together with the code, through the picker.
    EXPECT_TRUE(d->findChild<QLineEdit*>(QStringLiteral("Edit54"))->isReadOnly());
    for (const char* b : {"SpeedButton6", "SpeedButton8", "SpeedButton3", "SpeedButton4"})
        EXPECT_EQ(button(d.get(), b)->toolTip(), QStringLiteral("选择")) << b;
    EXPECT_TRUE(text(d.get(), "Edit51").isEmpty());
    EXPECT_TRUE(text(d.get(), "ComboBox51").isEmpty());
    EXPECT_EQ(text(d.get(), "ComboBox52"), QStringLiteral("N"));
    const QDate first = monthDay(1), last = monthDay(1).addMonths(1).addDays(-1);
    for (const char* name : {"DateTimePicker1", "DateTimePicker2", "DateTimePicker5", "DateTimePicker6"}) {
        auto* p = d->findChild<frames::DateTimePicker*>(QString::fromLatin1(name));
        // "DateTimePicker" has 14 characters, so index 14 is the digit. 1 and 2 bound the document
        // date, 5 and 6 the due date; the odd one of each pair is the start.
        const bool due = name[14] == '5' || name[14] == '6';
        const bool order = QByteArray(m.header) == "sp_xsddb";
        // Just the order reports have a due date; in the others the two pickers must not exist at
        // all.
        if (due && !order) {
            EXPECT_EQ(p, nullptr) << name;
            continue;
        }
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(p->date(), name[14] == '1' || name[14] == '5' ? first : last) << name;
        // The due dates start unticked, the document dates ticked.
        EXPECT_EQ(p->checked(), !due) << name;
    }
    // The date box's label names the document's date.
    QStringList labels;
    for (auto* l : d->findChildren<QLabel*>())
        labels << l->text();
    EXPECT_TRUE(labels.contains(QString::fromUtf8(m.date)));
    // The label of the due date goes with its two pickers.
    EXPECT_EQ(labels.contains(QStringLiteral("收款期限")), QByteArray(m.header) == "sp_xsddb");
    // Units from sp_dwb; warehouses for deliveries, settlement methods for the others.
    auto items = [&](const char* name) {
        QStringList out;
        // A missing box gives an empty list, just like an empty one.
        if (auto* c = d->findChild<QComboBox*>(QString::fromLatin1(name)))
            for (int i = 0; i < c->count(); ++i)
                out << c->itemText(i);
        return out;
    };
    EXPECT_EQ(items("ComboBox50"), (QStringList{"个", "箱"}));
    EXPECT_EQ(items("ComboBox51"), (QStringList{"Y", "N"}));
    EXPECT_EQ(items("ComboBox52"), (QStringList{"Y", "N"}));
    if (m.filtersWarehouse()) {
        EXPECT_EQ(items("ComboBox120"), (QStringList{"A库", "B库"}));
        EXPECT_TRUE(labels.contains(QString::fromUtf8(m.warehouse)));
    }
    if (m.delivery)
        EXPECT_EQ(d->findChild<QComboBox*>(QStringLiteral("ComboBox92")), nullptr);
    else
        EXPECT_EQ(items("ComboBox92"), (QStringList{"月结", "现金"}));
    // Edit52 is on each dialog except those of the deliveries.
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("Edit52")) != nullptr, !m.delivery);
    // Edit77 belongs to orders, returns and exchanges; Edit78 and Edit79, the source numbers, to
    // returns and exchanges alone.
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("Edit77")) != nullptr,
              QByteArray(m.header) == "sp_xsddb" || m.returned);
    for (const char* number : {"Edit78", "Edit79"})
        EXPECT_EQ(d->findChild<QLineEdit*>(QString::fromLatin1(number)) != nullptr, m.returned) << number;
}

INSTANTIATE_TEST_SUITE_P(Members, SalesReportPickers, ::testing::ValuesIn(kMembers),
                         [](const ::testing::TestParamInfo<Member>& i) { return std::string(i.param.report); });

// The main menu's entries open the six windows; printing from there names the company.
class SalesReportMenu : public SalesReport {};

TEST_P(SalesReportMenu, MenuEntryOpensTheWindowAndItsPrintNamesTheCompany) {
    const Member& m = GetParam();
    sp_gsxx.gsmc = QStringLiteral("华北贸易公司");
    auto main = std::make_unique<Tsp_main_frm>();
    main->show();
    // Calls the menu handler by its name, so a handler missing from the main window fails here.
    ASSERT_TRUE(main->invokeHandler(QString::fromLatin1(m.menu)));
    const shell::FormFactory* f = shell::findForm(QString::fromLatin1(m.report));
    ASSERT_NE(f, nullptr);
    // The menu hands back no window, so the test takes the live one from the form registry.
    auto* w = qobject_cast<frames::ReportWindowFrame*>(f->current());
    ASSERT_NE(w, nullptr);
    // The parent shows that the window opened inside the main window and not as a window of its
    // own.
    EXPECT_NE(qobject_cast<QMdiSubWindow*>(w->parentWidget()), nullptr);
    const QString caption = QString::fromUtf8(m.name) +
                            (m.summary ? QStringLiteral("汇总表") : QStringLiteral("明细表"));
    EXPECT_EQ(w->windowTitle(), caption);
    EXPECT_EQ(w->N1->text(), caption + QStringLiteral("打印"));
    EXPECT_EQ(w->N3->text(), caption + QStringLiteral("设计"));
    main->invokeHandler(QString::fromLatin1(m.menu));
    EXPECT_EQ(f->current(), w); // one window at a time
    auto d = dialog();
    runQuery(d.get());
    w->N1Click();
    // Memo100 carries the company name from sp_gsxx, and Memo18 the name of the user.
    const auto* company = w->frReport1->findObject(QStringLiteral("Memo100"));
    ASSERT_NE(company, nullptr);
    EXPECT_EQ(company->memoText(), QStringLiteral("华北贸易公司"));
    EXPECT_EQ(w->frReport1->findObject(QStringLiteral("Memo18"))->memoText(), QStringLiteral("管理员"));
    const QString shots = qEnvironmentVariable("INVFREE_SHOTS");
    if (!shots.isEmpty())
        w->frReport1->renderPage(0, 60).save(shots + QLatin1Char('/') + QString::fromLatin1(m.report) +
                                             QStringLiteral("_main.png"));
    // The dialog goes before the main window, which takes the report window down with it.
    d.reset();
    main.reset();
    // Deleting one object can schedule the deletion of others, so the deferred events are
    // delivered in several rounds.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Once the window is destroyed the registry must not keep a pointer to it.
    EXPECT_EQ(f->current(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Members, SalesReportMenu, ::testing::ValuesIn(kMembers),
                         [](const ::testing::TestParamInfo<Member>& i) { return std::string(i.param.report); });

} // namespace
