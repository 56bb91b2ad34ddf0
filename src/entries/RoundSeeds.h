#pragma once

#include "platform/text/SeedBox.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <optional>

namespace entries {

// Who holds a seed or a result, as a later round's seeds are matched with the results of
// the event's heats (platform::RoundSeedReader): an athlete by her key; a relay team by its
// eight members in their places, Null as empty, as a move finds a team.
QString seedHolder(const QString& athleteKey);
QString seedHolder(const std::array<QString, 8>& members);
// The same of a row whose holder columns `column` reads: the athlete's key (column 0), or a
// relay team's eight members (columns 0 to 7).
QString seedHolderOfRow(bool relay, const std::function<QVariant(int column)>& column);

// The reader of the seeds of the round `eventKey` (an event key of the results side, its
// round last) of `eventName`, whose entries are in `entryTable`, given the round's seeds
// `seeds`: a semi-final or a final ("Semi_2", "Final_A") reads a seed that may be a result
// (RoundSeedReader::mayBeResult) with the results of the event's heats and semi-finals
// that hold one of those texts, read in one query, made only when the round holds such a
// seed. Any other round reads its seeds as the event reads declared seeds. Nothing, with
// the database's reason, when the results cannot be read.
std::optional<platform::RoundSeedReader>
readRoundSeeds(const QString& eventName, const QString& entryTable, const QString& eventKey,
               const QStringList& seeds, QString* error = nullptr);

} // namespace entries
