// The categories the results window offers: boxes, programme, country, letter case and
// the road-race categories read through the entries side.
#include "FormResFixture.h"

#include "results/Categories.h"

#include "shell/ModuleState.h"
#include "support/ShellState.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace results;

using testing_support::copaTournament;

TEST(ResultsCategories, StandardCategoriesFollowBoxesProgrammeCountryAndCase)
{
    struct Case {
        const char* what;
        QString programme;
        QString country;
        bool allEvents;
        QStringList items;
    };
    const QString both = " PRUEBAS DEL Copa\r\nMAYORES-M-100-ELECTRONICO-\r\nU20-F-ALTO-\r\n";
    const QString u12a = "U12 A-M-80-MANUAL-\r\n";
    const Case cases[] = {
        {"both in the programme", both, "ARG", false, {"Mayores", "U20"}},
        {"mixed case is not found", "Mayores-M-100-\r\nU20-F-ALTO-\r\n", "ARG", false, {"U20"}},
        {"all events", "", "ARG", false, {}},
        {"all events ticked", "", "ARG", true, {"U23", "Mayores", "U20", "U12"}},
        {"U12 inside U12 A", u12a, "ARG", false, {"U12"}},
        {"VEN splits U12", u12a, "VEN", false, {"U12 A"}},
        {"country compared exactly", u12a, "ven", false, {"U12"}},
        {"trailing blank", u12a, "VEN ", false, {"U12"}},
        {"VEN with all events", "", "VEN", true, {"U23", "Mayores", "U20", "U12 A", "U12 B"}},
    };
    for (const Case& c : cases) {
        tournaments::Tournament t = copaTournament(c.programme);
        t.pais = c.country;
        t.cargarTodasLasPruebas = c.allEvents;
        t.sub23 = t.mayores = t.juveniles = t.preInfantiles = true;
        const CategoryOffer offer = offeredCategories(t, {});
        EXPECT_EQ(offer.items, c.items) << c.what;
        EXPECT_EQ(offer.shown, c.items.isEmpty() ? QString() : c.items.last()) << c.what;
        EXPECT_FALSE(offer.roadRace) << c.what;
    }
    // Boxes that are not ticked offer nothing; masters in their order.
    tournaments::Tournament t = copaTournament("35-39-M-100-\r\n30-34-F-100-\r\nU18-M-100-\r\n");
    EXPECT_EQ(offeredCategories(t, {}).items, QStringList());
    t.wma = true;
    EXPECT_EQ(offeredCategories(t, {}).items, (QStringList{"30-34", "35-39"}));
}

TEST(ResultsCategories, RoadRaceCategoriesComeFromTheEntriesReader)
{
    tournaments::Tournament t = copaTournament("MAYORES-M-100-\r\nF-GENERAL-F-10 KMS MARATHON-\r\n"
                                               "M-GENERAL-M-10 KMS MARATHON-\r\n");
    t.mayores = true;
    t.otr = true;
    // A file: its lines of each sex as they stand; other letters, small letters and a
    // line with a quote go to neither.
    const auto file = entries::roadRaceCategories(
        QString("F-15-20\r\nM-15>\r\nX-Otra\r\nf-chica\r\nM-30-3'4\r\nF-21>\r\n"));
    CategoryOffer offer = offeredCategories(t, file);
    EXPECT_EQ(offer.items, (QStringList{"Mayores", "F-General", "F-15-20", "F-21>", "F-Especial",
                                        "M-General", "M-15>", "M-Especial"}));
    EXPECT_EQ(offer.shown, "M-General");
    EXPECT_EQ(offer.onlySex, "M");
    EXPECT_TRUE(offer.roadRace);
    EXPECT_EQ(offer.rejectedLines, QStringList{"M-30-3'4"});

    // No file: the fixed lists; an empty file: "General" and "Especial" only.
    t.Pruebas = "F-GENERAL-F-5 KMS MARATHON-\r\n";
    offer = offeredCategories(t, entries::roadRaceCategories(std::nullopt));
    EXPECT_EQ(offer.items,
              (QStringList{"F-General", "F-15-16", "F-17-19", "F-20-29", "F-30-34", "F-35-39",
                           "F-40-44", "F-45-49", "F-50-54", "F-55>", "F-Unica", "F-Especial"}));
    EXPECT_EQ(offer.onlySex, "F");
    offer = offeredCategories(t, entries::roadRaceCategories(QString()));
    EXPECT_EQ(offer.items, (QStringList{"F-General", "F-Especial"}));

    // Neither general category in the programme: the button shows, nothing is offered.
    t.Pruebas.clear();
    offer = offeredCategories(t, {});
    EXPECT_TRUE(offer.roadRace);
    EXPECT_EQ(offer.items, QStringList());
}

TEST(ResultsCategories, TheFileIsReadFromThePlaceCodeOnlyWhenItIsAPlainName)
{
    QTemporaryDir dir;
    testing_support::freshShellState(dir.path() + "/");
    QFile file(shell::mod().Ruta_Base + "CBA.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("M-18-25\r\n");
    file.close();
    tournaments::Tournament t = copaTournament("M-GENERAL-M-MARATHON-\r\n");
    t.otr = true;
    EXPECT_EQ(offeredCategories(t).items, (QStringList{"M-General", "M-18-25", "M-Especial"}));
    t.lugar = "../" + QFileInfo(dir.path()).fileName() + "/CBA";
    EXPECT_EQ(offeredCategories(t).items.size(), 11) << "a path is no place code: fixed list";
}
