#include "results/RoundLists.h"

#include "entries/EventTypes.h"
#include "platform/text/NamePattern.h"
#include "results/EventTypeRule.h"

namespace results {
namespace {

using platform::matchesAnyName;

QStringList numbered(const char* prefix, int count)
{
    QStringList labels;
    for (int i = 1; i <= count; ++i)
        labels << QString::fromLatin1(prefix) + QString::number(i);
    return labels;
}

RoundList listOf(RoundKind kind)
{
    switch (kind) {
    case RoundKind::Track:
        return {kind, numbered("Serie_", 20) + numbered("Semi_", 6) +
                          QStringList{kFinalA, QStringLiteral("Final_B")}};
    case RoundKind::Field:
        return {kind, numbered("Serie_", 6) << kFinalA};
    case RoundKind::FinalOnly:
        return {kind, {kFinalA}};
    case RoundKind::None:
        break;
    }
    return {};
}

// The heat tests by name; each that holds overrides the ones before it.
std::optional<RoundKind> kindByName(const QString& name)
{
    std::optional<RoundKind> kind;
    if (matchesAnyName(name, {"*-80",   "800",
                              "*-800",  "50",
                              "60",     "80",
                              "100",    "200",
                              "300",    "400",
                              "1000",   "1500",
                              "2400",   "5000",
                              "10000",  "*C/Obst",
                              "2000",   "3000",
                              "1200",   "*C/V*",
                              "Posta*", "75",
                              "150",    "60 C/V",
                              "600",    "Pelota de Beisbol",
                              "*-1200", "1 Milla",
                              "*-150"}))
        kind = RoundKind::Track;
    if (matchesAnyName(name, {"*Alto", "*Largo", "*Triple", "*Garrocha", "*Bala", "*Disco",
                              "*Jabalina", "*Martillo", "*-60", "*-100", "*-400", "*-1500",
                              "Ruta 10K", "Ruta 5K", "Ruta 21K", "Ruta 42K"}))
        kind = RoundKind::Field;
    if (matchesAnyName(name, {"*Marcha*", "*Marathon*", "Carrera Montaña*", "1Hs en Pista",
                              "20Km en Pista", "Long trail", "Short trail", "Trail Classic"}) ||
        matchesAnyName(name.toUpper(), {"*PRUEBA*", "*CAMPO*"}))
        kind = RoundKind::FinalOnly;
    return kind;
}

RoundKind kindByType(const QString& name)
{
    namespace tipo = entries::tipo;
    const std::optional<QString> type = resultsEventType(name);
    if (!type)
        return RoundKind::FinalOnly;
    if (*type == tipo::kVelocidad || *type == tipo::kObstaculo || *type == tipo::kPosta)
        return RoundKind::Track;
    if (*type == tipo::kSalto || *type == tipo::kSaltoViento || *type == tipo::kLanzamiento)
        return RoundKind::Field;
    return RoundKind::FinalOnly; // walks, road, marathon and cross-country
}

} // namespace

RoundList roundList(const QString& eventName)
{
    if (isWholeCombinedEvent(eventName))
        return listOf(RoundKind::None);
    // A sub-event's row exists for "Final_A" only, whatever the sub-event is.
    if (isCombinedSubEvent(eventName))
        return listOf(RoundKind::FinalOnly);
    return listOf(kindByName(eventName).value_or(kindByType(eventName)));
}

} // namespace results
