/*
 * Checks that Condition turns typed filter values into SQL text with named parameters and hands
 * the same values to a db::Query. The first test looks at the text and the parameter list alone,
 * without running a statement. The others insert rows through conn, put where() or andText() into
 * the query's SQL, call bind() before open(), and compare the keys that rowsText joins with
 * semicolons.
 */
#include "platform/db/condition.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/query.h"
#include "sql_helpers.h"
#include "support/dbfixture.h"

using db::Condition;

TEST(Condition, JoinsPiecesWithOneWhereAndBindsEveryValue) {
    Condition c;
    EXPECT_EQ(c.where(), "");
    c.equals("a.spbh", ""); // empty boxes add nothing
    c.equals("a.spbh", "SP000001");
    c.like("a.spmc", "螺丝");
    c.like("a.spgg", "M", Condition::Like::Prefix);
    c.add("a.sfsh='Y'");
    // The last day counts in full: the upper bound is the midnight after it with a plain "less
    // than", so 31 January is bound as 2026-02-01 00:00.
    c.dateRange("a.kdrq", QDate(2026, 1, 1), QDate(2026, 1, 31));
    const auto p = c.params();
    // The indexes below need all five entries: one equals, two likes and two date bounds. The
    // fixed text given to add() brings no parameter.
    ASSERT_EQ(p.size(), 5);
    // Parameter names are read back from the object, so the expected text depends on their order
    // but not on how they are generated.
    const auto n = [&](int i) { return QLatin1Char(':') + p[i].first; };
    EXPECT_EQ(c.where(),
              " where (a.spbh=" + n(0) + ") and (a.spmc like " + n(1) + " escape '\\') and (a.spgg like " + n(2) +
                  " escape '\\') and (a.sfsh='Y') and (a.kdrq>=" + n(3) + ") and (a.kdrq<" + n(4) + ")");
    EXPECT_TRUE(c.andText().startsWith(" and (a.spbh=" + n(0) + ")"));
    EXPECT_EQ(p[1].second.toString(), "%螺丝%");
    EXPECT_EQ(p[2].second.toString(), "M%");
    EXPECT_EQ(p[3].second.toDateTime(), QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    EXPECT_EQ(p[4].second.toDateTime(), QDateTime(QDate(2026, 2, 1), QTime(0, 0)));
    // The question mark in an added piece is replaced by a generated named parameter, just as the
    // typed helpers use.
    Condition other(QStringLiteral("p"));
    other.add("p.spflbh like ?", {"0001%"});
    EXPECT_EQ(other.andText(), " and (p.spflbh like :" + other.params()[0].first + ")");
}

// Two conditions bound into one statement, even with the same prefix, keep both values; a piece
// with "or" only widens itself.
TEST_F(DbTest, ConditionsInOneStatementStayApart) {
    conn->exec(
        "insert into sp_spb (spbh, spmc, spgg) values ('A1', '甲', 'x'), ('A2', '乙', 'y'), ('A3', '甲', 'y')");
    Condition first, second;
    first.equals("spmc", QStringLiteral("甲"));
    second.equals("spgg", QStringLiteral("y"));
    // The brackets around each piece matter here. Without them "and" would bind tighter than "or",
    // and A1 would come back beside A3 because its spmc alone satisfies the first half.
    first.add("spbh='A1' or spbh='A3'");
    db::Query q;
    q.sql().add("select spbh from sp_spb" + first.where() + second.andText() + " order by spbh");
    // Both conditions must be bound before open(), since each supplies only its own parameters.
    // Names shared between them would let the second overwrite the first.
    first.bind(q);
    second.bind(q);
    q.open();
    EXPECT_EQ(rowsText(q), "A3");
    Condition widened;
    widened.equals("spgg", QStringLiteral("x"));
    // Only A1 has spgg 'x', so nothing may match. Unbracketed, the trailing "or" would let A3
    // through.
    widened.add("spbh='A2' or spbh='A3'");
    db::Query w;
    w.sql().add("select spbh from sp_spb" + widened.where());
    widened.bind(w);
    w.open();
    EXPECT_EQ(rowsText(w), "");
}

// A NUL ends a pattern inside SQLite: it is dropped. A literal text past SQLite's pattern limit
// still finds what holds it; a wildcard one is refused in Chinese instead of SQLite's English.
TEST_F(DbTest, HostileLikeTexts) {
    // SQLite's default limit for a LIKE pattern is 50000 bytes, so 60000 letters exceed it even
    // before any percent signs are added.
    const QString longText(60000, QLatin1Char('z'));
    conn->exec("insert into sp_spb (spbh, spmc) values ('A1', 'abcd'), ('A2', 'abXX')");
    db::Query ins;
    ins.sql().add("insert into sp_spb (spbh, spmc) values ('A3', :m)");
    ins.paramByName("m").setValue(QStringLiteral("Q") + longText);
    ins.execSql();
    const auto run = [&](const QString& typed, Condition::Like mode) {
        Condition c;
        c.like("spmc", typed, mode);
        db::Query q;
        q.sql().add("select spbh from sp_spb" + c.where() + " order by spbh");
        c.bind(q);
        q.open();
        return rowsText(q);
    };
    EXPECT_EQ(run(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"), Condition::Like::Contains), "A1");
    EXPECT_EQ(run(QString(QChar(0)), Condition::Like::Contains), "A1;A2;A3");
    // The search for an overlong literal must still ignore case as LIKE does: capital Zs find the
    // small ones.
    EXPECT_EQ(run(longText.toUpper(), Condition::Like::Contains), "A3");
    EXPECT_EQ(run(QStringLiteral("q") + longText, Condition::Like::Prefix), "A3");
    // A3 holds all these letters, but after a leading Q, so a prefix search must not find it.
    EXPECT_EQ(run(longText, Condition::Like::Prefix), "");
    try {
        run(longText, Condition::Like::ContainsWildcards);
        ADD_FAILURE() << "no error";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("太长"))) << e.what();
    }
}

// In the wildcard mode a typed % or _ matches anything, while a quote stays literal.
TEST_F(DbTest, WildcardContainsLetsPercentAndUnderscoreMatch) {
    conn->exec("insert into sp_spb (spbh, spmc) values ('A1', 'M6 螺丝'), ('A2', 'M8 螺母'), ('A3', 'O''Brien'), "
               "('A4', 'x_y')");
    // The last case shows that a typed backslash is no escape in this mode: it would have to occur
    // in the text, so 'x_y' is not found.
    struct Case {
        const char* typed;
        const char* expected;
    } cases[] = {
        {"M_ 螺", "A1;A2"}, {"M%母", "A2"},      {"_", "A1;A2;A3;A4"},
        {"O'B", "A3"},      {"' or '1'='1", ""}, {"x\\_y", ""},
    };
    for (const auto& k : cases) {
        Condition c;
        c.like("spmc", QString::fromUtf8(k.typed), Condition::Like::ContainsWildcards);
        db::Query q;
        q.sql().add("select spbh from sp_spb" + c.where() + " order by spbh");
        c.bind(q);
        q.open();
        EXPECT_EQ(rowsText(q), QString::fromUtf8(k.expected)) << k.typed;
    }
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
        {"spmc", "O'Brien", true, "A1"},    {"spmc", "50%", true, "A1"},
        {"spmc", "%", true, "A1"},          {"spmc", "_", true, "A3"},
        {"spmc", "\\", true, "A5"},         {"spmc", "' or '1'='1", true, ""},
        {"spbh", "' or '1'='1", false, ""}, {"spmc", "O'Brien 50% off", false, "A1"},
        {"spbh", "a2", false, "A2"}, // text equality ignores case
    };
    // Each typed text must find only rows that really hold it: "50%" finds A1 but not A2, and "_"
    // finds 'x_y' but not 'xzy'.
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

// The rows lie one second either side of both bounds. An upper bound of 28 February at midnight
// would lose 'last'.
TEST_F(DbTest, DateRangeCoversWholeDays) {
    conn->exec(
        "insert into sp_czrzb (czrq, nrms) values ('2026-01-31 23:59:59', 'before'), "
        "('2026-02-01 00:00:00', 'first'), ('2026-02-28 23:59:59', 'last'), ('2026-03-01 00:00:00', 'after')");
    Condition c;
    c.dateRange("czrq", QDate(2026, 2, 1), QDate(2026, 2, 28));
    db::Query q;
    q.sql().add("select nrms from sp_czrzb" + c.where() + " order by czrq");
    c.bind(q);
    q.open();
    EXPECT_EQ(rowsText(q), "first;last");
}
