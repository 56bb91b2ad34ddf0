// A finisher past the top of a race read in whole seconds, in every place a time is typed:
// the grids' mark cells (the results grid, the entries grid's seed and result cells),
// the seed box at "Inscribir", "Cargar Marcas Por Numeros" and the marks register; and the
// entries workbook's seed, which comes back in the shape those places store.
#include "TypingPlaces.h"
#include "support/MarkNotices.h"

#include "platform/text/TimesPastTheTop.h"

#include <gtest/gtest.h>

namespace {

using typing_places::formatOf;
using typing_places::Place;
using typing_places::places;

const QString kInnerField = "La marca %1 no corresponde al formato %2: cada campo entre dos "
                            "puntos lleva todas sus cifras";

} // namespace

// The keys (or a text typed with its points) give the text the box shows, and every place
// stores the same time or refuses it naming the shape to type, never another time.
TEST(PastTheTopPlaces, EveryPlaceTakesATimePastTheTopOrRefusesItWithWords)
{
    const struct {
        const char *event, *keys, *shown;
        const char* stored; // nothing: refused
        double value = 0;
    } cases[] = {
        {"10 kms Marathon", "14510", "1.45.10", "105.10", 6310},
        {"10 kms Marathon", "10230", "1.02.30", "62.30", 3750},
        {"10 kms Marathon", "1.45.10", "1.45.10", "105.10", 6310},
        {"10 kms Marathon", "105.10", "105.10", "105.10", 6310},
        {"10 kms Marathon", "1.05.10", "1.05.10", "65.10", 3910},
        {"10 kms Marathon", "10500", "1.05.00", "65.00", 3900},
        {"10 kms Marathon", "4530", "45.30", "45.30", 2730},
        {"10 kms Marathon", "5809", "58.09", "58.09", 3489},
        {"10 kms Marathon", "453", "45.3", nullptr},
        {"10 kms Marathon", "1.353", "1.35.3", nullptr},
        {"10 kms Marathon", "0.72.30", "0.72.30", nullptr},
        {"10 kms Marathon", "123456", "12.34.56", nullptr},
        {"10 kms Marathon", "10.30.00", "10.30.00", nullptr},
        {"Carrera Montaña 12 km", "10230", "1.02.30", "62.30", 3750},
        {"Carrera Montaña 15 km", "14510", "1.45.10", "105.10", 6310},
        {"Campo a Traves 2 Km", "1005", "10.05", "10.05", 605},
        {"Campo a Traves 2 Km", "10.05", "10.05", "10.05", 605},
        {"Campo a Traves 2 Km", "635", "6.35", "6.35", 395},
        {"Campo a Traves 2 Km", "14000", "1.40.00", nullptr}, // past 99:59
        {"Long trail", "103000", "10.30.00", "10.30.00", 37800},
        {"Long trail", "10.30.00", "10.30.00", "10.30.00", 37800},
        {"Long trail", "123000", "12.30.00", "12.30.00", 45000},
        {"Long trail", "21530", "2.15.30", "2.15.30", 8130},
        {"Long trail", "1.5.30", "1.5.30", nullptr}, // minutes of one digit
        {"Marathon", "1.05.355", "1.05.355", nullptr},
        {"Marathon", "0.72.30", "0.72.30", nullptr},
        {"Marathon", "1.45.1", "1.45.1", nullptr},
    };
    for (const auto& c : cases) {
        const QString event = QString::fromUtf8(c.event);
        SCOPED_TRACE(std::string(c.event) + " " + c.keys);
        const QString format = formatOf(event);
        const QString shown = entries::typedMark(QString::fromLatin1(c.keys), format, event);
        EXPECT_EQ(shown, c.shown);
        for (const Place& place : places()) {
            SCOPED_TRACE(place.name);
            const auto refusal = place.refusal(shown, event, {});
            EXPECT_EQ(refusal.has_value(), c.stored == nullptr);
            if (refusal) {
                // Told the shape to type; minutes of one digit, that each field takes its
                // digits.
                const bool inner = shown == "1.5.30";
                EXPECT_EQ(refusal->key, inner ? kInnerField : pastTheTopShape(format));
                QStringList values{shown, format};
                if (!inner)
                    values << platform::topOfFormat(format);
                EXPECT_EQ(refusal->values, values);
                continue;
            }
            if (!c.stored)
                continue;
            const QString stored = place.stored(shown, event);
            EXPECT_EQ(stored, c.stored);
            EXPECT_EQ(platform::eventMarkReader(event).value(stored), c.value);
            EXPECT_EQ(platform::seedMarkReader(event).value(stored), c.value);
            // Shown again and left as it was, never judged; received in a workbook as stored.
            EXPECT_FALSE(marks::manual::markBoxRefusal(stored, event, format, false));
            EXPECT_FALSE(entries::seedMarkRefusal(
                stored, platform::seedBoxFormat(event, "Electronico")->text, event,
                entries::SeedSource::WorkbookRow));
        }
    }
}

// Every text a refusal proposes is taken when typed back, key by key, and stored as the time
// it names.
TEST(PastTheTopPlaces, TheExamplesOfTheWordsAreTakenTypedBack)
{
    const struct {
        const char *event, *example, *stored;
        double value;
    } examples[] = {
        {"10 kms Marathon", "45.30", "45.30", 2730},
        {"10 kms Marathon", "105.10", "105.10", 6310},
        {"10 kms Marathon", "1.45.10", "105.10", 6310},
        {"Carrera Montaña 15 km", "105.10", "105.10", 6310},
        {"Campo a Traves 2 Km", "6.35", "6.35", 395},
        {"Campo a Traves 2 Km", "10.05", "10.05", 605},
        {"Long trail", "0.06.30", "0.06.30", 390},
        {"Long trail", "1.05.00", "1.05.00", 3900},
        {"Long trail", "10.30.00", "10.30.00", 37800},
        {"Marathon", "10.30.00", "10.30.00", 37800},
    };
    for (const auto& e : examples) {
        const QString event = QString::fromUtf8(e.event);
        SCOPED_TRACE(std::string(e.event) + " " + e.example);
        const QString format = formatOf(event);
        EXPECT_TRUE(pastTheTopShape(format).contains(QString::fromLatin1(e.example)));
        EXPECT_EQ(entries::typedMark(e.example, format, event), e.example);
        for (const Place& place : places()) {
            SCOPED_TRACE(place.name);
            EXPECT_FALSE(place.refusal(e.example, event, {}));
            EXPECT_EQ(place.stored(e.example, event), e.stored);
        }
        EXPECT_EQ(platform::eventMarkReader(event).value(QString::fromLatin1(e.stored)), e.value);
    }
}

// An entries workbook's seed in the stored wide shape is taken in every one of these races
// (the program's own workbook comes back whole); one written with its hours in a two-field
// race stays as it was read, the photo-finish program's minutes, seconds and fraction.
TEST(PastTheTopPlaces, AnEntriesWorkbookTakesTheStoredShape)
{
    const struct {
        const char *event, *seed;
        double value;
    } cases[] = {
        {"10 kms Marathon", "105.10", 6310},    {"5 kms Marathon", "62.30", 3750},
        {"Carrera Montaña 12 km", "105.10", 6310}, {"Carrera Montaña 15 km", "105.10", 6310},
        {"Campo a Traves 2 Km", "10.05", 605},  {"Long trail", "10.30.00", 37800},
        {"Marathon", "10.30.00", 37800},        {"Km Vertical", "12.00.00", 43200},
        {"10 kms Marathon", "1.05.10", 65.1},   {"Carrera Montaña 12 km", "1.05.10", 65.1},
    };
    for (const auto& c : cases) {
        const QString event = QString::fromUtf8(c.event);
        SCOPED_TRACE(std::string(c.event) + " " + c.seed);
        for (const char* timing : {"Electronico", "Manual"}) {
            const QString box = platform::seedBoxFormat(event, timing)->text;
            EXPECT_FALSE(entries::seedMarkRefusal(c.seed, box, event,
                                                  entries::SeedSource::WorkbookRow));
            EXPECT_EQ(entries::storedSeed(c.seed, event, entries::SeedSource::WorkbookRow),
                      c.seed);
        }
        EXPECT_EQ(platform::seedMarkReader(event).value(QString::fromLatin1(c.seed)), c.value);
    }
    // Past the top in such a workbook: refused.
    for (const auto& [event, box, seed] :
         {std::tuple{"10 kms Marathon", "99.99", "600.00"},
          std::tuple{"Campo a Traves 2 Km", "9.99", "100.05"},
          std::tuple{"Long trail", "9.99.99", "100.00.00"}}) {
        EXPECT_TRUE(entries::seedMarkRefusal(seed, box, QString::fromUtf8(event),
                                             entries::SeedSource::WorkbookRow))
            << event << " " << seed;
    }
}

// The words told of an entries workbook's seed propose only texts the workbook reads as the
// time they name: in a two-field race "105.10" for 1:45:10, never "1.45.10", which a
// workbook reads as the photo-finish program's 1:45.10 (105.1 s); each taken back as a
// workbook's seed and read as named. The typing places keep proposing "1.45.10", which they
// take as 1:45:10.
TEST(PastTheTopPlaces, AWorkbooksSeedIsToldOnlyTextsTheWorkbookReadsAsMeant)
{
    const struct {
        const char *event, *seed;
        const QString* words;
        QList<std::pair<const char*, double>> examples; // each proposed text and its value
    } cases[] = {
        {"10 kms Marathon", "1:45:10", &kWorkbookMinutesShape, {{"45.30", 2730}, {"105.10", 6310}}},
        {"Carrera Montaña 15 km", "600.00", &kWorkbookMinutesShape,
         {{"45.30", 2730}, {"105.10", 6310}}},
        {"Campo a Traves 2 Km", "100.05", &kShortMinutesShape, {{"6.35", 395}, {"10.05", 605}}},
        {"Long trail", "100.00.00", &kHoursShape,
         {{"0.06.30", 390}, {"1.05.00", 3900}, {"10.30.00", 37800}}},
    };
    for (const auto& c : cases) {
        const QString event = QString::fromUtf8(c.event);
        SCOPED_TRACE(std::string(c.event) + " " + c.seed);
        for (const char* timing : {"Electronico", "Manual"}) {
            const QString box = platform::seedBoxFormat(event, timing)->text;
            const auto refusal = entries::seedMarkRefusal(c.seed, box, event,
                                                          entries::SeedSource::WorkbookRow);
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->key, *c.words);
            EXPECT_EQ(refusal->values,
                      (QStringList{c.seed, box, platform::topOfFormat(box)}));
            for (const auto& [example, value] : c.examples) {
                SCOPED_TRACE(example);
                EXPECT_TRUE(c.words->contains(QString::fromLatin1(example)));
                EXPECT_FALSE(entries::seedMarkRefusal(example, box, event,
                                                      entries::SeedSource::WorkbookRow));
                EXPECT_EQ(entries::storedSeed(example, event, entries::SeedSource::WorkbookRow),
                          example);
                EXPECT_EQ(platform::seedMarkReader(event).value(QString::fromLatin1(example)),
                          value);
            }
        }
        // Typed, the same text is told the typing's shapes.
        const auto typed = places().front().refusal(QString::fromUtf8(c.seed), event, {});
        ASSERT_TRUE(typed);
        EXPECT_EQ(typed->key, pastTheTopShape(formatOf(event)));
    }
    EXPECT_FALSE(kWorkbookMinutesShape.contains("1.45.10"));
}

// The mountain races of no row of the seed box ("Carrera Montaña 6 km", "7 km", "15 km")
// judge an entries workbook's seed as the rows of their format do, under the same top:
// "600.00", "4530" and "14510" refused, the stored shapes and the photo-finish program's
// taken alike, another event's box text read as no seed.
TEST(PastTheTopPlaces, TheMountainRacesOfNoRowJudgeAWorkbooksSeedUnderTheSameTop)
{
    const char* const seeds[] = {"600.00",   "4530",     "14510",   "105.10",  "599.59",
                                 "45.30",    "1.05.10",  "45.30.00", "1.45.10.00", "45",
                                 "45.3",     "1.05",     "99.99",   "99.9",    "0.00",
                                 "10.05.",   "105.10.46", "62.30",  "9.59.59", "-"};
    const QString row = QString::fromUtf8("Carrera Montaña 12 km");
    for (const char* name : {"Carrera Montaña 6 km", "Carrera Montaña 7 km",
                             "Carrera Montaña 15 km"}) {
        const QString event = QString::fromUtf8(name);
        ASSERT_FALSE(platform::seedBoxRow(event));
        for (const char* timing : {"Electronico", "Manual"})
            for (const entries::SeedSource source :
                 {entries::SeedSource::WorkbookRow, entries::SeedSource::ResultsRow})
                for (const char* seed : seeds) {
                    SCOPED_TRACE(std::string(name) + " " + timing + " " + seed);
                    const auto own = entries::seedMarkRefusal(
                        seed, platform::seedBoxFormat(event, timing)->text, event, source);
                    const auto rows = entries::seedMarkRefusal(
                        seed, platform::seedBoxFormat(row, timing)->text, row, source);
                    EXPECT_EQ(own.has_value(), rows.has_value());
                    if (!own) {
                        EXPECT_EQ(platform::seedMarkReader(event).value(QString::fromLatin1(seed)),
                                  platform::seedMarkReader(row).value(QString::fromLatin1(seed)));
                    }
                }
    }
}
