#pragma once

#include "catalogue/EntriesMarksChain.h"

namespace catalogue::entries {

// The fixed event lists of the entries window.

// A host country with lists of its own in a category.
struct CountryLists {
    const char* country; // compared exactly, case counting, untrimmed
    EventNames men;
    EventNames women;
};

// One branch of the category chain: the category texts that take it (compared in upper
// case) and its lists. The administrator block follows the base list of the sex only for
// the profile "Administrador", and only where no country list was taken.
struct CategoryLists {
    std::span<const char* const> categories;
    EventNames men;
    EventNames menAdmin;
    EventNames women;
    EventNames womenAdmin;
    std::span<const CountryLists> countries; // tested in order
};

// Offered ahead of everything else in a marathon tournament, whatever the category.
EventNames marathonDistances();

// Offered in an indoor tournament whatever the category.
const IndoorLists& indoorLists();

// The category chain, in the order it is tested; the first branch that names the
// category decides.
std::span<const CategoryLists> categoryChain();

} // namespace catalogue::entries
