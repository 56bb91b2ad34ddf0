// The conversion of one round between electronic and manual timing.
#include "ResultsFixture.h"

#include "platform/db/Database.h"
#include "results/RoundTiming.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace results;

namespace {

class RoundTimingTest : public testing_support::ResultsTest {
protected:
    const QString electronic = "T-Mayores-M-100-Electronico-Serie_1";
    const QString manual = "T-Mayores-M-100-Manual-Serie_1";
    const QString otherHeat = "T-Mayores-M-100-Electronico-Serie_2";

    // Rows of `table` as "key|crono" (events) or "key|athlete|mark" (entries), sorted.
    static QStringList rows(const QString& sql)
    {
        QSqlQuery q(platform::Database::connection());
        EXPECT_TRUE(q.exec(sql));
        QStringList all;
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << q.value(i).toString();
            all << cells.join('|');
        }
        all.sort();
        return all;
    }
    static QStringList events()
    {
        return rows("SELECT id_pru, crono FROM velocidad_medio_fondo_fondo");
    }
    static QStringList entries()
    {
        return rows("SELECT id_pru, id_atl, marca FROM velocidad_medio_fondo_fondo_tor_atl");
    }
    void twoHeats()
    {
        event("velocidad_medio_fondo_fondo", electronic, "100");
        event("velocidad_medio_fondo_fondo", otherHeat, "100");
        exec("UPDATE velocidad_medio_fondo_fondo SET crono = 'Electronico'");
        for (const char* id : {"A1", "A2", "A3"})
            entry("velocidad_medio_fondo_fondo_tor_atl", electronic, id, "10.52");
        entry("velocidad_medio_fondo_fondo_tor_atl", otherHeat, "A4", "10.61");
    }
};

} // namespace

TEST_F(RoundTimingTest, OneHeatTakesTheNewKeyAndMethodAndItsMarksStay)
{
    twoHeats();
    QString error;
    ASSERT_EQ(convertRoundTiming("VELOCIDAD", electronic, manual, "Manual", &error),
              TimingConversion::Converted)
        << error.toStdString();
    EXPECT_EQ(events(), (QStringList{otherHeat + "|Electronico", manual + "|Manual"}));
    EXPECT_EQ(entries(), (QStringList{otherHeat + "|A4|10.61", manual + "|A1|10.52",
                                      manual + "|A2|10.52", manual + "|A3|10.52"}));

    // Back again.
    ASSERT_EQ(convertRoundTiming("VELOCIDAD", manual, electronic, "Electronico"),
              TimingConversion::Converted);
    EXPECT_EQ(events(), (QStringList{electronic + "|Electronico", otherHeat + "|Electronico"}));
}

TEST_F(RoundTimingTest, ARoundThatExistsUnderTheOtherTimingIsNotOverwritten)
{
    twoHeats();
    event("velocidad_medio_fondo_fondo", manual, "100");
    entry("velocidad_medio_fondo_fondo_tor_atl", manual, "A9", "10.9");
    const QStringList before = events() + entries();
    QString error;
    EXPECT_EQ(convertRoundTiming("VELOCIDAD", electronic, manual, "Manual", &error),
              TimingConversion::KeyTaken);
    EXPECT_EQ(error, manual);
    EXPECT_EQ(events() + entries(), before);

    // Entry rows alone under the new key count as taken too.
    exec("DELETE FROM velocidad_medio_fondo_fondo WHERE id_pru = ?", {manual});
    const QStringList withStray = events() + entries();
    EXPECT_EQ(convertRoundTiming("VELOCIDAD", electronic, manual, "Manual"),
              TimingConversion::KeyTaken);
    EXPECT_EQ(events() + entries(), withStray);
}

TEST_F(RoundTimingTest, AnEventRowWithoutEntriesUnderTheNewKeyGivesWayKeepingWhatWasTyped)
{
    // Converted to manual, then an hour, a temperature and a comment typed on the emptied
    // electronic heat made an event row there: converting back, the round's own row takes
    // its place, keeping the hour it had none of; its own temperature and comment replace
    // the typed ones, which is said first.
    twoHeats();
    ASSERT_EQ(convertRoundTiming("VELOCIDAD", electronic, manual, "Manual"),
              TimingConversion::Converted);
    event("velocidad_medio_fondo_fondo", electronic, "100");
    exec("UPDATE velocidad_medio_fondo_fondo SET temperatura = '18', hora = '10.30', "
         "marca_planilla = 'Serie lenta', humedad = ' ' WHERE id_pru = ?",
         {electronic});
    exec("UPDATE velocidad_medio_fondo_fondo SET temperatura = '21', hora = ' ', "
         "marca_planilla = 'Serie lenta', humedad = '60' WHERE id_pru = ?",
         {manual});
    EXPECT_EQ(replacedConditions("VELOCIDAD", manual, electronic),
              (QList<ReplacedCondition>{{"Temperatura", "18", "21"}}));
    EXPECT_EQ(replacedConditions("VELOCIDAD", manual, manual), QList<ReplacedCondition>{});
    EXPECT_EQ(replacedConditions("VELOCIDAD", electronic, manual), QList<ReplacedCondition>{})
        << "nothing typed under the round's key: nothing replaced";
    // A failure on the entry rows keeps the row it would have replaced.
    const QStringList before = rows("SELECT * FROM velocidad_medio_fondo_fondo") + entries();
    exec("CREATE TEMP TRIGGER refuse_a3 BEFORE UPDATE ON velocidad_medio_fondo_fondo_tor_atl "
         "WHEN OLD.id_atl = 'A3' BEGIN SELECT RAISE(ABORT, 'fila bloqueada'); END");
    EXPECT_EQ(convertRoundTiming("VELOCIDAD", manual, electronic, "Electronico"),
              TimingConversion::Failed);
    EXPECT_EQ(rows("SELECT * FROM velocidad_medio_fondo_fondo") + entries(), before);
    exec("DROP TRIGGER refuse_a3");

    QString error;
    ASSERT_EQ(convertRoundTiming("VELOCIDAD", manual, electronic, "Electronico", &error),
              TimingConversion::Converted)
        << error.toStdString();
    EXPECT_EQ(rows("SELECT id_pru, crono, temperatura, hora, marca_planilla, humedad FROM "
                   "velocidad_medio_fondo_fondo"),
              (QStringList{electronic + "|Electronico|21|10.30|Serie lenta|60",
                           otherHeat + "|Electronico||||"}));
    EXPECT_EQ(entries(), (QStringList{electronic + "|A1|10.52", electronic + "|A2|10.52",
                                      electronic + "|A3|10.52", otherHeat + "|A4|10.61"}));

    // A round without an event row of its own takes the one it finds, with its timing.
    exec("DELETE FROM velocidad_medio_fondo_fondo WHERE id_pru = ?", {electronic});
    event("velocidad_medio_fondo_fondo", manual, "100");
    ASSERT_EQ(convertRoundTiming("VELOCIDAD", electronic, manual, "Manual"),
              TimingConversion::Converted);
    EXPECT_EQ(events(), (QStringList{otherHeat + "|Electronico", manual + "|Manual"}));
    EXPECT_EQ(entries().filter(manual).size(), 3);
}

TEST_F(RoundTimingTest, AFailureOnTheEntryRowsLeavesTheEventRowAsItWas)
{
    twoHeats();
    const QStringList before = events() + entries();
    exec("CREATE TEMP TRIGGER refuse_a2 BEFORE UPDATE ON velocidad_medio_fondo_fondo_tor_atl "
         "WHEN OLD.id_atl = 'A2' BEGIN SELECT RAISE(ABORT, 'fila bloqueada'); END");
    QString error;
    EXPECT_EQ(convertRoundTiming("VELOCIDAD", electronic, manual, "Manual", &error),
              TimingConversion::Failed);
    EXPECT_TRUE(error.contains("fila bloqueada")) << error.toStdString();
    EXPECT_EQ(events() + entries(), before);
}

TEST_F(RoundTimingTest, RelaysKeysWithoutTimingAndTypesWithoutTiming)
{
    const QString relay = "T-Mayores-M-Posta 4x100-Electronico-Final_A";
    const QString relayManual = "T-Mayores-M-Posta 4x100-Manual-Final_A";
    event("posta", relay, "Posta 4x100");
    exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, Nombre, marca) "
         "VALUES (?, 'T', 'A1', '/Equipo', '41.20')",
         {relay});
    ASSERT_EQ(convertRoundTiming("Posta", relay, relayManual, "Manual"),
              TimingConversion::Converted);
    EXPECT_EQ(rows("SELECT id_pru, crono FROM posta"), QStringList{relayManual + "|Manual"});
    EXPECT_EQ(rows("SELECT id_pru, marca FROM posta_tor_atl"), QStringList{relayManual + "|41.20"});

    // A key without timing piece: only the method changes.
    const QString walk = "T-Mayores-M-Marcha-Final_A";
    event("marcha", walk, "Marcha");
    entry("marcha_tor_atl", walk, "A1", "45.10.2");
    ASSERT_EQ(convertRoundTiming("Marcha", walk, walk, "Manual"), TimingConversion::Converted);
    EXPECT_EQ(rows("SELECT id_pru, crono FROM marcha"), QStringList{walk + "|Manual"});
    EXPECT_EQ(rows("SELECT id_pru FROM marcha_tor_atl"), QStringList{walk});

    QString error;
    EXPECT_EQ(convertRoundTiming("SALTO", "T-Mayores-M-Largo-Final_A", "x", "Manual", &error),
              TimingConversion::Failed);
    EXPECT_FALSE(error.isEmpty());
}
