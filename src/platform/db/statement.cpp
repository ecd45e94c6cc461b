/*
 * Prepares one SQL statement, binds its parameters, steps through its rows and reads their
 * columns. Texts and dates are encoded into buffers the object owns and bound without a copy, so
 * those buffers must stay unchanged while SQLite may still read them. Failures of prepare, bind
 * and step are thrown as Error with the handle's message. Between two executions call reset or
 * restart, since SQLite refuses to bind on a statement that has been stepped and not reset.
 */
#include "platform/db/statement.h"

#include "platform/db/jet.h"

#include <sqlite3.h>

#include <algorithm>

namespace db {

QString sqliteError(sqlite3* handle, const QString& sql) {
    QString text = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QStringLiteral("数据库未连接");
    if (!sql.isEmpty()) text += QStringLiteral("\n") + sql;
    return text;
}

Statement::Statement(sqlite3* handle, const QString& sql, bool persistent) : m_handle(handle) {
    if (!handle) throw Error(QStringLiteral("数据库未连接"));
    const QByteArray utf8 = sql.toUtf8();
    int rc = sqlite3_prepare_v3(handle, utf8.constData(), int(utf8.size()),
                                persistent ? SQLITE_PREPARE_PERSISTENT : 0, &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        // Taken before the finalize, another call on the handle that could replace its message.
        QString err = sqliteError(handle, sql);
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        throw Error(err);
    }
    // A text that is empty or holds only comments prepares without an error but yields no
    // statement.
    if (!m_stmt) throw Error(QStringLiteral("空的SQL语句"));
}

Statement::~Statement() { sqlite3_finalize(m_stmt); }

// Moving the vector hands over its storage, so the text pointers SQLite already holds stay valid.
// The source gives up the statement, so it is finalized once.
Statement::Statement(Statement&& o) noexcept
    : m_handle(o.m_handle), m_stmt(o.m_stmt), m_keep(std::move(o.m_keep)), m_used(o.m_used) {
    o.m_stmt = nullptr;
}

Statement& Statement::operator=(Statement&& o) noexcept {
    if (this != &o) {
        // The old statement goes first: its bindings may point into the buffers that m_keep drops
        // below.
        sqlite3_finalize(m_stmt);
        m_handle = o.m_handle;
        m_stmt = o.m_stmt;
        m_keep = std::move(o.m_keep);
        m_used = o.m_used;
        o.m_stmt = nullptr;
    }
    return *this;
}

void Statement::bindText(int index, QStringView t) {
    // One UTF-16 unit needs at most three UTF-8 bytes (a pair of surrogates takes four for two
    // units), so 10 units reserve 30. A null QString binds as empty text, not as NULL.
    QByteArray& buf = buffer(t.size() * 3);
    char* end = m_encoder.appendToBuffer(buf.data(), t);
    const int rc = sqlite3_bind_text(m_stmt, index, buf.constData(), int(end - buf.constData()), SQLITE_STATIC);
    if (rc != SQLITE_OK) throw Error(sqliteError(m_handle));
}

void Statement::bindNull(int index) {
    if (sqlite3_bind_null(m_stmt, index) != SQLITE_OK) throw Error(sqliteError(m_handle));
}

void Statement::bindInteger(int index, qint64 value) {
    if (sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK) throw Error(sqliteError(m_handle));
}

void Statement::bindReal(int index, double value) {
    if (sqlite3_bind_double(m_stmt, index, value) != SQLITE_OK) throw Error(sqliteError(m_handle));
}

void Statement::bind(int index, const QVariant& value) {
    int rc;
    // The common kinds directly, without copies.
    switch (value.typeId()) {
    case QMetaType::QString:
        bindText(index, QStringView(*static_cast<const QString*>(value.constData())));
        return;
    case QMetaType::QDateTime: {
        QByteArray& buf = buffer(32);
        const int n = jet::writeDateText(*static_cast<const QDateTime*>(value.constData()), buf.data());
        // A negative result falls through to the general conversion below; 0 binds NULL, and a
        // positive one is the length in bytes.
        if (n < 0) break;
        rc = n == 0 ? sqlite3_bind_null(m_stmt, index)
                    : sqlite3_bind_text(m_stmt, index, buf.constData(), n, SQLITE_STATIC);
        if (rc != SQLITE_OK) throw Error(sqliteError(m_handle));
        return;
    }
    case QMetaType::Double:
        rc = sqlite3_bind_double(m_stmt, index, *static_cast<const double*>(value.constData()));
        if (rc != SQLITE_OK) throw Error(sqliteError(m_handle));
        return;
    case QMetaType::LongLong:
        rc = sqlite3_bind_int64(m_stmt, index, *static_cast<const qlonglong*>(value.constData()));
        if (rc != SQLITE_OK) throw Error(sqliteError(m_handle));
        return;
    default:
        break;
    }
    const QVariant v = jet::bindable(value);
    if (!v.isValid() || v.isNull()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else {
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
            rc = sqlite3_bind_int64(m_stmt, index, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(m_stmt, index, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            // SQLite copies here, because the local array dies at the end of this block.
            rc = sqlite3_bind_blob(m_stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text(m_stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
        }
    }
    if (rc != SQLITE_OK) throw Error(sqliteError(m_handle));
}

bool Statement::step() {
    int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    QString err = sqliteError(m_handle, QString::fromUtf8(sqlite3_sql(m_stmt)));
    // Ends the failed execution, so the statement can be bound and stepped again.
    sqlite3_reset(m_stmt);
    throw Error(err);
}

void Statement::reset() {
    sqlite3_reset(m_stmt);
    // A parameter left unbound in the next round is then NULL instead of pointing into a buffer
    // that is being reused.
    sqlite3_clear_bindings(m_stmt);
    m_used = 0;
}

void Statement::restart() {
    sqlite3_reset(m_stmt);
    // The old bindings still point into buffers that are now handed out again from the first.
    m_used = 0;
}

// Texts stay in these buffers until the next reset, so SQLite need not copy them, and
// the buffers are reused by the next row.
QByteArray& Statement::buffer(qsizetype size) {
    // Growing the vector moves the QByteArray objects but not their heap data, so pointers bound
    // earlier hold. The returned reference itself lasts only until the next call.
    if (m_used == m_keep.size()) m_keep.emplace_back();
    QByteArray& b = m_keep[m_used++];
    b.resize(std::max<qsizetype>(size, 1));
    return b;
}

int Statement::run() {
    while (step()) {
    }
    // SQLite counts the last insert, update or delete on the connection; after a statement of
    // another kind this is still the earlier count.
    return sqlite3_changes(m_handle);
}

// Columns count from 0, unlike parameters. Texts and blobs are copied out, as SQLite's pointers
// end with the next step; NULL gives an invalid QVariant.
QVariant Statement::column(int index) const {
    switch (sqlite3_column_type(m_stmt, index)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(m_stmt, index));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_stmt, index);
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index)),
                                 sqlite3_column_bytes(m_stmt, index));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(m_stmt, index)),
                          sqlite3_column_bytes(m_stmt, index));
    default:
        return {};
    }
}

} // namespace db
