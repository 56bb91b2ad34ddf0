#pragma once

#include "entries/EventKey.h"
#include "shell/Translation.h"
#include "tournaments/Tournament.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace entries {

// Rut_Ult_Num: the highest bib the individual entries of the tournament carry, each read
// by its leading number (bib 10 beats bib 9); 0 when none carries one. Relay teams' bibs
// do not count.
qint64 highestBib(const QString& tournamentKey);

// The events "Asignar desde 600 mts" numbers: middle and long distances, steeplechases,
// walks and relays, compared whole.
const QStringList& middleDistanceEvents();

// What the bib loader ("Cargar Números") is asked to do.
struct BibLoadOptions {
    int first = 1;                   // "num": the first number to give, 1-9999
    QString teamCode;                // "sigla": only entries carrying it in one of their codes
    bool middleDistanceOnly = false; // "Asignar desde 600 mts"
    bool skipUntimed = false;        // "No asignar al campo": events without a timing method
    // Tournaments whose name holds "DUDAZ" walk only this category and sex (the entries
    // window's choice).
    QString category, sex;
    QString profile; // profile of the signed-in user: the events the entries window offers
};

// The events of the tournament the loader walks, in the entries window's list order
// (category, sex, event, timing method), each only when the tournament's programme holds
// its line.
QList<EventSelection> programmeEventsToNumber(const tournaments::Tournament& tournament,
                                              const QString& programme,
                                              const BibLoadOptions& options);

struct BibLoadResult {
    bool ok = true;
    QString error;      // why nothing was written
    int numbered = 0;   // athletes who received a number
    int firstGiven = 0; // the first and the last number given
    int lastGiven = 0;
    int alreadyHeld = 0;       // athletes who already carried a bib: it went into their
                               // entries without one
    int numbersSkipped = 0;    // numbers skipped: another athlete carries them
    int relayTeams = 0;        // relay rows, which the loader does not number
    int leftWithoutNumber = 0; // entries left when the numbers ran out past 9999
};

// Told, while the loader runs, how many of the events it walks are done.
using BibLoadProgress = std::function<void(int eventsDone, int events)>;

// How one athlete the walk offers came out of its step.
enum class BibGiven {
    Given,    // his entries carry a bib now: he is passed over for the rest of the walk
    NoneLeft, // no number is left for him (counted in leftWithoutNumber)
    Failed,   // the walk stops, with the step's reason
};
using BibStep = std::function<BibGiven(const QString& athleteKey, QString* error)>;

// The loader's walk over `events` (programmeEventsToNumber): each event's entries read
// as its grid shows them, in the grid's order; relay teams without a bib counted, rows
// with a bib, of another team code (teamCode) or of an athlete already given one passed
// over; every other athlete handed to `step`. Runs inside the caller's transaction.
bool walkBibEntries(const tournaments::Tournament& tournament, const QList<EventSelection>& events,
                    const BibLoadOptions& options, BibLoadResult& result, const BibStep& step,
                    const BibLoadProgress& progress, QString* error);

// "Cargar Números": walks the events of programmeEventsToNumber and gives every athlete
// whose entry has no bib, in the grid's order, the next number that no other athlete
// carries, carried into all of his entries in the tournament as the entry services carry
// a bib. Each athlete gets one number: one who already carries a bib in another entry
// gets that one in his entries without a bib. Relay teams are passed over. All in one
// transaction: on a failure nothing is written and the result says why. `progress` is
// told before each event and once at the end.
BibLoadResult loadBibNumbers(const tournaments::Tournament& tournament,
                             const BibLoadOptions& options, const BibLoadProgress& progress = {});

// The one message that closes a run.
shell::FilledTexts bibLoadSummary(const BibLoadResult& result);

} // namespace entries
