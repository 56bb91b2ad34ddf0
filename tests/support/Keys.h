#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/text/Mnemonics.h"
#include "support/FocusWaits.h"

namespace testing_support {

// A key as the keyboard sends it: to an open menu or list, else to the focus.
inline void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key(k), modifiers);
}

// Characters typed where the keyboard sends them.
inline void typeKeys(const QString& text)
{
    QTest::keyClicks(static_cast<QWidget*>(nullptr), text);
}

// Alt and the letter a caption shows underlined ("&Guardar": Alt+G).
// The key of a caption's Alt letter (a capital or a digit, as platform::mnemonicLetter gives).
inline int keyOfLetter(QChar letter)
{
    return letter.isDigit() ? Qt::Key_0 + letter.digitValue()
                            : Qt::Key_A + (letter.unicode() - u'A');
}

inline void pressLetterOf(const QString& caption)
{
    const QChar letter = platform::mnemonicLetter(caption);
    ASSERT_FALSE(letter.isNull()) << caption.toStdString();
    key(keyOfLetter(letter), Qt::AltModifier);
}
inline void pressLetterOf(const QAction* item)
{
    pressLetterOf(item->text());
}
inline void pressLetterOf(const QAbstractButton* button)
{
    pressLetterOf(button->text());
}

// Shows `window` as the active one, ready for keys.
inline void showActive(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kSettleMs));
}

} // namespace testing_support
