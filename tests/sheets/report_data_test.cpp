// The report data environment: one query per sheet, grouped into event rows and entrants.
#include "SheetsFixture.h"
#include "sheets/ReportData.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace sheets;
using namespace sheets_fixture;
using platform::report::DataRow;

namespace {

class ReportDataTest : public SheetsTest {
protected:
    DataRow read(const char* command, const QString& key)
    {
        const ReportCommand* c = reportCommand(QString::fromLatin1(command));
        EXPECT_NE(c, nullptr) << command;
        QString error;
        std::optional<DataRow> rows = c ? readCommand(*c, key, &error) : std::nullopt;
        EXPECT_TRUE(rows) << error.toStdString();
        return rows ? *rows : DataRow();
    }
};

// Some columns of each entrant, in order.
QList<QStringList> entrants(const DataRow& group, const QStringList& columns)
{
    QList<QStringList> out;
    for (const DataRow& row : group.children()) {
        QStringList values;
        for (const QString& c : columns)
            values << row.value(c).toString();
        out << values;
    }
    return out;
}

QStringList values(const DataRow& row)
{
    QStringList out;
    for (const QVariant& v : row.values())
        out << v.toString();
    return out;
}

} // namespace

TEST_F(ReportDataTest, AHeatsKeyGivesOneEventRowWithOnlyItsEntrants)
{
    const DataRow root = read("Dat_Vel_x_Tor_Pru", kHeat2);
    ASSERT_EQ(root.children().size(), 1u);
    const DataRow& heat = root.children()[0];
    EXPECT_EQ(heat.columns()->names(),
              (QStringList{"ser_semi_final", "fecha", "Crono", "nombre", "NonTor", "lugar", "pais",
                           "inicio", "fin", "organiza", "fiscaliza", "marca_planilla", "id_pru",
                           "combinada", "hora"}));
    EXPECT_EQ(values(heat),
              (QStringList{"Serie_2", "01/03/2026", "Electronico", "100", "Torneo Nacional", "MDZ",
                           "ARG", "01/03/2026", "02/03/2026", "Club Alfa", "Federacion",
                           "Viento en contra", kHeat2, "", "10.40"}));
    // One lane for both: the declared marks by value, 9.98 before 10.05.
    EXPECT_EQ(entrants(heat, {"NomAtl", "andanivel", "mejor_marca"}),
              (QList<QStringList>{{"Eva Lima", "2", "9.98"}, {"Dora Sosa", "2", "10.05"}}));
    EXPECT_EQ(
        heat.children()[0].columns()->names(),
        (QStringList{"NonTor",    "lugar",       "pais",           "inicio",        "fin",
                     "organiza",  "fiscaliza",   "ser_semi_final", "nombre",        "fecha",
                     "Crono",     "hora",        "marca_planilla", "combinada",     "id_pru",
                     "numero",    "club",        "asociacion",     "federacionpro", "federacionnac",
                     "andanivel", "mejor_marca", "NomAtl",         "Dia",           "Mes",
                     "Año"}));
    EXPECT_EQ(values(heat.children()[0]), (QStringList{"Torneo Nacional",
                                                       "MDZ",
                                                       "ARG",
                                                       "01/03/2026",
                                                       "02/03/2026",
                                                       "Club Alfa",
                                                       "Federacion",
                                                       "Serie_2",
                                                       "100",
                                                       "01/03/2026",
                                                       "Electronico",
                                                       "10.40",
                                                       "Viento en contra",
                                                       "",
                                                       kHeat2,
                                                       "15",
                                                       "CB",
                                                       "A2",
                                                       "P1",
                                                       "ARG",
                                                       "2",
                                                       "9.98",
                                                       "Eva Lima",
                                                       "09",
                                                       "09",
                                                       "2002"}));
}

TEST_F(ReportDataTest, EntrantsFollowPlaceThenLaneByNumberAndAMissingAthleteIsLeftOut)
{
    const struct {
        QString key;
        QList<QStringList> expected; // name, place, lane
    } cases[] = {
        // No places yet: by lane, 10 after 9; ARG-9 has no athlete row.
        {kHeat1, {{"Ana Paz", "", "3"}, {"Carla Gil", "", "9"}, {"Bea Ruiz", "", "10"}}},
        // Places by number: 1, 2, 10.
        {kFinal, {{"Carla Gil", "1", "3"}, {"Bea Ruiz", "2", "2"}, {"Ana Paz", "10", "1"}}},
        // The key is compared whole: Serie_1 does not reach Serie_10 and back.
        {kHeat10, {{"Ana Paz", "", "4"}}},
    };
    for (const auto& c : cases) {
        const DataRow root = read("Dat_Vel_x_Tor_Pru", c.key);
        ASSERT_EQ(root.children().size(), 1u) << c.key.toStdString();
        QList<QStringList> got;
        for (const DataRow& row : root.children()[0].children()) {
            const QVariant place =
                platform::scalar("SELECT puesto FROM velocidad_medio_fondo_fondo_tor_atl "
                                 "WHERE id_pru = ? AND numero = ?",
                                 {c.key, row.value(u"numero")})
                    .value_or(QVariant());
            got << QStringList{row.value(u"NomAtl").toString(), place.toString(),
                               row.value(u"andanivel").toString()};
        }
        EXPECT_EQ(got, c.expected) << c.key.toStdString();
    }
}

TEST_F(ReportDataTest, TheRelaySheetListsTheTeamsByTheirName)
{
    const DataRow root = read("Dat_Pos_x_Tor_Pru", kRelay);
    ASSERT_EQ(root.children().size(), 1u);
    const DataRow& event = root.children()[0];
    EXPECT_EQ(event.value(u"marca_planilla"), "Relevos");
    EXPECT_EQ(event.value(u"Crono"), "Electronico");
    // Declared marks by value; a team with a member missing from the athletes is kept.
    EXPECT_EQ(
        entrants(event, {"NomAtl", "numero", "andanivel", "mejor_marca"}),
        (QList<QStringList>{{"/Dora Sosa/Eva Lima/Ana Paz/Bea Ruiz", "102", "5", "47.90"},
                            {"/Ana Paz/Bea Ruiz/Carla Gil/Sin atleta", "101", "4", "48.10"}}));
    EXPECT_FALSE(event.children()[0].hasColumn(u"Dia"));
    EXPECT_FALSE(event.children()[0].hasColumn(u"Año"));
}

// The results window keeps a combined event's sheet comment in its first entry row alone
// (the others keep an older one or none): the whole event prints under that one comment.
TEST_F(ReportDataTest, CombinedEntrantsPrintUnderTheCommentOfTheEventsFirstEntryRow)
{
    const DataRow root = read("Dat_Com_x_Tor_Pru", kCombined);
    ASSERT_EQ(root.children().size(), 1u);
    EXPECT_EQ(root.children()[0].columns()->names(),
              (QStringList{"nombre", "NomTor", "lugar", "pais", "inicio", "fin", "organiza",
                           "fiscaliza", "id_pru", "marca_planilla"}));
    EXPECT_EQ(root.children()[0].value(u"marca_planilla"), "Grupo A");
    EXPECT_EQ(
        entrants(root.children()[0], {"NomAtl", "mejor_marca"}),
        (QList<QStringList>{{"Carla Gil", "4900"}, {"Bea Ruiz", "5100"}, {"Ana Paz", "5200"}}));
}

// A road-race category's sheet prints the entries its grid shows, stored under its race's
// keys: only those, each key a group of its own; a key without any of them gives none.
TEST_F(ReportDataTest, ShownEntriesOfOtherKeysPrintThoseEntriesAlone)
{
    ShownEntries shown;
    shown.keys = {kHeat2, kHeat1, kFinal};
    shown.entries = {kHeat2 + "|ARG-5", kHeat1 + "|ARG-2", kHeat1 + "|ARG-3"};
    QString error;
    const std::optional<DataRow> root =
        readCommand(*reportCommand(u"Dat_Vel_x_Tor_Pru"), "no-existe", &error, &shown);
    ASSERT_TRUE(root) << error.toStdString();
    // In the sheet's order, by lane: Eva Lima's 2, Carla Gil's 9, Bea Ruiz's 10.
    ASSERT_EQ(root->children().size(), 2u);
    EXPECT_EQ(root->children()[0].value(u"id_pru"), kHeat2);
    EXPECT_EQ(entrants(root->children()[0], {"NomAtl"}), (QList<QStringList>{{"Eva Lima"}}));
    EXPECT_EQ(root->children()[1].value(u"id_pru"), kHeat1);
    EXPECT_EQ(entrants(root->children()[1], {"NomAtl"}),
              (QList<QStringList>{{"Carla Gil"}, {"Bea Ruiz"}}));
}

TEST_F(ReportDataTest, AnEventWithoutEntrantsGivesNoRowsAndEveryCommandRuns)
{
    for (const ReportCommand& c : reportCommands()) {
        QString error;
        const std::optional<DataRow> rows = readCommand(c, "no-existe", &error);
        ASSERT_TRUE(rows) << c.name.toStdString() << ": " << error.toStdString();
        EXPECT_TRUE(rows->children().empty()) << c.name.toStdString();
    }
    QStringList names;
    for (const ReportCommand& c : reportCommands())
        names << c.recordset();
    EXPECT_EQ(names,
              (QStringList{"rsDat_Vel_x_Tor_Pru", "rsDat_Obs_x_Tor_Pru", "rsDat_Sal_Vie_x_Tor_Pru",
                           "rsDat_Sal_x_Tor_Pru", "rsDat_Lan_x_Tor_Pru", "rsDat_Mar_x_Tor_Pru",
                           "rsDat_Pos_x_Tor_Pru", "rsDat_Com_x_Tor_Pru", "rsDat_Pru_Cal_x_Tor_Pru",
                           "rsDat_Mara_x_Tor_Pru", "rsDat_Cro_Cou_x_Tor_Pru"}));
    EXPECT_EQ(reportCommand(u"dat_obs_x_tor_pru")->child, "Dat_Obs");
}

TEST_F(ReportDataTest, SinDatosGivesOneAthleteRow)
{
    QString error;
    const std::optional<DataRow> rows = readSinDatos(&error);
    ASSERT_TRUE(rows) << error.toStdString();
    ASSERT_EQ(rows->children().size(), 1u);
    EXPECT_TRUE(rows->children()[0].hasColumn(u"id_atl"));
}
