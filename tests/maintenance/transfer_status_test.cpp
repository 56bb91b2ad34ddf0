// The transfer states on the main window's status line, the 3 s waits of states 11 and 12,
// the unpacking page of the second control, and the upload window's refusals and busy
// notice (a server that never answers holds the first upload).
#include "ResultsSiteFixture.h"
#include "maintenance/FormFTP.h"
#include "maintenance/ResultsServer.h"
#include "maintenance/TransferStatus.h"
#include "platform/net/FtpUpload.h"
#include "shell/Settings.h"
#include "support/LocalHttpServer.h"

#include <QLineEdit>
#include <QTest>

namespace {

using maintenance::Control;
using maintenance::transferStateText;
using testing_support::LocalHttpServer;

const QString kBusy =
    QStringLiteral("TODAVIA SE ESTAN REALIZANDO OPERACIONES CON EL SERVIDOR, NO SEA APURADO");

class TransferStatusTest : public testing_support::ResultsSiteTest {
protected:
    static void configureAccount(const QString& host)
    {
        shell::setSetting("ftp/host", host);
        shell::setSetting("ftp/usuario", "federacion");
        maintenance::storeResultsServerPassword("s3creta");
    }
    // Clicks "Subir Archivo al Servidor" of the tournament window and runs `inside` on the
    // upload window it opens.
    void inUploadWindow(tournaments::FormTor& w, std::function<void(maintenance::FormFTP&)> inside)
    {
        seams.onNext<maintenance::FormFTP>([inside](maintenance::FormFTP& f) {
            EXPECT_EQ(f.windowTitle(), "FTP Del Torneo");
            inside(f);
            return int(QDialog::Rejected);
        });
        ASSERT_TRUE(w.Cmdftp->isEnabled());
        w.Cmdftp->click();
        EXPECT_TRUE(seams.modalHandlers.empty());
    }
    QString file(const QString& name) { return userFile(name, "datos"); }
};

// Reads the status line when the program pauses.
class StatusAtPause : public platform::Pauser {
public:
    explicit StatusAtPause(QStringList* seen) : m_seen(seen) {}
    void pause(int ms) override
    {
        *m_seen << QStringLiteral("%1 ms: ").arg(ms) +
                       shell::FormMenWindow::loadedInstance()->men2();
    }

private:
    QStringList* m_seen;
};

} // namespace

TEST_F(TransferStatusTest, EveryStateHasItsTextAndOnlyConnectedDiffersBetweenTheControls)
{
    const std::pair<int, const char*> texts[] = {
        {0, "No  Hay  Información A Informar"},
        {1, "El sistema está buscando la dirección IP del host especificado"},
        {2, "El Sistema encontró la dirección IP del Servidor especificado"},
        {3, "El Sistema está conectando con el equipo Servidor"},
        {4, ""},
        {5, "El Sistema está enviando una solicitud al equipo Servidor"},
        {6, "El Sistema envió correctamente la solicitud- espere por favor"},
        {7, "El Sistema está recibiendo una respuesta del equipo Servidor"},
        {8, "El Sistema recibió correctamente una respuesta del equipo Servidor"},
        {9, "El Sistema se está desconectando del equipo Servidor"},
        {10, ""},
        {11, "Se produjo un error en la comunicación con el equipo Servidor"},
        {12, "La base de datos se actualizo correctamente"},
    };
    for (const auto& [state, text] : texts) {
        EXPECT_EQ(transferStateText(state, Control::Servidor), QString::fromUtf8(text)) << state;
        const QString second = state == 4
                                   ? QString::fromUtf8("El Sistema conectó correctamente con el "
                                                       "equipo Servidor")
                                   : QString::fromUtf8(text);
        EXPECT_EQ(transferStateText(state, Control::Servidor2), second) << state;
    }
    for (int other : {-1, 13, 99})
        EXPECT_FALSE(transferStateText(other, Control::Servidor)) << other;

    // On the status line, title-cased and translated; an unknown state leaves it.
    maintenance::Servidor_StateChanged(5);
    EXPECT_EQ(men.men2(), shown(*transferStateText(5, Control::Servidor)));
    maintenance::Servidor_StateChanged(13);
    EXPECT_EQ(men.men2(), shown(*transferStateText(5, Control::Servidor)));
    maintenance::Servidor_StateChanged(4);
    EXPECT_EQ(men.men2(), "");
    EXPECT_EQ(seams.pausedMilliseconds, 0);
}

TEST_F(TransferStatusTest, ErrorAndCompletionStayThreeSecondsOnTheStatusLine)
{
    men.setEnabled(false);
    maintenance::Servidor_StateChanged(11);
    EXPECT_TRUE(men.isEnabled()) << "an error gives the main window back";
    EXPECT_EQ(seams.pausedMilliseconds, 3000);
    EXPECT_EQ(men.men2(), "");
    maintenance::Servidor_StateChanged(12);
    EXPECT_EQ(seams.pausedMilliseconds, 6000);
    EXPECT_EQ(men.men2(), "");
    EXPECT_TRUE(seams.openedUrls.isEmpty());

    QStringList seen;
    platform::seams::install(std::make_unique<StatusAtPause>(&seen));
    maintenance::Servidor_StateChanged(11);
    maintenance::Servidor_StateChanged(12);
    EXPECT_EQ(seen, (QStringList{"3000 ms: " + shown(*transferStateText(11, Control::Servidor)),
                                 "3000 ms: " + shown(*transferStateText(12, Control::Servidor))}));
}

TEST_F(TransferStatusTest, TheSecondControlOpensTheUnpackingPageOnceOnCompletionOnly)
{
    shell::setSetting("sitio_web/url", "https://resultados.example.org/");
    men.setEnabled(false);
    maintenance::Servidor2_StateChanged(11);
    EXPECT_TRUE(men.isEnabled());
    EXPECT_EQ(seams.pausedMilliseconds, 0) << "no wait after an error of the second control";
    EXPECT_EQ(men.men2(), "");
    EXPECT_TRUE(seams.openedUrls.isEmpty());

    maintenance::Servidor2_StateChanged(12);
    EXPECT_EQ(seams.pausedMilliseconds, 3000);
    EXPECT_EQ(men.men2(), "");
    EXPECT_EQ(seams.openedUrls,
              QList<QUrl>{QUrl("https://resultados.example.org/php_zip/descomprimir.php")});
    EXPECT_TRUE(messages.isEmpty());

    shell::setSetting("sitio_web/url", QString());
    maintenance::Servidor2_StateChanged(12);
    EXPECT_EQ(seams.openedUrls.size(), 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(shown("No se ha configurado el sitio web de resultados") +
                                       "\n" + shell::mod().Ruta_Base +
                                       "velmarok.ini: sitio_web/url"));
}

TEST_F(TransferStatusTest, TheUploadWindowChoosesOnlyExistingFiles)
{
    tournaments::FormTor& w = tournamentWindow();
    const QString informe = file("informe.pdf");
    seams.fileAnswers = {informe, "", userFolder.filePath("no-existe.pdf")};
    inUploadWindow(w, [&](maintenance::FormFTP& f) {
        f.CmdSeleccionar->click();
        EXPECT_EQ(f.text->text(), informe);
        f.CmdSeleccionar->click(); // cancelled
        EXPECT_EQ(f.text->text(), informe);
        f.CmdSeleccionar->click(); // no such file
        EXPECT_EQ(f.text->text(), informe);
    });
    EXPECT_EQ(seams.fileCaptions, QStringList(3, "Elegir Archivo para subir al Servidor"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(TransferStatusTest, AnUploadThatCannotStartSaysWhy)
{
    // Not configured, no file, no place code, a place code that is no folder name.
    tournaments::FormTor& w = tournamentWindow();
    const QString informe = file("informe.pdf");
    inUploadWindow(w, [&](maintenance::FormFTP& f) {
        f.text->setText(informe);
        f.Cmdftp->click();
        configureAccount("127.0.0.1");
        f.text->setText(userFolder.filePath("no-existe.pdf"));
        f.Cmdftp->click();
        f.text->setText(userFolder.path());
        f.Cmdftp->click();
        f.text->setText(informe);
        w.text[2]->setText("");
        f.Cmdftp->click();
        w.text[2]->setText("../XYZ");
        f.Cmdftp->click();
    });
    ASSERT_EQ(messages.size(), 5);
    EXPECT_EQ(messages[0], shown("No se ha configurado el servidor de resultados") + "\n" +
                               shell::mod().Ruta_Base +
                               "velmarok.ini: ftp/host, ftp/usuario, ftp/clave");
    EXPECT_TRUE(messages[1].startsWith(shown("NO SE HA ENCONTRADO EL ARCHIVO")));
    EXPECT_TRUE(messages[1].endsWith("no-existe.pdf")) << "the path, as typed";
    EXPECT_TRUE(messages[2].startsWith(shown("NO SE HA ENCONTRADO EL ARCHIVO"))) << "a folder";
    EXPECT_TRUE(messages[3].startsWith(shown("El torneo no tiene siglas de lugar")));
    EXPECT_TRUE(messages[4].startsWith(shown("El nombre del archivo o las siglas del lugar")));
    EXPECT_FALSE(maintenance::Servidor().busy());
    EXPECT_NE(men.men2(), shown("SUBIENDO EL ARCHIVO"));
}

TEST_F(TransferStatusTest, ASecondUploadWhileTheFirstRunsGetsTheBusyNotice)
{
    LocalHttpServer silent([](const QByteArray&) { return LocalHttpServer::Reply{200, {}, true}; });
    configureAccount("127.0.0.1");
    shell::setSetting("ftp/puerto", silent.port());
    tournaments::FormTor& w = tournamentWindow();
    const QString informe = file("informe.pdf");
    inUploadWindow(w, [&](maintenance::FormFTP& f) {
        f.text->setText(informe);
        f.Cmdftp->click();
        EXPECT_TRUE(maintenance::Servidor().busy());
        EXPECT_EQ(men.men2(), shown("SUBIENDO EL ARCHIVO"));
        EXPECT_TRUE(messages.isEmpty());
        f.show(); // a default button answers Enter only when it is shown
        QTest::keyClick(f.text, Qt::Key_Return);
    });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], shown(kBusy));
    EXPECT_TRUE(maintenance::Servidor().busy()) << "the first upload goes on";
}

// The busy notice reads whole in the desk's language: two keys, as a comma would end one.
TEST_F(TransferStatusTest, TheBusyNoticeReadsInTheDesksLanguage)
{
    LocalHttpServer silent([](const QByteArray&) { return LocalHttpServer::Reply{200, {}, true}; });
    configureAccount("127.0.0.1");
    shell::setSetting("ftp/puerto", silent.port());
    tournaments::FormTor& w = tournamentWindow();
    inUploadWindow(w, [&](maintenance::FormFTP& f) {
        f.text->setText(file("informe.pdf"));
        f.Cmdftp->click();
        ASSERT_TRUE(maintenance::Servidor().busy());
        for (const char* language : {"Ingles", "Portugues"}) {
            shell::mod().Idioma_Actual = QString::fromLatin1(language);
            f.Cmdftp->click();
        }
        shell::mod().Idioma_Actual = QString::fromUtf8("Español");
    });
    EXPECT_EQ(messages,
              (QStringList{"Operations With The Server Are Still In Progress, Please Be Patient",
                           QString::fromUtf8("Ainda Estão Sendo Realizadas Operações Com O "
                                             "Servidor, Por Favor Tenha Paciência")}));
}

TEST_F(TransferStatusTest, RutCopiaTellsTheWebDatabaseWasUpdated)
{
    maintenance::Rut_Copia();
    EXPECT_EQ(men.men2(), "");
    EXPECT_EQ(messages,
              QStringList{shown("La base se ha actualizado correctamente en el Servidor Web")});
}

TEST(TransferFailure, TheReasonShownLosesEveryUrlTheAccountAndThePassword)
{
    platform::FtpAccount account;
    account.host = "ftp.ejemplo.org";
    account.user = "secretaria";
    account.password = "Cl4ve!";
    const struct {
        QString reason;
        QString shown;
    } cases[] = {
        {"Server denied you to change to the given directory",
         "Server denied you to change to the given directory"},
        {"Failed FTP upload: 553 ftp://secretaria:Cl4ve!@ftp.ejemplo.org/a/b.pdf refused",
         "Failed FTP upload: 553 <...> refused"},
        {"Access denied: 530 Login incorrect for secretaria (Cl4ve!)",
         "Access denied: 530 Login incorrect for *** (***)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(maintenance::withoutCredentials(c.reason, account), c.shown)
            << c.reason.toStdString();
}
