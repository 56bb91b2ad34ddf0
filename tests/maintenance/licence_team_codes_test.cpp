// The athletes' team codes from the licence service, against a real HTTP server on
// 127.0.0.1: which answers are stored, the main window's federation and the tournament
// window's roster.
#include "athletes/LicenceService.h"
#include "maintenance/LicenceTeamCodes.h"
#include "maintenance/Register.h"
#include "shell/FormMenWindow.h"
#include "shell/Settings.h"
#include "support/LocalHttpServer.h"
#include "support/SqlRows.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/FormTor.h"
#include "tournaments/TournamentFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <mutex>

namespace {

using maintenance::LicensedAthlete;
using maintenance::TeamCodeImport;
using testing_support::LocalHttpServer;
using testing_support::sqlRows;

// The two keys agree in dates, level and last part and differ only in CBA against ROS, so an
// athlete entered in one is kept out of the other only when the whole key is compared.
const QString kCopa = QStringLiteral("ARG-CBA-01/03/2026-03/03/2026-Nacional-Club");
const QString kTrofeo = QStringLiteral("ARG-ROS-01/03/2026-03/03/2026-Nacional-Club");

// A test stores athletes and answers, starts a server with service(), points the setting
// licencias/url at it and then runs an import or clicks a window's button. What was asked is read
// back from the server, what was stored from codes().
class LicenceTeamCodesTest : public testing_support::TournamentTest {
protected:
    void SetUp() override
    {
        TournamentTest::SetUp();
        maintenance::registerWindows();
        athletes::licenceHttpOptions().connectTimeoutMs = 1000;
        // A question without an answer ends after one second.
        // ASilentServiceNeverHoldsTheMainWindow counts on this value: it looks at the window for
        // up to 900 ms and needs the question to be still open then.
        athletes::licenceHttpOptions().totalTimeoutMs = 1000;
    }

    // The service answers each document number as `answers` says ("" for any other).
    LocalHttpServer::Handler service()
    {
        // The handler keeps a pointer to the fixture, so a server must not outlive it; the tests
        // make their servers as locals of the test body, which go first. The status is 200 even
        // for an unknown document, whose body is then empty.
        return [this](const QByteArray& target) -> LocalHttpServer::Reply {
            std::lock_guard lock(mutex);
            return {200, answers.value(documentOf(target))};
        };
    }
    static QByteArray documentOf(const QByteArray& target)
    {
        // A target is only path and query, so a made-up host is put before it to give QUrl a whole
        // address. "/licencias/api.php?accion=estado_licencia_info&dni=30" gives "30".
        return QUrlQuery(QUrl::fromEncoded("http://x" + target))
            .queryItemValue("dni", QUrl::FullyDecoded)
            .toUtf8();
    }
    static QList<QByteArray> documentsAsked(const LocalHttpServer& server)
    {
        QList<QByteArray> out;
        for (const QByteArray& t : server.targets()) {
            // EXPECT and not ASSERT, because an ASSERT cannot leave a function that returns a
            // value. The order of the requests is kept, so callers can compare it.
            EXPECT_TRUE(t.startsWith("/licencias/api.php?accion=estado_licencia_info&dni="))
                << t.toStdString();
            out << documentOf(t);
        }
        return out;
    }
    static void useService(const QString& address) { shell::setSetting("licencias/url", address); }

    // Club, association and national code are the same for each athlete stored here, so a row that
    // still reads CLU|ASO|CBA|ARG was not written by the import. The document is a QVariant so
    // that a test can store NULL.
    static void athlete(const QString& key, const QVariant& document,
                        const QString& federation = QStringLiteral("CBA"))
    {
        exec("INSERT INTO atleta (id_atl, nombre, Club, asociacion, federacionpro, "
             "federacionnac, Num_dni) VALUES (?, ?, 'CLU', 'ASO', ?, 'ARG', ?)",
             {key, "Atleta " + key, federation, document});
    }
    static QStringList codes()
    {
        return sqlRows("SELECT id_atl, Club, asociacion, federacionpro, federacionnac FROM atleta "
                       "ORDER BY id_atl");
    }

    // Guards `answers` while the handler reads it. The tests fill `answers` before they start a
    // server and leave it alone afterwards, which is why they write it without the lock.
    std::mutex mutex;
    QHash<QByteArray, QByteArray> answers;
};

} // namespace

TEST_F(LicenceTeamCodesTest, OnlyAWholeOkAnswerIsStoredEachForItsOwnAthlete)
{
    // Each case separates one rule: the status counts in small letters only (2), all five fields
    // must be there (4), empty fields are still fields (3), quotes arrive as plain data (7), and
    // 255 characters fit where 256 do not (8 and 9).
    const struct {
        const char* document;
        QByteArray answer;
        QString shown; // first field of the reduced answer
        bool updated;
    } cases[] = {
        {"1", "ok|C1|A1|P1|N1", "ok", true},
        {"2", "OK|C2|A2|P2|N2", "OK", false},
        {"3", "ok||||", "ok", true}, // empties the four codes
        {"4", "ok|a|b", athletes::kIncompleteAnswer, false},
        {"5", "", athletes::kEmptyAnswer, false},
        {"6", "falla|motivo", "motivo", false},
        {"7", "ok|O'H|X' OR '1'='1|P'|N", "ok", true},
        // Longer than the athletes window takes, within what any writer stores: stored.
        {"8", "ok|" + QByteArray(255, 'C') + "|ASOCIAC|P|N", "ok", true},
        // Over it: not stored, and the reason stands for the answer.
        {"9", "ok|C|" + QByteArray(256, 'A') + "|P|N",
         QString::fromUtf8("el valor de «Asociación» pasa de 255 caracteres"), false},
    };
    QList<LicensedAthlete> walk;
    for (const auto& c : cases) {
        athlete(QStringLiteral("ARG-%1").arg(c.document), c.document);
        walk.push_back({QStringLiteral("ARG-%1").arg(c.document), c.document});
        answers[c.document] = c.answer;
    }
    LocalHttpServer server(service());
    useService(server.baseUrl());

    TeamCodeImport import(walk);
    QSignalSpy done(&import, &TeamCodeImport::athleteDone);
    QSignalSpy finished(&import, &TeamCodeImport::finished);
    import.start();
    // The wait turns the event loop the import needs. It has to be an ASSERT, since the next lines
    // index into the first signal.
    ASSERT_TRUE(QTest::qWaitFor([&finished] { return finished.size() == 1; }, 10000));
    // The four are documents 1, 3, 7 and 8. The second number is the length of the walk, 9, and
    // not the five that were left alone.
    EXPECT_EQ(finished[0][0].toInt(), 4);
    EXPECT_EQ(finished[0][1].toInt(), 9);
    // Documents 2, 4, 5 and 6 come earlier and are not stored either, yet they do not count as a
    // refusal: only the over-long value of document 9 does.
    EXPECT_EQ(import.firstRefusal(),
              QString::fromUtf8("DNI 9: el valor de «Asociación» pasa de 255 caracteres"));

    QStringList reports;
    QStringList expected;
    // The signal carries the number, the document, the text shown and whether the row was updated.
    // The sign is added here so that the last one is compared too: the first report reads "1 -
    // Actualizando atleta DNI: 1: ok +".
    for (const QList<QVariant>& d : done)
        reports << maintenance::federationProgress(d[0].toInt(), d[1].toString(), d[2].toString())
                           .spanish() +
                       (d[3].toBool() ? " +" : " -");
    int n = 0;
    for (const auto& c : cases)
        expected << QStringLiteral("%1 - Actualizando atleta DNI: %2: %3%4")
                        .arg(++n)
                        .arg(c.document, c.shown, c.updated ? " +" : " -");
    EXPECT_EQ(reports, expected);
    // ARG-3 ends with four empty texts, not with NULLs, which sqlRows would show as <null>.
    EXPECT_EQ(codes(), QStringList({"ARG-1|C1|A1|P1|N1", "ARG-2|CLU|ASO|CBA|ARG", "ARG-3||||",
                                    "ARG-4|CLU|ASO|CBA|ARG", "ARG-5|CLU|ASO|CBA|ARG",
                                    "ARG-6|CLU|ASO|CBA|ARG", "ARG-7|O'H|X' OR '1'='1|P'|N",
                                    "ARG-8|" + QString(255, u'C') + "|ASOCIAC|P|N",
                                    "ARG-9|CLU|ASO|CBA|ARG"}));
    EXPECT_EQ(documentsAsked(server),
              QList<QByteArray>({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(sqlRows("SELECT count(*) FROM Club"), QStringList{"0"}) << "no reference row made";

    // No server: every athlete tries, none is updated.
    useService(QStringLiteral("http://127.0.0.1:%1/").arg(LocalHttpServer::closedPort()));
    // Taken after the first run, so the codes that run stored must also survive a run that reaches
    // no server.
    const QStringList before = codes();
    TeamCodeImport again(walk);
    QSignalSpy doneAgain(&again, &TeamCodeImport::athleteDone);
    QSignalSpy finishedAgain(&again, &TeamCodeImport::finished);
    again.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finishedAgain.size() == 1; }, 10000));
    EXPECT_EQ(finishedAgain[0][0].toInt(), 0);
    ASSERT_EQ(doneAgain.size(), 9);
    for (const QList<QVariant>& d : doneAgain)
        EXPECT_EQ(d[2].toString(), athletes::kNoConnection);
    EXPECT_EQ(codes(), before);
}

TEST_F(LicenceTeamCodesTest, MainWindowAsksTheTypedFederationInNumberOrder)
{
    // Stored out of number order on purpose. The empty, blank and NULL documents and the athlete
    // of ROS must drop out. Document 20 has no answer prepared, so it gets an empty body and
    // counts as not updated.
    athlete("ARG-30", "30");
    athlete("ARG-10", "10");
    athlete("ARG-20", "20", "cba"); // the federation compared as the database compares codes
    athlete("ARG-E", "");
    athlete("ARG-B", "  ");
    athlete("ARG-N", QVariant());
    athlete("ARG-05", "05", "ROS");
    answers["30"] = "ok|NC|NA|CBA|ARG";
    answers["10"] = "falla|Dni inexistente";
    LocalHttpServer server(service());
    useService(server.baseUrl());
    shell::FormMenWindow men;
    men.load();
    ASSERT_TRUE(men.cmdinfoatllic->isEnabled());

    // The federation box is still empty, so the click must end in a message before anything is
    // asked.
    men.cmdinfoatllic->click();
    EXPECT_EQ(men.men2(), shown(maintenance::kEnterProvincialFederation));
    EXPECT_TRUE(server.targets().isEmpty());

    const QStringList before = codes();
    men.TxtFedProv->setText("CBA");
    men.cmdinfoatllic->click();
    EXPECT_FALSE(men.cmdinfoatllic->isEnabled()) << "one run at a time";
    ASSERT_TRUE(QTest::qWaitFor([&men] { return men.cmdinfoatllic->isEnabled(); }, 10000));
    EXPECT_EQ(documentsAsked(server), QList<QByteArray>({"10", "20", "30"}));
    // The one updated is 30; the two others are 10, which the service refuses, and 20, whose
    // answer is empty.
    EXPECT_EQ(men.men2(), shown("Datos Actualizados: 1 Sin Actualizar: 2"));
    QStringList after = before;
    after.replace(before.indexOf("ARG-30|CLU|ASO|CBA|ARG"), "ARG-30|NC|NA|CBA|ARG");
    EXPECT_EQ(codes(), after);
}

TEST_F(LicenceTeamCodesTest, ASilentServiceNeverHoldsTheMainWindow)
{
    athlete("ARG-1", "1");
    LocalHttpServer silent([](const QByteArray&) { return LocalHttpServer::Reply{200, {}, true}; });
    useService(silent.baseUrl());
    shell::FormMenWindow men;
    men.load();
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(5);

    men.TxtFedProv->setText("CBA");
    men.cmdinfoatllic->click(); // returns at once, the question under way
    EXPECT_FALSE(men.cmdinfoatllic->isEnabled());
    // Five ticks of 5 ms need about 25 ms. The limit of 900 ms stays under the total timeout of
    // 1000 ms from SetUp, so the button can still be off when it is looked at next.
    EXPECT_TRUE(QTest::qWaitFor([&ticks] { return ticks >= 5; }, 900))
        << "the event loop keeps turning while the service is silent";
    EXPECT_FALSE(men.cmdinfoatllic->isEnabled()) << "the question still waits";
    // No answer ever arrives, so it is the timeout that ends the run, and the athlete counts as
    // not updated.
    ASSERT_TRUE(QTest::qWaitFor([&men] { return men.cmdinfoatllic->isEnabled(); }, 10000));
    EXPECT_EQ(men.men2(), shown("Datos Actualizados: 0 Sin Actualizar: 1"));
}

TEST_F(LicenceTeamCodesTest, TournamentWindowAsksEachEnteredAthleteOnce)
{
    insertTournament(kCopa, "Copa", "Nacional", "01/03/2026");
    insertTournament(kTrofeo, "Trofeo", "Nacional", "01/03/2026");
    athlete("ARG-1", "1");
    athlete("ARG-2", "2");
    athlete("ARG-3", QVariant()); // entered, but without a number
    athlete("ARG-4", "4");        // entered in the other tournament only
    // ARG-1 is entered in three events of different tables, and once more in the relay below in
    // small letters: still a single question.
    for (const char* table : {"salto_tor_atl", "marcha_tor_atl", "lanzamiento_tor_atl"})
        exec(QStringLiteral("INSERT INTO %1 (id_pru, id_atl, id_tor) VALUES (?, ?, ?)").arg(table),
             {kCopa + "-" + table, "ARG-1", kCopa});
    exec("INSERT INTO salto_tor_atl (id_pru, id_atl, id_tor) VALUES ('x', 'ARG-3', ?)", {kCopa});
    exec("INSERT INTO salto_tor_atl (id_pru, id_atl, id_tor) VALUES ('y', 'ARG-4', ?)", {kTrofeo});
    // 'SIN-9' has no athlete row and must be passed over. ARG-2 appears only as the seventh
    // member, so a walk that stopped at the first four would miss it.
    exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_2, id_atl_7) "
         "VALUES ('p', ?, 'arg-1', 'SIN-9', 'ARG-2')",
         {kCopa});
    answers["1"] = "ok|NC|NA|NP|NN";
    answers["2"] = "falla|Sin licencia";
    LocalHttpServer server(service());
    useService(server.baseUrl());
    shell::FormMenWindow men;
    men.load();

    tournaments::FormTor& window = tournaments::formTor();
    window.levelListing("Nacional");
    // The order of the two tournaments in the listing is not taken for granted: the test steps
    // forward at most twice until kCopa is the current one.
    for (int i = 0; i < 2 && tournaments::currentTournament().id_tor != kCopa; ++i)
        window.CmdSiguiente->trigger();
    ASSERT_EQ(tournaments::currentTournament().id_tor, kCopa);
    ASSERT_TRUE(window.cmd_update_datos_atletas->isEnabled());

    answerNext();
    window.cmd_update_datos_atletas->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !messages.isEmpty(); }, 10000));
    EXPECT_EQ(messages, QStringList{shown(maintenance::kAthletesProcessed)});
    // Unlike the federation's run, which leaves its summary there, this one ends with the main
    // window's line empty.
    EXPECT_EQ(men.men2(), "");
    EXPECT_TRUE(window.cmd_update_datos_atletas->isEnabled());
    QList<QByteArray> asked = documentsAsked(server);
    // Sorted because the order of the questions is no part of what this test fixes, only that each
    // document is asked once.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, QList<QByteArray>({"1", "2"}));
    EXPECT_EQ(codes(), QStringList({"ARG-1|NC|NA|NP|NN", "ARG-2|CLU|ASO|CBA|ARG",
                                    "ARG-3|CLU|ASO|CBA|ARG", "ARG-4|CLU|ASO|CBA|ARG"}));
    // The window comes from formTor() and is no local of the test, so it is unloaded by hand
    // before the next test.
    tournaments::unloadFormTor();
}

// federationProgress shows the service's own text; here a flag picks one of two words. The space
// after "Fallo " belongs to the text.
TEST(LicenceTeamCodesTexts, TheTournamentWindowShowsOnlyOkOrFallo)
{
    EXPECT_EQ(maintenance::tournamentProgress(2, 5, "30111222", true).spanish(),
              "2/5 - Actualizando atleta DNI: 30111222: ok");
    EXPECT_EQ(maintenance::tournamentProgress(3, 5, "30111222", false).spanish(),
              "3/5 - Actualizando atleta DNI: 30111222: Fallo ");
    EXPECT_EQ(maintenance::federationSummary(0, 0).spanish(),
              "Datos Actualizados: 0 Sin Actualizar: 0");
}
