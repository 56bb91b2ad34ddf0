#pragma once

#include "platform/workbook/Sheet.h"
#include "sheets/TeamLevel.h"
#include "tournaments/Tournament.h"

#include <QString>
#include <optional>

class QWidget;

namespace teamscores {

// The team-points ("Crear puntaje") and medal-table ("Crear Medallero") workbooks of the
// results window.

enum class TeamWorkbookKind { Points, Medals };

// A workbook computed whole, before anything is written.
struct TeamWorkbook {
    platform::workbook::Sheet sheet;
    int uncredited = 0; // results that scored or won a medal without a team code
};

// The workbook of tournament `t` at the team level and tournament level of its stored row
// (`levels`): every final of its programme scored, started from the template of the base
// folder ("puntaje", "medallero") when there is one. Nothing, with the reason, for a team
// level that is none of the four, a template that cannot be read or a final whose rows
// cannot be read.
std::optional<TeamWorkbook> teamWorkbook(TeamWorkbookKind kind, const tournaments::Tournament& t,
                                         const sheets::TournamentLevels& levels, QString* error);

// The command: says first when nothing can score (a road-race tournament, whose places have
// three digits; a points workbook of a tournament no rule of the scale applies to), asks
// where to save the workbook (.xlsx; cancelling gives "No Ha Seleccionado un Archivo"), computes
// it, writes it there and opens it in the desktop's spreadsheet program. A failure shows "Fallo:"
// and its reason and leaves no file; results credited to no team are counted in one notice.
void createTeamWorkbook(TeamWorkbookKind kind, const tournaments::Tournament& t,
                        QWidget* parent = nullptr);

} // namespace teamscores
