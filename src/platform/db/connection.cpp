#include "platform/db/connection.h"

#include "platform/db/jet.h"
#include "platform/db/schema.h"
#include "platform/db/statement.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace db {

namespace {
Connection* g_default = nullptr;
constexpr int kBusyTimeoutMs = 5000;

void execRaw(sqlite3* h, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(h, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        QString text = QString::fromUtf8(err ? err : "");
        sqlite3_free(err);
        throw Error(text);
    }
}

// True when the file starts like a SQLite database; an empty file counts as new.
bool looksLikeDatabase(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("无法打开数据库文件“%1”: %2").arg(path, f.errorString()));
    const QByteArray head = f.read(16);
    return head == QByteArray("SQLite format 3", 16);
}
bool hasTable(sqlite3* h, const QByteArray& name) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "select 1 from sqlite_master where type='table' and name=?", -1, &st, nullptr) !=
        SQLITE_OK)
        throw Error(QString::fromUtf8(sqlite3_errmsg(h)));
    sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw Error(QString::fromUtf8(sqlite3_errmsg(h)));
    return rc == SQLITE_ROW;
}
} // namespace

struct Connection::Private {
    sqlite3* handle = nullptr;
    QString path;
    int depth = 0; // transaction nesting; inner levels are savepoints
    SchemaSource schema;
};

Connection::Connection(QObject* parent) : QObject(parent), d(std::make_unique<Private>()) {}

Connection::~Connection() {
    close();
    if (g_default == this)
        g_default = nullptr;
}

void Connection::setSchema(const SchemaSource& source) { d->schema = source; }
SchemaSource Connection::schema() const { return d->schema; }

void Connection::open(const QString& path) {
    close();
    const QFileInfo fi(path);
    const bool created = !fi.exists() || fi.size() == 0;
    if (!created && !looksLikeDatabase(path))
        throw Error(QStringLiteral("“%1”不是有效的数据库文件。").arg(QDir::toNativeSeparators(path)));
    if (created && !QDir().mkpath(fi.absolutePath()))
        throw Error(QStringLiteral("无法创建数据库文件夹“%1”").arg(fi.absolutePath()));

    sqlite3* h = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    try {
        if (rc != SQLITE_OK)
            throw Error(sqliteError(h));
        sqlite3_extended_result_codes(h, 1);
        sqlite3_busy_timeout(h, kBusyTimeoutMs);
        // Reading the schema first makes a damaged file fail before anything is written,
        // and a database of some other program is left as it is.
        const QString identity = d->schema.identityTable;
        if (!created && !identity.isEmpty() && !hasTable(h, identity.toUtf8()))
            throw Error(QStringLiteral("“%1”不是本程序的数据库文件。").arg(QDir::toNativeSeparators(path)));
        execRaw(h, "pragma journal_mode=DELETE");
        execRaw(h, "pragma synchronous=FULL");
        // Reports group a million lines through the sorter; helper threads share its work.
        execRaw(h, "pragma threads=4");
        jet::registerFunctions(h);
        if (!d->schema.directory.isEmpty())
            schema::upgrade(h, created, d->schema.directory);
    } catch (const Error& e) {
        sqlite3_close_v2(h);
        if (created)
            QFile::remove(path);
        if (!created && e.text().contains(QLatin1String("not a database")))
            throw Error(QStringLiteral("“%1”不是有效的数据库文件。").arg(QDir::toNativeSeparators(path)));
        throw;
    }
    d->handle = h;
    d->path = fi.absoluteFilePath();
    d->depth = 0;
    emit opened();
}

void Connection::close() {
    if (!d->handle)
        return;
    // Queries drop their statements when they hear this.
    emit closed();
    if (d->depth > 0)
        sqlite3_exec(d->handle, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close_v2(d->handle);
    d->handle = nullptr;
    d->depth = 0;
    d->path.clear();
}

bool Connection::connected() const { return d->handle != nullptr; }
QString Connection::path() const { return d->path; }

namespace {
void requireOpen(sqlite3* h) {
    if (!h)
        throw Error(QStringLiteral("数据库未连接"));
}
} // namespace

void Connection::beginTrans() {
    requireOpen(d->handle);
    if (d->depth == 0)
        execRaw(d->handle, "begin immediate");
    else
        execRaw(d->handle, QStringLiteral("savepoint level%1").arg(d->depth).toUtf8().constData());
    ++d->depth;
}

void Connection::commitTrans() {
    requireOpen(d->handle);
    if (d->depth == 0)
        throw Error(QStringLiteral("没有正在进行的事务"));
    if (sqlite3_get_autocommit(d->handle)) {
        // SQLite rolled the whole transaction back after a failure: nothing was kept.
        d->depth = 0;
        throw Error(QStringLiteral("事务已被数据库回滚, 数据没有保存"));
    }
    if (d->depth == 1)
        execRaw(d->handle, "commit");
    else
        execRaw(d->handle, QStringLiteral("release level%1").arg(d->depth - 1).toUtf8().constData());
    --d->depth;
}

void Connection::rollbackTrans() {
    requireOpen(d->handle);
    if (d->depth == 0)
        throw Error(QStringLiteral("没有正在进行的事务"));
    if (sqlite3_get_autocommit(d->handle)) {
        // Already rolled back by SQLite itself after a failure.
        d->depth = 0;
        return;
    }
    --d->depth;
    if (d->depth == 0) {
        execRaw(d->handle, "rollback");
    } else {
        const QByteArray name = QStringLiteral("level%1").arg(d->depth).toUtf8();
        execRaw(d->handle, ("rollback to " + name).constData());
        execRaw(d->handle, ("release " + name).constData());
    }
}

bool Connection::inTransaction() const { return d->handle && d->depth > 0; }

void Connection::exec(const QString& sql) {
    requireOpen(d->handle);
    const QByteArray utf8 = jet::translate(sql).toUtf8();
    char* err = nullptr;
    if (sqlite3_exec(d->handle, utf8.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        QString text = QString::fromUtf8(err ? err : "") + QStringLiteral("\n") + sql;
        sqlite3_free(err);
        throw Error(text);
    }
}

sqlite3* Connection::handle() const { return d->handle; }

Connection* Connection::defaultConnection() { return g_default; }
void Connection::setDefaultConnection(Connection* c) { g_default = c; }

} // namespace db
