/*
 * Describes each grid as an ordered list of field kinds and derives the columns from it.
 * gridFamily turns the event type into a family, fieldsOf gives that family's list, and a field's
 * index in the list is its column number. Widths, hidden flags, editing roles, the search column
 * and the sort order are all read off that list, so a change to it shifts them together. Only
 * nameColumn holds its positions as plain numbers.
 */
#include "entries/EntriesGridLayout.h"

#include "entries/EventTypes.h"

#include <algorithm>

namespace entries {
namespace {

// What a field of a layout is, in the order of the family's query.
enum class Field { Key, Bib, Round, Name, BirthPart, Year, Age, Team, Mark };

using Fields = std::vector<Field>;

// From the athlete's name to the marks, every single-athlete layout is alike.
Fields athleteFields(Fields head)
{
    using F = Field;
    // Eleven fields follow the head, so the head's length alone moves them: after a head of five
    // the name is column 5 and the marks are 14 and 15, after a head of six they are 6, 15 and 16.
    for (Field f : {F::Name, F::BirthPart, F::BirthPart, F::Year, F::Age, F::Team, F::Team, F::Team,
                    F::Team, F::Mark, F::Mark})
        head.push_back(f);
    return head;
}

Fields fieldsOf(GridFamily family)
{
    using F = Field;
    switch (family) {
    case GridFamily::Relay:
        // The name stands at 8, the four team codes at 9 to 12 and the marks at 13 and 14; a relay
        // has no birth fields and no age.
        return {F::Key,   F::Key,  F::Key,  F::Key,  F::Key,  F::Key,  F::Bib,
                F::Round, F::Name, F::Team, F::Team, F::Team, F::Team, F::Mark,
                F::Mark,  F::Key,  F::Key,  F::Key,  F::Key};
    case GridFamily::Combined:
    case GridFamily::WalksAndRoad:
        return athleteFields({F::Key, F::Key, F::Key, F::Key, F::Bib});
    case GridFamily::Marathon: {
        Fields fields = athleteFields({F::Key, F::Key, F::Key, F::Key, F::Bib});
        // The extra keys go behind the marks, so the columns before them keep the numbers they
        // have in the walks layout.
        fields.insert(fields.end(), {F::Key, F::Key, F::Key, F::Key});
        return fields;
    }
    case GridFamily::TrackAndField:
        return athleteFields({F::Key, F::Key, F::Key, F::Key, F::Bib, F::Round});
    }
    return {};
}

int nameWidth(GridFamily family)
{
    switch (family) {
    case GridFamily::Relay:
        return 4600;
    case GridFamily::Marathon:
    case GridFamily::WalksAndRoad:
        return 3800;
    case GridFamily::Combined:
    case GridFamily::TrackAndField:
        break;
    }
    return 3500;
}

GridColumn columnOf(int column, Field field, GridFamily family)
{
    switch (field) {
    case Field::Key:
        return {column, true, 0, false};
    case Field::Bib:
        return {column, false, 600, true};
    case Field::Mark:
        return {column, false, 800, true};
    case Field::Round:
        return {column, false, 800, false};
    case Field::Team:
        // An athlete's codes follow him (the athletes window carries them); a relay team's
        // are its own, and the grid is where they are corrected.
        return {column, false, 800, family == GridFamily::Relay};
    case Field::Name:
        return {column, false, nameWidth(family), false};
    case Field::BirthPart:
        return {column, false, 300, false};
    case Field::Year:
    case Field::Age:
        return {column, false, 400, false};
    }
    return {column};
}

int indexOf(const Fields& fields, Field field, int occurrence = 0)
{
    // The count goes down only on a match, since && stops at the first false test. For the second
    // Mark of a relay (occurrence 1), column 13 matches and lowers it to 0, then 14 is returned.
    for (int i = 0; i < static_cast<int>(fields.size()); ++i)
        if (fields[static_cast<size_t>(i)] == field && occurrence-- == 0)
            return i;
    return -1;
}

} // namespace

GridFamily gridFamily(const QString& eventType)
{
    if (eventType == tipo::kPosta)
        return GridFamily::Relay;
    if (eventType == tipo::kCombinada)
        return GridFamily::Combined;
    if (eventType == tipo::kMarathon)
        return GridFamily::Marathon;
    if (eventType == tipo::kMarcha || eventType == tipo::kPruebaCalle ||
        eventType == tipo::kCampoATraves)
        return GridFamily::WalksAndRoad;
    return GridFamily::TrackAndField;
}

int gridFieldCount(GridFamily family)
{
    return static_cast<int>(fieldsOf(family).size());
}

std::vector<GridColumn> gridColumns(GridFamily family)
{
    const Fields fields = fieldsOf(family);
    std::vector<GridColumn> columns;
    for (int i = 0; i < static_cast<int>(fields.size()); ++i)
        columns.push_back(columnOf(i, fields[static_cast<size_t>(i)], family));
    return columns;
}

std::optional<GridRoles> gridRoles(const QString& eventType)
{
    static const QString known[] = {tipo::kPosta,       tipo::kCombinada, tipo::kMarcha,
                                    tipo::kPruebaCalle, tipo::kMarathon,  tipo::kCampoATraves,
                                    tipo::kVelocidad,   tipo::kObstaculo, tipo::kSalto,
                                    tipo::kLanzamiento};
    // This test has to come first, because gridFamily takes an unknown text for track and field
    // and would yield plausible roles for it.
    if (std::find(std::begin(known), std::end(known), eventType) == std::end(known))
        return std::nullopt;
    const Fields fields = fieldsOf(gridFamily(eventType));
    GridRoles roles;
    roles.bib = indexOf(fields, Field::Bib);
    roles.declaredMark = indexOf(fields, Field::Mark);
    roles.mark = indexOf(fields, Field::Mark, 1);
    for (int i = 0; i < 4; ++i)
        roles.teamCodes[static_cast<size_t>(i)] = indexOf(fields, Field::Team, i);
    return roles;
}

int nameColumn(const QString& eventType)
{
    // These numbers must agree with the Name positions in fieldsOf, and nothing here checks that:
    // a field put ahead of the name there has to be counted here by hand.
    if (eventType == tipo::kVelocidad || eventType == tipo::kObstaculo ||
        eventType == tipo::kSalto || eventType == tipo::kSaltoViento ||
        eventType == tipo::kLanzamiento)
        return 6;
    if (eventType == tipo::kPosta)
        return 8;
    return 5;
}

int defaultSearchColumn(const QString& eventType)
{
    return indexOf(fieldsOf(gridFamily(eventType)), Field::Name);
}

ColumnOrder columnOrder(const QString& eventType, int column)
{
    const Fields fields = fieldsOf(gridFamily(eventType));
    // The rowid field behind the layout lands here as well, for example column 17 of a track and
    // field grid; without the test the index would run past the list.
    if (column < 0 || column >= static_cast<int>(fields.size()))
        return ColumnOrder::Text;
    switch (fields[static_cast<size_t>(column)]) {
    case Field::Mark:
        return ColumnOrder::Mark;
    case Field::Bib:
    case Field::BirthPart:
    case Field::Year:
    case Field::Age:
        return ColumnOrder::Number;
    default:
        return ColumnOrder::Text;
    }
}

} // namespace entries
