#include "results/GridLayout.h"

#include "entries/EventTypes.h"
#include "results/EventTypeRule.h"

namespace results {
namespace {

// What a column of a layout holds; every field has one setting in every layout.
enum class Role {
    Key,       // hidden and locked
    HiddenKey, // hidden, locking as bound (relay members 5 to 8, marathon extras)
    Points,    // hidden and locked, but shown for a combined sub-event
    Place,
    Mark,
    Lane,
    Wind,
    Bib,
    Name,
    BirthPart, // day, month
    YearOrAge,
    Team,
    Remark,
    BestMark,
};

ColumnSetting settingOf(int column, Role role, bool subEvent)
{
    const auto open = [column](int width) { return ColumnSetting{column, false, width, false}; };
    const auto locked = [column](int width) { return ColumnSetting{column, false, width, true}; };
    switch (role) {
    case Role::Key:
        return {column, true, std::nullopt, true};
    case Role::HiddenKey:
        return {column, true, std::nullopt, std::nullopt};
    case Role::Points:
        return subEvent ? open(600) : ColumnSetting{column, true, std::nullopt, true};
    case Role::Place:
        return open(650);
    case Role::Mark:
    case Role::Remark:
    case Role::BestMark:
        return open(800);
    case Role::Lane:
        return open(300);
    case Role::Wind:
    case Role::Bib:
        return open(600);
    case Role::Name:
        return locked(2600);
    case Role::BirthPart:
        return locked(300);
    case Role::YearOrAge:
        return locked(400);
    case Role::Team:
        return locked(600);
    }
    return {column, false, std::nullopt, std::nullopt};
}

using Roles = std::vector<Role>;

// From the athlete's name on, every single-athlete layout is alike.
Roles withAthleteTail(Roles head)
{
    for (Role r : {Role::Name, Role::BirthPart, Role::BirthPart, Role::YearOrAge, Role::YearOrAge,
                   Role::Team, Role::Team, Role::Team, Role::Team, Role::Remark, Role::BestMark})
        head.push_back(r);
    return head;
}

Roles rolesOf(const QString& type)
{
    namespace tipo = entries::tipo;
    using R = Role;
    const Roles pointsAndKeys{R::Points, R::Key, R::Key, R::Key, R::Key, R::Place, R::Mark};
    if (type == tipo::kPosta)
        return {R::Key,       R::Key,       R::Key,      R::Key,    R::Key,      R::Key,
                R::Place,     R::Mark,      R::Lane,     R::Bib,    R::Name,     R::Team,
                R::Team,      R::Team,      R::Team,     R::Remark, R::BestMark, R::HiddenKey,
                R::HiddenKey, R::HiddenKey, R::HiddenKey};
    if (type == tipo::kSalto || type == tipo::kLanzamiento) {
        Roles roles = pointsAndKeys;
        roles.push_back(R::Bib);
        return withAthleteTail(roles);
    }
    const Roles walks =
        withAthleteTail({R::Key, R::Key, R::Key, R::Key, R::Place, R::Mark, R::Bib});
    if (type == tipo::kMarathon) {
        Roles roles = walks;
        roles.insert(roles.end(), {R::HiddenKey, R::HiddenKey, R::HiddenKey});
        return roles;
    }
    if (type == tipo::kMarcha || type == tipo::kCampoATraves || type == tipo::kPruebaCalle ||
        type == tipo::kCombinada)
        return walks;
    if (type == tipo::kSaltoViento || type == tipo::kVelocidad || type == tipo::kObstaculo) {
        Roles roles = pointsAndKeys;
        roles.push_back(type == tipo::kSaltoViento ? R::Wind : R::Lane);
        roles.push_back(R::Bib);
        return withAthleteTail(roles);
    }
    return {};
}

} // namespace

CellTyping cellTyping(const QString& eventType, int column)
{
    using Kind = CellTyping::Kind;
    const Roles roles = rolesOf(eventType);
    if (column < 0 || column >= static_cast<int>(roles.size()))
        return {};
    switch (roles[static_cast<size_t>(column)]) {
    case Role::Place:
    case Role::Bib:
        return {Kind::Digits, 4};
    case Role::Lane:
        return {Kind::Digits, 2};
    case Role::Mark:
    case Role::BestMark:
        return {Kind::Mark, 0};
    case Role::Wind:
        return kWindTyping;
    case Role::Remark:
        return eventType == entries::tipo::kPosta ? CellTyping{Kind::Text, 6}
                                                  : CellTyping{Kind::Remark, kRemarkLength};
    case Role::Key:
    case Role::HiddenKey:
    case Role::Points:
    case Role::Name:
    case Role::BirthPart:
    case Role::YearOrAge:
    case Role::Team:
        break;
    }
    return {};
}

ResultsColumns resultsColumns(const QString& eventType)
{
    ResultsColumns columns;
    const Roles roles = rolesOf(eventType);
    for (int c = 0; c < static_cast<int>(roles.size()); ++c) {
        switch (roles[static_cast<size_t>(c)]) {
        case Role::Mark:
            columns.mark = c;
            break;
        case Role::BestMark:
            columns.bestMark = c;
            break;
        case Role::Bib:
            columns.bib = c;
            break;
        case Role::Lane:
            columns.lane = c;
            break;
        case Role::Wind:
            columns.wind = c;
            break;
        default:
            break;
        }
    }
    return columns;
}

std::optional<entries::TeamCode> teamCodeColumn(const QString& eventType, int column)
{
    const Roles roles = rolesOf(eventType);
    int teams = 0;
    for (int c = 0; c < static_cast<int>(roles.size()) && c <= column; ++c) {
        if (roles[static_cast<size_t>(c)] != Role::Team)
            continue;
        if (c == column)
            return static_cast<entries::TeamCode>(teams);
        ++teams;
    }
    return std::nullopt;
}

std::vector<ColumnSetting> gridLayout(const QString& eventType, const QString& eventName)
{
    const bool subEvent = isCombinedSubEvent(eventName);
    std::vector<ColumnSetting> layout;
    const Roles roles = rolesOf(eventType);
    for (int i = 0; i < static_cast<int>(roles.size()); ++i)
        layout.push_back(settingOf(i, roles[static_cast<size_t>(i)], subEvent));
    return layout;
}

} // namespace results
