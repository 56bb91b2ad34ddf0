#include "athletes/AgeCategories.h"

#include "platform/text/Jet.h"

namespace athletes {

AgeCategories ageCategories(const QString& yearText, bool hasCurrentAthlete, int currentYear)
{
    AgeCategories out;
    if (yearText.size() != 4 || !hasCurrentAthlete)
        return out;
    const int age = currentYear - static_cast<int>(platform::jetVal(yearText));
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
