/*
 * Owns the single tournament window and passes other windows' requests on to it. Saving and
 * repairing go through formTor(), which creates the window when needed, while currentTournament
 * and programmeStored only consult one that already exists.
 */
#include "tournaments/CurrentTournament.h"

#include "tournaments/FormTor.h"

#include <QPointer>

namespace tournaments {
namespace {

QPointer<FormTor>& instance()
{
    // QPointer turns null when the window is deleted, so the next formTor() creates a new one.
    static QPointer<FormTor> window;
    return window;
}

} // namespace

FormTorState& FormTorVars()
{
    static FormTorState vars;
    return vars;
}

FormTor& formTor()
{
    auto& window = instance();
    if (!window) {
        window = new FormTor;
        // Loaded after `window` is set, so a formTor() call made during load() finds this window.
        window->load();
    }
    return *window;
}

void unloadFormTor()
{
    delete instance().data();
}

Tournament currentTournament()
{
    if (FormTor* window = instance())
        return window->current();
    return {};
}

bool saveProgramme(const QString& programme)
{
    FormTor& window = formTor();
    window.setProgramme(programme);
    return window.Rut_Guardar();
}

void programmeStored(const QString& key, const QString& programme)
{
    FormTor* window = instance();
    if (window && window->current().id_tor == key)
        window->setProgramme(programme);
}

bool saveCurrentTournament()
{
    return formTor().Rut_Guardar();
}

std::vector<RepairFailure> repairAllTournaments(const std::function<void(int, int)>& progress)
{
    FormTor& window = formTor();
    window.listAllTournaments();
    return window.Rep_Tor_Tod(progress);
}

} // namespace tournaments
