// The names a new event row gets: sub-events of combined events and ordinary events.
#include "entries/EventRowNames.h"
#include "entries/EventTypes.h"
#include "entries/SeedEventName.h"
#include "platform/text/SeedBox.h"

#include <gtest/gtest.h>

using namespace entries;

namespace {

struct NamingCase {
    const QString& type;
    const char* event;
    EventRowNames names;
};

void expectCases(std::initializer_list<NamingCase> cases)
{
    for (const NamingCase& c : cases)
        EXPECT_EQ(eventRowNames(c.type, QString::fromUtf8(c.event)), c.names)
            << c.event << " as " << c.type.toStdString();
}

} // namespace

TEST(EventRowNames, TrackAndFieldSubEvents)
{
    expectCases({
        {tipo::kObstaculo, "Decathlon-110 C/V", {"110 C/V", "Decathlon"}},
        {tipo::kVelocidad, "Decathlon-1500", {"1500", "Decathlon"}},
        {tipo::kVelocidad, "Decathlon-100", {"100", "Decathlon"}},
        {tipo::kVelocidad, "Octathlon-1000", {"1000", "Octathlon"}},
        {tipo::kVelocidad, "1-Triathlon-60", {"60", "1-Triathlon"}},
        {tipo::kVelocidad, "Triathlon-60", {"60", "Triathlon"}},
        {tipo::kVelocidad, "Triathlon-50", {"50", "Triathlon"}},
        {tipo::kVelocidad, "6-Triathlon-80", {"80", "6-Triathlon"}},
        {tipo::kSalto, "2Exathlon-Largo", {"Largo", "2Exathlon"}},
        {tipo::kSalto, "Hexathlon-Garrocha", {"Garrocha", "Hexathlon"}},
        {tipo::kLanzamiento, "Heptathlon-Jabalina", {"Jabalina", "Heptathlon"}},
        {tipo::kLanzamiento, "Pentathlon-Pelota de Beisbol", {"Pelota de Beisbol", "Pentathlon"}},
        {tipo::kLanzamiento, "Pentathlon Lan.-Disco", {"Disco", "Pentathlon"}},
        {tipo::kObstaculo, "Exathlon-80 C/V", {"80 C/V", "Exathlon"}},
        {tipo::kObstaculo, "Tetrathlon-60 C/V", {"60 C/V", "Tetrathlon"}},
    });
}

TEST(EventRowNames, OrdinaryEventsKeepTheirNameAndHaveNoCombinedName)
{
    expectCases({
        {tipo::kObstaculo, "110 C/V", {"110 C/V", ""}},
        {tipo::kVelocidad, "100", {"100", ""}},
        {tipo::kSalto, "Largo", {"Largo", ""}},
        {tipo::kMarcha, "Marcha 20 Km", {"Marcha 20 Km", ""}},
        {tipo::kMarcha, "Marcha", {"Marcha", ""}},
    });
}

TEST(EventRowNames, WalkSubEventsUseOnlyTheNumberedTriathlons)
{
    expectCases({
        {tipo::kMarcha, "1-Triathlon-Marcha 3 Km", {"Marcha 3 Km", "1-Triathlon"}},
        {tipo::kMarcha, "5-Triathlon-Marcha 4 Km", {"Marcha 4 Km", "5-Triathlon"}},
    });
}

TEST(EventRowNames, NamesNoRowCoversComeFromTheNameItself)
{
    expectCases({
        {tipo::kVelocidad, "Festithlon-150", {"150", "Festithlon"}},
        {tipo::kVelocidad, "3-Triathlon-1200", {"1200", "3-Triathlon"}},
        {tipo::kLanzamiento, "Pentathlon Lan.-Martelete", {"Martelete", "Pentathlon"}},
        {tipo::kLanzamiento, "1-Triathlon-Martillo Adaptado", {"Martillo Adaptado", "1-Triathlon"}},
        {tipo::kMarcha, "Festithlon-Marcha 3 Km", {"Marcha 3 Km", "Festithlon"}},
        {tipo::kMarcha, "4-Triathlon-Marcha 2.6 Km", {"Marcha 2.6 Km", "4-Triathlon"}},
        {tipo::kMarcha, "Festithlon-Marcha 4000 Mts", {"Marcha 4000 Mts", "Festithlon"}},
        // Walks do not take the other combined events' rows.
        {tipo::kMarcha, "Decathlon-Marcha 3 Km", {"Marcha 3 Km", "Decathlon"}},
    });
}

// The seeds of a row are read under the entries list's spelling of its name where the stored
// name is a row of the seed box's table and that spelling is not: there a sprint box's
// "99.99" is no seed. Each reader of seeds asks this one rule.
TEST(EventRowNames, SeedsAreReadUnderTheEntriesListsSpellingOfNoSeedBoxRow)
{
    const struct {
        const char* category;
        const char* key; // the sex piece follows the category
        const char* stored;
        const char* readAs;
        bool ninesAreASeed; // "99.99"
    } cases[] = {
        // An earlier version's rows named as the results lists spell them.
        {"Mayores", "T-Mayores-M-Marcha 50 Km-Manual-Final_A", "Marcha 50 Km", "Marcha 50 km",
         false},
        {"Mayores", "T-Mayores-F-Marcha 20 Km-Manual-Final_A", "Marcha 20 Km", "Marcha 20 km",
         false},
        {"U20", "T-U20-F-Marcha 10 Km-Manual-Final_A", "Marcha 10 Km", "Marcha 10 km", false},
        // The key in any letter case, as the database finds it.
        {"Mayores", "T-MAYORES-M-MARCHA 50 KM-MANUAL-FINAL_A", "Marcha 50 Km", "Marcha 50 km",
         false},
        // A stored name of no row stays, and so does one the list offers as stored: the men's
        // 20 km walk, U20 men and U16 women offered both spellings, the combined relay.
        {"U16", "T-U16-F-Posta combinada-Electronico-Final_A", "Posta combinada", "Posta combinada",
         false},
        {"U16", "T-U16-F-Posta Combinada-Electronico-Final_A", "Posta Combinada", "Posta Combinada",
         true},
        {"Mayores", "T-Mayores-M-Marcha 20 Km-Manual-Final_A", "Marcha 20 Km", "Marcha 20 Km",
         true},
        {"U20", "T-U20-M-Marcha 10 Km-Manual-Final_A", "Marcha 10 Km", "Marcha 10 Km", true},
        {"U20", "T-U20-M-Marcha 10 km-Manual-Final_A", "Marcha 10 km", "Marcha 10 km", false},
        {"U16", "T-U16-F-Marcha 3 Km-Manual-Final_A", "Marcha 3 Km", "Marcha 3 Km", true},
        // A row without its category, or whose key holds no sex after it, as it stands.
        {"", "T-Mayores-M-Marcha 50 Km-Manual-Final_A", "Marcha 50 Km", "Marcha 50 Km", true},
        {"U20", "T-Mayores-M-Marcha 50 Km-Manual-Final_A", "Marcha 50 Km", "Marcha 50 Km", true},
    };
    for (const auto& c : cases) {
        const QString readAs = seedNameOfRow(
            QString::fromUtf8(c.stored), QString::fromUtf8(c.category), QString::fromUtf8(c.key));
        EXPECT_EQ(readAs, QString::fromUtf8(c.readAs)) << c.key;
        EXPECT_EQ(platform::seedMarkReader(readAs).value(u"99.99").has_value(), c.ninesAreASeed)
            << c.key;
    }
}
