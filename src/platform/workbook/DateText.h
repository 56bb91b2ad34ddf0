#pragma once

#include "platform/workbook/Sheet.h"

#include <QString>
#include <optional>

namespace platform::workbook {

// Dates and times are numbers in a workbook, told apart only by the cell's number
// format. The imports read such a cell as the spreadsheet's automation gave it as text:
// "15/01/1987", "14:30:00", "15/01/1987 14:30:00" (no time part: the date alone; no day
// part: the time alone).

// Whether a number format shows a date or a time: its code has a day, month, year, hour
// or second outside quotes and brackets; without a code, it is a built-in date format.
bool isDateFormat(int formatId, const QString& formatCode);

// The decimals a number format shows (the readers keep them for the imports' marks):
// those of its first section, when that section shows a number's digits and nothing
// that changes them (no fraction, exponent, percentage or thousands scaling); none for
// "General", text and date formats. Without a code, the built-in format `formatId`.
ShownDecimals shownDecimals(int formatId, const QString& formatCode);

// How a number format shows a time without a date (ShownTime): "mm:ss.00", "[h]:mm:ss",
// "h:mm:ss.00", "ss.0", in either letter case, colours, conditions, quoted and escaped
// text aside. None for a date, a time of day with AM/PM, hours and minutes without
// seconds, more than three decimals, and every other format. Without a code, the built-in
// format `formatId` ("h:mm:ss", "mm:ss", "[h]:mm:ss", "mm:ss.0").
ShownTime shownTime(int formatId, const QString& formatCode);

// A date serial's time of day and days (the days counted into the first group) as `time`
// shows them: the groups joined by ":", the decimals after "." ("01:45.30", "1:01:05",
// "105.3"), rounded to the decimals as the spreadsheet rounds. Nothing for a serial below
// zero or past the last day a spreadsheet shows, or when `time` shows none.
std::optional<QString> timeSerialText(double serial, ShownTime time);

// The text of a date serial (days since the workbook's epoch, the fraction the time of
// day); nothing when it is no date a spreadsheet shows (negative, past 31/12/9999).
std::optional<QString> dateSerialText(double serial, bool epoch1904);

} // namespace platform::workbook
