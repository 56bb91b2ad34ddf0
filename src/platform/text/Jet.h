#pragma once

#include <QDate>
#include <QStringView>
#include <optional>

namespace platform {

// The few functions of the old engine whose results the stored queries rely on.

// Val: the number at the start of the text. Blanks, tabs and line feeds anywhere are
// ignored; reading stops at the first character that cannot continue a number;
// "&H"/"&O" prefixes read hexadecimal/octal; no number gives 0.
double jetVal(QStringView text);

// A date stored as text: "dd/mm/yyyy" (day and month may have one digit),
// also "dd-mm-yyyy" and "yyyy-mm-dd". Nothing for any other text.
std::optional<QDate> parseStoredDate(QStringView text);

// Year(): the year of a stored date text.
std::optional<int> jetYear(QStringView text);

} // namespace platform
