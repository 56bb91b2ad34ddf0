#pragma once

#include "platform/db/SqlMatch.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace exchange {

// A reduced copy of the working database (the exchange file, the web copy, the marks
// export): a new file holding some tables of the working file whole, some reduced to the
// rows a condition keeps, and none of the others. Each kept table has the columns of the
// working table in their stored order with their types, and none of its keys or indexes.
// The working file is only read.

// The tables no reduced copy holds: the reference, settings, photo and user tables, then
// the event log and the scratch keys.
const QStringList& leftOutTables();

// A step's condition names a table of the working file "live.<table>".
inline const QString kWorkingFile = QStringLiteral("live");

struct CopyStep {
    enum Kind {
        LeaveOut, // the table is not in the copy
        Reduce,   // the table keeps the working rows that `rows` selects
        Athletes, // `atleta` keeps the athletes of the copy's own entries (see below)
    };
    Kind kind = LeaveOut;
    QString table;
    // Reduce: a condition on the working table's columns; "main.<table>" names a table of
    // the copy as far as the steps before have filled it.
    platform::SqlCondition rows;
};

struct CopyIndex {
    QString name;
    QString table;
    QStringList columns;
};

struct CopyPlan {
    // In order. A table named by no step is copied whole, before the steps run.
    std::vector<CopyStep> steps;
    // Every tournament row of the copy gets vivo "S" (the receiving side takes no other).
    bool sentTournaments = false;
    // `atleta` gets one more last column, Id, holding id_atl.
    bool athleteIdColumn = false;
    // Made once every row is in place, in order.
    std::vector<CopyIndex> indexes;
    // Told after each step (its index in `steps`), and before the indexes.
    std::function<void(int step)> stepDone;
    std::function<void()> indexing;
};

// How a build went. A failed build leaves nothing: no copy, no part of one, and an
// earlier file at the target as it was.
struct CopyOutcome {
    bool ok = false;
    QString error;
    // The copy is whole but could not be compacted: the engine's code and reason.
    std::optional<std::pair<int, QString>> compactionFailure;
};

// Athletes step: the athletes whose keys the copy's kept entries hold (single athletes
// and relay members 1 to 8, the tournament roster), each once.
//
// The copy is built as "<target>.part" beside the target, compacted, left in journal mode
// DELETE and renamed over the target when whole. The target must not be the working
// database, one of its journal files or one of its backups.
CopyOutcome buildReducedCopy(const CopyPlan& plan, const QString& target);

// Why `target` cannot take a copy (the working database, its journal or a backup), or
// nothing when it can.
std::optional<QString> refusedTarget(const QString& target);

// The notice of a refused target.
QString refusedTargetNotice();

// Tests replace the compaction to see a failure handled; it returns the engine's code and
// reason of a failure, nothing when it compacted.
using Compaction = std::function<std::optional<std::pair<int, QString>>(const QString& file)>;
void replaceCompaction(Compaction compaction);

// The message box of a failed compaction; the copy is used as it stands.
void showCompactionFailure(const std::pair<int, QString>& failure);

} // namespace exchange
