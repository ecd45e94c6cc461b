/*
 * Prepares the database for the sales return tests and lets them work the editor, the list and the
 * pickers as a user would. SetUp fills the tables through run(), and editor() and list() then open
 * the forms by class name from the form registry. takeDeliveries, addLine, addBarcode and type put
 * data in through the form, while cell, scalar and marks read it back from the editor's lines or
 * from the database. The fixture owns the windows it opens, and TearDown deletes them before the
 * base class ends the session.
 */
#pragma once

#include "basedata/sp_sp.h"
#include "documents/sales/sp_xschglselect.h"
#include "frames/document_editor.h"
#include "frames/document_list.h"
#include "frames/line_target.h"
#include "frames/source_picker.h"
#include "pickers/sp_spkcselect.h"
#include "platform/db/memtable.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"
#include "support/logintest.h"
#include "support/hand_over.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QPointer>

#include <gtest/gtest.h>

// Products P1 and P2 (bar codes 6901…) and P3, staff R1, warehouses 甲库 (CK1) and 乙库 (CK2),
// customers K1 (contact 陈平 id 6, 13 %, 月结) and K2 (contact 李四 id 7, no rates), and approved
// deliveries XC1 of K1 from 甲库 with P1 × 2 at 6 and P2 × 1 at 8, and XC2 of K2 with P3 × 4 at 1.5.
class ReturnTest : public LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        // The values are chosen to tell cases apart. P1 and P2 share the bar code start 6901 while
        // P3 has 7701, so a fragment can match two products or one. The spsj values 6, 8 and 1.5
        // are the prices a new return line starts with.
        run(s("insert into sp_spb (spbh,spmc,sptxm,spgg,spdwmc,spflbh,spflmc,spcbj,spjj,spbj,spzdbj,sppfj,spsj,"
              "spty) values ('P1','螺丝','6901001','M6','个','0001','五金',1,2,3,4,5,6,'N'),"
              "('P2','螺母','6901002','M8','个','0001','五金',1,2.5,3.5,4,5,8,'N'),"
              "('P3','垫圈','7701003','','个','0001','五金',1,1,1,1,1,1.5,'N')"),
            {});
        run(s("insert into sp_ryb (rybh,ryxm,ryty) values ('R1','张三','N')"), {});
        run(s("insert into sp_ckb (ckbh,ckmc) values ('CK1','甲库'),('CK2','乙库')"), {});
        // K2's null rate and empty payment method are deliberate: they make the defaults of the
        // settings show. K1 has all its values filled except the second and third staff entries.
        run(s("insert into sp_wldwb (wldwbh,wldwmc,dz,dh,ty,hsl,jzfs,zrbh,zrxm,ywybh,ywyxm,bmbh,bmmc) values "
              "('K1','甲客户','北京路1号','010-1','N',13,'月结','R1','张三','R2','李雷','B1','销售部'),"
              "('K2','乙客户','上海路2号','021-2','N',null,'','','','','','','')"),
            {});
        // Fixed ids, because the editor shows them in the contact text, as in 陈平【6】.
        run(s("insert into sp_wldw_lxrb (id,wldwbh,xm,bm,lxdh) values (6,'K1','陈平','财务部','138'),"
              "(7,'K2','李四','采购部','139')"),
            {});
        run(s("insert into sp_jzfsb (jzfs) values ('现金'),('月结')"), {});
        // XC1 has a contact and XC2 has none. The lines of XC1 come to 12 + 8 = 20, the total that
        // the print test expects.
        delivery("XC1", "K1", "CK1", "甲库", "陈平", "6", "KD-1");
        delivery("XC2", "K2", "CK2", "乙库", "", "", "KD-2");
        deliveryLine("XC1", "P1", "螺丝", 2, 6, "XD1");
        deliveryLine("XC1", "P2", "螺母", 1, 8, "XD1");
        deliveryLine("XC2", "P3", "垫圈", 4, 1.5, "");
    }
    void TearDown() override {
        // The picker forms are held in pointers outside this class and can outlive a test. Each
        // must be null or point to a living form here; deleting null does nothing.
        delete sp_xschglselect_frm;
        delete sp_spkcselect_frm;
        delete sp_spselect_frm;
        delete m_editor;
        // QPointer turns null when its window is destroyed, so a window that is already gone, or
        // that list() added twice, is not deleted a second time.
        for (const QPointer<QWidget>& w : m_windows)
            delete w;
        m_windows.clear();
        LoggedInTest::TearDown();
    }

    // The literals hold Chinese text in UTF-8 and must be decoded as such; fromLatin1 would garble
    // them. It is used only for plain ASCII names.
    static QString s(const char* text) { return QString::fromUtf8(text); }

    // Stores an approved delivery with both marks at N. The customer name is always 客户, unlike the
    // names in sp_wldwb, so a test can see which source a form reads.
    void delivery(const char* djbh, const char* wldwbh, const char* ckbh, const char* ckmc, const char* lxr,
                  const char* lxrbh, const char* wldwdh) {
        run(s("insert into sp_xschb "
              "(djbh,kdrq,wldwbh,wldwmc,ckbh,ckmc,sfsh,sfzf,sfone,sftwo,hsl,jzfs,lxr_bh,lxr_xm,"
              "lxr_bm,lxr_lxdh,wldwdh) values (:a,'2026-03-01 00:00:00',:b,'客户',:c,:d,'Y','N','N','N',13,'月结',"
              ":e,:f,'财务部','138',:g)"),
            {s(djbh), s(wldwbh), s(ckbh), s(ckmc), s(lxrbh), s(lxr), s(wldwdh)});
    }
    // The amount is quantity times price, so 2 at 6 is stored as 12. The bar code 690 matches no
    // product's own code.
    void deliveryLine(const char* djbh, const char* spbh, const char* spmc, double sl, double dj,
                      const char* dddh) {
        run(s("insert into sp_xschjlb (djbh,spbh,spmc,sptxm,spdwmc,sl,dj,je,bz,dddh) values "
              "(:a,:b,:c,'690','个',:d,:e,:f,'行备注',:g)"),
            {s(djbh), s(spbh), s(spmc), sl, dj, sl * dj, s(dddh)});
    }
    // A return of K1 into warehouse ckbh, with its lines as (product, quantity, price).
    void storedReturn(const char* djbh, const char* sfsh, const char* sfzf,
                      std::initializer_list<std::tuple<const char*, double, double>> lines,
                      const char* ckbh = "CK1") {
        // The header total is summed while the lines are inserted, so header and lines agree: (P1,
        // 2, 6) and (P2, 1, 8) give 20.
        double ze = 0;
        for (const auto& [spbh, sl, dj] : lines) {
            run(s("insert into sp_xsthjlb (djbh,spbh,spmc,sl,dj,je) values (:a,:b,:c,:d,:e,:f)"),
                {s(djbh), s(spbh), s(spbh) + s("名"), sl, dj, sl * dj});
            ze += sl * dj;
        }
        run(s("insert into sp_xsthb (djbh,kdrq,czrq,czybh,czyxm,jbrbh,jbrxm,wldwbh,wldwmc,dz,dh,ckbh,ckmc,sfsh,"
              "sfzf,ze,hsl,jzfs,wldwdh,lxr_xm) values (:a,'2026-03-02 00:00:00','2026-03-02 10:00:00','00000',"
              "'管理员','R1','张三','K1','甲客户','北京路1号','010-1',:b,:c,:d,:e,:f,13,'月结','KD-1','陈平')"),
            {s(djbh), s(ckbh), ckbh == QLatin1String("CK1") ? s("甲库") : s("乙库"), s(sfsh), s(sfzf), ze});
    }

    // Opens a fresh editor and destroys the previous one, so a pointer kept from an earlier call
    // in the same test is no longer valid. The fixture keeps ownership.
    frames::DocumentEditorFrame* editor(const char* className = "Tsp_xsthgladd_frm") {
        delete m_editor;
        const shell::FormFactory* f = shell::findForm(QString::fromLatin1(className));
        EXPECT_NE(f, nullptr) << className;
        if (!f) return nullptr;
        m_editor = qobject_cast<frames::DocumentEditorFrame*>(f->create());
        EXPECT_NE(m_editor, nullptr);
        // A fixed date makes the document numbers predictable: they begin with XT260305 on
        // whatever day the tests run.
        m_editor->setNumberDate(QDate(2026, 3, 5));
        m_editor->show();
        return m_editor;
    }
    frames::DocumentListFrame* list() {
        const shell::FormFactory* f = shell::findForm(QStringLiteral("Tsp_xsthgl_frm"));
        EXPECT_NE(f, nullptr);
        if (!f) return nullptr;
        // A list that is already open is used again, and a new one is created only when the
        // registry has none.
        auto* w = qobject_cast<frames::DocumentListFrame*>(f->current() ? f->current() : f->create());
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        m_windows << w;
        w->show();
        return w;
    }

    // "销售出货" of the editor's menu, choosing all lines of each delivery in turn.
    void takeDeliveries(frames::DocumentEditorFrame& e, const QStringList& deliveries) {
        QAction* n1 = e.findChild<QAction*>(QStringLiteral("N1"));
        ASSERT_NE(n1, nullptr);
        // The handler must be in place before the menu action is triggered, because the picker
        // runs modally inside that call. It refers to this method's parameters and is therefore
        // removed before returning.
        rec->onModal([&](QDialog* d) {
            auto* p = qobject_cast<frames::SourcePickerFrame*>(d);
            EXPECT_NE(p, nullptr);
            if (!p) return int(QDialog::Rejected);
            p->show();
            m_pickerCode = handedCode(d);
            // Taken before anything is chosen, so it shows what the picker offered on opening. A
            // later call overwrites it and m_pickerCode.
            m_firstList = column(p->ADOQuery1, "djbh");
            for (const QString& djbh : deliveries) {
                EXPECT_TRUE(p->ADOQuery1->locate(QStringLiteral("djbh"), djbh)) << djbh.toStdString();
                p->SpeedButton2Click();
            }
            // The picker is closed by its button only if the choices have left it open.
            if (p->isVisible()) p->SpeedButton13Click();
            return p->result();
        });
        n1->trigger();
        rec->onModal({});
    }
    // Reads by row index instead of stepping through the query. A query that is not open gives an
    // empty list.
    static QStringList column(db::DataSet* q, const char* field) {
        QStringList out;
        if (!q->active()) return out;
        const int c = q->fieldIndex(field);
        for (int r = 0; r < q->recordCount(); ++r)
            out << q->value(r, c).toString();
        return out;
    }
    // One button serves both fields, so the bar code is emptied first and the product number alone
    // decides. addBarcode does the reverse.
    static void addLine(frames::DocumentEditorFrame& e, const QString& spbh) {
        e.Edit7->clear();
        e.Edit5->setText(spbh);
        e.SpeedButton7Click();
    }
    static void addBarcode(frames::DocumentEditorFrame& e, const QString& fragment) {
        e.Edit5->clear();
        e.Edit7->setText(fragment);
        e.SpeedButton7Click();
    }
    // Writes through the grid's model with the edit role, as a cell editor does, so the editor's
    // recalculation of the amount takes part. A cell that refuses the value fails the test.
    static void type(frames::DocumentEditorFrame& e, int row, const char* field, const QVariant& text) {
        const int col = e.DBGridEh1->columnIndex(QString::fromLatin1(field));
        ASSERT_GE(col, 0) << field;
        QAbstractItemModel* m = e.DBGridEh1->model();
        EXPECT_TRUE(m->setData(m->index(row, col), text, Qt::EditRole));
    }
    // Reads the editor's lines in memory, which may not have been saved yet.
    static QString cell(frames::DocumentEditorFrame& e, int row, const char* field) {
        return e.ClientDataSet1->value(row, e.ClientDataSet1->fieldIndex(field)).toString();
    }
    // Gives the first column of the first row as text, and an empty string when there is no row.
    // It opens a new query each time, so it sees the stored state and not a form's copy.
    QString scalar(const QString& sql) {
        db::Query q;
        q.sql().add(sql);
        q.open();
        return q.isEmpty() ? QString() : q.value(0, 0).toString();
    }
    QString scalar(const char* sql) { return scalar(s(sql)); }
    // One text for all deliveries, such as XC1=Y XC2=N. The inner select sorts by number so that
    // the text does not depend on the order of storage.
    QString marks() {
        return scalar(
            "select group_concat(djbh||'='||sfone,' ') from (select djbh,sfone from sp_xschb order by djbh)");
    }
    // Deletes the key first, so setting it again, as a loop over customers does, leaves one row
    // and not two.
    void setting(const char* key, const char* bt, const QVariant& sz) {
        run(QStringLiteral("delete from sp_kdszb where gjz=:a"), {QString::fromLatin1(key)});
        run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'',:b,:c)"),
            {QString::fromLatin1(key), QString::fromLatin1(bt), sz});
    }
    QString messages() const { return rec->texts().join(QLatin1Char('|')); }

    frames::DocumentEditorFrame* m_editor = nullptr;
    QList<QPointer<QWidget>> m_windows;
    QStringList m_firstList;
    int m_pickerCode = 0;
};
