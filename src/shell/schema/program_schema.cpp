#include "shell/schema/program_schema.h"

namespace shell {

db::SchemaSource programSchema() { return {QStringLiteral(":/schema"), QStringLiteral("sp_xtbb")}; }

} // namespace shell
