/*
 * Drives the lists of sales deliveries, orders, quotations and exchanges through their button
 * handlers and checks what the commands leave in the database. A typical test writes documents
 * with plain SQL, opens a list through the form registry, arms the answer to the coming question
 * on rec, calls a handler, and then reads the tables with queries of its own that bypass the list.
 * Rows must be stored before the list opens, or be fetched with requery(), and answers must be
 * armed before the click that asks. SpeedButton6, 7 and 8 audit, reverse the audit and void;
 * SpeedButton3 and 4 modify and delete. Deliveries and exchanges move stock, while orders and
 * quotations change only their own flags.
 */
#include "documents/sales/sales_lists.h"
#include "documents/sales/sp_xsbjgl.h"
#include "documents/sales/sp_xschgl.h"
#include "documents/sales/sp_xsddgl.h"
#include "documents/sales/sp_xshhgl.h"
#include "frames/document_list.h"
#include "frames/rights.h"
#include "platform/report/layout.h"
#include "platform/report/report.h"
#include "shell/form_registry.h"
#include "shell/sp_main.h"
#include "support/logintest.h"
#include "support/pictures.h"
#include "support/told.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

namespace {

using frames::DocumentListFrame;

// One row of sp_spkcb. stockOf() fills it by position, so the order of these fields has to match
// the column order of its select; swapping two would compile and compare the wrong quantities.
struct StockRow {
    double kcsl, rksl, cksl, qcsl;
};

// Adds to the logged-in base fixture the SQL helpers that build documents and stock, and keeps
// track of the lists that a test opens. The helpers write to the tables directly, so they can set
// up states that no command would produce, such as an audited document whose stock never moved.
class SalesListTest : public LoggedInTest {
protected:
    void TearDown() override {
        // A list that was destroyed earlier has already turned its QPointer null, and deleting
        // null does nothing. With plain pointers such a window would be deleted twice. The loop
        // runs before the base class is torn down, so that no list outlives what that class set
        // up.
        for (const QPointer<QWidget>& w : m_windows)
            delete w;
        m_windows.clear();
        LoggedInTest::TearDown();
    }

    // Opens a list by its registered class name, as the program does, so a form missing from the
    // registry fails here too. An unknown name, or a form that is no DocumentListFrame, records a
    // failure and gives null. The new window is noted for deletion before it is shown.
    DocumentListFrame* list(const char* className) {
        const shell::FormFactory* f = shell::findForm(QString::fromLatin1(className));
        EXPECT_NE(f, nullptr) << className;
        if (!f) return nullptr;
        auto* w = qobject_cast<DocumentListFrame*>(f->create());
        EXPECT_NE(w, nullptr) << className;
        if (!w) return nullptr;
        m_windows << w;
        w->show();
        return w;
    }

    // A delivery of warehouse CK1 "甲库" (or another), or an order or quotation, which have none.
    void header(const QString& table, const QString& djbh, const QString& sfsh = QStringLiteral("N"),
                const QString& sfzf = QStringLiteral("N"), const QString& ckbh = QStringLiteral("CK1")) {
        // Only these two tables get the warehouse columns. The same flag picks the extra columns,
        // the extra placeholders and the longer value list, which must stay in step: five values
        // for :a to :e with a warehouse, three for :a to :c without.
        const bool stocked = table == QLatin1String("sp_xschb") || table == QLatin1String("sp_xshhb");
        // The auditor and the total are left out of the insert. A header made with sfsh 'Y'
        // therefore reads as "YN/" in flags(), with no name after the slash, and line() has to
        // cope with a total that is still null.
        run(QStringLiteral("insert into %1 (djbh,kdrq,czrq,wldwbh,wldwmc,dz,dh,jbrxm,czyxm,bz,sfsh,sfzf%2) values "
                           "(:a,'2026-03-01 00:00:00','2026-03-01 "
                           "09:12:30','K001','甲客户','南京路8号','021-555','王五','张三',"
                           "'加急',:b,:c%3)")
                .arg(table, stocked ? QStringLiteral(",ckbh,ckmc") : QString(),
                     stocked ? QStringLiteral(",:d,:e") : QString()),
            stocked ? QVariantList{djbh, sfsh, sfzf, ckbh,
                                   ckbh == QLatin1String("CK1") ? QStringLiteral("甲库") : QStringLiteral("乙库")}
                    : QVariantList{djbh, sfsh, sfzf});
    }
    // Stores one line with its amount and then adds that amount to the header's total. The header
    // must exist already, because otherwise the update matches no row and the total is lost
    // without an error.
    void line(const QString& table, const QString& djbh, const QString& spbh, double sl, double dj) {
        run(QStringLiteral("insert into %1 (djbh,spbh,spmc,sl,dj,je) values (:a,:b,:c,:d,:e,:f)").arg(table),
            {djbh, spbh, spbh + QStringLiteral("名"), sl, dj, sl * dj});
        // The header table's name is derived from the line table's: "sp_xschjlb" loses its last
        // three letters to become "sp_xsch" and gains a "b" to become "sp_xschb". A line table
        // that breaks this naming pattern can't be used here. The coalesce lets the first line
        // start from a null total.
        run(QStringLiteral("update %1 set ze=coalesce(ze,0)+:a where djbh=:b")
                .arg(table.chopped(3) + QLatin1Char('b')),
            {sl * dj, djbh});
    }
    // qcsl and rksl get the fixed values 4 and 12, which differ from zero on purpose of
    // comparison: a row that was there before an audit still shows 4 and 12 afterwards, while a
    // row the audit had to create shows 0 and 0. The four numbers need not add up.
    void stock(const QString& spbh, double kcsl, double cksl, const QString& ckbh = QStringLiteral("CK1")) {
        run(QStringLiteral("insert into sp_spkcb (spbh,ckbh,kcsl,qcsl,rksl,cksl) values (:a,:b,:c,4,12,:d)"),
            {spbh, ckbh, kcsl, cksl});
    }
    // Gives nullopt when the product has no row in that warehouse, which is a different result
    // from a row holding zero. Tests rely on this to tell a refused audit, which creates no row,
    // from a reversed one, which leaves a row at zero.
    std::optional<StockRow> stockOf(const QString& spbh, const QString& ckbh = QStringLiteral("CK1")) {
        db::Query q;
        q.sql().add(QStringLiteral("select kcsl,rksl,cksl,qcsl from sp_spkcb where spbh=:a and ckbh=:b"));
        q.paramByName("a").setValue(spbh);
        q.paramByName("b").setValue(ckbh);
        q.open();
        if (q.isEmpty()) return std::nullopt;
        // Posting must add to the existing row and not insert a second one for the same product
        // and warehouse.
        EXPECT_EQ(q.recordCount(), 1);
        return StockRow{q.value(0, 0).toDouble(), q.value(0, 1).toDouble(), q.value(0, 2).toDouble(),
                        q.value(0, 3).toDouble()};
    }
    // Packs a document's state into one string for a single comparison: sfsh, sfzf, a slash, then
    // shrxm. "YN/管理员" is audited by 管理员 and not voided, "YY/管理员" is voided as well, and "NN/" is
    // merely entered. A document that no longer exists gives "gone".
    QString flags(const QString& table, const QString& djbh) {
        db::Query q;
        q.sql().add(QStringLiteral("select sfsh,sfzf,shrxm from %1 where djbh=:a").arg(table));
        q.paramByName("a").setValue(djbh);
        q.open();
        if (q.isEmpty()) return QStringLiteral("gone");
        return q.value(0, 0).toString() + q.value(0, 1).toString() + QLatin1Char('/') + q.value(0, 2).toString();
    }
    // Returns the first column of the first row. No row at all gives an empty string, the same as
    // an empty value, so a test that expects empty has to know that its row exists.
    QString scalar(const QString& sql) {
        db::Query q;
        q.sql().add(sql);
        q.open();
        return q.isEmpty() ? QString() : q.value(0, 0).toString();
    }
    // Every stock row as text, to see that nothing moved.
    QString allStock() {
        // The order by makes two snapshots comparable as text; without it the same rows could come
        // back in another order and look like a change.
        db::Query q;
        q.sql().add(QStringLiteral("select spbh,ckbh,kcsl,qcsl,rksl,cksl from sp_spkcb order by spbh,ckbh"));
        q.open();
        QStringList rows;
        for (q.first(); !q.eof(); q.next()) {
            QStringList r;
            // recNo() counts from one and value() takes a row counted from zero, hence the minus
            // one.
            for (int i = 0; i < 6; ++i)
                r << q.value(q.recNo() - 1, i).toString();
            rows << r.join(QLatin1Char(','));
        }
        return rows.join(QLatin1Char(';'));
    }

    // Delivery XC1 in 甲库: two lines of A (5 and 2) and one of B (5); A holds 10, B has no row.
    DocumentListFrame* deliveryList() {
        // The header goes in first because each line adds to its total, which ends at 15 + 6 + 6 =
        // 27. The list is opened last because it shows what it loaded at that moment.
        header(QStringLiteral("sp_xschb"), QStringLiteral("XC1"));
        line(QStringLiteral("sp_xschjlb"), QStringLiteral("XC1"), QStringLiteral("A"), 5, 3);
        line(QStringLiteral("sp_xschjlb"), QStringLiteral("XC1"), QStringLiteral("A"), 2, 3);
        line(QStringLiteral("sp_xschjlb"), QStringLiteral("XC1"), QStringLiteral("B"), 5, 1.2);
        stock(QStringLiteral("A"), 10, 0);
        return list("Tsp_xschgl_frm");
    }

private:
    // Lists opened through list(). Those that the main window opens from its menu are not entered
    // here.
    QList<QPointer<QWidget>> m_windows;
};

// A appears on two lines, so this also shows that lines of one product add up: 10 - 5 - 2 leaves
// 3, and cksl rises from 0 to 7. The other two quantities keep the 4 and 12 that stock() wrote.
TEST_F(SalesListTest, AuditOfDeliveryTakesEveryLineOutOfItsWarehouse) {
    auto* w = deliveryList();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->ClientDataSet1->recordCount(), 3);
    // The answer is armed before the click because the question is asked and answered inside the
    // handler; by the time it returns, the command is finished.
    rec->answerYes();
    w->SpeedButton6Click();
    // That the question is still the last text also shows that no error message came after it.
    EXPECT_EQ(rec->lastText(),
              QStringLiteral("审核过后,商品的库存数量将会相应的减少,单据将不能修改与删除,真的要审核吗?"));
    EXPECT_EQ(flags("sp_xschb", "XC1"), QStringLiteral("YN/管理员"));
    const auto a = stockOf(QStringLiteral("A"));
    ASSERT_TRUE(a);
    EXPECT_DOUBLE_EQ(a->kcsl, 3);
    EXPECT_DOUBLE_EQ(a->cksl, 7);
    EXPECT_DOUBLE_EQ(a->rksl, 12);
    EXPECT_DOUBLE_EQ(a->qcsl, 4);
    // A product new to the warehouse goes below zero; nothing limits it.
    const auto b = stockOf(QStringLiteral("B"));
    ASSERT_TRUE(b);
    EXPECT_DOUBLE_EQ(b->kcsl, -5);
    EXPECT_DOUBLE_EQ(b->cksl, 5);
    EXPECT_DOUBLE_EQ(b->qcsl, 0);
    EXPECT_DOUBLE_EQ(b->rksl, 0);
    // The list's own record has to follow the database without the test calling requery().
    EXPECT_EQ(w->ADOQuery1->fieldByName("sfsh").asString(), QStringLiteral("Y"));
}

// Traces A through audit, reverse, audit and void: kcsl goes 10, 3, 10, 3, 10. The second audit
// must end at cksl 7 and not 14, which proves that the reversal took the first 7 back out of cksl
// as well as returning it to kcsl.
TEST_F(SalesListTest, AuditReverseAuditLeavesOneAuditsEffect) {
    auto* w = deliveryList();
    rec->answerYes();
    w->SpeedButton6Click();
    rec->answerYes();
    w->SpeedButton7Click();
    EXPECT_EQ(rec->lastText(),
              QStringLiteral("反审过后,商品的库存数量将会相应的增加,单据将可以修改与删除,真的要反审吗?"));
    EXPECT_EQ(flags("sp_xschb", "XC1"), QStringLiteral("NN/"));
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("A"))->kcsl, 10);
    // The row that the first audit created for B stays after the reversal and holds zero; it is
    // not deleted.
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("B"))->kcsl, 0);
    // The reversal clears the audit date along with the auditor's name.
    EXPECT_EQ(scalar("select shrq from sp_xschb"), QString());
    rec->answerYes();
    w->SpeedButton6Click();
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("A"))->kcsl, 3);
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("A"))->cksl, 7);
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("B"))->kcsl, -5);
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("B"))->cksl, 5);

    // Void puts the goods back and is final.
    rec->answerYes();
    w->SpeedButton8Click();
    EXPECT_EQ(rec->lastText(),
              QStringLiteral("作废过后,商品的库存数量将会相应的增加,单据将不能反审,真的要作废吗?"));
    EXPECT_EQ(flags("sp_xschb", "XC1"), QStringLiteral("YY/管理员"));
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("A"))->kcsl, 10);
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("A"))->cksl, 0);
    // Clearing here lets the size check below count exactly the three refusals. No answer is armed
    // either, since these commands must stop before they ask anything.
    rec->clear();
    w->SpeedButton7Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("此单据已经作废,不能进行反审操作!"));
    w->SpeedButton3Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("审核过的单据不能修改!"));
    w->SpeedButton4Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("审核过的单据不能删除!"));
    EXPECT_EQ(rec->messages().size(), 3);
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("A"))->kcsl, 10);
}

// An sp_sppdb row with sfsh 'N' blocks status changes in the warehouse it names. PD1 names CK2, so
// the audit in CK1 goes through; PD2 names CK1 and stops audit, reversal and void there.
TEST_F(SalesListTest, UnauditedCountBlocksOnlyItsOwnWarehouse) {
    auto* w = deliveryList();
    run(QStringLiteral("insert into sp_sppdb (djbh,ckbh,sfsh) values ('PD1','CK2','N')"), {});
    rec->answerYes();
    w->SpeedButton6Click();
    EXPECT_EQ(flags("sp_xschb", "XC1"), QStringLiteral("YN/管理员"));
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("A"))->kcsl, 3);

    run(QStringLiteral("insert into sp_sppdb (djbh,ckbh,sfsh) values ('PD2','CK1','N')"), {});
    // Taken after the first audit, so the snapshot holds A at 3 and B at -5. The refusals below
    // must leave exactly that, not the starting stock.
    const QString before = allStock();
    for (auto click : {&DocumentListFrame::SpeedButton7Click, &DocumentListFrame::SpeedButton8Click}) {
        rec->clear();
        (w->*click)();
        EXPECT_EQ(rec->lastText(), told::kCountPending);
        // A single message means that the refusal came before the question, so the user isn't
        // asked to confirm something that can't happen.
        EXPECT_EQ(rec->messages().size(), 1);
    }
    EXPECT_EQ(allStock(), before);
    EXPECT_EQ(flags("sp_xschb", "XC1"), QStringLiteral("YN/管理员"));

    header(QStringLiteral("sp_xschb"), QStringLiteral("XC2"));
    line(QStringLiteral("sp_xschjlb"), QStringLiteral("XC2"), QStringLiteral("A"), 1, 1);
    // XC2 was stored after the list had loaded, so locate() could not find it without this.
    w->ADOQuery1->requery();
    ASSERT_TRUE(w->ADOQuery1->locate(QStringLiteral("djbh"), QStringLiteral("XC2")));
    rec->clear();
    w->SpeedButton6Click();
    EXPECT_EQ(rec->lastText(), told::kCountPending);
    EXPECT_EQ(flags("sp_xschb", "XC2"), QStringLiteral("NN/"));
    EXPECT_EQ(allStock(), before);
}

// Checks which commands each state refuses, and with which words. In a voided document both flags
// are 'Y', and the void has to be tested ahead of the audit: reversing one must report the void,
// although it is audited too.
TEST_F(SalesListTest, StateGatesOfTheDeliveryList) {
    struct Case {
        const char *sfsh, *sfzf;
        void (DocumentListFrame::*click)();
        const char* message;
    };
    const Case cases[] = {
        {"N", "N", &DocumentListFrame::SpeedButton8Click, "此单据还没有审核,不能作废,如不需要请直接删除!"},
        {"N", "N", &DocumentListFrame::SpeedButton7Click, "此单据还没有审核,不能进行反审操作!"},
        {"Y", "Y", &DocumentListFrame::SpeedButton7Click, "此单据已经作废,不能进行反审操作!"},
        {"Y", "Y", &DocumentListFrame::SpeedButton8Click, "此单据已经作废!"},
        {"Y", "N", &DocumentListFrame::SpeedButton6Click, "此单据已经审核!"},
    };
    auto* w = deliveryList();
    const QString before = allStock();
    for (const Case& c : cases) {
        // No where clause is needed because XC1 is the only delivery. Writing the flags directly
        // moves no stock, so the snapshot taken above stays valid for all five cases.
        run(QStringLiteral("update sp_xschb set sfsh=:a,sfzf=:b"),
            {QString::fromLatin1(c.sfsh), QString::fromLatin1(c.sfzf)});
        // Brings the new flags into the list, so that the displayed record and the stored one
        // agree. The next test covers the case where they differ.
        w->ADOQuery1->requery();
        rec->clear();
        (w->*c.click)();
        EXPECT_EQ(rec->lastText(), QString::fromUtf8(c.message)) << c.message;
        EXPECT_EQ(rec->messages().size(), 1);
    }
    EXPECT_EQ(allStock(), before);
}

// The list still shows 'N' while the database already says 'Y'. The refusal can only come from
// reading the row again at the click; trusting the displayed record would take the goods out a
// second time.
TEST_F(SalesListTest, DeliveryAuditedMeanwhileIsRefusedByTheReread) {
    auto* w = deliveryList();
    run(QStringLiteral("update sp_xschb set sfsh='Y'"), {});
    EXPECT_EQ(w->ADOQuery1->fieldByName("sfsh").asString(), QStringLiteral("N"));
    w->SpeedButton6Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("此单据已经审核!"));
    EXPECT_EQ(rec->messages().size(), 1);
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("A"))->kcsl, 10);
    // B still has no row at all, so nothing was posted before the refusal.
    EXPECT_FALSE(stockOf(QStringLiteral("B")));
}

TEST_F(SalesListTest, AFailingRereadStopsTheCommand) {
    auto* w = deliveryList();
    const QString before = allStock();
    // With the header table renamed, reading the document again fails, while the lines and the
    // stock stay reachable. A command that carried on regardless could therefore still do damage,
    // and the checks below would see it.
    run(QStringLiteral("alter table sp_xschb rename to sp_xschb_gone"), {});
    for (auto click : {&DocumentListFrame::SpeedButton6Click, &DocumentListFrame::SpeedButton3Click,
                       &DocumentListFrame::SpeedButton4Click}) {
        rec->clear();
        (w->*click)();
        EXPECT_EQ(rec->lastText(), told::kRereadFailed);
        EXPECT_EQ(rec->messages().size(), 1); // no question was asked
    }
    // The name has to be restored before flags() can query the table.
    run(QStringLiteral("alter table sp_xschb_gone rename to sp_xschb"), {});
    EXPECT_EQ(allStock(), before);
    EXPECT_EQ(flags("sp_xschb", "XC1"), QStringLiteral("NN/"));
    // SpeedButton4 deletes, so the three lines must still be there after its failed attempt.
    EXPECT_EQ(scalar("select count(*) from sp_xschjlb"), QStringLiteral("3"));
}

// The lower grid is only a display. Here B was cut from 5 to 1 and a line of 4 C was added after
// the list opened, so posting from the grid would give B -5 and no C, where the stored lines give
// -1 and -4.
TEST_F(SalesListTest, AuditPostsTheLinesTheDatabaseHoldsNotTheLowerGrid) {
    auto* w = deliveryList();
    // An editor elsewhere changed the lines after this list loaded them.
    run(QStringLiteral("update sp_xschjlb set sl=1 where spbh='B'"), {});
    line(QStringLiteral("sp_xschjlb"), QStringLiteral("XC1"), QStringLiteral("C"), 4, 1);
    // Still three, which confirms that the grid is out of date when the audit starts.
    EXPECT_EQ(w->ClientDataSet1->recordCount(), 3);
    rec->answerYes();
    w->SpeedButton6Click();
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("A"))->kcsl, 3);
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("B"))->kcsl, -1);
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("C"))->kcsl, -4);

    // Lines that failed to load leave the grid empty; the command still posts the stored ones.
    rec->answerYes();
    w->SpeedButton7Click();
    // Closing the data set stands for lines that could not be loaded. An audit that read the grid
    // would now set the flag and move no goods.
    w->ClientDataSet1->close();
    rec->answerYes();
    w->SpeedButton6Click();
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("C"))->kcsl, -4);
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("A"))->cksl, 7);
}

// Runs the same four commands on both kinds of document. Their tables have no warehouse, so
// neither the stock nor an open count may matter to them.
TEST_F(SalesListTest, OrdersAndQuotationsChangeFlagsOnly) {
    struct Case {
        const char *className, *table, *lineTable;
    };
    const Case cases[] = {
        {"Tsp_xsddgl_frm", "sp_xsddb", "sp_xsddjlb"},
        {"Tsp_xsbjgl_frm", "sp_xsbjb", "sp_xsbjjlb"},
    };
    // A is also the product on the lines, so an audit that posted stock by mistake would change
    // this row and show up in the snapshot.
    stock(QStringLiteral("A"), 10, 0);
    // An open count blocks no order or quotation.
    run(QStringLiteral("insert into sp_sppdb (djbh,ckbh,sfsh) values ('PD1','CK1','N')"), {});
    const QString before = allStock();
    for (const Case& c : cases) {
        const QString table = QString::fromLatin1(c.table);
        header(table, QStringLiteral("D1"));
        line(QString::fromLatin1(c.lineTable), QStringLiteral("D1"), QStringLiteral("A"), 4, 2);
        auto* w = list(c.className);
        rec->clear();
        // One answer for each of the four clicks below: audit, reverse, audit again and void. The
        // second audit is needed because a document that isn't audited can't be voided.
        rec->answerYes(4);
        w->SpeedButton6Click();
        EXPECT_EQ(flags(table, "D1"), QStringLiteral("YN/管理员"));
        w->SpeedButton7Click();
        EXPECT_EQ(flags(table, "D1"), QStringLiteral("NN/"));
        EXPECT_EQ(scalar(QStringLiteral("select shrq from %1").arg(table)), QString());
        w->SpeedButton6Click();
        w->SpeedButton8Click();
        EXPECT_EQ(flags(table, "D1"), QStringLiteral("YY/管理员"));
        EXPECT_FALSE(scalar(QStringLiteral("select zfrq from %1").arg(table)).isEmpty());
        // Comparing the whole list of texts, not just the last one, shows that each click asked
        // one question and that no other message appeared. These questions leave out the sentence
        // about stock that deliveries and exchanges have.
        EXPECT_EQ(rec->texts(), (QStringList{QStringLiteral("审核过后,单据将不能修改与删除,真的要审核吗?"),
                                             QStringLiteral("反审过后,单据将可以修改与删除,真的要反审吗?"),
                                             QStringLiteral("审核过后,单据将不能修改与删除,真的要审核吗?"),
                                             QStringLiteral("作废过后,单据将不能反审,真的要作废吗?")}))
            << c.className;
        EXPECT_EQ(allStock(), before) << c.className;
        EXPECT_EQ(w->ADOQuery1->fieldByName("sfzf").asString(), QStringLiteral("Y"));
    }
}

TEST_F(SalesListTest, FailedStatusChangeLeavesTheOrderAsStored) {
    header(QStringLiteral("sp_xsddb"), QStringLiteral("D1"));
    auto* w = list("Tsp_xsddgl_frm");
    // The SQLite trigger makes any update of the table fail, while reading still works. The
    // command therefore passes its checks and its question and fails only when it writes.
    run(QStringLiteral("create trigger no_h before update on sp_xsddb begin select raise(abort,'refused'); end"),
        {});
    rec->answerYes();
    w->SpeedButton6Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("保存数据时出现错误!"));
    EXPECT_EQ(flags("sp_xsddb", "D1"), QStringLiteral("NN/"));
    // The list must not show a status that was never stored.
    EXPECT_EQ(w->ADOQuery1->fieldByName("sfsh").asString(), QStringLiteral("N"));
    // The failed command has to end its transaction itself; one left open would take in whatever
    // is written next.
    EXPECT_FALSE(conn->inTransaction());
}

TEST_F(SalesListTest, OrderRightDoesNotAuditQuotations) {
    header(QStringLiteral("sp_xsddb"), QStringLiteral("D1"));
    header(QStringLiteral("sp_xsbjb"), QStringLiteral("B1"));
    // The rights string joins a code, an underscore, a state digit and a slash. The login comes
    // before the lists are opened, so that their buttons are set for this user. The one code
    // granted enables the audit of orders, but neither their reversal nor the audit of quotations.
    login(QStringLiteral("00001"), QStringLiteral("李四"), QStringLiteral("05a1f1k5z_2/"));
    auto* orders = list("Tsp_xsddgl_frm");
    auto* quotes = list("Tsp_xsbjgl_frm");
    EXPECT_TRUE(orders->SpeedButton6->isEnabled());
    EXPECT_FALSE(quotes->SpeedButton6->isEnabled());
    EXPECT_FALSE(orders->SpeedButton7->isEnabled());
    rec->answerYes();
    orders->SpeedButton6Click();
    EXPECT_EQ(flags("sp_xsddb", "D1"), QStringLiteral("YN/李四"));
    rec->clear();
    // Calling the handler goes around the disabled button, so this shows that the command checks
    // the right itself and doesn't depend on the button's state.
    quotes->SpeedButton6Click();
    EXPECT_EQ(rec->lastText(), told::kNoRight);
    EXPECT_EQ(rec->messages().size(), 1);
    EXPECT_EQ(flags("sp_xsbjb", "B1"), QStringLiteral("NN/"));
}

// Opens each of three lists once without and once with its export right. The right governs the two
// items N4 and N6, while the button beside them stays enabled in both cases.
TEST_F(SalesListTest, ExportRightGuardsBothItemsButNotTheButton) {
    struct Case {
        const char *className, *code;
    };
    const Case cases[] = {
        {"Tsp_xsddgl_frm", "05a1f1l1z"}, {"Tsp_xsbjgl_frm", "05a9f1l1z"}, {"Tsp_xshhgl_frm", "05a4f1l1z"}};
    for (const Case& c : cases) {
        for (const char* state : {"_1/", "_2/"}) {
            login(QStringLiteral("00001"), QStringLiteral("李四"),
                  QString::fromLatin1(c.code) + QString::fromLatin1(state));
            auto* w = list(c.className);
            // The digit after the underscore is the state: "_2/" grants the code and "_1/" does
            // not.
            const bool granted = state[1] == '2';
            ASSERT_TRUE(w->SpeedButton10);
            EXPECT_TRUE(w->SpeedButton10->isEnabled());
            EXPECT_EQ(w->N4->isEnabled(), granted) << c.className << state;
            EXPECT_EQ(w->N6->isEnabled(), granted) << c.className << state;
            EXPECT_TRUE(w->SpeedButton9->isEnabled());
            EXPECT_TRUE(w->SpeedButton11->isEnabled());
            if (!granted) {
                rec->clear();
                // The item is disabled at this point, so the direct call tests the check inside
                // the handler.
                w->N4Click();
                EXPECT_EQ(rec->lastText(), told::kNoRight);
            }
            w->close();
        }
    }
}

TEST_F(SalesListTest, TheRightsTreeNamesTheDeliveryListWhereItsCodesAre) {
    // The delivery list checks the purchase receipt list's codes; whoever grants them sees both.
    EXPECT_EQ(scalar("select qxmc from sp_xtqxb where qxbh='04a3f1z'"),
              QStringLiteral("采购进货管理、销售出货管理、其它入库管理、其它出库管理"));
    // Read from the list's own specification, so a code changed there is checked against the tree
    // without touching this test.
    const frames::DocumentListRights r = sales::documentListSpec(sales::ListType::Delivery).rights;
    // The first six characters of pxbh tell under which branch a code sits. A code that the tree
    // lacks gives an empty string and fails the comparison as well.
    for (const QString& code :
         {r.add, r.modify, r.remove, r.view, r.audit, r.reverseAudit, r.voidDoc, r.print, r.design, r.settings})
        EXPECT_EQ(scalar(QStringLiteral("select substr(pxbh,1,6) from sp_xtqxb where qxbh='%1'").arg(code)),
                  QStringLiteral("04a3f1"))
            << code.toStdString();
    // The delivery node holds only the pickers' audit, not the list's.
    EXPECT_EQ(scalar("select qxmc from sp_xtqxb where qxbh='05a2f1z'"), QStringLiteral("销售出货选单"));
    // The comparison is with the whole name, so the combined node above, which merely contains
    // these words, doesn't count.
    EXPECT_EQ(scalar("select count(*) from sp_xtqxb where qxmc='销售出货管理'"), QStringLiteral("0"));
}

// Exchange XH1 in 甲库: 4 of A, which has no stock row there, and 3 of B, of which 10 are held.
TEST_F(SalesListTest, ExchangeAuditTakesItsLinesOutAndVoidPutsThemBack) {
    // Covers both a product without a stock row and one with stock. The audit brings A to 0 - 4 =
    // -4 and B to 10 - 3 = 7, so an exchange posts its lines as outgoing goods, just as a delivery
    // does.
    header(QStringLiteral("sp_xshhb"), QStringLiteral("XH1"));
    line(QStringLiteral("sp_xshhjlb"), QStringLiteral("XH1"), QStringLiteral("A"), 4, 2);
    line(QStringLiteral("sp_xshhjlb"), QStringLiteral("XH1"), QStringLiteral("B"), 3, 1);
    stock(QStringLiteral("B"), 10, 0);
    auto* w = list("Tsp_xshhgl_frm");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("销售换货管理"));
    EXPECT_EQ(w->ClientDataSet1->recordCount(), 2);
    rec->answerYes();
    w->SpeedButton6Click();
    EXPECT_EQ(rec->lastText(),
              QStringLiteral("审核过后,商品的库存数量将会相应的减少,单据将不能修改与删除,真的要审核吗?"));
    EXPECT_EQ(flags("sp_xshhb", "XH1"), QStringLiteral("YN/管理员"));
    ASSERT_TRUE(stockOf(QStringLiteral("A")));
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("A"))->kcsl, -4);
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("A"))->cksl, 4);
    // Zero and not 4, because the audit created this row and stock() never wrote it.
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("A"))->qcsl, 0);
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("B"))->kcsl, 7);

    // Reverse and audit again: one audit's effect.
    rec->answerYes();
    w->SpeedButton7Click();
    EXPECT_EQ(flags("sp_xshhb", "XH1"), QStringLiteral("NN/"));
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("A"))->kcsl, 0);
    rec->answerYes();
    w->SpeedButton6Click();
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("A"))->kcsl, -4);
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("A"))->cksl, 4);
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("B"))->kcsl, 7);
    // 3 and not 6: the reversal also took the first audit out of cksl.
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("B"))->cksl, 3);

    rec->answerYes();
    w->SpeedButton8Click();
    EXPECT_EQ(flags("sp_xshhb", "XH1"), QStringLiteral("YY/管理员"));
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("A"))->kcsl, 0);
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("A"))->cksl, 0);
    EXPECT_DOUBLE_EQ(stockOf(QStringLiteral("B"))->kcsl, 10);
    rec->clear();
    w->SpeedButton7Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("此单据已经作废,不能进行反审操作!"));
    w->SpeedButton3Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("审核过的单据不能修改!"));
    w->SpeedButton4Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("审核过的单据不能删除!"));
}

TEST_F(SalesListTest, UnauditedCountBlocksEveryStatusChangeOfAnExchange) {
    header(QStringLiteral("sp_xshhb"), QStringLiteral("XH1"));
    // XH2 is stored as already audited, because the open count would refuse an audit through the
    // list. It therefore has no auditor, which is why its flags are expected as "YN/" at the end.
    header(QStringLiteral("sp_xshhb"), QStringLiteral("XH2"), QStringLiteral("Y"));
    line(QStringLiteral("sp_xshhjlb"), QStringLiteral("XH1"), QStringLiteral("A"), 4, 2);
    line(QStringLiteral("sp_xshhjlb"), QStringLiteral("XH2"), QStringLiteral("A"), 1, 2);
    stock(QStringLiteral("A"), 10, 0);
    run(QStringLiteral("insert into sp_sppdb (djbh,ckbh,sfsh) values ('PD1','CK1','N')"), {});
    auto* w = list("Tsp_xshhgl_frm");
    ASSERT_TRUE(w);
    const QString before = allStock();
    struct Case {
        const char* djbh;
        void (DocumentListFrame::*click)();
    };
    // Each document is paired with a command that its state would permit, so the count is the only
    // reason left for a refusal. A wrong pairing would bring up a message about the state instead.
    const Case cases[] = {{"XH1", &DocumentListFrame::SpeedButton6Click},
                          {"XH2", &DocumentListFrame::SpeedButton7Click},
                          {"XH2", &DocumentListFrame::SpeedButton8Click}};
    for (const Case& c : cases) {
        // The commands act on the list's current record, so it has to be chosen before each click.
        ASSERT_TRUE(w->ADOQuery1->locate(QStringLiteral("djbh"), QString::fromLatin1(c.djbh)));
        rec->clear();
        (w->*c.click)();
        EXPECT_EQ(rec->lastText(), told::kCountPending) << c.djbh;
        EXPECT_EQ(rec->messages().size(), 1);
    }
    EXPECT_EQ(allStock(), before);
    EXPECT_EQ(flags("sp_xshhb", "XH1"), QStringLiteral("NN/"));
    EXPECT_EQ(flags("sp_xshhb", "XH2"), QStringLiteral("YN/"));
}

TEST_F(SalesListTest, ExchangeListShowsItsColumnsAndPrintsItsWarehouse) {
    header(QStringLiteral("sp_xshhb"), QStringLiteral("XH1"));
    // header() doesn't fill these columns, and the memos checked below print them.
    run(QStringLiteral("update sp_xshhb set wldwdh='KH-9',lxr_xm='赵六',jzfs='月结'"), {});
    line(QStringLiteral("sp_xshhjlb"), QStringLiteral("XH1"), QStringLiteral("A"), 2, 5);
    run(QStringLiteral("update sp_xshhjlb set dddh='XD1',chdh='XC1'"), {});
    auto* w = list("Tsp_xshhgl_frm");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->DBGridEh1->columnByField(QStringLiteral("kdrq"))->title, QStringLiteral("换货日期"));
    for (const char* f : {"ckmc", "hsl", "jzfs", "wldwdh", "zrxm", "lxr_lxdh"})
        EXPECT_GE(w->DBGridEh1->columnIndex(QString::fromLatin1(f)), 0) << f;
    // columnIndex() gives a negative number for a column the grid doesn't have.
    EXPECT_LT(w->DBGridEh1->columnIndex(QStringLiteral("fkqx")), 0);
    for (const char* f : {"sptxm", "dddh", "chdh"})
        EXPECT_GE(w->DBGridEh2->columnIndex(QString::fromLatin1(f)), 0) << f;
    EXPECT_EQ(w->DBGridEh2->columnByField(QStringLiteral("chdh"))->title, QStringLiteral("出货单号"));
    ASSERT_TRUE(w->SpeedButton10);
    EXPECT_EQ(w->N4->text(), QStringLiteral("销售换货列表"));
    EXPECT_EQ(w->N6->text(), QStringLiteral("销售换货商品信息"));
    // Fills the report's memos from the current document. They can then be read by name without
    // producing a PDF.
    ASSERT_TRUE(w->preparePrint());
    const std::pair<const char*, const char*> memos[] = {
        {"Memo29", "KH-9"}, {"Memo33", "赵六"}, {"Memo93", "月结"}, {"Memo450", "甲库"}, {"Memo22", "XH1"}};
    for (const auto& [memo, want] : memos) {
        const report::ReportObject* o = w->frReport1->findObject(QString::fromLatin1(memo));
        ASSERT_TRUE(o) << memo;
        EXPECT_EQ(o->text, QString::fromUtf8(want)) << memo;
    }
    // The total in capitals comes from the single line, 2 × 5 = 10.
    EXPECT_EQ(w->frReport1->findObject(QStringLiteral("Memo88"))->text, AmountToCapitals(10));
    // Pictures are saved only when the variable is set; the test's result doesn't depend on them.
    if (qEnvironmentVariableIsSet("INVFREE_SHOTS")) {
        w->resize(1200, 500);
        w->grab().save(support::picture(QStringLiteral("h37_xshhgl.png")));
    }
}

// Each row of the table states what sets one list apart from its siblings. The columns are checked
// for absence as well as presence, so one that slips into the wrong list fails the test.
TEST_F(SalesListTest, ListsShowTheirOwnColumns) {
    struct Case {
        const char *className, *table, *lineTable, *caption, *dateTitle;
        bool exports, lineBarcode, dueDate, warehouse;
    };
    const Case cases[] = {
        {"Tsp_xschgl_frm", "sp_xschb", "sp_xschjlb", "销售出货管理", "出货日期", false, false, false, true},
        {"Tsp_xsddgl_frm", "sp_xsddb", "sp_xsddjlb", "销售订单管理", "出货日期", true, true, true, false},
        {"Tsp_xsbjgl_frm", "sp_xsbjb", "sp_xsbjjlb", "销售报价管理", "报价日期", true, true, false, false},
    };
    for (const Case& c : cases) {
        // Three headers in three states, with two lines on D3, one on D2 and none on D1, so that
        // the line count tells which header the lower grid belongs to.
        header(QString::fromLatin1(c.table), QStringLiteral("D1"));
        header(QString::fromLatin1(c.table), QStringLiteral("D2"), QStringLiteral("Y"));
        header(QString::fromLatin1(c.table), QStringLiteral("D3"), QStringLiteral("Y"), QStringLiteral("Y"));
        line(QString::fromLatin1(c.lineTable), QStringLiteral("D3"), QStringLiteral("P1"), 2, 3.5);
        line(QString::fromLatin1(c.lineTable), QStringLiteral("D3"), QStringLiteral("P2"), 1, 8);
        line(QString::fromLatin1(c.lineTable), QStringLiteral("D2"), QStringLiteral("P3"), 5, 1);
        auto* w = list(c.className);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(w->SpeedButton10 != nullptr, c.exports);
        EXPECT_EQ(w->DBGridEh1->columnByField(QStringLiteral("kdrq"))->title, QString::fromUtf8(c.dateTitle));
        EXPECT_EQ(w->DBGridEh1->columnIndex(QStringLiteral("ckmc")) >= 0, c.warehouse);
        EXPECT_EQ(w->DBGridEh1->columnIndex(QStringLiteral("fkqx")) >= 0, c.dueDate);
        // Shares the dueDate flag because, of these three lists, just the order list has either
        // column.
        EXPECT_EQ(w->DBGridEh1->columnIndex(QStringLiteral("wldwdh")) >= 0, c.dueDate);
        EXPECT_EQ(w->DBGridEh1->columnIndex(QStringLiteral("lxr_xm")) >= 0, !c.warehouse);
        EXPECT_EQ(w->DBGridEh2->columnIndex(QStringLiteral("sptxm")) >= 0, c.lineBarcode);
        EXPECT_EQ(w->ADOQuery1->recordCount(), 3);
        // D3 was stored last and has the same dates as the others, yet it has to come first and be
        // current on opening.
        EXPECT_EQ(w->ADOQuery1->fieldByName("djbh").asString(), QStringLiteral("D3"));
        EXPECT_EQ(w->ClientDataSet1->recordCount(), 2);
        // Moving to the next header, D2, must reload the lower grid: its count drops from two
        // lines to one.
        w->ADOQuery1->next();
        EXPECT_EQ(w->ClientDataSet1->recordCount(), 1);
        if (qEnvironmentVariableIsSet("INVFREE_SHOTS")) {
            w->ADOQuery1->first();
            w->resize(1200, 500);
            w->grab().save(support::picture(QStringLiteral("h31_%1.png").arg(QString::fromLatin1(c.className))));
        }
        w->close();
    }
}

// Runs the external pdftotext program, whose "-" argument sends the text to standard output, and
// waits up to 20 seconds for it. All white space is removed from the result, so the strings
// searched for must contain none.
QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(20000));
    // Line breaks and spaces between objects are the reader's guess.
    return QString::fromUtf8(p.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
}

TEST_F(SalesListTest, PrintedDeliveryHoldsCompanyNumberLinesAndTotalInCapitals) {
    // The company's details are global and are read when the print is prepared, so they are set
    // beforehand.
    sp_gsxx.gsmc = QStringLiteral("测试贸易有限公司");
    auto* w = deliveryList();
    ASSERT_TRUE(w->preparePrint());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("xc.pdf"));
    ASSERT_TRUE(w->frReport1->exportPdf(pdf));
    const QString text = pdfText(pdf);
    // The strings come from different sources: the company from sp_gsxx, the customer and the
    // warehouse from header(), and "A名" from line(), which appends 名 to the product code.
    for (const char* want :
         {"测试贸易有限公司", "销售出货单", "XC1", "K001", "甲客户", "南京路8号", "张三", "甲库", "A名", "B名"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(want))) << want << " in " << text.toStdString();
    // 15 + 6 + 6
    EXPECT_TRUE(text.contains(AmountToCapitals(27))) << text.toStdString();
    if (qEnvironmentVariableIsSet("INVFREE_SHOTS"))
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                           QStringLiteral("-singlefile"), pdf, support::picture(QStringLiteral("h31_delivery"))});
}

TEST_F(SalesListTest, OrderAndQuotationPrintTheirOwnMemos) {
    header(QStringLiteral("sp_xsddb"), QStringLiteral("XD1"));
    header(QStringLiteral("sp_xsbjb"), QStringLiteral("XB1"));
    // The two kinds get different values, so a memo that read the other kind's table would show
    // the wrong text.
    run(QStringLiteral("update sp_xsddb set wldwdh='KH-77',lxr_xm='赵六',hsl=17,jzfs='月结'"), {});
    run(QStringLiteral("update sp_xsbjb set lxr_xm='赵六',hsl=13,jzfs='现金'"), {});
    line(QStringLiteral("sp_xsddjlb"), QStringLiteral("XD1"), QStringLiteral("A"), 2, 5);
    line(QStringLiteral("sp_xsbjjlb"), QStringLiteral("XB1"), QStringLiteral("A"), 3, 5);

    // The company chosen at login has no row: its phone and fax stay empty.
    auto* quotes = list("Tsp_xsbjgl_frm");
    ASSERT_TRUE(quotes->preparePrint());
    for (const char* memo : {"Memo38", "Memo62"}) {
        const report::ReportObject* o = quotes->frReport1->findObject(QString::fromLatin1(memo));
        ASSERT_TRUE(o) << memo;
        EXPECT_EQ(o->text, QString()) << memo;
    }
    EXPECT_EQ(quotes->frReport1->findObject(QStringLiteral("Memo93"))->text, QStringLiteral("现金"));
    // 3 × 5 = 15 for the quotation; the order further down has 2 × 5 = 10.
    EXPECT_EQ(quotes->frReport1->findObject(QStringLiteral("Memo88"))->text, AmountToCapitals(15));

    // Filled by position: name, address, phone and fax. The memos keep their old text until the
    // print is prepared again, which is why preparePrint() follows.
    sp_gsxx = {QStringLiteral("测试贸易有限公司"), QStringLiteral("人民路1号"), QStringLiteral("010-8888"),
               QStringLiteral("010-9999")};
    ASSERT_TRUE(quotes->preparePrint());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("xb.pdf"));
    ASSERT_TRUE(quotes->frReport1->exportPdf(pdf));
    const QString text = pdfText(pdf);
    for (const char* want : {"测试贸易有限公司", "010-8888", "010-9999", "XB1", "赵六", "现金"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(want))) << want << " in " << text.toStdString();

    auto* orders = list("Tsp_xsddgl_frm");
    ASSERT_TRUE(orders->preparePrint());
    EXPECT_EQ(orders->frReport1->findObject(QStringLiteral("Memo29"))->text, QStringLiteral("KH-77"));
    EXPECT_EQ(orders->frReport1->findObject(QStringLiteral("Memo33"))->text, QStringLiteral("赵六"));
    EXPECT_EQ(orders->frReport1->findObject(QStringLiteral("Memo93"))->text, QStringLiteral("月结"));
    EXPECT_EQ(orders->frReport1->findObject(QStringLiteral("Memo88"))->text, AmountToCapitals(10));
    // The order's layout has no such memo at all, whereas the quotation's had one that was merely
    // empty.
    EXPECT_EQ(orders->frReport1->findObject(QStringLiteral("Memo38")), nullptr);
    if (qEnvironmentVariableIsSet("INVFREE_SHOTS"))
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                           QStringLiteral("-singlefile"), pdf, support::picture(QStringLiteral("h31_quotation"))});
}

// Triggers each menu item twice. The second time must bring back the window that is already open,
// so eight triggers end in four windows.
TEST_F(SalesListTest, TheMainMenuOpensEachListOnceAndHidesTheOrderAndQuotationGroups) {
    struct Case {
        const char *menu, *className, *caption;
    };
    const Case cases[] = {
        {"N505", "Tsp_xschgl_frm", "销售出货管理"},
        {"N500", "Tsp_xsddgl_frm", "销售订单管理"},
        {"N542", "Tsp_xsbjgl_frm", "销售报价管理"},
        {"N513", "Tsp_xshhgl_frm", "销售换货管理"},
    };
    auto main = std::make_unique<Tsp_main_frm>();
    main->show();
    // Of these four groups, N92 alone is visible. The items for orders and quotations are still
    // triggered below, as the lists behind them must work.
    EXPECT_TRUE(main->menuItem(QStringLiteral("N92"))->isVisible());
    EXPECT_FALSE(main->menuItem(QStringLiteral("N32"))->isVisible());
    EXPECT_FALSE(main->menuItem(QStringLiteral("N31"))->isVisible());
    EXPECT_FALSE(main->menuItem(QStringLiteral("N95"))->isVisible());
    for (const Case& c : cases) {
        main->menuItem(QString::fromLatin1(c.menu))->trigger();
        const shell::FormFactory* f = shell::findForm(QString::fromLatin1(c.className));
        ASSERT_NE(f, nullptr) << c.className;
        QWidget* w = f->current();
        ASSERT_NE(w, nullptr) << c.className;
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        main->menuItem(QString::fromLatin1(c.menu))->trigger();
        EXPECT_EQ(f->current(), w) << c.className;
    }
    EXPECT_EQ(main->MDIClient->subWindowList().size(), 4);
    // The main window goes first. Deletions that Qt postponed would otherwise wait for an event
    // loop, which this test doesn't run, so they are carried out by hand. Several rounds are made
    // because deleting one object can postpone the deletion of others.
    main.reset();
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

namespace {

// A picture of the delivery list after an audit and a void, for a person to look at (INVFREE_SHOTS=<folder>).
TEST_F(SalesListTest, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    // The picture is for a person to judge, so without a folder the test counts as skipped and not
    // as passed.
    if (dir.isEmpty()) GTEST_SKIP();
    // Stored before deliveryList() opens the list, so all three deliveries are loaded at once and
    // no requery() is needed.
    for (const char* djbh : {"XC2", "XC3"}) {
        header(QStringLiteral("sp_xschb"), QString::fromLatin1(djbh));
        line(QStringLiteral("sp_xschjlb"), QString::fromLatin1(djbh), QStringLiteral("C"), 1, 8);
    }
    auto* w = deliveryList();
    w->resize(1100, 560);
    // XC3 audited, XC2 audited and voided, XC1 left entered and current.
    rec->answerYes(3);
    w->ADOQuery1->locate(QStringLiteral("djbh"), QStringLiteral("XC3"));
    w->SpeedButton6Click();
    // Two of the three armed answers go to XC2, since it has to be audited before it can be
    // voided.
    w->ADOQuery1->locate(QStringLiteral("djbh"), QStringLiteral("XC2"));
    w->SpeedButton6Click();
    w->SpeedButton8Click();
    // Returns to XC1 so that the picture shows its lines in the lower grid.
    w->ADOQuery1->locate(QStringLiteral("djbh"), QStringLiteral("XC1"));
    EXPECT_EQ(flags("sp_xschb", "XC3"), QStringLiteral("YN/管理员"));
    EXPECT_EQ(flags("sp_xschb", "XC2"), QStringLiteral("YY/管理员"));
    EXPECT_TRUE(w->grab().save(dir + QStringLiteral("/xschgl_posted.png")));
}

} // namespace
