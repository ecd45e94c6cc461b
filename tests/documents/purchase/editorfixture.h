/*
 * Prepares base data for purchase order tests and drives an order editor the way a user would.
 * SetUp fills goods, staff, suppliers, contacts and payment terms; editor() then creates a form by
 * class name, and the helpers type into it and call its handlers. count() and scalar() read the
 * database directly, so a test can compare what was stored with what was entered.
 */
#pragma once

#include "windows.h"

#include "documents/purchase/sp_cgddgl.h"
#include "frames/document_editor.h"
#include "platform/db/memtable.h"
#include "platform/grid/dbgrid.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// The purchase order list open under a new or modify editor, with base data to enter orders.
class OrderEditorTest : public ReportWindowsTest {
protected:
    void SetUp() override {
        ReportWindowsTest::SetUp();
        // P1 has nearly every goods column filled, while P2 and P3 leave several unset, so tests
        // meet both full and sparse goods.
        run(QStringLiteral("insert into sp_spb (spbh,spmc,sptxm,spgg,spdwmc,spflbh,spflmc,spcbj,spjj,spbj,spzdbj,"
                           "sppfj,spsj,spty) values (:a,:b,:c,'规格','个','0001','五金',1,2.5,3,4,5,6,:d)"),
            {QStringLiteral("P1"), QStringLiteral("螺丝"), QStringLiteral("6901"), QStringLiteral("N")});
        run(QStringLiteral("insert into sp_spb (spbh,spmc,sptxm,spjj,spsj,spty) values (:a,:b,:c,:d,:e,'N')"),
            {QStringLiteral("P2"), QStringLiteral("螺母"), QStringLiteral("6902"), 4.0, 8.0});
        run(QStringLiteral("insert into sp_spb (spbh,spmc,sptxm,spjj,spty) values ('P3','垫片','7703',1.2,'N')"),
            {});
        // P9, R9 and G9 carry 'Y' in their last column where the other rows have 'N', giving each
        // kind of base data one entry out of use.
        run(QStringLiteral("insert into sp_spb (spbh,spmc,sptxm,spjj,spty) values ('P9','旧货','7709',1,'Y')"),
            {});
        run(QStringLiteral("insert into sp_ryb (rybh,ryxm,ryty) values ('R1','张三','N'),('R9','李四','Y')"), {});
        // G1 has a rate and payment terms to take over; G2 has null and an empty string there.
        run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,dz,dh,cz,hsl,jzfs,ty) values "
                           "('G1','甲供应商','北京路1号','010-1','010-2',17,'月结','N'),"
                           "('G2','乙供应商','上海路2号','021-1','021-2',null,'','N'),"
                           "('G9','停用商','','','',null,'','Y')"),
            {});
        run(QStringLiteral("insert into sp_wldw_lxrb (wldwbh,xm,bm,lxdh) values ('G1','王五','采购部','139'),"
                           "('G2','赵六','销售部','138')"),
            {});
        run(QStringLiteral("insert into sp_jzfsb (jzfs) values ('月结'),('现金')"), {});
    }

    void TearDown() override {
        // Goes before the base class tears down what the editor works on. Deleting null is
        // harmless when a test opened none.
        delete m_editor;
        ReportWindowsTest::TearDown();
    }

    Tsp_cgddgl_frm* openList() { return open<Tsp_cgddgl_frm>("Tsp_cgddgl_frm"); }

    // Creates the editor as the list does and shows it (which starts or loads the document).
    frames::DocumentEditorFrame* editor(const char* className = "Tsp_cgddgladd_frm", const QString& djbh = {}) {
        // One editor lives at a time: a second call invalidates the pointer returned by the first.
        delete m_editor;
        const shell::FormFactory* f = shell::findForm(QString::fromLatin1(className));
        EXPECT_NE(f, nullptr) << className;
        if (!f) return nullptr;
        m_editor = qobject_cast<frames::DocumentEditorFrame*>(f->create());
        EXPECT_NE(m_editor, nullptr);
        // A fixed date keeps document numbers independent of the day the tests run. It and the
        // document number must be set before show(), which starts or loads the document.
        m_editor->setNumberDate(QDate(2025, 12, 25));
        if (!djbh.isEmpty()) m_editor->setDocument(djbh);
        m_editor->show();
        return m_editor;
    }

    static void addLine(frames::DocumentEditorFrame& e, const QString& spbh) {
        e.Edit5->setText(spbh);
        e.SpeedButton7Click();
    }
    // Types into a line's cell as the grid does.
    static bool type(frames::DocumentEditorFrame& e, int row, const char* field, const QVariant& text) {
        const int col = e.DBGridEh1->columnIndex(QString::fromLatin1(field));
        EXPECT_GE(col, 0) << field;
        // Writing through the model with EditRole takes the grid's own edit path instead of
        // changing the dataset behind it. The result tells whether the model took the value.
        QAbstractItemModel* m = e.DBGridEh1->model();
        return m->setData(m->index(row, col), text, Qt::EditRole);
    }
    static double cell(frames::DocumentEditorFrame& e, int row, const char* field) {
        // Reads the dataset, not the display text, so rounding in the grid does not matter. A null
        // reads as 0.
        return e.ClientDataSet1->value(row, e.ClientDataSet1->fieldIndex(field)).toDouble();
    }

    int count(const QString& sql) {
        db::Query q;
        q.sql().add(sql);
        q.open();
        return q.isEmpty() ? 0 : q.value(0, 0).toInt();
    }
    // No row gives an invalid QVariant, where count() gives 0.
    QVariant scalar(const QString& sql) {
        db::Query q;
        q.sql().add(sql);
        q.open();
        return q.isEmpty() ? QVariant() : q.value(0, 0);
    }

    // A whole order entered through the editor: header G1, lines P1 × 3 and P2 × 2.
    QString enterOrder(frames::DocumentEditorFrame& e) {
        e.Edit1->setText(QStringLiteral("R1"));
        // setText() does not move the focus, so the exit handler is called by hand, after the text
        // is in place.
        e.Edit1Exit();
        e.Edit3->setText(QStringLiteral("G1"));
        e.Edit3Exit();
        addLine(e, QStringLiteral("P1"));
        addLine(e, QStringLiteral("P2"));
        type(e, 0, "sl", QStringLiteral("3"));
        type(e, 1, "sl", QStringLiteral("2"));
        // EXPECT and not ASSERT, because this function returns a value. A refused save prints the
        // recorded messages, and the content of Edit6 is returned all the same.
        EXPECT_TRUE(e.SpeedButton2Click()) << rec->texts().join(QLatin1Char('|')).toStdString();
        return e.Edit6->text();
    }

    // Owned by the fixture, so tests must not delete it themselves.
    frames::DocumentEditorFrame* m_editor = nullptr;
};
