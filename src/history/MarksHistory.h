#pragma once

#include "marks/EventFamilies.h"
#include "platform/db/SqlMatch.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {
class DataControl;
}

namespace history {

// An athlete's marks history: every result of the athlete in one event of one event type,
// real tournaments and hand-entered marks alike, for one year or for all.

// The ten event types of the history, as the type list shows them in Spanish (their
// keys), in the order of the list.
const QStringList& historyTypeKeys();
// The family of the marks engine behind a type key, compared in upper case; nothing for
// any other text.
std::optional<marks::Family> historyFamily(const QString& typeKey);

// Every marks row has these fifteen columns in this order, whatever the type:
//   0 Puesto, 1 marca (combined events: the points), 2 wind or implement, 3-6 the entry's
//   Club, asociacion, federacionpro, federacionnac, 7 the event's nombre, 8 distance or
//   hurdle height, 9 timing Crono, 10 the tournament's Lugar, 11 the date (fecha; the
//   tournament's start inicio for a combined event), 12 observacion, 13 automatico ("X" a
//   tournament, "-" a hand-entered mark), 14 the entry's event key id_pru.
// A position the type has no value for holds a constant whose column name starts "Expr".
namespace column {
inline constexpr int kPlace = 0, kMark = 1, kClub = 3, kAssociation = 4, kProvincialFederation = 5,
                     kNationalFederation = 6, kEvent = 7, kTournamentPlace = 10, kDate = 11,
                     kKind = 13, kEventKey = 14;
inline constexpr int kCount = 15;
} // namespace column

// The athlete's events of the type (one name each, ordered by name), of every year.
platform::SqlCondition historyEventsStatement(marks::Family family, const QString& athlete);

// The athlete's marks in `event` (its whole name, letter case ignored), in the years whose
// date ends with `year` (blanks only or empty: every year), best mark first by value in
// the event's direction, marks without a value last, then the earlier date.
platform::SqlCondition historyMarksStatement(marks::Family family, const QString& athlete,
                                             const QString& event, const QString& year);

struct HistoryRequest {
    QString athlete;
    QString typeKey;
    QString event; // the Spanish name; unused when the event list is rebuilt
    QString year;
    bool keepEventList = false; // false: rebuild the list and take its last event
};

struct HistoryLoad {
    enum class Status {
        Loaded,      // `rows` holds the marks of `event`
        UnknownType, // the type is none of the ten: `rows` untouched
        Failed,      // the database refused (`message`)
    };
    Status status = Status::Failed;
    QStringList events; // the rebuilt event list (Spanish names); empty when kept
    QString event;      // the event whose marks `rows` holds (empty: none)
    QString message;
};

// One load of the history into `rows` (Rut_Car_Dat): the event list rebuilt unless asked
// to keep it, then the marks of the event. The window and the report walk both run it.
HistoryLoad loadHistory(platform::DataControl& rows, const HistoryRequest& request);

// The event list alone (a report walking every event of a type).
std::optional<QStringList> historyEvents(marks::Family family, const QString& athlete,
                                         QString* error = nullptr);

enum class MarkDeletion {
    Deleted,
    NotFound,    // no entry row of the athlete under that event key: nothing deleted
    UnknownType, // the type is none of the ten: nothing deleted
    Failed,      // the database refused: nothing deleted (`error`)
};

// Deletes the athlete's entry row of event key `eventKey` from the entry table of the
// type (a relay: the team row with the athlete among members 1 to 4), the first one when
// several match. The event row, the tournament and the log stay as they are.
MarkDeletion deleteHistoryMark(const QString& typeKey, const QString& eventKey,
                               const QString& athlete, QString* error = nullptr);

// The description of a tournament's place code, from `lugar`; nothing when no row of the
// code has one.
std::optional<QString> placeDescription(const QString& code);

} // namespace history
