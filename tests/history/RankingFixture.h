/*
 * Builds the 100 m marks from which the ranking tests pick the best per name, federation and year.
 * SetUp stores tournaments, athletes and teams, then calls race once per tournament for an
 * electronic final. The heat and the hand-timed final are written out directly, since race fixes
 * both round and timing in its key.
 */
#pragma once

#include "marks/MarksFixture.h"

namespace testing_support {

// The men's 100 m of 1999, 2022, 2023 and 2024 (electronic, one hand-timed), two Alans of
// one federation, an athlete who ran for two federations, a Spaniard, a woman, and a club
// and an association of one name.
class RankingFixture : public MarksTest {
protected:
    void SetUp() override
    {
        MarksTest::SetUp();
        tournament("T99", "10/03/1999");
        tournament("T22", "10/03/2022");
        tournament("T23", "10/03/2023");
        tournament("T24", "10/03/2024");
        athlete("A", "Alan", "M", "2000");
        athlete("B", "Beto", "M", "2000");
        athlete("C", "Ciro", "M", "2000");
        athlete("D", "Alan", "M", "2001"); // another Alan of the same federation
        athlete("E", "Eloy", "M", "2000");
        athlete("W", "Wanda", "F", "2000");
        // The doubled quote stores O'Higgins. Both tables hold that name under different codes, so
        // a lookup's result shows which table was read first.
        exec("INSERT INTO Club (Id_Clu, nombre) VALUES ('C3', 'O''Higgins')");
        exec("INSERT INTO Asociacion (Id_Aso, nombre) VALUES ('A9', 'O''Higgins')");
        exec("INSERT INTO Federacion_Nacional (Id_Fed, nombre) VALUES ('BRA', 'Brasil')");

        // Faster than every later mark, so it would head any ranking that let 1999 in.
        race("T99", "10/03/1999", {{"A", "9.50"}});
        race("T22", "10/03/2022", {{"A", "10.05"}, {"B", "9.98"}, {"C", "DNF"}, {"W", "11.50"}});
        race("T23", "10/03/2023",
             {{"A", "10.20"}, {"D", "10.10"}, {"B", ""}, {"C", "10.50"}, {"E", "9.99"}},
             {{"C", "BRA"}, {"E", "ESP"}});
        race("T24", "10/03/2024", {{"A", "10.00"}, {"C", "10.40"}});
        // Ciro ran for Peru too that year, in a club's colours.
        eventRow(QStringLiteral("velocidad_medio_fondo_fondo"), "T24-U20-M-100-Electronico-Serie_1",
                 "100", "10/03/2024", {{"crono", "Electronico"}});
        // Gives Ciro a second federation in 2024: 10.30 for PER here, beside the 10.40 above.
        entry(QStringLiteral("velocidad_medio_fondo_fondo_tor_atl"),
              "T24-U20-M-100-Electronico-Serie_1", "T24", "C", "10.30",
              {{"federacionnac", "PER"}, {"Club", "C3"}});
        eventRow(QStringLiteral("velocidad_medio_fondo_fondo"), "T24-U20-M-100-Manual-Final_A",
                 "100", "10/03/2024", {{"crono", "Manual"}});
        // At 9.9 this would come before the electronic 9.98 if the timing were ignored.
        entry(QStringLiteral("velocidad_medio_fondo_fondo_tor_atl"), "T24-U20-M-100-Manual-Final_A",
              "T24", "B", "9.9");
    }

    static void race(const QString& tor, const QString& date,
                     std::initializer_list<std::pair<const char*, const char*>> marks,
                     std::initializer_list<std::pair<const char*, const char*>> federations = {})
    {
        // For T22 this gives "T22-U20-M-100-Electronico-Final_A". The key depends on `tor` alone,
        // so a second call for one tournament would repeat it.
        const QString key = tor + "-U20-M-100-Electronico-Final_A";
        eventRow(QStringLiteral("velocidad_medio_fondo_fondo"), key, "100", date,
                 {{"crono", "Electronico"}});
        for (const auto& [who, mark] : marks) {
            QVariantMap extra;
            for (const auto& [whose, federation] : federations)
                if (QString::fromLatin1(whose) == QString::fromLatin1(who))
                    extra.insert("federacionnac", federation);
            entry(QStringLiteral("velocidad_medio_fondo_fondo_tor_atl"), key, tor, who, mark,
                  extra);
        }
    }
};

} // namespace testing_support
