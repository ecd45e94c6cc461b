/*
 * Runs the three yearly purchase reports over a handful of receipts and checks rows, footers,
 * chart, printed page, exports and the export right. The receipts sit on the edges of months and
 * of the year, and one carries sfzf = Y, so the expected sums also prove what is left out. A test
 * opens a window, fills its query dialog through the base fixture's helpers and reads the result
 * from the query, the grid or the report objects. Dialogs and messages are handled by rec, so a
 * handler, file name or answer has to be set before the call that needs it.
 */
#include "windows.h"

#include "documents/purchase/sp_gysnfcgeb.h"
#include "documents/purchase/sp_nfcgeb.h"
#include "documents/purchase/sp_spnfcgeb.h"
#include "platform/chart/barchart.h"
#include "platform/db/sql_helpers.h"
#include "platform/office/workbook.h"
#include "platform/report/report.h"
#include "shell/sp_xslsz.h"
#include "platform/ui/apppaths.h"

#include <QAction>
#include <QDir>
#include <QImageReader>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

// Looks the column up by field name, so the tests do not depend on the column order. A missing
// field gives a text that no expected value equals, and the test fails with a readable message
// instead of using a bad index.
QString footer(grid::DBGrid& g, const char* field) {
    for (int c = 0; c < g.columns().size(); ++c)
        if (g.columns()[c].fieldName == QLatin1String(field)) return g.footerValue(c, 1);
    return QStringLiteral("<no column>");
}

// Returns the text the grid displays, which can differ from the stored value: a month without
// purchases is ~ in rowsText but 0 here.
QString cell(grid::DBGrid& g, int row, const char* field) {
    for (int c = 0; c < g.columns().size(); ++c)
        if (g.columns()[c].fieldName == QLatin1String(field)) return g.model()->index(row, c).data().toString();
    return QStringLiteral("<no column>");
}

} // namespace

class YearlyWindowsTest : public ReportWindowsTest {
protected:
    void SetUp() override {
        ReportWindowsTest::SetUp();
        product("P1", "螺丝");
        product("P2", "螺母");
        partner("G001", "甲供应商");
        partner("G002", "乙供应商", "华北");
        // One Doc is reused, so a field keeps its value until it is set again: CJ3, CJ4 and CJ5
        // still have supplier G002 and warehouse 分仓 from CJ2.
        Doc d;
        d.djbh = "CJ1";
        d.kdrq = "2023-01-05 00:00:00";
        // 10 × 5 + 2 × 3 = 56 is January's figure, 50 of it for P1 and 6 for P2. The receipt is
        // stamped at the first second of its day.
        doc(d, {{"P1", 10, 5}, {"P2", 2, 3}});
        d.djbh = "CJ2";
        // The last minute of a month: the 20 of this receipt has to land in March and not slip
        // into April.
        d.kdrq = "2023-03-31 23:59:00";
        d.wldwbh = "G002";
        d.wldwmc = "乙供应商";
        d.ckmc = "分仓";
        doc(d, {{"P1", 1, 20}});
        d.djbh = "CJ3";
        // The last minute of the year. Its 4 × 2.5 = 10 belongs to December 2023, while CJ4, one
        // minute later, already belongs to 2024 and would add 100 if the upper bound let it in.
        d.kdrq = "2023-12-31 23:59:00";
        doc(d, {{"P2", 4, 2.5}});
        d.djbh = "CJ4";
        d.kdrq = "2024-01-01 00:00:00";
        doc(d, {{"P2", 100, 1}});
        d.djbh = "CJ5";
        d.kdrq = "2023-06-01 00:00:00";
        // With this flag the receipt must not count. If it did, June would show 100 where the
        // tests expect an empty month.
        d.sfzf = "Y";
        doc(d, {{"P1", 100, 1}});
    }
};

TEST_F(YearlyWindowsTest, OverallOpensWithTwelveEmptyMonths) {
    auto* w = open<Tsp_nfcgeb_frm>("Tsp_nfcgeb_frm");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(sp_nfcgeb_frm, w);
    EXPECT_EQ(w->windowTitle(), "年份采购额表");
    // Before any query the list already has its twelve month rows, with ~ standing for a sum that
    // is null.
    EXPECT_EQ(rowsText(*w->ADOQuery1),
              "01月|~;02月|~;03月|~;04月|~;05月|~;06月|~;07月|~;08月|~;09月|~;10月|~;11月|~;12月|~");
    EXPECT_EQ(cell(*w->DBGridEh1, 0, "sumwqsje"), "0");
    // The footer under the month column counts rows, while the one under the amounts adds them up.
    EXPECT_EQ(footer(*w->DBGridEh1, "yearmonth"), "12");
    EXPECT_EQ(w->DBChart1->title(), "采购额图表");
    EXPECT_EQ(w->DBChart1->categories().size(), 12);
    EXPECT_EQ(w->DBChart1->seriesName(0), "采购额");
    EXPECT_EQ(w->YearlyReportTitle, "采购额表");
    // Four buttons: the fourth closes the window, and there is no column chooser.
    EXPECT_EQ(w->SpeedButton4->text(), "退出&Q");
    EXPECT_EQ(w->findChild<QPushButton*>("SpeedButton5"), nullptr);
    EXPECT_EQ(w->DBGridEh1->frozenCols(), 0);
}

TEST_F(YearlyWindowsTest, ChoosingAYearFillsTheMonthsTheChartAndThePrintedTitle) {
    auto* w = open<Tsp_nfcgeb_frm>("Tsp_nfcgeb_frm");
    ASSERT_NE(w, nullptr);
    query(*w, [](frames::ReportQueryFrame& d) { setYear(d, 2023); });
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->lastText().toStdString();
    EXPECT_EQ(rowsText(*w->ADOQuery1, {"sumwqsje"}), "56;~;20;~;~;~;~;~;~;~;~;10");
    EXPECT_EQ(w->DBChart1->title(), "2023年采购额图表");
    EXPECT_EQ(w->YearlyReportTitle, "2023年采购额表");
    // The chart turns null months into 0, so there are twelve values and each bar stays at the
    // place of its month.
    EXPECT_EQ(w->DBChart1->seriesValues(0), (QList<double>{56, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 10}));
    // 56 + 20 + 10 = 86, with nothing from CJ4 or CJ5.
    EXPECT_EQ(footer(*w->DBGridEh1, "sumwqsje"), "86");

    // The printed report carries the title in Memo40 and the operator in Memo18.
    QString memo40, memo18;
    // The memo texts are copied while the preview is open and compared after it has closed. The
    // handler refers to the two local strings; the next query() call replaces and then clears it.
    rec->onModal([&](QDialog*) {
        memo40 = w->frReport1->findObject("Memo40") ? w->frReport1->findObject("Memo40")->text : "<none>";
        memo18 = w->frReport1->findObject("Memo18") ? w->frReport1->findObject("Memo18")->text : "<none>";
        return int(QDialog::Rejected);
    });
    w->N1Click();
    EXPECT_EQ(memo40, "2023年采购额表");
    EXPECT_EQ(memo18, "管理员");

    // Another warehouse text: only the receipts of the branch warehouse.
    query(*w, [](frames::ReportQueryFrame& d) {
        setYear(d, 2023);
        setText(d, "ComboBox120", "/分仓/");
    });
    // January's 56 came from CJ1, which kept the warehouse Doc starts with, so it drops out. CJ2
    // and CJ3 were both booked to 分仓 and stay.
    EXPECT_EQ(rowsText(*w->ADOQuery1, {"sumwqsje"}), "~;~;20;~;~;~;~;~;~;~;~;10");
}

TEST_F(YearlyWindowsTest, AMalformedWarehouseTextKeepsTheRows) {
    auto* w = open<Tsp_nfcgeb_frm>("Tsp_nfcgeb_frm");
    ASSERT_NE(w, nullptr);
    query(*w, [](frames::ReportQueryFrame& d) { setYear(d, 2023); });
    // The second query asks for another year, so a title or row that had moved on in spite of the
    // refusal would show. Its warehouse text lacks the leading slash that the accepted form has.
    query(*w, [](frames::ReportQueryFrame& d) {
        setYear(d, 2024);
        setText(d, "ComboBox120", "主仓/");
    });
    EXPECT_EQ(rec->texts(), QStringList{"入库仓库不规范!"});
    EXPECT_EQ(w->DBChart1->title(), "2023年采购额图表");
    EXPECT_EQ(rowsText(*w->ADOQuery1, {"sumwqsje"}).section(';', 0, 0), "56");
}

TEST_F(YearlyWindowsTest, TheChartIsSavedAsAPictureOfItsSize) {
    auto* w = open<Tsp_nfcgeb_frm>("Tsp_nfcgeb_frm");
    ASSERT_NE(w, nullptr);
    w->resize(900, 560);
    query(*w, [](frames::ReportQueryFrame& d) { setYear(d, 2023); });
    // The size is read after the query and right before saving, because both pictures are compared
    // with it. An empty size would make that comparison meaningless, hence the assertion.
    const QSize size = w->DBChart1->size();
    ASSERT_FALSE(size.isEmpty());
    // The name is chosen without an extension, and the file is expected as chart.bmp.
    rec->chooseFile(homeFile("chart"));
    w->MenuItem3->trigger();
    EXPECT_EQ(rec->texts(), QStringList{"图像导出成功!"});
    QImageReader bmp(homeFile("chart.bmp"));
    EXPECT_EQ(bmp.format(), "bmp");
    EXPECT_EQ(bmp.size(), size);
    // The chart also writes PNG pictures.
    ASSERT_TRUE(w->DBChart1->savePicture(homeFile("chart.png")));
    QImageReader png(homeFile("chart.png"));
    EXPECT_EQ(png.format(), "png");
    EXPECT_EQ(png.size(), size);
    // Saying No to replacing it leaves the file and shows nothing more.
    const QFileInfo before(homeFile("chart.bmp"));
    // The length is taken before the second attempt and compared through a new QFileInfo
    // afterwards, because a QFileInfo object may keep what it has read.
    const qint64 bytes = before.size();
    // Clears the success message of the first save, so that texts() holds just what the second
    // attempt says.
    rec->clear();
    rec->chooseFile(homeFile("chart.bmp"));
    rec->answerNo();
    w->MenuItem3->trigger();
    EXPECT_EQ(rec->texts(), QStringList{"这个图像已经存在,要覆盖吗?"});
    EXPECT_EQ(QFileInfo(homeFile("chart.bmp")).size(), bytes);
}

TEST_F(YearlyWindowsTest, TheExportRightGuardsBothExportItems) {
    // The two entries differ in the digit after the underscore: with 2 the query button is on,
    // with 1 the export items stay off. An entry that is merely present is therefore not enough.
    login("00007", "张三", "04a8f1z_2/04a8f4z_1/");
    auto* w = open<Tsp_nfcgeb_frm>("Tsp_nfcgeb_frm");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->SpeedButton1->isEnabled());
    EXPECT_TRUE(w->SpeedButton3->isEnabled());
    EXPECT_FALSE(w->MenuItem1->isEnabled());
    EXPECT_FALSE(w->MenuItem3->isEnabled());
    EXPECT_FALSE(w->N1->isEnabled());
    // Calls the slot directly, past the disabled menu item, to show that the handler checks the
    // right itself. The file name is supplied so that a save, if it did go ahead, would leave
    // chart.bmp behind.
    rec->chooseFile(homeFile("chart"));
    w->MenuItem3Click();
    EXPECT_FALSE(QFileInfo::exists(homeFile("chart.bmp")));
    delete w;

    // Now the export right alone: both export items come on while the query button goes off, so
    // neither right implies the other.
    login("00007", "张三", "04a8f4z_2/");
    w = open<Tsp_nfcgeb_frm>("Tsp_nfcgeb_frm");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->SpeedButton1->isEnabled());
    EXPECT_TRUE(w->MenuItem1->isEnabled());
    EXPECT_TRUE(w->MenuItem3->isEnabled());
}

TEST_F(YearlyWindowsTest, ProductReportRowsPerProductWithTwoLevelTitles) {
    auto* w = open<Tsp_spnfcgeb_frm>("Tsp_spnfcgeb_frm");
    ASSERT_NE(w, nullptr);
    // Unlike the overall report, which lists its twelve months at once, this one is empty until a
    // query has run.
    EXPECT_EQ(w->ADOQuery1->recordCount(), 0);
    query(*w, [](frames::ReportQueryFrame& d) { setYear(d, 2023); });
    // P1 has 50 + 20 = 70 and P2 has 6 + 10 = 16. The 100 of P1 in CJ5 and the 100 of P2 in CJ4
    // are both absent.
    EXPECT_EQ(rowsText(*w->ADOQuery1, {"spbh", "spmc", "allyear", "month01", "month03", "month12"}),
              "P1|螺丝|70|50|20|~;P2|螺母|16|6|~|10");
    // A month without purchases reads as zero.
    EXPECT_EQ(cell(*w->DBGridEh1, 0, "month12"), "0");
    // The bar separates the two levels of the title: the shared heading above and the month or
    // whole year below.
    EXPECT_EQ(w->DBGridEh1->columnByField("month03")->title, "采购额|03月");
    EXPECT_EQ(w->DBGridEh1->columnByField("allyear")->title, "采购额|全年");
    EXPECT_EQ(footer(*w->DBGridEh1, "allyear"), "86");
    EXPECT_EQ(footer(*w->DBGridEh1, "spbh"), "2");
    EXPECT_EQ(w->DBGridEh1->frozenCols(), 2);

    // The supplier name compared is the one kept on the receipt.
    query(*w, [](frames::ReportQueryFrame& d) {
        setYear(d, 2023);
        // Part of the name is enough: 乙 finds CJ2 and CJ3, which leaves 20 for P1 and 10 for P2.
        setText(d, "Edit56", "乙");
    });
    EXPECT_EQ(rowsText(*w->ADOQuery1, {"spbh", "allyear"}), "P1|20;P2|10");
}

TEST_F(YearlyWindowsTest, SupplierReportRowsPerSupplier) {
    auto* w = open<Tsp_gysnfcgeb_frm>("Tsp_gysnfcgeb_frm");
    ASSERT_NE(w, nullptr);
    query(*w, [](frames::ReportQueryFrame& d) {
        setYear(d, 2023);
        // Restricting the report to P1 removes the 6 of P2 from CJ1 and the whole of CJ3, so G001
        // shows 50 and G002 shows 20.
        setText(d, "Edit50", "P1");
    });
    EXPECT_TRUE(rec->messages().isEmpty());
    EXPECT_EQ(rowsText(*w->ADOQuery1, {"wldwbh", "wldwmc", "dqmc", "allyear", "month01", "month03"}),
              "G001|甲供应商|华东|50|50|~;G002|乙供应商|华北|20|~|20");
    EXPECT_EQ(footer(*w->DBGridEh1, "month01"), "50");
}

TEST_F(YearlyWindowsTest, EnterInTheYearBoxRunsTheQueryAndTheChooserIsWider) {
    auto* w = open<Tsp_spnfcgeb_frm>("Tsp_spnfcgeb_frm");
    ASSERT_NE(w, nullptr);
    // The handler presses no button of the dialog. The two rows found afterwards can only come
    // from the Return key in the year box.
    rec->onModal([&](QDialog* d) {
        d->show();
        setYear(*d, 2023);
        QTest::keyClick(d->findChild<QDateEdit*>("DateTimePicker1"), Qt::Key_Return);
        return int(QDialog::Rejected);
    });
    w->SpeedButton1Click();
    EXPECT_EQ(w->ADOQuery1->recordCount(), 2);

    // The width stays 0 unless the dialog is a Tsp_xslsz_frm, so the comparison below also checks
    // which dialog was opened.
    int width = 0;
    rec->onModal([&](QDialog* d) {
        if (auto* c = qobject_cast<Tsp_xslsz_frm*>(d)) width = c->ColumnChooserColumnWidth;
        return int(QDialog::Rejected);
    });
    w->SpeedButton4Click();
    EXPECT_EQ(width, 180);
    // The handler refers to the local width, so it must be gone before this function returns.
    rec->onModal({});
}

// Pictures of the yearly reports with rows, their dialogs, the printed page and the
// exported chart, written where INVFREE_SHOTS points.
TEST_F(YearlyWindowsTest, Screenshots) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP();
    for (const char* name : {"Tsp_nfcgeb_frm", "Tsp_spnfcgeb_frm", "Tsp_gysnfcgeb_frm"}) {
        auto* w = open<frames::ReportWindowFrame>(name);
        ASSERT_NE(w, nullptr);
        w->resize(1100, 480);
        QCoreApplication::processEvents();
        EXPECT_TRUE(w->grab().save(dir + "/" + name + "_empty.png"));
        rec->onModal([&](QDialog* d) {
            d->show();
            setYear(*d, 2023);
            QCoreApplication::processEvents();
            EXPECT_TRUE(d->grab().save(dir + "/" + d->metaObject()->className() + ".png"));
            // The dialog's own slot runs the query; the Rejected returned below merely ends the
            // modal call.
            qobject_cast<frames::ReportQueryFrame*>(d)->SpeedButton1Click();
            d->hide();
            return int(QDialog::Rejected);
        });
        w->SpeedButton1Click();
        rec->onModal({});
        QCoreApplication::processEvents();
        EXPECT_TRUE(w->grab().save(dir + "/" + name + ".png"));
        // Of the three windows, this is the one with a chart to save.
        if (auto* y = qobject_cast<Tsp_nfcgeb_frm*>(w)) {
            EXPECT_TRUE(y->DBChart1->savePicture(dir + "/" + name + "_chart.png"));
        }
        rec->onModal([&](QDialog*) { return int(QDialog::Rejected); });
        w->N1Click();
        rec->onModal({});
        // Rejecting the preview does not discard the prepared report, so its first page can still
        // be drawn here.
        EXPECT_TRUE(w->frReport1->renderPage(0, 60).save(dir + "/" + name + "_print.png"));
    }
}

// Each report prints its own title, column titles and the operator, not the bare fields.
TEST_F(YearlyWindowsTest, PrintedReportsCarryTheirTitleAndColumnTitles) {
    // The overall report is not in this table because its printed title is held in Memo40, checked
    // with the year in an earlier test, and not in Title1.
    const struct {
        const char* form;
        const char* title;
        const char* lastHeader;
    } cases[] = {
        {"Tsp_cgjgfxb_frm", "采购价格分析表", "最近进货日期"},
        {"Tsp_splsjgb_frm", "商品历史价格表", "金额"},
        {"Tsp_spnfcgeb_frm", "商品年份采购额表", "12月"},
        {"Tsp_gysnfcgeb_frm", "供应商年份采购额表", "12月"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        auto* w = open<frames::ReportWindowFrame>(c.form);
        ASSERT_NE(w, nullptr);
        QString title, memo18, header;
        rec->onModal([&](QDialog*) {
            auto text = [&](const char* name) {
                auto* o = w->frReport1->findObject(QString::fromLatin1(name));
                return o ? o->text : QStringLiteral("<none>");
            };
            title = text("Title1");
            memo18 = text("Memo18");
            // Walks Header1, Header2 and so on until a number is missing, which leaves the text of
            // the last one. Without any such object the text stays empty and the comparison below
            // fails.
            for (int i = 1; w->frReport1->findObject(QStringLiteral("Header%1").arg(i)); ++i)
                header = text(QStringLiteral("Header%1").arg(i).toLatin1().constData());
            return int(QDialog::Rejected);
        });
        w->N1Click();
        rec->onModal({});
        EXPECT_EQ(title, QString::fromUtf8(c.title));
        EXPECT_EQ(memo18, "管理员");
        EXPECT_EQ(header, QString::fromUtf8(c.lastHeader));
    }
}

// The list export writes the twelve months under its own title.
TEST_F(YearlyWindowsTest, TheListIsExportedUnderItsTitle) {
    auto* w = open<Tsp_nfcgeb_frm>("Tsp_nfcgeb_frm");
    ASSERT_NE(w, nullptr);
    query(*w, [](frames::ReportQueryFrame& d) { setYear(d, 2023); });
    const QString path = homeFile("年份采购额列表.xlsx");
    rec->chooseFile(path);
    w->MenuItem1->trigger();
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->lastText().toStdString();
    bool ok = false;
    const office::SheetRows rows = office::readXlsx(path, &ok);
    ASSERT_TRUE(ok);
    // A title row, a heading row and twelve months make 14 rows. Month m is at index m + 1, so 01月
    // is row 2 and 12月 is row 13.
    ASSERT_GE(rows.size(), 14);
    EXPECT_EQ(rows[0][0].toString(), "年份采购额列表");
    EXPECT_EQ(rows[1][0].toString(), "月份");
    EXPECT_EQ(rows[2][0].toString(), "01月");
    EXPECT_DOUBLE_EQ(rows[2][1].toDouble(), 56);
    EXPECT_EQ(rows[13][0].toString(), "12月");
    EXPECT_DOUBLE_EQ(rows[13][1].toDouble(), 10);
}

// A query that fails once the list has been emptied leaves no bars that the list lacks.
TEST_F(YearlyWindowsTest, AFailedQueryEmptiesTheChartWithTheList) {
    auto* w = open<Tsp_nfcgeb_frm>("Tsp_nfcgeb_frm");
    ASSERT_NE(w, nullptr);
    query(*w, [](frames::ReportQueryFrame& d) { setYear(d, 2023); });
    // Makes sure there are bars to lose; otherwise the empty chart at the end would prove nothing.
    ASSERT_EQ(w->DBChart1->categories().size(), 12);
    // Renaming a table the report reads makes the next query fail in the database, after the
    // dialog's input has been accepted.
    run(QStringLiteral("alter table sp_cgzhjlb rename to sp_cgzhjlb_gone"), {});
    query(*w, [](frames::ReportQueryFrame& d) { setYear(d, 2024); });
    EXPECT_EQ(rec->texts(), QStringList{"查询过程中出现错误!"});
    EXPECT_EQ(w->ADOQuery1->recordCount(), 0);
    EXPECT_TRUE(w->DBChart1->categories().isEmpty());
    // The titles stay those of the last query that ran.
    EXPECT_EQ(w->DBChart1->title(), "2023年采购额图表");
    EXPECT_EQ(w->YearlyReportTitle, "2023年采购额表");
}

// Without the export right the export button still opens its menu, whose items are off.
TEST_F(YearlyWindowsTest, TheExportButtonAlwaysOpensItsMenu) {
    login("00007", "张三", "04a8f1z_2/");
    auto* w = open<Tsp_nfcgeb_frm>("Tsp_nfcgeb_frm");
    ASSERT_NE(w, nullptr);
    auto* menu = w->findChild<QMenu*>("PopupMenu2");
    ASSERT_NE(menu, nullptr);
    // click() does nothing on a disabled button, so a visible menu also proves that the button is
    // enabled without the export right.
    w->SpeedButton3->click();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->actions(), (QList<QAction*>{w->MenuItem1, w->MenuItem3}));
    EXPECT_EQ(w->MenuItem1->text(), "年份采购额列表");
    EXPECT_EQ(w->MenuItem3->text(), "年份采购额图表");
    EXPECT_FALSE(w->MenuItem3->isEnabled());
    menu->hide();
}
