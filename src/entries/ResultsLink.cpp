/*
 * Holds one ResultsLink for the whole program; after clearing, its functions are empty and must be
 * tested before a call.
 */
#include "entries/ResultsLink.h"

namespace entries {
namespace {

ResultsLink& link()
{
    static ResultsLink registered;
    return registered;
}

} // namespace

void registerResultsLink(ResultsLink registered)
{
    link() = std::move(registered);
}

void clearResultsLink()
{
    link() = ResultsLink();
}

const ResultsLink& resultsLink()
{
    return link();
}

} // namespace entries
