// The exchange file, the web copy and the marks database built from one season: which
// tables and rows each keeps, read back by another tool, and what a refused target, a
// failure in the middle and a failed compaction leave behind.
#include "CopyFixture.h"
#include "exchange/CopySteps.h"
#include "exchange/ExchangeFile.h"
#include "exchange/MarksExport.h"
#include "exchange/WebCopy.h"
#include "platform/Files.h"
#include "shell/ModuleState.h"

namespace {

using testing_support::sqlRows;

// Names the event table; with "_tor_atl" added it names the table of its entries.
const QString kVel = "velocidad_medio_fondo_fondo";

// The tables of every copy but the marks database.
const QStringList kCopyTables = {"Campo_a_Traves",
                                 "Campo_a_Traves_tor_atl",
                                 "atleta",
                                 "combinadas_tor_atl",
                                 "dudaz2018",
                                 "lanzamiento",
                                 "lanzamiento_tor_atl",
                                 "marathon",
                                 "marathon_tor_atl",
                                 "marcha",
                                 "marcha_tor_atl",
                                 "obstaculo",
                                 "obstaculo_tor_atl",
                                 "posta",
                                 "posta_tor_atl",
                                 "prueba_de_calle",
                                 "prueba_de_calle_tor_atl",
                                 "salto",
                                 "salto_tor_atl",
                                 "torneo",
                                 "velocidad_medio_fondo_fondo",
                                 "velocidad_medio_fondo_fondo_tor_atl"};

// Supplies the two kinds of choice the send accepts and flattens a copy's rows into single lists,
// so that one comparison shows both what is missing and what is too much.
class ReducedCopiesTest : public testing_support::CopyTest {
protected:
    // mode is not set, so this relies on the choice being by date unless told otherwise. Both ends
    // of the range are given as days that belong to it.
    exchange::SendChoice march() const
    {
        exchange::SendChoice c;
        c.first = QDate(2026, 3, 1);
        c.last = QDate(2026, 3, 31);
        return c;
    }
    // The dates stay unset, since this mode goes by the key alone.
    static exchange::SendChoice one(const QString& key)
    {
        exchange::SendChoice c;
        c.mode = exchange::SendChoice::ByTournament;
        c.idTor = key;
        return c;
    }

    // Every event row of the copy, "table|id_pru".
    static QStringList events(const QString& file)
    {
        // The lines follow the order of this table list and then the key, and the expected lists
        // must be written in the same order. section() cuts off the constant that keysOf() was
        // given as second column.
        QStringList all;
        for (const QString t : {"Campo_a_Traves", "lanzamiento", "marathon", "marcha", "obstaculo",
                                "posta", "prueba_de_calle", "salto", "velocidad_medio_fondo_fondo"})
            for (const QString& key : keysOf(file, t, "id_pru, 1"))
                all << t + '|' + key.section('|', 0, 0);
        return all;
    }
    // Every entry of single athletes, "table|id_pru|id_atl|id_tor|marca".
    static QStringList entries(const QString& file)
    {
        // The relay's entries are not here, because that table has id_atl_1 to id_atl_5 in place
        // of id_atl; the tests read it separately.
        QStringList all;
        for (const QString t :
             {"Campo_a_Traves_tor_atl", "combinadas_tor_atl", "lanzamiento_tor_atl",
              "marathon_tor_atl", "marcha_tor_atl", "obstaculo_tor_atl", "prueba_de_calle_tor_atl",
              "salto_tor_atl", "velocidad_medio_fondo_fondo_tor_atl"})
            for (const QString& row : keysOf(file, t, "id_pru, id_atl, id_tor, marca"))
                all << t + '|' + row;
        return all;
    }

    QTemporaryDir user;
};

} // namespace

TEST_F(ReducedCopiesTest, ByDateSendsWhatStartsAndEndsInTheRangeWithItsEntriesAndAthletes)
{
    const QString file = userPath(user, "marzo.db");
    QStringList status;
    const auto outcome =
        exchange::buildExchangeFile(march(), file, [&status](const QString& s) { status << s; });
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    // Success and a failed compaction are reported apart, so an outcome that is ok still has to be
    // asked about this.
    EXPECT_FALSE(outcome.compactionFailure);

    EXPECT_EQ(tablesOf(file), kCopyTables);
    // The exchange file carries no index at all, not even one that SQLite would make by itself for
    // a key.
    EXPECT_EQ(indexesOf(file), QStringList());
    // Started on 5 March (not read as 3 May), the pseudo-tournament too; not what starts
    // before or ends after, which text comparison would have taken.
    EXPECT_EQ(keysOf(file, "torneo", "id_tor, vivo"),
              (QStringList{"35|S", "CBA_26|S", "MZA-26|S"}));
    // Neither the 200 metres nor the marathon of CBA_26 has entries, and a choice by date leaves
    // out both.
    EXPECT_EQ(events(file),
              (QStringList{"lanzamiento|MZA-26-F-Bala-Final_A", "posta|CBA_26-M-4x100-Final_A",
                           "salto|35-M-Largo-Final_A", kVel + "|CBA_26-M-100-Final_A",
                           kVel + "|CBA_26-M-Decatlon-100-Final_A"}));
    // The first row shows a Null mark kept as Null and the last an empty mark kept empty. Marks
    // that are no times, DNF and DQ, come along as well.
    EXPECT_EQ(entries(file),
              (QStringList{"combinadas_tor_atl|CBA_26-M-Decatlon|ARG-1|CBA_26|<null>",
                           "lanzamiento_tor_atl|MZA-26-F-Bala-Final_A|ARG-2|MZA-26|DQ",
                           "salto_tor_atl|35-M-Largo-Final_A|ARG-9|35|7.10",
                           kVel + "_tor_atl|CBA_26-M-100-Final_A|ARG-1|CBA_26|10.55",
                           kVel + "_tor_atl|CBA_26-M-100-Final_A|ARG-2|CBA_26|DNF",
                           kVel + "_tor_atl|CBA_26-M-Decatlon-100-Final_A|ARG-1|CBA_26|"}));
    // The relay's mark "0" is kept as stored, and the fifth member's column is filled.
    EXPECT_EQ(keysOf(file, "posta_tor_atl", "id_pru, id_atl_1, id_atl_5, Nombre, marca"),
              QStringList{"CBA_26-M-4x100-Final_A|ARG-3|ARG-7|Posta A|0"});
    // The fifth relay member comes along: no relay names an athlete the file lacks.
    EXPECT_EQ(
        keysOf(file, "atleta", "id_atl, nombre"),
        (QStringList{"ARG-1|Atleta 1", "ARG-2|Atleta 2", "ARG-3|Atleta 3", "ARG-4|Atleta 4",
                     "ARG-5|Atleta 5", "ARG-6|Atleta 6", "ARG-7|Atleta 7", "ARG-9|Atleta 9"}));
    EXPECT_EQ(keysOf(file, "dudaz2018", "nombre, marca, puntos"),
              (QStringList{"600-F|1:45.0|650", "JABALINA-M|45.00|700"}));
    expectSoundCopy(file);

    // 57 messages in all: the total, then a count from 1 to 55, then an empty text. The count ends
    // at 55 although the total reads 60, so the loop's limit must not be taken from the total.
    QStringList expected{"DE 60"};
    for (int n = 1; n <= 55; ++n)
        expected << QStringLiteral(" %1 - 60").arg(n);
    expected << QString();
    EXPECT_EQ(status, expected);
    // The working database is only read.
    EXPECT_EQ(count("torneo", "vivo IS NOT NULL"), 0);
    // The one row of the log is still alone, so the send neither cleared the table nor wrote to
    // it.
    EXPECT_EQ(count("Visor"), 1);
}

TEST_F(ReducedCopiesTest, OneTournamentTakesItsMarathonsWithoutEntriesAndNoLookAlikeKey)
{
    const QString file = userPath(user, "copa.db");
    ASSERT_TRUE(exchange::buildExchangeFile(one("CBA_26"), file).ok);
    // CBAX26 would match CBA_26 if the key were used as a LIKE pattern, where "_" stands for one
    // character.
    EXPECT_EQ(keysOf(file, "torneo", "id_tor, vivo"), QStringList{"CBA_26|S"});
    // Here the marathon without entries is kept, unlike in the choice by date, while the 200
    // metres without entries is still left out.
    EXPECT_EQ(
        events(file),
        (QStringList{"marathon|CBA_26-M-Maraton-Final_A", "posta|CBA_26-M-4x100-Final_A",
                     kVel + "|CBA_26-M-100-Final_A", kVel + "|CBA_26-M-Decatlon-100-Final_A"}));
    // ARG-1 and ARG-2 come from the 100 metres, ARG-3 to ARG-7 from the relay. ARG-8, entered only
    // in other tournaments, must not appear.
    EXPECT_EQ(
        keysOf(file, "atleta", "id_atl, 1"),
        (QStringList{"ARG-1|1", "ARG-2|1", "ARG-3|1", "ARG-4|1", "ARG-5|1", "ARG-6|1", "ARG-7|1"}));
    expectSoundCopy(file);

    // A tournament with no event at all: its row and empty tables.
    ASSERT_TRUE(exchange::buildExchangeFile(one("SJN-26"), file).ok);
    // Chosen by its key, SJN-26 is sent although it ends in April. The same path is used again, so
    // rows left from CBA_26 would show up here.
    EXPECT_EQ(keysOf(file, "torneo", "id_tor, vivo"), QStringList{"SJN-26|S"});
    // The walk and its one athlete, ARG-8, are the whole content besides the tournament's own row.
    EXPECT_EQ(events(file), QStringList{"marcha|SJN-26-M-20km-Final_A"});
    EXPECT_EQ(keysOf(file, "atleta", "id_atl, 1"), QStringList{"ARG-8|1"});
}

TEST_F(ReducedCopiesTest, TheWebCopyHoldsEveryEventOfItsTournamentTheAthleteIdAndTheWebIndexes)
{
    QStringList status;
    const auto outcome = exchange::buildWebCopy(exchange::WebScope::Tournament, "CBA_26",
                                                [&status](const QString& s) { status << s; });
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    // No path is passed for the web copy; it is written under a fixed name in the program's data
    // folder.
    const QString file = shell::dataFile(platform::files::kWebCopy);
    // The last, empty message comes after the indexes are made.
    EXPECT_EQ(status, (QStringList{"DUPLICANDO BASE DE DATOS", "Generando..", "CREANDO INDICES",
                                   QString()}));
    EXPECT_EQ(tablesOf(file), kCopyTables);
    EXPECT_EQ(keysOf(file, "torneo", "id_tor, vivo"), QStringList{"CBA_26|S"});
    // With or without entries; "CBAX26" is another tournament although "_" would match it
    // in a pattern.
    EXPECT_EQ(events(file),
              (QStringList{"marathon|CBA_26-M-Maraton-Final_A", "posta|CBA_26-M-4x100-Final_A",
                           kVel + "|CBA_26-M-100-Final_A", kVel + "|CBA_26-M-200-Final_A",
                           kVel + "|CBA_26-M-Decatlon-100-Final_A"}));
    // Id repeats id_atl for each athlete. Only the athletes of this tournament are taken, as in
    // the exchange file.
    EXPECT_EQ(keysOf(file, "atleta", "id_atl, Id"),
              (QStringList{"ARG-1|ARG-1", "ARG-2|ARG-2", "ARG-3|ARG-3", "ARG-4|ARG-4",
                           "ARG-5|ARG-5", "ARG-6|ARG-6", "ARG-7|ARG-7"}));
    // The list is built in the order in which the indexes are expected to be made, since
    // indexesOf() reads them in that order.
    QStringList indexes;
    for (const char* t : {"Campo_a_Traves", "lanzamiento", "marathon", "marcha", "obstaculo",
                          "posta", "prueba_de_calle", "salto", "velocidad_medio_fondo_fondo"}) {
        // For "salto" this gives idx_web_prueba_salto, idx_web_prueba_salto_tor_atl and, below,
        // idx_web_atleta_salto_tor_atl.
        const QString events = t, entries = events + "_tor_atl";
        indexes << "idx_web_prueba_" + events + ':' + events
                << "idx_web_prueba_" + entries + ':' + entries;
        // A relay entry has no id_atl, so it gets one index for each of the first four members and
        // none for the fifth.
        if (events == "posta")
            indexes << "idx_web_atleta_1:posta_tor_atl"
                    << "idx_web_atleta_2:posta_tor_atl"
                    << "idx_web_atleta_3:posta_tor_atl"
                    << "idx_web_atleta_4:posta_tor_atl";
        else
            indexes << "idx_web_atleta_" + entries + ':' + entries;
    }
    // Each prepend goes to the front, so the second one, on id_atl, ends up first and this one
    // second.
    indexes.prepend("idx_web_atleta_pais_nombre:atleta");
    indexes.prepend("idx_web_atleta_id_atl:atleta");
    // The combined events have a table of entries but none of events, so they stand outside the
    // loop and come last.
    indexes << "idx_web_prueba_combinadas_tor_atl:combinadas_tor_atl"
            << "idx_web_atleta_combinadas_tor_atl:combinadas_tor_atl";
    EXPECT_EQ(indexesOf(file), indexes);
    // The flag tells the check to expect the added Id column in atleta.
    expectSoundCopy(file, true);
}

TEST_F(ReducedCopiesTest, WebScopeOfEveryRealTournamentKeepsOnlyEventsWithEntries)
{
    // The key is left empty, as this scope takes many tournaments and not a named one.
    ASSERT_TRUE(exchange::buildWebCopy(exchange::WebScope::RealTournaments, {}).ok);
    const QString file = shell::dataFile(platform::files::kWebCopy);
    // Tournament 35, the only one stored with "-" instead of "X", is missing. CBA_26 stands before
    // CBAX26, which fits a NOCASE key: there X counts as x, after "_", while byte order would put
    // X first.
    EXPECT_EQ(
        keysOf(file, "torneo", "id_tor, vivo"),
        (QStringList{"CBA_26|S", "CBAX26|S", "DIC-24|S", "MZA-26|S", "ROS-25|S", "SJN-26|S"}));
    // In this scope an event needs an entry to be kept, so the 200 metres and the marathon of
    // CBA_26 are gone, although the copy of that single tournament holds them.
    EXPECT_EQ(
        events(file),
        (QStringList{"Campo_a_Traves|ROS-25-F-8km-Final_A", "lanzamiento|MZA-26-F-Bala-Final_A",
                     "marcha|SJN-26-M-20km-Final_A", "obstaculo|DIC-24-M-3000-Final_A",
                     "posta|CBA_26-M-4x100-Final_A", kVel + "|CBA_26-M-100-Final_A",
                     kVel + "|CBA_26-M-Decatlon-100-Final_A", kVel + "|CBAX26-M-100-Final_A"}));
    // All but the athlete of the hand-entered mark and the one entered nowhere.
    EXPECT_EQ(keysOf(file, "atleta", "id_atl, Id"),
              (QStringList{"ARG-1|ARG-1", "ARG-2|ARG-2", "ARG-3|ARG-3", "ARG-4|ARG-4",
                           "ARG-5|ARG-5", "ARG-6|ARG-6", "ARG-7|ARG-7", "ARG-8|ARG-8"}));
    // The rows are checked with the added Id here too, since both scopes give atleta that column.
    expectSoundCopy(file, true);
}

TEST_F(ReducedCopiesTest, TheMarksDatabaseKeepsTournamentsStartingIn2025Or2026WithoutAthletes)
{
    QStringList status;
    ASSERT_TRUE(exchange::buildMarksDatabase([&status](const QString& s) { status << s; }).ok);
    const QString file = shell::dataFile(platform::files::kMarksDatabase);
    // The last message is the text of success, where the web copy ends with an empty one.
    EXPECT_EQ(status, (QStringList{"DUPLICANDO BASE DE DATOS", "Generando..",
                                   "LA BASE DE DATOS DE MARCAS SE HA CREADO CORRECTAMENTE"}));
    // The list is copied and only atleta removed, so a table added to the common list is expected
    // here as well.
    QStringList tables = kCopyTables;
    tables.removeOne("atleta");
    EXPECT_EQ(tablesOf(file), tables);
    // Starting in December 2024 and ending in 2025 is left out; no vivo is set.
    EXPECT_EQ(keysOf(file, "torneo", "id_tor, vivo"),
              (QStringList{"35|<null>", "CBA_26|<null>", "CBAX26|<null>", "MZA-26|<null>",
                           "ROS-25|<null>", "SJN-26|<null>"}));
    // One event each from cross-country, throws, walks, relays and jumps, and three from the track
    // table: the 100 metres of CBA_26 and of CBAX26 and the one within the decathlon.
    EXPECT_EQ(events(file).size(), 8);
    EXPECT_FALSE(events(file).contains("obstaculo|DIC-24-M-3000-Final_A"));
    EXPECT_FALSE(events(file).contains(kVel + "|CBA_26-M-200-Final_A"));
    // The relay keeps its athletes' keys although this file has no athlete table to look them up
    // in.
    EXPECT_EQ(keysOf(file, "posta_tor_atl", "id_atl_1, id_atl_5"), QStringList{"ARG-3|ARG-7"});
    expectSoundCopy(file);
}

TEST_F(ReducedCopiesTest, TwoRunsGiveTheSameFileAndAnEarlierOneIsReplaced)
{
    // Both runs write to the same path, so the second has to replace a file that is already there.
    const QString file = userPath(user, "dos.db");
    ASSERT_TRUE(exchange::buildExchangeFile(march(), file).ok);
    QFile first(file);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray bytes = first.readAll();
    // Closed before the second run, because an open handle can keep a file from being replaced on
    // some systems.
    first.close();
    ASSERT_TRUE(exchange::buildExchangeFile(march(), file).ok);
    QFile second(file);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    // Equal bytes ask more than equal rows: the order of writing must be the same too, and nothing
    // that changes from run to run, such as the time, may be stored.
    EXPECT_EQ(second.readAll(), bytes);
}

TEST_F(ReducedCopiesTest, TheWorkingDatabaseItsJournalAndItsBackupsAreNeverATarget)
{
    const QString live = platform::Database::filePath();
    // The last entry goes up one folder and down again, so it differs as text but names the same
    // file; it needs the data folder to be called base_de_datos. A comparison of plain texts would
    // let it through.
    const QStringList refused = {live, live + "-wal", shell::dataFile(platform::files::kExitBackup),
                                 shell::dataFile(platform::files::kBackup),
                                 // The same file by another way of writing its path.
                                 QFileInfo(live).absolutePath() + "/../base_de_datos/" +
                                     QFileInfo(live).fileName()};
    // Taken before the first attempt and compared after the last, so a change made by any of the
    // refused targets shows.
    const QStringList before = snapshot();
    for (const QString& target : refused) {
        const auto outcome = exchange::buildExchangeFile(march(), target);
        EXPECT_FALSE(outcome.ok) << target.toStdString();
        EXPECT_TRUE(exchange::refusedTarget(target)) << target.toStdString();
        // The refusal has to come before writing begins, so not even the temporary file may
        // appear.
        EXPECT_FALSE(QFile::exists(target + ".part"));
    }
    // The exit backup did not exist before, and a refused send must not create it.
    EXPECT_FALSE(QFile::exists(shell::dataFile(platform::files::kExitBackup)));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(count("Visor"), 1);
    // The counterpart: a path in the user's own folder is accepted, so the refusal does not simply
    // catch everything.
    EXPECT_FALSE(exchange::refusedTarget(userPath(user, "base_competencia.db")));
}

TEST_F(ReducedCopiesTest, AFailureInTheMiddleLeavesNoFileAndTheEarlierCopyAsItWas)
{
    const QString file = userPath(user, "marzo.db");
    ASSERT_TRUE(exchange::buildExchangeFile(march(), file).ok);
    // Three tournaments from the March choice. The failing run below asks for CBA_26 alone, so if
    // its file had taken the place of this one, a single row would be read.
    const QStringList earlier = keysOf(file, "torneo", "id_tor, vivo");

    // A working file without one of the tables the steps reduce: the copy stops at it,
    // after the tables before it were filled.
    exec("DROP TABLE salto");
    const auto outcome = exchange::buildExchangeFile(one("CBA_26"), file);
    EXPECT_FALSE(outcome.ok);
    // The message has to name the table at which the copy stopped.
    EXPECT_TRUE(outcome.error.contains("salto")) << outcome.error.toStdString();
    EXPECT_EQ(keysOf(file, "torneo", "id_tor, vivo"), earlier);
    // Only the earlier copy is in the folder, so the unfinished ".part" file was removed.
    EXPECT_EQ(QDir(user.path()).entryList(QDir::Files), QStringList{"marzo.db"});

    // A web index that cannot be made names its table.
    const auto web = exchange::buildWebCopy(exchange::WebScope::Tournament, "CBA_26");
    // salto is still dropped, so the web copy fails as well. With no earlier web copy to keep,
    // neither the file nor its ".part" may exist.
    EXPECT_FALSE(web.ok);
    EXPECT_FALSE(QFile::exists(shell::dataFile(platform::files::kWebCopy)));
    EXPECT_FALSE(QFile::exists(shell::dataFile(platform::files::kWebCopy) + ".part"));
}

// "Enviar" tells why it wrote nothing in the interface language, the path put in after the
// look-up.
TEST_F(ReducedCopiesTest, ATargetThatCannotBeWrittenIsToldInTheInterfaceLanguage)
{
    // Set before the send, since the message is looked up in the language current at that time.
    shell::mod().Idioma_Actual = "Ingles";
    // An ordinary file where the path below needs a folder, so creating the folder must fail.
    QFile plain(userPath(user, "archivo"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString underAFile = userPath(user, "archivo/carpeta/marzo.db");
    // The whole message is compared here, as it holds nothing that depends on the system except
    // the path.
    EXPECT_EQ(exchange::buildExchangeFile(march(), underAFile).error,
              "the folder " + QFileInfo(underAFile).absolutePath() + " could not be created");

    // A folder of that name, not empty, stands where the copy should take its name.
    const QString taken = userPath(user, "tomado.db");
    // Making the inner folder also makes "tomado.db" a folder with something in it, which a file
    // cannot replace by taking its name.
    ASSERT_TRUE(QDir().mkpath(taken + "/dentro"));
    const QString error = exchange::buildExchangeFile(march(), taken).error;
    // Only the beginning is compared, because the reason after the colon comes from elsewhere.
    EXPECT_TRUE(error.startsWith("the file " + taken + " could not be written: "))
        << error.toStdString();
    // The copy itself could be written and only the last step failed, so the temporary file has to
    // be cleaned up at that point too.
    EXPECT_FALSE(QFile::exists(taken + ".part"));
}

TEST_F(ReducedCopiesTest, AFailedWebIndexIsToldWithItsTable)
{
    // The plan is fetched and altered before it is run, so the copy is the usual one except for an
    // index on a table it does not contain.
    exchange::CopyPlan plan = exchange::webCopyPlan(exchange::WebScope::Tournament, "CBA_26");
    plan.indexes.push_back({"idx_web_prueba_pruebas", "pruebas", {"id_pru"}});
    const QString file = userPath(user, "web.db");
    // The plan is run directly, because buildWebCopy() makes its own and would not take the
    // altered one.
    const auto outcome = exchange::buildReducedCopy(plan, file);
    EXPECT_FALSE(outcome.ok);
    // The text after this beginning gives the cause and is left out of the comparison.
    EXPECT_TRUE(
        outcome.error.startsWith("No se pudieron crear los indices en la tabla 'pruebas'. "))
        << outcome.error.toStdString();
    // The tables were already filled when the index failed, yet no copy is left: a failed index
    // undoes the whole file, unlike a failed compaction.
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(file + ".part"));
}

TEST_F(ReducedCopiesTest, AFailedCompactionLeavesTheWholeCopyInPlace)
{
    QString compacted;
    // Stands in for the real compaction and notes which file it was given. 13 is SQLite's code for
    // a full database or disk, and the text is the message that belongs to it.
    exchange::replaceCompaction([&compacted](const QString& part) {
        compacted = part;
        return std::pair{13, QStringLiteral("database or disk is full")};
    });
    const QString file = userPath(user, "marzo.db");
    const auto outcome = exchange::buildExchangeFile(march(), file);
    // The copy counts as made even though it could not be compacted; the failure is handed over
    // beside it.
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    ASSERT_TRUE(outcome.compactionFailure);
    EXPECT_EQ(outcome.compactionFailure->first, 13);
    // Compaction works on the temporary file, before that takes its final name, so a reader never
    // finds a half-compacted file under the real one.
    EXPECT_EQ(compacted, file + ".part");
    EXPECT_EQ(keysOf(file, "torneo", "id_tor, vivo"),
              (QStringList{"35|S", "CBA_26|S", "MZA-26|S"}));
    // Among other things this checks that the ".part" file was renamed despite the failure and not
    // left beside the copy.
    expectSoundCopy(file);

    // The answer is set before the notice is shown, because the box waits for one. The code and
    // the text of the pair appear on the second line, joined by a space.
    seams.onNext<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Error al compactar la base de datos");
        EXPECT_EQ(box.text(),
                  "Error al compactar la base de datos:\r\n13 database or disk is full");
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        return int(QMessageBox::Ok);
    });
    exchange::showCompactionFailure(*outcome.compactionFailure);
}
