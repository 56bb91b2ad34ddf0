// The main window: load step, loading sequence, menus, restart, views and exit.
#include "platform/Files.h"
#include "platform/db/Sql.h"
#include "platform/ui/MenuBarKeys.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/FormMenWindow.h"
#include "shell/Launchers.h"
#include "shell/ModuleState.h"
#include "shell/Translation.h"
#include "support/FocusWaits.h"
#include "support/Keys.h"
#include "support/MenuBars.h"
#include "support/ScriptedSeams.h"
#include "support/ShellState.h"
#include "support/TempDatabase.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace shell;
using platform::execSql;
using platform::scalar;

namespace {

// Exercises the main window from load to exit against a temporary database and folder. Each test
// sets up the module state, files, table rows and launchers first, then builds the window, since
// construction and load read them. Modal questions are answered by handlers queued in seams before
// the step that opens them. Results are read from the window, from the shared state behind mod()
// and FormMen(), and from the database. That state is global, so it is reset before every test.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The whole state is replaced first; the folder and language set after it would otherwise
        // be lost.
        mod() = ModuleState();
        mod().Ruta_Base = db.baseFolder();
        mod().Idioma_Actual = QString::fromUtf8("Español");
        resetFormMen();
        clearLaunchers();
    }
    // Registered actions capture locals of the test body by reference, so they must not stay
    // registered once the test has returned.
    void TearDown() override { clearLaunchers(); }

    // The name is appended to Ruta_Base with no separator. A failed ASSERT_TRUE leaves only this
    // helper, and the calling test goes on. The bytes reach the disk when f is destroyed at the
    // end.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(mod().Ruta_Base + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Answers the next message window and records its text.
    void answerNext(bool accept, QStringList* shown = nullptr)
    {
        // Each call queues one answer for one window, so a step that opens two notices needs two
        // calls. The handler runs after this method has returned: accept and the pointer are
        // therefore copied, and the list behind shown must live until the window has been
        // answered.
        seams.onNext<FormAten>([accept, shown](FormAten& box) {
            if (shown)
                *shown << box.men();
            (accept ? box.CmdAceMen : box.cmdCerMen)->trigger();
            return box.result();
        });
    }

    testing_support::TempDatabase db;
    testing_support::ScriptedSeams seams;
};

} // namespace

TEST_F(MainWindowTest, LoadTakesTitleAndLogoFromTheSettingsAndTranslatesCaptions)
{
    writeFile("Idioma.txt",
              "Torneos,Tournaments\r\nSalir del Sistema,Exit\r\nSeguridad..,Security..\r\n");
    mod().Idioma_Actual = "Ingles";
    // The logo names a file that does not exist, which makes load fall back to falla.jpg in the
    // base folder.
    execSql("UPDATE parametro SET titulo_sistema = 'Copa', logo = '/no/such.jpg'");
    // A row is put in so that the count of 0 below shows that load empties the table.
    execSql("INSERT INTO Claves (Id) VALUES ('x')");
    FormMenWindow men;
    men.load();
    EXPECT_EQ(men.windowTitle(), "Copa");
    EXPECT_EQ(FormMen().LogSis, mod().Ruta_Base + "falla.jpg");
    EXPECT_EQ(FormMen().AuxAyu, "XXXX");
    EXPECT_EQ(men.tor->text(), "Tournaments");
    EXPECT_EQ(men.CmdSalir->text(), "Exit");
    EXPECT_EQ(men.menseg->title(), "Security..");
    EXPECT_EQ(scalar("SELECT count(*) FROM Claves")->toInt(), 0);

    // A NULL title and a missing row are different cases: the first gives "Untitled", the second
    // "-". Each is read by a new window.
    execSql("UPDATE parametro SET titulo_sistema = NULL");
    FormMenWindow untitled;
    untitled.load();
    EXPECT_EQ(untitled.windowTitle(), "Untitled") << "the shipped file answers";
    execSql("DELETE FROM parametro");
    FormMenWindow noSettings;
    noSettings.load();
    EXPECT_EQ(noSettings.windowTitle(), "-");
}

TEST_F(MainWindowTest, MenusRunWhatOtherFoldersRegistered)
{
    int tournaments = 0;
    QList<int> codes;
    // Registered before the window is built, because the enabled state is checked right after
    // construction, with no load in between.
    registerMenuAction("tor", [&] { ++tournaments; });
    registerReferenceTableEditor([&](int code) { codes << code; });
    FormMenWindow men;
    EXPECT_TRUE(men.tor->isEnabled());
    EXPECT_FALSE(men.Atl->isEnabled()) << "nothing registered: the item waits for its window";
    men.tor->trigger();
    EXPECT_EQ(tournaments, 1);
    // Entries are triggered in menu order, so the expected list checks both the code each one
    // passes and its place. Moving an entry in the menu changes the list. unifinis is skipped and
    // adds no code.
    for (QAction* a : men.MenPara->actions())
        if (a != men.unifinis)
            a->trigger();
    EXPECT_EQ(codes, QList<int>({28, 16, 6, 7, 8, 25, 33, 29, 27, 30, 32, 31}));

    men.hideSecurityMenus();
    for (QAction* a : {men.GenCopSeg, men.ResCoSeg, men.Usuar, men.VisSuc})
        EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(men.CamContra->isVisible());
    EXPECT_EQ(men.Usuar->shortcut(), QKeySequence("Ctrl+U"));
    EXPECT_EQ(men.TipDoc->shortcut(), QKeySequence("Shift+F1"));
}

TEST_F(MainWindowTest, EveryMenuAnswersTheKeyboardInEveryLanguage)
{
    using testing_support::key;
    QStringList ran;
    // The order is part of the check: tor is run first through F10 and Enter, then the other four
    // by their letters, and ran must equal this list.
    const QStringList items{"tor", "Atl", "Mar", "Ran", "Perso"};
    for (const QString& item : items)
        registerMenuAction(item, [&ran, item] { ran << item; });
    ASSERT_TRUE(testing_support::useShippedTranslations());
    for (const char* language : {"Español", "Ingles", "Portugues"}) {
        SCOPED_TRACE(language);
        mod().Idioma_Actual = QString::fromUtf8(language);
        // The actions are registered once for all three languages and write to the same list, so
        // it is emptied on each pass.
        ran.clear();
        FormMenWindow men;
        men.load();
        men.Tiempo->stop();
        testing_support::showActive(men);
        EXPECT_EQ(testing_support::menuLetterFaults(men), QStringList());
        EXPECT_EQ(platform::captionOf(men.tor), Rut_Traducir_Texto("Torneos"));

        // F10 lights the first item, Right the next one, Enter runs it.
        key(Qt::Key_F10);
        ASSERT_TRUE(testing_support::focusOn(men.menuBar));
        EXPECT_TRUE(testing_support::lit(men.tor));
        key(Qt::Key_Right);
        EXPECT_TRUE(testing_support::lit(men.Atl));
        // Back from Atl to tor, so that the Enter that follows runs tor.
        key(Qt::Key_Left);
        key(Qt::Key_Return);
        // Alt and its letter runs each of the others; a menu of commands opens.
        for (QAction* item : {men.Atl, men.Mar, men.Ran, men.Perso})
            testing_support::pressLetterOf(item);
        EXPECT_EQ(ran, items);
        testing_support::pressLetterOf(men.menseg->menuAction());
        EXPECT_TRUE(testing_support::eventually([&men] { return men.menseg->isVisible(); },
                                                "its menu open"));
        // One Escape for the open menu and one for the menu bar, which leaves nothing active
        // before the next language's window is shown.
        key(Qt::Key_Escape);
        key(Qt::Key_Escape);
        men.hide();
    }
}

TEST_F(MainWindowTest, LoadingSequenceShowsItsTextsThenReadsThePhotoFinishFolders)
{
    // Only the first line is used as the input folder. Salida.txt is not written, so exactly one
    // notice appears, the one about the output folder, and one answer is queued for it.
    writeFile("Entrada.txt", "/srv/lynx/in/\r\nignored\r\n");
    FormMenWindow men;
    men.load();
    QStringList notices;
    answerNext(false, &notices);
    men.runLoadingSequence();
    EXPECT_EQ(FormMen().Entrada, "/srv/lynx/in/");
    EXPECT_EQ(notices,
              QStringList({"Complete La Ubicacion Del Archivo De Salida Del Finishlynx "
                           "3.0- Parametros.. >> Ubicacion de archivos de Finishlynx 3.0."}));
    EXPECT_EQ(men.men2(), "");
    EXPECT_EQ(FormMen().a, 6);
    // The scripted seams add up the requested pauses, here 500 + 3000 = 3500 milliseconds. Adding
    // a text or changing a pause changes this sum.
    EXPECT_EQ(seams.pausedMilliseconds, 5 * 100 + 6 * 500);

    // Text for the status line is title-cased even when it arrives all in capitals.
    men.setMen2("REALIZANDO COPIAS DE SEGURIDAD");
    EXPECT_EQ(men.men2(), "Realizando Copias De Seguridad");
}

TEST_F(MainWindowTest, TheStatusLineTellsOnceWhatTheStartUpDidToTheDatabase)
{
    // With both folder files present no notice opens, so no answer is queued.
    writeFile("Entrada.txt", "/srv/lynx/in/\r\n");
    writeFile("Salida.txt", "/srv/lynx/out/\r\n");
    mod().Nota_Inicio = QString::fromUtf8("Índices de la base de datos reconstruidos");
    FormMenWindow men;
    men.load();
    men.runLoadingSequence();
    EXPECT_EQ(men.men2(), QString::fromUtf8("Índices De La Base De Datos Reconstruidos"));
    EXPECT_EQ(mod().Nota_Inicio, "");

    // Restarts without the question that the menu entry asks. The timer is then stopped because
    // the next line runs the sequence by hand.
    men.Rut_MenRei();
    men.Tiempo->stop();
    men.runLoadingSequence();
    EXPECT_EQ(men.men2(), "") << "a restart has nothing more to tell";
}

TEST_F(MainWindowTest, RestartAsksFirstAndStartsTheLoadingAgain)
{
    QStringList unloaded;
    registerUnload("FormTor", [&] { unloaded << "FormTor"; });
    registerUnload("FormAtle", [&] { unloaded << "FormAtle"; });
    FormMenWindow men;
    men.load();
    // 6 is the value a finished loading sequence leaves, so the later 1 can only come from the
    // restart.
    FormMen().a = 6;

    answerNext(false);
    men.Reini->trigger();
    EXPECT_FALSE(men.Tiempo->isActive());
    EXPECT_TRUE(unloaded.isEmpty());

    answerNext(true);
    men.Reini->trigger();
    EXPECT_TRUE(men.Tiempo->isActive());
    EXPECT_EQ(FormMen().a, 1);
    // FormAtle is unloaded first although FormTor was registered first, so the order does not
    // follow registration.
    EXPECT_EQ(unloaded, QStringList({"FormAtle", "FormTor"}));
    men.Tiempo->stop();
}

TEST_F(MainWindowTest, ViewsSwitchTheirCheckMarks)
{
    FormMenWindow men;
    EXPECT_TRUE(men.OpExpandido->isChecked());
    men.OpReducido->trigger();
    EXPECT_TRUE(men.OpReducido->isChecked());
    EXPECT_FALSE(men.OpExpandido->isChecked());
    men.OpExpandido->trigger();
    EXPECT_TRUE(men.OpExpandido->isChecked());
    EXPECT_FALSE(men.OpReducido->isChecked());
}

TEST_F(MainWindowTest, ExitOffersTheBackupThenLogsAndEnds)
{
    struct Case {
        bool backup;
    } cases[] = {{false}, {true}};
    for (const auto& c : cases) {
        // The backup file and the closing row of the first pass would otherwise satisfy the checks
        // of the second.
        QFile::remove(mod().Ruta_Base + platform::files::kExitBackup);
        execSql("DELETE FROM Visor");
        int unloads = 0;
        registerUnload("FormTor", [&] { ++unloads; });
        FormMen().usu = "ANA";
        FormMenWindow men;
        men.load();
        QStringList asked;
        answerNext(c.backup, &asked);
        QSignalSpy finished(&men, &QDialog::finished);
        men.CmdSalir->click();
        EXPECT_EQ(asked,
                  QStringList({QString::fromUtf8("¿ Desea Generar La Copia De Seguridad ?")}));
        // The file must exist exactly when the question was accepted: absent on the first pass,
        // present on the second.
        EXPECT_EQ(QFile::exists(mod().Ruta_Base + platform::files::kExitBackup), c.backup);
        EXPECT_EQ(unloads, 1);
        EXPECT_EQ(scalar("SELECT Nombre || '/' || Usuario FROM Visor")->toString(),
                  "Sale del Sistema/ANA");
        EXPECT_EQ(finished.count(), 1);
    }

    // The title-bar box ends without the exit sequence.
    execSql("DELETE FROM Visor");
    // No answer is queued here because closing by the title bar must ask nothing, and Visor must
    // stay empty.
    FormMenWindow men;
    men.load();
    QSignalSpy finished(&men, &QDialog::finished);
    men.show();
    men.close();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(scalar("SELECT count(*) FROM Visor")->toInt(), 0);
}

TEST_F(MainWindowTest, EscapeDoesNotEndTheProgram)
{
    FormMenWindow men;
    men.load();
    men.show();
    QSignalSpy finished(&men, &QDialog::finished);
    // A QDialog closes on Escape by default, and a key that a child field ignores travels up to
    // it. Both routes are tried: the window itself and a field inside it.
    QTest::keyClick(&men, Qt::Key_Escape);
    QTest::keyClick(men.TxtFedProv, Qt::Key_Escape);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(men.isVisible());
}

TEST_F(MainWindowTest, SequencesTakeNoCommandAndTheExitRunsOnce)
{
    // Scripted pauses take no time, so the timers at 300 and 700 milliseconds below could not fire
    // in the middle of a sequence.
    platform::seams::install(std::unique_ptr<platform::Pauser>()); // the real pauses
    int about = 0;
    registerMenuAction("Acer", [&] { ++about; });
    FormMen().usu = "ANA";
    FormMenWindow men;
    men.load();
    men.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&men));
    // Taken once the window is exposed, when the menu bar has its final layout. The same point is
    // clicked during and after the loading.
    const QPoint aboutItem = men.menuBar->actionGeometry(men.Acer).center();

    // While the loading texts run, "Acerca de" does not open, now or later.
    QTimer::singleShot(300, &men, [&] {
        EXPECT_TRUE(men.men2().startsWith("Cargando"));
        QTest::mouseClick(men.menuBar, Qt::LeftButton, {}, aboutItem);
    });
    answerNext(false); // the two notices of the missing photo-finish folders
    answerNext(false);
    men.runLoadingSequence();
    // Delivers whatever is still queued, so a click that was only postponed would be counted here.
    QCoreApplication::processEvents();
    EXPECT_EQ(about, 0);
    EXPECT_EQ(men.men2(), "");
    QTest::mouseClick(men.menuBar, Qt::LeftButton, {}, aboutItem);
    EXPECT_EQ(about, 1) << "the menu works once the loading is over";

    // A second "Salir del Sistema" and the title-bar box during the exit change nothing:
    // one backup question, one closing row, one end.
    QSignalSpy finished(&men, &QDialog::finished);
    QStringList asked;
    // A single answer is queued, so a second backup question would show up in unexpectedModals.
    answerNext(false, &asked);
    // Three ways to ask for the exit again while it runs. click() sends no mouse event, so holding
    // back mouse input alone would not stop it.
    QTimer::singleShot(700, &men, [&] {
        QTest::mouseClick(men.CmdSalir, Qt::LeftButton);
        men.CmdSalir->click();
        men.close();
    });
    QTest::mouseClick(men.CmdSalir, Qt::LeftButton);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(seams.unexpectedModals, 0);
    // Has to be an ASSERT: the next line reads the first recorded signal, which must exist.
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.first().first().toInt(), int(QDialog::Accepted));
    EXPECT_EQ(scalar("SELECT count(*) FROM Visor WHERE Nombre = 'Sale del Sistema'")->toInt(), 1);
}
