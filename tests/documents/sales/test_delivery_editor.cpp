/*
 * Drives the two sales delivery editors, one for a new document and one for a stored one, through
 * their boxes, grid and buttons, then reads the database back to see what a save wrote. The header
 * is in sp_xschb, the lines in sp_xschjlb and the number counter in sp_lsh. Most tests build a
 * delivery with header(), addLine() and type(); the modify tests save one with enterDelivery() and
 * reopen it by its number. Messages and dialogs go through rec, so an answer or handler has to be
 * set before the call that asks. The date used for numbering is fixed, which keeps the expected
 * numbers constant.
 */
#include "documents/sales/sales_editors.h"
#include "documents/sales/sp_xschgl.h"
#include "documents/sales/sp_xschgladd.h"
#include "documents/sales/sp_xschglupdate.h"
#include "frames/document_editor.h"
#include "frames/line_target.h"
#include "platform/db/memtable.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "platform/report/report.h"
#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"
#include "support/editor_hand_over.h"
#include "support/logintest.h"
#include "support/hand_over.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <functional>

#include <gtest/gtest.h>

namespace {

using frames::DocumentEditorFrame;

// The delivery list open under a new or modify editor, with base data to enter deliveries.
class DeliveryEditorTest : public LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        // P1's six prices are 1, 2.5, 3, 4, 5 and 6, all different, so a test can tell from the
        // figure which price was taken. P9, and R9 and K9 below, are disabled records for the
        // refusal tests.
        run(QStringLiteral(
                "insert into sp_spb (spbh,spmc,sptxm,spgg,spdwmc,spflbh,spflmc,spcbj,spjj,spbj,spzdbj,"
                "sppfj,spsj,spty) values ('P1','螺丝','6901','M6','个','0001','五金',1,2.5,3,4,5,6,'N'),"
                "('P2','螺母','6902','M8','个','0001','五金',1,4,5,6,7,8,'N'),"
                "('P9','旧货','6909','','个','0001','五金',1,1,1,1,1,1,'Y')"),
            {});
        run(QStringLiteral("insert into sp_ryb (rybh,ryxm,ryty) values ('R1','张三','N'),('R9','李四','Y')"), {});
        run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,dz,dh,cz,ty) values "
                           "('K1','甲客户','北京路1号','010-1','010-2','N'),"
                           "('K2','乙客户','上海路2号','021-1','021-2','N'),('K9','停用户','','','','Y')"),
            {});
        run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('C1','总仓'),('C2','分仓')"), {});
    }

    void TearDown() override {
        // This is a plain pointer, unlike the guarded ones in the list. A test that deletes the
        // editor itself must set it to null, or it would be deleted a second time here.
        delete m_editor;
        for (const QPointer<QWidget>& w : m_windows)
            delete w;
        m_windows.clear();
        LoggedInTest::TearDown();
    }

    Tsp_xschgl_frm* openList() {
        const shell::FormFactory* f = shell::findForm(QStringLiteral("Tsp_xschgl_frm"));
        EXPECT_NE(f, nullptr);
        auto* w = qobject_cast<Tsp_xschgl_frm*>(f->create());
        m_windows << w;
        w->show();
        return w;
    }

    // Creates the editor as the list does and shows it (which starts or loads the document).
    DocumentEditorFrame* editor(const char* className = "Tsp_xschgladd_frm", const QString& djbh = {}) {
        // One editor is alive at a time. A call deletes the previous one, so a pointer kept from
        // an earlier call must not be used again; texts such as the document number have to be
        // copied out first.
        delete m_editor;
        const shell::FormFactory* f = shell::findForm(QString::fromLatin1(className));
        EXPECT_NE(f, nullptr) << className;
        if (!f) return nullptr;
        m_editor = qobject_cast<DocumentEditorFrame*>(f->create());
        EXPECT_NE(m_editor, nullptr);
        // With this date a number reads XC, 251225 and a four-digit counter. It is set, like the
        // document number, before show(), because showing already starts or loads the document.
        m_editor->setNumberDate(QDate(2025, 12, 25));
        if (!djbh.isEmpty()) m_editor->setDocument(djbh);
        m_editor->show();
        return m_editor;
    }

    static void addLine(DocumentEditorFrame& e, const QString& spbh) {
        // Goes through the product box and the add button, so the look-up and its refusals apply.
        // A product that is already in the lines raises a question, and the caller has to provide
        // the answer beforehand.
        e.Edit5->setText(spbh);
        e.SpeedButton7Click();
    }
    // Types into a line's cell as the grid does.
    static bool type(DocumentEditorFrame& e, int row, const char* field, const QVariant& text) {
        // The result is that of setData(): false when the editor refuses the value, as it does for
        // negative figures.
        const int col = e.DBGridEh1->columnIndex(QString::fromLatin1(field));
        EXPECT_GE(col, 0) << field;
        QAbstractItemModel* m = e.DBGridEh1->model();
        return m->setData(m->index(row, col), text, Qt::EditRole);
    }
    static double cell(DocumentEditorFrame& e, int row, const char* field) {
        // Reads the number held in the dataset and not the text the grid displays, so display
        // formats play no part.
        return e.ClientDataSet1->value(row, e.ClientDataSet1->fieldIndex(field)).toDouble();
    }
    static void header(DocumentEditorFrame& e, const QString& clerk, const QString& warehouse,
                       const QString& customer) {
        // setText() moves no focus, so the slots for leaving a box are called by hand. They look
        // the number up and fill in the name and, for a customer, the address. Empty numbers are
        // allowed here.
        e.Edit1->setText(clerk);
        e.Edit1Exit();
        e.ComboBox120->setEditText(warehouse);
        e.Edit3->setText(customer);
        e.Edit3Exit();
    }

    QVariant scalar(const QString& sql) {
        db::Query q;
        q.sql().add(sql);
        q.open();
        // Gives the first field of the first row. With no row the result is an invalid QVariant,
        // which count() turns into 0.
        return q.isEmpty() ? QVariant() : q.value(0, 0);
    }
    int count(const QString& sql) { return scalar(sql).toInt(); }
    QString messages() const { return rec->texts().join(QLatin1Char('|')); }

    // A whole delivery: R1, 总仓, K1, lines P1 × 3 and P2 × 2.
    QString enterDelivery(DocumentEditorFrame& e) {
        // At 6 and 8 apiece the lines come to 18 and 16, so the delivery totals 34. The editor
        // stays open in its saved state, and the number returned is the one the save put into
        // Edit6.
        header(e, QStringLiteral("R1"), QStringLiteral("总仓"), QStringLiteral("K1"));
        addLine(e, QStringLiteral("P1"));
        addLine(e, QStringLiteral("P2"));
        type(e, 0, "sl", QStringLiteral("3"));
        type(e, 1, "sl", QStringLiteral("2"));
        EXPECT_TRUE(e.SpeedButton2Click()) << messages().toStdString();
        return e.Edit6->text();
    }

    DocumentEditorFrame* m_editor = nullptr;
    QList<QPointer<QWidget>> m_windows;
};

TEST_F(DeliveryEditorTest, NewDeliveryOpensEmptyWithTheWarehouseRequired) {
    DocumentEditorFrame* e = editor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("添加销售出货"));
    EXPECT_EQ(e->Label2->text(), QStringLiteral("客户编号"));
    EXPECT_EQ(e->Label3->text(), QStringLiteral("客户名称"));
    ASSERT_NE(e->ComboBox120, nullptr);
    EXPECT_EQ(e->Label120->text(), QStringLiteral("出库仓库"));
    EXPECT_TRUE(e->isRequired(e->Label120));
    EXPECT_EQ(e->Label120->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_FALSE(e->isRequired(e->Label6));
    EXPECT_EQ(e->ComboBox120->count(), 2);
    // 分仓 comes first although it was inserted second, so the box does not simply follow the order
    // of insertion.
    EXPECT_EQ(e->ComboBox120->itemText(0), QStringLiteral("分仓"));
    EXPECT_TRUE(e->ComboBox120->currentText().isEmpty());
    EXPECT_EQ(e->SpeedButton111->text(), QStringLiteral("商品库存信息&B"));
    EXPECT_EQ(e->Edit7, nullptr); // no bar code entry
    EXPECT_EQ(e->SpeedButton34, nullptr);
    // The document date starts at the real current day, not at the fixed numbering date that
    // editor() sets.
    EXPECT_EQ(e->DateTimePicker1->date(), QDate::currentDate());
    EXPECT_FALSE(e->SpeedButton1->isEnabled());
    EXPECT_FALSE(e->SpeedButton2->isEnabled());
    EXPECT_FALSE(e->SpeedButton3->isEnabled());
    EXPECT_FALSE(e->SpeedButton10->isEnabled());
    QStringList titles;
    for (const grid::DBGrid::Column& c : e->DBGridEh1->columns())
        titles << c.title;
    EXPECT_EQ(titles, (QStringList{"商品编号", "商品名称", "商品规格", "分类名称", "单位", "数量", "单价", "备注",
                                   "金额"}));
}

TEST_F(DeliveryEditorTest, SaveWritesHeaderAndLinesUnderANewNumberAndTheListShowsIt) {
    // The list is opened before the delivery exists, so the new row can appear in it later only
    // through a refresh caused by the save.
    Tsp_xschgl_frm* list = openList();
    DocumentEditorFrame* e = editor();
    // Two dates are kept apart here: kdrq receives 3 November, while the number carries 251225.
    e->DateTimePicker1->setDate(QDate(2025, 11, 3)); // the number takes the saving day
    e->Edit10->setText(QStringLiteral("加急"));
    const QString djbh = enterDelivery(*e);
    EXPECT_EQ(djbh, QStringLiteral("XC2512250001"));
    EXPECT_EQ(rec->lastText(), QStringLiteral("数据保存成功!"));

    db::Query h;
    h.sql().add(QStringLiteral("select * from sp_xschb"));
    h.open();
    ASSERT_EQ(h.recordCount(), 1);
    EXPECT_EQ(h.fieldByName("djbh").asString(), djbh);
    EXPECT_EQ(h.fieldByName("kdrq").asDateTime(), QDateTime(QDate(2025, 11, 3), QTime(0, 0)));
    EXPECT_EQ(h.fieldByName("jbrbh").asString(), QStringLiteral("R1"));
    EXPECT_EQ(h.fieldByName("jbrxm").asString(), QStringLiteral("张三"));
    EXPECT_EQ(h.fieldByName("ckbh").asString(), QStringLiteral("C1"));
    EXPECT_EQ(h.fieldByName("ckmc").asString(), QStringLiteral("总仓"));
    EXPECT_EQ(h.fieldByName("wldwmc").asString(), QStringLiteral("甲客户"));
    EXPECT_EQ(h.fieldByName("dz").asString(), QStringLiteral("北京路1号"));
    EXPECT_EQ(h.fieldByName("dh").asString(), QStringLiteral("010-1"));
    EXPECT_EQ(h.fieldByName("cz").asString(), QStringLiteral("010-2"));
    EXPECT_EQ(h.fieldByName("czybh").asString(), QStringLiteral("00000"));
    EXPECT_EQ(h.fieldByName("czyxm").asString(), QStringLiteral("管理员"));
    EXPECT_EQ(h.fieldByName("bz").asString(), QStringLiteral("加急"));
    EXPECT_DOUBLE_EQ(h.fieldByName("ze").asFloat(), 3 * 6 + 2 * 8);
    for (const char* flag : {"sfsh", "sfzf", "sfone", "sftwo"})
        EXPECT_EQ(h.fieldByName(flag).asString(), QStringLiteral("N")) << flag;
    // Unpaid in full: the payments' list of deliveries (ze > yje) offers it.
    EXPECT_FALSE(h.fieldByName("yje").isNull());
    EXPECT_DOUBLE_EQ(h.fieldByName("yje").asFloat(), 0);
    // In SQL a comparison with null is not true, so a null yje would drop the delivery from this
    // selection. That is why null is ruled out separately above and not left to the zero check,
    // which a null read as 0 could pass.
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_xschb where ze>yje")), 1);

    db::Query l;
    l.sql().add(QStringLiteral("select djbh,spbh,spmc,spgg,spdwmc,spflbh,spflmc,sl,dj,je,sptxm from sp_xschjlb "
                               "order by id"));
    l.open();
    ASSERT_EQ(l.recordCount(), 2);
    EXPECT_EQ(l.fieldByName("djbh").asString(), djbh);
    EXPECT_EQ(l.fieldByName("spmc").asString(), QStringLiteral("螺丝"));
    EXPECT_EQ(l.fieldByName("spgg").asString(), QStringLiteral("M6"));
    EXPECT_EQ(l.fieldByName("spflbh").asString(), QStringLiteral("0001"));
    EXPECT_DOUBLE_EQ(l.fieldByName("dj").asFloat(), 6); // retail price without a settings row
    EXPECT_DOUBLE_EQ(l.fieldByName("je").asFloat(), 18);
    l.next();
    EXPECT_EQ(l.fieldByName("spbh").asString(), QStringLiteral("P2"));

    // The test calls nothing on the list: the save has reloaded it, it stands on the new delivery,
    // and its lower dataset holds that delivery's two lines.
    EXPECT_EQ(list->ADOQuery1->fieldByName("djbh").asString(), djbh);
    EXPECT_EQ(list->ClientDataSet1->recordCount(), 2);
    // Saved: only print, a new document or leaving.
    EXPECT_TRUE(e->SpeedButton1->isEnabled());
    EXPECT_TRUE(e->SpeedButton3->isEnabled());
    EXPECT_TRUE(e->SpeedButton4->isEnabled());
    EXPECT_FALSE(e->SpeedButton2->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{
             e->DateTimePicker1, e->Edit1, e->SpeedButton5, e->ComboBox120, e->Edit3, e->SpeedButton6, e->Edit10,
             e->Edit5, e->SpeedButton7, e->SpeedButton8, e->SpeedButton111, e->SpeedButton10})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(e->DBGridEh1->isReadOnly());

    // The same editor goes on with a fresh document. Lines and boxes are emptied, entry is
    // possible again, and the next save takes the following number, 0002.
    e->SpeedButton1Click();
    EXPECT_EQ(e->ClientDataSet1->recordCount(), 0);
    EXPECT_TRUE(e->Edit6->text().isEmpty());
    EXPECT_TRUE(e->ComboBox120->currentText().isEmpty());
    EXPECT_EQ(enterDelivery(*e), QStringLiteral("XC2512250002"));
}

TEST_F(DeliveryEditorTest, AmountFollowsQuantityAndPriceButATypedAmountStays) {
    DocumentEditorFrame* e = editor();
    addLine(*e, QStringLiteral("P1"));
    EXPECT_DOUBLE_EQ(cell(*e, 0, "je"), 0); // a new line keeps its amount until edited
    // The price is typed while the quantity is still 0, so the amount becomes 2.5 × 3 = 7.5 once
    // the quantity follows.
    ASSERT_TRUE(type(*e, 0, "dj", QStringLiteral("2.5")));
    ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("3")));
    EXPECT_DOUBLE_EQ(cell(*e, 0, "je"), 7.5);
    // An amount typed by hand replaces the product of 7.5. Editing the remark afterwards must not
    // calculate it again.
    ASSERT_TRUE(type(*e, 0, "je", QStringLiteral("7")));
    EXPECT_DOUBLE_EQ(cell(*e, 0, "je"), 7);
    ASSERT_TRUE(type(*e, 0, "bz", QStringLiteral("样品")));
    EXPECT_DOUBLE_EQ(cell(*e, 0, "je"), 7);
    // Typed amounts are rounded to two decimals, so 7.456 is kept as 7.46.
    ASSERT_TRUE(type(*e, 0, "je", QStringLiteral("7.456")));
    EXPECT_DOUBLE_EQ(cell(*e, 0, "je"), 7.46);
    // A change of quantity or price does calculate again and drops the typed amount: 4 × 2.5 = 10.
    ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("4")));
    EXPECT_DOUBLE_EQ(cell(*e, 0, "je"), 10);

    struct Case {
        const char *field, *text, *message;
    } cases[] = {{"sl", "-1", "必须为不能小于零的小数类型的数量!"},
                 {"dj", "-0.5", "必须为不能小于零的小数类型的单价!"},
                 {"je", "-3", "必须为不能小于零的小数类型的金额!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        rec->clear();
        // A refused value leaves the line untouched, so the quantity 4 and amount 10 from above
        // hold through all the cases, including the one that tries the price.
        EXPECT_FALSE(type(*e, 0, c.field, QString::fromLatin1(c.text)));
        EXPECT_EQ(rec->lastText(), QString::fromUtf8(c.message));
        EXPECT_DOUBLE_EQ(cell(*e, 0, "sl"), 4);
        EXPECT_DOUBLE_EQ(cell(*e, 0, "je"), 10);
    }
    header(*e, QString(), QStringLiteral("总仓"), QString());
    ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select je from sp_xschjlb")).toDouble(), 10);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select ze from sp_xschb")).toDouble(), 10);
    // Neither clerk nor customer required: both saved empty.
    EXPECT_EQ(scalar(QStringLiteral("select jbrbh||'|'||jbrxm||'|'||wldwbh from sp_xschb")).toString(),
              QStringLiteral("||"));
}

TEST_F(DeliveryEditorTest, FiguresAreRoundedToTheirDecimals) {
    // The login comes before the editor is created and passes 0 as its last argument. Quantities
    // then have no decimals: 2.6 becomes 3, and the amount follows the rounded figure, 3 × 6 = 18,
    // not 2.6 × 6 = 15.6.
    login(QStringLiteral("00000"), QStringLiteral("管理员"), QString(), 0);
    DocumentEditorFrame* e = editor();
    header(*e, QString(), QStringLiteral("总仓"), QString());
    addLine(*e, QStringLiteral("P1"));
    ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("2.6")));
    EXPECT_DOUBLE_EQ(cell(*e, 0, "sl"), 3);
    EXPECT_DOUBLE_EQ(cell(*e, 0, "je"), 18);
    ASSERT_TRUE(e->SpeedButton2Click());
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select sl from sp_xschjlb")).toDouble(), 3);
}

TEST_F(DeliveryEditorTest, SaveChecksRefuseInTheirOrderAndWriteNothing) {
    // Each case starts from a complete delivery that could be saved, spoils it through set, and
    // names the one message expected and the control that must get the focus.
    struct Case {
        const char* settings; // gjz=bt pairs of sp_kdszb
        std::function<void(DocumentEditorFrame&)> set;
        const char* message;
        const char* focus;
    } cases[] = {
        {"", [](DocumentEditorFrame& e) { type(e, 0, "sl", 0); }, "商品编号P1的数量要大于0!", "DBGridEh1"},
        {"xschgl_jbr", [](DocumentEditorFrame& e) { e.Edit1->clear(); }, "经办人编号不能为空!", "Edit1"},
        {"xschgl_wldw", [](DocumentEditorFrame& e) { e.Edit3->clear(); }, "客户编号不能为空!", "Edit3"},
        // A required clerk is asked for before the zero quantity.
        {"xschgl_jbr",
         [](DocumentEditorFrame& e) {
             // Two things are wrong at once, so the message that appears shows which check runs
             // first.
             e.Edit1->clear();
             type(e, 0, "sl", 0);
         },
         "经办人编号不能为空!", "Edit1"},
        {"", [](DocumentEditorFrame& e) { e.Edit1->setText(QStringLiteral("R7")); }, "人员信息中没有这个人员编号!",
         "Edit1"},
        {"", [](DocumentEditorFrame& e) { e.Edit1->setText(QStringLiteral("R9")); },
         "这个人员信息已经被停用,不能再用!", "Edit1"},
        {"", [](DocumentEditorFrame& e) { e.ComboBox120->setEditText(QString()); }, "出库仓库不能为空!",
         "ComboBox120"},
        {"", [](DocumentEditorFrame& e) { e.ComboBox120->setEditText(QStringLiteral("后仓")); }, "出库仓库不存在!",
         "ComboBox120"},
        // The warehouse is checked before the customer.
        {"",
         [](DocumentEditorFrame& e) {
             e.ComboBox120->setEditText(QStringLiteral("后仓"));
             e.Edit3->setText(QStringLiteral("K7"));
         },
         "出库仓库不存在!", "ComboBox120"},
        {"", [](DocumentEditorFrame& e) { e.Edit3->setText(QStringLiteral("K7")); }, "客户信息中没有这个客户编号!",
         "Edit3"},
        {"", [](DocumentEditorFrame& e) { e.Edit3->setText(QStringLiteral("K9")); },
         "这个客户编号已经被停用,不能再用!", "Edit3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Settings of the previous case are removed, and the new one is written before the editor
        // is created, since an editor takes its settings up when a document starts.
        run(QStringLiteral("delete from sp_kdszb"), {});
        if (*c.settings)
            run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'','Y','')"),
                {QString::fromLatin1(c.settings)});
        DocumentEditorFrame* e = editor();
        e->activateWindow();
        header(*e, QStringLiteral("R1"), QStringLiteral("总仓"), QStringLiteral("K1"));
        addLine(*e, QStringLiteral("P1"));
        type(*e, 0, "sl", 2);
        e->Edit10->setText(QStringLiteral("留着"));
        // set changes the boxes without the leaving slots that header() calls, so the wrong value
        // is not noticed on the way and the save itself has to find it.
        c.set(*e);
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->lastText(), QString::fromUtf8(c.message));
        // messages() joins the texts with a bar, so no bar means that the refusal stopped at its
        // first message.
        EXPECT_EQ(messages().count(QLatin1Char('|')), 0) << messages().toStdString();
        QWidget* focus = e->findChild<QWidget*>(QString::fromLatin1(c.focus));
        ASSERT_NE(focus, nullptr);
        // focusWidget() is asked of the editor, so the answer does not depend on which window is
        // active. In the case of the grid a child widget may hold the focus, hence the ancestor
        // check below.
        QWidget* now = e->focusWidget();
        EXPECT_TRUE(now == focus || focus->isAncestorOf(now)) << (now ? now->objectName().toStdString() : "none");
        EXPECT_EQ(count(QStringLiteral("select count(*) from sp_xschb")), 0);
        EXPECT_EQ(count(QStringLiteral("select count(*) from sp_xschjlb")), 0);
        // The counter table is still empty: a refused save does not use up a number.
        EXPECT_EQ(count(QStringLiteral("select count(*) from sp_lsh")), 0);
        EXPECT_EQ(e->ClientDataSet1->recordCount(), 1);
        // What was entered stays in the editor, and the save button stays on, so the user can
        // correct the one value and try again.
        EXPECT_EQ(e->Edit10->text(), QStringLiteral("留着"));
        EXPECT_TRUE(e->SpeedButton2->isEnabled());
    }
}

TEST_F(DeliveryEditorTest, AClerkOrCustomerDisabledAfterPickingIsRefused) {
    struct Case {
        const char *disable, *message;
    } cases[] = {{"update sp_ryb set ryty='Y' where rybh='R1'", "这个人员信息已经被停用,不能再用!"},
                 {"update sp_wldwb set ty='Y' where wldwbh='K1'", "这个客户编号已经被停用,不能再用!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The first case leaves the clerk disabled. Both records are enabled again for each case,
        // so that just one reason to refuse remains.
        run(QStringLiteral("update sp_ryb set ryty='N' where rybh='R1'"), {});
        run(QStringLiteral("update sp_wldwb set ty='N' where wldwbh='K1'"), {});
        DocumentEditorFrame* e = editor();
        header(*e, QStringLiteral("R1"), QStringLiteral("总仓"), QStringLiteral("K1"));
        EXPECT_EQ(e->Edit2->text(), QStringLiteral("张三"));
        EXPECT_EQ(e->Edit4->text(), QStringLiteral("甲客户"));
        addLine(*e, QStringLiteral("P1"));
        type(*e, 0, "sl", 1);
        // The record is disabled after the look-up has already filled in the name. The save must
        // therefore read it again and not rely on what was found when it was picked.
        run(QString::fromLatin1(c.disable), {});
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->lastText(), QString::fromUtf8(c.message));
        EXPECT_EQ(count(QStringLiteral("select count(*) from sp_xschb")), 0);
    }
}

TEST_F(DeliveryEditorTest, SettingsGiveDefaultsColoursAndThePriceKind) {
    // sz holds the default value and bt = 'Y' makes the field required. The clerk gets both; the
    // warehouse and the customer get a default without being required by their settings.
    run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values ('xschgl_jbr','经办人','Y','R1'),"
                       "('xschgl_ckmc','出库仓库','N','分仓'),('xschgl_wldw','客户','N','K2')"),
        {});
    DocumentEditorFrame* e = editor();
    EXPECT_EQ(e->Edit1->text(), QStringLiteral("R1"));
    EXPECT_EQ(e->Edit2->text(), QStringLiteral("张三"));
    EXPECT_EQ(e->ComboBox120->currentText(), QStringLiteral("分仓"));
    EXPECT_EQ(e->Edit4->text(), QStringLiteral("乙客户"));
    EXPECT_EQ(e->Edit50->text(), QStringLiteral("上海路2号"));
    EXPECT_TRUE(e->isRequired(e->Label6));
    EXPECT_TRUE(e->isRequired(e->Label1));
    EXPECT_EQ(e->Label6->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_FALSE(e->isRequired(e->Label2));
    EXPECT_EQ(e->Label2->palette().color(QPalette::WindowText), QColor(Qt::blue));

    // 增行 takes the purchase price for a kind the settings dialog never writes; the pickers
    // the retail price.
    struct Price {
        // byNumber is the price expected when the product is typed into the box, byPicker the one
        // expected when it comes from a selection dialog. The two differ only for the last two
        // kinds, an unknown text and an empty one.
        const char* kind; // null: no row
        double byNumber, byPicker;
    } prices[] = {{nullptr, 6, 6}, {"1", 1, 1}, {"2", 2.5, 2.5}, {"3", 3, 3},   {"4", 4, 4},
                  {"5", 5, 5},     {"6", 6, 6}, {"7", 0, 0},     {"x", 2.5, 6}, {"", 2.5, 6}};
    for (const Price& p : prices) {
        SCOPED_TRACE(p.kind ? p.kind : "none");
        run(QStringLiteral("delete from sp_kdszb where gjz='xschgl_dj'"), {});
        if (p.kind)
            run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values ('xschgl_dj','单价','N',:a)"),
                {QString::fromLatin1(p.kind)});
        // Starting a new document reads the price setting again and empties the lines, so one
        // editor serves all kinds and the typed product is always row 0.
        e->SpeedButton1Click();
        // Without a settings row the kind is the same as for "6", the retail price.
        EXPECT_EQ(e->priceKind(), frames::priceKindOf(QString::fromLatin1(p.kind ? p.kind : "6")));
        addLine(*e, QStringLiteral("P1"));
        ASSERT_EQ(e->ClientDataSet1->recordCount(), 1);
        EXPECT_DOUBLE_EQ(cell(*e, 0, "dj"), p.byNumber);
        EXPECT_DOUBLE_EQ(cell(*e, 0, "sl"), 0);
        EXPECT_DOUBLE_EQ(cell(*e, 0, "je"), 0);
        for (auto [channel, code] :
             {std::pair{frames::PickerChannel::Product, 31}, std::pair{frames::PickerChannel::Stock, 17}}) {
            // 31 and 17 are the codes the new-document editor hands to its product and stock
            // pickers; the picker test further down checks them on the dialogs themselves.
            const frames::HandOver handOver = statedHandOver(e, channel, code);
            ASSERT_TRUE(handOver.isSet());
            // The route points into handOver, so handOver has to stay alive for as long as the
            // route is used.
            const frames::LineRoute* route = &handOver.route();
            ASSERT_EQ(handOver.lines(), static_cast<frames::LineTarget*>(e));
            rec->answerYes(); // P2 again from the second picker
            // The prices here differ from those stored for P2, for instance 6 against 8 at retail.
            // A line priced at 6 therefore shows that the figure comes from the picker's row and
            // not from another look-up.
            const QVariantMap row{{"spbh", "P2"},  {"spmc", "螺母"}, {"spdwmc", "个"},
                                  {"spcbj", 1.0},  {"spjj", 2.5},    {"spbj", 3.0},
                                  {"spzdbj", 4.0}, {"sppfj", 5.0},   {"spsj", 6.0}};
            EXPECT_EQ(frames::addProductLine(*route, *e, row, e), frames::LineOutcome::Added);
            EXPECT_DOUBLE_EQ(cell(*e, e->ClientDataSet1->recordCount() - 1, "dj"), p.byPicker);
        }
    }
}

TEST_F(DeliveryEditorTest, TheSameProductTwiceIsAskedForAndBothLinesAreSaved) {
    DocumentEditorFrame* e = editor();
    header(*e, QString(), QStringLiteral("总仓"), QString());
    // The product box is still empty, so the add button asks for a number before anything is
    // looked up.
    e->SpeedButton7Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("请输入商品编号!"));
    addLine(*e, QStringLiteral("P7"));
    EXPECT_EQ(rec->lastText(), QStringLiteral("没有这个商品编号!"));
    addLine(*e, QStringLiteral("P9"));
    EXPECT_EQ(rec->lastText(), QStringLiteral("此商品信息已停用!"));
    addLine(*e, QStringLiteral("P1"));
    // The number is typed in lower case and still counts as the P1 already present, so the
    // question appears. With No the line is not added.
    rec->answerNo();
    addLine(*e, QStringLiteral("p1"));
    EXPECT_EQ(rec->lastText(), QStringLiteral("销售出货中已经添加了这个商品编号,是否还要添加?"));
    EXPECT_EQ(e->ClientDataSet1->recordCount(), 1);
    rec->answerYes();
    addLine(*e, QStringLiteral("P1"));
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 2);
    type(*e, 0, "sl", 1);
    type(*e, 1, "sl", 2);
    ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
    // The two lines stay separate rows with quantities 1 and 2; they are not merged into one row
    // of 3.
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_xschjlb where spbh='P1'")), 2);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select sum(sl) from sp_xschjlb")).toDouble(), 3);
}

TEST_F(DeliveryEditorTest, AFailedLineRollsBackNumberHeaderAndLines) {
    // The counter stands at 4 with a last number from another day. After the failure both values
    // must be as they are here, and the save that succeeds goes on with 5: the sequence does not
    // start again with a new date.
    run(QStringLiteral("insert into sp_lsh (dh,lsh,mc,zhdh) values ('XC','4','销售出货','XC2512010004')"), {});
    DocumentEditorFrame* e = editor();
    header(*e, QStringLiteral("R1"), QStringLiteral("总仓"), QStringLiteral("K1"));
    addLine(*e, QStringLiteral("P1"));
    addLine(*e, QStringLiteral("P2"));
    type(*e, 0, "sl", 1);
    type(*e, 1, "sl", 1);
    // The trigger accepts P1 and refuses P2, so the failure comes in the middle of a save. The
    // number, the header and the first line then have to disappear together.
    run(QStringLiteral("create trigger refuse_p2 before insert on sp_xschjlb when new.spbh='P2' "
                       "begin select raise(abort, 'refused'); end"),
        {});
    EXPECT_FALSE(e->SpeedButton2Click());
    EXPECT_EQ(rec->lastText(), QStringLiteral("保存商品编号P2时出现错误!"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_xschb")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_xschjlb")), 0);
    EXPECT_EQ(scalar(QStringLiteral("select lsh||' '||zhdh from sp_lsh where dh='XC'")).toString(),
              QStringLiteral("4 XC2512010004"));
    EXPECT_TRUE(e->SpeedButton2->isEnabled());
    EXPECT_EQ(e->ClientDataSet1->recordCount(), 2);
    // With the trigger gone the same editor saves again without any new input, which shows that
    // the failed attempt left it ready.
    run(QStringLiteral("drop trigger refuse_p2"), {});
    ASSERT_TRUE(e->SpeedButton2Click());
    EXPECT_EQ(e->Edit6->text(), QStringLiteral("XC2512250005"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_xschjlb where djbh='XC2512250005'")), 2);
}

TEST_F(DeliveryEditorTest, AnUnreadableCounterStopsTheSaveWithNothingWritten) {
    // abc cannot be counted on from. The save has to stop instead of starting the sequence over,
    // and it must leave the entry as it found it.
    run(QStringLiteral("insert into sp_lsh (dh,lsh,mc,zhdh) values ('XC','abc','销售出货','XC2512010004')"), {});
    DocumentEditorFrame* e = editor();
    header(*e, QStringLiteral("R1"), QStringLiteral("总仓"), QStringLiteral("K1"));
    addLine(*e, QStringLiteral("P1"));
    type(*e, 0, "sl", 1);
    EXPECT_FALSE(e->SpeedButton2Click());
    EXPECT_EQ(rec->lastText(), QStringLiteral("生成单据编号时出现错误!"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_xschb")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_xschjlb")), 0);
    EXPECT_EQ(scalar(QStringLiteral("select lsh from sp_lsh where dh='XC'")).toString(), QStringLiteral("abc"));
    // No number may be shown either, since none was assigned; the line and the save button remain
    // for another try.
    EXPECT_TRUE(e->Edit6->text().isEmpty());
    EXPECT_EQ(e->ClientDataSet1->recordCount(), 1);
    EXPECT_TRUE(e->SpeedButton2->isEnabled());
}

TEST_F(DeliveryEditorTest, LeavingWithUnsavedLinesAsks) {
    DocumentEditorFrame* e = editor();
    rec->clear();
    e->SpeedButton4Click(); // no lines: closes without asking
    EXPECT_TRUE(rec->texts().isEmpty());
    EXPECT_FALSE(e->isVisible());
    // Leaving hides the editor without deleting it; this call deletes the closed one and opens
    // another.
    e = editor();
    addLine(*e, QStringLiteral("P1"));
    // No keeps the editor open and Yes closes it, and the question is put again on the second
    // attempt.
    rec->answerNo();
    e->SpeedButton4Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("数据没有保存,真的要退出吗?"));
    EXPECT_TRUE(e->isVisible());
    rec->answerYes();
    e->SpeedButton4Click();
    EXPECT_FALSE(e->isVisible());
}

TEST_F(DeliveryEditorTest, PrintNamesTheOperatorAndTheWarehouse) {
    DocumentEditorFrame* e = editor();
    enterDelivery(*e);
    // Fills the report without opening a preview, so its objects can be read straight away.
    ASSERT_TRUE(e->preparePrint());
    auto memo = [e](const char* name) {
        report::ReportObject* o = e->frReport1->findObject(QString::fromLatin1(name));
        return o ? o->text : QStringLiteral("<none>");
    };
    EXPECT_EQ(memo("Memo18"), QStringLiteral("管理员"));
    EXPECT_EQ(memo("Memo450"), QStringLiteral("总仓"));
    EXPECT_EQ(memo("Memo22"), QStringLiteral("XC2512250001"));
    EXPECT_EQ(memo("Memo25"), QStringLiteral("甲客户"));
    // 3 × 6 + 2 × 8 = 34, written out in words by the same function that the expected value uses.
    EXPECT_EQ(memo("Memo88"), AmountToCapitals(34));
}

TEST_F(DeliveryEditorTest, TheStockPickerOpensOnTheWarehouseUnderTheEditorsCode) {
    for (const char* cls : {"Tsp_xschgladd_frm", "Tsp_xschglupdate_frm"}) {
        SCOPED_TRACE(cls);
        QString djbh;
        // The modify editor needs a stored delivery, so one is entered first; the next editor()
        // call deletes the editor that entered it. For the new-document editor djbh stays empty,
        // which also selects the expected codes below.
        if (QLatin1String(cls) == QLatin1String("Tsp_xschglupdate_frm")) djbh = enterDelivery(*editor());
        DocumentEditorFrame* e = editor(cls, djbh);
        // Differs from the 总仓 of the stored delivery, so the picker has to receive the text now in
        // the box and not the saved one.
        e->ComboBox120->setEditText(QStringLiteral("分仓"));
        QString shown, warehouse;
        int code = 0;
        // The hand-over is read while the dialog is open. Returning Rejected closes it without
        // picking anything, so no line is added.
        rec->onModal([&](QDialog* d) {
            shown = d->metaObject()->className();
            code = handedCode(d);
            warehouse = handOverOf(d)->headerText(frames::HeaderTarget::Field::Warehouse);
            return int(QDialog::Rejected);
        });
        e->SpeedButton111Click();
        rec->onModal({});
        EXPECT_EQ(shown, QStringLiteral("Tsp_spkcselect_frm"));
        EXPECT_EQ(warehouse, QStringLiteral("分仓"));
        // A new document uses 17 for stock and 31 for products, a stored one 18 and 33, so the
        // code tells both the picker and the kind of editor.
        EXPECT_EQ(code, djbh.isEmpty() ? 17 : 18);
        shown.clear();
        rec->onModal([&](QDialog* d) {
            shown = d->metaObject()->className();
            code = handedCode(d);
            return int(QDialog::Rejected);
        });
        e->SpeedButton8Click();
        rec->onModal({});
        EXPECT_EQ(shown, QStringLiteral("Tsp_spselect_frm"));
        EXPECT_EQ(code, djbh.isEmpty() ? 31 : 33);
        rec->answerYes();
    }
}

// Adds ways to read back a stored delivery: its lines as plain rows, which can be compared before
// and after a save, and single header fields as text.
class DeliveryModifyTest : public DeliveryEditorTest {
protected:
    struct Row {
        qint64 id;
        QString spbh;
        double sl, dj, je;
    };
    QList<Row> lines(const QString& djbh) {
        db::Query q;
        // Sorted by id, so the lines keep the order they were inserted in and one added later
        // comes last.
        q.sql().add(QStringLiteral("select id,spbh,sl,dj,je from sp_xschjlb where djbh=:d order by id"));
        q.paramByName(QStringLiteral("d")).setValue(djbh);
        q.open();
        QList<Row> out;
        for (q.first(); !q.eof(); q.next())
            out << Row{q.fieldByName("id").asInteger(), q.fieldByName("spbh").asString(),
                       q.fieldByName("sl").asFloat(), q.fieldByName("dj").asFloat(),
                       q.fieldByName("je").asFloat()};
        return out;
    }
    QString column(const QString& djbh, const char* c) {
        // A column name cannot be bound as a parameter, so it is put into the SQL text. A null
        // field reads as an empty string.
        return scalar(QStringLiteral("select %1 from sp_xschb where djbh='%2'").arg(QLatin1String(c), djbh))
            .toString();
    }
};

TEST_F(DeliveryModifyTest, LoadsTheStoredDeliveryWithoutLookUps) {
    const QString djbh = enterDelivery(*editor());
    // The base data is renamed after the save. The old names expected below can then come only
    // from the delivery itself, not from a new look-up.
    run(QStringLiteral("update sp_wldwb set wldwmc='改名客户'"), {});
    run(QStringLiteral("update sp_ryb set ryxm='改名'"), {});
    // The defaults all differ from what the delivery holds, so one applied by mistake would show.
    // For the customer bt is also 'Y', because the marking of required fields does have to follow
    // the settings.
    run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values ('xschgl_jbr','','N','R9'),"
                       "('xschgl_ckmc','','N','分仓'),('xschgl_wldw','','Y','K2')"),
        {});
    DocumentEditorFrame* e = editor("Tsp_xschglupdate_frm", djbh);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("修改销售出货"));
    // The modify editor has no button for a new document, so the pointer is null and must not be
    // used without a check.
    EXPECT_EQ(e->SpeedButton1, nullptr);
    EXPECT_EQ(e->Edit6->text(), djbh);
    EXPECT_EQ(e->Edit1->text(), QStringLiteral("R1")); // the default clerk is not applied
    EXPECT_EQ(e->Edit2->text(), QStringLiteral("张三"));
    EXPECT_EQ(e->ComboBox120->currentText(), QStringLiteral("总仓"));
    EXPECT_EQ(e->Edit3->text(), QStringLiteral("K1"));
    EXPECT_EQ(e->Edit4->text(), QStringLiteral("甲客户"));
    EXPECT_TRUE(e->isRequired(e->Label2)); // but the colours are
    EXPECT_EQ(e->ClientDataSet1->recordCount(), 2);
    EXPECT_TRUE(e->SpeedButton2->isEnabled());
    EXPECT_TRUE(e->SpeedButton10->isEnabled());
    EXPECT_FALSE(e->SpeedButton3->isEnabled());
    // Closing at once asks too: saving is still possible.
    rec->answerNo();
    e->SpeedButton4Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("数据没有保存,真的要退出吗?"));
    EXPECT_TRUE(e->isVisible());
}

TEST_F(DeliveryModifyTest, RemarksOnlyRewriteTheHeaderAndNoLine) {
    const QString djbh = enterDelivery(*editor());
    // A stored figure finer than the masks: rewriting the line would round it.
    run(QStringLiteral("update sp_xschjlb set je=18.004 where spbh='P1'"), {});
    // Sets an old date, which the save must replace, and a flag, which it must leave alone.
    run(QStringLiteral("update sp_xschb set sfone='Y', czrq='2020-01-01 00:00:00'"), {});
    const QList<Row> before = lines(djbh);
    // Another operator logs in before the editor opens, so the header can show who changed the
    // delivery last.
    login(QStringLiteral("00007"), QStringLiteral("改单员"), QString());
    DocumentEditorFrame* e = editor("Tsp_xschglupdate_frm", djbh);
    e->Edit10->setText(QStringLiteral("改过"));
    ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
    EXPECT_EQ(rec->lastText(), QStringLiteral("数据保存成功!"));
    const QList<Row> after = lines(djbh);
    ASSERT_EQ(after.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // Equal ids prove that the rows were left in place and not deleted and inserted again.
        EXPECT_EQ(after[i].id, before[i].id);
        EXPECT_DOUBLE_EQ(after[i].je, before[i].je);
    }
    EXPECT_DOUBLE_EQ(after[0].je, 18.004);
    EXPECT_EQ(column(djbh, "bz"), QStringLiteral("改过"));
    EXPECT_EQ(column(djbh, "czybh"), QStringLiteral("00007"));
    EXPECT_EQ(column(djbh, "czyxm"), QStringLiteral("改单员"));
    EXPECT_TRUE(column(djbh, "czrq").startsWith(QDate::currentDate().toString(Qt::ISODate)));
    EXPECT_EQ(column(djbh, "sfsh"), QStringLiteral("N"));
    EXPECT_EQ(column(djbh, "sfzf"), QStringLiteral("N"));
    EXPECT_EQ(column(djbh, "sfone"), QStringLiteral("Y")); // not the modify editor's to reset
    // The counter still stands at 1: modifying keeps the number and draws no new one.
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_lsh where lsh='1'")), 1);
    // Saved: print or close only.
    EXPECT_TRUE(e->SpeedButton3->isEnabled());
    EXPECT_FALSE(e->SpeedButton2->isEnabled());
    EXPECT_FALSE(e->ComboBox120->isEnabled());
    EXPECT_TRUE(e->DBGridEh1->isReadOnly());
}

TEST_F(DeliveryModifyTest, ADeletedAndAnAddedLineAreAppliedByIdUnderTheSameNumber) {
    const QString djbh = enterDelivery(*editor());
    // A second delivery with the same products, which must come through the changes to the first
    // one untouched.
    const QString other = enterDelivery(*editor());
    const QList<Row> before = lines(djbh);
    DocumentEditorFrame* e = editor("Tsp_xschglupdate_frm", djbh);
    // Row 1 is the P2 line. Deleting it asks first, hence the answer before the click.
    e->ClientDataSet1->moveTo(1);
    rec->answerYes();
    e->SpeedButton10Click();
    rec->answerYes(); // P1 a second time
    addLine(*e, QStringLiteral("P1"));
    // After the deletion row 1 is the newly added P1, so its amount becomes 10 × 6 = 60, while row
    // 0 keeps its quantity of 3 and gets the price 5.
    ASSERT_TRUE(type(*e, 1, "sl", QStringLiteral("10")));
    ASSERT_TRUE(type(*e, 0, "dj", QStringLiteral("5")));
    ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
    const QList<Row> after = lines(djbh);
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[0].id, before[0].id);
    EXPECT_DOUBLE_EQ(after[0].je, 15); // 3 × 5
    EXPECT_EQ(after[1].spbh, QStringLiteral("P1"));
    // The added line has a higher id than the deleted one, so it is a new row and not the old P2
    // row filled with other values.
    EXPECT_GT(after[1].id, before[1].id);
    EXPECT_DOUBLE_EQ(after[1].je, 60);
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_xschjlb where id=%1").arg(before[1].id)), 0);
    EXPECT_EQ(lines(other).size(), 2);
    // 15 + 60 = 75: the header total is worked out again from the changed lines.
    EXPECT_DOUBLE_EQ(column(djbh, "ze").toDouble(), 75);
}

TEST_F(DeliveryModifyTest, RefusalsLeaveTheDeliveryAsItWas) {
    const QString djbh = enterDelivery(*editor());
    {
        // A clerk now required but stored empty.
        run(QStringLiteral("update sp_xschb set jbrbh='',jbrxm=''"), {});
        run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values ('xschgl_jbr','','Y','')"), {});
        DocumentEditorFrame* e = editor("Tsp_xschglupdate_frm", djbh);
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->lastText(), QStringLiteral("经办人编号不能为空!"));
        // The clerk stays empty in the table, so the setting has to go or it would stop the blocks
        // that follow.
        run(QStringLiteral("delete from sp_kdszb"), {});
    }
    {
        // Approved since the list checked.
        DocumentEditorFrame* e = editor("Tsp_xschglupdate_frm", djbh);
        ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("9")));
        // The approval arrives after the editor has loaded the delivery, so the save must read the
        // flag from the table again.
        run(QStringLiteral("update sp_xschb set sfsh='Y'"), {});
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->lastText(), QStringLiteral("审核过的单据不能修改!"));
        EXPECT_DOUBLE_EQ(lines(djbh)[0].sl, 3);
        // Takes the approval back, as the next block needs a delivery that can be modified.
        run(QStringLiteral("update sp_xschb set sfsh='N'"), {});
    }
    {
        // A line change that fails: nothing of the save stays, and a second save writes it all.
        DocumentEditorFrame* e = editor("Tsp_xschglupdate_frm", djbh);
        // The save has three parts: a changed row, a new row and a new remark. The trigger refuses
        // inserts alone, so the changed row and the remark must be undone although nothing is
        // wrong with them.
        ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("7")));
        rec->answerYes();
        addLine(*e, QStringLiteral("P1"));
        ASSERT_TRUE(type(*e, 2, "sl", 1));
        e->Edit10->setText(QStringLiteral("不该保存"));
        run(QStringLiteral("create trigger refuse_new before insert on sp_xschjlb "
                           "begin select raise(abort, 'refused'); end"),
            {});
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->lastText(), QStringLiteral("保存销售出货记录时出现错误!"));
        EXPECT_DOUBLE_EQ(lines(djbh)[0].sl, 3);
        EXPECT_EQ(lines(djbh).size(), 2);
        EXPECT_TRUE(column(djbh, "bz").isEmpty());
        run(QStringLiteral("drop trigger refuse_new"), {});
        // The failed attempt must not have marked any change as done: the second save still has to
        // write the changed quantity, the new line and the remark.
        ASSERT_TRUE(e->SpeedButton2Click());
        EXPECT_EQ(lines(djbh).size(), 3);
        EXPECT_DOUBLE_EQ(lines(djbh)[0].sl, 7);
        EXPECT_EQ(column(djbh, "bz"), QStringLiteral("不该保存"));
    }
}

TEST_F(DeliveryModifyTest, TheListOpensTheEditorsOnItsRows) {
    Tsp_xschgl_frm* list = openList();
    const QString djbh = enterDelivery(*editor());
    delete m_editor;
    // TearDown deletes this pointer as well, so it is cleared after the delete.
    m_editor = nullptr;
    ASSERT_EQ(list->ADOQuery1->fieldByName("djbh").asString(), djbh);
    QStringList shown;
    // Notes the class and number of each editor the list opens, then closes it at once. The number
    // is read after show(), which is when the document is loaded.
    rec->onModal([&](QDialog* d) {
        d->show();
        if (auto* e = qobject_cast<DocumentEditorFrame*>(d))
            shown << QString::fromLatin1(e->metaObject()->className()) + QLatin1Char(' ') + e->Edit6->text();
        d->hide();
        return int(QDialog::Rejected);
    });
    rec->answerYes(2);
    list->SpeedButton2Click();
    list->SpeedButton3Click();
    rec->onModal({});
    // A new document has no number yet, so its entry ends with the blank.
    EXPECT_EQ(shown,
              (QStringList{QStringLiteral("Tsp_xschgladd_frm "), QStringLiteral("Tsp_xschglupdate_frm ") + djbh}));
}

// A picture of the new delivery editor for a person to look at (INVFREE_SHOTS=<folder>).
TEST_F(DeliveryEditorTest, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP();
    run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values ('xschgl_wldw','客户','Y','')"), {});
    DocumentEditorFrame* e = editor();
    e->showNormal();
    e->resize(1000, 560);
    header(*e, QStringLiteral("R1"), QStringLiteral("总仓"), QStringLiteral("K1"));
    e->Edit10->setText(QStringLiteral("月底前送达"));
    addLine(*e, QStringLiteral("P1"));
    addLine(*e, QStringLiteral("P2"));
    type(*e, 0, "sl", QStringLiteral("3"));
    type(*e, 1, "sl", QStringLiteral("2"));
    type(*e, 1, "bz", QStringLiteral("样品"));
    EXPECT_TRUE(e->grab().save(dir + QStringLiteral("/xschgladd.png")));
    ASSERT_TRUE(e->SpeedButton2Click());
    EXPECT_TRUE(e->grab().save(dir + QStringLiteral("/xschgladd_saved.png")));
    ASSERT_TRUE(e->preparePrint());
    EXPECT_TRUE(e->frReport1->exportPdf(dir + QStringLiteral("/xschgladd.pdf")));

    // The number is copied before the next call, which deletes the editor it is read from.
    const QString djbh = e->Edit6->text();
    DocumentEditorFrame* m = editor("Tsp_xschglupdate_frm", djbh);
    m->showNormal();
    m->resize(1000, 560);
    EXPECT_TRUE(m->grab().save(dir + QStringLiteral("/xschglupdate.png")));
}

} // namespace
