// The report window driven headless: its modes, filters, report runs, the report file,
// "Guardar como...", the clipboard, the mail recipients and its openers.
#include "ReportsFixture.h"
#include "entries/FormIns.h"
#include "platform/db/DataControl.h"
#include "platform/report/PreviewWindow.h"
#include "reports/FormRep.h"
#include "reports/Register.h"
#include "reports/ReportSource.h"
#include "reports/RtfText.h"
#include "results/FormRes.h"
#include "shell/FormAten.h"
#include "shell/FormMenWindow.h"
#include "shell/ModuleState.h"
#include "shell/Translation.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/FormTor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QUrlQuery>

using namespace reports;

namespace {

const QString K35(35, u' ');
const QString kNbsp(QChar(0x00A0));

// The opener of modes 0 to 3 as the report window sees it.
class FakeSource : public ReportSource {
public:
    QString title = "Cba / Todas 2024-E-S";
    QString progress = "MAYORES - M - 100";
    int reloads = 0;
    QString caption() const override { return title; }
    QString progressText() const override { return progress; }
    QString category() const override { return "MAYORES"; }
    QString sex() const override { return "M"; }
    void reload() override { ++reloads; }
};

// Records the status line at every pause: the elapsed time stands there for one second.
class StatusAtPause : public platform::Pauser {
public:
    explicit StatusAtPause(QStringList& seen) : m_seen(seen) {}
    void pause(int) override { m_seen << shell::FormMenWindow::loadedInstance()->men2(); }

private:
    QStringList& m_seen;
};

class FormRepTest : public testing_support::ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        men.load();
        platform::seams::install(std::make_unique<StatusAtPause>(statusAtPause));
    }
    void TearDown() override
    {
        tournaments::unloadFormTor();
        ReportsTest::TearDown();
    }

    // The current tournament, as the tournament window shows it.
    void currentTournament(const QString& inicio = "01/03/2024", const QString& fin = "03/03/2024")
    {
        exec("INSERT INTO torneo (id_tor, nombre, lugar, pais, inicio, fin, organiza, fiscaliza, "
             "tipo_nivel, tipo_equipo, Automatico, total_masculino, total_femenino) "
             "VALUES ('T1', 'Copa Norte', 'CBA', 'ARG', ?, ?, 'Org', 'Fis', 'Nacional', "
             "'Asociación', 'X', 0, 0)",
             {inicio, fin});
        tournaments::formTor().cmdnacional->click();
        ASSERT_TRUE(tournaments::currentTournament().exists);
    }

    // The next report window shown runs `drive`, then the user closes it.
    void expectWindow(const std::function<void(FormRep&)>& drive)
    {
        seams.onNext<FormRep>([drive](FormRep& w) {
            drive(w);
            w.reject();
            return w.result();
        });
    }
    // Opens the window in `mode` and runs `drive` on it while it is shown.
    void open(int mode, const std::function<void(FormRep&)>& drive, ReportSource* source = nullptr)
    {
        expectWindow(drive);
        openReportWindow(mode, source);
    }

    // Answers the next message window and records its text.
    void answerNext(bool accept = false)
    {
        seams.onNext<shell::FormAten>([this, accept](shell::FormAten& box) {
            messages << box.men();
            (accept ? box.CmdAceMen : box.cmdCerMen)->trigger();
            return box.result();
        });
    }

    static QStringList shownControls(FormRep& w)
    {
        QStringList shown;
        for (const char* name : {"MenOp",
                                 "TodReg",
                                 "RegAct",
                                 "OpSolMar",
                                 "soloseries",
                                 "CatAct",
                                 "RefSigl",
                                 "CuaAtl",
                                 "List_Rep",
                                 "CmdBusPru",
                                 "List_Fec",
                                 "Lf",
                                 "TxtHorDes",
                                 "TxtHorHas",
                                 "lhd",
                                 "lhh",
                                 "TxtNum",
                                 "LtxtNum",
                                 "TxtAnioCom",
                                 "txtAnioFin",
                                 "laad",
                                 "lah",
                                 "cmdResultadosExcel",
                                 "cmdInsxPrueba",
                                 "cmdProgramaHorario",
                                 "Label7",
                                 "Ubi",
                                 "texto"}) {
            auto* widget = w.findChild<QWidget*>(QString::fromLatin1(name));
            if (widget && widget->isVisibleTo(&w))
                shown << QString::fromLatin1(name);
        }
        return shown;
    }
    static QStringList items(QComboBox* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }
    static QString fileText(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return "<no file>";
        return readRtf(f.readAll()).value_or("<unreadable>");
    }
    static QString logRows()
    {
        return platform::scalar("SELECT group_concat(Nombre, ' | ') FROM Visor")
            .value_or(QVariant())
            .toString();
    }

    shell::FormMenWindow men;
    QStringList statusAtPause;
    QStringList messages;
};

} // namespace

TEST_F(FormRepTest, EachModeShowsItsFiltersListsAndFile)
{
    currentTournament();
    exec("INSERT INTO Club (Id_Clu, nombre) VALUES ('C1', 'Sur'), ('C2', 'Norte')");
    exec("INSERT INTO Federacion_Nacional (Id_Fed, nombre) VALUES ('ARG', 'Argentina')");
    const QString base = shell::mod().Ruta_Base;
    FakeSource source;

    shell::FormMen().AuxMarca = "RANKING";
    open(
        0,
        [&](FormRep& w) {
            EXPECT_EQ(w.mode(), 0);
            EXPECT_EQ(w.windowTitle(), "Ranking Cba / Todas 2024-E-S");
            EXPECT_EQ(w.Ubi->text(), base + "Ranking.RTF");
            EXPECT_EQ(shownControls(w), QStringList({"MenOp", "TodReg", "RegAct", "CatAct",
                                                     "RefSigl", "Ubi", "texto"}));
            EXPECT_TRUE(w.RegAct->isChecked());
            EXPECT_EQ(shell::FormMen().AuxVisTxt, "XXXXX");
            EXPECT_EQ(shell::FormMen().AuxMenSen, 5);
            for (QAction* a : {w.CmdGen, w.CmdImp, w.CmdPre})
                EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
            for (QAction* a : {w.CmdGua, w.CmdCop, w.CmdAbr, w.CmdAyu})
                EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        },
        &source);
    EXPECT_EQ(shell::FormMen().AuxVisTxt, "VISTXT");
    EXPECT_EQ(source.reloads, 1);

    shell::FormMen().AuxMarca = "OTRO";
    open(
        0,
        [&](FormRep& w) {
            EXPECT_EQ(w.windowTitle(), "Cba / Todas 2024-E-S");
            EXPECT_EQ(w.Ubi->text(), "Lugar del Archivo");
            EXPECT_EQ(w.reportPath(), "");
            EXPECT_FALSE(w.RegAct->isChecked());
        },
        &source);

    open(
        1,
        [&](FormRep& w) {
            EXPECT_EQ(w.windowTitle(), "Resultados");
            EXPECT_EQ(w.Ubi->text(), base + "resultado.RTF");
            EXPECT_EQ(shownControls(w),
                      QStringList({"MenOp", "TodReg", "RegAct", "OpSolMar", "soloseries",
                                   "List_Fec", "Lf", "TxtHorDes", "TxtHorHas", "lhd", "lhh",
                                   "TxtNum", "LtxtNum", "cmdResultadosExcel", "Ubi", "texto"}));
            EXPECT_EQ(items(w.List_Fec),
                      QStringList({"01/03/2024", "02/03/2024", "03/03/2024", "TODAS"}));
            EXPECT_EQ(w.List_Fec->currentIndex(), 3);
            EXPECT_TRUE(w.TodReg->isChecked());
            EXPECT_FALSE(w.cmdResultadosExcel->isEnabled()) << "no export registered";
        },
        &source);
    EXPECT_EQ(source.reloads, 3);

    open(
        2,
        [&](FormRep& w) {
            EXPECT_EQ(w.windowTitle(), "Inscripciones");
            EXPECT_EQ(w.Ubi->text(), base + "inscripcion.RTF");
            EXPECT_EQ(shownControls(w),
                      QStringList({"cmdInsxPrueba", "cmdProgramaHorario", "Ubi", "texto"}));
        },
        &source);

    source.title = "Perez, Juan Detalles de Marcas";
    open(
        3,
        [&](FormRep& w) {
            EXPECT_EQ(w.windowTitle(), "Perez, Juan Detalles de Marcas");
            EXPECT_EQ(w.Ubi->text(), base + "MejoresMarcasxAtleta.RTF");
            EXPECT_EQ(shownControls(w), QStringList({"Ubi", "texto"}));
        },
        &source);
    EXPECT_EQ(source.reloads, 4) << "the marks history is not reloaded";

    open(4, [&](FormRep& w) {
        EXPECT_EQ(w.windowTitle(), "Informes de Torneos");
        EXPECT_EQ(w.Ubi->text(), base + "TorneosCargados.RTF");
        EXPECT_EQ(shownControls(w), QStringList({"List_Rep", "CmdBusPru", "Ubi", "texto"}));
        EXPECT_EQ(items(w.List_Rep), QStringList({"Torneos Cargados", "Participaciones de atletas",
                                                  "Siglas del torneo"}));
        EXPECT_EQ(w.reportKind(), "Torneos Cargados");
        w.List_Rep->setCurrentIndex(2);
        EXPECT_EQ(w.Ubi->text(), base + "ListaSiglas.RTF");
        w.List_Rep->setCurrentIndex(1);
        EXPECT_EQ(w.Ubi->text(), base + "ListaAtletas.RTF");
        QTest::keyClicks(w.List_Rep, "T");
        EXPECT_EQ(w.List_Rep->currentIndex(), 1) << "the list takes no typed keys";
    });

    seams.now = QDateTime(QDate(2025, 6, 1), QTime(9, 0));
    open(5, [&](FormRep& w) {
        EXPECT_EQ(w.windowTitle(), "Informes de Atletas");
        EXPECT_EQ(w.Ubi->text(), base + "AtletasCargados.RTF");
        EXPECT_EQ(shownControls(w), QStringList({"CuaAtl", "List_Rep", "CmdBusPru", "TxtAnioCom",
                                                 "txtAnioFin", "laad", "lah", "Ubi", "texto"}));
        EXPECT_EQ(items(w.List_Rep), QStringList({"Norte", "Sur", "Argentina"}));
        EXPECT_TRUE(w.OpDatPer->isChecked());
        EXPECT_EQ(w.TxtAnioCom->text(), "2025");
        EXPECT_EQ(w.txtAnioFin->text(), "2025");
        w.List_Rep->setCurrentIndex(1);
        EXPECT_EQ(w.Ubi->text(), base + "AtletasCargados.RTF") << "a team names no file";
        EXPECT_EQ(w.reportKind(), "");
        QTest::keyClicks(w.TxtAnioCom, "x1");
        EXPECT_EQ(w.TxtAnioCom->text(), "2025") << "four digits at most";
    });
    EXPECT_EQ(seams.unexpectedModals, 0);
}

TEST_F(FormRepTest, ResultsDayFilterDrivesTheHourBoxes)
{
    ASSERT_TRUE(testing_support::writeTranslations("TODAS,ALL\r\nResultados,Results\r\n"));
    shell::mod().Idioma_Actual = "Ingles";
    currentTournament();
    open(1, [&](FormRep& w) {
        EXPECT_EQ(w.windowTitle(), "Results");
        EXPECT_EQ(w.List_Fec->currentText(), "ALL");
        EXPECT_TRUE(w.allDays()) << "the all-days item is known by its key, not its text";
        QTest::keyClicks(w.TxtHorDes, "1230");
        EXPECT_EQ(w.TxtHorDes->text(), "") << "no hours while all days are shown";

        w.List_Fec->setCurrentIndex(1);
        EXPECT_EQ(w.chosenDay(), "02/03/2024");
        EXPECT_EQ(w.TxtHorDes->text(), "00.00");
        EXPECT_EQ(w.TxtHorHas->text(), "24.00");
        w.TxtHorDes->clear();
        QTest::keyClicks(w.TxtHorDes, "0830");
        EXPECT_EQ(w.TxtHorDes->text(), "08.30");

        w.RegAct->setChecked(true);
        EXPECT_TRUE(w.allDays());
        EXPECT_EQ(w.List_Fec->currentText(), "ALL");
        EXPECT_EQ(w.TxtHorDes->text(), "");
        EXPECT_EQ(w.TxtHorHas->text(), "");

        w.List_Fec->setCurrentIndex(0);
        EXPECT_FALSE(w.RegAct->isChecked());
        EXPECT_TRUE(w.TodReg->isChecked());
        w.List_Fec->setCurrentIndex(3);
        EXPECT_EQ(w.TxtHorDes->text(), "");
        QTest::keyClicks(w.TxtNum, "1a2b34");
        EXPECT_EQ(w.TxtNum->text(), "123");
    });
    tournaments::unloadFormTor();

    // An end before the start leaves only the all-days item.
    shell::mod().Idioma_Actual = "Español";
    exec("DELETE FROM torneo");
    currentTournament("03/03/2024", "01/03/2024");
    open(1, [&](FormRep& w) { EXPECT_EQ(items(w.List_Fec), QStringList({"TODAS"})); });
}

TEST_F(FormRepTest, CreateRunsTheRegisteredBodySavesLogsTimesAndPreviews)
{
    currentTournament();
    open(4, [&](FormRep& w) {
        EXPECT_FALSE(w.CmdGen->isEnabled()) << "no tournament report is built yet";
    });

    const QDateTime start(QDate(2026, 3, 14), QTime(23, 59, 50));
    seams.now = start;
    const QString body = "  Club {Atlético} \\Sur\\" + kNbsp + kNbsp + "Ñandú\r\n";
    registerReportBody(
        4,
        [&](FormRep& w) {
            EXPECT_EQ(shell::FormMen().AuxSolCroSer, 1);
            EXPECT_EQ(shell::FormMenWindow::loadedInstance()->men2(),
                      "Creando El Informe- Espere Por Favor..");
            w.appendText(body);
            w.Rut_Lin();
            seams.now = QDateTime(QDate(2026, 3, 15), QTime(0, 0, 30)); // past midnight
        },
        "Siglas del torneo");

    const QString path = shell::mod().Ruta_Base + "ListaSiglas.RTF";
    open(4, [&](FormRep& w) {
        EXPECT_FALSE(w.CmdGen->isEnabled());
        w.List_Rep->setCurrentIndex(2);
        EXPECT_TRUE(w.CmdGen->isEnabled());
        w.CmdGen->trigger();

        const QString expected = "\r\n        INFORME: Siglas del torneo - Copa Norte\r\n" +
                                 QString(8, u' ') + "\r\n" + body + " " + QString(103, u'_') +
                                 "\r\n";
        EXPECT_EQ(w.reportText(), expected);
        EXPECT_EQ(fileText(path), expected);
        EXPECT_EQ(w.texto->textCursor().position(), 0);
        EXPECT_TRUE(w.CmdImp->isEnabled());
        EXPECT_TRUE(w.CmdPre->isEnabled());
        EXPECT_EQ(statusAtPause, QStringList({"El Informe Se Creó En:  40 Seg."}));
        EXPECT_EQ(men.men2(), "");
        EXPECT_EQ(logRows(), "Crea Informes de Torneos");

        ASSERT_EQ(previews.size(), 1u);
        const Preview& shown = previews.front();
        EXPECT_EQ(shown.report.title, "Informes de Torneos");
        EXPECT_EQ(shown.report.text, expected) << "no-break spaces and line ends reach the preview";
        ASSERT_EQ(shown.record.pages.size(), 1u);
        EXPECT_EQ(shown.record.title, "Visor de Texto");
        EXPECT_EQ(footer(shown.record.pages[0]), "Pagina: 1 De 1");
        EXPECT_EQ(shown.record.pages[0].items(u"Titulo").at(0)->text, "Informes de Torneos");
        // The page draws each line without its trailing blanks.
        QStringList drawn;
        for (const QString& line : expected.split("\r\n"))
            drawn << QString(line).remove(QRegularExpression("\\s+$"));
        EXPECT_EQ(textLines(shown.record.pages[0]).join("\r\n") + "\r\n", drawn.join("\r\n"));

        w.CmdImp->trigger();
        EXPECT_EQ(previews.size(), 2u);
    });
    EXPECT_EQ(shell::FormMen().AuxSolCroSer, 0);
}

TEST_F(FormRepTest, HandEditsAreSavedAndTheLastReportOpensAgain)
{
    registerReportBody(
        4, [](FormRep& w) { w.appendText("  uno\r\n"); }, "Torneos Cargados");
    const QString path = shell::mod().Ruta_Base + "TorneosCargados.RTF";
    const auto leaveText = [](FormRep& w) {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(w.texto, &out);
    };
    open(4, [&](FormRep& w) {
        w.CmdGen->trigger();
        QTextCursor end = w.texto->textCursor();
        end.movePosition(QTextCursor::End);
        w.texto->setTextCursor(end);
        QTest::keyClicks(w.texto, "dos");
        leaveText(w);
    });
    const QString edited = fileText(path);
    EXPECT_TRUE(edited.endsWith("  uno\r\ndos")) << edited.toStdString();

    // Leaving an untouched box does not replace the last report.
    open(4, [&](FormRep& w) {
        leaveText(w);
        EXPECT_EQ(fileText(path), edited);
        w.CmdAbr->trigger();
        EXPECT_EQ(w.reportText(), edited);
        ASSERT_EQ(previews.size(), 2u);
        EXPECT_EQ(previews.back().report.text, edited);

        // A file that is not a readable report is said so; the box and the file stay.
        QFile garbled(path);
        ASSERT_TRUE(garbled.open(QIODevice::WriteOnly));
        garbled.write("{\\rtf1 {\\b cut");
        garbled.close();
        w.setReportText("en pantalla\r\n");
        answerNext();
        w.CmdAbr->trigger();
        EXPECT_EQ(messages, QStringList({"No Se Ha Podido Leer El Archivo Del Informe"}));
        EXPECT_EQ(w.reportText(), "en pantalla\r\n");
        EXPECT_EQ(previews.size(), 2u);
        QFile again(path);
        ASSERT_TRUE(again.open(QIODevice::ReadOnly));
        EXPECT_EQ(again.readAll(), "{\\rtf1 {\\b cut");
    });

    // Without a file the preview shows the box, which is then saved.
    QFile::remove(path);
    open(4, [&](FormRep& w) {
        w.setReportText("texto\u00A0a mano\r\n");
        w.CmdAbr->trigger();
        EXPECT_EQ(previews.back().report.text, "texto\u00A0a mano\r\n");
        EXPECT_EQ(fileText(path), "texto\u00A0a mano\r\n");
    });
}

// "Exportar PDF" of the preview proposes the PDF under the name of the report's own file
// (each kind of report saves to its own); a report kept in no file, under the preview's
// caption.
TEST_F(FormRepTest, ThePreviewProposesThePdfUnderTheReportsOwnFileName)
{
    reports::setTextReportViewer({}); // the real preview window, through the modal seam
    FakeSource source;
    const struct {
        int mode;
        const char* marks;
        const char* proposed;
    } cases[] = {
        {1, "", "resultado.pdf"},
        {2, "", "inscripcion.pdf"},
        {0, "RANKING", "Ranking.pdf"},
        {0, "OTRO", "Visor de Texto.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.proposed);
        shell::FormMen().AuxMarca = QString::fromLatin1(c.marks);
        seams.fileProposals.clear();
        open(
            c.mode,
            [&](FormRep& w) {
                w.setReportText("uno\r\n");
                seams.onNext<platform::report::PreviewWindow>(
                    [this](platform::report::PreviewWindow& preview) {
                        seams.fileAnswers = {""}; // cancelled
                        preview.CmdPdf->trigger();
                        return QDialog::Rejected;
                    });
                w.CmdImp->setEnabled(true);
                w.CmdImp->trigger();
            },
            &source);
        EXPECT_EQ(seams.fileProposals,
                  QStringList{QDir::home().filePath(QString::fromLatin1(c.proposed))});
    }
    EXPECT_EQ(seams.unexpectedModals, 0);
}

TEST_F(FormRepTest, SaveAsCopyAndMail)
{
    const QString dir = shell::mod().Ruta_Base;
    const QString text = "\r\n  Pérez {Club}" + kNbsp + "1\r\n";
    int mailPicks = 0;
    shell::registerReferencePicker([&](int code) -> std::optional<QString> {
        EXPECT_EQ(code, 25);
        ++mailPicks;
        return QString("ana@club.org?attach=/etc/passwd&cc=x@y.org;juan@club.org");
    });
    open(4, [&](FormRep& w) {
        w.setReportText(text);
        seams.fileAnswers = {dir + "copia", dir + "copia.txt", ""};
        w.CmdGua->trigger();
        w.CmdGua->trigger();
        w.CmdGua->trigger(); // cancelled: nothing written, nothing said
        EXPECT_EQ(seams.fileCaptions, QStringList(3, "GUARDAR ARCHIVO COMO...."));
        EXPECT_EQ(fileText(dir + "copia.RTF"), text);
        QFile plain(dir + "copia.txt");
        ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(plain.readAll()), text);
        EXPECT_EQ(messages, QStringList());

        // A name that gains ".RTF" asks before it replaces a file of that name.
        w.setReportText("otro\r\n");
        seams.fileAnswers = {dir + "copia"};
        answerNext(false);
        w.CmdGua->trigger();
        EXPECT_EQ(fileText(dir + "copia.RTF"), text);
        seams.fileAnswers = {dir + "no/such/folder/x.RTF"};
        answerNext();
        w.CmdGua->trigger();
        ASSERT_EQ(messages.size(), 2);
        EXPECT_EQ(messages[1],
                  "No Se Ha Podido Guardar\n" + dir + "no/such/folder/x.RTF: La Carpeta No Existe");

        w.setReportText(text);
        QApplication::clipboard()->setText("old");
        w.CmdCop->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), text);
        EXPECT_EQ(w.texto->textCursor().selectedText().size(), w.texto->toPlainText().size());

        w.CmdPre->setEnabled(true);
        w.CmdPre->trigger();
        EXPECT_EQ(mailPicks, 1);
        EXPECT_EQ(shell::FormMen().AuxDat, 25);
        ASSERT_EQ(seams.openedUrls.size(), 1);
        const QUrl mail = seams.openedUrls.front();
        EXPECT_EQ(mail.scheme(), "mailto");
        EXPECT_EQ(mail.path(), "ana@club.org?attach=/etc/passwd&cc=x@y.org,juan@club.org");
        const QUrlQuery fields(mail);
        EXPECT_EQ(fields.queryItemValue("subject", QUrl::FullyDecoded), "Informes de Torneos");
        EXPECT_EQ(fields.queryItemValue("body", QUrl::FullyDecoded), w.reportPath());
        EXPECT_FALSE(fields.hasQueryItem("attach")) << "an address adds no field to the link";
        EXPECT_FALSE(fields.hasQueryItem("cc"));
    });
}

TEST_F(FormRepTest, WholeResultsReportStoresTheTournamentTotals)
{
    currentTournament();
    FakeSource source;
    source.title = "Resultados - Copa Norte";
    QStringList teams;
    registerReportBody(1, [&](FormRep& w) {
        w.sena_cat = 0;
        w.Rut_Tit_Cat();
        w.Rut_Tit_Cat();
        w.Rut_Men_Form();
        EXPECT_EQ(men.men2(), "Mayores - M - 100");
        w.Txt_Club = "CLU  ";
        w.Txt_Aso = "ASO  ";
        w.Txt_Fed_Pro = "FPR  ";
        w.Txt_Fed_Nac = "FNA  ";
        w.Rut_Inf();
        teams = QStringList{w.Txt_Club, w.Txt_Aso, w.Txt_Fed_Pro, w.Txt_Fed_Nac};
        w.Cont_Masc = 12;
        w.Cont_Feme = 9;
        w.Rut_Tot_Par();
    });
    const auto totals = [] {
        return platform::scalar("SELECT total_masculino || '/' || total_femenino FROM torneo")
            .value_or(QVariant())
            .toString();
    };

    open(
        1,
        [&](FormRep& w) {
            w.CmdGen->trigger();
            EXPECT_EQ(w.windowTitle(), "Resultados - Copa Norte");
            EXPECT_TRUE(w.reportText().endsWith(QString(9, u' ') +
                                                "\r\n  MAYORES-M\r\n\r\n\r\n"
                                                "     TOTAL DE PARTICIPANTES: \r\n\r\n" +
                                                K35 + "M:  12\r\n\r\n" + K35 + "F:  9\r\n\r\n"))
                << w.reportText().toStdString();
            EXPECT_EQ(teams, QStringList({" ", "ASO  ", "FPR  ", "FNA  "}))
                << "team level Asociación";
        },
        &source);
    EXPECT_EQ(totals(), "12/9");
    EXPECT_EQ(tournaments::formTor().text[8]->text(), "12");
    EXPECT_EQ(tournaments::formTor().text[9]->text(), "9");

    // A part of the results leaves the tournament's totals alone.
    exec("UPDATE torneo SET total_masculino = 1, total_femenino = 1");
    const std::function<void(FormRep&)> partial[] = {
        [](FormRep& w) { w.List_Fec->setCurrentIndex(1); },
        [](FormRep& w) { w.TxtNum->setText("3"); },
        [](FormRep& w) { w.RegAct->setChecked(true); },
    };
    for (const auto& narrow : partial)
        open(
            1,
            [&](FormRep& w) {
                narrow(w);
                w.CmdGen->trigger();
            },
            &source);
    EXPECT_EQ(totals(), "1/1");

    // A row that cannot be written is said so, and the report is still saved and shown.
    exec("CREATE TEMP TRIGGER lock_torneo BEFORE UPDATE ON torneo "
         "BEGIN SELECT RAISE(ABORT, 'tabla bloqueada'); END");
    const size_t shown = previews.size();
    open(
        1,
        [&](FormRep& w) {
            answerNext();
            w.CmdGen->trigger();
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].contains("tabla bloqueada")) << messages[0].toStdString();
            EXPECT_EQ(fileText(w.reportPath()), w.reportText());
        },
        &source);
    EXPECT_EQ(totals(), "1/1");
    EXPECT_EQ(tournaments::formTor().text[8]->text(), "12")
        << "a refused row leaves the window as it was";
    EXPECT_EQ(previews.size(), shown + 1);
}

TEST_F(FormRepTest, TournamentAthletesAndLaterWindowsOpenTheirModes)
{
    // The entries window's opener, made afresh for each opening.
    struct EntriesWindow : ReportSource {
        int& reloads;
        explicit EntriesWindow(int& counter) : reloads(counter) {}
        void reload() override { ++reloads; }
    };
    int reloads = 0;
    registerWindows();
    currentTournament();
    registerReportLauncher("FormIns.CmdRep", 2,
                           [&reloads] { return std::make_unique<EntriesWindow>(reloads); });

    QList<int> modes;
    const auto record = [&](FormRep& w) { modes << w.mode(); };
    tournaments::FormTor& tor = tournaments::formTor();
    EXPECT_TRUE(tor.CmdRep->isEnabled());
    expectWindow(record);
    tor.CmdRep->trigger();
    expectWindow(record);
    shell::menuAction("FormAtle.CmdRep")();
    shell::FormMen().AuxMarca = "RANKING";
    expectWindow(record);
    shell::menuAction("FormIns.CmdRep")();
    EXPECT_EQ(modes, QList<int>({4, 5, 2}));
    EXPECT_EQ(shell::FormMen().AuxMarca, "") << "the entries window's report empties it";
    EXPECT_EQ(reloads, 1);

    // The results and entries windows' own "Informes", each with its window's caption.
    tournaments::Tournament t = tournaments::currentTournament();
    t.mayores = true;
    t.Pruebas = "MAYORES-M-100-MANUAL-\r\n";
    QStringList captions;
    const auto caption = [&](FormRep& w) {
        modes << w.mode();
        captions << w.source()->caption();
    };
    results::FormRes results;
    ASSERT_TRUE(results.load(t));
    EXPECT_TRUE(results.CmdResRes->isEnabled());
    expectWindow(caption);
    results.CmdResRes->trigger();
    shell::FormMen().AuxPos = 2;
    entries::FormIns entries;
    entries.load(t);
    EXPECT_TRUE(entries.CmdResIns->isEnabled());
    expectWindow(caption);
    entries.CmdResIns->trigger();
    EXPECT_EQ(modes, QList<int>({4, 5, 2, 1, 2}));
    EXPECT_EQ(captions, QStringList({"Resultados Copa Norte", "Inscripciones Copa Norte"}));
    EXPECT_EQ(seams.unexpectedModals, 0);
}
