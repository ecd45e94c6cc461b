/*
 * Checks how numbers and dates are turned into text under a display mask, and how they are rounded
 * to it. A mask is parsed once into a DisplayMask, which both formatNumber and roundToMask take,
 * so the tests hold the two to the same digits. Further tests compare reading a cell in place with
 * fetching its value first and formatting that. They do so for a table in memory and for query
 * results, through the shared helper expectCellsShowTheirValues.
 */
#include "support/format_cases.h"

#include "platform/db/format.h"
#include "platform/db/memtable.h"
#include "platform/db/query.h"
#include "sql_helpers.h"
#include "support/dbfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

class FieldFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FieldFormat, DisplayTextUnderTheFieldsMask) {
    const FormatCase& c = GetParam();
    auto t = formatCaseTable(c, c.mask);
    EXPECT_EQ(t->fieldByName(QStringLiteral("v")).displayText(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldFormat, ::testing::ValuesIn(formatCases()));

// What the workbook export takes from a mask instead of its text.
TEST(DisplayMask, ParsedForms) {
    struct Case {
        const char* mask;
        // The count is -1 when the mask is empty, which differs from 0, the count for a mask such
        // as "0" that shows no decimals.
        int decimals;
        // optionalOnly holds when the decimals are all '#', as in "0.#". One required place clears
        // it: "0.0#" has two decimals and is not optional only.
        bool optionalOnly, thousands;
        const char* prefix;
        const char* suffix;
    };
    // In the last case the sections after the first semicolon add nothing to decimals, prefix or
    // suffix.
    const Case cases[] = {
        {"", -1, false, false, "", ""},
        {"0", 0, false, false, "", ""},
        {"0.#", 1, true, false, "", ""},
        {"0.#########", 9, true, false, "", ""},
        {"0.00", 2, false, false, "", ""},
        {"0.0#", 2, false, false, "", ""},
        {"#,##0.00", 2, false, true, "", ""},
        {"#,##0", 0, false, true, "", ""},
        {"￥0.00元", 2, false, false, "￥", "元"},
        {"0.00;-0.00;零", 2, false, false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        const db::DisplayMask m = db::parseMask(QString::fromUtf8(c.mask));
        EXPECT_EQ(m.decimals(), c.decimals);
        EXPECT_EQ(m.optionalOnly(), c.optionalOnly);
        EXPECT_EQ(m.thousands, c.thousands);
        EXPECT_EQ(m.prefix, QString::fromUtf8(c.prefix));
        EXPECT_EQ(m.suffix, QString::fromUtf8(c.suffix));
    }
}

TEST(DisplayMask, RoundedNumberIsTheOneShown) {
    struct Case {
        double v;
        const char* mask;
        double rounded;
    };
    // Halves go away from zero, so 0.125 gives 0.13 and -0.125 gives -0.13. The rounding follows
    // the decimal digits: 1.005 is stored slightly below that number, yet must give 1.01. An empty
    // mask leaves 0.1 + 0.2 as it is.
    const Case cases[] = {
        {0.0149999999, "0.##", 0.01}, {0.125, "0.##", 0.13}, {-0.125, "0.##", -0.13}, {1.005, "0.00", 1.01},
        {14.25, "0.#", 14.3},         {-0.004, "0.##", 0},   {1234.5, "#,##0", 1235}, {0.1 + 0.2, "", 0.1 + 0.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        const double r = db::roundToMask(c.v, db::parseMask(QString::fromUtf8(c.mask)));
        EXPECT_EQ(r, c.rounded) << c.v;
        // -0.0 equals 0 in the check above, so the sign needs its own test: -0.004 must round to a
        // zero without a minus.
        EXPECT_FALSE(std::signbit(r) && r == 0) << c.v;
    }
}

// The rounded number is the one the mask's text reads as, bit for bit: for numbers already of
// the mask's decimals, their neighbours a bit apart, halves, negatives, zeros and large ones.
TEST(DisplayMask, RoundedNumberReadsAsItsText) {
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 random(46);
    std::vector<double> values = {0.0,        -0.0, 0.5,   -0.5,  1e14 + 0.25, 999999999999999.0,
                                  1e15 + 0.5, 1e-7, 2.675, 1.005, 0.29,        123456.785};
    for (int i = 0; i < 2000; ++i) {
        const int d = int(random() % 5);
        const double p = std::pow(10.0, d);
        // A whole number from -50000000 to 49999999 is divided by 10^d; with d = 2, 1234 becomes
        // 12.34.
        const double exact = double(std::int64_t(random() % 100000000) - 50000000) / p;
        values.push_back(exact);
        values.push_back(std::nextafter(exact, 1e300));
        values.push_back(std::nextafter(exact, -1e300));
        // Adds half a unit of the last decimal, 0.005 for d = 2, to land on the rounding edge.
        values.push_back(exact + 0.5 / p);
    }
    for (const char* mask : {"0", "0.0", "0.00", "0.###", "0.0000", "0.00#"}) {
        const db::DisplayMask m = db::parseMask(QString::fromUtf8(mask));
        for (const double v : values) {
            const double r = db::roundToMask(v, m);
            const double shown = db::formatNumber(v, m).toDouble();
            // Comparing bytes also tells -0.0 from 0.0, which == would treat as equal.
            EXPECT_EQ(std::memcmp(&r, &shown, sizeof r), 0)
                << mask << " " << v << " gives " << r << ", shown " << shown;
        }
    }
}

// A mask typed into a layout may ask for more decimals than a double has digits.
TEST(DisplayMask, ManyDecimalsArePaddedNotCut) {
    const QString zeros(500, QLatin1Char('0'));
    const QString mask = QStringLiteral("0.") + zeros;
    // The 5 takes the first of the 500 places, so 499 zeros follow it.
    EXPECT_EQ(db::formatNumber(1.5, mask), QStringLiteral("1.5") + zeros.left(499));
    const QString big = db::formatNumber(-1e308, mask);
    EXPECT_TRUE(big.startsWith(QStringLiteral("-1000"))) << big.left(20).toStdString();
    // One sign, the 309 digits of 1e308, the point and 500 decimals.
    EXPECT_EQ(big.size(), 1 + 309 + 1 + 500);
    EXPECT_EQ(db::roundToMask(2.25, db::parseMask(mask)), 2.25);
    EXPECT_EQ(db::formatNumber(0.5, QStringLiteral("0.") + QString(500, QLatin1Char('#'))), QStringLiteral("0.5"));
}

// Every cell of ds read in place shows what its value shows, under masks of each kind, and
// reads as its value's text.
void expectCellsShowTheirValues(const db::DataSet& ds) {
    // Each mask is applied to each column, so date masks meet numbers and number masks meet dates.
    const char* masks[] = {"", "0.00", "#,##0.#", "yyyy年MM月"};
    for (int c = 0; c < ds.fieldCount(); ++c) {
        const db::FieldType type = ds.fieldDef(c).type;
        for (int r = 0; r < ds.recordCount(); ++r) {
            const QVariant stored = ds.value(r, c);
            SCOPED_TRACE(ds.fieldDef(c).name.toStdString() + ": " + stored.toString().toStdString() + " / " +
                         (stored.isValid() ? stored.typeName() : "null"));
            for (const char* m : masks) {
                const QString mask = QString::fromUtf8(m);
                EXPECT_EQ(ds.displayText(r, c, db::parseMask(mask)), db::displayText(stored, type, mask)) << m;
            }
            const int id = stored.typeId();
            // The answer depends on the stored value and not on the column's type: a text in a
            // date column is no date.
            EXPECT_EQ(ds.holdsDate(r, c), id == QMetaType::QDateTime || id == QMetaType::QDate);
            // The plain text of the cell is its value's, null or empty alike.
            const QString text = ds.text(r, c);
            EXPECT_EQ(text, stored.toString());
            // QString compares null and empty as equal, so the check above cannot tell them apart.
            EXPECT_EQ(text.isNull(), stored.toString().isNull());
        }
        // Rows outside the data, one past the end and -1, must give null or empty results and no
        // date.
        EXPECT_EQ(ds.displayText(ds.recordCount(), c, {}), QString());
        EXPECT_TRUE(ds.text(ds.recordCount(), c).isNull());
        EXPECT_FALSE(ds.holdsDate(-1, c));
    }
}

TEST(DisplayMask, CellReadInPlaceShowsWhatItsValueShows) {
    using T = db::FieldType;
    db::MemTable t;
    for (T type : {T::Float, T::Integer, T::Text, T::DateTime})
        t.addField(QStringLiteral("f%1").arg(int(type)), type);
    t.createDataSet();
    const QDateTime afternoon(QDate(2024, 3, 5), QTime(14, 7, 9));
    // Values are put in columns of other types on purpose, such as a text in the Integer column
    // and a QDate in the DateTime one. An empty text and a null one both occur, since their cells
    // must differ in isNull.
    const QVariantList rows[] = {
        {1234.5, qint64(-1234), QStringLiteral("P001"), afternoon},
        {qint64(7), 2.5, QStringLiteral(""), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC)},
        {QStringLiteral("12.5"), QStringLiteral("42"), 2.5, QDate(2024, 3, 5)},
        {QVariant(), QVariant(), QString(), QVariant()},
    };
    for (const QVariantList& row : rows) {
        t.append();
        for (int c = 0; c < row.size(); ++c)
            t.setCurrentValue(c, row[c]);
        t.post();
    }
    expectCellsShowTheirValues(t);
}

// What a file holds need not match its column's type: texts in number columns, dates that
// do not read as dates.
TEST_F(DbTest, CellReadInPlaceShowsWhatAFileHolds) {
    conn->exec("insert into sp_spb (spbh, spmc, spjj) values ('SP1', 'P001', 'abc'), ('SP2', '', '12.5'), "
               "('SP3', null, 7), ('SP4', '螺丝', null), ('SP5', 'x', 2.675)");
    conn->exec("insert into sp_czrzb (czrq, czybh, czyxm, nrms) values ('2024-03-05 14:07:09', '1', 'a', 'b'), "
               "('P001', '2', 'c', 'd'), (null, '3', 'e', 'f')");
    db::Query q;
    openSql(q, "select spbh, spmc, spjj from sp_spb order by spbh");
    // The helper loops over the rows and would pass on an empty result, so the count is asserted
    // first.
    ASSERT_EQ(q.recordCount(), 5);
    expectCellsShowTheirValues(q);
    openSql(q, "select czrq, czybh from sp_czrzb order by id");
    ASSERT_EQ(q.recordCount(), 3);
    expectCellsShowTheirValues(q);
}

} // namespace
