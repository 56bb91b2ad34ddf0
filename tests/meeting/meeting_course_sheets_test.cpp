// The sheets "Planillas" prints by itself, each printed blank and with its entrants: a
// road-race tournament ("[Marathon]", its categories in the place's file) runs a 10 km in
// its men's general class, whose age class over 35 has its own sheets, a 15 km road race
// and a women's cross-country; a track meeting of the same season runs a 10000 m walk and
// a heptathlon. Every event's marks are typed into the results grid and placed, and every
// sheet is exported to PDF from its preview and compared whole.
#include "MeetingFixture.h"
#include "MeetingSteps.h"

#include "athletes/AthleteRecord.h"
#include "athletes/FormAtle.h"
#include "entries/FormCarNumeros.h"
#include "entries/FormIns.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "platform/report/PreviewWindow.h"
#include "results/FormRes.h"
#include "results/ResultsState.h"
#include "shell/FormMenWindow.h"
#include "support/GridEditing.h"
#include "support/WindowLists.h"
#include "tournaments/FormCat.h"
#include "tournaments/FormDat.h"
#include "tournaments/FormTor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

using testing_support::choose;

// Named apart from the other scenarios' helpers, which share this program's unity build.
namespace course_sheets {
namespace {

const QString kPassword = QStringLiteral("Ruta2026");

struct Athlete {
    const char* name;
    const char* sex;
    const char* day;
    const char* month;
    const char* year;
    const char* club;
};
// Three men and three women of four clubs, born on known days, so that the sheets print
// whole dates and the road race's age classes have someone to show.
const Athlete kAthletes[] = {
    {"Acosta Bruno", "M", "05", "03", "1990", "RIO"},
    {"Benítez Ramón", "M", "20", "11", "1984", "SUR"},
    {"Cáceres Iñaki", "M", "14", "07", "1996", "ÑAN"},
    {"Domínguez Lía", "F", "09", "01", "1993", "RIO"},
    {"Echeverría Sol", "F", "30", "06", "1988", "SUR"},
    {"Funes Ágata", "F", "02", "12", "1999", "OES"},
};
constexpr int kAthleteCount = 6;
// Their clubs as typed in the clubs' table ("Clubes"), which stores names in capitals.
const char* const kClubs[][2] = {
    {"RIO", "Club Río"}, {"SUR", "Sur Atlético"}, {"ÑAN", "Ñandú"}, {"OES", "Oeste"}};

QString name(int i)
{
    return QString::fromUtf8(kAthletes[i].name);
}
QString club(int i)
{
    return QString::fromUtf8(kAthletes[i].club);
}
// The name of an athlete's club as its table stores it.
QString storedClubName(int i)
{
    for (const auto& [code, clubName] : kClubs)
        if (club(i) == QString::fromUtf8(code))
            return QString::fromUtf8(clubName).toUpper();
    return {};
}
QString document(int i)
{
    return QString::number(33000001 + i);
}
QString athleteKey(int i)
{
    return QStringLiteral("ARG-") + document(i);
}

struct TournamentData {
    const char* name;
    const char* place;
    const char* date;
    bool roadRace; // "[Marathon]"
};
const TournamentData kRoad = {"Maratón Del Litoral", "PAR", "19/04/2026", true};
const TournamentData kTrack = {"Torneo De Otoño", "ROS", "10/05/2026", false};

// The road-race categories of the place, as typed in "Cargar Categorias": women first.
const char* const kCategories = "F-18-34\nF-35>\nM-18-34\nM-35>\n";

// One event of each sheet type, entered in the entries window with the declared marks
// (and the distance its box asks for), the marks typed in the results grid key by key,
// stored, and placed by "Orden y puesto".
struct Entrant {
    int athlete;
    const char* declared;
    const char* typed; // keys into the mark cell; "DQ" presses the remark's button instead
    const char* mark;  // as stored
    const char* place;
};
struct Event {
    const TournamentData* tournament;
    const char* category;
    const char* sex;
    const char* event;
    const char* timing; // empty where the event has none
    const char* distance;
    const char* type;  // the results window's event type
    const char* table; // its entries
    const char* key;   // after the tournament's key
    const char* title; // as the results window and the sheets show it
    std::vector<Entrant> entrants;
    std::vector<int> printed; // the entrants as the sheet lists them: by declared mark
};

// clang-format off
const Event kMarathon = {&kRoad, "M-General", "M", "10 kms Marathon", "Electronico", "",
    "Marathon", "marathon_tor_atl", "M-General-M-10 kms Marathon-Electronico-Final_A",
    "M-General-M-10 kms Marathon-Electronico-Final_A",
    {{0, "34.10", "3312", "33.12", "002"},
     {1, "36.45", "3540", "35.40", "003"},
     {2, "33.20", "3258", "32.58", "001"}},
    {2, 0, 1}};
// The same race's age class of the men over 35, which shows two of its runners: the
// results grid and both sheets take them from the race's general entries.
const Event kMarathonOver35 = {&kRoad, "M-35>", "M", "10 kms Marathon", "Electronico", "",
    "Marathon", "marathon_tor_atl", "M-General-M-10 kms Marathon-Electronico-Final_A",
    "M-35>-M-10 kms Marathon-Electronico-Final_A",
    {{0, "34.10", "3312", "33.12", "002"},
     {1, "36.45", "3540", "35.40", "003"}},
    {0, 1}};
const Event kRoadRace = {&kRoad, "Mayores", "M", "Pruebas Calle", "Electronico", "15000",
    "Prueba Calle", "prueba_de_calle_tor_atl", "Mayores-M-Pruebas Calle-Electronico-Final_A",
    "Mayores-M-Pruebas Calle-15000 MTS Final_A",
    {{0, "00.52.10", "005044", "00.50.44", "001"},
     {1, "00.55.30", "005512", "00.55.12", "003"},
     {2, "00.51.05", "005101", "00.51.01", "002"}},
    {2, 0, 1}};
const Event kCross = {&kRoad, "Mayores", "F", "Campo a Traves", "Electronico", "8000",
    "Campo a Traves", "Campo_a_Traves_tor_atl", "Mayores-F-Campo a Traves-Electronico-Final_A",
    "Mayores-F-Campo a Traves-8000 MTS Final_A",
    {{3, "00.29.40", "002931", "00.29.31", "002"},
     {4, "00.31.15", "002902", "00.29.02", "001"},
     {5, "00.30.05", "003317", "00.33.17", "003"}},
    {3, 5, 4}};
// A walker disqualified: no mark, placed after the others.
const Event kWalk = {&kTrack, "Mayores", "M", "Marcha 10000 Mts", "Electronico", "",
    "Marcha", "marcha_tor_atl", "Mayores-M-Marcha 10000 Mts-Electronico-Final_A",
    "Mayores-M-Marcha 10000 Mts-Electronico-Final_A",
    {{0, "0.44.10.00", "0443120", "0.44.31.20", "02"},
     {1, "0.46.00.00", "DQ", "<null>", "99"},
     {2, "0.42.55.00", "0425040", "0.42.50.40", "01"}},
    {2, 0, 1}};
// The heptathletes' shot put, its points by the scoring table (56.0211 (m - 1.5)^1.05),
// and the whole event placed by the points summed so far.
const Event kShotPut = {&kTrack, "Mayores", "F", "Heptathlon-Bala", "", "",
    "LANZAMIENTO", "lanzamiento_tor_atl", "Mayores-F-Heptathlon-Bala-Final_A", "Mayores-F-Heptathlon-Bala-Final_A",
    {{3, "", "1312", "13.12", "02"},
     {4, "", "1388", "13.88", "01"}},
    {}};
const Event kHeptathlon = {&kTrack, "Mayores", "F", "Heptathlon", "", "",
    "Combinada", "combinadas_tor_atl", "Mayores-F-Heptathlon", "Mayores-F-Heptathlon",
    {{3, "5400", "", "0735", "02"},
     {4, "5650", "", "0786", "01"}},
    {3, 4}};
// clang-format on

// The bibs "Cargar números" gives, in the order of each tournament's programme.
const int kBibs[kAthleteCount] = {2, 3, 1, 4, 6, 5};
const int kTrackBibs[kAthleteCount] = {102, 103, 101, 105, 104, 0};

class CourseSheets : public meeting::MeetingFixture {
protected:
    // A tournament of the season saved from the tournament window; the road race's
    // categories typed in "Cargar Categorias" while it is being added.
    void createTournament(tournaments::FormTor& tor, const TournamentData& t)
    {
        meeting::saveTournament(tor, QString::fromUtf8(t.name), t.place, t.date, t.date,
                                QStringLiteral("Club"), t.roadRace);
        EXPECT_EQ(takeMessages(), QStringList{shown("Se han guardado con éxito")});
        EXPECT_EQ(
            rows("SELECT nombre, lugar, otr FROM torneo WHERE id_tor = ?", {tor.text[0]->text()}),
            QStringList{QString::fromUtf8(t.name) + u'|' + t.place + u'|' +
                        (t.roadRace ? "X" : "-")});
        if (!t.roadRace)
            return;
        // The categories button, shown by the box, opens while the tournament is modified.
        ASSERT_TRUE(tor.CmdCarCate->isVisibleTo(&tor));
        tor.CmdMod->trigger();
        seams.onNext<tournaments::FormCat>([](tournaments::FormCat& c) {
            EXPECT_EQ(c.ArcCat->toPlainText(), "") << "no file for the place yet";
            c.ArcCat->setPlainText(kCategories);
            c.CmdGua->click();
            return int(QDialog::Rejected);
        });
        tor.CmdCarCate->click();
        tor.CmdGua->trigger();
        EXPECT_EQ(takeMessages(), QStringList{shown("Se han guardado con éxito")});
        EXPECT_EQ(fileLines(QStringLiteral("PAR.txt")),
                  QStringList({"F-18-34", "F-35>", "M-18-34", "M-35>"}));
    }

    // Types into a grid cell key by key; accented letters as a keyboard sends them, with
    // their text and no key code of their own.
    static void typeText(QTableView* grid, int row, int column, const QString& text)
    {
        QLineEdit* editor = testing_support::typeInto(grid, row, column, QString());
        ASSERT_TRUE(editor);
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(editor, &press);
        }
    }
    // The clubs typed row by row into the reference table's grid, each a new row.
    void createClubs(tournaments::FormDat& d)
    {
        for (const auto& [code, clubName] : kClubs) {
            d.CmdAgr->trigger();
            const int row = d.Datos->recordset().currentRow();
            typeText(d.Tabla, row, 0, QString::fromUtf8(code));
            typeText(d.Tabla, row, 1, QString::fromUtf8(clubName));
            testing_support::moveTo(d.Tabla, 0, 0);
        }
        EXPECT_EQ(takeMessages(), QStringList{});
        EXPECT_EQ(rows("SELECT Id_Clu, nombre FROM Club ORDER BY rowid"),
                  QStringList({"RIO|CLUB RÍO", "SUR|SUR ATLÉTICO", "ÑAN|ÑANDÚ", "OES|OESTE"}));
    }

    void createAthletes(athletes::FormAtle& w)
    {
        using namespace athletes;
        for (int i = 0; i < kAthleteCount; ++i) {
            w.CmdAgr->trigger();
            w.setBoxText(BoxName, name(i));
            w.setBoxText(kSexBox, kAthletes[i].sex);
            w.setBoxText(BoxDay, kAthletes[i].day);
            w.setBoxText(BoxMonth, kAthletes[i].month);
            w.setBoxText(BoxYear, kAthletes[i].year);
            w.setBoxText(BoxClub, club(i));
            w.setBoxText(BoxAssociation, "ASR");
            w.setBoxText(BoxProvincialFederation, "FSF");
            w.setBoxText(BoxNationalFederation, "ARG");
            w.setBoxText(BoxCountry, "ARG");
            w.setBoxText(BoxDocument, document(i));
            w.CmdGua->trigger();
        }
        EXPECT_EQ(takeMessages(), QStringList(kAthleteCount, shown("Se han guardado con éxito")));
    }

    // The event chosen in the entries window, its athletes picked one by one and entered
    // with their declared marks.
    void enter(entries::FormIns& w, const Event& e)
    {
        choose(w.list_Cat, e.category);
        choose(w.list_sex, e.sex);
        choose(w.List_pru, QString::fromUtf8(e.event));
        if (*e.timing)
            choose(w.List_Crono, e.timing);
        if (*e.distance)
            w.TxtDis->setText(e.distance);
        for (const Entrant& entrant : e.entrants) {
            seams.onNext<athletes::FormAtle>([&](athletes::FormAtle& a) {
                a.txtBus->setText(name(entrant.athlete));
                a.CmdBus_Click();
                EXPECT_EQ(a.boxText(athletes::BoxName), name(entrant.athlete));
                a.CmdEle1->click();
                return a.result();
            });
            w.cmd_atletas_boton->click();
            w.TxTMej->setText(entrant.declared);
            w.cmd_inscribir_boton->click();
        }
        EXPECT_EQ(takeMessages(), QStringList{}) << e.event;
    }

    // "Cargar números": bibs from `first` to `last` for the athletes of the tournament, in
    // the order of its programme, one each whatever the events he runs.
    void giveBibs(entries::FormIns& w, int first, int last)
    {
        seams.onNext<entries::FormCarNumeros>([&](entries::FormCarNumeros& loader) {
            loader.num->setText(QString::number(first));
            loader.cmdCargar->click();
            return QDialog::Rejected;
        });
        w.asig_num_atl->trigger();
        EXPECT_EQ(takeMessages(), QStringList{shown(QStringLiteral("Se asignaron %1 números: "
                                                                   "del %2 al %3.")
                                                        .arg(last - first + 1)
                                                        .arg(first)
                                                        .arg(last))});
    }

    // The results window on an event.
    static void chooseEvent(results::FormRes& w, const Event& e)
    {
        choose(w.list_Cat, e.category);
        choose(w.list_sex, e.sex);
        choose(w.List_pru, QString::fromUtf8(e.event));
        if (*e.timing)
            choose(w.List_Crono, e.timing);
        if (w.List_Ser->isVisibleTo(&w))
            choose(w.List_Ser, "Final_A");
    }
    // Types the keys into the athlete's mark cell (or presses the remark's button) and
    // leaves the row by a click beside the mark, as the secretary goes down the grid.
    static void typeMark(results::FormRes& w, const Entrant& entrant)
    {
        const int row = meeting::gridRowOf(w, athleteKey(entrant.athlete));
        const int mark = w.Datos->recordset().fieldIndex(u"marca");
        if (QString(entrant.typed) == "DQ") {
            testing_support::moveTo(w.Tabla, row, mark);
            w.cmd_ob[2]->click();
        } else {
            testing_support::typeInto(w.Tabla, row, mark, entrant.typed);
        }
        testing_support::moveTo(w.Tabla, row, mark + 1);
        emit w.Tabla->clicked(w.DatosModel->index(row, mark + 1));
    }

    // The key of an event of the season.
    QString keyOf(const Event& e) const
    {
        return (e.tournament == &kRoad ? roadKey : trackKey) + u'-' + e.key;
    }
    // The marks of an event typed and placed: place, athlete and mark as stored.
    void typeAndPlace(results::FormRes& w, const Event& e)
    {
        chooseEvent(w, e);
        EXPECT_EQ(shell::FormMen().AuxTabla, e.type);
        EXPECT_EQ(results::FormResVars().ClavePru, keyOf(e));
        EXPECT_EQ(w.TitRes->text(), u' ' + QString::fromUtf8(e.title));
        for (const Entrant& entrant : e.entrants)
            if (*entrant.typed)
                typeMark(w, entrant);
        w.CmdOrd->trigger();
        EXPECT_EQ(takeMessages(), QStringList{}) << e.event;
        QStringList expected;
        for (const Entrant& entrant : e.entrants)
            expected << QStringLiteral("%1|%2|%3")
                            .arg(entrant.place, athleteKey(entrant.athlete), entrant.mark);
        expected.sort();
        EXPECT_EQ(rows(QStringLiteral("SELECT puesto, id_atl, marca FROM %1 WHERE id_pru = ? "
                                      "ORDER BY puesto")
                           .arg(e.table),
                       {keyOf(e)}),
                  expected)
            << e.event;
    }

    // The next sheet the preview shows, exported to `pdf`.
    void exportNextSheet(const QString& pdf)
    {
        seams.onNext<platform::report::PreviewWindow>(
            [this, pdf](platform::report::PreviewWindow& p) {
                seams.fileAnswers.push_back(pdf);
                p.CmdPdf->trigger();
                return int(QDialog::Rejected);
            });
    }
    // "Planilla en blanco", then "Planillas", of the event shown, each exported from its
    // preview and compared whole with the sheet the event should print.
    void printBoth(results::FormRes& w, const Event& e, const char* day)
    {
        const QString stem = baseFolder() + QString::fromUtf8(e.event);
        exportNextSheet(stem + " en blanco.pdf");
        w.planiblanco->trigger();
        exportNextSheet(stem + ".pdf");
        w.CmdRep->trigger();
        EXPECT_EQ(takeMessages(), QStringList{}) << e.event;
        EXPECT_EQ(pdfLines(stem + " en blanco.pdf"), sheet(e, day, true)) << e.event;
        EXPECT_EQ(pdfLines(stem + ".pdf"), sheet(e, day, false)) << e.event;
    }

    // What a sheet prints, line by line. The blank sheet keeps the layout's Spanish
    // captions; the result sheet passes its captions through the translation file, and in
    // Spanish they print as the layout spells them.
    static QStringList sheet(const Event& e, const char* day, bool blank)
    {
        const QString title = QString::fromUtf8(e.title);
        const int count = static_cast<int>(e.entrants.size());
        QStringList lines = QStringList{"Pagina: 1 De 1"} + tournamentHeading(e, blank);
        if (QString(e.type) == "Combinada")
            return combinedSheet(e, blank);
        const QString hour =
            QString(e.type) == "Prueba Calle" ? "[Hora] [Fecha] %1" : "Hora: Fecha: %1";
        lines << hour.arg(QString::fromLatin1(day))
              << title + (blank ? QStringLiteral(" Total de Atletas: %1")
                                : QStringLiteral(" Total de Atletas %1"))
                             .arg(count)
              << QString::fromUtf8("Temperatura: °C Viento: mts./seg. Humedad: % Presión: h.p.")
              << QString::fromUtf8("N° Apellido y Nombre Nacimiento Equipo Marca Puesto");
        for (int i : e.printed)
            lines << (blank ? QStringLiteral("/ /") : athleteRow(e, i));
        lines << "/ /"
              << "/ /"
              << QString::fromUtf8("Juez Jefe de Llegada Juez Jefe De Cronometradores Arbitro "
                                   "Locución | Premio | Resultado")
              << teamLine(e);
        return lines;
    }
    // The line of teams at the foot: each club once, code and name, in the order of the
    // results grid, which "Orden y puesto" left by place.
    static QString teamLine(const Event& e)
    {
        std::vector<Entrant> byPlace = e.entrants;
        std::sort(byPlace.begin(), byPlace.end(), [](const Entrant& a, const Entrant& b) {
            return QString(a.place) < QString(b.place);
        });
        QStringList teams;
        for (const Entrant& entrant : byPlace)
            if (const QString team = club(entrant.athlete) + u'-' + storedClubName(entrant.athlete);
                !teams.contains(team))
                teams << team;
        return "| " + teams.join(" | ");
    }
    // The tournament's name and days.
    static QStringList tournamentHeading(const Event& e, bool blank)
    {
        return {QString::fromUtf8(e.tournament->name),
                QStringLiteral("Desde El %1 Hasta El %1 En ARG")
                    .arg(QString::fromLatin1(e.tournament->date))};
    }
    // The combined events' scoring form: under the heading, a band for each athlete with
    // ten empty lines for the sub-events. "Planillas" first writes the sheet's comment back
    // into the event's first entry row alone (a combined event has no event row); every
    // athlete still prints under that one heading.
    static QStringList combinedSheet(const Event& e, bool blank)
    {
        const QStringList heading =
            tournamentHeading(e, blank) +
            QStringList{QString::fromUtf8(e.title) +
                        QStringLiteral(" Total de Atletas: %1").arg(e.entrants.size())};
        const auto band = [&](int i) {
            return QStringList{QString::fromUtf8("N° Apellido y Nombre Nac Equipo Total de "
                                                 "Puntos Puesto"),
                               blank ? QStringLiteral("/ /") : athleteRow(e, i),
                               "[Prueba] [Marca] [Puntos] [Prueba] [Marca] [Puntos]",
                               "1- 6-",
                               "2- 7-",
                               "3- 8-",
                               "4- 9-",
                               "5- 10-"};
        };
        QStringList lines{"Pagina: 1 De 1"};
        lines << heading;
        for (int i : e.printed)
            lines << band(i);
        return lines << teamLine(e);
    }
    // An entrant's row: bib, name, date of birth and the four team codes.
    static QString athleteRow(const Event& e, int i)
    {
        const Athlete& a = kAthletes[i];
        const int bib = e.tournament == &kRoad ? kBibs[i] : kTrackBibs[i];
        return QStringLiteral("%1 %2 %3 / %4 / %5 %6 ASR FSF ARG")
            .arg(QString::number(bib), name(i), a.day, a.month, a.year, club(i));
    }

    QString roadKey;
    QString trackKey;
};

} // namespace

TEST_F(CourseSheets, EverySheetOfTheRoadRaceAndTheTrackMeetingPrintedBlankAndWithItsEntrants)
{
    runProgram(kPassword, true, [&](shell::FormMenWindow& men) {
        EXPECT_EQ(takeMessages(),
                  QStringList({shown("La contraseña se ha cambiado correctamente"),
                               "Complete La Ubicacion Del Archivo De Entrada Del Finishlynx 3.0- "
                               "Parametros.. >> Ubicacion de archivos de Finishlynx 3.0.",
                               "Complete La Ubicacion Del Archivo De Salida Del Finishlynx 3.0- "
                               "Parametros.. >> Ubicacion de archivos de Finishlynx 3.0."}));
        inWindow<tournaments::FormDat>(men.Club, [&](tournaments::FormDat& d) { createClubs(d); });
        inWindow<athletes::FormAtle>(men.Atl, [&](athletes::FormAtle& w) { createAthletes(w); });
        inWindow<tournaments::FormTor>(men.tor, [&](tournaments::FormTor& tor) {
            createTournament(tor, kRoad);
            roadKey = tor.text[0]->text();
            inWindow<entries::FormIns>(tor.CmdIns, [&](entries::FormIns& w) {
                enter(w, kMarathon);
                enter(w, kRoadRace);
                enter(w, kCross);
                giveBibs(w, 1, 6);
            });
            inWindow<results::FormRes>(tor.CmdRes, [&](results::FormRes& w) {
                for (const Event* e : {&kMarathon, &kRoadRace, &kCross}) {
                    typeAndPlace(w, *e);
                    printBoth(w, *e, kRoad.date);
                }
                chooseEvent(w, kMarathonOver35);
                EXPECT_EQ(w.Datos->recordset().RecordCount(), 2);
                printBoth(w, kMarathonOver35, kRoad.date);
            });
            createTournament(tor, kTrack);
            trackKey = tor.text[0]->text();
            inWindow<entries::FormIns>(tor.CmdIns, [&](entries::FormIns& w) {
                enter(w, kWalk);
                enter(w, kHeptathlon);
                giveBibs(w, 101, 105);
            });
            inWindow<results::FormRes>(tor.CmdRes, [&](results::FormRes& w) {
                typeAndPlace(w, kWalk);
                printBoth(w, kWalk, kTrack.date);
                typeAndPlace(w, kShotPut);
                typeAndPlace(w, kHeptathlon);
                printBoth(w, kHeptathlon, kTrack.date);
            });
        });
    });
}

} // namespace course_sheets
