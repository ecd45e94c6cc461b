#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/apppaths.h"
#include "sql_helpers.h"
#include "support/dbfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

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

namespace {

void rawExec(sqlite3* h, const char* sql) {
    char* err = nullptr;
    ASSERT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
}

QString openError(const QString& path) {
    auto c = programConnection();
    try {
        c->open(path);
    } catch (const db::Error& e) {
        EXPECT_FALSE(c->connected());
        return e.text();
    }
    return QStringLiteral("(opened)");
}

} // namespace

// A first start killed while the file was being made leaves pages and a journal: the next start
// lets SQLite roll it back, sees an empty database and makes it again.
TEST_F(HomeTest, CreationCutOffIsMadeAgain) {
    const QString live = homeFile("live.pdb"), left = ui::AppPaths::database();
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(live).constData(), &h), SQLITE_OK);
    rawExec(h, "pragma journal_mode=DELETE; pragma cache_size=2; begin; create table half (x BLOB)");
    rawExec(h, "with recursive n(i) as (select 1 union all select i+1 from n where i<300) "
               "insert into half select randomblob(1000) from n");
    // What a kill at this moment leaves on disk.
    ASSERT_TRUE(QFile::copy(live, left));
    ASSERT_TRUE(QFile::copy(live + "-journal", left + "-journal"));
    sqlite3_close(h);
    ASSERT_GT(QFileInfo(left).size(), 0);
    auto c = programConnection();
    c->open(left);
    db::Connection::setDefaultConnection(c.get());
    EXPECT_EQ(scalar("select count(*) from sp_xtbb").toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from sqlite_master where name='half'").toInt(), 0);
    db::Connection::setDefaultConnection(nullptr);
}

// A page damaged in the middle is found when the program starts, not when some window reads it;
// the file is left as it is.
TEST_F(HomeTest, DamagedPageIsReportedAtOpening) {
    const QString path = ui::AppPaths::database();
    ASSERT_NO_FATAL_FAILURE(makeDamagedDatabase(path));
    const QByteArray before = readAll(path);
    const QString why = openError(path);
    EXPECT_TRUE(why.contains(QStringLiteral("已损坏"))) << why.toStdString();
    EXPECT_EQ(readAll(path), before);
}

// Another program holding the file: a Chinese message after a short wait, the file untouched.
TEST_F(HomeTest, LockedFileIsReportedInChinese) {
    const QString path = ui::AppPaths::database();
    programConnection()->open(path);
    const QByteArray before = readAll(path);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &other), SQLITE_OK);
    rawExec(other, "begin exclusive");
    const QString why = openError(path);
    rawExec(other, "rollback");
    sqlite3_close(other);
    EXPECT_TRUE(why.contains(QStringLiteral("正被其他程序使用"))) << why.toStdString();
    EXPECT_EQ(readAll(path), before);
}

// What opening says to a user who is not root (permissions do not bind root): the open runs in
// a child process under the "nobody" account and hands its message back through a pipe.
QString openErrorAsNobody(const QString& path) {
    int fds[2];
    if (pipe(fds) != 0) return QStringLiteral("(no pipe)");
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(fds[0]);
        QByteArray out = "(opened)";
        if (setgid(65534) != 0 || setuid(65534) != 0) {
            out = "(no nobody)";
        } else {
            auto c = programConnection();
            try {
                c->open(path);
            } catch (const db::Error& e) {
                out = e.text().toUtf8();
            }
        }
        (void)!write(fds[1], out.constData(), size_t(out.size()));
        _exit(0);
    }
    ::close(fds[1]);
    QByteArray got;
    char buf[512];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
        got.append(buf, n);
    ::close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return QString::fromUtf8(got);
}

// A file or folder the user may not write is said at opening, not at the first save.
TEST_F(HomeTest, ReadOnlyFileOrFolderIsReportedAtOpening) {
    const QString path = ui::AppPaths::database();
    programConnection()->open(path);
    const QString folder = QFileInfo(path).absolutePath();
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                     QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const auto open = [&](QFile::Permissions file, QFile::Permissions dir) {
        QFile::setPermissions(path, file);
        QFile::setPermissions(folder, dir);
        QString why = geteuid() == 0 ? openErrorAsNobody(path) : openError(path);
        QFile::setPermissions(folder, all);
        QFile::setPermissions(path, all);
        return why;
    };
    const QByteArray before = readAll(path);
    QString why = open(readOnly, all);
    EXPECT_TRUE(why.contains(QStringLiteral("只能读不能写"))) << why.toStdString();
    why = open(all, readOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    EXPECT_TRUE(why.contains(QStringLiteral("不能写入"))) << why.toStdString();
    EXPECT_EQ(readAll(path), before);
}
