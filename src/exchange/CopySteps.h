#pragma once

#include "exchange/ReducedCopy.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace exchange {

// The pieces the three reduced copies share.

// The twenty tables a copy reduces to its tournaments, in the order their steps run:
// `torneo`, then each event table before its entry table (combined entries between
// the cross-country tables).
const QStringList& reducedTables();

// The event table of an entry table ("salto" of "salto_tor_atl"); empty for the
// combined entries and for any table that is not an entry table.
bool isEventTable(const QString& table);
QString entriesOfEvents(const QString& eventTable);

// The steps of a reduced copy: leave out the first eighteen of leftOutTables(), reduce
// each of reducedTables() to the rows `rows` gives for it, leave out the event log; then
// with `athletes` gather the athletes and leave out the scratch keys, else leave out the
// scratch keys and `atleta`.
using RowsOf = std::function<platform::SqlCondition(const QString& table)>;
std::vector<CopyStep> reductionSteps(const RowsOf& rows, bool athletes);

// Entries of the copy's tournaments: rows whose id_tor is a key of the copy's `torneo`.
platform::SqlCondition entriesOfCopiedTournaments();
// Event rows that hold at least one entry of the copy's tournaments, each once.
platform::SqlCondition eventsWithCopiedEntries(const QString& eventTable);
// Event rows of a tournament: their key begins with the tournament's key and "-".
platform::SqlCondition eventsOfTournament(const QString& idTor);

} // namespace exchange
