#include "platform/db/query.h"

#include "platform/db/columns.h"
#include "platform/db/jet.h"
#include "platform/db/sqltext.h"
#include "platform/db/statement.h"
#include "platform/db/table_info.h"

#include <sqlite3.h>

#include <QHash>
#include <QPointer>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace db {

namespace {

// Where a result writes back to: its table, the table column of each result column,
// and how a row is found again.
struct Target {
    QString table;
    QStringList cols;           // per result column: the table column, or empty (computed)
    QVector<int> keyCols;       // result columns forming the key; empty: match all written columns
    int rowidCol = -1;          // result column that is the table's autonumber
    QVector<QVariant> defaults; // per result column: what the table fills in when inserted as null
    QVector<bool> dates;        // per result column: read as a date-time
    // The result columns with a table column, and of those the ones that are not the
    // autonumber and whose default is a value.
    std::vector<int> written, defaulted;
    bool valid() const { return !table.isEmpty(); }
};

int indexOfName(const QStringList& names, const QString& name) {
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

} // namespace

FieldType typeOfDecl(const QString& decl, int* size) {
    const QString t = decl.toUpper();
    if (size) *size = declaredSize(t);
    if (t.startsWith(QLatin1String("DATE")) || t.startsWith(QLatin1String("TIME"))) return FieldType::DateTime;
    if (t.contains(QLatin1String("INT"))) return FieldType::Integer;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) ||
        t.contains(QLatin1String("DOUB")) || t.contains(QLatin1String("NUM")) ||
        t.contains(QLatin1String("DEC")) || t.contains(QLatin1String("MONEY")))
        return FieldType::Float;
    return FieldType::Text;
}

namespace {

QVariant typed(const QVariant& v, FieldType type) {
    if (!v.isValid() || v.isNull()) return {};
    switch (type) {
    case FieldType::DateTime: {
        if (v.typeId() == QMetaType::QString) {
            QDateTime dt = parseDateTime(v.toString());
            return dt.isValid() ? QVariant(dt) : v;
        }
        return v;
    }
    case FieldType::Float:
        return v.typeId() == QMetaType::LongLong ? QVariant(v.toDouble()) : v;
    default:
        return v;
    }
}

bool sameValue(const QVariant& a, const QVariant& b) {
    const bool an = !a.isValid() || a.isNull();
    const bool bn = !b.isValid() || b.isNull();
    if (an || bn) return an == bn;
    return jet::bindable(a) == jet::bindable(b);
}

// Where a result column goes: its storage column, whether it holds dates, and the storage
// classes met in it (1 integer, 2 float, 4 text). The rows of a read are written straight into
// room made in each column for a batch of rows (row r of the read at kindRoom[r] and slotRoom[r]) and
// counted in the columns once the read is done.
struct CellTarget {
    CellTarget() = default;
    CellTarget(ColumnStore::Column& c, bool dates) : col(&c), at(c.kind.size()), date(dates) {}
    ColumnStore::Column* col = nullptr;
    std::uint8_t* kindRoom = nullptr;
    qint64* slotRoom = nullptr;
    size_t at = 0; // the rows the column held before the read
    bool date = false;
    int seen = 0;
    // The column holds the rows before the read and the read's first rows.
    void countRows(size_t rows) {
        col->kind.setSize(at + rows);
        col->slot.setSize(at + rows);
    }
};

// The columns' cells of a read: room for them in batches; the rows written so far are counted
// in the columns when it ends, on every way out (a failing step or cell included).
class CellRows {
public:
    CellRows(std::vector<CellTarget>& targets, const size_t& written) : m_targets(targets), m_written(written) {}
    CellRows(const CellRows&) = delete;
    CellRows& operator=(const CellRows&) = delete;
    ~CellRows() {
        for (CellTarget& t : m_targets)
            t.countRows(m_written);
    }
    // Room for row r (the read's own count), made for a batch of rows at a time.
    void makeRoomFor(size_t r) {
        if (r < m_room) return;
        const size_t batch = std::max<size_t>(64, r / 2);
        for (CellTarget& t : m_targets) {
            ColumnStore::Column& col = *t.col;
            t.countRows(r);
            t.kindRoom = col.kind.room(batch) - r;
            t.slotRoom = col.slot.room(batch) - r;
        }
        m_room = r + batch;
    }

private:
    std::vector<CellTarget>& m_targets;
    const size_t& m_written;
    size_t m_room = 0;
};

// A cell that takes the column's general path: pushed as the column's next row, in the room
// made for it (so nothing moves).
void pushValueAt(CellTarget& t, size_t r, const QVariant& v) {
    t.countRows(r);
    t.col->push(v);
}

// One result row into row r of the targets' room, each cell read in place (one thread uses a
// connection).
void pushCells(sqlite3_stmt* s, CellTarget* targets, int ncol, size_t r) {
    for (int c = 0; c < ncol; ++c) {
        CellTarget& t = targets[c];
        sqlite3_value* v = sqlite3_column_value(s, c);
        switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            t.kindRoom[r] = ColumnStore::Int;
            t.slotRoom[r] = qint64(sqlite3_value_int64(v));
            t.seen |= 1;
            break;
        case SQLITE_FLOAT: {
            const double x = sqlite3_value_double(v);
            qint64 bits;
            std::memcpy(&bits, &x, sizeof bits);
            t.kindRoom[r] = ColumnStore::Real;
            t.slotRoom[r] = bits;
            t.seen |= 2;
            break;
        }
        case SQLITE_TEXT: {
            const char* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
            const int bytes = text ? sqlite3_value_bytes(v) : 0;
            if (!text) text = "";
            t.seen |= 4;
            if (t.date) {
                qint64 ms = 0, slot = 0;
                int offset = 0;
                if (jet::readDateStamp(text, bytes, &ms, &offset) &&
                    t.col->dateSlot(ms, offset == 0 ? Qt::UTC : Qt::OffsetFromUTC, offset, &slot)) {
                    t.kindRoom[r] = ColumnStore::Date;
                    t.slotRoom[r] = slot;
                    break;
                }
                QString t2 = QString::fromUtf8(text, bytes);
                QDateTime dt = parseDateTime(t2);
                pushValueAt(t, r, dt.isValid() ? QVariant(dt) : QVariant(t2));
            } else if (bytes <= ColumnStore::Column::kMaxLen) {
                t.kindRoom[r] = ColumnStore::Text;
                t.slotRoom[r] = t.col->appendUtf8(text, bytes);
            } else {
                pushValueAt(t, r, QString::fromUtf8(text, bytes));
            }
            break;
        }
        case SQLITE_BLOB:
            pushValueAt(t, r, QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
            t.seen |= 4;
            break;
        default:
            t.kindRoom[r] = ColumnStore::Null;
            t.slotRoom[r] = 0;
            break;
        }
    }
}

// Holds a connection's own lock for a scope (none when SQLite runs without locks).
class ConnectionLock {
public:
    explicit ConnectionLock(sqlite3* h) : m_mutex(sqlite3_db_mutex(h)) { sqlite3_mutex_enter(m_mutex); }
    ~ConnectionLock() { sqlite3_mutex_leave(m_mutex); }
    ConnectionLock(const ConnectionLock&) = delete;
    ConnectionLock& operator=(const ConnectionLock&) = delete;

private:
    sqlite3_mutex* m_mutex;
};

} // namespace

struct Query::Private {
    QPointer<Connection> conn;
    QMetaObject::Connection closedHook;
    SqlText sql;
    std::vector<std::unique_ptr<Param>> params;
    QString updateTable;
    QString updateKey;
    Target target;
    QHash<QString, std::shared_ptr<Statement>> cache; // write statements by text
    struct InsertPlan {
        std::shared_ptr<Statement> st;
        QVector<int> cols;
    };
    QHash<QByteArray, InsertPlan> inserts; // by which columns are filled
    QByteArray shape;                      // reused key of the row being inserted
    QByteArray lastShape;                  // the shape of the previous insert and its plan
    InsertPlan* lastPlan = nullptr;
    // The previous insert from cells as one bit per column (up to 64 columns), while it is
    // lastShape: the next row of the same shape needs neither the text nor its comparison.
    quint64 lastMask = 0;
    int lastMaskColumns = -1; // -1: none
    quint64 lastEmpty = 0;    // of the written columns, the ones lastMask leaves empty
    // The texts of the row being inserted from its cells, as UTF-8, bound in place.
    std::unique_ptr<char[]> bindChars;
    size_t bindRoom = 0;
    // The statement for the shape just filled in.
    InsertPlan& insertPlan(const Target& t) {
        const char* sp = shape.constData();
        if (lastPlan && lastShape.size() == shape.size() &&
            std::memcmp(lastShape.constData(), sp, size_t(shape.size())) == 0)
            return *lastPlan;
        auto found = inserts.find(shape);
        if (found == inserts.end()) {
            InsertPlan p;
            QStringList names;
            for (int c = 0; c < t.cols.size(); ++c) {
                if (sp[c] == '1') {
                    names << t.cols[c];
                    p.cols << c;
                }
            }
            QString text;
            if (names.isEmpty()) {
                text = QStringLiteral("insert into %1 default values").arg(t.table);
            } else {
                QString marks = QStringLiteral("?");
                marks += QStringLiteral(",?").repeated(int(names.size()) - 1);
                text = QStringLiteral("insert into %1 (%2) values (%3)")
                           .arg(t.table, names.join(QLatin1Char(',')), marks);
            }
            p.st = std::make_shared<Statement>(handle(), text, true);
            found = inserts.insert(shape, p);
        }
        lastPlan = &*found;
        lastShape = QByteArray(shape.constData(), shape.size()); // unshared, so shape stays writable
        lastMaskColumns = -1;
        return *lastPlan;
    }
    void dropStatements() {
        cache.clear();
        inserts.clear();
        lastPlan = nullptr;
        lastMaskColumns = -1;
    }
    // The last read statement, kept for the next open of the same text (a look-up run once a
    // row); SQLite prepares it again when the schema changes.
    std::unique_ptr<Statement> read;
    QString readSource, readText;
    sqlite3* readHandle = nullptr;
    // The statement a save's refresh narrows the read one to, kept for the next save.
    std::unique_ptr<Statement> refresh;
    QString refreshText;
    sqlite3* refreshHandle = nullptr;
    void dropAll() {
        dropStatements();
        read.reset();
        refresh.reset();
        refreshHandle = nullptr;
        readHandle = nullptr;
        opened = {};
    }

    // What an open works out from the statement's columns, kept with the statement while SQLite
    // has not prepared it again.
    struct Shape {
        QVector<FieldDef> fields;
        QVector<bool> declared;
        Target target;
        int reprepared = 0;
        bool constantDefaults = true;
        bool known = false;
        bool uniqueNames = false; // no two fields named alike, case aside
        // The fields the last open of this shape gave, captions and masks carried over.
        QVector<FieldDef> carried;
    };
    Shape opened;
    // Where an open's cells go, kept for the next open (used only while it reads its rows).
    std::vector<CellTarget> loadTargets;
    // Where the rows of an opened statement write back to.
    Target writeTarget(sqlite3* h, const QString& text, sqlite3_stmt* s, const QVector<FieldDef>& fields) {
        const int ncol = int(fields.size());
        Target t;
        QString table = updateTable.isEmpty() ? singleTableOf(text) : updateTable;
        if (!table.isEmpty()) {
            const TableInfo& info = conn->tableInfo(table);
            if (!info.names.isEmpty()) {
                t.table = info.names.isEmpty() ? QString() : table;
                t.cols.resize(ncol);
                t.defaults.resize(ncol);
                t.dates.resize(ncol);
                for (int c = 0; c < ncol; ++c)
                    t.dates[c] = fields[c].type == FieldType::DateTime;
                bool any = false;
                for (int c = 0; c < ncol; ++c) {
                    QString origin;
                    if (updateTable.isEmpty()) {
                        const char* tn = sqlite3_column_table_name(s, c);
                        const char* on = sqlite3_column_origin_name(s, c);
                        if (tn && on && table.compare(QString::fromUtf8(tn), Qt::CaseInsensitive) == 0 &&
                            fields[c].name.compare(QString::fromUtf8(on), Qt::CaseInsensitive) == 0)
                            origin = QString::fromUtf8(on);
                    } else if (indexOfName(info.names, fields[c].name) >= 0) {
                        origin = fields[c].name;
                    }
                    const int tc = origin.isEmpty() ? -1 : indexOfName(info.names, origin);
                    if (tc < 0) continue;
                    // A column listed twice is written once.
                    if (t.cols.contains(info.names[tc], Qt::CaseInsensitive)) continue;
                    t.cols[c] = info.names[tc];
                    any = true;
                    if (info.constant[tc]) {
                        t.defaults[c] = typed(info.value[tc], fields[c].type);
                    } else if (!info.defaults[tc].isEmpty()) {
                        opened.constantDefaults = false;
                        Statement ds(h, QStringLiteral("select ") + info.defaults[tc]);
                        if (ds.step()) t.defaults[c] = typed(ds.column(0), fields[c].type);
                    }
                    if (info.pk.size() == 1 && info.pk[0] == tc &&
                        info.types[tc].compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                        t.rowidCol = c;
                }
                QStringList keyNames;
                if (!updateTable.isEmpty() && !updateKey.isEmpty())
                    keyNames = updateKey.split(QLatin1Char(';'), Qt::SkipEmptyParts);
                else
                    for (int k : info.pk)
                        keyNames << info.names[k];
                for (const QString& k : keyNames) {
                    int c = indexOfName(t.cols, k.trimmed());
                    if (c < 0) {
                        t.keyCols.clear();
                        break;
                    }
                    t.keyCols << c;
                }
                if (!any) t = Target();
                for (int c = 0; c < int(t.cols.size()); ++c) {
                    if (t.cols[c].isEmpty()) continue;
                    t.written.push_back(c);
                    if (c != t.rowidCol && t.defaults[c].isValid()) t.defaulted.push_back(c);
                }
            }
        }
        return t;
    }

    Query* owner = nullptr;
    sqlite3* handle() {
        // A query made before the program's connection existed takes it when first used.
        if (!conn && Connection::defaultConnection()) owner->setConnection(Connection::defaultConnection());
        if (!conn || !conn->connected()) throw Error(QStringLiteral("数据库未连接"));
        return conn->handle();
    }
    Statement& cached(const QString& text) {
        auto it = cache.find(text);
        if (it == cache.end()) it = cache.insert(text, std::make_shared<Statement>(handle(), text, true));
        (*it)->reset();
        return **it;
    }
    const Param* findParam(const QString& name) const {
        for (const auto& p : params)
            if (p->name().compare(name, Qt::CaseInsensitive) == 0) return p.get();
        return nullptr;
    }
    // The parameter each slot of the statement takes (none: null).
    std::vector<const Param*> paramsOf(Statement& st) const {
        const int n = sqlite3_bind_parameter_count(st.get());
        std::vector<const Param*> out(size_t(std::max(n, 0)), nullptr);
        int positional = 0;
        for (int i = 1; i <= n; ++i) {
            const char* raw = sqlite3_bind_parameter_name(st.get(), i);
            if (raw && raw[0] != '?') {
                out[size_t(i - 1)] = findParam(QString::fromUtf8(raw + 1));
            } else if (positional < int(params.size())) {
                out[size_t(i - 1)] = params[positional++].get();
            }
        }
        return out;
    }
    static void bindEach(Statement& st, const std::vector<const Param*>& taking) {
        for (size_t i = 0; i < taking.size(); ++i)
            st.bind(int(i) + 1, taking[i] ? taking[i]->value() : QVariant());
    }
    void bindParams(Statement& st) const { bindEach(st, paramsOf(st)); }
    // The slots of the kept read statement, looked up again when it or the parameters change
    // (parameters are only ever added, and keep their names).
    std::vector<const Param*> readSlots;
    size_t readSlotsAmong = size_t(-1);
    void bindRead(Statement& st, bool reused) {
        if (!reused || readSlotsAmong != params.size()) {
            readSlots = paramsOf(st);
            readSlotsAmong = params.size();
        }
        bindEach(st, readSlots);
    }
};

Query::Query(QObject* parent, Connection* connection) : DataSet(parent), q(std::make_unique<Private>()) {
    q->owner = this;
    setConnection(connection ? connection : Connection::defaultConnection());
}

Query::~Query() { q->dropAll(); }

Connection* Query::connection() const { return q->conn; }

void Query::setConnection(Connection* c) {
    if (q->closedHook) disconnect(q->closedHook);
    q->dropAll();
    q->conn = c;
    if (c) q->closedHook = connect(c, &Connection::closed, this, [this] { q->dropAll(); });
}

SqlText& Query::sql() { return q->sql; }

Param& Query::paramByName(const QString& name) {
    QString n = name.trimmed();
    if (n.startsWith(QLatin1Char(':'))) n.remove(0, 1);
    for (const auto& p : q->params)
        if (p->name().compare(n, Qt::CaseInsensitive) == 0) return *p;
    auto p = std::make_unique<Param>();
    p->m_name = n;
    q->params.push_back(std::move(p));
    return *q->params.back();
}

void Query::setUpdateTable(const QString& table, const QString& keyField) {
    q->updateTable = table;
    q->updateKey = keyField;
    q->opened.known = false;
}

bool Query::updatable() const { return q->target.valid(); }

void Query::open() {
    if (active()) {
        // A requery refills the buffers it had; the controls hear of it once, when it is open.
        keepBuffersOnClose(true);
        closeForReopen();
        keepBuffersOnClose(false);
    }
    try {
        load();
    } catch (...) {
        // Closed now: the controls must not show the rows they had.
        if (!controlsDisabled()) emit reset();
        throw;
    }
}

void Query::load() {
    sqlite3* h = q->handle();
    const QString source = q->sql.text();
    // Held here while it runs, so a handler that reopens this query meanwhile cannot free it.
    std::unique_ptr<Statement> owned;
    const bool reused = q->read && q->readHandle == h && q->readSource == source;
    if (reused) {
        // SQLite prepares it again by itself when the schema changed since. It was reset, its
        // bindings cleared, as the open that kept it ended.
        owned = std::move(q->read);
    } else {
        q->read.reset();
        q->opened = {};
        q->readText = jet::translate(source);
        owned = std::make_unique<Statement>(h, q->readText, true);
        q->readHandle = h;
        q->readSource = source;
    }
    const QString text = q->readText;
    Statement& st = *owned;
    q->bindRead(st, reused);

    sqlite3_stmt* s = st.get();
    // Opening runs the statement; one that returns no rows belongs to execSql.
    if (sqlite3_column_count(s) == 0) throw Error(QStringLiteral("此语句不返回记录, 不能打开:\n") + q->sql.text());
    // The first step prepares it again if the schema changed: its columns are read after it.
    bool row = st.step();
    const int reprepared = sqlite3_stmt_status(s, SQLITE_STMTSTATUS_REPREPARE, 0);
    Private::Shape& kept = q->opened;
    const bool known = reused && kept.known && kept.reprepared == reprepared;
    const int ncol = sqlite3_column_count(s);
    if (!known) {
        kept = {};
        kept.fields = QVector<FieldDef>(ncol);
        kept.declared = QVector<bool>(ncol, false);
        for (int c = 0; c < ncol; ++c) {
            kept.fields[c].name = QString::fromUtf8(sqlite3_column_name(s, c));
            if (const char* decl = sqlite3_column_decltype(s, c)) {
                kept.fields[c].type = typeOfDecl(QString::fromLatin1(decl), &kept.fields[c].size);
                kept.declared[c] = true;
            }
        }
        kept.uniqueNames = true;
        for (int c = 0; c < ncol && kept.uniqueNames; ++c)
            for (int o = 0; o < c && kept.uniqueNames; ++o)
                kept.uniqueNames = kept.fields[c].name.compare(kept.fields[o].name, Qt::CaseInsensitive) != 0;
    }
    const QVector<bool>& declared = kept.declared;
    // Captions and masks that a window set on a field outlive a reopen. Fields back in their
    // places under unique names are their own old fields; the copy is made only for a change,
    // from what the last open of a known shape gave (each of its fields is set from its own).
    bool inPlace = true;
    QVector<FieldDef> fields;
    if (known && kept.carried.size() == ncol && holdsFields(kept.carried)) {
        // The dataset still holds the very list the last open gave (a caption or mask set since
        // would have given it a copy of its own): every field is its own old field.
        fields = kept.carried;
    } else {
        inPlace = kept.uniqueNames && fieldCount() == ncol;
        for (int c = 0; c < ncol && inPlace; ++c)
            inPlace = fieldDef(c).name == kept.fields.at(c).name;
        const bool carry = known && inPlace && kept.carried.size() == ncol;
        fields = carry ? kept.carried : kept.fields;
        for (int c = 0; c < ncol; ++c) {
            const int old = inPlace ? c : fieldIndex(fields.at(c).name);
            if (old < 0 || old >= fieldCount()) continue;
            const FieldDef& was = fieldDef(old);
            if (fields.at(c).displayLabel != was.displayLabel || fields.at(c).displayFormat != was.displayFormat) {
                fields[c].displayLabel = was.displayLabel;
                fields[c].displayFormat = was.displayFormat;
            }
        }
    }

    // The cells go straight into the storage's column buffers.
    ColumnStore& store = beginLoad(ncol);
    // The storage classes seen decide the types of undeclared (computed) columns.
    std::vector<CellTarget>& targets = q->loadTargets;
    targets.resize(static_cast<size_t>(ncol));
    bool dates = false;
    for (int c = 0; c < ncol; ++c) {
        const bool date = declared[c] && fields.at(c).type == FieldType::DateTime;
        targets[size_t(c)] = CellTarget(store.column(c), date);
        dates = dates || date;
    }
    // Dates are read in the zone as it is now.
    if (dates) jet::noticeZoneChange();
    size_t count = 0;
    {
        // The connection's lock held across the rows: each step and cell read below then takes
        // it again as its owner, without an atomic exchange of its own.
        const ConnectionLock lock(h);
        CellRows rows(targets, count);
        for (; row; row = st.step()) {
            rows.makeRoomFor(count);
            pushCells(s, targets.data(), ncol, count);
            ++count;
        }
    }
    store.rowsPushed(count);
    endLoad();
    // Done, the statement lets go of the database and waits for the next open of its text.
    st.reset();
    q->read = std::move(owned);
    for (int c = 0; c < ncol; ++c) {
        if (declared[c]) continue;
        const int kinds = targets[size_t(c)].seen;
        if (kinds & 4)
            fields[c].type = FieldType::Text;
        else if (kinds & 2)
            fields[c].type = FieldType::Float;
        else if (kinds & 1)
            fields[c].type = FieldType::Integer;
        if (fields[c].type == FieldType::Float && (kinds & 1)) {
            ColumnStore::Column& col = store.column(c);
            for (size_t r = 0; r < count; ++r)
                if (col.kind[r] == ColumnStore::Int) {
                    const double x = double(col.slot[r]);
                    std::memcpy(&col.slot[r], &x, sizeof x);
                    col.kind[r] = ColumnStore::Real;
                }
        }
    }

    // Write-back target: worked out again only when the statement or the schema changed. A known
    // shape's is still in place: the open that made the shape known set both to the same.
    if (!known) {
        q->target = q->writeTarget(h, text, s, fields);
        // Kept when nothing in it depends on the rows read or on the moment of the open.
        kept.target = q->target;
        kept.reprepared = reprepared;
        kept.known = !declared.contains(false) && kept.constantDefaults;
    }
    kept.carried = kept.known && inPlace ? fields : QVector<FieldDef>();
    q->dropStatements();

    setFields(fields);
    // A sort over fields this result lacks does not carry over.
    const QString oldSort = sort();
    if (!oldSort.isEmpty()) {
        bool ok = true;
        for (const QString& part : oldSort.split(QLatin1Char(','), Qt::SkipEmptyParts))
            ok = ok && fieldIndex(part.simplified().section(QLatin1Char(' '), 0, 0)) >= 0;
        if (!ok) setSort(QString());
    }
    DataSet::open();
}

void Query::close() {
    q->dropStatements();
    DataSet::close();
}

int Query::execSql() {
    sqlite3* h = q->handle();
    Statement st(h, jet::translate(q->sql.text()));
    q->bindParams(st);
    // SQLite keeps the count of the last writing statement; one that wrote nothing reports 0.
    const sqlite3_int64 before = sqlite3_total_changes64(h);
    const int n = st.run();
    return sqlite3_total_changes64(h) == before ? 0 : n;
}

void Query::requery() {
    QVariantList key;
    QStringList keyNames;
    const int recNoWas = recNo();
    if (active() && !isEmpty()) {
        for (int c : q->target.keyCols) {
            keyNames << fieldDef(c).name;
            key << currentValue(c);
        }
    }
    disableControls();
    try {
        open();
        if (!keyNames.isEmpty() && locate(keyNames, key)) {
        } else if (recNoWas > 0) {
            setRecNo(recNoWas);
        }
    } catch (...) {
        enableControls();
        throw;
    }
    enableControls();
}

int Query::refreshRow(const QString& field, const QString& key, const RowPlace& comesBefore, int limit) {
    if (!active()) throw Error(QStringLiteral("数据集未打开"));
    const int keyCol = fieldIndex(field);
    if (keyCol < 0) throw Error(QStringLiteral("字段不存在: %1").arg(field));
    if (state() == State::Edit || state() == State::Insert) cancel();
    QString inner = q->readText.trimmed();
    while (inner.endsWith(QLatin1Char(';')))
        inner = inner.chopped(1).trimmed();
    QString name = fieldDef(keyCol).name;
    name.replace(QLatin1Char('"'), QLatin1String("\"\""));
    // The statement as it stands, narrowed to the one row: its condition, order and limit hold.
    // Held here while it runs, so a handler that refreshes again meanwhile cannot free it;
    // SQLite prepares it again by itself when the schema changed since.
    sqlite3* h = q->handle();
    const QString text = QStringLiteral("select * from (%1\n) where \"%2\"=:invfree_row_key").arg(inner, name);
    std::unique_ptr<Statement> owned;
    if (q->refresh && q->refreshHandle == h && q->refreshText == text) {
        owned = std::move(q->refresh);
        owned->reset();
    } else {
        q->refresh.reset();
        owned = std::make_unique<Statement>(h, text, true);
        q->refreshHandle = h;
        q->refreshText = text;
    }
    Statement& st = *owned;
    q->bindParams(st);
    st.bind(sqlite3_bind_parameter_index(st.get(), ":invfree_row_key"), key);
    const int ncol = sqlite3_column_count(st.get());
    if (ncol != fieldCount()) throw Error(QStringLiteral("重读的记录与数据集的字段不符"));
    jet::noticeZoneChange();
    const bool found = st.step();
    // A statement prepared again on that step may bring other columns.
    if (sqlite3_column_count(st.get()) != ncol) throw Error(QStringLiteral("重读的记录与数据集的字段不符"));
    const int stored = findStorageRow(keyCol, key);
    auto keep = [&] {
        st.reset();
        if (!q->refresh && q->refreshHandle == h) q->refresh = std::move(owned);
    };
    if (!found) {
        keep();
        if (stored >= 0) dropStorageRow(stored);
        return -1;
    }
    ColumnStore& store = cells();
    std::vector<CellTarget> targets;
    targets.reserve(static_cast<size_t>(ncol));
    for (int c = 0; c < ncol; ++c)
        targets.emplace_back(store.column(c), fieldDef(c).type == FieldType::DateTime);
    {
        size_t written = 0;
        CellRows rows(targets, written);
        rows.makeRoomFor(0);
        pushCells(st.get(), targets.data(), ncol, 0);
        written = 1;
    }
    store.rowsPushed(1);
    // Whole numbers in a column of fractions are fractions, as the opening made them.
    for (int c = 0; c < ncol; ++c) {
        ColumnStore::Column& col = *targets[size_t(c)].col;
        const size_t last = col.kind.size() - 1;
        if (fieldDef(c).type == FieldType::Float && col.kind[last] == ColumnStore::Int) {
            const double x = double(col.slot[last]);
            std::memcpy(&col.slot[last], &x, sizeof x);
            col.kind[last] = ColumnStore::Real;
        }
    }
    keep();
    if (stored >= 0) {
        replaceByLastRow(stored);
        return viewRowOf(stored);
    }
    int at = 0;
    try {
        const int n = storageCount();
        while (at < n && !comesBefore(*this, at))
            ++at;
    } catch (...) {
        // Not ours to tell: take back the row read for placing, and the caller shows the error.
        store.removeRow(store.rowCount() - 1);
        throw;
    }
    placeLastRow(at);
    if (limit > 0 && storageCount() > limit) dropStorageRow(storageCount() - 1);
    return at < storageCount() ? viewRowOf(at) : -1;
}

namespace {
Error notUpdatable() { return Error(QStringLiteral("此数据集不能修改")); }
} // namespace

void Query::writeInsert(QVector<QVariant>& values) {
    const Target& t = q->target;
    if (!t.valid()) throw notUpdatable();
    auto isNull = [](const QVariant& v) { return !v.isValid() || v.isNull(); };
    // Read through a const view: the values stay shared with the row until one is filled in.
    const QVector<QVariant>& in = values;
    // One statement per set of filled columns; appends of the same shape reuse it.
    QByteArray& shape = q->shape;
    shape.fill('0', t.cols.size());
    char* sp = shape.data();
    for (int c = 0; c < t.cols.size(); ++c)
        if (!t.cols[c].isEmpty() && !isNull(in[c])) sp[c] = '1';
    Private::InsertPlan* plan = &q->insertPlan(t);
    Statement& st = *plan->st;
    st.reset();
    for (int i = 0; i < plan->cols.size(); ++i)
        st.bind(i + 1, in[plan->cols[i]]);
    st.run();
    sqlite3* h = q->handle();
    if (t.rowidCol >= 0 && isNull(in[t.rowidCol])) values[t.rowidCol] = qint64(sqlite3_last_insert_rowid(h));
    for (int c = 0; c < t.cols.size(); ++c)
        if (sp[c] == '0' && c != t.rowidCol && !t.cols[c].isEmpty()) values[c] = t.defaults[c];
}

namespace {
// UTF-16 as UTF-8 (room for three bytes a unit); false at a surrogate, which the encoder reads.
bool plainUtf8(const char16_t* p, qsizetype n, char* out, int* bytes) {
    char* o = out;
    qsizetype i = 0;
#ifdef __SSE2__
    // Codes and numbers are ASCII: narrowed eight units at a time while no unit is above 0x7F.
    const __m128i high = _mm_set1_epi16(qint16(0xFF80)), zero = _mm_setzero_si128();
    for (; i + 8 <= n; i += 8, o += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, high), zero)) != 0xFFFF) break;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(o), _mm_packus_epi16(v, v));
    }
#endif
    for (; i < n; ++i) {
        const char16_t u = p[i];
        if (u < 0x80) {
            *o++ = char(u);
        } else if (u < 0x800) {
            *o++ = char(0xC0 | (u >> 6));
            *o++ = char(0x80 | (u & 0x3F));
        } else if ((u & 0xF800) == 0xD800) {
            return false;
        } else {
            *o++ = char(0xE0 | (u >> 12));
            *o++ = char(0x80 | ((u >> 6) & 0x3F));
            *o++ = char(0x80 | (u & 0x3F));
        }
    }
    *bytes = int(o - out);
    return true;
}
} // namespace

namespace {
enum class Bound { All, OtherShape, NoRoom, Unwritable };

// Binds the row's cells to the plan's parameters, the texts as UTF-8 in out (room bytes).
// OtherShape: a column the plan writes is empty; NoRoom: the texts need more than room.
Bound bindCells(Statement& st, const QVector<int>& bound, const ColumnStore& store, size_t row, char* out,
                size_t room) {
    sqlite3_stmt* stmt = st.get();
    const char* const end = out + room;
    for (int i = 0; i < bound.size(); ++i) {
        const ColumnStore::Column& col = store.column(bound[i]);
        const qint64 s = col.slot[row];
        int rc = SQLITE_OK;
        switch (col.kind[row]) {
        case ColumnStore::Null:
            return Bound::OtherShape;
        case ColumnStore::Other:
            return Bound::Unwritable;
        case ColumnStore::Int:
            rc = sqlite3_bind_int64(stmt, i + 1, s);
            break;
        case ColumnStore::Real:
            rc = sqlite3_bind_double(stmt, i + 1, col.real(row));
            break;
        case ColumnStore::Text: {
            const qsizetype n = ColumnStore::Column::textLength(s);
            if (size_t(end - out) < 3 * size_t(n)) return Bound::NoRoom;
            int bytes = 0;
            if (!plainUtf8(col.text(s), n, out, &bytes)) {
                st.bindText(i + 1, QStringView(col.text(s), n));
                break;
            }
            rc = sqlite3_bind_text(stmt, i + 1, out, bytes, SQLITE_STATIC);
            out += bytes;
            break;
        }
        default: { // Date
            if (end - out < 19) return Bound::NoRoom;
            const int n = col.dateText(row, out);
            if (n > 0) {
                rc = sqlite3_bind_text(stmt, i + 1, out, n, SQLITE_STATIC);
                out += n;
            } else if (n == 0) {
                rc = sqlite3_bind_null(stmt, i + 1);
            } else {
                st.bind(i + 1, col.value(row));
            }
        }
        }
        if (rc != SQLITE_OK) throw Error(sqliteError(sqlite3_db_handle(stmt)));
    }
    return Bound::All;
}
} // namespace

// The row straight from its cells: the same statement, values and filled-in cells as
// writeInsert over the row's values, without making them.
bool Query::writeInsertCells(int storageRow) {
    const Target& t = q->target;
    const ColumnStore& store = storage();
    const int ncol = int(t.cols.size());
    if (!t.valid() || store.columnCount() != ncol) return false;
    const size_t row = size_t(storageRow);
    // The filled columns: as bits while they fit one word, else as the shape's text.
    const bool wide = ncol > 64;
    QByteArray& shape = q->shape;
    char* sp = nullptr;
    quint64 mask = 0;
    Private::InsertPlan* found = nullptr;
    sqlite3* h = nullptr;
    // A row of the last row's shape is bound to the last statement at once: the columns that
    // row left empty are empty again, and each one it filled is seen filled as it is bound.
    bool known = !wide && q->lastPlan && q->lastMaskColumns == ncol;
    for (quint64 e = known ? q->lastEmpty : 0; e && known; e &= e - 1)
        known = store.column(std::countr_zero(e)).kind[row] == ColumnStore::Null;
    for (;; known = false) {
        if (known) {
            found = q->lastPlan;
            mask = q->lastMask;
        } else {
            if (wide) {
                if (shape.size() != ncol) shape.resize(ncol);
                sp = shape.data();
                std::memset(sp, '0', size_t(ncol));
            }
            mask = 0;
            size_t room = 1;
            for (const int c : t.written) {
                const ColumnStore::Column& col = store.column(c);
                switch (col.kind[row]) {
                case ColumnStore::Null:
                    continue;
                case ColumnStore::Other:
                    return false;
                case ColumnStore::Text:
                    room += 3 * size_t(ColumnStore::Column::textLength(col.slot[row]));
                    break;
                case ColumnStore::Date:
                    room += 19;
                    break;
                default:
                    break;
                }
                if (wide)
                    sp[c] = '1';
                else
                    mask |= quint64(1) << c;
            }
            if (!wide && q->lastPlan && q->lastMaskColumns == ncol && q->lastMask == mask) {
                found = q->lastPlan;
            } else {
                if (!wide) {
                    shape.resize(ncol);
                    char* out = shape.data();
                    for (int c = 0; c < ncol; ++c)
                        out[c] = (mask >> c & 1) ? '1' : '0';
                }
                found = &q->insertPlan(t);
                if (!wide) {
                    q->lastMask = mask;
                    q->lastMaskColumns = ncol;
                    quint64 empty = 0;
                    for (const int c : t.written)
                        if (!(mask >> c & 1)) empty |= quint64(1) << c;
                    q->lastEmpty = empty;
                }
            }
            if (room > q->bindRoom) {
                q->bindChars = std::make_unique<char[]>(room);
                q->bindRoom = room;
            }
        }
        // The last statement is dropped with its connection: while it is kept, it names the handle.
        h = known ? sqlite3_db_handle(found->st->get()) : q->handle();
        // Every parameter is bound below: the last row's need not be cleared.
        found->st->restart();
        // Worked out from the row, the statement's columns are all filled, with room for their
        // texts; a row taken for the last shape may turn out otherwise, and is worked out.
        const Bound b = bindCells(*found->st, found->cols, store, row, q->bindChars.get(), q->bindRoom);
        if (b == Bound::All) break;
        if (b == Bound::Unwritable || !known) return false; // the values' way writes any row
    }
    auto filled = [&](int c) { return wide ? sp[c] == '1' : (mask >> c & 1) != 0; };
    Statement& st = *found->st;
    while (st.step()) {
    }
    ColumnStore& cells = this->cells();
    if (t.rowidCol >= 0 && !filled(t.rowidCol))
        cells.column(t.rowidCol).setInt(row, qint64(sqlite3_last_insert_rowid(h)));
    for (const int c : t.defaulted)
        if (!filled(c)) cells.column(c).set(row, t.defaults[c]);
    return true;
}

namespace {
// " where ..." that finds the row the values were read from.
QString rowCondition(const Target& t, QVector<int>& cols) {
    cols.clear();
    QStringList parts;
    if (!t.keyCols.isEmpty()) {
        for (int c : t.keyCols) {
            parts << t.cols[c] + QStringLiteral(" is ?");
            cols << c;
        }
        return QStringLiteral(" where ") + parts.join(QStringLiteral(" and "));
    }
    for (int c = 0; c < t.cols.size(); ++c) {
        if (t.cols[c].isEmpty()) continue;
        // A date written in a shorter form elsewhere still finds its row; texts compare
        // exactly, so that of "Box" and "box" the row that was read is the one written.
        parts << (t.dates[c] ? QStringLiteral("datetime(%1) is datetime(?)").arg(t.cols[c])
                             : t.cols[c] + QStringLiteral(" is ? collate binary"));
        cols << c;
    }
    return QStringLiteral(" where rowid=(select rowid from %1 where %2 limit 1)")
        .arg(t.table, parts.join(QStringLiteral(" and ")));
}
} // namespace

void Query::writeUpdate(const QVector<QVariant>& before, QVector<QVariant>& after) {
    const Target& t = q->target;
    if (!t.valid()) throw notUpdatable();
    QStringList sets;
    QVector<int> setCols;
    for (int c = 0; c < t.cols.size(); ++c) {
        if (t.cols[c].isEmpty() || sameValue(before[c], after[c])) continue;
        sets << t.cols[c] + QStringLiteral("=?");
        setCols << c;
    }
    if (sets.isEmpty()) return;
    QVector<int> whereCols;
    const QString where = rowCondition(t, whereCols);
    Statement& st = q->cached(QStringLiteral("update %1 set %2").arg(t.table, sets.join(QLatin1Char(','))) +
                              where);
    int i = 1;
    for (int c : setCols)
        st.bind(i++, after[c]);
    for (int c : whereCols)
        st.bind(i++, before[c]);
    if (st.run() == 0) throw Error(QStringLiteral("要修改的记录已不存在或已被修改, 请刷新后重试。"));
}

void Query::writeDelete(const QVector<QVariant>& values) {
    const Target& t = q->target;
    if (!t.valid()) throw notUpdatable();
    QVector<int> whereCols;
    const QString where = rowCondition(t, whereCols);
    Statement& st = q->cached(QStringLiteral("delete from %1").arg(t.table) + where);
    int i = 1;
    for (int c : whereCols)
        st.bind(i++, values[c]);
    if (st.run() == 0) throw Error(QStringLiteral("要删除的记录已不存在或已被修改, 请刷新后重试。"));
}

} // namespace db
