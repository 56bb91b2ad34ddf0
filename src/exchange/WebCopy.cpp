#include "exchange/WebCopy.h"

#include "exchange/CopySteps.h"
#include "platform/Files.h"
#include "shell/ModuleState.h"

namespace exchange {

const std::vector<CopyIndex>& webIndexes()
{
    static const std::vector<CopyIndex> indexes = [] {
        std::vector<CopyIndex> all = {
            {QStringLiteral("idx_web_atleta_id_atl"), QStringLiteral("atleta"), {"id_atl"}},
            {QStringLiteral("idx_web_atleta_pais_nombre"),
             QStringLiteral("atleta"),
             {"pais", "nombre"}},
        };
        const auto prueba = [](const QString& table) {
            return CopyIndex{QStringLiteral("idx_web_prueba_") + table, table, {"id_pru"}};
        };
        const auto atleta = [](const QString& table) {
            return CopyIndex{QStringLiteral("idx_web_atleta_") + table, table, {"id_atl"}};
        };
        for (const char* name :
             {"Campo_a_Traves", "lanzamiento", "marathon", "marcha", "obstaculo", "posta",
              "prueba_de_calle", "salto", "velocidad_medio_fondo_fondo"}) {
            const QString events = QString::fromLatin1(name);
            const QString entries = entriesOfEvents(events);
            all.push_back(prueba(events));
            all.push_back(prueba(entries));
            if (events == QLatin1String("posta")) {
                for (int n = 1; n <= 4; ++n)
                    all.push_back({QStringLiteral("idx_web_atleta_%1").arg(n),
                                   entries,
                                   {QStringLiteral("id_atl_%1").arg(n)}});
            } else {
                all.push_back(atleta(entries));
            }
        }
        all.push_back(prueba(QStringLiteral("combinadas_tor_atl")));
        all.push_back(atleta(QStringLiteral("combinadas_tor_atl")));
        return all;
    }();
    return indexes;
}

CopyPlan webCopyPlan(WebScope scope, const QString& idTor)
{
    const bool one = scope == WebScope::Tournament;
    CopyPlan plan;
    plan.steps = reductionSteps(
        [one, &idTor](const QString& table) {
            if (table == QLatin1String("torneo"))
                return one ? platform::SqlCondition{QStringLiteral("id_tor = ?"), {idTor}}
                           : platform::SqlCondition{QStringLiteral("automatico = 'X'"), {}};
            if (isEventTable(table))
                return one ? eventsOfTournament(idTor) : eventsWithCopiedEntries(table);
            return entriesOfCopiedTournaments();
        },
        true);
    plan.sentTournaments = true;
    plan.athleteIdColumn = true;
    plan.indexes = webIndexes();
    return plan;
}

CopyOutcome buildWebCopy(WebScope scope, const QString& idTor,
                         const std::function<void(const QString&)>& status)
{
    const auto tell = [&status](const QString& text) {
        if (status)
            status(text);
    };
    tell(QStringLiteral("DUPLICANDO BASE DE DATOS"));
    tell(QStringLiteral("Generando.."));
    CopyPlan plan = webCopyPlan(scope, idTor);
    plan.indexing = [&tell] { tell(QStringLiteral("CREANDO INDICES")); };
    CopyOutcome outcome = buildReducedCopy(plan, shell::dataFile(platform::files::kWebCopy));
    if (outcome.ok)
        tell(QString());
    return outcome;
}

} // namespace exchange
