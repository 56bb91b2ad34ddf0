// Uploads to a real FTP server on 127.0.0.1 (pyftpdlib): the bytes land where the site
// expects them, over TLS or, when the administrator allows it, plain FTP; a server without
// TLS never sees the account unless allowed; a refused login ends in state 11. A server
// that keeps a part of a file and says it has it all, or an upload stopped midway, leaves
// the public file as it was and is told.
#include "HeavyFtpFixture.h"
#include "maintenance/DownloadFiles.h"
#include "shell/ModuleState.h"
#include "shell/Translation.h"
#include "support/ShippedTranslations.h"

namespace {

using namespace testing_support;
using HeavyFtpUpload = HeavyFtpUploadTest;

} // namespace

// The plain case that the others vary: the whole run of states, the pause, and a part that is sent
// and then renamed.
TEST_F(HeavyFtpUpload, APlainServerAllowedByTheAdministratorGetsTheFile)
{
    LocalFtpServer server(Security::Plain);
    // The second argument is the administrator's leave to use plain FTP. Against a server without
    // TLS, false makes the upload fail before signing in.
    configure(server, true);
    const QString tournament = server.folder("public_html/torneos_dinamicos/Usuarios/XYZ");
    uploadFromWindow(userFile("informe.pdf", "%PDF resultados"));

    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(read(tournament + "/informe.pdf"), "%PDF resultados");
    // The full run of a good upload. A refused sign-in gives 1, 3, 11 instead, so 4, 5 and 6 are
    // reached only after the account is accepted.
    EXPECT_EQ(seen, (QList<int>{1, 3, 4, 5, 6, 12}));
    EXPECT_EQ(seams.pausedMilliseconds, 3000);
    EXPECT_EQ(men.men2(), "");
    // Sent under a name of its own beside the public one, then given the public name.
    const QByteArray log = server.log();
    // The dot after the name tells a tagged temporary file from the public one, and the line end
    // in the next search makes the rename's target exactly informe.pdf.
    EXPECT_TRUE(log.contains("STOR informe.pdf.")) << log.toStdString();
    EXPECT_TRUE(log.contains("RNTO informe.pdf\n")) << log.toStdString();
    // Hidden files are listed too, so a temporary file left under a hidden name would also fail
    // this.
    EXPECT_EQ(QDir(tournament).entryList(QDir::Files | QDir::Hidden), QStringList{"informe.pdf"});
}

// Two uploads to one server: the first takes its folder from being a picture, the second goes to
// the folder shared by the tournaments under a fixed name.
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
    // The first command of all, so the connection is encrypted before USER and PASS are sent; PROT
    // P then asks for the same on the data connection.
    EXPECT_TRUE(log.startsWith("AUTH TLS\n")) << log.toStdString();
    EXPECT_TRUE(log.contains("PROT P"));
    // One sign-in: the bytes, their size read back and the rename on one connection.
    EXPECT_EQ(log.count("USER "), 1) << log.toStdString();

    // "Archivo para Descargar", then the upload of its fixed copy.
    tournaments::FormTor& w = tournaments::formTor();
    w.CmdMod->trigger();
    // Set before the click, which uses them up: the file to take and the folder where its copy
    // goes.
    seams.fileAnswers = {userFile("informe.pdf", "%PDF final"), userFolder.path()};
    w.CmdBusArch->click();
    // The copy has lost the name informe.pdf. The second upload sends this one, so the test stops
    // here if the name is wrong.
    ASSERT_EQ(w.text[12]->text(), "BRA_XYZ.pdf");
    // Drops the states of the first upload, whose final 12 would otherwise satisfy the check below
    // even if the second had recorded nothing.
    seen.clear();
    maintenance::Rut_FTP_Sub_Arc_Res();
    // The call above returns with the upload still to finish; the last state and the server's file
    // mean something only after this wait.
    waitForTheEnd();
    EXPECT_EQ(seen.value(seen.size() - 1), 12);
    EXPECT_EQ(read(results + "/BRA_XYZ.pdf"), "%PDF final");
}

// The client asks for TLS, the server has none, and the upload must end there. The log is the
// proof: it holds the AUTH TLS that was tried and no sign-in command after it.
TEST_F(HeavyFtpUpload, TlsRequiredAgainstAPlainServerFailsBeforeTheAccountIsSent)
{
    LocalFtpServer server(Security::Plain);
    configure(server, false);
    // The folder exists, so the failure cannot come from a missing one.
    server.folder("public_html/torneos_dinamicos/Usuarios/XYZ");
    uploadFromWindow(userFile("informe.pdf", "%PDF"));
    EXPECT_EQ(seen.value(seen.size() - 1), 11);
    EXPECT_EQ(seams.pausedMilliseconds, 3000);
    EXPECT_EQ(men.men2(), "");
    const QByteArray log = server.log();
    EXPECT_TRUE(log.contains("AUTH TLS")) << log.toStdString();
    EXPECT_FALSE(log.contains("USER")) << log.toStdString();
    EXPECT_FALSE(log.contains("PASS")) << log.toStdString();
    // Searches the whole log for the password itself, whatever command might have carried it.
    EXPECT_FALSE(log.contains(LocalFtpServer::kPassword.toUtf8()));
    EXPECT_FALSE(
        QFile::exists(server.root() + "/public_html/torneos_dinamicos/Usuarios/XYZ/informe.pdf"));
}

TEST_F(HeavyFtpUpload, AWrongPasswordEndsInStateElevenAndTheNextUploadMayStart)
{
    LocalFtpServer server(Security::Tls);
    // The third argument replaces the password that the program stores; the server still expects
    // its own.
    configure(server, false, "no-es-la-clave");
    const QString tournament = server.folder("public_html/torneos_dinamicos/Usuarios/XYZ");
    uploadFromWindow(userFile("informe.pdf", "%PDF"));
    EXPECT_EQ(seen, (QList<int>{1, 3, 11}));
    EXPECT_FALSE(maintenance::Servidor().lastError().contains("no-es-la-clave"));
    EXPECT_EQ(men.men2(), "");
    EXPECT_FALSE(QFile::exists(tournament + "/informe.pdf"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_FALSE(messages[0].contains("no-es-la-clave"));
    // Emptied so that the check after the second upload speaks of that upload alone.
    messages.clear();

    // Only the password changes; server and settings stay. The second upload reaching 12 shows
    // that the failed one left nothing that blocks a new start.
    maintenance::storeResultsServerPassword(LocalFtpServer::kPassword);
    seen.clear();
    uploadFromWindow(userFile("informe.pdf", "%PDF"));
    EXPECT_EQ(seen.value(seen.size() - 1), 12);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(read(tournament + "/informe.pdf"), "%PDF");
}

// The account is accepted and the folder is not found, so the message joins the program's
// sentences with the server's own text, and that text must not bring the account along.
TEST_F(HeavyFtpUpload, AMissingRemoteFolderIsToldWithTheServersReasonButNeverTheAccount)
{
    LocalFtpServer server(Security::Tls);
    configure(server, false);
    server.folder("public_html/torneos_dinamicos"); // no "Usuarios/XYZ" under it
    uploadFromWindow(userFile("informe.pdf", "%PDF"));
    EXPECT_EQ(seen.value(seen.size() - 1), 11);
    ASSERT_EQ(messages.size(), 1);
    const QString words =
        told({{QString::fromUtf8("No se pudo subir %1: falta en el servidor la carpeta %2 (o la "
                                 "cuenta no puede entrar en ella)"),
               {"informe.pdf", "public_html/torneos_dinamicos/Usuarios/XYZ"}},
              {QString::fromUtf8("No se cambió %1 en el servidor"), {"informe.pdf"}}});
    EXPECT_TRUE(messages[0].startsWith(words + u'\n')) << messages[0].toStdString();
    // One character is the line end, so more than 5 beyond the sentences means that at least 5 of
    // the server's reason follow it.
    EXPECT_GT(messages[0].size(), words.size() + 5) << "the server's reason follows";
    // The address schemes are searched for as well, since an FTP address can carry the user and
    // password within it. Case is ignored, so another spelling is found too.
    for (const QString& secret : {LocalFtpServer::kUser, LocalFtpServer::kPassword,
                                  QStringLiteral("ftp://"), QStringLiteral("ftps://")})
        EXPECT_FALSE(messages[0].contains(secret, Qt::CaseInsensitive)) << secret.toStdString();
}

// The server keeps 114,688 of 200,000 bytes and reports success, so only a size read back can show
// that 85,312 are missing. That happens while the bytes are under the part's name, before any
// rename.
TEST_F(HeavyFtpUpload, AServerThatKeepsAPartAndSaysDoneIsToldAndThePublicFileStaysAsItWas)
{
    // However the server tells a file's size (SIZE, else MLST, else LIST), and in every
    // language of the desk.
    const struct {
        // The command that ends up telling the size. Each row refuses those before it, which
        // forces the upload on to the next way of asking.
        const char* how;
        QStringList options;
        const char* language;
        int column; // of the shipped translations; 0: Spanish
    } servers[] = {
        {"SIZE", {"--keep-part", "114688"}, "Espanol", 0},
        {"MLST", {"--keep-part", "114688", "--refuse", "SIZE"}, "Ingles", 1},
        {"LIST", {"--keep-part", "114688", "--refuse", "SIZE,MLST"}, "Portugues", 3},
    };
    for (const auto& c : servers) {
        SCOPED_TRACE(c.how);
        shell::mod().Idioma_Actual = QString::fromUtf8(c.language);
        LocalFtpServer server(Security::Tls, c.options);
        configure(server, false);
        const QString pictures = picturesHoldingAFormerPhoto(server);

        uploadFromWindow(userFile("fotos.jpg", QByteArray(200'000, 'j')));

        EXPECT_EQ(seen.value(seen.size() - 1), 11);
        EXPECT_EQ(read(pictures + "/fotos.jpg"), "former");
        EXPECT_EQ(filesIn(pictures), QStringList{"fotos.jpg"}) << "the part is removed";
        const QString key =
            QString::fromUtf8("El servidor guardó %1 de los %2 bytes de %3: no se publicó entero");
        ASSERT_EQ(messages.size(), 1);
        // The whole message, with no server text after it: the server reported no error that could
        // be quoted.
        EXPECT_EQ(messages[0],
                  told({{key, {"114688", "200000", "fotos.jpg"}},
                        {QString::fromUtf8("No se cambió %1 en el servidor"), {"fotos.jpg"}},
                        {QStringLiteral("Vuelva a subirlo")}}));
        // The message and its expected text could both have stayed in Spanish and still be equal;
        // this requires a shipped translation that differs from the key.
        if (c.column != 0) {
            EXPECT_NE(testing_support::shippedText(key, c.column), key)
                << "worded in the desk's language";
        }
    }
    // The language is shared by the whole program and outlives this test, so it goes back to
    // Spanish.
    shell::mod().Idioma_Actual = QStringLiteral("Espanol");
}

// Servers that lack a command without refusing the file: the upload must end as well as on a full
// server, with the same states and nothing told to the user.
TEST_F(HeavyFtpUpload, ServersThatTellNoSizeOrRenameOverNoFileStillGetTheWholeFile)
{
    const struct {
        const char* what;
        QStringList options;
        // Text that the log must hold to show that the row took its special path. "LIST " is the
        // last way to ask for a size; the RNFR and RNTO pair is the former file moving to a tagged
        // name, which frees the public one.
        const char* command; // in the server's log
    } servers[] = {
        {"no size in any reply: its \"226\" is taken", {"--refuse", "SIZE,MLST,LIST"}, "LIST "},
        {"no rename over a file: the former one is set aside, then deleted",
         {"--no-rename-over"},
         "RNFR fotos.jpg\nRNTO fotos.jpg."},
    };
    for (const auto& c : servers) {
        SCOPED_TRACE(c.what);
        LocalFtpServer server(Security::Tls, c.options);
        configure(server, false);
        const QString pictures = picturesHoldingAFormerPhoto(server);
        const QByteArray photo(200'000, 'k');

        uploadFromWindow(userFile("fotos.jpg", photo));

        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        EXPECT_EQ(seen, (QList<int>{1, 3, 4, 5, 6, 12}));
        EXPECT_TRUE(read(pictures + "/fotos.jpg") == photo);
        EXPECT_EQ(filesIn(pictures), QStringList{"fotos.jpg"});
        EXPECT_TRUE(server.log().contains(c.command)) << server.log().toStdString();
        // Unlike servers that refuse the rename itself, these allow the part to take the public
        // name, so no second sending is needed.
        EXPECT_FALSE(server.log().contains("STOR fotos.jpg\n"))
            << "never sent under its name: " << server.log().toStdString();
    }
}

TEST_F(HeavyFtpUpload, ADataConnectionTheServerSpeaksOnAndReadsLateStillDeliversEveryByte)
{
    // The server writes to the data connection as the transfer starts (a TLS server's late
    // records do) and reads it slowly: a client that closed with those bytes unread would
    // reset the connection, and the server's system would drop what it had not read yet.
    LocalFtpServer server(Security::Plain, {"--speak-first"});
    configure(server, true);
    const QString pictures = picturesHoldingAFormerPhoto(server);
    const QByteArray photo(600'000, 'p');

    uploadFromWindow(userFile("fotos.jpg", photo));

    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(seen.value(seen.size() - 1), 12);
    // The count is what matters here: bytes dropped by a reset connection would leave the file
    // shorter than the 600,000 sent.
    EXPECT_EQ(read(pictures + "/fotos.jpg").size(), photo.size());
}

// Calls the upload without the window, so that it can be stopped at a chosen moment. The bytes are
// in a part by then, and the public file must not have been touched.
TEST_F(HeavyFtpUpload, AnUploadStoppedMidwayLeavesThePublicFileAsItWasAndNoPart)
{
    LocalFtpServer server(Security::Plain, {"--read-limit", "100000"});
    ASSERT_TRUE(server.started());
    const QString folder = server.folder("Usuarios");
    ASSERT_TRUE(writeFormer(folder + "/resultados.pdf"));
    const platform::FtpAccount account = server.plainAccount();
    const QString local = userFile("resultados.pdf", QByteArray(3'000'000, 'r'));

    // Stopped once the server holds a part under the file's name of its own.
    const StoppedUpload stopped = uploadStoppedWhen(
        account, local, {"Usuarios", "resultados.pdf"},
        [&] {
            // The part's tag is not known, so any other name in the folder will do. It must hold
            // bytes already: a file just created at 0 would stop the upload before it was midway.
            for (const QString& name : filesIn(folder))
                if (name != QLatin1String("resultados.pdf") &&
                    QFileInfo(folder + u'/' + name).size() > 0)
                    return true;
            return false;
        });
    ASSERT_TRUE(stopped.ready);
    const platform::FtpOutcome& outcome = stopped.outcome;

    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.failure, platform::FtpFailure::Stopped);
    EXPECT_EQ(read(folder + "/resultados.pdf"), "former");
    // The server may drop the part shortly after the stop has returned, so the folder is polled
    // for up to 10 s until the former file is alone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return filesIn(folder).size() == 1; }, 10000))
        << filesIn(folder).join('|').toStdString();
    // The second sentence depends on the outcome's public file: untouched here, it says that
    // nothing changed and does not ask for another upload.
    EXPECT_EQ(maintenance::uploadFailureMessage(outcome, account),
              told({{QString::fromUtf8("La subida de %1 se detuvo antes de terminar"),
                     {"resultados.pdf"}},
                    {QString::fromUtf8("No se cambió %1 en el servidor"), {"resultados.pdf"}}}));
}
