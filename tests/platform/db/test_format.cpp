#include "support/format_cases.h"

#include "platform/db/format.h"

#include <gtest/gtest.h>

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
        int decimals;
        bool optionalOnly, thousands;
        const char* prefix;
        const char* suffix;
    };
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
    const Case cases[] = {
        {0.0149999999, "0.##", 0.01}, {0.125, "0.##", 0.13}, {-0.125, "0.##", -0.13}, {1.005, "0.00", 1.01},
        {14.25, "0.#", 14.3},         {-0.004, "0.##", 0},   {1234.5, "#,##0", 1235}, {0.1 + 0.2, "", 0.1 + 0.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        const double r = db::roundToMask(c.v, db::parseMask(QString::fromUtf8(c.mask)));
        EXPECT_EQ(r, c.rounded) << c.v;
        EXPECT_FALSE(std::signbit(r) && r == 0) << c.v;
    }
}

// A mask typed into a layout may ask for more decimals than a double has digits.
TEST(DisplayMask, ManyDecimalsArePaddedNotCut) {
    const QString zeros(500, QLatin1Char('0'));
    const QString mask = QStringLiteral("0.") + zeros;
    EXPECT_EQ(db::formatNumber(1.5, mask), QStringLiteral("1.5") + zeros.left(499));
    const QString big = db::formatNumber(-1e308, mask);
    EXPECT_TRUE(big.startsWith(QStringLiteral("-1000"))) << big.left(20).toStdString();
    EXPECT_EQ(big.size(), 1 + 309 + 1 + 500);
    EXPECT_EQ(db::roundToMask(2.25, db::parseMask(mask)), 2.25);
    EXPECT_EQ(db::formatNumber(0.5, QStringLiteral("0.") + QString(500, QLatin1Char('#'))), QStringLiteral("0.5"));
}

} // namespace
