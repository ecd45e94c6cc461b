/*
 * Exercises the list window of sales returns against a real database: approving, voiding and
 * unapproving, the row limit, user rights, modifying, columns and the printout. Tests store
 * returns through the fixture, open the list either directly or through the main window's menu
 * handler, click its commands and then read the tables back. Questions and dialogs go to the
 * recorder `rec`, which has to be given its answer or handler before the click, because the click
 * runs the dialog to its end. Anything the window shows is checked beside what was stored, so a
 * command that only repaints, or only writes, fails.
 */
#include "test_return_fixture.h"

#include "frames/document_command.h"
#include "platform/report/report.h"
#include "shell/sp_main.h"
#include "support/told.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace {

using frames::DocumentListFrame;

class ReturnListTest : public ReturnTest {
protected:
    struct Stock {
        double kcsl, rksl, qcsl;
    };
    // Reads one product's stock in one warehouse. No row gives `nullopt`, which lets a test tell a
    // missing row from a quantity of 0; more than one row for the pair fails the test. The values
    // are taken by position, so the select list and the fields of `Stock` must keep the same
    // order.
    std::optional<Stock> stockOf(const char* spbh, const char* ckbh = "CK1") {
        db::Query q;
        q.sql().add(QStringLiteral("select kcsl,rksl,qcsl from sp_spkcb where spbh=:a and ckbh=:b"));
        q.paramByName("a").setValue(s(spbh));
        q.paramByName("b").setValue(s(ckbh));
        q.open();
        if (q.isEmpty()) return std::nullopt;
        EXPECT_EQ(q.recordCount(), 1);
        return Stock{q.value(0, 0).toDouble(), q.value(0, 1).toDouble(), q.value(0, 2).toDouble()};
    }
    // Packs the state of a return into one string: sfsh, sfzf, then shrxm and zfrxm after slashes.
    // Approved but not voided reads "YN/管理员/". The `coalesce` calls matter because joining a null
    // with `||` would make the whole result null.
    QString flags(const char* djbh) {
        return scalar(QStringLiteral("select sfsh||sfzf||'/'||coalesce(shrxm,'')||'/'||coalesce(zfrxm,'') from "
                                     "sp_xsthb where djbh='%1'")
                          .arg(s(djbh)));
    }
    // The list as the main window's handler opens it.
    DocumentListFrame* openedByTheMenu() {
        // Held by the fixture, so the main window outlives this call and is destroyed at a known
        // point in `TearDown`.
        m_main = std::make_unique<Tsp_main_frm>();
        m_main->show();
        EXPECT_TRUE(m_main->invokeHandler(QStringLiteral("N510Click")));
        const shell::FormFactory* f = shell::findForm(QStringLiteral("Tsp_xsthgl_frm"));
        // Null when the form is not registered or its current window is of another class; the
        // caller has to assert before using it.
        return f ? qobject_cast<DocumentListFrame*>(f->current()) : nullptr;
    }
    // The main window has to go before the base class tears down what it works on. Deletions asked
    // for with `deleteLater` wait for an event loop, and none is running here, so they are
    // delivered by hand. Several passes are made because a destructor run in one pass can queue
    // further deletions for the next.
    void TearDown() override {
        if (m_main) {
            m_main.reset();
            for (int i = 0; i < 4; ++i)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        ReturnTest::TearDown();
    }
    std::unique_ptr<Tsp_main_frm> m_main;
};

TEST_F(ReturnListTest, ApprovalPutsEveryLineIntoItsWarehouseAndVoidTakesItOut) {
    storedReturn("XT1", "N", "N", {{"P1", 5, 6}, {"P1", 2, 6}, {"P2", 3, 8}});
    // P1 starts with 10 in stock and 12 received, while P2 has no stock row, so approval meets
    // both the update and the insert.
    run(s("insert into sp_spkcb (spbh,ckbh,kcsl,qcsl,rksl,cksl) values ('P1','CK1',10,4,12,6)"), {});
    DocumentListFrame* w = openedByTheMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), s("销售退货管理"));
    EXPECT_EQ(w->ClientDataSet1->recordCount(), 3);
    rec->answerYes();
    w->SpeedButton6Click();
    EXPECT_EQ(rec->lastText(), s("审核过后,商品的库存数量将会相应的增加,单据将不能修改与删除,真的要审核吗?"));
    EXPECT_EQ(flags("XT1"), s("YN/管理员/"));
    // Two lines of one product add both quantities.
    ASSERT_TRUE(stockOf("P1"));
    // 10 + 5 + 2 = 17 in stock and 12 + 5 + 2 = 19 received; the opening quantity stays 4.
    EXPECT_DOUBLE_EQ(stockOf("P1")->kcsl, 17);
    EXPECT_DOUBLE_EQ(stockOf("P1")->rksl, 19);
    EXPECT_DOUBLE_EQ(stockOf("P1")->qcsl, 4);
    // No stock row yet: one is made with an opening quantity of 0.
    ASSERT_TRUE(stockOf("P2"));
    EXPECT_DOUBLE_EQ(stockOf("P2")->kcsl, 3);
    EXPECT_DOUBLE_EQ(stockOf("P2")->rksl, 3);
    EXPECT_DOUBLE_EQ(stockOf("P2")->qcsl, 0);
    EXPECT_EQ(w->DBGridEh1DrawColumnCell(*w->ADOQuery1, 0), QColor(Qt::blue));

    // Stock taken out meanwhile: the void leaves P2 below zero and the row turns red.
    run(s("update sp_spkcb set kcsl=1 where spbh='P2'"), {});
    rec->answerYes();
    // The void takes the same quantities back out: P1 goes from 17 to 10, and P2 from 1 to 1 - 3 =
    // -2, while its received quantity returns from 3 to 0.
    w->SpeedButton8Click();
    EXPECT_EQ(rec->lastText(), s("作废过后,商品的库存数量将会相应的减少,单据将不能反审,真的要作废吗?"));
    EXPECT_EQ(flags("XT1"), s("YY/管理员/管理员"));
    EXPECT_DOUBLE_EQ(stockOf("P1")->kcsl, 10);
    EXPECT_DOUBLE_EQ(stockOf("P2")->kcsl, -2);
    EXPECT_DOUBLE_EQ(stockOf("P2")->rksl, 0);
    EXPECT_EQ(w->DBGridEh1DrawColumnCell(*w->ADOQuery1, 0), QColor(Qt::red));
    // Forgets the earlier question, so the text checked next can only come from the refused
    // unapproval.
    rec->clear();
    w->SpeedButton7Click();
    EXPECT_EQ(rec->lastText(), s("此单据已经作废,不能进行反审操作!"));
}

TEST_F(ReturnListTest, UnapprovalTakesTheLinesOutAgainAndACountOfTheWarehouseBlocks) {
    storedReturn("XT1", "N", "N", {{"P1", 5, 6}});
    DocumentListFrame* w = list();
    rec->answerYes();
    w->SpeedButton6Click();
    rec->answerYes();
    w->SpeedButton7Click();
    EXPECT_EQ(rec->lastText(), s("反审过后,商品的库存数量将会相应的减少,单据将可以修改与删除,真的要反审吗?"));
    EXPECT_EQ(flags("XT1"), s("NN//"));
    // P1 had no stock row: approval made one with 5 and unapproval brings it to 0. The row itself
    // stays, otherwise reading through the empty optional would be invalid.
    EXPECT_DOUBLE_EQ(stockOf("P1")->kcsl, 0);
    // The approval date is cleared along with the name; a null `QString` also compares equal to an
    // empty one.
    EXPECT_EQ(scalar("select shrq from sp_xsthb"), QString());
    // An unapproved count of CK1, the warehouse this return goes into, is enough to stop the
    // approval, and the flags must stay as they were.
    run(s("insert into sp_sppdb (djbh,ckbh,sfsh) values ('PD1','CK1','N')"), {});
    rec->clear();
    w->SpeedButton6Click();
    EXPECT_EQ(rec->lastText(), told::kCountPending);
    EXPECT_EQ(flags("XT1"), s("NN//"));
}

TEST_F(ReturnListTest, TheListOpensOnTheHundredHighestNumbersAndAllShowsEvery) {
    for (int i = 1; i <= 150; ++i) {
        // Pads the counter to four digits, giving XT26030001 to XT26030150. The bytes live in a
        // named variable because `constData()` points into them during the next call.
        const QByteArray djbh = QStringLiteral("XT2603%1").arg(i, 4, 10, QLatin1Char('0')).toLatin1();
        storedReturn(djbh.constData(), "N", "N", {});
    }
    DocumentListFrame* w = list();
    EXPECT_EQ(w->ADOQuery1->recordCount(), 100);
    // Highest number first: 150 down to 51 makes exactly 100 rows, so the last one is XT26030051.
    EXPECT_EQ(w->ADOQuery1->fieldByName("djbh").asString(), QStringLiteral("XT26030150"));
    w->ADOQuery1->last();
    EXPECT_EQ(w->ADOQuery1->fieldByName("djbh").asString(), QStringLiteral("XT26030051"));
    w->SpeedButton1Click();
    EXPECT_EQ(w->ADOQuery1->recordCount(), 150);
}

TEST_F(ReturnListTest, RightsGuardTheCommandsAndModifyByDoubleClick) {
    storedReturn("XT1", "N", "N", {{"P1", 1, 6}});
    // Logging in comes before the list is made, and the second login below gets a new list, so
    // each window is checked under the rights of its own user.
    login(QStringLiteral("01"), s("李四"), QStringLiteral("05a3f1k1z_2/05a3f1k2z_1/05a3f1k5z_3/05a3f1l1z_2/"));
    DocumentListFrame* w = list();
    EXPECT_TRUE(w->SpeedButton2->isEnabled());
    EXPECT_FALSE(w->SpeedButton3->isEnabled());
    EXPECT_TRUE(w->SpeedButton6->isEnabled());
    EXPECT_FALSE(w->SpeedButton8->isEnabled());
    EXPECT_FALSE(w->SpeedButton12->isEnabled());
    EXPECT_TRUE(w->N4->isEnabled());
    EXPECT_TRUE(w->N6->isEnabled());
    EXPECT_FALSE(w->N1->isEnabled());
    EXPECT_TRUE(w->SpeedButton9->isEnabled());
    int opened = 0;
    // The handler counts dialogs instead of showing them. It refers to a local variable and is
    // therefore removed again before the test ends.
    rec->onModal([&](QDialog*) {
        ++opened;
        return int(QDialog::Rejected);
    });
    // Double-clicking is another way to modify, so without that right it must open nothing, just
    // as the button is disabled.
    w->DBGridEh1DblClick();
    EXPECT_EQ(opened, 0);
    delete w;
    login(QStringLiteral("00000"), s("管理员"), QString());
    DocumentListFrame* all = list();
    EXPECT_TRUE(all->SpeedButton3->isEnabled());
    all->DBGridEh1DblClick();
    rec->onModal({});
    EXPECT_EQ(opened, 1);
}

// "修改&E" opens the modify editor on the current return; its save shows in the list, and an
// approved return is refused.
TEST_F(ReturnListTest, ModifyEditsTheCurrentReturnInPlaceAndRefusesAnApprovedOne) {
    storedReturn("XT1", "N", "N", {{"P1", 1, 6}});
    storedReturn("XT2", "N", "N", {{"P2", 2, 8}});
    run(s("update sp_xsthb set lxr_bh='6'"), {});
    DocumentListFrame* w = list();
    // The list opens on the highest number, XT2, so the cursor is moved to make sure that the
    // current return is edited and not simply the first.
    ASSERT_TRUE(w->ADOQuery1->locate(QStringLiteral("djbh"), QStringLiteral("XT1")));
    QString opened;
    // Plays the user inside the modal editor: changes the remark and one quantity, saves, and
    // closes with acceptance. A failed cast is reported with `EXPECT` and an early return, since
    // the `ASSERT` macros only work in functions returning void.
    rec->onModal([&](QDialog* d) {
        auto* e = qobject_cast<frames::DocumentEditorFrame*>(d);
        EXPECT_NE(e, nullptr);
        if (!e) return int(QDialog::Rejected);
        e->show();
        opened = e->Edit6->text();
        e->Edit10->setText(s("改过"));
        type(*e, 0, "sl", QStringLiteral("3"));
        EXPECT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        return int(QDialog::Accepted);
    });
    w->SpeedButton3Click();
    rec->onModal({});
    EXPECT_EQ(opened, QStringLiteral("XT1"));
    // Quantity 3 at price 6 gives 18, which reads "18.0" once joined to text. XT2 is checked too,
    // so a save that reaches beyond the current return fails.
    EXPECT_EQ(scalar("select bz||'/'||ze from sp_xsthb where djbh='XT1'"), s("改过/18.0"));
    EXPECT_EQ(scalar("select bz from sp_xsthb where djbh='XT2'"), QString());
    EXPECT_EQ(w->ADOQuery1->fieldByName("djbh").asString(), QStringLiteral("XT1"));
    EXPECT_EQ(w->ADOQuery1->fieldByName("bz").asString(), s("改过"));
    EXPECT_EQ(w->ClientDataSet1->fieldByName("sl").asString(), QStringLiteral("3"));

    // Approved directly in the table without reloading the list, so the refusal has to follow the
    // stored flag.
    run(s("update sp_xsthb set sfsh='Y' where djbh='XT1'"), {});
    int modals = rec->modalCount();
    rec->clear();
    w->SpeedButton3Click();
    EXPECT_EQ(rec->lastText(), s("审核过的单据不能修改!"));
    EXPECT_EQ(rec->modalCount(), modals);
}

TEST_F(ReturnListTest, TheListsColumnsAndDialogs) {
    storedReturn("XT1", "N", "N", {{"P1", 1, 6}});
    run(s("update sp_xsthjlb set dddh='XD1',chdh='XC1'"), {});
    DocumentListFrame* w = list();
    EXPECT_EQ(w->DBGridEh1->columnByField(QStringLiteral("kdrq"))->title, s("退货日期"));
    EXPECT_EQ(w->DBGridEh1->columnByField(QStringLiteral("ckmc"))->title, s("入库仓库"));
    QStringList header;
    for (const auto& c : w->DBGridEh1->columns())
        header << c.fieldName;
    EXPECT_EQ(
        header.join(QLatin1Char(',')),
        QStringLiteral("djbh,kdrq,ckmc,wldwbh,wldwmc,ze,hsl,jzfs,wldwdh,dz,dh,cz,zrxm,kfyxm,gdyxm,ywyxm,bmmc,"
                       "lxr_xm,lxr_bm,lxr_lxdh,sfsh,shrxm,sfzf,zfrxm,jbrxm,czyxm,czrq,shrq,zfrq,bz"));
    QStringList lines;
    for (const auto& c : w->DBGridEh2->columns())
        lines << c.fieldName;
    EXPECT_EQ(lines.join(QLatin1Char(',')),
              QStringLiteral("spbh,spmc,spgg,spflmc,spdwmc,sl,dj,je,sptxm,dddh,chdh,bz"));
    ASSERT_TRUE(w->SpeedButton10);
    EXPECT_EQ(w->N1->text(), s("销售退货打印"));
    EXPECT_EQ(w->N3->text(), s("销售退货设计"));
    EXPECT_EQ(w->N4->text(), s("销售退货列表"));
    EXPECT_EQ(w->N6->text(), s("销售退货商品信息"));
    EXPECT_EQ(w->descriptor().headerLayout, QStringLiteral("table/xsthgl1"));
    EXPECT_EQ(w->descriptor().lineLayout, QStringLiteral("table/xsthgl2"));
    QStringList shown;
    // Notes the class of each dialog and rejects it at once. The names are compared as an ordered
    // list, so the clicks below must stay in this order.
    rec->onModal([&](QDialog* d) {
        shown << QString::fromLatin1(d->metaObject()->className());
        return int(QDialog::Rejected);
    });
    w->SpeedButton2Click();
    w->SpeedButton3Click();
    w->SpeedButton5Click();
    w->SpeedButton12Click();
    rec->onModal({});
    EXPECT_EQ(shown, (QStringList{"Tsp_xsthgladd_frm", "Tsp_xsthglupdate_frm", "Tsp_xsthglfind_frm",
                                  "Tsp_xsthglsz_frm"}));
    // Writes a picture only when the variable names a folder; ordinary runs leave no files.
    if (qEnvironmentVariableIsSet("INVFREE_SHOTS")) {
        w->resize(1200, 500);
        w->grab().save(qEnvironmentVariable("INVFREE_SHOTS") + QStringLiteral("/xsthgl.png"));
    }
}

// Extracts the text of a PDF with the external program `pdftotext`, where "-" sends the result to
// standard output. All whitespace is dropped, because the layout may break a phrase or space out
// its characters. If the program cannot be started or takes over 20 seconds, the wait fails and so
// does the test.
QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(20000));
    return QString::fromUtf8(p.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
}

TEST_F(ReturnListTest, ThePrintedReturnHoldsNumberCustomerLinesTotalInCapitalsAndWarehouse) {
    sp_gsxx.gsmc = s("测试贸易有限公司");
    // The total is 2 × 6 + 1 × 8.5 = 20.5, the amount looked for in capitals further down. CK2 is
    // given so that the warehouse printed is 乙库.
    storedReturn("XT1", "N", "N", {{"P1", 2, 6}, {"P2", 1, 8.5}}, "CK2");
    DocumentListFrame* w = list();
    ASSERT_TRUE(w->preparePrint());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("xt.pdf"));
    ASSERT_TRUE(w->frReport1->exportPdf(pdf));
    const QString text = pdfText(pdf);
    for (const char* want : {"测试贸易有限公司", "XT1", "K1", "甲客户", "P1名", "P2名", "乙库", "KD-1", "陈平"})
        EXPECT_TRUE(text.contains(s(want))) << want << " in " << text.toStdString();
    EXPECT_TRUE(text.contains(AmountToCapitals(20.5))) << text.toStdString();
    // `execute` waits for the converter to finish, so the PDF is still there; the temporary folder
    // removes it when the test returns.
    if (qEnvironmentVariableIsSet("INVFREE_SHOTS"))
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                           QStringLiteral("-singlefile"), pdf,
                           qEnvironmentVariable("INVFREE_SHOTS") + QStringLiteral("/xsthgl_print")});
}

} // namespace
