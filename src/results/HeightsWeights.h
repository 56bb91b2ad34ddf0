#pragma once

#include <QString>
#include <QStringList>

namespace results {

// The hurdle height or implement weight list of the results window: what the rules
// propose for an event, a sex and a category. Values are the texts stored with the event
// ("0.914 Mts", "7.260 Kgs"), never numbers.
struct ImplementList {
    enum class Label { None, Altura, Peso };
    Label label = Label::None; // None: the list is hidden and its caption empty
    QString text;              // the proposed value; empty when no case fits
    QStringList items;         // the values offered, in order; a value may repeat
    bool operator==(const ImplementList&) const = default;
};

// The list for `eventName` (Spanish catalogue name, a combined sub-event included),
// `sex` ("M" or "F") and `category` (the Spanish key: "Mayores", "U23" .. "U14", or a
// masters group "30-34" .. "100+"). Every test is exact and letter case counts. When
// two rules name the same selection both apply: the later one's proposal stands and its
// items follow the earlier one's.
ImplementList heightsAndWeights(const QString& eventName, const QString& sex,
                                const QString& category);

// The caption of the list's label in Spanish: "Altura", "Peso" or empty.
QString implementCaption(ImplementList::Label label);

} // namespace results
