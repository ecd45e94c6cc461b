/*
 * Drives the new sales return editor through its own fields, buttons and menu, then compares the
 * screen, the messages and the stored rows. Each test opens a fresh editor from the fixture, adds
 * lines by product number, bar code, picker or delivery, and saves with SpeedButton2Click. The
 * recorder rec stands between editor and user: it keeps the message texts, gives the prepared
 * answer and runs a handler in place of a person at a modal dialog. Answers and handlers must
 * therefore be set before the action that needs them. A successful save is checked in sp_xsthb and
 * sp_xsthjlb, and on the deliveries through marks().
 */
#include "test_return_fixture.h"

#include "pickers/link_pickers.h"
#include "platform/report/report.h"
#include "shell/sp_main.h"
#include "support/hand_over.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

using frames::DocumentEditorFrame;

using ReturnEditorNewTest = ReturnTest;

TEST_F(ReturnEditorNewTest, TheNewEditorHasTheReturnsHeaderAndItsSources) {
    DocumentEditorFrame* e = editor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), s("添加销售退货"));
    EXPECT_EQ(e->Label120->text(), s("入库仓库"));
    EXPECT_TRUE(e->isRequired(e->Label120));
    for (QLineEdit* staff : {e->Edit31, e->Edit32, e->Edit33, e->Edit34, e->Edit35})
        EXPECT_NE(staff, nullptr);
    QStringList items;
    for (QAction* a : e->PopupMenu4->actions())
        items << a->text();
    EXPECT_EQ(items, (QStringList{s("销售出货"), s("客户--商品关联"), s("商品库存信息")}));
    EXPECT_EQ(e->descriptor().pickerCaller, 35);
    EXPECT_EQ(e->descriptor().barcodeCaller, 36);
    EXPECT_EQ(e->priceKind(), frames::PriceKind::Retail);
    EXPECT_EQ(e->SpeedButton34, nullptr);
    // The customer's staff and department come with the customer and are saved with their numbers.
    e->Edit3->setText(QStringLiteral("K1"));
    // setText does not move the focus, so the handler for leaving the field is called by hand; it
    // is what looks the customer up.
    e->Edit3Exit();
    EXPECT_EQ(e->Edit31->text(), s("张三"));
    EXPECT_EQ(e->Edit35->text(), s("销售部"));
    // One entry for each of Edit31 to Edit35, in that order. K1 has nobody for the second and
    // third, and these stay as empty strings so that R2 and B1 keep their positions.
    EXPECT_EQ(e->staffNumbers(), (QStringList{"R1", "", "", "R2", "B1"}));
    // 客户--商品关联 needs the customer first.
    e->Edit3->clear();
    e->Edit3Exit();
    rec->clear();
    e->findChild<QAction*>(QStringLiteral("MenuItem2"))->trigger();
    EXPECT_EQ(rec->lastText(), s("客户编号不能为空!"));
}

TEST_F(ReturnEditorNewTest, TheCustomerOfTheSettingsStartsANewReturnWithItsRatesOrTheDefaults) {
    // These two defaults stay the same for both cases; only the customer setting changes. Settings
    // are written before editor() is called, because the new return is expected to show them as
    // soon as it opens.
    setting("xsthgl_hsl", "N", QStringLiteral("17"));
    setting("xsthgl_jzfs", "N", s("现金"));
    struct Case {
        const char *customer, *contactItem, *hsl, *jzfs;
    };
    // K1 has its own 13 and 月结, which win over the defaults. K2 is stored with a null rate and an
    // empty payment method, so 17 and 现金 from the settings show instead.
    const Case cases[] = {{"K1", "陈平【6】", "13", "月结"}, {"K2", "李四【7】", "17", "现金"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.customer);
        setting("xsthgl_wldw", "Y", s(c.customer));
        DocumentEditorFrame* e = editor();
        EXPECT_EQ(e->Edit3->text(), s(c.customer));
        EXPECT_FALSE(e->Edit4->text().isEmpty());
        ASSERT_EQ(e->ComboBox51->count(), 1);
        EXPECT_EQ(e->ComboBox51->itemText(0), s(c.contactItem));
        EXPECT_EQ(e->Edit91->text(), s(c.hsl));
        EXPECT_EQ(e->ComboBox92->currentText(), s(c.jzfs));
        EXPECT_TRUE(e->isRequired(e->Label2));
    }
}

TEST_F(ReturnEditorNewTest, AQuantityAndPriceTypedGiveTheAmountAndTheTotal) {
    DocumentEditorFrame* e = editor();
    e->ComboBox120->setEditText(s("甲库"));
    addLine(*e, QStringLiteral("P1"));
    addLine(*e, QStringLiteral("P3"));
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 2);
    EXPECT_EQ(cell(*e, 0, "sl"), QStringLiteral("0"));
    EXPECT_EQ(cell(*e, 0, "je"), QStringLiteral("0"));
    // The new line came with P1's price of 6. Typing quantity 3 and then price 2.5 recalculates
    // the amount each time, so the end result is 3 × 2.5 = 7.5.
    type(*e, 0, "sl", QStringLiteral("3"));
    type(*e, 0, "dj", QStringLiteral("2.5"));
    EXPECT_EQ(cell(*e, 0, "je"), QStringLiteral("7.5"));
    // A line of quantity 0 stops the save.
    rec->clear();
    // P1 is complete by now and P3 still has quantity 0, so the message must name P3. The refusal
    // has to come before anything is written: neither a header nor a counter row in sp_lsh may
    // exist afterwards.
    EXPECT_FALSE(e->SpeedButton2Click());
    EXPECT_EQ(rec->lastText(), s("商品编号P3的数量要大于0!"));
    EXPECT_EQ(scalar("select count(*) from sp_xsthb"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from sp_lsh"), QStringLiteral("0"));
    type(*e, 1, "sl", QStringLiteral("2"));
    EXPECT_EQ(cell(*e, 1, "je"), QStringLiteral("3"));
    ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
    // 7.5 for P1 plus 2 × 1.5 = 3 for P3.
    EXPECT_DOUBLE_EQ(e->total(), 10.5);
    const QString djbh = e->Edit6->text();
    EXPECT_TRUE(djbh.startsWith(QStringLiteral("XT260305"))) << djbh.toStdString();
    // Only the warehouse name was typed, yet CK1 is stored with it, so the save finds the number
    // by the name. The new return starts with N in both sfsh and sfzf.
    EXPECT_EQ(scalar(QStringLiteral("select ze||ckbh||ckmc||sfsh||sfzf from sp_xsthb where djbh='%1'").arg(djbh)),
              s("10.5CK1甲库NN"));
    // The inner select orders by id because group_concat joins rows in the order it receives them.
    // The quantities read 3.0 and 2.0 since SQLite writes real numbers with a decimal part when it
    // turns them into text.
    EXPECT_EQ(
        scalar(QStringLiteral("select group_concat(spbh||':'||sl||':'||je,' ') from (select * from sp_xsthjlb "
                              "where djbh='%1' order by id)")
                   .arg(djbh)),
        QStringLiteral("P1:3.0:7.5 P3:2.0:3.0"));
    // Saving moves no stock.
    EXPECT_EQ(scalar("select count(*) from sp_spkcb"), QStringLiteral("0"));
}

TEST_F(ReturnEditorNewTest, TheSaveChecksTaxRateAndContact) {
    struct Case {
        const char *customer, *contact, *hsl, *message; // an empty message: saved
    };
    // 1000 is the highest rate accepted and 1000.01 the first one refused here. The first case is
    // the only one that saves, so the header count must stay at 1 through all the later ones.
    const Case cases[] = {
        {"K1", "陈平【6】", "1000", nullptr},
        {"K1", "陈平【6】", "1000.01", "税率(%)不能大于1000!"},
        {"K1", "陈平【6】", "abc", "您输入的不是小数类型的税率(%)!"},
        {"K1", "陈平【6】", "-1", "税率(%)不能小于零!"},
        // The number retyped after the contacts were loaded: 陈平 is K1's.
        {"K2", "陈平【6】", "13", "没有这个联系人,请从下拉框中选择!"},
    };
    int saved = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hsl);
        DocumentEditorFrame* e = editor();
        e->ComboBox120->setEditText(s("甲库"));
        e->Edit3->setText(QStringLiteral("K1"));
        e->Edit3Exit();
        // The contact, customer and rate are set after Edit3Exit so that nothing the lookup fills
        // in can replace them. The customer number is then written again without a second
        // Edit3Exit, which in the last case leaves K1's contacts in the box beside customer K2.
        e->ComboBox51->setEditText(s(c.contact));
        e->Edit3->setText(s(c.customer));
        e->Edit91->setText(s(c.hsl));
        addLine(*e, QStringLiteral("P1"));
        type(*e, 0, "sl", QStringLiteral("1"));
        rec->clear();
        // A null message stands for a save that must succeed, so the comparison gives the expected
        // return value for both kinds of case.
        EXPECT_EQ(e->SpeedButton2Click(), c.message == nullptr) << messages().toStdString();
        if (c.message)
            EXPECT_EQ(rec->lastText(), s(c.message));
        else
            ++saved;
        EXPECT_EQ(scalar("select count(*) from sp_xsthb"), QString::number(saved));
    }
    // The contact text 陈平【6】 is split on saving: the name goes to lxr_xm and the number in the
    // brackets to lxr_bh.
    EXPECT_EQ(scalar("select hsl||lxr_xm||lxr_bh from sp_xsthb"), s("1000.0陈平6"));
}

TEST_F(ReturnEditorNewTest, ABarcodeFragmentAddsItsOneProductOrOpensThePickerOnTheMatches) {
    DocumentEditorFrame* e = editor();
    // 7701 occurs only in P3's bar code 7701003, so the line is added directly. No dialog handler
    // is set at this point because no picker is expected.
    addBarcode(*e, QStringLiteral("7701"));
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 1);
    EXPECT_EQ(cell(*e, 0, "spbh"), QStringLiteral("P3"));
    EXPECT_EQ(cell(*e, 0, "dj"), QStringLiteral("1.5"));
    QStringList listed;
    int code = 0;
    // The handler collects every product the picker offers, then moves back to P2 and chooses it.
    // The rows must be read before the choice, while the query still holds the list.
    rec->onModal([&](QDialog* d) {
        auto* picker = qobject_cast<Tsp_spselect_frm*>(d);
        if (!picker) return int(QDialog::Rejected);
        code = handedCode(d);
        d->show();
        db::Query* q = picker->browser->ADOQuery1;
        for (q->first(); !q->eof(); q->next())
            listed << q->fieldByName("spbh").asString();
        q->locate(QStringLiteral("spbh"), QStringLiteral("P2"));
        picker->browser->SpeedButton10Click();
        return d->result();
    });
    addBarcode(*e, QStringLiteral("6901"));
    // The handler refers to local variables of this test, so it is taken away as soon as the
    // dialog has been dealt with.
    rec->onModal({});
    // The same number as barcodeCaller in the editor's descriptor: the picker was opened for a bar
    // code and not through the ordinary product choice.
    EXPECT_EQ(code, 36);
    EXPECT_EQ(listed, (QStringList{"P1", "P2"}));
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 2);
    EXPECT_EQ(cell(*e, 1, "spbh"), QStringLiteral("P2"));
    // The same product again asks in the return's words; No adds nothing.
    rec->answerNo();
    addLine(*e, QStringLiteral("P2"));
    EXPECT_EQ(rec->lastText(), s("销售退货中已经添加了这个商品编号,是否还要添加?"));
    EXPECT_EQ(e->ClientDataSet1->recordCount(), 2);
}

// "客户--商品关联" lists the customer's products at their agreed price; "商品库存信息" the stock
// of the header's warehouse, whose lines carry no bar code.
TEST_F(ReturnEditorNewTest, LinkedProductsComeAtTheAgreedPriceAndStockLinesWithoutBarcode) {
    // The agreed price 7.25 differs from P2's price of 8 in sp_spb, so the line shows which of the
    // two was used. The stock rows lie in different warehouses so that a missing warehouse filter
    // would bring P3 into the list.
    run(s("insert into sp_sp_khb (khbh,spbh,spdj,khlh) values ('K1','P2',7.25,'KL-2')"), {});
    run(s("insert into sp_spkcb (spbh,ckbh,kcsl,qcsl,rksl,cksl) values ('P1','CK1',5,0,5,0),('P3','CK2',7,0,7,0)"),
        {});
    DocumentEditorFrame* e = editor();
    // Both menu items depend on the header: the linked products need the customer and the stock
    // list needs the warehouse. They are filled in before either item is triggered.
    e->ComboBox120->setEditText(s("甲库"));
    e->Edit3->setText(QStringLiteral("K1"));
    e->Edit3Exit();
    int linkCode = 0;
    QString partner;
    rec->onModal([&](QDialog* d) {
        auto* p = qobject_cast<Tsp_kh_spglselect_frm*>(d);
        EXPECT_NE(p, nullptr);
        if (!p) return int(QDialog::Rejected);
        linkCode = handedCode(d);
        partner = p->partner();
        p->SpeedButton55Click();
        // The dialog ends as rejected although a line was taken. The button click itself hands the
        // line to the editor, and the result of the dialog does not undo it. The stock picker
        // below works the same way.
        return int(QDialog::Rejected);
    });
    e->findChild<QAction*>(QStringLiteral("MenuItem2"))->trigger();
    int stockCode = 0;
    QString warehouse;
    rec->onModal([&](QDialog* d) {
        auto* p = qobject_cast<Tsp_spkcselect_frm*>(d);
        EXPECT_NE(p, nullptr);
        if (!p) return int(QDialog::Rejected);
        stockCode = handedCode(d);
        warehouse = p->warehouse();
        p->show();
        // Only P1 lies in 甲库; P3's stock belongs to CK2. The picker is shown first, since column()
        // gives an empty list for a query that is not open.
        EXPECT_EQ(column(p->ADOQuery2, "spbh"), QStringList{QStringLiteral("P1")});
        p->SpeedButton6->click();
        return int(QDialog::Rejected);
    });
    e->findChild<QAction*>(QStringLiteral("MenuItem3"))->trigger();
    rec->onModal({});
    EXPECT_EQ(linkCode, 14);
    EXPECT_EQ(partner, QStringLiteral("K1"));
    EXPECT_EQ(stockCode, 15);
    EXPECT_EQ(warehouse, s("甲库"));
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 2) << messages().toStdString();
    EXPECT_EQ(cell(*e, 0, "spbh"), QStringLiteral("P2"));
    EXPECT_EQ(cell(*e, 0, "dj"), QStringLiteral("7.25"));
    EXPECT_EQ(cell(*e, 0, "sptxm"), QStringLiteral("6901002"));
    EXPECT_EQ(cell(*e, 1, "spbh"), QStringLiteral("P1"));
    EXPECT_EQ(cell(*e, 1, "sptxm"), QString());
    // Neither source names a delivery: the save marks none.
    type(*e, 0, "sl", QStringLiteral("1"));
    type(*e, 1, "sl", QStringLiteral("1"));
    ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
    EXPECT_EQ(marks(), QStringLiteral("XC1=N XC2=N"));
}

TEST_F(ReturnEditorNewTest, ADeliveryFillsTheEmptyHeaderAndItsLinesKeepTheirAmounts) {
    DocumentEditorFrame* e = editor();
    takeDeliveries(*e, {QStringLiteral("XC1")});
    EXPECT_EQ(m_pickerCode, 1);
    // The picker's list as it was on opening, with XC2 before XC1. The order is part of what is
    // checked.
    EXPECT_EQ(m_firstList, (QStringList{QStringLiteral("XC2"), QStringLiteral("XC1")}));
    EXPECT_EQ(e->ComboBox120->currentText(), s("甲库"));
    EXPECT_EQ(e->Edit3->text(), QStringLiteral("K1"));
    // The delivery itself is stored with the customer name 客户, so 甲客户 can only come from the
    // customer's own record, found by the number K1.
    EXPECT_EQ(e->Edit4->text(), s("甲客户"));
    EXPECT_EQ(e->ComboBox51->currentText(), s("陈平【6】"));
    EXPECT_EQ(e->Edit77->text(), QStringLiteral("KD-1"));
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 2);
    EXPECT_EQ(cell(*e, 0, "chdh"), QStringLiteral("XC1"));
    EXPECT_EQ(cell(*e, 0, "dddh"), QStringLiteral("XD1"));
    // 2 × 6, as on the delivery line.
    EXPECT_EQ(cell(*e, 0, "je"), QStringLiteral("12"));
    // Only the amount typed: kept as typed.
    type(*e, 1, "je", QStringLiteral("7"));
    EXPECT_EQ(cell(*e, 1, "je"), QStringLiteral("7"));
    // A second delivery of another customer adds its lines only.
    takeDeliveries(*e, {QStringLiteral("XC2")});
    EXPECT_EQ(e->Edit3->text(), QStringLiteral("K1"));
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 3);
    // 4 × 1.5 from XC2. The header still belongs to K1, because a delivery fills it only while it
    // is empty.
    EXPECT_EQ(cell(*e, 2, "je"), QStringLiteral("6"));
    // Checks nothing. It saves a picture of the editor into the directory named by the environment
    // variable, and is skipped when that is not set.
    if (qEnvironmentVariableIsSet("INVFREE_SHOTS")) {
        e->resize(1150, 560);
        e->grab().save(qEnvironmentVariable("INVFREE_SHOTS") + QStringLiteral("/xsthgladd_delivery.png"));
    }
}

TEST_F(ReturnEditorNewTest, SavingMarksTheDeliveriesOfItsLinesAndDeletingTheReturnKeepsTheMarks) {
    // The list is opened before the return is saved, so the later checks show that a save in the
    // editor reaches a list that is already on screen.
    frames::DocumentListFrame* l = list();
    ASSERT_NE(l, nullptr);
    DocumentEditorFrame* e = editor();
    takeDeliveries(*e, {QStringLiteral("XC1")});
    addLine(*e, QStringLiteral("P3"));
    type(*e, 2, "sl", QStringLiteral("1"));
    ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
    const QString djbh = e->Edit6->text();
    // Two lines of XC1 mark it; the product line marks nothing.
    EXPECT_EQ(marks(), QStringLiteral("XC1=Y XC2=N"));
    // Saving a return touches sfone only; sftwo of both deliveries keeps its N.
    EXPECT_EQ(scalar("select group_concat(sftwo) from sp_xschb"), QStringLiteral("N,N"));
    // The list shows the saved return as its current row.
    EXPECT_EQ(l->ADOQuery1->fieldByName("djbh").asString(), djbh);
    EXPECT_EQ(l->ClientDataSet1->recordCount(), 3);

    e->SpeedButton1Click();
    // With no delivery to choose, this only opens the picker, notes its list and closes it. XC1
    // has been marked and is no longer offered.
    takeDeliveries(*e, {});
    EXPECT_EQ(m_firstList, QStringList{QStringLiteral("XC2")});

    // Deleting asks first, so the Yes must be ready before the click. It applies to the list's
    // current row, which is the return just saved.
    rec->answerYes();
    l->SpeedButton4Click();
    EXPECT_EQ(scalar("select count(*) from sp_xsthb"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from sp_xsthjlb"), QStringLiteral("0"));
    EXPECT_EQ(marks(), QStringLiteral("XC1=Y XC2=N"));
    e->SpeedButton1Click();
    takeDeliveries(*e, {});
    EXPECT_EQ(m_firstList, QStringList{QStringLiteral("XC2")});
}

// A line that cannot be stored, or whose delivery cannot be marked, stores nothing, marks nothing
// and keeps the counter; the saves after it mark their deliveries, also after the file was closed
// (and let go) and opened again.
TEST_F(ReturnEditorNewTest, AFailingLineLeavesNoMarkNoDocumentAndTheCounter) {
    // The first trigger refuses the second line, after P1 has already been inserted, so the save
    // must take P1 back as well. The second lets the lines in but refuses the mark on the
    // delivery, and the message names P1, the first line that would set it.
    const struct {
        const char *trigger, *message;
    } cases[] = {{"create trigger refuse_it before insert on sp_xsthjlb when new.spbh='P2' "
                  "begin select raise(abort, 'refused'); end",
                  "保存商品编号P2时出现错误!"},
                 {"create trigger refuse_it before update of sfone on sp_xschb "
                  "begin select raise(abort, 'refused'); end",
                  "保存商品编号P1时出现错误!"}};
    DocumentEditorFrame* e = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Each case starts without returns and marks. XC1 was marked by the save that ends the
        // previous case and would otherwise be missing from the picker.
        run(QStringLiteral("delete from sp_xsthb"), {});
        run(QStringLiteral("delete from sp_xsthjlb"), {});
        run(QStringLiteral("update sp_xschb set sfone='N'"), {});
        e = editor();
        takeDeliveries(*e, {QStringLiteral("XC1")});
        // Read just before the failing save, so the comparison also holds in the second case, when
        // an earlier save has already moved the counter.
        const QString counter = scalar("select group_concat(dh||lsh) from sp_lsh");
        run(QString::fromLatin1(c.trigger), {});
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->lastText(), s(c.message));
        EXPECT_EQ(scalar("select count(*) from sp_xsthb"), QStringLiteral("0"));
        EXPECT_EQ(scalar("select count(*) from sp_xsthjlb"), QStringLiteral("0"));
        EXPECT_EQ(marks(), QStringLiteral("XC1=N XC2=N"));
        EXPECT_EQ(scalar("select group_concat(dh||lsh) from sp_lsh"), counter);
        EXPECT_TRUE(e->SpeedButton2->isEnabled());
        // The same editor saves again once the trigger is gone. This shows that the failure left
        // the lines on screen and no half-open state behind.
        run(QStringLiteral("drop trigger refuse_it"), {});
        ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        EXPECT_EQ(marks(), QStringLiteral("XC1=Y XC2=N"));
    }

    e->SpeedButton1Click();
    takeDeliveries(*e, {QStringLiteral("XC2")});
    ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
    EXPECT_EQ(marks(), QStringLiteral("XC1=Y XC2=Y"));

    // All marks are cleared so that the save after reopening has to set XC2's mark anew; XC1 stays
    // N because no later return takes it.
    run(QStringLiteral("update sp_xschb set sfone='N'"), {});
    const QString path = conn->path();
    conn->close();
    EXPECT_EQ(openDescriptorsOn(path), 0); // the kept statements let the file go
    conn->open(path);
    e->SpeedButton1Click();
    takeDeliveries(*e, {QStringLiteral("XC2")});
    ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
    EXPECT_EQ(marks(), QStringLiteral("XC1=N XC2=Y"));
    // Four saves succeeded, and the two refused ones used up no number. 0001 was deleted at the
    // start of the second case, 0002 holds the two lines of XC1, and 0003 and 0004 hold the one
    // line of XC2 each.
    EXPECT_EQ(scalar("select group_concat(n,' ') from (select h.djbh||':'||count(l.id) as n from sp_xsthb h "
                     "join sp_xsthjlb l on l.djbh=h.djbh group by h.djbh order by h.djbh)"),
              QStringLiteral("XT2603050002:2 XT2603050003:1 XT2603050004:1"));
}

TEST_F(ReturnEditorNewTest, TheSavedReturnPrintsWithTheListsTemplate) {
    DocumentEditorFrame* e = editor();
    takeDeliveries(*e, {QStringLiteral("XC1")});
    ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
    EXPECT_TRUE(e->SpeedButton3->isEnabled());
    EXPECT_EQ(e->descriptor().reportFile, QStringLiteral("report/sp_xsthgl.frf"));
    ASSERT_TRUE(e->preparePrint());
    // Expected texts of single report objects. The contact prints without its number, and the
    // total is 2 × 6 + 1 × 8 = 20, written out by AmountToCapitals.
    const std::pair<const char*, QString> memos[] = {
        {"Memo22", e->Edit6->text()}, {"Memo24", QStringLiteral("K1")}, {"Memo29", QStringLiteral("KD-1")},
        {"Memo33", s("陈平")},        {"Memo450", s("甲库")},           {"Memo88", AmountToCapitals(20)}};
    for (const auto& [memo, want] : memos) {
        const report::ReportObject* o = e->frReport1->findObject(QString::fromLatin1(memo));
        ASSERT_TRUE(o) << memo;
        EXPECT_EQ(o->text, want) << memo;
    }
}

} // namespace
