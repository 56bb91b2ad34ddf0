#pragma once

#include "shell/Translation.h"
#include "tournaments/Tournament.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tournaments {

// Where a tournament's rows live. Its entries: rows of the ten entry tables whose
// `id_tor` is its key. Its events: rows of the nine event tables whose `id_pru` begins
// with its key (letter case ignored, as everywhere in the database).
const QStringList& entryTables();
const QStringList& eventTables();
// The event tables that carry a timing method `crono`.
const QStringList& timedEventTables();

// True when a real tournament already uses this place code (letter case ignored).
bool placeCodeInUse(const QString& lugar);

// The name of the tournament stored under `key`, other than the one stored under
// `ownKey` (so that a change of only the letter case does not find the own row).
std::optional<QString> keyOwnerName(const QString& key, const QString& ownKey = {});

// The programme text stored with the tournament (Prueba_del_Torneo, empty when Null);
// nothing when no tournament has the key or the database cannot be read.
std::optional<QString> storedProgramme(const QString& key, QString* error = nullptr);

// Replaces the stored programme text of the tournament; false when no row has the key.
bool writeProgramme(const QString& key, const QString& programme, QString* error = nullptr);

// Writes the tournament's row: a new row when `storedKey` is null, otherwise the row
// now stored under *storedKey. Sets Automatico "X"; unticked flags are stored "-".
bool writeTournament(const Tournament& t, const QString* storedKey, QString* error = nullptr);

// Carries a change of tournament key into its entries (their `id_tor` and the start of
// their `id_pru`) and its events (the start of `id_pru`). One transaction.
bool renameTournamentKey(const QString& oldKey, const QString& newKey, QString* error = nullptr);

// Deletes the tournament with its entries (by `id_tor` or by the start of `id_pru`)
// and its events. One transaction.
bool deleteTournament(const QString& key, QString* error = nullptr);

// Brings the entries of the tournament's events into line with its key (entries of
// those events recorded under another tournament are deleted) and sets the timing
// method of its timed events from their keys. One transaction. A failure leaves the
// tournament as it was and gives the reason in words (two entries that would end up
// the same entry, say), never the database's own text.
bool repairTournamentRows(const QString& key, QString* error = nullptr);

// A tournament the repair of the whole list could not repair, and why.
struct RepairFailure {
    QString name;
    QString reason;
};
// The notice that names them.
shell::FilledText repairFailuresNotice(const std::vector<RepairFailure>& failures);

} // namespace tournaments
