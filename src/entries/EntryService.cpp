#include "entries/EntryService.h"

#include "entries/AgeLimits.h"
#include "entries/AthleteEntries.h"
#include "entries/CombinedEntryHook.h"
#include "entries/EntryRows.h"
#include "entries/EventRows.h"
#include "entries/EventTypes.h"
#include "entries/RelayTeams.h"
#include "platform/db/Transaction.h"
#include "shell/EventLog.h"
#include "shell/FormAten.h"
#include "signin/SignedIn.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/TournamentRules.h"
#include "tournaments/TournamentStore.h"

namespace entries {
namespace {

struct Refusal {
    EntryRefusal kind;
    shell::FilledText notice;
};

EntryOutcome refused(EntryOutcome out, EntryRefusal kind, const shell::FilledText& notice = {})
{
    out.result = EntryOutcome::Result::Refused;
    out.refusal = kind;
    if (!notice.isEmpty())
        out.notices << notice;
    return out;
}

EntryOutcome failed(EntryOutcome out, const QString& reason)
{
    out.fail(reason);
    return out;
}

bool importable(const QString& eventType)
{
    return eventType == tipo::kVelocidad || eventType == tipo::kObstaculo ||
           eventType == tipo::kSalto || eventType == tipo::kLanzamiento ||
           eventType == tipo::kMarcha;
}

shell::FilledText importRefusal(const EntryRequest& r)
{
    if (r.importedRow.isEmpty())
        return {QStringLiteral("No se pueden importar resultados de la prueba %1"),
                {r.event.event}};
    return {QStringLiteral("No se pueden importar resultados de la prueba %1 (fila %2)"),
            {r.event.event, r.importedRow}};
}

// The checks of the entry road, in their order; the first that fails refuses.
std::optional<Refusal> checkEntry(const EntryRequest& r)
{
    const bool entryRoad = r.mode == EntryMode::Entry;
    const bool relay = isRelayName(r.event.event);

    // Without an athlete (a name search that found nobody) no other check can say
    // anything true about him: his sex and age are empty, not wrong.
    if (r.athleteKey.isEmpty() && !relay)
        return Refusal{EntryRefusal::Athlete, kNoAthleteChosen};

    if (const auto bib = bibRefusal(r.bib, r.event.tournament, r.athleteKey,
                                    entryRoad && tournamentSharesBibs(r.tournamentName)))
        return Refusal{EntryRefusal::Bib, *bib};

    if (const auto age = ageRefusal(r.age, r.event.category, r.profile))
        return Refusal{EntryRefusal::Age, *age};

    // A team takes the event's sex on the entry road.
    const QString sex = entryRoad && relay ? r.event.sex : r.sex;
    if (sex != r.event.sex)
        return Refusal{
            EntryRefusal::Sex,
            QStringLiteral("El Sexo del Atleta no Concuerda con el Sexo de la Categoria")};

    // A results sheet's row gives the result, not a best mark.
    if (r.mark.trimmed().isEmpty())
        return Refusal{EntryRefusal::Mark, entryRoad
                                               ? QStringLiteral("Debe ingresar la mejor Marca")
                                               : QString::fromUtf8("La Celda del Resultado está "
                                                                   "Vacía")};
    return std::nullopt;
}

// The row of the entry: the event row when missing and the entry (or team) row.
RowWrite writeRows(const QString& eventType, const EntryRequest& r, const QString& key,
                   shell::FilledTexts& notices, QString* error)
{
    if (eventType == tipo::kCombinada)
        return combinedEntryWriter()(r, key, notices, error);
    if (!ensureEventRow(eventType, r, key, error))
        return RowWrite::Failed;
    if (eventType == tipo::kPosta)
        return writeTeamRow(r, key, notices, error);
    return writeEntryRow(eventType, r, key, notices, error);
}

// The programme line of the event, appended to the stored programme when missing.
bool addProgrammeLine(const EntryRequest& r, EntryOutcome& out, QString* error)
{
    const auto programme = tournaments::storedProgramme(r.event.tournament, error);
    if (!programme)
        return false;
    const auto extended = Rut_Agr_Pru_Tor(*programme, r.event);
    if (!extended)
        return true;
    if (!tournaments::writeProgramme(r.event.tournament, *extended, error))
        return false;
    out.programme = extended;
    return true;
}

} // namespace

bool resultsImportServes(const QString& eventName)
{
    return importable(eventTypeOfName(eventName).value_or(QString()));
}

void fillFromCurrentTournament(EntryRequest& request)
{
    fillFromTournament(request, tournaments::currentTournament());
}

void fillFromTournament(EntryRequest& request, const tournaments::Tournament& t)
{
    request.event.tournament = t.id_tor;
    request.tournamentName = t.nombre;
    request.tournamentStart = t.inicio;
    request.tournamentEnd = t.fin;
    request.eventsPerAthlete = t.atletas_x_prueba;
    request.marathonTournament = t.otr;
    request.tournamentCountry = t.pais;
    request.tournamentTiming = t.controlpista;
    request.masters = t.wma;
    request.indoor = t.pistaCubierta;
    request.profile = signin::signedInProfile().Per;
}

EntryOutcome recordEntry(const EntryRequest& r)
{
    EntryOutcome out;
    const QString eventType = eventTypeOfName(r.event.event).value_or(QString());
    const bool entryRoad = r.mode == EntryMode::Entry;

    if (!entryRoad && !importable(eventType))
        return refused(out, EntryRefusal::UnknownType, importRefusal(r));
    if (const auto refusal = checkEntry(r))
        return refused(out, refusal->kind, refusal->notice);

    // A whole combined event has one key in every context: tournament, category, sex, name.
    const int keyContext = eventType == tipo::kCombinada ? kContextEntries : r.context;
    const auto key = Rut_Gen_Clav_Pru(keyContext, r.event, r.round);
    if (!key)
        return failed(out, QStringLiteral("no se puede formar la clave de la prueba"));
    out.eventKey = *key;
    if (const auto tooLong = tournaments::eventKeyOverBound(longestEventKey(r.event), *key))
        return refused(out, EntryRefusal::KeyTooLong, *tooLong);

    if (eventType.isEmpty())
        return refused(out, EntryRefusal::UnknownType,
                       {QStringLiteral("No se puede inscribir en la prueba %1"), {r.event.event}});
    if (eventType == tipo::kCombinada && !combinedEntryWriter())
        return refused(out, EntryRefusal::Combined,
                       QString::fromUtf8("La inscripción en pruebas combinadas todavía no está "
                                         "disponible: no se ha inscripto"));
    if (eventType == tipo::kPosta && !teamComposed(r.members))
        return refused(
            out, EntryRefusal::Team,
            QStringLiteral("No ha seleccionado ningun equipo para Inscribir a la prueba"));

    // Counted before the entry is written: the warning comes with the entry that reaches
    // the limit. Relay teams are not counted.
    if (r.notices && eventType != tipo::kPosta)
        if (const auto warning = eventsPerAthleteWarning(
                r.name, athleteEventNames(r.athleteKey, r.event.tournament), r.eventsPerAthlete))
            out.notices << *warning;

    platform::Transaction tx;
    if (!tx.isActive())
        return failed(out, tx.failure());
    QString why;
    switch (writeRows(eventType, r, *key, out.notices, &why)) {
    case RowWrite::Failed:
        return failed(out, why);
    case RowWrite::NotWritten:
        return refused(out, EntryRefusal::AlreadyEntered);
    case RowWrite::Unchanged:
        // Nothing is logged, and whatever the event row's step changed is rolled back.
        out.result = EntryOutcome::Result::Unchanged;
        return out;
    case RowWrite::Written:
        break;
    }
    if (r.withEntry && !r.withEntry(&why))
        return failed(out, why);
    if (!addProgrammeLine(r, out, &why))
        return failed(out, why);
    shell::logEvent(QStringLiteral("Inscribe al atleta"),
                    r.name + QStringLiteral(" - ") + r.tournamentName);
    if (!tx.commit(&why))
        return failed(out, why);
    out.result = EntryOutcome::Result::Written;
    return out;
}

void refreshProgrammeCopy(const EntryRequest& request, const EntryOutcome& outcome)
{
    if (outcome.written() && outcome.programme)
        tournaments::programmeStored(request.event.tournament, *outcome.programme);
}

EntryOutcome Rut_CmdAgr(const EntryRequest& request)
{
    const EntryOutcome outcome = recordEntry(request);
    refreshProgrammeCopy(request, outcome);
    return outcome;
}

void showNotices(const shell::FilledTexts& notices)
{
    for (const shell::FilledText& text : notices)
        shell::notice(text);
}

} // namespace entries
