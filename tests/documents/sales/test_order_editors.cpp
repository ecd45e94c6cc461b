/*
 * Checks the new and modify editors of sales orders and sales quotations, mostly by running the
 * same steps for both. What differs between them, such as class names, tables, picker codes and
 * messages, sits in two Kind constants that the tests loop over. The fixture seeds customers,
 * contacts and products, opens editors and lists from the form registry, and works them through
 * their boxes, buttons and grid. The results are read back from the database, from the widgets,
 * from the message recorder rec and from the prepared print. Opening an editor deletes the one
 * before it, and a test that changes settings clears them before the next case.
 */
#include "basedata/sp_sp.h"
#include "documents/sales/order_editors.h"
#include "documents/sales/sp_xsbjgl.h"
#include "documents/sales/sp_xsddgl.h"
#include "frames/document_editor.h"
#include "frames/line_target.h"
#include "pickers/link_pickers.h"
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
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

using frames::DocumentEditorFrame;

// What tells the order and the quotation editors apart.
struct Kind {
    // The name appears in failure traces. The three class names are the keys under which
    // shell::findForm looks up the windows.
    const char *name, *addClass, *updateClass, *listClass;
    // Two table names, the letters that begin a document number, and the beginning of the settings
    // keys: "xsddgl_" with the word "dj" makes the key xsddgl_dj.
    const char *header, *lines, *prefix, *settings;
    const char* fallback; // the price column of a kind outside "1"–"7"
    // Codes that a new editor hands to its pickers. The modify editor uses shifted ones: the
    // button and bar code codes grow by 2 and the link code by 1, so an order's 27, 28 and 10
    // become 29, 30 and 11.
    int button, barcode, link;
    // The document's name inside the question about a repeated product, the message shown when the
    // lines can't be written, and the caption of a date in the header.
    const char *document, *applyError, *dateLabel;
    // True for the order, which has the customer's own number and a due date; the quotation has
    // neither.
    bool order;
};

// The values are assigned by position, so a field added to or moved in Kind has to be followed in
// both constants.
const Kind kOrder{"order",
                  "Tsp_xsddgladd_frm",
                  "Tsp_xsddglupdate_frm",
                  "Tsp_xsddgl_frm",
                  "sp_xsddb",
                  "sp_xsddjlb",
                  "XD",
                  "xsddgl_",
                  "spsj",
                  27,
                  28,
                  10,
                  "销售订单",
                  "保存销售订单记录时出现错误!",
                  "出货日期",
                  true};
const Kind kQuotation{"quotation",
                      "Tsp_xsbjgladd_frm",
                      "Tsp_xsbjglupdate_frm",
                      "Tsp_xsbjgl_frm",
                      "sp_xsbjb",
                      "sp_xsbjjlb",
                      "XB",
                      "xsbjgl_",
                      "spbj",
                      151,
                      152,
                      18,
                      "销售报价",
                      "保存销售报价记录时出现错误!",
                      "报价日期",
                      false};
// The order runs first. Some expected counts depend on this, such as the number of rows in sp_lsh
// after each kind has saved.
const Kind* const kKinds[] = {&kOrder, &kQuotation};

QString s(const char* text) { return QString::fromUtf8(text); }

// The order or quotation list open under a new or modify editor, with customers, their
// contacts and linked products.
class OrderEditorsTest : public LoggedInTest {
protected:
    // The names, counts and prices in the tests are taken from these rows, so a change here has to
    // be followed there.
    void SetUp() override {
        LoggedInTest::SetUp();
        // P1's prices run from 1 to 6 in column order, which lets a price name its column. The
        // text 6901 is in the bar codes of P1, P2 and P4, 7701 is in P3's alone, and 8800 belongs
        // to P9, which is disabled.
        run(s("insert into sp_spb (spbh,spmc,sptxm,spgg,spdwmc,spflbh,spflmc,spcbj,spjj,spbj,spzdbj,sppfj,spsj,"
              "spty) values ('P1','螺丝','6901001','M6','个','0001','五金',1,2,3,4,5,6,'N'),"
              "('P2','螺母','6901002','M8','个','0001','五金',1,2.5,3.5,4,5,8,'N'),"
              "('P3','垫圈','7701003','','个','0001','五金',1,1,1,1,1,1.5,'N'),"
              "('P4','弹簧','6901004','','个','0001','五金',1,1,1,1,1,2,'N'),"
              "('P9','旧货','8800009','','个','0001','五金',1,1,1,1,1,1,'Y')"),
            {});
        run(s("insert into sp_ryb (rybh,ryxm,ryty) values ('R1','张三','N')"), {});
        // K1 fills every field of the header, K2 has no tax rate, settlement or staff, and K9 is
        // disabled. K7 and K8 are left out on purpose, as tests use them as unknown numbers.
        run(s("insert into sp_wldwb (wldwbh,wldwmc,dz,dh,cz,ty,hsl,jzfs,zrbh,zrxm,kfybh,kfyxm,gdybh,gdyxm,ywybh,"
              "ywyxm,bmbh,bmmc) values "
              "('K1','甲客户','北京路1号','010-1','010-2','N',13,'月结','Z1','赵主任','F1','钱开发','G1','孙跟单',"
              "'Y1','李业务','B1','华北部'),"
              "('K2','乙客户','上海路2号','021-1','021-2','N',null,'','','','','','','','','','',''),"
              "('K9','停用户','','','','Y',null,'','','','','','','','','','','')"),
            {});
        // Contact 5 has brackets inside the name itself, which tests how the appended id is split
        // off again.
        run(s("insert into sp_wldw_lxrb (id,wldwbh,xm,bm,lxdh) values (5,'K1','王【经理】','采购部','139'),"
              "(6,'K1','陈平','财务部','138'),(7,'K2','周一','仓库','137')"),
            {});
        run(s("insert into sp_jzfsb (jzfs) values ('现金'),('月结')"), {});
        // The agreed price 7.25 equals none of P2's own prices, so a line at 7.25 can only have
        // got it from this link.
        run(s("insert into sp_sp_khb (khbh,spbh,spdj,khlh,bz) values ('K1','P2',7.25,'KL-2','')"), {});
    }

    // The editor goes before the list windows. These are held by QPointer, so one that a test has
    // already closed and destroyed reads as null here.
    void TearDown() override {
        delete m_editor;
        for (const QPointer<QWidget>& w : m_windows)
            delete w;
        m_windows.clear();
        LoggedInTest::TearDown();
    }

    // Opens the list of a kind and registers it for TearDown. The tests open it before the save
    // whose effect on it they want to see.
    frames::DocumentListFrame* openList(const Kind& k) {
        const shell::FormFactory* f = shell::findForm(QString::fromLatin1(k.listClass));
        EXPECT_NE(f, nullptr);
        auto* w = qobject_cast<frames::DocumentListFrame*>(f->create());
        m_windows << w;
        w->show();
        return w;
    }

    // Opens an editor, on a stored document if a number is given. The former editor is deleted at
    // the start, so values needed from it must be copied out before the call.
    DocumentEditorFrame* editor(const char* className, const QString& djbh = {}) {
        delete m_editor;
        const shell::FormFactory* f = shell::findForm(QString::fromLatin1(className));
        EXPECT_NE(f, nullptr) << className;
        if (!f) return nullptr;
        m_editor = qobject_cast<DocumentEditorFrame*>(f->create());
        EXPECT_NE(m_editor, nullptr);
        // The serial number's date is fixed, so the first order gets XD2512250001 whatever day the
        // tests run.
        m_editor->setNumberDate(QDate(2025, 12, 25));
        if (!djbh.isEmpty()) m_editor->setDocument(djbh);
        m_editor->show();
        return m_editor;
    }
    DocumentEditorFrame* added(const Kind& k) { return editor(k.addClass); }

    static void addLine(DocumentEditorFrame& e, const QString& spbh) {
        e.Edit5->setText(spbh);
        e.SpeedButton7Click();
    }
    // The same button adds by product number or by bar code, so the number box is emptied first to
    // leave the fragment as the thing to look up.
    static void addBarcode(DocumentEditorFrame& e, const QString& fragment) {
        e.Edit5->clear();
        e.Edit7->setText(fragment);
        e.SpeedButton7Click();
    }
    // Edits a cell through the grid's model and tells whether the model took the value, so a
    // caller can insist on it.
    static bool type(DocumentEditorFrame& e, int row, const char* field, const QVariant& text) {
        const int col = e.DBGridEh1->columnIndex(QString::fromLatin1(field));
        EXPECT_GE(col, 0) << field;
        QAbstractItemModel* m = e.DBGridEh1->model();
        return m->setData(m->index(row, col), text, Qt::EditRole);
    }
    // Returns the value with its type, so that prices and quantities can be compared as numbers.
    static QVariant cell(DocumentEditorFrame& e, int row, const char* field) {
        return e.ClientDataSet1->value(row, e.ClientDataSet1->fieldIndex(field));
    }
    // Typing a number doesn't look it up; leaving the box does. Tests that want a customer typed
    // but not yet looked up set Edit3 directly and skip this helper.
    static void customer(DocumentEditorFrame& e, const QString& wldwbh) {
        e.Edit3->setText(wldwbh);
        e.Edit3Exit();
    }
    static void contact(DocumentEditorFrame& e, const QString& item) { e.ComboBox51->setEditText(item); }

    // Without a row the result is an invalid QVariant, which counts as null and turns into 0 or an
    // empty string when converted.
    QVariant scalar(const QString& sql) {
        db::Query q;
        q.sql().add(sql);
        q.open();
        return q.isEmpty() ? QVariant() : q.value(0, 0);
    }
    int count(const QString& sql) { return scalar(sql).toInt(); }
    // The column text is placed into the select as it stands, so a caller can also pass an
    // expression such as jbrbh||jbrxm to check several fields at once.
    QString column(const Kind& k, const QString& djbh, const char* c) {
        return scalar(QStringLiteral("select %1 from %2 where djbh='%3'")
                          .arg(QLatin1String(c), QLatin1String(k.header), djbh))
            .toString();
    }
    QString messages() const { return rec->texts().join(QLatin1Char('|')); }
    // The text of a memo of the prepared print, or "<none>" when the layout has no such memo.
    static QString printed(DocumentEditorFrame& e, const char* memo) {
        report::ReportObject* o = e.frReport1->findObject(QString::fromLatin1(memo));
        return o ? o->text : QStringLiteral("<none>");
    }
    // Replaces the settings row of one field of this kind. With bt "Y" the field becomes required,
    // and sz gives its default value.
    void setting(const Kind& k, const char* word, const char* bt, const QVariant& sz) {
        run(QStringLiteral("delete from sp_kdszb where gjz=:a"),
            {QString::fromLatin1(k.settings) + QLatin1String(word)});
        run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'',:b,:c)"),
            {QString::fromLatin1(k.settings) + QLatin1String(word), QString::fromLatin1(bt), sz});
    }

    // A whole document: R1, K1 with its contact 陈平, lines P1 × 3, P2 × 2 and P3 × 1, at the
    // retail prices 6, 8, 1.5 on an order and the quoted prices 3, 3.5, 1 on a quotation.
    QString enter(const Kind& k, DocumentEditorFrame& e) {
        // Fills the document in the order a user would. The exit handlers are called directly
        // because setText alone doesn't leave a box, and the names and terms are fetched on
        // leaving.
        e.Edit1->setText(QStringLiteral("R1"));
        e.Edit1Exit();
        customer(e, QStringLiteral("K1"));
        contact(e, s("陈平【6】"));
        for (const char* p : {"P1", "P2", "P3"})
            addLine(e, QString::fromLatin1(p));
        // The quantities fix the total that later tests expect: 3 × 6 + 2 × 8 + 1 × 1.5 = 35.5 on
        // an order and 3 × 3 + 2 × 3.5 + 1 × 1 = 17 on a quotation.
        type(e, 0, "sl", QStringLiteral("3"));
        type(e, 1, "sl", QStringLiteral("2"));
        type(e, 2, "sl", QStringLiteral("1"));
        EXPECT_TRUE(e.SpeedButton2Click()) << k.name << " " << messages().toStdString();
        // The number is read after the save, which is what assigns it.
        return e.Edit6->text();
    }

    // The editor in use, owned by the fixture and replaced by each call of editor().
    DocumentEditorFrame* m_editor = nullptr;
    QList<QPointer<QWidget>> m_windows;
};

TEST_F(OrderEditorsTest, TheNewEditorsShowTheCustomersHeader) {
    for (const Kind* k : kKinds) {
        SCOPED_TRACE(k->name);
        DocumentEditorFrame* e = added(*k);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->windowTitle(), k->order ? s("添加销售订单") : s("添加销售报价"));
        QStringList labels;
        for (QLabel* l : e->findChildren<QLabel*>())
            labels << l->text();
        for (const char* t :
             {"经办人编号", "客户编号", "客户名称", "地址", "电话", "传真", "主任", "开发员", "跟单员", "业务员",
              "所属部门", "联系人", "部门", "联系电话", "税率(%)", "结帐方式", "备注", "商品编号", "条形码%"})
            EXPECT_TRUE(labels.contains(s(t))) << t;
        EXPECT_TRUE(labels.contains(s(k->dateLabel)));
        // Comparing with the order flag checks both directions at once: the caption must be there
        // on an order and must be missing on a quotation.
        EXPECT_EQ(labels.contains(s("客户单号")), k->order);
        EXPECT_EQ(labels.contains(s("收款期限")), k->order);
        EXPECT_FALSE(labels.contains(s("供应商单号")));
        EXPECT_EQ(e->Edit77 != nullptr, k->order);
        EXPECT_EQ(e->DateTimePicker3 != nullptr, k->order);
        if (k->order) {
            EXPECT_FALSE(e->DateTimePicker3Check->isChecked());
        }
        // The staff come with the customer and can't be typed, so all five boxes are read-only.
        for (QLineEdit* staff : {e->Edit31, e->Edit32, e->Edit33, e->Edit34, e->Edit35}) {
            ASSERT_NE(staff, nullptr);
            EXPECT_TRUE(staff->isReadOnly());
        }
        EXPECT_EQ(e->ComboBox92->count(), 2);
        EXPECT_EQ(e->ComboBox92->itemText(0), s("月结")); // by character code
        ASSERT_NE(e->SpeedButton34, nullptr);
        EXPECT_EQ(e->SpeedButton34->text(), s("导入&R"));
        EXPECT_TRUE(e->SpeedButton34->isEnabled());
        EXPECT_EQ(e->SpeedButton111->text(), s("其它信息&B"));
        ASSERT_EQ(e->PopupMenu4->actions().size(), 1);
        EXPECT_EQ(e->PopupMenu4->actions().first()->text(), s("客户--商品关联"));
        QStringList titles;
        for (const grid::DBGrid::Column& c : e->DBGridEh1->columns())
            titles << c.title;
        // Both kinds show the same ten columns in this order. Tests still find a column by its
        // field name and not by its place here.
        EXPECT_EQ(titles, (QStringList{s("商品编号"), s("商品名称"), s("商品规格"), s("分类名称"), s("单位"),
                                       s("数量"), s("单价"), s("备注"), s("金额"), s("条形码")}));
        // Saved, the line controls go with the others.
        enter(*k, *e);
        // Like the buttons, the boxes that add lines are disabled after the save, so a saved
        // document can't be changed on screen.
        EXPECT_FALSE(e->SpeedButton34->isEnabled());
        EXPECT_FALSE(e->Edit7->isEnabled());
        if (k->order) {
            EXPECT_FALSE(e->Edit77->isEnabled());
            EXPECT_FALSE(e->DateTimePicker3Check->isEnabled());
        }
    }
}

TEST_F(OrderEditorsTest, TheCustomerBringsItsTaxRateSettlementStaffAndContacts) {
    struct Case {
        const char* wldwbh; // the default customer of the settings
        const char *hsl, *jzfs, *zrxm;
    } cases[] = {
        {"K1", "13", "月结", "赵主任"}, // the customer's own over the defaults
        {"K2", "5", "现金", ""},        // none of its own: the defaults
        {"K7", "5", "现金", ""},        // unknown: the defaults, nothing of a customer
    };
    for (const Kind* k : kKinds)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(k->name) + " " + c.wldwbh);
            run(QStringLiteral("delete from sp_kdszb"), {});
            // The three settings stand in for what a customer lacks. K1 has 13 and 月结 of its own
            // and keeps them; K2 and the unknown K7 end up with 5 and 现金.
            setting(*k, "hsl", "N", QStringLiteral("5"));
            setting(*k, "jzfs", "N", s("现金"));
            setting(*k, "wldw", "N", QString::fromLatin1(c.wldwbh));
            // The customer is set as a default before the editor opens, so its data must be
            // fetched on opening, with no box being left.
            DocumentEditorFrame* e = added(*k);
            EXPECT_EQ(e->Edit3->text(), QString::fromLatin1(c.wldwbh));
            EXPECT_EQ(e->Edit91->text(), QString::fromLatin1(c.hsl));
            EXPECT_EQ(e->ComboBox92->currentText(), s(c.jzfs));
            EXPECT_EQ(e->Edit31->text(), s(c.zrxm));
            // The steps below change customers and contacts and need one that has contacts and
            // staff, so only K1 goes on.
            if (QLatin1String(c.wldwbh) != QLatin1String("K1")) continue;
            EXPECT_EQ(e->Edit4->text(), s("甲客户"));
            EXPECT_EQ(e->Edit32->text(), s("钱开发"));
            EXPECT_EQ(e->Edit33->text(), s("孙跟单"));
            EXPECT_EQ(e->Edit34->text(), s("李业务"));
            EXPECT_EQ(e->Edit35->text(), s("华北部"));
            // The boxes show the staff's names; the numbers belonging to them are kept by the
            // editor and are what the save stores beside the names.
            EXPECT_EQ(e->staffNumbers(), (QStringList{"Z1", "F1", "G1", "Y1", "B1"}));
            // The contacts by name, each with the id the program appends.
            ASSERT_EQ(e->ComboBox51->count(), 2);
            // The last bracket pair is the id. The name's own brackets come before it and stay
            // part of the name.
            EXPECT_EQ(e->ComboBox51->itemText(0), s("王【经理】【5】"));
            EXPECT_EQ(e->ComboBox51->itemText(1), s("陈平【6】"));
            contact(*e, s("王【经理】【5】"));
            EXPECT_EQ(e->Edit56->text(), s("采购部"));
            EXPECT_EQ(e->Edit58->text(), s("139"));
            EXPECT_EQ(e->contactName(), s("王【经理】"));
            EXPECT_EQ(e->contactId(), QStringLiteral("5"));
            // Without the appended id the text matches no contact, so department and phone are
            // emptied and do not keep the values of the contact chosen before.
            contact(*e, s("王【经理】"));
            EXPECT_TRUE(e->Edit56->text().isEmpty());
            EXPECT_TRUE(e->Edit58->text().isEmpty());
            // Another customer: its own contacts, and one of the old customer's is cleared.
            contact(*e, s("陈平【6】"));
            // Changing the customer has to clear everything that belonged to the old one. A
            // contact left over from K1 would otherwise be shown under K2.
            customer(*e, QStringLiteral("K2"));
            EXPECT_EQ(e->ComboBox51->count(), 1);
            EXPECT_TRUE(e->ComboBox51->currentText().isEmpty());
            EXPECT_TRUE(e->Edit56->text().isEmpty());
            EXPECT_TRUE(e->Edit31->text().isEmpty());
            EXPECT_TRUE(e->staffNumbers().join(QString()).isEmpty());
            // K2 has no rate of its own, so the default 5 takes the place of K1's 13.
            EXPECT_EQ(e->Edit91->text(), QStringLiteral("5"));
            // A number no customer has: no contacts left to choose from.
            contact(*e, s("周一【7】"));
            EXPECT_EQ(e->Edit56->text(), s("仓库"));
            // An unknown number clears the contact of K2 too. Name, contacts, department and phone
            // go, while the settlement falls back to the default.
            customer(*e, QStringLiteral("K7"));
            EXPECT_EQ(e->ComboBox51->count(), 0);
            EXPECT_TRUE(e->ComboBox51->currentText().isEmpty());
            EXPECT_TRUE(e->Edit56->text().isEmpty());
            EXPECT_TRUE(e->Edit58->text().isEmpty());
            EXPECT_TRUE(e->Edit4->text().isEmpty());
            EXPECT_EQ(e->ComboBox92->currentText(), s("现金"));
        }
}

TEST_F(OrderEditorsTest, ThePickedCustomerFillsTheHeaderLikeItsNumber) {
    for (const Kind* k : kKinds) {
        SCOPED_TRACE(k->name);
        DocumentEditorFrame* e = added(*k);
        // Plays the customer picker by filling the shared record wldw_select, from which the
        // editor takes the choice. Any other dialog gets 0, which rejects it.
        rec->onModal([](QDialog* d) {
            if (QLatin1String(d->metaObject()->className()) != QLatin1String("Tsp_wldwselect_frm")) return 0;
            // The record is global, so it is emptied first to keep fields of an earlier choice out
            // of this one.
            wldw_select = {};
            wldw_select.wldwbh = QStringLiteral("K1");
            wldw_select.wldwmc = s("甲客户");
            wldw_select.hsl = QStringLiteral("13");
            wldw_select.jzfs = s("月结");
            wldw_select.zrbh = QStringLiteral("Z1");
            wldw_select.zrxm = s("赵主任");
            wldw_select.bmbh = QStringLiteral("B1");
            wldw_select.bmmc = s("华北部");
            wldw_select.close_count = 2;
            return int(QDialog::Accepted);
        });
        e->SpeedButton6Click();
        // The handler is removed at once, so a later dialog isn't answered as if it were this
        // picker.
        rec->onModal({});
        EXPECT_EQ(e->Edit3->text(), QStringLiteral("K1"));
        EXPECT_EQ(e->Edit31->text(), s("赵主任"));
        EXPECT_EQ(e->Edit35->text(), s("华北部"));
        // Three staff fields were left empty in the record, and they stay empty here although K1's
        // stored row names people for them.
        EXPECT_EQ(e->staffNumbers(), (QStringList{"Z1", "", "", "", "B1"}));
        EXPECT_EQ(e->Edit91->text(), QStringLiteral("13"));
        EXPECT_EQ(e->ComboBox92->currentText(), s("月结"));
        // The record carries no contacts, so the two items were loaded for K1 by its number.
        EXPECT_EQ(e->ComboBox51->count(), 2);
    }
}

TEST_F(OrderEditorsTest, PriceKindsOfNewLines) {
    struct Case {
        const char* kind; // null: no row
        // The price expected for P1 on each document. A valid kind gives the same on both. Without
        // a row, or with "9" or an empty value, the order falls back to retail 6 and the quotation
        // to the quoted 3; "7" gives 0.
        double order, quotation;
    } cases[] = {{nullptr, 6, 3}, {"1", 1, 1}, {"5", 5, 5}, {"6", 6, 6}, {"7", 0, 0}, {"9", 6, 3}, {"", 6, 3}};
    for (const Kind* k : kKinds) {
        DocumentEditorFrame* e = added(*k);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(k->name) + " " + (c.kind ? c.kind : "none"));
            run(QStringLiteral("delete from sp_kdszb"), {});
            if (c.kind) setting(*k, "dj", "N", QString::fromLatin1(c.kind));
            // Starting a new document reads the settings again, so one editor can serve all cases.
            e->SpeedButton1Click();
            // With a settings row its own text is the expected kind, even when it is out of range.
            // Without one the expected kind is "6" for an order and "3" for a quotation.
            EXPECT_EQ(e->priceKind(), frames::priceKindOf(QString::fromLatin1(c.kind     ? c.kind
                                                                              : k->order ? "6"
                                                                                         : "3")));
            addLine(*e, QStringLiteral("P1"));
            ASSERT_EQ(e->ClientDataSet1->recordCount(), 1);
            EXPECT_DOUBLE_EQ(cell(*e, 0, "dj").toDouble(), k->order ? c.order : c.quotation);
            // The product picker under the button's code prices alike.
            const frames::HandOver handOver = statedHandOver(e, frames::PickerChannel::Product, k->button);
            ASSERT_TRUE(handOver.isSet());
            const frames::LineRoute* route = &handOver.route();
            ASSERT_EQ(handOver.lines(), static_cast<frames::LineTarget*>(e));
            // The row gives P4 the prices 1 to 6, unlike those stored for P4. A line at 3 or 5
            // therefore shows that the price was read from the picker's row.
            const QVariantMap row{{"spbh", "P4"},  {"spmc", s("弹簧")}, {"spdwmc", s("个")},
                                  {"spcbj", 1.0},  {"spjj", 2.0},       {"spbj", 3.0},
                                  {"spzdbj", 4.0}, {"sppfj", 5.0},      {"spsj", 6.0}};
            EXPECT_EQ(frames::addProductLine(*route, *e, row, e), frames::LineOutcome::Added);
            EXPECT_DOUBLE_EQ(cell(*e, 1, "dj").toDouble(), k->order ? c.order : c.quotation);
        }
    }
}

TEST_F(OrderEditorsTest, LinkedProductsComeAtTheAgreedPriceOfTheCustomer) {
    for (const Kind* k : kKinds)
        for (const bool modify : {false, true}) {
            SCOPED_TRACE(std::string(k->name) + (modify ? " modify" : " new"));
            run(QStringLiteral("delete from sp_kdszb"), {});
            // The document for the modify case is entered before the price kind is set to "7"
            // below, so it is saved at its usual prices.
            const QString djbh = modify ? enter(*k, *added(*k)) : QString();
            setting(*k, "dj", "N", QStringLiteral("7"));
            DocumentEditorFrame* e = modify ? editor(k->updateClass, djbh) : added(*k);
            // The number of lines before the test, 0 in a new editor and 3 in a modify one. The
            // row indexes below count from it.
            const int lines = e->ClientDataSet1->recordCount();
            QAction* item = e->findChild<QAction*>(QStringLiteral("MenuItem2"));
            ASSERT_NE(item, nullptr);
            e->Edit3->clear();
            rec->clear();
            // The count of dialogs opened so far. It must not grow when the customer is empty,
            // because the message has to come in place of the picker.
            const int modals = rec->modalCount();
            item->trigger();
            EXPECT_EQ(rec->lastText(), s("客户编号不能为空!"));
            EXPECT_EQ(rec->modalCount(), modals);

            customer(*e, QStringLiteral("K1"));
            QString shown, partner;
            int listed = -1, code = 0;
            // The results are noted inside the handler, while the picker exists, and compared
            // after the menu action has returned.
            rec->onModal([&](QDialog* d) {
                shown = QString::fromLatin1(d->metaObject()->className());
                if (auto* picker = qobject_cast<Tsp_kh_spglselect_frm*>(d)) {
                    listed = picker->ADOQuery1->recordCount();
                    partner = picker->partner();
                    code = handedCode(d);
                    // Takes the one linked product. The editor has the line as soon as this is
                    // done, so the dialog can be rejected without losing it.
                    picker->SpeedButton55Click();
                }
                return int(QDialog::Rejected);
            });
            if (modify) rec->answerYes(); // P2 is in the lines already
            item->trigger();
            rec->onModal({});
            EXPECT_EQ(shown, QStringLiteral("Tsp_kh_spglselect_frm"));
            EXPECT_EQ(listed, 1);
            EXPECT_EQ(partner, QStringLiteral("K1"));
            // The modify editor has its own code, one above that of the new editor: 11 for an
            // order and 19 for a quotation.
            EXPECT_EQ(code, k->link + (modify ? 1 : 0));
            ASSERT_EQ(e->ClientDataSet1->recordCount(), lines + 1);
            EXPECT_EQ(cell(*e, lines, "spbh").toString(), QStringLiteral("P2"));
            EXPECT_DOUBLE_EQ(cell(*e, lines, "dj").toDouble(), 7.25); // kind "7" would give 0
            EXPECT_EQ(cell(*e, lines, "sptxm").toString(), QStringLiteral("6901002"));
            if (modify) {
                // A line added to a stored document carries its number from the start.
                EXPECT_EQ(cell(*e, lines, "djbh").toString(), djbh);
            }
            // The editor frees the picker when it closes.
            rec->answerYes();
            e->SpeedButton4Click();
            // The picker is kept in a global pointer, which must be null once the editor is
            // closed.
            EXPECT_EQ(sp_kh_spglselect_frm, nullptr);
        }
}

TEST_F(OrderEditorsTest, ABarcodeFragmentAddsItsProductOrOffersThePickerOverItsMatches) {
    for (const Kind* k : kKinds)
        for (const bool modify : {false, true}) {
            SCOPED_TRACE(std::string(k->name) + (modify ? " modify" : " new"));
            const QString djbh = modify ? enter(*k, *added(*k)) : QString();
            DocumentEditorFrame* e = modify ? editor(k->updateClass, djbh) : added(*k);
            const int lines = e->ClientDataSet1->recordCount();
            addBarcode(*e, QStringLiteral("555"));
            EXPECT_EQ(rec->lastText(), s("没有这个条形码的商品信息!"));
            // The product is found by its bar code and refused all the same, because it is
            // disabled.
            addBarcode(*e, QStringLiteral("8800")); // P9 alone, and disabled
            EXPECT_EQ(rec->lastText(), s("此商品信息已停用!"));
            EXPECT_EQ(e->ClientDataSet1->recordCount(), lines);
            if (modify) rec->answerYes(); // P3 is in the lines already
            addBarcode(*e, QStringLiteral("7701"));
            // One match needs no picker; the line is added directly.
            ASSERT_EQ(e->ClientDataSet1->recordCount(), lines + 1);
            EXPECT_EQ(cell(*e, lines, "spbh").toString(), QStringLiteral("P3"));
            // "6901" is in three bar codes: the picker lists those three and closes after one.
            QStringList listed;
            bool closed = false;
            int code = 0;
            rec->onModal([&](QDialog* d) {
                auto* picker = qobject_cast<Tsp_spselect_frm*>(d);
                if (!picker) return int(QDialog::Rejected);
                // The bar code search hands over a code different from the button's, which is how
                // the picker can tell the two uses apart.
                code = handedCode(d);
                d->show();
                db::Query* list = picker->browser->ADOQuery1;
                for (list->first(); !list->eof(); list->next())
                    listed << list->fieldByName("spbh").asString();
                EXPECT_TRUE(picker->browser->CheckBox1->isHidden());
                // The cursor is moved to P4 because the button takes the current row.
                list->locate(QStringLiteral("spbh"), QStringLiteral("P4"));
                picker->browser->SpeedButton10Click();
                // Noted right after the choice, before the handler returns, since it is the choice
                // itself that has to close the picker.
                closed = !d->isVisible();
                return d->result();
            });
            addBarcode(*e, QStringLiteral("6901"));
            rec->onModal({});
            EXPECT_EQ(listed, (QStringList{"P1", "P2", "P4"}));
            EXPECT_EQ(code, k->barcode + (modify ? 2 : 0));
            EXPECT_TRUE(closed);
            ASSERT_EQ(e->ClientDataSet1->recordCount(), lines + 2);
            EXPECT_EQ(cell(*e, lines + 1, "spbh").toString(), QStringLiteral("P4"));
            // The button's code keeps the picker open while 连续选择 is ticked.
            rec->onModal([&](QDialog* d) {
                // Only the code matters here, so the picker is rejected without being shown or
                // used.
                code = handedCode(d);
                return int(QDialog::Rejected);
            });
            e->SpeedButton8Click();
            rec->onModal({});
            EXPECT_EQ(code, k->button + (modify ? 2 : 0));
            // A product already in the lines is asked for in the document's words.
            rec->answerNo();
            addLine(*e, QStringLiteral("P3"));
            EXPECT_EQ(rec->lastText(), s(k->document) + s("中已经添加了这个商品编号,是否还要添加?"));
            EXPECT_EQ(e->ClientDataSet1->recordCount(), lines + 2);
            rec->answerYes();
            e->SpeedButton4Click();
        }
}

TEST_F(OrderEditorsTest, SaveWritesTheWholeHeaderUnderANewNumberAndMovesNoStock) {
    for (const Kind* k : kKinds) {
        SCOPED_TRACE(k->name);
        // The list is open before the save, so it can be checked that the save refreshes it and
        // moves it to the new document.
        frames::DocumentListFrame* list = openList(*k);
        DocumentEditorFrame* e = added(*k);
        // The document's date differs from the date set for numbering. The number must still
        // contain 251225, and this date goes to kdrq.
        e->DateTimePicker1->setDate(QDate(2025, 11, 3));
        if (k->order) {
            e->Edit77->setText(QStringLiteral("PO-77"));
            e->DateTimePicker3Check->setChecked(true);
            e->DateTimePicker3->setDate(QDate(2026, 1, 31));
        }
        e->Edit10->setText(s("加急"));
        const QString djbh = enter(*k, *e);
        // The number is made of the kind's letters, the date as 251225 and a four-digit serial
        // number, which starts at 0001 for each kind.
        EXPECT_EQ(djbh, QString::fromLatin1(k->prefix) + QStringLiteral("2512250001"));
        EXPECT_EQ(rec->lastText(), s("数据保存成功!"));
        db::Query h;
        h.sql().add(QStringLiteral("select * from %1").arg(QLatin1String(k->header)));
        h.open();
        ASSERT_EQ(h.recordCount(), 1);
        // Pairs of a column and its expected text; a null stands for the new document number,
        // which is not a constant. The contact is split over four columns, with the id 6 apart
        // from the name.
        const std::pair<const char*, const char*> texts[] = {
            {"djbh", nullptr},    {"jbrbh", "R1"},     {"jbrxm", "张三"}, {"wldwbh", "K1"},
            {"wldwmc", "甲客户"}, {"dz", "北京路1号"}, {"dh", "010-1"},   {"cz", "010-2"},
            {"zrbh", "Z1"},       {"zrxm", "赵主任"},  {"kfybh", "F1"},   {"kfyxm", "钱开发"},
            {"gdybh", "G1"},      {"gdyxm", "孙跟单"}, {"ywybh", "Y1"},   {"ywyxm", "李业务"},
            {"bmbh", "B1"},       {"bmmc", "华北部"},  {"lxr_bh", "6"},   {"lxr_xm", "陈平"},
            {"lxr_bm", "财务部"}, {"lxr_lxdh", "138"}, {"jzfs", "月结"},  {"czybh", "00000"},
            {"czyxm", "管理员"},  {"sfsh", "N"},       {"sfzf", "N"},     {"bz", "加急"}};
        for (const auto& [c, v] : texts)
            EXPECT_EQ(h.fieldByName(c).asString(), v ? s(v) : djbh) << c;
        EXPECT_EQ(h.fieldByName("kdrq").asDateTime(), QDateTime(QDate(2025, 11, 3), QTime(0, 0)));
        EXPECT_DOUBLE_EQ(h.fieldByName("hsl").asFloat(), 13);
        // The total is the sum of quantity times price over the three lines, 35.5 for the order
        // and 17 for the quotation.
        EXPECT_DOUBLE_EQ(h.fieldByName("ze").asFloat(), k->order ? 3 * 6 + 2 * 8 + 1.5 : 3 * 3 + 2 * 3.5 + 1);
        if (k->order) {
            EXPECT_EQ(h.fieldByName("wldwdh").asString(), QStringLiteral("PO-77"));
            EXPECT_EQ(h.fieldByName("fkqx").asDateTime(), QDateTime(QDate(2026, 1, 31), QTime(0, 0)));
        } else {
            // A quotation has neither the customer's number nor a due date.
            EXPECT_FALSE(h.findField("wldwdh").isValid());
            EXPECT_FALSE(h.findField("fkqx").isValid());
        }
        // All three lines must carry a bar code, although they were added by product number.
        EXPECT_EQ(count(QStringLiteral("select count(*) from %1 where djbh='%2' and sptxm<>''")
                            .arg(QLatin1String(k->lines), djbh)),
                  3);
        // The list stands on the document just saved and shows its three lines.
        EXPECT_EQ(list->ADOQuery1->fieldByName("djbh").asString(), djbh);
        EXPECT_EQ(list->ClientDataSet1->recordCount(), 3);
        EXPECT_EQ(count(QStringLiteral("select count(*) from sp_spkcb")), 0);
        // Each kind has a serial number row of its own, so the second kind adds a second row.
        EXPECT_EQ(count(QStringLiteral("select count(*) from sp_lsh")), k->order ? 1 : 2);

        // Unticked, the due date stores nothing; an empty tax rate stores no value.
        e->SpeedButton1Click();
        // Starting the next document must clear the staff of the last customer, both the names
        // shown and the numbers kept.
        EXPECT_TRUE(e->Edit31->text().isEmpty());
        EXPECT_TRUE(e->staffNumbers().join(QString()).isEmpty());
        if (k->order) {
            EXPECT_FALSE(e->DateTimePicker3Check->isChecked());
        }
        customer(*e, QStringLiteral("K2"));
        addLine(*e, QStringLiteral("P1"));
        type(*e, 0, "sl", 1);
        // K2 has no rate and no setting gives one, so the box stays empty. That is the case the
        // next save is about.
        ASSERT_TRUE(e->Edit91->text().isEmpty());
        ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        EXPECT_EQ(e->Edit6->text(), QString::fromLatin1(k->prefix) + QStringLiteral("2512250002"));
        // The two empty values are stored differently: a missing rate as null, a missing contact
        // as empty text.
        EXPECT_EQ(count(QStringLiteral("select count(*) from %1 where djbh='%2' and hsl is null and lxr_bh=''")
                            .arg(QLatin1String(k->header), e->Edit6->text())),
                  1);
        if (k->order) {
            EXPECT_EQ(count(QStringLiteral("select count(*) from sp_xsddb where fkqx is null")), 1);
        }
    }
}

TEST_F(OrderEditorsTest, SaveChecksOfTheHeaderRefuseWithTheirMessages) {
    struct Case {
        const char* required; // field word of a settings row with bt "Y"
        // Puts one fault into a document that is otherwise ready to save, so the message can have
        // no other cause.
        std::function<void(DocumentEditorFrame&)> set;
        const char *message, *focus;
    } cases[] = {
        {"lxr", [](DocumentEditorFrame& e) { e.ComboBox51->setEditText(QString()); }, "联系人不能为空!",
         "ComboBox51"},
        {"hsl", [](DocumentEditorFrame& e) { e.Edit91->clear(); }, "税率(%)不能为空!", "Edit91"},
        {"jzfs", [](DocumentEditorFrame& e) { e.ComboBox92->setEditText(QString()); }, "结帐方式不能为空!",
         "ComboBox92"},
        {"", [](DocumentEditorFrame& e) { e.ComboBox51->setEditText(s("陈平")); },
         "没有这个联系人,请从下拉框中选择!", "ComboBox51"},
        // Another customer typed and not left: the old customer's contact is not its own.
        {"", [](DocumentEditorFrame& e) { e.Edit3->setText(QStringLiteral("K2")); },
         "没有这个联系人,请从下拉框中选择!", "ComboBox51"},
        {"", [](DocumentEditorFrame& e) { e.Edit91->setText(QStringLiteral("-0.5")); }, "税率(%)不能小于零!",
         "Edit91"},
        {"", [](DocumentEditorFrame& e) { e.Edit91->setText(QStringLiteral("1000.5")); }, "税率(%)不能大于1000!",
         "Edit91"},
        {"", [](DocumentEditorFrame& e) { e.Edit91->setText(QStringLiteral("abc")); },
         "您输入的不是小数类型的税率(%)!", "Edit91"},
        {"", [](DocumentEditorFrame& e) { e.ComboBox92->setEditText(s("支票")); },
         "没有这个结帐方式,请从下拉框中选择!", "ComboBox92"},
        {"", [](DocumentEditorFrame& e) { type(e, 1, "sl", 0); }, "商品编号P2的数量要大于0!", "DBGridEh1"},
    };
    for (const Kind* k : kKinds)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(k->name) + " " + c.message);
            run(QStringLiteral("delete from sp_kdszb"), {});
            // An empty word means that the case needs no settings row; the fault is refused
            // without one.
            if (*c.required) setting(*k, c.required, "Y", QString());
            DocumentEditorFrame* e = added(*k);
            // The test checks where the focus lands, so the window is activated first.
            e->activateWindow();
            customer(*e, QStringLiteral("K1"));
            contact(*e, s("陈平【6】"));
            addLine(*e, QStringLiteral("P1"));
            addLine(*e, QStringLiteral("P2"));
            type(*e, 0, "sl", 2);
            type(*e, 1, "sl", 1);
            // The cursor is put on the first line, so the quantity case can show that the refusal
            // moves it to the faulty second one.
            e->ClientDataSet1->moveTo(0);
            c.set(*e);
            rec->clear();
            EXPECT_FALSE(e->SpeedButton2Click());
            // All messages since clear() are compared, so a second message after the first would
            // fail the test as well.
            EXPECT_EQ(messages(), s(c.message));
            QWidget* focus = e->findChild<QWidget*>(QString::fromLatin1(c.focus));
            ASSERT_NE(focus, nullptr);
            QWidget* now = e->focusWidget();
            // An editable combo box can pass the focus to the line edit inside it, so a focused
            // child counts too.
            EXPECT_TRUE(now == focus || focus->isAncestorOf(now))
                << (now ? now->objectName().toStdString() : "none");
            EXPECT_EQ(count(QStringLiteral("select count(*) from %1").arg(QLatin1String(k->header))), 0);
            // A refused save must not draw a serial number, or the numbers would have gaps.
            EXPECT_EQ(count(QStringLiteral("select count(*) from sp_lsh")), 0);
            EXPECT_TRUE(e->SpeedButton2->isEnabled());
            if (QLatin1String(c.focus) == QLatin1String("DBGridEh1")) {
                // Here recNo counts from 1, while moveTo above counts from 0: record 2 is the line
                // of P2.
                EXPECT_EQ(e->ClientDataSet1->recNo(), 2);
            }
            // This is the case with a customer typed but not left. The save looked K2 up and
            // showed its name, and then refused the contact that belongs to K1.
            if (e->Edit3->text() == QLatin1String("K2")) {
                EXPECT_EQ(e->Edit4->text(), s("乙客户")); // the customer itself is refreshed
            }
        }
}

// Every fault at once: the save names them one by one in its order, and writes nothing
// until the last is mended.
TEST_F(OrderEditorsTest, SaveChecksComeInTheirOrder) {
    // A disabled clerk is needed besides the unknown R9, because the two are refused with
    // different messages.
    run(s("insert into sp_ryb (rybh,ryxm,ryty) values ('R8','停用人','Y')"), {});
    using Step = std::function<void(DocumentEditorFrame&)>;
    // Each entry holds the message expected now and the step that mends it, often by bringing in
    // the next fault of the same field. The clerk goes from empty to the unknown R9, then the
    // disabled R8, then R1. All empty fields are reported first, then the quantity, and only then
    // are the values themselves checked, so R9 is not refused until P1 has its quantity.
    const std::pair<const char*, Step> steps[] = {
        {"经办人编号不能为空!", [](DocumentEditorFrame& e) { e.Edit1->setText(QStringLiteral("R9")); }},
        {"客户编号不能为空!", [](DocumentEditorFrame& e) { e.Edit3->setText(QStringLiteral("K8")); }},
        {"联系人不能为空!", [](DocumentEditorFrame& e) { e.ComboBox51->setEditText(s("陈平")); }},
        {"税率(%)不能为空!", [](DocumentEditorFrame& e) { e.Edit91->setText(QStringLiteral("abc")); }},
        {"结帐方式不能为空!", [](DocumentEditorFrame& e) { e.ComboBox92->setEditText(s("支票")); }},
        {"商品编号P1的数量要大于0!", [](DocumentEditorFrame& e) { type(e, 0, "sl", 2); }},
        {"人员信息中没有这个人员编号!", [](DocumentEditorFrame& e) { e.Edit1->setText(QStringLiteral("R8")); }},
        {"这个人员信息已经被停用,不能再用!",
         [](DocumentEditorFrame& e) { e.Edit1->setText(QStringLiteral("R1")); }},
        {"客户信息中没有这个客户编号!", [](DocumentEditorFrame& e) { e.Edit3->setText(QStringLiteral("K9")); }},
        {"这个客户编号已经被停用,不能再用!",
         [](DocumentEditorFrame& e) {
             // Looked up, the customer brings its contacts, tax rate and settlement: the faults
             // still to come are typed again.
             customer(e, QStringLiteral("K1"));
             // These three are the faults that the remaining steps expect, so they must be typed
             // after the lookup and not before it.
             e.ComboBox51->setEditText(s("陈平"));
             e.Edit91->setText(QStringLiteral("abc"));
             e.ComboBox92->setEditText(s("支票"));
         }},
        {"没有这个联系人,请从下拉框中选择!", [](DocumentEditorFrame& e) { contact(e, s("陈平【6】")); }},
        {"您输入的不是小数类型的税率(%)!",
         [](DocumentEditorFrame& e) { e.Edit91->setText(QStringLiteral("-1")); }},
        {"税率(%)不能小于零!", [](DocumentEditorFrame& e) { e.Edit91->setText(QStringLiteral("1001")); }},
        {"税率(%)不能大于1000!", [](DocumentEditorFrame& e) { e.Edit91->setText(QStringLiteral("0")); }},
        {"没有这个结帐方式,请从下拉框中选择!",
         [](DocumentEditorFrame& e) { e.ComboBox92->setEditText(s("现金")); }},
    };
    for (const Kind* k : kKinds) {
        SCOPED_TRACE(k->name);
        run(QStringLiteral("delete from sp_kdszb"), {});
        // All five fields are made required, with no defaults, so each starts as a fault of its
        // own.
        for (const char* word : {"jbr", "wldw", "lxr", "hsl", "jzfs"})
            setting(*k, word, "Y", QString());
        DocumentEditorFrame* e = added(*k);
        // The line is added without a quantity, which is the fault reported after the empty
        // fields.
        addLine(*e, QStringLiteral("P1"));
        // The first kind leaves its serial number row behind, so the count is compared with its
        // value at the start and not with 0.
        const int serials = count(QStringLiteral("select count(*) from sp_lsh"));
        for (const auto& [message, mend] : steps) {
            rec->clear();
            EXPECT_FALSE(e->SpeedButton2Click());
            EXPECT_EQ(messages(), s(message));
            EXPECT_EQ(count(QStringLiteral("select count(*) from %1").arg(QLatin1String(k->header))), 0);
            EXPECT_EQ(count(QStringLiteral("select count(*) from sp_lsh")), serials);
            mend(*e);
        }
        rec->clear();
        ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        const QString djbh = e->Edit6->text();
        // The values stored are those of the last mends: contact 6, the rate 0, the settlement 现金
        // and the clerk R1 with the name looked up.
        EXPECT_EQ(column(*k, djbh, "lxr_bh"), QStringLiteral("6"));
        EXPECT_EQ(column(*k, djbh, "jzfs"), s("现金"));
        EXPECT_DOUBLE_EQ(column(*k, djbh, "hsl").toDouble(), 0);
        EXPECT_EQ(column(*k, djbh, "jbrxm"), s("张三"));
    }
}

TEST_F(OrderEditorsTest, TaxRatesFromNoneToAThousandAreSaved) {
    // The two limits 0 and 1000 are themselves allowed. An empty text is stored as null, which is
    // different from the rate 0.
    const std::pair<const char*, QVariant> cases[] = {
        {"0", 0.0}, {"1000", 1000.0}, {"12.5", 12.5}, {"", QVariant()}};
    for (const Kind* k : kKinds)
        for (const auto& [text, stored] : cases) {
            SCOPED_TRACE(std::string(k->name) + " '" + text + "'");
            DocumentEditorFrame* e = added(*k);
            customer(*e, QStringLiteral("K1"));
            // K1 has just brought its own 13, so this replaces it; the empty case really clears a
            // rate that was there.
            e->Edit91->setText(QString::fromLatin1(text));
            addLine(*e, QStringLiteral("P1"));
            type(*e, 0, "sl", 1);
            ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
            const QVariant hsl = scalar(QStringLiteral("select hsl from %1 where djbh='%2'")
                                            .arg(QLatin1String(k->header), e->Edit6->text()));
            // Null is compared first, because a null would convert to 0 and look like the rate of
            // the first case.
            EXPECT_EQ(hsl.isNull(), stored.isNull());
            if (!stored.isNull()) {
                EXPECT_DOUBLE_EQ(hsl.toDouble(), stored.toDouble());
            }
        }
}

TEST_F(OrderEditorsTest, AContactWithBracketsInItsNameIsSavedAndLoadedBack) {
    for (const Kind* k : kKinds) {
        SCOPED_TRACE(k->name);
        DocumentEditorFrame* e = added(*k);
        customer(*e, QStringLiteral("K1"));
        contact(*e, s("王【经理】【5】"));
        addLine(*e, QStringLiteral("P1"));
        type(*e, 0, "sl", 1);
        ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        const QString djbh = e->Edit6->text();
        // The text 王【经理】【5】 has to be split at its last bracket pair, into the id 5 and the name
        // with its own brackets.
        EXPECT_EQ(column(*k, djbh, "lxr_bh"), QStringLiteral("5"));
        EXPECT_EQ(column(*k, djbh, "lxr_xm"), s("王【经理】"));
        EXPECT_EQ(column(*k, djbh, "lxr_bm"), s("采购部"));
        ASSERT_TRUE(e->preparePrint());
        EXPECT_EQ(e->frReport1->findObject(QStringLiteral("Memo33"))->text, s("王【经理】"));

        // The new editor is deleted by this call, so only the number copied from it is used from
        // here on.
        DocumentEditorFrame* m = editor(k->updateClass, djbh);
        // The box shows the stored name with the id appended again, so the text is the same as the
        // one chosen before.
        EXPECT_EQ(m->ComboBox51->currentText(), s("王【经理】【5】"));
        EXPECT_EQ(m->Edit56->text(), s("采购部"));
        m->Edit10->setText(s("再存"));
        // Saving without touching the contact must store it unchanged. A split at the wrong
        // bracket would shorten the name here.
        ASSERT_TRUE(m->SpeedButton2Click()) << messages().toStdString();
        EXPECT_EQ(column(*k, djbh, "lxr_bh"), QStringLiteral("5"));
        EXPECT_EQ(column(*k, djbh, "lxr_xm"), s("王【经理】"));
        // Gone from the customer's contacts since: shown, but refused until chosen again.
        run(QStringLiteral("delete from sp_wldw_lxrb where id=5"), {});
        m = editor(k->updateClass, djbh);
        EXPECT_EQ(m->ComboBox51->currentText(), s("王【经理】【5】"));
        EXPECT_FALSE(m->SpeedButton2Click());
        EXPECT_EQ(rec->lastText(), s("没有这个联系人,请从下拉框中选择!"));
        // The contact is put back because the next kind uses the same one.
        run(QStringLiteral(
                "insert into sp_wldw_lxrb (id,wldwbh,xm,bm,lxdh) values (5,'K1','王【经理】','采购部','139')"),
            {});
    }
}

TEST_F(OrderEditorsTest, TheContactsIdIsTheLastBracketPairTheProgramAppended) {
    // The id is what stands in the last bracket pair, provided that it ends the text: "a】【b【7】"
    // gives the name "a】【b" and the id 7. Text after the last bracket leaves the id empty, and
    // text without brackets gives neither a name nor an id.
    const struct Case {
        const char *text, *name, *id;
    } cases[] = {
        {"陈平【6】", "陈平", "6"},     {"王【经理】【5】", "王【经理】", "5"},
        {"【x】【12】", "【x】", "12"}, {"a】【b【7】", "a】【b", "7"},
        {"没有编号", "", ""},           {"王【经理】后缀", "王", ""}, // typed, not an item: no id
    };
    DocumentEditorFrame* e = added(kOrder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        e->ComboBox51->setEditText(s(c.text));
        EXPECT_EQ(e->contactName(), s(c.name));
        EXPECT_EQ(e->contactId(), s(c.id));
    }
}

// The modify editors, over a document of three lines.
TEST_F(OrderEditorsTest, ModifyWritesOnlyTheChangedLinesByTheirIds) {
    // The triggers below record each write to the lines here, with its kind and the line's id.
    run(QStringLiteral("create table line_log (what TEXT, id INTEGER)"), {});
    for (const Kind* k : kKinds) {
        SCOPED_TRACE(k->name);
        DocumentEditorFrame* n = added(*k);
        if (k->order) {
            n->DateTimePicker3Check->setChecked(true);
            n->DateTimePicker3->setDate(QDate(2026, 2, 1));
        }
        const QString djbh = enter(*k, *n);
        // A second document with equal lines shows that the modify editor writes only to its own;
        // it must still have three lines at the end.
        const QString other = enter(*k, *added(*k));
        // The triggers are created after both documents have been entered, so the log holds
        // nothing but the writes of the modify editor. A delete trigger has no new row, so its id
        // is taken from old.
        for (const char* what : {"update", "delete", "insert"})
            run(QStringLiteral(
                    "create trigger log_%1 after %1 on %2 begin insert into line_log values ('%1', %3.id); end")
                    .arg(QLatin1String(what), QLatin1String(k->lines),
                         QLatin1String(QLatin1String(what) == QLatin1String("delete") ? "old" : "new")),
                {});
        db::Query ids;
        ids.sql().add(
            QStringLiteral("select id from %1 where djbh='%2' order by id").arg(QLatin1String(k->lines), djbh));
        ids.open();
        // The ids in the order of entry: P1, P2, P3. The expected log is built from them.
        QList<qint64> before;
        for (ids.first(); !ids.eof(); ids.next())
            before << ids.fieldByName("id").asInteger();
        ASSERT_EQ(before.size(), 3);

        // The customer K2 is both required and a default. On a stored document only the first may
        // have an effect.
        run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'','Y','K2')"),
            {QString::fromLatin1(k->settings) + QLatin1String("wldw")});
        // Another operator logs in, so the header can show who changed it last.
        login(QStringLiteral("00007"), s("改单员"), QString());
        DocumentEditorFrame* e = editor(k->updateClass, djbh);
        EXPECT_EQ(e->windowTitle(), k->order ? s("修改销售订单") : s("修改销售报价"));
        // There is no button for starting a new document while a stored one is being modified.
        EXPECT_EQ(e->SpeedButton1, nullptr);
        EXPECT_EQ(e->Edit3->text(), QStringLiteral("K1")); // no default replaces what is stored
        EXPECT_TRUE(e->isRequired(e->Label2));             // but the colour is taken
        EXPECT_EQ(e->Edit31->text(), s("赵主任"));
        EXPECT_EQ(e->staffNumbers(), (QStringList{"Z1", "F1", "G1", "Y1", "B1"}));
        EXPECT_EQ(e->ComboBox51->currentText(), s("陈平【6】"));
        EXPECT_EQ(e->Edit91->text(), QStringLiteral("13"));
        if (k->order) {
            EXPECT_TRUE(e->DateTimePicker3Check->isChecked());
            EXPECT_EQ(e->DateTimePicker3->date(), QDate(2026, 2, 1));
            // The due date was stored and is now unticked, so the save has to write null over it.
            e->DateTimePicker3Check->setChecked(false);
        }
        EXPECT_TRUE(e->SpeedButton2->isEnabled());
        EXPECT_TRUE(e->SpeedButton34->isEnabled());
        // Printing has to wait for a save, after which this button is enabled.
        EXPECT_FALSE(e->SpeedButton3->isEnabled());
        // The second line goes, the third is repriced; the first is untouched.
        e->ClientDataSet1->moveTo(1);
        rec->answerYes();
        e->SpeedButton10Click();
        // With the second line gone, row 1 is the former third line, P3 with quantity 1; its new
        // price 2 makes its amount 2.
        ASSERT_TRUE(type(*e, 1, "dj", QStringLiteral("2")));
        ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        EXPECT_EQ(rec->lastText(), s("数据保存成功!"));

        db::Query log;
        log.sql().add(QStringLiteral("select what||' '||id as w from line_log order by w"));
        log.open();
        QStringList writes;
        for (log.first(); !log.eof(); log.next())
            writes << log.fieldByName("w").asString();
        // Sorted as text, delete comes before update. The first line must not appear at all, and
        // no insert may appear, because a changed line is updated under its own id.
        EXPECT_EQ(writes, (QStringList{QStringLiteral("delete %1").arg(before[1]),
                                       QStringLiteral("update %1").arg(before[2])}));
        db::Query after;
        after.sql().add(QStringLiteral("select id,dj,je from %1 where djbh='%2' order by id")
                            .arg(QLatin1String(k->lines), djbh));
        after.open();
        ASSERT_EQ(after.recordCount(), 2);
        EXPECT_EQ(after.fieldByName("id").asInteger(), before[0]);
        after.next();
        EXPECT_EQ(after.fieldByName("id").asInteger(), before[2]);
        EXPECT_DOUBLE_EQ(after.fieldByName("je").asFloat(), 2);
        EXPECT_EQ(
            count(QStringLiteral("select count(*) from %1 where djbh='%2'").arg(QLatin1String(k->lines), other)),
            3);
        EXPECT_EQ(column(*k, djbh, "djbh"), djbh);
        EXPECT_EQ(column(*k, djbh, "czyxm"), s("改单员"));
        EXPECT_EQ(column(*k, djbh, "zrbh"), QStringLiteral("Z1"));
        // What remains is P1 with 3 × 6 or 3 × 3 and P3 with 2, which makes 20 on the order and 11
        // on the quotation.
        EXPECT_DOUBLE_EQ(column(*k, djbh, "ze").toDouble(), (k->order ? 3 * 6 : 3 * 3) + 2);
        if (k->order) {
            EXPECT_EQ(
                count(QStringLiteral("select count(*) from sp_xsddb where djbh='%1' and fkqx is null").arg(djbh)),
                1);
        }
        EXPECT_FALSE(e->SpeedButton2->isEnabled());
        EXPECT_TRUE(e->SpeedButton3->isEnabled());
        EXPECT_FALSE(e->SpeedButton34->isEnabled());

        // The next kind creates triggers of the same names on its own table, so these have to be
        // dropped first.
        for (const char* what : {"update", "delete", "insert"})
            run(QStringLiteral("drop trigger log_%1").arg(QLatin1String(what)), {});
        run(QStringLiteral("delete from line_log"), {});
        run(QStringLiteral("delete from sp_kdszb"), {});
        // The first operator logs in again, so the second kind starts from the same state.
        login(QStringLiteral("00000"), s("管理员"), QString());
    }
}

TEST_F(OrderEditorsTest, ModifyRefusesAFailedLineChangeAndCannotSaveWithoutLines) {
    for (const Kind* k : kKinds) {
        SCOPED_TRACE(k->name);
        const QString djbh = enter(*k, *added(*k));
        DocumentEditorFrame* e = editor(k->updateClass, djbh);
        ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("9")));
        // The refusal comes from the database while the changed line is being written, after all
        // checks of the editor have passed.
        run(QStringLiteral("create trigger refuse_change before update on %1 begin select raise(abort, 'no'); end")
                .arg(QLatin1String(k->lines)),
            {});
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->lastText(), s(k->applyError));
        // The first line still has the quantity 3 it was entered with, not the 9 typed in the
        // editor.
        EXPECT_DOUBLE_EQ(
            scalar(
                QStringLiteral("select sl from %1 where djbh='%2' order by id").arg(QLatin1String(k->lines), djbh))
                .toDouble(),
            3);
        run(QStringLiteral("drop trigger refuse_change"), {});
        // The change is still pending after the failure, so the same editor can save it once the
        // trigger is gone.
        ASSERT_TRUE(e->SpeedButton2Click());

        e = editor(k->updateClass, djbh);
        for (int i = 0; i < 3; ++i) {
            // Each deletion asks for confirmation, so an answer is needed for every round.
            rec->answerYes();
            e->SpeedButton10Click();
        }
        EXPECT_EQ(e->ClientDataSet1->recordCount(), 0);
        EXPECT_FALSE(e->SpeedButton2->isEnabled());
        // The handler is called directly, which gets past the disabled button, and it still has to
        // refuse.
        EXPECT_FALSE(e->SpeedButton2Click());
        // The deletions took place in the editor alone; the stored lines remain until a save.
        EXPECT_EQ(
            count(QStringLiteral("select count(*) from %1 where djbh='%2'").arg(QLatin1String(k->lines), djbh)),
            3);
        rec->answerYes();
        e->SpeedButton4Click();
    }
}

// Saved with a click on "保存&S" while the clerk's or the customer's number is still being typed
// in its box: the save disables the box and so takes the focus from it, and the document stays
// on screen and in print as it was saved (the customer's own terms do not come back over the
// tax rate, settlement and contact the user chose).
TEST_F(OrderEditorsTest, ASaveClickedWhileANumberIsTypedKeepsTheSavedHeaderShown) {
    for (const Kind* k : kKinds)
        for (const char* box : {"Edit3", "Edit1"}) {
            SCOPED_TRACE(std::string(k->name) + " " + box);
            DocumentEditorFrame* e = added(*k);
            ASSERT_NE(e, nullptr);
            // The keyboard focus needs an active window, and the test depends on a real change of
            // focus.
            e->activateWindow();
            QApplication::setActiveWindow(e);
            e->Edit1->setText(QStringLiteral("R1"));
            e->Edit1Exit();
            customer(*e, QStringLiteral("K1"));
            ASSERT_EQ(e->Edit91->text(), QStringLiteral("13"));
            // The rate 17 and the settlement 现金 differ from K1's own 13 and 月结, so a second lookup
            // of the customer would show at once.
            e->Edit91->setText(QStringLiteral("17"));
            e->ComboBox92->setEditText(s("现金"));
            contact(*e, s("王【经理】【5】"));
            addLine(*e, QStringLiteral("P1"));
            type(*e, 0, "sl", QStringLiteral("3"));
            auto* typing = e->findChild<QLineEdit*>(QString::fromLatin1(box));
            ASSERT_NE(typing, nullptr);
            typing->setFocus();
            ASSERT_TRUE(typing->hasFocus());
            // The last character is deleted and typed again, so the box has been edited but still
            // holds a valid number, K1 or R1.
            QTest::keyClick(typing, Qt::Key_End);
            QTest::keyClick(typing, Qt::Key_Backspace);
            QTest::keyClicks(typing, QStringLiteral("1"));
            // Counts how often the box reports that editing has finished, from just before the
            // click on save.
            QSignalSpy left(typing, &QLineEdit::editingFinished);
            rec->clear();
            // A real mouse click is used instead of calling the handler, so that the button and
            // the focus behave as they do for a user.
            QTest::mouseClick(e->SpeedButton2, Qt::LeftButton);
            ASSERT_EQ(rec->texts(), QStringList{s("数据保存成功!")});
            EXPECT_EQ(left.size(), 1); // the box was left as the save disabled it
            EXPECT_FALSE(typing->isEnabled());
            const QString djbh = e->Edit6->text();
            EXPECT_EQ(column(*k, djbh, "jbrbh||jbrxm||wldwbh||wldwmc"), s("R1张三K1甲客户"));
            // The rate is stored as a floating-point number, so SQL gives 17.0, while the box
            // still shows 17.
            EXPECT_EQ(column(*k, djbh, "hsl||jzfs||lxr_xm"), s("17.0现金王【经理】"));
            EXPECT_EQ(e->Edit2->text(), s("张三"));
            EXPECT_EQ(e->Edit4->text(), s("甲客户"));
            EXPECT_EQ(e->Edit91->text(), QStringLiteral("17"));
            EXPECT_EQ(e->ComboBox92->currentText(), s("现金"));
            EXPECT_EQ(e->ComboBox51->currentText(), s("王【经理】【5】"));
            // The print has to agree with what was saved, so the memos are compared after the box
            // has lost the focus.
            ASSERT_TRUE(e->preparePrint());
            auto memo = [e](const char* name) { return printed(*e, name); };
            EXPECT_EQ(memo("Memo92"), QStringLiteral("17"));
            EXPECT_EQ(memo("Memo93"), s("现金"));
            EXPECT_EQ(memo("Memo33"), s("王【经理】"));
            EXPECT_EQ(memo("Memo23"), s("张三"));
        }
}

TEST_F(OrderEditorsTest, PrintFillsTheMemosOfTheLayout) {
    // The company's data is a global that the print reads, so it is set before a print is
    // prepared.
    sp_gsxx = {s("好运商行"), s("南京路8号"), QStringLiteral("021-8888"), QStringLiteral("021-9999")};
    for (const Kind* k : kKinds) {
        SCOPED_TRACE(k->name);
        DocumentEditorFrame* e = added(*k);
        if (k->order) e->Edit77->setText(QStringLiteral("PO-77"));
        e->Edit10->setText(s("加急"));
        const QString djbh = enter(*k, *e);
        ASSERT_TRUE(e->preparePrint());
        auto memo = [e](const char* name) { return printed(*e, name); };
        // The contact is printed without its id. The last entry is the total written in capitals,
        // made from 35.5 on an order and 17 on a quotation.
        const std::pair<const char*, QString> expected[] = {
            {"Memo100", s("好运商行")}, {"Memo18", s("管理员")},
            {"Memo22", djbh},           {"Memo23", s("张三")},
            {"Memo24", "K1"},           {"Memo25", s("甲客户")},
            {"Memo14", "010-1"},        {"Memo17", "010-2"},
            {"Memo43", s("北京路1号")}, {"Memo33", s("陈平")},
            {"Memo36", s("财务部")},    {"Memo42", "138"},
            {"Memo92", "13"},           {"Memo93", s("月结")},
            {"Memo26", s("加急")},      {"Memo88", AmountToCapitals(k->order ? 35.5 : 17)}};
        for (const auto& [name, text] : expected)
            EXPECT_EQ(memo(name), text) << name;
        EXPECT_EQ(memo("Memo29"), k->order ? QStringLiteral("PO-77") : QStringLiteral("<none>"));
        EXPECT_EQ(memo("Memo38"), k->order ? QStringLiteral("<none>") : QStringLiteral("021-8888"));
        EXPECT_EQ(memo("Memo62"), k->order ? QStringLiteral("<none>") : QStringLiteral("021-9999"));
        EXPECT_EQ(memo("Memo450"), QStringLiteral("<none>"));
        const QString shots = qEnvironmentVariable("INVFREE_SHOTS");
        if (!shots.isEmpty()) {
            // Here the variable holds the folder for the pictures, and the class name keeps the
            // two files apart.
            EXPECT_TRUE(e->frReport1->renderPage(0, 110).save(
                shots + QStringLiteral("/%1_print.png").arg(QLatin1String(k->addClass))));
        }
    }
}

TEST_F(OrderEditorsTest, APrintedQuotationCarriesTheCompanysPhoneAndFax) {
    // The phone and fax numbers are longer than in the test above, and both must come out of the
    // PDF in full.
    sp_gsxx = {s("好运商行"), s("南京路8号"), QStringLiteral("021-88880001"), QStringLiteral("021-99990002")};
    DocumentEditorFrame* e = added(kQuotation);
    const QString djbh = enter(kQuotation, *e);
    ASSERT_TRUE(e->preparePrint());
    // The folder and the PDF in it are removed when the test ends.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("quotation.pdf"));
    ASSERT_TRUE(e->frReport1->exportPdf(pdf));
    QProcess text;
    // The final "-" makes the tool write the text to its standard output, from where it is read
    // below.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Without the tool the text of the PDF can't be read, so the test is skipped and does not
    // fail.
    if (!text.waitForStarted()) GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    // Besides the company's numbers, the document number and the first and last product must be in
    // the PDF, so that header and lines are both covered.
    for (const QString& t :
         {QStringLiteral("021-88880001"), QStringLiteral("021-99990002"), djbh, s("螺丝"), s("垫圈")})
        EXPECT_TRUE(printed.contains(t)) << t.toStdString() << "\n" << printed.toStdString();
    const QString shots = qEnvironmentVariable("INVFREE_SHOTS");
    if (!shots.isEmpty()) {
        EXPECT_TRUE(e->frReport1->renderPage(0, 110).save(shots + QStringLiteral("/xsbjgl_print.png")));
    }
}

TEST_F(OrderEditorsTest, TheListsOpenTheirEditorsOnTheirRows) {
    for (const Kind* k : kKinds) {
        SCOPED_TRACE(k->name);
        frames::DocumentListFrame* list = openList(*k);
        const QString djbh = enter(*k, *added(*k));
        // The list opens editors of its own, so the one used for entering is removed first. The
        // pointer is set to null because editor() and TearDown would otherwise delete it again.
        delete m_editor;
        m_editor = nullptr;
        // The save has moved the list to the new document, and this is the row that the modify
        // button will open.
        ASSERT_EQ(list->ADOQuery1->fieldByName("djbh").asString(), djbh);
        QStringList shown;
        rec->onModal([&](QDialog* d) {
            d->show();
            // The class name shows which editor was opened and the number box on which document. A
            // new editor has no number yet, so its entry ends with the blank.
            if (auto* e = qobject_cast<DocumentEditorFrame*>(d))
                shown << QString::fromLatin1(e->metaObject()->className()) + QLatin1Char(' ') + e->Edit6->text();
            // The editor was shown just to be read; it is hidden again before the dialog is
            // rejected.
            d->hide();
            return int(QDialog::Rejected);
        });
        rec->answerYes(2);
        list->SpeedButton2Click();
        list->SpeedButton3Click();
        rec->onModal({});
        EXPECT_EQ(shown, (QStringList{QString::fromLatin1(k->addClass) + QLatin1Char(' '),
                                      QString::fromLatin1(k->updateClass) + QLatin1Char(' ') + djbh}));
    }
}

// Pictures of the new order and quotation editors for a person to look at (INVFREE_SHOTS=<folder>).
TEST_F(OrderEditorsTest, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP();
    for (const Kind* k : kKinds) {
        run(QStringLiteral("delete from sp_kdszb"), {});
        setting(*k, "lxr", "Y", QString());
        // The customer is required and has a default, so the picture shows the required colour
        // together with a filled header.
        setting(*k, "wldw", "Y", QStringLiteral("K1"));
        DocumentEditorFrame* e = added(*k);
        e->showNormal();
        e->resize(1100, 620);
        e->Edit1->setText(QStringLiteral("R1"));
        e->Edit1Exit();
        contact(*e, s("王【经理】【5】"));
        if (k->order) {
            e->Edit77->setText(QStringLiteral("PO-2025-117"));
            e->DateTimePicker3Check->setChecked(true);
        }
        e->Edit10->setText(s("月底前送达"));
        for (const char* p : {"P1", "P2", "P3"})
            addLine(*e, QString::fromLatin1(p));
        // Amounts of different sizes and a remark on the second line give the grid something to
        // show.
        type(*e, 0, "sl", QStringLiteral("3"));
        type(*e, 1, "sl", QStringLiteral("2"));
        type(*e, 2, "sl", QStringLiteral("10"));
        type(*e, 1, "bz", s("样品"));
        // The picture is taken before the save, while the boxes and buttons are still enabled.
        EXPECT_TRUE(e->grab().save(dir + QStringLiteral("/%1.png").arg(QLatin1String(k->addClass))));
        ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        // The number is read from the saved editor before the call deletes that editor and opens
        // the next one.
        DocumentEditorFrame* m = editor(k->updateClass, e->Edit6->text());
        m->showNormal();
        m->resize(1100, 620);
        EXPECT_TRUE(m->grab().save(dir + QStringLiteral("/%1.png").arg(QLatin1String(k->updateClass))));
    }
}

} // namespace
