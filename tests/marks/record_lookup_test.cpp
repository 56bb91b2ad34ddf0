// "Buscar" beside the results window's sheet comment: the event's record into the comment.
#include "marks/RecordLookup.h"
#include "marks/Register.h"
#include "platform/db/DataControl.h"
#include "results/FormRes.h"
#include "results/FormResFixture.h"
#include "support/SqlRows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using results::FormRes;

namespace {

class RecordLookupTest : public testing_support::FormResTest {
protected:
    void SetUp() override
    {
        FormResTest::SetUp();
        marks::registerWindows();
        seniors100();
        // Records of an earlier tournament: an Argentine of Cordoba and a Uruguayan.
        exec("INSERT INTO torneo (id_tor, lugar, inicio, Automatico, pista_cubierta) VALUES "
             "('R', 'ROS', '12/04/2019', 'X', '-')");
        const QString key = "R-Mayores-M-100-Manual-Final_A";
        exec("INSERT INTO velocidad_medio_fondo_fondo (id_pru, nombre, crono, fecha, viento) "
             "VALUES (?, '100', 'Manual', '12/04/2019', '+1.0')",
             {key});
        athlete("X1", "Xavier", "1990");
        athlete("X2", "Yago", "1991");
        for (const auto& [who, mark, province, country] :
             {std::tuple{"X1", "10.2", "CBA", "ARG"}, {"X2", "10.1", "MVD", "URU"}})
            exec("INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_atl, id_tor, "
                 "marca, federacionpro, federacionnac) VALUES (?, ?, 'R', ?, ?, ?)",
                 {key, who, mark, province, country});
    }
    // The comment stored for the seniors' 100 of the tournament being run.
    static QStringList storedComment()
    {
        return testing_support::sqlRows(
            "SELECT marca_planilla FROM velocidad_medio_fondo_fondo WHERE id_pru = ?",
            {"T-Mayores-M-100-Manual-Final_A"});
    }
};

} // namespace

TEST_F(RecordLookupTest, WritesTheRecordOfTheTournamentsScope)
{
    const struct {
        const char* level;
        const char* country;
        const char* line;
    } cases[] = {
        {"Nacional", "ARG", " 10.2-Xavier-CBA 12/04/2019"},
        {"Sudamericano", "ARG", " 10.1-Yago-URU 12/04/2019"},
    };
    for (const auto& c : cases) {
        tournaments::Tournament t = copa("MAYORES-M-100-MANUAL-\r\n");
        t.tipo_nivel = c.level;
        t.pais = c.country;
        FormRes w;
        ASSERT_TRUE(w.load(t));
        ASSERT_TRUE(w.CmdBusCom->isEnabled());
        w.Txt[1]->setText("viejo");
        w.CmdBusCom->click();
        EXPECT_EQ(w.Txt[1]->text(), c.line) << c.level;
        // Kept as a typed comment: closing the window stores it.
        w.reject();
        EXPECT_EQ(storedComment(), QStringList{c.line}) << c.level;
        EXPECT_EQ(shell::FormMen().AuxTabla, "VELOCIDAD") << "the results window's type stays";
    }
}

TEST_F(RecordLookupTest, NoRowsOrNoRecordLeaveTheComment)
{
    // The host country has no record.
    tournaments::Tournament t = copa("MAYORES-M-100-MANUAL-\r\n");
    t.tipo_nivel = "Nacional";
    t.pais = "BRA";
    FormRes w;
    ASSERT_TRUE(w.load(t));
    w.Txt[1]->setText("Final directa");
    w.CmdBusCom->click();
    EXPECT_EQ(w.Txt[1]->text(), "Final directa");
    EXPECT_TRUE(messages.isEmpty());

    // A heat without athletes: nothing happens.
    t.pais = "ARG";
    FormRes empty;
    ASSERT_TRUE(empty.load(t));
    testing_support::choose(empty.List_Ser, "Serie_3");
    ASSERT_EQ(empty.Datos->recordset().RecordCount(), 0);
    empty.Txt[1]->setText("Serie sin atletas");
    empty.CmdBusCom->click();
    EXPECT_EQ(empty.Txt[1]->text(), "Serie sin atletas");
}

// A result is the value it is, though it equals the seed box's starting text of its event:
// a baseball throw of 99.9 m holds the record over 85.40 m.
TEST_F(RecordLookupTest, AResultOfTheSeedBoxsStartingTextHoldsTheRecordByValue)
{
    const QString key = "R-Mayores-M-Pelota de Beisbol-Final_A";
    exec("INSERT INTO lanzamiento (id_pru, nombre, fecha) VALUES (?, 'Pelota de Beisbol', "
         "'12/04/2019')",
         {key});
    for (const auto& [who, mark] : {std::pair{"X1", "85.40"}, {"X2", "99.9"}})
        exec("INSERT INTO lanzamiento_tor_atl (id_pru, id_atl, id_tor, marca, federacionpro, "
             "federacionnac) VALUES (?, ?, 'R', ?, 'CBA', 'ARG')",
             {key, who, mark});
    QString error;
    EXPECT_EQ(marks::recordLine({"Mayores", "M", "Pelota de Beisbol", std::nullopt, std::nullopt,
                                 "Nacional", "ARG"},
                                &error),
              " 99.9-Yago-CBA 12/04/2019")
        << error.toStdString();
}
