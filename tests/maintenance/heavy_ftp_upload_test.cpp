// Uploads to a real FTP server on 127.0.0.1 (pyftpdlib): the bytes land where the site
// expects them, over TLS or, when the administrator allows it, plain FTP; a server without
// TLS never sees the account unless allowed; a refused login ends in state 11.
#include "ResultsSiteFixture.h"
#include "maintenance/DownloadFiles.h"
#include "maintenance/FormFTP.h"
#include "maintenance/ResultsServer.h"
#include "shell/Settings.h"
#include "shell/Translation.h"
#include "support/LocalFtpServer.h"

#include <QLineEdit>
#include <QTest>

namespace {

using testing_support::LocalFtpServer;
using Security = LocalFtpServer::Security;

class HeavyFtpUpload : public testing_support::ResultsSiteTest {
protected:
    void SetUp() override
    {
        ResultsSiteTest::SetUp();
        states =
            QObject::connect(&maintenance::Servidor(), &platform::TransferControl::stateChanged,
                             [this](int s) { seen << s; });
    }
    void TearDown() override
    {
        QObject::disconnect(states);
        ResultsSiteTest::TearDown();
    }

    void configure(const LocalFtpServer& server, bool allowUnencrypted,
                   const QString& password = LocalFtpServer::kPassword)
    {
        ASSERT_TRUE(server.started());
        shell::setSetting("ftp/host", "127.0.0.1");
        shell::setSetting("ftp/puerto", server.port());
        shell::setSetting("ftp/usuario", LocalFtpServer::kUser);
        shell::setSetting("ftp/permitir_sin_cifrar", allowUnencrypted);
        shell::setSetting("ftp/certificados", server.certificate());
        maintenance::storeResultsServerPassword(password);
    }

    // Sends `path` from the upload window of the tournament window and waits for the end.
    void uploadFromWindow(const QString& path)
    {
        tournaments::FormTor& w = tournamentWindow();
        seams.onNext<maintenance::FormFTP>([path](maintenance::FormFTP& f) {
            f.text->setText(path);
            f.Cmdftp->click();
            return int(QDialog::Rejected);
        });
        w.Cmdftp->click();
        waitForTheEnd();
    }
    void waitForTheEnd()
    {
        ASSERT_TRUE(QTest::qWaitFor([] { return !maintenance::Servidor().busy(); }, 60000));
    }

    QList<int> seen;
    QMetaObject::Connection states;
};

} // namespace

TEST_F(HeavyFtpUpload, APlainServerAllowedByTheAdministratorGetsTheFile)
{
    LocalFtpServer server(Security::Plain);
    configure(server, true);
    const QString tournament = server.folder("public_html/torneos_dinamicos/Usuarios/XYZ");
    uploadFromWindow(userFile("informe.pdf", "%PDF resultados"));

    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(read(tournament + "/informe.pdf"), "%PDF resultados");
    EXPECT_EQ(seen, (QList<int>{1, 3, 4, 5, 6, 12}));
    EXPECT_EQ(seams.pausedMilliseconds, 3000);
    EXPECT_EQ(men.men2(), "");
    EXPECT_TRUE(server.log().contains("STOR informe.pdf"));
}

TEST_F(HeavyFtpUpload, OverTlsPicturesGoToImagenesAndTheResultsFileToTheSharedFolder)
{
    LocalFtpServer server(Security::Tls);
    configure(server, false);
    const QString pictures = server.folder("public_html/torneos_dinamicos/usuarios/XYZ/imagenes");
    const QString results =
        server.folder("public_html/torneos_dinamicos/usuarios/resultadosgenerales");
    QByteArray photo(200'000, 'j');
    uploadFromWindow(userFile("fotos.jpg", photo));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_TRUE(read(pictures + "/fotos.jpg") == photo);
    EXPECT_EQ(seen, (QList<int>{1, 3, 4, 5, 6, 12}));
    const QByteArray log = server.log();
    EXPECT_TRUE(log.startsWith("AUTH TLS\n")) << log.toStdString();
    EXPECT_TRUE(log.contains("PROT P"));

    // "Archivo para Descargar", then the upload of its fixed copy.
    tournaments::FormTor& w = tournaments::formTor();
    w.CmdMod->trigger();
    seams.fileAnswers = {userFile("informe.pdf", "%PDF final"), userFolder.path()};
    w.CmdBusArch->click();
    ASSERT_EQ(w.text[12]->text(), "BRA_XYZ.pdf");
    seen.clear();
    maintenance::Rut_FTP_Sub_Arc_Res();
    waitForTheEnd();
    EXPECT_EQ(seen.value(seen.size() - 1), 12);
    EXPECT_EQ(read(results + "/BRA_XYZ.pdf"), "%PDF final");
}

TEST_F(HeavyFtpUpload, TlsRequiredAgainstAPlainServerFailsBeforeTheAccountIsSent)
{
    LocalFtpServer server(Security::Plain);
    configure(server, false);
    server.folder("public_html/torneos_dinamicos/Usuarios/XYZ");
    uploadFromWindow(userFile("informe.pdf", "%PDF"));
    EXPECT_EQ(seen.value(seen.size() - 1), 11);
    EXPECT_EQ(seams.pausedMilliseconds, 3000);
    EXPECT_EQ(men.men2(), "");
    const QByteArray log = server.log();
    EXPECT_TRUE(log.contains("AUTH TLS")) << log.toStdString();
    EXPECT_FALSE(log.contains("USER")) << log.toStdString();
    EXPECT_FALSE(log.contains("PASS")) << log.toStdString();
    EXPECT_FALSE(log.contains(LocalFtpServer::kPassword.toUtf8()));
    EXPECT_FALSE(
        QFile::exists(server.root() + "/public_html/torneos_dinamicos/Usuarios/XYZ/informe.pdf"));
}

TEST_F(HeavyFtpUpload, AWrongPasswordEndsInStateElevenAndTheNextUploadMayStart)
{
    LocalFtpServer server(Security::Tls);
    configure(server, false, "no-es-la-clave");
    const QString tournament = server.folder("public_html/torneos_dinamicos/Usuarios/XYZ");
    uploadFromWindow(userFile("informe.pdf", "%PDF"));
    EXPECT_EQ(seen, (QList<int>{1, 3, 11}));
    EXPECT_FALSE(maintenance::Servidor().lastError().contains("no-es-la-clave"));
    EXPECT_EQ(men.men2(), "");
    EXPECT_FALSE(QFile::exists(tournament + "/informe.pdf"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_FALSE(messages[0].contains("no-es-la-clave"));
    messages.clear();

    maintenance::storeResultsServerPassword(LocalFtpServer::kPassword);
    seen.clear();
    uploadFromWindow(userFile("informe.pdf", "%PDF"));
    EXPECT_EQ(seen.value(seen.size() - 1), 12);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(read(tournament + "/informe.pdf"), "%PDF");
}

TEST_F(HeavyFtpUpload, AMissingRemoteFolderIsToldWithTheServersReasonButNeverTheAccount)
{
    LocalFtpServer server(Security::Tls);
    configure(server, false);
    server.folder("public_html/torneos_dinamicos"); // no "Usuarios/XYZ" under it
    uploadFromWindow(userFile("informe.pdf", "%PDF"));
    EXPECT_EQ(seen.value(seen.size() - 1), 11);
    ASSERT_EQ(messages.size(), 1);
    const QString prefix = shell::messageText(
        QString::fromUtf8("Se produjo un error en la comunicación con el equipo Servidor: %1"),
        {QString()});
    EXPECT_TRUE(messages[0].startsWith(prefix)) << messages[0].toStdString();
    EXPECT_GT(messages[0].size(), prefix.size() + 5) << "the server's reason follows";
    for (const QString& secret : {LocalFtpServer::kUser, LocalFtpServer::kPassword,
                                  QStringLiteral("ftp://"), QStringLiteral("ftps://")})
        EXPECT_FALSE(messages[0].contains(secret, Qt::CaseInsensitive)) << secret.toStdString();
}
