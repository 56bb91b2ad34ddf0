/*
 * Turns passwords into Argon2 strings with libsodium and checks typed passwords against stored
 * values, which may be such hashes or clear text. isPasswordHash decides between the two for both
 * verifyPassword and canBeMatched. Whatever needs the library goes through sodiumReady first and
 * reports failure if it could not start.
 */
#include "signin/Passwords.h"

#include <mutex>
#include <sodium.h>

namespace signin {
namespace {

bool sodiumReady()
{
    static std::once_flag once;
    static bool ready = false;
    // sodium_init returns 1 when the library was already initialised, so only a negative result is
    // a failure. It is tried once, and a failure lasts for the rest of the run.
    std::call_once(once, [] { ready = sodium_init() >= 0; });
    return ready;
}

// A clear password is at most 10 characters: the prefix alone is that long.
constexpr qsizetype kLongestClearPassword = 10;

} // namespace

// An empty result means failure, for instance too little memory. The salt is random, so equal
// passwords give different strings and only verifyPassword can compare them.
QString hashPassword(const QString& clear)
{
    if (!sodiumReady())
        return {};
    const QByteArray bytes = clear.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QString::fromLatin1(out);
}

bool isPasswordHash(const QString& stored)
{
    // The length matters: "$argon2abc" has ten characters and is still read as a clear password.
    return stored.size() > kLongestClearPassword && stored.startsWith(QLatin1String("$argon2"));
}

bool verifyPassword(const QString& typed, const QVariant& stored)
{
    if (typed.isEmpty() || stored.isNull())
        return false;
    const QString text = stored.toString();
    if (text.isEmpty())
        return false;
    const QByteArray typedBytes = typed.toUtf8();
    if (!isPasswordHash(text)) {
        const QByteArray clearBytes = text.toUtf8();
        // The sizes are compared first because sodium_memcmp reads the same number of bytes from
        // both.
        return clearBytes.size() == typedBytes.size() &&
               sodium_memcmp(clearBytes.constData(), typedBytes.constData(),
                             static_cast<size_t>(clearBytes.size())) == 0;
    }
    if (!sodiumReady())
        return false;
    const QByteArray hash = text.toLatin1();
    return crypto_pwhash_str_verify(hash.constData(), typedBytes.constData(),
                                    static_cast<unsigned long long>(typedBytes.size())) == 0;
}

bool canBeMatched(const QVariant& stored)
{
    const QString text = stored.isNull() ? QString() : stored.toString();
    if (text.isEmpty())
        return false;
    if (!isPasswordHash(text))
        return text.size() <= kLongestClearPassword;
    if (!sodiumReady())
        return false;
    // -1 is the hashing's word for a string it cannot read; 0 or 1 read it.
    const QByteArray hash = text.toLatin1();
    return crypto_pwhash_str_needs_rehash(hash.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != -1;
}

} // namespace signin
