#include "platform/db/condition.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "sql_helpers.h"
#include "support/dbfixture.h"

using db::Condition;

TEST(Condition, JoinsPiecesWithOneWhereAndBindsEveryValue) {
    Condition c;
    EXPECT_EQ(c.where(), "");
    c.equals("a.spbh", "");            // empty boxes add nothing
    c.equals("a.spbh", "SP000001");
    c.like("a.spmc", "螺丝");
    c.like("a.spgg", "M", Condition::Like::Prefix);
    c.add("a.sfsh='Y'");
    c.dateRange("a.kdrq", QDate(2026, 1, 1), QDate(2026, 1, 31));
    EXPECT_EQ(c.where(), " where a.spbh=:c1 and a.spmc like :c2 escape '\\' and a.spgg like :c3 escape '\\' and "
                         "a.sfsh='Y' and a.kdrq>=:c4 and a.kdrq<:c5");
    EXPECT_TRUE(c.andText().startsWith(" and a.spbh=:c1"));
    const auto p = c.params();
    ASSERT_EQ(p.size(), 5);
    EXPECT_EQ(p[1].second.toString(), "%螺丝%");
    EXPECT_EQ(p[2].second.toString(), "M%");
    EXPECT_EQ(p[3].second.toDateTime(), QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    EXPECT_EQ(p[4].second.toDateTime(), QDateTime(QDate(2026, 2, 1), QTime(0, 0)));
    // A second condition in the same statement gets its own names.
    Condition other(QStringLiteral("p"));
    other.add("p.spflbh like ?", {"0001%"});
    EXPECT_EQ(other.andText(), " and p.spflbh like :p1");
}

TEST_F(DbTest, TypedQuotesAndWildcardsFindOnlyTheLiteralText) {
    conn->exec("insert into sp_spb (spbh, spmc) values ('A1', 'O''Brien 50% off'), ('A2', 'Obrien 50 off'), "
               "('A3', 'x_y'), ('A4', 'xzy'), ('A5', 'a\\b')");
    struct Case {
        const char* column;
        const char* typed;
        bool like;
        const char* expected;
    } cases[] = {
        {"spmc", "O'Brien", true, "A1"},
        {"spmc", "50%", true, "A1"},
        {"spmc", "%", true, "A1"},
        {"spmc", "_", true, "A3"},
        {"spmc", "\\", true, "A5"},
        {"spmc", "' or '1'='1", true, ""},
        {"spbh", "' or '1'='1", false, ""},
        {"spmc", "O'Brien 50% off", false, "A1"},
        {"spbh", "a2", false, "A2"}, // text equality ignores case
    };
    for (const auto& k : cases) {
        Condition c;
        if (k.like)
            c.like(k.column, QString::fromUtf8(k.typed));
        else
            c.equals(k.column, QString::fromUtf8(k.typed));
        db::Query q;
        q.sql().add("select spbh from sp_spb" + c.where() + " order by spbh");
        c.bind(q);
        q.open();
        EXPECT_EQ(rowsText(q), QString::fromUtf8(k.expected)) << k.typed;
    }
}

TEST_F(DbTest, DateRangeCoversWholeDays) {
    conn->exec("insert into sp_czrzb (czrq, nrms) values ('2026-01-31 23:59:59', 'before'), "
               "('2026-02-01 00:00:00', 'first'), ('2026-02-28 23:59:59', 'last'), ('2026-03-01 00:00:00', 'after')");
    Condition c;
    c.dateRange("czrq", QDate(2026, 2, 1), QDate(2026, 2, 28));
    db::Query q;
    q.sql().add("select nrms from sp_czrzb" + c.where() + " order by czrq");
    c.bind(q);
    q.open();
    EXPECT_EQ(rowsText(q), "first;last");
}
