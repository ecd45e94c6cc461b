/*
 * Drives the document editor window as a user would, over a real database, and compares what it
 * shows, asks and writes. The fixture's tests build an editor from a descriptor made by
 * fixtureType() or shapedType(), enter lines through its boxes and grid, save with
 * SpeedButton2Click() and read the tables back. The recorder rec answers questions and keeps the
 * messages, so an answer must be set before the click that asks. Some tests open a second
 * connection to change tables between saves. One test needs no window and checks the descriptors
 * built from the document types' rows.
 */
#include "frames/document_editor.h"
#include "frames/document_events.h"
#include "platform/db/error.h"
#include "platform/db/memtable.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/grid/dbgrid.h"
#include "support/logintest.h"
#include "support/screen_checks.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace {

using frames::DocumentEditorDescriptor;
using frames::DocumentEditorFrame;
using frames::LineField;

// A document type of the tests' own over the receipt tables: priced lines, one warehouse.
DocumentEditorDescriptor fixtureType() {
    DocumentEditorDescriptor d;
    d.className = QStringLiteral("Tsp_fixturegladd_frm");
    d.caption = QStringLiteral("添加测试单");
    d.headerTable = QStringLiteral("sp_cgzhb");
    d.lineTable = QStringLiteral("sp_cgzhjlb");
    // Saved numbers are this code, the date as yymmdd and a four-digit counter: the first document
    // of 25 December 2025 is TT2512250001.
    d.numberCode = QStringLiteral("TT");
    d.numberName = QStringLiteral("测试单");
    // Settings are looked up under this prefix; the department test stores its setting as
    // fixture_sqbm.
    d.settingsPrefix = QStringLiteral("fixture_");
    d.dateLabel = QStringLiteral("日期");
    // The values are label, empty, notFound and red, in that order.
    d.warehouse = {QStringLiteral("入库仓库"), QStringLiteral("入库仓库不能为空!"),
                   QStringLiteral("入库仓库不存在!"), true};
    d.header << frames::HeaderPart::Warehouse << frames::HeaderPart::PartnerDocument << frames::HeaderPart::Contact
             << frames::HeaderPart::TaxRate << frames::HeaderPart::Settlement;
    d.pickerCaller = 15;
    d.productLines = frames::LineKind::NoBarcode; // its lines keep no bar code
    d.priceFallback = QStringLiteral("spjj");
    // The remark column is built apart because its editable flag has to be set before the list
    // below takes its copy.
    LineField bz = frames::lineField("bz", "备注", 100);
    bz.editable = true;
    // Order counts here, since it is the order of the columns a save writes; one test reverses it
    // on purpose. djbh and spflbh are given no width, yet they belong to what is stored.
    d.lines = {frames::lineField("spbh", "商品编号", 60),
               frames::lineField("spmc", "商品名称", 100),
               frames::lineField("spgg", "商品规格", 60),
               frames::lineField("spflmc", "分类名称", 60),
               frames::lineField("spdwmc", "单位", 60),
               frames::lineFigure("sl", frames::Mask::Quantity, "数量", "总计", frames::Footer::Sum),
               frames::lineFigure("dj", frames::Mask::Price, "单价"),
               bz,
               frames::lineFigure("je", frames::Mask::Amount, "金额", "总额", frames::Footer::Sum),
               frames::lineField("djbh", "单据编号"),
               frames::lineField("spflbh", "分类编号")};
    return d;
}

// A fixture type of another shape: its tables, its line shape and line fields.
DocumentEditorDescriptor shapedType(frames::LineShape shape, const char* header, const char* lines,
                                    QList<LineField> fields) {
    // Starting from the fixture type keeps its number code, settings prefix and date label, so
    // documents of other shapes are numbered TT as well.
    DocumentEditorDescriptor d = fixtureType();
    d.shape = shape;
    d.headerTable = QString::fromLatin1(header);
    d.lineTable = QString::fromLatin1(lines);
    // Without a warehouse part in the header, a save of such a type needs no warehouse to be
    // entered.
    d.header = {frames::HeaderPart::Staff, frames::HeaderPart::Remarks};
    // The document number is added for every shape, because it ties a line to its header. The list
    // is the function's own copy, so the caller's stays as it was.
    fields << frames::lineField("djbh", "单据编号");
    d.lines = fields;
    return d;
}

class EditorFrameTest : public LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        run(QStringLiteral(
                "insert into sp_spb (spbh,spmc,spjj,spty) values ('P1','螺丝',2.5,'N'),('P2','螺母',4,'N')"),
            {});
        // With just these two in the table, 三仓 is an unknown warehouse until a test inserts it.
        run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('CK1','主仓'),('CK2','二仓')"), {});
        run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,ty) values ('G1','甲供应商','N')"), {});
    }
    void TearDown() override {
        // The window has to go while the things the base class set up are still there; the base
        // class takes them down next.
        editor.reset();
        LoggedInTest::TearDown();
    }

    // Builds the new editor and then destroys the one before it, so a reference returned by an
    // earlier call must not be used any more.
    DocumentEditorFrame& open(DocumentEditorDescriptor d = fixtureType()) {
        editor = std::make_unique<DocumentEditorFrame>(std::move(d));
        // The number date is set before show(), which starts the document, so that numbers carry
        // this date and not today's.
        editor->setNumberDate(QDate(2025, 12, 25));
        editor->show();
        editor->activateWindow();
        // Several tests check hasFocus() or type into the focus widget, and Qt gives a widget
        // focus only within the active window. The event pass below lets the activation arrive.
        QApplication::setActiveWindow(editor.get());
        QCoreApplication::processEvents();
        return *editor;
    }
    void addLine(const char* spbh) {
        editor->Edit5->setText(QString::fromLatin1(spbh));
        editor->SpeedButton7Click();
    }
    // A new document in the main warehouse of these products and quantities, not saved yet.
    void enterNew(const QList<std::pair<const char*, int>>& lines) {
        DocumentEditorFrame& e = *editor;
        // The new document is started first, since the boxes and lines filled in afterwards belong
        // to it.
        e.SpeedButton1Click();
        e.ComboBox120->setEditText(QStringLiteral("主仓"));
        for (int i = 0; i < lines.size(); ++i) {
            addLine(lines[i].first);
            // Row i is the line just added. That holds because the new document starts without
            // lines and each product adds one at the end.
            e.DBGridEh1->model()->setData(
                e.DBGridEh1->model()->index(i, e.DBGridEh1->columnIndex(QStringLiteral("sl"))),
                QString::number(lines[i].second), Qt::EditRole);
        }
    }
    // Each saved document as "number:P1x3,P2x4", its lines in the order they were written.
    static QStringList savedDocuments() {
        // The lines are sorted by id in an inner select before group_concat joins them, and '%g'
        // writes 3.0 as 3, which gives P1x3. A document without lines would yield NULL here, as
        // NULL joined with || stays NULL.
        return column(QStringLiteral(
            "select h.djbh||':'||(select group_concat(spbh||'x'||printf('%g',sl),',') from (select spbh,sl from "
            "sp_cgzhjlb l where l.djbh=h.djbh order by l.id)) from sp_cgzhb h order by h.djbh"));
    }

    // Gives the editor's lines these values of field, one a line.
    void setLineCells(const char* field, const QVariantList& values) {
        db::MemTable& lines = *editor->ClientDataSet1;
        const int f = lines.fieldIndex(field);
        // Stops at the shorter of the two: extra values are ignored, and lines without a value
        // keep theirs.
        for (int r = 0; r < lines.recordCount() && r < values.size(); ++r) {
            lines.moveTo(r);
            // Every line is edited and posted by itself, so whatever the dataset does on a post
            // happens here too. The last line written stays the current one.
            lines.edit();
            lines.setCurrentValue(f, values[r]);
            lines.post();
        }
    }
    // What binding each of the editor's line cells writes, as "field=quoted value", line by line.
    QStringList heldCells(const QStringList& fields) {
        db::MemTable& lines = *editor->ClientDataSet1;
        QStringList held;
        // SQLite's quote() shows type as well as value: NULL, '' and 'x' come out differently,
        // where a plain text reading would make the first two look the same.
        db::Statement quoted(conn->handle(), QStringLiteral("select quote(?1)"));
        for (int r = 0; r < lines.recordCount(); ++r)
            for (const QString& f : fields) {
                quoted.bind(1, lines.value(r, lines.fieldIndex(f)));
                EXPECT_TRUE(quoted.step());
                held << f + QLatin1Char('=') + quoted.column(0).toString();
                // SQLite refuses a new value on a statement that has been stepped and not reset,
                // so the reset has to come before the next bind, and after the result is read.
                quoted.reset();
            }
        return held;
    }
    // The stored lines of a document the same way, in the order they were written.
    static QStringList storedCells(const QString& djbh, const QStringList& fields) {
        QStringList stored;
        db::Query q;
        QStringList cols;
        // Builds one expression per field, for bz: 'bz='||quote(bz). The database then returns the
        // very texts heldCells() makes, so the two lists can be compared directly.
        for (const QString& f : fields)
            cols << QStringLiteral("'%1='||quote(%1)").arg(f);
        q.sql().add(QStringLiteral("select %1 from sp_cgzhjlb where djbh=:d order by id")
                        .arg(cols.join(QLatin1Char(','))));
        q.paramByName(QStringLiteral("d")).setValue(djbh);
        q.open();
        for (int r = 0; r < q.recordCount(); ++r)
            for (int c = 0; c < q.fieldCount(); ++c)
                stored << q.value(r, c).toString();
        return stored;
    }

    // Holds the one editor of the running test. open() replaces it, and a test may also set it
    // directly when it needs steps between construction and show().
    std::unique_ptr<DocumentEditorFrame> editor;
};

// A refused figure keeps the user in its cell, editing, whichever key left it.
TEST_F(EditorFrameTest, ARefusedCellValueKeepsTheFocusInThatCell) {
    const struct {
        Qt::Key key;
        const char* field;
        const char* text;
    } cases[] = {{Qt::Key_Return, "sl", "abc"},
                 {Qt::Key_Enter, "sl", "-1"},
                 {Qt::Key_Tab, "sl", "abc"},
                 {Qt::Key_Return, "dj", "x"},
                 {Qt::Key_Tab, "dj", "inf"}};
    DocumentEditorFrame& e = open();
    addLine("P1");
    // The second line gives the focus somewhere to go, so staying in row 0 is a real result.
    addLine("P2");
    grid::DBGrid* g = e.DBGridEh1;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        rec->clear();
        const int col = g->columnIndex(QString::fromLatin1(c.field));
        ASSERT_GE(col, 0);
        const QModelIndex cell = g->model()->index(0, col);
        g->setFocus();
        g->setCurrentIndex(cell);
        g->edit(cell);
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(box, nullptr);
        box->setText(QString::fromLatin1(c.text));
        QTest::keyClick(box, c.key);
        QCoreApplication::processEvents();
        // A second pass picks up what the first may have left queued, before the focus is looked
        // at.
        QCoreApplication::processEvents();
        // Exactly one: a value handed in twice, once by the key and once by the loss of focus,
        // would show two messages.
        EXPECT_EQ(rec->messages().size(), 1);
        EXPECT_EQ(g->currentIndex().row(), 0);
        EXPECT_EQ(g->currentIndex().column(), col);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // Qt makes a cell editor a child of the view's viewport, which tells it apart from the
        // grid itself and from the header boxes.
        EXPECT_EQ(focus->parentWidget(), g->viewport()) << focus->metaObject()->className(); // a cell editor
        EXPECT_NE(focus, e.DateTimePicker1);
        // A good value then leaves the cell as usual.
        auto* again = qobject_cast<QLineEdit*>(focus);
        ASSERT_NE(again, nullptr);
        again->setText(QStringLiteral("2"));
        QTest::keyClick(again, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(rec->messages().size() == 1);
        // A closed editor is hidden at once but deleted later, so it may still be the focus widget
        // for a moment; hence the check on visibility.
        EXPECT_FALSE(QApplication::focusWidget() && QApplication::focusWidget()->parentWidget() == g->viewport() &&
                     QApplication::focusWidget()->isVisible());
        // Row 0 ends every case with a valid 2 in the field, so the next case starts from a good
        // line.
        EXPECT_DOUBLE_EQ(e.ClientDataSet1->value(0, e.ClientDataSet1->fieldIndex(c.field)).toDouble(), 2.0);
    }
}

// Moving through thirty lines by keys, a page at a time, to the ends and sideways, and with a
// cell being typed in: nothing stale stays on screen and the current line is lit once.
TEST_F(EditorFrameTest, MovingThroughTheLinesLeavesNoStalePixels) {
    DocumentEditorFrame& e = open();
    // Adds P3 to P31; with P1 and P2 from SetUp that makes 31 products. Thirty become lines below,
    // and P31 is kept for the step that adds one at the end.
    for (int i = 3; i <= 31; ++i)
        run(QStringLiteral("insert into sp_spb (spbh,spmc,spjj,spty) values (:a,:b,1,'N')"),
            {QStringLiteral("P%1").arg(i), QStringLiteral("商品%1").arg(i)});
    for (int i = 1; i <= 30; ++i)
        addLine(QStringLiteral("P%1").arg(i).toLatin1().constData());
    grid::DBGrid* g = e.DBGridEh1;
    ASSERT_EQ(g->model()->rowCount(), 30);
    // The footer and the frozen columns do not scroll with the rest, and stale pixels could stay
    // beside them. Without them the test would check less than it claims.
    ASSERT_GT(g->footerRowCount(), 0);
    ASSERT_GT(g->frozenCols(), 0);
    e.resize(760, 560); // within the offscreen screen
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    const int bz = g->columnIndex(QStringLiteral("bz"));
    ASSERT_GE(bz, 0);
    // Returns an action and presses nothing yet, so the table of steps can be built before the
    // grid has reached any of those states.
    auto key = [&](Qt::Key k, int times = 1, Qt::KeyboardModifiers mods = {}) {
        return [=] {
            // The target is looked up when the step runs: an open cell editor gets the keys if it
            // has the focus. It is looked up once, so repeated presses go to the same widget.
            QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : g;
            for (int i = 0; i < times; ++i)
                QTest::keyClick(to, k, mods);
        };
    };
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"to the top",
         [&] {
             g->setFocus();
             g->setCurrentIndex(g->model()->index(0, 1));
         }},
        {"down", key(Qt::Key_Down)},
        {"down fifteen", key(Qt::Key_Down, 15)},
        {"page down", key(Qt::Key_PageDown)},
        {"to the end", key(Qt::Key_End, 1, Qt::ControlModifier)},
        {"up", key(Qt::Key_Up, 3)},
        {"page up", key(Qt::Key_PageUp)},
        {"a remark being typed",
         [&] {
             g->setCurrentIndex(g->model()->index(g->currentIndex().row(), bz));
             // The grid has the focus at this point; typing a character opens the cell's editor,
             // which then holds it.
             QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
             ASSERT_TRUE(QApplication::focusWidget());
             EXPECT_EQ(QApplication::focusWidget()->parentWidget(), g->viewport()); // a cell editor
         }},
        {"down from it",
         [&] {
             // The row is kept before the key is pressed, since Down both hands in the text and
             // moves the current line on.
             const int typedIn = g->currentIndex().row();
             key(Qt::Key_Down)();
             EXPECT_EQ(e.ClientDataSet1->value(typedIn, e.ClientDataSet1->fieldIndex("bz")).toString(),
                       QStringLiteral("x"));
             EXPECT_EQ(g->currentIndex().row(), typedIn + 1);
         }},
        {"typed again", [&] { QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("y")); }},
        {"a page down from it", key(Qt::Key_PageDown)},
        {"sideways", [&] { g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum()); }},
        {"up sideways", key(Qt::Key_Up, 4)},
        {"home", key(Qt::Key_Home, 1, Qt::ControlModifier)},
        {"a line added at the end", [&] { addLine("P31"); }},
        {"the line before the last deleted",
         [&] {
             // Ctrl+End goes to the added last line and Up to the one before it, which is the one
             // deleted.
             key(Qt::Key_End, 1, Qt::ControlModifier)();
             key(Qt::Key_Up)();
             // The answer is set first because the click asks its question at once.
             rec->answerYes();
             e.SpeedButton10Click();
         }},
        {"the first deleted",
         [&] {
             key(Qt::Key_Home, 1, Qt::ControlModifier)();
             rec->answerYes();
             e.SpeedButton10Click();
         }},
    };
    // The steps build on one another: each starts from the position, scroll offset and open editor
    // the previous one left, so their order cannot be changed freely.
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        // Checked after every step, so the trace names the first movement that leaves something
        // behind and a later repaint cannot hide it.
        expectScreenIsAFreshPaint(e);
        expectOneCurrentRowInView(shownOnScreen(e), e, *g);
    }
    // 30 lines, one added and two deleted.
    EXPECT_EQ(g->model()->rowCount(), 29);
    EXPECT_EQ(e.ClientDataSet1->currentRow(), g->currentIndex().row());
    // Two deletions ask one question each; a third message would mean that some step had a value
    // refused.
    EXPECT_EQ(rec->messages().size(), 2); // the two questions
}

// The lines moved by their dataset (the grid follows by itself), then typed into, clicked,
// moved by keys and scrolled: what is typed lands in the line moved to, and the screen is a
// fresh paint with the current line lit once.
TEST_F(EditorFrameTest, TheLinesMovedByTheirDatasetTakeWhatIsTypedNext) {
    DocumentEditorFrame& e = open();
    for (int i = 3; i <= 31; ++i)
        run(QStringLiteral("insert into sp_spb (spbh,spmc,spjj,spty) values (:a,:b,1,'N')"),
            {QStringLiteral("P%1").arg(i), QStringLiteral("商品%1").arg(i)});
    for (int i = 1; i <= 30; ++i)
        addLine(QStringLiteral("P%1").arg(i).toLatin1().constData());
    grid::DBGrid* g = e.DBGridEh1;
    db::DataSet* lines = e.ClientDataSet1;
    ASSERT_EQ(g->model()->rowCount(), 30);
    e.resize(760, 560);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    const int bz = g->columnIndex(QStringLiteral("bz"));
    ASSERT_GE(bz, 0);
    const int bzField = lines->fieldIndex("bz");
    // Reads the remark by row number, so looking at a line does not move the current one.
    auto remark = [&](int row) { return lines->value(row, bzField).toString(); };
    // Types into the current cell and hands it in with Return.
    auto type = [&](const QString& text) {
        // The keys go to the grid, not to an editor, so the grid itself has to open one on the
        // line it takes for current. A failed ASSERT leaves this lambda only; the step calling it
        // goes on.
        g->setFocus();
        QTest::keyClicks(g, text);
        QWidget* box = QApplication::focusWidget();
        ASSERT_TRUE(box);
        ASSERT_EQ(box->parentWidget(), g->viewport()); // a cell editor
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
    };
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"typed after a move by the dataset",
         [&] {
             g->setFocus();
             g->setCurrentIndex(g->model()->index(0, bz));
             // The dataset is moved, not the grid. The grid must follow to row 12 and stay in the
             // same column.
             lines->moveTo(12);
             ASSERT_EQ(g->currentIndex(), g->model()->index(12, bz));
             type(QStringLiteral("a"));
             EXPECT_EQ(remark(12), QStringLiteral("a"));
             // Row 0 was current in the grid before the move; a text found there would mean that
             // typing went to the old line.
             EXPECT_TRUE(remark(0).isEmpty());
         }},
        {"down after a move, then typed",
         [&] {
             lines->moveTo(20);
             // Down counts from the line the dataset moved to: 20 becomes 21.
             QTest::keyClick(g, Qt::Key_Down);
             EXPECT_EQ(lines->currentRow(), 21);
             type(QStringLiteral("b"));
             EXPECT_EQ(remark(21), QStringLiteral("b"));
         }},
        {"sideways, moved to the end, then typed",
         [&] {
             g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum());
             lines->last();
             type(QStringLiteral("c"));
             // Rows count from 0, so the last of thirty is row 29.
             EXPECT_EQ(remark(29), QStringLiteral("c"));
         }},
        {"moved back to the top, then a click on a line and typed",
         [&] {
             lines->first();
             const QRect cell = g->visualRect(g->model()->index(3, bz));
             // The step before scrolled sideways, so the cell is first checked to be in view; a
             // click outside the viewport would prove nothing.
             ASSERT_TRUE(g->viewport()->rect().contains(cell.center()));
             QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
             EXPECT_EQ(lines->currentRow(), 3);
             type(QStringLiteral("d"));
             EXPECT_EQ(remark(3), QStringLiteral("d"));
             EXPECT_TRUE(remark(0).isEmpty());
         }},
        {"moved, then page down",
         [&] {
             lines->moveTo(5);
             QTest::keyClick(g, Qt::Key_PageDown);
             // How many lines a page holds depends on row height and window size, so the check
             // just asks for more than one line of movement.
             EXPECT_GT(lines->currentRow(), 6);
             EXPECT_EQ(g->currentIndex().row(), lines->currentRow());
         }},
        {"moved, the scroll bar dragged away, then down and typed",
         [&] {
             lines->moveTo(8);
             QScrollBar* bar = g->verticalScrollBar();
             // These three calls imitate a drag of the scroll bar, which moves the view and leaves
             // the current line at 8. Down must then go to 9, not to a line near the visible ones.
             bar->setSliderDown(true);
             bar->setSliderPosition(bar->maximum());
             bar->setSliderDown(false);
             QTest::keyClick(g, Qt::Key_Down);
             EXPECT_EQ(lines->currentRow(), 9);
             type(QStringLiteral("e"));
             EXPECT_EQ(remark(9), QStringLiteral("e"));
         }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        // Grid and dataset keep a current row each; the two have to agree after every step.
        EXPECT_EQ(g->currentIndex().row(), lines->currentRow());
        expectScreenIsAFreshPaint(e);
        expectOneCurrentRowInView(shownOnScreen(e), e, *g);
    }
    EXPECT_TRUE(rec->messages().empty());
}

// Header boxes take no more text than their column holds.
TEST_F(EditorFrameTest, HeaderBoxesTakeNoMoreThanTheirColumnsHold) {
    DocumentEditorFrame& e = open();
    const struct {
        QLineEdit* box;
        int size;
    } cases[] = {{e.Edit1, 100},
                 {e.Edit3, 100},
                 {e.Edit77, 100},
                 {e.Edit10, 250},
                 {e.ComboBox120->lineEdit(), 100},
                 {e.ComboBox92->lineEdit(), 100}};
    // The editable combo boxes are tested through their inner line edits, as the limit applies to
    // the text typed there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        EXPECT_EQ(c.box->maxLength(), c.size);
        c.box->clear();
        // Types 20 characters more than fit, such as 120 into a box of 100; the surplus has to be
        // dropped while typing, not at the save.
        QTest::keyClicks(c.box, QString(c.size + 20, QLatin1Char('x')));
        EXPECT_EQ(c.box->text().size(), c.size);
    }
}

// The saved document goes out by its number and type; the editor writes into no list.
TEST_F(EditorFrameTest, ASavedDocumentIsAnnouncedWithItsNumberAndType) {
    DocumentEditorFrame& e = open();
    // A spy records signals from its creation on, so it has to exist before the save.
    QSignalSpy spy(&frames::DocumentEvents::instance(), &frames::DocumentEvents::documentSaved);
    // The fixture's header asks for a warehouse; without one the save would be refused and nothing
    // announced.
    e.ComboBox120->setEditText(QStringLiteral("主仓"));
    addLine("P1");
    e.DBGridEh1->model()->setData(e.DBGridEh1->model()->index(0, e.DBGridEh1->columnIndex(QStringLiteral("sl"))),
                                  QStringLiteral("3"), Qt::EditRole);
    ASSERT_TRUE(e.SpeedButton2Click()) << rec->texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy[0][0].toString(), QStringLiteral("TT2512250001"));
    EXPECT_EQ(spy[0][1].toString(), QStringLiteral("cgzh"));
}

// A date still being typed in the focused date box is saved as typed, not as it was before.
TEST_F(EditorFrameTest, ADateBeingTypedIsSavedAsTyped) {
    DocumentEditorFrame& e = open();
    e.ComboBox120->setEditText(QStringLiteral("主仓"));
    addLine("P1");
    e.DBGridEh1->model()->setData(e.DBGridEh1->model()->index(0, e.DBGridEh1->columnIndex(QStringLiteral("sl"))),
                                  QStringLiteral("3"), Qt::EditRole);
    QDateEdit* date = e.DateTimePicker1;
    // With keyboard tracking off, the box keeps reporting its old date while the user types. This
    // is the state in which a save could pick up the old value.
    date->setKeyboardTracking(false);
    date->setFocus();
    ASSERT_TRUE(date->hasFocus());
    const QDate typed(2026, 3, 5);
    // Sections are selected by name, so the typing does not depend on the order in which the box
    // shows year, month and day.
    date->setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(date, QStringLiteral("2026"));
    date->setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClicks(date, QStringLiteral("03"));
    date->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(date, QStringLiteral("05"));
    // Makes sure the typed date is still pending; otherwise the save below would have nothing to
    // prove.
    ASSERT_NE(date->date(), typed);
    ASSERT_TRUE(e.SpeedButton2Click()) << rec->texts().join(QLatin1Char('|')).toStdString();
    db::Query q;
    q.sql().add(QStringLiteral("select kdrq from sp_cgzhb where djbh=:d"));
    q.paramByName(QStringLiteral("d")).setValue(e.Edit6->text());
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldByName("kdrq").asDateTime().date(), typed);
}

// Saves one after another on the statements kept for them: a save refused by a line leaves
// nothing, the next writes the whole document, a second document follows, and after the
// database was closed (and let go) and opened again a third is written in full.
TEST_F(EditorFrameTest, SavesOneAfterAnotherWriteEachDocumentWhole) {
    DocumentEditorFrame& e = open();
    // raise(fail) stops the insert but undoes nothing already written in the transaction. P1's
    // line comes before P2's, so the empty tables seen afterwards are the save's own doing.
    run(QStringLiteral("create trigger refuse_p2 before insert on sp_cgzhjlb when new.spbh='P2' begin "
                       "select raise(fail,'full'); end"),
        {});
    enterNew({{"P1", 3}, {"P2", 4}});
    EXPECT_FALSE(e.SpeedButton2Click());
    EXPECT_EQ(rec->lastText(), QStringLiteral("保存商品编号P2时出现错误!"));
    EXPECT_EQ(column(QStringLiteral("select count(*) from sp_cgzhb")), QStringList{"0"});
    run(QStringLiteral("drop trigger refuse_p2"), {});
    // The same document is saved again without being entered anew: the refused save has left it in
    // the editor.
    ASSERT_TRUE(e.SpeedButton2Click()) << rec->texts().join(QLatin1Char('|')).toStdString();
    enterNew({{"P2", 5}});
    ASSERT_TRUE(e.SpeedButton2Click()) << rec->texts().join(QLatin1Char('|')).toStdString();
    // The path is read while the connection is open, for use after it is closed.
    const QString path = conn->path();
    conn->close();
    // A statement still kept for saving would hold the database file open, and the count would not
    // be 0.
    EXPECT_EQ(openDescriptorsOn(path), 0);
    conn->open(path);
    enterNew({{"P1", 1}, {"P2", 2}});
    ASSERT_TRUE(e.SpeedButton2Click()) << rec->texts().join(QLatin1Char('|')).toStdString();
    // The numbers run from 0001 to 0003 without a gap, so the refused save used none up.
    EXPECT_EQ(savedDocuments(),
              (QStringList{"TT2512250001:P1x3,P2x4", "TT2512250002:P2x5", "TT2512250003:P1x1,P2x2"}));
}

// Each saved line holds what the editor's line held, cell for cell and type for type, whatever
// its texts (none, empty, Chinese, beyond the basic plane, half a pair) and figures.
TEST_F(EditorFrameTest, SavedLinesHoldTheirCellsAsTheEditorHeldThem) {
    // P3 has no spgg, an empty spflmc and a name with a character beyond the basic plane. P4 has a
    // spgg that ends in half a surrogate pair, no spflbh and a large price.
    run(QStringLiteral("insert into sp_spb (spbh,spmc,spgg,spflmc,spflbh,spjj,spty) values "
                       "('P3',:a,null,'','0001',0.1,'N'),('P4','€',:b,'分类',null,99999999.99,'N')"),
        {QString::fromUtf8("\xF0\x9F\x98\x80 笑"), QStringLiteral("a") + QChar(0xD83D)});
    DocumentEditorFrame& e = open();
    enterNew({{"P1", 3}, {"P3", 7}, {"P4", 2}, {"P2", 1}});
    setLineCells("bz", {QStringLiteral("加急 ✓"), QString(), QStringLiteral(""), QStringLiteral("x")});
    const QStringList fields = {"spbh", "spmc", "spgg", "spflmc", "spdwmc", "sl", "dj", "bz", "je", "spflbh"};
    // Taken before the save, so the stored cells are compared with what the editor really held,
    // not with what a test author expects it to hold.
    const QStringList held = heldCells(fields);
    // Four lines of ten fields give 40 cells. Without this check two empty lists would compare
    // equal.
    ASSERT_EQ(held.size(), 4 * fields.size());
    ASSERT_TRUE(e.SpeedButton2Click()) << rec->texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(storedCells(e.Edit6->text(), fields), held);
    // Grouping by number returns one entry, so no line was written under another document's
    // number.
    EXPECT_EQ(column(QStringLiteral("select djbh from sp_cgzhjlb group by djbh")), QStringList{e.Edit6->text()});
}

// Each save binds every cell of each of its lines: after a save refused at its second line
// (nothing written, the number not taken), cells emptied since are written empty, not as the
// refused save had them; a type writing fewer columns in another order on the same line table
// leaves the others empty; the first type then writes all of its columns again.
TEST_F(EditorFrameTest, EachSaveWritesOnlyItsOwnLinesCellsWhateverSavedBefore) {
    run(QStringLiteral("insert into sp_spb (spbh,spmc,spjj,spty) values ('P3','垫圈',1,'N')"), {});
    const QStringList fields = {"spbh", "spmc", "spgg", "spflmc", "spdwmc", "sl", "dj", "bz", "je", "spflbh"};
    DocumentEditorFrame& first = open();
    // The first line is already written when P2 is refused, and its values are bound to the
    // statement by then. The test depends on that.
    run(QStringLiteral("create trigger refuse_p2 before insert on sp_cgzhjlb when new.spbh='P2' begin "
                       "select raise(fail,'full'); end"),
        {});
    enterNew({{"P1", 3}, {"P2", 4}, {"P3", 5}});
    setLineCells("bz", {QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")});
    setLineCells("spgg", {QStringLiteral("大"), QStringLiteral("中"), QString()});
    EXPECT_FALSE(first.SpeedButton2Click());
    EXPECT_EQ(rec->lastText(), QStringLiteral("保存商品编号P2时出现错误!"));
    // Headers and lines are counted together: "0/0" means that neither table kept anything.
    EXPECT_EQ(
        column(QStringLiteral("select (select count(*) from sp_cgzhb)||'/'||(select count(*) from sp_cgzhjlb)")),
        QStringList{"0/0"});
    run(QStringLiteral("drop trigger refuse_p2"), {});
    // After this, the first and third lines have no remark and the second an empty one, where the
    // refused save had texts in all three. A cell not bound again would bring the old text back.
    setLineCells("bz", {QVariant(), QStringLiteral(""), QVariant()});
    setLineCells("spgg", {QVariant(), QVariant(), QStringLiteral("小")});
    QStringList held = heldCells(fields);
    // Makes sure both kinds of emptiness are present; otherwise the comparison below could not
    // show that they are kept apart.
    ASSERT_TRUE(held.contains(QStringLiteral("bz=NULL")) && held.contains(QStringLiteral("bz=''")));
    ASSERT_TRUE(first.SpeedButton2Click()) << rec->texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(first.Edit6->text(), QStringLiteral("TT2512250001"));
    EXPECT_EQ(storedCells(QStringLiteral("TT2512250001"), fields), held);

    DocumentEditorDescriptor fewer = fixtureType();
    // Reversing the fields changes the position of each value, so a statement kept from the first
    // type would put values into the wrong columns.
    std::reverse(fewer.lines.begin(), fewer.lines.end());
    for (LineField& f : fewer.lines)
        if (f.field == QLatin1String("bz") || f.field == QLatin1String("spgg")) f.newSave = false;
    DocumentEditorFrame& second = open(fewer);
    enterNew({{"P3", 1}, {"P1", 2}});
    // The editor takes these values although its type does not save them, which shows that leaving
    // them out happens at the save.
    setLineCells("bz", {QStringLiteral("丁"), QStringLiteral("戊")});
    setLineCells("spgg", {QStringLiteral("宽"), QStringLiteral("窄")});
    held = heldCells(fields);
    // The expected list is the held one with the two unsaved fields emptied: section() keeps the
    // text before the first '=', so "bz='丁'" becomes "bz=NULL".
    for (QString& cell : held)
        if (cell.startsWith(QLatin1String("bz=")) || cell.startsWith(QLatin1String("spgg=")))
            cell = cell.section(QLatin1Char('='), 0, 0) + QStringLiteral("=NULL");
    ASSERT_TRUE(second.SpeedButton2Click()) << rec->texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(storedCells(QStringLiteral("TT2512250002"), fields), held);

    DocumentEditorFrame& third = open();
    enterNew({{"P2", 6}});
    setLineCells("bz", {QStringLiteral("己")});
    held = heldCells(fields);
    ASSERT_TRUE(third.SpeedButton2Click()) << rec->texts().join(QLatin1Char('|')).toStdString();
    // The first type's columns are back in their first order, bz and spgg included, after a save
    // that left both out.
    EXPECT_EQ(storedCells(QStringLiteral("TT2512250003"), fields), held);
    EXPECT_EQ(savedDocuments(),
              (QStringList{"TT2512250001:P1x3,P2x4,P3x5", "TT2512250002:P3x1,P1x2", "TT2512250003:P2x6"}));
}

// The tables a save writes change under its kept statements, from this connection and from
// another: later saves write whole documents on the tables as they are then; one whose line
// table lost a column it writes is refused with nothing written, and its number comes again.
TEST_F(EditorFrameTest, SavesAfterTheirTablesChangedWriteOnTheTablesAsTheyAre) {
    DocumentEditorFrame& e = open();
    auto save = [&](const QList<std::pair<const char*, int>>& lines) {
        enterNew(lines);
        return e.SpeedButton2Click();
    };
    ASSERT_TRUE(save({{"P1", 3}})) << rec->texts().join(QLatin1Char('|')).toStdString();
    // The default 'n' marks rows written after the change, provided the save leaves the new column
    // alone; the count further down relies on it.
    run(QStringLiteral("alter table sp_cgzhjlb add column zz_note TEXT default 'n'"), {});
    {
        // The header table, sp_lsh and an index are changed from a second connection, so the
        // editor's connection has not made these changes itself.
        auto other = programConnection();
        other->open(ui::AppPaths::database());
        other->exec(QStringLiteral("alter table sp_cgzhb add column zz_mark TEXT"));
        other->exec(QStringLiteral("alter table sp_lsh add column zz_seen TEXT"));
        other->exec(QStringLiteral("create index zz_lines_sl on sp_cgzhjlb (sl)"));
    }
    ASSERT_TRUE(save({{"P2", 4}, {"P1", 5}})) << rec->texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(column(QStringLiteral("select count(*) from sp_cgzhjlb where zz_note='n' and djbh='TT2512250002'")),
              QStringList{"2"});

    run(QStringLiteral("alter table sp_cgzhjlb drop column bz"), {});
    // bz is a column the save writes, so it fails at the first line, and the message names that
    // line's product.
    EXPECT_FALSE(save({{"P2", 6}}));
    EXPECT_EQ(rec->lastText(), QStringLiteral("保存商品编号P2时出现错误!"));
    EXPECT_EQ(savedDocuments(), (QStringList{"TT2512250001:P1x3", "TT2512250002:P2x4,P1x5"}));
    // The column returns as the last one of the table, behind zz_note, so the next save has to
    // write by column name and not by position.
    run(QStringLiteral("alter table sp_cgzhjlb add column bz TEXT"), {});
    ASSERT_TRUE(save({{"P2", 7}})) << rec->texts().join(QLatin1Char('|')).toStdString();
    // The refused P2x6 is nowhere, and its number 0003 went to the next document.
    EXPECT_EQ(savedDocuments(), (QStringList{"TT2512250001:P1x3", "TT2512250002:P2x4,P1x5", "TT2512250003:P2x7"}));
}

// Each save checks the warehouses as they are then, while another connection changes them
// between saves; and between saves the editor holds nothing of the file: the other
// connection writes at once each time.
TEST_F(EditorFrameTest, EachSaveChecksTheWarehousesAsTheyAreThen) {
    DocumentEditorFrame& e = open();
    auto other = programConnection();
    other->open(ui::AppPaths::database());
    const struct {
        const char* change; // run on the other connection before the save
        const char* warehouse;
        const char* saved; // ckbh||ckmc written, or nothing when refused
    } cases[] = {{"", "主仓", "CK1主仓"},
                 {"update sp_ckb set ckmc='总仓' where ckbh='CK1'", "主仓", nullptr},
                 {"", "总仓", "CK1总仓"},
                 {"insert into sp_ckb (ckbh,ckmc) values ('CK3','三仓')", "三仓", "CK3三仓"},
                 {"alter table sp_ckb add column zz_note TEXT", "二仓", "CK2二仓"},
                 {"delete from sp_ckb where ckbh='CK2'", "二仓", nullptr},
                 {"update sp_ckb set ckbh=null where ckbh='CK3'", "三仓", "三仓"}};
    QStringList saved;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.change) + " / " + c.warehouse);
        if (*c.change) other->exec(QString::fromUtf8(c.change));
        // Writes from the other connection before each save. It would run into a lock if the
        // editor's connection still held one.
        other->exec(QStringLiteral("insert into sp_czrzb (czybh, nrms) values ('k', 'written')"));
        rec->clear();
        enterNew({{"P1", 1}});
        // Set after enterNew(), which puts 主仓 into the box.
        e.ComboBox120->setEditText(QString::fromUtf8(c.warehouse));
        if (!c.saved) {
            EXPECT_FALSE(e.SpeedButton2Click());
            EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("入库仓库不存在!")});
            // The refusal leads the user to the box that has to be corrected.
            EXPECT_TRUE(e.ComboBox120->hasFocus());
            continue;
        }
        ASSERT_TRUE(e.SpeedButton2Click()) << rec->texts().join(QLatin1Char('|')).toStdString();
        saved << QString::fromUtf8(c.saved);
        // All headers so far are compared, not just the newest: CK1主仓 stays as it was written even
        // after the warehouse has been renamed. coalesce covers the last case, where the warehouse
        // has a name but no number.
        EXPECT_EQ(column(QStringLiteral("select coalesce(ckbh,'')||ckmc from sp_cgzhb order by djbh")), saved);
    }
    other->exec(QStringLiteral("insert into sp_czrzb (czybh, nrms) values ('k', 'written')"));
    // Seven cases wrote one row each, and the line above one more.
    EXPECT_EQ(column(QStringLiteral("select count(*) from sp_czrzb where czybh='k'")), QStringList{"8"});
}

// The staff member a number names is read as the staff table has it then, when the number box
// is left and again at the save, while another connection changes it; and nothing of the file
// is held between: the other connection writes at once each time.
TEST_F(EditorFrameTest, TheStaffMemberIsReadAsTheTableHasItThen) {
    run(QStringLiteral("insert into sp_ryb (rybh,ryxm,ryty) values ('R1','张三','N'),('R2','李四','N')"), {});
    DocumentEditorFrame& e = open();
    auto other = programConnection();
    other->open(ui::AppPaths::database());
    const struct {
        const char* change; // run on the other connection before the number is typed
        const char* rybh;
        const char* shown;   // the name beside the number once the box is left
        const char* outcome; // jbrbh||jbrxm written, or the refusal
        bool saved;
    } cases[] = {
        {"", "R1", "张三", "R1张三", true},
        {"update sp_ryb set ryxm='张三丰' where rybh='R1'", "R1", "张三丰", "R1张三丰", true},
        {"update sp_ryb set ryty='Y' where rybh='R2'", "R2", "李四", "这个人员信息已经被停用,不能再用!", false},
        {"delete from sp_ryb where rybh='R1'", "R1", "", "人员信息中没有这个人员编号!", false},
        {"insert into sp_ryb (rybh,ryxm,ryty) values ('r3','王五','N')", "R3", "王五", "R3王五", true},
        {"update sp_ryb set ryxm=null where rybh='r3'", "R3", "", "R3", true}};
    // Grows with every accepted case. The last two find the table's 'r3' under a typed R3, and the
    // document keeps the number as typed.
    QStringList saved;
    int writes = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.change) + " / " + c.rybh);
        if (*c.change) other->exec(QString::fromUtf8(c.change));
        enterNew({{"P1", 1}});
        e.Edit1->setText(QString::fromUtf8(c.rybh));
        // Runs the handler for leaving the box directly, with no need to move the focus.
        e.Edit1Exit();
        // A stopped member's name is still shown here; the refusal comes at the save.
        EXPECT_EQ(e.Edit2->text(), QString::fromUtf8(c.shown));
        other->exec(QStringLiteral("insert into sp_czrzb (czybh, nrms) values ('k', 'written')"));
        // Counted as it goes, because refused cases write one row and saved ones two: six cases,
        // four of them saved, make 10.
        ++writes;
        rec->clear();
        if (!c.saved) {
            EXPECT_FALSE(e.SpeedButton2Click());
            EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(c.outcome)});
            EXPECT_TRUE(e.Edit1->hasFocus());
            continue;
        }
        ASSERT_TRUE(e.SpeedButton2Click()) << rec->texts().join(QLatin1Char('|')).toStdString();
        saved << QString::fromUtf8(c.outcome);
        // A member without a name is stored with NULL, which coalesce turns into nothing, leaving
        // "R3".
        EXPECT_EQ(column(QStringLiteral("select jbrbh||coalesce(jbrxm,'') from sp_cgzhb order by djbh")), saved);
        other->exec(QStringLiteral("insert into sp_czrzb (czybh, nrms) values ('k', 'written')"));
        ++writes;
    }
    EXPECT_EQ(column(QStringLiteral("select count(*) from sp_czrzb where czybh='k'")),
              QStringList{QString::number(writes)});
}

// A table the save's checks read is gone for a while (another connection renamed it away) after
// saves had read it: the save in between is refused with nothing written, and the next save reads
// the table again and writes its whole document.
TEST_F(EditorFrameTest, AChecksTableGoneForAWhileRefusesOnlyTheSavesInBetween) {
    run(QStringLiteral("insert into sp_ryb (rybh,ryxm,ryty) values ('R1','张三','N')"), {});
    DocumentEditorFrame& e = open();
    auto other = programConnection();
    other->open(ui::AppPaths::database());
    auto save = [&] {
        enterNew({{"P1", 1}});
        e.Edit1->setText(QStringLiteral("R1"));
        // Cleared after the document is entered, so the texts checked are those of the save.
        rec->clear();
        return e.SpeedButton2Click();
    };
    int documents = 0;
    for (const char* table : {"sp_ryb", "sp_ckb"}) {
        SCOPED_TRACE(table);
        ASSERT_TRUE(save()) << rec->texts().join(QLatin1Char('|')).toStdString();
        ++documents;
        // The table name is put into the text because SQL takes no parameter there; the names come
        // from the list above.
        other->exec(QStringLiteral("alter table %1 rename to zz_gone").arg(QLatin1String(table)));
        EXPECT_FALSE(save());
        // The general error is expected, not a message about an unknown member or warehouse: a
        // table that cannot be read says nothing about its rows.
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("保存数据时出现错误!")});
        EXPECT_EQ(column(QStringLiteral("select count(*) from sp_cgzhb")),
                  QStringList{QString::number(documents)});
        other->exec(QStringLiteral("alter table zz_gone rename to %1").arg(QLatin1String(table)));
        ASSERT_TRUE(save()) << rec->texts().join(QLatin1Char('|')).toStdString();
        ++documents;
    }
    // Two tables with one save before and one after each make four documents, every one with its
    // staff member, warehouse and one line.
    EXPECT_EQ(column(QStringLiteral("select group_concat(jbrbh||jbrxm||ckbh||ckmc||':'||(select count(*) from "
                                    "sp_cgzhjlb l where l.djbh=h.djbh),' ') from sp_cgzhb h")),
              QStringList{QStringLiteral("R1张三CK1主仓:1 R1张三CK1主仓:1 R1张三CK1主仓:1 R1张三CK1主仓:1")});
}

// Each shape's figures as the user types them, what follows, and what the save writes.
TEST_F(EditorFrameTest, EachLineShapeDerivesItsFiguresAndTotal) {
    using frames::LineShape;
    // Shared by the first two shapes; the settlement lines name documents instead of products.
    const QList<LineField> product = {frames::lineField("spbh", "商品编号", 60),
                                      frames::lineField("spmc", "商品名称", 100)};
    // Quantity only: the line has no price, the header no total.
    {
        DocumentEditorFrame& e = open(
            shapedType(LineShape::QuantityOnly, "sp_lydb", "sp_lydjlb",
                       product + QList<LineField>{frames::lineFigure("sl", frames::Mask::Quantity, "数量", "总计",
                                                                     frames::Footer::Sum)}));
        db::MemTable& l = *e.ClientDataSet1;
        l.append();
        l.fieldByName("spbh").setAsString(QStringLiteral("P1"));
        l.fieldByName("sl").setAsString(QStringLiteral("2.555"));
        l.post();
        // Quantities are rounded to two places when the line is posted: 2.555 becomes 2.56.
        EXPECT_DOUBLE_EQ(l.fieldByName("sl").asFloat(), 2.56);
        l.edit();
        l.fieldByName("sl").setAsString(QStringLiteral("-1"));
        EXPECT_THROW(l.post(), db::Error);
        // The refused post leaves the line in editing. cancel() brings 2.56 back, so the save does
        // not meet the -1.
        l.cancel();
        ASSERT_TRUE(e.SpeedButton2Click()) << rec->texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(column(QStringLiteral("select sl from sp_lydjlb")), QStringList{QStringLiteral("2.56")});
        EXPECT_EQ(column(QStringLiteral("select count(*) from sp_lydb")), QStringList{QStringLiteral("1")});
    }
    // Count: the book quantity stays; difference and amounts follow the counted one.
    {
        DocumentEditorFrame& e = open(
            shapedType(LineShape::Count, "sp_sppdb", "sp_sppdjlb",
                       product + QList<LineField>{frames::lineFigure("kcsl", frames::Mask::Quantity, "库存数量"),
                                                  frames::lineFigure("pdsl", frames::Mask::Quantity, "盘点数量"),
                                                  frames::lineFigure("sysl", frames::Mask::Quantity, "损溢数量"),
                                                  frames::lineFigure("dj", frames::Mask::Price, "单价"),
                                                  frames::lineFigure("kcje", frames::Mask::Amount, "库存金额"),
                                                  frames::lineFigure("pdje", frames::Mask::Amount, "盘点金额"),
                                                  frames::lineFigure("syje", frames::Mask::Amount, "损溢金额")}));
        db::MemTable& l = *e.ClientDataSet1;
        l.append();
        l.fieldByName("spbh").setAsString(QStringLiteral("P1"));
        l.fieldByName("kcsl").setAsString(QStringLiteral("10"));
        l.fieldByName("pdsl").setAsString(QStringLiteral("7"));
        l.fieldByName("dj").setAsString(QStringLiteral("2.5"));
        l.post();
        EXPECT_DOUBLE_EQ(l.fieldByName("kcsl").asFloat(), 10);
        // Counted less book quantity, 7 - 10. The amounts follow at price 2.5: 10 * 2.5 = 25, 7 *
        // 2.5 = 17.5, and -3 * 2.5 = -7.5.
        EXPECT_DOUBLE_EQ(l.fieldByName("sysl").asFloat(), -3);
        EXPECT_DOUBLE_EQ(l.fieldByName("kcje").asFloat(), 25);
        EXPECT_DOUBLE_EQ(l.fieldByName("pdje").asFloat(), 17.5);
        EXPECT_DOUBLE_EQ(l.fieldByName("syje").asFloat(), -7.5);
        // Counting nothing of a product is a count too.
        l.edit();
        // A count of 0 must not be taken for a missing one: the difference becomes -10 and its
        // amount -25.
        l.fieldByName("pdsl").setAsString(QStringLiteral("0"));
        l.post();
        EXPECT_DOUBLE_EQ(l.fieldByName("sysl").asFloat(), -10);
        l.edit();
        // Both statements stand in the block because the check does not care whether the text is
        // refused when set or when posted.
        EXPECT_THROW(
            {
                l.fieldByName("pdsl").setAsString(QStringLiteral("abc"));
                l.post();
            },
            db::Error);
        l.cancel();
        ASSERT_TRUE(e.SpeedButton2Click()) << rec->texts().join(QLatin1Char('|')).toStdString();
        // SQLite writes a real number with a decimal point when joining it to text, hence 10.0 and
        // not 10.
        EXPECT_EQ(column(QStringLiteral("select kcsl||' '||pdsl||' '||sysl||' '||syje from sp_sppdjlb")),
                  QStringList{QStringLiteral("10.0 0.0 -10.0 -25.0")});
        // The header total stays 0 for a count, although its lines carry amounts.
        EXPECT_EQ(column(QStringLiteral("select ze from sp_sppdb")), QStringList{QStringLiteral("0")});
    }
    // Settlement: what this document pays of each named one, and what stays open.
    {
        DocumentEditorFrame& e = open(shapedType(
            LineShape::Settlement, "sp_skdb", "sp_skdjlb",
            {frames::lineField("dh", "出货单号", 90), frames::lineFigure("ze", frames::Mask::Amount, "出货总额"),
             frames::lineFigure("yje", frames::Mask::Amount, "已收金额"),
             frames::lineFigure("wje", frames::Mask::Amount, "未收金额"),
             frames::lineFigure("bckje", frames::Mask::Amount, "本次收款金额"),
             frames::lineFigure("hsje", frames::Mask::Amount, "还剩金额")}));
        db::MemTable& l = *e.ClientDataSet1;
        // Two documents of 100 with 40 paid and 60 open. Paying 30 leaves 30; 12.345 is rounded to
        // 12.35 first and leaves 47.65.
        for (const auto& [dh, now] : {std::pair{"XC1", "30"}, std::pair{"XC2", "12.345"}}) {
            l.append();
            l.fieldByName("dh").setAsString(QString::fromLatin1(dh));
            l.fieldByName("ze").setAsString(QStringLiteral("100"));
            l.fieldByName("yje").setAsString(QStringLiteral("40"));
            l.fieldByName("wje").setAsString(QStringLiteral("60"));
            l.fieldByName("bckje").setAsString(QString::fromLatin1(now));
            l.post();
        }
        // The current line is the one appended last, XC2.
        EXPECT_DOUBLE_EQ(l.fieldByName("bckje").asFloat(), 12.35);
        EXPECT_DOUBLE_EQ(l.fieldByName("hsje").asFloat(), 47.65);
        l.edit();
        l.fieldByName("bckje").setAsString(QStringLiteral("-5"));
        EXPECT_THROW(l.post(), db::Error);
        l.cancel();
        // The total adds what is paid now, 30 + 12.35, and not the amounts of the documents named.
        EXPECT_DOUBLE_EQ(e.total(), 42.35);
        ASSERT_TRUE(e.SpeedButton2Click()) << rec->texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(column(QStringLiteral("select ze from sp_skdb")), QStringList{QStringLiteral("42.35")});
        EXPECT_EQ(column(QStringLiteral("select dh||' '||hsje from sp_skdjlb order by id")),
                  (QStringList{QStringLiteral("XC1 30.0"), QStringLiteral("XC2 47.65")}));
    }
}

// A requisition's department: its default from the settings, required when they say so,
// saved and loaded as number and name.
TEST_F(EditorFrameTest, DepartmentHeaderTakesItsDefaultAndIsRequiredBySettings) {
    run(QStringLiteral("insert into sp_bmb (bmbh,bmmc) values ('0001','仓管部')"), {});
    // bt 'Y' makes the department required and sz holds its default. The setting stores the number
    // 0001, while the box shows the name 仓管部.
    run(QStringLiteral("insert into sp_kdszb (gjz,bt,sz) values ('fixture_sqbm','Y','0001')"), {});
    QList<LineField> fields = {
        frames::lineField("spbh", "商品编号", 60), frames::lineField("spmc", "商品名称", 100),
        frames::lineFigure("sl", frames::Mask::Quantity, "数量", "总计", frames::Footer::Sum)};
    for (const char* f : {"sptxm", "spgg", "spdwmc", "spflbh", "spflmc"})
        fields << frames::lineField(f, "");
    DocumentEditorDescriptor d = shapedType(frames::LineShape::QuantityOnly, "sp_lydb", "sp_lydjlb", fields);
    d.header = {frames::HeaderPart::Staff, frames::HeaderPart::Department, frames::HeaderPart::Remarks};
    d.department.label = QStringLiteral("领用部门");
    d.productLines = frames::LineKind::Requisition;
    DocumentEditorFrame& e = open(d);
    ASSERT_NE(e.Edit25, nullptr);
    EXPECT_EQ(e.Label13->text(), QStringLiteral("领用部门"));
    EXPECT_EQ(e.departmentButton->objectName(), QStringLiteral("SpeedButton11"));
    // The user can neither type in this box nor reach it with Tab; the department is chosen with
    // the button beside it.
    EXPECT_TRUE(e.Edit25->isReadOnly());
    EXPECT_FALSE(e.Edit25->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(e.isRequired(e.Label13));
    EXPECT_EQ(e.Edit25->text(), QStringLiteral("仓管部"));
    addLine("P1");
    e.DBGridEh1->model()->setData(e.DBGridEh1->model()->index(0, e.DBGridEh1->columnIndex(QStringLiteral("sl"))),
                                  QStringLiteral("3"), Qt::EditRole);
    // Read-only stops the user, not the program, so the test can still empty the box.
    e.Edit25->clear();
    EXPECT_FALSE(e.SpeedButton2Click());
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("领用部门不能为空!")});
    EXPECT_TRUE(e.Edit25->hasFocus());
    // A new document starts from the default again; the save writes its number and name.
    e.SpeedButton1->setEnabled(true);
    e.SpeedButton1Click();
    // The new document has dropped the line entered before, so the product is added again.
    addLine("P1");
    e.DBGridEh1->model()->setData(e.DBGridEh1->model()->index(0, e.DBGridEh1->columnIndex(QStringLiteral("sl"))),
                                  QStringLiteral("3"), Qt::EditRole);
    ASSERT_TRUE(e.SpeedButton2Click()) << rec->texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(column(QStringLiteral("select bmbh||' '||bmmc from sp_lydb")),
              QStringList{QStringLiteral("0001 仓管部")});
    EXPECT_FALSE(e.departmentButton->isEnabled());
    // The modify mode shows the stored department and applies no default.
    run(QStringLiteral("update sp_kdszb set sz='' where gjz='fixture_sqbm'"), {});
    // The default has just been emptied in the settings, so a name shown from here on comes from
    // the stored document.
    const QString djbh = column(QStringLiteral("select djbh from sp_lydb")).value(0);
    d.mode = frames::EditorMode::Modify;
    // Not done through open(), because the document has to be set between construction and show().
    // The editor that e refers to is destroyed here.
    editor = std::make_unique<DocumentEditorFrame>(d);
    editor->setDocument(djbh);
    editor->show();
    EXPECT_EQ(editor->Edit25->text(), QStringLiteral("仓管部"));
    // bt is still 'Y': emptying the default does not lift the requirement.
    EXPECT_TRUE(editor->isRequired(editor->Label13));
    EXPECT_TRUE(editor->departmentButton->isEnabled());
}

// What a type's row gives its editors: the words of a partner of any kind and of the one
// warehouse, the print layout, and the lines and picks of its shape.
TEST(EditorDescriptorOfARow, TakesWordsShapeAndLinesFromTheRow) {
    using frames::DocumentType;
    // Lists field names in their order; with shown set, those without a width are left out.
    auto names = [](const QList<LineField>& lines, bool shown) {
        QStringList out;
        for (const LineField& f : lines)
            if (!shown || f.width > 0) out << f.field;
        return out;
    };
    const DocumentEditorDescriptor jrd = frames::documentEditorDescriptor(frames::documentType(DocumentType::Jrd),
                                                                          frames::EditorMode::Modify);
    EXPECT_EQ(jrd.partner.number, QStringLiteral("往来单位编号"));
    EXPECT_EQ(jrd.partner.empty, QStringLiteral("往来单位编号不能为空!"));
    EXPECT_EQ(jrd.warehouse.label, QStringLiteral("入库仓库"));
    EXPECT_EQ(jrd.warehouse.notFound, QStringLiteral("入库仓库不存在!"));
    EXPECT_TRUE(jrd.warehouse.red);
    EXPECT_EQ(jrd.reportFile, QStringLiteral("report/sp_jrdgl.frf"));
    EXPECT_EQ(jrd.applyLinesError, QStringLiteral("保存借入单记录时出现错误!"));
    EXPECT_EQ(jrd.shape, frames::LineShape::Priced);
    // The order is checked too, since the comparison is between lists and not sets.
    EXPECT_EQ(names(jrd.lines, false), (QStringList{"spbh", "spmc", "spgg", "spflmc", "spdwmc", "sl", "dj", "bz",
                                                    "je", "sptxm", "djbh", "spflbh"}));
    EXPECT_EQ(jrd.amountMemo, QStringLiteral("Memo88"));

    const DocumentEditorDescriptor lyd = frames::documentEditorDescriptor(frames::documentType(DocumentType::Lyd),
                                                                          frames::EditorMode::New);
    EXPECT_EQ(lyd.warehouse.empty, QStringLiteral("出库仓库不能为空!"));
    EXPECT_EQ(lyd.shape, frames::LineShape::QuantityOnly);
    // Compared with the full list below, djbh and spflbh are missing: they are part of the line
    // but have no width.
    EXPECT_EQ(names(lyd.lines, true),
              (QStringList{"spbh", "spmc", "spgg", "spflmc", "spdwmc", "sl", "bz", "sptxm"}));
    EXPECT_EQ(names(lyd.lines, false),
              (QStringList{"spbh", "spmc", "spgg", "spflmc", "spdwmc", "sl", "bz", "sptxm", "djbh", "spflbh"}));
    EXPECT_EQ(lyd.productLines, frames::LineKind::Requisition);
    EXPECT_EQ(lyd.stockLines, frames::LineKind::Requisition);
    EXPECT_TRUE(lyd.amountMemo.isEmpty()) << "no total, so no amount in capitals";
    // Lyghd names 入库仓库 where Lyd has 出库仓库, so the label has to come from the type's row and not
    // from the shape they might share.
    EXPECT_EQ(frames::documentEditorDescriptor(frames::documentType(DocumentType::Lyghd), frames::EditorMode::New)
                  .warehouse.label,
              QStringLiteral("入库仓库"));

    // A supplier's order names no warehouse and keeps the supplier's words.
    const DocumentEditorDescriptor cgdd = frames::documentEditorDescriptor(
        frames::documentType(DocumentType::Cgdd), frames::EditorMode::New);
    EXPECT_EQ(cgdd.partner.number, QStringLiteral("供应商编号"));
    EXPECT_TRUE(cgdd.warehouse.label.isEmpty());
}

// A transfer's header: out of one warehouse into another, both required, never the same.
TEST_F(EditorFrameTest, TwoWarehouseHeaderChecksAndSavesBoth) {
    DocumentEditorDescriptor d = fixtureType();
    d.headerTable = QStringLiteral("sp_spdbb");
    d.lineTable = QStringLiteral("sp_spdbjlb");
    d.header = {frames::HeaderPart::Staff, frames::HeaderPart::TwoWarehouses, frames::HeaderPart::Remarks};
    d.warehouse = {QStringLiteral("出库仓库"), QStringLiteral("出库仓库不能为空!"),
                   QStringLiteral("出库仓库不存在!"), true};
    d.inWarehouse = {QStringLiteral("入库仓库"), QStringLiteral("入库仓库不能为空!"),
                     QStringLiteral("入库仓库不存在!"), true};
    DocumentEditorFrame& e = open(d);
    // The two-warehouse part creates these boxes in place of ComboBox120. Boxes of parts the
    // header does not list stay null, so code using them has to check first.
    ASSERT_NE(e.ComboBox1, nullptr);
    ASSERT_NE(e.ComboBox2, nullptr);
    EXPECT_EQ(e.ComboBox120, nullptr);
    EXPECT_EQ(e.Edit3, nullptr);
    EXPECT_EQ(e.ComboBox1->count(), 2);
    EXPECT_TRUE(e.isRequired(e.Label120));
    EXPECT_TRUE(e.isRequired(e.Label121));
    EXPECT_EQ(e.Label121->text(), QStringLiteral("入库仓库"));
    addLine("P1");
    e.DBGridEh1->model()->setData(e.DBGridEh1->model()->index(0, e.DBGridEh1->columnIndex(QStringLiteral("sl"))),
                                  QStringLiteral("3"), Qt::EditRole);
    // Each row breaks one rule, and the box it does not blame holds a warehouse that exists, so
    // the message and the focus can point to one place only. In the last row both names are valid,
    // and just their being equal is refused.
    const struct {
        const char *out, *in, *message;
        QComboBox* focus;
    } refused[] = {{"", "二仓", "出库仓库不能为空!", e.ComboBox1},
                   {"三仓", "二仓", "出库仓库不存在!", e.ComboBox1},
                   {"主仓", "", "入库仓库不能为空!", e.ComboBox2},
                   {"主仓", "三仓", "入库仓库不存在!", e.ComboBox2},
                   {"主仓", "主仓", "入库仓库与出库仓库不能为相同的仓库!", e.ComboBox2}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.message);
        rec->clear();
        e.ComboBox1->setEditText(QString::fromUtf8(c.out));
        e.ComboBox2->setEditText(QString::fromUtf8(c.in));
        // The same document is tried every time; its line stays in the editor through all the
        // refusals and is saved at the end.
        EXPECT_FALSE(e.SpeedButton2Click());
        EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(c.focus->hasFocus());
    }
    EXPECT_EQ(column(QStringLiteral("select count(*) from sp_spdbb")), QStringList{QStringLiteral("0")});
    // The stock picker lists what the goods leave.
    e.ComboBox1->setEditText(QStringLiteral("主仓"));
    e.ComboBox2->setEditText(QStringLiteral("二仓"));
    // For a transfer the header's warehouse means the one the goods come out of, not the one they
    // go into.
    EXPECT_EQ(e.headerText(frames::HeaderTarget::Field::Warehouse), QStringLiteral("主仓"));
    ASSERT_TRUE(e.SpeedButton2Click()) << rec->texts().join(QLatin1Char('|')).toStdString();
    // Number and name are stored for both sides, the out-warehouse in the ckck columns and the
    // in-warehouse in the rkck ones; the expected text would show them swapped.
    EXPECT_EQ(column(QStringLiteral("select ckckbh||ckckmc||' '||rkckbh||rkckmc from sp_spdbb")),
              QStringList{QStringLiteral("CK1主仓 CK2二仓")});
}

} // namespace
