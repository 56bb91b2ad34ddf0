#include "entries/ProgrammeRebuild.h"

#include "catalogue/EntriesCatalogue.h"
#include "catalogue/TimingRule.h"
#include "entries/EntryCategories.h"
#include "entries/EventEntries.h"
#include "entries/EventTypes.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/TournamentStore.h"

namespace entries {

std::optional<QString> Rut_Rep_Pru_Tor(const tournaments::Tournament& t, const QString& profile,
                                       const std::function<void(const EventSelection&)>& progress,
                                       QString* error)
{
    QString programme = programmeHeader(t.nombre);
    for (const QString& category : entriesCategories(t)) {
        for (const QString& sex : categorySexes(category, t.otr)) {
            const QStringList events = catalogue::entriesEventNames(
                {t.otr, t.pistaCubierta, category, sex, t.pais, profile});
            for (const QString& event : events) {
                const QString type = eventTypeOfName(event).value_or(QString());
                const bool timed = catalogue::isTimedEvent(catalogue::TimingWindow::Entries, event);
                const QStringList timings =
                    timed ? catalogue::timingMethods() : QStringList{QString()};
                for (const QString& timing : timings) {
                    const EventSelection selection{t.id_tor, category, sex, event, timing, timed};
                    if (progress)
                        progress(selection);
                    if (eventHasEntries(selection, type, kContextEntries, kFinalA))
                        if (const auto extended = Rut_Agr_Pru_Tor(programme, selection))
                            programme = *extended;
                }
            }
        }
    }
    if (!tournaments::writeProgramme(t.id_tor, programme, error))
        return std::nullopt;
    tournaments::programmeStored(t.id_tor, programme);
    return programme;
}

} // namespace entries
