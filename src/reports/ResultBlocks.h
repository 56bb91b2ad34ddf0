#pragma once

#include <QString>

namespace reports {

// The lines around the athletes of one heat in the results report: the event's title
// line, the header line of its heat and conditions, and the heat's closing lines.

// "     event timing implement distance : category-sex"; every field is written even
// when empty, so that the blanks between them stay.
QString eventTitleLine(const QString& event, const QString& timing, const QString& implement,
                       const QString& distance, const QString& category, const QString& sex);

// The conditions of a heat as the results window shows them after loading it: what the
// event row stores, a single blank for a stored Null (the date: empty), all empty when the
// heat has no event row.
struct HeatConditions {
    QString date, hour, comment, temperature, wind, humidity, pressure;
    QString partials; // the split times of a flat race
};

// Six blanks, the heat (one blank when the event has no heats: `heat` empty), then the
// date, hour, wind, temperature, humidity and pressure, each as three blanks, its label
// in the interface language, a blank, the value and its unit. A value that sorts before
// thirty blanks (empty, only blanks, or beginning with a control character) leaves its
// part out.
QString heatHeaderLine(const QString& heat, const HeatConditions& conditions);

// After the athletes: the sheet comment and the split times, each on its own line after an
// empty one when it holds more than blanks, then the closing empty line.
QString heatClosingLines(const HeatConditions& conditions);

// The hour of an event as a number: 14.30 is 14.3, an empty hour 0.
double hourValue(const QString& hour);

// Whether an event's stored date is the chosen day (dates compared as dates, so that
// "1/3/2024" is "01/03/2024").
bool isDay(const QString& eventDate, const QString& chosenDay);

} // namespace reports
