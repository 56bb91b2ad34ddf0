#pragma once

// A meeting of associations in Uruguay for the team workbooks (scale 12, 9, 7, 5, 4, 3, 2,
// 1; relays and whole combined events double): a men's 100 with its heats, typed marks
// placed by "Orden y puesto", a tie and a DNF, and a "Final_B"; a high jump whose first
// row has no place; a relay; a decathlon with one sub-event placed; a women's 100 with a
// placed athlete without association; a women's shot put; and finals the programme does
// not hold.
#include "reports/ResultsReportFixture.h"
#include "TeamSheets.h"
#include "reports/ResultsReport.h"
#include "results/HeatRows.h"
#include "results/OrderAndPlace.h"
#include "shell/FormAten.h"

namespace testing_support {

class TeamWorkbooksTest : public ResultsReportTest {
protected:
    // registerWindows() also registers the results report's combined detail lines, which
    // the other suites' golden texts go without.
    void TearDown() override
    {
        reports::registerCombinedResultsDetail({});
        ResultsReportTest::TearDown();
    }

    static tournaments::Tournament litoral()
    {
        tournaments::Tournament t = tournament("TL", "Copa del Litoral", "URU", "04/04/2025");
        t.tipo_nivel = "Nacional";
        t.tipo_equipo = QString::fromUtf8("Asociación");
        t.mayores = true;
        t.Pruebas = "PRUEBAS DEL TORNEO \r\nMAYORES-M-100-ELECTRONICO-\r\nMAYORES-M-ALTO-\r\n"
                    "MAYORES-M-POSTA 4X100-ELECTRONICO-\r\nMAYORES-M-DECATHLON-\r\n"
                    "MAYORES-F-100-ELECTRONICO-\r\nMAYORES-F-BALA-\r\n";
        return t;
    }

    // An entry of the Litoral in `key`: athlete, association, mark, place (nullptr: Null).
    static void result(const QString& table, const QString& key, const QString& athleteId,
                       const char* association, const char* mark, const char* place,
                       QVariantMap more = {})
    {
        more.insert("id_atl", athleteId);
        more.insert("numero", athleteId.mid(1));
        more.insert("asociacion", association ? QVariant(association) : QVariant());
        more.insert("Club", "CLU");
        more.insert("marca", mark ? QVariant(mark) : QVariant());
        more.insert("puesto", place ? QVariant(place) : QVariant());
        entry(table, key, "TL", more);
    }

    void fillLitoral()
    {
        tournamentRow(litoral());
        for (int i = 1; i <= 8; ++i)
            athlete(QString("M%1").arg(i), QString("Atleta %1").arg(i), "M", "01", "01", "1999");
        for (int i = 1; i <= 3; ++i)
            athlete(QString("F%1").arg(i), QString("Atleta F%1").arg(i), "F", "01", "01", "2000");
        const QString v = "velocidad_medio_fondo_fondo";
        const QString ve = v + "_tor_atl";
        const QString sprint = "TL-Mayores-M-100-Electronico-";
        for (const char* round : {"Serie_1", "Final_A", "Final_B"})
            eventRow(v, sprint + round, {{"nombre", "100"}});
        // A heat is never scored.
        result(ve, sprint + "Serie_1", "M7", "ASE", "10.90", "01", {{"Andanivel", 1}});
        // The final's marks as typed: placed below by "Orden y puesto".
        const char* const marks[][3] = {{"M1", "ASA", "10.52"},
                                        {"M2", "ASB", "10.31"},
                                        {"M3", "ASC", "10.52"},
                                        {"M4", "ASA", "DNF"},
                                        {"M5", "ASD", ""}};
        for (int lane = 1; lane <= 5; ++lane) {
            const auto& m = marks[lane - 1];
            result(ve, sprint + "Final_A", m[0], m[1], m[2], nullptr, {{"Andanivel", lane}});
        }
        result(ve, sprint + "Final_B", "M6", "ASD", "10.70", "01", {{"Andanivel", 4}});

        // The programme holds the electronic 100 only, and no 200.
        eventRow(v, "TL-Mayores-M-100-Manual-Final_A", {{"nombre", "100"}});
        result(ve, "TL-Mayores-M-100-Manual-Final_A", "M8", "ASE", "10.5", "01");
        eventRow(v, "TL-Mayores-M-200-Electronico-Final_A", {{"nombre", "200"}});
        result(ve, "TL-Mayores-M-200-Electronico-Final_A", "M8", "ASE", "21.50", "01");

        // The best jump is not placed yet: the final is not scored.
        const QString highJump = "TL-Mayores-M-Alto-Final_A";
        eventRow("salto", highJump, {{"nombre", "Alto"}});
        result("salto_tor_atl", highJump, "M1", "ASA", "2.10", nullptr);
        result("salto_tor_atl", highJump, "M2", "ASB", "2.05", "01");

        const QString relay = "TL-Mayores-M-Posta 4x100-Electronico-Final_A";
        eventRow("posta", relay, {{"nombre", "Posta 4x100"}});
        const char* const teams[][3] = {
            {"ASB", "41.00", "02"}, {"ASA", "40.10", "01"}, {"ASC", "41.00", "02"}};
        for (int i = 0; i < 3; ++i)
            entry("posta_tor_atl", relay, "TL",
                  {{"id_atl_1", "M1"},
                   {"numero", QString::number(i + 1)},
                   {"Nombre", QString("/Equipo %1").arg(teams[i][0])},
                   {"Club", "CLU"},
                   {"asociacion", teams[i][0]},
                   {"marca", teams[i][1]},
                   {"puesto", teams[i][2]},
                   {"Andanivel", i + 3}});

        const QString decathlon = "TL-Mayores-M-Decathlon";
        result("combinadas_tor_atl", decathlon, "M1", "ASA", "7010", "02",
               {{"nombre", "Decathlon"}});
        result("combinadas_tor_atl", decathlon, "M2", "ASB", "7250", "01",
               {{"nombre", "Decathlon"}});
        eventRow(v, decathlon + "-100-Final_A",
                 {{"nombre", "100"}, {"combinada", "Decathlon"}, {"crono", "Manual"}});
        result(ve, decathlon + "-100-Final_A", "M3", "ASC", "10.9", "01");

        const QString women = "TL-Mayores-F-100-Electronico-Final_A";
        eventRow(v, women, {{"nombre", "100"}});
        result(ve, women, "F1", "ASA", "11.80", "01", {{"Andanivel", 3}});
        result(ve, women, "F2", nullptr, "12.40", "03", {{"Andanivel", 4}});
        result(ve, women, "F3", "ASB", "12.10", "02", {{"Andanivel", 5}});
        eventRow("lanzamiento", "TL-Mayores-F-Bala-Final_A", {{"nombre", "Bala"}});
        result("lanzamiento_tor_atl", "TL-Mayores-F-Bala-Final_A", "F3", "ASC", "14.10", "01");
    }

    // "Orden y puesto" on the men's 100 final.
    static void placeSprintFinal()
    {
        const tournaments::Tournament t = litoral();
        const results::PlacingOutcome placed =
            results::placeHeat({"VELOCIDAD", "100", "TL-Mayores-M-100-Electronico-Final_A",
                                t.id_tor, t.inicio, false, "Mayores", "M", "Electronico"});
        ASSERT_EQ(placed.result, results::PlacingOutcome::Result::Placed)
            << placed.error.toStdString();
    }

    // Answers the next message window and records its text.
    void answerNext(bool accept = false)
    {
        seams.onNext<shell::FormAten>([this, accept](shell::FormAten& box) {
            messages << box.men();
            (accept ? box.CmdAceMen : box.cmdCerMen)->trigger();
            return box.result();
        });
    }

    QStringList messages;
};

} // namespace testing_support
