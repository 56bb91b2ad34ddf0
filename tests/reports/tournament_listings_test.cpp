// The tournament window's listings: the loaded tournaments, the participations of a
// tournament's athletes by team and its siglas.
#include "ReportsFixture.h"
#include "reports/FormRep.h"
#include "reports/RecordCounter.h"
#include "reports/Register.h"
#include "reports/TournamentAthletes.h"
#include "reports/TournamentListing.h"
#include "shell/FormMenWindow.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/FormTor.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPushButton>

using namespace reports;

namespace {

const QString kSeparator = " " + QString(103, u'_') + "\r\n";

class TournamentListingsTest : public testing_support::ReportsTest {
protected:
    // A tournament row: its seven category flags in the block's order (U23 ... U12).
    static void tournamentRow(const QString& id, const QString& name, const QString& place,
                              const QString& start, const QString& end, const QString& kind,
                              const QVariantList& flags, const QVariant& male,
                              const QVariant& female, const QString& teamLevel = "Club")
    {
        exec("INSERT INTO torneo (id_tor, nombre, lugar, pais, inicio, fin, organiza, fiscaliza, "
             "sub_23, mayores, juveniles, menores, cadetes, Infantiles, pre_infantiles, "
             "total_masculino, total_femenino, tipo_nivel, tipo_equipo, Automatico) "
             "VALUES (?,?,?,'ARG',?,?,'Org','Fis',?,?,?,?,?,?,?,?,?,'Nacional',?,?)",
             QVariantList{id, name, place, start, end} + flags +
                 QVariantList{male, female, teamLevel, kind});
    }
};

TEST_F(TournamentListingsTest, LoadedTournamentsComeByStartDate)
{
    const QVariantList none(7, QVariant());
    tournamentRow("T1", "Gran Premio", "MZA", "15/03/2024", "16/03/2024", "X",
                  {"-", "X", "-", "-", "-", "-", "X"}, 0, 0);
    tournamentRow("M1", "Marca a mano", "ROS", "01/12/2023", "01/12/2023", "-", none, 1, 0);
    tournamentRow("T2", "Copa Norte", "CBA", "10/11/2023", "12/11/2023", "X",
                  {"X", "X", "X", "X", "X", "X", "-"}, 120, 95);
    tournamentRow("M2", "Otra marca", "ROS", "01/01/2020", "01/01/2020", "-", none, 0, 1);
    tournamentRow("T3", "Torneo Sur", "ROS", "02/01/2024", "02/01/2024", "X", none, QVariant(),
                  QVariant());

    const ListingText listing = loadedTournaments();
    EXPECT_EQ(listing.error, "");
    const auto block = [](const char* first, const char* level, const char* flags,
                          const char* totals) {
        QString b = QString::fromUtf8(first) + "\r\n    Nivel: " + level +
                    "\r\n    Equipo: Club\r\n    Organiza/Fiscaliza: Org/Fis\r\n    Categorias\r\n";
        const char* labels[] = {"U23: ", "Mayores: ", "U20: ", "U18: ", "U16: ", "U14:  ", "U12: "};
        for (int i = 0; i < 7; ++i)
            b += QString("    ") + labels[i] + flags[i] + "\r\n";
        return b + "        Total de Participantes:        M: " + totals + "\r\n\r\n\r\n";
    };
    EXPECT_EQ(listing.text, block("  1       Torneo: Copa Norte CBA  10/11/2023-12/11/2023",
                                  "Nacional", "XXXXXX-", "120 / F: 95") +
                                block("  2       Torneo: Torneo Sur ROS  02/01/2024-02/01/2024",
                                      "Nacional", "-------", "- / F: -") +
                                block("  3       Torneo: Gran Premio MZA  15/03/2024-16/03/2024",
                                      "Nacional", "-X----X", "0 / F: 0") +
                                " Total de Torneos:  3\r\n");
    EXPECT_EQ(listing.lastNumber, 3);

    // Labels are translated, values are not.
    ASSERT_TRUE(testing_support::writeTranslations("Torneo:,Tournament:\r\nNivel:,Level:\r\n"));
    shell::mod().Idioma_Actual = "Ingles";
    EXPECT_TRUE(loadedTournaments().text.startsWith(
        "  1       Tournament: Copa Norte CBA  10/11/2023-12/11/2023\r\n    Level: Nacional\r\n"));
}

// Every label of the block is the program's translation in English and in Portuguese; the
// stored values stay as they are.
TEST_F(TournamentListingsTest, EveryLabelIsTranslatedWithTheShippedLines)
{
    tournamentRow("T1", "Copa Norte", "CBA", "10/11/2023", "12/11/2023", "X",
                  {"X", "X", "-", "-", "-", "X", QVariant()}, 120, 95);
    ASSERT_TRUE(testing_support::useShippedTranslations());
    const std::pair<const char*, QStringList> listings[] = {
        {"Ingles",
         {"  1       Competition: Copa Norte CBA  10/11/2023-12/11/2023", "    Level: Nacional",
          "    Team: Club", "    Organiser/Sanctioning body: Org/Fis", "    Categories",
          "    U23: X", "    Seniors: X", "    U20: -", "    U18: -", "    U16: -", "    U14: X",
          "    U12: -", "        TOTAL PARTICIPANTS:        M: 120 / F: 95", "", "",
          " Total Competitions:  1", ""}},
        {"Portugues",
         {QString::fromUtf8("  1       Competição: Copa Norte CBA  10/11/2023-12/11/2023"),
          QString::fromUtf8("    Nível: Nacional"), "    Equipe: Club",
          "    Organiza/Fiscaliza: Org/Fis", "    Categorias", "    Sub-23: X", "    Adultos: X",
          "    Sub-20: -", "    Sub-18: -", "    Sub-16: -", "    Sub-14: X", "    Sub-12: -",
          "        TOTAL DE PARTICIPANTES:        M: 120 / F: 95", "", "",
          QString::fromUtf8(" Total de Competições:  1"), ""}},
    };
    for (const auto& [language, lines] : listings) {
        shell::mod().Idioma_Actual = language;
        EXPECT_EQ(loadedTournaments().text.split("\r\n"), lines) << language;
    }
}

TEST_F(TournamentListingsTest, TenthBlockStandsOneColumnFurtherAndNoTournamentWritesNothing)
{
    EXPECT_EQ(loadedTournaments().text, "") << "not even the count";
    const QVariantList none(7, QVariant());
    tournamentRow("M1", "Marca a mano", "ROS", "01/12/2023", "01/12/2023", "-", none, 1, 0);
    EXPECT_EQ(loadedTournaments().text, "") << "pseudo tournaments are never listed";

    for (int i = 1; i <= 10; ++i)
        tournamentRow(QString("T%1").arg(i), "Copa", "CBA",
                      QString("%1/01/2024").arg(i, 2, 10, QChar('0')), "31/01/2024", "X", none,
                      QVariant(), QVariant());
    const QStringList lines = loadedTournaments().text.split("\r\n");
    ASSERT_EQ(lines.size(), 10 * 15 + 2);
    EXPECT_EQ(lines[8 * 15], "  9       Torneo: Copa CBA  09/01/2024-31/01/2024");
    EXPECT_EQ(lines[9 * 15], "  10       Torneo: Copa CBA  10/01/2024-31/01/2024");
    EXPECT_EQ(lines[150], " Total de Torneos:  10");
}

class TournamentAthletesTest : public TournamentListingsTest {
protected:
    void SetUp() override
    {
        TournamentListingsTest::SetUp();
        const QVariantList none(7, QVariant());
        tournamentRow("T1", "Copa Norte", "CBA", "10/11/2023", "12/11/2023", "X", none, 0, 0);
        tournamentRow("T2", "Otra Copa", "CBA", "10/11/2024", "12/11/2024", "X", none, 0, 0);
        exec("INSERT INTO Club (Id_Clu, nombre) VALUES ('CLA', 'Club Norte'), ('CLB', 'Club Sur'), "
             "('CLC', 'Club Tres'), ('CLD', '')");
        exec("INSERT INTO Asociacion (Id_Aso, nombre) VALUES ('ASU', 'Central')");
        exec("INSERT INTO Federacion_Provincial (Id_Fed, nombre) VALUES ('FPC', 'Capital')");
        exec("INSERT INTO Federacion_Nacional (Id_Fed, nombre) VALUES ('PAR', 'Paraguay')");
        const struct {
            const char* id;
            const char* name;
            const char* sex;
            const char* club;
            QVariant day, month, year, photo;
        } athletes[] = {
            {"P1", "Zapata, Ana", "F", "CLA", "05", "03", "1998", "Falla.gif"},
            {"P2", "Alonso, Beto", "M", "CLA", "17", "11", "2001", "P2.jpg"},
            {"P3", "Castro, Eva", "F", "CLA", "01", "01", "2000", QVariant()},
            {"P4", "Díaz, Ugo", "M", "CLB", QVariant(), QVariant(), QVariant(), "falla.gif"},
            {"P5", "Relevo, Solo", "M", "CLA", "01", "01", "2000", QVariant()},
            {"P6", "Otro, Torneo", "M", "CLA", "01", "01", "2000", QVariant()},
            {"P7", "Ñandú, Leo", "M", "ZZZ", "02", "02", "2002", QVariant()},
            // A code is looked up as it is, never as a pattern.
            {"P8", "Pérez, Mia", "F", "C%", "03", "03", "2003", QVariant()},
            {"P9", "Sosa, Ivo", "M", "CLD", "04", "04", "2004", QVariant()},
        };
        for (const auto& a : athletes)
            exec("INSERT INTO atleta (id_atl, nombre, sexo, Club, asociacion, federacionpro, "
                 "federacionnac, Dia, Mes, \"Año\", foto) VALUES "
                 "(?,?,?,?,'ASU','FPC','PAR',?,?,?,?)",
                 {a.id, a.name, a.sex, a.club, a.day, a.month, a.year, a.photo});
        const struct {
            const char* table;
            const char* athlete;
            QVariant bib;
            const char* event;
        } entries[] = {
            {"velocidad_medio_fondo_fondo_tor_atl", "P1", "5", "100"},
            {"marcha_tor_atl", "P1", "21", "Marcha"},
            {"salto_tor_atl", "P2", QVariant(), "Largo"},
            {"velocidad_medio_fondo_fondo_tor_atl", "P2", "8", "100"},
            {"combinadas_tor_atl", "P3", "30", "Decathlon"},
            {"lanzamiento_tor_atl", "P4", "40", "Bala"},
            {"lanzamiento_tor_atl", "P4", "40", "Disco"},
            {"Campo_a_Traves_tor_atl", "P7", QVariant(), "Campo a Traves"},
            {"marathon_tor_atl", "P8", "9", "Marathon"},
            {"prueba_de_calle_tor_atl", "P9", "77", "Pruebas Calle"},
        };
        for (const auto& e : entries)
            exec(QString("INSERT INTO %1 (id_pru, id_atl, id_tor, numero) VALUES (?,?,'T1',?)")
                     .arg(e.table),
                 {QString("T1-Mayores-X-%1-Final_A").arg(e.event), e.athlete, e.bib});
        exec("INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_atl, id_tor, numero) "
             "VALUES ('T2-Mayores-M-100-Final_A', 'P6', 'T2', '3')");
        exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, numero) "
             "VALUES ('T1-Mayores-M-Posta 4x100-Final_A', 'T1', 'P5', '50')");
    }
};

TEST_F(TournamentAthletesTest, ParticipationsListEachAthleteOnceUnderItsTeam)
{
    const ListingText listing = tournamentAthletes("T1", TournamentAthletesKind::Participations);
    EXPECT_EQ(listing.error, "");
    const QString codes = " ASU     FPC     PAR  ";
    EXPECT_EQ(listing.text,
              "\r\n             / 1 / C%            :  NO SE ENCONTRO EL NOMBRE \r\n" + kSeparator +
                  " 1   9    Pérez, Mia                             P8                   F "
                  "03/03/2003 C%     " +
                  codes +
                  "\r\n\r\n"
                  "\r\n             / 2 / CLA           : Club Norte\r\n" +
                  kSeparator +
                  " 1   30   Castro, Eva                            P3                   F "
                  "01/01/2000 CLA    " +
                  codes +
                  "\r\n\r\n"
                  " 2   21   Zapata, Ana                            P1                   F "
                  "05/03/1998 CLA    " +
                  codes +
                  "*\r\n\r\n"
                  " 3   8    Alonso, Beto                           P2                   M "
                  "17/11/2001 CLA    " +
                  codes +
                  "\r\n\r\n"
                  "\r\n             / 3 / CLB           : Club Sur\r\n" +
                  kSeparator +
                  " 1   40   Díaz, Ugo                              P4                   M "
                  "  /  /     CLB    " +
                  codes +
                  "*\r\n\r\n"
                  "\r\n             / 4 / CLD           :  NO SE ENCONTRO EL NOMBRE \r\n" +
                  kSeparator +
                  " 1   77   Sosa, Ivo                              P9                   M "
                  "04/04/2004 CLD    " +
                  codes +
                  "\r\n\r\n"
                  "\r\n             / 5 / ZZZ           :  NO SE ENCONTRO EL NOMBRE \r\n" +
                  kSeparator +
                  " 1        Ñandú, Leo                             P7                   M "
                  "02/02/2002 ZZZ    " +
                  codes +
                  "\r\n\r\n"
                  "\r\n\r\n TOTAL DE ATLETAS:  7\r\n");

    // Twelve athletes: the total reads a blank, the label, two blanks and 12.
    for (int i = 1; i <= 5; ++i) {
        exec("INSERT INTO atleta (id_atl, nombre, sexo, Club) VALUES (?, ?, 'M', 'CLA')",
             {QString("N%1").arg(i), QString("Nuevo %1").arg(i)});
        exec("INSERT INTO marcha_tor_atl (id_pru, id_atl, id_tor) VALUES (?, ?, 'T1')",
             {QString("T1-Mayores-M-Marcha-Final_A"), QString("N%1").arg(i)});
    }
    EXPECT_TRUE(tournamentAthletes("T1", TournamentAthletesKind::Participations)
                    .text.endsWith("\r\n\r\n TOTAL DE ATLETAS:  12\r\n"));
    EXPECT_EQ(tournamentAthletes("T9", TournamentAthletesKind::Participations).text, "")
        << "a tournament without entries writes nothing";
}

TEST_F(TournamentAthletesTest, SiglasListTheHeadersAlone)
{
    EXPECT_EQ(tournamentAthletes("T1", TournamentAthletesKind::Siglas).text,
              "\r\n             / 1 / C%            :  NO SE ENCONTRO EL NOMBRE \r\n"
              "\r\n             / 2 / CLA           : Club Norte\r\n"
              "\r\n             / 3 / CLB           : Club Sur\r\n"
              "\r\n             / 4 / CLD           :  NO SE ENCONTRO EL NOMBRE \r\n"
              "\r\n             / 5 / ZZZ           :  NO SE ENCONTRO EL NOMBRE \r\n"
              "\r\n\r\n TOTAL DE SIGLAS:  5\r\n");
}

TEST_F(TournamentAthletesTest, TheTeamLevelGroupsAndChoosesTheCodes)
{
    const struct {
        const char* teamLevel;
        const char* header;      // the first header
        const char* zapataCodes; // after the birth date
    } cases[] = {
        {"Club", "             / 1 / C%            :  NO SE ENCONTRO EL NOMBRE ",
         " CLA     ASU     FPC     PAR  *"},
        {"Asociación", "             / 1 / ASU           : Central", " ASU     FPC     PAR  *"},
        {"Federación Provincial", "             / 1 / FPC           : Capital", " FPC     PAR  *"},
        {"FEDERACIÓN NACIONAL", "             / 1 / PAR           : Paraguay", " PAR  *"},
        // Without its accent the text names no level: no groups and no codes.
        {"Asociacion", nullptr, "*"},
    };
    for (const auto& c : cases) {
        exec("UPDATE torneo SET tipo_equipo = ? WHERE id_tor = 'T1'", {c.teamLevel});
        const QStringList lines =
            tournamentAthletes("T1", TournamentAthletesKind::Participations).text.split("\r\n");
        QStringList headers;
        QString zapata;
        for (const QString& line : lines) {
            if (line.startsWith("             / "))
                headers << line;
            if (line.contains("Zapata"))
                zapata = line;
        }
        if (c.header) {
            ASSERT_FALSE(headers.isEmpty()) << c.teamLevel;
            EXPECT_EQ(headers.first(), c.header) << c.teamLevel;
        } else {
            EXPECT_EQ(headers, QStringList()) << c.teamLevel;
        }
        EXPECT_TRUE(zapata.endsWith("05/03/1998" + QString(c.zapataCodes)))
            << c.teamLevel << ": " << zapata.toStdString();
    }
}

} // namespace

namespace {

// The tournament window's "Informes": each report kind writes its listing after the title
// block into its own file.
class TournamentListingsWindowTest : public TournamentAthletesTest {
protected:
    void SetUp() override
    {
        TournamentAthletesTest::SetUp();
        men.load();
        reports::registerWindows();
    }
    void TearDown() override
    {
        tournaments::unloadFormTor();
        TournamentAthletesTest::TearDown();
    }
    shell::FormMenWindow men;
};

TEST_F(TournamentListingsWindowTest, EachReportKindWritesItsListing)
{
    tournaments::formTor().cmdnacional->click(); // the latest first
    tournaments::formTor().CmdSiguiente->trigger();
    ASSERT_EQ(tournaments::currentTournament().id_tor, "T1");
    const struct {
        int kind;
        QString title;
        QString listing;
        const char* file;
    } kinds[] = {
        {0, "INFORME: Torneos Cargados", loadedTournaments().text, "TorneosCargados.RTF"},
        {1, "INFORME: Participaciones de atletas - Copa Norte",
         tournamentAthletes("T1", TournamentAthletesKind::Participations).text, "ListaAtletas.RTF"},
        {2, "INFORME: Siglas del torneo - Copa Norte",
         tournamentAthletes("T1", TournamentAthletesKind::Siglas).text, "ListaSiglas.RTF"},
    };
    for (const auto& k : kinds) {
        seams.onNext<reports::FormRep>([&](reports::FormRep& w) {
            w.List_Rep->setCurrentIndex(k.kind);
            w.CmdGen->trigger();
            EXPECT_EQ(w.reportText(), "\r\n        " + k.title + "\r\n        \r\n" + k.listing);
            w.reject();
            return w.result();
        });
        tournaments::formTor().CmdRep->trigger();
        EXPECT_TRUE(QFile::exists(shell::mod().Ruta_Base + k.file)) << k.file;
    }
    EXPECT_EQ(reports::ContReg(), 2) << "the siglas leave the number after the last group's";
    EXPECT_EQ(seams.unexpectedModals, 0);
}

} // namespace
