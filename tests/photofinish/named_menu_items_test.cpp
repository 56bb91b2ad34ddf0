// Notices that name a menu item name it as its menu shows it, in every language: the
// menus of the real windows against the notices of a photo-finish folder not set (at the
// start and at the photo-finish commands) and of a hand-timed 400 m of four minutes or more.
#include "PhotoFinishFixture.h"

#include "entries/FormIns.h"
#include "entries/GridCellInput.h"
#include "photofinish/Folders.h"
#include "platform/text/Mnemonics.h"
#include "platform/ui/MenuBarKeys.h"
#include "results/FormRes.h"
#include "shell/FormMenWindow.h"
#include "shell/ModuleState.h"

#include <QAction>
#include <QMenu>

using namespace photofinish_fixture;

namespace {

class NamedMenuItems : public PhotoFinishTest {};

QString titleOf(const QMenu* menu)
{
    return platform::withoutMnemonic(menu->title());
}

} // namespace

TEST_F(NamedMenuItems, EachNoticeNamesTheItemAsItsMenuShowsItInEveryLanguage)
{
    fillSmallTournament();
    const struct {
        const char* language;
        const char* firstWords; // the notices are in the desk's language
    } languages[] = {{"Español", "La Marca"}, {"Ingles", "The Mark"}, {"Portugues", "A Marca"}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        shell::mod().Idioma_Actual = QString::fromUtf8(l.language);
        // What the menus show.
        shell::FormMenWindow men;
        men.load();
        entries::FormIns entriesWindow;
        entriesWindow.load(smallTournament());
        results::FormRes resultsWindow;
        ASSERT_TRUE(resultsWindow.load(smallTournament()));
        const QString parameters = titleOf(men.MenPara);
        const QString folders = platform::captionOf(men.unifinis);
        const QString receiveEntries = platform::captionOf(entriesWindow.CmdRecIns);
        const QString receiveResults = platform::captionOf(entriesWindow.CmdRecRes);
        const QString receivePhotoFinish = titleOf(resultsWindow.asda);
        EXPECT_EQ(receiveResults, "Recibir Resultados .XLS") << "kept in Spanish";

        // The folders not set: at the start, and at each photo-finish command.
        messages.clear();
        answerNext();
        answerNext();
        men.Rut_Arc_Finish();
        for (const ExchangeFolder folder : {ExchangeFolder::Input, ExchangeFolder::Output})
            messages << folderNotSetNotice(folder).shown();
        ASSERT_EQ(messages.size(), 4);
        for (const QString& notice : messages)
            EXPECT_TRUE(notice.endsWith("- " + parameters + " >> " + folders + "."))
                << notice.toStdString() << " | " << parameters.toStdString() << " >> "
                << folders.toStdString();
        EXPECT_EQ(messages[0], messages[2]);
        EXPECT_EQ(messages[1], messages[3]);

        // A hand-timed 400 m of four minutes or more comes from a workbook or the file.
        const auto refusal = entries::typedMarkRefusal("4.05.3", "9.99.9", "400");
        ASSERT_TRUE(refusal);
        const QString notice = refusal->shown();
        EXPECT_TRUE(notice.startsWith(l.firstWords)) << notice.toStdString();
        for (const QString& item : {receiveEntries, receiveResults, receivePhotoFinish})
            EXPECT_TRUE(notice.contains(u'«' + item + u'»'))
                << notice.toStdString() << " | " << item.toStdString();
        EXPECT_EQ(notice.count(u'«'), 3);
    }
}
