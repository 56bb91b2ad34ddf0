#pragma once

#include "reports/AthleteBlock.h"
#include "reports/ListingText.h"

#include <QString>
#include <QVariant>
#include <array>
#include <optional>

namespace reports {

// The age-band lines over the athletes of a team listing (Rut_Categ). The athletes come
// oldest first; a band's line stands before its first athlete, once per report.
class AgeBands {
public:
    // The lines due before an athlete born in `year` (the stored text), aged by
    // `currentYear`: SIN CATEGORIA for a year that is not four characters long, else SUB
    // 23 for ages 16 to 22 and the line of the age's band. SUB 23 and SIN CATEGORIA share
    // one mark: whichever comes first is the only one written.
    QString linesFor(const QVariant& year, int currentYear);

private:
    std::array<bool, 7> m_written{};
};

// "Informes de Atletas" (Rep_Atl_Car): the athletes of the team named `teamName` (the
// first of the club, association, provincial and national federation tables that holds
// the name), in order of birth date, each with the age-band lines due and its data block
// numbered from 1, then the count of athletes. With a period, only the athletes with an
// entry in it: an event dated within the years, a combined event of a tournament that
// starts within them, or a place among the first four members of a relay team. No team
// or no athlete: nothing at all.
struct TeamAthletesRequest {
    QString teamName;
    std::optional<std::pair<int, int>> period; // first and last year
    AthleteBlockForm form = AthleteBlockForm::PersonalData;
    int currentYear = 0; // ages count to it
};
ListingText teamAthletes(const TeamAthletesRequest& request);

} // namespace reports
