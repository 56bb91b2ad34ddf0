#include "tournaments/Register.h"

#include "platform/seams/Seams.h"
#include "shell/Launchers.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/FormDat.h"
#include "tournaments/FormTor.h"

namespace tournaments {

void openTournamentWindow()
{
    FormTor& window = formTor();
    window.load();
    platform::seams::execModal(window);
}

void registerWindows()
{
    shell::registerMenuAction(QStringLiteral("tor"), openTournamentWindow);
    shell::registerReferenceTableEditor([](int code) { openReferenceTableEditor(code); });
    shell::registerReferencePicker([](int code) { return pickReferenceValue(code); });
    shell::registerUnload(QStringLiteral("FormTor"), unloadFormTor);
}

} // namespace tournaments
