// The entry road: its checks, the rows of every writer family, relay teams, the results
// import, the programme line, the log and the rollback of a failed entry.
#include "EntriesFixture.h"
#include "entries/AthleteEntries.h"
#include "entries/CombinedEntryHook.h"
#include "entries/EntryService.h"
#include "sheets/ReportData.h"
#include "shell/Translation.h"
#include "tournaments/FormTor.h"

#include <QAction>

using namespace entries;
using testing_support::T;
using testing_support::T2;

namespace {

// Entries go through Rut_CmdAgr, while the rows a test needs beforehand are stored directly, so
// that they bring no log or programme line and pass no check.
class EntryServiceTest : public testing_support::EntriesTest {
protected:
    void TearDown() override
    {
        // The registered writer outlives a test, and the one used below captures local variables
        // by reference. An empty function takes it out before anything can call it again.
        registerCombinedEntryWriter({});
        EntriesTest::TearDown();
    }

    // An entry of athlete `athlete` in an event of the tournament, written directly.
    void storedEntry(const QString& table, const QString& key, const QString& athlete,
                     const QString& bib = {}, const QString& tournament = T)
    {
        exec(QStringLiteral("INSERT INTO %1 (id_pru, id_atl, id_tor, numero) VALUES (?, ?, ?, ?)")
                 .arg(table),
             {key, athlete, tournament, bib});
    }

    // A relay request names its athletes in members and leaves the athlete key and the sex empty.
    // Members not given are empty strings, which are stored as Null.
    static EntryRequest relay(std::array<QString, 8> members)
    {
        EntryRequest r = request("Posta 4x100", "Electronico");
        r.athleteKey.clear();
        r.name = "/Ana Perez/Berta Gomez/Carla Diaz/Dora Ruiz";
        r.sex.clear();
        r.members = members;
        return r;
    }
};

const QString K100 = T + "-Mayores-F-100-Electronico-Final_A";

} // namespace

// The request starts with everything wrong at once, and each step mends one fault. The refusal
// that comes next therefore shows which check stands next in line.
TEST_F(EntryServiceTest, ChecksRefuseInTheirOrderAndWriteNothing)
{
    // A2 holds bib 12, the one that the standard request asks for A1.
    storedEntry("salto_tor_atl", T + "-Mayores-F-Largo-Final_A", "A2", "12");
    const QStringList before = state();

    EntryRequest r = request("100", "Electronico");
    r.event.category = "U20";
    // One year over the limit: U20 takes athletes up to 19, so the later step to "19" just passes.
    r.age = "20";
    r.sex = "M";
    // Blanks alone count as no mark.
    r.mark = "  ";
    r.athleteKey.clear();
    const struct {
        std::function<void(EntryRequest&)> mend; // applied before the attempt
        EntryRefusal refusal;
        QString notice;
    } steps[] = {
        // No athlete chosen: said first, whatever else the empty boxes would fail.
        {[](EntryRequest&) {}, EntryRefusal::Athlete,
         "No ha seleccionado ningún atleta para Inscribir a la prueba"},
        {[](EntryRequest& x) { x.athleteKey = "A1"; }, EntryRefusal::Bib,
         "El Numero de Competidor Pertenece a Otro Atleta. Numero: 12"},
        {[](EntryRequest& x) { x.bib = "7"; }, EntryRefusal::Age,
         "La Edad del Atleta es Superior a la Edad Maxima de la Categoria. Edad de Categoria "
         "Maxima Permitida: 19"},
        {[](EntryRequest& x) { x.age = "19"; }, EntryRefusal::Sex,
         "El Sexo del Atleta no Concuerda con el Sexo de la Categoria"},
        {[](EntryRequest& x) { x.sex = "F"; }, EntryRefusal::Mark, "Debe ingresar la mejor Marca"},
    };
    for (const auto& step : steps) {
        // The request is not reset between steps, so the mends add up: at the last step only the
        // blank mark is left to refuse.
        step.mend(r);
        const EntryOutcome out = Rut_CmdAgr(r);
        EXPECT_EQ(out.result, EntryOutcome::Result::Refused);
        EXPECT_EQ(out.refusal, step.refusal);
        EXPECT_EQ(shell::spanishTexts(out.notices), QStringList{step.notice});
    }
    // One comparison after all five attempts is enough, because a row left by any of them would
    // still be there.
    EXPECT_EQ(state(), before);

    r.mark = "00.00"; // a mask's default text is a mark
    EXPECT_TRUE(Rut_CmdAgr(r).written());
}

// Each case stores one holder of bib 12 and then enters A1 with it. What counts is who holds it,
// in which tournament, in what kind of table and in which mode.
TEST_F(EntryServiceTest, BibHeldByAnyOtherAthleteOfTheTournamentIsRefused)
{
    const struct {
        const char* what;
        std::function<void()> setUp;
        QString tournamentName;
        EntryMode mode;
        bool refused;
    } cases[] = {
        {"held by the athlete himself in another event",
         [&] { storedEntry("salto_tor_atl", T + "-Mayores-F-Largo-Final_A", "A1", "12"); },
         "Copa Provincial", EntryMode::Entry, false},
        {"held only by a relay team",
         [&] {
             exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, numero) "
                  "VALUES (?, ?, 'A2', '12')",
                  {T + "-Mayores-F-Posta 4x100-Electronico-Final_A", T});
         },
         "Copa Provincial", EntryMode::Entry, false},
        {"held by another athlete in another tournament",
         [&] { storedEntry("salto_tor_atl", T2 + "-Mayores-F-Largo-Final_A", "A2", "12", T2); },
         "Copa Provincial", EntryMode::Entry, false},
        {"held by another athlete after the athlete's own row of the same table",
         [&] {
             // The row of A1 comes first on purpose. A search that stopped at the first row with
             // bib 12 would find the athlete himself and let the bib through, although A2 holds it
             // too.
             storedEntry("salto_tor_atl", T + "-Mayores-F-Largo-Final_A", "A1", "12");
             storedEntry("salto_tor_atl", T + "-Mayores-F-Alto-Final_A", "A2", "12");
         },
         "Copa Provincial", EntryMode::Entry, true},
        {"shared in a tournament whose name holds the tag",
         [&] { storedEntry("salto_tor_atl", T + "-Mayores-F-Largo-Final_A", "A2", "12"); },
         "Juegos duDaz", EntryMode::Entry, false},
        {"shared in such a tournament by the results import",
         [&] { storedEntry("salto_tor_atl", T + "-Mayores-F-Largo-Final_A", "A2", "12"); },
         "Juegos duDaz", EntryMode::ResultsImport, true},
    };
    for (const auto& c : cases) {
        // These are the tables the cases write to, the 100 included. A row left from the previous
        // case would be a second holder or an earlier entry of A1.
        for (const char* table :
             {"salto_tor_atl", "posta_tor_atl", "velocidad_medio_fondo_fondo_tor_atl"})
            exec(QStringLiteral("DELETE FROM %1").arg(table));
        c.setUp();
        EntryRequest r = request("100", "Electronico");
        r.tournamentName = c.tournamentName;
        // The tag in the tournament's name is matched in any letter case and lifts the check for a
        // plain entry only; the results import still refuses a shared bib.
        r.mode = c.mode;
        const EntryOutcome out = Rut_CmdAgr(r);
        EXPECT_EQ(out.refusal == EntryRefusal::Bib, c.refused) << c.what;
        // Checked beside the refusal, so that an entry stopped for some other reason does not pass
        // as an accepted bib.
        EXPECT_EQ(out.written(), !c.refused) << c.what;
    }
}

// A bib of digits is its number: zeros in front make no other bib ("7" typed in a box, the
// "007" a sheet pads it to); letters are compared as the database compares texts.
TEST_F(EntryServiceTest, ABibOfDigitsIsHeldByItsNumberWhateverItsZeros)
{
    // "007" and "7" are both the number 7 and clash, while "70" and "7" do not. An empty bib is no
    // number, so it does not clash with "0". One letter makes the bib a text: "07A" and "7A"
    // differ by their zero, but "A7" and "a7" are equal because the comparison ignores letter
    // case.
    const struct {
        const char* held; // another athlete's bib
        const char* asked;
        bool refused;
    } cases[] = {
        {"007", "7", true},    {"7", "007", true},   {"07", "0007", true},  {"0", "000", true},
        {"12", "12", true},    {"70", "7", false},   {"7", "70", false},    {"0", "", false},
        {"", "0", false},      {"007", "17", false}, {"A7", "a7", true},    {"07A", "7A", false},
        {"100", "0100", true}, {"010", "10", true},  {"010", "100", false},
    };
    for (const auto& c : cases) {
        // Both tables are emptied for each pair: the jump row is the holder and the 100 row is the
        // entry an accepted case leaves behind.
        exec("DELETE FROM salto_tor_atl");
        exec("DELETE FROM velocidad_medio_fondo_fondo_tor_atl");
        storedEntry("salto_tor_atl", T + "-Mayores-F-Largo-Final_A", "A2", c.held);
        EntryRequest r = request("100", "Electronico");
        r.bib = QString::fromLatin1(c.asked);
        const EntryOutcome out = Rut_CmdAgr(r);
        EXPECT_EQ(out.refusal == EntryRefusal::Bib, c.refused) << c.held << " / " << c.asked;
        // Asks the lookup directly as well, so that the entry and other callers are held to one
        // rule. The athlete key passed is the one whose own rows are ignored.
        EXPECT_EQ(bibHeldByAnother(r.bib, T, "A1"), c.refused) << c.held << " / " << c.asked;
    }
}

TEST_F(EntryServiceTest, AdministratorIsNeverRefusedForAge)
{
    for (const EntryMode mode : {EntryMode::Entry, EntryMode::ResultsImport}) {
        // The first mode leaves A1 entered, and the second has to write a new row, not meet the
        // old one.
        exec("DELETE FROM velocidad_medio_fondo_fondo_tor_atl");
        EntryRequest r = request("100", "Electronico");
        r.mode = mode;
        r.event.category = "U16";
        r.age = "30";
        // The same request is tried first under the fixture's ordinary profile, which proves that
        // age 30 in U16 is refused and that the profile alone changes the answer.
        const EntryOutcome limited = Rut_CmdAgr(r);
        EXPECT_EQ(shell::spanishTexts(limited.notices),
                  QStringList{"La Edad del Atleta es Superior a la Edad Maxima de la Categoria. "
                              "Edad de Categoria Maxima Permitida: 15"});
        r.profile = "Administrador";
        EXPECT_TRUE(Rut_CmdAgr(r).written());
    }
    // The profile of the signed-in user fills the request.
    signin::recordSignedIn("JUEZ", "Administrador");
    // A fresh request, so that the profile set by hand in the loop cannot be the one read back.
    EntryRequest r = request("100", "Electronico");
    fillFromCurrentTournament(r);
    EXPECT_EQ(r.profile, "Administrador");
}

// The limit only warns: each of the four entries is written, and the notice comes along with the
// written row.
TEST_F(EntryServiceTest, WarnsWhenTheAthleteReachesTheLimitOfEvents)
{
    // The event rows supply the names the notice lists. The 100 has two rounds here and must still
    // be counted as one event.
    exec("INSERT INTO velocidad_medio_fondo_fondo (id_pru, nombre) VALUES (?, '100'), (?, '100')",
         {K100, T + "-Mayores-F-100-Electronico-Serie_1"});
    exec("INSERT INTO salto (id_pru, nombre) VALUES (?, 'Largo')",
         {T + "-Mayores-F-Largo-Final_A"});
    exec("INSERT INTO lanzamiento (id_pru, nombre) VALUES (?, 'Bala')",
         {T + "-Mayores-F-Bala-Final_A"});
    // Four entries of A1 make three events: the 100 in two rounds, the long jump and the shot.
    storedEntry("velocidad_medio_fondo_fondo_tor_atl", K100, "A1");
    storedEntry("velocidad_medio_fondo_fondo_tor_atl", T + "-Mayores-F-100-Electronico-Serie_1",
                "A1");
    storedEntry("salto_tor_atl", T + "-Mayores-F-Largo-Final_A", "A1");
    storedEntry("lanzamiento_tor_atl", T + "-Mayores-F-Bala-Final_A", "A1");
    // Another tournament's entries do not count.
    storedEntry("salto_tor_atl", T2 + "-Mayores-F-Alto-Final_A", "A1", {}, T2);

    // With three events stored, a limit of 4 is not reached and an empty limit sets none. The
    // limit of 3 is reached in the last two cases, but the third has its notices switched off. The
    // total of 3 leaves out the 800 being entered.
    const struct {
        const char* limit;
        bool notices;
        const char* event;
        QStringList expected;
    } cases[] = {
        {"4", true, "200", {}},
        {"", true, "300", {}},
        {"3", false, "400", {}},
        {"3",
         true,
         "800",
         {"Ana Perez participa en las pruebas: Bala/Largo/100/ Total: 3 Limite: 3"}},
    };
    for (const auto& c : cases) {
        EntryRequest r = request(c.event, "Electronico");
        r.eventsPerAthlete = c.limit;
        r.notices = c.notices;
        const EntryOutcome out = Rut_CmdAgr(r);
        EXPECT_TRUE(out.written()) << c.event;
        EXPECT_EQ(shell::spanishTexts(out.notices), c.expected) << c.event;
        // Takes the new entry out again, so that every case starts from the same three events. The
        // dash before the % keeps the pattern to this event's own name.
        exec("DELETE FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_pru LIKE ?",
             {T + "-Mayores-F-" + c.event + "-%"});
    }
}

// The date and hour left in the request are kept together or dropped together: a day outside the
// tournament loses its hour too.
TEST_F(EntryServiceTest, ANewEventRowTakesTheResultsDateOnlyWhenItIsADayOfItsTournament)
{
    // The results window leaves the date and hour of the event it showed last, which may
    // be another tournament's; the tournament runs from the 1st to the 3rd of March.
    const struct {
        // The third of March is still inside, since the last day counts. The 28th of February is
        // one day too early and the 19th of April too late, so both fall back to the first day
        // with an empty hour.
        const char* date;
        const char* hour;
        const char* stored; // fecha|hora of the new row
    } cases[] = {
        {"02/03/2026", "10.30", "02/03/2026|10.30"},
        {"03/03/2026", "", "03/03/2026|"},
        {"", "", "01/03/2026|"},
        {"19/04/2026", "09.15", "01/03/2026|"},
        {"28/02/2026", "09.15", "01/03/2026|"},
    };
    for (const auto& c : cases) {
        // The date is taken when the event row is created, so the row must be missing at the start
        // of each case.
        exec("DELETE FROM velocidad_medio_fondo_fondo");
        EntryRequest r = request("100", "Electronico");
        r.tournamentEnd = "03/03/2026";
        r.date = c.date;
        r.hour = c.hour;
        EXPECT_TRUE(Rut_CmdAgr(r).written()) << c.date;
        EXPECT_EQ(rows("SELECT fecha, hora FROM velocidad_medio_fondo_fondo"),
                  QStringList{c.stored})
            << c.date;
        // Without this the next case would be refused, as A1 would already be in the event.
        exec("DELETE FROM velocidad_medio_fondo_fondo_tor_atl");
    }
    // A tournament read from its window brings its last day.
    tournaments::Tournament t;
    t.inicio = "01/03/2026";
    t.fin = "03/03/2026";
    // An empty request, so the last day can only come from the tournament.
    EntryRequest filled;
    fillFromTournament(filled, t);
    EXPECT_EQ(filled.tournamentEnd, "03/03/2026");
}

// Each case shapes the standard request, enters it and reads back both rows. In the expected texts
// "<null>" is a Null column and nothing between two bars is an empty text; the tables differ in
// which they store, and the difference is part of what is checked.
TEST_F(EntryServiceTest, EachWriterFamilyWritesItsEventRowAndEntryRow)
{
    const QString M = T + "-Mayores-F-";
    const struct {
        // Changes only what sets the family apart; everything else stays as in the standard
        // request for the 100.
        std::function<void(EntryRequest&)> shape;
        const char* eventSql; // the event row, by the entry's key
        QString eventRow;
        const char* entrySql; // the entry row
        QString entryRow;
    } families[] = {
        {[](EntryRequest& r) { r.event.event = "100"; },
         "SELECT id_pru, ser_semi_final, nombre, crono, categoria, fecha, hora, combinada, viento "
         "FROM velocidad_medio_fondo_fondo",
         M + "100-Electronico-Final_A|Final_A|100|Electronico|Mayores|01/03/2026|||<null>",
         "SELECT id_pru, id_tor, id_atl, numero, mejor_marca, marca, Club, asociacion, "
         "federacionpro, federacionnac, observacion, puesto FROM "
         "velocidad_medio_fondo_fondo_tor_atl",
         M + "100-Electronico-Final_A|" + T + "|A1|12|12.50|<null>|CLU|ASO|FPR|ARG|obs|<null>"},
        {[](EntryRequest& r) {
             // The date and hour are given here and reach the event row, while the 100 above gets
             // the first day of the tournament and no hour.
             r.event.event = "100 C/V";
             r.event.timing = "Manual";
             r.date = "02/03/2026";
             r.hour = "10.30";
         },
         "SELECT id_pru, ser_semi_final, nombre, crono, altura, categoria, fecha, hora, combinada "
         "FROM obstaculo",
         M + "100 C/V-Manual-Final_A|Final_A|100 C/V|Manual|<null>|Mayores|02/03/2026|10.30|",
         "SELECT id_pru, id_atl, mejor_marca, marca, puesto, observacion FROM obstaculo_tor_atl",
         M + "100 C/V-Manual-Final_A|A1|12.50|<null>|<null>|obs"},
        {[](EntryRequest& r) {
             // Field events have no timing, and their key goes straight from the event to the
             // round: "Largo-Final_A".
             r.event = {T, "Mayores", "F", "Largo", {}, false};
             r.mark = "6.10";
         },
         "SELECT id_pru, ser_semi_final, nombre, categoria, peso, fecha, hora, combinada FROM "
         "salto",
         M + "Largo-Final_A|Final_A|Largo|Mayores|<null>|01/03/2026||",
         "SELECT id_pru, id_atl, mejor_marca, marca, puesto FROM salto_tor_atl",
         M + "Largo-Final_A|A1|6.10|<null>|<null>"},
        {[](EntryRequest& r) {
             r.event = {T, "Mayores", "F", "Bala", {}, false};
             // In the results context the round and place of the request count: "Final_B" goes
             // into the key and the event row, "04" into the entry. The entries above, made from
             // the entries side, land in Final_A without a place.
             r.context = kContextResults;
             r.round = "Final_B";
             r.place = "04";
         },
         "SELECT id_pru, ser_semi_final, nombre, categoria, peso, combinada FROM lanzamiento",
         M + "Bala-Final_B|Final_B|Bala|Mayores|<null>|",
         "SELECT id_pru, id_atl, mejor_marca, puesto FROM lanzamiento_tor_atl",
         M + "Bala-Final_B|A1|12.50|04"},
        {[](EntryRequest& r) {
             // The plain walk names no distance, so the distance and the track or road letter come
             // from the request.
             r.event.event = "Marcha";
             r.distance = "5000";
             r.trackOrRoad = "C";
         },
         "SELECT id_pru, nombre, distancia, pista_calle, crono, categoria, fecha, hora, combinada "
         "FROM marcha",
         M + "Marcha-Electronico-Final_A|Marcha|5000|C|Electronico|Mayores|01/03/2026||",
         "SELECT id_pru, id_atl, mejor_marca, observacion FROM marcha_tor_atl",
         M + "Marcha-Electronico-Final_A|A1|12.50|obs"},
        {[](EntryRequest& r) {
             // A walk with its distance in the name ignores the distance and the track or road
             // given with it, and both stay Null. The key keeps the spelling of the request, "20
             // Km", while the name is stored as "20 km".
             r.event.event = "Marcha 20 Km";
             r.distance = "5000";
             r.trackOrRoad = "C";
         },
         "SELECT id_pru, nombre, distancia, pista_calle, combinada FROM marcha",
         M + "Marcha 20 Km-Electronico-Final_A|Marcha 20 km|<null>|<null>|",
         "SELECT id_pru, id_atl FROM marcha_tor_atl", M + "Marcha 20 Km-Electronico-Final_A|A1"},
        {[](EntryRequest& r) {
             // For an event of a combined competition the part before the last dash goes to
             // combinada, "1-Triathlon", and the rest is the name. The key keeps the two together.
             r.event.event = "1-Triathlon-Marcha 3 Km";
             r.context = kContextResults;
         },
         "SELECT id_pru, nombre, combinada FROM marcha",
         M + "1-Triathlon-Marcha 3 Km-Electronico-Final_A|Marcha 3 Km|1-Triathlon",
         "SELECT id_pru, id_atl FROM marcha_tor_atl",
         M + "1-Triathlon-Marcha 3 Km-Electronico-Final_A|A1"},
        {[](EntryRequest& r) {
             // Road events take the distance of the request but have no place for a track or road
             // letter.
             r.event.event = "Pruebas Calle";
             r.distance = "3000";
         },
         "SELECT id_pru, nombre, distancia, crono, categoria, fecha, hora, combinada "
         "FROM prueba_de_calle",
         M + "Pruebas Calle-Electronico-Final_A|Pruebas Calle|3000|Electronico|Mayores|01/03/2026||"
             "<null>",
         "SELECT id_pru, id_atl, mejor_marca, observacion FROM prueba_de_calle_tor_atl",
         M + "Pruebas Calle-Electronico-Final_A|A1|12.50|obs"},
        {[](EntryRequest& r) {
             // The distance of a half marathon is fixed at "21 KMS" and the 9999 of the request is
             // ignored. In this category the remark stored is "Espe" instead of the "obs" given.
             r.event.event = "Media Marathon";
             r.event.category = "F-Especial";
             r.marathonTournament = true;
             r.distance = "9999";
         },
         "SELECT id_pru, nombre, distancia, crono, categoria FROM marathon",
         T + "-F-Especial-F-Media Marathon-Electronico-Final_A|Media Marathon|21 KMS|Electronico|"
             "F-Especial",
         "SELECT id_pru, id_atl, observacion FROM marathon_tor_atl",
         T + "-F-Especial-F-Media Marathon-Electronico-Final_A|A1|Espe"},
        {[](EntryRequest& r) {
             // Unlike the walks, a cross-country event with the distance in its name still stores
             // the distance given.
             r.event.event = "Campo a Traves 4 Km";
             r.distance = "4000";
         },
         "SELECT id_pru, nombre, distancia, crono FROM Campo_a_Traves",
         M + "Campo a Traves 4 Km-Electronico-Final_A|Campo a Traves 4 Km|4000|Electronico",
         "SELECT id_pru, id_atl, mejor_marca FROM Campo_a_Traves_tor_atl",
         M + "Campo a Traves 4 Km-Electronico-Final_A|A1|12.50"},
        // The results import stores the mark as the result.
        {[](EntryRequest& r) {
             // The mark goes to marca and leaves mejor_marca Null, the reverse of a plain entry.
             // The place from the sheet is stored with it.
             r.event.event = "100";
             r.mode = EntryMode::ResultsImport;
             r.context = kContextResults;
             r.round = "Serie_2";
             r.place = "03";
         },
         "SELECT id_pru, ser_semi_final, nombre FROM velocidad_medio_fondo_fondo",
         M + "100-Electronico-Serie_2|Serie_2|100",
         "SELECT id_pru, mejor_marca, marca, puesto FROM velocidad_medio_fondo_fondo_tor_atl",
         M + "100-Electronico-Serie_2|<null>|12.50|03"},
        {[](EntryRequest& r) {
             // The place is given here too, but the import leaves puesto Null for the long jump,
             // unlike for the 100.
             r.event = {T, "Mayores", "F", "Largo", {}, false};
             r.mode = EntryMode::ResultsImport;
             r.context = kContextResults;
             r.place = "03";
         },
         "SELECT id_pru, nombre FROM salto", M + "Largo-Final_A|Largo",
         "SELECT id_pru, mejor_marca, marca, puesto FROM salto_tor_atl",
         M + "Largo-Final_A|<null>|12.50|<null>"},
        {[](EntryRequest& r) {
             // The import does not split the name: "1-Triathlon-Marcha 3 Km" stays whole and
             // combinada is Null, while the plain entry of the same event above stores the two
             // parts.
             r.event.event = "1-Triathlon-Marcha 3 Km";
             r.mode = EntryMode::ResultsImport;
             r.context = kContextResults;
         },
         "SELECT nombre, combinada FROM marcha", "1-Triathlon-Marcha 3 Km|<null>",
         "SELECT mejor_marca, marca FROM marcha_tor_atl", "<null>|12.50"},
    };
    // Both tables of every family are emptied each time, because the queries have no WHERE: a row
    // from an earlier case, or one written to the wrong key, would show as an extra line.
    for (const auto& f : families) {
        for (const QString table :
             {"velocidad_medio_fondo_fondo", "obstaculo", "salto", "lanzamiento", "marcha",
              "prueba_de_calle", "marathon", "Campo_a_Traves"}) {
            exec("DELETE FROM " + table);
            exec("DELETE FROM " + table + "_tor_atl");
        }
        EntryRequest r = request("100", "Electronico");
        f.shape(r);
        const EntryOutcome out = Rut_CmdAgr(r);
        // Stops at the first family that fails, since the row checks below would only repeat the
        // same failure.
        ASSERT_TRUE(out.written()) << f.eventSql;
        EXPECT_EQ(rows(f.eventSql), QStringList{f.eventRow});
        EXPECT_EQ(rows(f.entrySql), QStringList{f.entryRow});
    }
}

// The results window's lists spell some walks in another letter case than the entries
// lists, and a row's name is the one its seeds are read under: a row made from the results
// side names the event as the entries list does. A name some entries list offers as it is
// given stays: U16 women are offered both "Marcha 3 km" and "Marcha 3 Km".
TEST_F(EntryServiceTest, ANewEventRowNamesTheEventAsTheEntriesListSpellsIt)
{
    // The lists differ by category and sex, so the same given name can end in two ways: "Marcha 20
    // Km" becomes "20 km" for the women but stays as it is for the men.
    const struct {
        const char* category;
        const char* sex;
        const char* given; // as the results window's list names it
        const char* stored;
    } cases[] = {
        {"Mayores", "F", "Marcha 20 Km", "Marcha 20 km"},
        {"Mayores", "M", "Marcha 50 Km", "Marcha 50 km"},
        {"Mayores", "M", "Marcha 20 Km", "Marcha 20 Km"},
        {"U16", "F", "Marcha 3 Km", "Marcha 3 Km"},
        {"U16", "F", "Marcha 3 km", "Marcha 3 km"},
    };
    for (const auto& c : cases) {
        // The name is set when the event row is created, so an old row would hide the spelling
        // chosen for this case.
        exec("DELETE FROM marcha");
        exec("DELETE FROM marcha_tor_atl");
        EntryRequest r = request(c.given, "Electronico");
        r.context = kContextResults;
        r.event.category = c.category;
        // The sex of the event and of the athlete change together, or the entry would be refused
        // for the sex.
        r.event.sex = r.sex = c.sex;
        // Administrators pass the age check, so the standard athlete can be entered in U16 as
        // well.
        r.profile = "Administrador";
        ASSERT_TRUE(Rut_CmdAgr(r).written()) << c.given;
        EXPECT_EQ(rows("SELECT nombre FROM marcha"), QStringList{c.stored}) << c.given;
    }
}

// Entries made from the results window carry its list's spelling of the event in their keys
// ("Marcha 20 Km", "Posta combinada") beside the entries window's ("Marcha 20 km", "Posta
// Combinada"): one event row, which "Planillas" prints as one block in seed order.
TEST_F(EntryServiceTest, AnEventEnteredFromBothWindowsPrintsAsOneBlockInSeedOrder)
{
    // The seeds of both events sort the four the same way, so one expected list serves both: 1.31,
    // 1.33, 1.35, 1.40 for the walk and 1.58, 1.59, 2.01, 2.05 for the relay.
    const struct {
        const char* command;
        const char* category;
        const char* entriesName; // the entries window's list
        const char* resultsName; // the results window's list
        bool relay;
        const char* seeds[4]; // of Ana, Berta, Carla and Dora, the two windows taking turns
    } events[] = {
        {"Dat_Mar_x_Tor_Pru",
         "Mayores",
         "Marcha 20 km",
         "Marcha 20 Km",
         false,
         {"1.40.00.00", "1.31.00.00", "1.35.00.00", "1.33.00.00"}},
        {"Dat_Pos_x_Tor_Pru",
         "U16",
         "Posta Combinada",
         "Posta combinada",
         true,
         {"2.05.00", "1.58.00", "2.01.00", "1.59.00"}},
    };
    const QStringList athletes{"A1", "A2", "A3", "A4"};
    const QStringList names{"Ana Perez", "Berta Gomez", "Carla Diaz", "Dora Ruiz"};
    for (const auto& e : events) {
        SCOPED_TRACE(e.entriesName);
        for (int i = 0; i < 4; ++i) {
            // Ana and Carla come from the entries window, Berta and Dora from the results window.
            const bool fromResults = i % 2 == 1;
            EntryRequest r = request(fromResults ? e.resultsName : e.entriesName, "Electronico");
            r.event.category = e.category;
            r.profile = "Administrador";
            r.mark = e.seeds[i];
            // Bibs 20 to 23, one for each, so that no entry is refused for a bib already held.
            r.bib = QString::number(20 + i);
            // For a relay this is the name of the team, which lets the printed list be checked in
            // the same way for both events.
            r.name = names[i];
            r.athleteKey = athletes[i];
            if (e.relay) {
                r.athleteKey.clear();
                r.sex.clear();
                // Four teams: each leaves one of the five athletes out.
                QStringList team{"A1", "A2", "A3", "A4", "A5"};
                // Leaving out a different athlete each time gives four different sets: A2 to A5
                // for the first, A1 with A3 to A5 for the second. Two equal sets would be one team
                // and the second would be refused.
                team.removeAt(i);
                r.members = {team[0], team[1], team[2], team[3]};
            }
            if (fromResults) {
                // The round is named so that both windows write to the same one; with another
                // round the keys would differ by more than their letter case.
                r.context = kContextResults;
                r.round = kFinalA;
            }
            ASSERT_TRUE(Rut_CmdAgr(r).written()) << i;
        }
        // The report is asked under the entries window's spelling alone and must still find the
        // rows stored under the other.
        const QString key = T + "-" + e.category + "-F-" + e.entriesName + "-Electronico-Final_A";
        // The plain DISTINCT would fold the two spellings into one where the column ignores letter
        // case, so the keys are compared byte by byte. Without two spellings stored, the single
        // block below would prove nothing.
        ASSERT_EQ(rows("SELECT DISTINCT id_pru COLLATE BINARY FROM " +
                       QString(e.relay ? "posta_tor_atl" : "marcha_tor_atl") + " ORDER BY 1")
                      .size(),
                  2)
            << "both spellings stored";
        QString error;
        const auto sheet = sheets::readCommand(
            *sheets::reportCommand(QString::fromLatin1(e.command)), key, &error);
        ASSERT_TRUE(sheet) << error.toStdString();
        // The first level of the sheet holds the event blocks and the level below it the entrants.
        // Grouping by the exact key would give two blocks here.
        EXPECT_EQ(sheet->children().size(), 1u) << "one block";
        QStringList printed;
        // Read block by block, so the order checked is the order on paper.
        for (const auto& block : sheet->children())
            for (const auto& entrant : block.children())
                printed << entrant.value(u"NomAtl").toString();
        EXPECT_EQ(printed, (QStringList{"Berta Gomez", "Dora Ruiz", "Carla Diaz", "Ana Perez"}));
    }
}

// One event row serves all the entries, and the last distance given wins: 5000 on "C", then 10000
// on "P". The third entry gives neither and must not blank what is stored.
TEST_F(EntryServiceTest, GenericWalkTakesTheDistanceOfEveryEntryThatGivesOne)
{
    EntryRequest r = request("Marcha", "Manual");
    r.distance = "5000";
    r.trackOrRoad = "C";
    ASSERT_TRUE(Rut_CmdAgr(r).written());
    r.athleteKey = "A2";
    r.name = "Berta Gomez";
    // Each athlete needs a bib of their own, as 12 already belongs to A1.
    r.bib = "13";
    r.distance = "10000";
    r.trackOrRoad = "P";
    ASSERT_TRUE(Rut_CmdAgr(r).written());
    r.athleteKey = "A3";
    r.name = "Carla Diaz";
    r.bib = "14";
    r.distance.clear();
    r.trackOrRoad.clear();
    ASSERT_TRUE(Rut_CmdAgr(r).written());
    EXPECT_EQ(rows("SELECT distancia, pista_calle FROM marcha"), QStringList{"10000|P"});
}

// What makes an entry the same is the athlete, the event and the round; the mark plays no part.
TEST_F(EntryServiceTest, AnAthleteIsEnteredOncePerRound)
{
    ASSERT_TRUE(Rut_CmdAgr(request("100", "Electronico")).written());
    const QStringList before = state();

    EntryRequest again = request("100", "Electronico");
    // A different mark, to show that a second entry is refused and does not update the first.
    again.mark = "11.90";
    const EntryOutcome told = Rut_CmdAgr(again);
    EXPECT_EQ(told.refusal, EntryRefusal::AlreadyEntered);
    EXPECT_EQ(shell::spanishTexts(told.notices),
              QStringList{QString::fromUtf8("Ana Perez ya está Inscripto en esta prueba")});
    // The notice keeps its line and its values apart and is put into words when shown, so one made
    // before the change of language still comes out in English.
    shell::mod().Idioma_Actual = "Ingles";
    EXPECT_EQ(told.notices.value(0).shown(), "Ana Perez Is Already Entered In This Event")
        << "the shipped file's line, the name as it stands";
    // The language is shared by the whole program and would otherwise follow into the next tests.
    shell::mod().Idioma_Actual = QString::fromUtf8("Español");
    again.notices = false;
    // With the notices off the refusal is still returned, only without a text, so callers must
    // look at the refusal and not at the notices.
    const EntryOutcome silent = Rut_CmdAgr(again);
    EXPECT_EQ(silent.refusal, EntryRefusal::AlreadyEntered);
    EXPECT_TRUE(silent.notices.isEmpty());
    EXPECT_EQ(state(), before);

    // Another round is another entry.
    again.context = kContextResults;
    again.round = "Serie_1";
    EXPECT_TRUE(Rut_CmdAgr(again).written());
    // The athlete now has two rows in the same table, one for Final_A and one for Serie_1.
    EXPECT_EQ(count("velocidad_medio_fondo_fondo_tor_atl", "id_atl = 'A1'"), 2);
}

// A plain entry would be refused here as a second one. The import takes the existing row instead
// and fills in the result.
TEST_F(EntryServiceTest, ResultsImportStoresTheMarkOfAnAthleteAlreadyEntered)
{
    ASSERT_TRUE(Rut_CmdAgr(request("100", "Electronico")).written());
    EntryRequest imported = request("100", "Electronico");
    imported.mode = EntryMode::ResultsImport;
    imported.mark = "12.31";
    imported.notices = false;
    const EntryOutcome out = Rut_CmdAgr(imported);
    EXPECT_TRUE(out.written());
    // Still one row: the seed of 12.50 stays in mejor_marca and 12.31 goes to marca beside it.
    EXPECT_EQ(rows("SELECT id_atl, mejor_marca, marca FROM velocidad_medio_fondo_fondo_tor_atl"),
              QStringList{"A1|12.50|12.31"});

    // An empty result cell stores nothing: the row is refused, the stored result stays.
    imported.mark.clear();
    EXPECT_EQ(Rut_CmdAgr(imported).refusal, EntryRefusal::Mark);
    EXPECT_EQ(value("SELECT marca FROM velocidad_medio_fondo_fondo_tor_atl").toString(), "12.31");
}

// Relays, road events and combined competitions can be entered but not imported. The refusal names
// the event, and the row of the sheet when there is one.
TEST_F(EntryServiceTest, ResultsImportRefusesEventsItCannotStoreNamingTheRow)
{
    const QStringList before = state();
    const struct {
        const char* event;
        // An empty row number leaves the bracket with "fila" out of the notice altogether.
        const char* row;
        QString notice;
    } cases[] = {
        {"Posta 4x100", "7", "No se pueden importar resultados de la prueba Posta 4x100 (fila 7)"},
        {"Pruebas Calle", "12",
         "No se pueden importar resultados de la prueba Pruebas Calle (fila 12)"},
        {"Heptathlon", "", "No se pueden importar resultados de la prueba Heptathlon"},
    };
    for (const auto& c : cases) {
        EntryRequest r = request(c.event, "Electronico");
        r.mode = EntryMode::ResultsImport;
        r.importedRow = c.row;
        const EntryOutcome out = Rut_CmdAgr(r);
        // The event is refused for its type although athlete, bib and mark are all filled in.
        EXPECT_EQ(out.refusal, EntryRefusal::UnknownType) << c.event;
        EXPECT_EQ(shell::spanishTexts(out.notices), QStringList{c.notice});
    }
    EXPECT_EQ(state(), before);
}

// The first four members are compared as a set, whatever their order, and only within the same
// round. Reserves from the fifth on do not make another team.
TEST_F(EntryServiceTest, RelayTeamsAreTheSameWhenTheirFirstFourMembersAre)
{
    const QString key = T + "-Mayores-F-Posta 4x100-Electronico-Final_A";
    EntryRequest first = relay({"A1", "A2", "A3", "A4"});
    ASSERT_TRUE(Rut_CmdAgr(first).written());
    EXPECT_EQ(rows("SELECT * FROM posta"),
              QStringList{key + "|Final_A|Posta 4x100|Electronico|Mayores|01/03/2026||<null>|"
                                "<null>|<null>|<null>|<null>"});
    // The columns from numero to observacion are filled as for a single athlete. The four places
    // for reserves are Null, not empty texts.
    EXPECT_EQ(rows("SELECT id_tor, id_pru, id_atl_1, id_atl_2, id_atl_3, id_atl_4, numero, Nombre, "
                   "Club, asociacion, federacionpro, federacionnac, mejor_marca, marca, puesto, "
                   "observacion, id_atl_5, id_atl_6, id_atl_7, id_atl_8 FROM posta_tor_atl"),
              QStringList{T + "|" + key +
                          "|A1|A2|A3|A4|12|/Ana Perez/Berta Gomez/Carla Diaz/Dora Ruiz|CLU|ASO|FPR|"
                          "ARG|12.50|<null>|<null>|obs|<null>|<null>|<null>|<null>"});

    // A1 to A4 in reverse with a fifth member is still the stored team, but changing A4 for A5
    // makes a new one. A single member is no team, and that notice comes even with the notices
    // off, which silence only the one about a team already entered.
    const struct {
        std::array<QString, 8> members;
        bool notices;
        EntryRefusal refusal;
        QStringList expected;
    } cases[] = {
        {{"A4", "A3", "A2", "A1", "A5"},
         true,
         EntryRefusal::AlreadyEntered,
         {QString::fromUtf8("El equipo ya está Inscripto en la posta")}},
        {{"A2", "A1", "A4", "A3"}, false, EntryRefusal::AlreadyEntered, {}},
        {{"A1", "", "", ""},
         false,
         EntryRefusal::Team,
         {"No ha seleccionado ningun equipo para Inscribir a la prueba"}},
        {{"A1", "A2", "A3", "A5"}, true, EntryRefusal::None, {}},
    };
    for (const auto& c : cases) {
        EntryRequest r = relay(c.members);
        r.notices = c.notices;
        const EntryOutcome out = Rut_CmdAgr(r);
        EXPECT_EQ(out.refusal, c.refusal);
        EXPECT_EQ(out.written(), c.refusal == EntryRefusal::None);
        EXPECT_EQ(shell::spanishTexts(out.notices), c.expected);
    }
    // Only the last case added a row, and its members are stored in the order given.
    EXPECT_EQ(
        rows("SELECT id_atl_1, id_atl_2, id_atl_3, id_atl_4 FROM posta_tor_atl ORDER BY rowid"),
        (QStringList{"A1|A2|A3|A4", "A1|A2|A3|A5"}));

    // The same four athletes in another round are another team; a team of six keeps its
    // fifth and sixth members, the seventh and eighth stay Null.
    EntryRequest heat = relay({"A4", "A3", "A2", "A1", "A5", "M1"});
    heat.event.event = "Posta 6x100"; // sizes are the composer's business, not the writer's
    heat.context = kContextResults;
    heat.round = "Serie_1";
    ASSERT_TRUE(Rut_CmdAgr(heat).written());
    EXPECT_EQ(
        rows("SELECT id_atl_5, id_atl_6, id_atl_7, id_atl_8 FROM posta_tor_atl WHERE id_pru = ?",
             {T + "-Mayores-F-Posta 6x100-Electronico-Serie_1"}),
        QStringList{"A5|M1|<null>|<null>"});
}

// The service knows the event and builds the key, but the row is written by a hook registered from
// outside. Without one the entry is refused and nothing is stored.
TEST_F(EntryServiceTest, CombinedEntriesWaitForTheirWriter)
{
    const QStringList before = state();
    EntryRequest r = request("Heptathlon");
    EntryOutcome out = Rut_CmdAgr(r);
    EXPECT_EQ(out.refusal, EntryRefusal::Combined);
    EXPECT_EQ(out.notices.size(), 1);
    EXPECT_EQ(state(), before);

    QStringList keys;
    // The writer only stores its row and reports how that went, passing the database error on
    // through the pointer. The log line expected below comes from the service, not from here.
    registerCombinedEntryWriter(
        [&](const EntryRequest& request, const QString& key, shell::FilledTexts&, QString* error) {
            keys << key;
            return platform::execSql("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor, "
                                     "nombre) VALUES (?, ?, ?, 'Heptathlon')",
                                     {key, request.athleteKey, request.event.tournament}, error)
                       ? RowWrite::Written
                       : RowWrite::Failed;
        });
    out = Rut_CmdAgr(r);
    EXPECT_TRUE(out.written());
    // Called once for one entry. The key has no timing and no round: it ends with the name of the
    // event.
    EXPECT_EQ(keys, QStringList{T + "-Mayores-F-Heptathlon"});
    // The refused first attempt left no log line.
    EXPECT_EQ(logRows(), QStringList{"Inscribe al atleta Ana Perez - Copa Provincial"});
}

// Every written row is logged, but an event gets its programme line just once.
TEST_F(EntryServiceTest, ProgrammeLineAndLogComeWithAWrittenRowOnly)
{
    // The tournament window shows the tournament; its copy of the programme follows.
    tournaments::FormTor& window = tournaments::formTor();
    window.levelListing("Nacional");
    // Steps through the list until the window shows the tournament, at most twice. The check that
    // follows stops the test if it was not found.
    for (int i = 0; i < 2 && tournaments::currentTournament().id_tor != T; ++i)
        window.CmdSiguiente->trigger();
    ASSERT_EQ(tournaments::currentTournament().id_tor, T);

    ASSERT_TRUE(Rut_CmdAgr(request("100", "Electronico")).written());
    EntryRequest second = request("100", "Electronico");
    second.athleteKey = "A2";
    second.name = "Berta Gomez";
    second.bib = "13";
    ASSERT_TRUE(Rut_CmdAgr(second).written());
    // The same athlete again: the refusal must add neither a log line nor a programme line.
    EXPECT_FALSE(Rut_CmdAgr(second).written());
    ASSERT_TRUE(Rut_CmdAgr(request("Largo")).written());

    // Two athletes in the 100 share one line. The heading is written with the first line, as the
    // programme was empty before.
    const QString programme =
        "PRUEBAS DEL TORNEO \r\nMAYORES-F-100-ELECTRONICO-\r\nMAYORES-F-LARGO-\r\n";
    EXPECT_EQ(value("SELECT Prueba_del_Torneo FROM torneo WHERE id_tor = ?", {T}).toString(),
              programme);
    // The window holds its own copy of the tournament and saves it whole. A copy left behind here
    // would wipe out the new lines at the next save.
    EXPECT_EQ(tournaments::currentTournament().Pruebas, programme);
    EXPECT_EQ(logRows(), (QStringList{"Inscribe al atleta Ana Perez - Copa Provincial",
                                      "Inscribe al atleta Berta Gomez - Copa Provincial",
                                      "Inscribe al atleta Ana Perez - Copa Provincial"}));

    // A later save of the tournament window keeps the lines.
    ASSERT_TRUE(tournaments::saveCurrentTournament());
    EXPECT_EQ(value("SELECT Prueba_del_Torneo FROM torneo WHERE id_tor = ?", {T}).toString(),
              programme);
}

TEST_F(EntryServiceTest, NoEntryStoresAKeyOrAProgrammeLongerThanAnyWriterStores)
{
    // The tournament key (43 characters), a category as long as a road-race category file's
    // line, "-F-100", the timing and the round: the longest key of the event, in a heat
    // ("Serie_20") and converted to "Electronico", is held to 255 characters.
    const QString fits = QString(184, u'C');
    // For "Electronico" the count is 43 for the tournament, 1 for the dash, 184, then 6, 12 and 9,
    // which makes 255. The manual key with 185 is only 251 characters in the same heat, but
    // conversion swaps "Manual" for the longer word and brings it to 256. The limit is thus held
    // against the longest form, not the key being stored.
    const struct {
        const char* name;
        QString category;
        QString timing;
        bool written;
    } cases[] = {
        {"a key of 255 in its longest round", fits, "Electronico", true},
        {"a manual key that its conversion makes 255", fits + "D", "Manual", false},
        {"one character over", fits + "E", "Electronico", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EntryRequest r = request("100", c.timing);
        r.event.category = c.category;
        // An empty bib is held by nobody, so the length is the only thing that can stop these
        // entries.
        r.bib.clear();
        // Taken anew in each pass, because the first case leaves its rows in the database.
        const QStringList before = state();
        const EntryOutcome out = Rut_CmdAgr(r);
        EXPECT_EQ(out.written(), c.written);
        if (c.written)
            continue;
        EXPECT_EQ(out.refusal, EntryRefusal::KeyTooLong);
        ASSERT_EQ(out.notices.size(), 1);
        // The notice carries the limit and the key, and the outcome gives the key even though
        // nothing was written.
        EXPECT_EQ(out.notices[0].values, (QStringList{"255", out.eventKey}));
        EXPECT_EQ(state(), before);
    }

    // The programme, free text, takes 1,000,000 characters: a line past them fails the entry.
    exec("UPDATE torneo SET Prueba_del_Torneo = ? WHERE id_tor = ?",
         {QString(1000000 - 10, u'P'), T});
    // The programme now has 999,990 characters. The line "MAYORES-F-LARGO-" with its line end adds
    // 18 and would make 1,000,008.
    const QStringList before = state();
    const EntryOutcome out = Rut_CmdAgr(request("Largo"));
    // This is a failure and not a refusal: the limit is met while writing, so the rows of the
    // entry already stored have to be rolled back.
    EXPECT_EQ(out.result, EntryOutcome::Result::Failed);
    ASSERT_EQ(out.notices.size(), 1);
    EXPECT_EQ(out.notices[0].spanish(),
              "Error: el programa de pruebas del torneo pasaría de 1.000.000 caracteres");
    EXPECT_EQ(state(), before);
}

// The two cases break the entry at different depths, and in both the rows written before the break
// must disappear with it.
TEST_F(EntryServiceTest, AFailureInTheMiddleLeavesTheDatabaseAsItWas)
{
    const struct {
        const char* table;
        const char* operation;
        EntryRequest request;
    } cases[] = {
        // The event row is written before the entry row fails.
        {"velocidad_medio_fondo_fondo_tor_atl", "INSERT", request("100", "Electronico")},
        // The team row is written before the programme fails.
        {"torneo", "UPDATE", relay({"A1", "A2", "A3", "A4"})},
    };
    for (const auto& c : cases) {
        lockChanges(c.table, c.operation);
        // The snapshot is taken with the lock already in place, so the only difference it could
        // show is one made by the entry.
        const QStringList before = state();
        const EntryOutcome out = Rut_CmdAgr(c.request);
        EXPECT_EQ(out.result, EntryOutcome::Result::Failed) << c.table;
        ASSERT_EQ(out.notices.size(), 1);
        // Only the beginning is compared, as the rest is the text of the database error.
        EXPECT_TRUE(out.notices[0].spanish().startsWith("Error: "))
            << out.notices[0].spanish().toStdString();
        // A failed entry must hand back no programme, or its caller could take over lines that
        // were rolled back.
        EXPECT_FALSE(out.programme);
        EXPECT_EQ(state(), before) << c.table;
        // Frees the table again, so that each case fails at its own lock and nowhere else.
        unlockChanges(c.table, c.operation);
    }
}
