#include "platform/db/schema.h"

#include "platform/db/error.h"
#include "platform/db/statement.h"

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QtEndian>

namespace db::schema {

namespace {

// Splits the inside of "create table t( ... )" at its top-level commas.
QStringList topLevelItems(const QString& body) {
    QStringList items;
    int depth = 0;
    QChar quote;
    int start = 0;
    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`'))
            quote = c;
        else if (c == QLatin1Char('['))
            quote = QLatin1Char(']');
        else if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0) {
            items << body.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    items << body.mid(start).trimmed();
    items.removeAll(QString());
    return items;
}

// The statement without its "--" and "/* */" comments, so that a comment above a table
// or beside a column is not taken for part of a name.
QString withoutComments(const QString& sql) {
    QString out;
    out.reserve(sql.size());
    QChar quote;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            out += c;
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < sql.size() && sql[i + 1] == QLatin1Char('-')) {
            while (i < sql.size() && sql[i] != QLatin1Char('\n'))
                ++i;
            out += QLatin1Char('\n');
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < sql.size() && sql[i + 1] == QLatin1Char('*')) {
            const int end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? int(sql.size()) : end + 1;
            out += QLatin1Char(' ');
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`'))
            quote = c;
        else if (c == QLatin1Char('['))
            quote = QLatin1Char(']');
        out += c;
    }
    return out;
}

QString unquote(QString name) {
    if (name.size() >= 2 && (name.startsWith(QLatin1Char('"')) || name.startsWith(QLatin1Char('`')) ||
                             name.startsWith(QLatin1Char('['))))
        name = name.mid(1, name.size() - 2);
    return name;
}

struct CreateTable {
    QString table;
    QStringList columnNames;
    QStringList columnDefs;
};

bool parseCreateTable(const QString& sql, CreateTable& out) {
    static const QRegularExpression head(
        QStringLiteral(R"(^\s*create\s+table\s+(?:if\s+not\s+exists\s+)?([\w"`\[\]]+)\s*\()"),
        QRegularExpression::CaseInsensitiveOption);
    auto m = head.match(sql);
    if (!m.hasMatch()) return false;
    out.table = unquote(m.captured(1));
    const int open = int(m.capturedEnd(0));
    const int close = int(sql.lastIndexOf(QLatin1Char(')')));
    if (close <= open) return false;
    static const QStringList constraints{QStringLiteral("constraint"), QStringLiteral("primary"),
                                         QStringLiteral("unique"), QStringLiteral("check"),
                                         QStringLiteral("foreign")};
    for (const QString& item : topLevelItems(sql.mid(open, close - open))) {
        const QString first = item.section(QRegularExpression(QStringLiteral("\\s+")), 0, 0);
        if (constraints.contains(first.toLower())) continue;
        out.columnNames << unquote(first);
        out.columnDefs << item;
    }
    return true;
}

void exec(sqlite3* handle, const QString& sql) {
    char* err = nullptr;
    if (sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        QString text = QString::fromUtf8(err ? err : "") + QStringLiteral("\n") + sql;
        sqlite3_free(err);
        throw Error(text);
    }
}

QStringList schemaFiles(const QString& directory, bool seeds) {
    QDir dir(directory);
    QStringList out;
    const QStringList names = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString& n : names)
        if (n.endsWith(QLatin1String("_seed.sql")) == seeds) out << dir.filePath(n);
    return out;
}

QString readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw Error(QStringLiteral("无法读取数据库结构文件: %1").arg(path));
    return QString::fromUtf8(f.readAll());
}

} // namespace

QStringList columns(sqlite3* handle, const QString& table) {
    QStringList out;
    Statement st(handle, QStringLiteral("select name from pragma_table_info(?)"));
    st.bind(1, table);
    while (st.step())
        out << st.column(0).toString();
    return out;
}

QStringList tables(const QString& directory) {
    static const QRegularExpression create(
        QStringLiteral(R"(\bcreate\s+table\s+(?:if\s+not\s+exists\s+)?([\w"`\[\]]+))"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (const QString& f : schemaFiles(directory, false))
        for (auto m = create.globalMatch(withoutComments(readFile(f))); m.hasNext();) {
            const QString name = unquote(m.next().captured(1));
            if (!out.contains(name, Qt::CaseInsensitive)) out << name;
        }
    return out;
}

void applyScript(sqlite3* handle, const QString& script) {
    const QByteArray utf8 = script.toUtf8();
    const char* tail = utf8.constData();
    const char* end = tail + utf8.size();
    while (tail < end) {
        const char* start = tail;
        sqlite3_stmt* probe = nullptr;
        // Prepared only to find where the statement ends; run below in its own form.
        int rc = sqlite3_prepare_v2(handle, start, int(end - start), &probe, &tail);
        if (rc != SQLITE_OK) {
            QString err = sqliteError(handle, QString::fromUtf8(start, int(std::min<qptrdiff>(end - start, 200))));
            sqlite3_finalize(probe);
            throw Error(err);
        }
        if (!probe) break; // only comments or spaces left
        const QString sql = QString::fromUtf8(start, int(tail - start)).trimmed();
        sqlite3_finalize(probe);

        CreateTable ct;
        if (parseCreateTable(withoutComments(sql), ct)) {
            const QStringList have = columns(handle, ct.table);
            if (have.isEmpty()) {
                exec(handle, sql);
                continue;
            }
            for (int i = 0; i < ct.columnNames.size(); ++i) {
                bool found = false;
                for (const QString& h : have)
                    found = found || h.compare(ct.columnNames[i], Qt::CaseInsensitive) == 0;
                if (found) continue;
                try {
                    exec(handle, QStringLiteral("alter table %1 add column %2").arg(ct.table, ct.columnDefs[i]));
                } catch (const Error& e) {
                    // Keys and unique columns cannot be added to an existing table.
                    throw Error(QStringLiteral("无法给已有的表 %1 添加列 %2: %3")
                                    .arg(ct.table, ct.columnNames[i], e.text()));
                }
            }
            continue;
        }
        exec(handle, sql);
    }
}

namespace {

// Each file by its name and the hash of its bytes, all hashed together: the build works the
// same mark out for the compiled-in files (schema_mark.cmake), so that no start reads them.
int markOfFiles(const QString& directory) {
    QDir dir(directory);
    const QStringList names = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    if (names.isEmpty()) throw Error(QStringLiteral("找不到数据库结构文件: %1").arg(directory));
    QByteArray all;
    for (const QString& n : names) {
        QFile f(dir.filePath(n));
        if (!f.open(QIODevice::ReadOnly))
            throw Error(QStringLiteral("无法读取数据库结构文件: %1").arg(dir.filePath(n)));
        all += n.toUtf8() + '\n' + QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex() +
               '\n';
    }
    const QByteArray hash = QCryptographicHash::hash(all, QCryptographicHash::Sha256);
    // user_version holds 32 bits; 0 is what a file that was never brought up to date has.
    const int mark = int(qFromBigEndian<quint32>(hash.constData()) & 0x7fffffffu);
    return mark == 0 ? 1 : mark;
}

QMutex g_marksLock;
QHash<QString, int>& knownMarks() {
    static QHash<QString, int> marks;
    return marks;
}

} // namespace

int filesMark(const QString& directory) {
    // Resource folders are compiled into the program and cannot change while it runs: their
    // files are read and hashed once a process at most, not at every open. Folders on disk are
    // read each time, since their files may change between two opens.
    if (!directory.startsWith(QLatin1Char(':'))) return markOfFiles(directory);
    const QMutexLocker held(&g_marksLock);
    auto it = knownMarks().constFind(directory);
    if (it == knownMarks().cend()) it = knownMarks().insert(directory, markOfFiles(directory));
    return *it;
}

void rememberFilesMark(const QString& directory, int mark) {
    if (!directory.startsWith(QLatin1Char(':')) || mark == 0) return;
    const QMutexLocker held(&g_marksLock);
    knownMarks().insert(directory, mark);
}

int appliedMark(sqlite3* handle) {
    Statement st(handle, QStringLiteral("pragma user_version"));
    return st.step() ? st.column(0).toInt() : 0;
}

bool upgrade(sqlite3* handle, bool created, const QString& directory) {
    const int mark = filesMark(directory);
    if (!created && appliedMark(handle) == mark) return false;
    exec(handle, QStringLiteral("begin immediate"));
    try {
        for (const QString& f : schemaFiles(directory, false))
            applyScript(handle, readFile(f));
        // Seeds fill a new file once; catalogue seeds match their rows by key, so an older
        // file gets the rows a newer program knows.
        for (const QString& f : schemaFiles(directory, true))
            if (created || f.endsWith(QLatin1String("_catalog_seed.sql"))) applyScript(handle, readFile(f));
        exec(handle, QStringLiteral("pragma user_version = %1").arg(mark));
        exec(handle, QStringLiteral("commit"));
    } catch (...) {
        sqlite3_exec(handle, "rollback", nullptr, nullptr, nullptr);
        throw;
    }
    return true;
}

} // namespace db::schema
