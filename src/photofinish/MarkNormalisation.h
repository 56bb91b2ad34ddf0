#pragma once

#include <QString>

namespace photofinish {

// A mark brought to the event's entry format (its caption, such as "99.99" or "9.99.99";
// only its length counts) after a result file has been read. A mark whose length differs
// from the format's and that ends in three or four decimals is cut to hundredths, rounded
// up when any further digit is not zero; a hundredth that rounds to 100 carries into the
// seconds, and 60 seconds into the minutes (10.995 gives 11.00, 1.59.999 gives 2.00.00).
// For the 400 m events a mark of one digit of minutes ("1.02.345") is first turned into
// seconds ("62.345"). An empty mark, a mark of the format's length, a mark of any other
// shape, one whose carry reaches a group too long to count and a whole-second time
// (platform::wholeSecondTimes) without a group beyond the format's, whose last group is
// its seconds, are left as they are.
QString normalisedMark(const QString& mark, const QString& entryFormat, const QString& eventName);

} // namespace photofinish
