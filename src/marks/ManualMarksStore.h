#pragma once

// The rows of a hand-entered mark: a pseudo-tournament (a `torneo` row with Automatico
// "-" and a plain number as key), one event row (none for combined events) and one entry
// row, all under that number. Adding, modifying and removing each run in one transaction.

#include "entries/GridCellInput.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <optional>

namespace marks::manual {

// What the register's boxes hold for one mark, with the browser's selection.
struct ManualMark {
    QString eventType;            // FormMen().AuxTabla
    QString event, category, sex; // Spanish keys of the browser's lists
    bool indoor = false;          // the browser's "Pista Cubierta"
    QString athleteKey, name, club, asociacion, federacionpro, federacionnac;
    QString place, date, mark, wind, distance, remark, summary;
    QString timing;                 // "Electronico" or "Manual"
    QString weight;                 // the register's implement list (throws)
    QString height;                 // the browser's hurdle height list (hurdles)
    std::array<QString, 4> members; // relays
    bool markTyped = false;         // the mark is the user's, not the one shown unchanged
    entries::Points markPoints = entries::Points::Typed; // who laid a typed mark's points
};

// The stored keys of a listed mark, read from its list row before anything is written.
struct StoredKeys {
    QString athleteKey, eventKey, tournamentKey;
};
StoredKeys storedKeys(const QString& eventType, const QVariantList& row);

// The checks of "Guardar", in order; the first failure with the box that gets the focus.
// `markFormat` is the event's entry format under the timing chosen (EntryFormat.h): a mark
// that does not fit it would be stored without a value and never ranked; the mark is
// checked as on leaving its box (markBoxRefusal).
enum class CheckedBox { Athlete, Place, Date, Mark, Wind };
struct CheckFailure {
    QString notice; // Spanish key, %1, %2 ... for `values`
    CheckedBox focus;
    QStringList values; // put into the translated notice
};
std::optional<CheckFailure> firstFailedCheck(const ManualMark& mark, bool windShown,
                                             const QString& markFormat);
// A box counts as blank when its text sorts before 30 spaces.
bool isBlank(const QString& text);

struct StoreResult {
    enum class Status {
        Done,
        UnknownType, // an event type outside the ten: nothing written
        Vanished,    // a modified mark whose rows are gone: nothing written
        Failed,      // the database refused: rolled back, `error` says why
    };
    Status status = Status::Failed;
    QString error;
    QString tournamentKey; // the pseudo-tournament added
};

// The number the next pseudo-tournament gets: 1 + the highest numeric key of the hand-entered
// marks, "2" for the first.
std::optional<QString> nextTournamentKey(QString* error = nullptr);

StoreResult addMark(const ManualMark& mark);
StoreResult modifyMark(const ManualMark& mark, const StoredKeys& keys);
// Removes the event row, the entry row and the pseudo-tournament of a listed mark; `name`
// for the log.
StoreResult removeMark(const QString& eventType, const StoredKeys& keys, const QString& name);

} // namespace marks::manual
