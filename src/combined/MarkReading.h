#pragma once

#include <QString>

namespace combined {

// How the combined-events scoring reads a typed mark. Every number is read and written
// with "." as its decimal point, whatever the user's number format.

// The stored timing keys the rules test (never their translations).
inline const QString kElectronico = QStringLiteral("Electronico");
inline const QString kManual = QStringLiteral("Manual");

// A number as text: up to 15 significant digits, "." as decimal point, no trailing
// zeros ("12.54" for 12.78 - 0.24, "10" for 10.0).
QString numberText(double value);

// Int(): the greatest whole number not above `value`.
double wholePart(double value);

// A 400 m or middle-distance time in seconds, read by its value whatever shape it is
// stored in: "m.ss.cc" is minutes and seconds ("4.32.15", by hand "4.32.1"), "ss.cc"
// seconds alone (the import stores a 400 m of 62.456 s as "62.46", or "62.456" under a
// hand-timing format), with two or three decimals. `handSeconds` is added to
// non-electronic times (an empty timing included). A mark without a value reads 0 (the
// scorer has given it " " before it reads it).
double minutesAndSeconds(const QString& mark, const QString& timing, double handSeconds = 0);

// A time typed as minutes, "." and two digits of seconds: 3.45 is 3 min 45 s (225 s),
// 3.5 is 3 min 50 s, 3.45.12 reads as 3.45. `handSeconds` is added to a "Manual" time.
double clockSeconds(const QString& mark, const QString& timing, double handSeconds = 0);

// The texts some points-table rows are looked up by:

// A time cut to tenths: electronic timing ("Electronico") first takes off `offset`, then
// cuts (not rounds) hundredths; whole seconds gain ".0"; other timings keep what was
// typed (12.78 electronic with offset 0.24 is "12.5", a hand 12 is "12.0").
QString tenthsAfterOffset(const QString& mark, const QString& timing, double offset);

// The youth-games form of a hurdles time, whatever the timing: "12.34" is "12.3",
// "12" is "12.0", "9.87" is "9.8".
QString youthGamesTenths(const QString& mark);

// The mark without a leading zero ("08.50" is "8.50"). A first character that is not a
// digit cannot be compared with 0, which counts as a zero: it is dropped too.
QString withoutLeadingZero(const QString& mark);

// A decimal comma read as a point, and a mark with a leading zero cut to its last four
// characters ("08.55" is "8.55", "9,50" is "9.50").
QString commaAndLeadingZero(const QString& mark);

// A seven-character time ("2.35.45") loses its last digit and reads a comma as a point;
// any other mark stays as typed.
QString cutToSixCharacters(const QString& mark);

// A youth 60 m: a hand time as its number ("8.50" is "8.5"); any other time less
// `electronicOffset`, cut to its first four characters (10.20 less 0.14 is "10.0").
QString youthSixtyText(const QString& mark, const QString& timing, double electronicOffset);

} // namespace combined
