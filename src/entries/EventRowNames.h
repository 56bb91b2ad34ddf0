#pragma once

#include <QString>

namespace entries {

// The names a new event row receives.
struct EventRowNames {
    QString nombre;    // the event's name, or a sub-event's own name
    QString combinada; // the combined event's name; empty for an ordinary event
    bool operator==(const EventRowNames&) const = default;
};

// Names of the event row of `eventName` for an event of type `eventType` (one of
// "VELOCIDAD", "OBSTACULO", "SALTO", "LANZAMIENTO", "Marcha"; FormMen().AuxTabla).
// A sub-event of a combined event ("Decathlon-110 C/V", "1-Triathlon-Marcha 3 Km": a
// name containing "thlon") gets its own name and its combined event's name from the
// naming tables of its type; a part the tables do not cover comes from the name
// itself: the combined prefix up to the first "-" after "thlon", and the rest after it.
// Any other event keeps its name and gets no combined name.
EventRowNames eventRowNames(const QString& eventType, const QString& eventName);

// The name under which the results window lists the event of a row so named: a sub-event
// is its combined event's name, "-" and its own ("Heptathlon" and "Alto" give
// "Heptathlon-Alto"), any other event its name.
QString listedEventName(const EventRowNames& names);

} // namespace entries
