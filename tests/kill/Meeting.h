#pragma once

#include <QString>

namespace killtest {

// The meeting every kill starts from: four tournaments, their events in every event
// table, about 20,000 entries over every entry table, 2,500 athletes and their teams;
// a fifth tournament with a real programme (Programme.h), and the orphans below.
// Names and codes carry letters outside ASCII, so that the program's collation orders
// the indexes that integrity_check walks.
namespace meeting {
inline const QString kTournaments[4] = {
    QStringLiteral("ARG-ROS-01/03/2025-Nacional"), QStringLiteral("ARG-CBA-15/03/2025-Provincial"),
    QStringLiteral("ARG-MZA-05/04/2025-Nacional"), QStringLiteral("ARG-ÑAN-20/04/2025-Master")};
inline const QString kRenamedTournament = QStringLiteral("ARG-ROS-08/03/2025-Nacional");
// Entered in every individual event of the first and third tournaments and in relays.
inline const QString kMovedAthlete = QStringLiteral("ARG-30000001");
inline const QString kMovedAthleteNewKey = QStringLiteral("ARG-39999999");
// The kept athlete runs in the first tournament, his duplicate in the second and fourth.
inline const QString kKeptAthlete = QStringLiteral("ARG-30000002");
inline const QString kDuplicateAthlete = QStringLiteral("ARG-30000003");
// The club of one athlete in five.
inline const QString kBigClub = QStringLiteral("ÑANDÚ");
inline const QString kBigClubNewCode = QStringLiteral("ÑANDÚ-RC");
// What a damaged meeting leaves behind for the repair: hand-entered marks (each its
// pseudo-tournament, event and entry) of athletes no longer in the register, events
// without entries and entries without their event, all keyed with this mark.
inline const QString kOrphanMark = QStringLiteral("HUÉRFANA");
inline constexpr int kFirstOrphanMark = 1000;
inline constexpr int kOrphanMarks = 200;
// The towns of the athletes, typed in capitals: the title-case conversion rewrites them.
inline const QString kTownInCapitals = QStringLiteral("VILLA MARÍA");
inline const QString kTownInTitleCase = QStringLiteral("Villa María");
} // namespace meeting

// Fills the program's open database with the meeting.
bool buildMeeting(QString* error);

} // namespace killtest
