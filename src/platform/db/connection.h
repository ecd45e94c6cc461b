#pragma once

#include "platform/db/error.h"

#include <QObject>
#include <QString>

struct sqlite3;

namespace db {

// The program's one database connection (the main window's ADOConnection1).
class Connection : public QObject {
    Q_OBJECT
public:
    explicit Connection(QObject* parent = nullptr);
    ~Connection() override;

    // Opens (creating schema and seed rows for a missing file; upgrading an older one).
    // A file that is not a database throws Error and is left untouched.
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
    Private* d;
};

} // namespace db
