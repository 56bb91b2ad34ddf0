// The list of an indoor tournament, for every category. The all-events switch plays no
// part. The common events are listed whatever the sex text; after them the men's
// events follow for "M" and the women's for any other text.
#include "catalogue/ResultsListRule.h"

namespace catalogue {
namespace {

const ResultsItems& commonEvents()
{
    static const ResultsItems items{"50",    "60",     "200",      "300",    "400",
                                    "600",   "800",    "1000",     "1500",   "2000",
                                    "3000",  "5000",   "50 C/V",   "60 C/V", "Alto",
                                    "Largo", "Triple", "Garrocha", "Bala",   "Posta 4x400"};
    return items;
}

const ResultsList& men()
{
    static const ResultsList list{
        false, ResultsKeyEnd::Open,
        joined({commonEvents(),
                {"Marcha 5 Km",
                 {"Pentathlon", {"60 C/V", "Largo", "Bala", "Alto", "1000"}},
                 {"Heptathlon", {"60", "Largo", "Bala", "Alto", "60 C/V", "Garrocha", "1000"}}}})};
    return list;
}

const ResultsList& women()
{
    static const ResultsList list{
        false, ResultsKeyEnd::Open,
        joined({commonEvents(),
                {"Marcha 3 Km", {"Pentathlon", {"60 C/V", "Alto", "Bala", "Largo", "800"}}}})};
    return list;
}

} // namespace

void Rut_Car_Pru_Res_Ind(ResultsListRun& run)
{
    run.add(run.input().sex == u"M" ? men() : women());
}

} // namespace catalogue
