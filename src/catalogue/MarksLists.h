#pragma once

#include "catalogue/EntriesMarksChain.h"

namespace catalogue::marks {

// The fixed event lists of the marks browser.

// One branch of the category chain: the category texts that take it (compared in upper
// case) and its lists. A sex-blind branch offers `men` whatever the sex.
struct CategoryLists {
    std::span<const char* const> categories;
    EventNames men;
    EventNames women;
    bool sexBlind = false;
};

// Offered with the browser's "Pista Cubierta" ticked, whatever the category.
const IndoorLists& indoorLists();

// The category chain, in the order it is tested; the first branch that names the
// category decides.
std::span<const CategoryLists> categoryChain();

} // namespace catalogue::marks
