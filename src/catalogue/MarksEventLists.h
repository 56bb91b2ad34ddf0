#pragma once

#include "catalogue/MarksCatalogue.h"

class QComboBox;
class QWidget;

namespace catalogue {

// The marks browser's event list for its indoor box, category and sex, filled and
// selected as fillEventLists does. Shows the timing list and its label; the caller's
// timing rule (Rut_Tip_Pru_DetMar) then hides them again for an event that is not timed.
void Rut_Car_Pru_DetMar(QComboBox& List_pru, QComboBox& List_Pru_Trad, QWidget& List_Crono,
                        QWidget& Cronol, const MarksCatalogueInput& input);

} // namespace catalogue
