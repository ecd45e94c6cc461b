#include "support/fixture.h"

#include "gridsample.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"

#include <QFont>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QSignalSpy>

#include <functional>
#include <initializer_list>
#include <utility>

namespace {

// The grid over a statement of the database, as list and report windows use it.
class GridQueryTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        conn = std::make_unique<db::Connection>();
        conn->open(homeFile(QStringLiteral("sp_data.pdb")));
        db::Query q(nullptr, conn.get());
        q.sql().add(QStringLiteral("create table grid_demo (id integer primary key, spbh text, je real)"));
        q.execSql();
        const struct {
            const char* code;
            double amount;
        } rows[] = {{"B", 2.5}, {"A", 10}, {"C", 0.25}};
        for (const auto& r : rows) {
            db::Query ins(nullptr, conn.get());
            ins.sql().add(QStringLiteral("insert into grid_demo (spbh, je) values (:a, :b)"));
            ins.paramByName(QStringLiteral("a")).setValue(QString::fromLatin1(r.code));
            ins.paramByName(QStringLiteral("b")).setValue(r.amount);
            ins.execSql();
        }
    }
    void TearDown() override {
        conn.reset();
        HomeTest::TearDown();
    }
    // A lines table of documents of so many lines each: line i of document D has the code Di and
    // the amount and quantity i (7 i in document V, so its figures differ from U's).
    void addLineTable(std::initializer_list<std::pair<const char*, int>> docs) {
        db::Query make(nullptr, conn.get());
        make.sql().add(QStringLiteral(
            "create table grid_lines (id integer primary key, djbh text, spbh text, je real, sl real)"));
        make.execSql();
        for (const auto& [doc, count] : docs)
            for (int i = 1; i <= count; ++i) {
                db::Query ins(nullptr, conn.get());
                ins.sql().add(
                    QStringLiteral("insert into grid_lines (djbh, spbh, je, sl) values (:d, :s, :j, :j)"));
                ins.paramByName(QStringLiteral("d")).setValue(QString::fromLatin1(doc));
                ins.paramByName(QStringLiteral("s"))
                    .setValue(QStringLiteral("%1%2").arg(QLatin1String(doc)).arg(i));
                ins.paramByName(QStringLiteral("j")).setValue(double(*doc == 'V' ? 7 * i : i));
                ins.execSql();
            }
    }
    // The grid over a document's lines of that table, shown 300 wide: the document number, the
    // code with a count under it, the amount with a sum and, if asked, the quantity.
    void showLines(grid::DBGrid& g, db::Query& q, int frozen, int height, bool quantity) {
        q.sql().add(QStringLiteral("select * from grid_lines where djbh=:djbh order by id"));
        g.addColumn(QStringLiteral("djbh"), QStringLiteral("单号"), 70);
        g.addColumn(QStringLiteral("spbh"), QStringLiteral("编号"), 80).footerKind = grid::DBGrid::Column::Count;
        g.addColumn(QStringLiteral("je"), QStringLiteral("金额"), 90).footerKind = grid::DBGrid::Column::Sum;
        if (quantity) g.addColumn(QStringLiteral("sl"), QStringLiteral("数量"), 100);
        g.setFrozenCols(frozen);
        g.setDataSet(&q);
        g.resize(300, height);
        g.show();
    }
    std::unique_ptr<db::Connection> conn;
};

TEST_F(GridQueryTest, OpensSortsAndEditsThroughTheQuery) {
    db::Query q(nullptr, conn.get());
    q.sql().add(QStringLiteral("select * from grid_demo where 1=2"));
    grid::DBGrid g;
    g.addColumn(QStringLiteral("spbh"), QStringLiteral("编号")).footerKind = grid::DBGrid::Column::Count;
    g.addColumn(QStringLiteral("je"), QStringLiteral("金额")).footerKind = grid::DBGrid::Column::Sum;
    g.updateColumns();
    g.setDataSet(&q);
    q.open();
    // An empty result shows its footers with a count of 0.
    EXPECT_EQ(g.model()->rowCount(), 0);
    EXPECT_EQ(g.footerValue(0), QStringLiteral("0"));

    q.close();
    q.sql().clear();
    q.sql().add(QStringLiteral("select * from grid_demo order by id"));
    q.open();
    ASSERT_EQ(g.model()->rowCount(), 3);
    EXPECT_EQ(g.footerValue(0), QStringLiteral("3"));
    EXPECT_EQ(g.footerValue(1), QStringLiteral("12.75"));

    g.clickTitle(0);
    q.setSort(QStringLiteral("spbh"));
    EXPECT_EQ(g.model()->index(0, 0).data().toString(), QStringLiteral("A"));

    g.setReadOnly(false);
    ASSERT_TRUE(g.model()->setData(g.model()->index(0, 1), QStringLiteral("20"), Qt::EditRole));
    EXPECT_EQ(g.footerValue(1), QStringLiteral("22.75"));
    db::Query check(nullptr, conn.get());
    check.sql().add(QStringLiteral("select je from grid_demo where spbh='A'"));
    check.open();
    EXPECT_DOUBLE_EQ(check.fieldByName(QStringLiteral("je")).asFloat(), 20.0);
}

TEST_F(GridQueryTest, GridWithoutColumnsTakesTheFieldsOnceTheQueryOpens) {
    db::Query q(nullptr, conn.get());
    q.sql().add(QStringLiteral("select spbh, je from grid_demo order by id"));
    grid::DBGrid g;
    g.setDataSet(&q);
    q.open();
    ASSERT_EQ(g.columns().size(), 2);
    EXPECT_EQ(g.columns()[0].fieldName, QStringLiteral("spbh"));
    ASSERT_EQ(g.model()->columnCount(), 2);
    EXPECT_EQ(g.model()->index(1, 0).data().toString(), QStringLiteral("A"));

    // Widths the window set survive a reopen of the same statement; other fields replace the columns.
    g.columns()[1].width = 140;
    g.updateColumns();
    q.close();
    q.open();
    EXPECT_EQ(g.columns()[1].width, 140);
    q.close();
    q.sql().clear();
    q.sql().add(QStringLiteral("select id, spbh, je from grid_demo"));
    q.open();
    ASSERT_EQ(g.model()->columnCount(), 3);
    EXPECT_EQ(g.columns()[0].fieldName, QStringLiteral("id"));
    EXPECT_EQ(g.model()->index(0, 2).data().toString(), QStringLiteral("2.5"));

    // A grid given its own columns keeps them whatever the query returns.
    grid::DBGrid fixed;
    fixed.addColumn(QStringLiteral("je"), QStringLiteral("金额"));
    fixed.setDataSet(&q);
    q.close();
    q.open();
    ASSERT_EQ(fixed.model()->columnCount(), 1);
    EXPECT_EQ(fixed.columns()[0].title, QStringLiteral("金额"));
}

// A list's lower grid re-reads its statement for each document: with the same fields the rows
// are refilled under the columns as they stand (widths, hidden and frozen columns kept, the
// headers not reset), footers follow, and the current cell goes to the first shown column of
// the new first row, as after a reset. Other fields, or a cell being edited, reset the grid.
TEST_F(GridQueryTest, ReopeningWithTheSameFieldsRefillsTheRowsUnderTheSameColumns) {
    for (const char* extra : {"D", "D", "E", "F"}) {
        db::Query ins(nullptr, conn.get());
        ins.sql().add(QStringLiteral("insert into grid_demo (spbh, je) values (:a, 1)"));
        ins.paramByName(QStringLiteral("a")).setValue(QString::fromLatin1(extra));
        ins.execSql();
    }
    db::Query q(nullptr, conn.get());
    q.sql().add(QStringLiteral("select * from grid_demo where spbh >= :from and spbh <= :to order by id"));
    grid::DBGrid g;
    g.addColumn(QStringLiteral("id"), QStringLiteral("序号")).visible = false;
    g.addColumn(QStringLiteral("spbh"), QStringLiteral("编号")).footerKind = grid::DBGrid::Column::Count;
    g.addColumn(QStringLiteral("je"), QStringLiteral("金额"), 90).footerKind = grid::DBGrid::Column::Sum;
    g.setFrozenCols(1);
    g.setDataSet(&q);
    g.resize(400, 200);
    g.show();
    const auto openRange = [&](const char* from, const char* to) {
        q.paramByName(QStringLiteral("from")).setValue(QString::fromLatin1(from));
        q.paramByName(QStringLiteral("to")).setValue(QString::fromLatin1(to));
        q.open();
    };
    openRange("A", "C");
    ASSERT_EQ(g.model()->rowCount(), 3);
    const int width = g.columnWidth(2);
    QSignalSpy resets(g.model(), &QAbstractItemModel::modelReset);
    const struct {
        const char *from, *to, *cells, *count, *sum;
    } cases[] = {
        {"D", "D", "D;D", "2", "2"},               // fewer rows
        {"Z", "Z", "", "0", "0"},                  // none
        {"A", "F", "B;A;C;D;D;E;F", "7", "16.75"}, // more
        {"E", "F", "E;F", "2", "2"},
    };
    bool fromFirstCell = false; // in turn from the cell a reset would go to and from another
    for (const auto& c : cases) {
        fromFirstCell = !fromFirstCell;
        g.setCurrentIndex(fromFirstCell ? g.model()->index(0, 1)
                                        : g.model()->index(std::max(0, g.model()->rowCount() - 1), 2));
        openRange(c.from, c.to);
        QStringList cells;
        for (int r = 0; r < g.model()->rowCount(); ++r)
            cells << g.model()->index(r, 1).data().toString();
        EXPECT_EQ(cells.join(QLatin1Char(';')), QString::fromLatin1(c.cells)) << c.from;
        EXPECT_EQ(g.footerValue(1), QString::fromLatin1(c.count)) << c.from;
        EXPECT_EQ(g.footerValue(2), QString::fromLatin1(c.sum)) << c.from;
        EXPECT_TRUE(g.isColumnHidden(0)) << c.from;
        EXPECT_EQ(g.columnWidth(2), width) << c.from;
        EXPECT_EQ(g.frozenCols(), 1) << c.from;
        if (g.model()->rowCount() > 0) {
            EXPECT_EQ(g.currentIndex().row(), 0) << c.from;
            EXPECT_EQ(g.currentIndex().column(), 1) << c.from;
        } else {
            EXPECT_FALSE(g.currentIndex().isValid()) << c.from;
        }
    }
    EXPECT_EQ(resets.count(), 0);

    // A cell being edited is closed by a reset.
    g.setReadOnly(false);
    g.edit(g.model()->index(0, 2));
    ASSERT_NE(g.findChild<QLineEdit*>(), nullptr);
    openRange("A", "C");
    EXPECT_EQ(resets.count(), 1);
    const QLineEdit* editor = g.findChild<QLineEdit*>();
    EXPECT_TRUE(editor == nullptr || !editor->isVisible());
    EXPECT_EQ(g.model()->index(0, 1).data().toString(), QStringLiteral("B"));

    // Other fields make the columns find their fields again.
    q.sql().setText(QStringLiteral("select spbh, je from grid_demo where spbh >= :from and spbh <= :to"));
    openRange("A", "B");
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(g.model()->index(0, 2).data().toString(), QStringLiteral("2.5"));
    EXPECT_TRUE(g.model()->index(0, 0).data().toString().isEmpty());
}


// Each kind of reopen against what the grid makes of it: the fields of the last reset, under
// their own list or another list of the same names, refill the rows; other names or another
// number of fields reset the grid, and the columns find their fields again. The screen shows
// what a fresh paint shows after each.
TEST_F(GridQueryTest, AReopenRefillsUnderTheSameFieldNamesAndResetsUnderOthers) {
    db::Query q(nullptr, conn.get());
    grid::DBGrid g;
    g.addColumn(QStringLiteral("id"), QStringLiteral("序号"));
    g.addColumn(QStringLiteral("spbh"), QStringLiteral("编号"));
    g.addColumn(QStringLiteral("je"), QStringLiteral("金额"));
    g.setDataSet(&q);
    g.resize(300, 150);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    q.sql().setText(QStringLiteral("select * from grid_demo order by id"));
    q.open();
    QSignalSpy resets(g.model(), &QAbstractItemModel::modelReset);
    const struct {
        const char* step;
        const char* sql;           // the statement opened; empty: the same again
        const char* before;        // run on the connection first, if any
        bool labelled;             // a caption set on the second field before the reopen
        int resets;                // resets of the grid's model so far
        const char *code, *amount; // the first row's 编号 and 金额 as shown
    } steps[] = {
        {"again", "", nullptr, false, 0, "B", "2.5"},
        {"a caption set", "", nullptr, true, 0, "B", "2.5"},
        {"again after it", "", nullptr, false, 0, "B", "2.5"},
        {"another statement, the same names", "select id, spbh, je from grid_demo order by id desc", nullptr,
         false, 0, "C", "0.25"},
        {"the same number, another name", "select id, spbh as bh, je from grid_demo order by id", nullptr, false,
         1, "", "2.5"},
        {"the same names again", "select id, spbh, je from grid_demo order by id", nullptr, false, 2, "B", "2.5"},
        {"fewer fields", "select spbh, je from grid_demo order by id", nullptr, false, 3, "B", "2.5"},
        {"all the fields", "select * from grid_demo order by id", nullptr, false, 4, "B", "2.5"},
        {"a view of the same names", "select * from grid_view order by id",
         "create view grid_view as select id, spbh, je from grid_demo", false, 4, "B", "2.5"},
        {"the view made again, the same names over other columns", "",
         "drop view grid_view;create view grid_view as select id, je as spbh, spbh as je from grid_demo", false, 4,
         "2.5", "B"},
        {"the view made again, its names in another order", "",
         "drop view grid_view;create view grid_view as select id, je, spbh from grid_demo", false, 5, "B", "2.5"},
        {"the table again", "select * from grid_demo order by id", nullptr, false, 6, "B", "2.5"},
        {"a column renamed under the statement", "", "alter table grid_demo rename column je to amount", false, 7,
         "B", ""},
        {"again after the rename", "", nullptr, false, 7, "B", ""},
        {"the same names, the name in other letters", "select id, SPBH, amount as je from grid_demo order by id",
         nullptr, false, 8, "B", "2.5"},
    };
    for (const auto& c : steps) {
        SCOPED_TRACE(c.step);
        for (const QString& statement :
             QString::fromUtf8(c.before ? c.before : "").split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            db::Query run(nullptr, conn.get());
            run.sql().add(statement);
            run.execSql();
        }
        if (c.labelled) q.setFieldLabel(1, QStringLiteral("商品编号"));
        if (*c.sql) q.sql().setText(QString::fromUtf8(c.sql));
        q.open();
        EXPECT_EQ(resets.count(), c.resets);
        ASSERT_EQ(g.model()->rowCount(), 3);
        EXPECT_EQ(g.model()->index(0, 1).data().toString(), QString::fromUtf8(c.code));
        EXPECT_EQ(g.model()->index(0, 2).data().toString(), QString::fromUtf8(c.amount));
        expectScreenIsAFreshPaint(g);
    }
}

// The user's own choices over a list's lower grid outlive the next document as they did a
// reset: the sort chosen by a title click, a column widened by hand, the grid scrolled down;
// the lines counts go from many to none to a few.
TEST_F(GridQueryTest, TheUsersSortWidthAndScrollOutliveARefill) {
    {
        db::Query make(nullptr, conn.get());
        make.sql().add(
            QStringLiteral("create table grid_lines (id integer primary key, djbh text, spbh text, je real)"));
        make.execSql();
    }
    const auto addLines = [&](const char* doc, int count) {
        for (int i = 1; i <= count; ++i) {
            db::Query ins(nullptr, conn.get());
            ins.sql().add(QStringLiteral("insert into grid_lines (djbh, spbh, je) values (:d, :s, :j)"));
            ins.paramByName(QStringLiteral("d")).setValue(QString::fromLatin1(doc));
            ins.paramByName(QStringLiteral("s"))
                .setValue(QStringLiteral("%1%2").arg(QLatin1String(doc)).arg(i, 2, 10, QLatin1Char('0')));
            ins.paramByName(QStringLiteral("j")).setValue(double(i));
            ins.execSql();
        }
    };
    addLines("M", 30);
    addLines("T", 3);
    db::Query q(nullptr, conn.get());
    q.sql().add(QStringLiteral("select * from grid_lines where djbh=:djbh order by id"));
    grid::DBGrid g;
    g.addColumn(QStringLiteral("id"), QStringLiteral("序号")).visible = false;
    g.addColumn(QStringLiteral("spbh"), QStringLiteral("编号"), 80).footerKind = grid::DBGrid::Column::Count;
    g.addColumn(QStringLiteral("je"), QStringLiteral("金额"), 90).footerKind = grid::DBGrid::Column::Sum;
    g.setFrozenCols(1);
    g.setDataSet(&q);
    g.resize(400, 200);
    g.show();
    // As the list windows sort on a title click.
    QObject::connect(&g, &grid::DBGrid::titleClick, &g, [&](int c) {
        const auto& col = g.columns().at(c);
        q.setSort(col.fieldName +
                  (col.sortMarker == grid::DBGrid::Column::Up ? QString() : QStringLiteral(" desc")));
    });
    const auto openDoc = [&](const char* doc) {
        q.paramByName(QStringLiteral("djbh")).setValue(QString::fromLatin1(doc));
        q.open();
    };
    openDoc("M");
    ASSERT_EQ(g.model()->rowCount(), 30);
    QHeaderView* header = g.horizontalHeader();
    const auto clickTitle = [&](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                 header->height() / 2));
    };
    clickTitle(2);
    ASSERT_FALSE(g.sortMarkedColumns().isEmpty());
    const bool descending = g.columns().at(2).sortMarker == grid::DBGrid::Column::Down;
    header->resizeSection(2, 150);
    ASSERT_EQ(g.columnWidth(2), 150);
    // A frozen column is widened on the frozen part's titles.
    g.frozenView()->horizontalHeader()->resizeSection(1, 120);
    ASSERT_EQ(g.columnWidth(1), 120);
    QSignalSpy resets(g.model(), &QAbstractItemModel::modelReset);

    const struct {
        const char* doc;
        int rows;
        const char* first;
        const char* count;
        const char* sum;
    } cases[] = {
        {"M", 30, descending ? "M30" : "M01", "30", "465"},
        {"none", 0, "", "0", "0"},
        {"T", 3, descending ? "T03" : "T01", "3", "6"},
        {"M", 30, descending ? "M30" : "M01", "30", "465"},
    };
    for (const auto& c : cases) {
        // Scrolled down by the user, the current cell left where it was.
        g.verticalScrollBar()->setValue(g.verticalScrollBar()->maximum());
        openDoc(c.doc);
        ASSERT_EQ(g.model()->rowCount(), c.rows) << c.doc;
        EXPECT_EQ(g.model()->index(0, 1).data().toString(), QString::fromLatin1(c.first)) << c.doc;
        if (c.rows > 1) {
            const double a = g.model()->index(0, 2).data(Qt::EditRole).toDouble();
            const double b = g.model()->index(1, 2).data(Qt::EditRole).toDouble();
            EXPECT_EQ(descending, a > b) << c.doc;
        }
        EXPECT_EQ(g.footerValue(1), QString::fromLatin1(c.count)) << c.doc;
        EXPECT_EQ(g.footerValue(2), QString::fromLatin1(c.sum)) << c.doc;
        EXPECT_EQ(g.sortMarkedColumns(), QList<int>{2}) << c.doc;
        EXPECT_EQ(g.columnWidth(2), 150) << c.doc;
        EXPECT_EQ(g.columnWidth(1), 120) << c.doc;
        EXPECT_EQ(g.frozenView()->columnWidth(1), 120) << c.doc;
        EXPECT_TRUE(g.isColumnHidden(0)) << c.doc;
        if (c.rows > 0) {
            EXPECT_EQ(g.currentIndex().row(), 0) << c.doc;
            EXPECT_EQ(g.currentIndex().column(), 1) << c.doc;
            EXPECT_EQ(q.recNo(), 1) << c.doc;
            EXPECT_EQ(g.verticalScrollBar()->value(), 0) << c.doc;
            EXPECT_EQ(g.frozenView()->verticalScrollBar()->value(), 0) << c.doc;
        } else {
            EXPECT_FALSE(g.currentIndex().isValid()) << c.doc;
        }
        EXPECT_TRUE(g.selectionModel()->selectedIndexes().isEmpty() ||
                    g.selectionModel()->selectedIndexes().front().row() == 0)
            << c.doc;
    }
    EXPECT_EQ(resets.count(), 0);
}

// Documents of many, few and no lines refilled into a grid on screen, with the current row in
// view, scrolled half out of it and scrolled away, and documents of as many lines but other
// figures (no row added or taken away): the screen shows what a fresh paint shows, and the
// current row comes back into view.
TEST_F(GridQueryTest, ARefilledGridOnScreenIsAFreshPaint) {
    addLineTable({{"M", 30}, {"T", 3}, {"U", 12}, {"V", 12}});
    db::Query q(nullptr, conn.get());
    grid::DBGrid g;
    showLines(g, q, 1, 200, false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    const int rh = g.rowHeight(0);
    const struct {
        const char* doc;
        int scrolled; // the user's scroll before the next document: -1 to the end
        int column;   // the current cell's column before it
    } cases[] = {{"M", 0, 0},  {"U", 0, 1},      {"M", rh / 2, 1}, {"T", -1, 2}, {"none", 0, 1},  {"M", 0, 2},
                 {"M", -1, 0}, {"U", rh + 3, 2}, {"V", 0, 1},      {"U", -1, 0}, {"V", rh / 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.doc << " scrolled " << c.scrolled << " column " << c.column);
        if (g.model()->rowCount() > 0) g.setCurrentIndex(g.model()->index(0, c.column));
        g.verticalScrollBar()->setValue(c.scrolled < 0 ? g.verticalScrollBar()->maximum() : c.scrolled);
        expectScreenIsAFreshPaint(g);
        q.paramByName(QStringLiteral("djbh")).setValue(QString::fromLatin1(c.doc));
        q.open();
        expectScreenIsAFreshPaint(g);
        if (g.model()->rowCount() > 0) {
            EXPECT_EQ(g.currentIndex().row(), 0);
            EXPECT_EQ(g.verticalScrollBar()->value(), 0);
        }
    }
}

// Between two documents of as many lines the user or the window changes the grid; the next
// document's refill then leaves the current cell where scrollTo leaves it, as after the first,
// whether the change took the cell out of full view or not; the screen is a fresh paint.
TEST_F(GridQueryTest, ARefillAfterAChangeOfTheGridLeavesTheCurrentCellWhereScrollToLeavesIt) {
    addLineTable({{"U", 12}, {"V", 12}});
    using Change = std::function<void(grid::DBGrid&)>;
    const auto rowsOf = [](grid::DBGrid& g, int height) {
        g.verticalHeader()->setDefaultSectionSize(height);
        g.frozenView()->verticalHeader()->setDefaultSectionSize(height);
    };
    const auto largerFont = [](grid::DBGrid& g) {
        QFont f = g.font();
        if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * 2);
        else
            f.setPixelSize(f.pixelSize() * 2);
        g.setFont(f);
    };
    const auto addLine = [&](const char* doc) {
        db::Query ins(nullptr, conn.get());
        ins.sql().add(QStringLiteral("insert into grid_lines (djbh, spbh, je, sl) values (:d, 'X', 1, 1)"));
        ins.paramByName(QStringLiteral("d")).setValue(QString::fromLatin1(doc));
        ins.execSql();
    };
    const auto hideFooter = [](grid::DBGrid& g) { g.setFooterVisible(false); };
    // A cell editor open on the current cell when the next document comes.
    const auto editCurrent = [](grid::DBGrid& g) {
        g.setReadOnly(false);
        g.setFocus();
        g.edit(g.currentIndex());
        ASSERT_TRUE(g.findChild<QLineEdit*>());
    };
    const struct {
        const char* change;
        int frozen;
        Change apply;
        bool scrolls;     // the refill after it moves a scroll bar
        int height = 200; // of the grid before the change
        Change setUp = {};
        bool moves = false; // the change moves the current cell off the first row's first column
        int rows = 12;      // of the next document
    } cases[] = {
        {"nothing", 1, [](grid::DBGrid&) {}, false},
        {"nothing", 0, [](grid::DBGrid&) {}, false},
        {"scrolled down half a row", 1,
         [](grid::DBGrid& g) { g.verticalScrollBar()->setValue(g.rowHeight(0) / 2); }, true},
        {"scrolled sideways", 0, [](grid::DBGrid& g) { g.horizontalScrollBar()->setValue(30); }, true},
        {"scrolled sideways under the frozen part", 1,
         [](grid::DBGrid& g) { g.horizontalScrollBar()->setValue(30); }, false},
        {"the frozen column widened on its title", 1,
         [](grid::DBGrid& g) { g.frozenView()->horizontalHeader()->resizeSection(0, 230); }, true},
        {"the column past the frozen part widened", 1,
         [](grid::DBGrid& g) { g.horizontalHeader()->resizeSection(1, 260); }, true},
        {"widths traded between columns, the same width in all", 1,
         [](grid::DBGrid& g) {
             QHeaderView* h = g.horizontalHeader();
             const int length = h->length();
             h->resizeSection(1, h->sectionSize(1) + h->sectionSize(2) + h->sectionSize(3) - 16);
             h->resizeSection(2, 8);
             h->resizeSection(3, 8);
             ASSERT_EQ(h->length(), length);
         },
         true},
        {"the first column widened", 0, [](grid::DBGrid& g) { g.horizontalHeader()->resizeSection(0, 250); },
         false},
        {"the rows made taller than the room above the footer", 1, [&](grid::DBGrid& g) { rowsOf(g, 150); }, true},
        {"the rows made taller than the room above the footer", 0, [&](grid::DBGrid& g) { rowsOf(g, 150); }, true},
        {"made narrower", 1, [](grid::DBGrid& g) { g.resize(140, 200); }, true},
        {"made lower", 0, [](grid::DBGrid& g) { g.resize(300, 75); }, true},
        {"a second footer row given", 0,
         [](grid::DBGrid& g) {
             g.columns()[2].footerKind2 = grid::DBGrid::Column::Text;
             g.columns()[2].footerText2 = QStringLiteral("合计");
             g.setFooterVisible(true);
         },
         true, 90},
        {"the footer hidden", 1, [](grid::DBGrid& g) { g.setFooterVisible(false); }, false},
        {"a column past the frozen part hidden", 1,
         [](grid::DBGrid& g) {
             g.horizontalHeader()->resizeSection(2, 250);
             g.setColumnHidden(1, true);
         },
         true},
        {"scrolled a row at a time", 0,
         [](grid::DBGrid& g) { g.setVerticalScrollMode(QAbstractItemView::ScrollPerItem); }, false},
        {"the font made larger", 0, largerFont, true, 90},
        {"the font made larger", 1, largerFont, true, 90},
        {"the footer shown", 0, [](grid::DBGrid& g) { g.setFooterVisible(true); }, true, 75, hideFooter},
        {"the footer shown", 1, [](grid::DBGrid& g) { g.setFooterVisible(true); }, true, 75, hideFooter},
        {"the last column moved first", 0, [](grid::DBGrid& g) { g.horizontalHeader()->moveSection(3, 0); },
         false},
        {"the frozen column moved past the frozen part", 1,
         [](grid::DBGrid& g) { g.horizontalHeader()->moveSection(0, 2); }, false},
        {"a cell being edited", 0, editCurrent, false},
        {"a cell being edited, scrolled down half a row", 1,
         [&](grid::DBGrid& g) {
             editCurrent(g);
             g.verticalScrollBar()->setValue(g.rowHeight(0) / 2);
         },
         true},
        {"scrolled down by the wheel", 0,
         [](grid::DBGrid& g) {
             const QPointF at(40, 40);
             QWheelEvent e(at, g.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(g.viewport(), &e);
             ASSERT_GT(g.verticalScrollBar()->value(), 0);
         },
         true},
        {"scrolled sideways under the frozen part, then the frozen part taken away", 1,
         [](grid::DBGrid& g) {
             g.horizontalScrollBar()->setValue(30);
             g.setFrozenCols(0);
         },
         false},
        {.change = "the current row moved down",
         .apply = [](grid::DBGrid& g) { g.setCurrentIndex(g.model()->index(11, 0)); },
         .scrolls = true,
         .moves = true},
        {.change = "the current cell moved to the last column",
         .apply = [](grid::DBGrid& g) { g.setCurrentIndex(g.model()->index(0, 3)); },
         .scrolls = true,
         .moves = true},
        {.change = "the current cell moved to the last column",
         .frozen = 1,
         .apply = [](grid::DBGrid& g) { g.setCurrentIndex(g.model()->index(0, 3)); },
         .scrolls = false,
         .moves = true},
        {.change = "the rows sorted the other way",
         .apply = [](grid::DBGrid& g) { g.dataSet()->setSort(QStringLiteral("id desc")); },
         .scrolls = true,
         .moves = true},
        {.change = "the rows filtered to a few",
         .frozen = 1,
         .apply =
             [](grid::DBGrid& g) {
                 g.dataSet()->setFilter(
                     [](const db::DataSet& ds, int row) { return ds.storageValue(row, 0).toInt() % 3 == 0; });
             },
         .scrolls = false,
         .moves = true,
         .rows = 4},
        {.change = "a line more in the next document",
         .apply = [&](grid::DBGrid&) { addLine("V"); },
         .scrolls = false,
         .rows = 13},
        {.change = "scrolled down, two lines fewer in the next document",
         .apply =
             [&](grid::DBGrid& g) {
                 db::Query del(nullptr, conn.get());
                 del.sql().add(QStringLiteral("delete from grid_lines where spbh in ('X', 'V12')"));
                 del.execSql();
                 g.verticalScrollBar()->setValue(g.verticalScrollBar()->maximum());
             },
         .scrolls = true,
         .rows = 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.change << ", frozen " << c.frozen);
        db::Query q(nullptr, conn.get());
        grid::DBGrid g;
        showLines(g, q, c.frozen, c.height, true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
        if (c.setUp) c.setUp(g);
        const auto openDoc = [&](const char* doc) {
            q.paramByName(QStringLiteral("djbh")).setValue(QString::fromLatin1(doc));
            q.open();
        };
        // The second refill is the first on the laid-out grid.
        openDoc("U");
        shownOnScreen(g);
        openDoc("V");
        openDoc("U");
        ASSERT_EQ(g.currentIndex(), g.model()->index(0, 0));
        c.apply(g);
        shownOnScreen(g);
        ASSERT_TRUE(g.currentIndex().isValid());
        if (!c.moves) {
            ASSERT_EQ(g.currentIndex(), g.model()->index(0, 0));
        }
        const int v = g.verticalScrollBar()->value(), h = g.horizontalScrollBar()->value();
        openDoc("V");
        ASSERT_EQ(g.model()->rowCount(), c.rows);
        EXPECT_EQ(g.currentIndex(), g.model()->index(0, 0));
        const int vAfter = g.verticalScrollBar()->value(), hAfter = g.horizontalScrollBar()->value();
        EXPECT_EQ(vAfter != v || hAfter != h, c.scrolls) << v << "," << h << " -> " << vAfter << "," << hAfter;
        static_cast<QAbstractItemView&>(g).scrollTo(g.currentIndex());
        EXPECT_EQ(g.verticalScrollBar()->value(), vAfter);
        EXPECT_EQ(g.horizontalScrollBar()->value(), hAfter);
        expectScreenIsAFreshPaint(g);
    }
}

} // namespace
