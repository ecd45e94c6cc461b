// What an open works out about the table it writes back to is read once per connection and
// schema version: the next query over the same table runs no statement of its own for it, and
// a column added since, by this connection or another, is seen.
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "sql_helpers.h"
#include "support/dbfixture.h"

#include <sqlite3.h>

#include <functional>

namespace {

using db::Query;

// The statements the connection runs while work runs, as SQLite traces them.
QStringList statementsDuring(db::Connection& c, const std::function<void()>& work) {
    QStringList seen;
    sqlite3_trace_v2(
        c.handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* list, void*, void* text) {
            static_cast<QStringList*>(list)->append(QString::fromUtf8(static_cast<const char*>(text)));
            return 0;
        },
        &seen);
    work();
    sqlite3_trace_v2(c.handle(), 0, nullptr, nullptr);
    return seen;
}

QStringList metadata(const QStringList& statements) {
    QStringList out;
    for (const QString& s : statements)
        if (s.contains(QLatin1String("table_info"), Qt::CaseInsensitive) ||
            s.contains(QLatin1String("schema_version"), Qt::CaseInsensitive) ||
            !s.contains(QLatin1String("from"), Qt::CaseInsensitive))
            out << s;
    return out;
}

void openOn(Query& q, const QString& sql) {
    q.sql().add(sql);
    q.open();
}

TEST_F(DbTest, AnotherQueryOverATableItOpenedRunsNoStatementForItsColumns) {
    conn->exec("create table ti_h (id integer primary key, djbh text, sl real default 0, bz text default 'x')");
    conn->exec("create table ti_l (id integer primary key, djbh text, je real default 0)");
    conn->exec("insert into ti_h (djbh) values ('D1')");
    conn->exec("insert into ti_l (djbh) values ('D1')");
    {
        Query h, l;
        openOn(h, "select * from ti_h order by djbh");
        openOn(l, "select * from ti_l where djbh='D1'");
    }
    Query h, l;
    const QStringList ran = statementsDuring(*conn, [&] {
        openOn(h, "select * from ti_h order by djbh");
        openOn(l, "select * from ti_l where djbh='D1'");
    });
    EXPECT_EQ(metadata(ran), QStringList()) << ran.join(" | ").toStdString();
    EXPECT_EQ(ran.size(), 2) << ran.join(" | ").toStdString();
    ASSERT_TRUE(h.updatable());
    h.append();
    h.fieldByName("djbh").setAsString("D2");
    h.post();
    EXPECT_EQ(h.fieldByName("bz").asString(), "x");
    EXPECT_EQ(scalar("select count(*) from ti_h where djbh='D2' and bz='x' and sl=0").toInt(), 1);
}

// A column added after the first open, by this connection, in a transaction and by another
// connection: the next query reads it, fills its default and writes it.
TEST_F(DbTest, AColumnAddedAfterTheFirstOpenIsSeenByTheNextQuery) {
    conn->exec("create table ti_a (id integer primary key, a text)");
    conn->exec("insert into ti_a (a) values ('x')");
    const auto check = [this](const char* column, const QVariant& fallback) {
        SCOPED_TRACE(column);
        Query q;
        openOn(q, "select * from ti_a order by id");
        ASSERT_GE(q.fieldIndex(column), 0);
        ASSERT_TRUE(q.updatable());
        q.append();
        q.fieldByName("a").setAsString(column);
        q.post();
        EXPECT_EQ(q.fieldByName(column).asString(), fallback.toString());
        q.edit();
        q.fieldByName(column).setAsString("9");
        q.post();
        EXPECT_EQ(scalar(QStringLiteral("select %1 from ti_a where a='%1'").arg(column)).toString(), "9");
    };
    {
        Query q;
        openOn(q, "select * from ti_a order by id");
    }
    conn->exec("alter table ti_a add column b text default 'b0'");
    check("b", "b0");

    conn->beginTrans();
    conn->exec("alter table ti_a add column c text default 'c0'");
    check("c", "c0");
    conn->commitTrans();
    check("c", "c0");

    {
        auto other = programConnection();
        other->open(ui::AppPaths::database());
        other->exec("alter table ti_a add column d text default 'd0'");
    }
    check("d", "d0");

    conn->exec("create temp table ti_t (x text)");
    conn->exec("alter table ti_a add column e text default 'e0'");
    check("e", "e0");
}

} // namespace
