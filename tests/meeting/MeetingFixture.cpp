/*
 * Runs the whole program inside one test process. It points the program at a temporary folder,
 * queues handlers for the windows to come, then shows the splash and waits for the run to end.
 * Messages take a separate path: they are answered from a queue and recorded for the test to
 * collect. A handler must be queued before the control that opens its window is used. Between runs
 * the shared state is reset by hand, since the process itself goes on.
 */
#include "MeetingFixture.h"

#include "app/Registrations.h"
#include "entries/FormIns.h"
#include "platform/Files.h"
#include "platform/db/Database.h"
#include "platform/report/PdfText.h"
#include "platform/report/PreviewWindow.h"
#include "platform/text/TextFile.h"
#include "platform/workbook/Sheet.h"
#include "platform/workbook/WorkbookReader.h"
#include "platform/workbook/WorkbookWriter.h"
#include "reports/FormRep.h"
#include "results/FormRes.h"
#include "results/ResultsState.h"
#include "shell/FormAten.h"
#include "shell/FormIni.h"
#include "shell/FormMenState.h"
#include "shell/FormMenWindow.h"
#include "shell/Launchers.h"
#include "shell/MessageCase.h"
#include "shell/ModuleState.h"
#include "shell/SecondCopyLock.h"
#include "shell/Translation.h"
#include "signin/FormCamCon.h"
#include "signin/FormIng.h"
#include "signin/ProgramEnd.h"
#include "signin/SignedIn.h"
#include "tournaments/CurrentTournament.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

namespace meeting {

void MeetingFixture::SetUp()
{
    ASSERT_TRUE(m_root.isValid());
    useFirstBaseFolder();
    installMessageAnswers();
    app::registerEverything();
    // Only three refused sign-ins end the program so.
    signin::setProgramEnd([] { ADD_FAILURE() << "the program was ended for security"; });
}

void MeetingFixture::TearDown()
{
    restart();
    signin::setProgramEnd({});
    EXPECT_TRUE(seams.modalHandlers.empty()) << "a scripted window was never shown";
}

void MeetingFixture::installMessageAnswers()
{
    seams.answerApart = [this](QDialog& dialog) -> std::optional<int> {
        auto* box = dynamic_cast<shell::FormAten*>(&dialog);
        if (!box)
            return std::nullopt;
        messages << box->men();
        // The queue is checked before both front() and pop_front(), which are undefined on an
        // empty deque. With answers holding only true, the first message is accepted and the
        // second is cancelled.
        const bool accept = !answers.empty() && answers.front();
        if (!answers.empty())
            answers.pop_front();
        (accept ? box->CmdAceMen : box->cmdCerMen)->trigger();
        return box->result();
    };
}

void MeetingFixture::runProgram(const QString& password, bool firstStart,
                                const std::function<void(shell::FormMenWindow&)>& day)
{
    // Handlers are queued in the order the windows appear: sign-in, password change on a first
    // start, main window. They capture this function's arguments by reference, so the function has
    // to stay alive until the program has ended.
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
        // With the timer stopped first, it cannot start the sequence a second time during the
        // day's work.
        men.runLoadingSequence();
        // Answers the day queued but did not use stay ahead of the one added next, and the first
        // of them would then answer the backup question.
        day(men);
        answers.push_back(false); // no backup
        men.CmdSalir->click();
        return men.result();
    });

    shell::FormIni splash;
    ASSERT_TRUE(splash.load());
    QSignalSpy ended(&splash, &shell::FormIni::finishedRunning);
    splash.show();
    // The wait runs the event loop, and so the windows scripted above, for at most two minutes. A
    // failure returns from this function only; the calling test goes on.
    ASSERT_TRUE(ended.wait(120000)) << "the program did not end";
}

void MeetingFixture::restart()
{
    // TearDown repeats these steps after a test that has already called restart(), so each must
    // bear being run twice.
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

void MeetingFixture::useSecondBaseFolder()
{
    ASSERT_TRUE(m_second.isValid());
    useBaseFolder(m_second.path());
}

void MeetingFixture::useFirstBaseFolder()
{
    useBaseFolder(m_root.path());
}

void MeetingFixture::useBaseFolder(const QString& folder)
{
    // Set before the variable, because baseFolder() is built from it: /tmp/a is passed on as
    // /tmp/a/.
    m_folder = folder;
    qputenv("VELMAROK_ROOT", QFile::encodeName(baseFolder()));
}

platform::workbook::Sheet MeetingFixture::exportEntries(entries::FormIns& w)
{
    platform::workbook::Sheet form;
    form.name = QStringLiteral("Inscriptos");
    form.setText(1, 1, QStringLiteral("Categoria"));
    QString error;
    EXPECT_TRUE(platform::workbook::writeWorkbook(
        baseFolder() + platform::files::kEntriesWorkbookTemplate + ".xlsx", form, &error))
        << error.toStdString();
    w.CmdCreXLS->trigger();
    // When nothing was opened, value() gives an empty URL, so the comparison fails instead of
    // reading outside the list.
    EXPECT_EQ(seams.openedUrls.value(seams.openedUrls.size() - 1),
              QUrl::fromLocalFile(entriesWorkbook()));
    const std::optional<platform::workbook::Sheet> sheet = platform::workbook::readWorkbook(
        entriesWorkbook(), &error, platform::workbook::SheetToRead::First);
    EXPECT_TRUE(sheet) << error.toStdString();
    return sheet.value_or(platform::workbook::Sheet());
}

QString MeetingFixture::entriesWorkbook() const
{
    return baseFolder() + platform::files::kEntriesWorkbookCopy + ".xlsx";
}

QStringList MeetingFixture::resultsReport(results::FormRes& w)
{
    QStringList report;
    inWindow<reports::FormRep>(w.CmdResRes, [&](reports::FormRep& r) {
        seams.onNext<platform::report::PreviewWindow>([](auto&) { return int(QDialog::Rejected); });
        r.CmdGen->trigger();
        report = r.reportText().split(QStringLiteral("\r\n"));
    });
    // Messages left uncollected by earlier steps would fail here too, so a test takes them before
    // asking for the report.
    EXPECT_EQ(takeMessages(), QStringList{});
    return report;
}

QStringList MeetingFixture::takeMessages()
{
    QStringList taken;
    taken.swap(messages);
    return taken;
}

QString MeetingFixture::shown(const QString& spanish)
{
    return shell::messageCase(spanish);
}

QStringList MeetingFixture::fileLines(const QString& path) const
{
    const auto text = platform::readTextFile(path.startsWith(u'/') ? path : baseFolder() + path);
    if (!text)
        return {QStringLiteral("<missing ") + path + u'>'};
    // A file of A and B, each ended by CR LF, splits into A, B and an empty piece, which is
    // dropped. Just one is dropped, so blank lines at the end still count, and an empty file gives
    // no lines.
    QStringList lines = text->split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList MeetingFixture::pdfLines(const QString& pdf)
{
    QStringList lines;
    for (const QString& page : report_fixture::pdfPages(pdf))
        for (const QString& line : page.split(u'\n'))
            if (const QString simple = line.simplified(); !simple.isEmpty())
                lines << simple;
    return lines;
}

QStringList MeetingFixture::everyStoredRow()
{
    QStringList all;
    // Tables by name and rows by rowid give a fixed order, so two snapshots can be compared as
    // lists.
    for (const QString& table :
         rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
              "AND name NOT IN ('Visor', 'Claves') ORDER BY name"))
        for (const QString& row :
             rows(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table)))
            all << table + u'|' + row;
    return all;
}

} // namespace meeting
