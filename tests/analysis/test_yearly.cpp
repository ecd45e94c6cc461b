/*
 * Checks the yearly reports against six deliveries placed at the edges of months and years, with
 * sums that can be followed by hand. The tests pick a year through the helper year(), which opens
 * a member, sets its dialog and runs it. They then compare the twelve months, the chart, the
 * titles and the footers, or for the matrix members one row per product or customer with a column
 * for each month. Several tests hold on to a window while year() runs again for the same member,
 * and rely on getting that same window back.
 */
#include "analysis_fixture.h"

#include "platform/chart/barchart.h"
#include "platform/report/report.h"

#include <QAction>
#include <QDateEdit>
#include <QDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QApplication>
#include <QDir>

namespace {

// Deliveries of 2024 and around it (P1 costs 4, P2 has none):
//   Y1 2024-02-29 23:59, W1: P1 1 x 10        Y2 2024-03-01 00:00, W1: P1 1 x 20
//   Y3 2024-12-31 23:59, W9: P2 2 x 15        Y4 2025-01-01 00:00, W1: P1 1 x 40
//   Y5 2024-05-10 voided, W1: P1 1 x 50       Y6 2024-06-10 audited, W1: P1 3 x 1 (below cost)
// W1 is now named "华通五金"; the deliveries write "W1名".
class Yearly : public AnalysisTest {
protected:
    // Fixed dates, unlike the rankings, because the tests choose the year themselves. Y1 and Y2
    // lie one minute apart across the end of a leap February, Y3 and Y4 across the turn of the
    // year, so a bound that is off by a day or cuts off the last hours moves a figure.
    void SetUp() override {
        AnalysisTest::SetUp();
        run(QStringLiteral("insert into sp_spb (spbh,spmc,spcbj) values ('P1','螺丝',4),('P2','螺母',null)"), {});
        run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc) values ('W1','华通五金')"), {});
        delivery("Y1", QDateTime(QDate(2024, 2, 29), QTime(23, 59)), "甲", "W1");
        line("Y1", "P1", 1, 10);
        delivery("Y2", QDateTime(QDate(2024, 3, 1), QTime(0, 0)), "甲", "W1");
        line("Y2", "P1", 1, 20);
        delivery("Y3", QDateTime(QDate(2024, 12, 31), QTime(23, 59)), "乙", "W9");
        line("Y3", "P2", 2, 15);
        delivery("Y4", QDateTime(QDate(2025, 1, 1), QTime(0, 0)), "甲", "W1");
        line("Y4", "P1", 1, 40);
        delivery("Y5", QDateTime(QDate(2024, 5, 10), QTime(0, 0)), "甲", "W1", "N", "Y");
        line("Y5", "P1", 1, 50);
        // 3 pieces at 1 against a cost of 4 each: amount 3, profit 3 - 12 = -9.
        delivery("Y6", QDateTime(QDate(2024, 6, 10), QTime(0, 0)), "甲", "W1", "Y");
        line("Y6", "P1", 3, 1);
    }

    // Runs the member's dialog for the day's year with the inputs set after the defaults.
    frames::ReportWindowFrame* year(const char* name, const QDate& day,
                                    std::initializer_list<std::pair<const char*, QString>> in = {}) {
        // For members whose dialog has a QDateEdit named DateTimePicker1. The window is returned
        // whether or not the dialog accepted its inputs, so the caller has to look at rec to know.
        frames::ReportWindowFrame* w = open(name);
        auto d = dialog(name);
        d->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->setDate(day);
        for (const auto& [box, text] : in)
            setText(d.get(), QString::fromLatin1(box), text);
        d->SpeedButton1Click();
        return w;
    }

    // The months' figures, "-" for none.
    static QStringList figures(frames::ReportWindowFrame* w, const char* field) {
        // The dash keeps a month without a figure apart from one whose figure is 0.
        QStringList out;
        for (const QString& v : values(w, field))
            out << (v.isEmpty() ? QStringLiteral("-") : v);
        return out;
    }
};

// Builds the list that figures() should give: {2, "10"} goes to index 1 and the months not named
// stay "-". Months must lie between 1 and 12.
QStringList months(std::initializer_list<std::pair<int, const char*>> set) {
    QStringList out(12, QStringLiteral("-"));
    for (const auto& [m, v] : set)
        out[m - 1] = QString::fromLatin1(v);
    return out;
}

TEST_F(Yearly, MonthsCountTheirWholeDaysOfTheChosenYear) {
    // Any day of 2024 chooses the whole year.
    for (const QDate& day : {QDate(2024, 1, 1), QDate(2024, 7, 15), QDate(2024, 12, 31)}) {
        frames::ReportWindowFrame* w = year("nfxseb", day);
        EXPECT_TRUE(rec->texts().isEmpty()) << rec->lastText().toStdString();
        EXPECT_EQ(values(w, "yearmonth").value(0), QStringLiteral("01月"));
        EXPECT_EQ(values(w, "yearmonth").value(11), QStringLiteral("12月"));
        // February has Y1, March Y2, June Y6 with 3 x 1 and December Y3 with 2 x 15. Together they
        // make the footer's 63; the voided 50 of May and the 40 of 2025 are left out.
        EXPECT_EQ(figures(w, "sumwqsje"), months({{2, "10"}, {3, "20"}, {6, "3"}, {12, "30"}}));
        EXPECT_EQ(w->DBGridEh1->footerValue(0, 1), QStringLiteral("12"));
        EXPECT_DOUBLE_EQ(w->DBGridEh1->footerValue(1, 1).toDouble(), 63);
    }
    // Profit with today's cost: no cost counts the whole amount, a sale below cost is negative.
    frames::ReportWindowFrame* w = year("nfxslrb", QDate(2024, 3, 3));
    // P1 costs 4 a piece: 10 - 4, 20 - 4 and 3 - 12. P2 has no cost, so December keeps its 30.
    EXPECT_EQ(figures(w, "xsmlwqs"), months({{2, "6"}, {3, "16"}, {6, "-9"}, {12, "30"}}));
    // The chart has no gaps: months that are empty in the list are drawn as 0.
    EXPECT_EQ(w->DBChart1->seriesValues(0), (QList<double>{0, 6, 16, 0, 0, -9, 0, 0, 0, 0, 0, 30}));
    // The deliveries of 1 January 2025 belong to 2025.
    w = year("nfxseb", QDate(2025, 6, 1));
    EXPECT_EQ(figures(w, "sumwqsje"), months({{1, "40"}}));
}

TEST_F(Yearly, AYearWithoutDeliveriesShowsTwelveMonthsOfZero) {
    frames::ReportWindowFrame* w = year("nfxseb", QDate(2023, 5, 5));
    ASSERT_EQ(w->ADOQuery1->recordCount(), 12);
    EXPECT_EQ(figures(w, "sumwqsje"), months({}));
    // Row 3 is April. The data hold no value there, yet the grid's cell shows 0.
    EXPECT_EQ(w->DBGridEh1->model()->index(3, 1).data().toString(), QStringLiteral("0"));
    EXPECT_EQ(w->DBGridEh1->footerValue(0, 1), QStringLiteral("12"));
}

TEST_F(Yearly, TitlesOfTheChartAndThePrintedListFollowTheYear) {
    frames::ReportWindowFrame* w = open("nfxseb");
    EXPECT_EQ(w->DBChart1->title(), QStringLiteral("销售额图表"));
    QString memo40;
    // Runs while the preview is open, which is when the memo carries its text, and rejects the
    // dialog so that N1Click() returns. It stays in place for the second print below.
    rec->onModal([&](QDialog*) {
        memo40 = w->frReport1->findObject(QStringLiteral("Memo40"))->memoText();
        return int(QDialog::Rejected);
    });
    w->N1Click();
    EXPECT_EQ(memo40, QStringLiteral("销售额表"));
    // The result is not needed: w is the same window, now showing 2024.
    year("nfxseb", QDate(2024, 2, 2));
    EXPECT_EQ(w->DBChart1->title(), QStringLiteral("2024年销售额图表"));
    w->N1Click();
    EXPECT_EQ(memo40, QStringLiteral("2024年销售额表"));
    frames::ReportWindowFrame* profit = year("nfxslrb", QDate(2024, 2, 2));
    EXPECT_EQ(profit->DBChart1->title(), QStringLiteral("2024年销售利润图表"));
    EXPECT_EQ(profit->YearlyReportTitle, QStringLiteral("2024年销售利润表"));
    EXPECT_EQ(profit->MenuItem1->text(), QStringLiteral("年份销售利润列表"));
    EXPECT_EQ(profit->MenuItem3->text(), QStringLiteral("年份销售利润图表"));
}

TEST_F(Yearly, TheChartIsSavedAsABitmapOfItsSize) {
    frames::ReportWindowFrame* w = year("nfxseb", QDate(2024, 2, 2));
    w->resize(900, 560);
    // Lets the new size reach the chart before it is read, since the pictures are compared with
    // it.
    QApplication::processEvents();
    const QSize size = w->DBChart1->size();
    struct Name {
        const char* chosen;
        const char* written;
    };
    // The ending is added unless the name already has it in either case. "cbmp" lacks the dot and
    // "d.png" has another ending, so both get .bmp.
    for (const Name& n :
         {Name{"a", "a.bmp"}, Name{"b.BMP", "b.BMP"}, Name{"cbmp", "cbmp.bmp"}, Name{"d.png", "d.png.bmp"}}) {
        rec->clear();
        rec->chooseFile(homeFile(QString::fromLatin1(n.chosen)));
        w->MenuItem3->trigger();
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("图像导出成功!")}) << n.chosen;
        QImageReader bmp(homeFile(QString::fromLatin1(n.written)));
        EXPECT_EQ(bmp.format(), "bmp") << n.written;
        EXPECT_EQ(bmp.size(), size) << n.written;
    }
    // An existing file and the answer No: nothing written, nothing more said.
    const qint64 bytes = QFileInfo(homeFile(QStringLiteral("a.bmp"))).size();
    // The same picture written again would have the same size, so the time of the last change is
    // compared as well.
    const QDateTime written = QFileInfo(homeFile(QStringLiteral("a.bmp"))).lastModified();
    rec->clear();
    rec->chooseFile(homeFile(QStringLiteral("a")));
    rec->answerNo();
    w->MenuItem3->trigger();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("这个图像已经存在,要覆盖吗?")});
    EXPECT_EQ(QFileInfo(homeFile(QStringLiteral("a.bmp"))).size(), bytes);
    EXPECT_EQ(QFileInfo(homeFile(QStringLiteral("a.bmp"))).lastModified(), written);
}

struct MatrixCase {
    const char* member;
    const char* key;
    QStringList rows;
    QList<double> allyear; // per row
};
// Names the case in a failure by its member instead of dumping its bytes.
void PrintTo(const MatrixCase& c, std::ostream* os) { *os << c.member; }

// For 2024, P1 sold 1 + 1 + 3 = 5 pieces for 10 + 20 + 3 = 33 with a profit of 6 + 16 - 9 = 13; P2
// sold 2 for 30 without a cost. W1 bought only P1 and W9 only P2, so the customers show the same
// figures.
const MatrixCase kMatrix[] = {
    {"spnfxslb", "spbh", {"P1", "P2"}, {5, 2}},      {"spnfxseb", "spbh", {"P1", "P2"}, {33, 30}},
    {"spnfxslrb", "spbh", {"P1", "P2"}, {13, 30}},   {"khnfxseb", "wldwbh", {"W1", "W9"}, {33, 30}},
    {"khnfxslrb", "wldwbh", {"W1", "W9"}, {13, 30}},
};

class MatrixRows : public Yearly, public ::testing::WithParamInterface<MatrixCase> {};

TEST_P(MatrixRows, TheYearIsTheSumOfItsMonthsInEveryRowAndFooter) {
    const MatrixCase& c = GetParam();
    frames::ReportWindowFrame* w = year(c.member, QDate(2024, 8, 8));
    EXPECT_TRUE(rec->texts().isEmpty()) << rec->lastText().toStdString();
    EXPECT_EQ(values(w, c.key), c.rows);
    db::Query* q = w->ADOQuery1;
    for (int r = 0; r < q->recordCount(); ++r) {
        double sum = 0;
        // The fields are numbered with two digits, month01 to month12. Adding them up checks the
        // year's column against its parts and not just against the expected figure.
        for (int m = 1; m <= 12; ++m)
            sum +=
                q->value(r, q->fieldIndex(QStringLiteral("month%1").arg(m, 2, 10, QLatin1Char('0')))).toDouble();
        EXPECT_DOUBLE_EQ(q->value(r, q->fieldIndex(QStringLiteral("allyear"))).toDouble(), c.allyear.value(r))
            << r;
        EXPECT_DOUBLE_EQ(sum, c.allyear.value(r)) << r;
    }
    double months = 0;
    for (int m = 1; m <= 12; ++m)
        months += w->DBGridEh1
                      ->footerValue(
                          w->DBGridEh1->columnIndex(QStringLiteral("month%1").arg(m, 2, 10, QLatin1Char('0'))), 1)
                      .toDouble();
    // The footers must agree both across and down: for spnfxseb the twelve month footers add up to
    // 63, and so do the rows, 33 + 30.
    const double all = w->DBGridEh1->footerValue(w->DBGridEh1->columnIndex("allyear"), 1).toDouble();
    EXPECT_DOUBLE_EQ(all, months);
    EXPECT_DOUBLE_EQ(all, c.allyear.value(0) + c.allyear.value(1));
    EXPECT_EQ(w->DBGridEh1->footerValue(0, 1), QString::number(c.rows.size()));
}

INSTANTIATE_TEST_SUITE_P(Members, MatrixRows, ::testing::ValuesIn(kMatrix));

TEST_F(Yearly, MatrixTitlesMasksAndChooserWidths) {
    struct Shape {
        const char* member;
        const char* upper;
        frames::Mask mask;
        const char* footer;
        int chooser;
    };
    for (const Shape& s : {Shape{"spnfxslb", "销售量", frames::Mask::Quantity, "总计", 0},
                           Shape{"spnfxseb", "销售额", frames::Mask::Amount, "总额", 180},
                           Shape{"spnfxslrb", "销售利润", frames::Mask::Amount, "总额", 180},
                           Shape{"khnfxseb", "销售额", frames::Mask::Amount, "总额", 180},
                           Shape{"khnfxslrb", "销售利润", frames::Mask::Amount, "总额", 180}}) {
        frames::ReportWindowFrame* w = open(s.member);
        const QList<frames::Column>& cols = w->descriptor().columns;
        // Stays -1 when there is no such column, and the fatal check below then stops the test
        // before cols is indexed with it.
        int at = -1;
        for (int i = 0; i < cols.size(); ++i)
            if (cols[i].field == QLatin1String("allyear")) at = i;
        ASSERT_GE(at, 0) << s.member;
        // The bar parts the upper title, shared by the thirteen columns, from the lower one. The
        // year comes first and the months follow directly, so month12 lies at at + 12.
        EXPECT_EQ(cols[at].title, QString::fromUtf8(s.upper) + QStringLiteral("|全年"));
        EXPECT_EQ(cols[at + 1].title, QString::fromUtf8(s.upper) + QStringLiteral("|01月"));
        EXPECT_EQ(cols[at + 12].field, QStringLiteral("month12"));
        EXPECT_EQ(cols[at + 12].mask, s.mask) << s.member;
        EXPECT_EQ(cols[at].footerLabel, QString::fromUtf8(s.footer)) << s.member;
        EXPECT_EQ(w->descriptor().chooserWidth, s.chooser) << s.member;
        EXPECT_EQ(w->DBGridEh1->frozenCols(), 2);
    }
}

TEST_F(Yearly, TheCustomerYearlyTestsThePartnersNameNow) {
    // This is the name written in W1's deliveries, but the customer report looks at sp_wldwb,
    // where W1 is now 华通五金. Hence no rows, and no message either.
    frames::ReportWindowFrame* w = year("khnfxseb", QDate(2024, 1, 1), {{"Edit56", QStringLiteral("W1名")}});
    EXPECT_TRUE(rec->texts().isEmpty()) << rec->lastText().toStdString();
    EXPECT_EQ(w->ADOQuery1->recordCount(), 0);
    w = year("khnfxseb", QDate(2024, 1, 1), {{"Edit56", QStringLiteral("华通")}});
    EXPECT_EQ(values(w, "wldwbh"), QStringList{QStringLiteral("W1")});
    EXPECT_EQ(values(w, "wldwmc"), QStringList{QStringLiteral("华通五金")});
    // The product yearly tests the delivery's copy.
    w = year("spnfxseb", QDate(2024, 1, 1), {{"Edit56", QStringLiteral("W1名")}});
    EXPECT_EQ(values(w, "spbh"), QStringList{QStringLiteral("P1")});
    // The warehouse list narrows every part alike.
    w = year("spnfxseb", QDate(2024, 1, 1), {{"ComboBox120", QStringLiteral("\\甲\\")}});
    EXPECT_EQ(values(w, "spbh"), QStringList{QStringLiteral("P2")});
    rec->clear();
    // The refused list runs no query, so w still shows P2 from the call before.
    year("spnfxseb", QDate(2024, 1, 1), {{"ComboBox120", QStringLiteral("甲/")}});
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("出库仓库不规范!")});
    EXPECT_EQ(values(w, "spbh"), QStringList{QStringLiteral("P2")});
}

// Pictures for a person to look at, where INVFREE_SHOTS points: the twelve months beside their
// chart and the product matrix with its two-level titles, over the year's deliveries.
TEST_F(Yearly, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    // Without a folder there is nothing to compare, so an ordinary run skips this test.
    if (dir.isEmpty()) GTEST_SKIP() << "INVFREE_SHOTS not set";
    QDir().mkpath(dir);
    for (const char* name : {"nfxseb", "spnfxseb"}) {
        frames::ReportWindowFrame* w = year(name, QDate(2024, 6, 6));
        w->resize(1200, 500);
        // The resized window is laid out before it is grabbed.
        QApplication::processEvents();
        w->grab().save(dir + QStringLiteral("/%1.png").arg(QLatin1String(name)));
    }
}

} // namespace
