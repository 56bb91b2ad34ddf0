#include "results/Places.h"

#include <algorithm>
#include <optional>

namespace results {

QString placeText(int place, bool roadRaceTournament)
{
    return QStringLiteral("%1").arg(place, roadRaceTournament ? 3 : 2, 10, QLatin1Char('0'));
}

QString noMarkPlace(bool roadRaceTournament)
{
    return roadRaceTournament ? QStringLiteral("999") : QStringLiteral("99");
}

Placing placeMarks(const QStringList& marks, entries::MarkDirection direction,
                   bool roadRaceTournament, const QString& format)
{
    const int count = static_cast<int>(marks.size());
    std::vector<std::optional<double>> values(static_cast<size_t>(count));
    Placing placing;
    placing.places.resize(count);
    for (int i = 0; i < count; ++i) {
        values[static_cast<size_t>(i)] = entries::markValue(marks[i], format);
        placing.order.push_back(i);
        if (!values[static_cast<size_t>(i)] && !marks[i].trimmed().isEmpty())
            placing.unreadable.push_back(i);
    }
    std::stable_sort(
        placing.order.begin(), placing.order.end(), [&values, direction](int a, int b) {
            return entries::compareMarkValues(values[static_cast<size_t>(a)],
                                              values[static_cast<size_t>(b)], direction) < 0;
        });
    int place = 0;
    std::optional<double> previous;
    for (int i : placing.order) {
        const std::optional<double>& value = values[static_cast<size_t>(i)];
        if (!value) {
            placing.places[i] = noMarkPlace(roadRaceTournament);
            continue;
        }
        if (!previous || *previous != *value)
            ++place;
        previous = value;
        placing.places[i] = placeText(place, roadRaceTournament);
    }
    return placing;
}

} // namespace results
