// The entries grid on a meeting-sized file (100,000 athletes and 1,000,000 entries): the
// load of an event with 3,000 entries, for each layout family, and the save of one edited
// row of it, as the grid writes it when the user leaves the row. Beside each load, its raw
// SQL: the statements the load runs (as SQLite saw them, values included), prepared,
// stepped through every row and column and finalised, with nothing else. That floor reads
// what the grid reads but leaves out what the grid then does: a road-race category's filter
// and the order by mark value. A second floor does that work in SQL too: the same statement
// wrapped so that SQLite keeps the rows the category shows and orders them as the grid
// does (by mark value, ties in the statement's order); same_rows=1 when its rows are the
// grid's rows, in the grid's order.
#include "entries/EntriesGrid.h"
#include "entries/EntryTables.h"
#include "entries/EventTypes.h"
#include "entries/MarkValue.h"
#include "entries/RoadRaceCategories.h"
#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "MeetingDatabase.h"
#include "RawStatements.h"

namespace {

constexpr int kEventEntries = 3000;
const QString kTournament = QStringLiteral("ARG-BEN-01/03/2026-03/03/2026-Nacional-Club");

struct Family {
    const char* name;
    const char* category;
    const char* sex;
    const char* event;
    const char* timing; // empty: not timed
    bool roadRace = false;
};

// One event of each layout family; the marathon twice: by key and by road-race class.
const Family kFamilies[] = {
    {"track", "Mayores", "M", "400", "Electronico"},
    {"walk", "Mayores", "M", "Marcha 20 km", "Electronico"},
    {"combined", "Mayores", "M", "Decathlon", ""},
    {"relay", "Mayores", "M", "Posta 4x400", "Electronico"},
    {"marathon", "Mayores", "M", "42 kms Marathon", "Electronico"},
    {"roadrace", "M-30-34", "M", "42 kms Marathon", "Electronico", true},
};

entries::GridRequest requestOf(const Family& f)
{
    entries::GridRequest r;
    r.event = {kTournament, f.category, f.sex, f.event, f.timing, *f.timing != 0};
    r.eventType = entries::eventTypeOfName(f.event).value_or(QString());
    r.tournamentStart = QStringLiteral("01/03/2026");
    r.roadRaceTournament = f.roadRace;
    return r;
}

// 3,000 entries of one event, over 20 heats and the final (a combined event has one key).
void addEvent(const Family& f)
{
    if (f.roadRace)
        return; // the marathon's rows serve both
    const entries::GridRequest r = requestOf(f);
    const entries::TypeTables tables = entries::tablesOfType(r.eventType);
    const QString base = entries::eventKeyWithoutRound(r.event);
    const bool combined = r.eventType == entries::tipo::kCombinada;
    const bool relay = r.eventType == entries::tipo::kPosta;
    const auto keyOf = [&](int i) {
        if (combined)
            return base;
        return base + (i % 21 == 20 ? QStringLiteral("-Final_A")
                                    : QStringLiteral("-Serie_%1").arg(1 + i % 21));
    };
    QSqlQuery event(platform::Database::connection());
    event.prepare(QStringLiteral("INSERT OR IGNORE INTO %1 (id_pru, nombre, crono) "
                                 "VALUES (?, ?, ?)")
                      .arg(tables.events));
    QSqlQuery entry(platform::Database::connection());
    if (relay)
        entry.prepare(QStringLiteral("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, "
                                     "id_atl_2, id_atl_3, id_atl_4, Nombre, numero, mejor_marca) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    else if (combined)
        entry.prepare(QStringLiteral("INSERT INTO combinadas_tor_atl (id_pru, id_tor, id_atl, "
                                     "numero, mejor_marca, nombre) VALUES (?, ?, ?, ?, ?, ?)"));
    else
        entry.prepare(QStringLiteral("INSERT INTO %1 (id_pru, id_tor, id_atl, numero, "
                                     "mejor_marca, observacion) VALUES (?, ?, ?, ?, ?, 'General')")
                          .arg(tables.entries));
    for (int i = 0; i < kEventEntries; ++i) {
        const QString key = keyOf(i);
        if (!combined) {
            event.addBindValue(key);
            event.addBindValue(QString::fromLatin1(f.event));
            event.addBindValue(QString::fromLatin1(f.timing));
            if (!event.exec())
                qFatal("%s", qPrintable(event.lastError().text()));
        }
        entry.addBindValue(key);
        entry.addBindValue(kTournament);
        if (relay)
            for (int m = 0; m < 4; ++m)
                entry.addBindValue(bench::athleteKey((4 * i + m) % bench::kAthletes));
        else
            entry.addBindValue(bench::athleteKey((2 * i + 1) % bench::kAthletes)); // men
        if (relay)
            entry.addBindValue(QStringLiteral("/Equipo %1").arg(i));
        entry.addBindValue(QString::number(i));
        entry.addBindValue(
            QStringLiteral("%1.%2").arg(40 + i % 50).arg(i % 100, 2, 10, QChar(u'0')));
        if (combined)
            entry.addBindValue(QString::fromLatin1(f.event));
        if (!entry.exec())
            qFatal("%s", qPrintable(entry.lastError().text()));
    }
}

void LoadGrid(benchmark::State& state, const Family& f)
{
    platform::DataControl rows(platform::Database::connection(), nullptr);
    const entries::GridRequest r = requestOf(f);
    QString error;
    for (auto _ : state)
        if (!entries::loadEntriesGrid(rows, r, false, &error))
            state.SkipWithError(error.toUtf8().constData());
    state.counters["rows"] = rows.recordset().RecordCount();
}

void RawSql(benchmark::State& state, const Family& f)
{
    const std::vector<std::string> statements = bench::statementsOf([&f] {
        platform::DataControl rows(platform::Database::connection(), nullptr);
        QString error;
        entries::loadEntriesGrid(rows, requestOf(f), false, &error);
    });
    long long rows = 0;
    for (auto _ : state) {
        std::string error;
        if ((rows = bench::replayRaw(statements, error)) < 0) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["statements"] = static_cast<double>(statements.size());
}

// The load's statement wrapped so that SQLite does what the grid does after reading it:
// a road-race category's conditions (text compared with letter case ignored, as the grid
// compares) and the order by mark value as the event reads its marks, marks without one
// last, ties in the statement's order. Its values are bound, in order.
struct SameRows {
    std::string sql;
    QVariantList values;
};

SameRows sameRowsOf(const std::string& statement, const Family& f)
{
    const entries::GridRequest r = requestOf(f);
    SameRows same;
    same.values << r.event.event; // the marks are read as the event reads them
    QStringList conditions;
    if (entries::filtersRoadRaceRows(r))
        for (const platform::FieldCriterion& c : entries::roadRaceRowFilter(
                 r.event.category, r.event.sex, r.event.event, r.event.timing)) {
            const bool text = c.value.typeId() == QMetaType::QString;
            const char* op = c.op == platform::FieldCriterion::Equal            ? "="
                             : c.op == platform::FieldCriterion::GreaterOrEqual ? ">="
                                                                                : "<=";
            conditions << QStringLiteral("\"%1\" %2 ?%3")
                              .arg(c.field, QLatin1String(op),
                                   text ? QStringLiteral(" COLLATE NOCASE") : QString());
            same.values << c.value;
        }
    const bool down = entries::markDirection(r.event.event, r.eventType) ==
                      entries::MarkDirection::HigherIsBetter;
    same.sql =
        "SELECT * FROM (SELECT *, row_number() OVER () AS seq_, "
        "event_seed_value(mejor_marca, ?) AS value_ FROM (" +
        statement + "))" +
        (conditions.isEmpty() ? std::string()
                              : " WHERE " + conditions.join(QLatin1String(" AND ")).toStdString()) +
        " ORDER BY value_ IS NULL, value_" + (down ? " DESC" : "") + ", seq_";
    return same;
}

// The floor of SameRows: prepared, bound, stepped through every row and column as
// replayRaw does; the grid's row ids it gives, in order, or nothing when it fails.
std::optional<std::vector<qint64>> replaySameRows(const SameRows& same, std::string& error)
{
    sqlite3* db = platform::Database::handle();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, same.sql.c_str(), int(same.sql.size()), &st, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return std::nullopt;
    }
    for (int i = 0; i < same.values.size(); ++i) {
        const QVariant& v = same.values[i];
        if (v.typeId() == QMetaType::QString) {
            const QByteArray text = v.toString().toUtf8();
            sqlite3_bind_text(st, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(st, i + 1, v.toLongLong());
        }
    }
    const int columns = sqlite3_column_count(st);
    int rowid = -1;
    for (int c = 0; c < columns; ++c)
        if (entries::kGridRowId.compare(QLatin1String(sqlite3_column_name(st, c)),
                                        Qt::CaseInsensitive) == 0)
            rowid = c;
    std::vector<qint64> ids;
    long long cells = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c)
            if (sqlite3_column_type(st, c) == SQLITE_TEXT)
                cells += sqlite3_column_bytes(st, c) > 0;
        ids.push_back(rowid >= 0 ? sqlite3_column_int64(st, rowid) : -1);
    }
    sqlite3_finalize(st);
    return cells >= 0 ? std::optional(ids) : std::nullopt;
}

void RawSqlSameRows(benchmark::State& state, const Family& f)
{
    std::vector<qint64> shown;
    const std::vector<std::string> statements = bench::statementsOf([&f, &shown] {
        platform::DataControl rows(platform::Database::connection(), nullptr);
        QString error;
        entries::loadEntriesGrid(rows, requestOf(f), false, &error);
        shown = entries::gridRowIds(rows.recordset());
    });
    if (statements.size() != 1) {
        state.SkipWithError("the load runs more than one statement");
        return;
    }
    const SameRows same = sameRowsOf(statements.front(), f);
    std::optional<std::vector<qint64>> ids;
    for (auto _ : state) {
        std::string error;
        if (!(ids = replaySameRows(same, error))) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    state.counters["rows"] = static_cast<double>(ids->size());
    state.counters["same_rows"] = *ids == shown ? 1 : 0;
}

void SaveRow(benchmark::State& state, const Family& f)
{
    platform::DataControl rows(platform::Database::connection(), nullptr);
    QString error;
    if (!entries::loadEntriesGrid(rows, requestOf(f), false, &error)) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    platform::Recordset& rs = rows.recordset();
    rs.setAbsolutePosition(rs.RecordCount() / 2);
    const int bib = rs.fieldIndex(u"numero");
    int n = 0;
    for (auto _ : state) {
        rs.setValue(bib, QString::number(9000 + n++ % 900));
        if (!rs.Update())
            state.SkipWithError(rs.lastError().toUtf8().constData());
    }
}

} // namespace

int main(int argc, char** argv)
{
    for (const Family& f : kFamilies) {
        benchmark::RegisterBenchmark((std::string("LoadGrid/") + f.name).c_str(), LoadGrid, f)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("RawSql/") + f.name).c_str(), RawSql, f)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("RawSqlSameRows/") + f.name).c_str(),
                                     RawSqlSameRows, f)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("SaveRow/") + f.name).c_str(), SaveRow, f)
            ->Unit(benchmark::kMillisecond);
    }
    return bench::runOnMeetingDatabase(argc, argv, [] {
        platform::Transaction tx;
        for (const Family& f : kFamilies)
            addEvent(f);
        tx.commit();
    });
}
