/*
 * Drives the receipt list and a report window with simulated keys, clicks, wheel turns and scroll
 * bar moves, and compares what the screen shows with a fresh paint and with the datasets behind
 * the grids. The fixture fills the tables and opens the list; walk() then runs named steps one
 * after another on that same window and checks both grids after each. Steps are closures that read
 * positions and numbers when they run, not when they are listed. Their order therefore matters: a
 * scroll, a sort or a hidden column from one step is still in force in the next.
 */
#include "windows.h"

#include "frames/document_list.h"
#include "support/held_cell.h"
#include "support/screen_checks.h"

#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <functional>

#include <gtest/gtest.h>

namespace {

using frames::DocumentListFrame;

// Receipts of many, no and few lines, shown in their list as a user moves through it.
class ListScreenTest : public ReportWindowsTest {
protected:
    // Document d gets sizes[d % 5] lines, so neighbours in number order differ: RK000 has 30,
    // RK001 none, RK002 three, RK003 twelve, RK004 one, and RK005 thirty again. The window pointer
    // is returned unchecked; shownReceipts() tests it for null.
    DocumentListFrame* receiptsOfManySizes(int documents) {
        const int sizes[] = {30, 0, 3, 12, 1};
        for (int d = 0; d < documents; ++d) {
            // The number is padded to three digits, so 7 gives RK007. With equal lengths, text
            // order is number order, which the later comparison djbh>='RK012' relies on.
            const QString djbh = QStringLiteral("RK%1").arg(d, 3, 10, QLatin1Char('0'));
            run(QStringLiteral(
                    "insert into sp_cgzhb (djbh,kdrq,wldwbh,wldwmc,dz,czyxm,sfsh,sfzf,ckbh,ckmc) values "
                    "(:a,'2026-03-01 00:00:00','G001','甲供应商','北京路1号','张三',:b,:c,'CK1','主仓')"),
                {djbh, d % 7 == 3 ? QStringLiteral("Y") : QStringLiteral("N"),
                 d % 11 == 5 ? QStringLiteral("Y") : QStringLiteral("N")});
            for (int l = 0; l < sizes[d % 5]; ++l)
                run(QStringLiteral("insert into sp_cgzhjlb (djbh,spbh,spmc,sl,dj,je) values (:a,:b,:c,:d,2,:e)"),
                    {djbh, QStringLiteral("P%1").arg(l), QStringLiteral("商品%1").arg(l), double(l + 1),
                     double(2 * (l + 1))});
        }
        return open<DocumentListFrame>("Tsp_cgzhgl_frm");
    }
    // The same list shown at a width of its own, 520 high, once it is on screen.
    DocumentListFrame* shownReceipts(int documents, int width) {
        DocumentListFrame* w = receiptsOfManySizes(documents);
        if (!w) return nullptr;
        w->resize(width, 520);
        // qWaitForWindowExposed returns false when its timeout runs out. That becomes null as
        // well, so one ASSERT_TRUE in the caller covers a window that did not open and one that
        // did not reach the screen.
        return QTest::qWaitForWindowExposed(w) ? w : nullptr;
    }

    // After each step the window on screen is a fresh paint of it, and each grid shows its
    // current row, and only that, in the current colours, in full view.
    void walk(DocumentListFrame& w, const std::vector<std::pair<const char*, std::function<void()>>>& steps) {
        // The steps share one window with no reset in between, so inserting, removing or
        // reordering a step changes the starting point of those after it.
        for (const auto& [name, step] : steps) {
            SCOPED_TRACE(name);
            // An ASSERT inside a step returns from that step's closure alone; the checks below
            // still run for it.
            step();
            expectScreenIsAFreshPaint(w);
            const QImage shown = shownOnScreen(w);
            for (grid::DBGrid* g : {w.DBGridEh1, w.DBGridEh2}) {
                SCOPED_TRACE(g == w.DBGridEh1 ? "documents" : "lines");
                expectOneCurrentRowInView(shown, w, *g);
            }
            // The lines are those of the current document.
            const QString djbh = w.ADOQuery1->fieldByName("djbh").asString();
            // A document without lines skips the loop. A line of another document is a fatal
            // failure and ends the whole walk, since this ASSERT returns from walk() itself.
            for (int r = 0; r < w.ClientDataSet1->recordCount(); ++r)
                ASSERT_EQ(w.ClientDataSet1->value(r, w.ClientDataSet1->fieldIndex("djbh")).toString(), djbh);
        }
    }
};

// Moving by keys, a page at a time, to the ends, by the dataset and after scrolling sideways,
// in the documents and in the lines, with the lines grid reopened under documents of other
// sizes: nothing stale stays on screen and the current row is lit once.
TEST_F(ListScreenTest, MovingThroughTheListLeavesNoStalePixels) {
    auto* w = shownReceipts(40, 900);
    ASSERT_TRUE(w);
    grid::DBGrid* docs = w->DBGridEh1;
    grid::DBGrid* lines = w->DBGridEh2;
    ASSERT_EQ(docs->model()->rowCount(), 40);
    // These are preconditions: without frozen columns or footer rows the steps could still pass,
    // but those parts would not be exercised.
    ASSERT_GT(docs->frozenCols(), 0);
    ASSERT_GT(docs->footerRowCount(), 0);
    ASSERT_GT(lines->footerRowCount(), 0);
    // Builds a step rather than pressing keys at once. The inner closure copies its values because
    // it runs inside walk(), after this call has returned. The focus is set each time because the
    // steps alternate between the two grids.
    auto keys = [](grid::DBGrid* g, Qt::Key key, int times = 1, Qt::KeyboardModifiers mods = {}) {
        return [=] {
            g->setFocus();
            for (int i = 0; i < times; ++i)
                QTest::keyClick(g, key, mods);
        };
    };
    // A negative target stands for the far right end. The maximum is read when the step runs, so
    // it fits the columns and window size of that moment.
    auto sideways = [](grid::DBGrid* g, int to) {
        return [=] {
            QScrollBar* bar = g->horizontalScrollBar();
            bar->setValue(to < 0 ? bar->maximum() : to);
        };
    };
    // The step names follow from the sizes, with the rows in number order: row 17 has 17 % 5 = 2,
    // so three lines; two further down is 19 with one line, then 20 with thirty, 21 with none and
    // 22 with three. Steps in between scroll the lines grid, so it is reopened while scrolled down
    // or sideways.
    walk(*w, {
                 {"first view", [] {}},
                 {"down", keys(docs, Qt::Key_Down)},
                 {"down ten", keys(docs, Qt::Key_Down, 10)},
                 {"page down", keys(docs, Qt::Key_PageDown)},
                 {"page down twice", keys(docs, Qt::Key_PageDown, 2)},
                 {"to the end", keys(docs, Qt::Key_End, 1, Qt::ControlModifier)},
                 {"up", keys(docs, Qt::Key_Up)},
                 {"page up", keys(docs, Qt::Key_PageUp)},
                 {"to the top", keys(docs, Qt::Key_Home, 1, Qt::ControlModifier)},
                 {"documents sideways", sideways(docs, -1)},
                 {"down three sideways", keys(docs, Qt::Key_Down, 3)},
                 {"page down sideways", keys(docs, Qt::Key_PageDown)},
                 {"up sideways", keys(docs, Qt::Key_Up, 2)},
                 {"by the dataset", [&] { w->ADOQuery1->moveTo(20); }},
                 {"back by the dataset", [&] { w->ADOQuery1->moveTo(15); }},
                 {"documents back", sideways(docs, 0)},
                 {"lines down", keys(lines, Qt::Key_Down, 15)},
                 {"lines page down", keys(lines, Qt::Key_PageDown)},
                 {"lines to the end", keys(lines, Qt::Key_End, 1, Qt::ControlModifier)},
                 {"lines sideways", sideways(lines, -1)},
                 {"lines page up", keys(lines, Qt::Key_PageUp)},
                 {"lines up", keys(lines, Qt::Key_Up, 2)},
                 {"next document", keys(docs, Qt::Key_Down)},
                 {"document of three lines", [&] { w->ADOQuery1->moveTo(17); }},
                 {"of one line", keys(docs, Qt::Key_Down, 2)},
                 {"of thirty", keys(docs, Qt::Key_Down)},
                 {"lines to the end again", keys(lines, Qt::Key_End, 1, Qt::ControlModifier)},
                 {"of none", keys(docs, Qt::Key_Down)},
                 {"of three", keys(docs, Qt::Key_Down)},
                 {"lines back", sideways(lines, 0)},
                 {"of thirty from the top", keys(docs, Qt::Key_Home, 1, Qt::ControlModifier)},
                 {"all again from the end, fewer",
                  [&] {
                      // The second pair of brackets runs the built step at once. Starting from the
                      // last row matters: the row that was current no longer exists when the list
                      // is read again with 12 rows.
                      keys(docs, Qt::Key_End, 1, Qt::ControlModifier)();
                      run(QStringLiteral("delete from sp_cgzhb where djbh>='RK012'"), {});
                      w->SpeedButton1Click();
                      ASSERT_EQ(docs->model()->rowCount(), 12);
                  }},
                 {"fewer, down", keys(docs, Qt::Key_Down, 5)},
                 {"all again, more",
                  [&] {
                      // RK012 to RK049 are 38 headers, which with the 12 that remained make 50. No
                      // lines are inserted here, so RK040 to RK049, new to the table, have none.
                      for (int d = 12; d < 50; ++d)
                          run(QStringLiteral("insert into sp_cgzhb (djbh,kdrq,wldwbh,wldwmc,sfsh,sfzf,ckbh,ckmc) "
                                             "values (:a,'2026-03-01 00:00:00','G001','甲','N','N','CK1','主仓')"),
                              {QStringLiteral("RK%1").arg(d, 3, 10, QLatin1Char('0'))});
                      w->SpeedButton1Click();
                      ASSERT_EQ(docs->model()->rowCount(), 50);
                  }},
                 {"more, to the end", keys(docs, Qt::Key_End, 1, Qt::ControlModifier)},
             });
}

// Moves to documents of as many lines, each after the user or the window changed the lines grid
// (scrolled, resized, a column widened or hidden, the frozen part taken away, the window made
// smaller and larger): the lines' current cell is where scrollTo leaves it and the screen is a
// fresh paint.
TEST_F(ListScreenTest, MovesToDocumentsOfAsManyLinesFollowWhatChangedInBetween) {
    auto* w = shownReceipts(40, 900);
    ASSERT_TRUE(w);
    grid::DBGrid* lines = w->DBGridEh2;
    db::DataSet* ds = w->ADOQuery1;
    // The rows of the documents of thirty lines (RK000, RK005 ...), wherever the list puts them.
    std::vector<int> thirty;
    // The digits after RK decide: RK015 gives 15, and 15 % 5 = 0 marks a document of thirty lines.
    // Of 40 documents, 8 qualify.
    for (int r = 0; r < ds->recordCount(); ++r)
        if (ds->value(r, ds->fieldIndex("djbh")).toString().mid(2).toInt() % 5 == 0) thirty.push_back(r);
    ASSERT_EQ(thirty.size(), 8u);
    size_t next = 0;
    // Wraps a change into a full step: make the change, let its events run, move to the next
    // document of thirty lines, check the lines grid. The change is copied into the closure
    // because the parameter refers to a temporary that is gone when the step runs. The 12 steps
    // share one counter over 8 documents, so the ninth step starts again at the first.
    const auto moveOn = [&](const std::function<void()>& change) {
        return [&, change] {
            change();
            QCoreApplication::processEvents();
            ds->moveTo(thirty[next++ % thirty.size()]);
            ASSERT_EQ(w->ClientDataSet1->recordCount(), 30);
            ASSERT_EQ(lines->currentIndex().row(), 0);
            // scrollTo serves as the yardstick: both scroll positions are noted, scrollTo is
            // called on the current cell, and neither may change. A grid left in the wrong place
            // would be moved by the call. It goes through the base class, where scrollTo is public
            // and virtual.
            const int v = lines->verticalScrollBar()->value(), h = lines->horizontalScrollBar()->value();
            static_cast<QAbstractItemView*>(lines)->scrollTo(lines->currentIndex());
            EXPECT_EQ(lines->verticalScrollBar()->value(), v);
            EXPECT_EQ(lines->horizontalScrollBar()->value(), h);
        };
    };
    const auto firstShown = [&] {
        int c = 0;
        while (lines->isColumnHidden(c))
            ++c;
        return c;
    };
    walk(*w, {
                 {"a document of thirty lines", moveOn([] {})},
                 {"the next of as many", moveOn([] {})},
                 {"the lines scrolled to their end by the bar",
                  moveOn([&] { lines->verticalScrollBar()->setValue(lines->verticalScrollBar()->maximum()); })},
                 {"the window made lower", moveOn([&] { w->resize(900, 380); })},
                 {"the lines scrolled sideways",
                  moveOn([&] { lines->horizontalScrollBar()->setValue(lines->horizontalScrollBar()->maximum()); })},
                 {"the first unfrozen line column widened",
                  moveOn([&] {
                      // With n frozen columns, 0 to n - 1 stay put, so n is the first that scrolls
                      // sideways.
                      const int c = lines->frozenCols();
                      lines->setColumnWidth(c, lines->columnWidth(c) + 400);
                      lines->horizontalScrollBar()->setValue(lines->horizontalScrollBar()->maximum());
                  })},
                 {"the window made narrower", moveOn([&] { w->resize(560, 380); })},
                 {"the frozen part taken away, scrolled sideways",
                  moveOn([&] {
                      lines->setFrozenCols(0);
                      lines->horizontalScrollBar()->setValue(lines->horizontalScrollBar()->maximum());
                  })},
                 {"the first line column hidden, scrolled down",
                  moveOn([&] {
                      // Clearing the flag changes the column's record; updateColumns() then brings
                      // the grid in line with it, so the two belong together.
                      lines->columns()[firstShown()].visible = false;
                      lines->updateColumns();
                      lines->verticalScrollBar()->setValue(lines->verticalScrollBar()->maximum() / 2);
                  })},
                 {"the footer hidden", moveOn([&] { lines->setFooterVisible(false); })},
                 {"the footer shown, the window made larger",
                  moveOn([&] {
                      lines->setFooterVisible(true);
                      w->resize(900, 520);
                  })},
                 {"nothing", moveOn([] {})},
             });
}

// The list moved by its dataset (the documents grid follows it by itself), then used by the
// user: keys go on from the row it moved to, a click, the wheel, a drag of the scroll bar, a
// title click and columns hidden or widened act on the rows as shown, both grids agree with
// their datasets and nothing stale stays on screen, scrolled sideways too.
TEST_F(ListScreenTest, TheUserGoesOnFromWhereTheDatasetMovedTheList) {
    auto* w = shownReceipts(40, 900);
    ASSERT_TRUE(w);
    grid::DBGrid* docs = w->DBGridEh1;
    grid::DBGrid* lines = w->DBGridEh2;
    db::DataSet* ds = w->ADOQuery1;
    ASSERT_EQ(docs->model()->rowCount(), 40);
    // Looks the number up at the moment of the call. Once the title click has sorted the list, the
    // same row can hold another document, so expected numbers are taken after the move or sort
    // they belong to.
    auto number = [&](int row) { return ds->value(row, ds->fieldIndex("djbh")).toString(); };
    auto key = [&](grid::DBGrid* g, Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        g->setFocus();
        QTest::keyClick(g, k, mods);
    };
    // The documents shown at a point of the cells, and a click there.
    auto rowAt = [&](QPoint at) { return docs->rowAt(at.y()); };
    auto clickAt = [&](QWidget* vp, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseMove(vp, at);
        QTest::mouseClick(vp, b, Qt::NoModifier, at);
    };
    // Each step leaves here the number of the document that must be current when it ends; the
    // wrapper built further down compares it.
    QString expected;
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"moved by the dataset",
         [&] {
             ds->moveTo(20);
             expected = number(20);
         }},
        {"down from there",
         [&] {
             key(docs, Qt::Key_Down);
             expected = number(21);
         }},
        {"moved again, then shift down twice",
         [&] {
             ds->moveTo(6);
             key(docs, Qt::Key_Down, Qt::ShiftModifier);
             key(docs, Qt::Key_Down, Qt::ShiftModifier);
             expected = number(8);
         }},
        {"moved again, then page down",
         [&] {
             ds->moveTo(3);
             // How many rows a page covers depends on the window and row height, so no fixed row
             // is expected. The move from row 3 must pass row 4, which a single Down would reach,
             // and the view may not scroll back.
             const int before = docs->verticalScrollBar()->value();
             key(docs, Qt::Key_PageDown);
             EXPECT_GT(ds->currentRow(), 4);
             EXPECT_GE(docs->verticalScrollBar()->value(), before);
             expected = number(ds->currentRow());
         }},
        {"moved to the last, then home and end of the row, then up",
         [&] {
             // The last of 40 rows is 39. Without Ctrl, End and Home stay within the row, so Up
             // leads to 38; had Home gone to the first row, Up would have stayed there.
             ds->last();
             key(docs, Qt::Key_End);
             key(docs, Qt::Key_Home);
             key(docs, Qt::Key_Up);
             expected = number(38);
         }},
        {"moved, then a click on the cells",
         [&] {
             ds->moveTo(10);
             // The row under the point is read before the click, because it depends on how far the
             // move scrolled the list. The point lies near the right edge, so the click goes to
             // the scrolling cells.
             const QPoint at(docs->viewport()->width() - 30, 40);
             const int row = rowAt(at);
             clickAt(docs->viewport(), at);
             expected = number(row);
         }},
        {"moved, then a right click on the frozen part",
         [&] {
             ds->moveTo(25);
             const QPoint at(10, 60);
             const int row = docs->frozenView()->rowAt(at.y());
             clickAt(docs->frozenView()->viewport(), at, Qt::RightButton);
             expected = number(row);
         }},
        {"moved, then the wheel and down",
         [&] {
             ds->moveTo(12);
             const QPointF at(60, 40);
             // A wheel notch counts 120, so -240 is two notches down. The wheel scrolls the view
             // and must leave the current row at 12, so Down leads to 13 whatever rows are in
             // view.
             QWheelEvent e(at, docs->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(docs->viewport(), &e);
             key(docs, Qt::Key_Down);
             expected = number(13);
         }},
        {"moved, then the scroll bar dragged up and down",
         [&] {
             ds->moveTo(30);
             QScrollBar* bar = docs->verticalScrollBar();
             // Pressing, moving and releasing the slider takes the view away and must leave row 30
             // current, so Down leads to 31.
             bar->setSliderDown(true);
             bar->setSliderPosition(0);
             bar->setSliderPosition(bar->maximum() / 2);
             bar->setSliderDown(false);
             key(docs, Qt::Key_Down);
             expected = number(31);
         }},
        {"sideways, moved, then down",
         [&] {
             docs->horizontalScrollBar()->setValue(docs->horizontalScrollBar()->maximum());
             ds->moveTo(9);
             ds->next();
             key(docs, Qt::Key_Down);
             expected = number(11);
         }},
        {"sideways, moved, then a title click sorts",
         [&] {
             ds->moveTo(4);
             QHeaderView* titles = docs->horizontalHeader();
             const int column = titles->logicalIndexAt(titles->viewport()->width() - 20);
             ASSERT_GE(column, 0);
             QTest::mouseClick(titles->viewport(), Qt::LeftButton, Qt::NoModifier,
                               QPoint(titles->sectionViewportPosition(column) + 6, titles->height() / 2));
             EXPECT_FALSE(docs->sortMarkedColumns().isEmpty());
             // The sort can put the current document on another row, so the row is read afterwards
             // and Down is counted from there.
             const int sorted = ds->currentRow();
             key(docs, Qt::Key_Down);
             expected = number(sorted + 1);
         }},
        {"moved, then the current column hidden and down",
         [&] {
             docs->horizontalScrollBar()->setValue(0);
             ds->moveTo(15);
             const int column = docs->currentIndex().column();
             docs->columns()[column].visible = false;
             docs->updateColumns();
             key(docs, Qt::Key_Down);
             expected = number(16);
         }},
        {"moved, then a column widened and down",
         [&] {
             ds->moveTo(17);
             docs->setColumnWidth(docs->currentIndex().column(),
                                  docs->columnWidth(docs->currentIndex().column()) + 60);
             key(docs, Qt::Key_Down);
             expected = number(18);
         }},
        {"moved by the dataset under a resting pointer",
         [&] {
             QTest::mouseMove(docs->viewport(), QPoint(docs->viewport()->width() - 40, 30));
             ds->moveTo(35);
             expected = number(35);
         }},
        {"the lines moved by their dataset, then down",
         [&] {
             // A document of thirty lines, wherever the sort put it.
             int row = 0;
             // RK020 has thirty lines, as 20 % 5 = 0. Its row is searched for because the title
             // click changed the order.
             while (row < ds->recordCount() && number(row) != QStringLiteral("RK020"))
                 ++row;
             ds->moveTo(row);
             ASSERT_EQ(w->ClientDataSet1->recordCount(), 30);
             w->ClientDataSet1->moveTo(15);
             key(lines, Qt::Key_Down);
             EXPECT_EQ(w->ClientDataSet1->currentRow(), 16);
             expected = QStringLiteral("RK020");
         }},
    };
    std::vector<std::pair<const char*, std::function<void()>>> checked;
    for (const auto& [name, step] : steps)
        checked.emplace_back(name, [&, step = step] {
            step();
            QCoreApplication::processEvents();
            // Each position is compared in all its places: the documents' dataset, their grid and
            // its frozen part, and the lines grid with its own dataset. The frozen part must also
            // be scrolled as far as the grid beside it, or its rows would stand next to cells of
            // other documents.
            EXPECT_EQ(number(ds->currentRow()), expected);
            EXPECT_EQ(docs->currentIndex().row(), ds->currentRow());
            EXPECT_EQ(docs->frozenView()->currentIndex().row(), ds->currentRow());
            EXPECT_EQ(lines->currentIndex().row(), w->ClientDataSet1->currentRow());
            EXPECT_EQ(docs->frozenView()->verticalScrollBar()->value(), docs->verticalScrollBar()->value());
        });
    walk(*w, checked);
}

// A report of many rows under its two footer rows and frozen columns, moved through by keys and
// scrolled sideways, then asked again for fewer rows and for none.
TEST_F(ListScreenTest, MovingThroughAReportLeavesNoStalePixels) {
    const QDate day(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    product(QStringLiteral("P1"), QStringLiteral("螺丝"));
    product(QStringLiteral("P2"), QStringLiteral("螺母"));
    // Odd d uses P1 and even d uses P2: of 0 to 44, 22 are odd and 23 even. The query for P1 near
    // the end expects those 22.
    for (int d = 0; d < 45; ++d)
        receipt(QStringLiteral("D%1").arg(d, 3, 10, QLatin1Char('0')),
                day.toString(QStringLiteral("yyyy-MM-dd 00:00:00")), d % 2 ? "P1" : "P2", d + 1, 2);
    auto* w = open<frames::ReportWindowFrame>("Tsp_cgzhmx_frm");
    ASSERT_TRUE(w);
    w->resize(760, 420);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    query(*w);
    grid::DBGrid* g = w->DBGridEh1;
    ASSERT_EQ(g->model()->rowCount(), 45);
    ASSERT_EQ(g->footerRowCount(), 2);
    // The same steps run without frozen columns and then with two, in one window. Each pass starts
    // at row 0 in the first column that is not frozen, 0 or 2.
    const int frozen[] = {0, 2};
    for (int cols : frozen) {
        SCOPED_TRACE(cols);
        g->setFrozenCols(cols);
        g->setFocus();
        g->setCurrentIndex(g->model()->index(0, cols));
        const std::vector<std::pair<const char*, std::function<void()>>> steps = {
            {"down twelve",
             [&] {
                 for (int i = 0; i < 12; ++i)
                     QTest::keyClick(g, Qt::Key_Down);
             }},
            {"page down", [&] { QTest::keyClick(g, Qt::Key_PageDown); }},
            {"sideways", [&] { g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum()); }},
            {"down sideways", [&] { QTest::keyClick(g, Qt::Key_Down); }},
            {"by the dataset sideways", [&] { w->ADOQuery1->moveTo(33); }},
            {"down after it", [&] { QTest::keyClick(g, Qt::Key_Down); }},
            {"back by the dataset sideways",
             [&] {
                 w->ADOQuery1->moveTo(2);
                 EXPECT_EQ(g->currentIndex().row(), 2);
             }},
            {"to the end", [&] { QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier); }},
            {"page up", [&] { QTest::keyClick(g, Qt::Key_PageUp); }},
            {"by the bar", [&] { g->verticalScrollBar()->setValue(g->verticalScrollBar()->value() - 9); }},
            {"up", [&] { QTest::keyClick(g, Qt::Key_Up); }},
            {"back", [&] { g->horizontalScrollBar()->setValue(0); }},
            {"to the top", [&] { QTest::keyClick(g, Qt::Key_Home, Qt::ControlModifier); }},
        };
        for (const auto& [name, step] : steps) {
            SCOPED_TRACE(name);
            step();
            expectScreenIsAFreshPaint(*w);
            expectOneCurrentRowInView(shownOnScreen(*w), *w, *g);
        }
    }
    // Asked again from the end of the rows: fewer rows, then none.
    QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
    // The grid stands on its last row, 44, when it shrinks to 22 rows. That row no longer exists,
    // yet one current row must still be in view.
    query(*w, [&](frames::ReportQueryFrame& d) { setText(d, "Edit50", QStringLiteral("P1")); });
    EXPECT_EQ(g->model()->rowCount(), 22);
    expectScreenIsAFreshPaint(*w);
    expectOneCurrentRowInView(shownOnScreen(*w), *w, *g);
    query(*w, [&](frames::ReportQueryFrame& d) { setText(d, "Edit50", QStringLiteral("none")); });
    EXPECT_EQ(g->model()->rowCount(), 0);
    expectScreenIsAFreshPaint(*w);
    expectOneCurrentRowInView(shownOnScreen(*w), *w, *g);
}

// Columns the user hides, a title changed and a layout loaded between moves show as changed on
// the documents that follow, in the frozen part too, and stay so.
TEST_F(ListScreenTest, ColumnsChangedBetweenMovesShowOnTheNextDocuments) {
    auto* w = shownReceipts(12, 780);
    ASSERT_TRUE(w);
    grid::DBGrid* docs = w->DBGridEh1;
    grid::DBGrid* lines = w->DBGridEh2;
    docs->setFocus();
    QTest::keyClick(docs, Qt::Key_Down);
    QTest::keyClick(docs, Qt::Key_Down);
    // As the column chooser does: unfrozen, one column hidden, frozen again.
    const int hidden = 3; // past the frozen ones
    ASSERT_GT(lines->columns().size(), hidden);
    ASSERT_TRUE(lines->columns().at(hidden).visible);
    lines->setFrozenCols(0);
    lines->columns()[hidden].visible = false;
    lines->setFrozenCols(2);
    lines->columns()[0].title = QStringLiteral("改过的标题");
    lines->updateColumns();
    // A layout of the documents grid: the third column first and wider.
    QList<grid::DBGrid::Column> order(docs->columns().begin(), docs->columns().end());
    const QString third = order.at(2).fieldName;
    const QString layout = homeFile(QStringLiteral("docs.layout"));
    {
        // The block closes the file when f goes out of scope, which writes the buffered text out
        // before loadLayout() reads it.
        QFile f(layout);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        f.write(QStringLiteral("invfree-grid-layout 1\n%1\t150\t1\n").arg(third).toUtf8());
    }
    docs->setFrozenCols(0);
    ASSERT_TRUE(docs->loadLayout(layout));
    docs->setFrozenCols(2);
    // Two moves were made before the changes, so these four lead to rows 3 to 6. In number order
    // those documents have 12, 1, 30 and 0 lines, and the lines grid has to keep its columns
    // through all of them.
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        docs->setFocus();
        QTest::keyClick(docs, Qt::Key_Down);
        EXPECT_TRUE(lines->isColumnHidden(hidden));
        EXPECT_EQ(lines->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("改过的标题"));
        EXPECT_EQ(lines->frozenView()->model()->headerData(0, Qt::Horizontal).toString(),
                  QStringLiteral("改过的标题"));
        EXPECT_EQ(docs->columns().at(0).fieldName, third);
        EXPECT_EQ(docs->columnWidth(0), 150);
        EXPECT_EQ(docs->frozenView()->columnWidth(0), 150);
        expectScreenIsAFreshPaint(*w);
        const QImage shown = shownOnScreen(*w);
        expectOneCurrentRowInView(shown, *w, *docs);
        expectOneCurrentRowInView(shown, *w, *lines);
    }
}

// Each document moved to shows the lines the file holds for it, cell by cell, whatever the
// document before held: more lines or fewer (across the batches a read makes room in), none,
// nulls, empty and long texts, texts beyond the basic plane, malformed UTF-8, a number column
// holding a text or a blob; moved down through the list and back up.
TEST_F(ListScreenTest, EachDocumentMovedToShowsTheLinesTheFileHolds) {
    const int sizes[] = {0, 1, 65, 3, 200, 2, 64, 0, 130, 1};
    // These are SQL expressions spliced into the insert, not values to bind, so SQLite itself
    // builds the odd texts. The long one turns 1500 zero bytes into 3000 hex digits and each digit
    // into one character, which makes a text of 3000 characters.
    const char* names[] = {"null", "''", "'商品'", "'𠀀仓é'", "cast(x'e4b8' as text)", "cast(x'ff41c0' as text)",
                           "replace(hex(zeroblob(1500)), '0', '长')", "'SP000123'"};
    const char* amounts[] = {"5", "2.5", "null", "'abc'", "x'00ff'", "-0.0", "''"};
    const int kinds = int(std::size(names)), counts = int(std::size(amounts));
    const int documents = int(std::size(sizes));
    for (int d = 0; d < documents; ++d) {
        const QString djbh = QStringLiteral("RK%1").arg(d, 3, 10, QLatin1Char('0'));
        run(QStringLiteral("insert into sp_cgzhb (djbh,kdrq,wldwbh,wldwmc,sfsh,sfzf,ckbh,ckmc) values "
                           "(:a,'2026-03-01 00:00:00','G001','甲供应商','N','N','CK1','主仓')"),
            {djbh});
        for (int l = 0; l < sizes[d]; ++l)
            conn->exec(QStringLiteral("insert into sp_cgzhjlb (djbh,spbh,spmc,sl,dj,je,bz) values "
                                      "('%1','P%2',%3,%4,2,%5,%6)")
                           .arg(djbh)
                           .arg(l)
                           .arg(QString::fromUtf8(names[(l + d) % kinds]), QString::fromUtf8(amounts[l % counts]),
                                QString::fromUtf8(amounts[(l * 3 + d) % counts]),
                                l % 5 == 2 ? QStringLiteral("x'0102'") : QStringLiteral("'备注'")));
    }
    auto* w = open<DocumentListFrame>("Tsp_cgzhgl_frm");
    ASSERT_TRUE(w);
    w->resize(900, 520);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    grid::DBGrid* docs = w->DBGridEh1;
    db::Query& lines = *w->ClientDataSet1;
    ASSERT_EQ(docs->model()->rowCount(), documents);
    // Compares the dataset with the table itself. A separate statement on the same connection
    // reads the document's rows straight through SQLite, and cells are compared by position, so
    // lines and columns must come in the table's order.
    auto seeLines = [&] {
        const QString djbh = w->ADOQuery1->fieldByName("djbh").asString();
        SCOPED_TRACE(djbh.toStdString());
        sqlite3_stmt* s = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(conn->handle(), "select * from sp_cgzhjlb where djbh=? order by id", -1, &s,
                                     nullptr),
                  SQLITE_OK);
        const QByteArray key = djbh.toUtf8();
        sqlite3_bind_text(s, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
        int r = 0;
        for (; sqlite3_step(s) == SQLITE_ROW; ++r) {
            ASSERT_LT(r, lines.recordCount());
            ASSERT_EQ(lines.fieldCount(), sqlite3_column_count(s));
            for (int c = 0; c < lines.fieldCount(); ++c) {
                const QVariant want = heldCell(s, c), got = lines.value(r, c);
                // The type is compared as well as the value, because QVariant can find an integer
                // and a floating number equal. A 5 held as an integer must come back as one.
                EXPECT_TRUE(got.typeId() == want.typeId() && got == want) << "line " << r << " column " << lines.fieldDef(c).name.toStdString() << ": "
                                  << got.typeName() << " " << got.toString().left(20).toStdString() << " for "
                                  << want.typeName() << " " << want.toString().left(20).toStdString();
            }
        }
        sqlite3_finalize(s);
        // The loop shows that no row of the table is missing; the equal count shows that none is
        // left over from the document before.
        EXPECT_EQ(lines.recordCount(), r);
        EXPECT_EQ(w->DBGridEh2->model()->rowCount(), r);
        // The name column shows each line's name as held.
        const int name = w->DBGridEh2->columnIndex(QStringLiteral("spmc"));
        ASSERT_GE(name, 0);
        for (int l = 0; l < r; ++l)
            EXPECT_EQ(w->DBGridEh2->model()->index(l, name).data().toString(),
                      lines.value(l, lines.fieldIndex("spmc")).toString())
                << "line " << l;
    };
    docs->setFocus();
    seeLines();
    for (int d = 1; d < documents; ++d) {
        QTest::keyClick(docs, Qt::Key_Down);
        seeLines();
    }
    for (int d = 1; d < documents; ++d) {
        QTest::keyClick(docs, Qt::Key_Up);
        seeLines();
    }
    expectScreenIsAFreshPaint(*w);
}

} // namespace
