#pragma once

#include <QString>
#include <optional>

namespace athletes {

// What the athletes window shows of an athlete's age: the age by calendar year and
// the ticks of the seven category boxes. "Sub-23" stands on its own; of the six
// bands at most one is ticked.
struct AgeCategories {
    std::optional<int> age; // nothing: the label shows "-" and no box is ticked
    bool Sub_23 = false;
    bool may = false;
    bool Juv = false;
    bool Men = false;
    bool Cad = false;
    bool Inf = false;
    bool Pre_Inf = false;

    QString edadText() const { return age ? QString::number(*age) : QStringLiteral("-"); }
};

// A year of birth as stored: four digits, or no year at all ("9E99" is none).
std::optional<int> fourDigitYear(const QString& text);

// The age counts from the year of birth only (day and month do not enter); a year box
// that does not hold exactly four digits, or no current athlete, gives no age.
AgeCategories ageCategories(const QString& yearText, bool hasCurrentAthlete, int currentYear);

} // namespace athletes
