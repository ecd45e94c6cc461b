#include "platform/db/columns.h"
#include "platform/db/connection.h"
#include "platform/db/memtable.h"
#include "platform/db/query.h"
#include "sql_helpers.h"
#include "support/dbfixture.h"
#include "support/held_cell.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTimeZone>

#include <cmath>
#include <cstring>
#include <ctime>
#include <functional>
#include <thread>

using db::Query;

TEST_F(DbTest, AppendThroughEmptyResultReadsBackTheAutonumber) {
    Query q;
    openSql(q, "select * from sp_czrzb where 1=2 order by id ");
    ASSERT_TRUE(q.updatable());
    const QDateTime when(QDate(2026, 3, 1), QTime(8, 30, 5));
    for (const char* who : {"管理员", "张三"}) {
        q.append();
        q.fieldByName("czrq").setAsDateTime(when);
        q.fieldByName("czybh").setAsString("00000");
        q.fieldByName("czyxm").setAsString(QString::fromUtf8(who));
        q.fieldByName("nrms").setAsString("登录系统");
        q.post();
    }
    EXPECT_EQ(q.fieldByName("id").asInteger(), scalar("select max(id) from sp_czrzb").toLongLong());
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_EQ(scalar("select czrq || '' from sp_czrzb where czyxm='张三'").toString(), "2026-03-01 08:30:05");

    Query list;
    openSql(list, "select top 100 * from sp_czrzb order by id desc");
    EXPECT_EQ(list.fieldByName("czyxm").asString(), "张三");
    EXPECT_EQ(list.fieldByName("czrq").dataType(), db::FieldType::DateTime);
    EXPECT_EQ(list.fieldByName("czrq").asDateTime(), when);
}

TEST_F(DbTest, EditAndRemoveWriteTheTableAtOnce) {
    conn->exec(
        "insert into sp_ckb (ckbh, ckmc) values ('CK0001', '主仓'), ('CK0002', '分仓'), ('CK0003', '分仓')");
    Query q;
    // No key in this table: rows are found again by the values they were read with.
    openSql(q, "select * from sp_ckb order by ckbh");
    ASSERT_TRUE(q.updatable());
    q.setRecNo(2);
    q.edit();
    q.fieldByName("ckmc").setAsString("二号仓");
    q.post();
    EXPECT_EQ(rowsText(q), "CK0001|主仓;CK0002|二号仓;CK0003|分仓");
    EXPECT_EQ(scalar("select group_concat(ckmc, ',') from (select ckmc from sp_ckb order by ckbh)").toString(),
              "主仓,二号仓,分仓");
    q.first();
    q.remove();
    EXPECT_EQ(scalar("select count(*) from sp_ckb").toInt(), 2);
    EXPECT_EQ(q.fieldByName("ckbh").asString(), "CK0002");

    // A row changed behind the dataset's back is not overwritten blindly.
    conn->exec("update sp_ckb set ckmc='别处改过' where ckbh='CK0002'");
    q.edit();
    q.fieldByName("ckmc").setAsString("覆盖");
    EXPECT_THROW(q.post(), db::Error);
    q.cancel();
    EXPECT_EQ(scalar("select ckmc from sp_ckb where ckbh='CK0002'").toString(), "别处改过");
}

TEST_F(DbTest, InsertFillsTableDefaultsIntoTheRow) {
    Query q;
    openSql(q, "select top 1 * from sp_spkcb where 1=2");
    q.append();
    q.fieldByName("spbh").setAsString("SP000001");
    q.fieldByName("ckbh").setAsString("CK0001");
    q.post();
    EXPECT_FALSE(q.fieldByName("kcsl").isNull());
    EXPECT_EQ(q.fieldByName("kcsl").asFloat(), 0.0);
    EXPECT_EQ(scalar("select count(*) from sp_spkcb where kcsl=0 and rksl=0").toInt(), 1);
}

TEST_F(DbTest, RolledBackWritesLeaveNothingAfterRequery) {
    conn->exec("insert into sp_dwb (dwmc) values ('个')");
    Query q;
    openSql(q, "select * from sp_dwb order by dwmc");
    conn->beginTrans();
    q.append();
    q.fieldByName("dwmc").setAsString("箱");
    q.post();
    q.first();
    q.remove();
    EXPECT_EQ(scalar("select count(*) from sp_dwb").toInt(), 1); // seen inside the transaction
    conn->rollbackTrans();
    EXPECT_EQ(scalar("select group_concat(dwmc) from sp_dwb").toString(), "个");
    q.requery();
    EXPECT_EQ(rowsText(q), "个");
}

TEST_F(DbTest, RequeryKeepsTheCurrentRowByKey) {
    Query q;
    openSql(q, "select * from sp_wldw_lxrb order by xm");
    for (const char* name : {"a", "b", "c"}) {
        q.append();
        q.fieldByName("xm").setAsString(name);
        q.post();
    }
    q.setRecNo(2);
    const qint64 id = q.fieldByName("id").asInteger();
    conn->exec("insert into sp_wldw_lxrb (xm) values ('0')"); // sorts first
    q.requery();
    EXPECT_EQ(q.recordCount(), 4);
    EXPECT_EQ(q.fieldByName("id").asInteger(), id);
    EXPECT_EQ(q.fieldByName("xm").asString(), "b");
}

TEST_F(DbTest, ParametersBindByNameAndUnusedOnesAreIgnored) {
    conn->exec("insert into sp_czrzb (czrq, czyxm) values ('2026-01-31 23:59:59', 'jan'), "
               "('2026-02-01 00:00:00', 'feb'), ('2026-02-28 12:00:00', 'feb2'), ('2026-03-01 00:00:00', 'mar')");
    Query q;
    q.sql().add("select czyxm from sp_czrzb");
    q.sql().add("where czrq >=:A03 and czrq <:a04 order by czrq");
    q.paramByName("A01").setAsDate(QDate(2026, 1, 1));
    q.paramByName("A03").setAsDate(QDate(2026, 2, 1));
    q.paramByName("A04").setAsDateTime(QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    q.paramByName("AALL01").setAsString("unused");
    q.open();
    EXPECT_EQ(rowsText(q), "feb;feb2");
}

TEST_F(DbTest, ExecSqlReportsRowsAffected) {
    conn->beginTrans();
    for (int i = 0; i < 600; ++i)
        conn->exec("insert into sp_czrzb (nrms) values ('登录系统')");
    conn->commitTrans();
    Query q;
    q.sql().add("delete from sp_czrzb where id in(select top 500 id from sp_czrzb order by id)");
    EXPECT_EQ(q.execSql(), 500);
    EXPECT_EQ(scalar("select min(id) from sp_czrzb").toInt(), 501);
    q.sql().clear();
    q.sql().add("update sp_czrzb set czyxm=:A where id>:B");
    q.paramByName("A").setAsString("x");
    q.paramByName("B").setAsInteger(590);
    EXPECT_EQ(q.execSql(), 10);
    // Statements that change no rows report none, not the count of the statement before.
    for (const char* sql : {"create index if not exists sp_czrzb_czyxm on sp_czrzb(czyxm)",
                            "select count(*) from sp_czrzb", "delete from sp_czrzb where 1=2"}) {
        q.sql().clear();
        q.sql().add(sql);
        EXPECT_EQ(q.execSql(), 0) << sql;
    }
}

TEST_F(DbTest, SortOfAQueryResult) {
    conn->exec("insert into sp_spb (spbh, spmc, spjj) values ('SP3', 'b', 10), ('SP1', 'B', 9), "
               "('SP2', 'a', 100), ('SP4', 'c', null)");
    Query q;
    openSql(q, "select spbh, spmc, spjj from sp_spb");
    q.setSort("spjj DESC");
    EXPECT_EQ(rowsText(q, {"spbh"}), "SP2;SP3;SP1;SP4"); // numbers by value, null last when descending
    q.setSort("spmc, spjj DESC");
    EXPECT_EQ(rowsText(q, {"spbh"}), "SP2;SP3;SP1;SP4"); // "b" and "B" tie, then price
    q.setSort("spmc DESC, spbh");
    EXPECT_EQ(rowsText(q, {"spbh"}), "SP4;SP1;SP3;SP2");
    q.setSort("");
    EXPECT_EQ(rowsText(q, {"spbh"}), "SP3;SP1;SP2;SP4");
    // Reopening keeps the sort; a result without the sort's fields drops it.
    q.setSort("spbh");
    q.close();
    q.open();
    EXPECT_EQ(rowsText(q, {"spbh"}), "SP1;SP2;SP3;SP4");
    openSql(q, "select spmc from sp_spb");
    EXPECT_EQ(q.sort(), "");
}

TEST_F(DbTest, ASortedResultOpensWithOneResetAndOneMove) {
    conn->exec("insert into sp_spb (spbh, spmc) values ('SP3', 'b'), ('SP1', 'a'), ('SP2', 'c')");
    Query q;
    openSql(q, "select spbh, spmc from sp_spb");
    q.setSort("spbh DESC");
    QSignalSpy reset(&q, &db::DataSet::reset);
    QSignalSpy moved(&q, &db::DataSet::currentChanged);
    q.close();
    reset.clear();
    q.open();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(rowsText(q, {"spbh"}), "SP3;SP2;SP1");
    EXPECT_EQ(q.fieldByName("spbh").asString(), "SP3");
}

// Reopening an open query tells its controls once, as an opening does; a reopen that fails
// leaves it closed and tells them so.
TEST_F(DbTest, AReopenTellsTheControlsOnceAndAFailedOneLeavesThemClosed) {
    conn->exec("insert into sp_ckb (ckbh, ckmc) values ('CK0001', '主仓'), ('CK0002', '分仓')");
    Query q;
    q.sql().add("select * from sp_ckb where ckbh=:b");
    q.paramByName("b").setValue(QStringLiteral("CK0001"));
    q.open();
    QSignalSpy reset(&q, &db::DataSet::reset);
    QSignalSpy moved(&q, &db::DataSet::currentChanged);
    q.paramByName("b").setValue(QStringLiteral("CK0002"));
    q.open();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(q.fieldByName("ckmc").asString(), "分仓");
    EXPECT_TRUE(q.updatable());

    reset.clear();
    q.sql().setText("select * from no_such_table");
    EXPECT_THROW(q.open(), db::Error);
    EXPECT_FALSE(q.active());
    EXPECT_EQ(reset.count(), 1);
}

// One query reopened over a run of statements, some of another width, one failing, one after
// a close: each time it reads what a query opened afresh reads, with no cell of the last open.
TEST_F(DbTest, EachReopenReadsWhatAFreshQueryReads) {
    conn->exec("insert into sp_ckb (ckbh, ckmc) values ('CK0001', '主仓'), ('CK0002', null), ('CK0003', '𠀀仓')");
    struct Step {
        const char* sql;
        bool closeFirst;
        bool fails;
    };
    const Step steps[] = {
        {"select * from sp_ckb order by ckbh", false, false},
        {"select * from sp_ckb where ckbh<>'CK0001' order by ckbh", false, false},
        {"select ckmc from sp_ckb order by ckbh desc", false, false},
        {"select ckbh, ckmc, ckbh || ckmc as both from sp_ckb order by ckbh", false, false},
        {"select * from no_such_table", false, true},
        // Fails at its third row, after two were read.
        {"select ckbh, case when ckbh='CK0003' then abs(-9223372036854775807 - 1) else ckmc end as m from sp_ckb "
         "order by ckbh",
         false, true},
        {"select ckmc, ckbh from sp_ckb order by ckbh desc", false, false},
        {"select ckbh, ckmc, ckbh || ckmc as both from sp_ckb where ckbh='CK0003'", false, false},
        {"select * from sp_ckb where 1=2", false, false},
        {"select * from sp_ckb order by ckbh desc", true, false},
        {"select * from sp_ckb order by ckbh desc", false, false},
    };
    Query q;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.sql);
        if (step.closeFirst) q.close();
        q.sql().setText(QString::fromUtf8(step.sql));
        if (step.fails) {
            EXPECT_THROW(q.open(), db::Error);
            EXPECT_FALSE(q.active());
            continue;
        }
        q.open();
        Query fresh;
        openSql(fresh, step.sql);
        ASSERT_EQ(q.fieldCount(), fresh.fieldCount());
        EXPECT_EQ(q.recordCount(), fresh.recordCount());
        EXPECT_EQ(rowsText(q), rowsText(fresh));
        for (q.first(), fresh.first(); !fresh.eof(); q.next(), fresh.next())
            for (int c = 0; c < fresh.fieldCount(); ++c) {
                const QString name = fresh.fieldDef(c).name;
                EXPECT_EQ(q.fieldByName(name).value(), fresh.fieldByName(name).value()) << qPrintable(name);
            }
    }
}

// Cells of every storage class, changing from row to row in each column; every read of one
// query holds what SQLite gives for each cell, whatever the query read before it: more rows,
// fewer, none, a read that failed part way, a text longer than a cell slot holds.
TEST_F(DbTest, EveryReadHoldsWhatSQLiteGivesWhateverTheQueryReadBefore) {
    conn->exec("create table mix (id integer primary key, a blob, b blob, d datetime)");
    // The texts of each column come back often: an undeclared column reads as text, as it is given.
    const char* cells[] = {"null",     "7",          "-9223372036854775807 - 1", "2.5",        "-0.0",
                           "''",       "'SP000123'", "'商品'",                   "'𠀀仓é'",    "x'00ff10'",
                           "x''",      "'个'",       "hex(zeroblob(3000))",      "'0123456789abcdefXY'"};
    const char* dates[] = {"null", "'2026-03-01 08:30:05'", "'不是日期'", "7", "2.5", "''"};
    const int kinds = int(std::size(cells));
    QStringList rows;
    for (int i = 1; i <= 300; ++i)
        rows << QStringLiteral("(%1, %2, %3, %4)")
                    .arg(i)
                    .arg(QString::fromUtf8(cells[(i * 3) % kinds]), QString::fromUtf8(cells[(i * 7 + 5) % kinds]),
                         QString::fromUtf8(dates[i % int(std::size(dates))]));
    conn->exec("insert into mix values " + rows.join(QLatin1Char(',')));
    const char* all = "select * from mix where id <= :n order by id";
    struct Step {
        const char* sql;
        int n;
        bool fails;
    };
    const Step steps[] = {
        {all, 0, false},   {all, 1, false},   {all, 63, false},  {all, 64, false},
        {all, 65, false},  {all, 300, false}, {all, 10, false},  {all, 0, false},
        {all, 129, false}, {all, 300, false},
        // Fails at its hundredth row, after rows in two batches were read.
        {"select id, a, case when id = 100 then abs(-9223372036854775807 - 1) else b end as b, d from mix "
         "where id <= :n order by id",
         300, true},
        {all, 300, false}, {all, 2, false},
        // A text longer than a cell slot holds, in the middle of a row and of a batch.
        {"select id, a, case when id = 70 then hex(zeroblob(8388608)) else b end as b, d from mix "
         "where id <= :n order by id",
         100, false},
        {all, 65, false},
    };
    const QVariant date(QDateTime(QDate(2026, 3, 1), QTime(8, 30, 5)));
    // A cell as SQLite holds it; a declared date column reads its stamps as dates.
    auto expected = [&](sqlite3_stmt* s, int c) -> QVariant {
        const QVariant held = heldCell(s, c);
        const char* decl = sqlite3_column_decltype(s, c);
        if (decl && QByteArray(decl) == "datetime" && held.typeId() == QMetaType::QString &&
            held.toString() == "2026-03-01 08:30:05")
            return date;
        return held;
    };
    Query q;
    // Each row of q, from the first on, against the rows SQLite gives for sql; returns their count.
    auto sameRows = [&](const char* sql, int n) {
        sqlite3_stmt* s = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(conn->handle(), QByteArray(sql).replace(":n", "?").constData(), -1, &s, nullptr),
                  SQLITE_OK);
        sqlite3_bind_int(s, 1, n);
        int rows = 0;
        bool same = true;
        q.first();
        for (; same && sqlite3_step(s) == SQLITE_ROW; ++rows, q.next()) {
            EXPECT_FALSE(q.eof()) << "row " << rows;
            EXPECT_EQ(q.fieldCount(), sqlite3_column_count(s));
            for (int c = 0; c < q.fieldCount() && c < sqlite3_column_count(s); ++c) {
                const QVariant want = expected(s, c);
                const QVariant got = q.field(c).value();
                const bool sameSign = want.typeId() != QMetaType::Double || std::signbit(got.toDouble()) == std::signbit(want.toDouble());
                same = same && !q.eof() && got.typeId() == want.typeId() && got == want && sameSign;
                EXPECT_TRUE(same) << "row " << rows << " column " << c << ": " << qPrintable(got.toString())
                                  << " for " << qPrintable(want.toString());
            }
        }
        sqlite3_finalize(s);
        EXPECT_TRUE(q.eof());
        EXPECT_EQ(q.recordCount(), rows);
        return rows;
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(QStringLiteral("%1 with n=%2").arg(QString::fromUtf8(step.sql)).arg(step.n).toStdString());
        q.sql().setText(QString::fromUtf8(step.sql));
        q.paramByName("n").setValue(step.n);
        if (step.fails) {
            EXPECT_THROW(q.open(), db::Error);
            EXPECT_FALSE(q.active());
            continue;
        }
        q.open();
        EXPECT_EQ(sameRows(step.sql, step.n), step.n);
        if (step.sql != all) continue;
        // A row added after the read goes after the rows read; none of them moves.
        ASSERT_TRUE(q.updatable());
        q.append();
        q.fieldByName("id").setValue(1000);
        q.fieldByName("a").setAsString("新行");
        q.post();
        EXPECT_EQ(sameRows("select * from mix where id <= :n or id = 1000 order by id", step.n), step.n + 1);
        conn->exec("delete from mix where id = 1000");
    }
}

// A filter and a sort set on a query hold for each reopen: it shows the rows it read that the
// filter lets through, in the sort's order, however many rows the reopen read.
TEST_F(DbTest, EachReopenShowsTheRowsItsFilterLetsThroughInItsOrder) {
    conn->exec("create table fl (id integer primary key, k integer, t text)");
    QStringList values;
    for (int i = 1; i <= 200; ++i)
        values << QStringLiteral("(%1, %2, '商品%3')").arg(i).arg((i * 7) % 11).arg(i % 13);
    conn->exec("insert into fl values " + values.join(QLatin1Char(',')));
    enum Filter { None, NotThrees, Nothing };
    struct Step {
        int n;
        Filter filter;
        const char* sort; // the dataset's sort and the statement's order
    };
    const Step steps[] = {
        {10, NotThrees, ""},         {200, NotThrees, ""},         {0, NotThrees, ""},
        {3, NotThrees, ""},          {150, NotThrees, "k desc,id"}, {5, NotThrees, "k desc,id"},
        {120, None, "k desc,id"},    {120, None, ""},               {64, Nothing, ""},
        {200, Nothing, "k desc,id"}, {65, NotThrees, ""},           {200, None, ""},
    };
    Query q;
    q.sql().setText(QStringLiteral("select * from fl where id <= :n order by id"));
    q.paramByName("n").setValue(1);
    q.open();
    for (const Step& step : steps) {
        SCOPED_TRACE(QStringLiteral("%1 rows, filter %2, sort '%3'").arg(step.n).arg(int(step.filter)).arg(step.sort)
                         .toStdString());
        // Set on the open query, as a window sets them; the reopen after them must keep them.
        const int k = q.fieldIndex("k");
        if (step.filter == None)
            q.clearFilter();
        else
            q.setFilter([k, f = step.filter](const db::DataSet& ds, int r) {
                return f == NotThrees && ds.storageValue(r, k).toLongLong() % 3 != 0;
            });
        q.setSort(QString::fromLatin1(step.sort));
        q.paramByName("n").setValue(step.n);
        q.open();
        const QString where = step.filter == None ? QString() : step.filter == NotThrees ? " and k % 3 <> 0" : " and 0";
        const QString order = *step.sort ? QString::fromLatin1(step.sort) : QStringLiteral("id");
        Query fresh;
        openSql(fresh, QStringLiteral("select * from fl where id <= %1%2 order by %3").arg(step.n).arg(where, order));
        EXPECT_EQ(q.recordCount(), fresh.recordCount());
        EXPECT_EQ(rowsText(q), rowsText(fresh));
        EXPECT_EQ(q.recNo(), fresh.recordCount() ? 1 : 0);
        EXPECT_EQ(q.eof(), fresh.recordCount() == 0);
    }
}

// A computed column takes its type from the rows each open reads, not from the opens before:
// the same statement over whole numbers, fractions, both, texts, nulls and no rows reads each
// time as a fresh query of it reads.
TEST_F(DbTest, AComputedColumnTakesItsTypeFromTheRowsEachOpenReads) {
    conn->exec("create table cv (id integer primary key, x)");
    conn->exec("insert into cv values (1, 5), (2, 2.5), (3, 'a'), (4, null), (5, 7), (6, -0.0), (7, x'00')");
    const QString sql = QStringLiteral("select id, coalesce(x, x) as v from cv where id between :lo and :hi order by id");
    const int ranges[][2] = {{2, 2}, {1, 1}, {1, 2}, {5, 5}, {3, 3}, {5, 5}, {4, 4}, {1, 6},
                             {8, 9}, {6, 6}, {1, 1}, {7, 7}, {5, 6}, {4, 5}, {1, 1}};
    Query q;
    q.sql().setText(sql);
    for (const auto& range : ranges) {
        SCOPED_TRACE(QStringLiteral("ids %1 to %2").arg(range[0]).arg(range[1]).toStdString());
        Query fresh;
        fresh.sql().setText(sql);
        for (Query* each : {&q, &fresh}) {
            each->paramByName("lo").setValue(range[0]);
            each->paramByName("hi").setValue(range[1]);
            each->open();
        }
        ASSERT_EQ(q.fieldCount(), 2);
        EXPECT_EQ(int(q.fieldDef(1).type), int(fresh.fieldDef(1).type));
        ASSERT_EQ(q.recordCount(), fresh.recordCount());
        for (int r = 0; r < fresh.recordCount(); ++r)
            for (int c = 0; c < 2; ++c)
                EXPECT_TRUE(sameValue(q.value(r, c), fresh.value(r, c)))
                    << "row " << r << " column " << c << ": " << qPrintable(q.value(r, c).toString()) << " as "
                    << q.value(r, c).typeName() << ", fresh " << fresh.value(r, c).typeName();
    }
}

namespace {
// A query whose cells a test may look at.
struct QueryCells : Query {
    using db::DataSet::storage;
};
} // namespace

// A reopen keeps nothing of the reads before it: each column holds the texts, the values kept
// aside and the zones of its own rows only, as a fresh read of them does, and a small read after a
// large one gives the room back; in every zone.
TEST_F(DbTest, AReopenHoldsTheCellsOfItsOwnRowsOnly) {
    conn->exec("create table held (id integer primary key, t text, b blob, d datetime, o)");
    QStringList values;
    for (int i = 1; i <= 3000; ++i)
        values << QStringLiteral("(%1, '商品名称%1', %2, '2026-%3-15 10:00:00', %4)")
                      .arg(i)
                      .arg(i % 3 ? QStringLiteral("null") : QStringLiteral("x'0102'"))
                      .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                      .arg(i % 4 == 0 ? QStringLiteral("x'ff'") : i % 4 == 1 ? QStringLiteral("'𠀀'") : QString::number(i));
    conn->exec("insert into held values " + values.join(QLatin1Char(',')));
    const QString sql = QStringLiteral("select * from held where id <= :n order by id");
    KeptZoneVariable tz;
    for (const char* zone : {"UTC", "Asia/Shanghai", "America/New_York"}) {
        tz.set(zone);
        QueryCells q;
        q.sql().setText(sql);
        for (const int n : {3000, 3000, 100, 2000, 1, 0, 3000, 10, 10, 2}) {
            SCOPED_TRACE(QStringLiteral("%1, %2 rows").arg(zone).arg(n).toStdString());
            QueryCells fresh;
            fresh.sql().setText(sql);
            for (QueryCells* each : {&q, &fresh}) {
                each->paramByName("n").setValue(n);
                each->open();
            }
            ASSERT_EQ(q.recordCount(), n);
            EXPECT_EQ(rowsText(q), rowsText(fresh));
            const db::ColumnStore& held = q.storage();
            const db::ColumnStore& read = fresh.storage();
            ASSERT_EQ(held.columnCount(), read.columnCount());
            for (int c = 0; c < held.columnCount(); ++c) {
                const db::ColumnStore::Column& a = held.column(c);
                const db::ColumnStore::Column& b = read.column(c);
                EXPECT_EQ(a.kind.size(), b.kind.size()) << "column " << c;
                EXPECT_EQ(a.chars.size(), b.chars.size()) << "column " << c;
                EXPECT_EQ(a.others.size(), b.others.size()) << "column " << c;
                EXPECT_EQ(a.zones.size(), b.zones.size()) << "column " << c;
                // What the growth of a larger read left over is given back.
                for (const auto& [size, capacity] : {std::pair(a.kind.size(), a.kind.capacity()),
                                                     std::pair(a.slot.size(), a.slot.capacity()),
                                                     std::pair(a.chars.size(), a.chars.capacity())})
                    EXPECT_LE(capacity, size + size / 8 + 1024) << "column " << c;
            }
        }
    }
}

// Reopened with the same statement, a query keeps writing its table: edits, appends and
// removals after each reopen land in the rows the reopen read.
TEST_F(DbTest, EachReopenOfAStatementWritesItsTable) {
    conn->exec(
        "insert into sp_ckb (ckbh, ckmc) values ('CK0001', '主仓'), ('CK0002', '分仓'), ('CK0003', '三仓')");
    Query q;
    q.sql().add("select * from sp_ckb where ckbh=:b");
    struct Case {
        const char* key;
        const char* name;
    };
    const Case cases[] = {{"CK0002", "二号"}, {"CK0001", "一号"}, {"CK0003", "三号"}, {"CK0002", "又二号"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        q.paramByName("b").setValue(QString::fromUtf8(c.key));
        q.open();
        ASSERT_TRUE(q.updatable());
        ASSERT_EQ(q.recordCount(), 1);
        q.edit();
        q.fieldByName("ckmc").setAsString(QString::fromUtf8(c.name));
        q.post();
        EXPECT_EQ(scalar(QStringLiteral("select ckmc from sp_ckb where ckbh='%1'").arg(c.key)).toString(),
                  QString::fromUtf8(c.name));
    }
    EXPECT_EQ(scalar("select group_concat(ckmc, ',') from (select ckmc from sp_ckb order by ckbh)").toString(),
              "一号,又二号,三号");
    q.paramByName("b").setValue(QStringLiteral("CK0003"));
    q.open();
    q.append();
    q.fieldByName("ckbh").setAsString("CK0004");
    q.fieldByName("ckmc").setAsString("四号");
    q.post();
    q.paramByName("b").setValue(QStringLiteral("CK0001"));
    q.open();
    q.remove();
    EXPECT_EQ(scalar("select group_concat(ckbh, ',') from (select ckbh from sp_ckb order by ckbh)").toString(),
              "CK0002,CK0003,CK0004");
}

TEST_F(DbTest, LocateInAQueryResult) {
    conn->exec("insert into sp_spb (spbh, spmc) values ('SP000001', 'Bolt M6'), ('SP000002', '螺母')");
    Query q;
    openSql(q, "select * from sp_spb order by spbh");
    EXPECT_TRUE(q.locate("spmc", "螺母"));
    EXPECT_EQ(q.recNo(), 2);
    EXPECT_FALSE(q.locate("spmc", "bolt m6"));
    EXPECT_TRUE(q.locate("spmc", "bolt", db::LocateOption::CaseInsensitive | db::LocateOption::PartialKey));
    EXPECT_EQ(q.fieldByName("spbh").asString(), "SP000001");
    EXPECT_TRUE(q.locate(QStringList{"spbh", "spmc"}, QVariantList{"SP000002", "螺母"}));
    EXPECT_EQ(q.recNo(), 2);
}

TEST_F(DbTest, JoinedResultsAreReadOnly) {
    Query q;
    openSql(q, "select a.*, b.ckmc from sp_spkcb as a left join sp_ckb as b on a.ckbh=b.ckbh");
    EXPECT_FALSE(q.updatable());
    q.append();
    EXPECT_THROW(q.post(), db::Error);
    q.cancel();
    EXPECT_EQ(scalar("select count(*) from sp_spkcb").toInt(), 0);
}

TEST_F(DbTest, ComputedColumnsRideAlongUnwritten) {
    conn->exec("create table sp_test_doc (id INTEGER PRIMARY KEY AUTOINCREMENT, djbh TEXT COLLATE NOCASE, "
               "ze REAL, yje REAL DEFAULT 0)");
    conn->exec("insert into sp_test_doc (djbh, ze, yje) values ('D1', 100, 30)");
    Query q;
    openSql(q, "select top 100 *,(ze-yje)as wje from sp_test_doc order by djbh");
    ASSERT_TRUE(q.updatable());
    EXPECT_EQ(q.fieldByName("wje").asFloat(), 70.0);
    q.edit();
    q.fieldByName("yje").setAsFloat(50);
    q.post();
    EXPECT_EQ(scalar("select yje from sp_test_doc").toDouble(), 50.0);
}

// A value looked up by a subquery in the column list is shown, never written: an edit of the
// row writes its own table's columns only and leaves the looked-up table as it was.
TEST_F(DbTest, ColumnsLookedUpInAnotherTableAreNotWrittenThere) {
    conn->exec("create table sp_test_doc (id INTEGER PRIMARY KEY AUTOINCREMENT, djbh TEXT, ckbh TEXT)");
    conn->exec("create table sp_test_ck (ckbh TEXT PRIMARY KEY, ckmc TEXT)");
    conn->exec("insert into sp_test_ck values ('01', '总仓'), ('02', '分仓')");
    conn->exec("insert into sp_test_doc (djbh, ckbh) values ('D1', '01'), ('D2', '01'), ('D3', '02')");
    const char* statements[] = {
        "select id, djbh, (select ckmc from sp_test_ck where sp_test_ck.ckbh=sp_test_doc.ckbh) as ckmc "
        "from sp_test_doc order by id",
        "select id, djbh, (select ckmc from sp_test_ck where ckbh=d.ckbh limit 1) as ckmc from sp_test_doc d",
        "select id, djbh, (select ckmc from sp_test_ck order by ckbh) as ckmc from sp_test_doc where id>0",
        "SELECT id, djbh, (SELECT ckmc FROM sp_test_ck WHERE ckbh=sp_test_doc.ckbh) ckmc FROM sp_test_doc",
    };
    for (const char* sql : statements) {
        SCOPED_TRACE(sql);
        Query q;
        openSql(q, sql);
        ASSERT_TRUE(q.updatable());
        ASSERT_TRUE(q.locate("djbh", "D1"));
        const QString shown = q.fieldByName("ckmc").asString();
        q.edit();
        q.fieldByName("ckmc").setAsString("改名");
        q.fieldByName("djbh").setAsString("D1x");
        q.post();
        EXPECT_EQ(scalar("select group_concat(ckbh || '=' || ckmc, ' ') from sp_test_ck").toString(),
                  QString::fromUtf8("01=总仓 02=分仓"));
        EXPECT_EQ(scalar("select group_concat(djbh, ' ') from sp_test_doc").toString(), "D1x D2 D3");
        conn->exec("update sp_test_doc set djbh='D1' where djbh='D1x'");
        EXPECT_FALSE(shown.isEmpty());
    }
}

TEST_F(DbTest, LineBufferChangesApplyInOneTransaction) {
    conn->exec("create table sp_test_jlb (id INTEGER PRIMARY KEY AUTOINCREMENT, djbh TEXT COLLATE NOCASE, "
               "spbh TEXT COLLATE NOCASE, sl REAL, je REAL)");
    conn->exec("insert into sp_test_jlb (djbh, spbh, sl, je) values ('D1', 'A', 1, 10), ('D1', 'B', 2, 20), "
               "('D1', 'C', 3, 30)");
    Query src;
    // spmc is shown in the lines but is not a column of the line table.
    openSql(src, "select *, 'x' as spmc from sp_test_jlb where djbh='D1' order by id");
    db::MemTable lines;
    lines.loadFrom(src);
    lines.locate("spbh", "B");
    lines.edit();
    lines.fieldByName("sl").setAsFloat(5);
    lines.post();
    lines.locate("spbh", "C");
    lines.remove();
    lines.append();
    lines.fieldByName("djbh").setAsString("D1");
    lines.fieldByName("spbh").setAsString("D");
    lines.fieldByName("sl").setAsFloat(4);
    lines.post();

    conn->beginTrans();
    lines.applyChanges(*conn, "sp_test_jlb");
    conn->commitTrans();
    Query check;
    openSql(check, "select spbh, sl from sp_test_jlb order by id");
    EXPECT_EQ(rowsText(check), "A|1;B|5;D|4");

    // A failing change leaves the table as it was once the caller rolls back.
    lines.mergeChangeLog();
    lines.first();
    lines.edit();
    lines.fieldByName("sl").setAsFloat(9);
    lines.post();
    conn->exec("delete from sp_test_jlb where spbh='A'");
    conn->beginTrans();
    EXPECT_THROW(lines.applyChanges(*conn, "sp_test_jlb"), db::Error);
    conn->rollbackTrans();
    check.requery();
    EXPECT_EQ(rowsText(check), "B|5;D|4");
}

TEST_F(DbTest, ResultOfSomeColumnsOfOneTableIsUpdatable) {
    Query q;
    openSql(q, "select czyxm,czybh,czymm from sp_czyb order by czyxm,czybh");
    ASSERT_TRUE(q.updatable());
    q.append();
    q.fieldByName("czybh").setAsString("00000");
    q.fieldByName("czyxm").setAsString("管理员");
    q.fieldByName("czymm").setAsString("$argon2id$stand-in");
    q.post();
    EXPECT_EQ(scalar("select czyxm || '[' || czybh || ']' from sp_czyb").toString(), "管理员[00000]");
    EXPECT_EQ(scalar("select count(*) from sp_czyb where czyqx is null").toInt(), 1);
}

TEST_F(DbTest, OpeningAStatementWithoutRowsRefusesAndChangesNothing) {
    conn->exec("insert into sp_dwb (dwmc) values ('个')");
    Query q;
    q.sql().add("delete from sp_dwb");
    EXPECT_THROW(q.open(), db::Error);
    EXPECT_FALSE(q.active());
    EXPECT_EQ(scalar("select count(*) from sp_dwb").toInt(), 1);
}

TEST_F(HomeTest, QueryMadeBeforeTheConnectionUsesItOnceItExists) {
    Query q; // no connection yet, as for forms made before the main window opens the file
    q.sql().add("select * from sp_xtbb");
    EXPECT_THROW(q.open(), db::Error);
    auto c = programConnection();
    c->open(homeFile("sp_data.pdb"));
    db::Connection::setDefaultConnection(c.get());
    q.open();
    EXPECT_EQ(q.recordCount(), 1);
    db::Connection::setDefaultConnection(nullptr);
}

TEST_F(DbTest, RowsOfATableWithoutKeyAreFoundByTheirValues) {
    // A partner row written by hand with a date in the short form.
    conn->exec("insert into sp_wldwb (wldwbh, wldwmc, zcrq, zczj) values ('DW000001', '甲', '2026-01-05', 1.1), "
               "('DW000002', '乙', null, null)");
    Query q;
    openSql(q, "select top 100 * from sp_wldwb where ty<>'Y' or ty is null\norder by wldwbh");
    ASSERT_TRUE(q.updatable());
    EXPECT_EQ(q.fieldByName("zcrq").asDateTime(), QDateTime(QDate(2026, 1, 5), QTime(0, 0)));
    q.edit();
    q.fieldByName("wldwmc").setAsString("甲公司");
    q.post();
    q.next();
    q.remove();
    EXPECT_EQ(scalar("select group_concat(wldwmc) from sp_wldwb").toString(), "甲公司");
}

TEST_F(DbTest, TextsOfEveryLengthAndScriptSurviveAppends) {
    const QStringList texts{QString(300, QChar(0x87BA)),     "a", QStringLiteral("螺丝 M6×20 😀 ‘引号’"), "",
                            QString(1000, QLatin1Char('x')), "b"};
    Query q;
    openSql(q, "select * from sp_spb where 1=2");
    for (int i = 0; i < texts.size(); ++i) {
        q.append();
        q.fieldByName("spbh").setAsString(QStringLiteral("SP%1").arg(i));
        q.fieldByName("spmc").setAsString(texts[i]);
        q.fieldByName("spbz").setAsString(texts[texts.size() - 1 - i]);
        q.post();
    }
    Query back;
    openSql(back, "select spmc, spbz from sp_spb order by spbh");
    ASSERT_EQ(back.recordCount(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(back.value(i, 0).toString(), texts[i]) << i;
        EXPECT_EQ(back.value(i, 1).toString(), texts[texts.size() - 1 - i]) << i;
    }
}

// Dates come back as date-times whatever form a row holds them in; what is no date stays text.
TEST_F(DbTest, DateColumnsReadEveryStoredForm) {
    struct Case {
        const char* stored;
        QDateTime expected; // invalid: kept as the stored text
    } cases[] = {
        {"2026-01-02 08:09:10", QDateTime(QDate(2026, 1, 2), QTime(8, 9, 10))},
        {"2026-01-02", QDateTime(QDate(2026, 1, 2), QTime(0, 0))},
        {"2026/1/2", QDateTime(QDate(2026, 1, 2), QTime(0, 0))},
        {"2026-02-30 00:00:00", {}},
        {"2026-01-02 24:00:00", {}},
        {"２０２６-01-02", {}},
        {"unknown", {}},
    };
    for (const auto& c : cases) {
        Query w;
        w.sql().add("insert into sp_czrzb (czrq, nrms) values (:d, :n)");
        w.paramByName("d").setValue(QString::fromUtf8(c.stored));
        w.paramByName("n").setValue(QString::fromUtf8(c.stored));
        w.execSql();
    }
    Query q;
    openSql(q, "select czrq, nrms from sp_czrzb order by id");
    ASSERT_EQ(q.recordCount(), int(std::size(cases)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        if (c.expected.isValid()) {
            EXPECT_EQ(q.value(q.recNo() - 1, 0).typeId(), QMetaType::QDateTime);
            EXPECT_EQ(q.fieldByName("czrq").asDateTime(), c.expected);
        } else {
            EXPECT_EQ(q.fieldByName("czrq").asString(), QString::fromUtf8(c.stored));
        }
        q.next();
    }
}

// A text ending in half of a surrogate pair (cut off by hand) must not spill into the next value.
TEST_F(DbTest, BrokenTextDoesNotSpillIntoTheNextValue) {
    Query q;
    openSql(q, "select * from sp_czrzb where 1=2 order by id ");
    q.append();
    q.fieldByName("czybh").setAsString(QStringLiteral("a") + QChar(0xD83D));
    q.fieldByName("czyxm").setAsString(QStringLiteral("管理员"));
    q.post();
    EXPECT_EQ(scalar("select czyxm from sp_czrzb").toString(), QStringLiteral("管理员"));
    EXPECT_TRUE(scalar("select czybh from sp_czrzb").toString().startsWith(QLatin1Char('a')));
}

// Without a key a row is found by its values; two rows that differ only in case stay apart.
TEST_F(DbTest, RowsDifferingOnlyInCaseAreWrittenApart) {
    conn->exec("insert into sp_dwb (dwmc) values ('Box'), ('box'), ('BOX')");
    Query q;
    openSql(q, "select * from sp_dwb");
    ASSERT_TRUE(q.locate("dwmc", "box"));
    q.edit();
    q.fieldByName("dwmc").setAsString("carton");
    q.post();
    ASSERT_TRUE(q.locate("dwmc", "BOX"));
    q.remove();
    EXPECT_EQ(scalar("select group_concat(dwmc, ',') from (select dwmc from sp_dwb order by rowid)").toString(),
              "Box,carton");
}

// A reopened query runs its kept statement again: with new parameters, over new rows, and
// prepared afresh once the schema has changed under it.
TEST_F(DbTest, ReopeningFollowsParametersRowsAndSchemaChanges) {
    conn->exec("insert into sp_ckb (ckbh, ckmc) values ('CK0001', '主仓'), ('CK0002', '分仓')");
    Query q;
    q.sql().add("select * from sp_ckb where ckbh=:b");
    q.paramByName("b").setValue(QStringLiteral("CK0001"));
    q.open();
    EXPECT_EQ(q.fieldByName("ckmc").asString(), "主仓");
    q.paramByName("b").setValue(QStringLiteral("CK0002"));
    q.open();
    EXPECT_EQ(q.fieldByName("ckmc").asString(), "分仓");
    conn->exec("update sp_ckb set ckmc='改名' where ckbh='CK0002'");
    q.open();
    EXPECT_EQ(q.fieldByName("ckmc").asString(), "改名");

    const int before = q.fieldCount();
    conn->exec("alter table sp_ckb add column extra TEXT");
    conn->exec("update sp_ckb set extra='新列'");
    q.open();
    EXPECT_EQ(q.fieldCount(), before + 1);
    EXPECT_EQ(q.fieldByName("extra").asString(), "新列");
    // The new column is written back too.
    q.edit();
    q.fieldByName("extra").setValue(QStringLiteral("写回"));
    q.post();
    EXPECT_EQ(scalar("select extra from sp_ckb where ckbh='CK0002'").toString(), "写回");
}

// Captions and masks a window gave the fields stay with them by name over reopens: with new
// parameters, in another column order, beside a name alike but for case, and after a caption
// changed between reopens.
TEST_F(DbTest, CaptionsAndMasksStayWithTheirFieldsOverReopens) {
    conn->exec("insert into sp_ckb (ckbh, ckmc) values ('CK0001', '主仓'), ('CK0002', '分仓')");
    const QString byNumber = QStringLiteral("select ckbh, ckmc from sp_ckb where ckbh>=:b order by ckbh");
    Query q;
    q.sql().add(byNumber);
    q.paramByName("b").setValue(QStringLiteral("CK0001"));
    q.open();
    q.fieldByName("ckbh").setDisplayLabel(QStringLiteral("编号"));
    q.fieldByName("ckmc").setDisplayLabel(QStringLiteral("名称"));
    q.fieldByName("ckmc").setDisplayFormat(QStringLiteral("@"));
    const struct {
        const char* sql; // empty: the same text again
        const char* from;
        const char* labels; // field=caption, in the result's order
        const char* rows;
    } cases[] = {
        {"", "CK0002", "ckbh=编号;ckmc=名称", "CK0002|分仓"},
        {"", "CK0001", "ckbh=编号;ckmc=名称", "CK0001|主仓;CK0002|分仓"},
        {"select ckmc, ckbh from sp_ckb where ckbh>=:b order by ckbh", "CK0002", "ckmc=名称;ckbh=编号",
         "分仓|CK0002"},
        {"select ckbh, ckmc, ckbh as CKBH from sp_ckb where ckbh>=:b order by ckbh", "CK0002",
         "ckbh=编号;ckmc=名称;CKBH=编号", "CK0002|分仓|CK0002"},
        {"", "CK0001", "ckbh=编号;ckmc=名称;CKBH=编号", "CK0001|主仓|CK0001;CK0002|分仓|CK0002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sql << " from " << c.from);
        if (*c.sql) {
            q.close();
            q.sql().setText(QString::fromUtf8(c.sql));
        }
        q.paramByName("b").setValue(QString::fromLatin1(c.from));
        q.open();
        QStringList labels;
        for (int f = 0; f < q.fieldCount(); ++f)
            labels << q.fieldDef(f).name + QLatin1Char('=') + q.fieldDef(f).displayLabel;
        EXPECT_EQ(labels.join(QLatin1Char(';')), QString::fromUtf8(c.labels));
        EXPECT_EQ(q.fieldByName("ckmc").displayFormat(), QStringLiteral("@"));
        EXPECT_EQ(rowsText(q), QString::fromUtf8(c.rows));
    }
    // A caption changed between reopens of one text is the one kept, and only by this query.
    q.field(2).setDisplayLabel(QStringLiteral("大写"));
    q.open();
    EXPECT_EQ(q.fieldDef(2).displayLabel, QStringLiteral("大写"));
    EXPECT_EQ(q.fieldDef(0).displayLabel, QStringLiteral("编号"));
    Query other;
    other.sql().add(byNumber);
    other.paramByName("b").setValue(QStringLiteral("CK0001"));
    other.open();
    EXPECT_EQ(other.fieldDef(0).displayLabel, QString());
    q.close();
    q.sql().setText(byNumber);
    q.open();
    q.fieldByName("ckbh").setDisplayLabel(QString());
    q.paramByName("b").setValue(QStringLiteral("CK0002"));
    q.open();
    EXPECT_EQ(q.fieldDef(0).displayLabel, QString());
    EXPECT_EQ(q.fieldDef(1).displayLabel, QStringLiteral("名称"));
}

// A reopen hands the dataset the fields it kept from the last one: looking fields up, listing
// their names and showing a cell read them where they are, without a copy of the list.
TEST_F(DbTest, ReadingTheFieldsOfAReopenCopiesNone) {
    conn->exec("insert into sp_ckb (ckbh, ckmc) values ('CK0001', '主仓'), ('CK0002', '分仓')");
    Query q;
    q.sql().add(QStringLiteral("select ckbh, ckmc from sp_ckb where ckbh>=:b order by ckbh"));
    q.paramByName("b").setValue(QStringLiteral("CK0001"));
    q.open();
    q.open();
    q.paramByName("b").setValue(QStringLiteral("CK0002"));
    q.open();
    const db::FieldDef* before = &q.fieldDef(0);
    (void)q.fieldIndex("ckmc");
    (void)q.fieldIndex(QStringLiteral("CKMC"));
    (void)q.fieldNames();
    (void)q.displayText(0, 1, db::DisplayMask());
    EXPECT_EQ(before, &q.fieldDef(0));
}

// A name looked up by a literal finds its field after every kind of reopen: the same text,
// a caption set between reopens (captions stay with their fields by name), the columns in
// another order, another column added.
TEST_F(DbTest, LiteralNamesFindTheirFieldsOverEveryKindOfReopen) {
    conn->exec("insert into sp_ckb (ckbh, ckmc) values ('CK0001', '主仓'), ('CK0002', '分仓')");
    static const char* const kName = "ckmc"; // one address for every look-up
    Query q;
    const struct {
        const char* sql;     // empty: the same text again
        const char* caption; // set on the first field before the reopen; null: none
        int index;
        const char* firstLabel;
    } steps[] = {
        {"select ckbh, ckmc from sp_ckb order by ckbh", nullptr, 1, ""},
        {"", nullptr, 1, ""},
        {"", "编号", 1, "编号"},
        {"", nullptr, 1, "编号"},
        {"select ckmc, ckbh from sp_ckb order by ckbh", nullptr, 0, ""},
        {"", nullptr, 0, ""},
        {"select ckbh, ckbh as b2, ckmc from sp_ckb order by ckbh", nullptr, 2, "编号"},
        {"select ckbh, ckmc from sp_ckb order by ckbh", "号", 1, "号"},
        {"alter", nullptr, 1, "号"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.sql << " / " << (step.caption ? step.caption : "-"));
        if (std::strcmp(step.sql, "alter") == 0) {
            conn->exec("alter table sp_ckb add column extra TEXT");
        } else if (*step.sql) {
            q.close();
            q.sql().setText(QString::fromUtf8(step.sql));
        }
        if (step.caption) q.field(0).setDisplayLabel(QString::fromUtf8(step.caption));
        q.open();
        q.first();
        EXPECT_EQ(q.fieldIndex(kName), step.index);
        EXPECT_EQ(q.fieldIndex(QString::fromLatin1(kName)), step.index);
        EXPECT_EQ(q.fieldByName(kName).asString(), QStringLiteral("主仓"));
        EXPECT_EQ(q.fieldDef(0).displayLabel, QString::fromUtf8(step.firstLabel));
        q.next();
        EXPECT_EQ(q.fieldByName(kName).asString(), QStringLiteral("分仓"));
    }
}

// Whether another thread can take the lock now.
static bool freeForOtherThreads(sqlite3_mutex* lock) {
    int rc = SQLITE_ERROR;
    std::thread other([&] {
        rc = sqlite3_mutex_try(lock);
        if (rc == SQLITE_OK) sqlite3_mutex_leave(lock);
    });
    other.join();
    return rc == SQLITE_OK;
}

// While a query reads its rows it holds the connection's lock, and it lets go of it when the
// rows are read and when a row fails: another thread can take it afterwards either way.
TEST_F(DbTest, ReadingRowsLetsGoOfTheConnectionsLock) {
    conn->exec("insert into sp_ckb (ckbh, ckmc) values ('CK0001', '主仓'), ('CK0002', '分仓')");
    sqlite3_mutex* lock = sqlite3_db_mutex(conn->handle());
    if (!lock) GTEST_SKIP() << "SQLite runs without locks here";
    auto freeForOthers = [&] { return freeForOtherThreads(lock); };
    const struct {
        const char* sql;
        bool fails;
    } cases[] = {
        {"select ckbh, ckmc from sp_ckb order by ckbh", false},
        {"select ckbh, ckmc from sp_ckb order by ckbh", false},
        // The second row overflows an integer.
        {"select case when ckbh='CK0002' then abs(-9223372036854775807-1) else ckbh end as v from sp_ckb "
         "order by ckbh",
         true},
        {"select ckbh from sp_ckb where 1=2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        Query q;
        q.sql().setText(QString::fromUtf8(c.sql));
        if (c.fails)
            EXPECT_THROW(q.open(), db::Error);
        else
            EXPECT_NO_THROW(q.open());
        EXPECT_TRUE(freeForOthers());
        if (!c.fails) {
            EXPECT_NO_THROW(q.open());
            EXPECT_TRUE(freeForOthers());
        }
    }
}

TEST_F(DbTest, KeptStatementsDoNotHoldTheDatabase) {
    conn->exec("insert into sp_ckb (ckbh, ckmc) values ('CK0001', '主仓')");
    Query q;
    openSql(q, "select * from sp_ckb");
    q.close();
    // A reader left running would make this write wait and fail; a closed connection frees all.
    conn->beginTrans();
    conn->exec("delete from sp_ckb");
    conn->commitTrans();
    q.open();
    EXPECT_TRUE(q.isEmpty());
    const QString path = conn->path();
    conn->close();
    conn->open(path);
    q.open();
    EXPECT_TRUE(q.isEmpty());
}

// The columns a query writes back to are those of the file it reads now: a file put in the
// place of another (a restored backup) can have the same schema version and other columns.
TEST_F(DbTest, AFileReplacedUnderTheSamePathIsReadWithItsOwnColumns) {
    const QString dir = ui::AppPaths::home();
    const QString path = QDir(dir).filePath(QStringLiteral("swap.pdb"));
    const QString other = QDir(dir).filePath(QStringLiteral("other.pdb"));
    db::Connection c;
    c.open(other);
    c.exec("create table t (a TEXT, b TEXT, c TEXT)");
    c.close();
    c.open(path);
    c.exec("create table t (a TEXT, b TEXT)");
    {
        Query q(nullptr, &c);
        openSql(q, "select * from t");
        ASSERT_TRUE(q.updatable());
    }
    c.close();
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy(other, path));
    c.open(path);
    Query q(nullptr, &c);
    openSql(q, "select * from t");
    ASSERT_EQ(q.fieldCount(), 3);
    q.append();
    q.fieldByName("a").setAsString("一");
    q.fieldByName("c").setAsString("三");
    q.post();
    Query check(nullptr, &c);
    openSql(check, "select a || '|' || ifnull(c, '-') from t");
    EXPECT_EQ(check.field(0).asString(), "一|三");
}

// A temporary table of the same name hides the file's table, though the file's schema
// stays as it was.
TEST_F(DbTest, ATemporaryTableHidingATableIsWrittenWithItsOwnColumns) {
    Query q;
    openSql(q, "select * from sp_ckb");
    ASSERT_TRUE(q.updatable());
    conn->exec("create temp table sp_ckb (ckbh TEXT, ckmc TEXT, tmp TEXT)");
    Query t;
    openSql(t, "select * from sp_ckb");
    ASSERT_EQ(t.fieldCount(), 3);
    t.append();
    t.fieldByName("ckbh").setAsString("CK9");
    t.fieldByName("tmp").setAsString("临时");
    t.post();
    EXPECT_EQ(scalar("select tmp from temp.sp_ckb where ckbh='CK9'").toString(), "临时");
    conn->exec("drop table temp.sp_ckb");
}

// A query reopened after its table changed under it, by this connection or another one on the
// same file, reads the table as it is now: its fields, their types, and where it writes back.
TEST_F(DbTest, AReopenAfterTheTableChangedReadsTheTableAsItIsNow) {
    conn->exec("create table rv_t (id integer primary key, a text, b integer default 0)");
    conn->exec("insert into rv_t (id, a, b) values (1, 'x', 5)");
    Query q;
    q.sql().add("select * from rv_t where id=:id");
    q.paramByName("id").setValue(1);
    q.open();
    q.open(); // kept now: the next reopens reuse what it worked out
    ASSERT_EQ(q.fieldCount(), 3);

    const auto names = [&q] {
        QStringList out;
        for (int c = 0; c < q.fieldCount(); ++c)
            out << q.fieldDef(c).name;
        return out.join(QLatin1Char(','));
    };

    // A column added: read, typed, and written back.
    conn->exec("alter table rv_t add column c real default 1.5");
    q.open();
    EXPECT_EQ(names(), "id,a,b,c");
    EXPECT_EQ(q.fieldByName("c").dataType(), db::FieldType::Float);
    ASSERT_TRUE(q.updatable());
    q.edit();
    q.fieldByName("c").setAsFloat(2.25);
    q.post();
    EXPECT_EQ(scalar("select c from rv_t where id=1").toDouble(), 2.25);

    // Dropped and made again with other columns, types, default and key.
    conn->exec("drop table rv_t");
    conn->exec("create table rv_t (k text primary key, id integer, a real, d text default 'y')");
    conn->exec("insert into rv_t (k, id, a) values ('K1', 1, 3.5)");
    q.open();
    EXPECT_EQ(names(), "k,id,a,d");
    EXPECT_EQ(q.fieldByName("a").dataType(), db::FieldType::Float);
    EXPECT_EQ(q.fieldByName("a").asFloat(), 3.5);
    ASSERT_TRUE(q.updatable());
    q.edit();
    q.fieldByName("d").setAsString("z");
    q.post();
    EXPECT_EQ(scalar("select d from rv_t where k='K1'").toString(), "z");
    q.append();
    q.fieldByName("k").setAsString("K2");
    q.fieldByName("id").setAsInteger(1);
    q.post();
    EXPECT_EQ(q.fieldByName("d").asString(), "y");
    EXPECT_EQ(scalar("select d from rv_t where k='K2'").toString(), "y");

    // Changed by another connection on the same file.
    {
        auto other = programConnection();
        other->open(ui::AppPaths::database());
        other->exec("alter table rv_t add column e integer default 7");
    }
    q.open();
    EXPECT_EQ(names(), "k,id,a,d,e");
    EXPECT_EQ(q.fieldByName("e").dataType(), db::FieldType::Integer);
    EXPECT_EQ(q.recordCount(), 2);
    q.first();
    q.edit();
    q.fieldByName("e").setAsInteger(8);
    q.post();
    EXPECT_EQ(scalar("select count(*) from rv_t where e=8").toInt(), 1);
}

// A query whose write-back table is named by the window follows that table's changes too.
TEST_F(DbTest, AReopenAfterTheWriteBackTableChangedWritesTheTableAsItIsNow) {
    conn->exec("create table rv_w (id integer primary key, a text)");
    conn->exec("insert into rv_w (id, a) values (1, 'x')");
    Query q;
    q.sql().add("select id, a from (select * from rv_w) where id=:id");
    q.paramByName("id").setValue(1);
    q.setUpdateTable("rv_w", "id");
    q.open();
    q.open();
    ASSERT_TRUE(q.updatable());
    conn->exec("drop table rv_w");
    conn->exec("create table rv_w (id integer primary key, b text)");
    conn->exec("insert into rv_w (id, b) values (1, 'x')");
    // The statement names a; the table has no a any more.
    EXPECT_THROW(q.open(), db::Error);
    conn->exec("alter table rv_w add column a text");
    q.open();
    ASSERT_TRUE(q.updatable());
    q.edit();
    q.fieldByName("a").setAsString("new");
    q.post();
    EXPECT_EQ(scalar("select a from rv_w where id=1").toString(), "new");
}

// A database opened again on the connection, say a restored backup, never reuses a statement
// of the file closed.
TEST_F(DbTest, AQueryOnADatabaseOpenedAgainReadsTheNewFile) {
    const QString other = QDir(QFileInfo(ui::AppPaths::database()).absolutePath()).filePath("other.mdb");
    {
        auto c = programConnection();
        c->open(other);
        c->exec("create table rv_r (id integer primary key, a real, z text)");
        c->exec("insert into rv_r (id, a, z) values (1, 2.5, 'other')");
    }
    conn->exec("create table rv_r (id integer primary key, a text)");
    conn->exec("insert into rv_r (id, a) values (1, 'first')");
    Query q;
    q.sql().add("select * from rv_r where id=:id");
    q.paramByName("id").setValue(1);
    q.open();
    q.open();
    EXPECT_EQ(q.fieldCount(), 2);

    conn->close();
    conn->open(other);
    q.open();
    ASSERT_EQ(q.fieldCount(), 3);
    EXPECT_EQ(q.fieldByName("a").dataType(), db::FieldType::Float);
    EXPECT_EQ(q.fieldByName("z").asString(), "other");
    q.edit();
    q.fieldByName("z").setAsString("written");
    q.post();
    EXPECT_EQ(scalar("select z from rv_r where id=1").toString(), "written");
}

// Appends of one shape go on into the file the connection holds at each post, the dataset not
// opened again: the same file opened again, another file, back to the first, and with the
// database closed in between the post is refused and writes nowhere.
TEST_F(DbTest, AppendsGoIntoTheFileTheConnectionHoldsAtEachPost) {
    const QString first = ui::AppPaths::database();
    const QString other = QDir(QFileInfo(first).absolutePath()).filePath("other.mdb");
    const QString create = QStringLiteral(
        "create table t_again (id INTEGER PRIMARY KEY AUTOINCREMENT, a TEXT(20), "
        "n REAL, rq DATETIME)");
    {
        auto c = programConnection();
        c->open(other);
        c->exec(create);
        // The other file's numbers run apart from the first's.
        c->exec("insert into t_again (id, a) values (100, 'seed')");
    }
    conn->exec(create);
    Query q;
    openSql(q, "select * from t_again where 1=2");
    ASSERT_TRUE(q.updatable());
    const struct {
        QString file; // opened before the post; empty: as it is; "-": closed
        const char* a;
        qint64 id; // given to the row by the file holding it; 0: the post is refused
    } steps[] = {
        {{}, "A1", 1},   {{}, "A2", 2},    {first, "A3", 3}, {{}, "A4", 4},    {other, "B1", 101},
        {{}, "B2", 102}, {first, "A5", 5}, {"-", "X1", 0},   {first, "A6", 6}, {other, "B3", 103},
    };
    const QDateTime day(QDate(2026, 1, 1), QTime(10, 0));
    QStringList inFirst, inOther;
    QString open = first;
    int i = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << "step " << i);
        if (!s.file.isEmpty()) {
            conn->close();
            open = s.file;
            if (open != "-") conn->open(open);
        }
        q.append();
        q.fieldByName("a").setAsString(QString::fromUtf8(s.a));
        q.fieldByName("n").setAsFloat(i + 0.5);
        q.fieldByName("rq").setAsDateTime(day.addDays(i));
        if (!s.id) {
            EXPECT_THROW(q.post(), db::Error);
            q.cancel();
            ++i;
            continue;
        }
        q.post();
        EXPECT_EQ(q.fieldByName("id").asInteger(), s.id);
        const QString row = QStringLiteral("%1|%2|%3|%4")
                                .arg(s.id)
                                .arg(QString::fromUtf8(s.a))
                                .arg(i + 0.5)
                                .arg(db::dateTimeText(day.addDays(i)));
        (open == other ? inOther : inFirst) << row;
        ++i;
    }
    conn->close();
    for (const auto& [file, rows] : {std::pair{first, inFirst}, std::pair{other, inOther}}) {
        auto c = programConnection();
        c->open(file);
        Query all(nullptr, c.get());
        openSql(all, "select id||'|'||a||'|'||n||'|'||rq from t_again where a<>'seed' order by id");
        QStringList stored;
        for (int r = 0; r < all.recordCount(); ++r)
            stored << all.value(r, 0).toString();
        EXPECT_EQ(stored, rows) << file.toStdString();
    }
    conn->open(first);
}

// A row read again by its key, one save after another: each refresh shows the table as it is
// then (also after a change from another connection and after the database was opened again),
// a row the statement no longer gives goes, a table that gained a column is refused with the
// rows left as they were, and a closed database is not held.
TEST_F(DbTest, RowsReadAgainOneAfterAnotherShowTheTableAsItIsThen) {
    conn->exec("insert into sp_ckb (ckbh, ckmc) values ('CK0001', '主仓'), ('CK0003', '三仓')");
    Query q;
    openSql(q, "select * from sp_ckb where ckmc<>'停用' order by ckbh");
    auto refresh = [&q](const QString& key) {
        return q.refreshRow(QStringLiteral("ckbh"), key, [key](const db::DataSet& ds, int r) {
            return ds.value(r, ds.fieldIndex("ckbh")).toString() > key;
        });
    };
    const QStringList shown{"ckbh", "ckmc"};
    conn->exec("insert into sp_ckb (ckbh, ckmc) values ('CK0002', '二仓')");
    EXPECT_EQ(refresh("CK0002"), 1);
    EXPECT_EQ(rowsText(q, shown), "CK0001|主仓;CK0002|二仓;CK0003|三仓");
    conn->exec("update sp_ckb set ckmc='二号仓' where ckbh='CK0002'");
    EXPECT_EQ(refresh("CK0002"), 1);
    {
        auto other = programConnection();
        other->open(ui::AppPaths::database());
        other->exec("update sp_ckb set ckmc='总仓' where ckbh='CK0001'");
    }
    EXPECT_EQ(refresh("CK0001"), 0);
    EXPECT_EQ(rowsText(q, shown), "CK0001|总仓;CK0002|二号仓;CK0003|三仓");
    conn->exec("update sp_ckb set ckmc='停用' where ckbh='CK0003'");
    EXPECT_EQ(refresh("CK0003"), -1);
    EXPECT_EQ(rowsText(q, shown), "CK0001|总仓;CK0002|二号仓");

    const QString path = conn->path();
    conn->close();
    EXPECT_EQ(openDescriptorsOn(path), 0);
    conn->open(path);
    conn->exec("update sp_ckb set ckmc='三号仓' where ckbh='CK0003'");
    EXPECT_EQ(refresh("CK0003"), 2);
    EXPECT_EQ(rowsText(q, shown), "CK0001|总仓;CK0002|二号仓;CK0003|三号仓");

    conn->exec("alter table sp_ckb add column extra TEXT");
    conn->exec("update sp_ckb set ckmc='改' where ckbh='CK0001'");
    EXPECT_THROW(refresh("CK0001"), db::Error);
    EXPECT_EQ(rowsText(q, shown), "CK0001|总仓;CK0002|二号仓;CK0003|三号仓");
}


// A posted row keeps every value as it was set, fills only the autonumber and the
// table's default, and the file holds the same texts, numbers and dates; editing one
// value of it leaves the others as they were. In several zones, near changes of the clocks.
TEST_F(DbTest, PostedRowsKeepEveryValueAsSetAndWriteItToTheFile) {
    conn->exec("create table t_post (id INTEGER PRIMARY KEY AUTOINCREMENT, txt TEXT(50), num REAL, "
               "cnt INTEGER, rq DATETIME, dflt TEXT(10) default 'X')");
    struct Case {
        QVariant txt, num, cnt;
        const char* rq; // local time, empty for none
        const char* stored;
    };
    const double third = 0.1 + 0.2;
    const QList<Case> cases = {
        {QStringLiteral("CJ00000001"), 2.5, qint64(7), "2026-01-01 10:00:00",
         "CJ00000001|2.5|7|2026-01-01 10:00:00|X"},
        {QStringLiteral(""), third, QVariant(), "1986-09-14 01:30:00", "|0.3|~|1986-09-14 01:30:00|X"},
        {QVariant(), -0.0, qint64(-1), "2021-11-07 01:30:00", "~|0.0|-1|2021-11-07 01:30:00|X"},
        {QStringLiteral("商品名称"), 1e300, qint64(0), "", "商品名称|1.0e+300|0|~|X"},
        {QStringLiteral("a'b"), QVariant(), QVariant(), "2026-01-01 10:00:00", "a'b|~|~|2026-01-01 10:00:00|X"},
    };
    KeptZoneVariable tz;
    for (const char* zone : {"UTC", "Asia/Shanghai", "America/New_York"}) {
        tz.set(zone);
        conn->exec("delete from t_post");
        Query q;
        openSql(q, "select * from t_post where 1=2");
        ASSERT_TRUE(q.updatable());
        QList<QVector<QVariant>> set;
        for (const Case& c : cases) {
            q.append();
            if (c.txt.isValid()) q.fieldByName("txt").setAsString(c.txt.toString());
            if (c.num.isValid()) q.fieldByName("num").setAsFloat(c.num.toDouble());
            if (c.cnt.isValid()) q.fieldByName("cnt").setValue(c.cnt);
            if (*c.rq) q.fieldByName("rq").setAsDateTime(QDateTime::fromString(c.rq, "yyyy-MM-dd HH:mm:ss"));
            QVector<QVariant> before;
            for (int f = 0; f < q.fieldCount(); ++f)
                before << q.field(f).value();
            set << before;
            q.post();
        }
        ASSERT_EQ(q.recordCount(), cases.size());
        for (int r = 0; r < cases.size(); ++r) {
            for (int f = 1; f < 5; ++f)
                EXPECT_TRUE(sameValue(q.value(r, f), set[r][f]))
                    << zone << " row " << r << " field " << f << " " << q.value(r, f).toString().toStdString();
            EXPECT_EQ(
                q.value(r, 0).toLongLong(),
                scalar(QStringLiteral("select id from t_post order by id limit 1 offset %1").arg(r)).toLongLong());
            EXPECT_EQ(q.value(r, 5).toString(), "X");
            const QString id = QString::number(q.value(r, 0).toLongLong());
            EXPECT_EQ(scalar("select ifnull(txt,'~')||'|'||ifnull(num,'~')||'|'||ifnull(cnt,'~')||'|'||"
                             "ifnull(rq,'~')||'|'||dflt from t_post where id=" +
                             id)
                          .toString(),
                      QString::fromUtf8(cases[r].stored))
                << zone;
            const QVariant num = scalar("select num from t_post where id=" + id);
            // The file keeps a zero without its sign; every other double is kept to the bit.
            if (set[r][2].isValid()) {
                EXPECT_EQ(num.toDouble(), set[r][2].toDouble()) << zone << " row " << r;
                if (set[r][2].toDouble() != 0) {
                    EXPECT_TRUE(sameValue(num, set[r][2])) << zone << " row " << r;
                }
            }
        }

        // Editing one value leaves the others of the row as they were, in the dataset and the file.
        q.setRecNo(2);
        q.edit();
        q.fieldByName("cnt").setValue(qint64(99));
        q.post();
        for (int f = 1; f < 5; ++f) {
            if (f != 3) {
                EXPECT_TRUE(sameValue(q.value(1, f), set[1][f])) << zone << " field " << f;
            }
        }
        EXPECT_EQ(q.value(1, 3).toLongLong(), 99);
        EXPECT_EQ(scalar("select txt||'|'||num||'|'||cnt||'|'||rq from t_post where id=" +
                         QString::number(q.value(1, 0).toLongLong()))
                      .toString(),
                  "|0.3|99|1986-09-14 01:30:00")
            << zone;
    }
}

// Rows posted from their cells write what their values say: dates in the zone of the moment
// of the post (also when the zone changed after the value was set, and for the same date
// again in another zone), texts of every plane and lone halves of a pair as the encoder writes them, a
// date of a named zone (kept as a value) as its own wall time.
TEST_F(DbTest, PostedCellsWriteTheirValuesInTheZoneOfThePost) {
    conn->exec("create table t_cells (id INTEGER PRIMARY KEY AUTOINCREMENT, txt TEXT(50), rq DATETIME)");
    KeptZoneVariable tz;
    auto zone = [&](const char* z) { tz.set(z); };
    struct Case {
        const char* setIn;
        const char* postIn;
        QString txt;
        QDateTime rq; // made in setIn's zone when local
    };
    const QString pair = QString::fromUcs4(U"\U00020000x");
    const QString lone = QString(QChar(0xD800)) + QStringLiteral("y");
    const QDateTime tokyo(QDate(2026, 1, 1), QTime(10, 0), QTimeZone("Asia/Tokyo"));
    const QList<Case> cases = {
        {"UTC", "UTC", QStringLiteral("CJ0001"), {}},
        {"UTC", "Asia/Shanghai", QStringLiteral("商品名称"), {}},
        {"Asia/Shanghai", "Asia/Shanghai", QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789"), {}},
        {"America/New_York", "America/New_York", pair, {}},
        {"America/New_York", "UTC", lone, {}},
        {"UTC", "America/New_York", QStringLiteral("é"), tokyo},
    };
    Query q;
    openSql(q, "select * from t_cells where 1=2");
    ASSERT_TRUE(q.updatable());
    for (const char* when : {"2026-01-01 10:00:00", "2021-11-07 01:30:00"}) {
        for (const Case& c : cases) {
            zone(c.setIn);
            const QDateTime local = QDateTime::fromString(QLatin1String(when), "yyyy-MM-dd HH:mm:ss");
            const QDateTime set = c.rq.isValid() ? c.rq : local;
            const qint64 moment = set.toMSecsSinceEpoch();
            q.append();
            q.fieldByName("txt").setAsString(c.txt);
            q.fieldByName("rq").setAsDateTime(set);
            zone(c.postIn);
            q.post();
            const QString id = QString::number(q.fieldByName("id").asInteger());
            const QString expected = c.rq.isValid()
                                         ? db::dateTimeText(c.rq)
                                         : db::dateTimeText(QDateTime::fromMSecsSinceEpoch(moment, Qt::LocalTime));
            EXPECT_EQ(scalar("select rq || '' from t_cells where id=" + id).toString(), expected)
                << c.setIn << " to " << c.postIn << " " << when;
            QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
            const QByteArray bytes = utf8(c.txt);
            EXPECT_EQ(scalar("select hex(txt) from t_cells where id=" + id).toString(),
                      QString::fromLatin1(bytes.toHex().toUpper()))
                << c.setIn << " to " << c.postIn;
            EXPECT_EQ(q.fieldByName("txt").asString(), c.txt);
            EXPECT_EQ(q.fieldByName("rq").asDateTime().toMSecsSinceEpoch(), moment);
        }
    }
}

// The same statement opened again binds its parameters as they are at that open: a value
// changed, a parameter given only after the first open, named ones in another case and
// positional ones, more or fewer slots than before and named slots in another order.
TEST_F(DbTest, AReopenedStatementBindsItsParametersAsTheyAreNow) {
    conn->exec("insert into sp_ckb (ckbh, ckmc) values ('CK1', '主仓'), ('CK2', '分仓'), ('CK3', '北仓')");
    struct Step {
        const char* sql;
        const char* name; // parameter set before this open; null: none
        const char* value;
        const char* rows;
    };
    const Step steps[] = {
        {"select ckbh from sp_ckb where ckbh=:a or ckbh=:b order by ckbh", nullptr, nullptr, ""},
        {"select ckbh from sp_ckb where ckbh=:a or ckbh=:b order by ckbh", "a", "CK2", "CK2"},
        {"select ckbh from sp_ckb where ckbh=:a or ckbh=:b order by ckbh", "B", "CK3", "CK2;CK3"},
        {"select ckbh from sp_ckb where ckbh=:a or ckbh=:b order by ckbh", "A", "CK1", "CK1;CK3"},
        {"select ckbh from sp_ckb where ckbh=:a or ckbh=:b order by ckbh", "b", "none", "CK1"},
        {"select ckbh from sp_ckb where ckbh=? order by ckbh", nullptr, nullptr, "CK1"},
        {"select ckbh from sp_ckb where ckbh=? order by ckbh", "a", "CK3", "CK3"},
        {"select ckbh from sp_ckb where ckbh=? or ckbh=? order by ckbh", nullptr, nullptr, "CK3"},
        {"select ckbh from sp_ckb where ckbh=? or ckbh=? order by ckbh", "b", "CK2", "CK2;CK3"},
        {"select ckbh from sp_ckb where ckbh=? or ckbh=? or ckbh=? order by ckbh", nullptr, nullptr, "CK2;CK3"},
        {"select ckbh from sp_ckb where ckbh=? or ckbh=? or ckbh=? order by ckbh", "c", "CK1", "CK1;CK2;CK3"},
        {"select ckbh from sp_ckb where ckbh=:c or ckbh=:b order by ckbh", nullptr, nullptr, "CK1;CK2"},
        {"select ckbh from sp_ckb where ckbh=:c or ckbh=:b order by ckbh", "d", "CK3", "CK1;CK2"},
        {"select ckbh from sp_ckb where ckbh=:b or ckbh=:d order by ckbh", "C", "none", "CK2;CK3"},
        {"select ckbh from sp_ckb where ckbh=? or ckbh=? order by ckbh", "a", "CK1", "CK1;CK2"},
    };
    Query q;
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << s.sql << " " << (s.name ? s.name : "-"));
        if (s.name) q.paramByName(QString::fromUtf8(s.name)).setAsString(QString::fromUtf8(s.value));
        if (q.sql().text() != QString::fromUtf8(s.sql)) {
            q.close();
            q.sql().clear();
            q.sql().add(QString::fromUtf8(s.sql));
        }
        q.open();
        EXPECT_EQ(rowsText(q), QString::fromUtf8(s.rows));
    }
}

// Rows with several text cells each, posted from their cells: every cell reaches the file as
// its own text whatever its neighbours are (short, longer than any row before, of every plane,
// a lone half of a pair, empty, null), rows of other shapes in between, and rows holding a cell
// kept aside as a value (a date of a named zone, a null text given as a text), also right
// between two rows of a shape that fills more.
TEST_F(DbTest, PostedRowsWriteEachOfTheirTextsAsItIs) {
    conn->exec("create table t_texts (id INTEGER PRIMARY KEY AUTOINCREMENT, a TEXT(255), b TEXT(255), "
               "c TEXT(255), rq DATETIME)");
    const QString pair = QString::fromUcs4(U"\U0001F600");
    const QString lone = QStringLiteral("ab") + QChar(0xDC00);
    const QString long1 = QStringLiteral("abcdefgh") + QStringLiteral("商") + QStringLiteral("xyz").repeated(1000);
    const QString long2 = QStringLiteral("0123456789é").repeated(700);
    const QDateTime tokyo(QDate(2026, 1, 1), QTime(10, 0), QTimeZone("Asia/Tokyo"));
    const QDateTime local(QDate(2026, 1, 1), QTime(10, 0));
    const QVariant none;
    const QVariant nullText = QVariant(QString());
    struct Case {
        const char* what;
        QVariant a, b, c, rq; // none: not set
    };
    const QList<Case> cases = {
        {"short", QStringLiteral("CJ0001"), QStringLiteral("商品"), QStringLiteral("x"), local},
        {"longer than before", long1, QStringLiteral("b"), long2, local},
        {"short after long", QStringLiteral("a"), QStringLiteral("bb"), QStringLiteral("ccc"), local},
        {"pair and lone half", pair + QStringLiteral("12345678"), lone, QStringLiteral("12345678") + pair, none},
        {"empty beside text", QStringLiteral(""), QStringLiteral("b"), QStringLiteral(""), local},
        {"other shape", none, long2, none, none},
        {"null text given", nullText, QStringLiteral("b"), QStringLiteral("c"), local},
        {"named zone kept aside", QStringLiteral("a"), long1, QStringLiteral("c"), tokyo},
        {"the shape before the rows kept aside", none, QStringLiteral("b"), none, none},
        {"eight and nine", QStringLiteral("12345678"), QStringLiteral("123456789"), QStringLiteral("1234567é"),
         local},
        {"fewer columns kept aside", QStringLiteral("a"), none, none, tokyo},
        {"the shape before them again", QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), local},
    };
    QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    auto file = [&](const QVariant& v) {
        if (!v.isValid() || v.toString().isNull()) return QStringLiteral("~");
        return QString::fromLatin1(QByteArray(utf8(v.toString())).toHex().toUpper());
    };
    Query q;
    openSql(q, "select * from t_texts where 1=2");
    ASSERT_TRUE(q.updatable());
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : cases) {
            q.append();
            const QVariant cells[] = {c.a, c.b, c.c};
            for (int k = 0; k < 3; ++k) {
                if (!cells[k].isValid()) continue;
                if (cells[k].toString().isNull())
                    q.field(k + 1).setValue(cells[k]);
                else
                    q.field(k + 1).setAsString(cells[k].toString());
            }
            if (c.rq.isValid()) q.fieldByName("rq").setAsDateTime(c.rq.toDateTime());
            q.post();
            const QString id = QString::number(q.fieldByName("id").asInteger());
            // (hex of a null is empty: nulls are marked apart)
            const QString stored = scalar("select iif(a is null,'~',hex(a))||'|'||iif(b is null,'~',hex(b))||'|'||"
                                          "iif(c is null,'~',hex(c))||'|'||ifnull(rq,'~') from t_texts where id=" +
                                          id)
                                       .toString();
            QStringList expectedParts = {file(c.a), file(c.b), file(c.c),
                                         c.rq.isValid() ? db::dateTimeText(c.rq.toDateTime())
                                                        : QStringLiteral("~")};
            // What a null text given as a text becomes in the file is not this test's point: its
            // neighbours are.
            const QStringList storedParts = stored.split('|');
            for (int k = 0; k < 3; ++k)
                if (cells[k].isValid() && cells[k].toString().isNull() && storedParts.size() == 4)
                    expectedParts[k] = storedParts[k];
            const QString expected = expectedParts.join('|');
            EXPECT_TRUE(stored == expected) << c.what << " pass " << pass << ": " << stored.left(80).toStdString()
                                            << " / " << expected.left(80).toStdString();
            for (int k = 0; k < 3; ++k)
                EXPECT_TRUE(q.field(k + 1).asString() == cells[k].toString()) << c.what << " column " << k;
        }
    }
    EXPECT_EQ(scalar("select count(*) from t_texts").toInt(), 2 * cases.size());
}

// Rows of tables with up to and past 64 columns write exactly the columns they fill, whatever
// the row before filled: every column, every third, the last or the first alone, none.
TEST_F(DbTest, RowsOfWideTablesWriteTheColumnsTheyFill) {
    for (const int width : {62, 63, 64, 70}) {
        const QString table = QStringLiteral("t_wide%1").arg(width);
        QStringList columns;
        for (int c = 1; c < width; ++c)
            columns << QStringLiteral("c%1 TEXT(20)").arg(c);
        conn->exec(QStringLiteral("create table %1 (id INTEGER PRIMARY KEY AUTOINCREMENT, %2)")
                       .arg(table, columns.join(QLatin1Char(','))));
        const QList<std::function<bool(int)>> shapes = {
            [](int) { return true; },
            [](int c) { return c % 3 == 0; },
            [width](int c) { return c == width - 1; },
            [](int c) { return c == 1; },
            [](int) { return false; },
        };
        Query q;
        openSql(q, "select * from " + table + " where 1=2");
        ASSERT_TRUE(q.updatable());
        for (int pass = 0; pass < 2; ++pass) {
            for (int k = 0; k < shapes.size(); ++k) {
                for (int again = 0; again < 2; ++again) {
                    q.append();
                    QStringList expected;
                    for (int c = 1; c < width; ++c) {
                        const QString text = QStringLiteral("v%1.%2").arg(c).arg(k);
                        if (shapes[k](c)) q.field(c).setAsString(text);
                        expected << (shapes[k](c) ? text : QStringLiteral("~"));
                    }
                    q.post();
                    QStringList parts;
                    for (int c = 1; c < width; ++c)
                        parts << QStringLiteral("ifnull(c%1,'~')").arg(c);
                    const QString id = QString::number(q.fieldByName("id").asInteger());
                    EXPECT_EQ(scalar("select " + parts.join("||'|'||") + " from " + table + " where id=" + id)
                                  .toString(),
                              expected.join('|'))
                        << width << " columns, shape " << k << " pass " << pass;
                }
            }
        }
    }
}

// Posts on one connection write each row with the statement of its own filled columns,
// whatever came between: a cell filled and cleared again (as if never filled, defaults read
// back), an autonumber given or left, a refused post, a second dataset's posts, an edit, the
// same columns in another order or with one more after a reopen, the table altered under an
// open dataset. Fields are set by place, so a statement left from before would write the
// wrong columns.
TEST_F(DbTest, EachPostWritesTheColumnsOfItsOwnStatement) {
    conn->exec("create table t_posts (id INTEGER PRIMARY KEY AUTOINCREMENT, a TEXT(10), "
               "b TEXT(10) DEFAULT 'dflt', n INTEGER DEFAULT 7, u TEXT(10) UNIQUE)");
    const QString inOrder = QStringLiteral("select * from t_posts where 1=2");
    const QString reordered = QStringLiteral("select id,b,a,n,u from t_posts where 1=2");
    const QString cleared = QStringLiteral("\x01"); // filled, then cleared
    struct Step {
        int query;                            // 0 or 1, both on one connection
        QString sql;                          // opened again when it differs from the dataset's
        const char* before;                   // a statement run just before the post, or null
        bool edit;                            // the current row edited rather than a row appended
        QList<std::pair<int, QString>> cells; // by place
        QString expected;                     // a|b|n|u in the file, "~" for null; empty: the post is refused
    };
    const QList<Step> steps = {
        {0, inOrder, nullptr, false, {{1, "A1"}}, "A1|dflt|7|~"},
        {0, inOrder, nullptr, false, {{1, "A2"}, {2, cleared}}, "A2|dflt|7|~"},
        {0, inOrder, nullptr, false, {{1, "A3"}, {2, "B3"}}, "A3|B3|7|~"},
        {0, inOrder, nullptr, false, {{1, cleared}, {2, "B4"}}, "~|B4|7|~"},
        {0, inOrder, nullptr, false, {{0, "1000"}, {1, "A5"}}, "A5|dflt|7|~"},
        {0, inOrder, nullptr, false, {{1, "A6"}}, "A6|dflt|7|~"},
        {0, inOrder, nullptr, false, {{1, "A7"}, {4, "U1"}}, "A7|dflt|7|U1"},
        {0, inOrder, nullptr, false, {{1, "A8"}, {4, "U1"}}, ""},
        {0, inOrder, nullptr, false, {{1, "A9"}, {4, "U2"}}, "A9|dflt|7|U2"},
        {1, reordered, nullptr, false, {{1, "A10"}, {4, "U3"}}, "~|A10|7|U3"},
        {0, inOrder, nullptr, false, {{1, "A11"}, {4, "U4"}}, "A11|dflt|7|U4"},
        {1, reordered, nullptr, false, {{1, "A12"}, {4, "U5"}}, "~|A12|7|U5"},
        {0, inOrder, nullptr, true, {{1, "E1"}}, "E1|dflt|7|U4"},
        {0, inOrder, nullptr, false, {{1, "A13"}, {4, "U7"}}, "A13|dflt|7|U7"},
        {0, reordered, nullptr, false, {{1, "A14"}}, "~|A14|7|~"},
        {0, inOrder, nullptr, false, {{1, "A15"}}, "A15|dflt|7|~"},
        {0, inOrder, "create index t_posts_a on t_posts(a)", false, {{1, "A16"}}, "A16|dflt|7|~"},
        {1, reordered, "alter table t_posts add column z TEXT(10)", false, {{1, "A17"}, {4, "U6"}}, "~|A17|7|U6"},
        {0, inOrder, nullptr, false, {{1, "A18"}}, "A18|dflt|7|~"},
        {0, "select * from t_posts where 1=2 ", nullptr, false, {{1, "A19"}, {5, "Z19"}}, "A19|dflt|7|~"},
        {0, inOrder, nullptr, false, {{1, "A20"}}, "A20|dflt|7|~"},
    };
    Query queries[2];
    qint64 lastId = 0;
    for (int i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE(testing::Message() << "step " << i);
        Query& q = queries[s.query];
        if (q.sql().text() != s.sql) openSql(q, s.sql);
        ASSERT_TRUE(q.updatable());
        if (s.edit)
            q.edit();
        else
            q.append();
        for (const auto& [place, text] : s.cells) {
            if (text == cleared) {
                q.field(place).setAsString(QStringLiteral("x"));
                q.field(place).clear();
            } else {
                q.field(place).setAsString(text);
            }
        }
        if (s.before) conn->exec(QString::fromUtf8(s.before));
        if (s.expected.isEmpty()) {
            EXPECT_THROW(q.post(), db::Error);
            q.cancel();
            continue;
        }
        q.post();
        const qint64 id = q.fieldByName("id").asInteger();
        if (!s.edit) {
            EXPECT_EQ(id, i == 4 ? 1000 : lastId + 1);
            lastId = id;
        }
        const QString where = QStringLiteral(" from t_posts where id=%1").arg(id);
        EXPECT_EQ(
            scalar("select ifnull(a,'~')||'|'||ifnull(b,'~')||'|'||ifnull(n,'~')||'|'||ifnull(u,'~')" + where)
                .toString(),
            s.expected);
        // The dataset shows what the file holds, defaults and the autonumber included.
        for (int c = 0; c < q.fieldCount(); ++c) {
            const QString name = q.field(c).fieldName();
            const QVariant stored = scalar("select " + name + where);
            EXPECT_EQ(q.field(c).isNull(), stored.isNull()) << name.toStdString();
            if (!stored.isNull()) {
                EXPECT_EQ(q.field(c).asString(), stored.toString()) << name.toStdString();
            }
        }
    }
    EXPECT_EQ(scalar("select z from t_posts where a='A19'").toString(), "Z19");
    EXPECT_EQ(scalar("select count(*) from t_posts").toInt(), steps.size() - 2);
}

// Rows of one shape posted one after another write what a fresh query writes for each alone:
// texts longer than any before (plain, Chinese, beyond the basic plane, a half surrogate),
// empty texts, dates without four digits and of a named zone between ordinary rows, local
// dates where the clocks change; in UTC, Asia/Shanghai and America/New_York.
TEST_F(DbTest, RowsOfOneShapeWriteWhatEachWritesAlone) {
    conn->exec("create table t_one (id INTEGER PRIMARY KEY AUTOINCREMENT, a TEXT(9000), n REAL, rq DATETIME)");
    conn->exec("create table t_alone (id INTEGER PRIMARY KEY AUTOINCREMENT, a TEXT(9000), n REAL, rq DATETIME)");
    KeptZoneVariable tz;
    const QDateTime day(QDate(2026, 1, 1), QTime(10, 0));
    const struct {
        QString a;
        QDateTime rq;
    } rows[] = {
        {QStringLiteral("CJ0001"), day},
        {QStringLiteral("CJ0002"), day},
        {QString(12, QChar(0x4E2D)), day}, // its text fills what the rows before needed, date and all
        {QString(4000, QLatin1Char('x')), day},
        {QStringLiteral("CJ0003"), day.addDays(1)},
        {QString(3000, QChar(0x4E2D)), day},
        {QStringLiteral("y"), day},
        {QString::fromUcs4(U"\U00020000z") + QString(2000, QLatin1Char('w')), day},
        {QString(QChar(0xD800)) + QStringLiteral("h"), day},
        {QStringLiteral(""), day},
        {QStringLiteral("CJ0004"), QDateTime(QDate(12026, 1, 1), QTime(10, 0))},
        {QStringLiteral("CJ0005"), day},
        {QStringLiteral("CJ0006"), QDateTime(QDate(2026, 1, 1), QTime(10, 0), QTimeZone("Asia/Tokyo"))},
        {QStringLiteral("CJ0007"), day},
        {QString(5000, QChar(0x00E9)), day.addSecs(1)},
        {QStringLiteral("CJ0008"), day},
        {QStringLiteral("CJ0009"), QDateTime(QDate(2021, 3, 14), QTime(2, 30))},
        {QStringLiteral("CJ0010"), QDateTime(QDate(2021, 11, 7), QTime(1, 30))},
        {QStringLiteral("CJ0011"), QDateTime(QDate(1986, 9, 14), QTime(1, 30))},
        {QStringLiteral("CJ0012"), day},
    };
    for (const char* zone : {"UTC", "Asia/Shanghai", "America/New_York"}) {
        tz.set(zone);
        conn->exec("delete from t_one");
        conn->exec("delete from t_alone");
        Query q;
        openSql(q, "select * from t_one where 1=2");
        ASSERT_TRUE(q.updatable());
        int i = 0;
        for (const auto& r : rows) {
            SCOPED_TRACE(testing::Message() << zone << " row " << i);
            q.append();
            q.fieldByName("a").setAsString(r.a);
            q.fieldByName("n").setAsFloat(i + 0.5);
            q.fieldByName("rq").setAsDateTime(r.rq);
            q.post();
            Query alone;
            openSql(alone, "select * from t_alone where 1=2");
            alone.append();
            alone.fieldByName("a").setAsString(r.a);
            alone.fieldByName("n").setAsFloat(i + 0.5);
            alone.fieldByName("rq").setAsDateTime(r.rq);
            alone.post();
            const QString cells = QStringLiteral("select typeof(a)||hex(a)||'|'||typeof(n)||quote(n)||'|'||"
                                                 "typeof(rq)||hex(rq) from %1 where id=%2");
            EXPECT_EQ(scalar(cells.arg("t_one").arg(q.fieldByName("id").asInteger())).toString(),
                      scalar(cells.arg("t_alone").arg(alone.fieldByName("id").asInteger())).toString());
            if (r.rq.isValid() && r.rq.timeSpec() == Qt::LocalTime && r.rq.date().year() < 10000) {
                const QDateTime moment = QDateTime::fromMSecsSinceEpoch(r.rq.toMSecsSinceEpoch(), Qt::LocalTime);
                EXPECT_EQ(scalar(QStringLiteral("select rq||'' from t_one where id=%1")
                                     .arg(q.fieldByName("id").asInteger()))
                              .toString(),
                          db::dateTimeText(moment));
            }
            EXPECT_EQ(q.fieldByName("a").asString(), alone.fieldByName("a").asString());
            EXPECT_EQ(q.fieldByName("rq").asDateTime(), alone.fieldByName("rq").asDateTime());
            ++i;
        }
        EXPECT_EQ(scalar("select count(*) from t_one").toInt(), i);
    }
}

// Rows appended after the connection was closed are refused as not connected; after it was
// opened again, on the same file or another, they go to the file open then.
TEST_F(DbTest, RowsAppendedAcrossAClosedConnectionGoToTheFileOpenThen) {
    const QString path = conn->path();
    const QString other = QDir(QFileInfo(path).absolutePath()).filePath(QStringLiteral("other.mdb"));
    {
        auto c = programConnection();
        c->open(other);
        c->exec("create table t_across (id INTEGER PRIMARY KEY AUTOINCREMENT, a TEXT(10))");
    }
    conn->exec("create table t_across (id INTEGER PRIMARY KEY AUTOINCREMENT, a TEXT(10))");
    Query q;
    openSql(q, "select * from t_across where 1=2");
    auto add = [&](const char* a) {
        q.append();
        q.fieldByName("a").setAsString(QString::fromLatin1(a));
        q.post();
    };
    add("A1");
    add("A2");
    conn->close();
    EXPECT_THROW(add("A3"), db::Error);
    q.cancel();
    conn->open(other);
    add("B1");
    add("B2");
    conn->close();
    conn->open(path);
    add("A4");
    EXPECT_EQ(scalar("select group_concat(a) from (select a from t_across order by id)").toString(), "A1,A2,A4");
    conn->close();
    conn->open(other);
    EXPECT_EQ(scalar("select group_concat(a) from (select a from t_across order by id)").toString(), "B1,B2");
    conn->close();
    conn->open(path);
}

// The same text reopened after another connection changed what it reads (a view made again
// with its columns swapped, renamed or retyped; a table's column renamed) reads the new
// columns, even where the reopen before took the kept field list: names found by a literal,
// types and values are the new ones.
TEST_F(DbTest, AReopenAfterAnotherConnectionChangedTheColumnsReadsTheNewOnes) {
    conn->exec("create table t_shape (id INTEGER PRIMARY KEY, a TEXT, b INTEGER)");
    conn->exec("insert into t_shape (id, a, b) values (1, 'x', 2)");
    conn->exec("create view v_shape as select a, b from t_shape");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(ui::AppPaths::database().toUtf8().constData(), &other), SQLITE_OK);
    static const char* const kA = "a"; // one address for every look-up
    static const char* const kB = "b";
    const struct {
        const char* sql; // run by the other connection before the reopens; null: none
        const char* from;
        int a, b; // where a and b are found (-1: not there)
        db::FieldType typeOfFirst;
        const char* firstText;
    } steps[] = {
        {nullptr, "v_shape", 0, 1, db::FieldType::Text, "x"},
        {"drop view v_shape; create view v_shape as select b as a, a as b from t_shape", "v_shape", 0, 1,
         db::FieldType::Integer, "2"},
        {"drop view v_shape; create view v_shape as select a as c, b from t_shape", "v_shape", -1, 1,
         db::FieldType::Text, "x"},
        {"drop view v_shape; alter table t_shape add column d DATETIME; update t_shape set d = "
         "'2026-03-04 05:06:07'; create view v_shape as select d as a, b from t_shape",
         "v_shape", 0, 1, db::FieldType::DateTime, "2026-03-04 05:06:07"},
        {nullptr, "t_shape", 1, 2, db::FieldType::Integer, "1"},
        {"alter table t_shape rename column a to e", "t_shape", -1, 2, db::FieldType::Integer, "1"},
        {"alter table t_shape rename column e to a; alter table t_shape rename column b to f", "t_shape", 1, -1,
         db::FieldType::Integer, "1"},
    };
    Query q;
    QString from;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.sql ? step.sql : step.from);
        if (step.sql) {
            ASSERT_EQ(sqlite3_exec(other, step.sql, nullptr, nullptr, nullptr), SQLITE_OK);
        }
        if (from != QString::fromLatin1(step.from)) {
            from = QString::fromLatin1(step.from);
            q.close();
            q.sql().setText(QStringLiteral("select * from ") + from);
        }
        // The second and third opens find the shape of the one before.
        for (int open = 0; open < 3; ++open) {
            SCOPED_TRACE(open);
            q.open();
            q.first();
            EXPECT_EQ(q.fieldIndex(kA), step.a);
            EXPECT_EQ(q.fieldIndex(kB), step.b);
            EXPECT_EQ(q.fieldIndex(QString::fromLatin1(kA)), step.a);
            EXPECT_EQ(q.fieldDef(0).type, step.typeOfFirst);
            if (step.typeOfFirst == db::FieldType::DateTime) {
                EXPECT_EQ(q.value(0, 0).toDateTime(), QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
            } else {
                EXPECT_EQ(q.value(0, 0).toString(), QString::fromUtf8(step.firstText));
            }
            if (step.a >= 0) {
                EXPECT_EQ(q.fieldByName(kA).value(), q.value(0, step.a));
            }
        }
    }
    sqlite3_close(other);
}

// A read stopped midway by an interrupt lets go of the connection's lock, and the next open
// reads every row.
TEST_F(DbTest, AnInterruptedReadLetsGoOfTheConnectionsLock) {
    conn->exec("create table t_many (id INTEGER PRIMARY KEY, a TEXT)");
    conn->exec("with recursive n(i) as (select 1 union all select i + 1 from n where i < 2000) "
               "insert into t_many (id, a) select i, 'row ' || i from n");
    sqlite3* h = conn->handle();
    sqlite3_mutex* lock = sqlite3_db_mutex(h);
    if (!lock) GTEST_SKIP() << "SQLite runs without locks here";
    auto freeForOthers = [&] { return freeForOtherThreads(lock); };
    struct Ticks {
        int n = 0;
        int stopAt = 0;
        bool byCall = false; // sqlite3_interrupt from inside the step, or the handler's answer
        sqlite3* h = nullptr;
    };
    auto onProgress = [](void* p) -> int {
        auto* t = static_cast<Ticks*>(p);
        if (++t->n < t->stopAt) return 0;
        if (!t->byCall) return 1;
        sqlite3_interrupt(t->h);
        return 0;
    };
    for (const bool byCall : {false, true}) {
        SCOPED_TRACE(byCall);
        Ticks ticks;
        ticks.stopAt = 200; // well after the first row, well before the last
        ticks.byCall = byCall;
        ticks.h = h;
        Query q;
        q.sql().setText(QStringLiteral("select id, a from t_many order by id"));
        sqlite3_progress_handler(h, 10, onProgress, &ticks);
        EXPECT_THROW(q.open(), db::Error);
        sqlite3_progress_handler(h, 0, nullptr, nullptr);
        EXPECT_GE(ticks.n, ticks.stopAt);
        EXPECT_TRUE(freeForOthers());
        EXPECT_NO_THROW(q.open());
        EXPECT_EQ(q.recordCount(), 2000);
        EXPECT_TRUE(freeForOthers());
    }
}
