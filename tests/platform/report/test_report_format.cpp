#include "support/format_cases.h"

#include "platform/report/engine.h"

#include <gtest/gtest.h>

namespace {

// The text of the one memo of a master band over the table's one row.
QString memoText(db::DataSet* ds, const QString& text, const QString& memoMask = {}) {
    report::Layout l;
    report::Band b;
    b.type = report::Band::Type::MasterData;
    report::ReportObject o;
    o.name = QStringLiteral("Memo1");
    o.geometry = QRectF(0, 0, 60, 6);
    o.text = text;
    o.mask = memoMask;
    b.objects << o;
    l.bands << b;
    const auto pages = report::buildPages(l, ds, nullptr);
    if (pages.isEmpty() || pages[0].items.isEmpty()) return QStringLiteral("<no memo>");
    return pages[0].items[0].text;
}

class ReportFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ReportFormat, MaskInTheReference) {
    const FormatCase& c = GetParam();
    auto t = formatCaseTable(c);
    const QString ref = c.mask.isEmpty() ? QStringLiteral("[v]") : QStringLiteral("[v:%1]").arg(c.mask);
    EXPECT_EQ(memoText(t.get(), ref), c.text);
}

TEST_P(ReportFormat, FieldsOwnMask) {
    const FormatCase& c = GetParam();
    auto t = formatCaseTable(c, c.mask);
    EXPECT_EQ(memoText(t.get(), QStringLiteral("[v]")), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportFormat, ::testing::ValuesIn(formatCases()));

std::unique_ptr<db::MemTable> documentDate() {
    auto t = std::make_unique<db::MemTable>();
    t->addField(QStringLiteral("kdrq"), db::FieldType::DateTime, 0, QStringLiteral("开单日期"));
    t->addField(QStringLiteral("je"), db::FieldType::Float, 0, QStringLiteral("金额"));
    t->createDataSet();
    t->append();
    t->fieldByName(QStringLiteral("kdrq")).setValue(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    t->fieldByName(QStringLiteral("je")).setValue(1234.5);
    t->post();
    t->first();
    return t;
}

TEST(ReportFormatDates, MonthOfTheDocumentDatePrintsAsTheGridShowsIt) {
    auto t = documentDate();
    EXPECT_EQ(memoText(t.get(), QStringLiteral("[kdrq:yyyy年MM月]")), QStringLiteral("2024年03月"));
    EXPECT_EQ(memoText(t.get(), QStringLiteral("开单日期: [kdrq:yyyy年MM月] 金额: [je:#,##0.00]")),
              QStringLiteral("开单日期: 2024年03月 金额: 1,234.50"));
}

// The memo's mask is a number format: dates beside the numbers keep their own form.
TEST(ReportFormatDates, MemoNumberMaskLeavesDatesAlone) {
    auto t = documentDate();
    EXPECT_EQ(memoText(t.get(), QStringLiteral("[kdrq] [je]"), QStringLiteral("0.00")),
              QStringLiteral("2024-03-05 1234.50"));
    t->fieldByName(QStringLiteral("kdrq")).setDisplayFormat(QStringLiteral("yyyy年M月d日"));
    EXPECT_EQ(memoText(t.get(), QStringLiteral("[kdrq] [je]"), QStringLiteral("0.00")),
              QStringLiteral("2024年3月5日 1234.50"));
}

// Memo texts are read once per preparation: the next one shows changed rows and masks.
TEST(ReportFormatDates, NextPreparationShowsChangedRowsAndMasks) {
    auto t = documentDate();
    const QString text = QStringLiteral("[je] [je:0] [SUM(je)]");
    EXPECT_EQ(memoText(t.get(), text), QStringLiteral("1234.5 1235 1234.5"));
    t->edit();
    t->fieldByName(QStringLiteral("je")).setValue(99.125);
    t->post();
    t->fieldByName(QStringLiteral("je")).setDisplayFormat(QStringLiteral("#,##0.00"));
    EXPECT_EQ(memoText(t.get(), text), QStringLiteral("99.13 99 99.13"));
}

} // namespace
