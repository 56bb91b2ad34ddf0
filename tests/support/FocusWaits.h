#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

#include "platform/text/Mnemonics.h"

namespace testing_support {

// Where a key, a click or a shown window puts the focus, lights a menu item or opens a
// window is settled by the event loop: a window's activation, a focus given back after a
// notice, a selection made once the click is over. A loaded machine gets there later than
// an idle one, so a test waits for the state it expects instead of reading it at once: a
// state already there is taken without running the event loop, and one that never comes
// still fails, after far longer than any machine needs.
inline constexpr int kSettleMs = 20000;

// A widget or a menu item in words, for a failure message: its class, name and caption.
inline std::string described(const QObject* object)
{
    if (!object)
        return "nothing";
    QString text = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty())
        text += u' ' + object->objectName();
    QString caption;
    if (const auto* button = qobject_cast<const QAbstractButton*>(object))
        caption = button->text();
    else if (const auto* item = qobject_cast<const QAction*>(object))
        caption = item->text();
    if (!caption.isEmpty())
        text += QStringLiteral(" \"%1\"").arg(platform::withoutMnemonic(caption));
    return text.toStdString();
}

// `holds` once it does; else a failure that says what was `expected`.
template <class Condition>
::testing::AssertionResult eventually(Condition holds, const std::string& expected)
{
    if (QTest::qWaitFor(holds, kSettleMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected " << expected << ", still not so after " << kSettleMs / 1000 << " s";
}

// The focus where `holds` wants it; else a failure that says where it was `expected` and
// where it is.
template <class Condition>
::testing::AssertionResult focusAs(Condition holds, const std::string& expected)
{
    if (QTest::qWaitFor(holds, kSettleMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected the focus " << expected << ", it is on "
                                         << described(QApplication::focusWidget());
}

// The keyboard's focus on `widget` (its hasFocus()).
inline ::testing::AssertionResult focusOn(const QWidget* widget)
{
    return focusAs([widget] { return widget->hasFocus(); }, "on " + described(widget));
}

// The focus on `widget` or on a widget inside it (a grid's cell editor, a list's box).
inline ::testing::AssertionResult focusWithin(const QWidget* widget)
{
    return focusAs(
        [widget] {
            QWidget* focus = QApplication::focusWidget();
            return focus && (focus == widget || widget->isAncestorOf(focus));
        },
        "in " + described(widget));
}

// The focus somewhere, but neither on `widget` nor inside it.
inline ::testing::AssertionResult focusAwayFrom(const QWidget* widget)
{
    return focusAs(
        [widget] {
            QWidget* focus = QApplication::focusWidget();
            return focus && focus != widget && !widget->isAncestorOf(focus) && !widget->hasFocus();
        },
        "away from " + described(widget));
}

// The item lit on the menu bar that has the focus (F10, Alt, the arrows), if any.
inline QAction* litItem()
{
    const auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget());
    return bar ? bar->activeAction() : nullptr;
}

// A menu bar with the focus and `item` lit on it; any item when `item` is null.
inline ::testing::AssertionResult lit(const QAction* item = nullptr)
{
    const auto holds = [item] { return litItem() && (!item || litItem() == item); };
    if (QTest::qWaitFor(holds, kSettleMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected " << (item ? described(item) : std::string("an item"))
           << " lit on a menu bar with the focus, the focus is on "
           << described(QApplication::focusWidget()) << " and " << described(litItem())
           << " is lit";
}

} // namespace testing_support
