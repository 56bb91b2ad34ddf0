// The entry list: golden text of a track meeting, the team columns by the tournament's
// levels, the line rules, a road race's counting, entries recorded through the entry road,
// and the report window's entries mode.
#include "ResultsReportFixture.h"
#include "entries/EntryService.h"
#include "reports/EntryList.h"
#include "reports/EntryListLines.h"
#include "reports/FormRep.h"
#include "reports/ListReports.h"
#include "reports/Register.h"
#include "reports/ReportModes.h"
#include "reports/ReportSource.h"
#include "shell/FormMenWindow.h"
#include "signin/SignedIn.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/FormTor.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>

using namespace reports;

namespace {

// Golden lines: "=" stands for the separator line.
QString golden(std::initializer_list<const char*> lines)
{
    QString text;
    for (const char* line : lines) {
        const QString l = QString::fromUtf8(line);
        text += (l == "=" ? " " + QString(103, u'_') : l) + "\r\n";
    }
    return text;
}

const QString K38(38, u' ');

class EntryListTest : public testing_support::ResultsReportTest {
protected:
    // The track meeting of Paraguay at national level, its programme and its entries:
    // a 100 m with heats (and a final row that is not listed), the same 100 m by hand
    // before heats, relay teams of six and of four, a decathlon, two marathons, a walk
    // with its distance, a high jump in groups; a long jump not in the programme.
    static tournaments::Tournament meeting()
    {
        tournaments::Tournament t = tournament("T1", "Copa Asunción", "PAR", "01/03/2024");
        t.tipo_nivel = "Nacional";
        t.tipo_equipo = "Club";
        t.mayores = true;
        t.Pruebas = "PRUEBAS DEL TORNEO \r\nMAYORES-M-100-ELECTRONICO-\r\nMAYORES-M-100-MANUAL-\r\n"
                    "MAYORES-M-POSTA 4X100-ELECTRONICO-\r\nMAYORES-M-DECATHLON-\r\n"
                    "MAYORES-M-MEDIA MARATHON-ELECTRONICO-\r\nMAYORES-M-MARATHON-ELECTRONICO-\r\n"
                    "MAYORES-M-MARCHA-ELECTRONICO-\r\nMAYORES-F-ALTO-\r\n"
                    "MAYORES-F-400-ELECTRONICO-\r\n";
        return t;
    }
    void fillMeeting()
    {
        tournamentRow(meeting());
        exec("INSERT INTO Asociacion (Id_Aso, nombre) VALUES ('ASU', 'Central'), ('ITA', '')");
        athlete("A1", "Gómez, Juan", "M", "05", "03", "1998");
        athlete("A2", "Benítez, Luis", "M", "17", "11", "2001");
        athlete("A3", "Acosta, Raúl", "M", "02", "02", "2000");
        athlete("A4", QVariant(), "M", "09", "09", "1999");
        athlete("F1", "Duarte, Ana", "F", "21", "06", "2002");
        athlete("F2", "Vera, Sol", "F", "1", "1", "2003");
        for (int i = 1; i <= 10; ++i)
            athlete(QString("R%1").arg(i), QString("Relevo %1").arg(i), "M",
                    QString::number(i).rightJustified(2, '0'), "01", QString::number(1990 + i));

        const QString v = "velocidad_medio_fondo_fondo";
        const QString e = v + "_tor_atl";
        const QString race = "T1-Mayores-M-100-Electronico-";
        eventRow(v, race + "Serie_1", {{"nombre", "100"}});
        eventRow(v, race + "Serie_2", {{"nombre", "100"}});
        eventRow(v, race + "Final_A",
                 {{"nombre", "100"}, {"fecha", "01/03/2024"}, {"hora", "14.30"}});
        entry(e, race + "Serie_1", "T1",
              teams({{"id_atl", "A1"},
                     {"numero", "12"},
                     {"asociacion", "ASU"},
                     {"mejor_marca", "10.50"}}));
        entry(e, race + "Serie_2", "T1",
              teams({{"id_atl", "A2"},
                     {"numero", "7"},
                     {"Club", "ABCDEFGHI"},
                     {"asociacion", "XYZ"},
                     {"federacionnac", QVariant()},
                     {"mejor_marca", "10.40"}}));
        entry(e, race + "Final_A", "T1",
              teams({{"id_atl", "A3"}, {"numero", "30"}, {"mejor_marca", "10.30"}}));
        const QString manual = "T1-Mayores-M-100-Manual-Final_A";
        eventRow(v, manual, {{"nombre", "100"}});
        entry(e, manual, "T1",
              {{"id_atl", "A4"},
               {"numero", "41"},
               {"Club", QVariant()},
               {"asociacion", QVariant()},
               {"federacionpro", QVariant()},
               {"federacionnac", QVariant()}});

        const QString relay = "T1-Mayores-M-Posta 4x100-Electronico-Final_A";
        eventRow("posta", relay, {{"nombre", "Posta 4x100"}, {"fecha", "02/03/2024"}});
        entry("posta_tor_atl", relay, "T1",
              teams({{"id_atl_1", "R7"},
                     {"id_atl_2", "R8"},
                     {"id_atl_3", "R99"}, // no such athlete
                     {"id_atl_4", "R10"},
                     {"numero", "2"},
                     {"Nombre", "/Equipo B"},
                     {"mejor_marca", "41.00"}}));
        entry("posta_tor_atl", relay, "T1",
              teams({{"id_atl_1", "R1"},
                     {"id_atl_2", "R2"},
                     {"id_atl_3", "R3"},
                     {"id_atl_4", "R4"},
                     {"id_atl_5", "R5"},
                     {"id_atl_6", "R6"},
                     {"numero", "1"},
                     {"Nombre", "/Equipo A"},
                     {"asociacion", "ASU"},
                     {"mejor_marca", "40.10"}}));

        entry("combinadas_tor_atl", "T1-Mayores-M-Decathlon", "T1",
              teams({{"id_atl", "A3"},
                     {"numero", "30"},
                     {"asociacion", "ASU"},
                     {"nombre", "Decathlon"},
                     {"mejor_marca", "7500"}}));

        const QString half = "T1-Mayores-M-Media Marathon-Electronico-Final_A";
        const QString full = "T1-Mayores-M-Marathon-Electronico-Final_A";
        eventRow("marathon", half,
                 {{"nombre", "Media Marathon"}, {"fecha", "02/03/2024"}, {"hora", "07.00"}});
        eventRow("marathon", full, {{"nombre", "Marathon"}});
        entry("marathon_tor_atl", half, "T1",
              teams({{"id_atl", "A2"}, {"numero", "7"}, {"mejor_marca", "1:05:00"}}));
        entry("marathon_tor_atl", full, "T1",
              teams({{"id_atl", "A1"}, {"numero", "12"}, {"mejor_marca", "2:20:00"}}));

        const QString walk = "T1-Mayores-M-Marcha-Electronico-Final_A";
        eventRow("marcha", walk, {{"nombre", "Marcha"}, {"distancia", "5000"}});
        entry("marcha_tor_atl", walk, "T1",
              teams({{"id_atl", "A1"}, {"numero", "12"}, {"mejor_marca", "22:10.00"}}));

        const QString longJump = "T1-Mayores-M-Largo-Final_A";
        eventRow("salto", longJump, {{"nombre", "Largo"}});
        entry("salto_tor_atl", longJump, "T1", teams({{"id_atl", "A1"}, {"numero", "12"}}));

        const QString jump = "T1-Mayores-F-Alto-";
        eventRow("salto", jump + "Serie_1", {{"nombre", "Alto"}});
        eventRow("salto", jump + "Serie_2", {{"nombre", "Alto"}});
        eventRow("salto", jump + "Final_A", {{"nombre", "Alto"}, {"fecha", "02/03/2024"}});
        entry("salto_tor_atl", jump + "Serie_1", "T1",
              teams({{"id_atl", "F1"}, {"numero", "5"}, {"mejor_marca", "1.70"}}));
        entry("salto_tor_atl", jump + "Serie_2", "T1",
              teams({{"id_atl", "F2"}, {"numero", "6"}, {"mejor_marca", "1.75"}}));
        entry("salto_tor_atl", jump + "Final_A", "T1",
              teams({{"id_atl", "F2"}, {"numero", "6"}, {"mejor_marca", "1.75"}}));
    }

    static EntryListText listOf(const tournaments::Tournament& t,
                                const QString& profile = "Administrador")
    {
        return entryListReport({t, profile, {}});
    }
};

TEST_F(EntryListTest, TrackMeetingListsEachEventOfTheProgrammeWithItsEntrants)
{
    fillMeeting();
    QStringList progress;
    const EntryListText list =
        entryListReport({meeting(), "Administrador", [&](const QString& p) { progress << p; }});
    EXPECT_EQ(list.error, "");
    const QString expected = golden({
        "  Mayores-M",
        "=",
        "     100 Electronico : Mayores-M",
        "                                      Fecha: 01/03/2024 Hora: 14.30",
        "=",
        " 1    7    Benítez, Luis                          17/11/2001  ABCDEFGHI Sin Datos    "
        "FPC          10.40       ",
        " 2    12   Gómez, Juan                            05/03/1998  CLU     Central      FPC   "
        "  PAR     10.50       ",
        "",
        "=",
        "     100 Manual : Mayores-M",
        "                                      ",
        "=",
        " 1    41                                          09/09/1999" // then every cell empty
        "                                           ",
        "",
        "=",
        "     Posta 4x100 Electronico : Mayores-M",
        "                                      ",
        "=",
        " 1    1    ",
        "Relevo 1 01/01/1991-Relevo 2 02/01/1992",
        ".           Relevo 3 03/01/1993-Relevo 4 04/01/1994 ",
        ".           Relevo 5 05/01/1995 ",
        ".           Relevo 6 06/01/1996 ",
        ".                                                . CLU     Central      FPC     PAR     "
        "40.10       ",
        " 2    2    ",
        "Relevo 7 07/01/1997-Relevo 8 08/01/1998",
        ".            //-Relevo 10 10/01/2000 ",
        ".                                                . CLU             FPC     PAR     "
        "41.00       ",
        "",
        "=",
        "     Decathlon : Mayores-M",
        "                                      ",
        "=",
        " 1    30   Acosta, Raúl                           02/02/2000  CLU     Central      FPC   "
        "  PAR     7500        ",
        "",
        "=",
        "     Media Marathon Electronico : Mayores-M",
        "                                      Fecha: 02/03/2024 Hora: 07.00",
        "=",
        " 1    7    Benítez, Luis                          17/11/2001  CLU             FPC     "
        "PAR     1:05:00     ",
        "",
        "=",
        "     Marathon Electronico : Mayores-M",
        "                                      ",
        "=",
        " 1    12   Gómez, Juan                            05/03/1998  CLU             FPC     "
        "PAR     2:20:00     ",
        "",
        "=",
        "     Marcha 5000 MTS Electronico : Mayores-M",
        "                                      ",
        "=",
        " 1    12   Gómez, Juan                            05/03/1998  CLU             FPC     "
        "PAR     22:10.00    ",
        "",
        "  Mayores-F",
        "=",
        "     Alto : Mayores-F",
        "                                      ",
        "=",
        " 1    6    Vera, Sol                              1 /1 /2003  CLU             FPC     "
        "PAR     1.75        ",
        " 2    5    Duarte, Ana                            21/06/2002  CLU             FPC     "
        "PAR     1.70        ",
        "",
    });
    EXPECT_EQ(list.text, expected);
    EXPECT_EQ(list.male, 9) << "a relay team counts once";
    EXPECT_EQ(list.female, 2);
    EXPECT_TRUE(progress.contains("Mayores - M - Marcha ")) << progress.join('|').toStdString();

    // Without the administrator's profile the walk is not offered among the events.
    EXPECT_FALSE(listOf(meeting(), "Limitado").text.contains("Marcha"));
}

TEST_F(EntryListTest, TeamColumnsFollowTheTournamentsCountryAndLevels)
{
    tournamentRow(meeting());
    exec("INSERT INTO Asociacion (Id_Aso, nombre) VALUES ('ASU', 'Central'), ('ITA', '')");
    athlete("A1", "Gómez, Juan", "M", "05", "03", "1998");
    const QString key = "T1-Mayores-M-100-Electronico-Final_A";
    eventRow("velocidad_medio_fondo_fondo", key, {{"nombre", "100"}});
    entry("velocidad_medio_fondo_fondo_tor_atl", key, "T1",
          teams({{"id_atl", "A1"}, {"numero", "12"}, {"mejor_marca", "10.50"}}));

    // Up to the club, at the 63rd character.
    const QString head = " 1    12   Gómez, Juan" + QString(27, u' ') + " 05/03/1998  ";
    ASSERT_EQ(head.size(), 62);
    const struct {
        const char* country;
        const char* level;
        const char* teamLevel;
        const char* association;
        const char* tail; // from the club on
    } cases[] = {
        {"PAR", "Nacional", "Club", "ASU", "CLU     Central      FPC     PAR     10.50       "},
        {"PAR", "Nacional", "Club", "ITA", "CLU     Sin Datos    FPC     PAR     10.50       "},
        {"PAR", "Nacional", "Club", "XYZ", "CLU     Sin Datos    FPC     PAR     10.50       "},
        {"PAR", "Sudamericano", "Club", "ASU", "CLU     ASU     FPC     PAR     10.50       "},
        {"PAR", "Iberoamericano", "Club", "ASU", "CLU     ASU     FPC     PAR     10.50       "},
        {"ARG", "Nacional", "Club", "ASU", "CLU     ASU     FPC     PAR     10.50       "},
        {"PAR", "Sudamericano", "Federación Nacional", "ASU", "      PAR     10.50       "},
        {"PAR", "Sudamericano", "FEDERACIÓN PROVINCIAL", "ASU", "    FPC     PAR     10.50       "},
        {"PAR", "Nacional", "Asociación", "ASU", "  Central      FPC     PAR     10.50       "},
        // Without its accent the text names no level: every column stays.
        {"PAR", "Nacional", "Asociacion", "ASU",
         "CLU     Central      FPC     PAR     10.50       "},
    };
    for (const auto& c : cases) {
        exec("UPDATE torneo SET pais = ?, tipo_nivel = ?, tipo_equipo = ?",
             {c.country, c.level, c.teamLevel});
        exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET asociacion = ?", {c.association});
        tournaments::Tournament t = meeting();
        t.pais = c.country;
        const QStringList lines = listOf(t).text.split("\r\n");
        ASSERT_GE(lines.size(), 6);
        EXPECT_EQ(lines[5], head + c.tail) << c.country << ' ' << c.level << ' ' << c.teamLevel;
    }
    EXPECT_EQ(QString(head + cases[3].tail).size(), 106) << "a line whose cells all fit";
}

TEST_F(EntryListTest, LineRules)
{
    const struct {
        const char* timing;
        std::optional<QString> distance;
        const char* expected;
    } titles[] = {
        {"Electronico", QString("5000"), "     Marcha 5000 MTS Electronico : Mayores-M\r\n"},
        {"Electronico", QString(), "     Marcha  MTS Electronico : Mayores-M\r\n"},
        {"Manual", std::nullopt, "     Marcha Manual : Mayores-M\r\n"},
        {"", QString("5000"), "     Marcha : Mayores-M\r\n"}, // untimed: no distance
    };
    for (const auto& t : titles)
        EXPECT_EQ(entryEventTitle("Marcha", t.timing, t.distance, "Mayores", "M"), t.expected);
    EXPECT_EQ(entryDateLine(""), K38 + "\r\n");

    const struct {
        const char* category;
        const char* timing;
        bool roadRace;
        const char* key;
    } keys[] = {
        {"Mayores", "Electronico", false, "MAYORES-M-100-ELECTRONICO-"},
        {"Mayores", "", false, "MAYORES-M-100-"},
        {"F-General", "Manual", true, "-100-MANUAL-"},
        {"F-General", "", true, "F-GENERAL-M-100-"},
    };
    for (const auto& k : keys)
        EXPECT_EQ(programmeKey(k.category, "M", "100", k.timing, k.roadRace), k.key);

    const struct {
        bool roadRace;
        const char* category;
        bool counted;
    } counting[] = {{false, "U20", true},       {true, "F-General", true},
                    {true, "M-Especial", true}, {true, "F-35-39", false},
                    {true, "f-general", false}, {true, "Mayores", false}};
    for (const auto& c : counting)
        EXPECT_EQ(countsParticipant(c.roadRace, c.category), c.counted) << c.category;

    // Texts longer than their cells are written whole.
    EntryCells cells{"10000", "12345", {"CLUBLARGO", " ", "FP", "PAR"}, cell("10.5", 11)};
    EXPECT_EQ(entryLine(cells, {QString(40, u'x'), "1", "2", "1999"}),
              " 10000 12345 " + QString(40, u'x') +
                  " 1 /2 /1999  CLUBLARGO   FP PAR 10.5        \r\n");
}

TEST_F(EntryListTest, TranslatedInterfaceShowsTranslatedTitlesButSearchesSpanishKeys)
{
    fillMeeting();
    ASSERT_TRUE(testing_support::writeTranslations(
        "Mayores,Seniors\r\nElectronico,Electronic\r\nMarcha,Walk\r\nAlto,High jump\r\n"));
    shell::mod().Idioma_Actual = "Ingles";
    QStringList titles;
    for (const QString& line : listOf(meeting()).text.split("\r\n"))
        if (line.startsWith("  Seniors") || line.startsWith("     Walk") ||
            line.startsWith("     High"))
            titles << line;
    EXPECT_EQ(titles, QStringList({"  Seniors-M", "     Walk 5000 MTS Electronic : Seniors-M",
                                   "  Seniors-F", "     High jump : Seniors-F"}));
}

TEST_F(EntryListTest, RoadRaceCountsOnlyTheGeneralAndSpecialClasses)
{
    fillRoadRace();
    const EntryListText list = listOf(roadRace());
    EXPECT_EQ(list.error, "");
    QStringList categories;
    for (const QString& line : list.text.split("\r\n"))
        if (line.startsWith("  F-") || line.startsWith("  M-"))
            categories << line;
    EXPECT_EQ(categories, QStringList({"  F-General-F", "  F-30-34-F", "  F-35-39-F", "  F-Unica-F",
                                       "  F-Especial-F"}));
    EXPECT_TRUE(list.text.startsWith(golden({
        "  F-General-F",
        "=",
        "     10 kms Marathon Electronico : F-General-F",
        "                                      Fecha: 05/05/2024 Hora: 08.00",
        "=",
        " 1    101  Wanda Ruiz                             01/01/1987    ROS     FPS     ARG    "
        "             ",
        " 2    102  Xena Paz                               02/02/1988    ROS     FPS     ARG    "
        "             ",
        " 3    103  Yola Sosa                              03/03/1991    ROS     FPS     ARG    "
        "             ",
        "",
        "  F-30-34-F",
        "=",
        "     10 kms Marathon Electronico : F-30-34-F",
        K38.toUtf8().constData(),
        "=",
        " 1    103  Yola Sosa                              03/03/1991    ROS     FPS     ARG    "
        "             ",
        "",
    })));
    EXPECT_EQ(list.female, 4) << "three general and one special entry";
    EXPECT_EQ(list.male, 0);
}

// Entries recorded through the entry road appear in the list, relay teams with their
// members.
TEST_F(EntryListTest, EntriesRecordedThroughTheEntryRoadAreListed)
{
    tournaments::Tournament t = meeting();
    t.Pruebas = "PRUEBAS DEL TORNEO \r\n";
    tournamentRow(t);
    athlete("A1", "Gómez, Juan", "M", "05", "03", "1998");
    athlete("A2", "Benítez, Luis", "M", "17", "11", "2001");
    for (int i = 1; i <= 4; ++i)
        athlete(QString("R%1").arg(i), QString("Relevo %1").arg(i), "M", "01", "01", "1995");
    exec("INSERT INTO Asociacion (Id_Aso, nombre) VALUES ('ASU', 'Central')");

    const auto request = [&](const QString& event) {
        entries::EntryRequest r;
        r.event = {"T1", "Mayores", "M", event, "Electronico", true};
        entries::fillFromTournament(r, t);
        r.profile = "Administrador";
        r.club = "CLU";
        r.asociacion = "ASU";
        r.federacionpro = "FPC";
        r.federacionnac = "PAR";
        r.age = "25";
        r.sex = "M";
        return r;
    };
    for (const auto& [key, name, bib, mark] :
         {std::tuple{"A1", "Gómez, Juan", "12", "10.50"}, {"A2", "Benítez, Luis", "7", "10.40"}}) {
        entries::EntryRequest r = request("100");
        r.athleteKey = key;
        r.name = name;
        r.bib = bib;
        r.mark = mark;
        r.notices = false;
        ASSERT_TRUE(entries::recordEntry(r).written()) << key;
    }
    entries::EntryRequest relay = request("Posta 4x100");
    relay.name = "/Relevo 1/Relevo 2/Relevo 3/Relevo 4";
    relay.sex.clear();
    relay.bib = "3";
    relay.mark = "41.00";
    relay.members = {"R1", "R2", "R3", "R4"};
    relay.notices = false;
    ASSERT_TRUE(entries::recordEntry(relay).written());

    t.Pruebas = tournaments::storedProgramme("T1").value_or(QString());
    const EntryListText list = listOf(t);
    EXPECT_EQ(list.error, "");
    EXPECT_EQ(list.text, golden({
                             "  Mayores-M",
                             "=",
                             "     100 Electronico : Mayores-M",
                             K38.toUtf8().constData(),
                             "=",
                             " 1    7    Benítez, Luis                          17/11/2001  CLU    "
                             " Central      FPC     PAR     10.40       ",
                             " 2    12   Gómez, Juan                            05/03/1998  CLU    "
                             " Central      FPC     PAR     10.50       ",
                             "",
                             "=",
                             "     Posta 4x100 Electronico : Mayores-M",
                             K38.toUtf8().constData(),
                             "=",
                             " 1    3    ",
                             "Relevo 1 01/01/1995-Relevo 2 01/01/1995",
                             ".           Relevo 3 01/01/1995-Relevo 4 01/01/1995 ",
                             ".                                                . CLU     Central "
                             "     FPC     PAR     41.00       ",
                             "",
                         }));
    EXPECT_EQ(list.male, 3);
}

// The report window's entries mode, as the entries window opens it.
class EntryListWindowTest : public EntryListTest {
protected:
    void SetUp() override
    {
        EntryListTest::SetUp();
        men.load();
        registerWindows();
    }
    void TearDown() override
    {
        tournaments::unloadFormTor();
        EntryListTest::TearDown();
    }
    struct Opener : ReportSource {
        QString caption() const override { return "Inscripciones Copa Asunción"; }
        QString category() const override { return "Mayores"; }
        QString sex() const override { return "M"; }
    };
    // "Crear informes" in mode 2; the report text.
    QString createReport()
    {
        tournaments::formTor().cmdnacional->click();
        EXPECT_TRUE(tournaments::currentTournament().exists);
        QString text;
        seams.onNext<FormRep>([&](FormRep& w) {
            w.CmdGen->trigger();
            text = w.reportText();
            w.reject();
            return w.result();
        });
        Opener opener;
        openReportWindow(Entries, &opener);
        return text;
    }
    shell::FormMenWindow men;
};

TEST_F(EntryListWindowTest, CreateWritesTheTitleTheListsAndTheTotals)
{
    fillMeeting();
    signin::resetSignedIn(); // the walk is not offered without the administrator's profile
    const QString report = createReport();
    const QString title = "\r\nINSCRIPCIONES DEL Copa Asunción   \r\n\r\n";
    EXPECT_TRUE(report.startsWith(title)) << report.left(200).toStdString();
    const QString totals = "\r\n\r\n     TOTAL DE PARTICIPANTES: \r\n\r\n" + QString(35, u' ') +
                           "M:  8\r\n\r\n" + QString(35, u' ') + "F:  2\r\n\r\n";
    EXPECT_TRUE(report.endsWith(
        " 2    5    Duarte, Ana                            21/06/2002  CLU             FPC     "
        "PAR     1.70        \r\n\r\n" +
        totals))
        << report.right(400).toStdString();
    EXPECT_FALSE(report.contains("Marcha"));
    EXPECT_TRUE(QFile::exists(shell::mod().Ruta_Base + "inscripcion.RTF"));
    EXPECT_EQ(previews.size(), 1u);
}

TEST_F(EntryListWindowTest, EmptyProgrammeGivesTheTitleBlockAndZeroTotals)
{
    tournaments::Tournament t = meeting();
    t.Pruebas.clear();
    tournamentRow(t);
    const QString report = createReport();
    EXPECT_TRUE(report.endsWith("        \r\n\r\n\r\n     TOTAL DE PARTICIPANTES: \r\n\r\n" +
                                QString(35, u' ') + "M:  0\r\n\r\n" + QString(35, u' ') +
                                "F:  0\r\n\r\n"))
        << report.toStdString();
    EXPECT_FALSE(report.contains("Mayores"));
}

} // namespace
