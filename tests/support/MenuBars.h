#pragma once

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QStringList>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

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

// Makes one window of a check, loaded as its opener would.
using WindowMaker = std::function<std::unique_ptr<QWidget>()>;
template <class Window> std::unique_ptr<QWidget> loadedWindow()
{
    auto window = std::make_unique<Window>();
    window->load();
    return window;
}

// Every menu item of each window can be seen at the size it opens with.
inline void expectEveryMenuItemInSight(const std::vector<WindowMaker>& windows)
{
    for (const WindowMaker& make : windows) {
        const auto window = make();
        EXPECT_EQ(menuItemsOutOfSight(*window), QStringList()) << window->metaObject()->className();
    }
}

} // namespace testing_support
