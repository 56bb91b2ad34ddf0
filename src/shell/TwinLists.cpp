#include "shell/TwinLists.h"

#include "shell/FormMenState.h"
#include "shell/Translation.h"

#include <QComboBox>

namespace shell {
namespace {

const QString kFilling = QStringLiteral("XXXXX");
const QString kIdle = QStringLiteral("VISTXT");

void addLastTranslated(QComboBox& spanishList, QComboBox& twin, bool showIt)
{
    FormMen().AuxVisTxt = kFilling;
    spanishList.setCurrentIndex(spanishList.count() - 1);
    const QString translated = Rut_Traducir_Texto(spanishList.currentText());
    twin.addItem(translated);
    if (showIt)
        twin.setCurrentIndex(twin.count() - 1);
    FormMen().AuxVisTxt = kIdle;
}

} // namespace

void Rut_Trad_Pru(QComboBox& twin, const QString& eventName)
{
    if (isSpanishInterface())
        return;
    FormMen().AuxVisTxt = kFilling;
    twin.addItem(Rut_Traducir_Texto(eventName));
    FormMen().AuxVisTxt = kIdle;
}

void Rut_Trad_Cat(QComboBox& spanishList, QComboBox& twin)
{
    if (isSpanishInterface())
        return;
    addLastTranslated(spanishList, twin, false);
}

void Rut_Trad_Crono(QComboBox& spanishList, QComboBox& twin)
{
    if (isSpanishInterface())
        return;
    addLastTranslated(spanishList, twin, true);
}

void fillTwinLists(QComboBox& list, QComboBox& twin, const QStringList& spanishItems)
{
    const QString guard = FormMen().AuxVisTxt;
    FormMen().AuxVisTxt = kFilling;
    list.clear();
    twin.clear();
    for (const QString& item : spanishItems) {
        list.addItem(item);
        Rut_Trad_Pru(twin, item);
        FormMen().AuxVisTxt = kFilling;
    }
    FormMen().AuxVisTxt = guard;
}

} // namespace shell
