// The event files of a small tournament against golden files, the walk's order, and the
// command of the results window: folder checks, write failures, success notice, the
// results window left as it was.
#include "PhotoFinishFixture.h"

#include "photofinish/EventFiles.h"
#include "photofinish/FormCreArc.h"
#include "photofinish/ProgrammeWalk.h"
#include "photofinish/Register.h"
#include "results/FormRes.h"
#include "results/ResultsState.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace photofinish;
using namespace photofinish_fixture;

namespace {

class EventFilesTest : public PhotoFinishTest {};

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST_F(EventFilesTest, SmallTournamentMatchesTheGoldenFiles)
{
    fillSmallTournament();
    QString error;
    const std::optional<EventFiles> files = buildEventFiles(smallTournament(), {}, &error);
    ASSERT_TRUE(files) << error.toStdString();
    QTemporaryDir out;
    ASSERT_EQ(writeEventFiles(out.path() + "/", *files), std::nullopt);
    for (const QString& name : {kEventFile, kScheduleFile, kFieldScheduleFile, kPeopleFile})
        EXPECT_EQ(read(out.path() + "/" + name), fixtureFile("golden/" + name))
            << name.toStdString();
}

TEST_F(EventFilesTest, WalkFollowsTheListsOfTheResultsWindow)
{
    tournaments::Tournament t = smallTournament();
    t.Pruebas = "MAYORES-F-ALTO-\r\nMAYORES-M-400-MANUAL-\r\n";
    QStringList walked;
    for (const ProgrammeHeat& p : programmeHeats(t))
        walked << QString("%1 %2 %3 %4")
                      .arg(p.heat.key)
                      .arg(p.position)
                      .arg(p.heat.eventType, p.heat.timing);
    QStringList expected;
    // Men first: the 400 with its timing, every round of the track list in list order.
    const QStringList track{"Serie_1",  "Serie_2",  "Serie_3",  "Serie_4",  "Serie_5",  "Serie_6",
                            "Serie_7",  "Serie_8",  "Serie_9",  "Serie_10", "Serie_11", "Serie_12",
                            "Serie_13", "Serie_14", "Serie_15", "Serie_16", "Serie_17", "Serie_18",
                            "Serie_19", "Serie_20", "Semi_1",   "Semi_2",   "Semi_3",   "Semi_4",
                            "Semi_5",   "Semi_6",   "Final_A",  "Final_B"};
    for (int i = 0; i < track.size(); ++i)
        expected << QString("T-Mayores-M-400-Manual-%1 %2 VELOCIDAD Manual").arg(track[i]).arg(i);
    const QStringList field{"Serie_1", "Serie_2", "Serie_3", "Serie_4",
                            "Serie_5", "Serie_6", "Final_A"};
    for (int i = 0; i < field.size(); ++i)
        expected << QString("T-Mayores-F-Alto-%1 %2 SALTO ").arg(field[i]).arg(i);
    EXPECT_EQ(walked, expected);
}

TEST_F(EventFilesTest, NoOutputFolderWritesNothingAndSaysSo)
{
    fillSmallTournament();
    // Bare file names would land in the current folder.
    const QString current = QDir::currentPath();
    QDir::setCurrent(db.baseFolder());
    answerNext();
    Rut_CmdPPLEVTSCH(smallTournament());
    QDir::setCurrent(current);
    EXPECT_EQ(messages, QStringList{"Complete La Ubicacion Del Archivo De Salida Del Finishlynx "
                                    "3.0- Parametros >> Ubicacion De Archivo."});
    EXPECT_FALSE(QFile::exists(db.baseFolder() + kEventFile));
}

TEST_F(EventFilesTest, AFileThatCannotBeWrittenIsNamedAndNoSuccessFollows)
{
    fillSmallTournament();
    QTemporaryDir out;
    // A folder in the place of "Lynx.Sch" refuses the file.
    ASSERT_TRUE(QDir(out.path()).mkdir(kScheduleFile));
    shell::FormMen().Salida = out.path() + "/";
    answerNext();
    Rut_CmdPPLEVTSCH(smallTournament());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "No Se Pudo Escribir El Archivo " + out.path() + "/Lynx.Sch");
    // None was replaced: the event file was not put in place either.
    EXPECT_FALSE(QFile::exists(out.path() + "/" + kEventFile));
    EXPECT_EQ(seams.modalHandlers.size(), 0u);
}

TEST_F(EventFilesTest, MenuWritesIntoTheOutputFolderAndLeavesTheResultsWindowAsItWas)
{
    fillSmallTournament();
    registerWindows();
    QTemporaryDir out;
    shell::FormMen().Salida = out.path() + "/";
    results::FormRes window;
    ASSERT_TRUE(window.load(smallTournament()));
    window.List_pru->setCurrentIndex(window.List_pru->findText("Largo"));
    const auto selection = [&window] {
        return QStringList{window.list_Cat->currentText(),  window.list_sex->currentText(),
                           window.List_pru->currentText(),  window.List_Ser->currentText(),
                           results::FormResVars().ClavePru, window.TitRes->text()};
    };
    const QStringList before = selection();
    ASSERT_EQ(before[4], kLongJump);
    ASSERT_TRUE(window.CmdPPLEVTSCH->isEnabled());
    answerNext();
    window.CmdPPLEVTSCH->trigger();
    EXPECT_EQ(messages, QStringList{"Los Archivos De Eventos Se Han Creado Con Exito"});
    EXPECT_EQ(selection(), before);
    EXPECT_EQ(read(out.path() + "/" + kEventFile), fixtureFile("golden/" + kEventFile));
    EXPECT_EQ(read(out.path() + "/" + kPeopleFile), fixtureFile("golden/" + kPeopleFile));
}
