#pragma once

#include "entries/MarkValue.h"
#include "heats/Entrants.h"

#include <vector>

namespace heats {

// The four ways entrants are spread over heats.
enum class SeedingRule {
    DeclaredMark,  // "Marca declarada": weakest declared mark first, serpentine
    PlaceObtained, // "Puesto obtenido": place, then declared mark; round robin
    Team,          // "Sorteo": by team, then declared mark; round robin spreads team-mates
    TimedFinal,    // "Final por tiempo": best declared mark first, in blocks
};

struct SeedingOptions {
    SeedingRule rule = SeedingRule::DeclaredMark;
    entries::MarkDirection direction = entries::MarkDirection::LowerIsBetter;
    bool reverse = false; // "Inverso": a timed final starts from the weakest
    QString teamLevel;    // the tournament's team level: the code that groups a team
    // How the round reads its seeds (roundSeedReader): the heats read the event's.
    platform::RoundSeedReader reader;
};

// The entrants' indexes in seeding order. Marks compare by value, read by the options'
// reader, in the event's direction and places by number; an entrant without a declared
// mark (or a place) is the weakest. Equal entrants keep the order of their rows.
std::vector<int> seedingOrder(const std::vector<Entrant>& entrants, const SeedingOptions& options);

// The heat (from 1) of each seeding position: serpentine 1..N, N..1 for the declared
// mark, round robin for place and team, blocks of `blockSize` for a timed final.
std::vector<int> heatSequence(SeedingRule rule, int entrants, int heats, int blockSize);

} // namespace heats
