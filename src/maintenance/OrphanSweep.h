#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace maintenance {

// One step of the sweep: the rows of `table` whose key nothing keeps.
// An entry is valid when its tournament exists and, but for relay teams, its athlete too.
// An event key is live when its event row exists and a valid entry has it; a combined
// event has no event row, so one valid entry keeps its key.
struct OrphanRule {
    QString table;
    // What keeps a row: a valid entry of `keptBy` under its key; or, with `keptByEventRow`,
    // a row of the event table `keptBy` under its key.
    QString keptBy;
    bool keptByEventRow = false;
    bool athleteNeeded = true;
    // Entry rows: the pseudo-tournaments (hand-entered marks) of the rows that go are
    // deleted at the end.
    bool gathersTournaments = false;
};

// The steps in their order: each event table, then its entries; the combined entries last.
// A step on event rows leaves exactly the rows whose key is live, so the step on their
// entries that follows it keeps an entry while its event row is left.
const std::vector<OrphanRule>& orphanRules();

// The statement that deletes a step's orphans.
QString orphanDeletion(const OrphanRule& rule);
// The statement that lists the distinct numeric tournament keys of the rows it deletes.
QString orphanTournamentKeys(const OrphanRule& rule);

struct SweepOutcome {
    bool ok = false;
    QString error;
    // Rows deleted by each rule, in order, and then the pseudo-tournaments deleted.
    std::vector<int> deleted;
};

// Deletes every orphan row and then the pseudo-tournaments whose entries went, in one
// transaction: a failure leaves the database as it was. `progress` is told, after each
// step that deleted rows, how many (" 12/ 12").
SweepOutcome sweepOrphans(const std::function<void(const QString&)>& progress = {});

} // namespace maintenance
