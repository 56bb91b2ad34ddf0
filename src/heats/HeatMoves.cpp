/*
 * Moves an entrant between two heats of an event. The two labels alone decide which mark he takes
 * along and whether his old row goes; moveEntrant finds that row and hands everything to
 * entries::moveToHeat.
 */
#include "heats/HeatMoves.h"

#include "entries/HeatMove.h"
#include "heats/HeatEntry.h"
#include "heats/HeatLabels.h"
#include "platform/text/NamePattern.h"

namespace heats {

// Serie_2 to Semi_1 carries the result; Final_A to Final_B carries the declared mark, since a
// final has no round to go on from.
SeedMark seedMarkOfMove(const QString& sourceHeat, const QString& targetHeat)
{
    const bool onward = isFinal(targetHeat) || roundOfHeat(targetHeat) == Round::SemiFinal;
    return onward && roundOfHeat(sourceHeat) ? SeedMark::Result : SeedMark::Declared;
}

// Semi_1 to Serie_2 deletes, Serie_2 to Semi_1 copies.
bool moveDeletesOldRow(const QString& sourceHeat, const QString& targetHeat)
{
    return platform::nameMatches(u"*Serie_*", targetHeat) &&
           !platform::nameMatches(u"*Final_*", sourceHeat);
}

entries::EntryOutcome moveEntrant(const HeatEvent& event, const Entrant& entrant,
                                  const QString& sourceHeat, const QString& targetHeat)
{
    entries::EntryOutcome outcome;
    QString why;
    const auto oldRow = findEntryRow(event, sourceHeat, entrant, &why);
    if (!oldRow) {
        // An empty `why` means the search worked but found no row; otherwise it holds the reason
        // of the failure.
        outcome.fail(why.isEmpty() ? shownName(entrant) +
                                         QString::fromUtf8(" ya no está en la serie ") + sourceHeat
                                   : why);
        return outcome;
    }
    const QString seedMark = seedMarkOfMove(sourceHeat, targetHeat) == SeedMark::Result
                                 ? entrant.mark
                                 : entrant.bestMark;
    // The row found is the one left only while it still holds what it was found by.
    platform::RowKey found{{QStringLiteral("id_pru"), event.key(sourceHeat)}};
    // A relay row is checked by its event key alone, an athlete's by his key as well.
    if (!event.relay())
        found.emplace_back(QStringLiteral("id_atl"), entrant.athleteKey);
    return entries::moveToHeat(
        heatEntryRequest(event, entrant, targetHeat, seedMark, entrant.place),
        {event.name(), *oldRow, found}, moveDeletesOldRow(sourceHeat, targetHeat));
}

} // namespace heats
