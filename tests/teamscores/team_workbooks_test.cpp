// The team workbooks over a meeting in the database: the finals walk, the sheets the
// finals give, and the results window's commands with their file dialog, messages, the
// written file read back and the file opened.
#include "TeamWorkbooksFixture.h"

#include "platform/db/Recordset.h"
#include "platform/workbook/WorkbookReader.h"
#include "platform/workbook/WorkbookWriter.h"
#include "reports/FinalsWalk.h"
#include "reports/Register.h"
#include "results/FormRes.h"
#include "teamscores/Register.h"
#include "teamscores/TeamScoring.h"
#include "teamscores/TeamWorkbooks.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace reports;
using namespace teamscores;
using testing_support::sheetCells;
using testing_support::TeamWorkbooksTest;

namespace team_workbooks {

const sheets::TournamentLevels kLitoralLevels{sheets::TeamLevel::Asociacion, "Nacional"};

// The computed sheet's cells, or the reason it could not be computed.
QStringList computed(TeamWorkbookKind kind, const tournaments::Tournament& t,
                     const sheets::TournamentLevels& levels, int* uncredited = nullptr)
{
    QString error;
    const std::optional<TeamWorkbook> workbook = teamWorkbook(kind, t, levels, &error);
    if (!workbook)
        return {"error: " + error};
    if (uncredited)
        *uncredited = workbook->uncredited;
    return sheetCells(workbook->sheet);
}

// The written workbook's cells as read back: formulas come back as their values.
QStringList readBack(const QString& path)
{
    QString error;
    const std::optional<platform::workbook::Sheet> sheet =
        platform::workbook::readWorkbook(path, &error, platform::workbook::SheetToRead::First);
    if (!sheet)
        return {"error: " + error};
    return QStringList{sheet->name} + sheetCells(*sheet);
}

// The headings of the Litoral's finals, in the order of the walk.
const QStringList kLitoralFinals = {
    "B1=M-100 Electronico Final_A",         "C1=M-100 Electronico Final_B",
    "D1=M-Posta 4x100 Electronico Final_A", "E1=M-Decathlon  ",
    "F1=F-100 Electronico Final_A",         "G1=F-Bala  Final_A",
};

// The Litoral's points: the men's 100 final placed by "Orden y puesto" (10.31; 10.52 twice;
// DNF and no mark last), its Final_B, the relay and the decathlon doubled, the women's
// 100 with a placed athlete of no association, the shot put.
const QStringList kLitoralPoints = QStringList{"A1=PUNTAJE DEL COPA DEL LITORAL"} + kLitoralFinals +
                                   QStringList{
                                       "J1=TOTALES #c00000",
                                       "L1=MASCULINOS #c00000",
                                       "N1=FEMENINOS #c00000",
                                       "A2=ASA",
                                       "B2=8",
                                       "D2=24",
                                       "E2=18",
                                       "F2=12",
                                       "J2=SUM(B2:G2)->62",
                                       "L2=SUM(B2:E2)->50",
                                       "N2=SUM(F2:G2)->12",
                                       "A3=ASB",
                                       "B3=12",
                                       "D3=16",
                                       "E3=24",
                                       "F3=9",
                                       "J3=SUM(B3:G3)->61",
                                       "L3=SUM(B3:E3)->52",
                                       "N3=SUM(F3:G3)->9",
                                       "A4=ASC",
                                       "B4=8",
                                       "D4=16",
                                       "G4=12",
                                       "J4=SUM(B4:G4)->36",
                                       "L4=SUM(B4:E4)->24",
                                       "N4=SUM(F4:G4)->12",
                                       "A5=ASD",
                                       "C5=12",
                                       "J5=SUM(B5:G5)->12",
                                       "L5=SUM(B5:E5)->12",
                                       "N5=SUM(F5:G5)->0",
                                   };

const QStringList kLitoralMedals =
    QStringList{"A1=MEDALLERO DEL COPA DEL LITORAL"} + kLitoralFinals +
    QStringList{
        "J1=TOTAL ORO #c00000",
        "L1=TOTAL PLATA #c00000",
        "N1=TOTAL BRONCE #c00000",
        "P1=TOTAL GENERAL",
        // ASB and ASA: two golds and two silvers each; ASB appeared first.
        "A2=ASB",
        "B2=O ",
        "D2=P ",
        "E2=O ",
        "F2=P ",
        "J2=SUM(BE2+BI2)->2",
        "L2=SUM(BF2+BJ2)->2",
        "N2=SUM(BG2+BK2)->0",
        "P2=SUM(J2+L2+N2)->4",
        "BE2=2",
        "BF2=1",
        "BJ2=1",
        "A3=ASA",
        "B3=P ",
        "D3=O ",
        "E3=P ",
        "F3=O ",
        "J3=SUM(BE3+BI3)->2",
        "L3=SUM(BF3+BJ3)->2",
        "N3=SUM(BG3+BK3)->0",
        "P3=SUM(J3+L3+N3)->4",
        "BE3=1",
        "BF3=2",
        "BI3=1",
        "A4=ASC",
        "B4=P ",
        "D4=P ",
        "G4=O ",
        "J4=SUM(BE4+BI4)->1",
        "L4=SUM(BF4+BJ4)->2",
        "N4=SUM(BG4+BK4)->0",
        "P4=SUM(J4+L4+N4)->3",
        "BF4=2",
        "BI4=1",
        "A5=ASD",
        "C5=O ",
        "J5=SUM(BE5+BI5)->1",
        "L5=SUM(BF5+BJ5)->0",
        "N5=SUM(BG5+BK5)->0",
        "P5=SUM(J5+L5+N5)->1",
        "BE5=1",
    };

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        << path.toStdString();
}

// The values a spreadsheet shows for `cells`: formulas as their results.
QStringList shown(const QStringList& cells)
{
    QStringList out;
    for (const QString& cell : cells) {
        const qsizetype arrow = cell.indexOf("->");
        out << (arrow < 0 ? cell : cell.section('=', 0, 0) + "=" + cell.mid(arrow + 2));
    }
    return out;
}

} // namespace team_workbooks

using namespace team_workbooks;

TEST_F(TeamWorkbooksTest, FinalsWalkGivesEachFinalOfTheProgrammeOnce)
{
    fillLitoral();
    QStringList walked;
    QString error;
    ASSERT_TRUE(walkFinals(
        litoral(),
        [&walked](const photofinish::ProgrammeHeat& p, platform::Recordset& rows) {
            walked << QString("%1 | %2 | %3 | %4")
                          .arg(p.heat.key, finalHeading(p.heat), p.heat.eventType)
                          .arg(rows.RecordCount());
        },
        &error))
        << error.toStdString();
    // Every final of the programme in the order of the window's lists, empty ones
    // included; no heat, no sub-event, no timing or event the programme lacks.
    EXPECT_EQ(
        walked,
        QStringList({
            "TL-Mayores-M-100-Electronico-Final_A | M-100 Electronico Final_A | VELOCIDAD | 5",
            "TL-Mayores-M-100-Electronico-Final_B | M-100 Electronico Final_B | VELOCIDAD | 1",
            "TL-Mayores-M-Alto-Final_A | M-Alto  Final_A | SALTO | 2",
            "TL-Mayores-M-Posta 4x100-Electronico-Final_A | M-Posta 4x100 Electronico "
            "Final_A | Posta | 3",
            "TL-Mayores-M-Posta 4x100-Electronico-Final_B | M-Posta 4x100 Electronico "
            "Final_B | Posta | 0",
            "TL-Mayores-M-Decathlon | M-Decathlon   | Combinada | 2",
            "TL-Mayores-F-100-Electronico-Final_A | F-100 Electronico Final_A | VELOCIDAD | 3",
            "TL-Mayores-F-100-Electronico-Final_B | F-100 Electronico Final_B | VELOCIDAD | 0",
            "TL-Mayores-F-Bala-Final_A | F-Bala  Final_A | LANZAMIENTO | 1",
        }));
}

TEST_F(TeamWorkbooksTest, OrderAndPlaceThenTeamPointsAndMedals)
{
    fillLitoral();
    placeSprintFinal();
    int uncredited = 0;
    EXPECT_EQ(computed(TeamWorkbookKind::Points, litoral(), kLitoralLevels, &uncredited),
              kLitoralPoints);
    EXPECT_EQ(uncredited, 1); // the women's 100's third
    EXPECT_EQ(computed(TeamWorkbookKind::Medals, litoral(), kLitoralLevels, &uncredited),
              kLitoralMedals);
    EXPECT_EQ(uncredited, 1); // her bronze
}

TEST_F(TeamWorkbooksTest, ARoadRaceScoresNoPlaceOfThreeDigits)
{
    fillRoadRace();
    const sheets::TournamentLevels levels = sheets::tournamentLevels("T2");
    ASSERT_EQ(levels.team, sheets::TeamLevel::Asociacion);
    // The four runners placed "001" to "004" bring their association its row and nothing
    // more.
    EXPECT_EQ(
        computed(TeamWorkbookKind::Points, roadRace(), levels),
        QStringList({"A1=PUNTAJE DEL MARATÓN DEL RÍO", "B1=F-10 kms Marathon Electronico Final_A",
                     "E1=TOTALES #c00000", "G1=MASCULINOS #c00000", "I1=FEMENINOS #c00000",
                     "A2=ROS", "E2=SUM(B2:B2)->0", "G2=0", "I2=SUM(B2:B2)->0"}));
}

TEST_F(TeamWorkbooksTest, CrearPuntajeWritesTheChosenFileAndOpensIt)
{
    fillLitoral();
    placeSprintFinal();
    // A template of the base folder: its first sheet's cells stay under what is written.
    platform::workbook::Sheet templateSheet;
    templateSheet.setText(40, 1, "Planilla oficial");
    QString error;
    ASSERT_TRUE(
        platform::workbook::writeWorkbook(db.baseFolder() + "puntaje.xlsx", templateSheet, &error))
        << error.toStdString();

    reports::registerWindows();
    teamscores::registerWindows();
    results::FormRes window;
    ASSERT_TRUE(window.load(litoral()));
    ASSERT_TRUE(window.CmdPun->isEnabled());
    QTemporaryDir out;
    seams.fileAnswers.push_back(out.filePath("puntaje del litoral")); // gains ".xlsx"
    answerNext();
    window.CmdPun->trigger();

    const QString written = out.filePath("puntaje del litoral.xlsx");
    EXPECT_EQ(seams.fileCaptions, QStringList{"ELIGA EL ARCHIVO DONDE DESEA GUARDAR LOS DATOS."});
    EXPECT_EQ(messages, QStringList{QString::fromUtf8(
                            "1 Resultados Con Puntos No Tienen Código De Equipo: No Se "
                            "Acreditaron A Ningún Equipo.")});
    EXPECT_EQ(readBack(written), QStringList{"Puntaje General"} + shown(kLitoralPoints) +
                                     QStringList{"A40=Planilla oficial"});
    EXPECT_EQ(seams.openedUrls, QList<QUrl>{QUrl::fromLocalFile(written)});
}

TEST_F(TeamWorkbooksTest, CrearMedalleroReplacesAnExistingFile)
{
    fillLitoral();
    placeSprintFinal();
    reports::registerWindows();
    teamscores::registerWindows();
    results::FormRes window;
    ASSERT_TRUE(window.load(litoral()));
    QTemporaryDir out;
    const QString target = out.filePath("medallero.xlsx");
    writeFile(target, "anterior");
    // The dialog asked about the name itself.
    seams.fileAnswers.push_back(target);
    answerNext();
    window.CmdMed->trigger();
    EXPECT_EQ(messages, QStringList{QString::fromUtf8(
                            "1 Medallas No Tienen Código De Equipo: No Se Acreditaron A Ningún "
                            "Equipo.")});
    EXPECT_EQ(readBack(target), QStringList{"Medallero General"} + shown(kLitoralMedals));
    EXPECT_EQ(seams.openedUrls, QList<QUrl>{QUrl::fromLocalFile(target)});
}

TEST_F(TeamWorkbooksTest, NothingIsWrittenWhenTheCommandCannotGoOn)
{
    fillLitoral();
    reports::registerWindows();
    teamscores::registerWindows();
    results::FormRes window;
    ASSERT_TRUE(window.load(litoral()));
    QTemporaryDir out;
    const QString target = out.filePath("puntos.xlsx");

    // Cancelled.
    seams.fileAnswers.push_back("");
    answerNext();
    window.CmdPun->trigger();
    // A name that gains ".xlsx" over an existing file: asked, and declined.
    writeFile(target, "anterior");
    seams.fileAnswers.push_back(out.filePath("puntos"));
    answerNext(false);
    answerNext();
    window.CmdMed->trigger();
    // A folder that does not exist.
    seams.fileAnswers.push_back(out.filePath("falta/puntos.xlsx"));
    answerNext();
    window.CmdPun->trigger();
    // A template that cannot be read: the file chosen keeps what it held.
    writeFile(db.baseFolder() + "medallero.xlsx", "no es un libro");
    seams.fileAnswers.push_back(target);
    answerNext();
    window.CmdMed->trigger();

    ASSERT_EQ(messages.size(), 5);
    EXPECT_EQ(messages[0], "No Ha Seleccionado Un Archivo");
    EXPECT_EQ(messages[1], QString::fromUtf8("El Archivo Ya Existe. ¿desea Reemplazarlo?"));
    EXPECT_EQ(messages[2], "No Ha Seleccionado Un Archivo");
    EXPECT_TRUE(messages[3].startsWith("Fallo:\n")) << messages[3].toStdString();
    EXPECT_TRUE(messages[3].contains(QDir::toNativeSeparators(out.filePath("falta/puntos.xlsx"))))
        << messages[3].toStdString();
    EXPECT_TRUE(messages[4].startsWith("Fallo:\n")) << messages[4].toStdString();
    EXPECT_TRUE(messages[4].contains("medallero.xlsx")) << messages[4].toStdString();
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"puntos.xlsx"});
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "anterior");
    EXPECT_TRUE(seams.openedUrls.isEmpty());
}

TEST_F(TeamWorkbooksTest, ATeamLevelOfNoneOfTheFourStopsBeforeTheDialog)
{
    fillLitoral();
    platform::execSql("UPDATE torneo SET tipo_equipo = '-' WHERE id_tor = 'TL'");
    reports::registerWindows();
    teamscores::registerWindows();
    results::FormRes window;
    ASSERT_TRUE(window.load(litoral())); // the window still shows "Asociación"
    answerNext();
    window.CmdPun->trigger();
    EXPECT_EQ(messages, QStringList{QString::fromUtf8(
                            "El Torneo No Tiene Tipo De Equipo: Elija Club O Asociación O "
                            "Federación Provincial O Federación Nacional.")});
    EXPECT_TRUE(seams.fileCaptions.isEmpty());
    EXPECT_TRUE(computed(TeamWorkbookKind::Medals, litoral(), {})
                    .value(0)
                    .startsWith("error: El torneo no tiene tipo de equipo"));
}

// Nothing can score in a road-race tournament (its places are "001", "002" ...), whichever
// workbook, nor in a points workbook of a tournament no rule of the scale applies to: said
// before the file is chosen. A tournament whose finals can score says nothing.
TEST_F(TeamWorkbooksTest, WhyNothingScoresIsSaidBeforeTheFileIsChosen)
{
    fillRoadRace();
    fillLitoral();
    reports::registerWindows();
    teamscores::registerWindows();
    std::vector<size_t> dialogsBefore;
    const auto answer = [&] {
        seams.onNext<shell::FormAten>([&](shell::FormAten& box) {
            messages << box.men();
            dialogsBefore.push_back(seams.fileCaptions.size());
            box.cmdCerMen->trigger();
            return box.result();
        });
    };
    const auto cancelled = [&](QAction* command, bool notice) {
        if (notice)
            answer();
        seams.fileAnswers.push_back("");
        answer();
        command->trigger();
    };
    {
        results::FormRes window;
        ASSERT_TRUE(window.load(roadRace()));
        cancelled(window.CmdPun, true);
        cancelled(window.CmdMed, true);
    }
    // The Litoral as a local tournament of Argentina: no rule of the scale holds.
    platform::execSql("UPDATE torneo SET tipo_nivel = 'Local', pais = 'ARG' WHERE id_tor = 'TL'");
    tournaments::Tournament local = litoral();
    local.tipo_nivel = "Local";
    local.pais = "ARG";
    {
        results::FormRes window;
        ASSERT_TRUE(window.load(local));
        cancelled(window.CmdPun, true);
        cancelled(window.CmdMed, false);
    }
    const QString none = "No Ha Seleccionado Un Archivo";
    EXPECT_EQ(messages, QStringList({
                            QString::fromUtf8("En Un Torneo De Calle Los Puestos Se Escriben Con "
                                              "Tres Cifras (001 Y Siguientes) Y No Dan Puntos A "
                                              "Los Equipos: El Libro Saldrá Sin Puntos."),
                            none,
                            QString::fromUtf8("En Un Torneo De Calle Los Puestos Se Escriben Con "
                                              "Tres Cifras (001 Y Siguientes) Y No Dan Medallas "
                                              "A Los Equipos: El Libro Saldrá Sin Medallas."),
                            none,
                            QString::fromUtf8("Ninguna Escala De Puntos Corresponde A Este "
                                              "Torneo Por Su Tipo De Equipo Y Su Nivel Ni Por Su "
                                              "Nombre O Su País: El Libro Saldrá Sin Puntos."),
                            none,
                            none,
                        }));
    EXPECT_EQ(dialogsBefore, (std::vector<size_t>{0, 1, 1, 2, 2, 3, 4}));
}

// The scoring area of the base folder's template is emptied in the written copy only.
TEST_F(TeamWorkbooksTest, TheTemplateKeepsWhatItsCopyHasEmptied)
{
    fillLitoral();
    placeSprintFinal();
    platform::workbook::Sheet templateSheet;
    templateSheet.setNumber(3, 3, 7);    // ASB's cell of the 100's Final_B: ASD's alone
    templateSheet.setNumber(2, 10, 130); // TOTALES
    QString error;
    const QString templatePath = db.baseFolder() + "puntaje.xlsx";
    ASSERT_TRUE(platform::workbook::writeWorkbook(templatePath, templateSheet, &error))
        << error.toStdString();
    QFile before(templatePath);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray templateBytes = before.readAll();

    reports::registerWindows();
    teamscores::registerWindows();
    results::FormRes window;
    ASSERT_TRUE(window.load(litoral()));
    QTemporaryDir out;
    const QString written = out.filePath("puntaje.xlsx");
    seams.fileAnswers.push_back(written);
    answerNext();
    window.CmdPun->trigger();
    EXPECT_EQ(readBack(written), QStringList{"Puntaje General"} + shown(kLitoralPoints));
    QFile after(templatePath);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), templateBytes);
}
