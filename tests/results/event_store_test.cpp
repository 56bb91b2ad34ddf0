// What the results window stores with an event, on the database alone: the conditions of
// a heat (its row made when missing), the sequence flag, the combined-event detail and a
// sub-event's timing; each change all or nothing.
#include "ResultsFixture.h"

#include "entries/EntryRequest.h"
#include "platform/db/Database.h"
#include "results/EventConditions.h"
#include "results/EventFlags.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace results;
using testing_support::ResultsTest;

namespace {

// Must match what `heatRequest` describes: its event fields and round, joined by dashes, spell
// this key. The tests look up the created row by this text, so change both together.
const QString kHeat = "T-Mayores-M-100-Manual-Serie_3";

// Helpers read tables with plain SQL instead of the functions under test, so an expectation sees
// what was really stored.
class EventStoreTest : public ResultsTest {
protected:
    // The named columns of the row of `key` in `table`, "<null>" for a Null.
    static QStringList row(const QString& table, const QString& key, const QString& columns)
    {
        // Table and column names cannot be bound as SQL values, so they are written into the text.
        // The key goes in the same way between quotes and must therefore hold no quote itself.
        QSqlQuery q(platform::Database::connection());
        EXPECT_TRUE(
            q.exec(QString("SELECT %1 FROM %2 WHERE id_pru = '%3'").arg(columns, table, key)));
        // Stays empty when no row has the key, which differs from a row of Nulls, read as "<null>"
        // entries.
        QStringList values;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                values << (q.isNull(i) ? QString("<null>") : q.value(i).toString());
        return values;
    }
    // Gives the first column of the rows in the order the query returns them. Callers that compare
    // several rows add ORDER BY rowid to get a fixed order.
    static QStringList column(const QString& sql)
    {
        QSqlQuery q(platform::Database::connection());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        QStringList values;
        while (q.next())
            values << (q.isNull(0) ? QString("<null>") : q.value(0).toString());
        return values;
    }
    // Makes the given operation on the table fail from now on, to test what is undone. The trigger
    // fires per row, so a statement that touches no row still succeeds. ABORT takes back the
    // failing statement alone; earlier statements are undone only if the tested code holds them in
    // one transaction. The name carries the table but not the operation, so a table can have one
    // such trigger at a time.
    static void refuse(const QString& table, const char* operation)
    {
        exec(QString("CREATE TEMP TRIGGER refuse_%1 BEFORE %2 ON %1 BEGIN "
                     "SELECT RAISE(ABORT, 'refused'); END")
                 .arg(table, QString::fromLatin1(operation)));
    }
    static entries::EntryRequest heatRequest()
    {
        entries::EntryRequest r;
        r.context = entries::kContextResults;
        r.event = {"T", "Mayores", "M", "100", "Manual", true};
        r.round = "Serie_3";
        // Differs from the date in `conditions`, so a stored "11/03/2026" can be traced to the
        // conditions and not to the request.
        r.tournamentStart = "10/03/2026";
        r.hour = "12.30";
        return r;
    }
    // The values stand in the order of the columns the tests read back, and they all differ, so
    // two swapped fields would show. The type column is left unset; a test that needs it changes a
    // copy.
    static const EventConditions& conditions()
    {
        static const EventConditions c{"11/03/2026", "12.30", "nota", "21",
                                       "+1.5",       "60",    "1013", "28.1"};
        return c;
    }
};

} // namespace

TEST_F(EventStoreTest, ConditionsGoIntoTheHeatsRowAndAMissingRowIsMadeWhenAsked)
{
    const QString columns =
        "fecha, hora, marca_planilla, temperatura, viento, humedad, presion, parciales";
    QString error;
    // Without a request there is nothing to build a row from, so the call reports `NoRow` and the
    // table stays empty.
    EXPECT_EQ(storeEventConditions("VELOCIDAD", kHeat, conditions(), nullptr, &error),
              ConditionsStored::NoRow);
    EXPECT_TRUE(column("SELECT id_pru FROM velocidad_medio_fondo_fondo").isEmpty());

    const entries::EntryRequest request = heatRequest();
    ASSERT_EQ(storeEventConditions("VELOCIDAD", kHeat, conditions(), &request, &error),
              ConditionsStored::Written)
        << error.toStdString();
    EXPECT_EQ(row("velocidad_medio_fondo_fondo", kHeat, columns),
              (QStringList{"11/03/2026", "12.30", "nota", "21", "+1.5", "60", "1013", "28.1"}));
    // These columns come from the request, as the conditions carry no round, name or timing.
    EXPECT_EQ(row("velocidad_medio_fondo_fondo", kHeat, "ser_semi_final, nombre, crono, categoria"),
              (QStringList{"Serie_3", "100", "Manual", "Mayores"}));

    // Values left out keep what is stored.
    EventConditions some;
    some.comment = "otra";
    ASSERT_EQ(storeEventConditions("VELOCIDAD", kHeat, some, nullptr, &error),
              ConditionsStored::Written);
    EXPECT_EQ(row("velocidad_medio_fondo_fondo", kHeat, columns),
              (QStringList{"11/03/2026", "12.30", "otra", "21", "+1.5", "60", "1013", "28.1"}));

    // A jump with wind has the jumps' row, named as a jump; its weight is kept as `peso`.
    EventConditions jump = conditions();
    jump.typeColumn = "7.260 Kgs";
    entries::EntryRequest largo = heatRequest();
    largo.event = {"T", "Mayores", "M", "Decathlon-Largo", "", false};
    largo.round = "Final_A";
    // The type "SALTO VIENTO" is stored in the table `salto`, and the event name "Decathlon-Largo"
    // is split: "Decathlon" goes to `combinada` and "Largo" to `nombre`. With no timing in the
    // request, the key has no timing part either.
    ASSERT_EQ(storeEventConditions("SALTO VIENTO", "T-Mayores-M-Decathlon-Largo-Final_A", jump,
                                   &largo, &error),
              ConditionsStored::Written)
        << error.toStdString();
    EXPECT_EQ(row("salto", "T-Mayores-M-Decathlon-Largo-Final_A",
                  "nombre, combinada, marca_planilla, peso"),
              (QStringList{"Largo", "Decathlon", "nota", "7.260 Kgs"}));
}

TEST_F(EventStoreTest, AFailureLeavesTheHeatWithoutRowAndTheRowAsTheyWere)
{
    const entries::EntryRequest request = heatRequest();
    // Refusing UPDATE leaves INSERT free, so the heat's row can be made before writing the
    // conditions fails. An empty table afterwards shows that both steps are undone together.
    refuse("velocidad_medio_fondo_fondo", "UPDATE");
    QString error;
    EXPECT_EQ(storeEventConditions("VELOCIDAD", kHeat, conditions(), &request, &error),
              ConditionsStored::Failed);
    EXPECT_TRUE(error.contains("refused")) << error.toStdString();
    EXPECT_TRUE(column("SELECT id_pru FROM velocidad_medio_fondo_fondo").isEmpty())
        << "the row made first is gone with the refused update";
}

TEST_F(EventStoreTest, ACombinedEventKeepsItsCommentInItsFirstEntryRow)
{
    const QString key = "T-Mayores-M-Decathlon";
    EventConditions comment;
    comment.comment = "nota";
    EXPECT_EQ(storeEventConditions("Combinada", key, comment), ConditionsStored::NoRow);
    // A2 goes in before A1 on purpose: the comment must land in the row inserted first, not in the
    // one with the lowest athlete id. Choosing by id would give "<null>" and then "nota".
    for (const char* id : {"A2", "A1"})
        exec("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor) VALUES (?, ?, 'T')",
             {key, QString(id)});
    EXPECT_EQ(storeEventConditions("Combinada", key, comment), ConditionsStored::Written);
    EXPECT_EQ(column("SELECT marca_planilla FROM combinadas_tor_atl ORDER BY rowid"),
              (QStringList{"nota", "<null>"}));
}

TEST_F(EventStoreTest, FlagsRoundTrip)
{
    event("salto", "KALTO");
    event("lanzamiento", "KBALA");
    ASSERT_TRUE(storeSequenceFlag(SequenceGroup::Jump, "KALTO", true));
    ASSERT_TRUE(storeSequenceFlag(SequenceGroup::Throw, "KBALA", true));
    EXPECT_EQ(column("SELECT secuencia FROM salto"), QStringList{"X"});
    // A cleared flag is stored as "-", not as Null or an empty text. The throw's flag keeps its
    // "X", since the group decides which table is written.
    ASSERT_TRUE(storeSequenceFlag(SequenceGroup::Jump, "KALTO", false));
    EXPECT_EQ(column("SELECT secuencia FROM salto"), QStringList{"-"});
    EXPECT_EQ(column("SELECT secuencia FROM lanzamiento"), QStringList{"X"});
    EXPECT_TRUE(storeSequenceFlag(SequenceGroup::Jump, "NOROW", true)) << "no row, no error";

    const QString key = "T-Mayores-M-Decathlon";
    EXPECT_FALSE(storedCombinedDetail(key));
    // The three rows of the event hold "X", "-" and Null, so reading must choose among them and
    // writing must bring them into line. The row of another event shows whether a write strays
    // beyond its key.
    exec(
        "INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor, detalle_combinada) VALUES "
        "(?, 'A1', 'T', 'X'), (?, 'A2', 'T', '-'), (?, 'A3', 'T', NULL), ('other', 'A1', 'T', '-')",
        {key, key, key});
    EXPECT_TRUE(storedCombinedDetail(key)) << "the first row counts";
    ASSERT_TRUE(storeCombinedDetail(key, false));
    EXPECT_FALSE(storedCombinedDetail(key));
    ASSERT_TRUE(storeCombinedDetail(key, true));
    // The Null of A3 is overwritten as well, while the other event keeps its "-".
    EXPECT_EQ(column("SELECT detalle_combinada FROM combinadas_tor_atl ORDER BY rowid"),
              (QStringList{"X", "X", "X", "-"}));
    exec("UPDATE combinadas_tor_atl SET detalle_combinada = 'x' WHERE id_pru = ? AND id_atl = 'A1'",
         {key});
    EXPECT_FALSE(storedCombinedDetail(key)) << "only a capital X is ticked";

    // All rows or none.
    exec("CREATE TEMP TRIGGER refuse_a3 BEFORE UPDATE ON combinadas_tor_atl WHEN NEW.id_atl = "
         "'A3' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    QString error;
    EXPECT_FALSE(storeCombinedDetail(key, false, &error));
    EXPECT_EQ(column("SELECT detalle_combinada FROM combinadas_tor_atl ORDER BY rowid"),
              (QStringList{"x", "X", "X", "-"}));
}

TEST_F(EventStoreTest, ANewSubEventTimingVoidsItsPointsAllOrNothing)
{
    const QString key = "T-Mayores-M-Decathlon-100-Final_A";
    // Asked before the event's row exists, so there is nowhere to store a timing.
    EXPECT_EQ(storeSubEventTiming("VELOCIDAD", key, "Manual"), TimingStored::NoRow);
    event("velocidad_medio_fondo_fondo", key, "100");
    athlete("A1", "Ana", "1990");
    athlete("A2", "Bea", "1991");
    entry("velocidad_medio_fondo_fondo_tor_atl", key, "A1", "11.02");
    entry("velocidad_medio_fondo_fondo_tor_atl", key, "A2", "11.30");
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET puntos = '850'");
    const QString points = "SELECT puntos FROM velocidad_medio_fondo_fondo_tor_atl ORDER BY rowid";

    // Refused half-way: neither the timing nor the points change.
    refuse("velocidad_medio_fondo_fondo_tor_atl", "UPDATE");
    QString error;
    EXPECT_EQ(storeSubEventTiming("VELOCIDAD", key, "Manual", &error), TimingStored::Failed);
    EXPECT_EQ(column("SELECT crono FROM velocidad_medio_fondo_fondo"), QStringList{"<null>"});
    // The name is the one `refuse` builds from the table. The trigger has to go before the next
    // calls, which update that table again.
    exec("DROP TRIGGER refuse_velocidad_medio_fondo_fondo_tor_atl");

    EXPECT_EQ(storeSubEventTiming("VELOCIDAD", key, "Manual"), TimingStored::Stored);
    EXPECT_EQ(column("SELECT crono FROM velocidad_medio_fondo_fondo"), QStringList{"Manual"});
    // Voided points are a single blank, neither Null nor an empty text.
    EXPECT_EQ(column(points), (QStringList{" ", " "}));
    // Puts the points back so that the next call can be told apart: had it voided them again, the
    // blanks would return.
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET puntos = '850'");
    EXPECT_EQ(storeSubEventTiming("VELOCIDAD", key, "Manual"), TimingStored::Unchanged);
    EXPECT_EQ(column(points), (QStringList{"850", "850"})) << "the same timing keeps the points";
    // The type selects the table to search, so the same key finds no row among the jumps.
    EXPECT_EQ(storeSubEventTiming("SALTO", key, "Manual"), TimingStored::NoRow);
}
