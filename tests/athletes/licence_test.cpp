// The licence service client against a real HTTP server on 127.0.0.1: answers and their
// reduction, URL encoding, no connection and time-out, the country gate of the athletes
// window, the fill-in with its photo and the bulk update.
#include "AthletesFixture.h"
#include "athletes/AthletePhotos.h"
#include "athletes/LicenceBulkUpdate.h"
#include "shell/ColumnCaptions.h"
#include "shell/FormMenWindow.h"
#include "shell/ModuleState.h"
#include "support/LocalHttpServer.h"
#include "support/ShellState.h"
#include "support/SqlRows.h"

#include <QBuffer>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

using namespace athletes;
using namespace athletes_test;
using testing_support::LocalHttpServer;

namespace {

// A good "recuperar_atleta" answer.
QByteArray recovered(const QByteArray& name, const QByteArray& photo,
                     const QByteArray& club = "NC1", const QByteArray& year = "2001")
{
    // Twenty-four fields split by "|", counted from 0: name 1, year 5, country 6, club 8, address
    // 11, e-mail 13, photo name 23. Tests further down replace fields by these numbers, so a field
    // inserted here would shift them. An empty `photo` still leaves the last "|", so the count
    // stays 24 and the answer counts as whole.
    return "cargar_info|" + name + "|F|07|03|" + year + "|ARG|DNI|" + club +
           "|AS1|FP1|Calle 1|4444|ana@correo.ar|Rosario|2000|Santa Fe|Rosario|38|S|M|170|60|" +
           photo;
}

// Encodes a 3 by 3 blue picture in memory. A format Qt cannot write leaves the array empty, which
// the test on stored bytes asserts against before using it. The fill-in test looks for the width
// of 3 in the file on disk.
QByteArray pictureBytes(const char* format)
{
    QImage picture(3, 3, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

QByteArray pngBytes()
{
    return pictureBytes("PNG");
}

// Joins a scripted service to the athletes fixture: a test fills the containers, starts a server
// with service() as its handler, points the setting at it and drives the window or the client
// functions. The server is a local of the test body, so it is gone before the members its handler
// reads through `this`.
class Licence : public AthletesTest {
protected:
    void SetUp() override
    {
        // The base class sets up first. One second keeps the tests that leave a question hanging
        // short; those that must show the wait ending for another reason than the time-out raise
        // both values to 20 s.
        AthletesTest::SetUp();
        licenceHttpOptions().connectTimeoutMs = 1000;
        licenceHttpOptions().totalTimeoutMs = 1000;
    }
    // The service answers each document number as `answers` says; photos come from `photos`.
    LocalHttpServer::Handler service()
    {
        return [this](const QByteArray& target) -> LocalHttpServer::Reply {
            // Held while the reply is put together, as the tests hold it when they change the
            // containers under a running server. A hanging reply is returned at once like the
            // others, so the lock is not kept while the client waits.
            std::lock_guard lock(mutex);
            const QByteArray images = "/licencias/images/atleta/";
            // The rest of the path is the key as it stands: "/licencias/images/atleta/88.png"
            // looks up "88.png". Case counts, so a photo stored as "30111222.JPG" is not found
            // under "30111222.jpg".
            if (target.startsWith(images)) {
                const QByteArray name = target.mid(images.size());
                return photos.contains(name) ? LocalHttpServer::Reply{200, photos[name]}
                                             : LocalHttpServer::Reply{404, "no"};
            }
            // The target is a path and query alone; the made-up host turns it into a full URL that
            // QUrl can take apart. The number is fully decoded, so the keys of `answers` and
            // `moved` are written as the athlete's document reads, not as it was encoded.
            const QByteArray dni = QUrlQuery(QUrl::fromEncoded("http://x" + target))
                                       .queryItemValue("dni", QUrl::FullyDecoded)
                                       .toUtf8();
            // The third member set to true leaves the request without an answer, so the client's
            // time-out or a stop has to end the wait.
            if (dni == "hang")
                return {200, {}, true};
            // Looked at before `answers`, so a document present in both is answered 404. The page
            // is HTML, as a web server would send it, not an answer in the service's own form.
            if (moved.contains(dni))
                return {404, "<html><body><h1>Not Found</h1></body></html>"};
            // A document without an entry gets status 200 and an empty body, which the client
            // reduces to kEmptyAnswer. A wrong document number in a test therefore shows up as
            // that text and not as a connection error.
            return {200, answers.value(dni)};
        };
    }
    // Tests call this again halfway through to send the following questions to another server or
    // to a closed port; a question already under way stays with the server it went to.
    static void useService(const QString& address) { shell::setSetting("licencias/url", address); }
    // Counts the targets that contain the needle anywhere, so "dni=1" would also count "dni=13".
    // Documents within one test have to be chosen so that the needle used is not the start of
    // another.
    static int requestsFor(const LocalHttpServer& server, const QByteArray& needle)
    {
        int n = 0;
        for (const QByteArray& t : server.targets())
            n += t.contains(needle);
        return n;
    }

    // Guards the three containers below, which the handler reads while a test may be filling them
    // for its next step.
    std::mutex mutex;
    // Document number to the raw body sent back, whichever `accion` was asked: the status question
    // and the recovery of the data get the same text, so a test scripts an athlete once for both.
    QHash<QByteArray, QByteArray> answers;
    // Photo file name to its bytes; a name that is absent is answered 404.
    QHash<QByteArray, QByteArray> photos;
    QSet<QByteArray> moved; // documents asked about where the service's page is not found
};

} // namespace

// Checks the pure functions that turn raw text into what the window shows. No server is needed:
// std::nullopt stands for a request that brought nothing back, while an empty string is an answer
// that came and was empty, and the two give different messages.
TEST(LicenceAnswers, ReductionOfStatusInfoAndRecoverAnswers)
{
    // The status is compared exactly and never trimmed: "ok " and "ok\n" come out unchanged, so
    // they differ from the "ok" that makes an athlete selectable. Text that is neither "ok" nor
    // "falla" also passes through, as the HTML row shows. "falla" with no text after it gets a
    // message of its own, so the window never shows a blank reason.
    struct Case {
        std::optional<QString> answer;
        QString status;
    } status[] = {
        {"ok", "ok"},
        {"ok ", "ok "},
        {"ok\n", "ok\n"},
        {"falla|Sin licencia vigente", "Sin licencia vigente"},
        {"falla", kRefusedNoMessage},
        {"falla|", kRefusedNoMessage},
        {"", kEmptyAnswer},
        {std::nullopt, kNoConnection},
        {"<html>500</html>", "<html>500</html>"},
    };
    for (const Case& c : status)
        EXPECT_EQ(reduceStatusAnswer(c.answer), c.status)
            << c.answer.value_or("(none)").toStdString();

    // The info answer needs its four values after "ok". With "ok|CLU|ASO" two are absent and the
    // answer becomes kIncompleteAnswer instead of being passed on in part; a refusal still gives
    // its own text.
    const Case info[] = {
        {"ok|CLU|ASO|FP|FN", "ok|CLU|ASO|FP|FN"},
        {"ok|CLU|ASO", kIncompleteAnswer},
        {"ok", kIncompleteAnswer},
        {"falla|Dni inexistente", "Dni inexistente"},
        {"", kEmptyAnswer},
    };
    for (const Case& c : info)
        EXPECT_EQ(reduceInfoAnswer(c.answer), c.status)
            << c.answer.value_or("(none)").toStdString();

    // The mixed case and the accent are deliberate: "PEREZ ana maría" must come out as "Perez Ana
    // María", so capitals are lowered, first letters raised and "í" left whole.
    const RecoveredAthlete good =
        parseRecoveredAthlete(QString::fromUtf8(recovered("PEREZ ana maría", "1.png")));
    ASSERT_TRUE(good.ok);
    // "ARG" stands once in the answer, yet both the country and the national federation box
    // receive it. The photo is not among the values because its box is written after the download
    // has been judged, and the document is not because it is what the question was asked with.
    const QHash<int, QString> boxes = recoveredBoxValues(good.fields);
    EXPECT_EQ(boxes[BoxName], QString::fromUtf8("Perez Ana María"));
    EXPECT_EQ(boxes[kSexBox], "F");
    EXPECT_EQ(boxes[BoxCountry], "ARG");
    EXPECT_EQ(boxes[BoxNationalFederation], "ARG");
    EXPECT_EQ(boxes[BoxClub], "NC1");
    EXPECT_EQ(boxes[BoxWeight], "60");
    EXPECT_FALSE(boxes.contains(BoxPhoto));
    EXPECT_FALSE(boxes.contains(BoxDocument));

    // The first row stops after 11 of the 24 fields. The other rows show that a refusal is read
    // from its second field, and that a refusal without one, or no text at all, still yields a
    // message.
    const struct {
        const char* answer;
        QString message;
    } refused[] = {
        {"cargar_info|A|M|1|2|2000|ARG|DNI|C|A|F", kIncompleteAnswer},
        {"error|No existe el atleta", "No existe el atleta"},
        {"error", kRefusedNoMessage},
        {"", kEmptyAnswer},
    };
    for (const auto& c : refused) {
        const RecoveredAthlete r = parseRecoveredAthlete(QString::fromUtf8(c.answer));
        EXPECT_FALSE(r.ok) << c.answer;
        EXPECT_EQ(r.message, c.message) << c.answer;
    }
    // One field too many is refused like one too few: 25 fields would mean that the values no
    // longer stand where they are expected.
    EXPECT_FALSE(parseRecoveredAthlete(QString::fromUtf8(recovered("A", "x.png") + "|extra")).ok);
    EXPECT_EQ(parseRecoveredAthlete(std::nullopt).message, kNoConnection);
}

// The document holds "&accion=" and a space. Put into the URL as it stands, it would add a second
// `accion` to the query and change the question; encoded, it remains one value. The tournament's
// sigla goes with the status question and not with the info one.
TEST_F(Licence, RequestsCarryEveryValueEncoded)
{
    LocalHttpServer server(service());
    useService(server.baseUrl() + "base"); // a path without its final "/"
    shell::FormMen().sigla_torneo_actual = "S&T";
    licence().Dni_Consulta = "12&accion=x y";
    // Both calls return after their request has ended, so the targets can be compared right away.
    // The bodies are empty here; what was asked is the whole point, in this order.
    Rut_Estado_Licencia();
    Rut_Info_Licencia();
    EXPECT_EQ(server.targets(),
              QList<QByteArray>(
                  {"/base/licencias/api.php?accion=estado_licencia&dni=12%26accion%3Dx%20y"
                   "&sigla_torneo=S%26T",
                   "/base/licencias/api.php?accion=estado_licencia_info&dni=12%26accion%3Dx%20y"}));
}

// The answer lives in a variable shared by the calls, Resp_Licencia, so an outcome left over from
// one athlete could be read as the next one's. The steps put an "ok" there before the failing
// calls to make such a leftover visible.
TEST_F(Licence, EachCallStartsAfreshAndGivesUpInTime)
{
    {
        std::lock_guard lock(mutex);
        answers["1"] = "ok";
        answers["2"] = "";
    }
    LicenceVariables& v = licence();

    // With no address in the settings the call ends with its own message, before any server of
    // this test exists.
    Rut_Estado_Licencia();
    EXPECT_EQ(v.Resp_Licencia, kNotConfigured) << "no address set";

    LocalHttpServer server(service());
    useService(server.baseUrl());
    v.Dni_Consulta = "1";
    Rut_Estado_Licencia();
    EXPECT_EQ(v.Resp_Licencia, "ok");
    v.Dni_Consulta = "2"; // an empty answer is no licence, whatever the last athlete had
    Rut_Estado_Licencia();
    EXPECT_EQ(v.Resp_Licencia, kEmptyAnswer);

    // Sets "ok" again, so that kNoConnection after the hanging question can't be confused with the
    // empty answer's text from the step before.
    v.Dni_Consulta = "1";
    Rut_Estado_Licencia();
    v.Dni_Consulta = "hang"; // the service never answers
    Rut_Estado_Licencia();
    EXPECT_EQ(v.Resp_Licencia, kNoConnection);

    // Nothing listens on this port, so the connection itself fails, where "hang" connects and then
    // gets no answer. Both end in the same text, here through the info question, which writes the
    // same variable.
    useService(QStringLiteral("http://127.0.0.1:%1/").arg(LocalHttpServer::closedPort()));
    v.Dni_Consulta = "1";
    Rut_Info_Licencia();
    EXPECT_EQ(v.Resp_Licencia, kNoConnection);
}

// Covers three things for each athlete: whether a request goes out, whether the athlete may be
// selected, and which text is shown. "arg" in small letters counts as a foreign country here: 11
// is not asked about and stays selectable, like 10 from URU. An empty country is asked about, as
// ARG is.
TEST_F(Licence, OnlyArgentineOrCountrylessAthletesAreAskedAbout)
{
    insertAthlete("URU", "10", "Uru Atleta");
    insertAthlete("arg", "11", "Minuscula Atleta");
    insertAthlete("", "12", "Sin Pais");
    insertAthlete("ARG", "13", "Con Licencia");
    insertAthlete("ARG", "14", "Licencia Rara");
    {
        std::lock_guard lock(mutex);
        answers["12"] = "falla|Sin licencia vigente";
        answers["13"] = "ok";
        answers["14"] = "ok\n";
    }
    LocalHttpServer server(service());
    useService(server.baseUrl());
    FormAtle& w = openRegister();

    struct Case {
        const char* document;
        bool asked;
        bool selectable;
        QString shown;
    } cases[] = {
        {"10", false, true, kOnlyArgentina},
        {"11", false, true, kOnlyArgentina},
        {"12", true, false, "Sin licencia vigente"},
        {"13", true, true, "ok"},
        {"14", true, false, "ok\n"},
    };
    for (const Case& c : cases) {
        search(w, c.document);
        ASSERT_EQ(w.boxText(BoxDocument), c.document);
        // Finding an athlete already asks about him. That question has to end before the count is
        // taken, or it could be mistaken for the one the click sends, and the difference would not
        // be exactly 1.
        settle(w);
        const int before = requestsFor(server, QByteArray("dni=") + c.document);
        w.cmdEstadoLicencia->click();
        // Checked straight after the click, before the event loop can deliver the answer:
        // selecting is shut off while the licence is unknown and opens again if the answer is
        // exactly "ok".
        if (c.asked) {
            EXPECT_FALSE(w.CmdEle1->isEnabled()) << "not before the answer";
            EXPECT_EQ(w.label_estado_api->text(), kAsking);
        }
        settle(w);
        EXPECT_EQ(requestsFor(server, QByteArray("dni=") + c.document) - before, c.asked ? 1 : 0)
            << c.document;
        EXPECT_EQ(w.CmdEle1->isEnabled(), c.selectable) << c.document;
        EXPECT_EQ(w.label_estado_api->text(), c.shown) << c.document;
    }
    // Covers the questions the search itself might have sent as well, which the difference taken
    // around the click leaves out.
    EXPECT_EQ(requestsFor(server, "dni=10") + requestsFor(server, "dni=11"), 0);
}

// Takes one new record through five answers in a row: a truncated one, two with a photo name that
// is refused, one whose download is no picture, and a good one. The window is not reopened between
// them, so each step starts from the boxes the last one left.
TEST_F(Licence, FillInTakesAWholeAnswerAndASafePhoto)
{
    {
        std::lock_guard lock(mutex);
        answers["30111222"] = recovered("PEREZ ANA", "30111222.png");
        answers["99"] = "cargar_info|A|M|1|2|2000|ARG|DNI|C|A|F";
        answers["77"] = recovered("OTRO NOMBRE", "../x.jpg");
        answers["88"] = recovered("SIN FOTO", "88.png");
        answers["66"] = recovered("OTRA FOTO", "foto.png"); // would never be found again
        photos["30111222.png"] = pngBytes();
        photos["88.png"] = "not a picture";
    }
    LocalHttpServer server(service());
    useService(server.baseUrl());
    FormAtle& w = openRegister();

    // Adding takes the text of the search box over as the document: the fill-in asks about "99",
    // as the truncated answer shown below proves, since another number would have given the empty
    // answer's text.
    w.txtBus->setText("99");
    w.CmdAgr->trigger();
    w.setBoxText(BoxName, "Previo");
    w.CmdDniAut->click();
    settle(w);
    EXPECT_EQ(w.label_estado_api->text(), kIncompleteAnswer);
    EXPECT_EQ(w.boxText(BoxName), "Previo") << "nothing written from a truncated answer";

    // A refused photo name does not refuse the data: the name box ends as "Otra Foto" from the
    // second answer, while the status tells of the photo.
    for (const char* document : {"77", "66"}) {
        w.setBoxText(BoxDocument, document);
        w.CmdDniAut->click();
        settle(w);
        EXPECT_EQ(w.label_estado_api->text(), kPhotoNotAccepted) << document;
    }
    EXPECT_EQ(w.boxText(BoxName), "Otra Foto");
    EXPECT_EQ(requestsFor(server, "/images/"), 0) << "refused before any download";
    // The place "../x.jpg" would lead to from a folder one level below the base folder.
    EXPECT_FALSE(QFileInfo::exists(db.baseFolder() + "x.jpg"));

    // Here the name is in order, so the download is made once; the bytes then fail the test, no
    // file is left and the photo box says there is no photo.
    w.setBoxText(BoxDocument, "88");
    w.CmdDniAut->click();
    settle(w);
    EXPECT_EQ(requestsFor(server, "/images/atleta/88.png"), 1);
    EXPECT_FALSE(QFileInfo::exists(photoPath("88.png"))) << "what came is no picture";
    EXPECT_EQ(w.boxText(BoxPhoto), kNoPhoto);

    w.setBoxText(BoxDocument, "30111222");
    w.CmdDniAut->click();
    settle(w);
    EXPECT_EQ(w.label_estado_api->text(), kUpdatedFromLicence);
    EXPECT_EQ(w.boxText(BoxName), "Perez Ana");
    EXPECT_EQ(w.list_sex->currentText(), "F");
    EXPECT_EQ(w.boxText(BoxCountry), "ARG");
    EXPECT_EQ(w.boxText(BoxNationalFederation), "ARG");
    EXPECT_EQ(w.boxText(BoxYear), "2001");
    EXPECT_EQ(w.boxText(BoxDocument), "30111222");
    // Reading the file back as a picture 3 wide shows that the downloaded bytes reached the disk
    // under this name and can be decoded.
    EXPECT_TRUE(QImage(photoPath("30111222.png")).width() == 3);
    EXPECT_EQ(w.boxText(BoxPhoto), "30111222.png");
    EXPECT_TRUE(w.LabFoto->isHidden());

    // The save reports through a message, so the reply to it is arranged before the action is
    // triggered. The same pair of lines precedes the other saves in these tests.
    answerNext();
    w.CmdGua->trigger();
    // The key is made of country and document, "ARG" and "30111222", both as the boxes held them
    // when the record was saved.
    EXPECT_EQ(scalar("SELECT nombre || '/' || Club || '/' || foto FROM atleta "
                     "WHERE id_atl = 'ARG-30111222'")
                  ->toString(),
              "Perez Ana/NC1/30111222.png");
}

// A photo the service names with a capital ending, as cameras and phones write it, is
// fetched by its own name and kept under the small ending the look-up finds it by: shown
// and stored with the athlete, by the fill-in as by "Obtener info. Licencias".
TEST_F(Licence, APhotoNamedWithACapitalEndingIsKeptUnderTheEndingTheLookUpFinds)
{
    insertAthlete("ARG", "20222333", "Alfa Dos");
    insertAthlete("ARG", "20222444", "Alfa Tres");
    const QByteArray jpeg = pictureBytes("JPEG"), png = pngBytes();
    {
        std::lock_guard lock(mutex);
        // Three spellings are covered: ".JPG" becomes ".jpg", ".PNG" becomes ".png" and ".Jpeg"
        // becomes ".jpg", so it is not enough to lower the letters; the longer form is also folded
        // into the short one.
        answers["30111222"] = recovered("PEREZ ANA", "30111222.JPG");
        answers["20222333"] = recovered("ALFA DOS", "20222333.PNG");
        answers["20222444"] = recovered("ALFA TRES", "20222444.Jpeg");
        photos["30111222.JPG"] = jpeg;
        photos["20222333.PNG"] = png;
        photos["20222444.Jpeg"] = jpeg;
    }
    LocalHttpServer server(service());
    useService(server.baseUrl());
    FormAtle& w = openRegister();
    // Compares the kept file byte for byte, so a photo that was encoded again on the way to disk
    // would fail even if it looked the same.
    const auto keptAs = [](const char* name, const QByteArray& bytes) {
        QFile kept(photoPath(QString::fromLatin1(name)));
        return kept.open(QIODevice::ReadOnly) && kept.readAll() == bytes;
    };

    w.txtBus->setText("30111222");
    w.CmdAgr->trigger();
    w.setBoxText(BoxDocument, "30111222");
    w.CmdDniAut->click();
    settle(w);
    EXPECT_EQ(w.label_estado_api->text(), kUpdatedFromLicence);
    EXPECT_EQ(requestsFor(server, "/images/atleta/30111222.JPG"), 1) << "fetched by its name";
    EXPECT_TRUE(keptAs("30111222.jpg", jpeg));
    EXPECT_FALSE(QFileInfo::exists(photoPath("30111222.JPG")));
    EXPECT_EQ(w.boxText(BoxPhoto), "30111222.jpg");
    EXPECT_TRUE(w.LabFoto->isHidden()) << "the photo shown";
    answerNext();
    w.CmdGua->trigger();
    EXPECT_EQ(scalar("SELECT foto FROM atleta WHERE id_atl = 'ARG-30111222'")->toString(),
              "30111222.jpg");

    // The button for "A" lists the two Alfa athletes and leaves out Perez Ana, who was saved
    // above. The bulk update walks the list as it stands, so the count is asserted before it
    // starts.
    w.CmdAlf[0]->click();
    ASSERT_EQ(w.list().RecordCount(), 2);
    w.info_licencias->trigger();
    settle(w);
    EXPECT_EQ(w.label_estado_api->text(), kBulkDone);
    const auto photoOf = [](const char* key) {
        return scalar("SELECT foto FROM atleta WHERE id_atl = ?", {key})->toString();
    };
    EXPECT_EQ(photoOf("ARG-20222333"), "20222333.png");
    EXPECT_EQ(photoOf("ARG-20222444"), "20222444.jpg");
    EXPECT_TRUE(keptAs("20222333.png", png));
    EXPECT_TRUE(keptAs("20222444.jpg", jpeg));
    EXPECT_EQ(requestsFor(server, "/images/atleta/20222444.Jpeg"), 1);
}

// Hands finished responses straight to storeDownloadedPhoto, so neither server nor window takes
// part. The verdict and the file on disk are checked together: Saved goes with the exact bytes,
// Failed with no file at all.
TEST_F(Licence, ADownloadedPhotoIsJudgedByItsBytesWhateverItsNameSays)
{
    // A picture of one pixel, as GIF (Qt reads GIF but does not write it).
    const QByteArray kGifBytes =
        QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7");
    // Services keep every upload under one ending: a PNG or a GIF named ".jpg", a JPEG
    // named ".png" are pictures all the same; what is no picture is refused, whatever its name.
    const struct {
        // The last row keeps the first 20 bytes of a PNG: 8 of signature, 4 of length, 4 of chunk
        // type and 4 of the header's data. It begins as a PNG must and still cannot be decoded, so
        // recognising the signature alone would not be enough to refuse it.
        const char* name;
        QByteArray body;
        PhotoDownload stored;
    } photos[] = {
        {"10.jpg", pictureBytes("PNG"), PhotoDownload::Saved},
        {"11.jpg", kGifBytes, PhotoDownload::Saved},
        {"12.png", pictureBytes("JPEG"), PhotoDownload::Saved},
        {"13.jpg", pictureBytes("JPEG"), PhotoDownload::Saved},
        {"14.jpg", "<html>not found</html>", PhotoDownload::Failed},
        {"15.png", pictureBytes("PNG").left(20), PhotoDownload::Failed},
    };
    for (const auto& c : photos) {
        SCOPED_TRACE(c.name);
        // An image format that could not be written would give an empty body, and the row would
        // then test something other than what it describes.
        ASSERT_FALSE(c.body.isEmpty());
        platform::HttpResponse response;
        response.answered = true;
        response.status = 200;
        response.body = c.body;
        EXPECT_EQ(storeDownloadedPhoto(QString::fromLatin1(c.name), response), c.stored);
        QFile stored(photoPath(QString::fromLatin1(c.name)));
        if (c.stored == PhotoDownload::Saved) {
            ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
            EXPECT_TRUE(stored.readAll() == c.body) << "stored as it came";
        } else {
            EXPECT_FALSE(stored.exists());
        }
    }
}

// The refused athlete stands between two good ones: the walk has to go on after a refusal and
// still store the last one before it ends.
TEST_F(Licence, BulkUpdateWalksTheListAndReturnsToBrowsing)
{
    insertAthlete("ARG", "1", "Alfa Uno");
    insertAthlete("ARG", "2", "Alfa Dos");
    insertAthlete("ARG", "3", "Alfa Tres");
    {
        std::lock_guard lock(mutex);
        answers["1"] = recovered("ALFA UNO NUEVO", "", "NC1");
        answers["2"] = "falla|No encontrado";
        answers["3"] = recovered("ALFA TRES NUEVO", "", "NC3");
    }
    LocalHttpServer server(service());
    useService(server.baseUrl());
    FormAtle& w = openRegister();
    w.CmdAlf[0]->click();
    ASSERT_EQ(w.list().RecordCount(), 3);

    w.info_licencias->trigger();
    settle(w);
    // One of three was not updated, and the values are that count, the total, the athlete's name
    // as it stands in the list and the service's own words.
    EXPECT_EQ(w.label_estado_api->text(),
              shell::Rut_Traducir_Con(kBulkNotUpdated, {"1", "3", "Alfa Dos", "No encontrado"}));
    const auto row = [](const char* key) {
        return scalar("SELECT nombre || '/' || Club FROM atleta WHERE id_atl = ?", {key})
            ->toString();
    };
    EXPECT_EQ(row("ARG-1"), "Alfa Uno Nuevo/NC1");
    EXPECT_EQ(row("ARG-2"), "Alfa Dos/CLU");
    EXPECT_EQ(row("ARG-3"), "Alfa Tres Nuevo/NC3") << "the last athlete is stored too";
    // The window is back in its browsing state: saving off, boxes locked, modifying allowed and
    // the list on its first record, whose position is counted from 1.
    EXPECT_FALSE(w.CmdGua->isEnabled());
    EXPECT_FALSE(w.text[BoxName]->isEnabled());
    EXPECT_TRUE(w.CmdMod->isEnabled());
    EXPECT_EQ(w.list().AbsolutePosition(), 1);
}

// "Los datos ha sido procesados" ends only a walk that updated every athlete: otherwise the
// ending counts those left as they were and names the first with why (an address that
// moved, answering 404; an answer the save's checks refuse; the service's refusal), or says
// that none was updated, where each of those was shown only until the next athlete's.
TEST_F(Licence, TheBulkUpdateEndsCountingTheAthletesItLeftAsTheyWere)
{
    insertAthlete("ARG", "1", "Alfa A");
    insertAthlete("ARG", "2", "Alfa B");
    insertAthlete("ARG", "3", "Alfa C");
    const QByteArray a = recovered("ALFA A NUEVO", "", "NA");
    const QByteArray b = recovered("ALFA B NUEVO", "", "NB");
    // Well formed, with all its fields, but born in the year 3000: the parser accepts it and the
    // save's check on the year refuses it.
    const QByteArray bornLater = recovered("ALFA B NUEVO", "", "NB", "3000");
    const QByteArray c = recovered("ALFA C NUEVO", "", "NC");
    const QString notFound =
        QString::fromUtf8("El servicio de licencias respondió con el error HTTP 404");
    const QString bornTooLate =
        QString::fromUtf8("El año de nacimiento no puede ser posterior al actual");
    // The walks run on the same rows, so their order matters: the first changes nothing, the
    // second updates Alfa A, the third also Alfa C, and Alfa B keeps "CLU" until the last. Put in
    // another order, the expected rows of the earlier ones would no longer hold.
    const struct {
        const char* walk;
        QSet<QByteArray> moved;
        QHash<QByteArray, QByteArray> answers;
        QString ending;
        const char* rows;
    } walks[] = {
        {"none updated",
         {"1"},
         {{"2", bornLater}, {"3", "falla|No encontrado"}},
         QString::fromUtf8("No se actualizó ningún atleta; el primero: Alfa A (") + notFound + ")",
         "Alfa A/CLU Alfa B/CLU Alfa C/CLU"},
        {"a moved address for some",
         {"2", "3"},
         {{"1", a}},
         "Atletas sin actualizar: 2 de 3; el primero: Alfa B (" + notFound + ")",
         "Alfa A Nuevo/NA Alfa B/CLU Alfa C/CLU"},
        {"one refused by the save's checks",
         {},
         {{"1", a}, {"2", bornLater}, {"3", c}},
         "Atletas sin actualizar: 1 de 3; el primero: Alfa B (" + bornTooLate + ")",
         "Alfa A Nuevo/NA Alfa B/CLU Alfa C Nuevo/NC"},
        {"every one updated",
         {},
         {{"1", a}, {"2", b}, {"3", c}},
         kBulkDone,
         "Alfa A Nuevo/NA Alfa B Nuevo/NB Alfa C Nuevo/NC"},
    };
    LocalHttpServer server(service());
    useService(server.baseUrl());
    FormAtle& w = openRegister();
    for (const auto& walk : walks) {
        SCOPED_TRACE(walk.walk);
        {
            std::lock_guard lock(mutex);
            // Both containers are replaced whole, so no answer or moved address from the walk
            // before remains.
            moved = walk.moved;
            answers = walk.answers;
        }
        // Loads the list again, with the names the previous walk stored. Its question about the
        // current athlete has to settle before the update starts, or its answer could change the
        // status text.
        w.CmdAlf[0]->click();
        settle(w);
        ASSERT_EQ(w.list().RecordCount(), 3);
        w.info_licencias->trigger();
        settle(w);
        EXPECT_EQ(w.label_estado_api->text(), walk.ending);
        EXPECT_EQ(everyAthlete("nombre || '/' || Club"), walk.rows);
    }
}

// A walk none of whose questions reached the service changed nothing: it ends saying so, in
// the interface language, where "Los datos ha sido procesados" would tell of data that never
// came. One answer among them makes a walk that ran, whose ending names the athlete left
// without answer.
TEST_F(Licence, ABulkUpdateThatNeverReachesTheServiceSaysSoAndChangesNothing)
{
    // The endings are compared in three languages, so the translations must be loaded before the
    // first window opens.
    ASSERT_TRUE(testing_support::useShippedTranslations());
    insertAthlete("ARG", "1", "Alfa Uno");
    // Asked last: the service leaves the question without answer until the time-out.
    insertAthlete("ARG", "hang", "Alfa Zeta");
    const QString rows = everyAthlete("nombre || '/' || Club");
    useService(QStringLiteral("http://127.0.0.1:%1/").arg(LocalHttpServer::closedPort()));
    const std::pair<const char*, const char*> endings[] = {
        {"Español", "No se pudo conectar con el servicio de licencias; no se cambió ningún atleta"},
        {"Ingles", "The licence service could not be reached; no athlete was changed"},
        {"Portugues",
         "Não foi possível conectar ao serviço de licenças; nenhum atleta foi alterado"},
    };
    for (const auto& [language, said] : endings) {
        SCOPED_TRACE(language);
        // Set before the window is opened and followed by an unload at the end of the round, so
        // that each language is tested on a newly built window.
        shell::mod().Idioma_Actual = QString::fromUtf8(language);
        FormAtle& w = openRegister();
        w.CmdAlf[0]->click();
        settle(w);
        ASSERT_EQ(w.list().RecordCount(), 2);
        w.info_licencias->trigger();
        settle(w);
        EXPECT_EQ(w.label_estado_api->text(), QString::fromUtf8(said));
        EXPECT_EQ(everyAthlete("nombre || '/' || Club"), rows);
        athletes::unloadFormAtle();
    }

    // The ending expected below is in Spanish, and the loop left the language on Portuguese.
    shell::mod().Idioma_Actual = QString::fromUtf8("Español");
    {
        std::lock_guard lock(mutex);
        answers["1"] = recovered("ALFA UNO NUEVO", "", "NC1");
    }
    LocalHttpServer server(service());
    useService(server.baseUrl());
    FormAtle& w = openRegister();
    w.CmdAlf[0]->click();
    settle(w);
    w.info_licencias->trigger();
    settle(w);
    // Alfa Uno was answered and updated; Alfa Zeta ran into the fixture's time-out of 1 s. With
    // one answer received, the text speaks of 1 of 2 athletes and gives the missing connection as
    // his reason, not as the outcome of the walk.
    EXPECT_EQ(w.label_estado_api->text(),
              "Atletas sin actualizar: 1 de 2; el primero: Alfa Zeta (" + kNoConnection + ")");
    EXPECT_EQ(everyAthlete("nombre || '/' || Club"), "Alfa Uno Nuevo/NC1 Alfa Zeta/CLU");
}

// The server takes the question and stays silent, and the time-outs are far longer than the test
// may last. What is seen in the window meanwhile is therefore its behaviour during the wait and
// not after it.
TEST_F(Licence, ASilentOrDeadServiceNeverHoldsTheWindow)
{
    insertAthlete("ARG", "13", "Con Licencia");
    licenceHttpOptions() = {20000, 20000}; // only the answer could end the wait
    LocalHttpServer silent([](const QByteArray&) { return LocalHttpServer::Reply{200, {}, true}; });
    useService(silent.baseUrl());
    FormAtle& w = openRegister();
    w.show();
    int ticks = 0;
    QTimer tick;
    // A timer fires only when the event loop runs, so its count measures whether the window is
    // alive. Five ticks of 5 ms need about 25 ms, and the 5 s allowed below are still well short
    // of the 20 s time-out.
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(5);

    search(w, "13"); // returns at once, the question under way
    EXPECT_EQ(w.boxText(BoxName), "Con Licencia");
    EXPECT_EQ(w.label_estado_api->text(), kAsking);
    EXPECT_FALSE(w.CmdEle1->isEnabled());
    // Held by a call, the loop would not turn until the 20 s time-out.
    EXPECT_TRUE(QTest::qWaitFor([&ticks] { return ticks >= 5; }, 5000))
        << "the event loop keeps turning";
    // Without this check the ticks could have been counted after the question had already ended,
    // which would prove nothing about the wait.
    EXPECT_TRUE(w.licenceCallsPending()) << "while the question still waits";
    QTest::keyClicks(w.TxtDup, "ARG-1");
    EXPECT_EQ(w.TxtDup->text(), "ARG-1") << "the window takes keys meanwhile";

    // A service that is down: its "no connection" replaces the question still waiting.
    useService(QStringLiteral("http://127.0.0.1:%1/").arg(LocalHttpServer::closedPort()));
    w.cmdEstadoLicencia->click();
    settle(w);
    EXPECT_EQ(w.label_estado_api->text(), kNoConnection);
    EXPECT_FALSE(w.CmdEle1->isEnabled());
    EXPECT_EQ(licence().Resp_Licencia, kNoConnection);
    // Said in the interface language, as the statuses around it are.
    for (const auto& [language, said] : {std::pair{"Ingles", "no Internet connection"},
                                         std::pair{"Portugues", "sem conexão com a Internet"}}) {
        // The language changes with the window open, so the text is translated when it is shown.
        // Resp_Licencia keeps the untranslated text, which code can compare against in any
        // language.
        shell::mod().Idioma_Actual = QString::fromUtf8(language);
        w.cmdEstadoLicencia->click();
        settle(w);
        EXPECT_EQ(w.label_estado_api->text(), QString::fromUtf8(said));
        EXPECT_EQ(licence().Resp_Licencia, kNoConnection) << "the reduced answer stays the key";
    }
}

// The late answer is the harmful one: "ok" from the slow server would make selectable an athlete
// whom the newer answer refuses.
TEST_F(Licence, ANewerQuestionSupersedesOneUnderWay)
{
    insertAthlete("ARG", "13", "Con Licencia");
    LocalHttpServer slow([](const QByteArray&) {
        QThread::msleep(400);
        return LocalHttpServer::Reply{200, "ok"};
    });
    LocalHttpServer quick([](const QByteArray&) {
        return LocalHttpServer::Reply{200, "falla|Sin licencia vigente"};
    });
    useService(slow.baseUrl());
    FormAtle& w = openRegister();
    search(w, "13");
    // Waits until the slow server has the question. Changing the address sooner could leave
    // nothing under way to be replaced.
    ASSERT_TRUE(QTest::qWaitFor([&slow] { return requestsFor(slow, "dni=13") == 1; }));

    useService(quick.baseUrl());
    w.cmdEstadoLicencia->click();
    settle(w);
    EXPECT_EQ(w.label_estado_api->text(), "Sin licencia vigente");
    QTest::qWait(600); // the first answer ("ok") has come back by now, and is dropped
    EXPECT_EQ(w.label_estado_api->text(), "Sin licencia vigente");
    EXPECT_FALSE(w.CmdEle1->isEnabled());
}

// Both names begin with "Ab", so the first two keys match both athletes and the third, "Abr",
// leaves one. A question sent at every key would raise the count, and might also concern an
// athlete the typing only passed over.
TEST_F(Licence, TypingAsksOnceWhenItPauses)
{
    insertAthlete("ARG", "21", "Abril Dora");
    insertAthlete("ARG", "22", "Abel Ciro");
    {
        std::lock_guard lock(mutex);
        answers["21"] = "ok";
    }
    LocalHttpServer server(service());
    useService(server.baseUrl());
    FormAtle& w = openRegister();
    // The questions sent on opening are let through first, so that the difference below counts the
    // typing alone.
    settle(w);
    const qsizetype before = server.targets().size();

    QTest::keyClicks(w.txtBus, "Abril Dora");
    // The list follows the typing after a delay, so its narrowing to one record is awaited before
    // settling; otherwise settling could find nothing pending yet.
    ASSERT_TRUE(QTest::qWaitFor([&w] { return w.list().RecordCount() == 1; }));
    settle(w);
    EXPECT_EQ(server.targets().size() - before, 1) << "one question for ten keys";
    EXPECT_EQ(requestsFor(server, "dni=21"), 1);
    EXPECT_EQ(w.label_estado_api->text(), "ok");
}

TEST_F(Licence, TheBulkUpdateShowsItsProgressAndCanBeStopped)
{
    insertAthlete("ARG", "1", "Alfa A");
    insertAthlete("ARG", "hang", "Alfa B"); // the service never answers about him
    insertAthlete("ARG", "3", "Alfa C");
    {
        std::lock_guard lock(mutex);
        answers["1"] = recovered("ALFA A NUEVO", "", "NC1");
        answers["3"] = recovered("ALFA C NUEVO", "", "NC3");
    }
    // With 20 s allowed, the question about the second athlete is still open when the stop comes,
    // so the stop and not a time-out ends the walk.
    licenceHttpOptions() = {20000, 20000};
    LocalHttpServer server(service());
    useService(server.baseUrl());
    shell::FormMenWindow men; // its status line shows the progress
    men.load();
    FormAtle& w = openRegister();
    w.CmdAlf[0]->click();
    settle(w);

    // Triggering returns with the walk under way, and the same action now serves to stop it: its
    // caption changes and it stays enabled while the other actions are shut off.
    w.info_licencias->trigger();
    EXPECT_EQ(w.info_licencias->text(), kBulkStopCaption);
    EXPECT_TRUE(w.info_licencias->isEnabled());
    EXPECT_FALSE(w.Ficha->isEnabled()) << "no search, list or box while the list is walked";
    for (QAction* a : {w.CmdAgr, w.CmdMod, w.CmdEli, w.cmdsiguiente, w.CmdUltimo})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    // Athletes are asked about one after the other, so a request for the second means that the
    // first is finished and the progress stands at 1 of 3.
    ASSERT_TRUE(QTest::qWaitFor([&server] { return requestsFor(server, "dni=hang") == 1; }));
    EXPECT_EQ(men.men2(), shown(kBulkProgress.arg(1).arg(3)));

    w.info_licencias->trigger(); // stop
    settle(w);
    EXPECT_EQ(w.label_estado_api->text(), kBulkStopped.arg(1).arg(3));
    EXPECT_EQ(men.men2(), "");
    EXPECT_EQ(w.info_licencias->text(), kBulkCaption);
    EXPECT_TRUE(w.Ficha->isEnabled());
    EXPECT_TRUE(w.CmdMod->isEnabled());
    EXPECT_EQ(w.list().AbsolutePosition(), 1);
    EXPECT_EQ(requestsFor(server, "dni=3"), 0) << "nobody is asked about after the stop";
    // Stopping undoes nothing: the first athlete keeps his new data, and the one being waited for
    // is left as he was, like those not reached.
    EXPECT_EQ(everyAthlete("nombre || '/' || Club"), "Alfa A Nuevo/NC1 Alfa B/CLU Alfa C/CLU");
}

TEST_F(Licence, EachAthleteOfTheBulkUpdateIsCheckedAsTheSaveChecksHim)
{
    insertAthlete("ARG", "1", "Alfa A");
    insertAthlete("ARG", "2", "Alfa B");
    insertAthlete("ARG", "3", "Alfa C");
    // Written with SQL because the case needs an empty key, while insertAthlete puts country and
    // document into it. His answer is a good one, so the empty key alone is the reason for
    // refusing him.
    execSql("INSERT INTO atleta (id_atl, nombre, Num_dni) VALUES ('', 'Sin Clave', '4')");
    {
        std::lock_guard lock(mutex);
        answers["1"] = recovered("ALFA A NUEVO", "", "nc1");
        answers["2"] = recovered("ALFA B NUEVO", "", "NC2", "3000");
        answers["3"] = "falla|No encontrado";
        answers["4"] = recovered("SIN CLAVE", "", "NC4");
    }
    LocalHttpServer server(service());
    useService(server.baseUrl());
    // Runs the walk without a window, from a list of key, document and name. The key finds the
    // row, the document goes into the question and the name into the report.
    LicenceBulkUpdate bulk({{"ARG-1", "1", "Alfa A"},
                            {"ARG-2", "2", "Alfa B"},
                            {"ARG-3", "3", "Alfa C"},
                            {"", "4", "Sin Clave"}});
    // Both spies are set up before start(), so no signal can be missed. `progress` carries the
    // number done, the total and the problem, empty when the athlete was updated; `finished` says
    // whether the walk was stopped.
    QSignalSpy progress(&bulk, &LicenceBulkUpdate::progress);
    QSignalSpy finished(&bulk, &LicenceBulkUpdate::finished);
    bulk.start();
    ASSERT_TRUE(QTest::qWaitFor([&finished] { return finished.size() == 1; }, 10000));
    EXPECT_FALSE(finished[0][0].toBool()) << "not stopped";

    QStringList reports;
    for (const QList<QVariant>& p : progress)
        reports << QString("%1/%2 %3").arg(p[0].toInt()).arg(p[1].toInt()).arg(p[2].toString());
    EXPECT_EQ(
        reports,
        QStringList({"1/4 ",
                     "2/4 Alfa B: " +
                         QString::fromUtf8("El año de nacimiento no puede ser posterior al actual"),
                     "3/4 Alfa C: No encontrado",
                     "4/4 Sin Clave: " + QString::fromUtf8("la clave del atleta está vacía")}));
    // The club sent as "nc1" is stored as "NC1", so the walk also brings values into the form the
    // save gives them. The refused rows keep club and year, and the row without a key keeps its
    // empty values.
    EXPECT_EQ(everyAthlete("nombre || '/' || ifnull(Club, '') || '/' || ifnull(\"Año\", '')"),
              "Alfa A Nuevo/NC1/2001 Alfa B/CLU/1990 Alfa C/CLU/1990 Sin Clave//");
}

// What every installation receives is held to the stored bounds: an answer with one value
// over its column's bound is refused whole, naming the athlete and the box, by the bulk
// update and by the fill-in, which puts nothing into the boxes, so "Guardar" stores the
// athlete as he was. A value at the bound is stored, by both, uncut.
TEST_F(Licence, AnAnswerOverItsStoredBoundIsRefusedWhole)
{
    // The answer with field `field` replaced.
    const auto with = [](int field, const QByteArray& value) {
        QList<QByteArray> fields = recovered("ALFA NUEVO", "").split('|');
        fields[field] = value;
        return fields.join('|');
    };
    // An empty problem marks the one answer to be accepted: 255 characters exactly. The others go
    // over in one field apiece, by 1 or by 45, and the field numbers follow recovered(): 11
    // address, 13 e-mail, 8 club, 1 name.
    const struct {
        const char* document;
        QByteArray answer;
        QString problem;
    } cases[] = {
        {"1", with(11, QByteArray(255, 'd')), ""},
        {"2", with(11, QByteArray(300, 'd')),
         QString::fromUtf8("el valor de «Dirección» pasa de 255 caracteres")},
        {"3", with(13, QByteArray(256, 'e')),
         QString::fromUtf8("el valor de «E-mail» pasa de 255 caracteres")},
        {"4", with(8, QByteArray(256, 'c')),
         QString::fromUtf8("el valor de «Club» pasa de 255 caracteres")},
        {"5", with(1, QByteArray(300, 'n')),
         QString::fromUtf8("el valor de «Nombre» pasa de 255 caracteres")},
    };
    QList<LicenceBulkUpdate::Athlete> walk;
    QStringList expected;
    for (const auto& c : cases) {
        const QString name = QStringLiteral("Alfa %1").arg(c.document);
        insertAthlete("ARG", c.document, name);
        walk.append({QStringLiteral("ARG-") + c.document, c.document, name});
        answers[c.document] = c.answer;
        // Builds the report expected for each athlete, for example "1/5 " for the first and "2/5
        // Alfa 2: " followed by the reason for the second.
        expected << QStringLiteral("%1/5 ").arg(c.document) +
                        (c.problem.isEmpty() ? QString() : name + ": " + c.problem);
    }
    // Takes every column of the rows that must not change, so a value written beside the refused
    // one, such as the new name, would be noticed too.
    const QString refusedRows = "SELECT * FROM atleta WHERE id_atl <> 'ARG-1' ORDER BY id_atl";
    const QStringList before = testing_support::sqlRows(refusedRows);
    LocalHttpServer server(service());
    useService(server.baseUrl());

    LicenceBulkUpdate bulk(walk);
    QSignalSpy progress(&bulk, &LicenceBulkUpdate::progress);
    QSignalSpy finished(&bulk, &LicenceBulkUpdate::finished);
    bulk.start();
    ASSERT_TRUE(QTest::qWaitFor([&finished] { return finished.size() == 1; }, 10000));
    QStringList reports;
    for (const QList<QVariant>& p : progress)
        reports << QString("%1/%2 %3").arg(p[0].toInt()).arg(p[1].toInt()).arg(p[2].toString());
    EXPECT_EQ(reports, expected);
    EXPECT_EQ(testing_support::sqlRows(refusedRows), before);
    EXPECT_EQ(scalar("SELECT length(direccion) FROM atleta WHERE id_atl = 'ARG-1'")->toInt(), 255);

    // The fill-in of the record being modified: nothing of the refused answer reaches a box.
    FormAtle& w = openRegister();
    search(w, "2");
    ASSERT_EQ(w.boxText(BoxKey), "ARG-2");
    w.CmdMod->trigger();
    // The sex box is read by its own constant beside the numbered boxes, so the comparison covers
    // it as well.
    const auto everyBox = [&w] {
        QStringList boxes{w.boxText(kSexBox)};
        for (int n = 0; n < kBoxCount; ++n)
            boxes << w.boxText(n);
        return boxes;
    };
    // Taken after modifying has begun and before the fill-in, so that a difference later can come
    // from the refused answer alone.
    const QStringList boxes = everyBox();
    w.CmdDniAut->click();
    settle(w);
    EXPECT_EQ(w.label_estado_api->text(),
              QString::fromUtf8("el valor de «Dirección» pasa de 255 caracteres"));
    EXPECT_EQ(everyBox(), boxes);
    answerNext();
    w.CmdGua->trigger();
    EXPECT_EQ(messages.value(0), shown(QString::fromUtf8("Se han guardado con éxito")));
    // The longest address in the table is still the 255 characters of athlete 1; had the refused
    // one been saved, this would be 300.
    EXPECT_EQ(scalar("SELECT max(length(direccion)) FROM atleta")->toInt(), 255);
    EXPECT_EQ(scalar("SELECT nombre || '/' || ifnull(direccion, '') FROM atleta "
                     "WHERE id_atl = 'ARG-2'")
                  ->toString(),
              "Alfa 2/");

    // At the bound: the box takes the whole address, and so does the row.
    {
        std::lock_guard lock(mutex);
        // Reuses the accepted answer of the first row for athlete 2, so both ways of updating are
        // tested at the bound with the same text.
        answers["2"] = cases[0].answer;
    }
    // The save ended the modification, so it has to be started again before the fill-in can be
    // saved.
    w.CmdMod->trigger();
    w.CmdDniAut->click();
    settle(w);
    EXPECT_EQ(w.label_estado_api->text(), kUpdatedFromLicence);
    EXPECT_EQ(w.boxText(BoxAddress).size(), 255);
    answerNext();
    w.CmdGua->trigger();
    EXPECT_EQ(scalar("SELECT length(direccion) FROM atleta WHERE id_atl = 'ARG-2'")->toInt(), 255);
}

// The answers refused over a stored bound are each shown only until the next athlete's:
// the walk's ending counts them again with the service's refusals, naming the first, in the
// interface language, whether it ran to its end or was stopped.
TEST_F(Licence, TheBulkUpdateEndsNamingTheAnswersRefusedOverAStoredBound)
{
    ASSERT_TRUE(testing_support::useShippedTranslations());
    shell::mod().Idioma_Actual = QStringLiteral("Ingles");
    const auto with = [](int field, const QByteArray& value) {
        QList<QByteArray> fields = recovered("ALFA NUEVO", "").split('|');
        fields[field] = value;
        return fields.join('|');
    };
    for (int n = 1; n <= 5; ++n)
        insertAthlete("ARG", QString::number(n), QStringLiteral("Alfa %1").arg(n));
    {
        std::lock_guard lock(mutex);
        answers["1"] = recovered("ALFA 1", "", "NC1");
        answers["2"] = with(11, QByteArray(300, 'd'));
        answers["3"] = "falla|No encontrado";
        answers["4"] = with(13, QByteArray(256, 'e'));
        answers["5"] = recovered("ALFA 5", "", "NC5");
    }
    // The reason comes from the function that checks the bound, given an address of the same
    // length; the text is compared with it here and once more written out in English below.
    const QString addressReason =
        *shell::overStoredBound("atleta", "direccion", QString(300, u'd'));
    const QString addressTooLong = "Alfa 2: " + addressReason;
    // Finding the box under its English name shows that the translation is in use; without it the
    // comparisons further down would test the Spanish text against itself.
    ASSERT_TRUE(addressTooLong.contains(QString::fromUtf8("«Address»")))
        << addressTooLong.toStdString();
    const auto ending = [](const QString& key, const QStringList& values) {
        return shell::Rut_Traducir_Con(key, values);
    };

    LocalHttpServer server(service());
    useService(server.baseUrl());
    FormAtle& w = openRegister();
    w.CmdAlf[0]->click();
    settle(w);
    ASSERT_EQ(w.list().RecordCount(), 5);
    // What the status line shows after each athlete whose row stayed as it was.
    QStringList statuses;
    w.info_licencias->trigger();
    // The walk object exists once the action is triggered, as a child of the window. Its answers
    // come through the event loop, so connecting before settle() misses none. Qt calls slots in
    // the order they were connected, so the window has already written its status when this one
    // reads it.
    auto* walk = w.findChild<LicenceBulkUpdate*>();
    ASSERT_TRUE(walk);
    QObject::connect(walk, &LicenceBulkUpdate::progress,
                     [&w, &statuses](int, int, const QString& problem) {
                         if (!problem.isEmpty())
                             statuses << w.label_estado_api->text();
                     });
    settle(w);
    // Two answers over a bound and one refusal of the service make 3 of 5; Alfa 2 comes first in
    // the list and gives the reason.
    EXPECT_EQ(w.label_estado_api->text(),
              ending(kBulkNotUpdated, {"3", "5", "Alfa 2", addressReason}));
    EXPECT_EQ(w.label_estado_api->text(),
              QString::fromUtf8("Athletes not updated: 3 of 5; the first: Alfa 2 (the value of "
                                "«Address» is longer than 255 characters)"));
    EXPECT_EQ(statuses.mid(0, 3),
              (QStringList{addressTooLong, "Alfa 3: No encontrado",
                           "Alfa 4: " +
                               *shell::overStoredBound("atleta", "e_mail", QString(256, u'e'))}));
    EXPECT_EQ(everyAthlete("Club"), "NC1 CLU CLU CLU NC5");

    // Stopped while the service keeps the fifth athlete waiting.
    licenceHttpOptions() = {20000, 20000};
    // Captured by reference in the server's handler, so it is declared before the server and
    // outlives it.
    const LocalHttpServer::Handler answering = service();
    LocalHttpServer slow([&answering](const QByteArray& target) {
        return target.contains("dni=5") ? LocalHttpServer::Reply{200, {}, true} : answering(target);
    });
    useService(slow.baseUrl());
    w.info_licencias->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&slow] { return requestsFor(slow, "dni=5") == 1; }));
    w.info_licencias->trigger();
    settle(w);
    // Four athletes were dealt with, of whom 2, 3 and 4 were not updated. The fifth, still waiting
    // when the stop came, counts neither as processed nor as left out.
    EXPECT_EQ(w.label_estado_api->text(),
              ending(kBulkStoppedNotUpdated, {"4", "5", "3", "Alfa 2", addressReason}));
    EXPECT_TRUE(w.label_estado_api->text().startsWith(
        "Stopped: 4 of 5 athletes processed; not updated: 3; the first: Alfa 2 ("));
}

// The walk's ending names the first athlete kept over a bound and the box: in every language
// it is read whole in the window as it opens, on the lines kept for it. A longer status (a
// refusal the service words at length) makes the window taller while it stands: never cut.
TEST_F(Licence, TheWalksEndingIsReadWholeInTheWindowAsItOpens)
{
    ASSERT_TRUE(testing_support::useShippedTranslations());
    // A long name together with the reason and the box makes an ending that needs several lines,
    // which is the case the reserved space has to hold.
    const QString name = QString::fromUtf8("Fernández De La Peña María Guadalupe");
    insertAthlete("ARG", "1", name);
    insertAthlete("ARG", "2", "Gomez Ana");
    QList<QByteArray> over = recovered("X", "").split('|');
    over[11] = QByteArray(300, 'd');
    {
        std::lock_guard lock(mutex);
        answers["1"] = over.join('|');
    }
    // The status check: Gomez refused at length, everyone else licensed.
    const QByteArray refusal = QByteArray("No encontrado en el padron ").repeated(20).trimmed();
    const LocalHttpServer::Handler recovering = service();
    LocalHttpServer server([&](const QByteArray& target) -> LocalHttpServer::Reply {
        // The "&" after the action's name keeps the info question, "estado_licencia_info", out of
        // this branch; what is not a status question goes to the fixture's handler.
        if (!target.contains("accion=estado_licencia&"))
            return recovering(target);
        return {200, target.contains("dni=2") ? "falla|" + refusal : QByteArray("ok")};
    });
    useService(server.baseUrl());
    // Text is whole when the height it needs at the label's present width is no more than the
    // height the label has, and when the label, in window coordinates, lies inside the window. The
    // second part catches a label that is tall enough but pushed out of sight.
    const auto readWhole = [](FormAtle& w) {
        QLabel* status = w.label_estado_api;
        return status->wordWrap() && status->isVisible() &&
               status->heightForWidth(status->width()) <= status->height() &&
               w.rect().contains(QRect(status->mapTo(&w, QPoint(0, 0)), status->size()));
    };
    for (const char* language : {"Español", "Ingles", "Portugues"}) {
        SCOPED_TRACE(language);
        shell::mod().Idioma_Actual = QString::fromUtf8(language);
        FormAtle& w = openRegister();
        w.show();
        // Sizes are settled by the layout once the window is really shown, so the size to compare
        // with is taken after this.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        const QSize opened = w.size();
        w.CmdAlf[6]->click(); // "F"
        settle(w);
        ASSERT_EQ(w.list().RecordCount(), 1);
        w.info_licencias->trigger();
        settle(w);
        // The list holds one athlete and he is refused, so none was updated and the ending has no
        // counts, just the name and the reason. His row stays as it was, which gives the next
        // language the same starting point.
        const QString ending = shell::Rut_Traducir_Con(
            kBulkNoneUpdated,
            {name, *shell::overStoredBound("atleta", "direccion", QString(300, u'd'))});
        EXPECT_EQ(w.label_estado_api->text(), ending);
        EXPECT_TRUE(readWhole(w)) << ending.toStdString();
        EXPECT_EQ(w.size(), opened) << "the lines kept from the start hold it";

        // A status longer than those lines.
        w.CmdAlf[7]->click(); // "G"
        settle(w);
        EXPECT_EQ(w.label_estado_api->text(), QString::fromLatin1(refusal));
        EXPECT_TRUE(readWhole(w));
        EXPECT_GT(w.height(), opened.height());
        EXPECT_EQ(w.width(), opened.width());
        // Back to a short status, back to its size.
        w.CmdAlf[6]->click();
        settle(w);
        EXPECT_EQ(w.label_estado_api->text(), "ok");
        EXPECT_EQ(w.size(), opened);
        athletes::unloadFormAtle();
    }
}
