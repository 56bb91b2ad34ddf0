#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace combined {

// What the choice of a combined event's sub-events looks at: the entry and its tournament.
struct CombinedEntryFacts {
    QString event;    // the combined event's name as the event list holds it: "Decathlon"
    QString category; // "U16", "U12 A", a masters age group "30-34", ...
    QString sex;      // "M" or "F"
    QString country;  // the tournament's country code: "VEN", "ECU", ...
    QString tournamentName;
    bool masters = false; // the tournament offers the masters age groups
    bool indoor = false;  // the tournament is held indoors
};

// One sub-event of a combined entry and how its event row is written when missing.
struct SubEventPlan {
    QString name;               // its own name, in its key and its `nombre`: "110 C/V"
    QString eventType;          // "VELOCIDAD", "OBSTACULO", "SALTO", "LANZAMIENTO" or "Marcha"
    bool writesRound = true;    // `ser_semi_final`: every type but the walks
    bool writesTiming = true;   // `crono`: the running types, walks included
    bool writesCategory = true; // `categoria`: every member but one youth pentathlon
    bool operator==(const SubEventPlan&) const = default;
};

// The member that serves one combined entry and its sub-events in the order they are made.
struct CombinedPlan {
    QString member; // the name of the member routine, "Rut_Deca"
    QList<SubEventPlan> subEvents;
};

// The member of a combined entry, chosen by event, then by the masters and indoor options,
// country, category, sex and the tags "DUDAZ" and "RUROZ2017" of the tournament's name, in
// the order of the dispatcher's table. Event, country, category and sex are compared
// whole and case-sensitively; the tags in any letter case. Nothing when no member serves
// the entry: the combined entry then stands without sub-events.
std::optional<CombinedPlan> planCombinedEntry(const CombinedEntryFacts& facts);

// Every composition the members give a combined event for some entry of some tournament
// (any category, sex, country, options and tags), as the names of its sub-events. A
// received sheet's plain sub-event rows are read by them when the tournament holds no
// entry of that combined event to compose them.
struct CombinedCompositions {
    QString event;                   // the name as the dispatcher's table holds it
    QList<QStringList> compositions; // each once, in the table's order
};
// The combined event is compared whole, letter case ignored ("PENTATHLON" is
// "Pentathlon"); nothing for a name no member serves.
std::optional<CombinedCompositions> everyComposition(const QString& event);

} // namespace combined
