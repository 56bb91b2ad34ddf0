// Keys a full cell once dropped, or laid as another time, in every place a mark is typed
// (TypingPlaces.h): a key past a full cell is taken and its text refused naming the shape
// with examples, each taken typed back; keys laid to 60 minutes or more in a 2000 m or
// 3000 m are told the leading zero, while the same time typed with its points is taken; the
// road races of hours tell the zero a time left out.
#include "TypingPlaces.h"
#include "catalogue/EntriesMarksGolden.h"
#include "catalogue/ResultsGolden.h"
#include "support/MarkNotices.h"

#include "platform/text/TimesPastTheTop.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using entries::Points;
using typing_places::Place;
using typing_places::places;
using typing_places::Typing;

// Every event name the entries window and the results window list.
QStringList everyEvent()
{
    QSet<QString> names;
    for (const auto& [list, events] : golden::entriesLists())
        for (const QString& event : events)
            names.insert(event);
    for (const auto& [list, events] : golden::resultsLists())
        for (const QString& event : events)
            names.insert(event);
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted;
}

// The examples each shape's words propose.
const QList<std::pair<const QString*, QStringList>>& shapeExamples()
{
    static const QList<std::pair<const QString*, QStringList>> examples = {
        {&kSecondsShape, {"10.52"}},
        {&kSecondsTenthsShape, {"10.5"}},
        {&kMinutesHundredthsShape, {"0.45.12", "3.45.12"}},
        {&kMinutesTenthsShape, {"0.45.1", "3.45.1"}},
        {&kTwoDigitMinutesShape, {"08.45.32"}},
        {&kTwoDigitMinutesTenthsShape, {"08.45.3"}},
        {&kJumpShape, {"7.45"}},
        {&kThrowShape, {"15.30"}},
        {&kPointsShape, {"7250"}},
        {&kHourRaceShape, {"18.250"}},
        {&kRoadHoursShape, {"00.06.30", "01.05.00"}},
        {&kWalkShape, {"0.07.20.15", "1.05.00.00"}},
        {&kWalkTenthsShape, {"0.07.20.1", "1.05.00.0"}},
        {&kHandTimedFourHundredShape, {"0.40.5"}},
        {&kMinutesShape, {"45.30", "105.10", "1.45.10"}},
        {&kShortMinutesShape, {"6.35", "10.05"}},
        {&kHoursShape, {"0.06.30", "1.05.00", "10.30.00"}},
    };
    return examples;
}

std::optional<QStringList> examplesOf(const QString& words)
{
    for (const auto& [key, examples] : shapeExamples())
        if (*key == words)
            return examples;
    return std::nullopt;
}

} // namespace

// The examples of the issue, and one of every shape: the keys give the text the cell shows,
// a key past the full cell included, and every place refuses it with the shape's words,
// nothing stored.
TEST(FullCellPlaces, AKeyPastAFullCellIsToldTheShapeInEveryPlace)
{
    const struct {
        const char *event, *timing, *keys, *shown;
        const QString* words;
    } cases[] = {
        // 3:45.12 typed with a zero too many, once "0.34.51", 34.51 s, placed first.
        {"1500", "Electronico", "034512", "0.34.512", &kMinutesHundredthsShape},
        {"1500", "Electronico", "03451.", "0.34.51.", &kMinutesHundredthsShape},
        {"Marcha 20 Km", "Manual", "0125304", "0.12.53.04", &kWalkTenthsShape},
        // A chip's fraction, once dropped: "01.05.35", a second short.
        {"Ruta 21K", "Manual", "01.05.355", "01.05.355", &kRoadHoursShape},
        {"Ruta 21K", "Manual", "0105355", "01.05.355", &kRoadHoursShape},
        {"400", "Manual", "04053", "0.40.53", &kHandTimedFourHundredShape},
        {"100", "Electronico", "10523", "10.523", &kSecondsShape},
        {"Posta 4x100", "Manual", "4215", "42.15", &kSecondsTenthsShape},
        {"3000", "Electronico", "0845321", "08.45.321", &kTwoDigitMinutesShape},
        {"5000", "Manual", "1530456", "15.30.45", &kTwoDigitMinutesTenthsShape},
        {"Largo", "", "7456", "7.456", &kJumpShape},
        {"Bala", "", "15302", "15.302", &kThrowShape},
        {"Decathlon", "", "72501", "72501", &kPointsShape},
        {"1Hs en Pista", "", "182501", "18.2501", &kHourRaceShape},
        {"10 kms Marathon", "", "0123456789", "012.34.567", &kMinutesShape},
        {"Long trail", "", "1234567890", "123.45.678", &kHoursShape},
    };
    for (const auto& c : cases) {
        const QString event = QString::fromUtf8(c.event);
        const Typing typing{QString::fromLatin1(c.timing)};
        SCOPED_TRACE(std::string(c.event) + " " + c.keys);
        for (const Place& place : places()) {
            SCOPED_TRACE(place.name);
            const QString shown = place.typed(QString::fromLatin1(c.keys), event, typing);
            ASSERT_EQ(shown, c.shown);
            const QString format = place.templ(event, typing.timing);
            for (const Points points : {Points::Typed, Points::Laid}) {
                const auto refusal = place.refusal(shown, event, {typing.timing, points});
                ASSERT_TRUE(refusal);
                EXPECT_EQ(refusal->key, *c.words);
                EXPECT_EQ(refusal->values.mid(0, 2), (QStringList{shown, format}));
            }
        }
    }
}

// Every event either window lists, under both timings, in every place: keys past its full
// cell are refused with the words of its shape (the format alone for "Pelota de Beisbol",
// whose format is no shape of a throw), never taken; every text those words propose is taken
// typed back there, key by key with its points, and stored.
TEST(FullCellPlaces, EveryEventsWordsProposeTextsTakenTypedBack)
{
    const QString formatAlone = "La marca %1 no corresponde al formato %2";
    int judged = 0;
    for (const QString& event : everyEvent()) {
        for (const char* timing : {"Electronico", "Manual"}) {
            const Typing typing{QString::fromLatin1(timing)};
            for (const Place& place : places()) {
                const QString format = place.templ(event, typing.timing);
                if (format.isEmpty())
                    continue;
                SCOPED_TRACE(event.toStdString() + " " + timing + " " + place.name);
                const QString shown = place.typed(QString(20, u'1'), event, typing);
                const auto refusal = place.refusal(shown, event, typing);
                ASSERT_TRUE(refusal) << shown.toStdString();
                ++judged;
                if (refusal->key == formatAlone) {
                    EXPECT_TRUE(event.startsWith("Pelota de Beisbol"));
                    continue;
                }
                const std::optional<QStringList> examples = examplesOf(refusal->key);
                ASSERT_TRUE(examples) << refusal->key.toStdString();
                for (const QString& example : *examples) {
                    SCOPED_TRACE(example.toStdString());
                    EXPECT_EQ(place.typed(example, event, typing), example);
                    EXPECT_FALSE(place.refusal(example, event, typing));
                    EXPECT_FALSE(place.stored(example, event).isEmpty());
                }
            }
        }
    }
    EXPECT_GT(judged, 2000);
}

// In a 2000 m and a 3000 m, flat or steeplechase, keys typed as the clock shows a time under
// ten minutes lay 84 minutes: refused in every place naming the zero, the text to type being
// the same keys after it where they fill the format, else the shape's example; that text is
// taken typed back, its points laid. The same text typed with its points is the hour and more
// it says (a masters' 3000 m), and any other race reads such keys as it always did.
TEST(FullCellPlaces, KeysLaidToAnHourInATwoOrThreeThousandAreToldTheLeadingZero)
{
    const struct {
        const char *event, *timing, *keys, *shown;
        const char *toType, *time; // nothing: taken as laid
        const char* typedWithPoints; // the text taken when typed with its points (or refused)
    } cases[] = {
        {"3000", "Electronico", "84532", "84.53.2", "08.45.32", "8:45.32", "84.53.2"},
        {"3000", "Electronico", "75012", "75.01.2", "07.50.12", "7:50.12", "75.01.2"},
        {"3000", "Electronico", "845320", "84.53.20", "08.45.32", "8:45.32", "84.53.20"},
        {"3000", "Electronico", "621000", "62.10.00", "08.45.32", "8:45.32", "62.10.00"},
        {"2000", "Electronico", "60000", "60.00.0", "06.00.00", "6:00.00", "60.00.0"},
        {"2000 C/Obst", "Electronico", "65123", "65.12.3", "06.51.23", "6:51.23", "65.12.3"},
        {"3000 C/Obst", "Manual", "84532", "84.53.2", "08.45.3", "8:45.3", "84.53.2"},
        {"3000", "Manual", "8453", "84.53", "08.45.3", "8:45.3", nullptr},
        {"2000", "Manual", "6512", "65.12", "06.51.2", "6:51.2", nullptr},
        // Under the hour as typed, or another race: as always.
        {"3000", "Electronico", "084532", "08.45.32", nullptr, nullptr, "08.45.32"},
        {"3000", "Electronico", "59000", "59.00.0", nullptr, nullptr, "59.00.0"},
        {"5000", "Electronico", "84532", "84.53.2", nullptr, nullptr, "84.53.2"},
        {"2400", "Electronico", "84532", "84.53.2", nullptr, nullptr, "84.53.2"},
    };
    for (const auto& c : cases) {
        const QString event = QString::fromUtf8(c.event);
        const QString timing = QString::fromLatin1(c.timing);
        SCOPED_TRACE(std::string(c.event) + " " + c.timing + " " + c.keys);
        for (const Place& place : places()) {
            SCOPED_TRACE(place.name);
            const QString format = place.templ(event, timing);
            const QString shown = place.typed(QString::fromLatin1(c.keys), event, {timing});
            ASSERT_EQ(shown, c.shown);
            const auto laid = place.refusal(shown, event, {timing, Points::Laid});
            if (c.toType) {
                ASSERT_TRUE(laid);
                EXPECT_EQ(laid->key, timing == "Manual" ? kZeroLeftOutMinutesTenths
                                                        : kZeroLeftOutMinutes);
                EXPECT_EQ(laid->values, (QStringList{shown, format, c.toType, c.time}));
                // Typed back key by key, its points laid.
                QString keys = QString::fromLatin1(c.toType);
                keys.remove(u'.');
                EXPECT_EQ(place.typed(keys, event, {timing}), c.toType);
                EXPECT_FALSE(place.refusal(c.toType, event, {timing, Points::Laid}));
                EXPECT_EQ(place.stored(c.toType, event), c.toType);
            } else {
                EXPECT_FALSE(laid) << laid->spanish().toStdString();
            }
            // Typed with its points: the time it says, or refused as it always was.
            const auto typed = place.refusal(shown, event, {timing, Points::Typed});
            EXPECT_EQ(!typed, c.typedWithPoints != nullptr);
            if (c.typedWithPoints) {
                EXPECT_EQ(place.stored(shown, event), c.typedWithPoints);
                if (c.toType) {
                    EXPECT_GE(*platform::eventMarkReader(event).value(shown), 3600);
                }
            }
        }
    }
}

// The road and cross-country races of hours (format "99.99.99") tell the keys that left out
// a first zero the text to type, the same keys after it, where it is one the whole check
// takes; else the shape's words.
TEST(FullCellPlaces, TheRoadRacesOfHoursTellTheZeroATimeLeftOut)
{
    const char* const roads[] = {"Ruta 5K", "Ruta 10K", "Ruta 21K", "Ruta 42K", "Pruebas Calle",
                                 "Pruebas Calle 100 Km", "Campo a Traves", "Campo a Traves 4 Km",
                                 "Campo a Traves 12 Km"};
    for (const char* road : roads) {
        const QString event = QString::fromUtf8(road);
        for (const char* timing : {"Electronico", "Manual"}) {
            SCOPED_TRACE(std::string(road) + " " + timing);
            for (const Place& place : places()) {
                SCOPED_TRACE(place.name);
                const QString format = place.templ(event, timing);
                ASSERT_EQ(format, "99.99.99");
                ASSERT_EQ(place.typed("05809", event, {timing}), "05.80.9");
                for (const Points points : {Points::Typed, Points::Laid}) {
                    const auto told = place.refusal("05.80.9", event, {timing, points});
                    ASSERT_TRUE(told);
                    EXPECT_EQ(told->key, kLeadingZero);
                    EXPECT_EQ(told->values, (QStringList{"05.80.9", format, "00.58.09"}));
                    EXPECT_FALSE(place.refusal("00.58.09", event, {timing, points}));
                    // No zero to tell: the shape.
                    const auto shape = place.refusal("01.05.3", event, {timing, points});
                    ASSERT_TRUE(shape);
                    EXPECT_EQ(shape->key, kRoadHoursShape);
                }
                EXPECT_EQ(platform::eventMarkReader(event).value(QStringLiteral("00.58.09")), 58 * 60 + 9);
            }
        }
    }
}
