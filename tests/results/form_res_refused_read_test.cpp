// The results grid read again while another program holds the whole file (outside the
// write-ahead journal, where such a hold keeps readers out too): a refused read keeps the
// rows the grid shows, with the places "Orden y puesto" stored in them.
#include "FormResFixture.h"
#include "support/SqlRows.h"

#include "platform/db/DataControl.h"
#include "results/FormRes.h"

#include <QAction>
#include <QComboBox>
#include <tuple>

using namespace results;
using testing_support::choose;
using testing_support::FormResTest;

namespace {

const QString kHeat100 = "T-Mayores-M-100-Manual-Final_A";
const QString kHeat200 = "T-Mayores-M-200-Manual-Final_A";
const QString kHeatEntries = "velocidad_medio_fondo_fondo_tor_atl";

class RefusedReadTest : public FormResTest {
protected:
    // Ana, Bea and Carla in the seniors' hand-timed 100 and Dora, Eva and Fabi in their 200,
    // with their times and no places.
    void twoHeatsOfThree()
    {
        event("velocidad_medio_fondo_fondo", kHeat100, "100");
        event("velocidad_medio_fondo_fondo", kHeat200, "200");
        for (const auto& [id, name, key, mark] : {std::tuple{"A1", "Ana", kHeat100, "10.9"},
                                                  {"A2", "Bea", kHeat100, "10.5"},
                                                  {"A3", "Carla", kHeat100, "10.7"},
                                                  {"A4", "Dora", kHeat200, "22.4"},
                                                  {"A5", "Eva", kHeat200, "21.9"},
                                                  {"A6", "Fabi", kHeat200, "22.1"}}) {
            athlete(id, name, "1990");
            entry(kHeatEntries, key, id, mark);
        }
    }
    void openOn100(FormRes& w)
    {
        tournaments::Tournament t = copa("MAYORES-M-100-MANUAL-\r\nMAYORES-M-200-MANUAL-\r\n");
        t.juveniles = false;
        ASSERT_TRUE(w.load(t));
        choose(w.List_pru, "100");
        ASSERT_EQ(w.Datos->recordset().RecordCount(), 3);
    }
    // The grid's rows as "name|place" (with "|points"), in the order shown.
    static QStringList shown(const FormRes& w, bool points = false)
    {
        const platform::Recordset& rs = w.Datos->recordset();
        QStringList rows;
        for (int r = 0; r < rs.RecordCount(); ++r)
            rows << rs.valueAt(r, rs.fieldIndex(u"nombre")).toString() + '|' +
                        rs.valueAt(r, rs.fieldIndex(u"puesto")).toString() +
                        (points ? '|' + rs.valueAt(r, rs.fieldIndex(u"puntos")).toString()
                                : QString());
        return rows;
    }
    // The places (and points) stored for a heat, as the grid shows its rows.
    static QStringList stored(const QString& key, bool points = false,
                              const QString& table = kHeatEntries)
    {
        return testing_support::sqlRows(
            QString("SELECT A.nombre || '|' || ifnull(P.puesto, '') %1 FROM %2 P JOIN atleta A "
                    "USING (id_atl) WHERE P.id_pru = ? ORDER BY P.puesto, A.nombre")
                .arg(points ? "|| '|' || ifnull(P.puntos, '')" : "", table),
            {key});
    }
    static QString notLoaded(const QString& words)
    {
        return shell::messageText(QStringLiteral("No se pudo cargar la prueba: %1"), {words});
    }
};

} // namespace

// "Orden y puesto" placed the heat; then another program takes the whole file. "Recargar",
// and "Orden y puesto" again, are refused with words and the grid keeps its three rows with
// the places stored. On a refused read the grid was emptied, and a heat of three then had
// "No existen Atletas".
TEST_F(RefusedReadTest, ARefusedReloadKeepsTheRowsWithThePlacesStored)
{
    twoHeatsOfThree();
    FormRes w;
    openOn100(w);
    w.CmdOrd->trigger();
    ASSERT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    const QStringList placed{"Bea|01", "Carla|02", "Ana|03"};
    ASSERT_EQ(shown(w), placed);
    ASSERT_EQ(stored(kHeat100), placed);

    for (const auto& [language, words] : testing_support::kHeldFileWords) {
        SCOPED_TRACE(language);
        shell::mod().Idioma_Actual = QString::fromUtf8(language);
        testing_support::FileHeldWholeByAnotherProgram other(db.databaseFile());
        ASSERT_TRUE(other.held);
        for (QAction* command : {w.CmdRelo, w.CmdOrd}) {
            SCOPED_TRACE(command->objectName().toStdString());
            messages.clear();
            answerNext();
            command->trigger();
            EXPECT_EQ(messages, QStringList{notLoaded(QString::fromUtf8(words))});
            EXPECT_EQ(shown(w), placed);
            EXPECT_EQ(w.Datos->recordset().currentRow(), 0);
        }
    }
}
