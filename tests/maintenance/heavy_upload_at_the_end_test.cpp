// The program's end ("Salir del Sistema", the main window's close) with an upload under
// way: it asks first whether to wait for the upload or stop it, waits for its end with a
// window whose "Detener" (a click or its Alt letter, no other key) stops it, and tells how
// it ended, naming the file, before the end goes on. An upload that has ended asks nothing.
#include "HeavyFtpFixture.h"
#include "maintenance/UploadAtTheEnd.h"
#include "support/Keys.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

using namespace testing_support;

class HeavyUploadAtTheEnd : public HeavyFtpUploadTest {
protected:
    // "resultados.pdf" of `bytes` sent from the upload window to the tournament's folder
    // of `server`, which holds a former one; returns once the server holds a part of it.
    QString startUpload(const LocalFtpServer& server, qsizetype bytes)
    {
        configure(server, true);
        const QString folder = server.folder("public_html/torneos_dinamicos/Usuarios/XYZ");
        EXPECT_TRUE(writeFormer(folder + "/resultados.pdf"));
        startFromWindow(userFile("resultados.pdf", QByteArray(bytes, 'r')));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                for (const QString& name : filesIn(folder))
                    if (name.endsWith(".part") && QFileInfo(folder + u'/' + name).size() > 0)
                        return true;
                return false;
            },
            20000));
        messages.clear();
        return folder;
    }

    // The end's question answered by `button`; the waiting window (when it shows) by
    // `whileWaiting`, then left until the upload has ended.
    void answerTheEnd(bool stop, std::function<void(maintenance::UploadWaitWindow&)> whileWaiting)
    {
        seams.onNext<maintenance::UploadAtTheEndQuestion>(
            [this, stop](maintenance::UploadAtTheEndQuestion& q) {
                asked = q.Men->text();
                EXPECT_TRUE(maintenance::Servidor().busy()) << "asked before anything ends";
                EXPECT_TRUE(messages.isEmpty()) << "asked before the backup question";
                (stop ? q.CmdDetener : q.CmdEsperar)->click();
                return q.result();
            });
        seams.onNext<maintenance::UploadWaitWindow>(
            [whileWaiting](maintenance::UploadWaitWindow& w) {
                whileWaiting(w);
                EXPECT_TRUE(QTest::qWaitFor([] { return !maintenance::Servidor().busy(); }, 60000));
                return int(QDialog::Accepted);
            });
    }

    // An end ("Salir del Sistema", or the main window's close when `closeBox`) with an
    // upload under way, stopped at the question or, when not `stopAtTheQuestion`, waited
    // for and stopped from the waiting window: by a click, or when `byItsKey` by its Alt
    // letter after every other key a secretary might press there, none of which stops.
    void endWithAStop(bool stopAtTheQuestion, bool closeBox, bool byItsKey = false)
    {
        LocalFtpServer server(Security::Plain, {"--read-limit", "100000"});
        const QString folder = startUpload(server, 3'000'000);
        answerTheEnd(stopAtTheQuestion, [=](maintenance::UploadWaitWindow& w) {
            if (stopAtTheQuestion) {
                EXPECT_FALSE(w.CmdDetener->isEnabled()) << "already stopping";
                return;
            }
            EXPECT_NE(w.focusWidget(), w.CmdDetener) << "it takes no key as it opens";
            if (!byItsKey) {
                w.CmdDetener->click();
                return;
            }
            showActive(w);
            for (const int k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space,
                                Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space})
                key(k);
            EXPECT_FALSE(maintenance::Servidor().stopping());
            EXPECT_TRUE(w.CmdDetener->isEnabled());
            EXPECT_TRUE(w.isVisible());
            pressLetterOf(w.CmdDetener);
            EXPECT_TRUE(eventually([&w] { return !w.CmdDetener->isEnabled(); }, "stopping"));
            EXPECT_EQ(w.Estado->text(),
                      shell::messageText(QStringLiteral("Deteniendo la subida de %1"),
                                         {"resultados.pdf"}));
            EXPECT_TRUE(w.isVisible()) << "it stays until the upload has ended";
        });

        if (closeBox)
            men.close();
        else
            men.CmdSalir->click();

        EXPECT_EQ(asked, shell::messageText(QString::fromUtf8("Se está subiendo %1 al servidor: "
                                                              "¿desea esperar a que termine o "
                                                              "detener la subida?"),
                                            {"resultados.pdf"}));
        EXPECT_FALSE(maintenance::Servidor().busy());
        QStringList expected{stoppedWords()};
        if (!closeBox)
            expected << backupQuestion();
        EXPECT_EQ(messages, expected);
        EXPECT_EQ(read(folder + "/resultados.pdf"), "former");
        EXPECT_EQ(filesIn(folder), QStringList{"resultados.pdf"}) << "the part was removed";
        EXPECT_TRUE(seams.modalHandlers.empty()) << "the question and the waiting window shown";
    }

    // The main window's close with an upload under way and `k` pressed twice: the first
    // chooses "Esperar" in the question, the second lands on the waiting window, where it
    // stops nothing: the upload goes on and the file is published whole.
    void pressTwiceAtTheEnd(int k)
    {
        LocalFtpServer server(Security::Plain, {"--read-limit", "400000"});
        const QString folder = startUpload(server, 3'000'000);
        bool goesOn = false;
        seams.onNext<maintenance::UploadAtTheEndQuestion>(
            [k](maintenance::UploadAtTheEndQuestion& q) {
                showActive(q);
                EXPECT_TRUE(focusOn(q.CmdEsperar));
                key(k);
                return q.result();
            });
        seams.onNext<maintenance::UploadWaitWindow>([&](maintenance::UploadWaitWindow& w) {
            showActive(w);
            EXPECT_TRUE(maintenance::Servidor().underWay()) << "still sending";
            key(k);
            goesOn =
                !maintenance::Servidor().stopping() && w.CmdDetener->isEnabled() && w.isVisible();
            EXPECT_TRUE(QTest::qWaitFor([] { return !maintenance::Servidor().busy(); }, 60000));
            EXPECT_FALSE(w.isVisible()) << "it closes itself once the upload has ended";
            return w.result();
        });

        EXPECT_TRUE(men.close());

        EXPECT_TRUE(goesOn);
        EXPECT_TRUE(seams.modalHandlers.empty()) << "the question and the waiting window shown";
        EXPECT_EQ(messages,
                  QStringList{shell::messageText(QStringLiteral("%1 se subió entero al servidor"),
                                                 {"resultados.pdf"})});
        EXPECT_EQ(read(folder + "/resultados.pdf").size(), 3'000'000);
    }

    // The close box (or Alt+F4) in the pause of the status line after an upload ended, done
    // or (a refused sign-in) failed and told: the program ends at once, asking nothing and
    // telling nothing more. The close runs inside the status handler, which a wait for the
    // upload's end would wait for: such a hang is cut after a while and told.
    void closeInThePauseAfterTheUpload(bool done)
    {
        LocalFtpServer server(Security::Plain);
        configure(server, true,
                  done ? LocalFtpServer::kPassword : QStringLiteral("no-es-la-clave"));
        const QString folder = server.folder("public_html/torneos_dinamicos/Usuarios/XYZ");
        std::optional<bool> closed;
        bool hung = false;
        seams.onPause = [&](int) {
            if (closed || !maintenance::Servidor().busy())
                return;
            EXPECT_EQ(messages.size(), done ? 0 : 1) << "a failure told before the pause";
            messages.clear();
            QObject watch;
            QTimer::singleShot(30000, &watch, [&hung] {
                hung = true;
                maintenance::Servidor().cancel();
            });
            closed = men.close();
        };

        startFromWindow(userFile("resultados.pdf", QByteArray(100'000, 'r')));
        waitForTheEnd();
        seams.onPause = nullptr;

        EXPECT_FALSE(hung);
        EXPECT_TRUE(closed.has_value()) << "no pause after the upload";
        EXPECT_TRUE(closed.value_or(false)) << "the program ends";
        EXPECT_EQ(seams.unexpectedModals, 0) << "a question or a waiting window shown";
        EXPECT_EQ(messages, QStringList()) << "told at the end";
        if (done) {
            EXPECT_EQ(read(folder + "/resultados.pdf").size(), 100'000);
        } else {
            EXPECT_FALSE(QFile::exists(folder + "/resultados.pdf"));
        }
    }

    static QString stoppedWords()
    {
        return told(
            {{QString::fromUtf8("La subida de %1 se detuvo antes de terminar"), {"resultados.pdf"}},
             {QString::fromUtf8("No se cambió %1 en el servidor"), {"resultados.pdf"}}});
    }
    static QString backupQuestion()
    {
        return shell::messageText(QString::fromUtf8("¿ Desea Generar la copia de seguridad ?"));
    }

    QString asked;
};

} // namespace

TEST_F(HeavyUploadAtTheEnd, StoppedAtTheQuestionIsToldBeforeTheBackupQuestion)
{
    endWithAStop(true, false);
}

TEST_F(HeavyUploadAtTheEnd, StoppedFromTheWaitingWindowIsToldBeforeTheBackupQuestion)
{
    endWithAStop(false, false);
}

TEST_F(HeavyUploadAtTheEnd, StoppedFromTheWaitingWindowByItsAltLetterAloneAmongItsKeys)
{
    endWithAStop(false, false, true);
}

TEST_F(HeavyUploadAtTheEnd, TheMainWindowsCloseAsksTooAndTellsTheStop)
{
    endWithAStop(true, true);
}

TEST_F(HeavyUploadAtTheEnd, WaitingForTheUploadTellsItDoneBeforeTheBackupQuestion)
{
    LocalFtpServer server(Security::Plain, {"--read-limit", "400000"});
    const QString folder = startUpload(server, 1'000'000);
    answerTheEnd(false,
                 [](maintenance::UploadWaitWindow& w) { EXPECT_TRUE(w.CmdDetener->isEnabled()); });

    men.CmdSalir->click();

    EXPECT_EQ(messages,
              (QStringList{shell::messageText(QStringLiteral("%1 se subió entero al servidor"),
                                              {"resultados.pdf"}),
                           backupQuestion()}));
    EXPECT_EQ(read(folder + "/resultados.pdf").size(), 1'000'000);
    EXPECT_EQ(filesIn(folder), QStringList{"resultados.pdf"});
}

TEST_F(HeavyUploadAtTheEnd, AnUploadThatLeftACopyOnTheServerIsToldDoneOnceWithIt)
{
    // An account that may neither rename nor delete: the file goes under its public name
    // and its part stays, which the notice of its end names.
    LocalFtpServer server(Security::Plain, {"--read-limit", "400000", "--deny", "RNFR,RNTO,DELE"});
    const QString folder = startUpload(server, 1'000'000);
    answerTheEnd(false, [](maintenance::UploadWaitWindow&) {});

    men.CmdSalir->click();

    QStringList parts = filesIn(folder).filter(QStringLiteral(".part"));
    ASSERT_EQ(parts.size(), 1) << filesIn(folder).join('|').toStdString();
    EXPECT_EQ(messages,
              (QStringList{maintenance::sentencesShown(
                               {{QStringLiteral("%1 se subió entero al servidor"),
                                 {"resultados.pdf"}},
                                {QString::fromUtf8(
                                     "El servidor no dejó borrar %1: quedó en la misma carpeta"),
                                 {parts[0]}}}),
                           backupQuestion()}));
    EXPECT_EQ(read(folder + "/resultados.pdf").size(), 1'000'000);
}

TEST_F(HeavyUploadAtTheEnd, WithNoUploadUnderWayTheEndAsksNothingMore)
{
    men.CmdSalir->click();
    EXPECT_EQ(messages, QStringList{backupQuestion()});
    EXPECT_EQ(seams.unexpectedModals, 0);
}

TEST_F(HeavyUploadAtTheEnd, EnterTwiceAtTheEndWaitsAndTheUploadGoesOn)
{
    pressTwiceAtTheEnd(Qt::Key_Return);
}

TEST_F(HeavyUploadAtTheEnd, EscapeTwiceAtTheEndWaitsAndTheUploadGoesOn)
{
    pressTwiceAtTheEnd(Qt::Key_Escape);
}

TEST_F(HeavyUploadAtTheEnd, SpaceTwiceAtTheEndWaitsAndTheUploadGoesOn)
{
    pressTwiceAtTheEnd(Qt::Key_Space);
}

TEST_F(HeavyUploadAtTheEnd, TheCloseInThePauseAfterADoneUploadEndsAskingNothing)
{
    closeInThePauseAfterTheUpload(true);
}

TEST_F(HeavyUploadAtTheEnd, TheCloseInThePauseAfterAFailedUploadEndsAskingNothing)
{
    closeInThePauseAfterTheUpload(false);
}
