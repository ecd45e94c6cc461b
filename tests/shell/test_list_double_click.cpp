// A double click anywhere on a document list's upper grid is "修改&E": on an empty list it
// says there is nothing to modify, below the last row of a list it modifies the current document.
#include "frames/document_list.h"
#include "frames/document_types.h"
#include "platform/grid/dbgrid.h"
#include "shell/form_registry.h"
#include "support/logintest.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

namespace {

using frames::DocumentListFrame;
using frames::DocumentTypeRow;

// The modify editor each type's list opens, by the type's code.
const std::pair<const char*, const char*> kModifyEditors[] = {
    {"cgdd", "Tsp_cgddglupdate_frm"}, {"cgzh", "Tsp_cgzhglupdate_frm"},   {"cghh", "Tsp_cghhglupdate_frm"},
    {"xsch", "Tsp_xschglupdate_frm"}, {"xsdd", "Tsp_xsddglupdate_frm"},   {"xsbj", "Tsp_xsbjglupdate_frm"},
    {"xshh", "Tsp_xshhglupdate_frm"}, {"xsth", "Tsp_xsthglupdate_frm"},   {"skd", "Tsp_skdglupdate_frm"},
    {"fkd", "Tsp_fkdglupdate_frm"},   {"qtrk", "Tsp_qtrkglupdate_frm"},   {"qtck", "Tsp_qtckglupdate_frm"},
    {"spbs", "Tsp_spbsglupdate_frm"}, {"spby", "Tsp_spbyglupdate_frm"},   {"spdb", "Tsp_spdbglupdate_frm"},
    {"sppd", "Tsp_sppdglupdate_frm"}, {"jrd", "Tsp_jrdglupdate_frm"},     {"jrghd", "Tsp_jrghdglupdate_frm"},
    {"jcd", "Tsp_jcdglupdate_frm"},   {"jcghd", "Tsp_jcghdglupdate_frm"}, {"hzd", "Tsp_hzdglupdate_frm"},
    {"zsd", "Tsp_zsdglupdate_frm"},   {"lyd", "Tsp_lydglupdate_frm"},     {"lyghd", "Tsp_lyghdglupdate_frm"},
};

// A type missing from the table fails the test at once, and the empty name returned can't match an
// opened dialog either. A new document type therefore needs its row above.
QString modifyEditorOf(const DocumentTypeRow& t) {
    for (const auto& [code, editor] : kModifyEditors)
        if (t.code == QLatin1String(code)) return QString::fromLatin1(editor);
    ADD_FAILURE() << "no modify editor expected for " << t.code.toStdString();
    return {};
}

class ListDoubleClick : public LoggedInTest {
protected:
    // The list goes first, then the modal handler is taken away, because it refers to local
    // variables of a test that has ended.
    void TearDown() override {
        delete list.data();
        rec->onModal({});
        LoggedInTest::TearDown();
    }
    // Replaces the list opened before, so only one exists at a time. Its checks don't stop the
    // test; a null result does, through the ASSERT in the caller.
    DocumentListFrame* open(const DocumentTypeRow& t) {
        delete list.data();
        const shell::FormFactory* f = shell::findForm(t.className(u"gl"));
        EXPECT_NE(f, nullptr) << t.code.toStdString();
        list = f ? qobject_cast<DocumentListFrame*>(f->create()) : nullptr;
        EXPECT_NE(list.data(), nullptr) << t.code.toStdString();
        if (!list) return nullptr;
        // A fixed size leaves empty room under two rows, which the second test clicks into.
        list->resize(1000, 700);
        list->show();
        QApplication::processEvents();
        return list;
    }
    // Double-clicks the upper grid's cells area at y, over its first column.
    static void doubleClick(grid::DBGrid* g, int y) {
        // Frozen columns are a view of their own on top of the grid. With one showing, x goes 20
        // pixels past its right edge; otherwise it would hit that view and not the viewport.
        const int x = g->frozenView()->isVisible() ? g->frozenView()->width() + 20 : 40;
        // It begins with a click.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(x, y));
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, QPoint(x, y));
        QApplication::processEvents();
    }
    QPointer<DocumentListFrame> list;
};

TEST_F(ListDoubleClick, OnAnEmptyListSaysThereIsNothingToModify) {
    for (const DocumentTypeRow& t : frames::documentTypes()) {
        SCOPED_TRACE(t.code.toStdString());
        DocumentListFrame* l = open(t);
        ASSERT_NE(l, nullptr);
        // An empty list is the precondition here; with a document in it the same click would open
        // an editor.
        ASSERT_TRUE(l->ADOQuery1->isEmpty());
        int opened = 0;
        // Answers a modal dialog at once with Rejected, so a dialog opened by mistake is counted
        // and doesn't block the run.
        rec->onModal([&](QDialog*) {
            ++opened;
            return int(QDialog::Rejected);
        });
        rec->clear();
        // A third of the way down is inside the cells area, where no row lies.
        doubleClick(l->DBGridEh1, l->DBGridEh1->viewport()->height() / 3);
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("没有要修改的数据!")});
        EXPECT_EQ(opened, 0);
    }
}

TEST_F(ListDoubleClick, BelowTheLastRowModifiesTheCurrentDocument) {
    for (const DocumentTypeRow& t : frames::documentTypes()) {
        SCOPED_TRACE(t.code.toStdString());
        // Two documents, so that the current one and the last one can be told apart.
        for (const char* djbh : {"T1", "T2"})
            run(QStringLiteral("insert into %1 (djbh,sfsh,sfzf) values (:a,'N','N')").arg(t.headerTable),
                {QString::fromLatin1(djbh)});
        DocumentListFrame* l = open(t);
        ASSERT_NE(l, nullptr);
        grid::DBGrid* g = l->DBGridEh1;
        ASSERT_EQ(l->ADOQuery1->recordCount(), 2);
        // Row 1 is the last of the two, counted from 0.
        const QRect last = g->visualRect(g->model()->index(1, g->columnIndex(QStringLiteral("djbh"))));
        ASSERT_TRUE(last.isValid());
        // One row height under the last row: with a bottom of 59 and a height of 20, y is 79,
        // where a third row would end.
        const int below = last.bottom() + last.height();
        ASSERT_LT(below, g->viewport()->height() - 2 * last.height()); // clear of the footer
        QStringList opened;
        QString current;
        rec->onModal([&](QDialog* d) {
            opened << QString::fromLatin1(d->metaObject()->className());
            // Read while the editor is open, as this is the moment that decides which document is
            // modified.
            current = l->ADOQuery1->fieldByName(QStringLiteral("djbh")).asString();
            return int(QDialog::Rejected);
        });
        // Taken before the click, to show that clicking empty room doesn't move the list to
        // another document.
        const QString before = l->ADOQuery1->fieldByName(QStringLiteral("djbh")).asString();
        rec->clear();
        doubleClick(g, below);
        EXPECT_TRUE(rec->messages().isEmpty()) << rec->texts().join(u'|').toStdString();
        // Exactly one dialog, and of the class that belongs to this type.
        EXPECT_EQ(opened, QStringList{modifyEditorOf(t)});
        EXPECT_EQ(current, before);
    }
}

} // namespace
