#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace entries {

// The categories a road-race (marathon) tournament adds to the entries window's
// category list, and the one the list then shows.
struct RoadRaceCategories {
    QStringList items;
    QString shown;
    // Lines of the file left out because they hold a quote or a control character.
    QStringList rejected;
};

// From the text of the tournament's categories file, or nothing when there is no file:
// the fixed list without a file; with one, its lines as they stand (a blank line gives
// an empty item), "M-General" and "M-Especial" before the first line that begins with
// "M", "F-General" and "F-Especial" before the first that begins with "F". The shown
// category is "F-General" in every case.
RoadRaceCategories roadRaceCategories(const std::optional<QString>& fileText);

// Rut_Car_Cat_Mara: the categories of the tournament of `placeCode`, read from its file.
// A file that is missing or cannot be read gives the fixed list.
RoadRaceCategories Rut_Car_Cat_Mara(const QString& placeCode);

// Which entries of a road race a category shows: those whose remark (observacion) is
// `observacion` and, for an age-range category, whose age lies in the range.
struct RoadRaceCategoryFilter {
    QString observacion; // "General" or "Espe"
    bool byAge = false;
    int lowerAge = 0;
    int upperAge = 0; // 5000 for a band without an upper age ("M-15>")
    bool operator==(const RoadRaceCategoryFilter&) const = default;
};

// "*General" categories show the general entries, "*Espe*" ones the special entries,
// any other category ("F-15-20", "M-15>") the general entries of its age range.
RoadRaceCategoryFilter roadRaceCategoryFilter(const QString& category);

// A road-race category: a sex letter and a hyphen ("F-General", "M-35-39"). In a road-race
// tournament only these are of one sex and pick their marathon entries by class and age;
// "Mayores" or "U20" there are ordinary categories.
bool isRoadRaceCategory(const QString& category);

// The record filter that picks, among a road-race tournament's marathon entries (grid
// fields "sexo", "NombrePrueba", "crono", "observacion" and "Edad"), those a road-race
// category shows for the event's name, sex and timing: its class and, for an age band,
// its ages. "F-Unica" and "M-Unica", a race without age groups, show their whole general
// class. The entries grid and the results grid both filter with it.
QList<platform::FieldCriterion> roadRaceRowFilter(const QString& category, const QString& sex,
                                                  const QString& event, const QString& timing);

} // namespace entries
