/*
 * Turns an entrant of an event into an entry of one of its heats. heatEntryRequest gathers the
 * event's and the entrant's data into one request, and enterIntoHeat uses that request to write
 * the event row, then the entry row, then the log. It opens no transaction, so after Failed the
 * caller must roll back what was already written.
 */
#include "heats/HeatEntry.h"

#include "entries/EventRows.h"
#include "entries/EventTypes.h"
#include "entries/RelayTeams.h"
#include "shell/EventLog.h"

namespace heats {

entries::EntryRequest heatEntryRequest(const HeatEvent& event, const Entrant& entrant,
                                       const QString& round, const QString& seedMark,
                                       const std::optional<QString>& place)
{
    entries::EntryRequest r;
    r.context = entries::kContextResults;
    r.event = event.selection;
    r.round = round;
    r.tournamentName = event.tournamentName;
    r.tournamentStart = event.tournamentStart;
    r.profile = event.profile;
    r.date = event.date;
    r.hour = event.hour;
    r.athleteKey = entrant.athleteKey;
    r.members = entrant.members;
    r.name = entrant.name;
    r.bib = entrant.bib;
    r.club = entrant.club;
    r.asociacion = entrant.asociacion;
    r.federacionpro = entrant.federacionpro;
    r.federacionnac = entrant.federacionnac;
    r.mark = seedMark;
    r.place = place;
    r.sex = event.selection.sex;
    // Notices are switched off in the request; enterIntoHeat reports through its return value and
    // `error`.
    r.notices = false;
    return r;
}

entries::RowWrite enterIntoHeat(const HeatEvent& event, const Entrant& entrant,
                                const QString& round, const QString& seedMark,
                                const std::optional<QString>& place, QString* error)
{
    const entries::EntryRequest r = heatEntryRequest(event, entrant, round, seedMark, place);
    // The entry tables' own type: jumps with wind are jumps there.
    const QString type = entries::eventTypeOfName(event.name()).value_or(event.eventType);
    const QString key = event.key(round);
    // The event row comes first: without it the entry would carry the key of a round that has no
    // row.
    if (!entries::ensureEventRow(type, r, key, error))
        return entries::RowWrite::Failed;
    shell::FilledTexts notices;
    const entries::RowWrite written = event.relay()
                                          ? entries::writeTeamRow(r, key, notices, error)
                                          : entries::writeEntryRow(type, r, key, notices, error);
    // Only a row really written is logged; NotWritten passes through without a log row.
    if (written == entries::RowWrite::Written)
        shell::logEvent(QStringLiteral("Inscribe al atleta"),
                        r.name + QStringLiteral(" - ") + event.tournamentName);
    return written;
}

} // namespace heats
