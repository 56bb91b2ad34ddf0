#pragma once

#include "athletes/PickerCaller.h"

#include <QString>
#include <optional>

namespace entries {

// The athlete boxes of the entries window, as a pick in the athletes window or a choice
// in the name list fill them: one rule for both.
struct EntryAthleteBoxes {
    QString key, name;
    QString birthDate; // fechanac
    QString age;       // Edad: tournament start year minus a four-digit birth year, else ""
    QString sex;       // LSexo
    QString club, asociacion, federacionpro, federacionnac;
    QString bib; // the bib the athlete already carries in the tournament, or ""
    bool operator==(const EntryAthleteBoxes&) const = default;
};
EntryAthleteBoxes entryAthleteBoxes(const athletes::PickedAthlete& athlete,
                                    const QString& tournamentKey, const QString& tournamentStart);

// Day, month and year as stored, joined by "/" (an empty part leaves its place empty).
QString birthDateText(const QString& day, const QString& month, const QString& year);

// The athlete stored under `key`, as the athletes window would hand him over; nothing
// when no athlete has the key (or the database fails).
std::optional<athletes::PickedAthlete> storedAthlete(const QString& key);

} // namespace entries
