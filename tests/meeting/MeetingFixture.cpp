#include "MeetingFixture.h"

#include "athletes/FormAtle.h"
#include "athletes/Register.h"
#include "combined/Register.h"
#include "entries/FormIns.h"
#include "entries/Register.h"
#include "heats/Register.h"
#include "photofinish/Register.h"
#include "platform/db/Database.h"
#include "platform/text/TextFile.h"
#include "reports/FormRep.h"
#include "reports/Register.h"
#include "results/FormRes.h"
#include "results/Register.h"
#include "results/ResultsCommands.h"
#include "results/ResultsState.h"
#include "shell/FormAten.h"
#include "shell/FormIni.h"
#include "shell/FormMenState.h"
#include "shell/FormMenWindow.h"
#include "shell/Launchers.h"
#include "shell/ModuleState.h"
#include "shell/Register.h"
#include "shell/StartUp.h"
#include "shell/Translation.h"
#include "signin/FormCamCon.h"
#include "signin/FormIng.h"
#include "signin/ProgramEnd.h"
#include "signin/Register.h"
#include "signin/SignedIn.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/FormTor.h"
#include "tournaments/Register.h"
#include "tournaments/TournamentActions.h"
#include "entries/EntriesCommands.h"
#include "entries/ResultsLink.h"
#include "athletes/EntriesLink.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

namespace meeting {
namespace {

// The message window goes to the fixture's answers; every other window to the scripted
// handlers, in the order they were queued.
class MessagesApart : public platform::ModalRunner {
public:
    MessagesApart(testing_support::ScriptedSeams& seams, std::deque<bool>& answers,
                  QStringList& messages)
        : m_seams(seams), m_answers(answers), m_messages(messages)
    {
    }
    int exec(QDialog& dialog) override
    {
        if (auto* box = dynamic_cast<shell::FormAten*>(&dialog)) {
            m_messages << box->men();
            const bool accept = !m_answers.empty() && m_answers.front();
            if (!m_answers.empty())
                m_answers.pop_front();
            (accept ? box->CmdAceMen : box->cmdCerMen)->trigger();
            return box->result();
        }
        m_seams.shownWindows << QString::fromLatin1(dialog.metaObject()->className());
        if (m_seams.modalHandlers.empty()) {
            ++m_seams.unexpectedModals;
            ADD_FAILURE() << "unexpected window " << dialog.metaObject()->className();
            return QDialog::Rejected;
        }
        auto handler = std::move(m_seams.modalHandlers.front());
        m_seams.modalHandlers.pop_front();
        return handler(dialog);
    }

private:
    testing_support::ScriptedSeams& m_seams;
    std::deque<bool>& m_answers;
    QStringList& m_messages;
};

} // namespace

void MeetingFixture::SetUp()
{
    ASSERT_TRUE(m_root.isValid());
    qputenv("VELMAROK_ROOT", QFile::encodeName(baseFolder()));
    installMessageAnswers();
    registerWindows();
    signin::setProgramEnd([this] { ++programEnds; });
}

void MeetingFixture::TearDown()
{
    restart();
    signin::setProgramEnd({});
    EXPECT_TRUE(seams.modalHandlers.empty()) << "a scripted window was never shown";
}

void MeetingFixture::installMessageAnswers()
{
    platform::seams::install(
        std::unique_ptr<platform::ModalRunner>(new MessagesApart(seams, answers, messages)));
}

// As the program's start registers them.
void MeetingFixture::registerWindows()
{
    shell::registerWindows();
    signin::registerWindows();
    tournaments::registerWindows();
    athletes::registerWindows();
    entries::registerWindows();
    results::registerWindows();
    combined::registerServices();
    reports::registerWindows();
    heats::registerWindows();
    photofinish::registerWindows();
}

void MeetingFixture::runProgram(const QString& password, bool firstStart,
                                const std::function<void(shell::FormMenWindow&)>& day)
{
    seams.onNext<signin::FormIng>([&](signin::FormIng& login) {
        login.TxtUsu->setEditText(QStringLiteral("ADMINISTRADOR"));
        login.txtContra->setText(firstStart ? QString() : password);
        login.cmdIngresar->click();
        return login.result();
    });
    if (firstStart) {
        seams.onNext<signin::FormCamCon>([&](signin::FormCamCon& change) {
            change.txtNueva->setText(password);
            change.txtRepite->setText(password);
            change.CmdOK->trigger();
            return change.result();
        });
    }
    seams.onNext<shell::FormMenWindow>([&](shell::FormMenWindow& men) {
        // The loading sequence the window's timer starts, run at once.
        men.Tiempo->stop();
        men.runLoadingSequence();
        day(men);
        answers.push_back(false); // no backup
        men.CmdSalir->click();
        return men.result();
    });

    shell::FormIni splash;
    ASSERT_TRUE(splash.load());
    QSignalSpy ended(&splash, &shell::FormIni::finishedRunning);
    splash.show();
    ASSERT_TRUE(ended.wait(120000)) << "the program did not end";
}

void MeetingFixture::restart()
{
    shell::unloadWindow(QStringLiteral("FormAtle"));
    shell::unloadWindow(QStringLiteral("FormTor"));
    platform::Database::close();
    shell::releaseSecondCopyLock();
    shell::mod() = shell::ModuleState();
    shell::resetFormMen();
    signin::resetSignedIn();
    tournaments::FormTorVars() = {};
    results::FormResVars() = {};
}

void MeetingFixture::inAthletesWindow(shell::FormMenWindow& men,
                                      const std::function<void(athletes::FormAtle&)>& work)
{
    seams.onNext<athletes::FormAtle>([&](athletes::FormAtle& w) {
        work(w);
        w.reject();
        return w.result();
    });
    men.Atl->trigger();
}

void MeetingFixture::inTournamentWindow(shell::FormMenWindow& men,
                                        const std::function<void(tournaments::FormTor&)>& work)
{
    seams.onNext<tournaments::FormTor>([&](tournaments::FormTor& w) {
        work(w);
        w.reject();
        return w.result();
    });
    men.tor->trigger();
}

void MeetingFixture::inEntriesWindow(tournaments::FormTor& tor,
                                     const std::function<void(entries::FormIns&)>& work)
{
    seams.onNext<entries::FormIns>([&](entries::FormIns& w) {
        work(w);
        w.reject();
        return w.result();
    });
    EXPECT_TRUE(tor.CmdIns->isEnabled());
    tor.CmdIns->trigger();
}

void MeetingFixture::inResultsWindow(tournaments::FormTor& tor,
                                     const std::function<void(results::FormRes&)>& work)
{
    seams.onNext<results::FormRes>([&](results::FormRes& w) {
        work(w);
        w.reject();
        return w.result();
    });
    EXPECT_TRUE(tor.CmdRes->isEnabled());
    tor.CmdRes->trigger();
}

void MeetingFixture::inReportWindow(results::FormRes& res,
                                    const std::function<void(reports::FormRep&)>& work)
{
    seams.onNext<reports::FormRep>([&](reports::FormRep& w) {
        work(w);
        w.reject();
        return w.result();
    });
    EXPECT_TRUE(res.CmdResRes->isEnabled());
    res.CmdResRes->trigger();
}

QStringList MeetingFixture::takeMessages()
{
    QStringList taken;
    taken.swap(messages);
    return taken;
}

QString MeetingFixture::shown(const QString& spanish)
{
    return shell::titleCase(spanish);
}

QStringList MeetingFixture::fileLines(const QString& path) const
{
    const auto text = platform::readTextFile(path.startsWith(u'/') ? path : baseFolder() + path);
    if (!text)
        return {QStringLiteral("<missing ") + path + u'>'};
    QStringList lines = text->split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace meeting
