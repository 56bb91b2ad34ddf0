#pragma once

#include "teamscores/TeamFinals.h"
#include "teamscores/TeamScoring.h"

#include <array>
#include <map>

namespace teamscores {

// Where the medal counts stand: the men's gold, silver and bronze in three columns from
// `men`, the women's in three from `women`.
struct CountColumns {
    qint32 men = 57;   // BE
    qint32 women = 61; // BI
    bool operator==(const CountColumns&) const = default;
};
// At BE to BK while the finals and the totals end before BE; with more finals, one empty
// column after "TOTAL GENERAL" (whose column is `afterFinals` + 8) and then the same shape.
CountColumns countColumns(qint32 afterFinals);

// The medal-table sheet ("Medallero General"), held in memory while the finals are added.
class MedalTable {
public:
    // One final: a column when it counts (finalCounts), a row for each of its teams, and
    // for each row placed "01", "02" or "03" the medal's letter in its team's cell and one
    // more of that medal in the team's count for the final's sex (none for a sex other
    // than "M" or "F").
    void addFinal(const photofinish::HeatOfEvent& final, const std::vector<FinalRow>& rows);

    // The medals won by results without a team code: credited to no team.
    int uncredited() const { return m_finals.uncredited(); }

    // The sheet: `start` (a template's cells) with the title "MEDALLERO DEL " and the
    // tournament's name in capitals, a column per final with the medal letters, a row per
    // team, the counts (countColumns) and, after one empty column each, "TOTAL ORO",
    // "TOTAL PLATA", "TOTAL BRONCE" and "TOTAL GENERAL" with their formulas and values.
    // Teams stand by total gold, then silver, then bronze, highest first; equal ones in
    // the order the teams first appeared.
    platform::workbook::Sheet sheet(const QString& tournamentName,
                                    platform::workbook::Sheet start = {}) const;

private:
    struct TeamMedals {
        std::map<int, QString> letters;    // final index -> "O B "
        std::array<int, 3> men{}, women{}; // gold, silver, bronze
    };
    TeamFinals m_finals;
    std::vector<TeamMedals> m_medals; // by team
};

} // namespace teamscores
