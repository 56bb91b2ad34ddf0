#pragma once

#include "entries/GridCellInput.h"
#include "shell/Translation.h"

#include <QString>
#include <optional>

namespace entries {

// What a seed mark (the entry's declared best mark) may be, whichever way it reached the
// entries window's seed-mark box. One rule for every source, each judged under the
// event's template (the box's starting text for the event and timing, "9.99.99") and the
// event's reading of its marks:
// - the box's starting text itself ("9.99.99" in a 1500, "99.99" in a "10 kms Marathon",
//   "9999", "99.999", "00.00"), however it came into the box: the athlete has no mark.
//   It is stored as it stands and reads as no mark wherever seeds are ordered
//   (platform::isSeedBoxFill, platform::seedMarkReader);
// - a box emptied by hand (nothing but the mask's points, ".."): no mark given, which the
//   entry road refuses as an empty box (seedBoxEmpty);
// - typed or pasted into the box, or converted there: what the typing rules give, no group
//   counted in sixties at 60 or more (acceptsMark), no field between two points shorter
//   than the format's there (typedMarkRefusal: "4.8.90" under "9.99.99");
// - the best-mark look-up's proposal: any shape of digits and points its event reads as a
//   seed value, as the program stored it (the photo-finish program's "2.10.30.46" in a
//   marathon or "15.10.12" in a 5 km, a 400 m's "48.43" under "9.99.99");
// - a workbook row's cell in an event of no row of the box's table (platform::seedBoxRow:
//   "Marcha 10 km", "Festithlon") but a race whose times pass the top of its format
//   (platform::pastTheTopFormat: "Carrera Montaña 15 km", judged as the rows of its format,
//   under the same top), whose seeds never had a fixed shape: the same as the
//   proposal ("45.30.00" in a "Marcha 10 km", "11.20" in a "Festithlon"), and a text another
//   event's box left there ("99.99" in a "Marcha 20 km": platform::carriedBoxTexts), stored
//   as it stands and read as no mark;
// - a workbook row's cell in any other event: what typing gives, or the photo-finish
//   shape of an event timed to the whole second (platform::wholeSecondTimes), one group
//   more than its format: the format's whole groups, the first of any width (the hours
//   folded into the minutes of a slow 10 km: "105.10.46" under "99.99"), the others of two
//   digits, then the fraction of the second as the file gave it ("2.10.30.46" under
//   "9.99.99", "01.05.30.12" under "99.99.99"), read as a value; so the entries workbook
//   this program writes is read back whole, while a shape it never stores ("10.523" in a
//   100 m) stays refused; in such an event, the shape of the seed box under the other
//   timing too ("2.15.3" from an installation whose hand-timed marathon typed tenths,
//   "31.4" from one whose "10 kms Marathon" did): the times of those events end in the whole
//   second under both timings, so another installation's seed reads as the same time, and
//   is entered as it stands;
//   in every event, and before the other timing's shape is asked, a time of fewer fields
//   than the template is judged as a typed one (platform::timeLacksFields): refused where
//   it would be read as another time ("1.52" in an 800 m, "29.45" in a 10000 m, "1.35.10"
//   in a walk, "2.15" in a marathon), else taken when each field is no wider than the
//   template's field it lands on from the right ("48.31" in a 400 m, "40.30.15" in a
//   10000 m walk, "59.30" in a half marathon), though typing would have put its points
//   elsewhere;
// - a results workbook's mark, which the entry stores as its result: as a workbook row's
//   cell, but never in the other timing's shape, which the result's own format refuses.
enum class SeedSource {
    Box,         // typed or pasted into the box, or converted there
    Proposal,    // the best mark the look-up proposed, standing in the box unchanged
    WorkbookRow, // a received entries workbook row's seed cell, standing in the box unchanged
    ResultsRow,  // a received results workbook row's mark, standing in the box unchanged
};

// Whether the seed-mark box holds no mark at all: empty, or only the points and blanks of
// its mask. The entry road refuses it with "Debe ingresar la mejor Marca".
bool seedBoxEmpty(const QString& text);

// What an entry stores of the seed-mark box's text, once seedMarkRefusal has taken it:
// nothing for a box emptied by hand (seedBoxEmpty); a mark of one whole field and its
// point as the field alone (platform::withoutClosingPoint: the box's mask "##.##" shows
// "10" typed in a 100 m as "10.", a long jump's "6" as "6."); a time typed past the top of
// a race read in whole seconds in its stored shape (storedTypedMark: "1.45.10" in a "10 kms
// Marathon" is "105.10"); any other text as it stands, a workbook's "1.05.10" included.
QString storedSeed(const QString& text, const QString& eventName = {},
                   SeedSource source = SeedSource::Box);

// The notice that refuses `text` as a seed of `eventName` (Spanish catalogue name) under
// `markTemplate`, nothing for a seed the rule above takes (and for an empty box, which the
// entry road refuses by its own notice). `points` says who laid the points of a text typed
// into the box (typedMarkRefusal). The words told of a workbook row's seed propose only texts
// the workbook reads as meant (workbookMarkRefusal).
std::optional<shell::FilledText> seedMarkRefusal(const QString& text, const QString& markTemplate,
                                                 const QString& eventName, SeedSource source,
                                                 Points points = Points::Typed);

} // namespace entries
