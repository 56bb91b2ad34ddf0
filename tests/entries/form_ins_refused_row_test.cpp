// A row of the entries grid whose write the database refuses (another program holds the
// file) as the keyboard or the mouse leaves it: told once the key or the click is done, and
// then the highlight, the keyboard and the open cell are all on that row, its text kept; a
// bib typed next goes to the athlete highlighted, and to all his entries once written.
#include "RefusedCellFixture.h"

#include "entries/FormIns.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "support/AnotherTool.h"
#include "support/FocusWaits.h"
#include "support/Keys.h"
#include "support/ModalNotice.h"
#include "support/RefusedRows.h"

#include <QApplication>
#include <QTableView>
#include <QTest>

using namespace entries;
using testing_support::RowLeaving;
using testing_support::T;

namespace {

class RefusedEntryRowTest : public testing_support::RefusedCellTest {
protected:
    // Pablo and Bruno, in the 1500 with bibs 9 and 10, also run the 800.
    static void alsoIn800()
    {
        const QString k800 = T + "-Mayores-M-800-Manual-Final_A";
        event("velocidad_medio_fondo_fondo", k800, "800");
        entry("velocidad_medio_fondo_fondo_tor_atl", k800, "P1", {}, "9");
        entry("velocidad_medio_fondo_fondo_tor_atl", k800, "P2", {}, "10");
    }
    // Each athlete's field in every event, as another program reads the file.
    static QStringList stored(const QString& field)
    {
        return rows(QString("SELECT id_atl, %1 FROM velocidad_medio_fondo_fondo_tor_atl ORDER "
                            "BY id_atl, id_pru")
                        .arg(field));
    }
};

} // namespace

// Another program holds the file: Pablo's bib (or seed) typed and his row left by a key or
// a click is refused, told by a real modal notice once the grid is done with it, beside his
// row highlighted; then his row is highlighted, his cell open holding what was typed,
// selected, with the keyboard, and the keys typed next, looking at the highlight, go to the
// athlete highlighted. Once the other program lets go, leaving the row writes it: every
// athlete holds what was typed in his highlighted row, or what he held; a bib in all his
// entries.
TEST_F(RefusedEntryRowTest, TheKeysGoToTheAthleteHighlightedAfterARefusedRow)
{
    handTimed1500();
    alsoIn800();
    const QString told = shell::titleCase(
        QString::fromUtf8("No se pudieron guardar los datos de la fila. Error: Otro programa "
                          "está usando la base de datos"));
    struct Column {
        int column;
        const char* field;
        const char *first, *second; // keys, as the cell shows them and as they are stored
        const char *shownFirst, *secondStored;
        QStringList written; // every row of both events, Pablo's written
    };
    const Column columns[] = {
        {kBib, "numero", "77", "78", "77", "78", {"P1|78", "P1|78", "P2|10", "P2|10"}},
        {kSeed,
         "mejor_marca",
         "3502",
         "3511",
         "3.50.2",
         "3.51.1",
         {"P1|3.51.1", "P1|<null>", "P2|<null>", "P2|<null>"}},
    };
    for (const Column& c : columns) {
        for (const RowLeaving way : {RowLeaving::Down, RowLeaving::ClickBelow, RowLeaving::Tab}) {
            SCOPED_TRACE(testing::Message()
                         << c.field << ", " << testing_support::leavingName(way));
            exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET mejor_marca = NULL, numero = "
                 "CASE id_atl WHEN 'P1' THEN '9' ELSE '10' END");
            const QStringList before = stored(c.field);
            FormIns w;
            openOn1500(w);
            const platform::Recordset& rs = w.Datos->recordset();
            testing_support::RefusedRowWatch walk(seams, w.Tabla, [&rs](int row) {
                return rs.valueAt(row, rs.fieldIndex(u"id_atl")).toString();
            });
            const QStringList& shown = walk.shown;
            const auto toTheCellTyped = [&] {
                testing_support::moveTo(w.Tabla, 0, c.column);
                w.Tabla->setFocus();
                ASSERT_TRUE(testing_support::focusOn(w.Tabla));
            };
            toTheCellTyped();
            {
                testing_support::FileHeldByAnotherProgram other(db.databaseFile());
                ASSERT_TRUE(other.held);
                walk.typed.type(c.first, c.shownFirst);
                testing_support::leaveRow(w.Tabla, way);
                ASSERT_TRUE(testing_support::toldAndClosed(shown, 1, w));
                EXPECT_EQ(shown, QStringList{told});
                EXPECT_TRUE(testing_support::cameBack(w.Tabla, walk.seen, 0, c.shownFirst));
                EXPECT_EQ(w.Tabla->currentIndex().column(), c.column);
                EXPECT_EQ(rs.currentRow(), 0);
                walk.typed.type(c.second, c.secondStored);
                testing_support::leaveRow(w.Tabla, way);
                ASSERT_TRUE(testing_support::toldAndClosed(shown, 2, w));
                EXPECT_EQ(shown, (QStringList{told, told}));
                EXPECT_TRUE(testing_support::cameBack(w.Tabla, walk.seen, 0));
                EXPECT_EQ(stored(c.field), before) << "nothing written while the file is held";
            }
            // The other program has let go: leaving the row writes it.
            testing_support::leaveRow(w.Tabla, way);
            EXPECT_TRUE(testing_support::eventually([&] { return stored(c.field) != before; },
                                                    "Pablo's row written"));
            const QStringList after = stored(c.field);
            EXPECT_TRUE(walk.typed.heldOrTypedInItsRow(before, after));
            EXPECT_EQ(after, c.written);
            EXPECT_EQ(shown.size(), 2) << "nothing more told";
            EXPECT_TRUE(w.close());
        }
    }
}
