// Bib numbers: the last number given, the events the bib loader walks, the loader's
// order, skips, options and its rollback, and its window.
#include "FormInsFixture.h"

#include "entries/BibNumbers.h"
#include "entries/EntryCarry.h"
#include "entries/EntryTables.h"
#include "entries/FormCarNumeros.h"
#include "entries/FormIns.h"
#include "entries/Register.h"
#include "platform/db/Transaction.h"
#include "shell/Translation.h"
#include "support/WindowLists.h"
#include "tournaments/TournamentStore.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

using namespace entries;
using testing_support::T;

namespace {

// Each line after the heading reads category, sex, event and timing, split by hyphens; the long
// jump has no timing. It stands between the 100 and the 800 on purpose, since the walk is expected
// to move it behind the races.
const QString kProgramme = "PRUEBAS DEL TORNEO \r\nMAYORES-M-100-ELECTRONICO-\r\n"
                           "MAYORES-M-LARGO-\r\nMAYORES-M-800-ELECTRONICO-\r\n"
                           "MAYORES-F-POSTA 4X400-ELECTRONICO-\r\nU20-M-100-ELECTRONICO-\r\n";

class BibNumbers : public testing_support::FormInsWindowTest {
protected:
    // Lays out the entries whose numbering the tests follow by hand: P1, P2 and P3 in the 100, P1,
    // P4 and P3 in the long jump, P5 in the 800 and P6 in the U20 100, with two relay teams beside
    // them.
    void SetUp() override
    {
        FormInsWindowTest::SetUp();
        // The loader takes its events from the programme stored with the tournament, so entries
        // alone would not be walked.
        exec("UPDATE torneo SET Prueba_del_Torneo = ? WHERE id_tor = ?", {kProgramme, T});
        for (const char* id : {"P1", "P2", "P3", "P4", "P5", "P6", "X"})
            athlete(id, QString("Atleta ") + id, "1995");
        const QString men = T + "-Mayores-M-";
        const QString k100 = men + "100-Electronico-Final_A";
        event("velocidad_medio_fondo_fondo", k100, "100");
        // Stored before P2 although slower. P2 is expected to get the first number, which shows
        // that the marks decide and not the order of storing.
        entry("velocidad_medio_fondo_fondo_tor_atl", k100, "P1", "10.50");
        entry("velocidad_medio_fondo_fondo_tor_atl", k100, "P2", "10.30");
        entry("velocidad_medio_fondo_fondo_tor_atl", k100, "P3", "10.90", "5");
        event("salto", men + "Largo-Final_A", "Largo");
        entry("salto_tor_atl", men + "Largo-Final_A", "P1", "7.10");
        entry("salto_tor_atl", men + "Largo-Final_A", "P4", "7.00");
        entry("salto_tor_atl", men + "Largo-Final_A", "P3", "6.50"); // holds 5 in the 100
        // Only P4 carries the team code, and only in a long jump entry, so a run limited to "SIG"
        // numbers him alone.
        exec("UPDATE salto_tor_atl SET asociacion = 'SIG' WHERE id_atl = 'P4'");
        event("velocidad_medio_fondo_fondo", men + "800-Electronico-Final_A", "800");
        // An entry without a mark still has to get a number.
        entry("velocidad_medio_fondo_fondo_tor_atl", men + "800-Electronico-Final_A", "P5", "");
        const QString u20 = T + "-U20-M-100-Electronico-Final_A";
        event("velocidad_medio_fondo_fondo", u20, "100");
        entry("velocidad_medio_fondo_fondo_tor_atl", u20, "P6", "11.00");
        const QString relay = T + "-Mayores-F-Posta 4x400-Electronico-Final_A";
        event("Posta", relay, "Posta 4x400");
        // The first team holds 99 and the second has no number. The loader must leave both as they
        // are and report just the second as a team without a number.
        exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_2, id_atl_3, "
             "id_atl_4, numero) VALUES (?, ?, 'A1', 'A2', 'A3', 'A4', '99')",
             {relay, T});
        exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_2, id_atl_3, "
             "id_atl_4) VALUES (?, ?, 'A5', 'A2', 'A3', 'A4')",
             {relay, T});
        // Bib 101 is another athlete's, in an event the loader does not walk.
        exec("INSERT INTO salto_tor_atl (id_pru, id_atl, id_tor, numero) VALUES ('x', 'X', ?, "
             "'101')",
             {T});
    }
    // The first number to try; the other options keep their defaults, so the whole programme is
    // walked.
    static BibLoadOptions from(int first)
    {
        BibLoadOptions o;
        o.first = first;
        return o;
    }
    // Every athlete's bibs in the tournament's entries, "athlete:bib" in athlete order.
    static QStringList bibs()
    {
        // DISTINCT folds an athlete's entries into one line only when they agree. An entry left
        // without the bib would add a second line such as "P3:" beside "P3:5", so the lists
        // compared below also prove that each entry in these two tables was filled.
        return rows("SELECT DISTINCT id_atl || ':' || ifnull(numero, '') FROM ("
                    "SELECT id_atl, numero FROM velocidad_medio_fondo_fondo_tor_atl UNION ALL "
                    "SELECT id_atl, numero FROM salto_tor_atl) ORDER BY 1");
    }
    static QStringList walked(const tournaments::Tournament& t, const BibLoadOptions& o)
    {
        QStringList out;
        // An event without timing ends in a hyphen, as in "Mayores-M-Largo-".
        for (const EventSelection& e : programmeEventsToNumber(t, kProgramme, o))
            out << e.category + "-" + e.sex + "-" + e.event + "-" + e.timing;
        return out;
    }
};

// The loader's step as it first ran: for each athlete his bib looked for, then the number
// carried by the entry services, one athlete and one statement at a time. What the
// loader writes is compared with what the same walk writes through this step.
BibLoadResult carriedOneByOne(const tournaments::Tournament& t, const BibLoadOptions& o)
{
    BibLoadResult out;
    const auto programme = tournaments::storedProgramme(t.id_tor);
    if (!programme)
        return out;
    // Shared by all calls of the step, so the run of numbers goes on from one event to the next
    // and never returns to a number it has passed.
    int next = o.first;
    // Looks for a bib in every athlete entry table of the tournament, not only in the events
    // walked, and takes one that is not empty. Each probe has two placeholders, so athlete and
    // tournament are added once per table in the same order.
    const auto bibOf = [&t](const QString& athlete) {
        QStringList probes;
        QVariantList params;
        for (const QString& table : athleteEntryTables()) {
            probes << QString("SELECT numero FROM %1 WHERE id_atl = ? AND id_tor = ? AND "
                              "numero <> ''")
                          .arg(table);
            params << athlete << t.id_tor;
        }
        return platform::scalar(probes.join(" UNION ALL ") + " LIMIT 1", params)
            .value_or(QVariant())
            .toString();
    };
    // Decides for one athlete: copy the bib he holds, or give the next free one. Its return value
    // tells the walk whether he was served, whether no numbers remain, or whether the work failed.
    const BibStep step = [&](const QString& athlete, QString*) {
        if (const QString held = bibOf(athlete); !held.isEmpty()) {
            CarryRequest own{kCarriedBib, held, athlete, t.id_tor, t.nombre, false};
            // Fills only the entries without a number, so an athlete with two different bibs, like
            // P7 with 8 and 7, keeps both where they stand.
            own.onlyWhereEmpty = true;
            if (Cam_Sigl(own).result != CarryOutcome::Result::Carried)
                return BibGiven::Failed;
            ++out.alreadyHeld;
            return BibGiven::Given;
        }
        for (; next <= 9999; ++next) {
            const CarryOutcome carried =
                Cam_Sigl({kCarriedBib, QString::number(next), athlete, t.id_tor, t.nombre, false});
            // Refused means the number cannot go to this athlete, as when another holds it. It is
            // counted and the next one is tried for the same athlete. Any other result but Carried
            // ends the step as a failure.
            if (carried.result == CarryOutcome::Result::Refused) {
                ++out.numbersSkipped;
                continue;
            }
            if (carried.result != CarryOutcome::Result::Carried)
                return BibGiven::Failed;
            // The first success fixes the start of the range. From 100, with 101 held by X, P2
            // gets 100 and P1 gets 102, so firstGiven stays 100 while lastGiven moves to 102.
            if (out.numbered++ == 0)
                out.firstGiven = next;
            // Records the number and then steps past it, so the next athlete cannot be offered the
            // same one.
            out.lastGiven = next++;
            return BibGiven::Given;
        }
        return BibGiven::NoneLeft;
    };
    // The walk runs inside one transaction and its outcome becomes ok, so a failure half way is
    // meant to leave no numbers behind.
    out.ok = platform::inTransaction([&](QString* error) {
        return walkBibEntries(t, programmeEventsToNumber(t, *programme, o), o, out, step, {},
                              error);
    });
    return out;
}

// Puts the comparable figures in one list, so that one EXPECT_EQ covers them and a failure shows
// them all. The error text is left out.
QList<int> counts(const BibLoadResult& r)
{
    return {r.ok,          r.numbered,       r.firstGiven, r.lastGiven,
            r.alreadyHeld, r.numbersSkipped, r.relayTeams, r.leftWithoutNumber};
}

} // namespace

TEST_F(BibNumbers, TheLoaderWritesWhatTheCarryOfOneAthleteAtATimeWrote)
{
    // Awkward entries on top of the fixture's: entries keyed in another case than their
    // athlete ("p2" is P2's: the database compares keys without case; "p4" in another
    // round of the event where P4 gets his number), an athlete with
    // two different bibs and entries without one, a bib of another athlete in the run's
    // way (X's 101 and a jumper's 9998), an entry of an athlete the register lacks, a
    // heat of the long jump, and the team code in the last code column.
    const QString men = T + "-Mayores-M-";
    athlete("P7", "Atleta P7", "1995");
    athlete("P8", "Atleta P8", "1995");
    entry("salto_tor_atl", men + "Largo-Final_A", "p2", "7.30");
    // P7 holds 8 here and 7 in the shot put, and has no bib in the 100. Which of the two is copied
    // depends on the search order, and the loader must choose as the reference step does.
    entry("velocidad_medio_fondo_fondo_tor_atl", men + "800-Electronico-Final_A", "P7", "", "8");
    // The shot put is not in the programme, so this bib is found only by a search that goes beyond
    // the events walked.
    entry("lanzamiento_tor_atl", T + "-Mayores-M-Bala-Final_A", "P7", "", "7");
    entry("velocidad_medio_fondo_fondo_tor_atl", men + "100-Electronico-Final_A", "P7", "11.50");
    entry("velocidad_medio_fondo_fondo_tor_atl", men + "100-Electronico-Final_A", "GHOST", "9.90");
    entry("velocidad_medio_fondo_fondo_tor_atl", men + "100-Electronico-Final_A", "P8", "");
    // An empty text given as the number has to read as no bib, as the reference query does with
    // its test for numero <> ''.
    entry("salto_tor_atl", T + "-Mayores-M-Alto-Final_A", "P8", "", "");
    event("salto", men + "Largo-Serie_1", "Largo");
    entry("salto_tor_atl", men + "Largo-Serie_1", "P1", "7.10");
    entry("salto_tor_atl", men + "Largo-Serie_1", "p4", "6.90");
    // Lies in the way of the run that starts at 9996: 9996 and 9997 can be given, 9998 is refused,
    // 9999 is the last, and later athletes find none left.
    exec("INSERT INTO salto_tor_atl (id_pru, id_atl, id_tor, numero) VALUES ('y', 'Y', ?, "
         "'9998')",
         {T});
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET federacionnac = 'SIG' WHERE id_atl = "
         "'P6'");

    struct Case {
        const char* name;
        BibLoadOptions options;
        QString tournamentName = "Copa";
    };
    BibLoadOptions code = from(1);
    code.teamCode = "SIG";
    BibLoadOptions middle = from(1);
    middle.middleDistanceOnly = true;
    BibLoadOptions noField = from(100);
    noField.skipUntimed = true;
    // Starts at the number X holds, under a tournament name that differs from the other cases, so
    // both ways must agree on whether 101 can be given here.
    BibLoadOptions u20 = from(101);
    u20.category = "U20";
    u20.sex = "M";
    const Case cases[] = {
        {"every event", from(100)},
        {"a held number first", from(101)},
        {"team code", code},
        {"middle distances", middle},
        {"no field events", noField},
        {"numbers run out", from(9996)},
        {"one category and sex, numbers shared", u20, "Festival DuDaz"},
    };
    for (const Case& c : cases) {
        tournaments::Tournament t = copa();
        t.nombre = c.tournamentName;
        QStringList carried, loaded;
        BibLoadResult before, now;
        {
            // The snapshot is taken inside the block, and nothing commits the transaction, so the
            // writes are undone when the block ends. The second run then starts from the same
            // entries as the first; otherwise it would find the bibs already given.
            platform::Transaction undone;
            before = carriedOneByOne(t, c.options);
            carried = snapshot();
        }
        {
            platform::Transaction undone;
            now = loadBibNumbers(t, c.options);
            loaded = snapshot();
        }
        EXPECT_TRUE(now.ok) << c.name << ": " << now.error.toStdString();
        // Guards against an empty agreement: two runs that both did nothing would pass the
        // comparisons below.
        EXPECT_GT(now.numbered + now.alreadyHeld, 0) << c.name;
        // The counts are compared as well as the tables, since the same bibs could be written
        // while the summary tells the user wrong figures.
        EXPECT_EQ(counts(now), counts(before)) << c.name;
        EXPECT_EQ(loaded, carried) << c.name;
    }
}

TEST_F(BibNumbers, TheWalkFollowsTheListsAndTheProgramme)
{
    // The races come before the long jump within Mayores-M although the programme has the jump
    // second. The categories and sexes keep the programme's order.
    EXPECT_EQ(
        walked(copa(), {}),
        (QStringList{"Mayores-M-100-Electronico", "Mayores-M-800-Electronico", "Mayores-M-Largo-",
                     "Mayores-F-Posta 4x400-Electronico", "U20-M-100-Electronico"}));
    BibLoadOptions o;
    // The long jump is the event without timing in this programme, so it is the one that drops
    // out.
    o.skipUntimed = true;
    EXPECT_FALSE(walked(copa(), o).contains("Mayores-M-Largo-"));

    tournaments::Tournament dudaz = copa();
    dudaz.nombre = "Festival DuDaz";
    // Clears skipUntimed from the check above before the category and sex are set.
    o = {};
    o.category = "U20";
    o.sex = "M";
    // The 100 is also run by Mayores, so the result shows that the category narrows the walk and
    // not the event name.
    EXPECT_EQ(walked(dudaz, o), QStringList{"U20-M-100-Electronico"})
        << "only the category and sex shown";
}

TEST_F(BibNumbers, NumbersGoInWalkOrderSkippingHeldNumbersAndRelaysAndBibHoldersKeepTheirs)
{
    // P3 also jumps in a heat of the long jump, without a bib there either.
    event("salto", T + "-Mayores-M-Largo-Serie_1", "Largo");
    // With this heat P3 has two long jump entries to fill from one bib, which must still count as
    // one athlete.
    entry("salto_tor_atl", T + "-Mayores-M-Largo-Serie_1", "P3", "6.50");
    const BibLoadResult r = loadBibNumbers(copa(), from(100));
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    // P3's bib 5 of the 100 goes into both his rounds of the long jump, counted once.
    EXPECT_EQ(bibs(),
              (QStringList{"P1:102", "P2:100", "P3:5", "P4:104", "P5:103", "P6:105", "X:101"}));
    // 100 to 105 spans six numbers, and the one skipped leaves the five given. The last zero says
    // that no athlete went without.
    EXPECT_EQ((QList<int>{r.numbered, r.firstGiven, r.lastGiven, r.alreadyHeld, r.numbersSkipped,
                          r.relayTeams, r.leftWithoutNumber}),
              (QList<int>{5, 100, 105, 1, 1, 1, 0}));
    EXPECT_EQ(shell::spanishTexts(bibLoadSummary(r)).join(u' '),
              QString::fromUtf8("Se asignaron 5 números: del 100 al 105. Atletas que ya tenían "
                                "número y lo copiaron a sus inscripciones sin número: 1. Números "
                                "salteados porque los tiene otro atleta: 1. Equipos de postas "
                                "sin número (no se numeran): 1."));
    // The team with 99 keeps it and the other stays empty, in the order they were stored.
    EXPECT_EQ(rows("SELECT ifnull(numero, '-') FROM posta_tor_atl ORDER BY rowid"),
              (QStringList{"99", "-"}));
    EXPECT_EQ(highestBib(T), 105);
}

// A number another athlete holds with zeros in front ("0101", as a sheet pads it) is his:
// the loader skips it as it skips his "101".
TEST_F(BibNumbers, ANumberHeldWithZerosInFrontIsSkipped)
{
    // The text differs from the "101" the loader would write, so a plain comparison of strings
    // would give the number twice.
    exec("UPDATE salto_tor_atl SET numero = '0101' WHERE id_atl = 'X'");
    const BibLoadResult r = loadBibNumbers(copa(), from(100));
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    // The same numbers as with a plain 101, and X's own bib keeps its leading zero.
    EXPECT_EQ(bibs(),
              (QStringList{"P1:102", "P2:100", "P3:5", "P4:104", "P5:103", "P6:105", "X:0101"}));
    EXPECT_EQ(r.numbersSkipped, 1);
}

TEST_F(BibNumbers, OptionsNarrowWhatIsNumbered)
{
    struct Case {
        const char* name;
        BibLoadOptions options;
        // The bibs expected for the athletes who started without one; P3 and X are filtered out
        // below, since they held theirs before the run.
        QStringList numbered;
    };
    BibLoadOptions code = from(1);
    code.teamCode = "SIG";
    BibLoadOptions codeCase = code;
    // The code is matched with regard to case, so "sig" finds nobody.
    codeCase.teamCode = "sig";
    BibLoadOptions middle = from(1);
    middle.middleDistanceOnly = true;
    BibLoadOptions noField = from(1);
    noField.skipUntimed = true;
    // Without field events P4 gets nothing, as he only jumps, and the run is P2, P1, P5, P6 from
    // 1. From 9998 there are two numbers, taken by P2 and P1 in the 100.
    const Case cases[] = {
        {"team code", code, {"P4:1"}},
        {"team code in another case", codeCase, {}},
        {"middle distances", middle, {"P5:1"}},
        {"no field events", noField, {"P1:2", "P2:1", "P5:3", "P6:4"}},
        {"numbers run out", from(9998), {"P1:9999", "P2:9998"}},
    };
    for (const Case& c : cases) {
        // The cases share one database, so the numbers of the previous one are taken away. P3's 5
        // in the 100 and X's 101 stay, as in the fixture; P3's jump goes back to having none.
        exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET numero = NULL WHERE id_atl <> 'P3'");
        exec("UPDATE salto_tor_atl SET numero = NULL WHERE id_atl <> 'X'");
        const BibLoadResult r = loadBibNumbers(copa(), c.options);
        QStringList given;
        // A line ending in a colon is an entry without a number and is dropped, so the list holds
        // only bibs given by this run.
        for (const QString& b : bibs())
            if (!b.endsWith(':') && !b.startsWith("P3") && !b.startsWith("X"))
                given << b;
        EXPECT_EQ(given, c.numbered) << c.name;
        // Wrapped in a QString because comparing two char pointers would compare addresses, not
        // text.
        if (QString(c.name) == "numbers run out") {
            EXPECT_EQ(r.leftWithoutNumber, 3) << "P5, P4 and P6 wait for a number";
        }
    }
}

TEST_F(BibNumbers, AFailureInTheMiddleLeavesEveryBibAsItWas)
{
    const QStringList before = snapshot();
    // Makes the database itself fail at a chosen moment. 103 is P5's number in the 800, which lies
    // in this table, so by then P2 has 100 and P1 has 102 and there is something to roll back.
    exec("CREATE TEMP TRIGGER fail_103 BEFORE UPDATE ON velocidad_medio_fondo_fondo_tor_atl "
         "WHEN NEW.numero = '103' BEGIN SELECT RAISE(ABORT, 'tabla bloqueada'); END");
    const BibLoadResult r = loadBibNumbers(copa(), from(100));
    EXPECT_FALSE(r.ok);
    // The count must follow the rollback, or the summary would claim numbers that are no longer
    // there.
    EXPECT_EQ(r.numbered, 0);
    EXPECT_EQ(snapshot(), before) << "the two numbers given before the failure are gone too";
    EXPECT_TRUE(bibLoadSummary(r).value(0).spanish().startsWith(
        QString::fromUtf8("No se asignaron números. Error:")));
    // The database's own message has to reach the user, not just the news that the loader failed.
    EXPECT_TRUE(bibLoadSummary(r).value(0).spanish().contains("tabla bloqueada"));
}

TEST_F(BibNumbers, TheWindowsShowTheLastNumberAndRunTheLoaderOnce)
{
    registerEntryCommands();
    FormIns w;
    w.load(copa());
    w.cmd_buscar_ultimo_numero->click();
    EXPECT_EQ(w.label_ultimo_numero->text(), QString::fromUtf8("Ultimo Nº Asignado:101"))
        << "a relay team's 99 does not count";

    // Set up before the action is triggered, because the dialog is opened and finished within that
    // trigger. The handler plays the user and its return value ends the dialog.
    seams.onNext<FormCarNumeros>([this, &w](FormCarNumeros& loader) {
        EXPECT_EQ(loader.windowTitle(), "Cargar Numero de Atleta");
        // Just below the valid range of 1 to 9999, so the first click must only bring up a
        // message.
        loader.num->setText("0");
        // Prepared before the click, since the message appears while the click is still being
        // handled. The second answer below is for the summary at the end of the load.
        answerNext();
        loader.cmdCargar->click();
        loader.num->setText("100");
        answerNext();
        // What the secretary sees while the numbers are given: the window paints between
        // two events, and runs this then.
        const int loadsBefore = w.gridLoads();
        // Each starting value is the opposite of what is expected, or -1, so the checks fail if
        // the timer never fires during the run.
        struct {
            bool shown = false, enabled = true, closed = true;
            int value = -1, maximum = -1, loads = -1;
            QString line;
        } during;
        // The click below does not return until the load is over, so a timer is the way to look in
        // the middle. It fires when the loader lets events through, and its references to local
        // variables are still alive then.
        QTimer::singleShot(0, &loader, [&] {
            during.shown = loader.Barra->isVisible() && loader.Estado->isVisible();
            // True if either control is still usable, so the check below demands that both are
            // disabled.
            during.enabled = loader.cmdCargar->isEnabled() || loader.num->isEnabled();
            during.value = loader.Barra->value();
            during.maximum = loader.Barra->maximum();
            during.line = loader.Estado->text();
            // close() gives false when the window refuses, which is what a run in progress must
            // do.
            during.closed = loader.close();
            // Asks for the grid in the middle of the load; the counter read next shows whether the
            // request was held back.
            w.Rut_Car_Dat();
            during.loads = w.gridLoads();
            // Saves a picture of the dialog in mid-run when the variable names a path. It has no
            // part in the checks.
            if (const QString grab = qEnvironmentVariable("VELMAROK_GRAB"); !grab.isEmpty())
                loader.grab().save(grab);
        });
        // isVisible() is false for children of a hidden window, so the dialog must be shown before
        // the bar and the status line can be checked.
        loader.show();
        loader.cmdCargar->click();
        EXPECT_TRUE(during.shown);
        EXPECT_FALSE(during.enabled) << "no second run while one runs";
        // The look happens before the first event is finished, which also explains the "0" of "5"
        // in the status text.
        EXPECT_EQ(during.value, 0);
        EXPECT_EQ(during.maximum, 5) << "the five events of the programme";
        EXPECT_EQ(during.line,
                  shell::Rut_Traducir_Con("Actualizando: %1 de %2 pruebas", {"0", "5"}));
        EXPECT_FALSE(during.closed) << "the dialog stays until the numbers are given";
        EXPECT_EQ(during.loads, loadsBefore) << "the entries window reads no grid meanwhile";
        // Exactly one more reading, although a refresh was asked for during the run as well.
        EXPECT_EQ(w.gridLoads(), loadsBefore + 1) << "it reads its grid once at the end";
        EXPECT_FALSE(loader.Barra->isVisible());
        EXPECT_TRUE(loader.cmdCargar->isEnabled());
        EXPECT_EQ(loader.num->text(), "105") << "the last number given";
        return QDialog::Rejected;
    });
    // Runs the whole handler above before it returns, so messages is complete on the next line.
    w.asig_num_atl->trigger();
    // ASSERT rather than EXPECT, because the lines below index the list and must not run if it is
    // shorter.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], shown("Ingrese un numero del 1 al 9999"));
    EXPECT_TRUE(messages[1].startsWith(shown(QString::fromUtf8("Se asignaron 5 números"))));
    // These fields outlive the dialog, so a value left in them would reach whatever window reads
    // them next.
    EXPECT_EQ(shell::FormMen().AuxNoMensaje, 0) << "no shared flag left set";
    EXPECT_EQ(shell::FormMen().AuxAtl, 0);
    // Asks again after the load: the highest bib was X's 101 and is now P6's 105.
    w.cmd_buscar_ultimo_numero->click();
    EXPECT_EQ(w.label_ultimo_numero->text(), QString::fromUtf8("Ultimo Nº Asignado:105"));
}
