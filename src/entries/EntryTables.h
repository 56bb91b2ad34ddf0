#pragma once

#include <QString>
#include <QStringList>

namespace entries {

// The tables that hold the events and entries of one event type.
struct TypeTables {
    QString entries; // "velocidad_medio_fondo_fondo_tor_atl", ...
    QString events;  // "velocidad_medio_fondo_fondo", ...; empty for combined events
};

// The tables of an event type as FormMen().AuxTabla names it ("SALTO VIENTO" shares the
// jumps' tables); both empty for any other text.
TypeTables tablesOfType(const QString& eventType);

// The entry tables of single athletes (combined events included, relay teams not), in
// the order the bib checks and the carry of codes visit them.
const QStringList& athleteEntryTables();

// An entry row's four team codes, in the order of the entries window's code boxes.
const QStringList& teamCodeColumns();

// The most characters the entries window's box for an entry's `column` ("numero", "Club",
// "observacion" ...) takes: the limit of that column of the entry tables of single
// athletes, which all share it.
int entryBoxLimit(const QString& column);

// The event types whose event rows carry a timing method `crono`.
bool isTimedType(const QString& eventType);

} // namespace entries
