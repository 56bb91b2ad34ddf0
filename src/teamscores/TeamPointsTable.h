#pragma once

#include "teamscores/TeamFinals.h"
#include "teamscores/TeamScoring.h"

#include <map>

namespace teamscores {

// The team-points sheet ("Puntaje General"), held in memory while the finals are added.
class TeamPointsTable {
public:
    TeamPointsTable(const PointsScale& scale, sheets::TeamLevel team);

    // One final: a column when it counts (finalCounts), a row for each of its teams, and
    // the points of each row's place to its team's cell, ties shared (placePoints),
    // relays and whole combined events doubled above club level.
    void addFinal(const photofinish::HeatOfEvent& final, const std::vector<FinalRow>& rows);

    // The results that would have scored but had no team code: credited to no team.
    int uncredited() const { return m_finals.uncredited(); }

    // The sheet: `start` (a template's cells) with the title "PUNTAJE DEL " and the
    // tournament's name in capitals, a column per final, a row per team, and, after one
    // empty column each, "TOTALES" (every final), "MASCULINOS" (the men's finals) and
    // "FEMENINOS" (the women's) with their formulas and values. Teams stand by their
    // total, highest first; equal totals in the order the teams first appeared.
    platform::workbook::Sheet sheet(const QString& tournamentName,
                                    platform::workbook::Sheet start = {}) const;

private:
    PointsScale m_scale;
    sheets::TeamLevel m_team;
    TeamFinals m_finals;
    std::vector<std::map<int, double>> m_points; // by team: final index -> points
};

} // namespace teamscores
