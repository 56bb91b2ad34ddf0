#pragma once

#include "tournaments/Tournament.h"

#include <QString>

namespace reports {

// What the title block of a report shows (Rut_Titulo). The texts are as the window shows
// them; the comparisons use the Spanish keys.
struct TitleBlock {
    int mode = 0;
    tournaments::Tournament tournament; // the current tournament (modes 1, 2, 4)
    QString caption;                    // mode 0: the window caption
    // Mode 1: the day filter. `day` empty: all days (or "Registro actual").
    QString day;
    QString fromHour;
    QString toHour;
    // Mode 3: the athlete's data block and the year of the marks history.
    QString athleteBlock;
    QString year;
    // Modes 4 and 5: the shown text of the report list and, in mode 4, its Spanish key.
    QString listText;
    QString kindKey;
};

// The day-filter line of a results title (Lin_Jornada).
QString dayFilterLine(const QString& day, const QString& fromHour, const QString& toHour);

// The report's first lines: an empty line, the title block of the mode and a closing line
// of eight blanks.
QString titleBlock(const TitleBlock& title);

} // namespace reports
