/*
 * Looks up the barrier height or implement weight to propose for an event, sex and category, and
 * the other values to offer with it. The facts stand in one constant table; implementList walks it
 * from top to bottom and gathers everything into a single list, while small predicates decide
 * whether a rule's event and sex, and then a case's sex and category, fit. Rules further down
 * overwrite the proposal and add to the items, so the order of the table is part of the result.
 */
#include "results/HeightsWeights.h"

#include "platform/text/NamePattern.h"

namespace results {
namespace {

using Label = ImplementList::Label;
using namespace implement_rules;

// Heights of barriers, then weights of implements. Texts exactly as they are stored.
const Rule kRules[] = {
    {{"100 C/V", "295 C/V", "*400 C/V"},
     Sex::M,
     Label::Altura,
     false,
     {{{kMasters, "U18"}, Sex::Any, "0.84 Mts", {"0.84 Mts"}},
      {{"Mayores", "U23"}, Sex::Any, "0.914 Mts", {"0.914 Mts"}},
      {{"U20"}, Sex::Any, "0.914 Mts", {"0.914 Mts", "0.762 Mts"}},
      {{"U14"}, Sex::Any, "0.84 Mts", {"0.84 Mts", "0.762 Mts"}}}},
    {{"*400 C/V"},
     Sex::F,
     Label::Altura,
     false,
     {{{kMasters, "Mayores", "U23", "U20", "U18"}, Sex::Any, "0.762 Mts", {"0.762 Mts"}}}},
    {{"*60 C/V"},
     Sex::M,
     Label::Altura,
     false,
     {{{"Mayores", "U23", "U20"}, Sex::Any, "1.06 Mts", {"1.06 Mts"}},
      {{"U18", "U16"}, Sex::Any, "0.914 Mts", {"0.914 Mts"}}}},
    {{"*110 C/V"},
     Sex::Any,
     Label::Altura,
     false,
     {{{kMasters}, Sex::Any, "0.991 Mts", {"0.991 Mts"}},
      {{"Mayores", "U23"}, Sex::Any, "1.06 Mts", {"1.06 Mts"}},
      {{"U20"}, Sex::Any, "1.06 Mts", {"1.06 Mts", "0.99 Mts"}},
      {{"U18"}, Sex::Any, "0.914 Mts", {"0.914 Mts", "0.84 Mts"}},
      {{"U16"}, Sex::Any, "0.84 Mts", {"0.914 Mts", "0.84 Mts"}}}},
    {{"200 C/V"},
     Sex::M,
     Label::Altura,
     false,
     {{{kMasters}, Sex::Any, "0.686 Mts", {"0.686 Mts"}},
      {{"Mayores", "U23", "U20"}, Sex::Any, "1.06 Mts", {"1.06 Mts"}},
      {{"U18"}, Sex::Any, "0.914 Mts", {"0.914 Mts"}},
      {{"U16"}, Sex::Any, "0.84 Mts", {"0.914 Mts", "0.84 Mts"}}}},
    // Women's 60 and 200 m hurdles share their heights (no name is both).
    {{"*60 C/V", "200 C/V"},
     Sex::F,
     Label::Altura,
     false,
     {{{"Mayores", "U23", "U20"}, Sex::Any, "0.84 Mts", {"0.84 Mts"}},
      {{"U18"}, Sex::Any, "0.76 Mts", {"0.76 Mts"}},
      {{"U16"}, Sex::Any, "0.762 Mts", {"0.762 Mts"}}}},
    {{"*100 C/V"},
     Sex::Any,
     Label::Altura,
     false,
     {{{kMasters}, Sex::Any, "0.914 Mts", {"0.914 Mts", "0.84 Mts"}},
      {{"Mayores", "U23", "U20"}, Sex::Any, "0.84 Mts", {"0.84 Mts"}},
      {{"U18"}, Sex::Any, "0.84 Mts", {"0.76 Mts", "0.84 Mts"}},
      {{"U16"}, Sex::Any, "0.762 Mts", {"0.762 Mts", "0.84 Mts"}}}},
    {{"*300 C/V"},
     Sex::F,
     Label::Altura,
     false,
     {{{kMasters}, Sex::Any, "0.762 Mts", {"0.762 Mts", "0.686 Mts"}},
      {{"Mayores", "U23", "U20"}, Sex::Any, "0.84 Mts", {"0.84 Mts"}},
      {{"U18"}, Sex::Any, "0.76 Mts", {"0.76 Mts"}},
      {{"U16"}, Sex::Any, "0.762 Mts", {"0.762 Mts"}}}},
    {{"*300 C/V"},
     Sex::M,
     Label::Altura,
     false,
     {{{kMasters}, Sex::Any, "0.762 Mts", {"0.762 Mts", "0.686 Mts"}},
      {{"Mayores", "U23", "U20"}, Sex::Any, "1.06 Mts", {"1.06 Mts"}},
      {{"U18"}, Sex::Any, "0.914 Mts", {"0.914 Mts", "0.762 Mts"}},
      {{"U16"}, Sex::Any, "0.914 Mts", {"0.914 Mts", "0.84 Mts"}}}},
    {{"*295 C/V"},
     Sex::M,
     Label::Altura,
     false,
     {{{"U16"}, Sex::Any, "0.84 Mts", {"0.84 Mts"}},
      {{"U18"}, Sex::Any, "0.762 Mts", {"0.762 Mts", "0.84 Mts"}}}},
    {{"*295 C/V"},
     Sex::F,
     Label::Altura,
     false,
     {{{"U16"}, Sex::Any, "0.762 Mts", {"0.762 Mts"}},
      {{"U18"}, Sex::Any, "0.762 Mts", {"0.762 Mts", "0.84 Mts"}}}},
    {{"*80 C/V"},
     Sex::Any,
     Label::Altura,
     false,
     {{{}, Sex::M, "0.84 Mts", {"0.84 Mts", "0.762 Mts", "0.686 Mts"}},
      {{}, Sex::F, "0.762 Mts", {"0.762 Mts", "0.686 Mts"}}}},
    {{"*64 C/V"},
     Sex::Any,
     Label::Altura,
     false,
     {{{}, Sex::M, "0.762 Mts", {"0.762 Mts"}}, {{}, Sex::F, "0.60 Mts", {"0.60 Mts"}}}},
    {{"*3000 C/Obst"},
     Sex::Any,
     Label::Altura,
     false,
     {{{kMasters}, Sex::Any, "0.914 Mts", {"0.914 Mts", "0.838 Mts"}},
      {{"Mayores", "U23", "U20"}, Sex::M, "0.914 Mts", {"0.914 Mts"}},
      {{"Mayores", "U23", "U20"}, Sex::NotM, "0.76 Mts", {"0.76 Mts"}}}},
    {{"*2000 C/Obst"},
     Sex::Any,
     Label::Altura,
     false,
     {{{kMasters}, Sex::Any, "0.838 Mts", {"0.838 Mts", "0.914 Mts"}},
      {{"U18"}, Sex::M, "0.838 Mts", {"0.838 Mts", "0.914 Mts"}},
      {{"U18"}, Sex::NotM, "0.76 Mts", {"0.76 Mts"}}}},
    {{"*1500 C/Obst"},
     Sex::Any,
     Label::Altura,
     false,
     {{{"U16"}, Sex::MorF, "0.76 Mts", {"0.76 Mts"}}}},

    {{"*Martelete"},
     Sex::Any,
     Label::Peso,
     false,
     {{{kMasters},
       Sex::M,
       "15.880 Kgs",
       {"15.880 Kgs", "11.340 Kgs", "9.080 Kgs", "7.260 Kgs", "5.450 Kgs"}},
      {{kMasters}, Sex::F, "9.080 Kgs", {"9.080 Kgs", "7.260 Kgs", "5.450 Kgs", "4.000 Kgs"}}}},
    {{"*Martillo"},
     Sex::Any,
     Label::Peso,
     true,
     {{{kMasters},
       Sex::M,
       "7.260 Kgs",
       {"7.260 Kgs", "6.000 Kgs", "5.000 Kgs", "4.000 Kgs", "3.000 Kgs"}},
      {{kMasters}, Sex::F, "4.000 Kgs", {"4.000 Kgs", "3.000 Kgs", "2.000 Kgs"}},
      {{"Mayores", "U23"}, Sex::M, "7.260 Kgs", {"7.260 Kgs"}},
      {{"Mayores", "U23"}, Sex::F, "4.000 Kgs", {"4.000 Kgs"}},
      {{"U20"}, Sex::M, "6.000 Kgs", {"6.000 Kgs"}},
      {{"U20"}, Sex::F, "4.000 Kgs", {"4.000 Kgs"}},
      {{"U18"}, Sex::M, "3.000 Kgs", {"3.000 Kgs", "5.000 Kgs"}},
      {{"U18"}, Sex::F, "3.000 Kgs", {"4.000 Kgs", "3.000 Kgs"}},
      {{"U16"}, Sex::M, "4.000 Kgs", {"4.000 Kgs"}},
      {{"U16"}, Sex::F, "3.000 Kgs", {"3.000 Kgs"}},
      {{"U14"}, Sex::M, "3.000 Kgs", {"3.000 Kgs"}},
      {{"U14"}, Sex::F, "3.000 Kgs", {"3.000 Kgs"}}}},
    {{"*Bala"},
     Sex::Any,
     Label::Peso,
     true,
     {{{kMasters},
       Sex::M,
       "7.260 Kgs",
       {"7.260 Kgs", "6.000 Kgs", "5.000 Kgs", "4.000 Kgs", "3.000 Kgs"}},
      {{kMasters}, Sex::F, "4.000 Kgs", {"4.000 Kgs", "3.000 Kgs", "2.000 Kgs"}},
      {{"Mayores", "U23"}, Sex::M, "7.260 Kgs", {"7.260 Kgs"}},
      {{"Mayores", "U23"}, Sex::F, "4.000 Kgs", {"4.000 Kgs"}},
      {{"U20"}, Sex::M, "6.000 Kgs", {"6.000 Kgs"}},
      {{"U20"}, Sex::F, "4.000 Kgs", {"4.000 Kgs"}},
      {{"U18"}, Sex::M, "5.000 Kgs", {"5.000 Kgs", "3.000 Kgs"}},
      {{"U18"}, Sex::F, "3.000 Kgs", {"3.000 Kgs", "4.000 Kgs"}},
      {{"U16", "U14"}, Sex::M, "4.000 Kgs", {"4.000 Kgs"}},
      {{"U16", "U14"}, Sex::F, "3.000 Kgs", {"3.000 Kgs"}}}},
    {{"*Disco"},
     Sex::Any,
     Label::Peso,
     true,
     {{{kMasters}, Sex::M, "2.000 Kgs", {"2.000 Kgs", "1.500 Kgs", "1.000 Kgs"}},
      {{kMasters}, Sex::F, "1.000 Kgs", {"1.000 Kgs", "0.750 Kgs"}},
      {{"Mayores", "U23"}, Sex::M, "2.000 Kgs", {"2.000 Kgs"}},
      {{"Mayores", "U23"}, Sex::F, "1.000 Kgs", {"1.000 Kgs"}},
      {{"U20"}, Sex::M, "1.750 Kgs", {"1.750 Kgs"}},
      {{"U20"}, Sex::F, "1.000 Kgs", {"1.000 Kgs"}},
      {{"U18"}, Sex::M, "1.500 Kgs", {"1.500 Kgs"}},
      {{"U18"}, Sex::F, "1.000 Kgs", {"1.000 Kgs"}},
      {{"U16"}, Sex::M, "1.000 Kgs", {"1.000 Kgs"}},
      {{"U16"}, Sex::F, "0.750 Kgs", {"0.750 Kgs", "1.000 Kgs"}},
      {{"U14"}, Sex::M, "1.000 Kgs", {"1.000 Kgs", "0.750 Kgs"}},
      {{"U14"}, Sex::F, "0.750 Kgs", {"0.750 Kgs"}}}},
    {{"*Jabalina"},
     Sex::Any,
     Label::Peso,
     true,
     {{{kMasters},
       Sex::M,
       "0.800 Kgs",
       {"0.800 Kgs", "0.700 Kgs", "0.600 Kgs", "0.500 Kgs", "0.400 Kgs"}},
      {{kMasters}, Sex::F, "0.600 Kgs", {"0.600 Kgs", "0.500 Kgs", "0.400 Kgs"}},
      {{"Mayores", "U23", "U20"}, Sex::M, "0.800 Kgs", {"0.800 Kgs"}},
      {{"Mayores", "U23", "U20"}, Sex::F, "0.600 Kgs", {"0.600 Kgs"}},
      {{"U18"}, Sex::M, "0.500 Kgs", {"0.500 Kgs", "0.600 Kgs", "0.700 Kgs"}},
      {{"U18"}, Sex::F, "0.500 Kgs", {"0.600 Kgs", "0.500 Kgs"}},
      {{"U16"}, Sex::M, "0.600 Kgs", {"0.600 Kgs"}},
      {{"U16"}, Sex::F, "0.400 Kgs", {"0.400 Kgs", "0.500 Kgs", "0.600 Kgs"}},
      {{"U14"}, Sex::M, "0.400 Kgs", {"0.400 Kgs", "0.600 Kgs"}},
      {{"U14"}, Sex::F, "0.400 Kgs", {"0.400 Kgs", "0.600 Kgs"}}}},
};

// A category counts as masters only when it equals one of the listed groups letter for letter.
// Ranges are not worked out: "25-29", or the key "masters" itself, gives false, and the masters
// cases of the table then do not apply.
bool isMasters(const QString& category)
{
    // Built once, on the first call, and shared by later ones. A new age group has to be added
    // here before the kMasters cases can see it.
    static const QStringList groups{"30-34", "35-39", "40-44", "45-49", "50-54",
                                    "55-59", "60-64", "65-69", "70-74", "75-79",
                                    "80-84", "85-89", "90-94", "95-99", "100+"};
    return groups.contains(category);
}

// Compares with the capital letters "M" and "F". An empty or other text fits Any and NotM but none
// of M, F and MorF, so NotM is wider than F: with an empty sex, "3000 C/Obst" for "U20" proposes
// "0.76 Mts", while "1500 C/Obst" for "U16" finds no case.
bool sexFits(Sex test, const QString& sex)
{
    switch (test) {
    case Sex::Any:
        return true;
    case Sex::M:
        return sex == QLatin1String("M");
    case Sex::F:
        return sex == QLatin1String("F");
    case Sex::NotM:
        return sex != QLatin1String("M");
    case Sex::MorF:
        return sex == QLatin1String("M") || sex == QLatin1String("F");
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // that checks enum switches can point out a newly added one.
    return false;
}

bool categoryFits(std::initializer_list<const char*> categories, const QString& category)
{
    // No keys leaves the case open to any category: "80 C/V" is split by sex alone, so even an
    // empty category gets "0.84 Mts" for "M".
    if (categories.size() == 0)
        return true;
    for (const char* key : categories) {
        // qstrcmp compares the characters, not the pointers, and gives 0 for equal text. The
        // masters key is swapped for the group test, so "45-49" fits it; any other key must equal
        // the category itself.
        if (qstrcmp(key, kMasters) == 0 ? isMasters(category) : category == QLatin1String(key))
            return true;
    }
    return false;
}

bool eventFits(std::initializer_list<const char*> tests, const QString& eventName)
{
    for (const char* test : tests) {
        const QString t = QString::fromUtf8(test);
        // After a star the rest has to end the name, so "*60 C/V" fits "60 C/V" as well as longer
        // names. No word boundary is asked for: "160 C/V" would fit too, which matters when a new
        // distance is added. Without a star the whole name must be equal. The view points into t,
        // so t has to live until the comparison is done.
        if (t.startsWith(u'*') ? eventName.endsWith(QStringView(t).mid(1)) : eventName == t)
            return true;
    }
    return false;
}

} // namespace

// One pass over the rules builds the answer, and two rules can hold for one selection. With the
// table above, "295 C/V", "M", "U18" first takes "0.84 Mts" from the opening rule; the men's "*295
// C/V" rule then changes the proposal to "0.762 Mts" and adds its two items, so the list offers
// 0.84, 0.762 and 0.84 again. Initializer lists do not own their elements, so the arrays behind
// `rules` must stay alive during the call.
ImplementList implementList(std::span<const Rule> rules, const QString& eventName,
                            const QString& sex, const QString& category)
{
    ImplementList list;
    bool chainHeld = false;
    for (const Rule& rule : rules) {
        // Chained rules exclude each other: once one has held, the others are passed over
        // untested, while unchained rules further down still get their turn.
        if (rule.chained && chainHeld)
            continue;
        // A rule that fails here leaves the list untouched, its label included.
        if (!eventFits(rule.events, eventName) || !sexFits(rule.headSex, sex))
            continue;
        // Set as soon as the head holds, before a case is tried, so a chained rule without a
        // fitting case still shuts out the later chained ones.
        chainHeld = chainHeld || rule.chained;
        // Set before the cases as well: "1500 C/Obst" for "Mayores" fits no case and returns
        // Altura with an empty proposal and no items. A label is therefore no proof that there is
        // a value.
        list.label = rule.label;
        for (const Case& c : rule.cases) {
            if (!sexFits(c.sex, sex) || !categoryFits(c.categories, category))
                continue;
            list.text = QString::fromLatin1(c.text);
            for (const char* item : c.items)
                list.items << QString::fromLatin1(item);
            // The first fitting case ends the search within this rule, so a narrow case has to
            // stand above a wider one to be reached. The loop over the rules goes on.
            break;
        }
    }
    return list;
}

ImplementList heightsAndWeights(const QString& eventName, const QString& sex,
                                const QString& category)
{
    // The array becomes a span that carries its own length, so a rule added to the table is picked
    // up without a count to adjust.
    return implementList(kRules, eventName, sex, category);
}

QString implementCaption(ImplementList::Label label)
{
    switch (label) {
    case Label::Altura:
        return QStringLiteral("Altura");
    case Label::Peso:
        return QStringLiteral("Peso");
    // None leaves the switch for the empty return below, which is also what a value outside the
    // enumerators gets.
    case Label::None:
        break;
    }
    return {};
}

} // namespace results
