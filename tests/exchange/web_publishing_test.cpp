// "Procesar" of the tournament window: the web copy of the shown tournament, copied into
// the folder the user chooses; the marks export of the main window.
#include "CopyFixture.h"
#include "exchange/WebPublishing.h"
#include "maintenance/TournamentWebState.h"
#include "platform/Files.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/FormTor.h"

#include <QPushButton>

namespace {

// Drives the web copy button of the tournament window and the marks export of the main window
// through their own widgets, then opens the databases they write and checks their rows. Folder
// dialogs take their answers from `seams.fileAnswers` and notices gather in `messages`, so a test
// queues its answers before it clicks. Each test gets its own fixture, and with it an empty target
// folder.
class WebPublishingTest : public testing_support::CopyWindowsTest {
protected:
    // The tournament window showing `key` (each tournament is named by its key).
    static tournaments::FormTor& showing(const QString& key)
    {
        tournaments::FormTor& w = tournaments::formTor();
        w.load();
        w.CmdLocal->click();
        // Stops at the last tournament too, where the next button is disabled: an unknown key then
        // fails the check below instead of looping forever.
        while (w.text[1]->text() != key && w.CmdSiguiente->isEnabled())
            w.CmdSiguiente->trigger();
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_EQ(w.text[1]->text(), key);
        return w;
    }
    static QString published(const QTemporaryDir& dir)
    {
        return dir.filePath("base_competencia.db");
    }

    QTemporaryDir first;
};

} // namespace

TEST_F(WebPublishingTest, ProcesarPublishesTheShownTournamentIntoTheChosenFolder)
{
    tournaments::FormTor& w = showing("CBA_26");
    ASSERT_TRUE(w.baseRes->isEnabled());
    seams.fileAnswers = {first.path()};
    w.baseRes->click();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(seams.fileCaptions, QStringList{"Seleccione el Directorio para guardar el archivo"});
    // One row in all: the other tournaments of the working database stay out of the copy.
    EXPECT_EQ(keysOf(published(first), "torneo", "id_tor, vivo"), QStringList{"CBA_26|S"});
    // Only the number of rows matters here; the constant 1 just fills the second column.
    EXPECT_EQ(keysOf(published(first), "atleta", "Id, 1").size(), 7);
    expectSoundCopy(published(first), true);
    expectSoundCopy(shell::dataFile(platform::files::kWebCopy), true);
    EXPECT_EQ(men->men2(), QString());

    // Another tournament, the folder choice cancelled: told, and copied into the folder
    // chosen before.
    w.CmdSiguiente->trigger();
    const QString next = w.text[1]->text();
    ASSERT_NE(next, "CBA_26");
    seams.fileAnswers = {""};
    w.baseRes->click();
    EXPECT_EQ(messages, QStringList{shown("No Ha Seleccionado un Archivo")});
    // The same file now holds the second tournament alone, so the earlier copy was replaced and
    // not added to.
    EXPECT_EQ(keysOf(published(first), "torneo", "id_tor, 1"), QStringList{next + "|1"});
    // The cancelled choice leaves the remembered folder as it was, kept with its closing slash.
    EXPECT_EQ(maintenance::tournamentWebState().Ruta_Sel, first.path() + '/');
}

TEST_F(WebPublishingTest, NoFolderEverChosenOrTheDatabaseFolderCopiesNothing)
{
    tournaments::FormTor& w = showing("CBA_26");
    seams.fileAnswers = {""};
    w.baseRes->click();
    EXPECT_EQ(messages, QStringList{shown("No Ha Seleccionado un Archivo")});
    // The copy is built in the data folder before the folder is asked for, so it exists although
    // nothing was published.
    EXPECT_TRUE(QFile::exists(shell::dataFile(platform::files::kWebCopy)));
    EXPECT_FALSE(QFile::exists(published(first)));

    // The folder of the working database: its file has the published name.
    messages.clear();
    // Taken before the click, so that a refused target can be shown to leave the data unchanged.
    const QStringList before = snapshot();
    seams.fileAnswers = {QFileInfo(platform::Database::filePath()).absolutePath()};
    w.baseRes->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(shown(exchange::refusedTargetNotice())))
        << messages[0].toStdString();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(count("Visor"), 1);
}

TEST_F(WebPublishingTest, AFailedCompactionIsShownAndTheCopyPublishedAsItStands)
{
    // Stands in for the real compaction and reports an error as a code and its text, which the box
    // below joins as "5 database is locked".
    exchange::replaceCompaction([](const QString&) {
        return std::pair{5, QStringLiteral("database is locked")};
    });
    tournaments::FormTor& w = showing("CBA_26");
    // Queued before the click, because the box opens while the click is still being handled.
    seams.onNext<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.text(), "Error al compactar la base de datos:\r\n5 database is locked");
        return int(QMessageBox::Ok);
    });
    seams.fileAnswers = {first.path()};
    w.baseRes->click();
    EXPECT_EQ(keysOf(published(first), "torneo", "id_tor, vivo"), QStringList{"CBA_26|S"});
    expectSoundCopy(published(first), true);
}

TEST_F(WebPublishingTest, AFailedBuildIsToldAndNothingIsAskedOrCopied)
{
    tournaments::FormTor& w = showing("CBA_26");
    // Without this table the build of the web copy fails; it is dropped once the window already
    // shows the tournament.
    exec("DROP TABLE posta");
    w.baseRes->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(shown("No se pudo crear la base de datos para la web")));
    // No caption recorded means the folder dialog never opened, which is why no answer is queued.
    EXPECT_TRUE(seams.fileCaptions.isEmpty());
    EXPECT_FALSE(QFile::exists(shell::dataFile(platform::files::kWebCopy)));
}

TEST_F(WebPublishingTest, ExportarMarcasWritesTheMarksDatabaseAndSaysSoOnTheStatusLine)
{
    ASSERT_TRUE(men->cmdxls->isEnabled());
    men->cmdxls->click();
    const QString file = shell::dataFile(platform::files::kMarksDatabase);
    // Six tournaments, where the web copy holds just the shown one.
    EXPECT_EQ(keysOf(file, "torneo", "id_tor").size(), 6);
    expectSoundCopy(file);
    EXPECT_EQ(men->men2(), shown("LA BASE DE DATOS DE MARCAS SE HA CREADO CORRECTAMENTE"));
    EXPECT_TRUE(messages.isEmpty());
}
