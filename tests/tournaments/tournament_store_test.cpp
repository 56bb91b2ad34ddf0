// The changes of many rows: key cascade, deletion, repair and team-code replacement.
#include "TournamentFixture.h"
#include "platform/db/Transaction.h"
#include "support/FormerKeySpaceRule.h"
#include "support/SqlRows.h"
#include "tournaments/TeamCodes.h"
#include "tournaments/TournamentStore.h"

#include <tuple>

using namespace tournaments;

namespace {

const QString K = "ARG-CBA-01/03/2024-03/03/2024-Nacional-Club- 1- 1- 0- 0- 0- 0- 0- 0- 0";
const QString K2 = "BRA-SAO-01/03/2024-03/03/2024-Nacional-Club- 1- 1- 0- 0- 0- 0- 0- 0- 0";
const QString NEW = "ARG-ROS-01/03/2024-03/03/2024-Nacional-Club- 1- 1- 0- 0- 0- 0- 0- 0- 0";

// One tournament with heats, a combined event with a sub-event, a relay, an event key
// written in other letter case, a stray entry of another tournament under its events,
// and a second tournament that nothing may touch.
class TournamentStoreTest : public testing_support::TournamentTest {
protected:
    void SetUp() override
    {
        TournamentTest::SetUp();
        insertTournament(K, "Copa", "Nacional", "01/03/2024");
        insertTournament(K2, "Trofeo", "Nacional", "01/03/2024", "SAO");
        for (const QString& key : {K, K2}) {
            for (const char* round : {"Serie_1", "Serie_2", "Final_A"})
                exec("INSERT INTO velocidad_medio_fondo_fondo (id_pru, ser_semi_final, nombre, "
                     "crono) "
                     "VALUES (?, ?, '100', 'Electronico')",
                     {key + "-Mayores-M-100-Electronico-" + round, QString::fromLatin1(round)});
            exec("INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_atl, id_tor, Club) "
                 "VALUES (?, 'A1', ?, 'CLU1'), (?, 'A1', ?, 'CLU1')",
                 {key + "-Mayores-M-100-Electronico-Serie_1", key,
                  key + "-Mayores-M-100-Electronico-Final_A", key});
            exec("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor, nombre, Club) "
                 "VALUES (?, 'A2', ?, 'Decathlon', 'CLU1')",
                 {key + "-U18-M-Decathlon", key});
            exec("INSERT INTO obstaculo (id_pru, nombre, crono, combinada) "
                 "VALUES (?, '110 C/V', 'Manual', 'Decathlon')",
                 {key + "-U18-M-Decathlon-110 C/V-Final_A"});
            exec("INSERT INTO obstaculo_tor_atl (id_pru, id_atl, id_tor) VALUES (?, 'A2', ?)",
                 {key + "-U18-M-Decathlon-110 C/V-Final_A", key});
            exec("INSERT INTO posta (id_pru, nombre, crono) VALUES (?, 'Posta 4x100', "
                 "'Electronico')",
                 {key + "-Mayores-M-Posta 4x100-Electronico-Final_A"});
            exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_2, id_atl_3, "
                 "id_atl_4, Club) VALUES (?, ?, 'A1', 'A2', 'A3', 'A4', 'CLU1')",
                 {key + "-Mayores-M-Posta 4x100-Electronico-Final_A", key});
        }
        // Event key of this tournament in other letter case.
        exec("INSERT INTO salto (id_pru, nombre) VALUES (?, 'Salto Alto')",
             {K.toLower() + "-Mayores-F-Salto Alto-Final_A"});
        // A stray entry: this tournament's event, another tournament's key.
        exec("INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_atl, id_tor) "
             "VALUES (?, 'A9', 'OTRO')",
             {K + "-Mayores-M-100-Electronico-Final_A"});
    }

    // The rows of the untouched second tournament.
    QStringList secondTournament()
    {
        QStringList rows;
        for (const QString& row : snapshot())
            if (row.contains(K2))
                rows << row;
        return rows;
    }
};

} // namespace

TEST_F(TournamentStoreTest, KeyCascadeCarriesTheNewKeyIntoEntriesAndEvents)
{
    const QStringList other = secondTournament();
    QString error;
    ASSERT_TRUE(renameTournamentKey(K, NEW, &error)) << error.toStdString();

    for (const QString& table : entryTables())
        EXPECT_EQ(count(table, "id_tor = ?", {K}), 0) << table.toStdString();
    EXPECT_EQ(count("velocidad_medio_fondo_fondo", "id_pru LIKE ? ESCAPE '\\'",
                    {NEW + "-Mayores-M-100-Electronico-%"}),
              3);
    EXPECT_EQ(count("velocidad_medio_fondo_fondo_tor_atl",
                    "id_tor = ? AND substr(id_pru, 1, ?) = ?", {NEW, NEW.size(), NEW}),
              2);
    EXPECT_EQ(
        value("SELECT id_pru FROM combinadas_tor_atl WHERE id_atl = 'A2' AND id_tor = ?", {NEW})
            .toString(),
        NEW + "-U18-M-Decathlon");
    EXPECT_EQ(count("obstaculo", "id_pru = ?", {NEW + "-U18-M-Decathlon-110 C/V-Final_A"}), 1);
    EXPECT_EQ(count("obstaculo_tor_atl", "id_pru = ? AND id_tor = ?",
                    {NEW + "-U18-M-Decathlon-110 C/V-Final_A", NEW}),
              1);
    // The relay team gets the new keys; its members stay.
    EXPECT_EQ(value("SELECT id_atl_1 || id_atl_2 || id_atl_3 || id_atl_4 FROM posta_tor_atl "
                    "WHERE id_tor = ? AND id_pru = ?",
                    {NEW, NEW + "-Mayores-M-Posta 4x100-Electronico-Final_A"})
                  .toString(),
              "A1A2A3A4");
    // The prefix is replaced whatever its letter case.
    EXPECT_EQ(value("SELECT id_pru FROM salto").toString(), NEW + "-Mayores-F-Salto Alto-Final_A");
    // An entry recorded under another tournament keeps its keys.
    EXPECT_EQ(value("SELECT id_pru FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_tor = 'OTRO'")
                  .toString(),
              K + "-Mayores-M-100-Electronico-Final_A");
    EXPECT_EQ(secondTournament(), other);
}

TEST_F(TournamentStoreTest, DeletionRemovesTheTournamentItsEventsAndItsEntries)
{
    const QStringList other = secondTournament();
    QString error;
    ASSERT_TRUE(deleteTournament(K, &error)) << error.toStdString();
    EXPECT_EQ(count("torneo", "id_tor = ?", {K}), 0);
    for (const QString& table : entryTables() + eventTables())
        EXPECT_EQ(count(table, "substr(id_pru, 1, ?) = ? OR id_tor = ?", {K.size(), K, K}), 0)
            << table.toStdString();
    EXPECT_EQ(count("salto"), 0) << "the key in other letter case is the same tournament";
    // The stray entry pointed to a deleted event: it goes too.
    EXPECT_EQ(count("velocidad_medio_fondo_fondo_tor_atl", "id_tor = 'OTRO'"), 0);
    EXPECT_EQ(secondTournament(), other);
    EXPECT_EQ(count("torneo"), 1);
}

TEST_F(TournamentStoreTest, RepairAlignsEntriesWithTheKeyAndTimingWithEventKeys)
{
    exec("INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_atl, id_tor) VALUES "
         "(?, 'A5', ?), (?, 'A6', NULL)",
         {K + "-Mayores-M-100-Electronico-Serie_2", K.toLower(),
          K + "-Mayores-M-100-Electronico-Serie_2"});
    exec("INSERT INTO marcha (id_pru, crono) VALUES (?, 'Electronico'), (?, 'Manual'), (?, "
         "'Manual'), "
         "(?, NULL)",
         {K + "-Mayores-M-Marcha 20 Km-Manual-Final_A", K + "-Mayores-F-Marcha 10 Km-Final_A",
          K + "-Mayores-M-Marcha 5 Km-MANUAL-Electronico-Final_A",
          K + "-U20-M-Marcha-Electronico"});
    exec("UPDATE posta SET crono = 'Manual' WHERE substr(id_pru, 1, 3) = 'ARG'");
    const QStringList other = secondTournament();

    QString error;
    ASSERT_TRUE(repairTournamentRows(K, &error)) << error.toStdString();
    EXPECT_EQ(count("velocidad_medio_fondo_fondo_tor_atl", "id_tor = 'OTRO'"), 0);
    // Another letter case is the same tournament: kept, and given the exact key.
    EXPECT_EQ(value("SELECT id_tor FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_atl = 'A5'")
                  .toString(),
              K);
    EXPECT_EQ(value("SELECT id_tor FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_atl = 'A6'")
                  .toString(),
              K);
    EXPECT_EQ(value("SELECT group_concat(ifnull(crono, '<null>'), ',') FROM "
                    "(SELECT crono FROM marcha ORDER BY rowid)")
                  .toString(),
              "Manual,Manual,Electronico,Electronico");
    EXPECT_EQ(value("SELECT crono FROM posta WHERE substr(id_pru, 1, 3) = 'ARG'").toString(),
              "Electronico");
    EXPECT_EQ(secondTournament(), other);

    // A second run changes nothing.
    const QStringList once = snapshot();
    ASSERT_TRUE(repairTournamentRows(K, &error));
    EXPECT_EQ(snapshot(), once);
}

TEST_F(TournamentStoreTest, AFailureLeavesEverythingAsItWasAndEmptyKeysAreRefused)
{
    const QStringList before = snapshot();
    lockTable("posta"); // the walks reach the relays after other tables have changed
    QString error;
    EXPECT_FALSE(renameTournamentKey(K, NEW, &error));
    EXPECT_TRUE(error.contains("bloqueada")) << error.toStdString();
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(deleteTournament(K, &error));
    EXPECT_EQ(snapshot(), before);

    lockTable("posta_tor_atl");
    EXPECT_FALSE(repairTournamentRows(K, &error));
    EXPECT_EQ(snapshot(), before);

    // A new key that makes an event key longer than any writer stores changes nothing.
    const QString longKey = K + QString(250 - K.size(), u'x');
    EXPECT_FALSE(renameTournamentKey(K, longKey, &error));
    EXPECT_TRUE(error.startsWith(QString::fromUtf8("La clave de la prueba ") + longKey))
        << error.toStdString();
    EXPECT_EQ(snapshot(), before);

    // An empty key would match every row.
    EXPECT_FALSE(renameTournamentKey("", NEW, &error));
    EXPECT_FALSE(deleteTournament("", &error));
    EXPECT_FALSE(repairTournamentRows("", &error));
    EXPECT_EQ(snapshot(), before);
}

// The repair's reasons stand inside its notices: each is worded in the interface language,
// the table's name put in after the look-up.
TEST_F(TournamentStoreTest, TheRepairsReasonsAreInTheInterfaceLanguage)
{
    lockTable("posta_tor_atl");
    const std::tuple<const char*, const char*, const char*> reasons[] = {
        {"Español", "la base de datos no aceptó el cambio en la tabla posta_tor_atl",
         "la clave del torneo está vacía"},
        {"Ingles", "the database did not accept the change in the table posta_tor_atl",
         "the competition's key is empty"},
        {"Portugues", "o banco de dados não aceitou a alteração na tabela posta_tor_atl",
         "a chave da competição está vazia"},
    };
    for (const auto& [language, refused, emptyKey] : reasons) {
        shell::mod().Idioma_Actual = QString::fromUtf8(language);
        QString error;
        EXPECT_FALSE(repairTournamentRows(K, &error));
        EXPECT_EQ(error, QString::fromUtf8(refused)) << language;
        EXPECT_FALSE(repairTournamentRows("", &error));
        EXPECT_EQ(error, QString::fromUtf8(emptyKey)) << language;
    }
}

TEST_F(TournamentStoreTest, TheChangesOfOneTournamentNeverReachTheRowsOfAKeyThatBeginsWithIt)
{
    // A stored key that is this one and "-" and more (its rows lie inside this key's
    // space), one that is this key followed by a letter, and a hand-entered mark's event
    // (its key is the pseudo-tournament's own) whose number begins like another's.
    for (const QString& other : {K + "-Bis", K + "X"}) {
        insertTournament(other, "Vecino", "Nacional", "01/03/2024");
        exec("INSERT INTO salto (id_pru, nombre) VALUES (?, 'Largo')",
             {other + "-Mayores-M-Largo-Final_A"});
        exec("INSERT INTO salto_tor_atl (id_pru, id_atl, id_tor, marca) VALUES (?, 'A7', ?, "
             "'7.01')",
             {other + "-Mayores-M-Largo-Final_A", other});
        // An entry of the neighbour recorded under this tournament: the neighbour's stray.
        exec("INSERT INTO salto_tor_atl (id_pru, id_atl, id_tor, marca) VALUES (?, 'A8', ?, "
             "'6.50')",
             {other + "-Mayores-M-Largo-Final_A", other + "-Otro"});
    }
    const auto neighbours = [] {
        QStringList rows;
        for (const QString& row : snapshot())
            if (row.contains(K + "-Bis") || row.contains(K + "X"))
                rows << row;
        return rows;
    };
    const QStringList before = neighbours();
    ASSERT_EQ(before.size(), 8);
    QString error;
    ASSERT_TRUE(repairTournamentRows(K, &error)) << error.toStdString();
    EXPECT_EQ(neighbours(), before);
    ASSERT_TRUE(renameTournamentKey(K, NEW, &error)) << error.toStdString();
    EXPECT_EQ(neighbours(), before);
    ASSERT_TRUE(renameTournamentKey(NEW, K, &error)) << error.toStdString();
    ASSERT_TRUE(deleteTournament(K, &error)) << error.toStdString();
    EXPECT_EQ(neighbours(), before);
    EXPECT_EQ(count("velocidad_medio_fondo_fondo", "id_pru LIKE 'ARG-%'"), 0);

    // Hand-entered marks: pseudo-tournament "3" owns the event "3", not "35".
    insertTournament("3", "Marca", "Nacional", "01/03/2024", "CBA", {}, "-");
    insertTournament("35", "Marca", "Nacional", "01/03/2024", "CBA", {}, "-");
    exec("INSERT INTO salto (id_pru, nombre) VALUES ('3', 'Largo'), ('35', 'Largo')");
    ASSERT_TRUE(deleteTournament("3", &error)) << error.toStdString();
    EXPECT_EQ(testing_support::sqlRows("SELECT id_pru FROM salto WHERE id_pru IN ('3', '35')"),
              QStringList{"35"});
}

TEST_F(TournamentStoreTest, RepairAndDeletionReachTheRowsTheFormerKeySpaceRuleReached)
{
    // Keys that begin with one another in both letter cases, a key and "-" alone, letters
    // outside ASCII, hand-entered marks' numbers; event keys on every border of their
    // spaces, each with entries under every key, another tournament's and none.
    const QStringList keys{"A", "A-Nacional", "a-nacional-B", "AX", "A-", "Ñu", "ñu-Local",
                           "3", "35"};
    for (const QString& key : keys)
        insertTournament(key, "Vecino", "Nacional", "01/03/2024", "CBA", {},
                         key.front().isDigit() ? "-" : "X");
    const QStringList events{"A",
                             "a",
                             "A-M-100-Electronico-Final_A",
                             "a-m-100-Manual-Serie_1",
                             "A-Nacional",
                             "a-NACIONAL",
                             "A-Nacional-M-100-Electronico",
                             "A-NACIONAL-F-200-Manual",
                             "A-Nacionales-M-Electronico",
                             "A-Nacional-B-M-Electronico",
                             "a-nacional-b",
                             "AX-M-Electronico",
                             "AB-Electronico",
                             "A-",
                             "A--M-Electronico",
                             "Ñu",
                             "ñU-M-Electronico",
                             "ÑU-LOCAL-M-Manual",
                             "ñu-local",
                             "3",
                             "35",
                             "3-Electronico",
                             "35-Manual"};
    QVariantList entryKeys{QVariant(), "OTRO"};
    for (const QString& key : keys)
        entryKeys << key;
    // An event table holds a key once whatever its letter case: the other case goes into
    // a second table.
    QStringList inFirst;
    int athlete = 0;
    for (const QString& event : events) {
        const QString table = inFirst.contains(event, Qt::CaseInsensitive) ? "obstaculo" : "marcha";
        if (table == "marcha")
            inFirst << event;
        exec(QStringLiteral("INSERT INTO %1 (id_pru, crono) VALUES (?, 'Otro')").arg(table),
             {event});
        for (const QVariant& tournament : entryKeys)
            for (const QString& entries :
                 {table + "_tor_atl", QStringLiteral("combinadas_tor_atl")})
                exec(QStringLiteral("INSERT INTO %1 (id_pru, id_atl, id_tor) VALUES (?, ?, ?)")
                         .arg(entries),
                     {event, QString::number(++athlete), tournament});
    }

    const auto outcome = [](const std::function<void()>& change) {
        platform::Transaction undo;
        change();
        const QStringList rows = snapshot();
        undo.rollback();
        return rows;
    };
    for (const QString& key : keys + QStringList{"a", "ñu", "ÑU-LOCAL", "A-NACIONAL-B"}) {
        SCOPED_TRACE(key.toStdString());
        const platform::SqlCondition own = testing_support::formerOwnRows(key);
        const QStringList repaired = outcome([&] {
            for (const QString& table : entryTables()) {
                exec(QStringLiteral("DELETE FROM %1 WHERE %2 AND id_tor <> ?").arg(table, own.sql),
                     own.params + QVariantList{key});
                exec(QStringLiteral("UPDATE %1 SET id_tor = ? WHERE %2").arg(table, own.sql),
                     QVariantList{key} + own.params);
            }
            for (const QString& table : timedEventTables())
                exec(QStringLiteral("UPDATE %1 SET crono = CASE WHEN instr(id_pru, 'Manual') THEN "
                                    "'Manual' WHEN instr(id_pru, 'Electronico') THEN "
                                    "'Electronico' ELSE crono END WHERE %2")
                         .arg(table, own.sql),
                     own.params);
        });
        EXPECT_EQ(outcome([&] { EXPECT_TRUE(repairTournamentRows(key)); }), repaired);

        const QStringList deleted = outcome([&] {
            for (const QString& table : entryTables())
                exec(QStringLiteral("DELETE FROM %1 WHERE id_tor = ? OR %2").arg(table, own.sql),
                     QVariantList{key} + own.params);
            for (const QString& table : eventTables())
                exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, own.sql), own.params);
            exec("DELETE FROM torneo WHERE id_tor = ?", {key});
        });
        EXPECT_EQ(outcome([&] { EXPECT_TRUE(deleteTournament(key)); }), deleted);
    }
}

TEST_F(TournamentStoreTest, TeamCodeReplacementTouchesOnlyItsOwnColumnAndTable)
{
    exec("INSERT INTO Club (Id_Clu, nombre) VALUES ('CLU1', 'Club Uno'), ('CLU2', 'Club Dos')");
    exec("INSERT INTO Asociacion (Id_Aso, nombre) VALUES ('CLU1', 'Asociacion homonima')");
    exec("INSERT INTO atleta (id_atl, nombre, Club, asociacion) VALUES ('A1', 'Ana', 'CLU1', "
         "'CLU1'), ('A2', 'Bea', 'CLU2', 'CLU1')");
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET asociacion = 'CLU1'");

    QString error;
    QList<std::pair<int, int>> progress;
    ASSERT_TRUE(replaceTeamCode(16, "CLU1", "clu9", &error, [&](int pos, int n) {
        progress << std::pair{pos, n};
    })) << error.toStdString();
    EXPECT_EQ(count("Club", "Id_Clu = 'clu9'"), 1);
    EXPECT_EQ(count("Club", "Id_Clu = 'CLU1'"), 0);
    EXPECT_EQ(value("SELECT Id_Aso FROM Asociacion").toString(), "CLU1");
    EXPECT_EQ(value("SELECT Club FROM atleta WHERE id_atl = 'A1'").toString(), "CLU9")
        << "a code typed in lower case is stored in capitals";
    EXPECT_EQ(value("SELECT Id_Clu FROM Club WHERE nombre = 'Club Uno'").toString(), "CLU9");
    EXPECT_EQ(count("atleta", "asociacion = 'CLU1'"), 2);
    for (const QString& table : entryTables())
        EXPECT_EQ(count(table, "Club = 'CLU1'"), 0) << table.toStdString();
    EXPECT_EQ(count("posta_tor_atl", "Club = 'clu9' AND id_atl_1 = 'A1'"), 2);
    EXPECT_EQ(count("velocidad_medio_fondo_fondo_tor_atl", "asociacion = 'CLU1'"), 5);
    // Each table counts its rows from 1: relays, flat races, combined events, athletes, clubs.
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.first(), (std::pair{1, 2}));
    EXPECT_EQ(std::count_if(progress.begin(), progress.end(), [](auto p) { return p.first == 1; }),
              5);

    // A code that another club holds is refused and nothing changes.
    const QStringList before = snapshot();
    EXPECT_FALSE(replaceTeamCode(16, "clu9", "CLU2", &error));
    EXPECT_TRUE(error.contains("CLU2"));
    EXPECT_EQ(snapshot(), before);
    // A failing table leaves everything as it was.
    lockTable("atleta");
    EXPECT_FALSE(replaceTeamCode(16, "clu9", "CLU7", &error));
    EXPECT_EQ(snapshot(), before);
    // Only the four team tables have codes to replace.
    EXPECT_FALSE(replaceTeamCode(27, "CBA", "COR", &error));
}
