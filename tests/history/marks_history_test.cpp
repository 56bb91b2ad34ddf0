// The marks history without its window: the rows of every event type, the year filter,
// the order by value, the column layout and the deletion of a mark.
#include "HistoryFixture.h"
#include "entries/EntryService.h"
#include "history/MarksHistory.h"
#include "history/MarksHistoryLayout.h"
#include "results/EventConditions.h"
#include "shell/Translation.h"
#include "support/SqlRows.h"

using namespace history;
using history_test::kAthlete;
using testing_support::sqlRows;

namespace {

class MarksHistoryTest : public history_test::HistoryTest {
protected:
    // The marks of `event` of type `type` in `year`, the event list kept.
    QStringList marksOf(const QString& type, const QString& event, const QString& year = {},
                        const QString& athlete = kAthlete)
    {
        const HistoryLoad load = loadHistory(rows, {athlete, type, event, year, true});
        EXPECT_EQ(load.status, HistoryLoad::Status::Loaded) << load.message.toStdString();
        return rowsOf(rows.recordset());
    }
    QStringList fieldNames()
    {
        QStringList names;
        for (int f = 0; f < rows.recordset().fieldCount(); ++f)
            names << rows.recordset().fieldName(f);
        return names;
    }
    static QStringList hiddenColumns(const QStringList& names)
    {
        QStringList hidden;
        const QList<HistoryColumn> layout = historyColumnLayout(names);
        for (int c = 0; c < layout.size(); ++c)
            if (layout[c].hidden)
                hidden << QString::number(c);
        return hidden;
    }
    platform::DataControl rows{nullptr};
};

// Each type gives its fifteen columns, positions 2, 8 and 9 its own, the codes as the
// entry stored them; the layout hides exactly the constants the type has no value for.
TEST_F(MarksHistoryTest, EveryTypeGivesItsFifteenColumnsAndHidesItsPlaceholders)
{
    struct Case {
        const char* type;
        const char* event;
        const char* row;
        const char* hidden;
    };
    const Case cases[] = {
        {"Velocidad-  Medio Fondo Fondo", "400",
         "|48.43||C1|A1|BA|ARG|400|-|Manual|CBA|04/05/2025||X|T25-400-Final_A", "7 8 14"},
        {"Obstaculo", "110 c/v",
         "|14.10|+0.3|C1|A1|BA|ARG|110 C/V|1.067|Electronico|ROS|10/02/2026||X|"
         "T26-110 C/V-Final_A",
         "7 14"},
        {"SALTO", "Largo", "|7.45|+1.9|C1|A1|BA|ARG|Largo|-|-|ROS|11/02/2026||X|T26-Largo-Final_A",
         "7 8 9 14"},
        {"Lanzamiento", "Bala",
         "|15.20|7.260|C1|A1|BA|ARG|Bala|-|-|CBA|03/05/2025||X|T25-Bala-Final_A", "7 8 9 14"},
        {"Combinadas", "Decathlon",
         "|7234|-|C1|A1|BA|ARG|Decathlon|-|-|MZA|30/12/2025||X|TC-Decathlon", "2 7 8 9 14"},
        {"Posta", "Posta 4x100",
         "1|39.80||C1|A1|BA|ARG|Posta 4x100|-|Electronico|ROS|12/02/2026||X|"
         "T26-Posta 4x100-Final_A",
         "2 7 8 14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(marksOf(c.type, c.event), QStringList{c.row});
        EXPECT_EQ(hiddenColumns(fieldNames()).join(' '), c.hidden);
    }
    // The course types and the walks: distance shown, wind hidden.
    for (const char* type : {"Marathon", "Marcha", "Campo a Traves", "Prueba de Calle"}) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(marksOf(type, "x").isEmpty());
        EXPECT_EQ(hiddenColumns(fieldNames()).join(' '),
                  QString(type) == "Marathon" ? "2 7 8 14" : "2 7 14");
    }
}

TEST_F(MarksHistoryTest, TheYearBoxFiltersOnTheEndOfTheDateAndBlanksMeanEveryYear)
{
    const auto marks = [this](const QString& year) {
        return columnOf((marksOf("Velocidad-  Medio Fondo Fondo", "100", year), rows.recordset()),
                        column::kMark)
            .join(' ');
    };
    EXPECT_EQ(marks("2026"), "9.98 DNF");
    EXPECT_EQ(marks("2025"), "10.52");
    EXPECT_EQ(marks(""), "9.98 10.52 DNF"); // by value, a mark without one last
    EXPECT_EQ(marks("    "), "9.98 10.52 DNF");
    EXPECT_EQ(marks("%"), "");
    EXPECT_EQ(marks("_026"), "");
    EXPECT_EQ(marks("'"), "");
    // The combined events by their tournament's start, whatever the sub-events' dates.
    EXPECT_EQ(marksOf("Combinadas", "Decathlon", "2025").size(), 1);
    EXPECT_TRUE(marksOf("Combinadas", "Decathlon", "2026").isEmpty());
}

TEST_F(MarksHistoryTest, MarksComeBestFirstInTheirEventsDirection)
{
    event("salto", "T25-Largo-Final_A", "Largo", "03/05/2025");
    entry("salto", "T25-Largo-Final_A", "T25", kAthlete, "10.05");
    entry("salto", "T26-Largo-Final_A", "T26", history_test::kOther, "8.00");
    event("salto", "T26-Largo-Serie_1", "Largo", "10/02/2026");
    entry("salto", "T26-Largo-Serie_1", "T26", kAthlete, "X");
    event("salto", "T26-Largo-Serie_2", "Largo", "10/02/2026");
    entry("salto", "T26-Largo-Serie_2", "T26", kAthlete, "0");
    event("salto", "T26-Largo-Serie_3", "Largo", "10/02/2026");
    entry("salto", "T26-Largo-Serie_3", "T26", kAthlete, "");
    marksOf("Salto", "largo");
    EXPECT_EQ(columnOf(rows.recordset(), column::kMark),
              (QStringList{"10.05", "7.45", "X", "0", ""}));
}

TEST_F(MarksHistoryTest, TheEventListHoldsEveryYearsEventsByNameAndTheLastIsShown)
{
    const HistoryLoad load =
        loadHistory(rows, {kAthlete, "velocidad-  medio fondo fondo", {}, "2026", false});
    ASSERT_EQ(load.status, HistoryLoad::Status::Loaded);
    EXPECT_EQ(load.events, (QStringList{"100", "200", "400"}));
    EXPECT_EQ(load.event, "400");
    EXPECT_EQ(rows.recordset().RecordCount(), 0); // its only mark is of 2025

    // The relays where he ran; not the one where he was a reserve.
    EXPECT_EQ(historyEvents(marks::Family::Relays, kAthlete), QStringList{"Posta 4x100"});
    // A hand-entered mark: "-" and its pseudo-tournament's place.
    EXPECT_EQ(marksOf("Velocidad-  Medio Fondo Fondo", "200"),
              QStringList{"|20.50||C1|A1|BA|ARG|200|-|Manual|SFE|01/01/2026|Manual|-|MAN-1-200"});
    // A type that is none of the ten leaves the rows as they were.
    EXPECT_EQ(loadHistory(rows, {kAthlete, "Saltos", "Largo", {}, true}).status,
              HistoryLoad::Status::UnknownType);
    EXPECT_EQ(rows.recordset().RecordCount(), 1);
}

TEST_F(MarksHistoryTest, TheCaptionCountsTheCurrentRow)
{
    EXPECT_EQ(historyCaption("Detalles de Marcas ANA", 3, 12), "Detalles de Marcas ANA 3/12");
    EXPECT_EQ(historyCaption("Detalles de Marcas ANA", 0, 0), "Detalles de Marcas ANA");
}

// Results stored by the results road (the results import, the results window's
// conditions) are what the history shows.
TEST_F(MarksHistoryTest, ResultsStoredByTheResultsRoadShowInTheHistory)
{
    const QString tournament = "ARG-CBA-12/04/2024-13/04/2024-Nacional-Club";
    this->tournament(tournament, "12/04/2024", "CBA");
    for (const auto& [mark, place] : {std::pair{"10.61", "2"}, std::pair{"10.05", "1"}}) {
        entries::EntryRequest r;
        r.mode = entries::EntryMode::ResultsImport;
        r.context = entries::kContextResults;
        r.event = {tournament, "Mayores", "F", "100", "Electronico", true};
        r.round = std::string_view(mark) == "10.61" ? "Serie_1" : entries::kFinalA;
        r.tournamentName = "Copa";
        r.tournamentStart = r.date = "12/04/2024";
        r.athleteKey = kAthlete;
        r.name = "ANA PEREZ";
        r.mark = mark;
        r.place = place;
        r.club = "C1";
        r.asociacion = "A1";
        r.federacionpro = "BA";
        r.federacionnac = "ARG";
        r.age = "25";
        r.sex = "F";
        r.notices = false;
        const entries::EntryOutcome outcome = entries::recordEntry(r);
        ASSERT_TRUE(outcome.written())
            << shell::spanishTexts(outcome.notices).join(" / ").toStdString();
    }
    results::EventConditions conditions;
    conditions.wind = "+1.1";
    ASSERT_EQ(results::storeEventConditions(
                  "VELOCIDAD", tournament + "-Mayores-F-100-Electronico-Final_A", conditions),
              results::ConditionsStored::Written);

    EXPECT_EQ(marksOf("Velocidad-  Medio Fondo Fondo", "100", "2024"),
              (QStringList{"1|10.05|+1.1|C1|A1|BA|ARG|100|-|Electronico|CBA|12/04/2024||X|" +
                               tournament + "-Mayores-F-100-Electronico-Final_A",
                           "2|10.61||C1|A1|BA|ARG|100|-|Electronico|CBA|12/04/2024||X|" +
                               tournament + "-Mayores-F-100-Electronico-Serie_1"}));
}

// ---- Deletion ----

QStringList entryRows(const QString& table)
{
    return sqlRows(
        QStringLiteral("SELECT id_pru || ':' || marca FROM %1 ORDER BY rowid").arg(table));
}

TEST_F(MarksHistoryTest, DeletionRemovesTheEntryRowAloneEventAndTournamentStay)
{
    const QString flat = "velocidad_medio_fondo_fondo_tor_atl";
    EXPECT_EQ(deleteHistoryMark("Velocidad-  Medio Fondo Fondo", "T26-100-Final_A", kAthlete),
              MarkDeletion::Deleted);
    EXPECT_EQ(entryRows(flat),
              (QStringList{"T25-100-Final_A:10.52", "T26-100-Final_A:10.00", "T26-100-Serie_1:DNF",
                           "T25-400-Final_A:48.43", "MAN-1-200:20.50"}));
    // A hand-entered mark: its pseudo-tournament and event row stay.
    EXPECT_EQ(deleteHistoryMark("VELOCIDAD-  MEDIO FONDO FONDO", "MAN-1-200", kAthlete),
              MarkDeletion::Deleted);
    EXPECT_EQ(sqlRows("SELECT count(*) FROM torneo WHERE id_tor = 'MAN-1'"), QStringList{"1"});
    EXPECT_EQ(sqlRows("SELECT count(*) FROM velocidad_medio_fondo_fondo WHERE id_pru = "
                      "'MAN-1-200'"),
              QStringList{"1"});
    EXPECT_EQ(sqlRows("SELECT count(*) FROM Visor"), QStringList{"0"});
    // The relay team's row, found through the athlete as its fourth member.
    EXPECT_EQ(deleteHistoryMark("Posta", "T26-Posta 4x100-Final_A", kAthlete),
              MarkDeletion::Deleted);
    EXPECT_EQ(entryRows("posta_tor_atl"), QStringList{"T26-Posta 4x400-Final_A:3.05.10"});
    // As the fifth, a reserve, he has no mark of that relay to delete.
    EXPECT_EQ(deleteHistoryMark("Posta", "T26-Posta 4x400-Final_A", kAthlete),
              MarkDeletion::NotFound);
    EXPECT_EQ(deleteHistoryMark("Combinadas", "TC-Decathlon", kAthlete), MarkDeletion::Deleted);
    EXPECT_EQ(deleteHistoryMark("Otra", "T25-400-Final_A", kAthlete), MarkDeletion::UnknownType);
    EXPECT_EQ(deleteHistoryMark("Salto", "T26-Largo-Final_A", "ARG-1' OR '1'='1"),
              MarkDeletion::NotFound);
    EXPECT_EQ(entryRows("salto_tor_atl"), QStringList{"T26-Largo-Final_A:7.45"});
}

TEST_F(MarksHistoryTest, AFailedDeletionIsReportedAndLeavesEveryRow)
{
    const QString flat = "velocidad_medio_fondo_fondo_tor_atl";
    const QStringList before = entryRows(flat);
    // The row is found, then its deletion is refused.
    exec("CREATE TEMP TRIGGER refuse BEFORE DELETE ON velocidad_medio_fondo_fondo_tor_atl "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    QString error;
    EXPECT_EQ(
        deleteHistoryMark("Velocidad-  Medio Fondo Fondo", "T25-400-Final_A", kAthlete, &error),
        MarkDeletion::Failed);
    EXPECT_TRUE(error.contains("refused")) << error.toStdString();
    EXPECT_EQ(entryRows(flat), before);
}

} // namespace
