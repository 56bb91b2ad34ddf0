// The hurdle heights and implement weights the marks browser offers.
#include "marks/HeightsWeights.h"

#include <gtest/gtest.h>

using marks::heightsAndWeights;
using results::ImplementList;
using Label = ImplementList::Label;

// Checks the list of heights or weights that belongs to an event, a sex and a category, by running
// a table of selections through heightsAndWeights and comparing the whole result with the expected
// one. A result has three parts that are judged together: the label that says whether the values
// are heights or weights, the text preselected, and the items on offer. The rows cover hurdles,
// steeplechases and throws, then events that have no list. After the table, the label of three
// results is passed on to implementCaption, which turns it into the words shown beside the list.
TEST(MarksHeightsWeights, WholeTable)
{
    // Rows are filled by position, so the order of these fields is the order of the values in each
    // row. The first three are all plain strings: a row with sex and category swapped would still
    // compile and would simply ask for another selection.
    const struct {
        // The event is matched by more than its beginning: "Martillo" has weights, while "Martillo
        // Adaptado" gets Label::None. The ending "C/V" is not enough for a height list either, as
        // "250 C/V" and "50 C/V" show.
        const char* event;
        // Besides "M" and "F" one row passes "X", for "1500 C/Obst": the label stays Altura but
        // the list is empty, although both other values give "0.76 Mts" there.
        const char* sex;
        const char* category;
        // The label follows the event even when the category has no values: "400 C/V" for U16 is
        // still Altura and "Martillo" for U12 is still Peso, both with nothing to offer.
        // Label::None is expected where the event itself has no list.
        Label label;
        // The preselected text is one of the items, or empty when there are none. It need not be
        // the first: "200 C/V", M, U16 offers "0.914 Mts" and then "0.84 Mts", and preselects
        // "0.84 Mts".
        const char* text;
        // Order counts, because QStringList equality compares position by position. For "80 C/V",
        // M, the items must be "0.84 Mts" and then "0.762 Mts"; the same two reversed would not be
        // equal.
        QStringList items;
    } cases[] = {
        // 400 m hurdles
        {"400 C/V", "M", "Mayores", Label::Altura, "0.914 Mts", {"0.914 Mts"}},
        {"400 C/V", "M", "U23", Label::Altura, "0.914 Mts", {"0.914 Mts"}},
        {"400 C/V", "M", "U20", Label::Altura, "0.914 Mts", {"0.914 Mts"}},
        {"400 C/V", "M", "U18", Label::Altura, "0.84 Mts", {"0.84 Mts"}},
        {"400 C/V", "M", "U16", Label::Altura, "", {}},
        {"400 C/V", "F", "U18", Label::Altura, "0.762 Mts", {"0.762 Mts", "0.914 Mts"}},
        {"400 C/V", "F", "Mayores", Label::Altura, "0.762 Mts", {"0.762 Mts", "0.914 Mts"}},
        {"400 C/V", "F", "U16", Label::Altura, "", {}},
        // 200 m hurdles
        {"200 C/V", "M", "U23", Label::Altura, "1.06 Mts", {"1.06 Mts"}},
        {"200 C/V", "M", "U18", Label::Altura, "0.914 Mts", {"0.914 Mts"}},
        {"200 C/V", "M", "U16", Label::Altura, "0.84 Mts", {"0.914 Mts", "0.84 Mts"}},
        {"200 C/V", "F", "U20", Label::Altura, "0.84 Mts", {"0.84 Mts"}},
        {"200 C/V", "F", "U18", Label::Altura, "0.76 Mts", {"0.76 Mts"}},
        {"200 C/V", "F", "U16", Label::Altura, "0.762 Mts", {"0.762 Mts"}},
        {"200 C/V", "F", "U14", Label::Altura, "", {}},
        // 110 m hurdles, either sex
        {"110 C/V", "M", "Mayores", Label::Altura, "1.06 Mts", {"1.06 Mts"}},
        {"110 C/V", "M", "U20", Label::Altura, "1.06 Mts", {"1.06 Mts", "0.99 Mts"}},
        {"110 C/V", "F", "U20", Label::Altura, "1.06 Mts", {"1.06 Mts", "0.99 Mts"}},
        {"110 C/V", "M", "U18", Label::Altura, "0.914 Mts", {"0.914 Mts"}},
        {"110 C/V", "M", "U16", Label::Altura, "0.914 Mts", {"0.914 Mts", "0.84 Mts"}},
        {"110 C/V", "M", "U12", Label::Altura, "", {}},
        // 60 m hurdles
        {"60 C/V", "M", "U20", Label::Altura, "1.06 Mts", {"1.06 Mts"}},
        {"60 C/V", "M", "U16", Label::Altura, "0.914 Mts", {"0.914 Mts"}},
        {"60 C/V", "F", "Mayores", Label::Altura, "0.84 Mts", {"0.84 Mts"}},
        {"60 C/V", "F", "U18", Label::Altura, "0.76 Mts", {"0.76 Mts"}},
        {"60 C/V", "F", "U16", Label::Altura, "0.762 Mts", {"0.762 Mts"}},
        // 300 m hurdles
        {"300 C/V", "M", "Mayores", Label::Altura, "1.06 Mts", {"1.06 Mts"}},
        {"300 C/V", "M", "U18", Label::Altura, "0.914 Mts", {"0.914 Mts"}},
        {"300 C/V", "M", "U16", Label::Altura, "0.914 Mts", {"0.914 Mts", "0.84 Mts"}},
        {"300 C/V", "F", "U20", Label::Altura, "0.84 Mts", {"0.84 Mts"}},
        {"300 C/V", "F", "U18", Label::Altura, "0.76 Mts", {"0.76 Mts"}},
        {"300 C/V", "F", "U16", Label::Altura, "0.762 Mts", {"0.762 Mts", "0.84 Mts"}},
        // 100 m hurdles: "0.76 Mts" and "0.762 Mts" stay two values
        {"100 C/V", "F", "U20", Label::Altura, "0.84 Mts", {"0.84 Mts"}},
        {"100 C/V", "F", "U18", Label::Altura, "0.76 Mts", {"0.76 Mts"}},
        {"100 C/V", "F", "U16", Label::Altura, "0.762 Mts", {"0.762 Mts"}},
        {"100 C/V", "M", "U16", Label::Altura, "0.762 Mts", {"0.762 Mts"}},
        // 295 m hurdles: only U16
        {"295 C/V", "M", "U16", Label::Altura, "0.84 Mts", {"0.84 Mts"}},
        {"295 C/V", "F", "U16", Label::Altura, "0.762 Mts", {"0.762 Mts"}},
        {"295 C/V", "M", "U18", Label::Altura, "", {}},
        // 80 and 64 m hurdles: the sex alone, every category
        {"80 C/V", "M", "U12", Label::Altura, "0.762 Mts", {"0.84 Mts", "0.762 Mts"}},
        {"80 C/V", "M", "Mayores", Label::Altura, "0.762 Mts", {"0.84 Mts", "0.762 Mts"}},
        {"80 C/V", "F", "U14", Label::Altura, "0.762 Mts", {"0.762 Mts"}},
        {"64 C/V", "M", "U12", Label::Altura, "0.762 Mts", {"0.762 Mts"}},
        {"64 C/V", "F", "U12", Label::Altura, "0.60 Mts", {"0.60 Mts"}},
        // steeplechases
        {"3000 C/Obst", "M", "U23", Label::Altura, "0.914 Mts", {"0.914 Mts"}},
        {"3000 C/Obst", "F", "U20", Label::Altura, "0.76 Mts", {"0.76 Mts"}},
        {"3000 C/Obst", "M", "U18", Label::Altura, "", {}},
        {"2000 C/Obst", "M", "U18", Label::Altura, "0.838 Mts", {"0.838 Mts", "0.914 Mts"}},
        {"2000 C/Obst", "F", "U18", Label::Altura, "0.76 Mts", {"0.76 Mts"}},
        {"2000 C/Obst", "M", "Mayores", Label::Altura, "", {}},
        {"1500 C/Obst", "F", "U16", Label::Altura, "0.76 Mts", {"0.76 Mts"}},
        {"1500 C/Obst", "M", "U16", Label::Altura, "0.76 Mts", {"0.76 Mts"}},
        {"1500 C/Obst", "X", "U16", Label::Altura, "", {}},
        // hammer
        {"Martillo", "M", "Mayores", Label::Peso, "7.260 Kgs", {"7.260 Kgs"}},
        {"Martillo", "M", "U20", Label::Peso, "6.000 Kgs", {"6.000 Kgs", "7.260 Kgs"}},
        {"Martillo", "M", "U18", Label::Peso, "3.000 Kgs", {"3.000 Kgs", "5.000 Kgs", "6.000 Kgs"}},
        {"Martillo", "M", "U16", Label::Peso, "4.000 Kgs", {"4.000 Kgs"}},
        {"Martillo", "M", "U14", Label::Peso, "3.000 Kgs", {"3.000 Kgs"}},
        {"Martillo", "F", "U23", Label::Peso, "4.000 Kgs", {"4.000 Kgs"}},
        {"Martillo", "F", "U18", Label::Peso, "3.000 Kgs", {"3.000 Kgs", "4.000 Kgs"}},
        {"Martillo", "F", "U16", Label::Peso, "3.000 Kgs", {"3.000 Kgs"}},
        {"Martillo", "M", "U12", Label::Peso, "", {}},
        // shot
        {"Bala", "M", "U23", Label::Peso, "7.260 Kgs", {"7.260 Kgs"}},
        {"Bala", "M", "U20", Label::Peso, "6.000 Kgs", {"6.000 Kgs", "7.260 Kgs"}},
        {"Bala", "M", "U18", Label::Peso, "5.000 Kgs", {"5.000 Kgs", "6.000 Kgs"}},
        {"Bala", "M", "U14", Label::Peso, "4.000 Kgs", {"4.000 Kgs"}},
        {"Bala", "F", "U20", Label::Peso, "4.000 Kgs", {"4.000 Kgs"}},
        {"Bala", "F", "U18", Label::Peso, "3.000 Kgs", {"3.000 Kgs", "4.000 Kgs"}},
        {"Bala", "F", "U14", Label::Peso, "3.000 Kgs", {"3.000 Kgs"}},
        // discus
        {"Disco", "M", "Mayores", Label::Peso, "2.000 Kgs", {"2.000 Kgs"}},
        {"Disco", "M", "U20", Label::Peso, "1.750 Kgs", {"1.750 Kgs", "2.000 Kgs"}},
        {"Disco", "M", "U18", Label::Peso, "1.500 Kgs", {"1.500 Kgs"}},
        {"Disco", "M", "U16", Label::Peso, "1.000 Kgs", {"1.000 Kgs"}},
        {"Disco", "M", "U14", Label::Peso, "0.750 Kgs", {"0.750 Kgs"}},
        {"Disco", "F", "U18", Label::Peso, "1.000 Kgs", {"1.000 Kgs"}},
        {"Disco", "F", "U16", Label::Peso, "0.750 Kgs", {"0.750 Kgs"}},
        // javelin
        {"Jabalina", "M", "U20", Label::Peso, "0.800 Kgs", {"0.800 Kgs"}},
        {"Jabalina", "M", "U18", Label::Peso, "0.700 Kgs", {"0.700 Kgs"}},
        {"Jabalina", "M", "U16", Label::Peso, "0.600 Kgs", {"0.600 Kgs"}},
        {"Jabalina", "M", "U14", Label::Peso, "0.400 Kgs", {"0.400 Kgs"}},
        {"Jabalina", "F", "Mayores", Label::Peso, "0.600 Kgs", {"0.600 Kgs"}},
        {"Jabalina", "F", "U18", Label::Peso, "0.500 Kgs", {"0.500 Kgs", "0.600 Kgs"}},
        {"Jabalina", "F", "U16", Label::Peso, "0.400 Kgs", {"0.400 Kgs", "0.500 Kgs"}},
        {"Jabalina", "F", "U14", Label::Peso, "0.400 Kgs", {"0.400 Kgs"}},
        // no list
        {"100", "M", "Mayores", Label::None, "", {}},
        {"Alto", "F", "U20", Label::None, "", {}},
        {"Martillo Adaptado", "M", "Mayores", Label::None, "", {}},
        {"Pelota de Beisbol", "M", "U14", Label::None, "", {}},
        {"250 C/V", "M", "U18", Label::None, "", {}},
        {"50 C/V", "F", "U12", Label::None, "", {}},
    };
    // The loop takes its length from the array, so a new row is tested without any other change.
    for (const auto& c : cases) {
        const ImplementList list = heightsAndWeights(c.event, c.sex, c.category);
        // The extra parentheses keep the commas inside the braces from being read by the
        // preprocessor as separators of macro arguments. EXPECT_EQ does not stop the test, so one
        // run reports every row that differs, and the streamed event, sex and category tell which
        // selection it was.
        EXPECT_EQ(list, (ImplementList{c.label, QString::fromLatin1(c.text), c.items}))
            << c.event << " " << c.sex << " " << c.category;
    }
    // The same selection twice gives the same list, each item once.
    EXPECT_EQ(heightsAndWeights("Martillo", "M", "U18"), heightsAndWeights("Martillo", "M", "U18"));
    // Just the label is handed over, so the caption cannot depend on the category's items. "Bala"
    // gives Label::Peso, hence "Peso".
    EXPECT_EQ(results::implementCaption(heightsAndWeights("Bala", "F", "U20").label), "Peso");
    EXPECT_EQ(results::implementCaption(heightsAndWeights("100 C/V", "F", "U20").label), "Altura");
    // A flat race has Label::None, whose caption is empty. The table asks for "100" with M and
    // Mayores, so this selection also covers the other sex.
    EXPECT_EQ(results::implementCaption(heightsAndWeights("100", "F", "U20").label), "");
}
