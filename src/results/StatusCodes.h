#pragma once

#include "entries/WithdrawingCodes.h"

#include <QString>
#include <QVariantList>
#include <array>

namespace results {

// The five status buttons beside the results grid: caption, tool tip (shown as they
// stand) and the code each writes into the remark `observacion` of the current row.
struct StatusCode {
    const char* caption;
    const char* toolTip;
    const char* code;
};
const std::array<StatusCode, 5>& statusCodes(); // cmd_ob_1 .. cmd_ob_5

// The codes that take a row out of the placing (entries/WithdrawingCodes.h).
using entries::remarkWithdrawsMark;
using entries::rowWithdrawn;

// Whether the grid of an event takes status codes. A road-race tournament keeps a
// marathon entrant's class ("General", "Espe") in the remark: a code there would erase
// the class (and drop the entrant from its category), so neither the buttons nor the
// remark column are offered in such a grid.
bool remarkTakesStatusCodes(const QString& eventType, bool roadRaceTournament);

// Rut_Ver_Mej_Mar: the first row (counted from 0) whose declared best mark does not have
// the length of the entry format `format`; -1 when every row passes. A Null best mark
// passes, an empty one has length 0.
int firstBestMarkOffFormat(const QVariantList& bestMarks, const QString& format);

} // namespace results
