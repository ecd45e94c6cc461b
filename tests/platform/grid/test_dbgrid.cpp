/*
 * Drives a grid bound to an in-memory table and checks that the two stay in step: cell texts,
 * footers, saved layouts, frozen columns, scrolling, editing, sorting, title drawing and search. A
 * test acts on one side, by keys, mouse, model calls or dataset moves, and reads the result from
 * the other side. The scrolling tests go further and compare what is on screen with a fresh paint,
 * or compare two identical grids moved in two different ways. Simple tests share the fixture's
 * grid and table, while the paired ones build a new grid for each run so that nothing carries
 * over. Shared state within a test matters: several run a list of steps or cases in order on one
 * grid, each starting where the one before left it.
 */
#include "support/fixture.h"

#include "gridsample.h"

#include "platform/db/error.h"
#include "platform/grid/gridfind.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

namespace {

// Adds a fixed size and the helpers the tests share. Tests use either the inherited table and
// grid, or a Shown pair from showOwnGrid that is independent of them.
class GridTest : public SampleGridTest {
protected:
    void SetUp() override {
        SampleGridTest::SetUp();
        grid->resize(600, 300);
    }
    // Field names in the order of columns(), the grid's own list. A dragged title shows here only
    // once the grid has taken the new order into that list, whatever the header's visual order
    // says.
    QStringList order(const grid::DBGrid& g) const {
        QStringList out;
        for (const auto& c : g.columns())
            out << c.fieldName;
        return out;
    }
    // Name and voided flag are left unset. The new row is the current one after the post, so a
    // test that needs another current row has to move back itself.
    void appendLine(const QString& code, double qty, double amount) {
        table->append();
        table->fieldByName(QStringLiteral("spbh")).setValue(code);
        table->fieldByName(QStringLiteral("sl")).setValue(qty);
        table->fieldByName(QStringLiteral("je")).setValue(amount);
        table->post();
    }
    // Thirty lines in a grid small enough to scroll, shown and focused, under `frozen` columns.
    ::testing::AssertionResult showThirtyLines(int frozen) {
        // Adds X0 to X29 with quantities 0 to 29 and amounts twice that. With the three sample
        // rows the table then has 33, and the last one added is current when the caller takes
        // over.
        for (int i = 0; i < 30; ++i)
            appendLine(QStringLiteral("X%1").arg(i), i, 2 * i);
        grid->setFrozenCols(frozen);
        grid->resize(420, 200);
        grid->show();
        grid->setFocus();
        // Screen comparisons need a window that has really been painted, so a window that does not
        // appear is reported as a failure. The result is returned rather than asserted here,
        // because an ASSERT in a helper would not stop the calling test.
        if (!QTest::qWaitForWindowExposed(grid.get())) return ::testing::AssertionFailure() << "grid not shown";
        return ::testing::AssertionSuccess();
    }
    // A grid of its own over 33 lines, 300×200 under `frozen` columns, shown and focused; a
    // title click sorts by its column.
    struct Shown {
        // Declared before the grid on purpose: members are destroyed in reverse order, so the grid
        // goes while the table it points to still exists.
        std::unique_ptr<db::MemTable> lines;
        std::unique_ptr<grid::DBGrid> g;
    };
    static Shown showOwnGrid(int frozen) {
        Shown s{sampleLines(), std::make_unique<grid::DBGrid>()};
        s.lines->last();
        // Codes run down from X29 to X0 while quantities run up from 0 to 29, so sorting by either
        // gives a different order. Amounts repeat 0, 3, 6, 2, 5, 1, 4: for i = 5 the code is X24
        // and the amount 15 % 7 = 1. A sort by amount therefore meets many equal values.
        for (int i = 0; i < 30; ++i) {
            s.lines->append();
            s.lines->fieldByName(QStringLiteral("spbh")).setValue(QStringLiteral("X%1").arg(29 - i));
            s.lines->fieldByName(QStringLiteral("sl")).setValue(double(i));
            s.lines->fieldByName(QStringLiteral("je")).setValue(double(3 * i % 7));
            s.lines->post();
        }
        s.lines->first();
        s.g->setColumns(sampleColumns());
        s.g->setDataSet(s.lines.get());
        // The marker is already set when titleClick arrives, so the handler can read the direction
        // from it: Down gives " DESC". The captured raw pointers stay valid when the Shown is
        // returned or moved, because moving a unique_ptr leaves the object where it is. With the
        // grid as context, the connection ends with the grid.
        QObject::connect(s.g.get(), &grid::DBGrid::titleClick, s.g.get(),
                         [g = s.g.get(), t = s.lines.get()](int c) {
                             const bool down = g->columns()[c].sortMarker == grid::DBGrid::Column::Down;
                             t->setSort(g->columns()[c].fieldName + (down ? QStringLiteral(" DESC") : QString()));
                         });
        s.g->setFrozenCols(frozen);
        s.g->resize(300, 200);
        s.g->show();
        s.g->setFocus();
        return s;
    }
    // Where a move left the grid: its row, cell, scroll both ways and picture, checked as a fresh
    // paint with the frozen part beside it and (when a row fits) one row lit.
    struct MoveSeen {
        // Row and code are both kept: after a sort or a delete the same row number may hold
        // another line, and the code tells which one it is.
        int row, gridColumn, top, sideways;
        QString code;
        QImage screen;
    };
    // Pass rowFits as false when the space above the footer is lower than one row. The check for
    // one lit row in full view cannot hold then and is left out; the others still run.
    static MoveSeen seeMove(const Shown& s, bool rowFits = true) {
        const int row = s.lines->currentRow();
        // Braced initialisers run from left to right, so the picture is taken last, after the
        // positions are read, and before the fresh-paint check below can touch the widget.
        MoveSeen seen{row,
                      s.g->currentIndex().column(),
                      s.g->verticalScrollBar()->value(),
                      s.g->horizontalScrollBar()->value(),
                      s.lines->value(row, 0).toString(),
                      shownOnScreen(*s.g)};
        EXPECT_EQ(s.g->currentIndex().row(), row);
        EXPECT_EQ(s.g->frozenView()->verticalScrollBar()->value(), seen.top);
        expectScreenIsAFreshPaint(*s.g);
        if (rowFits) expectOneCurrentRowInView(seen.screen, *s.g, *s.g);
        return seen;
    }
    // The same move made by the dataset (quiet) and in the view leaves the grid alike.
    static void expectSameMove(const MoveSeen& quiet, const MoveSeen& view) {
        EXPECT_EQ(quiet.row, view.row);
        EXPECT_EQ(quiet.code, view.code);
        EXPECT_EQ(quiet.gridColumn, view.gridColumn);
        EXPECT_EQ(quiet.top, view.top);
        EXPECT_EQ(quiet.sideways, view.sideways);
        // Compared with == inside EXPECT_TRUE, so a failure names the expression and does not try
        // to print the images.
        EXPECT_TRUE(quiet.screen == view.screen);
    }
};

// Quantity and amount have the mask 0.00, so 10 shows as "10.00" while 14.25 stays as it is. The
// name has no mask. Alignment is tested bit by bit because the role may carry a vertical flag
// beside the horizontal one.
TEST_F(GridTest, CellsShowTheDatasetThroughTheMasks) {
    auto* m = grid->model();
    ASSERT_EQ(m->rowCount(), 3);
    ASSERT_EQ(m->columnCount(), 5);
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("P003"));
    EXPECT_EQ(m->index(0, 2).data().toString(), QStringLiteral("10.00"));
    EXPECT_EQ(m->index(2, 3).data().toString(), QStringLiteral("14.25"));
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("商品名称"));
    EXPECT_TRUE(m->index(0, 2).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    EXPECT_TRUE(m->index(0, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignLeft);
}

// With no columns given, the grid makes one for each field on setDataSet and takes the label as
// title. These have no mask, hence "60" here where the sample columns would show "60.00".
TEST_F(GridTest, WithoutColumnsEveryFieldShowsUnderItsLabel) {
    grid::DBGrid g;
    g.setDataSet(table.get());
    ASSERT_EQ(g.columns().size(), 5);
    EXPECT_EQ(g.columns()[3].title, QStringLiteral("金额"));
    EXPECT_EQ(g.model()->index(1, 3).data().toString(), QStringLiteral("60"));
}

TEST_F(GridTest, UntitledColumnTakesTheFieldLabel) {
    grid::DBGrid g;
    g.addColumn(QStringLiteral("je"), QString());
    // Cleared by hand before the dataset is set, so the title checked below has to come from
    // setDataSet and not from addColumn.
    g.columns()[0].title.clear();
    g.setDataSet(table.get());
    EXPECT_EQ(g.columns()[0].title, QStringLiteral("金额"));
}

TEST_F(GridTest, FootersFollowSortAndAppendedRows) {
    // Two rows because the sample columns set both footerKind and footerKind2. Row 0 holds the
    // fixed texts, row 1 the count and the sums.
    ASSERT_EQ(grid->footerRowCount(), 2);
    EXPECT_EQ(grid->footerValue(0, 0), QStringLiteral("记录数"));
    EXPECT_EQ(grid->footerValue(0, 1), QStringLiteral("3"));
    // Sums are shown unformatted.
    EXPECT_EQ(grid->footerValue(2, 1), QStringLiteral("17"));
    // 25.5 + 60 + 14.25. The amounts used here are multiples of a quarter, which a double holds
    // exactly, so the text can be compared without rounding trouble.
    EXPECT_EQ(grid->footerValue(3, 1), QStringLiteral("99.75"));

    // Descending amounts are 60, 25.5, 14.25, which brings P001 to the top. Count and sums depend
    // on the set of rows and not their order, so they must not change.
    table->setSort(QStringLiteral("je DESC"));
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), QStringLiteral("P001"));
    EXPECT_EQ(grid->footerValue(0, 1), QStringLiteral("3"));
    EXPECT_EQ(grid->footerValue(3, 1), QStringLiteral("99.75"));

    // Quantity becomes 17 + 1.5 = 18.5 and amount 99.75 + 0.25 = 100. The sort is still in force.
    appendLine(QStringLiteral("P004"), 1.5, 0.25);
    EXPECT_EQ(grid->model()->rowCount(), 4);
    EXPECT_EQ(grid->footerValue(0, 1), QStringLiteral("4"));
    EXPECT_EQ(grid->footerValue(2, 1), QStringLiteral("18.5"));
    EXPECT_EQ(grid->footerValue(3, 1), QStringLiteral("100"));

    // Under the descending sort the row with amount 0.25 is last, so this removes exactly the line
    // added above and the sums return to their former values.
    table->last();
    table->remove();
    EXPECT_EQ(grid->footerValue(0, 1), QStringLiteral("3"));
    EXPECT_EQ(grid->footerValue(3, 1), QStringLiteral("99.75"));

    // A filter narrows the rows the footers count.
    table->setFilter([](const db::DataSet& ds, int s) {
        // P001 is the one marked Y and drops out, which leaves two rows and 25.5 + 14.25 = 39.75.
        // The row number passed to a filter is read with storageValue, unlike the row colour hook
        // further down, which uses value.
        return ds.storageValue(s, ds.fieldIndex(QStringLiteral("sfzf"))).toString() == QStringLiteral("N");
    });
    EXPECT_EQ(grid->footerValue(0, 1), QStringLiteral("2"));
    EXPECT_EQ(grid->footerValue(3, 1), QStringLiteral("39.75"));
}

TEST_F(GridTest, FooterSumUsesItsOwnMaskWhenGiven) {
    grid->columns()[3].footerFormat2 = QStringLiteral("#,##0.00");
    // columns() gives a reference to the grid's live list. Changing an entry does not tell the
    // grid, so updateColumns follows to make it take the change in.
    grid->updateColumns();
    appendLine(QStringLiteral("P009"), 1, 1000);
    EXPECT_EQ(grid->footerValue(3, 1), QStringLiteral("1,099.75"));
    // footerNumber gives the value behind the text: 99.75 + 1000 = 1099.75, without the mask's
    // thousands comma. Where a column has no number to give, as the name column here, the result
    // is an invalid QVariant and not zero.
    EXPECT_EQ(grid->footerNumber(3, 1).toDouble(), 1099.75);
    EXPECT_FALSE(grid->footerNumber(1, 0).isValid());
}

TEST_F(GridTest, EditedCellUpdatesTheFooter) {
    grid->setReadOnly(false);
    // Row 1 is P001 with 60. Replacing it by 100 gives 99.75 - 60 + 100 = 139.75, so the footer
    // must be worked out again after an edit through the model.
    ASSERT_TRUE(grid->model()->setData(grid->model()->index(1, 3), 100.0, Qt::EditRole));
    EXPECT_EQ(grid->footerValue(3, 1), QStringLiteral("139.75"));
}

TEST_F(GridTest, LayoutRestoresOrderWidthsAndVisibility) {
    auto& cols = grid->columns();
    cols.move(3, 0); // je first
    // Indexes now refer to the new order je, spbh, spmc, sl, sfzf. The width goes to the name
    // column and the hidden flag to sfzf, which is still the last.
    cols[2].width = 155;
    cols[4].visible = false;
    grid->updateColumns();
    // The folder is made when it is missing.
    const QString path = homeFile(QStringLiteral("table/cgzhgl2"));
    ASSERT_TRUE(grid->saveLayout(path));

    grid::DBGrid other;
    other.setColumns(sampleColumns());
    other.setDataSet(table.get());
    ASSERT_TRUE(other.loadLayout(path));
    // The layout file carries order, width and visibility by field name. The second grid starts
    // from the untouched sample columns, so whatever differs from them must have come from the
    // file.
    EXPECT_EQ(order(other), (QStringList{"je", "spbh", "spmc", "sl", "sfzf"}));
    EXPECT_EQ(other.columns()[2].width, 155);
    EXPECT_EQ(other.columnWidth(2), 155);
    EXPECT_FALSE(other.columns()[4].visible);
    EXPECT_TRUE(other.isColumnHidden(4));
    // Titles and footers stay those of the program.
    EXPECT_EQ(other.columns()[0].title, QStringLiteral("金额"));
    // Column 0 is now the amount, so its footer is the sum 99.75 and no longer the record count:
    // footers and masks travel with their column.
    EXPECT_EQ(other.footerValue(0, 1), QStringLiteral("99.75"));
    EXPECT_EQ(other.model()->index(0, 0).data().toString(), QStringLiteral("25.50"));
}

TEST_F(GridTest, LayoutKeepsColumnsTheFileDoesNotName) {
    const QString path = homeFile(QStringLiteral("old"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A header line, then one line per column: field name, width and a 1 or 0 for visible,
        // split by tabs. Named columns come first in the order of the file, a name the grid does
        // not have is skipped, and columns left out follow in the order they had. So sl and spbh
        // lead, and spbh is hidden.
        f.write("invfree-grid-layout 1\nsl\t70\t1\nnosuchfield\t50\t1\nspbh\t90\t0\n");
    }
    ASSERT_TRUE(grid->loadLayout(path));
    EXPECT_EQ(order(*grid), (QStringList{"sl", "spbh", "spmc", "je", "sfzf"}));
    EXPECT_FALSE(grid->columns()[1].visible);
}

TEST_F(GridTest, DamagedOrMissingLayoutChangesNothing) {
    grid->columns()[1].width = 133;
    grid->updateColumns();
    const QStringList before = order(*grid);
    // A layout is taken whole or not at all. The half-written case is the telling one: its sl line
    // is valid, so a loader that applied lines as it read them would already have moved sl to the
    // front before meeting the broken line.
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"garbage", QByteArray("\x01\x02not a layout\xff")},
        {"wrong header", "some-other-format 1\nspbh\t80\t1\n"},
        {"missing field", "invfree-grid-layout 1\nspbh\t80\n"},
        {"bad width", "invfree-grid-layout 1\nspbh\twide\t1\n"},
        {"negative width", "invfree-grid-layout 1\nspbh\t-5\t1\n"},
        {"bad flag", "invfree-grid-layout 1\nspbh\t80\tyes\n"},
        {"half written", "invfree-grid-layout 1\nsl\t70\t1\nspbh\t9"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = homeFile(QString::fromLatin1(c.name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        // Closed before loading, so that the buffered bytes are on disk when the grid opens the
        // file by its path.
        f.close();
        EXPECT_FALSE(grid->loadLayout(path));
        EXPECT_EQ(order(*grid), before);
        EXPECT_EQ(grid->columns()[1].width, 133);
        EXPECT_TRUE(grid->columns()[4].visible);
    }
    // A missing file gives the same result as a damaged one: false, with the columns as they were.
    // Neither tells the user, as the empty message list shows, because a first run without a saved
    // layout is an ordinary case.
    EXPECT_FALSE(grid->loadLayout(homeFile(QStringLiteral("table/none"))));
    EXPECT_EQ(order(*grid), before);
    EXPECT_TRUE(rec->messages().isEmpty());
}

TEST_F(GridTest, FrozenColumnsSurviveALayoutReload) {
    grid->setFrozenCols(2);
    // Takes spmc from index 1 to the end, giving spbh, sl, je, sfzf, spmc. Freezing goes by
    // position, so sl takes the second frozen place.
    grid->columns().move(1, 4);
    grid->updateColumns();
    const QString path = homeFile(QStringLiteral("spxslphb"));
    ASSERT_TRUE(grid->saveLayout(path));

    grid::DBGrid other;
    other.resize(600, 300);
    other.setColumns(sampleColumns());
    other.setDataSet(table.get());
    other.setFrozenCols(2);
    // What a window does on opening.
    other.setFrozenCols(0);
    // Loaded while nothing is frozen, then frozen again. The frozen part must be built from the
    // loaded order and widths, not from those it had before.
    ASSERT_TRUE(other.loadLayout(path));
    other.setFrozenCols(2);
    EXPECT_EQ(other.frozenCols(), 2);
    EXPECT_EQ(order(other), (QStringList{"spbh", "sl", "je", "sfzf", "spmc"}));
    // The frozen part is a second table view over the same columns, with those that are not frozen
    // hidden in it. That is why column numbers mean the same in both, and why its width must equal
    // the sum of the frozen columns.
    QTableView* frozen = other.frozenView();
    EXPECT_FALSE(frozen->isHidden());
    EXPECT_FALSE(frozen->isColumnHidden(0));
    EXPECT_FALSE(frozen->isColumnHidden(1));
    for (int c = 2; c < 5; ++c)
        EXPECT_TRUE(frozen->isColumnHidden(c)) << c;
    EXPECT_EQ(frozen->width(), other.columnWidth(0) + other.columnWidth(1));
}

TEST_F(GridTest, FrozenColumnsCountVisibleColumnsAndStayWhileScrolling) {
    // Hidden before setFrozenCols counts. Two frozen columns then means the first two visible
    // ones, 1 and 2, and not 0 and 1.
    grid->columns()[0].visible = false;
    grid->setFrozenCols(2);
    QTableView* frozen = grid->frozenView();
    EXPECT_TRUE(frozen->isColumnHidden(0));
    EXPECT_FALSE(frozen->isColumnHidden(1));
    EXPECT_FALSE(frozen->isColumnHidden(2));
    EXPECT_TRUE(frozen->isColumnHidden(3));
    // Made narrower than the columns together, so there is something to scroll sideways. The
    // events have to be handled before the scroll bar's maximum is read, or it could still be that
    // of the earlier size.
    grid->resize(200, 200);
    grid->show();
    QCoreApplication::processEvents();
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    EXPECT_GT(grid->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(frozen->x(), grid->viewport()->x());
    // Column 0 is hidden, so column 1 begins at the left edge. It stays there with the main grid
    // scrolled to its far end.
    EXPECT_EQ(frozen->horizontalHeader()->sectionViewportPosition(1), 0);

    grid->setFrozenCols(0);
    EXPECT_TRUE(frozen->isHidden());
}

TEST_F(GridTest, FrozenColumnsCanBeWidenedThroughTheirTitles) {
    grid->setFrozenCols(2);
    grid->show();
    QCoreApplication::processEvents();
    // The frozen titles lie over the main ones: the user's drag lands on them.
    QHeaderView* titles = grid->frozenView()->horizontalHeader();
    EXPECT_NE(titles->sectionResizeMode(1), QHeaderView::Fixed);
    titles->resizeSection(1, 170);
    // A width dragged on the frozen titles has to reach the column list, the main view and the
    // width of the frozen part. The list matters for later, as saveLayout writes what stands
    // there.
    EXPECT_EQ(grid->columns()[1].width, 170);
    EXPECT_EQ(grid->columnWidth(1), 170);
    EXPECT_EQ(grid->frozenView()->width(), grid->columnWidth(0) + 170);
    const QString path = homeFile(QStringLiteral("table/widened"));
    ASSERT_TRUE(grid->saveLayout(path));
    // This grid gets columns but no dataset, which shows that a layout can be loaded before any
    // rows are there.
    grid::DBGrid other;
    other.setColumns(sampleColumns());
    ASSERT_TRUE(other.loadLayout(path));
    EXPECT_EQ(other.columns()[1].width, 170);
}

TEST_F(GridTest, KeyboardKeepsTheCurrentCellOutFromUnderFrozenColumns) {
    for (auto& c : grid->columns())
        c.width = 150;
    grid->setFrozenCols(2);
    grid->resize(420, 200);
    grid->show();
    grid->setFocus();
    QCoreApplication::processEvents();
    // Two columns of 150 make 300, which leaves at most 120 of the grid's 420 for the rest. No
    // scrolling column fits whole, so a step to another column has to scroll.
    const int fw = grid->frozenView()->width();
    ASSERT_EQ(fw, 300);
    grid->setCurrentIndex(grid->model()->index(0, 2));
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(grid.get(), Qt::Key_Right);
    EXPECT_EQ(grid->currentIndex().column(), 4);
    EXPECT_GT(grid->horizontalScrollBar()->value(), 0);
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(grid.get(), Qt::Key_Left);
        // A plain table view would count a cell under the frozen part as visible, since it lies
        // inside the viewport. The left edge is therefore held against the width of the frozen
        // part.
        EXPECT_GE(grid->visualRect(grid->currentIndex()).left(), fw);
    }
    EXPECT_EQ(grid->currentIndex().column(), 2);
}

TEST_F(GridTest, LastRowsScrollClearOfTheFooter) {
    for (int i = 0; i < 60; ++i)
        appendLine(QStringLiteral("X%1").arg(i), 1, 1);
    grid->setFrozenCols(2);
    grid->resize(500, 260);
    grid->show();
    grid->setFocus();
    QCoreApplication::processEvents();
    // The footer is drawn over the bottom of the viewport, so the space for rows ends above it:
    // two footer rows of font height plus 6 each.
    const int footerTop = grid->viewport()->height() - 2 * (grid->fontMetrics().height() + 6);
    QTest::keyClick(grid.get(), Qt::Key_End, Qt::ControlModifier);
    // Three sample rows and sixty added ones, so the last index is 62.
    const QModelIndex last = grid->model()->index(62, 0);
    EXPECT_EQ(grid->currentIndex().row(), 62);
    EXPECT_LE(grid->visualRect(last).bottom(), footerTop);
    EXPECT_GE(grid->visualRect(last).top(), 0);
    // Reaching the row by key is not enough: the range of the scroll bar itself has to include the
    // height of the footer, or dragging it to the end would leave the last row covered.
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    EXPECT_LE(grid->visualRect(last).bottom(), footerTop);
    // The frozen part scrolls with the rest.
    EXPECT_EQ(grid->frozenView()->verticalScrollBar()->value(), grid->verticalScrollBar()->value());
    EXPECT_EQ(grid->frozenView()->visualRect(last).top(), grid->visualRect(last).top());
}

// Ctrl+End shows the last row above the footer whatever the grid's width, frozen part or
// the column it starts from.
TEST_F(GridTest, CtrlEndShowsTheLastRowAboveTheFooter) {
    for (int i = 0; i < 60; ++i)
        appendLine(QStringLiteral("X%1").arg(i), 1, 1);
    // Some cases start in a frozen column, such as the first (two frozen, column 0), and others in
    // one that scrolls. The key has to end on the last row either way.
    const struct {
        int width, height, frozen, startColumn;
    } cases[] = {
        {500, 260, 2, 0}, {260, 260, 2, 0}, {260, 260, 2, 3}, {260, 200, 1, 4}, {500, 300, 0, 1}, {220, 180, 3, 2},
    };
    grid->show();
    grid->setFocus();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << "x" << c.height << " frozen " << c.frozen << " from " << c.startColumn);
        grid->setFrozenCols(c.frozen);
        grid->resize(c.width, c.height);
        QCoreApplication::processEvents();
        grid->setCurrentIndex(grid->model()->index(0, c.startColumn));
        grid->verticalScrollBar()->setValue(0);
        // Rows added while it shows count at once.
        appendLine(QStringLiteral("Y%1").arg(c.width), 1, 1);
        // Read anew for each case, because the line appended just above stays in the table and the
        // number of rows grows by one each time.
        const int last = grid->model()->rowCount() - 1;
        // The append made the new last row current. Without going back to row 0, the key would
        // have no way to go.
        grid->setCurrentIndex(grid->model()->index(0, c.startColumn));
        QTest::keyClick(grid.get(), Qt::Key_End, Qt::ControlModifier);
        const QModelIndex cur = grid->currentIndex();
        ASSERT_EQ(cur.row(), last);
        const int footerTop = grid->viewport()->height() - 2 * (grid->fontMetrics().height() + 6);
        const QRect r = grid->visualRect(cur);
        EXPECT_LE(r.bottom(), footerTop) << "row bottom " << r.bottom() << " footer top " << footerTop;
        EXPECT_GE(r.top(), 0);
        if (c.frozen > 0) {
            // The cell reached must not lie under the frozen part. One pixel of overlap is
            // allowed.
            EXPECT_GE(r.left(), grid->frozenView()->width() - 1);
        }
        EXPECT_EQ(grid->frozenView()->verticalScrollBar()->value(), grid->verticalScrollBar()->value());
    }
}

// Row by row down past the footer (one row of it or two), by key or by the dataset, the current
// row sits flush on the footer after one scroll of the grid; back up, it sits at the top edge.
// The frozen part follows.
TEST_F(GridTest, MovingPastTheFooterScrollsOnceOntoIt) {
    for (int i = 0; i < 40; ++i)
        appendLine(QStringLiteral("X%1").arg(i), 1, 1);
    const struct {
        int height, frozen, footerRows;
        bool byKey;
    } cases[] = {{260, 2, 2, true},  {260, 0, 1, false}, {200, 1, 2, false}, {200, 2, 1, true},
                 {140, 2, 1, false}, {140, 2, 2, true},  {110, 0, 1, true}};
    grid->show();
    grid->setFocus();
    // Here a footer row counts as one data row in height, and the positions below are worked out
    // from it.
    const int rh = grid->rowHeight(0);
    // A copy, because the cases with one footer row clear footerKind2 in the live list and later
    // cases need it back.
    const QVector<grid::DBGrid::Column> twoRows = grid->columns();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " frozen " << c.frozen << " footer rows " << c.footerRows
                                        << (c.byKey ? " keys" : " dataset"));
        grid->columns() = twoRows;
        if (c.footerRows == 1)
            for (auto& col : grid->columns())
                col.footerKind2 = grid::DBGrid::Column::NoFooter;
        grid->setFrozenCols(c.frozen);
        ASSERT_EQ(grid->footerRowCount(), c.footerRows);
        grid->resize(420, c.height);
        QCoreApplication::processEvents();
        table->first();
        // With no hidden columns, index c.frozen is the first column that scrolls, so moving down
        // involves no sideways scroll. The bar is set to 0 afterwards because setting the current
        // cell may scroll by itself.
        grid->setCurrentIndex(grid->model()->index(0, c.frozen));
        grid->verticalScrollBar()->setValue(0);
        const int footerTop = grid->viewport()->height() - c.footerRows * rh;
        // Even in the lowest case a full row has to fit above the footer; otherwise the positions
        // expected below could not be met.
        ASSERT_GE(footerTop, rh);
        // Counts the changes of the scroll bar. A scroll in two steps, first into the viewport and
        // then clear of the footer, would end in the right place but flicker, and shows here as a
        // count of 2.
        QSignalSpy scrolls(grid->verticalScrollBar(), &QScrollBar::valueChanged);
        const int last = grid->model()->rowCount() - 1;
        // The same walk is done by arrow keys or by the dataset, so both ways are held to the same
        // positions.
        auto move = [&](bool down) {
            if (c.byKey)
                QTest::keyClick(grid.get(), down ? Qt::Key_Down : Qt::Key_Up);
            else if (down)
                table->next();
            else
                table->prior();
        };
        for (int row = 1; row <= last; ++row) {
            scrolls.clear();
            const int before = grid->verticalScrollBar()->value();
            move(true);
            ASSERT_EQ(grid->currentIndex().row(), row);
            const QRect r = grid->visualRect(grid->currentIndex());
            if (grid->verticalScrollBar()->value() == before) {
                EXPECT_LE(r.bottom(), footerTop) << "row " << row;
                EXPECT_EQ(scrolls.count(), 0) << "row " << row;
            } else {
                // QRect::bottom() is the last pixel inside the rectangle. A row that ends exactly
                // where the footer begins has its bottom at footerTop - 1.
                EXPECT_EQ(r.bottom(), footerTop - 1) << "row " << row;
                EXPECT_EQ(scrolls.count(), 1) << "row " << row;
            }
            EXPECT_EQ(grid->frozenView()->verticalScrollBar()->value(), grid->verticalScrollBar()->value());
        }
        EXPECT_GT(grid->verticalScrollBar()->value(), 0);
        // On the way up the footer plays no part: a row above the view is brought to the top edge,
        // and the bar must be back at 0 when row 0 is reached.
        for (int row = last - 1; row >= 0; --row) {
            scrolls.clear();
            const int before = grid->verticalScrollBar()->value();
            move(false);
            ASSERT_EQ(grid->currentIndex().row(), row);
            const QRect r = grid->visualRect(grid->currentIndex());
            if (grid->verticalScrollBar()->value() != before) {
                EXPECT_EQ(r.top(), 0) << "row " << row;
                EXPECT_EQ(scrolls.count(), 1) << "row " << row;
            }
            EXPECT_GE(r.top(), 0);
            EXPECT_EQ(grid->frozenView()->verticalScrollBar()->value(), grid->verticalScrollBar()->value());
        }
        EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    }
}

// After moves of the current row, by the dataset and by keys, and scrolls by the scroll bar,
// under frozen columns and a footer, either or neither, the screen shows what a fresh paint of
// the grid shows.
TEST_F(GridTest, TheScreenAfterMovesIsAFreshPaint) {
    ASSERT_TRUE(showThirtyLines(0));
    const struct {
        int frozen;
        bool footer;
    } cases[] = {{2, true}, {0, true}, {1, false}, {0, false}};
    QScrollBar* bar = grid->verticalScrollBar();
    // Run in order without going back in between, so each step starts from the scroll and row the
    // one before left. The moves by 7 and 13 are in pixels and can leave a row cut at the edge,
    // which is where stale strips would show.
    const std::function<void()> steps[] = {
        [&] { table->next(); },
        [&] {
            for (int i = 0; i < 12; ++i)
                table->next();
        },
        [&] { QTest::keyClick(grid.get(), Qt::Key_Down); },
        [&] { QTest::keyClick(grid.get(), Qt::Key_End, Qt::ControlModifier); },
        [&] { QTest::keyClick(grid.get(), Qt::Key_Up); },
        [&] { table->moveTo(5); },
        [&] { QTest::keyClick(grid.get(), Qt::Key_Right); },
        [&] { bar->setValue(bar->value() + 7); },
        [&] { bar->setValue(bar->maximum()); },
        [&] { QTest::keyClick(grid.get(), Qt::Key_PageUp); },
        [&] { bar->setValue(bar->value() - 13); },
        [&] { table->first(); },
    };
    for (const auto& c : cases) {
        // Each look starts from the first row with the bar at 0 and is checked once before the
        // steps, so a failure at step 0 is due to the step and not to the change of look.
        grid->setFrozenCols(c.frozen);
        grid->setFooterVisible(c.footer);
        table->first();
        bar->setValue(0);
        expectScreenIsAFreshPaint(*grid);
        int step = 0;
        for (const auto& move : steps) {
            SCOPED_TRACE(testing::Message()
                         << "frozen " << c.frozen << " footer " << c.footer << " step " << step++);
            move();
            expectScreenIsAFreshPaint(*grid);
        }
    }
}

// Scrolled to the end under its footer, the grid stays where it is when its geometry is worked
// out again: a column widened, the window made wider or taller, a row added or the current row
// deleted at the end. The current row stays lit once, in full view, and nothing stale stays on screen.
TEST_F(GridTest, TheScrollToTheEndOutlivesAGeometryUpdate) {
    ASSERT_TRUE(showThirtyLines(1));
    QScrollBar* bar = grid->verticalScrollBar();
    // The names are more than labels: the check below looks for one that ends in "current" to
    // decide what the scroll bar must do. Rename with care.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"a column widened", [&] { grid->setColumnWidth(2, grid->columnWidth(2) + 9); }},
        {"the window wider", [&] { grid->resize(grid->width() + 30, grid->height()); }},
        {"a row added at the end, current", [&] { appendLine(QStringLiteral("new"), 1, 1); }},
        {"the one before the last deleted",
         [&] {
             table->moveTo(table->recordCount() - 2);
             table->remove();
         }},
        {"the last deleted",
         [&] {
             table->last();
             table->remove();
         }},
        {"the window taller", [&] { grid->resize(grid->width(), grid->height() + 25); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        // Each step starts from the end again. The rows added or deleted by earlier steps stay so,
        // and the end is read after this.
        QTest::keyClick(grid.get(), Qt::Key_End, Qt::ControlModifier);
        bar->setValue(bar->maximum());
        expectScreenIsAFreshPaint(*grid);
        const int end = bar->value();
        step();
        QCoreApplication::processEvents();
        EXPECT_EQ(table->currentRow(), grid->currentIndex().row());
        // At most the rows gone shorten the way to the end; a new current row is scrolled to.
        if (std::string_view(name).ends_with("current"))
            EXPECT_GT(bar->value(), end);
        else
            EXPECT_EQ(bar->value(), std::min(end, bar->maximum()));
        expectScreenIsAFreshPaint(*grid);
        // A widened column or window leaves the current row among the last two, where it can be
        // seen in full with the grid at its end; rows further up are not checked for it.
        if (table->currentRow() >= table->recordCount() - 2)
            expectOneCurrentRowInView(shownOnScreen(*grid), *grid, *grid);
    }
}

// A row added at the end as the current one is scrolled into full view at once, with or without
// the footer and frozen columns, followed by the grid itself or through the view (a vertical
// header shown).
TEST_F(GridTest, ARowAddedAtTheEndIsScrolledIntoView) {
    ASSERT_TRUE(showThirtyLines(0));
    const struct {
        bool footer;
        int frozen;
        bool rowTitles;
    } cases[] = {{false, 0, false}, {true, 0, false}, {false, 1, false}, {false, 0, true}, {true, 1, true}};
    QScrollBar* bar = grid->verticalScrollBar();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.footer ? "footer" : "no footer") << " frozen " << c.frozen
                                        << (c.rowTitles ? " row titles" : ""));
        grid->setFooterVisible(c.footer);
        grid->setFrozenCols(c.frozen);
        // A visible vertical header changes the way the grid follows the dataset, from its own
        // scrolling to that of the view. Both ways must bring the new row in.
        grid->verticalHeader()->setVisible(c.rowTitles);
        for (const bool atTheEnd : {true, false}) {
            QTest::keyClick(grid.get(), Qt::Key_End, Qt::ControlModifier);
            // Half-way up, the current row is still the last one although it is out of sight. The
            // append must scroll from there too.
            if (!atTheEnd) bar->setValue(bar->maximum() / 2);
            QCoreApplication::processEvents();
            const int before = bar->value();
            appendLine(QStringLiteral("new"), 1, 1);
            // One more row makes the range longer, so even a grid that stood at its end has to
            // scroll further to show it.
            EXPECT_GT(bar->value(), before);
            ASSERT_EQ(grid->currentIndex().row(), table->recordCount() - 1);
            expectScreenIsAFreshPaint(*grid);
            expectOneCurrentRowInView(shownOnScreen(*grid), *grid, *grid);
        }
    }
}

// The current row deleted, at the top, in the middle, before the last and last, the grid at
// the top or scrolled to the end: the row that follows becomes current as the dataset has it
// (the last row when it was the last), in the grid too, lit once and in full view.
TEST_F(GridTest, DeletingTheCurrentRowMakesTheNextOneCurrent) {
    ASSERT_TRUE(showThirtyLines(1));
    QSignalSpy told(grid.get(), &grid::DBGrid::currentRowChanged);
    const struct {
        int at; // from the end when negative
        bool scrolledToEnd;
    } cases[] = {{0, false}, {5, false}, {-2, true}, {-1, true}, {-2, false}, {-1, false}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.at << (c.scrolledToEnd ? " scrolled" : ""));
        const int rows = table->recordCount();
        // With 33 rows, -1 means row 32 and -2 means row 31. The number of rows falls by one per
        // case, so it is worked out each time.
        const int at = c.at < 0 ? rows + c.at : c.at;
        if (c.scrolledToEnd) QTest::keyClick(grid.get(), Qt::Key_End, Qt::ControlModifier);
        table->moveTo(at);
        // Read before the delete. The row after the deleted one moves up into its number; if the
        // last goes, the row before it becomes current. The codes differ, so the code shows that
        // the right row was taken and not just the right number.
        const QString next = at + 1 < rows ? table->value(at + 1, 0).toString()
                                           : table->value(at - 1, 0).toString();
        // Cleared after moveTo, so the signals counted below come from the delete.
        told.clear();
        table->remove();
        ASSERT_EQ(table->recordCount(), rows - 1);
        // Deleting row 32 of 33 gives min(32, 31) = 31, the new last row. Deleting row 5 gives 5,
        // now holding the next line.
        const int expected = std::min(at, rows - 2);
        EXPECT_EQ(table->currentRow(), expected);
        EXPECT_EQ(table->value(expected, 0).toString(), next);
        EXPECT_EQ(grid->currentIndex().row(), expected);
        // The signal has to come even when the row number stays the same, because another line now
        // stands there and a listener would otherwise show the deleted one.
        ASSERT_FALSE(told.isEmpty());
        EXPECT_EQ(told.last().at(0).toInt(), expected);
        expectScreenIsAFreshPaint(*grid);
        expectOneCurrentRowInView(shownOnScreen(*grid), *grid, *grid);
    }
}

// The wheel turned over the frozen columns scrolls as over the other cells, by whole rows, and
// both parts show the same rows with nothing stale.
TEST_F(GridTest, TheWheelOverTheFrozenColumnsScrollsByRows) {
    ASSERT_TRUE(showThirtyLines(2));
    // One turn scrolls a page at most: two notches fit in the page whatever the font's rows.
    grid->resize(420, 20 * grid->rowHeight(0));
    QCoreApplication::processEvents();
    table->first();
    QScrollBar* bar = grid->verticalScrollBar();
    // Positive notches turn the wheel towards the user and scroll down; 120 is Qt's angle for one
    // notch. sendEvent delivers at once, so the scroll bar can be read straight after.
    auto turn = [&](QWidget* over, int notches) {
        const QPointF at(10, 40);
        QWheelEvent e(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(over, &e);
    };
    bar->setValue(0);
    turn(grid->viewport(), 1);
    // How far a notch goes depends on the system's settings. It is measured over the cells first,
    // and the frozen part is then held to the same distance.
    const int byCells = bar->value();
    ASSERT_GT(byCells, 0);
    EXPECT_EQ(byCells % grid->rowHeight(0), 0);
    for (int notches : {1, -1, 2}) {
        SCOPED_TRACE(notches);
        bar->setValue(0);
        turn(grid->frozenView()->viewport(), notches);
        // Upwards from 0 there is nowhere to go, so -1 notch must leave 0, and 2 notches must give
        // twice the distance of one.
        EXPECT_EQ(bar->value(), std::max(0, notches) * byCells);
        EXPECT_EQ(grid->frozenView()->verticalScrollBar()->value(), bar->value());
        expectScreenIsAFreshPaint(*grid);
    }
}

// The dataset moves the current row down a column (the grid follows it by itself), or the view
// is given the same cell: whatever the user does next gives the same rows, cells, scroll and
// screen either way, with and without frozen columns, scrolled sideways or not.
TEST_F(GridTest, WhatFollowsADatasetMoveIsAsAfterTheSameMoveInTheView) {
    auto build = [&](int frozen) { return showOwnGrid(frozen); };
    // The pointer is moved there before the press, as a real mouse would do, so hover handling
    // happens in both runs. The point lies near the left edge, over the first column shown there.
    auto click = [](QWidget* vp, Qt::MouseButton b) {
        QTest::mouseMove(vp, QPoint(12, 50));
        QTest::mouseClick(vp, b, Qt::NoModifier, QPoint(12, 50));
    };
    auto key = [](grid::DBGrid& g, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(&g, k, m);
    };
    using Step = std::function<void(Shown&)>;
    // Each step gets two new grids that should be alike: one moved to row 10 by its dataset, the
    // other by setCurrentIndex. Any state of the view that a dataset move fails to bring up to
    // date, such as the selection's starting point or a remembered column, shows as a difference
    // after the step.
    const std::pair<const char*, Step> steps[] = {
        {"down", [&](Shown& s) { key(*s.g, Qt::Key_Down); }},
        {"shift down twice",
         [&](Shown& s) {
             key(*s.g, Qt::Key_Down, Qt::ShiftModifier);
             key(*s.g, Qt::Key_Down, Qt::ShiftModifier);
         }},
        {"up", [&](Shown& s) { key(*s.g, Qt::Key_Up); }},
        {"page down", [&](Shown& s) { key(*s.g, Qt::Key_PageDown); }},
        {"page up", [&](Shown& s) { key(*s.g, Qt::Key_PageUp); }},
        {"home then down",
         [&](Shown& s) {
             key(*s.g, Qt::Key_Home);
             key(*s.g, Qt::Key_Down);
         }},
        {"end then down",
         [&](Shown& s) {
             key(*s.g, Qt::Key_End);
             key(*s.g, Qt::Key_Down);
         }},
        {"ctrl home", [&](Shown& s) { key(*s.g, Qt::Key_Home, Qt::ControlModifier); }},
        {"ctrl end", [&](Shown& s) { key(*s.g, Qt::Key_End, Qt::ControlModifier); }},
        {"right then down",
         [&](Shown& s) {
             key(*s.g, Qt::Key_Right);
             key(*s.g, Qt::Key_Down);
         }},
        {"a click on the cells", [&](Shown& s) { click(s.g->viewport(), Qt::LeftButton); }},
        {"a right click on the cells", [&](Shown& s) { click(s.g->viewport(), Qt::RightButton); }},
        {"a click on the frozen part", [&](Shown& s) { click(s.g->frozenView()->viewport(), Qt::LeftButton); }},
        {"a title click sorts",
         [&](Shown& s) {
             QTest::mouseClick(s.g->horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier,
                               QPoint(s.g->horizontalHeader()->sectionViewportPosition(3) + 5, 5));
         }},
        {"the current column hidden, then down",
         [&](Shown& s) {
             // The cell the grid remembers lies in a column that is no longer shown, and the next
             // key has to work from there.
             s.g->columns()[s.g->currentIndex().column()].visible = false;
             s.g->updateColumns();
             key(*s.g, Qt::Key_Down);
         }},
        {"a column widened, then down",
         [&](Shown& s) {
             s.g->setColumnWidth(2, s.g->columnWidth(2) + 40);
             key(*s.g, Qt::Key_Down);
         }},
        {"the wheel, then down",
         [&](Shown& s) {
             const QPointF at(40, 40);
             QWheelEvent e(at, s.g->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(s.g->viewport(), &e);
             key(*s.g, Qt::Key_Down);
         }},
        {"the scroll bar dragged to the end, then down",
         [&](Shown& s) {
             QScrollBar* bar = s.g->verticalScrollBar();
             // Down, position, up is how a drag reaches the scroll bar. It goes through the
             // slider's own handling rather than a plain setValue.
             bar->setSliderDown(true);
             bar->setSliderPosition(bar->maximum());
             bar->setSliderDown(false);
             key(*s.g, Qt::Key_Down);
         }},
        {"the dataset moves on, then up",
         [&](Shown& s) {
             for (int i = 0; i < 9; ++i)
                 s.lines->next();
             key(*s.g, Qt::Key_Up);
         }},
        {"the dataset moves on under a resting pointer, then a click",
         [&](Shown& s) {
             // The rows move beneath a pointer that stays where it is, so what the view remembers
             // of the item under it is out of date when the click comes.
             QTest::mouseMove(s.g->viewport(), QPoint(60, 30));
             s.lines->moveTo(24);
             click(s.g->viewport(), Qt::LeftButton);
         }},
    };
    for (const bool sideways : {false, true}) {
        for (const int frozen : {0, 2}) {
            for (const auto& [name, step] : steps) {
                SCOPED_TRACE(testing::Message() << name << " frozen " << frozen << (sideways ? " sideways" : ""));
                std::optional<MoveSeen> seen[2];
                // quiet is used as an index: seen[1] is the dataset's move and seen[0] the view's.
                // optional allows the array to be declared before there is anything to put in.
                for (const bool quiet : {true, false}) {
                    Shown s = build(frozen);
                    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.g.get()));
                    if (sideways) s.g->horizontalScrollBar()->setValue(s.g->horizontalScrollBar()->maximum());
                    // Row 10 in the first column that scrolls.
                    const int column = s.g->currentIndex().column() + (sideways ? 3 : 0);
                    s.g->setCurrentIndex(s.g->model()->index(0, column));
                    QCoreApplication::processEvents();
                    if (quiet)
                        s.lines->moveTo(10);
                    else
                        s.g->setCurrentIndex(s.g->model()->index(10, column));
                    QCoreApplication::processEvents();
                    // Both runs must stand on the same cell before the step. A difference found
                    // afterwards then belongs to the step.
                    EXPECT_EQ(s.g->currentIndex(), s.g->model()->index(10, column));
                    EXPECT_EQ(s.lines->currentRow(), 10);
                    step(s);
                    QCoreApplication::processEvents();
                    // The frozen view follows the current row even when nothing is frozen and it
                    // is hidden, so it is right as soon as columns are frozen.
                    EXPECT_EQ(s.g->frozenView()->currentIndex().row(), s.lines->currentRow());
                    seen[quiet] = seeMove(s);
                }
                expectSameMove(*seen[1], *seen[0]);
            }
        }
    }
}

// A dataset move scrolls the grid to where the same move made in the view scrolls it: one row
// down onto the bottom edge or the footer, many rows down or up, to the first and the last row, to
// a row already in view, from a row out of view, from a scroll part-way through a row; under
// frozen columns or none, with and without the footer and the grid lines, the column in view,
// partly out of it sideways or under the frozen part (the view scrolls it in). The same cell,
// scroll both ways and picture, each a fresh paint with one row lit.
TEST_F(GridTest, ADatasetMoveScrollsTheGridAsTheSameMoveInTheViewDoes) {
    const struct {
        int frozen;
        bool footer, lines;
        int column, sideways; // sideways: -1 scrolls to the end
    } looks[] = {
        {0, true, true, 0, 0},    {2, true, true, 2, 0},  {2, true, true, 0, 0}, {0, false, true, 1, 0},
        {1, false, false, 3, -1}, {0, true, false, 2, 0}, {0, true, true, 4, 0}, {2, true, true, 2, 60},
    };
    // Rows run from 0 to 32, so 32 is the last one. Scroll values are in pixels: 37 and 30 need
    // not fall on a row's edge, which gives a start part-way through a row.
    const struct {
        int from, scroll, to; // scroll: -1 to the end
    } moves[] = {
        {6, 0, 7},  {7, 0, 8},   {3, 0, 4},   {10, 0, 22}, {22, -1, 5},
        {0, 0, 32}, {32, -1, 0}, {20, 0, 21}, {5, 37, 6},  {9, 30, 8},
    };
    for (const auto& look : looks) {
        for (const auto& m : moves) {
            SCOPED_TRACE(testing::Message()
                         << "frozen " << look.frozen << (look.footer ? " footer" : "")
                         << (look.lines ? " lines" : "") << " column " << look.column << " sideways "
                         << look.sideways << ": " << m.from << " scrolled " << m.scroll << " to " << m.to);
            std::optional<MoveSeen> seen[2];
            for (const bool quiet : {true, false}) {
                Shown s = showOwnGrid(look.frozen);
                s.g->setFooterVisible(look.footer);
                s.g->setShowGrid(look.lines);
                ASSERT_TRUE(QTest::qWaitForWindowExposed(s.g.get()));
                // The current cell is set first and the scroll bars after it, since setting the
                // cell may scroll to it. In the other order the wanted scroll would be lost.
                s.g->setCurrentIndex(s.g->model()->index(m.from, look.column));
                QScrollBar* bar = s.g->verticalScrollBar();
                QScrollBar* across = s.g->horizontalScrollBar();
                bar->setValue(m.scroll < 0 ? bar->maximum() : m.scroll);
                across->setValue(look.sideways < 0 ? across->maximum() : look.sideways);
                QCoreApplication::processEvents();
                // Scrolling alone must not change the current row, even if it is now out of view.
                ASSERT_EQ(s.lines->currentRow(), m.from);
                if (quiet)
                    s.lines->moveTo(m.to);
                else
                    s.g->setCurrentIndex(s.g->model()->index(m.to, look.column));
                seen[quiet] = seeMove(s);
                // Equal results could also mean that neither grid moved, so the row reached is
                // checked by itself.
                EXPECT_EQ(seen[quiet]->row, m.to);
            }
            expectSameMove(*seen[1], *seen[0]);
        }
    }
}

// The same comparison after what a user does to the grid or its rows between two moves: the
// window resized (taller, shorter, lower than one row, narrower so the sideways bar comes or
// wider so it goes), the footer shown or hidden, the rows sorted or filtered, a row added or
// deleted above, a row added at the end; each followed by a move one row down, many down and
// up, and to the last row.
TEST_F(GridTest, ADatasetMoveAfterAChangeScrollsTheGridAsTheSameMoveInTheViewDoes) {
    using Change = std::function<void(Shown&)>;
    // Each change is made after the grid was shown with row 12 current and before the move being
    // compared. Some of them move the current row themselves, which is why the target is worked
    // out from where the dataset stands afterwards.
    const std::pair<const char*, Change> changes[] = {
        {"resized taller", [](Shown& s) { s.g->resize(300, 260); }},
        {"resized shorter", [](Shown& s) { s.g->resize(300, 130); }},
        {"lower than one row", [](Shown& s) { s.g->resize(300, s.g->height() - s.g->viewport()->height() + 9); }},
        {"lower than one row over the footer",
         [](Shown& s) {
             // The height outside the viewport, plus the footer, plus 9 pixels: with the footer
             // shown, 9 pixels are left for the rows, less than one row.
             s.g->resize(300, s.g->height() - s.g->viewport()->height() +
                                  s.g->footerRowCount() * (s.g->fontMetrics().height() + 6) + 9);
         }},
        {"narrower, the bar comes", [](Shown& s) { s.g->resize(200, 200); }},
        {"wider, the bar goes", [](Shown& s) { s.g->resize(700, 200); }},
        {"a column widened, not yet laid out", [](Shown& s) { s.g->setColumnWidth(1, 400); }},
        {"the footer hidden", [](Shown& s) { s.g->setFooterVisible(false); }},
        {"the footer shown again",
         [](Shown& s) {
             // The events between hiding and showing let the grid settle without a footer, so that
             // showing it again is a real change and does not just cancel the first.
             s.g->setFooterVisible(false);
             QCoreApplication::processEvents();
             s.g->setFooterVisible(true);
         }},
        {"sorted", [](Shown& s) { s.lines->setSort(QStringLiteral("je DESC")); }},
        {"filtered",
         [](Shown& s) {
             // Leaves out rows whose quantity gives 1 when divided by 3, such as 10, 1, 4 and 7.
             // Rows go both above and below the current one.
             s.lines->setFilter(
                 [](const db::DataSet& ds, int r) { return int(ds.storageValue(r, 2).toDouble()) % 3 != 1; });
         }},
        {"a row added above",
         [](Shown& s) {
             s.lines->moveTo(2);
             s.lines->insert();
             s.lines->fieldByName(QStringLiteral("spbh")).setValue(QStringLiteral("above"));
             s.lines->post();
         }},
        {"a row deleted above",
         [](Shown& s) {
             s.lines->moveTo(1);
             s.lines->remove();
         }},
        {"a row added at the end",
         [](Shown& s) {
             s.lines->append();
             s.lines->fieldByName(QStringLiteral("spbh")).setValue(QStringLiteral("end"));
             s.lines->post();
         }},
    };
    const struct {
        int frozen;
        bool footer;
        int column;
    } looks[] = {{0, true, 2}, {2, true, 3}, {1, false, 4}};
    for (const auto& look : looks) {
        for (const auto& [name, change] : changes) {
            for (const int to : {1, 15, -15, 99}) {        // relative, but 99 is the last row
                // Without a turn of the event loop the layout of the change may still be waiting
                // when the move comes. The move must not scroll by sizes that are out of date.
                for (const bool settled : {true, false}) { // events handled between the change and the move
                    SCOPED_TRACE(testing::Message()
                                 << name << " frozen " << look.frozen << (look.footer ? " footer" : "")
                                 << " column " << look.column << " to " << to << (settled ? "" : " at once"));
                    std::optional<MoveSeen> seen[2];
                    for (const bool quiet : {true, false}) {
                        Shown s = showOwnGrid(look.frozen);
                        s.g->setFooterVisible(look.footer);
                        ASSERT_TRUE(QTest::qWaitForWindowExposed(s.g.get()));
                        s.g->setCurrentIndex(s.g->model()->index(12, look.column));
                        QCoreApplication::processEvents();
                        change(s);
                        if (settled) QCoreApplication::processEvents();
                        const int last = s.lines->recordCount() - 1;
                        const int from = s.lines->currentRow();
                        // From row 12, 15 gives row 27, and -15 gives -3, which is held at 0. The
                        // bounds use the number of rows after the change.
                        int target = to == 99 ? last : std::clamp(from + to, 0, last);
                        // A move to the row already current would test nothing. After a row is
                        // added at the end, for example, one row down is held at the last row, so
                        // the move goes one up instead.
                        if (target == from) target = from > 0 ? from - 1 : from + 1;
                        if (quiet)
                            s.lines->moveTo(target);
                        else
                            s.g->setCurrentIndex(s.g->model()->index(target, s.g->currentIndex().column()));
                        EXPECT_EQ(s.lines->currentRow(), target);
                        const int footer = s.g->footerVisible()
                                               ? s.g->footerRowCount() * (s.g->fontMetrics().height() + 6)
                                               : 0;
                        // In the two lowest sizes no whole row fits above the footer, and seeMove
                        // is told not to look for a lit row in full view.
                        seen[quiet] = seeMove(s, s.g->viewport()->height() - footer >= s.g->rowHeight(0));
                    }
                    expectSameMove(*seen[1], *seen[0]);
                }
            }
        }
    }
}

// A scroll bar dragged slowly moves the cells a pixel at a time, up, down and sideways; the
// grid lines across each strip uncovered are drawn like the rest, with the titles and the footer
// shown or hidden and with or without frozen columns (a step of two pixels beside it).
TEST_F(GridTest, AScrollBarDraggedPixelByPixelDrawsTheGridLinesItUncovers) {
    // The combinations make 48 runs, each with a grid of its own. Each moves six steps from 20, so
    // a line lost on one uncovered strip is still missing when the picture is compared.
    for (const int frozen : {0, 1})
        for (const bool footer : {false, true})
            for (const bool titles : {true, false})
                for (const bool down : {true, false})
                    for (const int step : {1, -1, 2}) {
                        SCOPED_TRACE(testing::Message() << "frozen " << frozen << (footer ? " footer" : "")
                                                        << (titles ? " titles" : "")
                                                        << (down ? " down" : " sideways") << " by " << step);
                        Shown s = showOwnGrid(frozen);
                        s.g->setFooterVisible(footer);
                        s.g->horizontalHeader()->setVisible(titles);
                        ASSERT_TRUE(QTest::qWaitForWindowExposed(s.g.get()));
                        // The lit row out of the way (its crossings of the lines may blend a shade apart).
                        s.lines->last();
                        // Moving to the last row scrolled the grid down. Going back to the top
                        // takes the lit row out of the picture, as the scroll bar does not move
                        // the current row.
                        s.g->verticalScrollBar()->setValue(0);
                        QScrollBar* bar = down ? s.g->verticalScrollBar() : s.g->horizontalScrollBar();
                        // The six steps run from 20 to between 14 and 32. The range must hold them
                        // with room to spare, or the bar would stop at its end and fewer strips
                        // would be uncovered.
                        ASSERT_GT(bar->maximum(), 40);
                        bar->setValue(20);
                        QCoreApplication::processEvents();
                        bar->setSliderDown(true);
                        for (int i = 1; i <= 6; ++i) {
                            bar->setSliderPosition(20 + i * step);
                            // Each step is painted before the next. Otherwise Qt could join
                            // several into one larger update, and strips one pixel wide would not
                            // be drawn by themselves.
                            QCoreApplication::processEvents();
                        }
                        bar->setSliderDown(false);
                        EXPECT_EQ(bar->value(), 20 + 6 * step);
                        expectScreenIsAFreshPaint(*s.g);
                    }
}

// Whatever moves the grid's scroll bar (the dataset, keys, a drag, the wheel over either part,
// a resize that cuts the range, a jump, a sideways scroll, a click in the trough, the wheel and
// the bar while a cell is edited in either part, a sort, other frozen columns, a filter that
// cuts the range and its removal, right to left, rows deleted at the end), the frozen part
// shows the rows the cells show beside it, its own bar at the grid's value, with nothing stale;
// a pointer resting on the cells or on the frozen part is told of the item the scroll brings
// under it, with frozen columns or none.
TEST_F(GridTest, TheFrozenPartScrollsWithTheCellsWhateverMovesTheScrollBar) {
    auto wheel = [](QWidget* over, int notches) {
        const QPointF at(10, 40);
        QWheelEvent e(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(over, &e);
    };
    // An editor opened on a row low in view stays on its cell through the wheel and the bar, and
    // the row takes its value back as the editor closes.
    auto editedWhileScrolled = [&](Shown& s, QTableView& view, int column) {
        // Editing is switched on for this step and off again at its end, because the same grid
        // goes on to the next steps, which expect keys to move and not to type.
        s.g->setReadOnly(false);
        const QModelIndex cell = s.g->model()->index(s.g->rowAt(100), column);
        ASSERT_TRUE(cell.isValid());
        view.edit(cell);
        QWidget* editor = nullptr;
        // The editor is a direct child of the view's viewport. One closed earlier can still be
        // there, hidden, until it is deleted, so the visible one is taken.
        for (QWidget* w : view.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible()) editor = w;
        ASSERT_NE(editor, nullptr);
        // The distance between editor and cell must stay the same through both scrolls. It is
        // compared instead of the position, since both are meant to move.
        const int off = editor->y() - view.visualRect(cell).y();
        wheel(s.g->viewport(), 1);
        QCoreApplication::processEvents();
        EXPECT_EQ(editor->y() - view.visualRect(cell).y(), off);
        s.g->verticalScrollBar()->setValue(s.g->verticalScrollBar()->value() + 7);
        QCoreApplication::processEvents();
        EXPECT_EQ(editor->y() - view.visualRect(cell).y(), off);
        EXPECT_EQ(s.g->frozenView()->verticalScrollBar()->value(), s.g->verticalScrollBar()->value());
        EXPECT_TRUE(s.g->commitEditing());
        s.g->setReadOnly(true);
    };
    using Step = std::function<void(Shown&)>;
    // These run in order on one grid and depend on that: the filter set by one is taken off by the
    // next, and the change to right to left stays for the delete that ends the list.
    const std::pair<const char*, Step> steps[] = {
        {"the dataset twelve rows on",
         [](Shown& s) {
             for (int i = 0; i < 12; ++i)
                 s.lines->next();
         }},
        {"page down", [](Shown& s) { QTest::keyClick(s.g.get(), Qt::Key_PageDown); }},
        {"ctrl end", [](Shown& s) { QTest::keyClick(s.g.get(), Qt::Key_End, Qt::ControlModifier); }},
        {"dragged a pixel, then seven, then to the top",
         [](Shown& s) {
             // The end value of the drag is 0, but the positions on the way, one pixel and then
             // seven more, are taken without events in between. The frozen part must not lag
             // behind by one of them.
             QScrollBar* bar = s.g->verticalScrollBar();
             const int from = bar->value();
             bar->setSliderDown(true);
             for (const int to : {from + 1, from + 8, 0})
                 bar->setSliderPosition(to);
             bar->setSliderDown(false);
         }},
        {"the wheel over the frozen part", [&](Shown& s) { wheel(s.g->frozenView()->viewport(), 2); }},
        {"the wheel over the cells", [&](Shown& s) { wheel(s.g->viewport(), -1); }},
        {"scrolled to the end, then shorter and taller",
         [](Shown& s) {
             s.g->verticalScrollBar()->setValue(s.g->verticalScrollBar()->maximum());
             QCoreApplication::processEvents();
             // Making the grid shorter at its end lengthens the range, and making it taller cuts
             // it again, so that the bar's value may be lowered without anyone scrolling.
             s.g->resize(300, 150);
             QCoreApplication::processEvents();
             s.g->resize(300, 260);
         }},
        {"a jump to a value between rows", [](Shown& s) { s.g->verticalScrollBar()->setValue(37); }},
        {"sideways, then the dataset back to the first row",
         [](Shown& s) {
             s.g->horizontalScrollBar()->setValue(s.g->horizontalScrollBar()->maximum());
             s.lines->first();
         }},
        {"a click in the trough under the handle",
         [](Shown& s) {
             QScrollBar* bar = s.g->verticalScrollBar();
             QTest::mouseClick(bar, Qt::LeftButton, {},
                               QPoint(bar->width() / 2, bar->height() - bar->width() - 4));
             // The step before ended on the first row at the top, so a page step from the trough
             // has to give a value above 0. It shows that the click did hit the trough.
             EXPECT_GT(bar->value(), 0);
         }},
        {"the wheel and the bar while a cell of the cells is edited",
         [&](Shown& s) { editedWhileScrolled(s, *s.g, s.g->columnAt(s.g->viewport()->width() - 40)); }},
        {"the wheel and the bar while a frozen cell is edited",
         [&](Shown& s) {
             // With no frozen columns that view is hidden and has no cell to edit, so the step
             // does nothing.
             if (s.g->frozenView()->isVisible()) editedWhileScrolled(s, *s.g->frozenView(), 0);
         }},
        {"sorted by a title click while scrolled",
         [](Shown& s) {
             s.g->verticalScrollBar()->setValue(60);
             QCoreApplication::processEvents();
             // The title click reaches the handler connected in showOwnGrid, which sorts the table
             // while the bar stands at 60.
             s.g->clickTitle(3);
         }},
        {"the frozen columns changed while scrolled",
         [](Shown& s) {
             s.g->verticalScrollBar()->setValue(45);
             QCoreApplication::processEvents();
             // Goes from 1 to 2, and from 0 or 2 to 1. A grid that began without frozen columns
             // has one from here on.
             s.g->setFrozenCols(s.g->frozenCols() == 1 ? 2 : 1);
         }},
        {"filtered to a few rows while at the end",
         [](Shown& s) {
             s.g->verticalScrollBar()->setValue(s.g->verticalScrollBar()->maximum());
             QCoreApplication::processEvents();
             // Keeps quantities that divide by 5: 10 and 5 of the sample rows and 0, 5, 10, 15,
             // 20, 25 of the others, eight rows in all. The bar stood at the end of 33 rows, so
             // its range is cut under it.
             s.lines->setFilter(
                 [](const db::DataSet& ds, int r) { return int(ds.storageValue(r, 2).toDouble()) % 5 == 0; });
         }},
        {"the filter taken off, then to the end",
         [](Shown& s) {
             // An empty function takes the filter off. The grid has a long range again before it
             // is scrolled to the end.
             s.lines->setFilter({});
             QCoreApplication::processEvents();
             s.g->verticalScrollBar()->setValue(s.g->verticalScrollBar()->maximum());
         }},
        {"right to left, then the wheel over the cells and page down",
         [&](Shown& s) {
             s.g->setLayoutDirection(Qt::RightToLeft);
             QCoreApplication::processEvents();
             wheel(s.g->viewport(), -1);
             QTest::keyClick(s.g.get(), Qt::Key_PageDown);
         }},
        {"the last twenty rows deleted at the end",
         [](Shown& s) {
             s.g->verticalScrollBar()->setValue(s.g->verticalScrollBar()->maximum());
             QCoreApplication::processEvents();
             s.lines->last();
             // After each delete at the end the new last row is current, so twenty deletes in a
             // row take the last twenty of 33 and leave 13.
             for (int i = 0; i < 20; ++i)
                 s.lines->remove();
         }},
    };
    for (const int frozen : {0, 1, 2}) {
        for (const bool footer : {true, false}) {
            for (const int pointer : {0, 1, 2}) { // resting elsewhere, on the cells, on the frozen part
                // There is no frozen part for the pointer to rest on in this combination.
                if (frozen == 0 && pointer == 2) continue;
                Shown s = showOwnGrid(frozen);
                s.g->setFooterVisible(footer);
                ASSERT_TRUE(QTest::qWaitForWindowExposed(s.g.get()));
                QTableView* part = s.g->frozenView();
                QWidget* rest = pointer == 1 ? s.g->viewport() : pointer == 2 ? part->viewport() : nullptr;
                const QPoint at(pointer == 1 ? s.g->viewport()->width() - 20 : 8, 30);
                if (rest) QTest::mouseMove(rest, at);
                // The entered signal comes from the view the pointer lies over, so the spy has to
                // listen to the frozen view when the pointer rests there and to the grid
                // otherwise.
                QTableView* under = pointer == 2 ? part : static_cast<QTableView*>(s.g.get());
                QSignalSpy entered(under, &QAbstractItemView::entered);
                for (const auto& [name, step] : steps) {
                    SCOPED_TRACE(testing::Message() << name << " frozen " << frozen << (footer ? " footer" : "")
                                                    << " pointer " << pointer);
                    const int before = s.g->verticalScrollBar()->value();
                    entered.clear();
                    step(s);
                    QCoreApplication::processEvents();
                    const int top = s.g->verticalScrollBar()->value();
                    EXPECT_EQ(part->verticalScrollBar()->value(), top);
                    // The scroll bar's value alone could be right while the rows are drawn
                    // elsewhere. The header's offset is what places the rows, so it is checked as
                    // well, and then the row found at every fifth pixel.
                    EXPECT_EQ(part->verticalHeader()->offset(), top);
                    for (int y = 0; y < part->viewport()->height(); y += 5)
                        ASSERT_EQ(part->rowAt(y), s.g->rowAt(y)) << "y " << y;
                    expectScreenIsAFreshPaint(*s.g);
                    // A turn to right to left moves the parts from under a pointer that stays.
                    const bool still = rest && rest->rect().contains(rest->mapFromGlobal(QCursor::pos()));
                    // The signal is due just when the grid really scrolled and the pointer still
                    // lies on the same part. The item last told of must be the one now under the
                    // pointer.
                    if (rest && top != before && rest->underMouse() && still) {
                        ASSERT_FALSE(entered.isEmpty());
                        EXPECT_EQ(entered.last().first().toModelIndex().row(), under->rowAt(at.y()));
                    }
                    // Puts the pointer back over its part for the steps that follow.
                    if (rest && !still) QTest::mouseMove(rest, at);
                }
            }
        }
    }
}

TEST_F(GridTest, CtrlClickBuildsATwoColumnSort) {
    QList<QList<int>> seen;
    // Notes the marked columns at the moment of each signal. A listener sorts by them, so they
    // must already be up to date then and not just once clickTitle returns.
    QObject::connect(grid.get(), &grid::DBGrid::titleClick, [&](int) { seen << grid->sortMarkedColumns(); });
    using C = grid::DBGrid::Column;
    grid->clickTitle(3);
    EXPECT_EQ(grid->columns()[3].sortMarker, C::Down);
    grid->clickTitle(0, Qt::ControlModifier);
    // The list is in the order of the clicks, so the amount stays the first sort key and the code
    // the second. A further Ctrl+click on the code turns it from Down to Up without changing its
    // place.
    EXPECT_EQ(grid->sortMarkedColumns(), (QList<int>{3, 0}));
    EXPECT_EQ(grid->columns()[0].sortMarker, C::Down);
    grid->clickTitle(0, Qt::ControlModifier);
    EXPECT_EQ(grid->columns()[0].sortMarker, C::Up);
    EXPECT_EQ(grid->columns()[3].sortMarker, C::Down);
    EXPECT_EQ(grid->sortMarkedColumns(), (QList<int>{3, 0}));
    // The signal comes after the markers are set.
    EXPECT_EQ(seen, (QList<QList<int>>{{3}, {3, 0}, {3, 0}}));

    // A plain click starts over with one column; clicking it again turns it round.
    grid->clickTitle(1);
    EXPECT_EQ(grid->sortMarkedColumns(), QList<int>{1});
    EXPECT_EQ(grid->columns()[0].sortMarker, C::None);
    EXPECT_EQ(grid->columns()[3].sortMarker, C::None);
    grid->clickTitle(1);
    EXPECT_EQ(grid->columns()[1].sortMarker, C::Up);
    grid->clickTitle(1);
    EXPECT_EQ(grid->columns()[1].sortMarker, C::Down);
}

TEST_F(GridTest, MouseOnTitlesSetsMarkers) {
    grid->show();
    QCoreApplication::processEvents();
    auto* header = grid->horizontalHeader();
    auto centre = [&](int c) {
        // The middle of the title is used because near its edges a press would take hold of the
        // width instead.
        return QPoint(header->sectionViewportPosition(c) + header->sectionSize(c) / 2, header->height() / 2);
    };
    QSignalSpy spy(grid.get(), &grid::DBGrid::titleClick);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, centre(2));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::ControlModifier, centre(3));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 3);
    EXPECT_EQ(grid->sortMarkedColumns(), (QList<int>{2, 3}));
}

TEST_F(GridTest, MarkersFollowTheirColumnsWhenTheOrderChanges) {
    grid->clickTitle(2);
    grid->clickTitle(4, Qt::ControlModifier);
    // Column 4 goes to the front and pushes 2 to 3. The marks stay with their fields and keep the
    // order of the clicks, so {2, 4} becomes {3, 0}.
    grid->columns().move(4, 0);
    grid->updateColumns();
    EXPECT_EQ(grid->sortMarkedColumns(), (QList<int>{3, 0}));
}

TEST_F(GridTest, DraggingATitleMovesTheColumn) {
    // Moves the section as a drag of the title does: the first title goes to the third place.
    grid->horizontalHeader()->moveSection(0, 2);
    EXPECT_EQ(order(*grid), (QStringList{"spmc", "sl", "spbh", "je", "sfzf"}));
    // The grid takes the new order into its own list and puts the header back, so that visual and
    // logical numbers agree again. Code that uses a column number for both columns() and the model
    // depends on this.
    EXPECT_EQ(grid->horizontalHeader()->visualIndex(0), 0);
    EXPECT_EQ(grid->model()->index(0, 2).data().toString(), QStringLiteral("P003"));
    // The width has to move along with the column: the first one is now spmc, which asks for 120.
    EXPECT_EQ(grid->columnWidth(0),
              grid::defaultColumnWidth(QStringLiteral("spmc"), 120, QFontMetrics(grid->font())));
}

TEST_F(GridTest, EditableGridRefusesReadOnlyColumns) {
    grid->setReadOnly(false);
    grid->columns()[2].readOnly = true;
    grid->updateColumns();
    auto* m = grid->model();
    EXPECT_FALSE(m->flags(m->index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->flags(m->index(0, 3)) & Qt::ItemIsEditable);

    // The flag keeps the view from opening an editor, but setData can be called directly as well.
    // It has to refuse by itself and leave no entry in the change log.
    EXPECT_FALSE(m->setData(m->index(0, 2), 99.0, Qt::EditRole));
    EXPECT_EQ(table->value(0, 2).toDouble(), 10.0);
    EXPECT_TRUE(table->changes().isEmpty());

    // Text from an editor is turned into a number, and the row is posted within the same call: the
    // dataset is back in Browse and the log holds one modified row.
    ASSERT_TRUE(m->setData(m->index(2, 3), QStringLiteral("20.5"), Qt::EditRole));
    EXPECT_EQ(table->value(2, 3).toDouble(), 20.5);
    EXPECT_EQ(table->state(), db::DataSet::State::Browse);
    ASSERT_EQ(table->changes().size(), 1);
    EXPECT_EQ(table->changes()[0].kind, db::MemTable::Change::Modified);

    // A whole read-only grid refuses every cell.
    grid->setReadOnly(true);
    EXPECT_FALSE(m->flags(m->index(0, 3)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->setData(m->index(0, 3), 1.0, Qt::EditRole));
    EXPECT_EQ(table->value(0, 3).toDouble(), 25.5);
}

TEST_F(GridTest, TypingIntoACellPostsIt) {
    grid->setReadOnly(false);
    grid->show();
    QCoreApplication::processEvents();
    const QModelIndex idx = grid->model()->index(1, 3);
    grid->setCurrentIndex(idx);
    grid->edit(idx);
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // The editor starts with the stored value, "60", and not with the masked "60.00" the cell
    // shows.
    EXPECT_EQ(editor->text(), QStringLiteral("60"));
    editor->setText(QStringLiteral("1234.567"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits on the next turn of the loop
    // The full number is stored although the cell shows two decimals. Had the mask been applied on
    // the way in, 1234.57 would stand here.
    EXPECT_DOUBLE_EQ(table->value(1, 3).toDouble(), 1234.567);
    EXPECT_EQ(table->state(), db::DataSet::State::Browse);
    EXPECT_EQ(grid->model()->index(1, 3).data().toString(), QStringLiteral("1234.57"));
}

// A text cell, in the frozen part or the other, takes no more than its field holds and drops
// a NUL pasted into it, keeping the rest.
TEST_F(GridTest, APastedTextKeepsWithinItsFieldAndLosesItsNuls) {
    grid->setReadOnly(false);
    grid->setFrozenCols(1);
    grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    // Exactly as long as the two fields allow, 20 for spbh and 50 for spmc. Each is pasted once as
    // it is and once with an x too many, which must be cut off at the end.
    const QString twenty = QStringLiteral("长").repeated(20), fifty = QStringLiteral("长").repeated(50);
    const struct {
        int column;
        QTableView* part;
        QString pasted, stored;
    } cases[] = {
        {0, grid->frozenView(), twenty, twenty},
        {0, grid->frozenView(), twenty + QStringLiteral("x"), twenty},
        {0, grid->frozenView(), QStringLiteral("a") + QChar(0) + QStringLiteral("b"), QStringLiteral("ab")},
        {1, grid.get(), fifty, fifty},
        {1, grid.get(), fifty + QStringLiteral("x"), fifty},
        {1, grid.get(), QStringLiteral("螺") + QChar(0) + QStringLiteral("丝"), QStringLiteral("螺丝")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        SCOPED_TRACE(c.pasted.size());
        const QModelIndex cell = grid->model()->index(1, c.column);
        QTest::mouseClick(c.part->viewport(), Qt::LeftButton, Qt::NoModifier, c.part->visualRect(cell).center());
        // Opened on the part that shows the column, since the frozen view makes its own editors
        // and has to apply the same limits.
        c.part->edit(cell);
        QLineEdit* editor = nullptr; // the last one closed may wait hidden for its deletion
        for (auto* e : c.part->viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
            if (e->isVisible()) editor = e;
        ASSERT_NE(editor, nullptr);
        QGuiApplication::clipboard()->setText(c.pasted);
        // The text goes in through the clipboard as a user would paste it. Everything is selected
        // first, so that the paste replaces the old value and the whole length is available.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(table->value(1, c.column).toString().toStdString(), c.stored.toStdString());
        EXPECT_EQ(table->state(), db::DataSet::State::Browse);
    }
}

// The dataset moved on while a cell is being typed: the typed value is handed in to its row
// first, as a key would do, and no editor is left open; a value the row refuses is not stored,
// and says so. The screen shows a fresh paint of the grid.
TEST_F(GridTest, ADatasetMoveWhileTypingHandsTheValueInFirst) {
    grid->setReadOnly(false);
    grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    // The cases work on the same cell one after another. "abc" is refused, so the cell still holds
    // the 7.5 stored by the case before it.
    const struct {
        const char* typed;
        double stored;
        int messages;
    } cases[] = {{"7.5", 7.5, 0}, {"abc", 7.5, 1}, {"-4", -4.0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        table->moveTo(0);
        // Messages pile up over the cases, so the difference is what counts.
        const int messages = int(rec->messages().size());
        const QModelIndex idx = grid->model()->index(1, 2);
        grid->setCurrentIndex(idx);
        QCoreApplication::processEvents();
        ASSERT_EQ(table->currentRow(), 1);
        grid->edit(idx);
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) editor = e;
        ASSERT_NE(editor, nullptr);
        editor->setText(QString::fromUtf8(c.typed));
        // The editor is open with text not yet handed in. If the grid followed the dataset first,
        // the value would be lost or could end up in row 2.
        table->moveTo(2);
        QCoreApplication::processEvents();
        EXPECT_DOUBLE_EQ(table->value(1, 2).toDouble(), c.stored);
        EXPECT_EQ(int(rec->messages().size()) - messages, c.messages);
        EXPECT_EQ(table->state(), db::DataSet::State::Browse);
        // An accepted value has to leave no visible editor. After a refusal the editor may still
        // be open, so that is not checked then.
        if (c.messages == 0) {
            const auto open = grid->viewport()->findChildren<QLineEdit*>();
            EXPECT_TRUE(std::none_of(open.begin(), open.end(), [](QLineEdit* e) { return e->isVisible(); }));
        }
        expectScreenIsAFreshPaint(*grid);
        // Whatever the refusal left open goes before the next case.
        grid->commitEditing();
        QCoreApplication::processEvents();
    }
}

TEST_F(GridTest, BadNumberIsRefusedWithAMessage) {
    grid->setReadOnly(false);
    auto* m = grid->model();
    // A text that is no number puts the existing row back as it was: the value stays 60, the
    // dataset returns to Browse, and the user gets exactly one message.
    EXPECT_FALSE(m->setData(m->index(1, 3), QStringLiteral("abc"), Qt::EditRole));
    EXPECT_EQ(table->value(1, 3).toDouble(), 60.0);
    EXPECT_EQ(table->state(), db::DataSet::State::Browse);
    ASSERT_EQ(rec->messages().size(), 1);
    EXPECT_EQ(rec->messages()[0].title, QStringLiteral("信息框"));
    EXPECT_FALSE(rec->lastText().isEmpty());
}

TEST_F(GridTest, BadNumberInANewLineKeepsTheLine) {
    grid->setReadOnly(false);
    // The line is appended but not posted, so the dataset is in Insert and the row exists just as
    // long as the insert is not cancelled.
    table->append();
    table->fieldByName(QStringLiteral("spbh")).setValue(QStringLiteral("P010"));
    auto* m = grid->model();
    ASSERT_EQ(m->rowCount(), 4);
    EXPECT_FALSE(m->setData(m->index(3, 2), QStringLiteral("x"), Qt::EditRole));
    EXPECT_EQ(m->rowCount(), 4);
    // Unlike an edit of an existing row, a refusal here must not cancel. Cancelling would throw
    // away the whole new line with the code already entered in it.
    EXPECT_EQ(table->state(), db::DataSet::State::Insert);
    // A good value posts the line, including the code set before the refusal. The quantity sum is
    // then 17 + 4 = 21.
    EXPECT_TRUE(m->setData(m->index(3, 2), QStringLiteral("4"), Qt::EditRole));
    EXPECT_EQ(table->state(), db::DataSet::State::Browse);
    EXPECT_EQ(table->value(3, 0).toString(), QStringLiteral("P010"));
    EXPECT_EQ(grid->footerValue(2, 1), QStringLiteral("21"));
}

TEST_F(GridTest, PostRulesOfTheDatasetHold) {
    grid->setReadOnly(false);
    // Stands for a rule a window puts on its rows. Abort stops the post without a message, which
    // is why the message list must be empty at the end.
    table->beforePost = [](db::DataSet& ds) {
        if (ds.fieldByName(QStringLiteral("sl")).asFloat() < 0) throw db::Abort();
    };
    auto* m = grid->model();
    EXPECT_FALSE(m->setData(m->index(0, 2), -1.0, Qt::EditRole));
    EXPECT_EQ(table->value(0, 2).toDouble(), 10.0);
    // After the refused post the row is back at 10 and the dataset out of its edit state, so the
    // next value can be entered straight away.
    EXPECT_EQ(table->state(), db::DataSet::State::Browse);
    EXPECT_TRUE(m->setData(m->index(0, 2), 3.0, Qt::EditRole));
    EXPECT_EQ(table->value(0, 2).toDouble(), 3.0);
    EXPECT_TRUE(rec->messages().isEmpty());
}

TEST_F(GridTest, ABoldColumnDrawsItsCellsBold) {
    grid->columns()[1].bold = true;
    grid->updateColumns();
    auto* m = grid->model();
    EXPECT_TRUE(m->index(1, 1).data(Qt::FontRole).value<QFont>().bold());
    // A column that is not bold gives no font at all, which leaves the view to use its own.
    EXPECT_FALSE(m->index(1, 0).data(Qt::FontRole).isValid());
}

TEST_F(GridTest, CurrentRowIsWhiteOnPurpleAndHookColoursOthers) {
    grid->setRowColorHook([](const db::DataSet& ds, int row) {
        // The hook is given the row as shown and returns a colour for its text. An invalid QColor
        // means no wish, and the model then gives no foreground, as row 2 shows.
        return ds.value(row, ds.fieldIndex(QStringLiteral("sfzf"))).toString() == QStringLiteral("Y")
                   ? QColor(Qt::red)
                   : QColor();
    });
    auto* m = grid->model();
    ASSERT_EQ(table->currentRow(), 0);
    EXPECT_EQ(m->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(64, 0, 128));
    EXPECT_EQ(m->index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(m->index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(m->index(2, 1).data(Qt::ForegroundRole).isValid());
    EXPECT_FALSE(m->index(1, 1).data(Qt::BackgroundRole).isValid());

    // The current row wins over the hook.
    table->next();
    // Row 1 is voided and was red a moment ago. As the current row it must be white, or its text
    // would be red on purple. The row left behind loses its background.
    EXPECT_EQ(m->index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_FALSE(m->index(0, 1).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(grid->currentIndex().row(), 1);
}

TEST_F(GridTest, KeysAndClicksMoveTheDatasetAndSignal) {
    grid->show();
    grid->setFocus();
    QCoreApplication::processEvents();
    QSignalSpy rows(grid.get(), &grid::DBGrid::currentRowChanged);
    QTest::keyClick(grid.get(), Qt::Key_Down);
    EXPECT_EQ(table->currentRow(), 1);
    QTest::keyClick(grid.get(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(table->currentRow(), 2);
    ASSERT_GE(rows.count(), 2);
    EXPECT_EQ(rows.last().at(0).toInt(), 2);

    // Taken before the click. At this size the three rows fit, so the rectangle is still right
    // after the moves above.
    const QRect r = grid->visualRect(grid->model()->index(0, 3));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_EQ(table->currentRow(), 0);

    QSignalSpy dbl(grid.get(), &QAbstractItemView::doubleClicked);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_EQ(dbl.count(), 1);

    // The window above the grid listens to this signal for keys such as Escape. One key press must
    // be told once.
    QSignalSpy keys(grid.get(), &grid::DBGrid::keyDown);
    QTest::keyClick(grid.get(), Qt::Key_Escape);
    ASSERT_EQ(keys.count(), 1);
    EXPECT_EQ(keys.at(0).at(0).toInt(), int(Qt::Key_Escape));
}

// dblClick: once per left double click on a cell of either part and below the rows, where
// doubleClicked is silent; not for the right button.
TEST_F(GridTest, ADoubleClickAnywhereOnTheCellsAreaIsTold) {
    grid->setFrozenCols(1);
    grid->resize(600, 400);
    grid->show();
    QCoreApplication::processEvents();
    QTableView* frozen = grid->frozenView();
    ASSERT_TRUE(frozen->isVisible());
    const QRect cell = grid->visualRect(grid->model()->index(0, 3));
    const QRect last = grid->visualRect(grid->model()->index(table->recordCount() - 1, 3));
    // One row height below the bottom of the last row, in the same column: a point with no cell
    // under it.
    const QPoint below(cell.center().x(), last.bottom() + last.height());
    // Makes sure the point is also well above the two footer rows, so that the click lands on the
    // empty area and not on the footer.
    ASSERT_LT(below.y(), grid->viewport()->height() - 3 * last.height());
    const QPoint frozenCell = frozen->visualRect(grid->model()->index(1, 0)).center();
    const QPoint frozenBelow(frozenCell.x(), below.y());
    const struct {
        const char* what;
        QWidget* at;
        QPoint where;
        Qt::MouseButton button;
        // cellSignals counts the grid's own doubleClicked. A double click on a frozen cell is
        // expected there too, so a window can listen to the grid alone.
        int cellSignals, told;
    } cases[] = {
        {"a cell", grid->viewport(), cell.center(), Qt::LeftButton, 1, 1},
        {"below the rows", grid->viewport(), below, Qt::LeftButton, 0, 1},
        {"a frozen cell", frozen->viewport(), frozenCell, Qt::LeftButton, 1, 1},
        {"below the frozen rows", frozen->viewport(), frozenBelow, Qt::LeftButton, 0, 1},
        {"the right button", grid->viewport(), below, Qt::RightButton, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QSignalSpy told(grid.get(), &grid::DBGrid::dblClick);
        QSignalSpy cells(grid.get(), &QAbstractItemView::doubleClicked);
        // A double click begins with a click.
        QTest::mouseClick(c.at, c.button, Qt::NoModifier, c.where);
        QTest::mouseDClick(c.at, c.button, Qt::NoModifier, c.where);
        QCoreApplication::processEvents();
        EXPECT_EQ(told.count(), c.told);
        EXPECT_EQ(cells.count(), c.cellSignals);
    }
}

// Sums over no rows show the mask's zero, or nothing when the grid is told so; the row count
// shows 0 either way, and rows bring the sums back.
TEST_F(GridTest, EmptySumsShowZeroOrNothing) {
    while (!table->isEmpty())
        table->remove();
    // With no rows the count is 0 and so are the sums. After setEmptySumsBlank the sums go blank
    // while the count and the fixed texts stay.
    EXPECT_EQ(grid->footerValue(0, 1), QStringLiteral("0"));
    EXPECT_EQ(grid->footerValue(3, 1), QStringLiteral("0"));
    grid->setEmptySumsBlank(true);
    EXPECT_EQ(grid->footerValue(0, 1), QStringLiteral("0"));
    EXPECT_EQ(grid->footerValue(2, 1), QString());
    EXPECT_EQ(grid->footerValue(3, 1), QString());
    EXPECT_EQ(grid->footerValue(3, 0), QStringLiteral("总额"));
    // A blank sum has no number either, so code that reads footerNumber can tell "no rows" from a
    // sum of zero.
    EXPECT_FALSE(grid->footerNumber(3, 1).isValid());
    appendLine(QStringLiteral("X1"), 2, 7.5);
    EXPECT_EQ(grid->footerValue(3, 1), QStringLiteral("7.5"));
    EXPECT_DOUBLE_EQ(grid->footerNumber(3, 1).toDouble(), 7.5);
}

TEST_F(GridTest, ColumnChangesDoNotReportARowChange) {
    table->next();
    const QString path = homeFile(QStringLiteral("table/rows"));
    ASSERT_TRUE(grid->saveLayout(path));
    // The spy starts after the move to row 1, so that move is not counted.
    QSignalSpy rows(grid.get(), &grid::DBGrid::currentRowChanged);
    // What a list window does when it opens, and what the column chooser does.
    grid->setFrozenCols(0);
    ASSERT_TRUE(grid->loadLayout(path));
    grid->setFrozenCols(2);
    grid->columns()[4].visible = false;
    grid->updateColumns();
    // Rebuilding the columns can make the view lose and regain its current cell. That must not
    // reach listeners as a row change, since they would load the details of a row that was current
    // all along.
    EXPECT_EQ(rows.count(), 0);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    // Moving still does.
    table->first();
    EXPECT_EQ(rows.count(), 1);
    EXPECT_EQ(grid->currentIndex().row(), 0);
    table->last();
    EXPECT_EQ(rows.last().at(0).toInt(), 2);
    EXPECT_EQ(grid->currentIndex().row(), 2);
}

TEST_F(GridTest, AWindowMayDestroyTheGridFromItsKeyHandler) {
    auto* g = new grid::DBGrid;
    g->setColumns(sampleColumns());
    g->setDataSet(table.get());
    g->show();
    g->setFocus();
    QObject::connect(g, &grid::DBGrid::keyDown, g, [g](int key, Qt::KeyboardModifiers) {
        // The handler deletes the grid while it is still emitting the signal. This works as long
        // as the grid touches nothing of its own after keyDown; code added behind that signal has
        // to check that the grid is still alive.
        if (key == Qt::Key_Escape) delete g;
    });
    QPointer<grid::DBGrid> watch(g);
    QTest::keyClick(g, Qt::Key_Escape);
    // QPointer turns null when its object is destroyed, which proves that the handler ran.
    EXPECT_TRUE(watch.isNull());
}

TEST_F(GridTest, ClosingTheDatasetEmptiesTheGrid) {
    table->close();
    // A closed dataset still has its fields but shows no rows, and the count footer says 0.
    // Opening it again has to bring the rows back without another setDataSet.
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_EQ(grid->footerValue(0, 1), QStringLiteral("0"));
    table->open();
    EXPECT_EQ(grid->model()->rowCount(), table->recordCount());
}

TEST_F(GridTest, TwoLevelTitlesMakeATallerHeader) {
    const int flat = grid->horizontalHeader()->sizeHint().height();
    // The bar splits a title into two levels, and neighbours with the same first part share it.
    // The header needs one more line of text for this.
    grid->columns()[2].title = QStringLiteral("本期|数量");
    grid->columns()[3].title = QStringLiteral("本期|金额");
    grid->updateColumns();
    EXPECT_GT(grid->horizontalHeader()->sizeHint().height(), flat);
}

// Reopening the rows keeps the header's size; other titles or another font measure it again.
TEST_F(GridTest, TheHeaderSizeFollowsTitlesAndFontNotRows) {
    QHeaderView* h = grid->horizontalHeader();
    const QSize flat = h->sizeHint();
    table->close();
    table->open();
    // Closing and opening the rows leaves the titles as they are, so the size must be the same as
    // before.
    EXPECT_EQ(h->sizeHint(), flat);
    const QString title = grid->columns()[2].title;
    grid->columns()[2].title = QStringLiteral("本期|数量");
    grid->updateColumns();
    EXPECT_GT(h->sizeHint().height(), flat.height());
    grid->columns()[2].title = title;
    grid->updateColumns();
    // Back at the old titles the header must be back at the old height; a size that could only
    // grow would fail here.
    EXPECT_EQ(h->sizeHint(), flat);
    QFont big = h->font();
    // Set on the header directly and not through the grid, with no updateColumns after it. The
    // header has to notice the new font by itself.
    big.setPointSize(big.pointSize() * 3);
    h->setFont(big);
    EXPECT_GT(h->sizeHint().height(), flat.height());
}

// Titles measured once serve every grid: each header is as a plain one over the same titles
// measures it, in another font, in another style, and in a second grid with the same titles.
TEST_F(GridTest, TitlesMeasureAsAPlainHeaderInEveryFontAndStyle) {
    // Gives the size that a plain QHeaderView works out for the same titles, as a yardstick for
    // the grid's header. The model takes ownership of the items, and a null style leaves the
    // application's own in use.
    auto plainHint = [](const grid::DBGrid& g, const QFont& font, QStyle* style) {
        QStandardItemModel titles(0, int(g.columns().size()));
        for (int c = 0; c < g.columns().size(); ++c)
            titles.setHorizontalHeaderItem(c, new QStandardItem(g.columns()[c].title));
        QHeaderView plain(Qt::Horizontal);
        if (style) plain.setStyle(style);
        plain.setFont(font);
        plain.setModel(&titles);
        return plain.sizeHint();
    };
    grid->columns()[1].title = QStringLiteral("商品名称");
    grid->updateColumns();
    QHeaderView* h = grid->horizontalHeader();
    EXPECT_EQ(h->sizeHint(), plainHint(*grid, h->font(), nullptr));
    // Has the same titles as the first grid, so it may be served from sizes already measured. Its
    // hint must still be the same.
    grid::DBGrid second;
    second.setColumns(grid->columns());
    EXPECT_EQ(second.horizontalHeader()->sizeHint(), h->sizeHint());
    QFont big = h->font();
    big.setPointSize(big.pointSize() * 2);
    h->setFont(big);
    // A size measured in the old font must not be used for the new one; the same holds for another
    // style further down.
    EXPECT_EQ(h->sizeHint(), plainHint(*grid, big, nullptr));
    // setStyle does not take ownership, so the pointer has to keep the style alive for as long as
    // the header uses it.
    std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_TRUE(windows);
    QHeaderView* other = second.horizontalHeader();
    other->setStyle(windows.get());
    EXPECT_EQ(other->sizeHint(), plainHint(second, other->font(), windows.get()));
    // Needed before the test ends: the style is declared after the second grid and so is destroyed
    // before it, and the header would be left with a dangling style.
    other->setStyle(nullptr);
}

TEST_F(GridTest, TitleStyleColoursFrozenAndScrollingTitles) {
    grid->setFrozenCols(2);
    grid->setTitleStyle(grid::DBGrid::skyBlue(), Qt::blue);
    // The frozen titles have a header of their own lying over the main one. Both must be coloured,
    // or the title row would change colour where the frozen part ends.
    for (QHeaderView* h : {grid->horizontalHeader(), grid->frozenView()->horizontalHeader()}) {
        EXPECT_EQ(h->palette().color(QPalette::Button), QColor(166, 202, 240));
        EXPECT_EQ(h->palette().color(QPalette::ButtonText), QColor(Qt::blue));
    }
    // The cells keep the grid's own colours.
    EXPECT_NE(grid->palette().color(QPalette::Button), QColor(166, 202, 240));
    grid->resize(600, 200);
    grid->show();
    QCoreApplication::processEvents();
    // Both title rows are drawn on the sky blue, away from their texts.
    QHeaderView* main = grid->horizontalHeader();
    const int y = main->height() / 2;
    const QImage frozen = grid->frozenView()->horizontalHeader()->grab().toImage();
    const QImage scrolling = main->grab().toImage();
    // Four pixels in from the left edge of a title, half-way down. The last column is used for the
    // scrolling part, since the first two lie under the frozen titles.
    for (const QColor c :
         {frozen.pixelColor(4, y), scrolling.pixelColor(main->sectionViewportPosition(4) + 4, y)}) {
        // The check asks for a clear blue and not for the exact colour, because a style may shade
        // the titles. The colour set has 240 for blue against 166 for red, 74 apart, so 40 leaves
        // room.
        EXPECT_GT(c.blue(), c.red() + 40) << c.name().toStdString();
        EXPECT_GT(c.blue(), 180) << c.name().toStdString();
    }
}

// The title band ends with the last column, as the footer does, and the footer is the one
// centred blue bold row of every grid.
TEST_F(GridTest, TheTitleBandEndsWithTheColumnsAndTheFooterIsBlueAndBold) {
    EXPECT_EQ(grid->footerTextColor(), QColor(Qt::blue));
    EXPECT_TRUE(grid->footerFont().bold());
    grid->setTitleStyle(grid::DBGrid::skyBlue(), Qt::blue);
    // Much wider than the five columns need, so that a strip without titles is left on the right.
    grid->resize(1200, 200);
    grid->show();
    QCoreApplication::processEvents();
    QHeaderView* main = grid->horizontalHeader();
    // Finds the right end of the last visible title. Hidden ones are left out, as they have no
    // place on screen.
    int end = 0;
    for (int i = 0; i < main->count(); ++i)
        if (!main->isSectionHidden(i))
            end = std::max(end, main->sectionViewportPosition(i) + main->sectionSize(i));
    // The strip must be wide enough for the sample taken 10 pixels beyond the end.
    ASSERT_LT(end + 20, main->viewport()->width());
    const QImage band = main->viewport()->grab().toImage();
    const int y = band.height() / 2;
    const QColor inside = band.pixelColor(main->sectionViewportPosition(0) + 3, y);
    const QColor beyond = band.pixelColor(end + 10, y);
    EXPECT_GT(inside.blue(), inside.red() + 40) << inside.name().toStdString();
    EXPECT_EQ(beyond, grid->palette().color(QPalette::Window)) << beyond.name().toStdString();
}

TEST_F(GridTest, FindNextMovesToTheNextMatchingRowAndWrapsRound) {
    // Adds p10, p11 and p12 in small letters, so that a search can tell upper and lower case
    // apart.
    for (int i = 0; i < 3; ++i)
        appendLine(QStringLiteral("p1%1").arg(i), i, i);
    table->first();
    // Rows: P003 P001 P002 p10 p11 p12; the current one is P003.
    const struct {
        const char* text;
        int column;
        bool whole, matchCase;
        int row; // -1: not found
    } cases[] = {
        {"P00", 0, false, false, 1},                               // from the row after the current one
        {"p1", 0, false, true, 3},                                 // case matters when asked
        {"P1", 0, false, true, -1},   {"p11", 0, true, false, 4},  // whole cell
        {"p1", 0, true, false, -1},   {"钳", -1, false, false, 2}, // any visible column
        {"钳", 0, false, false, -1},                               // not in this one
        {"14.25", 3, true, false, 2},                              // numbers as shown through the mask
        {"P003", 0, false, false, 0},                              // wraps round to the current row itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each search starts from row 0, whatever the one before found. The search begins with the
        // row after the current one, so "P00" gives row 1 although row 0 matches too.
        table->first();
        const bool found = grid->findNext(QString::fromUtf8(c.text), c.column, c.whole, c.matchCase);
        EXPECT_EQ(found, c.row >= 0);
        // A search without a result must leave the current row where it was, here row 0.
        EXPECT_EQ(table->currentRow(), c.row >= 0 ? c.row : 0);
        if (found && c.column >= 0) {
            EXPECT_EQ(grid->currentIndex().column(), c.column);
        }
    }
    // A mask with words of its own makes a number column searchable for them.
    grid->columns()[3].displayFormat = QStringLiteral("0.00元");
    grid->updateColumns();
    table->first();
    ASSERT_EQ(grid->displayText(1, 3), QStringLiteral("60.00元"));
    // Row 0 shows "25.50元", which holds the text as well, but it is the current row and comes
    // last. Row 1 with "60.00元" is therefore found first.
    EXPECT_TRUE(grid->findNext(QStringLiteral("0元"), 3));
    EXPECT_EQ(table->currentRow(), 1);
    // A hidden column is no part of "any column".
    grid->columns()[1].visible = false;
    grid->updateColumns();
    table->first();
    // The only match lies in the column just hidden. Moving to a cell the user cannot see would
    // look like an error.
    EXPECT_FALSE(grid->findNext(QStringLiteral("钳")));
}

TEST_F(GridTest, CtrlFOpensTheFindDialogWhereEnabled) {
    grid->show();
    grid->setFocus();
    QCoreApplication::processEvents();
    int shown = 0;
    QStringList scopes;
    // Stands in for the user while the dialog is open: it searches for a name that exists, then
    // for one that does not, and closes. The row must move on the first and stay on the second.
    rec->onModal([&](QDialog* d) {
        ++shown;
        auto* find = qobject_cast<grid::GridFindDialog*>(d);
        // A dialog of another kind is turned down, so the test cannot hang on it; the counts below
        // then show the difference.
        if (!find) return int(QDialog::Rejected);
        EXPECT_EQ(find->windowTitle(), QStringLiteral("查找"));
        for (int i = 0; i < find->ComboBox1->count(); ++i)
            scopes << find->ComboBox1->itemText(i);
        find->Edit1->setText(QStringLiteral("扳手"));
        find->SpeedButton1->click();
        EXPECT_EQ(table->currentRow(), 1);
        find->Edit1->setText(QStringLiteral("没有的"));
        find->SpeedButton1->click();
        EXPECT_EQ(table->currentRow(), 1);
        find->SpeedButton2->click();
        return find->result();
    });
    // Pressed once before the dialog is enabled. Nothing may open then, since a window may have
    // its own use for the key.
    QTest::keyClick(grid.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(shown, 0);

    grid->setFindDialogEnabled(true);
    // The hidden column must be missing from the choice of columns, which begins with an entry for
    // all of them.
    grid->columns()[4].visible = false;
    grid->updateColumns();
    QTest::keyClick(grid.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(scopes, (QStringList{"全部列", "商品编号", "商品名称", "数量", "金额"}));
    // One message for the search that found nothing and none for the one that did.
    ASSERT_EQ(rec->messages().size(), 1);
    EXPECT_EQ(rec->lastText(), QStringLiteral("没有找到“没有的”。"));
    EXPECT_EQ(table->currentRow(), 1);
}

// Pictures of the grid for a person to look at (INVFREE_SHOTS=<folder>).
TEST_F(GridTest, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    // Without a folder in the environment there is nothing to write, and the test counts as
    // skipped and not as passed.
    if (dir.isEmpty()) GTEST_SKIP();
    grid->columns()[2].title = QStringLiteral("本期|数量");
    grid->columns()[3].title = QStringLiteral("本期|金额");
    grid->setFrozenCols(2);
    grid->setRowColorHook([](const db::DataSet& ds, int row) {
        return ds.value(row, ds.fieldIndex(QStringLiteral("sfzf"))).toString() == QStringLiteral("Y")
                   ? QColor(Qt::red)
                   : QColor();
    });
    // Sets two sort marks so that the picture shows them. No handler is connected to titleClick
    // here, so the rows keep their order.
    grid->clickTitle(3);
    grid->clickTitle(0, Qt::ControlModifier);
    grid->setFooterStyle(Qt::blue, true);
    grid->setTitleStyle(grid::DBGrid::skyBlue(), Qt::blue);
    grid->resize(420, 220);
    grid->show();
    QCoreApplication::processEvents();
    // Scrolled part of the way, so that the picture shows cells cut off at the edge of the frozen
    // columns.
    grid->horizontalScrollBar()->setValue(60);
    QCoreApplication::processEvents();
    // save() does not make the folder. If it is missing the call returns false and the test fails
    // here.
    ASSERT_TRUE(grid->grab().save(dir + QStringLiteral("/grid.png")));
    grid->columns()[4].width = 200;
    // A wide last column lengthens the sideways range, so that the scroll to 100 below has room.
    grid->updateColumns();
    grid->horizontalScrollBar()->setValue(100);
    QCoreApplication::processEvents();
    ASSERT_TRUE(grid->grab().save(dir + QStringLiteral("/grid-scrolled.png")));
    // The dialog has to be shown and its events handled before it is grabbed, or the picture could
    // miss parts not yet laid out. Rejecting it lets showFindDialog return.
    rec->onModal([&](QDialog* d) {
        d->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(d->grab().save(dir + QStringLiteral("/grid-find.png")));
        return int(QDialog::Rejected);
    });
    grid->showFindDialog();
}

} // namespace
