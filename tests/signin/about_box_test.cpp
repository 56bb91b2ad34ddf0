// The about box: credits per language, the mail link and the endless scroll.
#include "SigninFixture.h"

#include "signin/Credits.h"
#include "signin/FormAce.h"

#include <QAction>
#include <QTimer>

using namespace signin;

// Checks the about box from its parts up to the window. creditsText is compared for several
// spellings of the language, CreditsScroll is stepped on its own with small numbers, and FormAce
// is then driven through its action, its timer and its frames. The window test reads the same top
// value that the scroll test steps by hand.
TEST(Credits, TextPerLanguage)
{
    struct Case {
        QString language;
        QString first;
    } cases[] = {
        {"Español", " Velmarok"},
        {"  ingles ", " Velmarok - Version 5.6"},
        {"ENGLISH", " Velmarok - Version 5.6"},
        {"Español2", " Velmarok"}, // no credits of their own: the Spanish ones
        {"Portugues", " Velmarok"},
    };
    for (const auto& c : cases) {
        const QString text = creditsText(c.language);
        EXPECT_TRUE(text.endsWith("\r\n"));
        // chopped(2) drops the closing line break, which split would otherwise turn into a tenth,
        // empty line.
        const QStringList lines = text.chopped(2).split("\r\n");
        ASSERT_EQ(lines.size(), 9) << c.language.toStdString();
        EXPECT_EQ(lines[0], c.first);
        EXPECT_EQ(lines.count(QString()), 3);
        EXPECT_TRUE(lines[6].endsWith(supportAddress()));
    }
}

TEST(Credits, ScrollStartsBelowTheBoxAndComesBackAfterTheLastLineLeft)
{
    CreditsScroll scroll{/*boxHeight*/ 10, /*textHeight*/ 5};
    scroll.restart();
    EXPECT_EQ(scroll.top, 10);
    // Each step moves top up by one: 10 - 15 = -5, the negated text height. The sixteenth step
    // wraps to 10.
    for (int frame = 1; frame <= 15; ++frame)
        scroll.step();
    EXPECT_EQ(scroll.top, -5) << "the last line is just leaving the top";
    scroll.step();
    EXPECT_EQ(scroll.top, 10) << "a full cycle is box + text + 1 frames";
}

class AboutBoxTest : public signin_testing::SigninTest {};

TEST_F(AboutBoxTest, ContactarOpensTheMailProgramAndActivationRestartsTheScroll)
{
    FormAce w;
    w.load();
    w.CmdEnv->trigger();
    EXPECT_EQ(seams.openedUrls, QList<QUrl>{QUrl("mailto:" + supportAddress())});

    w.Rut_Des_Tex();
    EXPECT_TRUE(w.scrollTimer->isActive());
    EXPECT_GT(w.picScroll->scroll.textHeight, 0);
    // Twenty frames give the second Rut_Des_Tex a moved position to reset.
    for (int i = 0; i < 20; ++i)
        w.frame();
    EXPECT_EQ(w.picScroll->scroll.top, w.picScroll->height() - 20);
    w.Rut_Des_Tex();
    EXPECT_EQ(w.picScroll->scroll.top, w.picScroll->height());
    w.show();
    w.hide();
    EXPECT_FALSE(w.scrollTimer->isActive()) << "closing stops the scroll";
}
