#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace db {
enum class FieldType;
}

namespace db::schema {

// A schema is a folder of *.sql files (the program's are resources), one file per area.
// A file's "create table if not exists" statements create missing tables and
// add the columns an existing table lacks; nothing is ever dropped. Other statements
// (indexes, idempotent inserts) run with them. Files named "*_seed.sql" run once,
// after all schema files, when the database file is created. Files run in name order.
// A table's key belongs in the file that first creates it: a later file (or version) can
// add plain columns with constant defaults, not keys or unique columns.
//
// Conventions: text "TEXT(n) COLLATE NOCASE", numbers "REAL", whole numbers "INTEGER",
// autonumbers "INTEGER PRIMARY KEY AUTOINCREMENT", dates "DATETEXT" (text
// "yyyy-MM-dd HH:mm:ss"), flags 'Y'/'N' text.

// Brings the database up to the schema files; seeds too when created, and the catalogue
// seeds (*_catalog_seed.sql, matched by key) with every upgrade. One transaction. The
// database keeps a mark of the files it was last brought up to (its user_version): while the
// files are the same nothing runs and false is returned.
bool upgrade(sqlite3* handle, bool created, const QString& directory);

// The mark of the schema files in directory (names and contents), never 0; a resource
// folder (":/...") is read once a process, or not at all once its mark is remembered.
int filesMark(const QString& directory);
// The mark of a resource folder as the build worked it out from the same files; folders on
// disk and 0 are ignored.
void rememberFilesMark(const QString& directory, int mark);
// The mark the database was last brought up to; 0 when never.
int appliedMark(sqlite3* handle);

// Applies one script the same way (used by upgrade and by tests).
void applyScript(sqlite3* handle, const QString& script);

// The tables the schema files in directory create, in file order, each once. Seeds and
// temporary tables are not among them.
QStringList tables(const QString& directory);

// Column names of a table as the database has them (empty when the table is missing).
QStringList columns(sqlite3* handle, const QString& table);

// The first table or column of the schema files in directory, in their order, that a database
// lacks, or a column it declares as another kind of field (see typeOfDecl): what the program
// reads there fails or reads wrong. Columns a database has beyond the schema's do not count.
struct Lacking {
    QString table;
    QString column;         // empty: the whole table is missing
    bool wrongKind = false; // the column is there, declared as another kind
    QString declared;       // its declared type then
    explicit operator bool() const { return !table.isEmpty(); }
};
// In the open database, as it is.
Lacking lacking(sqlite3* handle, const QString& directory);

// A table of the schema files with the columns that lacking looks for: every column the files
// declare for it (a later file adds those it names beyond an earlier one's) and its declared
// type, read from the files' text in file order, with the kind of each type (typeOfDecl).
struct DeclaredTable {
    QString table;
    QStringList columns, types;
    QList<FieldType> kinds;
};
QList<DeclaredTable> declaredTables(const QString& directory);
// What lacking checks for directory: the columns remembered for a resource folder, else its
// declared tables.
QList<DeclaredTable> checkedTables(const QString& directory);
// One column of them as the build writes them into the program: UTF-8 names and type, and the
// type's kind (a FieldType). A table's columns follow each other.
struct BuiltColumn {
    const char* table;
    const char* column;
    const char* type;
    int kind;
};
// The columns of a resource folder as the build worked them out from the same files, so that
// no start parses them; folders on disk are ignored.
void rememberDeclaredColumns(const QString& directory, const BuiltColumn* columns, int count);
// In the closed file at path as opening it would leave it: its tables, without their rows, are
// made again in memory and brought up to directory there (so an older file lacks only what the
// upgrade cannot add). Throws Error when they cannot be made or brought up. Nothing is written
// to the file.
Lacking lackingOnceOpened(const QString& path, const QString& directory);

} // namespace db::schema
