/*
 * Builds the key and the title for the event and round chosen in the results window. Both ask
 * isWholeCombinedEvent, so that such an event ends without timing or round in either text.
 */
#include "results/KeyAndTitle.h"

#include "results/EventTypeRule.h"

namespace results {

QString resultsEventKey(const entries::EventSelection& selection, const QString& round)
{
    if (isWholeCombinedEvent(selection.event)) {
        entries::EventSelection whole = selection;
        // Cleared in a copy, as the selection is const and a shown timing list would otherwise
        // count in the key.
        whole.timingShown = false;
        return entries::eventKeyWithoutRound(whole);
    }
    return entries::eventKeyWithoutRound(selection) + u'-' + round;
}

QString distanceTable(const QString& eventName)
{
    if (eventName == QLatin1String("Marcha"))
        return QStringLiteral("marcha");
    if (eventName == QLatin1String("Pruebas Calle"))
        return QStringLiteral("prueba_de_calle");
    if (eventName == QLatin1String("Campo a Traves"))
        return QStringLiteral("Campo_a_Traves");
    return {};
}

QString resultsTitle(const QString& spanishEventName, const TitlePieces& p,
                     const std::optional<QString>& distance)
{
    QString title = u' ' + p.category + u'-' + p.sex + u'-' + p.event;
    if (!distanceTable(spanishEventName).isEmpty()) {
        // A distance of "5000" and the round "Final" add "-5000 MTS Final"; the timing is left out
        // here even when it is shown.
        if (distance)
            title += u'-' + *distance + QStringLiteral(" MTS ") + p.round;
        return title;
    }
    // A whole combined event has no rounds: its title, like its key, ends with its name.
    if (isWholeCombinedEvent(spanishEventName))
        return title;
    if (p.timingShown)
        title += u'-' + p.timing;
    return title + u'-' + p.round;
}

} // namespace results
