// The exchange file the send writes, received by another installation: what one side
// writes the other merges back whole.
#include "CopyFixture.h"
#include "TournamentRows.h"
#include "exchange/ExchangeFile.h"
#include "maintenance/ForeignFile.h"
#include "maintenance/ReceivedMerge.h"
#include "tournaments/TournamentStore.h"

namespace {

using namespace testing_support;

class ReceiveSentFileTest : public CopyTest {
protected:
    static QByteArray fileBytes(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(ReceiveSentFileTest, ATournamentSentIsReceivedWholeByAnInstallationWithoutIt)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("CBA_26.db");
    exchange::SendChoice choice;
    choice.mode = exchange::SendChoice::ByTournament;
    choice.idTor = "CBA_26";
    const exchange::CopyOutcome built = exchange::buildExchangeFile(choice, file);
    ASSERT_TRUE(built.ok) << built.error.toStdString();

    // The receiving installation: the same athletes, but not the tournament.
    exec("UPDATE torneo SET vivo = 'S' WHERE id_tor = 'CBA_26'"); // as the file carries it
    const QStringList sent = tournamentRows("CBA_26");
    ASSERT_GT(sent.size(), 8);
    const QStringList othersBefore = sqlRows("SELECT id_tor FROM torneo ORDER BY 1");
    exec("DELETE FROM torneo WHERE id_tor = 'CBA_26'");
    for (const QString& t : tournaments::eventTables())
        exec(QStringLiteral("DELETE FROM %1 WHERE id_pru LIKE 'CBA!_26-%' ESCAPE '!'").arg(t));
    for (const QString& t : tournaments::entryTables())
        exec(QStringLiteral("DELETE FROM %1 WHERE id_tor = 'CBA_26'").arg(t));
    exec("DELETE FROM atleta WHERE id_atl = 'ARG-7'"); // the relay's fifth member
    const QByteArray before = fileBytes(file);

    const maintenance::ForeignFile inspected(file, maintenance::receivedFileNeeds());
    ASSERT_FALSE(inspected.refusal()) << inspected.refusal()->toStdString();
    const maintenance::MergeOutcome out = maintenance::mergeReceivedFile(file);
    ASSERT_EQ(out.status, maintenance::MergeOutcome::Merged) << out.error.toStdString();

    // The send leaves out events without entries (but marathons): the 200 metres stays home.
    QStringList expected = sent;
    expected.removeIf([](const QString& r) { return r.contains("CBA_26-M-200-Final_A|"); });
    ASSERT_EQ(expected.size(), sent.size() - 1);
    EXPECT_EQ(tournamentRows("CBA_26"), expected);
    EXPECT_EQ(sqlRows("SELECT id_tor FROM torneo ORDER BY 1"), othersBefore);
    EXPECT_EQ(sqlRows("SELECT id_atl FROM atleta WHERE id_atl = 'ARG-7'"), QStringList{"ARG-7"});
    for (const auto& c : out.counts)
        EXPECT_FALSE(c.missing) << c.table.toStdString();
    EXPECT_EQ(fileBytes(file), before);
}
