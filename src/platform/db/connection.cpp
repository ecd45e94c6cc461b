#include "platform/db/connection.h"

#include "platform/db/jet.h"
#include "platform/db/schema.h"
#include "platform/db/statement.h"
#include "platform/db/table_info.h"
#include "platform/log.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>

namespace db {

namespace {
Connection* g_default = nullptr;
constexpr int kBusyTimeoutMs = 5000;
// Opening waits only briefly for another program's lock: the user hears why at once.
constexpr int kOpenBusyTimeoutMs = 300;

// A refusal of our own while opening, carried past the mapping of SQLite's codes.
class OpenRefused : public Error {
public:
    using Error::Error;
};

// SQLite's English for the failures a user meets at start-up, said in Chinese.
QString openFailure(int code, const QString& path, const QString& raw) {
    const QString file = QDir::toNativeSeparators(path);
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("数据库文件“%1”正被其他程序使用, 暂时无法打开。请关闭使用它的程序后重新启动本系统。")
            .arg(file);
    case SQLITE_CORRUPT:
        return QStringLiteral("数据库文件“%1”已损坏, 不能使用。请用备份的数据库文件恢复。").arg(file);
    case SQLITE_NOTADB:
        return QStringLiteral("“%1”不是有效的数据库文件。").arg(file);
    case SQLITE_READONLY:
        return QStringLiteral("数据库文件“%1”只能读不能写, 数据无法保存。请检查该文件及其所在文件夹能否写入。")
            .arg(file);
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_IOERR:
    case SQLITE_FULL:
        return QStringLiteral("无法读写数据库文件“%1”(%2)。请检查该文件及其所在文件夹能否读写、磁盘是否已满。")
            .arg(file, raw);
    default:
        return raw;
    }
}

void checkOpen(sqlite3* h, int rc) {
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw Error(QString::fromUtf8(sqlite3_errmsg(h)));
}

// Whether SQLite can make its journal beside the file: a folder that cannot take one lets the
// file be read and fails the first save.
bool folderTakesFiles(const QString& folder) {
    QTemporaryFile probe(folder + QStringLiteral("/.write-test-XXXXXX"));
    return probe.open();
}

int objectCount(sqlite3* h) {
    sqlite3_stmt* st = nullptr;
    checkOpen(h, sqlite3_prepare_v2(h, "select count(*) from sqlite_master", -1, &st, nullptr));
    const int rc = sqlite3_step(st);
    const int n = rc == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
    sqlite3_finalize(st);
    checkOpen(h, rc);
    return n;
}

// SQLite's quick_check: the first damage it finds, or an empty text.
QString damage(sqlite3* h) {
    sqlite3_stmt* st = nullptr;
    checkOpen(h, sqlite3_prepare_v2(h, "pragma quick_check(1)", -1, &st, nullptr));
    const int rc = sqlite3_step(st);
    QString first;
    if (rc == SQLITE_ROW) first = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    checkOpen(h, rc);
    return first == QLatin1String("ok") ? QString() : first;
}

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
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw Error(QString::fromUtf8(sqlite3_errmsg(h)));
    return rc == SQLITE_ROW;
}
} // namespace

struct Connection::Private {
    sqlite3* handle = nullptr;
    QString path;
    int depth = 0; // transaction nesting; inner levels are savepoints
    SchemaSource schema;
    bool check = true;
    std::unique_ptr<Statement> fileVersion, tempVersion;
    // The schema version last read, and the files' data versions it was read under (-1: none).
    qint64 version = -1;
    qint64 versionData = -1;
    std::map<QString, TableInfo> tables; // by lower-case name, of schema version tablesVersion
    qint64 tablesVersion = -1;
    std::map<QString, std::unique_ptr<Statement>> kept; // by text
    void forgetVersions() {
        fileVersion.reset();
        tempVersion.reset();
        version = versionData = tablesVersion = -1;
        tables.clear();
    }
};

Connection::Connection(QObject* parent) : QObject(parent), d(std::make_unique<Private>()) {}

Connection::~Connection() {
    close();
    if (g_default == this) g_default = nullptr;
}

void Connection::setSchema(const SchemaSource& source) { d->schema = source; }
SchemaSource Connection::schema() const { return d->schema; }
void Connection::setCheckOnOpen(bool check) { d->check = check; }
bool Connection::checkOnOpen() const { return d->check; }

void Connection::open(const QString& path) {
    close();
    const QFileInfo fi(path);
    const QString file = QDir::toNativeSeparators(path);
    const bool existed = fi.exists();
    // A journal beside the file means an interrupted write (perhaps the file's creation):
    // SQLite rolls it back on opening, so the header can only be judged afterwards.
    const bool journal = QFileInfo(path + QStringLiteral("-journal")).size() > 0;
    if (existed && fi.size() > 0 && !journal && !looksLikeDatabase(path))
        throw Error(QStringLiteral("“%1”不是有效的数据库文件。").arg(file));
    if (!existed && !QDir().mkpath(fi.absolutePath()))
        throw Error(QStringLiteral("无法创建数据库文件夹“%1”").arg(fi.absolutePath()));
    if (!folderTakesFiles(fi.absolutePath()))
        throw Error(QStringLiteral("数据库文件夹“%1”不能写入, 数据无法保存。请检查该文件夹的权限。")
                        .arg(QDir::toNativeSeparators(fi.absolutePath())));

    sqlite3* h = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &h,
                             SQLITE_OPEN_READWRITE | (existed ? 0 : SQLITE_OPEN_CREATE), nullptr);
    bool created = false;
    try {
        if (rc != SQLITE_OK) throw Error(sqliteError(h));
        sqlite3_extended_result_codes(h, 1);
        sqlite3_busy_timeout(h, kOpenBusyTimeoutMs);
        if (sqlite3_db_readonly(h, "main") == 1) throw OpenRefused(openFailure(SQLITE_READONLY, path, {}));
        // Reading the schema first recovers an interrupted write and makes a damaged file fail
        // before anything is written; a database of some other program is left as it is.
        // New is a file that holds nothing once recovered (also one whose creation was cut off).
        created = objectCount(h) == 0;
        const QString identity = d->schema.identityTable;
        if (!created && !identity.isEmpty() && !hasTable(h, identity.toUtf8()))
            throw OpenRefused(QStringLiteral("“%1”不是本程序的数据库文件。").arg(file));
        if (!created && d->check) {
            const QString found = damage(h);
            if (!found.isEmpty()) {
                // SQLite's own words on the damage are for whoever mends the file, not the user.
                qCWarning(lcApp) << "quick_check of" << path << "found:" << found;
                throw OpenRefused(openFailure(SQLITE_CORRUPT, path, {}));
            }
        }
        execRaw(h, "pragma journal_mode=DELETE");
        execRaw(h, "pragma synchronous=FULL");
        // Reports group a million lines through the sorter; helper threads share its work.
        execRaw(h, "pragma threads=4");
        jet::registerFunctions(h);
        if (!d->schema.directory.isEmpty()) schema::upgrade(h, created, d->schema.directory);
        sqlite3_busy_timeout(h, kBusyTimeoutMs);
    } catch (const OpenRefused&) {
        sqlite3_close_v2(h);
        throw;
    } catch (const Error& e) {
        const int code = h ? sqlite3_extended_errcode(h) : rc;
        sqlite3_close_v2(h);
        if (!existed) QFile::remove(path);
        throw Error(openFailure(code, path, e.text()));
    }
    d->handle = h;
    d->path = fi.absoluteFilePath();
    d->depth = 0;
    emit opened();
}

void Connection::close() {
    if (!d->handle) return;
    // Queries drop their statements when they hear this.
    emit closed();
    d->forgetVersions();
    d->kept.clear();
    if (d->depth > 0) sqlite3_exec(d->handle, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close_v2(d->handle);
    d->handle = nullptr;
    d->depth = 0;
    d->path.clear();
}

bool Connection::connected() const { return d->handle != nullptr; }

QString Connection::path() const { return d->path; }

namespace {
void requireOpen(sqlite3* h) {
    if (!h) throw Error(QStringLiteral("数据库未连接"));
}
} // namespace

Statement& Connection::kept(const QString& sql) {
    requireOpen(d->handle);
    std::unique_ptr<Statement>& st = d->kept[sql];
    if (!st) st = std::make_unique<Statement>(d->handle, sql, true);
    st->reset();
    return *st;
}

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
    if (d->depth == 0) throw Error(QStringLiteral("没有正在进行的事务"));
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
    if (d->depth == 0) throw Error(QStringLiteral("没有正在进行的事务"));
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

namespace {

// The data versions of the file and of the temporary tables in one number; -1 when SQLite
// does not tell the file's. Each changes with every change committed to its file, by this
// connection or another.
qint64 dataVersions(sqlite3* h) {
    unsigned file = 0, temp = 0;
    if (sqlite3_file_control(h, "main", SQLITE_FCNTL_DATA_VERSION, &file) != SQLITE_OK) return -1;
    if (sqlite3_file_control(h, "temp", SQLITE_FCNTL_DATA_VERSION, &temp) != SQLITE_OK) temp = ~0u;
    return qint64((quint64(file) << 32) | temp) & std::numeric_limits<qint64>::max();
}

} // namespace

qint64 Connection::schemaVersion() {
    requireOpen(d->handle);
    // Outside a transaction a change of the schema is a committed change: while no file's data
    // changed since, the schema is the one last read. Inside one it may be this connection's own.
    const bool settled = sqlite3_get_autocommit(d->handle) != 0;
    if (settled && d->versionData >= 0 && dataVersions(d->handle) == d->versionData) return d->version;
    if (!d->fileVersion) {
        d->fileVersion = std::make_unique<Statement>(d->handle, QStringLiteral("pragma main.schema_version"),
                                                     true);
        d->tempVersion = std::make_unique<Statement>(d->handle, QStringLiteral("pragma temp.schema_version"),
                                                     true);
    }
    const auto read = [](Statement& st) {
        const qint64 v = st.step() ? sqlite3_column_int64(st.get(), 0) : -1;
        st.reset();
        return v;
    };
    const qint64 file = read(*d->fileVersion), temp = read(*d->tempVersion);
    const qint64 version = file < 0 || temp < 0 ? -1 : (file << 32) ^ (temp & 0xFFFFFFFF);
    // The data versions after the read: a change another connection made is seen as the read starts.
    d->version = version;
    d->versionData = settled && version >= 0 ? dataVersions(d->handle) : -1;
    return version;
}

const TableInfo& Connection::tableInfo(const QString& table) {
    const qint64 version = schemaVersion();
    if (version != d->tablesVersion || version < 0) {
        d->tables.clear();
        d->tablesVersion = version;
    }
    const QString key = table.toLower();
    auto it = d->tables.find(key);
    if (it == d->tables.end()) it = d->tables.emplace(key, readTableInfo(d->handle, table)).first;
    return it->second;
}

Connection* Connection::defaultConnection() { return g_default; }
void Connection::setDefaultConnection(Connection* c) { g_default = c; }

namespace {

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

void step(const StepHook& hook, const char* name) {
    if (hook) hook(QString::fromLatin1(name));
}

// An empty file beside target that nobody else will pick; the caller fills or removes it.
QString reserveBeside(const QString& target) {
    const QFileInfo fi(target);
    QTemporaryFile f(fi.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(fi.fileName())));
    f.setAutoRemove(false);
    if (!f.open())
        throw Error(
            QStringLiteral("无法在“%1”中创建临时文件: %2").arg(native(fi.absolutePath()), f.errorString()));
    // The file that takes the target's place keeps the target's access rights.
    if (fi.exists() && !f.setPermissions(fi.permissions()))
        qCWarning(lcApp) << "the rights of" << target << "were not carried over:" << f.errorString();
    return f.fileName();
}

// Removes the temporary file unless the work got as far as renaming it.
struct TempFile {
    QString path;
    ~TempFile() {
        if (!path.isEmpty()) QFile::remove(path);
    }
};

struct Handle {
    sqlite3* h = nullptr;
    ~Handle() { sqlite3_close_v2(h); }
};

void openRaw(Handle& handle, const QString& path, int flags) {
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle.h, flags, nullptr);
    if (rc != SQLITE_OK)
        throw Error(
            QStringLiteral("无法打开数据库文件“%1”: %2")
                .arg(native(path), QString::fromUtf8(handle.h ? sqlite3_errmsg(handle.h) : sqlite3_errstr(rc))));
    sqlite3_extended_result_codes(handle.h, 1);
    sqlite3_busy_timeout(handle.h, kBusyTimeoutMs);
}

quint32 bigEndian(const QByteArray& b, int at, int bytes) {
    quint32 v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | quint8(b.at(at + i));
    return v;
}

// The header's own page count, when it is trusted, says how long the file must be: a cut-off
// copy is refused before SQLite reads zeros in place of the missing pages.
void checkHeader(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("无法打开数据库文件“%1”: %2").arg(native(path), f.errorString()));
    const QByteArray head = f.read(100);
    if (head.size() < 100 || !head.startsWith(QByteArray("SQLite format 3", 16)))
        throw Error(QStringLiteral("“%1”不是有效的数据库文件。").arg(native(path)));
    quint32 pageSize = bigEndian(head, 16, 2);
    if (pageSize == 1) pageSize = 65536;
    const quint32 pages = bigEndian(head, 28, 4);
    const bool trusted = bigEndian(head, 24, 4) == bigEndian(head, 92, 4);
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0 ||
        (trusted && pages > 0 && f.size() < qint64(pageSize) * pages))
        throw Error(QStringLiteral("数据库文件“%1”不完整或已损坏。").arg(native(path)));
}

QString firstText(sqlite3* h, const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) != SQLITE_OK)
        throw Error(QString::fromUtf8(sqlite3_errmsg(h)));
    const int rc = sqlite3_step(st);
    QString text;
    if (rc == SQLITE_ROW) text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    const QString err = QString::fromUtf8(sqlite3_errmsg(h));
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw Error(err);
    return text;
}

void verifyOpen(sqlite3* h, const QString& path, const QString& identityTable) {
    try {
        const QString result = firstText(h, "pragma integrity_check");
        if (result != QLatin1String("ok")) throw Error(result);
    } catch (const Error& e) {
        throw Error(QStringLiteral("数据库文件“%1”已损坏: %2").arg(native(path), e.text()));
    }
    if (identityTable.isEmpty()) return;
    QString quoted = identityTable;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    const QByteArray sql = QStringLiteral("select count(*) from \"%1\"").arg(quoted).toUtf8();
    bool rows = false;
    try {
        rows = hasTable(h, identityTable.toUtf8()) && firstText(h, sql.constData()).toLongLong() > 0;
    } catch (const Error& e) {
        qCWarning(lcApp) << "identity check of" << path << "failed:" << e.text();
    }
    if (!rows) throw Error(QStringLiteral("“%1”不是本程序的数据库文件。").arg(native(path)));
}

} // namespace

void replaceFile(const QString& from, const QString& to) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw Error(QStringLiteral("无法把“%1”换成“%2”: %3")
                        .arg(native(to), native(from), QString::fromLocal8Bit(std::strerror(errno))));
}

void settleDatabaseFile(const QString& path) {
    Handle handle;
    openRaw(handle, path, SQLITE_OPEN_READWRITE);
    firstText(handle.h, "select count(*) from sqlite_master");
}

QStringList sidecarSuffixes() {
    return {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};
}

void verifyDatabaseFile(const QString& path, const QString& identityTable) {
    checkHeader(path);
    Handle handle;
    openRaw(handle, path, SQLITE_OPEN_READONLY);
    verifyOpen(handle.h, path, identityTable);
}

QList<QStringList> readDatabaseFile(const QString& path, const QString& sql) {
    Handle handle;
    openRaw(handle, path, SQLITE_OPEN_READONLY);
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(handle.h, text.constData(), int(text.size()), &st, nullptr) != SQLITE_OK)
        throw Error(QString::fromUtf8(sqlite3_errmsg(handle.h)));
    QList<QStringList> rows;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QStringList row;
        for (int i = 0, n = sqlite3_column_count(st); i < n; ++i) {
            const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            row << (v ? QString::fromUtf8(v) : QString());
        }
        rows << row;
    }
    const QString err = QString::fromUtf8(sqlite3_errmsg(handle.h));
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) throw Error(err);
    return rows;
}

void backupDatabase(Connection& source, const QString& target, const StepHook& hook) {
    requireOpen(source.handle());
    TempFile temp{reserveBeside(target)};
    {
        Handle dest;
        openRaw(dest, temp.path, SQLITE_OPEN_READWRITE);
        sqlite3_backup* b = sqlite3_backup_init(dest.h, "main", source.handle(), "main");
        if (!b) throw Error(QString::fromUtf8(sqlite3_errmsg(dest.h)));
        // -1: the whole database in one step, so the copy is of one moment.
        const int rc = sqlite3_backup_step(b, -1);
        sqlite3_backup_finish(b);
        if (rc != SQLITE_DONE)
            throw Error(QStringLiteral("备份失败: %1").arg(QString::fromUtf8(sqlite3_errstr(rc))));
        if (sqlite3_close_v2(dest.h) != SQLITE_OK) throw Error(QString::fromUtf8(sqlite3_errmsg(dest.h)));
        dest.h = nullptr;
    }
    step(hook, "copied");
    replaceFile(temp.path, target);
    temp.path.clear();
    step(hook, "replaced");
}

void compactDatabaseFile(const QString& path, const StepHook& hook) {
    checkHeader(path);
    TempFile temp{reserveBeside(path)};
    {
        Handle src;
        openRaw(src, path, SQLITE_OPEN_READWRITE);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(src.h, "vacuum into ?", -1, &st, nullptr) != SQLITE_OK)
            throw Error(QString::fromUtf8(sqlite3_errmsg(src.h)));
        const QByteArray name = QFile::encodeName(temp.path);
        sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(st);
        const QString err = QString::fromUtf8(sqlite3_errmsg(src.h));
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) throw Error(QStringLiteral("压缩失败: %1").arg(err));
    }
    step(hook, "vacuumed");
    verifyDatabaseFile(temp.path);
    step(hook, "checked");
    replaceFile(temp.path, path);
    temp.path.clear();
    step(hook, "replaced");
}

void copyDatabaseFile(const QString& source, const QString& target, bool verify) {
    TempFile temp{reserveBeside(target)};
    {
        QFile in(source);
        QFile out(temp.path);
        if (!in.open(QIODevice::ReadOnly))
            throw Error(QStringLiteral("无法打开“%1”: %2").arg(native(source), in.errorString()));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Error(QStringLiteral("无法写入“%1”: %2").arg(native(temp.path), out.errorString()));
        QByteArray chunk;
        while (!(chunk = in.read(1 << 20)).isEmpty())
            if (out.write(chunk) != chunk.size())
                throw Error(QStringLiteral("无法写入“%1”: %2").arg(native(temp.path), out.errorString()));
        if (in.error() != QFileDevice::NoError)
            throw Error(QStringLiteral("无法读取“%1”: %2").arg(native(source), in.errorString()));
        if (!out.flush())
            throw Error(QStringLiteral("无法写入“%1”: %2").arg(native(temp.path), out.errorString()));
    }
    if (verify) verifyDatabaseFile(temp.path);
    replaceFile(temp.path, target);
    temp.path.clear();
}

} // namespace db
