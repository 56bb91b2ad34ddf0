#pragma once

#include "results/HeightsWeights.h"

namespace marks {

// The hurdle heights or implement weights the marks browser offers for an event (Spanish
// catalogue name), a sex ("M", "F") and a category ("Mayores" .. "U12"): items, the
// proposal and the caption ("Altura", "Peso"). The label is None exactly when the list is
// hidden; a shown list may offer nothing ("400 C/V" of "U16"). Values are the texts the
// event rows store, never numbers: "0.76 Mts" and "0.762 Mts" differ.
results::ImplementList heightsAndWeights(const QString& event, const QString& sex,
                                         const QString& category);

} // namespace marks
