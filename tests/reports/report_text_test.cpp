// The report window's rules without the window: its modes, the title block, the shared
// report lines, the elapsed time, the day filter, the team list and the preview's logo.
#include "ReportsFixture.h"
#include "reports/DayFilter.h"
#include "reports/ElapsedTime.h"
#include "reports/ReportLines.h"
#include "reports/ReportModes.h"
#include "reports/ReportTitle.h"
#include "reports/TeamNames.h"
#include "reports/TextReportPreview.h"
#include "shell/ModuleState.h"

#include <QDir>
#include <QFile>

using namespace reports;

namespace {

const QString K35(35, u' ');
const QString K16(16, u' ');

tournaments::Tournament copaNorte()
{
    tournaments::Tournament t;
    t.exists = true;
    t.nombre = "Copa Norte";
    t.lugar = "CBA";
    t.pais = "ARG";
    t.inicio = "01/03/2024";
    t.fin = "03/03/2024";
    t.organiza = "Org";
    t.fiscaliza = "Fis";
    t.tipo_equipo = "Club";
    return t;
}

TitleBlock block(int mode)
{
    TitleBlock title;
    title.mode = mode;
    title.tournament = copaNorte();
    return title;
}

const QString kCopaHeading = "Copa Norte   \r\n\r\n" + K16 +
                             "FECHA: 01/03/2024 -  03/03/2024 \r\n" + K16 +
                             "SIGLAS-LUGAR: CBA \r\n" + K16 + "PAIS: ARG \r\n" + K16 +
                             "ORGANIZA: Org \r\n" + K16 + "FISCALIZA: Fis \r\n\r\n";

class ReportRulesTest : public testing_support::ReportsTest {};

} // namespace

TEST_F(ReportRulesTest, EachModeHasItsCaptionFileAndFilters)
{
    struct Case {
        int mode;
        QString marksMode;
        QString caption;
        QString file;
        bool currentRecord;
        bool resetsCounters;
        QStringList shown;
    };
    const QStringList marksFilters{"MenOp", "TodReg", "RegAct", "CatAct", "RefSigl"};
    const Case cases[] = {
        {0, "MARCAS", "Marcas Cba / Todas 2024-E-S", "MejoresMarcas.RTF", true, false,
         marksFilters},
        {0, "RANKING", "Ranking Cba / Todas 2024-E-S", "Ranking.RTF", true, false, marksFilters},
        {0, "RECORDS", "Records Cba / Todas 2024-E-S", "Records.RTF", true, false, marksFilters},
        {0, "MARCASRESULTADOS", "Cba / Todas 2024-E-S", "MejoresMarcas.RTF", false, false,
         marksFilters},
        {0, "records", "Cba / Todas 2024-E-S", "", false, false, marksFilters},
        {0, "", "Cba / Todas 2024-E-S", "", false, false, marksFilters},
        {1,
         "",
         "Resultados",
         "resultado.RTF",
         false,
         true,
         {"MenOp", "TodReg", "RegAct", "OpSolMar", "soloseries", "TxtNum", "LtxtNum", "List_Fec",
          "Lf", "TxtHorDes", "TxtHorHas", "lhd", "lhh", "cmdResultadosExcel"}},
        {2,
         "",
         "Inscripciones",
         "inscripcion.RTF",
         false,
         true,
         {"cmdInsxPrueba", "cmdProgramaHorario"}},
        {3, "", "Cba / Todas 2024-E-S", "MejoresMarcasxAtleta.RTF", false, false, {}},
        {4,
         "",
         "Informes de Torneos",
         "TorneosCargados.RTF",
         false,
         false,
         {"List_Rep", "CmdBusPru"}},
        {5,
         "",
         "Informes de Atletas",
         "AtletasCargados.RTF",
         false,
         false,
         {"List_Rep", "CmdBusPru", "CuaAtl", "TxtAnioCom", "txtAnioFin", "laad", "lah"}},
        {6, "", "", "", false, false, {}},
    };
    for (const Case& c : cases) {
        const ReportModeSetup s = reportModeSetup(c.mode, c.marksMode, "Cba / Todas 2024-E-S");
        const std::string at = "mode " + std::to_string(c.mode) + " " + c.marksMode.toStdString();
        EXPECT_EQ(s.caption, c.caption) << at;
        EXPECT_EQ(s.fileName, c.file) << at;
        EXPECT_EQ(s.currentRecordSelected, c.currentRecord) << at;
        EXPECT_EQ(s.resetsCounters, c.resetsCounters) << at;
        EXPECT_EQ(s.shownControls, c.shown) << at;
    }

    EXPECT_EQ(tournamentReportKinds(),
              QStringList({"Torneos Cargados", "Participaciones de atletas", "Siglas del torneo"}));
    EXPECT_EQ(reportKindFile("Torneos Cargados"), "TorneosCargados.RTF");
    EXPECT_EQ(reportKindFile("PARTICIPACIONES DE ATLETAS"), "ListaAtletas.RTF");
    EXPECT_EQ(reportKindFile("Siglas del torneo"), "ListaSiglas.RTF");
    EXPECT_EQ(reportKindFile("Club Atletico Sur"), "");
}

TEST_F(ReportRulesTest, TitleBlocksOfEveryMode)
{
    const QString closing = QString(8, u' ') + "\r\n";
    struct Case {
        const char* what;
        TitleBlock title;
        QString expected;
    };
    TitleBlock oneDay = block(1);
    oneDay.day = "02/03/2024";
    oneDay.fromHour = "08.30";
    oneDay.toHour = "12.00";
    TitleBlock athlete = block(3);
    athlete.athleteBlock = "  PEREZ, JUAN\r\n";
    athlete.year = "2024";
    TitleBlock kind = block(4);
    kind.listText = "Torneos Cargados";
    kind.kindKey = "Torneos Cargados";
    TitleBlock entrants = block(4);
    entrants.listText = "Participaciones de atletas";
    entrants.kindKey = "Participaciones de atletas";
    TitleBlock sigla = block(4);
    sigla.listText = "Acronyms";
    sigla.kindKey = "Siglas del torneo";
    TitleBlock team = block(5);
    team.listText = "Siglas del torneo"; // a team may carry any name
    TitleBlock marks = block(0);
    marks.caption = "Marcas Cba / Todas 2024-E-S";

    const Case cases[] = {
        {"results of one day", oneDay,
         "\r\nRESULTADOS DEL " + kCopaHeading +
             "   JORNADA DEL 02/03/2024  DESDE LAS  08.30 HASTA LAS 12.00 \r\n" + closing},
        {"results of all days", block(1),
         "\r\nRESULTADOS DEL " + kCopaHeading + QString(9, u' ') + "\r\n"},
        {"entries", block(2), "\r\nINSCRIPCIONES DEL " + kCopaHeading + closing},
        {"marks", marks, "\r\n       Marcas Cba / Todas 2024-E-S \r\n" + closing},
        {"athlete", athlete, "\r\n  PEREZ, JUAN\r\n        DETALLE POR PRUEBAS-2024\r\n" + closing},
        {"tournaments", kind, "\r\n        INFORME: Torneos Cargados\r\n" + closing},
        {"entrants", entrants,
         "\r\n        INFORME: Participaciones de atletas - Copa Norte\r\n" + closing},
        {"acronyms", sigla, "\r\n        INFORME: Acronyms - Copa Norte\r\n" + closing},
        {"team", team, "\r\n        INFORME: Siglas del torneo\r\n" + closing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(titleBlock(c.title), c.expected) << c.what;

    // The labels are translated; the tournament's texts are not.
    ASSERT_TRUE(testing_support::writeTranslations(
        "RESULTADOS DEL,RESULTS OF\r\nFECHA:,DATE:\r\nJORNADA DEL,DAY\r\n"));
    shell::mod().Idioma_Actual = "Ingles";
    EXPECT_TRUE(titleBlock(oneDay).startsWith("\r\nRESULTS OF Copa Norte   \r\n\r\n" + K16 +
                                              "DATE: 01/03/2024"));
    EXPECT_EQ(dayFilterLine("02/03/2024", "08.30", "12.00"),
              "   DAY 02/03/2024  FROM  08.30 TO 12.00 \r\n")
        << "a line the file lacks: the shipped file's";
    shell::mod().Idioma_Actual = QString::fromUtf8("Español");
    EXPECT_EQ(dayFilterLine("02/03/2024", "08.30", "12.00"),
              "   JORNADA DEL 02/03/2024  DESDE LAS  08.30 HASTA LAS 12.00 \r\n");
}

TEST_F(ReportRulesTest, SharedReportLines)
{
    const QString line = separatorLine();
    EXPECT_EQ(line.size(), 106);
    EXPECT_EQ(line, " " + QString(103, u'_') + "\r\n");
    EXPECT_EQ(categoryTitleLine("MAYORES", "F"), "  MAYORES-F\r\n");

    ParticipantTotals all;
    all.male = 12;
    all.female = 9;
    EXPECT_EQ(participantTotals(all), "\r\n\r\n     TOTAL DE PARTICIPANTES: \r\n\r\n" + K35 +
                                          "M:  12\r\n\r\n" + K35 + "F:  9\r\n\r\n");
    ParticipantTotals day;
    day.day = "02/03/2024";
    EXPECT_EQ(participantTotals(day),
              "\r\n\r\n     TOTAL DE PARTICIPANTES DE LA JORNADA: 02/03/2024  \r\n\r\n" + K35 +
                  "M:  0\r\n\r\n" + K35 + "F:  0\r\n\r\n");
    ParticipantTotals shown = all;
    shown.onlyShownSex = true;
    shown.shownSex = "F";
    EXPECT_EQ(participantTotals(shown),
              "\r\n\r\n     TOTAL DE PARTICIPANTES: \r\n\r\n" + K35 + "F:  9\r\n\r\n");
    shown.shownSex = "M";
    EXPECT_EQ(participantTotals(shown),
              "\r\n\r\n     TOTAL DE PARTICIPANTES: \r\n\r\n" + K35 + "M:  12\r\n\r\n");
}

TEST_F(ReportRulesTest, TeamColumnsBelowTheTeamLevelAreBlanked)
{
    struct Case {
        QString level;
        QStringList expected; // club, association, provincial, national
    };
    const Case cases[] = {
        {"Club", {"CLU  ", "ASO  ", "FPR  ", "FNA  "}},
        {"Asociación", {" ", "ASO  ", "FPR  ", "FNA  "}},
        {"ASOCIACIÓN", {" ", "ASO  ", "FPR  ", "FNA  "}},
        {"Federación Provincial", {" ", " ", "FPR  ", "FNA  "}},
        {"Federación Nacional", {" ", " ", " ", "FNA  "}},
        {"Asociacion", {"CLU  ", "ASO  ", "FPR  ", "FNA  "}},
        {"", {"CLU  ", "ASO  ", "FPR  ", "FNA  "}},
    };
    for (const Case& c : cases) {
        TeamColumns columns{"CLU  ", "ASO  ", "FPR  ", "FNA  "};
        blankTeamColumns(columns, sheets::teamLevel(c.level));
        EXPECT_EQ(QStringList({columns.club, columns.association, columns.provincialFederation,
                               columns.nationalFederation}),
                  c.expected)
            << c.level.toStdString();
    }
}

TEST_F(ReportRulesTest, ElapsedTimeInSecondsUpToAMinuteThenInWholeMinutes)
{
    const std::pair<qint64, QString> cases[] = {
        {0, "  0 Seg."},  {59, "  59 Seg."}, {60, "  60 Seg."}, {61, "  1 Min."},
        {90, "  2 Min."}, {150, "  2 Min."}, {209, "  3 Min."}, {10800, "  180 Min."},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(elapsedText(seconds), text) << seconds;

    const QDateTime lateEvening(QDate(2026, 3, 14), QTime(23, 59, 50));
    EXPECT_EQ(elapsedSeconds(lateEvening, QDateTime(QDate(2026, 3, 15), QTime(0, 0, 30))), 40);
    EXPECT_EQ(elapsedSeconds(lateEvening, QDateTime(QDate(2026, 3, 15), QTime(0, 1, 20))), 90);
    EXPECT_EQ(elapsedSeconds(lateEvening, lateEvening.addSecs(-5)), 0) << "clock set back";
}

TEST_F(ReportRulesTest, DayListRunsFromStartToEnd)
{
    EXPECT_EQ(tournamentDays("01/03/2024", "03/03/2024"),
              QStringList({"01/03/2024", "02/03/2024", "03/03/2024"}));
    EXPECT_EQ(tournamentDays("30/12/2024", "02/01/2025"),
              QStringList({"30/12/2024", "31/12/2024", "01/01/2025", "02/01/2025"}));
    EXPECT_EQ(tournamentDays("28/02/2024", "01/03/2024"),
              QStringList({"28/02/2024", "29/02/2024", "01/03/2024"}));
    EXPECT_EQ(tournamentDays("1/3/2024", "1/3/2024"), QStringList({"01/03/2024"}));
    EXPECT_EQ(tournamentDays("03/03/2024", "01/03/2024"), QStringList());
    EXPECT_EQ(tournamentDays("", "01/03/2024"), QStringList());
    EXPECT_EQ(tournamentDays("31/02/2024", "01/03/2024"), QStringList());
}

TEST_F(ReportRulesTest, HourBoxesPutThePointAfterTheHours)
{
    const auto type = [](const QString& keys, bool allDays) {
        QString box;
        for (const QChar key : keys) {
            const HourKey k = hourBoxKey(key.unicode(), box, allDays);
            if (k.pointFirst)
                box += u'.';
            if (k.accepted && box.size() < 5)
                box += key;
        }
        return box;
    };
    EXPECT_EQ(type("1230", false), "12.30");
    EXPECT_EQ(type("8a3x0", false), "83.0");
    EXPECT_EQ(type("12.30", false), "12..3");
    EXPECT_EQ(type("1230", true), "") << "every key refused while all days are shown";
}

TEST_F(ReportRulesTest, TeamListTakesEveryTeamTableInTurn)
{
    exec("INSERT INTO Club (Id_Clu, nombre) VALUES ('C1', 'Zeta'), ('C2', 'alfa'), ('C3', ''), "
         "('C4', NULL), ('C5', 'Zeta')");
    exec("INSERT INTO Asociacion (Id_Aso, nombre) VALUES ('A1', 'Beta')");
    exec("INSERT INTO Federacion_Provincial (Id_Fed, nombre) VALUES ('F1', 'Zeta')");
    QString error;
    EXPECT_EQ(teamNames(&error), QStringList({"alfa", "Zeta", "Beta", "Zeta"}));
    EXPECT_EQ(error, "");
    exec("DELETE FROM Club");
    exec("DELETE FROM Asociacion");
    exec("DELETE FROM Federacion_Provincial");
    EXPECT_EQ(teamNames(), QStringList());
}

TEST_F(ReportRulesTest, PreviewLogoIsTheAthletesPhotoOnlyForAnAthletesMarks)
{
    const QString logo = "/logos/sistema.png";
    const QString photos = shell::mod().Ruta_Base + "Atletas/";
    ASSERT_TRUE(QDir().mkpath(photos + "2019"));
    for (const char* name : {"30111222.jpg", "2019/40111222.jpg", "falla.gif"}) {
        QFile file(photos + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct {
        int mode;
        QString photo;
        QString shown;
    } cases[] = {
        {3, "30111222.jpg", photos + "30111222.jpg"},
        {3, "2019/40111222.jpg", photos + "2019/40111222.jpg"},
        {3, "2019\\40111222.jpg", photos + "2019/40111222.jpg"}, // a row made on Windows
        {3, "falla.gif", logo},
        {3, "FALLA.GIF", logo},
        {3, "2019/missing.jpg", logo},
        {3, "../../etc/x.jpg", logo},
        {3, "/etc/passwd", logo},
        {3, "2019", logo}, // a folder is no photo
        {3, "", logo},
        {4, "30111222.jpg", logo},
        {1, "30111222.jpg", logo},
    };
    for (const auto& c : cases)
        EXPECT_EQ(previewLogo(c.mode, c.photo, logo), c.shown)
            << c.mode << " " << c.photo.toStdString();
}
