/*
 * Decides from an event's name alone whether a window times it, and which of the two methods its
 * timing list starts on. isTimedEvent runs the name through the wildcard lists by way of
 * anyMatches, while defaultTiming picks from timingMethods by position, so the order of that list
 * matters.
 */
#include "catalogue/TimingRule.h"

#include "platform/text/NamePattern.h"

#include <span>

namespace catalogue {
namespace {

// Patterns are whole-name wildcards: "*" is any run of characters, every other
// character stands for itself, letter case counting.
constexpr const char* kBothWindows[] = {
    "50",      "60",       "75",    "80",      "100",      "150",       "200",
    "300",     "400",      "600",   "800",     "1000",     "1200",      "1500",
    "2000",    "2400",     "3000",  "5000",    "10000",    "20000",     "*Hora*",
    "*Milla*", "*C/Obst*", "*C/V*", "*Posta*", "*Marcha*", "*Marathon*"};

// Tested on the upper-cased name, so that "pruebas calle" counts too.
constexpr const char* kBothWindowsUpperCased[] = {"*CAMPO*", "*PRUEBA*"};

// Tested on the name in its own letter case, so "carrera 5K" does not match "Carrera*".
constexpr const char* kEntriesOnly[] = {
    "*thlon-*",      "*thlon Lan.-*", "Carrera*",  "1Hs en Pista", "20Km en Pista",
    "Ruta 5K",       "Ruta 10K",      "Ruta 21K",  "Ruta 42K",     "Km Vertical",
    "Trail Classic", "Short trail",   "Long trail"};

bool anyMatches(std::span<const char* const> patterns, const QString& text)
{
    for (const char* pattern : patterns) {
        if (platform::nameMatches(QString::fromUtf8(pattern), text))
            return true;
    }
    return false;
}

} // namespace

bool isTimedEvent(TimingWindow window, const QString& eventName)
{
    // A number matches only as the whole name: "100" passes here, while "Decathlon-100" does not
    // and is left to "*thlon-*" below.
    if (anyMatches(kBothWindows, eventName) ||
        anyMatches(kBothWindowsUpperCased, eventName.toUpper()))
        return true;
    return window == TimingWindow::Entries && anyMatches(kEntriesOnly, eventName);
}

const QStringList& timingMethods()
{
    static const QStringList methods{QStringLiteral("Electronico"), QStringLiteral("Manual")};
    return methods;
}

QString defaultTiming(TimingWindow window, const QString& tournamentTiming)
{
    // The prefix leaves the ending open, so "Electronica" counts like "Electronico".
    if (window == TimingWindow::Marks ||
        tournamentTiming.toUpper().startsWith(QLatin1String("ELECTRONIC")))
        return timingMethods().at(0);
    return timingMethods().at(1);
}

} // namespace catalogue
