// The lists of the category "U20". Every event honours the all-events switch.
#include "catalogue/ResultsListRule.h"

namespace catalogue {
namespace {

// Open keys can chain: a line of "10000" adds "100", "1000" and "10000", since both shorter names
// begin the longest.
const ResultsItems& flatRaces()
{
    static const ResultsItems items{"60",      "80",   "100",  "150",  "200",
                                    "300",     "400",  "800",  "1000", "1500",
                                    "1 Milla", "2000", "3000", "5000", "10000"};
    return items;
}

// Starts at "Marcha 10 Km" because the women's list puts its extra "Marcha 5 Km" just before this
// run. The plain "Marcha" is added for a line of any longer walk.
const ResultsItems& walksAndRelays()
{
    static const ResultsItems items{"Marcha 10 Km",      "Marcha 20 Km",      "Marcha 5000 Mts",
                                    "Marcha 10000 Mts",  "Marcha 20000 Mts",  "Marcha",
                                    "Posta 4x100 Mixta", "Posta 4x400 Mixta", "Posta 4x100",
                                    "Posta 4x400"};
    return items;
}

// Each sex supplies one cross-country and one mountain race at fixed places among the shared
// names. The pointers are kept without a copy, so pass string literals.
ResultsItems roadAndTrail(const char* crossCountry, const char* mountain)
{
    return {
        "Pruebas Calle", "Media Marathon",       "Marathon",      crossCountry,  "Campo a Traves",
        mountain,        "Carrera Montaña 7 km", "Ruta 5K",       "Ruta 10K",    "Ruta 21K",
        "Ruta 42K",      "Km Vertical",          "Trail Classic", "Short trail", "Long trail"};
}

// Built on the first call, from runs that are function statics as well. The shared ones from other
// source files are therefore ready whatever the order in which the files are initialised.
const ResultsList& men()
{
    static const ResultsList list{
        true, ResultsKeyEnd::Open,
        joined(
            {flatRaces(),
             {"60 C/V", "110 C/V", "200 C/V", "300 C/V", "400 C/V", "2000 C/Obst", "3000 C/Obst"},
             jumpsAndThrows(),
             walksAndRelays(),
             {{"Decathlon", decathlonSubs()}},
             roadAndTrail("Campo a Traves 8 Km", "Carrera Montaña 8 km")})};
    return list;
}

// Besides the walk and the combined event, the hurdles run differs from the men's: "100 C/V"
// replaces "110 C/V", and there is no "2000 C/Obst".
const ResultsList& women()
{
    static const ResultsList list{
        true, ResultsKeyEnd::Open,
        joined({flatRaces(),
                {"60 C/V", "100 C/V", "200 C/V", "300 C/V", "400 C/V", "3000 C/Obst"},
                jumpsAndThrows(),
                {"Marcha 5 Km"},
                walksAndRelays(),
                {{"Heptathlon", heptathlonSubs()}},
                roadAndTrail("Campo a Traves 6 Km", "Carrera Montaña 4 km")})};
    return list;
}

} // namespace

void Rut_Car_Pru_Res_U20(ResultsListRun& run)
{
    run.addBySex(men(), women());
}

} // namespace catalogue
