// Where an athlete's key stands besides `atleta`: the check before a deletion, the key
// replacement and the merge of a duplicate, each all or nothing.
#include "AthletesFixture.h"

using namespace athletes;
using namespace athletes_test;

namespace {

// Stores athletes and entries in a test database, calls one operation on a key, and then counts in
// how many rows each key column holds that key. The merge tests compare keyCounts with a list of
// one number per column, so a skipped column shows up as a single wrong element. A refused call is
// judged by the same counts and by the athlete's own row still being there, which is how the
// all-or-nothing rule is checked.
class References : public AthletesTest {};

// One element per key column, so the length 17 has to follow athleteKeyColumns(); with another
// length every comparison with keyCounts would fail.
const QList<int> kOnce = QList<int>(17, 1);
const QList<int> kNowhere = QList<int>(17, 0);

} // namespace

TEST_F(References, ReferenceCheckSeesEveryKeyColumn)
{
    // Ties the hard-coded 17 of this file to the real column list: a key column added to the
    // program shows up here first.
    EXPECT_EQ(athleteKeyColumns().size(), 17u);
    EXPECT_EQ(*isAthleteReferenced("ARG-1"), false);
    // Only relay member 8; only a combined entry; a key in another letter case.
    execSql("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_8) "
            "VALUES ('P', 'T', 'X-1', 'ARG-8')");
    execSql("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor) VALUES ('C', 'ARG-C', 'T')");
    EXPECT_EQ(*isAthleteReferenced("ARG-8"), true);
    EXPECT_EQ(*isAthleteReferenced("ARG-C"), true);
    EXPECT_EQ(*isAthleteReferenced("arg-c"), true);
    // "ARG-" is the beginning of both stored keys, so this would turn true if the check compared
    // prefixes instead of whole keys.
    EXPECT_EQ(*isAthleteReferenced("ARG-"), false);
}

TEST_F(References, MergeMovesEveryEntryThenDeletesTheDuplicate)
{
    insertAthlete("ARG", "1", "Perez Juan");
    insertAthlete("ARG", "2", "Perez Juan Duplicado");
    enterEverywhere("ARG-2");
    enterEverywhere("ARG-1", "T0"); // the kept athlete's own entries, other tournament

    const MergeResult r = mergeAthletes("ARG-1", "arg-2");
    EXPECT_EQ(r.outcome, MergeOutcome::Merged) << r.failure.message().toStdString();
    // Two per column: the entry moved over from ARG-2 and the kept athlete's own one in T0. The
    // tournaments differ because two entries in one event would make the merge fail.
    EXPECT_EQ(keyCounts("ARG-1"), QList<int>(17, 2));
    EXPECT_EQ(keyCounts("ARG-2"), kNowhere);
    EXPECT_FALSE(scalar("SELECT 1 FROM atleta WHERE id_atl = 'ARG-2'"));
    EXPECT_TRUE(scalar("SELECT 1 FROM atleta WHERE id_atl = 'ARG-1'"));
}

TEST_F(References, MergeWithHimselfOrWithoutAthletesIsRefused)
{
    insertAthlete("ARG", "1", "Perez Juan");
    enterEverywhere("ARG-1");
    EXPECT_EQ(mergeAthletes("ARG-1", "arg-1").outcome, MergeOutcome::SameAthlete);
    EXPECT_EQ(mergeAthletes("ARG-1", "ARG-9").outcome, MergeOutcome::NoDuplicate);
    EXPECT_EQ(mergeAthletes("ARG-9", "ARG-1").outcome, MergeOutcome::NoKeptAthlete);
    EXPECT_TRUE(scalar("SELECT 1 FROM atleta WHERE id_atl = 'ARG-1'"));
    EXPECT_EQ(keyCounts("ARG-1"), kOnce);
}

TEST_F(References, AFailedMergeChangesNothing)
{
    insertAthlete("ARG", "1", "Perez Juan");
    insertAthlete("ARG", "2", "Perez Juan Duplicado");
    enterEverywhere("ARG-2");

    // Both keys entered in one event: moving would lose one of the two entries.
    execSql("INSERT INTO salto_tor_atl (id_pru, id_atl, id_tor) "
            "VALUES ('T1-salto_tor_atl', 'ARG-1', 'T1')");
    // ARG-2 already stands in the event T1-salto_tor_atl through enterEverywhere, so moving it
    // would put ARG-1 there twice; the event's id is what the conflict list reports.
    MergeResult r = mergeAthletes("ARG-1", "ARG-2");
    EXPECT_EQ(r.outcome, MergeOutcome::Failed);
    EXPECT_EQ(r.failure.conflicts, QStringList{"T1-salto_tor_atl"});
    EXPECT_TRUE(r.failure.message().contains("T1-salto_tor_atl"));
    EXPECT_EQ(keyCounts("ARG-2"), kOnce);
    EXPECT_TRUE(scalar("SELECT 1 FROM atleta WHERE id_atl = 'ARG-2'"));
    execSql("DELETE FROM salto_tor_atl WHERE id_atl = 'ARG-1'");

    // A write refused after the first tables were done: those are put back too.
    execSql("CREATE TRIGGER refuse BEFORE UPDATE ON combinadas_tor_atl "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // RAISE(ABORT) makes SQLite undo only the refused statement. The tables updated before it
    // return to ARG-2 only if the merge rolls back its whole transaction.
    r = mergeAthletes("ARG-1", "ARG-2");
    EXPECT_EQ(r.outcome, MergeOutcome::Failed);
    EXPECT_TRUE(r.failure.message().contains("refused")) << r.failure.message().toStdString();
    EXPECT_EQ(keyCounts("ARG-2"), kOnce);
    EXPECT_TRUE(scalar("SELECT 1 FROM atleta WHERE id_atl = 'ARG-2'"));
}

TEST_F(References, AnEmptyKeyNamesNoEntries)
{
    // Unfilled relay legs and entries without an athlete hold an empty key.
    execSql("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_2, id_atl_3, id_atl_4, "
            "id_atl_5, id_atl_6, id_atl_7, id_atl_8) "
            "VALUES ('T1-4x100', 'T1', 'X-1', 'X-2', 'X-3', 'X-4', '', '', '', '')");
    execSql("INSERT INTO salto_tor_atl (id_pru, id_atl, id_tor) VALUES ('T1-salto', '', 'T1')");
    execSql("INSERT INTO atleta (id_atl, nombre) VALUES ('', 'Sin Clave')");
    insertAthlete("ARG", "1", "Perez Juan");
    const QList<int> emptyKeys = keyCounts("");

    KeyChangeFailure failure;
    // An empty old key would match legs 5 to 8 of the team above and the jump entry, and hand them
    // to ARG-1.
    EXPECT_FALSE(replaceAthleteKey("", "ARG-1", &failure));
    EXPECT_EQ(failure.message(), QString::fromUtf8("la clave del atleta está vacía"));
    EXPECT_FALSE(replaceAthleteKey("ARG-1", "", &failure));
    const MergeResult merged = mergeAthletes("ARG-1", "");
    EXPECT_EQ(merged.outcome, MergeOutcome::Failed);
    EXPECT_EQ(merged.failure.message(), QString::fromUtf8("la clave del atleta está vacía"));

    EXPECT_EQ(keyCounts(""), emptyKeys);
    EXPECT_EQ(keyCounts("ARG-1"), kNowhere);
    EXPECT_TRUE(scalar("SELECT 1 FROM atleta WHERE id_atl = ''"));
}

TEST_F(References, OneAthleteNeverRunsTwoLegsOfATeam)
{
    insertAthlete("ARG", "1", "Perez Juan");
    insertAthlete("ARG", "2", "Perez Juan Duplicado");
    // Both keys in one team (legs 2 and 7); the duplicate alone in another.
    execSql("INSERT INTO posta_tor_atl (id_pru, id_tor, Nombre, id_atl_1, id_atl_2, id_atl_3, "
            "id_atl_4, id_atl_7) VALUES "
            "('T1-4x100', 'T1', '/Club Norte', 'X-1', 'ARG-1', 'X-3', 'X-4', 'arg-2'),"
            "('T1-4x400', 'T1', '', 'ARG-2', 'X-2', 'X-3', 'X-4', NULL)");
    // The ifnull is needed because joining a NULL leg gives NULL, and group_concat would then
    // leave the T1-4x400 team out of the text.
    const auto legs = [] {
        return scalar("SELECT group_concat(id_pru || ':' || id_atl_1 || id_atl_2 || "
                      "ifnull(id_atl_7, ''), ' ') FROM posta_tor_atl")
            ->toString();
    };
    const QString before = legs();

    const MergeResult merged = mergeAthletes("ARG-1", "ARG-2");
    EXPECT_EQ(merged.outcome, MergeOutcome::Failed);
    EXPECT_EQ(merged.failure.relayConflicts, QStringList{"T1-4x100 /Club Norte"});
    EXPECT_TRUE(merged.failure.message().contains("T1-4x100 /Club Norte"));
    KeyChangeFailure failure;
    EXPECT_FALSE(replaceAthleteKey("ARG-1", "ARG-2", &failure)) << "a re-keying likewise";
    EXPECT_EQ(failure.relayConflicts, QStringList{"T1-4x100 /Club Norte"});
    // T1-4x400 has no conflict of its own, yet it stays unchanged too: one conflicting team stops
    // the whole change.
    EXPECT_EQ(legs(), before);
    EXPECT_TRUE(scalar("SELECT 1 FROM atleta WHERE id_atl = 'ARG-2'"));

    // The same legs under another spelling of the key are no conflict.
    EXPECT_TRUE(replaceAthleteKey("ARG-2", "ARG-2", &failure)) << failure.message().toStdString();
    // Old and new key are equal when case is ignored, so leg 7 matches both; it must still count
    // as one leg.
    EXPECT_TRUE(replaceAthleteKey("arg-2", "ARG-2", &failure)) << failure.message().toStdString();
}
