#pragma once

#include <QString>

namespace db {

// The table a statement reads when its text is a plain "select [cols|*] from t [alias]
// [where ...] [order by ...] [limit ...]" without distinct, join, grouping or a set
// operation: the one table its rows can be written back to. Its "from" is the one outside
// brackets, quotes and comments. Empty otherwise.
QString singleTableOf(const QString& sql);

// The n of the first "(n)" in a declared column type ("VARCHAR(20)" 20); 0 without one.
int declaredSize(const QString& decl);

enum class FieldType;
// The type a column of this declared type reads as ("DATETEXT" a date, "TEXT(100)" text);
// size, when given, gets its declared size.
FieldType typeOfDecl(const QString& decl, int* size = nullptr);

} // namespace db
