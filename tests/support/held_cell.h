#pragma once

#include <sqlite3.h>

#include <QByteArray>
#include <QString>
#include <QVariant>

// A cell of the statement's current row as SQLite holds it: a whole number, a fraction, the
// text as UTF-8 reads, the bytes of a blob, or no value.
inline QVariant heldCell(sqlite3_stmt* s, int c) {
    switch (sqlite3_column_type(s, c)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(s, c)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(s, c));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(s, c)), sqlite3_column_bytes(s, c)));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)),
                                          sqlite3_column_bytes(s, c)));
    default:
        return QVariant();
    }
}
