#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/apppaths.h"
#include "sql_helpers.h"
#include "support/dbfixture.h"

#include <QDir>
#include <QFile>

using db::Connection;

namespace {
QByteArray readAll(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
QString pragma(Connection& c, const char* name) {
    db::Query q(nullptr, &c);
    q.sql().add(QStringLiteral("pragma %1").arg(QLatin1String(name)));
    q.open();
    return q.value(0, 0).toString();
}
} // namespace

TEST_F(DbTest, MissingFileGetsSchemaSeedsAndSafePragmas) {
    EXPECT_TRUE(conn->connected());
    EXPECT_TRUE(QFile::exists(ui::AppPaths::database()));
    EXPECT_EQ(scalar("select count(*) from sp_xtbb").toInt(), 1);
    db::Query q;
    q.sql().add("select top 1 * from sp_xtbb ");
    q.open();
    EXPECT_EQ(q.fieldByName("xtmc").asString(), "norvaleinvfree");
    EXPECT_EQ(q.fieldByName("xtbb").asString(), "V2.06.07");
    EXPECT_EQ(pragma(*conn, "journal_mode"), "delete");
    EXPECT_EQ(pragma(*conn, "synchronous"), "2"); // FULL
    // Seeds run only when the file is made: reopening does not add a second identity row.
    conn->close();
    conn->open(ui::AppPaths::database());
    EXPECT_EQ(scalar("select count(*) from sp_xtbb").toInt(), 1);
}

TEST_F(HomeTest, FileThatIsNotADatabaseFailsAndStaysUntouched) {
    const QString path = homeFile("sp_data.pdb");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Standard Jet DB, not something this program can read\n");
        f.write(QByteArray(4096, 'x'));
    }
    const QByteArray before = readAll(path);
    Connection c;
    try {
        c.open(path);
        FAIL() << "opened a file that is not a database";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("不是有效的数据库文件"))) << e.text().toStdString();
    }
    EXPECT_FALSE(c.connected());
    EXPECT_EQ(readAll(path), before);
}

TEST_F(HomeTest, DatabaseOfAnotherProgramIsRefusedAndLeftAsItIs) {
    const QString path = homeFile("other.db");
    {
        Connection scratch;
        scratch.open(homeFile("scratch.pdb"));
        // Any SQLite file without this program's identity table.
        scratch.exec(QStringLiteral("attach '%1' as o").arg(path));
        scratch.exec("create table o.notes (t TEXT)");
        scratch.exec("insert into o.notes values ('mine')");
        scratch.exec("detach o");
    }
    const QByteArray before = readAll(path);
    auto c = programConnection();
    EXPECT_THROW(c->open(path), db::Error);
    EXPECT_FALSE(c->connected());
    EXPECT_EQ(readAll(path), before);
    // Without a schema any database opens, and nothing is added to it.
    Connection bare;
    bare.open(path);
    EXPECT_TRUE(bare.connected());
    bare.close();
    EXPECT_EQ(readAll(path), before);
}

TEST_F(HomeTest, ASchemaFolderWithoutFilesFailsAndCreatesNothing) {
    QDir().mkpath(homeFile("empty"));
    Connection c;
    c.setSchema({homeFile("empty"), QString()});
    try {
        c.open(homeFile("new.pdb"));
        FAIL() << "opened without its schema";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("找不到数据库结构文件"))) << e.text().toStdString();
    }
    EXPECT_FALSE(c.connected());
    EXPECT_FALSE(QFile::exists(homeFile("new.pdb")));
}

TEST_F(DbTest, TransactionsCommitRollBackAndNest) {
    conn->beginTrans();
    EXPECT_TRUE(conn->inTransaction());
    conn->exec("insert into sp_dwb (dwmc) values ('个')");
    conn->commitTrans();
    EXPECT_FALSE(conn->inTransaction());

    conn->beginTrans();
    conn->exec("insert into sp_dwb (dwmc) values ('箱')");
    conn->beginTrans();
    conn->exec("insert into sp_dwb (dwmc) values ('台')");
    conn->rollbackTrans(); // only the inner level
    EXPECT_TRUE(conn->inTransaction());
    conn->commitTrans();
    EXPECT_EQ(scalar("select count(*) from sp_dwb").toInt(), 2);

    conn->beginTrans();
    conn->exec("delete from sp_dwb");
    conn->rollbackTrans();
    EXPECT_EQ(scalar("select count(*) from sp_dwb").toInt(), 2);

    EXPECT_THROW(conn->commitTrans(), db::Error);
    EXPECT_THROW(conn->rollbackTrans(), db::Error);
}

TEST_F(DbTest, ClosingRollsBackAnOpenTransaction) {
    conn->beginTrans();
    conn->exec("insert into sp_dwb (dwmc) values ('个')");
    conn->close();
    EXPECT_FALSE(conn->connected());
    EXPECT_THROW(conn->beginTrans(), db::Error);
    conn->open(ui::AppPaths::database());
    EXPECT_EQ(scalar("select count(*) from sp_dwb").toInt(), 0);
}
