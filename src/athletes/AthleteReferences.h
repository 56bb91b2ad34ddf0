#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace athletes {

// Where an athlete's key stands besides `atleta`: the nine individual entry tables and
// the eight member columns of the relay teams, in the order they are walked.
struct KeyColumn {
    QString table;
    QString column;
    bool individual; // an entry table with one row per athlete and event
};
const std::vector<KeyColumn>& athleteKeyColumns();

// True when some entry refers to `key`; nothing when the database could not be asked.
std::optional<bool> isAthleteReferenced(const QString& key, QString* error = nullptr);

// Why moving the entries from one key to another did not happen.
struct KeyChangeFailure {
    QStringList conflicts;      // events entered under both keys
    QStringList relayConflicts; // relay teams holding both keys in different legs
    QString error;              // the database's reason, or an empty key refused
    QString message() const;
};

// Moves every entry of `oldKey` to `newKey` in all key columns, in one transaction (inside
// the caller's, when there is one). Refuses, changing nothing: an empty key (it would
// match every empty member of every relay team); an athlete entered in one event under
// both keys, since one of the two entries would be lost; a relay team that holds both
// keys, since one athlete would then run two legs.
bool replaceAthleteKey(const QString& oldKey, const QString& newKey,
                       KeyChangeFailure* failure = nullptr);

enum class MergeOutcome { Merged, SameAthlete, NoDuplicate, NoKeptAthlete, Failed };
struct MergeResult {
    MergeOutcome outcome = MergeOutcome::Failed;
    KeyChangeFailure failure; // for Failed: a look-up or a change the database refused too
};

// Keeps the athlete `keepKey` and folds the duplicate `duplicateKey` into him: every
// entry of the duplicate moves to the kept key, then the duplicate's row is deleted.
// All in one transaction; nothing changes unless every entry moved.
MergeResult mergeAthletes(const QString& keepKey, const QString& duplicateKey);

} // namespace athletes
