// The lists of the masters age groups ("30-34" .. "100+"). One list per sex serves
// every group; only the hurdles sub-event of each combined event follows the group.
// Every key ends with "-", so longer names never bring shorter ones along.
#include "catalogue/ResultsListRule.h"

namespace catalogue {
namespace {

bool isOneOf(const QString& group, std::initializer_list<const char*> groups)
{
    for (const char* g : groups) {
        if (group == QLatin1String(g))
            return true;
    }
    return false;
}

bool youngestGroups(const ResultsListInput& in)
{
    return isOneOf(in.category, {"30-34", "35-39"});
}

QString menDecathlonHurdles(const ResultsListInput& in)
{
    if (isOneOf(in.category, {"30-34", "35-39", "40-44", "45-49"}))
        return QStringLiteral("110 C/V");
    if (isOneOf(in.category, {"50-54", "55-59", "60-64", "65-69"}))
        return QStringLiteral("100 C/V");
    return QStringLiteral("80 C/V");
}

QString womenHurdles(const ResultsListInput& in)
{
    return youngestGroups(in) ? QStringLiteral("100 C/V") : QStringLiteral("80 C/V");
}

// Flat races, hurdles and the 2000 m steeplechase, shared by both sexes.
const ResultsItems& trackEvents()
{
    static const ResultsItems items{
        "100",   "200",    "400",     "800",     "1500",    "1 Milla", "3000",    "5000",
        "10000", "80 C/V", "100 C/V", "110 C/V", "200 C/V", "300 C/V", "400 C/V", "2000 C/Obst"};
    return items;
}

// From the jumps to the walks, shared by both sexes.
const ResultsItems& fieldRelaysWalks()
{
    static const ResultsItems items{
        "Alto",        "Largo",        "Triple",          "Garrocha",
        "Bala",        "Disco",        "Jabalina",        "Martillo",
        "Martelete",   "Posta 4x100",  "Posta 4x400",     "Posta 4x400 Mixta",
        "Posta 4x800", "Posta 4x1500", "Marcha 3000 Mts", "Marcha 5000 Mts"};
    return items;
}

// The throws pentathlon and the closing road race, shared by both sexes.
const ResultsItems& throwsPentathlonAndRoad()
{
    static const ResultsItems items{
        {"Pentathlon Lan.", {"Martillo", "Bala", "Disco", "Jabalina", "Martelete"}}, "Ruta 10K"};
    return items;
}

const ResultsList& men()
{
    static const ResultsList list{
        true, ResultsKeyEnd::Closed,
        joined({trackEvents(),
                {"3000 C/Obst"},
                fieldRelaysWalks(),
                {{"Decathlon",
                  {"100", "Largo", "Bala", "Alto", "400", menDecathlonHurdles, "Disco", "Garrocha",
                   "Jabalina", "1500"}},
                 {"Pentathlon", {"Largo", "Jabalina", "200", "Disco", "1500"}}},
                throwsPentathlonAndRoad()})};
    return list;
}

const ResultsList& women()
{
    static const ResultsList list{
        true, ResultsKeyEnd::Closed,
        joined({trackEvents(),
                fieldRelaysWalks(),
                {{"Decathlon",
                  {"100", "Largo", "Bala", "Alto", "400", womenHurdles, "Disco", "Garrocha",
                   "Jabalina", "1500"}},
                 {"Heptathlon", {womenHurdles, "Alto", "Bala", "200", "Largo", "Jabalina", "800"}},
                 {"Pentathlon", {womenHurdles, "Alto", "Bala", "Largo", "800"}}},
                throwsPentathlonAndRoad()})};
    return list;
}

} // namespace

void Rut_Car_Pru_Res_Mast(ResultsListRun& run)
{
    run.addBySex(men(), women());
}

} // namespace catalogue
