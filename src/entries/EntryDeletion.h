#pragma once

#include "platform/db/RowAsRead.h"
#include "shell/Translation.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace entries {

// One row of the entries grid: the event it belongs to (the chosen event's Spanish name,
// which gives the event type) and the rowid of its own row in the entry table of that
// type: an athlete's entry of any round, a relay team, or an athlete's row of a whole
// combined event; with the key the grid read there (platform::RowAsRead), the row is that
// one only while it still holds it.
struct EntryRowRef {
    QString event;
    qint64 rowid = 0;
    platform::RowKey key = {};
};

struct DeletionRequest {
    EntryRowRef row;
    QString tournamentKey;
    QString tournamentName;
    bool notices = true; // the same-date notice ("Eliminar atleta" shows it)
    QString shownName = {}; // the athlete or team as the grid shows the row
};

// The entries of one event exactly as the entries grid holds them: the event's Spanish
// name, which gives their table, and the grid's rows as it read them, in its order. What
// the grid shows is what goes, whatever keys the rows carry (a road-race category shows
// its entries by class and age, not by key).
struct EventDeletionRequest {
    QString event;
    std::vector<platform::RowAsRead> rows;
    QString tournamentName;
};

struct DeletionOutcome {
    enum class Result { Deleted, NothingDeleted, Failed };
    Result result = Result::NothingDeleted;
    shell::FilledTexts notices; // in order, for the message window
    bool deleted() const { return result == Result::Deleted; }
};

// Rut_Eliminar_Atleta: deletes the grid row's own table row. An athlete's entry or a
// relay team goes alone, with the event row of its round when no entry of that round is
// left; an athlete's combined event goes with his entries in its sub-events, and each
// sub-event table's rows of that combined event go when no athlete is left in them. The
// log row follows in the same transaction, only when something was deleted. Before, when
// notices are on, the notice of the events the athlete takes part in on the date of the
// event's "Final_A" row. A row that no longer holds the key the grid read (deleted, its
// rowid taken by another row, its key changed) deletes nothing and is told, named as the
// grid shows it (`shownName`).
DeletionOutcome Rut_Eliminar_Atleta(const DeletionRequest& request);

// Deletes one grid row inside the caller's transaction, with its log row. `deleted`
// tells whether the row was still there, holding its key. False, with the reason, when
// the database fails.
bool deleteEntryRow(const EntryRowRef& row, const QString& tournamentName, bool& deleted,
                    QString* error);

// Rut_Eli_Pru_Act: deletes every row the grid holds, each with its log row, in one
// transaction. A row no longer stored, or no longer holding its key, is passed over. Asks
// nothing.
DeletionOutcome Rut_Eli_Pru_Act(const EventDeletionRequest& request);

// The menu "Eliminar Prueba Actual": asks whether to delete every athlete entered in the
// event and, only on "Aceptar", runs Rut_Eli_Pru_Act. Closing the question otherwise
// deletes nothing.
DeletionOutcome Eliminar_Prueba_Actual(const EventDeletionRequest& request);

} // namespace entries
