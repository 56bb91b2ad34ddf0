#pragma once

#include <QString>

namespace reports {

// A whole results report (all days, every record, no record limit) counts the current
// tournament's participants: they become its totals, shown by the tournament window and
// stored in its row. Nothing happens without a current tournament. False, with the
// reason, when the row cannot be written (it then keeps its totals).
bool storeParticipantTotals(int male, int female, QString* error = nullptr);

} // namespace reports
