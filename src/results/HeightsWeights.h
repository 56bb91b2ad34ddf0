#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <span>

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

// A table of height and weight rules, read in order by implementList.
namespace implement_rules {

enum class Sex { Any, M, F, NotM, MorF };

// The category key that stands for every masters group ("30-34" .. "100+").
inline constexpr const char* kMasters = "masters";

// One branch of a rule: its categories (none: any category), its sex, the proposal and the
// items it appends.
struct Case {
    std::initializer_list<const char*> categories;
    Sex sex;
    const char* text;
    std::initializer_list<const char*> items;
};

struct Rule {
    std::initializer_list<const char*> events; // "*x": names ending in "x"; else exact
    Sex headSex;                               // a head for one sex does nothing for the other
    ImplementList::Label label;
    bool chained; // tested only while no earlier chained rule's head held
    std::initializer_list<Case> cases;
};

} // namespace implement_rules

// The list `rules` give: every rule whose head holds (event and head sex; of the chained
// rules only the first) sets the label, and its first case that fits sex and category sets
// the proposal and appends its items. Exact tests, letter case counting.
ImplementList implementList(std::span<const implement_rules::Rule> rules, const QString& eventName,
                            const QString& sex, const QString& category);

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
