/*
 * Builds the labels of heats and reads the round back from a label. Numbers run from 1 to
 * heatLimit, which also bounds how many heats a build may have.
 */
#include "heats/HeatLabels.h"

namespace heats {

QString heatPrefix(Round round)
{
    return round == Round::Preliminary ? QStringLiteral("Serie_") : QStringLiteral("Semi_");
}

QString heatLabel(Round round, int number)
{
    return heatPrefix(round) + QString::number(number);
}

int heatLimit(Round round)
{
    return round == Round::Preliminary ? 20 : 6;
}

QStringList roundLabels(Round round)
{
    QStringList labels;
    for (int n = 1; n <= heatLimit(round); ++n)
        labels << heatLabel(round, n);
    return labels;
}

// Only the beginning is compared, case included: neither the underscore nor the number is checked.
std::optional<Round> roundOfHeat(const QString& label)
{
    if (label.startsWith(QLatin1String("Serie")))
        return Round::Preliminary;
    if (label.startsWith(QLatin1String("Semi")))
        return Round::SemiFinal;
    return std::nullopt;
}

bool isFinal(const QString& label)
{
    return label.startsWith(QLatin1String("Final"));
}

} // namespace heats
