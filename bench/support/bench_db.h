// What the database benchmarks share: a program database of their own, signed in as the
// administrator, and the raw SQLite calls they time the program against.
#pragma once

#include "platform/db/connection.h"
#include "shell/schema/program_schema.h"
#include "shell/sp_public_unit.h"

#include <sqlite3.h>

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace benchsupport {

inline void check(int rc, sqlite3* h) {
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(h));
        std::exit(1);
    }
}

inline void exec(sqlite3* h, const char* sql) { check(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), h); }

// The program's schema in a temporary folder, opened as the default connection; the program
// home points at the folder so nothing the windows write lands outside it.
struct ProgramDatabase {
    QTemporaryDir dir;
    db::Connection conn;
    explicit ProgramDatabase(const QString& mask = QStringLiteral("0.##")) {
        qputenv("INVFREE_HOME", dir.path().toUtf8());
        conn.setSchema(shell::programSchema());
        conn.open(dir.filePath(QStringLiteral("sp_data.pdb")));
        db::Connection::setDefaultConnection(&conn);
        sp_user = {QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
        sp_sz = {mask, mask, mask, 1};
    }
    ~ProgramDatabase() { db::Connection::setDefaultConnection(nullptr); }
    ProgramDatabase(const ProgramDatabase&) = delete;
    ProgramDatabase& operator=(const ProgramDatabase&) = delete;
};

} // namespace benchsupport
