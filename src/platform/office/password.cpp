/*
 * Turns passwords into Argon2id hash texts and checks typed ones against them through libsodium.
 * Both entry points first initialise the library and throw if that fails. Checking filters the
 * stored text by length and requested cost before any hashing starts, so a refused text costs next
 * to nothing.
 */
#include "platform/office/password.h"

#include <QByteArrayList>

#include <sodium.h>

#include <stdexcept>

namespace office {

namespace {
void ensureSodium() {
    // sodium_init() returns 1 when the library is already set up, so only a negative result is a
    // failure.
    static const bool ok = sodium_init() >= 0;
    if (!ok) throw std::runtime_error("libsodium could not be initialised");
}

// The cost a stored hash asks for ("$argon2id$v=19$m=65536,t=2,p=1$salt$hash") is read from
// the row itself; an edited row must not make each check take seconds and gigabytes.
bool costWithinOurs(const QByteArray& hash) {
    // The text starts with '$', so parts[0] is empty and the example above gives six parts with
    // the cost in parts[3].
    const QList<QByteArray> parts = hash.split('$');
    if (parts.size() < 6) return false;
    const QList<QByteArray> params = parts[3].split(',');
    if (params.size() != 3) return false;
    // The hash states memory in KiB, the constant is in bytes. These are upper bounds: a cheaper
    // hash still passes.
    const unsigned long long limits[] = {crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024,
                                         crypto_pwhash_OPSLIMIT_INTERACTIVE, 1};
    const char keys[] = {'m', 't', 'p'};
    for (int i = 0; i < 3; ++i) {
        const QByteArray& p = params[i];
        if (p.size() < 3 || p[0] != keys[i] || p[1] != '=') return false;
        bool ok = false;
        const qulonglong v = p.mid(2).toULongLong(&ok);
        if (!ok || v == 0 || v > limits[i]) return false;
    }
    return true;
}

} // namespace

QString hashPassword(const QString& plain) {
    ensureSodium();
    const QByteArray utf8 = plain.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(out);
}

bool verifyPassword(const QString& typed, const QString& stored) {
    ensureSodium();
    const QByteArray hash = stored.toLatin1();
    if (hash.isEmpty() || hash.size() >= crypto_pwhash_STRBYTES || !costWithinOurs(hash)) return false;
    const QByteArray utf8 = typed.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size())) == 0;
}

} // namespace office
