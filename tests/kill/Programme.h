#pragma once

#include "entries/EntryRequest.h"
#include "heats/HeatEvent.h"
#include "tournaments/Tournament.h"

#include <QString>
#include <array>

namespace killtest::programme {

// A fifth tournament of the meeting run the way a secretariat runs one: the men's seniors'
// 100 m entered (64, no bibs yet), the 200 m run in four heats of eight with their results
// (the final still holding the 32 entries), a 4x100 relay of 16 teams whose names are
// stale, a decathlon of 20 entered through the entry road (sub-events scored, bibs given)
// a 1500 m of 12 whose rows need repair (four recorded under another tournament, three
// under the key in other letters, its event row without timing and the relay's with the
// wrong one), a 400 m final of 40 run but not yet placed, and a high jump of 24 with its
// attempts recorded at eight bar heights. The operations of the heats, the relays, the
// combined events, the results, the photo-finish import and the repair work on it.
inline const QString kKey = QStringLiteral("ARG-BUE-10/05/2025-Nacional");
inline const QString kName = QStringLiteral("Copa Programa");
inline const QString kStart = QStringLiteral("10/05/2025");
inline const QString kDecathlon = QStringLiteral("ARG-BUE-10/05/2025-Nacional-Mayores-M-Decathlon");
inline const QString kDecathlon100 = kDecathlon + QStringLiteral("-100-Final_A");
// Its long jump holds a mark for each decathlete, not scored yet (points " ").
inline const QString kDecathlonLongJump = kDecathlon + QStringLiteral("-Largo-Final_A");

// The programme's athletes by number: who runs what.
struct Range {
    int first, count;
    int end() const { return first + count; }
};
inline constexpr Range kHundred{0, 64};
inline constexpr Range kTwoHundred{64, 32}; // heat h (from 0) holds first + 8h .. + 7
inline constexpr Range kRelayMembers{104, 64};
inline constexpr Range kNewRelayTeam{168, 4};
inline constexpr int kLongJumper = 172;
inline constexpr Range kDecathletes{173, 20};
inline constexpr int kNewDecathlete = 193;
inline constexpr int kReplacingMember = 194;
// A boy a festival sheet's row enters (Operations.cpp), in no event yet.
inline constexpr int kNewFestivalAthlete = 195;
inline constexpr Range kFifteenHundred{200, 12};
inline constexpr Range kFourHundred{212, 40}; // two of them "DNF"
inline constexpr Range kHighJumpers{252, 24};
// Boys in the U14 festival, entered through the entry road; the sub-events their sheet
// named carry its marks (festivalMarked), the others no mark yet.
inline constexpr Range kFestivalAthletes{276, 12};
inline constexpr int kAthletes = 288;
inline const QString kFestival = QStringLiteral("ARG-BUE-10/05/2025-Nacional-U14-M-Festithlon");
// The festival sub-event key of `subEvent`; the sub-events the sheet named for athlete `i`.
QString festivalSubEvent(const QString& subEvent);
QStringList festivalMarked(int i);
// The high jump's bar heights as recorded (the first eight of the eighteen).
inline constexpr int kBarsUsed = 8;
QString barHeight(int h, int centimetresAdded = 0);

QString athleteKey(int i);
QString athleteName(int i);
// The decathletes' bibs.
QString bibOf(int i);

// The key of a men's seniors event of the tournament: timing (empty: none) and round.
QString eventKey(const QString& event, const QString& timing, const QString& round);
// The same event as the heat services take it, with the type of its name.
heats::HeatEvent heatEvent(const QString& event, const QString& type, const QString& timing);

tournaments::Tournament tournament();
// An entry of athlete `i` as the entries window makes it, in the entries context.
entries::EntryRequest entryRequest(int i, const QString& event, const QString& timing);
// A relay team of these athletes.
entries::EntryRequest teamRequest(const QString& event, const std::array<int, 4>& members);

// Fills the tournament into the open database, inside the meeting's transaction.
bool fill(QString* error);

} // namespace killtest::programme
