// The licence service client against a real HTTP server on 127.0.0.1: answers and their
// reduction, URL encoding, no connection and time-out, the country gate of the athletes
// window, the fill-in with its photo and the bulk update.
#include "AthletesFixture.h"
#include "athletes/AthletePhotos.h"
#include "support/LocalHttpServer.h"

#include <QBuffer>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QUrlQuery>

using namespace athletes;
using namespace athletes_test;
using testing_support::LocalHttpServer;

namespace {

// A good "recuperar_atleta" answer.
QByteArray recovered(const QByteArray& name, const QByteArray& photo,
                     const QByteArray& club = "NC1")
{
    return "cargar_info|" + name + "|F|07|03|2001|ARG|DNI|" + club +
           "|AS1|FP1|Calle 1|4444|ana@correo.ar|Rosario|2000|Santa Fe|Rosario|38|S|M|170|60|" +
           photo;
}

QByteArray pngBytes()
{
    QImage picture(3, 3, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

class Licence : public AthletesTest {
protected:
    void SetUp() override
    {
        AthletesTest::SetUp();
        licenceHttpOptions().connectTimeoutMs = 1000;
        licenceHttpOptions().totalTimeoutMs = 1000;
    }
    // The service answers each document number as `answers` says; photos come from `photos`.
    LocalHttpServer::Handler service()
    {
        return [this](const QByteArray& target) -> LocalHttpServer::Reply {
            std::lock_guard lock(mutex);
            const QByteArray images = "/licencias/images/atleta/";
            if (target.startsWith(images)) {
                const QByteArray name = target.mid(images.size());
                return photos.contains(name) ? LocalHttpServer::Reply{200, photos[name]}
                                             : LocalHttpServer::Reply{404, "no"};
            }
            const QByteArray dni = QUrlQuery(QUrl::fromEncoded("http://x" + target))
                                       .queryItemValue("dni", QUrl::FullyDecoded)
                                       .toUtf8();
            if (dni == "hang")
                return {200, {}, true};
            return {200, answers.value(dni)};
        };
    }
    static void useService(const QString& address) { shell::setSetting("licencias/url", address); }
    static int requestsFor(const LocalHttpServer& server, const QByteArray& needle)
    {
        int n = 0;
        for (const QByteArray& t : server.targets())
            n += t.contains(needle);
        return n;
    }

    std::mutex mutex;
    QHash<QByteArray, QByteArray> answers;
    QHash<QByteArray, QByteArray> photos;
};

} // namespace

TEST(LicenceAnswers, ReductionOfStatusInfoAndRecoverAnswers)
{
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

    const RecoveredAthlete good =
        parseRecoveredAthlete(QString::fromUtf8(recovered("PEREZ ana maría", "1.png")));
    ASSERT_TRUE(good.ok);
    const QHash<int, QString> boxes = recoveredBoxValues(good.fields);
    EXPECT_EQ(boxes[BoxName], QString::fromUtf8("Perez Ana María"));
    EXPECT_EQ(boxes[kSexBox], "F");
    EXPECT_EQ(boxes[BoxCountry], "ARG");
    EXPECT_EQ(boxes[BoxNationalFederation], "ARG");
    EXPECT_EQ(boxes[BoxClub], "NC1");
    EXPECT_EQ(boxes[BoxWeight], "60");
    EXPECT_FALSE(boxes.contains(BoxPhoto));
    EXPECT_FALSE(boxes.contains(BoxDocument));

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
    EXPECT_FALSE(parseRecoveredAthlete(QString::fromUtf8(recovered("A", "x.png") + "|extra")).ok);
    EXPECT_EQ(parseRecoveredAthlete(std::nullopt).message, kNoConnection);
}

TEST_F(Licence, RequestsCarryEveryValueEncoded)
{
    LocalHttpServer server(service());
    useService(server.baseUrl() + "base"); // a path without its final "/"
    shell::FormMen().sigla_torneo_actual = "S&T";
    licence().Dni_Consulta = "12&accion=x y";
    Rut_Estado_Licencia();
    Rut_Info_Licencia();
    EXPECT_EQ(server.targets(),
              QList<QByteArray>(
                  {"/base/licencias/api.php?accion=estado_licencia&dni=12%26accion%3Dx%20y"
                   "&sigla_torneo=S%26T",
                   "/base/licencias/api.php?accion=estado_licencia_info&dni=12%26accion%3Dx%20y"}));
}

TEST_F(Licence, EachCallStartsAfreshAndGivesUpInTime)
{
    {
        std::lock_guard lock(mutex);
        answers["1"] = "ok";
        answers["2"] = "";
    }
    LicenceVariables& v = licence();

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

    v.Dni_Consulta = "1";
    Rut_Estado_Licencia();
    v.Dni_Consulta = "hang"; // the service never answers
    Rut_Estado_Licencia();
    EXPECT_EQ(v.Resp_Licencia, kNoConnection);

    useService(QStringLiteral("http://127.0.0.1:%1/").arg(LocalHttpServer::closedPort()));
    v.Dni_Consulta = "1";
    Rut_Info_Licencia();
    EXPECT_EQ(v.Resp_Licencia, kNoConnection);
}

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
        settle(w);
        const int before = requestsFor(server, QByteArray("dni=") + c.document);
        w.cmdEstadoLicencia->click();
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
    EXPECT_EQ(requestsFor(server, "dni=10") + requestsFor(server, "dni=11"), 0);
}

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

    w.txtBus->setText("99");
    w.CmdAgr->trigger();
    w.setBoxText(BoxName, "Previo");
    w.CmdDniAut->click();
    settle(w);
    EXPECT_EQ(w.label_estado_api->text(), kIncompleteAnswer);
    EXPECT_EQ(w.boxText(BoxName), "Previo") << "nothing written from a truncated answer";

    for (const char* document : {"77", "66"}) {
        w.setBoxText(BoxDocument, document);
        w.CmdDniAut->click();
        settle(w);
        EXPECT_EQ(w.label_estado_api->text(), kPhotoNotAccepted) << document;
    }
    EXPECT_EQ(w.boxText(BoxName), "Otra Foto");
    EXPECT_EQ(requestsFor(server, "/images/"), 0) << "refused before any download";
    EXPECT_FALSE(QFileInfo::exists(db.baseFolder() + "x.jpg"));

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
    EXPECT_TRUE(QImage(photoPath("30111222.png")).width() == 3);
    EXPECT_EQ(w.boxText(BoxPhoto), "30111222.png");
    EXPECT_TRUE(w.LabFoto->isHidden());

    answerNext();
    w.CmdGua->trigger();
    EXPECT_EQ(scalar("SELECT nombre || '/' || Club || '/' || foto FROM atleta "
                     "WHERE id_atl = 'ARG-30111222'")
                  ->toString(),
              "Perez Ana/NC1/30111222.png");
}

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
    EXPECT_EQ(w.label_estado_api->text(), kBulkDone);
    const auto row = [](const char* key) {
        return scalar("SELECT nombre || '/' || Club FROM atleta WHERE id_atl = ?", {key})
            ->toString();
    };
    EXPECT_EQ(row("ARG-1"), "Alfa Uno Nuevo/NC1");
    EXPECT_EQ(row("ARG-2"), "Alfa Dos/CLU");
    EXPECT_EQ(row("ARG-3"), "Alfa Tres Nuevo/NC3") << "the last athlete is stored too";
    EXPECT_FALSE(w.CmdGua->isEnabled());
    EXPECT_FALSE(w.text[BoxName]->isEnabled());
    EXPECT_TRUE(w.CmdMod->isEnabled());
    EXPECT_EQ(w.list().AbsolutePosition(), 1);
}
