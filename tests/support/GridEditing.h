#pragma once

#include <QAbstractItemModel>
#include <QApplication>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace testing_support {

// A grid's open cell editor (closed ones wait hidden for their deletion).
inline QLineEdit* openEditor(const QTableView* grid)
{
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (!e->isHidden())
            return e;
    ADD_FAILURE() << "no open cell editor";
    return nullptr;
}

// Moves a grid's current cell as the user's arrow or click does.
inline void moveTo(QTableView* grid, int row, int column)
{
    grid->selectionModel()->setCurrentIndex(grid->model()->index(row, column),
                                            QItemSelectionModel::ClearAndSelect);
    QCoreApplication::processEvents();
}

// Opens the editor of a cell, its text selected, and types into it key by key.
inline QLineEdit* typeInto(QTableView* grid, int row, int column, const QString& keys)
{
    const QModelIndex index = grid->model()->index(row, column);
    grid->setCurrentIndex(index);
    grid->edit(index);
    QLineEdit* editor = openEditor(grid);
    if (editor) {
        editor->selectAll();
        QTest::keyClicks(editor, keys);
    }
    return editor;
}

// Shows `window` active with the focus in `grid`, then destroys it with the focus still
// there: while the window is taken apart the focus leaves the grid, and no handler of
// the window may run on what is left of it.
inline void destroyWithGridFocused(QWidget* window, QTableView* grid)
{
    window->show();
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    grid->setFocus();
    EXPECT_TRUE(grid->hasFocus());
    delete window;
}

} // namespace testing_support
