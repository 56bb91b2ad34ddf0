// The end's question and waiting window by keyboard, as a secretary answers them: Enter and
// Escape wait (the file may be the final results), Tab then Enter or Space stops; in the
// waiting window Escape stops and the window stays until the upload has ended.
#include "ResultsSiteFixture.h"
#include "maintenance/UploadAtTheEnd.h"
#include "support/Keys.h"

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

TEST_F(UploadAtTheEndKeys, EscapeInTheWaitingWindowStopsAndTheWindowStaysUntilTheEnd)
{
    platform::TransferControl idle;
    maintenance::UploadWaitWindow waiting(idle, QStringLiteral("resultados.pdf"), &men);
    testing_support::showActive(waiting);
    ASSERT_TRUE(testing_support::focusOn(waiting.CmdDetener));
    const QString waitingWords = waiting.Estado->text();

    key(Qt::Key_Escape);

    EXPECT_TRUE(waiting.isVisible()) << "it closes once the upload has ended";
    EXPECT_FALSE(waiting.CmdDetener->isEnabled());
    EXPECT_NE(waiting.Estado->text(), waitingWords);
    EXPECT_EQ(waiting.Estado->text(),
              shell::messageText(QStringLiteral("Deteniendo la subida de %1"), {"resultados.pdf"}));

    emit idle.stateChanged(platform::Failed);
    EXPECT_FALSE(waiting.isVisible());
}
