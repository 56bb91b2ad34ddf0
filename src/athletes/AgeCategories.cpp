#include "athletes/AgeCategories.h"

namespace athletes {

std::optional<int> fourDigitYear(const QString& text)
{
    if (text.size() != 4)
        return std::nullopt;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return text.toInt();
}

AgeCategories ageCategories(const QString& yearText, bool hasCurrentAthlete, int currentYear)
{
    AgeCategories out;
    const auto year = fourDigitYear(yearText);
    if (!year || !hasCurrentAthlete)
        return out;
    const int age = currentYear - *year;
    out.age = age;
    out.Sub_23 = age >= 16 && age <= 22;
    if (age >= 21)
        out.may = true;
    else if (age >= 18 && age <= 19)
        out.Juv = true;
    else if (age >= 16 && age <= 17)
        out.Men = true;
    else if (age >= 14 && age <= 15)
        out.Cad = true;
    else if (age >= 12 && age <= 13)
        out.Inf = true;
    else if (age >= 10 && age <= 11)
        out.Pre_Inf = true;
    return out;
}

} // namespace athletes
