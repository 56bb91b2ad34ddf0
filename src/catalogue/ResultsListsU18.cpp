// The lists of the category "U18". Every event honours the all-events switch; a
// youth-games tournament (its name holds "DUDAZ") runs the men's hexathlon over the
// 100 m hurdles instead of the 80 m.
#include "catalogue/ResultsListRule.h"

namespace catalogue {
namespace {

// Called for each run through the sub-event that holds it, so the static men's list can serve
// tournaments with and without the tag in turn.
QString menHexathlonHurdles(const ResultsListInput& in)
{
    return nameHasTag(in, "DUDAZ") ? QStringLiteral("100 C/V") : QStringLiteral("80 C/V");
}

// One order for both sexes, unlike the hexathlon, which each list spells out for itself.
const ResultsSubs& tetrathlonSubs()
{
    static const ResultsSubs subs{"80 C/V", "Largo", "Alto", "Bala"};
    return subs;
}

// Returns a fresh vector, because each caller extends it in its own way: the men pass "5000",
// while the women pass an empty list and so end at "3000". The items keep the pointers they are
// given, so the names must be string literals.
ResultsItems flatRaces(std::initializer_list<const char*> afterThe3000)
{
    ResultsItems items{"60",  "80",  "100",  "150",  "200",     "300",  "400",
                       "600", "800", "1200", "1500", "1 Milla", "2000", "3000"};
    items.insert(items.end(), afterThe3000.begin(), afterThe3000.end());
    return items;
}

const ResultsItems& relays()
{
    static const ResultsItems items{"Posta 5x80",     "Posta 4x100 Mixta", "Posta 4x100",
                                    "Posta 4x200",    "Posta 4x300",       "Posta 4x400 Mixta",
                                    "Posta 4x400",    "Posta 8x300 Mixta", "Posta 8x100",
                                    "Posta Combinada"};
    return items;
}

// The caller's names go between "Pruebas Calle" and the "Ruta" races. The two inserts both append
// at the end, so swapping them would change the order in which the events are listed.
ResultsItems roadRaces(std::initializer_list<const char*> crossCountryAndMountain)
{
    ResultsItems items{"Pruebas Calle"};
    items.insert(items.end(), crossCountryAndMountain.begin(), crossCountryAndMountain.end());
    items.insert(items.end(), {"Ruta 5K", "Ruta 10K", "Ruta 21K", "Ruta 42K"});
    return items;
}

// The hurdles are the third sub-event of "Hexathlon". A name with "DUDAZ" turns "Hexathlon-80 C/V"
// into "Hexathlon-100 C/V" and leaves the other five as they are.
const ResultsList& men()
{
    static const ResultsList list{
        true, ResultsKeyEnd::Open,
        joined(
            {flatRaces({"5000"}),
             {"60 C/V", "80 C/V", "100 C/V", "110 C/V", "200 C/V", "295 C/V", "300 C/V", "400 C/V",
              "2000 C/Obst"},
             jumpsAndThrows(),
             {"Marcha 2 Km", "Marcha 4 Km", "Marcha 5 Km", "Marcha 10 Km", "Marcha 5000 Mts",
              "Marcha 10000 Mts", "Marcha"},
             relays(),
             {{"Octathlon", {"100", "Largo", "Bala", "400", "110 C/V", "Alto", "Jabalina", "1000"}},
              {"Decathlon", decathlonSubs()},
              {"Tetrathlon", tetrathlonSubs()},
              {"Hexathlon", {"Largo", "Alto", menHexathlonHurdles, "Bala", "Jabalina", "800"}},
              {"Heptathlon", heptathlonSubs()}},
             roadRaces({"Campo a Traves 4 Km", "Campo a Traves 6 Km", "Campo a Traves",
                        "Carrera Montaña 5 km", "Carrera Montaña 7.2 km"})})};
    return list;
}

// The women's hexathlon has fixed "100 C/V" hurdles and takes no account of the tournament's name.
// In the road races, a line of "Campo a Traves 4 Km" adds the plain "Campo a Traves" first, as it
// stands earlier in the list.
const ResultsList& women()
{
    static const ResultsList list{
        true, ResultsKeyEnd::Open,
        joined({flatRaces({}),
                {"60 C/V", "80 C/V", "100 C/V", "200 C/V", "295 C/V", "300 C/V", "400 C/V",
                 "2000 C/Obst"},
                jumpsAndThrows(),
                {"Marcha 2 Km", "Marcha 3000 Mts", "Marcha 5000 Mts", "Marcha 5 Km", "Marcha"},
                relays(),
                {{"Heptathlon", heptathlonSubs()},
                 {"Hexathlon", {"100 C/V", "Alto", "Bala", "Largo", "Jabalina", "800"}},
                 {"Tetrathlon", tetrathlonSubs()},
                 {"Pentathlon", youthPentathlonSubs()}},
                roadRaces({"Campo a Traves 3 Km", "Campo a Traves", "Campo a Traves 4 Km",
                           "Carrera Montaña 3 km", "Carrera Montaña 4.8 km"})})};
    return list;
}

} // namespace

void Rut_Car_Pru_Res_U18(ResultsListRun& run)
{
    run.addBySex(men(), women());
}

} // namespace catalogue
