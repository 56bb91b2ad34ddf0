#pragma once

#include "entries/MarkMask.h"
#include "spreadsheets/ImportRows.h"

#include <QString>
#include <optional>

namespace spreadsheets {

// What a row's mark (not empty) does to the entries window's mark box.
struct MarkStep {
    entries::MaskedMark box; // the box's mask and text once the mark is in
    bool convert = true;     // the timing conversion follows
};

// A mark as long as the box's text goes in under the box's mask; any other first takes
// the event's mask (`eventFormat`; nothing for an event without one: the box's own) cut
// to the mark's length. The conversion to the event's timing follows, except for a
// results sheet's mark that fitted the box as it was. A seed that is the no-mark text of
// `eventName` under either timing (platform::isSeedBoxFill: "99.99" or "99.9" in a 100 m,
// "9.99.99.99" or "9.99.99.9" in a "Marcha 20 km") is no mark: the box gets the event's
// own (`eventFormat`, of the box's timing), never converted into a time.
// An entries sheet's seed in the electronic shape of an event timed by hand (`timing`, the
// timing list's text), which the conversion leaves alone, has its hundredths cut to
// tenths (entries::seedInTenths: "0.48.31" is "0.48.3" in a 400 m): a seed another
// installation timed electronically. A result, and a festival sheet's sub-event mark,
// never lose a digit. An entries or results sheet's time that lacks fields it would be
// misread without (platform::timeLacksFields: "1.52" in an 800 m) goes in as it stands and
// is never converted: the entry refuses it quoting the sheet.
MarkStep markStep(const entries::MaskedMark& box, const QString& mark, const QString& eventName,
                  const QString& timing, const std::optional<entries::MaskedMark>& eventFormat,
                  ImportKind kind);

// The row's mark for `eventName` (the Spanish catalogue name) of `entryFormat` ("9.99.99";
// empty for an event without one): a time cell's time (ImportRow::markTime) written in the
// format's groups as the photo-finish import writes a file's times ("01:45.30" is "1.45.30"
// under "9.99.99"; a time past the hour has its hours in the minutes where the format has
// no group for them, "1:01:05.30" is "61.05.30" under "99.99.99"); under a format of one
// whole group ("99.99") a time under the minute is its seconds, filled to the group's
// digits ("00:09.87" is "09.87"). Any other time, and every other cell, as the sheet shows
// it, for the entry's own check.
QString importedMark(const ImportRow& row, const QString& eventName, const QString& entryFormat);

// Whether `mark` is a time past the top of a race read in whole seconds in the shape the
// program stores it ("10.30.00" in a "Long trail", ten and a half hours): the results grid
// and an entries workbook take it as that time, and so does a results sheet's row, which
// would otherwise be judged by the format's own shape and refused.
bool pastTheTopAsStored(const QString& mark, const QString& eventName);

} // namespace spreadsheets
