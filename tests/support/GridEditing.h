#pragma once

#include <QAbstractItemModel>
#include <QApplication>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "support/FocusWaits.h"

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

// How a secretary opens a grid's cell: the first key typed on it opens it; F2 and a
// double-click open it with its text selected, to be typed over.
enum class CellOpening { Keys, F2, DoubleClick };

inline const char* openingName(CellOpening way)
{
    switch (way) {
    case CellOpening::Keys:
        return "opened by the keys typed";
    case CellOpening::F2:
        return "opened by F2";
    case CellOpening::DoubleClick:
        return "opened by a double-click";
    }
    return "";
}

// Opens the cell at (row, column) of `grid`, in the active window, the way given: for the
// keys, the cell becomes the current one with the focus, the next key opening it. A
// double-click goes through the window, as the mouse's does: its first click is the
// window's to answer (the results grid sends the cursor to the mark).
inline void openCell(QTableView* grid, int row, int column, CellOpening way)
{
    const QModelIndex index = grid->model()->index(row, column);
    if (way == CellOpening::DoubleClick) {
        QWidget* window = grid->window();
        const QPoint at = grid->viewport()->mapTo(window, grid->visualRect(index).center());
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
        return;
    }
    moveTo(grid, row, column);
    grid->setFocus();
    if (way == CellOpening::F2)
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_F2);
}

// Shows `window` active with the focus in `grid`, then destroys it there: its children
// give the focus up one by one while it goes. A window that still watches the focus then
// runs on itself half destroyed, which the sanitizer build reports.
template <class Window> void destroyWithFocusIn(std::unique_ptr<Window> window, QTableView* grid)
{
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    grid->setFocus();
    ASSERT_TRUE(focusOn(grid));
    window.reset();
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

} // namespace testing_support
