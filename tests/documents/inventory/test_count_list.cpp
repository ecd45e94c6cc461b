/*
 * Runs stored counts through the list form: approval, reversal, voiding, deletion and printing.
 * Approval is where a count reaches the stock, so most checks compare the rows of warehouse A
 * before and after a command. The table of cases plays sequences of steps against one count, with
 * stock movements in between, and the single tests look at line figures, a failed approval,
 * document states and rights. Commands act on the selected row, and the answers to their questions
 * are queued beforehand.
 */
#include "countfixture.h"

#include "frames/stock_posting.h"
#include "platform/report/report.h"

#include <QAction>
#include <QDir>
#include <QPushButton>

namespace {

// The first three press a button of the list; TransferOut2 and StockNow7 move the stock without
// it.
enum class Step { Audit, Reverse, Void, TransferOut2, StockNow7 };

struct CountCase {
    const char* name;
    QList<CountTest::Line> lines;
    QList<std::pair<Step, QStringList>> steps; // each step with the stock of A after it
    QString lineAfterAudit;                    // "spbh kcsl sysl" of a line after the approval
};

// The same figures as the rows written by SetUp; the two must change together.
const QStringList kStart{"P1 10 4 8 2", "P2 -5 0 0 5", "P3 3 3 0 0"};

// Approval sets kcsl and qcsl to the counted quantity and rksl and cksl to 0, and leaves products
// not in the count alone. Reversal restores the earlier figures. A void after a transfer of 2
// keeps that transfer: P1 stands at 6 8 0 2, gets back the 2 the count took off, its opening 4 and
// its movements 8 and 2, and ends at 8 4 8 4. A product without a stock row gets one on approval
// and keeps it with zeros after reversal.
const CountCase kCases[] = {
    {"PartOfTheWarehouse",
     {{"P1", 10, 4, 8}, {"P2", -5, 0, 0}},
     {{Step::Audit, {"P1 8 8 0 0", "P2 0 0 0 0", "P3 3 3 0 0"}}},
     "P2 -5 5"},
    {"ReverseAuditGivesEverythingBack",
     {{"P1", 10, 4, 8}, {"P2", -5, 0, 0}},
     {{Step::Audit, {"P1 8 8 0 0", "P2 0 0 0 0", "P3 3 3 0 0"}}, {Step::Reverse, kStart}},
     ""},
    {"VoidKeepsALaterTransfer",
     {{"P1", 10, 4, 8}},
     {{Step::Audit, {"P1 8 8 0 0", "P2 -5 0 0 5", "P3 3 3 0 0"}},
      {Step::TransferOut2, {"P1 6 8 0 2", "P2 -5 0 0 5", "P3 3 3 0 0"}},
      {Step::Void, {"P1 8 4 8 4", "P2 -5 0 0 5", "P3 3 3 0 0"}}},
     ""},
    {"StockMovedAfterLoading",
     {{"P1", 10, 4, 8}},
     {{Step::StockNow7, {"P1 7 4 8 5", "P2 -5 0 0 5", "P3 3 3 0 0"}},
      {Step::Audit, {"P1 8 8 0 0", "P2 -5 0 0 5", "P3 3 3 0 0"}},
      {Step::Reverse, {"P1 7 4 8 5", "P2 -5 0 0 5", "P3 3 3 0 0"}}},
     "P1 7 1"},
    {"NoLines", {}, {{Step::Audit, kStart}}, ""},
    {"ReaddedWithBookZero",
     {{"P3", 0, 0, 2}},
     {{Step::Audit, {"P1 10 4 8 2", "P2 -5 0 0 5", "P3 2 2 0 0"}}, {Step::Reverse, kStart}},
     "P3 3 -1"},
    {"ProductWithoutRow",
     {{"P4", 0, 0, 6}},
     {{Step::Audit, {"P1 10 4 8 2", "P2 -5 0 0 5", "P3 3 3 0 0", "P4 6 6 0 0"}},
      {Step::Reverse, {"P1 10 4 8 2", "P2 -5 0 0 5", "P3 3 3 0 0", "P4 0 0 0 0"}}},
     "P4 0 6"},
};

class CountEffect : public CountTest, public ::testing::WithParamInterface<CountCase> {
protected:
    // An approved transfer of 2 P1 from A to B.
    void transferOut2() {
        run("insert into sp_spdbb (djbh,kdrq,sfsh,sfzf,ckckbh,rkckbh) values "
            "('KB1','2026-03-03 00:00:00','N','N','A01','B01')",
            {});
        run("insert into sp_spdbjlb (djbh,spbh,sl) values ('KB1','P1',2)", {});
        // Posted through the shared posting function with the transfer's own rules, so the stock
        // moves as for a real transfer while the count list stays open.
        const frames::PostingOutcome o = frames::postDocument(
            frames::postingRules(frames::documentType(frames::DocumentType::Spdb)), frames::DocumentCommand::Audit,
            QStringLiteral("KB1"));
        EXPECT_EQ(o.result, frames::PostingResult::Done);
    }
};

TEST_P(CountEffect, StockOfTheWarehouse) {
    const CountCase& c = GetParam();
    count("KP1", c.lines);
    frames::DocumentListFrame* w = openList();
    for (const auto& [step, expected] : c.steps) {
        // Selected anew for every step, so the command sees the state left by the step before.
        select(w, "KP1");
        switch (step) {
        case Step::Audit:
            rec->answerYes();
            w->SpeedButton6Click();
            break;
        case Step::Reverse:
            rec->answerYes();
            w->SpeedButton7Click();
            break;
        case Step::Void:
            rec->answerYes();
            w->SpeedButton8Click();
            break;
        case Step::TransferOut2:
            transferOut2();
            break;
        case Step::StockNow7:
            // Raising cksl from 2 to 5 along with kcsl 7 keeps the row balanced: 4 + 8 − 5 = 7.
            run("update sp_spkcb set kcsl=7,cksl=5 where spbh='P1' and ckbh='A01'", {});
            break;
        }
        EXPECT_EQ(stockOfA(), expected) << int(step) << " " << rec->texts().join('|').toStdString();
        // Approval works with the stock of that moment, not with the book in the line. Loaded at
        // 10, counted 8 and approved when stock is 7, the line is rewritten to book 7 and
        // difference 1 instead of −2.
        if (step == Step::Audit && !c.lineAfterAudit.isEmpty()) {
            const QString spbh = c.lineAfterAudit.section(' ', 0, 0);
            // The casts turn stored reals into whole numbers, so the text reads "P1 7 1" and not
            // "P1 7.0 1.0".
            EXPECT_EQ(column("select spbh||' '||cast(kcsl as integer)||' '||cast(sysl as integer) from sp_sppdjlb "
                             "where spbh='" +
                             spbh + "'"),
                      QStringList{c.lineAfterAudit});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, CountEffect, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CountTest, ApprovalRecordsTheBookAndItsAmountsInTheLine) {
    count("KP1", {{"P1", 10, 4, 8}});
    // Stock moves after the count was stored, so the line must be rewritten on approval: sysl 8 −
    // 7 = 1, kcje 7 × 2 = 14, qcje 4 × 2 = 8, pdje 16 and syje 2.
    run("update sp_spkcb set kcsl=7,cksl=5 where spbh='P1'", {});
    frames::DocumentListFrame* w = openList();
    select(w, "KP1");
    rec->answerYes();
    w->SpeedButton6Click();
    EXPECT_EQ(
        column("select kcsl||' '||qcsl||' '||rksl||' '||cksl||' '||sysl||' '||kcje||' '||qcje||' '||pdje||' '||"
               "syje from sp_sppdjlb"),
        QStringList{"7.0 4.0 8.0 5.0 1.0 14.0 8.0 16.0 2.0"});
}

TEST_F(CountTest, AHalfCountedUnitUnderOneDecimal) {
    // The login is repeated before the list is opened; the counted 7.5 must then reach the stock
    // unrounded.
    login("00000", "管理员", QString(), 1);
    count("KP1", {{"P1", 10, 4, 7.5}});
    frames::DocumentListFrame* w = openList();
    select(w, "KP1");
    rec->answerYes();
    w->SpeedButton6Click();
    EXPECT_EQ(stockOfA().first(), "P1 7.5 7.5 0 0");
}

TEST_F(CountTest, AFailingSecondLineLeavesStockLinesAndHeaderAsTheyWere) {
    // P1 is valid and P2 holds text instead of a quantity, so the approval fails after the first
    // line.
    count("KP1", {{"P1", 10, 4, 8}, {"P2", -5, 0, QStringLiteral("x")}});
    const QStringList lines = column("select * from sp_sppdjlb order by id");
    const QStringList lineFigures = column("select kcsl||' '||rksl||' '||sysl from sp_sppdjlb order by id");
    frames::DocumentListFrame* w = openList();
    select(w, "KP1");
    rec->answerYes();
    w->SpeedButton6Click();
    EXPECT_EQ(rec->lastText(), "保存商品编号P2时出现错误!");
    // P1's stock must be back at its start too, not just P2's.
    EXPECT_EQ(stockOfA(), kStart);
    EXPECT_EQ(column("select kcsl||' '||rksl||' '||sysl from sp_sppdjlb order by id"), lineFigures);
    // "NN" is neither approved nor voided, with no approver's name after it.
    EXPECT_EQ(column("select sfsh||sfzf||coalesce(shrxm,'') from sp_sppdb"), QStringList{"NN"});
}

TEST_F(CountTest, AVoidedCountRefusesEverythingAndAReversedOneCanChangeAgain) {
    count("KP1", {{"P1", 10, 4, 8}});
    count("KP2", {{"P3", 3, 3, 1}});
    frames::DocumentListFrame* w = openList();
    select(w, "KP1");
    // One answer for the approval and one for the void that follows it.
    rec->answerYes(2);
    w->SpeedButton6Click();
    w->SpeedButton8Click();
    // A void sets sfzf but keeps sfsh at Y. The refusals below follow from that: deletion and a
    // second approval meet the approved state, reversal meets the voided one.
    ASSERT_EQ(column("select sfsh||sfzf from sp_sppdb where djbh='KP1'"), QStringList{"YY"});
    rec->clear();
    select(w, "KP1");
    w->SpeedButton4Click();
    w->SpeedButton6Click();
    w->SpeedButton7Click();
    EXPECT_EQ(rec->texts(),
              (QStringList{"审核过的单据不能删除!", "此单据已经审核!", "此单据已经作废,不能进行反审操作!"}));

    select(w, "KP2");
    rec->answerYes(2);
    w->SpeedButton6Click();
    w->SpeedButton7Click();
    // Reversal clears number, name and date of the approver as well, so the joined text is the
    // bare "N".
    EXPECT_EQ(column("select sfsh||coalesce(shrbh,'')||coalesce(shrxm,'')||coalesce(shrq,'') from sp_sppdb where "
                     "djbh='KP2'"),
              QStringList{"N"});
    // Refreshed after the reversal, so the deletion works on the row as unapproved; it removes the
    // header and its lines and leaves KP1.
    select(w, "KP2");
    rec->answerYes();
    w->SpeedButton4Click();
    EXPECT_EQ(column("select djbh from sp_sppdb"), QStringList{"KP1"});
    EXPECT_EQ(column("select count(*) from sp_sppdjlb where djbh='KP2'"), QStringList{"0"});
}

TEST_F(CountTest, ThePrintedCountNamesTheWarehouseAndItsCountedAmountInCapitals) {
    // The printed amount is the counted one: 8 × 2 + 1.5 × 2 = 19. The book quantities would give
    // 26.
    count("KP1", {{"P1", 10, 4, 8}, {"P3", 3, 3, 1.5}});
    frames::DocumentListFrame* w = openList();
    select(w, "KP1");
    ASSERT_TRUE(w->preparePrint());
    EXPECT_EQ(w->frReport1->findObject("Memo14")->text, "A");
    EXPECT_EQ(w->frReport1->findObject("Memo88")->text, "壹拾玖元");
    // The export the list offers: the counts and the counted products.
    ASSERT_NE(w->SpeedButton10, nullptr);
    EXPECT_EQ(w->descriptor().exportHeaderTitle, "商品盘点列表");
    EXPECT_EQ(w->descriptor().exportLineTitle, "商品盘点商品信息");
}

TEST_F(CountTest, RightsOfTheApproval) {
    // The digit after the underscore decides: 1 leaves the approval button off, 2 and 3 switch it
    // on, and a user without rights has it off.
    for (const auto& [rights, enabled] : {std::pair{"06b5f1k5z_1/", false}, std::pair{"06b5f1k5z_2/", true},
                                          std::pair{"06b5f1k5z_3/", true}, std::pair{"", false}}) {
        login("00007", "李四", QString::fromLatin1(rights));
        frames::DocumentListFrame* w = openList();
        EXPECT_EQ(w->SpeedButton6->isEnabled(), enabled) << rights;
        EXPECT_EQ(w->SpeedButton6->text(), "审核&S");
        // openList would reuse this form for the next login, so it is deleted to have the rights
        // applied to a new one.
        delete w;
    }
}

TEST_F(CountTest, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP();
    // The counts are stored before the list opens, so that the picture shows two documents and the
    // lines of KP1.
    count("KP1", {{"P1", 10, 4, 8}, {"P2", -5, 0, 0}, {"P3", 3, 3, 3}});
    count("KP2", {{"P3", 3, 3, 1}});
    frames::DocumentListFrame* w = openList();
    w->resize(1100, 560);
    select(w, "KP1");
    w->grab().save(QDir(dir).filePath("Tsp_sppdgl_frm.png"));
}

} // namespace
