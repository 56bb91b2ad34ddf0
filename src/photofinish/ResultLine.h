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
    // A road-race ("[Marathon]") tournament writes every place with three digits.
    bool roadRaceTournament = false;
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
    std::optional<QString> wind;   // horizontal jumps: the wind of the mark
    std::optional<QString> remark; // the row's remark ("R", "DNS", "NM" or empty)
    // A status code the file gives in the place field ("DNS", "DQ", "DNF", "FP", "R", any
    // case), in capitals; the place then holds it as the file has it.
    std::optional<QString> placeCode;
    std::optional<StoredAttempts> attempts;    // throws and horizontal jumps
    std::vector<std::array<QString, 3>> tries; // vertical jumps: the tries at heights 1, 2 ..
};

// The bar heights 1 to 18 of the header (fields 7 to 24), trimmed; empty where missing.
std::array<QString, kBarHeights> barHeights(const QStringList& header);

// The events whose file marks are times: track events that are not hour races.
bool timedEvent(const ImportEvent& event);

// The events whose times may pass the hour: those that keep whole seconds (road races,
// long road distances, cross-country, mountain and trail races: platform::wholeSecondTimes)
// and the walks, timed ones only.
bool courseTimes(const ImportEvent& event);

// A time of the photo-finish program ("15:10.12", "2:10:30.456", "58:30": ":" between the
// groups counted in sixties, "." before the fraction) written in the groups of the event's
// entry format, so that the event's reading (platform::eventMarkValue) gives that time:
// - the format's whole groups, the seconds last, the minutes before them, then the hours
//   when the format has a group for them (hours go into the minutes otherwise: "1:05:30.12"
//   is "65.30.12" under a walk's "99.99.99"); the first group filled with zeros to its
//   width in the format ("05.30" under "99.99", "0.58.30" under "9.99.99", "00.58.30" under
//   a road race's "99.99.99"), the others to two digits;
// - the fraction as the file gives it, after the seconds: an extra group under a
//   whole-second format ("15.10.12" under "99.99", "2.10.30.456" under "9.99.99"), the
//   format's own last group otherwise, zeros to its width for a whole-second time
//   ("58.30.00" under a walk's "99.99.99").
// Nothing for a text of another shape or whose minutes or seconds reach 60 after the
// first group, and for a format of fewer than two whole groups.
std::optional<QString> courseTime(const QString& field, const QString& entryFormat,
                                  bool wholeSeconds);

// The time or mark of field 7 as the track rules give it: a course event's time, and any
// other event's time given with hours ("1:01:05.12" in a 10,000 m is "61.05.12"), is
// written by courseTime; otherwise ":" becomes "."; a one-digit mark gets a "0" in front
// under a two-digit format ("9.87" under "99.99"); in the 400 m events two-digit minutes
// of one to three become seconds (01.02.45 gives 62.45) and a mark of the shape "??.??"
// whose seconds are below 60 gets "0." in front (47.23 gives 0.47.23; 62.45 stays, as a
// group of 60 seconds or more counted in sixties has no value).
QString trackMark(const QString& field, const ImportEvent& event);

// The file's place field in the tournament's width, as "Orden y puesto" writes places
// (results::placeText): digits filled with zeros in front to two digits, to three in a
// road-race tournament ("1" is "01" or "001", "12" is "12" or "012"; "100" and "001" stay as
// they are); any other text of one character gets one "0" in front, a longer one stays.
QString filePlace(const QString& place, bool roadRaceTournament);

// Reads an athlete line for the event: place (filePlace; a status code is named in
// placeCode), lane, mark, and for field events the attempts, winds, tries and remark that
// the attempts, fouls ("F"), retirements ("R"), did-not-start ("DNS", "D") and cleared
// heights ("O") give; an athlete without a valid mark gets the place of no mark
// (results::noMarkPlace: "99", "999" in a road-race tournament).
LineValues readAthleteLine(const QStringList& fields, const ImportEvent& event,
                           const std::array<QString, kBarHeights>& heights);

} // namespace photofinish
