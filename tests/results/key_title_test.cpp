// The event key of the results window, its title, and the agreement of the results key
// of "Final_A" with the key the entries window gives the same event.
#include "catalogue/EntriesCatalogue.h"
#include "catalogue/ResultsEventList.h"
#include "catalogue/TimingRule.h"
#include "entries/EventKey.h"
#include "results/EventTypeRule.h"
#include "results/KeyAndTitle.h"
#include "results/RoundLists.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace results;

TEST(ResultsKey, PiecesJoinedByTheEventsForm)
{
    struct Case {
        const char* category;
        const char* event;
        const char* timing;
        bool timingShown;
        const char* round;
        const char* key;
    };
    const Case cases[] = {
        {"Mayores", "Decathlon", "Electronico", true, "Final_A", "T-Mayores-M-Decathlon"},
        {"U18", "Pentathlon Lan.", "", false, "Serie_3", "T-U18-M-Pentathlon Lan."},
        {"U18", "Decathlon-100", "", false, "Final_A", "T-U18-M-Decathlon-100-Final_A"},
        {"Mayores", "100", "Electronico", true, "Serie_2", "T-Mayores-M-100-Electronico-Serie_2"},
        {"Mayores", "100", "Manual", false, "Serie_2", "T-Mayores-M-100-Serie_2"},
        {"35-39", "Alto", "", false, "Final_A", "T-35-39-M-Alto-Final_A"},
        {" U20", "Largo ", "", false, "Final_B", "T- U20-M-Largo -Final_B"},
    };
    for (const Case& c : cases) {
        const entries::EventSelection s{"T", c.category, "M", c.event, c.timing, c.timingShown};
        EXPECT_EQ(resultsEventKey(s, c.round), QString::fromUtf8(c.key)) << c.event;
    }
}

TEST(ResultsKey, TitleShowsTimingOnlyWhenShownAndDistanceForDistanceEvents)
{
    const TitlePieces timed{"Mayores", "M", "100", "Electronico", "Serie_2", true};
    EXPECT_EQ(resultsTitle("100", timed, std::nullopt), " Mayores-M-100-Electronico-Serie_2");
    const TitlePieces field{"Mayores", "F", "Alto", "", "Final_A", false};
    EXPECT_EQ(resultsTitle("Alto", field, std::nullopt), " Mayores-F-Alto-Final_A");
    // "Marcha 20 Km" is no distance event: its title carries the timing.
    const TitlePieces walk{"U20", "F", "Marcha 20 Km", "Manual", "Final_A", true};
    EXPECT_EQ(resultsTitle("Marcha 20 Km", walk, std::nullopt),
              " U20-F-Marcha 20 Km-Manual-Final_A");
    const TitlePieces marcha{"U20", "F", "Marcha", "Manual", "Final_A", true};
    EXPECT_EQ(resultsTitle("Marcha", marcha, QString("20000")), " U20-F-Marcha-20000 MTS Final_A");
    EXPECT_EQ(resultsTitle("Marcha", marcha, QString()), " U20-F-Marcha- MTS Final_A");
    EXPECT_EQ(resultsTitle("Marcha", marcha, std::nullopt), " U20-F-Marcha");
    // Another language: the shown texts, while the distance test reads the Spanish name.
    const TitlePieces english{"Seniors", "M", "Cross Country", "Manual", "Final_A", true};
    EXPECT_EQ(resultsTitle("Campo a Traves", english, QString("8000")),
              " Seniors-M-Cross Country-8000 MTS Final_A");
    const TitlePieces combined{"U18", "F", "Heptathlon", "", "", false};
    EXPECT_EQ(resultsTitle("Heptathlon", combined, std::nullopt), " U18-F-Heptathlon");
    EXPECT_EQ(distanceTable("Pruebas Calle"), "prueba_de_calle");
    EXPECT_EQ(distanceTable("Pruebas Calle 15 Km"), "");
}

// Every name both windows offer, in any category, sex and tournament options, is found
// by the results window in "Final_A" under the key the entries window stored it with.
TEST(ResultsKey, FinalAKeyEqualsTheEntriesKeyForEveryNameBothCataloguesOffer)
{
    const QStringList categories{"30-34", "45-49", "100+",      "U23",    "Mayores",
                                 "U20",   "U18",   "U16",       "U14",    "U12",
                                 "U12 A", "U12 B", "F-General", "M-35-39"};
    QSet<QString> results, both;
    QSet<QString> entriesNames;
    for (const QString& category : categories)
        for (const char* sex : {"M", "F"})
            for (const char* country : {"VEN", "ARG", "ECU"})
                for (bool marathon : {false, true})
                    for (bool indoor : {false, true}) {
                        catalogue::ResultsListInput in;
                        in.category = category;
                        in.sex = sex;
                        in.allEvents = catalogue::BoxValue::Ticked;
                        in.marathon =
                            marathon ? catalogue::BoxValue::Ticked : catalogue::BoxValue::Clear;
                        in.indoor =
                            indoor ? catalogue::BoxValue::Ticked : catalogue::BoxValue::Clear;
                        in.tournamentName = "Copa";
                        in.country = country;
                        for (const QString& n : catalogue::resultsEventNames(in))
                            results.insert(n);
                        for (const char* profile : {"Administrador", "Usuario"}) {
                            const catalogue::EntriesCatalogueInput e{marathon, indoor,  category,
                                                                     sex,      country, profile};
                            for (const QString& n : catalogue::entriesEventNames(e))
                                entriesNames.insert(n);
                        }
                    }
    for (const QString& n : results)
        if (entriesNames.contains(n))
            both.insert(n);
    ASSERT_GT(both.size(), 100);
    for (const QString& name : both) {
        const bool wholeCombined = isWholeCombinedEvent(name);
        entries::EventSelection s{"ARG-CBA-01/03/2026", "Mayores", "F", name, "Manual", false};
        s.timingShown = isResultsTimed(name);
        const QString resultsKey = resultsEventKey(s, kFinalA);
        s.timingShown = catalogue::isTimedEvent(catalogue::TimingWindow::Entries, name);
        EXPECT_EQ(resultsKey, entries::Rut_Gen_Clav_Pru(entries::kContextEntries, s, {}).value())
            << name.toStdString();
        // The heat list offers "Final_A" for every name it has rounds for.
        EXPECT_EQ(roundList(name).items.contains(kFinalA), !wholeCombined) << name.toStdString();
    }
}
