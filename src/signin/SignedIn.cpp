/*
 * Keeps one process-wide user record, written by recordSignedIn() and read by isAdministrator(),
 * which answers false while the profile is empty.
 */
#include "signin/SignedIn.h"

#include "shell/FormMenState.h"

namespace signin {
namespace {

SignedInUser& user()
{
    static SignedInUser u;
    return u;
}

} // namespace

const SignedInUser& signedInProfile()
{
    return user();
}

void recordSignedIn(const QString& usu, const QString& profile)
{
    // Per is declared first, so the profile leads, the reverse of the parameters.
    user() = {profile, usu};
    shell::FormMen().usu = usu;
    shell::FormMen().usuario_login = usu;
}

void resetSignedIn()
{
    recordSignedIn({}, {});
}

bool isAdministratorProfile(const QString& profile)
{
    return profile == QLatin1String("Administrador");
}

bool isAdministrator()
{
    return isAdministratorProfile(user().Per);
}

} // namespace signin
