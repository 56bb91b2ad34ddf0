/*
 * Works out what one row of a final brings its team. The tournament's level, name and country
 * select a scale of eight point values, a place text is then turned into points or a medal, and
 * the heading of the final's column is put together from the heat. No function here keeps state,
 * so a scale can be computed once and reused for each row.
 */
#include "teamscores/TeamScoring.h"

#include "entries/EventTypes.h"
#include "photofinish/HeatDescription.h"
#include "platform/text/NamePattern.h"

namespace teamscores {

using sheets::TeamLevel;

PointsScale pointsScale(const ScaleTournament& t)
{
    PointsScale scale{};
    const QString name = t.name.toUpper();
    const QString country = t.country.toUpper();
    const QString level = t.level.toUpper();
    const auto set = [&scale](std::initializer_list<int> points) {
        // A list shorter than eight overwrites only the leading places; the rest keep the zeros of
        // `scale{}` or what an earlier test wrote. A list longer than eight would write past the
        // array.
        std::copy(points.begin(), points.end(), scale.begin());
    };
    if (t.team == TeamLevel::FederacionProvincial)
        set({13, 8, 5, 3, 2, 1}); // places 7 and 8 as they were
    if (t.team == TeamLevel::Club)
        set({9, 7, 6, 5, 4, 3, 2, 1});
    if (platform::nameMatches(u"*DUDAZ*", name))
        set({12, 9, 7, 5, 4, 3, 2, 1});
    if (platform::nameMatches(u"*Trasandino*", t.name) ||
        platform::nameMatches(u"*RUROZ2017*", name))
        set({10, 8, 6, 5, 4, 3, 2, 1});
    if (country == QLatin1String("URU"))
        set({12, 9, 7, 5, 4, 3, 2, 1});
    if (level == QLatin1String("SUDAMERICANO") || level == QLatin1String("IBEROAMERICANO"))
        set({10, 6, 4, 3, 2, 1, 0, 0});
    if (level == QLatin1String("BINACIONALES"))
        set({12, 9, 7, 5, 4, 3, 2, 1});
    if (level == QLatin1String("NACIONAL") && t.country == QLatin1String("PER"))
        set({10, 8, 6, 5, 4, 3, 2, 1});
    return scale;
}

bool doublesPoints(const QString& eventName, TeamLevel team)
{
    return team != TeamLevel::Club && (entries::isWholeCombinedEvent(eventName) ||
                                       platform::nameMatches(u"Posta*", eventName));
}

namespace {

// 1 to 8 for the exact texts "01" to "08"; 0 for anything else.
int scoringPlace(const QString& place)
{
    // The size is tested first, so both characters exist when they are compared.
    if (place.size() != 2 || place[0] != u'0' || place[1] < u'1' || place[1] > u'8')
        return 0;
    return place[1].unicode() - u'0';
}

} // namespace

std::optional<double> placePoints(const PointsScale& scale, const QString& place, int tieCount,
                                  bool doubled)
{
    const int first = scoringPlace(place);
    if (first == 0 || tieCount < 1 || tieCount > 8)
        return std::nullopt;
    int sum = 0;
    // On the scale 10, 8, 6, 5 ... two rows tied at "02" cover places 2 and 3 and get (8 + 6) / 2
    // = 7 each. Two tied at "08" share the points of place 8 alone, still divided by two.
    for (int p = first; p < first + tieCount && p <= 8; ++p)
        sum += scale[p - 1];
    if (doubled)
        sum *= 2;
    return tieCount == 1 ? double(sum) : double(sum) / tieCount;
}

std::optional<Medal> medalOf(const QString& place)
{
    if (place == QLatin1String("01"))
        return Medal::Gold;
    if (place == QLatin1String("02"))
        return Medal::Silver;
    if (place == QLatin1String("03"))
        return Medal::Bronze;
    return std::nullopt;
}

QString medalLetter(Medal medal)
{
    switch (medal) {
    case Medal::Gold:
        return QStringLiteral("O ");
    case Medal::Silver:
        return QStringLiteral("P ");
    case Medal::Bronze:
        break;
    }
    return QStringLiteral("B ");
}

QString finalHeading(const photofinish::HeatOfEvent& final)
{
    return final.sex + u'-' + final.event.trimmed() + u' ' + final.timing.trimmed() + u' ' +
           final.round.trimmed();
}

} // namespace teamscores
