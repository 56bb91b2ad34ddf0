#pragma once

#include "marks/EventFamilies.h"
#include "marks/Scope.h"
#include "marks/Selection.h"
#include "platform/db/SqlMatch.h"
#include "platform/text/MarkValue.h"

namespace marks {

// The statement of a selection: its marks list, ranking or records, with bound values.
//
// Marks and records rows, by position (the report reads them so):
//   0 mark `marca` as stored; 1 wind (`viento` of the race or the jump; "ExprViento" '' for
//   the families without, '0' for combined events); 2 name (the relay team's for relays);
//   3-5 birth day, month, year ('00', '00', '0000' for relays); 6-9 the entry's club,
//   association, provincial and national federation codes; 10 the tournament's place
//   `lugar`; 11 the date: "Fech" (dd/mm) in an annual list, else `fecha` (`inicio` for a
//   combined event); 12 heat `ser_semi_final` (the distance `distancia` for walks, road
//   races, marathons and cross-country; '-' for combined events); 13 the combined event of
//   a sub-event `combinada` ('-' for the course families; the summary `resumen` for a
//   combined event); 14 remark `observacion`; 15 `Automatico` ("X" a tournament, "-" a
//   hand-entered mark); relays only: 16-19 the first four members `id_atl_1` ..
//   `id_atl_4`. Constant columns are named "Expr...".
// Ranking rows: 0 the best mark as stored, "MarcaMin" (lower is better) or "MarcaMax";
// then `nombre`, `Dia`, `Mes`, `Año`, `id_Atl`; relays: the best mark and `Nombre`.
//
// Marks compare by value (mark_value, MarkValue.h) in the event's direction, marks without
// one after all others; equal marks by date, the earlier first, then as stored. Rankings
// and records take only marks with a value; "Nº" rows are exactly that many where the
// selection has them.
struct Statement {
    Family family = Family::Flat;
    QString eventType; // what FormMen().AuxTabla takes
    platform::MarkDirection direction = platform::MarkDirection::LowerIsBetter;
    bool ranking = false;
    int searchColumn = 2; // ColBus: the name column (1 in a ranking)
    // `Where`: "FROM ... WHERE ..." with its values. It ends with a complete condition, so a
    // caller may append " AND ..." and an order (the manual marks list does).
    platform::SqlCondition where;
    QString sql;
    QVariantList params;
};

struct Built {
    enum class Status {
        Built,        // `statement` holds it
        UnknownEvent, // the event is of no family: no rows, no `Where`, no type
        Refused,      // `message` tells which value is wrong
    };
    Status status = Status::UnknownEvent;
    Statement statement;
    QString message;
};

// The statement of `selection` within `scope`. The count must be a whole number from 1 to
// 999 and, in an annual list, both years four digits.
Built buildStatement(const Selection& selection, const Scope& scope);

} // namespace marks
