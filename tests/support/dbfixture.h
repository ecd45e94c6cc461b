#pragma once

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/apppaths.h"
#include "shell/schema/program_schema.h"
#include "support/fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QVariantList>

#include <filesystem>
#include <memory>

// The descriptors this process holds open on the file at path.
inline int openDescriptorsOn(const QString& path) {
    const QString file = QFileInfo(path).canonicalFilePath();
    int n = 0;
    std::error_code ec;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", ec))
        n += QString::fromStdString(std::filesystem::read_symlink(fd.path(), ec).string()) == file;
    return n;
}

// A connection that opens the program's database (schema, seeds, identity check).
inline std::unique_ptr<db::Connection> programConnection() {
    auto c = std::make_unique<db::Connection>();
    c->setSchema(shell::programSchema());
    return c;
}

// The program's database at path, large enough to have a middle page, with that page overwritten.
inline void makeDamagedDatabase(const QString& path) {
    {
        auto c = programConnection();
        c->open(path);
        c->exec("create table filler (x BLOB)");
        c->exec("with recursive n(i) as (select 1 union all select i+1 from n where i<400) "
                "insert into filler select randomblob(500) from n");
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(f.size() / 2 / 4096 * 4096);
    f.write(QByteArray(4096, '\x5a'));
}

// Counts the fields of the one row of table that a test filled with '长' up to their limit,
// checking each holds 100 characters, or 250 when it is one of the remarks fields.
inline void countFilledToLimit(const QString& table, const QStringList& remarks, int& filled) {
    db::Query q;
    q.sql().add("select * from " + table);
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    filled = 0;
    for (int i = 0; i < q.fieldCount(); ++i) {
        const QString v = q.field(i).asString();
        if (!v.startsWith(QChar(u'长'))) continue;
        ++filled;
        const QString name = q.fieldDef(i).name;
        EXPECT_EQ(v.size(), remarks.contains(name) ? 250 : 100) << name.toStdString();
    }
}

// One statement on the default connection with its parameters :p0, :p1, ... bound in order.
inline void execSql(const QString& sql, const QVariantList& values = {}) {
    db::Query q;
    q.sql().add(sql);
    for (int i = 0; i < values.size(); ++i)
        q.paramByName(QStringLiteral("p%1").arg(i)).setValue(values[i]);
    q.execSql();
}

// The first column of each row a statement returns on the default connection, as text.
inline QStringList column(const QString& sql) {
    db::Query q;
    q.sql().add(sql);
    q.open();
    QStringList out;
    for (q.first(); !q.eof(); q.next())
        out << q.field(0).asString();
    return out;
}

// A field's values over every row of a dataset, sorted.
inline QStringList sortedValues(db::DataSet& ds, const char* field) {
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next())
        out << ds.fieldByName(field).asString();
    out.sort();
    return out;
}

// A fresh program folder with its database opened as the default connection.
class DbTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        conn = programConnection();
        conn->open(ui::AppPaths::database());
        db::Connection::setDefaultConnection(conn.get());
    }
    void TearDown() override {
        db::Connection::setDefaultConnection(nullptr);
        conn.reset();
        HomeTest::TearDown();
    }

    std::unique_ptr<db::Connection> conn;
};
