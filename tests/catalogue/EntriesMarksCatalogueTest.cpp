// The event lists of the entries window and of the marks browser.
#include "EntriesMarksGolden.h"
#include "EntriesMarksLanguage.h"
#include "catalogue/EntriesCatalogue.h"
#include "catalogue/EntriesEventLists.h"
#include "catalogue/MarksCatalogue.h"
#include "catalogue/MarksEventLists.h"
#include "shell/FormMenState.h"
#include "shell/ModuleState.h"
#include "support/ShippedTranslations.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace catalogue;

namespace {

// Checks that each window offers exactly the expected event names, in order, and that the combo
// boxes built from them behave. A row of kCases pairs one input with the ids of golden blocks:
// namesOf asks the catalogue for the names, expectedList joins the blocks, and the first test
// compares the two. Later tests pin spelling, letter case and order in single lists. The fixture
// tests then run the two list builders on real combo boxes, recording selection signals and
// setting the language in the shared module state before a translated build.
enum Window { Ins, Mar };

// One input and the blocks its list must equal. An empty blocks list is itself an expectation: the
// input must offer no events at all, as for the category "25-29". Marks rows leave country and
// profile empty and marathon false, because namesOf does not pass those three to the marks
// catalogue.
struct Case {
    Window window;
    const char* category;
    const char* sex;
    const char* country;
    const char* profile;
    bool indoor;
    bool marathon;
    std::vector<const char*> blocks; // the golden lists the offered list is made of, in order
};

// The profile is matched exactly: the "administrador" row in kCases expects the plain senior list,
// without the administrator block.
const char* const kAdmin = "Administrador";
const char* const kUser = "Limitado";

// clang-format off
const Case kCases[] = {
    // Entries window: marathon distances come first, whatever follows.
    {Ins, "F-15-18", "F", "ARG", kUser,  false, true,  {"marathon"}},
    {Ins, "Mayores", "M", "ARG", kUser,  false, true,  {"marathon", "seniorM"}},
    {Ins, "Mayores", "F", "ARG", kAdmin, true,  true,  {"marathon", "indoor", "indoorF"}},
    // Indoor: any category, only exactly "M" gets the men's tail.
    {Ins, "U12",     "M", "ARG", kUser,  true,  false, {"indoor", "indoorM"}},
    {Ins, "35-39",   "M", "VEN", kAdmin, true,  false, {"indoor", "indoorM"}},
    {Ins, "Otras",   "F", "ARG", kUser,  true,  false, {"indoor", "indoorF"}},
    {Ins, "xyz",     "m", "ARG", kUser,  true,  false, {"indoor", "indoorF"}},
    {Ins, "U20",     "",  "ARG", kUser,  true,  false, {"indoor", "indoorF"}},
    // Masters: one pair of lists for the fifteen groups, no administrator block.
    {Ins, "30-34",   "M", "ARG", kAdmin, false, false, {"mastersM"}},
    {Ins, "100+",    "F", "ARG", kUser,  false, false, {"mastersF"}},
    {Ins, "95-99",   "m", "ARG", kUser,  false, false, {}},
    {Ins, "25-29",   "M", "ARG", kUser,  false, false, {}},
    {Ins, "Otras",   "M", "ARG", kAdmin, false, false, {}},
    {Ins, "",        "M", "ARG", kAdmin, false, false, {}},
    // Seniors.
    {Ins, "Mayores", "M", "ARG", kUser,  false, false, {"seniorM"}},
    {Ins, "U23",     "M", "ARG", kAdmin, false, false, {"seniorM", "seniorMAdmin"}},
    {Ins, "u23",     "F", "ARG", kUser,  false, false, {"seniorF"}},
    {Ins, "mayores", "F", "ARG", kAdmin, false, false, {"seniorF", "seniorFAdmin"}},
    {Ins, "Mayores", "M", "ARG", "administrador", false, false, {"seniorM"}},
    {Ins, "Mayores", "M", "ARG", "",     false, false, {"seniorM"}},
    {Ins, "Mayores", "m", "ARG", kAdmin, false, false, {}},
    // U20, U18, U16.
    {Ins, "U20",     "M", "ARG", kUser,  false, false, {"U20M"}},
    {Ins, "U20",     "M", "ARG", kAdmin, false, false, {"U20M", "U20MAdmin"}},
    {Ins, "U20",     "F", "ARG", kUser,  false, false, {"U20F"}},
    {Ins, "u20",     "F", "ARG", kAdmin, false, false, {"U20F", "U20FAdmin"}},
    {Ins, "U18",     "M", "ARG", kUser,  false, false, {"U18M"}},
    {Ins, "U18",     "M", "ARG", kAdmin, false, false, {"U18M", "U18MAdmin"}},
    {Ins, "U18",     "F", "ARG", kUser,  false, false, {"U18F"}},
    {Ins, "U18",     "F", "ARG", kAdmin, false, false, {"U18F", "U18FAdmin"}},
    {Ins, "U16",     "M", "ARG", kUser,  false, false, {"U16M"}},
    {Ins, "u16",     "M", "ARG", kAdmin, false, false, {"U16M", "U16MAdmin"}},
    {Ins, "U16",     "F", "ARG", kUser,  false, false, {"U16F"}},
    {Ins, "U16",     "F", "ARG", kAdmin, false, false, {"U16F", "U16FAdmin"}},
    {Ins, "U16",     "f", "ARG", kAdmin, false, false, {}},
    // U14: "VEN", then "ECU", else the general list, which alone grows for an administrator.
    {Ins, "U14",     "M", "VEN", kAdmin, false, false, {"U14MVEN"}},
    {Ins, "U14",     "M", "ECU", kAdmin, false, false, {"U14MECU"}},
    {Ins, "U14",     "M", "ARG", kUser,  false, false, {"U14M"}},
    {Ins, "U14",     "M", "ARG", kAdmin, false, false, {"U14M", "U14MAdmin"}},
    {Ins, "U14",     "M", "ven", kUser,  false, false, {"U14M"}},
    {Ins, "U14",     "M", " VEN", kUser, false, false, {"U14M"}},
    {Ins, "U14",     "F", "VEN", kUser,  false, false, {"U14FVEN"}},
    {Ins, "U14",     "F", "ECU", kUser,  false, false, {"U14FECU"}},
    {Ins, "U14",     "F", "ARG", kUser,  false, false, {"U14F"}},
    {Ins, "u14",     "F", "ARG", kAdmin, false, false, {"U14F", "U14FAdmin"}},
    // U12: only "ECU" has its own lists.
    {Ins, "U12",     "M", "ECU", kAdmin, false, false, {"U12MECU"}},
    {Ins, "U12",     "M", "VEN", kUser,  false, false, {"U12M"}},
    {Ins, "U12",     "M", "ARG", kAdmin, false, false, {"U12M", "U12MAdmin"}},
    {Ins, "U12",     "F", "ECU", kUser,  false, false, {"U12FECU"}},
    {Ins, "U12",     "F", "ecu", kUser,  false, false, {"U12F"}},
    {Ins, "U12",     "F", "VEN", kAdmin, false, false, {"U12F", "U12FAdmin"}},
    {Ins, "U12 A",   "M", "VEN", kAdmin, false, false, {"U12AM"}},
    {Ins, "u12 a",   "F", "ECU", kUser,  false, false, {"U12AF"}},
    {Ins, "U12 B",   "M", "ARG", kUser,  false, false, {"U12BM"}},
    {Ins, "U12 B",   "F", "VEN", kAdmin, false, false, {"U12BF"}},
    {Ins, "U12A",    "F", "VEN", kAdmin, false, false, {}},
    {Ins, "U12 B",   "x", "VEN", kAdmin, false, false, {}},

    // Marks browser: its own box "Pista Cubierta" gives 24 names whatever the category.
    {Mar, "Mayores", "M", "", "", true,  false, {"indoor", "indoorM"}},
    {Mar, "U12",     "F", "", "", true,  false, {"indoor", "indoorF"}},
    {Mar, "35-39",   "",  "", "", true,  false, {"indoor", "indoorF"}},
    {Mar, "Otras",   "M", "", "", false, false, {"otras"}},
    {Mar, "otras",   "",  "", "", false, false, {"otras"}},
    {Mar, "Mayores", "M", "", "", false, false, {"seniorM"}},
    {Mar, "U23",     "F", "", "", false, false, {"seniorF"}},
    {Mar, "u20",     "M", "", "", false, false, {"U20M"}},
    {Mar, "U20",     "F", "", "", false, false, {"U20F"}},
    {Mar, "U18",     "M", "", "", false, false, {"U18M"}},
    {Mar, "U18",     "F", "", "", false, false, {"U18F"}},
    {Mar, "u16",     "M", "", "", false, false, {"U16M"}},
    {Mar, "U16",     "F", "", "", false, false, {"U16F"}},
    {Mar, "U14",     "M", "", "", false, false, {"U14M"}},
    {Mar, "U14",     "F", "", "", false, false, {"U14F"}},
    {Mar, "U12",     "M", "", "", false, false, {"U12M"}},
    {Mar, "U12",     "F", "", "", false, false, {"U12F"}},
    {Mar, "U20",     "m", "", "", false, false, {}},
    {Mar, "U12 A",   "M", "", "", false, false, {}},
    {Mar, "35-39",   "M", "", "", false, false, {}},
    {Mar, "",        "M", "", "", false, false, {}},
};
// clang-format on

QStringList expectedList(const Case& c)
{
    // The window picks the map, since both maps use ids such as "seniorM" for different lists.
    // Both branches return references, so nothing is copied here.
    const auto& lists = c.window == Ins ? golden::entriesLists() : golden::marksLists();
    QStringList out;
    for (const char* block : c.blocks) {
        const auto it = lists.find(QString::fromLatin1(block));
        // A misspelt block id is reported by name but does not stop the run; the check below then
        // keeps the end iterator from being dereferenced.
        EXPECT_NE(it, lists.end()) << block;
        if (it != lists.end())
            out += it->second;
    }
    return out;
}

// Turns a row into the call its window needs. The text goes through fromUtf8 unchanged, so odd
// inputs such as " VEN" or "u12 a" reach the catalogue with their spaces and letter case intact.
QStringList namesOf(const Case& c)
{
    if (c.window == Ins) {
        EntriesCatalogueInput in;
        in.marathon = c.marathon;
        in.indoor = c.indoor;
        in.category = QString::fromUtf8(c.category);
        in.sex = QString::fromUtf8(c.sex);
        in.country = QString::fromUtf8(c.country);
        in.profile = QString::fromUtf8(c.profile);
        return entriesEventNames(in);
    }
    return marksEventNames({c.indoor, QString::fromUtf8(c.category), QString::fromUtf8(c.sex)});
}

// Shorthand for the later tests, which mostly vary category, sex and profile. It leaves marathon
// and indoor at the struct's own defaults, and the country is "ARG" unless given, which avoids the
// separate "VEN" and "ECU" lists.
EntriesCatalogueInput entries(const char* category, const char* sex, const char* profile,
                              const char* country = "ARG")
{
    EntriesCatalogueInput in;
    in.category = QString::fromUtf8(category);
    in.sex = QString::fromUtf8(sex);
    in.profile = QString::fromUtf8(profile);
    in.country = QString::fromUtf8(country);
    return in;
}

} // namespace

// Compares whole lists, so a missing, extra, repeated or moved name fails. It then turns the check
// round and requires each golden list to be named by at least one row, so a list added to the
// golden maps needs a row in kCases too.
TEST(EventCatalogues, EveryListWholeAndInOrder)
{
    // The key includes the window because an id can occur in both maps; a "U20M" row for the
    // entries window must not count as covering the marks list "U20M".
    std::set<std::pair<Window, QString>> used;
    for (const Case& c : kCases) {
        // Labels a failure with the row's inputs, since the rows have no names of their own. The
        // leading std::string makes the rest a string concatenation rather than pointer
        // arithmetic.
        const std::string where = std::string(c.window == Ins ? "entries " : "marks ") +
                                  c.category + "/" + c.sex + "/" + c.country + "/" + c.profile +
                                  (c.indoor ? "/indoor" : "") + (c.marathon ? "/marathon" : "");
        EXPECT_EQ(namesOf(c), expectedList(c)) << where;
        for (const char* block : c.blocks)
            used.insert({c.window, QString::fromLatin1(block)});
    }
    // Every golden list is reached by some case.
    for (const auto& [id, names] : golden::entriesLists())
        EXPECT_TRUE(used.count({Ins, id})) << "entries list " << id.toStdString();
    for (const auto& [id, names] : golden::marksLists())
        EXPECT_TRUE(used.count({Mar, id})) << "marks list " << id.toStdString();
}

TEST(EventCatalogues, NamesAreKeptLetterForLetter)
{
    // The administrator's list is "seniorM" followed by "seniorMAdmin", and both contain "Marcha
    // 20000 Mts". The first block has 31 names with the walk at index 20; the second has it at
    // index 15, so it returns at 31 + 15 = 46. Removing duplicates would break this.
    const QStringList seniorMen = entriesEventNames(entries("Mayores", "M", kAdmin));
    EXPECT_EQ(seniorMen.count("Marcha 20000 Mts"), 2);
    EXPECT_EQ(seniorMen.indexOf("Marcha 20000 Mts"), 20);
    EXPECT_EQ(seniorMen.lastIndexOf("Marcha 20000 Mts"), 46);
    EXPECT_TRUE(seniorMen.contains("Marcha 20 Km"));
    EXPECT_TRUE(seniorMen.contains("Marcha 50 km"));
    // The spelling differs by sex: men get "Marcha 20 Km" and women "Marcha 20 km". The lookup is
    // case-sensitive, so neither can stand in for the other.
    EXPECT_FALSE(seniorMen.contains("Marcha 20 km"));
    EXPECT_TRUE(entriesEventNames(entries("Mayores", "F", kUser)).contains("Marcha 20 km"));

    // Pairs that differ only in letter case are two items.
    const std::tuple<const char*, const char*, const char*> pairs[] = {
        {"U20", "M", "Marcha 10 "}, {"U18", "M", "Marcha 10 "}, {"U18", "F", "Marcha 5 "},
        {"U16", "M", "Marcha 5 "},  {"U16", "F", "Marcha 3 "},  {"U14", "M", "Marcha 3 "},
    };
    // The administrator profile is needed here: the base list supplies the "km" spelling and the
    // administrator block the "Km" one. For "U20" men, "Marcha 10 km" comes from "U20M" and
    // "Marcha 10 Km" from "U20MAdmin".
    for (const auto& [category, sex, walk] : pairs) {
        const QStringList names = entriesEventNames(entries(category, sex, kAdmin));
        EXPECT_TRUE(names.contains(QString::fromUtf8(walk) + "km")) << category << sex;
        EXPECT_TRUE(names.contains(QString::fromUtf8(walk) + "Km")) << category << sex;
    }

    const QStringList marksU18Women = marksEventNames({false, "U18", "F"});
    EXPECT_TRUE(marksU18Women.contains("pentathlon"));
    EXPECT_FALSE(marksU18Women.contains("Pentathlon"));
    EXPECT_TRUE(marksEventNames({false, "U16", "F"}).contains("Pentathlon"));

    // Unsorted orders stand as given.
    const QStringList u18Men = marksEventNames({false, "U18", "M"});
    // In this list "200 C/V" is at index 14 and "110 C/V" at 15, so sorting by distance would fail
    // the check.
    EXPECT_LT(u18Men.indexOf("200 C/V"), u18Men.indexOf("110 C/V"));
    const QStringList u14Women = marksEventNames({false, "U14", "F"});
    EXPECT_LT(u14Women.indexOf("Martillo"), u14Women.indexOf("Jabalina"));
    const QStringList u14Men = entriesEventNames(entries("U14", "M", kUser));
    // Jabalina comes first here but second in the marks list for U14 women above, so the two
    // throws have no common order that could be applied to all lists.
    EXPECT_LT(u14Men.indexOf("Jabalina"), u14Men.indexOf("Martillo"));

    // The golden data keeps separate U12 lists for each sex, yet their contents match. A change to
    // one sex's list therefore has to be made to the other as well, or this check has to change
    // with it.
    EXPECT_EQ(entriesEventNames(entries("U12", "M", kAdmin)),
              entriesEventNames(entries("U12", "F", kAdmin)));
    EXPECT_EQ(marksEventNames({false, "U12", "M"}), marksEventNames({false, "U12", "F"}));
}

// Goes through 9 categories, 2 sexes and 3 countries, 54 combinations, always as administrator so
// that the longer lists are included. The country affects only the entries half of each joined
// list.
TEST(EventCatalogues, CombinedEventsStandUnderTheirWholeNames)
{
    const char* categories[] = {"30-34", "Mayores", "U20",   "U18",  "U16",
                                "U14",   "U12",     "U12 A", "U12 B"};
    for (const char* category : categories) {
        for (const char* sex : {"M", "F"}) {
            for (const char* country : {"ARG", "VEN", "ECU"}) {
                EntriesCatalogueInput in = entries(category, sex, kAdmin, country);
                for (const QString& name :
                     entriesEventNames(in) + marksEventNames({false, in.category, in.sex})) {
                    // Rejects a combined event's name followed by a dash, as a sub-event might be
                    // written. Names such as "1-Triathlon" pass, because their dash comes before
                    // the word.
                    EXPECT_FALSE(name.contains("thlon-")) << name.toStdString();
                    if (name.contains("Posta")) {
                        EXPECT_TRUE(name.startsWith("Posta")) << name.toStdString();
                    }
                }
            }
        }
    }
}

namespace {

// The event lists as a window holds them, in a translated interface.
class EventListWidgets : public ::testing::Test {
protected:
    // The translation lines hold the Spanish name, the English one, an empty field and the
    // Portuguese one. The signal handlers are connected before any build, so even a selection made
    // while the list is being filled would be recorded.
    void SetUp() override
    {
        ASSERT_TRUE(useTranslationFile(dir.path(),
                                       "Marcha 20000 Mts,Race Walk 20000 m,,Marcha 20000 m\r\n"
                                       "Alto,High Jump,,Salto em Altura\r\n"
                                       "Largo,Long Jump,,Salto em Distancia\r\n"
                                       "pentathlon,Pentathlon,,Pentatlo\r\n"));
        QObject::connect(&list, &QComboBox::currentIndexChanged, [this](int index) {
            listSignals << index;
            // Records how many items the list held when the signal arrived, which shows whether
            // the selection came before or after filling finished.
            countsSeen << list.count();
        });
        QObject::connect(&twin, &QComboBox::currentIndexChanged,
                         [this](int index) { twinSignals << index; });
        // Both widgets start out hidden, so a later false from isHidden() shows that the build
        // made them visible.
        crono.setVisible(false);
        label.setVisible(false);
    }

    // The file's own lines; the shipped file answers the other names.
    void expectAligned()
    {
        // Row-by-row comparison makes sense only with equal counts. A failure here leaves this
        // helper alone; the calling test carries on.
        ASSERT_EQ(twin.count(), list.count());
        for (int k = 0; k < list.count(); ++k) {
            const QString spanish = list.itemText(k);
            // Starts from the shipped English text, then overrides it for the names that SetUp's
            // own file translates.
            QString expected = testing_support::shippedText(spanish, 1);
            if (spanish == "Marcha 20000 Mts")
                expected = "Race Walk 20000 m";
            else if (spanish == "Alto")
                expected = "High Jump";
            else if (spanish == "Largo")
                expected = "Long Jump";
            else if (spanish.compare("pentathlon", Qt::CaseInsensitive) == 0)
                expected = "Pentathlon";
            EXPECT_EQ(twin.itemText(k), expected) << k;
        }
    }

    QTemporaryDir dir;
    QComboBox list, twin, crono;
    QWidget label;
    QList<int> listSignals, twinSignals, countsSeen;
};

} // namespace

TEST_F(EventListWidgets, TranslatedTwinHoldsTheSameItemsInTheSameOrder)
{
    shell::mod().Idioma_Actual = "Ingles";
    Rut_Car_Pru_Ins(list, twin, crono, label, entries("Mayores", "M", kAdmin));
    // 31 names from "seniorM" plus 48 from "seniorMAdmin".
    EXPECT_EQ(list.count(), 79);
    expectAligned();
    EXPECT_EQ(twin.itemText(20), "Race Walk 20000 m");
    EXPECT_EQ(twin.itemText(46), "Race Walk 20000 m");
    EXPECT_EQ(list.currentIndex(), 0);
    EXPECT_EQ(twin.currentIndex(), 0);
    // Filling an empty combo box normally selects its first item at once. A single signal, seen
    // with all 79 items present, shows that handlers never run on a half-filled list.
    EXPECT_EQ(listSignals, QList<int>{0}) << "one selection, once the list is complete";
    EXPECT_EQ(countsSeen, QList<int>{79});
    EXPECT_EQ(twinSignals, QList<int>{0});
    EXPECT_FALSE(crono.isHidden());
    EXPECT_FALSE(label.isHidden());
    // The entries build also leaves this text in the shared form state, a side effect callers can
    // observe.
    EXPECT_EQ(shell::FormMen().AuxVisTxt, "VISTXT");

    // A rebuild starts from nothing; Portuguese and "Español2" count as translated too.
    shell::mod().Idioma_Actual = "Portugues";
    Rut_Car_Pru_DetMar(list, twin, crono, label, {false, "U18", "F"});
    EXPECT_EQ(list.count(), 44);
    ASSERT_EQ(twin.count(), 44);
    // Finds the row by its Spanish name and reads the twin at the same row, so this checks the
    // alignment as well as the translation.
    EXPECT_EQ(twin.itemText(list.findText("Alto")), "Salto em Altura");
    EXPECT_EQ(twin.itemText(list.findText("pentathlon")), "Pentatlo");
    EXPECT_EQ(twin.itemText(43), "Rua 42K") << "a name without a line of its own: the shipped one";
    // The rebuild adds one more 0 and no -1, so emptying the old list is not reported to the
    // handlers.
    EXPECT_EQ(listSignals, (QList<int>{0, 0}));

    shell::mod().Idioma_Actual = QString::fromUtf8("Español2");
    Rut_Car_Pru_DetMar(list, twin, crono, label, {true, "U12", "M"});
    // 22 names from "indoor" plus 2 from "indoorM"; the category "U12" plays no part once indoor
    // is set.
    EXPECT_EQ(twin.count(), 24);
}

TEST_F(EventListWidgets, SpanishLeavesTheTwinEmptyAndAnEmptyListUnselected)
{
    // No language is set before this call, so the test depends on the module state starting in an
    // untranslated language.
    Rut_Car_Pru_DetMar(list, twin, crono, label, {false, "U18", "M"});
    EXPECT_EQ(list.count(), 47);
    EXPECT_EQ(twin.count(), 0);
    EXPECT_EQ(list.currentIndex(), 0);
    EXPECT_EQ(twin.currentIndex(), -1);
    EXPECT_TRUE(twinSignals.isEmpty());

    // Lower-case "m" matches no U20 list, so the 47 items from the previous build must be cleared
    // with nothing put in their place.
    Rut_Car_Pru_Ins(list, twin, crono, label, entries("U20", "m", kAdmin));
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.currentIndex(), -1);
    EXPECT_EQ(listSignals, QList<int>{0}) << "nothing to select in an empty list";

    shell::mod().Idioma_Actual = "Ingles";
    // "Otras" has no outdoor list in the entries window, unlike the marks browser, where it offers
    // "100". Even in a translated language the twin must then stay empty and unselected.
    Rut_Car_Pru_Ins(list, twin, crono, label, entries("Otras", "M", kAdmin));
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(twin.count(), 0);
    EXPECT_EQ(twin.currentIndex(), -1);
}
