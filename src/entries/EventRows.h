#pragma once

#include "entries/EntryRequest.h"

#include <QString>

namespace entries {

// The round an entry goes into: "Final_A" in the entries context, the request's heat in
// the results context.
QString entryRound(const EntryRequest& request);

// The date and hour of a new event row: the request's, those of the event the results
// window showed last, unless that day lies outside the tournament's days (the results
// window showed another tournament's event): then, as without a date, the tournament's
// first day, and no hour.
struct EventRowTime {
    QString date, hour;
};
EventRowTime eventRowTime(const EntryRequest& request);

// Makes sure the event row of `key` exists in the table of `eventType`, creating it on
// the first entry with the columns of its type. An existing row is left alone, except
// that the walk named "Marcha" takes the distance and the track-or-road flag of every
// entry that gives them. False, with the reason, when the database fails.
bool ensureEventRow(const QString& eventType, const EntryRequest& request, const QString& key,
                    QString* error);

} // namespace entries
