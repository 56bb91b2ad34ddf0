#include "results/EventTypeRule.h"

#include "catalogue/TimingRule.h"
#include "entries/EventTypes.h"
#include "platform/text/NamePattern.h"

#include <QStringList>

namespace results {

using platform::matchesAnyName;
namespace tipo = entries::tipo;

namespace {

struct TypeGroup {
    const QString& type;
    int searchColumn;
    std::initializer_list<const char*> patterns;
};

// In the order they are tested. The patterns with a leading "*-" take the track
// sub-events of combined events; road, trail and vertical-kilometre names load as track
// events.
const TypeGroup kGroups[] = {
    {tipo::kVelocidad,
     9,
     {"2400",      "*-600",    "*Milla*",  "*-800",        "*-200",         "1000",
      "*-1000",    "*-100",    "*-400",    "*-1500",       "*50",           "*-60",
      "60",        "*-80",     "80",       "150",          "100",           "200",
      "300",       "400",      "500",      "600",          "800",           "1200",
      "1500",      "2000",     "3000",     "5000",         "10000",         "20000",
      "1 Hora",    "75",       "*-1200",   "1Hs en Pista", "20Km en Pista", "Ruta 10K",
      "Ruta 5K",   "Ruta 21K", "Ruta 42K", "Km Vertical",  "Trail Classic", "Short trail",
      "Long trail"}},
    {tipo::kObstaculo, 9, {"*C/V*", "*C/Obst"}},
    {tipo::kSalto, 8, {"*Alto", "*Garrocha"}},
    {tipo::kSaltoViento, 9, {"*Largo", "*Triple"}},
    {tipo::kLanzamiento,
     8,
     {"*Martelete", "*Martillo Adaptado", "*Jabalina", "*Bala", "*Disco", "*Martillo",
      "*Pelota de Beisbol", "*-Pesa"}},
    {tipo::kMarcha, 7, {"*Marcha*"}},
    {tipo::kPosta, 10, {"*Posta*"}},
    {tipo::kCombinada, 7, {"*thlon", "*thlon Lan."}},
    {tipo::kPruebaCalle, 7, {"Pruebas Calle*"}},
    {tipo::kMarathon, 7, {"*Marathon", "Carrera Montaña*"}},
    {tipo::kCampoATraves, 7, {"*Campo a Traves*"}},
};

} // namespace

std::optional<QString> resultsEventType(const QString& eventName)
{
    std::optional<QString> type;
    for (const TypeGroup& group : kGroups)
        if (matchesAnyName(eventName, group.patterns))
            type = group.type;
    return type;
}

int searchColumnOfType(const QString& eventType)
{
    for (const TypeGroup& group : kGroups)
        if (group.type == eventType)
            return group.searchColumn;
    return -1;
}

bool isResultsTimed(const QString& eventName)
{
    static const QStringList exactNames{"20000",        "2000",
                                        "50",           "60",
                                        "80",           "100",
                                        "200",          "300",
                                        "400",          "800",
                                        "1000",         "1500",
                                        "5000",         "10000",
                                        "3000",         "1200",
                                        "150",          "75",
                                        "600",          "2400",
                                        "1Hs en Pista", "20Km en Pista",
                                        "Ruta 10K",     "Ruta 5K",
                                        "Ruta 21K",     "Ruta 42K",
                                        "Km Vertical",  "Trail Classic",
                                        "Short trail",  "Long trail"};
    if (exactNames.contains(eventName))
        return true;
    if (matchesAnyName(eventName, {"*-80", "*Hora*", "*Milla*", "*C/Obst", "*C/V", "*Posta*",
                                   "*Marcha*", "*Marathon*", "Carrera Montaña*"}))
        return true;
    // These two words count in any capitals ("Campo a Traves 4 Km", "pruebas calle").
    return matchesAnyName(eventName.toUpper(), {"*CAMPO*", "*PRUEBA*"});
}

QStringList keyTimings(const QString& eventName)
{
    if (isResultsTimed(eventName) && !isCombinedSubEvent(eventName))
        return catalogue::timingMethods();
    return {QString()};
}

} // namespace results
