// The message window's answer protocol and how it shows its text.
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/ModuleState.h"
#include "support/FocusWaits.h"
#include "support/Keys.h"
#include "support/QtPrinters.h"
#include "support/ScriptedSeams.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace shell;
using testing_support::ScriptedSeams;

namespace {

// Checks how the message window reports its answer and prepares its text. notice and question open
// the window modally, so each test first queues a handler that acts on it and returns its result.
// The answer comes back in two ways: as the return value of question and as FormMen().AuxMenSen,
// which is written only once the main window counts as loaded. The fixture therefore sets loaded
// and writes a two-entry translation file.
class MessageWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mod() = ModuleState();
        mod().Ruta_Base = dir.path() + "/";
        mod().Idioma_Actual = "Ingles";
        QFile f(mod().Ruta_Base + "Idioma.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("la contrasena ingresada es incorrecta,The password entered is wrong\r\n"
                "Aceptar,OK\r\n");
        // Closed before a window is built, so that the whole table is on disk when it is read.
        f.close();
        resetFormMen();
        FormMen().loaded = true;
    }
    QTemporaryDir dir;
    ScriptedSeams seams;
};

// Triggering the action directly needs neither a shown window nor keyboard focus. Returning the
// result lets a handler end with this one call.
int click(FormAten& box, QAction* answer)
{
    answer->trigger();
    return box.result();
}

} // namespace

TEST_F(MessageWindowTest, AnswersOfNoticesAndQuestions)
{
    // Each row starts AuxMenSen at the opposite of the expected value, so an answer that is never
    // written fails the check: accept goes from 0 to 1, the others from 1 to 0. A notice has no
    // accept row because it does not show that action.
    struct Case {
        const char* how;
        bool isQuestion;
        int before;
        int answerExpected;
    } cases[] = {
        {"cancel", false, 1, 0}, {"close", false, 1, 0}, {"accept", true, 0, 1},
        {"cancel", true, 1, 0},  {"close", true, 1, 0},  {"escape", true, 1, 0},
    };
    for (const auto& c : cases) {
        FormMen().AuxMenSen = c.before;
        bool acceptVisible = false;
        seams.onNext<FormAten>([&](FormAten& box) {
            // Read before the answer is given, while the window is still waiting.
            acceptVisible = box.CmdAceMen->isVisible();
            const QString how = c.how;
            if (how == "accept")
                return click(box, box.CmdAceMen);
            if (how == "cancel")
                return click(box, box.cmdCerMen);
            // Only "close" and "escape" get this far. They act on the window itself, so it has to
            // be shown first.
            box.show();
            if (how == "escape")
                QTest::keyClick(&box, Qt::Key_Escape);
            else
                box.close();
            return box.result();
        });
        bool answer = false;
        if (c.isQuestion)
            answer = question(QString::fromUtf8("¿ Desea seguir ?"));
        else
            notice("Hecho");
        EXPECT_EQ(acceptVisible, c.isQuestion) << c.how;
        EXPECT_EQ(FormMen().AuxMenSen, c.answerExpected) << c.how << " question=" << c.isQuestion;
        if (c.isQuestion) {
            EXPECT_EQ(answer, c.answerExpected == 1) << c.how;
        }
    }
}

TEST_F(MessageWindowTest, EnterNeitherAnswersNorCloses)
{
    seams.onNext<FormAten>([](FormAten& box) {
        box.show();
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_TRUE(box.isVisible());
        // Enter has left the window open, so the true result below comes from this accept.
        return click(box, box.CmdAceMen);
    });
    EXPECT_TRUE(question("Seguir"));
}

TEST_F(MessageWindowTest, TheKeyboardAnswersThroughTheMenuBarOnly)
{
    using testing_support::key;
    for (const bool yes : {true, false}) {
        seams.onNext<FormAten>([yes](FormAten& box) {
            testing_support::showActive(box);
            key(Qt::Key_Return);
            // F10 lights "Aceptar"; backed out with Escape, Enter is again no answer.
            key(Qt::Key_F10);
            EXPECT_TRUE(testing_support::lit(box.CmdAceMen));
            // With the menu bar lit, Escape only leaves the bar. Without it, the same key would
            // cancel the question.
            key(Qt::Key_Escape);
            key(Qt::Key_Return);
            EXPECT_TRUE(box.isVisible());
            // The letter alone decides: accept on the first pass, cancel on the second. Either one
            // closes the window.
            testing_support::pressLetterOf(yes ? box.CmdAceMen : box.cmdCerMen);
            EXPECT_FALSE(box.isVisible());
            return box.result();
        });
        EXPECT_EQ(question("Seguir"), yes);
    }
}

TEST_F(MessageWindowTest, BeforeTheMainWindowLoadsTheAnswerIsLeftAlone)
{
    FormMen().loaded = false;
    // Cancelling after the load would turn this 1 into 0, so an unchanged 1 shows that nothing was
    // written.
    FormMen().AuxMenSen = 1;
    seams.onNext<FormAten>([](FormAten& box) { return click(box, box.cmdCerMen); });
    notice("Inicio");
    EXPECT_EQ(FormMen().AuxMenSen, 1);
}

TEST_F(MessageWindowTest, TextIsTitleCasedAndTranslated)
{
    FormAten box;
    EXPECT_EQ(box.CmdAceMen->text(), "OK");
    EXPECT_EQ(box.men(), "----");
    // The table entry begins with a small letter and this text with a capital, yet they match. The
    // translation is title-cased afterwards.
    box.setMen("La contrasena ingresada es incorrecta");
    EXPECT_EQ(box.men(), "The Password Entered Is Wrong");
    // No entry exists for this text, so it stays Spanish. Title-casing raises the first letter of
    // each word, even the single "a", and keeps the accents.
    box.setMen(QString::fromUtf8("Los datos han sido modificados por otro usuario- los atletas "
                                 "se volverán a cargar Automáticamente"));
    EXPECT_EQ(box.men(), QString::fromUtf8("Los Datos Han Sido Modificados Por Otro Usuario- Los "
                                           "Atletas Se Volverán A Cargar Automáticamente"));
    // A text as long as the last translated one is still translated.
    box.setMen("la contrasena ingresada es incorrecta");
    EXPECT_EQ(box.men(), "The Password Entered Is Wrong");
    box.setMen("");
    EXPECT_EQ(box.men(), "");
}
