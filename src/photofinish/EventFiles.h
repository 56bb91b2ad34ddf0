#pragma once

#include "photofinish/HeatDescription.h"
#include "tournaments/Tournament.h"

#include <QString>
#include <functional>
#include <optional>

namespace photofinish {

// The files the photo-finish program loads, written into the output folder.
inline const QString kEventFile = QStringLiteral("Lynx.Evt");
inline const QString kScheduleFile = QStringLiteral("Lynx.Sch");
inline const QString kFieldScheduleFile = QStringLiteral("Fldlynx.Sch");
inline const QString kPeopleFile = QStringLiteral("Lynx.Ppl");

// Their texts, lines ending in CR LF.
struct EventFiles {
    QString events;        // "Lynx.Evt": per heat its event line, then its athletes
    QString schedule;      // "Lynx.Sch": track, relay, walk and road heats
    QString fieldSchedule; // "Fldlynx.Sch": jumps and throws
    QString people;        // "Lynx.Ppl": every athlete of every heat but relays
};

// Called once for each event (with its timing) whose heats are being read.
using ExportProgress = std::function<void(const HeatOfEvent& firstHeat)>;

// The files for the tournament's programme: every heat the results window offers for it
// (programmeHeats) that has athletes gets the next event number, its event line, its
// schedule line and its athletes in the order the results grid shows them, but for a jump's
// or a throw's (their combined sub-events included) before the heat has places: these come
// as the field calls them and their sheet lists them, by mark, then by seed, each without a
// mark first and then from the weakest to the best, then by name from Z to A. The heat's
// conditions are left as they are stored. Nothing, with the database's reason and the
// heat, when a heat cannot be read.
std::optional<EventFiles> buildEventFiles(const tournaments::Tournament& tournament,
                                          const ExportProgress& progress = {},
                                          QString* error = nullptr);

// A file of the four that could not be written, and the system's reason (an errno, or
// platform::kProtectedFile), which platform::writeFault words.
struct EventFilesRefusal {
    QString path;
    int failure = 0;
};

// Writes the four files into `folder`, each replacing its old file whole, in
// Windows-1252. Nothing when all were written; otherwise the file that could not be
// written and why: then none was replaced, unless the failure came while the files were
// being given their names, when the files before it were (each file is either its old one
// or its whole new one).
std::optional<EventFilesRefusal> writeEventFiles(const QString& folder, const EventFiles& files);

} // namespace photofinish
