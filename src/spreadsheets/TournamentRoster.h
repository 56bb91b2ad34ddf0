#pragma once

#include "platform/db/SqlMatch.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace spreadsheets {

// The roster of a tournament: every athlete who holds an entry in it, each once, however
// many events and relay teams hold him. Entries are those of the nine entry tables of
// single athletes (entries::athleteEntryTables(), combined events included) and the relay
// teams' members 1 to 8; the tournament is found by its key (id_tor), letter case ignored
// as the database compares keys. An empty key has no roster.

// The athlete keys of the tournament's entries as one SELECT of one column, to be put in
// a statement (`... WHERE A.id_atl IN (<sql>)`) with its bound values. A key stands once
// for each entry that holds it; Null member slots are left out.
platform::SqlCondition rosterKeySelect(const QString& idTor);

// Every athlete key of the tournament's entries once (letter case ignored, the first
// spelling found kept), in the order they are first found: the nine tables in their
// order, then relay members 1 to 8. Keys that name no athlete are kept. Nothing, with the
// database's reason, when a table cannot be read.
std::optional<QStringList> rosterKeys(const QString& idTor, QString* error = nullptr);

// An athlete of the roster: the columns of `atleta` the callers print, as stored (a Null
// reads as a null QString).
struct RosterAthlete {
    QString id_atl;
    QString nombre;
    QString sexo;
    QString club;
    QString asociacion;
    QString federacionpro;
    QString federacionnac;
    QString dia;
    QString mes;
    QString anio; // Año
    QString pais;
    QString foto;
    QString num_dni;
    friend bool operator==(const RosterAthlete&, const RosterAthlete&) = default;
};

enum class RosterOrder {
    // By the tournament's team level as its row stores it (sheets::tournamentLevels):
    // the code of that level (club, association, provincial or national federation), then
    // sex, then name; any other level by name.
    TeamLevel,
    // By name.
    Name,
};

// The athletes of the roster, each once, in `order` (names as a Spanish reader orders
// them; the key breaks ties). Keys that name no athlete drop out. Nothing, with the
// database's reason, when the athletes cannot be read.
std::optional<std::vector<RosterAthlete>> tournamentRoster(const QString& idTor, RosterOrder order,
                                                           QString* error = nullptr);

} // namespace spreadsheets
