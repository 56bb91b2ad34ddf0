// The entries workbook "Crear .XLS de inscripciones" writes, received by "Recibir
// Inscripciones .XLS" at another installation: combined events come back through their
// own rows only (their sub-events' rows, named as the results window lists them, are
// passed over and counted apart), open events beside them stay, new athletes keep their
// long names and codes, and the combined entries received score as the originals.
#include "ImportFixture.h"

#include "combined/CombinedTotals.h"
#include "combined/SubEventScoring.h"
#include "entries/EntryTables.h"
#include "platform/db/Database.h"
#include "platform/workbook/WorkbookReader.h"
#include "signin/SignedIn.h"
#include "spreadsheets/CombinedRows.h"

#include <QRegularExpression>
#include <QTemporaryDir>

using namespace spreadsheets_test;
using entries::FormIns;
using testing_support::T2;

namespace {

// The program on another installation's base while the object lives, on the test's own
// base again afterwards.
class AnotherBase {
public:
    explicit AnotherBase(QString home) : m_home(std::move(home))
    {
        switchTo(m_folder.path() + u'/' + platform::files::kDatabase);
    }
    ~AnotherBase() { switchTo(m_home); }
    AnotherBase(const AnotherBase&) = delete;
    AnotherBase& operator=(const AnotherBase&) = delete;

private:
    static void switchTo(const QString& file)
    {
        athletes::unloadFormAtle();
        platform::Database::close();
        QString error;
        EXPECT_TRUE(platform::Database::open(file, &error)) << error.toStdString();
    }

    QString m_home;
    QTemporaryDir m_folder;
};

class EntriesRoundTrip : public ImportTest {
protected:
    // A registered athlete with his own team codes, his country's code as his national
    // federation.
    static void athlete(const QString& document, const QString& name, const QString& sex,
                        const QString& year, const QStringList& codes)
    {
        exec("INSERT INTO atleta (id_atl, nombre, sexo, Dia, Mes, \"Año\", pais, Num_dni, "
             "Tipo_dni, Club, asociacion, federacionpro, federacionnac) "
             "VALUES (?, ?, ?, '01', '02', ?, 'ARG', ?, 'DNI', ?, ?, ?, 'ARG')",
             {"ARG-" + document, name, sex, year, document, codes[0], codes[1], codes[2]});
    }

    // Every entry of the tournament, its key without the tournament, in every entry table.
    static QStringList entriesOf(const QString& tournament)
    {
        QStringList all;
        for (const QString& table : entries::athleteEntryTables())
            all << rows(QStringLiteral("SELECT '%1', substr(id_pru, length(?) + 2), id_atl, "
                                       "numero, mejor_marca, Club, asociacion, federacionpro, "
                                       "federacionnac, observacion FROM %1 WHERE id_tor = ?")
                            .arg(table),
                        {tournament, tournament});
        all << rows("SELECT id_pru FROM posta_tor_atl WHERE id_tor = ?", {tournament});
        all.sort();
        return all;
    }

    // The tournament's event rows, keys without the tournament, and its programme's lines.
    static QStringList eventsOf(const QString& tournament)
    {
        QStringList all;
        for (const char* table :
             {"velocidad_medio_fondo_fondo", "obstaculo", "salto", "lanzamiento", "marcha"})
            all << rows(QStringLiteral("SELECT '%1', substr(id_pru, length(?) + 2), nombre, "
                                       "combinada, categoria FROM %1 WHERE "
                                       "substr(id_pru, 1, length(?) + 1) = ? || '-'")
                            .arg(QString::fromLatin1(table)),
                        {tournament, tournament, tournament});
        all << value("SELECT Prueba_del_Torneo FROM torneo WHERE id_tor = ?", {tournament})
                   .toString()
                   .split("\r\n");
        all.sort();
        return all;
    }

    // The athletes of the entries, as the register holds them.
    static QStringList athletesOf(const QString& tournament)
    {
        return rows("SELECT id_atl, nombre, sexo, Dia, Mes, \"Año\", pais, Num_dni, Tipo_dni, "
                    "Club, asociacion, federacionpro, federacionnac FROM atleta WHERE id_atl IN "
                    "(SELECT id_atl FROM combinadas_tor_atl WHERE id_tor = ? UNION SELECT id_atl "
                    "FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_tor = ?) ORDER BY id_atl",
                    {tournament, tournament});
    }

    // The next step: every sub-event entry of the tournament given its sub-event's mark
    // and scored as the results grid scores it, then the combined totals, each with its
    // combined key without the tournament and its athlete.
    static QStringList scoredTotals(const QString& tournament)
    {
        static const QHash<QString, QString> marks{
            {"100", "11.02"},     {"200", "24.80"},     {"400", "49.90"},     {"800", "2.14.50"},
            {"1500", "4.35.20"},  {"100 C/V", "14.10"}, {"110 C/V", "15.20"}, {"Largo", "6.05"},
            {"Alto", "1.78"},     {"Garrocha", "4.40"}, {"Bala", "13.20"},    {"Disco", "41.30"},
            {"Jabalina", "48.60"}};
        const struct {
            const char* table;
            const char* timing;
        } groups[] = {{"velocidad_medio_fondo_fondo", "P.crono"},
                      {"obstaculo", "P.crono"},
                      {"salto", "''"},
                      {"lanzamiento", "''"}};
        for (const auto& g : groups) {
            const QString table = QString::fromLatin1(g.table);
            const QStringList subEvents = rows(
                QStringLiteral("SELECT PTA.rowid, P.combinada || '-' || P.nombre, A.sexo, "
                               "P.categoria, %2 FROM %1_tor_atl PTA, %1 P, atleta A WHERE "
                               "P.id_pru = PTA.id_pru AND A.id_atl = PTA.id_atl AND PTA.id_tor = "
                               "? AND P.combinada <> ''")
                    .arg(table, QString::fromLatin1(g.timing)),
                {tournament});
            for (const QString& row : subEvents) {
                const QStringList v = row.split(u'|');
                const QString mark = marks.value(v[1].section(u'-', 1));
                const combined::SubEventContext context{v[1], v[2], v[3], v[4], "Copa", false};
                const std::optional<QString> points =
                    combined::scoreSubEvent(context, mark, combined::installedPointsTables());
                EXPECT_TRUE(points && !points->trimmed().isEmpty()) << row.toStdString();
                exec(QStringLiteral("UPDATE %1_tor_atl SET marca = ?, puntos = ? WHERE rowid = ?")
                         .arg(table),
                     {mark, points.value_or(QString()), v[0]});
            }
        }
        for (const QString& key :
             rows("SELECT id_pru FROM combinadas_tor_atl WHERE id_tor = ?", {tournament})) {
            QString error;
            EXPECT_TRUE(combined::Rut_Tot_Pun_Com(key, &error)) << error.toStdString();
        }
        return rows("SELECT substr(id_pru, length(?) + 2), id_atl, marca FROM combinadas_tor_atl "
                    "WHERE id_tor = ? ORDER BY id_pru, id_atl",
                    {tournament, tournament});
    }

    // The entries workbook of the tournament "Copa" of the first installation (`copa`
    // changes it), written once the received `entries` have been entered there, every one
    // of them, and `then` has run.
    QString exportedAfter(const QList<QStringList>& entries,
                          const std::function<void(tournaments::Tournament&)>& copa = {},
                          const std::function<void()>& then = {})
    {
        tournaments::Tournament t = meeting();
        if (copa)
            copa(t);
        FormIns w;
        w.load(t);
        receive(w.CmdRecIns, workbook(entries));
        EXPECT_EQ(messages, QStringList{closing(int(entries.size()), 0)});
        messages.clear();
        if (then)
            then();
        return exportedEntries(w);
    }

    // The workbook at `path` as an earlier version wrote it: each sub-event's row named by
    // the sub-event alone ("Alto" for "Heptathlon-Alto").
    QString plainlyNamed(const QString& path)
    {
        QString error;
        std::optional<platform::workbook::Sheet> sheet =
            platform::workbook::readWorkbook(path, &error);
        EXPECT_TRUE(sheet) << error.toStdString();
        if (!sheet)
            return {};
        int renamed = 0;
        for (qint32 row = 2; !sheet->text(row, 4).isEmpty(); ++row) {
            const QString event = sheet->text(row, 3);
            if (const auto combined = spreadsheets::composedCombinedEvent(event)) {
                sheet->setText(row, 3, event.mid(combined->size() + 1));
                ++renamed;
            }
        }
        EXPECT_GT(renamed, 0);
        const QString plain = db.baseFolder() + "anterior.xlsx";
        EXPECT_TRUE(platform::workbook::writeWorkbook(plain, *sheet, &error))
            << error.toStdString();
        return plain;
    }

    // "Recibir Inscripciones .XLS" of the tournament "Trofeo" of the base in use; row 2 is
    // entered when the user is asked about it.
    void receivedByTrofeo(const QString& path)
    {
        insertTournament(T2, "Trofeo", "Nacional", "01/03/2026", "ROS", "PRUEBAS DEL TORNEO \r\n");
        FormIns w;
        w.load(trofeo(meeting()));
        acceptQuestions = true;
        receive(w.CmdRecIns, path);
    }

    // The row of an athlete of the register as a secretary types it: his own team codes.
    static QStringList entryRow(const QString& sex, const QString& event, const QString& name,
                                const QString& document, const QString& year, const QString& mark,
                                const QString& bib, const QStringList& codes)
    {
        return sheetRow("Mayores", sex, event, name, document, year, mark, bib,
                        codes + QStringList{"ARG"});
    }
};

} // namespace

TEST_F(EntriesRoundTrip, TheProgramsOwnWorkbookBringsBackTheSameEntriesAtAnotherInstallation)
{
    const QString longName = "Fernandez Gutierrez De La Torre Martinez Un Decatlon";
    ASSERT_EQ(longName.size(), 52);
    const QStringList longCodes{"CLUBROSARIO", "ATLBA0012", "FEDPROVMZA12"};
    const QStringList codes{"CLA", "ASOMZA", "FPA"};
    athlete("101", "Hepta Uno", "F", "1998", codes);
    athlete("102", "Hepta Dos", "F", "1999", codes);
    athlete("201", longName, "M", "1995", longCodes);
    athlete("202", "Deca Dos", "M", "1996", codes);
    athlete("301", "Velo Tres", "M", "1997", longCodes);
    athlete("302", "Velo Cuatro", "M", "1997", codes);

    // The first installation: a heptathlete in the open long jump too, a decathlete of the
    // long name and codes in the open 100 too, athletes without a seed.
    const QString exported = exportedAfter({
        entryRow("F", "Heptathlon", "Hepta Uno", "101", "1998", "5800", "11", codes),
        entryRow("F", "Largo", "Hepta Uno", "101", "1998", "6.10", "11", codes),
        entryRow("F", "Heptathlon", "Hepta Dos", "102", "1999", "", "12", codes),
        entryRow("M", "Decathlon", longName, "201", "1995", "7800", "21", longCodes),
        entryRow("M", "100", longName, "201", "1995", "10.90", "21", longCodes),
        entryRow("M", "Decathlon", "Deca Dos", "202", "1996", "7100", "22", codes),
        entryRow("M", "100", "Velo Tres", "301", "1997", "10.40", "31", longCodes),
        entryRow("M", "100", "Velo Cuatro", "302", "1997", "", "32", codes),
    });
    const QStringList entered = entriesOf(T);
    ASSERT_EQ(entered.filter("Decathlon-").size(), 20) << "ten sub-events each";
    ASSERT_EQ(entered.filter("Heptathlon-").size(), 14) << "seven sub-events each";
    const QStringList events = eventsOf(T);
    const QStringList athletes = athletesOf(T);
    const QStringList totals = scoredTotals(T);

    AnotherBase other(db.databaseFile());
    receivedByTrofeo(exported);
    EXPECT_EQ(questions, QStringList{}) << "row 2, a sub-event's row, passed over unasked";
    EXPECT_EQ(messages, QStringList{closing(8, 0) + u'\n' +
                                    shell::messageText(QString::fromUtf8(kSubEventsKey), {"34"})})
        << "the 34 sub-events' rows counted apart, never entered as open events";
    EXPECT_EQ(entriesOf(T2), entered) << "the same entries and no more";
    EXPECT_EQ(eventsOf(T2), events) << "the programme has grown by no open event";
    EXPECT_EQ(athletesOf(T2), athletes) << "the new athletes' names and codes whole";
    EXPECT_EQ(scoredTotals(T2), totals) << "the combined entries score as the originals";
}

// The workbook of an earlier version, or of a program keeping the plain layout, names each
// sub-event's row by the open event's name with an empty seed cell, before the athlete's
// combined row: read whole first, those rows bring back the combined entries alone, as the
// composed names do, and an open entry of the same event beside them, seeded, markless or
// without a seed, is entered as it was.
TEST_F(EntriesRoundTrip, AnEarlierVersionsPlainSubEventRowsBringBackTheSameEntries)
{
    const QStringList codes{"CLA", "ASOMZA", "FPA"};
    athlete("101", "Hepta Uno", "F", "1998", codes);
    athlete("102", "Hepta Dos", "F", "1999", codes);
    athlete("103", "Hepta Tres", "F", "1997", codes);
    athlete("201", "Deca Uno", "M", "1995", codes);
    const QString composed = exportedAfter(
        {
            entryRow("F", "Heptathlon", "Hepta Uno", "101", "1998", "5800", "11", codes),
            entryRow("F", "Largo", "Hepta Uno", "101", "1998", "", "11", codes), // "0.00"
            entryRow("F", "Heptathlon", "Hepta Dos", "102", "1999", "", "12", codes),
            entryRow("F", "Alto", "Hepta Dos", "102", "1999", "1.75", "12", codes),
            entryRow("M", "Decathlon", "Deca Uno", "201", "1995", "7800", "21", codes),
            entryRow("M", "Largo", "Deca Uno", "201", "1995", "7.10", "21", codes),
            entryRow("F", "Heptathlon", "Hepta Tres", "103", "1997", "5500", "13", codes),
            entryRow("F", "Alto", "Hepta Tres", "103", "1997", "1.70", "13", codes),
        },
        {}, [] {
            // Her open high jump without a seed, as a results import leaves it: its row's
            // seed cell is as empty as her heptathlon high jump's.
            exec("UPDATE salto_tor_atl SET mejor_marca = NULL WHERE id_atl = 'ARG-103' AND "
                 "instr(id_pru, 'thlon') = 0");
        });
    const QString plain = plainlyNamed(composed);

    // 4 combined rows and 4 open ones entered, 31 sub-events' rows apart.
    const QString notice = closingApart(8, 0, 31);
    QStringList entered, events;
    {
        AnotherBase other(db.databaseFile());
        receivedByTrofeo(composed);
        EXPECT_EQ(messages, QStringList{notice});
        entered = entriesOf(T2);
        events = eventsOf(T2);
    }
    ASSERT_EQ(entered.filter("thlon-").size(), 31);
    EXPECT_EQ(entered.filter("-F-Alto-Final_A|").size(), 2) << "both open high jumps";
    messages.clear();

    AnotherBase other(db.databaseFile());
    receivedByTrofeo(plain);
    EXPECT_EQ(questions, QStringList{}) << "row 2, a sub-event's row, passed over unasked";
    EXPECT_EQ(messages, QStringList{notice});
    EXPECT_EQ(entriesOf(T2), entered);
    EXPECT_EQ(eventsOf(T2), events) << "no open event added to the programme";
}

// One youth pentathlon writes its sub-events without a category: their rows carry the
// pentathlete's category, since an empty column 1 would end the list where it is received.
TEST_F(EntriesRoundTrip, AYouthPentathlonsSubEventRowsCarryHerCategory)
{
    signin::recordSignedIn("ADMINISTRADOR", "Administrador"); // who is offered this pentathlon
    const QStringList codes{"CLA", "ASOMZA", "FPA"};
    athlete("501", "Penta Joven", "F", "2009", codes);
    athlete("302", "Velo Cuatro", "M", "1997", codes);
    const QString exported = exportedAfter({
        sheetRow("U18", "F", "Pentathlon", "Penta Joven", "501", "2009", "3200", "51",
                 codes + QStringList{"ARG"}),
        entryRow("M", "100", "Velo Cuatro", "302", "1997", "10.90", "32", codes),
    });
    ASSERT_EQ(rows("SELECT nombre || '|' || ifnull(categoria, '<null>') FROM salto WHERE "
                   "combinada = 'Pentathlon' ORDER BY nombre"),
              (QStringList{"Alto|<null>", "Largo|<null>"}));
    const QStringList entered = entriesOf(T);

    QString error;
    const auto sheet = platform::workbook::readWorkbook(exported, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    QStringList categories;
    for (qint32 row = 2; !sheet->text(row, 4).isEmpty(); ++row)
        categories << sheet->text(row, 1) + u'|' + sheet->text(row, 3);
    categories.sort();
    EXPECT_EQ(categories, (QStringList{"Mayores|100", "U18|Pentathlon", "U18|Pentathlon-600",
                                       "U18|Pentathlon-80 C/V", "U18|Pentathlon-Alto",
                                       "U18|Pentathlon-Bala", "U18|Pentathlon-Largo"}));

    AnotherBase other(db.databaseFile());
    receivedByTrofeo(exported);
    questions.clear(); // row 2 may be the 100's
    EXPECT_EQ(messages.back(), closingApart(2, 0, 5)) << "the list read to its end";
    EXPECT_EQ(entriesOf(T2), entered);
}

TEST_F(EntriesRoundTrip, ANationalFederationCodeLongerThanACountryComesBackInItsOwnColumn)
{
    // A federation code as a synchronised register may hold it, longer than a country's:
    // the workbook writes it in column 15 only, the country in column 5, and the athlete
    // comes back under his own key.
    athlete("401", "Largo Codigo", "M", "1990", {"CLA", "ASO", "FPA"});
    exec("UPDATE atleta SET federacionnac = 'FEDARGENTINA' WHERE id_atl = 'ARG-401'");
    const QString exported =
        exportedAfter({sheetRow("Mayores", "M", "100", "Largo Codigo", "401", "1990", "10.90")});
    const QStringList athletes = athletesOf(T);

    AnotherBase other(db.databaseFile());
    receivedByTrofeo(exported);
    const QString second =
        shell::messageText(QString::fromUtf8(kSecondRowKey), {"Mayores - M - 100 - Largo Codigo"});
    EXPECT_EQ(questions, QStringList{second});
    questions.clear();
    EXPECT_EQ(messages, (QStringList{second, closing(1, 0)}));
    EXPECT_EQ(athletesOf(T2), athletes);
    EXPECT_EQ(rows("SELECT id_atl, federacionnac FROM velocidad_medio_fondo_fondo_tor_atl"),
              QStringList{"ARG-401|FEDARGENTINA"});
}

// Athletes without a seed in a tournament timed by hand, received at another installation
// by one timed electronically: each seed is the receiving timing's no mark, never a time
// made of the other's, beside the combined and open entries of the same athletes.
TEST_F(EntriesRoundTrip, MarklessSeedsTimedByHandComeBackAsTheElectronicTimingsNoMark)
{
    const QStringList codes{"CLA", "ASOMZA", "FPA"};
    athlete("101", "Hepta Uno", "F", "1998", codes);
    athlete("302", "Velo Cuatro", "M", "1997", codes);
    // The seeds of the entries of their own, sub-events' aside, as "athlete|event|seed".
    const auto seeds = [](const QString& tournament) {
        QStringList own;
        for (const QString& row : entriesOf(tournament)) {
            const QStringList v = row.split(u'|');
            if (v.size() > 4 && !v[1].contains(QStringLiteral("thlon-")))
                own << QStringList{v[2], v[1].section(u'-', 2, 2), v[4]}.join(u'|');
        }
        own.sort();
        return own;
    };
    const QString exported = exportedAfter(
        {
            entryRow("F", "Heptathlon", "Hepta Uno", "101", "1998", "", "11", codes),
            entryRow("F", "Largo", "Hepta Uno", "101", "1998", "", "11", codes),
            entryRow("F", "Marcha 20 km", "Hepta Uno", "101", "1998", "", "11", codes),
            entryRow("M", "100", "Velo Cuatro", "302", "1997", "", "32", codes),
            entryRow("M", "1500", "Velo Cuatro", "302", "1997", "", "32", codes),
        },
        [](tournaments::Tournament& t) { t.controlpista = "Manual"; });
    EXPECT_EQ(seeds(T), (QStringList{"ARG-101|Heptathlon|0000", "ARG-101|Largo|0.00",
                                     "ARG-101|Marcha 20 km|9.99.99.9", "ARG-302|100|99.9",
                                     "ARG-302|1500|9.99.9"}));

    AnotherBase other(db.databaseFile());
    receivedByTrofeo(exported);
    EXPECT_EQ(messages, QStringList{closing(5, 0) + u'\n' +
                                    shell::messageText(QString::fromUtf8(kSubEventsKey), {"7"})});
    EXPECT_EQ(seeds(T2), (QStringList{"ARG-101|Heptathlon|0000", "ARG-101|Largo|0.00",
                                      "ARG-101|Marcha 20 km|9.99.99.99", "ARG-302|100|99.99",
                                      "ARG-302|1500|9.99.99"}));
}

// A pentathlete of an indoor tournament received by an outdoor one, whose lists hold no
// pentathlon: her combined row is refused, and its sub-events' rows fall with it, each
// naming the refused row, whether named as the results window lists them or plainly with
// an empty seed cell as an earlier version names them; her open long jump is entered, and
// the programme gains no other open event.
TEST_F(EntriesRoundTrip, ACombinedRowTheReceivingTournamentRefusesTakesItsRowsWithIt)
{
    const QStringList codes{"CLA", "ASOMZA", "FPA"};
    athlete("101", "Penta Uno", "F", "1998", codes);
    const QString composed = exportedAfter(
        {
            entryRow("F", "Largo", "Penta Uno", "101", "1998", "6.10", "11", codes),
            entryRow("F", "Pentathlon", "Penta Uno", "101", "1998", "4300", "11", codes),
        },
        [](tournaments::Tournament& t) { t.pistaCubierta = true; });
    ASSERT_EQ(rows("SELECT nombre FROM combinadas_tor_atl"), QStringList{"Pentathlon"});
    const QString plain = plainlyNamed(composed);

    // The rows as the sheet holds them: the combined row's and its sub-events'.
    QString error;
    const auto sheet = platform::workbook::readWorkbook(composed, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    qint32 combinedRow = 0;
    QList<qint32> subEventRows;
    for (qint32 row = 2; !sheet->text(row, 4).isEmpty(); ++row) {
        if (sheet->text(row, 3) == "Pentathlon")
            combinedRow = row;
        else if (sheet->text(row, 3).startsWith("Pentathlon-"))
            subEventRows << row;
    }
    ASSERT_EQ(subEventRows.size(), 5);
    ASSERT_GT(combinedRow, subEventRows.back()) << "the sub-events' rows above it";
    QStringList expected{listNotice(kEventKey, combinedRow, 3)};
    for (const qint32 row : subEventRows)
        expected << shell::messageText(
            QString::fromUtf8("La Fila %1 no se Inscribe: es una Prueba de %2 y la Fila %3 que "
                              "Inscribe a %4 en %2 se Rechazó."),
            {QString::number(row), "Pentathlon", QString::number(combinedRow), "Penta Uno"});
    expected << closing(1, 6);

    for (const QString& path : {composed, plain}) {
        SCOPED_TRACE(path.toStdString());
        AnotherBase other(db.databaseFile());
        receivedByTrofeo(path);
        EXPECT_EQ(questions, QStringList{}) << "row 2, a sub-event's row, passed over unasked";
        EXPECT_EQ(messages, expected);
        EXPECT_EQ(entriesOf(T2),
                  QStringList{"salto_tor_atl|Mayores-F-Largo-Final_A|ARG-101|011|6.10|CLA|ASOMZA|"
                              "FPA|ARG|-"});
        EXPECT_EQ(eventsOf(T2).filter(QRegularExpression("^[a-z_]+\\|")),
                  QStringList{"salto|Mayores-F-Largo-Final_A|Largo||Mayores"})
            << "no open event of a sub-event's name";
        messages.clear();
        questions.clear();
    }
}

// Athletes whose records have a key but no country, as a register synchronised from a
// sheet without one holds them: the workbook writes the country of the key, so that the
// desk receiving it keys a new athlete the same, and takes one it holds so without asking.
// A key whose country part no country box takes is not written: its row is entered under
// the default country, as before.
TEST_F(EntriesRoundTrip, AnAthleteWithoutACountryComesBackUnderTheSameKey)
{
    const QStringList codes{"CLA", "ASOMZA", "FPA"};
    athlete("601", "Sin Pais Uno", "M", "1990", codes);
    athlete("602", "Sin Pais Dos", "M", "1991", codes);
    athlete("603", "Sin Pais Tres", "M", "1992", codes);
    const QString exported = exportedAfter(
        {
            entryRow("M", "100", "Sin Pais Uno", "601", "1990", "10.90", "61", codes),
            entryRow("M", "100", "Sin Pais Dos", "602", "1991", "10.95", "62", codes),
            entryRow("M", "100", "Sin Pais Tres", "603", "1992", "11.05", "63", codes),
        },
        {}, [] {
            // Keyed elsewhere, as the synchronised register gives them.
            const struct {
                const char *from, *to;
                QVariant country;
            } keys[] = {{"ARG-601", "URU-601", QVariant()},
                        {"ARG-602", "URU-602", QString()},
                        {"ARG-603", "ATLETAS-603", QString()}};
            for (const auto& k : keys) {
                exec("UPDATE atleta SET id_atl = ?, pais = ?, federacionnac = 'FEDU' WHERE "
                     "id_atl = ?",
                     {k.to, k.country, k.from});
                exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET id_atl = ? WHERE id_atl = ?",
                     {k.to, k.from});
            }
        });

    AnotherBase other(db.databaseFile());
    // This desk holds the second as the first desk does.
    exec("INSERT INTO atleta (id_atl, nombre, sexo, Dia, Mes, \"Año\", pais, Num_dni, Tipo_dni, "
         "federacionnac) VALUES ('URU-602', 'Sin Pais Dos', 'M', '01', '02', '1991', '', '602', "
         "'DNI', 'FEDU')");
    receivedByTrofeo(exported);
    questions.clear(); // row 2 is an entry
    EXPECT_EQ(messages.back(), closing(3, 0));
    EXPECT_EQ(rows("SELECT id_atl FROM velocidad_medio_fondo_fondo_tor_atl ORDER BY id_atl"),
              (QStringList{"ARG-603", "URU-601", "URU-602"}));
    EXPECT_EQ(rows("SELECT id_atl, pais FROM atleta ORDER BY id_atl"),
              (QStringList{"ARG-603|ARG", "URU-601|URU", "URU-602|"}));
}
