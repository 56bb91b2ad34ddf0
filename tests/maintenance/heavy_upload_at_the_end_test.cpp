// The program's end ("Salir del Sistema", the main window's close) with an upload under
// way: it asks first whether to wait for the upload or stop it, waits for its end with a
// window whose "Detener" stops it, and tells how it ended, naming the file, before the end
// goes on.
#include "HeavyFtpFixture.h"
#include "maintenance/UploadAtTheEnd.h"

#include <QLabel>
#include <QPushButton>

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
    // for and stopped from the waiting window.
    void endWithAStop(bool stopAtTheQuestion, bool closeBox)
    {
        LocalFtpServer server(Security::Plain, {"--read-limit", "100000"});
        const QString folder = startUpload(server, 3'000'000);
        answerTheEnd(stopAtTheQuestion, [stopAtTheQuestion](maintenance::UploadWaitWindow& w) {
            if (stopAtTheQuestion) {
                EXPECT_FALSE(w.CmdDetener->isEnabled()) << "already stopping";
            } else {
                EXPECT_EQ(w.focusWidget(), w.CmdDetener);
                w.CmdDetener->click();
            }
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

TEST_F(HeavyUploadAtTheEnd, WithNoUploadUnderWayTheEndAsksNothingMore)
{
    men.CmdSalir->click();
    EXPECT_EQ(messages, QStringList{backupQuestion()});
    EXPECT_EQ(seams.unexpectedModals, 0);
}
