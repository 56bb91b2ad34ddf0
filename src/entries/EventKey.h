#pragma once

#include <QString>
#include <optional>

namespace entries {

// Contexts of the entries window (FormMen().AuxPos when it was opened).
inline constexpr int kContextResults = 1;
inline constexpr int kContextEntries = 2;

// Round of every entry made in the entries context.
inline const QString kFinalA = QStringLiteral("Final_A");
// The longest round label an event key ends with: the last heat of a first round.
inline const QString kLongestRound = QStringLiteral("Serie_20");

// The event chosen in the entries window. Every piece is taken as the list shows it:
// no trimming, no change of case.
struct EventSelection {
    QString tournament; // id_tor of the current tournament
    QString category;   // list_Cat
    QString sex;        // list_sex
    QString event;      // List_pru: the Spanish catalogue name
    QString timing;     // List_Crono: "Electronico", "Manual" or empty
    // Whether the timing belongs to the key and the programme line: in the entries
    // context the entries window's timing list is visible; in the results context, for
    // the key, the results window's timing list is.
    bool timingShown = false;
};

// The event key id_pru: tournament, category, sex, event, [timing,] round joined by "-".
// Entries context: the round is "Final_A", and a combined event or sub-event (a name
// containing "thlon") has neither timing nor round. Results context: the round is
// `round` (FormMen().AuxSer). Any other context builds nothing: the caller keeps the
// key it had.
std::optional<QString> Rut_Gen_Clav_Pru(int context, const EventSelection& selection,
                                        const QString& round);

// The key of an event without its round, the common beginning of the keys of all its
// rounds: tournament, category, sex, event and, when the timing is shown, the timing.
QString eventKeyWithoutRound(const EventSelection& selection);

// The longest key the event takes in any round and timing (a heat "Serie_20", a manual
// timing converted to "Electronico"): what an entry must leave within the keys' stored
// bound, so that no later step stores a longer key than any writer stores. A whole
// combined event's key; its sub-events' keys are held to the bound where they are made.
QString longestEventKey(const EventSelection& selection);

// The programme line of the event: category, sex, event and, when the timing is shown,
// timing, each followed by "-", all upper-cased, then CR LF.
QString Lin_Pru_Tor(const EventSelection& selection);

// Whether the tournament's programme text already holds `line` as one of its lines.
bool programmeHasLine(const QString& programme, const QString& line);

// The programme with the selection's line appended, or nothing when it is already
// there (then nothing needs saving).
std::optional<QString> Rut_Agr_Pru_Tor(const QString& programme, const EventSelection& selection);

// The two header lines that begin a rebuilt programme.
QString programmeHeader(const QString& tournamentName);

} // namespace entries
