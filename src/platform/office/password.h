#pragma once

#include <QString>

namespace office {

// A stored password is a one-way Argon2id hash (self-describing text with its own salt),
// so two hashes of one password differ and nothing can turn a stored value back into text.
QString hashPassword(const QString& plain);
// True when typed is the password the stored hash was made from. A stored value that is
// not a hash of ours never verifies.
bool verifyPassword(const QString& typed, const QString& stored);

} // namespace office
