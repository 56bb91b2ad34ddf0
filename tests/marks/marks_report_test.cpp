// The marks report over a small fixture: the shown list, the walk of every category, sex,
// event, timing and weight with rows, the ranking's details and the place codes.
#include "MarksFixture.h"
#include "marks/HeightsWeights.h"
#include "marks/MarksBrowser.h"
#include "marks/MarksReport.h"
#include "marks/Register.h"
#include "reports/FormRep.h"
#include "reports/ReportActions.h"
#include "reports/TextReportPreview.h"
#include "results/ResultsCommands.h"
#include "shell/FormMenState.h"
#include "shell/Launchers.h"
#include "shell/ModuleState.h"
#include "support/WindowLists.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QRadioButton>

using namespace marks;

namespace {

const QString kReportSprints = QStringLiteral("velocidad_medio_fondo_fondo");

class MarksReportTest : public testing_support::MarksTest {
protected:
    void SetUp() override
    {
        MarksTest::SetUp();
        tournament("T1", "10/03/2024");
        athlete("A", "Alan", "M", "2006");
        athlete("B", "Beto", "M", "2007");
        athlete("W", "Wanda", "F", "2006");
        eventRow(kReportSprints, "T1-U20-M-100-Electronico-Final_A", "100", "10/03/2024",
                 {{"crono", "Electronico"}, {"viento", "+1.0"}, {"ser_semi_final", "Final_A"}});
        entry(kReportSprints + "_tor_atl", "T1-U20-M-100-Electronico-Final_A", "T1", "A", "10.05");
        entry(kReportSprints + "_tor_atl", "T1-U20-M-100-Electronico-Final_A", "T1", "B", "9.98",
              {{"Club", QVariant()}});
        eventRow(kReportSprints, "T1-U20-M-100-Manual-Final_A", "100", "10/03/2024",
                 {{"crono", "Manual"}, {"viento", "+0.5"}, {"ser_semi_final", "Final_A"}});
        entry(kReportSprints + "_tor_atl", "T1-U20-M-100-Manual-Final_A", "T1", "B", "9.9");
        weight = heightsAndWeights("Bala", "M", "U20").items.value(0);
        eventRow("lanzamiento", "T1-U20-M-Bala-Final_A", "Bala", "10/03/2024",
                 {{"peso", weight}, {"ser_semi_final", "Final_A"}});
        entry("lanzamiento_tor_atl", "T1-U20-M-Bala-Final_A", "T1", "A", "15.20");
        eventRow("salto", "T1-U20-F-Largo-Final_A", "Largo", "10/03/2024",
                 {{"ser_semi_final", "Final_A"}});
        entry("salto_tor_atl", "T1-U20-F-Largo-Final_A", "T1", "W", "6.10", {{"viento", "+1.0"}});
    }

    static MarksReportRequest request(MarksReportRequest::Extent extent, Mode mode = Mode::Marks)
    {
        MarksReportRequest r;
        r.extent = extent;
        r.shown.mode = mode;
        r.shown.category = "U20";
        r.shown.sex = "M";
        r.shown.event = "100";
        r.shown.annual = false;
        r.shown.subCategories = false;
        r.shown.scopeText = "MUNDIALES";
        r.categories = QStringList{"Mayores", "U23", "U20", "U18", "U16", "U14", "U12"};
        r.sexes = QStringList{"M", "F"};
        return r;
    }

    QString weight;
};

} // namespace

const QString kBlockSeparator = QString(" ") + QString(103, u'_') + "\r\n";

// The fixture's blocks as a marks list prints them (the national columns of "MUNDIALES"
// and "SUDAMERICA", the place in 14); a ranking prints the place in 15.
const QString kSprintsBlock =
    "     100 Electronico  : U20-M\r\n" + kBlockSeparator +
    " 9.98        +1.0  Beto                                01/02/2007     "
    "    BA      ARG   CBA            10/03/2024 \r\n"
    " 10.05       +1.0  Alan                                01/02/2006 C1  "
    "    BA      ARG   CBA            10/03/2024 \r\n\r\n";
const QString kHandTimedBlock =
    "     100 Manual  : U20-M\r\n" + kBlockSeparator +
    " 9.9         +0.5  Beto                                01/02/2007 C1 "
    "     BA      ARG   CBA            10/03/2024 \r\n\r\n";
const QString kShotPutBlock =
    "     Bala 6.000 Kgs : U20-M\r\n" + kBlockSeparator +
    " 15.20             Alan                                01/02/2006 C1   "
    "   BA      ARG   CBA            10/03/2024 \r\n\r\n";
const QString kLongJumpBlock =
    "     Largo  : U20-F\r\n" + kBlockSeparator +
    " 6.10        +1.0  Wanda                               01/02/2006 C1  "
    "    BA      ARG   CBA            10/03/2024 \r\n\r\n";

QString asRankingBlock(QString block)
{
    return block.replace("CBA            ", "CBA             ");
}

// The shown list alone: no category title, the scope's kind ("MUNDIALES": national) choosing
// the team columns; an empty list prints nothing.
TEST_F(MarksReportTest, TheShownListIsOneBlockWithoutCategoryTitle)
{
    MarksReportRequest r = request(MarksReportRequest::Extent::Shown);
    EXPECT_EQ(marksReport(r).text, kSprintsBlock);
    r.shown.category = "U12";
    r.placeCodes = true; // and the table of places is empty
    const MarksReport empty = marksReport(r);
    EXPECT_EQ(empty.error, "");
    EXPECT_EQ(empty.text, "");
}

// Every category and sex the browser lists: each with rows gets its title once, before its
// first block; every timing and weight with rows its block; the rest nothing.
TEST_F(MarksReportTest, TheWalkPrintsEveryListWithRowsUnderItsCategoryTitle)
{
    MarksReportRequest r = request(MarksReportRequest::Extent::Every);
    r.categories = QStringList{"U20", "U12"};
    QStringList progress;
    const MarksReport report = marksReport(r, [&](const QString& text) { progress << text; });
    EXPECT_EQ(report.error, "");
    EXPECT_EQ(report.text, "  U20-M\r\n" + kSprintsBlock + kHandTimedBlock + kShotPutBlock +
                               "  U20-F\r\n" + kLongJumpBlock);
    EXPECT_TRUE(progress.contains("U20 - M - Bala"));
    EXPECT_TRUE(progress.last().startsWith("U12 - F - ")); // walked, printing nothing
    EXPECT_EQ(weight, "6.000 Kgs");
}

// "Categoria actual" walks the shown category only; a ranking takes each row's details;
// the place codes close the report, ascending, trimmed, those with a Null left out.
TEST_F(MarksReportTest, TheCategoryShownAsRankingWithThePlaceCodes)
{
    exec("INSERT INTO lugar (nombre, Informacion) VALUES ('ROS', ' Rosario '), (' CBA', "
         "'Cordoba'), ('MZA', NULL)");
    MarksReportRequest r = request(MarksReportRequest::Extent::ShownCategory, Mode::Ranking);
    r.shown.sex = "F";
    r.sexes = QStringList{"F", "M"};
    r.placeCodes = true;
    const MarksReport report = marksReport(r);
    EXPECT_EQ(report.error, "");
    EXPECT_EQ(report.text, "  U20-F\r\n" + asRankingBlock(kLongJumpBlock) + "  U20-M\r\n" +
                               asRankingBlock(kSprintsBlock + kHandTimedBlock + kShotPutBlock) +
                               "\r\n\r\n SIGLAS-LUGAR\r\n\r\n*CBA* Cordoba\r\n*ROS* Rosario\r\n");
}

// In another language the titles show the category reported, the event and the timing
// translated; the sex and the weight as stored; the lines themselves untouched.
TEST_F(MarksReportTest, TranslatedTitlesShowTheCategoryReported)
{
    ASSERT_TRUE(testing_support::writeTranslations(
        "Mayores,Seniors,,\r\nU20,Juniors,,\r\nElectronico,Electronic,,\r\nBala,Shot put,,\r\n"));
    shell::mod().Idioma_Actual = "Ingles";
    MarksReportRequest r = request(MarksReportRequest::Extent::Every);
    r.categories = QStringList{"U20"};
    r.sexes = QStringList{"M"};
    const QString text = marksReport(r).text;
    EXPECT_TRUE(text.startsWith("  JUNIORS-M\r\n     100 Electronic  : JUNIORS-M\r\n" +
                                kBlockSeparator + " 9.98 "))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\r\n     Shot put 6.000 Kgs : JUNIORS-M\r\n")) << text.toStdString();
}

// "Crear informes" of the report window opened from the real browser: first the shown list
// ("Registro actual", chosen at load), then the category shown with the place codes; the
// browser keeps its selection and its category list; the report is saved.
TEST_F(MarksReportTest, CrearInformesFromTheBrowser)
{
    marks::registerWindows();
    QStringList previews;
    reports::setTextReportViewer(
        [&](const reports::TextReport& report, const auto&) { previews << report.text; });
    exec("INSERT INTO lugar (nombre, Informacion) VALUES ('CBA', 'Cordoba')");
    shell::FormMen().AuxMarca = "MARCAS";
    FormDetMar w;
    w.load();
    testing_support::choose(w.list_Cat, "U20");
    w.List_Tip->setCurrentIndex(1); // every year
    testing_support::choose(w.List_pru, "100");
    const Selection before = w.selection();
    const QStringList categories = testing_support::items(w.list_Cat);

    QString shown, category;
    seams.onNext<reports::FormRep>([&](reports::FormRep& rep) {
        EXPECT_TRUE(rep.RegAct->isChecked());
        rep.CmdGen->trigger();
        shown = rep.reportText();
        rep.CatAct->setChecked(true);
        rep.RefSigl->setChecked(true);
        rep.CmdGen->trigger();
        category = rep.reportText();
        rep.reject();
        return rep.result();
    });
    w.cmdRep->trigger();
    const QString title =
        "\r\n       Marcas SUDAMERICA / Permanente -Estadio Descubierto-Incluyendo "
        "Sub Categorias \r\n        \r\n";
    EXPECT_EQ(shown, title + kSprintsBlock);
    EXPECT_EQ(category, title + "  U20-M\r\n" + kSprintsBlock + kHandTimedBlock + kShotPutBlock +
                            "  U20-F\r\n" + kLongJumpBlock +
                            "\r\n\r\n SIGLAS-LUGAR\r\n\r\n*CBA* Cordoba\r\n");
    EXPECT_EQ(w.selection(), before);
    EXPECT_EQ(testing_support::items(w.list_Cat), categories);
    EXPECT_EQ(previews, (QStringList{shown, category}));
    EXPECT_TRUE(QFile::exists(shell::mod().Ruta_Base + "MejoresMarcas.RTF"));

    reports::setTextReportViewer({});
    reports::clearReportActions();
    results::clearResultsCommands();
    shell::clearLaunchers();
}
