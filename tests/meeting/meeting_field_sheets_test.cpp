// The judges' sheets of the track and field events, as the secretary prints them on the
// day: for each event the start list from the heats window (lanes laid where the event
// runs in lanes), the blank sheet for the judges ("Planilla en blanco"), and, once the
// marks are typed and placed, the sheet with the entrants again ("Planillas", "Generar"
// on the round shown). The blank sheet and the last one are exported to PDF from the
// preview and read back whole.
#include "MeetingFixture.h"
#include "MeetingSteps.h"

#include "athletes/AthleteRecord.h"
#include "athletes/FormAtle.h"
#include "entries/FormCarNumeros.h"
#include "entries/FormIns.h"
#include "heats/FormOpcSer.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "platform/report/PreviewWindow.h"
#include "results/FormRes.h"
#include "shell/FormMenWindow.h"
#include "support/GridEditing.h"
#include "support/WindowLists.h"
#include "tournaments/FormDat.h"
#include "tournaments/FormTor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using testing_support::choose;

// Named apart from the other scenarios' helpers, which share this program's unity build.
namespace field_sheets {
namespace {

const QString kPassword = QStringLiteral("Planillas2026");

struct Athlete {
    const char* name;
    const char* club;
    int bib; // as the loader gives them: event by event, each in its grid's order
};
// Eight men of two clubs, born on the (10 + i)th of month i + 1 of 1995 + i.
const Athlete kAthletes[] = {
    {"Acosta Bruno", "RIO", 103}, {"Bravo Ciro", "SUR", 101},    {"Cabral Darío", "RIO", 102},
    {"Duarte Elías", "SUR", 105}, {"Escobar Fabio", "RIO", 104}, {"Ferreyra Gael", "SUR", 106},
    {"Godoy Hernán", "RIO", 108}, {"Heredia Íñigo", "SUR", 107},
};
constexpr int kAthleteCount = 8;

QString name(int i)
{
    return QString::fromUtf8(kAthletes[i].name);
}
QString club(int i)
{
    return QString::fromUtf8(kAthletes[i].club);
}
QString document(int i)
{
    return QString::number(33000001 + i);
}
QString athleteKey(int i)
{
    return QStringLiteral("ARG-") + document(i);
}
QString birth(int i)
{
    return QStringLiteral("%1 / %2 / %3").arg(10 + i).arg(1 + i).arg(1995 + i);
}

// The clubs as the clubs' table names them (its grid types capitals).
QString clubName(const QString& code)
{
    return code == "RIO" ? QString::fromUtf8("CLUB RÍO") : QStringLiteral("CLUB SUR");
}

// The two relay teams, one a club, each stored under its members' names.
const int kTeams[2][4] = {{0, 2, 4, 6}, {1, 3, 5, 7}};
QString teamName(int team)
{
    QString named;
    for (int i : kTeams[team])
        named += u'/' + name(i);
    return named;
}

// A team's names as the sheet's name box breaks them, at a blank.
const char* const kTeamLines[2][2] = {{"/Acosta Bruno/Cabral Darío/Escobar Fabio/Godoy", "Hernán"},
                                      {"/Bravo Ciro/Duarte Elías/Ferreyra Gael/Heredia", "Íñigo"}};

// How the sheet of an event type prints: its lines above the heading row and the heading
// row, and how an entrant's row reads once pdftotext has laid it out.
enum class Layout { Track, Hurdles, VerticalJump, WindJump, Throw, Relay };

// One event of each sheet: its name in the lists, its timing, its table, its entrants (an
// athlete, or a relay team by number) and the order the sheet with data lists them in.
// Each entrant with the declared mark and what the secretary gives him in the results
// grid (keys typed, a status code by its button, or nothing), then the mark stored, the
// place "Orden y puesto" gives and the lane the start list laid.
struct Entrant {
    int who;
    const char* declared;
    const char* typed;
    const char* mark;
    const char* place;
    const char* lane;
};
struct Event {
    const char* name;
    const char* timing = "";
    const char* table;
    Layout layout;
    std::vector<Entrant> entrants;
    std::vector<int> printed; // entrants by index
    // The line of teams of the blank sheet and of the sheet with data: each club once,
    // where the grid first shows it (by lane or the best declared mark; then by place).
    const char* teams[2];
    const char* hour = "";    // typed, with the comment, before the start list
    const char* comment = ""; // what the sheet's comment says once written back
    const char* told = "";    // what "Orden y puesto" tells
};
// The track sheets list by place, then lane; the field and relay sheets by the declared
// mark's value, lowest first (in the field events the weakest, as the judges call them).
const Event kEvents[] = {
    {.name = "100",
     .timing = "Electronico",
     .table = "velocidad_medio_fondo_fondo",
     .layout = Layout::Track,
     .entrants = {{0, "10.80", "1071", "10.71", "02", "5"},
                  {1, "10.60", "DNF", "", "99", "3"}, // did not finish: a code, no time
                  {2, "10.70", "1065", "10.65", "01", "4"}},
     .printed = {2, 0, 1},
     .teams = {"SUR RIO", "RIO SUR"},
     .hour = "15.30",
     .comment = "Final directa"},
    {.name = "110 C/V",
     .timing = "Electronico",
     .table = "obstaculo",
     .layout = Layout::Hurdles,
     .entrants = {{3, "14.50", "1432", "14.32", "02", "5"},
                  {4, "14.20", "1410", "14.10", "01", "4"},
                  {5, "14.90", "1455", "14.55", "03", "3"}},
     .printed = {1, 0, 2},
     .teams = {"SUR RIO", "RIO SUR"}},
    {.name = "Alto",
     .table = "salto",
     .layout = Layout::VerticalJump,
     .entrants = {{6, "2.05", "198", "1.98", "02", ""},
                  {7, "2.10", "207", "2.07", "01", ""},
                  {0, "1.95", "000", "0.00", "99", ""}}, // a height of zero is none
     .printed = {2, 0, 1},
     .teams = {"SUR RIO", "SUR RIO"},
     .told = "Marcas Que No Se Pudieron Leer Y Quedaron Sin Puesto: Acosta Bruno (0.00)"},
    {.name = "Largo",
     .table = "salto",
     .layout = Layout::WindJump,
     .entrants = {{1, "7.20", "705", "7.05", "02", ""},
                  {2, "7.05", "712", "7.12", "01", ""},
                  {3, "6.90", "688", "6.88", "03", ""}},
     .printed = {2, 1, 0},
     .teams = {"SUR RIO", "RIO SUR"}},
    {.name = "Bala",
     .table = "lanzamiento",
     .layout = Layout::Throw,
     .entrants = {{4, "15.10", "1480", "14.80", "02", ""},
                  {5, "14.60", "", "", "99", ""}, // no valid throw
                  {6, "16.00", "1533", "15.33", "01", ""}},
     .printed = {1, 0, 2},
     .teams = {"RIO SUR", "RIO SUR"},
     .comment = "7.260 Kgs"}, // a throw without comment names its implement
    {.name = "Posta 4x100",
     .timing = "Electronico",
     .table = "posta",
     .layout = Layout::Relay,
     .entrants = {{0, "41.90", "4187", "41.87", "02", "5"},
                  {1, "41.20", "4132", "41.32", "01", "4"}},
     .printed = {1, 0},
     .teams = {"RIO SUR", "SUR RIO"}},
};

// The status code an entrant gets from its button ("DNF"), stored as his remark; none
// where a mark is typed or nothing is given.
QString statusCode(const Entrant& n)
{
    const QString typed = QString::fromLatin1(n.typed);
    return !typed.isEmpty() && typed[0].isLetter() ? typed : QString();
}

bool laned(const Event& e)
{
    return e.layout == Layout::Track || e.layout == Layout::Hurdles || e.layout == Layout::Relay;
}
QString eventTitle(const Event& e)
{
    QString title = QStringLiteral("Mayores-M-") + QString::fromUtf8(e.name);
    if (*e.timing)
        title += u'-' + QString::fromLatin1(e.timing);
    return title + QStringLiteral("-Final_A");
}

// The lines of a sheet as pdftotext reads them. `data`: the sheet with the entrants, its
// captions passed through the translation, which in Spanish leaves them as designed;
// otherwise the blank sheet, captions as designed and each entrant an empty ruled row.
QStringList expectedSheet(const Event& e, bool data)
{
    const Layout layout = e.layout;
    const int count = static_cast<int>(e.entrants.size());
    const QString hour = *e.hour ? QStringLiteral(" ") + e.hour : QString();
    QStringList lines{"Pagina: 1 De 1", "Torneo Primavera",
                      "Desde El 19/09/2026 Hasta El 20/09/2026 En ARG",
                      layout == Layout::Hurdles ? "[Hora]" + hour + " [Fecha] 19/09/2026"
                                                : "Hora:" + hour + " Fecha: 19/09/2026",
                      eventTitle(e) + (data ? " Total de Atletas " : " Total de Atletas: ") +
                          QString::number(count)};
    QString weather = QString::fromUtf8("Temperatura: °C Viento: mts./seg. Humedad: % Presión: "
                                        "h.p.");
    if (*e.comment)
        weather += u' ' + QString::fromUtf8(e.comment);
    lines << weather;
    switch (layout) {
    case Layout::Track:
    case Layout::Hurdles:
        lines << QString::fromUtf8("N° Apellido y Nombre Nacimiento Equipo And Marca Puesto");
        break;
    case Layout::VerticalJump:
        lines << QString::fromUtf8("N° Apellido y Nombre Nacimiento Equipo Marca Puesto");
        break;
    case Layout::WindJump:
    case Layout::Throw:
        lines << "Eliminatoria Parcial Nuevo Final"
              << QString::fromUtf8("N° Apellido y Nombre Nacimiento Equipo 1 2 3 Orden 4 5 6 "
                                   "Marca Puesto");
        break;
    case Layout::Relay:
        lines << QString::fromUtf8("N° Apellido y Nombre Equipo And Marca Puesto");
        break;
    }
    for (int n : e.printed) {
        const Entrant& entrant = e.entrants[n];
        const int i = entrant.who;
        if (!data) {
            if (layout != Layout::Relay)
                lines << "/ /";
            continue;
        }
        switch (layout) {
        case Layout::Track:
        case Layout::Hurdles:
            lines << QStringLiteral("%1 %2 %3 %4 ASR FSF ARG %5")
                         .arg(kAthletes[i].bib)
                         .arg(name(i), birth(i), club(i), entrant.lane);
            break;
        case Layout::VerticalJump:
        case Layout::Throw:
            lines << QStringLiteral("%1 %2 %3 FSF").arg(name(i), birth(i), club(i))
                  << QString::number(kAthletes[i].bib) << "ASR ARG";
            break;
        case Layout::WindJump:
            lines << club(i) + " FSF" << name(i) + u' ' + birth(i)
                  << QString::number(kAthletes[i].bib) << "ASR ARG";
            break;
        case Layout::Relay:
            lines << QStringLiteral("%1 %2 ASR FSF ARG %3")
                         .arg(QString::fromUtf8(kTeamLines[i][0]), club(kTeams[i][0]), entrant.lane)
                  << QString::fromUtf8(kTeamLines[i][1]);
            break;
        }
    }
    // The two spare rows (the wind-jumps sheet's second one has its date slashes twice).
    if (layout != Layout::Relay)
        lines << QStringList(layout == Layout::WindJump ? 3 : 2, "/ /");
    const bool chiefs = laned(e);
    lines << (chiefs ? QString::fromUtf8("Juez Jefe de Llegada Juez Jefe De Cronometradores "
                                         "Arbitro Locución | Premio | Resultado")
                     : QString::fromUtf8("Juez Juez Juez Arbitro Locución | Premio | Resultado"));
    QString teams;
    for (const QString& code : QString::fromLatin1(e.teams[data]).split(u' '))
        teams += QStringLiteral(" | ") + code + u'-' + clubName(code);
    return lines << teams.trimmed();
}

class FieldSheets : public meeting::MeetingFixture {
protected:
    // Types into a grid cell key by key, accented letters too, as a keyboard does.
    static void typeCell(QTableView* grid, int row, int column, const QString& keys)
    {
        QLineEdit* editor = testing_support::typeInto(grid, row, column, {});
        ASSERT_NE(editor, nullptr);
        for (const QChar c : keys) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(editor, &press);
        }
    }

    // The two clubs, typed into the clubs' table: the sheets name them in their line of teams.
    void createClubs(tournaments::FormDat& d)
    {
        for (const auto& [code, called] :
             {std::pair{"rio", "Club Río"}, std::pair{"sur", "Club Sur"}}) {
            d.CmdAgr->trigger();
            const int row = d.Datos->recordset().currentRow();
            typeCell(d.Tabla, row, 0, code);
            typeCell(d.Tabla, row, 1, QString::fromUtf8(called));
        }
        d.CmdRec->trigger();
        EXPECT_EQ(takeMessages(), QStringList{});
        EXPECT_EQ(rows("SELECT Id_Clu, nombre FROM Club ORDER BY Id_Clu"),
                  QStringList({"RIO|" + clubName("RIO"), "SUR|" + clubName("SUR")}));
    }

    void createAthletes(athletes::FormAtle& w)
    {
        for (int i = 0; i < kAthleteCount; ++i)
            meeting::addAthlete(w, {name(i), "M", QString::number(1995 + i), club(i), document(i),
                                    QString::number(10 + i), QString::number(1 + i)});
        EXPECT_EQ(takeMessages(), QStringList(kAthleteCount, shown("Se han guardado con éxito")));
    }

    // Every event's entries, then bibs from 101 for all of them.
    void enterEvents(entries::FormIns& w)
    {
        for (const Event& e : kEvents) {
            choose(w.list_Cat, "Mayores");
            choose(w.list_sex, "M");
            choose(w.List_pru, QString::fromUtf8(e.name));
            if (*e.timing)
                choose(w.List_Crono, e.timing);
            for (const Entrant& n : e.entrants) {
                QStringList names;
                if (e.layout == Layout::Relay)
                    for (int i : kTeams[n.who])
                        names << name(i);
                else
                    names << name(n.who);
                meeting::pickAthletes(seams, w, names);
                w.TxTMej->setText(n.declared);
                w.cmd_inscribir_boton->click();
            }
        }
        EXPECT_EQ(takeMessages(), QStringList{});
        seams.onNext<entries::FormCarNumeros>([&](entries::FormCarNumeros& loader) {
            loader.num->setText("101");
            loader.cmdCargar->click();
            return QDialog::Rejected;
        });
        w.asig_num_atl->trigger();
        EXPECT_EQ(takeMessages(), QStringList{shown("Se asignaron 8 números: del 101 al 108. "
                                                    "Equipos de postas sin número (no se "
                                                    "numeran): 2.")});
        QStringList bibs;
        for (int i = 0; i < kAthleteCount; ++i)
            bibs << athleteKey(i) + u'|' + QString::number(kAthletes[i].bib);
        EXPECT_EQ(rows("SELECT DISTINCT id_atl, numero FROM (SELECT id_atl, numero FROM "
                       "velocidad_medio_fondo_fondo_tor_atl UNION SELECT id_atl, numero FROM "
                       "obstaculo_tor_atl UNION SELECT id_atl, numero FROM salto_tor_atl UNION "
                       "SELECT id_atl, numero FROM lanzamiento_tor_atl) ORDER BY id_atl"),
                  bibs)
            << "one bib an athlete, in every event";
    }

    static void showEvent(results::FormRes& w, const Event& e)
    {
        choose(w.list_Cat, "Mayores");
        choose(w.list_sex, "M");
        choose(w.List_pru, QString::fromUtf8(e.name));
        choose(w.List_Ser, "Final_A");
        ASSERT_EQ(w.TitRes->text().trimmed(), eventTitle(e));
    }

    // The next sheet the preview shows, exported to `pdf`; or only looked at and closed.
    void exportNextSheet(const QString& pdf)
    {
        seams.onNext<platform::report::PreviewWindow>(
            [this, pdf](platform::report::PreviewWindow& p) {
                if (!pdf.isEmpty()) {
                    seams.fileAnswers.push_back(pdf);
                    p.CmdPdf->trigger();
                }
                return int(QDialog::Rejected);
            });
    }

    // "Planillas", then "Generar" on the round shown as the heats window opens on it (by
    // hand, no seeding): its sheet printed to `pdf`, its lanes laid first when `lanes`.
    void printHeatSheet(results::FormRes& w, const QString& pdf, bool lanes)
    {
        seams.onNext<heats::FormOpcSer>([lanes](heats::FormOpcSer& o) {
            EXPECT_TRUE(o.ForMa->isChecked());
            if (lanes) {
                o.Anda->setText("8");
                o.ColAnd->setChecked(true);
            }
            o.Cmdgen1->trigger();
            QTest::qWait(10);
            return int(QDialog::Rejected);
        });
        exportNextSheet(pdf);
        w.CmdRep->trigger();
    }

    // The results grid's row of an entrant: an athlete by key, a relay team by its name.
    static int rowOf(results::FormRes& w, const Event& e, const Entrant& n)
    {
        const bool relay = e.layout == Layout::Relay;
        const QString wanted = relay ? teamName(n.who) : athleteKey(n.who);
        const platform::Recordset& rs = w.Datos->recordset();
        const int field = rs.fieldIndex(relay ? u"Nombre" : u"id_atl");
        for (int r = 0; r < rs.RecordCount(); ++r)
            if (rs.valueAt(r, field).toString() == wanted)
                return r;
        ADD_FAILURE() << "no row of " << wanted.toStdString();
        return 0;
    }

    // Types `keys` into the mark cell of grid row `row`, leaves the cell and returns what
    // it showed.
    static QString typeMark(results::FormRes& w, int row, const QString& keys)
    {
        const int mark = w.Datos->recordset().fieldIndex(u"marca");
        const QLineEdit* editor = testing_support::typeInto(w.Tabla, row, mark, keys);
        const QString typed = editor ? editor->text() : QString();
        testing_support::moveTo(w.Tabla, row, mark + 1);
        return typed;
    }

    // The entrants of the event as stored: who, mark, place, lane and remark.
    QStringList stored(const Event& e) const
    {
        const bool relay = e.layout == Layout::Relay;
        return rows(QStringLiteral("SELECT %1, ifnull(marca, ''), puesto, %2, ifnull(observacion, "
                                   "'') FROM %3_tor_atl WHERE id_pru = ? "
                                   "ORDER BY puesto")
                        .arg(relay ? "Nombre" : "id_atl", laned(e) ? "Andanivel" : "''", e.table),
                    {tournament + u'-' + eventTitle(e)});
    }

    // One event through its sheets.
    void printEvent(results::FormRes& w, const Event& e)
    {
        SCOPED_TRACE(e.name);
        showEvent(w, e);
        const QString file = QString::fromUtf8(e.name).replace(u'/', u'-');
        if (*e.hour) {
            w.Txt[0]->setFocus();
            QTest::keyClicks(w.Txt[0], QString::fromLatin1(e.hour).remove(u'.'));
            EXPECT_EQ(w.Txt[0]->text(), e.hour) << "the point comes by itself";
            w.Txt[1]->setFocus();
            QTest::keyClicks(w.Txt[1], e.comment);
        }
        // The start list: the heats window lays the lanes; the sheet is only looked at.
        printHeatSheet(w, {}, laned(e));
        EXPECT_EQ(takeMessages(), QStringList{});

        const QString blank = baseFolder() + "en blanco " + file + ".pdf";
        exportNextSheet(blank);
        w.planiblanco->trigger();
        EXPECT_EQ(takeMessages(), QStringList{});
        EXPECT_EQ(pdfLines(blank), expectedSheet(e, false));

        QStringList marked;
        for (const Entrant& n : e.entrants) {
            const QString code = statusCode(n);
            if (!code.isEmpty() || !*n.typed) {
                testing_support::moveTo(w.Tabla, rowOf(w, e, n), 0);
                for (QPushButton* b : w.cmd_ob)
                    if (b && !code.isEmpty() && b->text() == code)
                        b->click();
            } else {
                EXPECT_EQ(typeMark(w, rowOf(w, e, n), n.typed), n.mark);
            }
            marked << QStringLiteral("%1|%2|%3|%4|%5")
                          .arg(e.layout == Layout::Relay ? teamName(n.who) : athleteKey(n.who),
                               n.mark, n.place, n.lane, code);
        }
        w.CmdOrd->trigger();
        EXPECT_EQ(takeMessages(), *e.told ? QStringList{e.told} : QStringList{});
        std::sort(marked.begin(), marked.end(), [](const QString& a, const QString& b) {
            return a.section(u'|', 2, 2) < b.section(u'|', 2, 2);
        });
        EXPECT_EQ(stored(e), marked);

        const QString data = baseFolder() + "planilla " + file + ".pdf";
        printHeatSheet(w, data, false);
        EXPECT_EQ(takeMessages(), QStringList{});
        EXPECT_EQ(pdfLines(data), expectedSheet(e, true));
    }

    QString tournament = QStringLiteral("ARG-ROS-19/09/2026-20/09/2026-Nacional-Club- 0- 1- 0- "
                                        "0- 0- 0- 0- 0- 0");
};

} // namespace

TEST_F(FieldSheets, EveryTrackAndFieldSheetBlankAndWithItsEntrants)
{
    runProgram(kPassword, true, [&](shell::FormMenWindow& men) {
        takeMessages(); // the first password and the photo-finish folders, as every start
        inWindow<tournaments::FormDat>(men.Club, [&](tournaments::FormDat& d) { createClubs(d); });
        inWindow<tournaments::FormTor>(men.tor, [&](tournaments::FormTor& tor) {
            meeting::saveTournament(tor, "Torneo Primavera", "ROS", "19/09/2026", "20/09/2026");
            EXPECT_EQ(takeMessages(), QStringList{shown("Se han guardado con éxito")});
        });
        inWindow<athletes::FormAtle>(men.Atl, [&](athletes::FormAtle& w) { createAthletes(w); });
        inWindow<tournaments::FormTor>(men.tor, [&](tournaments::FormTor& tor) {
            tor.cmdnacional->click();
            EXPECT_EQ(tor.text[0]->text(), tournament);
            inWindow<entries::FormIns>(tor.CmdIns, [&](entries::FormIns& w) { enterEvents(w); });
            inWindow<results::FormRes>(tor.CmdRes, [&](results::FormRes& w) {
                for (const Event& e : kEvents)
                    printEvent(w, e);
            });
        });
    });
    EXPECT_EQ(takeMessages(), QStringList{shown("¿ Desea generar la copia de seguridad ?")});
}

} // namespace field_sheets
