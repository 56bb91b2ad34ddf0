#pragma once

#include <QString>

namespace photofinish {

// A heat as the results window's lists name it (the Spanish items, whatever the
// interface language shows).
struct HeatOfEvent {
    QString category;      // "Mayores", "U20", "45-49", "F-General"
    QString sex;           // "M" or "F"
    QString event;         // the Spanish catalogue name
    QString timing;        // the timing list's item; empty when the event has none
    QString round;         // "Serie_1" .. "Final_B"
    QString key;           // the heat's key id_pru
    QString eventType;     // as FormMen().AuxTabla holds it
    QString defaultTiming; // the tournament's timing ("Electronico" / "Manual")
};

// The event description (Desc_Lynx) of a heat: the text the event file gives the
// photo-finish program for the heat and that comes back as field 4 of the first line of
// its result file, by which the result file is found again. Its pieces, joined by one
// blank: the event, trimmed and in capitals; the first three characters of the timing;
// the round; the stored distance of a walk, road race or cross-country event (empty for
// every other event, present even then) except for a timed sub-event of a combined event,
// which has no distance piece; the first three characters of the category; the sex. The
// timing of a timed sub-event is the one stored in its event row (the tournament's when
// none is), so that the text never depends on the language the window shows. A "," or
// line break of a piece becomes a blank. Reads the heat's event row.
QString descLynx(const HeatOfEvent& heat);

// Whether the heat is a timed sub-event of a combined event, whose timing the results
// window shows in its own list (Decathlon-100, Heptathlon-800).
bool hasSubEventTiming(const HeatOfEvent& heat);

} // namespace photofinish
