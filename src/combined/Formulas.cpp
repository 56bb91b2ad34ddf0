#include "combined/Formulas.h"

#include "combined/MarkReading.h"

#include <algorithm>
#include <cmath>

namespace combined {

namespace {

std::optional<double> finite(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> powerPoints(double a, double base, double c, PowerModifiers modifiers)
{
    if (std::isnan(base))
        return std::nullopt;
    if (base < 0)
        return modifiers.zeroBelow ? std::optional<double>(0) : std::nullopt;
    double points = wholePart(a * std::pow(base, c) + (modifiers.addHalf ? 0.5 : 0));
    if (modifiers.zeroBelow)
        points = std::max(points, 0.0);
    return finite(std::min(points, modifiers.cap));
}

std::optional<double> speedPoints(double distance, double a, double b, double seconds)
{
    if (seconds == 0)
        return std::nullopt;
    return finite(wholePart((distance / seconds - a) / b));
}

std::optional<double> rootPoints(double a, double b, double metres)
{
    if (!(metres >= 0))
        return std::nullopt;
    return finite(wholePart((std::sqrt(metres) - a) / b));
}

} // namespace combined
