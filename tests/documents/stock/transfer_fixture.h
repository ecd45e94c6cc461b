/*
 * Gives stock document tests a database with known warehouses, products and staff, plus short
 * helpers to enter documents and read the results back. Rows go in either directly, through
 * header() and line(), or through real windows that open() creates from the form registry and
 * remembers in m_windows. Outcomes are read from the tables by stock(), scalar() and flags(), or
 * from an editor's unsaved lines by cell(). The base class sets up first and cleans up last, with
 * the windows deleted in between.
 */
#pragma once

#include "frames/document_editor.h"
#include "frames/document_list.h"
#include "frames/document_types.h"
#include "platform/db/memtable.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"
#include "support/logintest.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

using frames::DocumentType;

// The three types of these windows, by their rows.
inline const frames::DocumentTypeRow& rowOf(DocumentType t) { return frames::documentType(t); }
// Of these, Spdb is the one that moves goods between two warehouses; the other two share the
// one-warehouse columns, so header() needs just one branch.
inline const DocumentType kStockTypes[] = {DocumentType::Spdb, DocumentType::Spbs, DocumentType::Spby};

// Warehouses A 甲仓, B 乙仓, C 丙仓; products P1, P2, P3 (bar codes 690001, 780002, 690003) and
// the stopped P9; staff R1 and the stopped R9. Documents go in through the tables or the windows.
class StockDocumentsTest : public LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('A','甲仓'),('B','乙仓'),('C','丙仓')"), {});
        // P1 and P3 share the bar code prefix 690 and P2 does not, so a test can match some
        // products and leave others out. P9 differs from them by spty 'Y'.
        run(QStringLiteral("insert into sp_spb (spbh,spmc,sptxm,spgg,spdwmc,spflbh,spflmc,spcbj,spjj,spbj,spzdbj,"
                           "sppfj,spsj,spty) values "
                           "('P1','螺丝','690001','M3','个','0001','五金',1,2.5,3,4,5,6,'N'),"
                           "('P2','螺母','780002','M4','个','0001','五金',1,4,3,4,5,8,'N'),"
                           "('P3','垫片','690003','','片','0001','五金',1,1.2,3,4,5,2,'N'),"
                           "('P9','旧货','999009','','个','0001','五金',1,1,1,1,1,1,'Y')"),
            {});
        run(QStringLiteral("insert into sp_ryb (rybh,ryxm,ryty) values ('R1','张三','N'),('R9','李四','Y')"), {});
    }
    void TearDown() override {
        // A QPointer turns null once its window is destroyed, so a window that a test has already
        // closed and deleted comes out as delete nullptr, which does nothing.
        for (const QPointer<QWidget>& w : m_windows)
            delete w.data();
        m_windows.clear();
        LoggedInTest::TearDown();
    }

    // A header of the type with out-warehouse `out` (and in-warehouse `in` for a transfer).
    void header(DocumentType t, const QString& djbh, const QString& sfsh = QStringLiteral("N"),
                const QString& sfzf = QStringLiteral("N"), const QString& out = QStringLiteral("A"),
                const QString& in = QStringLiteral("B")) {
        // A table name cannot be a bound parameter, so it goes into the text through arg(), while
        // the values stay bound.
        const QString table = rowOf(t).headerTable;
        if (t == DocumentType::Spdb)
            run(QStringLiteral(
                    "insert into %1 (djbh,kdrq,czyxm,jbrxm,bz,sfsh,sfzf,ckckbh,ckckmc,rkckbh,rkckmc) values "
                    "(:a,'2025-03-01 00:00:00','管理员','张三','调货',:b,:c,:d,:e,:f,:g)")
                    .arg(table),
                {djbh, sfsh, sfzf, out, name(out), in, name(in)});
        else
            run(QStringLiteral("insert into %1 (djbh,kdrq,czyxm,jbrxm,bz,sfsh,sfzf,ckbh,ckmc) values "
                               "(:a,'2025-03-01 00:00:00','管理员','张三','盘亏',:b,:c,:d,:e)")
                    .arg(table),
                {djbh, sfsh, sfzf, out, name(out)});
    }
    void line(DocumentType t, const QString& djbh, const QString& spbh, double sl, double dj = 2) {
        // The name and bar code are made from the number ("P1名", "69P1") and differ from the
        // product table's 螺丝 and 690001, so a check can tell which of the two a text came from.
        // The amount is sl * dj: 3 at the default price 2 stores 6.
        run(QStringLiteral(
                "insert into %1 (djbh,spbh,spmc,sptxm,spdwmc,sl,dj,je) values (:a,:b,:c,:d,'个',:e,:f,:g)")
                .arg(rowOf(t).lineTable),
            {djbh, spbh, spbh + QStringLiteral("名"), QStringLiteral("69") + spbh, sl, dj, sl * dj});
    }
    static QString name(const QString& ckbh) {
        // Any number other than A or B gives 丙仓, an unknown or empty one included.
        return ckbh == QLatin1String("A")   ? QStringLiteral("甲仓")
               : ckbh == QLatin1String("B") ? QStringLiteral("乙仓")
                                            : QStringLiteral("丙仓");
    }

    // The stock row's kcsl rksl cksl qcsl as stored ("null" for NULL); empty when there is none.
    QStringList stock(const QString& spbh, const QString& ckbh) {
        db::Query q;
        q.sql().add(QStringLiteral("select kcsl,rksl,cksl,qcsl from sp_spkcb where spbh=:a and ckbh=:b"));
        q.paramByName(QStringLiteral("a")).setValue(spbh);
        q.paramByName(QStringLiteral("b")).setValue(ckbh);
        q.open();
        QStringList out;
        if (q.isEmpty()) return out;
        for (int i = 0; i < 4; ++i) {
            const QVariant v = q.value(0, i);
            out << (v.isNull() ? QStringLiteral("null") : QString::number(v.toDouble(), 'g', 10));
        }
        // A duplicate row for the same product and warehouse adds a fifth item such as "rows:2",
        // so a comparison with four figures fails instead of passing on the first row.
        if (q.recordCount() > 1) out << QStringLiteral("rows:%1").arg(q.recordCount());
        return out;
    }
    QString scalar(const QString& sql, const QVariantList& values = {}) {
        db::Query q;
        q.sql().add(sql);
        // Parameters are named by position: the first value goes to :a, the third to :c.
        for (int i = 0; i < values.size(); ++i)
            q.paramByName(QString(QLatin1Char(char('a' + i)))).setValue(values[i]);
        q.open();
        // No row, a NULL and an empty text all come back as an empty string.
        return q.isEmpty() ? QString() : q.value(0, 0).toString();
    }
    QString flags(DocumentType t, const QString& djbh) {
        // sfsh comes first, so a document written with header()'s defaults reads "NN".
        return scalar(QStringLiteral("select sfsh||sfzf from %1 where djbh=:a").arg(rowOf(t).headerTable), {djbh});
    }

    // Opens a registered window as the menu or a list does.
    template <class T = QWidget>
    T* open(const QString& className) {
        const shell::FormFactory* f = shell::findForm(className);
        // ASSERT macros return nothing and so cannot be used in a function with a result; the
        // failure is recorded here and null returned, which callers have to check.
        EXPECT_NE(f, nullptr) << className.toStdString();
        if (!f) return nullptr;
        auto* w = qobject_cast<T*>(f->create());
        EXPECT_NE(w, nullptr) << className.toStdString();
        if (!w) return nullptr;
        m_windows << w;
        return w;
    }
    // The type's list, shown, on document djbh when given.
    frames::DocumentListFrame* list(DocumentType t, const QString& djbh = {}) {
        auto* l = open<frames::DocumentListFrame>(rowOf(t).className(u"gl"));
        if (!l) return nullptr;
        l->show();
        l->SpeedButton1Click();
        if (!djbh.isEmpty()) {
            EXPECT_TRUE(l->ADOQuery1->locate(QStringLiteral("djbh"), djbh));
        }
        return l;
    }
    // An editor of the type, shown (which starts or loads its document).
    frames::DocumentEditorFrame* editor(DocumentType t, frames::EditorMode mode, const QString& djbh = {}) {
        auto* e = open<frames::DocumentEditorFrame>(
            rowOf(t).className(mode == frames::EditorMode::New ? u"gladd" : u"glupdate"));
        if (!e) return nullptr;
        // Number date and document have to be set before show(), which acts on them. The fixed
        // date keeps numbers independent of the day the test runs.
        e->setNumberDate(QDate(2025, 3, 1));
        if (!djbh.isEmpty()) e->setDocument(djbh);
        e->show();
        return e;
    }

    // The warehouse boxes of an editor: out (or the one) and in.
    static void setWarehouses(frames::DocumentEditorFrame& e, const QString& out, const QString& in = {}) {
        // ComboBox1 is null in an editor with a single warehouse; ComboBox120 is used there and
        // `in` is ignored.
        if (e.ComboBox1) {
            e.ComboBox1->setEditText(out);
            e.ComboBox2->setEditText(in);
        } else {
            e.ComboBox120->setEditText(out);
        }
    }
    static void addLine(frames::DocumentEditorFrame& e, const QString& spbh) {
        e.Edit5->setText(spbh);
        e.SpeedButton7Click();
    }
    static bool type(frames::DocumentEditorFrame& e, int row, const char* field, const QVariant& text) {
        const int col = e.DBGridEh1->columnIndex(QString::fromLatin1(field));
        EXPECT_GE(col, 0) << field;
        // Writing through the grid's model with EditRole takes the same way as a cell editor
        // handing in its text; the result tells whether the value was accepted.
        QAbstractItemModel* m = e.DBGridEh1->model();
        return m->setData(m->index(row, col), text, Qt::EditRole);
    }
    static double cell(frames::DocumentEditorFrame& e, int row, const char* field) {
        return e.ClientDataSet1->value(row, e.ClientDataSet1->fieldIndex(field)).toDouble();
    }

    QList<QPointer<QWidget>> m_windows;
};
