// The mask and initial text of the seed-mark box by event and timing, and the keys its
// mask holds.
#include "catalogue/EntriesMarksGolden.h"
#include "entries/CellKeys.h"
#include "entries/GridCellInput.h"
#include "entries/MarkMask.h"
#include "platform/text/EntryFormat.h"
#include "platform/text/MarkValue.h"
#include "platform/text/TimesPastTheTop.h"

#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

using namespace entries;

namespace {

struct MaskCase {
    const char* event;
    const char* timing;
    std::optional<MaskedMark> pair;
};

} // namespace

TEST(MarkMask, PairByEventAndTiming)
{
    const MaskCase cases[] = {
        // Sprints: test E (electronic only for a timing beginning "Electronic").
        {"100", "Electronico", MaskedMark{"##.##", "99.99"}},
        {"100", "Manual", MaskedMark{"##.#", "99.9"}},
        {"100", "", MaskedMark{"##.#", "99.9"}},
        {"100", "ELECTRONICO", MaskedMark{"##.#", "99.9"}},
        {"300", "Electronico", MaskedMark{"##.##", "99.99"}},
        {"Pelota de Beisbol", "", MaskedMark{"##.#", "99.9"}},
        // Timed to the whole second under the hour: the seconds typed under either timing,
        // with no mask, whose places could not hold a time past the format's top.
        {"Carrera Montaña 12 km", "Electronico", MaskedMark{"", "99.99"}},
        {"10 kms Marathon", "Manual", MaskedMark{"", "99.99"}},
        {"Carrera Montaña 12 km", "Manual", MaskedMark{"", "99.99"}},
        // One-lap races: test E.
        {"400", "Electronico", MaskedMark{"#.##.##", "9.99.99"}},
        {"1000 C/Obst", "Manual", MaskedMark{"#.##.#", "9.99.9"}},
        // Timed to the whole second over the hour: the seconds typed under either timing, with
        // no mask.
        {"15 kms Marathon", "Electronico", MaskedMark{"", "9.99.99"}},
        {"42 kms Marathon", "", MaskedMark{"", "9.99.99"}},
        {"42 kms Marathon", "Manual", MaskedMark{"", "9.99.99"}},
        {"Marathon", "Manual", MaskedMark{"", "9.99.99"}},
        {"Long trail", "Manual", MaskedMark{"", "9.99.99"}},
        // Short relays: test M (manual only for exactly "Manual").
        {"Posta 4x100", "Manual", MaskedMark{"##.#", "99.9"}},
        {"Posta 4x100", "", MaskedMark{"##.##", "99.99"}},
        {"Posta 6x50", "ELECTRONICO", MaskedMark{"##.##", "99.99"}},
        // Middle distances: test M.
        {"1500", "", MaskedMark{"#.##.##", "9.99.99"}},
        {"1500 C/Obst", "Manual", MaskedMark{"#.##.#", "9.99.9"}},
        {"Marathon", "Electronico", MaskedMark{"", "9.99.99"}},
        // Long distances: two-digit minutes.
        {"2000 C/Obst", "Electronico", MaskedMark{"##.##.##", "99.99.99"}},
        {"3000 C/Obst", "Manual", MaskedMark{"##.##.#", "99.99.9"}},
        // The road and cross-country races of hours: no mask, as every race read in whole
        // seconds, which types as the grids do.
        {"Campo a Traves 4 Km", "Manual", MaskedMark{"", "99.99.99"}},
        {"Ruta 21K", "Manual", MaskedMark{"", "99.99.99"}},
        {"5000", "Manual", MaskedMark{"##.##.#", "99.99.9"}},
        {"Pruebas Calle", "Electronico", MaskedMark{"", "99.99.99"}},
        // Long walks: hours.
        {"Marcha 10 Km", "Electronico", MaskedMark{"#.##.##.##", "9.99.99.99"}},
        {"Marcha", "Manual", MaskedMark{"#.##.##.#", "9.99.99.9"}},
        {"Campo a Traves 2 Km", "Electronico", MaskedMark{"", "9.99"}},
        {"Campo a Traves 2 Km", "Manual", MaskedMark{"", "9.99"}},
        // Field events, combined events and the hour run: one pair for any timing.
        {"Triple", "Manual", MaskedMark{"##.##", "00.00"}},
        {"Martillo", "", MaskedMark{"##.##", "00.00"}},
        {"Alto", "Electronico", MaskedMark{"#.##", "0.00"}},
        {"Garrocha", "", MaskedMark{"#.##", "0.00"}},
        {"Decathlon", "Manual", MaskedMark{"####", "0000"}},
        {"Triathlon", "", MaskedMark{"####", "0000"}},
        {"3-Triathlon", "", MaskedMark{"####", "9999"}},
        {"1Hs en Pista", "Manual", MaskedMark{"##.###", "99.999"}},
        // No row: the event's entry format under the timing, whatever the box held before.
        {"500", "Electronico", MaskedMark{"#.##.##.##", "9.99.99.99"}},
        {"500", "Manual", MaskedMark{"#.##.##.#", "9.99.99.9"}},
        {"2 kms Marathon", "Electronico", MaskedMark{"", "9.99.99"}},
        {"2 kms Marathon", "Manual", MaskedMark{"", "9.99.99"}},
        {"Marcha 20 km", "Electronico", MaskedMark{"#.##.##.##", "9.99.99.99"}},
        {"Marcha 10 km", "Manual", MaskedMark{"#.##.##.#", "9.99.99.9"}},
        {"Marcha 4000 Mts", "Manual", MaskedMark{"##.##.#", "99.99.9"}},
        {"Posta 4x100 Mixta", "Manual", MaskedMark{"##.##.#", "99.99.9"}},
        {"Martillo Adaptado", "", MaskedMark{"##.##", "00.00"}},
        {"Hexathlon", "", MaskedMark{"####", "0000"}},
        {"Pentathlon Lan.", "", MaskedMark{"####", "0000"}},
        {"5-Triathlon", "Manual", MaskedMark{"####", "9999"}},
        {"1 Hora", "Electronico", MaskedMark{"##.###", "99.999"}},
        {"Decathlon-100", "Electronico", MaskedMark{"##.##", "99.99"}},
        // No event: the box keeps what it had.
        {"", "", std::nullopt},
    };
    for (const MaskCase& c : cases)
        EXPECT_EQ(Rut_Formato(QString::fromUtf8(c.event), c.timing), c.pair)
            << c.event << " / " << c.timing;
}

TEST(MarkMask, EveryInitialTextFitsItsMask)
{
    const char* events[] = {"100",
                            "400",
                            "Posta 4x50",
                            "800",
                            "5000",
                            "Marcha 20 Km",
                            "Campo a Traves 2 Km",
                            "Ruta 21K",
                            "Bala",
                            "Largo",
                            "Heptathlon",
                            "4-Triathlon",
                            "1Hs en Pista",
                            "500",
                            "Marcha 20 km",
                            "5-Triathlon",
                            "1 Hora",
                            "Festithlon",
                            "2 kms Marathon",
                            "Martelete"};
    for (const char* event : events)
        for (const char* timing : {"Electronico", "Manual"}) {
            const auto pair = Rut_Formato(event, timing);
            ASSERT_TRUE(pair) << event;
            // A race read in whole seconds has no mask: its text is its format's.
            if (pair->mask.isEmpty()) {
                EXPECT_TRUE(platform::wholeSecondTimes(event)) << event;
                EXPECT_EQ(platform::entryFormat(event, timing), pair->text) << event;
                continue;
            }
            ASSERT_EQ(pair->mask.size(), pair->text.size()) << event;
            for (qsizetype i = 0; i < pair->mask.size(); ++i)
                EXPECT_TRUE(pair->mask[i] == u'#' ? pair->text[i].isDigit()
                                                  : pair->text[i] == pair->mask[i])
                    << event << " " << timing;
        }
}

// Every race read in whole seconds, whose last field is the seconds under either timing,
// types one shape under both: in its entry format (the results grid, "Cargar Marcas Por
// Numeros", the marks register) and in the seed box (the box, the entries grid), so that
// a hand-timed race's keys give its seconds. The names that shared those rules and rows
// keep their hand-timed shapes.
TEST(MarkMask, TheRacesReadInWholeSecondsTypeTheirSecondsUnderBothTimings)
{
    const char* const wholeSeconds[] = {
        "Ruta 5K", "Ruta 10K", "Ruta 21K", "Ruta 42K", "Pruebas Calle", "Pruebas Calle 15 Km",
        "Pruebas Calle 20 Km", "Pruebas Calle 25 Km", "Pruebas Calle 30 Km", "Pruebas Calle 100 Km",
        "Campo a Traves", "Campo a Traves 1.2 Km", "Campo a Traves 1.5 Km", "Campo a Traves 2 Km",
        "Campo a Traves 2.5 Km", "Campo a Traves 3 Km", "Campo a Traves 4 Km",
        "Campo a Traves 6 Km", "Campo a Traves 8 Km", "Campo a Traves 10 Km",
        "Campo a Traves 12 Km", "5 kms Marathon", "6 kms Marathon", "7 kms Marathon",
        "8 kms Marathon", "10 kms Marathon", "Carrera Montaña", "Carrera Montaña 2.4 km",
        "Carrera Montaña 3 km", "Carrera Montaña 4 km", "Carrera Montaña 4.8 km",
        "Carrera Montaña 5 km", "Carrera Montaña 6 km", "Carrera Montaña 7 km",
        "Carrera Montaña 7.2 km", "Carrera Montaña 8 km", "Carrera Montaña 12 km",
        "Carrera Montaña 15 km",
        // Over the hour, typed so before.
        "2 kms Marathon", "15 kms Marathon", "42 kms Marathon", "Media Marathon", "Marathon",
        "Km Vertical", "Long trail"};
    for (const char* name : wholeSeconds) {
        const QString event = QString::fromUtf8(name);
        SCOPED_TRACE(name);
        ASSERT_TRUE(platform::wholeSecondTimes(event));
        EXPECT_EQ(platform::entryFormat(event, "Manual"),
                  platform::entryFormat(event, "Electronico"));
        EXPECT_EQ(Rut_Formato(event, "Manual"), Rut_Formato(event, "Electronico"));
        EXPECT_EQ(Rut_Formato(event, "Manual")->text,
                  platform::entryFormat(event, "Manual").value_or(QString()));
    }
    // Keys as a secretary types them, the points put by the typing, in both tables.
    const struct {
        const char *event, *keys, *typed;
        double seconds;
    } typing[] = {
        {"Ruta 21K", "010535", "01.05.35", 3935},
        {"Ruta 21K", "010539", "01.05.39", 3939},
        {"Carrera Montaña 12 km", "5809", "58.09", 3489},
        {"Campo a Traves 2 Km", "635", "6.35", 395},
        {"Pruebas Calle 100 Km", "073015", "07.30.15", 27015},
        {"10 kms Marathon", "4503", "45.03", 2703},
    };
    for (const auto& c : typing) {
        const QString event = QString::fromUtf8(c.event);
        SCOPED_TRACE(std::string(c.event) + " " + c.keys);
        const QString format = *platform::entryFormat(event, "Manual");
        for (const QString& templ : {format, Rut_Formato(event, "Manual")->text}) {
            EXPECT_EQ(typedMark(c.keys, templ), c.typed);
            EXPECT_FALSE(typedMarkRefusal(c.typed, templ, event));
        }
        EXPECT_EQ(platform::eventMarkReader(event).value(QString::fromLatin1(c.typed)), c.seconds);
    }
    // The names that share their rules and rows keep their formats.
    const struct {
        const char *event, *format, *box;
    } shared[] = {
        {"Pelota de Beisbol", "99.99.9", "99.9"},
        {"100", "99.9", "99.9"},
        {"300 C/V", "99.9", "99.9"},
        {"Posta 5x80", "99.9", "99.9"},
        {"2000", "99.99.9", "99.99.9"},
        {"10000", "99.99.9", "99.99.9"},
        {"3000 C/Obst", "99.99.9", "99.99.9"},
        {"Posta 8x100", "99.99.9", "99.99.9"},
        {"Posta 8x200 Mixta", "99.99.9", "99.99.9"},
        {"Marcha 1500 Mts", "99.99.9", "99.99.9"},
        {"Marcha 5 Km", "99.99.9", "99.99.9"},
        {"Marcha 20 Km", "9.99.99.9", "9.99.99.9"},
    };
    for (const auto& c : shared) {
        SCOPED_TRACE(c.event);
        EXPECT_EQ(platform::entryFormat(c.event, "Manual"), QString::fromLatin1(c.format));
        EXPECT_EQ(Rut_Formato(c.event, "Manual")->text, c.box);
    }
}

// Every masked seed box of the entries window's events, under both timings: keys typed leaving
// the first place blank (its first digit, then the point), then every other place and one key
// more, give the text the keys typed, which the box then holds past its mask; no key dropped
// ("9.855" in a 100 m was 9.85, "9.45.321" in a 5000 m 9:45.32).
TEST(MarkMask, AMaskedSeedBoxDropsNoKey)
{
    QSet<QString> events;
    for (const auto& [list, names] : golden::entriesLists())
        for (const QString& name : names)
            events.insert(name);
    int boxes = 0;
    for (const QString& event : events) {
        for (const char* timing : {"Electronico", "Manual"}) {
            const auto pair = Rut_Formato(event, timing);
            if (!pair || !pair->mask.contains(u'.'))
                continue; // no mask, or no point to leave a place blank before
            SCOPED_TRACE(event.toStdString() + " " + timing + " " + pair->mask.toStdString());
            QLineEdit box;
            box.setInputMask(pair->mask);
            installCellKeys(&box, PointKeyRule([&box](const QString&, int cursor, QChar key, bool) {
                                return maskedBoxKey(box, cursor, key);
                            }));
            QString keys = "9.", typed = "9.";
            char digit = '1';
            for (QChar place : pair->mask.mid(pair->mask.indexOf(u'.') + 1)) {
                if (place == u'#') {
                    keys += QChar::fromLatin1(digit);
                    typed += QChar::fromLatin1(digit);
                    digit = digit == '8' ? '1' : char(digit + 1);
                } else {
                    typed += place;
                }
            }
            keys += u'9';
            typed += u'9';
            QTest::keyClicks(&box, keys);
            EXPECT_EQ(box.text(), typed);
            ++boxes;
        }
    }
    EXPECT_GT(boxes, 150);
}
