#pragma once

#include "sheets/TeamLevel.h"

#include <QString>
#include <array>
#include <optional>

namespace photofinish {
struct HeatOfEvent;
}

namespace teamscores {

// The rules of the team-points and medal-table workbooks: what one row of a final brings
// its team.

// The points of places 1 to 8 of a final.
using PointsScale = std::array<int, 8>;

// What the scale depends on: the team level and the tournament level as the tournament's
// row stores them, its name and its country code as the tournament window shows them.
struct ScaleTournament {
    sheets::TeamLevel team = sheets::TeamLevel::Other;
    QString level; // tipo_nivel: "Nacional", "Sudamericano"...
    QString name;
    QString country;
};

// The tournament's scale: nine tests run in turn, a later one that holds overriding what
// an earlier one gave (a club tournament named "Copa Dudaz" scores 12, 9, 7 ...). A place
// no holding test names scores 0.
PointsScale pointsScale(const ScaleTournament& tournament);

// Whether an event's points count double: whole combined events ("Decathlon",
// "Pentathlon Lan.") and relays ("Posta 4x100"), unless the teams are clubs.
bool doublesPoints(const QString& eventName, sheets::TeamLevel team);

// What a row placed `place` brings its team when `tieCount` rows of the final hold that
// very place: the mean of the points of the places the tie covers (places after 8 score
// nothing), each doubled when `doubled`. Nothing for a place other than the exact texts
// "01" to "08" ("1", " 01" and "001" score nothing) or a tie of more than eight rows.
std::optional<double> placePoints(const PointsScale& scale, const QString& place, int tieCount,
                                  bool doubled);

enum class Medal { Gold, Silver, Bronze };
// The medal of a place, compared as exact text: "01" gold, "02" silver, "03" bronze.
std::optional<Medal> medalOf(const QString& place);
// The letter a medal adds to its team's cell in the final's column: "O ", "P ", "B ".
QString medalLetter(Medal medal);

// The heading of a final's column: sex, "-", then event, timing and round, each trimmed,
// joined by one blank ("M-100 Electronico Final_A", "M-Alto  Final_A", "M-Decathlon  ").
// The category is not part of it.
QString finalHeading(const photofinish::HeatOfEvent& final);

} // namespace teamscores
