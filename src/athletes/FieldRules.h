#pragma once

#include <QString>
#include <optional>

namespace athletes {

// Proper case of the athletes window: the first character and every character that
// follows a blank in capitals, every other one in lower case; blanks stay as typed.
QString properCase(const QString& text);

// The case rule of a box, applied when the user leaves it: proper case for names and
// places, capitals for the country and team codes, the text as typed for the others.
QString applyCaseRule(int box, const QString& text);

// The check of a birth-date box (day, month or year) when the user leaves it: the
// message to show, or nothing when the value is accepted or the box has no check.
std::optional<QString> birthDateError(int box, const QString& text);

} // namespace athletes
