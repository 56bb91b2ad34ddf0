#pragma once

#include "photofinish/ResultFile.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace photofinish {

// The event the results window shows, as an athlete line is read for it.
struct ImportEvent {
    QString name;        // the Spanish catalogue name
    QString type;        // as FormMen().AuxTabla holds it
    QString entryFormat; // the caption of the entry format, such as "99.99"
    ResultLayout layout() const { return resultLayout(name, type); }
};

// The six attempts of a throw or horizontal jump as they are stored, with the best of the
// first three; the winds only for horizontal jumps.
struct StoredAttempts {
    std::array<QString, 6> attempts;
    std::array<QString, 6> winds;
    QString bestOfThree;
    QString bestOfThreeWind;
};

// The number of bar heights of a vertical jump, and so of their tries.
inline constexpr int kBarHeights = 18;

// What one athlete line gives its entry row.
struct LineValues {
    QString bib;
    QString place;
    QString lane;
    QString mark;
    std::optional<QString> wind;               // horizontal jumps: the wind of the mark
    std::optional<QString> remark;             // the row's remark ("R", "DNS", "NM" or empty)
    std::optional<StoredAttempts> attempts;    // throws and horizontal jumps
    std::vector<std::array<QString, 3>> tries; // vertical jumps: the tries at heights 1, 2 ..
};

// The bar heights 1 to 18 of the header (fields 7 to 24), trimmed; empty where missing.
std::array<QString, kBarHeights> barHeights(const QStringList& header);

// The time or mark of field 7 as the track rules give it: ":" becomes "."; a one-digit
// mark gets a "0" in front under a two-digit format ("9.87" under "99.99"); in the 400 m
// events two-digit minutes of one to three become seconds (01.02.45 gives 62.45) and a
// mark of the shape "??.??" gets "0." in front.
QString trackMark(const QString& field, const ImportEvent& event);

// Reads an athlete line for the event: place (one character gets a "0" in front), lane,
// mark, and for field events the attempts, winds, tries and remark that the attempts,
// fouls ("F"), retirements ("R"), did-not-start ("DNS", "D") and cleared heights ("O")
// give; "99" is the place of an athlete without a valid mark.
LineValues readAthleteLine(const QStringList& fields, const ImportEvent& event,
                           const std::array<QString, kBarHeights>& heights);

} // namespace photofinish
