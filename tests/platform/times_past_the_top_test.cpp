// The races read in whole seconds whose times pass the top of their format: which they
// are, how their keys lay out, what a typed time is, and that every text stored in them
// before reads as it always did.
#include "platform/text/EntryFormat.h"
#include "platform/text/SeedBox.h"
#include "platform/text/TimesPastTheTop.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

// Decided by the event: the road races to 10 km and every mountain race, the young
// runners' 2 km cross-country, the marathons and trails (and the marathon distances no
// rule names); never the sprints or relays that share "99.99", nor the races whose format
// already has hours of two digits.
TEST(TimesPastTheTop, TheRacesAreDecidedByTheEvent)
{
    const struct {
        const char* event;
        const char* format; // nothing: not such a race
    } cases[] = {
        {"5 kms Marathon", "99.99"},
        {"10 kms Marathon", "99.99"},
        {"Carrera Montaña 12 km", "99.99"},
        {"Carrera Montaña 15 km", "99.99"}, // no row of the seed box
        {"Carrera Montaña 6 km", "99.99"},
        {"Campo a Traves 2 Km", "9.99"},
        {"Marathon", "9.99.99"},
        {"Media Marathon", "9.99.99"},
        {"42 kms Marathon", "9.99.99"},
        {"Km Vertical", "9.99.99"},
        {"Long trail", "9.99.99"},
        {"2 kms Marathon", "9.99.99"}, // no rule: its type's format
        {"100", nullptr},
        {"Posta 4x100", nullptr},
        {"400", nullptr},
        {"1500", nullptr},
        {"Ruta 21K", nullptr},
        {"Campo a Traves 10 Km", nullptr},
        {"Pruebas Calle", nullptr},
        {"Marcha 20 Km", nullptr},
        {"Pelota de Beisbol", nullptr},
        {"1 Hora", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> format = pastTheTopFormat(QString::fromUtf8(c.event));
        EXPECT_EQ(format.has_value(), c.format != nullptr) << c.event;
        if (format && c.format) {
            EXPECT_EQ(*format, c.format) << c.event;
            // The same under both timings: the typing does not change with the list.
            EXPECT_EQ(entryFormat(QString::fromUtf8(c.event), "Manual"), c.format) << c.event;
        }
    }
}

// Keys as many as the format's digits lay as every format lays them; one more and beyond,
// as the clock shows the time.
TEST(TimesPastTheTop, KeysLayAsTheFormatThenAsTheClock)
{
    const struct {
        const char *format, *keys, *laid;
    } cases[] = {
        {"99.99", "4530", "45.30"},    {"99.99", "453", "45.3"},
        {"99.99", "14510", "1.45.10"}, {"99.99", "10500", "1.05.00"},
        {"99.99", "014510", "01.45.10"}, {"99.99", "0123456", "012.34.56"},
        {"9.99", "635", "6.35"},       {"9.99", "1005", "10.05"},
        {"9.99", "10005", "1.00.05"},  {"9.99.99", "10300", "1.03.00"},
        {"9.99.99", "103000", "10.30.00"}, {"9.99.99", "1", "1"},
        {"9.99.99", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(laidKeys(QString::fromLatin1(c.keys), c.format), c.laid) << c.format << " " << c.keys;
}

// What a typed time is: past the top in a shape the typing makes, stored minutes and
// seconds in a two-field race and hours, minutes and seconds in a race of hours; of no
// time; or judged as in any other event.
TEST(TimesPastTheTop, ATypedTimeIsPastTheTopMisshapenOrJudgedAsAnyEvent)
{
    using enum TypedTimeShape;
    const struct {
        const char *format, *text;
        TypedTimeShape shape;
        const char* stored = "";
    } cases[] = {
        {"99.99", "1.45.10", PastTheTop, "105.10"},
        {"99.99", "105.10", PastTheTop, "105.10"},
        {"99.99", "1.02.30", PastTheTop, "62.30"},
        {"99.99", "0.45.30", PastTheTop, "45.30"},
        {"99.99", "01.45.10", PastTheTop, "105.10"},
        {"99.99", "0.05.30", PastTheTop, "05.30"},
        {"99.99", "9.59.59", PastTheTop, "599.59"},
        {"99.99", "599.59", PastTheTop, "599.59"},
        {"99.99", "105.10.", AsAnyEvent}, // a field left empty
        {"99.99", "10.00.00", Misshapen}, // past 9:59:59
        {"99.99", "600.00", Misshapen},
        {"99.99", "12.34.56", Misshapen},
        {"99.99", "0.72.30", Misshapen}, // hours 0, minutes past the hour
        {"99.99", "1.72.30", Misshapen},
        {"99.99", "1.45.1", Misshapen}, // seconds of one digit
        {"99.99", "1.353", Misshapen},  // seconds of three
        {"99.99", "45.3", Misshapen},
        {"99.99", "15.75", Misshapen},
        {"99.99", "1.45.10.5", Misshapen},
        {"99.99", "01234.10", Misshapen}, // no time has minutes of five digits
        {"99.99", "1.5.30", ShortInnerField},
        {"99.99", "45.30", AsAnyEvent},
        {"99.99", "05.30", AsAnyEvent},
        {"99.99", "45", AsAnyEvent},
        {"99.99", "45.", AsAnyEvent},
        {"99.99", "99.99", Misshapen}, // the box's own text: its seed check takes it first
        {"9.99", "10.05", PastTheTop, "10.05"},
        {"9.99", "99.59", PastTheTop, "99.59"},
        {"9.99", "1.00.05", PastTheTop, "60.05"},
        {"9.99", "100.00", Misshapen}, // past 99:59
        {"9.99", "6.35", AsAnyEvent},
        {"9.99", "6.3", Misshapen},
        {"9.99.99", "10.30.00", PastTheTop, "10.30.00"},
        {"9.99.99", "99.59.59", PastTheTop, "99.59.59"},
        {"9.99.99", "00.45.30", PastTheTop, "0.45.30"},
        {"9.99.99", "01.05.00", PastTheTop, "1.05.00"},
        {"9.99.99", "100.00.00", Misshapen},
        {"9.99.99", "10.3.00", ShortInnerField},
        {"9.99.99", "1.05.355", Misshapen},
        {"9.99.99", "15.30", Misshapen}, // two fields in a race of hours
        {"9.99.99", "59.30", Misshapen},
        {"9.99.99", "2.15.30", AsAnyEvent},
        {"9.99.99", "0.72.30", Misshapen},
        {"9.99.99", "2", AsAnyEvent},
        {"99.99", "", AsAnyEvent},
        {"99.99", "0", AsAnyEvent},
        {"99.99", "00.00", AsAnyEvent},
        {"9.99.99", "0.00.00", AsAnyEvent},
        {"99.99", "DNF", AsAnyEvent},
        {"99.99", "DQ", AsAnyEvent},
        {"99.999", "1.45.10", AsAnyEvent}, // no such race's format
    };
    for (const auto& c : cases) {
        const TypedTime typed = typedTime(QString::fromLatin1(c.text), c.format);
        EXPECT_EQ(typed.shape, c.shape) << c.format << " " << c.text;
        if (c.shape == PastTheTop) {
            EXPECT_EQ(typed.stored, c.stored) << c.format << " " << c.text;
        }
    }
}

// Every text these races held before (typed, photo-finish, an older installation's box,
// the box's own) reads as it did, as a result and as a seed; the new stored shapes read as
// the times they are: 1:45:10, 10:05, 10:30:00.
TEST(TimesPastTheTop, StoredTextsReadAsTheyAlwaysDid)
{
    const double none = NAN;
    const struct {
        const char *event, *text;
        double result, seed; // NAN: no mark
    } cases[] = {
        {"10 kms Marathon", "45.30", 2730, 2730},
        {"Carrera Montaña 12 km", "58.09", 3489, 3489},
        {"Campo a Traves 2 Km", "6.35", 395, 395},
        {"Marathon", "2.15.30", 8130, 8130},
        {"Carrera Montaña 15 km", "135.35.9", 8135.9, 8135.9},
        {"10 kms Marathon", "58.09.41", 3489.41, 3489.41},
        {"Marathon", "2.15.35.12", 8135.12, 8135.12},
        {"10 kms Marathon", "45.1", 2710, 2710},
        {"10 kms Marathon", "99.9", none, none},
        {"Campo a Traves 2 Km", "9.9", none, none},
        {"Marathon", "2.15.3", 8130, 8130},
        {"Marathon", "9.99.9", none, none},
        {"10 kms Marathon", "99.99", none, none},
        {"Campo a Traves 2 Km", "9.99", none, none},
        {"Long trail", "9.99.99", none, none},
        {"10 kms Marathon", "105.10", 6310, 6310},
        {"Carrera Montaña 15 km", "105.10", 6310, 6310},
        {"Campo a Traves 2 Km", "10.05", 605, 605},
        {"Long trail", "10.30.00", 37800, 37800},
        {"10 kms Marathon", "599.59", 35999, 35999},
    };
    const auto same = [](std::optional<double> read, double expected) {
        return std::isnan(expected) ? !read.has_value()
                                    : read.has_value() && std::abs(*read - expected) < 1e-6;
    };
    for (const auto& c : cases) {
        const QString event = QString::fromUtf8(c.event);
        const auto result = eventMarkReader(event).value(QString::fromLatin1(c.text));
        const auto seed = seedMarkReader(event).value(QString::fromLatin1(c.text));
        EXPECT_TRUE(same(result, c.result))
            << c.event << " " << c.text << " read " << result.value_or(-1);
        EXPECT_TRUE(same(seed, c.seed)) << c.event << " " << c.text << " seed " << seed.value_or(-1);
    }
}
