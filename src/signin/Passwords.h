#pragma once

#include <QString>
#include <QVariant>

namespace signin {

// Passwords are kept as Argon2id hash strings (libsodium's crypto_pwhash_str), never in
// clear. A database received from an older installation may still hold clear passwords;
// they verify by exact comparison until the account's next good sign-in stores a hash.

// The hash string of `clear`; empty when hashing fails (out of memory).
QString hashPassword(const QString& clear);

// True when `stored` is a hash string rather than a password kept in clear.
bool isPasswordHash(const QString& stored);

// Whether `typed` is the password `stored` stands for. A missing (NULL) or empty stored
// value and an empty typed password never verify.
bool verifyPassword(const QString& typed, const QVariant& stored);

// Whether some password typed in the sign-in's box (ten characters at most) can verify
// against `stored`: a clear password that short, or a hash string whose form the hashing
// reads.
bool canBeMatched(const QVariant& stored);

} // namespace signin
