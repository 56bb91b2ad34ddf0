#pragma once

#include "platform/db/Database.h"
#include "shell/Translation.h"
#include "support/AnotherTool.h"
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
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <vector>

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
    // Escape closes each notice once `readyToClose` holds (what was typed before the notice
    // came has all arrived: a user reads the notice, then answers it).
    RefusedRowWatch(ScriptedSeams& seams, const QTableView* grid,
                    std::function<QString(int row)> keyOfRow,
                    std::function<bool()> readyToClose = {})
        : typed(grid, std::move(keyOfRow))
    {
        closeEveryModalByEscape(seams, shown, std::move(readyToClose));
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

// What the user and another program do while the program tries a save that the other
// program's hold on the file then refuses: each step runs once the program listens again, one
// after the other, before anything the program left for later as the save ended (keys typed
// meanwhile wait for the program, and so does what they do). They begin as the first
// statement of the program's connection starts once armed.
class WhileTheSaveIsTried {
public:
    explicit WhileTheSaveIsTried(std::vector<std::function<void()>> steps)
        : m_steps(std::move(steps)), m_arrived(std::make_shared<size_t>(0))
    {
    }
    ~WhileTheSaveIsTried() { sqlite3_trace_v2(platform::Database::handle(), 0, nullptr, nullptr); }
    WhileTheSaveIsTried(const WhileTheSaveIsTried&) = delete;
    WhileTheSaveIsTried& operator=(const WhileTheSaveIsTried&) = delete;

    void arm()
    {
        sqlite3_trace_v2(platform::Database::handle(), SQLITE_TRACE_STMT,
                         &WhileTheSaveIsTried::statement, this);
    }
    bool began() const { return m_began; }
    // Whether every step has come (a key that brings a notice has come as the notice shows).
    std::function<bool()> allDone() const
    {
        return [arrived = m_arrived, all = m_steps.size()] { return *arrived == all; };
    }

private:
    static int statement(unsigned, void* self, void*, void*)
    {
        auto* during = static_cast<WhileTheSaveIsTried*>(self);
        if (!during->m_began) {
            during->m_began = true;
            for (const std::function<void()>& step : during->m_steps)
                QMetaObject::invokeMethod(
                    qApp,
                    [step, arrived = during->m_arrived] {
                        ++*arrived;
                        step();
                    },
                    Qt::QueuedConnection);
        }
        return 0;
    }

    std::vector<std::function<void()>> m_steps;
    std::shared_ptr<size_t> m_arrived;
    bool m_began = false;
};

// Where the other program lets go of the file, among keys typed meanwhile.
inline constexpr QKeyCombination kOtherProgramLetsGo{Qt::Key_unknown};

// The steps of keys typed into `window`, as the keyboard sends them: each press and release
// of a key and of its modifiers a step of its own, to the control with the window's focus
// then (a shortcut first), and to none while a notice blocks the window; and of `other`
// letting go of the file where kOtherProgramLetsGo stands.
inline std::vector<std::function<void()>>
keysTypedAndLetGo(QWidget& window, std::optional<FileHeldByAnotherProgram>& other,
                  const std::vector<QKeyCombination>& keys)
{
    std::vector<std::function<void()>> steps;
    const auto event = [&steps, window = QPointer<QWidget>(&window)](
                           bool press, Qt::Key k, Qt::KeyboardModifiers modifiers,
                           const QString& text) {
        steps.emplace_back([window, press, k, modifiers, text] {
            if (window && window->windowHandle())
                QTest::simulateEvent(window->windowHandle(), press, k, modifiers, text, false);
        });
    };
    for (const QKeyCombination k : keys) {
        if (k == kOtherProgramLetsGo) {
            steps.emplace_back([&other] { other.reset(); });
            continue;
        }
        const Qt::KeyboardModifiers modifiers = k.keyboardModifiers();
        const char ascii = QTest::keyToAscii(k.key());
        const QString text = ascii ? QString(QChar::fromLatin1(ascii)) : QString();
        if (modifiers & Qt::AltModifier)
            event(true, Qt::Key_Alt, Qt::NoModifier, {});
        event(true, k.key(), modifiers, text);
        event(false, k.key(), modifiers, text);
        if (modifiers & Qt::AltModifier)
            event(false, Qt::Key_Alt, modifiers, {});
    }
    return steps;
}

// At least `told` notices shown, none open any more, `window` active again, and what the
// event loop had left to do done: as the user sees it once everything typed has arrived.
inline ::testing::AssertionResult settled(const QStringList& shown, int told, const QWidget& window)
{
    if (::testing::AssertionResult closed = eventually(
            [&] {
                return shown.size() >= told && !QApplication::activeModalWidget() &&
                       window.isActiveWindow();
            },
            std::to_string(told) + " notices told and closed");
        !closed)
        return closed;
    for (int round = 0; round < 10; ++round)
        QTest::qWait(10);
    if (QApplication::activeModalWidget())
        return ::testing::AssertionFailure() << "a notice still open";
    return ::testing::AssertionSuccess();
}

// Once the key, the list or the command is done: its notices told and closed, `window`
// active again and what the event loop had left done (settled); or, `closing` it, the window
// closed, with no question but those answered.
inline ::testing::AssertionResult settledOrClosed(const QStringList& shown, int told,
                                                  const QWidget& window, bool closing)
{
    if (!closing)
        return settled(shown, told, window);
    return eventually([&window] { return !window.isVisible(); }, "the window closed");
}

// The question `question`, when a window asks it from here on, answered yes, and recorded
// in `shown` as the other windows are; every other window answered as it was going to be.
inline void answerYesTo(ScriptedSeams& seams, QStringList& shown, const QString& question)
{
    seams.answerApart = [answer = seams.answerApart, &shown, question](QDialog& modal) {
        if (shownAs(modal) != question)
            return answer ? answer(modal) : std::optional<int>();
        shown << question;
        return std::optional<int>(QDialog::Accepted);
    };
}

// The notice of a row's write refused while another program holds the file, as the user
// reads it.
inline QString rowRefusedWhileHeldWords()
{
    return shell::titleCase(
        QString::fromUtf8("No se pudieron guardar los datos de la fila. Error: Otro programa "
                          "está usando la base de datos"));
}

// The notice of an edit dropped because another program took its row away since it was
// read, as the user reads it: the row named `who`, with what was typed there.
inline QString rowGoneWords(const QString& who, const QString& typed)
{
    return shell::FilledText(QString::fromUtf8("La fila de %1 se cambió o se borró desde que "
                                               "se leyó: no se guardó %2"),
                             {who, typed})
        .shown();
}

} // namespace testing_support
