#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace heats {

// The rounds an event is run in before its final. Their heats are labelled "Serie_1" ..
// "Serie_20" and "Semi_1" .. "Semi_6" in the event keys; the final gathers in "Final_A".
enum class Round { Preliminary, SemiFinal };

inline const QString kFinalA = QStringLiteral("Final_A");

// "Serie_" or "Semi_": the label of a heat of the round without its number.
QString heatPrefix(Round round);
// The prefix followed by the number.
QString heatLabel(Round round, int number);
// The most heats a round has labels for: 20 preliminary heats, 6 semi-finals.
int heatLimit(Round round);
// Every label of the round, in order.
QStringList roundLabels(Round round);

// The round of a heat label: a text beginning "Serie" or "Semi"; nothing for a final.
std::optional<Round> roundOfHeat(const QString& label);

// Whether `label` reads as a final ("Final_A", "Final_B"): it begins "Final".
bool isFinal(const QString& label);

} // namespace heats
