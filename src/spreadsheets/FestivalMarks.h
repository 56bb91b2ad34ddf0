#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace spreadsheets {

// What a festival sheet did to its athletes' sub-event entries in one tournament: which
// sub-events its rows named for each athlete (keys as the entries carry them).
class FestivalSheet {
public:
    explicit FestivalSheet(QString tournament) : m_tournament(std::move(tournament)) {}

    const QString& tournament() const { return m_tournament; }

    // Writes the row's mark (the empty text for an empty cell) as the seed mark of the
    // athlete's entry under exactly `subEventKey`, and remembers the sub-event as named.
    // How many entries took the mark: none for a key no entry of the athlete has.
    // Nothing, with the reason, when the database fails: then nothing was written.
    std::optional<int> writeMark(const QString& athleteKey, const QString& subEventKey,
                                 const QString& mark, QString* error);

    // The athletes the sheet named, in the order it named them.
    const QStringList& athletes() const { return m_athletes; }
    bool named(const QString& athleteKey, const QString& subEventKey) const;
    // A sub-event named (without writing: what an earlier run of the sheet did).
    void name(const QString& athleteKey, const QString& subEventKey);

    // Removes, in one transaction, the festival sub-event entries of the sheet's athletes
    // in the tournament that no row named and that carry no seed mark (Null, or the empty
    // text of an entry written without one). Entries of other athletes, of other combined
    // events and of other tournaments stay. The number removed, or nothing (with the
    // reason) when the database fails: then none was removed.
    std::optional<int> removeUnnamedSubEvents(QString* error) const;

private:
    QString m_tournament;
    QStringList m_athletes;
    QHash<QString, QSet<QString>> m_named; // athlete key -> folded sub-event keys
};

// The entry tables of the festival's sub-events, in the order they are visited.
const QStringList& festivalEntryTables();

} // namespace spreadsheets
