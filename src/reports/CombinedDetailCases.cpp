#include "reports/CombinedDetailCases.h"

namespace reports {
namespace {

// Tests by input; the not- forms pass when the input matches none of the patterns.
constexpr DetailTest isEvent(const char* patterns)
{
    return {Input::Event, patterns};
}
constexpr DetailTest isSex(const char* patterns)
{
    return {Input::Sex, patterns};
}
constexpr DetailTest isNotSex(const char* patterns)
{
    return {Input::Sex, patterns, true};
}
constexpr DetailTest inCategory(const char* patterns)
{
    return {Input::Category, patterns};
}
constexpr DetailTest notInCategory(const char* patterns)
{
    return {Input::Category, patterns, true};
}
constexpr DetailTest inCountry(const char* patterns)
{
    return {Input::Country, patterns};
}
constexpr DetailTest notInCountry(const char* patterns)
{
    return {Input::Country, patterns, true};
}
constexpr DetailTest tagged(const char* patterns)
{
    return {Input::TournamentName, patterns};
}
constexpr DetailTest notTagged(const char* patterns)
{
    return {Input::TournamentName, patterns, true};
}

// The youth-games and 2017-games tournaments carry a tag in their names.
constexpr const char* kDudaz = "*DUDAZ*";
constexpr const char* kRuroz = "*RUROZ2017*";

// Steps by event table.
using StepTests = std::span<const DetailTest>;
constexpr DetailStep race(const char* name, StepTests only = {})
{
    return {SubEventTable::Flat, name, only};
}
constexpr DetailStep hurdleRace(const char* name, StepTests only = {})
{
    return {SubEventTable::Hurdles, name, only};
}
constexpr DetailStep jumpEvent(const char* name, StepTests only = {})
{
    return {SubEventTable::Jump, name, only};
}
constexpr DetailStep throwEvent(const char* name, StepTests only = {})
{
    return {SubEventTable::Throw, name, only};
}
constexpr DetailStep raceWalk(const char* name, StepTests only = {})
{
    return {SubEventTable::Walk, name, only};
}

// Inner alternatives.
constexpr DetailTest kYoungMasters[] = {inCategory("30-34|35-39")};
constexpr DetailTest kOtherMasters[] = {notInCategory("30-34|35-39")};
constexpr DetailTest kMenToAge49[] = {isSex("M"), inCategory("30-34|35-39|40-44|45-49")};
constexpr DetailTest kMenFrom50To69[] = {isSex("M"), inCategory("50-54|55-59|60-64|65-69")};
constexpr DetailTest kOtherMen[] = {
    isSex("M"), notInCategory("30-34|35-39|40-44|45-49|50-54|55-59|60-64|65-69")};
constexpr DetailTest kWomenToAge39[] = {isNotSex("M"), inCategory("30-34|35-39")};
constexpr DetailTest kOtherWomen[] = {isNotSex("M"), notInCategory("30-34|35-39")};
constexpr DetailTest kU12[] = {inCategory("U12")};
constexpr DetailTest kNotU12[] = {notInCategory("U12")};
constexpr DetailTest kU12A[] = {inCategory("U12 A")};
constexpr DetailTest kU12AMen[] = {inCategory("U12 A"), isSex("M")};
constexpr DetailTest kU12AOthers[] = {inCategory("U12 A"), isNotSex("M")};
constexpr DetailTest kNotU12A[] = {notInCategory("U12 A")};

// clang-format off

// Masters (tested only with the masters box ticked).
constexpr DetailTest kWhen1[] = {isEvent("Pentathlon"), isSex("M")};
constexpr DetailStep kSteps1[] = {
    jumpEvent("Largo"), throwEvent("Jabalina"), race("200"), throwEvent("Disco"), race("1500")};
constexpr DetailTest kWhen2[] = {isEvent("Pentathlon"), isSex("F")};
constexpr DetailStep kSteps2[] = {
    hurdleRace("100 C/V", kYoungMasters), hurdleRace("80 C/V", kOtherMasters),
    jumpEvent("Alto"), throwEvent("Bala"), jumpEvent("Largo"), race("800")};
constexpr DetailTest kWhen3[] = {isEvent("Heptathlon")};
constexpr DetailStep kSteps3[] = {
    hurdleRace("100 C/V", kYoungMasters), hurdleRace("80 C/V", kOtherMasters),
    jumpEvent("Alto"), throwEvent("Bala"), race("200"), jumpEvent("Largo"), throwEvent("Jabalina"), race("800")};
constexpr DetailTest kWhen4[] = {isEvent("Decathlon")};
constexpr DetailStep kSteps4[] = {
    race("100"), jumpEvent("Largo"), throwEvent("Bala"), jumpEvent("Alto"), race("400"),
    hurdleRace("110 C/V", kMenToAge49), hurdleRace("100 C/V", kMenFrom50To69),
    hurdleRace("80 C/V", kOtherMen), hurdleRace("100 C/V", kWomenToAge39),
    hurdleRace("80 C/V", kOtherWomen),
    throwEvent("Disco"), jumpEvent("Garrocha"), throwEvent("Jabalina"), race("1500")};
constexpr DetailTest kWhen5[] = {isEvent("Pentathlon Lan.")};
constexpr DetailStep kSteps5[] = {
    throwEvent("Martillo"), throwEvent("Bala"), throwEvent("Disco"), throwEvent("Jabalina"),
    throwEvent("Martelete")};

// Numbered triathlons: category "U12" has sub-events of its own.
constexpr DetailTest kWhen6[] = {isEvent("1-Triathlon")};
constexpr DetailStep kSteps6[] = {
    throwEvent("Bala", kNotU12), jumpEvent("Alto", kNotU12), hurdleRace("80 C/V", kNotU12),
    race("60", kU12), jumpEvent("Alto", kU12), throwEvent("Martillo Adaptado", kU12)};
constexpr DetailTest kWhen7[] = {isEvent("2-Triathlon")};
constexpr DetailStep kSteps7[] = {
    throwEvent("Bala", kNotU12), jumpEvent("Largo", kNotU12), throwEvent("Martillo", kNotU12),
    race("60", kU12), jumpEvent("Largo", kU12), throwEvent("Pelota de Beisbol", kU12)};
constexpr DetailTest kWhen8[] = {isEvent("3-Triathlon")};
constexpr DetailStep kSteps8[] = {
    race("80", kNotU12), throwEvent("Jabalina", kNotU12), race("1200", kNotU12),
    jumpEvent("Largo", kU12), jumpEvent("Alto", kU12), throwEvent("Pelota de Beisbol", kU12),
    throwEvent("Martillo Adaptado", kU12), race("1000", kU12)};
constexpr DetailTest kWhen9[] = {isEvent("4-Triathlon")};
constexpr DetailStep kSteps9[] = {
    race("80", kNotU12), jumpEvent("Largo", kNotU12), raceWalk("Marcha 2.6 Km", kNotU12),
    hurdleRace("60 C/V", kU12), jumpEvent("Largo", kU12), throwEvent("Martillo Adaptado", kU12)};
constexpr DetailTest kWhen10[] = {isEvent("5-Triathlon")};
constexpr DetailStep kSteps10[] = {race("80"), jumpEvent("Alto"), throwEvent("Disco")};
constexpr DetailTest kWhen11[] = {isEvent("6-Triathlon")};
constexpr DetailStep kSteps11[] = {race("80"), throwEvent("Bala"), jumpEvent("Garrocha")};

// Decathlon, heptathlon and tetrathlon.
constexpr DetailTest kWhen12[] = {
    isEvent("Decathlon"), inCategory("U23|Mayores|U20|U18"), isSex("M")};
constexpr DetailStep kSteps12[] = {
    race("100"), jumpEvent("Largo"), throwEvent("Bala"), jumpEvent("Alto"), race("400"), hurdleRace("110 C/V"),
    throwEvent("Disco"), jumpEvent("Garrocha"), throwEvent("Jabalina"), race("1500")};
constexpr DetailTest kWhen13[] = {isEvent("Decathlon"), inCategory("U23|Mayores|U20"), isSex("F")};
constexpr DetailStep kSteps13[] = {
    race("100"), throwEvent("Disco"), jumpEvent("Garrocha"), throwEvent("Jabalina"), race("400"),
    hurdleRace("100 C/V"), jumpEvent("Largo"), throwEvent("Bala"), jumpEvent("Alto"), race("1500")};
constexpr DetailTest kWhen14[] = {
    isEvent("Heptathlon"), inCategory("U23|Mayores|U20|U18"), isSex("F")};
constexpr DetailStep kSteps14[] = {
    hurdleRace("100 C/V"), jumpEvent("Alto"), throwEvent("Bala"), race("200"), jumpEvent("Largo"),
    throwEvent("Jabalina"), race("800")};
constexpr DetailTest kWhen15[] = {isEvent("Tetrathlon")};
constexpr DetailStep kSteps15[] = {
    hurdleRace("80 C/V"), jumpEvent("Largo"), jumpEvent("Alto"), throwEvent("Bala")};
constexpr DetailTest kWhen16[] = {isEvent("Tetrathlon"), inCountry("ECU")};
constexpr DetailStep kSteps16[] = {
    hurdleRace("60 C/V"), jumpEvent("Alto"), throwEvent("Bala"), jumpEvent("Largo")};

// Octathlon and exathlon.
constexpr DetailTest kWhen17[] = {isEvent("Octathlon"), inCategory("U18"), isSex("M")};
constexpr DetailStep kSteps17[] = {
    race("100"), jumpEvent("Largo"), throwEvent("Bala"), race("400"), hurdleRace("110 C/V"), jumpEvent("Alto"),
    throwEvent("Jabalina"), race("1000")};
constexpr DetailTest kWhen18[] = {isEvent("Octathlon"), inCategory("U16"), isSex("M")};
constexpr DetailStep kSteps18[] = {
    race("80"), jumpEvent("Largo"), throwEvent("Bala"), jumpEvent("Alto"), hurdleRace("110 C/V"),
    jumpEvent("Garrocha"), throwEvent("Jabalina"), race("1000")};
constexpr DetailTest kWhen19[] = {isEvent("Exathlon"), inCategory("U16"), isSex("M")};
constexpr DetailTest kOrWhen19[] = {isEvent("Exathlon"), tagged(kRuroz)};
constexpr DetailTest kWhen20[] = {isEvent("Exathlon"), tagged(kDudaz)};
constexpr DetailStep kSteps19And20[] = {
    race("800"), jumpEvent("Largo"), throwEvent("Bala"), hurdleRace("100 C/V"), jumpEvent("Alto"),
    throwEvent("Jabalina")};
constexpr DetailTest kWhen21[] = {isEvent("2Exathlon"), inCategory("U16"), isSex("M")};
constexpr DetailStep kSteps21[] = {
    hurdleRace("100 C/V"), jumpEvent("Largo"), throwEvent("Bala"), jumpEvent("Alto"), throwEvent("Jabalina"),
    race("800")};
constexpr DetailTest kWhen22[] = {isEvent("3Exathlon"), inCategory("U16"), isSex("M")};
constexpr DetailStep kSteps22[] = {
    hurdleRace("80 C/V"), jumpEvent("Largo"), throwEvent("Bala"), jumpEvent("Alto"), throwEvent("Jabalina"),
    race("800")};

// Youth tetrathlon and triathlon.
constexpr DetailTest kWhen23[] = {isEvent("Tetrathlon"), inCategory("U16"), isSex("F")};
constexpr DetailStep kSteps23[] = {
    hurdleRace("80 C/V"), jumpEvent("Alto"), throwEvent("Bala"), jumpEvent("Largo")};
constexpr DetailTest kWhen24[] = {
    isEvent("Tetrathlon"), inCategory("U14"), isSex("M"), notInCountry("ECU")};
constexpr DetailStep kSteps24[] = {race("80"), jumpEvent("Largo"), throwEvent("Bala"), jumpEvent("Alto")};
constexpr DetailTest kWhen25[] = {isEvent("Triathlon"), inCategory("U14"), isSex("F")};
constexpr DetailStep kSteps25[] = {race("80"), jumpEvent("Largo"), throwEvent("Bala")};
constexpr DetailTest kWhen26[] = {isEvent("Triathlon"), inCountry("ECU")};
constexpr DetailStep kSteps26[] = {race("50"), throwEvent("Pelota de Beisbol"), jumpEvent("Largo")};
constexpr DetailTest kWhen27[] = {isEvent("Triathlon"), inCategory("U12"), notInCountry("ECU")};
constexpr DetailStep kSteps27[] = {race("60"), jumpEvent("Largo"), throwEvent("Pelota de Beisbol")};

// Pentathlon.
constexpr DetailTest kWhen28[] = {isEvent("Pentathlon"), isSex("F"), tagged(kDudaz)};
constexpr DetailStep kSteps28[] = {
    hurdleRace("80 C/V"), throwEvent("Bala"), jumpEvent("Alto"), jumpEvent("Largo"), race("600")};
constexpr DetailTest kWhen29[] = {isEvent("Pentathlon"), isSex("M"), notTagged(kRuroz)};
constexpr DetailStep kSteps29[] = {
    hurdleRace("60 C/V"), jumpEvent("Largo"), throwEvent("Bala"), jumpEvent("Alto"), race("1000")};
constexpr DetailTest kWhen30[] = {isEvent("Pentathlon"), tagged(kRuroz)};
constexpr DetailStep kSteps30[] = {
    hurdleRace("80 C/V"), jumpEvent("Alto"), throwEvent("Bala"), jumpEvent("Largo"), race("600")};
constexpr DetailTest kWhen31[] = {isEvent("Pentathlon"), isSex("F"), notInCategory("U16")};
constexpr DetailStep kSteps31[] = {
    hurdleRace("100 C/V"), jumpEvent("Alto"), throwEvent("Bala"), jumpEvent("Largo"), race("800")};
constexpr DetailTest kWhen32[] = {isEvent("Pentathlon"), isSex("F"), inCategory("U14")};
constexpr DetailStep kSteps32[] = {
    race("80"), throwEvent("Bala"), jumpEvent("Alto"), jumpEvent("Largo"), throwEvent("Jabalina")};
constexpr DetailTest kWhen33[] = {isEvent("Pentathlon"), inCountry("VEN")};
constexpr DetailStep kSteps33[] = {
    race("60", kU12A), jumpEvent("Largo", kU12A), throwEvent("Pelota de Beisbol", kU12A),
    jumpEvent("Alto", kU12A), race("1000", kU12AMen), race("800", kU12AOthers),
    hurdleRace("80 C/V", kNotU12A), jumpEvent("Alto", kNotU12A), throwEvent("Bala", kNotU12A),
    jumpEvent("Largo", kNotU12A), race("800", kNotU12A)};

// Hexathlon, exathlon and men's heptathlon.
constexpr DetailTest kWhen34[] = {isEvent("Hexathlon"), notTagged(kDudaz)};
constexpr DetailStep kSteps34[] = {
    race("80"), jumpEvent("Largo"), jumpEvent("Alto"), hurdleRace("80 C/V"), throwEvent("Bala"),
    throwEvent("Jabalina"), race("800")};
constexpr DetailTest kWhen35[] = {isEvent("Hexathlon"), tagged(kDudaz)};
constexpr DetailStep kSteps35[] = {
    race("800"), jumpEvent("Largo"), jumpEvent("Alto"), hurdleRace("100 C/V"), throwEvent("Bala"),
    throwEvent("Jabalina")};
constexpr DetailTest kWhen36[] = {isEvent("Exathlon"), isSex("M"), notTagged(kDudaz)};
constexpr DetailStep kSteps36[] = {
    race("80"), throwEvent("Bala"), jumpEvent("Alto"), hurdleRace("80 C/V"), jumpEvent("Largo"),
    throwEvent("Jabalina")};
constexpr DetailTest kWhen37[] = {isEvent("Hexathlon"), inCountry("VEN")};
constexpr DetailStep kSteps37[] = {
    hurdleRace("80 C/V"), jumpEvent("Alto"), throwEvent("Bala"), throwEvent("Jabalina"), jumpEvent("Largo"),
    race("1000")};
constexpr DetailTest kWhen38[] = {
    isEvent("Exathlon"), isSex("F"), inCategory("U16"), notTagged(kRuroz)};
constexpr DetailStep kSteps38[] = {
    hurdleRace("80 C/V"), jumpEvent("Alto"), throwEvent("Bala"), throwEvent("Jabalina"), jumpEvent("Largo"),
    race("600")};
constexpr DetailTest kWhen39[] = {isEvent("Heptathlon"), isSex("M")};
constexpr DetailStep kSteps39[] = {
    race("200"), jumpEvent("Largo"), throwEvent("Bala"), jumpEvent("Alto"), hurdleRace("100 C/V"),
    throwEvent("Jabalina"), race("800")};

constexpr MastersBox kTicked = MastersBox::Ticked;

constexpr DetailCase kCases[] = {
    {.number = 1, .masters = kTicked, .when = kWhen1, .combinada = "Pentathlon", .steps = kSteps1},
    {.number = 2, .masters = kTicked, .when = kWhen2, .combinada = "Pentathlon", .steps = kSteps2},
    {.number = 3, .masters = kTicked, .when = kWhen3, .combinada = "Heptathlon", .steps = kSteps3},
    {.number = 4, .masters = kTicked, .when = kWhen4, .combinada = "Decathlon", .steps = kSteps4},
    {.number = 5, .masters = kTicked, .when = kWhen5, .combinada = "Pentathlon Lan.",
     .steps = kSteps5},
    {.number = 6, .when = kWhen6, .combinada = "1-Triathlon", .steps = kSteps6},
    {.number = 7, .when = kWhen7, .combinada = "2-Triathlon", .steps = kSteps7},
    {.number = 8, .when = kWhen8, .combinada = "3-Triathlon", .steps = kSteps8},
    {.number = 9, .when = kWhen9, .combinada = "4-Triathlon", .steps = kSteps9},
    {.number = 10, .when = kWhen10, .combinada = "5-Triathlon", .steps = kSteps10},
    {.number = 11, .when = kWhen11, .combinada = "6-Triathlon", .steps = kSteps11},
    {.number = 12, .when = kWhen12, .combinada = "Decathlon", .steps = kSteps12,
     .over = {4, Keep::EarlierInAgeGroups}},
    {.number = 13, .when = kWhen13, .combinada = "Decathlon", .steps = kSteps13,
     .over = {4, Keep::EarlierInAgeGroups}},
    {.number = 14, .when = kWhen14, .combinada = "Heptathlon", .steps = kSteps14,
     .over = {3, Keep::EarlierInAgeGroups}},
    {.number = 15, .when = kWhen15, .combinada = "Tetrathlon", .steps = kSteps15},
    {.number = 16, .when = kWhen16, .emptiesLine = true, .combinada = "Tetrathlon",
     .steps = kSteps16},
    {.number = 17, .when = kWhen17, .combinada = "Octathlon", .steps = kSteps17},
    {.number = 18, .when = kWhen18, .combinada = "Octathlon", .steps = kSteps18},
    {.number = 19, .when = kWhen19, .orWhen = kOrWhen19, .emptiesLine = true,
     .combinada = "Exathlon", .steps = kSteps19And20},
    {.number = 20, .when = kWhen20, .emptiesLine = true, .combinada = "Exathlon",
     .steps = kSteps19And20},
    {.number = 21, .when = kWhen21, .combinada = "2Exathlon", .steps = kSteps21},
    {.number = 22, .when = kWhen22, .combinada = "3Exathlon", .steps = kSteps22},
    {.number = 23, .when = kWhen23, .emptiesLine = true, .combinada = "Tetrathlon",
     .steps = kSteps23},
    {.number = 24, .when = kWhen24, .emptiesLine = true, .combinada = "Tetrathlon",
     .steps = kSteps24},
    {.number = 25, .when = kWhen25, .combinada = "Triathlon", .steps = kSteps25},
    {.number = 26, .when = kWhen26, .emptiesLine = true, .combinada = "Triathlon",
     .steps = kSteps26},
    {.number = 27, .when = kWhen27, .combinada = "Triathlon", .steps = kSteps27},
    {.number = 28, .when = kWhen28, .combinada = "Pentathlon", .steps = kSteps28},
    {.number = 29, .masters = MastersBox::Unticked, .when = kWhen29, .combinada = "Pentathlon",
     .steps = kSteps29},
    {.number = 30, .when = kWhen30, .emptiesLine = true, .combinada = "Pentathlon",
     .steps = kSteps30},
    {.number = 31, .when = kWhen31, .emptiesLine = true, .combinada = "Pentathlon",
     .steps = kSteps31},
    {.number = 32, .when = kWhen32, .emptiesLine = true, .combinada = "Pentathlon",
     .steps = kSteps32},
    {.number = 33, .when = kWhen33, .emptiesLine = true, .combinada = "Pentathlon",
     .steps = kSteps33},
    {.number = 34, .when = kWhen34, .combinada = "Hexathlon", .steps = kSteps34},
    {.number = 35, .when = kWhen35, .combinada = "Hexathlon", .steps = kSteps35},
    {.number = 36, .when = kWhen36, .combinada = "Exathlon", .steps = kSteps36,
     .over = {19, Keep::Earlier}},
    {.number = 37, .when = kWhen37, .emptiesLine = true, .combinada = "Hexathlon",
     .steps = kSteps37},
    {.number = 38, .when = kWhen38, .emptiesLine = true, .combinada = "Exathlon",
     .steps = kSteps38},
    {.number = 39, .when = kWhen39, .combinada = "Heptathlon", .steps = kSteps39,
     .over = {3, Keep::EarlierInAgeGroups}},
};

// clang-format on

} // namespace

std::span<const DetailCase> combinedDetailCases()
{
    return kCases;
}

} // namespace reports
