#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace maintenance {

// One step of the sweep: the rows of `table` that no event key keeps.
// An entry is valid when its tournament exists and, but for relay teams, its athlete too.
// An event key is live when its event row exists (`events`; combined events have none)
// and at least one valid entry of `entries` has it. The rows whose key is not live go.
struct OrphanRule {
    QString table;
    QString events; // empty: the key needs no event row
    QString entries;
    bool athleteNeeded = true;
    // Entry rows: the pseudo-tournaments (hand-entered marks) of the rows that go are
    // deleted at the end.
    bool gathersTournaments = false;
};

// The steps in their order: each event table, then its entries; the combined entries last.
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
