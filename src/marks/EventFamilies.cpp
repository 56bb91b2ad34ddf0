/*
 * Sorts event names into families by whole-name patterns and answers what follows from a family:
 * its event type, whether it is timed, whether it runs over a course and which date counts. One
 * table serves both ways: familyOf() goes through it from name to family, eventTypeOf() from
 * family to type. A new family needs its row there and a look at the tests that name families by
 * hand.
 */
#include "marks/EventFamilies.h"

#include "platform/text/EventTypeNames.h"
#include "platform/text/NamePattern.h"

namespace marks {
namespace {

namespace tipo = platform::tipo;

struct FamilyTest {
    Family family;
    const QString& type;
    std::initializer_list<const char*> patterns; // whole-name patterns, letter case counting
};

const FamilyTest kFamilies[] = {
    {Family::Flat, tipo::kVelocidad, {"50",   "60",    "75",    "80",     "100",    "150",
                                      "200",  "300",   "400",   "500",    "600",    "800",
                                      "1000", "1200",  "1500",  "2000",   "2400",   "3000",
                                      "5000", "10000", "20000", "1 Hora", "*Milla", "Ruta*"}},
    {Family::Hurdles, tipo::kObstaculo, {"*C/V", "*C/Obst"}},
    {Family::Jumps, tipo::kSalto, {"Alto", "Largo", "Triple", "Garrocha"}},
    {Family::Throws,
     tipo::kLanzamiento,
     {"Bala", "Disco", "Jabalina", "Martillo", "Martillo Adaptado", "Pelota de Beisbol"}},
    {Family::Walks, tipo::kMarcha, {"*Marcha*"}},
    {Family::Relays, tipo::kPosta, {"*Posta*"}},
    {Family::Combined, tipo::kCombinada, {"*thlon", "*thlon Lan."}},
    {Family::RoadRaces, tipo::kPruebaCalle, {"Pruebas Calle*"}},
    {Family::Marathons, tipo::kMarathon, {"*Marathon", "Carrera Montaña*"}},
    {Family::CrossCountry, tipo::kCampoATraves, {"*Campo a Traves*"}},
};

} // namespace

std::optional<Family> familyOf(const QString& event)
{
    // The first row that matches wins, so the order of kFamilies settles a name that fits two
    // rows: one ending in "Milla" is Flat whatever it begins with.
    for (const FamilyTest& test : kFamilies)
        if (platform::matchesAnyName(event, test.patterns))
            return test.family;
    return std::nullopt;
}

QString eventTypeOf(Family family, Mode mode, const QString& resultsEvent)
{
    // Tested before the table, whose Jumps row knows only kSalto.
    if (family == Family::Jumps && mode == Mode::MarksFromResults &&
        platform::matchesAnyName(resultsEvent, {"*Largo", "*Triple"}))
        return tipo::kSaltoViento;
    for (const FamilyTest& test : kFamilies)
        if (test.family == family)
            return test.type;
    return {};
}

bool isTimedFamily(Family family)
{
    // Defined by exclusion: a family added to the enum counts as timed unless it is named here.
    return family != Family::Jumps && family != Family::Throws && family != Family::Combined;
}

QString dateColumn(Family family)
{
    return family == Family::Combined ? QStringLiteral("T.inicio") : QStringLiteral("P.fecha");
}

bool isCourse(Family family)
{
    return family == Family::Walks || family == Family::RoadRaces || family == Family::Marathons ||
           family == Family::CrossCountry;
}

} // namespace marks
