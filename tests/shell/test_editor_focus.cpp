// Every document editor keeps the user in a cell whose typed figure its line refused, editing,
// whether Enter or Tab left the cell: the next key typed goes to that cell, never to the date.
#include "frames/document_editor.h"
#include "frames/document_types.h"
#include "platform/db/memtable.h"
#include "platform/grid/dbgrid.h"
#include "shell/form_registry.h"
#include "support/logintest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using frames::DocumentEditorFrame;
using frames::DocumentTypeRow;
using frames::LineShape;

// The figure a clerk types first in a line of the shape, and the key naming the line.
const char* typedFigure(LineShape s) {
    // The name returned serves both as a column of the line table in the insert and as a field of
    // the grid, so it must exist in both. Shapes without a case of their own use the quantity.
    switch (s) {
    case LineShape::Count:
        return "pdsl";
    case LineShape::Settlement:
        return "bckje";
    default:
        return "sl";
    }
}

// Runs the same refusal for one role per parameter: "gladd" builds a new document in memory,
// "glupdate" opens one written to the database beforehand. The fixture holds the editor in a
// QPointer, which turns null if the window is destroyed elsewhere, so deleting it again does no
// harm.
class EditorFocus : public LoggedInTest, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        // The editor goes first, while the modal callback and the logged-in fixture it was built
        // under are still in place.
        delete editor.data();
        rec->onModal({});
        LoggedInTest::TearDown();
    }
    QPointer<DocumentEditorFrame> editor;
};

TEST_P(EditorFocus, ARefusedFigureKeepsTheUserInItsCellForEnterAndTab) {
    const QString role = QString::fromLatin1(GetParam());
    const bool isNew = role == u"gladd";
    run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('C1','总仓')"), {});
    // An editor that asks for its warehouse first gets this one.
    rec->onModal([](QDialog* d) {
        auto* name = d->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        auto* ok = d->findChild<QAbstractButton*>(QStringLiteral("SpeedButton1"));
        // A dialog without both controls is not the warehouse question and is refused, so an
        // unexpected one cannot block the run.
        if (!name || !ok) return int(QDialog::Rejected);
        name->setEditText(QStringLiteral("总仓"));
        ok->click();
        // The dialog's own result is passed on, so the choice counts only if its button accepted
        // it.
        return d->result();
    });
    // A failed ASSERT leaves the whole test, so the document types after the failing one are not
    // tried in that run.
    for (const DocumentTypeRow& t : frames::documentTypes()) {
        const QString cls = t.className(role);
        const shell::FormFactory* f = shell::findForm(cls);
        ASSERT_NE(f, nullptr) << cls.toStdString();
        const char* field = typedFigure(t.lines);
        // Settlement lines are keyed by dh and all other shapes by spbh; the insert and the
        // appended line both use this key.
        const QString key = t.lines == LineShape::Settlement ? QStringLiteral("dh") : QStringLiteral("spbh");
        // Written once per type, outside the key loop, since both passes open the same T1.
        if (!isNew) {
            run(QStringLiteral("insert into %1 (djbh,sfsh,sfzf) values ('T1','N','N')").arg(t.headerTable), {});
            run(QStringLiteral("insert into %1 (djbh,%2,%3) values ('T1','P1',1)").arg(t.lineTable, key, field),
                {});
        }
        for (const Qt::Key press : {Qt::Key_Return, Qt::Key_Tab}) {
            SCOPED_TRACE(cls.toStdString() + (press == Qt::Key_Tab ? " Tab" : " Enter"));
            // Each key starts with a fresh editor, so the figure accepted under Enter is not in
            // the grid when Tab is tried.
            delete editor.data();
            editor = qobject_cast<DocumentEditorFrame*>(f->create());
            ASSERT_NE(editor.data(), nullptr);
            if (!isNew) editor->setDocument(QStringLiteral("T1"));
            editor->show();
            QApplication::setActiveWindow(editor);
            QCoreApplication::processEvents();
            grid::DBGrid* g = editor->DBGridEh1;
            // Some new editors start with a locked grid; this button opens it, and any warehouse
            // question it raises is answered by the callback above.
            if (isNew && g->isReadOnly()) editor->SpeedButton1Click();
            ASSERT_FALSE(g->isReadOnly());
            db::MemTable* lines = editor->ClientDataSet1;
            if (isNew) {
                // The line is put straight into the table with only its key filled, so the refused
                // text is the first figure entered in it.
                lines->append();
                lines->fieldByName(key).setAsString(QStringLiteral("P1"));
                lines->post();
            }
            ASSERT_GE(lines->recordCount(), 1);
            const int col = g->columnIndex(QString::fromLatin1(field));
            ASSERT_GE(col, 0) << field;
            const QModelIndex cell = g->model()->index(0, col);
            rec->clear();
            g->setFocus();
            g->setCurrentIndex(cell);
            g->edit(cell);
            // Opening the cell moves the focus to its line edit, which is how the editor is
            // reached here.
            auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(box, nullptr);
            box->setText(QStringLiteral("abc"));
            QTest::keyClick(box, press);
            // Two rounds, so that work queued while the first one runs is also done before the
            // checks.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            // Exactly one message: the refusal must be told, and not a second time when the cell
            // is opened again.
            EXPECT_EQ(rec->messages().size(), 1) << rec->texts().join(u'|').toStdString();
            EXPECT_EQ(g->currentIndex(), cell);
            // Looked up afresh, because the earlier box may have been closed and replaced by
            // another editor.
            auto* again = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(again->parentWidget(), g->viewport()); // a cell editor, not a header box
            // The next digit typed goes into the cell.
            QTest::keyClick(again, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(again, QStringLiteral("3"));
            QTest::keyClick(again, Qt::Key_Return);
            QCoreApplication::processEvents();
            // Read from the table behind the grid, which proves that the figure reached the line
            // and is not just shown in the cell.
            EXPECT_DOUBLE_EQ(lines->value(0, lines->fieldIndex(field)).toDouble(), 3.0);
            // Still the one refusal from before, so the 3 was taken without a further message.
            EXPECT_EQ(rec->messages().size(), 1);
        }
    }
}

// The role doubles as the test's name, so a new value may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Editors, EditorFocus, ::testing::Values("gladd", "glupdate"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

} // namespace
