/*
 * Brings an SQLite database up to the schema held in a directory of .sql files, and finds the
 * first table or column in which a database falls short of it. upgrade compares a mark hashed from
 * the files with the database's user_version and, when they differ, runs the scripts in one
 * transaction; there applyScript turns a "create table" for an existing table into added columns.
 * The check parses the same files through declaredTables, and lackingIn holds the result against a
 * handle. lackingOnceOpened joins both by rehearsing the upgrade in memory. Results for resource
 * directories are kept for the life of the process, in two maps with a mutex each.
 */
#include "platform/db/schema.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/field.h"
#include "platform/db/jet.h"
#include "platform/db/sqltext.h"
#include "platform/db/statement.h"
#include "platform/log.h"

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace db::schema {

namespace {

// Splits the inside of "create table t( ... )" at its top-level commas.
QStringList topLevelItems(const QString& body) {
    // Commas inside brackets or quotes do not split: "id integer, price decimal(10,2), note text
    // default 'a,b'" gives three items, since the comma in (10,2) is met at depth 1 and the one in
    // 'a,b' while quote is set.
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
    // The last item has no comma after it. An empty body or a trailing comma leaves an empty item,
    // which is dropped here.
    items << body.mid(start).trimmed();
    items.removeAll(QString());
    return items;
}

// The statement without its "--" and "/* */" comments, so that a comment above a table
// or beside a column is not taken for part of a name.
QString withoutComments(const QString& sql) {
    // Quoted text is copied untouched, so a "--" inside a literal stays. A doubled quote such as
    // 'it''s' closes and reopens at once, which leaves the state right.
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
            // Stops on the line break, which the loop's own ++i then steps over; that is why a
            // line break is put out by hand.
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

// Takes one character off both ends when the name opens with a quote or bracket: [Order] gives
// Order.
QString unquote(QString name) {
    if (name.size() >= 2 && (name.startsWith(QLatin1Char('"')) || name.startsWith(QLatin1Char('`')) ||
                             name.startsWith(QLatin1Char('['))))
        name = name.mid(1, name.size() - 2);
    return name;
}

// columnNames and columnDefs run in parallel. A definition still begins with the column's name as
// written, so it can follow "add column" as it is.
struct CreateTable {
    QString table;
    QStringList columnNames;
    QStringList columnDefs;
};

// Wants text without comments, since the pattern is anchored at the start. Returns false for other
// statements and for "create table t as select ...", which has no column list. It appends to the
// lists in out, so pass a fresh one.
bool parseCreateTable(const QString& sql, CreateTable& out) {
    static const QRegularExpression head(
        QStringLiteral(R"(^\s*create\s+table\s+(?:if\s+not\s+exists\s+)?([\w"`\[\]]+)\s*\()"),
        QRegularExpression::CaseInsensitiveOption);
    auto m = head.match(sql);
    if (!m.hasMatch()) return false;
    out.table = unquote(m.captured(1));
    const int open = int(m.capturedEnd(0));
    // The last bracket of the text is taken as the list's end, so the text must hold a single
    // statement. What follows it, such as "without rowid", is ignored.
    const int close = int(sql.lastIndexOf(QLatin1Char(')')));
    if (close <= open) return false;
    static const QStringList constraints{QStringLiteral("constraint"), QStringLiteral("primary"),
                                         QStringLiteral("unique"), QStringLiteral("check"),
                                         QStringLiteral("foreign")};
    for (const QString& item : topLevelItems(sql.mid(open, close - open))) {
        qsizetype end = 0;
        while (end < item.size() && !item[end].isSpace())
            ++end;
        const QString first = item.left(end);
        // An item such as "primary key (a, b)" constrains the table and names no column, so it
        // must not reach the column lists.
        if (constraints.contains(first.toLower())) continue;
        out.columnNames << unquote(first);
        out.columnDefs << item;
    }
    return true;
}

// The message is copied before SQLite's buffer is freed, and freed before the throw. The Error
// carries the statement on the lines after SQLite's own words.
void exec(sqlite3* handle, const QString& sql) {
    char* err = nullptr;
    if (sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        QString text = QString::fromUtf8(err ? err : "") + QStringLiteral("\n") + sql;
        sqlite3_free(err);
        throw Error(text);
    }
}

// Sorting by name fixes the order in which scripts run, so a file that needs another's tables must
// sort after it. Names ending in "_catalog_seed.sql" also end in "_seed.sql" and so count as
// seeds.
QStringList schemaFiles(const QString& directory, bool seeds) {
    QDir dir(directory);
    QStringList out;
    const QStringList names = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString& n : names)
        if (n.endsWith(QLatin1String("_seed.sql")) == seeds) out << dir.filePath(n);
    return out;
}

// Throws instead of giving an empty text, so that upgrade rolls back and does not mark a database
// as current after skipping a script.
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

// Gives names in the order they first appear, in their first spelling; a table that a later file
// repeats in another case is not listed twice.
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

// Each statement runs before the next is prepared, because SQLite resolves table names while
// preparing: an insert can follow the "create table" it relies on. For the same reason a table
// that may exist already needs "if not exists", or preparing fails. No transaction is opened here;
// upgrade holds one, so a failure halfway undoes the earlier statements too.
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
        // Comments are taken out just for the parse; the statement is run with its own text.
        if (parseCreateTable(withoutComments(sql), ct)) {
            const QStringList have = columns(handle, ct.table);
            if (have.isEmpty()) {
                exec(handle, sql);
                continue;
            }
            // Adds what is missing and leaves the rest: with id, name, note declared and ID, name
            // present, just note is added. Existing columns keep their type, even if the file now
            // declares another; lackingIn reports those whose kind differs.
            for (int i = 0; i < ct.columnNames.size(); ++i) {
                bool found = false;
                for (const QString& h : have)
                    found = found || h.compare(ct.columnNames[i], Qt::CaseInsensitive) == 0;
                if (found) continue;
                try {
                    // The two-argument arg fills both places in one pass, so a "%1" inside a
                    // definition would not be replaced.
                    exec(handle, QStringLiteral("alter table %1 add column %2").arg(ct.table, ct.columnDefs[i]));
                } catch (const Error& e) {
                    // Keys and unique columns cannot be added to an existing table; SQLite's own
                    // words are for whoever mends the file.
                    qCWarning(lcApp) << "column" << ct.columnNames[i] << "not added to" << ct.table << ":"
                                     << e.text();
                    throw Error(
                        QStringLiteral("已有的表 %1 缺少本系统需要的列 %2, 而这一列无法添加, 数据库文件不能使用。"
                                       "请用备份的数据库文件恢复。")
                            .arg(ct.table, ct.columnNames[i]));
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
    // Seed files count as well, so a changed seed also gives a new mark and makes upgrade run
    // again.
    QDir dir(directory);
    const QStringList names = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    if (names.isEmpty()) throw Error(QStringLiteral("找不到数据库结构文件: %1").arg(directory));
    QByteArray all;
    for (const QString& n : names) {
        QFile f(dir.filePath(n));
        if (!f.open(QIODevice::ReadOnly))
            throw Error(QStringLiteral("无法读取数据库结构文件: %1").arg(dir.filePath(n)));
        // The layout is name, line break, lower-case hex of the SHA-256, line break. The build
        // must follow it byte for byte, in the same name order, or its mark differs from this one
        // for the same files.
        all += n.toUtf8() + '\n' + QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex() +
               '\n';
    }
    const QByteArray hash = QCryptographicHash::hash(all, QCryptographicHash::Sha256);
    // user_version holds 32 bits; 0 is what a file that was never brought up to date has.
    const int mark = int(qFromBigEndian<quint32>(hash.constData()) & 0x7fffffffu);
    return mark == 0 ? 1 : mark;
}

// Guards knownMarks, which hands out a bare reference: hold the lock as long as that reference or
// an iterator from it is in use.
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
    // Held while the files are hashed, so a second thread waits for the result instead of reading
    // them again. If markOfFiles throws, nothing is stored and the next call tries again.
    const QMutexLocker held(&g_marksLock);
    auto it = knownMarks().constFind(directory);
    if (it == knownMarks().cend()) it = knownMarks().insert(directory, markOfFiles(directory));
    return *it;
}

// Saves filesMark the reading if called before it. A mark of 0 means there is none and is ignored;
// markOfFiles does not return 0.
void rememberFilesMark(const QString& directory, int mark) {
    if (!directory.startsWith(QLatin1Char(':')) || mark == 0) return;
    const QMutexLocker held(&g_marksLock);
    knownMarks().insert(directory, mark);
}

int appliedMark(sqlite3* handle) {
    Statement st(handle, QStringLiteral("pragma user_version"));
    return st.step() ? st.column(0).toInt() : 0;
}

// Returns whether the scripts were run. The marks are hashes without an order, so any difference
// starts the scripts, not just a newer schema. The handle must have no open transaction, since
// "begin immediate" fails inside one.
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
        // Written last and within the transaction, so the new mark is stored together with the
        // changes or not at all; after a failure the next call starts over.
        exec(handle, QStringLiteral("pragma user_version = %1").arg(mark));
        exec(handle, QStringLiteral("commit"));
    } catch (...) {
        // Called directly, not through exec, because a failed rollback must not throw in place of
        // the first error.
        sqlite3_exec(handle, "rollback", nullptr, nullptr, nullptr);
        throw;
    }
    return true;
}

namespace {

// A table's columns as lacking looks them up: names and declared types in UTF-8, as SQLite
// takes and gives them, and the kind of each declared type worked out once.
struct Wanted {
    struct Column {
        QByteArray name, type;
        FieldType kind;
    };
    QByteArray table;
    QList<Column> columns;
};
using Wants = QList<Wanted>;

// Where the bracket opened at open closes (outside quotes), or the text's end.
int closingBracket(const QString& text, int open) {
    // open must be the index of a "(". In "(a(1),b)" from 0, the bracket at 4 brings depth down to
    // 1 and the one at 7 to 0, so 7 is returned.
    int depth = 0;
    QChar quote;
    for (int i = open; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            quote = c;
        } else if (c == QLatin1Char('[')) {
            quote = QLatin1Char(']');
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')') && --depth == 0) {
            return i;
        }
    }
    return int(text.size()) - 1;
}

// The declared type of a column definition as SQLite takes it: the words and a size in brackets
// after the name, up to the first constraint ("TEXT(100) COLLATE NOCASE": "TEXT(100)").
QString declaredType(const QString& def) {
    static const QStringList constraints{
        QStringLiteral("constraint"), QStringLiteral("primary"), QStringLiteral("not"),
        QStringLiteral("null"),       QStringLiteral("unique"),  QStringLiteral("check"),
        QStringLiteral("default"),    QStringLiteral("collate"), QStringLiteral("references"),
        QStringLiteral("generated"),  QStringLiteral("as")};
    const int n = int(def.size());
    int i = 0;
    while (i < n && def[i].isSpace())
        ++i;
    // A quoted name may hold spaces or brackets, so it is skipped up to its closing quote and not
    // up to the first space.
    if (i < n && (def[i] == QLatin1Char('"') || def[i] == QLatin1Char('`') || def[i] == QLatin1Char('['))) {
        const int close = int(def.indexOf(def[i] == QLatin1Char('[') ? QLatin1Char(']') : def[i], i + 1));
        i = close < 0 ? n : close + 1;
    } else {
        while (i < n && !def[i].isSpace() && def[i] != QLatin1Char('('))
            ++i;
    }
    // Words are joined by one space and a size is attached without any: "amount decimal (10, 2)
    // not null" gives "decimal(10, 2)". A column without a type gives an empty text.
    QString type;
    while (i < n) {
        if (def[i].isSpace()) {
            ++i;
        } else if (def[i] == QLatin1Char('(')) {
            const int close = int(def.indexOf(QLatin1Char(')'), i));
            const int end = close < 0 ? n : close + 1;
            type += def.mid(i, end - i);
            i = end;
        } else {
            const int start = i;
            while (i < n && (def[i].isLetterOrNumber() || def[i] == QLatin1Char('_')))
                ++i;
            const QString word = def.mid(start, i - start);
            // The empty word stands for a character that belongs to no type; stopping there also
            // keeps the loop from standing still on it.
            if (word.isEmpty() || constraints.contains(word.toLower())) break;
            if (!type.isEmpty()) type += QLatin1Char(' ');
            type += word;
        }
    }
    return type;
}

// Counts on columns, types and kinds being of equal length, which declaredTables ensures by
// appending to all three together.
Wants wantsOf(const QList<DeclaredTable>& tables) {
    Wants out;
    out.reserve(tables.size());
    for (const DeclaredTable& t : tables) {
        Wanted w{t.table.toUtf8(), {}};
        w.columns.reserve(t.columns.size());
        for (int i = 0; i < t.columns.size(); ++i)
            w.columns.append({t.columns[i].toUtf8(), t.types[i].toUtf8(), t.kinds[i]});
        out << w;
    }
    return out;
}

QMutex g_wantsLock;
QHash<QString, Wants>& knownWants() {
    static QHash<QString, Wants> wants;
    return wants;
}

// Resource folders cannot change while the program runs: their files are read once, or not at
// all once the build's columns are remembered.
Wants referenceWants(const QString& directory) {
    // The list is returned by value, so callers use it after the lock is released. declaredTables
    // runs with the lock held and must not lead back here, as a QMutex is not recursive.
    if (!directory.startsWith(QLatin1Char(':'))) return wantsOf(declaredTables(directory));
    const QMutexLocker held(&g_wantsLock);
    auto it = knownWants().constFind(directory);
    if (it == knownWants().cend()) it = knownWants().insert(directory, wantsOf(declaredTables(directory)));
    return *it;
}

// SQLite's own look-up of each column: far cheaper than reading each table's columns. A type
// declared as the schema declares it is of its kind; only another one is worked out.
Lacking lackingIn(sqlite3* handle, const Wants& wanted) {
    // Stops at the first difference. The answer names the table alone when that is missing, table
    // and column when the column is missing, and adds true and the type found when the kind
    // differs; an empty one means nothing is lacking.
    for (const Wanted& want : wanted) {
        const auto declared = [&](const char* column, const char** type) {
            return sqlite3_table_column_metadata(handle, "main", want.table.constData(), column, type, nullptr,
                                                 nullptr, nullptr, nullptr) == SQLITE_OK;
        };
        const QString table = QString::fromUtf8(want.table);
        // Without a column name SQLite tells just whether the table exists. Naming "main" keeps a
        // temporary table from standing in for it.
        if (!declared(nullptr, nullptr)) return {table};
        for (const Wanted::Column& c : want.columns) {
            const char* type = nullptr;
            if (!declared(c.name.constData(), &type)) return {table, QString::fromUtf8(c.name)};
            // SQLite gives a null type for a column declared without one, which is compared as
            // empty. The pointer holds only until the next SQLite call, so the text is copied
            // before it goes into the answer.
            if (qstricmp(type ? type : "", c.type.constData()) == 0) continue;
            const QString have = QString::fromUtf8(type ? type : "");
            if (typeOfDecl(have) != c.kind) return {table, QString::fromUtf8(c.name), true, have};
        }
    }
    return {};
}

// A database in memory, closed when it goes.
struct MemoryDatabase {
    sqlite3* h = nullptr;
    MemoryDatabase() {
        if (sqlite3_open(":memory:", &h) != SQLITE_OK) {
            // A failed open can still leave a handle to close, and the destructor does not run for
            // an object whose constructor throws.
            sqlite3_close(h);
            throw Error(QStringLiteral("无法在内存中建立数据库"));
        }
        jet::registerFunctions(h);
    }
    ~MemoryDatabase() { sqlite3_close_v2(h); }
    MemoryDatabase(const MemoryDatabase&) = delete;
    MemoryDatabase& operator=(const MemoryDatabase&) = delete;
};

// One table's "create table" as a file holds it, made again in h; a text that holds more than
// that one statement is refused, a virtual table left out.
void makeTableAgain(sqlite3* h, const QString& sql) {
    static const QRegularExpression plain(QStringLiteral(R"(^\s*create\s+table\s)"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (!plain.match(sql).hasMatch()) return;
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(h, utf8.constData(), int(utf8.size()), &st, &tail);
    // Preparing compiles the first statement and leaves tail behind it. If anything but white
    // space follows, or it did not compile, nothing is run.
    const bool one = rc == SQLITE_OK && st && QByteArray(tail).trimmed().isEmpty();
    if (one) rc = sqlite3_step(st);
    // Read before finalizing, while it still speaks of this statement.
    const QString err = QString::fromUtf8(sqlite3_errmsg(h));
    sqlite3_finalize(st);
    if (!one || rc != SQLITE_DONE) throw Error(QStringLiteral("表的定义不能重建: %1\n%2").arg(err, sql.left(200)));
}

} // namespace

QList<DeclaredTable> declaredTables(const QString& directory) {
    static const QRegularExpression create(
        QStringLiteral(R"(\bcreate\s+table\s+(?:if\s+not\s+exists\s+)?[\w"`\[\]]+\s*\()"),
        QRegularExpression::CaseInsensitiveOption);
    QList<DeclaredTable> out;
    for (const QString& f : schemaFiles(directory, false)) {
        const QString text = withoutComments(readFile(f));
        for (auto m = create.globalMatch(text); m.hasNext();) {
            const auto found = m.next();
            const int from = int(found.capturedStart(0));
            CreateTable ct;
            // Cut from "create" to the list's own closing bracket, because parseCreateTable takes
            // the last bracket it sees; given the whole file it would run on into later
            // statements. With from at 20 and the bracket at 57 the length is 38.
            if (!parseCreateTable(text.mid(from, closingBracket(text, int(found.capturedEnd(0)) - 1) + 1 - from),
                                  ct))
                continue;
            auto it = std::find_if(out.begin(), out.end(), [&](const DeclaredTable& t) {
                return t.table.compare(ct.table, Qt::CaseInsensitive) == 0;
            });
            if (it == out.end()) it = out.insert(out.end(), DeclaredTable{ct.table, {}, {}, {}});
            // A later file adds the columns it names beyond the first one's.
            for (int i = 0; i < ct.columnNames.size(); ++i) {
                // The first declaration of a column settles its type, as in applyScript, where a
                // later file adds just the columns not there yet.
                if (it->columns.contains(ct.columnNames[i], Qt::CaseInsensitive)) continue;
                it->columns << ct.columnNames[i];
                it->types << declaredType(ct.columnDefs[i]);
                it->kinds << typeOfDecl(it->types.last());
            }
        }
    }
    return out;
}

// Turns the list that lackingIn works from back into text. For a resource directory it may come
// from rememberDeclaredColumns, without any file being read.
QList<DeclaredTable> checkedTables(const QString& directory) {
    QList<DeclaredTable> out;
    for (const Wanted& w : referenceWants(directory)) {
        DeclaredTable t{QString::fromUtf8(w.table), {}, {}, {}};
        for (const Wanted::Column& c : w.columns) {
            t.columns << QString::fromUtf8(c.name);
            t.types << QString::fromUtf8(c.type);
            t.kinds << c.kind;
        }
        out << t;
    }
    return out;
}

// The byte arrays point at the caller's strings without copying them, and the map is not cleared,
// so the strings must last as long as the process.
void rememberDeclaredColumns(const QString& directory, const BuiltColumn* columns, int count) {
    if (!directory.startsWith(QLatin1Char(':'))) return;
    Wants wants;
    for (int i = 0; i < count; ++i) {
        const BuiltColumn& c = columns[i];
        // A new table starts whenever the name changes from the row before, so a table's rows must
        // stand together: a, a, b gives two entries, but a, b, a gives three.
        if (wants.isEmpty() || std::strcmp(wants.last().table.constData(), c.table) != 0)
            wants.append({QByteArray::fromRawData(c.table, qsizetype(std::strlen(c.table))), {}});
        wants.last().columns.append({QByteArray::fromRawData(c.column, qsizetype(std::strlen(c.column))),
                                     QByteArray::fromRawData(c.type, qsizetype(std::strlen(c.type))),
                                     FieldType(c.kind)});
    }
    const QMutexLocker held(&g_wantsLock);
    knownWants().insert(directory, wants);
}

Lacking lacking(sqlite3* handle, const QString& directory) {
    return lackingIn(handle, referenceWants(directory));
}

// Tells what would still be lacking after an upgrade, which is run on an in-memory copy of the
// table definitions without their rows. A script that fails there throws out of here.
Lacking lackingOnceOpened(const QString& path, const QString& directory) {
    const QList<QStringList> mark = readDatabaseFile(path, QStringLiteral("pragma user_version"));
    // The "!" makes the underscore literal, so SQLite's own tables such as sqlite_sequence are
    // left out; SQLite refuses to create names with that prefix.
    const QList<QStringList> made = readDatabaseFile(
        path, QStringLiteral("select sql from sqlite_master where type='table' and sql is not null and "
                             "name not like 'sqlite!_%' escape '!'"));
    MemoryDatabase m;
    for (const QStringList& row : made)
        makeTableAgain(m.h, row.at(0));
    // The copy must carry the file's mark before upgrade looks at it. If it equals the schema's,
    // upgrade does nothing and the tables are checked as they stand; left at 0, the copy would
    // gain columns that opening the file would not add.
    exec(m.h, QStringLiteral("pragma user_version = %1").arg(mark.isEmpty() ? 0 : mark.first().at(0).toInt()));
    upgrade(m.h, false, directory);
    return lackingIn(m.h, referenceWants(directory));
}

} // namespace db::schema
