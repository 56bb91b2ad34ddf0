// The women's rules by their worked values (points tables without rows), and the gate
// that lets the men's outdoor heptathlon through them.
#include "CombinedFixture.h"

using namespace combined_test;

TEST(WomenRules, SprintsDiscusHurdlesHighJumpAnd1500)
{
    const Worked cases[] = {
        {"Pentathlon-60", "F", "Mayores", kE, "8.00", "1130"},
        {"Pentathlon-60", "F", "Mayores", kH, "8.00", "1075"},
        {"Pentathlon-60", "F", "Mayores", kE, "17.00", "0"},
        {"Pentathlon-60", "F", "Mayores", kH, "16.80", " "},
        {"Pentathlon-60", "F", "Mayores", kE, "17.84", " "},
        {"Decathlon-100", "F", "Mayores", kE, "12.50", "556"},
        {"Decathlon-Disco", "F", "Mayores", kE, "30.00", "464"},
        {"Decathlon-Disco", "F", "Mayores", kE, "4.09", " "},
        {"Pentathlon-60 C/V", "F", "Mayores", kE, "9.00", "910"},
        {"Pentathlon-60 C/V", "F", "Mayores", kE, "20.00", " "},
        {"Heptathlon-100 C/V", "F", "Mayores", kE, "14.00", "978"},
        {"Heptathlon-100 C/V", "F", "Mayores", kH, "14.0", "945"},
        {"Heptathlon-100 C/V", "F", "Mayores", kE, "26.41", " "},
        // Youth games: a "U18" man keeps the formula, a woman gets the table (no rows).
        {"Heptathlon-100 C/V", "M", "U18", kE, "14.00", "978", nullptr, true},
        {"Heptathlon-100 C/V", "F", "U18", kE, "14.00", " ", nullptr, true},
        {"Heptathlon-Alto", "F", "Mayores", kE, "1.60", "736"},
        {"Heptathlon-Alto", "F", "U16", kE, "1.60", "897"},
        {"Heptathlon-Alto", "F", "Mayores", kE, "0.76", "1"},
        {"Heptathlon-Alto", "F", "U16", kE, "0.76", "0"},
        {"Heptathlon-Alto", "F", "Mayores", kE, "0.75", " "},
        {"Heptathlon-Alto", "F", "U16", kE, "1.02", "2"},
        {"Heptathlon-Alto", "F", "U16", kE, "1.00", "0"},
        {"Heptathlon-Alto", "F", "U18", kE, "1.60", " ", nullptr, true},
        {"Heptathlon-Alto", "F", "U16", kE, "1.60", " ", nullptr, true},
        {"Decathlon-1500", "F", "Mayores", kE, "4.35.20", "711"},
        {"Decathlon-1500", "F", "Mayores", kH, "4.35.2", "711"},
        {"Decathlon-1500", "F", "Mayores", kE, "7.56.00", " "},
        {"Decathlon-1500", "F", "Mayores", kE, "0.59.00", " "},
    };
    expectWorked(cases);
}

TEST(WomenRules, ShotVault200400LongJumpJavelin800AndYouth60)
{
    const Worked cases[] = {
        {"Heptathlon-Bala", "F", "Mayores", kE, "14.00", "794"},
        {"Heptathlon-Bala", "F", "Mayores", kE, "1.53", "1"},
        {"Heptathlon-Bala", "F", "Mayores", kE, "1.52", " "},
        {"Heptathlon-Bala", "F", "U16", kE, "10.00", "726"},
        {"Heptathlon-Bala", "F", "U16", kE, "5.00", "0"},
        {"Heptathlon-Bala", "F", "U18", kE, "14.00", " ", nullptr, true},
        {"Decathlon-Garrocha", "F", "Mayores", kE, "4.00", "617"},
        {"Decathlon-Garrocha", "F", "Mayores", kE, "1.02", " "},
        {"Heptathlon-200", "F", "Mayores", kE, "24.00", "981"},
        {"Heptathlon-200", "F", "Mayores", kH, "24.0", "958"},
        {"Heptathlon-200", "F", "Mayores", kE, "20.49", " "},
        {"Heptathlon-200", "F", "Mayores", kE, "43.00", " "},
        {"Decathlon-400", "F", "Mayores", kE, "60.00", "413"},
        {"Decathlon-400", "F", "Mayores", kH, "60.0", "408"},
        {"Decathlon-400", "F", "Mayores", kE, "81.22", " "},
        {"Decathlon-400", "F", "Mayores", kE, "0.99", " "},
        // Minutes and seconds, as the men's 400 m reads them.
        {"Decathlon-400", "F", "Mayores", kE, "1.02.34", "337"},
        {"Decathlon-400", "F", "Mayores", kE, "0.55.00", "599"},
        {"Decathlon-400", "F", "Mayores", kH, "0.55.0", "593"},
        {"Decathlon-400", "F", "Mayores", kE, "1.22.00", " "},
        {"Heptathlon-Largo", "F", "Mayores", kE, "6.00", "850"},
        {"Heptathlon-Largo", "F", "U16", kE, "5.00", "800"},
        {"Heptathlon-Largo", "F", "U16", kE, "3.20", "0"},
        {"Heptathlon-Largo", "F", "Mayores", kE, "2.13", " "},
        {"Heptathlon-Largo", "F", "U16", kE, "6.00", " ", nullptr, true},
        {"Heptathlon-Jabalina", "F", "Mayores", kE, "45.00", "763"},
        {"Heptathlon-Jabalina", "F", "U16", kE, "30.00", "620"},
        {"Heptathlon-Jabalina", "F", "Mayores", kE, "3.86", " "},
        {"Heptathlon-Jabalina", "F", "U16", kE, "3.86", " "},
        {"Heptathlon-800", "F", "Mayores", kE, "2.15.34", "888"},
        {"Heptathlon-800", "F", "Mayores", kH, "2.15.3", "889"},
        {"Heptathlon-800", "F", "Mayores", kE, "4.12.00", " "},
        {"Heptathlon-800", "F", "Mayores", kE, "0", " "},
        {"Pentathlon-60", "F", "U12", kH, "9.4", " "},
    };
    expectWorked(cases);
}

TEST(WomenRules, YouthHurdlesTablesAnd600)
{
    const Worked cases[] = {
        // The segment table replaces the look-up for a "U16" girl, found or not.
        {"Pentathlon-80 C/V", "F", "U16", kE, "17.3", "21"},
        {"Pentathlon-80 C/V", "F", "U14", kE, "17.3", " "},
        // Youth games: the check reads the typed cell.
        {"Pentathlon-80 C/V", "F", "U16", kE, "17.3", " ", "26.41", true},
        {"Pentathlon-80 C/V", "F", "U16", kE, "17.3", " ", "0", true},
        {"Pentathlon-80 C/V", "F", "U16", kE, "17.3", " ", "", true},
        {"Pentathlon-600", "F", "U16", kE, "1.45.23", "853"},
        {"Pentathlon-600", "F", "U16", kH, "1.45.2", "850"},
        {"Pentathlon-600", "F", "U16", kE, "2.32.10", "0"},
        {"Pentathlon-600", "F", "U14", kE, "1.45.23", " "},
        // Outside the youth games only "Pentathlon-600" is looked up.
        {"Exathlon-600", "F", "U14", kE, "1.45.23", nullptr},
        {"Exathlon-600", "F", "U14", kE, "1.45.23", " ", "0", true},
        {"Triathlon-Largo", "F", "U12", kE, "3.50", " "},
        {"Triathlon-Pelota de Beisbol", "F", "U12", kE, "30.00", " "},
        {"Pentathlon-Bala", "F", "U14", kE, "10.00", " "},
    };
    expectWorked(cases);
}

TEST(WomenRules, GateLetsTheMensOutdoorHeptathlonThrough)
{
    const Worked cases[] = {
        {"Heptathlon-200", "M", "Mayores", kE, "24.00", "981"},
        {"Heptathlon-200", "M", "Mayores", kE, "24.00", "693", nullptr, false, true},
        {"Heptathlon-60", "M", "Mayores", kE, "7.00", "1371"},
        {"Heptathlon-60", "M", "Mayores", kE, "7.00", "882", nullptr, false, true},
        // Only the heptathlon: the men's other combined events keep the men's points.
        {"Pentathlon-200", "M", "Mayores", kE, "24.00", "693"},
        {"Decathlon-Largo", "M", "Mayores", kE, "6.00", "587"},
        // Women are scored whatever the indoor box says; the men's rules never run.
        {"Heptathlon-Largo", "F", "Mayores", kE, "6.00", "850", nullptr, false, true},
        {"Decathlon-Largo", "F", "Mayores", kE, "6.00", "850"},
        // Another sex: no section runs.
        {"Decathlon-Largo", "X", "Mayores", kE, "6.00", nullptr},
        // A timing that is not chosen: no hand adjustment in the sprints.
        {"Heptathlon-200", "F", "Mayores", "", "24.00", "981"},
    };
    expectWorked(cases);
}
