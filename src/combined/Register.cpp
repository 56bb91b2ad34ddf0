#include "combined/Register.h"

#include "combined/CombinedEntry.h"
#include "entries/CombinedEntryHook.h"

namespace combined {

void registerServices()
{
    entries::registerCombinedEntryWriter(&Rut_Comb);
}

} // namespace combined
