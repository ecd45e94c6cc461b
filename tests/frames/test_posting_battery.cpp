/*
 * Runs the same tests over each document type that moves stock or settles payments, and compares
 * stock rows, open amounts and header flags with expected ones. SetUp stores preset figures,
 * document() writes D1 with two lines, and list() opens the list frame, whose button handlers
 * approve, reverse, void or delete it. state() and flags() read the result from the database, to
 * be held against approved() and takenBack(). Answers are queued in rec before a click, and D1 has
 * to be stored before list() loads the rows.
 */
#include "frames/document_list.h"
#include "platform/ui/recorder.h"
#include "support/logintest.h"
#include "support/members.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

// Every document type with an effect, through the list frame its row configures and through
// the posting service: what approval, reversal, voiding and deletion move, and what they refuse.
QT_BEGIN_NAMESPACE
// Lists of rows print one row a line.
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << "\n  " << l.join(QStringLiteral("\n  ")).toStdString();
}
// gtest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of the Qt
// types, which these macros open when Qt is built with one.
QT_END_NAMESPACE

namespace {

using frames::DocumentCommand;
using frames::DocumentTypeRow;
using frames::LineShape;
using frames::PostingResult;
using frames::Refusal;
using frames::StockEffect;

// What the user reads for each type with an effect: the approval's question, the start of a
// failed line's message and the refusal of a figure past the limit.
struct Told {
    // Matched against DocumentTypeRow::code, so it has to be spelt exactly as there.
    const char* code;
    const char* askAudit;
    // Only the start: the product or document number of the failed line and a fixed ending follow.
    const char* lineFailure;
    // Holds a %1 for the product or document number of the refused line.
    const char* rangeFailure;
};

constexpr const char* kIn = "审核过后,商品的库存数量将会相应的增加,单据将不能修改与删除,真的要审核吗?";
constexpr const char* kOut = "审核过后,商品的库存数量将会相应的减少,单据将不能修改与删除,真的要审核吗?";
constexpr const char* kProduct = "保存商品编号";
constexpr const char* kStockRange = "商品编号%1的库存超出允许范围!";

// A new type with an effect needs a row here, with the direction its approval question announces:
// cgzh speaks of stock going up, cghh of stock going down.
const Told kTold[] = {
    {"cgzh", kIn, kProduct, kStockRange},
    {"cghh", kOut, kProduct, kStockRange},
    {"xsch", kOut, kProduct, kStockRange},
    {"xshh", kOut, kProduct, kStockRange},
    {"xsth", kIn, kProduct, kStockRange},
    {"skd", "审核过后,出货单号的已收金额将会相应的增加,单据将不能修改与删除,真的要审核吗?", "保存出货单号",
     "出货单号%1的已收金额超出允许范围!"},
    {"fkd", "审核过后,进货单号的已付金额将会相应的增加,单据将不能修改与删除,真的要审核吗?", "保存进货单号",
     "进货单号%1的已付金额超出允许范围!"},
    {"qtrk", kIn, kProduct, kStockRange},
    {"qtck", kOut, kProduct, kStockRange},
    {"spbs", kOut, kProduct, kStockRange},
    {"spby", kIn, kProduct, kStockRange},
    {"spdb",
     "审核过后,出库仓库的库存数量将会相应的减少,入库仓库的库存数量将会相应的增加,单据将不能修改与删除,"
     "真的要审核吗?",
     kProduct, kStockRange},
    {"sppd", "审核过后,商品的库存数量将会相应的变化,单据将不能修改与删除,真的要审核吗?", kProduct, kStockRange},
    {"jrd", kIn, kProduct, kStockRange},
    {"jrghd", kOut, kProduct, kStockRange},
    {"jcd", kOut, kProduct, kStockRange},
    {"jcghd", kIn, kProduct, kStockRange},
    {"hzd", kIn, kProduct, kStockRange},
    {"zsd", kOut, kProduct, kStockRange},
    {"lyd", kOut, kProduct, kStockRange},
    {"lyghd", kIn, kProduct, kStockRange},
};

// Keeps the addresses of the table's rows, so documentTypes() has to hand out a table that
// outlives the tests, not a temporary copy.
std::vector<const DocumentTypeRow*> rowsWithAnEffect() {
    std::vector<const DocumentTypeRow*> out;
    for (const DocumentTypeRow& r : frames::documentTypes())
        if (r.stock != StockEffect::None) out.push_back(&r);
    return out;
}

// The parameter is one row of the document type table; the helpers below derive tables, columns
// and expected figures from it, so one test body serves all effects.
class PostingBattery : public LoggedInTest, public ::testing::WithParamInterface<const DocumentTypeRow*> {
protected:
    const DocumentTypeRow& type() const { return *GetParam(); }
    // The type's row of kTold; a type with an effect that the table lacks fails here.
    const Told& told() const {
        for (const Told& t : kTold)
            if (type().code == QLatin1String(t.code)) return t;
        ADD_FAILURE() << "no expected texts for " << type().code.toStdString();
        // Static because a reference to it is returned. The empty texts let the test run on after
        // the failure has been recorded.
        static const Told none{"", "", "", ""};
        return none;
    }
    QString askAudit() const { return QString::fromUtf8(told().askAudit); }
    // For product B of a cgzh document this gives 保存商品编号B时出现错误!.
    QString lineFailure(const QString& named) const {
        return QString::fromUtf8(told().lineFailure) + named + QStringLiteral("时出现错误!");
    }
    StockEffect effect() const { return type().stock; }
    bool transfer() const { return effect() == StockEffect::Transfer; }

    void SetUp() override {
        LoggedInTest::SetUp();
        presetStock();
        // Payments need documents to settle: S1 with 1 and S2 with 2 in yje, both approved and not
        // voided, in the table the posting rules name.
        if (effect() == StockEffect::Settlement) {
            const QString settled = frames::postingRules(type()).settledTable;
            for (const auto& [dh, yje] : {std::pair{"S1", 1.0}, std::pair{"S2", 2.0}})
                run(QStringLiteral("insert into %1 (djbh,sfsh,sfzf,ze,yje) values (:a,'Y','N',100,:b)")
                        .arg(settled),
                    {QString::fromLatin1(dh), yje});
        }
    }

    // A's row in each warehouse holds figures that rounding would change; B's row holds NULL in
    // the column its movement leaves alone; C is in no document.
    void presetStock() {
        // A transfer touches two warehouses, so each product gets a row in both.
        const QStringList warehouses = transfer() ? QStringList{"CK1", "CK2"} : QStringList{"CK1"};
        for (const QString& w : warehouses) {
            // Tells whether this warehouse receives goods, which decides which running total of B
            // is 0 and which is NULL.
            const bool in = effect() == StockEffect::In || (transfer() && w == QLatin1String("CK2"));
            // Counts and payments move no running total: both are NULL there.
            const bool count = effect() == StockEffect::Count || effect() == StockEffect::Settlement;
            // With 2 received, 1.006 becomes 3.006 and is stored as 3.01; taking 2 back leaves
            // 1.01. The odd third decimal makes that rounding visible.
            putStock("A", w, 10, 4, 1.006, 1.006);
            // Received goods give B rksl 0 and cksl NULL, issued goods the reverse. A movement
            // that also wrote the other column would turn its NULL into a number.
            putStock("B", w, 0, 0, in && !count ? QVariant(0) : QVariant(),
                     !in && !count ? QVariant(0) : QVariant());
            // This row has to look the same after every command, which shows that products outside
            // the document are left alone.
            putStock("C", w, 9, 9, 1, 1);
        }
    }
    void putStock(const char* spbh, const QString& ckbh, double kcsl, double qcsl, const QVariant& rksl,
                  const QVariant& cksl) {
        run(QStringLiteral("insert into sp_spkcb (spbh,ckbh,kcsl,qcsl,rksl,cksl) values (:a,:b,:c,:d,:e,:f)"),
            {QString::fromLatin1(spbh), ckbh, kcsl, qcsl, rksl, cksl});
    }

    // Document D1 with two lines; a bad second line holds a figure that is not a number.
    void document(const QVariant& sfsh, const QVariant& sfzf, bool badSecondLine = false) {
        QString cols = QStringLiteral("djbh,kdrq,sfsh,sfzf"),
                vals = QStringLiteral(":a,'2026-03-01 00:00:00',:b,:c");
        // A transfer names two warehouses, out of CK1 and into CK2; other stock documents name
        // one, and payments get no warehouse column.
        if (transfer()) {
            cols += QStringLiteral(",ckckbh,rkckbh");
            vals += QStringLiteral(",'CK1','CK2'");
        } else if (type().warehouses == frames::WarehouseRoles::One) {
            cols += QStringLiteral(",ckbh");
            vals += QStringLiteral(",'CK1'");
        }
        run(QStringLiteral("insert into %1 (%2) values (%3)").arg(type().headerTable, cols, vals),
            {QStringLiteral("D1"), sfsh, sfzf});
        // A null value stands for the good figure of the line shape. SQLite keeps the text x even
        // in a numeric column, so the bad line can be stored and fails only when it is posted.
        const QVariant second = badSecondLine ? QVariant(QStringLiteral("x")) : QVariant();
        const QString t = type().lineTable;
        switch (type().lines) {
        case LineShape::Priced:
        case LineShape::QuantityOnly:
            // The quantities 2 for A and 3 for B are the ones the expected rows in approved() are
            // worked out from.
            run(QStringLiteral("insert into %1 (djbh,spbh,sl) values ('D1','A',2)").arg(t), {});
            run(QStringLiteral("insert into %1 (djbh,spbh,sl) values ('D1','B',:a)").arg(t),
                {second.isNull() ? QVariant(3) : second});
            break;
        case LineShape::Count:
            // The stored kcsl and qcsl of 1 differ from the stock's 10 and 4 on purpose. Approval
            // has to overwrite them with the stock's figures, or the reversal could not bring 10
            // and 4 back.
            run(QStringLiteral("insert into %1 (djbh,spbh,pdsl,kcsl,qcsl) values ('D1','A',5,1,1)").arg(t), {});
            run(QStringLiteral("insert into %1 (djbh,spbh,pdsl,kcsl,qcsl) values ('D1','B',:a,2,2)").arg(t),
                {second.isNull() ? QVariant(7) : second});
            break;
        case LineShape::Settlement:
            // Pays 10 on S1 and 5 on S2, which takes their yje from 1 to 11 and from 2 to 7.
            run(QStringLiteral("insert into %1 (djbh,dh,bckje) values ('D1','S1',10)").arg(t), {});
            run(QStringLiteral("insert into %1 (djbh,dh,bckje) values ('D1','S2',:a)").arg(t),
                {second.isNull() ? QVariant(5) : second});
            break;
        }
    }

    // Stock rows as "spbh ckbh kcsl qcsl rksl cksl" and open amounts as "dh yje", sorted.
    QStringList state() {
        // In SQL, joining text with NULL gives NULL for the whole row, so each figure that may be
        // empty is turned into the word null. That also keeps an empty figure distinct from 0.0.
        QStringList out = column(
            QStringLiteral("select spbh||' '||ckbh||' '||coalesce(kcsl,'null')||' '||coalesce(qcsl,'null')||' '||"
                           "coalesce(rksl,'null')||' '||coalesce(cksl,'null') from sp_spkcb order by spbh,ckbh"));
        // The settled documents come after the stock rows, the order in which approved() and
        // takenBack() list them.
        if (effect() == StockEffect::Settlement)
            out << column(QStringLiteral("select djbh||' '||yje from %1 order by djbh")
                              .arg(frames::postingRules(type()).settledTable));
        return out;
    }
    // Gives two letters for each header, sfsh before sfzf: YN is approved and not voided, YY
    // approved and voided. With no document left the text is empty.
    QString flags() {
        return column(QStringLiteral("select coalesce(sfsh,'null')||coalesce(sfzf,'null') from %1")
                          .arg(type().headerTable))
            .join(QLatin1Char(','));
    }

    // What approval leaves, by effect, from the preset state.
    QStringList approved() const {
        switch (effect()) {
        case StockEffect::In:
            // A goes from 10 to 12 and its rksl from 1.006 to 3.01, while cksl keeps its unrounded
            // 1.006. B goes from 0 to 3.
            return {"A CK1 12.0 4.0 3.01 1.006", "B CK1 3.0 0.0 3.0 null", "C CK1 9.0 9.0 1.0 1.0"};
        case StockEffect::Out:
            // B goes from 0 to -3: an issue beyond the stock on hand is not refused, and the
            // figure simply turns negative.
            return {"A CK1 8.0 4.0 1.006 3.01", "B CK1 -3.0 0.0 null 3.0", "C CK1 9.0 9.0 1.0 1.0"};
        // CK1 changes as in an issue and CK2 as in a receipt, each with its own running total.
        // Rows are sorted by product first, then warehouse.
        case StockEffect::Transfer:
            return {"A CK1 8.0 4.0 1.006 3.01", "A CK2 12.0 4.0 3.01 1.006", "B CK1 -3.0 0.0 null 3.0",
                    "B CK2 3.0 0.0 3.0 null",   "C CK1 9.0 9.0 1.0 1.0",     "C CK2 9.0 9.0 1.0 1.0"};
        // Both kcsl and qcsl take the counted figure, 5 for A and 7 for B, whatever stood there
        // before.
        case StockEffect::Count:
            // The counted rows restart their running totals; the line keeps what they were.
            return {"A CK1 5.0 5.0 0.0 0.0", "B CK1 7.0 7.0 0.0 0.0", "C CK1 9.0 9.0 1.0 1.0"};
        // Stock stays exactly as preset, unrounded totals included; only the open amounts grow.
        case StockEffect::Settlement:
            return {"A CK1 10.0 4.0 1.006 1.006", "B CK1 0.0 0.0 null null", "C CK1 9.0 9.0 1.0 1.0", "S1 11.0",
                    "S2 7.0"};
        // Not reached by these tests, since rowsWithAnEffect() leaves such types out.
        case StockEffect::None:
            break;
        }
        return {};
    }
    // What taking the approval back (by reversal or voiding) leaves after approved().
    QStringList takenBack() const {
        switch (effect()) {
        // Stock returns to 10, but A's rksl is 3.01 less 2, so 1.01 and not the original 1.006.
        // B's untouched cksl is still null.
        case StockEffect::In:
            return {"A CK1 10.0 4.0 1.01 1.006", "B CK1 0.0 0.0 0.0 null", "C CK1 9.0 9.0 1.0 1.0"};
        // The mirror of a receipt: here cksl ends at 1.01 and rksl keeps 1.006.
        case StockEffect::Out:
            return {"A CK1 10.0 4.0 1.006 1.01", "B CK1 0.0 0.0 null 0.0", "C CK1 9.0 9.0 1.0 1.0"};
        case StockEffect::Transfer:
            return {"A CK1 10.0 4.0 1.006 1.01", "A CK2 10.0 4.0 1.01 1.006", "B CK1 0.0 0.0 null 0.0",
                    "B CK2 0.0 0.0 0.0 null",    "C CK1 9.0 9.0 1.0 1.0",     "C CK2 9.0 9.0 1.0 1.0"};
        // A gets 10 and 4 back from its line, and both totals as 1.01. B's totals were NULL and
        // return as 0, so a reversed count does not restore an empty total.
        case StockEffect::Count:
            // The book figures the approval recorded come back, rounded.
            return {"A CK1 10.0 4.0 1.01 1.01", "B CK1 0.0 0.0 0.0 0.0", "C CK1 9.0 9.0 1.0 1.0"};
        // Whole amounts are added and subtracted, 1 + 10 - 10 and 2 + 5 - 5, so nothing is lost to
        // rounding.
        case StockEffect::Settlement:
            return {"A CK1 10.0 4.0 1.006 1.006", "B CK1 0.0 0.0 null null", "C CK1 9.0 9.0 1.0 1.0", "S1 1.0",
                    "S2 2.0"};
        case StockEffect::None:
            break;
        }
        return {};
    }

    // FormShow is called directly and loads the rows at that moment. A later change in the
    // database is not seen by the frame, which one of the tests below relies on.
    std::unique_ptr<frames::DocumentListFrame> list() {
        auto w = std::make_unique<frames::DocumentListFrame>(frames::documentListSpec(type()));
        w->FormShow();
        return w;
    }
};

// Button 6 approves and button 7 reverses. The whole stock table is compared after each step, so a
// change to a column or product that should stay still fails as well.
TEST_P(PostingBattery, ApproveThenReverseMovesOnlyTheEffectsColumns) {
    document("N", "N");
    const QStringList before = state();
    auto w = list();
    rec->answerYes();
    w->SpeedButton6Click();
    // The last message is the question itself, so a successful approval says nothing more
    // afterwards.
    EXPECT_EQ(rec->lastText(), askAudit());
    EXPECT_EQ(flags(), QStringLiteral("YN"));
    EXPECT_EQ(state(), approved());
    rec->answerYes();
    w->SpeedButton7Click();
    EXPECT_EQ(flags(), QStringLiteral("NN"));
    EXPECT_EQ(state(), takenBack());
    // The moved totals were rounded on the way; open amounts come back exactly.
    if (effect() == StockEffect::Settlement)
        EXPECT_EQ(state(), before);
    else
        EXPECT_NE(state(), before);
}

// Button 8 voids. Voiding an approved document has to move the stock back just as a reversal does,
// yet leaves both flags at Y.
TEST_P(PostingBattery, VoidTakesTheApprovalBackAndIsFinal) {
    document("N", "N");
    auto w = list();
    // Two answers are queued, one for the approval's question and one for the voiding's.
    rec->answerYes(2);
    w->SpeedButton6Click();
    w->SpeedButton8Click();
    EXPECT_EQ(flags(), QStringLiteral("YY"));
    EXPECT_EQ(state(), takenBack());
    // Reversal, voiding and deletion are tried on the voided document. Deletion comes last because
    // the text checked after the loop is the one its pass leaves.
    for (auto command :
         {&frames::DocumentListFrame::SpeedButton7Click, &frames::DocumentListFrame::SpeedButton8Click,
          &frames::DocumentListFrame::SpeedButton4Click}) {
        // Without this the messages of the earlier commands would be counted with this one's.
        rec->clear();
        rec->answerYes();
        ((*w).*command)();
        EXPECT_EQ(rec->messages().size(), 1);
    }
    // A voided document still carries its approval flag, and deletion names that as the reason.
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("审核过的单据不能删除!")});
    EXPECT_EQ(state(), takenBack());
}

// Button 4 deletes. Header and lines both have to go, so no line is left without its document.
TEST_P(PostingBattery, DeleteRemovesAnUnapprovedDocumentAndMovesNothing) {
    document("N", "N");
    const QStringList before = state();
    auto w = list();
    rec->answerYes();
    w->SpeedButton4Click();
    EXPECT_EQ(flags(), QString());
    EXPECT_TRUE(column(QStringLiteral("select djbh from %1").arg(type().lineTable)).isEmpty());
    EXPECT_EQ(state(), before);
}

TEST_P(PostingBattery, AStoredStateTheListDoesNotShowRefuses) {
    // The flags written behind the list's back, the command then tried, and the refusal expected
    // both as a code from the service and as a text on the screen.
    struct Case {
        QVariant sfsh, sfzf;
        DocumentCommand command;
        Refusal refusal;
        const char* told;
    };
    // Told for a flag that is neither Y nor N: an empty text, NULL or x, in either column.
    const char* damaged = "此单据的审核或作废标志无效,不能进行此操作!";
    const Case cases[] = {
        {"Y", "N", DocumentCommand::Audit, Refusal::Approved, "此单据已经审核!"},
        {"Y", "Y", DocumentCommand::Void, Refusal::Voided, "此单据已经作废!"},
        {"Y", "Y", DocumentCommand::ReverseAudit, Refusal::Voided, "此单据已经作废,不能进行反审操作!"},
        {"", "N", DocumentCommand::Audit, Refusal::DamagedFlags, damaged},
        {QVariant(), "N", DocumentCommand::Audit, Refusal::DamagedFlags, damaged},
        {"x", "N", DocumentCommand::Void, Refusal::DamagedFlags, damaged},
        {"Y", QVariant(), DocumentCommand::ReverseAudit, Refusal::DamagedFlags, damaged},
    };
    const frames::PostingRules rules = frames::postingRules(type());
    // Taken once for all cases, because none of them may move anything.
    const QStringList before = state();
    for (const Case& c : cases) {
        // Each case stores D1 again, so the one from the case before has to go first.
        run(QStringLiteral("delete from %1").arg(type().headerTable), {});
        run(QStringLiteral("delete from %1").arg(type().lineTable), {});
        // The list loads the document in the state that lets the command run; the database changes after.
        document(c.command == DocumentCommand::Audit ? "N" : "Y", "N");
        auto w = list();
        run(QStringLiteral("update %1 set sfsh=:a,sfzf=:b").arg(type().headerTable), {c.sfsh, c.sfzf});
        rec->clear();
        // A Yes is ready in case the command asks, so a missing check would let it run and change
        // the state instead of stopping at the question.
        rec->answerYes();
        if (c.command == DocumentCommand::Audit) w->SpeedButton6Click();
        if (c.command == DocumentCommand::Void) w->SpeedButton8Click();
        if (c.command == DocumentCommand::ReverseAudit) w->SpeedButton7Click();
        // Exactly one text is allowed: the refusal comes in place of the question, not after it.
        EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(c.told)});
        // The service refuses the same way when the change comes while its question is open.
        const frames::PostingOutcome o = frames::postDocument(rules, c.command, QStringLiteral("D1"));
        EXPECT_EQ(o.result, PostingResult::Refused);
        EXPECT_EQ(o.refusal, c.refusal);
        EXPECT_EQ(state(), before);
    }
}

// The first line is good and the second is not, so whatever the first one moved has to be rolled
// back together with the header's flag.
TEST_P(PostingBattery, AFailingSecondLineLeavesEverythingAsItWas) {
    document("N", "N", true);
    const QStringList before = state();
    auto w = list();
    rec->answerYes();
    w->SpeedButton6Click();
    // The message has to name the second line, S2 for a payment and B for the others, not the
    // first one.
    const QString named = effect() == StockEffect::Settlement ? QStringLiteral("S2") : QStringLiteral("B");
    EXPECT_EQ(rec->lastText(), lineFailure(named));
    EXPECT_EQ(flags(), QStringLiteral("NN"));
    EXPECT_EQ(state(), before);
}

// A count reads an empty figure as 0 (as a missing row); payments move no stock.
using StockMovingBattery = PostingBattery;

// The alias gives the same fixture a second suite name, so this test can be instantiated for fewer
// types than the others.
TEST_P(StockMovingBattery, AnEmptyStockFigureItMovesFailsTheSecondLineAndChangesNothing) {
    document("N", "N");
    // An empty kcsl is not taken as 0 here: the movement of 3 has nothing to be added to, and the
    // whole approval fails. For a transfer this empties B in both warehouses.
    run(QStringLiteral("update sp_spkcb set kcsl=null where spbh='B'"), {});
    const QStringList before = state();
    auto w = list();
    rec->answerYes();
    w->SpeedButton6Click();
    EXPECT_EQ(rec->lastText(), lineFailure(QStringLiteral("B")));
    EXPECT_EQ(flags(), QStringLiteral("NN"));
    EXPECT_EQ(state(), before);
}

TEST_P(PostingBattery, APendingCountOfItsWarehouseRefusesStockDocuments) {
    document("N", "N");
    // P9 is neither approved nor voided, so it is pending. For a transfer it is put in the
    // receiving warehouse, which shows that the guard looks at that side too and not only at the
    // one goods leave.
    run(QStringLiteral("insert into sp_sppdb (djbh,sfsh,sfzf,ckbh) values ('P9','N','N',:a)"),
        {transfer() ? QStringLiteral("CK2") : QStringLiteral("CK1")});
    const frames::PostingOutcome o = frames::checkDocument(frames::postingRules(type()), DocumentCommand::Audit,
                                                           QStringLiteral("D1"));
    // A count is the pending count itself; a payment names no warehouse.
    const bool guarded = effect() != StockEffect::Count && effect() != StockEffect::Settlement;
    EXPECT_EQ(o.refusal, guarded ? Refusal::CountPending : Refusal::None);
}

// A command whose line would take a stock figure, a running total, a count's amount or a paid
// amount past the figure limit is refused naming the line, and nothing is written; up to the
// limit itself it runs. Lines of an older file may hold any figure.
TEST_P(PostingBattery, AFigurePastTheLimitRefusesTheApprovalAndChangesNothing) {
    const QString limit = QStringLiteral("999999999.99");
    // Gives a starting figure just under the limit as text with two decimals: less(3) is
    // 999999996.99, and B's 3 bring it exactly to the limit, while less(2.99) is 999999997.00 and
    // ends at 1000000000.00.
    const auto less = [](double by) { return QString::number(999999999.99 - by, 'f', 2); };
    const QString in = transfer() ? QStringLiteral("CK2") : QStringLiteral("CK1");
    struct Case {
        // The statement that prepares the case may hold several, parted by a semicolon and a
        // blank.
        QString what, sql;
        bool accepted;
        QString figure; // what the accepted approval leaves at the limit, as a statement
    };
    QList<Case> cases;
    const QString line = type().lineTable;
    // Filled in with a column, or an expression on one, and a warehouse.
    const QString stockB = QStringLiteral("select %1 from sp_spkcb where spbh='B' and ckbh='%2'");
    switch (effect()) {
    // Both the stock and the received total are bounded. Each refused case pushes one of them over
    // while the other stays small.
    case StockEffect::In:
        cases = {
            {"stock to the limit", "update sp_spkcb set kcsl=" + less(3) + " where spbh='B'", true,
             stockB.arg("kcsl", in)},
            {"stock past it", "update sp_spkcb set kcsl=" + less(2.99) + " where spbh='B'", false, {}},
            {"received total past it", "update sp_spkcb set rksl=" + less(2.99) + " where spbh='B'", false, {}}};
        break;
    // The limit holds below zero as well: -999999996.99 less 3 is just allowed. The figure is read
    // as -kcsl so that one positive comparison at the end fits all effects. The issued total
    // grows, so it is tested at the upper end.
    case StockEffect::Out:
        cases = {
            {"stock to minus the limit", "update sp_spkcb set kcsl=-" + less(3) + " where spbh='B'", true,
             stockB.arg("-kcsl", "CK1")},
            {"stock past it", "update sp_spkcb set kcsl=-" + less(2.99) + " where spbh='B'", false, {}},
            {"issued total past it", "update sp_spkcb set cksl=" + less(2.99) + " where spbh='B'", false, {}}};
        break;
    // The accepted case brings CK1 to the negative and CK2 to the positive limit at once. The
    // refused ones break a single side, so each side needs its own check.
    case StockEffect::Transfer:
        cases = {{"both sides to the limit",
                  "update sp_spkcb set kcsl=case ckbh when 'CK1' then -" + less(3) + " else " + less(3) +
                      " end where spbh='B'",
                  true, stockB.arg("kcsl", in)},
                 {"the side out past it",
                  "update sp_spkcb set kcsl=-" + less(2.99) + " where spbh='B' and ckbh='CK1'",
                  false,
                  {}},
                 {"the side in past it",
                  "update sp_spkcb set kcsl=" + less(2.99) + " where spbh='B' and ckbh='CK2'",
                  false,
                  {}}};
        break;
    // What is bounded here is quantity times dj: 1 times the limit passes, 2 times does not. In
    // the last case the counted amount is 0, and the refusal comes from the 2 pieces in stock.
    case StockEffect::Count:
        cases = {{"counted amount at the limit", "update " + line + " set pdsl=1,dj=" + limit + " where spbh='B'",
                  true, "select pdje from " + line + " where spbh='B'"},
                 {"counted amount past it",
                  "update " + line + " set pdsl=2,dj=" + limit + " where spbh='B'",
                  false,
                  {}},
                 {"book amount past it",
                  "update " + line + " set pdsl=0,dj=" + limit +
                      " where spbh='B'; update sp_spkcb set kcsl=2 where "
                      "spbh='B'",
                  false,
                  {}}};
        break;
    // S2 is paid 5, so a start of 999999994.99 ends at the limit and 999999995.00 ends a cent past
    // it.
    case StockEffect::Settlement: {
        const QString settled = frames::postingRules(type()).settledTable;
        cases = {{"paid to the limit", "update " + settled + " set yje=" + less(5) + " where djbh='S2'", true,
                  "select yje from " + settled + " where djbh='S2'"},
                 {"paid past it", "update " + settled + " set yje=" + less(4.99) + " where djbh='S2'", false, {}}};
        break;
    }
    case StockEffect::None:
        break;
    }
    // The column that carries the line's own figure depends on the line shape; the case added
    // below writes to it.
    const QString figureColumn = type().lines == LineShape::Count        ? QStringLiteral("pdsl")
                                 : type().lines == LineShape::Settlement ? QStringLiteral("bckje")
                                                                         : QStringLiteral("sl");
    const QString named = effect() == StockEffect::Settlement ? QStringLiteral("S2") : QStringLiteral("B");
    // Added for every effect: the huge figure is still a valid number, so it must be met with the
    // range refusal and not with the failed line's message.
    cases << Case{"a stored line of 1e300",
                  "update " + line + " set " + figureColumn + "=1e300 where " +
                      (effect() == StockEffect::Settlement ? "dh='S2'" : "spbh='B'"),
                  false,
                  {}};
    const frames::PostingRules rules = frames::postingRules(type());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what.toStdString());
        // Stock is emptied too, since presetStock() inserts its rows again.
        for (const QString& t : {type().headerTable, type().lineTable, QStringLiteral("sp_spkcb")})
            run(QStringLiteral("delete from %1").arg(t), {});
        presetStock();
        // The settled documents are not deleted, so only their open amounts are set back to 1 and
        // 2.
        if (effect() == StockEffect::Settlement)
            run(QStringLiteral("update %1 set yje=case djbh when 'S1' then 1 else 2 end").arg(rules.settledTable),
                {});
        document("N", "N");
        // Runs after document(), because some cases change the lines it has just stored.
        for (const QString& sql : c.sql.split(QStringLiteral("; ")))
            run(sql, {});
        // Taken after the case's own statements, so a refusal is compared with the figures near
        // the limit and not with the preset ones.
        const QStringList before = state();
        auto w = list();
        rec->clear();
        rec->answerYes();
        w->SpeedButton6Click();
        if (c.accepted) {
            EXPECT_EQ(rec->texts(), QStringList{askAudit()});
            EXPECT_EQ(flags(), QStringLiteral("YN"));
            // The sum is done in floating point, so a tiny difference from the decimal limit is
            // allowed, far less than a cent.
            EXPECT_NEAR(column(c.figure).value(0).toDouble(), 999999999.99, 1e-6);
        } else {
            // The question comes first and the refusal follows the Yes, so the limit is checked
            // while posting and not before asking.
            EXPECT_EQ(rec->texts(), (QStringList{askAudit(), QString::fromUtf8(told().rangeFailure).arg(named)}));
            EXPECT_EQ(flags(), QStringLiteral("NN"));
            EXPECT_EQ(state(), before);
        }
    }
}

// The type's code becomes part of the test name. gtest takes only letters, digits and underscores
// there and wants each name once, so a new code has to fit that.
INSTANTIATE_TEST_SUITE_P(Types, PostingBattery, ::testing::ValuesIn(rowsWithAnEffect()),
                         [](const auto& info) { return info.param->code.toStdString(); });
// Leaves out counts and payments, for which an empty stock figure is no failure.
INSTANTIATE_TEST_SUITE_P(Types, StockMovingBattery,
                         ::testing::ValuesIn(membersWhere(rowsWithAnEffect(),
                                                          [](const auto* t) {
                                                              return t->stock != StockEffect::Count &&
                                                                     t->stock != StockEffect::Settlement;
                                                          })),
                         [](const auto& info) { return info.param->code.toStdString(); });

} // namespace
