// A meeting day, end to end: the secretary signs in on a fresh installation, creates the
// tournament and its athletes, enters them, gives bibs, builds and prints the heats of the
// 100, exchanges files with the photo-finish program, types the field marks, places every
// round, qualifies the final, scores the decathlon, writes the results report, and finds
// all of it again after the program starts anew. Each step checks what the secretary
// would: rows in the database, the files written and the report's lines.
#include "MeetingFixture.h"
#include "MeetingSteps.h"

#include "athletes/AthleteRecord.h"
#include "athletes/FormAtle.h"
#include "entries/FormCarNumeros.h"
#include "entries/FormIns.h"
#include "heats/FormOpcSer.h"
#include "photofinish/FormArcFin.h"
#include "photofinish/LynxText.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "platform/report/PdfText.h"
#include "platform/report/PreviewWindow.h"
#include "reports/FormRep.h"
#include "results/FormRes.h"
#include "results/FormSec2.h"
#include "shell/FormMenWindow.h"
#include "support/FocusWaits.h"
#include "support/GridEditing.h"
#include "support/WindowLists.h"
#include "tournaments/FormTor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

using testing_support::choose;

namespace {

const QString kPassword = QStringLiteral("Pista2026");

struct Athlete {
    const char* name;
    const char* sex;
    const char* year;
    const char* club;
};

// Four clubs; the men run the 100 (the first four also the relay, the last two the
// decathlon), the women jump. Names as the athletes window stores them: a capital only
// after a blank, so "D'angelo".
const Athlete kAthletes[] = {
    {"Álvarez Tomás", "M", "1998", "RIO"},   {"Benítez Joaquín", "M", "1999", "SUR"},
    {"Castro Iván", "M", "2000", "ÑAN"},     {"D'angelo Marco", "M", "2001", "OES"},
    {"Espíndola Raúl", "M", "1997", "RIO"},  {"Fernández Ángel", "M", "1996", "SUR"},
    {"Giménez Martín", "M", "2002", "ÑAN"},  {"Herrera Julián", "M", "1995", "OES"},
    {"Ibáñez Simón", "M", "1998", "RIO"},    {"Juárez Nicolás", "M", "1999", "SUR"},
    {"Ledesma Agustín", "M", "2000", "ÑAN"}, {"Muñoz Sebastián", "M", "2001", "OES"},
    {"Núñez Bruno", "M", "1997", "RIO"},     {"O'brien Lucas", "M", "1996", "SUR"},
    {"Peña Matías", "M", "2002", "ÑAN"},     {"Quiroga Germán", "M", "1995", "OES"},
    {"Ríos Lucía", "F", "1998", "RIO"},      {"Sosa María José", "F", "1999", "SUR"},
    {"Túñez Inés", "F", "2000", "ÑAN"},      {"Urquiza Belén", "F", "2001", "OES"},
    {"Vázquez Sofía", "F", "1997", "RIO"},   {"Zárate Noelia", "F", "1996", "SUR"},
    {"Acuña Débora", "F", "2002", "ÑAN"},    {"Bogado Camila", "F", "1995", "OES"},
};
constexpr int kAthleteCount = 24;

// The heats "Generar" builds from the declared marks (the best first, in serpentine), the
// athletes by lane 1 to 8 in the fixed order of the 100.
const int kHeats[2][8] = {{15, 8, 0, 3, 4, 7, 11, 12}, {14, 9, 1, 2, 5, 6, 10, 13}};

// The heats and the final as the photo-finish program timed them, by place: athlete,
// lane, time in thousandths and the time stored (a started hundredth counts whole). The
// last of the first heat crossed the line first but was disqualified: the program gives
// "DQ" for his place; his code goes to the remark and he is out of the placing.
struct Finish {
    int athlete;
    int lane;
    const char* time;
    const char* stored;
};
constexpr int kDisqualified = 12;
const Finish kResults[3][8] = {{{0, 3, "10.113", "10.12"},
                                {3, 4, "10.180", "10.18"},
                                {8, 2, "10.251", "10.26"},
                                {4, 5, "10.307", "10.31"},
                                {15, 1, "10.362", "10.37"},
                                {7, 6, "10.440", "10.44"},
                                {11, 7, "10.525", "10.53"},
                                {kDisqualified, 8, "10.050", "10.05"}},
                               {{1, 3, "10.204", "10.21"},
                                {2, 4, "10.270", "10.27"},
                                {9, 2, "10.333", "10.34"},
                                {5, 5, "10.391", "10.40"},
                                {14, 1, "10.470", "10.47"},
                                {6, 6, "10.502", "10.51"},
                                {10, 7, "10.580", "10.58"},
                                {13, 8, "10.660", "10.66"}},
                               {{0, 3, "10.052", "10.06"},
                                {3, 5, "10.118", "10.12"},
                                {1, 4, "10.147", "10.15"},
                                {8, 2, "10.203", "10.21"},
                                {2, 6, "10.239", "10.24"},
                                {4, 8, "10.288", "10.29"},
                                {9, 7, "10.310", "10.31"},
                                {15, 1, "10.402", "10.41"}}};
const char* const kWinds[3] = {"+0.8", "-1.2", "+1.1"};
const char* const kRounds[3] = {"Serie_1", "Serie_2", "Final_A"};

// The final as the advance leaves it, by lane: athlete and heat time, the seed of the
// final. The lanes were laid by heat place (the winners of the two heats, the seconds,
// the thirds, then the two fastest losers, q); once they are laid the places are emptied,
// so the sheet and the results window list the final by lane.
struct Finalist {
    int athlete;
    const char* heatTime;
};
const Finalist kFinal[8] = {{15, "10.37"}, {8, "10.26"}, {0, "10.12"}, {1, "10.21"},
                            {3, "10.18"},  {2, "10.27"}, {9, "10.34"}, {4, "10.31"}};

// The women's long jump as the judges' secretary types it: six attempts, each "mark/wind"
// or a foul "X"; then the final mark and its wind the window works out.
struct Series {
    int athlete;
    const char* attempts;
    const char* best;
    const char* place; // by "Orden y puesto"
};
const Series kLongJump[] = {
    {16, "5.82/+1.2 X 6.01/+0.4 5.95/-0.3 X 6.05/+1.9", "6.05|+1.9", "02"},
    {17, "5.40/+0.2 5.61/+0.8 X 5.58/+1.1 5.61/-0.6 5.50/+0.3", "5.61|+0.8", "04"},
    {18, "X X 5.20/+2.4 5.33/+1.0 X 5.12/0", "5.33|+1.0", "06"},
    {19, "5.90/-0.4 6.12/+2.6 5.98/+1.3 X 6.02/+0.9 X", "6.12|+2.6", "01"},
    {20, "X X X X X X", "|", "99"}, // no valid jump: no mark
    {21, "5.71/+0.5 5.74/+0.7 5.74/-0.1 X 5.69/+0.2 5.70/+1.5", "5.74|+0.7", "03"},
    {22, "4.98/+0.3 5.02/+0.6 5.05/+1.7 5.01/+0.4 5.03/-0.9 4.99/+0.1", "5.05|+1.7", "07"},
    {23, "5.44/+1.4 X 5.47/+0.9 5.52/+1.8 5.49/+0.6 5.55/+2.0", "5.55|+2.0", "05"},
};

// The two decathletes' first sub-events as typed by hand into the grid: the 100
// (electronic) and the long jump's best mark and its wind, with the points of the scoring
// tables (100: 25.4347 (18 - t)^1.81; long jump: 0.14354 (cm - 220)^1.40).
struct Decathlete {
    int athlete;
    const char* typed100;
    const char* time100;
    const char* points100;
    const char* best;
    const char* pointsJump;
    const char* total;
};
const Decathlete kDecathletes[] = {
    {14, "1105", "11.05", "850", "7.02|+0.4", "818", "1668"},
    {15, "1098", "10.98", "865", "6.97|+1.5", "807", "1672"},
};

QString name(int i)
{
    return QString::fromUtf8(kAthletes[i].name);
}
QString document(int i)
{
    return QString::number(30000001 + i);
}
// The bib the loader gives: the 100 in its grid's order, then the long jump, longest
// declared jump first.
int bib(int i)
{
    return i < 16 ? i + 1 : 40 - i;
}
QString athleteKey(int i)
{
    return QStringLiteral("ARG-") + document(i);
}

// A road race's day: the men's 10 km of a "[Marathon]" tournament (minutes and seconds,
// "99.99"), timed by the photo-finish program with fractions for most, whole seconds for
// some, past the hour for two, and a runner who did not finish; one time typed by hand.
struct RoadRunner {
    int athlete;
    const char* declared;
    const char* place;  // the file's place field; none: typed by hand
    const char* time;   // the file's time, or the keys typed
    const char* stored; // as the grid stores it
    const char* placed; // by "Orden y puesto"
};
const RoadRunner kRoadRace[] = {
    {0, "30.00", "1", "29:58.41", "29.58.41", "001"},
    {1, "30.20", "3", "30:12", "30.12", "003"},
    {2, "30.10", "2", "30:11.968", "30.11.97", "002"},
    {3, "31.00", nullptr, "3015", "30.15", "004"},
    {4, "55.00", "4", "1:02:10.456", "62.10.46", "005"},
    {5, "58.00", "5", "1:02:11", "62.11", "006"},
    {6, "40.00", "DNF", "", "", "DNF"},
};
const char* const kRoadEvent = "10 kms Marathon";

class MeetingDay : public meeting::MeetingFixture {
protected:
    // Step 1: the tournament, saved from the tournament window.
    void createTournament(tournaments::FormTor& tor)
    {
        meeting::saveTournament(tor, QString::fromUtf8("Torneo Apertura Río"), "ROS", "14/03/2026",
                                "15/03/2026");
        EXPECT_EQ(takeMessages(), QStringList{shown("Se han guardado con éxito")});
        tournament = tor.text[0]->text();
        EXPECT_EQ(tournament, "ARG-ROS-14/03/2026-15/03/2026-Nacional-Club- 0- 1- 0- 0- 0- 0- 0- "
                              "0- 0");
        EXPECT_EQ(rows("SELECT nombre, controlpista, mayores, Prueba_del_Torneo FROM torneo "
                       "WHERE id_tor = ?",
                       {tournament}),
                  QStringList{QString::fromUtf8("Torneo Apertura Río|Electronico|X|PRUEBAS DEL "
                                                "TORNEO \r\n")});
        // "Inscripciones" opens on the tournament just saved.
        inWindow<entries::FormIns>(tor.CmdIns, [&](entries::FormIns& w) {
            EXPECT_EQ(w.tournament().id_tor, tournament);
            EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Inscripciones Torneo Apertura Río"));
        });
    }

    // Step 2: the athletes, added one by one in the athletes window.
    void createAthletes(athletes::FormAtle& w)
    {
        for (int i = 0; i < kAthleteCount; ++i)
            meeting::addAthlete(w, {name(i), kAthletes[i].sex, kAthletes[i].year,
                                    QString::fromUtf8(kAthletes[i].club), document(i)});
        EXPECT_EQ(takeMessages(), QStringList(kAthleteCount, shown("Se han guardado con éxito")));
        QStringList expected;
        for (int i = 0; i < kAthleteCount; ++i)
            expected << athleteKey(i) + u'|' + name(i) + u'|' + kAthletes[i].sex + u'|' +
                            QString::fromUtf8(kAthletes[i].club);
        EXPECT_EQ(rows("SELECT id_atl, nombre, sexo, Club FROM atleta ORDER BY id_atl"), expected);
    }

    // The entries window on an event, as its four lists choose it.
    static void chooseEvent(entries::FormIns& w, const QString& sex, const QString& event)
    {
        choose(w.list_Cat, "Mayores");
        choose(w.list_sex, sex);
        choose(w.List_pru, event);
    }
    // "Atletas": the picker shown, each athlete found by name and picked.
    void pick(entries::FormIns& w, const QList<int>& picked)
    {
        QStringList names;
        for (int i : picked)
            names << name(i);
        meeting::pickAthletes(seams, w, names);
    }
    // Picks the athlete, types the declared mark and enters him.
    void enter(entries::FormIns& w, int athlete, const QString& declared = {})
    {
        pick(w, {athlete});
        EXPECT_EQ(w.TxtClave->text(), athleteKey(athlete));
        w.TxTMej->setText(declared);
        w.cmd_inscribir_boton->click();
    }

    // Step 2: the entries of the four events.
    void enterEvents(entries::FormIns& w)
    {
        chooseEvent(w, "M", "100");
        choose(w.List_Crono, "Electronico");
        for (int i = 0; i < 16; ++i)
            enter(w, i, QStringLiteral("10.%1").arg(20 + 3 * i));
        chooseEvent(w, "F", "Largo");
        for (int i = 16; i < 24; ++i)
            enter(w, i, QStringLiteral("5.%1").arg(10 + 7 * (i - 16)));
        chooseEvent(w, "M", "Posta 4x100");
        choose(w.List_Crono, "Electronico");
        pick(w, {0, 1, 2, 3});
        w.TxTMej->setText("41.50");
        w.cmd_inscribir_boton->click();
        chooseEvent(w, "M", "Decathlon");
        enter(w, 14, "6850");
        enter(w, 15, "7120");
        EXPECT_EQ(takeMessages(), QStringList{});

        QStringList sprint, jump;
        for (int i = 0; i < 16; ++i)
            sprint << athleteKey(i) + QStringLiteral("|10.%1|").arg(20 + 3 * i) +
                          QString::fromUtf8(kAthletes[i].club);
        for (int i = 16; i < 24; ++i)
            jump << athleteKey(i) + QStringLiteral("|5.%1|").arg(10 + 7 * (i - 16)) +
                        QString::fromUtf8(kAthletes[i].club);
        EXPECT_EQ(entries("velocidad_medio_fondo_fondo", "Mayores-M-100-Electronico-Final_A"),
                  sprint);
        EXPECT_EQ(entries("salto", "Mayores-F-Largo-Final_A"), jump);
        EXPECT_EQ(rows("SELECT id_atl_1, id_atl_2, id_atl_3, id_atl_4, Nombre, mejor_marca "
                       "FROM posta_tor_atl WHERE id_pru = ?",
                       {tournament + "-Mayores-M-Posta 4x100-Electronico-Final_A"}),
                  QStringList{athleteKey(0) + u'|' + athleteKey(1) + u'|' + athleteKey(2) + u'|' +
                              athleteKey(3) + "|/" + name(0) + u'/' + name(1) + u'/' + name(2) +
                              u'/' + name(3) + "|41.50"});
        EXPECT_EQ(entries("combinadas", "Mayores-M-Decathlon"),
                  (QStringList{athleteKey(14) + "|6850|ÑAN", athleteKey(15) + "|7120|OES"}));
        // Each sub-event an event of its own, both athletes entered.
        QStringList subEvents;
        for (const char* sub : {"100", "1500", "400", "Alto", "Garrocha", "Largo", "Bala", "Disco",
                                "Jabalina", "110 C/V"})
            subEvents << QStringLiteral("Mayores-M-Decathlon-%1-Final_A|%2|%3")
                             .arg(QString::fromUtf8(sub), athleteKey(14), athleteKey(15));
        EXPECT_EQ(subEventEntries(), subEvents);
    }

    // "Crear": the programme of the tournament made again from its entries.
    void create(tournaments::FormTor& tor)
    {
        seams.onNext<entries::FormIns>([](entries::FormIns& w) {
            w.show();
            QApplication::setActiveWindow(&w);
            EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.isVisible(); }))
                << "closed by the rebuild";
            EXPECT_EQ(w.TitIns->text(), QString::fromUtf8("EL TORNEO SE HA CREADO CON ÉXITO"));
            return w.result();
        });
        tor.CmdCre->trigger();
        EXPECT_EQ(takeMessages(), QStringList{});
        EXPECT_EQ(rows("SELECT Prueba_del_Torneo FROM torneo"),
                  QStringList{QString::fromUtf8(" PRUEBAS DEL Torneo Apertura Río\r\n"
                                                "---------------------------\r\n"
                                                "MAYORES-M-100-ELECTRONICO-\r\n"
                                                "MAYORES-M-POSTA 4X100-ELECTRONICO-\r\n"
                                                "MAYORES-M-DECATHLON-\r\n"
                                                "MAYORES-F-LARGO-\r\n")});
    }

    // Step 3: bibs for every entry, from 1, in the order of the programme.
    void giveBibs(entries::FormIns& w)
    {
        seams.onNext<entries::FormCarNumeros>([&](entries::FormCarNumeros& loader) {
            loader.num->setText("1");
            loader.cmdCargar->click();
            return QDialog::Rejected;
        });
        w.asig_num_atl->trigger();
        EXPECT_EQ(takeMessages(), QStringList{shown("Se asignaron 24 números: del 1 al 24. Equipos "
                                                    "de postas sin número (no se numeran): 1.")});
        // The decathletes keep their bib in every event; the relay team gets none.
        QStringList sprint, jump;
        for (int i = 0; i < 16; ++i)
            sprint << athleteKey(i) + u'|' + QString::number(bib(i));
        for (int i = 16; i < 24; ++i)
            jump << athleteKey(i) + u'|' + QString::number(bib(i));
        EXPECT_EQ(bibs("velocidad_medio_fondo_fondo", "Mayores-M-100-Electronico-Final_A"), sprint);
        EXPECT_EQ(bibs("salto", "Mayores-F-Largo-Final_A"), jump);
        const QStringList decathletes{athleteKey(14) + "|15", athleteKey(15) + "|16"};
        EXPECT_EQ(bibs("combinadas", "Mayores-M-Decathlon"), decathletes);
        EXPECT_EQ(bibs("lanzamiento", "Mayores-M-Decathlon-Jabalina-Final_A"), decathletes);
        EXPECT_EQ(rows("SELECT numero FROM posta_tor_atl"), QStringList{""});
    }

    // The results window on an event and round.
    static void showRound(results::FormRes& w, const QString& sex, const QString& event,
                          const QString& round)
    {
        choose(w.list_Cat, "Mayores");
        choose(w.list_sex, sex);
        choose(w.List_pru, event);
        choose(w.List_Ser, round);
    }
    // The next sheet the preview window shows, exported to `pdf`.
    void exportNextSheet(const QString& pdf)
    {
        seams.onNext<platform::report::PreviewWindow>(
            [this, pdf](platform::report::PreviewWindow& w) {
                seams.fileAnswers.push_back(pdf);
                w.CmdPdf->trigger();
                return int(QDialog::Rejected);
            });
    }

    // Step 3: the heats of the 100 built by "Generar" from the declared marks, two heats of
    // eight with the lanes of the fixed order, each sheet printed.
    void buildHeats(results::FormRes& w)
    {
        showRound(w, "M", "100", "Final_A");
        seams.onNext<heats::FormOpcSer>([](heats::FormOpcSer& o) {
            o.SegMar->click();
            o.Anda->setText("8");
            o.ColAnd->setChecked(true);
            o.Cmdgen1->trigger();
            QTest::qWait(10);
            return int(QDialog::Rejected);
        });
        for (const char* round : {"Serie_1", "Serie_2"})
            exportNextSheet(baseFolder() + round + ".pdf");
        w.CmdRep->trigger();
        EXPECT_EQ(takeMessages(), QStringList{});
        for (int heat = 0; heat < 2; ++heat) {
            const QString round = QStringLiteral("Serie_%1").arg(heat + 1);
            QStringList laned, printed;
            for (int lane = 1; lane <= 8; ++lane) {
                const int i = kHeats[heat][lane - 1];
                laned << QStringLiteral("%1|%2|%3").arg(athleteKey(i)).arg(bib(i)).arg(lane);
                printed << QStringLiteral("%1 %2 / / %3 %4 ASR FSF ARG %5")
                               .arg(bib(i))
                               .arg(name(i), kAthletes[i].year,
                                    QString::fromUtf8(kAthletes[i].club))
                               .arg(lane);
            }
            EXPECT_EQ(
                rows("SELECT id_atl, numero, Andanivel FROM velocidad_medio_fondo_fondo_tor_atl "
                     "WHERE id_pru = ? ORDER BY Andanivel",
                     {tournament + "-Mayores-M-100-Electronico-" + round}),
                laned);
            // The sheet as printed: the tournament, the heat, its athletes by lane.
            const QStringList lines = pdfLines(baseFolder() + round + ".pdf");
            EXPECT_TRUE(lines.contains(QString::fromUtf8("Torneo Apertura Río")));
            EXPECT_TRUE(
                lines.contains("Mayores-M-100-Electronico-" + round + " Total de Atletas 8"));
            EXPECT_EQ(lines.filter(QRegularExpression("^\\d+ ")), printed);
        }
        EXPECT_EQ(
            entries("velocidad_medio_fondo_fondo", "Mayores-M-100-Electronico-Final_A").size(), 16)
            << "the heats are copies: the entries stay in the final";
    }
    // The folders of the exchange with the photo-finish program, chosen in their window.
    void choosePhotoFinishFolders(shell::FormMenWindow& men)
    {
        ASSERT_TRUE(QDir().mkpath(lynxIn()) && QDir().mkpath(lynxOut()));
        seams.fileAnswers = {lynxIn(), lynxOut()};
        seams.onNext<photofinish::FormArcFin>([](photofinish::FormArcFin& w) {
            w.CmdExa_EntradaItem->trigger();
            w.CmdExa_SalidaItem->trigger();
            return int(QDialog::Accepted);
        });
        men.unifinis->trigger();
        EXPECT_EQ(takeMessages(), QStringList{});
        EXPECT_EQ(fileLines("Entrada.txt"), QStringList{lynxIn()});
        EXPECT_EQ(fileLines("Salida.txt"), QStringList{lynxOut()});
    }
    QString lynxIn() const { return baseFolder() + "lynx/resultados/"; }
    QString lynxOut() const { return baseFolder() + "lynx/eventos/"; }

    // Step 4: the event files of the programme for the photo-finish program: every heat
    // with athletes an event of its own, the heats of the 100 with bibs and lanes.
    void exportPhotoFinish(results::FormRes& w)
    {
        w.CmdPPLEVTSCH->trigger();
        EXPECT_EQ(takeMessages(),
                  QStringList{shown("Los archivos de eventos se han creado con exito")});
        const QStringList events = fileLines(lynxOut() + "Lynx.Evt");
        EXPECT_EQ(events.filter(QRegularExpression("^\\d")),
                  QStringList({"001,1,00,100 Ele Serie_1  May M", "002,1,01,100 Ele Serie_2  May M",
                               "003,1,26,100 Ele Final_A  May M",
                               "004,1,26,POSTA 4X100 Ele Final_A  May M",
                               "005,1,00,DECATHLON-100 Ele Final_A May M",
                               "006,1,00,DECATHLON-LARGO  Final_A  May M,LJ1",
                               "007,1,00,DECATHLON-BALA  Final_A  May M,SP1",
                               "008,1,00,DECATHLON-ALTO  Final_A  May M,HJ1",
                               "009,1,00,DECATHLON-400 Ele Final_A May M",
                               "0010,1,00,DECATHLON-110 C/V Ele Final_A May M",
                               "0011,1,00,DECATHLON-DISCO  Final_A  May M,DT1",
                               "0012,1,00,DECATHLON-GARROCHA  Final_A  May M,PV1",
                               "0013,1,00,DECATHLON-JABALINA  Final_A  May M,JT1",
                               "0014,1,00,DECATHLON-1500 Ele Final_A May M",
                               "0015,1,06,LARGO  Final_A  May F,LJ1"}));
        QStringList heats;
        for (int heat = 0; heat < 2; ++heat) {
            heats << events[heat * 9];
            for (int lane = 1; lane <= 8; ++lane) {
                const int i = kHeats[heat][lane - 1];
                heats << QStringLiteral(",%1,%2,.,%3,%4 ASR FSF ARG")
                             .arg(bib(i))
                             .arg(lane)
                             .arg(name(i), QString::fromUtf8(kAthletes[i].club));
            }
        }
        EXPECT_EQ(events.mid(0, 18), heats);
        EXPECT_EQ(events.value(36), ",,,.,/" + name(0) + u'/' + name(1) + u'/' + name(2) + u'/' +
                                        name(3) + ",OES ASR FSF ARG")
            << "the relay team under its event line";
        EXPECT_EQ(fileLines(lynxOut() + "Lynx.Sch"),
                  QStringList({"001,1,00", "002,1,01", "003,1,26", "004,1,26", "005,1,00",
                               "009,1,00", "0010,1,00", "0014,1,00"}));
        EXPECT_EQ(fileLines(lynxOut() + "Fldlynx.Sch"),
                  QStringList({"006,1,00,LJ1", "007,1,00,SP1", "008,1,00,HJ1", "0011,1,00,DT1",
                               "0012,1,00,PV1", "0013,1,00,JT1", "0015,1,06,LJ1"}));
        // Everybody the photo-finish program may see, once or more.
        QStringList people = fileLines(lynxOut() + "Lynx.Ppl");
        people.removeDuplicates();
        people.sort();
        QStringList everybody;
        for (int i = 0; i < kAthleteCount; ++i)
            everybody << QStringLiteral("%1,.,%2,%3 ASR FSF ARG")
                             .arg(bib(i))
                             .arg(name(i), QString::fromUtf8(kAthletes[i].club));
        everybody.sort();
        EXPECT_EQ(people, everybody);
    }

    // Step 4: the photo-finish program's result files of the two heats, read back by
    // "Automatico" on each heat: places, times and the wind of the heat.
    void importHeats(results::FormRes& w)
    {
        importRound(w, 0);
        importRound(w, 1);
    }
    // The result file of round `r` as the photo-finish program writes it, named by the
    // description the event file gave the heat, then "Automatico" on the round.
    void importRound(results::FormRes& w, int r)
    {
        const QString round = QString::fromLatin1(kRounds[r]);
        const QString header = "1,1,1,100 Ele " + round + "  May M," + kWinds[r];
        QStringList lines{header};
        for (int place = 1; place <= 8; ++place) {
            const auto& [athlete, lane, time, stored] = kResults[r][place - 1];
            const QStringList parts = name(athlete).split(u' ');
            lines << QStringLiteral("%1,%2,%3,%4,%5,%6,%7")
                         .arg(athlete == kDisqualified ? QStringLiteral("DQ")
                                                       : QString::number(place))
                         .arg(bib(athlete))
                         .arg(lane)
                         .arg(parts[0], parts.mid(1).join(u' '),
                              QString::fromUtf8(kAthletes[athlete].club), time);
        }
        writeLynxFile(round + ".lif", lines);
        showRound(w, "M", "100", round);
        answers = {true};
        w.CmdRecAut->trigger();
        EXPECT_EQ(takeMessages(),
                  QStringList{QString::fromUtf8("¿ Desea Recibir Estos Datos ? ") + header});
        const QString key = tournament + "-Mayores-M-100-Electronico-" + round;
        EXPECT_EQ(placed(r), placesOf(r));
        EXPECT_EQ(rows("SELECT viento FROM velocidad_medio_fondo_fondo WHERE id_pru = ?", {key}),
                  QStringList{kWinds[r]});
    }

    // Keys typed on the keyboard: each to the widget that has the focus as it comes (with
    // several windows open, not through the platform's window).
    static void keys(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    }
    // A window shown and active, so that the keyboard reaches it.
    static void showActive(QWidget& w)
    {
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // The results grid's mark cell of `row` current, with the focus.
    static void focusMark(results::FormRes& w, int row)
    {
        showActive(w);
        goToCell(w, row, w.Datos->recordset().fieldIndex(u"marca"));
        w.Tabla->setFocus();
        ASSERT_TRUE(testing_support::focusOn(w.Tabla));
    }
    static void goToCell(results::FormRes& w, int row, int column)
    {
        w.Tabla->setCurrentIndex(w.DatosModel->index(row, column));
    }

    // Step 4: the women's long jump typed attempt by attempt in the attempts window of
    // each athlete ("Mostrar Secuencia" ticked first): each mark, Enter, its wind, Enter,
    // a foul "x" without wind; Escape closes the window, which stores the series.
    void typeLongJump(results::FormRes& w)
    {
        showRound(w, "F", "Largo", "Final_A");
        if (!w.Sec->isChecked())
            w.Sec->click();
        QStringList finals;
        for (const Series& series : kLongJump) {
            goToAthlete(w, athleteKey(series.athlete));
            seams.onNext<results::FormSec2>([&](results::FormSec2& s) {
                showActive(s);
                const QStringList attempts = QString::fromLatin1(series.attempts).split(u' ');
                for (int n = 0; n < 6; ++n) {
                    keys(attempts[n].section(u'/', 0, 0).remove(u'.').toLower());
                    key(Qt::Key_Return);
                    keys(attempts[n].section(u'/', 1).remove(u'.'));
                    if (n < 5)
                        key(Qt::Key_Return);
                }
                key(Qt::Key_Escape);
                return s.result();
            });
            w.CmdSec->trigger();
            finals << athleteKey(series.athlete) + u'|' + series.best;
        }
        EXPECT_EQ(takeMessages(), QStringList{});
        EXPECT_EQ(
            rows("SELECT id_atl, marca, viento FROM salto_tor_atl WHERE id_pru = ? ORDER BY id_atl",
                 {tournament + "-Mayores-F-Largo-Final_A"}),
            finals);
        // The stored series: attempts 1-3, the best of them ("cla"), attempts 4-6.
        EXPECT_EQ(
            rows("SELECT pri, vie_pri, seg, vie_seg, ter, vie_ter, cla, vie_cla, cua, "
                 "vie_cua, qui, vie_qui, sex, vie_sex FROM salto_tor_atl "
                 "WHERE id_pru = ? AND id_atl = ?",
                 {tournament + "-Mayores-F-Largo-Final_A", athleteKey(16)}),
            QStringList{"5.82|+1.2|X|<null>|6.01|+0.4|6.01|+0.4|5.95|-0.3|X|<null>|6.05|+1.9"});
    }
    // Makes the athlete's row the results grid's current one.
    static void goToAthlete(results::FormRes& w, const QString& key)
    {
        w.Tabla->setCurrentIndex(w.DatosModel->index(meeting::gridRowOf(w, key), 0));
    }

    // Step 4: the relay's time typed into the results grid, as the hand-held watches gave it.
    void typeRelayMark(results::FormRes& w)
    {
        showRound(w, "M", "Posta 4x100", "Final_A");
        EXPECT_EQ(typeMark(w, 0, "4187"), "41.87") << "the point comes by itself";
        EXPECT_EQ(takeMessages(), QStringList{});
        EXPECT_EQ(rows("SELECT marca FROM posta_tor_atl"), QStringList{"41.87"});
    }
    // Types `keys` into the mark cell of grid row `row` and leaves the cell by a click on
    // the row; what the cell showed.
    static QString typeMark(results::FormRes& w, int row, const QString& keys)
    {
        const int mark = w.Datos->recordset().fieldIndex(u"marca");
        const QLineEdit* editor = testing_support::typeInto(w.Tabla, row, mark, keys);
        const QString typed = editor ? editor->text() : QString();
        clickRow(w, row);
        return typed;
    }
    // A click on grid row `row` beside its mark: the row is written and the mark cell
    // becomes current, which scores a combined sub-event's mark.
    static void clickRow(results::FormRes& w, int row)
    {
        const int beside = w.Datos->recordset().fieldIndex(u"marca") + 1;
        testing_support::moveTo(w.Tabla, row, beside);
        emit w.Tabla->clicked(w.DatosModel->index(row, beside));
    }

    // Step 4: the decathletes' 100 typed into the grid with the wind of the race, down the
    // mark column with Enter, and their long jump's best mark and its wind, Tab from the
    // mark to the wind and Enter down to the next mark: by keyboard alone, each mark
    // scored as it is stored, the last row written as Ctrl+Tab leaves the grid.
    void typeDecathlon(results::FormRes& w)
    {
        showRound(w, "M", "Decathlon-100", "Final_A");
        EXPECT_EQ(w.List_Cron_Com->currentText(), "Electronico");
        showActive(w);
        w.Txt[3]->setFocus();
        keys("+06");
        EXPECT_EQ(w.Txt[3]->text(), "+0.6");
        const Decathlete* inGridOrder[2] = {&kDecathletes[0], &kDecathletes[1]};
        if (meeting::gridRowOf(w, athleteKey(kDecathletes[0].athlete)) != 0)
            std::swap(inGridOrder[0], inGridOrder[1]);
        focusMark(w, 0);
        keys(inGridOrder[0]->typed100);
        key(Qt::Key_Return);
        keys(inGridOrder[1]->typed100);
        key(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_TRUE(testing_support::focusAwayFrom(w.Tabla)) << "Ctrl+Tab leaves the grid";

        showRound(w, "M", "Decathlon-Largo", "Final_A");
        if (w.Sec->isChecked())
            w.Sec->click(); // only the best jump is typed: no series
        if (meeting::gridRowOf(w, athleteKey(inGridOrder[0]->athlete)) != 0)
            std::swap(inGridOrder[0], inGridOrder[1]);
        focusMark(w, 0);
        for (const Decathlete* d : inGridOrder) {
            const QString best = QString::fromLatin1(d->best);
            keys(best.section(u'|', 0, 0).remove(u'.'));
            key(Qt::Key_Tab);
            keys(best.section(u'|', 1).remove(u'.'));
            key(Qt::Key_Return);
        }
        key(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(takeMessages(), QStringList{});
        QStringList sprint, jump;
        for (const Decathlete& d : kDecathletes) {
            sprint << QStringLiteral("%1|%2|%3").arg(athleteKey(d.athlete), d.time100, d.points100);
            jump << QStringLiteral("%1|%2|%3").arg(athleteKey(d.athlete), d.best, d.pointsJump);
        }
        EXPECT_EQ(rows("SELECT id_atl, marca, puntos FROM velocidad_medio_fondo_fondo_tor_atl "
                       "WHERE id_pru = ? ORDER BY id_atl",
                       {tournament + "-Mayores-M-Decathlon-100-Final_A"}),
                  sprint);
        EXPECT_EQ(rows("SELECT viento FROM velocidad_medio_fondo_fondo WHERE id_pru = ?",
                       {tournament + "-Mayores-M-Decathlon-100-Final_A"}),
                  QStringList{"+0.6"});
        EXPECT_EQ(rows("SELECT id_atl, marca, viento, puntos FROM salto_tor_atl "
                       "WHERE id_pru = ? ORDER BY id_atl",
                       {tournament + "-Mayores-M-Decathlon-Largo-Final_A"}),
                  jump);
    }

    // Step 5: "Orden y puesto" on every round typed or read so far: the places by mark,
    // "99" without one.
    void placeRounds(results::FormRes& w)
    {
        for (const char* round : {"Serie_1", "Serie_2"}) {
            showRound(w, "M", "100", round);
            w.CmdOrd->trigger();
        }
        showRound(w, "F", "Largo", "Final_A");
        w.CmdOrd->trigger();
        showRound(w, "M", "Posta 4x100", "Final_A");
        w.CmdOrd->trigger();
        for (const char* sub : {"Decathlon-100", "Decathlon-Largo"}) {
            showRound(w, "M", sub, "Final_A");
            w.CmdOrd->trigger();
        }
        EXPECT_EQ(takeMessages(), QStringList{});
        for (int heat = 0; heat < 2; ++heat)
            EXPECT_EQ(placed(heat), placesOf(heat)) << "the photo-finish places stand";
        QStringList jump;
        for (const Series& series : kLongJump)
            jump << QStringLiteral("%1|%2").arg(series.place, athleteKey(series.athlete));
        jump.sort();
        EXPECT_EQ(rows("SELECT puesto, id_atl FROM salto_tor_atl WHERE id_pru = ? ORDER BY puesto",
                       {tournament + "-Mayores-F-Largo-Final_A"}),
                  jump);
        EXPECT_EQ(rows("SELECT puesto, marca FROM posta_tor_atl"), QStringList{"01|41.87"});
        // The faster decathlete jumped the shorter; "Orden y puesto" scored the same points.
        enum class Sub { Sprint, Jump };
        const auto placed = [&](int first, int second, Sub sub) {
            QStringList all;
            int place = 0;
            for (const int i : {first, second}) {
                const Decathlete& d = kDecathletes[i];
                all << QStringLiteral("0%1|%2|%3|%4")
                           .arg(++place)
                           .arg(athleteKey(d.athlete),
                                sub == Sub::Sprint ? QString::fromLatin1(d.time100)
                                                   : QString::fromLatin1(d.best),
                                sub == Sub::Sprint ? d.points100 : d.pointsJump);
            }
            return all;
        };
        EXPECT_EQ(rows("SELECT puesto, id_atl, marca, puntos FROM "
                       "velocidad_medio_fondo_fondo_tor_atl WHERE id_pru = ? ORDER BY puesto",
                       {tournament + "-Mayores-M-Decathlon-100-Final_A"}),
                  placed(1, 0, Sub::Sprint));
        EXPECT_EQ(rows("SELECT puesto, id_atl, marca, viento, puntos FROM salto_tor_atl WHERE "
                       "id_pru = ? ORDER BY puesto",
                       {tournament + "-Mayores-M-Decathlon-Largo-Final_A"}),
                  placed(0, 1, Sub::Jump));
    }

    // Step 5: from the first heat, "Generar" takes the first three of each heat (Q) and the
    // two fastest of the rest (q) into "Final_A", lanes by place obtained, and prints it.
    void advanceToFinal(results::FormRes& w)
    {
        showRound(w, "M", "100", "Serie_1");
        seams.onNext<heats::FormOpcSer>([](heats::FormOpcSer& o) {
            EXPECT_TRUE(o.CuaFinal->isEnabled());
            o.TextPue->setText("3");
            o.TextTiem->setText("2");
            o.OptionFinal->click();
            o.Cmdgen1->trigger();
            QTest::qWait(10);
            return int(QDialog::Rejected);
        });
        exportNextSheet(baseFolder() + "Final_A.pdf");
        w.CmdRep->trigger();
        EXPECT_EQ(takeMessages(), QStringList{});
        QStringList finalists, printed;
        for (int lane = 1; lane <= 8; ++lane) {
            const auto& [athlete, heatTime] = kFinal[lane - 1];
            finalists << QStringLiteral("%1|%2|<null>|%3|%4")
                             .arg(athleteKey(athlete))
                             .arg(bib(athlete))
                             .arg(heatTime)
                             .arg(lane);
        }
        EXPECT_EQ(rows("SELECT id_atl, numero, puesto, mejor_marca, Andanivel FROM "
                       "velocidad_medio_fondo_fondo_tor_atl WHERE id_pru = ? ORDER BY Andanivel",
                       {tournament + "-Mayores-M-100-Electronico-Final_A"}),
                  finalists);
        // The sheet lists the final by lane.
        for (int lane = 1; lane <= 8; ++lane) {
            const int i = kFinal[lane - 1].athlete;
            printed << QStringLiteral("%1 %2 / / %3 %4 ASR FSF ARG %5")
                           .arg(bib(i))
                           .arg(name(i), kAthletes[i].year, QString::fromUtf8(kAthletes[i].club))
                           .arg(lane);
        }
        const QStringList sheet = pdfLines(baseFolder() + "Final_A.pdf");
        EXPECT_TRUE(sheet.contains("Mayores-M-100-Electronico-Final_A Total de Atletas 8"));
        EXPECT_EQ(sheet.filter(QRegularExpression("^\\d+ ")), printed);
    }

    // Step 5: the event files again, the final now with its eight and their lanes, and the
    // final's result file read back.
    void importFinal(results::FormRes& w)
    {
        w.CmdPPLEVTSCH->trigger();
        EXPECT_EQ(takeMessages(),
                  QStringList{shown("Los archivos de eventos se han creado con exito")});
        QStringList final{"003,1,26,100 Ele Final_A  May M"};
        for (int lane = 1; lane <= 8; ++lane) {
            const int i = kFinal[lane - 1].athlete;
            final << QStringLiteral(",%1,%2,.,%3,%4 ASR FSF ARG")
                         .arg(bib(i))
                         .arg(lane)
                         .arg(name(i), QString::fromUtf8(kAthletes[i].club));
        }
        const QStringList events = fileLines(lynxOut() + "Lynx.Evt");
        EXPECT_EQ(events.mid(18, 9), final);
        importRound(w, 2);
        w.CmdOrd->trigger();
        EXPECT_EQ(takeMessages(), QStringList{});
        EXPECT_EQ(placed(2), placesOf(2)) << "the photo-finish places stand";
    }

    // Step 5: the whole decathlon sums the points of the sub-events scored so far, and
    // "Orden y puesto" places it by them.
    void scoreDecathlon(results::FormRes& w)
    {
        choose(w.list_Cat, "Mayores");
        choose(w.list_sex, "M");
        choose(w.List_pru, "Decathlon");
        w.CmdOrd->trigger();
        EXPECT_EQ(takeMessages(), QStringList{});
        QStringList totals;
        for (const Decathlete& d : kDecathletes)
            totals << QStringLiteral("%1|%2").arg(athleteKey(d.athlete), d.total);
        EXPECT_EQ(rows("SELECT id_atl, marca FROM combinadas_tor_atl ORDER BY id_atl"), totals);
        EXPECT_EQ(rows("SELECT puesto, id_atl FROM combinadas_tor_atl ORDER BY puesto"),
                  (QStringList{"01|" + athleteKey(15), "02|" + athleteKey(14)}));
    }

    // "Informe de resultados": the report of the whole tournament, created, saved and
    // previewed; its lines into `report`.
    void generateReport(results::FormRes& w) { report = resultsReport(w); }
    // Step 6: the results report of the whole tournament.
    void writeReport(results::FormRes& w)
    {
        generateReport(w);
        EXPECT_TRUE(QFile::exists(baseFolder() + "resultado.RTF"));
        // The final: place, bib, lane and name, the club at column 66, the time at column 99.
        QStringList final;
        for (int place = 1; place <= 8; ++place) {
            const Finish& f = kResults[2][place - 1];
            final << QStringLiteral("0%1 %2 %3 %4|%5|%6")
                         .arg(place)
                         .arg(bib(f.athlete))
                         .arg(f.lane)
                         .arg(name(f.athlete), QString::fromUtf8(kAthletes[f.athlete].club),
                              f.stored);
        }
        EXPECT_EQ(block(report, "Final_A   FECHA: 14/03/2026   VIENTO: +1.1 MTS./SEG"), final);
        // The first heat: the disqualified runner after the others, his code beside his time.
        QStringList first;
        for (int place = 1; place <= 8; ++place) {
            const Finish& f = kResults[0][place - 1];
            const bool out = f.athlete == kDisqualified;
            first << QStringLiteral("%1 %2 %3 %4|%5|%6")
                         .arg(out ? QStringLiteral("99") : QStringLiteral("0%1").arg(place))
                         .arg(bib(f.athlete))
                         .arg(f.lane)
                         .arg(name(f.athlete), QString::fromUtf8(kAthletes[f.athlete].club),
                              out ? QStringLiteral("%1 DQ").arg(f.stored) : f.stored);
        }
        EXPECT_EQ(block(report, "Serie_1   FECHA: 14/03/2026   VIENTO: +0.8 MTS./SEG"), first);
        // The long jump by place, the mark and its wind from column 99.
        QStringList jump;
        for (const Series& series : kLongJump)
            jump << QStringLiteral("%1 %2 %3|%4|%5")
                        .arg(series.place)
                        .arg(bib(series.athlete))
                        .arg(name(series.athlete),
                             QString::fromUtf8(kAthletes[series.athlete].club),
                             QString::fromLatin1(series.best).replace(u'|', u' ').trimmed());
        jump.sort();
        EXPECT_EQ(block(report, "Largo    : Mayores-F"), jump);
        // Under each jumper her series, ten columns a attempt from column 16: Ríos Lucía's.
        const qsizetype rios = report.indexOf(QRegularExpression(" 02  24 .*"));
        QStringList series;
        for (qsizetype i = rios + 1; rios >= 0 && i <= rios + 3 && i < report.size(); ++i) {
            QStringList cells;
            for (int cell = 0; cell < 7; ++cell)
                cells << report[i].mid(15 + 10 * cell, 10).trimmed();
            series << cells.join(u'|');
        }
        EXPECT_EQ(series, QStringList({"1|2|3|Cla|4|5|6", "5.82|X|6.01|6.01|5.95|X|6.05",
                                       "+1.2||+0.4|+0.4|-0.3||+1.9"}));
        // The decathlon by the points summed so far.
        QStringList decathlon;
        for (const int i : {1, 0}) {
            const int athlete = kDecathletes[i].athlete;
            decathlon << QStringLiteral("0%1 %2 %3|%4|%5")
                             .arg(2 - i)
                             .arg(bib(athlete))
                             .arg(name(athlete), QString::fromUtf8(kAthletes[athlete].club),
                                  kDecathletes[i].total);
        }
        EXPECT_EQ(block(report, "Decathlon    : Mayores-M"), decathlon);
        // Under each decathlete the detail line of his sub-events scored so far: name, mark,
        // wind and points of each.
        QStringList details;
        for (const int i : {1, 0}) {
            const Decathlete& d = kDecathletes[i];
            details << QStringLiteral("/100/ %1 +0.6 %2/Largo/ %3 %4")
                           .arg(d.time100, d.points100,
                                QString::fromLatin1(d.best).replace(u'|', u' '), d.pointsJump);
        }
        EXPECT_EQ(block(report, "Decathlon    : Mayores-M", Lines::UnderAthletes), details);
        EXPECT_EQ(rows("SELECT resumen FROM combinadas_tor_atl ORDER BY id_atl DESC"), details)
            << "kept where the marks browser shows it";
        EXPECT_EQ(report.mid(report.indexOf("     TOTAL DE PARTICIPANTES: ")),
                  QStringList({"     TOTAL DE PARTICIPANTES: ", "", QString(35, u' ') + "M:  27",
                               "", QString(35, u' ') + "F:  8", "", ""}))
            << "every heat's athletes and the relay team count";
        EXPECT_EQ(rows("SELECT total_masculino, total_femenino FROM torneo"), QStringList{"27|8"});
    }
    // The result lines of the block whose heading line is `heading`, from the rule below
    // it: what the line begins with (place, bib, lane, name), the club at column 66, the
    // mark at column 99 (a wind after it).
    // With UnderAthletes, the lines under the athletes' lines instead (a jumper's series, a
    // combined athlete's detail line), trimmed.
    enum class Lines { OfAthletes, UnderAthletes };
    static QStringList block(const QStringList& report, const QString& heading,
                             Lines which = Lines::OfAthletes)
    {
        QStringList lines;
        qsizetype at = 0;
        while (at < report.size() && report[at].trimmed() != heading)
            ++at;
        while (at < report.size() && !report[at].startsWith(" ___"))
            ++at;
        if (at >= report.size())
            return {"<no block " + heading + u'>'};
        for (qsizetype i = at + 1;
             i < report.size() && !report[i].trimmed().isEmpty() && !report[i].startsWith(" ___");
             ++i) {
            const QString& line = report[i];
            const bool under = line.left(3).trimmed().isEmpty();
            if (under != (which == Lines::UnderAthletes))
                continue;
            lines << (under ? line.trimmed()
                            : line.left(50).simplified() + u'|' + line.mid(65, 3) + u'|' +
                                  line.mid(98).simplified());
        }
        return lines;
    }

    // Step 7: what the windows show after the restart.
    void findEverythingAgain(tournaments::FormTor& tor)
    {
        tor.cmdnacional->click();
        EXPECT_EQ(tor.text[0]->text(), tournament);
        EXPECT_EQ(tor.text[1]->text(), QString::fromUtf8("Torneo Apertura Río"));
        inWindow<entries::FormIns>(tor.CmdIns, [&](entries::FormIns& w) {
            chooseEvent(w, "M", "100");
            choose(w.List_Crono, "Electronico");
            // In the entries window an event shows the athletes of all its rounds.
            QStringList expected, shown;
            for (int heat = 0; heat < 2; ++heat)
                for (int i : kHeats[heat])
                    expected << QStringLiteral("Serie_%1|%2").arg(heat + 1).arg(bib(i));
            for (const Finalist& f : kFinal)
                expected << QStringLiteral("Final_A|%1").arg(bib(f.athlete));
            const QStringList keys = column(w.Datos->recordset(), u"id_pru");
            const QStringList bibs = column(w.Datos->recordset(), u"numero");
            for (qsizetype r = 0; r < keys.size(); ++r)
                shown << keys[r].section(u'-', -1) + u'|' + bibs[r];
            expected.sort();
            shown.sort();
            EXPECT_EQ(shown, expected);
        });
        inWindow<results::FormRes>(tor.CmdRes, [&](results::FormRes& w) {
            showRound(w, "M", "100", "Final_A");
            QStringList places;
            for (const Finish& f : kResults[2])
                places << athleteKey(f.athlete) + u'|' + f.stored;
            const platform::Recordset& rs = w.Datos->recordset();
            QStringList shown;
            for (int r = 0; r < rs.RecordCount(); ++r)
                shown << rs.valueAt(r, rs.fieldIndex(u"id_atl")).toString() + u'|' +
                             rs.valueAt(r, rs.fieldIndex(u"marca")).toString();
            EXPECT_EQ(shown, places);
            EXPECT_EQ(w.Txt[3]->text(), "+1.1") << "the final's wind";
            // The report saved last opens again; made again it is the same.
            inWindow<reports::FormRep>(w.CmdResRes, [&](reports::FormRep& r) {
                seams.onNext<platform::report::PreviewWindow>(
                    [](auto&) { return int(QDialog::Rejected); });
                r.CmdAbr->trigger();
                EXPECT_EQ(r.reportText().split("\r\n"), report);
                seams.onNext<platform::report::PreviewWindow>(
                    [](auto&) { return int(QDialog::Rejected); });
                r.CmdGen->trigger();
                EXPECT_EQ(r.reportText().split("\r\n"), report);
            });
        });
        EXPECT_EQ(takeMessages(), QStringList{});
    }
    static QStringList column(const platform::Recordset& rs, QStringView field)
    {
        QStringList values;
        for (int r = 0; r < rs.RecordCount(); ++r)
            values << rs.valueAt(r, rs.fieldIndex(field)).toString();
        return values;
    }

    // Place, bib, lane, time and remark of each athlete of round `r` of the 100, as stored.
    QStringList placed(int r) const
    {
        return rows("SELECT puesto, numero, Andanivel, marca, observacion FROM "
                    "velocidad_medio_fondo_fondo_tor_atl WHERE id_pru = ? ORDER BY puesto",
                    {tournament + "-Mayores-M-100-Electronico-" + kRounds[r]});
    }
    // The same as the photo-finish program placed them; the disqualified runner after all.
    static QStringList placesOf(int r)
    {
        QStringList all;
        for (int place = 1; place <= 8; ++place) {
            const auto& [athlete, lane, time, stored] = kResults[r][place - 1];
            const bool out = athlete == kDisqualified;
            all << QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(out ? QStringLiteral("99") : QStringLiteral("0%1").arg(place))
                       .arg(bib(athlete))
                       .arg(lane)
                       .arg(stored, out ? QStringLiteral("DQ") : QString());
        }
        return all;
    }

    // A file of the photo-finish program in its input folder: Windows-1252, CR LF.
    void writeLynxFile(const QString& name, const QStringList& lines)
    {
        QFile f(lynxIn() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(photofinish::lynxBytes(lines.join("\r\n") + "\r\n"));
    }

    // The entries of one event: athlete, declared mark and club.
    QStringList entries(const QString& table, const QString& event) const
    {
        return rows(QStringLiteral("SELECT id_atl, mejor_marca, Club FROM %1_tor_atl "
                                   "WHERE id_pru = ? ORDER BY id_atl")
                        .arg(table),
                    {tournament + u'-' + event});
    }
    // The bibs of one event's athletes.
    QStringList bibs(const QString& table, const QString& event) const
    {
        return rows(QStringLiteral("SELECT id_atl, numero FROM %1_tor_atl WHERE id_pru = ? "
                                   "ORDER BY id_atl")
                        .arg(table),
                    {tournament + u'-' + event});
    }
    // Every sub-event of the decathlon with its athletes, table by table.
    QStringList subEventEntries() const
    {
        QStringList all;
        for (const char* table :
             {"velocidad_medio_fondo_fondo", "salto", "lanzamiento", "obstaculo"})
            all << rows(
                QStringLiteral("SELECT substr(id_pru, ?), group_concat(id_atl, '|') FROM "
                               "(SELECT * FROM %1_tor_atl WHERE id_pru LIKE '%%Decathlon-%%' "
                               "ORDER BY id_atl) GROUP BY id_pru")
                    .arg(table),
                {tournament.size() + 2});
        return all;
    }

    // The road race's day, step by step: its runners, its tournament and their entries.
    void enterRoadRace(shell::FormMenWindow& men,
                       const std::function<void(tournaments::FormTor&)>& results)
    {
        inWindow<athletes::FormAtle>(men.Atl, [&](athletes::FormAtle& w) {
            for (const RoadRunner& r : kRoadRace)
                meeting::addAthlete(w, {name(r.athlete), "M", kAthletes[r.athlete].year,
                                        QString::fromUtf8(kAthletes[r.athlete].club),
                                        document(r.athlete)});
        });
        EXPECT_EQ(takeMessages(),
                  QStringList(std::size(kRoadRace), shown("Se han guardado con éxito")));
        inWindow<tournaments::FormTor>(men.tor, [&](tournaments::FormTor& tor) {
            meeting::saveTournament(tor, QString::fromUtf8("Maratón Del Paraná"), "PAR",
                                    "22/03/2026", "22/03/2026", "Club", true);
            EXPECT_EQ(takeMessages(), QStringList{shown("Se han guardado con éxito")});
            tournament = tor.text[0]->text();
            inWindow<entries::FormIns>(tor.CmdIns, [&](entries::FormIns& w) {
                choose(w.list_Cat, "M-General");
                choose(w.list_sex, "M");
                choose(w.List_pru, kRoadEvent);
                choose(w.List_Crono, "Electronico");
                for (const RoadRunner& r : kRoadRace)
                    enter(w, r.athlete, r.declared);
                seams.onNext<entries::FormCarNumeros>([&](entries::FormCarNumeros& loader) {
                    loader.num->setText("1");
                    loader.cmdCargar->click();
                    return QDialog::Rejected;
                });
                w.asig_num_atl->trigger();
            });
            EXPECT_EQ(takeMessages(),
                      QStringList{shown(QStringLiteral("Se asignaron %1 números: del 1 al %1.")
                                            .arg(std::size(kRoadRace)))});
            results(tor);
        });
    }
    // A runner's bib, as the loader gave it.
    QString roadBib(int athlete) const
    {
        return rows("SELECT numero FROM marathon_tor_atl WHERE id_atl = ?", {athleteKey(athlete)})
            .value(0);
    }
    // The road race's rows as stored: place, bib, time and the runner's class, by place.
    QStringList roadRows() const
    {
        return rows("SELECT puesto, numero, marca, observacion FROM marathon_tor_atl "
                    "ORDER BY puesto");
    }

    QString tournament;
    QStringList report;
};

} // namespace

TEST_F(MeetingDay, FromTheFirstSignInToTheResultsReportAndAgainAfterARestart)
{
    QStringList stored;
    runProgram(kPassword, true, [&](shell::FormMenWindow& men) {
        // The first password chosen; a fresh installation knows no photo-finish folders yet.
        EXPECT_EQ(takeMessages(),
                  QStringList({shown("La contraseña se ha cambiado correctamente"),
                               "Complete La Ubicacion Del Archivo De Entrada Del Finishlynx 3.0- "
                               "Parametros.. >> Ubicacion de archivos de Finishlynx 3.0.",
                               "Complete La Ubicacion Del Archivo De Salida Del Finishlynx 3.0- "
                               "Parametros.. >> Ubicacion de archivos de Finishlynx 3.0."}));
        choosePhotoFinishFolders(men);
        inWindow<tournaments::FormTor>(men.tor,
                                       [&](tournaments::FormTor& tor) { createTournament(tor); });
        inWindow<athletes::FormAtle>(men.Atl, [&](athletes::FormAtle& w) { createAthletes(w); });
        inWindow<tournaments::FormTor>(men.tor, [&](tournaments::FormTor& tor) {
            tor.cmdnacional->click();
            inWindow<entries::FormIns>(tor.CmdIns, [&](entries::FormIns& w) {
                enterEvents(w);
                giveBibs(w);
            });
            create(tor);
            inWindow<results::FormRes>(tor.CmdRes, [&](results::FormRes& w) {
                buildHeats(w);
                exportPhotoFinish(w);
                importHeats(w);
                typeLongJump(w);
                typeRelayMark(w);
                typeDecathlon(w);
                placeRounds(w);
                advanceToFinal(w);
                importFinal(w);
                scoreDecathlon(w);
                writeReport(w);
            });
        });
        stored = everyStoredRow();
    });
    EXPECT_EQ(takeMessages(), QStringList{shown("¿ Desea generar la copia de seguridad ?")});

    // Step 7: the program starts anew on the same base folder.
    restart();
    runProgram(kPassword, false, [&](shell::FormMenWindow& men) {
        EXPECT_EQ(takeMessages(), QStringList{}) << "the photo-finish folders are known";
        EXPECT_EQ(everyStoredRow(), stored);
        inWindow<tournaments::FormTor>(
            men.tor, [&](tournaments::FormTor& tor) { findEverythingAgain(tor); });
    });
    EXPECT_EQ(takeMessages(), QStringList{shown("¿ Desea generar la copia de seguridad ?")});
}

// The road race's file read in by "Automatico": every time in the 10 km's minutes and
// seconds, the fraction one group more, past the hour in minutes; the hand-typed time and
// the file's times placed on one scale; the runner who did not finish keeps his code in
// the place, where "Orden y puesto" leaves it, and the report prints every line.
TEST_F(MeetingDay, ARoadRaceReadsItsFinishTimesWithFractionsAndPlacesThemOnOneScale)
{
    runProgram(kPassword, true, [&](shell::FormMenWindow& men) {
        takeMessages();
        choosePhotoFinishFolders(men);
        enterRoadRace(men, [&](tournaments::FormTor& tor) {
            inWindow<results::FormRes>(tor.CmdRes, [&](results::FormRes& w) {
                choose(w.list_Cat, "M-General");
                choose(w.list_sex, "M");
                choose(w.List_pru, kRoadEvent);
                choose(w.List_Crono, "Electronico");
                ASSERT_EQ(w.Entrada->text(), "99.99");
                w.CmdPPLEVTSCH->trigger();
                EXPECT_EQ(takeMessages(),
                          QStringList{shown("Los archivos de eventos se han creado con exito")});
                const QStringList events =
                    fileLines(lynxOut() + "Lynx.Evt").filter(QRegularExpression("^\\d"));
                ASSERT_EQ(events.size(), 1);
                const QString header = "1,1,1," + events[0].section(u',', 3, 3) + ",";
                QStringList lines{header};
                for (const RoadRunner& r : kRoadRace)
                    if (r.place) {
                        const QStringList parts = name(r.athlete).split(u' ');
                        lines << QStringLiteral("%1,%2,,%3,%4,%5,%6")
                                     .arg(r.place, roadBib(r.athlete), parts[0],
                                          parts.mid(1).join(u' '),
                                          QString::fromUtf8(kAthletes[r.athlete].club), r.time);
                    }
                writeLynxFile("ruta.lif", lines);
                answers = {true};
                w.CmdRecAut->trigger();
                EXPECT_EQ(
                    takeMessages(),
                    QStringList{QString::fromUtf8("¿ Desea Recibir Estos Datos ? ") + header});
                for (const RoadRunner& r : kRoadRace) {
                    if (!r.place) {
                        EXPECT_EQ(typeMark(w, meeting::gridRowOf(w, athleteKey(r.athlete)), r.time),
                                  r.stored);
                    }
                }
                w.CmdOrd->trigger();
                EXPECT_EQ(takeMessages(), QStringList{});
                QStringList placed;
                for (const RoadRunner& r : kRoadRace)
                    placed << QStringLiteral("%1|%2|%3|General")
                                  .arg(r.placed, roadBib(r.athlete), r.stored);
                placed.sort();
                EXPECT_EQ(roadRows(), placed);

                generateReport(w);
                // By place, each time as stored; the runner who did not finish shows his code
                // where a place would stand, in the general class and in an age class.
                QStringList printed;
                for (const RoadRunner& r : kRoadRace)
                    printed << QStringLiteral("%1 %2 %3|%4|%5")
                                   .arg(r.placed, roadBib(r.athlete), name(r.athlete),
                                        QString::fromUtf8(kAthletes[r.athlete].club), r.stored);
                printed.sort();
                EXPECT_EQ(block(report, "10 kms Marathon Electronico   : M-General-M"), printed);
                EXPECT_EQ(block(report, "10 kms Marathon Electronico   : M-20-34-M")
                              .last()
                              .section(u'|', 0, 0),
                          "DNF G:DNF " + roadBib(6) + u' ' + name(6));
            });
        });
    });
}
