#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace spreadsheets {

// The entries of a tournament's athletes as the entries workbooks list them: for each
// athlete, the entries of each entry table in a fixed order (cross-country, throws,
// marathon, walks, hurdles, jumps, flat races, combined events, road races, then the relay
// teams in which the athlete holds any of the eight member slots), each entry with its
// bib, its event's name and category, the declared mark and, for a sub-event of a combined
// event, the combined event's name. Rows of one event in several rounds or heats that show
// the same values are one entry.

constexpr int kEntrySources = 10;

struct AthleteEntry {
    QString numero;    // the bib (relays: the team's)
    QString nombre;    // the event's name (relays: the relay event's, not the team's)
    QString categoria; // the event's category
    QString mejorMarca;
    QString combinada; // a sub-event's combined event ("Heptathlon"); empty for any other
    friend bool operator==(const AthleteEntry&, const AthleteEntry&) = default;
};

// An athlete's entries, source by source in the order above.
using EntriesBySource = std::array<std::vector<AthleteEntry>, kEntrySources>;

enum class EntryValues {
    // Two declared marks of one event are two entries, and a combined event's sub-event is
    // told from the open event of the same name by its combined event.
    WithDeclaredMark,
    // The declared mark and the combined event are left out and tell no entries apart.
    NoDeclaredMark,
};

class TournamentEntries {
public:
    // Reads every entry of the tournament `idTor` (compared as the database compares
    // keys). Nothing, with the database's reason, when a table cannot be read.
    static std::optional<TournamentEntries> read(const QString& idTor, EntryValues values,
                                                 QString* error = nullptr);

    // The entries of the athlete `idAtl` (letter case ignored); all sources empty for an
    // athlete without any.
    const EntriesBySource& of(const QString& idAtl) const;

private:
    void add(const QString& idAtl, int source, const AthleteEntry& entry);
    QHash<QString, EntriesBySource> m_byAthlete;
};

} // namespace spreadsheets
