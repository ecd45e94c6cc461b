#include "platform/db/connection.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/schema.h"
#include "platform/ui/apppaths.h"
#include "sql_helpers.h"
#include "support/dbfixture.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>

#include <functional>
#include <iterator>
#include <vector>

using db::Connection;

namespace {
void rawExec(const QString& path, const char* sql) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &h), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    sqlite3_close(h);
}
} // namespace

TEST_F(HomeTest, UpgradeAddsMissingTablesAndColumnsAndKeepsData) {
    const QString path = homeFile("old.pdb");
    // An older file: the product table lacks most columns, a table of its own is extra.
    rawExec(path, "create table sp_spb (spbh TEXT, spmc TEXT, oldcol TEXT);"
                  "insert into sp_spb values ('SP000001', '螺丝', 'keep');"
                  "create table sp_mine (x TEXT); insert into sp_mine values ('mine');"
                  "create table sp_xtbb (xtmc TEXT, xtbb TEXT);"
                  "insert into sp_xtbb values ('norvaleinvfree', 'V2.06.07');");
    Connection c;
    c.setSchema(shell::programSchema());
    c.open(path);
    Connection::setDefaultConnection(&c);
    const QStringList cols = db::schema::columns(c.handle(), "sp_spb");
    for (const char* name : {"spbh", "spmc", "sptxm", "spkcxx", "spsj", "spty", "oldcol"})
        EXPECT_TRUE(cols.contains(QLatin1String(name))) << name;
    EXPECT_EQ(scalar("select spmc || '/' || oldcol from sp_spb").toString(), QStringLiteral("螺丝/keep"));
    EXPECT_EQ(scalar("select x from sp_mine").toString(), "mine");
    EXPECT_FALSE(db::schema::columns(c.handle(), "sp_czrzb").isEmpty());
    // No seed rows go into a file that existed.
    EXPECT_EQ(scalar("select count(*) from sp_xtbb").toInt(), 1);
    // A stock table added later gets its quantity defaults.
    c.exec("insert into sp_spkcb (spbh, ckbh) values ('SP000001', 'CK0001')");
    EXPECT_EQ(scalar("select kcsl + rksl + cksl + qcsl from sp_spkcb").toDouble(), 0.0);
    Connection::setDefaultConnection(nullptr);
}

TEST_F(DbTest, ScriptAddsColumnsOfALaterVersion) {
    db::schema::applyScript(conn->handle(), "create table if not exists sp_test (a TEXT COLLATE NOCASE);");
    conn->exec("insert into sp_test (a) values ('x')");
    db::schema::applyScript(conn->handle(),
                            "create table if not exists sp_test (\n  a TEXT COLLATE NOCASE,\n"
                            "  b REAL DEFAULT 0, -- added later\n  c DATETEXT,\n  primary key (a)\n);\n"
                            "create index if not exists sp_test_b on sp_test(b);");
    EXPECT_EQ(db::schema::columns(conn->handle(), "sp_test"), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(scalar("select b from sp_test where a='x'").toDouble(), 0.0);
}

TEST_F(DbTest, TextComparesIgnoreCase) {
    conn->exec("insert into sp_spb (spbh, spmc) values ('sp000001', 'Bolt')");
    EXPECT_EQ(scalar("select spmc from sp_spb where spbh='SP000001'").toString(), "Bolt");
    EXPECT_EQ(scalar("select count(*) from sp_spb where spmc like 'bo%'").toInt(), 1);
    db::Query q;
    q.sql().add("select * from sp_spb where spbh=:A");
    q.paramByName("A").setValue("Sp000001");
    q.open();
    EXPECT_EQ(q.recordCount(), 1);
}

TEST_F(DbTest, CommentsAroundATableDoNotHideItsNewColumns) {
    db::schema::applyScript(conn->handle(), "create table if not exists sp_test (a TEXT COLLATE NOCASE);");
    conn->exec("insert into sp_test (a) values ('x')");
    const QString later =
        "-- Test rows (a, b): the comment names columns too.\n"
        "create table if not exists sp_test (\n  a TEXT COLLATE NOCASE, -- key, (kept)\n"
        "  /* added later */ b REAL DEFAULT 0,\n  c TEXT(100) COLLATE NOCASE DEFAULT 'N' -- last\n);";
    db::schema::applyScript(conn->handle(), later);
    db::schema::applyScript(conn->handle(), later);
    EXPECT_EQ(db::schema::columns(conn->handle(), "sp_test"), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(scalar("select a || b || c from sp_test").toString(), "x0.0N");
}

namespace {
void writeText(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}
} // namespace

// The files run only when they differ from the ones the database was last brought up to:
// a table dropped behind the program's back stays dropped until a file changes.
TEST_F(HomeTest, SchemaRunsOnlyWhenItsFilesChanged) {
    const QString dir = homeFile("schema");
    ASSERT_TRUE(QDir().mkpath(dir));
    // keep stays, so the file never looks new.
    writeText(dir + "/a.sql", "create table if not exists keep (k TEXT); create table if not exists t (a TEXT);");
    const QString path = homeFile("s.pdb");
    Connection c;
    c.setSchema({dir, {}});
    c.open(path);
    const int first = db::schema::appliedMark(c.handle());
    EXPECT_EQ(first, db::schema::filesMark(dir));

    struct Change {
        const char* what;
        std::function<void()> make;
        QStringList columns; // of t afterwards
    };
    const std::vector<Change> changes{
        {"nothing", [] {}, {}},
        {"a file's text",
         [&] {
             writeText(dir + "/a.sql",
                       "create table if not exists keep (k TEXT); create table if not exists t (a TEXT, b REAL);");
         },
         {"a", "b"}},
        {"nothing again", [] {}, {}},
        {"a file added", [&] { writeText(dir + "/b.sql", "create table if not exists u (x TEXT);"); }, {"a", "b"}},
    };
    for (const Change& ch : changes) {
        c.exec("drop table if exists t");
        c.close();
        ch.make();
        c.open(path);
        EXPECT_EQ(db::schema::columns(c.handle(), "t"), ch.columns) << ch.what;
        EXPECT_EQ(db::schema::appliedMark(c.handle()), db::schema::filesMark(dir)) << ch.what;
    }
    EXPECT_NE(db::schema::filesMark(dir), first);
    EXPECT_FALSE(db::schema::columns(c.handle(), "u").isEmpty());
}

// The program's schema files are compiled in: their mark is the mark of the same files on
// disk, asked for again the same, and a file brought up to them is left alone on later opens.
TEST_F(HomeTest, CompiledInSchemaKeepsTheMarkOfItsFiles) {
    const QString source = shell::programSchema().directory;
    const QString copy = homeFile("schema-copy");
    ASSERT_TRUE(QDir().mkpath(copy));
    for (const QString& n : QDir(source).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        ASSERT_TRUE(QFile::copy(source + "/" + n, copy + "/" + n)) << n.toStdString();
    const int mark = db::schema::filesMark(copy);
    EXPECT_EQ(db::schema::filesMark(source), mark);
    EXPECT_EQ(db::schema::filesMark(source), mark);

    const QString path = homeFile("p.pdb");
    Connection c;
    c.setSchema(shell::programSchema());
    c.open(path);
    EXPECT_EQ(db::schema::appliedMark(c.handle()), mark);
    c.exec("drop table sp_czrzb");
    c.close();
    c.open(path);
    EXPECT_TRUE(db::schema::columns(c.handle(), "sp_czrzb").isEmpty());
    EXPECT_EQ(db::schema::appliedMark(c.handle()), mark);
}

// The compiled-in schema is checked for the columns the build worked out from its files: the
// same tables, columns, declared types and kinds as reading the same files on disk gives.
TEST_F(HomeTest, CompiledInSchemaIsCheckedForTheColumnsOfItsFiles) {
    const QString source = shell::programSchema().directory;
    const QString copy = homeFile("schema-copy");
    ASSERT_TRUE(QDir().mkpath(copy));
    for (const QString& n : QDir(source).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        ASSERT_TRUE(QFile::copy(source + "/" + n, copy + "/" + n)) << n.toStdString();
    const QList<db::schema::DeclaredTable> read = db::schema::declaredTables(copy);
    const QList<db::schema::DeclaredTable> checked = db::schema::checkedTables(source);
    ASSERT_GT(read.size(), 50);
    ASSERT_EQ(checked.size(), read.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(read[i].table.toStdString());
        EXPECT_EQ(checked[i].table, read[i].table);
        EXPECT_EQ(checked[i].columns, read[i].columns);
        EXPECT_EQ(checked[i].types, read[i].types);
        EXPECT_EQ(checked[i].kinds, read[i].kinds);
    }
}

// Columns remembered for a resource folder are what an open database is checked for, with
// the kinds remembered; a folder on disk is read all the same.
TEST_F(HomeTest, RememberedColumnsStandOnlyForAResourceFolder) {
    const QString disk = homeFile("disk-columns");
    ASSERT_TRUE(QDir().mkpath(disk));
    writeText(disk + "/a.sql", "create table if not exists t (a TEXT, n REAL);");
    const db::schema::BuiltColumn remembered[] = {{"t", "a", "TEXT", int(db::FieldType::Text)},
                                                  {"t", "n", "NUMBER", int(db::FieldType::Float)},
                                                  {"u", "x", "TEXT", int(db::FieldType::Text)}};
    const struct {
        const char* what;
        QString directory;
        const char* schema;
        const char* table; // what is lacking; "" nothing
        const char* column;
        bool wrongKind;
    } cases[] = {
        {"resource folder, a table missing", QStringLiteral(":/no-such-columns"),
         "create table t (a TEXT, n REAL)", "u", "", false},
        {"resource folder, another name of the kind", QStringLiteral(":/no-such-columns"),
         "create table t (a TEXT, n REAL); create table u (x VARCHAR(10))", "", "", false},
        {"resource folder, another kind", QStringLiteral(":/no-such-columns"),
         "create table t (a TEXT, n TEXT); create table u (x TEXT)", "t", "n", true},
        {"folder on disk", disk, "create table t (a TEXT, n REAL)", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db::schema::rememberDeclaredColumns(c.directory, remembered, int(std::size(remembered)));
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(":memory:", &h), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(h, c.schema, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
        const db::schema::Lacking l = db::schema::lacking(h, c.directory);
        sqlite3_close(h);
        EXPECT_EQ(l.table, QString::fromLatin1(c.table));
        EXPECT_EQ(l.column, QString::fromLatin1(c.column));
        EXPECT_EQ(l.wrongKind, c.wrongKind);
    }
}

// A resource folder's remembered mark is its mark without a file being read (here there is
// none to read); a folder on disk is read all the same, since its files may change.
TEST_F(HomeTest, ARememberedMarkStandsOnlyForAResourceFolder) {
    const QString disk = homeFile("disk-schema");
    ASSERT_TRUE(QDir().mkpath(disk));
    writeText(disk + "/a.sql", "create table if not exists t (a TEXT);");
    const int onDisk = db::schema::filesMark(disk);
    const struct {
        const char* what;
        QString directory;
        int remembered;
        int expected;
    } cases[] = {
        {"resource folder", QStringLiteral(":/no-such-schema"), 12345, 12345},
        {"folder on disk", disk, onDisk + 1, onDisk},
    };
    for (const auto& c : cases) {
        db::schema::rememberFilesMark(c.directory, c.remembered);
        EXPECT_EQ(db::schema::filesMark(c.directory), c.expected) << c.what;
    }
}
