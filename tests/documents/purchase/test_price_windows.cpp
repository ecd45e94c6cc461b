/*
 * Runs the purchase price analysis and price history windows over a small set of receipts and
 * checks their rows, footers, filters, date boxes and rendered pictures. The fixture dates its
 * four receipts relative to today, so the dialogs' default range, the current month, leaves two of
 * them to count: one of the others is voided and one lies in the month before. Each test opens a
 * window by its class name, answers the modal query dialog, and then reads ADOQuery1, the grid or
 * the dialog's own boxes.
 */
#include "windows.h"

#include "documents/purchase/sp_cgjgfxb.h"
#include "documents/purchase/sp_splsjgb.h"
#include "frames/report_query.h"
#include "platform/db/sql_helpers.h"
#include "platform/report/report.h"

#include <QCoreApplication>

#include <QCheckBox>

namespace {

// The month is shifted before the day is put in, so one month back from January gives December of
// the year before. The day must exist in the month reached, or QDate is invalid and the date text
// is empty.
QString day(int d, int monthsBack = 0) {
    const QDate t = QDate::currentDate().addMonths(-monthsBack);
    return QDate(t.year(), t.month(), d).toString("yyyy-MM-dd") + " 00:00:00";
}

// Goes to the first of the next month and back one day, which gets every month length right: in
// February 2024 that is 2024-03-01 less one day, 2024-02-29. The late hour puts the receipt
// outside a range that ends at midnight as the last day begins.
QString lastDay() {
    const QDate t = QDate::currentDate();
    return QDate(t.year(), t.month(), 1).addMonths(1).addDays(-1).toString("yyyy-MM-dd") + " 23:59:00";
}

void untickDates(frames::ReportQueryFrame& d) {
    for (const char* name : {"DateTimePicker1", "DateTimePicker2"})
        d.findChild<frames::DateTimePicker*>(name)->setChecked(false);
}

} // namespace

class PriceWindowsTest : public ReportWindowsTest {
protected:
    void SetUp() override {
        ReportWindowsTest::SetUp();
        product("P1", "螺丝");
        product("P2", "螺母");
        partner("G001", "现用名");
        Doc d;
        d.djbh = "CJ1";
        d.kdrq = day(1);
        doc(d, {{"P1", 10, 5}, {"P2", 1, 10}});
        d.djbh = "CJ2";
        d.kdrq = lastDay();
        doc(d, {{"P1", 30, 7}});
        // Voided, with a price of 99 that would show as P1's highest if it counted.
        d.djbh = "CJ3";
        d.kdrq = day(3);
        d.sfzf = "Y";
        doc(d, {{"P1", 1, 99}});
        d.djbh = "CJ0";
        d.kdrq = day(15, 1);
        // The same Doc is reused, so the voided mark of CJ3 would carry over to this receipt.
        d.sfzf = "N";
        doc(d, {{"P1", 1, 2}});
    }
};

TEST_F(PriceWindowsTest, AnalysisWithTheDefaultsCoversTheCurrentMonth) {
    auto* w = open<Tsp_cgjgfxb_frm>("Tsp_cgjgfxb_frm");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "采购价格分析表");
    EXPECT_EQ(w->ADOQuery1->recordCount(), 0);
    query(*w);
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->lastText().toStdString();
    // P1's average is weighted by quantity: (10*5 + 30*7) / 40 = 6.5, where a plain mean of the
    // two prices would give 6.
    EXPECT_EQ(rowsText(*w->ADOQuery1, {"spbh", "spmc", "wavgdj", "wmaxdj", "wmindj", "avgwqszjdj"}),
              "P1|螺丝|6.5|7|5|7;P2|螺母|10|10|10|10");
    // Without dates the older receipt counts too.
    query(*w, untickDates);
    EXPECT_EQ(rowsText(*w->ADOQuery1, {"spbh", "wmindj"}), "P1|2;P2|10");
    // The supplier name is compared with the partner's current one.
    query(*w, [](frames::ReportQueryFrame& d) { setText(d, "Edit56", "甲供"); });
    EXPECT_EQ(w->ADOQuery1->recordCount(), 0);
    query(*w, [](frames::ReportQueryFrame& d) { setText(d, "Edit56", "现用"); });
    EXPECT_EQ(w->ADOQuery1->recordCount(), 2);
}

TEST_F(PriceWindowsTest, HistoryListsEachLineNewestFirst) {
    auto* w = open<Tsp_splsjgb_frm>("Tsp_splsjgb_frm");
    ASSERT_NE(w, nullptr);
    query(*w);
    EXPECT_EQ(rowsText(*w->ADOQuery1, {"spbh", "djbh", "sl", "avgwqsdj", "sumwqsje"}),
              "P1|CJ2|30|7|210;P1|CJ1|10|5|50;P2|CJ1|1|10|10");
    // 30 + 10 + 1 pieces, and below it 210 + 50 + 10 in money; the first column counts the rows.
    EXPECT_EQ(w->DBGridEh1->footerValue(8, 1), "41");   // 数量
    EXPECT_EQ(w->DBGridEh1->footerValue(10, 1), "270"); // 金额
    EXPECT_EQ(w->DBGridEh1->footerValue(0, 1), "3");
    // The supplier name is the one the receipt keeps; a bad warehouse text keeps the rows.
    query(*w, [](frames::ReportQueryFrame& d) { setText(d, "Edit56", "甲供"); });
    EXPECT_EQ(w->ADOQuery1->recordCount(), 3);
    query(*w, [](frames::ReportQueryFrame& d) { setText(d, "ComboBox120", "\\主仓"); });
    EXPECT_EQ(rec->texts(), QStringList{"入库仓库不规范!"});
    EXPECT_EQ(w->ADOQuery1->recordCount(), 3);
}

// Pictures of the price reports with rows and their dialog, written where INVFREE_SHOTS points.
TEST_F(PriceWindowsTest, Screenshots) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP();
    for (const char* name : {"Tsp_cgjgfxb_frm", "Tsp_splsjgb_frm"}) {
        auto* w = open<frames::ReportWindowFrame>(name);
        ASSERT_NE(w, nullptr);
        w->resize(1100, 420);
        rec->onModal([&](QDialog* d) {
            d->show();
            QCoreApplication::processEvents();
            EXPECT_TRUE(d->grab().save(dir + "/" + d->metaObject()->className() + ".png"));
            // Runs the query after the dialog's picture is taken and before the modal call
            // returns, so the window has rows by the time it is grabbed itself.
            qobject_cast<frames::ReportQueryFrame*>(d)->SpeedButton1Click();
            d->hide();
            return int(QDialog::Rejected);
        });
        w->SpeedButton1Click();
        rec->onModal({});
        QCoreApplication::processEvents();
        EXPECT_TRUE(w->grab().save(dir + "/" + name + ".png"));
        rec->onModal([&](QDialog*) { return int(QDialog::Rejected); });
        w->N1Click();
        rec->onModal({});
        EXPECT_TRUE(w->frReport1->renderPage(0, 60).save(dir + "/" + name + "_print.png"));
    }
}

// Both date boxes show the long date.
TEST_F(PriceWindowsTest, DateBoxesShowTheLongDate) {
    for (const char* name : {"Tsp_cgjgfxb_frm", "Tsp_splsjgb_frm"}) {
        SCOPED_TRACE(name);
        auto* w = open<frames::ReportWindowFrame>(name);
        ASSERT_NE(w, nullptr);
        QStringList shown;
        rec->onModal([&](QDialog* d) {
            d->show();
            for (const char* box : {"DateTimePicker1", "DateTimePicker2"})
                shown << d->findChild<frames::DateTimePicker*>(box)->edit->text();
            return int(QDialog::Rejected);
        });
        w->SpeedButton1Click();
        rec->onModal({});
        const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
        EXPECT_EQ(shown, (QStringList{first.toString("yyyy年M月d日"),
                                      first.addMonths(1).addDays(-1).toString("yyyy年M月d日")}));
    }
}
