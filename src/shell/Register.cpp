#include "shell/Register.h"

#include "platform/seams/Seams.h"
#include "shell/FormMenWindow.h"
#include "shell/FormPer.h"
#include "shell/Launchers.h"
#include "shell/Translation.h"

namespace shell {

void registerWindows()
{
    registerMenuAction(QStringLiteral("Perso"), [] {
        FormPer window(FormMenWindow::loadedInstance());
        platform::seams::execModal(window);
    });
}

} // namespace shell
