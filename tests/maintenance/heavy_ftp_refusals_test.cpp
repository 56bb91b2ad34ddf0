// Uploads to servers that refuse part of what an upload asks: a rename, a new name in the
// folder, a STOR; servers whose disk fills or whose link breaks; a host whose first
// address never answers. The site's only whole copy is never deleted, the file is
// published wherever the server lets it be written, and every failure is told in the
// desk's language with what the server holds.
#include "HeavyFtpFixture.h"
#include "shell/ModuleState.h"
#include "support/ShippedTranslations.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace testing_support;
using HeavyFtpRefusals = HeavyFtpUploadTest;

// The folder as the refusal sentences name it, relative to the server's root and with no leading
// slash. It is only a value expected in messages; the folder itself is made by the fixture's
// helpers.
const char* const kPictures = "public_html/torneos_dinamicos/usuarios/XYZ/imagenes";

// The names in `folder` led by `name` and a tag, ending in `end` (".part", ".old").
QStringList besideNames(const QString& folder, const QString& name, const QString& end)
{
    // Anchored at both ends, with the name and ending escaped so that their dots match only dots:
    // "fotos.jpg.a1b2c3d4.part" is found for ".part", while "fotos.jpg" and "fotos.jpg.part" are
    // not. With no match the list is empty, so callers assert its size before they take an
    // element.
    return filesIn(folder).filter(QRegularExpression(
        QStringLiteral("^") + QRegularExpression::escape(name) + QStringLiteral("\\.[a-z0-9]{8}") +
        QRegularExpression::escape(end) + QStringLiteral("$")));
}

// A missing file counts as 0 bytes. The QFileInfo is made anew on each call, so a caller that
// polls a growing file reads its present size and not a cached one.
qint64 sizeOf(const QString& path)
{
    return QFileInfo(path).size();
}

} // namespace

// Each row takes away one way of publishing by rename, and the upload must fall back to a STOR
// straight over the public name. The folder shows the result; the order of commands in the
// server's log shows that the part outlived that STOR.
TEST_F(HeavyFtpRefusals, ServersThatRefuseARenameOrANewNameGetTheWholeFileUnderItsName)
{
    // `former` tells whether the folder starts with an older fotos.jpg. The last row is the only
    // one without a part: a folder that takes no new name refuses the temporary one too, and the
    // public name can be written only because it already exists.
    const struct {
        const char* what;
        QStringList options;
        bool former;
        bool partSent; // the temporary name took the bytes first
    } servers[] = {
        {"RNTO denied, a former file", {"--deny", "RNTO"}, true, true},
        {"RNTO denied, no former file", {"--deny", "RNTO"}, false, true},
        {"RNFR and RNTO denied, a former file", {"--deny", "RNFR,RNTO"}, true, true},
        {"RNFR and RNTO denied, no former file", {"--deny", "RNFR,RNTO"}, false, true},
        {"no new names in the folder, a former file", {"--no-new-names"}, true, false},
    };
    for (const auto& c : servers) {
        SCOPED_TRACE(c.what);
        // A server for each row, so its log holds the commands of that row alone and the positions
        // compared below belong to one upload.
        LocalFtpServer server(Security::Tls, c.options);
        configure(server, false);
        const QString pictures = picturesFolder(server, c.former);
        const QByteArray photo(200'000, 'n');

        uploadFromWindow(userFile("fotos.jpg", photo));

        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        // State 12 ends an upload that was published, 11 one that failed. value() gives 0 for an
        // index out of range, so an empty list fails the check instead of crashing.
        EXPECT_EQ(seen.value(seen.size() - 1), 12);
        EXPECT_TRUE(read(pictures + "/fotos.jpg") == photo);
        EXPECT_EQ(filesIn(pictures), QStringList{"fotos.jpg"});
        const QByteArray log = server.log();
        // The line end belongs to the search: without it "STOR fotos.jpg.a1b2c3d4.part" would
        // match as well and the position found could be that of the part. A missing command gives
        // -1, which the next check refuses.
        const qsizetype publicStor = log.indexOf("STOR fotos.jpg\n");
        EXPECT_GE(publicStor, 0) << log.toStdString();
        EXPECT_FALSE(log.contains("DELE fotos.jpg\n")) << "the public file is never deleted";
        if (c.partSent) {
            // The whole part is deleted only once the public name holds the whole file.
            EXPECT_GT(log.lastIndexOf("DELE fotos.jpg."), publicStor) << log.toStdString();
            // The size is asked for under the public name after the STOR to it, so the fallback is
            // measured like the part was. lastIndexOf() gives -1 when the command is absent, which
            // fails here too.
            EXPECT_GT(log.lastIndexOf("SIZE fotos.jpg\n"), publicStor) << log.toStdString();
        }
    }
}

// Here the fallback has nowhere to go either, so the upload must end in state 11 with one message,
// without a long wait and with the folder as it was.
TEST_F(HeavyFtpRefusals, AFolderThatTakesNoFileIsToldAtOnceAndNothingChanges)
{
    // In the first row both the part and the public name would be new names, so neither can be
    // made; in the second STOR is refused whatever the name, even over the former file.
    const struct {
        const char* what;
        QStringList options;
        bool former;
    } servers[] = {
        {"no new names, no former file", {"--no-new-names", "--hold-data"}, false},
        {"STOR denied, a former file", {"--deny", "STOR", "--hold-data"}, true},
    };
    for (const auto& c : servers) {
        SCOPED_TRACE(c.what);
        LocalFtpServer server(Security::Tls, c.options);
        configure(server, false);
        const QString pictures = picturesFolder(server, c.former);
        const QStringList before = filesIn(pictures);

        // Started after the server and the folder are ready, so only the upload is timed. The
        // limit of 10 s lies under a single wait of 15 s: one refusal that waits is enough to
        // fail.
        QElapsedTimer clock;
        clock.start();
        uploadFromWindow(userFile("fotos.jpg", QByteArray(200'000, 'r')));
        // These servers leave the data connection of a STOR they refused open, never
        // reading it: waiting for them to close it held each refusal 15 s.
        EXPECT_LT(clock.elapsed(), 10'000);

        EXPECT_EQ(seen.value(seen.size() - 1), 11);
        EXPECT_EQ(filesIn(pictures), before);
        // The list of names would be the same if the former file had been emptied or overwritten,
        // so its content is compared as well.
        if (c.former) {
            EXPECT_EQ(read(pictures + "/fotos.jpg"), "former");
        }
        // ASSERT and not EXPECT, because messages[0] is read next and an empty list would crash
        // there.
        ASSERT_EQ(messages.size(), 1);
        const QString words =
            told({{QString::fromUtf8(
                       "No se pudo subir %1: el servidor no dejó escribirlo en la carpeta %2"),
                   {"fotos.jpg", kPictures}},
                  {QString::fromUtf8("No se cambió %1 en el servidor"), {"fotos.jpg"}}});
        // Only the start is compared, up to the line end: the sentences must match exactly, while
        // the text that follows them on the next line is left free.
        EXPECT_TRUE(messages[0].startsWith(words + u'\n')) << messages[0].toStdString();
    }
}

// With --no-rename-over the former file must first leave the name: fotos.jpg becomes a tagged
// ".old", then the part's own rename is refused. The rows differ in whether the ".old" may be
// renamed back.
TEST_F(HeavyFtpRefusals, WhereTheNewFileCannotTakeItsNameTheFormerOneGoesBackOrIsNamed)
{
    // A server that renames over no file, and refuses to rename the part: the former file
    // set aside goes back; where that is refused too, both names are told and kept.
    const struct {
        const char* what;
        // Which files the server refuses to rename, told by their ending. fotos.jpg itself is not
        // among them, so setting the former file aside works in both rows and the refusal comes
        // one step later.
        const char* refusedSources;
        bool putBack;
    } servers[] = {
        {"the former file put back", ".part", true},
        {"the former file could not be put back", ".part,.old", false},
    };
    for (const auto& c : servers) {
        SCOPED_TRACE(c.what);
        LocalFtpServer server(Security::Tls,
                              {"--no-rename-over", "--deny-rnfr-of", c.refusedSources});
        configure(server, false);
        const QString pictures = picturesHoldingAFormerPhoto(server);
        const QByteArray photo(200'000, 'b');

        uploadFromWindow(userFile("fotos.jpg", photo));

        EXPECT_EQ(seen.value(seen.size() - 1), 11);
        ASSERT_EQ(messages.size(), 1);
        const QString refused =
            QString::fromUtf8("El servidor recibió %1 entero pero no dejó darle su nombre");
        // The first row ends inside this branch. What follows it holds for the second row only,
        // where the public name is left empty and the folder keeps two tagged files.
        if (c.putBack) {
            EXPECT_EQ(read(pictures + "/fotos.jpg"), "former");
            EXPECT_EQ(filesIn(pictures), QStringList{"fotos.jpg"});
            EXPECT_TRUE(messages[0].startsWith(
                told({{refused, {"fotos.jpg"}},
                      {QString::fromUtf8("El archivo anterior del servidor quedó como estaba")}}) +
                u'\n'))
                << messages[0].toStdString();
            continue;
        }
        // The tags are not known beforehand, so the names are read from the folder and then
        // expected in the message: it must name the files that are really there.
        const QStringList parts = besideNames(pictures, "fotos.jpg", ".part");
        const QStringList aside = besideNames(pictures, "fotos.jpg", ".old");
        ASSERT_EQ(parts.size(), 1) << filesIn(pictures).join('|').toStdString();
        ASSERT_EQ(aside.size(), 1) << filesIn(pictures).join('|').toStdString();
        // One ".part" and one ".old" make up the two files, so nothing is left under the public
        // name fotos.jpg, as the message says.
        EXPECT_EQ(filesIn(pictures).size(), 2);
        EXPECT_TRUE(read(pictures + u'/' + parts[0]) == photo);
        EXPECT_EQ(read(pictures + u'/' + aside[0]), "former");
        EXPECT_TRUE(messages[0].startsWith(
            told(
                {{refused, {"fotos.jpg"}},
                 {QString::fromUtf8("%1 no está en el servidor: el archivo anterior quedó como %2"),
                  {"fotos.jpg", aside[0]}},
                 {QString::fromUtf8("El archivo nuevo entero quedó en el servidor como %1"),
                  {parts[0]}}}) +
            u'\n'))
            << messages[0].toStdString();
    }
}

// The rename is refused, so the file goes again under its public name, and that second copy is cut
// short. The former file is already overwritten by then, which leaves the part as the one thing
// worth keeping.
TEST_F(HeavyFtpRefusals, AFileSentUnderItsNameThatTheServerKeepsShortLeavesTheWholePartNamed)
{
    // --keep-part-of limits the shortening to fotos.jpg. The tagged part is stored whole, all
    // 200,000 bytes, and the upload gets past it to the STOR under the public name.
    LocalFtpServer server(Security::Tls,
                          {"--deny", "RNTO", "--keep-part", "1000", "--keep-part-of", "fotos.jpg"});
    configure(server, false);
    const QString pictures = picturesHoldingAFormerPhoto(server);
    const QByteArray photo(200'000, 's');

    uploadFromWindow(userFile("fotos.jpg", photo));

    EXPECT_EQ(seen.value(seen.size() - 1), 11);
    // The former file held the 6 bytes of "former"; 1000 shows that the public name was really
    // written over and then kept short.
    EXPECT_EQ(sizeOf(pictures + "/fotos.jpg"), 1000);
    const QStringList parts = besideNames(pictures, "fotos.jpg", ".part");
    ASSERT_EQ(parts.size(), 1) << filesIn(pictures).join('|').toStdString();
    EXPECT_TRUE(read(pictures + u'/' + parts[0]) == photo) << "the only whole copy stays";
    ASSERT_EQ(messages.size(), 1);
    // Compared whole, not by its start: the failure comes from the two sizes, 1000 against 200000,
    // and no text of the server follows the sentences.
    EXPECT_EQ(messages[0],
              told({{QString::fromUtf8(
                         "El servidor guardó %1 de los %2 bytes de %3: no se publicó entero"),
                     {"1000", "200000", "fotos.jpg"}},
                    {QString::fromUtf8("%1 quedó incompleto en el servidor: vuelva a subirlo"),
                     {"fotos.jpg"}},
                    {QString::fromUtf8("El archivo nuevo entero quedó en el servidor como %1"),
                     {parts[0]}}}));
}

// Three causes, each told in another language. In all of them the bytes were going to a part or
// were refused outright, so the former file must still be there with its content.
TEST_F(HeavyFtpRefusals, EachFailureIsToldInTheDesksLanguageWithItsCauseAndWhatTheServerHolds)
{
    const struct {
        const char* what;
        QStringList options;
        const char* language;
        int column; // of the shipped translations; 0: Spanish
        shell::FilledText cause;
        // Whether the message ends by asking for another try. Only the broken link expects it; a
        // full disk and a folder closed to the account do not.
        bool again;
        // The default lets the other rows leave this member out.
        bool brokeWhileSending = false; // told that a full disk or quota may break it so
    } servers[] = {
        {"a link that broke",
         {"--cut-after", "100000"},
         "Espanol",
         0,
         {QString::fromUtf8("No se pudo subir %1: se cortó la conexión con el servidor"),
          {"fotos.jpg"}},
         true,
         true},
        {"a full disk or quota",
         {"--full-after", "100000"},
         "Ingles",
         1,
         {QString::fromUtf8("No se pudo subir %1: el disco del servidor o el espacio de la "
                            "cuenta está lleno"),
          {"fotos.jpg"}},
         false},
        {"a folder the account may not write",
         {"--deny", "STOR"},
         "Portugues",
         3,
         {QString::fromUtf8("No se pudo subir %1: el servidor no dejó escribirlo en la carpeta %2"),
          {"fotos.jpg", kPictures}},
         false},
    };
    for (const auto& c : servers) {
        SCOPED_TRACE(c.what);
        // Shared by the whole program, so it is set before the upload and held until the expected
        // sentences are built: both sides are then worded in the same language. The end of the
        // test puts Spanish back for the tests after it.
        shell::mod().Idioma_Actual = QString::fromUtf8(c.language);
        LocalFtpServer server(Security::Tls, c.options);
        configure(server, false);
        const QString pictures = picturesHoldingAFormerPhoto(server);

        uploadFromWindow(userFile("fotos.jpg", QByteArray(400'000, 'f')));

        EXPECT_EQ(seen.value(seen.size() - 1), 11);
        EXPECT_EQ(read(pictures + "/fotos.jpg"), "former");
        // Polled for up to 10 s, since the part may disappear from the folder a little after the
        // upload has ended. The one file left is the former one, whose content was just read.
        EXPECT_TRUE(QTest::qWaitFor([&] { return filesIn(pictures).size() == 1; }, 10000))
            << filesIn(pictures).join('|').toStdString();
        // Built in the order the message tells them, because the comparison is of its start. The
        // broken link gives four sentences: cause, full disk hint, nothing changed, try again; the
        // other rows give two.
        QList<shell::FilledText> sentences{c.cause};
        if (c.brokeWhileSending)
            sentences << shell::FilledText(QString::fromUtf8(
                "Un disco lleno o una cuota agotada en el servidor también cortan así una subida"));
        sentences << shell::FilledText(QString::fromUtf8("No se cambió %1 en el servidor"),
                                       {"fotos.jpg"});
        if (c.again)
            sentences << shell::FilledText(QStringLiteral("Vuelva a subirlo"));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(told(sentences) + u'\n')) << messages[0].toStdString();
        for (const QString& secret : {LocalFtpServer::kUser, LocalFtpServer::kPassword})
            EXPECT_FALSE(messages[0].contains(secret)) << secret.toStdString();
        // A sentence missing from the translations could stay Spanish in the message and in the
        // expected text alike, and the two would still agree. So the shipped text must differ from
        // its Spanish key; column 0 is Spanish itself and has nothing to compare.
        if (c.column != 0) {
            for (const shell::FilledText& sentence : sentences) {
                EXPECT_NE(shippedText(sentence.key, c.column), sentence.key)
                    << sentence.key.toStdString();
            }
        }
    }
    shell::mod().Idioma_Actual = QStringLiteral("Espanol");
}

TEST_F(HeavyFtpRefusals, AHostWhoseFirstAddressNeverAnswersStillWaitsForTheServerToCloseTheData)
{
    // The host has an IPv6 address whose connections are never answered (a listening
    // socket whose queue is full drops them) and an IPv4 one where the server listens: the
    // connection is made on the second, the first given up, and the data connection must
    // still wait for the server, which speaks on it and reads it late.
    LocalFtpServer server(Security::Plain, {"--speak-first"});
    ASSERT_TRUE(server.started());
    const int silent = ::socket(AF_INET6, SOCK_STREAM, 0);
    ASSERT_GE(silent, 0);
    int only = 1;
    ::setsockopt(silent, IPPROTO_IPV6, IPV6_V6ONLY, &only, sizeof only);
    sockaddr_in6 at{};
    at.sin6_family = AF_INET6;
    at.sin6_addr = in6addr_loopback;
    // The same port as the server's, because the entry given to `resolve` below has one port for
    // both addresses.
    at.sin6_port = htons(server.port());
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    // A backlog of 0 leaves room for hardly any connection, and nothing here calls accept(), so
    // the four sockets below fill the queue and the upload's own attempt gets no answer.
    ASSERT_EQ(::listen(silent, 0), 0);
    QList<int> queued;
    for (int i = 0; i < 4; ++i) {
        // Non-blocking, or a connect() that the full queue leaves unanswered would stop the test
        // here. Its result is not looked at: a connection still pending serves as well as one
        // made.
        const int filler = ::socket(AF_INET6, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(filler, reinterpret_cast<sockaddr*>(&at), sizeof at);
        // Kept open until the upload is over, so that the queue stays full during the whole
        // attempt.
        queued << filler;
    }
    const QString folder = server.folder("Usuarios");
    platform::FtpAccount account = server.plainAccount();
    account.host = QStringLiteral("dos-direcciones.prueba");
    platform::FtpOptions options;
    options.resolve =
        QStringLiteral("dos-direcciones.prueba:%1:[::1],127.0.0.1").arg(server.port()).toUtf8();
    const QByteArray bytes(600'000, 'v');

    const platform::FtpOutcome outcome = platform::ftpUpload(
        account, userFile("resultados.pdf", bytes), {"Usuarios", "resultados.pdf"}, options);

    for (const int s : queued)
        ::close(s);
    ::close(silent);
    EXPECT_TRUE(outcome.ok) << outcome.error.toStdString();
    // Measured in the server's folder, since an outcome of ok only tells what the client believes.
    EXPECT_EQ(sizeOf(folder + "/resultados.pdf"), bytes.size());
}

TEST_F(HeavyFtpRefusals, AStopWhileTheFileGoesUnderItsPublicNameSaysItMayBeIncomplete)
{
    // A folder that takes no new name: the file goes under its public name, over the
    // former one, and the stop comes midway.
    LocalFtpServer server(Security::Plain, {"--no-new-names", "--read-limit", "100000"});
    ASSERT_TRUE(server.started());
    const QString folder = server.folder("Usuarios");
    // Needed for the upload to start at all: with --no-new-names the server takes bytes only under
    // a name that exists.
    ASSERT_TRUE(writeFormer(folder + "/resultados.pdf"));
    const platform::FtpAccount account = server.plainAccount();
    // Thirty times the server's read limit of 100000, so the transfer is still under way when the
    // stop comes.
    const QString local = userFile("resultados.pdf", QByteArray(3'000'000, 'i'));

    // The former file has 6 bytes, so a size over 6 means that new bytes are already in the public
    // file. An emptied file, at 0, does not count yet.
    const StoppedUpload stopped =
        uploadStoppedWhen(account, local, {"Usuarios", "resultados.pdf"},
                          [&] { return sizeOf(folder + "/resultados.pdf") > 6; });
    ASSERT_TRUE(stopped.ready) << "never overwriting";
    const platform::FtpOutcome& outcome = stopped.outcome;

    EXPECT_EQ(outcome.failure, platform::FtpFailure::Stopped);
    // The opposite of a stop while a part is being sent: here the former content is gone, so the
    // outcome must not say that nothing changed, and the message asks for a new upload.
    EXPECT_EQ(outcome.publicFile, platform::PublicFile::Incomplete);
    EXPECT_TRUE(outcome.wholeCopy.isEmpty()) << "no part was ever made";
    EXPECT_EQ(maintenance::uploadFailureMessage(outcome, account),
              told({{QString::fromUtf8("La subida de %1 se detuvo antes de terminar"),
                     {"resultados.pdf"}},
                    {QString::fromUtf8("%1 puede haber quedado incompleto en el servidor: "
                                       "vuelva a subirlo"),
                     {"resultados.pdf"}}}));
}
