// What a seed mark may be, whichever way it reached the seed-mark box: the box's starting
// text from every source, an emptied box, and a workbook row's photo-finish road times.
#include "entries/MarkMask.h"
#include "entries/SeedMark.h"

#include <gtest/gtest.h>

using namespace entries;

namespace {

// An event of every row of the seed box's table.
const char* const kRowEvents[] = {
    "100", "10 kms Marathon", "Pelota de Beisbol", "400", "15 kms Marathon", "Posta 4x100", "1500",
    "Marathon", "Posta 4x400", "5000", "Ruta 21K", "Campo a Traves", "Marcha 20 Km",
    "Campo a Traves 2 Km", "Bala", "Alto", "Decathlon", "1-Triathlon", "1Hs en Pista",
    // Of no row: their entry format's text.
    "500", "Marcha 20 km", "2 kms Marathon", "5-Triathlon", "1 Hora", "Festithlon",
    "Posta 4x1500 Mixta"};

const SeedSource kSources[] = {SeedSource::Box, SeedSource::Proposal, SeedSource::WorkbookRow,
                               SeedSource::ResultsRow};

} // namespace

// The starting text of the event under the timing is the athlete without a mark, taken
// from every source; under the other timing's template it is an ordinary text, held to
// the ordinary rules.
TEST(SeedMark, TheBoxsStartingTextIsTakenFromEverySource)
{
    for (const char* event : kRowEvents) {
        for (const char* timing : {"Electronico", "Manual"}) {
            const QString fill = Rut_Formato(QString::fromUtf8(event), timing)->text;
            for (SeedSource source : kSources)
                EXPECT_FALSE(seedMarkRefusal(fill, fill, QString::fromUtf8(event), source))
                    << event << " " << timing << " " << int(source);
        }
    }
    EXPECT_TRUE(seedMarkRefusal("9.99.9", "9.99.99", "1500", SeedSource::Box));
    EXPECT_TRUE(seedMarkRefusal("9.99.99", "9.99.99", "500", SeedSource::Box))
        << "another event's starting text is no starting text of the 500";
}

// An event of no row never had a fixed shape: a workbook row's seed is taken, as the
// look-up's proposal is, whenever the event reads it as a seed; typed into the box, the
// entry format's mask bounds it.
TEST(SeedMark, AnEventOfNoRowTakesAWorkbookSeedItsEventReads)
{
    const struct {
        const char* event;
        const char* templ;
        const char* text;
        bool row;   // taken from a workbook row (and as a proposal)
        bool typed; // taken typed into the box
    } cases[] = {
        {"Marcha 10 km", "9.99.99.99", "45.30.00", true, false}, // stored before
        {"Marcha 10 km", "9.99.99.99", "1.29.45.00", true, true},
        {"Marcha 20 km", "9.99.99.9", "1.29.45.0", true, true},
        {"Festithlon", "0000", "11.20", true, false}, // a festival sheet's sub-event mark
        {"Festithlon", "0000", "2500", true, true},
        {"5-Triathlon", "9999", "1850", true, true},
        {"1 Hora", "99.999", "18.245", true, true},
        {"2 kms Marathon", "9.99.99", "0.06.45", true, true},
        {"500", "9.99.99.99", "1.18.50", true, true},
        // No value: refused, as "Marcha 10 Km"'s row refuses them.
        {"Marcha 10 km", "9.99.99.99", "DNF", false, false},
        {"Marcha 10 km", "9.99.99.99", "1.75.00.00", false, false},
        {"Marcha 10 km", "9.99.99.99", "0.00.00.00", true, true}, // what typing gives
        {"Marcha 10 km", "9.99.99.99", "1.2.3.4.5", false, false},
        {"5-Triathlon", "9999", "99.99", true, false}, // another event's fill is a number
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!seedMarkRefusal(c.text, c.templ, c.event, SeedSource::WorkbookRow), c.row)
            << c.event << " " << c.text;
        EXPECT_EQ(!seedMarkRefusal(c.text, c.templ, c.event, SeedSource::Proposal), c.row)
            << c.event << " " << c.text << " proposed";
        EXPECT_EQ(!seedMarkRefusal(c.text, c.templ, c.event, SeedSource::Box), c.typed)
            << c.event << " " << c.text << " typed";
    }
}

// A masked box emptied by hand keeps only its points: no mark was given, which the entry
// road refuses by its own notice. Any digit is a mark.
TEST(SeedMark, AnEmptiedBoxIsNoMarkGiven)
{
    for (const char* text : {"", "..", ".", " . ", "...", "  "}) {
        EXPECT_TRUE(seedBoxEmpty(text)) << text;
        EXPECT_FALSE(seedMarkRefusal(text, "9.99.99", "1500", SeedSource::Box)) << text;
    }
    for (const char* text : {"0", "0.00", "9.99.99", ".5", "DQ"})
        EXPECT_FALSE(seedBoxEmpty(text)) << text;
}

// A workbook row's seed: what typing gives, or the photo-finish shape of an event timed
// to the whole second (the format's whole groups, then the fraction as the file gave it),
// read as a value; never a shape the program does not store.
TEST(SeedMark, AWorkbookRowTakesTypingOrThePhotoFinishRoadShape)
{
    const struct {
        const char* event;
        const char* templ;
        const char* text;
        bool accepted;
    } cases[] = {
        {"Marathon", "9.99.99", "2.10.30.46", true},
        {"Marathon", "9.99.9", "2.10.30.46", true}, // manual timing: the same shape
        {"Marathon", "9.99.99", "2.10.30.456", true},
        {"Marathon", "9.99.99", "0.58.30.12", true},
        {"Marathon", "9.99.99", "2.10.30", true}, // as typed
        {"5 kms Marathon", "99.99", "15.10.12", true},
        {"10 kms Marathon", "99.99", "65.30.12", true}, // past the hour, in the minutes
        {"Ruta 21K", "99.99.99", "01.05.30.12", true},
        {"Ruta 21K", "99.99.99", "1.05.30.12", true},
        {"Campo a Traves 2 Km", "9.99", "6.45.12", true},
        {"Pruebas Calle", "99.99.99", "00.50.44.3", true},
        // The import writes the first group as wide as the time needs and the fraction as
        // the file gives it: a slow 10 km past 99 minutes, a file in ten-thousandths.
        {"10 kms Marathon", "99.99", "105.10.46", true},
        {"Marathon", "9.99.99", "12.10.30.46", true},
        {"Marathon", "9.99.99", "2.10.30.4567", true},
        {"Marathon", "9.99.99", "2.10.3.46", false}, // seconds of one digit
        {"Marathon", "9.99.99", "2.10.30.4a", false},
        {"Marathon", "9.99.99", "2.75.30.46", false},
        {"Marathon", "9.99.99", "2.10.60.46", false},
        {"Marathon", "9.99.99", "2.10.30.46.1", false},
        {"Marathon", "9.99.99", "0.00.00.00", false},
        {"Marathon", "9.99.99", "2.10.30.", false},
        {"Marathon", "9.99.99", "2:10:30.46", false},
        {"Marathon", "9.99.99", "DNF", false},
        {"100", "99.99", "10.52", true},
        {"100", "99.99", "10.523", false}, // thousandths a 100 m never stores
        {"100", "99.99", "10.52.3", false},
        {"10000", "99.99.99", "28.59.50.12", false}, // a track event: its format's groups
        {"400", "9.99.99", "0.48.43.1", false},
    };
    for (const auto& c : cases) {
        const auto refusal = seedMarkRefusal(c.text, c.templ, c.event, SeedSource::WorkbookRow);
        EXPECT_EQ(!refusal, c.accepted) << c.event << " " << c.text;
        EXPECT_EQ(!seedMarkRefusal(c.text, c.templ, c.event, SeedSource::ResultsRow), c.accepted)
            << c.event << " " << c.text << " a result";
        if (refusal) {
            // A marathon's words add its format's top.
            EXPECT_EQ(refusal->values.mid(0, 2), QStringList({c.text, c.templ}));
        }
        // Typed into the box, only what typing gives.
        EXPECT_EQ(!seedMarkRefusal(c.text, c.templ, c.event, SeedSource::Box),
                  c.accepted && QString(c.text).count(u'.') < QString(c.templ).count(u'.') + 1)
            << c.event << " " << c.text << " typed";
    }
}

// An event timed to the whole second has no hundredths to cut, and types one shape under
// both timings: an entries workbook's seed in its box's shape, or in the shape of tenths its
// hand-timed box had before ("2.15.3", "31.4", from another installation or an older
// version of this one), is taken as it stands, and a results workbook's mark as well. A
// typed seed keeps to the format, its seconds of two digits. A track event's seed of the
// other timing is no seed of this rule (the import cuts it first).
TEST(SeedMark, AWholeSecondEventTakesAWorkbookSeedOfEitherTimingsShape)
{
    const struct {
        const char* event;
        const char* templ; // the box's text by hand, the same in a whole-second race
        const char* text;
        bool received; // taken from an entries or a results workbook
        bool typed;    // taken typed into the box
    } cases[] = {
        {"Marathon", "9.99.99", "2.15.30", true, true},
        {"Marathon", "9.99.99", "2.15.3", true, false}, // the former hand-timed shape
        {"10 kms Marathon", "99.99", "31.45", true, true},
        {"10 kms Marathon", "99.99", "31.4", true, false},
        {"Ruta 10K", "99.99.99", "00.31.05", true, true},
        {"Ruta 10K", "99.99.99", "00.31.0", true, false},
        {"Campo a Traves 10 Km", "99.99.99", "30.10.00", true, true},
        {"Pruebas Calle 15 Km", "99.99.99", "00.48.10", true, true},
        {"Carrera Montaña 12 km", "99.99", "55.30", true, true},
        {"Carrera Montaña 12 km", "99.99", "55.3", true, false},
        {"Campo a Traves 2 Km", "9.99", "6.4", true, false},
        {"Marathon", "9.99.99", "2.75.30", false, false}, // 75 minutes
        {"10 kms Marathon", "99.99", "31.455", false, false},
        {"400", "9.99.9", "0.48.31", false, false},
        {"Marcha 20 Km", "9.99.99.9", "1.25.10.12", false, false},
    };
    for (const auto& c : cases) {
        const QString event = QString::fromUtf8(c.event);
        SCOPED_TRACE(std::string(c.event) + " " + c.text);
        ASSERT_EQ(Rut_Formato(event, "Manual").value_or(MaskedMark()).text, c.templ);
        EXPECT_EQ(!seedMarkRefusal(c.text, c.templ, event, SeedSource::WorkbookRow), c.received);
        EXPECT_EQ(!seedMarkRefusal(c.text, c.templ, event, SeedSource::ResultsRow), c.received);
        EXPECT_EQ(!seedMarkRefusal(c.text, c.templ, event, SeedSource::Box), c.typed);
    }
}
