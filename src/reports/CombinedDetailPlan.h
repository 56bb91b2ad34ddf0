#pragma once

#include "combined/CombinedMembers.h"
#include "reports/CombinedDetailCases.h"

#include <QList>
#include <QString>

namespace reports {

// One sub-event the detail line shows when the athlete has it scored: the event row with
// this `nombre` and `combinada` in that event table.
struct DetailQuery {
    SubEventTable table;
    QString name;
    QString combinada;
    bool operator==(const DetailQuery&) const = default;
};

// The sub-events on an athlete's detail line, in line order: the cases of the case table
// are tested one by one, each whatever the earlier ones did (the masters cases only with
// the masters box ticked); a case that holds appends its steps, after emptying the line
// when it says so. Where a later case that does not empty the line meets an earlier one
// that held, its precedence says which list stays. The queries of steps that a later case
// drops are left out, as their entries would never reach the line.
QList<DetailQuery> detailQueries(const combined::CombinedEntryFacts& facts);

} // namespace reports
