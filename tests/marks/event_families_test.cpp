// Which family, and so which tables and event type, an event name belongs to.
#include "catalogue/MarksCatalogue.h"
#include "marks/EventFamilies.h"

#include <gtest/gtest.h>

using namespace marks;

// Each row goes through familyOf by its whole name, so near spellings can part: "Ruta 10K" is Flat
// while "Pruebas Calle 15 Km" is RoadRaces. The family found is then turned into its type text,
// whose letter case counts ("SALTO" but "Marcha").
TEST(EventFamilies, TheTenTestsInTheirOrder)
{
    const struct {
        const char* event;
        std::optional<Family> family;
        const char* type;
    } cases[] = {
        {"100", Family::Flat, "VELOCIDAD"},
        {"1 Hora", Family::Flat, "VELOCIDAD"},
        {"1 Milla", Family::Flat, "VELOCIDAD"},
        {"Ruta 10K", Family::Flat, "VELOCIDAD"},
        {"110 C/V", Family::Hurdles, "OBSTACULO"},
        {"3000 C/Obst", Family::Hurdles, "OBSTACULO"},
        {"Largo", Family::Jumps, "SALTO"},
        {"Garrocha", Family::Jumps, "SALTO"},
        {"Martillo Adaptado", Family::Throws, "LANZAMIENTO"},
        {"Pelota de Beisbol", Family::Throws, "LANZAMIENTO"},
        {"Marcha 10 Km", Family::Walks, "Marcha"},
        {"Marcha 1 Hora", Family::Walks, "Marcha"},
        {"Posta 4x100", Family::Relays, "Posta"},
        {"Decathlon", Family::Combined, "Combinada"},
        {"Pentathlon Lan.", Family::Combined, "Combinada"},
        {"Pruebas Calle 15 Km", Family::RoadRaces, "Prueba Calle"},
        {"Media Marathon", Family::Marathons, "Marathon"},
        {"Carrera Montaña 8 km", Family::Marathons, "Marathon"},
        {"Campo a Traves 4 Km", Family::CrossCountry, "Campo a Traves"},
        // A combined sub-event, a name in another letter case and any other text: no family.
        {"Decathlon-100", std::nullopt, ""},
        {"largo", std::nullopt, ""},
        {"Alto Adaptado", std::nullopt, ""},
        {"", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        // UTF-8 keeps the "ñ" of "Carrera Montaña 8 km" intact; the type texts are plain ASCII, so
        // Latin-1 is enough for them.
        const QString event = QString::fromUtf8(c.event);
        EXPECT_EQ(familyOf(event), c.family) << c.event;
        // Rows without a family hold an empty optional that must not be dereferenced; their ""
        // type is only a filler and is not compared.
        if (c.family) {
            EXPECT_EQ(eventTypeOf(*c.family), QString::fromLatin1(c.type)) << c.event;
        }
    }
}

// The type depends on family, mode and event together. The family is passed in because a sub-event
// name may have none of its own, as "Decathlon-100" shows above.
TEST(EventFamilies, JumpsWithWindOnlyForMarksFromTheResultsWindow)
{
    EXPECT_EQ(eventTypeOf(Family::Jumps, Mode::MarksFromResults, "Largo"), "SALTO VIENTO");
    EXPECT_EQ(eventTypeOf(Family::Jumps, Mode::MarksFromResults, "Heptathlon-Largo"),
              "SALTO VIENTO");
    EXPECT_EQ(eventTypeOf(Family::Jumps, Mode::MarksFromResults, "Triple"), "SALTO VIENTO");
    EXPECT_EQ(eventTypeOf(Family::Jumps, Mode::MarksFromResults, "Alto"), "SALTO");
    for (const Mode mode : {Mode::Marks, Mode::Records, Mode::Ranking, Mode::RankingComment})
        EXPECT_EQ(eventTypeOf(Family::Jumps, mode, "Largo"), "SALTO");
}

// Walks 2 x 7 x 2 = 28 selections, so a name added to the catalogue that familyOf does not know
// fails here.
TEST(EventFamilies, EveryEventTheBrowserOffersHasOne)
{
    for (const bool indoor : {false, true})
        for (const char* category : {"Mayores", "U23", "U20", "U18", "U16", "U14", "U12"})
            for (const char* sex : {"M", "F"})
                for (const QString& event : catalogue::marksEventNames(
                         {indoor, QString::fromLatin1(category), QString::fromLatin1(sex)}))
                    EXPECT_TRUE(familyOf(event).has_value()) << event.toStdString();
}

TEST(EventFamilies, ModesByTheirAuxMarcaText)
{
    // The round trip also proves the five texts distinct: two modes sharing one could not both
    // come back.
    for (const Mode mode :
         {Mode::Marks, Mode::MarksFromResults, Mode::Records, Mode::Ranking, Mode::RankingComment})
        EXPECT_EQ(modeOfAuxMarca(auxMarcaOf(mode)), mode);
    // Pins the literal spelling, which the round trip alone would let change.
    EXPECT_EQ(auxMarcaOf(Mode::MarksFromResults), "MARCASRESULTADOS");
    // Letter case counts, and an unknown or empty text gives no mode rather than a default one.
    EXPECT_EQ(modeOfAuxMarca("ranking"), std::nullopt);
    EXPECT_EQ(modeOfAuxMarca(""), std::nullopt);
}
