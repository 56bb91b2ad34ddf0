#pragma once

#include "support/FocusWaits.h"
#include "support/GridEditing.h"
#include "support/Keys.h"
#include "support/MenuBars.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <array>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <vector>

namespace testing_support {

// A window of a walk, opened with a grid cell in one state (OpenCell): refused or taken, a
// text typed and the cell left open; none, the focus on the grid with no cell open.
struct MenuWalkWindow {
    // The window shown and active, the cell as asked, opened the way given (with no cell
    // open, the way is left aside).
    std::function<std::unique_ptr<QWidget>(OpenCell, CellOpening)> open;
    // The typed cell's editor while it is open, else nothing.
    std::function<QLineEdit*(QWidget&)> editor;
    // What the base holds in the typed cell, read after every key.
    std::function<QString()> stored;
    QString refused;    // the refused text, as the cell shows it
    QString taken;      // the text the grid takes, as the cell shows it
    QStringList values; // every value the base may hold in the cell (before, and as taken)
    // What the window's notices and commands have shown (a notice's text, a command's
    // name), appended to as they show; and the commands run.
    const QStringList* shown = nullptr;
    const QStringList* ran = nullptr;
};

// A key a secretary presses on the way through the menus.
struct WalkKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    bool altAlone; // Alt pressed and let go by itself
};

// The keys of a walk: Alt and the letter of every top-level item of the window's menu bars,
// F10, Alt alone, the arrows, Escape and Return.
inline std::vector<WalkKey> walkKeys(QWidget& window)
{
    std::vector<WalkKey> keys;
    for (QMenuBar* bar : window.findChildren<QMenuBar*>())
        for (QAction* item : bar->actions()) {
            const QChar letter = platform::mnemonicLetter(item->text());
            if (item->isVisible() && letter >= u'A' && letter <= u'Z')
                keys.push_back({keyOfLetter(letter), Qt::AltModifier, false});
        }
    for (const int k : {Qt::Key_F10, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                        Qt::Key_Escape, Qt::Key_Return})
        keys.push_back({k, Qt::NoModifier, false});
    keys.push_back({Qt::Key_Alt, Qt::NoModifier, true});
    return keys;
}

inline QString keyName(const WalkKey& k)
{
    if (k.altAlone)
        return QStringLiteral("Alt");
    return QKeySequence(k.key | k.modifiers.toInt()).toString();
}

// Sequences of keys drawn from a fixed seed over the menus of a window, beside a refused, a
// taken and no open cell in turn, the cell opened by the keys typed, a double-click and F2
// in turn from one round of the three to the next, a fresh window each, until `sequences`
// have run or `budgetMs` has gone (the checking build runs slower). After every key: the
// program is up (a crash ends the test), at most one notice or command has shown, a refusal
// was told only of the refused text, ran nothing and left the cell open, an open cell holds
// what was typed, and the base holds only what the cell held before or the taken text.
// Gives the number of sequences run.
inline int walkMenus(const MenuWalkWindow& walk, unsigned seed, int sequences, qint64 budgetMs)
{
    std::mt19937 draw(seed);
    QElapsedTimer clock;
    clock.start();
    int run = 0;
    for (; run < sequences && clock.elapsed() < budgetMs; ++run) {
        const OpenCell cell =
            std::array{OpenCell::Refused, OpenCell::Taken, OpenCell::None}[run % 3];
        const CellOpening opening =
            std::array{CellOpening::Keys, CellOpening::DoubleClick, CellOpening::F2}[(run / 3) % 3];
        std::unique_ptr<QWidget> window = walk.open(cell, opening);
        if (::testing::Test::HasFatalFailure() || !window)
            return run;
        const QString typed = cell == OpenCell::Refused ? walk.refused
                              : cell == OpenCell::Taken ? walk.taken
                                                        : QString();
        const std::vector<WalkKey> keys = walkKeys(*window);
        const int length = 4 + int(draw() % 12);
        QStringList pressed;
        for (int i = 0; i < length; ++i) {
            // A key needs a window to go to: Escape may have closed this one.
            if (!window->isVisible() ||
                (!QApplication::activePopupWidget() && !QApplication::focusWidget()))
                break;
            const WalkKey k = keys[draw() % keys.size()];
            pressed << keyName(k);
            SCOPED_TRACE(("sequence " + QString::number(run) + ", " + openCellName(cell) + ", " +
                          openingName(opening) + ": " + pressed.join(' '))
                             .toStdString());
            const qsizetype shownBefore = walk.shown->size(), ranBefore = walk.ran->size();
            if (k.altAlone) {
                QTest::keyPress(static_cast<QWidget*>(nullptr), Qt::Key_Alt);
                QTest::keyRelease(static_cast<QWidget*>(nullptr), Qt::Key_Alt);
            } else {
                key(k.key, k.modifiers);
            }
            // What a key leaves for later (a refused cell opened again) runs before the next.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            const QStringList told = walk.shown->mid(shownBefore);
            EXPECT_LE(told.size(), 1) << told.join('\n').toStdString();
            const bool refusal = !told.isEmpty() && told[0].contains(walk.refused);
            if (refusal) {
                EXPECT_EQ(cell, OpenCell::Refused) << told[0].toStdString();
                EXPECT_EQ(walk.ran->size(), ranBefore) << "a command run beside the refusal";
                EXPECT_TRUE(QTest::qWaitFor(
                    [&walk, &window, &typed] {
                        const QLineEdit* held = walk.editor(*window);
                        return held && held->text() == typed;
                    },
                    kSettleMs))
                    << "the refused cell held open";
            }
            if (const QLineEdit* open = walk.editor(*window)) {
                EXPECT_EQ(open->text(), typed) << "the open cell keeps what was typed";
            }
            EXPECT_TRUE(walk.values.contains(walk.stored())) << walk.stored().toStdString();
            if (::testing::Test::HasFailure())
                return run + 1;
        }
        window.reset();
        QCoreApplication::processEvents();
    }
    return run;
}

// The walk of a window's tests: 300 sequences from one seed, for at most 20 s; enough of
// them to tell, however slow the build.
inline void walkMenusOfTheWindow(const MenuWalkWindow& walk)
{
    const int walked = walkMenus(walk, 1216, 300, 20000);
    EXPECT_GE(walked, 30) << "too few sequences to tell";
    std::printf("%d sequences walked, %d notices, %d commands run\n", walked,
                int(walk.shown->size()), int(walk.ran->size()));
}

} // namespace testing_support
