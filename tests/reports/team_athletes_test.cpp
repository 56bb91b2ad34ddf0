// The athletes of a team (the athletes window's report): the period, the order by birth
// date, the age-band lines, the athlete data block in both forms, and the report window's
// athletes mode.
#include "ReportsFixture.h"
#include "athletes/FormAtle.h"
#include "athletes/Register.h"
#include "reports/AthleteBlock.h"
#include "reports/FormRep.h"
#include "reports/RecordCounter.h"
#include "reports/Register.h"
#include "reports/ReportModes.h"
#include "reports/TeamAthletes.h"
#include "shell/FormAten.h"
#include "shell/FormMenWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace reports;

namespace {

QString band(const char* label, int dashes, bool trailingBlank = true)
{
    return " " + QString(26, u'-') + " " + label + " " + QString(dashes, u'-') +
           (trailingBlank ? " " : "") + "\r\n";
}
const QString kMayores = band("MAYORES", 78);
const QString kSub23 = band("SUB 23", 78, false);
const QString kU20 = band("U20", 78);
const QString kU12 = band("U12", 68);
const QString kNone = band("SIN CATEGORIA", 68);

class TeamAthletesTest : public testing_support::ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp(); // the clock reads 14/03/2026
        exec("INSERT INTO torneo (id_tor, nombre, inicio, fin, Automatico) VALUES "
             "('T26', 'Copa 2026', '01/02/2026', '02/02/2026', 'X'), "
             "('T25', 'Copa 2025', '20/12/2025', '02/01/2026', 'X'), "
             "('M26', 'Marca a mano', '05/03/2026', '05/03/2026', '-')");
        // "Norte" names a club and an association: the club is meant.
        exec("INSERT INTO Club (Id_Clu, nombre) VALUES ('CLN', 'Norte'), ('OHI', 'O''Higgins')");
        exec("INSERT INTO Asociacion (Id_Aso, nombre) VALUES ('ASN', 'Norte')");
        const struct {
            const char* id;
            const char* name;
            const char* club;
            const char* day;
            const char* month;
            QVariant year;
        } athletes[] = {
            {"B08", "Chico, Ian", "CLN", "03", "03", "2018"},
            {"B10", "Niño, Leo", "CLN", "07", "07", "2016"},
            {"B19", "Junior, Teo", "CLN", "09", "09", "2007"},
            {"B20", "Veinte, Eva", "CLN", "11", "11", "2006"},
            {"B21b", "Medio, Luis", "CLN", "1", "10", "2005"},
            {"B21a", "Medio, Ana", "CLN", "5", "2", "2005"},
            {"B22", "Joven, Ana", "CLN", "12", "12", "2004"},
            {"B46", "Anciano, Pedro", "CLN", "01", "05", "1980"},
            {"X1", "Viejo, Ramón", "CLN", "01", "01", "1990"},     // entries of last year only
            {"X2", "Quinto, Relevo", "CLN", "01", "01", "2000"},   // relay member 5 only
            {"X3", "Combinado, Viejo", "CLN", "01", "01", "2001"}, // combined event of 2025
            {"X4", "Sin, Nada", "CLN", "01", "01", "2002"},        // no entry at all
            {"Y1", "Otro, Club", "OTR", "01", "01", "2000"},       // of the association only
            {"Q1", "Quote, Uno", "OHI", "01", "01", "2000"},
        };
        for (const auto& a : athletes)
            exec("INSERT INTO atleta (id_atl, nombre, sexo, Club, asociacion, federacionpro, "
                 "federacionnac, Dia, Mes, \"Año\") VALUES (?,?,'M',?,'ASN','FPN','ARG',?,?,?)",
                 {a.id, a.name, a.club, a.day, a.month, a.year});

        // One event row of each type, this year's and last year's.
        for (const char* table : {"velocidad_medio_fondo_fondo", "salto", "marcha", "lanzamiento",
                                  "prueba_de_calle", "posta"})
            for (const char* day : {"10/02/2026", "10/02/2025"})
                exec(QString("INSERT INTO %1 (id_pru, fecha) VALUES (?, ?)").arg(table),
                     {QString("E-%1-%2").arg(table, day), day});
        const auto entered = [](const char* table, const char* athlete, const char* day,
                                const char* tournament = "T26") {
            exec(QString("INSERT INTO %1_tor_atl (id_pru, id_atl, id_tor) VALUES (?, ?, ?)")
                     .arg(table),
                 {QString("E-%1-%2").arg(table, day), athlete, tournament});
        };
        entered("velocidad_medio_fondo_fondo", "B46", "10/02/2026");
        entered("velocidad_medio_fondo_fondo", "Y1", "10/02/2026");
        entered("salto", "B20", "10/02/2026");
        entered("marcha", "B19", "10/02/2026", "M26"); // a hand-entered mark counts too
        entered("lanzamiento", "B10", "10/02/2026");
        entered("prueba_de_calle", "B08", "10/02/2026");
        entered("velocidad_medio_fondo_fondo", "B21b", "10/02/2026");
        entered("velocidad_medio_fondo_fondo", "X1", "10/02/2025");
        entered("salto", "Q1", "10/02/2026");
        exec("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor) VALUES "
             "('T26-Decathlon', 'B21a', 'T26'), ('T25-Decathlon', 'X3', 'T25')");
        exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_5) VALUES "
             "('E-posta-10/02/2026', 'T26', 'B22', 'X2')");
    }

    static TeamAthletesRequest
    request(const QString& team, std::optional<std::pair<int, int>> period = std::pair{2026, 2026})
    {
        return {team, period, AthleteBlockForm::Summary, 2026};
    }
    // The summary line of an athlete of the club, numbered `n`.
    static QString summary(int n, const char* key, const char* name, const char* date)
    {
        return "  " + QString::number(n) + "  " + QString(key).leftJustified(20) + " " +
               QString::fromUtf8(name).leftJustified(38) + " M " + QString(date).leftJustified(10) +
               " CLN     ASN     FPN     ARG  \r\n";
    }
};

TEST_F(TeamAthletesTest, AthletesOfTheClubInThePeriodByBirthDateUnderTheirBands)
{
    const ListingText listing = teamAthletes(request("Norte"));
    EXPECT_EQ(listing.error, "");
    EXPECT_EQ(listing.text, kMayores + summary(1, "B46", "Anciano, Pedro", "01/05/1980") + kSub23 +
                                summary(2, "B22", "Joven, Ana", "12/12/2004") +
                                summary(3, "B21a", "Medio, Ana", "5/2/2005") +
                                summary(4, "B21b", "Medio, Luis", "1/10/2005") +
                                summary(5, "B20", "Veinte, Eva", "11/11/2006") + kU20 +
                                summary(6, "B19", "Junior, Teo", "09/09/2007") + kU12 +
                                summary(7, "B10", "Niño, Leo", "07/07/2016") +
                                summary(8, "B08", "Chico, Ian", "03/03/2018") +
                                " TOTAL DE ATLETAS:  8\r\n");
    EXPECT_EQ(listing.lastNumber, 8);
}

TEST_F(TeamAthletesTest, PeriodAndTeamChoices)
{
    const auto keys = [](const ListingText& listing) {
        QStringList found;
        for (const QString& line : listing.text.split("\r\n"))
            if (line.startsWith("  ") && !line.startsWith("   "))
                found << line.mid(5, 20).trimmed();
        return found;
    };
    // Without a period every athlete of the club, whether entered or not.
    EXPECT_EQ(keys(teamAthletes(request("Norte", std::nullopt))),
              QStringList({"B46", "X1", "X2", "X3", "X4", "B22", "B21a", "B21b", "B20", "B19",
                           "B10", "B08"}));
    EXPECT_EQ(keys(teamAthletes(request("Norte", std::pair{2025, 2025}))),
              QStringList({"X1", "X3"}));
    EXPECT_EQ(keys(teamAthletes(request("Norte", std::pair{2025, 2026}))).size(), 10);
    EXPECT_EQ(teamAthletes(request("Norte", std::pair{2026, 2025})).text, "")
        << "a first year after the last: nothing";
    EXPECT_EQ(keys(teamAthletes(request("O'Higgins"))), QStringList({"Q1"}));
    EXPECT_EQ(teamAthletes(request("Sur")).text, "") << "no team of that name: nothing";
    EXPECT_EQ(teamAthletes(request("")).text, "");
}

TEST_F(TeamAthletesTest, AgeBandLines)
{
    const auto bands = [](std::initializer_list<QVariant> years) {
        AgeBands b;
        QStringList lines;
        for (const QVariant& year : years)
            lines << b.linesFor(year, 2026);
        return lines;
    };
    EXPECT_EQ(bands({"1980", "2004", "2005", "2006", "2007", "2016", "2018"}),
              QStringList({kMayores, kSub23, "", "", kU20, kU12, ""}));
    // A year not four characters long before every athlete aged 16 to 22: no SUB 23 line.
    EXPECT_EQ(bands({"98", "1980", "2004", QVariant()}), QStringList({kNone, kMayores, "", ""}));
    // Aged 22 and first: SUB 23, then MAYORES, which takes every age over 20.
    EXPECT_EQ(bands({"2004", "98"}), QStringList({kSub23 + kMayores, ""}));
    EXPECT_EQ(
        bands({"2009", "2010", "2011", "2012", "2013", "2014", "2017"}),
        QStringList({kSub23 + band("U18", 78), "", band("U16", 78), "", band("U14", 78), "", ""}));
    EXPECT_EQ(bands({"2027"}), QStringList({""})) << "a negative age is in no band";
}

TEST_F(TeamAthletesTest, AthleteDataBlockInBothForms)
{
    AthleteData a;
    a.name = "Gómez, Juan";
    a.key = "ARG-20123456";
    a.document = "20123456";
    a.documentType = "DNI";
    a.sex = "M";
    a.day = "5";
    a.month = "3";
    a.year = "1998";
    a.club = "CLN";
    a.association = "ASN";
    a.provincialFederation = "FPN";
    a.nationalFederation = "ARG";
    a.phone = "555-1234";
    a.fax = "555-9999";
    a.address = "Belgrano 10";
    a.birthPlace = "Rosario";
    a.town = "Funes";
    a.province = "Santa Fe";
    a.postalCode = "2132";
    a.country = "ARG";
    a.email = "juan@example.org";
    const QString K16(16, u' ');
    EXPECT_EQ(athleteDataBlock(a, AthleteBlockForm::PersonalData, 1),
              "  1  APELLIDO Y NOMBRE: Gómez, Juan M ARG-20123456\r\n" + K16 +
                  "5/3/1998 Nº: 20123456 - DNI\r\n" + K16 + " CLN / ASN / FPN / ARG\r\n" + K16 +
                  "juan@example.org DIRECCION: Belgrano 10 - Rosario 555-1234 / 555-9999\r\n" +
                  K16 + "Funes / Santa Fe CP: 2132 / ARG\r\n\r\n");
    const QString line9 = athleteDataBlock(a, AthleteBlockForm::Summary, 9);
    const QString line10 = athleteDataBlock(a, AthleteBlockForm::Summary, 10);
    EXPECT_EQ(line9, "  9  ARG-20123456         Gómez, Juan                            M "
                     "5/3/1998   CLN     ASN     FPN     ARG  \r\n");
    EXPECT_EQ(line10, "  10 " + line9.mid(4)) << "every later piece one character further";

    // No codes, no sex, a key longer than its column, a Null year read from a row.
    QVariantList row(22);
    row[0] = "Paz, Sol";
    row[1] = "ARG-123456789012345678901";
    row[5] = "9";
    row[6] = "4";
    AthleteData bare = athleteDataOfRow(row);
    EXPECT_EQ(bare.year, "0");
    EXPECT_EQ(athleteDataBlock(bare, AthleteBlockForm::Summary, 1),
              "  1  ARG-123456789012345678901 Paz, Sol" + QString(30, u' ') + "  9/4/0      " +
                  QString(7 + 1 + 7 + 1 + 7 + 1 + 5, u' ') + "\r\n");
    EXPECT_TRUE(athleteDataBlock(bare, AthleteBlockForm::PersonalData, 1)
                    .contains("\r\n" + QString(17, u' ') + " /  /  / \r\n"));
    row[7] = "0998";
    EXPECT_EQ(athleteDataOfRow(row).year, "998") << "the year as a number";
    row[7] = "19x8";
    EXPECT_EQ(athleteDataOfRow(row).year, "19x8") << "a year that is no number as stored";
}

// The report window's athletes mode, as the athletes window opens it.
class TeamAthletesWindowTest : public TeamAthletesTest {
protected:
    void SetUp() override
    {
        TeamAthletesTest::SetUp();
        men.load();
        registerWindows();
    }
    void TearDown() override
    {
        athletes::unloadFormAtle();
        TeamAthletesTest::TearDown();
    }
    // Opens the window in mode 5 and runs `drive` on it while it is shown.
    void open(const std::function<void(FormRep&)>& drive)
    {
        seams.onNext<FormRep>([drive](FormRep& w) {
            drive(w);
            w.reject();
            return w.result();
        });
        openReportWindow(Athletes);
    }
    shell::FormMenWindow men;
};

TEST_F(TeamAthletesWindowTest, CreateListsTheChosenTeamAndNumbersTheNextAthleteBlock)
{
    ContReg() = 57;
    open([&](FormRep& w) {
        EXPECT_EQ(w.TxtAnioCom->text(), "2026");
        w.List_Rep->setCurrentIndex(w.List_Rep->findText("Norte"));
        w.OpRes->setChecked(true);
        w.CmdGen->trigger();
        const QString report = w.reportText();
        EXPECT_TRUE(report.startsWith("\r\n        INFORME: Norte\r\n        \r\n" + kMayores +
                                      summary(1, "B46", "Anciano, Pedro", "01/05/1980")))
            << report.toStdString();
        EXPECT_TRUE(report.endsWith(" TOTAL DE ATLETAS:  8\r\n"));

        // The years are four digits, typed or pasted; else the report says so.
        w.txtAnioFin->clear();
        QApplication::clipboard()->setText("20x6");
        w.txtAnioFin->paste();
        EXPECT_EQ(w.txtAnioFin->text(), "");
        QApplication::clipboard()->setText("202");
        w.txtAnioFin->paste();
        EXPECT_EQ(w.txtAnioFin->text(), "202");
        QString message;
        seams.onNext<shell::FormAten>([&](shell::FormAten& box) {
            message = box.men();
            box.cmdCerMen->trigger();
            return box.result();
        });
        w.CmdGen->trigger();
        EXPECT_EQ(message, "Escriba Los Años Con Cuatro Cifras O Deje Uno Vacío Para Ver "
                           "Todos Los Años");
        EXPECT_EQ(w.reportText(), "\r\n        INFORME: Norte\r\n        \r\n");

        // An empty box: every athlete of the club.
        w.txtAnioFin->clear();
        w.CmdGen->trigger();
        EXPECT_TRUE(w.reportText().endsWith(" TOTAL DE ATLETAS:  12\r\n"));
    });
    EXPECT_EQ(ContReg(), 12);

    // The next marks history heads its report with the athlete numbered one more.
    athletes::FormAtle& atle = athletes::formAtle();
    atle.setBoxText(athletes::BoxName, "Gómez, Juan");
    atle.setBoxText(athletes::BoxYear, " 98 ");
    EXPECT_TRUE(shownAthleteBlock().startsWith("  13  APELLIDO Y NOMBRE: Gómez, Juan "));
    EXPECT_TRUE(shownAthleteBlock().contains("//98 Nº: ")) << "the year without its blanks";
    EXPECT_EQ(ContReg(), 14);
    EXPECT_EQ(seams.unexpectedModals, 0);
}

} // namespace
