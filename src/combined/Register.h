#pragma once

namespace combined {

// Registers the combined events' services with the folders below: the writer of entries
// into whole combined events (Rut_Comb) on the entry road.
void registerServices();

} // namespace combined
