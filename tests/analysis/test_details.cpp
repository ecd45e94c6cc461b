/*
 * Checks the two line listings (spxsmx, khxsmx) and the two summaries (spxshz, khxshz) against one
 * small set of deliveries. The stored copies in headers and lines differ on purpose from the
 * product and partner records, so the rows that come back show which of the two a report reads. A
 * table of cases covers the dialog's inputs one at a time, and single tests cover due dates,
 * averages, footers, colours, column settings and the export. Expected figures are worked out by
 * hand from the rows stored in SetUp, so a change there moves numbers in many tests.
 */
#include "analysis_fixture.h"

#include "platform/office/workbook.h"
#include "platform/report/report.h"

#include <QColor>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

// This month:
//   D1 day 1, audited, W1 (the delivery writes "W1名"; the partner is now "华通五金", region 0001),
//      due day 20: P1 2 x 10 and 8 x 20, written "旧螺丝" (P1 is now "新螺丝", cost 4)
//   D2 day 2, not audited, W9 (no partner row), no due date: P2 3 x 5 (P2 has no cost)
//   D5 day 3, not audited, W1, due day 20: P3 0 x 0 for 7
// A voided delivery and one of last month count nowhere.
class Details : public AnalysisTest {
protected:
    void SetUp() override {
        // The base class goes first, since the inserts below need the database it sets up.
        AnalysisTest::SetUp();
        // P2's cost is null to show how a missing cost enters the profit. P3's class 00020001 lies
        // outside branch 0001, although its delivery line carries class 0001.
        run(QStringLiteral("insert into sp_spb (spbh,spmc,sptxm,spgg,spdwmc,spflbh,spflmc,spcbj) values "
                           "('P1','新螺丝','6901','M6','个','00010001','螺丝类',4),"
                           "('P2','螺母','6902','M8','个','00010002','螺母类',null),"
                           "('P3','扳手','6903','8寸','把','00020001','工具',1)"),
            {});
        run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('C1','甲')"), {});
        // W9 gets no row here, so anything that needs the partner record loses D2.
        run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,dqbh,dqmc,hybh,hymc) values "
                           "('W1','华通五金','0001','华东','0002','五金')"),
            {});
        const QDateTime due(monthDay(20), QTime(0, 0));
        delivery("D1", QDateTime(monthDay(1), QTime(9, 0)), "甲", "W1", "Y", "N", due);
        line("D1", "P1", 2, 10, "旧螺丝");
        line("D1", "P1", 8, 20, "旧螺丝");
        // One minute before midnight, and D5 at midnight exactly, put a time of day at both edges
        // of a day. D2 has no due date, so its fkqx is null.
        delivery("D2", QDateTime(monthDay(2), QTime(23, 59)), "甲", "W9");
        line("D2", "P2", 3, 5, "螺母");
        delivery("D5", QDateTime(monthDay(3), QTime(0, 0)), "甲", "W1", "N", "N", due);
        // Quantity 0 with an amount of 7 gives a row whose average price cannot be computed but
        // whose amount still counts in the totals.
        line("D5", "P3", 0, 0, "扳手", 7);
        // The quantity of 100 makes a voided line that slips into a total easy to notice.
        delivery("D3", QDateTime(monthDay(3), QTime(0, 0)), "甲", "W1", "Y", "Y");
        line("D3", "P1", 100, 1, "旧螺丝");
        // The day before the first is the last day of the previous month, just outside the
        // dialog's default delivery dates.
        delivery("D4", QDateTime(monthDay(1).addDays(-1), QTime(12, 0)), "甲", "W1");
        line("D4", "P1", 7, 1, "旧螺丝");
    }
};

// One run of one report: at most one input is set, and the values of one field are compared in row
// order, so a case checks the filter and the sorting together.
struct DetailCase {
    const char* member;
    const char* box; // "" or an input set after the defaults
    const char* text;
    const char* key; // the field listing the rows
    QStringList rows;
};
// GoogleTest finds this by its name and argument type and prints a failing case as readable text
// instead of raw bytes.
void PrintTo(const DetailCase& c, std::ostream* os) { *os << c.member << " " << c.box << " " << c.text; }

// Two cases tell the sources apart. Class 0001 in Edit54 lists P1 and P2 but not P3, so the
// summary goes by the product's class, since P3's line says 0001 too. "W1名" in Edit56 finds
// nothing in khxshz, which tests the partner's present name, but finds P1 and P3 in spxshz, so the
// product summary still tests the customer name written on the delivery. "p2" finding P2 shows
// that the product code may be typed in small letters.
const DetailCase kCases[] = {
    // Lines by product, customer, date; by customer, product, date.
    {"spxsmx", "", "", "djbh", {"D1", "D1", "D2", "D5"}},
    {"spxsmx", "", "", "spbh", {"P1", "P1", "P2", "P3"}},
    {"khxsmx", "", "", "wldwbh", {"W1", "W1", "W1", "W9"}},
    {"khxsmx", "", "", "spbh", {"P1", "P1", "P3", "P2"}},
    {"spxshz", "", "", "spbh", {"P1", "P2", "P3"}},
    {"khxshz", "", "", "wldwbh", {"W1", "W9"}},
    // The details test the delivery's and the line's copies, the summaries the records now.
    {"khxsmx", "Edit56", "W1名", "djbh", {"D1", "D1", "D5"}},
    {"khxshz", "Edit56", "W1名", "wldwbh", {}},
    {"khxshz", "Edit56", "华通", "wldwbh", {"W1"}},
    {"spxshz", "Edit56", "W1名", "spbh", {"P1", "P3"}},
    {"spxshz", "Edit51", "新螺丝", "spbh", {"P1"}},
    {"spxsmx", "Edit51", "新螺丝", "spbh", {}},
    {"spxsmx", "Edit51", "旧螺丝", "spbh", {"P1", "P1"}},
    {"spxshz", "Edit52", "6902", "spbh", {"P2"}},
    {"spxshz", "Edit53", "M8", "spbh", {"P2"}},
    {"spxshz", "Edit54", "0001", "spbh", {"P1", "P2"}},
    {"spxsmx", "Edit50", "p2", "spbh", {"P2"}},
    {"khxsmx", "Edit55", "W9", "djbh", {"D2"}},
    // A typed "%" is a wildcard.
    {"spxsmx", "Edit51", "旧%丝", "spbh", {"P1", "P1"}},
    // The partner's region drops the customer without partner row, in every member.
    {"spxsmx", "Edit60", "0001", "djbh", {"D1", "D1", "D5"}},
    {"khxsmx", "Edit60", "0001", "djbh", {"D1", "D1", "D5"}},
    {"spxshz", "Edit60", "0001", "spbh", {"P1", "P3"}},
    {"khxshz", "Edit60", "0001", "wldwbh", {"W1"}},
    {"khxshz", "Edit61", "0002", "wldwbh", {"W1"}},
};

class DetailRows : public Details, public ::testing::WithParamInterface<DetailCase> {};

TEST_P(DetailRows, Listed) {
    const DetailCase& c = GetParam();
    // An empty box name runs the dialog with its defaults alone; passing it on to query would fail
    // for want of such an input.
    frames::ReportWindowFrame* w = *c.box ? query(c.member, {{c.box, QString::fromUtf8(c.text)}})
                                          : query(c.member);
    // A message shown during the run would explain wrong or missing rows, so it is reported before
    // they are compared.
    EXPECT_TRUE(rec->texts().isEmpty()) << rec->lastText().toStdString();
    EXPECT_EQ(values(w, c.key), c.rows);
}

INSTANTIATE_TEST_SUITE_P(Members, DetailRows, ::testing::ValuesIn(kCases));

// An unticked range sets no condition, so D2 is listed although its due date is null. Once ticked,
// the range is compared with that null, which never matches, and W9 disappears.
TEST_F(Details, DueDatesUncheckedAtShowAndWhenCheckedDropTheDeliveryWithout) {
    for (const char* name : {"spxsmx", "khxsmx", "spxshz", "khxshz"}) {
        frames::ReportWindowFrame* w = open(name);
        auto d = dialog(name);
        auto* from = d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker5"));
        auto* to = d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker6"));
        // Both pickers are used below without further tests, so a missing one has to end the test
        // here.
        ASSERT_TRUE(from && to) << name;
        EXPECT_FALSE(from->checked() || to->checked()) << name;
        EXPECT_TRUE(d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker1"))->checked());
        // Only the ticks change. The days the pickers already show have to include day 20, the due
        // date of W1's deliveries.
        from->setChecked(true);
        to->setChecked(true);
        d->SpeedButton1Click();
        const QStringList customers = values(w, "wldwbh");
        // Without this check an empty report would pass the next one.
        EXPECT_FALSE(customers.isEmpty()) << name;
        EXPECT_FALSE(customers.contains(QStringLiteral("W9"))) << name;
    }
}

TEST_F(Details, AveragePriceIsTotalAmountOverTotalQuantityAndEmptyForNone) {
    frames::ReportWindowFrame* w = query("spxshz");
    EXPECT_TRUE(rec->texts().isEmpty()) << rec->lastText().toStdString();
    const QStringList avg = values(w, "avgdj");
    ASSERT_EQ(avg.size(), 3);
    EXPECT_DOUBLE_EQ(avg[0].toDouble(), 18); // (20 + 160) / (2 + 8), not (10 + 20) / 2
    // Row 2 is P3 with a total quantity of 0. The average has to be null and not 0 or a division
    // error, and the grid shows the null as an empty cell.
    EXPECT_TRUE(w->ADOQuery1->value(2, w->ADOQuery1->fieldIndex(QStringLiteral("avgdj"))).isNull());
    EXPECT_EQ(w->DBGridEh1->model()->index(2, w->DBGridEh1->columnIndex("avgdj")).data().toString(), QString());
    // The cost is the product's now, null as 0.
    EXPECT_EQ(values(w, "avgcbj"), (QStringList{"4", "0", "1"}));
    // Profit is amount less cost times quantity: P1 180 - 4 x 10 = 140, P2 15 - 0 x 3 = 15, P3 7 -
    // 1 x 0 = 7.
    EXPECT_EQ(values(w, "xsmlwqs"), (QStringList{"140", "15", "7"}));

    frames::ReportWindowFrame* detail = query("spxsmx");
    EXPECT_TRUE(rec->texts().isEmpty()) << rec->lastText().toStdString();
    db::Query* q = detail->ADOQuery1;
    // Row 1 is the second D1 line, 8 x 20. In a listing of lines the average is that of the one
    // line, 160 / 8 = 20.
    EXPECT_DOUBLE_EQ(q->value(1, q->fieldIndex(QStringLiteral("avgdj"))).toDouble(), 20);
    EXPECT_TRUE(q->value(3, q->fieldIndex(QStringLiteral("avgdj"))).isNull()); // the line of quantity 0
    EXPECT_DOUBLE_EQ(q->value(3, q->fieldIndex(QStringLiteral("xsmlwqs"))).toDouble(), 7);
}

// Each footer has two rows, a label in row 0 and the figure in row 1. The expected sum is added up
// from the listed rows, so this holds for whatever SetUp stores.
TEST_F(Details, FootersSumAndCountTheListedRows) {
    for (const char* name : {"spxsmx", "khxsmx", "spxshz", "khxshz"}) {
        frames::ReportWindowFrame* w = query(name);
        const int n = w->ADOQuery1->recordCount();
        // With no rows each sum would be 0 and the comparison would prove little.
        ASSERT_GT(n, 0) << name;
        // khxshz is the one report of the four without a row count under its first column.
        const bool counts = QLatin1String(name) != QLatin1String("khxshz");
        EXPECT_EQ(w->DBGridEh1->footerValue(0, 0), counts ? QStringLiteral("记录数") : QString()) << name;
        EXPECT_EQ(w->DBGridEh1->footerValue(0, 1), counts ? QString::number(n) : QString()) << name;
        for (const char* field : {"sumsl", "sumcbje", "sumwqsje", "xsmlwqs"}) {
            double sum = 0;
            for (const QString& v : values(w, field))
                sum += v.toDouble();
            const int col = w->DBGridEh1->columnIndex(field);
            ASSERT_GE(col, 0) << name << field;
            EXPECT_EQ(w->DBGridEh1->footerValue(col, 0), QLatin1String(field) == QLatin1String("sumsl")
                                                             ? QStringLiteral("总计")
                                                             : QStringLiteral("总额"));
            EXPECT_DOUBLE_EQ(w->DBGridEh1->footerValue(col, 1).toDouble(), sum) << name << " " << field;
        }
    }
}

TEST_F(Details, DetailRowsColouredByTheirDelivery) {
    frames::ReportWindowFrame* w = query("spxsmx");
    // The colour checks below go by row number, so the order of audited and unaudited rows is made
    // sure of first.
    ASSERT_EQ(values(w, "sfsh"), (QStringList{"Y", "Y", "N", "N"}));
    auto* m = w->DBGridEh1->model();
    // Row 0 is the current row, drawn white.
    EXPECT_EQ(m->index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
    // D2 is neither audited nor voided, so the model gives no colour at all and the view uses its
    // own.
    EXPECT_FALSE(m->index(2, 1).data(Qt::ForegroundRole).isValid());
    // The summaries have no delivery colours.
    frames::ReportWindowFrame* summary = query("spxshz");
    EXPECT_FALSE(summary->DBGridEh1->model()->index(1, 1).data(Qt::ForegroundRole).isValid());
}

// The settings in which the four reports differ from one another, read from the descriptor and the
// grid without running a query.
TEST_F(Details, DeparturesOfTheMembers) {
    struct Departure {
        const char* name;
        int chooser;
        bool colours;
        int columns;
    };
    for (const Departure& d : {Departure{"spxsmx", 180, true, 31}, Departure{"khxsmx", 180, true, 31},
                               Departure{"spxshz", 180, false, 13}, Departure{"khxshz", 0, false, 8}}) {
        frames::ReportWindowFrame* w = open(d.name);
        EXPECT_EQ(w->descriptor().chooserWidth, d.chooser) << d.name;
        EXPECT_EQ(w->descriptor().statusColours, d.colours) << d.name;
        EXPECT_EQ(w->DBGridEh1->columns().size(), d.columns) << d.name;
    }
}

TEST_F(Details, ExportOfADetailWritesEveryRowAndBothFooters) {
    frames::ReportWindowFrame* w = query("khxsmx");
    const QString path = homeFile(QStringLiteral("detail.xlsx"));
    // The answer for the file dialog has to be in place before the click that asks for it.
    rec->chooseFile(path);
    w->SpeedButton3Click();
    bool ok = false;
    const office::SheetRows rows = office::readXlsx(path, &ok);
    ASSERT_TRUE(ok);
    const int n = w->ADOQuery1->recordCount();
    // Two rows stand above the data and two footer rows below it, so the 4 lines make 8 rows in
    // the sheet.
    ASSERT_EQ(rows.size(), 2 + n + 2);
    EXPECT_EQ(rows[0][0].toString(), QStringLiteral("客户销售明细表"));
    const int amount = w->DBGridEh1->columnIndex("sumwqsje");
    EXPECT_EQ(rows[2 + n][amount].toString(), QStringLiteral("总额"));
    EXPECT_DOUBLE_EQ(rows[2 + n + 1][amount].toDouble(), 20 + 160 + 15 + 7);
    // Column 0 of the last row holds the row count, not a sum.
    EXPECT_DOUBLE_EQ(rows[2 + n + 1][0].toDouble(), n);
}

} // namespace

namespace {

// Pictures for a person to look at, where INVFREE_SHOTS points: a detail with its rows and
// its printed first page.
TEST_F(Details, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    // The test writes files only on request, so an ordinary run skips it.
    if (dir.isEmpty()) GTEST_SKIP() << "INVFREE_SHOTS not set";
    QDir().mkpath(dir);
    for (const char* name : {"spxsmx", "khxshz"}) {
        frames::ReportWindowFrame* w = query(name);
        w->resize(1200, 400);
        // Lets the resize and the repaint take place before the window is grabbed.
        QApplication::processEvents();
        w->grab().save(dir + QStringLiteral("/%1-rows.png").arg(QLatin1String(name)));
        w->N1Click();
        const QString pdf = dir + QStringLiteral("/%1.pdf").arg(QLatin1String(name));
        ASSERT_TRUE(w->frReport1->exportPdf(pdf));
        // The exit code is not looked at, so a machine without pdftoppm still passes and just has
        // no page pictures.
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                           dir + QStringLiteral("/%1-page").arg(QLatin1String(name))});
    }
}

} // namespace
