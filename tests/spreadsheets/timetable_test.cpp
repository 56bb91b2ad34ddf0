// "Programa Horario en Excel": one line per round or heat with entries, event type by
// event type, the combined events by name, the road races without name, no relays.
#include "ExportsFixture.h"

#include "spreadsheets/TimetableWorkbook.h"

namespace {

// A tournament key that itself holds "-F-".
const QString K = "ARG-F-01";

class TimetableTest : public testing_support::ExportsTest {
protected:
    // An event row of `table` with one entry of an athlete (none when `entered` is false).
    static void eventWithEntry(const QString& table, const QString& key, const QVariantMap& values,
                               bool entered = true, const QString& tournament = K)
    {
        eventRow(table, key, values);
        if (entered)
            entry(table + "_tor_atl", key, tournament, {{"id_atl", "A1"}});
    }

    static QStringList filled(const QString& idTor, platform::workbook::Sheet sheet = {})
    {
        QString error;
        if (!spreadsheets::fillTimetableWorkbook(sheet, idTor, &error))
            return {"error: " + error};
        return rows(sheet, 1, 9);
    }
};

const QString kHeader = "Fecha|Hora|Prueba|Serie|Sexo|Combinada|Categoria|Planilla|Resultado";

} // namespace

TEST_F(TimetableTest, OneLinePerRoundWithEntriesInTheOrderOfTheEventTypes)
{
    const QString v = "velocidad_medio_fondo_fondo";
    // Added out of the types' order: the lines follow the types, each in the database's order.
    eventWithEntry("prueba_de_calle", K + "-Mayores-M-10 kms-Final_A",
                   {{"nombre", "10 kms"},
                    {"fecha", "03/03/2026"},
                    {"hora", "07.00"},
                    {"categoria", "Mayores"}});
    eventWithEntry(v, K + "-Mayores-M-100-Electronico-Serie_1",
                   {{"nombre", "100"}, {"ser_semi_final", "Serie_1"}, {"categoria", "Mayores"}});
    for (int i = 2; i <= 5; ++i)
        entry(v + "_tor_atl", K + "-Mayores-M-100-Electronico-Serie_1", K,
              {{"id_atl", QString("A%1").arg(i)}});
    eventWithEntry(v, K + "-Mayores-M-100-Electronico-Serie_2",
                   {{"nombre", "100"}, {"ser_semi_final", "Serie_2"}, {"categoria", "Mayores"}});
    eventWithEntry(v, K + "-Mayores-M-100-Electronico-Final_A",
                   {{"nombre", "100"}, {"ser_semi_final", "Final_A"}}, false);
    eventWithEntry(
        "Campo_a_Traves", K + "-Mayores-F-8 km-Final_A",
        {{"nombre", "8 km"}, {"fecha", "01/03/2026"}, {"hora", "08.00"}, {"categoria", "Mayores"}});
    eventWithEntry("lanzamiento", K + "-Mayores-M-Bala-Final_A",
                   {{"nombre", "Bala"},
                    {"ser_semi_final", "Final_A"},
                    {"hora", "10.00"},
                    {"categoria", "Mayores"}});
    eventWithEntry("lanzamiento", K + "-Mayores-M-Decathlon-Bala-Final_A",
                   {{"nombre", "Bala"},
                    {"ser_semi_final", "Final_A"},
                    {"combinada", "Decathlon"},
                    {"fecha", "02/03/2026"},
                    {"hora", "11.00"},
                    {"categoria", "Mayores"}});
    // Combined events of two categories and both sexes: one line per name.
    for (const char* key : {"-Mayores-M-Decathlon", "-U20-F-Heptathlon", "-U20-M-Decathlon"}) {
        entry("combinadas_tor_atl", K + key, K,
              {{"id_atl", "A1"}, {"nombre", QString(key).section('-', 3)}});
        entry("combinadas_tor_atl", K + key, K,
              {{"id_atl", "A2"}, {"nombre", QString(key).section('-', 3)}});
    }
    // A relay with its team is not listed; another tournament's events neither.
    eventRow("posta", K + "-Mayores-M-Posta 4x100-Electronico-Final_A",
             {{"nombre", "Posta 4x100"}});
    entry("posta_tor_atl", K + "-Mayores-M-Posta 4x100-Electronico-Final_A", K,
          {{"id_atl_1", "A1"}});
    eventWithEntry("salto", "ARG-F-02-Mayores-M-Largo-Final_A", {{"nombre", "Largo"}}, true,
                   "ARG-F-02");

    // The template's cells stay where no line writes; row 1 and the first seven columns of
    // the lines are written over.
    platform::workbook::Sheet form;
    form.setText(1, 1, "Dia");
    form.setText(1, 10, "Notas");
    form.setText(2, 3, "vieja");
    form.setText(2, 8, "P1");
    form.setText(2, 9, "R1");
    form.setText(20, 1, "Pie");
    QStringList expected = {
        kHeader + "|Notas",
        "01/03/2026|08.00|8 km||Mujeres||Mayores|P1|R1|",
        "|10.00|Bala|Final_A|Varones||Mayores|||",
        "02/03/2026|11.00|Bala|Final_A|Varones|Decathlon|Mayores|||",
        "||100|Serie_1|Varones||Mayores|||",
        "||100|Serie_2|Varones||Mayores|||",
        "||Decathlon|||||||",
        "||Heptathlon|||||||",
        "03/03/2026|07.00|||Varones||Mayores|||",
    };
    QString error;
    ASSERT_TRUE(spreadsheets::fillTimetableWorkbook(form, K, &error)) << error.toStdString();
    EXPECT_EQ(rows(form, 1, 10).mid(0, expected.size()), expected);
    EXPECT_EQ(form.text(20, 1), "Pie");
    // The other tournament has its own line only.
    EXPECT_EQ(filled("ARG-F-02"), QStringList({kHeader, "||Largo||Varones||||"}));
}

TEST_F(TimetableTest, PrefixesAreExactAndATournamentWithoutEntriesHasTheHeaderAlone)
{
    eventWithEntry("salto", "T_1-Mayores-F-Alto-Final_A", {{"nombre", "Alto"}}, true, "T_1");
    eventWithEntry("salto", "TX1-Mayores-F-Alto-Final_A", {{"nombre", "Alto X"}}, true, "TX1");
    eventWithEntry("salto", "T%1-Mayores-F-Alto-Final_A", {{"nombre", "Alto %"}}, true, "T%1");
    EXPECT_EQ(filled("T_1"), QStringList({kHeader, "||Alto||Mujeres||||"}));
    EXPECT_EQ(filled("T%1"), QStringList({kHeader, "||Alto %||Mujeres||||"}));
    EXPECT_EQ(filled("T2"), QStringList{kHeader});

    const struct {
        QString key, tournament, sex;
    } sexes[] = {
        {"ARG-F-01-Mayores-M-100-Electronico-Final_A", "ARG-F-01", "Varones"},
        {"ARG-M-01-Mayores-F-100-Electronico-Final_A", "ARG-M-01", "Mujeres"},
        {"T1-F-General-M-10 kms-Final_A", "T1", "Mujeres"}, // both: the second test wins
        {"T1-Mayores-X-100", "T1", ""},
    };
    for (const auto& s : sexes)
        EXPECT_EQ(spreadsheets::timetableSex(s.key, s.tournament), s.sex) << s.key.toStdString();
}
