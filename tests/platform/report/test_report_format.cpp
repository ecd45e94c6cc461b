/*
 * Checks how field references in memo texts turn into printed text: which mask applies, what
 * nulls, dates and unknown fields print as, and which row a value comes from. memoText() sends a
 * small table through buildPages() for the simpler cases; the row tests go through Report, whose
 * texts are gathered page by page. A mask in the reference wins over the memo's number mask and
 * over the field's display format. Some tests prepare the same report twice, since changed rows,
 * masks or current rows must show in the next preparation.
 */
#include "reportsample.h"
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
    // No detail dataset is passed, and the first item alone is returned, so a table of several
    // rows would show just its first row.
    const auto pages = report::buildPages(l, ds, nullptr);
    if (pages.isEmpty() || pages[0].items.isEmpty()) return QStringLiteral("<no memo>");
    return pages[0].items[0].text;
}

// Both tests below run over the same cases, so a mask has to print alike whether it stands in the
// reference or on the field.
class ReportFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ReportFormat, MaskInTheReference) {
    const FormatCase& c = GetParam();
    auto t = formatCaseTable(c);
    // Without a mask the colon is left out as well, since the plain reference is [v].
    const QString ref = c.mask.isEmpty() ? QStringLiteral("[v]") : QStringLiteral("[v:%1]").arg(c.mask);
    EXPECT_EQ(memoText(t.get(), ref), c.text);
}

TEST_P(ReportFormat, FieldsOwnMask) {
    const FormatCase& c = GetParam();
    auto t = formatCaseTable(c, c.mask);
    EXPECT_EQ(memoText(t.get(), QStringLiteral("[v]")), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportFormat, ::testing::ValuesIn(formatCases()));

// One posted row with a midnight date and no display formats, so the tests can add their own.
// first() puts the table back on that row.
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
    // One mask serves the whole memo: 0.00 turns 1234.5 into 1234.50 and passes over the date,
    // which prints as year-month-day until its field has a format.
    EXPECT_EQ(memoText(t.get(), QStringLiteral("[kdrq] [je]"), QStringLiteral("0.00")),
              QStringLiteral("2024-03-05 1234.50"));
    t->fieldByName(QStringLiteral("kdrq")).setDisplayFormat(QStringLiteral("yyyy年M月d日"));
    EXPECT_EQ(memoText(t.get(), QStringLiteral("[kdrq] [je]"), QStringLiteral("0.00")),
              QStringLiteral("2024年3月5日 1234.50"));
}

// Memo texts are read once per preparation: the next one shows changed rows and masks.
TEST(ReportFormatDates, NextPreparationShowsChangedRowsAndMasks) {
    auto t = documentDate();
    // [je] and the sum take the field's own format, while [je:0] keeps its mask. That mask rounds
    // 1234.5 up to 1235; later 99.125 prints as 99.13 by the new field format and as 99 by [je:0].
    const QString text = QStringLiteral("[je] [je:0] [SUM(je)]");
    EXPECT_EQ(memoText(t.get(), text), QStringLiteral("1234.5 1235 1234.5"));
    t->edit();
    t->fieldByName(QStringLiteral("je")).setValue(99.125);
    t->post();
    t->fieldByName(QStringLiteral("je")).setDisplayFormat(QStringLiteral("#,##0.00"));
    EXPECT_EQ(memoText(t.get(), text), QStringLiteral("99.13 99 99.13"));
}

// A memo in a band of its own over the rows: its texts on every page, page numbers put in.
QStringList bandTexts(const report::Report& r, const QString& memo) {
    QStringList out;
    // The prepared text still holds [PAGE#] and [TOTALPAGES]. pageText() fills them in and counts
    // pages from 1, hence p + 1.
    for (int p = 0; p < r.pageCount(); ++p)
        for (const auto& o : r.pages().at(p).items)
            if (o.name == memo) out << report::pageText(o.text, p + 1, r.pageCount());
    return out;
}

report::ReportObject memo(const char* name, const char* text, const char* mask = "") {
    report::ReportObject o;
    o.name = QString::fromLatin1(name);
    o.geometry = QRectF(0, 0, 90, 6);
    o.text = QString::fromUtf8(text);
    o.mask = QString::fromUtf8(mask);
    return o;
}

// Two rows to a page, a page footer with the page tokens and the sum.
report::Layout twoRowsAPage() {
    report::Layout l;
    // Two rows of 12 mm and the 6 mm footer need 30 mm, three rows would need 42. The margins must
    // leave a height between the two, so a changed default margin can change the page counts
    // expected below.
    l.pageHeight = 50;
    report::Band& data = l.ensureBand(report::Band::Type::MasterData, 12);
    data.objects << memo("Own", "[spmc]|[je]|[rq]|[nosuch]") << memo("Memo", "[je:0.#]|[rq]|[sl]", "0.00");
    l.ensureBand(report::Band::Type::PageFooter, 6).objects << memo("Foot", "[PAGE#]/[TOTALPAGES] [SUM(je)]");
    return l;
}

// Rows read once per preparation still show each its own cells: a null, a negative, a text
// in a number column, a date beside a memo's number mask; a second preparation shows rows
// and masks changed in between, and the page count with them.
TEST(ReportFormatRows, EachRowOnEveryPageShowsItsOwnCells) {
    auto t = std::make_unique<db::MemTable>();
    t->addField(QStringLiteral("spmc"), db::FieldType::Text);
    t->addField(QStringLiteral("je"), db::FieldType::Float);
    t->addField(QStringLiteral("rq"), db::FieldType::DateTime);
    t->addField(QStringLiteral("sl"), db::FieldType::Float);
    t->createDataSet();
    t->fieldByName(QStringLiteral("je")).setDisplayFormat(QStringLiteral("#,##0.00"));
    t->fieldByName(QStringLiteral("rq")).setDisplayFormat(QStringLiteral("yyyy年M月d日"));
    // A null prints as nothing between the bars, and [nosuch], which is no field of the table,
    // prints as written. In the third row -0.004 rounds to 0.00 without a minus sign. In the
    // fourth, number columns hold the texts -42 and 12.5, which still take the masks.
    const struct Row {
        QVariant spmc, je, rq, sl;
        const char *own, *memo;
    } rows[] = {
        {QStringLiteral("螺丝"), 1234.5, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), 2.0,
         "螺丝|1,234.50|2024年3月5日|[nosuch]", "1234.5|2024年3月5日|2.00"},
        {QVariant(), QVariant(), QVariant(), QVariant(), "|||[nosuch]", "||"},
        {QStringLiteral("垫片"), -1234567.891, QDate(2026, 12, 31), -0.004,
         "垫片|-1,234,567.89|2026年12月31日|[nosuch]", "-1234567.9|2026年12月31日|0.00"},
        {QStringLiteral("x"), QStringLiteral("-42"), QVariant(), QStringLiteral("12.5"), "x|-42.00||[nosuch]",
         "-42||12.50"},
        {QStringLiteral("垫圈"), 0.0, QVariant(), 7.0, "垫圈|0.00||[nosuch]", "0||7.00"},
    };
    for (const Row& row : rows) {
        t->append();
        for (int c = 0; c < 4; ++c)
            t->setCurrentValue(c, (&row.spmc)[c]);
        t->post();
    }
    report::Report r;
    r.setLayout(twoRowsAPage());
    r.setDataSet(QStringLiteral("master"), t.get());
    ASSERT_TRUE(r.prepare());
    QStringList own, memos;
    for (const Row& row : rows)
        own << QString::fromUtf8(row.own), memos << QString::fromUtf8(row.memo);
    EXPECT_EQ(bandTexts(r, QStringLiteral("Own")), own);
    EXPECT_EQ(bandTexts(r, QStringLiteral("Memo")), memos);
    // The footer sum covers the whole table and not the page: 1234.5 - 1234567.891 - 42 + 0 =
    // -1233375.391, the null adding nothing. Five rows at two to a page make 3 pages.
    EXPECT_EQ(bandTexts(r, QStringLiteral("Foot")),
              (QStringList{"1/3 -1,233,375.39", "2/3 -1,233,375.39", "3/3 -1,233,375.39"}));

    t->first();
    t->edit();
    t->setCurrentValue(1, 1000.0);
    t->post();
    t->append();
    t->setCurrentValue(0, QStringLiteral("新"));
    t->post();
    t->fieldByName(QStringLiteral("je")).setDisplayFormat(QStringLiteral("0.0"));
    ASSERT_TRUE(r.prepare());
    // The sixth row fills up the third page, so the count stays 3. Lowering the first amount by
    // 234.5 takes the sum to -1233609.891, which the mask 0.0 prints as -1233609.9.
    EXPECT_EQ(r.pageCount(), 3);
    EXPECT_EQ(bandTexts(r, QStringLiteral("Own")).first(), QStringLiteral("螺丝|1000.0|2024年3月5日|[nosuch]"));
    EXPECT_EQ(bandTexts(r, QStringLiteral("Own")).last(), QStringLiteral("新|||[nosuch]"));
    EXPECT_EQ(bandTexts(r, QStringLiteral("Foot")).last(), QStringLiteral("3/3 -1233609.9"));
}

// A line's memo takes its own dataset's field first and the header's current row for the
// rest; the next preparation follows the header's current row.
TEST(ReportFormatRows, LineMemosMixTheirFieldsWithTheHeadersCurrentRow) {
    auto heads = std::make_unique<db::MemTable>();
    heads->addField(QStringLiteral("djbh"), db::FieldType::Text);
    heads->addField(QStringLiteral("wldwmc"), db::FieldType::Text);
    heads->addField(QStringLiteral("ze"), db::FieldType::Float);
    heads->createDataSet();
    for (const char* w : {"甲公司", "乙公司"}) {
        heads->append();
        heads->setCurrentValue(0, QStringLiteral("H"));
        heads->setCurrentValue(1, QString::fromUtf8(w));
        heads->setCurrentValue(2, 10.0);
        heads->post();
    }
    auto lines = reportLines(3);
    report::Layout l;
    // With no master band and no linking field, all three lines print whichever header row is
    // current.
    l.ensureBand(report::Band::Type::DetailData, 6).objects
        << memo("Line", "[spbh] [djbh] [wldwmc] [ze] [SUM(je)] [SUM(ze)]", "0.0");
    report::Report r;
    r.setLayout(l);
    r.setDataSet(QStringLiteral("master"), heads.get());
    r.setDataSet(QStringLiteral("detail"), lines.get());
    // SUM(je) adds the lines, 2.5 + 5 + 7.5 = 15. SUM(ze) adds both header rows, 10 + 10 = 20, so
    // it stays the same while the company name changes with the current row.
    const struct Case {
        int headRow;
        QStringList texts;
    } cases[] = {
        {0,
         {"P0001 D0 甲公司 10.0 15.0 20.0", "P0002 D1 甲公司 10.0 15.0 20.0", "P0003 D2 甲公司 10.0 15.0 20.0"}},
        {1,
         {"P0001 D0 乙公司 10.0 15.0 20.0", "P0002 D1 乙公司 10.0 15.0 20.0", "P0003 D2 乙公司 10.0 15.0 20.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headRow);
        heads->moveTo(c.headRow);
        ASSERT_TRUE(r.prepare());
        EXPECT_EQ(bandTexts(r, QStringLiteral("Line")), c.texts);
    }
}

// Lines linked to their header row take the header's fields from that row, whichever is current.
TEST(ReportFormatRows, LinkedLinesTakeTheHeaderRowTheyFollow) {
    auto heads = std::make_unique<db::MemTable>();
    heads->addField(QStringLiteral("djbh"), db::FieldType::Text);
    heads->addField(QStringLiteral("wldwmc"), db::FieldType::Text);
    heads->createDataSet();
    for (const char* d : {"D0", "D1"}) {
        heads->append();
        heads->setCurrentValue(0, QString::fromLatin1(d));
        heads->setCurrentValue(1, QString::fromUtf8(d[1] == '0' ? "甲公司" : "乙公司"));
        heads->post();
    }
    auto lines = reportLines(4); // D0 D1 D2 D0
    report::Layout l;
    l.ensureBand(report::Band::Type::MasterData, 6).objects << memo("Head", "[djbh] [wldwmc]");
    report::Band& d = l.ensureBand(report::Band::Type::DetailData, 6);
    d.masterField = d.detailField = QStringLiteral("djbh");
    d.objects << memo("Line", "[spbh] [djbh] [wldwmc]");
    report::Report r;
    r.setLayout(l);
    r.setDataSet(QStringLiteral("master"), heads.get());
    r.setDataSet(QStringLiteral("detail"), lines.get());
    for (int current : {0, 1}) {
        SCOPED_TRACE(current);
        heads->moveTo(current);
        ASSERT_TRUE(r.prepare());
        EXPECT_EQ(pageTexts(r, 0), (QStringList{"D0 甲公司", "P0001 D0 甲公司", "P0004 D0 甲公司", "D1 乙公司",
                                                "P0002 D1 乙公司"}));
    }
}

} // namespace
