#pragma once

#include "platform/db/connection.h"

namespace shell {

// The schema of the program's database: the files of resources/schema and the table that
// marks a database as the program's own.
db::SchemaSource programSchema();

} // namespace shell
