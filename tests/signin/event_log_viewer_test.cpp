// The event-log viewer prunes from the clicked event to the end of the grid's order.
#include "SigninFixture.h"

#include "platform/db/Recordset.h"
#include "signin/FormVis.h"

#include <QAction>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

using namespace signin;

namespace {

class EventLogViewerTest : public signin_testing::SigninTest {
protected:
    // Rows as (time, text, user); inserted in this order.
    static void addEvents(const QList<QStringList>& rows)
    {
        for (const auto& r : rows)
            platform::execSql("INSERT INTO Visor (Fecha_hora, Nombre, Usuario) VALUES (?, ?, ?)",
                              {r[0], r[1], r[2]});
    }
    static QStringList remaining()
    {
        QStringList names;
        QSqlQuery q(platform::Database::connection());
        q.exec("SELECT Nombre FROM Visor ORDER BY id");
        while (q.next())
            names << q.value(0).toString();
        return names;
    }
    // Clicks a cell of the grid as the user does.
    static void clickCell(FormVis& w, int row, int column)
    {
        const QRect cell = w.DataGrid1->visualRect(w.DataGrid1->model()->index(row, column));
        QTest::mouseClick(w.DataGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    }
    static void clickHeader(FormVis& w, int column)
    {
        QHeaderView* header = w.DataGrid1->horizontalHeader();
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                   header->height() / 2));
    }
};

} // namespace

TEST_F(EventLogViewerTest, EmptyLogShowsNoGridAndNothingToDelete)
{
    FormVis w;
    w.load();
    EXPECT_TRUE(w.DataGrid1->isHidden());
    EXPECT_FALSE(w.CmdEli->isEnabled());
    EXPECT_EQ(w.windowTitle(), "Visor de Sucesos");
    w.Eliminar();
    EXPECT_EQ(w.windowTitle(), "Visor de Sucesos");
}

TEST_F(EventLogViewerTest, DeletesTheClickedEventAndEveryOneAfterItInTheGridOrder)
{
    const QList<QStringList> events = {
        {"2026-03-01 09:00:00", "a", "ZOE"},  {"2026-03-02 09:00:00", "b", "ANA"},
        {"2026-03-03 09:00:00", "c", "LUIS"}, {"2026-03-03 09:00:00", "d", "ANA"},
        {"2026-03-04 09:00:00", "e", "BETO"},
    };
    struct Case {
        QString sortBy; // empty: the default order, newest first
        int clickedRow;
        QStringList left;
    } cases[] = {
        {"", 0, {}},                   // the newest: the whole log
        {"", 4, {"b", "c", "d", "e"}}, // the oldest: only that one
        {"", 1, {"e"}},                // "d" and the older ones
        {"Usuario", 2, {"b", "d"}},    // ANA ANA BETO LUIS ZOE: BETO, LUIS and ZOE go
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sortBy.toStdString() + " " + std::to_string(c.clickedRow));
        platform::execSql("DELETE FROM Visor");
        addEvents(events);
        FormVis w;
        w.load();
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_FALSE(w.CmdEli->isEnabled());
        const int user = w.rows().fieldIndex(u"Usuario");
        const int text = w.rows().fieldIndex(u"Nombre");
        if (!c.sortBy.isEmpty()) {
            clickCell(w, 0, text); // sorting needs a current row
            clickHeader(w, user);
            clickHeader(w, user); // always ascending
            EXPECT_EQ(w.rows().Sort(), "Usuario ASC");
        }
        clickCell(w, c.clickedRow, text);
        EXPECT_TRUE(w.CmdEli->isEnabled());
        EXPECT_EQ(w.windowTitle(), QString("Visor de Sucesos  %1/ 5").arg(c.clickedRow + 1));
        w.CmdEli->trigger();
        EXPECT_EQ(remaining(), c.left);
        EXPECT_FALSE(w.CmdEli->isEnabled());
        EXPECT_EQ(w.DataGrid1->isHidden(), c.left.isEmpty());
        EXPECT_TRUE(w.rows().Sort().isEmpty()) << "the log is read again newest first";
    }
}

TEST_F(EventLogViewerTest, RowsOfTheClickedTimeBeforeItInTheOrderStay)
{
    addEvents({{"2026-03-03 09:00:00", "first", "ANA"}, {"2026-03-03 09:00:00", "second", "ANA"}});
    FormVis w;
    w.load();
    w.rows().setSort("Nombre ASC");
    w.clickRow(1); // "second"
    w.Eliminar();
    EXPECT_EQ(remaining(), QStringList{"first"});
}

TEST_F(EventLogViewerTest, ColumnsShareTheWidthAndTheTextTakesWhatTheWindowGains)
{
    addEvents(
        {{"2026-03-01 09:00:00", "Recibe Datos de la Base de Datos Externa", "ADMINISTRADOR"},
         {"2026-03-02 09:00:00", "Agrega el atleta Fernandez Gutierrez Maria Florencia", "ANA"}});
    FormVis w;
    w.load();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTableView* grid = w.DataGrid1;
    QHeaderView* header = grid->horizontalHeader();
    const int when = w.rows().fieldIndex(u"Fecha_hora");
    const int text = w.rows().fieldIndex(u"Nombre");
    const int user = w.rows().fieldIndex(u"Usuario");
    const auto shared = [&] {
        return QTest::qWaitFor([&] { return header->length() == grid->viewport()->width(); });
    };

    // Opened, sorted (the columns are built again), widened: the columns fill the grid,
    // the time and the user show whole, and the text column takes what the window gains.
    ASSERT_TRUE(shared());
    const int textWidth = header->sectionSize(text);
    const int widthBefore = w.width();
    clickCell(w, 0, text);
    clickHeader(w, user);
    ASSERT_EQ(w.rows().Sort(), "Usuario ASC");
    ASSERT_TRUE(shared());
    EXPECT_EQ(header->sectionSize(text), textWidth);
    w.resize(widthBefore + 400, w.height());
    ASSERT_TRUE(shared());
    EXPECT_EQ(header->sectionSize(text), textWidth + 400);
    const QAbstractItemView* view = grid; // the widths the cells ask for
    for (int c : {when, text, user})
        EXPECT_GE(header->sectionSize(c), view->sizeHintForColumn(c)) << c;
    EXPECT_TRUE(header->isSectionHidden(0));
}
