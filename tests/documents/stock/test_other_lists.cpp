/*
 * Runs the lists and query dialogs of two stock document types, receipts and issues, against a
 * real database, and compares the stored flags and stock figures with literal expectations. Most
 * tests insert headers and lines first, then open the list, press its buttons through their slots
 * and read the tables back. The recorder rec stands between the frames and the user: it collects
 * messages, supplies the yes answers and decides how modal dialogs end. Query tests put known rows
 * into the list, run the dialog and look at which documents the list then holds. Both types go
 * through the same checks, by a loop or as a test parameter.
 */
#include "other_fixture.h"

#include "documents/stock/other_lists.h"
#include "frames/document_list.h"
#include "frames/list_query.h"
#include "frames/query_dialog.h"
#include "support/click.h"
#include "support/picker_answers.h"
#include "support/query_boxes.h"
#include "support/told.h"
#include "platform/report/report.h"
#include "shell/sp_public_unit.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using frames::DocumentListFrame;
using stock::OtherType;

// Short names keep the case tables below readable, where the type stands in each row.
constexpr OtherType R = OtherType::Receipt;
constexpr OtherType I = OtherType::Issue;
// Tests that loop over this run both types in one database, so what the first type leaves behind,
// such as stock rows, is still there for the second unless the loop clears it.
const OtherType kBoth[] = {R, I};

// Adds the opening of a list by document type; the query tests derive from it and open their
// target list the same way.
class OtherListTest : public OtherDocumentsTest {
protected:
    DocumentListFrame* list(OtherType t) { return open<DocumentListFrame>(listClass(t)); }
};

// How stock stands before a document of product A is approved and taken back.
struct StockBefore {
    // Held as QVariant so that a case can store SQL NULL, which the expectations tell apart from
    // zero: a receipt leaves an empty cksl as null.
    QVariant kcsl, rksl, cksl, qcsl;
    bool byReceipt = false; // made by a receipt's approval: cksl left to its default
};

// One posting scenario, played twice from the same start: once taken back by unapproval and once
// by voiding. Both ways must end in the same stock, which is why there is a single back value.
struct StockCase {
    const char* what;
    OtherType type;
    // Several entries become several lines of the same product, so 3 and 2 must post as 5.
    std::vector<double> lines;         // quantities of A on the document
    std::optional<StockBefore> before; // no row when empty
    // Removes the stock row between approval and reversal, so the reversal has to create one. For
    // an issue of 5 that gives 0 + 5 in kcsl and 0 - 5 in cksl, hence 5,0,-5,0.
    bool rowDeletedAfterApproval;
    const char* approved; // "kcsl,rksl,cksl,qcsl", "none", or "" (not looked at)
    const char* back;     // after unapprove and after void
};

// A receipt adds its quantity to kcsl and rksl; an issue takes it from kcsl and adds it to cksl.
// An issue of 5 from 3,3,0,0 therefore gives -2,3,5,0: stock may go below zero. Taking the
// document back subtracts the same amounts, and a row the approval created stays behind with
// zeros.
TEST_F(OtherListTest, ApprovalMovesStockAndUnapprovalOrVoidTakesItBack) {
    const QVariant null;
    // The fractional cases pin the rounding. 10.004 + 1.004 is 11.008, yet 11 is expected, and 10
    // after the reversal, so the small parts must not add up to a cent. A column the document does
    // not post to keeps its value unrounded, as cksl 1.006 does under a receipt.
    const StockCase cases[] = {
        {"receipt of 3 and 2 of one product, no row", R, {3, 2}, std::nullopt, false, "5,5,0,0", "0,0,0,0"},
        {"issue of 5 from 3", I, {5}, StockBefore{3, 3, 0, 0}, false, "-2,3,5,0", "3,3,0,0"},
        {"issue of 1 from a row a receipt made",
         I,
         {1},
         StockBefore{4, 4, null, 0, true},
         false,
         "3,4,1,0",
         "4,4,0,0"},
        {"receipt 1.004 onto 10.004", R, {1.004}, StockBefore{10.004, 0, 0, 0}, false, "11,1,0,0", "10,0,0,0"},
        {"receipt of 1 with cksl 1.006", R, {1}, StockBefore{2, 0, 1.006, 0}, false, "3,1,1.006,0", "2,0,1.006,0"},
        {"receipt of 1 with cksl empty", R, {1}, StockBefore{2, 0, null, 0}, false, "3,1,null,0", "2,0,null,0"},
        {"approved issue of 5, row deleted", I, {5}, StockBefore{5, 5, 0, 0}, true, "", "5,0,-5,0"},
        {"receipt without lines", R, {}, StockBefore{7, 7, 0, 2}, false, "7,7,0,2", "7,7,0,2"},
        {"issue without lines", I, {}, StockBefore{7, 7, 0, 2}, false, "7,7,0,2", "7,7,0,2"},
    };
    for (const StockCase& c : cases) {
        // The whole setup is repeated for each way back, because the first pass leaves document D1
        // and its stock row changed.
        for (const bool voiding : {false, true}) {
            const QString what = QString::fromUtf8(c.what) +
                                 (voiding ? QStringLiteral("/void") : QStringLiteral("/unapprove"));
            // Every round reuses the number D1, so headers and lines of both types go before the
            // new ones are written.
            for (OtherType t : kBoth) {
                run(QStringLiteral("delete from %1").arg(headerTable(t)), {});
                run(QStringLiteral("delete from %1").arg(lineTable(t)), {});
            }
            run(QStringLiteral("delete from sp_spkcb"), {});
            // Here cksl is left out of the insert and takes the column's default, unlike the other
            // branch, which writes the given value even when it is NULL. The following issue of 1
            // expects cksl to be 1, so the default has to count as zero.
            if (c.before && c.before->byReceipt)
                run(QStringLiteral("insert into sp_spkcb (spbh,ckbh,kcsl,rksl,qcsl) values ('A','CK1',:a,:b,:c)"),
                    {c.before->kcsl, c.before->rksl, c.before->qcsl});
            else if (c.before)
                run(QStringLiteral(
                        "insert into sp_spkcb (spbh,ckbh,kcsl,rksl,cksl,qcsl) values ('A','CK1',:a,:b,:c,:d)"),
                    {c.before->kcsl, c.before->rksl, c.before->cksl, c.before->qcsl});
            header(c.type, QStringLiteral("D1"));
            for (double sl : c.lines)
                line(c.type, QStringLiteral("D1"), QStringLiteral("A"), sl);
            // Opened after the rows are in place, so that D1 is the record the buttons act on.
            DocumentListFrame* w = list(c.type);
            ASSERT_NE(w, nullptr);
            rec->clear();
            rec->answerYes();
            w->SpeedButton6Click();
            // One message means that the confirmation was asked and no error or notice followed
            // it.
            EXPECT_EQ(rec->messages().size(), 1) << what.toStdString() << ": only the question";
            // The text is the approved flag, the voided flag and the approver's name: YN is
            // approved and not voided.
            EXPECT_EQ(flags(c.type, QStringLiteral("D1")), QStringLiteral("YN/管理员")) << what.toStdString();
            if (*c.approved) {
                EXPECT_EQ(stockOf(QStringLiteral("A")), QString::fromLatin1(c.approved)) << what.toStdString();
            }
            // Done after the approval was checked and before the reversal, which must then cope
            // with a missing row.
            if (c.rowDeletedAfterApproval) run(QStringLiteral("delete from sp_spkcb"), {});
            rec->answerYes();
            voiding ? w->SpeedButton8Click() : w->SpeedButton7Click();
            // Voiding keeps the approval and its approver and sets the second flag; unapproval
            // clears the flag and the name, which makes the document editable again.
            EXPECT_EQ(flags(c.type, QStringLiteral("D1")),
                      voiding ? QStringLiteral("YY/管理员") : QStringLiteral("NN/"))
                << what.toStdString();
            EXPECT_EQ(stockOf(QStringLiteral("A")), QString::fromLatin1(c.back)) << what.toStdString();
            // The next round replaces the rows under the list, so each round opens its own.
            delete w;
        }
    }
}

// The two types share the wording but must swap increase and decrease. For a receipt approval
// increases stock and both ways back decrease it; for an issue it is the reverse. A wrong
// direction would mislead the user just before a posting.
TEST_F(OtherListTest, QuestionsNameWhichWayStockMoves) {
    const frames::PostingRules in = stock::otherListSpec(R).posting;
    const frames::PostingRules out = stock::otherListSpec(I).posting;
    EXPECT_EQ(in.askAudit,
              QStringLiteral("审核过后,商品的库存数量将会相应的增加,单据将不能修改与删除,真的要审核吗?"));
    EXPECT_EQ(in.askReverse,
              QStringLiteral("反审过后,商品的库存数量将会相应的减少,单据将可以修改与删除,真的要反审吗?"));
    EXPECT_EQ(in.askVoid, QStringLiteral("作废过后,商品的库存数量将会相应的减少,单据将不能反审,真的要作废吗?"));
    EXPECT_EQ(out.askAudit,
              QStringLiteral("审核过后,商品的库存数量将会相应的减少,单据将不能修改与删除,真的要审核吗?"));
    EXPECT_EQ(out.askReverse,
              QStringLiteral("反审过后,商品的库存数量将会相应的增加,单据将可以修改与删除,真的要反审吗?"));
    EXPECT_EQ(out.askVoid, QStringLiteral("作废过后,商品的库存数量将会相应的增加,单据将不能反审,真的要作废吗?"));
}

// An unfinished count, sfsh N, of warehouse CK1 must hold back approval, unapproval and voiding,
// since each of them would change the quantities being counted.
TEST_F(OtherListTest, AnOpenCountOfTheWarehouseBlocksTheStockCommandsOnly) {
    run(QStringLiteral("insert into sp_sppdb (djbh,ckbh,sfsh) values ('PD1','CK1','N')"), {});
    for (OtherType t : kBoth) {
        header(t, QStringLiteral("D1"));
        // D2 is stored as approved from the start, because unapproval and voiding apply to
        // approved documents; D1 stays unapproved for the approval attempt and the edits.
        header(t, QStringLiteral("D2"), QStringLiteral("Y"));
        line(t, QStringLiteral("D1"), QStringLiteral("A"), 2);
        line(t, QStringLiteral("D2"), QStringLiteral("A"), 2);
        DocumentListFrame* w = list(t);
        // The commands work on the current record, so the cursor is placed on D2 first and moved
        // to D1 afterwards.
        ASSERT_TRUE(w->ADOQuery1->locate(QStringLiteral("djbh"), QStringLiteral("D2")));
        for (auto click : {&DocumentListFrame::SpeedButton7Click, &DocumentListFrame::SpeedButton8Click}) {
            rec->clear();
            (w->*click)();
            // The whole list of texts is compared: the refusal has to come alone, without the
            // confirmation question.
            EXPECT_EQ(rec->texts(), QStringList{told::kCountPending});
        }
        ASSERT_TRUE(w->ADOQuery1->locate(QStringLiteral("djbh"), QStringLiteral("D1")));
        rec->clear();
        w->SpeedButton6Click();
        EXPECT_EQ(rec->texts(), QStringList{told::kCountPending});
        // No stock row may have been created, which shows that the refusal came before any
        // posting.
        EXPECT_EQ(stockOf(QStringLiteral("A")), QStringLiteral("none"));
        EXPECT_EQ(flags(t, QStringLiteral("D1")), QStringLiteral("NN/"));

        // Modify and delete have no stock effect, so the count does not stop them.
        QString opened;
        // Stands in for the user at the editor: notes which dialog class was opened and closes it
        // as cancelled, so D1 is unchanged for the deletion that follows.
        rec->onModal([&opened](QDialog* d) {
            opened = d->metaObject()->className();
            return int(QDialog::Rejected);
        });
        w->SpeedButton3Click();
        // The handler refers to the local variable opened, so it is taken off before that variable
        // goes out of scope.
        rec->onModal({});
        EXPECT_EQ(opened,
                  t == R ? QStringLiteral("Tsp_qtrkglupdate_frm") : QStringLiteral("Tsp_qtckglupdate_frm"));
        rec->answerYes();
        w->SpeedButton4Click();
        EXPECT_EQ(flags(t, QStringLiteral("D1")), QStringLiteral("gone"));
        // Deleting the header must take its lines along; otherwise orphaned lines would remain
        // under the number D1.
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from %1 where djbh='D1'").arg(lineTable(t))),
                  QStringLiteral("0"));
    }
}

// Commands are judged by the state of the document in the database, not by what the list showed
// when it was read.
TEST_F(OtherListTest, CommandsRefusedByTheStoredState) {
    for (OtherType t : kBoth) {
        header(t, QStringLiteral("D1"));
        line(t, QStringLiteral("D1"), QStringLiteral("A"), 2);
        DocumentListFrame* w = list(t);
        rec->clear();
        // D1 is unapproved, so there is no posted stock to take back, and the message points to
        // deletion instead.
        w->SpeedButton8Click();
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("此单据还没有审核,不能作废,如不需要请直接删除!")});
        // Approved from another window after the list was read.
        run(QStringLiteral("update %1 set sfsh='Y'").arg(headerTable(t)), {});
        rec->clear();
        // The list was read while D1 was unapproved. Approval has to read the flag again, or the
        // same document would be posted twice.
        w->SpeedButton6Click();
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("此单据已经审核!")});
        EXPECT_EQ(stockOf(QStringLiteral("A")), QStringLiteral("none"));
    }
}

// Posting reads the lines from the database at the moment of approval. The list loaded one line of
// 2, but by then the table holds 4 of A and 1 of C, and these are the figures that must reach the
// stock.
TEST_F(OtherListTest, LinesChangedAfterLoadingPostAsStored) {
    for (OtherType t : kBoth) {
        // Both types post products A and C, so the receipt's stock is removed before the issue
        // runs; the expected -4 counts from nothing.
        run(QStringLiteral("delete from sp_spkcb"), {});
        header(t, QStringLiteral("D1"));
        line(t, QStringLiteral("D1"), QStringLiteral("A"), 2);
        DocumentListFrame* w = list(t);
        // Confirms that the old lines were really loaded before they are changed behind the list;
        // without this the test would not show a difference between loaded and stored lines.
        EXPECT_EQ(w->ClientDataSet1->recordCount(), 1);
        run(QStringLiteral("update %1 set sl=4").arg(lineTable(t)), {});
        line(t, QStringLiteral("D1"), QStringLiteral("C"), 1);
        rec->answerYes();
        w->SpeedButton6Click();
        const bool in = t == R;
        EXPECT_EQ(stockOf(QStringLiteral("A")), in ? QStringLiteral("4,4,0,0") : QStringLiteral("-4,0,4,0"));
        EXPECT_EQ(stockOf(QStringLiteral("C")), in ? QStringLiteral("1,1,0,0") : QStringLiteral("-1,0,1,0"));
        run(QStringLiteral("delete from %1").arg(headerTable(t)), {});
    }
}

TEST_F(OtherListTest, WithoutTheModifyRightNoWayOpensTheEditor) {
    // A right is written as its code, then _1 for refused or _2 for granted, then a slash. Here
    // the modify code 04a3f1k2z is refused and 04a3f1k5z granted, which leaves approval enabled.
    login(QStringLiteral("00001"), QStringLiteral("李四"), QStringLiteral("04a3f1k2z_1/04a3f1k5z_2/"));
    for (OtherType t : kBoth) {
        header(t, QStringLiteral("D1"));
        int opened = 0;
        // Counts the dialogs instead of failing at once, so both ways into the editor are covered
        // by the single check at the end.
        rec->onModal([&opened](QDialog*) {
            ++opened;
            return int(QDialog::Rejected);
        });
        DocumentListFrame* w = list(t);
        EXPECT_FALSE(w->SpeedButton3->isEnabled());
        EXPECT_TRUE(w->SpeedButton6->isEnabled());
        EXPECT_FALSE(w->SpeedButton2->isEnabled());
        // A double click on the grid is the second way to the editor and does not pass through the
        // disabled button.
        w->DBGridEh1DblClick();
        rec->clear();
        // Calling the slot directly goes past the disabled state, so the command itself has to
        // check the right and tell the user.
        w->SpeedButton3Click();
        EXPECT_EQ(rec->texts(), QStringList{told::kNoRight});
        EXPECT_EQ(opened, 0);
        rec->onModal({});
    }
}

// Compares the descriptor and the widgets built from it. Captions, layouts and report files differ
// by type, while the rights codes are the same for both.
TEST_F(OtherListTest, ListsShowTheirCaptionsColumnsAndNoExport) {
    for (OtherType t : kBoth) {
        header(t, QStringLiteral("D1"));
        line(t, QStringLiteral("D1"), QStringLiteral("A"), 2, 3);
        DocumentListFrame* w = list(t);
        const frames::DocumentListSpec& s = w->descriptor();
        EXPECT_EQ(w->windowTitle(), t == R ? QStringLiteral("其它入库管理") : QStringLiteral("其它出库管理"));
        EXPECT_EQ(s.headerLayout, t == R ? QStringLiteral("table/qtrkgl1") : QStringLiteral("table/qtckgl1"));
        EXPECT_EQ(s.lineLayout, t == R ? QStringLiteral("table/qtrkgl2") : QStringLiteral("table/qtckgl2"));
        EXPECT_EQ(s.reportFile,
                  t == R ? QStringLiteral("report/sp_qtrkgl.frf") : QStringLiteral("report/sp_qtckgl.frf"));
        EXPECT_EQ(s.loadLinesError, t == R ? QStringLiteral("加载其它入库记录时出现错误!")
                                           : QStringLiteral("加载其它出库记录时出现错误!"));
        EXPECT_EQ(w->N1->text(), t == R ? QStringLiteral("其它入库打印") : QStringLiteral("其它出库打印"));
        // Without an export the button and its menu are not created at all, so code that uses
        // these pointers must allow for null on these lists.
        EXPECT_EQ(w->SpeedButton10, nullptr);
        EXPECT_EQ(w->PopupMenu2, nullptr);
        QStringList titles;
        for (const frames::Column& c : s.headerColumns)
            titles << c.title;
        // The first six titles are compared in order, because the date and warehouse captions
        // among them depend on the type; the other columns are covered by the count of 19.
        EXPECT_EQ(titles.mid(0, 6),
                  (QStringList{QStringLiteral("单据编号"), stock::otherRow(t).dateCaption,
                               stock::otherRow(t).warehouseCaption(), QStringLiteral("往来单位编号"),
                               QStringLiteral("往来单位名称"), QStringLiteral("总额")}));
        EXPECT_EQ(s.headerColumns.size(), 19);
        EXPECT_EQ(s.lineColumns.size(), 9);
        EXPECT_EQ(w->ClientDataSet1->recordCount(), 1);
        EXPECT_EQ(s.rights.modify, QStringLiteral("04a3f1k2z"));
        EXPECT_EQ(s.rights.settings, QStringLiteral("04a3f1l2z"));
        EXPECT_TRUE(s.rights.exportGrid.isEmpty());
    }
    // Whoever grants one of the shared codes sees all four lists named.
    EXPECT_EQ(scalar(QStringLiteral("select qxmc from sp_xtqxb where qxbh='04a3f1z'")),
              QStringLiteral("采购进货管理、销售出货管理、其它入库管理、其它出库管理"));
}

// Prepares the print without showing it and reads the filled texts from the report objects by
// name. A layout whose memos are renamed fails here.
TEST_F(OtherListTest, PrintFillsTheHeaderMemosAndTheTotalInCapitals) {
    // The company name comes from this global and not from the document, so it is set before the
    // print is prepared.
    sp_gsxx.gsmc = QStringLiteral("测试贸易有限公司");
    for (OtherType t : kBoth) {
        header(t, QStringLiteral("D1"));
        line(t, QStringLiteral("D1"), QStringLiteral("A"), 2, 3.5);
        line(t, QStringLiteral("D1"), QStringLiteral("B"), 1, 0.25);
        DocumentListFrame* w = list(t);
        ASSERT_TRUE(w->preparePrint());
        // Gives a visible marker for an object the layout lacks, so a missing memo shows up as a
        // failed comparison instead of a null access.
        auto memo = [w](const char* name) {
            const report::ReportObject* o = w->frReport1->findObject(QString::fromLatin1(name));
            return o ? o->text : QStringLiteral("<none>");
        };
        EXPECT_EQ(memo("Memo100"), QStringLiteral("测试贸易有限公司"));
        EXPECT_EQ(memo("Memo22"), QStringLiteral("D1"));
        EXPECT_EQ(memo("Memo24"), QStringLiteral("W001"));
        EXPECT_EQ(memo("Memo25"), QStringLiteral("甲单位"));
        EXPECT_EQ(memo("Memo23"), QStringLiteral("王五"));
        EXPECT_EQ(memo("Memo450"), QStringLiteral("主仓"));
        EXPECT_EQ(memo("Memo26"), QStringLiteral("备用"));
        // The total is built from both lines: 2 x 3.5 + 1 x 0.25 = 7.25.
        EXPECT_EQ(memo("Memo88"), AmountToCapitals(7.25));
        EXPECT_EQ(memo("Title1"), t == R ? QStringLiteral("其它入库单") : QStringLiteral("其它出库单"));
    }
}

// ---- query dialogs --------------------------------------------------------------------

struct QueryCase {
    const char* what;
    // Names each box by its object name with the text or date to enter; boxes not named keep what
    // the dialog shows on opening.
    support::QueryBoxes boxes;
    QStringList expected; // numbers in list order
    // When set, expected is not looked at: the list must still hold what it held before the run.
    bool refused = false; // the warehouse message, nothing runs
};

// Runs each query test once per type against the same four documents, inserted into that type's
// header table.
class OtherQueryTest : public OtherListTest, public ::testing::WithParamInterface<OtherType> {
protected:
    void SetUp() override {
        OtherListTest::SetUp();
        const OtherType t = GetParam();
        // The rows sit on the edges of the criteria: one minute before and exactly at midnight of
        // a month's end, a quote in a name, a percent sign in a remark, and a warehouse whose name
        // contains a backslash.
        const char* rows[][5] = {
            // djbh, kdrq, ckmc, wldwmc, bz
            {"D1", "2026-03-31 23:59:00", "A", "甲单位", "含100%棉"},
            {"D2", "2026-04-01 00:00:00", "B", "乙单位", "100克棉"},
            {"D3", "2026-03-01 00:00:00", "", "O'K公司", "备用"},
            {"D4", "2026-02-01 00:00:00", "A\\B", "OK公司", "备用"},
        };
        for (const auto& r : rows)
            run(QStringLiteral(
                    "insert into %1 (djbh,kdrq,ckmc,wldwmc,bz,sfsh,sfzf) values (:a,:b,:c,:d,:e,'N','N')")
                    .arg(headerTable(t)),
                {QString::fromUtf8(r[0]), QString::fromUtf8(r[1]), QString::fromUtf8(r[2]),
                 QString::fromUtf8(r[3]), QString::fromUtf8(r[4])});
    }

    // Creates the dialog through the form registry by its class name, as the program's own windows
    // are found, and hands ownership to the test. It uses EXPECT and returns null on failure
    // because ASSERT works only in functions returning void; callers check the pointer where they
    // need it.
    std::unique_ptr<frames::ListQueryFrame> dialog() {
        const shell::FormFactory* f = shell::findForm(stock::otherRow(GetParam()).className(u"glfind"));
        EXPECT_NE(f, nullptr);
        if (!f) return nullptr;
        return std::unique_ptr<frames::ListQueryFrame>(qobject_cast<frames::ListQueryFrame*>(f->create()));
    }

    static QStringList numbers(const db::Query* q) { return support::documentNumbers(q); }
};

TEST_P(OtherQueryTest, CriteriaFindExactlyTheirDocuments) {
    const QString refusal = GetParam() == R ? QStringLiteral("入库仓库不规范!")
                                            : QStringLiteral("出库仓库不规范!");
    // D4 has the earliest kdrq but comes first, so the order does not follow that date. With the
    // end date 2026-03-31, D1 at 23:59 is in and D2 at the next midnight is out. The list /A/B/
    // matches whole names and leaves out D4, whose name is A\B. The pattern 100%棉 also finds D2,
    // since the percent sign spans 克, while O'K does not find D4's OK公司.
    const std::vector<QueryCase> cases = {
        {"nothing filled: all, newest first", {}, {"D4", "D3", "D2", "D1"}},
        {"the end date counts whole", {{"DateTimePicker2", "2026-03-31"}}, {"D4", "D3", "D1"}},
        {"any of a slash list", {{"ComboBox120", "/A/B/"}}, {"D2", "D1"}},
        {"none of a backslash list", {{"ComboBox120", "\\A\\"}}, {"D4", "D3", "D2"}},
        {"a lone slash is the empty name", {{"ComboBox120", "/"}}, {"D3"}},
        {"two slashes likewise", {{"ComboBox120", "//"}}, {"D3"}},
        {"a name and a slash", {{"ComboBox120", "A/"}}, {}, true},
        {"a backslash inside a slash list", {{"ComboBox120", "/A\\B/"}}, {"D4"}},
        {"a quote found literally", {{"Edit4", "O'K"}}, {"D3"}},
        {"a typed % is a wildcard", {{"Edit2", "100%棉"}}, {"D2", "D1"}},
        {"a month", {{"DateTimePicker1", "2026-03-01"}, {"DateTimePicker2", "2026-03-31"}}, {"D3", "D1"}},
    };
    // The list has to be open before the queries run, since the dialog delivers its result into
    // it.
    DocumentListFrame* w = list(GetParam());
    ASSERT_NE(w, nullptr);
    auto d = dialog();
    ASSERT_NE(d, nullptr);
    d->show();
    for (const QueryCase& c : cases) {
        // The list shows D1 alone before each run, so a refused run is seen to change nothing.
        w->takeStatement({QStringLiteral("select * from %1 where djbh='D1'").arg(headerTable(GetParam())),
                          db::Condition(QStringLiteral("f"))});
        // One dialog serves all cases, so criteria of the previous case must be gone before the
        // next. The quote case expects D3 directly after a case that asked for warehouse A\B,
        // which would exclude it.
        d->FormShow();
        support::fillQueryBoxes(d.get(), c.boxes);
        rec->clear();
        d->SpeedButton1Click();
        if (c.refused) {
            EXPECT_EQ(rec->texts(), QStringList{refusal}) << c.what;
            EXPECT_EQ(numbers(w->ADOQuery1), QStringList{"D1"}) << c.what;
        } else {
            EXPECT_TRUE(rec->messages().isEmpty()) << c.what;
            EXPECT_EQ(numbers(w->ADOQuery1), c.expected) << c.what;
        }
        // Running a query leaves the dialog open, whether it succeeded or was refused, so the user
        // can correct the criteria.
        EXPECT_TRUE(d->isVisible()) << c.what;
    }
}

// Fixes what the user meets on opening: the boxes in reading order with their labels, the preset
// dates and the warehouses on offer.
TEST_P(OtherQueryTest, BoxesInTheirOrderWithTheYearUnticked) {
    run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('CK2','分仓'),('CK1','主仓')"), {});
    list(GetParam());
    auto d = dialog();
    d->show();
    const bool receipts = GetParam() == R;
    // Each label beside the box it names, as the dialog shows them.
    EXPECT_EQ(
        support::labelledBoxes(d.get()),
        (QStringList{"单据编号 Edit1", "备注% Edit2", "往来单位编号 Edit3", "往来单位名称% Edit4",
                     "经办人编号 Edit5", "经办人姓名 Edit6", "审核 ComboBox1", "作废 ComboBox2",
                     receipts ? "入库仓库 ComboBox120" : "出库仓库 ComboBox120",
                     receipts ? "入库日期 DateTimePicker1" : "出库日期 DateTimePicker1", "到 DateTimePicker2"}));
    EXPECT_EQ(d->descriptor().select,
              receipts ? QStringLiteral("select * from sp_qtrkb ") : QStringLiteral("select * from sp_qtckb "));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("查询"));
    const int year = QDate::currentDate().year();
    auto* from = d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker1"));
    auto* to = d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker2"));
    ASSERT_TRUE(from && to);
    // The dates are preset to the whole current year but unticked, so they do not narrow a query
    // until the user ticks them.
    EXPECT_EQ(from->date(), QDate(year, 1, 1));
    EXPECT_EQ(to->date(), QDate(year, 12, 31));
    EXPECT_FALSE(from->checked());
    EXPECT_FALSE(to->checked());
    auto* wh = d->findChild<QComboBox*>(QStringLiteral("ComboBox120"));
    ASSERT_NE(wh, nullptr);
    // The box offers the warehouses stored in sp_ckb, here the two inserted above.
    EXPECT_EQ(wh->count(), 2);
    EXPECT_EQ(d->findChild<QPushButton*>(QStringLiteral("SpeedButton81"))->text(), QStringLiteral("多仓库"));
    EXPECT_EQ(d->findChild<QComboBox*>(QStringLiteral("ComboBox92")), nullptr);
}

// The dialog's buttons by the mouse: each picker's choice fills its box and narrows the query,
// 确定 runs it into the list and 退出 closes the dialog.
TEST_P(OtherQueryTest, EveryButtonDoesItsCommandWhenClicked) {
    const QString table = headerTable(GetParam());
    // W9 covers D1, D2 and D4, R9 covers D1, D3 and D4, and the warehouses A and B cover D1 and
    // D2. D1 alone lies in all three sets.
    run(QStringLiteral("update %1 set wldwbh='W9' where djbh in ('D1','D2','D4')").arg(table), {});
    run(QStringLiteral("update %1 set jbrbh='R9' where djbh in ('D1','D3','D4')").arg(table), {});
    DocumentListFrame* w = list(GetParam());
    ASSERT_NE(w, nullptr);
    auto d = dialog();
    ASSERT_NE(d, nullptr);
    d->show();
    QStringList shown;
    const support::PickerChoices choices{
        .rybh = QStringLiteral("R9"), .wldwbh = QStringLiteral("W9"), .warehouses = QStringLiteral("/A/B/")};
    // Answers each picker with the prepared choice and notes its class name in shown, so the order
    // of the names follows the order of the clicks.
    rec->onModal(support::answerPickers(shown, choices));
    using support::click;
    ASSERT_TRUE(click(d.get(), "SpeedButton3"));
    ASSERT_TRUE(click(d.get(), "SpeedButton4"));
    ASSERT_TRUE(click(d.get(), "SpeedButton81"));
    rec->onModal({});
    EXPECT_EQ(shown, (QStringList{"Tsp_wldwselect_frm", "Tsp_ryselect_frm", "Tsp_find_ck_select_frm"}));
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("Edit3"))->text(), QStringLiteral("W9"));
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("Edit5"))->text(), QStringLiteral("R9"));
    EXPECT_EQ(d->findChild<QComboBox*>(QStringLiteral("ComboBox120"))->currentText(), QStringLiteral("/A/B/"));
    // Only D1 is of W9, handled by R9 and in A or B.
    w->takeStatement(
        {QStringLiteral("select * from %1 where djbh='D3'").arg(table), db::Condition(QStringLiteral("f"))});
    // By now the list holds D3, which the criteria exclude, so finding D1 afterwards proves that
    // the click ran the query.
    rec->clear();
    ASSERT_TRUE(click(d.get(), "SpeedButton1"));
    EXPECT_TRUE(rec->messages().isEmpty());
    EXPECT_EQ(numbers(w->ADOQuery1), QStringList{"D1"});
    EXPECT_TRUE(d->isVisible());
    ASSERT_TRUE(click(d.get(), "SpeedButton2"));
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), int(QDialog::Rejected));
    // The prepared choices outlive the dialog, so they are cleared to keep them out of later
    // tests.
    support::clearPickerChoices();
}

// The second argument list names the runs Receipts and Issues instead of 0 and 1, which makes a
// failing type visible in the test name.
INSTANTIATE_TEST_SUITE_P(Both, OtherQueryTest, ::testing::Values(R, I),
                         [](const ::testing::TestParamInfo<OtherType>& i) {
                             return std::string(i.param == R ? "Receipts" : "Issues");
                         });

} // namespace
