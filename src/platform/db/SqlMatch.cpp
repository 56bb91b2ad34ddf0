/*
 * Builds WHERE conditions and an ORDER BY term as text for other code to run. The column name is
 * spliced into the SQL, while searched text travels as bound values in the order of the question
 * marks. The connection must already have the functions and collations of SqlFunctions.h.
 */
#include "platform/db/SqlMatch.h"

#include "platform/text/CaseFold.h"
#include "platform/text/Like.h"

namespace platform {
namespace {

// The smallest character above `c` that folds to itself, so that
// [prefix, prefix-with-last-character-raised) covers exactly the folded prefix.
std::optional<QChar> nextSelfFolded(QChar c)
{
    // The counter is wider than a QChar so that it can pass 0xFFFF and end the loop.
    for (char32_t u = c.unicode() + 1; u <= 0xFFFF; ++u) {
        const QChar candidate(static_cast<char16_t>(u));
        if (candidate.toCaseFolded() == candidate)
            return candidate;
    }
    return std::nullopt;
}

} // namespace

SqlCondition keyPrefix(const QString& column, const QString& prefix)
{
    // An empty prefix has no last character to raise, so it matches any row that is not null.
    if (prefix.isEmpty())
        return {column + QStringLiteral(" IS NOT NULL"), {}};
    const QString low = folded(prefix);
    if (const auto next = nextSelfFolded(low.back())) {
        // "Az" folds to "az" and gives the range from "az" up to, but not including, "a{".
        const QString high = low.chopped(1) + *next;
        return {QStringLiteral("(%1 >= ? COLLATE NOCASE AND %1 < ? COLLATE NOCASE)").arg(column),
                {low, high}};
    }
    // With no character left to raise there is no upper bound, so the start of the value is
    // compared instead; the length is bound before the prefix.
    return {QStringLiteral("(substr(%1, 1, ?) = ? COLLATE NOCASE)").arg(column),
            {prefix.size(), prefix}};
}

SqlCondition containsText(const QString& column, const QString& text)
{
    return {QStringLiteral("search_contains(%1, ?)").arg(column), {text}};
}

SqlCondition beginsWithText(const QString& column, const QString& text)
{
    return {QStringLiteral("search_begins(%1, ?)").arg(column), {text}};
}

SqlCondition beginsWithLetter(const QString& column, const QString& letter)
{
    return {QStringLiteral("letter_begins(%1, ?)").arg(column), {letter}};
}

SqlCondition endsWithText(const QString& column, const QString& text)
{
    // The leading "%" is added after escaping, so it stays a wildcard.
    return {column + QStringLiteral(" LIKE ? ESCAPE '\\'"), {u'%' + likeEscape(text)}};
}

QString displayOrder(const QString& column)
{
    return column + QStringLiteral(" COLLATE DISPLAY");
}

} // namespace platform
