#pragma once

#include "entries/EventTypes.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace combined {

// A whole combined event's rows show the totals.
using entries::isWholeCombinedEvent;

// The entry tables whose rows carry sub-event points, in the order they are summed.
const QStringList& pointsEntryTables();

// The sum of sub-event points: each `puntos` read as a number with "." as its decimal
// point (Null, " " and the empty text add 0; a minus sign subtracts).
double sumPoints(const QList<QVariant>& points);

// A total as `combinadas_tor_atl.marca` stores it: the empty text for 0; a positive total
// shorter than 5 characters filled with "0" on the left to 4 (987 is "0987"), so that the
// text order of the totals is their numeric order; longer totals and negative ones as
// they are.
QString combinedTotalText(double total);

// Rut_Tot_Pun_Com: the totals of a whole combined event. For each athlete entered in it
// (`combinadas_tor_atl` rows with `id_pru` = `combinedKey`) it sums the points of the
// athlete's sub-event rows, those whose key begins with the combined key and "-", but
// for the rows a withdrawing code in the remark or the place takes out ("DQ" in the 800 m:
// the points it kept from before count no more), and stores the total in the athlete's
// `marca`. All rows or none: on failure nothing is
// changed and `error` says why. The results window then re-reads and lays out its grid.
bool Rut_Tot_Pun_Com(QSqlDatabase db, const QString& combinedKey, QString* error = nullptr);
bool Rut_Tot_Pun_Com(const QString& combinedKey, QString* error = nullptr);

} // namespace combined
