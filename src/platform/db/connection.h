#pragma once

#include "platform/db/error.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct sqlite3;

namespace db {

class Statement;
struct TableInfo;

// Where a database's schema comes from (see schema.h for the files' rules).
struct SchemaSource {
    QString directory;     // the folder of the *.sql files, e.g. a resource folder ":/schema"
    QString identityTable; // a table every database of the program has; "" accepts any database
};

// The program's one database connection (the main window's ADOConnection1).
class Connection : public QObject {
    Q_OBJECT
public:
    explicit Connection(QObject* parent = nullptr);
    ~Connection() override;

    // Used by the next open; without one a database opens with no schema of its own.
    void setSchema(const SchemaSource& source);
    SchemaSource schema() const;

    // Whether open runs SQLite's quick_check over the whole file first (the default). It reads
    // every page, so a start after a clean end goes without it.
    void setCheckOnOpen(bool check);
    bool checkOnOpen() const;

    // Opens (creating schema and seed rows for a missing file; upgrading an older one).
    // A file that is not a database, or lacks the identity table, throws Error and is left untouched.
    void open(const QString& path);
    void close();
    bool connected() const;
    QString path() const;

    void beginTrans();
    void commitTrans();
    void rollbackTrans();
    bool inTransaction() const;

    // Runs a statement without parameters (schema, maintenance).
    void exec(const QString& sql);
    // The statement of this text, prepared once while the file is open and handed out reset:
    // for a statement of the program's own text that runs again and again (a save's inserts).
    // It goes when the connection closes.
    Statement& kept(const QString& sql);
    sqlite3* handle() const;
    // The schema versions of the file and of the temporary tables in one number: kept
    // statements and column lists hold while it stays. Read through statements kept open,
    // and only again once a file's data changed or while a transaction is open.
    qint64 schemaVersion();
    // The columns of a table, read once per schema version and kept while the file is open.
    const TableInfo& tableInfo(const QString& table);

    // The connection queries use when none is given.
    static Connection* defaultConnection();
    static void setDefaultConnection(Connection* c);

signals:
    void opened();
    void closed();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Maintenance of whole database files. Each writes a temporary file beside its target and
// renames it into place, so the target is either the old file or the complete new one.
// A hook, when given, hears the name of each finished step; what it throws ends the work
// as a failure of that step would.
using StepHook = std::function<void(const QString& step)>;

// A consistent copy of the open database (SQLite's online backup) written to target.
void backupDatabase(Connection& source, const QString& target, const StepHook& hook = {});
// Rebuilds the closed file at path with VACUUM INTO; the old file stays until the checked
// copy replaces it. Steps: "vacuumed", "checked", "replaced".
void compactDatabaseFile(const QString& path, const StepHook& hook = {});
// Throws Error unless path is a SQLite database that passes its integrity check and, when
// identityTable is given, holds that table with at least one row. Opens it read-only.
void verifyDatabaseFile(const QString& path, const QString& identityTable = {});
// The rows of one statement on the closed file at path, every column as text (null as a
// null string). The file is opened read-only: nothing is written to it.
QList<QStringList> readDatabaseFile(const QString& path, const QString& sql);
// Copies a database file to target through a temporary name; the copy is verified (as
// verifyDatabaseFile, without identity) before it replaces target, unless verify is false.
void copyDatabaseFile(const QString& source, const QString& target, bool verify = true);
// Moves from over to, replacing to in one step.
void replaceFile(const QString& from, const QString& to);
// Opens the closed file at path once, so a journal or WAL that a crash left beside it is
// played back into it and removed: afterwards the file is whole on its own.
void settleDatabaseFile(const QString& path);
// The files SQLite keeps beside a database ("-journal", "-wal", "-shm").
QStringList sidecarSuffixes();

} // namespace db
