/*
 * Writes a MemTable's change log into a database table, running at most one statement per logged
 * row, in log order. Fields are first matched to table columns by name, and the inserts, deletes
 * and updates all build on that match. An error is thrown at once and leaves the earlier lines
 * written, so undoing them falls to the caller's transaction. The log is not cleared here;
 * mergeChangeLog does that.
 */
#include "platform/db/columns.h"
#include "platform/db/connection.h"
#include "platform/db/memtable.h"
#include "platform/db/schema.h"
#include "platform/db/statement.h"

#include <sqlite3.h>

namespace db {

namespace {
int indexOfName(const QStringList& names, const QString& name) {
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}
} // namespace

void MemTable::applyChanges(Connection& c, const QString& table, const QString& keyField) const {
    sqlite3* h = c.handle();
    if (!h) throw Error(QStringLiteral("数据库未连接"));
    const QStringList tableCols = schema::columns(h, table);
    if (tableCols.isEmpty()) throw Error(QStringLiteral("数据表不存在: %1").arg(table));
    const QStringList names = fieldNames();
    // Field positions that the table has, by the table's spelling.
    QVector<int> fields;
    QStringList cols;
    for (int f = 0; f < names.size(); ++f) {
        int tc = indexOfName(tableCols, names[f]);
        // Fields whose names differ only in case match the same column; the first one takes it, so
        // no column is listed twice.
        if (tc >= 0 && !cols.contains(tableCols[tc], Qt::CaseInsensitive)) {
            fields << f;
            cols << tableCols[tc];
        }
    }
    // key counts among the dataset's fields, keyCol among the matched columns. With fields memo,
    // id, qty and a table lacking memo, fields holds 1, 2 and cols holds id, qty: key is 1 but
    // keyCol is 0.
    const int key = indexOfName(names, keyField);
    const int keyCol = key < 0 ? -1 : indexOfName(cols, keyField);
    auto isNull = [](const QVariant& v) { return !v.isValid() || v.isNull(); };

    // Each statement is prepared once and reused for every line of its shape.
    Statement inserts[2]; // [0] with the key, [1] without it (the table numbers the row)
    Statement remover, updater;
    // Field positions in parameter order, filled once, when the statement they belong to is built.
    QVector<int> insertVals[2];
    QVector<int> updateVals;

    // Lines are bound from the storage's cells as they are: no row is copied out to be saved.
    const ColumnStore& store = storage();
    auto cell = [&](const LoggedRow& lr, int f) {
        // A deleted row has storageRow -1, so its values have to come from the log and never from
        // the store.
        return lr.deletedValues ? lr.deletedValues->value(f) : store.value(size_t(lr.storageRow), f);
    };
    auto bindCell = [&](Statement& st, int index, const LoggedRow& lr, int f) {
        if (lr.deletedValues) {
            st.bind(index, lr.deletedValues->value(f));
            return;
        }
        bindStoredCell(st, index, store.column(f), size_t(lr.storageRow));
    };

    for (const LoggedRow& lr : loggedRows()) {
        if (lr.kind == Change::Inserted) {
            // A new row without its key takes the table's autonumber.
            const int shape = keyCol >= 0 && isNull(cell(lr, fields[keyCol])) ? 1 : 0;
            Statement& st = inserts[shape];
            QVector<int>& vals = insertVals[shape];
            if (!st.valid()) {
                QStringList ins;
                for (int i = 0; i < fields.size(); ++i) {
                    if (shape == 1 && i == keyCol) continue;
                    ins << cols[i];
                    vals << fields[i];
                }
                // Three columns give ?,?,? here. No columns is a case of its own: the repeat count
                // would be -1, and SQLite writes such a row with default values.
                const QString marks = ins.isEmpty() ? QString()
                                                    : QStringLiteral("?") +
                                                          QStringLiteral(",?").repeated(int(ins.size()) - 1);
                st = Statement(h, ins.isEmpty() ? QStringLiteral("insert into %1 default values").arg(table)
                                                : QStringLiteral("insert into %1 (%2) values (%3)")
                                                      .arg(table, ins.join(QLatin1Char(',')), marks));
            } else {
                // SQLite takes new bindings only after a statement that has run is reset.
                st.reset();
            }
            for (int i = 0; i < vals.size(); ++i)
                bindCell(st, i + 1, lr, vals[i]);
            st.run();
            continue;
        }
        // Inserts manage without a key column, but deletes and updates have the key as their only
        // condition.
        if (keyCol < 0) throw Error(QStringLiteral("无法保存明细: 缺少关键字段 %1").arg(keyField));
        const QVariant keyValue = cell(lr, key);
        if (isNull(keyValue)) throw Error(QStringLiteral("无法保存明细: 关键字段 %1 为空").arg(keyField));
        if (lr.kind == Change::Deleted) {
            if (!remover.valid())
                remover = Statement(h, QStringLiteral("delete from %1 where %2=?").arg(table, cols[keyCol]));
            else
                remover.reset();
            remover.bind(1, keyValue);
            // The count is not looked at: a row that is already gone from the table is no error
            // for a delete.
            remover.run();
            continue;
        }
        if (!updater.valid()) {
            QStringList sets;
            for (int i = 0; i < fields.size(); ++i) {
                if (i == keyCol) continue;
                sets << cols[i] + QStringLiteral("=?");
                updateVals << fields[i];
            }
            // With no column besides the key there is nothing to set. updater stays unprepared, so
            // the next modified row comes through here again.
            if (sets.isEmpty()) continue;
            updater = Statement(h, QStringLiteral("update %1 set %2 where %3=?")
                                       .arg(table, sets.join(QLatin1Char(',')), cols[keyCol]));
        } else {
            updater.reset();
        }
        int n = 1;
        for (int f : updateVals)
            bindCell(updater, n++, lr, f);
        // The loop left n one past the set values: with two columns set, the key is parameter 3,
        // the last one in the text.
        updater.bind(n, keyValue);
        // Unlike a delete, an update that matches no row stops the save, as the line's values
        // would otherwise be lost unnoticed.
        if (updater.run() == 0)
            throw Error(QStringLiteral("要修改的明细已不存在: %1=%2").arg(keyField, keyValue.toString()));
    }
}

} // namespace db
