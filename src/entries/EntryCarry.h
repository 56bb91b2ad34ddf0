#pragma once

#include "shell/Translation.h"

#include <QString>
#include <QStringList>

namespace platform {
class Recordset;
}

namespace entries {

// Cam_Sigl, the store side: a team code or the competitor number of an athlete, carried
// into every one of his entries in the tournament (all rounds, combined events and
// their sub-events; relay teams keep theirs).
// The kind of CarryRequest that carries the competitor number.
constexpr int kCarriedBib = 10;

struct CarryRequest {
    int kind = 0; // FormAtle.Ind_Sigl: 31 Club, 11 asociacion, 12 federacionpro,
                  // 13 federacionnac, 10 numero
    QString value;
    QString athleteKey; // the athlete whose entries are written (the entry's athlete)
    QString tournamentKey;
    QString tournamentName;
    bool notices = true; // the success notice (the numbering of bibs turns it off)
    // Only into his entries that hold no value there (Null or empty): the bib loader
    // completes an athlete's entries with the bib he already carries, which, being his,
    // is not checked against other holders.
    bool onlyWhereEmpty = false;
};

struct CarryOutcome {
    enum class Result { Carried, Refused, Failed, NothingToDo };
    Result result = Result::NothingToDo;
    shell::FilledTexts notices;
    QString reason; // Refused: the refusal; Failed: the database's reason
};

// A competitor number another athlete carries in the tournament is refused (always with
// its notice), except in tournaments whose name holds "DUDAZ" and when only empty places
// are filled. The rows change in one transaction. Kinds outside the five change nothing.
CarryOutcome Cam_Sigl(const CarryRequest& request);

// The statement Cam_Sigl runs on each entry table of the athlete for `kind` (empty for a
// kind outside the five): it binds the value, the athlete and the tournament. A caller
// that writes many athletes prepares it once.
QString carryStatement(int kind, const QString& table, bool onlyWhereEmpty);

// The write step of the grids of entries (the entries window's and the results window's,
// Recordset::setWriteStep): a bib typed into a row of an athlete goes, in the row's own
// write, to all his entries in the tournament, as Cam_Sigl carries it (so an athlete holds
// one bib per tournament). A relay team's row (no `id_atl`) keeps its bib to itself. False,
// with the reason, when the bib is refused or cannot be written: the row stays pending.
bool carryTypedBib(platform::Recordset& rows, const QString& tournamentKey,
                   const QString& tournamentName, QString* error);

} // namespace entries
