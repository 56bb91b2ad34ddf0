#pragma once

#include <QString>
#include <QStringList>

namespace reports {

// The days of a tournament for the results report's day list: every day from the start
// to the end date, written dd/mm/yyyy. Empty when either date is not a dd/mm/yyyy date or
// the end comes before the start.
QStringList tournamentDays(const QString& startDate, const QString& endDate);

// Typing into an hour box ("Desde la hora", "Hasta la hora"), which holds hours, "." and
// minutes. While the day list shows all days every key is refused; otherwise the box
// takes what a mark box takes, and a key arriving when the box holds exactly two
// characters first gets a "." put in front of it, so that typing 1230 gives 12.30.
struct HourKey {
    bool accepted = false;
    bool pointFirst = false;
};
HourKey hourBoxKey(int key, const QString& boxText, bool allDays);

} // namespace reports
