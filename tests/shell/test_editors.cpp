// What every document editor of the editor frame does alike: the focus after a refused figure,
// and text boxes and cells that take no more than their columns hold.
#include "frames/document_editor.h"
#include "frames/document_types.h"
#include "frames/text_limits.h"
#include "platform/db/memtable.h"
#include "platform/grid/dbgrid.h"
#include "shell/form_registry.h"
#include "support/logintest.h"
#include "support/modal_dialog.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

using frames::DocumentEditorFrame;
using frames::DocumentTypeRow;
using frames::LineShape;

// The figure a clerk types first in a line of the shape.
const char* typedFigure(LineShape s) {
    switch (s) {
    case LineShape::Count:
        return "pdsl";
    case LineShape::Settlement:
        return "bckje";
    default:
        return "sl";
    }
}

class Editors : public LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('C1','总仓')"), {});
        // An editor that asks for its warehouse first gets this one.
        rec->onModal(chooseWarehouse(QStringLiteral("总仓")));
    }
    void TearDown() override {
        delete editor.data();
        rec->onModal({});
        LoggedInTest::TearDown();
    }
    DocumentEditorFrame* open(const QString& cls) {
        const shell::FormFactory* f = shell::findForm(cls);
        EXPECT_NE(f, nullptr) << cls.toStdString();
        delete editor.data();
        editor = f ? qobject_cast<DocumentEditorFrame*>(f->create()) : nullptr;
        EXPECT_NE(editor.data(), nullptr) << cls.toStdString();
        if (!editor) return nullptr;
        editor->show();
        QApplication::setActiveWindow(editor);
        QCoreApplication::processEvents();
        return editor;
    }
    QPointer<DocumentEditorFrame> editor;
};

// An editor with lines, and what the user finds after a refused figure.
class LineFocus : public Editors {
protected:
    // Writes document T1 of the type, unapproved, with lines P1, P2, … of figure 1.
    void writeDocument(const DocumentTypeRow& t, int count) {
        run(QStringLiteral("insert into %1 (djbh,sfsh,sfzf) values ('T1','N','N')").arg(t.headerTable), {});
        for (int i = 1; i <= count; ++i)
            run(QStringLiteral("insert into %1 (djbh,%2,%3) values ('T1',:k,1)")
                    .arg(t.lineTable, lineKey(t), typedFigure(t.lines)),
                {QStringLiteral("P%1").arg(i)});
    }
    // Opens the type's editor of the role ("gladd" or "glupdate", on T1), its line grid open for
    // editing; a new editor gets lines P1, P2, … appended. Null on failure.
    grid::DBGrid* openEditor(const DocumentTypeRow& t, const QString& role, int appended) {
        const bool isNew = role == u"gladd";
        const QString key = lineKey(t);
        delete editor.data();
        const shell::FormFactory* f = shell::findForm(t.className(role));
        editor = f ? qobject_cast<DocumentEditorFrame*>(f->create()) : nullptr;
        if (!editor) return nullptr;
        if (!isNew) editor->setDocument(QStringLiteral("T1"));
        editor->show();
        QApplication::setActiveWindow(editor);
        QCoreApplication::processEvents();
        grid::DBGrid* g = editor->DBGridEh1;
        if (isNew && g->isReadOnly()) editor->SpeedButton1Click();
        if (g->isReadOnly()) return nullptr;
        if (isNew) {
            db::MemTable* lines = editor->ClientDataSet1;
            for (int i = 1; i <= appended; ++i) {
                lines->append();
                lines->fieldByName(key).setAsString(QStringLiteral("P%1").arg(i));
                lines->post();
            }
        }
        return g;
    }
    // Clicks (or only presses) the cell where the mouse would: on whatever lies over it there,
    // the frozen columns' own view for the product number.
    static void clickCell(grid::DBGrid* g, const QModelIndex& cell, bool release = true) {
        const QPoint at = g->viewport()->mapToGlobal(g->visualRect(cell).center());
        QWidget* under = QApplication::widgetAt(at);
        ASSERT_NE(under, nullptr);
        if (release)
            QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFromGlobal(at));
        else
            QTest::mousePress(under, Qt::LeftButton, {}, under->mapFromGlobal(at));
    }
    static QString lineKey(const DocumentTypeRow& t) {
        return t.lines == LineShape::Settlement ? QStringLiteral("dh") : QStringLiteral("spbh");
    }
    // The refused cell is open again, its editor holds the focus, and the next figure typed
    // goes into it.
    void expectOpenAgain(grid::DBGrid* g, const QModelIndex& cell, const char* field) {
        EXPECT_EQ(rec->messages().size(), 1) << rec->texts().join(u'|').toStdString();
        EXPECT_EQ(g->currentIndex(), cell);
        auto* again = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->parentWidget(), g->viewport()); // a cell editor, not a header box
        QTest::keyClick(again, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(again, QStringLiteral("3"));
        QTest::keyClick(again, Qt::Key_Return);
        QCoreApplication::processEvents();
        db::MemTable* lines = editor->ClientDataSet1;
        EXPECT_DOUBLE_EQ(lines->value(cell.row(), lines->fieldIndex(field)).toDouble(), 3.0);
        EXPECT_EQ(rec->messages().size(), 1);
    }
};

class EditorFocus : public LineFocus, public ::testing::WithParamInterface<const char*> {};

TEST_P(EditorFocus, ARefusedFigureKeepsTheUserInItsCellForEnterAndTab) {
    const QString role = QString::fromLatin1(GetParam());
    for (const DocumentTypeRow& t : frames::documentTypes()) {
        const QString cls = t.className(role);
        ASSERT_NE(shell::findForm(cls), nullptr) << cls.toStdString();
        const char* field = typedFigure(t.lines);
        const bool isNew = role == u"gladd";
        if (!isNew) writeDocument(t, 1);
        for (const Qt::Key press : {Qt::Key_Return, Qt::Key_Tab}) {
            SCOPED_TRACE(cls.toStdString() + (press == Qt::Key_Tab ? " Tab" : " Enter"));
            grid::DBGrid* g = openEditor(t, role, isNew ? 1 : 0);
            ASSERT_NE(g, nullptr);
            db::MemTable* lines = editor->ClientDataSet1;
            ASSERT_GE(lines->recordCount(), 1);
            const int col = g->columnIndex(QString::fromLatin1(field));
            ASSERT_GE(col, 0) << field;
            const QModelIndex cell = g->model()->index(0, col);
            rec->clear();
            g->setFocus();
            g->setCurrentIndex(cell);
            g->edit(cell);
            auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(box, nullptr);
            box->setText(QStringLiteral("abc"));
            QTest::keyClick(box, press);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            expectOpenAgain(g, cell, field);
        }
    }
}

// A click on another cell (of another line, or of the same line) or Down after letters in a
// figure leave the user in the refused cell as Enter and Tab do; the other cell stays as it was.
TEST_F(LineFocus, ARefusedFigureKeepsTheUserInItsCellWhenAnotherCellIsClickedOrDownPressed) {
    const struct {
        frames::DocumentType type;
        const char* role;
    } cases[] = {{frames::DocumentType::Cgzh, "gladd"},   {frames::DocumentType::Xsch, "glupdate"},
                 {frames::DocumentType::Spdb, "gladd"},   {frames::DocumentType::Sppd, "glupdate"},
                 {frames::DocumentType::Fkd, "gladd"},    {frames::DocumentType::Lyd, "glupdate"},
                 {frames::DocumentType::Xsbj, "glupdate"}};
    // PressOnly: the button goes up over the message box, which takes the release.
    enum Away { ClickAnotherLine, ClickTheSameLine, PressOnly, Down };
    for (const auto& c : cases) {
        const DocumentTypeRow& t = frames::documentType(c.type);
        const QString role = QString::fromLatin1(c.role);
        const char* field = typedFigure(t.lines);
        for (const Away away : {ClickAnotherLine, ClickTheSameLine, PressOnly, Down}) {
            SCOPED_TRACE(t.className(role).toStdString() + " way " + std::to_string(int(away)));
            run(QStringLiteral("delete from %1").arg(t.lineTable), {});
            run(QStringLiteral("delete from %1").arg(t.headerTable), {});
            const bool isNew = role == u"gladd";
            if (!isNew) writeDocument(t, 2);
            grid::DBGrid* g = openEditor(t, role, isNew ? 2 : 0);
            ASSERT_NE(g, nullptr);
            db::MemTable* lines = editor->ClientDataSet1;
            ASSERT_EQ(lines->recordCount(), 2);
            const int col = g->columnIndex(QString::fromLatin1(field));
            ASSERT_GE(col, 0) << field;
            const QModelIndex cell = g->model()->index(0, col);
            const QModelIndex other = away == ClickTheSameLine ? g->model()->index(0, g->columnIndex(lineKey(t)))
                                                               : g->model()->index(1, col);
            ASSERT_TRUE(other.isValid());
            const QString before = g->displayText(other.row(), other.column());
            if (away == ClickTheSameLine) { // the product number stands in the frozen columns
                EXPECT_EQ(QApplication::widgetAt(g->viewport()->mapToGlobal(g->visualRect(other).center())),
                          g->frozenView()->viewport());
            }
            rec->clear();
            // Clicked, then typed into: the first letter opens the cell.
            clickCell(g, cell);
            QCoreApplication::processEvents();
            ASSERT_EQ(g->currentIndex(), cell);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
            auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(box, nullptr);
            QTest::keyClicks(box, QStringLiteral("bc"));
            ASSERT_EQ(box->text(), QStringLiteral("abc"));
            if (away == Down)
                QTest::keyClick(box, Qt::Key_Down);
            else if (away == PressOnly)
                clickCell(g, other, false);
            else
                clickCell(g, other);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            EXPECT_EQ(lines->currentRow(), 0);
            expectOpenAgain(g, cell, field);
            EXPECT_EQ(g->displayText(other.row(), other.column()), before);
            // With the figure mended, the next click goes where it is aimed, and is a click.
            QSignalSpy clicked(g, &QAbstractItemView::clicked),
                frozenClicked(g->frozenView(), &QAbstractItemView::clicked);
            clickCell(g, other);
            QCoreApplication::processEvents();
            EXPECT_EQ(g->currentIndex(), other);
            EXPECT_EQ(clicked.count() + frozenClicked.count(), 1);
            EXPECT_EQ(lines->currentRow(), other.row());
        }
    }
}

// Up, PageUp and PageDown after letters in a figure keep the user in the cell as Down does;
// Esc then gives the cell its old figure back, and the keys move on again; a window closed with
// the refused cell open asks its one question and tells the refusal no second time.
TEST_F(LineFocus, AfterARefusedFigureEscGivesTheOldOneBackAndClosingAsksOnce) {
    for (const frames::DocumentType type : {frames::DocumentType::Cgzh, frames::DocumentType::Xsch}) {
        const DocumentTypeRow& t = frames::documentType(type);
        const char* field = typedFigure(t.lines);
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_PageUp, Qt::Key_PageDown}) {
            SCOPED_TRACE(t.className(QStringLiteral("glupdate")).toStdString() + " key " +
                         std::to_string(int(key)));
            run(QStringLiteral("delete from %1").arg(t.lineTable), {});
            run(QStringLiteral("delete from %1").arg(t.headerTable), {});
            writeDocument(t, 3);
            grid::DBGrid* g = openEditor(t, QStringLiteral("glupdate"), 0);
            ASSERT_NE(g, nullptr);
            db::MemTable* lines = editor->ClientDataSet1;
            ASSERT_EQ(lines->recordCount(), 3);
            const int col = g->columnIndex(QString::fromLatin1(field));
            ASSERT_GE(col, 0);
            const QModelIndex cell = g->model()->index(1, col);
            const QString before = g->displayText(1, col);
            const auto refuse = [&] {
                rec->clear();
                clickCell(g, cell);
                QCoreApplication::processEvents();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
                auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                ASSERT_NE(box, nullptr);
                QTest::keyClicks(box, QStringLiteral("bc"));
                QTest::keyClick(box, key);
                QCoreApplication::processEvents();
                QCoreApplication::processEvents();
                EXPECT_EQ(rec->messages().size(), 1) << rec->texts().join(u'|').toStdString();
                EXPECT_EQ(g->currentIndex(), cell);
                EXPECT_EQ(lines->currentRow(), 1);
            };
            refuse();
            auto* again = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(again, nullptr);
            ASSERT_EQ(again->parentWidget(), g->viewport());
            QTest::keyClick(again, Qt::Key_Escape);
            QCoreApplication::processEvents();
            EXPECT_EQ(rec->messages().size(), 1) << rec->texts().join(u'|').toStdString();
            for (const QLineEdit* open : g->viewport()->findChildren<QLineEdit*>())
                EXPECT_FALSE(open->isVisible()); // closed, not yet deleted
            EXPECT_EQ(QApplication::focusWidget(), g);
            EXPECT_DOUBLE_EQ(lines->value(1, lines->fieldIndex(QString::fromLatin1(field))).toDouble(), 1.0);
            EXPECT_EQ(g->displayText(1, col), before);
            QTest::keyClick(g, Qt::Key_Down);
            QCoreApplication::processEvents();
            EXPECT_EQ(lines->currentRow(), 2);
            // Refused again and the window closed: only its own question is asked.
            refuse();
            rec->clear();
            rec->answerYes();
            editor->close();
            QCoreApplication::processEvents();
            EXPECT_LE(rec->messages().size(), 1) << rec->texts().join(u'|').toStdString();
            EXPECT_EQ(rec->texts().count(QStringLiteral("数据没有保存,真的要退出吗?")), rec->messages().size());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Editors, EditorFocus, ::testing::Values("gladd", "glupdate"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// Each figure of every editor's lines shows the mask of its kind (three quantity, four price
// and two amount places here, so that no kind passes for another): in its cell, in the sum
// under it and in the line buffer a print layout object without a mask of its own reads.
TEST_F(Editors, EveryLineFigureShowsTheMaskOfItsKind) {
    sp_sz.sn = DecimalMask(3);
    sp_sz.dj = DecimalMask(4);
    sp_sz.ze = DecimalMask(2);
    const QString quantity = QStringLiteral("0.###"), price = QStringLiteral("0.####"),
                  amount = QStringLiteral("0.##");
    const auto figures = [&](LineShape s) -> QList<std::pair<const char*, QString>> {
        switch (s) {
        case LineShape::Priced:
            return {{"sl", quantity}, {"dj", price}, {"je", amount}};
        case LineShape::QuantityOnly:
            return {{"sl", quantity}};
        case LineShape::Count:
            return {{"kcsl", quantity}, {"pdsl", quantity}, {"dj", price},
                    {"qcsl", quantity}, {"sysl", quantity}, {"qcje", amount},
                    {"kcje", amount},   {"pdje", amount},   {"syje", amount}};
        case LineShape::Settlement:
            return {{"ze", amount}, {"yje", amount}, {"wje", amount}, {"bckje", amount}, {"hsje", amount}};
        }
        return {};
    };
    for (const DocumentTypeRow& t : frames::documentTypes()) {
        for (const char* role : {"gladd", "glupdate"}) {
            const QString cls = t.className(QString::fromLatin1(role));
            SCOPED_TRACE(cls.toStdString());
            DocumentEditorFrame* e = open(cls);
            ASSERT_NE(e, nullptr);
            const grid::DBGrid& g = *e->DBGridEh1;
            const db::MemTable& lines = *e->ClientDataSet1;
            QStringList masked;
            for (const auto& [name, mask] : figures(t.lines)) {
                const QString field = QString::fromLatin1(name);
                masked << field;
                const int c = g.columnIndex(field);
                ASSERT_GE(c, 0) << name;
                const grid::DBGrid::Column& col = g.columns()[c];
                EXPECT_EQ(col.displayFormat.toStdString(), mask.toStdString()) << name;
                if (col.footerKind2 == grid::DBGrid::Column::Sum) {
                    EXPECT_EQ(col.footerFormat2.toStdString(), mask.toStdString()) << name;
                }
                EXPECT_EQ(lines.fieldDef(lines.fieldIndex(field)).displayFormat.toStdString(), mask.toStdString())
                    << name;
            }
            // No other shown column is a number without a mask.
            for (const grid::DBGrid::Column& col : g.columns()) {
                const int f = lines.fieldIndex(col.fieldName);
                if (f >= 0 && db::isNumberType(lines.fieldDef(f).type)) {
                    EXPECT_TRUE(masked.contains(col.fieldName)) << col.fieldName.toStdString();
                }
            }
        }
    }
}

} // namespace
