#pragma once

#include "reports/ListingText.h"

namespace reports {

// "Torneos Cargados" (Rep_Tor_Car): a numbered block for each real tournament (never the
// pseudo tournament of a hand-entered mark), in order of start date, with its name,
// place, dates, levels, organiser and supervisor, category flags and participant totals
// (an empty flag or total shows "-"), then the count of tournaments. Values print as
// stored; only the labels are translated. No tournament: nothing at all.
ListingText loadedTournaments();

} // namespace reports
