#include "shell/Register.h"

#include "platform/seams/Seams.h"
#include "platform/workbook/ReadMessages.h"
#include "shell/FormMenWindow.h"
#include "shell/FormPer.h"
#include "shell/Launchers.h"
#include "shell/Translation.h"

namespace shell {

void registerWindows()
{
    // The workbook readers' refusals as every message is shown: their keys translated,
    // the file and the limit put in afterwards.
    platform::workbook::messages::setMessageText(&messageText);
    registerMenuAction(QStringLiteral("Perso"), [] {
        FormPer window(FormMenWindow::loadedInstance());
        platform::seams::execModal(window);
    });
}

} // namespace shell
