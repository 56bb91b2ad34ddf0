// The real pause and the blocking of user input: what the program does while it is busy.
#include "platform/seams/Seams.h"
#include "platform/ui/InputBlock.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(RealPause, ReturnsWhenAnEventHandledMeanwhileRunsPastItsEnd)
{
    // A window opened during a pause and closed after the pause should have ended (the
    // about box opened while the loading texts run).
    bool nestedRan = false;
    // The shot fires once the pause handles events, and its nested loop then holds the pause for
    // 80 ms, well past the 20 ms asked for. A pause that missed its own end meanwhile would go on
    // waiting, which the upper limit below catches.
    QTimer::singleShot(0, [&] {
        QEventLoop nested;
        QTimer::singleShot(80, &nested, &QEventLoop::quit);
        nested.exec();
        nestedRan = true;
    });
    QElapsedTimer timer;
    timer.start();
    platform::seams::pause(20);
    EXPECT_TRUE(nestedRan);
    EXPECT_GE(timer.elapsed(), 80);
    EXPECT_LT(timer.elapsed(), 2000);

    timer.restart();
    // Zero and negative lengths return at once; the limit covers both calls together.
    platform::seams::pause(0);
    platform::seams::pause(-5);
    EXPECT_LT(timer.elapsed(), 50);
}

TEST(RealPause, DropsClicksAndKeysButKeepsTimersRunning)
{
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Salir"), &window);
    auto* box = new QLineEdit(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });

    int ticks = 0;
    // The click and the keys are sent from a timer because the test itself is held inside the
    // pause. The tick counted first proves that this ran, without which the zero clicks would show
    // nothing.
    QTimer::singleShot(10, [&] {
        ++ticks;
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClicks(box, QStringLiteral("abc"));
    });
    platform::seams::pause(60);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(clicks, 0) << "a click during a pause starts nothing, neither now nor later";
    EXPECT_EQ(box->text(), "");
    EXPECT_FALSE(platform::UserInputBlock::active());
    // Input kept back for later, rather than dropped, would arrive here.
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 0);

    // The same click and keys now work, so it was the pause that stopped them.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClicks(box, QStringLiteral("abc"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(box->text(), "abc");
}

TEST(UserInputBlock, AWindowOpenedDuringTheBlockTakesInput)
{
    QWidget window;
    auto* old = new QLineEdit(&window);
    window.show();
    platform::UserInputBlock block;
    {
        // Blocks nest: the end of this inner one must not lift the outer, which lasts until the
        // test returns.
        platform::UserInputBlock nested;
        QTest::keyClicks(old, QStringLiteral("x"));
    }
    QTest::keyClicks(old, QStringLiteral("y"));
    EXPECT_EQ(old->text(), "") << "the outer block still holds";

    // Made and shown while the outer block still holds, unlike the first window, so a question
    // asked during busy work can be answered.
    QDialog question;
    auto* answer = new QLineEdit(&question);
    question.show();
    QTest::keyClicks(answer, QStringLiteral("si"));
    EXPECT_EQ(answer->text(), "si");
}
