// A grid over a data control saves the row the user leaves.
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "platform/db/Sql.h"
#include "support/TempDatabase.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

TEST(Grid, RowIsSavedWhenTheUserMovesToAnotherRow)
{
    testing_support::TempDatabase db;
    execSql("INSERT INTO salto_tor_atl (id_pru, id_atl, id_tor, numero, marca) VALUES "
            "('P', 'A1', 'T', '1', '5.10'), ('P', 'A2', 'T', '2', '5.20')");
    DataControl dc;
    // The order by `numero` fixes A1 as row 0 and A2 as row 1, which the indexes below count on.
    ASSERT_TRUE(dc.query("SELECT numero, marca FROM salto_tor_atl ORDER BY numero"));
    RecordsetModel model(&dc.recordset());
    model.setHeader(1, "Marca");
    model.setReadOnly(0);
    QTableView view;
    bindGrid(&view, &model);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Marca");
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);

    const QModelIndex mark = model.index(0, 1);
    view.setCurrentIndex(mark);
    view.edit(mark);
    auto* editor = view.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // With the old text selected, typing replaces "5.10" instead of adding to it.
    editor->selectAll();
    QTest::keyClicks(editor, "5.35");
    QTest::keyClick(editor, Qt::Key_Return); // editor closes, the row is still being edited
    // Qt's delegate queues the commit that Return asks for, so the value reaches the model only
    // after a turn of the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(scalar("SELECT marca FROM salto_tor_atl WHERE id_atl = 'A1'")->toString(), "5.10");
    EXPECT_EQ(model.data(mark).toString(), "5.35");

    QTest::keyClick(&view, Qt::Key_Down);
    // `AbsolutePosition` counts from 1 and `currentRow` from 0: 2 here and 1 further down are both
    // A2's row.
    EXPECT_EQ(dc.recordset().AbsolutePosition(), 2);
    EXPECT_EQ(scalar("SELECT marca FROM salto_tor_atl WHERE id_atl = 'A1'")->toString(), "5.35");

    // A refused save is announced once the view is done with the key, the grid back on the
    // row, which keeps the typed value.
    QSignalSpy failed(&model, &RecordsetModel::writeFailed);
    // Removing A2 behind the model's back leaves its pending edit no row to update, which is how
    // the save gets refused.
    execSql("DELETE FROM salto_tor_atl WHERE id_atl = 'A2'");
    ASSERT_TRUE(model.setData(model.index(1, 1), "5.40"));
    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_EQ(failed.count(), 0) << "not inside the view's move";
    EXPECT_TRUE(QTest::qWaitFor([&failed] { return failed.count() == 1; }));
    EXPECT_EQ(view.currentIndex(), model.index(1, 1));
    // The selection has to return as well as the current index, or the view would highlight one
    // row while editing another.
    EXPECT_EQ(view.selectionModel()->selectedIndexes(), QModelIndexList{model.index(1, 1)});
    EXPECT_EQ(dc.recordset().currentRow(), 1);
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), "5.40");
    // One more turn of the loop would bring out a second announcement still queued.
    QCoreApplication::processEvents();
    EXPECT_EQ(failed.count(), 1) << "told once";
}
