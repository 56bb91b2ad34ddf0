#pragma once

#include "entries/MarkValue.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace results {

// "Orden y puesto": the athletes of a heat ordered by their marks and numbered.

// A place as stored: the number padded with zeros to two digits, three in a road-race
// ("[Marathon]") tournament; a number that already has that many digits as it is (5 is
// "05" or "005", 100 is "100" in both).
QString placeText(int place, bool roadRaceTournament);

// The place of a row without a valid mark: "99", "999" in a road-race tournament.
QString noMarkPlace(bool roadRaceTournament);

// The places of a heat's marks, given in the order the rows were read.
struct Placing {
    // Indexes of `marks`, best first: the valid marks by value in the event's direction,
    // then every blank or unreadable mark; each group keeps the given order among equals.
    std::vector<int> order;
    // The place of each mark, by its index: equal values share a place and the next
    // value takes the next number (2.05, 2.05, 2.05, 2.00 give 01, 01, 01, 02); a blank
    // or unreadable mark gets noMarkPlace.
    QStringList places;
    // Indexes of the marks that are not blank but have no value ("DNF", "1,2a", "0", a
    // mark that does not fit `format`), in the given order: they are placed like a
    // missing mark and named to the operator.
    std::vector<int> unreadable;
};
// `format` is the event's entry format (entries::markValue); empty sets no bound.
Placing placeMarks(const QStringList& marks, entries::MarkDirection direction,
                   bool roadRaceTournament, const QString& format = {});

} // namespace results
