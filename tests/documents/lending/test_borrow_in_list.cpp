/*
 * Opens the borrow-in list on documents put straight into the tables, and checks both its
 * description and its printout. The rows have to be stored before list() is called, because the
 * tests never ask the window to reload. The description is compared with written-out column names
 * and captions; the printout is built by preparePrint, then read back as PDF text.
 */
#include "documents/gifts/test_gift_lists_fixture.h"

#include "documents/lending/borrow_in_list.h"
#include "platform/report/report.h"
#include "support/pdf_text.h"
#include "shell/sp_public_unit.h"


#include <gtest/gtest.h>

namespace {

using frames::DocumentListFrame;

class BorrowInListTest : public GiftDocumentsTest {
protected:
    DocumentListFrame* list() { return open<DocumentListFrame>(QStringLiteral("Tsp_jrdgl_frm")); }
};

TEST_F(BorrowInListTest, ShowsThePartnerContactAndTaxColumns) {
    header(T::Jrd, QStringLiteral("D1"));
    line(T::Jrd, QStringLiteral("D1"), QStringLiteral("P"), 2, 3);
    DocumentListFrame* w = list();
    ASSERT_NE(w, nullptr);
    const frames::DocumentListSpec& s = w->descriptor();
    QStringList header, titles, lines;
    // The columns are flattened into lists so that one comparison covers their order as well as
    // their presence.
    for (const frames::Column& c : s.headerColumns)
        header << c.field;
    for (const frames::Column& c : s.headerColumns)
        titles << c.title;
    for (const frames::Column& c : s.lineColumns)
        lines << c.field;
    EXPECT_EQ(header, (QStringList{"djbh",  "kdrq",  "ckmc",   "wldwbh", "wldwmc",   "ze",   "hsl",   "dz",
                                   "dh",    "cz",    "lxr_xm", "lxr_bm", "lxr_lxdh", "sfsh", "shrxm", "sfzf",
                                   "zfrxm", "jbrxm", "czyxm",  "czrq",   "shrq",     "zfrq", "bz"}));
    // Compares just the leading captions; the field names above cover the whole set.
    EXPECT_EQ(titles.mid(0, 7),
              (QStringList{QStringLiteral("单据编号"), QStringLiteral("借入日期"), QStringLiteral("入库仓库"),
                           QStringLiteral("往来单位编号"), QStringLiteral("往来单位名称"), QStringLiteral("总额"),
                           QStringLiteral("税率(%)")}));
    EXPECT_EQ(lines, (QStringList{"spbh", "spmc", "spgg", "spflmc", "spdwmc", "sl", "dj", "je", "sptxm", "bz"}));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("借入单管理"));
    EXPECT_EQ(s.reportFile, QStringLiteral("report/sp_jrdgl.frf"));
    EXPECT_EQ(s.loadLinesError, QStringLiteral("加载借入单记录时出现错误!"));
    EXPECT_EQ(s.queryDialog, QStringLiteral("Tsp_jrdglfind_frm"));
    EXPECT_EQ(s.settingsDialog, QStringLiteral("Tsp_jrdglsz_frm"));
    EXPECT_EQ(w->N1->text(), QStringLiteral("借入单打印"));
    EXPECT_EQ(w->N3->text(), QStringLiteral("借入单设计"));
    EXPECT_EQ(w->N4->text(), QStringLiteral("借入单列表"));
    EXPECT_EQ(w->N6->text(), QStringLiteral("借入单商品信息"));
    EXPECT_EQ(w->ClientDataSet1->recordCount(), 1);
    // The gifts are listed the same way, under their own date and warehouse.
    const frames::DocumentListSpec given = lending::partnerStockListSpec(frames::documentType(T::Zsd));
    // The same builder serves both types, so it is enough to compare the column count and the two
    // captions that depend on the type.
    EXPECT_EQ(given.headerColumns.size(), s.headerColumns.size());
    EXPECT_EQ(given.headerColumns[1].title, QStringLiteral("赠送日期"));
    EXPECT_EQ(given.headerColumns[2].title, QStringLiteral("出库仓库"));
}

TEST_F(BorrowInListTest, ThePrintedDocumentShowsCompanyNumberLinesAndTotalInCapitals) {
    // The company name is global data, and must be set before the report is prepared.
    sp_gsxx.gsmc = QStringLiteral("测试贸易有限公司");
    header(T::Jrd, QStringLiteral("KJ2603010001"));
    // The two lines make the total: 3 * 2.5 = 7.5 and 1 * 4 = 4, together 11.5.
    line(T::Jrd, QStringLiteral("KJ2603010001"), QStringLiteral("P1"), 3, 2.5);
    line(T::Jrd, QStringLiteral("KJ2603010001"), QStringLiteral("P2"), 1, 4);
    DocumentListFrame* w = list();
    // Fills frReport1. Both the search for Memo88 and the PDF text below depend on it.
    ASSERT_TRUE(w->preparePrint());
    const report::ReportObject* total = w->frReport1->findObject(QStringLiteral("Memo88"));
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->text, AmountToCapitals(11.5));
    const QString text = support::pdfText(*w->frReport1);
    for (const QString& s :
         {QStringLiteral("测试贸易有限公司"), QStringLiteral("借入单"), QStringLiteral("KJ2603010001"),
          QStringLiteral("甲单位"), QStringLiteral("赵六"), QStringLiteral("甲库"), QStringLiteral("P1名"),
          QStringLiteral("P2名"), QStringLiteral("11.5"), AmountToCapitals(11.5)})
        EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
    // "11.50" also contains "11.5", so the check in the loop can't tell the two apart and this one
    // is needed.
    EXPECT_FALSE(text.contains(QStringLiteral("11.50"))) << "the total prints as the lines grid shows it";
}

} // namespace
