#include "athletes/Register.h"

#include "athletes/FormAtle.h"
#include "platform/seams/Seams.h"
#include "shell/FormMenState.h"
#include "shell/Launchers.h"

#include <QPointer>

namespace athletes {
namespace {

QPointer<FormAtle>& instance()
{
    static QPointer<FormAtle> window;
    return window;
}

} // namespace

FormAtle& formAtle()
{
    if (!instance())
        instance() = new FormAtle;
    return *instance();
}

bool isFormAtleLoaded()
{
    return !instance().isNull();
}

void unloadFormAtle()
{
    delete instance().data();
    instance().clear();
}

void registerWindows()
{
    shell::registerMenuAction(QStringLiteral("Atl"), [] {
        FormAtle& window = formAtle();
        shell::FormMen().AuxAtl = 10;
        shell::FormMen().AuxTabla = QStringLiteral("xxxxxxxxxxxxx");
        window.Rut_Carg_FormAtle();
        // Closed by the user: the window is unloaded; a pick (accept) keeps it loaded.
        if (platform::seams::execModal(window) != QDialog::Accepted)
            unloadFormAtle();
    });
    shell::registerUnload(QStringLiteral("FormAtle"), unloadFormAtle);
}

} // namespace athletes
