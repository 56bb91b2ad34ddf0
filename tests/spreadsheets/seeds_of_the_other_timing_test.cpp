// The entries workbook of a tournament of one timing, received by a tournament of the other:
// every real seed is entered, the sprints converted, the other times cut to the tenths of
// a hand-timed event, the times to the whole second as they stand. A results workbook's
// mark is a result: never cut.
#include "ImportFixture.h"

#include "entries/EntryTables.h"
#include "entries/EventTypes.h"
#include "platform/text/MarkValue.h"
#include "platform/text/SeedBox.h"
#include "signin/SignedIn.h"
#include "support/WindowLists.h"

using namespace spreadsheets_test;
using entries::FormIns;
using testing_support::choose;

namespace {

// A real seed by the event's box text under the timing it was entered with: a track time,
// or a time to the whole second of a road, cross-country or mountain race.
QString realSeed(const QString& boxText, bool wholeSeconds)
{
    struct Seeds {
        const char* track;
        const char* road;
    };
    static const QHash<QString, Seeds> seeds{
        {"99.99", {"13.47", "31.45"}},           {"99.9", {"13.4", "31.4"}},
        {"9.99.99", {"1.48.21", "2.15.30"}},     {"9.99.9", {"1.48.2", "2.15.3"}},
        {"99.99.99", {"29.10.55", "00.31.05"}},  {"99.99.9", {"29.10.5", "00.31.0"}},
        {"9.99.99.99", {"1.25.10.12", nullptr}}, {"9.99.99.9", {"1.25.10.1", nullptr}},
    };
    const auto it = seeds.constFind(boxText);
    return it == seeds.constEnd() ? QString()
                                  : QString::fromLatin1(wholeSeconds ? it->road : it->track);
}

// What the tournament of timing `to` enters of `seed`, a seed of the other timing.
QString enteredUnder(const QString& to, const QString& event, const QString& seed)
{
    // The seed-mark timing conversion's own events, in its "??.??" and "??.?" shapes.
    static const QStringList sprints{"80", "100", "150", "200", "100 C/V", "110 C/V"};
    const bool manual = to == "Manual";
    if (sprints.contains(event))
        return manual ? "13.2" : "13.64"; // 13.47 - 0.24 cut to tenths; 13.4 + 0.24
    if (event == "300")
        return manual ? "13.3" : "13.64"; // 13.47 - 0.14 cut; 13.4 + 0.24
    if (!manual || platform::wholeSecondTimes(event))
        return seed;
    return seed.chopped(1);
}

class SeedsOfTheOtherTiming : public ImportTest {
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        signin::recordSignedIn("ADMINISTRADOR", "Administrador"); // every event listed
        registered("ARG", "1", "Marca Uno", "1990", "M");
        registered("ARG", "2", "Marca Dos", "1990", "F");
    }

    // The seniors and the road races, timed by `timing`.
    static tournaments::Tournament timedBy(const QString& timing)
    {
        tournaments::Tournament t = copa();
        t.otr = true;
        t.controlpista = timing;
        return t;
    }

    // The seeds of the tournament, by event key without the tournament.
    static QStringList seeds(const QString& tournament)
    {
        QStringList all;
        for (const QString& table : entries::athleteEntryTables())
            all << rows(QStringLiteral("SELECT substr(id_pru, length(?) + 2), mejor_marca FROM "
                                       "%1 WHERE id_tor = ?")
                            .arg(table),
                        {tournament, tournament});
        all.sort();
        return all;
    }

    struct Seed {
        QString sex, event, seed;
    };

    // Every timed event of the seniors' lists but the relays (whose teams the user
    // composes), each with a real seed of `timing`.
    static QList<Seed> seniorSeeds(FormIns& w, const QString& timing)
    {
        QList<Seed> all;
        choose(w.list_Cat, "Mayores");
        for (const char* sex : {"M", "F"}) {
            choose(w.list_sex, sex);
            QStringList events; // once each: the men's "Marcha 20000 Mts" is listed twice
            for (int i = 0; i < w.List_pru->count(); ++i)
                if (!events.contains(w.List_pru->itemText(i)))
                    events << w.List_pru->itemText(i);
            for (const QString& event : events) {
                if (entries::isRelayName(event) ||
                    platform::markDirection(event) != platform::MarkDirection::LowerIsBetter)
                    continue;
                const QString seed = realSeed(platform::seedBoxFormat(event, timing)->text,
                                              platform::wholeSecondTimes(event));
                EXPECT_FALSE(seed.isEmpty()) << event.toStdString();
                all << Seed{sex, event, seed};
            }
        }
        return all;
    }

    static QString key(const Seed& s, const QString& timing, const QString& seed)
    {
        return QStringLiteral("Mayores-%1-%2-%3-Final_A|%4").arg(s.sex, s.event, timing, seed);
    }
};

} // namespace

// One table, both directions: each timed event of the seniors' lists (men and women, the
// administrator's and the road races' included) entered with a real seed in a tournament of
// one timing, its entries workbook received by a tournament of the other timing.
TEST_F(SeedsOfTheOtherTiming, EverySeniorSeedIsEnteredByATournamentOfTheOtherTiming)
{
    for (const QString from : {"Electronico", "Manual"}) {
        const QString to = from == "Manual" ? "Electronico" : "Manual";
        SCOPED_TRACE(from.toStdString() + " to " + to.toStdString());
        for (const QString& table : entries::athleteEntryTables())
            exec(QStringLiteral("DELETE FROM %1").arg(table));
        messages.clear();

        FormIns w;
        w.load(timedBy(from));
        const QList<Seed> table = seniorSeeds(w, from);
        ASSERT_GT(table.size(), 70);
        QList<QStringList> sheet;
        QStringList entered, received;
        for (const Seed& s : table) {
            const bool man = s.sex == "M";
            sheet << sheetRow("Mayores", s.sex, s.event, man ? "Marca Uno" : "Marca Dos",
                              man ? "1" : "2", "1990", s.seed);
            entered << key(s, from, s.seed);
            received << key(s, to, enteredUnder(to, s.event, s.seed));
        }
        entered.sort();
        received.sort();
        receive(w.CmdRecIns, workbook(sheet));
        ASSERT_EQ(messages, QStringList{closing(int(table.size()), 0)});
        ASSERT_EQ(seeds(T), entered) << "each seed in its own timing's shape, as it stands";

        messages.clear();
        QFile::remove(db.baseFolder() + "enviado.xlsx"); // the first round's
        const QString exported = exportedEntries(w);
        FormIns other;
        other.load(trofeo(timedBy(to)));
        acceptQuestions = true;
        receive(other.CmdRecIns, exported);
        acceptQuestions = false;
        ASSERT_EQ(questions.size(), 1) << "row 2 is an entry";
        EXPECT_EQ(messages, (QStringList{questions.front(), closing(int(table.size()), 0)}))
            << "nothing refused for its timing";
        questions.clear();
        EXPECT_EQ(seeds(testing_support::T2), received);
        // A marathon's seed is the same time under both timings: 2:15:30.
        const QString marathon =
            value("SELECT mejor_marca FROM marathon_tor_atl WHERE id_tor = ? AND id_pru LIKE "
                  "'%-M-Marathon-%'",
                  {testing_support::T2})
                .toString();
        EXPECT_EQ(platform::seedMarkReader("Marathon").value(marathon), 2 * 3600 + 15 * 60 + 30)
            << marathon.toStdString();
    }
}

// "Recibir Resultados .XLS" stores the mark as the result: a hand-timed 400 m given in
// hundredths is refused as a typed one is, naming its row; nothing is cut, nothing written.
// A road race is timed to the whole second, one shape under both timings: its time is the
// hand-timed race's own.
TEST_F(SeedsOfTheOtherTiming, AResultsWorkbooksMarkIsNeverCut)
{
    FormIns w;
    w.load(timedBy("Manual"));
    receive(w.CmdRecRes,
            workbook({
                sheetRow("Mayores", "M", "400", "Marca Uno", "1", "1990", "0.48.31"),
                sheetRow("Mayores", "F", "Ruta 10K", "Marca Dos", "2", "1990", "00.31.05"),
            }));
    EXPECT_EQ(messages, (QStringList{markRefused(3, "0.48.31", "9.99.9"), closing(1, 1)}));
    EXPECT_EQ(rows("SELECT id_pru, marca FROM velocidad_medio_fondo_fondo_tor_atl"),
              QStringList{T + "-Mayores-F-Ruta 10K-Manual-Final_A|00.31.05"});
}

// A sheet's seed of fewer fields than its event's format is judged as a typed one: read from
// the right, "1.52" in an 800 m would be 1.52 s and "1.35.10" in a walk 95.1 s, so they are
// refused naming the row and quoting the sheet; a 400 m's "48.31", with only the minute
// left out, and a 10000 m walk's "40.30.15" are the times they look, entered under either
// timing, converted or cut to a hand-timed event's tenths as the other seeds are. A
// steeple's "8.45.32" is cut as its "08.45.32" is. In a race timed to the whole second over
// the hour only the hours may be left out: "2.15" in a marathon may be 2 h 15 min, and
// "31.5" is no 31 min 05 s. A results workbook judges its marks the same way and never
// cuts them.
TEST_F(SeedsOfTheOtherTiming, ASeedOfFewerFieldsIsReadAsTypingWouldReadIt)
{
    const auto lackingRefused = [](int row, const QString& mark, const QString& format) {
        return shell::messageText(
            "La Fila %1 no se Inscribe: %2",
            {QString::number(row),
             shell::messageText("La marca %1 no corresponde al formato %2: escriba todos sus "
                                "campos y también los ceros",
                                {mark, format})});
    };
    struct Case {
        const char *sex, *event, *seed;
        const char* electronic; // what is entered; nothing: refused
        const char* manual;
        const char *electronicFormat, *manualFormat; // named by a refusal
    };
    const Case cases[] = {
        {"M", "400", "48.31", "48.31", "48.1", nullptr, nullptr},
        {"F", "400", "48.3", "48.44", "48.3", nullptr, nullptr},
        {"M", "400 C/V", "49.9", "50.04", "49.9", nullptr, nullptr},
        {"M", "Marcha 10000 Mts", "40.30.15", "40.30.15", "40.30.1", nullptr, nullptr},
        {"M", "3000 C/Obst", "8.45.32", "8.45.32", "8.45.3", nullptr, nullptr},
        {"M", "3000", "8.05.32", "8.05.32", "8.05.3", nullptr, nullptr},
        {"M", "800", "1.52", nullptr, nullptr, "9.99.99", "9.99.9"},
        {"M", "10000", "29.45", nullptr, nullptr, "99.99.99", "99.99.9"},
        {"M", "Marcha 20 Km", "1.35.10", nullptr, nullptr, "9.99.99.99", "9.99.99.9"},
        {"F", "Marcha 20 km", "1.35.10", nullptr, nullptr, "9.99.99.99", "9.99.99.9"},
        // Timed to the whole second: over the hour only the hours may be left out, every
        // field as wide as the electronic format's; a time received stays as it is.
        {"M", "Marathon", "2.15", nullptr, nullptr, "9.99.99", "9.99.99"},
        {"F", "Marathon", "2.15.3", "2.15.3", "2.15.3", nullptr, nullptr},
        {"M", "Media Marathon", "1.05", nullptr, nullptr, "9.99.99", "9.99.99"},
        {"F", "Media Marathon", "59.30", "59.30", "59.30", nullptr, nullptr},
        {"M", "15 kms Marathon", "48.30", "48.30", "48.30", nullptr, nullptr},
        {"M", "Ruta 10K", "31.05", "31.05", "31.05", nullptr, nullptr},
        {"F", "Ruta 10K", "1.05", nullptr, nullptr, "99.99.99", "99.99.99"},
        {"M", "Ruta 21K", "31.5", nullptr, nullptr, "99.99.99", "99.99.99"},
        {"F", "Ruta 21K", "31", nullptr, nullptr, "99.99.99", "99.99.99"},
        {"M", "2 kms Marathon", "6.30", nullptr, nullptr, "9.99.99", "9.99.99"},
        {"F", "2 kms Marathon", "0.63.0", "0.63.0", "0.63.0", nullptr, nullptr},
        {"M", "Campo a Traves 4 Km", "4.35", nullptr, nullptr, "99.99.99", "99.99.99"},
        {"F", "Campo a Traves 4 Km", "04.35", "04.35", "04.35", nullptr, nullptr},
        {"F", "Ruta 42K", "31.05.", nullptr, nullptr, "99.99.99", "99.99.99"}, // no last field
        // Of no format rule: judged under the format of "20Km en Pista".
        {"M", "20000", "58.21", nullptr, nullptr, "9.99.99.99", "9.99.99.9"},
    };
    for (const QString timing : {"Electronico", "Manual"}) {
        SCOPED_TRACE(timing.toStdString());
        for (const QString& table : entries::athleteEntryTables())
            exec(QStringLiteral("DELETE FROM %1").arg(table));
        messages.clear();
        const bool manual = timing == "Manual";
        QList<QStringList> sheet;
        QStringList expectedMessages, entered;
        int row = 3, enteredRows = 0;
        for (const Case& c : cases) {
            const bool man = QLatin1String(c.sex) == "M";
            sheet << sheetRow("Mayores", c.sex, c.event, man ? "Marca Uno" : "Marca Dos",
                              man ? "1" : "2", "1990", c.seed);
            if (const char* stored = manual ? c.manual : c.electronic) {
                entered << QStringLiteral("Mayores-%1-%2-%3-Final_A|%4")
                               .arg(c.sex, c.event, timing, stored);
                ++enteredRows;
            } else {
                expectedMessages << lackingRefused(row, c.seed,
                                                   manual ? c.manualFormat : c.electronicFormat);
            }
            ++row;
        }
        entered.sort();
        expectedMessages << closing(enteredRows, int(std::size(cases)) - enteredRows);
        FormIns w;
        w.load(timedBy(timing));
        receive(w.CmdRecIns, workbook(sheet));
        EXPECT_EQ(messages, expectedMessages);
        EXPECT_EQ(seeds(T), entered);

        // The same walk's time as a result; a marathon's row is refused as every row of an
        // event whose results the workbook does not enter, whatever its mark.
        for (const QString& table : entries::athleteEntryTables())
            exec(QStringLiteral("DELETE FROM %1").arg(table));
        messages.clear();
        receive(
            w.CmdRecRes,
            workbook({sheetRow("Mayores", "M", "Marcha 20 Km", "Marca Uno", "1", "1990", "1.35.10"),
                      sheetRow("Mayores", "M", "Marathon", "Marca Uno", "1", "1990", "2.15")}));
        EXPECT_EQ(messages,
                  (QStringList{lackingRefused(3, "1.35.10", manual ? "9.99.99.9" : "9.99.99.99"),
                               shell::messageText("No se pueden importar resultados de la "
                                                  "prueba %1 (fila %2)",
                                                  {"Marathon", "4"}),
                               closing(0, 2)}));
        EXPECT_EQ(seeds(T), QStringList{});
    }
}

// A results workbook's rows of races it enters no result of (the road races of the
// "Pruebas Calle" type, cross-country and mountain races, marathons) are each refused naming
// the event and the row, whatever the mark: the stored shape of a time past the race's top
// ("105.10", "10.05", "10.30.00") as a time of the format's own, never told words that
// propose the very text it holds.
TEST_F(SeedsOfTheOtherTiming, AResultsRowOfARaceTheWorkbookDoesNotServeIsRefusedAsItsOthers)
{
    const struct {
        const char *sex, *event, *mark;
    } rows[] = {
        {"M", "10 kms Marathon", "105.10"}, {"M", "10 kms Marathon", "45.30"},
        {"M", "Carrera Montaña 12 km", "99.59"}, {"M", "Marathon", "10.30.00"},
        {"F", "Carrera Montaña 15 km", "105.10"}, {"M", "Pruebas Calle", "01.05.355"},
    };
    QList<QStringList> sheet;
    QStringList expected;
    int row = 3;
    for (const auto& r : rows) {
        const bool man = QLatin1String(r.sex) == "M";
        sheet << sheetRow("Mayores", r.sex, QString::fromUtf8(r.event),
                          man ? "Marca Uno" : "Marca Dos", man ? "1" : "2", "1990", r.mark);
        expected << shell::messageText("No se pueden importar resultados de la prueba %1 (fila %2)",
                                       {QString::fromUtf8(r.event), QString::number(row++)});
    }
    expected << closing(0, int(std::size(rows)));
    tournaments::Tournament t = timedBy("Electronico");
    t.otr = true; // the marathon distances are listed
    FormIns w;
    w.load(t);
    receive(w.CmdRecRes, workbook(sheet));
    EXPECT_EQ(messages, expected);
    EXPECT_EQ(seeds(T), QStringList{});
}

// "Recibir Inscripciones .XLS": a seed past the top of a "99.99" race is told only the texts
// the workbook reads as meant ("105.10" for 1:45:10, never "1.45.10", which it reads as
// 1:45.10), and a mountain race of no row of the seed box refuses a seed past the top as the
// other mountain races do; the stored shape is entered in both.
TEST_F(SeedsOfTheOtherTiming, AnEntriesWorkbooksSeedPastTheTopIsToldWhatTheWorkbookReads)
{
    const auto refused = [](int row, const QString& seed) {
        return shell::messageText(
            "La Fila %1 no se Inscribe: %2",
            {QString::number(row),
             shell::messageText("La marca %1 no corresponde al formato %2 (minutos.segundos; "
                                "hasta %3): escriba 45.30 para 45:30 y 105.10 para 1:45:10",
                                {seed, "99.99", "9:59:59"})});
    };
    const QString mountain = QString::fromUtf8("Carrera Montaña 15 km");
    QList<QStringList> sheet{
        sheetRow("Mayores", "M", "10 kms Marathon", "Marca Uno", "1", "1990", "1:45:10"),
        sheetRow("Mayores", "M", mountain, "Marca Uno", "1", "1990", "600.00"),
        sheetRow("Mayores", "M", mountain, "Marca Uno", "1", "1990", "4530"),
        sheetRow("Mayores", "M", mountain, "Marca Uno", "1", "1990", "105.10")};
    FormIns w;
    w.load(timedBy("Electronico"));
    receive(w.CmdRecIns, workbook(sheet));
    EXPECT_EQ(messages, (QStringList{refused(3, "1:45:10"), refused(4, "600.00"),
                                     refused(5, "4530"), closing(1, 3)}));
    EXPECT_EQ(seeds(T), QStringList{"Mayores-M-" + mountain + "-Electronico-Final_A|105.10"});
}
