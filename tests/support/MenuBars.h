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

} // namespace testing_support
