#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace athletes {

// Proper case of the athletes window: the first character and every character that
// follows a blank in capitals, every other one in lower case; blanks stay as typed.
QString properCase(const QString& text);

// The case rule of a box, applied when the user leaves it and again by the save: proper
// case for names and places, capitals for the country and team codes, the text as typed
// for the others.
QString applyCaseRule(int box, const QString& text);

// The check of a birth-date box (day, month or year) when the user leaves it: the
// message to show, or nothing when the value is accepted or the box has no check.
// A year is four digits, not after `currentYear`.
std::optional<QString> birthDateError(int box, const QString& text, int currentYear);

// A refused value and the box that holds it.
struct BoxProblem {
    int box;
    QString message;
};
// The birth-date checks of the save, which a menu command reaches without leaving any
// box: each box as when it is left, then the date must exist (31/02 does not) and must
// not lie after `today`. Day and month may be empty.
std::optional<BoxProblem> birthDateProblem(const QString& day, const QString& month,
                                           const QString& year, const QDate& today);

// Everything the save checks in an athlete's values (box -> text, the sex under
// kSexBox), in order: the required fields, then the birth date.
std::optional<BoxProblem> athleteProblem(const QHash<int, QString>& values, const QDate& today);

} // namespace athletes
