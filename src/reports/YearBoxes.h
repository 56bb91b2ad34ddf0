#pragma once

#include <QString>
#include <optional>

class QLineEdit;

namespace reports {

// The year boxes "Desde el año" and "Al año" take digits only, at most four, whether
// typed or pasted.
void acceptYearsOnly(QLineEdit& box);

// The year a box holds: exactly four digits; nothing for any other text.
std::optional<int> fourDigitYear(const QString& text);

} // namespace reports
