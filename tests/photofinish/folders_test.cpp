// The window in which the user sets the two folders of the exchange: cancelled and chosen
// folders, the folder files, a folder file that cannot be written, its registration, and
// the export writing into the folder chosen for it.
#include "PhotoFinishFixture.h"

#include "photofinish/EventFiles.h"
#include "photofinish/FormArcFin.h"
#include "photofinish/FormCreArc.h"
#include "photofinish/Register.h"
#include "shell/FormMenWindow.h"
#include "shell/ModuleState.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>

using namespace photofinish;
using namespace photofinish_fixture;

namespace {

class FoldersTest : public PhotoFinishTest {
protected:
    // The marker keeps a file that was not written apart from an empty one, which would read as
    // "". The name is appended directly, so the base folder has to end in a slash.
    QString fileText(const QString& name)
    {
        QFile f(db.baseFolder() + name);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : "<missing>";
    }
};

} // namespace

TEST_F(FoldersTest, CancelledChoiceChangesNothing)
{
    FormArcFin window;
    // Every item of the menu bar shows at the window's size.
    EXPECT_GE(window.width(), window.menuBar->sizeHint().width());
    for (QAction* item : {window.CmdExa_EntradaItem, window.CmdExa_SalidaItem}) {
        // An empty path is what a cancelled folder choice returns. It and the answer to the
        // message have to be in place before trigger(), which runs the whole exchange before it
        // returns.
        seams.fileAnswers.push_back("");
        answerNext();
        item->trigger();
    }
    EXPECT_EQ(messages,
              QStringList({"No Ha Seleccionado Un Archivo", "No Ha Seleccionado Un Archivo"}));
    // The captions show that each item asked for its own folder; the two messages are alike and
    // could not tell them apart.
    EXPECT_EQ(seams.fileCaptions,
              QStringList({"Seleccione el Directorio de Entrada del FINISHLYNX 3.0",
                           "Seleccione el Directorio de Salida del FINISHLYNX 3.0"}));
    EXPECT_TRUE(window.CarpetaFotoEntrad->text().isEmpty());
    EXPECT_TRUE(window.CarpetaFotoSalida->text().isEmpty());
    EXPECT_TRUE(shell::FormMen().Entrada.isEmpty());
    EXPECT_TRUE(shell::FormMen().Salida.isEmpty());
    EXPECT_EQ(fileText("Entrada.txt"), "<missing>");
    EXPECT_EQ(fileText("Salida.txt"), "<missing>");
}

TEST_F(FoldersTest, ChosenFolderTakesEffectAtOnceAndIsKept)
{
    // The output folder is set beforehand to show that choosing the input folder leaves it alone,
    // both in memory and on disk, where no "Salida.txt" may appear.
    shell::FormMen().Salida = "/old/out/";
    {
        FormArcFin window;
        // The path comes without a final slash and the window adds it, since file names are
        // appended straight to the folder. A path that already ends in one, as in the next test,
        // gets no second.
        seams.fileAnswers.push_back("/srv/lynx/eventos");
        window.CmdExa_EntradaItem->trigger();
        EXPECT_EQ(window.CarpetaFotoEntrad->text(), "/srv/lynx/eventos/");
        EXPECT_TRUE(window.CarpetaFotoSalida->text().isEmpty());
    }
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(shell::FormMen().Entrada, "/srv/lynx/eventos/");
    // The file holds the bare folder, slash included, with no line end after it.
    EXPECT_EQ(fileText("Entrada.txt"), "/srv/lynx/eventos/");
    EXPECT_EQ(shell::FormMen().Salida, "/old/out/");
    EXPECT_EQ(fileText("Salida.txt"), "<missing>");
    // A new opening shows empty boxes although the folders are in force.
    FormArcFin again;
    EXPECT_TRUE(again.CarpetaFotoEntrad->text().isEmpty());
}

TEST_F(FoldersTest, FolderFileThatCannotBeWrittenIsNamedAndTheFolderHoldsForThisRun)
{
    // The folder "missing/" is never created, so "Salida.txt" cannot be opened there. The base
    // path has to change before the item is triggered, as that is when the file is written.
    shell::mod().Ruta_Base = db.baseFolder() + "missing/";
    FormArcFin window;
    seams.fileAnswers.push_back("/srv/lynx/resultados/");
    answerNext();
    window.CmdExa_SalidaItem->trigger();
    EXPECT_EQ(messages, QStringList{"La Ubicacion Vale Solo Hasta Que Se Cierre El Sistema: No Se "
                                    "Pudo Guardar El Archivo " +
                                    db.baseFolder() + "missing/Salida.txt: La Carpeta No Existe"});
    // The failed save does not undo the choice: the folder stays in force in memory, as the
    // message tells the user.
    EXPECT_EQ(shell::FormMen().Salida, "/srv/lynx/resultados/");
}

TEST_F(FoldersTest, MainMenuOpensTheWindowAndTheExportUsesTheOutputFolder)
{
    fillSmallTournament();
    registerWindows();
    const shell::Action open = shell::menuAction("unifinis");
    // The test stops here if the menu name leads to no action, rather than call an empty one
    // below.
    ASSERT_TRUE(open);
    QTemporaryDir in, out;
    // The answers are used in the order of the triggers below, input first; swapped, the export
    // would fill the input folder and both final checks would fail.
    seams.fileAnswers = {in.path(), out.path()};
    // The handler plays the user while the window is open. Returning Rejected shows that the
    // folders hold from the moment they are chosen, not from an accepted closing.
    seams.onNext<FormArcFin>([](FormArcFin& w) {
        w.CmdExa_EntradaItem->trigger();
        w.CmdExa_SalidaItem->trigger();
        return int(QDialog::Rejected);
    });
    open();
    answerNext();
    // The export reads the output folder from the shared state the window has just set, so it has
    // to run after open().
    Rut_CmdPPLEVTSCH(smallTournament());
    EXPECT_EQ(messages, QStringList{"Los Archivos De Eventos Se Han Creado Con Exito"});
    EXPECT_TRUE(QFile::exists(out.path() + "/" + kEventFile));
    EXPECT_TRUE(QDir(in.path()).isEmpty());
}

TEST_F(FoldersTest, StartUpTakesAFolderFileWithoutAFolderForAMissingOne)
{
    for (const auto& [name, text] :
         {std::pair{"Entrada.txt", ""}, {"Salida.txt", "/srv/out/\r\n"}}) {
        // The file object lives for one pass of the loop, so its text is flushed and closed before
        // the start-up code reads it.
        QFile f(db.baseFolder() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    shell::FormMenWindow men;
    answerNext();
    men.Rut_Arc_Finish();
    // Only the input folder is asked for: its file exists but is empty, which counts as no folder,
    // while the output file raises no message.
    EXPECT_EQ(messages,
              QStringList{"Complete La Ubicacion Del Archivo De Entrada Del Finishlynx "
                          "3.0- Parametros.. >> Ubicacion de archivos de Finishlynx 3.0."});
    EXPECT_TRUE(shell::FormMen().Entrada.isEmpty());
    // The CR LF after the folder is cut off on reading; left in, it would end up inside every path
    // built from the folder.
    EXPECT_EQ(shell::FormMen().Salida, "/srv/out/");
}
