// The lists of the categories "U12" (a general list per sex and one per sex for
// Ecuador), "U12 A" and "U12 B" (one combined event each, offered by Venezuelan
// tournaments in place of "U12"). Only "Campo a Traves 1.2 Km" of the general lists
// honours the all-events switch.
#include "catalogue/ResultsListRule.h"

namespace catalogue {
namespace {

// Both general lists start with this run. Its keys are open, so a programme line of "600" also
// brings "60", and a line of "800" also brings "80".
const ResultsItems& generalHead()
{
    static const ResultsItems items =
        joined({{"50", "60", "80", "150", "600", "800", "300", "1000", "60 C/V", "64 C/V",
                 "200 C/V", "300 C/V"},
                {"Alto", "Largo", "Garrocha", "Pelota de Beisbol", "Martillo Adaptado", "Bala"},
                {"Posta 4x50", "Posta 6x50", "Posta 8x60 Mixta"}});
    return items;
}

// Kept as a single item because its place differs: the men's list has it after the cross-country
// race, the women's before "Pruebas Calle". The order of a list is the order in which its names
// are added.
const ResultsItem& triathlon()
{
    static const ResultsItem item{"Triathlon", {"60", "Largo", "Pelota de Beisbol"}};
    return item;
}

const ResultsItems& numberedTriathlons()
{
    static const ResultsItems items{
        {"1-Triathlon", {"60", "Alto", "Martillo Adaptado"}},
        {"2-Triathlon", {"60", "Largo", "Pelota de Beisbol"}},
        {"3-Triathlon", {"Largo", "Alto", "Pelota de Beisbol", "Martillo Adaptado", "1000"}},
        {"4-Triathlon", {"60 C/V", "Largo", "Martillo Adaptado"}}};
    return items;
}

// The list itself ignores the all-events box and withAllEvents overrides that for one item. With
// the box ticked and no key found, the run gains just "Campo a Traves 1.2 Km".
const ResultsList& menGeneral()
{
    static const ResultsList list{
        false, ResultsKeyEnd::Open,
        joined({generalHead(),
                {"Pruebas Calle", withAllEvents("Campo a Traves 1.2 Km"), triathlon(), "Marcha"},
                numberedTriathlons()})};
    return list;
}

const ResultsList& womenGeneral()
{
    static const ResultsList list{
        false, ResultsKeyEnd::Open,
        joined({generalHead(),
                {triathlon(), "Pruebas Calle", withAllEvents("Campo a Traves 1.2 Km"), "Marcha"},
                numberedTriathlons()})};
    return list;
}

// The triathlon here is not the one of triathlon(): it runs over "50" instead of "60" and has the
// ball throw before "Largo".
const ResultsItems& ecuadorHead()
{
    static const ResultsItems items =
        joined({{"60", "1200", "2000 C/V", "50 C/V", "Alto", "Largo", "Pelota de Beisbol"},
                {{"Triathlon", {"50", "Pelota de Beisbol", "Largo"}}},
                {"Posta 4x50"}});
    return items;
}

const ResultsList& menEcuador()
{
    static const ResultsList list{false, ResultsKeyEnd::Open,
                                  joined({ecuadorHead(), {"Posta 6x50"}})};
    return list;
}

const ResultsList& womenEcuador()
{
    static const ResultsList list{false, ResultsKeyEnd::Open, ecuadorHead()};
    return list;
}

// The item keeps the `name` pointer and not a copy of the text, so the argument must outlive the
// list; string literals do.
ResultsList oneCombinedEvent(const char* name, ResultsSubs subs)
{
    return {false, ResultsKeyEnd::Open, {{name, std::move(subs)}}};
}

} // namespace

// The country must be exactly "ECU". Any other text, an empty one included, leads to the general
// lists.
void Rut_Car_Pru_Res_U12(ResultsListRun& run)
{
    if (run.input().country == u"ECU")
        run.addBySex(menEcuador(), womenEcuador());
    else
        run.addBySex(menGeneral(), womenGeneral());
}

// The sexes differ in the last race alone, "1000" for men and "800" for women. A match on
// "Pentathlon" adds all five sub-events, even those the programme does not name.
void Rut_Car_Pru_Res_U12A(ResultsListRun& run)
{
    static const ResultsList men =
        oneCombinedEvent("Pentathlon", {"60", "Largo", "Pelota de Beisbol", "Alto", "1000"});
    static const ResultsList women =
        oneCombinedEvent("Pentathlon", {"60", "Largo", "Pelota de Beisbol", "Alto", "800"});
    run.addBySex(men, women);
}

// Here two sub-events differ by sex: the hurdles ("80 C/V" or "60 C/V") and the last race ("1000"
// or "800").
void Rut_Car_Pru_Res_U12B(ResultsListRun& run)
{
    static const ResultsList men =
        oneCombinedEvent("Hexathlon", {"80", "Largo", "Bala", "80 C/V", "Alto", "1000"});
    static const ResultsList women =
        oneCombinedEvent("Hexathlon", {"80", "Largo", "Bala", "60 C/V", "Alto", "800"});
    run.addBySex(men, women);
}

} // namespace catalogue
