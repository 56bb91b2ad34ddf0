/*
 * Turns a send choice into the plan of an exchange file and has buildReducedCopy() carry it out.
 * The choice decides which `torneo` rows are copied, and the conditions for events, entries and
 * athletes follow from those rows. While the copy runs, each finished step comes back as an index,
 * is turned into step numbers and goes out as progress text.
 */
#include "exchange/ExchangeFile.h"

#include "exchange/CopySteps.h"

namespace exchange {

namespace {

// The send's progress counts its steps out of a total the secretariat knows as 60.
QString stepText(int step)
{
    return QStringLiteral(" %1 - 60").arg(step);
}

// Both ends must lie in the range: with a last day of 05/03/2026, a tournament from 04/03/2026 to
// 06/03/2026 stays out.
platform::SqlCondition sentTournaments(const SendChoice& choice)
{
    if (choice.mode == SendChoice::ByTournament)
        return {QStringLiteral("id_tor = ?"), {choice.idTor}};
    // By date, never as text: "05/03/2026" comes after "28/02/2026".
    return {QStringLiteral("DateKey(inicio) >= ? AND DateKey(fin) <= ?"),
            {choice.first.toString(QStringLiteral("yyyy-MM-dd")),
             choice.last.toString(QStringLiteral("yyyy-MM-dd"))}};
}

} // namespace

CopyPlan exchangePlan(const SendChoice& choice, std::function<void(int)> stepDone)
{
    CopyPlan plan;
    plan.steps = reductionSteps(
        [&choice](const QString& table) {
            if (table == QLatin1String("torneo"))
                return sentTournaments(choice);
            // Tested before isEventTable(), whose branch would narrow the marathons to those with
            // entries.
            if (table == QLatin1String("marathon") && choice.mode == SendChoice::ByTournament)
                return eventsOfTournament(choice.idTor);
            if (isEventTable(table))
                return eventsWithCopiedEntries(table);
            return entriesOfCopiedTournaments();
        },
        true);
    plan.sentTournaments = true;
    if (stepDone) {
        // Steps 1 to 39 are one each; the gathering of the athletes counts 40 to 54 and
        // leaving out the scratch keys 55.
        const int athletes = int(plan.steps.size()) - 2;
        // With 41 steps `athletes` is 39: index 38 tells 39, index 39 tells 40 to 54 in one go,
        // index 40 tells 55. Both values are captured by copy because the plan outlives this call.
        plan.stepDone = [stepDone, athletes](int i) {
            if (i < athletes) {
                stepDone(i + 1);
            } else if (i == athletes) {
                for (int n = 40; n <= 54; ++n)
                    stepDone(n);
            } else {
                stepDone(55);
            }
        };
    }
    return plan;
}

CopyOutcome buildExchangeFile(const SendChoice& choice, const QString& target,
                              const std::function<void(const QString&)>& status)
{
    const auto tell = [&status](const QString& text) {
        if (status)
            status(text);
    };
    tell(QStringLiteral("DE 60"));
    const CopyOutcome outcome =
        buildReducedCopy(exchangePlan(choice, [&tell](int n) { tell(stepText(n)); }), target);
    tell(QString());
    return outcome;
}

} // namespace exchange
