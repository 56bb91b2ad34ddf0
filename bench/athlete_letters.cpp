// The athletes window's letter buttons on 100,000 athletes: what a click runs (the letter's
// query through the window's data control, names found whatever their accents, in Spanish
// order), for the largest letter and for "Ñ".
#include "athletes/AthleteSearch.h"
#include "platform/db/DataControl.h"
#include "platform/db/Sql.h"

#include <benchmark/benchmark.h>

#include "MeetingDatabase.h"

namespace {

// Half of each surname written with its accents, as a real register holds them.
void accentHalfTheNames()
{
    const std::pair<const char*, const char*> accented[] = {
        {"Alvarez", "Álvarez"},     {"Gonzalez", "González"},   {"Gomez", "Gómez"},
        {"Rodriguez", "Rodríguez"}, {"Fernandez", "Fernández"}, {"Lopez", "López"},
        {"Martinez", "Martínez"},   {"Sanchez", "Sánchez"},     {"Perez", "Pérez"},
        {"Diaz", "Díaz"},           {"Suarez", "Suárez"},       {"Ñañez", "Ñáñez"}};
    for (const auto& [plain, withAccents] : accented)
        platform::execSql(QStringLiteral("UPDATE atleta SET nombre = ? || substr(nombre, ?) "
                                         "WHERE substr(nombre, 1, ?) = ? AND rowid % 2 = 0"),
                          {QString::fromUtf8(withAccents), QString::fromUtf8(plain).size() + 1,
                           QString::fromUtf8(plain).size(), QString::fromUtf8(plain)});
}

// Athletes whose surname is number `surname` of bench::kSurnames.
int withSurname(int surname)
{
    return (bench::kAthletes - surname + 14) / 15;
}

void letterList(benchmark::State& state, const QString& letter, int expected)
{
    platform::DataControl list;
    for (auto _ : state) {
        const athletes::ListQuery q = athletes::alphabetQuery(letter);
        list.setRecordSource(q.sql, q.params);
        list.Refresh();
        if (list.recordset().RecordCount() != expected)
            state.SkipWithError("wrong row count");
    }
    state.counters["rows"] = list.recordset().RecordCount();
}

// "A": "Alvarez" and "Álvarez", one athlete in fifteen.
void LetterA(benchmark::State& state)
{
    letterList(state, QStringLiteral("A"), withSurname(10));
}
BENCHMARK(LetterA)->Unit(benchmark::kMillisecond);

// "G": "Gonzalez", "González", "Gomez" and "Gómez", interleaved by the order.
void LetterG(benchmark::State& state)
{
    letterList(state, QStringLiteral("G"), withSurname(1) + withSurname(7));
}
BENCHMARK(LetterG)->Unit(benchmark::kMillisecond);

void LetterEnye(benchmark::State& state)
{
    letterList(state, QString::fromUtf8("Ñ"), withSurname(14));
}
BENCHMARK(LetterEnye)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOnMeetingDatabase(argc, argv, accentHalfTheNames);
}
