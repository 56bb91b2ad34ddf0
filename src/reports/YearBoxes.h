#pragma once

class QLineEdit;

namespace reports {

// The year boxes "Desde el año" and "Al año" take digits only, at most four, whether
// typed or pasted; a year is read from them by athletes::fourDigitYear.
void acceptYearsOnly(QLineEdit& box);

} // namespace reports
