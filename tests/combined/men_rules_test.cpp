// The men's rules by their worked values (points tables without rows).
#include "CombinedFixture.h"

using namespace combined_test;

TEST(MenRules, SprintsJumpsShotHighJump400AndHurdles)
{
    const Worked cases[] = {
        {"Heptathlon-60", "M", "Mayores", kE, "7.00", "882", nullptr, false, true},
        {"Heptathlon-60", "M", "Mayores", kH, "7.00", "799", nullptr, false, true},
        {"Heptathlon-60", "M", "Mayores", kE, "11.45", "0", nullptr, false, true},
        // Passes the check, beyond the formula's zero point.
        {"Heptathlon-60", "M", "Mayores", kE, "12.00", " ", nullptr, false, true},
        {"Heptathlon-60", "M", "Mayores", kE, "17.90", " ", nullptr, false, true},
        {"Decathlon-100", "M", "Mayores", kE, "10.50", "975"},
        {"Decathlon-100", "M", "Mayores", kH, "10.50", "919"},
        {"Pentathlon-200", "M", "Mayores", kE, "23.45", "743"},
        {"Decathlon-400", "M", "Mayores", kE, "0.50.00", "815"},
        {"Decathlon-400", "M", "Mayores", kE, "1.02.34", "337"},
        {"Decathlon-400", "M", "Mayores", kH, "1.02.3", "334"},
        {"Decathlon-400", "M", "Mayores", kH, "0.55.3", "581"},
        // No timing chosen: a hand time.
        {"Decathlon-400", "M", "Mayores", "", "1.02.3", "334"},
        // Seconds alone, as the import stores a 400 m; the check is on seconds too.
        {"Decathlon-400", "M", "Mayores", kE, "62.34", "337"},
        {"Decathlon-400", "M", "Mayores", kH, "62.456", "329"},
        {"Decathlon-400", "M", "Mayores", kE, "81.21", "1"},
        {"Decathlon-400", "M", "Mayores", kE, "1.21.22", " "},
        {"Decathlon-Largo", "M", "Mayores", kE, "7.00", "814"},
        {"Decathlon-Largo", "M", "Mayores", kE, "2.24", " "},
        {"Decathlon-Largo", "M", "U18", kE, "7.00", "814"},
        {"Decathlon-Largo", "M", "U16", kE, "7.00", "850"}, // the segment table
        {"Decathlon-Largo", "M", "U16", kE, "5.43", "481"},
        {"Decathlon-Bala", "M", "Mayores", kE, "15.00", "790"},
        {"Decathlon-Bala", "M", "U16", kE, "12.00", "656"},
        {"Decathlon-Bala", "M", "U16", kE, "5.00", "0"},
        {"Decathlon-Alto", "M", "Mayores", kE, "2.00", "803"},
        {"Decathlon-Alto", "M", "U16", kE, "2.00", "1080"}, // the interpolation table
        {"Decathlon-Alto", "M", "U16", kE, "1.50", "806"},
        {"Decathlon-Alto", "M", "Mayores", kE, "0.76", " "},
        {"Heptathlon-60 C/V", "M", "Mayores", kE, "8.00", "982", nullptr, false, true},
        {"Heptathlon-60 C/V", "M", "Mayores", kE, "16.00", " ", nullptr, false, true},
        {"Decathlon-110 C/V", "M", "Mayores", kE, "14.00", "975"},
        {"Decathlon-110 C/V", "M", "U16", kE, "15.00", "815"},
        {"Decathlon-110 C/V", "M", "Mayores", kE, "28.10", " "},
    };
    expectWorked(cases);
}

TEST(MenRules, DiscusVaultJavelinMiddleDistancesAndYouth60)
{
    const Worked cases[] = {
        {"Decathlon-Disco", "M", "Mayores", kE, "4.09", " "},
        {"Decathlon-Disco", "M", "Mayores", kE, "4.10", "1"},
        {"Decathlon-Disco", "M", "Mayores", kE, "40.00", "665"},
        {"Decathlon-Garrocha", "M", "Mayores", kE, "1.02", " "},
        {"Decathlon-Garrocha", "M", "Mayores", kE, "1.03", "1"},
        {"Decathlon-Garrocha", "M", "Mayores", kE, "4.00", "617"},
        {"Octathlon-Garrocha", "M", "U16", kE, "4.00", "800"},
        {"Decathlon-Garrocha", "M", "Mayores", kE, "3.50", "482"},
        {"Octathlon-Garrocha", "M", "U16", kE, "3.50", "651"},
        {"Decathlon-Jabalina", "M", "Mayores", kE, "7.11", " "},
        {"Decathlon-Jabalina", "M", "Mayores", kE, "7.12", "1"},
        {"Decathlon-Jabalina", "M", "Mayores", kE, "40.00", "442"},
        {"Octathlon-Jabalina", "M", "U16", kE, "15.00", "5"},
        {"Octathlon-Jabalina", "M", "U16", kE, "30.00", "438"},
        {"Octathlon-Jabalina", "M", "U16", kE, "10.00", "0"},
        {"Octathlon-Jabalina", "M", "U18", kE, "40.00", "442"},
        {"Octathlon-Jabalina", "M", "U18", kE, "40.00", "442", nullptr, true},
        {"Decathlon-1500", "M", "Mayores", kE, "4.32.15", "731"},
        {"Decathlon-1500", "M", "Mayores", kH, "4.32.1", "731"},
        {"Decathlon-1500", "M", "Mayores", kE, "0.59.00", " "},
        {"Decathlon-1500", "M", "Mayores", kE, "7.56.00", " "},
        {"Decathlon-1500", "M", "Mayores", kE, "7.55.99", "0"},
        {"Octathlon-1000", "M", "Mayores", kE, "2.45.30", "815"},
        {"Octathlon-1000", "M", "Mayores", kE, "5.02.99", "0"},
        {"Octathlon-1000", "M", "Mayores", kE, "5.03.00", " "},
        {"Octathlon-1000", "M", "U16", kE, "5.03.00", " "},
        {"Exathlon-800", "M", "U18", kE, "2.20.00", "824", nullptr, true},
        {"Exathlon-800", "M", "U18", kE, "4.11.99", "0", nullptr, true},
        {"Exathlon-800", "M", "U18", kE, "4.12.00", " ", nullptr, true},
        // Without the youth games no rule scores a senior 800 m.
        {"Exathlon-800", "M", "U18", kE, "2.20.00", nullptr},
        // The youth 60 m is looked up; the table has no rows here.
        {"Pentathlon-60", "M", "U12", kE, "10.20", " "},
        {"Pentathlon-60", "M", "U14", kH, "8.50", " "},
        // "U12 A" is not "U12": the 60 m formula stays.
        {"Pentathlon-60", "M", "U12 A", kE, "10.20", "93"},
    };
    expectWorked(cases);
}

TEST(MenRules, HurdlesAndYouthTables)
{
    const Worked cases[] = {
        {"Exathlon-100 C/V", "M", "Mayores", kE, "13.85", "1000"},
        {"Exathlon-100 C/V", "M", "Mayores", kH, "13.6", "1001"},
        {"Exathlon-100 C/V", "M", "Mayores", kE, "14.00", "978"},
        {"Exathlon-100 C/V", "M", "Mayores", kE, "12.00", "1280"},
        {"Exathlon-100 C/V", "M", "Mayores", kE, "26.4", "1"},
        {"Exathlon-100 C/V", "M", "Mayores", kH, "26.4", "0"},
        {"Exathlon-100 C/V", "M", "Mayores", kE, "26.41", " "},
        {"Exathlon-100 C/V", "M", "Mayores", kE, "0", " "},
        {"Exathlon-100 C/V", "M", "Mayores", kE, "abc", " "},
        // The check reads the typed cell.
        {"Exathlon-100 C/V", "M", "Mayores", kE, "14.00", " ", "26.41"},
        // Youth games: the table decides, and has no rows here.
        {"Exathlon-100 C/V", "M", "Mayores", kE, "14.00", " ", nullptr, true},
        {"Octathlon-80", "M", "U16", kE, "12.00", "140"},
        {"Octathlon-80", "M", "U16", kH, "12.00", "140"},
        {"Tetrathlon-80", "M", "U14", kE, "12.34", "109"},
        {"Octathlon-80", "M", "U18", kE, "12.00", "140", nullptr, true},
        {"Octathlon-80", "M", "U18", kE, "12.00", nullptr},
        // The 80 m hurdles of a "U18" boy outside the youth games: no rule.
        {"Exathlon-80 C/V", "M", "U18", kE, "12.50", nullptr},
        {"Tetrathlon-80 C/V", "M", "U16", kE, "12.50", " "},
        {"Pentathlon-64 C/V", "M", "Mayores", kE, "9.50", " "},
        {"Triathlon-Largo", "M", "U12", kE, "4.50", " "},
        {"Triathlon-Pelota de Beisbol", "M", "U12", kE, "45.00", " "},
        {"Tetrathlon-Bala", "M", "U14", kE, "10.00", " "},
        // "U18" without the youth games keeps the formulas.
        {"Exathlon-Largo", "M", "U18", kE, "7.00", "814"},
        {"Exathlon-Bala", "M", "U18", kE, "15.00", "790"},
        {"Exathlon-Alto", "M", "U18", kE, "2.00", "803"},
    };
    expectWorked(cases);
}

TEST(MenRules, MarksThatAreNoNumberScoreNothing)
{
    // A letter where the minutes go once read as 0 minutes and scored the seconds.
    const Worked cases[] = {
        {"Decathlon-400", "M", "Mayores", kE, "x.50.00", " "},
        {"Decathlon-400", "M", "Mayores", kH, "x.55.3", " "},
    };
    expectWorked(cases);
}
