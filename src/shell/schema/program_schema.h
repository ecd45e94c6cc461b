#pragma once

#include "platform/db/connection.h"

#include <QString>

namespace shell {

// The schema of the program's database: the files of resources/schema and the table that
// marks a database as the program's own.
db::SchemaSource programSchema();

// The row of sp_xtbb that marks a database of this system and version.
inline const QString kSystemName = QStringLiteral("norvaleinvfree");
inline const QString kSystemVersion = QStringLiteral("V2.06.07");
bool isProgramIdentity(const QString& name, const QString& version);
// The login's test of the open database: its first sp_xtbb row names this system and version.
bool hasProgramIdentity(db::Connection& connection);

// Why the closed file at path may not become the program's database, or "" when it may:
// a regular file holding a whole database with the identity row, every table of the schema,
// every column the schema declares (of its kind) once opening has brought the file up to the
// schema, and no trigger or view that the schema does not make (they would run or answer
// inside the program). Nothing is written to the file.
QString databaseFileFault(const QString& path);

// The table or column of the schema that the open database lacks or declares as another kind,
// told for the user; "" when it has every one (or is not open).
QString columnFault(db::Connection& connection);

} // namespace shell
