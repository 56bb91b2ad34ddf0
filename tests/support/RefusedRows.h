#pragma once

#include "support/Keys.h"
#include "support/ModalNotice.h"
#include "support/ScriptedSeams.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace testing_support {

// A grid row whose write the database refuses, walked as a user walks it: the ways a key or
// a click leaves the row, and where the highlight, the keys and the open cell then are.

// How the user tries to leave the row of the grid's current cell (Tab: for the next cell,
// where a grid writes its row at every cell left).
enum class RowLeaving { Down, Return, ClickBelow, Tab, TabAtTheEnd };

inline const char* leavingName(RowLeaving way)
{
    switch (way) {
    case RowLeaving::Down:
        return "Down";
    case RowLeaving::Return:
        return "Return";
    case RowLeaving::ClickBelow:
        return "a click on the row below";
    case RowLeaving::Tab:
        return "Tab";
    case RowLeaving::TabAtTheEnd:
        return "Tab at the row's end";
    }
    return "";
}

// What the user sees of a grid and where his keys go.
struct GridSight {
    int current = -1;       // the grid's current row
    QList<int> highlighted; // the rows it highlights
    int keys = -1;          // the row the keys go to: of the open cell with the focus, or the
                            // current one while the grid has it; -1 elsewhere
    QString open;           // the text of the open cell with the focus, and its selection
    QString selected;
};

inline GridSight gridSight(const QTableView* grid)
{
    GridSight sight;
    sight.current = grid->currentIndex().row();
    for (const QModelIndex& i : grid->selectionModel()->selectedIndexes())
        if (!sight.highlighted.contains(i.row()))
            sight.highlighted << i.row();
    QWidget* focus = QApplication::focusWidget();
    if (focus == grid) {
        sight.keys = sight.current;
    } else if (auto* editor = qobject_cast<QLineEdit*>(focus);
               editor && grid->viewport()->isAncestorOf(editor)) {
        sight.keys = grid->indexAt(editor->geometry().center()).row();
        sight.open = editor->text();
        sight.selected = editor->selectedText();
    }
    return sight;
}

// All on `row`: the current cell, the highlight and the keys.
inline ::testing::AssertionResult allOnRow(const GridSight& sight, int row)
{
    if (sight.current == row && sight.highlighted == QList<int>{row} && sight.keys == row)
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "expected all on row " << row << ": current row " << sight.current
            << ", the keys to row " << sight.keys << ", highlighted rows";
    for (const int r : sight.highlighted)
        failure << ' ' << r;
    return failure;
}

// A row refused and come back: the last notice was read beside `row` highlighted (`seen`,
// as seeGridAtEachModal records it), and the grid is now all on `row`; its open cell,
// unless `open` is null, holds `open`, selected.
inline ::testing::AssertionResult cameBack(const QTableView* grid, const QList<GridSight>& seen,
                                           int row, const QString& open = {})
{
    if (seen.isEmpty() || seen.last().current != row || seen.last().highlighted != QList<int>{row})
        return ::testing::AssertionFailure()
               << "the notice not told beside row " << row << " highlighted, but beside row "
               << (seen.isEmpty() ? -1 : seen.last().current);
    const GridSight now = gridSight(grid);
    if (::testing::AssertionResult all = allOnRow(now, row); !all)
        return all;
    if (!open.isNull() && (now.open != open || now.selected != open))
        return ::testing::AssertionFailure()
               << "the open cell holds \"" << now.open.toStdString() << "\", \""
               << now.selected.toStdString() << "\" selected, instead of \"" << open.toStdString()
               << '"';
    return ::testing::AssertionSuccess();
}

// The user leaves the row of `grid`'s current cell as `way` does: a key where the keyboard
// sends it, or a click on the cell of the same column in the row below.
inline void leaveRow(QTableView* grid, RowLeaving way)
{
    switch (way) {
    case RowLeaving::Down:
        key(Qt::Key_Down);
        return;
    case RowLeaving::Return:
        key(Qt::Key_Return);
        return;
    case RowLeaving::Tab:
        key(Qt::Key_Tab);
        return;
    case RowLeaving::ClickBelow: {
        const QModelIndex at = grid->currentIndex();
        const QModelIndex below = grid->model()->index(at.row() + 1, at.column());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                          grid->visualRect(below).center());
        return;
    }
    case RowLeaving::TabAtTheEnd: {
        // Tab to the row's last shown cell, then once more.
        int last = grid->model()->columnCount() - 1;
        while (last > 0 && grid->isColumnHidden(last))
            --last;
        for (int guard = 0; grid->currentIndex().column() < last && guard < 100; ++guard)
            key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        return;
    }
    }
}

// Records what the user sees of `grid` as each modal window opens (the notice is read
// beside it), then lets the modal window be answered as it was going to be.
inline void seeGridAtEachModal(ScriptedSeams& seams, const QTableView* grid, QList<GridSight>& seen)
{
    seams.answerApart = [answer = seams.answerApart, grid, &seen](QDialog& modal) {
        seen << gridSight(grid);
        return answer ? answer(modal) : std::optional<int>();
    };
}

// Keys typed where the keyboard sends them, remembered for the row the user saw highlighted
// then: each row's key (its athlete, its club) and, as stored, what was typed there last.
class TypedForHighlighted {
public:
    TypedForHighlighted(const QTableView* grid, std::function<QString(int row)> keyOfRow)
        : m_grid(grid), m_keyOfRow(std::move(keyOfRow))
    {
    }
    void type(const QString& keys, const QString& stored)
    {
        const QList<int> highlighted = gridSight(m_grid).highlighted;
        if (highlighted.size() == 1)
            m_typed[m_keyOfRow(highlighted[0])] = stored;
        typeKeys(keys);
    }
    // Each stored "key|value" of `after` holds what it held `before`, or what was typed in
    // its highlighted row.
    ::testing::AssertionResult heldOrTypedInItsRow(const QStringList& before,
                                                   const QStringList& after) const
    {
        for (int i = 0; i < after.size(); ++i) {
            const QString key = after[i].section('|', 0, 0), value = after[i].section('|', 1);
            if (value != before.value(i).section('|', 1) && value != m_typed.value(key))
                return ::testing::AssertionFailure()
                       << key.toStdString() << " holds " << value.toStdString()
                       << ", typed in its highlighted row: "
                       << m_typed.value(key, "nothing").toStdString();
        }
        return ::testing::AssertionSuccess();
    }

private:
    const QTableView* m_grid;
    std::function<QString(int row)> m_keyOfRow;
    QMap<QString, QString> m_typed;
};

// A walk over a grid's refused row as the user meets it: every notice shown in a real modal
// loop and closed by Escape, what the grid showed as each was told, and the keys typed for
// the row highlighted (a row's key from `keyOfRow`).
struct RefusedRowWatch {
    RefusedRowWatch(ScriptedSeams& seams, const QTableView* grid,
                    std::function<QString(int row)> keyOfRow)
        : typed(grid, std::move(keyOfRow))
    {
        closeEveryModalByEscape(seams, shown);
        seeGridAtEachModal(seams, grid, seen);
    }
    RefusedRowWatch(const RefusedRowWatch&) = delete;
    RefusedRowWatch& operator=(const RefusedRowWatch&) = delete;

    QStringList shown;
    QList<GridSight> seen;
    TypedForHighlighted typed;
};

// `told` notices shown, none open any more, and `window` active again: as the user sees it
// once he has closed the last one.
inline ::testing::AssertionResult toldAndClosed(const QStringList& shown, int told,
                                                const QWidget& window)
{
    return eventually(
        [&] {
            return shown.size() == told && !QApplication::activeModalWidget() &&
                   window.isActiveWindow();
        },
        std::to_string(told) + " notices told and closed");
}

} // namespace testing_support
