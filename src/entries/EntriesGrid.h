#pragma once

#include "entries/EventKey.h"
#include "platform/db/RowAsRead.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace platform {
class DataControl;
class Recordset;
} // namespace platform

namespace entries {

// The entries of one event as the entries grid shows them: one row per entry (athlete or
// relay team) joined with its athlete, the columns of the event type's layout in their
// fixed positions (EntriesGridLayout.h), then the field kGridRowId, the rowid of the
// row's own entry-table row (what a deletion or a heat move names).
inline const QString kGridRowId = QStringLiteral("rowid");

struct GridRequest {
    EventSelection event;            // as the lists show it; timingShown as the key takes it
    int context = kContextEntries;   // FormMen().AuxPos
    QString round = kFinalA;         // results context: the round (FormMen().AuxSer)
    QString eventType;               // the type of event.event (FormMen().AuxTabla)
    QString tournamentStart;         // ages count to its year
    bool roadRaceTournament = false; // "[Marathon]"
};

// ClavePru after a load: in the entries context the key without round, the common
// beginning of every round's key (a whole combined event's own key); in the results
// context the round's key; nothing in any other context (the key stays as it was).
std::optional<QString> gridEventKey(const GridRequest& request);

// A road-race tournament shows the marathon entries of a road-race category by class
// and age among all of its marathon entries, not by key.
bool filtersRoadRaceRows(const GridRequest& request);

// Loads the grid: the entries context takes every round of the event (key prefix
// followed by "-"; a whole combined event its exact key), the results context exactly
// the round's rows; a road-race category (filtersRoadRaceRows) filters the tournament's
// marathon entries, which with `reuseRows` are not read again when the record set holds
// them. Rows in order of declared mark by value (times up, distances and points down,
// no mark last), read as sortBySeeds reads them. False with the database's reason when
// the query fails or an event row cannot be read, or for an event type that has no
// entries table.
bool loadEntriesGrid(platform::DataControl& rows, const GridRequest& request, bool reuseRows,
                     QString* error = nullptr);

// Sorts the grid's `rows` of the event `eventName` (as the window's list names it) of
// `eventType` by `sortText`, their declared seeds (`mejor_marca`) by value in the event's
// direction, no mark last: each read as its round reads its seeds (platform::seedMarkReader)
// under the name its event row stores, found by the row's own key (seedEventName), so that
// the grid lists them as the round's sheet and the results grid do whichever window's list
// spelled the event. A row whose key was not among the rows sorted here (one a later
// filter shows) is read under `eventName` until the next sort. False with the reason when
// an event row cannot be read or the rows cannot be sorted.
bool sortBySeeds(platform::Recordset& rows, const QString& sortText, const QString& eventName,
                 const QString& eventType, QString* error = nullptr);

// The kGridRowId of every row the grid shows (after its filter), in its order.
std::vector<qint64> gridRowIds(const platform::Recordset& rows);
// The entry row of the grid's shown row `row` as the grid read it (its rowid and key, as a
// command that writes or deletes it names it), and of every shown row in order.
platform::RowAsRead gridRow(const platform::Recordset& rows, int row);
std::vector<platform::RowAsRead> gridRows(const platform::Recordset& rows);

// The date and hour of an event's "Final_A" row, found by `key` followed by "-Final_A";
// nothing unless both are there and not empty, and never for a combined event.
struct EventDateTime {
    QString fecha;
    QString hora;
    bool operator==(const EventDateTime&) const = default;
};
std::optional<EventDateTime> finalDateTime(const QString& eventType, const QString& key);

// The events whose distance the user types and the event row keeps: exactly "Marcha",
// "Pruebas Calle" and "Campo a Traves".
bool isDistanceEvent(const QString& eventName);

// The event row of such an event under `key`: its distance (and for "Marcha" its track
// or road flag, Null for the others); nothing without a row or for any other event.
struct StoredDistance {
    QVariant distancia;
    QVariant pistaCalle;
};
std::optional<StoredDistance> storedEventDistance(const QString& eventName, const QString& key);

// Writes the distance typed for such an event into its row under `key` (four blanks for
// an empty text) and, for "Marcha", a track-or-road flag that is not empty. NoEventRow
// when the event has no row yet: its first entry writes the distance.
enum class DistanceWrite { Written, NoEventRow, Failed };
DistanceWrite writeEventDistance(const QString& eventName, const QString& key,
                                 const QString& distance, const QString& trackOrRoad,
                                 QString* error = nullptr);

// The title over the grid: a blank, the category, "-M-" for the sex "M" and "-F-" for
// any other text, the event, then "-" and the timing while the timing list is shown
// (`timing`), else "-" and the distance of a distance event's row (`distance`, the empty
// text for a Null one) when it has a row.
QString entriesTitle(const EventSelection& selection, const std::optional<QVariant>& distance);

} // namespace entries
