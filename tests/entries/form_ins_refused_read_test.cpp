// The entries grid read again while another program holds the whole file (outside the
// write-ahead journal, where such a hold keeps readers out too): the refused read is told
// and the grid keeps the rows it shows, on the row it was on.
#include "RefusedCellFixture.h"

#include "entries/FormIns.h"
#include "platform/db/DataControl.h"
#include "support/AnotherTool.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace entries;

namespace {

class RefusedEntriesReadTest : public testing_support::RefusedCellTest {};

} // namespace

// "Buscar" with an empty box reads the event again: refused, in each interface language, the
// grid keeps Pablo's and Bruno's rows, Bruno's highlighted. It used to empty the grid.
TEST_F(RefusedEntriesReadTest, ARefusedReloadKeepsTheRowsShown)
{
    handTimed1500();
    FormIns w;
    openOn1500(w);
    testing_support::moveTo(w.Tabla, 1, kBib);
    const auto shown = [&w] {
        QStringList rows;
        const platform::Recordset& rs = w.Datos->recordset();
        for (int row = 0; row < rs.RecordCount(); ++row)
            rows << rs.valueAt(row, rs.fieldIndex(u"id_atl")).toString() + '|' +
                        rs.valueAt(row, rs.fieldIndex(u"numero")).toString();
        return rows;
    };
    const QStringList before = shown();
    ASSERT_EQ(before, (QStringList{"P1|9", "P2|10"}));
    for (const auto& [language, words] : testing_support::kHeldFileWords) {
        SCOPED_TRACE(language);
        shell::mod().Idioma_Actual = QString::fromUtf8(language);
        messages.clear();
        testing_support::FileHeldWholeByAnotherProgram other(db.databaseFile());
        ASSERT_TRUE(other.held);
        answerNext();
        w.CmdBus->click();
        EXPECT_EQ(messages,
                  QStringList{shell::messageText(QStringLiteral("No se pudo cargar la prueba: %1"),
                                                 {QString::fromUtf8(words)})});
        EXPECT_EQ(shown(), before);
        EXPECT_EQ(w.Datos->recordset().currentRow(), 1);
        EXPECT_EQ(w.Tabla->currentIndex().row(), 1);
    }
}
