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
