// The rules of the tournament and reference-table windows that need no widget.
#include "platform/db/Sql.h"
#include "shell/ModuleState.h"
#include "shell/RecordCaption.h"
#include "support/TempDatabase.h"
#include "tournaments/ReferenceModes.h"
#include "tournaments/RoadRaceCategories.h"
#include "tournaments/TournamentRules.h"
#include "tournaments/TournamentStore.h"

#include <gtest/gtest.h>

using namespace tournaments;

namespace {

Tournament complete()
{
    Tournament t;
    t.nombre = "Copa";
    t.lugar = "CBA";
    t.pais = "ARG";
    t.inicio = "01/03/2024";
    t.fin = "03/03/2024";
    t.organiza = "Org";
    t.fiscaliza = "Fis";
    t.tipo_nivel = "Nacional";
    t.tipo_equipo = "Club";
    t.controlpista = "Electronico";
    t.mayores = true;
    return t;
}

} // namespace

TEST(TournamentKey, FifteenPartsWithFlagsAsBlankDigit)
{
    Tournament t = complete();
    t.sub23 = true;
    EXPECT_EQ(buildTournamentKey(t),
              "ARG-CBA-01/03/2024-03/03/2024-Nacional-Club- 1- 1- 0- 0- 0- 0- 0- 0- 0");

    // Every flag in its place; texts as they stand, nothing trimmed; indoor is no part.
    Tournament all = complete();
    all.pais = " arg ";
    all.tipo_equipo = QString::fromUtf8("Federación Nacional");
    all.mayores = false;
    all.juveniles = all.cadetes = all.preInfantiles = all.wma = true;
    all.pistaCubierta = true;
    EXPECT_EQ(buildTournamentKey(all),
              QString::fromUtf8(" arg -CBA-01/03/2024-03/03/2024-Nacional-Federación Nacional"
                                "- 0- 0- 1- 0- 1- 0- 1- 0- 1"));
    Tournament onlyOne = complete();
    onlyOne.mayores = false;
    onlyOne.otr = true;
    EXPECT_TRUE(buildTournamentKey(onlyOne).endsWith("- 0- 0- 0- 0- 0- 0- 0- 1- 0"));
}

TEST(TournamentKey, BlankTestComparesWithThirtyBlanks)
{
    EXPECT_TRUE(isBlank(""));
    EXPECT_TRUE(isBlank(QString(29, u' ')));
    EXPECT_FALSE(isBlank(QString(30, u' ')));
    EXPECT_TRUE(isBlank("\tCopa")); // a control character sorts before the blank
    EXPECT_FALSE(isBlank("-"));
    EXPECT_FALSE(isBlank("  x"));
}

TEST(TournamentKey, RequiredFieldsAreCheckedInTheirOrder)
{
    // Filling the fields one by one in the checking order always reports the next one.
    Tournament t;
    const std::vector<std::pair<std::function<void(Tournament&)>, const char*>> steps = {
        {[](Tournament& x) { x.nombre = "Copa"; }, "Debe Completar el Nombre"},
        {[](Tournament& x) { x.lugar = "CBA"; }, "Debe Completar el Lugar"},
        {[](Tournament& x) { x.pais = "ARG"; }, "Debe Completar el País"},
        {[](Tournament& x) { x.inicio = "01/03/2024"; }, "Debe Completar la Fecha de Inicio"},
        {[](Tournament& x) { x.fin = "03/03/2024"; }, "Debe Completar la Fecha de Fin"},
        {[](Tournament& x) { x.organiza = "Org"; }, "Debe Completar el organizador"},
        {[](Tournament& x) { x.fiscaliza = "Fis"; }, "Debe Completar el Fiscalizador"},
        {[](Tournament& x) { x.tipo_nivel = "Local"; }, "Debe Completar el Nivel del Torneo"},
        {[](Tournament& x) { x.wma = true; }, "Debe Completar la Categoria"},
        {[](Tournament& x) { x.tipo_equipo = "Club"; }, "Debe Completar el Nivel de Equipo"},
        {[](Tournament& x) { x.controlpista = "Manual"; }, "Debe Completar el Control de pista"},
    };
    t.pistaCubierta = true; // indoor is no category
    for (const auto& [fill, notice] : steps) {
        const auto missing = firstMissingField(t);
        ASSERT_TRUE(missing);
        EXPECT_EQ(missing->notice, QString::fromUtf8(notice));
        fill(t);
    }
    EXPECT_FALSE(firstMissingField(t));
}

TEST(TournamentInput, NameCaseDatesAndCaption)
{
    EXPECT_EQ(nameCase("copa  del SUR"), "Copa  Del Sur");
    EXPECT_EQ(nameCase(" copa del sur"), " copa Del Sur");
    EXPECT_EQ(nameCase(""), "");

    const struct {
        const char* text;
        const char* failure;
    } dates[] = {{"12/03/2024", nullptr},
                 {"1/3/2024", nullptr},
                 {"01/01/1000", nullptr},
                 {"31/02/2024", "El formato de la fecha no es válida"},
                 {"12/03/24", "El formato de la fecha no es válida"},
                 {"abc", "El formato de la fecha no es válida"},
                 {"31/12/0999", "No ha ingresado una fecha válida -Mayor que 01/01/1000"}};
    for (const auto& d : dates) {
        const auto failure = checkDate(d.text);
        EXPECT_EQ(failure.value_or(""), d.failure ? QString::fromUtf8(d.failure) : "") << d.text;
    }
    EXPECT_FALSE(checkEndDate("12/03/2024", "12/03/2024"));
    EXPECT_EQ(checkEndDate("12/03/2024", "11/03/2024").value_or(""),
              "La fecha final debe ser posterior a la de comienzo");
    EXPECT_EQ(checkEndDate("12/03/2024", "xx").value_or(""),
              QString::fromUtf8("El formato de la fecha no es válida"));
    EXPECT_EQ(paddedDate("1/3/2024"), "01/03/2024");
    EXPECT_EQ(paddedDate("31/02/2024"), "31/02/2024");

    EXPECT_EQ(shell::recordCaption("Torneos", 3, 12), "Torneos  3/ 12");
    EXPECT_EQ(shell::recordCaption("Torneos", 1, 1), "Torneos  1/ 1");
    EXPECT_EQ(shell::recordCaption("Torneos", 0, 0), "Torneos");
}

TEST(TournamentRepair, TimingComesFromTheEventKey)
{
    const struct {
        const char* key;
        const char* before;
        const char* after;
    } cases[] = {
        {"K-Mayores-M-100-Electronico-Final_A", "Manual", "Electronico"},
        {"K-Mayores-M-100-Manual-Final_A", "Electronico", "Manual"},
        {"K-Manual-Mayores-M-100-Electronico-Final_A", "", "Manual"}, // "Manual" wins
        {"K-Mayores-M-Salto Alto-Final_A", "Electronico", "Electronico"},
        {"K-Mayores-M-100-MANUAL-Final_A", "Electronico", "Electronico"}, // case counts
    };
    for (const auto& c : cases)
        EXPECT_EQ(timingFromEventKey(c.key, c.before), c.after) << c.key;
}

TEST(ReferenceModes, EachCodeNamesItsTableTitleAndHandedBackColumn)
{
    const struct {
        int code;
        const char* sql;
        const char* title;
        int searchColumn;
        int handBack;
        bool replaces;
        bool upperCase;
    } modes[] = {
        {1, "SELECT * FROM Federacion_Nacional ORDER BY id_fed", "Países", 1, 0, false, true},
        {2, "SELECT * FROM organizador_fiscalizador ORDER BY nombre COLLATE DISPLAY",
         "Organizadores", 1, 0, false, true},
        {3, "SELECT * FROM organizador_fiscalizador ORDER BY nombre COLLATE DISPLAY",
         "Fiscalizadores", 1, 0, false, true},
        {4, "SELECT * FROM lugar ORDER BY nombre COLLATE DISPLAY", "Siglas-Lugares", 1, 0, false,
         true},
        {6, "SELECT * FROM Asociacion ORDER BY id_aso", "Asociaciones", 1, 0, true, true},
        {10, "SELECT * FROM Entrenador ORDER BY nombre COLLATE DISPLAY", "Entrenadores", 0, 0,
         false, false},
        {12, "SELECT Id_Loc, Nombre FROM localidad ORDER BY id_loc", "Localidades", 1, 1, false,
         true},
        {13, "SELECT * FROM Federacion_Provincial ORDER BY id_fed", "Provincias", 1, 1, false,
         true},
        {16, "SELECT * FROM Club ORDER BY id_clu", "Clubes", 1, 0, true, true},
        {25, "SELECT * FROM email ORDER BY nombre COLLATE DISPLAY", "Email", 0, 0, false, false},
        {29, "SELECT * FROM organizador_fiscalizador ORDER BY nombre COLLATE DISPLAY",
         "Organizadores-Fiscalizadores", 1, 0, false, true},
        {32, "SELECT * FROM Ocupacion ORDER BY nombre COLLATE DISPLAY", "Ocupaciones", 0, 0, false,
         true},
        {35, "SELECT * FROM Club ORDER BY id_clu", "Clubes", 1, 0, false, true},
    };
    for (const auto& m : modes) {
        const ReferenceMode* mode = referenceMode(m.code);
        ASSERT_NE(mode, nullptr) << m.code;
        EXPECT_EQ(mode->selectSql(), m.sql) << m.code;
        EXPECT_EQ(mode->title, QString::fromUtf8(m.title)) << m.code;
        EXPECT_EQ(mode->searchColumn, m.searchColumn) << m.code;
        EXPECT_EQ(mode->handBackColumn, m.handBack) << m.code;
        EXPECT_EQ(mode->replaces, m.replaces) << m.code;
        EXPECT_EQ(mode->upperCase, m.upperCase) << m.code;
    }
    EXPECT_EQ(referenceMode(9), nullptr);
    EXPECT_EQ(referenceMode(16)->teamColumn, "Club");
    EXPECT_EQ(referenceMode(7)->teamColumn, "federacionpro");
    EXPECT_TRUE(referenceMode(25)->sends);
}

TEST(ReferenceModes, MailRecipientsOfTheMarkedRows)
{
    const QVariant none;
    // Two marked rows, the last marked one not the last row: the list ends with ";".
    EXPECT_EQ(gatherMailRecipients({{"Ana", "X", "ana@x.org", none},
                                    {"Bea", none, "bea@x.org", none},
                                    {"Ceci", "X", "ceci@x.org", none},
                                    {"Dora", none, "dora@x.org", none}}),
              "ana@x.org;ceci@x.org;");
    // The last row takes no ";"; an empty mark counts but adds nothing.
    EXPECT_EQ(gatherMailRecipients({{"Ana", "X", "ana@x.org", none},
                                    {"Bea", "", "bea@x.org", none},
                                    {"Ceci", "X", "ceci@x.org", none}}),
              "ana@x.org;ceci@x.org");
    // A single marked row takes no ";".
    EXPECT_EQ(gatherMailRecipients({{"Ana", "X", "ana@x.org", none}, {"Bea", none, "b", none}}),
              "ana@x.org");
}

TEST(TournamentRules, AthleteLimitIsDigitsOnly)
{
    for (const char* good : {"", "0", "3", "007", "123456789"})
        EXPECT_FALSE(checkAthleteLimit(good)) << good;
    for (const char* bad : {"tres", "3 ", " 3", "-1", "+2", "1.5", "1234567890", "٣"})
        EXPECT_TRUE(checkAthleteLimit(QString::fromUtf8(bad))) << bad;

    testing_support::TempDatabase db;
    Tournament t;
    t.id_tor = "K";
    t.atletas_x_prueba = "muchos";
    QString error;
    EXPECT_FALSE(writeTournament(t, nullptr, &error));
    EXPECT_EQ(error, QString::fromUtf8("El Total de Atletas por prueba debe ser un número entero"));
    EXPECT_EQ(platform::scalar("SELECT count(*) FROM torneo")->toInt(), 0);
}
