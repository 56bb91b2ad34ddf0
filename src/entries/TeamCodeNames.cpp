/*
 * Finds the name behind a team code with one fixed query per kind of code.
 */
#include "entries/TeamCodeNames.h"

#include "platform/db/Sql.h"

namespace entries {

std::optional<QString> teamCodeName(TeamCode kind, const QString& code)
{
    // Indexed by the enum's value, so the order must stay that of TeamCode: Association is 1 and
    // reads Asociacion.
    static const char* const lookups[] = {
        "SELECT nombre FROM club WHERE nombre <> '' AND id_clu = ?",
        "SELECT nombre FROM Asociacion WHERE nombre <> '' AND id_aso = ?",
        "SELECT nombre FROM Federacion_Provincial WHERE nombre <> '' AND id_fed = ?",
        "SELECT nombre FROM Federacion_nacional WHERE nombre <> '' AND id_fed = ?",
    };
    const auto name =
        platform::scalar(QString::fromLatin1(lookups[static_cast<int>(kind)]), {code});
    if (!name)
        return std::nullopt;
    return name->toString();
}

} // namespace entries
