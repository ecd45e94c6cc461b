/*
 * Tells whether a database belongs to this program and fits its schema. A closed file goes through
 * databaseFileFault, which compares its objects with a reference database made from the same
 * schema; an open connection is asked through hasProgramIdentity and columnFault. Both ways rest
 * on programSchema for the schema folder and the identity table, and told words a missing table or
 * column for the user.
 */
#include "shell/schema/program_schema.h"

#include "platform/db/error.h"
#include "platform/db/schema.h"
#include "platform/db/query.h"
#include "platform/log.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <iterator>

#include <sys/stat.h>

#include "schema_columns.h"
#include "schema_mark.h"

namespace shell {
namespace {

struct Objects {
    QSet<QString> tables, others; // others: "trigger name" / "view name"
};

Objects objectsOf(const QString& path) {
    Objects o;
    const auto rows = db::readDatabaseFile(
        path,
        // Only tables of SQLite's own may bear its prefix; a trigger or view under it loads and runs.
        QStringLiteral("select type, lower(name) from sqlite_master where type in ('trigger','view') "
                       "or (type='table' and name not like 'sqlite!_%' escape '!')"));
    for (const QStringList& r : rows) {
        if (r.at(0) == QLatin1String("table"))
            o.tables.insert(r.at(1));
        else
            o.others.insert(r.at(0) + QLatin1Char(' ') + r.at(1));
    }
    return o;
}

// What a database the program creates holds, made once per run.
const Objects& reference() {
    // Made at the first call and kept. If making it throws, the static stays unset and the next
    // call tries again.
    static const Objects made = [] {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("reference.pdb"));
        {
            // The inner block destroys the connection before the file is read, and the result is
            // built before the temporary folder is removed.
            db::Connection c;
            c.setSchema(programSchema());
            c.open(path);
        }
        return objectsOf(path);
    }();
    return made;
}

QString told(const db::schema::Lacking& lacking, const QString& path) {
    const QString file = QDir::toNativeSeparators(path);
    // An empty column name means the whole table is missing, so this is tested before the column
    // cases.
    if (lacking.column.isEmpty())
        return QStringLiteral("数据库文件“%1”缺少本系统需要的表 %2, 不能使用。请用备份的数据库文件恢复。")
            .arg(file, lacking.table);
    if (!lacking.wrongKind)
        return QStringLiteral("数据库文件“%1”的表 %2 缺少本系统需要的列 %3, 不能使用。请用备份的数据库文件恢复。")
            .arg(file, lacking.table, lacking.column);
    return QStringLiteral(
               "数据库文件“%1”的表 %2 中列 %3 的类型“%4”与本系统不符, 不能使用。请用备份的数据库文件恢复。")
        .arg(file, lacking.table, lacking.column, lacking.declared);
}

} // namespace

db::SchemaSource programSchema() {
    // Runs once, before the first caller gets the source, so the built-in mark and columns are
    // registered by the time a database is opened with it.
    static const bool known = [] {
        db::schema::rememberFilesMark(QStringLiteral(":/schema"), kBuiltSchemaMark);
        db::schema::rememberDeclaredColumns(QStringLiteral(":/schema"), kBuiltSchemaColumns,
                                            int(std::size(kBuiltSchemaColumns)));
        return true;
    }();
    Q_UNUSED(known);
    return {QStringLiteral(":/schema"), QStringLiteral("sp_xtbb")};
}

bool isProgramIdentity(const QString& name, const QString& version) {
    return name == kSystemName && version == kSystemVersion;
}

bool hasProgramIdentity(db::Connection& connection) {
    try {
        db::Query q(nullptr, &connection);
        q.sql().add(QStringLiteral("select top 1 * from sp_xtbb "));
        q.open();
        // The row is tested first, since an empty table has no fields to read. A failed read
        // counts as no identity too.
        return !q.isEmpty() &&
               isProgramIdentity(q.fieldByName("xtmc").asString(), q.fieldByName("xtbb").asString());
    } catch (const db::Error& e) {
        qCWarning(lcApp) << "database identity not read:" << e.text();
        return false;
    }
}

QString databaseFileFault(const QString& path) {
    // A pipe, device or socket is no database; opening a pipe waits for a writer for good.
    struct stat st {};
    // stat follows links, so a link to a regular file passes, while a path that does not exist
    // gets the same answer as a device.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return QStringLiteral("not a regular file");
    try {
        // The file is verified as a whole before any query relies on it.
        db::verifyDatabaseFile(path, programSchema().identityTable);
        const auto identity = db::readDatabaseFile(path, QStringLiteral("select xtmc, xtbb from sp_xtbb limit 1"));
        if (identity.isEmpty() || !isProgramIdentity(identity.first().at(0), identity.first().at(1)))
            return QStringLiteral("another system or version");
        const Objects found = objectsOf(path);
        const Objects& made = reference();
        // The two loops look in opposite directions: a missing table is a fault but an extra one
        // is not, while an extra trigger or view is a fault but a missing one is not.
        for (const QString& table : made.tables)
            if (!found.tables.contains(table)) return QStringLiteral("table %1 missing").arg(table);
        for (const QString& other : found.others)
            if (!made.others.contains(other)) return QStringLiteral("%1 not of the program").arg(other);
        // Comes after the table check, so a table absent from the file is reported there first.
        if (const auto lacking = db::schema::lackingOnceOpened(path, programSchema().directory))
            return told(lacking, path);
        return {};
    } catch (const db::Error& e) {
        return e.text();
    }
}

QString columnFault(db::Connection& connection) {
    // Without an open database there is no handle to examine, and the empty answer means only that
    // no fault was found.
    if (!connection.connected()) return {};
    const auto lacking = db::schema::lacking(connection.handle(), programSchema().directory);
    return lacking ? told(lacking, connection.path()) : QString();
}

} // namespace shell
