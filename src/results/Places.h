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

// The place of a row without a valid mark: "99", "999" in a road-race tournament. A heat
// with that many placed rows or more could hold that very place, so its code is nines one
// digit longer than the text of its largest place: never a real place, and after every
// place whether places are ordered by number or as text.
QString noMarkPlace(bool roadRaceTournament, int placedRows = 0, int largestPlace = 0);

// The places of a heat's marks, given in the order the rows were read; `remarks` and
// `places` hold each row's remark and stored place by the same index (missing ones are
// empty). A row is withdrawn by a withdrawing code (remarkWithdrawsMark) in its remark or
// in its place: a road race's grid, whose remark holds the runner's class, keeps the code
// in the place.
struct Placing {
    // Indexes of `marks`, best first: the valid marks by value in the event's direction,
    // then every blank or unreadable mark and every withdrawn row; each group keeps the
    // given order among equals.
    std::vector<int> order;
    // The place of each mark, by its index, in standard competition ranking: equal values
    // share the place of the first of them and the next value takes its own position
    // (2.05, 2.05, 2.05, 2.00 give 01, 01, 01, 04). A blank or unreadable mark and a row
    // withdrawn by its remark get noMarkPlace; a row withdrawn by its place keeps that
    // place, its code.
    QStringList places;
    // Indexes of the marks that are not blank but have no value ("DNF", "1,2a", "0", a
    // mark that does not fit the event's format), in the given order: they are placed like
    // a missing mark and named to the operator.
    std::vector<int> unreadable;
};
// `reader` reads the event's marks (eventMarkReader); the plain one reads every mark as
// markValue does, without a bound.
Placing placeMarks(const QStringList& marks, entries::MarkDirection direction,
                   bool roadRaceTournament, const QStringList& remarks = {},
                   const platform::MarkReader& reader = {}, const QStringList& places = {});

} // namespace results
