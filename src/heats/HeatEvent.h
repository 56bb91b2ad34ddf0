#pragma once

#include "entries/EventKey.h"
#include "entries/MarkValue.h"

#include <QString>

namespace heats {

// The event whose heats are built or moved between, as the results window shows it.
// Everything the heat services need travels here: they read no window.
struct HeatEvent {
    entries::EventSelection selection; // the results window's choice; timing as its list shows
    QString eventType;                 // as FormMen().AuxTabla holds it ("SALTO VIENTO" too)
    QString tournamentName;            // named in the event log
    QString tournamentStart;           // date of a new event row when `date` is empty
    QString date, hour;                // date and hour of a new event row
    QString teamLevel;                 // "Club", "Asociación", ... of the tournament
    QString profile;                   // of the signed-in user

    // The event key of one round ("Serie_3", "Final_A").
    QString key(const QString& round) const;
    const QString& name() const { return selection.event; }
    entries::MarkDirection direction() const;
    // How the event reads its results (platform::eventMarkReader), which the advance reads.
    // Its seeds are read round by round (roundSeedReader, Entrants.h).
    platform::MarkReader markReader() const;
    bool relay() const;
    // Sprints, hurdles and relays: their entry rows carry a lane.
    bool runInLanes() const;
    // The entry tables of the event.
    QString entryTable() const;
};

} // namespace heats
