#pragma once

#include <QString>
#include <optional>

namespace combined {

// Youth sub-events whose points come from fixed tables of marks instead of a formula.

// Points of `mark` by straight-line interpolation between the knots of the segment table
// named `table` ("octa_80", "octa_largo", "exa_80c_v"; the name compared whole and
// case-sensitive), rounded half up; nothing for any other name.
std::optional<double> Rut_Pun_Tramos(double mark, const QString& table);

// Points of a high-jump height in metres by interpolation in the 101-row table of the
// heights 0.90 m to 1.90 m, rounded half up: 0 below 0.90 m, 1080 from 1.90 m.
double Rut_Pun_Interp(double mark);

} // namespace combined
