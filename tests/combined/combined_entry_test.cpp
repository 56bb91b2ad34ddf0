// Entering athletes into whole combined events on the entry road: the combined row, the
// sub-event rows and entries, the second athlete, refusals, and the rollback of a failure.
#include "combined/CombinedEntry.h"
#include "combined/Register.h"
#include "entries/CombinedEntryHook.h"
#include "entries/EntriesFixture.h"
#include "entries/EntryService.h"
#include "shell/Translation.h"
#include "tournaments/FormTor.h"

#include <QAction>

using namespace entries;
using testing_support::T;
using testing_support::T2;

namespace {

// The order must match the expected text built in the first test. A null reads as "<null>" and an
// empty text as nothing, so the "||" after ARG there is an empty mejor_marca, while marca and
// puesto are null.
const QString kEntryColumns = QStringLiteral(
    "id_pru, id_tor, id_atl, numero, Club, asociacion, federacionpro, federacionnac, "
    "mejor_marca, marca, puesto, observacion");

// Runs the entry road with the combined writer plugged in. The tests call Rut_CmdAgr and then read
// the tables back as text, one string for each row, so a wrong column, a missing row or a changed
// order shows as a different list.
class CombinedEntryTest : public testing_support::EntriesTest {
protected:
    void SetUp() override
    {
        // The base is set up first and the services are registered on top of it; TearDown goes the
        // other way round.
        EntriesTest::SetUp();
        combined::registerServices();
    }
    void TearDown() override
    {
        // An empty writer replaces the registered one, so that the hook does not stay in place for
        // tests that run later in the same process.
        registerCombinedEntryWriter({});
        EntriesTest::TearDown();
    }

    // Athlete A1's entry in a combined event of tournament T, country "ARG", electronic
    // timing in the tournament.
    static EntryRequest combinedEntry(const QString& event, const QString& category,
                                      const QString& sex)
    {
        // The base request supplies the athlete, the bib and the team codes; only what matters to
        // combined events is set here. The sex goes in twice, once for the event and once for the
        // athlete. The mark 3500 must turn up in mejor_marca of the combined row and nowhere in
        // the sub-event entries.
        EntryRequest r = request(event);
        r.event.category = category;
        r.event.sex = sex;
        r.sex = sex;
        r.age = "12";
        r.mark = "3500";
        r.tournamentCountry = "ARG";
        r.tournamentTiming = "Electronico";
        return r;
    }

    // Rows come in rowid order, which here is the order they were written in, so the expected
    // lists also check the order of writing within one table.
    static QStringList tableRows(const QString& table, const QString& columns)
    {
        return rows(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(columns, table));
    }

    // The sub-event rows of every event table, each after its table's name.
    static QStringList eventRows()
    {
        // The result is grouped by table in the order given below, not in the order of the
        // composition. In a heptathlon both flat races come first, then the hurdles, the jumps and
        // the throws.
        QStringList out;
        for (const char* table :
             {"velocidad_medio_fondo_fondo", "obstaculo", "salto", "lanzamiento", "marcha"})
            for (const QString& row :
                 tableRows(QString::fromLatin1(table), QStringLiteral("id_pru, nombre")))
                out << QString::fromLatin1(table) + u'|' + row;
        return out;
    }

    // The keys of an athlete's sub-event entries, table by table.
    static QStringList entryKeys(const QString& athlete)
    {
        // Each item is the sub-event key and the bib, such as a key ending in "-Largo-Final_A"
        // followed by "|99". The table name is put into the text because SQL cannot bind it as a
        // parameter; the athlete is bound.
        QStringList out;
        for (const char* table : {"velocidad_medio_fondo_fondo_tor_atl", "obstaculo_tor_atl",
                                  "salto_tor_atl", "lanzamiento_tor_atl", "marcha_tor_atl"})
            out << rows(QStringLiteral("SELECT id_pru || '|' || numero FROM %1 WHERE id_atl = ? "
                                       "ORDER BY rowid")
                            .arg(QString::fromLatin1(table)),
                        {athlete});
        return out;
    }
};

// The key of a combined event is tournament, category, sex and event joined by hyphens. Each
// sub-event key extends it with the sub-event's name and "Final_A", as in
// "-Mayores-F-Pentathlon-Largo-Final_A".
const QString kPent = T + "-Mayores-F-Pentathlon";

} // namespace

TEST_F(CombinedEntryTest, FirstAthleteWritesTheCombinedRowEverySubEventAndHerEntries)
{
    // For a senior woman outside the masters and outside Venezuela the plan is 800, Largo, Alto,
    // Bala and 60 C/V: five sub-events over four tables.
    const EntryOutcome out = Rut_CmdAgr(combinedEntry("Pentathlon", "Mayores", "F"));
    ASSERT_TRUE(out.written()) << shell::spanishTexts(out.notices).join(" / ").toStdString();
    EXPECT_EQ(out.eventKey, kPent);
    EXPECT_EQ(shell::spanishTexts(out.notices), QStringList{});

    EXPECT_EQ(tableRows("combinadas_tor_atl",
                        "id_pru, id_atl, id_tor, numero, Club, asociacion, federacionpro, "
                        "federacionnac, mejor_marca, marca, puesto, observacion, nombre, "
                        "categoria"),
              QStringList{kPent + "|A1|" + T +
                          "|12|CLU|ASO|FPR|ARG|3500|<null>|<null>|obs|Pentathlon|Mayores"});

    // Timing from the tournament on the races, none on jumps and throws; no date or hour.
    EXPECT_EQ(tableRows("velocidad_medio_fondo_fondo",
                        "id_pru, ser_semi_final, nombre, crono, combinada, categoria, fecha, hora"),
              QStringList{kPent + "-800-Final_A|Final_A|800|Electronico|Pentathlon|Mayores|"
                                  "<null>|<null>"});
    EXPECT_EQ(tableRows("obstaculo",
                        "id_pru, ser_semi_final, nombre, crono, combinada, categoria, fecha, hora"),
              QStringList{kPent + "-60 C/V-Final_A|Final_A|60 C/V|Electronico|Pentathlon|"
                                  "Mayores|<null>|<null>"});
    EXPECT_EQ(
        tableRows("salto", "id_pru, ser_semi_final, nombre, combinada, categoria, fecha, hora"),
        (QStringList{kPent + "-Largo-Final_A|Final_A|Largo|Pentathlon|Mayores|<null>|<null>",
                     kPent + "-Alto-Final_A|Final_A|Alto|Pentathlon|Mayores|<null>|<null>"}));
    EXPECT_EQ(tableRows("lanzamiento",
                        "id_pru, ser_semi_final, nombre, combinada, categoria, fecha, hora"),
              QStringList{kPent + "-Bala-Final_A|Final_A|Bala|Pentathlon|Mayores|<null>|<null>"});

    // Her entries carry bib and team codes; the seed mark and remark stay on the combined row.
    const QString entry = u'|' + T + QStringLiteral("|A1|12|CLU|ASO|FPR|ARG||<null>|<null>|");
    EXPECT_EQ(tableRows("velocidad_medio_fondo_fondo_tor_atl", kEntryColumns),
              QStringList{kPent + "-800-Final_A" + entry});
    EXPECT_EQ(tableRows("obstaculo_tor_atl", kEntryColumns),
              QStringList{kPent + "-60 C/V-Final_A" + entry});
    EXPECT_EQ(tableRows("salto_tor_atl", kEntryColumns),
              (QStringList{kPent + "-Largo-Final_A" + entry, kPent + "-Alto-Final_A" + entry}));
    EXPECT_EQ(tableRows("lanzamiento_tor_atl", kEntryColumns),
              QStringList{kPent + "-Bala-Final_A" + entry});

    // One entry gives one log row and one programme line, however many sub-events were written.
    // The sub-events do not appear in the programme under their own names.
    EXPECT_EQ(logRows(), QStringList{"Inscribe al atleta Ana Perez - Copa Provincial"});
    EXPECT_EQ(value("SELECT Prueba_del_Torneo FROM torneo WHERE id_tor = ?", {T}).toString(),
              "PRUEBAS DEL TORNEO \r\nMAYORES-F-PENTATHLON-\r\n");
}

TEST_F(CombinedEntryTest, YouthWomensPentathlonRowsHaveNoCategory)
{
    ASSERT_TRUE(Rut_CmdAgr(combinedEntry("Pentathlon", "U18", "F")).written());
    const QString k = T + "-U18-F-Pentathlon";
    QStringList written;
    // The hurdles table is read last here, so the joined list happens to follow the plan's order:
    // 600, Largo, Alto, Bala, 80 C/V.
    for (const char* table : {"velocidad_medio_fondo_fondo", "salto", "lanzamiento", "obstaculo"})
        written << tableRows(QString::fromLatin1(table), "id_pru, nombre, categoria, combinada");
    EXPECT_EQ(written, (QStringList{k + "-600-Final_A|600|<null>|Pentathlon",
                                    k + "-Largo-Final_A|Largo|<null>|Pentathlon",
                                    k + "-Alto-Final_A|Alto|<null>|Pentathlon",
                                    k + "-Bala-Final_A|Bala|<null>|Pentathlon",
                                    k + "-80 C/V-Final_A|80 C/V|<null>|Pentathlon"}));
    // The combined row keeps its category.
    EXPECT_EQ(tableRows("combinadas_tor_atl", "id_pru, categoria"), QStringList{k + "|U18"});
}

TEST_F(CombinedEntryTest, WalkRowHasTheTournamentsTimingAndNoRound)
{
    // The entries window's own timing list is not what the sub-events take.
    EntryRequest r = combinedEntry("Festithlon", "U14", "F");
    // The event's own timing and the tournament's are set against each other on purpose. Each
    // crono read below must be "Manual", which can only come from the tournament.
    r.event.timing = "Electronico";
    r.event.timingShown = true;
    r.tournamentTiming = "Manual";
    ASSERT_TRUE(Rut_CmdAgr(r).written());
    const QString k = T + "-U14-F-Festithlon";
    // A girl's Festithlon has "Marcha 3 Km", where a boy's has another walk. The key ends in
    // "Final_A" like the others, although the plan marks walks as writing no round.
    EXPECT_EQ(tableRows("marcha", "id_pru, nombre, crono, combinada, categoria, distancia, "
                                  "pista_calle, fecha, hora"),
              QStringList{k + "-Marcha 3 Km-Final_A|Marcha 3 Km|Manual|Festithlon|U14|<null>|"
                              "<null>|<null>|<null>"});
    EXPECT_EQ(tableRows("marcha_tor_atl", "id_pru, id_atl, numero"),
              QStringList{k + "-Marcha 3 Km-Final_A|A1|12"});
    EXPECT_EQ(tableRows("velocidad_medio_fondo_fondo", "nombre, crono, ser_semi_final"),
              (QStringList{"80|Manual|Final_A", "150|Manual|Final_A", "1200|Manual|Final_A"}));
}

TEST_F(CombinedEntryTest, SecondAthleteAddsOnlyHerEntriesAndKeepsTheOnesSheHas)
{
    ASSERT_TRUE(Rut_CmdAgr(combinedEntry("Heptathlon", "Mayores", "F")).written());
    const QString k = T + "-Mayores-F-Heptathlon";
    // Listed table by table, as eventRows returns them. The same list is compared again after the
    // second athlete, which proves that her entry neither repeats a sub-event nor changes its name
    // or key.
    const QStringList subEvents{
        "velocidad_medio_fondo_fondo|" + k + "-200-Final_A|200",
        "velocidad_medio_fondo_fondo|" + k + "-800-Final_A|800",
        "obstaculo|" + k + "-100 C/V-Final_A|100 C/V",
        "salto|" + k + "-Largo-Final_A|Largo",
        "salto|" + k + "-Alto-Final_A|Alto",
        "lanzamiento|" + k + "-Bala-Final_A|Bala",
        "lanzamiento|" + k + "-Jabalina-Final_A|Jabalina",
    };
    EXPECT_EQ(eventRows(), subEvents);
    EXPECT_EQ(entryKeys("A1").size(), 7);

    // The second athlete already has her long jump entry, under another bib; the
    // tournament's timing has changed since the sub-events were made.
    exec("INSERT INTO salto_tor_atl (id_pru, id_atl, id_tor, numero) VALUES (?, 'A2', ?, '99')",
         {k + "-Largo-Final_A", T});
    EntryRequest second = combinedEntry("Heptathlon", "Mayores", "F");
    second.athleteKey = "A2";
    second.name = "Berta Gomez";
    second.bib = "13";
    // Differs from the first entry's timing, so a rewrite of the existing race rows would show.
    // They must keep "Electronico".
    second.tournamentTiming = "Manual";
    ASSERT_TRUE(Rut_CmdAgr(second).written());

    EXPECT_EQ(eventRows(), subEvents);
    EXPECT_EQ(tableRows("velocidad_medio_fondo_fondo", "crono"),
              (QStringList{"Electronico", "Electronico"}));
    // Six entries take her new bib 13, while the long jump keeps 99: an entry that is already
    // there is neither overwritten nor doubled, and its presence does not stop the rest.
    EXPECT_EQ(entryKeys("A2"),
              (QStringList{k + "-200-Final_A|13", k + "-800-Final_A|13", k + "-100 C/V-Final_A|13",
                           k + "-Largo-Final_A|99", k + "-Alto-Final_A|13", k + "-Bala-Final_A|13",
                           k + "-Jabalina-Final_A|13"}));
    EXPECT_EQ(tableRows("combinadas_tor_atl", "id_atl"), (QStringList{"A1", "A2"}));

    // A man of the same event gets sub-events of his own.
    EntryRequest man = combinedEntry("Heptathlon", "Mayores", "M");
    man.athleteKey = "M1";
    man.name = "Mario Lopez";
    man.bib = "14";
    ASSERT_TRUE(Rut_CmdAgr(man).written());
    // The sex is part of the key, so the man shares none of the women's rows even though his
    // outdoor heptathlon has the same seven sub-events: 7 + 7 = 14.
    EXPECT_EQ(eventRows().size(), 14);
    EXPECT_EQ(entryKeys("M1").size(), 7);
}

TEST_F(CombinedEntryTest, ASecondEntryOfTheAthleteIsRefusedAndWritesNothing)
{
    ASSERT_TRUE(Rut_CmdAgr(combinedEntry("Heptathlon", "Mayores", "F")).written());
    // Taken after the first entry, so that the comparisons below show what the refused attempts
    // alone changed.
    const QStringList before = state();

    EntryOutcome out = Rut_CmdAgr(combinedEntry("Heptathlon", "Mayores", "F"));
    EXPECT_EQ(out.result, EntryOutcome::Result::Refused);
    EXPECT_EQ(out.refusal, EntryRefusal::AlreadyEntered);
    EXPECT_EQ(shell::spanishTexts(out.notices),
              QStringList{"Ana Perez ya está Inscripto en esta prueba"});
    EXPECT_FALSE(out.programme);
    EXPECT_EQ(state(), before); // no row, no programme line, no log row

    EntryRequest silent = combinedEntry("Heptathlon", "Mayores", "F");
    // Switching notices off silences only the message. The refusal is still reported in the
    // outcome, so a caller that shows nothing can still tell what happened.
    silent.notices = false;
    out = Rut_CmdAgr(silent);
    EXPECT_EQ(out.refusal, EntryRefusal::AlreadyEntered);
    EXPECT_EQ(shell::spanishTexts(out.notices), QStringList{});
    EXPECT_EQ(state(), before);

    // The refusal needs the same tournament, category, sex and event.
    EntryRequest elsewhere = combinedEntry("Heptathlon", "Mayores", "F");
    // From here each entry changes one part of the key: first the tournament, then the category,
    // then the event. All are accepted beside the original, which leaves four combined rows for
    // the same athlete.
    elsewhere.event.tournament = T2;
    EXPECT_TRUE(Rut_CmdAgr(elsewhere).written());
    EXPECT_TRUE(Rut_CmdAgr(combinedEntry("Heptathlon", "U20", "F")).written());
    EXPECT_TRUE(Rut_CmdAgr(combinedEntry("Decathlon", "Mayores", "F")).written());
    EXPECT_EQ(tableRows("combinadas_tor_atl", "id_pru"),
              (QStringList{T + "-Mayores-F-Heptathlon", T2 + "-Mayores-F-Heptathlon",
                           T + "-U20-F-Heptathlon", T + "-Mayores-F-Decathlon"}));
}

TEST_F(CombinedEntryTest, WithoutAMemberTheCombinedRowStandsAloneAndTheUserIsTold)
{
    // No member serves a girl's U14 Tetrathlon; the same category has one for boys. This is not a
    // refusal: the combined row and the log row are written, and the notice names the category and
    // sex that were not served.
    const EntryOutcome out = Rut_CmdAgr(combinedEntry("Tetrathlon", "U14", "F"));
    ASSERT_TRUE(out.written());
    EXPECT_EQ(shell::spanishTexts(out.notices),
              QStringList{QString::fromUtf8(
                  "Ana Perez quedó inscripto en Tetrathlon pero no se crearon sus pruebas: "
                  "Tetrathlon no tiene pruebas para la categoría U14 y el sexo F")});
    EXPECT_EQ(tableRows("combinadas_tor_atl", "id_pru, nombre"),
              QStringList{T + "-U14-F-Tetrathlon|Tetrathlon"});
    EXPECT_EQ(eventRows(), QStringList{});
    EXPECT_EQ(entryKeys("A1"), QStringList{});
    EXPECT_EQ(logRows(), QStringList{"Inscribe al atleta Ana Perez - Copa Provincial"});

    // An import stays silent.
    EntryRequest imported = combinedEntry("Triathlon", "U16", "F");
    // Triathlon in U16 has no member either, so without this setting the same kind of notice would
    // be given.
    imported.notices = false;
    const EntryOutcome quiet = Rut_CmdAgr(imported);
    EXPECT_TRUE(quiet.written());
    EXPECT_EQ(shell::spanishTexts(quiet.notices), QStringList{});
    EXPECT_EQ(tableRows("combinadas_tor_atl", "id_pru"),
              (QStringList{T + "-U14-F-Tetrathlon", T + "-U16-F-Triathlon"}));
}

TEST_F(CombinedEntryTest, AFailureInTheMiddleUndoesTheWholeEntry)
{
    // The long jump is the third sub-event: the combined row, the 800 and its entry, and the
    // long jump's event row are written before the failure.
    lockChanges("salto_tor_atl", "INSERT");
    // The comparisons below use this snapshot for both routes, the entry road and the writer
    // called directly, since each must leave the tables as they are now.
    const QStringList before = state();

    const EntryOutcome out = Rut_CmdAgr(combinedEntry("Pentathlon", "Mayores", "F"));
    EXPECT_EQ(out.result, EntryOutcome::Result::Failed);
    // Must stop the test when the list is empty, because last() needs at least one notice.
    ASSERT_FALSE(out.notices.isEmpty());
    EXPECT_TRUE(out.notices.last().spanish().startsWith("Error: "))
        << out.notices.last().spanish().toStdString();
    EXPECT_TRUE(out.notices.last().spanish().contains("tabla bloqueada"));
    EXPECT_EQ(state(), before);

    // The writer alone, outside the entry road, undoes its own rows too.
    shell::FilledTexts notices;
    QString error;
    // Called directly, the writer needs the key that Rut_CmdAgr would otherwise have worked out,
    // and it hands the database message back through error. Its own undo matters because there is
    // no surrounding entry here to roll back.
    EXPECT_EQ(
        combined::Rut_Comb(combinedEntry("Pentathlon", "Mayores", "F"), kPent, notices, &error),
        RowWrite::Failed);
    EXPECT_TRUE(error.contains("tabla bloqueada")) << error.toStdString();
    EXPECT_EQ(state(), before);

    // The same entry now goes through with all five sub-events. A combined row left over from the
    // failed attempts would have caused an AlreadyEntered refusal instead.
    unlockChanges("salto_tor_atl", "INSERT");
    EXPECT_TRUE(Rut_CmdAgr(combinedEntry("Pentathlon", "Mayores", "F")).written());
    EXPECT_EQ(entryKeys("A1").size(), 5);
}

TEST_F(CombinedEntryTest, TheCombinedKeyIsTheSameInEveryContext)
{
    EntryRequest r = combinedEntry("Heptathlon", "Mayores", "F");
    // The results context and the round "Serie_1" must not reach the key: the combined key carries
    // no round, and the sub-events are still made as "Final_A".
    r.context = kContextResults;
    r.round = "Serie_1";
    r.event.timingShown = true;
    const EntryOutcome out = Rut_CmdAgr(r);
    ASSERT_TRUE(out.written());
    EXPECT_EQ(out.eventKey, T + "-Mayores-F-Heptathlon");
    EXPECT_EQ(tableRows("combinadas_tor_atl", "id_pru"), QStringList{T + "-Mayores-F-Heptathlon"});
    EXPECT_EQ(tableRows("salto", "id_pru, ser_semi_final"),
              (QStringList{T + "-Mayores-F-Heptathlon-Largo-Final_A|Final_A",
                           T + "-Mayores-F-Heptathlon-Alto-Final_A|Final_A"}));
}

TEST_F(CombinedEntryTest, TheCurrentTournamentGivesCountryTimingAndOptions)
{
    exec("UPDATE torneo SET controlpista = 'Manual', pista_cubierta = 'X', wma = 'X' "
         "WHERE id_tor = ?",
         {T});
    tournaments::FormTor& window = tournaments::formTor();
    window.levelListing("Nacional");
    // Steps through the listing until T is current. The limit of two steps keeps the loop from
    // running on if T is never reached, and the assertion after it then ends the test.
    for (int i = 0; i < 2 && tournaments::currentTournament().id_tor != T; ++i)
        window.CmdSiguiente->trigger();
    ASSERT_EQ(tournaments::currentTournament().id_tor, T);

    // Starts from a blank request instead of combinedEntry, so that the values checked below can
    // only come from the current tournament.
    EntryRequest r;
    fillFromCurrentTournament(r);
    const combined::CombinedEntryFacts facts = combined::factsOf(r);
    EXPECT_EQ(facts.country, "ARG");
    EXPECT_EQ(facts.tournamentName, "Copa Provincial");
    // The 'X' in wma and in pista_cubierta become the masters and indoor facts. Both influence the
    // choice of the composition: masters selects the age-group versions, and indoor changes the
    // heptathlon.
    EXPECT_TRUE(facts.masters);
    EXPECT_TRUE(facts.indoor);
    // Comes from controlpista and is the value that the sub-event rows take as their crono.
    EXPECT_EQ(r.tournamentTiming, "Manual");
}
