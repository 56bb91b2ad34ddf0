// The lists of the category "U16". Every event honours the all-events switch. Two
// tournaments run a hexathlon of their own: a youth-games tournament ("DUDAZ" in its
// name) the men's over the 100 m hurdles, "RUROZ2017" the women's with an 800 m.
#include "catalogue/ResultsListRule.h"

namespace catalogue {
namespace {

// Stored in the list as a function and not as a name. The list is built once and then reused, so a
// name chosen while building it would stay that of the first tournament.
QString menExathlonHurdles(const ResultsListInput& in)
{
    return nameHasTag(in, "DUDAZ") ? QStringLiteral("100 C/V") : QStringLiteral("80 C/V");
}

// The tag includes the digits, so a tournament whose name holds "RUROZ2018" keeps the "600".
QString womenExathlonLastRace(const ResultsListInput& in)
{
    return nameHasTag(in, "RUROZ2017") ? QStringLiteral("800") : QStringLiteral("600");
}

// The keys are open: a line of "1500" adds "150" too, and a line of "2000" adds "200".
const ResultsItems& flatRaces()
{
    static const ResultsItems items{"60",  "80",   "100",  "150",  "200",  "300",  "600",
                                    "800", "1000", "1200", "1500", "2000", "2400", "3000"};
    return items;
}

// A line of "Posta 4x100 Mixta" also adds "Posta 4x100", because the shorter name begins the
// longer one.
const ResultsItems& relays()
{
    static const ResultsItems items{"Posta 5x80",       "Posta 5x80 Combinada", "Posta 4x100 Mixta",
                                    "Posta 4x100",      "Posta 4x300",          "Posta combinada",
                                    "Posta 8x200 Mixta"};
    return items;
}

// Only "Exathlon" follows the tournament's name. "2Exathlon" and "3Exathlon" are separate events
// with fixed hurdles, "100 C/V" and "80 C/V", so their sub-events stay the same under "DUDAZ".
const ResultsList& men()
{
    static const ResultsList list{
        true, ResultsKeyEnd::Open,
        joined({flatRaces(),
                {"60 C/V", "80 C/V", "100 C/V", "110 C/V", "200 C/V", "295 C/V", "300 C/V",
                 "1500 C/Obst"},
                jumpsAndThrows(),
                {"Marcha 2 Km", "Marcha 3 Km", "Marcha 4 Km", "Marcha 2000 Mts", "Marcha 5000 Mts",
                 "Marcha 5 Km", "Marcha"},
                relays(),
                {{"Exathlon", {"800", "Largo", "Bala", menExathlonHurdles, "Alto", "Jabalina"}},
                 {"Pentathlon", youthPentathlonSubs()},
                 {"2Exathlon", {"100 C/V", "Largo", "Bala", "Alto", "Jabalina", "800"}},
                 {"Octathlon",
                  {"80", "Largo", "Bala", "Alto", "110 C/V", "Garrocha", "Jabalina", "1000"}},
                 {"3Exathlon", {"80 C/V", "Largo", "Bala", "Alto", "Jabalina", "800"}}},
                {"Campo a Traves 2 Km", "Campo a Traves 3 Km", "Campo a Traves",
                 "Carrera Montaña 4.8 km"}})};
    return list;
}

// The chosen race is the sixth sub-event: "Exathlon-600" as a rule, "Exathlon-800" under the tag.
// In the last run, a line of "Campo a Traves 2.5 Km" also adds the plain "Campo a Traves", but not
// the 2 Km race, whose name does not begin it.
const ResultsList& women()
{
    static const ResultsList list{
        true, ResultsKeyEnd::Open,
        joined(
            {flatRaces(),
             {"60 C/V", "80 C/V", "100 C/V", "200 C/V", "295 C/V", "300 C/V", "1500 C/Obst"},
             jumpsAndThrows(),
             {"Marcha 2000 Mts", "Marcha 3000 Mts", "Marcha 3 Km", "Marcha 2 Km", "Marcha"},
             relays(),
             {{"Tetrathlon", {"80 C/V", "Alto", "Bala", "Largo"}},
              {"Pentathlon", youthPentathlonSubs()},
              {"Exathlon", {"80 C/V", "Alto", "Bala", "Largo", "Jabalina", womenExathlonLastRace}}},
             {"Campo a Traves 2 Km", "Campo a Traves 2.5 Km", "Campo a Traves 3 Km",
              "Campo a Traves", "Carrera Montaña 2.4 km"}})};
    return list;
}

} // namespace

// The sex must be exactly "M" or "F"; with any other text nothing is added, even when the
// all-events box is ticked.
void Rut_Car_Pru_Res_U16(ResultsListRun& run)
{
    run.addBySex(men(), women());
}

} // namespace catalogue
