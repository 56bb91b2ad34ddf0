// Rules of the results window that need no widget: entry formats and the automatic
// point, hurdle heights and implement weights, the wind reading and what the
// condition boxes store.
#include "entries/GridCellInput.h"
#include "results/EntryFormat.h"
#include "results/EventConditions.h"
#include "results/EventFlags.h"
#include "results/HeightsWeights.h"

#include <gtest/gtest.h>

using namespace results;
using entries::pointDue;

namespace {

struct FormatCase {
    const char* name;
    const char* timing; // the timing list's text, or a sub-event's own timing
    const char* format; // "" for none
};

const FormatCase kFormats[] = {
    {"100", "Electronico", "99.99"},
    {"100", "Manual", "99.9"},
    {"100", "", "99.99"},
    {"Posta 8x80", "Electronico", "9.99.99"},
    {"Posta 8x80", "", "9.99.9"},
    {"Carrera Montaña 3 km", "Electronico", "99.99"},
    {"Carrera Montaña 3 km", "Manual", "99.99"}, // whole seconds: both timings
    {"Carrera Montaña 3 km", "", "99.99"},
    {"Decathlon", "Manual", "0000"},
    {"Decathlon-100", "Electronico", "99.99"},
    {"Decathlon-100", "Manual", "99.9"},
    {"Decathlon-100", "MANUAL", "99.9"},
    {"Decathlon-Alto", "Manual", "0.00"},
    {"2-Triathlon", "", "9999"},
    {"2-Triathlon-Martillo", "", "00.00"},
    {"4-Triathlon-Marcha 2.6 Km", "Electronico", "99.99.99"},
    {"Festithlon-Marcha 4000 Mts", "Electronico", "99.99.99"},
    {"Festithlon-1200", "Manual", "9.99.9"},
    {"Marcha 4000 Mts", "Electronico", "99.99.99"},
    {"Marcha 4000 Mts", "Manual", "99.99.9"},
    {"Marcha 3000 Mts", "Electronico", "9.99.99.99"},
    {"Marcha 3000 Mts", "Manual", "9.99.99.9"},
    {"1Hs en Pista", "Manual", "99.999"},
    {"Campo a Traves 2 Km", "Electronico", "9.99"},
    {"Campo a Traves 2 Km", "Manual", "9.99"},
    {"Ruta 21K", "Manual", "99.99.99"},
    {"Pruebas Calle 100 Km", "Manual", "99.99.99"},
    {"Campo a Traves 4 Km", "Manual", "99.99.99"},
    {"Pelota de Beisbol", "Manual", "99.99.9"}, // beside the cross-country races before
    {"5000", "Manual", "99.99.9"},
    {"Posta 8x60 Mixta", "Manual", "99.99.9"},
    {"Posta 8x200 Mixta", "Electronico", "99.99.99"},
    {"Posta 4x400 Mixta", "Manual", "9.99.9"},
    {"Posta 4x400", "Electronico", "9.99.99"},
    {"Posta 4x100", "Manual", "99.9"},
    {"Posta 8x100", "Electronico", "99.99.99"},
    {"1200", "Electronico", "9.99.99"},
    {"2000 C/Obst", "Manual", "99.99.9"},
    {"400 C/V", "Manual", "9.99.9"},
    {"Pelota de Beisbol", "Electronico", "99.99.99"},
    {"Pentathlon-Pelota de Beisbol", "Electronico", "00.00"},
    {"Triple", "Manual", "00.00"},
    {"Media Marathon", "Manual", "9.99.99"}, // whole seconds over the hour: both timings
    {"42 kms Marathon", "Manual", "9.99.99"},
    {"Km Vertical", "Manual", "9.99.99"},
    {"Posta 8x80", "Manual", "9.99.9"},
    // Letter case counts: no rule, and no type either.
    {"alto", "", "99.99"},
    // Names no rule covers take their type's format, whatever was shown before.
    {"500", "Electronico", "9.99.99.99"},
    {"20000", "Manual", "9.99.99.9"},
    {"1 Hora", "Manual", "99.999"},
    {"Marcha 1 Hora", "Electronico", "99.999"},
    {"Marcha 2 Hora", "Manual", "99.999"},
    {"Marcha 1600 Mts", "Manual", "9.99.99.9"},
    {"2 kms Marathon", "Electronico", "9.99.99"},
    {"4 kms Marathon", "Manual", "9.99.99"},
    {"50 C/V", "Electronico", "99.99.99"},
    {"295 C/V", "Manual", "99.99.9"},
    {"2000 C/V", "Electronico", "99.99.99"},
    {"Posta 4x100 Mixta", "Electronico", "99.99.99"},
    {"Posta 4x1500 Mixta", "Manual", "99.99.9"},
    // The relay of four 1500 m legs types as the mixed one, not as its last four letters'
    // 1500 m; every other name ending so keeps its format.
    {"Posta 4x1500", "Electronico", "99.99.99"},
    {"Posta 4x1500", "Manual", "99.99.9"},
    {"Posta 4x1500", "", "99.99.99"},
    {"Posta 4x1500 Mixta", "Electronico", "99.99.99"},
    {"1500", "Electronico", "9.99.99"},
    {"1500", "Manual", "9.99.9"},
    {"1500 C/Obst", "Manual", "9.99.9"},
    {"Decathlon-1500", "Electronico", "9.99.99"},
    {"Pentathlon-1500", "MANUAL", "9.99.9"},
    {"Marcha 1500 Mts", "Electronico", "99.99.99"},
    {"Marcha 1500 Mts", "Manual", "99.99.9"},
    {"Posta 5x80 Combinada", "Manual", "99.99.9"},
    {"Posta combinada", "Electronico", "99.99.99"},
    {"Martelete", "Manual", "00.00"},
    {"Pentathlon Lan.-Martelete", "Electronico", "00.00"},
    {"", "Manual", ""},
};

} // namespace

TEST(ResultsEntryFormat, FormatByEventAndTiming)
{
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.timing);
        const auto format = entryFormat(QString::fromUtf8(c.name), QString::fromUtf8(c.timing));
        EXPECT_EQ(format.value_or(QString()), QString::fromUtf8(c.format));
    }
}

TEST(ResultsEntryFormat, AutomaticPointOnlyWhereTheFormatStillHasOne)
{
    // Types the keys one by one as the boxes do: a digit gets a point first when due.
    const auto typed = [](const QString& keys, const QString& format) {
        QString text;
        for (QChar key : keys) {
            if (key.isDigit() && pointDue(text, format))
                text += u'.';
            text += key;
        }
        return text;
    };
    const struct {
        const char* keys;
        const QString& format;
        const char* text;
    } cases[] = {
        {"1052", "99.99", "10.52"},     {"12.", "99.99", "12."},
        {"9.98", "99.99", "9.98"},      {"12345", "9.99.99", "1.23.45"},
        {"1230", kHourFormat, "12.30"}, {"9.30", kHourFormat, "9.30"},
        {"+15", kWindFormat, "+1.5"},   {"-0.8", kWindFormat, "-0.8"},
        {"1234", "9999", "1234"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typed(QString::fromLatin1(c.keys), c.format), QString::fromLatin1(c.text))
            << c.keys;
    EXPECT_FALSE(pointDue(u"", u"99.99"));
    EXPECT_FALSE(pointDue(u"12.34", u"99.99")) << "past the format's end";
}

TEST(ResultsEventConditions, WindReadings)
{
    for (const char* accepted : {"", "0", "+1.5", "-0.8", "+2", "-12.5", "+.5", "+1."})
        EXPECT_TRUE(windAccepted(QString::fromLatin1(accepted))) << accepted;
    for (const char* refused :
         {" ", "15", "1.5", "+", "-", "+1.5.2", "+a", "+ 1", "00", "0.0", "+1,5", "++1"})
        EXPECT_FALSE(windAccepted(QString::fromLatin1(refused))) << refused;
}

TEST(ResultsEventConditions, ShownBoxesGoToTheColumnsOfTheirType)
{
    ConditionBoxes boxes{
        {"11/03/2026"},       {"12.30"},           {" "}, {"21"}, {"+1.5"}, {"60"}, {"1013"},
        {"28.1 57.3", false}, {"7.260 Kgs", false}};
    boxes.wind.shown = true;
    const EventConditions flat = conditionsToStore("VELOCIDAD", boxes);
    EXPECT_EQ(flat, (EventConditions{"11/03/2026", "12.30", " ", "21", "+1.5", "60", "1013",
                                     std::nullopt}))
        << "hidden partial times write nothing";

    boxes.partials.shown = true;
    boxes.wind.shown = false;
    EXPECT_EQ(conditionsToStore("VELOCIDAD", boxes),
              (EventConditions{"11/03/2026", "12.30", " ", "21", std::nullopt, "60", "1013",
                               "28.1 57.3"}))
        << "a hidden wind box leaves the stored wind";

    // A throw without comment names its implement; a jump stores no wind at all.
    boxes.implement.shown = true;
    boxes.wind.shown = true;
    boxes.date.text.clear();
    EXPECT_EQ(conditionsToStore("LANZAMIENTO", boxes),
              (EventConditions{std::nullopt, "12.30", "7.260 Kgs", "21", std::nullopt, "60", "1013",
                               "7.260 Kgs"}))
        << "an empty date keeps the stored one";
    boxes.comment.text.clear();
    EXPECT_EQ(conditionsToStore("LANZAMIENTO", boxes).comment, "") << "a cleared comment stays";
    EXPECT_EQ(conditionsToStore("OBSTACULO", boxes).typeColumn, "7.260 Kgs");
    EXPECT_EQ(conditionsToStore("SALTO VIENTO", boxes).wind, std::nullopt);
    EXPECT_EQ(conditionsToStore("Marcha", boxes).typeColumn, std::nullopt);
    EXPECT_EQ(conditionsToStore("Combinada", boxes),
              (EventConditions{std::nullopt, std::nullopt, "", std::nullopt, std::nullopt,
                               std::nullopt, std::nullopt, std::nullopt}));
}

TEST(ResultsEventFlags, SequenceGroupsAndAttemptWindows)
{
    using G = SequenceGroup;
    const struct {
        const char* name;
        G group;
        bool heights;
        bool vertical;
    } cases[] = {
        {"Alto", G::Jump, true, true},
        {"Decathlon-Garrocha", G::Jump, true, true},
        {"Largo", G::Jump, false, false},
        {"Heptathlon-Triple", G::Jump, false, false},
        {"Bala", G::Throw, false, false},
        {"Pentathlon Lan.-Martillo", G::Throw, false, false},
        {"Pelota de Beisbol", G::Throw, false, false},
        {"Pentathlon-Pelota de Beisbol", G::Other, false, false},
        {"Martillo Adaptado", G::Other, false, false},
        {"100", G::Other, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sequenceGroup(c.name), c.group);
        EXPECT_EQ(recordsBarHeights(c.name), c.heights);
        EXPECT_EQ(usesVerticalAttempts(c.name), c.vertical);
    }
}

namespace {

using L = ImplementList::Label;

struct ImplementCase {
    const char* event;
    const char* sex;
    const char* category;
    ImplementList list;
};

const ImplementCase kImplements[] = {
    {"110 C/V", "M", "Mayores", {L::Altura, "1.06 Mts", {"1.06 Mts"}}},
    {"110 C/V", "F", "Mayores", {L::Altura, "1.06 Mts", {"1.06 Mts"}}},
    {"Decathlon-110 C/V", "M", "Mayores", {L::Altura, "1.06 Mts", {"1.06 Mts"}}},
    {"110 C/V", "M", "U20", {L::Altura, "1.06 Mts", {"1.06 Mts", "0.99 Mts"}}},
    {"110 C/V", "M", "50-54", {L::Altura, "0.991 Mts", {"0.991 Mts"}}},
    {"110 C/V", "M", "U16", {L::Altura, "0.84 Mts", {"0.914 Mts", "0.84 Mts"}}},
    {"110 C/V", "M", "U14", {L::Altura, "", {}}},
    {"110 C/V", "M", "mayores", {L::Altura, "", {}}},
    {"Alto", "M", "Mayores", {}},
    {"100", "M", "Mayores", {}},
    {"Posta 4x100", "F", "U18", {}},
    {"Martillo Adaptado", "M", "Mayores", {}},
    {"Pelota de Beisbol", "M", "U14", {}},
    {"250 C/V", "M", "Mayores", {}},
    {"2000 C/V", "F", "U18", {}},
    {"5000 C/Obst", "M", "Mayores", {}},
    {"100 C/V", "M", "35-39", {L::Altura, "0.914 Mts", {"0.84 Mts", "0.914 Mts", "0.84 Mts"}}},
    {"100 C/V", "F", "35-39", {L::Altura, "0.914 Mts", {"0.914 Mts", "0.84 Mts"}}},
    {"100 C/V", "M", "Mayores", {L::Altura, "0.84 Mts", {"0.914 Mts", "0.84 Mts"}}},
    {"100 C/V", "M", "U20", {L::Altura, "0.84 Mts", {"0.914 Mts", "0.762 Mts", "0.84 Mts"}}},
    {"100 C/V", "M", "U18", {L::Altura, "0.84 Mts", {"0.84 Mts", "0.76 Mts", "0.84 Mts"}}},
    {"100 C/V", "M", "U16", {L::Altura, "0.762 Mts", {"0.762 Mts", "0.84 Mts"}}},
    {"100 C/V", "M", "U14", {L::Altura, "0.84 Mts", {"0.84 Mts", "0.762 Mts"}}},
    {"295 C/V", "M", "U18", {L::Altura, "0.762 Mts", {"0.84 Mts", "0.762 Mts", "0.84 Mts"}}},
    {"295 C/V", "M", "U16", {L::Altura, "0.84 Mts", {"0.84 Mts"}}},
    {"295 C/V", "F", "U18", {L::Altura, "0.762 Mts", {"0.762 Mts", "0.84 Mts"}}},
    {"400 C/V", "F", "U20", {L::Altura, "0.762 Mts", {"0.762 Mts"}}},
    {"400 C/V", "F", "U16", {L::Altura, "", {}}},
    {"400 C/V", "M", "U20", {L::Altura, "0.914 Mts", {"0.914 Mts", "0.762 Mts"}}},
    {"60 C/V", "M", "U16", {L::Altura, "0.914 Mts", {"0.914 Mts"}}},
    {"Heptathlon-60 C/V", "F", "U18", {L::Altura, "0.76 Mts", {"0.76 Mts"}}},
    {"Heptathlon-60 C/V", "F", "U16", {L::Altura, "0.762 Mts", {"0.762 Mts"}}},
    {"200 C/V", "M", "60-64", {L::Altura, "0.686 Mts", {"0.686 Mts"}}},
    {"200 C/V", "F", "U18", {L::Altura, "0.76 Mts", {"0.76 Mts"}}},
    {"300 C/V", "F", "40-44", {L::Altura, "0.762 Mts", {"0.762 Mts", "0.686 Mts"}}},
    {"300 C/V", "M", "U18", {L::Altura, "0.914 Mts", {"0.914 Mts", "0.762 Mts"}}},
    {"80 C/V", "M", "U14", {L::Altura, "0.84 Mts", {"0.84 Mts", "0.762 Mts", "0.686 Mts"}}},
    {"80 C/V", "F", "Otras", {L::Altura, "0.762 Mts", {"0.762 Mts", "0.686 Mts"}}},
    {"80 C/V", "X", "U14", {L::Altura, "", {}}},
    {"64 C/V", "F", "U12", {L::Altura, "0.60 Mts", {"0.60 Mts"}}},
    {"3000 C/Obst", "F", "U20", {L::Altura, "0.76 Mts", {"0.76 Mts"}}},
    {"3000 C/Obst", "M", "Mayores", {L::Altura, "0.914 Mts", {"0.914 Mts"}}},
    {"3000 C/Obst", "M", "70-74", {L::Altura, "0.914 Mts", {"0.914 Mts", "0.838 Mts"}}},
    {"3000 C/Obst", "M", "U18", {L::Altura, "", {}}},
    {"2000 C/Obst", "F", "U18", {L::Altura, "0.76 Mts", {"0.76 Mts"}}},
    {"2000 C/Obst", "M", "U18", {L::Altura, "0.838 Mts", {"0.838 Mts", "0.914 Mts"}}},
    {"1500 C/Obst", "F", "U16", {L::Altura, "0.76 Mts", {"0.76 Mts"}}},
    {"1500 C/Obst", "X", "U16", {L::Altura, "", {}}},
    {"Pentathlon Lan.-Martelete",
     "F",
     "60-64",
     {L::Peso, "9.080 Kgs", {"9.080 Kgs", "7.260 Kgs", "5.450 Kgs", "4.000 Kgs"}}},
    {"Martelete",
     "M",
     "100+",
     {L::Peso, "15.880 Kgs", {"15.880 Kgs", "11.340 Kgs", "9.080 Kgs", "7.260 Kgs", "5.450 Kgs"}}},
    {"Martelete", "M", "Mayores", {L::Peso, "", {}}},
    {"Bala", "M", "U18", {L::Peso, "5.000 Kgs", {"5.000 Kgs", "3.000 Kgs"}}},
    {"Bala", "F", "U18", {L::Peso, "3.000 Kgs", {"3.000 Kgs", "4.000 Kgs"}}},
    {"Bala", "F", "U14", {L::Peso, "3.000 Kgs", {"3.000 Kgs"}}},
    {"Bala", "M", "U12", {L::Peso, "", {}}},
    {"Martillo", "M", "U18", {L::Peso, "3.000 Kgs", {"3.000 Kgs", "5.000 Kgs"}}},
    {"Martillo", "F", "U18", {L::Peso, "3.000 Kgs", {"4.000 Kgs", "3.000 Kgs"}}},
    {"Martillo",
     "M",
     "45-49",
     {L::Peso, "7.260 Kgs", {"7.260 Kgs", "6.000 Kgs", "5.000 Kgs", "4.000 Kgs", "3.000 Kgs"}}},
    {"Martillo", "X", "Mayores", {L::Peso, "", {}}},
    {"Disco", "M", "U20", {L::Peso, "1.750 Kgs", {"1.750 Kgs"}}},
    {"Disco", "F", "U16", {L::Peso, "0.750 Kgs", {"0.750 Kgs", "1.000 Kgs"}}},
    {"Disco", "M", "U14", {L::Peso, "1.000 Kgs", {"1.000 Kgs", "0.750 Kgs"}}},
    {"Heptathlon-Jabalina", "F", "Mayores", {L::Peso, "0.600 Kgs", {"0.600 Kgs"}}},
    {"Jabalina", "M", "U18", {L::Peso, "0.500 Kgs", {"0.500 Kgs", "0.600 Kgs", "0.700 Kgs"}}},
    {"Jabalina", "F", "U18", {L::Peso, "0.500 Kgs", {"0.600 Kgs", "0.500 Kgs"}}},
    {"Jabalina", "F", "U16", {L::Peso, "0.400 Kgs", {"0.400 Kgs", "0.500 Kgs", "0.600 Kgs"}}},
    {"Jabalina", "M", "U14", {L::Peso, "0.400 Kgs", {"0.400 Kgs", "0.600 Kgs"}}},
};

} // namespace

TEST(ResultsHeightsWeights, ProposalAndItemsByEventSexAndCategory)
{
    for (const ImplementCase& c : kImplements) {
        SCOPED_TRACE(std::string(c.event) + " " + c.sex + " " + c.category);
        EXPECT_EQ(heightsAndWeights(QString::fromUtf8(c.event), c.sex, c.category), c.list);
    }
    EXPECT_EQ(implementCaption(L::Altura), "Altura");
    EXPECT_EQ(implementCaption(L::Peso), "Peso");
    EXPECT_EQ(implementCaption(L::None), "");
}
