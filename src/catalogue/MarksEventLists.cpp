/*
 * Shows both timing widgets whatever the input, then passes the names computed from the selectors
 * to the shared fill routine.
 */
#include "catalogue/MarksEventLists.h"

#include "catalogue/EntriesEventLists.h"

#include <QWidget>

namespace catalogue {

void Rut_Car_Pru_DetMar(QComboBox& List_pru, QComboBox& List_Pru_Trad, QWidget& List_Crono,
                        QWidget& Cronol, const MarksCatalogueInput& input)
{
    List_Crono.setVisible(true);
    Cronol.setVisible(true);
    fillEventLists(List_pru, List_Pru_Trad, marksEventNames(input));
}

} // namespace catalogue
