#pragma once

#include <QString>

namespace signin {

// The signed-in user, kept from the good sign-in to the end of the run (FormIng.Per and
// FormIng.usu): other windows read them here.
struct SignedInUser {
    QString Per; // profile as stored: "Administrador" or "Limitado"; empty before sign-in
    QString usu; // account name as stored (not as typed); empty before sign-in
};

const SignedInUser& signedInProfile();

// Records the user for the whole program: here, in the user column of the event log and
// in the main window's usuario_login.
void recordSignedIn(const QString& usu, const QString& profile);

// Nobody signed in (tests).
void resetSignedIn();

// Profiles fail closed: only "Administrador" reaches the security features; any other
// stored value counts as "Limitado".
bool isAdministratorProfile(const QString& profile);
bool isAdministrator();

} // namespace signin
