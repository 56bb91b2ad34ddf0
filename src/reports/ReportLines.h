#pragma once

#include "sheets/TeamLevel.h"

#include <QString>

namespace reports {

// Pieces of text that every text report shares. Their layouts are fixed to the character:
// the reports are read in a fixed-pitch font. Lines end in CR LF.

inline const QString kLineEnd = QStringLiteral("\r\n");

// A whole number as the report writes it: a blank in front for its sign, or "-".
QString reportNumber(int n);

// The characters of the text's widest line, blanks at a line's end not counted: what a
// page must hold for every line of the report to print whole.
int widestLine(const QString& text);

// The separator between blocks: one blank and 103 underscores (Rut_Lin).
QString separatorLine();

// The participant totals at the end of a results report or entry list (Rut_Tot_Par).
struct ParticipantTotals {
    QString day; // a results report of one day: that day as shown; else empty
    int male = 0;
    int female = 0;
    bool onlyShownSex = false; // "Registro actual": only the line of the sex shown
    QString shownSex;          // "M" or "F"
};
QString participantTotals(const ParticipantTotals& totals);

// The title line of a category and sex (Rut_Tit_Cat).
QString categoryTitleLine(const QString& category, const QString& sex);

// The team columns of the report line being built: those below the tournament's team
// level (read from its stored tipo_equipo) become one blank (Rut_Inf). The national
// federation's column is never blanked.
struct TeamColumns {
    QString club;
    QString association;
    QString provincialFederation;
    QString nationalFederation;
};
void blankTeamColumns(TeamColumns& columns, sheets::TeamLevel level);

} // namespace reports
