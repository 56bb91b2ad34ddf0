// A file this program sends is always received: one installation's data made through every
// writer that stores more than a window lets a person type (the synchronised register, the
// licence codes, the title case, the results grid's remark, the record line, the programme,
// a relay of eight members, imported rows at their limits) goes out with "Enviar" and in with
// "Recibir" on a second base folder, row for row.
#include "TournamentRows.h"
#include "athletes/FormAtle.h"
#include "athletes/LicenceBulkUpdate.h"
#include "athletes/Register.h"
#include "entries/EntryService.h"
#include "entries/EventKey.h"
#include "entries/RelayTeams.h"
#include "exchange/ExchangeFile.h"
#include "maintenance/LicenceTeamCodes.h"
#include "maintenance/Register.h"
#include "maintenance/SheetSynchronisation.h"
#include "maintenance/TitleCaseConversion.h"
#include "platform/db/Database.h"
#include "platform/ui/TypingLimit.h"
#include "results/EventConditions.h"
#include "results/EventRecord.h"
#include "shell/FormAyu.h"
#include "shell/Settings.h"
#include "spreadsheets/ImportAthletes.h"
#include "support/LocalHttpServer.h"
#include "support/SqlRows.h"
#include "tournaments/TournamentFixture.h"
#include "tournaments/TournamentRules.h"

#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QUrlQuery>
#include <mutex>

namespace {

using testing_support::sqlRows;

// A name of `length` characters, unique by its first letter.
QString longName(QChar first, int length)
{
    return first + QString(length - 1, u'a');
}

class SendReceiveBoundsTest : public testing_support::TournamentTest {
protected:
    void SetUp() override
    {
        TournamentTest::SetUp();
        maintenance::registerWindows();
    }

    tournaments::Tournament tournament() const
    {
        tournaments::Tournament t;
        t.exists = true;
        t.nombre = QString(40, u'N'); // every box at its limit
        t.lugar = QString(12, u'L');
        t.pais = "ARG";
        t.inicio = "10/03/2026";
        t.fin = "12/03/2026";
        t.organiza = QString(38, u'O');
        t.fiscaliza = QString(38, u'F');
        t.tipo_nivel = "Nacional";
        t.tipo_equipo = "Club";
        t.controlpista = "Electronico";
        t.web = QString(50, u'w');
        t.email = QString(50, u'e');
        t.archivo = QString(50, u'a');
        t.mayores = true;
        t.id_tor = tournaments::buildTournamentKey(t);
        return t;
    }

    static entries::EntryRequest entry(const tournaments::Tournament& t, const QString& event)
    {
        entries::EntryRequest r;
        entries::fillFromTournament(r, t);
        r.event = {t.id_tor, "Mayores", "M", event, "Electronico", true};
        r.age = "30";
        r.sex = "M";
        r.mark = "10.50";
        return r;
    }
    static void enter(const entries::EntryRequest& r)
    {
        const entries::EntryOutcome out = entries::recordEntry(r);
        ASSERT_TRUE(out.written()) << shell::spanishTexts(out.notices).join('\n').toStdString();
    }

    // Every row the file carries of the tournament: its own, its events, its entries, and
    // the athletes entered in it (relay members five to eight are not sent).
    static QStringList sentRows(const QString& key)
    {
        QStringList rows = testing_support::tournamentRows(key);
        QStringList entered;
        for (const QString& t : tournaments::entryTables())
            entered << (t == "posta_tor_atl"
                            ? QStringLiteral("SELECT id_atl_1 FROM posta_tor_atl UNION SELECT "
                                             "id_atl_2 FROM posta_tor_atl UNION SELECT id_atl_3 "
                                             "FROM posta_tor_atl UNION SELECT id_atl_4 FROM "
                                             "posta_tor_atl")
                            : QStringLiteral("SELECT id_atl FROM %1").arg(t));
        for (const QString& r : sqlRows("SELECT * FROM atleta WHERE id_atl IN (" +
                                        entered.join(" UNION ") + ") ORDER BY id_atl"))
            rows << "atleta:" + r;
        return rows;
    }

    // "Enviar" the tournament, then "Recibir" it on another installation: every row it
    // carries (more than `rows`) arrives as sent.
    void sendAndReceive(const QString& idTor, qsizetype rows)
    {
        QTemporaryDir outside;
        const QString file = outside.filePath("envio.db");
        exchange::SendChoice choice;
        choice.mode = exchange::SendChoice::ByTournament;
        choice.idTor = idTor;
        const exchange::CopyOutcome built = exchange::buildExchangeFile(choice, file);
        ASSERT_TRUE(built.ok) << built.error.toStdString();
        exec("UPDATE torneo SET vivo = 'S'"); // as the file carries it
        const QStringList sent = sentRows(idTor);
        ASSERT_GT(sent.size(), rows);

        QTemporaryDir second;
        platform::Database::close();
        testing_support::freshShellState(second.path() + '/');
        shell::FormMen().loaded = true;
        QString error;
        ASSERT_TRUE(platform::Database::open(second.filePath("base_competencia.db"), &error))
            << error.toStdString();
        int lists = 0;
        seams.answerApart = [&](QDialog& d) -> std::optional<int> {
            if (dynamic_cast<shell::FormAyu*>(&d)) {
                ++lists;
                return QDialog::Accepted;
            }
            if (auto* box = dynamic_cast<shell::FormAten*>(&d)) {
                messages << box->men();
                box->CmdAceMen->trigger();
                return box->result();
            }
            return std::nullopt;
        };
        seams.fileAnswers.push_back(file);
        messages.clear();
        shell::menuAction(QStringLiteral("rec"))();
        EXPECT_EQ(lists, 2);
        ASSERT_EQ(messages.size(), 2);
        EXPECT_EQ(messages[1].section(u'\n', 0, 0),
                  shown("Los Datos se han recibido correctamente"));
        EXPECT_EQ(sentRows(idTor), sent);
        seams.answerApart = {};
    }
};

} // namespace

TEST_F(SendReceiveBoundsTest, WhatEveryWriterStoresIsReceivedWholeByAnotherInstallation)
{
    tournaments::Tournament t = tournament();
    QString error;
    // A programme of 1,500 lines, as a masters meeting's reaches 50,000 characters.
    QString programme = entries::programmeHeader(t.nombre);
    for (int line = 0; line < 1500; ++line)
        programme += entries::Lin_Pru_Tor({t.id_tor, QStringLiteral("M%1").arg(35 + line % 60), "M",
                                           QStringLiteral("Prueba de veteranos %1").arg(line),
                                           "Electronico", true});
    t.Pruebas = programme;
    ASSERT_GT(programme.size(), 50000);
    ASSERT_TRUE(tournaments::writeTournament(t, nullptr, &error)) << error.toStdString();

    // "Sincronizar atletas": a register's name of 52 characters and club code of 7, and the
    // eight members of a relay with names of 52.
    const QString name52 =
        QString::fromUtf8("Fernández de la Peña y Ocampo, Maximiliano Sebastián");
    std::vector<maintenance::SyncRow> register_;
    const maintenance::SyncLayout& layout =
        maintenance::syncLayout(maintenance::SyncTable::Athletes);
    const auto syncRow = [&](const QString& key, const QString& name, const QString& club) {
        maintenance::SyncRow row{int(register_.size()) + 2, key, {}, name};
        const QHash<QString, QString> cells{{"nombre", name},
                                            {"Club", club},
                                            {"asociacion", "ASR"},
                                            {"federacionpro", "FSF"},
                                            {"federacionnac", "ARG"},
                                            {"pais", "ARG"},
                                            {"sexo", "M"},
                                            {QString::fromUtf8("Año"), "1990"},
                                            {"Num_dni", key.mid(4)}};
        for (const maintenance::SyncColumn& c : layout.columns)
            row.values << cells.value(c.field, QStringLiteral(""));
        register_.push_back(row);
    };
    syncRow("ARG-52", name52, "CLUBSUR");
    for (int m = 0; m < 8; ++m)
        syncRow(QStringLiteral("ARG-R%1").arg(m + 1), longName(QChar(u'A' + m), 52), "RELEVOS");
    // A name of 38 capitals that the title case converts.
    syncRow("ARG-38", QString::fromUtf8("ÁLVAREZ DE TOLEDO Y PIMENTEL, ANA JOSÉ"), "TITULO");
    ASSERT_EQ(register_.back().values.first().size(), 38);
    const maintenance::SyncOutcome synced = maintenance::synchroniseRows(register_, layout);
    ASSERT_EQ(synced.written, 10) << synced.firstProblem.toStdString();
    ASSERT_TRUE(maintenance::convertToTitleCase({}, &error)) << error.toStdString();
    // The licence service's codes, longer than the athletes window takes.
    ASSERT_TRUE(
        maintenance::storeTeamCodes("ARG-38", {"CLUBLIC", "ASOCLIC", "FEDPLIC", "FEDNLIC"}, &error))
        << error.toStdString();
    // An imported row at the athletes window's limits: name 35, document 20, codes 5.
    const spreadsheets::AddedAthlete imported =
        spreadsheets::addImportedAthlete({QString(35, u'I'), QString(20, u'9'), "01", "02", "1990",
                                          "CLUBI", "ASOCI", "FEDPI", "ARG", "ARG"},
                                         "M", QDate(2026, 3, 1));
    ASSERT_TRUE(imported.added()) << imported.problem.toStdString();

    // Entries: the register's athletes in the 100, the imported one with the entries boxes'
    // codes and remark at their limits, and the relay of eight.
    for (const QString& key : {QStringLiteral("ARG-52"), QStringLiteral("ARG-38"), imported.key}) {
        entries::EntryRequest r = entry(t, "100");
        r.athleteKey = key;
        r.name = sqlRows("SELECT nombre FROM atleta WHERE id_atl = ?", {key}).value(0);
        r.bib = key == imported.key ? "9999" : QString();
        if (key == imported.key) {
            r.club = "CLUB007";
            r.asociacion = "ASOC007";
            r.federacionpro = "FEDP007";
            r.federacionnac = "FEDN007";
            r.remark = "OBSERV7";
        }
        enter(r);
    }
    entries::EntryRequest relay = entry(t, "Posta 4x100");
    relay.mark = "41.00";
    for (int m = 0; m < 8; ++m)
        relay.members[size_t(m)] = QStringLiteral("ARG-R%1").arg(m + 1);
    enter(relay);
    // The team's name, as the entries window rewrites it: "/" and each member's name.
    ASSERT_TRUE(
        entries::rewriteTeamNames(relay.event, entries::kContextEntries, entries::kFinalA, &error))
        << error.toStdString();
    const QString relayKey = sqlRows("SELECT id_pru FROM posta").value(0);
    const QString team = sqlRows("SELECT Nombre FROM posta_tor_atl").value(0);
    ASSERT_EQ(team.size(), 8 * 53);

    // The results grid's remark, free text longer than the entries box takes.
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET observacion = 'Descalificado' "
         "WHERE id_atl = 'ARG-52'");
    // The record line of a relay's team of eight into the sheet comment.
    results::EventConditions conditions;
    conditions.comment = results::recordLine("40.10", team, "FSF", "12/04/2025");
    ASSERT_EQ(results::storeEventConditions("Posta", relayKey, conditions, nullptr, &error),
              results::ConditionsStored::Written)
        << error.toStdString();
    EXPECT_EQ(platform::characterCount(*conditions.comment), 255);

    sendAndReceive(t.id_tor, 12);
}

// The licence service's answers are stored only where every installation receives them:
// an address at the stored bound goes in by the bulk update and by the fill-in of the
// athletes window with "Guardar", one over it by neither, and the tournament of these
// athletes is received whole.
TEST_F(SendReceiveBoundsTest, WhatTheLicenceServiceBringsIsReceivedWhole)
{
    const auto answer = [](const QByteArray& name, const QByteArray& address) {
        return "cargar_info|" + name + "|M|07|03|1990|ARG|DNI|CLUBLICENCIA|ASO|FP|" + address +
               "|4444|" + QByteArray(255, 'm') + "|Rosario|2000|Santa Fe|Rosario|38|S|M|170|60|";
    };
    std::mutex mutex;
    QHash<QByteArray, QByteArray> answers{
        {"1", answer("UNO", QByteArray(255, 'a'))},
        {"2", answer("DOS", QByteArray(300, 'a'))},
        {"3", answer("TRES", QByteArray(300, 'a'))},
    };
    testing_support::LocalHttpServer server([&](const QByteArray& target) {
        std::lock_guard lock(mutex);
        return testing_support::LocalHttpServer::Reply{
            200,
            answers.value(
                QUrlQuery(QUrl::fromEncoded("http://x" + target)).queryItemValue("dni").toUtf8())};
    });
    shell::setSetting("licencias/url", server.baseUrl());

    tournaments::Tournament t = tournament();
    QString error;
    ASSERT_TRUE(tournaments::writeTournament(t, nullptr, &error)) << error.toStdString();
    for (const char* document : {"1", "2", "3"}) {
        const QString key = QStringLiteral("ARG-") + document;
        exec("INSERT INTO atleta (id_atl, nombre, sexo, \"Año\", pais, Num_dni, Tipo_dni, Club, "
             "asociacion, federacionpro, federacionnac) "
             "VALUES (?, ?, 'M', '1990', 'ARG', ?, 'DNI', 'CLU', 'ASO', 'FP', 'ARG')",
             {key, QStringLiteral("Atleta ") + document, document});
        entries::EntryRequest r = entry(t, "100");
        r.athleteKey = key;
        r.name = QStringLiteral("Atleta ") + document;
        enter(r);
    }

    athletes::LicenceBulkUpdate bulk({{"ARG-1", "1", "Atleta 1"}, {"ARG-2", "2", "Atleta 2"}});
    QSignalSpy finished(&bulk, &athletes::LicenceBulkUpdate::finished);
    bulk.start();
    ASSERT_TRUE(QTest::qWaitFor([&finished] { return finished.size() == 1; }, 10000));

    // The athletes window: the fill-in refuses the answer over the bound, then takes it at
    // the bound; "Guardar" after each.
    shell::FormMen().AuxAtl = 10;
    athletes::FormAtle& w = athletes::formAtle();
    w.Rut_Carg_FormAtle();
    w.txtBus->setText("3");
    w.CmdBus_Click();
    ASSERT_EQ(w.boxText(athletes::BoxKey), "ARG-3");
    for (const int address : {300, 255}) {
        {
            std::lock_guard lock(mutex);
            answers["3"] = answer("TRES", QByteArray(address, 'a'));
        }
        w.CmdMod->trigger();
        w.CmdDniAut->click();
        ASSERT_TRUE(QTest::qWaitFor([&w] { return !w.licenceCallsPending(); }, 10000));
        answerNext();
        w.CmdGua->trigger();
    }
    athletes::unloadFormAtle();
    EXPECT_EQ(sqlRows("SELECT id_atl, nombre, length(direccion), Club FROM atleta "
                      "ORDER BY id_atl"),
              QStringList({"ARG-1|Uno|255|CLUBLICENCIA", "ARG-2|Atleta 2|<null>|CLU",
                           "ARG-3|Tres|255|CLUBLICENCIA"}));

    // The tournament, its event, the three entries and their athletes.
    sendAndReceive(t.id_tor, 7);
}
