// "Cargar otras marcas" of the results window: the browser opened on the results window's
// own event, through the registered command.
#include "results/FormResFixture.h"

#include "marks/MarksBrowser.h"
#include "marks/MarksState.h"
#include "marks/Register.h"
#include "platform/db/DataControl.h"
#include "results/FormRes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

using testing_support::choose;

namespace {

// The base set-up comes first; then the shared marks state is emptied and the windows are
// registered. Triggering CmdMar reaches the browser through that registration, so it has to be in
// place before a test begins.
class MarksFromResultsTest : public testing_support::FormResTest {
protected:
    void SetUp() override
    {
        FormResTest::SetUp();
        marks::resetMarksState();
        marks::registerWindows();
    }
};

TEST_F(MarksFromResultsTest, CombinedSubEventOpensItsMarksLocked)
{
    decathlon100("Electronico", "11.02", "850");
    exec("INSERT INTO torneo (id_tor, nombre, lugar, pais, inicio, Automatico) VALUES ('T', "
         "'Copa', 'CBA', 'ARG', '10/03/2026', 'X')");
    exec("UPDATE velocidad_medio_fondo_fondo SET fecha = '10/03/2026', viento = '+1.0'");
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET federacionnac = 'ARG'");
    tournaments::Tournament t = copa("MAYORES-M-DECATHLON-\r\n");
    t.controlpista = "Electronico";
    t.juveniles = false;
    t.pistaCubierta = false;
    results::FormRes w;
    ASSERT_TRUE(w.load(t));
    choose(w.List_pru, "Decathlon-100");
    ASSERT_TRUE(w.CmdMar->isEnabled());

    QString event, caption, mode;
    bool locked = false;
    QStringList marksShown;
    // The handler has to be set before the trigger, which runs it on the browser that opens. It
    // copies what it reads into the outer locals, so the checks can follow after the browser is
    // done.
    seams.onNext<marks::FormDetMar>([&](marks::FormDetMar& b) {
        event = b.List_pru->currentText();
        caption = b.windowTitle();
        mode = shell::FormMen().AuxMarca;
        // Locked means that all four lists are disabled; a single one left enabled makes this
        // false.
        locked = !b.list_Cat->isEnabled() && !b.list_sex->isEnabled() && !b.List_pru->isEnabled() &&
                 !b.List_Crono->isEnabled();
        const platform::Recordset& rs = b.Datos->recordset();
        for (int r = 0; r < rs.RecordCount(); ++r)
            marksShown << rs.valueAt(r, 0).toString() + u' ' + rs.valueAt(r, 2).toString();
        return 0;
    });
    w.CmdMar->trigger();
    EXPECT_EQ(mode, "MARCASRESULTADOS");
    // The results window listed the event as Decathlon-100, but the browser's own list shows plain
    // 100.
    EXPECT_EQ(event, "100");
    EXPECT_TRUE(locked);
    // The sub-event's mark is a 100 m mark of the seniors like any other.
    EXPECT_EQ(marksShown, QStringList{"11.02 Ana"});
    EXPECT_EQ(caption, "Marcas 1/1");
}

TEST_F(MarksFromResultsTest, EmptyGridOpensNothing)
{
    tournaments::Tournament t = copa("MAYORES-M-100-MANUAL-\r\n");
    results::FormRes w;
    ASSERT_TRUE(w.load(t));
    ASSERT_EQ(w.Datos->recordset().RecordCount(), 0);
    // The answer is queued before the trigger, because the message comes up while the trigger
    // runs.
    answerNext();
    w.CmdMar->trigger();
    EXPECT_EQ(messages, QStringList{"No Existen Atletas"});
    // The message window is the only one shown, which proves that no browser opened after it.
    EXPECT_EQ(seams.shownWindows, QStringList{"shell::FormAten"});
}

} // namespace
