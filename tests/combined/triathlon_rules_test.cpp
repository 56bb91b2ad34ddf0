// The numbered triathlons and the festithlon.
#include "CombinedFixture.h"

using namespace combined_test;

TEST(TriathlonRules, RacesByTheSpeedFormula)
{
    const Worked cases[] = {
        {"1-Triathlon-80", "M", "U14", kE, "12.0", "344"},
        {"1-Triathlon-80", "M", "U14", kH, "12.0", "324"},
        {"1-Triathlon-80", "M", "U14", kE, "12.0", " ", "17.9"},
        {"2-Triathlon-1200", "M", "U14", kE, "3.45", "529"},
        {"2-Triathlon-1200", "M", "U14", kE, "3.07", "709"},
        {"2-Triathlon-1200", "M", "U14", kE, "3.5", "509"},
        {"Festithlon-1200", "M", "Mayores", kE, "3.45", "529"},
        // A hand time counts 0.24 s slower.
        {"2-Triathlon-1200", "M", "U14", kH, "3.45", "528"},
        {"3-Triathlon-1000", "F", "U14", kE, "3.45", "381"},
        {"3-Triathlon-1000", "F", "U14", kE, "0.001", " "},
        {"3-Triathlon-1000", "F", "U14", kE, "99.84", " "},
        {"Festithlon-80 C/V", "M", "Mayores", kE, "14.0", "484"},
        {"Festithlon-150", "M", "Mayores", kE, "20.0", "2640"},
        {"Festithlon-150", "M", "Mayores", kH, "20.0", "2552"},
        {"Festithlon-150", "M", "Mayores", kE, "25.0", "1096"},
        {"Festithlon-150", "M", "Mayores", kH, "32.76", "0"},
        {"Festithlon-150", "M", "Mayores", kH, "32.80", " "},
        {"Festithlon-150", "M", "Mayores", kE, "32.84", " "},
    };
    expectWorked(cases);
}

TEST(TriathlonRules, JumpsAndThrowsByTheRootFormula)
{
    const Worked cases[] = {
        {"Festithlon-Largo", "M", "Mayores", kE, "4.5", "443"},
        {"Festithlon-Largo", "M", "Mayores", kE, "1.00", "-69"},
        {"Festithlon-Bala", "M", "Mayores", kE, "8.0", "379"},
        {"Festithlon-Bala", "M", "Mayores", kE, "18.0", "761"},
        {"Festithlon-Alto", "M", "Mayores", kE, "1.40", "427"},
        {"Festithlon-Alto", "M", "Mayores", kE, "18", " "},
        {"Festithlon-Garrocha", "M", "Mayores", kE, "2.5", "444"},
        {"Festithlon-Jabalina", "M", "Mayores", kE, "30.0", "487"},
        {"Festithlon-Disco", "M", "Mayores", kE, "20.0", "384"},
        {"Festithlon-Martillo", "M", "Mayores", kE, "20.0", "477"},
        {"1-Triathlon-Pelota de Beisbol", "M", "U12", kE, "45.0", "604"},
        {"1-Triathlon-Martillo Adaptado", "M", "U12", kE, "30.0", "549"},
    };
    expectWorked(cases);
}

TEST(TriathlonRules, WalksCountAs2600MetresForBothSexes)
{
    const Worked cases[] = {
        {"Festithlon-Marcha 4000 Mts", "M", "Mayores", kE, "22.45", "245"},
        {"Festithlon-Marcha 4000 Mts", "F", "Mayores", kE, "22.45", "245"},
        {"1-Triathlon-Marcha 2.6 Km", "M", "U14", kE, "22.45", "245"},
        // No timing adjustment; the range is tested on the mark, not the cell.
        {"1-Triathlon-Marcha 2.6 Km", "M", "U14", kH, "22.45", "245", "0"},
        {"Festithlon-Marcha 4000 Mts", "M", "Mayores", kE, "0", " "},
        {"Festithlon-Marcha 4000 Mts", "M", "Mayores", kE, "100", " "},
        {"Festithlon-Marcha 4000 Mts", "X", "Mayores", kE, "22.45", " "},
    };
    expectWorked(cases);
}

TEST(TriathlonRules, OtherSubEventsKeepTheDriversPoints)
{
    const Worked cases[] = {
        // No triathlon rule for the 60 m: the men's formula stays.
        {"2-Triathlon-60", "M", "Mayores", kE, "7.00", "882"},
        // The plain "Triathlon" of the "U12" is not of the numbered family.
        {"Triathlon-Largo", "M", "U12", kE, "4.5", " "},
        {"1-Triathlon-Largo", "M", "U12", kE, "4.5", "443"},
        {"Decathlon-Largo", "M", "Mayores", kE, "4.5", "290"},
    };
    expectWorked(cases);
}
