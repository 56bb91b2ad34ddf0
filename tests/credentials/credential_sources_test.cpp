// Where the credentials' athletes come from: the place list, the name and place searches,
// and the tournament (athletes entered through the entry road, gathered by the roster).
#include "CredentialsFixture.h"
#include "credentials/CardAthletes.h"
#include "history/PlaceList.h"
#include "shell/FormBusCom.h"

#include <QLineEdit>
#include <QPushButton>

using namespace credentials;
using namespace credentials_test;

namespace {

class CredentialSources : public CredentialsTest {
protected:
    static void onlyTeams()
    {
        for (const char* table :
             {"Club", "Asociacion", "Federacion_Provincial", "Federacion_Nacional"})
            exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    }
};

QStringList names(const std::optional<CardAthletes>& athletes)
{
    EXPECT_TRUE(athletes);
    QStringList out;
    for (const CardAthlete& a : athletes.value_or(CardAthletes()))
        out << a.nombre;
    return out;
}

} // namespace

TEST_F(CredentialSources, PlaceListIsTheTeamsTableByTableThenTheTwoFixedEntries)
{
    onlyTeams();
    exec("INSERT INTO Club (Id_Clu, nombre) VALUES ('Z', 'ZETA'), ('A', 'ALFA')");
    exec("INSERT INTO Asociacion (Id_Aso, nombre) VALUES ('B', 'BETA')");
    EXPECT_EQ(history::placeList(),
              QStringList({"ALFA", "ZETA", "BETA", "MUNDIALES", "SUDAMERICA"}));

    whenShown([this](FormCre& w) {
        EXPECT_EQ(testing_support::items(w.List_lug),
                  QStringList({"ALFA", "ZETA", "BETA", "MUNDIALES", "SUDAMERICA"}));
        EXPECT_EQ(w.List_lug->currentText(), "SUDAMERICA");
        // Typed letters choose nothing: a place is chosen from the list or the search box.
        w.List_lug->setFocus();
        QTest::keyClicks(w.List_lug, "al");
        EXPECT_EQ(w.List_lug->currentText(), "SUDAMERICA");

        // The red strip opens the list search box, which drives the place box.
        seams.onNext<shell::FormBusCom>([&w](shell::FormBusCom& box) {
            QTest::keyClicks(box.Buscar, "be");
            EXPECT_EQ(w.List_lug->currentText(), "BETA");
            box.Buscar->setText("q");
            EXPECT_EQ(w.List_lug->currentText(), "ALFA") << "no match: the first item";
            box.Buscar->setText("mun");
            return int(QDialog::Accepted);
        });
        w.CmdBusLug->click();
        EXPECT_EQ(w.List_lug->currentText(), "MUNDIALES");
    });
    shell::menuAction("Creden")();

    shell::mod().Idioma_Actual = "Ingles";
    ASSERT_TRUE(
        testing_support::writeTranslations("MUNDIALES,WORLDWIDE\r\nSUDAMERICA,SOUTH AMERICA\r\n"));
    EXPECT_EQ(history::placeList(),
              QStringList({"ALFA", "ZETA", "BETA", "WORLDWIDE", "SOUTH AMERICA"}));
}

TEST_F(CredentialSources, NameSearchFindsTheTextAnywhereInAnyCaseInNameOrder)
{
    exec("DELETE FROM atleta");
    for (const char* name : {"Ramírez Eva", "GÓMEZ Luis", "Ezequiel Sosa", "Diaz Ana", "Ana 100%",
                             "Ana 1000", "O'Brien Juan"})
        athlete(QString("ARG-") + name, QString::fromUtf8(name));

    EXPECT_EQ(names(athletesNamed("ez")),
              QStringList({"Ezequiel Sosa", "GÓMEZ Luis", "Ramírez Eva"}));
    EXPECT_EQ(names(athletesNamed("EZ")), names(athletesNamed("ez")));
    // "%" and "_" are letters like any other; a quote is part of the name.
    EXPECT_EQ(names(athletesNamed("%")), QStringList({"Ana 100%"}));
    EXPECT_EQ(names(athletesNamed("_")), QStringList());
    EXPECT_EQ(names(athletesNamed("o'b")), QStringList({"O'Brien Juan"}));
}

TEST_F(CredentialSources, PlaceSearchTakesTheFirstTeamTableThatHoldsTheName)
{
    onlyTeams();
    exec("INSERT INTO Club (Id_Clu, nombre) VALUES ('CNO', 'Norte'), ('OHI', 'O''Higgins')");
    exec("INSERT INTO Asociacion (Id_Aso, nombre) VALUES ('ANO', 'Norte'), ('ASU', 'Sur')");
    exec("INSERT INTO Federacion_Nacional (Id_Fed, nombre) VALUES ('ARG', 'Argentina')");
    exec("DELETE FROM atleta");
    athlete("ARG-1", "Zapata Club", "falla.gif", "CNO", "ASU");
    athlete("ARG-2", "Abril Asociacion", "falla.gif", "OTR", "ANO");
    athlete("ARG-3", "Bravo Sur", "falla.gif", "OHI", "ASU");

    EXPECT_EQ(names(athletesOfPlace("Norte")), QStringList({"Zapata Club"}));
    EXPECT_EQ(names(athletesOfPlace("NORTE")), QStringList({"Zapata Club"}));
    EXPECT_EQ(names(athletesOfPlace("Sur")), QStringList({"Bravo Sur", "Zapata Club"}));
    EXPECT_EQ(names(athletesOfPlace("O'Higgins")), QStringList({"Bravo Sur"}));
    EXPECT_EQ(names(athletesOfPlace("Argentina")),
              QStringList({"Abril Asociacion", "Bravo Sur", "Zapata Club"}));
    EXPECT_EQ(names(athletesOfPlace("SUDAMERICA")), QStringList());

    exec("DROP TABLE Federacion_Provincial");
    QString error;
    EXPECT_FALSE(athletesOfPlace("Argentina", &error));
    EXPECT_TRUE(error.contains("Federacion_Provincial")) << error.toStdString();
}

TEST_F(CredentialSources, TheTournamentsAthletesAreItsRosterByName)
{
    // Ana in three event types, the relay runners in the relay only, Mario in the other
    // tournament.
    for (const auto& [event, timing] :
         {std::pair{"100", "Electronico"}, {"Largo", ""}, {"Bala", ""}}) {
        entries::EntryRequest r = request(event, timing);
        ASSERT_TRUE(entries::recordEntry(r).written()) << event;
    }
    entries::EntryRequest team = request("Posta 4x100", "Electronico");
    team.athleteKey.clear();
    team.name = "/Eva Sosa/Dora Ruiz/Carla Diaz/Berta Gomez";
    team.sex.clear();
    team.members = {"A5", "A4", "A3", "A2"};
    ASSERT_TRUE(entries::recordEntry(team).written());
    entries::EntryRequest other = request("100", "Electronico");
    other.event.tournament = T2;
    other.athleteKey = "M1";
    other.event.sex = "M";
    other.sex = "M";
    ASSERT_TRUE(entries::recordEntry(other).written());

    EXPECT_EQ(names(athletesOfTournament(T)),
              QStringList({"Ana Perez", "Berta Gomez", "Carla Diaz", "Dora Ruiz", "Eva Sosa"}));
    EXPECT_EQ(names(athletesOfTournament(T2)), QStringList({"Mario Lopez"}));
}
