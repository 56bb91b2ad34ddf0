#pragma once

#include <QString>
#include <QStringList>

namespace catalogue {

// The two windows that offer a timing list, each with its own rule.
enum class TimingWindow { Entries, Marks };

// True when the event is timed on that window, decided from its name alone.
// The entries window also times the sub-events of combined events ("Decathlon-100"),
// the "Carrera..." races and the road, trail and "en Pista" events; the marks browser
// does not.
bool isTimedEvent(TimingWindow window, const QString& eventName);

// The timing methods, in the order every timing list holds them: "Electronico", "Manual".
const QStringList& timingMethods();

// The method a timing list shows first. The entries window takes the tournament's
// method: "Electronico" when it begins with "ELECTRONIC" in upper case, else "Manual"
// (an empty method included). The marks browser always shows "Electronico".
QString defaultTiming(TimingWindow window, const QString& tournamentTiming = {});

} // namespace catalogue
