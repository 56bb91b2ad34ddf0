/*
 * Keeps one writer in a function-local static, built on first use; a later registration replaces
 * the earlier one.
 */
#include "entries/CombinedEntryHook.h"

namespace entries {
namespace {

CombinedEntryWriter& slot()
{
    static CombinedEntryWriter writer;
    return writer;
}

} // namespace

void registerCombinedEntryWriter(CombinedEntryWriter writer)
{
    slot() = std::move(writer);
}

const CombinedEntryWriter& combinedEntryWriter()
{
    return slot();
}

} // namespace entries
