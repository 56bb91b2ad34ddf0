#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

struct sqlite3;

namespace maintenance {

// The merge of a received exchange file into the working database: 21 tables in a fixed
// order, each received row inserted when its key is not yet stored. A stored row never
// changes. Columns are copied by name (those both tables have), whatever their order.
// Events and entries are taken only when they lie in the own key space of a tournament
// this merge adds (inKeySpace: its key, or its key and "-" in front), so a file cannot add
// results to a tournament of this installation. An entry is tested by its own event key
// against the tournament of its `id_tor` (combined entries have no event row). Keys must
// be text; other values take the local column's type, but a BLOB bound for a text column
// leaves its row out.

struct MergeStep {
    enum Scope { Tournaments, Athletes, Events, Entries };
    QString table;
    Scope scope;
    // The key, compared as the database compares text. A row whose `required` key columns
    // are empty or Null is skipped; the others (relay members) may be empty.
    QStringList key;
    int required;
};

// The 21 steps, in order.
const std::vector<MergeStep>& mergeSteps();

struct TableCount {
    QString table;
    int added = 0;
    int present = 0;      // already stored, or a repeat of a key earlier in the file
    int emptyKey = 0;     // skipped: a key column empty or Null
    int leftOut = 0;      // not of a tournament this merge adds (tournaments: not "vivo")
    int wrongType = 0;    // left out: a key that is not text, or a BLOB for a text column
    bool missing = false; // the file has no such table, or not its key columns
};

// A received value longer than its column's stored bound (platform::schema::storedBound):
// where it is (the row by its number in the received table), the bound, and the words that
// name the row as the file holds them (nameOverBoundRow; empty where they do not apply or
// the file does not say): the tournament's name, the event by its key after the
// tournament's, the athlete's name and key, the relay team's name.
struct ValueTooLong {
    QString table;
    QString column;
    qint64 row = 0;
    int limit = 0;
    QString tournament = {}, event = {}, athlete = {}, athleteKey = {}, team = {};
};

struct MergeOutcome {
    enum Status { Merged, NoLiveTournament, Failed, Cancelled };
    Status status = Failed;
    QString error;
    std::vector<TableCount> counts;
    // Failed because a row it would have taken holds a value over its column's bound.
    std::optional<ValueTooLong> tooLong;
};

// Told the step's text (" 7 / 21") and the status line's: the step's text, then, once
// its rows are in, the step's text, a blank, the rows read and their number
// (" 7 / 21  40/ 40").
using MergeProgress = std::function<void(const QString& step, const QString& status)>;

// How a merge is watched and stopped. `cancelled` is asked every few thousand steps of the
// engine; true stops the merge (Cancelled, nothing merged). Both are called on the thread
// that runs the merge.
struct MergeControl {
    MergeProgress progress;
    std::function<bool()> cancelled;
    // The database file merged into; empty: the program's own (read on the calling thread).
    QString database;
    // The span that counts the merge's commit as the program's own write (told when the
    // merge's connection is open and when it has committed); none: it counts as another's.
    platform::Database::OwnWrites* own = nullptr;
};

// Merges the file at `path`, which the caller has inspected (ForeignFile). All 21 steps
// in one transaction on a connection of the merge's own, opened and closed on the calling
// thread (so a window may run it on another thread and stay responsive): on failure or
// cancel nothing is merged. A value of a row it takes that is longer than its column's
// stored bound fails it (tooLong, its row named in words).
MergeOutcome mergeReceivedFile(const QString& path, const MergeControl& control = {});

// Registers on a connection to a received file `received_fits(value, limit)`: 1 when the
// value fits `limit` characters (a stored bound) as the merge counts them, a
// number by its digits, Null and a BLOB taken as fitting. The lists read before a receive
// hold their values to it.
bool registerReceivedFits(sqlite3* db);

// Two tournament keys that would share rows: one is the other followed by "-" and more
// (nested, letter case ignored), a received live key against a stored key or another
// received one. The shorter and the longer key, or nothing.
std::optional<std::pair<QString, QString>> nestedTournamentKeys(const QStringList& received,
                                                                const QStringList& stored);

// What a merge that went through did, one line a table, named for what it holds
// ("Inscripciones en saltos") in the interface language: rows added and already present,
// and the rows left out and why.
QString mergeSummary(const MergeOutcome& outcome);
// The name of a merged table in the interface language.
QString mergedTableName(const QString& table);

} // namespace maintenance
