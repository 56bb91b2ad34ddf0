#pragma once

#include <QString>
#include <optional>

namespace entries {
struct EntryRequest;
}

namespace results {

// The conditions of one heat (date, hour, sheet comment, temperature, wind, humidity,
// pressure and the column of its type: partial times, hurdle height or implement
// weight), as the results window's boxes hold them.
struct ConditionBox {
    QString text;
    bool shown = true; // a hidden box writes nothing
};
struct ConditionBoxes {
    ConditionBox date; // the date list
    ConditionBox hour, comment, temperature, wind, humidity, pressure;
    ConditionBox partials;  // partial times of a flat race
    ConditionBox implement; // the height or weight list
};

// What the write-back stores; a value left out keeps the stored one.
struct EventConditions {
    std::optional<QString> date, hour, comment, temperature, wind, humidity, pressure;
    std::optional<QString> typeColumn; // parciales, altura or peso, by the event type
    bool operator==(const EventConditions&) const = default;
};

// What the boxes of an event of `eventType` (FormMen().AuxTabla) store: every shown box
// its text unchanged, except that an empty date never overwrites a stored one, and that
// a throw whose comment is the single blank the load shows for none stores its implement
// weight as comment. The wind is stored for flat races and hurdles only, the partial
// times for flat races, the height for hurdles, the weight for jumps and throws; a whole
// combined event ("Combinada") stores its comment alone.
EventConditions conditionsToStore(const QString& eventType, const ConditionBoxes& boxes);

// Whether a wind reading may be stored: empty (no wind measured), "0", or a sign
// followed by digits with at most one point ("+1.5", "-0.8", "+2").
bool windAccepted(const QString& wind);
// The notice for any other reading.
inline const QString kWindMessage =
    QStringLiteral("El viento debe tener el + o el - o 0 si no hubo viento");

enum class ConditionsStored {
    Written, // the event row holds the conditions
    NoRow,   // the heat has no event row (a combined event: no entry row) and none was made
    Failed,  // the database refused; nothing changed
};

// Writes the conditions into the event row of `key` in the table of `eventType`; a whole
// combined event keeps its comment in the first of its entry rows. When the heat has no
// event row yet and `newRow` is given, the row is first made as an entry would make it
// (names, round, timing, date), all in one transaction.
ConditionsStored storeEventConditions(const QString& eventType, const QString& key,
                                      const EventConditions& conditions,
                                      const entries::EntryRequest* newRow = nullptr,
                                      QString* error = nullptr);

} // namespace results
