// Keys a full cell once dropped, or laid as another time, in every place a mark is typed
// (TypingPlaces.h): a key past a full cell is taken and its text refused naming the shape
// with examples, each taken typed back; keys typed as the clock shows a time under ten minutes
// in a race of two-digit minutes are told both times they may be, and keys laid there to half
// an hour or more (ten minutes in the relays that never last ten) are never taken, while the
// same text typed with its points is; where the minutes' reading is no time the clock's is told
// alone; the road races of hours tell the zero a time left out.
#include "TypingPlaces.h"
#include "catalogue/EntriesMarksGolden.h"
#include "catalogue/ResultsGolden.h"
#include "support/MarkNotices.h"

#include "platform/text/EntryFormat.h"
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

// The examples a refusal's words propose: its shape's, or the full cell read up that a key
// past a cell of one digit of minutes is told.
std::optional<QStringList> examplesOf(const shell::FilledText& words)
{
    if (words.key == kReadUpMinutes || words.key == kReadUpMinutesTenths)
        return QStringList{words.values.value(2)};
    for (const auto& [key, examples] : shapeExamples())
        if (*key == words.key)
            return examples;
    return std::nullopt;
}

} // namespace

// The keys once dropped, and one of every shape: the keys give the text the cell shows,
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
// whose format is no shape of a throw; in a race of one digit of minutes, the cell read up),
// never taken; every text those words propose is taken typed back there, key by key with its
// points, and stored.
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
                const std::optional<QStringList> examples = examplesOf(*refusal);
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

namespace {

// The races whose format begins with two digits of minutes while their times are mostly
// under ten minutes.
const char* const kClockRaces[] = {
    "2000",          "2400",         "3000",           "2000 C/Obst",       "3000 C/Obst",
    "2000 C/V",      "Octathlon-2000", "Festithlon-3000", "Marcha 1500 Mts", "Marcha 2000 Mts",
    "Marcha 2 Km",   "Posta 8x60 Mixta", "Posta 8x100", "Posta 8x200 Mixta", "Posta 8x300 Mixta",
    "Posta combinada",
};

bool twoDigitMinutes(const QString& format)
{
    return format == "99.99.99" || format == "99.99.9";
}

// Whether `words` are those of keys typed as the clock shows a time, any of them.
bool clockWords(const QString& words)
{
    return words == kZeroLeftOutMinutes || words == kZeroLeftOutMinutesTenths ||
           words == kZeroLeftOutOrPoints || words == kZeroLeftOutOrPointsTenths ||
           words == kMinutesWithPoints || words == kMinutesWithPointsTenths;
}

// `text` typed back in `place`, key by key without its points (its points laid) or with them:
// shown as it stands, taken and stored as it stands.
void takenTypedBack(const Place& place, const QString& text, Points points, const QString& event,
                    const QString& timing)
{
    const QString keys = points == Points::Laid ? QString(text).remove(u'.') : text;
    SCOPED_TRACE("typed back: " + keys.toStdString());
    ASSERT_EQ(place.typed(keys, event, {timing}), text);
    const auto refusal = place.refusal(text, event, {timing, points});
    EXPECT_FALSE(refusal) << refusal->spanish().toStdString();
    EXPECT_EQ(place.stored(text, event), text);
}

// The texts a notice of clock words proposes, each typed back as the words say: the clock's
// reading by its keys, the minutes' reading with its points where the words say so, else by
// its keys.
void proposalsTakenTypedBack(const Place& place, const shell::FilledText& told,
                             const QString& event, const QString& timing)
{
    const bool withPoints =
        told.key != kZeroLeftOutMinutes && told.key != kZeroLeftOutMinutesTenths;
    if (told.values.size() == 6)
        takenTypedBack(place, told.values.at(2), Points::Laid, event, timing);
    takenTypedBack(place, told.values.at(told.values.size() - 2),
                   withPoints ? Points::Typed : Points::Laid, event, timing);
}

} // namespace

// In those races, every place, both timings, keys typed as the clock shows 8:45.32 (by hand
// 8:45.3, or a watch's 8:45.32): one short of the format (five keys, four by hand) or filling
// it (six, five by hand), not led by a zero, they lay 84 minutes and are refused naming both
// times they may be, the clock's with its leading zero (of a full cell, the clock's last digit
// read up to the format's: "08.45.4" by hand) and the minutes' typed with its points, each
// taken typed back as told. The same keys led by a zero, or the text typed with its points, are
// taken as the time they say. Where a place's format has one digit of minutes (the seed box of
// the 8x60) or hours ("Marcha 2000 Mts" but in its seed box and the entries grid), nothing of
// this is told.
TEST(FullCellPlaces, KeysTypedAsTheClockShowsAreToldBothTimesInTheRacesOfTwoDigitMinutes)
{
    int told = 0;
    for (const char* race : kClockRaces) {
        const QString event = QString::fromUtf8(race);
        for (const QString timing : {"Electronico", "Manual"}) {
            SCOPED_TRACE(event.toStdString() + " " + timing.toStdString());
            const bool hand = timing == "Manual";
            const QString words = hand ? kZeroLeftOutOrPointsTenths : kZeroLeftOutOrPoints;
            // 8:45.32 (8:45.3 by hand) as the clock shows it, then with the watch's last digit.
            const struct {
                QString keys, shown;
                QStringList proposed;
            } keyings[] = {
                {hand ? "8453" : "84532", hand ? "84.53" : "84.53.2",
                 hand ? QStringList{"08.45.3", "8:45.3", "84.53.0", "84:53.0"}
                      : QStringList{"08.45.32", "8:45.32", "84.53.20", "84:53.20"}},
                {hand ? "84532" : "845320", hand ? "84.53.2" : "84.53.20",
                 hand ? QStringList{"08.45.4", "8:45.4", "84.53.2", "84:53.2"}
                      : QStringList{"08.45.32", "8:45.32", "84.53.20", "84:53.20"}},
            };
            for (const Place& place : places()) {
                SCOPED_TRACE(place.name);
                const QString format = place.templ(event, timing);
                ASSERT_FALSE(format.isEmpty());
                for (const auto& keying : keyings) {
                    SCOPED_TRACE(keying.keys.toStdString());
                    const QString shown = place.typed(keying.keys, event, {timing});
                    const auto laid = place.refusal(shown, event, {timing, Points::Laid});
                    if (twoDigitMinutes(format)) {
                        ASSERT_EQ(format, hand ? "99.99.9" : "99.99.99");
                        ASSERT_EQ(shown, keying.shown);
                        ASSERT_TRUE(laid);
                        ++told;
                        EXPECT_EQ(laid->key, words);
                        EXPECT_EQ(laid->values, QStringList({shown, format}) + keying.proposed);
                        proposalsTakenTypedBack(place, *laid, event, timing);
                    } else {
                        EXPECT_TRUE(event == "Posta 8x60 Mixta" || event == "Marcha 2000 Mts");
                        EXPECT_TRUE(!laid || !clockWords(laid->key))
                            << laid->spanish().toStdString();
                    }
                    // Typed with its points, the text is judged as it always was: never told
                    // the clock's words, and with every field it is the time it says.
                    const auto typed = place.refusal(shown, event, {timing, Points::Typed});
                    EXPECT_TRUE(!typed || !clockWords(typed->key))
                        << typed->spanish().toStdString();
                    if (twoDigitMinutes(format) && shown.size() == format.size()) {
                        EXPECT_FALSE(typed) << typed->spanish().toStdString();
                    }
                }
                // The seed box of the 8x60, of one digit of minutes, takes the clock's keys.
                if (event == "Posta 8x60 Mixta" && !twoDigitMinutes(format)) {
                    EXPECT_FALSE(place.refusal(place.typed(keyings[0].keys, event, {timing}), event,
                                               {timing, Points::Laid}));
                }
            }
        }
    }
    EXPECT_GE(told, 300);
}

// Examples and the edges of the rule, in every place typing the entry format: keys laid under
// 30 minutes are told both times only one short of the format, where both are times ("10.12.40"
// for a time of ten minutes and more keyed with five keys), and a full cell is the time it
// says; keys laid to 30 minutes or more (10 in the relays that never last ten) are refused
// however many, the minutes told typed with their points, alone where the clock's seconds would
// be 60 or more ("86.53.2"), and a full cell's last digit read up ("08.45.33"); keys whose
// minutes are no time are told the clock's reading alone where it is one ("08.47.7"), else
// refused as they always were; the other races, the races of "99.99" and "Pelota de Beisbol"
// read such keys as always.
TEST(FullCellPlaces, KeysOneShortOfTheFormatAreToldBothTimesOnlyWhereBothAreTimes)
{
    static const QString formatAlone = "La marca %1 no corresponde al formato %2";
    const struct {
        const char *event, *timing, *keys, *shown;
        const QString* words = nullptr; // nothing: taken as shown
        QStringList values = {};        // the texts told, after the text and the format
    } cases[] = {
        // Under half an hour.
        {"3000", "Electronico", "10124", "10.12.4", &kZeroLeftOutMinutes,
         {"01.01.24", "1:01.24", "10.12.40", "10:12.40"}},
        {"3000", "Electronico", "101240", "10.12.40"},
        {"3000", "Electronico", "295999", "29.59.99"},
        {"3000", "Manual", "29599", "29.59.9"},
        // 2:65.32 is no time: 26 minutes, as always.
        {"3000", "Electronico", "26532", "26.53.2"},
        // 12:74.50 is no time: refused as it stands, the zero told.
        {"Posta 8x100", "Electronico", "12745", "12.74.5", &kLeadingZero, {"01.27.45"}},
        // The minutes' reading no time, the clock's alone wherever it is one, full or one
        // short, under half an hour or past it: a watch's 8:47.65 by hand is 8:47.7.
        {"3000", "Manual", "84765", "84.76.5", &kLeadingZero, {"08.47.7"}},
        {"3000 C/Obst", "Manual", "84765", "84.76.5", &kLeadingZero, {"08.47.7"}},
        {"3000", "Electronico", "847653", "84.76.53", &kLeadingZero, {"08.47.66"}},
        {"3000", "Electronico", "84765", "84.76.5", &kLeadingZero, {"08.47.65"}},
        {"2000", "Manual", "12765", "12.76.5", &kLeadingZero, {"01.27.7"}},
        // Read up past a minute: 8:59.95 is 9:00.0; 9:59.95 is 10:00.0, which has no zero to
        // type and is told with its points (typed by its keys too, as a full cell under half
        // an hour, in a 3000 m).
        {"3000", "Manual", "85995", "85.99.5", &kLeadingZero, {"09.00.0"}},
        {"3000", "Manual", "95995", "95.99.5", &kMinutesWithPointsTenths, {"10.00.0", "10:00.0"}},
        {"3000", "Electronico", "959995", "95.99.95", &kMinutesWithPoints,
         {"10.00.00", "10:00.00"}},
        // Neither reading a time (8:65.32 by hand is 8:65.4; 86:53.2 is a time, 86:73.2 not).
        {"3000", "Manual", "86732", "86.73.2", &formatAlone},
        // The relays that never last ten minutes: keys laid to ten minutes or more are refused
        // whether one short or filling the format, both readings told; led by a zero they are
        // the time they say.
        {"Posta 8x100", "Manual", "12452", "12.45.2", &kZeroLeftOutOrPointsTenths,
         {"01.24.6", "1:24.6", "12.45.2", "12:45.2"}},
        {"Posta 8x60 Mixta", "Manual", "12452", "12.45.2", &kZeroLeftOutOrPointsTenths,
         {"01.24.6", "1:24.6", "12.45.2", "12:45.2"}},
        {"Posta 8x60 Mixta", "Electronico", "125453", "12.54.53", &kZeroLeftOutOrPoints,
         {"01.25.46", "1:25.46", "12.54.53", "12:54.53"}},
        {"Posta 8x100", "Electronico", "12545", "12.54.5", &kZeroLeftOutOrPoints,
         {"01.25.45", "1:25.45", "12.54.50", "12:54.50"}},
        {"Posta 8x200 Mixta", "Manual", "1000", "10.00", &kZeroLeftOutOrPointsTenths,
         {"01.00.0", "1:00.0", "10.00.0", "10:00.0"}},
        {"Posta 8x300 Mixta", "Electronico", "100000", "10.00.00", &kZeroLeftOutOrPoints,
         {"01.00.00", "1:00.00", "10.00.00", "10:00.00"}},
        {"Posta combinada", "Manual", "24532", "24.53.2", &kZeroLeftOutOrPointsTenths,
         {"02.45.4", "2:45.4", "24.53.2", "24:53.2"}},
        {"Posta 8x300 Mixta", "Manual", "09599", "09.59.9"},
        {"Posta 8x100", "Electronico", "095999", "09.59.99"},
        // "Posta 8x80" is typed in one digit of minutes.
        {"Posta 8x80", "Manual", "12452", "1.24.52", &kReadUpMinutesTenths, {"1.24.6", "1:24.6"}},
        {"Posta 8x80", "Manual", "1245", "1.24.5"},
        // Half an hour and more.
        {"2000", "Electronico", "52030", "52.03.0", &kZeroLeftOutOrPoints,
         {"05.20.30", "5:20.30", "52.03.00", "52:03.00"}},
        {"2000 C/Obst", "Electronico", "54532", "54.53.2", &kZeroLeftOutOrPoints,
         {"05.45.32", "5:45.32", "54.53.20", "54:53.20"}},
        {"2400", "Electronico", "84532", "84.53.2", &kZeroLeftOutOrPoints,
         {"08.45.32", "8:45.32", "84.53.20", "84:53.20"}},
        {"Marcha 2 Km", "Electronico", "94532", "94.53.2", &kZeroLeftOutOrPoints,
         {"09.45.32", "9:45.32", "94.53.20", "94:53.20"}},
        {"Posta 8x200 Mixta", "Manual", "3054", "30.54", &kZeroLeftOutOrPointsTenths,
         {"03.05.4", "3:05.4", "30.54.0", "30:54.0"}},
        {"3000", "Electronico", "300000", "30.00.00", &kZeroLeftOutOrPoints,
         {"03.00.00", "3:00.00", "30.00.00", "30:00.00"}},
        {"3000", "Electronico", "845321", "84.53.21", &kZeroLeftOutOrPoints,
         {"08.45.33", "8:45.33", "84.53.21", "84:53.21"}},
        {"2000", "Manual", "54532", "54.53.2", &kZeroLeftOutOrPointsTenths,
         {"05.45.4", "5:45.4", "54.53.2", "54:53.2"}},
        {"3000 C/Obst", "Manual", "75012", "75.01.2", &kZeroLeftOutOrPointsTenths,
         {"07.50.2", "7:50.2", "75.01.2", "75:01.2"}},
        // Read up past a whole second.
        {"3000", "Electronico", "845991", "84.59.91", &kZeroLeftOutOrPoints,
         {"08.46.00", "8:46.00", "84.59.91", "84:59.91"}},
        {"3000", "Manual", "84599", "84.59.9", &kZeroLeftOutOrPointsTenths,
         {"08.46.0", "8:46.0", "84.59.9", "84:59.9"}},
        // 8:65.32 is no time: the minutes alone.
        {"3000", "Electronico", "86532", "86.53.2", &kMinutesWithPoints, {"86.53.20", "86:53.20"}},
        {"3000", "Electronico", "865320", "86.53.20", &kMinutesWithPoints,
         {"86.53.20", "86:53.20"}},
        {"3000", "Manual", "86532", "86.53.2", &kMinutesWithPointsTenths, {"86.53.2", "86:53.2"}},
        // 84:73.20 is no time: the clock's 8:47.320 alone.
        {"3000", "Electronico", "847320", "84.73.20", &kLeadingZero, {"08.47.32"}},
        // The other races.
        {"5000", "Electronico", "84532", "84.53.2"},
        {"5000", "Electronico", "845320", "84.53.20"},
        {"10000", "Manual", "84532", "84.53.2"},
        {"Marcha 3 Km", "Electronico", "84532", "84.53.2"},
        {"Pelota de Beisbol", "Electronico", "84532", "84.53.2"},
        {"10 kms Marathon", "Electronico", "4530", "45.30"},
    };
    for (const auto& c : cases) {
        const QString event = QString::fromUtf8(c.event);
        const QString timing = QString::fromLatin1(c.timing);
        SCOPED_TRACE(std::string(c.event) + " " + c.timing + " " + c.keys);
        for (const Place& place : places()) {
            // Every place typing the race's entry format ("Pelota de Beisbol"'s seed box is a
            // sprint's).
            const QString format = place.templ(event, timing);
            if (format != typing_places::formatOf(event, timing))
                continue;
            SCOPED_TRACE(place.name);
            const QString shown = place.typed(QString::fromLatin1(c.keys), event, {timing});
            ASSERT_EQ(shown, c.shown);
            const auto laid = place.refusal(shown, event, {timing, Points::Laid});
            if (!c.words) {
                EXPECT_FALSE(laid) << laid->spanish().toStdString();
                EXPECT_EQ(place.stored(shown, event), shown);
                continue;
            }
            ASSERT_TRUE(laid);
            EXPECT_EQ(laid->key, *c.words);
            EXPECT_EQ(laid->values, QStringList({shown, format}) + c.values);
            if (clockWords(laid->key))
                proposalsTakenTypedBack(place, *laid, event, timing);
            if (laid->key == kLeadingZero)
                takenTypedBack(place, laid->values.at(2), Points::Laid, event, timing);
        }
    }
}

// A race typed in one digit of minutes, every place typing the format: a watch's hundredth
// keyed past a full hand-timed cell (a thousandth past an electronic one) is told the cell read
// up, the rounding carried, and that text is taken typed back; where the rounding carries past
// the cell, the seconds are no time, the keys lead with a zero or the points are not the
// typing's, the shape's words stay, as they do in a hand-timed 400 m and a road race.
TEST(FullCellPlaces, AKeyPastACellOfOneDigitOfMinutesIsToldTheCellReadUp)
{
    const struct {
        const char *event, *timing, *format, *keys, *shown;
        const QString* words;
        QStringList values = {}; // the text to type and the time it is; none for a shape
    } cases[] = {
        {"1500", "Manual", "9.99.9", "34512", "3.45.12", &kReadUpMinutesTenths,
         {"3.45.2", "3:45.2"}},
        {"1500", "Manual", "9.99.9", "34510", "3.45.10", &kReadUpMinutesTenths,
         {"3.45.1", "3:45.1"}},
        {"800", "Manual", "9.99.9", "15234", "1.52.34", &kReadUpMinutesTenths,
         {"1.52.4", "1:52.4"}},
        {"1500", "Manual", "9.99.9", "35996", "3.59.96", &kReadUpMinutesTenths,
         {"4.00.0", "4:00.0"}},
        {"1500", "Electronico", "9.99.99", "345123", "3.45.123", &kReadUpMinutes,
         {"3.45.13", "3:45.13"}},
        {"Posta 8x80", "Manual", "9.99.9", "12452", "1.24.52", &kReadUpMinutesTenths,
         {"1.24.6", "1:24.6"}},
        // The 8x60 as its entries cells and seed box read it.
        {"Posta 8x60 Mixta", "Manual", "9.99.9", "12452", "1.24.52", &kReadUpMinutesTenths,
         {"1.24.6", "1:24.6"}},
        {"Posta 8x60 Mixta", "Electronico", "9.99.99", "125453", "1.25.453", &kReadUpMinutes,
         {"1.25.46", "1:25.46"}},
        // 9:59.96 is 10:00.0; 3:75.12 no time; the zero of two-digit minutes; points of one's own.
        {"1500", "Manual", "9.99.9", "95996", "9.59.96", &kMinutesTenthsShape},
        {"1500", "Manual", "9.99.9", "37512", "3.75.12", &kMinutesTenthsShape},
        {"1500", "Manual", "9.99.9", "03451", "0.34.51", &kMinutesTenthsShape},
        {"1500", "Manual", "9.99.9", "3.4.512", "3.4.512", &kMinutesTenthsShape},
        {"400", "Manual", "9.99.9", "34512", "3.45.12", &kHandTimedFourHundredShape},
        {"Marathon", "Manual", "9.99.99", "1234567890", "123.45.678", &kHoursShape},
    };
    for (const auto& c : cases) {
        const QString event = QString::fromUtf8(c.event);
        const QString timing = QString::fromLatin1(c.timing);
        SCOPED_TRACE(std::string(c.event) + " " + c.timing + " " + c.keys);
        int judged = 0;
        for (const Place& place : places()) {
            const QString format = place.templ(event, timing);
            if (format != c.format)
                continue;
            SCOPED_TRACE(place.name);
            ++judged;
            const QString shown = place.typed(QString::fromLatin1(c.keys), event, {timing});
            ASSERT_EQ(shown, c.shown);
            for (const Points points : {Points::Typed, Points::Laid}) {
                const auto refusal = place.refusal(shown, event, {timing, points});
                ASSERT_TRUE(refusal);
                EXPECT_EQ(refusal->key, *c.words);
                if (c.values.isEmpty()) {
                    EXPECT_EQ(refusal->values.mid(0, 2), (QStringList{shown, format}));
                } else {
                    EXPECT_EQ(refusal->values, QStringList({shown, format}) + c.values);
                }
            }
            if (!c.values.isEmpty())
                takenTypedBack(place, c.values.first(), Points::Laid, event, timing);
        }
        EXPECT_GT(judged, 0);
    }
}

// Every minute a clock race's keys may lay, one short of the format or filling it, with seconds
// and fractions at their edges: laid to 30 minutes or more, to 10 or more in the relays that
// never last ten minutes, they are never taken, and every text the clock's words propose is
// taken typed back as told.
TEST(FullCellPlaces, KeysLaidToHalfAnHourOrMoreAreNeverTakenInTheClockRaces)
{
    int refused = 0;
    for (const char* race : kClockRaces) {
        const QString event = QString::fromUtf8(race);
        for (const QString timing : {"Electronico", "Manual"}) {
            for (const Place& place : places()) {
                const QString format = place.templ(event, timing);
                if (!twoDigitMinutes(format))
                    continue;
                SCOPED_TRACE(event.toStdString() + " " + timing.toStdString() + " " + place.name);
                // The keys after the minutes, one short and filling the format.
                const QStringList tails = format == "99.99.99"
                                              ? QStringList{"000",  "453",  "599",  "653",  "999",
                                                            "0000", "4532", "5991", "6532", "9999"}
                                              : QStringList{"00",  "45",  "59",  "65",  "99",
                                                            "000", "453", "599", "653", "999"};
                for (int minutes = 10; minutes <= 99; ++minutes) {
                    for (const QString& tail : tails) {
                        const QString keys = QString::number(minutes) + tail;
                        const QString shown = place.typed(keys, event, {timing});
                        const auto laid = place.refusal(shown, event, {timing, Points::Laid});
                        // The seed box's own fill ("99.99.99") is no seed.
                        const bool fill =
                            shown == format && std::string(place.name) == "seed box and seed cell";
                        const int bound = platform::relayUnderTenMinutes(event) ? 10 : 30;
                        if (minutes >= bound && !fill) {
                            ASSERT_TRUE(laid) << shown.toStdString();
                            ++refused;
                        }
                        if (laid && clockWords(laid->key)) {
                            SCOPED_TRACE(keys.toStdString());
                            proposalsTakenTypedBack(place, *laid, event, timing);
                        }
                        if (laid && laid->key == kLeadingZero) {
                            SCOPED_TRACE(keys.toStdString());
                            takenTypedBack(place, laid->values.at(2), Points::Laid, event, timing);
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(refused, 40000);
}

// Every event either window lists, both timings, every place: a relay of eight's time typed as
// the clock shows it (by hand a watch's 1:24.52, keys 1 2 4 5 2; electronically the photo-finish
// program's 1:25.453, keys 1 2 5 4 5 3) is refused naming both readings only in the relays that
// never last ten minutes, wherever they are typed in two digits of minutes, the text typed with
// its points taken there; a watch's 8:47.65 typed by hand (keys 8 4 7 6 5, "84.76.5", no time
// of minutes) is told the clock's "08.47.7" wherever a race of two-digit minutes is typed as the
// clock shows it. No other event is told either.
TEST(FullCellPlaces, TheRelaysUnderTenMinutesAndAMinutesReadingOfNoTimeAreToldOverEveryName)
{
    int relays = 0;
    int watches = 0;
    for (const QString& event : everyEvent()) {
        for (const QString timing : {"Electronico", "Manual"}) {
            const bool hand = timing == "Manual";
            for (const Place& place : places()) {
                const QString format = place.templ(event, timing);
                if (format.isEmpty())
                    continue;
                SCOPED_TRACE(event.toStdString() + " " + timing.toStdString() + " " + place.name);
                const bool clockRace =
                    twoDigitMinutes(format) && platform::clockTimesUnderTenMinutes(event);
                const QString relayKeys = hand ? "12452" : "125453";
                const QString relayShown = place.typed(relayKeys, event, {timing});
                const auto relay = place.refusal(relayShown, event, {timing, Points::Laid});
                if (clockRace && platform::relayUnderTenMinutes(event)) {
                    ASSERT_TRUE(relay);
                    ++relays;
                    EXPECT_EQ(relay->key, hand ? kZeroLeftOutOrPointsTenths : kZeroLeftOutOrPoints);
                    const QStringList told =
                        hand ? QStringList{"12.45.2", "99.99.9", "01.24.6", "1:24.6", "12.45.2",
                                           "12:45.2"}
                             : QStringList{"12.54.53", "99.99.99", "01.25.46", "1:25.46",
                                           "12.54.53", "12:54.53"};
                    EXPECT_EQ(relay->values, told);
                    proposalsTakenTypedBack(place, *relay, event, timing);
                } else {
                    EXPECT_TRUE(!relay || !clockWords(relay->key))
                        << relay->spanish().toStdString();
                }
                if (!hand)
                    continue;
                const QString watchShown = place.typed("84765", event, {timing});
                const auto watch = place.refusal(watchShown, event, {timing, Points::Laid});
                if (clockRace) {
                    ASSERT_TRUE(watch);
                    ++watches;
                    EXPECT_EQ(watch->key, kLeadingZero);
                    EXPECT_EQ(watch->values, (QStringList{"84.76.5", "99.99.9", "08.47.7"}));
                    takenTypedBack(place, "08.47.7", Points::Laid, event, timing);
                } else {
                    EXPECT_TRUE(!watch || watch->values.value(2) != "08.47.7")
                        << watch->spanish().toStdString();
                }
            }
        }
    }
    EXPECT_GE(relays, 30);
    EXPECT_GE(watches, 60);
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

// "Posta 4x1500" runs from 14 minutes on, masters past half an hour: in every place, under both
// timings, it types as "Posta 4x1500 Mixta" does, in two digits of minutes, no keys read with a
// leading zero they left out and no bound at half an hour, its own fields judged, a key past
// the full cell told its shape: keys 1 5 2 3 4 by hand are 15:23.4, once told a 1500 m's
// "escriba 1.52.4 para 1:52.4". Every keying of up to five keys of 0 1 5 9 and a point is
// shown, told and stored alike in both relays, whoever laid its points.
TEST(FullCellPlaces, TheRelayOfFourLegsOf1500TypesAsTheMixedOneInEveryPlace)
{
    const QString lacking = "La marca %1 no corresponde al formato %2: escriba todos sus campos "
                            "y también los ceros";
    const struct {
        const char *timing, *keys, *shown;
        const QString* words = nullptr; // nothing: taken and stored as shown
    } cases[] = {
        {"Manual", "15234", "15.23.4"},
        {"Electronico", "152341", "15.23.41"},
        {"Electronico", "15234", "15.23.4"},
        {"Manual", "14.52.3", "14.52.3"},
        {"Manual", "32154", "32.15.4"}, // masters past half an hour
        {"Electronico", "321540", "32.15.40"},
        {"Manual", "152341", "15.23.41", &kTwoDigitMinutesTenthsShape},
        {"Electronico", "1523412", "15.23.412", &kTwoDigitMinutesShape},
        {"Electronico", "17.45", "17.45", &lacking},
        {"Manual", "1452", "14.52", &lacking},
    };
    const QString relays[] = {"Posta 4x1500", "Posta 4x1500 Mixta"};
    for (const QString& event : relays)
        for (const auto& c : cases) {
            const QString timing = QString::fromLatin1(c.timing);
            SCOPED_TRACE(event.toStdString() + " " + c.timing + " " + c.keys);
            for (const Place& place : places()) {
                SCOPED_TRACE(place.name);
                const QString format = place.templ(event, timing);
                ASSERT_EQ(format, timing == "Manual" ? "99.99.9" : "99.99.99");
                const QString shown = place.typed(QString::fromLatin1(c.keys), event, {timing});
                ASSERT_EQ(shown, c.shown);
                for (const Points points : {Points::Typed, Points::Laid}) {
                    const auto told = place.refusal(shown, event, {timing, points});
                    if (!c.words) {
                        EXPECT_FALSE(told) << told->spanish().toStdString();
                        EXPECT_EQ(place.stored(shown, event), shown);
                        continue;
                    }
                    ASSERT_TRUE(told);
                    EXPECT_EQ(told->key, *c.words);
                    EXPECT_EQ(told->values, (QStringList{shown, format}));
                }
            }
        }
    int judged = 0;
    QStringList keyings{""};
    for (int length = 1; length <= 5; ++length)
        for (const QString& keys : QStringList(keyings))
            if (keys.size() == length - 1)
                for (QChar key : QStringView(u"0159."))
                    keyings << keys + key;
    for (const QString timing : {"Electronico", "Manual"})
        for (const Place& place : places())
            for (const QString& keys : keyings) {
                SCOPED_TRACE(timing.toStdString() + " " + place.name + " " + keys.toStdString());
                const QString shown = place.typed(keys, relays[0], {timing});
                ASSERT_EQ(shown, place.typed(keys, relays[1], {timing}));
                for (const Points points : {Points::Typed, Points::Laid}) {
                    const auto relay = place.refusal(shown, relays[0], {timing, points});
                    const auto mixed = place.refusal(shown, relays[1], {timing, points});
                    ASSERT_EQ(relay.has_value(), mixed.has_value());
                    if (relay) {
                        EXPECT_EQ(relay->key, mixed->key);
                        EXPECT_EQ(relay->values, mixed->values);
                    }
                    ++judged;
                }
                EXPECT_EQ(place.stored(shown, relays[0]), place.stored(shown, relays[1]));
            }
    EXPECT_GT(judged, 30000);
}
