#include "heats/Advance.h"

#include "heats/HeatEntry.h"
#include "platform/db/Sql.h"
#include "results/EntryFormat.h"
#include "results/StatusCodes.h"
#include "shell/EventLog.h"
#include "shell/Translation.h"

#include <algorithm>

namespace heats {
namespace {

// A withdrawing code in his remark, or in his place where a road race's grid keeps it,
// takes the entrant out.
bool withdrawn(const Entrant& e)
{
    return results::rowWithdrawn(e.remark, e.place.value_or(QString()));
}

// A valid mark that no status code has taken away: only such a result goes on.
bool hasResult(const Entrant& e, const platform::MarkReader& reader)
{
    return reader.value(e.mark).has_value() && !withdrawn(e);
}

// A withdrawn entrant who still holds a place of the results: "Orden y puesto" has not
// been asked since the code was given. Nines are the place of a row without a mark.
bool holdsStalePlace(const Entrant& e)
{
    if (!withdrawn(e) || !placeNumber(e))
        return false;
    const QString place = e.place->trimmed();
    return place.count(u'9') != place.size();
}

QStringList namesOf(const std::vector<const Qualifier*>& qualifiers)
{
    QStringList names;
    for (const Qualifier* q : qualifiers)
        names << shownName(q->entrant) + QStringLiteral(" (") + q->heat + u')';
    return names;
}

// The heats with results whose athletes have no place yet, and those where a withdrawn
// athlete still holds his place: their places are to be given again.
QStringList unplacedHeats(const std::vector<HeatResults>& heats, const platform::MarkReader& reader)
{
    QStringList unplaced;
    for (const HeatResults& h : heats)
        if (std::any_of(h.entrants.begin(), h.entrants.end(), [&reader](const Entrant& e) {
                return (hasResult(e, reader) && !placeNumber(e)) || holdsStalePlace(e);
            }))
            unplaced << h.heat;
    return unplaced;
}

} // namespace

std::optional<QStringList> heatsWithAthletes(const HeatEvent& event, Round round, QString* error)
{
    QStringList held;
    for (const QString& label : roundLabels(round)) {
        const auto entrants = heatEntrants(event, label, error);
        if (!entrants)
            return std::nullopt;
        if (!entrants->empty())
            held << label;
    }
    return held;
}

QualifierSelection selectQualifiers(const std::vector<HeatResults>& heats,
                                    const QualifierCounts& counts, entries::MarkDirection direction,
                                    std::optional<int> capacity, const platform::MarkReader& reader)
{
    QualifierSelection selection;
    if (counts.places > 0)
        if (const QStringList unplaced = unplacedHeats(heats, reader); !unplaced.isEmpty()) {
            // The command is named as its menu shows it, not re-cased with the sentence.
            selection.refusal = {
                QStringLiteral("Ordene los puestos de %1 (%2) antes de pasar a la siguiente ronda"),
                {unplaced.join(QStringLiteral(", ")),
                 shell::Rut_Traducir_Texto(QStringLiteral("Orden y puesto"))}};
            return selection;
        }
    const int heatCount = static_cast<int>(std::count_if(
        heats.begin(), heats.end(), [](const HeatResults& h) { return !h.entrants.empty(); }));
    const int quota = counts.places * heatCount + counts.marks;
    if (capacity && quota > *capacity) {
        selection.refusal = {QString::fromUtf8("Pasarían %1 atletas (%2 por puesto en %3 series "
                                               "y %4 por marca) y hay %5 andariveles"),
                             {QString::number(quota), QString::number(counts.places),
                              QString::number(heatCount), QString::number(counts.marks),
                              QString::number(*capacity)}};
        return selection;
    }

    std::vector<Qualifier> byPlace, rest;
    std::vector<size_t> tiedPlaceAt; // indexes into byPlace
    for (const HeatResults& h : heats) {
        const size_t first = byPlace.size();
        for (const Entrant& e : h.entrants) {
            if (!hasResult(e, reader))
                continue;
            const auto place = placeNumber(e);
            if (place && *place <= counts.places)
                byPlace.push_back({e, h.heat, true});
            else
                rest.push_back({e, h.heat, false});
        }
        std::stable_sort(byPlace.begin() + first, byPlace.end(),
                         [](const Qualifier& a, const Qualifier& b) {
                             return *placeNumber(a.entrant) < *placeNumber(b.entrant);
                         });
        // More than the places asked for: a tie at the last place.
        if (static_cast<int>(byPlace.size() - first) > counts.places) {
            const int last = *placeNumber(byPlace.back().entrant);
            for (size_t i = first; i < byPlace.size(); ++i)
                if (*placeNumber(byPlace[i].entrant) == last)
                    tiedPlaceAt.push_back(i);
        }
    }

    const auto compare = [&reader, direction](const Qualifier& a, const Qualifier& b) {
        return entries::compareMarkValues(reader.value(a.entrant.mark),
                                          reader.value(b.entrant.mark), direction);
    };
    std::stable_sort(rest.begin(), rest.end(), [&compare](const Qualifier& a, const Qualifier& b) {
        return compare(a, b) < 0;
    });
    size_t taken = std::min(rest.size(), static_cast<size_t>(std::max(0, counts.marks)));
    const auto equalTo = [&](size_t i, size_t j) { return compare(rest[i], rest[j]) == 0; };
    std::vector<const Qualifier*> tied;
    for (size_t i : tiedPlaceAt)
        tied.push_back(&byPlace[i]);
    if (taken > 0 && taken < rest.size() && equalTo(taken, taken - 1)) {
        const size_t last = taken - 1;
        while (taken < rest.size() && equalTo(taken, last))
            ++taken;
        for (size_t i = 0; i < taken; ++i)
            if (equalTo(i, last))
                tied.push_back(&rest[i]);
    }

    const int total = static_cast<int>(byPlace.size() + taken);
    if (capacity && total > *capacity) {
        selection.refusal = {QString::fromUtf8("Empate en el último lugar de clasificación: %1. "
                                               "Pasarían %2 atletas y hay %3 andariveles: "
                                               "desempate y vuelva a generar"),
                             {namesOf(tied).join(QStringLiteral(", ")), QString::number(total),
                              QString::number(*capacity)}};
        return selection;
    }
    selection.qualifiers = std::move(byPlace);
    selection.qualifiers.insert(selection.qualifiers.end(), rest.begin(), rest.begin() + taken);
    return selection;
}

AdvancePlan planAdvance(const AdvanceRequest& request)
{
    AdvancePlan plan{request, {}, {}, {}, {}};
    if (request.counts.places <= 0 && request.counts.marks <= 0) {
        plan.refusal = QString::fromUtf8(
            "Indique cuántos atletas pasan por puesto o por marca a la siguiente ronda");
        return plan;
    }
    const auto labels = heatsWithAthletes(request.event, request.from, &plan.error);
    if (!labels)
        return plan;
    if (labels->isEmpty()) {
        plan.refusal = QString::fromUtf8("No hay atletas en las series de esta ronda");
        return plan;
    }
    std::vector<HeatResults> heats;
    for (const QString& label : *labels) {
        auto entrants = heatEntrants(request.event, label, &plan.error);
        if (!entrants)
            return plan;
        heats.push_back({label, std::move(*entrants)});
    }
    QualifierSelection selection =
        selectQualifiers(heats, request.counts, request.event.direction(), request.capacity,
                         request.event.markReader());
    plan.qualifiers = std::move(selection.qualifiers);
    plan.refusal = selection.refusal;
    if (plan.refusal.isEmpty() && plan.qualifiers.empty())
        plan.refusal = QString::fromUtf8("Ningún atleta de las series tiene marca: no pasa nadie "
                                         "a la siguiente ronda");
    const auto final = heatEntrants(request.event, kFinalA, &plan.error);
    if (!final)
        return plan;
    plan.finalMarks = namesWithMarks(*final);
    return plan;
}

HeatOutcome applyAdvance(const AdvancePlan& plan)
{
    if (!plan.error.isEmpty())
        return HeatOutcome::failed(plan.error);
    if (!plan.refusal.isEmpty())
        return HeatOutcome::refused(plan.refusal);
    const HeatEvent& event = plan.request.event;
    return HeatOutcome::written([&](QString* error) {
        const auto final = heatEntrants(event, kFinalA, error);
        if (!final || !platform::execSql(QStringLiteral("DELETE FROM %1 WHERE id_pru = ?")
                                             .arg(platform::quoteIdentifier(event.entryTable())),
                                         {event.key(kFinalA)}, error))
            return false;
        for (const Entrant& e : *final)
            shell::logEvent(QStringLiteral("Elimina al atleta"),
                            e.name + QStringLiteral(" - ") + event.tournamentName);
        for (const Qualifier& q : plan.qualifiers) {
            const std::optional<QString> place =
                q.byPlace ? q.entrant.place : std::optional<QString>(QStringLiteral("99"));
            if (enterIntoHeat(event, q.entrant, kFinalA, q.entrant.mark, place, error) ==
                entries::RowWrite::Failed)
                return false;
        }
        return true;
    });
}

} // namespace heats
