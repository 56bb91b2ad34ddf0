// Seed marks typed in the other timing's shape, converted to the event's timing.
#include "entries/TimingConversion.h"

#include <gtest/gtest.h>

using namespace entries;

namespace {

struct ConversionCase {
    const char* event;
    const char* timing;
    const char* typed;
    std::optional<MaskedMark> written;
};

MaskedMark hundredths(const char* text)
{
    return {"##.##", text};
}

MaskedMark tenths(const char* text)
{
    return {"##.#", text};
}

void expectCases(std::initializer_list<ConversionCase> cases)
{
    for (const ConversionCase& c : cases)
        EXPECT_EQ(Rut_Conv_Marca(QString::fromUtf8(c.event), c.timing, c.typed), c.written)
            << c.event << " " << c.timing << " " << c.typed;
}

} // namespace

TEST(TimingConversion, WorkedValues)
{
    expectCases({
        {"100", "Electronico", "10.5", hundredths("10.74")},
        {"100", "Electronico", "09.5", hundredths("09.74")},
        {"400", "Electronico", "47.9", hundredths("48.04")},
        {"Decathlon-110 C/V", "Electronico", "14.5", hundredths("14.74")},
        {"300", "Electronico", "38.0", hundredths("38.24")},
        {"100", "Manual", "10.83", tenths("10.5")},
        {"100", "Manual", "10.74", tenths("10.5")},
        {"100", "Manual", "10.34", tenths("10.1")},
        {"100", "Manual", "10.24", tenths("10.0")},
        {"100", "Manual", "09.99", tenths("09.7")},
        {"300", "Manual", "38.24", tenths("38.1")},
    });
}

TEST(TimingConversion, AllowanceByEventName)
{
    expectCases({
        {"Decathlon-400", "Electronico", "50.0", hundredths("50.14")},
        {"Decathlon-400", "Manual", "50.14", tenths("50.0")},
        {"Heptathlon-200", "Electronico", "25.0", hundredths("25.24")},
        {"Pentathlon-200", "Manual", "25.24", tenths("25.0")},
        {"400 C/V", "Electronico", "55.0", hundredths("55.14")},
        {"Posta 4x400", "Manual", "45.14", tenths("45.0")},
        {"2400", "Electronico", "45.0", hundredths("45.14")},
        {"Octathlon-300", "Manual", "40.00", tenths("39.8")},
        {"80", "Manual", "09.50", tenths("09.2")},
        // Events outside the table keep the typed mark and mask.
        {"60", "Electronico", "07.5", std::nullopt},
        {"50", "Manual", "06.50", std::nullopt},
        {"60 C/V", "Electronico", "08.9", std::nullopt},
        {"200 C/V", "Manual", "28.50", std::nullopt},
        {"Posta 4x100", "Electronico", "45.1", std::nullopt},
        {"Decathlon-1500", "Electronico", "45.1", std::nullopt},
    });
}

TEST(TimingConversion, LeavesMarksThatNeedNoConversion)
{
    expectCases({
        // Already in the shape of its timing.
        {"100", "Electronico", "10.74", std::nullopt},
        {"100", "Manual", "10.5", std::nullopt},
        // One digit of seconds fits neither shape.
        {"100", "Electronico", "9.5", std::nullopt},
        {"100", "Manual", "9.74", std::nullopt},
        // The timing is matched exactly.
        {"100", "ELECTRONICO", "10.5", std::nullopt},
        {"100", "manual", "10.74", std::nullopt},
        {"100", "", "10.5", std::nullopt},
        // Blanks at both ends do not count toward the shape.
        {"100", "Electronico", "  10.5 ", hundredths("10.74")},
        // Results that do not fit two digits of seconds leave the box alone.
        {"100", "Electronico", "99.9", std::nullopt},
        {"100", "Manual", "00.10", std::nullopt},
        {"400", "Electronico", "99.8", hundredths("99.94")},
    });
}

TEST(TimingConversion, ConvertsOnlyOnceWhenRunTwice)
{
    const auto first = Rut_Conv_Marca("100", "Electronico", "10.5");
    ASSERT_TRUE(first);
    EXPECT_EQ(Rut_Conv_Marca("100", "Electronico", first->text), std::nullopt);
    const auto back = Rut_Conv_Marca("100", "Manual", "10.74");
    ASSERT_TRUE(back);
    EXPECT_EQ(Rut_Conv_Marca("100", "Manual", back->text), std::nullopt);
}

// A workbook's seed of an electronically timed installation, for a hand-timed event: the
// shapes the conversion leaves alone lose their hundredths, with no allowance, into the
// box's shape of the event's timing; every other seed is left to the conversion or kept.
TEST(TimingConversion, AWorkbookSeedInTheElectronicShapeIsCutToTenthsByHand)
{
    const struct {
        const char* event;
        const char* timing;
        const char* seed;
        std::optional<MaskedMark> entered;
    } cases[] = {
        {"400", "Manual", "0.48.31", MaskedMark{"#.##.#", "0.48.3"}},
        {"400 C/V", "Manual", "0.52.39", MaskedMark{"#.##.#", "0.52.3"}},
        {"800", "Manual", "1.48.20", MaskedMark{"#.##.#", "1.48.2"}},
        {"1500", "Manual", "3.45.21", MaskedMark{"#.##.#", "3.45.2"}},
        {"10000", "Manual", "29.10.55", MaskedMark{"##.##.#", "29.10.5"}},
        {"3000 C/Obst", "Manual", "08.30.99", MaskedMark{"##.##.#", "08.30.9"}},
        {"Marcha 20 Km", "Manual", "1.25.10.12", MaskedMark{"#.##.##.#", "1.25.10.1"}},
        {"Marcha 20 km", "Manual", "1.35.10.12", MaskedMark{"#.##.##.#", "1.35.10.1"}},
        {"20000", "Manual", "0.58.10.39", MaskedMark{"#.##.##.#", "0.58.10.3"}},
        {"300 C/V", "Manual", "38.29", MaskedMark{"##.#", "38.2"}}, // no allowance of its own
        {"60", "Manual", "06.68", MaskedMark{"##.#", "06.6"}},
        {"Posta 4x100", "Manual", "38.47", MaskedMark{"##.#", "38.4"}},
        {"Posta 4x400", "Manual", "3.01.59", MaskedMark{"#.##.#", "3.01.5"}},
        // Fields matched from the right, as the seed reads: a first field narrower than the
        // shape's, or the shape's one-digit first field left out.
        {"3000 C/Obst", "Manual", "8.45.32", MaskedMark{"##.##.#", "8.45.3"}},
        {"3000", "Manual", "8.05.32", MaskedMark{"##.##.#", "8.05.3"}},
        {"2000 C/Obst", "Manual", "6.10.25", MaskedMark{"##.##.#", "6.10.2"}},
        {"Posta 8x100", "Manual", "1.28.31", MaskedMark{"##.##.#", "1.28.3"}},
        {"Marcha 10000 Mts", "Manual", "40.30.15", MaskedMark{"#.##.##.#", "40.30.1"}},
        // The conversion's own shapes: its allowance, never this cut.
        {"100", "Manual", "10.74", std::nullopt},
        {"300", "Manual", "38.24", std::nullopt},
        {"400", "Manual", "48.31", std::nullopt},
        // Already tenths, another shape, or the other way.
        {"400", "Manual", "0.48.3", std::nullopt},
        {"Marcha 20 Km", "Manual", "1.35.10", std::nullopt}, // no time the walk reads so
        {"3000 C/Obst", "Manual", "8.5.32", std::nullopt},
        {"3000 C/Obst", "Manual", "108.45.32", std::nullopt},
        {"800", "Manual", "1.48.201", std::nullopt},
        {"800", "Manual", "1:48.20", std::nullopt},
        {"800", "Manual", "DNF", std::nullopt},
        {"800", "Manual", "", std::nullopt},
        {"800", "Electronico", "1.48.20", std::nullopt},
        {"800", "MANUAL", "1.48.20", std::nullopt},
        // The whole second's events have no hundredths; marks that are no times.
        {"Marathon", "Manual", "2.15.30", std::nullopt},
        {"10 kms Marathon", "Manual", "31.45", std::nullopt},
        {"Ruta 10K", "Manual", "00.31.05", std::nullopt},
        {"Campo a Traves 10 Km", "Manual", "30.10.00", std::nullopt},
        {"Pelota de Beisbol", "Manual", "45.32", std::nullopt},
        {"1 Hora", "Manual", "18.245", std::nullopt},
        {"Decathlon", "Manual", "7800", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(seedInTenths(QString::fromUtf8(c.event), c.timing, c.seed), c.entered)
            << c.event << " " << c.timing << " " << c.seed;
}
