#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

namespace signin {

// The account that ships with the system: it can be neither deleted, renamed nor given
// another profile. Compared exactly, letter case included.
inline const QString kBuiltInAccount = QStringLiteral("ADMINISTRADOR");

// Notice of a password that could not be hashed or written.
inline const QString kPasswordNotStored = QStringLiteral("No se pudo guardar la contraseña");

// The boxes of the sign-in and account windows take a text as missing when it sorts, by
// character code, at or before a run of 30 blanks: empty or blanks only, in practice.
bool isBlank(const QString& text);

// One row of `usuario`.
struct Account {
    QString name;      // Id_Usuario as stored
    QVariant password; // Contraseña: a hash, an old clear password, or NULL
    QString profile;   // Perfil
};

// The account of that name, the name compared without regard to letter case.
std::optional<Account> findAccount(const QString& name);
bool accountExists(const QString& name);

// Stores the hash of `clear` as the password of the account of that name. False (with the
// reason) when hashing fails or no row has the name.
bool storePassword(const QString& name, const QString& clear, QString* error = nullptr);

// The built-in account before its first password: it signs in by choosing one.
bool awaitsFirstPassword(const Account& account);

// Whether someone can sign in with the account as an administrator: its profile is the
// administrator's, its name can be chosen, and it awaits its first password or has one that
// a typed password can match.
bool canSignInAsAdministrator(const Account& account);
// Whether the accounts of `db` (its `usuario`) hold one canSignInAsAdministrator takes;
// without one nobody could restore a backup, make accounts or read the log again. Nothing,
// with the engine's reason, when they cannot be read.
std::optional<bool> administratorCanSignIn(QSqlDatabase db, QString* error = nullptr);

enum class SignInOutcome { UnknownUser, WrongPassword, FirstPassword, SignedIn };
struct SignInCheck {
    SignInOutcome outcome = SignInOutcome::UnknownUser;
    Account account;
};

// Checks a typed name and password against `usuario`. A good password kept in clear is
// replaced by its hash on the spot.
SignInCheck checkSignIn(const QString& name, const QString& password);

} // namespace signin
