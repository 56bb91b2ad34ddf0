#include "athletes/EntriesLink.h"

#include <optional>

namespace athletes {
namespace {

std::optional<EntriesLink>& slot()
{
    static std::optional<EntriesLink> link;
    return link;
}

} // namespace

void registerEntriesLink(EntriesLink link)
{
    slot() = std::move(link);
}

void clearEntriesLink()
{
    slot().reset();
}

bool entriesWindowLoaded()
{
    return slot().has_value();
}

const EntriesLink& entriesLink()
{
    static const EntriesLink none;
    return slot() ? *slot() : none;
}

bool entriesImporting()
{
    const EntriesLink& l = entriesLink();
    return entriesWindowLoaded() && l.importing && l.importing() && l.imported && l.imported();
}

} // namespace athletes
