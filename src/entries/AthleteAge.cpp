/*
 * Computes an age as a difference of years, once in C++ and once as SQL text, and the two must
 * stay in step.
 */
#include "entries/AthleteAge.h"

#include "platform/text/Jet.h"

namespace entries {
namespace {

bool isFourDigitYear(const QString& year)
{
    if (year.size() != 4)
        return false;
    for (QChar c : year)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

std::optional<int> athleteAge(const QString& tournamentStart, const QString& birthYear)
{
    const auto start = platform::parseStoredDate(tournamentStart);
    if (!start || !isFourDigitYear(birthYear))
        return std::nullopt;
    // A start in 2024 and the birth year "2008" give 16, whatever the day and month.
    return start->year() - birthYear.toInt();
}

QVariant ageYear(const QString& tournamentStart)
{
    if (const auto start = platform::parseStoredDate(tournamentStart))
        return start->year();
    // Bound into athleteAgeSql, this Null makes the subtraction Null too.
    return QVariant(QMetaType(QMetaType::Int));
}

QString athleteAgeSql(const QString& column)
{
    return QStringLiteral("CASE WHEN length(%1) = 4 AND %1 NOT GLOB '*[^0-9]*' "
                          "THEN ? - CAST(%1 AS INTEGER) END")
        .arg(column);
}

} // namespace entries
