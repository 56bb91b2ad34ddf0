/*
 * Ranks a heat's marks and turns the ranks into the padded texts stored as places. placeMarks
 * reads the marks into optional values, sorts row indexes rather than the marks themselves,
 * numbers the rows that have a value and last gives the others their code.
 */
#include "results/Places.h"

#include "results/StatusCodes.h"

#include <algorithm>
#include <optional>

namespace results {

QString placeText(int place, bool roadRaceTournament)
{
    return QStringLiteral("%1").arg(place, roadRaceTournament ? 3 : 2, 10, QLatin1Char('0'));
}

QString noMarkPlace(bool roadRaceTournament, int placedRows, int largestPlace)
{
    const QString usual = roadRaceTournament ? QStringLiteral("999") : QStringLiteral("99");
    // Goes by the number of rows, not the largest place: 99 placed rows no longer get "99", and
    // with a largest place of 99 the answer is "999".
    if (placedRows < usual.toInt())
        return usual;
    const auto digits = placeText(std::max(1, largestPlace), roadRaceTournament).size();
    return QString(digits + 1, QLatin1Char('9'));
}

Placing placeMarks(const QStringList& marks, entries::MarkDirection direction,
                   bool roadRaceTournament, const QStringList& remarks,
                   const platform::MarkReader& reader, const QStringList& places)
{
    const int count = static_cast<int>(marks.size());
    std::vector<std::optional<double>> values(static_cast<size_t>(count));
    Placing placing;
    placing.places.resize(count);
    for (int i = 0; i < count; ++i) {
        placing.order.push_back(i);
        // A withdrawn row stays without a value even if its mark could be read, and it is not
        // reported as unreadable.
        if (rowWithdrawn(remarks.value(i), places.value(i)))
            continue;
        values[static_cast<size_t>(i)] = reader.value(marks[i]);
        if (!values[static_cast<size_t>(i)] && !marks[i].trimmed().isEmpty())
            placing.unreadable.push_back(i);
    }
    std::stable_sort(
        placing.order.begin(), placing.order.end(), [&values, direction](int a, int b) {
            return entries::compareMarkValues(values[static_cast<size_t>(a)],
                                              values[static_cast<size_t>(b)], direction) < 0;
        });
    int placed = 0;
    int place = 0;
    std::optional<double> previous;
    std::vector<int> withoutMark;
    for (int i : placing.order) {
        const std::optional<double>& value = values[static_cast<size_t>(i)];
        if (!value) {
            withoutMark.push_back(i);
            continue;
        }
        ++placed;
        // A tie is exact equality of the values read, without a tolerance.
        if (!previous || *previous != *value)
            place = placed;
        previous = value;
        placing.places[i] = placeText(place, roadRaceTournament);
    }
    // Known only after the loop: places never fall along the sorted order, so the last one given
    // is the largest.
    const QString noMark = noMarkPlace(roadRaceTournament, placed, place);
    for (int i : withoutMark)
        placing.places[i] = remarkWithdrawsMark(places.value(i)) ? places[i] : noMark;
    return placing;
}

} // namespace results
