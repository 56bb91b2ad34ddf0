#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace platform {
class DataControl;
}

namespace results {

// The heat whose entry rows the results grid shows.
struct HeatSelection {
    QString eventType;  // as FormMen().AuxTabla holds it
    QString eventName;  // the Spanish catalogue name
    QString key;        // the event key with its round (ClavePru)
    QString tournament; // id_tor
    QString startDate;  // the tournament's start, "dd/mm/yyyy": the ages are counted to its year
    // Road-race tournaments ("[Marathon]") show a marathon event's entries by category:
    bool roadRaceTournament = false;
    QString category;
    QString sex;
    QString timing;
};

// Loads the entry rows of one heat, joined with their athletes (relays: the teams), as
// the results grid shows them: the columns of the event type's layout, in the type's
// order (marks compared by value in the event's direction, places and other numbers by
// number; jumps, throws and whole combined events in place order once the first row
// has a place). A marathon event
// selects the tournament's marathon entries and shows those of the heat: in a road-race
// tournament those of the category's population ("*General", "*Espe*", an age band, or
// for "F-Unica"/"M-Unica" the whole general field of the sex) for the event's name, sex
// and timing; otherwise those of the key. With `reuseMarathonRows` the marathon entries
// already held are filtered again without a new query. False with the database's reason
// when the query fails; false for a text that is no event type.
bool loadHeatRows(platform::DataControl& rows, const HeatSelection& heat, bool reuseMarathonRows,
                  QString* error = nullptr);
// How an event's rows are ordered: the same for every heat of it, so that a walk over
// many heats finds it once per event.
using HeatRowOrder = QHash<QString, platform::Recordset::ValueKey>;
HeatRowOrder heatRowOrder(const QString& eventName, const QString& eventType);
bool loadHeatRows(platform::DataControl& rows, const HeatSelection& heat, bool reuseMarathonRows,
                  const HeatRowOrder& order, QString* error = nullptr);

// Whether `rows`, a heat of `eventType` as loadHeatRows ordered it, go by place: jumps,
// throws and whole combined events once the heat has places (its first row holds one).
bool ordersByPlace(const platform::Recordset& rows, const QString& eventType);

// The same rows in the order the query gives them (for work that orders them itself).
bool readHeatRows(platform::DataControl& rows, const HeatSelection& heat, bool reuseMarathonRows,
                  QString* error = nullptr);

// The order of the declared seeds (`mejor_marca`) of `rows`, a heat of `eventType` keyed
// `key` as readHeatRows read it: each seed read under the name the heat's event row stores
// (entries::seedEventName; `eventName`, the list's, where it stores none), as its round
// reads them (entries::readRoundSeeds: a result a semi-final or a final holds as a seed read
// as the result it is, with whoever holds it: the athlete's key, a team's members), its
// value turned into its sort number by `order`. A heat's rows order their seeds by it, not by the
// event's reader (columnKeys). None (an empty hash) for rows without seeds. Nothing, with
// the reason, when the event row or the results cannot be read.
using SeedOrder = std::function<double(std::optional<double> value)>;
std::optional<QHash<QString, platform::Recordset::RowKey>>
roundSeedKeys(const platform::Recordset& rows, const QString& eventName, const QString& eventType,
              const QString& key, const SeedOrder& order, QString* error = nullptr);

// The filter that picks a heat's rows out of what its query read: a marathon's rows of
// the key, or of a road-race category's class and ages in a road-race tournament;
// nothing for the other types, whose query reads the heat alone.
QList<platform::FieldCriterion> heatRowFilter(const HeatSelection& heat);
// Whether the heat's rows are a road-race category's share of its race's entries (its class
// and ages), stored under other keys than the heat's.
bool showsRoadRaceClass(const HeatSelection& heat);

// Points `eventRow` at the event row of the heat, found by its exact key: date, hour,
// sheet comment, temperature, wind ('' where the table keeps none), humidity,
// pressure, key and the type's own field; for a whole combined event its entry rows
// (sheet comment, tournament, athlete, key). False with the reason when it fails.
bool loadEventRow(platform::DataControl& eventRow, const QString& eventType, const QString& key,
                  QString* error = nullptr);

// The stored timing (`crono`) of a combined sub-event's row of a flat-race, hurdles or
// walk table: nothing without a row (or for another type); a Null value when none is
// stored. Nothing too when the database refuses the read, with its reason in `error`.
std::optional<QVariant> storedSubEventTiming(const QString& eventType, const QString& key,
                                             QString* error = nullptr);

// Whether a jump or throw keeps attempt sequences: its row's `secuencia` is "X".
bool storedSequenceFlag(const QString& eventType, const QString& key);

// The row's stored distance of a walk, road race or cross-country event named exactly
// so: nothing without a row, a Null value when none is stored.
std::optional<QVariant> storedDistance(const QString& eventName, const QString& key);

} // namespace results
