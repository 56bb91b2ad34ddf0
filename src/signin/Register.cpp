/*
 * Hands the shell one function per window; a window is built when its function is called, not at
 * registration.
 */
#include "signin/Register.h"

#include "platform/seams/Seams.h"
#include "shell/Launchers.h"
#include "shell/StartUp.h"
#include "signin/FormAce.h"
#include "signin/FormCamCon.h"
#include "signin/FormIng.h"
#include "signin/FormUsu.h"
#include "signin/FormVis.h"
#include "signin/SignedIn.h"

namespace signin {
namespace {

// Each call builds a fresh window, loads it before showing it and destroys it once execModal
// returns.
template <typename Window> void showModal()
{
    Window window;
    window.load();
    platform::seams::execModal(window);
}

} // namespace

void registerWindows()
{
    shell::setLoginWindow(&showModal<FormIng>);
    shell::registerMenuAction(QStringLiteral("CamContra"), &showModal<FormCamCon>);
    shell::registerMenuAction(QStringLiteral("Acer"), &showModal<FormAce>);
    // The security windows open for administrators only, whoever calls.
    shell::registerMenuAction(QStringLiteral("Usuar"), [] {
        // Checked at each call, so it follows who is signed in then; for others nothing opens.
        if (isAdministrator())
            showModal<FormUsu>();
    });
    shell::registerMenuAction(QStringLiteral("VisSuc"), [] {
        if (isAdministrator())
            showModal<FormVis>();
    });
}

} // namespace signin
