// The lists of the category "U14": one per sex for Venezuela, one per sex for Ecuador
// and a general one per sex for every other country. Only six entries of the general
// lists honour the all-events switch. In the general lists a youth-games tournament
// ("DUDAZ" in its name) runs its own men's hexathlon and women's pentathlon.
#include "catalogue/ResultsListRule.h"

namespace catalogue {
namespace {

// The tournament's name is upper-cased before the search, so "Dudaz" counts too, but the tag
// itself has to be written in capitals. withAltSubs takes this function as its condition, so the
// answer follows the input of each run although the lists are built once.
bool youthGames(const ResultsListInput& in)
{
    return nameHasTag(in, "DUDAZ");
}

// Serves two events: the "Hexathlon" of the Venezuelan men and the usual form of the general men's
// "Exathlon". A change here reaches both.
const ResultsSubs& hexathlonSprintFirst()
{
    static const ResultsSubs subs{"80", "Bala", "Alto", "80 C/V", "Largo", "Jabalina"};
    return subs;
}

// Eleven sub-events are common to both sexes and the closing walk is the twelfth: "Marcha 4000
// Mts" for men, "Marcha 3 Km" for women. The pointer is stored as it is, so pass a string literal.
ResultsSubs festithlonSubs(const char* walk)
{
    return {"80",       "150",  "1200",  "80 C/V",   "Largo",    "Alto",
            "Garrocha", "Bala", "Disco", "Martillo", "Jabalina", walk};
}

// From "Pruebas Calle" to the numbered triathlons, the same for both sexes.
const ResultsItems& generalTail()
{
    // "Campo a Traves" has an open key, so a line of "Campo a Traves 2 Km" adds both that name and
    // the plain one. Ticking the all-events box brings the 1.2 Km race but neither of the other
    // two.
    static const ResultsItems items =
        joined({{"Pruebas Calle", withAllEvents("Campo a Traves 1.2 Km"), "Campo a Traves 2 Km",
                 "Campo a Traves"},
                {{"1-Triathlon", {"Bala", "Alto", "80 C/V"}},
                 {"2-Triathlon", {"Bala", "Largo", "Martillo"}},
                 {"3-Triathlon", {"80", "Jabalina", "1200"}},
                 {"4-Triathlon", {"80", "Largo", "Marcha 2.6 Km"}},
                 {"5-Triathlon", {"80", "Alto", "Disco"}},
                 {"6-Triathlon", {"80", "Bala", "Garrocha"}}}});
    return items;
}

const ResultsList& menVenezuela()
{
    static const ResultsList list{
        false, ResultsKeyEnd::Open,
        joined({{"80", "150", "300", "500", "600", "2000", "Posta 5x80", "Posta 4x300", "Alto",
                 "Largo", "Triple", "Garrocha", "Bala", "Disco", "Martillo"},
                {{"Hexathlon", hexathlonSprintFirst()}}})};
    return list;
}

// Unlike the men, the women have two combined events here. Their "Hexathlon" is also not that of
// womenGeneral(): it starts with "80 C/V" and ends with "1000", where the general one starts with
// "100 C/V" and ends with "800".
const ResultsList& womenVenezuela()
{
    static const ResultsList list{
        false, ResultsKeyEnd::Open,
        joined({{"80", "150", "300", "600", "1000", "Posta 5x80", "Posta 4x300", "Alto", "Largo",
                 "Triple", "Garrocha", "Bala", "Disco", "Martillo"},
                {{"Hexathlon", {"80 C/V", "Alto", "Bala", "Jabalina", "Largo", "1000"}},
                 {"Pentathlon", {"80 C/V", "Alto", "Bala", "Largo", "800"}}}})};
    return list;
}

// Both sexes of Ecuador have this one list.
const ResultsList& ecuador()
{
    // With open keys a line of "60 C/V" adds the flat "60" as well as the hurdles, at their
    // separate places in the list.
    static const ResultsList list{false, ResultsKeyEnd::Open,
                                  joined({{"60", "150", "Marcha 3 Km", "Alto", "Largo", "Triple",
                                           "Bala", "Pelota de Beisbol", "60 C/V"},
                                          {{"Tetrathlon", {"60 C/V", "Alto", "Bala", "Largo"}}},
                                          {"Posta 4x60", "Marcha 1600 Mts"}})};
    return list;
}

// The opening runs of both general lists, which differ around them.
const ResultsItems& shortSprints()
{
    static const ResultsItems items{"50", "60", "75", "80", "150", "300", "500", "600", "800"};
    return items;
}

// Ends before "100 C/V", which only the men's general list adds; the women's goes straight on to
// "200 C/V".
const ResultsItems& shortHurdles()
{
    static const ResultsItems items{"60 C/V", "75 C/V", "80 C/V", "1000 C/Obst"};
    return items;
}

// The "Exathlon" item carries both sets of sub-events, since this static list outlives a single
// tournament. A usual run gives "Exathlon-80", "Exathlon-Bala" and so on; a youth-games run gives
// "Exathlon-100 C/V" first and "Exathlon-800" last. The all-events box adds the two marked relays
// here and the marked race of generalTail().
const ResultsList& menGeneral()
{
    static const ResultsList list{
        false, ResultsKeyEnd::Open,
        joined({shortSprints(),
                {"1200", "2000"},
                shortHurdles(),
                {"100 C/V", "200 C/V", "250 C/V", "300 C/V", "Alto", "Largo", "Triple", "Garrocha",
                 "Bala", "Disco", "Jabalina", "Martillo", "Pelota de Beisbol"},
                {"Marcha 2 Km", "Marcha 3 Km", "Marcha 1500 Mts", "Marcha 4000 Mts", "Marcha 4 Km",
                 "Marcha", "Posta 4x75", "Posta 5x80"},
                {withAllEvents("Posta 5x80 Combinada"), withAllEvents("Posta 8x80"), "Posta 4x100",
                 "Posta 4x200"},
                {{"Tetrathlon", {"80", "Largo", "Bala", "Alto"}},
                 {"Festithlon", festithlonSubs("Marcha 4000 Mts")},
                 withAltSubs({"Exathlon", hexathlonSprintFirst()}, youthGames,
                             {"100 C/V", "Largo", "Bala", "Alto", "Jabalina", "800"})},
                generalTail()})};
    return list;
}

// The event that changes for the youth games is "Pentathlon", which then takes the shared youth
// sub-events, "80 C/V" to "600", in place of those starting with "80". The "Hexathlon" below it
// stays the same for every tournament.
const ResultsList& womenGeneral()
{
    static const ResultsList list{
        false, ResultsKeyEnd::Open,
        joined({shortSprints(),
                {"1000", "1200", "2000"},
                shortHurdles(),
                {"200 C/V", "250 C/V", "300 C/V", "Alto", "Largo", "Triple", "Garrocha", "Bala",
                 "Martillo", "Jabalina", "Disco", "Pelota de Beisbol", "Marcha 2 Km",
                 "Marcha 1500 Mts", "Marcha 3000 Mts", "Marcha 3 Km", "Marcha", "Posta 4x75",
                 "Posta 5x80"},
                {withAllEvents("Posta 8x80"), withAllEvents("Posta 5x80 Combinada"), "Posta 4x100",
                 "Posta 4x200"},
                {{"Triathlon", {"80", "Largo", "Bala"}},
                 {"Festithlon", festithlonSubs("Marcha 3 Km")},
                 withAltSubs({"Pentathlon", {"80", "Bala", "Alto", "Largo", "Jabalina"}},
                             youthGames, youthPentathlonSubs()),
                 {"Hexathlon", {"100 C/V", "Alto", "Bala", "Jabalina", "Largo", "800"}}},
                generalTail()})};
    return list;
}

} // namespace

// The codes are compared exactly, so "ven" or an empty country gets the general lists.
void Rut_Car_Pru_Res_U14(ResultsListRun& run)
{
    const QString& country = run.input().country;
    // Passing the same list twice still leaves the sex test in force: a sex other than "M" or "F"
    // adds nothing for Ecuador either.
    if (country == u"VEN")
        run.addBySex(menVenezuela(), womenVenezuela());
    else if (country == u"ECU")
        run.addBySex(ecuador(), ecuador());
    else
        run.addBySex(menGeneral(), womenGeneral());
}

} // namespace catalogue
