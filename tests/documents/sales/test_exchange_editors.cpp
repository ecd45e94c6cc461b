/*
 * Drives the sales exchange editors, and the editor of a stored sales return, through their own
 * widgets against a seeded test database. A test opens an editor by its registered class name,
 * fills the header, takes lines from pickers and presses save, then compares the messages shown
 * and the rows stored. Modal dialogs are answered by a handler set on rec before the action that
 * opens them, and cleared afterwards. One editor is open at a time, because opening the next
 * deletes the one before. The point that recurs is which deliveries a save marks: exchanges set
 * sftwo on them and returns set sfone.
 */
#include "basedata/sp_sp.h"
#include "documents/sales/exchange_editors.h"
#include "documents/sales/sales_pickers.h"
#include "documents/sales/sp_xschglselect.h"
#include "documents/sales/sp_xshhgl.h"
#include "frames/document_editor.h"
#include "frames/document_list.h"
#include "frames/line_target.h"
#include "frames/source_picker.h"
#include "pickers/sp_spkcselect.h"
#include "platform/db/memtable.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "platform/report/report.h"
#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"
#include "support/logintest.h"
#include "support/hand_over.h"
#include "support/pictures.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <functional>

#include <gtest/gtest.h>

namespace {

using frames::DocumentEditorFrame;
using frames::SourcePickerFrame;

// Chinese text has to go through UTF-8 decoding here; the fromLatin1 and QLatin1String calls
// elsewhere are kept to ASCII names and codes.
QString s(const char* text) { return QString::fromUtf8(text); }

// Customers K1 (contact 陈平) and K2, warehouses 甲库 and 乙库, and audited deliveries: XC1 of K1
// from 甲库 with P1 × 2 and P2 × 1, XC2 of K2 from 乙库 with P3 × 4.
class ExchangeEditorsTest : public LoggedInTest {
protected:
    // The counts the tests expect rest on these rows. A row added here can change the pickers'
    // lists and the text that marks() returns.
    void SetUp() override {
        LoggedInTest::SetUp();
        // The six prices of P1 run from 1 to 6 in column order, so a line's price tells which
        // column it was read from: 2 is spjj, 6 is spsj.
        run(s("insert into sp_spb (spbh,spmc,sptxm,spgg,spdwmc,spflbh,spflmc,spcbj,spjj,spbj,spzdbj,sppfj,spsj,"
              "spty) values ('P1','螺丝','6901001','M6','个','0001','五金',1,2,3,4,5,6,'N'),"
              "('P2','螺母','6901002','M8','个','0001','五金',1,2.5,3.5,4,5,8,'N'),"
              "('P3','垫圈','7701003','','个','0001','五金',1,1,1,1,1,1.5,'N')"),
            {});
        run(s("insert into sp_ryb (rybh,ryxm,ryty) values ('R1','张三','N')"), {});
        run(s("insert into sp_ckb (ckbh,ckmc) values ('CK1','甲库'),('CK2','乙库')"), {});
        // K1 has a tax rate and a settlement of its own, K2 has neither.
        run(s("insert into sp_wldwb (wldwbh,wldwmc,dz,ty,hsl,jzfs) values "
              "('K1','甲客户','北京路1号','N',13,'月结'),"
              "('K2','乙客户','上海路2号','N',null,'')"),
            {});
        // The id 6 is what the editor appends to the contact's name in brackets, and it is also
        // the lxr_bh stored in XC1.
        run(s("insert into sp_wldw_lxrb (id,wldwbh,xm,bm,lxdh) values (6,'K1','陈平','财务部','138')"), {});
        run(s("insert into sp_jzfsb (jzfs) values ('现金'),('月结')"), {});
        delivery("XC1", "K1", "CK1", "甲库", "陈平", "6", "KD-1");
        delivery("XC2", "K2", "CK2", "乙库", "", "", "KD-2");
        // The last argument is the order number of the line. Both lines of XC1 come from XD1,
        // while the line of XC2 names no order.
        deliveryLine("XC1", "P1", "螺丝", 2, 6, "XD1");
        deliveryLine("XC1", "P2", "螺母", 1, 8, "XD1");
        deliveryLine("XC2", "P3", "垫圈", 4, 1.5, "");
    }
    // The picker pointers are globals, so a picker left by one test would otherwise reach the
    // next. Deleting a null pointer does nothing, which covers the tests that opened none. The
    // listed windows are held by QPointer, so one that is already destroyed reads as null and is
    // not deleted twice.
    void TearDown() override {
        delete sp_xschglselect_frm;
        delete sp_spkcselect_frm;
        delete sp_spselect_frm;
        delete m_editor;
        for (const QPointer<QWidget>& w : m_windows)
            delete w;
        m_windows.clear();
        LoggedInTest::TearDown();
    }

    void delivery(const char* djbh, const char* wldwbh, const char* ckbh, const char* ckmc, const char* lxr,
                  const char* lxrbh, const char* wldwdh) {
        // The customer's name is stored as a plain 客户, different from the name in sp_wldwb, so a
        // test can tell which of the two an editor shows. Both sfone and sftwo start at N; a later
        // Y was written by a save.
        run(s("insert into sp_xschb "
              "(djbh,kdrq,wldwbh,wldwmc,ckbh,ckmc,sfsh,sfzf,sfone,sftwo,hsl,jzfs,lxr_bh,lxr_xm,"
              "lxr_bm,lxr_lxdh,wldwdh) values (:a,'2026-03-01 00:00:00',:b,'客户',:c,:d,'Y','N','N','N',13,'月结',"
              ":e,:f,'财务部','138',:g)"),
            {s(djbh), s(wldwbh), s(ckbh), s(ckmc), s(lxrbh), s(lxr), s(wldwdh)});
    }
    void deliveryLine(const char* djbh, const char* spbh, const char* spmc, double sl, double dj,
                      const char* dddh) {
        // The amount is worked out from the two numbers passed in, so XC1's first line gets 2 × 6
        // = 12. The bar code is the same short text for all lines and matches no product.
        run(s("insert into sp_xschjlb (djbh,spbh,spmc,sptxm,spdwmc,sl,dj,je,bz,dddh) values "
              "(:a,:b,:c,'690',  '个',:d,:e,:f,'行备注',:g)"),
            {s(djbh), s(spbh), s(spmc), sl, dj, sl * dj, s(dddh)});
    }

    // Opens a registered editor, on a stored document when a number is given and as a new one
    // otherwise. The editor opened before is deleted first, so a pointer kept from an earlier call
    // is dangling after this one.
    DocumentEditorFrame* editor(const char* className, const QString& djbh = {}) {
        delete m_editor;
        const shell::FormFactory* f = shell::findForm(QString::fromLatin1(className));
        EXPECT_NE(f, nullptr) << className;
        if (!f) return nullptr;
        m_editor = qobject_cast<DocumentEditorFrame*>(f->create());
        EXPECT_NE(m_editor, nullptr);
        // A fixed date makes the document numbers predictable: 2026-03-05 gives numbers that begin
        // with XH260305.
        m_editor->setNumberDate(QDate(2026, 3, 5));
        // The document is set before the window is shown, so the editor appears with its stored
        // header and lines.
        if (!djbh.isEmpty()) m_editor->setDocument(djbh);
        m_editor->show();
        return m_editor;
    }
    DocumentEditorFrame* added() { return editor("Tsp_xshhgladd_frm"); }

    // "销售出货" of the editor's menu, choosing all lines of each delivery in turn.
    void takeDeliveries(DocumentEditorFrame& e, const QStringList& deliveries) {
        // The menu entry is found by its object name, because its text could change without its
        // function changing.
        QAction* n1 = e.findChild<QAction*>(QStringLiteral("N1"));
        ASSERT_NE(n1, nullptr);
        // The handler runs inside trigger() below, while the picker would be waiting for the user.
        // It plays the user and returns the dialog's result.
        rec->onModal([&](QDialog* d) {
            auto* p = qobject_cast<SourcePickerFrame*>(d);
            EXPECT_NE(p, nullptr);
            if (!p) return int(QDialog::Rejected);
            p->show();
            // The list is recorded before anything is chosen. With an empty list of deliveries
            // this is all the visit is for: the picker opens, its rows are noted and it closes.
            m_firstList = column(p->ADOQuery1, "djbh");
            for (const QString& djbh : deliveries) {
                // The button acts on the current row, so the cursor has to stand on the wanted
                // delivery first.
                EXPECT_TRUE(p->ADOQuery1->locate(QStringLiteral("djbh"), djbh)) << djbh.toStdString();
                p->SpeedButton2Click();
            }
            // The picker may have closed itself after a choice; it is closed here only when it is
            // still showing.
            if (p->isVisible()) p->SpeedButton13Click();
            return p->result();
        });
        n1->trigger();
        // The handler captures local variables by reference, so it has to be removed before this
        // method returns and a later dialog calls it.
        rec->onModal({});
    }
    // Lists one field over all rows. A query that is not open gives an empty list, and rows are
    // read by index, without stepping the current row through the data.
    static QStringList column(db::DataSet* q, const char* field) {
        QStringList out;
        if (!q->active()) return out;
        const int c = q->fieldIndex(field);
        for (int r = 0; r < q->recordCount(); ++r)
            out << q->value(r, c).toString();
        return out;
    }
    // Adds a line by product number, the way a user types it and presses the add button. When the
    // product is among the lines already the editor asks first, so the caller has to prepare an
    // answer with rec.
    static void addLine(DocumentEditorFrame& e, const QString& spbh) {
        e.Edit5->setText(spbh);
        e.SpeedButton7Click();
    }
    // Writes through the grid's model with the edit role, as a cell edit does, and not straight
    // into the data set. The column is looked up by field name, so its position in the grid
    // doesn't matter.
    static void type(DocumentEditorFrame& e, int row, const char* field, const QVariant& text) {
        const int col = e.DBGridEh1->columnIndex(QString::fromLatin1(field));
        ASSERT_GE(col, 0) << field;
        QAbstractItemModel* m = e.DBGridEh1->model();
        EXPECT_TRUE(m->setData(m->index(row, col), text, Qt::EditRole));
    }
    // Reads from the data set behind the grid, so fields can be checked without regard to how the
    // grid formats them.
    static QString cell(DocumentEditorFrame& e, int row, const char* field) {
        return e.ClientDataSet1->value(row, e.ClientDataSet1->fieldIndex(field)).toString();
    }
    // Gives the first field of the first row as text. No row and a null value both come back as an
    // empty string, while count(*) gives "0".
    QString scalar(const QString& sql) {
        db::Query q;
        q.sql().add(sql);
        q.open();
        return q.isEmpty() ? QString() : q.value(0, 0).toString();
    }
    // Lists the flag of every delivery, for instance "XC1=Y XC2=N". The inner select is sorted so
    // that the text comes out in number order. The default sftwo is the exchange mark; pass sfone
    // for the return mark.
    QString marks(const char* flag = "sftwo") {
        return scalar(QStringLiteral("select group_concat(djbh||'='||%1,' ') from (select djbh,%1 from sp_xschb "
                                     "order by djbh)")
                          .arg(QLatin1String(flag)));
    }
    // The old row is deleted first so that a key has one row at most. The value bt says whether
    // the field is required ("Y"), and sz holds the default.
    void setting(const char* key, const char* bt, const QVariant& sz) {
        run(QStringLiteral("delete from sp_kdszb where gjz=:a"), {QString::fromLatin1(key)});
        run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'',:b,:c)"),
            {QString::fromLatin1(key), QString::fromLatin1(bt), sz});
    }
    // A stored exchange XH1 of K1 in 甲库 with one hand-entered line of P1 and one from XC1.
    void storedExchange() {
        // The header is written with plain SQL and no save runs, so XC1 stays unmarked although a
        // line names it. A later Y on XC1 therefore shows that the save also marks for lines that
        // were stored before.
        run(s("insert into sp_xshhb (djbh,kdrq,czrq,jbrbh,jbrxm,wldwbh,wldwmc,ckbh,ckmc,sfsh,sfzf,ze,hsl,jzfs) "
              "values ('XH1','2026-03-02 00:00:00','2026-03-02 "
              "10:00:00','R1','张三','K1','甲客户','CK1','甲库','N',"
              "'N',20,13,'月结')"),
            {});
        run(s("insert into sp_xshhjlb (djbh,spbh,spmc,sl,dj,je,dddh,chdh) values "
              "('XH1','P1','螺丝',1,6,6,'',''),('XH1','P2','螺母',1,8,8,'XD1','XC1')"),
            {});
    }
    QString messages() const { return rec->texts().join(QLatin1Char('|')); }

    // The editor in use. It is owned here and deleted by the next call of editor() or by TearDown.
    DocumentEditorFrame* m_editor = nullptr;
    QList<QPointer<QWidget>> m_windows;
    // The delivery numbers the source picker listed when takeDeliveries last opened it, before a
    // choice was made.
    QStringList m_firstList;
};

TEST_F(ExchangeEditorsTest, TheNewEditorShowsTheWarehouseTheCustomersNumberAndTheThreeSources) {
    DocumentEditorFrame* e = added();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), s("添加销售换货"));
    ASSERT_NE(e->ComboBox120, nullptr);
    EXPECT_EQ(e->Label120->text(), s("出库仓库"));
    // No settings row exists in this test, so the warehouse is required by the editor itself and
    // not by a setting.
    EXPECT_TRUE(e->isRequired(e->Label120));
    ASSERT_NE(e->Edit77, nullptr);
    EXPECT_EQ(e->DateTimePicker3, nullptr);
    QStringList labels;
    // The captions are collected from all labels by text, because the check is about what the user
    // sees and not about particular members.
    for (QLabel* l : e->findChildren<QLabel*>())
        labels << l->text();
    EXPECT_TRUE(labels.contains(s("客户单号")));
    EXPECT_TRUE(labels.contains(s("换货日期")));
    EXPECT_FALSE(labels.contains(s("收款期限")));
    QStringList items;
    for (QAction* a : e->PopupMenu4->actions())
        items << a->text();
    EXPECT_EQ(items, (QStringList{s("销售出货"), s("客户--商品关联"), s("商品库存信息")}));
    // A save decides from chdh which deliveries to mark, so neither this column nor the order
    // number may be typed over in the grid.
    for (const char* f : {"dddh", "chdh"}) {
        const int c = e->DBGridEh1->columnIndex(QString::fromLatin1(f));
        ASSERT_GE(c, 0) << f;
        EXPECT_TRUE(e->DBGridEh1->columns()[c].readOnly) << f;
    }
    // These are the codes the editor hands to the product picker, from its button and from the bar
    // code box. The first comes back as productCode in the stock and product picker test.
    EXPECT_EQ(e->descriptor().pickerCaller, 39);
    EXPECT_EQ(e->descriptor().barcodeCaller, 40);
}

TEST_F(ExchangeEditorsTest, TheWarehouseIsCheckedAfterTheClerkAndBeforeTheCustomer) {
    struct Case {
        const char *ckmc, *jbr, *wldw, *message;
    };
    // Rows three to five carry the order. An empty warehouse with the unknown clerk R9 names the
    // clerk, so the clerk is checked first. An empty warehouse with the unknown customer K9 names
    // the warehouse, so the customer comes last. Only with 甲库 filled in does K9 itself get
    // reported.
    const Case cases[] = {
        {"", "R1", "K1", "出库仓库不能为空!"},
        {"无此库", "R1", "K1", "出库仓库不存在!"},
        {"", "R9", "K1", "人员信息中没有这个人员编号!"},
        {"", "R1", "K9", "出库仓库不能为空!"},
        {"甲库", "R1", "K9", "客户信息中没有这个客户编号!"},
    };
    for (const char* className : {"Tsp_xshhgladd_frm", "Tsp_xshhglupdate_frm"}) {
        // The exchange is stored just before the modify editor's turn, so the new editor's cases
        // run with no exchange in the table.
        if (QLatin1String(className) == QLatin1String("Tsp_xshhglupdate_frm")) storedExchange();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(className) + " " + c.ckmc + c.jbr + c.wldw);
            DocumentEditorFrame* e = editor(
                className, QLatin1String(className).endsWith(QLatin1String("update_frm")) ? QStringLiteral("XH1")
                                                                                          : QString());
            // The boxes are filled without calling their exit handlers, so the save has to look
            // the numbers up itself.
            e->Edit1->setText(s(c.jbr));
            e->Edit3->setText(s(c.wldw));
            e->ComboBox120->setEditText(s(c.ckmc));
            // A new exchange gets a valid line so that only its header is at fault. The stored one
            // brings its own two lines.
            if (e->ClientDataSet1->isEmpty()) {
                addLine(*e, QStringLiteral("P1"));
                type(*e, 0, "sl", QStringLiteral("1"));
            }
            rec->clear();
            EXPECT_FALSE(e->SpeedButton2Click());
            EXPECT_EQ(rec->lastText(), s(c.message));
        }
    }
    // The one header is XH1 from storedExchange; ten refused saves added none.
    EXPECT_EQ(scalar("select count(*) from sp_xshhb"), QStringLiteral("1"));
}

TEST_F(ExchangeEditorsTest, TheSettingsGiveTheDefaultWarehouse) {
    // With bt at N the warehouse is a default but the setting makes nothing required.
    setting("xshhgl_ckmc", "N", s("甲库"));
    DocumentEditorFrame* e = added();
    EXPECT_EQ(e->ComboBox120->currentText(), s("甲库"));
    // Every new exchange starts from it again.
    e->ComboBox120->setEditText(s("乙库"));
    e->SpeedButton1Click();
    EXPECT_EQ(e->ComboBox120->currentText(), s("甲库"));
    // A row with a null value counts as no default, so the box opens empty.
    setting("xshhgl_ckmc", "N", QString());
    e = added();
    EXPECT_EQ(e->ComboBox120->currentText(), QString());
    // No price setting is stored in this test, and the editor then falls back to the retail price.
    EXPECT_EQ(e->priceKind(), frames::PriceKind::Retail);
}

TEST_F(ExchangeEditorsTest, ADeliveryFillsAnEmptyHeaderAndASecondOneOnlyAddsItsLines) {
    DocumentEditorFrame* e = added();
    takeDeliveries(*e, {QStringLiteral("XC1")});
    // Deliveries of both customers are offered, and the higher number comes first although both
    // carry the same date.
    EXPECT_EQ(m_firstList, (QStringList{QStringLiteral("XC2"), QStringLiteral("XC1")}));
    EXPECT_EQ(e->ComboBox120->currentText(), s("甲库"));
    EXPECT_EQ(e->Edit3->text(), QStringLiteral("K1"));
    // The delivery itself holds the name 客户, so this text was read from the customer's own row.
    EXPECT_EQ(e->Edit4->text(), s("甲客户"));
    EXPECT_EQ(e->ComboBox51->currentText(), s("陈平【6】"));
    EXPECT_EQ(e->Edit56->text(), s("财务部"));
    EXPECT_EQ(e->Edit77->text(), QStringLiteral("KD-1"));
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 2);
    EXPECT_EQ(cell(*e, 0, "chdh"), QStringLiteral("XC1"));
    EXPECT_EQ(cell(*e, 0, "dddh"), QStringLiteral("XD1"));
    EXPECT_EQ(cell(*e, 1, "sl"), QStringLiteral("1"));

    // The header now belongs to K1. XC2 is of K2, 乙库 and KD-2, and none of these may replace what
    // is there; its one line still joins as the third.
    takeDeliveries(*e, {QStringLiteral("XC2")});
    EXPECT_EQ(e->Edit3->text(), QStringLiteral("K1"));
    EXPECT_EQ(e->ComboBox120->currentText(), s("甲库"));
    EXPECT_EQ(e->Edit77->text(), QStringLiteral("KD-1"));
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 3);
    EXPECT_EQ(cell(*e, 2, "chdh"), QStringLiteral("XC2"));
    // Pictures are saved only when the variable is set, so a normal run writes no files.
    if (qEnvironmentVariableIsSet("INVFREE_SHOTS")) {
        e->resize(1100, 560);
        e->grab().save(support::picture(QStringLiteral("h37_xshhgladd.png")));
        QMenu* m = e->PopupMenu4;
        m->popup(e->SpeedButton111->mapToGlobal(QPoint(0, e->SpeedButton111->height())));
        // The menu is a window of its own and isn't part of the editor's picture, so it is grabbed
        // separately.
        m->grab().save(support::picture(QStringLiteral("h37_xshhgladd_menu.png")));
        m->hide();
    }
}

TEST_F(ExchangeEditorsTest, SavingMarksEveryDeliveryItsLinesCameFromAndDeletingKeepsTheMarks) {
    DocumentEditorFrame* e = added();
    e->Edit1->setText(QStringLiteral("R1"));
    e->Edit1Exit();
    // Both deliveries are taken in one visit to the picker, which gives rows 0 to 2: P1, P2 and
    // P3.
    takeDeliveries(*e, {QStringLiteral("XC1"), QStringLiteral("XC2")});
    // A hand-entered line names no delivery; P3 is among the lines already.
    rec->answerYes();
    addLine(*e, QStringLiteral("P3"));
    type(*e, 3, "sl", QStringLiteral("1"));
    ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
    const QString djbh = e->Edit6->text();
    EXPECT_TRUE(djbh.startsWith(QStringLiteral("XH260305"))) << djbh.toStdString();
    EXPECT_EQ(marks(), QStringLiteral("XC1=Y XC2=Y"));
    // The return mark must stay as it was, since an exchange and a return are marked in different
    // columns.
    EXPECT_EQ(marks("sfone"), QStringLiteral("XC1=N XC2=N"));
    // Joining a null with || gives null in SQL, and group_concat would drop that line. The
    // coalesce keeps the hand-entered P3, which shows as "P3:" with nothing after it.
    EXPECT_EQ(scalar(QStringLiteral("select group_concat(spbh||':'||coalesce(chdh,''),' ') from (select * from "
                                    "sp_xshhjlb where djbh='%1' order by id)")
                         .arg(djbh)),
              QStringLiteral("P1:XC1 P2:XC1 P3:XC2 P3:"));
    // The user's box holds the name alone; the number CK1 was looked up from it during the save.
    EXPECT_EQ(scalar(QStringLiteral("select ckbh||ckmc||wldwdh from sp_xshhb where djbh='%1'").arg(djbh)),
              s("CK1甲库KD-1"));
    // Saving moves no stock.
    EXPECT_EQ(scalar("select count(*) from sp_spkcb"), QStringLiteral("0"));
    ASSERT_TRUE(e->preparePrint());
    EXPECT_EQ(e->frReport1->findObject(QStringLiteral("Memo450"))->text, s("甲库"));
    EXPECT_EQ(e->frReport1->findObject(QStringLiteral("Memo29"))->text, QStringLiteral("KD-1"));
    EXPECT_EQ(e->frReport1->findObject(QStringLiteral("Memo22"))->text, djbh);
    if (qEnvironmentVariableIsSet("INVFREE_SHOTS") && e->frReport1->prepare())
        e->frReport1->renderPage(0).save(support::picture(QStringLiteral("h37_sp_xshhgl_page.png")));

    // The next exchange's first list no longer holds them.
    e->SpeedButton1Click();
    // Nothing is chosen here. The visit just records the list, which must be empty now that both
    // deliveries carry the exchange mark.
    takeDeliveries(*e, {});
    EXPECT_TRUE(m_firstList.isEmpty()) << m_firstList.join(QLatin1Char(',')).toStdString();

    auto* list = qobject_cast<frames::DocumentListFrame*>(
        shell::findForm(QStringLiteral("Tsp_xshhgl_frm"))->create());
    m_windows << list;
    list->show();
    ASSERT_TRUE(list->ADOQuery1->locate(QStringLiteral("djbh"), djbh));
    // The deletion asks for confirmation, so the answer is prepared before the button is pressed.
    rec->answerYes();
    list->SpeedButton4Click();
    EXPECT_EQ(scalar("select count(*) from sp_xshhb"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from sp_xshhjlb"), QStringLiteral("0"));
    // Deleting the exchange removes header and lines but does not take the marks back, so the two
    // deliveries stay marked as exchanged.
    EXPECT_EQ(marks(), QStringLiteral("XC1=Y XC2=Y"));
}

TEST_F(ExchangeEditorsTest, LinesFromTheStockOrTheProductPickerMarkNothing) {
    // Stock of P2 lies in CK1 and stock of P3 in CK2, so a list narrowed to 甲库 must show P2 alone.
    run(s("insert into sp_spkcb (spbh,ckbh,kcsl,qcsl,rksl,cksl) values ('P2','CK1',5,0,5,0),('P3','CK2',7,0,7,0)"),
        {});
    DocumentEditorFrame* e = added();
    e->ComboBox120->setEditText(s("甲库"));
    // "商品库存信息" lists the stock of the header's warehouse alone.
    int stockCode = 0;
    QString warehouse;
    rec->onModal([&](QDialog* d) {
        auto* p = qobject_cast<Tsp_spkcselect_frm*>(d);
        EXPECT_NE(p, nullptr);
        if (!p) return int(QDialog::Rejected);
        stockCode = handedCode(d);
        warehouse = p->warehouse();
        p->show();
        EXPECT_EQ(column(p->ADOQuery2, "spbh"), QStringList{QStringLiteral("P2")});
        // The line is handed to the editor while the dialog is still running. That is why the
        // handler can return Rejected and the line is there all the same.
        p->SpeedButton6->click();
        return int(QDialog::Rejected);
    });
    e->findChild<QAction*>(QStringLiteral("MenuItem3"))->trigger();
    rec->onModal({});
    EXPECT_EQ(stockCode, 23);
    EXPECT_EQ(warehouse, s("甲库"));
    // "商品信息&A": the product picker, whose line keeps the bar code.
    int productCode = 0;
    rec->onModal([&](QDialog* d) {
        auto* p = qobject_cast<Tsp_spselect_frm*>(d);
        EXPECT_NE(p, nullptr);
        if (!p) return int(QDialog::Rejected);
        productCode = handedCode(d);
        p->show();
        EXPECT_TRUE(p->browser->ADOQuery1->locate(QStringLiteral("spbh"), QStringLiteral("P1")));
        p->browser->SpeedButton10Click();
        return int(QDialog::Rejected);
    });
    e->SpeedButton8Click();
    rec->onModal({});
    EXPECT_EQ(productCode, 39);
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 2) << messages().toStdString();
    EXPECT_EQ(cell(*e, 0, "spbh"), QStringLiteral("P2"));
    // The line from the stock picker comes without a bar code, unlike the one from the product
    // picker below it.
    EXPECT_EQ(cell(*e, 0, "sptxm"), QString());
    EXPECT_EQ(cell(*e, 1, "sptxm"), QStringLiteral("6901001"));
    type(*e, 0, "sl", QStringLiteral("1"));
    type(*e, 1, "sl", QStringLiteral("1"));
    ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
    // The coalesce makes null and empty text count alike, since either means that the line names
    // no source.
    EXPECT_EQ(scalar("select count(*) from sp_xshhjlb where coalesce(chdh,'')='' and coalesce(dddh,'')=''"),
              QStringLiteral("2"));
    EXPECT_EQ(marks(), QStringLiteral("XC1=N XC2=N"));
}

TEST_F(ExchangeEditorsTest, AFailureAtLineTwoStoresNothingMarksNothingAndKeepsTheCounter) {
    DocumentEditorFrame* e = added();
    takeDeliveries(*e, {QStringLiteral("XC1")});
    // The serial number's state is taken before the save, to show later that a failed save doesn't
    // use up a number.
    const QString counter = scalar("select group_concat(dh||lsh) from sp_lsh");
    // The trigger lets P1 through and refuses P2, so the failure comes after a line has already
    // been written. What was stored by then has to be undone.
    run(QStringLiteral("create trigger refuse_p2 before insert on sp_xshhjlb when new.spbh='P2' "
                       "begin select raise(abort, 'refused'); end"),
        {});
    rec->clear();
    EXPECT_FALSE(e->SpeedButton2Click());
    EXPECT_EQ(rec->lastText(), s("保存商品编号P2时出现错误!"));
    EXPECT_EQ(scalar("select count(*) from sp_xshhb"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from sp_xshhjlb"), QStringLiteral("0"));
    EXPECT_EQ(marks(), QStringLiteral("XC1=N XC2=N"));
    EXPECT_EQ(scalar("select group_concat(dh||lsh) from sp_lsh"), counter);
    EXPECT_TRUE(e->SpeedButton2->isEnabled());
    run(QStringLiteral("drop trigger refuse_p2"), {});
    // The same editor saves once the trigger is gone, so the failure must not have cost it its
    // lines. Only XC1 is marked because XC2 was never chosen.
    ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
    EXPECT_EQ(marks(), QStringLiteral("XC1=Y XC2=N"));
}

TEST_F(ExchangeEditorsTest, ModifyStoresTheWarehouseAndMarksAfterTheLineChanges) {
    storedExchange();
    DocumentEditorFrame* e = editor("Tsp_xshhglupdate_frm", QStringLiteral("XH1"));
    EXPECT_EQ(e->windowTitle(), s("修改销售换货"));
    EXPECT_EQ(e->ComboBox120->currentText(), s("甲库"));
    e->ComboBox120->setEditText(s("无此库"));
    rec->clear();
    EXPECT_FALSE(e->SpeedButton2Click());
    EXPECT_EQ(rec->lastText(), s("出库仓库不存在!"));
    e->ComboBox120->setEditText(s("乙库"));
    takeDeliveries(*e, {QStringLiteral("XC2")});
    EXPECT_EQ(e->Edit3->text(), QStringLiteral("K1"));
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 3);
    // Row 0 is the hand-entered P1. The save now has a changed line, an untouched one and an added
    // one to deal with.
    type(*e, 0, "sl", QStringLiteral("3"));
    ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
    EXPECT_EQ(scalar("select ckbh||ckmc from sp_xshhb where djbh='XH1'"), s("CK2乙库"));
    // The quantities are stored as floating-point numbers, so SQL turns 3 into the text 3.0.
    EXPECT_EQ(scalar("select group_concat(spbh||':'||sl||':'||coalesce(chdh,''),' ') from (select * from "
                     "sp_xshhjlb order by id)"),
              QStringLiteral("P1:3.0: P2:1.0:XC1 P3:4.0:XC2"));
    // XC1 is marked because of the line stored earlier, XC2 because of the line just added.
    EXPECT_EQ(marks(), QStringLiteral("XC1=Y XC2=Y"));
}

TEST_F(ExchangeEditorsTest, AFailedModifyLeavesLinesHeaderAndMarksAndTheNextSaveWritesAll) {
    storedExchange();
    const QString lines = QStringLiteral("P1:1.0: P2:1.0:XC1");
    // The operation time is rewritten by a successful save, so an unchanged czrq shows that the
    // header was left alone.
    const QString header = scalar("select czrq from sp_xshhb");
    auto stored = [this] {
        return scalar("select group_concat(spbh||':'||sl||':'||coalesce(chdh,''),' ') from (select * from "
                      "sp_xshhjlb order by id)");
    };
    DocumentEditorFrame* e = editor("Tsp_xshhglupdate_frm", QStringLiteral("XH1"));
    takeDeliveries(*e, {QStringLiteral("XC2")});
    type(*e, 0, "sl", QStringLiteral("3"));
    struct Case {
        const char *trigger, *message;
    };
    // The first trigger refuses the new line taken from XC2, the second refuses the header's
    // update. Each has its own message, and after either one the stored lines, the header and the
    // marks must all be as before.
    const Case cases[] = {
        {"create trigger refuse_it before insert on sp_xshhjlb begin select raise(abort, 'refused'); end",
         "保存销售换货记录时出现错误!"},
        {"create trigger refuse_it before update on sp_xshhb begin select raise(abort, 'refused'); end",
         "保存数据时出现错误!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        run(QString::fromLatin1(c.trigger), {});
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->lastText(), s(c.message));
        EXPECT_EQ(stored(), lines);
        EXPECT_EQ(marks(), QStringLiteral("XC1=N XC2=N"));
        EXPECT_EQ(scalar("select czrq from sp_xshhb"), header);
        EXPECT_TRUE(e->SpeedButton2->isEnabled());
        // Both triggers share a name, so the first must be dropped before the second can be
        // created.
        run(QStringLiteral("drop trigger refuse_it"), {});
    }
    // After two failures the editor must still know its pending changes. The quantity 3 and the
    // line P3 have to reach the database now, not just the header.
    ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
    EXPECT_EQ(stored(), QStringLiteral("P1:3.0: P2:1.0:XC1 P3:4.0:XC2"));
    EXPECT_EQ(marks(), QStringLiteral("XC1=Y XC2=Y"));
}

// A stored return XT1 of K1 into 甲库 with a line from XC1; the editor opens on its number, without
// the list.
class ReturnEditorTest : public ExchangeEditorsTest {
protected:
    void storedReturn() {
        // The operator stored here is not the one logged in, so a test can see from czyxm whether
        // the header was rewritten.
        run(s("insert into sp_xsthb (djbh,kdrq,czrq,czybh,czyxm,jbrbh,jbrxm,wldwbh,wldwmc,ckbh,ckmc,sfsh,sfzf,ze,"
              "hsl,jzfs) values ('XT1','2026-03-02 00:00:00','2026-03-02 10:00:00','99','旧人','R1','张三','K1',"
              "'甲客户','CK1','甲库','N','N',8,13,'月结')"),
            {});
        run(s("insert into sp_xsthjlb (djbh,spbh,spmc,sl,dj,je,dddh,chdh) values "
              "('XT1','P2','螺母',1,8,8,'XD1','XC1')"),
            {});
    }
};

TEST_F(ReturnEditorTest, ASaveWithoutChangesRewritesTheHeaderWritesNoLineAndMarksItsDeliveries) {
    storedReturn();
    // The id is part of the text, so a line that was deleted and inserted again would show even
    // with equal contents.
    const QString lineRow = scalar("select id||spbh||sl from sp_xsthjlb");
    DocumentEditorFrame* e = editor("Tsp_xsthglupdate_frm", QStringLiteral("XT1"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), s("修改销售退货"));
    EXPECT_EQ(e->Label120->text(), s("入库仓库"));
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 1);
    // Its line bar has the import button, which does nothing and goes with the line buttons.
    ASSERT_NE(e->SpeedButton34, nullptr);
    EXPECT_EQ(e->SpeedButton34->text(), s("导入&R"));
    EXPECT_TRUE(e->SpeedButton34->isEnabled());
    if (qEnvironmentVariableIsSet("INVFREE_SHOTS")) {
        e->resize(1100, 480);
        e->grab().save(support::picture(QStringLiteral("h37_xsthglupdate.png")));
    }
    // Any write to the lines would abort and make the save fail. A successful save therefore
    // proves that the lines were not touched.
    for (const char* event : {"insert", "update", "delete"})
        run(QStringLiteral("create trigger no_line_%1 before %1 on sp_xsthjlb "
                           "begin select raise(abort, 'written'); end")
                .arg(QLatin1String(event)),
            {});
    ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
    EXPECT_EQ(rec->lastText(), s("数据保存成功!"));
    EXPECT_FALSE(e->SpeedButton34->isEnabled());
    EXPECT_EQ(scalar("select czyxm||sfsh||sfzf from sp_xsthb"), s("管理员NN"));
    EXPECT_NE(scalar("select czrq from sp_xsthb"), QStringLiteral("2026-03-02 10:00:00"));
    EXPECT_EQ(scalar("select id||spbh||sl from sp_xsthjlb"), lineRow);
    // The single unchanged line names XC1, and that is enough for the save to mark it as returned.
    EXPECT_EQ(marks("sfone"), QStringLiteral("XC1=Y XC2=N"));
    EXPECT_EQ(marks("sftwo"), QStringLiteral("XC1=N XC2=N"));
}

TEST_F(ReturnEditorTest, AnEmptyWarehouseIsRefusedWhateverTheSettings) {
    storedReturn();
    // The setting's Y or N makes no difference here: the editor requires the warehouse in both
    // cases.
    for (const char* bt : {"Y", "N"}) {
        setting("xsthgl_ckmc", bt, s("乙库"));
        DocumentEditorFrame* e = editor("Tsp_xsthglupdate_frm", QStringLiteral("XT1"));
        // The settings' defaults are not applied to a stored return.
        EXPECT_EQ(e->ComboBox120->currentText(), s("甲库"));
        e->ComboBox120->setEditText(QString());
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->lastText(), s("入库仓库不能为空!")) << bt;
        e->ComboBox120->setEditText(s("无此库"));
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->lastText(), s("入库仓库不存在!")) << bt;
    }
    // Four saves were refused, and the header still names its first operator.
    EXPECT_EQ(scalar("select czyxm from sp_xsthb"), s("旧人"));
}

TEST_F(ReturnEditorTest, WithoutAPriceKindANewLineTakesTheRetailPrice) {
    storedReturn();
    struct Case {
        const char* kind; // null: no settings row
        const char* price;
    };
    // With no settings row P1 comes at its retail price 6. Kind "2" picks the second price column,
    // which holds 2, and kind "7" gives 0.
    const Case cases[] = {{nullptr, "6"}, {"7", "0"}, {"2", "2"}};
    for (const Case& c : cases) {
        run(QStringLiteral("delete from sp_kdszb where gjz='xsthgl_dj'"), {});
        if (c.kind) setting("xsthgl_dj", "N", QString::fromLatin1(c.kind));
        DocumentEditorFrame* e = editor("Tsp_xsthglupdate_frm", QStringLiteral("XT1"));
        addLine(*e, QStringLiteral("P1"));
        // Row 0 is the stored line of P2, so the new line is row 1.
        ASSERT_EQ(e->ClientDataSet1->recordCount(), 2) << (c.kind ? c.kind : "none");
        EXPECT_EQ(cell(*e, 1, "dj"), QString::fromLatin1(c.price)) << (c.kind ? c.kind : "none");
    }
}

TEST_F(ReturnEditorTest, LinesFromADeliveryMarkItReturnedNotExchanged) {
    storedReturn();
    DocumentEditorFrame* e = editor("Tsp_xsthglupdate_frm", QStringLiteral("XT1"));
    takeDeliveries(*e, {QStringLiteral("XC2")});
    // XC1 is still offered although the return has a line from it, since the stored return was not
    // saved by the editor and has marked nothing yet. XC2 is offered although the document belongs
    // to K1.
    EXPECT_EQ(m_firstList, (QStringList{QStringLiteral("XC2"), QStringLiteral("XC1")}));
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 2);
    ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
    // The save marks for all lines of the return: XC1 through the stored line and XC2 through the
    // new one.
    EXPECT_EQ(marks("sfone"), QStringLiteral("XC1=Y XC2=Y"));
    EXPECT_EQ(marks("sftwo"), QStringLiteral("XC1=N XC2=N"));
    EXPECT_EQ(scalar("select count(*) from sp_xsthjlb where chdh='XC2'"), QStringLiteral("1"));
}

} // namespace
