// The report window's spreadsheet buttons and the entries window's menu item, driven
// through the real windows: each writes its working copy and opens it.
#include "ExportsFixture.h"

#include "reports/FormRep.h"
#include "reports/Register.h"
#include "reports/ReportModes.h"
#include "reports/ReportSource.h"
#include "shell/FormMenWindow.h"
#include "spreadsheets/Register.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/FormTor.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

using reports::FormRep;

// Each test seeds the database, makes a tournament current by clicking in the tournaments window,
// and only then opens the report window through inReportWindow. The clicks made there write
// working copies, which are read back, and the opened addresses and shown messages are compared
// with the expected ones. The choice of tournament has to come before the report window's export
// buttons are clicked, since without one they stop at a message.
class ReportButtonsTest : public testing_support::ExportsTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the entries window and the registration build on
        // what it prepares. TearDown runs the other way round and unloads the tournaments window
        // before the base cleans up.
        ExportsTest::SetUp();
        men.load();
        spreadsheets::registerWindows();
    }
    void TearDown() override
    {
        tournaments::unloadFormTor();
        ExportsTest::TearDown();
    }

    // The selection can be changed between two openings, so one source serves several cases. An
    // empty optional stands for no selection.
    struct ResultsOpener : reports::ReportSource {
        std::optional<reports::ResultsSelection> selection;
        std::optional<reports::ResultsSelection> resultsSelection() const override
        {
            return selection;
        }
    };

    // Opens the report window in `mode` over `source` and runs `use` on it.
    void inReportWindow(int mode, const std::function<void(FormRep&)>& use,
                        reports::ReportSource* source = nullptr)
    {
        // The handler has to be queued before openReportWindow, which runs it while the window is
        // up. Rejecting the window lets that call return, and this is also why capturing `use` by
        // reference holds: it outlives the handler's run.
        seams.onNext<FormRep>([&](FormRep& w) {
            use(w);
            w.reject();
            return w.result();
        });
        reports::openReportWindow(mode, source);
    }

    static QString url(const QString& copyName)
    {
        // Goes through exportPath and QUrl, so the expected text has the same form as the entries
        // of openedUrls().
        return QUrl::fromLocalFile(spreadsheets::exportPath({"", copyName})).toString();
    }
    QStringList openedUrls() const
    {
        // The order of opening is kept, so comparing with a list also checks which copy was opened
        // first.
        QStringList out;
        for (const QUrl& u : seams.openedUrls)
            out << u.toString();
        return out;
    }

    shell::FormMenWindow men;
};

} // namespace

TEST_F(ReportButtonsTest, EntriesModeWritesTheEntriesPerAthleteAndTheTimetable)
{
    fillTrack();
    // This click makes "T1" current. The assertion below ends the test if it did not, as every
    // later expectation depends on it.
    tournaments::formTor().cmdnacional->click();
    ASSERT_EQ(tournaments::currentTournament().id_tor, "T1");
    inReportWindow(reports::Entries, [](FormRep& w) {
        // The order of this list is the order of the clicks, and so of the two addresses expected
        // further down.
        for (QPushButton* b : {w.cmdInsxPrueba, w.cmdProgramaHorario}) {
            EXPECT_TRUE(!b->isHidden() && b->isEnabled()) << b->objectName().toStdString();
            b->click();
        }
        EXPECT_TRUE(w.cmdResultadosExcel->isHidden());
    });
    using namespace platform::files;
    EXPECT_EQ(openedUrls(), QStringList({url(kEntriesPerAthleteCopy), url(kTimetableCopy)}));
    const platform::workbook::Sheet athletes = written(kEntriesPerAthleteCopy);
    // Cells are addressed by row, then column. The match is exact, including the two spaces after
    // "Del".
    EXPECT_EQ(athletes.text(2, 1), "Inscriptos x Pruebas Del  Copa Asunción");
    EXPECT_EQ(athletes.text(8, 1), "Participantes");
    // The column headings stand in row 8 with one row per athlete below, so the last row is 23.
    EXPECT_EQ(athletes.lastRow(), 8 + 15) << "fifteen athletes entered";
    const platform::workbook::Sheet timetable = written(kTimetableCopy);
    EXPECT_EQ(rows(timetable, 1, 9).first(),
              "Fecha|Hora|Prueba|Serie|Sexo|Combinada|Categoria|Planilla|Resultado");
    EXPECT_EQ(seams.unexpectedModals, 0);
}

TEST_F(ReportButtonsTest, ResultsModeWritesTheFinalsOrTheHeatsOfTheCurrentEvent)
{
    fillTrack();
    tournaments::formTor().cmdnacional->click();
    ResultsOpener opener;
    opener.selection = reports::ResultsSelection{"Mayores", "M", "100", "Electronico", "Serie_2"};
    inReportWindow(
        reports::Results,
        [](FormRep& w) {
            EXPECT_TRUE(!w.cmdResultadosExcel->isHidden() && w.cmdResultadosExcel->isEnabled());
            w.cmdResultadosExcel->click();
        },
        &opener);
    const QString copy = platform::files::kResultsWorkbookCopy;
    // The source selects the electronic "Serie_2", yet the first block, in row 3, is the manual
    // "Final_A". Without the heats option the finals are written, whatever timing and heat are
    // selected.
    EXPECT_EQ(written(copy).text(3, 3), "Mayores-100--Manual-Final_A");

    // "Solo series de la prueba actual": every heat the results window offers, from row 3;
    // the title translated, the tournament's name put in.
    ASSERT_TRUE(testing_support::writeTranslations("Resultados de %1,Results of %1,,\r\n"));
    // Only the title changes with the language; the event and heat names below are still expected
    // as stored.
    shell::mod().Idioma_Actual = "Ingles";
    const auto onlyHeats = [](FormRep& w) {
        w.soloseries->setChecked(true);
        w.cmdResultadosExcel->click();
    };
    inReportWindow(reports::Results, onlyHeats, &opener);
    QStringList heats = rows(written(copy), 1, 3);
    // Two title rows, two heats and the closing final make at least five. Stopping here also keeps
    // last() from running on an empty list.
    ASSERT_GE(heats.size(), 5);
    EXPECT_EQ(heats.mid(0, 4), QStringList({"||Results of Copa Asunción", "||",
                                            "||Mayores-100-Serie_1", "||Mayores-100-Serie_2"}));
    EXPECT_EQ(heats.last(), "||Mayores-100-Final_B");

    // A combined event with neither timing nor heat gives a single heading, without trailing
    // dashes, and nothing after it.
    opener.selection = reports::ResultsSelection{"Mayores", "M", "Decathlon", "", ""};
    inReportWindow(reports::Results, onlyHeats, &opener);
    EXPECT_EQ(rows(written(copy), 1, 3),
              QStringList({"||Results of Copa Asunción", "||", "||Mayores-Decathlon"}));
    // One finals export and two heat exports, each opened once, though all three write the same
    // copy.
    EXPECT_EQ(seams.openedUrls.size(), 3);
}

TEST_F(ReportButtonsTest, NoCurrentTournamentOrAnUnreadableTemplateWritesNothing)
{
    fillTrack();
    // No tournament is current: an empty key would match every tournament's rows.
    inReportWindow(reports::Entries, [this](FormRep& w) {
        // The answer is queued before the click, because the message appears during the click and
        // would otherwise find no reply waiting.
        answerNext();
        w.cmdProgramaHorario->click();
    });
    EXPECT_EQ(messages, QStringList{shown("No hay un torneo actual: elija uno en la ventana de "
                                          "torneos.")});
    EXPECT_FALSE(QFile::exists(spreadsheets::exportPath({"", platform::files::kTimetableCopy})));

    // A template that is no workbook: the reason is shown, the last working copy stays.
    tournaments::formTor().cmdnacional->click();
    // WriteOnly truncates the template, so nothing of the real workbook remains. Closing it
    // flushes the text before the export reads the file.
    QFile broken(platform::fixedFolder() + "programa_horario.xlsx");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no es un libro");
    broken.close();
    // Plays the part of a copy left by an earlier export; its text must survive the failed one.
    QFile old(spreadsheets::exportPath({"", platform::files::kTimetableCopy}));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("anterior");
    old.close();
    // Drops the message from the first half, so the count below concerns this export alone.
    messages.clear();
    inReportWindow(reports::Entries, [this](FormRep& w) {
        answerNext();
        w.cmdProgramaHorario->click();
    });
    // Stops the test when no message came, since messages[0] would then be out of range.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Fallo:\n")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("programa_horario.xlsx")) << messages[0].toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "anterior");
    // Covers both halves: neither the missing tournament nor the broken template led to anything
    // being opened.
    EXPECT_TRUE(seams.openedUrls.isEmpty());
}
