#pragma once

#include "entries/EntryRows.h"
#include "shell/Translation.h"

#include <QString>
#include <QStringList>
#include <array>

namespace entries {

// True when all of the first four members are chosen.
bool teamComposed(const std::array<QString, 8>& members);

// True when a team of the event key holds these four athletes in its positions 1 to 4,
// in any order; positions 5 to 8 play no part. The team row `exceptRow` (a rowid) does
// not count.
bool teamEntered(const QString& key, const std::array<QString, 8>& members, QString* error,
                 qint64 exceptRow = 0);

// Rut_Ins_Atl_Tab_Pos: the team row of the request under `key`. Unfilled members 5 to 8
// are stored Null. The same four athletes already entered under the key are refused
// (with a notice when notices are on).
RowWrite writeTeamRow(const EntryRequest& request, const QString& key, shell::FilledTexts& notices,
                      QString* error);

// The team name of these members: "/" and each member's name in running order,
// "/Sin atleta" for a key no athlete has; members 5 to 8 that are Null or empty are left
// out.
QString teamName(const std::array<QVariant, 8>& members);

// actualizar_nombres_postas: rewrites the name of every team the entries grid holds for
// the relay (every round in the entries context, the round in the results context) from
// its members' current names. Nothing for an event that is not a relay. One transaction.
bool rewriteTeamNames(const EventSelection& event, int context, const QString& round,
                      QString* error = nullptr);

} // namespace entries
