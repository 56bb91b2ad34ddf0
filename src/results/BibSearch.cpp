/*
 * Turns a typed bib into one row index or the reason for none. The text must first read as a
 * number; one pass then gathers exact and numerically equal rows apart, and the outcome is drawn
 * from one of the two lists.
 */
#include "results/BibSearch.h"

#include <optional>

namespace results {
namespace {

// The number a bib of digits stands for; nothing for any other text.
std::optional<qulonglong> bibNumber(const QString& bib)
{
    const QString digits = bib.trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    // Digits too many for 64 bits fail here, so such a bib counts as NotDigits.
    bool ok = false;
    const qulonglong number = digits.toULongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

BibSearch onlyOne(const QList<int>& rows)
{
    if (rows.isEmpty())
        return {BibOutcome::NotFound, -1};
    if (rows.size() > 1)
        return {BibOutcome::Several, -1};
    return {BibOutcome::Found, rows.first()};
}

} // namespace

BibSearch findBib(const QString& typed, const QStringList& bibs)
{
    const std::optional<qulonglong> number =
        typed == typed.trimmed() ? bibNumber(typed) : std::nullopt;
    if (!number)
        return {BibOutcome::NotDigits, -1};
    QList<int> exact, equal;
    for (int row = 0; row < bibs.size(); ++row) {
        if (bibs[row] == typed)
            exact << row;
        else if (bibNumber(bibs[row]) == number)
            equal << row;
    }
    // With "7" and "007" stored, "7" finds the first alone, while "07" equals both as a number and
    // gives Several.
    return onlyOne(exact.isEmpty() ? equal : exact);
}

} // namespace results
