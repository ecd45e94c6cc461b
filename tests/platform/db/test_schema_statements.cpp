/*
 * Prepares a fixture list of SQL statements against the program's tables, then checks the column
 * defaults, upgrades of older files and indexes that such statements rely on. The DbTest cases
 * work through the fixture's conn. The HomeTest cases first write an old database file with plain
 * SQLite calls and then open it through programConnection, so the schema meets tables that already
 * hold rows. scalar takes no connection, so those cases set the default connection before using it
 * and clear it before closing.
 */
#include "platform/db/connection.h"
#include "platform/db/jet.h"
#include "platform/db/schema.h"
#include "platform/ui/apppaths.h"
#include "sql_helpers.h"
#include "support/dbfixture.h"

#include <sqlite3.h>

#include <QFile>
#include <QSet>

using db::Connection;

namespace {

// One line of the fixture file, with the area heading it was found under.
struct Statement {
    QString area, sql;
};

// tests/fixtures/statements.txt: "[area]" lines open a group, "#" lines are comments.
QList<Statement> readStatements() {
    QFile f(QStringLiteral(INVFREE_TEST_FIXTURES "/statements.txt"));
    // An unreadable file gives an empty list, which the calling test rejects before it checks
    // anything else.
    if (!f.open(QIODevice::ReadOnly)) return {};
    QList<Statement> out;
    QString area;
    for (const QString& raw : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        // Each statement has to fit on one line. Trimming also drops the carriage return of a file
        // with Windows line ends.
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        // "[sales]" has 7 characters, so mid(1, 5) gives "sales". The area holds until the next
        // heading; statements before the first heading get an empty one.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            area = line.mid(1, line.size() - 2);
        else
            out << Statement{area, line};
    }
    return out;
}

// Written by the purchasing schema file; statements over them wait until it is there.
const QSet<QString> purchaseTables{"sp_cgddb", "sp_cgddjlb", "sp_cgzhb", "sp_cgzhjlb", "sp_cghhb", "sp_cghhjlb"};

// Empty when the statement prepares, else SQLite's message.
QString prepareError(sqlite3* h, const QString& sql) {
    // The length handed to SQLite counts UTF-8 bytes, not QString characters: '螺丝' is 2 characters
    // but 6 bytes.
    const QByteArray utf8 = db::jet::translate(sql).toUtf8();
    sqlite3_stmt* st = nullptr;
    // Preparing resolves table and column names without running the statement, so inserts and
    // deletes from the list leave the database unchanged.
    const int rc = sqlite3_prepare_v2(h, utf8.constData(), int(utf8.size()), &st, nullptr);
    // After a failed prepare st is null and finalizing it does nothing, so sqlite3_errmsg below
    // still gives the message of the prepare.
    sqlite3_finalize(st);
    return rc == SQLITE_OK ? QString() : QString::fromUtf8(sqlite3_errmsg(h));
}

// Runs SQL without a Connection, so the file holds just the tables given here. The ASSERT macros
// need a void function and leave only this one, not the calling test.
void rawExec(const QString& path, const char* sql) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &h), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    sqlite3_close(h);
}

} // namespace

TEST_F(DbTest, EveryStatementOfTheWindowsFindsItsTablesAndColumns) {
    const QList<Statement> statements = readStatements();
    ASSERT_FALSE(statements.isEmpty());
    QMap<QString, int> perArea;
    QStringList missing, waiting;
    for (const Statement& s : statements) {
        // Counted before preparing, so an area whose statements all wait still counts as present.
        ++perArea[s.area];
        const QString err = prepareError(conn->handle(), s.sql);
        if (err.isEmpty()) continue;
        // "no such table: sp_cgddb" gives "sp_cgddb", the part after the first ": ".
        const QString table = err.section(QLatin1String(": "), 1).trimmed();
        // A statement waits only if its missing table is a purchasing one and really absent. An
        // unknown column in a purchasing table that exists is still reported as missing.
        if (err.startsWith(QLatin1String("no such table")) && purchaseTables.contains(table) &&
            db::schema::columns(conn->handle(), table).isEmpty()) {
            waiting << s.sql;
            continue;
        }
        missing << QStringLiteral("[%1] %2\n    %3").arg(s.area, err, s.sql);
    }
    // These names must match the headings in statements.txt exactly; a renamed or emptied area
    // gives 0 and fails here.
    for (const char* area :
         {"shell, base data and pickers", "purchasing", "sales", "returns, payments, receipts and issues",
          "write-offs, transfers, counts and stock views", "sales analysis and lending",
          "borrowing, gifts and requisitions"})
        EXPECT_GT(perArea.value(QLatin1String(area)), 0) << area;
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
    if (!waiting.isEmpty())
        std::cout << "[ note ] " << waiting.size() << " statements wait for the purchasing tables\n";
}

TEST_F(DbTest, NewDocumentsStartUnapprovedUnpaidAndUntaken) {
    conn->exec("insert into sp_xschb (djbh) values ('XC2401010001')");
    // In SQL, joining with a null gives null, so "NNNN" shows that all four flags got a default.
    EXPECT_EQ(scalar("select sfsh || sfzf || sfone || sftwo from sp_xschb").toString(), "NNNN");
    EXPECT_EQ(scalar("select yje from sp_xschb").toDouble(), 0.0);
    for (const char* table : {"sp_xsbjb", "sp_xsddb",  "sp_xsthb", "sp_xshhb", "sp_skdb",  "sp_fkdb",  "sp_qtrkb",
                              "sp_qtckb", "sp_spbsb",  "sp_spbyb", "sp_spdbb", "sp_sppdb", "sp_jrdb",  "sp_jrghdb",
                              "sp_jcdb",  "sp_jcghdb", "sp_hzdb",  "sp_zsdb",  "sp_lydb",  "sp_lyghdb"}) {
        // Only djbh is given, so both flags must come from column defaults. A table name cannot be
        // a bound parameter, so it is put into the text.
        conn->exec(QStringLiteral("insert into %1 (djbh) values ('D1')").arg(QLatin1String(table)));
        EXPECT_EQ(scalar(QStringLiteral("select sfsh || sfzf from %1").arg(QLatin1String(table))).toString(), "NN")
            << table;
    }
}

TEST_F(HomeTest, OlderFileGetsTheDocumentTablesAndColumnsWithoutLosingRows) {
    const QString path = homeFile("old.pdb");
    // An older file: deliveries without the paid amount and the return marks, no payments at all.
    rawExec(path, "create table sp_xtbb (xtmc TEXT, xtbb TEXT);"
                  "insert into sp_xtbb values ('norvaleinvfree', 'V2.06.07');"
                  "create table sp_xschb (djbh TEXT, kdrq TEXT, wldwbh TEXT, ze REAL, sfsh TEXT, sfzf TEXT);"
                  "insert into sp_xschb values ('XC2401010001', '2024-01-01 00:00:00', 'KH0001', 120.5, 'Y', 'N');"
                  "insert into sp_xschb values ('XC2401010002', '2024-01-02 00:00:00', 'KH0002', 80, 'N', 'N');"
                  "create table sp_xschjlb (id INTEGER PRIMARY KEY AUTOINCREMENT, djbh TEXT, spbh TEXT, sl REAL);"
                  "insert into sp_xschjlb (djbh, spbh, sl) values ('XC2401010001', 'SP000001', 3);");
    auto conn = programConnection();
    Connection& c = *conn;
    c.open(path);
    Connection::setDefaultConnection(&c);
    const QStringList cols = db::schema::columns(c.handle(), "sp_xschb");
    for (const char* name : {"djbh", "yje", "sfone", "sftwo", "ckbh", "lxr_lxdh", "fkqx"})
        EXPECT_TRUE(cols.contains(QLatin1String(name))) << name;
    // A null yje or flag would make a row's text null, and group_concat skips nulls, so that
    // delivery would vanish from the result. With yje at 0 the first row gives 120.5 - 0 = 120.5,
    // followed by "NN".
    EXPECT_EQ(scalar("select count(*) from sp_xschb").toInt(), 2);
    // Old deliveries count as unpaid and not yet returned or exchanged.
    EXPECT_EQ(
        scalar("select group_concat(djbh || ':' || (ze - yje) || sfone || sftwo, ';') from sp_xschb").toString(),
        "XC2401010001:120.5NN;XC2401010002:80.0NN");
    // dddh is absent from the old table and stays null in its rows; ifnull turns that into "~",
    // since a bare null would blank the whole text.
    EXPECT_EQ(scalar("select spbh || '/' || sl || '/' || ifnull(dddh, '~') from sp_xschjlb").toString(),
              "SP000001/3.0/~");
    EXPECT_FALSE(db::schema::columns(c.handle(), "sp_skdjlb").isEmpty());
    c.exec("insert into sp_skdb (djbh) values ('YS2401010001')");
    EXPECT_EQ(scalar("select sfsh from sp_skdb").toString(), "N");
    Connection::setDefaultConnection(nullptr);
    c.close();
    // Opening again changes nothing more.
    Connection again;
    again.open(path);
    // Comparing the lists covers the order of the columns as well as their names.
    EXPECT_EQ(db::schema::columns(again.handle(), "sp_xschb"), cols);
}

TEST_F(DbTest, NewBaseDataRowsStayInUseAndPickableWithoutTheirFlag) {
    // The pickers keep only rows whose flag is not "Y"; a null flag would hide the row from them.
    conn->exec("insert into sp_spb (spbh, spmc) values ('SP000001', '螺丝')");
    conn->exec("insert into sp_ryb (rybh, ryxm) values ('RY000001', '张三')");
    conn->exec("insert into sp_wldwb (wldwbh, wldwmc) values ('DW000001', '甲公司')");
    // The three tables hold one row each, so the join without a condition gives exactly one row.
    EXPECT_EQ(scalar("select spty || ryty || ty from sp_spb, sp_ryb, sp_wldwb").toString(), "NNN");
    for (const char* sql :
         {"select count(*) from sp_spb where spty<>'Y'", "select count(*) from sp_ryb where ryty<>'Y'",
          "select count(*) from sp_wldwb where ty<>'Y'"})
        EXPECT_EQ(scalar(sql).toInt(), 1) << sql;
}

TEST_F(DbTest, PaymentLinesStartWithNothingSettled) {
    for (const char* table : {"sp_skdjlb", "sp_fkdjlb"}) {
        conn->exec(QStringLiteral("insert into %1 (djbh, dh, ze) values ('D1', 'XC2401010001', 50)")
                       .arg(QLatin1String(table)));
        // A null yje would make the difference null, which reads as 0.0 instead of 50.
        EXPECT_EQ(scalar(QStringLiteral("select ze - yje from %1").arg(QLatin1String(table))).toDouble(), 50.0)
            << table;
    }
}

TEST_F(DbTest, LookupsByNumberUseAnIndex) {
    // Every save and every picker looks these up by their number or name.
    for (const char* sql :
         {"select * from sp_lsh where dh='XC'", "select id,xm from sp_wldw_lxrb where wldwbh='DW000001'",
          "select * from sp_ckb where ckmc='A库'", "select * from sp_ckb where ckbh='CK0001'"}) {
        sqlite3_stmt* st = nullptr;
        // The plan is worked out without running the select, so the tables need no rows.
        const QByteArray plan = QByteArray("explain query plan ") + sql;
        ASSERT_EQ(sqlite3_prepare_v2(conn->handle(), plan.constData(), -1, &st, nullptr), SQLITE_OK);
        QString detail;
        // Column 3 holds the readable detail of a plan step. A lookup through an index mentions
        // "INDEX", while a full pass over the table reads like "SCAN sp_ckb".
        while (sqlite3_step(st) == SQLITE_ROW)
            detail += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
        sqlite3_finalize(st);
        EXPECT_TRUE(detail.contains(QLatin1String("INDEX"))) << sql << ": " << detail.toStdString();
    }
}

TEST_F(HomeTest, OlderProductsWithoutTheFlagColumnStayPickable) {
    const QString path = homeFile("old.pdb");
    // This product row exists before spty does, so the upgrade has to give old rows the "N" too,
    // not only rows inserted later.
    rawExec(path, "create table sp_xtbb (xtmc TEXT, xtbb TEXT);"
                  "insert into sp_xtbb values ('norvaleinvfree', 'V2.06.07');"
                  "create table sp_spb (spbh TEXT, spmc TEXT);"
                  "insert into sp_spb values ('SP000001', '螺丝');");
    auto conn = programConnection();
    Connection& c = *conn;
    c.open(path);
    Connection::setDefaultConnection(&c);
    EXPECT_EQ(scalar("select group_concat(spbh || spty) from sp_spb where spty<>'Y'").toString(), "SP000001N");
    Connection::setDefaultConnection(nullptr);
    c.close();
}
