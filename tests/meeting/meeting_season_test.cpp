// A season of three tournaments on one base folder: the entries of the second come from the
// workbook the first wrote, the third is a relays meeting whose team tables double a
// relay's points, the marks of the first are found in the marks browser, the
// credentials are printed, a reduced copy is sent, the database is repaired and its names
// put in title case, and every row stands as it was after the program starts anew. Each
// step goes through the window and menu item the secretary uses.
#include "MeetingFixture.h"
#include "MeetingSteps.h"

#include "athletes/AthleteRecord.h"
#include "athletes/FormAtle.h"
#include "credentials/FormCre.h"
#include "entries/FormIns.h"
#include "exchange/FormEn.h"
#include "history/FormDetAtl.h"
#include "history/FormGra.h"
#include "history/RankingChart.h"
#include "marks/FormMar.h"
#include "marks/MarksBrowser.h"
#include "platform/Files.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "platform/report/PdfText.h"
#include "platform/report/PreviewWindow.h"
#include "platform/workbook/Sheet.h"
#include "platform/workbook/WorkbookReader.h"
#include "platform/workbook/WorkbookWriter.h"
#include "reports/FormRep.h"
#include "results/FormRes.h"
#include "shell/FormAyu.h"
#include "shell/FormMenWindow.h"
#include "shell/ModuleState.h"
#include "shell/Translation.h"
#include "support/GridEditing.h"
#include "support/LibreOffice.h"
#include "support/WindowLists.h"
#include "teamscores/TeamSheets.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/FormTor.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <tuple>

using testing_support::choose;

// Named apart from the meeting day's helpers, which share this program's unity build.
namespace season {
namespace {

const QString kPassword = QStringLiteral("Temporada2026");

struct Runner {
    const char* name;
    const char* year;
    const char* club;
    const char* declared; // the 100 declared at entry
    // The 100 of each tournament as typed in the results grid (a time under ten seconds
    // with its point: the mask would read "998" as 99.8), as stored, and the place.
    const char* typed[2];
    const char* time[2];
    const char* place[2];
};
// Four sprinters of two clubs; the fastest declared is not the fastest on the day, and one
// of them runs 9.98, which orders before the 10s only by value; in the second tournament
// two of them tie for second place.
const Runner kRunners[] = {
    {"Aguirre Tomás", "1998", "RIO", "10.45", {"1051", "1040"}, {"10.51", "10.40"}, {"03", "02"}},
    {"Benítez Joaquín", "1999", "SUR", "10.30", {"1062", "1058"}, {"10.62", "10.58"}, {"04", "04"}},
    {"Castro Iván", "2000", "RIO", "10.52", {"9.98", "1002"}, {"9.98", "10.02"}, {"01", "01"}},
    {"Díaz Ñandú", "2001", "SUR", "10.60", {"1033", "1040"}, {"10.33", "10.40"}, {"02", "02"}},
};
constexpr int kRunnerCount = 4;

QString name(int i)
{
    return QString::fromUtf8(kRunners[i].name);
}
QString club(int i)
{
    return QString::fromUtf8(kRunners[i].club);
}
QString document(int i)
{
    return QString::number(32000001 + i);
}
QString athleteKey(int i)
{
    return QStringLiteral("ARG-") + document(i);
}

struct TournamentData {
    const char* name;
    const char* place;
    const char* start;
    const char* end;
    const char* key;
    const char* team = "Club"; // whose points the team tables add up
};
const TournamentData kOpening = {"Torneo Apertura", "ROS", "14/03/2026", "14/03/2026",
                                 "ARG-ROS-14/03/2026-14/03/2026-Nacional-Club- 0- 1- 0- 0- 0- "
                                 "0- 0- 0- 0"};
const TournamentData kClosing = {"Torneo Clausura", "SFE", "16/05/2026", "16/05/2026",
                                 "ARG-SFE-16/05/2026-16/05/2026-Nacional-Club- 0- 1- 0- 0- 0- "
                                 "0- 0- 0- 0"};

// What every start says while the photo-finish folders are not chosen.
const QStringList kStartMessages = {
    "Complete La Ubicacion Del Archivo De Entrada Del Finishlynx 3.0- Parametros.. >> Ubicacion "
    "de archivos de Finishlynx 3.0.",
    "Complete La Ubicacion Del Archivo De Salida Del Finishlynx 3.0- Parametros.. >> Ubicacion "
    "de archivos de Finishlynx 3.0."};

// A relays meeting whose team tables score provincial federations: there a relay's points
// count twice.
const TournamentData kRelays = {"Torneo de Postas",
                                "CBA",
                                "13/06/2026",
                                "13/06/2026",
                                "ARG-CBA-13/06/2026-13/06/2026-Nacional-Federación Provincial- 0- "
                                "1- 0- 0- 0- 0- 0- 0- 0",
                                "Federación Provincial"};
const TournamentData kThird = {"Torneo Invierno", "CBA", "20/06/2026", "20/06/2026",
                               "ARG-CBA-20/06/2026-20/06/2026-Nacional-Club- 0- 1- 0- 0- 0- "
                               "0- 0- 0- 0"};

const QString kSprint = QStringLiteral("-Mayores-M-100-Electronico-Final_A");

// Both tournaments' 100 times, best first: athlete and time.
struct SeasonMark {
    int athlete;
    int tournament;
};
const SeasonMark kSeasonBest[] = {{2, 0}, {2, 1}, {3, 0}, {0, 1}, {3, 1}, {0, 0}, {1, 1}, {1, 0}};
// The same with Castro's hand-entered mark ("tournament" 2), once it is stored.
const SeasonMark kSeasonWithHandMark[] = {{2, 0}, {2, 1}, {2, 2}, {3, 0}, {0, 1},
                                          {3, 1}, {0, 0}, {1, 1}, {1, 0}};
// The wind of the first tournament's 100; the second's was not read, so its marks count
// for no ranking or record.
const QString kOpeningWind = QStringLiteral("+1.2");
// Castro's 100 typed by hand in the manual marks register (a meeting abroad).
const char* const kHandMark = "10.08";
QString seasonTime(const SeasonMark& m)
{
    return m.tournament == 2 ? QString::fromLatin1(kHandMark)
                             : QString::fromLatin1(kRunners[m.athlete].time[m.tournament]);
}
// The second tournament's team workbooks as read back, cell by cell. Points by the scale
// 9, 7, 6, 5: the two tied second share 7 and 6, the fourth scores 5; the tie gives two
// silvers and no bronze.
// clang-format off
const QStringList kClosingPoints = {
    "Puntaje General", "A1=PUNTAJE DEL TORNEO CLAUSURA", "B1=M-100 Electronico Final_A",
    "E1=TOTALES #c00000", "G1=MASCULINOS #c00000", "I1=FEMENINOS #c00000",
    "A2=RIO", "B2=15.5", "E2=15.5", "G2=15.5", "I2=0",
    "A3=SUR", "B3=11.5", "E3=11.5", "G3=11.5", "I3=0"};
const QStringList kClosingMedals = {
    "Medallero General", "A1=MEDALLERO DEL TORNEO CLAUSURA", "B1=M-100 Electronico Final_A",
    "E1=TOTAL ORO #c00000", "G1=TOTAL PLATA #c00000", "I1=TOTAL BRONCE #c00000",
    "K1=TOTAL GENERAL",
    "A2=RIO", "B2=O P ", "E2=1", "G2=1", "I2=0", "K2=2", "BE2=1", "BF2=1",
    "A3=SUR", "B3=P ", "E3=0", "G3=1", "I3=0", "K3=1", "BF3=1"};
// The relays meeting's points: its win, 13 points, doubled.
const QStringList kRelayPoints = {
    "Puntaje General", "A1=PUNTAJE DEL TORNEO DE POSTAS", "B1=M-Posta 4x100 Electronico Final_A",
    "E1=TOTALES #c00000", "G1=MASCULINOS #c00000", "I1=FEMENINOS #c00000",
    "A2=FSF", "B2=26", "E2=26", "G2=26", "I2=0"};
// clang-format on
// The second tournament's results workbook: the heading, then the 100 by place (no bibs
// were given; day and month of birth unknown).
QStringList closingResults()
{
    const QString event = QStringLiteral("Mayores-100--Electronico-Final_A");
    QStringList cells{"C1=Resultados de Torneo Clausura", "C3=" + event};
    int row = 4;
    for (int i : {2, 0, 3, 1}) {
        const QString r = QString::number(row++);
        cells << "A" + r + "=" + kRunners[i].place[1] << "C" + r + "=" + name(i)
              << "D" + r + "=--" + kRunners[i].year << "E" + r + "=" + club(i) << "F" + r + "=ASR"
              << "G" + r + "=FSF"
              << "H" + r + "=ARG"
              << "I" + r + "=" + kRunners[i].time[1] << "J" + r + "=" + event << "K" + r + "=M";
    }
    return cells;
}
const QStringList kClosingTimetable = {
    "A1=Fecha",     "B1=Hora",      "C1=Prueba",   "D1=Serie",     "E1=Sexo",
    "F1=Combinada", "G1=Categoria", "H1=Planilla", "I1=Resultado", "A2=16/05/2026",
    "C2=100",       "D2=Final_A",   "E2=Varones",  "G2=Mayores"};

class MeetingSeason : public meeting::MeetingFixture {
protected:
    // Chooses an item of a list as a click does (the windows that run on the click).
    static void clickItem(QComboBox* list, const QString& text)
    {
        choose(list, text);
        emit list->activated(list->currentIndex());
    }
    // A tournament of the season, saved from the tournament window.
    void createTournament(tournaments::FormTor& tor, const TournamentData& t)
    {
        meeting::saveTournament(tor, QString::fromUtf8(t.name), t.place, t.start, t.end,
                                QString::fromUtf8(t.team));
        EXPECT_EQ(takeMessages(), QStringList{shown("Se han guardado con éxito")});
        EXPECT_EQ(tor.text[0]->text(), t.key);
    }
    // Makes `key` the tournament window's current tournament, as its list walks.
    static void goToTournament(tournaments::FormTor& tor, const QString& key)
    {
        tor.cmdnacional->click();
        for (int i = 0; i < 3 && tournaments::currentTournament().id_tor != key; ++i)
            tor.CmdSiguiente->trigger();
        ASSERT_EQ(tournaments::currentTournament().id_tor, key);
    }

    void createAthletes(athletes::FormAtle& w)
    {
        for (int i = 0; i < kRunnerCount; ++i)
            meeting::addAthlete(w, {name(i), "M", kRunners[i].year, club(i), document(i)});
        EXPECT_EQ(takeMessages(), QStringList(kRunnerCount, shown("Se han guardado con éxito")));
    }

    // Step 1: the sprinters entered by hand in the first tournament's 100.
    void enterSprint(entries::FormIns& w)
    {
        choose(w.list_Cat, "Mayores");
        choose(w.list_sex, "M");
        choose(w.List_pru, "100");
        choose(w.List_Crono, "Electronico");
        for (int i = 0; i < kRunnerCount; ++i) {
            meeting::pickAthletes(seams, w, {name(i)});
            w.TxTMej->setText(kRunners[i].declared);
            w.cmd_inscribir_boton->click();
        }
        EXPECT_EQ(takeMessages(), QStringList{});
    }
    // The entries of a tournament's 100: athlete, declared mark, club and codes.
    static QStringList sprintEntries(const TournamentData& t)
    {
        return rows("SELECT id_atl, mejor_marca, Club, asociacion, federacionpro, federacionnac "
                    "FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_pru = ? ORDER BY id_atl",
                    {QString::fromLatin1(t.key) + kSprint});
    }
    static QStringList expectedEntries()
    {
        QStringList expected;
        for (int i = 0; i < kRunnerCount; ++i)
            expected << QStringLiteral("%1|%2|%3|ASR|FSF|ARG")
                            .arg(athleteKey(i), kRunners[i].declared, club(i));
        return expected;
    }

    // Step 1: "Crear .XLS de inscripciones" of the first tournament: its rows, athlete by
    // athlete in the order of their clubs, the bib still "-".
    void writeEntries(entries::FormIns& w)
    {
        exported = exportEntries(w);
        EXPECT_EQ(takeMessages(), QStringList{});
        EXPECT_EQ(seams.openedUrls.size(), 1);
        QStringList written;
        for (qint32 r = 2; r <= exported.lastRow(); ++r) {
            QStringList cells;
            for (qint32 c = 1; c <= 15; ++c)
                cells << exported.text(r, c);
            written << cells.join(u'|');
        }
        QStringList expected;
        for (int i : {0, 2, 1, 3})
            expected << QStringLiteral("Mayores|M|100|%1|ARG|%2|-|-|%3|%4|-|%5|ASR|FSF|ARG")
                            .arg(name(i), document(i), kRunners[i].year, kRunners[i].declared,
                                 club(i));
        EXPECT_EQ(written, expected);
    }

    // Step 1: the same rows received into the second tournament as the first wrote them,
    // its first entry in row 2, which the secretary says to enter; the declared marks typed
    // again as numbers under "0.00", as a spreadsheet keeps a typed 10.30 (the number 10.3),
    // and Castro's country spelled out: the athletes window shows his holder, and he is
    // taken. The register and the entries are then the first tournament's, row for row.
    void importEntries(entries::FormIns& w)
    {
        const QStringList athletes = rows("SELECT * FROM atleta ORDER BY id_atl");
        platform::workbook::Sheet received = exported;
        QStringList marks;
        for (qint32 r = 2; r <= received.lastRow(); ++r) {
            marks << received.text(r, 10);
            received.setNumber(r, 10, received.text(r, 10).toDouble(), {2, 2});
            if (received.text(r, 4) == name(2))
                received.setText(r, 5, QStringLiteral("Argentina"));
        }
        ASSERT_TRUE(marks.contains(QStringLiteral("10.30")));
        const QString path = baseFolder() + "inscriptos_clausura.xlsx";
        QString error;
        ASSERT_TRUE(platform::workbook::writeWorkbook(path, received, &error))
            << error.toStdString();
        seams.fileAnswers.push_back(path);
        answers.push_back(true); // row 2 is an entry
        seams.onNext<athletes::FormAtle>([](athletes::FormAtle& a) {
            EXPECT_EQ(a.list().RecordCount(), 1);
            EXPECT_EQ(a.boxText(athletes::BoxKey), athleteKey(2));
            a.CmdEle1->click();
            return a.result();
        });
        w.CmdRecIns->trigger();
        EXPECT_EQ(takeMessages(),
                  QStringList({shell::messageText(
                                   QString::fromUtf8("La Fila 2 del Libro es una Inscripción: "
                                                     "%1. Elija Aceptar para Inscribirla."),
                                   {QStringLiteral("Mayores - M - 100 - ") + name(0)}),
                               shell::messageText(QString::fromUtf8("Importación Terminada: %1 "
                                                                    "Filas Inscriptas y %2 "
                                                                    "Rechazadas."),
                                                  {"4", "0"})}));
        EXPECT_EQ(rows("SELECT * FROM atleta ORDER BY id_atl"), athletes);
        QStringList expected;
        for (int i = 0; i < kRunnerCount; ++i)
            expected << QStringLiteral(
                            "%1%2|%3|%1||%4|ASR|FSF|ARG|%5|<null>|<null>|-|<null>|<null>")
                            .arg(QString::fromLatin1(kClosing.key), kSprint, athleteKey(i), club(i),
                                 kRunners[i].declared);
        EXPECT_EQ(rows("SELECT * FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_tor = ? "
                       "ORDER BY id_atl",
                       {QString::fromLatin1(kClosing.key)}),
                  expected);
    }

    // Step 2: the 100 of a tournament typed into the results grid and placed.
    void typeSprint(results::FormRes& w, int tournament)
    {
        const TournamentData& t = tournament == 0 ? kOpening : kClosing;
        choose(w.list_Cat, "Mayores");
        choose(w.list_sex, "M");
        choose(w.List_pru, "100");
        choose(w.List_Ser, "Final_A");
        if (tournament == 0) {
            w.Txt[3]->setFocus();
            QTest::keyClicks(w.Txt[3], "+12");
            EXPECT_EQ(w.Txt[3]->text(), kOpeningWind);
        }
        const platform::Recordset& rs = w.Datos->recordset();
        const int mark = rs.fieldIndex(u"marca");
        for (int i = 0; i < kRunnerCount; ++i) {
            const int row = meeting::gridRowOf(w, athleteKey(i));
            testing_support::typeInto(w.Tabla, row, mark, kRunners[i].typed[tournament]);
            testing_support::moveTo(w.Tabla, row, mark + 1);
        }
        w.CmdOrd->trigger();
        EXPECT_EQ(takeMessages(), QStringList{});
        QStringList placed;
        for (int i = 0; i < kRunnerCount; ++i)
            placed << QStringLiteral("%1|%2|%3")
                          .arg(kRunners[i].place[tournament], athleteKey(i),
                               kRunners[i].time[tournament]);
        placed.sort();
        EXPECT_EQ(rows("SELECT puesto, id_atl, marca FROM velocidad_medio_fondo_fondo_tor_atl "
                       "WHERE id_pru = ? ORDER BY puesto",
                       {QString::fromLatin1(t.key) + kSprint}),
                  placed);
    }

    // Step 2: the judges' blank sheet of the second tournament's 100, printed to PDF from
    // the preview: one empty row a sprinter and two spare ones.
    void blankSheet(results::FormRes& w)
    {
        choose(w.list_Cat, "Mayores");
        choose(w.list_sex, "M");
        choose(w.List_pru, "100");
        choose(w.List_Ser, "Final_A");
        const QString pdf = baseFolder() + "planilla en blanco.pdf";
        seams.onNext<platform::report::PreviewWindow>([&](platform::report::PreviewWindow& p) {
            seams.fileAnswers.push_back(pdf);
            p.CmdPdf->trigger();
            return int(QDialog::Rejected);
        });
        w.planiblanco->trigger();
        EXPECT_EQ(takeMessages(), QStringList{});
        EXPECT_EQ(pdfLines(pdf),
                  QStringList({"Pagina: 1 De 1", "Torneo Clausura",
                               "Desde El 16/05/2026 Hasta El 16/05/2026 En ARG",
                               "Hora: Fecha: 16/05/2026",
                               "Mayores-M-100-Electronico-Final_A Total de Atletas: 4",
                               QString::fromUtf8("Temperatura: °C Viento: mts./seg. Humedad: % "
                                                 "Presión: h.p."),
                               QString::fromUtf8("N° Apellido y Nombre Nacimiento Equipo And "
                                                 "Marca Puesto")}) +
                      QStringList(kRunnerCount + 2, "/ /") +
                      QStringList{QString::fromUtf8("Juez Jefe de Llegada Juez Jefe De "
                                                    "Cronometradores Arbitro Locución | Premio | "
                                                    "Resultado")});
    }

    // Step 2: the team points and medal workbooks of the second tournament, written where
    // the secretary chooses and read back.
    void teamWorkbooks(results::FormRes& w)
    {
        for (const auto& [command, file, expected] :
             {std::tuple{w.CmdPun, "puntaje clausura.xlsx", &kClosingPoints},
              std::tuple{w.CmdMed, "medallero clausura.xlsx", &kClosingMedals}}) {
            const QString path = baseFolder() + file;
            seams.fileAnswers.push_back(path);
            command->trigger();
            EXPECT_EQ(takeMessages(), QStringList{});
            QString error;
            const std::optional<platform::workbook::Sheet> sheet = platform::workbook::readWorkbook(
                path, &error, platform::workbook::SheetToRead::First);
            ASSERT_TRUE(sheet) << error.toStdString();
            EXPECT_EQ(QStringList{sheet->name} + testing_support::sheetCells(*sheet), *expected);
        }
        seams.openedUrls.clear();
    }

    // Step 2: from the report window of the second tournament's results, its results and
    // its timetable workbook, each written over a template of the base folder and opened.
    void resultsAndTimetableWorkbooks(results::FormRes& w)
    {
        inWindow<reports::FormRep>(w.CmdResRes, [&](reports::FormRep& r) {
            for (const auto& [button, files, expected] :
                 {std::tuple{r.cmdResultadosExcel,
                             std::pair{platform::files::kResultsWorkbookTemplate,
                                       platform::files::kResultsWorkbookCopy},
                             closingResults()},
                  std::tuple{r.cmdProgramaHorario,
                             std::pair{platform::files::kTimetableTemplate,
                                       platform::files::kTimetableCopy},
                             kClosingTimetable}}) {
                platform::workbook::Sheet form;
                form.name = "Hoja1";
                QString error;
                ASSERT_TRUE(platform::workbook::writeWorkbook(baseFolder() + files.first + ".xlsx",
                                                              form, &error))
                    << error.toStdString();
                button->click();
                EXPECT_EQ(takeMessages(), QStringList{});
                const QString copy = baseFolder() + files.second + ".xlsx";
                EXPECT_EQ(seams.openedUrls.value(0), QUrl::fromLocalFile(copy));
                seams.openedUrls.clear();
                const std::optional<platform::workbook::Sheet> sheet =
                    platform::workbook::readWorkbook(copy, &error,
                                                     platform::workbook::SheetToRead::First);
                ASSERT_TRUE(sheet) << error.toStdString();
                EXPECT_EQ(testing_support::sheetCells(*sheet), expected);
            }
        });
    }

    // The marks browser's list: name and mark of each row.
    static QStringList marksShown(marks::FormDetMar& w)
    {
        const platform::Recordset& rs = w.Datos->recordset();
        // A ranking shows each athlete's best as "MarcaMin".
        int mark = rs.fieldIndex(u"marca");
        if (mark < 0)
            mark = rs.fieldIndex(u"MarcaMin");
        QStringList shown;
        for (int r = 0; r < rs.RecordCount(); ++r)
            shown << rs.valueAt(r, rs.fieldIndex(u"nombre")).toString() + u'|' +
                         rs.valueAt(r, mark).toString();
        return shown;
    }
    template <std::size_t N> static QStringList season(const SeasonMark (&marks)[N])
    {
        QStringList expected;
        for (const SeasonMark& m : marks)
            expected << name(m.athlete) + u'|' + seasonTime(m);
        return expected;
    }

    // Step 3: "Marcas" of the main menu on the men's 100: the season's marks by value. With
    // `handMark`, the mark typed by hand is added and mended through "Actualizar", and the
    // marks report is made of the list.
    void browseMarks(shell::FormMenWindow& men, bool handMark)
    {
        seams.onNext<marks::FormDetMar>([&](marks::FormDetMar& w) {
            choose(w.list_Cat, "Mayores");
            choose(w.list_sex, "M");
            choose(w.List_pru, "100");
            if (!handMark) {
                EXPECT_EQ(marksShown(w), season(kSeasonWithHandMark));
                return int(QDialog::Rejected);
            }
            EXPECT_EQ(marksShown(w), season(kSeasonBest));
            seams.onNext<marks::FormMar>([&](marks::FormMar& m) {
                typeHandMark(m);
                return int(QDialog::Rejected);
            });
            w.CmdAct->trigger();
            marksReport(w);
            return int(QDialog::Rejected);
        });
        men.Mar->trigger();
        EXPECT_EQ(takeMessages(), QStringList{});
    }
    // Step 4: "Ranking" and "Records" of the main menu on the men's 100 over the season,
    // marks with a legal wind only: each athlete's best, the fastest first, and the best of
    // all.
    void rankingAndRecords(shell::FormMenWindow& men)
    {
        QStringList kRanking;
        for (int i : {2, 3, 0, 1})
            kRanking << name(i) + u'|' + kRunners[i].time[0];
        const QStringList kRecord{name(2) + u'|' + kRunners[2].time[0]};
        for (QAction* opener : {men.Ran, men.reco}) {
            QStringList shownRows;
            seams.onNext<marks::FormDetMar>([&](marks::FormDetMar& w) {
                choose(w.list_Cat, "Mayores");
                choose(w.list_sex, "M");
                choose(w.List_pru, "100");
                shownRows = marksShown(w);
                return int(QDialog::Rejected);
            });
            opener->trigger();
            EXPECT_EQ(shownRows, opener == men.Ran ? kRanking : kRecord)
                << opener->objectName().toStdString();
        }
        EXPECT_EQ(takeMessages(), QStringList{});
    }
    // Step 4: in the manual marks register, Castro's mark added and mended.
    void typeHandMark(marks::FormMar& m)
    {
        EXPECT_EQ(m.Datos->recordset().RecordCount(), 0) << "no hand-entered mark yet";
        m.CmdAgr->trigger();
        m.TxtLug->setText("ROS");
        m.TxtFec->setText("20/04/2026");
        m.TxtClav->setText(athleteKey(2));
        m.TxtNom->setText(name(2));
        m.TxtMar->setText(kHandMark);
        m.TxtVien->setText("+0.4");
        m.TxtFedNac->setText("ARG");
        m.CmdGua->trigger();
        EXPECT_EQ(takeMessages(), QStringList{shown("Se han guardado con éxito")});
        EXPECT_EQ(rows("SELECT id_atl, marca, viento FROM velocidad_medio_fondo_fondo_tor_atl "
                       "P JOIN velocidad_medio_fondo_fondo E ON E.id_pru = P.id_pru WHERE "
                       "P.id_tor NOT IN (?, ?)",
                       {kOpening.key, kClosing.key}),
                  QStringList{athleteKey(2) + u'|' + kHandMark + "|+0.4"});
    }
    // Step 4: "Crear informes" of the browser: the marks report of the list shown.
    void marksReport(marks::FormDetMar& w)
    {
        seams.onNext<reports::FormRep>([&](reports::FormRep& r) {
            seams.onNext<platform::report::PreviewWindow>(
                [](auto&) { return int(QDialog::Rejected); });
            r.CmdGen->trigger();
            // Mark, name, birth, club, federations, place and day of the tournament, remark.
            QStringList lines{"",
                              "       Marcas SUDAMERICA / Anual 2026-Estadio Descubierto-"
                              "Incluyendo Sub Categorias ",
                              "        ", "     100 Electronico  : Mayores-M",
                              " " + QString(103, u'_')};
            for (const SeasonMark& m : kSeasonWithHandMark) {
                if (m.tournament == 2) {
                    // Typed by hand abroad: its wind, no club, the place and day typed.
                    lines << u' ' + seasonTime(m).leftJustified(12) +
                                 QStringLiteral("+0.4").leftJustified(6) +
                                 name(m.athlete).leftJustified(38) + "/  /" +
                                 kRunners[m.athlete].year + QString(17, u' ') + "ARG   " +
                                 QStringLiteral("ROS").leftJustified(15) + "20/04 ";
                    continue;
                }
                const TournamentData& t = m.tournament == 0 ? kOpening : kClosing;
                const QString wind = m.tournament == 0 ? kOpeningWind : QString();
                lines << u' ' + seasonTime(m).leftJustified(12) + wind.leftJustified(6) +
                             name(m.athlete).leftJustified(38) + "/  /" + kRunners[m.athlete].year +
                             u' ' + club(m.athlete).leftJustified(8) + "FSF     ARG   " +
                             QString::fromLatin1(t.place).leftJustified(15) +
                             QString::fromLatin1(t.start).left(5) + u' ' +
                             (m.tournament == 0 ? "" : "-");
            }
            lines << ""
                  << "";
            EXPECT_EQ(r.reportText().split("\r\n"), lines);
            return int(QDialog::Rejected);
        });
        w.cmdRep->trigger();
    }

    // Step 3: the credentials of the tournament shown printed, each athlete once.
    void printCredentials(tournaments::FormTor& tor)
    {
        const QString pdf = baseFolder() + "credenciales.pdf";
        seams.onNext<credentials::FormCre>([&](credentials::FormCre& w) {
            w.cmdsiguiente->trigger();
            seams.printerAnswers = {true};
            seams.printFile = pdf;
            w.cmdimp->trigger();
            return int(QDialog::Rejected);
        });
        tor.CmdCred->click();
        EXPECT_EQ(takeMessages(), QStringList{});
        // Two cards a row, the left column first: the four in the order of their names.
        QStringList cards;
        for (const auto& [left, right] : {std::pair{0, 2}, std::pair{1, 3}}) {
            cards
                << name(left).toUpper() + u' ' + name(right).toUpper()
                << QStringLiteral("Año: %1 Año: %2").arg(kRunners[left].year, kRunners[right].year)
                << QStringLiteral("Clave: %1 Clave: %2").arg(athleteKey(left), athleteKey(right))
                << QStringLiteral("Club: %1 Aso:ASR Club: %2 Aso:ASR").arg(club(left), club(right))
                // The federations' line whole, not broken after "Fed.Nac:".
                << "Fed.Prov: FSF Fed.Nac: ARG Fed.Prov: FSF Fed.Nac: ARG"
                << "Pais: ARG Pais: ARG" << athleteKey(left) + u' ' + athleteKey(right)
                << "Velmarok Velmarok";
        }
        EXPECT_EQ(pdfLines(pdf), cards);
    }

    // Step 3: from the athletes window, Castro's marks history and his rankings chart.
    void historyAndChart(athletes::FormAtle& w)
    {
        w.txtBus->setText(name(2));
        w.CmdBus_Click();
        ASSERT_EQ(w.boxText(athletes::BoxName), name(2));
        seams.onNext<history::FormDetAtl>([&](history::FormDetAtl& h) {
            EXPECT_EQ(h.List_pru->currentText(), "Velocidad-  Medio Fondo Fondo");
            EXPECT_EQ(h.List_Pru_Det->currentText(), "100");
            const platform::Recordset& rs = h.Datos->recordset();
            QStringList shown;
            for (int r = 0; r < rs.RecordCount(); ++r) {
                QStringList cells;
                for (int f = 0; f < rs.fieldCount(); ++f)
                    cells << rs.valueAt(r, f).toString();
                shown << cells.join(u'|');
            }
            // Both tournaments' 100: place, time, wind (the second's not read), the codes at entry,
            // the event, its timing, the place and date of the tournament, the remark (the imported
            // entry's "-"), the real-tournament flag and the event key.
            QStringList expected;
            for (int t = 0; t < 2; ++t) {
                const TournamentData& d = t == 0 ? kOpening : kClosing;
                expected << QStringLiteral(
                                "%1|%2|%3|RIO|ASR|FSF|ARG|100|-|Electronico|%4|%5|%6|X|%7")
                                .arg(kRunners[2].place[t], kRunners[2].time[t],
                                     t == 0 ? kOpeningWind : QString(), d.place, d.start,
                                     t == 0 ? "" : "-", QString::fromLatin1(d.key) + kSprint);
            }
            // The hand-entered mark under its pseudo-tournament "2": no place, no team codes
            // but the federation, the browser's timing.
            expected << QStringLiteral("|%1|+0.4||||ARG|100|-|Electronico|ROS|20/04/2026||-|2")
                            .arg(kHandMark);
            EXPECT_EQ(shown, expected);
            return int(QDialog::Rejected);
        });
        w.CmdDet->trigger();
        const QString pdf = baseFolder() + "grafico.pdf";
        seams.onNext<history::FormGra>([&](history::FormGra& g) {
            g.show();
            g.List_lug->setCurrentIndex(g.List_lug->count() - 2); // the world
            clickItem(g.Tip_Pru, "Velocidad-  Medio Fondo Fondo");
            QStringList points;
            for (const history::ChartPoint& p : g.points())
                points << p.label + u'|' + QString::number(p.value.value_or(-1));
            // Each athlete's best of the year, the fastest first.
            EXPECT_EQ(points, QStringList({name(2) + "|9.98", name(3) + "|10.33", name(0) + "|10.4",
                                           name(1) + "|10.58"}));
            seams.printerAnswers = {true};
            seams.printFile = pdf;
            g.CdImp->trigger();
            return int(QDialog::Rejected);
        });
        w.CmdGraest->trigger();
        EXPECT_EQ(takeMessages(), QStringList{});
        EXPECT_EQ(report_fixture::pdfPages(pdf).size(), 1) << "the chart printed";
    }

    // Step 4: "Enviar" the first tournament's reduced copy.
    void sendCopy(shell::FormMenWindow& men)
    {
        const QString file = baseFolder() + "envio.db";
        sentFile = file;
        seams.onNext<exchange::FormEn>([&](exchange::FormEn& w) {
            w.Des->setText("01/03/2026");
            w.Has->setText("31/03/2026");
            seams.fileAnswers = {file};
            w.CmdAce->trigger();
            return int(QDialog::Rejected);
        });
        men.envi->trigger();
        EXPECT_EQ(takeMessages(), QStringList{shown("La base de datos se ha creado con exito")});
        const QStringList sent = copyRows(
            file,
            {"SELECT id_tor FROM torneo", "SELECT id_atl FROM atleta ORDER BY id_atl",
             "SELECT id_atl, marca FROM velocidad_medio_fondo_fondo_tor_atl ORDER BY id_atl"});
        QStringList expected{kOpening.key};
        for (int i = 0; i < kRunnerCount; ++i)
            expected << athleteKey(i);
        for (int i = 0; i < kRunnerCount; ++i)
            expected << athleteKey(i) + u'|' + kRunners[i].time[0];
        EXPECT_EQ(sent, expected);
    }

    // The rows of `queries` on a copy written by the program, columns "|"-joined.
    static QStringList copyRows(const QString& file, const QStringList& queries)
    {
        QStringList all;
        {
            QSqlDatabase copy = QSqlDatabase::addDatabase("QSQLITE", "copia");
            copy.setDatabaseName(file);
            EXPECT_TRUE(copy.open()) << file.toStdString();
            for (const QString& sql : queries) {
                QSqlQuery q(copy);
                EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
                while (q.next()) {
                    QStringList cells;
                    for (int c = 0; c < q.record().count(); ++c)
                        cells << q.value(c).toString();
                    all << cells.join(u'|');
                }
            }
            copy.close();
        }
        QSqlDatabase::removeDatabase("copia");
        return all;
    }

    // Step 4: the marks database of the main window's button: the season's tournaments
    // (those of 2025 and 2026) with their marks, without the athletes register.
    void exportMarks(shell::FormMenWindow& men)
    {
        men.cmdxls->click();
        EXPECT_EQ(takeMessages(), QStringList{});
        // The hand-entered mark is kept under the register's pseudo-tournament "2".
        QStringList expected{"2", QString::fromUtf8(kRelays.key), kOpening.key, kClosing.key,
                             "2|" + athleteKey(2) + u'|' + kHandMark};
        for (int t = 0; t < 2; ++t)
            for (int i = 0; i < kRunnerCount; ++i)
                expected << QString::fromLatin1(t == 0 ? kOpening.key : kClosing.key) + u'|' +
                                athleteKey(i) + u'|' + kRunners[i].time[t];
        EXPECT_EQ(copyRows(shell::dataFile(platform::files::kMarksDatabase),
                           {"SELECT id_tor FROM torneo ORDER BY id_tor",
                            "SELECT id_tor, id_atl, marca FROM velocidad_medio_fondo_fondo_tor_atl "
                            "ORDER BY id_tor, id_atl"}),
                  expected);
    }

    // Step 4: "Reparar" and the title-case conversion: each asks, tells, and leaves every
    // row as it stood, but for the one name not stored in title case.
    void repairAndConvert(shell::FormMenWindow& men)
    {
        const QStringList before = everyStoredRow();
        answers = {true, true};
        men.repa->trigger();
        EXPECT_EQ(takeMessages(),
                  QStringList({shown("¿ Desea reparar la base de datos ?"),
                               shown("la base de datos se ha reparado correctamente")}));
        EXPECT_EQ(everyStoredRow(), before);
        answers = {true, true};
        men.MenbaseConv->trigger();
        EXPECT_EQ(takeMessages(),
                  QStringList({shown("¿ Desea Convertir El Formato De Los Datos De Las Tablas En "
                                     "Formato De Titulo ?"),
                               shown("Los Datos Se Han Convertido Con Exito")}));
        QStringList converted = before;
        converted.replaceInStrings("|Torneo de Postas|", "|Torneo De Postas|");
        EXPECT_NE(converted, before);
        EXPECT_EQ(everyStoredRow(), converted);
    }

    // Step 1 and the second tournament's results: both tournaments, the athletes, the
    // entries of the first typed, exported and received into the second, whose 100 is run,
    // its sheet printed and its team workbooks written.
    void startTheSeason(shell::FormMenWindow& men)
    {
        inWindow<tournaments::FormTor>(
            men.tor, [&](tournaments::FormTor& tor) { createTournament(tor, kOpening); });
        inWindow<athletes::FormAtle>(men.Atl, [&](athletes::FormAtle& w) { createAthletes(w); });
        inWindow<tournaments::FormTor>(men.tor, [&](tournaments::FormTor& tor) {
            goToTournament(tor, kOpening.key);
            inWindow<entries::FormIns>(tor.CmdIns, [&](entries::FormIns& w) {
                enterSprint(w);
                writeEntries(w);
            });
            EXPECT_EQ(sprintEntries(kOpening), expectedEntries());
            createTournament(tor, kClosing);
            inWindow<entries::FormIns>(tor.CmdIns, [&](entries::FormIns& w) { importEntries(w); });
            EXPECT_EQ(sprintEntries(kClosing), expectedEntries());
            inWindow<results::FormRes>(tor.CmdRes, [&](results::FormRes& w) {
                blankSheet(w);
                typeSprint(w, 1);
                teamWorkbooks(w);
                resultsAndTimetableWorkbooks(w);
            });
            relayMeeting(tor);
        });
    }

    // The relays meeting: the four sprinters run one relay, whose win scores their
    // federation twice the 13 points of a first place.
    void relayMeeting(tournaments::FormTor& tor)
    {
        createTournament(tor, kRelays);
        inWindow<entries::FormIns>(tor.CmdIns, [&](entries::FormIns& w) {
            choose(w.list_Cat, "Mayores");
            choose(w.list_sex, "M");
            choose(w.List_pru, "Posta 4x100");
            choose(w.List_Crono, "Electronico");
            QStringList team;
            for (int i = 0; i < kRunnerCount; ++i)
                team << name(i);
            meeting::pickAthletes(seams, w, team);
            w.TxTMej->setText("40.90");
            w.cmd_inscribir_boton->click();
        });
        inWindow<results::FormRes>(tor.CmdRes, [&](results::FormRes& w) {
            choose(w.list_Cat, "Mayores");
            choose(w.list_sex, "M");
            choose(w.List_pru, "Posta 4x100");
            choose(w.List_Ser, "Final_A");
            const int mark = w.Datos->recordset().fieldIndex(u"marca");
            testing_support::typeInto(w.Tabla, 0, mark, "4087");
            testing_support::moveTo(w.Tabla, 0, mark + 1);
            w.CmdOrd->trigger();
            const QString path = baseFolder() + "puntaje postas.xlsx";
            seams.fileAnswers.push_back(path);
            w.CmdPun->trigger();
            seams.openedUrls.clear();
            QString error;
            const std::optional<platform::workbook::Sheet> sheet = platform::workbook::readWorkbook(
                path, &error, platform::workbook::SheetToRead::First);
            ASSERT_TRUE(sheet) << error.toStdString();
            EXPECT_EQ(QStringList{sheet->name} + testing_support::sheetCells(*sheet), kRelayPoints);
        });
        EXPECT_EQ(takeMessages(), QStringList{});
        EXPECT_EQ(rows("SELECT puesto, marca FROM posta_tor_atl WHERE id_tor = ?",
                       {QString::fromUtf8(kRelays.key)}),
                  QStringList{"01|40.87"});
        EXPECT_EQ(rows("SELECT fecha FROM posta"), QStringList{"13/06/2026"})
            << "the relays' own day, not that of the event the results window showed before";
        // The relay's runners have no event of their own there: each still gets his card.
        printCredentials(tor);
    }

    // Every row of a tournament: its own, its event's and its entries', and the athletes.
    static QStringList tournamentRows(const QString& key)
    {
        return rows("SELECT * FROM torneo WHERE id_tor = ?", {key}) +
               rows("SELECT * FROM velocidad_medio_fondo_fondo WHERE id_pru = ?", {key + kSprint}) +
               rows("SELECT * FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_tor = ? ORDER BY "
                    "id_atl",
                    {key}) +
               rows("SELECT * FROM atleta ORDER BY id_atl");
    }

    // Step 5: on the second installation, "Recibir" the file the first one sent: the lists
    // of what comes shown, the question answered, the tournament merged whole.
    void receive(shell::FormMenWindow& men)
    {
        QStringList lists;
        for (int i = 0; i < 2; ++i)
            seams.onNext<shell::FormAyu>([&](shell::FormAyu& v) {
                QString shown = v.windowTitle() + u'\n';
                for (int row = 0; row < v.Lineas->model()->rowCount(); ++row)
                    shown += v.Lineas->model()->index(row, 0).data().toString() + u'\n';
                lists << shown;
                return int(QDialog::Accepted);
            });
        seams.fileAnswers.push_back(sentFile);
        answers = {true};
        men.rec->trigger();
        QStringList athletes;
        for (int i = 0; i < kRunnerCount; ++i)
            athletes << QStringLiteral("  %1-%2 %3ASRFSFARG\n")
                            .arg(i + 1)
                            .arg(name(i).toUpper(), club(i));
        EXPECT_EQ(lists,
                  QStringList({"Torneos que se recibiran- cierra la ventana para continuar\n"
                               "TORNEO APERTURA/14/03/2026/14/03/2026\n",
                               "Atletas que se recibiran- cierra la ventana para continuar\n" +
                                   athletes.join(QString())}));
        const QStringList said = takeMessages();
        ASSERT_EQ(said.size(), 2);
        EXPECT_TRUE(
            said[0].startsWith(QString::fromUtf8("¿ Desea Recibir Datos De La Base De Datos")))
            << said[0].toStdString();
        EXPECT_TRUE(said[0].endsWith("/envio.db(1)")) << "the path keeps its letters";
        EXPECT_EQ(said[1], QString::fromUtf8("Los Datos Se Han Recibido Correctamente\n"
                                             "Torneos: 1 agregados, 0 ya existían\n"
                                             "Atletas: 4 agregados, 0 ya existían\n"
                                             "Pruebas de velocidad y fondo: 1 agregados, 0 ya "
                                             "existían\n"
                                             "Inscripciones en velocidad y fondo: 4 agregados, 0 "
                                             "ya existían"))
            << "tables by what they hold";
        // Received, the tournament is a live one ("vivo"), as the sent file carries it.
        QStringList expected = sentRows;
        QStringList tournament = expected.value(0).split(u'|');
        const qsizetype vivo = rows("SELECT name FROM pragma_table_info('torneo')").indexOf("vivo");
        ASSERT_GE(vivo, 0);
        tournament[vivo] = "S";
        expected[0] = tournament.join(u'|');
        EXPECT_EQ(tournamentRows(kOpening.key), expected);
        EXPECT_EQ(rows("SELECT id_tor FROM torneo"), QStringList{kOpening.key});
    }

    // Step 5: a backup written, a third tournament created, the backup restored: every row
    // as it was at the backup, the third tournament gone.
    void backupAndRestore(shell::FormMenWindow& men)
    {
        const QStringList before = everyStoredRow();
        answers = {true};
        men.GenCopSeg->trigger();
        EXPECT_EQ(takeMessages(),
                  QStringList({shown("¿ Desea generar la copia de seguridad ?"),
                               shown("La Copia De Seguridad Se Realizó Correctamente")}));
        inWindow<tournaments::FormTor>(
            men.tor, [&](tournaments::FormTor& tor) { createTournament(tor, kThird); });
        EXPECT_EQ(rows("SELECT count(*) FROM torneo"), QStringList{"2"});
        answers = {true};
        men.ResCoSeg->trigger();
        EXPECT_EQ(takeMessages(),
                  QStringList({shown("¿ Desea Restaurar La Copia De Seguridad ?"),
                               shown("La Copia De Seguridad Se Resauró Correctamente")}));
        EXPECT_EQ(everyStoredRow(), before);
    }

    platform::workbook::Sheet exported;
    QString sentFile;
    QStringList sentRows;
};

// The same season read by the spreadsheet program: LibreOffice opens the workbooks the
// second tournament wrote and works the team totals out again.
class HeavyMeetingSeason : public MeetingSeason {
protected:
    // Cells "B4=text" of columns A.. as the spreadsheet program saves them in CSV: every
    // text quoted, `columns` cells a row, rows from the first to the last one written.
    static QStringList textCellsAsCsv(const QStringList& cells, int columns)
    {
        QList<QStringList> grid;
        for (const QString& cell : cells) {
            const qsizetype row = cell.section(u'=', 0, 0).mid(1).toInt();
            const int column = cell.at(0).unicode() - u'A';
            while (grid.size() < row)
                grid << QStringList(columns);
            grid[row - 1][column] = u'"' + cell.section(u'=', 1) + u'"';
        }
        QStringList lines;
        for (const QStringList& row : grid)
            lines << row.join(u',');
        return lines;
    }
};

} // namespace

TEST_F(MeetingSeason, ThroughEveryWindowAndAgainAfterARestart)
{
    QStringList stored;
    runProgram(kPassword, true, [&](shell::FormMenWindow& men) {
        // The first password; the photo-finish folders stay unchosen this season.
        EXPECT_EQ(takeMessages(), QStringList{shown("La contraseña se ha cambiado correctamente")} +
                                      kStartMessages);
        startTheSeason(men);
        inWindow<tournaments::FormTor>(men.tor, [&](tournaments::FormTor& tor) {
            goToTournament(tor, kOpening.key);
            inWindow<results::FormRes>(tor.CmdRes, [&](results::FormRes& w) { typeSprint(w, 0); });
            printCredentials(tor);
        });
        browseMarks(men, true);
        inWindow<athletes::FormAtle>(men.Atl, [&](athletes::FormAtle& w) { historyAndChart(w); });
        sendCopy(men);
        sentRows = tournamentRows(kOpening.key);
        exportMarks(men);
        repairAndConvert(men);
        stored = everyStoredRow();
    });
    EXPECT_EQ(takeMessages(), QStringList{shown("¿ Desea generar la copia de seguridad ?")});

    restart();
    runProgram(kPassword, false, [&](shell::FormMenWindow& men) {
        EXPECT_EQ(takeMessages(), kStartMessages);
        EXPECT_EQ(everyStoredRow(), stored);
        inWindow<tournaments::FormTor>(men.tor, [&](tournaments::FormTor& tor) {
            goToTournament(tor, kClosing.key);
            EXPECT_EQ(tor.text[1]->text(), "Torneo Clausura");
        });
        browseMarks(men, false);
        rankingAndRecords(men);
    });
    EXPECT_EQ(takeMessages(), QStringList{shown("¿ Desea generar la copia de seguridad ?")});

    // Step 5: another installation receives the first tournament, backs up and restores.
    restart();
    useSecondBaseFolder();
    runProgram(kPassword, true, [&](shell::FormMenWindow& men) {
        EXPECT_EQ(takeMessages(), QStringList{shown("La contraseña se ha cambiado correctamente")} +
                                      kStartMessages);
        receive(men);
        backupAndRestore(men);
        stored = everyStoredRow();
    });
    EXPECT_EQ(takeMessages(), QStringList{shown("¿ Desea generar la copia de seguridad ?")});
    restart();
    runProgram(kPassword, false, [&](shell::FormMenWindow& men) {
        EXPECT_EQ(takeMessages(), kStartMessages);
        EXPECT_EQ(everyStoredRow(), stored);
        inWindow<tournaments::FormTor>(men.tor, [&](tournaments::FormTor& tor) {
            goToTournament(tor, kOpening.key);
            EXPECT_EQ(tor.text[1]->text(), "Torneo Apertura");
        });
    });
    EXPECT_EQ(takeMessages(), QStringList{shown("¿ Desea generar la copia de seguridad ?")});
}

TEST_F(HeavyMeetingSeason, TheSpreadsheetProgramReadsTheSeasonsWorkbooks)
{
    runProgram(kPassword, true, [&](shell::FormMenWindow& men) {
        takeMessages(); // as the season's start says
        startTheSeason(men);
    });
    EXPECT_EQ(takeMessages(), QStringList{shown("¿ Desea generar la copia de seguridad ?")});
    QTemporaryDir dir;
    const QString csv = dir.filePath("csv");
    ASSERT_TRUE(QDir().mkpath(csv));
    const QString results = platform::files::kResultsWorkbookCopy;
    const QString timetable = platform::files::kTimetableCopy;
    const QString failure = testing_support::convertToCsv(
        {baseFolder() + "puntaje clausura.xlsx", baseFolder() + "medallero clausura.xlsx",
         baseFolder() + "puntaje postas.xlsx", baseFolder() + results + ".xlsx",
         baseFolder() + timetable + ".xlsx"},
        csv, dir.filePath("profile"), true);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(testing_support::csvLines(csv + "/puntaje clausura.csv"),
              QStringList({R"("PUNTAJE DEL TORNEO CLAUSURA","M-100 Electronico Final_A",,,)"
                           R"("TOTALES",,"MASCULINOS",,"FEMENINOS")",
                           R"("RIO",15.5,,,15.5,,15.5,,0)", R"("SUR",11.5,,,11.5,,11.5,,0)"}));
    // The medal table counts each team's medals in two helper columns, BE and BF, out of
    // sight at the end of the sheet's 58 columns.
    EXPECT_EQ(testing_support::csvLines(csv + "/medallero clausura.csv"),
              QStringList({R"("MEDALLERO DEL TORNEO CLAUSURA","M-100 Electronico Final_A",,,)"
                           R"("TOTAL ORO",,"TOTAL PLATA",,"TOTAL BRONCE",,"TOTAL GENERAL")" +
                               QString(47, u','),
                           R"("RIO","O P ",,,1,,1,,0,,2)" + QString(46, u',') + "1,1",
                           R"("SUR","P ",,,0,,1,,0,,1)" + QString(47, u',') + "1"}));
    // The relay's win counted twice.
    EXPECT_EQ(
        testing_support::csvLines(csv + "/puntaje postas.csv"),
        QStringList({R"("PUNTAJE DEL TORNEO DE POSTAS","M-Posta 4x100 Electronico Final_A",,,)"
                     R"("TOTALES",,"MASCULINOS",,"FEMENINOS")",
                     R"("FSF",26,,,26,,26,,0)"}));
    // The results and the timetable as the program's own reader read them: every cell text.
    EXPECT_EQ(testing_support::csvLines(csv + u'/' + results + ".csv"),
              textCellsAsCsv(closingResults(), 11));
    EXPECT_EQ(testing_support::csvLines(csv + u'/' + timetable + ".csv"),
              textCellsAsCsv(kClosingTimetable, 9));
}

} // namespace season
