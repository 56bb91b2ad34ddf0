#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace results {

// Which event-condition fields of the results window an event shows.
struct ConditionFields {
    bool wholeCombined = false; // only the sheet comment; the grid keeps its height
    bool wind = false;          // the wind box and its label
    bool partials = false;      // the partial-times box below the grid
    int gridHeightTwips = 0;    // 6030 with the partial times, 7465 without; 0: unchanged
    bool operator==(const ConditionFields&) const = default;
};
ConditionFields conditionFields(const QString& eventName);

// The field-event tools an event gets: the vertical jumps have bar heights and
// sequences, the horizontal jumps and throws sequences only, the rest neither.
enum class FieldEventGroup { Vertical, HorizontalOrThrow, Other };
FieldEventGroup fieldEventGroup(const QString& eventName);

// A date as the program stores it ("dd/mm/yyyy"; one-digit day and month accepted).
std::optional<QDate> parseStoredDate(const QString& text);
// "dd/mm/yyyy", zero-padded, whatever the desktop's regional settings.
QString storedDate(const QDate& date);

// The days of a tournament, from its start to its end, both included, as stored dates.
// An end before the start gives no day; a start or end that is not a date gives none.
QStringList tournamentDays(const QString& start, const QString& end);

// The year of the tournament's start date, from which the grid computes the ages;
// nothing when the start is not a date.
std::optional<int> startYear(const QString& start);

} // namespace results
