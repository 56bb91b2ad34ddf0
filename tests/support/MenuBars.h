#pragma once

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QSet>
#include <QStringList>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "platform/text/Mnemonics.h"
#include "support/FocusWaits.h"
#include "support/Keys.h"

#include <QMenu>
#include <QTest>

namespace testing_support {

// Shows `window` at the size it opens with and gives the captions of the menu-bar items
// that cannot be seen whole there (cut off or pushed behind the bar's "»" button).
inline QStringList menuItemsOutOfSight(QWidget& window)
{
    window.show();
    QCoreApplication::processEvents();
    QStringList hidden;
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        if (bar->window() != &window || !bar->isVisible())
            continue;
        if (auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
            more && more->isVisible())
            hidden << QStringLiteral("»");
        for (QAction* item : bar->actions()) {
            if (!item->isVisible() || item->isSeparator())
                continue;
            const QRect shown = bar->actionGeometry(item);
            if (shown.isEmpty() || !bar->rect().contains(shown) || shown.right() > window.width())
                hidden << item->text();
        }
    }
    return hidden;
}

// What is wrong with the Alt letters of the window's shown top-level menu items: two
// items on one letter, an item without a letter although one of its caption's is free.
inline QStringList menuLetterFaults(QWidget& window)
{
    QSet<QChar> taken;
    QStringList faults, unlettered;
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        if (bar->window() != &window || !bar->isVisible())
            continue;
        for (QAction* item : bar->actions()) {
            if (!item->isVisible() || item->isSeparator())
                continue;
            const QChar letter = platform::mnemonicLetter(item->text());
            if (letter.isNull())
                unlettered << platform::withoutMnemonic(item->text());
            else if (taken.contains(letter))
                faults << QStringLiteral("%1 again: %2").arg(letter).arg(item->text());
            else
                taken.insert(letter);
        }
    }
    for (const QString& caption : unlettered)
        for (const QChar c : caption)
            if (c.toUpper() >= u'A' && c.toUpper() <= u'Z' && !taken.contains(c.toUpper())) {
                faults << QStringLiteral("no letter: ") + caption;
                break;
            }
    return faults;
}

// Makes one window of a check, loaded as its opener would.
using WindowMaker = std::function<std::unique_ptr<QWidget>()>;
template <class Window> std::unique_ptr<QWidget> loadedWindow()
{
    auto window = std::make_unique<Window>();
    window->load();
    return window;
}

// Every menu item of each window can be seen at the size it opens with, and has an Alt
// letter of its own.
inline void expectEveryMenuItemInSight(const std::vector<WindowMaker>& windows)
{
    for (const WindowMaker& make : windows) {
        const auto window = make();
        EXPECT_EQ(menuItemsOutOfSight(*window), QStringList()) << window->metaObject()->className();
        EXPECT_EQ(menuLetterFaults(*window), QStringList()) << window->metaObject()->className();
    }
}

// How a user reaches an item of a window's menu bars: the mouse; Alt and the letter of its
// bar item; F10, or Alt pressed and let go alone, then the arrows along the bars. In a menu
// the keyboard goes on with the arrows down to the item and Enter.
enum class MenuWay { Mouse, Letter, F10, Alt };

inline const char* wayName(MenuWay way)
{
    switch (way) {
    case MenuWay::Mouse:
        return "by mouse";
    case MenuWay::Letter:
        return "by Alt and its letter";
    case MenuWay::F10:
        return "by F10 and the arrows";
    case MenuWay::Alt:
        return "by Alt alone and the arrows";
    }
    return "";
}

// F10, or Alt pressed and let go alone (any other way: Alt alone): the keyboard onto the
// active window's menu bars, or back from them.
inline void enterMenuBarByKey(MenuWay way)
{
    if (way == MenuWay::F10) {
        key(Qt::Key_F10);
        return;
    }
    QTest::keyPress(static_cast<QWidget*>(nullptr), Qt::Key_Alt);
    QTest::keyRelease(static_cast<QWidget*>(nullptr), Qt::Key_Alt);
}

inline QMenuBar* barHolding(const QAction* barItem)
{
    for (QObject* holder : barItem->associatedObjects())
        if (auto* bar = qobject_cast<QMenuBar*>(holder))
            return bar;
    return nullptr;
}

// The menu `item` is an item of, nothing for an item of a bar itself (which a bar's "»"
// menu may hold too).
inline QMenu* menuHolding(const QAction* item)
{
    if (barHolding(item))
        return nullptr;
    for (QObject* holder : item->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder))
            return menu;
    return nullptr;
}

// The item of a bar that shows `item`: its menu's, or itself.
inline QAction* barItemOf(QAction* item)
{
    QMenu* menu = menuHolding(item);
    return menu ? menu->menuAction() : item;
}

// Opens the bar item of `item` the way given: its menu opens (a command of the bar itself
// runs, chosen by the mouse or its letter; lit, by F10 or Alt).
inline void openBarItemOf(QAction* item, MenuWay way)
{
    QAction* top = barItemOf(item);
    QMenuBar* bar = barHolding(top);
    ASSERT_NE(bar, nullptr) << described(item);
    switch (way) {
    case MenuWay::Mouse:
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(top).center());
        break;
    case MenuWay::Letter:
        pressLetterOf(top);
        break;
    case MenuWay::F10:
    case MenuWay::Alt:
        enterMenuBarByKey(way);
        ASSERT_TRUE(lit());
        for (int i = 0; i < 40 && litItem() != top; ++i)
            key(Qt::Key_Right);
        ASSERT_TRUE(lit(top));
        if (menuHolding(item))
            key(Qt::Key_Return);
        break;
    }
    if (QMenu* menu = menuHolding(item)) {
        ASSERT_TRUE(eventually([menu] { return menu->isVisible(); },
                               "the menu " + described(top) + " open"));
        // The offscreen platform gives an open menu the activation a moment after it shows,
        // which Qt ignores while the menu is open but not once it has closed. A session's
        // menu never takes it: let it come while the menu is open, as any pause of a user's
        // lets it.
        QCoreApplication::processEvents();
    }
}

// Chooses `item` of the active window's menu bars the way given.
inline void chooseMenuItem(QAction* item, MenuWay way)
{
    openBarItemOf(item, way);
    QMenu* menu = menuHolding(item);
    if (!menu) {
        if (way == MenuWay::F10 || way == MenuWay::Alt)
            key(Qt::Key_Return);
        return;
    }
    if (way == MenuWay::Mouse) {
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(item).center());
        return;
    }
    for (int i = 0; i < 20 && menu->activeAction() != item; ++i)
        key(Qt::Key_Down);
    ASSERT_EQ(menu->activeAction(), item) << described(item);
    key(Qt::Key_Return);
}

// What a grid's open cell holds when a menu item is chosen: a text the grid refuses, one it
// takes, or no cell is open.
enum class OpenCell { Refused, Taken, None };

inline const char* openCellName(OpenCell cell)
{
    switch (cell) {
    case OpenCell::Refused:
        return "beside a refused cell";
    case OpenCell::Taken:
        return "beside a cell the grid takes";
    case OpenCell::None:
        return "no cell open";
    }
    return "";
}

struct MenuTry {
    OpenCell cell;
    MenuWay way;
};

// The tries of one command of a table of a window's menu commands: beside a refused cell
// every way; beside a cell taken and with none, the mouse and one of the keyboard's ways,
// in turn from try to try (`turn` runs over the whole table).
inline std::vector<MenuTry> menuTries(int& turn)
{
    const MenuWay keyWays[] = {MenuWay::Letter, MenuWay::F10, MenuWay::Alt};
    std::vector<MenuTry> tries;
    for (const MenuWay way : {MenuWay::Mouse, MenuWay::Letter, MenuWay::F10, MenuWay::Alt})
        tries.push_back({OpenCell::Refused, way});
    for (const OpenCell cell : {OpenCell::Taken, OpenCell::None}) {
        tries.push_back({cell, MenuWay::Mouse});
        tries.push_back({cell, keyWays[turn++ % 3]});
    }
    return tries;
}

} // namespace testing_support
