#include "catalogue/EntriesEventLists.h"

#include "shell/TwinLists.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace catalogue {

void fillEventLists(QComboBox& List_pru, QComboBox& List_Pru_Trad, const QStringList& names)
{
    {
        // A combo box selects the first item added to it by itself; the handlers must
        // not run on a half-filled list.
        const QSignalBlocker holdList(List_pru);
        const QSignalBlocker holdTwin(List_Pru_Trad);
        shell::fillTwinLists(List_pru, List_Pru_Trad, names);
        List_pru.setCurrentIndex(-1);
        List_Pru_Trad.setCurrentIndex(-1);
    }
    // Selecting in an empty list does nothing.
    if (List_pru.count() > 0)
        List_pru.setCurrentIndex(0);
    if (List_Pru_Trad.count() > 0)
        List_Pru_Trad.setCurrentIndex(0);
}

void Rut_Car_Pru_Ins(QComboBox& List_pru, QComboBox& List_Pru_Trad, QWidget& List_Crono,
                     QWidget& Cronol, const EntriesCatalogueInput& input)
{
    List_Crono.setVisible(true);
    Cronol.setVisible(true);
    fillEventLists(List_pru, List_Pru_Trad, entriesEventNames(input));
}

} // namespace catalogue
