// Servers whose disk or quota is full, whichever step tells it: at the temporary name's
// STOR (nothing more is sent, so the public file is never emptied), or once the server has
// taken the file (told by the server's own reply, not as a cut link); copies of the
// upload's own the server will not let go; a put-back cut midway.
#include "HeavyFtpFixture.h"

#include <QRegularExpression>

namespace {

using namespace testing_support;
using HeavyFtpFullServers = HeavyFtpUploadTest;

QStringList besideNames(const QString& folder, const QString& end)
{
    return filesIn(folder).filter(
        QRegularExpression(QStringLiteral("^fotos\\.jpg\\.[a-z0-9]{8}") +
                           QRegularExpression::escape(end) + QStringLiteral("$")));
}

const shell::FilledText kFull{QString::fromUtf8("No se pudo subir %1: el disco del servidor o "
                                                "el espacio de la cuenta está lleno"),
                              {"fotos.jpg"}};
const shell::FilledText kUnchanged{QString::fromUtf8("No se cambió %1 en el servidor"),
                                   {"fotos.jpg"}};

} // namespace

TEST_F(HeavyFtpFullServers, ARefusalForWantOfRoomAtTheTemporaryNameSendsNothingMore)
{
    // pure-ftpd at its quota refuses the temporary name "552" before reading, and empties
    // a file it is then sent over: the public file must never be sent.
    const struct {
        const char* what;
        QStringList options;
    } servers[] = {
        {"a file quota that empties what it refuses",
         {"--refuse-stor", "552 Quota exceeded: [fotos.jpg] won't be saved.", "--empty-refused"}},
        {"a 452", {"--refuse-stor", "452 Insufficient storage space."}},
        {"a passing refusal", {"--refuse-stor", "450 Try again later."}},
        {"a 550 that names the disk", {"--refuse-stor", "550 fotos.jpg: No space left on device"}},
    };
    for (const auto& c : servers) {
        SCOPED_TRACE(c.what);
        LocalFtpServer server(Security::Tls, c.options);
        configure(server, false);
        const QString pictures = picturesHoldingAFormerPhoto(server);

        uploadFromWindow(userFile("fotos.jpg", QByteArray(200'000, 'q')));

        EXPECT_EQ(seen.value(seen.size() - 1), 11);
        EXPECT_EQ(read(pictures + "/fotos.jpg"), "former");
        EXPECT_EQ(filesIn(pictures), QStringList{"fotos.jpg"});
        EXPECT_FALSE(server.log().contains("STOR fotos.jpg\n")) << server.log().toStdString();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(told({kFull, kUnchanged}) + u'\n'))
            << messages[0].toStdString();
        // The detail is the server's own line.
        EXPECT_TRUE(messages[0].endsWith(u'\n' + c.options[1])) << messages[0].toStdString();
    }
}

TEST_F(HeavyFtpFullServers, ASendUnderThePublicNameRefusedAfterEmptyingItSaysItMayBeIncomplete)
{
    // The temporary name refused as a name ("553"): the file goes under the public one,
    // whose refusal emptied it. Its size read before and after tells.
    LocalFtpServer server(Security::Tls,
                          {"--refuse-stor", "553 Could not create file.", "--empty-refused"});
    configure(server, false);
    const QString pictures = picturesHoldingAFormerPhoto(server);

    uploadFromWindow(userFile("fotos.jpg", QByteArray(200'000, 'e')));

    EXPECT_EQ(read(pictures + "/fotos.jpg"), "");
    EXPECT_TRUE(server.log().contains("STOR fotos.jpg\n")) << server.log().toStdString();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(
        told({{QString::fromUtf8(
                   "No se pudo subir %1: el servidor no dejó escribirlo en la carpeta %2"),
               {"fotos.jpg", "public_html/torneos_dinamicos/usuarios/XYZ/imagenes"}},
              {QString::fromUtf8(
                   "%1 puede haber quedado incompleto en el servidor: vuelva a subirlo"),
               {"fotos.jpg"}}}) +
        u'\n'))
        << messages[0].toStdString();
}

TEST_F(HeavyFtpFullServers, AFullDiskToldAfterTheServerTookTheFileIsToldByItsReplyEveryTime)
{
    const struct {
        const char* what;
        const char* reply;
        shell::FilledText cause;
    } servers[] = {
        {"proftpd's full disk", "451 Transfer aborted: No space left on device", kFull},
        {"a 452", "452 Insufficient storage space.", kFull},
        {"vsftpd's failed write",
         "451 Failure writing to local file.",
         {QString::fromUtf8("No se pudo subir %1: el servidor respondió con un error"),
          {"fotos.jpg"}}},
    };
    for (const auto& c : servers) {
        SCOPED_TRACE(c.what);
        LocalFtpServer server(Security::Tls,
                              {"--full-after", "100000", "--full-reply", c.reply});
        configure(server, false);
        const QString pictures = picturesHoldingAFormerPhoto(server);
        // Each retry is told the same.
        for (int attempt = 0; attempt < 2; ++attempt) {
            messages.clear();
            uploadFromWindow(userFile("fotos.jpg", QByteArray(400'000, 'd')));

            EXPECT_EQ(read(pictures + "/fotos.jpg"), "former");
            ASSERT_EQ(messages.size(), 1);
            EXPECT_EQ(messages[0],
                      told({c.cause, kUnchanged}) + u'\n' + QString::fromUtf8(c.reply));
        }
    }
}

TEST_F(HeavyFtpFullServers, ACopyTheServerWillNotLetGoIsNamedAndNoPartPilesUp)
{
    const struct {
        const char* what;
        QStringList options;
        const char* end; // of the copy left
        bool partsPileUp; // where the server would neither rename the part nor delete it
    } servers[] = {
        {"an account that may neither rename nor delete", {"--deny", "RNFR,RNTO,DELE"}, ".part",
         true},
        {"a former file set aside that may not be deleted",
         {"--no-rename-over", "--deny", "DELE"},
         ".old",
         false},
    };
    for (const auto& c : servers) {
        SCOPED_TRACE(c.what);
        LocalFtpServer server(Security::Tls, c.options);
        configure(server, false);
        const QString pictures = picturesHoldingAFormerPhoto(server);
        const QByteArray photo(200'000, 'k');

        uploadFromWindow(userFile("fotos.jpg", photo));

        EXPECT_EQ(seen.value(seen.size() - 1), 12);
        EXPECT_TRUE(read(pictures + "/fotos.jpg") == photo);
        const QStringList left = besideNames(pictures, QString::fromUtf8(c.end));
        ASSERT_EQ(left.size(), 1) << filesIn(pictures).join('|').toStdString();
        EXPECT_EQ(filesIn(pictures).size(), 2);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0],
                  told({{QString::fromUtf8("%1 se subió entero al servidor"), {"fotos.jpg"}},
                        {QString::fromUtf8(
                             "El servidor no dejó borrar %1: quedó en la misma carpeta"),
                         {left[0]}}}));

        // The next upload to that folder.
        messages.clear();
        const QByteArray again(200'000, 'm');
        uploadFromWindow(userFile("fotos.jpg", again));

        EXPECT_TRUE(read(pictures + "/fotos.jpg") == again);
        if (c.partsPileUp) {
            EXPECT_EQ(besideNames(pictures, ".part"), left) << "no second part";
            EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        } else {
            EXPECT_EQ(besideNames(pictures, ".old").size(), 2);
            EXPECT_EQ(messages.size(), 1);
        }
    }
}

TEST_F(HeavyFtpFullServers, APutBackWhoseLinkBrokeAfterItsRnfrIsToldNotKnown)
{
    // The new file cannot take the public name (a server that renames over no file and
    // refuses the part's rename), and the link breaks at the RNTO that puts the former one
    // back: whether the public name holds it is not known.
    LocalFtpServer server(Security::Plain, {"--no-rename-over", "--deny-rnfr-of", ".part",
                                            "--drop-rnto-of", ".old"});
    ASSERT_TRUE(server.started());
    const QString folder = server.folder("Usuarios");
    ASSERT_TRUE(writeFormer(folder + "/fotos.jpg"));
    const platform::FtpAccount account = server.plainAccount();

    const platform::FtpOutcome outcome = platform::ftpUpload(
        account, userFile("fotos.jpg", QByteArray(100'000, 'u')), {"Usuarios", "fotos.jpg"});

    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.publicFile, platform::PublicFile::Unknown);
    const QStringList aside = besideNames(folder, ".old");
    const QStringList parts = besideNames(folder, ".part");
    ASSERT_EQ(aside.size(), 1) << filesIn(folder).join('|').toStdString();
    ASSERT_EQ(parts.size(), 1) << filesIn(folder).join('|').toStdString();
    EXPECT_EQ(maintenance::uploadFailureMessage(outcome, account).toStdString(),
              told({{QString::fromUtf8("El servidor recibió %1 entero pero no dejó darle su nombre"),
                     {"fotos.jpg"}},
                    {QString::fromUtf8(
                         "No se sabe si %1 en el servidor es el archivo nuevo o el anterior"),
                     {"fotos.jpg"}},
                    {QString::fromUtf8("El archivo anterior puede estar en el servidor como %1"),
                     {aside[0]}},
                    {QString::fromUtf8(
                         "El archivo nuevo entero puede estar en el servidor como %1"),
                     {parts[0]}},
                    {QStringLiteral("Vuelva a subirlo")}})
                  .toStdString());
}
