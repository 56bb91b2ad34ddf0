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
#include "support/RefusingDisk.h"
#include "support/SheetNames.h"
#include "support/SmallDisk.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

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

// A jump's and a throw's athletes come as the field calls them and their sheet lists them:
// by mark, then by seed, each without a mark first and then from the weakest to the best,
// then by name from Z to A; the throws' positions count in that order. By place once the
// heat has places.
TEST_F(EventFilesTest, JumpsAndThrowsComeInTheOrderOfTheirSheet)
{
    const char* const people[] = {"Ana", "Bea", "Carla", "Dora", "Ivan", "Jose", "Kevin", "Luis"};
    for (int i = 0; i < 8; ++i)
        athlete(QString("B%1").arg(i + 1), people[i]);
    exec("INSERT INTO torneo (id_tor, nombre) VALUES (?, 'Copa Lynx')", {kTor});
    event("lanzamiento", kShotPut, "Bala");
    event("salto", kLongJump, "Largo");
    // Athlete, bib, seed (nullptr: Null).
    const auto enter = [this](const QString& table, const QString& key, const char* id,
                              const char* bib, const char* seed) {
        entry(table, key, id, bib, {"CLA", "ASA", "FPA", "ARG"});
        exec(QString("UPDATE %1 SET mejor_marca = ? WHERE id_pru = ? AND id_atl = ?").arg(table),
             {orNull(seed), key, id});
    };
    enter("lanzamiento_tor_atl", kShotPut, "B1", "301", "15.20");
    enter("lanzamiento_tor_atl", kShotPut, "B2", "302", "13.10");
    enter("lanzamiento_tor_atl", kShotPut, "B3", "303", "00.00");
    enter("lanzamiento_tor_atl", kShotPut, "B4", "304", nullptr);
    enter("salto_tor_atl", kLongJump, "B5", "305", "7.45");
    enter("salto_tor_atl", kLongJump, "B6", "306", "6.90");
    enter("salto_tor_atl", kLongJump, "B7", "307", "0.00");
    enter("salto_tor_atl", kLongJump, "B8", "308", "");

    // The athlete lines below the event line of `heat`, each as "name" ("position name" for
    // throws).
    const auto lines = [](const QString& heat) {
        QString error;
        const auto files = buildEventFiles(smallTournament(), {}, &error);
        EXPECT_TRUE(files) << error.toStdString();
        QStringList below;
        bool in = false;
        for (const QString& line : files ? files->events.split("\r\n") : QStringList()) {
            if (!line.startsWith(u','))
                in = line.contains(heat);
            else if (in) {
                const QStringList f = line.split(u',');
                below << (heat.contains("BALA") ? f[2] + ' ' + f[3] : f[4]);
            }
        }
        return below;
    };
    const auto sheet = [](const char* command, const QString& key) {
        return testing_support::sheetNames(QString::fromLatin1(command), key);
    };
    EXPECT_EQ(lines("BALA  Final_A"), (QStringList{"1 Dora", "2 Carla", "3 Bea", "4 Ana"}));
    EXPECT_EQ(sheet("Dat_Lan_x_Tor_Pru", kShotPut), (QStringList{"Dora", "Carla", "Bea", "Ana"}));
    EXPECT_EQ(lines("LARGO  Final_A"), (QStringList{"Luis", "Kevin", "Jose", "Ivan"}));
    EXPECT_EQ(sheet("Dat_Sal_Vie_x_Tor_Pru", kLongJump),
              (QStringList{"Luis", "Kevin", "Jose", "Ivan"}));

    // Two marks in, no places: the unmarked first (by seed), then the weaker mark.
    exec("UPDATE salto_tor_atl SET marca = '7.80' WHERE id_atl = 'B5'");
    exec("UPDATE salto_tor_atl SET marca = '6.50' WHERE id_atl = 'B7'");
    EXPECT_EQ(lines("LARGO  Final_A"), (QStringList{"Luis", "Jose", "Kevin", "Ivan"}));
    // With places, by place.
    exec("UPDATE salto_tor_atl SET puesto = CASE id_atl WHEN 'B5' THEN '01' WHEN 'B7' THEN '02' "
         "WHEN 'B6' THEN '03' ELSE '04' END");
    EXPECT_EQ(lines("LARGO  Final_A"), (QStringList{"Ivan", "Kevin", "Jose", "Luis"}));
}

// The women's 20 km walk, "Marcha 20 Km" in the results lists, "Marcha 20 km" where the
// entries list named its row: its athletes come in the order of its sheet, the seeds read
// under the name the row stores, where the "99.99" a sprint's box left is no seed, after
// the 1.35.10.00.
TEST_F(EventFilesTest, AWalksAthletesComeByTheSeedsItsSheetReads)
{
    const QString key = "T-Mayores-F-Marcha 20 km-Electronico-Final_A";
    athlete("W1", "Ana");
    athlete("W2", "Bea");
    exec("INSERT INTO torneo (id_tor, nombre) VALUES (?, 'Copa Lynx')", {kTor});
    event("marcha", key, "Marcha 20 km");
    entry("marcha_tor_atl", key, "W1", "201", {"CLA", "ASA", "FPA", "ARG"});
    entry("marcha_tor_atl", key, "W2", "202", {"CLA", "ASA", "FPA", "ARG"});
    exec("UPDATE marcha_tor_atl SET mejor_marca = CASE id_atl WHEN 'W1' THEN '99.99' "
         "ELSE '1.35.10.00' END");
    tournaments::Tournament t = smallTournament();
    t.Pruebas = "MAYORES-F-MARCHA 20 KM-ELECTRONICO-\r\n";
    QString error;
    const auto files = buildEventFiles(t, {}, &error);
    ASSERT_TRUE(files) << error.toStdString();
    QStringList names;
    for (const QString& line : files->events.split("\r\n"))
        if (line.startsWith(u','))
            names << line.split(u',').value(4);
    EXPECT_EQ(names, (QStringList{"Bea", "Ana"})) << files->events.toStdString();
    EXPECT_EQ(testing_support::sheetNames("Dat_Mar_x_Tor_Pru", key), names);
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
    EXPECT_EQ(messages,
              QStringList{"Complete La Ubicacion Del Archivo De Salida Del Finishlynx "
                          "3.0- Parametros.. >> Ubicacion de archivos de Finishlynx 3.0."});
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
    EXPECT_EQ(messages[0],
              "No Se Pudo Escribir El Archivo " + out.path() + "/Lynx.Sch: Es Una Carpeta");
    // None was replaced: the event file was not put in place either.
    EXPECT_FALSE(QFile::exists(out.path() + "/" + kEventFile));
    EXPECT_EQ(seams.modalHandlers.size(), 0u);
}

// The four files on a disk that refuses them (a real full one; one that finds itself full
// only as the last file is written out, as a share may): the refusal is told in the program's
// words naming the file, no success follows, and every former file is as it was, nothing else
// beside them. The files are all written out before any takes its name.
TEST_F(EventFilesTest, ADiskThatRefusesTheFilesIsToldAndLeavesEveryFormerFileAsItWas)
{
    fillSmallTournament();
    QTemporaryDir dir;
    const QString out = dir.filePath("salida");
    const QStringList names{kEventFile, kScheduleFile, kFieldScheduleFile, kPeopleFile};
    const auto placeFormerFiles = [&] {
        for (const QString& name : names) {
            QFile former(out + "/" + name);
            ASSERT_TRUE(former.open(QIODevice::WriteOnly));
            ASSERT_EQ(former.write("anterior " + name.toLatin1() + "\r\n"), 11 + name.size());
        }
    };
    const auto expectFormerFiles = [&](const QStringList& others) {
        for (const QString& name : names)
            EXPECT_EQ(read(out + "/" + name), "anterior " + name.toLatin1() + "\r\n")
                << name.toStdString();
        QStringList left = QDir(out).entryList(QDir::Files | QDir::Hidden);
        for (const QString& other : others)
            left.removeAll(other);
        left.sort();
        QStringList expected = names;
        expected.sort();
        EXPECT_EQ(left, expected) << "no part of a new file";
    };
    shell::FormMen().Salida = out + "/";
    {
        SCOPED_TRACE("the last file found full as it is written out");
        ASSERT_TRUE(QDir().mkpath(out));
        placeFormerFiles();
        testing_support::RefusingDisk disk(testing_support::RefusingDisk::Step::PutInPlace, ENOSPC,
                                           kPeopleFile);
        answerNext();
        Rut_CmdPPLEVTSCH(smallTournament());
        EXPECT_EQ(messages, QStringList{"No Se Pudo Escribir El Archivo " + out +
                                        "/Lynx.Ppl: " + QString::fromUtf8("El Disco Está Lleno")});
        expectFormerFiles({});
        ASSERT_TRUE(QDir(out).removeRecursively());
    }
    {
        SCOPED_TRACE("a full disk");
        testing_support::SmallDisk small(out, 64);
        if (!small.mounted())
            GTEST_SKIP() << "a disk of its own takes the administrator";
        placeFormerFiles();
        ASSERT_TRUE(testing_support::SmallDisk::fillUp(out + "/relleno"));
        messages.clear();
        answerNext();
        Rut_CmdPPLEVTSCH(smallTournament());
        EXPECT_EQ(messages, QStringList{"No Se Pudo Escribir El Archivo " + out +
                                        "/Lynx.Evt: " + QString::fromUtf8("El Disco Está Lleno")});
        expectFormerFiles({"relleno"});
    }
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
