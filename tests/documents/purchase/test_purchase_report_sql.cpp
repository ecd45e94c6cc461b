/*
 * Checks the SQL behind the purchase price and yearly reports without opening a window. Each test
 * stores receipts, builds a statement from a filter condition, loads it into a query and compares
 * the rows as one text, with cells split by "|", rows by ";" and null shown as "~". Filters name
 * columns by the table aliases of the statement they go into, so the same question may need a
 * different alias in each report: a product's current name is c.spmc in the price analysis and
 * e.spmc in the yearly product report.
 */
#include "receipts.h"

#include "documents/purchase/purchase_price_sql.h"
#include "documents/purchase/purchase_yearly_sql.h"
#include "frames/report_query.h"
#include "frames/warehouse_list.h"
#include "platform/db/sql_helpers.h"

using namespace purchase;

namespace {

// Loads the statement into a fresh query and gives its rows as text; with no column list the text
// takes in the statement's own columns, as the overall report's month and amount pairs show.
QString rowsOf(const Statement& s, const QStringList& columns = {}) {
    db::Query q;
    s.load(q);
    return rowsText(q, columns);
}

// Filters as the query dialogs make them.
db::Condition none() { return db::Condition(QStringLiteral("p")); }
// A null QDate leaves that end of the range open, which the tests use to ask for "from" or "until"
// alone.
db::Condition dates(const QDate& from, const QDate& to) {
    db::Condition c(QStringLiteral("p"));
    c.dateRange(QStringLiteral("a.kdrq"), from, to);
    return c;
}
db::Condition contains(const char* column, const char* text) {
    db::Condition c(QStringLiteral("p"));
    c.like(QString::fromLatin1(column), QString::fromUtf8(text));
    return c;
}
db::Condition equals(const char* column, const char* text) {
    db::Condition c(QStringLiteral("p"));
    c.equals(QString::fromLatin1(column), QString::fromUtf8(text));
    return c;
}
// The text must be well formed: a refused one fails the expectation here instead of quietly giving
// a condition without the warehouse.
db::Condition warehouse(const char* text) {
    db::Condition c(QStringLiteral("p"));
    EXPECT_TRUE(frames::warehouseListCondition(QString::fromUtf8(text), QStringLiteral("a.ckmc"), c));
    return c;
}

// Gives month01 to month12 of one row, with "~" for null, so that a month without receipts is told
// apart from one whose amounts add up to 0.
QString monthsOf(db::Query& q, int row) {
    QStringList cells;
    for (int m = 1; m <= 12; ++m) {
        const QVariant v = q.value(row, q.fieldIndex(QStringLiteral("month%1").arg(m, 2, 10, QLatin1Char('0'))));
        cells << (v.isNull() ? QStringLiteral("~") : QString::number(v.toDouble()));
    }
    return cells.join(QLatin1Char(','));
}

} // namespace

TEST(PurchaseReportSql, MonthWindowsRunFromFirstDayToTheFirstOfTheNext) {
    const auto p = monthParams(2024);
    ASSERT_EQ(p.size(), 24);
    EXPECT_EQ(p[0].first, "A01");
    EXPECT_EQ(p[23].first, "A24");
    // Starts and ends alternate: month m starts at index 2*(m-1) and ends at the index after it.
    // March 2024 would be p[4] and p[5].
    EXPECT_EQ(p[0].second.toDateTime(), QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    EXPECT_EQ(p[1].second.toDateTime(), QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
    // The same instant as the end of January. A receipt at midnight on the first belongs to the
    // month that starts there, so the end has to be compared as exclusive or it would count twice.
    EXPECT_EQ(p[2].second.toDateTime(), QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
    EXPECT_EQ(p[3].second.toDateTime(), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    EXPECT_EQ(p[22].second.toDateTime(), QDateTime(QDate(2024, 12, 1), QTime(0, 0)));
    // December's window ends in the next year.
    EXPECT_EQ(p[23].second.toDateTime(), QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
    const auto y = yearParams(2024);
    ASSERT_EQ(y.size(), 2);
    EXPECT_EQ(y[0].first, "AALL01");
    EXPECT_EQ(y[1].second.toDateTime(), QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
}

TEST_F(ReceiptsTest, PriceAnalysisAveragesHighestLowestAndLatest) {
    product("P1", "螺丝");
    product("P2", "螺母");
    Doc d;
    d.djbh = "CJ1";
    d.kdrq = "2024-03-01 00:00:00";
    doc(d, {{"P1", 10, 5}, {"P1", 30, 7}});
    // Two lines on the latest date: the higher is the latest price; an older dearer line
    // only raises the highest price.
    d.djbh = "CJ2";
    d.kdrq = "2024-02-01 00:00:00";
    doc(d, {{"P2", 1, 10}});
    d.djbh = "CJ3";
    d.kdrq = "2024-03-05 00:00:00";
    doc(d, {{"P2", 1, 8}, {"P2", 1, 9}});
    // P1 is (10*5 + 30*7) / 40 = 6.5. P2 is (10 + 8 + 9) / 3 = 9, its highest price comes from
    // February, and its latest price is the higher of the two lines of 5 March.
    EXPECT_EQ(rowsOf(priceAnalysisStatement(none()),
                     {"spbh", "spmc", "wavgdj", "wmaxdj", "wmindj", "avgwqszjdj", "zjkdrq"}),
              "P1|螺丝|6.5|7|5|7|2024-03-01 00:00:00;"
              "P2|螺母|9|10|8|9|2024-03-05 00:00:00");
}

TEST_F(ReceiptsTest, PriceReportsCountOnlyReceiptsThatAreNotVoided) {
    product("P1", "螺丝");
    Doc d;
    d.kdrq = "2024-03-10 00:00:00";
    d.djbh = "CJ1";
    d.sfsh = "Y";
    doc(d, {{"P1", 1, 4}});
    d.djbh = "CJ2";
    d.sfsh = "N"; // unaudited counts
    doc(d, {{"P1", 1, 6}});
    d.djbh = "CJ3";
    d.sfzf = "Y"; // voided never
    doc(d, {{"P1", 1, 100}});
    // The copy carries over the voided mark of CJ3, so it is set back to "N": the order and the
    // exchange have to be left out for the table they are in, not for being voided.
    Doc other = d;
    other.sfzf = "N";
    other.table = "sp_cgddb";
    other.djbh = "CD1";
    doc(other, {{"P1", 1, 200}});
    other.table = "sp_cghhb";
    other.djbh = "CH1";
    doc(other, {{"P1", 1, 300}});
    // The average of 4 and 6. The voided 100, or the 200 and 300 of the other tables, would move
    // both the average and the highest price.
    EXPECT_EQ(rowsOf(priceAnalysisStatement(none()), {"spbh", "wavgdj", "wmaxdj", "wmindj"}), "P1|5|6|4");
    EXPECT_EQ(rowsOf(priceHistoryStatement(none()), {"djbh", "avgwqsdj"}), "CJ1|4;CJ2|6");
}

TEST_F(ReceiptsTest, PriceDateRangeIncludesBothEndDaysWhole) {
    product("P1", "螺丝");
    // One receipt on each side of both edges: the last second before March, its first instant, its
    // last day late in the evening, and the first instant of April.
    receipt("CJ0", "2024-02-29 23:59:59", "P1", 1, 1);
    receipt("CJ1", "2024-03-01 00:00:00", "P1", 1, 2);
    receipt("CJ2", "2024-03-31 23:59:00", "P1", 1, 3);
    receipt("CJ3", "2024-04-01 00:00:00", "P1", 1, 4);
    const db::Condition march = dates(QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(rowsOf(priceHistoryStatement(march), {"djbh"}), "CJ2;CJ1");
    EXPECT_EQ(rowsOf(priceAnalysisStatement(march), {"wmaxdj", "wmindj", "avgwqszjdj"}), "3|2|3");
    EXPECT_EQ(rowsOf(priceHistoryStatement(dates(QDate(2024, 3, 1), {})), {"djbh"}), "CJ3;CJ2;CJ1");
    EXPECT_EQ(rowsOf(priceHistoryStatement(dates({}, QDate(2024, 3, 1))), {"djbh"}), "CJ1;CJ0");
    // A range turned round is not an error; it finds nothing.
    EXPECT_EQ(rowsOf(priceHistoryStatement(dates(QDate(2024, 4, 1), QDate(2024, 3, 1))), {"djbh"}), "");
    // The latest-price parts use the same range as the figures.
    EXPECT_EQ(rowsOf(priceAnalysisStatement(dates({}, QDate(2024, 3, 1))), {"zjkdrq", "avgwqszjdj"}),
              "2024-03-01 00:00:00|2");
}

TEST_F(ReceiptsTest, PriceHistoryListsNewestFirstAndFiltersOnWhatTheLinesKeep) {
    product("P1", "新名字");
    partner("G001", "现在的名字");
    Doc d;
    d.djbh = "CJ1";
    d.kdrq = "2024-03-01 00:00:00";
    doc(d, {{"P1", 2, 5}});
    d.djbh = "CJ2";
    d.kdrq = "2024-03-09 00:00:00";
    // G000 has no partner record and P2 no product record. The history still lists their lines,
    // since the names it filters on are stored with the receipt.
    d.wldwbh = "G000";
    doc(d, {{"P1", 1, 6}, {"P2", 4, 2.5}});
    EXPECT_EQ(rowsOf(priceHistoryStatement(none()), {"spbh", "djbh", "wldwbh", "sl", "avgwqsdj", "sumwqsje"}),
              "P1|CJ2|G000|1|6|6;P1|CJ1|G001|2|5|10;P2|CJ2|G000|4|2.5|10");

    // The history reads the names the lines and receipts keep, the analysis the current ones.
    EXPECT_EQ(rowsOf(priceHistoryStatement(contains("b.spmc", "P1名")), {"djbh"}), "CJ2;CJ1");
    EXPECT_EQ(rowsOf(priceAnalysisStatement(contains("c.spmc", "P1名")), {"spbh"}), "");
    EXPECT_EQ(rowsOf(priceAnalysisStatement(contains("c.spmc", "新名")), {"spbh"}), "P1");
    // One entry per line, product by product: CJ2 and CJ1 for P1, then CJ2 again for P2.
    EXPECT_EQ(rowsOf(priceHistoryStatement(contains("a.wldwmc", "甲供")), {"djbh"}), "CJ2;CJ1;CJ2");
    EXPECT_EQ(rowsOf(priceAnalysisStatement(contains("d.wldwmc", "甲供")), {"spbh"}), "");
    // CJ1 alone is left, because CJ2's supplier has no current name to compare; its price of 6
    // drops out and the highest is 5.
    EXPECT_EQ(rowsOf(priceAnalysisStatement(contains("d.wldwmc", "现在")), {"spbh", "wmaxdj"}), "P1|5");
}

TEST_F(ReceiptsTest, PriceFiltersTakeTypedTextAsValuesAndMatchSubcategories) {
    product("P1", "O'Brien", "0101");
    product("P2", "螺母", "01");
    product("P3", "垫片", "02");
    Doc d;
    d.djbh = "CJ1";
    d.kdrq = "2024-03-01 00:00:00";
    doc(d, {{"P1", 1, 1}, {"P2", 1, 2}, {"P3", 1, 3}});
    // Matching by prefix makes a category take in those below it: "01" finds both "01" and "0101",
    // but not "02".
    db::Condition category(QStringLiteral("p"));
    category.like(QStringLiteral("c.spflbh"), QStringLiteral("01"), db::Condition::Like::Prefix);
    EXPECT_EQ(rowsOf(priceAnalysisStatement(category), {"spbh"}), "P1;P2");
    EXPECT_EQ(rowsOf(priceAnalysisStatement(contains("c.spmc", "O'B")), {"spbh"}), "P1");
    // Put into the SQL as it stands, this text would make the condition true for every line. Bound
    // as a value it is a product number that does not exist.
    EXPECT_EQ(rowsOf(priceAnalysisStatement(equals("b.spbh", "P2' or '1'='1")), {"spbh"}), "");
    EXPECT_EQ(rowsOf(priceAnalysisStatement(equals("b.spbh", "P2")), {"spbh"}), "P2");
}

TEST_F(ReceiptsTest, EmptyStatementsOpenWithTheirColumns) {
    // With a receipt stored, zero rows show that the statements themselves select nothing, not
    // that the tables are empty.
    receipt("CJ1", "2024-03-01 00:00:00", "P1", 1, 1);
    struct Case {
        QString sql;
        int rows;
        const char* column;
    } cases[] = {{priceAnalysisEmpty(), 0, "avgwqszjdj"},
                 {priceHistoryEmpty(), 0, "sumwqsje"},
                 {yearlyProductEmpty(), 0, "month12"},
                 {yearlySupplierEmpty(), 0, "hymc"},
                 {yearlyOverallEmpty(), 12, "sumwqsje"}};
    for (const Case& k : cases) {
        db::Query q;
        Statement{k.sql, {}}.load(q);
        EXPECT_EQ(q.recordCount(), k.rows) << k.column;
        EXPECT_GE(q.fieldIndex(QString::fromLatin1(k.column)), 0) << k.column;
    }
    // The overall report has a fixed row for each month, so its empty form shows twelve months
    // with null amounts in place of no rows.
    db::Query q;
    Statement{yearlyOverallEmpty(), {}}.load(q);
    EXPECT_EQ(rowsText(q), "01月|~;02月|~;03月|~;04月|~;05月|~;06月|~;07月|~;08月|~;09月|~;10月|~;11月|~;12月|~");
}

TEST_F(ReceiptsTest, YearlyOverallHasTwelveMonthsInOrderWithTheirBoundaries) {
    receipt("CJ1", "2023-12-31 23:59:00", "P1", 1, 10); // December of 2023, not 2024
    receipt("CJ2", "2024-01-01 00:00:00", "P1", 1, 1);
    receipt("CJ3", "2024-02-29 12:00:00", "P1", 1, 2); // leap day counts in February
    receipt("CJ4", "2024-03-01 00:00:00", "P1", 1, 4);
    receipt("CJ5", "2024-12-31 23:59:00", "P1", 1, 8);
    receipt("CJ6", "2025-01-01 00:00:00", "P1", 1, 100);
    Doc v;
    v.djbh = "CJ7";
    v.kdrq = "2024-05-05 00:00:00";
    v.sfzf = "Y";
    doc(v, {{"P1", 1, 1000}});
    v.sfzf = "N";
    v.table = "sp_cgddb";
    v.djbh = "CD1";
    doc(v, {{"P1", 1, 1000}});
    v.table = "sp_cghhb";
    v.djbh = "CH1";
    doc(v, {{"P1", 1, 1000}});
    // The amounts 1, 2, 4 and 8 are small beside the 10, 100 and 1000 of the receipts that must
    // stay out, so a wrongly counted one shows at once in its month.
    EXPECT_EQ(rowsOf(yearlyOverallStatement(2024, none())),
              "01月|1;02月|2;03月|4;04月|~;05月|~;06月|~;07月|~;08月|~;09月|~;10月|~;11月|~;12月|8");
    EXPECT_EQ(rowsOf(yearlyOverallStatement(2023, none()), {"sumwqsje"}), "~;~;~;~;~;~;~;~;~;~;~;10");
    EXPECT_EQ(rowsOf(yearlyOverallStatement(2025, none()), {"sumwqsje"}), "100;~;~;~;~;~;~;~;~;~;~;~");
}

TEST_F(ReceiptsTest, YearlyOverallFollowsTheWarehouseText) {
    Doc d;
    d.kdrq = "2024-06-01 00:00:00";
    // Amounts of 1, 2 and 4 give each set of warehouses its own total, so the sum alone tells
    // which ones were counted: 3 can be nothing but A and B.
    for (const char* w : {"A", "B", "C"}) {
        d.djbh = QStringLiteral("CJ") + QLatin1String(w);
        d.ckmc = QLatin1String(w);
        doc(d, {{"P1", 1, w[0] == 'A' ? 1.0 : w[0] == 'B' ? 2.0 : 4.0}});
    }
    auto june = [&](const char* text) {
        db::Query q;
        yearlyOverallStatement(2024, warehouse(text)).load(q);
        EXPECT_EQ(q.recordCount(), 12);
        // The months stand in order from January, so entry 5 is June.
        return rowsText(q, {"sumwqsje"}).split(QLatin1Char(';')).value(5);
    };
    EXPECT_EQ(june(""), "7");
    EXPECT_EQ(june("B"), "2");
    // Slashes around the names list the warehouses to take; backslashes, as in the next case, list
    // those to leave out, which gives B + C = 6.
    EXPECT_EQ(june("/A/B/"), "3");
    EXPECT_EQ(june("\\A\\"), "6");
    // A list without names matches no warehouse, so June is null, while the empty text above sets
    // no condition and gives all 7.
    EXPECT_EQ(june("/"), "~");
}

TEST_F(ReceiptsTest, YearlyProductRowsSumTheirMonths) {
    product("P1", "螺丝");
    product("P2", "螺母");
    product("P3", "垫片");
    receipt("CJ1", "2024-01-15 00:00:00", "P1", 2, 5);
    receipt("CJ2", "2024-01-20 00:00:00", "P1", 1, 1);
    receipt("CJ3", "2024-07-01 00:00:00", "P1", 1, 3.5);
    receipt("CJ4", "2024-12-31 23:59:00", "P1", 1, 0.25);
    receipt("CJ5", "2024-03-03 00:00:00", "P2", 4, 2); // only March
    receipt("CJ6", "2023-03-03 00:00:00", "P3", 1, 9); // other years only
    receipt("CJ7", "2025-01-01 00:00:00", "P3", 1, 9);
    receipt("CJ8", "2024-05-05 00:00:00", "PX", 1, 7); // no longer in the product table
    db::Query q;
    yearlyProductStatement(2024, none()).load(q);
    // P1 is 2*5 + 1 + 3.5 + 0.25 = 14.75. P3 has no row because its receipts fall outside 2024,
    // and PX keeps its row with a null name.
    EXPECT_EQ(rowsText(q, {"spbh", "spmc", "allyear"}), "P1|螺丝|14.75;P2|螺母|8;PX|~|7");
    EXPECT_EQ(monthsOf(q, 0), "11,~,~,~,~,~,3.5,~,~,~,~,0.25");
    EXPECT_EQ(monthsOf(q, 1), "~,~,8,~,~,~,~,~,~,~,~,~");
    // Null months read as 0 here, so the twelve cells have to add up to allyear for every row.
    for (int r = 0; r < q.recordCount(); ++r) {
        double sum = 0;
        for (int m = 1; m <= 12; ++m)
            sum += q.value(r, q.fieldIndex(QStringLiteral("month%1").arg(m, 2, 10, QLatin1Char('0')))).toDouble();
        EXPECT_DOUBLE_EQ(sum, q.value(r, q.fieldIndex("allyear")).toDouble()) << r;
    }
    // Without filters, the month sums equal the overall report's months.
    db::Query overall;
    // Row m - 1 is month m and column 1 its amount. PX has to be in the product report for May to
    // agree.
    yearlyOverallStatement(2024, none()).load(overall);
    for (int m = 1; m <= 12; ++m)
        EXPECT_DOUBLE_EQ(q.sum(QStringLiteral("month%1").arg(m, 2, 10, QLatin1Char('0'))),
                         overall.value(m - 1, 1).toDouble())
            << m;
    // A product attribute filter drops the number missing from the product table.
    EXPECT_EQ(rowsOf(yearlyProductStatement(2024, contains("e.spmc", "螺")), {"spbh"}), "P1;P2");
}

TEST_F(ReceiptsTest, YearlySupplierNameFiltersDifferBetweenTheReports) {
    partner("G001", "现名一", "华南");
    partner("G002", "现名二");
    Doc d;
    d.djbh = "CJ1";
    d.kdrq = "2024-04-01 00:00:00";
    d.wldwmc = "旧名一";
    doc(d, {{"P1", 1, 10}});
    d.djbh = "CJ2";
    d.kdrq = "2024-09-01 00:00:00";
    // The supplier number and old name carry over from CJ1, so G001 has receipts in April and
    // September.
    doc(d, {{"P2", 1, 5}});
    d.djbh = "CJ3";
    d.wldwbh = "G002";
    d.wldwmc = "旧名二";
    doc(d, {{"P1", 2, 1}});
    d.djbh = "CJ4";
    d.wldwbh = "G009";
    d.wldwmc = "无档案";
    d.sfzf = "Y";
    doc(d, {{"P1", 2, 1}});
    db::Query q;
    yearlySupplierStatement(2024, none()).load(q);
    // G001 has 10 + 5 = 15 and G002 2*1 = 2, under their current names. G009 has no row, as its
    // one receipt is voided.
    EXPECT_EQ(rowsText(q, {"wldwbh", "wldwmc", "dqmc", "hymc", "allyear", "month04", "month09"}),
              "G001|现名一|华南|五金|15|10|5;G002|现名二|华东|五金|2|~|2");

    // The product report compares the name on the receipt, the supplier report the current one.
    EXPECT_EQ(rowsOf(yearlySupplierStatement(2024, contains("c.wldwmc", "旧名一")), {"wldwbh"}), "");
    EXPECT_EQ(rowsOf(yearlyProductStatement(2024, contains("a.wldwmc", "旧名一")), {"spbh", "allyear"}),
              "P1|10;P2|5");
    EXPECT_EQ(rowsOf(yearlySupplierStatement(2024, contains("c.wldwmc", "现名")), {"wldwbh"}), "G001;G002");
    EXPECT_EQ(rowsOf(yearlyProductStatement(2024, contains("a.wldwmc", "现名")), {"spbh"}), "");
    // The product condition narrows the amounts as well as the suppliers: G001 keeps the 5 of its
    // P2 line, and April, where it had P1 alone, turns null.
    EXPECT_EQ(
        rowsOf(yearlySupplierStatement(2024, equals("b.spbh", "P2")), {"wldwbh", "allyear", "month04", "month09"}),
        "G001|5|~|5");
}

TEST_F(ReceiptsTest, LatestReceiptDateReadsAsADate) {
    receipt("CJ1", "2024-03-01 00:00:00", "P1", 1, 1);
    db::Query q;
    priceAnalysisStatement(none()).load(q);
    ASSERT_EQ(q.recordCount(), 1);
    // The other tests compare text, which does not show whether the column holds a date or a
    // string that looks like one.
    EXPECT_EQ(q.value(0, q.fieldIndex("zjkdrq")).typeId(), QMetaType::QDateTime);
}
