#pragma once

#include "shell/Translation.h"
#include "tournaments/Tournament.h"

#include <QString>
#include <optional>

namespace tournaments {

// A text counts as missing when it sorts before thirty blanks, character by character:
// empty, fewer than thirty blanks, or a control character before anything else.
bool isBlank(const QString& text);

// The tournament key: country, place, start, end, level and team level as they stand,
// then the nine category flags U23, Mayores, U20, U18, U16, U14, U12, Marathon, WMA,
// each " 1" or " 0", all joined by "-".
QString buildTournamentKey(const Tournament& t);

// The notice when an event key would pass the keys' stored bound (what any writer stores
// in a key): `longestKey` is the longest form the key takes (in a heat, in another
// timing), `key` the one named. Nothing when it fits.
std::optional<shell::FilledText> eventKeyOverBound(const QString& longestKey, const QString& key);

// The fields "Guardar" requires, in the order they are checked.
enum class RequiredField {
    Nombre,
    Lugar,
    Pais,
    Inicio,
    Fin,
    Organiza,
    Fiscaliza,
    Nivel,
    Categoria,
    Equipo,
    Crono
};
struct MissingField {
    RequiredField field;
    QString notice; // Spanish
};
// The first required field that is missing, or nothing when all are there.
std::optional<MissingField> firstMissingField(const Tournament& t);

// The tournament name as it is tidied when its box is left: the first character upper
// case, then every character lower case except one that follows a blank.
QString nameCase(const QString& text);

// Checks of the date boxes; each gives the Spanish notice of the first failure, or
// nothing. A date is "dd/mm/yyyy" (day and month may have one digit).
std::optional<QString> checkDate(const QString& text);
std::optional<QString> checkEndDate(const QString& start, const QString& end);
// A valid date written "dd/mm/yyyy"; any other text unchanged.
QString paddedDate(const QString& text);

// Check of "Total de Atletas por prueba", an integer column: empty, or digits only
// (at most nine). The Spanish notice of a failure, or nothing.
std::optional<QString> checkAthleteLimit(const QString& text);

// Whether an event key lies in the tournament's own key space: the key itself (the event
// of a hand-entered mark) or the key and "-" in front, letter case ignored. A bare prefix
// is not enough: "ARG-CBA-05/03/2024" does not own "ARG-CBA-05/03/2024Nacional-...".
bool inKeySpace(const QString& id_pru, const QString& key);

// The timing method an event row gets from its key at repair: "Manual" when the key
// contains "Manual", else "Electronico" when it contains "Electronico" (letter case
// counts), else the row keeps `current`.
QString timingFromEventKey(const QString& id_pru, const QString& current);

} // namespace tournaments
