// "Archivo para Descargar" of the tournament window and its schedule twin: the kept copy
// under the published name, the name saved with the tournament, the copy in the chosen
// folder and the fixed copy the upload sends; a failed copy stops the ones after it.
#include "ResultsSiteFixture.h"
#include "maintenance/DownloadFiles.h"
#include "maintenance/TournamentWebState.h"
#include "shell/ModuleState.h"
#include "support/RefusingDisk.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <cerrno>

namespace {

class DownloadFilesTest : public testing_support::ResultsSiteTest {
protected:
    // The tournament window, modifying the tournament.
    tournaments::FormTor& modifying()
    {
        tournaments::FormTor& w = tournamentWindow();
        w.CmdMod->trigger();
        EXPECT_TRUE(w.CmdBusArch->isEnabled());
        return w;
    }
    static QString base(const QString& name) { return shell::mod().Ruta_Base + name; }

    QTemporaryDir chosen; // the folder the user chooses
};

} // namespace

TEST_F(DownloadFilesTest, APickIsKeptNamedByTheTournamentCopiedToTheChosenFolderAndSaved)
{
    tournaments::FormTor& w = modifying();
    seams.fileAnswers = {userFile("informe.pdf", "resultados v1"), chosen.path()};
    w.CmdBusArch->click();

    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(seams.fileCaptions,
              (QStringList{"ELIJA EL ARCHIVO QUE DESEA VINCULAR",
                           "Seleccione el Directorio para guardar el archivo"}));
    EXPECT_EQ(w.text[12]->text(), "BRA_XYZ.pdf");
    EXPECT_EQ(read(base("Archivos_resultados/BRA_XYZ.pdf")), "resultados v1");
    EXPECT_EQ(read(chosen.filePath("BRA_XYZ.pdf")), "resultados v1");
    EXPECT_EQ(read(base("Resultado.pdf")), "resultados v1");

    w.CmdGua->trigger();
    EXPECT_EQ(value("SELECT archivo FROM torneo WHERE nombre = 'Copa'").toString(), "BRA_XYZ.pdf");
    messages.clear();

    // A second pick, the folder choice cancelled: the copies overwrite, into the folder
    // chosen before; the real extension keeps its dot.
    w.CmdMod->trigger();
    seams.fileAnswers = {userFile("planilla.xlsx", "planilla"), ""};
    w.CmdBusArch->click();
    EXPECT_EQ(messages, QStringList{shown("No Ha Seleccionado un Archivo")});
    EXPECT_EQ(w.text[12]->text(), "BRA_XYZ.xlsx");
    EXPECT_EQ(read(base("Archivos_resultados/BRA_XYZ.xlsx")), "planilla");
    EXPECT_EQ(read(chosen.filePath("BRA_XYZ.xlsx")), "planilla");
    EXPECT_EQ(read(base("Resultado.xlsx")), "planilla");
}

TEST_F(DownloadFilesTest, NoFilePickedOrANameLongerThanTheBoxChangesNothing)
{
    tournaments::FormTor& w = modifying();
    w.text[12]->setText("antes.pdf");
    // "BRA_XYZ." and this extension make 51 characters; the box takes 50.
    const QString longName = userFile("informe." + QString(43, 'x'), "resultados");
    seams.fileAnswers = {"", userFolder.filePath("no-existe.pdf"), longName};
    w.CmdBusArch->click();
    w.CmdBusArch->click();
    w.CmdBusArch->click();
    EXPECT_EQ(messages, (QStringList{shown("NO SE HA ENCONTRADO EL ARCHIVO"),
                                     shown("NO SE HA ENCONTRADO EL ARCHIVO"),
                                     shown("El nombre del archivo a publicar es demasiado largo") +
                                         "\nBRA_XYZ." + QString(43, 'x')}));
    EXPECT_EQ(w.text[12]->text(), "antes.pdf");
    EXPECT_EQ(seams.fileCaptions.size(), 3) << "no folder was asked for";
    EXPECT_FALSE(QDir(base("Archivos_resultados")).exists());
    EXPECT_TRUE(maintenance::tournamentWebState().Ruta_Arc.isEmpty());
}

TEST_F(DownloadFilesTest, AFailedCopyIsToldNamingTheFileAndTheLaterCopiesDoNotRun)
{
    // The kept copies' folder cannot be made: a file holds its name.
    writeFile("Archivos_resultados", "not a folder");
    tournaments::FormTor& w = modifying();
    seams.fileAnswers = {userFile("informe.pdf", "resultados"), chosen.path()};
    w.CmdBusArch->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(shown("No se pudo copiar el archivo") + '\n' +
                                       base("Archivos_resultados/BRA_XYZ.pdf")))
        << messages[0].toStdString();
    EXPECT_EQ(w.text[12]->text(), "");
    EXPECT_EQ(seams.fileCaptions.size(), 1) << "no folder was asked for";
    EXPECT_FALSE(QFile::exists(base("Resultado.pdf")));

    // The copy into the chosen folder fails (a folder holds its name): the fixed copy is
    // not made either.
    QFile::remove(base("Archivos_resultados"));
    messages.clear();
    ASSERT_TRUE(QDir(chosen.path()).mkdir("BRA_XYZ.pdf"));
    seams.fileAnswers = {userFolder.filePath("informe.pdf"), chosen.path()};
    w.CmdBusArch->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(shown("No se pudo copiar el archivo") + '\n' +
                                       chosen.path() + "/BRA_XYZ.pdf"))
        << messages[0].toStdString();
    EXPECT_EQ(read(base("Archivos_resultados/BRA_XYZ.pdf")), "resultados");
    EXPECT_EQ(w.text[12]->text(), "BRA_XYZ.pdf");
    EXPECT_FALSE(QFile::exists(base("Resultado.pdf")));
}

// A disk that refuses the kept copy is told in the program's words, not the system's English,
// and the copy kept before stays as it was; the later copies do not run. (The disks are the
// write's answer: making them takes the administrator, who writes in every folder.)
TEST_F(DownloadFilesTest, ADisksRefusalIsToldInWordsAndKeepsTheFormerCopy)
{
    using testing_support::RefusingDisk;
    const struct {
        RefusingDisk::Step step;
        int code;
        const char* told;
    } cases[] = {
        {RefusingDisk::Step::Write, ENOSPC, "El Disco Está Lleno"},
        {RefusingDisk::Step::Make, EACCES, "No Hay Permiso Para Escribir En La Carpeta"},
        {RefusingDisk::Step::Make, EROFS, "El Disco Es De Solo Lectura"},
    };
    ASSERT_TRUE(QDir().mkpath(base("Archivos_resultados")));
    writeFile("Archivos_resultados/BRA_XYZ.pdf", "antes");
    tournaments::FormTor& w = modifying();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        messages.clear();
        seams.fileAnswers = {userFile("informe.pdf", "resultados"), chosen.path()};
        {
            RefusingDisk disk(c.step, c.code);
            w.CmdBusArch->click();
        }
        EXPECT_EQ(messages, QStringList{shown("No se pudo copiar el archivo") + '\n' +
                                        base("Archivos_resultados/BRA_XYZ.pdf: ") +
                                        QString::fromUtf8(c.told)});
        EXPECT_EQ(read(base("Archivos_resultados/BRA_XYZ.pdf")), "antes");
        EXPECT_EQ(QDir(base("Archivos_resultados")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"BRA_XYZ.pdf"});
        EXPECT_FALSE(QFile::exists(chosen.filePath("BRA_XYZ.pdf")));
    }
}

TEST_F(DownloadFilesTest, WithNoFolderEverChosenOnlyTheChosenFolderCopyIsLeftOut)
{
    tournaments::FormTor& w = modifying();
    seams.fileAnswers = {userFile("informe.pdf", "resultados"), ""};
    w.CmdBusArch->click();
    EXPECT_EQ(messages, QStringList{shown("No Ha Seleccionado un Archivo")});
    EXPECT_FALSE(QFile::exists("BRA_XYZ.pdf")) << "nothing in the working folder";
    EXPECT_EQ(read(base("Resultado.pdf")), "resultados");

    // The folder lives as long as the window: a new opening starts without one.
    seams.fileAnswers = {userFolder.filePath("informe.pdf"), chosen.path()};
    w.CmdBusArch->click();
    EXPECT_EQ(maintenance::tournamentWebState().Ruta_Sel, chosen.path() + '/');
    w.CmdCan->trigger();
    w.done(QDialog::Rejected);
    EXPECT_EQ(maintenance::tournamentWebState().Ruta_Sel, "");
}

TEST_F(DownloadFilesTest, TheScheduleTwinKeepsItsCopyWithoutAFolderChoice)
{
    tournaments::FormTor& w = modifying();
    seams.fileAnswers = {userFile("programa.pdf", "horario")};
    maintenance::CmdBusArchHor_Click();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(seams.fileCaptions.size(), 1);
    EXPECT_EQ(read(base("Archivos_horarios/BRA_XYZ.pdf")), "horario");
    EXPECT_EQ(read(base("horarios.pdf")), "horario");
    EXPECT_EQ(w.text[13]->text(), "BRA_XYZ.pdf");
    EXPECT_EQ(w.text[12]->text(), "");
}
