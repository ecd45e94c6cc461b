#pragma once

#include <QStringList>
#include <QVariant>
#include <QVector>

struct sqlite3;

namespace db {

// The columns of a table as SQLite declares them, with the values of its constant defaults.
struct TableInfo {
    QStringList names;
    QStringList types;
    QStringList defaults;    // default expressions as declared
    QVector<int> pk;         // column positions, in key order
    QVector<bool> constant;  // per column: its default is a constant (a literal or null)
    QVector<QVariant> value; // per column: the constant default's value (invalid where not constant)
};

// Reads the table's columns; an unknown table gives no names.
TableInfo readTableInfo(sqlite3* h, const QString& table);

// A default the table declares as a constant: its value does not change between opens.
bool constantDefault(const QString& expr);

} // namespace db
