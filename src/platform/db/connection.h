#pragma once

#include "platform/db/error.h"

#include <QObject>
#include <QString>

#include <memory>

struct sqlite3;

namespace db {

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
    sqlite3* handle() const;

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

} // namespace db
