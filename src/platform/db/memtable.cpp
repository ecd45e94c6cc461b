/*
 * Keeps a table's rows in memory and notes, for each touched row, its one net change since the log
 * was last cleared. The rows themselves live in the DataSet base; the write methods log a bookmark
 * and a kind, and copy values for deleted rows alone. changes() and loggedRows() later turn
 * bookmarks back into storage rows, so an inserted or modified row is read as it stands then. log
 * and index form one state: each entry's position must equal its row's value in index.
 */
#include "platform/db/memtable.h"

#include <QHash>

namespace db {

struct MemTable::Private {
    QVector<FieldDef> defs;
    // Log since load, in the order rows were first touched.
    struct Entry {
        Bookmark row;
        Change::Kind kind;
        // Filled for Deleted alone; the other kinds are read from storage when asked for.
        QVector<QVariant> deletedValues;
    };
    QVector<Entry> log;
    QHash<Bookmark, int> index; // row -> position in log

    void clear() {
        log.clear();
        index.clear();
    }
};

MemTable::MemTable(QObject* parent) : DataSet(parent), m(std::make_unique<Private>()) {}

MemTable::~MemTable() = default;

void MemTable::addField(const QString& name, FieldType type, int size, const QString& label) {
    FieldDef f;
    f.name = name;
    f.type = type;
    f.size = size;
    f.displayLabel = label;
    m->defs.push_back(f);
}

void MemTable::setFieldDefs(const QVector<FieldDef>& defs) { m->defs = defs; }

void MemTable::createDataSet() {
    if (!m->defs.isEmpty()) setFields(m->defs);
    setRows({});
    m->clear();
    open();
}

void MemTable::emptyDataSet() {
    if (state() == State::Edit || state() == State::Insert) cancel();
    setRows({});
    m->clear();
    open();
}

void MemTable::loadFrom(const DataSet& source) {
    // Fields taken from a first source stay in defs, so a later load from another source keeps
    // them unless setFieldDefs replaces them.
    if (m->defs.isEmpty()) {
        for (int i = 0; i < source.fieldCount(); ++i)
            m->defs.push_back(source.fieldDef(i));
    }
    setFields(m->defs);
    // map[c] is where field c sits in the source, looked up by name, so the two may order their
    // fields differently.
    QVector<int> map(m->defs.size());
    for (int c = 0; c < m->defs.size(); ++c)
        map[c] = source.fieldIndex(m->defs[c].name);
    loadRowsOf(source, map);
    m->clear();
    open();
}

QVector<MemTable::Change> MemTable::changes() const {
    QVector<Change> out;
    out.reserve(m->log.size());
    for (const auto& e : m->log) {
        Change c{e.kind, {}};
        if (e.kind == Change::Deleted) {
            c.values = e.deletedValues;
        } else {
            int s = storageRowOf(e.row);
            if (s < 0) continue;
            c.values = storageRow(s);
        }
        out.push_back(std::move(c));
    }
    return out;
}

// Like changes() but copies no rows: deletedValues points into the log, so the result holds only
// until the log next changes.
std::vector<MemTable::LoggedRow> MemTable::loggedRows() const {
    std::vector<LoggedRow> out;
    out.reserve(size_t(m->log.size()));
    for (const auto& e : m->log) {
        if (e.kind == Change::Deleted) {
            out.push_back({e.kind, -1, &e.deletedValues});
            continue;
        }
        const int s = storageRowOf(e.row);
        if (s >= 0) out.push_back({e.kind, s, nullptr});
    }
    return out;
}

void MemTable::mergeChangeLog() { m->clear(); }

// The row being written is the current row, so its bookmark names it in the log.
void MemTable::writeInsert(QVector<QVariant>&) {
    Bookmark b = bookmark();
    if (m->index.contains(b)) return;
    m->index.insert(b, int(m->log.size()));
    m->log.push_back({b, Change::Inserted, {}});
}

void MemTable::writeUpdate(const QVector<QVariant>&, QVector<QVariant>&) {
    Bookmark b = bookmark();
    if (m->index.contains(b)) return; // inserted or already modified: the log reads the row as it is now
    m->index.insert(b, int(m->log.size()));
    m->log.push_back({b, Change::Modified, {}});
}

// Folds the delete into the row's entry: insert then delete leaves nothing, update then delete
// becomes one Deleted entry in the old place, and an untouched row gets a new entry.
void MemTable::writeDelete(const QVector<QVariant>& values) {
    Bookmark b = bookmark();
    auto it = m->index.find(b);
    if (it != m->index.end()) {
        int pos = *it;
        if (m->log[pos].kind == Change::Inserted) {
            // Never stored: nothing to undo in the table.
            m->log.remove(pos);
            m->index.erase(it);
            // Entries behind the removed one moved down: with pos 1, a row indexed at 2 is now at
            // 1.
            for (auto& p : m->index)
                if (p > pos) --p;
            return;
        }
        m->log[pos].kind = Change::Deleted;
        m->log[pos].deletedValues = values;
        return;
    }
    m->index.insert(b, int(m->log.size()));
    m->log.push_back({b, Change::Deleted, values});
}

} // namespace db
