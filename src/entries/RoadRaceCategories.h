#pragma once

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

} // namespace entries
