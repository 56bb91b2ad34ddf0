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

// The entries list's spelling of `event` for the category and sex: the name a new event row
// stores, whichever window's list named it. The results window's lists spell some events in
// another letter case ("Marcha 20 Km" for the entries' "Marcha 20 km"). A name some list of
// the category and sex offers as given stays (U16 women are offered both "Marcha 3 km" and
// "Marcha 3 Km"), and so does one that no list offers in another case or that two spellings
// match. Every list counts, whatever the tournament's options and the profile: a request from
// the results side carries neither whole.
QString entriesListName(const QString& category, const QString& sex, const QString& event);

} // namespace entries
