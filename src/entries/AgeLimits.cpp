/*
 * Maps a category to its maximum age and refuses an older athlete, except under the administrator
 * profile.
 */
#include "entries/AgeLimits.h"

#include "platform/text/Jet.h"

namespace entries {

int categoryMaximumAge(const QString& category)
{
    static const struct {
        const char* category;
        int maximum;
    } limits[] = {{"U23", 22}, {"U20", 19}, {"U18", 17}, {"U16", 15}, {"U14", 13}, {"U12", 11}};
    const QString upper = category.toUpper();
    for (const auto& limit : limits)
        if (upper == QLatin1String(limit.category))
            return limit.maximum;
    // A very large number instead of a special value lets ageRefusal compare without a branch for
    // open categories.
    return kNoAgeLimit;
}

std::optional<shell::FilledText> ageRefusal(const QString& age, const QString& category,
                                            const QString& profile)
{
    const int maximum = categoryMaximumAge(category);
    // In "U20" the maximum is 19, so 19 passes and 20 is refused.
    if (platform::jetVal(age) <= maximum || profile == QLatin1String("Administrador"))
        return std::nullopt;
    return shell::FilledText(QStringLiteral("La Edad del Atleta es Superior a la Edad Maxima de la "
                                            "Categoria. Edad de Categoria Maxima Permitida: %1"),
                             {QString::number(maximum)});
}

} // namespace entries
