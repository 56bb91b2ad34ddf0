#pragma once

#include "entries/EventKey.h"
#include "shell/Translation.h"
#include "tournaments/Tournament.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace entries {

// Which road an entry takes.
enum class EntryMode {
    Entry,         // Rut_CmdAgr: the entries window, its hooks, heat moves, imports of entries
    ResultsImport, // Rut_CmdAgr2: a row of an imported results sheet, stored as its result
};

// One entry as the entries window (or a window driving it) holds it. Everything the
// service needs travels here: it reads no window and no shared variable.
struct EntryRequest {
    EntryMode mode = EntryMode::Entry;
    int context = kContextEntries; // FormMen().AuxPos of the entries window
    EventSelection event;          // tournament key, category, sex, event, timing
    QString round = kFinalA;       // results context: the heat the entry goes into

    // The current tournament.
    QString tournamentName;
    QString tournamentStart;  // date of new event rows when `date` is empty
    QString tournamentEnd;    // with the start, the days `date` may name
    QString eventsPerAthlete; // limit of events per athlete as its box holds it
    bool marathonTournament = false;
    QString profile; // profile of the signed-in user

    // What the choice of a combined event's sub-events reads of the tournament.
    QString tournamentCountry; // country code, "VEN"
    QString tournamentTiming;  // its timing method, "Electronico" or "Manual"
    bool masters = false;      // it offers the masters age groups
    bool indoor = false;       // it is held indoors

    // The athlete, or the relay team (no key, its members instead).
    QString athleteKey;
    QString name; // athlete's name or team name "/A/B/C/D"
    QString bib;
    QString mark; // seed mark; the result in the results import
    QString club, asociacion, federacionpro, federacionnac;
    QString remark;
    QString age;                    // text of the age label
    QString sex;                    // "M" or "F"
    std::array<QString, 8> members; // relay members in running order; empty = unfilled

    // Event row values.
    QString distance;    // distance box of walks and road events
    QString trackOrRoad; // "P" or "C" of the walk named "Marcha"
    QString date;        // FechaR
    QString hour;        // HoraR

    // Place copied from the results grid when a heat window drives the entry.
    std::optional<QString> place;

    bool notices = true; // FormMen().AuxNoMensaje == 0
    QString importedRow; // the sheet row of an import, named in a results row's refusals
    // A results row's mark as the sheet gives it, before the timing conversion made
    // `mark` of it: its refusal quotes both when they differ.
    QString importedMark;
    // A further write of the caller's that stands or falls with the entry (a festival
    // sheet's mark in the sub-event its row names): run in the entry's transaction once the
    // entry's rows are written. False, with the reason, undoes the entry, which fails.
    std::function<bool(QString* error)> withEntry;
};

// The tournament fields from the current tournament and the profile of the signed-in user.
void fillFromCurrentTournament(EntryRequest& request);
// The same from `tournament` (the one a window was loaded with).
void fillFromTournament(EntryRequest& request, const tournaments::Tournament& tournament);

// The refusal of an individual entry without an athlete, as the entry and the imports
// that drive it tell it.
inline const QString kNoAthleteChosen =
    QString::fromUtf8("No ha seleccionado ningún atleta para Inscribir a la prueba");

// Which check refused an entry.
enum class EntryRefusal {
    None,
    Bib,
    Age,
    Sex,
    Mark,
    Athlete,
    UnknownType,    // no event type, or one the results import cannot store
    Team,           // a relay team without its first four members
    AlreadyEntered, // the athlete or the same four members under this event key
    Combined,       // no combined-events writer is registered
    KeyTooLong,     // the event's key would pass the keys' stored bound
};

// What became of an entry, with the notices to show in order (keys with their values,
// shown through the message window).
struct EntryOutcome {
    // Unchanged: a results row whose athlete's entry holds the same result already.
    enum class Result { Written, Unchanged, Refused, Failed };
    Result result = Result::Refused;
    EntryRefusal refusal = EntryRefusal::None;
    shell::FilledTexts notices;
    QString eventKey; // id_pru of the entry, once built
    // The tournament's new programme text when the entry added its line.
    std::optional<QString> programme;
    // Failed: the database's reason, which the last notice gives.
    QString failure;

    bool written() const { return result == Result::Written; }
    // The entry holds what was asked, written now or before (Unchanged).
    bool stands() const { return written() || result == Result::Unchanged; }
    // A failure of the database: nothing was written, the reason is the last notice.
    void fail(const QString& reason)
    {
        result = Result::Failed;
        programme.reset();
        failure = reason;
        notices << shell::FilledText(QStringLiteral("Error: %1"), {reason});
    }
};

} // namespace entries
