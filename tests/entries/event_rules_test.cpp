// Event types by name, relay team sizes and the age limits of the categories.
#include "entries/AgeLimits.h"
#include "entries/EventTypes.h"
#include "platform/text/NamePattern.h"

#include <gtest/gtest.h>

using namespace entries;

// Table-driven checks of the rules that read names and ages as typed: wildcard patterns, the type
// an event name gives, relay team sizes and category age limits. Each table pairs an input with
// its expected result, and a loop or a run of expectations puts it through one function, with no
// window or stored rows involved. Names are matched exactly, so a different letter case or a stray
// blank can change the answer; the category of an age limit is the exception for case.
TEST(NamePattern, MatchesWholeNamesCaseSensitively)
{
    const struct {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {
        {"100", "100", true},
        {"100", "1000", false},
        {"*-100", "Decathlon-100", true},
        {"*-100", "Decathlon-1000", false},
        {"*-100", "-100", true},
        {"*Posta*", "Posta", true},
        {"*Posta*", "posta 4x100", false},
        {"??.?", "10.5", true},
        {"??.?", "9.5", false},
        {"??.??", "10.5", false},
        {"*hlon", "Pentathlon Lan.", false},
        {"a*b*c", "axxbyyc", true},
        {"a*b*c", "axxbyy", false},
        {"*", "", true},
        {"", "", true},
        {"", "x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::nameMatches(QString::fromUtf8(c.pattern), QString::fromUtf8(c.name)),
                  c.matches)
            << c.pattern << " ~ " << c.name;
}

TEST(EventType, ComesFromTheEventName)
{
    const struct {
        const char* name;
        // Empty when the name belongs to no group, which is a different answer from any type.
        std::optional<QString> type;
    } cases[] = {
        {"100", tipo::kVelocidad},
        {"1 Milla", tipo::kVelocidad},
        {"Heptathlon-200", tipo::kVelocidad},
        {"Decathlon-1500", tipo::kVelocidad},
        {"Festithlon-150", tipo::kVelocidad},
        {"Ruta 42K", tipo::kVelocidad},
        {"110 C/V", tipo::kObstaculo},
        {"Decathlon-110 C/V", tipo::kObstaculo},
        {"3000 C/Obst", tipo::kObstaculo},
        {"Largo", tipo::kSalto},
        {"2Exathlon-Largo", tipo::kSalto},
        {"Martillo Adaptado", tipo::kLanzamiento},
        {"Pentathlon Lan.-Martelete", tipo::kLanzamiento},
        {"Pelota de Beisbol", tipo::kLanzamiento},
        {"Marcha 20 Km", tipo::kMarcha},
        {"1-Triathlon-Marcha 3 Km", tipo::kMarcha},
        {"Posta 4x100", tipo::kPosta},
        {"Posta Combinada", tipo::kPosta},
        {"Decathlon", tipo::kCombinada},
        {"Pentathlon Lan.", tipo::kCombinada},
        {"1-Triathlon", tipo::kCombinada},
        {"Pruebas Calle 15 Km", tipo::kPruebaCalle},
        {"Pruebas Calle", tipo::kPruebaCalle},
        {"42 kms Marathon", tipo::kMarathon},
        {"Media Marathon", tipo::kMarathon},
        {"Carrera Montaña 12 km", tipo::kMarathon},
        {"Campo a Traves 4 Km", tipo::kCampoATraves},
        // No group: the type in use stays.
        {"Triathlon-50", std::nullopt},
        {"100 ", std::nullopt},
        {"largo", std::nullopt},
        {"", std::nullopt},
    };
    // A sub-event takes the type of its own discipline, not of the combined event: "Decathlon-110
    // C/V" is kObstaculo, while "Decathlon" alone is kCombinada.
    for (const auto& c : cases)
        EXPECT_EQ(eventTypeOfName(QString::fromUtf8(c.name)), c.type) << c.name;
}

TEST(EventType, RelayAndCombinedNames)
{
    EXPECT_TRUE(isRelayName("Posta 4x400 Mixta"));
    EXPECT_FALSE(isRelayName("posta 4x400"));
    // Unlike the event type, this holds for a sub-event as well as for the combined event alone.
    EXPECT_TRUE(isCombinedName("Pentathlon Lan.-Disco"));
    EXPECT_TRUE(isCombinedName("Festithlon"));
    EXPECT_FALSE(isCombinedName("Marcha 20 Km"));
}

TEST(RelayTeam, SizeComesFromTheEventName)
{
    const struct {
        const char* name;
        // 0 means the name gives no team size.
        int size;
    } cases[] = {
        {"Posta 4x100", 4},
        {"Posta 4x400 Mixta", 4},
        {"Posta Combinada", 4},
        {"Posta 5x80", 5},
        {"Posta 5x80 Combinada", 5},
        {"Posta 6x50", 6},
        {"Posta 8x300 Mixta", 8},
        {"Posta 8x100", 8},
        {"Posta combinada", 0},
        {"Posta", 0},
        {"100", 0},
    };
    // The figure before the "x" decides, even beside "Combinada": "Posta 5x80 Combinada" gives 5.
    // Without a figure, "Posta Combinada" gives 4, but "Posta combinada" gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(relayTeamSize(c.name), c.size) << c.name;
}

TEST(AgeLimits, MaximumAgeByCategory)
{
    const struct {
        const char* category;
        int maximum;
    } cases[] = {
        {"Mayores", kNoAgeLimit},
        {"U23", 22},
        {"U20", 19},
        {"u20", 19},
        {"U18", 17},
        {"U16", 15},
        {"U14", 13},
        {"U12", 11},
        {"U12 A", kNoAgeLimit},
        {"U12 B", kNoAgeLimit},
        {"30-34", kNoAgeLimit},
        {"F-General", kNoAgeLimit},
        {" U20", kNoAgeLimit},
        {"", kNoAgeLimit},
    };
    // The limit is one below the category's number, so U20 allows 19. Letter case is ignored, but
    // a suffix or a leading blank leaves the category without a limit.
    for (const auto& c : cases)
        EXPECT_EQ(categoryMaximumAge(c.category), c.maximum) << c.category;
}

TEST(AgeLimits, RefusesAnOlderAthleteUnlessTheUserIsAdministrador)
{
    const auto ageRefusal = [](const char* age, const char* category, const char* profile) {
        // The qualification is needed: inside its own initializer the bare name would mean this
        // lambda.
        const auto refusal = entries::ageRefusal(age, category, profile);
        return refusal ? std::optional(refusal->spanish()) : std::nullopt;
    };
    const QString refusal = "La Edad del Atleta es Superior a la Edad Maxima de la Categoria. "
                            "Edad de Categoria Maxima Permitida: 19";
    // The limit itself is allowed; 20 is the first age refused in U20.
    EXPECT_EQ(ageRefusal("19", "U20", "Limitado"), std::nullopt);
    EXPECT_EQ(ageRefusal("20", "U20", "Limitado"), refusal);
    // A blank before the age does not hide it, and an empty profile gets no exemption.
    EXPECT_EQ(ageRefusal(" 20", "u20", ""), refusal);
    EXPECT_EQ(ageRefusal("20", "U20", "Administrador"), std::nullopt);
    EXPECT_EQ(ageRefusal("30", "U16", "Administrador"), std::nullopt);
    // The exemption depends on the profile's exact letter case.
    EXPECT_EQ(ageRefusal("30", "U16", "administrador"),
              "La Edad del Atleta es Superior a la Edad Maxima de la Categoria. "
              "Edad de Categoria Maxima Permitida: 15");
    EXPECT_EQ(ageRefusal("95", "U12 A", "Limitado"), std::nullopt);
    EXPECT_EQ(ageRefusal("", "U12", "Limitado"), std::nullopt) << "no number counts as 0";
    EXPECT_EQ(ageRefusal("abc", "U12", "Limitado"), std::nullopt);
}
