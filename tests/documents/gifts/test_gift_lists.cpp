/*
 * Drives the management lists of five stock document types through their button handlers, then
 * compares what the user reads with what the tables hold. The fixture writes documents straight
 * into the database, list(t) opens the window on them, and rec captures message texts and answers
 * questions and modal dialogs. Tests that loop over kFive take their texts from kExpected and the
 * stock direction from incoming(t). Documents go in before the list opens, because the window
 * loads its grids on opening, and rec is cleared before a step whose texts are compared, because
 * the comparison is with the complete list of texts.
 */
#include "test_gift_lists_fixture.h"
#include "support/pdf_text.h"

#include "frames/document_list.h"
#include "platform/report/report.h"
#include "shell/menu_table.h"
#include "shell/sp_main.h"
#include "support/opens_once.h"
#include "support/told.h"
#include "shell/sp_public_unit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QMdiArea>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using frames::DocumentListFrame;

class GiftListTest : public GiftDocumentsTest {
protected:
    // The window class is derived from the type, so Jrd with the suffix gl gives Tsp_jrdgl_frm. A
    // test may delete the window itself; one left open is closed by the fixture's TearDown.
    DocumentListFrame* list(T t) { return open<DocumentListFrame>(row(t).className(u"gl")); }
};

// The three questions of a type that adds stock and of one that takes it.
struct Asked {
    const char *audit, *reverse, *voiding;
};
// Audit raises stock here, so reverse and void both say it falls; kTakes has the three directions
// swapped. Reverse and void differ in what follows: a reversed document can be edited again, a
// voided one can no longer be reversed.
const Asked kAdds{"审核过后,商品的库存数量将会相应的增加,单据将不能修改与删除,真的要审核吗?",
                  "反审过后,商品的库存数量将会相应的减少,单据将可以修改与删除,真的要反审吗?",
                  "作废过后,商品的库存数量将会相应的减少,单据将不能反审,真的要作废吗?"};
const Asked kTakes{"审核过后,商品的库存数量将会相应的减少,单据将不能修改与删除,真的要审核吗?",
                   "反审过后,商品的库存数量将会相应的增加,单据将可以修改与删除,真的要反审吗?",
                   "作废过后,商品的库存数量将会相应的增加,单据将不能反审,真的要作废吗?"};

// What the user reads for each type, word for word.
struct Expected {
    frames::DocumentType type;
    const char *name, *loadFailed;
    // Points at kAdds or kTakes, which several types share, so changing a text there changes the
    // expectation for all of its types.
    const Asked* asked;
    const char *queryClass, *settingsClass;
};
// Written out by hand and not built from the program's own type table, so that a wrong entry there
// shows up as a difference. Rows are found by type, so their order does not matter.
const Expected kExpected[] = {
    {frames::DocumentType::Jrd, "借入单", "加载借入单记录时出现错误!", &kAdds, "Tsp_jrdglfind_frm",
     "Tsp_jrdglsz_frm"},
    {frames::DocumentType::Hzd, "获赠单", "加载获赠单记录时出现错误!", &kAdds, "Tsp_hzdglfind_frm",
     "Tsp_hzdglsz_frm"},
    {frames::DocumentType::Zsd, "赠送单", "加载赠送单记录时出现错误!", &kTakes, "Tsp_zsdglfind_frm",
     "Tsp_zsdglsz_frm"},
    {frames::DocumentType::Lyd, "领用单", "加载领用单记录时出现错误!", &kTakes, "Tsp_lydglfind_frm",
     "Tsp_lydglsz_frm"},
    {frames::DocumentType::Lyghd, "领用归还单", "加载领用归还单记录时出现错误!", &kAdds, "Tsp_lyghdglfind_frm",
     "Tsp_lyghdglsz_frm"},
};

// A type without a row is reported as a failure and the first row is returned, so the caller still
// gets a valid reference. ADD_FAILURE is used because the fatal gtest macros can't be used in a
// function that returns a value.
const Expected& expected(frames::DocumentType t) {
    for (const Expected& e : kExpected)
        if (e.type == t) return e;
    ADD_FAILURE() << "no expected texts for the type";
    return kExpected[0];
}

// The expected texts are UTF-8 literals with Chinese characters, so they must not go through
// fromLatin1.
QString s(const char* text) { return QString::fromUtf8(text); }

// P in 甲库 at kcsl 5.678, rksl 1, cksl 1; lines of 3 and 1.234 with two decimals.
TEST_F(GiftListTest, ApprovalMovesStockItsWayAndReverseOrVoidTakesItBack) {
    // The strings are kcsl,rksl,cksl,qcsl. For a type that takes stock, the exact result would be
    // 5.678 - 4.234 = 1.444, shown as 1.44; the expected 1.45 therefore needs rounding on the way,
    // for example 5.678 - 3 = 2.68 and 2.68 - 1.234 = 1.446. Going back gives 5.68 and not the
    // 5.678 of the start, since the third decimal is already lost. Without a stock row, audit
    // creates one, possibly negative, and taking it back leaves a row of zeros, not "none".
    struct Case {
        const char* what;
        bool stockRow;
        std::vector<double> lines;
        const char *auditIn, *auditOut, *backIn, *backOut;
    } cases[] = {
        {"two lines on a stock row",
         true,
         {3, 1.234},
         "9.91,5.23,1,0",
         "1.45,1,5.23,0",
         "5.68,1,1,0",
         "5.68,1,1,0"},
        {"no stock row", false, {3}, "3,3,0,0", "-3,0,3,0", "0,0,0,0", "0,0,0,0"},
    };
    for (T t : kFive) {
        for (const Case& c : cases) {
            // Reverse and void run as separate passes from a fresh audit, because a voided
            // document can't be reversed any more.
            for (const bool voiding : {false, true}) {
                const std::string what = name(t) + "/" + c.what + (voiding ? "/void" : "/reverse");
                // This also empties the stock table, which is what the "no stock row" case relies
                // on.
                clearDocuments();
                if (c.stockRow)
                    run(QStringLiteral("insert into sp_spkcb (spbh,ckbh,kcsl,rksl,cksl,qcsl) "
                                       "values ('P','CK1',5.678,1,1,0)"),
                        {});
                header(t, QStringLiteral("D1"));
                for (double sl : c.lines)
                    line(t, QStringLiteral("D1"), QStringLiteral("P"), sl);
                DocumentListFrame* w = list(t);
                ASSERT_NE(w, nullptr);
                // Drops anything recorded while the list was opening, so that the audit question
                // must be the sole text below.
                rec->clear();
                rec->answerYes();
                w->SpeedButton6Click();
                EXPECT_EQ(rec->texts(), QStringList{s(expected(t).asked->audit)}) << what;
                // The flags read as sfsh, sfzf, a slash and the auditor's name: YN means audited
                // and not voided.
                EXPECT_EQ(flags(t, QStringLiteral("D1")), QStringLiteral("YN/管理员")) << what;
                EXPECT_EQ(stockOf(QStringLiteral("P")), QString::fromLatin1(incoming(t) ? c.auditIn : c.auditOut))
                    << what;
                rec->clear();
                rec->answerYes();
                // Both commands must give the same stock result; they differ in the question asked
                // and in the flags left behind.
                voiding ? w->SpeedButton8Click() : w->SpeedButton7Click();
                EXPECT_EQ(rec->texts(),
                          QStringList{s(voiding ? expected(t).asked->voiding : expected(t).asked->reverse)})
                    << what;
                // Void keeps the audit flag and the auditor, while reverse clears both and leaves
                // the document as it was entered.
                EXPECT_EQ(flags(t, QStringLiteral("D1")),
                          voiding ? QStringLiteral("YY/管理员") : QStringLiteral("NN/"))
                    << what;
                EXPECT_EQ(stockOf(QStringLiteral("P")), QString::fromLatin1(incoming(t) ? c.backIn : c.backOut))
                    << what;
                // With the window gone, the next pass opens a new list that loads the newly
                // entered documents.
                delete w;
            }
        }
    }
}

// Checks the questions in the specification itself, without opening a window, so a wrong text is
// told apart from a command that asks the wrong question.
TEST_F(GiftListTest, QuestionsSayWhichWayStockMoves) {
    for (T t : kFive) {
        const frames::PostingRules p = frames::documentListSpec(row(t)).posting;
        const Asked& asked = *expected(t).asked;
        EXPECT_EQ(p.askAudit, s(asked.audit)) << name(t);
        EXPECT_EQ(p.askReverse, s(asked.reverse)) << name(t);
        EXPECT_EQ(p.askVoid, s(asked.voiding)) << name(t);
    }
}

// Each refusal must give exactly one message and leave flags and stock alone. rec is set to answer
// yes, so a command that asked its question instead of refusing would go on and be noticed.
TEST_F(GiftListTest, RefusedCommandsChangeNothing) {
    using Click = void (DocumentListFrame::*)();
    const Click audit = &DocumentListFrame::SpeedButton6Click, reverse = &DocumentListFrame::SpeedButton7Click,
                voidIt = &DocumentListFrame::SpeedButton8Click, remove = &DocumentListFrame::SpeedButton4Click,
                modify = &DocumentListFrame::SpeedButton3Click;
    // A voided document also has its audit flag set, so the order of the checks decides the
    // message: audit, delete and modify report it as audited, while reverse and void report it as
    // voided. An empty sfsh is neither Y nor N and gets the damaged-flags message.
    struct Case {
        const char* what;
        const char *sfsh, *sfzf;
        Click click;
        QString message;
        // Null means that the stored flag stays as the list read it.
        const char* storedSfsh = nullptr; // changed after the list was read
    } cases[] = {
        {"audit a voided one", "Y", "Y", audit, QStringLiteral("此单据已经审核!")},
        {"reverse a voided one", "Y", "Y", reverse, QStringLiteral("此单据已经作废,不能进行反审操作!")},
        {"void a voided one", "Y", "Y", voidIt, QStringLiteral("此单据已经作废!")},
        {"delete a voided one", "Y", "Y", remove, QStringLiteral("审核过的单据不能删除!")},
        {"modify a voided one", "Y", "Y", modify, QStringLiteral("审核过的单据不能修改!")},
        {"audit one audited meanwhile", "N", "N", audit, QStringLiteral("此单据已经审核!"), "Y"},
        {"delete one audited meanwhile", "N", "N", remove, QStringLiteral("审核过的单据不能删除!"), "Y"},
        {"void an entered one", "N", "N", voidIt, QStringLiteral("此单据还没有审核,不能作废,如不需要请直接删除!")},
        {"reverse one whose flag is empty", "", "N", reverse, told::kDamagedFlags},
    };
    for (T t : kFive) {
        for (const Case& c : cases) {
            const std::string what = name(t) + "/" + c.what;
            clearDocuments();
            // The starting stock differs from any result of posting the line of 2 below: an
            // addition would give 7 and a withdrawal 3.
            run(QStringLiteral("insert into sp_spkcb (spbh,ckbh,kcsl,rksl,cksl,qcsl) values ('P','CK1',5,5,0,0)"),
                {});
            header(t, QStringLiteral("D1"), QString::fromLatin1(c.sfsh), QString::fromLatin1(c.sfzf));
            line(t, QStringLiteral("D1"), QStringLiteral("P"), 2);
            DocumentListFrame* w = list(t);
            // The open list still holds N while the table now says Y, so the expected refusal
            // shows that the command looks at the stored flag and not at the grid.
            if (c.storedSfsh)
                run(QStringLiteral("update %1 set sfsh=:a").arg(row(t).headerTable),
                    {QString::fromLatin1(c.storedSfsh)});
            // Taken after the update above, so that this deliberate change is not mistaken for one
            // made by the command.
            const QString before = flags(t, QStringLiteral("D1"));
            int opened = 0;
            // Counts dialogs so that a refused modify is seen to stop before its editor opens;
            // Rejected closes the dialog at once if one does appear.
            rec->onModal([&opened](QDialog*) {
                ++opened;
                return int(QDialog::Rejected);
            });
            rec->clear();
            rec->answerYes();
            (w->*c.click)();
            // The handler refers to the local variable opened, so it is removed before that
            // variable goes out of scope.
            rec->onModal({});
            EXPECT_EQ(rec->texts(), QStringList{c.message}) << what;
            EXPECT_EQ(opened, 0) << what;
            EXPECT_EQ(flags(t, QStringLiteral("D1")), before) << what;
            EXPECT_EQ(stockOf(QStringLiteral("P")), QStringLiteral("5,5,0,0")) << what;
            delete w;
        }
    }
}

// While warehouse CK1 has an unaudited count, audit, reverse and void are refused, but modify and
// delete still work, as they leave stock alone.
TEST_F(GiftListTest, AnOpenCountOfTheWarehouseStopsOnlyTheStockCommands) {
    // Entered once for all five types: clearDocuments does not touch sp_sppdb.
    run(QStringLiteral("insert into sp_sppdb (djbh,ckbh,sfsh) values ('PD1','CK1','N')"), {});
    for (T t : kFive) {
        clearDocuments();
        header(t, QStringLiteral("D1"));
        // D2 starts out audited because reverse and void need such a document, while D1 serves
        // audit, modify and delete.
        header(t, QStringLiteral("D2"), QStringLiteral("Y"));
        line(t, QStringLiteral("D1"), QStringLiteral("P"), 2);
        DocumentListFrame* w = list(t);
        // The commands act on the list's current record, so the cursor is placed on the wanted
        // document first.
        ASSERT_TRUE(w->ADOQuery1->locate(QStringLiteral("djbh"), QStringLiteral("D2")));
        for (auto click : {&DocumentListFrame::SpeedButton7Click, &DocumentListFrame::SpeedButton8Click}) {
            rec->clear();
            (w->*click)();
            // The pending count must be the sole text: the usual question is not asked before the
            // refusal.
            EXPECT_EQ(rec->texts(), QStringList{told::kCountPending}) << name(t);
        }
        ASSERT_TRUE(w->ADOQuery1->locate(QStringLiteral("djbh"), QStringLiteral("D1")));
        rec->clear();
        w->SpeedButton6Click();
        EXPECT_EQ(rec->texts(), QStringList{told::kCountPending}) << name(t);
        EXPECT_EQ(flags(t, QStringLiteral("D1")), QStringLiteral("NN/")) << name(t);
        // No stock row existed and none may be created, not even one of zeros.
        EXPECT_EQ(stockOf(QStringLiteral("P")), QStringLiteral("none")) << name(t);

        // Modify passes the checks (its editor opens once it is there).
        rec->onModal([](QDialog*) { return int(QDialog::Rejected); });
        rec->clear();
        w->SpeedButton3Click();
        rec->onModal({});
        EXPECT_TRUE(rec->texts().isEmpty()) << name(t);
        rec->clear();
        rec->answerYes();
        w->SpeedButton4Click();
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("真的要删除这条数据吗?")}) << name(t);
        EXPECT_EQ(flags(t, QStringLiteral("D1")), QStringLiteral("gone")) << name(t);
        // Deleting a document takes its lines with it; D1 had the only line, so the table must be
        // empty.
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from %1").arg(row(t).lineTable)), QStringLiteral("0"));
        delete w;
    }
}

// Posting must read the lines from the database and not from the lower grid. If it used the closed
// data set, the line of 2 would not reach the stock.
TEST_F(GiftListTest, AnEmptyLowerGridStillPostsTheStoredLines) {
    for (T t : kFive) {
        clearDocuments();
        header(t, QStringLiteral("D1"));
        line(t, QStringLiteral("D1"), QStringLiteral("P"), 2);
        DocumentListFrame* w = list(t);
        w->ClientDataSet1->close(); // as a failed load leaves it
        rec->answerYes();
        w->SpeedButton6Click();
        EXPECT_EQ(stockOf(QStringLiteral("P")),
                  incoming(t) ? QStringLiteral("2,2,0,0") : QStringLiteral("-2,0,2,0"))
            << name(t);
        delete w;
    }
}

// Checks the rights twice: by which buttons and menu items are enabled, and by calling the
// handlers directly, which a disabled button would not prevent.
TEST_F(GiftListTest, RightsOfEachListFollowItsOwnCodes) {
    for (T t : kFive) {
        const frames::DocumentRights& r = row(t).rights;
        header(t, QStringLiteral("D1"));
        {
            DocumentListFrame* w = list(t); // the administrator
            for (QPushButton* b :
                 {w->SpeedButton1, w->SpeedButton2, w->SpeedButton3, w->SpeedButton4, w->SpeedButton5,
                  w->SpeedButton6, w->SpeedButton7, w->SpeedButton8, w->SpeedButton12})
                EXPECT_TRUE(b->isEnabled()) << name(t) << " " << b->objectName().toStdString();
            EXPECT_TRUE(w->N1->isEnabled() && w->N3->isEnabled() && w->N4->isEnabled() && w->N6->isEnabled());
            delete w;
        }
        // With the view code ending in _3 and the modify code in _1, this user gets SpeedButton1
        // and SpeedButton5, but none of the commands that change documents.
        login(QStringLiteral("00001"), QStringLiteral("李四"),
              r.view + QStringLiteral("_3/") + r.modify + QStringLiteral("_1/"));
        DocumentListFrame* w = list(t);
        EXPECT_TRUE(w->SpeedButton1->isEnabled()) << name(t);
        EXPECT_TRUE(w->SpeedButton5->isEnabled()) << name(t);
        for (QPushButton* b : {w->SpeedButton2, w->SpeedButton3, w->SpeedButton4, w->SpeedButton6, w->SpeedButton7,
                               w->SpeedButton8, w->SpeedButton12})
            EXPECT_FALSE(b->isEnabled()) << name(t) << " " << b->objectName().toStdString();
        EXPECT_TRUE(w->SpeedButton9->isEnabled() && w->SpeedButton10->isEnabled() &&
                    w->SpeedButton11->isEnabled());
        EXPECT_FALSE(w->N1->isEnabled() || w->N3->isEnabled() || w->N4->isEnabled() || w->N6->isEnabled());
        int opened = 0;
        rec->onModal([&opened](QDialog*) {
            ++opened;
            return int(QDialog::Rejected);
        });
        // The double click must not become a way around the disabled modify button.
        w->DBGridEh1DblClick();
        EXPECT_EQ(opened, 0) << name(t);
        // Calling the handlers directly bypasses the disabled buttons, so the refusal must come
        // from the command itself.
        for (auto click : {&DocumentListFrame::SpeedButton3Click, &DocumentListFrame::SpeedButton6Click,
                           &DocumentListFrame::SpeedButton4Click}) {
            rec->clear();
            (w->*click)();
            EXPECT_EQ(rec->texts(), QStringList{told::kNoRight}) << name(t);
        }
        rec->onModal({});
        EXPECT_EQ(opened, 0) << name(t);
        EXPECT_EQ(flags(t, QStringLiteral("D1")), QStringLiteral("NN/")) << name(t);
        delete w;
        // The next pass begins with the administrator's checks, so the login is switched back
        // here.
        login(QStringLiteral("00000"), QStringLiteral("管理员"), QString());
    }
    // A code of the gifts received does not open the gifts given.
    login(QStringLiteral("00001"), QStringLiteral("李四"), QStringLiteral("06a7f1k5z_2/"));
    DocumentListFrame* given = list(T::Zsd);
    // The same login is tried on both lists: the code with _2 enables audit for Hzd and must have
    // no effect on Zsd.
    EXPECT_FALSE(given->SpeedButton6->isEnabled());
    DocumentListFrame* received = list(T::Hzd);
    EXPECT_TRUE(received->SpeedButton6->isEnabled());
}

// Lyd and Lyghd carry a department in place of a partner and have no price or amount columns. The
// two lists share one layout, and their titles differ with the direction of the goods.
TEST_F(GiftListTest, RequisitionListsShowDepartmentAndQuantitiesOnly) {
    for (T t : {T::Lyd, T::Lyghd}) {
        header(t, QStringLiteral("D1"));
        line(t, QStringLiteral("D1"), QStringLiteral("P"), 2);
        DocumentListFrame* w = list(t);
        // In this loop s is the specification and hides the helper s(), so texts are written with
        // QStringLiteral.
        const frames::DocumentListSpec& s = w->descriptor();
        // The name header hides the fixture's header() from here on, so documents have to be
        // entered before this line.
        QStringList header, lines;
        for (const frames::Column& c : s.headerColumns)
            header << c.field;
        for (const frames::Column& c : s.lineColumns)
            lines << c.field;
        EXPECT_EQ(header, (QStringList{"djbh", "kdrq", "ckmc", "bmmc", "sfsh", "shrxm", "sfzf", "zfrxm", "jbrxm",
                                       "czyxm", "czrq", "shrq", "zfrq", "bz"}));
        EXPECT_EQ(lines, (QStringList{"spbh", "spmc", "spgg", "spflmc", "sl", "spdwmc", "sptxm", "bz"}));
        // Index 3 is bmmc and index 2 is ckmc in the column order checked above; a column inserted
        // before them shifts both.
        EXPECT_EQ(s.headerColumns[3].title, t == T::Lyd ? QStringLiteral("领用部门") : QStringLiteral("归还部门"));
        EXPECT_EQ(s.headerColumns[2].title, t == T::Lyd ? QStringLiteral("出库仓库") : QStringLiteral("入库仓库"));
        EXPECT_TRUE(s.amountMemo.isEmpty());
        EXPECT_EQ(w->ClientDataSet1->recordCount(), 1);
        EXPECT_EQ(w->windowTitle(), t == T::Lyd ? QStringLiteral("领用单管理") : QStringLiteral("领用归还单管理"));
        EXPECT_EQ(s.loadLinesError, t == T::Lyd ? QStringLiteral("加载领用单记录时出现错误!")
                                                : QStringLiteral("加载领用归还单记录时出现错误!"));
        EXPECT_EQ(w->N4->text(), t == T::Lyd ? QStringLiteral("领用单列表") : QStringLiteral("领用归还单列表"));
        EXPECT_EQ(w->N6->text(),
                  t == T::Lyd ? QStringLiteral("领用单商品信息") : QStringLiteral("领用归还单商品信息"));
        EXPECT_EQ(s.headerLayout, t == T::Lyd ? QStringLiteral("table/lydgl1") : QStringLiteral("table/lyghdgl1"));
        EXPECT_EQ(s.lineLayout, t == T::Lyd ? QStringLiteral("table/lydgl2") : QStringLiteral("table/lyghdgl2"));
    }
    for (T t : {T::Hzd, T::Zsd}) {
        // Captions can be read from the specification, so these two types need neither a window
        // nor a document.
        const frames::DocumentListSpec s = frames::documentListSpec(row(t));
        EXPECT_EQ(s.caption, t == T::Hzd ? QStringLiteral("获赠单管理") : QStringLiteral("赠送单管理"));
        EXPECT_EQ(s.printCaption, t == T::Hzd ? QStringLiteral("获赠单打印") : QStringLiteral("赠送单打印"));
        EXPECT_EQ(s.exportLineTitle,
                  t == T::Hzd ? QStringLiteral("获赠单商品信息") : QStringLiteral("赠送单商品信息"));
    }
}

// Prints a requisition and searches the text of the resulting PDF.
TEST_F(GiftListTest, ThePrintedRequisitionNamesItsDepartmentAndLines) {
    // The company name comes from this global, so it is set before the report is prepared.
    sp_gsxx.gsmc = QStringLiteral("测试贸易有限公司");
    for (T t : {T::Lyd, T::Lyghd}) {
        header(t, QStringLiteral("KL2603010001"));
        line(t, QStringLiteral("KL2603010001"), QStringLiteral("P1"), 3);
        line(t, QStringLiteral("KL2603010001"), QStringLiteral("P2"), 1.5);
        DocumentListFrame* w = list(t);
        ASSERT_TRUE(w->preparePrint());
        const QString text = support::pdfText(*w->frReport1);
        for (const QString& part :
             {QStringLiteral("测试贸易有限公司"), s(expected(t).name), QStringLiteral("KL2603010001"),
              QStringLiteral("行政部"), QStringLiteral("甲库"), QStringLiteral("P1名"), QStringLiteral("P2名"),
              QStringLiteral("4.5")})
            EXPECT_TRUE(text.contains(part)) << name(t) << ": " << part.toStdString() << "\n"
                                             << text.toStdString();
        // Requisitions have no prices, so the word for amount must not appear in the report.
        EXPECT_FALSE(text.contains(QStringLiteral("金额"))) << name(t);
        run(QStringLiteral("delete from %1").arg(row(t).headerTable), {});
    }
}

// A line table that cannot be read shows the type's message and leaves the lower grid empty.
TEST_F(GiftListTest, AFailedLineLoadIsShown) {
    for (T t : kFive) {
        header(t, QStringLiteral("D1"));
        run(QStringLiteral("drop table %1").arg(row(t).lineTable), {});
        // Cleared before the window opens, unlike in most tests here, because the message under
        // test appears while the list is loading.
        rec->clear();
        DocumentListFrame* w = list(t);
        ASSERT_NE(w, nullptr) << name(t);
        EXPECT_EQ(rec->texts(), QStringList{s(expected(t).loadFailed)}) << name(t);
        EXPECT_EQ(w->ClientDataSet1->recordCount(), 0) << name(t);
    }
}

// 查询 and 设置 open the list's own dialogs.
TEST_F(GiftListTest, QueryAndSettingsOpenTheListsOwnDialogs) {
    for (T t : kFive) {
        DocumentListFrame* w = list(t);
        ASSERT_NE(w, nullptr) << name(t);
        QStringList shown;
        // Records class and title of each dialog, for example "Tsp_jrdglfind_frm 查询", and rejects
        // it so that click() returns.
        rec->onModal([&shown](QDialog* d) {
            shown << QString::fromLatin1(d->metaObject()->className()) + QLatin1Char(' ') + d->windowTitle();
            return int(QDialog::Rejected);
        });
        w->SpeedButton5->click();
        w->SpeedButton12->click();
        rec->onModal({});
        EXPECT_EQ(shown, (QStringList{s(expected(t).queryClass) + QStringLiteral(" 查询"),
                                      s(expected(t).settingsClass) + QStringLiteral(" 设置")}))
            << name(t);
    }
}

// No menu item names the five lists: the main window's handlers open them, each once.
TEST_F(GiftListTest, TheMainWindowsHandlersOpenEachListOnce) {
    struct Case {
        const char *handler, *className, *caption;
    } cases[] = {{"N606Click", "Tsp_jrdgl_frm", "借入单管理"},
                 {"N618Click", "Tsp_hzdgl_frm", "获赠单管理"},
                 {"N621Click", "Tsp_zsdgl_frm", "赠送单管理"},
                 {"N600Click", "Tsp_lydgl_frm", "领用单管理"},
                 {"N603Click", "Tsp_lyghdgl_frm", "领用归还单管理"}};
    auto main = std::make_unique<Tsp_main_frm>();
    main->show();
    for (const Case& c : cases) {
        // Guards the premise of the test: if one of these handlers gets a menu item, this fails
        // and the list can be opened through the menu instead.
        for (const shell::MenuItemDef& m : shell::mainMenuItems())
            EXPECT_NE(QString::fromUtf16(m.handler), QString::fromLatin1(c.handler));
        // The handler is invoked by name, so it must stay known to Qt's meta-object system; a
        // failed lookup returns false and is reported with the handler's name.
        support::expectOpensOnce(
            [&] { EXPECT_TRUE(QMetaObject::invokeMethod(main.get(), c.handler)) << c.handler; }, c.className,
            c.caption);
    }
    // One subwindow per list: a handler that opened a second copy would raise the count.
    EXPECT_EQ(main->MDIClient->subWindowList().size(), 5);
    // No event loop runs here, so objects released with deleteLater stay alive until their events
    // are sent by hand. Several rounds are made because deleting one object can post the deletion
    // of another.
    main.reset();
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
