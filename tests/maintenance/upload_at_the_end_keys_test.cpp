// The end's question by keyboard, as a secretary answers it: Enter and Escape wait (the file
// may be the final results), Tab then Enter or Space stops. The waiting window reads the
// upload's state as it opens: with none under way it closes at once; its "Detener" has an
// Alt letter in every language. (Its keys, with an upload under way, are in the heavy test
// of the end.)
#include "ResultsSiteFixture.h"
#include "maintenance/UploadAtTheEnd.h"
#include "support/Keys.h"
#include "support/ShellState.h"

#include <QLabel>

namespace {

using maintenance::UploadAtTheEndQuestion;
using testing_support::key;

class UploadAtTheEndKeys : public testing_support::ResultsSiteTest {};

} // namespace

TEST_F(UploadAtTheEndKeys, EnterAndEscapeWaitAndTabThenEnterOrSpaceStops)
{
    const struct {
        const char* keys;
        QList<int> pressed;
        int answer;
    } cases[] = {
        {"Enter", {Qt::Key_Return}, UploadAtTheEndQuestion::Wait},
        {"keypad Enter", {Qt::Key_Enter}, UploadAtTheEndQuestion::Wait},
        {"Escape", {Qt::Key_Escape}, UploadAtTheEndQuestion::Wait},
        {"Tab, Enter", {Qt::Key_Tab, Qt::Key_Return}, UploadAtTheEndQuestion::Stop},
        {"Tab, Space", {Qt::Key_Tab, Qt::Key_Space}, UploadAtTheEndQuestion::Stop},
        {"Tab, Tab, Enter",
         {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return},
         UploadAtTheEndQuestion::Wait},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        UploadAtTheEndQuestion question(QStringLiteral("resultados.pdf"), &men);
        std::optional<int> answered;
        QObject::connect(&question, &QDialog::finished, [&answered](int r) { answered = r; });
        testing_support::showActive(question);
        ASSERT_TRUE(testing_support::focusOn(question.CmdEsperar));
        for (const int k : c.pressed) {
            ASSERT_FALSE(answered) << "answered before its last key";
            key(k);
        }
        ASSERT_TRUE(answered);
        EXPECT_EQ(*answered, c.answer);
        EXPECT_FALSE(question.isVisible());
    }
}

TEST_F(UploadAtTheEndKeys, AWaitingWindowOpenedWithNoUploadUnderWayClosesAtOnce)
{
    platform::TransferControl idle;
    maintenance::UploadWaitWindow waiting(idle, QStringLiteral("resultados.pdf"), &men);
    std::optional<int> closed;
    QObject::connect(&waiting, &QDialog::finished, [&closed](int r) { closed = r; });

    waiting.show();

    EXPECT_TRUE(
        testing_support::eventually([&closed] { return closed.has_value(); }, "the window closed"));
    EXPECT_FALSE(waiting.isVisible());
    EXPECT_TRUE(waiting.CmdDetener->isEnabled()) << "nothing stopped";
}

TEST_F(UploadAtTheEndKeys, TheWaitingWindowsDetenerHasItsAltLetterInEveryLanguage)
{
    ASSERT_TRUE(testing_support::useShippedTranslations());
    const struct {
        const char* language;
        char letter;
    } languages[] = {{"Español", 'D'}, {"Ingles", 'S'}, {"Portugues", 'P'}};
    platform::TransferControl idle;
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        shell::mod().Idioma_Actual = QString::fromUtf8(l.language);
        const maintenance::UploadWaitWindow waiting(idle, QStringLiteral("resultados.pdf"), &men);
        EXPECT_EQ(platform::mnemonicLetter(waiting.CmdDetener->text()), QChar(l.letter))
            << waiting.CmdDetener->text().toStdString();
    }
}
