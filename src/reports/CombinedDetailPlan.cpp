#include "reports/CombinedDetailPlan.h"

#include "entries/EntryCategories.h"
#include "platform/text/NamePattern.h"

#include <QSet>

namespace reports {
namespace {

using combined::CombinedEntryFacts;

QString inputOf(Input input, const CombinedEntryFacts& f)
{
    switch (input) {
    case Input::Event:
        return f.event;
    case Input::Sex:
        return f.sex;
    case Input::Category:
        return f.category;
    case Input::Country:
        return f.country;
    case Input::TournamentName:
        return f.tournamentName.toUpper();
    }
    return {};
}

bool passes(const DetailTest& test, const CombinedEntryFacts& f)
{
    const QString value = inputOf(test.input, f);
    bool matched = false;
    for (const QString& pattern : QString::fromUtf8(test.patterns).split(u'|'))
        matched = matched || platform::nameMatches(pattern, value);
    return matched != test.negated;
}

bool allPass(std::span<const DetailTest> tests, const CombinedEntryFacts& f)
{
    for (const DetailTest& test : tests)
        if (!passes(test, f))
            return false;
    return true;
}

bool caseHolds(const DetailCase& c, const CombinedEntryFacts& f)
{
    if ((c.masters == MastersBox::Ticked && !f.masters) ||
        (c.masters == MastersBox::Unticked && f.masters))
        return false;
    return allPass(c.when, f) || (!c.orWhen.empty() && allPass(c.orWhen, f));
}

// The age groups that the masters box offers ("30-34" ... "100+").
bool isMastersAgeGroup(const QString& category)
{
    static const QStringList groups = [] {
        tournaments::Tournament masters;
        masters.wma = true;
        return entries::entriesCategoryList(masters).items;
    }();
    return groups.contains(category);
}

} // namespace

QList<DetailQuery> detailQueries(const CombinedEntryFacts& facts)
{
    struct Entry {
        int caseNumber;
        DetailQuery query;
    };
    QList<Entry> line;
    QSet<int> held;
    for (const DetailCase& c : combinedDetailCases()) {
        if (!caseHolds(c, facts))
            continue;
        held.insert(c.number);
        if (c.over.earlier != 0 && held.contains(c.over.earlier)) {
            if (c.over.keep == Keep::Earlier || isMastersAgeGroup(facts.category))
                continue;
            line.removeIf([&c](const Entry& e) { return e.caseNumber == c.over.earlier; });
        }
        if (c.emptiesLine)
            line.clear();
        for (const DetailStep& step : c.steps)
            if (allPass(step.only, facts))
                line.append(
                    {c.number,
                     {step.table, QString::fromUtf8(step.name), QString::fromUtf8(c.combinada)}});
    }
    QList<DetailQuery> queries;
    queries.reserve(line.size());
    for (const Entry& e : line)
        queries.append(e.query);
    return queries;
}

} // namespace reports
