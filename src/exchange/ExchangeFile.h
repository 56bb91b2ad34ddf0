#pragma once

#include "exchange/ReducedCopy.h"

#include <QDate>
#include <QString>
#include <functional>

namespace exchange {

// The exchange file: what one installation sends another, which receives it and merges
// it into its own database. Its layout, for both sides:
// - an SQLite file (journal mode DELETE, no companion files), made by the send window;
// - `torneo`: the tournaments sent, each with vivo "S" (the receiving side takes no
//   other); "Por Fecha" sends every row, real or pseudo-tournament, whose start and end lie
//   inside the range;
// - the nine event tables: the event rows holding an entry of a tournament sent; for
//   "Por Torneo" every marathon row of the tournament (its key and "-" begin its id_pru),
//   with or without entries;
// - the ten entry tables: every entry of a tournament sent;
// - `atleta`: the athletes of those entries, relay members 1 to 8 included, each once;
// - none of leftOutTables(); every other table of the sending database whole (`dudaz2018`);
// - each table with the columns of the sender's table in their stored order and types,
//   no key and no index. The receiving side relies on these orders: `torneo` begins with
//   id_tor, `atleta` with id_atl, each event table with id_pru, each entry table of single
//   athletes with id_pru, id_atl, id_tor, and `posta_tor_atl` with id_pru, id_tor,
//   id_atl_1 to id_atl_4.

struct SendChoice {
    enum Mode { ByDate, ByTournament };
    Mode mode = ByDate;
    QDate first, last; // ByDate: the range, both days included
    QString idTor;     // ByTournament
};

// The steps that make the exchange file, `stepDone` telling the Part's step numbers
// (1 to 55).
CopyPlan exchangePlan(const SendChoice& choice, std::function<void(int)> stepDone = {});

// Builds the exchange file at `target`; `status` is told the progress texts: "DE 60",
// then " 1 - 60" to " 55 - 60", then the empty text.
CopyOutcome buildExchangeFile(const SendChoice& choice, const QString& target,
                              const std::function<void(const QString&)>& status = {});

} // namespace exchange
