#include "athletes/Register.h"

#include "athletes/EntriesLink.h"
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
    if (instance() && entriesWindowLoaded())
        if (const auto& handBack = entriesLink().pickerClosed)
            handBack();
    delete instance().data();
    instance().clear();
}

bool openPicker(int mode, PickerCaller caller, const std::function<void(FormAtle&)>& beforeShowing)
{
    FormAtle& window = formAtle();
    shell::FormMen().AuxAtl = mode;
    window.setCaller(std::move(caller));
    window.Rut_Carg_FormAtle();
    if (beforeShowing)
        beforeShowing(window);
    window.focusOpeningBox();
    if (platform::seams::execModal(window) == QDialog::Accepted)
        return true;
    unloadFormAtle();
    return false;
}

void registerWindows()
{
    shell::registerMenuAction(QStringLiteral("Atl"), [] {
        shell::FormMen().AuxTabla = QStringLiteral("xxxxxxxxxxxxx");
        openPicker(10, {});
    });
    shell::registerUnload(QStringLiteral("FormAtle"), unloadFormAtle);
}

} // namespace athletes
