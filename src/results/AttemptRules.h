#pragma once

#include "entries/GridCellInput.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace results {

// The rules of the attempt sequences of field events, the bar heights of vertical jumps
// and the marks typed by bib: what the boxes take and which mark an athlete ends with.

// The codes an attempt box offers besides a mark, in the order of its list.
// Horizontal jumps and throws: a foul, the athlete retired, a passed attempt, nothing yet.
inline const QStringList kHorizontalCodes = {QStringLiteral("X"), QStringLiteral("R"),
                                             QStringLiteral("-"), QStringLiteral(" ")};
// Vertical jumps: the bar cleared, a failure, a passed attempt, nothing yet.
inline const QString kCleared = QStringLiteral("O");
inline const QStringList kVerticalCodes = {kCleared, QStringLiteral("X"), QStringLiteral("-"),
                                           QStringLiteral(" ")};
// The form bar heights are typed in: "185" gives "1.85".
inline const QString kHeightFormat = QStringLiteral("0.00");

// A mark box under the entry format `format` ("0.00", "00.00", "9.99.99"): digits, as
// many points as the format has, the automatic point of the marks grid; or, typed into an
// empty box, one of `codes` (letters in either case). Backspace and tab always pass.
entries::CellKey markBoxKey(const QString& text, int cursor, QChar key, const QString& format,
                            const QStringList& codes = {});
// Whether a whole text may stand in such a box: empty, one of `codes` (either case), or a
// mark the typing could have produced whose groups counted in sixties, as the marks of
// `eventName` read, stay below 60 (entries::acceptsMark).
bool acceptsMarkBox(const QString& text, const QString& format, const QStringList& codes = {},
                    const QString& eventName = {});
// What is stored for a text the box accepts: a code in capitals, a mark as typed.
QString storedMarkBoxText(const QString& text);
// A height typed as bare digits takes its point ("185" -> "1.85"); any other text is
// left as it is.
QString typedHeight(const QString& text);

// Whether storing `after` over the stored `before` would clear a mark or code: an empty
// or blank text over one that is not. Such a write is asked for first.
bool clearsMark(const QString& before, const QString& after);

// Whether a mark or height has a value: not empty, blank, zero or a code.
bool hasValue(const QString& mark);

// The horizontal sequence as its window shows it: boxes 0-2 the first three attempts,
// 3 the best of them ("Mejor parcial"), 4-6 the last three attempts, 7 the final mark;
// each with its wind (jumps only).
inline constexpr int kPartialBox = 3;
inline constexpr int kFinalBox = 7;
struct HorizontalSequence {
    std::array<QString, 8> marks;
    std::array<QString, 8> winds;
    bool operator==(const HorizontalSequence&) const = default;
};
// The sequence with its best partial and final mark worked out from the attempts: the
// best partial is the greatest of attempts 1-3, the final mark the greatest of all six,
// each with the wind of its attempt. On equal value the earliest attempt counts. With no
// attempt that has a value both are empty text, and so are their winds.
HorizontalSequence withBestMarks(HorizontalSequence sequence);

// The vertical sequence: 18 bar heights with three attempts each, attempt k of height h
// in position 3(h-1) + (k-1).
inline constexpr int kHeights = 18;
inline constexpr int kVerticalAttempts = 3 * kHeights;
using BarHeights = std::array<QString, kHeights>;
using VerticalAttempts = std::array<QString, kVerticalAttempts>;
// The final mark: the text of the greatest height, by value, under which an attempt is
// "O"; the earliest such height when two are equal. Heights without a value never count.
// Empty text when no height was cleared.
QString verticalFinalMark(const BarHeights& heights, const VerticalAttempts& attempts);
// Whether any attempt is "O".
bool clearedAny(const VerticalAttempts& attempts);
// Three consecutive failures ("X") end a vertical jumper's competition, at whatever
// heights they fall: a passed attempt ("-") does not break the run, a clearance does. The
// positions of those three failures when an attempt is recorded after them (any text but
// a blank); nothing otherwise.
std::optional<std::array<int, 3>> failuresBeforeLaterAttempt(const VerticalAttempts& attempts);

// Where the focus starts in a sequence: the first attempt after the last one recorded
// (neither empty nor blank), the last attempt when all are recorded.
int firstOpenAttempt(const QStringList& attemptsInOrder);

} // namespace results
