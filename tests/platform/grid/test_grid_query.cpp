#include "support/fixture.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"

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

} // namespace
