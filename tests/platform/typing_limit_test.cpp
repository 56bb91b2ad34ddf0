// Typing limits limit typing: a text set by the program stays whole, typing and pasting
// stop at the limit, and a text over the limit can still be shortened.
#include "platform/ui/TypingLimit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using platform::limitTyping;

TEST(TypingLimit, LineBox)
{
    QLineEdit box;
    limitTyping(&box, 5);
    box.setText("ABCDEFGHIJ"); // a stored value longer than the limit
    EXPECT_EQ(box.text(), "ABCDEFGHIJ");
    box.end(false);
    QTest::keyClicks(&box, "x");
    EXPECT_EQ(box.text(), "ABCDEFGHIJ") << "nothing added past a longer text";
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, "y");
    EXPECT_EQ(box.text(), "ABCDEFGHIy") << "a character may replace one deleted";
    QTest::keyClicks(&box, "z");
    EXPECT_EQ(box.text(), "ABCDEFGHIy");

    box.setText("");
    QTest::keyClicks(&box, "1234567");
    EXPECT_EQ(box.text(), "12345");
    box.setCursorPosition(2);
    QApplication::clipboard()->setText("abc");
    box.paste();
    EXPECT_EQ(box.text(), "12345") << "a paste is cut to what fits";
    box.setText("12");
    box.end(false);
    box.paste();
    EXPECT_EQ(box.text(), "12abc");
    box.setText("12");
    box.setCursorPosition(1);
    QApplication::clipboard()->setText("abcdef");
    box.paste();
    EXPECT_EQ(box.text(), "1abc2") << "the cut falls on what was inserted";
}

TEST(TypingLimit, BoxOfSeveralLines)
{
    QPlainTextEdit box;
    limitTyping(&box, 6);
    box.setPlainText("line 1\nline 2");
    EXPECT_EQ(box.toPlainText(), "line 1\nline 2");
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, "x");
    EXPECT_EQ(box.toPlainText(), "line 1\nline 2");
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, "34");
    EXPECT_EQ(box.toPlainText(), "line 1\nline 3");

    box.setPlainText("");
    QTest::keyClicks(&box, "abcdefgh");
    EXPECT_EQ(box.toPlainText(), "abcdef");
    box.moveCursor(QTextCursor::Start);
    QApplication::clipboard()->setText("XYZ");
    box.paste();
    EXPECT_EQ(box.toPlainText(), "abcdef");
}
