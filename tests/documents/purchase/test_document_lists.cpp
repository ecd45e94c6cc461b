/*
 * Drives the purchase order, receipt and exchange lists and checks what their commands leave in
 * the tables. A test inserts rows with header(), line() and stock(), opens a list, queues answers
 * in the recorder rec, runs a command, then compares the last message and the stored flags and
 * stock. Rows go in before the list opens, or a requery follows, because the list works on rows it
 * has loaded. Answers must be queued before the command that asks. Commands are mostly called as
 * methods, which bypasses the state of the buttons; the click tests go through the mouse.
 */
#include "windows.h"

#include "documents/purchase/sp_cgddgl.h"
#include "documents/purchase/sp_cghhgl.h"
#include "documents/purchase/sp_cgzhgl.h"
#include "frames/document_list.h"
#include "frames/rights.h"
#include "platform/report/report.h"
#include "platform/ui/seam.h"
#include "support/click.h"
#include "support/form_standin.h"
#include "support/pictures.h"
#include "support/told.h"

#include <QAction>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

namespace {

using frames::DocumentListFrame;

// Runs an action while a question box is up, as another window would, then lets the recorder answer.
class WhileAsking final : public ui::Seam {
public:
    // Puts itself in front of the current seam and remembers that one in m_inner, so the recorder
    // still sees each call that is passed on.
    explicit WhileAsking(std::function<void()> action) : m_action(std::move(action)) {
        m_inner = ui::installSeam(this);
    }
    // Puts the earlier seam back. The object must therefore end before anything else replaces the
    // seam, which is why the tests hold it in a block of its own.
    ~WhileAsking() override { ui::installSeam(m_inner); }
    QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override {
        // Boxes without a Yes button, such as plain refusals, do not trigger the action.
        // std::exchange empties m_action before the call, so the action runs once at most, even if
        // it or a later command raises another question. It finishes before the recorder answers,
        // so the change lands between the question appearing and the command going on.
        if ((buttons & QMessageBox::Yes) && m_action) std::exchange(m_action, nullptr)();
        return m_inner->message(parent, icon, title, text, buttons, defaultButton);
    }
    // This and the remaining calls go through unchanged, so file choices, modal dialogs and
    // started programs behave as they do without this class.
    QString openFileName(QWidget* p, const QString& c, const QString& d, const QString& f) override {
        return m_inner->openFileName(p, c, d, f);
    }
    QString saveFileName(QWidget* p, const QString& c, const QString& d, const QString& f, bool own) override {
        return m_inner->saveFileName(p, c, d, f, own);
    }
    QString directory(QWidget* p, const QString& c, const QString& d) override {
        return m_inner->directory(p, c, d);
    }
    int execModal(QDialog* d) override { return m_inner->execModal(d); }
    bool startDetached(const QString& p, const QStringList& a) override { return m_inner->startDetached(p, a); }
    bool openUrl(const QString& u) override { return m_inner->openUrl(u); }

private:
    std::function<void()> m_action;
    ui::Seam* m_inner = nullptr;
};

// The fields stand in the order of the select in stockOf(), which fills them by position.
struct StockRow {
    double kcsl, rksl, cksl, qcsl;
};

// Fixture for the list tests. As the messages below show, SpeedButton6 audits, 7 reverses an
// audit, 8 voids, 4 deletes, 3 modifies and 1 reloads the full list. A document's state is held in
// two flags, sfsh for audited and sfzf for voided, each Y or N.
class DocumentListTest : public ReportWindowsTest {
protected:
    // A header of the given table in warehouse "CK1" with its lines (spbh, sl, dj).
    void header(const QString& table, const QString& djbh, const QString& sfsh = QStringLiteral("N"),
                const QString& sfzf = QStringLiteral("N")) {
        // The order table has no warehouse columns, so ckbh and ckmc are left out for it, together
        // with their values.
        const bool stocked = table != QLatin1String("sp_cgddb");
        // Every header gets the same kdrq, so the order of documents seen in a list cannot come
        // from the date.
        run(QStringLiteral("insert into %1 (djbh,kdrq,wldwbh,wldwmc,dz,czyxm,sfsh,sfzf%2) values "
                           "(:a,'2026-03-01 00:00:00','G001','甲供应商','北京路1号','张三',:b,:c%3)")
                .arg(table, stocked ? QStringLiteral(",ckbh,ckmc") : QString(),
                     stocked ? QStringLiteral(",'CK1','主仓'") : QString()),
            {djbh, sfsh, sfzf});
    }
    // The amount is stored unrounded: 2.346 x 10 gives 23.46. The table here is the line table,
    // named in full, with no derivation from the header table.
    void line(const QString& table, const QString& djbh, const QString& spbh, double sl, double dj) {
        run(QStringLiteral("insert into %1 (djbh,spbh,spmc,sl,dj,je) values (:a,:b,:c,:d,:e,:f)").arg(table),
            {djbh, spbh, spbh + QStringLiteral("名"), sl, dj, sl * dj});
    }
    // The opening quantity qcsl is fixed at 5. A row that a command creates itself shows 0 there,
    // so the two can be told apart.
    void stock(const QString& spbh, double kcsl, double rksl, double cksl) {
        run(QStringLiteral("insert into sp_spkcb (spbh,ckbh,kcsl,qcsl,rksl,cksl) values (:a,'CK1',:b,5,:c,:d)"),
            {spbh, kcsl, rksl, cksl});
    }
    // Returns nothing when the product has no row in CK1, which is different from a row with zero
    // stock. More than one row fails the test, since a second row would hide a double insert.
    std::optional<StockRow> stockOf(const QString& spbh) {
        db::Query q;
        q.sql().add(QStringLiteral("select kcsl,rksl,cksl,qcsl from sp_spkcb where spbh=:a and ckbh='CK1'"));
        q.paramByName("a").setValue(spbh);
        q.open();
        if (q.isEmpty()) return std::nullopt;
        EXPECT_EQ(q.recordCount(), 1);
        return StockRow{q.value(0, 0).toDouble(), q.value(0, 1).toDouble(), q.value(0, 2).toDouble(),
                        q.value(0, 3).toDouble()};
    }
    // Packs the state into one string: "YN/管理员" is audited, not voided, with the auditor's name
    // after the slash. "NN/" has no auditor, and "gone" means the header no longer exists.
    QString flags(const QString& table, const QString& djbh) {
        db::Query q;
        q.sql().add(QStringLiteral("select sfsh,sfzf,shrxm from %1 where djbh=:a").arg(table));
        q.paramByName("a").setValue(djbh);
        q.open();
        if (q.isEmpty()) return QStringLiteral("gone");
        return q.value(0, 0).toString() + q.value(0, 1).toString() + QLatin1Char('/') + q.value(0, 2).toString();
    }
    // A null value and an empty result both come back as an empty string, so this cannot tell a
    // cleared column from a missing row.
    QString scalar(const QString& sql) {
        db::Query q;
        q.sql().add(sql);
        q.open();
        return q.isEmpty() ? QString() : q.value(0, 0).toString();
    }

    DocumentListFrame* list(const char* className) { return open<DocumentListFrame>(className); }

    // Receives the dialog pointer through registerFormClass in the double-click test; being a
    // member, it outlives the locals of the test body.
    QDialog* m_editor = nullptr;

    // A receipt RK1 of two lines (one on a product without stock) and an existing stock row of A.
    DocumentListFrame* receiptList() {
        // Quantities with a third decimal (2.346 in the line, 10.004 in stock) make rounding
        // visible in the results. The rows are written before list() so that the window opens with
        // RK1 and its two lines loaded.
        header(QStringLiteral("sp_cgzhb"), QStringLiteral("RK1"));
        line(QStringLiteral("sp_cgzhjlb"), QStringLiteral("RK1"), QStringLiteral("A"), 2.346, 10);
        line(QStringLiteral("sp_cgzhjlb"), QStringLiteral("RK1"), QStringLiteral("B"), 3, 1.5);
        stock(QStringLiteral("A"), 10.004, 20, 1);
        return list("Tsp_cgzhgl_frm");
    }
};

// Follows one receipt through audit and reverse, including the product that has no stock row at
// first.
TEST_F(DocumentListTest, AuditOfReceiptRaisesStockByRoundedLinesAndReverseTakesItBack) {
    auto* w = receiptList();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->ClientDataSet1->recordCount(), 2);
    rec->answerYes();
    w->SpeedButton6Click();
    EXPECT_EQ(rec->lastText(),
              QStringLiteral("审核过后,商品的库存数量将会相应的增加,单据将不能修改与删除,真的要审核吗?"));
    EXPECT_EQ(flags("sp_cgzhb", "RK1"), QStringLiteral("YN/管理员"));
    auto a = stockOf("A");
    ASSERT_TRUE(a);
    EXPECT_DOUBLE_EQ(a->kcsl, 12.35); // 10.004 read as 10, 2.346 moved as 2.35
    // This is the figure that shows the line was rounded first: 20 + 2.35 is 22.35, while the raw
    // quantity would give 22.346. For kcsl both ways end at 12.35, because 10.004 + 2.346 happens
    // to give the same sum.
    EXPECT_DOUBLE_EQ(a->rksl, 22.35);
    EXPECT_DOUBLE_EQ(a->cksl, 1);
    EXPECT_DOUBLE_EQ(a->qcsl, 5);
    // B had no stock row, so the audit has to insert one. Its opening quantity is 0 and not the 5
    // that stock() writes.
    auto b = stockOf("B");
    ASSERT_TRUE(b);
    EXPECT_DOUBLE_EQ(b->kcsl, 3);
    EXPECT_DOUBLE_EQ(b->rksl, 3);
    EXPECT_DOUBLE_EQ(b->cksl, 0);
    EXPECT_DOUBLE_EQ(b->qcsl, 0);
    // The list shows the stored flags at once.
    EXPECT_EQ(w->ADOQuery1->fieldByName("sfsh").asString(), QStringLiteral("Y"));

    // The earlier answer was used up by the audit, so the reverse needs one of its own.
    rec->answerYes();
    w->SpeedButton7Click();
    EXPECT_EQ(flags("sp_cgzhb", "RK1"), QStringLiteral("NN/"));
    // 12.35 - 2.35 gives 10. The reverse does not bring back the 10.004 from before the audit;
    // that rounding stays.
    EXPECT_DOUBLE_EQ(stockOf("A")->kcsl, 10);
    EXPECT_DOUBLE_EQ(stockOf("A")->rksl, 20);
    EXPECT_DOUBLE_EQ(stockOf("B")->kcsl, 0);
    // The audit date is cleared along with the auditor's name, which flags() has just shown to be
    // empty.
    EXPECT_EQ(scalar("select shrq from sp_cgzhb"), QString());
}

// The lines grid sorted by the user keeps that sort and its widened column while the user moves
// from a document of three lines to one of none and back to one of two.
// Every tool button by the mouse: each is shown, enabled and does its own command.
TEST_F(DocumentListTest, EveryToolButtonDoesItsCommandWhenClicked) {
    auto* w = receiptList();
    ASSERT_TRUE(w);
    using support::click;
    // The audit comes first because the next two clicks expect the refusals an audited document
    // gives.
    rec->answerYes();
    ASSERT_TRUE(click(w, "SpeedButton6"));
    EXPECT_EQ(flags("sp_cgzhb", "RK1"), QStringLiteral("YN/管理员"));
    ASSERT_TRUE(click(w, "SpeedButton3"));
    EXPECT_EQ(rec->lastText(), QStringLiteral("审核过的单据不能修改!"));
    ASSERT_TRUE(click(w, "SpeedButton4"));
    EXPECT_EQ(rec->lastText(), QStringLiteral("审核过的单据不能删除!"));
    rec->answerYes();
    ASSERT_TRUE(click(w, "SpeedButton7"));
    EXPECT_EQ(flags("sp_cgzhb", "RK1"), QStringLiteral("NN/"));
    // RK2 is written behind the list's back, so a count of 2 after SpeedButton1 proves that the
    // click really reloaded.
    header(QStringLiteral("sp_cgzhb"), QStringLiteral("RK2"));
    ASSERT_TRUE(click(w, "SpeedButton1"));
    EXPECT_EQ(w->ADOQuery1->recordCount(), 2);
    for (const char* opens : {"SpeedButton2", "SpeedButton5", "SpeedButton12"}) {
        // The count is taken before the click and compared after it, so a button that opens
        // nothing, or two dialogs, fails.
        const int before = rec->modalCount();
        ASSERT_TRUE(click(w, opens));
        EXPECT_EQ(rec->modalCount(), before + 1) << opens;
    }
    const std::pair<const char*, QMenu*> menus[] = {{"SpeedButton9", w->PopupMenu1},
                                                    {"SpeedButton11", w->PopupMenu3}};
    for (const auto& [button, menu] : menus) {
        ASSERT_TRUE(click(w, button));
        EXPECT_TRUE(menu->isVisible()) << button;
        // The menu is hidden again so that it is out of the way of the next button.
        menu->hide();
    }
    // After the reverse above no document in the list is audited, so voiding is refused whichever
    // one is current.
    ASSERT_TRUE(click(w, "SpeedButton8"));
    EXPECT_EQ(rec->lastText(), QStringLiteral("此单据还没有审核,不能作废,如不需要请直接删除!"));
    // Closing may delete the window at once or later. The QPointer turns null if it is gone, so
    // the check holds for a deleted window as well as for a hidden one, without touching freed
    // memory.
    const QPointer<DocumentListFrame> alive(w);
    ASSERT_TRUE(click(w, "SpeedButton13"));
    EXPECT_TRUE(!alive || !alive->isVisible());
}

// Checks that the user's sort, marker and column width belong to the grid and survive each change
// of the lines below it.
TEST_F(DocumentListTest, TheLinesSortedByTheUserStaySortedFromDocumentToDocument) {
    header(QStringLiteral("sp_cgzhb"), QStringLiteral("RK2"));
    // The quantities go in as 1, 5, 3, which is neither rising nor falling, so the stored order
    // cannot pass for a sorted one.
    for (double sl : {1.0, 5.0, 3.0})
        line(QStringLiteral("sp_cgzhjlb"), QStringLiteral("RK2"), QStringLiteral("S%1").arg(sl), sl, 2);
    header(QStringLiteral("sp_cgzhb"), QStringLiteral("RK3"));
    auto* w = receiptList();
    ASSERT_TRUE(w);
    w->resize(1100, 560);
    // The window is shown before the click because the click position is computed from the
    // laid-out header.
    w->show();
    grid::DBGrid* g = w->DBGridEh2;
    const int sl = g->columnIndex(QStringLiteral("sl"));
    ASSERT_GE(sl, 0);
    QHeaderView* titles = g->horizontalHeader();
    // The click goes to the header's viewport, which is the widget that receives mouse events in a
    // Qt scroll area, at the middle of the sl section and away from the edges that resize it.
    QTest::mouseClick(
        titles->viewport(), Qt::LeftButton, {},
        QPoint(titles->sectionViewportPosition(sl) + titles->sectionSize(sl) / 2, titles->height() / 2));
    ASSERT_EQ(g->sortMarkedColumns(), QList<int>{sl});
    // The marker of a first click is the rising one.
    const bool descending = g->columns().at(sl).sortMarker == grid::DBGrid::Column::Up;
    // 133 is set by hand so that a rebuilt column falling back to another width would be noticed.
    titles->resizeSection(sl, 133);

    // RK3 has no lines and stands between two documents that do, so the sort has to survive an
    // empty grid. RK1 expects 2.35, because the grid shows the stored 2.346 with two decimals.
    const struct {
        const char* djbh;
        const char* up;   // the lines' sl in rising order
        const char* down; // and falling
        const char* count;
    } cases[] = {
        {"RK2", "1;3;5", "5;3;1", "3"},
        {"RK3", "", "", "0"},
        {"RK1", "2.35;3", "3;2.35", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.djbh);
        // Moving the header cursor is what loads the lines; the grid is read straight afterwards.
        ASSERT_TRUE(w->ADOQuery1->locate(QStringLiteral("djbh"), QString::fromLatin1(c.djbh)));
        QStringList shown;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            shown << g->model()->index(r, sl).data().toString();
        EXPECT_EQ(shown.join(QLatin1Char(';')), QString::fromLatin1(descending ? c.down : c.up));
        EXPECT_EQ(g->footerValue(0, 1), QString::fromLatin1(c.count));
        EXPECT_EQ(g->sortMarkedColumns(), QList<int>{sl});
        EXPECT_EQ(g->columnWidth(sl), 133);
        // An empty grid has no current row to check. Otherwise both the grid (counted from 0) and
        // the dataset (counted from 1) must stand on the first line after the reload.
        if (g->model()->rowCount() > 0) {
            EXPECT_EQ(g->currentIndex().row(), 0);
            EXPECT_EQ(w->ClientDataSet1->recNo(), 1);
        }
    }
}

// A void takes the stock back like a reverse, but sfsh stays Y, so every later command meets a
// document that is both audited and voided.
TEST_F(DocumentListTest, VoidIsFinal) {
    auto* w = receiptList();
    rec->answerYes();
    w->SpeedButton6Click();
    rec->answerYes();
    w->SpeedButton8Click();
    EXPECT_EQ(flags("sp_cgzhb", "RK1"), QStringLiteral("YY/管理员"));
    // The audit took A to 12.35, and the void takes 2.35 off again. For B the 3 received goes back
    // to 0, and the row itself stays.
    EXPECT_DOUBLE_EQ(stockOf("A")->kcsl, 10);
    EXPECT_DOUBLE_EQ(stockOf("B")->rksl, 0);
    // Clearing here makes the count at the end cover just the four refused commands.
    rec->clear();
    w->SpeedButton7Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("此单据已经作废,不能进行反审操作!"));
    w->SpeedButton8Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("此单据已经作废!"));
    // For an audit the audited flag decides the message, while the reverse above names the void.
    w->SpeedButton6Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("此单据已经审核!"));
    w->SpeedButton4Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("审核过的单据不能删除!"));
    EXPECT_EQ(rec->messages().size(), 4); // no question was asked
    EXPECT_DOUBLE_EQ(stockOf("A")->kcsl, 10);
}

// An exchange moves stock the other way from a receipt: kcsl falls and cksl rises, with rksl left
// alone.
TEST_F(DocumentListTest, ExchangeTakesStockOut) {
    header(QStringLiteral("sp_cghhb"), QStringLiteral("HH1"));
    line(QStringLiteral("sp_cghhjlb"), QStringLiteral("HH1"), QStringLiteral("A"), 4, 2);
    stock(QStringLiteral("A"), 3, 3, 0);
    auto* w = list("Tsp_cghhgl_frm");
    rec->answerYes();
    w->SpeedButton6Click();
    EXPECT_EQ(flags("sp_cghhb", "HH1"), QStringLiteral("YN/管理员"));
    // 3 in stock less 4 gives -1, and the command still goes through.
    EXPECT_DOUBLE_EQ(stockOf("A")->kcsl, -1); // nothing stops stock going below zero
    EXPECT_DOUBLE_EQ(stockOf("A")->cksl, 4);
    EXPECT_DOUBLE_EQ(stockOf("A")->rksl, 3);
    rec->answerYes();
    w->SpeedButton8Click();
    // The void adds the 4 back, -1 + 4 = 3, and lowers cksl to 0 without booking a receipt in
    // rksl.
    EXPECT_DOUBLE_EQ(stockOf("A")->kcsl, 3);
    EXPECT_DOUBLE_EQ(stockOf("A")->cksl, 0);
}

// An order uses the same commands but has no stock effect, and its question leaves out the
// sentence about stock.
TEST_F(DocumentListTest, OrderChangesFlagsOnly) {
    header(QStringLiteral("sp_cgddb"), QStringLiteral("DD1"));
    line(QStringLiteral("sp_cgddjlb"), QStringLiteral("DD1"), QStringLiteral("A"), 4, 2);
    // An open count never blocks an order.
    run(QStringLiteral("insert into sp_sppdb (djbh,ckbh,sfsh) values ('PD1','CK1','N')"), {});
    auto* w = list("Tsp_cgddgl_frm");
    rec->answerYes();
    w->SpeedButton6Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("审核过后,单据将不能修改与删除,真的要审核吗?"));
    EXPECT_EQ(flags("sp_cgddb", "DD1"), QStringLiteral("YN/管理员"));
    rec->answerYes();
    w->SpeedButton8Click();
    EXPECT_EQ(flags("sp_cgddb", "DD1"), QStringLiteral("YY/管理员"));
    // No stock row was set up, so a count of 0 shows that neither the audit nor the void created
    // one.
    EXPECT_EQ(scalar("select count(*) from sp_spkcb"), QStringLiteral("0"));
}

// A row in sp_sppdb with sfsh N for the document's warehouse blocks audit, reverse and void, since
// all three move stock.
TEST_F(DocumentListTest, UnauditedCountOfTheWarehouseRefusesEveryStockCommand) {
    auto* w = receiptList();
    run(QStringLiteral("insert into sp_sppdb (djbh,ckbh,sfsh) values ('PD1','CK1','N')"), {});
    // No answer is queued, as the refusal comes before any question.
    w->SpeedButton6Click();
    EXPECT_EQ(rec->lastText(), told::kCountPending);
    EXPECT_EQ(flags("sp_cgzhb", "RK1"), QStringLiteral("NN/"));
    EXPECT_DOUBLE_EQ(stockOf("A")->kcsl, 10.004);
    EXPECT_FALSE(stockOf("B"));
    // An audited one does not.
    run(QStringLiteral("update sp_sppdb set sfsh='Y'"), {});
    rec->answerYes();
    w->SpeedButton6Click();
    EXPECT_EQ(flags("sp_cgzhb", "RK1"), QStringLiteral("YN/管理员"));
    // A new open count is needed because the first one was marked as audited. The receipt is
    // audited by now, so reverse and void would otherwise go ahead.
    run(QStringLiteral("insert into sp_sppdb (djbh,ckbh,sfsh) values ('PD2','CK1','N')"), {});
    for (auto click : {&DocumentListFrame::SpeedButton7Click, &DocumentListFrame::SpeedButton8Click}) {
        rec->clear();
        (w->*click)();
        EXPECT_EQ(rec->lastText(), told::kCountPending);
        // One message means the refusal stood alone and no question came before it.
        EXPECT_EQ(rec->messages().size(), 1);
    }
    EXPECT_EQ(flags("sp_cgzhb", "RK1"), QStringLiteral("YN/管理员"));
}

// An audit writes the stock lines and the header in one transaction. The test breaks it at two
// points and expects the tables as they were each time.
TEST_F(DocumentListTest, FailureInTheMiddleOfPostingLeavesStockAndFlags) {
    auto* w = receiptList();
    // The second line's stock row cannot be written.
    run(QStringLiteral("create trigger no_b before insert on sp_spkcb when new.spbh='B' "
                       "begin select raise(abort,'refused'); end"),
        {});
    // The trigger hits inserts for B alone. A has a row already and B does not, so the change to A
    // has to be undone when B fails.
    rec->answerYes();
    w->SpeedButton6Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("保存商品编号B时出现错误!"));
    EXPECT_EQ(flags("sp_cgzhb", "RK1"), QStringLiteral("NN/"));
    EXPECT_DOUBLE_EQ(stockOf("A")->kcsl, 10.004);
    EXPECT_DOUBLE_EQ(stockOf("A")->rksl, 20);
    EXPECT_FALSE(stockOf("B"));
    // The list must not show the document as audited after a failed audit either.
    EXPECT_EQ(w->ADOQuery1->fieldByName("sfsh").asString(), QStringLiteral("N"));

    // A failing header write after the lines rolls back the lines too.
    run(QStringLiteral("drop trigger no_b"), {});
    // This trigger lets both stock lines through and stops the header update that follows, so the
    // rollback has to cover finished line writes. The message is the general one, as no single
    // product is to blame.
    run(QStringLiteral("create trigger no_h before update on sp_cgzhb "
                       "begin select raise(abort,'refused'); end"),
        {});
    rec->answerYes();
    w->SpeedButton6Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("保存数据时出现错误!"));
    EXPECT_DOUBLE_EQ(stockOf("A")->kcsl, 10.004);
    EXPECT_FALSE(stockOf("B"));
    // A transaction left open would swallow the writes of later commands and hold its locks.
    EXPECT_FALSE(conn->inTransaction());
}

TEST_F(DocumentListTest, DocumentChangedMeanwhileIsRefusedAfterTheReread) {
    auto* w = receiptList();
    // Another window audits it; this list still shows it unaudited.
    run(QStringLiteral("update sp_cgzhb set sfsh='Y'"), {});
    // The list still holds N, yet the command refuses without a question, so it must read the
    // flags from the table and not from its own rows.
    w->SpeedButton6Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("此单据已经审核!"));
    EXPECT_DOUBLE_EQ(stockOf("A")->kcsl, 10.004);
    EXPECT_EQ(w->ADOQuery1->fieldByName("sfsh").asString(), QStringLiteral("Y"));

    rec->clear();
    // With the header gone, the re-read finds nothing, and the reverse reports that there is no
    // document to work on.
    run(QStringLiteral("delete from sp_cgzhb"), {});
    w->SpeedButton7Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("没有要反审的数据!"));
}

// The flags are checked again after the answer, since a box can stay open for as long as the user
// likes while others change the document.
TEST_F(DocumentListTest, DocumentAuditedWhileTheQuestionIsOpenIsNotPostedTwice) {
    auto* w = receiptList();
    rec->answerYes();
    {
        // When the command starts, RK1 is unaudited, so the question appears. The audit flag is
        // then set while the box is up. Without a second check the yes would still post the lines:
        // A would go to 12.35 and B would get a row.
        WhileAsking other([this] { run(QStringLiteral("update sp_cgzhb set sfsh='Y' where djbh='RK1'"), {}); });
        w->SpeedButton6Click();
    }
    EXPECT_EQ(rec->lastText(), QStringLiteral("此单据已经审核!"));
    EXPECT_DOUBLE_EQ(stockOf("A")->kcsl, 10.004);
    EXPECT_FALSE(stockOf("B").has_value());

    rec->clear();
    rec->answerYes();
    {
        // RK1 is now audited, so the reverse passes its first check and asks; the void arrives
        // meanwhile. Stock stays at 10.004 throughout, because the flags were changed by SQL and
        // nothing was ever posted.
        WhileAsking other([this] { run(QStringLiteral("update sp_cgzhb set sfzf='Y' where djbh='RK1'"), {}); });
        w->SpeedButton7Click();
    }
    EXPECT_EQ(rec->lastText(), QStringLiteral("此单据已经作废,不能进行反审操作!"));
    EXPECT_DOUBLE_EQ(stockOf("A")->kcsl, 10.004);
}

// A flag other than Y or N stops the command before any question, whichever of the two flags it
// is.
TEST_F(DocumentListTest, DamagedFlagsAreRefused) {
    struct Case {
        const char *sfsh, *sfzf;
        void (DocumentListFrame::*click)();
    };
    // The lower-case "y" counts as damaged too, so the comparison is case-sensitive, and an empty
    // flag is not taken for N.
    const Case cases[] = {
        {"X", "N", &DocumentListFrame::SpeedButton6Click}, {"", "N", &DocumentListFrame::SpeedButton6Click},
        {"y", "N", &DocumentListFrame::SpeedButton7Click}, {"Y", "?", &DocumentListFrame::SpeedButton7Click},
        {"Y", "", &DocumentListFrame::SpeedButton8Click},
    };
    auto* w = receiptList();
    for (const Case& c : cases) {
        run(QStringLiteral("update sp_cgzhb set sfsh=:a,sfzf=:b"),
            {QString::fromLatin1(c.sfsh), QString::fromLatin1(c.sfzf)});
        // Brings the list in line with the table, so the refusal comes from the damaged flag and
        // not from a difference between the two.
        w->ADOQuery1->requery();
        rec->clear();
        (w->*c.click)();
        EXPECT_EQ(rec->lastText(), told::kDamagedFlags) << c.sfsh << c.sfzf;
        EXPECT_EQ(rec->messages().size(), 1);
        EXPECT_DOUBLE_EQ(stockOf("A")->kcsl, 10.004);
    }
}

TEST_F(DocumentListTest, NoAnswerChangesNothing) {
    auto* w = receiptList();
    // The question is answered with no, which must leave the header unaudited and create no row
    // for B.
    rec->answerNo();
    w->SpeedButton6Click();
    EXPECT_EQ(flags("sp_cgzhb", "RK1"), QStringLiteral("NN/"));
    EXPECT_FALSE(stockOf("B"));
}

TEST_F(DocumentListTest, DeleteRemovesHeaderAndLinesOnlyWhenUnaudited) {
    auto* w = receiptList();
    header(QStringLiteral("sp_cgzhb"), QStringLiteral("RK2"));
    line(QStringLiteral("sp_cgzhjlb"), QStringLiteral("RK2"), QStringLiteral("A"), 1, 1);
    // RK2 was added after the list opened, so the list has to read again before it knows both
    // documents.
    w->ADOQuery1->requery();
    // The highest number comes first, so RK2 may well be current after the requery. Delete acts on
    // the current document, and RK1 has to be chosen explicitly.
    ASSERT_TRUE(w->ADOQuery1->locate(QStringLiteral("djbh"), QStringLiteral("RK1")));
    rec->answerYes();
    w->SpeedButton4Click();
    EXPECT_EQ(flags("sp_cgzhb", "RK1"), QStringLiteral("gone"));
    EXPECT_EQ(scalar("select count(*) from sp_cgzhjlb where djbh='RK1'"), QStringLiteral("0"));
    // RK2's line must stay, which shows that the delete on the line table is limited to one djbh.
    EXPECT_EQ(scalar("select count(*) from sp_cgzhjlb where djbh='RK2'"), QStringLiteral("1"));
    EXPECT_EQ(w->ADOQuery1->recordCount(), 1);

    // Audited meanwhile: refused after the re-read.
    run(QStringLiteral("update sp_cgzhb set sfsh='Y'"), {});
    rec->clear();
    // The list loaded RK2 as unaudited; no answer is queued because the refusal has to come
    // without a question.
    w->SpeedButton4Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("审核过的单据不能删除!"));
    EXPECT_EQ(scalar("select count(*) from sp_cgzhjlb where djbh='RK2'"), QStringLiteral("1"));
    w->SpeedButton3Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("审核过的单据不能修改!"));
}

// The list opens with at most 100 documents, and SpeedButton1 lifts that limit.
TEST_F(DocumentListTest, FirstHundredThenAllHighestNumberFirst) {
    for (int i = 0; i < 105; ++i)
        header(QStringLiteral("sp_cgzhb"), QStringLiteral("RK%1").arg(i, 3, 10, QLatin1Char('0')));
    auto* w = list("Tsp_cgzhgl_frm");
    EXPECT_EQ(w->ADOQuery1->recordCount(), 100);
    w->SpeedButton1Click();
    EXPECT_EQ(w->ADOQuery1->recordCount(), 105);
    w->ADOQuery1->first();
    EXPECT_EQ(w->ADOQuery1->fieldByName("djbh").asString(), QStringLiteral("RK104"));
}

// Checks a right in two places: the button is greyed out, and the command behind it refuses by
// itself when reached another way.
TEST_F(DocumentListTest, DeniedRightDisablesTheButtonAndRefusesTheCommand) {
    struct Case {
        const char* className;
        const char* right;
        // Pointers to members let one loop check different buttons and commands across the three
        // window classes.
        QPushButton* DocumentListFrame::*button;
        void (DocumentListFrame::*click)();
    };
    const Case cases[] = {
        {"Tsp_cgzhgl_frm", "04a3f1k5z", &DocumentListFrame::SpeedButton6, &DocumentListFrame::SpeedButton6Click},
        {"Tsp_cgzhgl_frm", "04a3f1k3z", &DocumentListFrame::SpeedButton4, &DocumentListFrame::SpeedButton4Click},
        {"Tsp_cghhgl_frm", "04a5f1k7z", &DocumentListFrame::SpeedButton8, &DocumentListFrame::SpeedButton8Click},
        {"Tsp_cgddgl_frm", "04a2f1k6z", &DocumentListFrame::SpeedButton7, &DocumentListFrame::SpeedButton7Click},
    };
    header(QStringLiteral("sp_cgzhb"), QStringLiteral("RK1"));
    // HH1 and DD1 are entered as audited, the state in which a void or a reverse would have
    // something to change if the right were ignored.
    header(QStringLiteral("sp_cghhb"), QStringLiteral("HH1"), QStringLiteral("Y"));
    header(QStringLiteral("sp_cgddb"), QStringLiteral("DD1"), QStringLiteral("Y"));
    for (const Case& c : cases) {
        const QString code = QString::fromLatin1(c.right);
        for (const char* state : {"_1/", "_2/"}) {
            // The right is written as its code plus "_1/" for denied or "_2/" for granted. The
            // login comes before the list opens, so that the new window takes its button state
            // from it.
            login(QStringLiteral("00001"), QStringLiteral("李四"), code + QString::fromLatin1(state));
            auto* w = list(c.className);
            const bool granted = state[1] == '2';
            EXPECT_EQ((w->*c.button)->isEnabled(), granted) << c.right << state;
            if (!granted) {
                rec->clear();
                (w->*c.click)();
                EXPECT_EQ(rec->lastText(), told::kNoRight) << c.right;
                EXPECT_EQ(rec->messages().size(), 1);
            }
            w->close();
        }
    }
    EXPECT_EQ(flags("sp_cgzhb", "RK1"), QStringLiteral("NN/"));
    // The name after the slash is empty because header() set the flag without an auditor; it must
    // still be so at the end.
    EXPECT_EQ(flags("sp_cghhb", "HH1"), QStringLiteral("YN/"));
    EXPECT_EQ(flags("sp_cgddb", "DD1"), QStringLiteral("YN/"));
}

TEST_F(DocumentListTest, PrintedReceiptHoldsCompanyNumberLinesAndTotalInCapitals) {
    // The company name is set before preparePrint(), as the printed form has to carry it.
    sp_gsxx.gsmc = QStringLiteral("测试贸易有限公司");
    auto* w = receiptList();
    ASSERT_TRUE(w->preparePrint());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("rk.pdf"));
    ASSERT_TRUE(w->frReport1->exportPdf(pdf));
    QProcess p;
    // The "-" sends the text to standard output. The pdftotext program must be installed, or the
    // wait below fails the test.
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    // Line breaks and spaces between objects are the reader's guess.
    const QString text =
        QString::fromUtf8(p.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(text.contains(QStringLiteral("测试贸易有限公司"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("RK1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("G001"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("张三")));
    EXPECT_TRUE(text.contains(QStringLiteral("A名")));
    EXPECT_TRUE(text.contains(QStringLiteral("B名")));
    EXPECT_TRUE(text.contains(QStringLiteral("主仓")));
    // 23.46 + 4.5
    EXPECT_TRUE(text.contains(AmountToCapitals(27.96))) << text.toStdString();
    // Pictures are written just when the variable is set, and nothing is asserted about them.
    if (qEnvironmentVariableIsSet("INVFREE_SHOTS")) {
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                           QStringLiteral("-singlefile"), pdf, support::picture(QStringLiteral("h22_receipt"))});
        w->resize(1200, 600);
        w->grab().save(support::picture(QStringLiteral("h22_cgzhgl.png")));
    }
}

// Opens each list on two documents and checks its caption, one typical column, and that the lines
// follow the header cursor.
TEST_F(DocumentListTest, ListsShowTheirColumnsAndDocuments) {
    struct Case {
        const char *className, *table, *lineTable, *caption, *column;
    };
    const Case cases[] = {
        {"Tsp_cgddgl_frm", "sp_cgddb", "sp_cgddjlb", "采购订单管理", "fkqx"},
        {"Tsp_cgzhgl_frm", "sp_cgzhb", "sp_cgzhjlb", "采购进货管理", "ckmc"},
        {"Tsp_cghhgl_frm", "sp_cghhb", "sp_cghhjlb", "采购换货管理", "wldwdh"},
    };
    for (const Case& c : cases) {
        header(QString::fromLatin1(c.table), QStringLiteral("D1"));
        header(QString::fromLatin1(c.table), QStringLiteral("D2"), QStringLiteral("Y"));
        line(QString::fromLatin1(c.lineTable), QStringLiteral("D2"), QStringLiteral("P1"), 2, 3.5);
        line(QString::fromLatin1(c.lineTable), QStringLiteral("D2"), QStringLiteral("P2"), 1, 8);
        line(QString::fromLatin1(c.lineTable), QStringLiteral("D1"), QStringLiteral("P3"), 5, 1);
        auto* w = list(c.className);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_GE(w->DBGridEh1->columnIndex(QString::fromLatin1(c.column)), 0);
        // The receipt list has no SpeedButton10, so code shared by the three lists must allow for
        // a null pointer there.
        EXPECT_EQ(w->SpeedButton10 != nullptr, QByteArray(c.className) != "Tsp_cgzhgl_frm");
        EXPECT_EQ(w->ClientDataSet1->recordCount(), 2); // D2 first
        // D2 has two lines and D1 has one, so the changed count proves that the lines were loaded
        // again for the next document.
        w->ADOQuery1->next();
        EXPECT_EQ(w->ClientDataSet1->recordCount(), 1);
        if (qEnvironmentVariableIsSet("INVFREE_SHOTS")) {
            // Goes back to D2, so that the picture shows the document with two lines.
            w->ADOQuery1->first();
            w->resize(1200, 500);
            w->grab().save(support::picture(QStringLiteral("h22_%1.png").arg(QString::fromLatin1(c.className))));
        }
        w->close();
    }
}

} // namespace

namespace {

// The two grids get different kinds of change, a hidden column in the upper one and a width in the
// lower, and each is kept in a file of its own.
TEST_F(DocumentListTest, ClosingSavesBothLayoutsAndTheNextListRestoresThem) {
    auto* w = list("Tsp_cgzhgl_frm");
    w->DBGridEh1->columnByField(QStringLiteral("wldwmc"))->visible = false;
    // The column objects are plain settings; updateColumns() has to follow for the grid to take
    // them over.
    w->DBGridEh1->updateColumns();
    w->DBGridEh2->columnByField(QStringLiteral("spmc"))->width = 222;
    w->DBGridEh2->updateColumns();
    // Closing is what writes the files, so they are checked after it and before the next list is
    // opened.
    w->close();
    EXPECT_TRUE(QFileInfo::exists(ui::AppPaths::file(QStringLiteral("table/cgzhgl1"))));
    EXPECT_TRUE(QFileInfo::exists(ui::AppPaths::file(QStringLiteral("table/cgzhgl2"))));
    auto* again = list("Tsp_cgzhgl_frm");
    EXPECT_FALSE(again->DBGridEh1->columnByField(QStringLiteral("wldwmc"))->visible);
    EXPECT_EQ(again->DBGridEh2->columnByField(QStringLiteral("spmc"))->width, 222);
}

TEST_F(DocumentListTest, WithoutTheModifyRightTheDoubleClickOpensNothing) {
    header(QStringLiteral("sp_cgzhb"), QStringLiteral("RK1"));
    login(QStringLiteral("00001"), QStringLiteral("李四"), QStringLiteral("04a3f1k2z_1/"));
    int opened = 0;
    const FormStandIn standIn(QStringLiteral("Tsp_cgzhglupdate_frm"));
    // Registers a factory under the editor's class name that counts how often the editor is
    // created and returns an empty dialog in its place.
    shell::registerFormClass<QDialog>(QStringLiteral("Tsp_cgzhglupdate_frm"), m_editor, [&opened] {
        ++opened;
        return new QDialog;
    });
    // Ends the dialog as cancelled at once, so the double click returns without waiting for a
    // user.
    rec->onModal([](QDialog*) { return int(QDialog::Rejected); });
    auto* w = list("Tsp_cgzhgl_frm");
    EXPECT_FALSE(w->SpeedButton3->isEnabled());
    // Called directly, since a double click on the grid does not pass through the disabled button
    // and needs a check of its own.
    w->DBGridEh1DblClick();
    EXPECT_EQ(opened, 0);
    login(QStringLiteral("00001"), QStringLiteral("李四"), QStringLiteral("04a3f1k2z_2/"));
    w->close();
    // The window is opened anew after the second login, so that it starts with the granted right.
    // The single creation counted below then belongs to this double click.
    w = list("Tsp_cgzhgl_frm");
    w->DBGridEh1DblClick();
    EXPECT_EQ(opened, 1);
}

TEST_F(DocumentListTest, LinesThatCannotLoadAreReported) {
    header(QStringLiteral("sp_cgzhb"), QStringLiteral("RK1"));
    header(QStringLiteral("sp_cgzhb"), QStringLiteral("RK2"));
    auto* w = list("Tsp_cgzhgl_frm");
    // Renaming the line table makes the next load fail while the headers stay readable. It is
    // renamed back at the end.
    run(QStringLiteral("alter table sp_cgzhjlb rename to sp_cgzhjlb_gone"), {});
    w->ADOQuery1->next();
    EXPECT_EQ(rec->lastText(), QStringLiteral("加载采购进货记录时出现错误!"));
    run(QStringLiteral("alter table sp_cgzhjlb_gone rename to sp_cgzhjlb"), {});
}

// Counts loads of the lines per action. A second load would cost time and, as the end of the test
// shows, would also repeat an error message.
TEST_F(DocumentListTest, TheCurrentDocumentsLinesLoadOncePerRefresh) {
    header(QStringLiteral("sp_cgzhb"), QStringLiteral("RK1"));
    line(QStringLiteral("sp_cgzhjlb"), QStringLiteral("RK1"), QStringLiteral("A"), 1, 1);
    header(QStringLiteral("sp_cgzhb"), QStringLiteral("RK2"));
    line(QStringLiteral("sp_cgzhjlb"), QStringLiteral("RK2"), QStringLiteral("B"), 1, 1);
    line(QStringLiteral("sp_cgzhjlb"), QStringLiteral("RK2"), QStringLiteral("C"), 1, 1);
    auto* w = list("Tsp_cgzhgl_frm");
    int loads = 0;
    // afterOpen fires for each completed load, which makes the signal a load counter. It is
    // connected after the list has opened, so the first load is not counted.
    QObject::connect(w->ClientDataSet1, &db::DataSet::afterOpen, w, [&loads] { ++loads; });
    auto shown = [w] {
        QStringList out;
        for (int r = 0; r < w->ClientDataSet1->recordCount(); ++r)
            out << w->ClientDataSet1->value(r, w->ClientDataSet1->fieldIndex("spbh")).toString();
        return w->ADOQuery1->fieldByName("djbh").asString() + QLatin1Char(':') + out.join(QLatin1Char(','));
    };
    // The steps build on each other: the reload stands on RK2, next() moves to RK1, and the sort
    // and the refresh must both stay on RK1. They cannot be reordered without new expected lines.
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* lines;
    } steps[] = {
        {"全部", [w] { w->SpeedButton1Click(); }, "RK2:B,C"},
        {"next row", [w] { w->ADOQuery1->next(); }, "RK1:A"},
        {"sort", [w] { w->ADOQuery1->setSort(QStringLiteral("djbh")); }, "RK1:A"},
        // The same document stays current, and a line written meanwhile shows.
        {"refresh",
         [this, w] {
             line(QStringLiteral("sp_cgzhjlb"), QStringLiteral("RK1"), QStringLiteral("D"), 1, 1);
             w->ADOQuery1->requery();
         },
         "RK1:A,D"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        loads = 0;
        s.act();
        // Exactly one load is expected even for the sort, where the current document does not
        // change.
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(shown(), QString::fromLatin1(s.lines));
    }
    // Lines that cannot load are told once.
    run(QStringLiteral("alter table sp_cgzhjlb rename to sp_cgzhjlb_gone"), {});
    rec->clear();
    w->SpeedButton1Click();
    // texts() is compared as a whole, so a repeated message fails as surely as a missing one.
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("加载采购进货记录时出现错误!")});
    run(QStringLiteral("alter table sp_cgzhjlb_gone rename to sp_cgzhjlb"), {});
}

// Runs the posting code without a window, on rules built by hand, to reach a stock effect that has
// no rule for moving stock.
TEST_F(DocumentListTest, AStockEffectWithoutARuleFailsAndChangesNothing) {
    header(QStringLiteral("sp_cgzhb"), QStringLiteral("RK1"));
    line(QStringLiteral("sp_cgzhjlb"), QStringLiteral("RK1"), QStringLiteral("A"), 1, 1);
    frames::PostingRules descriptor;
    descriptor.headerTable = QStringLiteral("sp_cgzhb");
    descriptor.lineTable = QStringLiteral("sp_cgzhjlb");
    descriptor.stock = frames::StockEffect::Count;
    // An answer is ready, so the failure cannot be put down to a refused question.
    rec->answerYes();
    EXPECT_EQ(frames::runDocumentCommand(descriptor, frames::DocumentCommand::Audit, QStringLiteral("RK1")),
              frames::PostingResult::Failed);
    EXPECT_EQ(rec->lastText(), QStringLiteral("保存数据时出现错误!"));
    EXPECT_EQ(flags("sp_cgzhb", "RK1"), QStringLiteral("NN/"));
}

} // namespace

namespace {

// A picture of the receipt list after an audit and a void, for a person to look at (INVFREE_SHOTS=<folder>).
TEST_F(DocumentListTest, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    // Without a target folder the test is reported as skipped, not as passed.
    if (dir.isEmpty()) GTEST_SKIP();
    for (const char* djbh : {"RK2", "RK3"}) {
        header(QStringLiteral("sp_cgzhb"), QString::fromLatin1(djbh));
        line(QStringLiteral("sp_cgzhjlb"), QString::fromLatin1(djbh), QStringLiteral("C"), 1, 8);
    }
    // RK2 and RK3 are in the table already, so the window opens with all three documents.
    auto* w = receiptList();
    w->resize(1100, 560);
    // RK3 audited, RK2 audited and voided, RK1 left entered and current.
    rec->answerYes(3);
    // Each command works on the current document, so the cursor is placed first. The three answers
    // queued above cover two audits and one void, in that order.
    w->ADOQuery1->locate(QStringLiteral("djbh"), QStringLiteral("RK3"));
    w->SpeedButton6Click();
    w->ADOQuery1->locate(QStringLiteral("djbh"), QStringLiteral("RK2"));
    w->SpeedButton6Click();
    w->SpeedButton8Click();
    w->ADOQuery1->locate(QStringLiteral("djbh"), QStringLiteral("RK1"));
    EXPECT_EQ(flags("sp_cgzhb", "RK3"), QStringLiteral("YN/管理员"));
    EXPECT_EQ(flags("sp_cgzhb", "RK2"), QStringLiteral("YY/管理员"));
    EXPECT_TRUE(w->grab().save(dir + QStringLiteral("/cgzhgl_posted.png")));
}

} // namespace
