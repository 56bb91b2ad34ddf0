// A festival sheet's sub-event marks and the removal of the sub-events its rows did not
// name: which entries go, which stay, and a failure in the middle that removes nothing.
#include "combined/Register.h"
#include "entries/CombinedEntryHook.h"
#include "entries/EntriesFixture.h"
#include "entries/EntryService.h"
#include "shell/Translation.h"
#include "spreadsheets/FestivalMarks.h"

using namespace spreadsheets;
using testing_support::T;
using testing_support::T2;

namespace {

// Key of the festival entry itself. Its sub-events' keys extend it with a dash, so the filters
// below look for this text plus "-".
const QString kFestival = T + "-U14-F-Festithlon";

// Gives a key such as T-U14-F-Festithlon-80-Final_A, with no timing part, unlike the plain 100
// inserted in SetUp.
QString sub(const QString& name, const QString& festival = kFestival)
{
    return festival + u'-' + name + QStringLiteral("-Final_A");
}

class FestivalMarksTest : public testing_support::EntriesTest {
protected:
    void SetUp() override
    {
        EntriesTest::SetUp();
        combined::registerServices();
        // Both athletes get all twelve sub-events. A1's pentathlon and her festival in T2 are
        // neighbours that a removal for T must not touch.
        for (const char* key : {"A1", "A2"})
            enter(key, "Festithlon", "U14", T);
        enter("A1", "Pentathlon", "U14", T);
        enter("A1", "Festithlon", "U14", T2);
        // A result the results road wrote, without a seed mark.
        exec("INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_tor, id_atl, marca) "
             "VALUES (?, ?, 'A1', '13.10')",
             {T + "-U14-F-100-Electronico-Final_A", T});
    }
    void TearDown() override
    {
        entries::registerCombinedEntryWriter({});
        EntriesTest::TearDown();
    }

    // A failed ASSERT returns from this function only, so SetUp would go on to the next entry.
    static void enter(const QString& athlete, const QString& event, const QString& category,
                      const QString& tournament)
    {
        entries::EntryRequest r = request(event);
        r.event.tournament = tournament;
        r.event.category = category;
        r.athleteKey = athlete;
        r.age = "12";
        r.mark = "3000";
        r.bib.clear();
        r.tournamentCountry = "ARG";
        r.notices = false;
        const entries::EntryOutcome out = entries::Rut_CmdAgr(r);
        ASSERT_TRUE(out.written()) << shell::spanishTexts(out.notices).join(" / ").toStdString();
    }

    // Every sub-event entry of every entry table: key, athlete, tournament, seed mark.
    static QStringList entries()
    {
        QStringList all;
        for (const QString& table : festivalEntryTables())
            all << rows(QStringLiteral("SELECT id_pru, id_atl, id_tor, mejor_marca FROM %1 "
                                       "ORDER BY id_tor, id_atl, id_pru")
                            .arg(table));
        // Each query orders only its own table; the sort over all of them lets a test compare with
        // a list built in another order.
        all.sort();
        return all;
    }
    static QStringList without(QStringList all, const QString& athlete, const QString& festival)
    {
        all.removeIf([&](const QString& row) {
            // The bars make the athlete match a whole column: "|A1|" does not match an "A10".
            return row.startsWith(festival + u'-') && row.contains(u'|' + athlete + u'|');
        });
        return all;
    }
};

} // namespace

TEST_F(FestivalMarksTest, TheSheetsAthletesKeepTheSubEventsItNamedWithTheirMarks)
{
    const QStringList before = entries();
    ASSERT_EQ(before.filter(kFestival + "-").size(), 24) << "twelve sub-events each";

    FestivalSheet sheet(T);
    QString error;
    ASSERT_EQ(sheet.writeMark("A1", sub("80"), "11.20", &error), 1) << error.toStdString();
    // "largo" finds the entry stored as "Largo", whose spelling stays in the expected rows below.
    ASSERT_EQ(sheet.writeMark("A1", sub("largo"), "4.10", &error), 1);
    ASSERT_EQ(sheet.writeMark("A1", sub("Bala"), "", &error), 1) << "an empty cell";
    // A name that is no sub-event of the festival writes nothing, nor an athlete without one.
    ASSERT_EQ(sheet.writeMark("A1", sub("Posta 4x100"), "55.00", &error), 0);
    // Zero rows is not a failure, which would be nullopt. A9 still counts among the sheet's
    // athletes, though she has no entry to mark.
    ASSERT_EQ(sheet.writeMark("A9", sub("80"), "11.20", &error), 0);
    EXPECT_EQ(sheet.athletes(), (QStringList{"A1", "A9"}));

    const std::optional<int> removed = sheet.removeUnnamedSubEvents(&error);
    // A1's twelve less 80, Largo and Bala. The empty mark still names Bala, while the relay lowers
    // nothing.
    ASSERT_EQ(removed, 9) << error.toStdString();

    QStringList expected = without(before, "A1", kFestival);
    expected << sub("80") + "|A1|" + T + "|11.20" << sub("Largo") + "|A1|" + T + "|4.10"
             << sub("Bala") + "|A1|" + T + "|";
    expected.sort();
    EXPECT_EQ(entries(), expected)
        << "A2, the pentathlon, the other tournament's festival and the result stay";

    // Again: nothing more goes.
    EXPECT_EQ(sheet.removeUnnamedSubEvents(&error), 0);
}

TEST_F(FestivalMarksTest, AnEntryStoredWithoutAnyMarkGoesToo)
{
    // In SQL a Null equals nothing, not even an empty text, so a removal that compared marks could
    // pass over these rows.
    exec("UPDATE salto_tor_atl SET mejor_marca = NULL WHERE id_atl = 'A1'");
    FestivalSheet sheet(T);
    // Names the sub-event without writing a mark: the other eleven go and the 80 keeps its empty
    // one.
    sheet.name("A1", sub("80"));
    QString error;
    ASSERT_EQ(sheet.removeUnnamedSubEvents(&error), 11) << error.toStdString();
    EXPECT_EQ(entries().filter(kFestival + "-").filter("|A1|"),
              QStringList{sub("80") + "|A1|" + T + "|"});
}

TEST_F(FestivalMarksTest, AFailureInTheMiddleRemovesNothingAndSaysWhy)
{
    FestivalSheet sheet(T);
    QString error;
    ASSERT_EQ(sheet.writeMark("A1", sub("80"), "11.20", &error), 1);
    ASSERT_EQ(sheet.writeMark("A2", sub("1200"), "4.05.00", &error), 1);
    // Taken after the two marks, so the failed removal must leave them written and undo only its
    // own deletions.
    const QStringList before = state();
    // The throws are visited after the flat races, the hurdles and the jumps went.
    lockChanges("lanzamiento_tor_atl", "DELETE");
    // nullopt tells a failure from 0, which means there was nothing to remove.
    EXPECT_EQ(sheet.removeUnnamedSubEvents(&error), std::nullopt);
    EXPECT_TRUE(error.contains("tabla bloqueada")) << error.toStdString();
    EXPECT_EQ(state(), before);

    unlockChanges("lanzamiento_tor_atl", "DELETE");
    lockChanges("velocidad_medio_fondo_fondo_tor_atl", "UPDATE");
    EXPECT_EQ(sheet.writeMark("A1", sub("150"), "20.00", &error), std::nullopt);
    EXPECT_EQ(state(), before);
    // Were it named, a later removal would keep the 150 as if the sheet had marked it.
    EXPECT_FALSE(sheet.named("A1", sub("150"))) << "a mark not written names nothing";
}
