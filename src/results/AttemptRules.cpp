#include "results/AttemptRules.h"

#include "entries/MarkValue.h"

#include <vector>

namespace results {
namespace {

using entries::CellKey;

bool isCode(const QString& text, const QStringList& codes)
{
    return !text.isEmpty() && codes.contains(text.toUpper());
}

// The one of `candidates` whose mark is the best, the earliest of equals; -1 when none
// has a value.
template <typename Marks> int best(const Marks& marks, const std::vector<int>& candidates)
{
    int chosen = -1;
    for (int i : candidates) {
        if (!hasValue(marks[i]))
            continue;
        if (chosen < 0 || entries::compareMarks(marks[i], marks[chosen],
                                                entries::MarkDirection::HigherIsBetter) < 0)
            chosen = i;
    }
    return chosen;
}

} // namespace

CellKey markBoxKey(const QString& text, int cursor, QChar key, const QString& format,
                   const QStringList& codes)
{
    if (key == QChar(8) || key == QChar(9))
        return CellKey::Accepted;
    if (isCode(QString(key), codes))
        return text.isEmpty() ? CellKey::Accepted : CellKey::Refused;
    if (isCode(text, codes))
        return CellKey::Refused; // a code stands alone: it is replaced, not added to
    if (key != u'.' && !(key.isDigit() && key.unicode() < 128))
        return CellKey::Refused;
    return entries::markKey(text, cursor, key, format);
}

bool acceptsMarkBox(const QString& text, const QString& format, const QStringList& codes,
                    const QString& eventName)
{
    if (text.isEmpty() || isCode(text, codes))
        return true;
    return entries::digitsAndPoints(text) && entries::acceptsMark(text, format, eventName);
}

QString storedMarkBoxText(const QString& text)
{
    return text.size() == 1 && text[0].isLetter() ? text.toUpper() : text;
}

QString typedHeight(const QString& text)
{
    if (text.isEmpty() || text.size() >= kHeightFormat.size() || !entries::digitsAndPoints(text) ||
        text.contains(u'.'))
        return text;
    return entries::typedMark(text, kHeightFormat);
}

bool clearsMark(const QString& before, const QString& after)
{
    return after.trimmed().isEmpty() && !before.trimmed().isEmpty();
}

bool hasValue(const QString& mark)
{
    return entries::markValue(mark).has_value();
}

HorizontalSequence withBestMarks(HorizontalSequence sequence)
{
    const auto take = [&sequence](int target, int source) {
        sequence.marks[target] = source < 0 ? QString() : sequence.marks[source];
        sequence.winds[target] = source < 0 ? QString() : sequence.winds[source];
    };
    take(kPartialBox, best(sequence.marks, {0, 1, 2}));
    take(kFinalBox, best(sequence.marks, {0, 1, 2, 4, 5, 6}));
    return sequence;
}

QString verticalFinalMark(const BarHeights& heights, const VerticalAttempts& attempts)
{
    std::vector<int> cleared;
    for (int h = 0; h < kHeights; ++h)
        if (attempts[3 * h] == kCleared || attempts[3 * h + 1] == kCleared ||
            attempts[3 * h + 2] == kCleared)
            cleared.push_back(h);
    const int chosen = best(heights, cleared);
    return chosen < 0 ? QString() : heights[chosen];
}

bool clearedAny(const VerticalAttempts& attempts)
{
    for (const QString& attempt : attempts)
        if (attempt == kCleared)
            return true;
    return false;
}

std::optional<std::array<int, 3>> failuresBeforeLaterAttempt(const VerticalAttempts& attempts)
{
    std::array<int, 3> failures{};
    int run = 0;
    for (int p = 0; p < kVerticalAttempts; ++p) {
        const QString& attempt = attempts[p];
        if (run == 3) {
            if (!attempt.trimmed().isEmpty())
                return failures;
        } else if (attempt == kCleared) {
            run = 0;
        } else if (attempt == QLatin1String("X")) {
            failures[static_cast<size_t>(run++)] = p;
        }
    }
    return std::nullopt;
}

int firstOpenAttempt(const QStringList& attemptsInOrder)
{
    int last = -1;
    for (int i = 0; i < attemptsInOrder.size(); ++i)
        if (!attemptsInOrder[i].trimmed().isEmpty())
            last = i;
    return std::min<int>(last + 1, std::max<int>(0, attemptsInOrder.size() - 1));
}

} // namespace results
