/*
 * Turns the facts of an entry into the sub-events to create, and lists the distinct compositions
 * an event can have. A composition is an array of SubEvent, a Member wraps one, and kRules points
 * to the member for an event, category, sex, country and tournament. planCombinedEntry takes the
 * first rule that holds, then asks nameFor for each sub-event's name and columnsOf for its
 * columns. everyComposition walks the same rules but tries both sides and the named categories
 * instead of an entry's facts. The tables are constant, so no state passes from one call to the
 * next.
 */
#include "combined/CombinedMembers.h"

#include "entries/EventTypes.h"
#include "platform/text/CaseFold.h"

#include <QSet>
#include <span>

namespace combined {
namespace {

// The members of the combined events held as data: each member lists its sub-events in the
// order they are made, and the dispatcher's rules say which member serves an entry. A new
// composition is a new list and a new rule; the one step that writes the rows reads them.

enum class Kind : quint8 { Flat, Hurdles, Jump, Throw, Walk };

// Which columns a new sub-event row of each kind receives besides its key, name, combined
// event and category.
struct KindColumns {
    // The key columnsOf searches by; the first row with this kind is the one used.
    Kind kind;
    const QString& eventType;
    // Together with `timing` this goes into the plan: a jump or a throw gets the round without a
    // timing method, a walk the timing method without a round, and races over flat or hurdles get
    // both.
    bool round;
    bool timing;
};

// One row for each Kind. A new Kind needs its own row, since columnsOf falls back on the first one
// and would treat it as a flat race.
const KindColumns kKinds[] = {
    {Kind::Flat, entries::tipo::kVelocidad, true, true},
    {Kind::Hurdles, entries::tipo::kObstaculo, true, true},
    {Kind::Jump, entries::tipo::kSalto, true, false},
    {Kind::Throw, entries::tipo::kLanzamiento, true, false},
    {Kind::Walk, entries::tipo::kMarcha, false, true},
};

// The entries a name or a sub-event belongs to, by the member's own test of the sex.
enum class Side : quint8 { Both, TestedSex, OtherSex };

// A name that holds for some entries: a side and, when set, a list of categories
// ("30-34|35-39", each compared whole).
struct Choice {
    // Relative to the member that uses the choice: TestedSex means "M" for most members but "F"
    // for kPentWma.
    Side side = Side::Both;
    // Unset accepts every category. Such a choice must stand after the narrower ones of its side,
    // because the first that holds wins.
    const char* categories = nullptr;
    const char* name = nullptr;
};

// Takes its name from `name` or, when that is unset, from `choices`; `side` is tested before
// either. When no choice holds, the entry goes without this sub-event.
struct SubEvent {
    Kind kind;
    const char* name = nullptr;           // the same for every entry of its side
    Side side = Side::Both;               // the entries that run it
    std::span<const Choice> choices = {}; // when `name` is unset: the first that holds
};

// Like the four helpers below, gives a sub-event with one fixed name that both sides run; the
// fields not set keep their defaults.
constexpr SubEvent flat(const char* name)
{
    return {Kind::Flat, name};
}
constexpr SubEvent hurdles(const char* name)
{
    return {Kind::Hurdles, name};
}
constexpr SubEvent jump(const char* name)
{
    return {Kind::Jump, name};
}
constexpr SubEvent throwing(const char* name)
{
    return {Kind::Throw, name};
}
constexpr SubEvent walk(const char* name)
{
    return {Kind::Walk, name};
}

// A composition together with what the planning needs to read it. The span points into a static
// array and does not own it, so several members can share one composition.
struct Member {
    // Copied into the plan and never used to find a member. It need not be unique: kExatDudaz,
    // kExatRuroz and kExat all carry "Rut_Exat" with different compositions.
    const char* routine;
    std::span<const SubEvent> subEvents;
    const char* testedSex = "M"; // the sex text a member's choices by sex look for
    // False keeps `categoria` out of the sub-event rows the member creates.
    bool writesCategory = true;
};

// Names chosen by sex and age group.
constexpr Choice kMen110Women100[] = {{Side::TestedSex, nullptr, "110 C/V"},
                                      {Side::OtherSex, nullptr, "100 C/V"}};
constexpr Choice kMen80Women60Hurdles[] = {{Side::TestedSex, nullptr, "80 C/V"},
                                           {Side::OtherSex, nullptr, "60 C/V"}};
constexpr Choice kMen1000Women800[] = {{Side::TestedSex, nullptr, "1000"},
                                       {Side::OtherSex, nullptr, "800"}};
constexpr Choice kFestithlonWalk[] = {{Side::TestedSex, nullptr, "Marcha 4000 Mts"},
                                      {Side::OtherSex, nullptr, "Marcha 3 Km"}};
// Both choices leave the side open because the sub-event that uses them is already limited to the
// tested side. Category "35-39" gives "100 C/V", and "40-44" falls through to "80 C/V".
constexpr Choice kMastersWomenHurdles[] = {{Side::Both, "30-34|35-39", "100 C/V"},
                                           {Side::Both, nullptr, "80 C/V"}};
// Read from the top, with "M" as the tested sex. For "M", category "45-49" gives "110 C/V",
// "50-54" gives "100 C/V" and "70-74" falls to "80 C/V". For any other sex the first three never
// hold, so "40-44" gives "80 C/V" from the last line.
constexpr Choice kMastersDecathlonHurdles[] = {
    {Side::TestedSex, "30-34|35-39|40-44|45-49", "110 C/V"},
    {Side::TestedSex, "50-54|55-59|60-64|65-69", "100 C/V"},
    {Side::TestedSex, nullptr, "80 C/V"},
    {Side::OtherSex, "30-34|35-39", "100 C/V"},
    {Side::OtherSex, nullptr, "80 C/V"},
};

// Compositions, in the order their sub-events are made.
// clang-format off
constexpr SubEvent kDecathlon[] = {
    flat("100"), flat("400"), flat("1500"), {.kind = Kind::Hurdles, .choices = kMen110Women100},
    jump("Largo"), jump("Alto"), jump("Garrocha"),
    throwing("Bala"), throwing("Disco"), throwing("Jabalina")};
// Differs from kDecathlon only in the hurdles, whose name depends on the age group as well as on
// the sex.
constexpr SubEvent kMastersDecathlon[] = {
    flat("100"), flat("400"), flat("1500"),
    {.kind = Kind::Hurdles, .choices = kMastersDecathlonHurdles},
    jump("Largo"), jump("Alto"), jump("Garrocha"),
    throwing("Bala"), throwing("Disco"), throwing("Jabalina")};
// Only the walk depends on the sex; the other eleven sub-events are the same for every entry.
constexpr SubEvent kFestithlon[] = {
    flat("80"), flat("150"), flat("1200"), hurdles("80 C/V"),
    jump("Largo"), jump("Alto"), jump("Garrocha"),
    throwing("Bala"), throwing("Disco"), throwing("Jabalina"), throwing("Martillo"),
    {.kind = Kind::Walk, .choices = kFestithlonWalk}};
constexpr SubEvent kOctathlon[] = {
    flat("100"), flat("400"), flat("1000"), hurdles("110 C/V"),
    jump("Largo"), jump("Alto"), throwing("Bala"), throwing("Jabalina")};
// Eight sub-events like kOctathlon, but "80" replaces "100" and "Garrocha" takes the place of
// "400".
constexpr SubEvent kOctathlonU16[] = {
    flat("80"), flat("1000"), hurdles("110 C/V"),
    jump("Largo"), jump("Alto"), jump("Garrocha"), throwing("Bala"), throwing("Jabalina")};
// Shared by kHept and kHept2, so a change reaches the youth-games heptathlon and the general one
// alike.
constexpr SubEvent kHeptathlon[] = {
    flat("200"), flat("800"), hurdles("100 C/V"),
    jump("Largo"), jump("Alto"), throwing("Bala"), throwing("Jabalina")};
constexpr SubEvent kIndoorHeptathlon[] = {
    flat("60"), flat("1000"), jump("Largo"), jump("Alto"), jump("Garrocha"),
    throwing("Bala"), hurdles("60 C/V")};
// Serves two events: "Exathlon" through kExatDudaz and "2Exathlon" through kExat2.
constexpr SubEvent kExathlonDudaz[] = {
    flat("800"), hurdles("100 C/V"), jump("Largo"), jump("Alto"),
    throwing("Bala"), throwing("Jabalina")};
// Serves "Exathlon" through kExatRuroz and "3Exathlon" through kExat3.
constexpr SubEvent kExathlon800[] = {
    flat("800"), hurdles("80 C/V"), jump("Largo"), jump("Alto"),
    throwing("Bala"), throwing("Jabalina")};
constexpr SubEvent kExathlon600[] = {
    flat("600"), hurdles("80 C/V"), jump("Largo"), jump("Alto"),
    throwing("Bala"), throwing("Jabalina")};
constexpr SubEvent kExathlonU14[] = {
    flat("80"), hurdles("80 C/V"), jump("Largo"), jump("Alto"),
    throwing("Bala"), throwing("Jabalina")};
constexpr SubEvent kHexathlonVen[] = {
    flat("1000"), hurdles("80 C/V"), jump("Largo"), jump("Alto"),
    throwing("Bala"), throwing("Jabalina")};
// Two sub-events depend on the sex: "M" runs "80 C/V" and "1000", any other sex "60 C/V" and
// "800".
constexpr SubEvent kHexathlonU12BVen[] = {
    flat("80"), {.kind = Kind::Hurdles, .choices = kMen80Women60Hurdles},
    jump("Largo"), jump("Alto"), throwing("Bala"),
    {.kind = Kind::Flat, .choices = kMen1000Women800}};
constexpr SubEvent kHexathlon[] = {
    flat("80"), flat("800"), jump("Largo"), jump("Alto"), hurdles("80 C/V"),
    throwing("Bala"), throwing("Jabalina")};
// The youth-games hexathlon, also the youth-games U14 exathlon.
constexpr SubEvent kYouthGamesHexathlon[] = {
    flat("800"), jump("Largo"), jump("Alto"), hurdles("100 C/V"),
    throwing("Bala"), throwing("Jabalina")};
constexpr SubEvent kWomenPentathlon[] = {
    flat("800"), jump("Largo"), jump("Alto"), throwing("Bala"), hurdles("60 C/V")};
constexpr SubEvent kYouthWomenPentathlon[] = {
    flat("600"), jump("Largo"), jump("Alto"), throwing("Bala"), hurdles("80 C/V")};
constexpr SubEvent kMenPentathlon[] = {
    flat("1000"), jump("Largo"), jump("Alto"), throwing("Bala"), hurdles("60 C/V")};
// Two compositions in one: the women's when the sex is "F", the men's otherwise.
constexpr SubEvent kMastersPentathlon[] = {
    {Kind::Flat, "800", Side::TestedSex},
    {Kind::Jump, "Largo", Side::TestedSex},
    {Kind::Jump, "Alto", Side::TestedSex},
    {Kind::Throw, "Bala", Side::TestedSex},
    {.kind = Kind::Hurdles, .side = Side::TestedSex, .choices = kMastersWomenHurdles},
    {Kind::Flat, "1500", Side::OtherSex},
    {Kind::Flat, "200", Side::OtherSex},
    {Kind::Jump, "Largo", Side::OtherSex},
    {Kind::Throw, "Jabalina", Side::OtherSex},
    {Kind::Throw, "Disco", Side::OtherSex}};
constexpr SubEvent kThrowsPentathlon[] = {
    throwing("Martillo"), throwing("Bala"), throwing("Disco"), throwing("Jabalina"),
    throwing("Martelete")};
constexpr SubEvent kCadetPentathlon[] = {
    flat("600"), hurdles("80 C/V"), jump("Largo"), jump("Alto"), throwing("Bala")};
constexpr SubEvent kU14WomenPentathlon[] = {
    flat("80"), jump("Largo"), jump("Alto"), throwing("Bala"), throwing("Jabalina")};
constexpr SubEvent kPentathlonVen[] = {
    flat("800"), hurdles("80 C/V"), jump("Largo"), jump("Alto"), throwing("Bala")};
// The second race is "1000" for "M" and "800" for any other sex; the other four sub-events do not
// vary.
constexpr SubEvent kPentathlonU12AVen[] = {
    flat("60"), {.kind = Kind::Flat, .choices = kMen1000Women800},
    jump("Largo"), jump("Alto"), throwing("Pelota de Beisbol")};
constexpr SubEvent kTetrathlonU14[] = {flat("80"), jump("Largo"), jump("Alto"), throwing("Bala")};
constexpr SubEvent kTetrathlonU14Ecu[] = {
    hurdles("60 C/V"), jump("Largo"), jump("Alto"), throwing("Bala")};
// Shared by kTetrCade and kTetrCade2, so categories "U16" and "U18" change together.
constexpr SubEvent kTetrathlon[] = {
    hurdles("80 C/V"), jump("Largo"), jump("Alto"), throwing("Bala")};
constexpr SubEvent kTriathlonU12[] = {flat("60"), jump("Largo"), throwing("Pelota de Beisbol")};
constexpr SubEvent kTriathlonU12Ecu[] = {flat("50"), jump("Largo"), throwing("Pelota de Beisbol")};
constexpr SubEvent kTriathlonU14Women[] = {flat("80"), jump("Largo"), throwing("Bala")};

// Numbered triathlons: the same number stands for other sub-events in category "U12".
constexpr SubEvent kTriathlon1[] = {throwing("Bala"), hurdles("80 C/V"), jump("Alto")};
constexpr SubEvent kTriathlon2[] = {throwing("Bala"), throwing("Martillo"), jump("Largo")};
constexpr SubEvent kTriathlon3[] = {flat("80"), flat("1200"), throwing("Jabalina")};
constexpr SubEvent kTriathlon4[] = {jump("Largo"), walk("Marcha 2.6 Km"), flat("80")};
constexpr SubEvent kTriathlon5[] = {flat("80"), throwing("Disco"), jump("Alto")};
constexpr SubEvent kTriathlon6[] = {flat("80"), jump("Garrocha"), throwing("Bala")};
constexpr SubEvent kTriathlon1U12[] = {flat("60"), jump("Alto"), throwing("Martillo Adaptado")};
constexpr SubEvent kTriathlon2U12[] = {flat("60"), throwing("Pelota de Beisbol"), jump("Largo")};
constexpr SubEvent kTriathlon3U12[] = {
    jump("Largo"), jump("Alto"), throwing("Pelota de Beisbol"), throwing("Martillo Adaptado"),
    flat("1000"), flat("1200")};
constexpr SubEvent kTriathlon4U12[] = {
    hurdles("60 C/V"), jump("Largo"), throwing("Martillo Adaptado")};
// clang-format on

// Members.
constexpr Member kDeca{"Rut_Deca", kDecathlon};
// Leaves the tested sex at "M", on which the two halves of kMastersDecathlonHurdles depend.
constexpr Member kDecaWma{"Rut_Deca_wma", kMastersDecathlon};
constexpr Member kFesti{"Rut_Festi", kFestithlon};
constexpr Member kOcta{"Rut_Octa", kOctathlon};
constexpr Member kOcta2{"Rut_Octa2", kOctathlonU16};
constexpr Member kHept{"Rut_Hept", kHeptathlon};
// The composition is that of kHept; only the routine text in the plan tells the two apart.
constexpr Member kHept2{"Rut_Hept2", kHeptathlon};
constexpr Member kHeptIndoor{"Rut_Hept_Masc_Indo", kIndoorHeptathlon};
constexpr Member kExatDudaz{"Rut_Exat", kExathlonDudaz};
constexpr Member kExatRuroz{"Rut_Exat", kExathlon800};
constexpr Member kExat{"Rut_Exat", kExathlon600};
constexpr Member kExatInfantil{"Rut_Exat_infantil", kExathlonU14};
constexpr Member kExat2{"Rut_Exat2", kExathlonDudaz};
constexpr Member kExat3{"Rut_Exat3", kExathlon800};
// Chosen for a youth-games "Exathlon" in category "U14"; kHexaU18_2 brings the same composition to
// "Hexathlon".
constexpr Member kHexaU18dudaz{"Rut_Hexa_U18_dudaz", kYouthGamesHexathlon};
constexpr Member kHexaU18{"Rut_Hexa_U18", kHexathlon};
constexpr Member kHexaU18_2{"Rut_Hexa_U18_2", kYouthGamesHexathlon};
constexpr Member kHexaVen{"Rut_Hexa_VEN", kHexathlonVen};
constexpr Member kHexaU12BVen{"Rut_Hexa_U12B_VEN", kHexathlonU12BVen};
constexpr Member kPentFem{"Rut_Pent_Fem", kWomenPentathlon};
// The "M" repeats the default only so that the false after it can be given by position. Nothing in
// this composition depends on the sex, but its new sub-event rows go without a category.
constexpr Member kPentFemDudaz{"Rut_Pent_Fem_dudaz", kYouthWomenPentathlon, "M", false};
constexpr Member kPentMasc{"Rut_Pent_Masc", kMenPentathlon};
// With "F" as the tested sex, "F" gets the first five sub-events of kMastersPentathlon and any
// other text the last five. Dropping the "F" would swap the two halves.
constexpr Member kPentWma{"Rut_Pent_wma", kMastersPentathlon, "F"};
constexpr Member kPentWmaLanzamientos{"Rut_Pent_wma_lanzamientos", kThrowsPentathlon};
constexpr Member kPentCade{"Rut_Pent_Cade", kCadetPentathlon};
constexpr Member kPentInfaFeme{"Rut_Pent_Infa_Feme", kU14WomenPentathlon};
constexpr Member kPentVen{"Rut_Pent_VEN", kPentathlonVen};
constexpr Member kPentU12AVen{"Rut_Pent_U12A_VEN", kPentathlonU12AVen};
constexpr Member kTetrInfaMasc{"Rut_Tetr_Infa_Masc", kTetrathlonU14};
constexpr Member kTetrInfaEcu{"Rut_Tetr_Infa_ECU", kTetrathlonU14Ecu};
constexpr Member kTetrCade{"Rut_Tetr_Cade", kTetrathlon};
constexpr Member kTetrCade2{"Rut_Tetr_Cade2", kTetrathlon};
constexpr Member kTriaPreInfa{"Rut_Tria_Pre_Infa", kTriathlonU12};
constexpr Member kTriaPreEcu{"Rut_Tria_Pre_ECU", kTriathlonU12Ecu};
constexpr Member kTriaInfaFeme{"Rut_Tria_Infa_Feme", kTriathlonU14Women};
// The numbered triathlons all carry the same routine text, so a plan tells them apart by its
// sub-events alone.
constexpr Member kTria1{"Rut_Tria_Num", kTriathlon1};
constexpr Member kTria2{"Rut_Tria_Num", kTriathlon2};
constexpr Member kTria3{"Rut_Tria_Num", kTriathlon3};
constexpr Member kTria4{"Rut_Tria_Num", kTriathlon4};
constexpr Member kTria5{"Rut_Tria_Num", kTriathlon5};
constexpr Member kTria6{"Rut_Tria_Num", kTriathlon6};
constexpr Member kTria1U12{"Rut_Tria_Num", kTriathlon1U12};
constexpr Member kTria2U12{"Rut_Tria_Num", kTriathlon2U12};
constexpr Member kTria3U12{"Rut_Tria_Num", kTriathlon3U12};
constexpr Member kTria4U12{"Rut_Tria_Num", kTriathlon4U12};

// The dispatcher's conditions. A text test compares whole and case-sensitively.
enum class Flag : quint8 { Any, Yes, No };

struct Text {
    const char* text = nullptr; // unset: any text
    // Has no effect while `text` is unset.
    bool negated = false;
};
constexpr Text is(const char* text)
{
    return {text, false};
}
// An empty value passes: an entry without a category satisfies isNot("U14").
constexpr Text isNot(const char* text)
{
    return {text, true};
}

// Conditions left out stay open, so a rule with only an event and a member accepts whatever
// reaches it. It has to stand after the narrower rules of its event, or they would never be
// chosen.
struct Rule {
    const char* event;
    // Must be set in every rule: both public functions follow it without a test.
    const Member* member;
    Flag masters = Flag::Any;
    Flag indoor = Flag::Any;
    Text country = {};
    Text category = {};
    Text sex = {};
    Flag dudaz = Flag::Any; // the tournament's name holds "DUDAZ" (youth games)
    Flag ruroz = Flag::Any; // the tournament's name holds "RUROZ2017"
};

// In order: the first rule that holds chooses the member. The rules of one event stand
// together, so the first one of its event that holds is the one the event's chain of
// tests reaches.
// clang-format off
constexpr Rule kRules[] = {
    {.event = "Pentathlon Lan.", .member = &kPentWmaLanzamientos},

    {.event = "Pentathlon", .member = &kPentWma, .masters = Flag::Yes},
    {.event = "Pentathlon", .member = &kPentU12AVen, .country = is("VEN"), .category = is("U12 A")},
    {.event = "Pentathlon", .member = &kPentVen, .country = is("VEN")},
    {.event = "Pentathlon", .member = &kPentCade, .sex = is("M"), .ruroz = Flag::Yes},
    {.event = "Pentathlon", .member = &kPentMasc, .sex = is("M")},
    {.event = "Pentathlon", .member = &kPentCade, .category = is("U16"), .sex = is("F")},
    {.event = "Pentathlon", .member = &kPentFemDudaz, .category = is("U14"), .sex = is("F"),
     .dudaz = Flag::Yes},
    {.event = "Pentathlon", .member = &kPentInfaFeme, .category = is("U14"), .sex = is("F")},
    {.event = "Pentathlon", .member = &kPentFemDudaz, .category = is("U18"), .sex = is("F")},
    {.event = "Pentathlon", .member = &kPentFem, .sex = is("F")},

    {.event = "Decathlon", .member = &kDecaWma, .masters = Flag::Yes},
    {.event = "Decathlon", .member = &kDeca},

    {.event = "Festithlon", .member = &kFesti},

    {.event = "Heptathlon", .member = &kHeptIndoor, .indoor = Flag::Yes},
    {.event = "Heptathlon", .member = &kHept2, .dudaz = Flag::Yes},
    {.event = "Heptathlon", .member = &kHept},

    {.event = "Octathlon", .member = &kOcta2, .category = is("U16")},
    {.event = "Octathlon", .member = &kOcta},

    {.event = "Exathlon", .member = &kExatDudaz, .category = isNot("U14"), .dudaz = Flag::Yes},
    {.event = "Exathlon", .member = &kExatRuroz, .category = isNot("U14"), .ruroz = Flag::Yes},
    {.event = "Exathlon", .member = &kExat, .category = isNot("U14")},
    {.event = "Exathlon", .member = &kHexaU18dudaz, .dudaz = Flag::Yes},
    {.event = "Exathlon", .member = &kExatInfantil},

    {.event = "2Exathlon", .member = &kExat2},
    {.event = "3Exathlon", .member = &kExat3},

    {.event = "Hexathlon", .member = &kHexaU18_2, .country = isNot("VEN"), .dudaz = Flag::Yes},
    {.event = "Hexathlon", .member = &kHexaU18, .country = isNot("VEN")},
    {.event = "Hexathlon", .member = &kHexaU12BVen, .category = is("U12 B")},
    {.event = "Hexathlon", .member = &kHexaVen},

    {.event = "Tetrathlon", .member = &kTetrCade, .category = is("U16")},
    {.event = "Tetrathlon", .member = &kTetrCade2, .category = is("U18")},
    {.event = "Tetrathlon", .member = &kTetrInfaEcu, .country = is("ECU"), .category = is("U14"),
     .sex = is("M")},
    {.event = "Tetrathlon", .member = &kTetrInfaMasc, .category = is("U14"), .sex = is("M")},

    {.event = "Triathlon", .member = &kTriaInfaFeme, .category = is("U14"), .sex = is("F")},
    {.event = "Triathlon", .member = &kTriaPreEcu, .country = is("ECU"), .category = is("U12")},
    {.event = "Triathlon", .member = &kTriaPreInfa, .category = is("U12")},

    {.event = "1-Triathlon", .member = &kTria1U12, .category = is("U12")},
    {.event = "2-Triathlon", .member = &kTria2U12, .category = is("U12")},
    {.event = "3-Triathlon", .member = &kTria3U12, .category = is("U12")},
    {.event = "4-Triathlon", .member = &kTria4U12, .category = is("U12")},
    {.event = "1-Triathlon", .member = &kTria1, .category = isNot("U12")},
    {.event = "2-Triathlon", .member = &kTria2, .category = isNot("U12")},
    {.event = "3-Triathlon", .member = &kTria3, .category = isNot("U12")},
    {.event = "4-Triathlon", .member = &kTria4, .category = isNot("U12")},
    {.event = "5-Triathlon", .member = &kTria5, .category = isNot("U12")},
    {.event = "6-Triathlon", .member = &kTria6, .category = isNot("U12")},
};
// clang-format on

bool holds(Flag flag, bool value)
{
    // Yes asks for true and No for false: No with a false value compares false == false and holds.
    return flag == Flag::Any || (flag == Flag::Yes) == value;
}

bool holds(const Text& test, const QString& value)
{
    // An unset text is accepted before it is ever read. Otherwise the inequality turns the result
    // round for a negated test: isNot("U14") on "U16" is false != true and holds, on "U14" it is
    // true != true and fails.
    return !test.text || (value == QString::fromUtf8(test.text)) != test.negated;
}

bool holds(const Rule& rule, const CombinedEntryFacts& f)
{
    // Upper-cased so that "Juegos Dudaz" counts as a youth-games tournament. The event, country,
    // category and sex are compared in their own letter case.
    const QString name = f.tournamentName.toUpper();
    return f.event == QString::fromUtf8(rule.event) && holds(rule.masters, f.masters) &&
           holds(rule.indoor, f.indoor) && holds(rule.country, f.country) &&
           holds(rule.category, f.category) && holds(rule.sex, f.sex) &&
           holds(rule.dudaz, name.contains(QLatin1String("DUDAZ"))) &&
           holds(rule.ruroz, name.contains(QLatin1String("RUROZ2017")));
}

bool onSide(Side side, bool testedSex)
{
    // For a sub-event limited to one side, TestedSex needs `testedSex` true and OtherSex needs it
    // false.
    return side == Side::Both || (side == Side::TestedSex) == testedSex;
}

bool inCategories(const char* categories, const QString& category)
{
    // Splitting at "|" makes the comparison whole: "35" is not found in "30-34|35-39". An empty
    // category is in none of the lists and passes only where no list is set.
    return !categories || QString::fromUtf8(categories).split(u'|').contains(category);
}

// The name of a sub-event for this entry; nothing when it is not one of its sub-events.
std::optional<QString> nameFor(const SubEvent& sub, bool testedSex, const QString& category)
{
    // Comes first, so even a sub-event with a fixed name is dropped for the other side; this is
    // what separates the two halves of kMastersPentathlon.
    if (!onSide(sub.side, testedSex))
        return std::nullopt;
    // A fixed name wins, and `choices` is then not read.
    if (sub.name)
        return QString::fromUtf8(sub.name);
    // For the masters decathlon hurdles, the other sex and "40-44", the first three choices fail
    // on the side, the fourth on the category, and the fifth gives "80 C/V".
    for (const Choice& choice : sub.choices)
        if (onSide(choice.side, testedSex) && inCategories(choice.categories, category))
            return QString::fromUtf8(choice.name);
    // Also reached when a sub-event has neither a name nor choices.
    return std::nullopt;
}

const KindColumns& columnsOf(Kind kind)
{
    for (const KindColumns& k : kKinds)
        if (k.kind == kind)
            return k;
    // Not reached while kKinds has a row for every Kind; it gives the function something to
    // return.
    return kKinds[0];
}

// The categories a member's choices name, each once, and one that none names.
QStringList categoriesNamed(const Member& member)
{
    // The null category matches no list, so it brings out the choices that stand for all remaining
    // categories. It is also the only one for a member whose choices name none, which makes the
    // caller's loop run at least once. For kDecaWma the result holds nine: this one and eight age
    // groups, those repeated for the other sex being skipped.
    QStringList categories{QString()};
    for (const SubEvent& sub : member.subEvents)
        for (const Choice& choice : sub.choices)
            if (choice.categories)
                for (const QString& category : QString::fromUtf8(choice.categories).split(u'|'))
                    if (!categories.contains(category))
                        categories << category;
    return categories;
}

} // namespace

// Gathers from every rule of the event, without testing the rule's other conditions, since there
// is no entry to test them against.
std::optional<CombinedCompositions> everyComposition(const QString& event)
{
    std::optional<CombinedCompositions> out;
    QSet<QStringList> seen; // each composition's names sorted: one set of sub-events once
    for (const Rule& rule : kRules) {
        // Compared by foldEquals, whereas holds() wants the event's exact text; a name found here
        // may therefore still find no rule in planCombinedEntry.
        if (!platform::foldEquals(event, QString::fromUtf8(rule.event)))
            continue;
        // Made at the first rule of the event, so an unknown event returns nothing. The name kept
        // is the rule's spelling, not the caller's.
        if (!out)
            out = CombinedCompositions{QString::fromUtf8(rule.event), {}};
        // Each category is tried with both sides, which repeats many compositions. kPentWma yields
        // six tries but three compositions: the women's with "80 C/V", the women's with "100 C/V",
        // and the men's.
        for (const QString& category : categoriesNamed(*rule.member))
            for (const bool testedSex : {true, false}) {
                QStringList names;
                for (const SubEvent& sub : rule.member->subEvents)
                    if (const auto name = nameFor(sub, testedSex, category))
                        names << *name;
                // Only the copy is sorted, so the list handed out keeps the order of creation.
                // kCadetPentathlon and kYouthWomenPentathlon hold the same five names in a
                // different order; sorted they are equal, and the one met first is kept.
                QStringList sorted = names;
                sorted.sort();
                if (!names.isEmpty() && !seen.contains(sorted)) {
                    seen.insert(sorted);
                    out->compositions << names;
                }
            }
    }
    return out;
}

// Stops at the first rule that holds, so the order of kRules decides. A "Pentathlon" for "F" in
// "U14", neither masters nor in "VEN", reaches kPentFemDudaz when the tournament's name holds
// "DUDAZ", and kPentInfaFeme otherwise.
std::optional<CombinedPlan> planCombinedEntry(const CombinedEntryFacts& facts)
{
    for (const Rule& rule : kRules) {
        if (!holds(rule, facts))
            continue;
        const Member& member = *rule.member;
        // Any text other than the tested one, an empty sex included, counts as the other side.
        const bool testedSex = facts.sex == QString::fromUtf8(member.testedSex);
        CombinedPlan plan{QString::fromUtf8(member.routine), {}};
        for (const SubEvent& sub : member.subEvents) {
            // No name means the sub-event belongs to other entries; it is passed over and the rest
            // of the plan goes on.
            const auto name = nameFor(sub, testedSex, facts.category);
            if (!name)
                continue;
            // The kind decides the event type, the round and the timing; whether the category is
            // written comes from the member instead.
            const KindColumns& columns = columnsOf(sub.kind);
            plan.subEvents.append(
                {*name, columns.eventType, columns.round, columns.timing, member.writesCategory});
        }
        return plan;
    }
    // No rule serves the entry, as for a "Tetrathlon" in "U14" with sex "F", or a "5-Triathlon" in
    // "U12". Rut_Comb takes this as no failure and keeps the combined row alone.
    return std::nullopt;
}

} // namespace combined
