/*
 * Opens a document editor on seeded tables, drives it as a clerk would and reads back what it
 * holds. A test calls editor() first and passes the result to the static helpers, which enter
 * lines, type into cells or collect titles and tab stops. Messages and modal dialogs go through
 * the recorder inherited from the base fixture, while rows() and scalar() look at the database
 * itself. One editor is held at a time, and it is deleted before the base fixture is torn down.
 */
#pragma once

#include "frames/document_editor.h"
#include "frames/line_target.h"
#include "platform/db/memtable.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "shell/form_registry.h"
#include "support/hand_over.h"
#include "support/logintest.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

// Texts in failure messages as they read.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// The editors of one document type, opened by class name on a fresh database with products,
// staff, partners with contacts, warehouses and departments.
class EditorFixture : public LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        // P1 has a different number in each price column (spcbj 1, spjj 2.5, spbj 3, spsj 6), so a
        // line's price tells which column it came from. Bar codes 6901 and 6902 share the start
        // 690 and 7903 does not, so a fragment can fit two products or one.
        run(QStringLiteral(
                "insert into sp_spb (spbh,spmc,sptxm,spgg,spdwmc,spflbh,spflmc,spcbj,spjj,spbj,spzdbj,"
                "sppfj,spsj,spty) values ('P1','螺丝','6901','M6','个','0001','五金',1,2.5,3,4,5,6,'N'),"
                "('P2','螺母','6902','M8','个','0001','五金',1,4,5,6,7,8,'N'),"
                "('P3','垫片','7903','M9','个','0001','五金',1,4,5,6,7,8,'N')"),
            {});
        run(QStringLiteral("insert into sp_ryb (rybh,ryxm,ryty) values ('R1','张三','N'),('R2','李四','Y')"), {});
        // W1 has an hsl of 13 and W2 has null, which gives tests both cases.
        run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,dz,dh,cz,hsl,ty) values "
                           "('W1','甲单位','北京路1号','010-1','010-2','13','N'),"
                           "('W2','乙单位','上海路2号','021-1','021-2',null,'N')"),
            {});
        run(QStringLiteral("insert into sp_wldw_lxrb (id,wldwbh,xm,bm,lxdh) values "
                           "(5,'W1','陈平','财务部','138'),(7,'W2','王五','采购部','139')"),
            {});
        run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('C1','总仓'),('C2','分仓')"), {});
        run(QStringLiteral("insert into sp_bmb (bmbh,bmmc) values ('0001','仓管部'),('0002','销售部')"), {});
    }
    void TearDown() override {
        // The QPointer is null when the editor is already gone, and deleting null does nothing.
        delete m_editor.data();
        LoggedInTest::TearDown();
    }

    // The new editor (no document) or the modify editor of djbh, shown; numbers on 1 March 2026.
    frames::DocumentEditorFrame* editor(frames::DocumentType t, const QString& djbh = {}) {
        // Pointers from an earlier call to this method dangle from here on.
        delete m_editor.data();
        const QString cls = frames::documentType(t).className(djbh.isEmpty() ? u"gladd" : u"glupdate");
        const shell::FormFactory* f = shell::findForm(cls);
        // ASSERT_NE can't be used in a function that returns a value, so a failure is recorded and
        // null returned; callers must check for it.
        EXPECT_NE(f, nullptr) << cls.toStdString();
        if (!f) return nullptr;
        m_editor = qobject_cast<frames::DocumentEditorFrame*>(f->create());
        EXPECT_NE(m_editor.data(), nullptr) << cls.toStdString();
        if (!m_editor) return nullptr;
        // Set before the document and before showing, so that numbers don't depend on the day the
        // tests run.
        m_editor->setNumberDate(QDate(2026, 3, 1));
        if (!djbh.isEmpty()) m_editor->setDocument(djbh);
        m_editor->show();
        return m_editor;
    }

    static void addLine(frames::DocumentEditorFrame& e, const QString& spbh) {
        e.Edit5->setText(spbh);
        // Calls the click handler directly, with no mouse event.
        e.SpeedButton7Click();
    }
    // A product row as a picker hands it over under one of the editor's caller codes.
    static frames::LineOutcome pick(frames::DocumentEditorFrame& e, frames::PickerChannel channel, int code,
                                    const QString& spbh) {
        db::Query q;
        q.sql().add(QStringLiteral("select * from sp_spb where spbh=:a"));
        q.paramByName("a").setValue(spbh);
        q.open();
        QVariantMap row;
        for (const QString& f : q.fieldNames())
            row.insert(f, q.fieldByName(f).value());
        // No picker window opens: the row goes straight to addProductLine under the route the
        // editor itself hands over, so a wrong route shows in the outcome.
        const frames::HandOver h = e.handOver(channel, code);
        return frames::addProductLine(h.route(), e, row, &e);
    }
    static bool type(frames::DocumentEditorFrame& e, int row, const char* field, const QVariant& text) {
        // This is the column's place in the grid, whereas cell() uses the field's place in the
        // dataset.
        const int col = e.DBGridEh1->columnIndex(QString::fromLatin1(field));
        EXPECT_GE(col, 0) << field;
        QAbstractItemModel* m = e.DBGridEh1->model();
        return m->setData(m->index(row, col), text, Qt::EditRole);
    }
    static QVariant cell(frames::DocumentEditorFrame& e, int row, const char* field) {
        return e.ClientDataSet1->value(row, e.ClientDataSet1->fieldIndex(field));
    }
    static QStringList gridTitles(frames::DocumentEditorFrame& e) {
        QStringList titles;
        for (const grid::DBGrid::Column& c : e.DBGridEh1->columns())
            titles << c.title;
        return titles;
    }
    // A bar-code fragment typed in 条形码% and added as a clerk does: the caller code and the row
    // count of the product picker it opened, or {0, 0} when none opened.
    std::pair<int, int> addByBarcode(frames::DocumentEditorFrame& e, const QString& fragment) {
        std::pair<int, int> shown{0, 0};
        // Runs while the click below is still in progress. Rejected closes the picker without a
        // choice, and a picker that was handed nothing reports -1 as its code.
        rec->onModal([&](QDialog* d) {
            shown.first = handedCode(d);
            if (auto* q = d->findChild<db::Query*>(QStringLiteral("ADOQuery1"))) shown.second = q->recordCount();
            return int(QDialog::Rejected);
        });
        // An spbh left in Edit5 would compete with the fragment.
        e.Edit5->clear();
        e.Edit7->setText(fragment);
        e.SpeedButton7Click();
        // The handler refers to the local shown, so it must be gone before this method returns.
        rec->onModal({});
        return shown;
    }
    // The named header boxes Tab stops at, in the order Tab reaches them.
    static QStringList headerTabStops(frames::DocumentEditorFrame& e) {
        QWidget* panel = e.findChild<QWidget*>(QStringLiteral("Panel2"));
        QStringList stops;
        if (!panel) return stops;
        QWidget* w = panel;
        // The focus chain is a ring, so the walk normally ends back at the panel; the bound stops
        // it if it never gets there.
        for (int i = 0; i < 500; ++i) {
            w = w->nextInFocusChain();
            if (w == panel) break;
            // Names starting with qt_ belong to Qt's inner widgets, such as the line edit in a
            // spin box. isVisibleTo asks about visibility relative to the editor, so the answer
            // doesn't depend on the window being on screen.
            if (!panel->isAncestorOf(w) || w->objectName().isEmpty() || w->objectName().startsWith(u"qt_") ||
                !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(&e) ||
                stops.contains(w->objectName()))
                continue;
            stops << w->objectName();
        }
        return stops;
    }
    QString messages() const { return rec->texts().join(QLatin1Char('|')); }
    // The rows of a statement, each row's columns joined by spaces.
    static QStringList rows(const QString& sql) {
        db::Query q;
        q.sql().add(sql);
        q.open();
        QStringList out;
        for (int r = 0; r < q.recordCount(); ++r) {
            QStringList cols;
            // Null reads as a word to keep it apart from empty text: selecting wldwbh,hsl for W2
            // gives "W2 null".
            for (int c = 0; c < q.fieldCount(); ++c)
                cols << (q.value(r, c).isNull() ? QStringLiteral("null") : q.value(r, c).toString());
            out << cols.join(QLatin1Char(' '));
        }
        return out;
    }
    // Gives the whole first row, so select one column; no rows give an empty string.
    static QString scalar(const QString& sql) { return rows(sql).value(0); }

    QPointer<frames::DocumentEditorFrame> m_editor;
};
