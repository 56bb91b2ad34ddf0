/*
 * Decides which events of a results list are offered. ResultsListRun upper-cases the programme
 * once at construction, builds a key for each item of a list, and appends the name and its
 * sub-events when the key is found or all events are wanted.
 */
#include "catalogue/ResultsListRule.h"

namespace catalogue {

QString ResultsSub::ownName(const ResultsListInput& input) const
{
    return pick ? pick(input) : QString::fromUtf8(name);
}

// Works on its own copy; the value set here takes precedence over the list's keyEnd in add().
ResultsItem closedKey(ResultsItem item)
{
    item.keyEnd = ResultsKeyEnd::Closed;
    return item;
}

ResultsItem withAllEvents(ResultsItem item)
{
    item.allEvents = true;
    return item;
}

ResultsItem withAltSubs(ResultsItem item, ResultsCondition when, ResultsSubs subs)
{
    item.useAlt = when;
    item.altSubs = std::move(subs);
    return item;
}

ResultsItems joined(std::initializer_list<ResultsItems> runs)
{
    ResultsItems all;
    for (const ResultsItems& run : runs)
        all.insert(all.end(), run.begin(), run.end());
    return all;
}

QString resultsUpper(const QString& text)
{
    return text.toUpper();
}

// Only the tournament name is upper-cased, so the tag must be given in upper case to match.
bool nameHasTag(const ResultsListInput& input, const char* tag)
{
    return resultsUpper(input.tournamentName).contains(QLatin1String(tag));
}

ResultsListRun::ResultsListRun(const ResultsListInput& input)
    : in(input), upperProgramme(resultsUpper(input.programme))
{
}

bool ResultsListRun::found(const QString& key) const
{
    return upperProgramme.contains(resultsUpper(key));
}

void ResultsListRun::add(const ResultsList& list)
{
    const bool allTicked = in.allEvents == BoxValue::Ticked;
    for (const ResultsItem& item : list.items) {
        const QString name = QString::fromUtf8(item.name);
        QString key = in.category + u'-' + in.sex + u'-' + name;
        // The lookup is a substring search: "U20-M-100" is also found in "U20-M-10000", but the
        // closed key "U20-M-100-" is not.
        if (item.keyEnd.value_or(list.keyEnd) == ResultsKeyEnd::Closed)
            key += u'-';
        // A greyed all-events box does not count, and a ticked one still needs the item, or
        // failing that its list, to allow it.
        const bool taken = found(key) || (allTicked && item.allEvents.value_or(list.allEvents));
        if (!taken)
            continue;
        addName(name);
        // The alternative sub-events replace the normal ones rather than adding to them.
        const ResultsSubs& subs = item.useAlt && item.useAlt(in) ? item.altSubs : item.subs;
        for (const ResultsSub& sub : subs)
            addName(name + u'-' + sub.ownName(in));
    }
}

void ResultsListRun::addBySex(const ResultsList& men, const ResultsList& women)
{
    if (in.sex == u"M")
        add(men);
    else if (in.sex == u"F")
        add(women);
}

const ResultsItems& jumpsAndThrows()
{
    // Built on the first call, so static tables in other files can use it while they are being
    // initialised.
    static const ResultsItems items{"Alto", "Largo", "Triple",   "Garrocha",
                                    "Bala", "Disco", "Jabalina", "Martillo"};
    return items;
}

const ResultsSubs& decathlonSubs()
{
    static const ResultsSubs subs{"100",     "Largo", "Bala",     "Alto",     "400",
                                  "110 C/V", "Disco", "Garrocha", "Jabalina", "1500"};
    return subs;
}

const ResultsSubs& heptathlonSubs()
{
    static const ResultsSubs subs{"100 C/V", "Alto", "Bala", "200", "Largo", "Jabalina", "800"};
    return subs;
}

const ResultsSubs& youthPentathlonSubs()
{
    static const ResultsSubs subs{"80 C/V", "Bala", "Alto", "Largo", "600"};
    return subs;
}

} // namespace catalogue
