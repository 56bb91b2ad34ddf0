// A finisher past the top of a race read in whole seconds, in every place a time is typed:
// the grids' mark cells (the results grid, the entries grid's seed and result cells),
// the seed box at "Inscribir", "Cargar Marcas Por Numeros" and the marks register; and the
// entries workbook's seed, which comes back in the shape those places store.
#include "support/MarkNotices.h"

#include "entries/GridCellDelegate.h"
#include "entries/GridCellInput.h"
#include "entries/SeedMark.h"
#include "marks/ManualMarksRules.h"
#include "platform/text/EntryFormat.h"
#include "platform/text/SeedBox.h"
#include "platform/text/TimesPastTheTop.h"

#include <gtest/gtest.h>

namespace {

const QString kInnerField = "La marca %1 no corresponde al formato %2: cada campo entre dos "
                            "puntos lleva todas sus cifras";

struct Place {
    const char* name;
    // The refusal of the text typed, nothing when taken; what is stored of it.
    std::function<std::optional<shell::FilledText>(const QString& text, const QString& event)>
        refusal;
    std::function<QString(const QString& text, const QString& event)> stored;
};

QString formatOf(const QString& event)
{
    return platform::entryFormat(event, "Electronico").value_or(QString());
}

// Each place as the window builds it: the grids from their cell rule, the seed box from
// the seed check and what the entry stores, "Cargar" and the register from theirs.
std::vector<Place> places()
{
    const auto cellRule = [](const QString& event) {
        return entries::markCellRule([event] { return formatOf(event); }, [event] { return event; });
    };
    return {
        {"grid cell",
         [cellRule](const QString& text, const QString& event) -> std::optional<shell::FilledText> {
             const shell::FilledText told = cellRule(event).refusal(text);
             return told.isEmpty() ? std::nullopt : std::optional(told);
         },
         [cellRule](const QString& text, const QString& event) {
             return cellRule(event).stored(text);
         }},
        {"seed box",
         [](const QString& text, const QString& event) {
             const QString box = platform::seedBoxFormat(event, "Electronico")->text;
             return entries::seedMarkRefusal(text, box, event, entries::SeedSource::Box);
         },
         [](const QString& text, const QString& event) {
             return entries::storedSeed(text, event, entries::SeedSource::Box);
         }},
        {"Cargar Marcas Por Numeros",
         [](const QString& text, const QString& event) {
             return entries::typedMarkRefusal(text, formatOf(event), event);
         },
         [](const QString& text, const QString& event) {
             return entries::storedTypedMark(text, event);
         }},
        {"marks register",
         [](const QString& text, const QString& event) {
             return marks::manual::markBoxRefusal(text, event, formatOf(event), true);
         },
         [](const QString& text, const QString& event) {
             return entries::storedTypedMark(text, event);
         }},
    };
}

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
            const auto refusal = place.refusal(shown, event);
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
            EXPECT_FALSE(place.refusal(e.example, event));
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
