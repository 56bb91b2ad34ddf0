#pragma once

#include <limits>
#include <optional>

namespace combined {

// The scoring formulas of the combined events. Each gives the whole points, or nothing
// when the formula has no value for the mark (the caller then leaves " ").

// What may follow the power of a formula.
struct PowerModifiers {
    bool addHalf = false;   // Int(... + 0.5): rounded half up
    bool zeroBelow = false; // a negative base, or a result below 0, gives 0
    double cap = std::numeric_limits<double>::infinity(); // a result above it gives it
};

// Int(a × base^c) with its modifiers; base is B − M for races and M − B for jumps and
// throws. A negative base has no value unless `zeroBelow`; a base of 0 gives 0.
std::optional<double> powerPoints(double a, double base, double c, PowerModifiers modifiers = {});

// Int((distance / seconds − a) / b); nothing for a time of 0.
std::optional<double> speedPoints(double distance, double a, double b, double seconds);

// Int((√metres − a) / b); nothing for a negative mark.
std::optional<double> rootPoints(double a, double b, double metres);

} // namespace combined
