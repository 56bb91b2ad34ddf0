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

// What typing takes is read back whichever way the box was limited.
TEST(TypingLimit, TheLimitReadsBack)
{
    QLineEdit limited, plain;
    limitTyping(&limited, 7);
    plain.setMaxLength(9);
    EXPECT_EQ(platform::typingLimit(limited), 7);
    EXPECT_EQ(limited.maxLength(), 32767);
    EXPECT_EQ(platform::typingLimit(plain), 9);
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

TEST(TypingLimit, CountsCharactersAndNeverCutsOneInTwo)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one code point, two units
    const QString flag = QString::fromUtf8("\xF0\x9F\x87\xA6\xF0\x9F\x87\xB7"); // two code points
    const QString accented = QString::fromUtf8("e\xCC\x81"); // e + combining acute
    for (const QString& one : {emoji, flag, accented})
        EXPECT_EQ(platform::characterCount(one), 1);
    EXPECT_EQ(platform::characterCount(accented + "ab" + emoji), 4);

    QLineEdit box;
    limitTyping(&box, 3);
    box.setText("");
    box.insert("ab" + emoji);
    EXPECT_EQ(box.text(), "ab" + emoji) << "an emoji is one character";
    box.setText("");
    box.insert("ab");
    box.insert(emoji + "c");
    EXPECT_EQ(box.text(), "ab" + emoji);
    box.setText("");
    box.insert("ab");
    box.insert(flag);
    EXPECT_EQ(box.text(), "ab" + flag);
    box.insert(accented);
    EXPECT_EQ(box.text(), "ab" + flag) << "a character that does not fit goes whole";
    box.setText("");
    box.insert("abc" + emoji);
    EXPECT_EQ(box.text(), "abc");
    for (const QChar c : box.text())
        EXPECT_FALSE(c.isSurrogate());

    QPlainTextEdit lines;
    limitTyping(&lines, 3);
    lines.setPlainText("");
    lines.insertPlainText("ab" + emoji + emoji);
    EXPECT_EQ(lines.toPlainText(), "ab" + emoji);
}

TEST(TypingLimit, AFilterSeesEveryInsertedTextTypedOrPasted)
{
    QLineEdit box;
    limitTyping(&box, 5, [](char32_t c) { return c >= U'0' && c <= U'9'; });
    box.setText("ab"); // a stored text is the program's: left whole
    EXPECT_EQ(box.text(), "ab");
    box.setText("");
    QTest::keyClicks(&box, "1x2");
    EXPECT_EQ(box.text(), "12");
    QApplication::clipboard()->setText(QString::fromUtf8("3\xF0\x9F\x98\x80 4 grados 56"));
    box.paste();
    EXPECT_EQ(box.text(), "12345") << "what the filter refuses is left out, then the cut";
    box.selectAll();
    QTest::keyClicks(&box, "z");
    EXPECT_EQ(box.text(), "12345") << "a refused key leaves the selection";
    QTest::keyClicks(&box, "9");
    EXPECT_EQ(box.text(), "9");
}
