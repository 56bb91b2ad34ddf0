/*
 * Settles the names an event row is stored under. eventRowNames splits a combined event's name
 * into the combined part and the sub-event, first by the pattern tables of the event type and then
 * by cutting the text; listedEventName joins the two again. entriesListName brings a name to the
 * spelling of the entries lists, which are collected from the catalogue once per branch and sex
 * and then kept for the life of the program.
 */
#include "entries/EventRowNames.h"

#include "catalogue/EntriesCatalogue.h"
#include "catalogue/EntriesLists.h"
#include "entries/EventTypes.h"
#include "platform/text/NamePattern.h"

#include <QStringList>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace entries {

using platform::matchesAnyName;
using platform::nameMatches;
namespace {

struct NamingRow {
    const char* pattern;
    const char* value;
};

// The rows exclude one another, so the first match is the only one.
std::optional<QString> lookUp(std::span<const NamingRow> rows, const QString& name)
{
    for (const NamingRow& row : rows)
        if (nameMatches(QString::fromUtf8(row.pattern), name))
            return QString::fromUtf8(row.value);
    return std::nullopt;
}

// The number and its hyphen belong to the combined name, so these have rows of their own:
// "1-Triathlon-Marcha 3 Km" gives "1-Triathlon".
constexpr NamingRow kNumberedTriathlons[] = {
    {"1-Triathlon*", "1-Triathlon"}, {"2-Triathlon*", "2-Triathlon"},
    {"3-Triathlon*", "3-Triathlon"}, {"4-Triathlon*", "4-Triathlon"},
    {"5-Triathlon*", "5-Triathlon"}, {"6-Triathlon*", "6-Triathlon"},
};

constexpr NamingRow kOtherCombined[] = {
    {"Decathlon*", "Decathlon"},   {"Heptathlon*", "Heptathlon"}, {"Octathlon*", "Octathlon"},
    {"Exathlon*", "Exathlon"},     {"2Exathlon*", "2Exathlon"},   {"3Exathlon*", "3Exathlon"},
    {"Tetrathlon*", "Tetrathlon"}, {"Triathlon*", "Triathlon"},   {"Pentathlon*", "Pentathlon"},
    {"Hexathlon*", "Hexathlon"},
};

// The hyphen before the distance and the end of the name keep the rows apart: "Decathlon-1000"
// does not end in "-100".
constexpr NamingRow kFlatRaces[] = {
    {"*-100", "100"}, {"*-400", "400"},   {"*-1500", "1500"}, {"*-200", "200"}, {"*-800", "800"},
    {"*-600", "600"}, {"*-1000", "1000"}, {"*-80", "80"},     {"*-60", "60"},   {"*-50", "50"},
};

constexpr NamingRow kHurdles[] = {
    {"*-110 C/V", "110 C/V"},
    {"*-80 C/V", "80 C/V"},
    {"*-100 C/V", "100 C/V"},
    {"*-60 C/V", "60 C/V"},
};

constexpr NamingRow kJumps[] = {
    {"*-Largo", "Largo"},
    {"*-Alto", "Alto"},
    {"*-Garrocha", "Garrocha"},
    {"*-Triple", "Triple"},
};

constexpr NamingRow kThrows[] = {
    {"*-Bala", "Bala"},
    {"*-Disco", "Disco"},
    {"*-Martillo", "Martillo"},
    {"*-Jabalina", "Jabalina"},
    {"*-Pelota de Beisbol", "Pelota de Beisbol"},
};

constexpr NamingRow kWalks[] = {
    {"*Marcha 3 Km", "Marcha 3 Km"},
    {"*Marcha 4 Km", "Marcha 4 Km"},
};

// Nothing found is no failure: eventRowNames then uses the prefix cut from the name itself.
std::optional<QString> combinedName(const QString& eventType, const QString& name)
{
    if (auto numbered = lookUp(kNumberedTriathlons, name))
        return numbered;
    // Walks belong only to the numbered triathlons.
    if (eventType == tipo::kMarcha)
        return std::nullopt;
    return lookUp(kOtherCombined, name);
}

// Types without a table here, "SALTO VIENTO" among them, give nothing, and the caller takes the
// text after the hyphen.
std::optional<QString> subEventName(const QString& eventType, const QString& name)
{
    if (eventType == tipo::kVelocidad)
        return lookUp(kFlatRaces, name);
    if (eventType == tipo::kObstaculo)
        return lookUp(kHurdles, name);
    if (eventType == tipo::kSalto)
        return lookUp(kJumps, name);
    if (eventType == tipo::kLanzamiento)
        return lookUp(kThrows, name);
    if (eventType == tipo::kMarcha)
        return lookUp(kWalks, name);
    return std::nullopt;
}

} // namespace

EventRowNames eventRowNames(const QString& eventType, const QString& eventName)
{
    if (!isCombinedName(eventName))
        return {eventName, QString()};

    // "Pentathlon Lan.-Disco": the combined prefix ends at the first "-" after "thlon".
    const qsizetype thlon = eventName.indexOf(QLatin1String("thlon"));
    // Searching from "thlon" skips the hyphen of a numbered triathlon: in "1-Triathlon-Marcha 3
    // Km" it passes the one at 1 and stops at 11, leaving "1-Triathlon" and "Marcha 3 Km".
    const qsizetype hyphen = eventName.indexOf(u'-', thlon);
    // Without a hyphen the name is a whole combined event: all of it is the prefix and the rest is
    // empty.
    const QString prefix = hyphen < 0 ? eventName : eventName.left(hyphen);
    const QString rest = hyphen < 0 ? QString() : eventName.mid(hyphen + 1);

    // The tables win over the cut text: a throw "Pentathlon Lan.-Disco" has the prefix "Pentathlon
    // Lan." but is stored as "Disco" and "Pentathlon".
    return {subEventName(eventType, eventName).value_or(rest),
            combinedName(eventType, eventName).value_or(prefix)};
}

QString listedEventName(const EventRowNames& names)
{
    return names.combinada.isEmpty() ? names.nombre : names.combinada + u'-' + names.nombre;
}

namespace {

// Every name the entries lists offer the category and sex.
QStringList offeredNames(const QString& category, const QString& sex)
{
    const auto offered = [&](bool marathon, bool indoor, const QString& country) {
        return catalogue::entriesEventNames(
            {marathon, indoor, category, sex, country, QStringLiteral("Administrador")});
    };
    // The marathon and indoor lists are asked for without a country; the ordinary ones are added
    // for each country of the category's branch. The result may hold a name several times.
    QStringList names = offered(true, false, {}) + offered(false, true, {});
    if (const auto* branch = catalogue::branchOf(catalogue::entries::categoryChain(), category))
        for (const catalogue::entries::CountryLists& lists : branch->countries)
            names += offered(false, false, QString::fromUtf8(lists.country));
    return names;
}

// The same, made once for each branch of the category chain and each sex: every heat whose
// seeds are read asks for its row's category and sex (seedEventName), and the lists are
// fixed. A category of no branch is offered the marathon and indoor lists alone.
QStringList keptOfferedNames(const QString& category, const QString& sex)
{
    const auto chain = catalogue::entries::categoryChain();
    // Built on the first call only. Slots follow the order of the chain, men before women, with
    // one more at the end for categories of no branch. A branch's first category speaks for all
    // its categories, so they must be offered the same names.
    static const std::vector<std::array<QStringList, 2>> kept = [&chain] {
        std::vector<std::array<QStringList, 2>> bySex;
        for (const auto& branch : chain)
            bySex.push_back({offeredNames(QString::fromUtf8(branch.categories.front()), "M"),
                             offeredNames(QString::fromUtf8(branch.categories.front()), "F")});
        bySex.push_back({offeredNames({}, "M"), offeredNames({}, "F")});
        return bySex;
    }();
    const bool men = sex == QLatin1String("M");
    // Only "M" and "F" are kept; for any other sex text the lists are gathered anew at each call.
    if (!men && sex != QLatin1String("F"))
        return offeredNames(category, sex);
    const auto* branch = catalogue::branchOf(chain, category);
    // The branch's distance from the start of the chain is its slot, so branchOf must point into
    // this same chain. With 5 branches the slots are 0 to 4, and 5 serves a category of none.
    return kept[branch ? size_t(branch - chain.data()) : chain.size()][men ? 0 : 1];
}

} // namespace

QString entriesListName(const QString& category, const QString& sex, const QString& event)
{
    const QStringList offered = keptOfferedNames(category, sex);
    // The exact spelling is tried first, so a name offered in two letter cases stays as it was
    // given.
    if (offered.contains(event))
        return event;
    QString spelled;
    for (const QString& name : offered) {
        // The same spelling met again in another list is skipped; it must not count as a second
        // one.
        if (name.compare(event, Qt::CaseInsensitive) != 0 || name == spelled)
            continue;
        // A second, different spelling leaves no single answer, so the name goes back unchanged.
        if (!spelled.isEmpty())
            return event;
        spelled = name;
    }
    return spelled.isEmpty() ? event : spelled;
}

} // namespace entries
