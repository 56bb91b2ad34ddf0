// Where an athlete's key stands besides `atleta`: the check before a deletion, the key
// replacement and the merge of a duplicate, each all or nothing.
#include "AthletesFixture.h"

using namespace athletes;
using namespace athletes_test;

namespace {

class References : public AthletesTest {};

const QList<int> kOnce = QList<int>(17, 1);
const QList<int> kNowhere = QList<int>(17, 0);

} // namespace

TEST_F(References, ReferenceCheckSeesEveryKeyColumn)
{
    EXPECT_EQ(athleteKeyColumns().size(), 17u);
    EXPECT_EQ(*isAthleteReferenced("ARG-1"), false);
    // Only relay member 8; only a combined entry; a key in another letter case.
    execSql("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_8) "
            "VALUES ('P', 'T', 'X-1', 'ARG-8')");
    execSql("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor) VALUES ('C', 'ARG-C', 'T')");
    EXPECT_EQ(*isAthleteReferenced("ARG-8"), true);
    EXPECT_EQ(*isAthleteReferenced("ARG-C"), true);
    EXPECT_EQ(*isAthleteReferenced("arg-c"), true);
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
    r = mergeAthletes("ARG-1", "ARG-2");
    EXPECT_EQ(r.outcome, MergeOutcome::Failed);
    EXPECT_TRUE(r.failure.message().contains("refused")) << r.failure.message().toStdString();
    EXPECT_EQ(keyCounts("ARG-2"), kOnce);
    EXPECT_TRUE(scalar("SELECT 1 FROM atleta WHERE id_atl = 'ARG-2'"));
}
