#pragma once

#include <QString>

namespace frames {

// The next number of a counter kept in sp_lsh under its key: the prefix and the counter of at
// least six digits ("RY000001"), skipping numbers the table already holds in that column. The
// counter row is made when missing. Runs in the caller's transaction, so a rolled-back save
// gives the number back. Throws db::Error when the counter cannot be read or written.
QString TakeSerialNumber(const QString& key, const QString& prefix, const QString& displayName,
                         const QString& table, const QString& column);

} // namespace frames
