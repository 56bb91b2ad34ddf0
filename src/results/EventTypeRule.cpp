/*
 * Answers questions about an event from its text alone: which grid column to search for its type,
 * whether the results window times it, and which timing pieces its heat keys carry. The column
 * comes from a fixed table keyed by event type, while the timing answer matches the catalogue name
 * against lists of names and patterns. keyTimings builds on that answer, so a name added to those
 * lists also changes the keys a walk over heats will look for.
 */
#include "results/EventTypeRule.h"

#include "catalogue/TimingRule.h"
#include "entries/EventTypes.h"
#include "platform/text/NamePattern.h"

#include <QStringList>

namespace results {

using platform::matchesAnyName;
namespace tipo = entries::tipo;

namespace {

// The name column of each type's layout in the results grid.
struct SearchColumn {
    // A reference, so building the table copies no text; the strings of entries::tipo are read
    // when a search compares them.
    const QString& type;
    int column;
};

const SearchColumn kSearchColumns[] = {
    {tipo::kVelocidad, 9},   {tipo::kObstaculo, 9},    {tipo::kSalto, 8},
    {tipo::kSaltoViento, 9}, {tipo::kLanzamiento, 8},  {tipo::kMarcha, 7},
    {tipo::kPosta, 10},      {tipo::kCombinada, 7},    {tipo::kPruebaCalle, 7},
    {tipo::kMarathon, 7},    {tipo::kCampoATraves, 7},
};

} // namespace

int searchColumnOfType(const QString& eventType)
{
    for (const SearchColumn& s : kSearchColumns)
        if (s.type == eventType)
            return s.column;
    return -1;
}

bool isResultsTimed(const QString& eventName)
{
    // Whole names, compared with their capitals: "100" is found here, while "100 C/Obst" is not
    // and has to match a pattern below.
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
    // One empty piece, not an empty list, so a loop over the pieces still runs once for an event
    // without timing in its key.
    return {QString()};
}

} // namespace results
