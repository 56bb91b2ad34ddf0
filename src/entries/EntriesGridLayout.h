#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace entries {

// The entries grid shows one column per field of its event type's query, in the query's
// order: other windows read the columns by position, so these positions are fixed.
enum class GridFamily {
    TrackAndField, // "VELOCIDAD", "OBSTACULO", "SALTO", "LANZAMIENTO" and any other text
    WalksAndRoad,  // "Marcha", "Prueba Calle", "Campo a Traves"
    Combined,      // "Combinada"
    Marathon,      // "Marathon"
    Relay,         // "Posta"
};

// The family of an event type (FormMen().AuxTabla), compared whole and letter case exact.
GridFamily gridFamily(const QString& eventType);

// The number of fields of a family's layout (track and field 17, walks 16, combined 16,
// marathon 20, relays 19).
int gridFieldCount(GridFamily family);

// What the layout sets on one column. Every column of the family's layout has one.
struct GridColumn {
    int column = 0;
    bool hidden = false;
    int widthTwips = 0;    // shown columns
    bool editable = false; // the bib, the two marks and a relay team's codes
    bool operator==(const GridColumn&) const = default;
};
std::vector<GridColumn> gridColumns(GridFamily family);

// The columns the editing of the grid works with, for the event types that have them
// (the relay, combined, walk, road, marathon, cross-country and the four track and field
// types); nothing for any other text: such a grid gets no key filters and no team names.
struct GridRoles {
    int bib = 0;
    int declaredMark = 0;           // mejor_marca
    int mark = 0;                   // marca
    std::array<int, 4> teamCodes{}; // club, association, provincial and national federation
};
std::optional<GridRoles> gridRoles(const QString& eventType);

// The column that holds the name of the row (the athlete's, a relay team's), shown as the
// grid's tool tip: 6 for the track and field types (and "SALTO VIENTO"), 8 for relays, 5
// for any other text.
int nameColumn(const QString& eventType);

// The column the search box searches after a load: the name column of the type.
int defaultSearchColumn(const QString& eventType);

// How a header click sorts a column: marks by value in the event's direction, numbers
// (bib, birth day, month and year, age) by value, anything else as text.
enum class ColumnOrder { Text, Number, Mark };
ColumnOrder columnOrder(const QString& eventType, int column);

} // namespace entries
