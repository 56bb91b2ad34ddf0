// Every reader of the working file, in each folder that reads it, tells a read the database
// refused in the secretary's words: another program holding the whole file (outside the
// write-ahead journal), each read is told as that hold in the interface language, never in
// the engine's English.
#include "catalogue/ScopeList.h"
#include "combined/CombinedTotals.h"
#include "credentials/CardAthletes.h"
#include "entries/RoundSeeds.h"
#include "history/FormGra.h"
#include "history/MarksHistory.h"
#include "maintenance/DatabaseRepair.h"
#include "marks/MarkDetails.h"
#include "marks/Scope.h"
#include "marks/Statement.h"
#include "platform/db/Database.h"
#include "platform/workbook/Sheet.h"
#include "reports/CombinedDetailLine.h"
#include "reports/EntrantLookups.h"
#include "reports/PlaceCodes.h"
#include "reports/ResultsReport.h"
#include "reports/TeamNames.h"
#include "reports/TournamentAthletes.h"
#include "reports/TournamentListing.h"
#include "results/AttemptRows.h"
#include "sheets/ReportData.h"
#include "sheets/TeamList.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/ModuleState.h"
#include "shell/Translation.h"
#include "spreadsheets/AthleteEntries.h"
#include "spreadsheets/TimetableWorkbook.h"
#include "spreadsheets/TournamentRoster.h"
#include "support/AnotherTool.h"
#include "support/ScriptedSeams.h"
#include "support/ShellState.h"
#include "support/TempDatabase.h"
#include "support/WindowLists.h"

#include <QComboBox>
#include <functional>

namespace held_readers {
namespace {

// The key of the one tournament SetUp stores; the event keys below begin with it.
const QString T = QStringLiteral("T");

// A reader and the reason it gives for a read refused.
struct Reader {
    const char* where;
    // Called again for each language, with its error string made afresh inside the call. A reader
    // that met no refusal returns something else, such as <read>, and the failed expectation
    // prints it.
    std::function<QString()> reason;
};

// The reason a read gave: `error`, unless its result came back.
template <class Result>
QString reasonOf(const Result& result, const QString& error)
{
    // Callers pass the read and its error string in one call, as in reasonOf(read(&e), e). This
    // works because error is a reference that is looked at only here, after the read has had its
    // chance to fill it. Taking it by value could copy the string before the read runs.
    return result ? QStringLiteral("<read>") : error;
}

// Keeps the readers as a list of calls over one small database, so that the test can put each
// through the same hold. Covering another reader takes one more entry in readers() that returns
// its reason.
class HeldFileReaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::freshShellState(db.baseFolder());
        shell::FormMen().loaded = true;
        // One tournament, one athlete, one event and that athlete's entry in it, tied together by
        // the keys T, A1 and T-U20-M-100-Electronico-Final_A. Some readers ask for events that are
        // not stored here, such as T-U20-M-Decathlon; they too must report the refused read, not a
        // missing event. A failed insert ends SetUp, and the test's body is then skipped.
        for (const char* sql :
             {"INSERT INTO torneo (id_tor, nombre, inicio, fin, pais, lugar) VALUES ('T', "
              "'Copa', '01/03/2026', '01/03/2026', 'ARG', 'CBA')",
              "INSERT INTO atleta (id_atl, nombre, sexo, \"Año\", Club) VALUES ('A1', 'Ana', "
              "'M', '2006', 'C1')",
              "INSERT INTO velocidad_medio_fondo_fondo (id_pru, nombre) VALUES "
              "('T-U20-M-100-Electronico-Final_A', '100')",
              "INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_atl, id_tor, marca) "
              "VALUES ('T-U20-M-100-Electronico-Final_A', 'A1', 'T', '10.20')"})
            ASSERT_TRUE(platform::execSql(QString::fromUtf8(sql)));
    }

    // Building the list reads nothing from the database: each read waits inside its lambda until
    // the test calls it with the file held.
    static std::vector<Reader> readers()
    {
        // Fills the tournament by hand, so that no read is needed before the one under test. The
        // readers that use this lambda capture it by value, because the list they are in outlives
        // this function.
        const auto tournament = [] {
            tournaments::Tournament t;
            t.exists = true;
            t.id_tor = T;
            t.nombre = "Copa";
            t.pais = "ARG";
            return t;
        };
        return {
            {"credentials: the cards' athletes",
             [] {
                 QString e;
                 return reasonOf(credentials::athletesNamed("Ana", &e), e);
             }},
            {"combined: a combined event's totals",
             [] {
                 QString e;
                 // The call is the condition, so it has finished before e is read as the reason.
                 // The same form serves the timetable below.
                 return combined::Rut_Tot_Pun_Com("T-U20-M-Decathlon", &e) ? "<read>" : e;
             }},
            {"history: an athlete's events",
             [] {
                 QString e;
                 return reasonOf(history::historyEvents(marks::Family::Flat, "A1", &e), e);
             }},
            {"marks: a team's scope",
             [] {
                 QString e;
                 return reasonOf(
                     marks::resolveScope(platform::Database::connection(), "C1", {}, &e), e);
             }},
            {"marks: a ranked mark's details",
             [] {
                 marks::Selection s;
                 s.mode = marks::Mode::Ranking;
                 s.category = "U20";
                 s.event = "100";
                 s.annual = false;
                 const marks::Built built = marks::buildStatement(s, marks::Scope{});
                 // A selection that yields no statement gets a marker of its own, so a failure to
                 // build is not mistaken for a read that went through.
                 return built.status != marks::Built::Status::Built
                            ? QStringLiteral("<no statement>")
                            : marks::markDetails(built.statement, false, "10.20", "A1").error;
             }},
            {"results: a bar's heights",
             [] {
                 QString e;
                 return reasonOf(results::readBarHeights("T-U20-M-Alto-Final_A", &e), e);
             }},
            {"entries: a later round's seeds",
             [] {
                 QString e;
                 // A seed that may be a result an earlier round holds.
                 return reasonOf(entries::readRoundSeeds(
                                     "Pelota de Beisbol", "lanzamiento_tor_atl",
                                     "T-U20-M-Pelota de Beisbol-Final_A", {"99.99"}, &e),
                                 e);
             }},
            {"maintenance: the file's check before a repair",
             [] { return maintenance::fileDamage().value_or("<read>"); }},
            {"reports: the teams' names",
             [] {
                 QString e;
                 // The returned names are ignored, as an empty error is the sign used here for a
                 // read that went through.
                 reports::teamNames(&e);
                 return e.isEmpty() ? QStringLiteral("<read>") : e;
             }},
            {"reports: the loaded tournaments", [] { return reports::loadedTournaments().error; }},
            {"reports: a tournament's athletes",
             [] {
                 return reports::tournamentAthletes(
                            T, reports::TournamentAthletesKind::Participations)
                     .error;
             }},
            {"reports: the place codes",
             [] {
                 QString e;
                 return reasonOf(reports::placeCodeReference(&e), e);
             }},
            {"reports: an entrant's athlete",
             [] {
                 QString e;
                 // Made anew inside the call, so nothing an earlier language's run left in the
                 // object can stand in for a read.
                 reports::EntrantLookups lookups;
                 return reasonOf(lookups.athlete("A1", &e), e);
             }},
            {"reports: a combined event's detail line",
             [tournament] {
                 const tournaments::Tournament t = tournament();
                 QString e;
                 reports::CombinedDetailWriter writer(platform::Database::connection());
                 return reasonOf(writer.line({t, "T-U20-M-Decathlon", "A1", "U20", "M",
                                              "Decathlon"},
                                             &e),
                                 e);
             }},
            {"reports: the results report",
             [tournament] {
                 reports::ResultsReportRequest request;
                 request.tournament = tournament();
                 return reports::resultsReport(request).error;
             }},
            {"catalogue: the scope list",
             [] {
                 QString e;
                 return reasonOf(catalogue::scopeList(platform::Database::connection(), &e), e);
             }},
            {"sheets: a team list",
             [] {
                 QString e;
                 sheets::teamList(sheets::TeamLevel::Club, {"C1"}, &e);
                 return e.isEmpty() ? QStringLiteral("<read>") : e;
             }},
            {"sheets: a sheet's rows",
             [] {
                 QString e;
                 // Takes the first command as the example for them all, so the list of commands
                 // must not be empty.
                 return reasonOf(sheets::readCommand(sheets::reportCommands().front(),
                                                     "T-U20-M-100-Electronico-Final_A", &e),
                                 e);
             }},
            {"sheets: a sheet without data",
             [] {
                 QString e;
                 return reasonOf(sheets::readSinDatos(&e), e);
             }},
            {"spreadsheets: a tournament's roster",
             [] {
                 QString e;
                 return reasonOf(spreadsheets::rosterKeys(T, &e), e);
             }},
            {"spreadsheets: a tournament's entries",
             [] {
                 QString e;
                 return reasonOf(spreadsheets::TournamentEntries::read(
                                     T, spreadsheets::EntryValues::WithDeclaredMark, &e),
                                 e);
             }},
            {"spreadsheets: the timetable",
             [] {
                 QString e;
                 platform::workbook::Sheet sheet;
                 return spreadsheets::fillTimetableWorkbook(sheet, T, &e) ? "<read>" : e;
             }},
            {"history: the rankings chart's events",
             [] {
                 testing_support::ScriptedSeams seams;
                 QString told = QStringLiteral("<nothing told>");
                 // Queued before the window is made, so a notice is caught whether it comes on
                 // opening or on the choice below. If none comes, told keeps its marker and the
                 // expectation fails with it.
                 seams.onNext<shell::FormAten>([&told](shell::FormAten& box) {
                     told = box.men();
                     box.cmdCerMen->trigger();
                     return box.result();
                 });
                 history::FormGra w("A1");
                 // The choice is looked up by its translated text, because the test changes the
                 // interface language between rounds.
                 testing_support::choose(w.Tip_Pru, shell::Rut_Traducir_Texto("Salto"));
                 return told;
             }},
        };
    }

    testing_support::TempDatabase db;
};

} // namespace

// Goes through every reader once per language. The two traces name the language and the reader in
// a failure, and since the reasons are checked with EXPECT, one wrong reason does not hide those
// that follow.
TEST_F(HeldFileReaders, EveryReaderTellsAFileHeldWholeByAnotherProgramInWords)
{
    for (const auto& [language, words] : testing_support::kHeldFileWords) {
        SCOPED_TRACE(language);
        // Set before the readers run, since the reason is expected in the language current at the
        // moment of the read.
        shell::mod().Idioma_Actual = QString::fromUtf8(language);
        const QString held = QString::fromUtf8(words);
        for (const Reader& reader : readers()) {
            SCOPED_TRACE(reader.where);
            testing_support::FileHeldWholeByAnotherProgram other(db.databaseFile());
            // Without the hold the reads could succeed and the comparison would say nothing about
            // refusals, so the test stops here. The holder is made anew for each reader and lives
            // until the end of the loop's turn, which keeps it in being during the call below.
            ASSERT_TRUE(other.held);
            const QString reason = reader.reason();
            // The rankings chart tells its notice; the others give the reason alone.
            EXPECT_TRUE(reason == held || reason.endsWith(u' ' + held))
                << reason.toStdString();
        }
    }
}

} // namespace held_readers
