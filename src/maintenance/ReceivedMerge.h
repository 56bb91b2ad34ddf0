#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace maintenance {

// The merge of a received exchange file into the working database: 21 tables in a fixed
// order, each received row inserted when its key is not yet stored. A stored row never
// changes. Columns are copied by name (those both tables have), whatever their order.
// Events and entries are taken only when they belong to a tournament this merge adds, so
// a file cannot add results to a tournament of this installation.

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
    bool missing = false; // the file has no such table, or not its key columns
};

struct MergeOutcome {
    enum Status { Merged, NoLiveTournament, Failed };
    Status status = Failed;
    QString error;
    std::vector<TableCount> counts;
};

// Told the step's text (" 7 / 21") and the status line's: the step's text, then, once
// its rows are in, the step's text, a blank, the rows read and their number
// (" 7 / 21  40/ 40").
using MergeProgress = std::function<void(const QString& step, const QString& status)>;

// Merges the file at `path`, which the caller has inspected (ForeignFile). All 21 steps
// in one transaction: on failure nothing is merged.
MergeOutcome mergeReceivedFile(const QString& path, const MergeProgress& progress = {});

// What a merge that went through did, one line a table, named for what it holds
// ("Inscripciones en saltos") in the interface language: rows added and already present,
// and the rows left out and why.
QString mergeSummary(const MergeOutcome& outcome);
// The name of a merged table in the interface language.
QString mergedTableName(const QString& table);

} // namespace maintenance
