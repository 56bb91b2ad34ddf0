#pragma once

#include "combined/SubEventScoring.h"

#include <QString>
#include <QVariantList>

namespace platform {
class Recordset;
}

namespace results {

// "Orden y puesto" of a combined sub-event's heat scores its rows before placing them, so
// that no mark the grid or a file stored is left out of the combined total: every row of
// `rows` (a heat as loadHeatRows read it) that has a mark and no withdrawing code
// (remarkWithdrawsMark) takes the points combined::scoreSubEvent gives its mark under
// `context`, in one transaction; rows whose points already stand are not written again. A
// row without a mark or withdrawn keeps its points, and so does a mark no rule scores.
// False, nothing changed, with the database's reason when a row cannot be written. Scored,
// `points` gets each row's points as the database then holds them, in the order of the rows.
bool scoreSubEventRows(const platform::Recordset& rows, const combined::SubEventContext& context,
                       QString* error = nullptr, QVariantList* points = nullptr,
                       const combined::PointsTables& tables = combined::installedPointsTables());

} // namespace results
