// The lists of the categories "Mayores" and "U23" (both share them; the category at
// the head of every key keeps their events apart).
#include "catalogue/ResultsListRule.h"

namespace catalogue {
namespace {

// Road, cross-country, mountain, track-hour, road-distance and trail races, from
// "Pruebas Calle" on. The two sexes differ in a cross-country distance and in the
// mountain races.
ResultsItems longRaces(ResultsItems crossCountry, ResultsItems mountain)
{
    return joined(
        {{"Pruebas Calle", "Pruebas Calle 15 Km", "Pruebas Calle 20 Km", "Pruebas Calle 25 Km",
          "Pruebas Calle 30 Km", "Pruebas Calle 100 Km", "Media Marathon", "Marathon"},
         crossCountry,
         mountain,
         {"1Hs en Pista", "20Km en Pista", "Ruta 5K", "Ruta 10K", "Ruta 21K", "Ruta 42K",
          "Km Vertical", "Trail Classic", "Short trail", "Long trail"}});
}

// "60", "80", "150" and "300" end their keys with "-", so that "600", "800", "1500"
// and "3000" do not bring them along.
const ResultsList& men()
{
    static const ResultsList list{
        true, ResultsKeyEnd::Open,
        joined({{closedKey("60"), closedKey("80"), "100", closedKey("150"), "200", closedKey("300"),
                 "400", "600", "800", "1000", "1500", "1 Milla", "2000", "3000"},
                {"5000", "10000", "20000", "1 Hora", "60 C/V", "110 C/V", "200 C/V", "300 C/V",
                 "400 C/V", "3000 C/Obst", "2000 C/Obst"},
                jumpsAndThrows(),
                {"Marcha 10 Km", "Marcha 15 Km", "Marcha 5000 Mts", "Marcha 10000 Mts",
                 "Marcha 20000 Mts", "Marcha 20 Km", "Marcha 30 Km", "Marcha 35 Km", "Marcha 50 Km",
                 "Marcha"},
                {"Posta 4x100 Mixta", "Posta 4x100", "Posta 4x200", "Posta 4x1500 Mixta",
                 "Posta 4x400", "Posta 4x400 Mixta", "Posta 4x800"},
                {{"Decathlon", decathlonSubs()}},
                longRaces({"Campo a Traves 4 Km", "Campo a Traves 6 Km", "Campo a Traves 1.2 Km",
                           "Campo a Traves 8 Km", "Campo a Traves 10 Km", "Campo a Traves 12 Km",
                           "Campo a Traves"},
                          {"Carrera Montaña 12 km", "Carrera Montaña 15 km"})})};
    return list;
}

const ResultsList& women()
{
    static const ResultsList list{
        true, ResultsKeyEnd::Open,
        joined(
            {{"60", "80", "100", "150", "200", "300", "400", "600", "800", "1000", "1500",
              "1 Milla", "2000", "3000", "5000", "10000"},
             {"60 C/V", "100 C/V", "200 C/V", "300 C/V", "400 C/V", "3000 C/Obst", "2000 C/Obst"},
             jumpsAndThrows(),
             {"Marcha 5 Km", "Marcha 10 Km", "Marcha 15 Km", "Marcha 20 Km", "Marcha 35 Km",
              "Marcha 5000 Mts", "Marcha 10000 Mts", "Marcha 20000 Mts", "Marcha 1 Hora",
              "Marcha 2 Hora", "Marcha"},
             {"Posta 4x100 Mixta", "Posta 4x800", "Posta 4x100", "Posta 4x200",
              "Posta 4x1500 Mixta", "Posta 4x400"},
             {{"Heptathlon", heptathlonSubs()},
              {"Decathlon",
               {"100", "Disco", "Garrocha", "Jabalina", "400", "100 C/V", "Largo", "Bala", "Alto",
                "1500"}}},
             longRaces(
                 {"Campo a Traves 4 Km", "Campo a Traves 6 Km", "Campo a Traves 8 Km",
                  "Campo a Traves 10 Km", "Campo a Traves 12 Km", "Campo a Traves"},
                 {"Carrera Montaña 7.2 km", "Carrera Montaña 8 km", "Carrera Montaña 15 km"})})};
    return list;
}

} // namespace

void addSeniorResultsEvents(ResultsListRun& run)
{
    run.addBySex(men(), women());
}

} // namespace catalogue
