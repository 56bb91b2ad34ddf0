#pragma once

#include "platform/report/DataRow.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

namespace sheets {

// Datos_Reporte: the commands whose rows the event-sheet layouts print. Each sheet
// command reads the entrants of one event (one round or heat) with their event and
// tournament in one query, and groups them: one group row for each distinct combination
// of the command's grouping columns, holding its entrants in the command's order. Every
// run reads afresh: a report owns the rows it prints.

// How a command orders the entrants of a group. Declared marks go up by value in every
// sheet, each read as its own event reads its seeds (platform::seedMarkReader) and a result
// a semi-final or a final holds as a seed as the result it is (entries::readRoundSeeds),
// the unseeded at the weak end (ReportCommand::marklessFirst).
enum class EntrantOrder {
    PlaceLaneMark,      // place, lane (both by number), declared mark by value
    MarkName,           // event name, declared mark by value, name
    MarkNameDescending, // event name, declared mark by value, name from Z to A
};

struct ReportCommand {
    QString name;       // "Dat_Vel_x_Tor_Pru"
    QString child;      // the member of the entrant rows: "Dat_Vel"
    QString eventTable; // empty for the combined events, read from their entries
    QString entryTable;
    bool relay = false;        // entrants are the relay rows, named by the team's name
    QString tournamentName;    // column of the tournament's name: "NonTor" ("NomTor")
    QStringList eventColumns;  // columns of the event row the command returns
    bool lane = false;         // returns andanivel
    bool declaredMark = false; // returns mejor_marca
    QStringList groupedBy;     // the columns of a group row, in order
    EntrantOrder order = EntrantOrder::MarkName;
    // The field and combined sheets, whose marks are higher-is-better: going up, the
    // entrants without a declared mark, the weakest, come first, as a field event calls
    // them and as the heats' "Marca declarada" seeding orders them. The track, relay and
    // road sheets put them last.
    bool marklessFirst = false;

    // The recordset's name: "rs" followed by the command's.
    QString recordset() const { return QStringLiteral("rs") + name; }
};

// The eleven sheet commands.
const std::vector<ReportCommand>& reportCommands();
// By name, letter case ignored; nullptr when there is none.
const ReportCommand* reportCommand(QStringView name);

// The entries a sheet prints when the results grid shows entries stored under other keys
// than its event's: a road-race category drawn from its race's entries by class and age.
struct ShownEntries {
    QStringList keys;      // the keys the entries are stored under, in the grid's order
    QSet<QString> entries; // "id_pru|id_atl" of each entry shown
};

// The rows of a sheet command for one event key (compared whole, letter case ignored as
// the database does): the root holds the group rows, each group row its entrants. An
// event without entrants gives a root without rows. With `shown`, the rows of its keys
// instead, those of its entries alone. Nothing, with the database's reason, when the rows
// cannot be read.
std::optional<platform::report::DataRow> readCommand(const ReportCommand& command,
                                                     const QString& eventKey,
                                                     QString* error = nullptr,
                                                     const ShownEntries* shown = nullptr);

// Sin_Datos: one athlete row (none when there is no athlete), for layouts whose text is
// filled in by their set-up.
std::optional<platform::report::DataRow> readSinDatos(QString* error = nullptr);

} // namespace sheets
